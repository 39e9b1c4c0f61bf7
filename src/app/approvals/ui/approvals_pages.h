#pragma once

namespace orvo {

class Registry;

// Registers the approvals in the shell: the pending queue and the area queue (which also opens a
// sign-off panel by address), their menu entries and commands, the area ratings card and the area
// journey in a booking's details, and the area metrics for a dashboard.
void registerApprovalsPages(Registry& registry);

}  // namespace orvo
