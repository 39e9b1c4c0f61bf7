#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace orvo {

class WatchScreen;

// A drawn watch, 468 by 710 at scale 1: the strap, the round case with its crown and side button,
// the live display (328 by 328, clipped to its circle; presses outside it never reach the screen)
// and the glass over it. Strap, case and glass are drawn once per size into layers of their own, so
// the display's repaints never draw the watch around it. Sized as a whole: setScale.
class WatchDevice : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{468, 710};
    static constexpr int kDisplaySide = 328;

    WatchDevice(WatchScreen* display, QColor accent, QWidget* parent = nullptr);
    void setScale(double scale);
    double scale() const { return scale_; }
    WatchScreen* display() const { return display_; }
    // Where the display lies, in this widget's coordinates.
    QRect displayRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawLayers();

    WatchScreen* display_;
    QWidget* glass_;
    QColor accent_;
    double scale_ = 1;
    QPixmap body_;   // strap and case
    QPixmap dome_;   // the glass
};

// The dark ground behind the preview: a radial gradient a little above the middle, a faint glow of
// the accent and a darkening towards the edges; drawn once per size.
QPixmap watchAmbience(const QSize& size, const QColor& accent);

}  // namespace orvo
