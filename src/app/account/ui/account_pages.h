#pragma once

namespace orvo {

class Registry;

// Registers the account's pages in the shell: the signed-out pages, the forced password change, the
// waiting page, and the account sheet.
void registerAccountPages(Registry& registry);

}  // namespace orvo
