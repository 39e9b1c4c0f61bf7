#pragma once

#include "ui/picture_frames.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

class QTimer;

namespace orvo {

// A picture that starts fitted inside the widget, cannot be made smaller than that, and zooms up
// to three times the scale that covers the widget, about the point under the pointer: the wheel
// (with or without Ctrl), a touchpad's or a touch screen's pinch, and zoomBy (+/- keys of its
// owner). Dragging moves it while it is larger than the fitted scale; a click on it then is a tap.
// A double click fits it again. At the fitted scale it takes no press, so the widget under it (a
// pager, say) gets the drags and clicks.
class ZoomableImage : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMaxCoverFactor = 3.0;

    explicit ZoomableImage(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // An animated picture: it plays, looping, while the widget is shown (a still one is shown as
    // setImage shows it). The zoom and the place stay from frame to frame.
    void setFrames(const PictureFrames& frames);
    const QImage& image() const { return image_; }
    // Paints a broken-picture sign in `color` instead of a picture.
    void setFailed(const QColor& color);

    double fitScale() const;
    double maxScale() const;
    double scale() const;
    bool isZoomed() const;
    // Where the picture's centre is, from the widget's centre.
    QPointF offset() const { return offset_; }
    // Multiplies the scale by `factor`, kept between fitScale and maxScale, keeping the picture's
    // point under `at` (widget coordinates) where it is.
    void zoomBy(double factor, QPointF at);
    void zoomBy(double factor);
    void resetZoom();

signals:
    // A click on the zoomed picture that did not move it.
    void tapped();
    void scaleChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clampOffset();
    void nextFrame();

    QImage image_;
    double scale_ = 0;  // 0: fitted, whatever the widget's size
    QPointF offset_;
    QPointF pressedAt_;
    QPointF last_;
    bool panning_ = false;
    bool moved_ = false;
    QColor failedColor_;
    PictureFrames frames_;
    qsizetype frame_ = 0;
    QTimer* frameTimer_ = nullptr;
};

}  // namespace orvo
