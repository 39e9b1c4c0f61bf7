/*
 * Reads the area queue's reply and decides what the queue page shows of it. Control runs from
 * fromJson to chooseTab, whose result visibleAreas turns into the list of areas that
 * visibleBookings and rowsOf filter by. The bookings stay raw JSON, and each function picks the
 * keys it needs, so a missing key shows up as an empty text or a false value and not as an error.
 * No state is kept here: the previous tab and today's date come from the caller.
 */
#include "approvals/area_queue.h"

#include "core/json_fields.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"

#include <QJsonArray>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

AreaQueue AreaQueue::fromJson(const QJsonObject& json)
{
    AreaQueue q;
    for (const QJsonValue v : json.value(u"areas"_s).toArray())
        q.areas.append(v.toString());
    for (const QJsonValue v : json.value(u"bookings"_s).toArray())
        q.bookings.append(v.toObject());
    const QJsonObject summary = json.value(u"resumo"_s).toObject();
    // Bounded to 0..kCountMax before the cast, so a huge number in the reply cannot overflow the
    // int.
    const auto count = [&summary](const QString& key) { return int(json::clampedWhole(summary.value(key), 0, json::kCountMax, 0)); };
    q.waitingOnMe = count(u"esperandoMim"_s);
    q.waitingOnRequester = count(u"esperandoSolicitante"_s);
    q.signedOff = count(u"assinados"_s);
    return q;
}

namespace area_queue {

int pendingFor(const AreaQueue& queue, const QString& area)
{
    int n = 0;
    for (const QJsonObject& b : queue.bookings) {
        for (const QJsonValue e : b.value(u"areaApprovals"_s).toArray()) {
            // An entry without a status counts as pending too, since an empty text is not READY.
            if (e.toObject().value(u"area"_s).toString() == area && e.toObject().value(u"status"_s).toString() != u"READY"_s) {
                ++n;
                // A booking counts once, even if it lists the area twice.
                break;
            }
        }
    }
    return n;
}

std::optional<QString> chooseTab(const AreaQueue& queue, const std::optional<QString>& previous)
{
    if (queue.areas.size() <= 1)
        return std::nullopt;
    if (previous && queue.areas.contains(*previous))
        return previous;
    QString best = queue.areas.first();
    int most = pendingFor(queue, best);
    for (const QString& a : queue.areas) {
        const int n = pendingFor(queue, a);
        // Strictly greater keeps the earlier area on a tie: with 2, 3 and 3 pending the second
        // area wins.
        if (n > most) {
            most = n;
            best = a;
        }
    }
    return best;
}

QStringList visibleAreas(const AreaQueue& queue, const std::optional<QString>& tab)
{
    return tab ? QStringList{*tab} : queue.areas;
}

QList<QJsonObject> visibleBookings(const AreaQueue& queue, bool onlyWaitingOnMe, const QStringList& areas)
{
    QList<QJsonObject> out;
    for (const QJsonObject& b : queue.bookings) {
        const QList<AreaQueueRow> rows = rowsOf(b, areas);
        // Needed before all_of, which is true for an empty list: a booking without a shown row
        // would otherwise appear among the signed-off ones.
        if (rows.isEmpty())
            continue;
        const bool allReady = std::all_of(rows.cbegin(), rows.cend(), [](const AreaQueueRow& r) { return r.ready; });
        // The condition reads as a choice between two tests. A booking with an open row that is
        // not waiting on the user appears in neither view.
        if (onlyWaitingOnMe ? b.value(u"esperandoMim"_s).toBool() && !allReady : allReady)
            out.append(b);
    }
    return out;
}

QList<AreaQueueRow> rowsOf(const QJsonObject& booking, const QStringList& areas)
{
    QList<AreaQueueRow> rows;
    for (const QJsonValue v : booking.value(u"areaApprovals"_s).toArray()) {
        const QJsonObject e = v.toObject();
        const QString wire = e.value(u"area"_s).toString();
        if (!areas.contains(wire))
            continue;
        const auto area = approval_area::fromWire(wire);
        if (!area)
            continue;
        AreaQueueRow row{*area, e.value(u"status"_s).toString() == u"READY"_s, 0, approval_area::itemCount(*area)};
        // Adds 1 for a JSON true and 0 for anything else, so a 1 or a "true" text is no tick. The
        // total comes from the area's own item count, not from the reply.
        for (const QJsonValue t : e.value(u"checklist"_s).toObject().value(u"itens"_s).toObject())
            row.ticked += t.isBool() && t.toBool();
        rows.append(row);
    }
    return rows;
}

QString titleOf(const QJsonObject& booking)
{
    for (const QString& key : {u"organizationName"_s, u"companyName"_s}) {
        const QString v = booking.value(key).toString();
        // Blankness is tested on the trimmed text, but the name is returned as it came.
        if (!v.trimmed().isEmpty())
            return v;
    }
    return tr(u"Orvo Visit"_s);
}

std::optional<int> daysUntil(const QJsonObject& booking, const QDate& today)
{
    // The first ten characters drop a time part without any time zone shift:
    // "2031-03-09T23:30:00Z" stays 9 March.
    const QDate d = QDate::fromString(booking.value(u"date"_s).toString().left(10), u"yyyy-MM-dd"_s);
    if (!d.isValid())
        return std::nullopt;
    return int(today.daysTo(d));
}

// A past date counts as soon as well, since -2 is below 7; daysPill shows it as today.
bool isSoon(const std::optional<int>& days) { return days && *days <= 7; }

QString daysPill(int days) { return days > 0 ? trArgs(u"in %s days"_s, {days}) : tr(u"Today"_s); }

QString dateLine(const QJsonObject& booking, const QLocale& locale)
{
    const QString start = booking.value(u"startTime"_s).toString();
    const QDate d = QDate::fromString(booking.value(u"date"_s).toString().left(10), u"yyyy-MM-dd"_s);
    if (!d.isValid())
        return LocalFormat::digits(start);
    return LocalFormat::date(d, u"ddd, MMM d"_s, locale) + u" · "_s + LocalFormat::digits(start);
}

}  // namespace area_queue
}  // namespace orvo
