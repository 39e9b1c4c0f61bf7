// Every write whose answer comes late or never, against the stand-in backend: what the person is
// told (done, failed, or that it may have been done and where to look) and that the write went
// out once, whatever became of its answer.

#include "endpoint_table.h"
#include "stand_in_data.h"

#include "account/account_writes.h"
#include "account/profile_service.h"
#include "admin/admin_writes.h"
#include "approvals/approval_writes.h"
#include "approvals/approvals_api.h"
#include "booking_outputs/agenda_writes.h"
#include "booking_outputs/booking_outputs_api.h"
#include "booking_flow/booking_flow_writes.h"
#include "bookings/booking_writes.h"
#include "calendar/calendar_writes.h"
#include "core/api_errors.h"
#include "core/error_message.h"
#include "core/write_outcome.h"
#include "display_modes/pairing_writes.h"
#include "invites/invitation_writes.h"
#include "rooms/room_writes.h"
#include "support/support_api.h"
#include "support/support_writes.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QCoro/QCoroTask>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

using WriteCall = std::function<QCoro::Task<WriteResult>(ApiService&)>;
// What a row needs of the stand-in beyond the fixture (the administrator's id given).
using Prepare = std::function<void(standin::StandInBackend&, const QString& adminId)>;

// How the answer goes astray.
enum class Fate {
    droppedAfterDoing,   // the server does it and the connection closes before the answer
    lateAfterDoing,      // the server does it and its answer comes after the client's time limit
    frozen,              // the server takes the write up only later and cannot be asked meanwhile
    takenUpLater,        // the server takes the write up only after the client gave up, and answers the look-up meanwhile
    droppedBeforeDoing,  // the connection closes before the server does anything
};

// The room booking and the ticket with these two ids are added by init(). The watch code and the
// budget item exist only in rows whose `prepare` puts them there.
const QString kRoomId = u"rb_pending"_s;
const QString kTicketId = u"tk_open"_s;
const QString kWatchCode = u"K7M2QP"_s;
const QString kBudgetItemId = u"bi_held"_s;

// Ends in a blank because the row's `where` sentence is appended to it directly.
const QString kMaySaved = u"The server's answer did not arrive, so this may have been saved. "_s;
// A complete message with no `where` after it: it is expected only when a look-up could be made
// and did not find the change.
const QString kNotSaved = u"The server's answer did not arrive, and the change is not there: it was not saved. Try again."_s;
const QString kBookingWhere = u"Look at the booking's status before trying again."_s;

}  // namespace

// The data table carries these types as column values, and QFETCH has to name the same type as
// addColumn did, so the aliases are used in both places.
Q_DECLARE_METATYPE(WriteCall)
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Fate)

class TstWriteOutcomes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lostAnswers_data();
    void lostAnswers();
    void answeredWritesAreUntouched();
    void aWriteTimeOutSaysItMayHaveBeenSaved();

private:
    // Made anew by init() and dropped by cleanup(), so it lives for one row. The writes hold
    // references to its ApiService, so it has to outlast the awaited task.
    std::unique_ptr<EndpointFixture> f;
    // The signed-in account's id. The rows on one's own account need it in `prepare`, since they
    // change that account's state before the write.
    QString adminId;
};

// Qt Test calls this before each test function and before each data row, so a row starts with
// untouched records and its request count does not include the writes of the row before.
void TstWriteOutcomes::init()
{
    // The fixture comes first: signing in and adding records both need its backend.
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
    // A reference, so the records added below land in the backend that answers the requests, not
    // in a copy.
    auto& data = f->backend().data();
    // Business has signed off, so that its withdrawal shows.
    data.areaApprovals.insert(standin::StandInData::areaKey(kOddId, u"BUSINESS"_s),
                              QJsonObject{{u"status"_s, u"READY"_s}, {u"checklist"_s, QJsonObject()}});
    // The values differ from what the rows write, so that a look-up can tell before from after:
    // the move goes from 10:00 on the 11th to 16:00 on the 13th, the edit from "Sync" with 4
    // people to "Planning" with 6. Keep them apart when changing either side; if they were equal,
    // a write that was dropped before doing could pass for done.
    data.roomBookings.add(QJsonObject{{u"id"_s, kRoomId},         {u"room"_s, u"BRIEFING_ROOM"_s},
                                      {u"date"_s, u"2031-03-11"_s}, {u"startTime"_s, u"10:00"_s},
                                      {u"endTime"_s, u"11:00"_s},   {u"purpose"_s, u"Sync"_s},
                                      {u"attendees"_s, 4},          {u"status"_s, u"PENDING"_s},
                                      {u"bookedById"_s, adminId},   {u"reviewReason"_s, u"NEW"_s}});
    // Open, so that both ticket rows change something a look-up can see: one moves it to
    // IN_PROGRESS, the other to RESOLVED.
    data.tickets.add(QJsonObject{{u"id"_s, kTicketId},
                                 {u"title"_s, u"Projector"_s},
                                 {u"description"_s, u"It flickers"_s},
                                 {u"reference"_s, u"TCK-1"_s},
                                 {u"status"_s, u"OPEN"_s},
                                 {u"priority"_s, u"MEDIUM"_s},
                                 {u"category"_s, u"TECHNICAL"_s},
                                 {u"platform"_s, QJsonValue::Null},
                                 {u"deviceInfo"_s, QJsonValue::Null},
                                 {u"createdById"_s, adminId},
                                 {u"assignedToId"_s, QJsonValue::Null},
                                 {u"attachments"_s, QJsonArray()},
                                 {u"messages"_s, QJsonArray()},
                                 {u"createdAt"_s, u"2031-03-01T10:00:00.000Z"_s},
                                 {u"updatedAt"_s, u"2031-03-01T10:00:00.000Z"_s},
                                 {u"closedAt"_s, QJsonValue::Null}});
    // Writes give up soon (once they have long reached the stand-in, which takes them on this
    // thread over loopback; half of the rows wait this out); reads keep their own limit, so a
    // look-up is never cut short. A write given up before the stand-in took it would fail its row
    // (nothing done, no request counted), never pass it.
    ApiService::setWriteTimeoutForTesting(400);
}

// Runs after each row, failed ones included. The time limit is set through a static function and
// not on the fixture, so dropping the fixture would not undo it.
void TstWriteOutcomes::cleanup()
{
    ApiService::setWriteTimeoutForTesting(0);
    f.reset();
}

// Crosses the list of writes with the list of fates, so one entry in `writes` gives five rows. The
// expected outcome and message are worked out at the end from the look-up path and the fate; an
// entry states only what is particular to its write.
void TstWriteOutcomes::lostAnswers_data()
{
    QTest::addColumn<WriteCall>("write");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("path");        // as the stand-in matches it
    QTest::addColumn<QString>("lookUpPath");  // the GET that finds out; empty: none
    QTest::addColumn<QString>("where");
    QTest::addColumn<Fate>("fate");
    QTest::addColumn<WriteOutcome>("outcome");
    QTest::addColumn<QString>("told");
    QTest::addColumn<Prepare>("prepare");

    // Filled by position. The last two members have defaults, so most entries stop at `where`; an
    // entry with its own unsure text but no preparation has to put `{}` in between, as "share
    // link" does.
    struct Write {
        const char* name;
        WriteCall write;
        QByteArray verb;
        QString path;
        // Decides what the row expects: when it is empty, all five fates must end unsure, even the
        // one where the server did nothing, because nobody can find out.
        QString lookUpPath;
        QString where;
        // An empty function means that the fixture's records are enough; lostAnswers() tests for
        // that before calling it.
        Prepare prepare = {};
        // What an unsure outcome says when it is not the usual "may have been saved" and `where`.
        QString unsureText = {};
    };
    // Replaces the status in the stored booking itself, so the fixture must already hold a booking
    // under kOddId. Used by the area rating.
    const Prepare bookingApproved = [](standin::StandInBackend& b, const QString&) {
        b.data().bookings.find(kOddId)->insert(u"status"_s, u"APPROVED"_s);
    };
    const Prepare watchShowsCode = [](standin::StandInBackend& b, const QString&) {
        b.data().watchPairings.insert(kWatchCode, QJsonObject{{u"secret"_s, u"s"_s},
                                                              {u"expiresAt"_s, 4102444800000.0}});
    };
    // Changes the signed-in account, because the first password is set by the user for themselves,
    // not by an administrator for someone else.
    const Prepare asksForPassword = [](standin::StandInBackend& b, const QString& admin) {
        b.auth().user(admin)->mustChangePassword = true;
    };
    // A priced item of the engagement (Marketing's), and a declaration of the same description
    // made before: a look-up tells the item a write made from the ones already there.
    const Prepare budgetHoldsAnItem = [](standin::StandInBackend& b, const QString&) {
        // Both items match the declaration in "budget item declared": Robot rental, 2 of them, for
        // Marketing. If that write is dropped before doing, the look-up still finds these two and
        // must answer failed, not done. The price of 120000 differs from the 150000 of "budget
        // item priced", so an unchanged price cannot be taken for the new one.
        for (const QString& id : {kBudgetItemId, u"bi_earlier"_s})
            b.data().budgetItems.add(QJsonObject{{u"id"_s, id},           {u"bookingId"_s, kOddId},
                                                 {u"description"_s, u"Robot rental"_s}, {u"quantity"_s, 2},
                                                 {u"unitCents"_s, 120000}, {u"currency"_s, u"BRL"_s},
                                                 {u"status"_s, u"QUOTED"_s}, {u"requestedBy"_s, u"MARKETING"_s},
                                                 {u"needsPartner"_s, false}, {u"partnerName"_s, QJsonValue::Null}});
    };
    // A budget with a `submittedAt`, so that reopening it has something to undo.
    const Prepare budgetSent = [](standin::StandInBackend& b, const QString&) {
        b.data().budgets.insert(kOddId, QJsonObject{{u"qarnAccount"_s, u"BFSI-1"_s}, {u"submittedAt"_s, u"2031-03-01T10:00:00.000Z"_s}});
    };
    // Also the signed-in account: it asks for access again on its own behalf.
    const Prepare refused = [](standin::StandInBackend& b, const QString& admin) {
        b.auth().user(admin)->accessStatus = u"REJECTED"_s;
    };
    // Local to this function, which has returned by the time the rows run. The "fit assessment"
    // lambda therefore captures it by value; a reference would dangle. The other writes reach only
    // constants of this file and what they build themselves.
    QJsonObject fitAnswers;
    for (const char* key : {"problem", "sponsorship", "ambiguity", "timing", "openness"}) fitAnswers.insert(QLatin1String(key), 4);

    // Paths as the stand-in matches them (its records' ids hold a "/").
    const QString booking = u"/api/bookings/{id}"_s;
    const QString room = u"/api/rooms/{id}"_s;
    const QString ticket = u"/api/tickets/{id}"_s;
    // These sentences are shared by several entries and compared letter by letter with what the
    // person is told, so a change of wording in the application has to be made here too.
    const QString signOffWhere = u"Look at the area's sign-off before trying again."_s;
    const QString userWhere = u"Look at the user's details before trying again."_s;
    const QString budgetWhere = u"Look at the budget before trying again."_s;
    // In each entry, `path` must be the route the call really takes with that verb. If it were
    // not, the override would not touch the write, which would then be answered normally, and the
    // final count of requests would not find it.
    const QList<Write> writes{
        {"booking approve", [](ApiService& a) { return booking_writes::approve(a, kOddId); }, "POST", booking + u"/approve"_s,
         booking, kBookingWhere},
        {"booking request edit", [](ApiService& a) { return booking_writes::requestEdit(a, kOddId, u"Fix the name"_s); },
         "POST", booking + u"/request-edit"_s, booking, kBookingWhere},
        {"booking request new date", [](ApiService& a) { return booking_writes::requestReschedule(a, kOddId, std::nullopt); },
         "POST", booking + u"/request-reschedule"_s, booking, kBookingWhere},
        {"booking cancel", [](ApiService& a) { return booking_writes::cancel(a, kOddId, u"No longer needed"_s); }, "POST",
         booking + u"/cancel"_s, booking, kBookingWhere},
        {"booking move by its requester",
         [](ApiService& a) { return booking_writes::userReschedule(a, kOddId, u"2031-03-17"_s, u"09:00"_s, u"EIGHT_HOURS"_s); },
         "POST", booking + u"/user-reschedule"_s, booking, kBookingWhere},
        {"room booking create",
         [](ApiService& a) {
             // Another room and another day than the pending booking of init() (AGILE_SPACE on the
             // 12th, against BRIEFING_ROOM on the 11th), so the look-up in the list cannot mistake
             // that one for this. Write and look-up share the path /api/rooms; the verb alone
             // keeps the override off the look-up.
             const QJsonObject body{{u"room"_s, u"AGILE_SPACE"_s}, {u"date"_s, u"2031-03-12"_s}, {u"startTime"_s, u"14:00"_s},
                                    {u"endTime"_s, u"15:00"_s},    {u"purpose"_s, u"Demo"_s},       {u"attendees"_s, 3}};
             return room_writes::create(a, body);
         },
         "POST", u"/api/rooms"_s, u"/api/rooms"_s, u"Look at the room's bookings for that day before booking again."_s},
        {"booking request",
         [](ApiService& a) {
             // This entry gives its unsure text whole and leaves `where` empty, since the advice
             // names no place to look.
             const QJsonObject body{{u"kind"_s, u"EVENT"_s},         {u"companyName"_s, u"All hands"_s},
                                    {u"date"_s, u"2031-03-12"_s},    {u"startTime"_s, u"09:00"_s},
                                    {u"duration"_s, u"TWO_HOURS"_s}, {u"eventDates"_s, QJsonArray{u"2031-03-12"_s}}};
             return booking_flow_writes::createBooking(a, JsonBody(body));
         },
         "POST", u"/api/bookings"_s, u"/api/bookings"_s, QString(), {}, kMaySaved + u"Check before trying again."_s},
        {"room booking approve", [](ApiService& a) { return room_writes::approve(a, kRoomId); }, "POST", room + u"/approve"_s,
         room, kBookingWhere},
        {"room booking request edit", [](ApiService& a) { return room_writes::requestEdit(a, kRoomId, u"Purpose?"_s); }, "POST",
         room + u"/request-edit"_s, room, kBookingWhere},
        {"room booking request new time", [](ApiService& a) { return room_writes::requestReschedule(a, kRoomId, QString()); },
         "POST", room + u"/request-reschedule"_s, room, kBookingWhere},
        {"room booking move",
         [](ApiService& a) { return room_writes::reschedule(a, kRoomId, u"2031-03-13"_s, u"16:00"_s, u"17:30"_s); }, "POST",
         room + u"/reschedule"_s, room, kBookingWhere},
        {"room booking edit", [](ApiService& a) { return room_writes::edit(a, kRoomId, u"Planning"_s, 6); }, "PATCH", room, room,
         kBookingWhere},
        {"room booking cancel", [](ApiService& a) { return room_writes::cancel(a, kRoomId, u"Moved online"_s); }, "POST",
         room + u"/cancel"_s, room, kBookingWhere},
        {"ticket status", [](ApiService& a) { return support_writes::setStatus(a, kTicketId, TicketStatus::IN_PROGRESS); },
         "PATCH", ticket, ticket, u"Look at the ticket's status before changing it again."_s},
        {"area sign-off",
         [](ApiService& a) {
             // The three area entries differ in the status they send: READY here signs off, none
             // at all saves only the checklist and the note, PENDING takes a sign-off back. The
             // look-up has to recognise each of them.
             return approval_writes::saveAreaApproval(a, kOddId, u"MARKETING"_s, QJsonObject{{u"brief"_s, true}}, QJsonObject(),
                                                      u"All set"_s, u"READY"_s);
         },
         "PUT", u"/api/areas/{id}/MARKETING"_s, u"/api/areas/{id}"_s, signOffWhere},
        {"area checklist saved",
         [](ApiService& a) {
             // With no status to compare, the look-up can only go by the checklist and the note to
             // tell that this was saved.
             return approval_writes::saveAreaApproval(a, kOddId, u"TECH_DESIGN"_s, QJsonObject{{u"wifi"_s, true}}, QJsonObject(),
                                                      u"Half done"_s, std::nullopt);
         },
         "PUT", u"/api/areas/{id}/TECH_DESIGN"_s, u"/api/areas/{id}"_s, signOffWhere},
        {"area sign-off withdrawn",
         [](ApiService& a) {
             // Shows as a change only because init() stored BUSINESS as READY; without that record
             // there would be no sign-off to withdraw.
             return approval_writes::saveAreaApproval(a, kOddId, u"BUSINESS"_s, QJsonObject(), QJsonObject(), QString(),
                                                      u"PENDING"_s);
         },
         "PUT", u"/api/areas/{id}/BUSINESS"_s, u"/api/areas/{id}"_s, signOffWhere},
        {"budget item declared",
         [](ApiService& a) {
             // Deliberately the same description, quantity and area as the two items
             // budgetHoldsAnItem stores, so a look-up that went by these alone would report a
             // declaration that was not made.
             const approval_writes::BudgetDeclaration asked{u"MARKETING"_s, u"Robot rental"_s, 2, false, QString(), std::nullopt};
             return approval_writes::declareBudgetItem(a, kOddId, asked);
         },
         "POST", u"/api/budget/{id}"_s, u"/api/budget/{id}"_s, budgetWhere, budgetHoldsAnItem},
        {"budget item priced",
         [](ApiService& a) {
             // The budget entries hand budgetWrite() two things: the request to send, and a
             // condition that judges the budget found by the look-up. The request captures the
             // ApiService by reference, which holds because the fixture outlives the awaited task.
             const std::function<QCoro::Task<QJsonObject>()> write = [&a] {
                 return approvals_api::quoteBudgetItem(a, kOddId, kBudgetItemId, 150000, u"BRL"_s, u"Acme Rentals"_s);
             };
             // The condition must name the same item, amount and currency as the request. With
             // 150000 in both, a budget still showing 120000 reads as not saved.
             return approval_writes::budgetWrite(a, kOddId, write, approval_writes::priced(kBudgetItemId, 150000, u"BRL"_s));
         },
         "PATCH", u"/api/budget/{id}/{item}/quote"_s, u"/api/budget/{id}"_s, budgetWhere, budgetHoldsAnItem},
        {"budget item approved",
         [](ApiService& a) {
             const std::function<QCoro::Task<QJsonObject>()> write = [&a] {
                 return approvals_api::decideBudgetItem(a, kOddId, kBudgetItemId, true);
             };
             // Approval and rejection use the same route and differ only in the flag, so the flag
             // goes into the condition as well: an item found rejected must not confirm an
             // approval.
             return approval_writes::budgetWrite(a, kOddId, write, approval_writes::decided(kBudgetItemId, true));
         },
         "PATCH", u"/api/budget/{id}/{item}/decide"_s, u"/api/budget/{id}"_s, budgetWhere, budgetHoldsAnItem},
        {"budget item rejected",
         [](ApiService& a) {
             const std::function<QCoro::Task<QJsonObject>()> write = [&a] {
                 return approvals_api::decideBudgetItem(a, kOddId, kBudgetItemId, false);
             };
             // The `false` here has to agree with the one in the request above it.
             return approval_writes::budgetWrite(a, kOddId, write, approval_writes::decided(kBudgetItemId, false));
         },
         "PATCH", u"/api/budget/{id}/{item}/decide"_s, u"/api/budget/{id}"_s, budgetWhere, budgetHoldsAnItem},
        {"budget item removed",
         [](ApiService& a) {
             const std::function<QCoro::Task<QJsonObject>()> write = [&a] {
                 return approvals_api::deleteBudgetItem(a, kOddId, kBudgetItemId);
             };
             // Judged by id: after the removal "bi_earlier" is still there with the same
             // description, and that must not read as if the item had stayed.
             return approval_writes::budgetWrite(a, kOddId, write, approval_writes::removed(kBudgetItemId));
         },
         "DELETE", u"/api/budget/{id}/{item}"_s, u"/api/budget/{id}"_s, budgetWhere, budgetHoldsAnItem},
        {"budget reopened",
         [](ApiService& a) {
             const std::function<QCoro::Task<QJsonObject>()> write = [&a] { return approvals_api::reopenBudget(a, kOddId); };
             // Concerns the budget as a whole, so the condition takes no item id.
             return approval_writes::budgetWrite(a, kOddId, write, approval_writes::reopened());
         },
         "POST", u"/api/budget/{id}/reopen"_s, u"/api/budget/{id}"_s, budgetWhere, budgetSent},
        {"agenda block deleted",
         [](ApiService& a) {
             const std::function<QCoro::Task<QJsonObject>()> write = [&a] {
                 // kOddId serves as the booking's id and as the block's. Both go into the path, so
                 // an id holding a "/" is tried in two places of one route.
                 return booking_outputs_api::deleteAgendaBlock(a, kOddId, kOddId);
             };
             // Takes the request and no condition: there is no look-up for this write, so a lost
             // answer stays unsure.
             return agenda_writes::send(write);
         },
         "DELETE", u"/api/agenda/{id}/{block}"_s, QString(), u"Look at the agenda before trying again."_s},
        // The pending account of the fixture.
        {"access request approved", [](ApiService& a) { return admin_writes::approve(a, kOddId, {u"USER"_s}); }, "POST",
         u"/api/auth/users/{id}/approve"_s, u"/api/auth/users"_s, userWhere},
        {"access request rejected", [](ApiService& a) { return admin_writes::reject(a, kOddId, u"Not on the team"_s); }, "POST",
         u"/api/auth/users/{id}/reject"_s, u"/api/auth/users"_s, userWhere},
        {"account deleted", [](ApiService& a) { return admin_writes::remove(a, kOddId); }, "DELETE", u"/api/auth/users/{id}"_s,
         u"/api/auth/users"_s, userWhere},
        {"invitation", [](ApiService& a) { return invitation_writes::create(a, u"guest@example.com"_s); }, "POST",
         u"/api/invitations"_s, QString(), u"Look at the invitations list before sending another."_s},
        {"booking information changed",
         [](ApiService& a) {
             JsonBody body;
             // The organization's name ends in a blank, the vertical is empty and the attendees
             // are a nested list. The after-doing rows still expect done, so the look-up must
             // recognise the change in these forms too.
             body.insert(u"requesterName"_s, u"Rita"_s)
                 .insert(u"organizationName"_s, u"Acme Labs "_s)
                 .insert(u"vertical"_s, QString())
                 .insert(u"attendees"_s, QJsonArray{QJsonObject{{u"name"_s, u"Bo"_s}, {u"email"_s, u"bo@example.com"_s}}})
                 .insert(u"status"_s, u"UNDER_REVIEW"_s);
             return booking_writes::update(a, kOddId, body);
         },
         "PATCH", booking, booking, u"Open the booking and look at its information before editing it again."_s},
        {"fit assessment",
         [fitAnswers](ApiService& a) { return booking_flow_writes::saveFit(a, fitAnswers, u"Acme"_s, std::nullopt); }, "POST",
         u"/api/fit"_s, QString(), u"Save it again to go on: at worst the assessment is kept twice."_s},
        {"area rating", [](ApiService& a) { return approval_writes::rateArea(a, kOddId, u"MARKETING"_s, 4, u"Quick and clear"_s); },
         "PUT", u"/api/area-feedback/{id}/MARKETING"_s, u"/api/area-feedback/{id}"_s,
         u"Look at your rating of the area before rating it again."_s, bookingApproved},
        {"share link", [](ApiService& a) { return calendar_writes::shareLink(a, kOddId); }, "POST", booking + u"/share"_s,
         QString(), QString(), {},
         u"The server's answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm."_s},
        {"ticket status with a closing note",
         [](ApiService& a) {
             // The caller builds the request itself, to send a note along with the status. The
             // ticket's id can be joined to the path as it is because, unlike kOddId, it holds no
             // "/".
             const std::function<QCoro::Task<QJsonObject>()> write = [&a] {
                 JsonBody body;
                 body.insert(u"status"_s, u"RESOLVED"_s).insert(u"resolutionNote"_s, u"Cable replaced"_s);
                 return a.patch(u"/api/tickets/"_s + kTicketId, body);
             };
             // The status given here is what the look-up is compared with, so it has to be the one
             // in the body above.
             return support_writes::sendStatusWith(a, kTicketId, TicketStatus::RESOLVED, write);
         },
         "PATCH", ticket, ticket, u"Look at the ticket's status before changing it again."_s},
        {"user roles", [](ApiService& a) { return admin_writes::setRoles(a, kOddId, {u"USER"_s, u"MANAGER"_s}); }, "POST",
         u"/api/auth/users/{id}/roles"_s, u"/api/auth/users"_s, userWhere},
        {"user areas", [](ApiService& a) { return admin_writes::setAreas(a, kOddId, {u"MARKETING"_s}); }, "POST",
         u"/api/auth/users/{id}/areas"_s, u"/api/auth/users"_s, userWhere},
        {"user password reset", [](ApiService& a) { return admin_writes::resetPassword(a, kOddId, u"Fresh#Pass123"_s); },
         "PATCH", u"/api/auth/users/{id}/password"_s, QString(), QString(), {},
         u"The server's answer did not arrive, so this may have been saved. Check before trying again."_s},
        {"watch pairing approved", [](ApiService& a) { return pairing_writes::approve(a, kWatchCode); }, "POST",
         u"/api/watch/pairing/approve"_s, QString(), u"Look at the watch: it signs in once the code is accepted."_s,
         watchShowsCode},
        {"profile name",
         [](ApiService& a) -> QCoro::Task<WriteResult> {
             // The service is a local of this coroutine, and awaiting inside it keeps the service
             // alive until the write is settled. Returning the task from a plain lambda, as the
             // other entries do, would destroy the service while its write was still under way.
             // The blanks around the name are part of the test: the after-doing rows expect done
             // all the same.
             ProfileService profile(a, nullptr);
             co_return co_await profile.saveNameSettled(u" Ana Maria "_s);
         },
         "PATCH", u"/api/auth/me/profile"_s, u"/api/auth/me"_s, u"Look at your profile before trying again."_s},
        {"profile picture",
         [](ApiService& a) -> QCoro::Task<WriteResult> {
             // A PNG's signature and header are enough for the stand-in, which goes by the type.
             ProfileService profile(a, nullptr);
             // Awaited here for the same reason as the name: the service has to live until the
             // upload and its look-up are over.
             co_return co_await profile.uploadAvatarSettled(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"), u"me.png"_s);
         },
         "POST", u"/api/upload/avatar"_s, u"/api/auth/me"_s, u"Look at your profile before trying again."_s},
        {"password change", [](ApiService& a) { return account_writes::changePassword(a, u"Secret#123"_s, u"Brand#New456"_s); },
         "POST", u"/api/auth/me/change-password"_s, QString(),
         u"Try the change again: if your current password is refused, the new one was saved."_s},
        {"first password", [](ApiService& a) { return account_writes::setFirstPassword(a, u"Brand#New456"_s); }, "POST",
         u"/api/auth/me/set-password"_s, u"/api/auth/me"_s, u"Set it again: the same new password does no harm."_s,
         asksForPassword},
        {"own account deleted", [](ApiService& a) { return account_writes::deleteAccount(a); }, "DELETE", u"/api/auth/me"_s,
         u"/api/auth/me"_s, u"Try to sign in again later: if your account is gone, it was deleted."_s},
        {"access request",
         [](ApiService& a) { return account_writes::requestAccess(a, u"nova.pessoa"_s, u"Nova"_s, u"Strong#Pass123"_s); }, "POST",
         u"/api/auth/request-access"_s, QString(),
         u"Try to sign in with this username and password: if it was sent, you are told it awaits approval."_s},
        {"access asked again", [](ApiService& a) { return account_writes::requestAccessAgain(a); }, "POST",
         u"/api/auth/me/request-again"_s, u"/api/auth/me"_s, u"Check the status before asking again."_s, refused},
    };

    // Each Fate appears once. A new one needs an entry here, a case in the switch of lostAnswers()
    // and a decision in the condition below, which would otherwise count it among the fates a
    // look-up can settle.
    const QList<std::pair<const char*, Fate>> fates{{"dropped after doing", Fate::droppedAfterDoing},
                                                    {"late after doing", Fate::lateAfterDoing},
                                                    {"frozen server", Fate::frozen},
                                                    {"taken up after the time-out", Fate::takenUpLater},
                                                    {"dropped before doing", Fate::droppedBeforeDoing}};
    for (const Write& w : writes) {
        for (const auto& [fateName, fate] : fates) {
            // With a look-up: what it finds; without one, or when it cannot be asked: unsure. A
            // write that timed out may still be taken up after the look-up: not finding it there
            // cannot say that it was not saved.
            WriteOutcome outcome = WriteOutcome::unsure;
            // The message for an unsure outcome, replaced below when a look-up can settle it.
            QString told = w.unsureText.isEmpty() ? kMaySaved + w.where : w.unsureText;
            // "booking approve" has a look-up, so its five rows expect, in the order of `fates`:
            // done, done, unsure, unsure, failed. "invitation" has none and expects unsure five
            // times.
            if (!w.lookUpPath.isEmpty() && fate != Fate::frozen && fate != Fate::takenUpLater) {
                const bool done = fate != Fate::droppedBeforeDoing;
                outcome = done ? WriteOutcome::done : WriteOutcome::failed;
                // A write found done has nothing to explain, so its message is empty.
                told = done ? QString() : kNotSaved;
            }
            // The values must follow the order and the types of the columns added at the top. The
            // row's name joins both lists, as in "booking approve, frozen server", which is also
            // how to run that one row alone.
            QTest::addRow("%s, %s", w.name, fateName)
                << w.write << w.verb << w.path << w.lookUpPath << w.where << fate << outcome << told << w.prepare;
        }
    }
}

// Sets the fate up, sends the write, and checks the result before the held requests are released,
// so what the server does afterwards cannot influence what the person was told.
void TstWriteOutcomes::lostAnswers()
{
    QFETCH(WriteCall, write);
    QFETCH(QByteArray, verb);
    QFETCH(QString, path);
    QFETCH(QString, lookUpPath);
    QFETCH(Fate, fate);
    QFETCH(WriteOutcome, outcome);
    QFETCH(QString, told);
    QFETCH(Prepare, prepare);
    // Before the overrides and the write, so that the write meets the prepared records. Calling an
    // empty std::function would throw, hence the test.
    if (prepare) prepare(f->backend(), adminId);

    standin::Override hook;
    switch (fate) {
    // Zero bytes of the answer get through: the work is done, but the client sees only a closed
    // connection.
    case Fate::droppedAfterDoing: hook.cutAfterBytes = 0; break;
    // Only the answer is held back, past the 400 ms that init() allows a write; the change is
    // already there when the look-up asks.
    case Fate::lateAfterDoing: hook.hold = true; break;
    // Both hold the write itself back until releaseHeld(). They differ only in the look-up, which
    // is made to fail for the frozen server below and is answered with the old state for the
    // other.
    case Fate::frozen:
    case Fate::takenUpLater:
        hook.hold = true;
        hook.handleOnRelease = true;
        break;
    case Fate::droppedBeforeDoing: hook.dropConnection = true; break;
    }
    // Bound to the verb as well as the path, because several look-ups are a GET on the very path
    // being written, as with the PATCH of a booking.
    f->backend().setOverride(verb, path, hook);
    // A frozen server cannot be asked either.
    if (fate == Fate::frozen && !lookUpPath.isEmpty())
        f->backend().setOverride("GET", lookUpPath, standin::Override{.dropConnection = true});

    const WriteResult result = QCoro::waitFor(write(f->api()));
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.message, told);
    // Whatever was not confirmed has to carry the error behind it, not only a sentence.
    if (result.failed() || result.unsure()) QVERIFY(result.failure);

    // The frozen server wakes and takes up what it was sent: still the one write.
    f->backend().releaseHeld();
    // Counted after the release, so a write sent again at any point would show. The path is cut
    // before its first "{", because the real request has an id there: "/api/bookings/{id}/approve"
    // becomes "/api/bookings/", while "/api/rooms" stays whole.
    QCOMPARE(f->backend().countRequests(verb, path.section(u'{', 0, 0)), 1);
}

// A write whose answer comes is settled by it alone: no look-up goes out.
void TstWriteOutcomes::answeredWritesAreUntouched()
{
    // No override is set, so the approval is answered at once. It also prepares the second half of
    // the test: the booking is now approved, and approving it again is refused.
    const WriteResult done = QCoro::waitFor(booking_writes::approve(f->api(), kOddId));
    QVERIFY(done.answered());
    // Read from the server's own reply, which an answered write hands on to its caller.
    QCOMPARE(done.reply.value(u"booking"_s).toObject().value(u"status"_s).toString(), u"APPROVED"_s);
    // Refused: failed with the server's own sentence, and nothing is looked up.
    const WriteResult refused = QCoro::waitFor(booking_writes::approve(f->api(), kOddId));
    QVERIFY(refused.failed());
    // A refusal is an answer: the server said no, so the doubtful wording kept for lost answers
    // must not appear.
    QVERIFY(!refused.message.contains(u"may have been saved"_s));
    // Covers both calls above, the accepted one and the refused one.
    QCOMPARE(f->backend().countRequests("GET", u"/api/bookings/"_s), 0);
}

// A write's time-out, wherever its failure is shown as it is, never invites sending it again.
void TstWriteOutcomes::aWriteTimeOutSaysItMayHaveBeenSaved()
{
    // The answer is held, so the client's time limit of 400 ms ends the call.
    f->backend().setOverride("POST", u"/api/bookings/{id}/approve"_s, standin::Override{.hold = true});
    // Calls the API function directly and not booking_writes, so no look-up settles the failure
    // and the error arrives as a screen without that handling would show it.
    const Outcome outcome = f->run([](ApiService& a) { return approvals_api::approveBooking(a, kOddId); });
    QVERIFY(outcome.failed);
    QCOMPARE(errorMessage(outcome.error),
             u"The server took too long to answer. Your change may have been saved: check before trying again."_s);
    // Lets the held request go while the backend still exists; cleanup() destroys it next.
    f->backend().releaseHeld();
    // A read that takes too long may simply be asked again.
    QCOMPARE(errorMessage(TimeoutException(30)), u"The server took too long to answer. Try again."_s);
}

// The test needs an event loop for its coroutines and connections but opens no window. The include
// after it is required because the class with Q_OBJECT is defined in this source file and not in a
// header.
ORVO_TEST_GUILESS_MAIN(TstWriteOutcomes)
#include "tst_write_outcomes.moc"
