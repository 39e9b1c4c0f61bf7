#pragma once

#include <QColor>
#include <QWidget>

namespace orvo {

// A circular indicator of a known fraction (the turning Spinner is for waits of unknown length):
// an arc from twelve o'clock, clockwise, over a faint ring.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(QWidget* parent, int diameter, qreal strokeWidth, QColor color);
    double value() const { return value_; }
    // Kept between 0 and 1.
    void setValue(double fraction);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    qreal stroke_;
    double value_ = 0;
};

}  // namespace orvo
