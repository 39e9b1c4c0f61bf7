#pragma once

#include "bookings/booking.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <optional>

namespace orvo {

// One row of Recent History: a booking or a room booking, with the moment it sorts by.
struct HistoryRow {
    QDateTime moment;
    std::optional<Booking> booking;
    std::optional<QJsonObject> roomBooking;
};

// The approvals screen's three lists.
struct ApprovalLists {
    QList<Booking> open;               // open bookings, newest update first
    QList<QJsonObject> waitingRooms;   // room bookings that wait for a decision, in the backend's order
    QList<HistoryRow> history;         // everything closed, newest first

    bool empty() const { return open.isEmpty() && waitingRooms.isEmpty() && history.isEmpty(); }
    int newCount() const { return int(open.size() + waitingRooms.size()); }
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
// Every booking lands in exactly one of open and history, every room booking in one of waiting
// rooms and history.
ApprovalLists categorize(const QList<Booking>& bookings, const QList<QJsonObject>& rooms);

// How many history rows the screen lists.
constexpr int kHistoryShown = 10;

}  // namespace approval_queue
}  // namespace orvo
