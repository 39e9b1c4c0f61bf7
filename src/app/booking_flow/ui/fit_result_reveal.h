#pragma once

#include "booking_flow/ui/fit_reveal_painter.h"
#include "booking_flow/ui/scene_widget.h"

#include <QCoro/QCoroTask>

namespace orvo {

// The short animated card that announces the fit verdict: the verdict's scene, the call sign and
// headline, the score counted up to its total "of 25", a shake and a shock wave when the verdict
// lands, and haptic feedback (a selection click at the start, the verdict's impact at the middle).
class FitResultReveal : public SceneWidget {
    Q_OBJECT
public:
    FitResultReveal(const QString& verdict, int total, std::function<void()> onDone, QWidget* parent = nullptr);

    const reveal::Plan& plan() const { return painter_.plan; }
    const QList<reveal::Spark>& sparks() const { return painter_.sparks; }
    int total() const { return painter_.total; }
    // How many times the mid-point impact was given (0 or 1).
    int impactsGiven() const { return impacts_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return int(reveal::kCardHeight); }
    QSize sizeHint() const override;

protected:
    void paintFrame(QPainter& painter, double v) override;
    void started() override;
    void advanced(double v) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshTexts();

    FitRevealPainter painter_;
    int impacts_ = 0;
};

// Opens the reveal of `verdict` and `total` as a modal overlay over `context`'s window (a barrier
// of black at 90 % that a click does not close, fading in over 180 ms) and completes when the
// reveal has ended and the overlay is closed.
QCoro::Task<void> playFitReveal(QWidget* context, QString verdict, int total);

}  // namespace orvo
