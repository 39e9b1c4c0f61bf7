#pragma once

namespace orvo {

class Registry;

// Registers the notifications in the shell: the header's bell (which starts the hub once per run),
// the inbox drawer and its command.
void registerNotificationsPages(Registry& registry);

}  // namespace orvo
