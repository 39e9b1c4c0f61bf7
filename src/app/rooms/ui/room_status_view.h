#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPainter;
class QVariantAnimation;

namespace orvo {

// The look a room booking's status has wherever it is shown: the three-step stepper with its pulse
// ring, and the review reason's badge.

// The stepper's pulse: a repeating 2-second run, eased in and out, that the view redraws on.
QVariantAnimation* startRoomPulse(QWidget* view);
// Paints the stepper for `status` into `area` (its width spread over three steps). `pulse` is the
// pulse run's progress from 0 to 1, or below 0 for none; the ring is drawn only while the status
// awaits action.
// Without `currentDot` the current step's dot is left out (paintRoomRing draws it over the ring).
void paintRoomStepper(QPainter& painter, const QRectF& area, const QString& status, double pulse, const QFont& font,
                      bool currentDot = true);
// Only the ring and the current dot it rings, as paintRoomStepper draws them at `pulse`: what a
// frame of the pulse changes, painted over a stepper painted without its current dot. Nothing for
// a status that does not await action.
void paintRoomRing(QPainter& painter, const QRectF& area, const QString& status, double pulse);
// Where the ring of a stepper painted in `area` is drawn at its largest (with a pixel of
// antialiasing around it); empty for a status that does not await action.
QRectF roomRingRect(const QRectF& area, const QString& status, Qt::LayoutDirection direction);
// The stepper's height for `font`: the dot with room for its ring and two lines of label.
int roomStepperHeight(const QFont& font);

// The badge of a review reason: its label in semibold on a tint of its colour.
QLabel* roomReviewReasonBadge(const QString& reason, bool small, QWidget* parent);

// The stepper as a widget (the details drawer's).
class RoomStatusStepper : public QWidget {
    Q_OBJECT
public:
    explicit RoomStatusStepper(QWidget* parent = nullptr);
    void setStatus(const QString& status);
    QString status() const { return status_; }
    // Starts the pulse; it runs until the stepper goes away.
    void startPulse();
    bool isPulsing() const { return !pulse_.isNull(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString status_;
    QPointer<QVariantAnimation> pulse_;
};

}  // namespace orvo
