#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvo::standin {

// The wire values of a booking's duration, shortest first: the one at index i lasts i + 1 hours.
extern const QStringList kDurations;
// The rooms a booking can take.
extern const QStringList kRooms;

// Engagement and event bookings as the backend keeps them (plain JSON records), with the
// occupancy rules the backend applies to the calendar: only approved bookings take half-days.
class BookingStore
{
public:
    // Adds a booking; "id" must be set. Missing "status" becomes CREATED, missing "kind"
    // ENGAGEMENT, missing times now. Returns the stored record.
    QJsonObject add(QJsonObject booking);
    // The same for a booking whose id is known to be new (just made by StandInData::newId), without
    // looking for it first: for filling the store with thousands of bookings.
    QJsonObject addNew(QJsonObject booking);
    QJsonObject* find(const QString& id);
    const QJsonObject* find(const QString& id) const;
    QList<QJsonObject> all() const { return m_items; }
    bool remove(const QString& id);

    // Whether a booking takes its days whole: events, innovation exchanges and hackathons.
    static bool takesWholeDay(const QJsonObject& booking);
    // The half-days of its day a booking takes (morning 09-13, afternoon 13-17).
    static std::pair<bool, bool> halvesOf(const QJsonObject& booking);
    // The days of a booking: its "eventDates" when it has any, else its "date".
    static QList<QDate> daysOf(const QJsonObject& booking);

    // What takes each half of a day: the id of an approved booking (or "PREP:<id>" for the
    // preparation or teardown half-day of an innovation exchange), empty when free. A booking
    // named by exceptId is left out, so a booking never conflicts with itself.
    struct DayUse
    {
        QString morning;
        QString afternoon;
    };
    DayUse useOf(const QDate& day, const QString& exceptId = {}) const;
    // Whether the booking could be approved without taking a half-day that another approved
    // booking holds; the id of that booking when it could not.
    std::optional<QString> conflictFor(const QJsonObject& booking) const;

    // The availability object of one day, as GET /api/bookings/availability/{date} answers it.
    QJsonObject dayAvailability(const QDate& day, const QString& engagementType) const;

private:
    // Missing "status", "kind" and times filled in as add() documents.
    static QJsonObject withDefaults(QJsonObject booking);

    QList<QJsonObject> m_items;
};

} // namespace orvo::standin
