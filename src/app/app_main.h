#pragma once

#include "session/auth_provider.h"

#include <QtGlobal>

namespace orvo {

// The application's entry point. The host calls it once, after it registered the platform
// plug-ins and before it runs the event loop. The start-up sequence then runs on the loop.
Q_DECL_EXPORT void appMain();

// Prepares the main window: normal frame, 1280x820 centred on the pointer's display, at least
// 880x620, black, titled "Orvo Desk", shown and focused.
class StartUp {
public:
    static void installErrorHooks();
    // What a sign-out releases of the user it signs out, beyond the screens it closes: the avatar
    // pictures kept while they were signed in.
    static AuthProvider::SessionServices userDataRelease();
};

}  // namespace orvo
