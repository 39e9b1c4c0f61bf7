/*
 * Gives each room type its label key and icon glyph, and lists the types.
 */
#include "bookings/room_types.h"

namespace orvo::room_types {

using namespace Qt::StringLiterals;

QList<RoomType> all()
{
    // Written out by hand, so a new enumerator has to be added here as well as in both switches
    // below.
    return {RoomType::AGILE_SPACE, RoomType::BRIEFING_ROOM, RoomType::CONFERENCE_ROOM, RoomType::THINKING_SPACE};
}

QString labelKey(RoomType room)
{
    switch (room) {
    case RoomType::AGILE_SPACE: return u"Agile Space"_s;
    case RoomType::BRIEFING_ROOM: return u"Briefing Room"_s;
    case RoomType::CONFERENCE_ROOM: return u"Conference Room"_s;
    case RoomType::THINKING_SPACE: return u"Thinking Space"_s;
    }
    // Only a value outside the enumerators gets here, and it yields an empty string.
    return {};
}

QString icon(RoomType room)
{
    switch (room) {
    case RoomType::AGILE_SPACE: return u"groups"_s;
    case RoomType::BRIEFING_ROOM: return u"co_present"_s;
    case RoomType::CONFERENCE_ROOM: return u"meeting_room"_s;
    case RoomType::THINKING_SPACE: return u"psychology"_s;
    }
    return {};
}

}  // namespace orvo::room_types
