/*
 * Turns a month of approved bookings into day cards and keeps the list in step with realtime
 * events. The free functions work on a plain list and need nothing from the model: sortByTime sets
 * the order that applyUpdate relies on for its insertions, and daysOf groups the list for display.
 * AgendaModel owns the list, fills it through an asynchronous load and passes each event to
 * applyUpdate or applyDelete, emitting changed only when the list was altered. The shown month is
 * both the one loaded and the one events are tested against.
 */
#include "calendar/agenda.h"

#include "bookings/booking_list.h"
#include "bookings/bookings_api.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/json_fields.h"
#include "core/machine_date.h"
#include "core/off_thread.h"
#include "core/service_clock.h"
#include "notifications/realtime_service.h"

#include <QPointer>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace agenda {

namespace {
// Start times compare as text, which agrees with the clock only while hours are zero-padded:
// "09:00" sorts before "10:00", but "9:00" would sort after it.
bool before(const Booking& a, const Booking& b)
{
    const QDate da = a.date.date(), db = b.date.date();
    return da != db ? da < db : a.startTime < b.startTime;
}
bool sameMonth(const QDate& a, const QDate& b) { return a.year() == b.year() && a.month() == b.month(); }
}  // namespace

// An empty optional equals neither enumerator, so it falls through to the visit, as does a type
// not tested here.
Engagement engagementOf(const std::optional<EngagementType>& type)
{
    if (type == EngagementType::INNOVATION_EXCHANGE)
        return {u"Innovation Exchange"_s, 0xFF06B6D4};
    if (type == EngagementType::HACKATHON)
        return {u"Hackathon"_s, 0xFF8B5CF6};
    return {u"Orvo Visit"_s, 0xFF3B82F6};
}

void sortByTime(QList<Booking>& bookings) { std::stable_sort(bookings.begin(), bookings.end(), before); }

QList<Day> daysOf(const QList<Booking>& bookings, const QDate& shownMonth, const QDate& today)
{
    QList<Day> days;
    for (const Booking& b : bookings) {
        const QDate d = b.date.date();
        auto it = std::find_if(days.begin(), days.end(), [&](const Day& day) { return day.day == d; });
        if (it == days.end()) {
            days.append({d, {}, d == today});
            // Appending may reallocate the list, so the iterator is taken afresh before it is
            // used.
            it = days.end() - 1;
        }
        it->bookings.append(b);
    }
    std::stable_sort(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.day < b.day; });
    // Today's card is lifted out of date order: with today the 15th and bookings on the 3rd, 15th
    // and 20th, the cards run 15, 3, 20. With nothing on the 15th an empty card still leads.
    if (sameMonth(shownMonth, today)) {
        const auto it = std::find_if(days.begin(), days.end(), [&](const Day& day) { return day.day == today; });
        Day first = it == days.end() ? Day{today, {}, true} : *it;
        if (it != days.end())
            days.erase(it);
        days.prepend(first);
    }
    return days;
}

bool applyUpdate(QList<Booking>& bookings, const Booking& booking, const QDate& shownMonth)
{
    if (booking.status != BookingStatus::APPROVED)
        return applyDelete(bookings, booking.id);
    if (!sameMonth(booking.date.date(), shownMonth))
        return false;
    // The old entry goes first, so a booking moved from 09:00 to 14:00 is not held twice. The
    // search below needs the list to be sorted by the same comparison.
    bookings.removeIf([&](const Booking& b) { return b.id == booking.id; });
    // Its place in time: after every booking that comes before it or starts with it.
    const auto at = std::upper_bound(bookings.begin(), bookings.end(), booking, before);
    bookings.insert(at - bookings.begin(), booking);
    return true;
}

bool applyDelete(QList<Booking>& bookings, const QString& id)
{
    return bookings.removeIf([&](const Booking& b) { return b.id == id; }) > 0;
}

}  // namespace agenda

AgendaModel::AgendaModel(QObject* parent) : QObject(parent)
{
    const QDate t = today();
    month_ = QDate(t.year(), t.month(), 1);
}

// Unregisters the same object and method pairs that startLive registered, so the realtime service
// holds no callback into a destroyed model.
AgendaModel::~AgendaModel()
{
    if (!live_)
        return;
    auto& realtime = RealtimeService::instance();
    realtime.removeBookingCreatedListener(this, &AgendaModel::onUpdate);
    realtime.removeBookingUpdatedListener(this, &AgendaModel::onUpdate);
    realtime.removeBookingApprovedListener(this, &AgendaModel::onUpdate);
    realtime.removeBookingDeletedListener(this, &AgendaModel::onDelete);
}

QDate AgendaModel::today() const { return ServiceClock::instance().now().toLocalTime().date(); }

void AgendaModel::startLive()
{
    // A second call would register every listener again and handle each event twice.
    if (live_)
        return;
    live_ = true;
    auto& realtime = RealtimeService::instance();
    // Created, updated and approved events share one handler, because the booking's status, not
    // the kind of event, decides what happens to the list.
    realtime.addBookingCreatedListener(this, &AgendaModel::onUpdate);
    realtime.addBookingUpdatedListener(this, &AgendaModel::onUpdate);
    realtime.addBookingApprovedListener(this, &AgendaModel::onUpdate);
    realtime.addBookingDeletedListener(this, &AgendaModel::onDelete);
}

void AgendaModel::onUpdate(const QJsonObject& json)
{
    Booking booking;
    try {
        booking = Booking::fromJson(json);
    } catch (...) {
        return;  // an event that does not decode changes nothing
    }
    if (agenda::applyUpdate(bookings_, booking, month_))
        emit changed();
}

void AgendaModel::onDelete(const QString& id)
{
    if (agenda::applyDelete(bookings_, id))
        emit changed();
}

void AgendaModel::loadMonth(const QDate& anyDay) { fireAndForget(load(QDate(anyDay.year(), anyDay.month(), 1)), u"[Agenda] load"_s); }

// The month is taken by value: loadMonth passes a temporary, and a reference to it would dangle
// once the coroutine suspends.
QCoro::Task<void> AgendaModel::load(QDate month)
{
    // The model may be destroyed while the coroutine is suspended, so only locals are used after
    // an await until this pointer has been checked.
    QPointer<AgendaModel> self(this);
    const quint64 generation = ++generation_;
    loading_ = true;
    error_.clear();
    month_ = month;
    emit changed();
    QList<Booking> bookings;
    QString failure;
    try {
        const ApiService::RawReply reply =
            co_await bookings_api::getConfirmedBookingsText(ApiService::instance(), MachineDate::month(month));
        // Read from the reply's bytes and sorted on a worker: a busy month does not hold the window.
        const auto decode = [reply] {
            BookingListRead read = readBookingList(ApiService::utf8Body(reply));
            if (read.complete(BookingListRead::Rule::listRequired))
                agenda::sortByTime(read.bookings);
            return read;
        };
        bookings = (co_await offThread(decode)).takeAll(BookingListRead::Rule::listRequired);
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    // Gone, or overtaken by a later load (another month asked for meanwhile).
    if (!self || generation != generation_)
        co_return;
    loading_ = false;
    if (failure.isEmpty()) {
        bookings_ = std::move(bookings);
    } else {
        error_ = failure;
    }
    emit changed();
}

}  // namespace orvo
