#pragma once

namespace orvo {

class Registry;

// Registers the ticket's conversation in the support pages' slot (support_parts::kTicketChat).
void registerTicketChatPages(Registry& registry);

}  // namespace orvo
