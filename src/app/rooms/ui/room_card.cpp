/*
 * Paints one room as a card that can be clicked: its photo or a tinted icon, a badge, a usage bar
 * and the counts of bookings. setFigures() derives the figures from the day's bookings, stores
 * them and asks for a repaint; paintEvent() reads them and computes the geometry from the current
 * size, without child widgets. badgeText() and usageText() feed both the painting and the
 * accessible description, so what is seen and what is read out agree. A left click, Enter or Space
 * runs the callback given at construction.
 */
#include "rooms/ui/room_card.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "rooms/room_rules.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

// The photo is fetched once here and scaled when painting. The strong focus policy lets the card
// be reached by Tab, which keyPressEvent() depends on.
RoomCard::RoomCard(RoomType room, std::function<void()> open, QWidget* parent)
    : QWidget(parent), room_(room), open_(std::move(open)), photo_(room_rules::photoOf(room))
{
    setObjectName(u"roomCard_"_s + enumName(room));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(150, 150);
    setAccessibleName(RoomBooking::roomLabel(room));
}

void RoomCard::setFigures(const QList<QJsonObject>& booked, bool busy)
{
    freeHours_ = room_rules::freeHours(booked);
    usage_ = room_rules::usage(booked);
    approved_ = room_rules::approvedCount(booked);
    pending_ = room_rules::pendingCount(booked);
    busy_ = busy;
    // Must come after the assignments above, since both texts are made from the stored figures.
    setAccessibleDescription(badgeText() + u", "_s + usageText());
    update();
}

QString RoomCard::badgeText() const
{
    // Busy wins over the free hours. Otherwise 12 or more reads as available, 5 as "5h free" and
    // -1 as "0h free".
    if (busy_)
        return u"BUSY"_s;
    // A day booked beyond the room day can take more than 12 hours: it reads as none free.
    return freeHours_ >= 12 ? orvo::tr(u"Available"_s) : trArgs(u"%sh free"_s, {std::max(0, freeHours_)});
}

QString RoomCard::usageText() const
{
    // Clamped before rounding: 0.375 gives 38 and 1.3 gives 100.
    return trArgs(u"%s% used"_s, {int(std::lround(std::clamp(usage_, 0.0, 1.0) * 100))});
}

void RoomCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 1px keeps the border inside the widget: the pen is at most 2px wide and centred
    // on the outline.
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath outline;
    outline.addRoundedRect(card, 12, 12);
    p.fillPath(outline, ShellStyle::tokens().card);

    // The photo gets what is left above a strip of 78px: a widget 150px high has a card of 148 and
    // a photo of 70. The floor of 60 takes over below a card height of 138.
    const qreal photoHeight = std::max<qreal>(60, card.height() - 78);
    const QRectF photoRect(card.left(), card.top(), card.width(), photoHeight);
    p.save();
    // Gives the photo the card's rounded top corners. The save and restore around it end the clip
    // before the texts are drawn.
    p.setClipPath(outline);
    const QColor accent = room_rules::accentOf(room_);
    if (!photo_.isNull()) {
        // The photo is scaled to cover the area and the overhang is cut evenly: 300x200 for an
        // area of 200x100 becomes 200x133, losing 16.5 at the top and at the bottom.
        const QPixmap scaled = photo_.scaled(photoRect.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawPixmap(photoRect.topLeft(), scaled,
                     QRectF((scaled.width() - photoRect.width()) / 2, (scaled.height() - photoRect.height()) / 2, photoRect.width(),
                            photoRect.height()));
        // The shade grows stronger towards the bottom, where the room's name is drawn over the
        // photo.
        QLinearGradient shade(photoRect.topLeft(), photoRect.bottomLeft());
        shade.setColorAt(0, ShellStyle::withAlpha(ShellStyle::tokens().scrim, 0.1));
        shade.setColorAt(1, ShellStyle::withAlpha(ShellStyle::tokens().scrim, 0.6));
        p.fillRect(photoRect, shade);
    } else {
        QColor tint = accent;
        tint.setAlphaF(0.25);
        p.fillRect(photoRect, tint);
        // The offset of 28 instead of 20 lifts the icon 8px above the centre, away from the name.
        MaterialIcon::paint(p, QRectF(photoRect.center() - QPointF(20, 28), QSizeF(40, 40)), room_rules::iconOf(room_), accent);
    }
    p.restore();

    // Badge, top right.
    const QString badge = badgeText();
    QFont bf = ShellStyle::font(this, TypeSize::caption, QFont::Bold);
    p.setFont(bf);
    const QFontMetricsF bm(bf);
    // The busy dot widens the badge by 10px. A text of 40px makes a badge of 56, or 66 with the
    // dot, and it grows to the left because its right edge is fixed.
    const qreal dot = busy_ ? 10 : 0;
    const QRectF badgeRect(photoRect.right() - 10 - bm.horizontalAdvance(badge) - 16 - dot, photoRect.top() + 10,
                           bm.horizontalAdvance(badge) + 16 + dot, bm.height() + 8);
    const QColor badgeColor = busy_ ? room_rules::toneColor(room_rules::Tone::Red)
                                    : room_rules::toneColor(room_rules::freeHoursTone(freeHours_));
    p.setPen(Qt::NoPen);
    p.setBrush(badgeColor);
    p.drawRoundedRect(badgeRect, badgeRect.height() / 2, badgeRect.height() / 2);
    if (busy_) {
        p.setBrush(ShellStyle::tokens().onPrimary);
        p.drawEllipse(QPointF(badgeRect.left() + 11, badgeRect.center().y()), 3, 3);
    }
    p.setPen(ShellStyle::tokens().onPrimary);
    TextFit::draw(p, badgeRect.adjusted(8 + dot, 0, -8, 0), Qt::AlignCenter, badge);

    // Icon and name, bottom left of the photo (bottom right, the icon first, when the interface
    // reads right to left).
    QFont nf = ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold);
    p.setFont(nf);
    // Mirrors a rectangle within the photo for right-to-left layouts: in a photo from 1 to 201, an
    // icon from 11 to 31 moves to 171 to 191.
    const auto leading = [&](const QRectF& r) {
        return layoutDirection() == Qt::RightToLeft ? QRectF(photoRect.left() + photoRect.right() - r.right(), r.top(), r.width(), r.height())
                                                    : r;
    };
    const QRectF nameRect = leading(QRectF(photoRect.left() + 12 + 22, photoRect.bottom() - 32, photoRect.width() - 46, 26));
    MaterialIcon::paint(p, leading(QRectF(photoRect.left() + 10, photoRect.bottom() - 29, 20, 20)), room_rules::iconOf(room_),
                        photo_.isNull() ? ShellStyle::strongColor() : ShellStyle::tokens().onPrimary);
    p.setPen(photo_.isNull() ? ShellStyle::strongColor() : QColor(ShellStyle::tokens().onPrimary));
    // The name starts beside the icon whatever its script's own direction.
    const Qt::Alignment nameSide = Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    TextFit::drawElided(p, nameRect, nameSide | Qt::AlignVCenter, RoomBooking::roomLabel(room_));

    // Capacity, usage bar and counts.
    const qreal x = card.left() + 12;
    const qreal w = card.width() - 24;
    // The steps below have to fit the 78px strip: capacity starts at 10, the bar at 36 and the
    // last row at 48, ending at 66.
    qreal y = photoRect.bottom() + 10;
    p.setFont(ShellStyle::font(this, TypeSize::label));
    p.setPen(ShellStyle::mutedColor());
    TextFit::drawElided(p, QRectF(x, y, w, 18), Qt::AlignLeft | Qt::AlignVCenter, trArgs(u"Capacity: %s"_s, {room_rules::capacityOf(room_)}));
    y += 26;
    p.setPen(Qt::NoPen);
    p.setBrush(ShellStyle::tokens().raisedStrong);
    p.drawRoundedRect(QRectF(x, y, w, 4), 2, 2);
    p.setBrush(room_rules::toneColor(room_rules::usageTone(usage_)));
    // The clamp keeps the fill within its track when more than the whole day is booked.
    p.drawRoundedRect(QRectF(x, y, w * std::clamp(usage_, 0.0, 1.0), 4), 2, 2);
    y += 12;
    p.setPen(ShellStyle::mutedColor());
    p.setFont(ShellStyle::font(this, TypeSize::label));
    TextFit::draw(p, QRectF(x, y, w, 18), Qt::AlignLeft | Qt::AlignVCenter, usageText());
    qreal right = x + w;
    // Draws from right to left, moving the shared right edge along. From 189, a number 7px wide
    // starts at 182, its dot is centred at 176 and the next count ends at 164. Pending is drawn
    // first and so stands rightmost; a count of zero takes no room.
    auto count = [&](int n, const QColor& color) {
        const QString text = LocalFormat::number(n);
        const qreal tw = p.fontMetrics().horizontalAdvance(text);
        right -= tw;
        p.setPen(ShellStyle::strongColor());
        TextFit::draw(p, QRectF(right, y, tw, 18), Qt::AlignVCenter, text);
        right -= 10;
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(right + 4, y + 9), 3.5, 3.5);
        right -= 8;
    };
    if (pending_ > 0)
        count(pending_, room_rules::toneColor(room_rules::Tone::Orange));
    if (approved_ > 0)
        count(approved_, room_rules::toneColor(room_rules::Tone::Green));

    // Border: red and thicker while the room is busy (the focus shows as the application's ring).
    const QColor border = busy_ ? ShellStyle::withAlpha(ShellStyle::tokens().danger, 0.6) : ShellStyle::tokens().outline;
    // Without this the last brush would fill the outline and cover the whole card. The border
    // comes last so that it lies on top of the photo's edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(border, busy_ ? 2 : 1));
    p.drawPath(outline);
}

void RoomCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must still be within the card, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && open_)
        open_();
}

void RoomCard::keyPressEvent(QKeyEvent* event)
{
    // Other keys, and these too when there is no callback, go to the base class so that they can
    // reach the parent.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && open_)
        open_();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace orvo
