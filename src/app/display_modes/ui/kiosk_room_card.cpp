#include "display_modes/ui/kiosk_room_card.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "display_modes/kiosk_rules.h"
#include "display_modes/ui/display_style.h"
#include "rooms/room_rules.h"
#include "ui/text_fit.h"

#include <QLinearGradient>
#include <QStyle>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;

KioskRoomCard::KioskRoomCard(RoomType room, QWidget* parent) : QAbstractButton(parent), room_(room)
{
    setObjectName(u"kioskRoom_"_s + enumName(room));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    photo_.load(room_rules::photoOf(room));
    // The cards share the grid's height (a button would keep its hint's height and leave gaps);
    // below the least height the name and the status pill would paint over each other.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 170);
}

void KioskRoomCard::setState(const State& state)
{
    state_ = state;
    setAccessibleName(state.label);
    update();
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
        const QSize scaled = photo_.size().scaled(r.size().toSize(), Qt::KeepAspectRatioByExpanding);
        p.drawPixmap(QRectF(r.center().x() - scaled.width() / 2.0, r.center().y() - scaled.height() / 2.0,
                            scaled.width(), scaled.height()), photo_, photo_.rect());
    } else {
        p.fillRect(r, ds::kPanel);
        p.fillRect(r, ds::faint(0.10, room_rules::accentOf(room_)));
    }
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, ds::faint(0.15, ds::kBlack));
    shade.setColorAt(1, ds::faint(0.85, ds::kBlack));
    p.fillRect(r, shade);
    p.setClipping(false);
    if (state_.inUse) {
        p.setPen(QPen(ds::kRed, 3));
        p.drawPath(shape);
    } else if (hasFocus()) {
        p.setPen(QPen(ds::faint(0.7), 2));
        p.drawPath(shape);
    }

    const bool compact = state_.compact;
    const double pad = compact ? 12 : 18;
    const QRectF inner = r.adjusted(pad, pad, -pad, -pad);
    // The status pill and the occupancy at the top.
    p.setFont(ds::font(compact ? 12 : 14, QFont::DemiBold));
    const QString status = state_.inUse ? orvo::tr(u"In use"_s) : orvo::tr(u"Free now"_s);
    const double pillWidth = p.fontMetrics().horizontalAdvance(status) + 22;
    const double pillHeight = compact ? 24 : 28;
    const QRectF pill = QStyle::visualRect(layoutDirection(), rect(), QRectF(inner.left(), inner.top(), pillWidth, pillHeight).toRect());
    p.setPen(Qt::NoPen);
    p.setBrush(state_.inUse ? ds::kRed : ds::kGreen);
    p.drawRoundedRect(pill, pillHeight / 2, pillHeight / 2);
    p.setPen(ds::kText);
    TextFit::draw(p, pill, Qt::AlignCenter, status);

    const QString percent = LocalFormat::number(std::lround(state_.occupancy * 100)) + u'%';
    p.setFont(ds::font(compact ? 18 : 24, QFont::Bold));
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), pillHeight), Qt::AlignTrailing | Qt::AlignVCenter, percent);
    const QRectF track(inner.left(), inner.top() + pillHeight + 8, inner.width(), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(ds::faint(0.15));
    p.drawRoundedRect(track, 2, 2);
    QColor tone = ds::kGreen;
    if (kiosk_rules::occupancyTone(state_.occupancy) == kiosk_rules::OccupancyTone::high) tone = ds::kRed;
    else if (kiosk_rules::occupancyTone(state_.occupancy) == kiosk_rules::OccupancyTone::medium) tone = ds::kOrange;
    p.setBrush(tone);
    QRectF filled = track;
    filled.setWidth(track.width() * state_.occupancy);
    if (isRightToLeft()) filled.moveRight(track.right());
    p.drawRoundedRect(filled, 2, 2);

    // From the bottom: the free count, the bookings, the name.
    const double line = compact ? 18 : 22;
    double y = inner.bottom();
    p.setPen(ds::faint(0.75));
    p.setFont(ds::font(compact ? 12 : 14));
    y -= line;
    ds::drawText(p, QRectF(inner.left(), y, inner.width(), line), trArgs(u"%s slots available today"_s, {state_.freeStarts}),
                 Qt::AlignLeading | Qt::AlignVCenter);
    p.setPen(ds::faint(0.9));
    y -= line;
    const QString spans = state_.spans.isEmpty() ? orvo::tr(u"Free all day"_s) : state_.spans.join(u"   "_s);
    ds::drawText(p, QRectF(inner.left(), y, inner.width(), line), spans, Qt::AlignLeading | Qt::AlignVCenter);
    p.setPen(ds::kText);
    p.setFont(ds::font(compact ? 20 : 26, QFont::Bold));
    const double nameHeight = compact ? 28 : 34;
    y -= nameHeight + 4;
    ds::drawText(p, QRectF(inner.left(), y, inner.width(), nameHeight), state_.label, Qt::AlignLeading | Qt::AlignVCenter);
}

}  // namespace orvo
