#pragma once

class QWidget;

namespace orvo {

class AuthProvider;
class LocaleProvider;
class Router;
class ThemeProvider;

// The shared state objects of the running root, for screens and widgets. The root (MyApp) sets them
// for its lifetime; a test that builds a screen without the root sets its own and resets after.
class AppContext {
public:
    static AuthProvider* auth();
    static ThemeProvider* theme();
    static LocaleProvider& locale();
    static Router* router();
    // Whether the dark theme is in force (dark when no theme is known).
    static bool isDark();

    static void setAuth(AuthProvider* auth);
    static void setTheme(ThemeProvider* theme);
    static void setRouter(Router* router);
    static void reset();
};

}  // namespace orvo
