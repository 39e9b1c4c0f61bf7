/*
 * Draws one still of the celebration from a progress value. paint() has frameAt() turn the
 * particles and t into a Frame, then puts its parts down back to front: background, disc, ring,
 * check mark, dots, text. Nothing is remembered between calls, so frames can be painted in
 * whatever order. columnHeight() and paint() take their fonts from the same two helpers, which
 * keeps the measured column equal to the drawn one.
 */
#include "booking_flow/ui/celebration_painter.h"

#include "ui/script_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

using namespace orvo::celebration;
using orvo::scene::withOpacity;

namespace {
constexpr double kCelebrationGap = 18;
constexpr double kCelebrationTextGap = 6;
constexpr double kCelebrationTitleSize = 20;
constexpr double kCelebrationSubtitleSize = 13.5;

QFont celebrationTitleFont(const scene::Look& look) { return scene::sized(look.font, kCelebrationTitleSize, 700, -0.3); }
QFont celebrationSubtitleFont(const scene::Look& look) { return scene::sized(look.font, kCelebrationSubtitleSize, 400); }
}  // namespace

double CelebrationPainter::columnHeight() const
{
    return kSceneSize + kCelebrationGap + QFontMetricsF(celebrationTitleFont(look)).height() + kCelebrationTextGap +
           QFontMetricsF(celebrationSubtitleFont(look)).height();
}

void CelebrationPainter::paint(QPainter& p, const QRectF& area, double t) const
{
    const Frame f = frameAt(particles, t);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(area, look.surface);

    // Centres the column: an area 600 high and a column of 400 leave 100 above and below. When the
    // area is lower than the column, the offset turns negative and the column sticks out equally
    // at both ends.
    const double top = area.top() + (area.height() - columnHeight()) / 2;
    const QPointF c(area.center().x(), top + kSceneSize / 2);
    const QColor green = look.green;

    if (f.discRadius > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(green, look.dark ? 0.22 : 0.14));
        p.drawEllipse(c, f.discRadius, f.discRadius);
        p.setPen(QPen(green, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, f.discRadius, f.discRadius);
    }
    if (f.shock && f.shock->width > 0) {
        p.setPen(QPen(withOpacity(green, f.shock->opacity), f.shock->width));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, f.shock->radius, f.shock->radius);
    }
    if (f.checkFraction > 0) {
        QPainterPath check(c + kCheck[0]);
        check.lineTo(c + kCheck[1]);
        check.lineTo(c + kCheck[2]);
        p.setPen(QPen(green, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        scene::strokeFraction(p, check, f.checkFraction);
    }
    p.setPen(Qt::NoPen);
    for (const scene::Dot& dot : f.particles) {
        // dot.particle is an index into this painter's particles, so the frame has to be computed
        // from that same list.
        p.setBrush(withOpacity(particles[dot.particle].accent ? look.accent : green, dot.opacity));
        p.drawEllipse(c + dot.center, dot.radius, dot.radius);
    }

    if (f.textOpacity > 0) {
        const QFont tf = celebrationTitleFont(look), sf = celebrationSubtitleFont(look);
        const double th = QFontMetricsF(tf).height(), sh = QFontMetricsF(sf).height();
        // textDrop shifts both lines, because the subtitle's y is counted on from the title's.
        double y = top + kSceneSize + kCelebrationGap + f.textDrop;
        // This opacity stays on the painter for both texts until restore() takes it back.
        p.setOpacity(f.textOpacity);
        p.setFont(ScriptText::forText(tf, title));
        p.setPen(look.strongText);
        p.drawText(QRectF(area.left(), y, area.width(), th), Qt::AlignCenter, title);
        y += th + kCelebrationTextGap;
        p.setFont(sf);
        p.setPen(look.mutedText);
        p.drawText(QRectF(area.left(), y, area.width(), sh), Qt::AlignCenter, subtitle);
    }
    p.restore();
}

}  // namespace orvo
