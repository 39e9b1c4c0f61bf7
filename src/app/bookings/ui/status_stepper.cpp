#include "bookings/ui/status_stepper.h"

#include <algorithm>
#include <cmath>

#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/script_text.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/visual_rect.h"

#include <QEasingCurve>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr double kDot = 12.8;
constexpr double kStepBox = 70;

QColor blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor neutralDot(bool dark) { return dark ? ShellStyle::tokens().raisedStrong : ShellStyle::tokens().outline; }
QColor neutralLine(bool dark) { return dark ? ShellStyle::tokens().raised : ShellStyle::tokens().outline; }

}  // namespace

int StatusStepperPainter::currentStep(BookingStatus status)
{
    switch (status) {
    case BookingStatus::CREATED: return 0;
    case BookingStatus::UNDER_REVIEW:
    case BookingStatus::NEED_EDIT:
    case BookingStatus::NEED_RESCHEDULE: return 1;
    default: return 2;
    }
}

bool StatusStepperPainter::isWaiting(BookingStatus status) { return currentStep(status) == 1; }

QColor StatusStepperPainter::statusColor(BookingStatus status)
{
    const ThemeTokens& t = ShellStyle::tokens();
    switch (status) {
    case BookingStatus::CANCELLED:
    case BookingStatus::NOT_APPROVED: return t.danger;
    case BookingStatus::APPROVED: return t.success;
    case BookingStatus::UNDER_REVIEW: return t.accent;
    case BookingStatus::NEED_EDIT: return t.warning;
    case BookingStatus::NEED_RESCHEDULE: return t.violet;
    case BookingStatus::CREATED: return t.textMuted;
    }
    return t.textMuted;
}

QColor StatusStepperPainter::stepColor(BookingStatus status, int step, bool dark)
{
    return step == currentStep(status) ? statusColor(status) : neutralDot(dark);
}

QStringList StatusStepperPainter::labels(BookingStatus status)
{
    QString middle = orvo::tr(u"Under Review"_s);
    if (status == BookingStatus::NEED_EDIT) middle = orvo::tr(u"Change\nRequest"_s);
    if (status == BookingStatus::NEED_RESCHEDULE) middle = orvo::tr(u"Need\nReschedule"_s);
    QString last = orvo::tr(u"Approved"_s);
    if (status == BookingStatus::CANCELLED) last = orvo::tr(u"Cancelled"_s);
    if (status == BookingStatus::NOT_APPROVED) last = orvo::tr(u"Not Approved"_s);
    return {orvo::tr(u"Created"_s), middle, last};
}

namespace {

QFont labelFont(const QFont& font, bool current)
{
    QFont f = font;
    f.setWeight(current ? QFont::DemiBold : QFont::Normal);
    return f;
}

}  // namespace

double StatusStepperPainter::labelWidth(const QFont& font, BookingStatus status)
{
    // Each label keeps its own lines ("Under Review" on one, "Change\nRequest" on two), in the
    // current step's weight, the widest a step can draw it.
    const QFontMetricsF metrics(labelFont(font, true));
    double widest = kStepBox;
    for (const QString& label : StatusStepperPainter::labels(status))
        for (const QString& line : label.split(u'\n'))
            widest = std::max(widest, std::ceil(metrics.horizontalAdvance(line)) + 2);
    return widest;
}

int StatusStepperPainter::height(const QFont& font, BookingStatus status)
{
    const double width = labelWidth(font, status);
    qreal labels = 0;
    for (const QString& label : StatusStepperPainter::labels(status))
        labels = std::max(labels, ScriptText::blockHeight(labelFont(font, true), label, width));
    return std::max(kHeight, 24 + 18 + 4 + int(std::ceil(labels)));
}

namespace {

// The current step's dot, with its halo while the booking waits: shared by a whole strip and a
// frame of the pulse, so that both draw the same pixels.
void paintCurrentDot(QPainter& p, const QPointF& centre, const QColor& colour, const StatusStepperPainter::Frame& f)
{
    if (StatusStepperPainter::isWaiting(f.status)) {
        const double eased = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(f.pulse);
        const double d = kDot * (1.0 + 0.3 * eased);
        QColor halo = colour;
        halo.setAlphaF(float(0.6 * (1 - eased)));
        p.setBrush(halo);
        p.setPen(Qt::NoPen);
        p.drawEllipse(centre, d / 2, d / 2);
    }
    const double d = kDot * f.entrance;
    p.setBrush(colour);
    p.setPen(QPen(colour, 1.5));
    p.drawEllipse(centre, d / 2, d / 2);
}

QColor dotColour(const StatusStepperPainter::Frame& f, int step)
{
    QColor colour = StatusStepperPainter::stepColor(f.status, step, f.dark);
    if (f.transition < 1) colour = blend(StatusStepperPainter::stepColor(f.previous, step, f.dark), colour, f.transition);
    return colour;
}

// The box of step `step` (its dot on top, its label below) in a strip whose steps are `area`, each
// `width` wide; the lines share the rest. The middle step's dot is at the strip's centre whatever
// the width, so the pulse (which only the middle step has) needs no labels to find it.
QRectF stepBox(const QRectF& area, int step, Qt::LayoutDirection direction, double width = kStepBox)
{
    const double lineWidth = qMax(0.0, area.width() - 3 * width) / 2;
    return visualRect(direction, area, QRectF(area.left() + step * (width + lineWidth), area.top(), width, 18));
}

QPointF dotCentre(const QRectF& area, int step, Qt::LayoutDirection direction, double width = kStepBox)
{
    return QPointF(stepBox(area, step, direction, width).center().x(), area.top() + 9);
}

}  // namespace

void StatusStepperPainter::paintPulse(QPainter& p, const QRectF& rect, const Frame& f)
{
    if (!isWaiting(f.status)) return;
    const int current = currentStep(f.status);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintCurrentDot(p, dotCentre(rect.adjusted(8, 12, -8, -12), current, p.layoutDirection()), dotColour(f, current), f);
    p.restore();
}

QRectF StatusStepperPainter::haloRect(const QRectF& rect, BookingStatus status, Qt::LayoutDirection direction)
{
    if (!isWaiting(status)) return {};
    // Same geometry as paint(): the centre of the current step's dot, the halo at 1.3 times the dot.
    const QPointF centre = dotCentre(rect.adjusted(8, 12, -8, -12), currentStep(status), direction);
    const double r = kDot * 1.3 / 2 + 1.5;
    return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
}

void StatusStepperPainter::paint(QPainter& p, const QRectF& rect, const Frame& f, const QFont& font)
{
    const ThemeTokens& t = ShellStyle::tokens();
    const QRectF area = rect.adjusted(8, 12, -8, -12);
    const Qt::LayoutDirection direction = p.layoutDirection();
    const int current = currentStep(f.status);
    const QStringList labels = StatusStepperPainter::labels(f.status);
    // Steps are as wide as their labels' lines (at least 70, at most a third of the strip); the
    // labels' boxes are as tall as the faces drawing them need (two lines of Arabic are taller
    // than two of Latin), never cut at the bottom.
    const double width = std::min(labelWidth(font, f.status), area.width() / 3);
    qreal labelHeight = 30;
    for (int step = 0; step < 3; ++step)
        labelHeight = std::max(labelHeight, ScriptText::blockHeight(labelFont(font, step == current), labels.at(step), width));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Each line runs from dot to dot, stopping just outside the largest halo of the middle one
    // (a frame of the pulse repaints that square alone).
    const double reach = kDot / 2 + 4;
    for (int line = 0; line < 2; ++line) {
        const double x0 = stepBox(area, line, Qt::LeftToRight, width).center().x() + reach;
        const double x1 = stepBox(area, line + 1, Qt::LeftToRight, width).center().x() - reach;
        if (x1 <= x0) continue;
        const bool leadsIn = line + 1 == current;
        p.setPen(Qt::NoPen);
        p.setBrush(leadsIn ? statusColor(f.status) : neutralLine(f.dark));
        p.drawRoundedRect(visualRect(direction, area, QRectF(x0, area.top() + 8, x1 - x0, 2)), 1, 1);
    }
    for (int step = 0; step < 3; ++step) {
        const QRectF column = stepBox(area, step, direction, width);
        const QPointF centre = dotCentre(area, step, direction, width);
        const QColor colour = dotColour(f, step);
        if (step == current) {
            paintCurrentDot(p, centre, colour, f);
        } else {
            p.setBrush(colour);
            p.setPen(QPen(colour, 1.5));
            p.drawEllipse(centre, kDot / 2, kDot / 2);
        }
        p.setFont(labelFont(font, step == current));
        p.setPen(step == current ? t.onSurface : (f.dark ? t.textFaint : t.textMuted));
        const QRectF box(column.left(), area.top() + 22, width, labelHeight);
        TextFit::draw(p, box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, labels.at(step));
    }
    p.restore();
}

BookingStatusStepper::BookingStatusStepper(BookingStatus status, QWidget* parent)
    : QWidget(parent), pulse_(new QVariantAnimation(this)), transition_(new QVariantAnimation(this)),
      entrance_(new QVariantAnimation(this))
{
    setObjectName(u"statusStepper"_s);
    frame_.status = status;
    frame_.previous = status;
    frame_.dark = ShellStyle::isDark();
    pulse_->setStartValue(0.0);
    pulse_->setEndValue(1.0);
    pulse_->setDuration(2000);
    pulse_->setLoopCount(-1);
    connect(pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        frame_.pulse = v.toDouble();
        update();
    });
    transition_->setStartValue(0.0);
    transition_->setEndValue(1.0);
    transition_->setDuration(800);
    connect(transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        frame_.transition = v.toDouble();
        update();
    });
    entrance_->setStartValue(0.8);
    entrance_->setEndValue(1.0);
    entrance_->setDuration(Motion::duration(500));
    entrance_->setEasingCurve(QEasingCurve::OutElastic);
    connect(entrance_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        frame_.entrance = v.toDouble();
        update();
    });
    if (Motion::enabled()) {
        frame_.entrance = 0.8;
        entrance_->start();
        if (StatusStepperPainter::isWaiting(status)) pulse_->start();
    }
}

bool BookingStatusStepper::pulsing() const { return pulse_->state() == QAbstractAnimation::Running; }

void BookingStatusStepper::setStatus(BookingStatus status)
{
    if (status == frame_.status) return;
    frame_.previous = frame_.status;
    frame_.status = status;
    if (Motion::enabled()) {
        frame_.transition = 0;
        transition_->stop();
        transition_->start();
    } else {
        frame_.transition = 1;
    }
    if (StatusStepperPainter::isWaiting(status) && Motion::enabled()) {
        if (!pulsing()) pulse_->start();
    } else {
        pulse_->stop();
        frame_.pulse = 0;
    }
    updateGeometry();
    update();
}

QSize BookingStatusStepper::sizeHint() const
{
    return {480, StatusStepperPainter::height(ShellStyle::font(this, TypeSize::caption), frame_.status)};
}

QSize BookingStatusStepper::minimumSizeHint() const
{
    return {240, StatusStepperPainter::height(ShellStyle::font(this, TypeSize::caption), frame_.status)};
}

void BookingStatusStepper::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Other labels (another language) or another font may need another height.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) updateGeometry();
}

void BookingStatusStepper::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    frame_.dark = ShellStyle::isDark();
    QFont font = ShellStyle::font(this, TypeSize::caption);
    StatusStepperPainter::paint(p, rect(), frame_, font);
}

}  // namespace orvo
