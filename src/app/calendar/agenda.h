#pragma once

#include "bookings/booking.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

// The agenda: one month of approved bookings, grouped by day, kept current by the realtime channel.
namespace agenda {

// One day card: the day and its bookings in time order.
struct Day {
    QDate day;
    QList<Booking> bookings;
    bool today = false;
};

// The label key and colour (ARGB) of an engagement type; no type reads as a visit.
struct Engagement {
    QString label;
    QRgb colour;
};
Engagement engagementOf(const std::optional<EngagementType>& type);

// Sorts by day, then by start time as text.
void sortByTime(QList<Booking>& bookings);
// The day cards of a month: the days with bookings in order; in the current month (same year and
// month as today) today's card comes first, with or without bookings, then the other days.
QList<Day> daysOf(const QList<Booking>& bookings, const QDate& shownMonth, const QDate& today);

// What a realtime event does to the held list of `shownMonth`. An approved booking of the shown
// month replaces the held one with its id or joins the list at its place in time (its day, then
// its start time); an approved booking of another month changes nothing; any other status removes
// the booking. Returns whether the list changed.
bool applyUpdate(QList<Booking>& bookings, const Booking& booking, const QDate& shownMonth);
bool applyDelete(QList<Booking>& bookings, const QString& id);

}  // namespace agenda

// The agenda's data: the shown month's approved bookings (GET /api/bookings?month=…&status=APPROVED),
// patched live while started. Loads may overlap (month moves, Retry): each takes a number and only
// the latest one's reply is used.
class AgendaModel : public QObject {
    Q_OBJECT
public:
    explicit AgendaModel(QObject* parent = nullptr);
    ~AgendaModel() override;

    QDate shownMonth() const { return month_; }
    bool isLoading() const { return loading_; }
    const QString& error() const { return error_; }
    const QList<Booking>& bookings() const { return bookings_; }
    QDate today() const;

    void startLive();
    // Loads the month of `anyDay`; the header names it at once.
    void loadMonth(const QDate& anyDay);

signals:
    void changed();

private:
    QCoro::Task<void> load(QDate month);
    void onUpdate(const QJsonObject& booking);
    void onDelete(const QString& id);

    QDate month_;
    QList<Booking> bookings_;
    QString error_;
    bool loading_ = true;
    bool live_ = false;
    quint64 generation_ = 0;
};

}  // namespace orvo
