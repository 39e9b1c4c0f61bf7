#pragma once

#include "notifications/app_notification.h"

#include <QFrame>

class QLabel;

namespace orvo {
class ClampedLabel;
}

namespace orvo {

// One entry of the inbox: the type's icon, the title (bold while unread) with a blue dot, the
// message in at most two lines and the relative time. A click opens it; dragging it towards the
// start edge (or the Delete key) deletes it.
class NotificationCard : public QFrame {
    Q_OBJECT
public:
    NotificationCard(AppNotification notification, QWidget* parent = nullptr);

    const AppNotification& notification() const { return notification_; }
    // Re-sets the relative time from now.
    void refreshTime();
    QString timeText() const;

    // The icon name and colour of a notification type.
    static QString iconOf(NotificationType type);
    static QColor colorOf(NotificationType type);

signals:
    void clicked(const QString& id);
    void swiped(const QString& id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:

    AppNotification notification_;
    ClampedLabel* message_;
    QLabel* time_;
    QPoint pressAt_;
    int dragX_ = 0;
    bool pressed_ = false;
};

}  // namespace orvo
