/*
 * Computes the verdict reveal as functions of progress v: planFor() picks scene, length and
 * strength, then one frame function per scene, plus cardFrame() for the surrounding card, turns v
 * into positions, sizes and opacities. No state is kept between frames. The only randomness is in
 * makeSparks(), so one list must serve a whole run of sparkDots() calls, or the sparks would jump
 * from frame to frame. Most effects are windows on v, written as (v - start) / length.
 */
#include "booking_flow/fit_reveal_frames.h"

#include "bookings/fit_verdict.h"

#include <cmath>
#include <numbers>

namespace orvo::reveal {

using namespace Qt::StringLiterals;
using namespace orvo::scene;

namespace {
constexpr double kRevealPi = std::numbers::pi;
}

Plan planFor(const QString& verdict)
{
    // The struct's defaults are the pit board plan, so a verdict matching no branch below keeps
    // 1800 ms, 20 sparks and no shake.
    Plan p;
    p.verdict = verdict;
    p.color = FitVerdict::colorOf(verdict);
    if (const std::optional<FitVerdict> row = FitVerdict::find(verdict)) {
        p.callSign = row->callSign;
        p.headline = row->headline();
    }
    if (verdict == u"CHAMPIONSHIP"_s) {
        p.scene = Scene::trophy;
        p.durationMs = 2400;
        p.sparkCount = 34;
        p.shake = 5;
        p.impact = Impact::heavy;
    } else if (verdict == u"RACE"_s) {
        p.scene = Scene::startLights;
        p.durationMs = 2200;
        p.shake = 3.5;
        p.impact = Impact::heavy;
    } else if (verdict == u"QUALIFYING"_s) {
        p.scene = Scene::quickLap;
        p.durationMs = 2000;
        p.shake = 2;
        p.impact = Impact::medium;
    }
    return p;
}

QList<Spark> makeSparks(int count, const RandomSource& random)
{
    QList<Spark> sparks;
    sparks.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double r1 = random(), r2 = random(), r3 = random(), r4 = random();
        sparks.append({double(i) / count * 2 * kRevealPi + 0.35 * r1, 60 + 80 * r2, 1.8 + 2.6 * r3, i % 3 == 0, 0.14 * r4});
    }
    return sparks;
}

QList<Dot> sparkDots(const QList<Spark>& sparks, QPointF center, double p)
{
    QList<Dot> dots;
    if (p <= 0) return dots;
    for (int i = 0; i < sparks.size(); ++i) {
        const Spark& s = sparks[i];
        // Each flight lasts 0.9 of the spark progress after its own delay. With a delay of 0.09
        // and p = 0.54, a is 0.5: half opacity, 72.5% of the size and 4 pixels of fall.
        const double a = clamp01((p - s.delay) / 0.9);
        if (a <= 0 || a >= 1) continue;
        const double e = easeOut(a);
        const QPointF at = center + QPointF(std::cos(s.angle), std::sin(s.angle)) * s.distance * e + QPointF(0, 16 * a * a);
        dots.append({at, s.size * (1 - 0.55 * a), 1 - a, i});
    }
    return dots;
}

int roundedCount(int total, double eased)
{
    return int(std::round(total * eased));
}

int countedScore(int total, double v)
{
    // Counts up between v = 0.5 and 0.9; at 0.7 the eased share is 0.875, so a total of 16 shows
    // 14.
    return roundedCount(total, easeOutCubic((v - 0.5) / 0.4));
}

CardFrame cardFrame(const Plan& plan, int total, double v, QSizeF cardSize)
{
    CardFrame f;
    f.textOpacity = easeOut((v - 0.55) / 0.45);
    f.textDrop = (1 - f.textOpacity) * 12;
    f.countedScore = countedScore(total, v);
    if (v > 0.86) f.scoreScale = 1 + 0.35 * (1 - elasticOut((v - 0.86) / 0.14));
    if (plan.scene == Scene::trophy) {
        const double s = clamp01((v - 0.68) / 0.32);
        if (s > 0 && s < 1) f.sheenShift = 2.2 * s - 0.6;
    }
    if (v > 0.5) {
        const double d = clamp01(v - 0.5);
        // The decay leaves about 1% of the amplitude at v = 1 (e^-4.5), so the card comes to rest
        // without a visible jump.
        f.shakeX = plan.shake * std::sin(42 * d) * std::exp(-9 * d);
    }
    const double w = easeOut((v - 0.5) / 0.3);
    if (w > 0 && w < 1)
        f.wave = Ring{QPointF(cardSize.width() / 2, cardSize.height() * 0.38), cardSize.width() * w * 0.55 + 20,
                      2.5 * (1 - w) + 0.5, (1 - w) * 0.5};
    return f;
}

PitBoardFrame pitBoardFrame(double v)
{
    PitBoardFrame f;
    const double b = easeOutBack(v / 0.35);
    f.boardCenter = QPointF(0, -18 - 60 * (1 - b));
    f.swing = 0.05 * std::sin(3 * kRevealPi * v) * (1 - v);
    const double m = v <= 0.72 ? 1.0 : 0.72 + 0.28 * (0.5 + 0.5 * std::sin(12 * kRevealPi * v));
    // The lamps start at v = 0.30, 0.43 and 0.56 and take 0.14 each, so the last is full at 0.70,
    // just before the flicker of m sets in at 0.72.
    for (int i = 0; i < 3; ++i) f.lampOpacity[i] = clamp01((v - 0.30 - 0.13 * i) / 0.14) * 0.85 * m;
    f.arrowFraction = easeOutCubic((v - 0.45) / 0.4);
    return f;
}

QuickLapFrame quickLapFrame(double v)
{
    QuickLapFrame f;
    f.lap = easeInOutCubic(v / 0.72);
    f.carShown = f.lap > 0 && f.lap < 1;
    f.handAngle = 2 * kRevealPi * f.lap;
    if (v > 0.72) {
        const double q = clamp01((v - 0.72) / 0.28);
        f.pulse = Ring{kStopwatch, 18 + 14 * q, 2 * (1 - q), (1 - q) * 0.8};
    }
    return f;
}

StartLightsFrame startLightsFrame(double v)
{
    StartLightsFrame f;
    // Lights come on just after 0.06, 0.16, 0.26, 0.36 and 0.46 and go out together at 0.6, when
    // the burst begins.
    for (int i = 0; i < 5; ++i) f.lit[i] = v > 0.06 + 0.1 * i && v < 0.6;
    const double q = clamp01((v - 0.6) / 0.4);
    f.sparkProgress = q;
    if (v >= 0.6) {
        f.burst = Ring{kLightsCenter, 30 + 120 * q, 3 * (1 - q), (1 - q) * 0.75};
        for (int i = 0; i < 7; ++i) {
            const double r = easeOut((q - 0.04 * i) / 0.6);
            if (r <= 0) continue;
            f.speedLines.append({QPointF(-100 + 60 * r, 14 + 9 * i), (i % 2 == 0 ? 48 : 30) + 70 * r, (1 - r) * 0.7});
        }
    }
    return f;
}

TrophyFrame trophyFrame(double v)
{
    TrophyFrame f;
    const double e = easeOut(v / 0.5);
    f.rayTurn = 0.5 * v;
    f.rayLength = 46 * e;
    f.rayOpacity = e * 0.10;
    f.outlineFraction = easeOutCubic((v - 0.08) / 0.5);
    f.fillOpacity = v >= 0.5 ? clamp01((v - 0.5) / 0.25) * 0.22 : 0;
    const double g = clamp01((v - 0.58) / 0.2);
    // Left unset at both ends, so there is no glint up to v = 0.58 or from 0.78 on.
    if (g > 0 && g < 1) f.glint = g;
    f.sparkProgress = clamp01((v - 0.55) / 0.45);
    return f;
}

}  // namespace orvo::reveal
