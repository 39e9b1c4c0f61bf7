#pragma once

#include "core/theme_provider.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>

class QPainter;

// What the flow's painted scenes share: their look from the theme's tokens and a stroke drawn to a
// share of its length. Uses QtGui only, so a benchmark can paint the scenes without widgets.
namespace orvo::scene {

struct Look {
    bool dark = true;
    QColor surface;     // the celebration's background
    QColor strongText;  // titles, headlines
    QColor mutedText;   // the score line, the celebration's second line
    QColor green;       // success, answered, chosen
    QColor accent;      // orange
    QColor white;       // marks on colour
    QFont font;         // the face the texts are set in (sizes are the scene's own)

    static Look from(const ThemeTokens& tokens, const QFont& font = QFont());
};

// `color` at `opacity` (0..1) of its own alpha.
QColor withOpacity(QColor color, double opacity);
// Strokes each separate stroke of `path` up to `fraction` of its length, from its start, with the
// painter's pen; returns the point where the last stroke's drawn part ends.
QPointF strokeFraction(QPainter& painter, const QPainterPath& path, double fraction);
// A font of `font`'s face at a pixel size and weight.
QFont sized(const QFont& font, double pixelSize, int weight, double letterSpacing = 0);

}  // namespace orvo::scene
