#include "rooms/ui/rooms_pages.h"

#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerRoomsPages(Registry& registry) { registry.addPlaceholder(u"/app/book/rooms"_s, u"RoomsScreen"_s); }

}  // namespace orvo
