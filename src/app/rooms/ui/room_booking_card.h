#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace orvo {

// One room booking in a list (the own bookings, the approvals' queues), painted: a meeting-room
// icon, the room and the purpose, the review reason's badge, the day and span, and the status
// stepper below. A booking that awaits action lies on the normal card surface and pulses; a
// settled one lies on a muted surface. A click, Enter or Space runs the tap action and emits clicked().
//
// A list of many room bookings paints its rows with one card that is never shown: it sets the row's
// record and, for the entrance and the pulse, how long the row has been in sight and the list's
// clock (`shownForMs`, `clockMs`, in milliseconds); `moving` then says whether the row still moves.
class RoomBookingCard : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QJsonObject record READ record WRITE setRecord)
    Q_PROPERTY(qint64 shownForMs READ shownForMs WRITE setShownForMs)
    Q_PROPERTY(qint64 clockMs READ clockMs WRITE setClockMs)
    Q_PROPERTY(bool moving READ isMoving)
public:
    explicit RoomBookingCard(QJsonObject record, std::function<void()> onTap = {}, QWidget* parent = nullptr);

    // Shows newer values in place: the entrance and the pulse are not decided again.
    void setRecord(QJsonObject record);
    QJsonObject record() const { return record_; }
    QString status() const { return status_; }
    // What the card shows, for tests and accessibility.
    QString titleText() const;
    QString whenText() const;
    bool isMuted() const;
    bool isPulsing() const { return !pulse_.isNull(); }
    qint64 shownForMs() const { return shownForMs_; }
    void setShownForMs(qint64 ms);
    qint64 clockMs() const { return clockMs_; }
    void setClockMs(qint64 ms);
    // Painted for a list's row: whether it is entering or pulsing at the times set.
    bool isMoving() const;

    QSize sizeHint() const override;

signals:
    // A tap (after the tap action, when there is one).
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tap();
    // The entrance's progress (0..1) and the pulse's phase (-1: none) to paint with now.
    double entranceRun() const;
    double pulsePhase() const;

    QJsonObject record_;
    QString status_;
    std::function<void()> onTap_;
    bool entered_ = false;
    QPointer<QVariantAnimation> entrance_;
    QPointer<QVariantAnimation> pulse_;
    qint64 shownForMs_ = -1;  // -1: the card is shown itself and runs its own animations
    qint64 clockMs_ = 0;
};

}  // namespace orvo
