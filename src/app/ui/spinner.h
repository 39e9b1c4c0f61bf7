#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace orvo {

// A small circular progress indicator: an arc that turns.
class Spinner : public QWidget {
    Q_OBJECT
public:
    // Without a colour the arc is the theme's accent.
    explicit Spinner(QWidget* parent = nullptr, int diameter = 26, qreal strokeWidth = 2.0, QColor color = QColor());
    QColor color() const { return color_; }
    qreal strokeWidth() const { return stroke_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor color_;
    qreal stroke_;
    QVariantAnimation* turn_;
};

}  // namespace orvo
