#pragma once

#include "bookings/room_types.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QStringList>

namespace orvo {

// A room's card on the kiosk's grid: its photo (a plain dark panel without one) under a darkening
// gradient, "In use" or "Free now", today's occupancy as a percentage and a bar, the room's name,
// the first bookings of today and the count of free half-hour starts. Painted; a press selects it.
class KioskRoomCard : public QAbstractButton {
    Q_OBJECT
public:
    struct State {
        QString label;
        bool inUse = false;
        double occupancy = 0;
        QStringList spans;  // "10:00–11:00", at most three (two compact)
        int freeStarts = 0;
        bool compact = false;
    };

    explicit KioskRoomCard(RoomType room, QWidget* parent = nullptr);
    RoomType room() const { return room_; }
    void setState(const State& state);
    const State& state() const { return state_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoomType room_;
    State state_;
    QPixmap photo_;
};

}  // namespace orvo
