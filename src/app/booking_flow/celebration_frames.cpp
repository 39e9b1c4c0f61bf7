/*
 * Turns celebration progress into numbers to draw. Chance enters once, when the particle list is
 * made; each frame is then worked out from that list and t alone, so frames can be asked for in
 * any order.
 */
#include "booking_flow/celebration_frames.h"

#include <cmath>
#include <numbers>

namespace orvo::celebration {

using namespace orvo::scene;

QList<Particle> makeParticles(const RandomSource& random)
{
    QList<Particle> list;
    list.reserve(kParticleCount);
    for (int i = 0; i < kParticleCount; ++i) {
        const double r1 = random(), r2 = random(), r3 = random(), r4 = random();
        list.append({double(i) / kParticleCount * 2 * std::numbers::pi + r1 * 0.4, r2 * 60 + 70, r3 * 2.4 + 2.2,
                     i % 3 == 0, r4 * 0.12});
    }
    return list;
}

Frame frameAt(const QList<Particle>& particles, double t)
{
    Frame f;
    f.discRadius = 34 * easeOutBack(t / 0.45);
    const double d = clamp01((t - 0.25) / 0.5);
    // The ring exists only strictly between t = 0.25 and 0.75. It starts at 34, the disc's base
    // radius: at t = 0.5, d is 0.5, giving radius 57, width 1 and opacity 0.3.
    if (d > 0 && d < 1) f.shock = Ring{34 + 46 * d, 2 * (1 - d), 0.6 * (1 - d)};
    f.checkFraction = easeOutCubic((t - 0.18) / 0.4);
    for (int i = 0; i < particles.size(); ++i) {
        const Particle& p = particles[i];
        const double fl = clamp01((t - 0.3 - p.delay) / 0.6);
        // Particles not in flight are left out, so a dot's place in the list varies; the index i
        // stored with it still leads back to its particle.
        if (fl <= 0 || fl >= 1) continue;
        const double g = easeOut(fl);
        const QPointF at(std::cos(p.angle) * p.distance * g, std::sin(p.angle) * p.distance * g + 12 * fl * fl);
        f.particles.append({at, p.radius * (1 - 0.6 * fl), 1 - fl, i});
    }
    f.textOpacity = easeOut((t - 0.55) / 0.45);
    f.textDrop = (1 - f.textOpacity) * 10;
    return f;
}

}  // namespace orvo::celebration
