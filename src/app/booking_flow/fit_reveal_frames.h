#pragma once

#include "booking_flow/scene_motion.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

// The fit verdict reveal as numbers: for every verdict its plan (scene, duration, sparks, shake,
// haptic) and, for any progress v from 0 to 1, what each frame shows (positions, counts,
// opacities). The painters only draw what these functions say, so any frame can be drawn, and
// tested, on its own.
namespace orvo::reveal {

enum class Scene { pitBoard, quickLap, startLights, trophy };
enum class Impact { light, medium, heavy };

struct Plan {
    QString verdict;
    Scene scene = Scene::pitBoard;
    int durationMs = 1800;
    int sparkCount = 20;
    double shake = 0;  // amplitude in pixels
    Impact impact = Impact::light;
    QColor color;
    QString callSign;  // empty for a verdict outside the table
    QString headline;  // translated; empty for a verdict outside the table
};
// The plan of `verdict`; NOT_READY's scene, timing and haptic (in grey) for any verdict outside the table.
Plan planFor(const QString& verdict);

// One spark: its direction and the end of its flight, its radius at launch, white or the verdict
// colour, and the share of the scene's spark progress it waits before flying.
struct Spark {
    double angle = 0;
    double distance = 0;
    double size = 0;
    bool white = false;
    double delay = 0;
};
QList<Spark> makeSparks(int count, const scene::RandomSource& random = scene::defaultRandom());
// The sparks drawn at spark progress p, launched from `center`.
QList<scene::Dot> sparkDots(const QList<Spark>& sparks, QPointF center, double p);

// A ring: centre, radius, line width and opacity.
struct Ring {
    QPointF center;
    double radius = 0;
    double width = 0;
    double opacity = 0;
};

// The card around the scene.
inline constexpr double kCardHeight = 300;
inline constexpr double kCardMaxWidth = 460;
inline constexpr QSizeF kSceneSize{230, 150};
inline constexpr int kScoreOutOf = 25;

struct CardFrame {
    double textOpacity = 0;
    double textDrop = 0;  // how far below its place the text block sits
    int countedScore = 0;
    double scoreScale = 1;
    // CHAMPIONSHIP's glint over the call sign: the gradient's shift in widths of the text.
    std::optional<double> sheenShift;
    double shakeX = 0;
    std::optional<Ring> wave;  // over a card of `cardSize`
};
CardFrame cardFrame(const Plan& plan, int total, double v, QSizeF cardSize);
// round(total · ease-out-cubic((v − 0.5) / 0.4)), halves away from zero.
int countedScore(int total, double v);
// round(total · eased), halves away from zero.
int roundedCount(int total, double eased);

// NOT_READY: the pit board, relative to the scene's centre (0, 0).
struct PitBoardFrame {
    QPointF boardCenter;
    double swing = 0;                    // radians
    std::array<double, 3> lampOpacity{};  // fill opacity of each lamp
    double arrowFraction = 0;
};
PitBoardFrame pitBoardFrame(double v);

// QUALIFYING: the quick lap.
struct QuickLapFrame {
    double lap = 0;          // share of the circuit traced
    bool carShown = false;   // while 0 < lap < 1
    double handAngle = 0;    // radians from twelve o'clock, clockwise
    std::optional<Ring> pulse;  // around the stopwatch, after the lap
};
QuickLapFrame quickLapFrame(double v);
inline constexpr QPointF kStopwatch{66, -52};

// RACE: the start lights.
struct StartLightsFrame {
    std::array<bool, 5> lit{};
    std::optional<Ring> burst;
    struct SpeedLine {
        QPointF from;
        double length = 0;
        double opacity = 0;
    };
    QList<SpeedLine> speedLines;
    double sparkProgress = 0;
};
StartLightsFrame startLightsFrame(double v);
inline constexpr QPointF kLightsCenter{0, -22};

// CHAMPIONSHIP: the trophy, around C = (0, 6).
struct TrophyFrame {
    double rayTurn = 0;       // added to each ray's angle
    double rayLength = 0;     // beyond radius 34
    double rayOpacity = 0;
    double outlineFraction = 0;
    double fillOpacity = 0;
    std::optional<double> glint;  // g, while 0 < g < 1
    double sparkProgress = 0;
};
TrophyFrame trophyFrame(double v);
inline constexpr QPointF kTrophyCenter{0, 6};
inline constexpr QPointF kTrophySparks{0, -14};

}  // namespace orvo::reveal
