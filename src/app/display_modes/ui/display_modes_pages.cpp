/*
 * Ties the addresses of the display screens to the widgets that show them. Each registered factory
 * builds a new screen with the parent it is handed, so nothing is built while registering. Two
 * kiosk patterns share one factory, and one command leads to the watch page.
 */
#include "display_modes/ui/display_modes_pages.h"

#include "display_modes/kiosk_room.h"
#include "display_modes/ui/intro_loop_screen.h"
#include "display_modes/ui/intro_screen.h"
#include "display_modes/ui/kiosk_screen.h"
#include "display_modes/ui/tv_screen.h"
#include "display_modes/ui/watch_pairing_dialog.h"
#include "display_modes/ui/watch_preview_screen.h"
#include "display_modes/ui/watch_sign_in_screen.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerDisplayModesPages(Registry& registry)
{
    registry.addPage(u"/tv"_s, [](const RouteMatch&, QWidget* parent) { return new TvScreen(parent); });
    // The desktop program never runs on a watch: "/watch" shows the watch inside a drawn one.
    registry.addPage(u"/watch"_s, [](const RouteMatch&, QWidget* parent) { return new WatchPreviewScreen(parent); });
    registry.addPage(u"/watch/entrar"_s, [](const RouteMatch&, QWidget* parent) { return new WatchSignInScreen(parent); });
    registry.addPage(u"/intro"_s, [](const RouteMatch&, QWidget* parent) { return new IntroScreen(parent); });
    registry.addPage(u"/intro-loop"_s, [](const RouteMatch&, QWidget* parent) { return new IntroLoopScreen(parent); });
    // "/kiosk" shows every room; "/kiosk/:room" the one its segment names (every room when unknown).
    const PageFactory kiosk = [](const RouteMatch& match, QWidget* parent) {
        // The name asked for here must match the ":room" segment of the pattern registered below.
        // On plain "/kiosk" there is no such segment, and the empty text leads to no fixed room.
        const QString room = match.param(u"room"_s);
        return new KioskScreen(room.isEmpty() ? std::nullopt : kioskFixedRoom(room), parent);
    };
    registry.addPage(u"/kiosk"_s, kiosk);
    registry.addPage(u"/kiosk/:room"_s, kiosk);
    // The command names its page by route, so this text must stay the same as the "/watch" pattern
    // above.
    registry.addCommand({.label = u"My watch"_s,
                         .route = u"/watch"_s,
                         .icon = u"watch"_s,
                         .keyCap = std::nullopt,
                         .roles = {},  // every role
                         .keywords = {u"wear"_s, u"pulso"_s, u"watch"_s},
                         .order = 10});
}

}  // namespace orvo
