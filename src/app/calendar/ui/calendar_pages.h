#pragma once

namespace orvo {

class Registry;

// Registers the calendar in the shell: the agenda page, its menu entry and command.
void registerCalendarPages(Registry& registry);

}  // namespace orvo
