#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace orvo {

// A Teams chat with a group of people given by their e-mail addresses, and the fallback text of
// those addresses for the clipboard when no chat can be opened.
namespace TeamsLink {

// The addresses trimmed, kept when not empty and holding "@", each once (exact comparison: case
// is kept), in the order of first occurrence.
QStringList usableAddresses(const QStringList& emails);
// https://teams.microsoft.com/l/chat/0/0?users=a%40x.com%2Cb%40y.com ("users" alone when none is left).
QUrl chat(const QStringList& emails);
// Whether `chat` has someone to talk to.
bool canOpenChat(const QStringList& emails);
// Opens the chat with the system's URL opener (the Teams application or the browser). False when
// no usable address is left (nothing is opened), when there is no opener or it reports failure.
bool openChat(const QStringList& emails);
// Puts clipboardText(emails) on the system clipboard as plain text.
void copyEmails(const QStringList& emails);
// What the fallback copies: every given address, unchanged and unfiltered, joined with "; ".
QString clipboardText(const QStringList& emails);

}  // namespace TeamsLink

}  // namespace orvo
