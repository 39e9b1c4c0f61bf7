/*
 * Turns the backend's booking and room booking replies into the rows the approvals board shows.
 * readBriefs and readRoomList parse the bytes, categorize sorts the results into open, waiting and
 * history, and boardRows cuts those lists to what is displayed. Nothing is kept between calls.
 */
#include "approvals/approval_queue.h"

#include "core/api_service.h"

#include <QJsonArray>
#include <algorithm>
#include <limits>
#include <vector>

namespace orvo {

using namespace Qt::StringLiterals;

BookingBrief::BookingBrief(const Booking& b)
    : id(b.id), companyName(b.companyName), organizationName(b.organizationName), date(b.date), startTime(b.startTime),
      status(b.status), reviewReason(b.reviewReason), updatedAt(b.updatedAt)
{
}

BookingBrief::BookingBrief(Booking&& b)
    : id(std::move(b.id)), companyName(std::move(b.companyName)), organizationName(std::move(b.organizationName)),
      date(std::move(b.date)), startTime(std::move(b.startTime)), status(b.status), reviewReason(std::move(b.reviewReason)),
      updatedAt(std::move(b.updatedAt))
{
}

QString BookingBrief::title() const
{
    // An absent name becomes an empty text and takes the first branch, so the optional is
    // dereferenced only when it holds a value. The name is returned untrimmed.
    return organizationName.value_or(QString()).trimmed().isEmpty() ? companyName : *organizationName;
}

// The prefix keeps the two kinds apart: booking 7 has the key "b:7", room booking 7 the key "r:7".
ApprovalRow ApprovalRow::of(const BookingBrief& booking) { return {booking, std::nullopt, u"b:"_s + booking.id}; }

ApprovalRow ApprovalRow::of(const QJsonObject& room) { return {std::nullopt, room, u"r:"_s + room.value(u"id"_s).toString()}; }

namespace approval_queue {

QString roomStatus(const QJsonObject& room)
{
    const QJsonValue s = room.value(u"status"_s);
    return s.isString() ? s.toString() : u"PENDING"_s;
}

bool roomAwaitsAction(const QJsonObject& room)
{
    // A room without a status text counts as PENDING through roomStatus, so it waits for a
    // decision instead of going to history.
    const QString s = roomStatus(room);
    return s == u"PENDING"_s || s == u"NEED_EDIT"_s || s == u"NEED_RESCHEDULE"_s;
}

QDateTime roomMoment(const QJsonObject& room)
{
    // A value that is missing, not a text or not an ISO date moves on to the next key, so an
    // unreadable updatedAt still leaves createdAt to sort by.
    for (const QString& key : {u"updatedAt"_s, u"createdAt"_s}) {
        const QJsonValue v = room.value(key);
        if (!v.isString())
            continue;
        const QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (t.isValid())
            return t;
    }
    return QDateTime::fromMSecsSinceEpoch(0);
}

static bool openStatus(BookingStatus s)
{
    return s == BookingStatus::CREATED || s == BookingStatus::UNDER_REVIEW || s == BookingStatus::NEED_EDIT
        || s == BookingStatus::NEED_RESCHEDULE;
}

// A new status has to be added here or to openStatus, since categorize leaves out a booking that
// neither accepts.
static bool closedStatus(BookingStatus s)
{
    return s == BookingStatus::APPROVED || s == BookingStatus::NOT_APPROVED || s == BookingStatus::CANCELLED;
}

bool isOpen(const Booking& b) { return openStatus(b.status); }
bool isOpen(const BookingBrief& b) { return openStatus(b.status); }

namespace {

// A moment as a number, read once: comparing date-times converts both sides on every comparison.
qint64 sortKey(const QDateTime& moment)
{
    // The smallest number sorts an invalid moment below every valid one, even below a room without
    // dates, whose key is 0.
    return moment.isValid() ? moment.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

// Sorting these small records spares moving whole bookings about; `index` leads back to the value
// afterwards.
struct Keyed {
    qint64 key;
    qsizetype index;  // in the bookings, or (room) in the room bookings
    bool room;
};

// The positions of `keys`, newest first; equal moments keep their order.
void newestFirst(std::vector<Keyed>& keys)
{
    // The comparison has to stay strict: with >= two equal keys would each come before the other,
    // which std::stable_sort does not allow.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
}

}  // namespace

// Example: bookings A (CREATED, key 5), B (APPROVED, key 9) and C (UNDER_REVIEW, key 8) with a
// closed room R (key 9) give open C, A and history B, R. B precedes R because bookings are pushed
// first.
ApprovalLists categorize(QList<BookingBrief> bookings, QList<QJsonObject> rooms)
{
    ApprovalLists lists;
    // Sort keys first; each value is then moved once, straight to its place.
    std::vector<Keyed> open, history;
    open.reserve(size_t(bookings.size()));
    history.reserve(size_t(bookings.size() + rooms.size()));
    for (qsizetype i = 0; i < bookings.size(); ++i) {
        const BookingBrief& b = bookings.at(i);
        if (openStatus(b.status))
            open.push_back({sortKey(b.updatedAt), i, false});
        else if (closedStatus(b.status))
            history.push_back({sortKey(b.updatedAt), i, false});
    }
    // History: the bookings', then the room bookings' (equal moments keep this order).
    QList<QDateTime> roomMoments(rooms.size());
    for (qsizetype i = 0; i < rooms.size(); ++i) {
        if (roomAwaitsAction(rooms.at(i))) {
            lists.waitingRooms.append(std::move(rooms[i]));  // in the backend's order
            // The moved-from room gets no history record, so its index is not used again below.
            continue;
        }
        // Kept under the room's own index because the history row needs the date-time as well as
        // the key; the text is then parsed once.
        roomMoments[i] = roomMoment(rooms.at(i));
        history.push_back({sortKey(roomMoments.at(i)), i, true});
    }
    newestFirst(open);
    newestFirst(history);
    lists.open.reserve(qsizetype(open.size()));
    for (const Keyed& k : open)
        lists.open.append(std::move(bookings[k.index]));
    lists.history.reserve(qsizetype(history.size()));
    for (const Keyed& k : history) {
        if (k.room) {
            lists.history.append({roomMoments.at(k.index), std::nullopt, std::move(rooms[k.index])});
        } else {
            BookingBrief& b = bookings[k.index];
            // Copied before `b` is moved from, since the row holds the moment both by itself and
            // inside the brief.
            const QDateTime moment = b.updatedAt;
            lists.history.append({moment, std::move(b), std::nullopt});
        }
    }
    return lists;
}

QList<BookingBrief> readBriefs(QByteArrayView utf8, BookingListRead& read)
{
    QList<BookingBrief> briefs;
    // `restart` drops the briefs gathered so far, so a reading that begins again does not list its
    // first bookings twice.
    const BookingSink sink{.take = [&briefs](Booking&& b) { briefs.append(BookingBrief(std::move(b))); },
                           .restart = [&briefs] { briefs.clear(); }};
    read = readBookingList(utf8, BookingFields::queue, sink);
    return briefs;
}

ApprovalLists categorize(const QList<Booking>& bookings, QList<QJsonObject> rooms)
{
    QList<BookingBrief> briefs;
    briefs.reserve(bookings.size());
    for (const Booking& b : bookings)
        briefs.append(BookingBrief(b));
    return categorize(std::move(briefs), std::move(rooms));
}

ApprovalBoardRows boardRows(const ApprovalLists& lists)
{
    ApprovalBoardRows rows;
    rows.fresh.reserve(lists.waitingRooms.size() + lists.open.size());
    for (const QJsonObject& r : lists.waitingRooms)
        rows.fresh.append(ApprovalRow::of(r));
    for (const BookingBrief& b : lists.open)
        rows.fresh.append(ApprovalRow::of(b));
    // With 3 history rows all 3 are shown, with 25 the first 10; historyCount below still reports
    // 25.
    const qsizetype shown = std::min<qsizetype>(kHistoryShown, lists.history.size());
    rows.past.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        const HistoryRow& h = lists.history.at(i);
        // categorize fills exactly one of the two in each row, so a row without a booking has a
        // room booking to dereference.
        rows.past.append(h.booking ? ApprovalRow::of(*h.booking) : ApprovalRow::of(*h.roomBooking));
    }
    rows.newCount = lists.newCount();
    rows.historyCount = int(lists.history.size());
    return rows;
}

QList<QJsonObject> readRoomList(const QByteArray& utf8)
{
    QList<QJsonObject> rooms;
    const std::optional<QJsonValue> json = ApiService::parseJson(utf8);
    if (!json || !json->isObject())
        return rooms;
    const QJsonArray list = json->toObject().value(u"bookings"_s).toArray();
    rooms.reserve(list.size());
    for (const QJsonValue v : list)
        rooms.append(v.toObject());
    return rooms;
}

}  // namespace approval_queue
}  // namespace orvo
