#include "display_modes/watch_pairing.h"

#include "core/json_fields.h"
#include "core/url_encoding.h"

namespace orvo::watch_pairing {

using namespace Qt::StringLiterals;

namespace {
bool isCodeCharacter(QChar c)
{
    if (c >= u'2' && c <= u'9') return true;
    return c >= u'A' && c <= u'Z' && c != u'I' && c != u'O';
}
}  // namespace

QString filterCode(const QString& typed)
{
    QString code;
    for (const QChar c : typed.toUpper()) {
        if (isCodeCharacter(c) && code.size() < kCodeLength) code.append(c);
    }
    return code;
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
