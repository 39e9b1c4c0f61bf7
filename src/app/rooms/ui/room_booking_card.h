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
class RoomBookingCard : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QJsonObject record READ record WRITE setRecord)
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

    QJsonObject record_;
    QString status_;
    std::function<void()> onTap_;
    bool entered_ = false;
    QPointer<QVariantAnimation> entrance_;
    QPointer<QVariantAnimation> pulse_;
};

}  // namespace orvo
