#include "rooms/ui/rooms_pages.h"

#include "rooms/ui/rooms_screen.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerRoomsPages(Registry& registry)
{
    registry.addPage(u"/app/book/rooms"_s, [](const RouteMatch&, QWidget* parent) { return new RoomsScreen(false, parent); });
}

}  // namespace orvo
