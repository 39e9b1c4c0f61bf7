/*
 * Gives painted scenes their colours, fades, partly drawn strokes and fonts. Nothing is kept
 * between calls: a Look is a copy of theme tokens, so it does not follow a later theme change by
 * itself, and strokeFraction draws with the pen the painter already holds.
 */
#include "booking_flow/ui/scene_paint.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

namespace orvo::scene {

Look Look::from(const ThemeTokens& tokens, const QFont& font)
{
    Look look;
    look.dark = tokens.dark;
    look.surface = tokens.surface;
    look.strongText = tokens.onSurface;
    look.mutedText = tokens.textMuted;
    look.green = tokens.selected;
    look.accent = tokens.accent;
    look.white = tokens.onStatus;
    look.font = font;
    return look;
}

QColor withOpacity(QColor color, double opacity)
{
    // Multiplies the colour's own alpha instead of replacing it: alpha 0.5 at opacity 0.5 gives
    // 0.25.
    color.setAlphaF(float(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QPointF strokeFraction(QPainter& painter, const QPainterPath& path, double fraction)
{
    QPointF end;
    // At 0 or below nothing is drawn and the returned point is (0, 0), not the start of the path.
    if (fraction <= 0) return end;
    for (const QPolygonF& stroke : path.toSubpathPolygons()) {
        if (stroke.size() < 2) continue;
        double length = 0;
        for (int i = 1; i < stroke.size(); ++i) length += QLineF(stroke[i - 1], stroke[i]).length();
        if (fraction >= 1) {
            painter.drawPolyline(stroke);
            end = stroke.last();
            continue;
        }
        double left = length * fraction;
        QPolygonF part{stroke.first()};
        for (int i = 1; i < stroke.size() && left > 0; ++i) {
            const QLineF segment(stroke[i - 1], stroke[i]);
            const double l = segment.length();
            if (l <= left) {
                part << stroke[i];
                left -= l;
            } else {
                // Segments of 6 and 4 at fraction 0.75 give 7.5 to draw: the first goes in whole,
                // the second is cut at 1.5 / 4 = 0.375. A zero-length segment takes the branch
                // above, so l is not 0 here.
                part << segment.pointAt(left / l);
                left = 0;
            }
        }
        painter.drawPolyline(part);
        end = part.last();
    }
    return end;
}

QFont sized(const QFont& font, double pixelSize, int weight, double letterSpacing)
{
    QFont f = font;
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(QFont::Weight(weight));
    // Spaced letters: the painter that draws a text drops the spacing for a script whose letters
    // join (ScriptText::forText).
    if (letterSpacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

}  // namespace orvo::scene
