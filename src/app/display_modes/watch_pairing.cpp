#include "display_modes/watch_pairing.h"

#include "core/json_fields.h"
#include "core/url_encoding.h"

#include <algorithm>

namespace orvo::watch_pairing {

using namespace Qt::StringLiterals;

namespace {
bool isCodeCharacter(QChar c)
{
    if (c >= u'2' && c <= u'9') return true;
    return c >= u'A' && c <= u'Z' && c != u'I' && c != u'O';
}

// The code's characters of `typed`, in capitals, at most `most` of them.
QString codeCharacters(QStringView typed, qsizetype most)
{
    QString code;
    for (const QChar c : typed) {
        if (code.size() >= most) break;
        const QChar upper = c.toUpper();
        if (isCodeCharacter(upper)) code.append(upper);
    }
    return code;
}
}  // namespace

QString filterCode(const QString& typed) { return codeCharacters(typed, kCodeLength); }

CodeEdit applyCodeEdit(const QString& before, const QString& after, int cursor)
{
    cursor = std::clamp(cursor, 0, int(after.size()));
    // An edit replaces one stretch: what follows the cursor was there before it, and so was the
    // start the old and the new text share up to the cursor.
    const QStringView tail = QStringView(after).mid(cursor);
    if (before != filterCode(before) || !before.endsWith(tail)) {
        // Not an edit of the code held (the field was filled another way): the whole text passes.
        const QString code = filterCode(after);
        return {code, int(std::min<qsizetype>(cursor, code.size()))};
    }
    const qsizetype most = std::min<qsizetype>(cursor, before.size() - tail.size());
    qsizetype head = 0;
    while (head < most && before.at(head) == after.at(head)) ++head;
    const QString brought = codeCharacters(QStringView(after).mid(head, cursor - head), kCodeLength - head - tail.size());
    return {after.left(head) + brought + tail.toString(), int(head + brought.size())};
}

bool isWholeCode(const QString& code) { return code.size() == kCodeLength && filterCode(code) == code; }

std::optional<CodeReply> readCodeReply(const QJsonObject& reply)
{
    const QJsonValue code = reply.value(u"codigo"_s);
    const QJsonValue secret = reply.value(u"segredo"_s);
    const QJsonValue validity = reply.value(u"validadeMs"_s);
    if (!code.isString() || !secret.isString()) return std::nullopt;
    if (json::isAbsent(validity)) return CodeReply{code.toString(), secret.toString(), int(kDefaultValidityMs / 1000)};
    // A code is valid for minutes; more than a day is no validity this screen can count down.
    const std::optional<qint64> ms = json::wholeNumber(validity, 0, kMaxValidityMs);
    if (!ms) return std::nullopt;
    return CodeReply{code.toString(), secret.toString(), int(*ms / 1000)};
}

PollReply readPollReply(const QJsonObject& reply)
{
    const QString state = reply.value(u"estado"_s).toString();
    if (state == u"aprovado"_s && reply.value(u"cookie"_s).isString())
        return {PollState::approved, reply.value(u"cookie"_s).toString()};
    if (state == u"expirado"_s) return {PollState::expired, {}};
    return {};
}

QString pollPath(const QString& code, const QString& secret)
{
    return u"/api/watch/pairing?codigo="_s + queryComponent(code) + u"&segredo="_s + queryComponent(secret);
}

QString countdownText(int seconds)
{
    const int s = std::max(0, seconds);
    return u"%1:%2"_s.arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace orvo::watch_pairing
