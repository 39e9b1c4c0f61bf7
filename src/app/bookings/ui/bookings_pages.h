#pragma once

namespace orvo {

class Registry;

// Registers the bookings in the shell: the page of one's own bookings, its menu entry and command,
// and the body of the booking details drawer.
void registerBookingsPages(Registry& registry);

}  // namespace orvo
