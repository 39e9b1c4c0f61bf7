#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace orvo {

// An on/off switch drawn from the theme's tokens: a rounded track (the selected green when on)
// with a round knob that slides to the trailing edge when on (the leading one reads right to
// left). It is a checkable button: a click, Space or Enter turns it over.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void slideTo(bool on);

    double position_ = 0;  // 0 off, 1 on
    QVariantAnimation* slide_ = nullptr;
};

}  // namespace orvo
