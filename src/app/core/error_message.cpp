#include "core/error_message.h"

#include "core/l10n/l10n.h"
#include "core/api_errors.h"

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
        {{QStringLiteral("failed host lookup"), QStringLiteral("no address associated"),
          QStringLiteral("nodename nor servname")},
         "No internet connection. Check your Wi-Fi or mobile data."},
        {{QStringLiteral("connection refused"), QStringLiteral("network is unreachable"),
          QStringLiteral("connection closed"), QStringLiteral("connection reset")},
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

}  // namespace

QString errorMessage(const QString& text)
{
    const QString lower = text.toLower();
    for (const Group& group : groups())
        for (const QString& phrase : group.phrases)
            if (contains(lower, phrase)) return L10n::get(QString::fromUtf8(group.sentence));

    QString plain = text;
    const int prefix = plain.indexOf(QLatin1String("Exception: "));
    if (prefix >= 0) plain.remove(prefix, 11);
    plain = plain.trimmed();
    const bool technical = plain.contains(QLatin1String("Exception")) || plain.contains(QLatin1String("OS Error")) ||
                           plain.contains(QLatin1String("#0")) || plain.startsWith(QLatin1String("type "));
    if (!plain.isEmpty() && plain.size() <= 160 && !technical) return plain;
    return L10n::get(QString::fromUtf8(kFallback));
}

QString errorMessage(const std::exception& error)
{
    // A 401 that ended the session reads as such in every language, whatever its translated text.
    if (dynamic_cast<const UnauthorizedException*>(&error))
        return L10n::get(QStringLiteral("Your session expired. Please sign in again."));
    return errorMessage(errorText(error));
}

QString errorMessage(const std::exception_ptr& error)
{
    if (!error) return L10n::get(QString::fromUtf8(kFallback));
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return errorMessage(e);
    } catch (...) {
    }
    return L10n::get(QString::fromUtf8(kFallback));
}

}  // namespace orvo
