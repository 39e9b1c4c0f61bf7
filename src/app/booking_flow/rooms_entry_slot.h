#pragma once

#include <QLatin1StringView>

namespace orvo::booking_flow_parts {

// The rooms entry panel that the booking entry's "Room" choice opens: the first step of the room
// booking flow, whose later steps the part opens in the same panel. The part is the panel's whole
// content (its header with the step chip and close button, and the rooms of a day); the context
// is empty. Without a part the choice leads to the rooms' own page.
inline constexpr QLatin1StringView kRoomsEntry{"booking.entry.rooms"};

}  // namespace orvo::booking_flow_parts
