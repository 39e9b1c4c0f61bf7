#pragma once

#include "rooms/room_booking.h"

#include <QJsonObject>
#include <QList>
#include <QWidget>

#include <functional>

namespace orvo {

// One room on the rooms screen, painted: its photo (or its accent colour and icon), a badge with
// "BUSY" or its free hours, its name, capacity, a usage bar with "%s% used" and the counts of
// approved and pending booked. A click or Enter opens the room's day sheet.
class RoomCard : public QWidget {
    Q_OBJECT
public:
    RoomCard(RoomType room, std::function<void()> open, QWidget* parent = nullptr);

    RoomType room() const { return room_; }
    void setFigures(const QList<QJsonObject>& booked, bool busy);
    // What the card shows, for tests and accessibility.
    QString badgeText() const;
    QString usageText() const;
    bool isBusy() const { return busy_; }
    int approved() const { return approved_; }
    int pending() const { return pending_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RoomType room_;
    std::function<void()> open_;
    QPixmap photo_;
    int freeHours_ = 12;
    double usage_ = 0;
    int approved_ = 0;
    int pending_ = 0;
    bool busy_ = false;
};

}  // namespace orvo
