/*
 * Computes easing values from a progress number and supplies the default random source. The
 * header's named easings are fixed calls to cubic, which finds the curve parameter for x and then
 * evaluates y there.
 */
#include "booking_flow/scene_motion.h"

#include <cmath>
#include <numbers>

namespace orvo::scene {

double clamp01(double x)
{
    if (!(x > 0)) return 0;  // also NaN
    return x < 1 ? x : 1;
}

double cubic(double x1, double y1, double x2, double y2, double x)
{
    x = clamp01(x);
    // Returns the ends exactly, free of the solver's tolerance.
    if (x == 0 || x == 1) return x;
    // x(s) and y(s) of the curve's parameter s; solve x(s) = x by Newton, falling back to bisection.
    const auto at = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    const auto slope = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * a + 6 * u * s * (b - a) + 3 * s * s * (1 - b);
    };
    double s = x;
    for (int i = 0; i < 8; ++i) {
        const double err = at(x1, x2, s) - x;
        if (std::abs(err) < 1e-7) return at(y1, y2, s);
        const double d = slope(x1, x2, s);
        // Dividing by a nearly flat slope would throw the next guess far off, so bisection takes
        // over.
        if (std::abs(d) < 1e-6) break;
        s -= err / d;
    }
    // Halving works because x(s) does not fall while x1 and x2 lie within 0..1.
    double lo = 0, hi = 1;
    s = x;
    for (int i = 0; i < 40; ++i) {
        const double v = at(x1, x2, s);
        if (std::abs(v - x) < 1e-7) break;
        (v < x ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return at(y1, y2, s);
}

double elasticOut(double x)
{
    const double t = clamp01(x);
    if (t == 0) return 0;
    // The formula itself would end at 1 + 2^-10, about 1.001.
    if (t == 1) return 1;
    return std::pow(2.0, -10 * t) * std::sin((t - 0.1) * 2 * std::numbers::pi / 0.4) + 1;
}

RandomSource defaultRandom()
{
    return [] { return QRandomGenerator::global()->generateDouble(); };
}

}  // namespace orvo::scene
