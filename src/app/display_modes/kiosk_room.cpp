/*
 * Looks up a kiosk's fixed room by name, whatever the segment's letter case.
 */
#include "display_modes/kiosk_room.h"

#include "core/wire_enum.h"

namespace orvo {

std::optional<RoomType> kioskFixedRoom(const QString& segment)
{
    return enumFromName<RoomType>(segment.toUpper());
}

}  // namespace orvo
