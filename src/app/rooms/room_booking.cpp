#include "rooms/room_booking.h"

#include "core/l10n/l10n.h"

namespace orvo {

QList<RoomType> RoomBooking::displayOrder()
{
    return {RoomType::CONFERENCE_ROOM, RoomType::BRIEFING_ROOM, RoomType::THINKING_SPACE, RoomType::AGILE_SPACE};
}

QString RoomBooking::roomLabel(RoomType room)
{
    switch (room) {
    case RoomType::AGILE_SPACE: return tr(QStringLiteral("Agile Space"));
    case RoomType::BRIEFING_ROOM: return tr(QStringLiteral("Briefing Room"));
    case RoomType::CONFERENCE_ROOM: return tr(QStringLiteral("Conference Room"));
    case RoomType::THINKING_SPACE: return tr(QStringLiteral("Thinking Space"));
    }
    return {};
}

}  // namespace orvo
