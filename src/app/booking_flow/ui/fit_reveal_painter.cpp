/*
 * Paints one frame of the verdict card for a progress v. paint() is the entry: it takes the card's
 * values from cardFrame(), then draws the background, the plan's scene, the texts, the shock wave
 * and the outline, in that order. Each scene function likewise turns v into a frame of plain
 * values and only draws them, so nothing is remembered between frames. Scenes are drawn about the
 * origin (0, 0), which paint() first moves to the middle of the scene area.
 */
#include "booking_flow/ui/fit_reveal_painter.h"

#include "booking_flow/fit_palette.h"
#include "core/l10n/l10n.h"
#include "ui/script_text.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace orvo {

using namespace orvo::reveal;
using orvo::scene::withOpacity;

namespace {

constexpr double kRevealPi = std::numbers::pi;
constexpr double kRevealCardRadius = 16;
constexpr double kRevealSceneGap = 10;
constexpr double kRevealCallSignSize = 20;
constexpr double kRevealHeadlineSize = 13.5;
constexpr double kRevealScoreSize = 12;

QPen revealPen(const QColor& color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its pen and brush set in the painter, as revealRing does, so callers must set their own
// again before drawing anything else.
void revealDot(QPainter& p, QPointF c, double r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, r, r);
}

void revealRing(QPainter& p, QPointF c, double r, double width, const QColor& color)
{
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

void paintRevealSparks(QPainter& p, const QList<Spark>& sparks, QPointF center, double progress, const QColor& color)
{
    // dot.particle is the position of the dot's spark in `sparks`, so both must come from the same
    // list.
    for (const scene::Dot& dot : sparkDots(sparks, center, progress))
        revealDot(p, dot.center, dot.radius, withOpacity(sparks[dot.particle].white ? fit_palette::white() : color, dot.opacity));
}

void paintPitBoard(QPainter& p, const QColor& color, bool dark, double v)
{
    const PitBoardFrame f = pitBoardFrame(v);
    p.save();
    p.translate(f.boardCenter);
    // The swing is in radians while QPainter::rotate takes degrees.
    p.rotate(f.swing * 180 / kRevealPi);
    p.setPen(QPen(withOpacity(color, 0.7), 1.6));
    p.setBrush(fit_palette::pitBoard(dark));
    p.drawRoundedRect(QRectF(-84, -29, 168, 58), 10, 10);
    p.setPen(Qt::NoPen);
    // Three lamps 42 wide with gaps of 8: they span -72 to -30, -22 to 20 and 28 to 70 on a board
    // reaching from -84 to 84.
    const double lefts[3] = {-72, -22, 28};
    for (int i = 0; i < 3; ++i) {
        if (f.lampOpacity[i] <= 0) continue;
        p.setBrush(withOpacity(color, f.lampOpacity[i]));
        p.drawRoundedRect(QRectF(lefts[i], -14, 42, 28), 5, 5);
    }
    // Ends the board's shift and swing; the arrow is given in scene coordinates and stays still.
    p.restore();
    if (f.arrowFraction > 0) {
        QPainterPath arrow;
        // The shaft runs from right to left, to the tip at (-40, 40). The two barbs are separate
        // strokes, both touching that tip.
        arrow.moveTo(70, 40);
        arrow.lineTo(-40, 40);
        arrow.lineTo(-22, 26);
        arrow.moveTo(-40, 40);
        arrow.lineTo(-22, 54);
        p.setPen(revealPen(withOpacity(color, 0.9), 3));
        p.setBrush(Qt::NoBrush);
        scene::strokeFraction(p, arrow, f.arrowFraction);
    }
}

// A loop that begins and ends at `s`, the point where the start line is drawn, so a full lap
// brings the car back to it.
QPainterPath lapCircuit()
{
    const QPointF s(-78, 10);
    QPainterPath path(s);
    path.cubicTo(-96, -34, -40, -52, -6, -34);
    path.cubicTo(22, -20, 30, -46, 58, -42);
    path.cubicTo(96, -36, 96, 26, 52, 34);
    path.cubicTo(10, 42, -34, 20, -58, 34);
    path.cubicTo(-74, 42, -72, 26, s.x(), s.y());
    return path;
}

void paintQuickLap(QPainter& p, const QColor& color, bool dark, double v)
{
    const QuickLapFrame f = quickLapFrame(v);
    const QPainterPath track = lapCircuit();
    p.setBrush(Qt::NoBrush);
    p.setPen(revealPen(fit_palette::track(dark), 7));
    p.drawPath(track);
    if (f.lap > 0) {
        p.setPen(revealPen(color, 4));
        // The stroke returns the point it ended at, which is where the car is drawn.
        const QPointF car = scene::strokeFraction(p, track, f.lap);
        if (f.carShown) {
            revealDot(p, car, 9, withOpacity(color, 0.22));
            revealDot(p, car, 4.5, fit_palette::white());
            revealDot(p, car, 3, color);
        }
    }
    // The start line: one cell per row, alternating columns, white and black in turn.
    p.setPen(Qt::NoPen);
    // Row 0 covers x -83 to -78 and y 2 to 6, row 1 x -78 to -73 and y 6 to 10. The four rows
    // reach down to y 18 and so are centred on the circuit's start at (-78, 10).
    for (int row = 0; row < 4; ++row) {
        p.setBrush(withOpacity(row % 2 == 0 ? fit_palette::white() : fit_palette::black(), 0.85));
        p.drawRect(QRectF(-78 - 5 + (row % 2) * 5, 10 - 8 + row * 4, 5, 4));
    }
    revealRing(p, kStopwatch, 18, 2, withOpacity(color, 0.75));
    p.setPen(revealPen(color, 2.2));
    // The quarter turn makes an angle of 0 point up: the cosine is 0 and the sine -1, and y grows
    // downwards.
    const double a = f.handAngle - kRevealPi / 2;
    p.drawLine(kStopwatch, kStopwatch + QPointF(std::cos(a), std::sin(a)) * 13);
    // The width is tested because Qt draws a pen of width 0 as a one-pixel line, so a ring that
    // has thinned out completely would still be visible.
    if (f.pulse && f.pulse->width > 0) revealRing(p, f.pulse->center, f.pulse->radius, f.pulse->width, withOpacity(color, f.pulse->opacity));
}

void paintStartLights(QPainter& p, const QColor& color, const QList<Spark>& sparks, double v)
{
    const StartLightsFrame f = startLightsFrame(v);
    p.setPen(QPen(withOpacity(fit_palette::white(), 0.12), 1.4));
    p.setBrush(fit_palette::gantry());
    p.drawRoundedRect(QRectF(-108, -46, 216, 48), 9, 9);
    for (int i = 0; i < 5; ++i) {
        // The lamps sit at x -84, -42, 0, 42 and 84, on the middle height of the gantry, which
        // spans y -46 to 2.
        const QPointF c(-84 + 42 * i, -22);
        revealDot(p, c, 13, withOpacity(fit_palette::black(), 0.6));
        // A lit lamp is a faint wide glow with the solid disc over it, so the glow has to be drawn
        // first.
        if (f.lit[i]) {
            revealDot(p, c, 18, withOpacity(fit_palette::startLight(), 0.28));
            revealDot(p, c, 11, fit_palette::startLight());
        } else {
            revealRing(p, c, 11, 1.4, withOpacity(fit_palette::white(), 0.18));
        }
    }
    if (f.burst && f.burst->width > 0) revealRing(p, f.burst->center, f.burst->radius, f.burst->width, withOpacity(color, f.burst->opacity));
    for (const StartLightsFrame::SpeedLine& line : f.speedLines) {
        p.setPen(revealPen(withOpacity(color, line.opacity), 2.4));
        p.drawLine(line.from, line.from + QPointF(line.length, 0));
    }
    paintRevealSparks(p, sparks, kLightsCenter, f.sparkProgress, color);
}

// Closed, because it serves both as the filled shape and as the clip for the glint.
QPainterPath trophyCup()
{
    QPainterPath path(QPointF(-22, -34));
    path.lineTo(22, -34);
    path.lineTo(20, -8);
    path.cubicTo(18, 8, -18, 8, -20, -8);
    path.closeSubpath();
    return path.translated(kTrophyCenter);
}

QPainterPath trophyOutline()
{
    QPainterPath path = trophyCup();
    QPainterPath rest;
    rest.moveTo(-22, -28);
    rest.cubicTo(-40, -26, -40, -2, -21, -4);
    rest.moveTo(22, -28);
    rest.cubicTo(40, -26, 40, -2, 21, -4);
    rest.moveTo(0, 8);
    rest.lineTo(0, 22);
    rest.moveTo(-16, 22);
    rest.lineTo(16, 22);
    rest.moveTo(-22, 30);
    rest.lineTo(22, 30);
    // trophyCup() has already been moved to kTrophyCenter, so only the handles, stem and foot are
    // shifted here.
    path.addPath(rest.translated(kTrophyCenter));
    return path;
}

// Layers go from back to front: rays, fill, outline, glint, sparks.
void paintTrophy(QPainter& p, const QColor& color, const QList<Spark>& sparks, double v)
{
    const TrophyFrame f = trophyFrame(v);
    if (f.rayOpacity > 0) {
        p.setPen(revealPen(withOpacity(color, f.rayOpacity), 5));
        for (int i = 0; i < 12; ++i) {
            // Twelve rays lie 30 degrees apart, so i = 3 is a quarter turn from i = 0; rayTurn
            // rotates them all together. They start 34 from the centre.
            const double a = i / 12.0 * 2 * kRevealPi + f.rayTurn;
            const QPointF dir(std::cos(a), std::sin(a));
            p.drawLine(kTrophyCenter + dir * 34, kTrophyCenter + dir * (34 + f.rayLength));
        }
    }
    const QPainterPath cupShape = trophyCup();
    if (f.fillOpacity > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(color, f.fillOpacity));
        p.drawPath(cupShape);
    }
    if (f.outlineFraction > 0) {
        p.setPen(revealPen(color, 3));
        p.setBrush(Qt::NoBrush);
        scene::strokeFraction(p, trophyOutline(), f.outlineFraction);
    }
    if (f.glint) {
        const double g = *f.glint;
        p.save();
        // Intersecting keeps the card's rounded clip in force; a plain replacement would drop it
        // until the restore.
        p.setClipPath(cupShape, Qt::IntersectClip);
        p.setPen(QPen(withOpacity(fit_palette::white(), (1 - g) * 0.45), 9));
        // The slanted streak moves 66 to the right as g goes from 0 to 1, its upper end from x -30
        // to 36, while its opacity falls from 0.45 to 0.
        p.drawLine(kTrophyCenter + QPointF(-30 + 66 * g, -38), kTrophyCenter + QPointF(-44 + 66 * g, 12));
        p.restore();
    }
    paintRevealSparks(p, sparks, kTrophySparks, f.sparkProgress, color);
}

}  // namespace

void FitRevealPainter::paintScene(QPainter& painter, const Plan& plan, const QList<Spark>& sparks, bool dark, double v)
{
    switch (plan.scene) {
    case Scene::pitBoard: paintPitBoard(painter, plan.color, dark, v); break;
    case Scene::quickLap: paintQuickLap(painter, plan.color, dark, v); break;
    case Scene::startLights: paintStartLights(painter, plan.color, sparks, v); break;
    case Scene::trophy: paintTrophy(painter, plan.color, sparks, v); break;
    }
}

void FitRevealPainter::paint(QPainter& p, const QRectF& card, double v) const
{
    const CardFrame f = cardFrame(plan, total, v, card.size());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath shape;
    // The inset is half the 1.5 outline drawn at the end, which keeps the whole stroke inside the
    // card.
    shape.addRoundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), kRevealCardRadius, kRevealCardRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(plan.color, look.dark ? 0.08 : 0.05));
    p.drawPath(shape);
    p.setClipPath(shape);

    // Content and wave shift sideways together with the shake.
    p.translate(card.topLeft() + QPointF(f.shakeX, 0));
    const QFont callFont = ScriptText::forText(scene::sized(look.font, kRevealCallSignSize, 900, 1.2), plan.callSign);
    const QFont headFont = scene::sized(look.font, kRevealHeadlineSize, 600);
    QFont scoreFont = ScriptText::forText(scene::sized(look.font, kRevealScoreSize, 700, 0.4), scoreLine);
    const QFontMetricsF callMetrics(callFont), headMetrics(headFont), scoreMetrics(scoreFont);
    // The gaps of 2 and 6 return below where y advances from line to line; change them in both
    // places or the block is no longer centred.
    const double textHeight = callMetrics.height() + 2 + headMetrics.height() + 6 + scoreMetrics.height();
    const double contentHeight = reveal::kSceneSize.height() + kRevealSceneGap + textHeight;
    const double top = (card.height() - contentHeight) / 2;
    const double cx = card.width() / 2;

    p.save();
    p.translate(cx, top + reveal::kSceneSize.height() / 2);
    paintScene(p, plan, sparks, look.dark, v);
    p.restore();

    if (f.textOpacity > 0) {
        p.save();
        p.setOpacity(f.textOpacity);
        double y = top + reveal::kSceneSize.height() + kRevealSceneGap + f.textDrop;
        // The call sign, with CHAMPIONSHIP's glint sweeping across its letters.
        const double callWidth = callMetrics.horizontalAdvance(plan.callSign);
        // drawText at a point takes the baseline, so the ascent is added to the top of the line.
        const QPointF callAt(cx - callWidth / 2, y + callMetrics.ascent());
        p.setFont(callFont);
        p.setPen(plan.color);
        p.drawText(callAt, plan.callSign);
        if (f.sheenShift && !plan.callSign.isEmpty()) {
            QPainterPath letters;
            letters.addText(callAt, callFont, plan.callSign);
            // The gradient is as wide as the text and visible only between 0.4 and 0.6. With a
            // width of 100 and a shift of -0.2 it starts 20 left of the text, and its peak lies at
            // 30. Beyond the stops it stays transparent.
            const double x0 = callAt.x() + callWidth * *f.sheenShift;
            QLinearGradient sheen(x0, 0, x0 + callWidth, 0);
            sheen.setColorAt(0.4, withOpacity(fit_palette::white(), 0));
            sheen.setColorAt(0.5, withOpacity(fit_palette::white(), 0.75));
            sheen.setColorAt(0.6, withOpacity(fit_palette::white(), 0));
            p.fillPath(letters, sheen);
        }
        y += callMetrics.height() + 2;
        p.setFont(headFont);
        p.setPen(look.strongText);
        p.drawText(QRectF(0, y, card.width(), headMetrics.height()), Qt::AlignCenter, plan.headline);
        y += headMetrics.height() + 6;
        p.setFont(scoreFont);
        p.setPen(look.mutedText);
        const QString score = fillPlaceholders(scoreLine, {f.countedScore});
        const QRectF scoreBox(0, y, card.width(), scoreMetrics.height());
        // Moving the origin to the box's centre before scaling makes the score grow in place;
        // scaled from the corner it would also slide.
        p.translate(scoreBox.center());
        p.scale(f.scoreScale, f.scoreScale);
        p.drawText(scoreBox.translated(-scoreBox.center()), Qt::AlignCenter, score);
        p.restore();
    }
    // Drawn after the texts, so the wave passes over them, yet still within the clip and the
    // shake.
    if (f.wave && f.wave->width > 0) revealRing(p, f.wave->center, f.wave->radius, f.wave->width, withOpacity(plan.color, f.wave->opacity));
    p.restore();

    // The outline, over everything and unclipped.
    p.save();
    // The restore above also undid the render hints, so smoothing is switched on again.
    p.setRenderHint(QPainter::Antialiasing);
    // With the clip still set, the outer half of this stroke would be cut away. The shake is gone
    // too, so the frame stands still while its content moves.
    p.setPen(QPen(withOpacity(plan.color, 0.45), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

}  // namespace orvo
