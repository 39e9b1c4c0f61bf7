#pragma once

#include <QJsonObject>
#include <QString>

namespace orvo::standin {

class StandInBackend;

// /api/bookings: the list, one booking, creation, editing and the review transitions
// (approve, ask for an edit or a new date, cancel, the requester's own reschedule), the
// calendar's availability, the questionnaire and the kiosk agenda.
class BookingEndpoints
{
public:
    static void install(StandInBackend& backend);

    // The end time of a start and a duration name, "HH:mm".
    static QString endTimeOf(const QString& startTime, const QString& duration);
    // Completes a booking as the backend stores it: end time, attendee ids and short codes.
    static QJsonObject completed(StandInBackend& backend, QJsonObject booking);
};

} // namespace orvo::standin
