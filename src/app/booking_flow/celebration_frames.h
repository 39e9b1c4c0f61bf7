#pragma once

#include "booking_flow/scene_motion.h"

#include <QList>
#include <QPointF>
#include <optional>

// The booking-created celebration as numbers: the particles made once, and for any progress t
// from 0 to 1 what the frame shows (disc, shock ring, check mark, particles, texts).
namespace orvo::celebration {

inline constexpr int kDurationMs = 1250;
inline constexpr int kParticleCount = 26;
inline constexpr double kSceneSize = 140;  // the drawing, square, centred at (0, 0) below

struct Particle {
    double angle = 0;
    double distance = 0;
    double radius = 0;
    bool accent = false;  // orange; green otherwise
    double delay = 0;
};
QList<Particle> makeParticles(const scene::RandomSource& random = scene::defaultRandom());

struct Ring {
    double radius = 0;
    double width = 0;
    double opacity = 0;
};

struct Frame {
    double discRadius = 0;
    std::optional<Ring> shock;
    double checkFraction = 0;  // the share of the check mark drawn
    QList<scene::Dot> particles;
    double textOpacity = 0;
    double textDrop = 0;
};
Frame frameAt(const QList<Particle>& particles, double t);

// The check mark's three points, relative to the centre.
inline constexpr QPointF kCheck[3] = {{-14, 1}, {-4, 11}, {16, -11}};

}  // namespace orvo::celebration
