/*
 * Pairs a write on a booking with a check that reads the booking back, and hands both to
 * sendWrite, which settles the result. Approvals, requests and cancellations share a check on the
 * status alone; a move is checked by day and start, an edit field by field. Write and check are
 * lambdas that copy their texts but hold the ApiService by reference, so the service must outlive
 * the awaited task.
 */
#include "bookings/booking_writes.h"

#include "bookings/bookings_api.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"

#include <QJsonObject>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace orvo::booking_writes {
namespace {

// The booking as GET /api/bookings/<id> answers it (bare, or under "booking").
QCoro::Task<QJsonObject> readBooking(ApiService& api, QString bookingId)
{
    const QJsonObject reply = co_await bookings_api::getBookingById(api, bookingId);
    const QJsonValue inner = reply.value(u"booking"_s);
    // A reply without an object under "booking" is taken as the booking itself, so a field missing
    // from it later reads as an empty text and not as an error.
    co_return inner.isObject() ? inner.toObject() : reply;
}

QCoro::Task<bool> hasStatus(ApiService& api, QString bookingId, QString status)
{
    const QJsonObject booking = co_await readBooking(api, bookingId);
    co_return booking.value(u"status"_s).toString() == status;
}

QCoro::Task<bool> isAt(ApiService& api, QString bookingId, QString date, QString startTime)
{
    const QJsonObject booking = co_await readBooking(api, bookingId);
    // Cutting to 10 and 5 characters lets "2025-03-04T00:00:00Z" match "2025-03-04" and "09:30:00"
    // match "09:30". `date` is compared uncut, so it must arrive as the bare day. A cancelled
    // booking does not count as moved, even when its day and time agree.
    co_return booking.value(u"date"_s).toString().left(10) == date &&
        booking.value(u"startTime"_s).toString().left(5) == startTime.left(5) &&
        booking.value(u"status"_s).toString() != u"CANCELLED"_s;
}

bool isEmptyValue(const QJsonValue& v)
{
    return v.isUndefined() || v.isNull() || (v.isString() && v.toString().trimmed().isEmpty());
}

// Whether `shown` (the booking's field) holds what `sent` asked for.
bool sameField(const QString& key, const QJsonValue& sent, const QJsonValue& shown)
{
    // Settled before the types are compared: null, a missing value and "  " all equal each other,
    // while a filled value against an empty one is a mismatch.
    if (isEmptyValue(sent) || isEmptyValue(shown)) return isEmptyValue(sent) && isEmptyValue(shown);
    if (sent.isString() && shown.isString()) {
        const QString a = sent.toString().trimmed();
        const QString b = shown.toString().trimmed();
        if (key.endsWith(u"Time"_s)) return a.left(5) == b.left(5);
        if (key == u"date"_s || key.endsWith(u"Date"_s)) return a.left(10) == b.left(10);
        return a == b;
    }
    // Reached by numbers, booleans and pairs of different types; the number 5 and the text "5"
    // differ here.
    return sent == shown;
}

QCoro::Task<bool> showsEdit(ApiService& api, QString bookingId, QJsonObject sent)
{
    const QJsonObject booking = co_await readBooking(api, bookingId);
    int compared = 0;
    for (auto it = sent.constBegin(); it != sent.constEnd(); ++it) {
        if (it.key() == u"status"_s || it.value().isArray() || it.value().isObject()) continue;
        // Must come before sameField: value() gives undefined for a missing key, which would count
        // as an emptied field and turn the check false.
        if (!booking.contains(it.key())) continue;
        if (!sameField(it.key(), it.value(), booking.value(it.key()))) co_return false;
        ++compared;
    }
    // Throwing keeps "cannot tell" apart from false, which would say the edit was not saved. It is
    // also reached when `sent` is empty or holds only lists, objects and the status.
    if (compared == 0) throw std::runtime_error("the booking shows none of the fields sent");
    co_return true;
}

WriteCheck statusCheck(ApiService& api, const QString& bookingId, const QString& status)
{
    // The id and status are copied because the lambda runs after this function has returned and
    // its reference parameters may be gone.
    return {[&api, bookingId, status] { return hasStatus(api, bookingId, status); }, whereToCheck()};
}

}  // namespace

QString whereToCheck() { return tr(u"Look at the booking's status before trying again."_s); }
QString whereToCheckEdit() { return tr(u"Open the booking and look at its information before editing it again."_s); }

QCoro::Task<WriteResult> update(ApiService& api, QString bookingId, JsonBody body)
{
    const QJsonObject sent = body.toObject();
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, body] {
        return bookings_api::updateBooking(api, bookingId, body);
    };
    const WriteCheck check{[&api, bookingId, sent] { return showsEdit(api, bookingId, sent); }, whereToCheckEdit()};
    // Awaiting here, instead of returning sendWrite's task, keeps `write` and `check` alive in
    // this coroutine's frame until sendWrite has finished with them.
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> approve(ApiService& api, QString bookingId)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId] {
        return bookings_api::approveBooking(api, bookingId);
    };
    const WriteCheck check = statusCheck(api, bookingId, u"APPROVED"_s);
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> requestEdit(ApiService& api, QString bookingId, std::optional<QString> message)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, message] {
        return bookings_api::requestEdit(api, bookingId, message);
    };
    const WriteCheck check = statusCheck(api, bookingId, u"NEED_EDIT"_s);
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> requestReschedule(ApiService& api, QString bookingId, std::optional<QString> message)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, message] {
        return bookings_api::requestReschedule(api, bookingId, message);
    };
    const WriteCheck check = statusCheck(api, bookingId, u"NEED_RESCHEDULE"_s);
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> cancel(ApiService& api, QString bookingId, std::optional<QString> reason)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, reason] {
        return bookings_api::cancelBooking(api, bookingId, reason);
    };
    const WriteCheck check = statusCheck(api, bookingId, u"CANCELLED"_s);
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> userReschedule(ApiService& api, QString bookingId, QString date, QString startTime,
                                        QString duration)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, date, startTime, duration] {
        return bookings_api::userRescheduleBooking(api, bookingId, date, startTime, duration);
    };
    // The duration is not part of the check: a booking on the asked day and start counts as moved
    // whatever length it shows.
    const WriteCheck check{[&api, bookingId, date, startTime] { return isAt(api, bookingId, date, startTime); },
                           whereToCheck()};
    co_return co_await sendWrite(write, check);
}

}  // namespace orvo::booking_writes
