/*
 * Sends each change to a room booking together with a way to find out afterwards whether it took
 * effect. Every write coroutine builds two callables, the request and a check that reads the
 * backend again, and hands both to sendWrite, which settles the outcome. Changes to a known
 * booking are checked by its id through shows; a new one has no id here yet, so made searches the
 * list for it. The callables hold api by reference, so the ApiService must outlive the returned
 * task.
 */
#include "rooms/room_writes.h"

#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "rooms/rooms_api.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace orvo::room_writes {
namespace {

using Write = std::function<QCoro::Task<QJsonObject>()>;

// The room booking as GET /api/rooms/<id> answers it (bare, or under "booking").
QCoro::Task<QJsonObject> readRoomBooking(ApiService& api, QString id)
{
    const QJsonObject reply = co_await rooms_api::getRoomBooking(api, id);
    const QJsonValue inner = reply.value(u"booking"_s);
    co_return inner.isObject() ? inner.toObject() : reply;
}

QString text(const QJsonObject& record, const QString& key) { return record.value(key).toString(); }
// Cuts "09:00:00" to "09:00", so a time with seconds equals one without.
QString time(const QJsonObject& record, const QString& key) { return text(record, key).left(5); }

// Whether the room booking shows every field of `expected` (times compared to the minute).
QCoro::Task<bool> shows(ApiService& api, QString id, QJsonObject expected)
{
    const QJsonObject record = co_await readRoomBooking(api, id);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const QJsonValue value = record.value(it.key());
        // The rule follows the key, then the value: a key ending in "Time" compares five
        // characters, text ignores blanks at its ends, and anything else, such as a numeric
        // attendees, must be equal as JSON. A record without attendees therefore fails when a
        // count is expected.
        const bool same = it.key().endsWith(u"Time"_s) ? value.toString().left(5) == it.value().toString().left(5)
                          : value.isString()           ? value.toString().trimmed() == it.value().toString().trimmed()
                                                       : value == it.value();
        if (!same) co_return false;
    }
    co_return true;
}

QCoro::Task<bool> made(ApiService& api, QJsonObject asked)
{
    const QJsonArray list = ApiService::listIn(co_await rooms_api::getRoomBookings(api), u"bookings"_s);
    for (const QJsonValue& entry : list) {
        const QJsonObject record = entry.toObject();
        // A cancelled booking with the same fields does not show that the new one was made.
        if (text(record, u"status"_s) == u"CANCELLED"_s) continue;
        // Only the first 10 characters of the record's date count, so a date followed by a time of
        // day still matches. Attendees and vertical are not compared.
        if (text(record, u"room"_s) == text(asked, u"room"_s) && text(record, u"date"_s).left(10) == text(asked, u"date"_s) &&
            time(record, u"startTime"_s) == time(asked, u"startTime"_s) &&
            time(record, u"endTime"_s) == time(asked, u"endTime"_s) &&
            text(record, u"purpose"_s).trimmed() == text(asked, u"purpose"_s).trimmed())
            co_return true;
    }
    co_return false;
}

WriteCheck showsCheck(ApiService& api, const QString& id, const QJsonObject& expected)
{
    // The lambda keeps its own copies of id and expected because it runs after this function has
    // returned, when the temporary object that statusCheck passes in is already gone.
    return {[&api, id, expected] { return shows(api, id, expected); }, whereToCheck()};
}

WriteCheck statusCheck(ApiService& api, const QString& id, const QString& status)
{
    return showsCheck(api, id, QJsonObject{{u"status"_s, status}});
}

}  // namespace

QString whereToCheck() { return tr(u"Look at the booking's status before trying again."_s); }
QString whereToCheckNew() { return tr(u"Look at the room's bookings for that day before booking again."_s); }

QCoro::Task<WriteResult> create(ApiService& api, JsonBody body)
{
    const QJsonObject asked = body.toObject();
    const Write write = [&api, body] { return rooms_api::createRoomBooking(api, body); };
    const WriteCheck check{[&api, asked] { return made(api, asked); }, whereToCheckNew()};
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> approve(ApiService& api, QString id)
{
    const Write write = [&api, id] { return rooms_api::approve(api, id); };
    const WriteCheck check = statusCheck(api, id, u"APPROVED"_s);
    // Both callables are locals of this coroutine, so they stay alive in its frame until sendWrite
    // has finished.
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> requestEdit(ApiService& api, QString id, QString message)
{
    const Write write = [&api, id, message] { return rooms_api::requestEdit(api, id, message); };
    const WriteCheck check = statusCheck(api, id, u"NEED_EDIT"_s);
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> requestReschedule(ApiService& api, QString id, QString message)
{
    const Write write = [&api, id, message] { return rooms_api::requestReschedule(api, id, message); };
    const WriteCheck check = statusCheck(api, id, u"NEED_RESCHEDULE"_s);
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> reschedule(ApiService& api, QString id, QString date, QString startTime, QString endTime)
{
    const Write write = [&api, id, date, startTime, endTime] { return rooms_api::reschedule(api, id, date, startTime, endTime); };
    // The status is not part of this check: the date and both times showing in the record are
    // enough.
    const WriteCheck check = showsCheck(
        api, id, QJsonObject{{u"date"_s, date}, {u"startTime"_s, startTime}, {u"endTime"_s, endTime}});
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> edit(ApiService& api, QString id, QString purpose, std::optional<int> attendees)
{
    const Write write = [&api, id, purpose, attendees] { return rooms_api::edit(api, id, purpose, attendees); };
    // Without a count, attendees is left out of the comparison, so the number already in the
    // record cannot make the check fail.
    QJsonObject expected{{u"purpose"_s, purpose.trimmed()}};
    if (attendees) expected.insert(u"attendees"_s, *attendees);
    const WriteCheck check = showsCheck(api, id, expected);
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> cancel(ApiService& api, QString id, QString reason)
{
    const Write write = [&api, id, reason] { return rooms_api::cancel(api, id, reason); };
    // The status alone settles it; the reason is not looked for in the record.
    const WriteCheck check = statusCheck(api, id, u"CANCELLED"_s);
    co_return co_await sendWrite(write, check);
}

}  // namespace orvo::room_writes
