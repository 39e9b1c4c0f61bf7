#include "display_modes/watch_pairing.h"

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
    if (!validity.isUndefined() && !validity.isNull() && !validity.isDouble()) return std::nullopt;
    const double ms = validity.isDouble() ? validity.toDouble() : kDefaultValidityMs;
    return CodeReply{code.toString(), secret.toString(), int(qint64(ms) / 1000)};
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
