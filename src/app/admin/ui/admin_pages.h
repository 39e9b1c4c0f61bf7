#pragma once

namespace orvo {

class Registry;

// Registers the administration in the shell: the users and activity log pages, their menu entries
// and command.
void registerAdminPages(Registry& registry);

}  // namespace orvo
