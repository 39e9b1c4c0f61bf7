#include "core/error_message.h"

#include "core/l10n/l10n.h"
#include "core/api_errors.h"
#include "core/http_client_factory.h"

#include <QRegularExpression>

namespace orvo {
namespace {

struct Group {
    QStringList phrases;
    const char* sentence;
};

const QList<Group>& groups()
{
    static const QList<Group> table{
        // Before the connection's own phrases: the write went out and its answer was lost or late.
        {{QString::fromLatin1(kLateWrite)},
         "The server took too long to answer. Your change may have been saved: check before trying again."},
        {{QString::fromLatin1(kUnconfirmedWrite)},
         "The connection dropped before the server answered. Your change may not have been saved: check before trying again."},
        {{QStringLiteral("failed host lookup"), QStringLiteral("no address associated"),
          QStringLiteral("nodename nor servname")},
         "No internet connection. Check your Wi-Fi or mobile data."},
        {{QStringLiteral("connection refused"), QStringLiteral("network is unreachable"),
          QStringLiteral("connection closed"), QStringLiteral("connection reset"), QStringLiteral("socketexception")},
         "Couldn't reach the server. Try again in a moment."},
        {{QStringLiteral("timeout"), QStringLiteral("timed out")}, "The server took too long to answer. Try again."},
        {{QStringLiteral("handshake"), QStringLiteral("certificate")},
         "Couldn't establish a secure connection. Check the date and time on your device, or try another network."},
        {{QStringLiteral("401"), QStringLiteral("unauthorized")}, "Your session expired. Please sign in again."},
        {{QStringLiteral("403"), QStringLiteral("forbidden")}, "You don't have permission for this."},
        {{QStringLiteral("404"), QStringLiteral("not found")}, "We couldn't find what you were looking for."},
        {{QStringLiteral("429"), QStringLiteral("too many requests")}, "Too many attempts. Wait a moment and try again."},
        {{QStringLiteral("500"), QStringLiteral("502"), QStringLiteral("503"), QStringLiteral("internal server error")},
         "Something went wrong on our side. Try again shortly."},
    };
    return table;
}

bool isNumber(const QString& phrase)
{
    for (QChar c : phrase)
        if (!c.isDigit()) return false;
    return !phrase.isEmpty();
}

// A status number counts only when no digit touches it on either side.
bool contains(const QString& lower, const QString& phrase)
{
    if (!isNumber(phrase)) return lower.contains(phrase);
    for (int at = lower.indexOf(phrase); at >= 0; at = lower.indexOf(phrase, at + 1)) {
        const bool digitBefore = at > 0 && lower.at(at - 1).isDigit();
        const int end = at + int(phrase.size());
        const bool digitAfter = end < lower.size() && lower.at(end).isDigit();
        if (!digitBefore && !digitAfter) return true;
    }
    return false;
}

const char* kFallback = "Something went wrong. Try again.";

// The sentence of the first group with a phrase in `text`; otherwise `text` itself when it is a
// short plain sentence and `keepPlain` says it may be shown, else the fallback.
QString sentenceFor(const QString& text, bool keepPlain)
{
    const QString lower = text.toLower();
    for (const Group& group : groups())
        for (const QString& phrase : group.phrases)
            if (contains(lower, phrase)) return tr(QString::fromUtf8(group.sentence));

    QString plain = text.trimmed();
    if (plain.startsWith(QLatin1String("Exception: "))) plain = plain.mid(11).trimmed();
    const bool technical = plain.contains(QLatin1String("exception"), Qt::CaseInsensitive) ||
                           plain.contains(QLatin1String("OS Error")) || plain.contains(QLatin1String("#0")) ||
                           plain.startsWith(QLatin1String("type "));
    if (keepPlain && !plain.isEmpty() && plain.size() <= 160 && !technical) return plain;
    return tr(QString::fromUtf8(kFallback));
}

}  // namespace

QString errorMessage(const QString& text)
{
    return sentenceFor(text, true);
}

QString errorMessage(const std::exception& error)
{
    // A 401 that ended the session reads as such in every language, whatever its translated text.
    if (dynamic_cast<const UnauthorizedException*>(&error))
        return tr(QStringLiteral("Your session expired. Please sign in again."));
    // Only the application's own failures carry sentences meant for people; the text of any
    // other exception (the standard library's, a library's) is never shown.
    if (auto* own = dynamic_cast<const AppError*>(&error)) return sentenceFor(own->text(), true);
    return sentenceFor(QString::fromUtf8(error.what()), false);
}

QString errorMessage(const std::exception_ptr& error)
{
    if (!error) return tr(QString::fromUtf8(kFallback));
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return errorMessage(e);
    } catch (...) {
    }
    return tr(QString::fromUtf8(kFallback));
}

bool isRefusal(const std::exception_ptr& error)
{
    try {
        if (error) std::rethrow_exception(error);
    } catch (const ApiException& answered) {
        return answered.status() == 403;
    } catch (...) {
    }
    return false;
}

QString ownErrorMessage(const std::exception_ptr& error)
{
    try {
        if (error) std::rethrow_exception(error);
    } catch (const ApiException& answered) {
        return answered.message();
    } catch (const UnauthorizedException& refused) {
        return refused.text();
    } catch (...) {
    }
    return errorMessage(error);
}

}  // namespace orvo
