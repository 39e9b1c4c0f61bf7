#pragma once

class QObject;

namespace orvo {

// The one switch for decorative motion (page transitions, toasts, theme fades, the flow's painted
// scenes). Motion is off when the person asks for reduced motion (a stored preference, off by
// default; Qt 6.4 has no query for the desktop's own setting), while a still mode (the kiosk, the
// TV wall) holds it off, and for ORVO_REDUCED_MOTION=1 at start; animations then jump to their end.
class Motion {
public:
    static constexpr const char* kReducedPreference = "reduceMotion";

    static bool enabled();
    // Turns motion on or off for the whole run (start-up option, tests); the preference and the
    // still modes still turn it off.
    static void setEnabled(bool on);
    // `ms` when motion is on, else 0.
    static int duration(int ms) { return enabled() ? ms : 0; }

    // The stored preference; read once, then kept in step by setReducedMotion.
    static bool reducedMotion();
    static void setReducedMotion(bool reduced);
    // Reads the stored preference again (start-up, tests that replace the preferences).
    static void reloadPreference();

    // Holds motion off while `holder` lives (a kiosk or TV screen).
    static void holdStill(QObject* holder);
};

}  // namespace orvo
