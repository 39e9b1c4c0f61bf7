/*
 * Serves the work around an engagement booking: the fit questionnaire, the sign-off by three
 * areas, ratings, the budget list and the agenda. Booking routes resolve the session, let
 * engagementFor find the booking and check access, then read or change the stores in
 * backend.data(). The public functions rebuild fit results, area lists, budgets and agendas, so a
 * change and a later read show the same picture. The parts meet in two places: the last area's
 * sign-off can approve the booking, and the budget can take its account from Marketing's
 * checklist. Blocks get rooms booked when the agenda is published.
 */
#include "engagement_endpoints.h"

#include "endpoint_support.h"
#include "notification_endpoints.h"
#include "realtime_events.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTime>
#include <QUrl>

#include <cmath>
#include <variant>

namespace orvo::standin {

using namespace Qt::StringLiterals;
using namespace support;

namespace {

// These areas and their order shape the answers below, and approveWhenAllReady needs a sign-off
// from each. A new entry would become one more required sign-off, and areaLabel would call it
// "Tech & Design" until it gets a case of its own.
const QStringList kAreas{u"BUSINESS"_s, u"MARKETING"_s, u"TECH_DESIGN"_s};
// scoreFit's limits assume these five answers of 1 to 5, so totals run from 5 to 25. Adding or
// removing a key shifts that range and needs new limits.
const QStringList kFitKeys{u"problem"_s, u"sponsorship"_s, u"ambiguity"_s, u"timing"_s, u"openness"_s};
const QStringList kRooms{u"AGILE_SPACE"_s, u"BRIEFING_ROOM"_s, u"CONFERENCE_ROOM"_s, u"THINKING_SPACE"_s};
// The statuses from which the areas' sign-off may still approve a booking. The area list shows
// these and APPROVED; a booking in another status drops out of it.
const QStringList kOpen{u"CREATED"_s, u"UNDER_REVIEW"_s, u"NEED_EDIT"_s, u"NEED_RESCHEDULE"_s};

QJsonArray toArray(const QList<QJsonObject>& list)
{
    QJsonArray out;
    for (const QJsonObject& o : list)
        out.append(o);
    return out;
}

// The last label is the fallback for whatever is not one of the first two, so callers pass a
// member of kAreas.
QString areaLabel(const QString& area)
{
    if (area == u"BUSINESS"_s)
        return u"Business"_s;
    if (area == u"MARKETING"_s)
        return u"Marketing"_s;
    return u"Tech & Design"_s;
}

// An administrator acts for every area; everyone else for the areas they hold.
bool actsForArea(const StandInUser& user, const QString& area)
{
    return user.role == u"ADMIN"_s || user.areas.contains(area);
}

// This grants access to a booking and its agenda. Signing, pricing or deciding for an area goes
// through actsForArea as well, which a manager who holds no area does not pass.
bool worksOnEngagements(const StandInUser& user)
{
    return isStaff(user) || !user.areas.isEmpty();
}

using Found = std::variant<QJsonObject*, Response>;

// The booking of the path's {bookingId}, visible to its owner, staff and the area members.
Found engagementFor(StandInBackend& backend, const Request& request, const StandInUser& user)
{
    // The pointer leads into the store, so what a handler writes through it changes the stored
    // booking without a separate save.
    QJsonObject* booking = backend.data().bookings.find(request.params.value(u"bookingId"_s));
    if (!booking)
        return notFound(u"Booking"_s);
    // The requester passes by ownership, without a role or an area. An unknown id has already been
    // answered with 404, so 403 means that the booking exists.
    if (booking->value(u"createdById"_s).toString() != user.id && !worksOnEngagements(user))
        return forbidden();
    return booking;
}

// Lists the people who can be expected to sign for the area: active, approved and holding it. An
// administrator who acts for the area without holding it is not among them. The result holds
// copies, so changing it does not change the users.
QList<StandInUser> holdersOf(StandInBackend& backend, const QString& area)
{
    QList<StandInUser> out;
    for (const StandInUser& u : backend.auth().users()) {
        if (u.isActive && u.accessStatus == u"APPROVED"_s && u.areas.contains(area))
            out.append(u);
    }
    return out;
}

// An area that nobody has touched has no record and reads as PENDING. The state is returned by
// value, so a caller that changes it must insert it again under the same areaKey.
QJsonObject areaState(StandInBackend& backend, const QString& bookingId, const QString& area)
{
    return backend.data().areaApprovals.value(StandInData::areaKey(bookingId, area),
                                              QJsonObject{{u"status"_s, u"PENDING"_s}});
}

// An id without a user gives an empty name instead of an error, so records can outlive the account
// that made them. Several callers turn the empty name into null.
QString userName(StandInBackend& backend, const QString& id)
{
    const StandInUser* user = backend.auth().user(id);
    return user ? user->name : QString();
}

// Who signed the area and who has not: the one who confirmed signs for the area.
QJsonObject progressOf(StandInBackend& backend, const QJsonObject& state, const QList<StandInUser>& holders)
{
    QJsonArray signedBy;
    QJsonArray missing;
    const QString confirmedBy = state.value(u"confirmedById"_s).toString();
    const bool ready = state.value(u"status"_s).toString() == u"READY"_s;
    if (ready && !confirmedBy.isEmpty())
        signedBy.append(QJsonObject{{u"id"_s, confirmedBy}, {u"name"_s, userName(backend, confirmedBy)}});
    // One confirmation settles the area, so nobody is missing once it is ready. Until then each
    // holder is listed, although one of them is enough.
    if (!ready) {
        for (const StandInUser& u : holders)
            missing.append(QJsonObject{{u"id"_s, u.id}, {u"name"_s, u.name}});
    }
    // The total counts signatures needed, not holders. With three holders and a PENDING state,
    // faltam has three names and total is 1; after one confirms, assinaram has that person and
    // faltam is empty. Without holders the total is 0 and semResponsavel is true.
    return QJsonObject{{u"assinaram"_s, signedBy}, {u"faltam"_s, missing}, {u"total"_s, holders.isEmpty() ? 0 : 1},
                       {u"semResponsavel"_s, holders.isEmpty()}};
}

// ---- fit -----------------------------------------------------------------------------------------

struct Verdict
{
    QString key, callSign, headline, path, body;
    QStringList moves;
};

// The order is part of the contract: scoreFit picks an entry by index, from the weakest result at
// 0 to the strongest at 3, and lets the client proceed from index 1 on. A new entry in between
// needs new limits there.
const QList<Verdict>& verdicts()
{
    static const QList<Verdict> list{
        {u"NOT_READY"_s, u"BOX, BOX, BOX"_s, u"Stay in the pits"_s, u"Not ready for Orvo yet"_s,
         u"The Client is not yet prepared for an Orvo engagement."_s,
         {u"Run a problem-framing conversation before proposing an engagement."_s,
          u"Identify the executive owner and the decision they need to make."_s,
          u"Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early."_s}},
        {u"QUALIFYING"_s, u"QUALIFYING"_s, u"One fast lap"_s, u"Skimwalk recommended"_s,
         u"There is potential, but the opportunity still needs more traction or clarity before a full race."_s,
         {u"Book a Skimwalk with vertical cases close to the Client’s challenge."_s,
          u"Use the tour to test sponsorship and appetite for exploration."_s,
          u"Agree on what would have to be true to move to a full race."_s}},
        {u"RACE"_s, u"RACE"_s, u"Time to race"_s, u"Innovation Exchange"_s,
         u"The Client has strong fit for an Innovation Exchange."_s,
         {u"Lock the 8-week window and the executive checkpoints."_s,
          u"Write the challenge statement together before day one."_s,
          u"Name the decision the Client wants to make at the end."_s}},
        {u"CHAMPIONSHIP"_s, u"CHAMPIONSHIP"_s, u"Build a winning season"_s, u"Strategic Planning"_s,
         u"The Client shows maximum fit for a championship."_s,
         {u"Structure an executive agenda around strategic themes and ambitions."_s,
          u"Map multiple potential races and prioritize them by value, feasibility and urgency."_s,
          u"Convert the strategic charter into a roadmap of experiments, decisions and future engagements."_s}},
    };
    return list;
}

// The five answers, each a whole number 1 to 5; nullopt when one is missing or out of range.
std::optional<QJsonObject> fitAnswers(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    QJsonObject answers;
    for (const QString& key : kFitKeys) {
        const QJsonValue v = value.toObject().value(key);
        // JSON has one number type, so whole numbers are told apart by comparing with the floor:
        // 4.0 passes, 4.5 is refused. A text such as "4" is refused by isDouble.
        if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()) || v.toInt() < 1 || v.toInt() > 5)
            return std::nullopt;
        // Copies the known keys one by one, so extra members of the request do not reach the
        // stored record.
        answers.insert(key, v.toInt());
    }
    return answers;
}

// The preview and the saved assessment use the same check and the same scoring, so equal answers
// give equal verdicts. The preview stores nothing and needs no organization name.
void installFit(StandInBackend& backend)
{
    backend.route("POST", u"/api/fit/preview"_s, signedIn(backend, [](const Request& request, StandInUser&) {
        const std::optional<QJsonObject> answers = fitAnswers(request.jsonObject().value(u"answers"_s));
        if (!answers)
            return badRequest(u"Five answers from 1 to 5 are required"_s);
        return Response::json(EngagementEndpoints::scoreFit(*answers));
    }));

    backend.route("POST", u"/api/fit"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        const QJsonObject body = request.jsonObject();
        const std::optional<QJsonObject> answers = fitAnswers(body.value(u"answers"_s));
        if (!answers)
            return badRequest(u"Five answers from 1 to 5 are required"_s);
        const QString organization = stringField(body, u"organizationName"_s).value_or(QString()).trimmed();
        if (organization.isEmpty())
            return badRequest(u"organizationName is required"_s);
        // The record starts as the complete score result and gets the identity fields on top. The
        // metrics route later reads total, verdict, answers and createdAt from it, so those names
        // must stay in step with scoreFit.
        QJsonObject record = EngagementEndpoints::scoreFit(*answers);
        record.insert(u"id"_s, backend.data().newId(u"fit"_s));
        record.insert(u"organizationName"_s, organization);
        // A vertical that is missing or not a text is stored as null, while a missing organization
        // name refuses the request.
        record.insert(u"vertical"_s, body.value(u"vertical"_s).isString() ? body.value(u"vertical"_s) : QJsonValue::Null);
        record.insert(u"totalScore"_s, record.value(u"total"_s));
        record.insert(u"createdById"_s, user.id);
        record.insert(u"createdAt"_s, isoNow());
        backend.data().fitAssessments.add(record);
        return Response::json(record, 201);
    }));

    backend.route("GET", u"/api/fit/metrics"_s,
                  withRole(backend, {u"ADMIN"_s, u"MANAGER"_s}, [&backend](const Request& request, StandInUser&) {
                      bool ok = false;
                      // A missing or unreadable number leaves ok false, so the period has to be
                      // given; there is no default.
                      const int days = request.queryValue(u"days"_s).toInt(&ok);
                      if (!ok || days < 1)
                          return badRequest(u"days must be a positive whole number"_s);
                      // The limit is written in the same form as createdAt, so comparing the texts
                      // compares the instants. With days=7 at noon UTC, an assessment made at
                      // 11:59 UTC seven days earlier is left out and one made at 12:01 counts.
                      const QString since = isoUtc(QDateTime::currentDateTimeUtc().addDays(-days));
                      // The four verdicts start at 0, so a verdict that nobody got still appears
                      // in the answer.
                      QJsonObject byVerdict{{u"NOT_READY"_s, 0}, {u"QUALIFYING"_s, 0}, {u"RACE"_s, 0}, {u"CHAMPIONSHIP"_s, 0}};
                      QHash<QString, double> sums;
                      int count = 0;
                      int ready = 0;
                      double total = 0;
                      for (const QJsonObject& fit : backend.data().fitAssessments.all()) {
                          if (fit.value(u"createdAt"_s).toString() < since)
                              continue;
                          ++count;
                          const QString verdict = fit.value(u"verdict"_s).toString();
                          byVerdict.insert(verdict, byVerdict.value(verdict).toInt() + 1);
                          // The comparison adds 1 or 0. These two verdicts are the upper half of
                          // the list; QUALIFYING may proceed in scoreFit but does not count as
                          // ready here.
                          ready += verdict == u"RACE"_s || verdict == u"CHAMPIONSHIP"_s;
                          total += fit.value(u"total"_s).toDouble();
                          for (const QString& key : kFitKeys)
                              sums[key] += fit.value(u"answers"_s).toObject().value(key).toDouble();
                      }
                      QJsonObject averages;
                      // Averages keep one decimal: answers 4, 3 and 3 sum to 10, 10 / 3 * 10
                      // rounds to 33, and 33 / 10 gives 3.3. With no assessment the result is 0.0,
                      // which avoids dividing by zero.
                      for (const QString& key : kFitKeys)
                          averages.insert(key, count ? std::round(sums.value(key) / count * 10) / 10 : 0.0);
                      return Response::json(QJsonObject{{u"count"_s, count},
                                                        {u"byVerdict"_s, byVerdict},
                                                        {u"averageByDimension"_s, averages},
                                                        {u"readyToRace"_s, ready},
                                                        {u"averageScore"_s, count ? std::round(total / count * 10) / 10 : 0.0}});
                  }));
}

// ---- areas ---------------------------------------------------------------------------------------

// Approves an open engagement once its three areas have signed off.
void approveWhenAllReady(StandInBackend& backend, QJsonObject& booking, const StandInUser& actor)
{
    const QString id = booking.value(u"id"_s).toString();
    for (const QString& area : kAreas) {
        // Reads the states back from the store, so the caller has to save the new sign-off before
        // calling this. A single area that is not READY ends it without a change.
        if (areaState(backend, id, area).value(u"status"_s).toString() != u"READY"_s)
            return;
    }
    // A booking that is already approved stops here, so signing an area again does not repeat the
    // approval and its messages. With a conflict the booking stays open although its areas are
    // ready; a later READY on one of them tries again.
    if (!kOpen.contains(booking.value(u"status"_s).toString()) || backend.data().bookings.conflictFor(booking))
        return;
    // The reference leads to the stored booking, so these inserts are the save.
    booking.insert(u"status"_s, u"APPROVED"_s);
    booking.insert(u"approvedAt"_s, isoNow());
    booking.insert(u"approvedById"_s, actor.id);
    booking.insert(u"updatedAt"_s, isoNow());
    recordAudit(backend, &actor, u"UPDATE"_s, u"BOOKING"_s, id, u"Booking approved: every area signed off"_s);
    const QString owner = booking.value(u"createdById"_s).toString();
    // The owner's account may be gone. Then the notification is skipped, while the audit entry and
    // the live event still go out.
    if (backend.auth().user(owner)) {
        NotificationEndpoints::notify(backend, owner,
                                      {u"BOOKING_APPROVED"_s, u"Booking approved"_s, u"Every area signed off your engagement."_s,
                                       id, u"/app/my-bookings?bookingId="_s + QString::fromLatin1(QUrl::toPercentEncoding(id)),
                                       u"USER"_s});
    }
    RealtimeEvents::bookingApproved(backend, booking);
}

void installAreas(StandInBackend& backend)
{
    backend.route("GET", u"/api/areas"_s, signedIn(backend, [&backend](const Request&, StandInUser& user) {
        // An administrator who holds no area sees the list as if holding the three of them. A
        // manager without areas gets an empty list here, so no booking counts as theirs to sign.
        const QStringList areas = user.role == u"ADMIN"_s && user.areas.isEmpty() ? kAreas : user.areas;
        QJsonArray bookings;
        int waitingOnMe = 0, waitingOnRequester = 0, signedOff = 0;
        for (const QJsonObject& b : backend.data().bookings.all()) {
            const QString status = b.value(u"status"_s).toString();
            // Leaves out events, and bookings that are neither approved nor open, so the counters
            // below cover the same bookings as the list.
            if (b.value(u"kind"_s).toString() == u"EVENT"_s || (status != u"APPROVED"_s && !kOpen.contains(status)))
                continue;
            const QString id = b.value(u"id"_s).toString();
            QJsonArray approvals;
            bool mine = false;
            // Starts as false for a user without areas. Starting from true would count every
            // listed booking as signed off by them, because the loop would find nothing to
            // disprove it.
            bool allMineReady = !areas.isEmpty();
            for (const QString& area : kAreas) {
                const QJsonObject state = areaState(backend, id, area);
                const bool ready = state.value(u"status"_s).toString() == u"READY"_s;
                approvals.append(QJsonObject{{u"area"_s, area},
                                             {u"status"_s, state.value(u"status"_s)},
                                             {u"checklist"_s, QJsonObject{{u"itens"_s, state.value(u"checklist"_s).toObject().value(u"itens"_s).toObject()}}}});
                // The answer lists the three areas for each booking, but only the user's own areas
                // decide who is being waited for.
                if (areas.contains(area)) {
                    mine = mine || !ready;
                    allMineReady = allMineReady && ready;
                }
            }
            // A missing signature waits for the area, except in NEED_EDIT, where the requester has
            // to act first. For a user with Business READY and Marketing PENDING, a CREATED
            // booking adds to waitingOnMe and a NEED_EDIT booking to waitingOnRequester. Once both
            // are READY it adds to signedOff instead.
            const bool waiting = mine && status != u"NEED_EDIT"_s;
            waitingOnMe += waiting;
            waitingOnRequester += mine && status == u"NEED_EDIT"_s;
            signedOff += allMineReady;
            bookings.append(QJsonObject{{u"id"_s, id},
                                        {u"date"_s, b.value(u"date"_s)},
                                        {u"startTime"_s, b.value(u"startTime"_s)},
                                        {u"organizationName"_s, b.value(u"organizationName"_s)},
                                        {u"companyName"_s, b.value(u"companyName"_s)},
                                        {u"status"_s, status},
                                        {u"esperandoMim"_s, waiting},
                                        {u"areaApprovals"_s, approvals}});
        }
        return Response::json(QJsonObject{{u"areas"_s, QJsonArray::fromStringList(areas)},
                                          {u"bookings"_s, bookings},
                                          {u"resumo"_s, QJsonObject{{u"esperandoMim"_s, waitingOnMe},
                                                                    {u"esperandoSolicitante"_s, waitingOnRequester},
                                                                    {u"assinados"_s, signedOff}}}});
    }));

    // The three areas of one booking, sent as a bare list.
    backend.route("GET", u"/api/areas/{bookingId}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = engagementFor(backend, request, user);
        // engagementFor gives either the booking or a finished refusal. This check must come
        // before std::get, which throws when the variant holds the refusal.
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        return Response::json(EngagementEndpoints::areaApprovals(backend, std::get<QJsonObject*>(found)->value(u"id"_s).toString()));
    }));

    backend.route("PUT", u"/api/areas/{bookingId}/{area}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        const QString area = request.params.value(u"area"_s);
        if (!kAreas.contains(area))
            return badRequest(u"Unknown area"_s);
        Found found = engagementFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        // Seeing the booking is not enough to sign: the requester gets this far for their own
        // booking and is stopped here unless they also act for the area.
        if (!actsForArea(user, area))
            return forbidden(u"You do not sign off for this area"_s);
        QJsonObject& booking = *std::get<QJsonObject*>(found);
        const QJsonObject body = request.jsonObject();
        const QJsonValue status = body.value(u"status"_s);
        // A missing status is allowed, which makes a request that saves just the checklist
        // possible. An explicit null is not the same as missing: it reads as an empty text and is
        // refused.
        if (!status.isUndefined() && status.toString() != u"READY"_s && status.toString() != u"PENDING"_s
            && status.toString() != u"CHANGES_REQUESTED"_s)
            return badRequest(u"status must be READY, PENDING or CHANGES_REQUESTED"_s);
        const QJsonValue checklist = body.value(u"checklist"_s);
        if (!checklist.isUndefined() && !checklist.isObject())
            return badRequest(u"checklist must be an object"_s);
        const QString id = booking.value(u"id"_s).toString();
        QJsonObject state = areaState(backend, id, area);
        // The checklist replaces the stored one as a whole. Items that the request leaves out are
        // gone afterwards, so a client sends the complete checklist.
        if (checklist.isObject())
            state.insert(u"checklist"_s, checklist);
        // Without a status in the request, the earlier sign-off stays as it is. With one,
        // confirmedById is set for READY and cleared for the other two, so a withdrawn sign-off no
        // longer shows the person who gave it.
        if (status.isString()) {
            state.insert(u"status"_s, status);
            state.insert(u"confirmedById"_s, status.toString() == u"READY"_s ? QJsonValue(user.id) : QJsonValue::Null);
        }
        // The metrics summary reads this time on a READY state as the moment of the sign-off.
        state.insert(u"updatedAt"_s, isoNow());
        // Saved before approveWhenAllReady runs below, because that function looks at the stored
        // states. In the other order the last signature would not be seen.
        backend.data().areaApprovals.insert(StandInData::areaKey(id, area), state);
        recordAudit(backend, &user, u"UPDATE"_s, u"BOOKING"_s, id,
                    u"%1 %2"_s.arg(areaLabel(area), status.isString() ? status.toString() : u"checklist saved"_s));
        if (status.toString() == u"READY"_s)
            approveWhenAllReady(backend, booking, user);
        return Response::json(QJsonObject{{u"area"_s, area}, {u"status"_s, state.value(u"status"_s)},
                                          {u"checklist"_s, state.value(u"checklist"_s)}});
    }));

    backend.route("GET", u"/api/areas/{bookingId}/journey"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = engagementFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        const QString id = std::get<QJsonObject*>(found)->value(u"id"_s).toString();
        QJsonArray perArea;
        int ready = 0;
        for (const QString& area : kAreas) {
            const QJsonObject state = areaState(backend, id, area);
            const QList<StandInUser> holders = holdersOf(backend, area);
            QJsonArray people;
            for (const StandInUser& u : holders)
                people.append(QJsonObject{{u"name"_s, u.name}, {u"email"_s, u.email}});
            // The name is empty when nobody has confirmed and also when the confirming user no
            // longer exists; both become null in the answer.
            const QString confirmedBy = userName(backend, state.value(u"confirmedById"_s).toString());
            ready += state.value(u"status"_s).toString() == u"READY"_s;
            perArea.append(QJsonObject{{u"area"_s, area},
                                       {u"rotulo"_s, areaLabel(area)},
                                       {u"status"_s, state.value(u"status"_s)},
                                       {u"pessoas"_s, people},
                                       {u"progresso"_s, progressOf(backend, state, holders)},
                                       {u"confirmadoPor"_s, confirmedBy.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(confirmedBy)}});
        }
        // tudoPronto comes from the three area states, not from the booking's status. It can be
        // true while the booking is still open, for example when a conflict held back the
        // approval.
        return Response::json(QJsonObject{{u"porArea"_s, perArea}, {u"prontas"_s, ready}, {u"total"_s, int(kAreas.size())},
                                          {u"tudoPronto"_s, ready == kAreas.size()}});
    }));
}

// ---- ratings after the event ---------------------------------------------------------------------

bool mayRate(const StandInUser& user, const QJsonObject& booking)
{
    // Ownership is required from staff as well: an administrator can read the ratings of another
    // person's booking but cannot give one. The read route reports this same test as canRate, so
    // both routes agree.
    return booking.value(u"createdById"_s).toString() == user.id && booking.value(u"status"_s).toString() == u"APPROVED"_s;
}

// Sorts ratings of 1 to 5 into promoters (5), passives (4) and detractors (3 or less). Ratings 5,
// 5, 4 and 2 give 2, 1 and 1, so the score is 100 * (2 - 1) / 4 = 25 and the band is atencao.
QJsonObject npsOf(const QList<int>& ratings)
{
    int promoters = 0, passives = 0, detractors = 0;
    for (int r : ratings) {
        promoters += r == 5;
        passives += r == 4;
        detractors += r <= 3;
    }
    QJsonObject nps{{u"promoters"_s, promoters}, {u"passives"_s, passives}, {u"detractors"_s, detractors}};
    // Without ratings there is no score key. A score of 0 would look like a real result, because
    // promoters and detractors in equal number give exactly that.
    if (ratings.isEmpty()) {
        nps.insert(u"band"_s, u"sem-dado"_s);
        return nps;
    }
    // The 100.0 makes the whole calculation floating point. With whole numbers the division would
    // cut off the fraction before lround could round it.
    const int score = int(std::lround(100.0 * (promoters - detractors) / ratings.size()));
    nps.insert(u"score"_s, score);
    // The limits are tested from the top down and belong to the better band: 75 is excelente, 50
    // is bom, 0 is atencao, and a negative score is critico.
    nps.insert(u"band"_s, score >= 75 ? u"excelente"_s : score >= 50 ? u"bom"_s : score >= 0 ? u"atencao"_s : u"critico"_s);
    return nps;
}

void installFeedback(StandInBackend& backend)
{
    backend.route("GET", u"/api/area-feedback/{bookingId}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = engagementFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        const QJsonObject& booking = *std::get<QJsonObject*>(found);
        const QString id = booking.value(u"id"_s).toString();
        QJsonArray areas;
        for (const QString& area : kAreas) {
            const QList<QJsonObject> ratings = backend.data().areaFeedback.filtered([&](const QJsonObject& f) {
                return f.value(u"bookingId"_s).toString() == id && f.value(u"area"_s).toString() == area;
            });
            QJsonObject entry{{u"area"_s, area}, {u"count"_s, int(ratings.size())}};
            QJsonArray feedbacks;
            double sum = 0;
            for (const QJsonObject& f : ratings) {
                sum += f.value(u"rating"_s).toDouble();
                const QJsonObject shown{{u"id"_s, f.value(u"id"_s)}, {u"rating"_s, f.value(u"rating"_s)},
                                        {u"comment"_s, f.value(u"comment"_s)},
                                        {u"author"_s, QJsonObject{{u"name"_s, userName(backend, f.value(u"authorId"_s).toString())}}}};
                feedbacks.append(shown);
                // The user's own rating stays in the list and is repeated as myFeedback. The key
                // is missing when the user has not rated this area.
                if (f.value(u"authorId"_s).toString() == user.id)
                    entry.insert(u"myFeedback"_s, shown);
            }
            // Two decimals here: ratings 5, 4 and 4 average 4.333, which becomes 433 / 100 = 4.33.
            // Without ratings the key is left out instead of showing 0, which is not a possible
            // rating.
            if (!ratings.isEmpty())
                entry.insert(u"average"_s, std::round(sum / ratings.size() * 100) / 100);
            entry.insert(u"feedbacks"_s, feedbacks);
            areas.append(entry);
        }
        return Response::json(QJsonObject{{u"canRate"_s, mayRate(user, booking)}, {u"areas"_s, areas}});
    }));

    backend.route("PUT", u"/api/area-feedback/{bookingId}/{area}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        const QString area = request.params.value(u"area"_s);
        if (!kAreas.contains(area))
            return badRequest(u"Unknown area"_s);
        Found found = engagementFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        const QJsonObject& booking = *std::get<QJsonObject*>(found);
        // The requester and the status are checked before the body, so a user who may not rate
        // gets 403 whatever the request contains.
        if (!mayRate(user, booking))
            return forbidden(u"Only the requester of an approved engagement rates its areas"_s);
        const QJsonObject body = request.jsonObject();
        const QJsonValue rating = body.value(u"rating"_s);
        if (!rating.isDouble() || rating.toDouble() != std::floor(rating.toDouble()) || rating.toInt() < 1 || rating.toInt() > 5)
            return badRequest(u"rating must be a whole number from 1 to 5"_s);
        const QJsonValue comment = body.value(u"comment"_s);
        // The comment may be left out, but a null is refused. The length counts UTF-16 units, so a
        // character outside the basic plane, such as many emoji, counts as two.
        if (!comment.isUndefined() && (!comment.isString() || comment.toString().size() > 2000))
            return badRequest(u"comment must be a text of at most 2000 characters"_s);
        const QString id = booking.value(u"id"_s).toString();
        RecordStore& store = backend.data().areaFeedback;
        const QList<QJsonObject> mine = store.filtered([&](const QJsonObject& f) {
            return f.value(u"bookingId"_s).toString() == id && f.value(u"area"_s).toString() == area
                && f.value(u"authorId"_s).toString() == user.id;
        });
        // Rating an area again starts from the user's earlier record, so its id, booking, area and
        // author stay the same and the fields below are overwritten.
        QJsonObject record = mine.isEmpty() ? QJsonObject{{u"id"_s, backend.data().newId(u"fb"_s)}, {u"bookingId"_s, id},
                                                          {u"area"_s, area}, {u"authorId"_s, user.id}}
                                            : mine.first();
        record.insert(u"rating"_s, rating.toInt());
        // A rating sent without a comment stores null, which also clears the comment of an earlier
        // rating.
        record.insert(u"comment"_s, comment.isString() ? comment : QJsonValue::Null);
        // The time is renewed on a changed rating too, so the summary places it in the period of
        // the last change.
        record.insert(u"createdAt"_s, isoNow());
        store.add(record);
        return Response::json(QJsonObject{{u"feedback"_s, record}});
    }));

    backend.route("GET", u"/api/area-feedback/metrics/summary"_s,
                  withRole(backend, {u"ADMIN"_s, u"MANAGER"_s}, [&backend](const Request& request, StandInUser&) {
                      bool ok = false;
                      const int days = request.queryValue(u"days"_s).toInt(&ok);
                      if (!ok || days < 1)
                          return badRequest(u"days must be a positive whole number"_s);
                      // The limit is a local calendar date, not an instant, so the first day of
                      // the period counts as a whole.
                      const QDate since = QDate::currentDate().addDays(-days);
                      QJsonArray areas;
                      for (const QString& area : kAreas) {
                          // The ratings given within the period.
                          QList<int> ratings;
                          for (const QJsonObject& f : backend.data().areaFeedback.all()) {
                              const QDateTime given = QDateTime::fromString(f.value(u"createdAt"_s).toString(), Qt::ISODateWithMs);
                              // The stored UTC time is turned into a local date to match the
                              // limit: at UTC+2, a rating given at 23:30 UTC belongs to the next
                              // day. A time that cannot be read keeps the rating in instead of
                              // dropping it.
                              if (f.value(u"area"_s).toString() == area && (!given.isValid() || given.toLocalTime().date() >= since))
                                  ratings.append(f.value(u"rating"_s).toInt());
                          }
                          int involved = 0, signedOff = 0, pending = 0, items = 0, changes = 0;
                          // Collects the time to sign-off in days. It hides the request's days
                          // inside this loop, where the period is already held by since.
                          double days = 0;
                          for (const QJsonObject& b : backend.data().bookings.all()) {
                              // Bookings are chosen by the day they take place, unlike the
                              // ratings, which go by when they were given. There is no upper
                              // limit, so future bookings count. A date that cannot be read gives
                              // an invalid QDate, which sorts before the limit and leaves the
                              // booking out.
                              if (b.value(u"kind"_s).toString() == u"EVENT"_s
                                  || QDate::fromString(b.value(u"date"_s).toString(), u"yyyy-MM-dd"_s) < since)
                                  continue;
                              const QJsonObject state = areaState(backend, b.value(u"id"_s).toString(), area);
                              const QString status = state.value(u"status"_s).toString();
                              // Cancelled bookings are left out before the counting starts. The
                              // other statuses count as involved, so involved equals signedOff
                              // plus pending.
                              if (b.value(u"status"_s).toString() == u"CANCELLED"_s)
                                  continue;
                              ++involved;
                              // Adds 1 for an item whose value is JSON true; other values, such as
                              // the text "true", add 0.
                              for (const QJsonValue v : state.value(u"checklist"_s).toObject().value(u"itens"_s).toObject())
                                  items += v.toBool();
                              // Counts areas that are asking for changes now, not past requests.
                              // Such an area is also counted as pending below.
                              changes += status == u"CHANGES_REQUESTED"_s;
                              if (status == u"READY"_s) {
                                  ++signedOff;
                                  const QDateTime from = QDateTime::fromString(b.value(u"createdAt"_s).toString(), Qt::ISODateWithMs);
                                  const QDateTime to = QDateTime::fromString(state.value(u"updatedAt"_s).toString(), Qt::ISODateWithMs);
                                  // From the creation of the booking to the sign-off of the area,
                                  // in days: 36 hours are 129600 seconds, and 129600 / 86400 is
                                  // 1.5.
                                  if (from.isValid() && to.isValid())
                                      days += from.secsTo(to) / 86400.0;
                              } else {
                                  ++pending;
                              }
                          }
                          double sum = 0;
                          for (int r : ratings)
                              sum += r;
                          QJsonObject rating{{u"count"_s, int(ratings.size())}};
                          if (!ratings.isEmpty())
                              rating.insert(u"average"_s, std::round(sum / ratings.size() * 10) / 10);
                          QJsonObject entry{{u"area"_s, area}, {u"rating"_s, rating}, {u"nps"_s, npsOf(ratings)},
                                            {u"signedOff"_s, signedOff}, {u"involved"_s, involved}, {u"pending"_s, pending},
                                            {u"checklistItemsDone"_s, items}, {u"changeRequestsRaised"_s, changes}};
                          // The average needs at least one sign-off to divide by; without one the
                          // key is missing.
                          if (signedOff > 0)
                              entry.insert(u"avgDaysToSignOff"_s, std::round(days / signedOff * 10) / 10);
                          areas.append(entry);
                      }
                      return Response::json(QJsonObject{{u"areas"_s, areas}});
                  }));
}

// ---- budget --------------------------------------------------------------------------------------

bool budgetSent(StandInBackend& backend, const QString& bookingId)
{
    // The budget counts as sent while submittedAt is a text. A booking without a budget record
    // reads as an empty object and so as not sent; reopening removes this one key.
    return backend.data().budgets.value(bookingId).value(u"submittedAt"_s).isString();
}

using BudgetChange = std::function<std::optional<Response>(QJsonObject& booking, StandInUser& user, const QJsonObject& body)>;

// A change of the budget list: refused once the list was sent; answers with the whole budget.
Handler budgetChange(StandInBackend& backend, bool allowedAfterSending, BudgetChange change)
{
    // Runs the checks that budget changes have in common, in order: session, booking, sent state,
    // body. The change then returns nullopt for success or a Response to refuse. It works directly
    // on the stores and nothing is rolled back, so it has to finish its checks before its first
    // write.
    return signedIn(backend, [&backend, allowedAfterSending, change = std::move(change)](const Request& request, StandInUser& user) {
        Found found = engagementFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& booking = *std::get<QJsonObject*>(found);
        const QString id = booking.value(u"id"_s).toString();
        if (!allowedAfterSending && budgetSent(backend, id))
            return Response::error(409, u"The budget was already sent to QARN; reopen it first"_s);
        const QJsonValue json = request.json();
        // An empty body is fine, since removing an item or reopening needs none; the change then
        // gets an empty object. A body that is present has to be a JSON object.
        if (!request.body.isEmpty() && !json.isObject())
            return badRequest(u"A JSON object is required"_s);
        if (const std::optional<Response> refused = change(booking, user, json.toObject()))
            return *refused;
        // Built after the change, so the answer already has the new totals and blockers.
        return Response::json(EngagementEndpoints::budget(backend, id));
    });
}

// An item of another booking is treated as missing. Access was checked for the booking in the
// path, so without this comparison its id could be combined with an item from a booking the user
// may not see.
QJsonObject* budgetItem(StandInBackend& backend, const QString& bookingId, const QString& itemId)
{
    QJsonObject* item = backend.data().budgetItems.find(itemId);
    return item && item->value(u"bookingId"_s).toString() == bookingId ? item : nullptr;
}

void installBudget(StandInBackend& backend)
{
    backend.route("GET", u"/api/budget/{bookingId}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = engagementFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        return Response::json(EngagementEndpoints::budget(backend, std::get<QJsonObject*>(found)->value(u"id"_s).toString()));
    }));

    backend.route("POST", u"/api/budget/{bookingId}"_s,
                  budgetChange(backend, false, [&backend](QJsonObject& booking, StandInUser& user, const QJsonObject& body) -> std::optional<Response> {
                      // The item belongs to an area rather than a person: whoever acts for that
                      // area may remove it later.
                      const QString area = body.value(u"requestedBy"_s).toString();
                      if (!kAreas.contains(area))
                          return badRequest(u"requestedBy must be an area"_s);
                      if (!actsForArea(user, area))
                          return forbidden(u"You do not act for this area"_s);
                      const QString description = body.value(u"description"_s).toString().trimmed();
                      if (description.size() < 2)
                          return badRequest(u"description is required"_s);
                      const QJsonValue quantity = body.value(u"quantity"_s);
                      // toInt gives 0 for a number with a fraction, so 2.5 is refused along with 0
                      // and negative values.
                      if (!quantity.isDouble() || quantity.toInt() < 1)
                          return badRequest(u"quantity must be a whole number of at least 1"_s);
                      // The price may be left out and is then stored as null until the quote route
                      // sets it. An explicit null is refused.
                      const QJsonValue cents = body.value(u"unitCents"_s);
                      if (!cents.isUndefined() && (!cents.isDouble() || cents.toInteger() < 0))
                          return badRequest(u"unitCents must be a whole number of cents"_s);
                      // A new item starts as REQUESTED even if it came with a price, so it blocks
                      // sending until it has been quoted or decided. The currency stays BRL until
                      // a quote sets another.
                      QJsonObject item{{u"id"_s, backend.data().newId(u"bi"_s)},
                                       {u"bookingId"_s, booking.value(u"id"_s)},
                                       {u"description"_s, description},
                                       {u"quantity"_s, quantity.toInt()},
                                       {u"unitCents"_s, cents.isUndefined() ? QJsonValue(QJsonValue::Null) : QJsonValue(cents.toInteger())},
                                       {u"currency"_s, u"BRL"_s},
                                       {u"status"_s, u"REQUESTED"_s},
                                       {u"requestedBy"_s, area},
                                       {u"needsPartner"_s, body.value(u"needsPartner"_s).toBool()},
                                       {u"partnerName"_s, body.value(u"partnerName"_s).isString() ? body.value(u"partnerName"_s) : QJsonValue::Null},
                                       {u"createdAt"_s, isoNow()}};
                      backend.data().budgetItems.add(item);
                      return std::nullopt;
                  }));

    // The item operations need the item id of the path; they are installed with it below.
    const auto itemChange = [&backend](const QString& method, const QString& path, bool allowedAfterSending,
                                       std::function<std::optional<Response>(QJsonObject&, StandInUser&, const QJsonObject&)> change) {
        // A budget change does not get the request, so the ids are read from the path here. The
        // inner handler is built and run within this one call, which is why its lambda may hold
        // the ids and the change by reference.
        backend.route(method.toLatin1(), path, [&backend, allowedAfterSending, change](const Request& request) {
            const QString itemId = request.params.value(u"itemId"_s);
            const QString bookingId = request.params.value(u"bookingId"_s);
            return budgetChange(backend, allowedAfterSending, [&](QJsonObject&, StandInUser& user, const QJsonObject& body) -> std::optional<Response> {
                QJsonObject* item = budgetItem(backend, bookingId, itemId);
                if (!item)
                    return notFound(u"Budget item"_s);
                return change(*item, user, body);
            })(request);
        });
    };

    itemChange(u"DELETE"_s, u"/api/budget/{bookingId}/{itemId}"_s, false,
               [&backend](QJsonObject& item, StandInUser& user, const QJsonObject&) -> std::optional<Response> {
                   if (!actsForArea(user, item.value(u"requestedBy"_s).toString()))
                       return forbidden(u"Only the area that declared the item removes it"_s);
                   // item leads into the store and is gone after this call. Its id is copied into
                   // the argument first, and nothing may read item afterwards.
                   backend.data().budgetItems.remove(item.value(u"id"_s).toString());
                   return std::nullopt;
               });

    itemChange(u"PATCH"_s, u"/api/budget/{bookingId}/{itemId}/decide"_s, false,
               [](QJsonObject& item, StandInUser& user, const QJsonObject& body) -> std::optional<Response> {
                   // An administrator passes this as well, since actsForArea accepts them for each
                   // area.
                   if (!actsForArea(user, u"BUSINESS"_s))
                       return forbidden(u"Business decides the budget"_s);
                   const QString status = body.value(u"status"_s).toString();
                   if (status != u"APPROVED"_s && status != u"REJECTED"_s)
                       return badRequest(u"status must be APPROVED or REJECTED"_s);
                   // A price is needed to approve but not to reject. A price of 0 is a price and
                   // passes; null does not. An item declared without one therefore needs a quote
                   // first.
                   if (status == u"APPROVED"_s && !item.value(u"unitCents"_s).isDouble())
                       return badRequest(u"An item without a price cannot be approved"_s);
                   // A rejected item stays in the list, but budget() leaves it out of the total
                   // and the counters.
                   item.insert(u"status"_s, status);
                   return std::nullopt;
               });

    itemChange(u"PATCH"_s, u"/api/budget/{bookingId}/{itemId}/quote"_s, false,
               [](QJsonObject& item, StandInUser& user, const QJsonObject& body) -> std::optional<Response> {
                   if (!actsForArea(user, u"MARKETING"_s))
                       return forbidden(u"Marketing prices the budget"_s);
                   const QJsonValue cents = body.value(u"unitCents"_s);
                   if (!cents.isDouble() || cents.toInteger() < 0)
                       return badRequest(u"unitCents must be a whole number of cents"_s);
                   // The currency has to come with each quote: a missing one reads as an empty
                   // text and is refused, even when the item already has one.
                   const QString currency = body.value(u"currency"_s).toString();
                   if (currency.size() != 3)
                       return badRequest(u"currency must be a three-letter code"_s);
                   item.insert(u"unitCents"_s, cents.toInteger());
                   item.insert(u"currency"_s, currency);
                   // A quote without a partner name, or with a blank one, clears the partner
                   // stored before.
                   const QString partner = body.value(u"partnerName"_s).toString().trimmed();
                   item.insert(u"partnerName"_s, partner.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(partner));
                   // The status becomes QUOTED whatever it was, so a new price on an approved or
                   // rejected item takes back the decision and calls for a new one.
                   item.insert(u"status"_s, u"QUOTED"_s);
                   return std::nullopt;
               });

    backend.route("POST", u"/api/budget/{bookingId}/submit"_s,
                  budgetChange(backend, false, [&backend](QJsonObject& booking, StandInUser& user, const QJsonObject& body) -> std::optional<Response> {
                      if (!actsForArea(user, u"MARKETING"_s))
                          return forbidden(u"Marketing sends the budget"_s);
                      const QString account = body.value(u"qarnAccount"_s).toString().trimmed();
                      if (account.isEmpty())
                          return badRequest(u"qarnAccount is required"_s);
                      const QString id = booking.value(u"id"_s).toString();
                      QJsonObject budget = EngagementEndpoints::budget(backend, id);
                      // A missing account is no reason to refuse, because the account comes with
                      // this very request and is not stored yet. The first other blocker, an empty
                      // list or an item without a quote, is returned with its message.
                      for (const QJsonValue b : budget.value(u"blockers"_s).toArray()) {
                          if (b.toObject().value(u"codigo"_s).toString() != u"SEM_QARN"_s)
                              return badRequest(b.toObject().value(u"mensagem"_s).toString());
                      }
                      const QString now = isoNow();
                      // The presence of submittedAt locks the list from here on: adding, removing,
                      // quoting, deciding and sending again answer 409 until the budget is
                      // reopened.
                      backend.data().budgets.insert(id, QJsonObject{{u"qarnAccount"_s, account}, {u"submittedAt"_s, now}});
                      // The booking carries its own copy of the account and the time, so reopening
                      // has to clear the time in both places.
                      booking.insert(u"qarnAccount"_s, account);
                      booking.insert(u"budgetSubmittedAt"_s, now);
                      recordAudit(backend, &user, u"UPDATE"_s, u"BOOKING"_s, id, u"Budget sent to QARN"_s);
                      return std::nullopt;
                  }));

    backend.route("POST", u"/api/budget/{bookingId}/reopen"_s,
                  budgetChange(backend, true, [&backend](QJsonObject& booking, StandInUser& user, const QJsonObject&) -> std::optional<Response> {
                      if (!actsForArea(user, u"MARKETING"_s))
                          return forbidden(u"Marketing reopens the budget"_s);
                      const QString id = booking.value(u"id"_s).toString();
                      QJsonObject budget = backend.data().budgets.value(id);
                      // Removes the time but keeps the account, so budget() still shows it and
                      // does not report the account as missing after reopening.
                      budget.remove(u"submittedAt"_s);
                      backend.data().budgets.insert(id, budget);
                      booking.remove(u"budgetSubmittedAt"_s);
                      return std::nullopt;
                  }));
}

// ---- agenda --------------------------------------------------------------------------------------

int minutesOf(const QString& time)
{
    // Minutes since midnight: "13:30" gives 13 * 60 + 30 = 810. A time that cannot be read gives
    // -1, which no real time does, so callers can test for a negative result.
    const QTime t = QTime::fromString(time, u"HH:mm"_s);
    return t.isValid() ? t.hour() * 60 + t.minute() : -1;
}

// Collects the codes that keep a block from being published. Unreadable times or date, an end
// before the start, and the checks on hours and length exclude one another in that order, because
// the later ones need usable times. The title is checked in each case.
QJsonArray problemsOf(const QJsonObject& block)
{
    QJsonArray problems;
    const auto add = [&](const QString& code) { problems.append(QJsonObject{{u"codigo"_s, code}}); };
    const int start = minutesOf(block.value(u"startTime"_s).toString());
    const int end = minutesOf(block.value(u"endTime"_s).toString());
    if (start < 0 || end < 0 || !QDate::fromString(block.value(u"date"_s).toString(), u"yyyy-MM-dd"_s).isValid()) {
        add(u"HORA_INVALIDA"_s);
    } else if (end <= start) {
        add(u"FIM_ANTES_DO_INICIO"_s);
    } else {
        // The limits themselves are allowed: 08:00 to 19:00 passes. A block from 07:50 to 08:00
        // gets both codes, since it starts at 470, before 480, and lasts 10 minutes, less than 15.
        if (start < 8 * 60 || end > 19 * 60)
            add(u"FORA_DO_EXPEDIENTE"_s);
        if (end - start < 15)
            add(u"MUITO_CURTO"_s);
    }
    if (block.value(u"title"_s).toString().trimmed().isEmpty())
        add(u"SEM_TITULO"_s);
    return problems;
}

bool overlaps(const QJsonObject& a, const QJsonObject& b)
{
    // Blocks that touch do not overlap. For 09:00 to 10:00 and 10:00 to 11:00 the second test is
    // 600 < 600, which is false, so one can follow the other in the same room.
    return a.value(u"date"_s) == b.value(u"date"_s)
        && minutesOf(a.value(u"startTime"_s).toString()) < minutesOf(b.value(u"endTime"_s).toString())
        && minutesOf(b.value(u"startTime"_s).toString()) < minutesOf(a.value(u"endTime"_s).toString());
}

// A room booking that holds the room at the block's time, other than the block's own.
const QJsonObject* roomTakenBy(StandInBackend& backend, const QJsonObject& block)
{
    // Looks at the room bookings of the whole venue, not just those of this engagement.
    for (const QJsonObject& r : backend.data().roomBookings.all()) {
        const QString status = r.value(u"status"_s).toString();
        // Cancelled and rejected bookings hold no room. The block's own booking is skipped too,
        // since it covers the same time and would otherwise look like a conflict.
        if (status == u"CANCELLED"_s || status == u"REJECTED"_s || r.value(u"id"_s) == block.value(u"roomBookingId"_s))
            continue;
        if (r.value(u"room"_s) == block.value(u"room"_s) && overlaps(r, block))
            return &r;
    }
    return nullptr;
}

// Checks types and the room name, not whether the times make sense. A block with missing or
// reversed times can be saved; problemsOf reports it and publishing waits until it is corrected.
std::optional<Response> checkBlock(const QJsonObject& body)
{
    for (const QString& key : {u"date"_s, u"startTime"_s, u"endTime"_s, u"title"_s}) {
        const QJsonValue v = body.value(key);
        if (!v.isUndefined() && !v.isString())
            return badRequest(u"%1 must be a text"_s.arg(key));
    }
    const QJsonValue room = body.value(u"room"_s);
    // A null room is allowed and means that the block has none, which is how a PATCH takes the
    // room away.
    if (!room.isUndefined() && !room.isNull() && !kRooms.contains(room.toString()))
        return badRequest(u"Unknown room"_s);
    return std::nullopt;
}

// Cancels the room booking behind a block without deleting it. The record remains with its reason,
// and roomTakenBy passes over cancelled ones, so the room is free at once. If no such booking is
// found, nothing happens.
void releaseRoom(StandInBackend& backend, const QJsonObject& block)
{
    if (QJsonObject* room = backend.data().roomBookings.find(block.value(u"roomBookingId"_s).toString())) {
        room->insert(u"status"_s, u"CANCELLED"_s);
        room->insert(u"cancellationReason"_s, u"Removed from the engagement's agenda"_s);
        room->insert(u"updatedAt"_s, isoNow());
        RealtimeEvents::roomBookingUpdated(backend, *room);
    }
}

QList<QJsonObject> suggestedDay(StandInBackend& backend, const QJsonObject& booking)
{
    struct Slot
    {
        const char16_t* start;
        const char16_t* end;
        const char16_t* title;
        const char16_t* room;
    };
    // Clock times for a whole day. A null room stands for a block without one, here the lunch.
    static const QList<Slot> fullDay{
        {u"09:00", u"09:30", u"Welcome and coffee", u"BRIEFING_ROOM"},
        {u"09:30", u"11:00", u"Challenge framing", u"CONFERENCE_ROOM"},
        {u"11:00", u"12:30", u"Experience tour", u"AGILE_SPACE"},
        {u"12:30", u"13:30", u"Lunch", nullptr},
        {u"13:30", u"16:00", u"Ideation and prototyping", u"THINKING_SPACE"},
        {u"16:00", u"17:00", u"Wrap-up and next steps", u"CONFERENCE_ROOM"},
    };
    // These times count from the start of the visit, not from midnight.
    static const QList<Slot> visit{
        {u"00:00", u"00:30", u"Welcome", u"BRIEFING_ROOM"},
        {u"00:30", u"01:30", u"Experience tour", u"AGILE_SPACE"},
        {u"01:30", u"02:00", u"Wrap-up", u"CONFERENCE_ROOM"},
    };
    QList<QJsonObject> blocks;
    const bool wholeDay = BookingStore::takesWholeDay(booking);
    // A whole day needs no shift. An unreadable start gives -1, which qMax turns into 0, so the
    // visit's times then count from midnight.
    const int offset = wholeDay ? 0 : qMax(0, minutesOf(booking.value(u"startTime"_s).toString()));
    const auto shifted = [offset](const char16_t* time) {
        // For a visit at 14:00 the offset is 840. The tour's 00:30 is 30, the sum is 870, and 870
        // / 60 with remainder 30 gives "14:30". The padding with zeros keeps the form that
        // minutesOf reads and that sorts correctly as text.
        const int m = minutesOf(QString::fromUtf16(time)) + offset;
        return u"%1:%2"_s.arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
    };
    // A booking over several days gets the same blocks on each of its days.
    for (const QDate& day : BookingStore::daysOf(booking)) {
        for (const Slot& s : wholeDay ? fullDay : visit) {
            // The blocks name a room but do not hold it yet: roomBookingId stays null until the
            // agenda is published.
            blocks.append(QJsonObject{{u"id"_s, backend.data().newId(u"blk"_s)},
                                      {u"bookingId"_s, booking.value(u"id"_s)},
                                      {u"date"_s, day.toString(u"yyyy-MM-dd"_s)},
                                      {u"startTime"_s, shifted(s.start)},
                                      {u"endTime"_s, shifted(s.end)},
                                      {u"title"_s, QString::fromUtf16(s.title)},
                                      {u"room"_s, s.room ? QJsonValue(QString::fromUtf16(s.room)) : QJsonValue::Null},
                                      {u"roomBookingId"_s, QJsonValue::Null}});
        }
    }
    return blocks;
}

void installAgenda(StandInBackend& backend)
{
    // Joins the session check and the booking lookup, so the handlers below start with a booking
    // that the user may see. Routes that change something pass true.
    const auto withEngagement = [&backend](bool change, std::function<Response(QJsonObject&, StandInUser&, const Request&)> handler) {
        return signedIn(backend, [&backend, change, handler = std::move(handler)](const Request& request, StandInUser& user) {
            Found found = engagementFor(backend, request, user);
            if (auto* refused = std::get_if<Response>(&found))
                return *refused;
            QJsonObject& booking = *std::get<QJsonObject*>(found);
            if (change && booking.value(u"createdById"_s).toString() != user.id && !worksOnEngagements(user))
                return forbidden();
            return handler(booking, user, request);
        });
    };
    // As with budget items, a block of another booking counts as not found, because access was
    // checked for the booking in the path alone.
    const auto blockOf = [&backend](const QJsonObject& booking, const Request& request) -> QJsonObject* {
        QJsonObject* block = backend.data().agendaBlocks.find(request.params.value(u"blockId"_s));
        return block && block->value(u"bookingId"_s) == booking.value(u"id"_s) ? block : nullptr;
    };

    backend.route("GET", u"/api/agenda/{bookingId}"_s, withEngagement(false, [&backend](QJsonObject& booking, StandInUser&, const Request&) {
        return Response::json(EngagementEndpoints::agenda(backend, booking.value(u"id"_s).toString()));
    }));

    backend.route("POST", u"/api/agenda/{bookingId}"_s, withEngagement(true, [&backend](QJsonObject& booking, StandInUser&, const Request& request) {
        const QJsonObject body = request.jsonObject();
        if (const std::optional<Response> refused = checkBlock(body))
            return *refused;
        // Fields missing from the request are stored as empty texts. A body with just a title is
        // accepted with 201, and the returned agenda shows the block with HORA_INVALIDA.
        QJsonObject block{{u"id"_s, backend.data().newId(u"blk"_s)}, {u"bookingId"_s, booking.value(u"id"_s)}};
        for (const QString& key : {u"date"_s, u"startTime"_s, u"endTime"_s, u"title"_s})
            block.insert(key, body.value(key).toString());
        block.insert(u"room"_s, body.value(u"room"_s).isString() ? body.value(u"room"_s) : QJsonValue::Null);
        block.insert(u"roomBookingId"_s, QJsonValue::Null);
        backend.data().agendaBlocks.add(block);
        return Response::json(EngagementEndpoints::agenda(backend, booking.value(u"id"_s).toString()), 201);
    }));

    backend.route("PATCH", u"/api/agenda/{bookingId}/{blockId}"_s,
                  withEngagement(true, [&backend, blockOf](QJsonObject& booking, StandInUser&, const Request& request) {
                      QJsonObject* block = blockOf(booking, request);
                      if (!block)
                          return notFound(u"Agenda block"_s);
                      const QJsonObject body = request.jsonObject();
                      if (const std::optional<Response> refused = checkBlock(body))
                          return *refused;
                      // A copy, not a reference: the block is edited in place below, and both the
                      // comparison and releaseRoom need the values from before.
                      const QJsonObject before = *block;
                      // Fields missing from the request keep their value, while a room sent as
                      // null is written and clears the room.
                      for (const QString& key : {u"date"_s, u"startTime"_s, u"endTime"_s, u"title"_s, u"room"_s}) {
                          if (body.contains(key))
                              block->insert(key, body.value(key));
                      }
                      // A booked room no longer fits a block that moved or changed room.
                      if (!before.value(u"roomBookingId"_s).isNull()
                          && (before.value(u"room"_s) != block->value(u"room"_s) || before.value(u"date"_s) != block->value(u"date"_s)
                              || before.value(u"startTime"_s) != block->value(u"startTime"_s)
                              || before.value(u"endTime"_s) != block->value(u"endTime"_s))) {
                          // Gives the old room back and clears the link, so the next publishing
                          // books the block again at its new place and time. A change of the title
                          // alone keeps the room.
                          releaseRoom(backend, before);
                          block->insert(u"roomBookingId"_s, QJsonValue::Null);
                      }
                      return Response::json(EngagementEndpoints::agenda(backend, booking.value(u"id"_s).toString()));
                  }));

    backend.route("DELETE", u"/api/agenda/{bookingId}/{blockId}"_s,
                  withEngagement(true, [&backend, blockOf](QJsonObject& booking, StandInUser&, const Request& request) {
                      QJsonObject* block = blockOf(booking, request);
                      if (!block)
                          return notFound(u"Agenda block"_s);
                      // The room has to be released first, since the link to its booking is stored
                      // in the block that is removed next.
                      releaseRoom(backend, *block);
                      backend.data().agendaBlocks.remove(RecordStore::idOf(*block));
                      return Response::json(EngagementEndpoints::agenda(backend, booking.value(u"id"_s).toString()));
                  }));

    backend.route("POST", u"/api/agenda/{bookingId}/suggest"_s,
                  withEngagement(true, [&backend](QJsonObject& booking, StandInUser&, const Request& request) {
                      const QString id = booking.value(u"id"_s).toString();
                      const QJsonValue replace = request.jsonObject().value(u"replace"_s);
                      if (!replace.isUndefined() && !replace.isBool())
                          return badRequest(u"replace must be true or false"_s);
                      RecordStore& blocks = backend.data().agendaBlocks;
                      // filtered returns a list of its own, so the loop below can remove blocks
                      // from the store while it walks through this one.
                      const QList<QJsonObject> existing = blocks.filtered([&](const QJsonObject& b) { return b.value(u"bookingId"_s).toString() == id; });
                      // Replacing has to be asked for; without replace set to true, existing
                      // blocks are kept and the answer is 409. With an empty agenda the flag makes
                      // no difference.
                      if (!existing.isEmpty() && !replace.toBool())
                          return Response::error(409, u"The agenda already has blocks; ask to replace them"_s);
                      for (const QJsonObject& b : existing) {
                          // Rooms that were already published are cancelled along with their
                          // blocks; otherwise they would stay booked with no block pointing to
                          // them.
                          releaseRoom(backend, b);
                          blocks.remove(b.value(u"id"_s).toString());
                      }
                      for (const QJsonObject& b : suggestedDay(backend, booking))
                          blocks.add(b);
                      return Response::json(EngagementEndpoints::agenda(backend, id));
                  }));

    // The engagement's invitation page on the public web site, for those who work on it.
    backend.route("POST", u"/api/bookings/{bookingId}/share"_s, withEngagement(true, [](QJsonObject& booking, StandInUser&, const Request&) {
        // Builds the path from the id and changes nothing. The encoding keeps characters such as a
        // slash in the id from splitting the path.
        return Response::json(QJsonObject{{u"path"_s, u"/invite/"_s + QString::fromLatin1(QUrl::toPercentEncoding(booking.value(u"id"_s).toString()))}});
    }));

    backend.route("POST", u"/api/agenda/{bookingId}/publish"_s,
                  withEngagement(true, [&backend](QJsonObject& booking, StandInUser& user, const Request&) {
                      const QString id = booking.value(u"id"_s).toString();
                      QJsonObject agenda = EngagementEndpoints::agenda(backend, id);
                      // The same test that the agenda shows to clients: at least one block, no
                      // block with problems and no room conflict. One faulty block holds back the
                      // whole agenda, not just itself.
                      if (!agenda.value(u"summary"_s).toObject().value(u"podePublicar"_s).toBool())
                          return badRequest(u"The agenda has problems to fix before publishing"_s);
                      int published = 0;
                      QJsonArray rejected;
                      // Walks the stored blocks by reference, so the link written below is saved.
                      // Blocks without a room are skipped, and so are those already linked, which
                      // lets a second publishing book just what is new.
                      for (QJsonObject& block : backend.data().agendaBlocks.all()) {
                          if (block.value(u"bookingId"_s).toString() != id || !block.value(u"room"_s).isString()
                              || !block.value(u"roomBookingId"_s).isNull())
                              continue;
                          // Checked again for each block, so the rooms booked earlier in this loop
                          // are taken into account.
                          if (const QJsonObject* taken = roomTakenBy(backend, block)) {
                              rejected.append(QJsonObject{{u"blockId"_s, block.value(u"id"_s)}, {u"room"_s, block.value(u"room"_s)},
                                                          {u"takenBy"_s, taken->value(u"id"_s)}});
                              continue;
                          }
                          const QString now = isoNow();
                          // The room booking is approved from the start and belongs to the
                          // publishing user, who need not be the requester. Without a number of
                          // expected attendees it counts 1.
                          const QJsonObject room{{u"id"_s, backend.data().newId(u"rb"_s)},
                                                 {u"room"_s, block.value(u"room"_s)},
                                                 {u"date"_s, block.value(u"date"_s)},
                                                 {u"startTime"_s, block.value(u"startTime"_s)},
                                                 {u"endTime"_s, block.value(u"endTime"_s)},
                                                 {u"purpose"_s, block.value(u"title"_s)},
                                                 {u"attendees"_s, booking.value(u"expectedAttendees"_s).toInt(1)},
                                                 {u"status"_s, u"APPROVED"_s},
                                                 {u"bookedById"_s, user.id},
                                                 {u"bookingId"_s, id},
                                                 {u"createdAt"_s, now},
                                                 {u"updatedAt"_s, now}};
                          backend.data().roomBookings.add(room);
                          // This link is what later lets a moved or removed block release its
                          // room, and what keeps the next publishing from booking it twice.
                          block.insert(u"roomBookingId"_s, room.value(u"id"_s));
                          RealtimeEvents::roomBookingCreated(backend, room);
                          ++published;
                      }
                      // Read again, because the first copy was made before the blocks got their
                      // room bookings.
                      agenda = EngagementEndpoints::agenda(backend, id);
                      agenda.insert(u"published"_s, published);
                      agenda.insert(u"rejected"_s, rejected);
                      return Response::json(agenda);
                  }));
}

} // namespace

// Adds up the answers and picks the verdict for the sum. It does not check its input: an answer
// that is missing counts as 0 and also gets a tip, so the routes run fitAnswers first.
QJsonObject EngagementEndpoints::scoreFit(const QJsonObject& answers)
{
    int total = 0;
    QJsonArray coaching;
    for (const QString& key : kFitKeys) {
        const int score = answers.value(key).toInt();
        total += score;
        // Tips depend on the single answer, not on the verdict, so a strong result can still carry
        // some.
        if (score <= 3)
            coaching.append(QJsonObject{{u"dimension"_s, key}, {u"score"_s, score},
                                        {u"tip"_s, u"Work on %1 before the next conversation."_s.arg(key)}});
    }
    // Totals up to 11 give index 0, 12 to 16 give 1, 17 to 21 give 2, and the rest 3. Five answers
    // of 3 make 15 and so QUALIFYING; 4, 4, 4, 3 and 3 make 18 and so RACE, with tips for the two
    // 3s.
    const int index = total <= 11 ? 0 : total <= 16 ? 1 : total <= 21 ? 2 : 3;
    const Verdict& v = verdicts().at(index);
    return QJsonObject{{u"verdict"_s, v.key},
                       {u"total"_s, total},
                       {u"canProceed"_s, index > 0},
                       {u"answers"_s, answers},
                       {u"coaching"_s, coaching},
                       {u"nextMoves"_s, QJsonArray::fromStringList(v.moves)},
                       {u"callSign"_s, v.callSign},
                       {u"headline"_s, v.headline},
                       {u"path"_s, v.path},
                       {u"body"_s, v.body}};
}

// Describes the three areas in the order of kAreas. An id without a booking still gives three
// entries, with an empty brief and an empty requester name, so callers check the booking
// beforehand.
QJsonArray EngagementEndpoints::areaApprovals(StandInBackend& backend, const QString& bookingId)
{
    const QJsonObject* booking = backend.data().bookings.find(bookingId);
    const QString requester = booking ? userName(backend, booking->value(u"createdById"_s).toString()) : QString();
    QJsonArray out;
    for (const QString& area : kAreas) {
        const QJsonObject state = areaState(backend, bookingId, area);
        const QString confirmedBy = userName(backend, state.value(u"confirmedById"_s).toString());
        const QJsonObject brief = booking ? booking->value(u"areaBrief"_s).toObject().value(area).toObject() : QJsonObject();
        // An area without a saved checklist gets an empty one with its three parts, so readers
        // find the same shape before and after the first save.
        out.append(QJsonObject{
            {u"area"_s, area},
            {u"status"_s, state.value(u"status"_s)},
            {u"brief"_s, brief},
            {u"checklist"_s, state.value(u"checklist"_s).isObject()
                                 ? state.value(u"checklist"_s)
                                 : QJsonValue(QJsonObject{{u"itens"_s, QJsonObject()}, {u"campos"_s, QJsonObject()}, {u"notas"_s, QString()}})},
            {u"progresso"_s, progressOf(backend, state, holdersOf(backend, area))},
            {u"confirmedBy"_s, confirmedBy.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonObject{{u"name"_s, confirmedBy}})},
            {u"requester"_s, QJsonObject{{u"name"_s, requester}}},
        });
    }
    return out;
}

QJsonObject EngagementEndpoints::budget(StandInBackend& backend, const QString& bookingId)
{
    const QList<QJsonObject> items = backend.data().budgetItems.filtered(
        [&](const QJsonObject& i) { return i.value(u"bookingId"_s).toString() == bookingId; });
    // 64 bits, since cents multiplied by quantities can pass the range of int.
    qint64 totalCents = 0;
    int waitingQuote = 0, withPartner = 0, counted = 0;
    for (const QJsonObject& i : items) {
        const QString status = i.value(u"status"_s).toString();
        // Rejected items are still sent in the list but count for nothing here. A budget with
        // rejected items alone therefore has the blocker for an empty list.
        if (status == u"REJECTED"_s)
            continue;
        ++counted;
        // Three pieces at 1250 cents add 3750. An item without a price adds 0.
        totalCents += i.value(u"unitCents"_s).toInteger() * i.value(u"quantity"_s).toInt(1);
        // The status decides, not the price: an item that came with a price still waits until it
        // is quoted or decided.
        waitingQuote += status == u"REQUESTED"_s;
        withPartner += i.value(u"needsPartner"_s).toBool();
    }
    const QJsonObject meta = backend.data().budgets.value(bookingId);
    QString account = meta.value(u"qarnAccount"_s).toString();
    // The account given when the budget was sent comes first. Before that, the one that Marketing
    // noted in its checklist is used, so filling it in there already removes the blocker.
    if (account.isEmpty()) {
        account = areaState(backend, bookingId, u"MARKETING"_s).value(u"checklist"_s).toObject().value(u"campos"_s).toObject()
                      .value(u"qarn"_s).toString();
    }
    // The order matters to the submit route, which answers with the first blocker that is not
    // about the account. The codes are compared there as well, so they must stay the same in both
    // places.
    QJsonArray blockers;
    if (counted == 0)
        blockers.append(QJsonObject{{u"codigo"_s, u"SEM_ITENS"_s}, {u"mensagem"_s, u"The budget list is empty."_s}});
    if (waitingQuote > 0)
        blockers.append(QJsonObject{{u"codigo"_s, u"SEM_COTACAO"_s},
                                    {u"mensagem"_s, u"%1 item(s) still have no quote."_s.arg(waitingQuote)}});
    if (account.isEmpty())
        blockers.append(QJsonObject{{u"codigo"_s, u"SEM_QARN"_s}, {u"mensagem"_s, u"No QARN account set."_s}});
    // canSubmit needs an account, while the submit route accepts a budget that lacks one and takes
    // it from its own request. Once sent, the budget shows false even without blockers.
    QJsonObject out{{u"bookingId"_s, bookingId},
                    {u"items"_s, toArray(items)},
                    {u"summary"_s, QJsonObject{{u"totalCents"_s, totalCents}, {u"aguardandoCotacao"_s, waitingQuote},
                                               {u"comParceiro"_s, withPartner}}},
                    {u"blockers"_s, blockers},
                    {u"qarnAccount"_s, account.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(account)},
                    {u"canSubmit"_s, blockers.isEmpty() && !meta.value(u"submittedAt"_s).isString()}};
    if (meta.value(u"submittedAt"_s).isString())
        out.insert(u"submittedAt"_s, meta.value(u"submittedAt"_s));
    return out;
}

// Builds the agenda as clients see it, with problems, conflicts and totals worked out on each
// call. It works on copies, so the sorting and the added problems do not reach the stored blocks.
QJsonObject EngagementEndpoints::agenda(StandInBackend& backend, const QString& bookingId)
{
    QList<QJsonObject> blocks = backend.data().agendaBlocks.filtered(
        [&](const QJsonObject& b) { return b.value(u"bookingId"_s).toString() == bookingId; });
    // Date and time are joined into one text. With the year first and zeros in front, text order
    // is time order. Blocks with the same start keep their stored order.
    std::stable_sort(blocks.begin(), blocks.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"date"_s).toString() + a.value(u"startTime"_s).toString()
            < b.value(u"date"_s).toString() + b.value(u"startTime"_s).toString();
    });
    int withoutRoom = 0, minutes = 0;
    bool problems = false;
    QJsonArray conflicts;
    QJsonArray out;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QJsonObject block = blocks[i];
        const QJsonArray blockProblems = problemsOf(block);
        block.insert(u"problems"_s, blockProblems);
        problems = problems || !blockProblems.isEmpty();
        // Blocks with problems add no time, which keeps the -1 of an unreadable time out of the
        // sum. A block from 09:30 to 11:00 adds 660 - 570 = 90.
        if (blockProblems.isEmpty())
            minutes += minutesOf(block.value(u"endTime"_s).toString()) - minutesOf(block.value(u"startTime"_s).toString());
        if (!block.value(u"room"_s).isString()) {
            ++withoutRoom;
        } else {
            // Starts after the current block, so a pair is reported once and a block is not
            // compared with itself.
            for (qsizetype j = i + 1; j < blocks.size(); ++j) {
                if (blocks[j].value(u"room"_s) == block.value(u"room"_s) && overlaps(blocks[j], block))
                    conflicts.append(QJsonObject{{u"mensagem"_s, u"\"%1\" and \"%2\" use the same room at the same time."_s.arg(
                                                                    block.value(u"title"_s).toString(), blocks[j].value(u"title"_s).toString())}});
            }
            // Looks for conflicts with booked rooms when the block has none of its own yet. Blocks
            // with problems are left out, since their times may not be usable.
            if (block.value(u"roomBookingId"_s).isNull() && blockProblems.isEmpty() && roomTakenBy(backend, block))
                conflicts.append(QJsonObject{{u"mensagem"_s, u"The room of \"%1\" is already booked at that time."_s.arg(block.value(u"title"_s).toString())}});
        }
        // The id of the booking stands once at the top of the answer, so it is dropped from the
        // blocks.
        block.remove(u"bookingId"_s);
        out.append(block);
    }
    // Blocks without a room are counted in semSala but do not prevent publishing; lunch, for
    // example, needs none.
    return QJsonObject{{u"bookingId"_s, bookingId},
                       {u"blocks"_s, out},
                       {u"summary"_s, QJsonObject{{u"semSala"_s, withoutRoom},
                                                  {u"minutos"_s, minutes},
                                                  {u"podePublicar"_s, !out.isEmpty() && !problems && conflicts.isEmpty()},
                                                  {u"conflitos"_s, conflicts}}}};
}

// The handlers installed here keep a reference to the backend, so it has to live as long as its
// routes can be called.
void EngagementEndpoints::install(StandInBackend& backend)
{
    installFit(backend);
    installAreas(backend);
    installFeedback(backend);
    installBudget(backend);
    installAgenda(backend);
}

} // namespace orvo::standin
