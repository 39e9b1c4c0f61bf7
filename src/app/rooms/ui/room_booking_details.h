#pragma once

#include "rooms/room_booking_record.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>

class QStackedLayout;
class QVBoxLayout;
class QLabel;

namespace orvo {

class RoomStatusStepper;

// The drawer of one room booking: its room, status stepper, review reason and requests, schedule
// (with the former one struck through), details and who booked it, and the review actions that
// the signed-in viewer is offered for its status. It shows the record as last loaded; approve,
// the two requests and cancel end the drawer, edit and reschedule load the record again.
class RoomBookingDetails : public QWidget {
    Q_OBJECT
public:
    RoomBookingDetails(QString roomBookingId, std::function<void()> close, QWidget* parent = nullptr);

    QJsonObject record() const { return record_; }
    bool isLoading() const { return loading_; }
    QString errorText() const { return error_; }
    bool isBusy() const { return busy_; }
    // The actions currently offered (empty while loading or failed).
    QList<room_booking_record::Action> actions() const { return shownActions_; }
    // Runs an action as its tile would.
    void trigger(room_booking_record::Action action);

signals:
    // After each load (successful or not) and after each action has ended.
    void settled();

private:
    QCoro::Task<void> load();
    QCoro::Task<void> run(room_booking_record::Action action);
    void rebuild();
    void setBusy(bool on);
    QWidget* header(QWidget* parent);
    QWidget* actionTiles(QWidget* parent);
    void share();
    room_booking_record::Viewer viewer() const;

    QString id_;
    std::function<void()> close_;
    QJsonObject record_;
    bool loading_ = true;
    QString error_;
    bool busy_ = false;
    QList<room_booking_record::Action> shownActions_;
    bool pulseStarted_ = false;

    QStackedLayout* stack_ = nullptr;
    QWidget* loadingPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QWidget* contentPage_ = nullptr;
    QPointer<QWidget> content_;
    QList<QWidget*> tiles_;
};

}  // namespace orvo
