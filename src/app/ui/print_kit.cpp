/*
 * Looks the printing kit up by its module name through the loader.
 */
#include "ui/print_kit.h"

#include "platform/module_loader.h"

namespace orvo {

PrintKit::~PrintKit() = default;

PrintKit* PrintKit::instance() { return platform::module<PrintKit>(QString::fromLatin1(kModule)); }

}  // namespace orvo
