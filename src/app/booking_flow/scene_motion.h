#pragma once

#include <QPointF>
#include <QRandomGenerator>
#include <functional>

// The timing curves of the flow's painted scenes (the fit verdict reveal, the booking celebration).
// Each curve takes its argument clamped to 0..1 first, so `easeOut((v - 0.55) / 0.45)` reads as
// the scenes are written.
namespace orvo::scene {

double clamp01(double x);
// A cubic curve from (0, 0) to (1, 1) with control points (x1, y1) and (x2, y2), at x.
double cubic(double x1, double y1, double x2, double y2, double x);
inline double easeOut(double x) { return cubic(0.0, 0.0, 0.58, 1.0, x); }
inline double easeOutCubic(double x) { return cubic(0.215, 0.61, 0.355, 1.0, x); }
inline double easeInCubic(double x) { return cubic(0.55, 0.055, 0.675, 0.19, x); }
inline double easeInOutCubic(double x) { return cubic(0.645, 0.045, 0.355, 1.0, x); }
inline double easeOutBack(double x) { return cubic(0.175, 0.885, 0.32, 1.275, x); }
// 2^(-10t) * sin((t - 0.1) * 2π / 0.4) + 1, at clamp(t); 0 at 0 and 1 at 1.
double elasticOut(double x);

// Numbers in [0, 1) for a scene's particles: the global generator unless a test sets its own.
using RandomSource = std::function<double()>;
RandomSource defaultRandom();

// A filled dot of a burst at one frame.
struct Dot {
    QPointF center;
    double radius = 0;
    double opacity = 0;
    int particle = 0;  // the index of the particle it draws
};

}  // namespace orvo::scene
