#pragma once

#include "core/json_body.h"
#include "rooms/room_booking.h"
#include "rooms/room_rules.h"

#include <QDate>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;
class QGridLayout;
class QToolButton;

namespace orvo {

class ClockTimer;
class RoomCard;
class RoomDaySheet;

// How busy the venue's four rooms are on one weekday, and the start of a room booking: a strip
// of the seven days of a week over a notice, a spinner or one card per room. A card opens the
// room's day sheet, whose Book opens the booking form, both in one panel. In the room booking
// flow (inFlow) the sheet and the form are its steps 2 and 3 of 3 and carry a Back button.
// While today is shown the rooms reload quietly every 30 seconds, and whenever a room booking of
// the shown day is created or changed elsewhere.
class RoomsScreen : public QWidget {
    Q_OBJECT
public:
    // Asks its panel for kRoomsPanelHeight.
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    explicit RoomsScreen(bool inFlow, QWidget* parent = nullptr);
    ~RoomsScreen() override;

    static constexpr int kRefreshMs = 30000;
    // A sideways scroll of one wheel notch, or a drag of this many pixels across the days, changes the week.
    static constexpr int kSwipeNotch = 120;
    static constexpr int kDragDistance = 40;

    QDate selectedDate() const { return selected_; }
    int weekOffset() const { return weekOffset_; }
    const room_rules::SlotTable& table() const { return table_; }
    bool isLoading() const { return loading_; }
    QString errorText() const { return error_; }

    // Posts the create request; true on success. A reply without an id is a success too: the
    // booking exists, and sending it again would make a second one.
    QCoro::Task<bool> submitBooking(JsonBody body, QWidget* form);

signals:
    void loaded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<void> load(bool showLoading);
    void reload(bool showLoading);
    void selectDate(const QDate& date);
    void changeWeek(int delta);
    void refreshStrip();
    void refreshBody();
    void showRoomDetail(RoomType room, QWidget* context);
    void showBookingForm(RoomType room);
    void onRoomBookingChanged(const QJsonObject& roomBooking);
    QDate today() const;
    int nowMinutes() const;

    bool inFlow_;
    QDate selected_;
    int weekOffset_ = 0;
    bool loading_ = true;
    QString error_;
    room_rules::SlotTable table_;
    quint64 requestSeq_ = 0;

    QPoint dragFrom_;
    int swipeTravel_ = 0;

    QWidget* weekStrip_ = nullptr;
    QLabel* month_ = nullptr;
    QPushButton* todayButton_ = nullptr;
    std::array<QToolButton*, 7> days_{};
    QStackedWidget* body_ = nullptr;
    QWidget* weekendPage_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QWidget* gridPage_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QList<RoomCard*> cards_;
    ClockTimer* timer_ = nullptr;
    QPointer<RoomDaySheet> openSheet_;
};

}  // namespace orvo
