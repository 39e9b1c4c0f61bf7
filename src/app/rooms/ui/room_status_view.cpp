/*
 * Paints the three-step progress row of a room booking and builds the badge for its review reason.
 * The step index, labels and colours come from room_booking_record; the code here turns them into
 * geometry. Two routes share stepCentre and paintRing: paintRoomStepper draws the whole row, while
 * an animating view can keep that row without its current dot and let paintRoomRing redraw the
 * moving part inside roomRingRect. RoomStatusStepper takes the simpler route and repaints the
 * whole row for its pulse.
 */
#include "rooms/ui/room_status_view.h"

#include "ui/text_fit.h"

#include "rooms/room_booking_record.h"
#include "ui/script_text.h"
#include "ui/style.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QVariantAnimation>

namespace orvo {

namespace rec = room_booking_record;
using namespace Qt::StringLiterals;

namespace {
constexpr double kDot = 12.8;
// 12.8 * 1.3 = 16.64. The factor must match the growth in paintRing, or the ring outgrows the
// height and the rectangle reserved for it.
constexpr double kRingRoom = kDot * 1.3;  // the ring's widest diameter

// The label of one step, centred in `box`, at most two lines with an ellipsis beyond.
void drawLabel(QPainter& p, const QRectF& box, const QString& whole, const QFont& font)
{
    // The layout's positions index into this bounded text, so the cuts below are taken from it and
    // not from `whole`.
    const QString text = TextFit::bounded(whole);
    p.setFont(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    int pos = 0;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        QString part = text.mid(line.textStart(), line.textLength());
        pos = line.textStart() + line.textLength();
        lines << part.trimmed();
    }
    layout.endLayout();
    // Text left after the second line is joined to that line, so that eliding the result to the
    // box's width shows that something was cut.
    if (pos < text.size() && !lines.isEmpty())
        lines.last() = TextFit::elided(QFontMetrics(font), lines.last() + text.mid(pos), int(box.width()));
    // Each line as tall as the faces that draw it (an Arabic label's marks below the line are not cut).
    double y = box.top();
    for (const QString& line : lines) {
        const qreal height = ScriptText::lineHeight(font, line);
        TextFit::draw(p, QRectF(box.left(), y, box.width(), height), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, line);
        y += height;
    }
}
}  // namespace

// The view owns the run and is the context of its connection, so both end with the view. The loop
// has no end of its own; stopping it also deletes it, so callers should hold it in a QPointer.
QVariantAnimation* startRoomPulse(QWidget* view)
{
    auto* pulse = new QVariantAnimation(view);
    pulse->setObjectName(u"roomPulse"_s);
    pulse->setStartValue(0.0);
    pulse->setEndValue(1.0);
    pulse->setDuration(2000);
    pulse->setLoopCount(-1);
    pulse->setEasingCurve(QEasingCurve::InOutCubic);
    QObject::connect(pulse, &QVariantAnimation::valueChanged, view, [view] { view->update(); });
    pulse->start(QAbstractAnimation::DeleteWhenStopped);
    return pulse;
}

int roomStepperHeight(const QFont& font)
{
    // With a font height of 15 this is 16.64 + 6 + 30 + 1 = 53.64, cut to 53; the extra 1 keeps
    // the cut from taking part of the second label line.
    return int(kRingRoom + 6 + 2 * QFontMetricsF(font).height() + 1);
}

namespace {
// The centre of step `step`'s dot; right to left, the first step is on the right.
QPointF stepCentre(const QRectF& area, int step, Qt::LayoutDirection direction)
{
    // In an area 240 wide a column is 80: step 0 is centred 40 from the left edge, or 200 when
    // right to left, where its place is 2.
    const double column = area.width() / 3;
    const int place = direction == Qt::RightToLeft ? 2 - step : step;
    return QPointF(area.left() + column * (place + 0.5), area.top() + kRingRoom / 2);
}

void paintRing(QPainter& p, const QPointF& centre, const QColor& stepColor, double pulse)
{
    const double d = kDot * (1.0 + 0.3 * pulse);
    QColor ring = stepColor;
    ring.setAlphaF(0.6 * (1.0 - pulse));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(centre, d / 2, d / 2);
}
}  // namespace

QRectF roomRingRect(const QRectF& area, const QString& status, Qt::LayoutDirection direction)
{
    if (!rec::awaitsAction(status))
        return {};
    const QPointF centre = stepCentre(area, rec::stepIndex(status), direction);
    // Half of 16.64 plus 1.5 gives 9.82, a square of 19.64 around the dot's centre.
    const double r = kRingRoom / 2 + 1.5;
    return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
}

void paintRoomRing(QPainter& p, const QRectF& area, const QString& status, double pulse)
{
    if (pulse < 0 || !rec::awaitsAction(status))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor stepColor = rec::stepColor(status);
    // The side comes from the painter, so its layout direction must be the one given to
    // roomRingRect for the two to agree.
    const QPointF centre = stepCentre(area, rec::stepIndex(status), p.layoutDirection());
    paintRing(p, centre, stepColor, pulse);
    p.setPen(Qt::NoPen);
    p.setBrush(stepColor);
    p.drawEllipse(centre, kDot / 2, kDot / 2);
    p.restore();
}

void paintRoomStepper(QPainter& p, const QRectF& area, const QString& status, double pulse, const QFont& font, bool currentDot)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey = ShellStyle::tokens().outline;
    const QColor stepColor = rec::stepColor(status);
    const int current = rec::stepIndex(status);
    const QStringList labels = rec::stepLabels(status);
    const double column = area.width() / 3;
    const double cy = area.top() + kRingRoom / 2;
    // Right to left, the first step is on the right.
    const bool rtl = p.layoutDirection() == Qt::RightToLeft;
    auto place = [&](int i) { return rtl ? 2 - i : i; };
    auto centre = [&](int i) { return stepCentre(area, i, p.layoutDirection()); };
    // Each connector stops 10.4 short of both dot centres, and `toward` flips its sign right to
    // left. Only the one leading into the current step takes the status colour; with step 2
    // current, the line from 0 to 1 stays grey.
    for (int i = 0; i < 2; ++i) {
        const QPointF toward = QPointF(rtl ? -(kDot / 2 + 4) : kDot / 2 + 4, 0);
        const QPointF a = centre(i) + toward;
        const QPointF b = centre(i + 1) - toward;
        p.setPen(QPen(i + 1 == current ? stepColor : grey, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    }
    // Painted before the dots, so that the current dot covers the ring's middle.
    if (pulse >= 0 && rec::awaitsAction(status))
        paintRing(p, centre(current), stepColor, pulse);
    QFont strong = font;
    strong.setWeight(QFont::DemiBold);
    for (int i = 0; i < 3; ++i) {
        if (i != current || currentDot) {
            p.setPen(Qt::NoPen);
            p.setBrush(i == current ? stepColor : grey);
            p.drawEllipse(centre(i), kDot / 2, kDot / 2);
        }
        p.setPen(i == current ? ShellStyle::strongColor() : ShellStyle::mutedColor());
        // drawLabel reads only the left, top and width of this box. The top matches the first
        // terms of roomStepperHeight, and 2 pixels stay free on either side so that neighbouring
        // labels do not touch.
        drawLabel(p, QRectF(area.left() + column * place(i) + 2, cy + kRingRoom / 2 + 6, column - 4, area.bottom()),
                  labels.value(i), i == current ? strong : font);
    }
    p.restore();
}

QLabel* roomReviewReasonBadge(const QString& reason, bool small, QWidget* parent)
{
    const rec::Badge badge = rec::reviewReasonBadge(reason);
    auto* label = new QLabel(badge.label, parent);
    label->setObjectName(u"roomReviewReason"_s);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ShellStyle::font(parent, small ? TypeSize::caption : TypeSize::label, QFont::DemiBold));
    QColor tint = badge.color;
    tint.setAlphaF(0.15);
    // The padding is vertical, then horizontal: 1 and 6 pixels for the small badge, 3 and 10 for
    // the other.
    label->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: %3px; padding: %4px %5px; }"_s.arg(
        badge.color.name(), ShellStyle::css(tint), QString::number(small ? 6 : 8), QString::number(small ? 1 : 3),
        QString::number(small ? 6 : 10)));
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return label;
}

RoomStatusStepper::RoomStatusStepper(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"roomStepper"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RoomStatusStepper::setStatus(const QString& status)
{
    status_ = status;
    setAccessibleName(rec::statusLabel(status));
    updateGeometry();
    update();
}

void RoomStatusStepper::startPulse()
{
    // A second call keeps the running pulse. The QPointer turns null once the animation is
    // deleted, and only then can a new one start.
    if (!pulse_)
        pulse_ = startRoomPulse(this);
}

QSize RoomStatusStepper::sizeHint() const
{
    // The font must be the one paintEvent uses, or the labels no longer fit the height.
    return {240, roomStepperHeight(ShellStyle::font(this, TypeSize::caption))};
}

void RoomStatusStepper::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setLayoutDirection(layoutDirection());  // also when grabbed or rendered into a picture
    paintRoomStepper(p, QRectF(rect()), status_, pulse_ ? pulse_->currentValue().toDouble() : -1,
                     ShellStyle::font(this, TypeSize::caption));
}

}  // namespace orvo
