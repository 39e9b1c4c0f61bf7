/*
 * Finds out whether a booking whose request failed was made after all. worthALook() picks the
 * failures that leave this open, and lookFor() fetches the agenda and searches it for the booking
 * sent.
 */
#include "display_modes/booking_check.h"

#include "core/api_errors.h"
#include "display_modes/agenda_times.h"
#include "display_modes/display_modes_api.h"

namespace orvo::booking_check {

using namespace Qt::StringLiterals;

bool agendaHolds(const QJsonObject& agenda, const QJsonObject& sent)
{
    QList<QJsonObject> listed;
    try {
        listed = agenda_times::agendaList(agenda, "roomBookings"_L1);
    } catch (const std::exception&) {
        return false;
    }
    // A missing or non-text field reads as empty, so two entries lacking the same field agree on
    // it.
    const auto text = [](const QJsonObject& o, const QString& key) { return o.value(key).toString().trimmed(); };
    for (const QJsonObject& booking : listed) {
        bool same = true;
        for (const QString& key : {u"room"_s, u"date"_s, u"startTime"_s, u"endTime"_s, u"purpose"_s})
            same = same && text(booking, key) == text(sent, key);
        if (same) return true;
    }
    return false;
}

bool worthALook(const std::exception& failure)
{
    if (replyLost(failure)) return true;
    auto* refused = dynamic_cast<const ApiException*>(&failure);
    // 409 is HTTP's Conflict status.
    return refused && refused->status() == 409;
}

// Takes the booking by value so it survives the suspension; the service and the agenda pointer
// must outlive the task.
QCoro::Task<Outcome> lookFor(ApiService& api, QJsonObject sent, QJsonObject* agenda)
{
    QJsonObject reply;
    try {
        reply = co_await display_modes_api::getKioskAgenda(api);
    } catch (const std::exception&) {
        co_return Outcome::unknown;
    }
    const bool there = agendaHolds(reply, sent);
    // Moved out only after the search, which still needs the reply. A failed fetch leaves the
    // caller's agenda untouched.
    if (agenda) *agenda = std::move(reply);
    co_return there ? Outcome::booked : Outcome::notBooked;
}

}  // namespace orvo::booking_check
