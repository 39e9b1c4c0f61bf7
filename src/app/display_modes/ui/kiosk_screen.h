#pragma once

#include "bookings/room_types.h"
#include "display_modes/kiosk_rules.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <map>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace orvo {

class LengthCounter;

class BrandMark;
class ClockTimer;
class KioskRoomCard;
class Spinner;

// The room kiosk at "/kiosk" (every room) and "/kiosk/:room" (one fixed room): the rooms' state at
// this moment, how much of today each is booked and its free half-hour starts, and a walk-in
// booking for today with a name. It polls the agenda every 45 seconds (one poll at a time); a room
// detail left alone for 90 seconds returns to the start. Only a kiosk account books from it: signed
// in as anyone else it shows the rooms and says so.
class KioskScreen : public QWidget {
    Q_OBJECT
public:
    explicit KioskScreen(std::optional<RoomType> fixedRoom, QWidget* parent = nullptr);
    ~KioskScreen() override;

    std::optional<RoomType> fixedRoom() const { return fixedRoom_; }
    std::optional<RoomType> selectedRoom() const { return selected_; }
    std::optional<int> chosenStart() const { return start_; }
    int chosenDuration() const { return duration_; }
    bool isLoading() const { return loading_; }
    bool isBooking() const { return booking_; }
    bool hasLoadError() const { return !loadError_.isEmpty(); }
    qsizetype todaysBookingCount() const { return bookingCount_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void poll();
    QCoro::Task<void> load();
    QCoro::Task<void> book();
    void selectRoom(RoomType room);
    void chooseStart(int start);
    void chooseDuration(int minutes);
    void markActivity();
    void backToStart();
    void rebuild();
    void rebuildGrid();
    void rebuildDetail();
    bool compact() const;
    bool maySubmit() const;
    int nowMinute() const;
    QString today() const;

    std::optional<RoomType> fixedRoom_;
    std::optional<RoomType> selected_;
    std::optional<int> start_;
    int duration_ = 30;
    qsizetype bookingCount_ = 0;
    // Each room's day, read from the day's room bookings off the window's thread at each load.
    std::map<RoomType, kiosk_rules::RoomDay> days_;
    const kiosk_rules::RoomDay& dayOf(RoomType room) const;
    bool loading_ = true;
    bool booking_ = false;
    bool holdingForm_ = false;  // a booking or its outcome's notice is on: no idle return meanwhile
    bool polling_ = false;      // a load runs
    bool pollAgain_ = false;    // one more load once it has ended
    QString loadError_;         // the first load failed: its sentence
    std::optional<bool> styledCompact_;

    QToolButton* back_;
    BrandMark* mark_;
    QLabel* title_;
    QLabel* subtitle_;
    QLabel* time_;
    QLabel* date_;
    QStackedWidget* body_;
    QWidget* spinnerPage_;
    QWidget* errorPage_;
    QLabel* errorText_;
    QPushButton* retry_;
    QWidget* gridPage_;
    QGridLayout* grid_;
    QList<KioskRoomCard*> cards_;
    QWidget* detailPage_;
    QLabel* timesLabel_;
    QLabel* durationLabel_;
    QLabel* nameLabel_;
    QLabel* purposeLabel_;
    QLabel* onlyKiosk_;
    QList<QPushButton*> startButtons_;
    QList<QPushButton*> durationButtons_;
    QLineEdit* name_;
    QLineEdit* purpose_;
    LengthCounter* nameLimit_;
    LengthCounter* purposeLimit_;
    QPushButton* book_;
    Spinner* bookSpinner_;
    ClockTimer* refresh_;
    ClockTimer* idle_;
};

}  // namespace orvo
