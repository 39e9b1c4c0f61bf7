#pragma once

#include <QJsonObject>
#include <QString>

namespace orvo::standin {

class StandInBackend;

// /api/rooms: the venue's four rooms, their bookings by the half hour and the review of them.
class RoomEndpoints
{
public:
    static void install(StandInBackend& backend);

    static int capacityOf(const QString& room);
    // A stored room booking as the backend sends it: with "bookedBy" and "capacity".
    static QJsonObject shown(StandInBackend& backend, const QJsonObject& roomBooking);
};

} // namespace orvo::standin
