#pragma once

#include "rooms/room_booking.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace orvo {

// One room's day: a timeline from 08:00 to 20:00 in half-hour rows where the booked booked stand as
// green (approved) or orange blocks, a detail view of one slot, and Book, which leads to the form.
// The flow gives it a step label and a Back action.
class RoomDaySheet : public QWidget {
    Q_OBJECT
public:
    // Asks its panel for kRoomsPanelHeight.
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    RoomDaySheet(RoomType room, QList<QJsonObject> booked, QDate date, std::function<void()> onBook,
                 std::function<void()> onBack = {}, QString stepLabel = {}, QWidget* parent = nullptr);

    RoomType room() const { return room_; }
    // Shows a newer list of the day's booked (a booking of another person arrived meanwhile).
    void setSlots(QList<QJsonObject> booked);

private:
    void buildTimeline();
    QWidget* freeRow(int minute);
    QWidget* bookedBlock(const QJsonObject& slot, int rows, bool approved, int height);
    void showSlotDetail(const QJsonObject& slot);

    RoomType room_;
    QList<QJsonObject> slots_;
    QDate date_;
    QWidget* timeline_ = nullptr;
    QVBoxLayout* timelineLayout_ = nullptr;
};

}  // namespace orvo
