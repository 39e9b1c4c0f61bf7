#pragma once

namespace orvo {

class Registry;

// Registers the support in the shell: the tickets pages, the ticket drawer, the menu entry and
// command.
void registerSupportPages(Registry& registry);

}  // namespace orvo
