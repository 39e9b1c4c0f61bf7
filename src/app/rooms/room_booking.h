#pragma once

#include "bookings/room_types.h"

#include <QList>
#include <QString>

namespace orvo {

// The venue's four rooms are the bookings' one table (bookings/room_types.h). Room bookings
// themselves stay plain JSON objects whose "room" member holds one of their names.

// The room routines every room view shares.
class RoomBooking {
public:
    // The order in which rooms are listed: conference room, briefing room, thinking space, agile
    // space (not the declaration order). A new list on each call.
    static QList<RoomType> displayOrder();
    // The translated label ("Conference Room"...).
    static QString roomLabel(RoomType room);
};

}  // namespace orvo
