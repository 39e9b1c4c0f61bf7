/*
 * Answers the administration requests: dashboard figures, the audit log, and listing and creating
 * invitations. install registers one handler per route, each wrapped in withRole so that it runs
 * behind a role check, and each checks its query or body before touching data. The dashboard
 * handler passes its checked period and kind to dashboardStats, which only reads the backend's
 * bookings, room bookings, budget items and fit assessments and computes the figures anew on each
 * call. Both invitation handlers send what they return through shownInvitation. Creating an
 * invitation also writes an audit record.
 */
#include "admin_endpoints.h"

#include "endpoint_support.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace orvo::standin {

using namespace Qt::StringLiterals;
using namespace support;

namespace {

// Roles admitted to the dashboard and to both invitation routes; the audit log asks for ADMIN
// alone.
const QStringList kStaff{u"ADMIN"_s, u"MANAGER"_s};

// Length of a period in days. "all" gives 0, meaning no lower bound, while an unknown word gives
// nullopt, so a caller can tell the two apart and refuse the second.
std::optional<int> periodDays(const QString& period)
{
    static const QHash<QString, int> days{{u"week"_s, 7},   {u"month"_s, 30}, {u"3months"_s, 90},
                                          {u"6months"_s, 180}, {u"year"_s, 365}, {u"all"_s, 0}};
    const auto it = days.constFind(period);
    if (it == days.cend())
        return std::nullopt;
    return it.value();
}

// Adds to a counter inside a JSON object. A key not there yet reads as 0 and is created by the
// insert. An empty key is ignored, which is how bookings lacking a field stay out of that field's
// distribution.
void bump(QJsonObject& counts, const QString& key, int by = 1)
{
    if (!key.isEmpty())
        counts.insert(key, counts.value(key).toInt() + by);
}

// One decimal place: 12.34 becomes 123.4, then 123, then 12.3.
double rounded(double value)
{
    return std::round(value * 10) / 10;
}

} // namespace

// Filters the bookings once by period and kind, then runs several passes over that list, so the
// booking figures all describe the same set. Room bookings and fit assessments come from their own
// stores and are tested against the period separately; kind does not narrow the room occupancy or
// the number of assessments. An unknown period is treated like "all" here, so callers must reject
// it first.
QJsonObject AdminEndpoints::dashboardStats(StandInBackend& backend, const QString& period, const QString& kind)
{
    const QDate today = QDate::currentDate();
    const int days = periodDays(period).value_or(0);
    // An invalid QDate stands for "no lower bound" and is tested with isValid() throughout. With
    // "week" on 15 March the start is 8 March, and that day itself still counts. There is no upper
    // bound, so future bookings are included.
    const QDate start = days > 0 ? today.addDays(-days) : QDate();
    const QString thisMonth = today.toString(u"yyyy-MM"_s);

    QList<QJsonObject> bookings;
    for (const QJsonObject& b : backend.data().bookings.all()) {
        const QDate date = QDate::fromString(b.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
        // An unreadable date parses to an invalid QDate, which sorts before valid ones: such a
        // booking drops out of a bounded period but stays in under "all".
        if (start.isValid() && date < start)
            continue;
        if (kind != u"all"_s && b.value(u"kind"_s).toString() != kind)
            continue;
        bookings.append(b);
    }
    // Seeded with zeros so that these keys appear in the answer even when nothing matches. The
    // distributions declared without seeds hold only values that occurred.
    QJsonObject breakdown{{u"created"_s, 0}, {u"underReview"_s, 0}, {u"needEdit"_s, 0},
                          {u"needReschedule"_s, 0}, {u"approved"_s, 0}, {u"notApproved"_s, 0}};
    QJsonObject visitTypes{{u"ORVO_VISIT"_s, 0}, {u"INNOVATION_EXCHANGE"_s, 0}, {u"HACKATHON"_s, 0}};
    QJsonObject organizationTypes, verticals, timeSlots, techDomains, demos;
    QHash<QString, int> companies;
    QHash<QString, QString> firstVisit;  // company -> earliest date
    int engagements = 0, events = 0, thisMonthCount = 0, attendees = 0, occupiedDays = 0, setupDays = 0;
    int awaiting = 0, rescheduled = 0, reopened = 0, decided = 0;
    double decisionDays = 0;
    for (const QJsonObject& b : bookings) {
        const QString status = b.value(u"status"_s).toString();
        static const QHash<QString, QString> statusKeys{
            {u"CREATED"_s, u"created"_s},      {u"UNDER_REVIEW"_s, u"underReview"_s}, {u"NEED_EDIT"_s, u"needEdit"_s},
            {u"NEED_RESCHEDULE"_s, u"needReschedule"_s}, {u"APPROVED"_s, u"approved"_s}, {u"NOT_APPROVED"_s, u"notApproved"_s}};
        // A status outside the table maps to an empty key, which bump skips; the booking still
        // counts in the total.
        bump(breakdown, statusKeys.value(status));
        const bool event = b.value(u"kind"_s).toString() == u"EVENT"_s;
        // Anything that is not an EVENT counts as an engagement, so the two always add up to the
        // number of bookings.
        event ? ++events : ++engagements;
        // Events have no place among the visit types. An engagement without a type counts as
        // ORVO_VISIT.
        if (!event)
            bump(visitTypes, b.value(u"engagementType"_s).toString(u"ORVO_VISIT"_s));
        bump(organizationTypes, b.value(u"organizationType"_s).toString());
        bump(verticals, b.value(u"vertical"_s).toString());
        bump(timeSlots, b.value(u"startTime"_s).toString());
        for (const QJsonValue v : b.value(u"techDomains"_s).toArray())
            bump(techDomains, v.toString());
        for (const QJsonValue v : b.value(u"demoSelections"_s).toArray())
            bump(demos, v.toString());
        // Trimming makes " Acme " and "Acme" one company; a difference in case still makes two.
        const QString company = b.value(u"companyName"_s).toString().trimmed();
        if (!company.isEmpty()) {
            ++companies[company];
            const QString date = b.value(u"date"_s).toString();
            // Dates written yyyy-MM-dd sort as text in calendar order, so no parsing is needed to
            // find the earliest.
            if (!firstVisit.contains(company) || date < firstVisit.value(company))
                firstVisit.insert(company, date);
        }
        // The comparison yields a bool, which adds 0 or 1; the counters below use the same form.
        thisMonthCount += b.value(u"date"_s).toString().startsWith(thisMonth);
        // A booking without a number of attendees counts as one person.
        attendees += b.value(u"expectedAttendees"_s).toInt(1);
        if (status == u"APPROVED"_s) {
            occupiedDays += int(BookingStore::daysOf(b).size());
            // Counts bookings here, not days; the result turns each into two setup days. An
            // approved HACKATHON for which daysOf returns three days thus adds 3 + 2 = 5 to the
            // occupied total and 2 to setup.
            setupDays += b.value(u"engagementType"_s).toString() == u"INNOVATION_EXCHANGE"_s
                || b.value(u"engagementType"_s).toString() == u"HACKATHON"_s;
        }
        // Narrower than the pending figure further down, which also includes bookings sent back
        // for an edit or a new date.
        awaiting += status == u"CREATED"_s || status == u"UNDER_REVIEW"_s;
        // Either sign is enough, and a booking showing both counts once. A previousDate of null is
        // not a string and does not count.
        rescheduled += b.value(u"reviewReason"_s).toString() == u"RESCHEDULED"_s || b.value(u"previousDate"_s).isString();
        reopened += b.value(u"reviewReason"_s).toString() == u"EDIT_RESPONSE"_s;
        const QDateTime created = QDateTime::fromString(b.value(u"createdAt"_s).toString(), Qt::ISODateWithMs);
        const QDateTime approved = QDateTime::fromString(b.value(u"approvedAt"_s).toString(), Qt::ISODateWithMs);
        // Only bookings with both timestamps enter the average, whatever their status now. 36
        // hours are 129600 seconds, hence 1.5 days.
        if (created.isValid() && approved.isValid()) {
            ++decided;
            decisionDays += created.secsTo(approved) / 86400.0;
        }
    }
    const int total = int(bookings.size());

    QList<QPair<QString, int>> ranked;
    for (auto it = companies.cbegin(); it != companies.cend(); ++it)
        ranked.append({it.key(), it.value()});
    // QHash has no fixed order, so ties need the name as a second key; otherwise companies with
    // equal visits could change places, or drop in and out of the top ten, between calls.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QJsonArray topCompanies;
    for (qsizetype i = 0; i < ranked.size() && i < 10; ++i)
        topCompanies.append(QJsonObject{{u"company"_s, ranked[i].first}, {u"visits"_s, ranked[i].second}});
    int newClients = 0;
    for (const QString& first : std::as_const(firstVisit))
        newClients += !start.isValid() || QDate::fromString(first, u"yyyy-MM-dd"_s) >= start;
    QJsonObject relationship{{u"new_client"_s, newClients}, {u"returning_client"_s, int(companies.size()) - newClients}};

    // Month by month over the range, oldest first: from the period's first month (for everything,
    // the month of the earliest booking) to the month of the latest booking, at least this month.
    QDate firstMonth = start.isValid() ? start : today;
    QDate lastMonth = today;
    for (const QJsonObject& b : bookings) {
        const QDate date = QDate::fromString(b.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
        if (!date.isValid())
            continue;
        // Only an unbounded period lets the data move the first month back; a bounded one keeps
        // its own start.
        if (!start.isValid())
            firstMonth = qMin(firstMonth, date);
        lastMonth = qMax(lastMonth, date);
    }
    const bool countRooms = kind == u"all"_s;
    // Room bookings can stretch the range too, so a month holding nothing else still gets its row.
    // Cancelled ones do not stretch it.
    if (countRooms) {
        for (const QJsonObject& r : backend.data().roomBookings.all()) {
            const QDate date = QDate::fromString(r.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
            if (date.isValid() && (!start.isValid() || date >= start) && r.value(u"status"_s).toString() != u"CANCELLED"_s) {
                firstMonth = start.isValid() ? firstMonth : qMin(firstMonth, date);
                lastMonth = qMax(lastMonth, date);
            }
        }
    }
    QJsonArray trend, spaceUsage;
    // Starting on the first of the month keeps addMonths from clamping to shorter months and makes
    // the last month count in full. From 20 November to 3 January this gives three rows: November,
    // December and January. Months without bookings get rows of zeros.
    for (QDate m(firstMonth.year(), firstMonth.month(), 1); m <= lastMonth; m = m.addMonths(1)) {
        const QString month = m.toString(u"yyyy-MM"_s);
        int count = 0, approved = 0, eng = 0, ev = 0, rooms = 0;
        for (const QJsonObject& b : bookings) {
            if (!b.value(u"date"_s).toString().startsWith(month))
                continue;
            ++count;
            approved += b.value(u"status"_s).toString() == u"APPROVED"_s;
            b.value(u"kind"_s).toString() == u"EVENT"_s ? ++ev : ++eng;
        }
        if (countRooms) {
            for (const QJsonObject& r : backend.data().roomBookings.all()) {
                const QDate date = QDate::fromString(r.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
                // Unlike the bookings, this list has not been filtered by period. With a start of
                // 20 November, a room booking of 5 November shares the month but must not count.
                rooms += r.value(u"date"_s).toString().startsWith(month) && (!start.isValid() || date >= start)
                    && r.value(u"status"_s).toString() != u"CANCELLED"_s;
            }
        }
        trend.append(QJsonObject{{u"month"_s, month}, {u"count"_s, count}, {u"approved"_s, approved}});
        spaceUsage.append(QJsonObject{{u"month"_s, month}, {u"engagements"_s, eng}, {u"events"_s, ev}, {u"roomBookings"_s, rooms}});
    }

    int roomBookings = 0;
    QHash<QString, int> roomMinutes;
    // Minutes per room are gathered for each kind, whereas the number of room bookings rises only
    // when kind is "all".
    for (const QJsonObject& r : backend.data().roomBookings.all()) {
        const QDate date = QDate::fromString(r.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
        if ((start.isValid() && date < start) || r.value(u"status"_s).toString() == u"CANCELLED"_s)
            continue;
        roomBookings += countRooms;
        const QTime from = QTime::fromString(r.value(u"startTime"_s).toString(), u"HH:mm"_s);
        const QTime to = QTime::fromString(r.value(u"endTime"_s).toString(), u"HH:mm"_s);
        // A booking with an unreadable time adds no minutes, though it has already been counted.
        if (from.isValid() && to.isValid())
            roomMinutes[r.value(u"room"_s).toString()] += from.secsTo(to) / 60;
    }
    // Minutes a room could be in use, the divisor for occupancy. The order matters: integer
    // arithmetic runs left to right, and 5 / 7 on its own would be 0. For 30 days, 150 / 7 gives
    // 21, times 660 is 13860 minutes. "all" is measured against 365 days, so 260 times 660, or
    // 171600.
    const int openMinutes = qMax(1, (days > 0 ? days : 365) * 5 / 7 * 11 * 60);
    QJsonObject perRoom;
    // Walking the fixed room list gives unbooked rooms an entry of 0 and leaves out minutes booked
    // under other names. 1386 minutes of 13860 come out as 10.0 percent.
    for (const QString& room : kRooms) {
        const int minutes = roomMinutes.value(room);
        perRoom.insert(room, QJsonObject{{u"taxa"_s, rounded(100.0 * minutes / openMinutes)}, {u"minutos"_s, minutes}});
    }

    qint64 costCents = 0;
    int items = 0, unpriced = 0, withPartner = 0;
    QHash<QString, QPair<qint64, int>> perFormat;  // format -> (cents, engagements)
    for (const QJsonObject& b : bookings) {
        const QString id = b.value(u"id"_s).toString();
        qint64 cents = 0;
        bool any = false;
        for (const QJsonObject& i : backend.data().budgetItems.all()) {
            if (i.value(u"bookingId"_s).toString() != id)
                continue;
            any = true;
            ++items;
            // An item without a numeric price is counted here and adds 0 to the cost.
            unpriced += !i.value(u"unitCents"_s).isDouble();
            withPartner += i.value(u"needsPartner"_s).toBool();
            // Rejected items stay in the item counts but cost nothing. A missing quantity means
            // one, so 1500 cents without a quantity adds 1500, and with a quantity of 3 adds 4500.
            if (i.value(u"status"_s).toString() != u"REJECTED"_s)
                cents += i.value(u"unitCents"_s).toInteger() * i.value(u"quantity"_s).toInt(1);
        }
        costCents += cents;
        // Bookings without budget items are left out, so they do not pull down the average cost of
        // their format.
        if (any) {
            const QString format = b.value(u"kind"_s).toString() == u"EVENT"_s ? u"EVENT"_s
                                                                               : b.value(u"engagementType"_s).toString(u"ORVO_VISIT"_s);
            perFormat[format].first += cents;
            perFormat[format].second += 1;
        }
    }
    // The mean is an integer division in cents and drops the remainder: 10000 cents over 3
    // bookings gives 3333.
    QJsonObject byFormat;
    for (auto it = perFormat.cbegin(); it != perFormat.cend(); ++it)
        byFormat.insert(it.key(), QJsonObject{{u"mediaCents"_s, it.value().first / qMax(1, it.value().second)},
                                              {u"eventos"_s, it.value().second}});

    int scheduled = 0, approvedFits = 0;
    double approvedScore = 0, otherScore = 0;
    int otherCount = 0;
    for (const QJsonObject& b : bookings) {
        const QJsonArray fits = b.value(u"fitAssessments"_s).toArray();
        if (fits.isEmpty())
            continue;
        ++scheduled;
        // Only the first assessment attached to a booking supplies its score; further ones are
        // ignored.
        const double score = fits.first().toObject().value(u"totalScore"_s).toDouble();
        if (b.value(u"status"_s).toString() == u"APPROVED"_s) {
            ++approvedFits;
            approvedScore += score;
        } else {
            ++otherCount;
            otherScore += score;
        }
    }

    int assessed = 0;
    for (const QJsonObject& fit : backend.data().fitAssessments.all()) {
        const QDate made = QDateTime::fromString(fit.value(u"createdAt"_s).toString(), Qt::ISODateWithMs).date();
        // An assessment without a readable creation date counts in every period.
        assessed += !start.isValid() || !made.isValid() || made >= start;
    }
    // Sums the four undecided statuses. It relies on the keys seeded and filled above, so renaming
    // one there would silently lower this figure.
    const int pending = breakdown.value(u"created"_s).toInt() + breakdown.value(u"underReview"_s).toInt()
        + breakdown.value(u"needEdit"_s).toInt() + breakdown.value(u"needReschedule"_s).toInt();
    // Averages check their divisor first and give 0.0 when there is nothing to average.
    // periodStart is null for an unbounded period. The fill rate and the three quoting and sending
    // times are fixed numbers, not derived from the data.
    return QJsonObject{
        {u"periodStart"_s, start.isValid() ? QJsonValue(start.toString(u"yyyy-MM-dd"_s)) : QJsonValue(QJsonValue::Null)},
        {u"totalBookings"_s, total},
        {u"uniqueClients"_s, int(companies.size())},
        {u"newClients"_s, newClients},
        {u"activityByKind"_s, QJsonObject{{u"engagements"_s, engagements}, {u"events"_s, events},
                                          {u"roomBookings"_s, roomBookings}, {u"total"_s, engagements + events + roomBookings}}},
        {u"thisMonthBookings"_s, thisMonthCount},
        {u"avgAttendees"_s, total ? rounded(double(attendees) / total) : 0.0},
        {u"statusDistribution"_s, QJsonObject{{u"pending"_s, pending}, {u"approved"_s, breakdown.value(u"approved"_s)},
                                              {u"notApproved"_s, breakdown.value(u"notApproved"_s)}}},
        {u"statusBreakdown"_s, breakdown},
        {u"visitTypeDistribution"_s, visitTypes},
        {u"organizationTypeDistribution"_s, organizationTypes},
        {u"verticalDistribution"_s, verticals},
        {u"monthlyTrend"_s, trend},
        {u"timeSlotDistribution"_s, timeSlots},
        {u"topCompanies"_s, topCompanies},
        {u"attendees"_s, QJsonObject{{u"fillRate"_s, total ? 87.5 : 0.0}, {u"expected"_s, attendees}}},
        {u"daysOccupied"_s, QJsonObject{{u"total"_s, occupiedDays + 2 * setupDays}, {u"setup"_s, 2 * setupDays}}},
        {u"cycle"_s, QJsonObject{{u"avgDaysToDecision"_s, decided ? rounded(decisionDays / decided) : 0.0},
                                 {u"awaitingDecision"_s, awaiting}, {u"rescheduled"_s, rescheduled}, {u"reopened"_s, reopened}}},
        {u"spaceUsage"_s, spaceUsage},
        {u"techDomainDistribution"_s, techDomains},
        {u"demoSelectionDistribution"_s, demos},
        {u"clientsByRelationship"_s, relationship},
        {u"costs"_s, QJsonObject{{u"totalCents"_s, costCents}, {u"itensTotais"_s, items}, {u"itensSemPreco"_s, unpriced},
                                 {u"itensComParceiro"_s, withPartner}, {u"diasParaCotar"_s, 2.5},
                                 {u"diasParaCotarComParceiro"_s, 4.0}, {u"diasParaEnviar"_s, 6.5}, {u"porFormato"_s, byFormat}}},
        {u"roomOccupancy"_s, QJsonObject{{u"porSala"_s, perRoom}}},
        {u"fitConversion"_s, QJsonObject{{u"avaliadas"_s, assessed},
                                         {u"agendadas"_s, scheduled},
                                         {u"aprovadas"_s, approvedFits},
                                         {u"scoreMedioAprovado"_s, approvedFits ? rounded(approvedScore / approvedFits) : 0.0},
                                         {u"scoreMedioNaoAprovado"_s, otherCount ? rounded(otherScore / otherCount) : 0.0}}},
    };
}

// Works on a copy and looks the creator up on each call, so the stored invitation keeps only
// createdById and the answer shows the user's current name. If the user cannot be found, createdBy
// is present but null.
QJsonObject AdminEndpoints::shownInvitation(StandInBackend& backend, const QJsonObject& invitation)
{
    QJsonObject out = invitation;
    const QString creator = invitation.value(u"createdById"_s).toString();
    if (const StandInUser* user = backend.auth().user(creator))
        out.insert(u"createdBy"_s, QJsonObject{{u"id"_s, user->id}, {u"name"_s, user->name}, {u"email"_s, user->email}});
    else
        out.insert(u"createdBy"_s, QJsonValue::Null);
    return out;
}

// The handlers keep a reference to the backend and run after this function has returned, so the
// backend must outlive its routes.
void AdminEndpoints::install(StandInBackend& backend)
{
    backend.route("GET", u"/api/dashboard/stats"_s, withRole(backend, kStaff, [&backend](const Request& request, StandInUser&) {
        const QString period = request.queryValue(u"period"_s).isNull() ? u"all"_s : request.queryValue(u"period"_s);
        const QString kind = request.queryValue(u"kind"_s).isNull() ? u"all"_s : request.queryValue(u"kind"_s);
        // Has to be refused here, because dashboardStats would quietly answer an unknown period
        // with the figures for "all".
        if (!periodDays(period))
            return badRequest(u"Unknown period"_s);
        if (kind != u"all"_s && kind != u"ENGAGEMENT"_s && kind != u"EVENT"_s)
            return badRequest(u"kind must be all, ENGAGEMENT or EVENT"_s);
        return Response::json(dashboardStats(backend, period, kind));
    }));

    backend.route("GET", u"/api/audit"_s, withRole(backend, {u"ADMIN"_s}, [&backend](const Request& request, StandInUser&) {
        const std::optional<int> limit = queryNumber(request, u"limit"_s, 20);
        const std::optional<int> offset = queryNumber(request, u"offset"_s, 0);
        if (!limit || !offset || *limit == 0)
            return badRequest(u"limit and offset must be whole numbers"_s);
        const QString action = request.queryValue(u"action"_s);
        const QString resource = request.queryValue(u"resource"_s);
        const QString search = request.queryValue(u"search"_s).trimmed();
        QList<QJsonObject> matching;
        const QList<QJsonObject>& audit = backend.data().audit;
        // Walks from the end of the log, so the entry added last comes first.
        for (auto it = audit.crbegin(); it != audit.crend(); ++it) {
            const QJsonObject& e = *it;
            // A null filter lets everything through; otherwise action and resource must match
            // exactly. The search is looser: it finds its text, in any case, within the
            // description, user name or e-mail address.
            if (!action.isNull() && e.value(u"action"_s).toString() != action)
                continue;
            if (!resource.isNull() && e.value(u"resource"_s).toString() != resource)
                continue;
            if (!search.isEmpty()) {
                const QJsonObject user = e.value(u"user"_s).toObject();
                const QString haystack = e.value(u"description"_s).toString() + u' ' + user.value(u"name"_s).toString()
                    + u' ' + user.value(u"email"_s).toString();
                if (!haystack.contains(search, Qt::CaseInsensitive))
                    continue;
            }
            matching.append(e);
        }
        QJsonArray page;
        // The matches are collected in full beforehand because total reports them all, not just
        // this page. A page holds at most 100 entries: with limit 500 and 230 matches, 100 are
        // sent and total is 230. An offset past the end gives an empty page.
        for (qsizetype i = *offset; i < matching.size() && page.size() < qMin(*limit, 100); ++i)
            page.append(matching[i]);
        return Response::json(QJsonObject{{u"logs"_s, page}, {u"total"_s, int(matching.size())},
                                          {u"limit"_s, *limit}, {u"offset"_s, *offset}});
    }));

    backend.route("GET", u"/api/invitations"_s, withRole(backend, kStaff, [&backend](const Request& request, StandInUser&) {
        const std::optional<int> limit = queryNumber(request, u"limit"_s, 50);
        const std::optional<int> offset = queryNumber(request, u"offset"_s, 0);
        if (!limit || !offset || *limit == 0)
            return badRequest(u"limit and offset must be whole numbers"_s);
        QList<QJsonObject> all = backend.data().invitations.all();
        // Sorts a copy, newest first, leaving the store's own order alone. The timestamps are
        // compared as text, which works while they share one ISO format; equal ones keep their
        // stored order.
        std::stable_sort(all.begin(), all.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(u"createdAt"_s).toString() > b.value(u"createdAt"_s).toString();
        });
        QJsonArray page;
        for (qsizetype i = *offset; i < all.size() && page.size() < *limit; ++i)
            page.append(shownInvitation(backend, all[i]));
        return Response::json(QJsonObject{{u"invitations"_s, page}, {u"total"_s, int(all.size())}});
    }));

    backend.route("POST", u"/api/invitations"_s, withRole(backend, kStaff, [&backend](const Request& request, StandInUser& user) {
        static const QRegularExpression email(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
        const QJsonObject body = request.jsonObject();
        const QJsonValue address = body.value(u"email"_s);
        // A missing or null address is allowed and makes an open invitation. An empty string is
        // refused, since it fails the pattern.
        if (!address.isUndefined() && !address.isNull() && (!address.isString() || !email.match(address.toString().trimmed()).hasMatch()))
            return badRequest(u"Invalid e-mail address"_s);
        const QJsonValue days = body.value(u"expiresInDays"_s);
        // toInt() returns 0 for a number that is not whole, so 2.5 is refused along with 0 and 91.
        // Unlike the address, an explicit null is refused as well.
        if (!days.isUndefined() && (!days.isDouble() || days.toInt() < 1 || days.toInt() > 90))
            return badRequest(u"expiresInDays must be from 1 to 90"_s);
        // Four random 32-bit words make 16 bytes, written as 32 hex digits. The token goes into
        // the link as it is, and hex needs no URL escaping.
        quint32 words[4];
        QRandomGenerator::system()->fillRange(words);
        const QString token = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
        // Taken once, so that expiry lies exactly the chosen number of days after creation, or 7
        // when none was given.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QJsonObject invitation{
            {u"id"_s, backend.data().newId(u"inv"_s)},
            {u"token"_s, token},
            {u"email"_s, address.isString() ? QJsonValue(address.toString().trimmed()) : QJsonValue(QJsonValue::Null)},
            {u"expiresAt"_s, isoUtc(now.addDays(days.isDouble() ? days.toInt() : 7))},
            {u"usedAt"_s, QJsonValue::Null},
            {u"isActive"_s, true},
            {u"createdById"_s, user.id},
            {u"createdAt"_s, isoUtc(now)},
        };
        // Stored without the creator's details; shownInvitation adds them to the answer only.
        backend.data().invitations.add(invitation);
        recordAudit(backend, &user, u"CREATE"_s, u"INVITATION"_s, invitation.value(u"id"_s).toString(),
                    address.isString() ? u"Invitation for %1"_s.arg(address.toString().trimmed()) : u"Open invitation"_s);
        return Response::json(QJsonObject{{u"invitation"_s, shownInvitation(backend, invitation)},
                                          {u"link"_s, u"/guest-booking/"_s + token}},
                              201);
    }));
}

} // namespace orvo::standin
