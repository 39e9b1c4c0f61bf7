#pragma once

#include "core/wire_enum.h"

#include <QList>
#include <QString>

namespace orvo {

// The venue's four rooms, in declaration order. Room bookings and agenda blocks name one by its
// wire name ("room"; read it with enumFromName<RoomType>). The room bookings (rooms/) and the
// agenda builder (calendar/) read this one table.
enum class RoomType { AGILE_SPACE, BRIEFING_ROOM, CONFERENCE_ROOM, THINKING_SPACE };

template <>
struct WireEnum<RoomType> {
    static constexpr QLatin1StringView typeName{"RoomType"};
    static constexpr std::array<QLatin1StringView, 4> names{
        QLatin1StringView("AGILE_SPACE"), QLatin1StringView("BRIEFING_ROOM"), QLatin1StringView("CONFERENCE_ROOM"),
        QLatin1StringView("THINKING_SPACE")};
};

namespace room_types {

// The four rooms in declaration order.
QList<RoomType> all();
// The room's English label key ("Agile Space", ...), translated by the caller.
QString labelKey(RoomType room);
// The room's icon glyph (a MaterialIcon name).
QString icon(RoomType room);

}  // namespace room_types
}  // namespace orvo
