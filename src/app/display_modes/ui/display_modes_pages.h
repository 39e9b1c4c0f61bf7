#pragma once

namespace orvo {

class Registry;

// Registers the display modes in the shell: the TV wall, the watch pages, the room kiosk and the
// watch command.
void registerDisplayModesPages(Registry& registry);

}  // namespace orvo
