#pragma once

#include "booking_flow/ui/celebration_painter.h"
#include "booking_flow/ui/scene_widget.h"

#include <QCoro/QCoroTask>

namespace orvo {

// The short success scene after a booking is created: a green disc pops up, a check mark draws
// itself, a shock ring spreads, 26 particles burst and fall, and two lines of text fade in. It
// fills the area its owner gives it and calls onDone once when it has run its course.
class BookingCreatedCelebration : public SceneWidget {
    Q_OBJECT
public:
    explicit BookingCreatedCelebration(std::function<void()> onDone, QWidget* parent = nullptr);

    const QList<celebration::Particle>& particles() const { return painter_.particles; }
    QString title() const { return painter_.title; }
    QString subtitle() const { return painter_.subtitle; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintFrame(QPainter& painter, double t) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshTexts();

    CelebrationPainter painter_;
};

// A celebration that closes the panel holding it once it has played.
BookingCreatedCelebration* celebrationClosingItsPanel(QWidget* parent = nullptr);

// Shows the celebration over `context` in a panel of its own that cannot be dismissed or dragged,
// and completes once it has played and its panel is closed.
QCoro::Task<void> playBookingCelebration(QWidget* context);

}  // namespace orvo
