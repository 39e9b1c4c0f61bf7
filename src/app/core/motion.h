#pragma once

namespace orvo {

// The one switch for decorative motion (page transitions, toasts, theme fades). Off for reduced
// motion (environment ORVO_REDUCED_MOTION=1 at start) and wherever a mode asks for a still screen;
// animations then jump to their end.
class Motion {
public:
    static bool enabled();
    static void setEnabled(bool on);
    // `ms` when motion is on, else 0.
    static int duration(int ms) { return enabled() ? ms : 0; }
};

}  // namespace orvo
