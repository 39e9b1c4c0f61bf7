#pragma once

#include "booking_outputs/access_badge.h"

#include <QWidget>

class QPushButton;
class QToolButton;
class QVariantAnimation;

namespace orvo {

// The badge's card at up to four times its size, panned by dragging: wheel or +/- zoom, 0 resets.
class BadgeZoomView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMaxZoom = 4.0;

    explicit BadgeZoomView(BadgeData badge, QWidget* parent = nullptr);
    double zoom() const { return zoom_; }
    // Zooms about `anchor` (widget coordinates), kept between 1 and kMaxZoom.
    void setZoom(double zoom, QPointF anchor = QPointF(-1, -1));
    QPointF pan() const { return pan_; }
    // The card as drawn, in widget coordinates.
    QRectF cardRect() const;

signals:
    // A click beside the card (not a drag).
    void tappedOutside();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double fitScale() const;
    void clampPan();

    BadgeData badge_;
    double zoom_ = 1.0;
    QPointF pan_;
    QPointF dragStart_;
    QPointF panStart_;
    bool dragging_ = false;
    bool moved_ = false;
};

// The full-screen view of one badge over a black veil: zoom and pan, a close button, Share and
// Print. A click outside the badge and the buttons, the close button and Escape close it.
class BadgeFullScreen : public QWidget {
    Q_OBJECT
public:
    // Opens the view over the window of `context`; it deletes itself when closed.
    static BadgeFullScreen* open(QWidget* context, const BadgeData& badge);

    BadgeZoomView* zoomView() const { return zoom_; }
    // 0 … 1 while it fades in.
    double appearance() const { return appearance_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    BadgeFullScreen(const BadgeData& badge, QWidget* window);
    void retranslate();
    void layoutParts();

    BadgeData badge_;
    BadgeZoomView* zoom_;
    QToolButton* close_;
    QPushButton* share_;
    QPushButton* print_;
    QVariantAnimation* fade_;
    double appearance_ = 0;
};

}  // namespace orvo
