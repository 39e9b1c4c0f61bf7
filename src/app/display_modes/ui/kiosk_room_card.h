#pragma once

#include "bookings/room_types.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QRectF>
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

    // Where the card's parts stand at its present size (left to right; mirrored when painted right
    // to left). A card too short for the stacked parts puts the name beside the status pill and
    // leaves out the bookings' line before anything else; the name and the count always show.
    struct Layout {
        QRectF pill;
        QRectF percent;
        QRectF bar;
        QRectF name;
        QRectF spans;  // empty when it is left out
        QRectF count;
        bool beside = false;  // the name on the pill's row
    };

    explicit KioskRoomCard(RoomType room, QWidget* parent = nullptr);
    RoomType room() const { return room_; }
    void setState(const State& state);
    const State& state() const { return state_; }
    Layout layout() const;
    // The line of today's bookings: the first ones, or with none "Free all day" while a start is
    // still free, and "No more free slots today" once none is (after the last start).
    QString bookingsLine() const;
    // The least height that shows the name, the pill, the bar and the count.
    static constexpr int kLeastHeight = 68;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoomType room_;
    State state_;
    QPixmap photo_;
};

}  // namespace orvo
