#pragma once

namespace orvo {

class AuthProvider;

// The login state of the running root, for screens and widgets. The root (MyApp) sets it for its
// lifetime; a test that builds a screen without the root sets its own and resets after.
class AppContext {
public:
    static AuthProvider* auth();
    static void setAuth(AuthProvider* auth);
    static void reset();
};

}  // namespace orvo
