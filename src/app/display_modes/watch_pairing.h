#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo::watch_pairing {

// A pairing code has six characters of A-H, J-N, P-Z and 2-9 (no I, O, 0 or 1).
inline constexpr int kCodeLength = 6;
inline constexpr int kPollMs = 2000;
inline constexpr int kDefaultValidityMs = 300'000;
// The longest validity taken from a reply (a day); a longer or negative one makes the reply unreadable.
inline constexpr qint64 kMaxValidityMs = 86'400'000;

// What a typed edit leaves in the code field: capitals, only the code's characters, at most six.
QString filterCode(const QString& typed);
// One edit of the code field: `before` is the code the field held (as applyCodeEdit left it),
// `after` the text the edit proposes and `cursor` where the edit left the cursor. What the edit put
// in is filtered first (capitals, the code's characters) and then cut to the room the rest of the
// code leaves: a pasted "kjy-ufb" gives "KJYUFB", and a seventh character is refused wherever it is
// typed.
struct CodeEdit {
    QString text;
    int cursor = 0;
};
CodeEdit applyCodeEdit(const QString& before, const QString& after, int cursor);
// Whether `code` (trimmed, in capitals) is a whole code.
bool isWholeCode(const QString& code);

// The backend's answer to a code request: the code to show, the secret this watch alone sends
// back with its polls, and how long the code stays valid (in whole seconds).
struct CodeReply {
    QString code;
    QString secret;
    int validSeconds = 0;
};
// nullopt when "codigo" or "segredo" is not text or "validadeMs" is present but not a whole number of
// 0 to kMaxValidityMs (checked before it is converted).
std::optional<CodeReply> readCodeReply(const QJsonObject& reply);

enum class PollState { waiting, approved, expired };
struct PollReply {
    PollState state = PollState::waiting;
    QString cookie;  // set when approved
};
// "aprovado" with a text "cookie" is approved, "expirado" expired; anything else waits.
PollReply readPollReply(const QJsonObject& reply);

// The poll's path, the code and the secret encoded as query values.
QString pollPath(const QString& code, const QString& secret);
// The remaining time as "m:ss" (5:00, 0:59).
QString countdownText(int seconds);

}  // namespace orvo::watch_pairing
