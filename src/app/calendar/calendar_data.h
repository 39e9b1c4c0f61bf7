#pragma once

#include "calendar/availability_rules.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

// What the engagement calendar knows: the bookings it loaded (indexed by availability::Availability)
// and the backend's own answer for a few single days. Administrators and managers load
// "/api/bookings/availability-admin", everyone else "/api/bookings/availability". While started, every
// booking created, updated, approved or deleted on the realtime channel reloads quietly.
//
// Loads may overlap (a live reload while another load runs): each load takes a number, and only the
// reply of the latest one is used; an older reply that comes later is dropped. A quiet reload that
// fails after a successful load keeps the bookings shown and reports quietReloadFailed() instead of
// setting the error text (the screen keeps its calendar); a load with the spinner, or any load
// before the first success, sets the error text.
class CalendarData : public QObject {
    Q_OBJECT
public:
    explicit CalendarData(QObject* parent = nullptr);
    ~CalendarData() override;

    bool isLoading() const { return loading_; }
    const QString& error() const { return error_; }
    bool hasLoaded() const { return loaded_; }
    const availability::Availability& availability() const { return availability_; }
    // The signed-in user's active role (none when nobody is signed in) and today's local date.
    availability::Viewer viewer() const;
    // Grows with every successful load and every day answer: the screens' page caches key on it.
    quint64 revision() const { return revision_; }

    // Registers the realtime listeners (once).
    void startLive();
    // Loads the bookings; with the spinner (`showLoading`) the loading flag is set meanwhile.
    void reload(bool showLoading);
    // Asks the backend for one day's availability; a failure is dropped, nothing changes.
    void loadDay(const QDate& day);
    // Benchmarks and screenshots: the bookings as a successful load would leave them.
    void setBookingsForTesting(QList<Booking> bookings);

signals:
    void changed();
    void quietReloadFailed(const QString& message);

private:
    QCoro::Task<void> load(bool showLoading);
    QCoro::Task<void> loadDayTask(QDate day);
    void onBookingEvent(const QJsonObject& booking);
    void onBookingDeleted(const QString& id);

    availability::Availability availability_;
    QHash<QDate, DayAvailability> dayAnswers_;
    QString error_;
    bool loading_ = false;
    bool loaded_ = false;
    bool live_ = false;
    quint64 generation_ = 0;
    quint64 revision_ = 0;
};

}  // namespace orvo
