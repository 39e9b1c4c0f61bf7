/*
 * Paints one picture at the widget's centre plus an offset, at a scale that is either 0, meaning
 * follow the fit, or an explicit factor. The wheel, native zoom gestures and pinches end in
 * zoomBy, which changes scale and offset together; a drag changes the offset alone, and
 * clampOffset then keeps the picture within reach. A new picture resets this view, while the
 * frames of an animation swap only the image, so zoom and place last through the loop.
 */
#include "ui/zoomable_image.h"

#include "ui/material_icon.h"

#include <QApplication>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

ZoomableImage::ZoomableImage(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"zoomableImage"_s);
    setFocusPolicy(Qt::NoFocus);
    grabGesture(Qt::PinchGesture);
}

void ZoomableImage::setFrames(const PictureFrames& frames)
{
    // Has to come first: setImage empties frames_ and stops the timer, so a call after the next
    // lines would end the animation just set up.
    setImage(frames.frames.value(0));
    if (!frames.isAnimated()) return;
    frames_ = frames;
    frame_ = 0;
    if (!frameTimer_) {
        frameTimer_ = new QTimer(this);
        // Single shot because every frame has its own delay; nextFrame starts the timer again with
        // the delay of the frame it has just shown.
        frameTimer_->setSingleShot(true);
        connect(frameTimer_, &QTimer::timeout, this, &ZoomableImage::nextFrame);
    }
    frameTimer_->start(frames_.delaysMs.at(0));
}

void ZoomableImage::nextFrame()
{
    if (frames_.frames.size() < 2) return;
    frame_ = (frame_ + 1) % frames_.frames.size();
    // Assigned directly, since setImage would drop the frames and reset the zoom.
    image_ = frames_.frames.at(frame_);
    update();
    frameTimer_->start(frames_.delaysMs.at(frame_));
}

void ZoomableImage::setImage(const QImage& image)
{
    frames_ = {};
    if (frameTimer_) frameTimer_->stop();
    image_ = image;
    failedColor_ = QColor();
    scale_ = 0;
    offset_ = {};
    setCursor(image_.isNull() ? Qt::ArrowCursor : Qt::OpenHandCursor);
    update();
    emit scaleChanged();
}

void ZoomableImage::setFailed(const QColor& color)
{
    frames_ = {};
    if (frameTimer_) frameTimer_->stop();
    image_ = {};
    failedColor_ = color;
    update();
}

// The smaller of the two ratios, so the whole picture fits: 800x400 in a 400x300 widget gives
// min(0.5, 0.75) = 0.5. An empty picture or widget gives 1, which avoids dividing by zero.
double ZoomableImage::fitScale() const
{
    if (image_.isNull() || width() <= 0 || height() <= 0) return 1;
    return std::min(1.0 * width() / image_.width(), 1.0 * height() / image_.height());
}

double ZoomableImage::maxScale() const
{
    if (image_.isNull() || width() <= 0 || height() <= 0) return 1;
    return kMaxCoverFactor * std::max(1.0 * width() / image_.width(), 1.0 * height() / image_.height());
}

// Clamped on reading, so a stored scale_ stays within the limits after a resize without being
// rewritten.
double ZoomableImage::scale() const { return scale_ > 0 ? std::clamp(scale_, fitScale(), maxScale()) : fitScale(); }

bool ZoomableImage::isZoomed() const { return scale_ > 0 && scale() > fitScale() * 1.001; }

void ZoomableImage::zoomBy(double factor, QPointF at)
{
    // Written as a negation so that NaN is turned away along with zero and negative factors.
    if (image_.isNull() || !(factor > 0)) return;
    const double old = scale();
    const double next = std::clamp(old * factor, fitScale(), maxScale());
    // Keeps the point under the pointer where it is.
    const QPointF centre(width() / 2.0, height() / 2.0);
    // Uses the clamped ratio, so at a limit it is 1 and nothing shifts. With offset 0, a pointer
    // 100 to the right of the centre and a doubled scale, the offset becomes (0 - 100) * 2 + 100 =
    // -100.
    offset_ = (offset_ - (at - centre)) * (next / old) + (at - centre);
    scale_ = next;
    clampOffset();
    update();
    emit scaleChanged();
}

void ZoomableImage::zoomBy(double factor) { zoomBy(factor, QPointF(width() / 2.0, height() / 2.0)); }

void ZoomableImage::resetZoom()
{
    scale_ = 0;
    offset_ = {};
    update();
    emit scaleChanged();
}

bool ZoomableImage::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            zoomBy(1.0 + gesture->value(), gesture->position());
            return true;
        }
    } else if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            // A pinch also reports changes of rotation or centre; scaleFactor is the step since
            // the last update, so it can be multiplied in directly.
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                zoomBy(pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint()));
            gestures->accept(pinch);
            return true;
        }
    }
    return QWidget::event(event);
}

void ZoomableImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (failedColor_.isValid()) {
        MaterialIcon::paint(p, QRectF(width() / 2.0 - 32, height() / 2.0 - 32, 64, 64), u"broken_image"_s, failedColor_);
        return;
    }
    if (image_.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = QSizeF(image_.size()) * scale();
    const QRectF target(QPointF(width() / 2.0, height() / 2.0) + offset_ - QPointF(size.width() / 2, size.height() / 2), size);
    p.drawImage(target, image_);
}

void ZoomableImage::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (image_.isNull() || delta == 0) {
        event->ignore();
        return;
    }
    // One wheel notch is 120 units, so a notch up scales by 1.15 and a notch down by 1/1.15,
    // undoing it; finer wheels get a proportional power.
    zoomBy(std::pow(1.15, delta / 120.0), event->position());
    event->accept();
}

void ZoomableImage::mousePressEvent(QMouseEvent* event)
{
    // At the fitted scale the press belongs to the widget underneath.
    if (event->button() != Qt::LeftButton || !isZoomed()) {
        panning_ = false;
        event->ignore();
        return;
    }
    panning_ = true;
    moved_ = false;
    pressedAt_ = last_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void ZoomableImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!panning_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    // Measured from the press, not the last move, and never unset during the drag, so dragging
    // away and back is not a tap.
    if ((event->position() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) moved_ = true;
    offset_ += event->position() - last_;
    last_ = event->position();
    clampOffset();
    update();
}

void ZoomableImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!panning_) {
        event->ignore();
        return;
    }
    panning_ = false;
    setCursor(Qt::OpenHandCursor);
    if (!moved_) emit tapped();
}

void ZoomableImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!isZoomed()) {
        event->ignore();
        return;
    }
    // The release that follows then finds no pan and emits no tapped().
    panning_ = false;
    resetZoom();
}

void ZoomableImage::resizeEvent(QResizeEvent*) { clampOffset(); }

// Allows half of what overflows on each axis: a picture drawn 1000 wide in a 400 wide widget may
// shift 300 either way. An axis that does not overflow gets 0 and stays centred. It reads scale(),
// so scale_ must be set before the call.
void ZoomableImage::clampOffset()
{
    const QSizeF size = QSizeF(image_.size()) * scale();
    const double mx = std::max(0.0, (size.width() - width()) / 2), my = std::max(0.0, (size.height() - height()) / 2);
    offset_.setX(std::clamp(offset_.x(), -mx, mx));
    offset_.setY(std::clamp(offset_.y(), -my, my));
}

}  // namespace orvo
