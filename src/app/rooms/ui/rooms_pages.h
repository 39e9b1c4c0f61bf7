#pragma once

namespace orvo {

class Registry;

// Registers the rooms in the shell: the room booking page.
void registerRoomsPages(Registry& registry);

}  // namespace orvo
