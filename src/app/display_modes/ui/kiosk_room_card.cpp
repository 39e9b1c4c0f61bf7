/*
 * Paints one room of the kiosk's grid as a single custom-drawn button. A new state is stored and
 * triggers a repaint; no geometry is cached, so a paint asks layout() afresh for the parts' places
 * at the present size. layout() and paintEvent() choose fonts through one helper and take the
 * pill's and the figure's texts from the same functions, which keeps the measured widths true to
 * what is drawn. Places are worked out left to right and mirrored at painting time.
 */
#include "display_modes/ui/kiosk_room_card.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "display_modes/kiosk_rules.h"
#include "display_modes/ui/display_style.h"
#include "rooms/room_rules.h"
#include "ui/text_fit.h"

#include <QLinearGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;

namespace {
struct Faces {
    QFont pill;
    QFont percent;
    QFont line;
    QFont name;
};
// layout() measures with these fonts and paintEvent() draws with them, so both have to pass the
// same flags. The one-row form has a single set of sizes and ignores `compact`.
Faces faces(bool compact, bool beside)
{
    if (beside) return {ds::font(11, QFont::DemiBold), ds::font(15, QFont::Bold), ds::font(12), ds::font(15, QFont::Bold)};
    return {ds::font(compact ? 12 : 14, QFont::DemiBold), ds::font(compact ? 18 : 24, QFont::Bold), ds::font(compact ? 12 : 14),
            ds::font(compact ? 20 : 26, QFont::Bold)};
}
QString statusText(bool inUse) { return inUse ? orvo::tr(u"In use"_s) : orvo::tr(u"Free now"_s); }
// Rounds to the nearest whole percent, so 0.456 reads 46%.
QString percentText(double occupancy) { return LocalFormat::number(std::lround(occupancy * 100)) + u'%'; }
}  // namespace

KioskRoomCard::KioskRoomCard(RoomType room, QWidget* parent) : QAbstractButton(parent), room_(room)
{
    setObjectName(u"kioskRoom_"_s + enumName(room));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A photo that cannot be loaded leaves the pixmap null, and paintEvent() then fills a plain
    // panel tinted with the room's accent.
    photo_.load(room_rules::photoOf(room));
    // The cards share the grid's height (a button would keep its hint's height and leave gaps);
    // a short card lays its parts out tighter (layout()), down to the least height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // At 68 pixels the inset of 1 and the padding of 10 at both ends leave 46: the pill's row
    // takes 0 to 20, the bar 25 to 28 and the count 30 to 46.
    setMinimumSize(160, kLeastHeight);
}

void KioskRoomCard::setState(const State& state)
{
    state_ = state;
    // Painted text is unknown to a screen reader, so the room's label is also given as the
    // accessible name.
    setAccessibleName(state.label);
    update();
}

KioskRoomCard::Layout KioskRoomCard::layout() const
{
    Layout l;
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool compact = state_.compact;
    const double pad = compact ? 12 : 18;
    const double pillHeight = compact ? 24 : 28;
    const double line = compact ? 18 : 22;
    const double nameHeight = compact ? 28 : 34;
    // The sum is what the stacked form needs: padding, pill, 12 for the gap and the bar, 8 of air,
    // name, a gap of 4 and two lines. That makes 166 at the normal sizes and 136 compact; with the
    // 1-pixel inset, cards lower than 168 or 138 go to one row. A change to a stacked size below
    // has to be made here too.
    l.beside = r.height() < 2 * pad + pillHeight + 12 + 8 + nameHeight + 4 + 2 * line;
    const Faces f = faces(compact, l.beside);
    const double pillWidth = QFontMetricsF(f.pill).horizontalAdvance(statusText(state_.inUse)) + (l.beside ? 16 : 22);
    const double percentWidth = QFontMetricsF(f.percent).horizontalAdvance(percentText(state_.occupancy)) + 2;
    if (!l.beside) {
        // The pill, the figure and the bar at the top; from the bottom the count, the bookings, the name.
        const QRectF inner = r.adjusted(pad, pad, -pad, -pad);
        l.pill = QRectF(inner.left(), inner.top(), pillWidth, pillHeight);
        l.percent = QRectF(inner.right() - percentWidth, inner.top(), percentWidth, pillHeight);
        l.bar = QRectF(inner.left(), inner.top() + pillHeight + 8, inner.width(), 4);
        // These three are placed upward from the bottom edge, so spare height gathers between the
        // bar and the name.
        l.count = QRectF(inner.left(), inner.bottom() - line, inner.width(), line);
        l.spans = l.count.translated(0, -line);
        l.name = QRectF(inner.left(), l.spans.top() - nameHeight - 4, inner.width(), nameHeight);
        return l;
    }
    // The pill, the name and the figure on one row, the bar under them, the count at the bottom and
    // the bookings above it when there is room.
    constexpr double kPad = 10;
    constexpr double kRow = 20;
    constexpr double kLine = 16;
    const QRectF inner = r.adjusted(kPad, kPad, -kPad, -kPad);
    l.pill = QRectF(inner.left(), inner.top(), pillWidth, kRow);
    l.percent = QRectF(inner.right() - percentWidth, inner.top(), percentWidth, kRow);
    // The name gets what is left between pill and figure, less 8 pixels on both sides: a pill
    // ending at 90 and a figure starting at 200 leave 94. On a narrow card the difference can go
    // below zero, hence the floor.
    l.name = QRectF(l.pill.right() + 8, inner.top(), std::max(0.0, l.percent.left() - l.pill.right() - 16), kRow);
    l.bar = QRectF(inner.left(), inner.top() + kRow + 5, inner.width(), 3);
    l.count = QRectF(inner.left(), inner.bottom() - kLine, inner.width(), kLine);
    // The bookings' line needs 3 pixels clear of the bar, which it gets from a card height of 85
    // on. Below that `spans` stays empty and paintEvent() skips the line.
    if (const QRectF spans = l.count.translated(0, -kLine); spans.top() >= l.bar.bottom() + 3) l.spans = spans;
    return l;
}

void KioskRoomCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(r, 18, 18);
    p.setClipPath(shape);
    if (!photo_.isNull()) {
        // The photo covers the card and its overflow is cut by the clip. A 400 by 300 photo on a
        // 300 by 100 area becomes 300 by 225, losing 62.5 pixels at the top and at the bottom.
        const QSize scaled = photo_.size().scaled(r.size().toSize(), Qt::KeepAspectRatioByExpanding);
        p.drawPixmap(QRectF(r.center().x() - scaled.width() / 2.0, r.center().y() - scaled.height() / 2.0,
                            scaled.width(), scaled.height()), photo_, photo_.rect());
    } else {
        p.fillRect(r, ds::kPanel);
        p.fillRect(r, ds::faint(0.10, room_rules::accentOf(room_)));
    }
    // The shade deepens downwards, where the stacked form has its name, bookings and count, so
    // light text stays readable over a bright photo.
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, ds::faint(0.15, ds::kBlack));
    shade.setColorAt(1, ds::faint(0.85, ds::kBlack));
    p.fillRect(r, shade);
    // The ring is stroked along the clip's own edge; with the clip still on, the outer half of the
    // stroke would be lost.
    p.setClipping(false);
    if (state_.inUse) {
        p.setPen(QPen(ds::kRed, 3));
        p.drawPath(shape);
    } else if (hasFocus()) {
        p.setPen(QPen(ds::faint(0.7), 2));
        p.drawPath(shape);
    }

    const Layout l = layout();
    const Faces f = faces(state_.compact, l.beside);
    // Mirrors a place across the card's width when the layout runs right to left: on a 300-pixel
    // card, 13 to 73 becomes 227 to 287.
    const auto placed = [this](const QRectF& ltr) {
        if (!isRightToLeft()) return ltr;
        return QRectF(width() - ltr.right(), ltr.top(), ltr.width(), ltr.height());
    };
    // The status pill and the occupancy.
    p.setFont(f.pill);
    const QRectF pill = placed(l.pill);
    p.setPen(Qt::NoPen);
    p.setBrush(state_.inUse ? ds::kRed : ds::kGreen);
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    p.setPen(ds::kText);
    TextFit::draw(p, pill, Qt::AlignCenter, statusText(state_.inUse));
    p.setFont(f.percent);
    p.drawText(placed(l.percent), Qt::AlignTrailing | Qt::AlignVCenter, percentText(state_.occupancy));
    const QRectF track = placed(l.bar);
    p.setPen(Qt::NoPen);
    p.setBrush(ds::faint(0.15));
    p.drawRoundedRect(track, 2, 2);
    QColor tone = ds::kGreen;
    if (kiosk_rules::occupancyTone(state_.occupancy) == kiosk_rules::OccupancyTone::high) tone = ds::kRed;
    else if (kiosk_rules::occupancyTone(state_.occupancy) == kiosk_rules::OccupancyTone::medium) tone = ds::kOrange;
    p.setBrush(tone);
    QRectF filled = track;
    // The filled part is the occupancy's share of the track, 50 of 200 pixels at 0.25. Right to
    // left it keeps that width and is moved to start from the right edge.
    filled.setWidth(track.width() * state_.occupancy);
    if (isRightToLeft()) filled.moveRight(track.right());
    p.drawRoundedRect(filled, 2, 2);

    // The count, the bookings (when there is room) and the name.
    p.setPen(ds::faint(0.75));
    p.setFont(f.line);
    ds::drawText(p, placed(l.count), trArgs(u"%s slots available today"_s, {state_.freeStarts}), Qt::AlignLeading | Qt::AlignVCenter);
    if (!l.spans.isEmpty()) {
        p.setPen(ds::faint(0.9));
        ds::drawText(p, placed(l.spans), bookingsLine(), Qt::AlignLeading | Qt::AlignVCenter);
    }
    p.setPen(ds::kText);
    p.setFont(f.name);
    ds::drawText(p, placed(l.name), state_.label, Qt::AlignLeading | Qt::AlignVCenter);
}

QString KioskRoomCard::bookingsLine() const
{
    if (!state_.spans.isEmpty()) return state_.spans.join(u"   "_s);
    // A day with no booking is free all day only while some of it is left to book: in the evening
    // it would read "free all day" beside "0 slots available today".
    return state_.freeStarts > 0 ? orvo::tr(u"Free all day"_s) : orvo::tr(u"No more free slots today"_s);
}

}  // namespace orvo
