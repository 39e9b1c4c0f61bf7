/*
 * Paints one room booking and works out its entrance and pulse from one of two time sources. Shown
 * as a widget, the card starts its own animations in showEvent; painted for a list's row, it
 * computes the same values from shownForMs_ and clockMs_. entranceRun and pulsePhase hide that
 * choice from the painting, the opacity, the transform and motionRect. paintEvent then picks, by
 * layer_ and the entrance's progress, between the still face, the ring alone, the whole card and a
 * cached picture that grows.
 */
#include "rooms/ui/room_booking_card.h"

#include "ui/text_fit.h"

#include "rooms/room_booking_record.h"
#include "rooms/ui/room_status_view.h"
#include "core/motion.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/visual_rect.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace orvo {

namespace rec = room_booking_record;
using namespace Qt::StringLiterals;

namespace {
constexpr int kPad = 14;
constexpr int kGap = 10;       // under the card, to the next one
constexpr int kEntranceMs = 600;
constexpr int kPulseMs = 2000;  // as the stepper's own pulse (startRoomPulse)
}  // namespace

RoomBookingCard::RoomBookingCard(QJsonObject record, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(u"roomBookingCard"_s);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", 12);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Also fills status_, the accessible name and the height, so a card that is never shown can be
    // painted straight away.
    setRecord(std::move(record));
}

void RoomBookingCard::setRecord(QJsonObject record)
{
    record_ = std::move(record);
    status_ = rec::statusOf(record_);
    // The cached picture holds the old texts, and paintEvent would reuse it because its size still
    // matches.
    entering_ = QPixmap();
    setAccessibleName(titleText() + u", "_s + whenText() + u", "_s + rec::statusLabel(status_));
    setFixedHeight(sizeHint().height());
    update();
}

QString RoomBookingCard::titleText() const
{
    const QString purpose = record_.value(u"purpose"_s).toString();
    return purpose.isEmpty() ? rec::roomText(record_) : rec::roomText(record_) + u" — "_s + purpose;
}

QString RoomBookingCard::whenText() const
{
    return rec::whenText(record_);
}

bool RoomBookingCard::isMuted() const { return !rec::awaitsAction(status_); }

void RoomBookingCard::setShownForMs(qint64 ms)
{
    shownForMs_ = ms;
    update();
}

void RoomBookingCard::setClockMs(qint64 ms)
{
    clockMs_ = ms;
    update();
}

bool RoomBookingCard::isMoving() const
{
    // A negative time means that the card runs its own animations, so there is no row to report
    // on.
    if (shownForMs_ < 0 || !Motion::enabled())
        return false;
    // At 700 ms a settled row is at rest, while one that awaits action reports movement for as
    // long as it keeps that status.
    return shownForMs_ < kEntranceMs || rec::awaitsAction(status_);
}

double RoomBookingCard::entranceRun() const
{
    // 300 ms in sight gives 0.5; from 600 ms on it stays at 1.
    if (shownForMs_ >= 0)
        return Motion::enabled() ? std::min(1.0, double(shownForMs_) / kEntranceMs) : 1.0;
    // The animation deletes itself when it stops and the QPointer turns null, which reads as fully
    // entered.
    return entrance_ ? entrance_->currentValue().toDouble() : 1.0;
}

double RoomBookingCard::pulsePhase() const
{
    if (shownForMs_ >= 0) {
        if (!Motion::enabled() || !rec::awaitsAction(status_))
            return -1;
        // The phase comes from the list's clock, not from the row's own time, so rows given the
        // same clock pulse in step. At 4500 ms the remainder is 500, progress 0.25, which the
        // curve eases to 0.0625.
        return QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(double(clockMs_ % kPulseMs) / kPulseMs);
    }
    return pulse_ ? pulse_->currentValue().toDouble() : -1;
}

QSize RoomBookingCard::sizeHint() const
{
    const int line = int(QFontMetricsF(ShellStyle::font(this, TypeSize::body, QFont::Bold)).height()) + 4;
    // The same sum as in box and stepperArea: padding, first line, 10 between, stepper, padding,
    // and the gap below the box. Change them together, or the stepper no longer fits the fixed
    // height.
    return {320, kPad + line + 10 + roomStepperHeight(ShellStyle::font(this, TypeSize::caption)) + kPad + kGap};
}

void RoomBookingCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it reappears; without this flag the entrance would play
    // again.
    if (entered_)
        return;
    // Decided once, when first shown: the entrance, and the pulse of a booking that awaits action.
    entered_ = true;
    entrance_ = new QVariantAnimation(this);
    entrance_->setStartValue(0.0);
    entrance_->setEndValue(1.0);
    entrance_->setDuration(kEntranceMs);
    connect(entrance_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    entrance_->start(QAbstractAnimation::DeleteWhenStopped);
    if (rec::awaitsAction(status_))
        pulse_ = startRoomPulse(this);
}

void RoomBookingCard::setLayer(const QString& layer)
{
    layer_ = layer;
    update();
}

// The half-pixel inset centres the 1 px border on whole pixels, and the bottom gives up kGap as
// the space to the next card.
QRectF RoomBookingCard::box() const { return QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - kGap); }

QRectF RoomBookingCard::stepperArea() const
{
    const QRectF b = box();
    const double lineHeight = QFontMetricsF(ShellStyle::font(this, TypeSize::body, QFont::Bold)).height() + 4;
    const QFont small = ShellStyle::font(this, TypeSize::caption);
    return QRectF(b.left() + kPad, b.top() + kPad + lineHeight + 10, b.width() - 2 * kPad, roomStepperHeight(small));
}

QRect RoomBookingCard::motionRect() const
{
    // A negative phase means no pulse; the empty rectangle tells a list that there is no ring to
    // paint.
    if (pulsePhase() < 0)
        return {};
    return roomRingRect(stepperArea(), status_, layoutDirection()).toAlignedRect();
}

// A run of 0.3 is half of the fade and eases to 0.75. From 0.6 on the card is opaque while it
// still grows.
double RoomBookingCard::entranceOpacity() const
{
    // The entrance: opacity over the first 60 per cent, size from 0.92, both easing out.
    return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(std::min(1.0, entranceRun() / 0.6));
}

QTransform RoomBookingCard::entranceTransform() const
{
    const double run = entranceRun();
    if (run >= 1.0)
        return {};
    // Halfway through, OutCubic gives 0.875, so the scale is already 0.99.
    const double scale = 0.92 + 0.08 * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(run);
    const QPointF middle = box().center();
    // Read from right to left: the middle moves to the origin, the card is scaled, and the middle
    // moves back.
    return QTransform::fromTranslate(middle.x(), middle.y()).scale(scale, scale).translate(-middle.x(), -middle.y());
}

void RoomBookingCard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A change of font, style or the like would otherwise leave the old look in the cached
    // picture.
    entering_ = QPixmap();
}

void RoomBookingCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    entering_ = QPixmap();
}

void RoomBookingCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Rendered into a row's picture, the painter does not take the card's direction by itself.
    p.setLayoutDirection(layoutDirection());
    p.setRenderHint(QPainter::Antialiasing);
    // The two list layers ignore the entrance: the list applies entranceOpacity and
    // entranceTransform to its picture itself.
    if (layer_ == u"still"_s) {
        paintFace(p, false);
        return;
    }
    if (layer_ == u"motion"_s) {
        paintRing(p);
        return;
    }
    const double run = entranceRun();
    if (run >= 1.0) {
        entering_ = QPixmap();
        paintFace(p, true);
        return;
    }
    // Entering: the face is painted once into a picture that fades in and grows; its texts are
    // not drawn anew at every size. The ring, shapes alone, is painted over it as it moves.
    const qreal ratio = devicePixelRatioF();
    // Sizes are compared in device pixels, so a move to a screen with another ratio also repaints
    // the picture. A card of 320 by 100 at ratio 1.5 needs 480 by 150.
    if (entering_.isNull() || entering_.size() != size() * ratio) {
        entering_ = QPixmap(size() * ratio);
        entering_.setDevicePixelRatio(ratio);
        entering_.fill(Qt::transparent);
        QPainter face(&entering_);
        face.setRenderHint(QPainter::Antialiasing);
        face.setLayoutDirection(layoutDirection());
        paintFace(face, false);
    }
    p.setOpacity(entranceOpacity());
    // Combined with the painter's transform instead of replacing it, so an offset set by a caller
    // that renders the card elsewhere is kept. The ring below is drawn with the same painter and
    // so fades and grows with the face.
    p.setTransform(entranceTransform(), true);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, 0, entering_);
    paintRing(p);
}

void RoomBookingCard::paintRing(QPainter& p)
{
    const double pulse = pulsePhase();
    if (pulse >= 0)
        paintRoomRing(p, stepperArea(), status_, pulse);
}

void RoomBookingCard::paintFace(QPainter& p, bool ring)
{
    const ThemeTokens& t = ShellStyle::tokens();
    // A settled booking lies on a surface that recedes: darker than an open one in either theme.
    const QRectF box = this->box();
    const bool muted = isMuted();
    const bool dark = ShellStyle::isDark();
    const QColor fill = muted ? QColor::fromRgb(dark ? 0x0A0A0B : 0xF3F4F6) : t.card;
    const QColor border = muted ? QColor::fromRgb(dark ? 0x1C1C1E : 0xD1D5DB) : t.separator;
    QPainterPath path;
    path.addRoundedRect(box, 12, 12);
    p.fillPath(path, fill);
    p.setPen(QPen(border, 1));
    p.drawPath(path);

    // The first line: icon, title, badge, day and span.
    const QFont titleFont = ShellStyle::font(this, TypeSize::body, QFont::Bold);
    const QFont small = ShellStyle::font(this, TypeSize::caption);
    const QFont badgeFont = ShellStyle::font(this, TypeSize::caption, QFont::DemiBold);
    const double lineHeight = QFontMetricsF(titleFont).height() + 4;
    const QRectF line(box.left() + kPad, box.top() + kPad, box.width() - 2 * kPad, lineHeight);
    // Laid out from the leading edge; right to left, every box of the line is mirrored in it.
    const auto place = [this, &line](const QRectF& r) { return visualRect(layoutDirection(), line, r); };
    const QPixmap icon = MaterialIcon::pixmap(u"meeting_room"_s, t.info, 20, devicePixelRatioF());
    p.drawPixmap(place(QRectF(line.left(), line.center().y() - 10, 20, 20)).topLeft(), icon);
    // The trailing edge still free: the date and then the badge each take their width plus 8 from
    // it, and the title gets the rest.
    double right = line.right();
    const QString when = whenText();
    const double whenWidth = QFontMetricsF(small).horizontalAdvance(when);
    p.setFont(small);
    p.setPen(t.textMuted);
    TextFit::draw(p, place(QRectF(right - whenWidth, line.top(), whenWidth + 1, line.height())), Qt::AlignVCenter | Qt::AlignRight,
                  when);
    right -= whenWidth + 8;
    const QString reason = record_.value(u"reviewReason"_s).toString();
    if (!reason.isEmpty()) {
        const rec::Badge badge = rec::reviewReasonBadge(reason);
        const double w = TextFit::width(QFontMetricsF(badgeFont), badge.label) + 12;
        const QRectF pill = place(QRectF(right - w, line.center().y() - 9, w, 18));
        QColor tint = badge.color;
        tint.setAlphaF(0.15);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(pill, 6, 6);
        p.setFont(badgeFont);
        p.setPen(badge.color);
        TextFit::draw(p, pill, Qt::AlignCenter, badge.label);
        right -= w + 8;
    }
    // The title starts after the 20 px icon and 8 of space. On a card 400 wide, a date of 120 and
    // a badge of 60 leave it 147; when nothing is left, the width stops at 0.
    const QRectF titleBox(line.left() + 28, line.top(), std::max(0.0, right - line.left() - 28), line.height());
    p.setFont(titleFont);
    p.setPen(t.onSurface);
    TextFit::drawElided(p, place(titleBox), Qt::AlignVCenter | Qt::AlignLeft, titleText());

    // Without the ring, a card that pulses leaves its current dot to the ring painted over it.
    const double pulse = pulsePhase();
    // The stepper gets the phase only when the ring belongs to this painting. It leaves the
    // current dot out in one case: no ring wanted although the card pulses, as paintRing then
    // draws that dot.
    paintRoomStepper(p, stepperArea(), status_, ring ? pulse : -1, small, ring || pulse < 0);
}

void RoomBookingCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the card and released outside does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

void RoomBookingCard::tap()
{
    // The tap action may delete this card, for instance by rebuilding its list, so the signal goes
    // out only if the card is still there.
    QPointer<RoomBookingCard> self(this);
    if (onTap_)
        onTap_();
    if (self)
        emit clicked();
}

void RoomBookingCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        tap();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace orvo
