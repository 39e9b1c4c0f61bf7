#pragma once

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QScrollArea;
class QVariantAnimation;

namespace orvo {

// Shows its child with a fade-and-slide entrance the first time at least a fifth of it is on
// screen (inside the scroll area that holds it), after a delay. Later visibility changes do
// nothing; a child that never shows enough stays invisible.
class ScrollReveal : public QWidget {
    Q_OBJECT
public:
    ScrollReveal(QWidget* child, int durationMs, int delayMs, QWidget* parent = nullptr);
    bool triggered() const { return triggered_; }
    double progress() const { return progress_; }
    // Checks whether enough of the child is visible now.
    void check();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();

    QWidget* child_;
    int durationMs_;
    int delayMs_;
    bool triggered_ = false;
    double progress_ = 0;
    QGraphicsOpacityEffect* fade_;
    QPointer<QScrollArea> area_;
};

}  // namespace orvo
