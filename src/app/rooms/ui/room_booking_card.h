#pragma once

#include <QJsonObject>
#include <QPixmap>
#include <QTransform>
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
// Such a list keeps a row's face as a picture and moves the picture: `layer` "still" paints the
// card at rest without its pulse ring (the picture; a card that pulses leaves out the dot the ring
// surrounds), "motion" only the ring and that dot (nothing else; within `motionRect`), "" all of
// it as it stands now. The motion layer over the still one makes the whole card. `entranceOpacity` and
// `entranceTransform` say how the picture stands in its row at this moment of the entrance.
class RoomBookingCard : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QJsonObject record READ record WRITE setRecord)
    Q_PROPERTY(qint64 shownForMs READ shownForMs WRITE setShownForMs)
    Q_PROPERTY(qint64 clockMs READ clockMs WRITE setClockMs)
    Q_PROPERTY(bool moving READ isMoving)
    Q_PROPERTY(QString layer READ layer WRITE setLayer)
    Q_PROPERTY(QRect motionRect READ motionRect)
    Q_PROPERTY(double entranceOpacity READ entranceOpacity)
    Q_PROPERTY(QTransform entranceTransform READ entranceTransform)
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
    QString layer() const { return layer_; }
    void setLayer(const QString& layer);
    // Where the pulse ring is drawn at its largest (empty when the card does not pulse now).
    QRect motionRect() const;
    double entranceOpacity() const;
    // Scales the card about its middle as the entrance has it now (identity once entered).
    QTransform entranceTransform() const;

    QSize sizeHint() const override;

signals:
    // A tap (after the tap action, when there is one).
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The card at rest; the pulse ring too when `ring`.
    void paintFace(QPainter& painter, bool ring);
    // The ring and the dot it rings, at the pulse's phase now.
    void paintRing(QPainter& painter);
    QRectF box() const;
    QRectF stepperArea() const;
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
    QString layer_;
    // While the card enters on its own, its face as a picture (painted once; it fades and grows).
    QPixmap entering_;
};

}  // namespace orvo
