#pragma once

#include "core/wire_enum.h"

#include <QList>
#include <QString>

namespace orvo {

// The venue's four rooms, in declaration order. Room bookings themselves stay plain JSON objects
// whose "room" member holds one of these names (read it with enumFromName<RoomType>).
enum class RoomType { AGILE_SPACE, BRIEFING_ROOM, CONFERENCE_ROOM, THINKING_SPACE };

template <>
struct WireEnum<RoomType> {
    static constexpr QLatin1StringView typeName{"RoomType"};
    static constexpr std::array<QLatin1StringView, 4> names{
        QLatin1StringView("AGILE_SPACE"), QLatin1StringView("BRIEFING_ROOM"), QLatin1StringView("CONFERENCE_ROOM"),
        QLatin1StringView("THINKING_SPACE")};
};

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
