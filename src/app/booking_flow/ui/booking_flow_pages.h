#pragma once

namespace orvo {

class Registry;

// Registers the booking flow in the shell: its pages, its menu entry and command, the new-booking
// drawer.
void registerBookingFlowPages(Registry& registry);

}  // namespace orvo
