#pragma once

namespace orvo {

class Registry;

// Registers the approvals in the shell: the pending queue and the area queue, their menu entries
// and commands.
void registerApprovalsPages(Registry& registry);

}  // namespace orvo
