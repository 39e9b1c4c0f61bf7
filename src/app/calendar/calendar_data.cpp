/*
 * Loads the bookings, adds the backend's single-day answers and publishes both through one
 * availability index. Screen reloads and realtime events meet in load(), which numbers each run,
 * fetches the list, parses it on a worker and applies it only while it is still the newest. Day
 * answers are also held in dayAnswers_, because each successful load replaces the index. Both
 * coroutines hold a QPointer to this object and check it after awaiting, before they touch
 * members.
 */
#include "calendar/calendar_data.h"

#include "bookings/booking_list.h"
#include "bookings/bookings_api.h"
#include "calendar/calendar_api.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/json_fields.h"
#include "core/machine_date.h"
#include "core/off_thread.h"
#include "core/service_clock.h"
#include "notifications/realtime_service.h"
#include "session/app_context.h"
#include "session/auth_provider.h"

#include <QJsonArray>
#include <QPointer>

namespace orvo {

using namespace Qt::StringLiterals;

CalendarData::CalendarData(QObject* parent) : QObject(parent) {}

CalendarData::~CalendarData()
{
    // Listeners are registered only by startLive(), so without it there is nothing to remove.
    if (!live_)
        return;
    auto& realtime = RealtimeService::instance();
    realtime.removeBookingCreatedListener(this, &CalendarData::onBookingEvent);
    realtime.removeBookingUpdatedListener(this, &CalendarData::onBookingEvent);
    realtime.removeBookingApprovedListener(this, &CalendarData::onBookingEvent);
    realtime.removeBookingDeletedListener(this, &CalendarData::onBookingDeleted);
}

availability::Viewer CalendarData::viewer() const
{
    availability::Viewer v;
    // Converted to local time before the date is taken: at UTC+2, 23:00 UTC already belongs to the
    // next day.
    v.today = ServiceClock::instance().now().toLocalTime().date();
    // With no provider or no user the role stays empty; isStaff() is then false and load() asks
    // for the general list.
    if (AuthProvider* auth = AppContext::auth(); auth && auth->user())
        v.role = auth->user()->role;
    return v;
}

void CalendarData::startLive()
{
    if (live_)
        return;
    live_ = true;
    auto& realtime = RealtimeService::instance();
    realtime.addBookingCreatedListener(this, &CalendarData::onBookingEvent);
    realtime.addBookingUpdatedListener(this, &CalendarData::onBookingEvent);
    realtime.addBookingApprovedListener(this, &CalendarData::onBookingEvent);
    realtime.addBookingDeletedListener(this, &CalendarData::onBookingDeleted);
}

// The event's content is not merged in: the whole list is fetched again, without the spinner.
void CalendarData::onBookingEvent(const QJsonObject&) { reload(false); }
void CalendarData::onBookingDeleted(const QString&) { reload(false); }

void CalendarData::reload(bool showLoading) { fireAndForget(load(showLoading), u"[Calendar] load"_s); }

void CalendarData::setBookingsForTesting(QList<Booking> bookings)
{
    // Taking a number makes a load still under way drop its reply instead of overwriting these
    // bookings.
    ++generation_;
    availability_ = availability::Availability(std::move(bookings));
    loading_ = false;
    loaded_ = true;
    error_.clear();
    ++revision_;
    emit changed();
}

void CalendarData::loadDay(const QDate& day) { fireAndForget(loadDayTask(day), u"[Calendar] day"_s); }

QCoro::Task<void> CalendarData::load(bool showLoading)
{
    QPointer<CalendarData> self(this);
    // If load 2 starts while load 1 waits, generation_ becomes 2; load 1 later compares 1 with 2
    // and leaves everything, the loading flag included, to load 2.
    const quint64 generation = ++generation_;
    if (showLoading)
        loading_ = true;
    error_.clear();
    emit changed();
    const bool staff = viewer().isStaff();
    // Filled apart from availability_, so the calendar keeps its present bookings until the new
    // ones are accepted.
    availability::Availability next;
    QString failure;
    try {
        ApiService::RawReply reply;
        if (staff)
            reply = co_await calendar_api::getBookingsAvailabilityForAdminsText(ApiService::instance());
        else
            reply = co_await calendar_api::getBookingsAvailabilityText(ApiService::instance());
        // Years of bookings are read from the reply's bytes, sorted and indexed on a worker; the
        // window keeps drawing. Of each booking only what the calendar indexes and shows is kept
        // (the edit form and the details pages fetch their booking whole).
        struct Indexed {
            BookingListRead read;
            availability::Availability index;
        };
        // Captures the reply by value, so the worker touches no member of this object.
        const auto index = [reply] {
            Indexed out{readBookingList(ApiService::utf8Body(reply), BookingFields::calendar), {}};
            // The bookings are moved into the index here, so the takeAll() below, under the same
            // rule, serves only to raise a failure; its result is dropped.
            if (out.read.complete(BookingListRead::Rule::listRequired))
                out.index = availability::Availability(std::move(out.read.bookings));
            return out;
        };
        Indexed indexed = co_await offThread(index);
        std::move(indexed.read).takeAll(BookingListRead::Rule::listRequired);  // throws what the list's failure is
        next = std::move(indexed.index);
    } catch (...) {
        // Kept as text until the check below, so an overtaken load does not report its failure
        // either. An empty text means success.
        failure = errorMessage(std::current_exception());
    }
    // Gone, or overtaken by a later load: this reply speaks for a list nobody shows any more.
    if (!self || generation != generation_)
        co_return;
    // Read before it is cleared: a quiet load may have overtaken one with the spinner, and its
    // failure must then go to error_ like that of the load it replaced.
    const bool wasLoading = loading_;
    loading_ = false;
    if (failure.isEmpty()) {
        // The day answers stay: they are the backend's word on those days.
        for (auto it = dayAnswers_.cbegin(); it != dayAnswers_.cend(); ++it)
            next.setDayAvailability(it.key(), it.value());
        availability_ = std::move(next);
        loaded_ = true;
        ++revision_;
        emit changed();
        co_return;
    }
    if (!wasLoading && !showLoading && loaded_) {
        emit changed();
        emit quietReloadFailed(failure);
        co_return;
    }
    error_ = failure;
    emit changed();
}

QCoro::Task<void> CalendarData::loadDayTask(QDate day)
{
    QPointer<CalendarData> self(this);
    try {
        const QJsonObject reply = co_await bookings_api::getDayAvailability(ApiService::instance(), MachineDate::date(day));
        DayAvailability answer = DayAvailability::fromJson(reply);
        if (!self)
            co_return;
        // Stored twice: availability_ shows the answer now, dayAnswers_ carries it into the index
        // of the next load.
        dayAnswers_.insert(day, answer);
        availability_.setDayAvailability(day, std::move(answer));
        ++revision_;
        emit changed();
    } catch (...) {
        // The day keeps its computed free half-days.
    }
}

}  // namespace orvo
