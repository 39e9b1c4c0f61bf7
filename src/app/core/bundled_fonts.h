#pragma once

#include <QStringList>

namespace orvo {

// The fonts the application ships (Inter, the rounded display face Quicksand, Noto Sans for Arabic
// (its UI cut, whose lines are as tall as Latin ones), Devanagari, Tamil and Malayalam, under
// :/fonts/) and the CJK face, which is taken from the system (fonts-noto-cjk) because of its size.
class BundledFonts {
public:
    // Registers the fonts once per run and makes them the fallbacks of the body and display
    // families, so every language renders. Returns the families now available from them.
    static QStringList load();
    // Where the CJK face is looked for when the system's font configuration does not offer it.
    static QStringList cjkSystemPaths();
};

}  // namespace orvo
