#pragma once

#include "support/ticket.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace orvo::ticket_rules {

// Longest text of a ticket (title, preview, search text) that a row measures; longer texts are cut
// before they are measured or elided.
inline constexpr int kMaxShownChars = 400;

// RESOLVED and CLOSED tickets are archived; every other status is active.
bool isArchived(TicketStatus status);

// `text` without blanks at either end and with every run of blanks (tabs, line breaks and the other
// Unicode blanks included) made one space.
QString oneLine(const QString& text);
// "Photo", "Video", "Voice message" (a sound file named "audio_…"), "Audio", "PDF" or "File", by the
// MIME type and the file name's extension, compared in lower case.
QString attachmentLabel(const TicketAttachment& attachment);
// The one-line preview of a conversation: the last message's text (with "📎 " when it carries
// files), its first file's label (" +n" for n more) when it has no text, else the description.
QString conversationPreview(const QString& description, const std::optional<TicketMessage>& lastMessage);
// The creation time of the last message; the ticket's own creation time without messages.
QDateTime lastActivity(const Ticket& ticket);

// Active tickets first, then archived ones; each group by last activity, newest first (equal times:
// newer ticket first, then by id, so the order never depends on the reply's).
void sortTickets(QList<Ticket>& tickets);
// Moves the ticket at `at`, changed, to its place in a list otherwise in the order of sortTickets:
// a live change costs a search, not a sort of thousands of tickets. Returns its new index.
qsizetype placeTicket(QList<Ticket>& tickets, qsizetype at);

// "now", "5m", "3h", "yesterday", the weekday ("Tue") or "Mar 4" in `locale`, from the last
// activity `at` to `now` in whole 24-hour days.
QString relativeTime(const QDateTime& at, const QDateTime& now, const QLocale& locale);

// Messages of others (author id other than `userId`) without a read instant, from the message at
// `from` on.
int unreadCount(const Ticket& ticket, const QString& userId, qsizetype from = 0);
// The unread badge: "" for none, the count up to 99, "99+" from 100.
QString unreadBadge(int count);

// Whose avatar a row shows: in the staff inbox always the requester; in the requester's list the
// requester when the viewer acts as staff, else the assignee (the requester while none is assigned).
const User& rowPerson(const Ticket& ticket, bool staffInbox, UserRole viewerRole);

// What a typed search compares with: what the backend's search compares with, the title, the
// description and the reference, in lower case.
QString searchText(const Ticket& ticket);
// Whether `query` (trimmed, case ignored) occurs in one of the fields of `haystack` (a searchText),
// as the backend's search finds it: the rows a typed search leaves are those Enter brings.
bool matchesSearch(const QString& haystack, const QString& query);
// Whether the tickets a search sent as `sent` brought hold every ticket that the typed search
// `typed` lets through (so the rows can be narrowed from them): nothing was sent, or what is typed
// contains what was sent. Otherwise the rows are to be narrowed from the whole list.
bool searchCovers(const QString& sent, const QString& typed);
// The list's request: "/api/tickets", with "?search=" and the encoded text when the text (not
// trimmed) is not empty.
QString listPath(const QString& search);

// A reference code as the chip shows it: codes of 10 characters or more as their first 4, "…" and
// their last 4; shorter codes whole.
QString shortReference(const QString& code);

}  // namespace orvo::ticket_rules
