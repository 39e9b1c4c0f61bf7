#pragma once

namespace orvo {

class Registry;

// The booking outputs' pages (access badges, the one-screen edit form) and the parts they supply
// to the booking details drawer (readiness, badges, add to calendar).
void registerBookingOutputsPages(Registry& registry);

}  // namespace orvo
