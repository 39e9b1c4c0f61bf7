#pragma once

#include "booking_flow/fit_reveal_frames.h"
#include "booking_flow/ui/scene_paint.h"

class QPainter;

namespace orvo {

// Paints one frame of the fit verdict reveal: the card (outline and tint in the verdict colour),
// the verdict's scene, the call sign with its glint, the headline, the counted score with its pop,
// the shake and the shock wave, all from the progress v. Nothing carries over between frames.
struct FitRevealPainter {
    reveal::Plan plan;
    QList<reveal::Spark> sparks;
    int total = 0;
    QString scoreLine;  // "%s of 25", translated, still unfilled
    scene::Look look;

    void paint(QPainter& painter, const QRectF& card, double v) const;
    // The scene alone, centred at (0, 0) of the painter.
    static void paintScene(QPainter& painter, const reveal::Plan& plan, const QList<reveal::Spark>& sparks, bool dark,
                           double v);
};

}  // namespace orvo
