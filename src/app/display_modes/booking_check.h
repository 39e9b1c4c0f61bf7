#pragma once

#include <QJsonObject>
#include <QCoro/QCoroTask>

#include <exception>

namespace orvo {

class ApiService;

// What the kiosk and the watch make of a room booking whose answer did not say it was made. A
// booking whose answer came late or never (the request went out) may have been made, and a
// "taken" answer may be the room refusing a second copy of a booking made a moment ago: in both
// cases the room's day is read again, and the booking counts as made when the agenda lists one
// with the same room, day, hours and purpose. Nothing is sent again.
namespace booking_check {

enum class Outcome {
    booked,     // the booking is there
    notBooked,  // the backend answered and it is not there
    unknown,    // the answer was lost and the agenda could not be read either
};

// Whether the agenda reply ("roomBookings") lists the booking `sent` (the body of POST
// /api/rooms): the same "room", "date", "startTime", "endTime" and "purpose" (trimmed, as the
// backend keeps it). A list that cannot be read lists nothing.
bool agendaHolds(const QJsonObject& agenda, const QJsonObject& sent);

// Whether a failed booking is worth a look at the agenda: its answer was lost (core's replyLost)
// or it was refused as taken (409).
bool worthALook(const std::exception& failure);

// Reads the agenda once and says whether `sent` is there (booked or notBooked); unknown when the
// agenda cannot be read. `agenda` receives the reply that was read, for a screen to show at once.
QCoro::Task<Outcome> lookFor(ApiService& api, QJsonObject sent, QJsonObject* agenda = nullptr);

}  // namespace booking_check
}  // namespace orvo
