#pragma once

namespace orvo {

class Registry;

// Registers the invitations in the shell: the public invitation pages and the invitations page.
void registerInvitesPages(Registry& registry);

}  // namespace orvo
