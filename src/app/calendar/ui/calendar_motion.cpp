/*
 * Drives the calendar's small motions and paints the pieces that move. A QVariantAnimation writes
 * an offset, progress or opacity member through valueChanged, and painting or layout code then
 * derives the look from that member. Before a motion starts, Motion::enabled() is asked; when it
 * is off, the end value is written directly, so painting needs no separate still path. PageMotion
 * is no widget itself: it takes in the page's mouse events, asks the page to repaint and shifts
 * the page's painter in place(). EmptyNote has no animation of its own and reads its scale from
 * the RisingList it stands in.
 */
#include "calendar/ui/calendar_motion.h"

#include "core/motion.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

PageMotion::PageMotion(QWidget* page) : QObject(page), page_(page)
{
    settle_.setDuration(220);
    // Only the end is fixed here. The start is where the drag was let go, so release() sets it
    // just before starting.
    settle_.setEndValue(0.0);
    settle_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&settle_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        dragOffset_ = v.toReal();
        page_->update();
    });
    turn_.setDuration(320);
    turn_.setStartValue(0.0);
    turn_.setEndValue(1.0);
    turn_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        turnProgress_ = v.toReal();
        page_->update();
    });
}

// Notes where the press began and leaves it to move() to decide whether it becomes a drag. A
// settling page is stopped because its animation would go on writing dragOffset_ against the
// pointer.
void PageMotion::press(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    dragging_ = false;
    pressPos_ = event->position();
    settle_.stop();
}

bool PageMotion::move(const QMouseEvent* event)
{
    // The button state is checked as well as pressed_, so a move without the left button held
    // drags nothing, even if no release arrived here.
    if (!pressed_ || !(event->buttons() & Qt::LeftButton))
        return false;
    const qreal dy = event->position().y() - pressPos_.y();
    // With a start-drag distance of 10 the drag begins at 20 pixels, and the page then takes the
    // whole 20 as its offset. Once begun, the drag goes on even when the pointer comes back inside
    // that distance.
    if (!dragging_ && std::abs(dy) >= 2 * QApplication::startDragDistance())
        dragging_ = true;
    if (dragging_) {
        dragOffset_ = dy;
        page_->update();
    }
    return dragging_;
}

// Ends the press. False means that no drag took place, so the caller can still treat the release
// as a click.
bool PageMotion::release(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    pressed_ = false;
    if (!dragging_)
        return false;
    dragging_ = false;
    const qreal dy = event->position().y() - pressPos_.y();
    // On a page 600 pixels tall the limit is 100: a dy of -101 turns to the next page, while
    // exactly 100 settles back.
    if (std::abs(dy) > page_->height() / 6.0) {
        // The new page starts in place.
        dragOffset_ = 0;
        // The offset and dragging_ are cleared before turned() goes out, so a slot connected
        // directly finds the page at rest.
        page_->update();
        emit turned(dy < 0 ? 1 : -1);
    } else if (Motion::enabled()) {
        settle_.setStartValue(dragOffset_);
        settle_.start();
    } else {
        dragOffset_ = 0;
        page_->update();
    }
    return true;
}

// Starts from the rest state, so leaving out the animation needs no more work: at progress 1 the
// shift in place() is zero whatever turnFrom_ still holds.
void PageMotion::turnIn(int from)
{
    turn_.stop();
    turnProgress_ = 1;
    if (Motion::enabled() && page_->isVisible()) {
        turnFrom_ = from;
        turnProgress_ = 0;
        turn_.start();
    }
    page_->update();
}

void PageMotion::place(QPainter& painter) const
{
    // The height is a divisor below, so a page without height counts as one pixel.
    const int height = std::max(1, page_->height());
    // For a height of 600 and a turnFrom_ of 1, a new page starts 200 pixels low at opacity 0.4
    // and is 100 pixels low at progress 0.5. The drag's fade is capped: 150 pixels give 0.75, and
    // from 360 on it stays at 0.4.
    painter.translate(0, dragOffset_ + turnFrom_ * (1 - turnProgress_) * height / 3.0);
    painter.setOpacity((1.0 - std::min(0.6, std::abs(dragOffset_) / height)) * (0.4 + 0.6 * turnProgress_));
}

SlidingTitle::SlidingTitle(QWidget* parent) : QLabel(parent)
{
    // It stands on the calendar's card and paints the card's ground itself: a frame of the slide
    // paints nothing under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    animation_.setDuration(300);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        progress_ = v.toReal();
        update();
    });
}

// An unchanged title returns early, so a caller may set it on each refresh without restarting the
// slide. The first text, and one set while hidden, stands in place at once.
void SlidingTitle::setTitle(const QString& title)
{
    if (title == text())
        return;
    const bool first = text().isEmpty();
    setText(title);
    animation_.stop();
    if (first || !Motion::enabled() || !isVisible()) {
        progress_ = 1;
        update();
        return;
    }
    progress_ = 0;
    animation_.start();
}

void SlidingTitle::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The ground is filled before the opacity is set. Otherwise it would be blended too, and the
    // old text would show through.
    p.fillRect(event->rect(), ShellStyle::tokens().card);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.setOpacity(progress_);
    // From a little above its place down into it.
    const qreal rise = height() * 0.5 * (1 - progress_);
    TextFit::draw(p, QRectF(contentsRect()).translated(0, -rise), int(alignment()), text());
}

RisingList::RisingList(QWidget* parent) : QWidget(parent)
{
    animation_.setDuration(300);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        progress_ = v.toReal();
        apply();
    });
}

// empty_ is stored before anything is applied, because both apply() and noteScale() choose their
// motion by it.
void RisingList::rise(bool empty)
{
    empty_ = empty;
    animation_.stop();
    if (!Motion::enabled() || !isVisible()) {
        progress_ = 1;
        apply();
        return;
    }
    progress_ = 0;
    apply();
    animation_.start();
}

// Turns progress_ into a top margin and an opacity. At 0.25 the margin is 9 of kRise's 12 pixels
// and the opacity 0.25; an empty list keeps a margin of 0.
void RisingList::apply()
{
    const int rise = empty_ ? 0 : qRound(kRise * (1 - progress_));
    if (QLayout* l = layout())
        l->setContentsMargins(0, rise, 0, 0);
    if (progress_ >= 1) {
        // The widget owns its effect, so setting null deletes it. The next rise() therefore finds
        // none and makes a new one.
        setGraphicsEffect(nullptr);
        update();
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(progress_);
    update();
}

EmptyNote::EmptyNote(const QString& text, RisingList* list) : QLabel(text, list), list_(list) {}

// At full scale QLabel paints as usual; below it the text is drawn here, scaled about the label's
// centre. At 0.9 the left edge of a 100-pixel label lands at 5 and the right edge at 95.
void EmptyNote::paintEvent(QPaintEvent* event)
{
    const qreal scale = list_->noteScale();
    if (scale >= 1) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre = QRectF(rect()).center();
    p.translate(centre);
    p.scale(scale, scale);
    p.translate(-centre);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    TextFit::draw(p, QRectF(contentsRect()), int(alignment()), text());
}

StatusDot::StatusDot(const QColor& colour, bool pulsing, QWidget* parent) : QWidget(parent), colour_(colour), pulsing_(pulsing)
{
    setObjectName(u"calendarStatusDot"_s);
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It stands on a day card and paints the card's ground itself: a frame of the pulse paints
    // nothing under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Up in one second, down in the next.
    animation_.setDuration(2000);
    animation_.setStartValue(0.3);
    animation_.setKeyValueAt(0.5, 1.0);
    animation_.setEndValue(0.3);
    animation_.setEasingCurve(QEasingCurve::InOutSine);
    // Loops without end, so it is hideEvent() that stops it.
    animation_.setLoopCount(-1);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        opacity_ = v.toReal();
        update();
    });
}

// Motion::enabled() is read at this point only, so a changed setting reaches a dot the next time
// it is shown.
void StatusDot::showEvent(QShowEvent* event)
{
    if (pulsing_ && Motion::enabled())
        animation_.start();
    QWidget::showEvent(event);
}

void StatusDot::hideEvent(QHideEvent* event)
{
    animation_.stop();
    // The pulse may stop at any opacity, so the dot goes back to full for the case that it is next
    // shown without motion.
    opacity_ = 1;
    QWidget::hideEvent(event);
}

void StatusDot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ShellStyle::tokens().card);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    if (pulsing_) {
        // The glow: the dot's colour fading out around it, as strong as the dot is bright.
        QRadialGradient glow(c, width() / 2.0);
        // The gradient's radius is 9 pixels, so its first stop lies at 3.6, under the dot's own
        // radius of 5, and no gap shows between dot and glow. The opacity is worked into the alpha
        // here because the painter's opacity is set only afterwards.
        glow.setColorAt(0.4, ShellStyle::withAlpha(colour_, 0.45 * opacity_));
        glow.setColorAt(1.0, ShellStyle::withAlpha(colour_, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, width() / 2.0, height() / 2.0);
    }
    p.setOpacity(opacity_);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    p.drawEllipse(c, 5, 5);
}

ScrollCue::ScrollCue(Edge edge, QWidget* page, int topInset) : QWidget(page), edge_(edge), topInset_(topInset)
{
    setObjectName(edge == Edge::top ? u"calendarCueUp"_s : u"calendarCueDown"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_.setDuration(260);
    animation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        opacity_ = v.toReal();
        update();
    });
    // Hides the cue once a fade-out has ended. It reads shown_ at that moment, so the latest
    // request decides.
    connect(&animation_, &QVariantAnimation::finished, this, [this] { setVisible(shown_); });
    page->installEventFilter(this);
    place();
    hide();
}

// Fades from the current opacity_, so a request that turns back halfway goes on without a jump.
// The widget is made visible for a fade-out too, as it has to be painted until the end.
void ScrollCue::setCueShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    animation_.stop();
    if (!Motion::enabled() || !parentWidget()->isVisible()) {
        opacity_ = shown ? 1 : 0;
        setVisible(shown);
        return;
    }
    setVisible(true);
    raise();
    animation_.setStartValue(opacity_);
    animation_.setEndValue(shown ? 1.0 : 0.0);
    animation_.start();
}

bool ScrollCue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    // The resize is only observed: the base class's answer is returned, so the page still handles
    // it.
    return QWidget::eventFilter(watched, event);
}

// On a page 400 pixels tall the bottom cue stands at y 374. Raising it keeps it above widgets
// added to the page later.
void ScrollCue::place()
{
    const QWidget* page = parentWidget();
    setGeometry(0, edge_ == Edge::top ? topInset_ : page->height() - kHeight, page->width(), kHeight);
    raise();
}

void ScrollCue::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(opacity_);
    const QColor background = ShellStyle::tokens().card;
    // The gradient runs from the page's edge inwards, so the opaque end lies at the top for the
    // top cue and at the bottom for the other.
    QLinearGradient fade(0, edge_ == Edge::top ? 0 : height(), 0, edge_ == Edge::top ? height() : 0);
    fade.setColorAt(0, background);
    fade.setColorAt(1, ShellStyle::withAlpha(background, 0));
    p.fillRect(rect(), fade);
    const QPixmap arrow = MaterialIcon::pixmap(edge_ == Edge::top ? u"expand_less"_s : u"expand_more"_s,
                                               ShellStyle::mutedColor(), 20, devicePixelRatioF());
    // At the trailing end, clear of the centred day numbers and weekday names it passes over.
    const QSizeF size = arrow.deviceIndependentSize();
    constexpr qreal kEndMargin = 8;
    // In a 400-pixel page a 20-pixel arrow starts at 372, or at 8 when right-to-left. Its size is
    // taken in device-independent pixels, so a high-density pixmap is not counted double.
    const qreal x = layoutDirection() == Qt::RightToLeft ? kEndMargin : width() - size.width() - kEndMargin;
    p.drawPixmap(QPointF(x, (height() - size.height()) / 2), arrow);
}

}  // namespace orvo
