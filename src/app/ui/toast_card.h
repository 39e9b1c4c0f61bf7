#pragma once

#include "ui/toast_notification.h"

#include <QColor>
#include <QWidget>

class QTimer;
class QVariantAnimation;

namespace orvo {

// One toast: a painted card 16 px from the window's left and right edges, in the lane kept for
// notices at the window's foot (ui/notice_room.h), that rises, fades in and grows into place over
// 400 ms, and plays the same backwards when it leaves (after its
// duration, or when the close button is pressed). An error has no duration: it stays until it is
// closed or the person acts again in the window (ui/next_action.h).
class ToastCard : public QWidget {
    Q_OBJECT
public:
    struct Colors {
        QColor background, text, accent;
    };
    static Colors colorsFor(ToastType type, bool dark);

    ToastCard(const QString& message, ToastType type, int durationMs, QWidget* window);

    QString message() const { return message_; }
    ToastType type() const { return type_; }
    Colors colors() const { return colors_; }
    // 0 (hidden above its place) to 1 (in place).
    qreal progress() const { return progress_; }
    bool isClosing() const { return closing_; }
    // The close button, in the card's coordinates once it is in place.
    QRect closeButtonRect() const;

    void start();
    // Plays the leaving animation from where the card stands, then deletes it.
    void dismiss();

signals:
    void shown();
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutCard();
    void setProgress(qreal value);
    QRectF textRect() const;

    QString message_;
    ToastType type_;
    Colors colors_;
    QTimer* timer_;
    QVariantAnimation* animation_;
    qreal progress_ = 0;
    bool closing_ = false;
    int cardHeight_ = 0;
};

}  // namespace orvo
