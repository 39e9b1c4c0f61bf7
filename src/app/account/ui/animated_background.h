#pragma once

#include <QWidget>

class QVariantAnimation;

namespace orvo {

// The landing page's moving background: a faint grid drifting one cell per 20-second cycle and
// 30 dots that bob up and down, each with its own phase, on near-black.
class AnimatedBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCycleMs = 20000;
    explicit AnimatedBackground(QWidget* parent = nullptr);
    double progress() const { return t_; }
    void setProgress(double t);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* controller_ = nullptr;
    double t_ = 0;
};

}  // namespace orvo
