#include "booking_flow/booking_flow_writes.h"

#include "booking_flow/booking_flow_api.h"
#include "bookings/bookings_api.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/l10n/l10n.h"

#include <QJsonArray>
#include <QSet>

using namespace Qt::StringLiterals;

namespace orvo::booking_flow_writes {
namespace {

QString idOf(const QJsonObject& booking) { return ApiService::jsonTextForm(booking.value(u"id"_s)); }

QCoro::Task<QList<QJsonObject>> ownBookings(ApiService& api)
{
    QList<QJsonObject> out;
    for (const QJsonValue& entry : ApiService::listIn(co_await bookings_api::getMyBookings(api), u"bookings"_s))
        out << entry.toObject();
    co_return out;
}

// Whether a booking of the request's kind and organization is among the own bookings now and was
// not among `before`.
QCoro::Task<bool> madeSince(ApiService& api, QSet<QString> before, QJsonObject asked)
{
    const auto same = [&asked](const QJsonObject& booking, const QString& key) {
        return booking.value(key).toString().trimmed() == asked.value(key).toString().trimmed();
    };
    for (const QJsonObject& booking : co_await ownBookings(api))
        if (!before.contains(idOf(booking)) && same(booking, u"kind"_s) && same(booking, u"companyName"_s)) co_return true;
    co_return false;
}

}  // namespace

QString whereToCheckFit() { return tr(u"Save it again to go on: at worst the assessment is kept twice."_s); }

QCoro::Task<WriteResult> saveFit(ApiService& api, QJsonObject answers, QString organizationName,
                                 std::optional<QString> vertical)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, answers, organizationName, vertical] {
        return booking_flow_api::saveFitAssessment(api, answers, organizationName, vertical);
    };
    const WriteCheck check{{}, whereToCheckFit()};
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> createBooking(ApiService& api, JsonBody body)
{
    WriteCheck check;
    std::exception_ptr unread;
    try {
        QSet<QString> before;
        for (const QJsonObject& booking : co_await ownBookings(api)) before.insert(idOf(booking));
        check.lookUp = [&api, before, asked = body.toObject()] { return madeSince(api, before, asked); };
    } catch (...) {
        unread = std::current_exception();
    }
    // A request whose page has gone is not sent. Otherwise, without the bookings as they were, a
    // booking found later may be an earlier one: a lost answer stays unsure.
    if (isCancellation(unread)) co_return WriteResult{WriteOutcome::failed, {}, unread, errorMessage(unread)};
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, body] { return booking_flow_api::createBooking(api, body); };
    co_return co_await sendWrite(write, check);
}

}  // namespace orvo::booking_flow_writes
