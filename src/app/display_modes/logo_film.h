#pragma once

#include <QList>

namespace orvo::logo_film {

// The logo film runs 3110 ms; everything it draws follows from its clock value t (0 to 1), so any
// moment can be drawn at any time.
inline constexpr int kLengthMs = 3110;
inline constexpr int kSkipMs = 420;
// The reveal sound starts with the clock; one that could only start later than this into the film
// (its libraries still loading) is left out, so that its impact never trails the picture's.
inline constexpr int kLateSoundMs = 120;

// The progress (0 to 1, eased) of each phase at the clock value t.
struct Phases {
    double reveal = 0;  // the mark comes out of the blur (60-200 ms)
    double flash = 0;   // the light flash at the impact (168.9-200 ms)
    double settle = 0;  // the flash dies away (200-759.8 ms)
    double shine = 0;   // the shine sweeps the mark (240-820 ms)
    double title = 0;   // the name fades in (200-560 ms)
    double exit = 0;    // the picture shrinks and the glow goes (2050-3110 ms)
    double veil = 0;    // the whole film dissolves (2050-3110 ms)
};
Phases phasesAt(double t);

// The mark's height for a window whose shorter side is `shorterSide`: 0.34 of it, 120 to 260.
double markSize(double shorterSide);
// The title's type size for a mark of height `mark`: 0.114 of it, 13 to 26.
double titleSize(double mark);

// A speck of dust: place (0 to 1 of the area), radius (0.6 to 1.8) and rising speed (0.35 to 1).
struct Speck {
    double x, y, radius, speed;
};
// The 26 specks, the same in every run.
const QList<Speck>& dust();
// Where a speck is at t (its y rises and wraps) and how opaque it is (0: not drawn), given the reveal.
struct SpeckAt {
    double y;
    double alpha;
};
SpeckAt speckAt(const Speck& speck, double t, double reveal);

// The glow's opacity at its centre.
double glowOpacity(const Phases& p);
// The picture's scale.
double pictureScale(const Phases& p);
// The whole film's opacity (1 - veil); below 0.02 taps pass through to the page beneath.
double filmOpacity(const Phases& p);
bool letsTapsThrough(const Phases& p);
// Where the shine's gradient is shifted, in mark widths (the highlight enters left, leaves right).
double shineShift(double shine);

}  // namespace orvo::logo_film
