#pragma once

namespace orvo {

class Registry;

// The shell's own pages: the addresses that open a drawer over the home page ("/app/booking/:id",
// "/app/notifications").
void registerShellPages(Registry& registry);

}  // namespace orvo
