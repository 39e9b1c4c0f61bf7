/*
 * Works out what a ticket list shows and in which order: previews, labels, short times and unread
 * counts for a row, the order of the tickets, and the text and path of a search. The functions
 * keep no state between calls. sortTickets and placeTicket compare by the same key, so a ticket
 * moved alone lands where a full sort would put it. That key takes the last message as the newest,
 * so each ticket's messages must already be oldest first.
 */
#include "support/ticket_list_rules.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/url_encoding.h"

#include <algorithm>

namespace orvo::ticket_rules {

using namespace Qt::StringLiterals;

namespace {

// `lowerName` must already be in lower case. The dot is part of the match, so "notjpg" does not
// count as a jpg.
bool endsWithExtension(const QString& lowerName, std::initializer_list<const char*> extensions)
{
    for (const char* ext : extensions)
        if (lowerName.endsWith(u'.' + QLatin1StringView(ext))) return true;
    return false;
}

QString cut(const QString& text) { return text.size() > kMaxShownChars ? text.left(kMaxShownChars) : text; }

}  // namespace

bool isArchived(TicketStatus status) { return status == TicketStatus::RESOLVED || status == TicketStatus::CLOSED; }

// Each run of white space becomes one blank. A blank is written only when another character
// follows, and not while `out` is empty, so both ends come out trimmed: "  a \n b " gives "a b".
QString oneLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank) out.append(u' ');
        pendingBlank = false;
        out.append(c);
    }
    return out;
}

// The MIME type or the file's extension is enough for a match, so a picture sent with a general
// type still reads as a photo. The first kind that matches wins.
QString attachmentLabel(const TicketAttachment& attachment)
{
    const QString mime = attachment.mimeType.toLower();
    const QString name = attachment.fileName.toLower();
    if (mime.startsWith(u"image/"_s) || endsWithExtension(name, {"jpg", "jpeg", "png", "gif", "webp"}))
        return tr(u"Photo"_s);
    if (mime.startsWith(u"video/"_s) || endsWithExtension(name, {"mp4", "webm", "mov", "avi"})) return tr(u"Video"_s);
    // Only the "audio_" prefix of the name tells a voice message from another sound file.
    if (mime.startsWith(u"audio/"_s) || endsWithExtension(name, {"mp3", "m4a", "wav", "aac", "ogg"}))
        return name.startsWith(u"audio_"_s) ? tr(u"Voice message"_s) : tr(u"Audio"_s);
    if (endsWithExtension(name, {"pdf"})) return u"PDF"_s;
    return tr(u"File"_s);
}

QString conversationPreview(const QString& description, const std::optional<TicketMessage>& lastMessage)
{
    if (lastMessage) {
        // Cut before the blanks are collapsed, so that a very long message costs no more than the
        // shown length.
        const QString text = oneLine(cut(lastMessage->content));
        if (!lastMessage->attachments.isEmpty()) {
            if (!text.isEmpty()) return u"📎 "_s + text;
            const QString label = attachmentLabel(lastMessage->attachments.first());
            // The label describes the first file and the number counts the others: three files
            // starting with a picture give "Photo +2".
            const qsizetype more = lastMessage->attachments.size() - 1;
            return more > 0 ? label + u" +"_s + LocalFormat::number(more) : label;
        }
        if (!text.isEmpty()) return text;
    }
    // Also reached when the last message has neither text nor files.
    return oneLine(cut(description));
}

QDateTime lastActivity(const Ticket& ticket)
{
    // Takes the last message by position, without comparing times.
    return ticket.messages.isEmpty() ? ticket.createdAt : ticket.messages.last().createdAt;
}

namespace {

// The order of the lists: active before archived, then last activity and creation (both newest
// first, a ticket without the instant after those with it), then id. Its key is worked out once
// per ticket: comparing instants as they are costs a conversion at each of the many comparisons
// of thousands of tickets.
struct OrderKey {
    bool archived;
    bool activityValid, createdValid;
    qint64 activity, created;
    const QString* id;
};

OrderKey orderKey(const Ticket& t, const QDateTime& activity)
{
    // A missing instant becomes 0, which is also a real time (the epoch); the validity flags are
    // compared first to keep the two apart.
    const auto instant = [](const QDateTime& at) { return at.isValid() ? at.toMSecsSinceEpoch() : 0; };
    return {isArchived(t.status), activity.isValid(), t.createdAt.isValid(), instant(activity), instant(t.createdAt), &t.id};
}

bool sortsBefore(const OrderKey& a, const OrderKey& b)
{
    if (a.archived != b.archived) return !a.archived;
    if (a.activityValid != b.activityValid) return a.activityValid;
    if (a.activity != b.activity) return a.activity > b.activity;
    if (a.createdValid != b.createdValid) return a.createdValid;
    if (a.created != b.created) return a.created > b.created;
    // The id settles ties, so the order does not depend on how the backend listed the tickets.
    return *a.id < *b.id;
}

}  // namespace

void sortTickets(QList<Ticket>& tickets)
{
    struct Key {
        OrderKey order;
        qsizetype index;
    };
    QList<Key> keys;
    keys.reserve(tickets.size());
    // The keys point at the ids inside `tickets`, so the list must not change until the sorting is
    // done. Reading through at() avoids a detach, which would copy a shared list.
    for (qsizetype i = 0; i < tickets.size(); ++i) keys.append({orderKey(tickets.at(i), lastActivity(tickets.at(i))), i});
    const auto before = [](const Key& a, const Key& b) { return sortsBefore(a.order, b.order); };
    // A list already in order (a load's reply, a change that moved nothing) is left as it is:
    // a list shared with the rows on show is not copied.
    if (std::is_sorted(keys.cbegin(), keys.cend(), before)) return;
    std::stable_sort(keys.begin(), keys.end(), before);
    QList<Ticket> sorted;
    sorted.reserve(tickets.size());
    // Tickets are moved out only when this list alone owns its data; otherwise operator[] would
    // first copy the whole list. The ids the keys point at may be emptied here, as they are no
    // longer compared.
    if (tickets.isDetached()) {
        for (const Key& key : std::as_const(keys)) sorted.append(std::move(tickets[key.index]));
    } else {
        for (const Key& key : std::as_const(keys)) sorted.append(tickets.at(key.index));
    }
    tickets = std::move(sorted);
}

// Moves the ticket at `at` to its place after a change and returns its new index. The other
// tickets must already be in order, since the place is found by binary search. When the last of
// three tickets becomes the most recently active and none is archived, it goes from 2 to 0.
qsizetype placeTicket(QList<Ticket>& tickets, qsizetype at)
{
    Ticket moved = std::move(tickets[at]);
    tickets.removeAt(at);
    const OrderKey movedKey = orderKey(moved, lastActivity(moved));
    const auto place = std::partition_point(tickets.cbegin(), tickets.cend(),
                                            [&](const Ticket& t) { return sortsBefore(orderKey(t, lastActivity(t)), movedKey); });
    // Counted with the ticket already taken out, so it is also the index after the insertion.
    const qsizetype to = place - tickets.cbegin();
    tickets.insert(to, std::move(moved));
    return to;
}

QString relativeTime(const QDateTime& at, const QDateTime& now, const QLocale& locale)
{
    // Whole units are counted, rounded down: 59 seconds give "now", 90 seconds "1m", 23 hours
    // "23h". A time later than `now` also gives "now".
    const qint64 seconds = at.secsTo(now);
    const qint64 minutes = seconds / 60;
    if (minutes <= 0) return u"now"_s;
    const qint64 hours = minutes / 60;
    if (hours < 1) return LocalFormat::latin(minutes) + u"m"_s;
    const qint64 days = hours / 24;
    if (days < 1) return LocalFormat::latin(hours) + u"h"_s;
    // Days are spans of 24 hours, not calendar days: 24 to just under 48 hours ago lands here, and
    // from 7 days on the date replaces the weekday.
    if (days == 1) return u"yesterday"_s;
    const QDateTime local = at.toLocalTime();
    if (days < 7) return locale.toString(local, u"ddd"_s);
    return locale.toString(local, u"MMM d"_s);
}

// Counts messages by others that have no read time, starting at index `from`; a negative `from`
// counts from the first message.
int unreadCount(const Ticket& ticket, const QString& userId, qsizetype from)
{
    int n = 0;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < ticket.messages.size(); ++i) {
        const TicketMessage& m = ticket.messages.at(i);
        if (m.author.id != userId && !m.readAt) ++n;
    }
    return n;
}

QString unreadBadge(int count)
{
    if (count <= 0) return {};
    // 99 is the highest number shown as it is.
    return count >= 100 ? u"99+"_s : LocalFormat::number(count);
}

// Staff see who asked; a requester sees who is in charge, or themselves until someone is assigned.
// The reference points into `ticket`, which must outlive it.
const User& rowPerson(const Ticket& ticket, bool staffInbox, UserRole viewerRole)
{
    if (staffInbox || viewerRole == UserRole::ADMIN || viewerRole == UserRole::SUPPORT) return ticket.createdBy;
    return ticket.assignedTo ? *ticket.assignedTo : ticket.createdBy;
}

QString searchText(const Ticket& ticket)
{
    // The fields are kept apart: a search never matches across the end of one and the start of the next.
    return QStringList{cut(ticket.title), cut(ticket.description), ticket.reference.value_or(QString())}.join(QChar(0x1F)).toLower();
}

// `haystack` must already be in lower case, as searchText makes it; only the query is lowered
// here. A blank query matches everything.
bool matchesSearch(const QString& haystack, const QString& query)
{
    const QString wanted = query.trimmed().toLower();
    return wanted.isEmpty() || haystack.contains(wanted);
}

// Tells whether a list fetched for `sent` can hold every match for `typed`: "inv" covers
// "invoice", but "invoice" does not cover "inv". A blank `sent` covers any search.
bool searchCovers(const QString& sent, const QString& typed)
{
    // The backend trims what it is sent; the typed search is made one line, as the rows compare it.
    const QString wanted = sent.trimmed().toLower();
    return wanted.isEmpty() || oneLine(typed).toLower().contains(wanted);
}

QString listPath(const QString& search)
{
    if (search.isEmpty()) return u"/api/tickets"_s;
    return u"/api/tickets?search="_s + queryComponent(search);
}

// Codes under 10 characters stay whole, as the short form itself takes 9: "ABCDEFGHIJ" becomes
// "ABCD…GHIJ".
QString shortReference(const QString& code)
{
    if (code.size() < 10) return code;
    return code.left(4) + u"…"_s + code.right(4);
}

}  // namespace orvo::ticket_rules
