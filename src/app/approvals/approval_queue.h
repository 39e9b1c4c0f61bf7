#pragma once

#include "bookings/booking.h"
#include "bookings/booking_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <optional>

namespace orvo {

// What the approvals queue keeps of a booking: what its row shows and the id its drawer opens with
// (the drawer loads the whole booking itself). A queue of thousands keeps these, not bookings.
struct BookingBrief {
    QString id;
    QString companyName;
    std::optional<QString> organizationName;
    QDateTime date;
    QString startTime;
    BookingStatus status = BookingStatus::CREATED;
    std::optional<QString> reviewReason;
    QDateTime updatedAt;

    BookingBrief() = default;
    explicit BookingBrief(const Booking& booking);
    // Takes the texts over from `booking`.
    explicit BookingBrief(Booking&& booking);
    // organizationName when it holds more than blanks, else companyName.
    QString title() const;
    bool operator==(const BookingBrief&) const = default;
};

// One row of Recent History: a booking or a room booking, with the moment it sorts by.
struct HistoryRow {
    QDateTime moment;
    std::optional<BookingBrief> booking;
    std::optional<QJsonObject> roomBooking;
};

// The approvals screen's three lists.
struct ApprovalLists {
    QList<BookingBrief> open;          // open bookings, newest update first
    QList<QJsonObject> waitingRooms;   // room bookings that wait for a decision, in the backend's order
    QList<HistoryRow> history;         // everything closed, newest first

    bool empty() const { return open.isEmpty() && waitingRooms.isEmpty() && history.isEmpty(); }
    int newCount() const { return int(open.size() + waitingRooms.size()); }
};

// One row of the approvals board: a booking or a room booking, named by `key` (a booking and a
// room booking never share a key).
struct ApprovalRow {
    std::optional<BookingBrief> booking;
    std::optional<QJsonObject> room;
    QString key;

    static ApprovalRow of(const BookingBrief& booking);
    static ApprovalRow of(const QJsonObject& room);
    bool operator==(const ApprovalRow&) const = default;
};

// What the board lists: New Requests (waiting room bookings, then open bookings) and the first
// kHistoryShown rows of Recent History, with the counts their badges show.
struct ApprovalBoardRows {
    QList<ApprovalRow> fresh;
    QList<ApprovalRow> past;
    int newCount = 0;
    int historyCount = 0;
};

// How the approvals screen sorts what it loads.
namespace approval_queue {

// A room booking's "status" when it is a text, else "PENDING".
QString roomStatus(const QJsonObject& room);
// PENDING, NEED_EDIT and NEED_RESCHEDULE wait for a decision.
bool roomAwaitsAction(const QJsonObject& room);
// "updatedAt", else "createdAt", else the start of the epoch.
QDateTime roomMoment(const QJsonObject& room);
// CREATED, UNDER_REVIEW, NEED_EDIT and NEED_RESCHEDULE are open.
bool isOpen(const Booking& booking);
bool isOpen(const BookingBrief& booking);
// Every booking lands in exactly one of open and history, every room booking in one of waiting
// rooms and history. One pass over each list: the values are moved into place, and each moment is
// read once before sorting (an invalid one sorts as the oldest).
ApprovalLists categorize(QList<BookingBrief> bookings, QList<QJsonObject> rooms);
ApprovalLists categorize(const QList<Booking>& bookings, QList<QJsonObject> rooms);
// The bookings of a GET /api/bookings reply (UTF-8) as briefs, in the list's order: read keeping
// only what a brief holds (BookingFields::queue) and each cut to its brief as it is read, so that
// the list of whole bookings is never made. `read` tells how the reading went (its `bookings` stay
// empty): the same elements fail, with the same errors, as in the whole reading. Safe on any thread.
QList<BookingBrief> readBriefs(QByteArrayView utf8, BookingListRead& read);
// The rows the board shows of `lists`.
ApprovalBoardRows boardRows(const ApprovalLists& lists);
// The room bookings of a GET /api/rooms reply (UTF-8): the objects of its "bookings" list; a
// reply that is not a JSON object, or whose "bookings" is missing or not a list, holds none.
// Safe on any thread.
QList<QJsonObject> readRoomList(const QByteArray& utf8);

// How many history rows the screen lists.
constexpr int kHistoryShown = 10;

}  // namespace approval_queue
}  // namespace orvo
