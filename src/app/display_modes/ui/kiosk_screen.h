#pragma once

#include "rooms/room_booking.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace orvo {

// The room kiosk at "/kiosk" (every room) and "/kiosk/:room" (one fixed room). Until its
// agenda and quick booking are built it names the rooms it will show.
class KioskScreen : public QWidget {
    Q_OBJECT
public:
    explicit KioskScreen(std::optional<RoomType> fixedRoom, QWidget* parent = nullptr);

    std::optional<RoomType> fixedRoom() const { return fixedRoom_; }
    // The rooms shown, in display order: the fixed room alone, or all four.
    QList<RoomType> rooms() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::optional<RoomType> fixedRoom_;
    QLabel* title_;
    QLabel* rooms_;
    QLabel* note_;
};

}  // namespace orvo
