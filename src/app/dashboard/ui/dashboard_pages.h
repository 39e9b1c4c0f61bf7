#pragma once

namespace orvo {

class Registry;

// Registers the dashboard in the shell: its page, menu entry and command.
void registerDashboardPages(Registry& registry);

}  // namespace orvo
