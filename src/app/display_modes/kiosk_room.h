#pragma once

#include "rooms/room_booking.h"

#include <QString>
#include <optional>

namespace orvo {

// The kiosk's fixed room from the ":room" segment of "/kiosk/:room": the segment in upper case
// compared with the room names in declaration order ("briefing_room" -> BRIEFING_ROOM); none when
// no room has that name, which leaves the kiosk showing every room.
std::optional<RoomType> kioskFixedRoom(const QString& segment);

}  // namespace orvo
