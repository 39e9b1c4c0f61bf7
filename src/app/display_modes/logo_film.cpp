/*
 * Computes the look of a short logo animation as pure functions of its clock, with no state
 * carried between frames. phasesAt turns the clock into eased progress values, and the opacity,
 * scale and tap functions combine those. The dust is a fixed list made once, with each speck's
 * position worked out from the clock on demand.
 */
#include "display_modes/logo_film.h"

#include <QEasingCurve>
#include <QPointF>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace orvo::logo_film {

namespace {
QEasingCurve cubic(double x1, double y1, double x2, double y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) implicitly and ends at (1, 1), so the two control points define
    // the whole curve, as in CSS cubic-bezier.
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1.0, 1.0));
    return curve;
}
const QEasingCurve& easeIn()
{
    static const QEasingCurve c = cubic(0.42, 0, 1, 1);
    return c;
}
const QEasingCurve& easeInOut()
{
    static const QEasingCurve c = cubic(0.42, 0, 0.58, 1);
    return c;
}
const QEasingCurve& easeOutCubic()
{
    static const QEasingCurve c = cubic(0.215, 0.61, 0.355, 1);
    return c;
}
const QEasingCurve& easeInCubic()
{
    static const QEasingCurve c = cubic(0.55, 0.055, 0.675, 0.19);
    return c;
}
const QEasingCurve& easeInOutCubic()
{
    static const QEasingCurve c = cubic(0.645, 0.045, 0.355, 1);
    return c;
}
// The phase from `fromMs` to `toMs`: t mapped onto 0..1, clamped, then eased.
double scene(double t, double fromMs, double toMs, const QEasingCurve& curve)
{
    const double a = fromMs / kLengthMs;
    const double b = toMs / kLengthMs;
    // At t = 0.05 the clock is at 155.5 ms, so a phase from 60 to 200 ms is (155.5 - 60) / 140 =
    // 0.68 done before easing. Clamping holds a phase at 0 before its start and at 1 after its
    // end.
    const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return curve.valueForProgress(x);
}
}  // namespace

Phases phasesAt(double t)
{
    Phases p;
    p.reveal = scene(t, 60, 200, easeIn());
    p.flash = scene(t, 200 - 0.01 * kLengthMs, 200, easeIn());
    p.settle = scene(t, 200, 200 + 0.18 * kLengthMs, easeInOut());
    p.shine = scene(t, 240, 820, easeInOut());
    p.title = scene(t, 200, 560, easeOutCubic());
    p.exit = scene(t, 2050, kLengthMs, easeInCubic());
    p.veil = scene(t, 2050, kLengthMs, easeInOutCubic());
    return p;
}

double markSize(double shorterSide) { return std::clamp(0.34 * shorterSide, 120.0, 260.0); }
double titleSize(double mark) { return std::clamp(0.114 * mark, 13.0, 26.0); }

const QList<Speck>& dust()
{
    static const QList<Speck> specks = [] {
        // The fixed seed makes the specks repeat; adding or reordering the draws below would move
        // them.
        QRandomGenerator random(7);
        QList<Speck> made;
        for (int i = 0; i < 26; ++i) {
            Speck s{};
            s.x = random.generateDouble();
            s.y = random.generateDouble();
            s.radius = random.generateDouble() * 1.2 + 0.6;
            s.speed = random.generateDouble() * 0.65 + 0.35;
            made.append(s);
        }
        return made;
    }();
    return specks;
}

SpeckAt speckAt(const Speck& speck, double t, double reveal)
{
    const double drift = 0.16 * t;
    double y = std::fmod(speck.y - drift * speck.speed, 1.0);
    // fmod keeps the sign of its first argument: 0.1 - 0.16 gives -0.06, which wraps to 0.94 near
    // the bottom.
    if (y < 0) y += 1.0;
    const double g = std::abs(y - 0.5);
    // Specks are brightest at mid height, 0.21 once revealed, and fall to a fifth of that, 0.042,
    // at the edges.
    return {y, std::clamp(1 - 1.6 * g, 0.0, 1.0) * (0.05 + 0.16 * reveal)};
}

double glowOpacity(const Phases& p)
{
    // Peaks at 0.05 + 0.13 + 0.3 = 0.48 on impact, rests at 0.18 once settled, and reaches 0 with
    // the exit.
    return std::clamp((0.05 + 0.13 * p.reveal + 0.3 * (1 - p.settle) * p.flash) * (1 - p.exit), 0.0, 1.0);
}
// Grows from 0.92 to 1.05 with the reveal, then shrinks to 1.05 * 0.92 = 0.966.
double pictureScale(const Phases& p) { return (0.92 + 0.13 * p.reveal) * (1 - 0.08 * p.exit); }
double filmOpacity(const Phases& p) { return std::clamp(1 - p.veil, 0.0, 1.0); }
bool letsTapsThrough(const Phases& p) { return filmOpacity(p) <= 0.02; }
double shineShift(double shine) { return 2.4 * shine - 0.7; }

}  // namespace orvo::logo_film
