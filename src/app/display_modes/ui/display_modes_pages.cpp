#include "display_modes/ui/display_modes_pages.h"

#include "display_modes/kiosk_room.h"
#include "display_modes/ui/kiosk_screen.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerDisplayModesPages(Registry& registry)
{
    registry.addPlaceholder(u"/tv"_s, u"TvScreen"_s);
    registry.addPlaceholder(u"/watch"_s, u"WatchPreviewScreen"_s);
    registry.addPlaceholder(u"/watch/entrar"_s, u"WatchSignInScreen"_s);
    // "/kiosk" shows every room; "/kiosk/:room" the one its segment names (every room when unknown).
    const PageFactory kiosk = [](const RouteMatch& match, QWidget* parent) {
        const QString room = match.param(u"room"_s);
        return new KioskScreen(room.isEmpty() ? std::nullopt : kioskFixedRoom(room), parent);
    };
    registry.addPage(u"/kiosk"_s, kiosk);
    registry.addPage(u"/kiosk/:room"_s, kiosk);
    registry.addCommand({.label = u"My watch"_s,
                         .route = u"/watch"_s,
                         .icon = u"watch"_s,
                         .keywords = {u"wear"_s, u"pulso"_s, u"watch"_s},
                         .order = 10});
}

}  // namespace orvo
