#include "rooms/room_booking.h"

#include "core/l10n/l10n.h"

namespace orvo {

QList<RoomType> RoomBooking::displayOrder()
{
    return {RoomType::CONFERENCE_ROOM, RoomType::BRIEFING_ROOM, RoomType::THINKING_SPACE, RoomType::AGILE_SPACE};
}

QString RoomBooking::roomLabel(RoomType room)
{
    return tr(room_types::labelKey(room));
}

}  // namespace orvo
