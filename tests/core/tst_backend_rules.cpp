// The stand-in backend's own rules, driven through the API client the way the screens drive
// them: booking reviews and occupancy, sign-offs, budget, agenda, rooms, tickets with their chat
// events, dashboard figures, audit, invitations and the demo data.

#include "endpoint_fixture.h"

#include "admin/admin_api.h"
#include "approvals/approvals_api.h"
#include "approvals/sign_off_rules.h"
#include "booking_flow/booking_flow_api.h"
#include "booking_outputs/booking_outputs_api.h"
#include "bookings/area_catalogue.h"
#include "bookings/bookings_api.h"
#include "calendar/calendar_api.h"
#include "dashboard/dashboard_api.h"
#include "display_modes/display_modes_api.h"
#include "invites/invites_api.h"

#include "demo_catalogue/demo_catalogue.h"
#include "demo_data.h"
#include "endpoint_support.h"
#include "realtime_events.h"
#include "stand_in_data.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTimeZone>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

#include <optional>
#include <utility>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// Some replies wrap the record in "booking" and others are the record itself, so both shapes come
// out as the plain record here. A reply with neither shape is passed on unchanged, and the mistake
// then shows in the field comparisons of the calling test.
QJsonObject bookingOf(const QJsonObject& reply)
{
    return reply.contains(u"booking"_s) ? reply.value(u"booking"_s).toObject() : reply;
}

// The order of the list is kept, so comparing the result with a QStringList checks order as well
// as membership. An element without a string id still adds an empty entry, so the length always
// matches the input.
QStringList idsOf(const QJsonArray& list)
{
    QStringList ids;
    for (const QJsonValue& v : list)
        ids.append(v.toObject().value(u"id"_s).toString());
    return ids;
}

// A socket on "/ws" that keeps every frame it receives.
class Probe {
public:
    // The spy is attached in the initialiser list, before the socket is opened, so even the first
    // frame is recorded. The constructor blocks until the handshake is done or the wait times out.
    // A timeout only prints a warning, because QCOMPARE and QVERIFY return from the function they
    // stand in and could not stop the calling test from a constructor.
    Probe(standin::StandInBackend& backend, const QString& query, const QByteArray& cookie = {})
        : spy(&socket, &QWebSocket::textMessageReceived)
    {
        // The address comes from the backend under test, so the port always fits. Only the scheme
        // is changed to ws; the query is passed without its leading question mark.
        QUrl url = backend.url(u"/ws?"_s + query);
        url.setScheme(u"ws"_s);
        QNetworkRequest request(url);
        if (!cookie.isEmpty()) request.setRawHeader("Cookie", cookie);
        // This spy has to exist before open() is called, or a connected signal could be missed and
        // wait() would run to its timeout.
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(request);
        if (!connected.wait()) qWarning("probe socket did not connect");
    }
    // Every call parses all recorded text again, so the result grows as frames arrive, in order of
    // arrival. Frames are only delivered while the event loop runs, which is why the tests wrap
    // the first look at a count in QTRY_COMPARE. Text that is not a JSON object has an empty type
    // and matches no named one.
    QList<QJsonObject> frames(const QString& type) const
    {
        QList<QJsonObject> out;
        for (const QList<QVariant>& args : spy) {
            const QJsonObject frame = QJsonDocument::fromJson(args.first().toString().toUtf8()).object();
            if (frame.value(u"type"_s).toString() == type) out.append(frame);
        }
        return out;
    }
    // Gives one entry for each frame, in order of arrival and with repeats, for tests that only
    // ask whether some event came at all.
    QStringList types() const
    {
        QStringList out;
        for (const QList<QVariant>& args : spy)
            out.append(QJsonDocument::fromJson(args.first().toString().toUtf8()).object().value(u"type"_s).toString());
        return out;
    }

    // The order of these two members matters. The spy is built from the address of the socket, so
    // the socket must be declared first; it is then also destroyed last, after the spy has let go
    // of it.
    QWebSocket socket;
    QSignalSpy spy;
};

}  // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot runs once for every
// row. The init and cleanup slots run around every test and every row, so each starts with its own
// backend and no row sees the bookings of another. Rows and tests may therefore run alone or in
// any order.
class TstBackendRules : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bookingReviewLifecycle();
    void bookingVisibility();
    void approvalRefusesTakenHalfDays_data();
    void approvalRefusesTakenHalfDays();
    void dayAvailability_data();
    void dayAvailability();
    void bookingRequestRefusals_data();
    void bookingRequestRefusals();
    void questionnaireByType_data();
    void questionnaireByType();
    void fitVerdicts_data();
    void fitVerdicts();
    void savedFitTravelsWithTheBooking();

    void areaSignOffsApproveTheEngagement();
    void budgetFollowsTheAreas();
    void agendaPublishingBooksRooms();
    void areaRatingsAfterTheEvent();

    void roomBookingReview();
    void roomBookingRefusals_data();
    void roomBookingRefusals();
    void ticketConversation();

    void dashboardFigures();
    void auditLogFiltersAndPages();
    void invitations();
    void kioskAgenda();

    void demoDataIsReproducible();
    void demoDataCoversTheVenue();
    void demoDataKeepsToTheCatalogueAndTheSignOffRules_data();
    void demoDataKeepsToTheCatalogueAndTheSignOffRules();
    void manyBookingsAreReproducible();
    void manyBookingsSpreadInProportion();

private:
    // Sends the request as whoever is signed in at that moment, so the caller must sign someone in
    // first; that user becomes the owner of the booking.
    QJsonObject createVisit(const QString& date, const QString& start, const QString& duration,
                            const QString& type = u"ORVO_VISIT"_s, const QString& kind = u"ENGAGEMENT"_s);
    // Despite the name, the status is a parameter: tests also seed bookings that are under review
    // or cancelled. The default is the approved case because that is what holds a half-day.
    QJsonObject seedApproved(const QString& date, const QString& start, const QString& duration, const QString& type,
                             const QString& kind = u"ENGAGEMENT"_s, const QString& status = u"APPROVED"_s);
    // The token serves both ways a socket can identify itself in these tests: as sessionId in the
    // query and as the value of the auth_session cookie.
    QString tokenOf(const QString& userId) { return f->backend().sessionFor(userId); }

    std::unique_ptr<EndpointFixture> f;
    // These hold the ids addUser returned, not names. They belong to the fixture made in init(),
    // so they must be filled again for each test and mean nothing to another backend.
    QString admin, manager, support, joao, maria, bruno, marta, tiago;
};

// Builds a fresh backend with one account for each part the tests play. The three users with a
// last list belong to one area each, Business, Marketing and Tech; their role is still plain USER,
// so whatever they may do beyond joao and maria comes from the area alone.
void TstBackendRules::init()
{
    f = std::make_unique<EndpointFixture>();
    admin = f->addUser(u"ana.admin"_s, {u"ADMIN"_s});
    manager = f->addUser(u"marcos.manager"_s, {u"MANAGER"_s});
    support = f->addUser(u"sofia.support"_s, {u"SUPPORT"_s});
    joao = f->addUser(u"joao.user"_s, {u"USER"_s});
    maria = f->addUser(u"maria.user"_s, {u"USER"_s});
    bruno = f->addUser(u"bruno.business"_s, {u"USER"_s}, {}, {u"BUSINESS"_s});
    marta = f->addUser(u"marta.marketing"_s, {u"USER"_s}, {}, {u"MARKETING"_s});
    tiago = f->addUser(u"tiago.tech"_s, {u"USER"_s}, {}, {u"TECH_DESIGN"_s});
}

// Runs after a failed test too, so the server and its data are gone before the next init() and a
// failure cannot spill into the tests that follow.
void TstBackendRules::cleanup() { f.reset(); }

// Goes through the real request, so the status, the end time and the owner in the result are what
// the backend set. The company name holds an ampersand and blanks on purpose:
// auditLogFiltersAndPages searches for it and needs a value that would break apart if it were not
// encoded in the query.
QJsonObject TstBackendRules::createVisit(const QString& date, const QString& start, const QString& duration,
                                         const QString& type, const QString& kind)
{
    return bookingOf(f->ok([=](ApiService& a) {
        const JsonBody body{{u"date"_s, date}, {u"startTime"_s, start}, {u"duration"_s, duration},
                            {u"engagementType"_s, type}, {u"kind"_s, kind}, {u"organizationName"_s, u"Acme & Sons"_s},
                            {u"companyName"_s, u"Acme & Sons"_s}};
        return booking_flow_api::createBooking(a, body);
    }));
}

// Writes the record straight into the store instead of sending a request, which lets a test start
// from any status, without a review. The owner is maria whoever is signed in, so tests about
// ownership must sign in as maria to act as the requester and as someone else to be refused.
QJsonObject TstBackendRules::seedApproved(const QString& date, const QString& start, const QString& duration,
                                          const QString& type, const QString& kind, const QString& status)
{
    auto& data = f->backend().data();
    return data.bookings.add(QJsonObject{{u"id"_s, data.newId(u"seed"_s)}, {u"date"_s, date}, {u"startTime"_s, start},
                                         {u"duration"_s, duration}, {u"engagementType"_s, type}, {u"kind"_s, kind},
                                         {u"status"_s, status}, {u"companyName"_s, u"Seeded"_s}, {u"createdById"_s, maria}});
}

// ---- bookings ----------------------------------------------------------------------------------

void TstBackendRules::bookingReviewLifecycle()
{
    // Opened before anything is booked, since a socket only gets the events sent while it is
    // connected. It uses the session token in the query, where the ticket test uses the cookie.
    Probe staffChannel(f->backend(), u"sessionId="_s + tokenOf(admin));
    f->signIn(joao);
    const QJsonObject created = createVisit(u"2031-03-10"_s, u"09:00"_s, u"TWO_HOURS"_s);
    const QString id = created.value(u"id"_s).toString();
    QCOMPARE(created.value(u"status"_s).toString(), u"CREATED"_s);
    QCOMPARE(created.value(u"reviewReason"_s).toString(), u"NEW"_s);
    // The request carries no end time; the backend works it out from the start and the duration,
    // here 09:00 plus two hours.
    QCOMPARE(created.value(u"endTime"_s).toString(), u"11:00"_s);
    QCOMPARE(created.value(u"createdById"_s).toString(), joao);
    QCOMPARE(created.value(u"requesterName"_s).toString(), u"joao.user"_s);

    // Staff hear of it: a notification on their own tab and a live event.
    const QList<QJsonObject> staffInbox = f->backend().data().notifications.forUser(manager);
    QCOMPARE(staffInbox.size(), 1);
    QCOMPARE(staffInbox.first().value(u"type"_s).toString(), u"BOOKING_UNDER_REVIEW"_s);
    QCOMPARE(staffInbox.first().value(u"forRole"_s).toString(), u"MANAGER"_s);
    QCOMPARE(staffInbox.first().value(u"actionUrl"_s).toString(), u"/app/pending?bookingId="_s + id);
    // The event travels over another connection than the reply to the request, so it may arrive
    // later and has to be waited for.
    QTRY_COMPARE(staffChannel.frames(u"booking_created"_s).size(), 1);

    // The requester cannot review it.
    QVERIFY(f->run([id](ApiService& a) { return approvals_api::approveBooking(a, id); }).failed);
    QCOMPARE(f->lastStatus(), 403);

    f->signIn(admin);
    const QJsonObject asked = bookingOf(f->ok([id](ApiService& a) { return approvals_api::requestEdit(a, id, u"Add the positions"_s); }));
    QCOMPARE(asked.value(u"status"_s).toString(), u"NEED_EDIT"_s);
    QCOMPARE(asked.value(u"editRequestMessage"_s).toString(), u"Add the positions"_s);

    // The requester answers the edit request: back under review, marked as the answer.
    f->signIn(joao);
    QJsonObject edited = bookingOf(f->ok([id](ApiService& a) {
        // The body also tries to hand the booking to another owner. The check on createdById below
        // makes sure that such a field is ignored and the booking stays with the user who made it.
        const JsonBody body{{u"contactName"_s, u"Rui"_s}, {u"status"_s, u"UNDER_REVIEW"_s}, {u"createdById"_s, u"someone-else"_s}};
        return bookings_api::updateBooking(a, id, body);
    }));
    QCOMPARE(edited.value(u"status"_s).toString(), u"UNDER_REVIEW"_s);
    QCOMPARE(edited.value(u"reviewReason"_s).toString(), u"EDIT_RESPONSE"_s);
    QCOMPARE(edited.value(u"contactName"_s).toString(), u"Rui"_s);
    QCOMPARE(edited.value(u"createdById"_s).toString(), joao);

    f->signIn(admin);
    QCOMPARE(bookingOf(f->ok([id](ApiService& a) { return approvals_api::approveBooking(a, id); })).value(u"status"_s).toString(), u"APPROVED"_s);
    QTRY_COMPARE(staffChannel.frames(u"booking_approved"_s).size(), 1);
    // An approved booking is no longer open for review. The answer is 400 and not 403, because the
    // admin has the right to approve but the status does not allow it.
    QVERIFY(f->run([id](ApiService& a) { return approvals_api::approveBooking(a, id); }).failed);
    QCOMPARE(f->lastStatus(), 400);

    // The requester moves it; it goes back to review with the old date kept.
    f->signIn(joao);
    // Even the owner cannot move an approved booking without a new review, since the approval was
    // given for the old time. The new end follows from the new duration: 14:00 plus three hours is
    // 17:00.
    const QJsonObject moved = bookingOf(f->ok([id](ApiService& a) {
        return bookings_api::userRescheduleBooking(a, id, u"2031-03-11"_s, u"14:00"_s, u"THREE_HOURS"_s);
    }));
    QCOMPARE(moved.value(u"status"_s).toString(), u"UNDER_REVIEW"_s);
    QCOMPARE(moved.value(u"reviewReason"_s).toString(), u"RESCHEDULED"_s);
    QCOMPARE(moved.value(u"previousDate"_s).toString(), u"2031-03-10"_s);
    QCOMPARE(moved.value(u"previousStartTime"_s).toString(), u"09:00"_s);
    QCOMPARE(moved.value(u"endTime"_s).toString(), u"17:00"_s);

    const QJsonObject cancelled = bookingOf(f->ok([id](ApiService& a) { return bookings_api::cancelBooking(a, id); }));
    QCOMPARE(cancelled.value(u"status"_s).toString(), u"CANCELLED"_s);
    // isNull() is false for a key that is absent, so this also checks that the field is present
    // and holds an explicit null when no reason was given.
    QVERIFY(cancelled.value(u"cancellationReason"_s).isNull());
    QVERIFY(f->run([id](ApiService& a) { return bookings_api::cancelBooking(a, id, u"again"_s); }).failed);
    QCOMPARE(f->lastStatus(), 400);

    // What the requester was told, newest first.
    QStringList told;
    // The store gives the newest entry first and prepend turns that round, so the list compared
    // below is in the order things happened. It has just two entries: what the requester did to
    // the booking, the answer, the move and the cancellation, sends the requester nothing.
    for (const QJsonObject& n : f->backend().data().notifications.forUser(joao))
        told.prepend(n.value(u"type"_s).toString());
    QCOMPARE(told, QStringList({u"BOOKING_NEED_EDIT"_s, u"BOOKING_APPROVED"_s}));
    QTRY_VERIFY(staffChannel.types().contains(u"booking_updated"_s));
}

// Two users with one booking each are enough to tell the views apart: the plain list shows one,
// the calendar and the staff list show both. The bookings lie in the same month so that the month
// filter for staff has to return the two together.
void TstBackendRules::bookingVisibility()
{
    f->signIn(joao);
    const QString mine = createVisit(u"2031-03-10"_s, u"09:00"_s, u"TWO_HOURS"_s).value(u"id"_s).toString();
    f->signIn(maria);
    const QString hers = createVisit(u"2031-03-12"_s, u"09:00"_s, u"TWO_HOURS"_s).value(u"id"_s).toString();

    // A plain user sees only their own bookings, and no one else's by id.
    QCOMPARE(idsOf(ApiService::listIn(f->ok([](ApiService& a) { return bookings_api::getBookings(a); }), u"bookings"_s)), QStringList{hers});
    QVERIFY(f->run([mine](ApiService& a) { return bookings_api::getBookingById(a, mine); }).failed);
    QCOMPARE(f->lastStatus(), 403);
    QVERIFY(f->run([](ApiService& a) { return calendar_api::getBookingsAvailabilityForAdmins(a); }).failed);
    QCOMPARE(f->lastStatus(), 403);
    // The calendar shows every booking, without the visitors of others.
    const QJsonArray calendar = ApiService::listIn(f->ok([](ApiService& a) { return calendar_api::getBookingsAvailability(a); }), u"bookings"_s);
    QCOMPARE(idsOf(calendar), QStringList({mine, hers}));

    // Staff see all, filtered by month and status; "mine=true" narrows to their own.
    f->signIn(manager);
    QCOMPARE(idsOf(ApiService::listIn(f->ok([](ApiService& a) { return bookings_api::getBookings(a, u"2031-03"_s, u"CREATED"_s); }), u"bookings"_s)),
             QStringList({mine, hers}));
    QCOMPARE(ApiService::listIn(f->ok([](ApiService& a) { return bookings_api::getBookings(a, u"2031-04"_s); }), u"bookings"_s).size(), 0);
    // The manager may see every booking but has made none, so an empty list proves that the flag
    // filters by owner and is not dropped for staff.
    QCOMPARE(ApiService::listIn(f->get(u"/api/bookings?mine=true"_s), u"bookings"_s).size(), 0);
    // A month in another form than yyyy-MM is refused with 400; it neither counts as an empty
    // result nor switches the filter off.
    QVERIFY(f->run([](ApiService& a) { return bookings_api::getBookings(a, u"March"_s); }).failed);
    QCOMPARE(f->lastStatus(), 400);
}

// The held columns describe the booking already in the store, which always lasts two hours; the
// others describe the request that is then approved. The last column is the HTTP status expected
// of that approval, 200 when the half-days are free and 409 when one is taken.
void TstBackendRules::approvalRefusesTakenHalfDays_data()
{
    QTest::addColumn<QString>("heldType");
    QTest::addColumn<QString>("heldKind");
    QTest::addColumn<QString>("heldDate");
    QTest::addColumn<QString>("heldStart");
    QTest::addColumn<QString>("heldStatus");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("status");

    const QString visit = u"ORVO_VISIT"_s, ie = u"INNOVATION_EXCHANGE"_s, eng = u"ENGAGEMENT"_s;
    // The three days are Friday the 7th, Monday the 10th and Tuesday the 11th of March 2031.
    // Friday and Monday are neighbours as working days, which the row about the next weekday
    // depends on.
    const QString monday = u"2031-03-10"_s, tuesday = u"2031-03-11"_s, friday = u"2031-03-07"_s;
    // Held from 09:00 to 11:00 and asked for from 10:00 to 11:00. The next row asks for 13:00
    // instead and passes, so an approved visit blocks its own half of the day and not the other.
    QTest::newRow("same morning") << visit << eng << monday << u"09:00"_s << u"APPROVED"_s << monday << u"10:00"_s << u"ONE_HOUR"_s << visit << 409;
    QTest::newRow("morning then afternoon") << visit << eng << monday << u"09:00"_s << u"APPROVED"_s << monday << u"13:00"_s
                                            << u"TWO_HOURS"_s << visit << 200;
    // The held visit runs from 12:00 to 14:00 and the new one from 15:00 to 16:00, so they do not
    // overlap by the clock. The approval is still refused because whole halves are taken, and a
    // visit over noon takes both.
    QTest::newRow("noon visit holds both halves") << visit << eng << monday << u"12:00"_s << u"APPROVED"_s << monday
                                                  << u"15:00"_s << u"ONE_HOUR"_s << visit << 409;
    // A visit from 07:00 to 09:00 ends before the morning half counts as used, so a booking that
    // starts at 09:00 can follow it.
    QTest::newRow("early visit holds nothing") << visit << eng << monday << u"07:00"_s << u"APPROVED"_s << monday << u"09:00"_s
                                               << u"TWO_HOURS"_s << visit << 200;
    // The kind decides here and not the hours: an event from 09:00 to 11:00 also takes the
    // afternoon, where a visit with the same times would leave it free.
    QTest::newRow("event takes the day") << visit << u"EVENT"_s << monday << u"09:00"_s << u"APPROVED"_s << monday << u"15:00"_s
                                         << u"ONE_HOUR"_s << visit << 409;
    // The exchange itself is on Tuesday. It takes Monday afternoon for its preparation, so a visit
    // at that time is refused although nothing is booked on that date.
    QTest::newRow("exchange prepares the afternoon before") << ie << eng << tuesday << u"09:00"_s << u"APPROVED"_s << monday
                                                            << u"14:00"_s << u"TWO_HOURS"_s << visit << 409;
    // The exchange is on Friday afternoon and its teardown falls on the next working day. That is
    // Monday morning and not Saturday, so the step between days has to skip the weekend.
    QTest::newRow("afternoon exchange tears down next weekday") << ie << eng << friday << u"13:00"_s << u"APPROVED"_s << monday
                                                                << u"09:00"_s << u"TWO_HOURS"_s << visit << 409;
    QTest::newRow("open bookings take nothing") << visit << eng << monday << u"09:00"_s << u"UNDER_REVIEW"_s << monday
                                                << u"09:00"_s << u"TWO_HOURS"_s << visit << 200;
    // The preparation rule seen from the other side: here the exchange is the new booking. Tuesday
    // is free, but the afternoon it needs on Monday is held by a visit, so the check must cover
    // all the halves the new booking would take.
    QTest::newRow("exchange needs the afternoon before free") << visit << eng << monday << u"14:00"_s << u"APPROVED"_s << tuesday
                                                              << u"09:00"_s << u"EIGHT_HOURS"_s << ie << 409;
    QTest::newRow("cancelled bookings take nothing") << ie << eng << monday << u"09:00"_s << u"CANCELLED"_s << monday
                                                     << u"09:00"_s << u"TWO_HOURS"_s << visit << 200;
}

// Creating the request succeeds in every row, even over a taken half-day; the clash is only judged
// when an admin approves. That keeps several requests for one time possible until staff choose.
void TstBackendRules::approvalRefusesTakenHalfDays()
{
    QFETCH(QString, heldType);
    QFETCH(QString, heldKind);
    QFETCH(QString, heldDate);
    QFETCH(QString, heldStart);
    QFETCH(QString, heldStatus);
    QFETCH(QString, date);
    QFETCH(QString, start);
    QFETCH(QString, duration);
    QFETCH(QString, type);
    QFETCH(int, status);

    seedApproved(heldDate, heldStart, u"TWO_HOURS"_s, heldType, heldKind, heldStatus);
    f->signIn(joao);
    const QString id = createVisit(date, start, duration, type).value(u"id"_s).toString();
    f->signIn(admin);
    // Uses run() and not ok(), since a refusal is the expected outcome in some rows; the status is
    // compared on the next line.
    f->run([id](ApiService& a) { return approvals_api::approveBooking(a, id); });
    QCOMPARE(f->lastStatus(), status);
    // Read from the store and not from the reply, so that a refused approval is shown to have left
    // the booking as it was and not only to have answered 409.
    QCOMPARE(f->backend().data().bookings.find(id)->value(u"status"_s).toString(),
             status == 200 ? u"APPROVED"_s : u"CREATED"_s);
}

// A held booking is always placed on Monday 10 March, whatever date the row asks about. An empty
// held type means that nothing is booked. The last column counts the bookings on the date asked
// for, not those that block it.
void TstBackendRules::dayAvailability_data()
{
    QTest::addColumn<QString>("heldType");
    QTest::addColumn<QString>("heldStart");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("asked");  // engagement type asked for, empty: none
    QTest::addColumn<bool>("morning");
    QTest::addColumn<bool>("afternoon");
    QTest::addColumn<int>("existing");

    QTest::newRow("free day") << QString() << QString() << u"2031-03-10"_s << QString() << true << true << 0;
    QTest::newRow("morning visit") << u"ORVO_VISIT"_s << u"09:00"_s << u"2031-03-10"_s << QString() << false << true << 1;
    // The same day as the row above, but asked on behalf of an exchange. It needs both halves, so
    // with the morning gone the free afternoon is of no use to it and is reported as unavailable
    // too.
    QTest::newRow("morning visit, whole-day exchange asked") << u"ORVO_VISIT"_s << u"09:00"_s << u"2031-03-10"_s
                                                             << u"INNOVATION_EXCHANGE"_s << false << false << 1;
    // A hackathon takes the whole day by its type: seeded from 09:00 to 11:00, it still leaves no
    // afternoon.
    QTest::newRow("hackathon") << u"HACKATHON"_s << u"09:00"_s << u"2031-03-10"_s << QString() << false << false << 1;
    // Asks about Friday the 7th while the exchange is on Monday the 10th. The preparation goes
    // back over the weekend and takes Friday afternoon. The count stays 0, because the booking
    // that blocks is on another date.
    QTest::newRow("the day before a morning exchange") << u"INNOVATION_EXCHANGE"_s << u"09:00"_s << u"2031-03-07"_s << QString()
                                                       << true << false << 0;
    QTest::newRow("saturday") << QString() << QString() << u"2031-03-08"_s << QString() << false << false << 0;
}

// Checks that the several forms of the answer agree with each other: the list with both halves,
// the lists of free slots and periods, and the flag for a full day must all follow from the same
// two booleans.
void TstBackendRules::dayAvailability()
{
    QFETCH(QString, heldType);
    QFETCH(QString, heldStart);
    QFETCH(QString, date);
    QFETCH(QString, asked);
    QFETCH(bool, morning);
    QFETCH(bool, afternoon);
    QFETCH(int, existing);

    if (!heldType.isEmpty()) seedApproved(u"2031-03-10"_s, heldStart, u"TWO_HOURS"_s, heldType);
    f->signIn(joao);
    const QJsonObject day = f->ok([date, asked](ApiService& a) {
        // An empty cell in the table becomes nullopt, so the client asks without a type; an empty
        // string would be a different request.
        return bookings_api::getDayAvailability(a, date, asked.isEmpty() ? std::nullopt : std::optional<QString>(asked));
    });
    QCOMPARE(day.value(u"date"_s).toString(), date);
    const QJsonArray periods = day.value(u"allPeriods"_s).toArray();
    QCOMPARE(periods.size(), 2);
    QCOMPARE(periods.at(0).toObject().value(u"period"_s).toString(), u"MORNING"_s);
    QCOMPARE(periods.at(0).toObject().value(u"available"_s).toBool(), morning);
    QCOMPARE(periods.at(1).toObject().value(u"available"_s).toBool(), afternoon);
    // The reason is only there when the half is taken. The Saturday row checks this for a closed
    // day as well: no booking blocks it, yet the key must be present.
    QCOMPARE(periods.at(0).toObject().contains(u"blockedBy"_s), !morning);
    QCOMPARE(day.value(u"availableTimeSlots"_s).toArray().size(), int(morning) + int(afternoon));
    QCOMPARE(day.value(u"availablePeriods"_s).toArray().size(), int(morning) + int(afternoon));
    QCOMPARE(day.value(u"isFull"_s).toBool(), !morning && !afternoon);
    QCOMPARE(day.value(u"existingBookings"_s).toArray().size(), existing);
}

// Each row changes one field of a request that would otherwise be accepted, so the message it
// expects can only come from the rule the row is named after.
void TstBackendRules::bookingRequestRefusals_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QString>("error");
    // Starts from a complete, valid request and lays the given fields over it. An undefined value
    // stands for a field that is to be missing and removes the key; null would not do, since it
    // would leave the key in the body.
    const auto with = [](std::initializer_list<QPair<QString, QJsonValue>> extra) {
        QJsonObject body{{u"date"_s, u"2031-03-10"_s}, {u"startTime"_s, u"09:00"_s}, {u"duration"_s, u"TWO_HOURS"_s}};
        for (const auto& [key, value] : extra) {
            if (value.isUndefined()) body.remove(key);
            else body.insert(key, value);
        }
        return body;
    };
    QTest::newRow("no date") << with({{u"date"_s, QJsonValue::Undefined}}) << u"date and startTime are required"_s;
    QTest::newRow("date in another form") << with({{u"date"_s, u"10/03/2031"_s}}) << u"date must be yyyy-MM-dd"_s;
    QTest::newRow("saturday") << with({{u"date"_s, u"2031-03-08"_s}}) << u"The venue is closed on weekends"_s;
    QTest::newRow("time out of range") << with({{u"startTime"_s, u"25:00"_s}}) << u"startTime must be HH:mm"_s;
    QTest::newRow("unknown duration") << with({{u"duration"_s, u"NINE_HOURS"_s}}) << u"Unknown duration"_s;
    QTest::newRow("unknown type") << with({{u"engagementType"_s, u"PICNIC"_s}}) << u"Unknown engagement type"_s;
    QTest::newRow("attendee without e-mail") << with({{u"attendees"_s, QJsonArray{QJsonObject{{u"name"_s, u"Rui"_s}}}}})
                                             << u"Every attendee needs a name and an e-mail"_s;
}

// The message is compared word for word because it reaches the caller as the error of the outcome.
// The last check makes sure that a refused request leaves nothing behind in the store.
void TstBackendRules::bookingRequestRefusals()
{
    QFETCH(QJsonObject, body);
    QFETCH(QString, error);
    f->signIn(joao);
    const Outcome outcome = f->run([body](ApiService& a) { return booking_flow_api::createBooking(a, body); });
    QCOMPARE(f->lastStatus(), 400);
    QCOMPARE(outcome.error, error);
    QCOMPARE(f->backend().data().bookings.all().size(), 0);
}

// The ids are compared in order, so the tables also fix the order in which the questions are put.
// Asking without a type and asking for an exchange give the same general set; a hackathon has a
// set of its own that shares no question with it.
void TstBackendRules::questionnaireByType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("ids");
    const QStringList general{u"budget_availability"_s, u"key_expectations"_s, u"technical_focus"_s, u"digital_maturity"_s,
                              u"specific_challenges"_s};
    QTest::newRow("none") << QString() << general;
    QTest::newRow("innovation exchange") << u"INNOVATION_EXCHANGE"_s << general;
    QTest::newRow("hackathon") << u"HACKATHON"_s
                               << QStringList{u"hackathon_theme"_s, u"hackathon_format"_s, u"hackathon_technologies"_s,
                                              u"hackathon_team_size"_s, u"hackathon_deliverables"_s};
}

void TstBackendRules::questionnaireByType()
{
    QFETCH(QString, type);
    QFETCH(QStringList, ids);
    f->signIn(joao);
    const QJsonArray questions = ApiService::listIn(f->ok([type](ApiService& a) {
        return booking_flow_api::getQuestionnaire(a, type.isEmpty() ? std::nullopt : std::optional<QString>(type));
    }), u"questionnaire"_s);
    QCOMPARE(idsOf(questions), ids);
    const QStringList types{u"text"_s, u"single_choice"_s, u"multiple_choice"_s, u"yes_no"_s};
    for (const QJsonValue& q : questions) {
        const QJsonObject question = q.toObject();
        QVERIFY(types.contains(question.value(u"type"_s).toString()));
        QVERIFY(!question.value(u"question"_s).toString().isEmpty());
        // Works in both directions: a choice question without options could not be answered, and
        // options on a text or yes/no question would have no use.
        QCOMPARE(question.contains(u"options"_s), question.value(u"type"_s).toString().endsWith(u"_choice"_s));
    }
}

// The totals are the plain sums of the five scores. The row with 11 is still NOT_READY and the one
// with 15 is QUALIFYING. A total of 22 is CHAMPIONSHIP, while the 21 in
// savedFitTravelsWithTheBooking is still RACE, so these two tests fix that step from both sides.
void TstBackendRules::fitVerdicts_data()
{
    QTest::addColumn<QList<int>>("scores");  // problem, sponsorship, ambiguity, timing, openness
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("coached");  // dimensions of 3 or less
    QTest::newRow("lowest") << QList<int>{1, 1, 1, 1, 1} << u"NOT_READY"_s << 5 << 5;
    QTest::newRow("just not ready") << QList<int>{3, 2, 2, 2, 2} << u"NOT_READY"_s << 11 << 5;
    // The scores 4, 3, 3, 2 and 3 add up to 15. Four of them are 3 or less, so four dimensions get
    // advice and only the first does not.
    QTest::newRow("qualifying") << QList<int>{4, 3, 3, 2, 3} << u"QUALIFYING"_s << 15 << 4;
    QTest::newRow("race") << QList<int>{4, 4, 4, 4, 4} << u"RACE"_s << 20 << 0;
    QTest::newRow("championship") << QList<int>{5, 5, 4, 4, 4} << u"CHAMPIONSHIP"_s << 22 << 0;
}

void TstBackendRules::fitVerdicts()
{
    QFETCH(QList<int>, scores);
    QFETCH(QString, verdict);
    QFETCH(int, total);
    QFETCH(int, coached);
    // The order must be that of the scores in the table, since the loop below pairs the two lists
    // by position.
    const QStringList keys{u"problem"_s, u"sponsorship"_s, u"ambiguity"_s, u"timing"_s, u"openness"_s};
    QJsonObject answers;
    for (qsizetype i = 0; i < keys.size(); ++i) answers.insert(keys[i], scores[i]);
    f->signIn(joao);
    const QJsonObject result = f->ok([answers](ApiService& a) { return booking_flow_api::previewFitAssessment(a, answers); });
    QCOMPARE(result.value(u"verdict"_s).toString(), verdict);
    QCOMPARE(result.value(u"total"_s).toInt(), total);
    // Only the lowest verdict stops the user; every other one lets the booking go on.
    QCOMPARE(result.value(u"canProceed"_s).toBool(), verdict != u"NOT_READY"_s);
    QCOMPARE(result.value(u"coaching"_s).toArray().size(), coached);
    QCOMPARE(result.value(u"answers"_s).toObject(), answers);
    QCOMPARE(result.value(u"nextMoves"_s).toArray().size(), 3);

    // A missing answer or one out of range is refused.
    answers.remove(u"timing"_s);
    QVERIFY(f->run([answers](ApiService& a) { return booking_flow_api::previewFitAssessment(a, answers); }).failed);
    QCOMPARE(f->lastStatus(), 400);
    // Scores run from 1 to 5, so 6 is the first value above the range. Inserting it also brings
    // the removed key back, which leaves the range as the only thing wrong with this request.
    answers.insert(u"timing"_s, 6);
    QVERIFY(f->run([answers](ApiService& a) { return booking_flow_api::previewFitAssessment(a, answers); }).failed);
    QCOMPARE(f->lastStatus(), 400);
}

// The assessment is saved first and the booking then refers to it by id, so the score has to be
// looked up on the backend and not sent again. An organisation name of blanks counts as missing,
// while one with blanks around it is trimmed.
void TstBackendRules::savedFitTravelsWithTheBooking()
{
    f->signIn(joao);
    const QJsonObject answers{{u"problem"_s, 4}, {u"sponsorship"_s, 4}, {u"ambiguity"_s, 4}, {u"timing"_s, 4}, {u"openness"_s, 5}};
    QVERIFY(f->run([answers](ApiService& a) { return booking_flow_api::saveFitAssessment(a, answers, u"  "_s); }).failed);
    QCOMPARE(f->lastStatus(), 400);
    const QJsonObject fit = f->ok([answers](ApiService& a) { return booking_flow_api::saveFitAssessment(a, answers, u" Acme "_s, u"BFSI"_s); });
    QCOMPARE(fit.value(u"organizationName"_s).toString(), u"Acme"_s);
    QCOMPARE(fit.value(u"verdict"_s).toString(), u"RACE"_s);
    const QString fitId = fit.value(u"id"_s).toString();
    const QJsonObject booking = bookingOf(f->ok([fitId](ApiService& a) {
        // Sends neither a duration nor a type, so this also shows that a date, a start time and
        // the assessment id are enough for a request.
        const JsonBody body{{u"date"_s, u"2031-03-10"_s}, {u"startTime"_s, u"09:00"_s}, {u"fitAssessmentId"_s, fitId}};
        return booking_flow_api::createBooking(a, body);
    }));
    const QJsonObject score = booking.value(u"fitAssessments"_s).toArray().first().toObject();
    QCOMPARE(score.value(u"id"_s).toString(), fitId);
    // Four answers of 4 and one of 5 give 21. Inside a booking the figure is called totalScore,
    // where the preview calls it total.
    QCOMPARE(score.value(u"totalScore"_s).toInt(), 21);
    QCOMPARE(score.value(u"verdict"_s).toString(), u"RACE"_s);
    QCOMPARE(score.value(u"canProceed"_s).toBool(), true);
}

// ---- the areas' work ---------------------------------------------------------------------------

void TstBackendRules::areaSignOffsApproveTheEngagement()
{
    f->signIn(joao);
    const QString id = createVisit(u"2031-03-11"_s, u"09:00"_s, u"EIGHT_HOURS"_s, u"INNOVATION_EXCHANGE"_s).value(u"id"_s).toString();
    // Signs the given user in and leaves that session in place, so the calls that follow run as
    // the last one who signed. It returns the outcome and does not check it, since the first use
    // is meant to be refused.
    const auto signOff = [&](const QString& user, const QString& area) {
        f->signIn(user);
        return f->run([id, area](ApiService& a) {
            return approvals_api::updateAreaApproval(a, id, area, QJsonObject{{u"venue"_s, true}}, QJsonObject{{u"qarn"_s, u"Q-1"_s}},
                                        u"done"_s, u"READY"_s);
        });
    };

    // Only the area's own members (and admins) sign it off.
    QVERIFY(signOff(bruno, u"MARKETING"_s).failed);
    QCOMPARE(f->lastStatus(), 403);
    QVERIFY(!signOff(bruno, u"BUSINESS"_s).failed);
    QVERIFY(!signOff(marta, u"MARKETING"_s).failed);

    // Two of three: still waiting; the journey and the queue say so.
    QJsonObject journey = f->ok([id](ApiService& a) { return approvals_api::getAreaJourney(a, id); });
    QCOMPARE(journey.value(u"prontas"_s).toInt(), 2);
    QCOMPARE(journey.value(u"tudoPronto"_s).toBool(), false);
    // The areas come in a fixed order, Business, Marketing, Tech, so index 2 is the one still
    // open. It names the people it is waiting for, and here that is the only member of the area.
    const QJsonObject tech = journey.value(u"porArea"_s).toArray().at(2).toObject();
    QCOMPARE(tech.value(u"area"_s).toString(), u"TECH_DESIGN"_s);
    QCOMPARE(tech.value(u"progresso"_s).toObject().value(u"faltam"_s).toArray().first().toObject().value(u"name"_s).toString(),
             u"tiago.tech"_s);
    QCOMPARE(f->backend().data().bookings.find(id)->value(u"status"_s).toString(), u"CREATED"_s);
    f->signIn(tiago);
    // The queue belongs to the signed-in user: it lists that user's areas and counts what waits
    // for them, which is why tiago has to be signed in first.
    QJsonObject queue = f->ok([](ApiService& a) { return approvals_api::getMyAreaQueue(a); });
    QCOMPARE(queue.value(u"areas"_s).toArray(), QJsonArray{u"TECH_DESIGN"_s});
    QCOMPARE(queue.value(u"resumo"_s).toObject().value(u"esperandoMim"_s).toInt(), 1);

    // The last sign-off approves the engagement and tells its requester.
    QVERIFY(!signOff(tiago, u"TECH_DESIGN"_s).failed);
    QCOMPARE(f->backend().data().bookings.find(id)->value(u"status"_s).toString(), u"APPROVED"_s);
    QCOMPARE(f->backend().data().notifications.forUser(joao).first().value(u"type"_s).toString(), u"BOOKING_APPROVED"_s);
    // Read again in the same session, since the sign-off left tiago signed in. The engagement has
    // moved from waiting to signed and has not dropped out of the queue.
    queue = f->ok([](ApiService& a) { return approvals_api::getMyAreaQueue(a); });
    QCOMPARE(queue.value(u"resumo"_s).toObject().value(u"assinados"_s).toInt(), 1);

    // This call returns an array, while ok() hands back an object. The small coroutine wraps the
    // list in "data" so that the same helper can run it, and the list is taken out again after the
    // call.
    const QJsonArray areas = f->ok([id](ApiService& a) -> QCoro::Task<QJsonObject> {
        const QJsonArray list = co_await booking_outputs_api::getAreaApprovals(a, id);
        QJsonObject out;
        out.insert(u"data"_s, list);
        co_return out;
    }).value(u"data"_s).toArray();
    QCOMPARE(areas.size(), 3);
    const QJsonObject marketing = areas.at(1).toObject();
    QCOMPARE(marketing.value(u"status"_s).toString(), u"READY"_s);
    QCOMPARE(marketing.value(u"confirmedBy"_s).toObject().value(u"name"_s).toString(), u"marta.marketing"_s);
    QCOMPARE(marketing.value(u"checklist"_s).toObject().value(u"campos"_s).toObject().value(u"qarn"_s).toString(), u"Q-1"_s);
    QCOMPARE(marketing.value(u"requester"_s).toObject().value(u"name"_s).toString(), u"joao.user"_s);

    // Withdrawing a sign-off is allowed and shows at once.
    f->signIn(marta);
    // The status PENDING takes the sign-off back, with checks, fields and note left empty.
    // Marketing is the area of marta, so the same right is needed as for signing, and the count
    // falls from three to two.
    f->ok([id](ApiService& a) { return approvals_api::updateAreaApproval(a, id, u"MARKETING"_s, {}, {}, {}, u"PENDING"_s); });
    QCOMPARE(f->ok([id](ApiService& a) { return approvals_api::getAreaJourney(a, id); }).value(u"prontas"_s).toInt(), 2);
}

// Follows one list through its life: items are added, priced by Marketing, decided by Business,
// sent, and opened again. The order matters, as each refusal depends on the state at that point:
// no price yet gives 400, the wrong area 403 and a list already sent 409.
void TstBackendRules::budgetFollowsTheAreas()
{
    f->signIn(joao);
    const QString id = createVisit(u"2031-03-11"_s, u"09:00"_s, u"EIGHT_HOURS"_s, u"HACKATHON"_s).value(u"id"_s).toString();
    const auto items = [](const QJsonObject& budget) { return budget.value(u"items"_s).toArray(); };
    // Collects only the codes, in the order given, so the comparison covers which reasons hold a
    // list back and their order, but not their wording.
    const auto blockers = [](const QJsonObject& budget) {
        QStringList codes;
        for (const QJsonValue& b : budget.value(u"blockers"_s).toArray()) codes.append(b.toObject().value(u"codigo"_s).toString());
        return codes;
    };

    f->signIn(tiago);
    QVERIFY(f->run([id](ApiService& a) { return approvals_api::addBudgetItem(a, id, u"MARKETING"_s, u"Catering"_s, 1, true, u"Cafe"_s); }).failed);
    QCOMPARE(f->lastStatus(), 403);
    // Two pieces without a price. The list is then held up for two separate reasons, the missing
    // quote and the missing QARN account, and both must be named at once.
    QJsonObject budget = f->ok([id](ApiService& a) { return approvals_api::addBudgetItem(a, id, u"TECH_DESIGN"_s, u"VR kit"_s, 2, false, {}); });
    const QString vr = items(budget).at(0).toObject().value(u"id"_s).toString();
    QCOMPARE(blockers(budget), QStringList({u"SEM_COTACAO"_s, u"SEM_QARN"_s}));
    // Business cannot approve an item without a price; Tech cannot price it.
    f->signIn(bruno);
    QVERIFY(f->run([id, vr](ApiService& a) { return approvals_api::decideBudgetItem(a, id, vr, true); }).failed);
    QCOMPARE(f->lastStatus(), 400);
    f->signIn(tiago);
    QVERIFY(f->run([id, vr](ApiService& a) { return approvals_api::quoteBudgetItem(a, id, vr, 1000, u"BRL"_s, {}); }).failed);
    QCOMPARE(f->lastStatus(), 403);

    f->signIn(marta);
    // The price is for one piece and in cents, so two kits at 35000 count as 70000 in the total.
    // The partner name is sent with blanks around it and must be stored without them.
    budget = f->ok([id, vr](ApiService& a) { return approvals_api::quoteBudgetItem(a, id, vr, 35000, u"BRL"_s, u" Lab Co "_s); });
    QCOMPARE(items(budget).at(0).toObject().value(u"status"_s).toString(), u"QUOTED"_s);
    QCOMPARE(items(budget).at(0).toObject().value(u"partnerName"_s).toString(), u"Lab Co"_s);
    // This item brings its own price with it, as an estimate. It counts in the total at once,
    // which becomes 70000 + 450000 = 520000, but it is still listed as waiting for a quote.
    budget = f->ok([id](ApiService& a) { return approvals_api::addBudgetItem(a, id, u"MARKETING"_s, u"Catering"_s, 1, true, u"Cafe"_s, qint64(450000)); });
    const QString catering = items(budget).at(1).toObject().value(u"id"_s).toString();
    QCOMPARE(budget.value(u"summary"_s).toObject().value(u"totalCents"_s).toInteger(), 2 * 35000 + 450000);
    QCOMPARE(budget.value(u"summary"_s).toObject().value(u"aguardandoCotacao"_s).toInt(), 1);  // the estimate still waits

    // Business leaves the catering out: it no longer counts.
    f->signIn(bruno);
    // A refused item leaves both figures: the total falls from 520000 to 70000, and nothing waits
    // for a quote any more, since the only estimate belonged to the item left out.
    budget = f->ok([id, catering](ApiService& a) { return approvals_api::decideBudgetItem(a, id, catering, false); });
    QCOMPARE(budget.value(u"summary"_s).toObject().value(u"totalCents"_s).toInteger(), 70000);
    QCOMPARE(budget.value(u"summary"_s).toObject().value(u"aguardandoCotacao"_s).toInt(), 0);
    QCOMPARE(budget.value(u"canSubmit"_s).toBool(), false);  // no QARN account yet

    f->signIn(marta);
    // The account is handed over together with the submission, which removes the last blocker in
    // the same step. It is then kept on the budget and on the booking itself.
    budget = f->ok([id](ApiService& a) { return approvals_api::submitBudget(a, id, u"BFSI-2026-014"_s); });
    QVERIFY(budget.value(u"submittedAt"_s).isString());
    QCOMPARE(budget.value(u"qarnAccount"_s).toString(), u"BFSI-2026-014"_s);
    QCOMPARE(f->backend().data().bookings.find(id)->value(u"qarnAccount"_s).toString(), u"BFSI-2026-014"_s);
    // A sent list is frozen until Marketing reopens it.
    f->signIn(tiago);
    QVERIFY(f->run([id, vr](ApiService& a) { return approvals_api::deleteBudgetItem(a, id, vr); }).failed);
    QCOMPARE(f->lastStatus(), 409);
    f->signIn(marta);
    // After reopening, the key has to be gone and not just null, since contains() would still find
    // a null.
    QVERIFY(!f->ok([id](ApiService& a) { return approvals_api::reopenBudget(a, id); }).contains(u"submittedAt"_s));
    f->signIn(tiago);
    // The same deletion that was refused while the list was sent now goes through. One item
    // remains, the catering, because a refused item stays on the list.
    QCOMPARE(items(f->ok([id, vr](ApiService& a) { return approvals_api::deleteBudgetItem(a, id, vr); })).size(), 1);
}

// The suggested day is published, and each block with a room then owns a room booking. The test
// goes through the ties between the two: a clash stops publishing, a second publishing books
// nothing more, and a removed block gives its room back.
void TstBackendRules::agendaPublishingBooksRooms()
{
    f->signIn(joao);
    const QString id = createVisit(u"2031-03-11"_s, u"09:00"_s, u"EIGHT_HOURS"_s, u"INNOVATION_EXCHANGE"_s).value(u"id"_s).toString();
    QJsonObject agenda = f->ok([id](ApiService& a) { return booking_outputs_api::suggestAgenda(a, id); });
    const QJsonArray blocks = agenda.value(u"blocks"_s).toArray();
    // Six blocks fill the eight hours of the visit, 480 minutes. One of them has no room and the
    // list can still be published, so a missing room is counted but is no obstacle.
    QCOMPARE(blocks.size(), 6);
    QCOMPARE(agenda.value(u"summary"_s).toObject().value(u"semSala"_s).toInt(), 1);
    QCOMPARE(agenda.value(u"summary"_s).toObject().value(u"minutos"_s).toInt(), 8 * 60);
    QCOMPARE(agenda.value(u"summary"_s).toObject().value(u"podePublicar"_s).toBool(), true);

    // Someone already holds the conference room during the framing block.
    f->signIn(maria);
    // The request is made by a plain user and nobody reviews it, so it is still pending. That is
    // enough to hold the room against the agenda. The id is kept to free the room again later.
    const QString clash = f->post(u"/api/rooms"_s, {{u"room"_s, u"CONFERENCE_ROOM"_s}, {u"date"_s, u"2031-03-11"_s},
                                                    {u"startTime"_s, u"10:00"_s}, {u"endTime"_s, u"10:30"_s},
                                                    {u"purpose"_s, u"Call"_s}, {u"attendees"_s, 2}})
                              .value(u"id"_s).toString();
    f->signIn(joao);
    // The agenda is read again and not changed, so the clash has to be worked out on reading from
    // the room bookings of the moment.
    agenda = f->ok([id](ApiService& a) { return booking_outputs_api::getAgenda(a, id); });
    QCOMPARE(agenda.value(u"summary"_s).toObject().value(u"conflitos"_s).toArray().size(), 1);
    QCOMPARE(agenda.value(u"summary"_s).toObject().value(u"podePublicar"_s).toBool(), false);
    QVERIFY(f->run([id](ApiService& a) { return booking_outputs_api::publishAgenda(a, id); }).failed);
    QCOMPARE(f->lastStatus(), 400);

    f->signIn(maria);
    f->post(u"/api/rooms/"_s + clash + u"/cancel"_s);
    f->signIn(joao);
    agenda = f->ok([id](ApiService& a) { return booking_outputs_api::publishAgenda(a, id); });
    // Five of the six blocks are booked, as the one without a room needs nothing. No block is
    // rejected, now that the pending request is cancelled.
    QCOMPARE(agenda.value(u"published"_s).toInt(), 5);
    QCOMPARE(agenda.value(u"rejected"_s).toArray().size(), 0);
    const QJsonObject booked = agenda.value(u"blocks"_s).toArray().at(1).toObject();
    const QString roomId = booked.value(u"roomBookingId"_s).toString();
    const QJsonObject room = f->get(u"/api/rooms/"_s + roomId);
    // The rooms of a published agenda are approved straight away, while a request through the
    // rooms page starts as PENDING. The purpose is taken from the title of the block.
    QCOMPARE(room.value(u"status"_s).toString(), u"APPROVED"_s);
    QCOMPARE(room.value(u"purpose"_s).toString(), booked.value(u"title"_s).toString());
    // Publishing again books nothing twice.
    QCOMPARE(f->ok([id](ApiService& a) { return booking_outputs_api::publishAgenda(a, id); }).value(u"published"_s).toInt(), 0);

    // Removing a block releases its room; a block that ends before it starts blocks publishing.
    const QString blockId = booked.value(u"id"_s).toString();
    f->ok([id, blockId](ApiService& a) { return booking_outputs_api::deleteAgendaBlock(a, id, blockId); });
    QCOMPARE(f->get(u"/api/rooms/"_s + roomId).value(u"status"_s).toString(), u"CANCELLED"_s);
    // Runs from 18:00 to 17:30 and has only a blank as its title, so it has two faults at once.
    // Both must be reported, and the block is still stored; it just keeps the agenda from being
    // published.
    agenda = f->ok([id](ApiService& a) { return booking_outputs_api::addAgendaBlock(a, id, u"2031-03-11"_s, u"18:00"_s, u"17:30"_s, u" "_s); });
    const QJsonArray problems = agenda.value(u"blocks"_s).toArray().last().toObject().value(u"problems"_s).toArray();
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0).toObject().value(u"codigo"_s).toString(), u"FIM_ANTES_DO_INICIO"_s);
    QCOMPARE(problems.at(1).toObject().value(u"codigo"_s).toString(), u"SEM_TITULO"_s);
    QCOMPARE(agenda.value(u"summary"_s).toObject().value(u"podePublicar"_s).toBool(), false);
}

// The booking is seeded with maria as its requester, and only the requester may rate. The admin
// role is not tried here; the refusal is for another plain user.
void TstBackendRules::areaRatingsAfterTheEvent()
{
    const QString id = seedApproved(u"2031-03-10"_s, u"09:00"_s, u"TWO_HOURS"_s, u"ORVO_VISIT"_s).value(u"id"_s).toString();
    f->signIn(joao);  // not the requester
    QVERIFY(f->run([id](ApiService& a) { return approvals_api::rateArea(a, id, u"BUSINESS"_s, 5); }).failed);
    QCOMPARE(f->lastStatus(), 403);

    f->signIn(maria);
    QCOMPARE(f->ok([id](ApiService& a) { return approvals_api::getAreaFeedback(a, id); }).value(u"canRate"_s).toBool(), true);
    QVERIFY(f->run([id](ApiService& a) { return approvals_api::rateArea(a, id, u"BUSINESS"_s, 6); }).failed);
    QCOMPARE(f->lastStatus(), 400);
    f->ok([id](ApiService& a) { return approvals_api::rateArea(a, id, u"BUSINESS"_s, 5, u"Great"_s); });
    // One person has one rating for each area and booking, so the second one takes the place of
    // the first. With both kept, the count would be 2 and the average 4.0, where 1 and 3.0 are
    // expected.
    f->ok([id](ApiService& a) { return approvals_api::rateArea(a, id, u"BUSINESS"_s, 3, u"On second thought"_s); });  // replaces
    const QJsonObject business = f->ok([id](ApiService& a) { return approvals_api::getAreaFeedback(a, id); })
                                     .value(u"areas"_s).toArray().first().toObject();
    QCOMPARE(business.value(u"count"_s).toInt(), 1);
    QCOMPARE(business.value(u"average"_s).toDouble(), 3.0);
    QCOMPARE(business.value(u"myFeedback"_s).toObject().value(u"comment"_s).toString(), u"On second thought"_s);

    f->signIn(manager);
    // The span is in days. About a hundred years are asked for, so the width of the window does
    // not decide whether the rating is counted.
    const QJsonObject metrics = f->ok([](ApiService& a) { return dashboard_api::getAreaMetrics(a, 36500); })
                                    .value(u"areas"_s).toArray().first().toObject();
    QCOMPARE(metrics.value(u"nps"_s).toObject().value(u"detractors"_s).toInt(), 1);
    // A rating of 3 counts as a detractor. With no promoters and one detractor among one rating,
    // the score is 0 minus 100 percent, the lowest there is.
    QCOMPARE(metrics.value(u"nps"_s).toObject().value(u"score"_s).toInt(), -100);
    QCOMPARE(metrics.value(u"nps"_s).toObject().value(u"band"_s).toString(), u"critico"_s);
}

// ---- rooms -------------------------------------------------------------------------------------

void TstBackendRules::roomBookingReview()
{
    const QJsonObject request{{u"room"_s, u"BRIEFING_ROOM"_s}, {u"date"_s, u"2031-03-10"_s}, {u"startTime"_s, u"10:00"_s},
                              {u"endTime"_s, u"11:00"_s}, {u"purpose"_s, u" Sprint review "_s}, {u"attendees"_s, 6}};
    f->signIn(joao);
    const QJsonObject created = f->post(u"/api/rooms"_s, request);
    QCOMPARE(f->lastStatus(), 201);
    // The reply to a new request has the id at the top and the whole record under "booking", so
    // both places are read.
    const QString id = created.value(u"id"_s).toString();
    const QJsonObject record = created.value(u"booking"_s).toObject();
    QCOMPARE(record.value(u"status"_s).toString(), u"PENDING"_s);
    QCOMPARE(record.value(u"reviewReason"_s).toString(), u"NEW"_s);
    QCOMPARE(record.value(u"purpose"_s).toString(), u"Sprint review"_s);
    QCOMPARE(record.value(u"bookedBy"_s).toObject().value(u"name"_s).toString(), u"joao.user"_s);
    QCOMPARE(record.value(u"capacity"_s).toInt(), 15);

    // The day sheet lists it; a clashing request is refused, an adjacent one is not.
    const QJsonArray rooms = f->get(u"/api/rooms/availability/2031-03-10"_s).value(u"availability"_s).toArray();
    QCOMPARE(rooms.size(), 4);
    const QJsonObject briefing = rooms.at(1).toObject();
    QCOMPARE(briefing.value(u"room"_s).toString(), u"BRIEFING_ROOM"_s);
    QCOMPARE(briefing.value(u"bookedSlots"_s).toArray().first().toObject().value(u"bookedByName"_s).toString(), u"joao.user"_s);
    // From 10:30 to 11:30 overlaps the first request by half an hour. That request is still
    // pending, so a room is held from the moment it is asked for, unlike a half-day for a visit,
    // which only an approval takes.
    QJsonObject overlapping = request;
    overlapping.insert(u"startTime"_s, u"10:30"_s);
    overlapping.insert(u"endTime"_s, u"11:30"_s);
    f->post(u"/api/rooms"_s, overlapping);
    QCOMPARE(f->lastStatus(), 409);
    // Starts at 11:00, just when the first one ends. The end of a booking is not part of it, so
    // bookings may follow each other without a gap.
    QJsonObject adjacent = request;
    adjacent.insert(u"startTime"_s, u"11:00"_s);
    adjacent.insert(u"endTime"_s, u"12:00"_s);
    f->post(u"/api/rooms"_s, adjacent);
    QCOMPARE(f->lastStatus(), 201);

    // Review: the requester cannot approve; a reviewer asks for an edit, the answer goes back to review.
    f->post(u"/api/rooms/"_s + id + u"/approve"_s);
    QCOMPARE(f->lastStatus(), 403);
    f->signIn(manager);
    QCOMPARE(f->post(u"/api/rooms/"_s + id + u"/request-edit"_s, {{u"message"_s, u"How many?"_s}})
                 .value(u"booking"_s).toObject().value(u"status"_s).toString(),
             u"NEED_EDIT"_s);
    QCOMPARE(f->backend().data().notifications.forUser(joao).first().value(u"actionUrl"_s).toString(),
             u"/app/my-bookings?roomBookingId="_s + id);
    f->signIn(joao);
    // Only the changed field is sent. Coming after an edit request, the change counts as the
    // answer to it, which puts the booking back to PENDING with its own review reason.
    QJsonObject edited = f->patch(u"/api/rooms/"_s + id, {{u"attendees"_s, 8}}).value(u"booking"_s).toObject();
    QCOMPARE(edited.value(u"status"_s).toString(), u"PENDING"_s);
    QCOMPARE(edited.value(u"reviewReason"_s).toString(), u"EDIT_RESPONSE"_s);
    f->signIn(admin);
    QCOMPARE(f->post(u"/api/rooms/"_s + id + u"/approve"_s).value(u"booking"_s).toObject().value(u"status"_s).toString(),
             u"APPROVED"_s);

    f->signIn(joao);
    // Moving an approved booking costs it the approval. The old date and times are kept beside the
    // new ones, so a reviewer can see what was changed.
    const QJsonObject moved = f->post(u"/api/rooms/"_s + id + u"/reschedule"_s,
                                      {{u"date"_s, u"2031-03-12"_s}, {u"startTime"_s, u"14:00"_s}, {u"endTime"_s, u"15:30"_s}})
                                  .value(u"booking"_s).toObject();
    QCOMPARE(moved.value(u"status"_s).toString(), u"PENDING"_s);
    QCOMPARE(moved.value(u"reviewReason"_s).toString(), u"RESCHEDULED"_s);
    QCOMPARE(moved.value(u"previousDate"_s).toString(), u"2031-03-10"_s);
    QCOMPARE(moved.value(u"previousEndTime"_s).toString(), u"11:00"_s);
    QCOMPARE(f->post(u"/api/rooms/"_s + id + u"/cancel"_s, {{u"cancellationReason"_s, u"Moved online"_s}})
                 .value(u"booking"_s).toObject().value(u"status"_s).toString(),
             u"CANCELLED"_s);
    // Two and not three: the cancelled booking stays in the list and the adjacent one is there,
    // but the refused overlapping request was never stored.
    QCOMPARE(ApiService::listIn(f->get(u"/api/rooms?mine=true"_s), u"bookings"_s).size(), 2);
    // Another user neither sees nor changes it.
    f->signIn(maria);
    f->get(u"/api/rooms/"_s + id);
    QCOMPARE(f->lastStatus(), 403);
    QCOMPARE(ApiService::listIn(f->get(u"/api/rooms"_s), u"bookings"_s).size(), 0);
}

// Each row replaces one field of a valid request for the Agile Space from 10:00 to 11:00, so the
// message can only come from that field. The value is a QJsonValue because the fields are partly
// text and partly numbers.
void TstBackendRules::roomBookingRefusals_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown room") << u"room"_s << QJsonValue(u"GARAGE"_s) << u"Unknown room"_s;
    QTest::newRow("end before start") << u"endTime"_s << QJsonValue(u"09:30"_s) << u"The end must come after the start"_s;
    QTest::newRow("after closing") << u"endTime"_s << QJsonValue(u"21:30"_s) << u"Rooms can be booked from 08:00 to 21:00"_s;
    // The limit comes from the room: this one seats 10, so 11 is the first number refused. The
    // message names the range for the room asked for.
    QTest::newRow("more people than seats") << u"attendees"_s << QJsonValue(11) << u"attendees must be from 1 to 10"_s;
    QTest::newRow("blank purpose") << u"purpose"_s << QJsonValue(u"  "_s) << u"purpose is required"_s;
}

void TstBackendRules::roomBookingRefusals()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, error);
    QJsonObject request{{u"room"_s, u"AGILE_SPACE"_s}, {u"date"_s, u"2031-03-10"_s}, {u"startTime"_s, u"10:00"_s},
                        {u"endTime"_s, u"11:00"_s}, {u"purpose"_s, u"Retro"_s}, {u"attendees"_s, 6}};
    request.insert(key, value);
    f->signIn(joao);
    // Posts through run() and not through the fixture's own post(), since the test needs the error
    // text of the outcome and not only the status.
    const Outcome outcome = f->run([request](ApiService& a) { return a.post(u"/api/rooms"_s, request); });
    QCOMPARE(f->lastStatus(), 400);
    QCOMPARE(outcome.error, error);
    QCOMPARE(f->backend().data().roomBookings.size(), 0);
}

// ---- tickets -----------------------------------------------------------------------------------

void TstBackendRules::ticketConversation()
{
    const QByteArray joaoCookie = "auth_session=" + tokenOf(joao).toLatin1();
    const QByteArray sofiaCookie = "auth_session=" + tokenOf(support).toLatin1();
    // Both sockets are opened before the ticket exists, so that nothing sent about it is missed.
    // The user named in the query must be the one the cookie belongs to.
    Probe requesterChat(f->backend(), u"userId="_s + joao, joaoCookie);
    Probe supportChat(f->backend(), u"userId="_s + support, sofiaCookie);
    Probe impostor(f->backend(), u"userId="_s + support, joaoCookie);  // claims another user: closed
    // The connection is opened first and then closed by the backend, so the state has to be waited
    // for. Without this check, a user could read the chat events of anyone whose id they know.
    QTRY_COMPARE(impostor.socket.state(), QAbstractSocket::UnconnectedState);

    f->signIn(joao);
    const QJsonObject ticket = f->post(u"/api/tickets"_s, {{u"title"_s, u"Printer jams"_s},
                                                           {u"description"_s, u"The lobby printer jams on badges."_s},
                                                           {u"category"_s, u"BUG"_s},
                                                           {u"priority"_s, u"HIGH"_s},
                                                           {u"platform"_s, u"MACOS"_s}});
    QCOMPARE(f->lastStatus(), 201);
    const QString id = ticket.value(u"id"_s).toString();
    // The numbering starts anew in each backend, and this is the first ticket of a new one, so the
    // reference is known in advance.
    QCOMPARE(ticket.value(u"reference"_s).toString(), u"TCK-1001"_s);
    QCOMPARE(ticket.value(u"status"_s).toString(), u"OPEN"_s);
    QCOMPARE(ticket.value(u"createdBy"_s).toObject().value(u"id"_s).toString(), joao);
    QVERIFY(ticket.value(u"assignedTo"_s).isNull());
    QTRY_COMPARE(supportChat.frames(u"ticket_created"_s).size(), 1);

    // Support answers: the ticket waits for the requester, and both chats get the message.
    f->signIn(support);
    // An answer from support does two more things: it sets the status to WAITING_USER and gives
    // the ticket, which had nobody assigned, to the one who answered. Both are checked on the
    // ticket loaded below.
    const QJsonObject reply = f->post(u"/api/tickets/"_s + id + u"/messages"_s, {{u"content"_s, u"Which paper size?"_s}});
    const QString replyId = reply.value(u"id"_s).toString();
    QCOMPARE(reply.value(u"author"_s).toObject().value(u"id"_s).toString(), support);
    QTRY_COMPARE(requesterChat.frames(u"ticket_message"_s).size(), 1);
    QTRY_COMPARE(supportChat.frames(u"ticket_message"_s).size(), 1);  // the echo confirms the sending
    QCOMPARE(requesterChat.frames(u"ticket_message"_s).first().value(u"data"_s).toObject().value(u"id"_s).toString(), replyId);
    QJsonObject loaded = f->get(u"/api/tickets/"_s + id);
    QCOMPARE(loaded.value(u"status"_s).toString(), u"WAITING_USER"_s);
    // The status that answer set reaches both sides.
    QTRY_COMPARE(requesterChat.frames(u"ticket_updated"_s).size(), 1);
    QTRY_COMPARE(supportChat.frames(u"ticket_updated"_s).size(), 1);
    // Compares the whole object, so an extra field in this event would fail here as well. The
    // inner parentheses keep the commas of the braces from being taken as separate arguments of
    // the macro.
    QCOMPARE(requesterChat.frames(u"ticket_updated"_s).first().value(u"data"_s).toObject(),
             (QJsonObject{{u"ticketId"_s, id}, {u"status"_s, u"WAITING_USER"_s}}));
    QCOMPARE(loaded.value(u"assignedTo"_s).toObject().value(u"id"_s).toString(), support);
    // An internal note stays among support.
    f->post(u"/api/tickets/"_s + id + u"/messages"_s, {{u"content"_s, u"Check the firmware"_s}, {u"isInternal"_s, true}});
    f->post(u"/api/tickets/"_s + id + u"/typing"_s, {{u"isTyping"_s, true}});

    f->signIn(joao);
    loaded = f->get(u"/api/tickets/"_s + id);
    QCOMPARE(loaded.value(u"messages"_s).toArray().size(), 1);
    // The count has to leave the internal note out as well; a 2 here would tell the requester that
    // there is a message they cannot see.
    QCOMPARE(loaded.value(u"_count"_s).toObject().value(u"messages"_s).toInt(), 1);
    // Waiting for this frame makes the checks below meaningful. A socket delivers in order and the
    // typing came after the note, so once this has arrived, a note sent to the requester would
    // have arrived too.
    QTRY_COMPARE(requesterChat.frames(u"user_typing"_s).size(), 1);
    QCOMPARE(supportChat.frames(u"user_typing"_s).size(), 0);  // not back to the one typing
    QCOMPARE(requesterChat.frames(u"ticket_message"_s).size(), 1);  // the internal note never arrived

    // Read marks reach the other side; the requester's own answer puts it back to support.
    f->post(u"/api/tickets/"_s + id + u"/read"_s, {{u"messageIds"_s, QJsonArray{replyId}}});
    QTRY_COMPARE(supportChat.frames(u"message_read"_s).size(), 1);
    QCOMPARE(supportChat.frames(u"message_read"_s).first().value(u"data"_s).toObject().value(u"messageId"_s).toString(), replyId);
    QVERIFY(f->get(u"/api/tickets/"_s + id).value(u"messages"_s).toArray().first().toObject().value(u"readAt"_s).isString());
    // An answer from the requester moves the ticket the other way, to WAITING_ADMIN. The status
    // thus shows whose turn it is, and neither side sets it by hand.
    f->post(u"/api/tickets/"_s + id + u"/messages"_s, {{u"content"_s, u"A4"_s}});
    QCOMPARE(f->get(u"/api/tickets/"_s + id).value(u"status"_s).toString(), u"WAITING_ADMIN"_s);
    // The internal note changed no status; this answer did.
    QTRY_COMPARE(supportChat.frames(u"ticket_updated"_s).size(), 2);
    QCOMPARE(supportChat.frames(u"ticket_updated"_s).last().value(u"data"_s).toObject().value(u"status"_s).toString(), u"WAITING_ADMIN"_s);
    // Writing messages changes the status for the requester, but setting it directly is not
    // allowed, not even on their own ticket.
    f->patch(u"/api/tickets/"_s + id, {{u"status"_s, u"RESOLVED"_s}});
    QCOMPARE(f->lastStatus(), 403);

    // Support resolves it with a note; the requester is told and the lists follow.
    f->signIn(support);
    // The note is not a field of its own in the result: it becomes the last message of the
    // conversation, so the requester reads it in the chat.
    const QJsonObject resolved = f->patch(u"/api/tickets/"_s + id, {{u"status"_s, u"RESOLVED"_s}, {u"resolutionNote"_s, u"Use Letter paper."_s}});
    QCOMPARE(resolved.value(u"status"_s).toString(), u"RESOLVED"_s);
    QVERIFY(resolved.value(u"closedAt"_s).isString());
    QCOMPARE(resolved.value(u"messages"_s).toArray().last().toObject().value(u"content"_s).toString(), u"Use Letter paper."_s);
    // Three changes in all have reached the requester: WAITING_USER, WAITING_ADMIN and RESOLVED.
    // The internal note added none.
    QTRY_COMPARE(requesterChat.frames(u"ticket_updated"_s).size(), 3);
    QCOMPARE(requesterChat.frames(u"ticket_updated"_s).last().value(u"data"_s).toObject().value(u"status"_s).toString(), u"RESOLVED"_s);
    QCOMPARE(f->backend().data().notifications.forUser(joao).first().value(u"actionUrl"_s).toString(), u"/app/support/"_s + id);
    // The title has "Printer" with one capital, so the search must ignore case. The second search
    // makes sure that a word found nowhere gives nothing.
    QCOMPARE(f->get(u"/api/tickets?search=PRINTER"_s).value(u"data"_s).toArray().size(), 1);
    QCOMPARE(f->get(u"/api/tickets?search=scanner"_s).value(u"data"_s).toArray().size(), 0);
    const QJsonObject metrics = f->ok([](ApiService& a) { return dashboard_api::getTicketMetrics(a, 7); });
    QCOMPARE(metrics.value(u"total"_s).toInt(), 1);
    QCOMPARE(metrics.value(u"resolvidos"_s).toInt(), 1);
    QCOMPARE(metrics.value(u"porCategoria"_s).toObject().value(u"BUG"_s).toInt(), 1);

    // Someone else's ticket is out of reach.
    f->signIn(maria);
    f->get(u"/api/tickets/"_s + id);
    QCOMPARE(f->lastStatus(), 403);
    QCOMPARE(f->get(u"/api/tickets"_s).value(u"data"_s).toArray().size(), 0);
}

// ---- administration ----------------------------------------------------------------------------

void TstBackendRules::dashboardFigures()
{
    const QDate today = QDate::currentDate();
    const auto day = [&](int offset) { return today.addDays(offset).toString(u"yyyy-MM-dd"_s); };
    auto& data = f->backend().data();
    // Puts the record straight into the store, since bookings in the past with a fixed status
    // cannot be reached in one request. Each has ten attendees, so the average must be exactly 10.
    const auto add = [&](int offset, const QString& status, const QString& type, const QString& kind, const QString& company) {
        data.bookings.add(QJsonObject{{u"id"_s, data.newId(u"d"_s)}, {u"date"_s, day(offset)}, {u"startTime"_s, u"09:00"_s},
                                      {u"duration"_s, u"TWO_HOURS"_s}, {u"status"_s, status}, {u"engagementType"_s, type},
                                      {u"kind"_s, kind}, {u"companyName"_s, company}, {u"expectedAttendees"_s, 10}});
    };
    add(-2, u"APPROVED"_s, u"ORVO_VISIT"_s, u"ENGAGEMENT"_s, u"Acme"_s);
    add(-3, u"UNDER_REVIEW"_s, u"HACKATHON"_s, u"ENGAGEMENT"_s, u"Acme"_s);
    add(-4, u"NOT_APPROVED"_s, u"INNOVATION_EXCHANGE"_s, u"ENGAGEMENT"_s, u"Beta"_s);
    add(-5, u"CREATED"_s, u"ORVO_VISIT"_s, u"EVENT"_s, u"Orvo"_s);
    // Lies outside the month but inside "all". It separates the total of 4 from the total of 5
    // that is asked for without a period further down.
    add(-400, u"APPROVED"_s, u"ORVO_VISIT"_s, u"ENGAGEMENT"_s, u"Old"_s);
    f->signIn(manager);

    QJsonObject stats = f->ok([](ApiService& a) { return dashboard_api::getDashboardStats(a, u"month"_s); });
    QCOMPARE(stats.value(u"totalBookings"_s).toInt(), 4);
    const QJsonObject breakdown = stats.value(u"statusBreakdown"_s).toObject();
    QCOMPARE(breakdown.value(u"approved"_s).toInt(), 1);
    QCOMPARE(breakdown.value(u"notApproved"_s).toInt(), 1);
    QCOMPARE(breakdown.value(u"underReview"_s).toInt(), 1);
    // Pending covers both open statuses, UNDER_REVIEW and CREATED, so it is 2 here while the
    // breakdown shows 1 under review.
    QCOMPARE(stats.value(u"statusDistribution"_s).toObject().value(u"pending"_s).toInt(), 2);
    QCOMPARE(stats.value(u"activityByKind"_s).toObject().value(u"events"_s).toInt(), 1);
    QCOMPARE(stats.value(u"visitTypeDistribution"_s).toObject().value(u"HACKATHON"_s).toInt(), 1);
    QCOMPARE(stats.value(u"avgAttendees"_s).toDouble(), 10.0);
    // Both Acme bookings count as visits although one of them is still under review, so the status
    // plays no part in this ranking.
    QCOMPARE(stats.value(u"topCompanies"_s).toArray().first().toObject(),
             QJsonObject({{u"company"_s, u"Acme"_s}, {u"visits"_s, 2}}));
    // The trend runs month by month over the period (the first month of the last 30 days to this one)
    // and counts only the period's requests.
    const QJsonArray trend = stats.value(u"monthlyTrend"_s).toArray();
    const QDate from = today.addDays(-30);
    // Counts calendar months with both ends included. With today on 15 January 2026 the start is
    // 16 December 2025: 1 * 12 + 1 - 12 + 1 = 2 months. The term for the year is what keeps this
    // right over New Year.
    QCOMPARE(trend.size(), (today.year() - from.year()) * 12 + today.month() - from.month() + 1);
    QCOMPARE(trend.first().toObject().value(u"month"_s).toString(), from.toString(u"yyyy-MM"_s));
    QCOMPARE(trend.last().toObject().value(u"month"_s).toString(), today.toString(u"yyyy-MM"_s));
    int requests = 0;
    for (const QJsonValue m : trend)
        requests += m.toObject().value(u"count"_s).toInt();
    // The months add up to the four bookings of the period. The old one must not turn up in any of
    // them.
    QCOMPARE(requests, 4);

    stats = f->ok([](ApiService& a) { return dashboard_api::getDashboardStats(a, u"all"_s, u"EVENT"_s); });
    QCOMPARE(stats.value(u"totalBookings"_s).toInt(), 1);
    QCOMPARE(f->ok([](ApiService& a) { return dashboard_api::getDashboardStats(a); }).value(u"totalBookings"_s).toInt(), 5);
    // An unknown period is refused and does not fall back to a default, so a misspelt one cannot
    // pass for figures of another span.
    QVERIFY(f->run([](ApiService& a) { return dashboard_api::getDashboardStats(a, u"fortnight"_s); }).failed);
    QCOMPARE(f->lastStatus(), 400);
    f->signIn(joao);
    QVERIFY(f->run([](ApiService& a) { return dashboard_api::getDashboardStats(a); }).failed);
    QCOMPARE(f->lastStatus(), 403);
}

void TstBackendRules::auditLogFiltersAndPages()
{
    // Real actions leave entries: a sign-in, a booking request of "Acme & Sons", a sign-out.
    f->run([](ApiService& a) {
        // A real sign-in through the API, because the signIn() of the fixture leaves no entry in
        // the log: the total below only comes out right without one. The session it opens is the
        // one createVisit uses next.
        const JsonBody body{{u"email"_s, u"joao.user"_s}, {u"password"_s, u"Secret#123"_s}};
        return a.post(u"/api/auth/login"_s, body);
    });
    createVisit(u"2031-03-10"_s, u"09:00"_s, u"TWO_HOURS"_s);
    f->run([](ApiService& a) { return a.post(u"/api/auth/logout"_s, JsonBody()); });
    // Twenty-five more entries bring the log to 3 + 25 = 28, more than one page holds. They are
    // numbered, so the order of the pages can be told from the text.
    for (int i = 0; i < 25; ++i)
        standin::support::recordAudit(f->backend(), nullptr, u"VIEW"_s, u"BOOKING"_s, QString(), u"Viewed %1"_s.arg(i));

    f->signIn(admin);
    QJsonObject page = f->ok([](ApiService& a) { return admin_api::getActivityLogs(a, std::nullopt, std::nullopt, std::nullopt, 0); });
    QCOMPARE(page.value(u"total"_s).toInt(), 28);
    // A page holds 20 entries while the total counts all that match. The second call starts at
    // entry 20 and gets the remaining 8, so the last argument is an offset in entries and not a
    // page number.
    QCOMPARE(page.value(u"logs"_s).toArray().size(), 20);
    QCOMPARE(page.value(u"logs"_s).toArray().first().toObject().value(u"description"_s).toString(), u"Viewed 24"_s);  // newest first
    page = f->ok([](ApiService& a) { return admin_api::getActivityLogs(a, std::nullopt, std::nullopt, std::nullopt, 20); });
    QCOMPARE(page.value(u"logs"_s).toArray().size(), 8);

    page = f->ok([](ApiService& a) { return admin_api::getActivityLogs(a, u"LOGIN"_s, u"SESSION"_s, std::nullopt, 0); });
    QCOMPARE(page.value(u"total"_s).toInt(), 1);
    QCOMPARE(page.value(u"logs"_s).toArray().first().toObject().value(u"user"_s).toObject().value(u"email"_s).toString(),
             u"joao.user"_s);
    // A search holding "&" and a blank reaches the backend as one value.
    page = f->ok([](ApiService& a) { return admin_api::getActivityLogs(a, std::nullopt, std::nullopt, u"acme & sons"_s, 0); });
    // The booking was made as "Acme & Sons" and is searched for in small letters, so case must not
    // matter. Had the query been cut at the ampersand, the search would not have been for the
    // whole name.
    QCOMPARE(page.value(u"total"_s).toInt(), 1);
    QCOMPARE(page.value(u"logs"_s).toArray().first().toObject().value(u"action"_s).toString(), u"CREATE"_s);
    QCOMPARE(f->ok([](ApiService& a) { return admin_api::getActivityLogs(a, u"LOGOUT"_s, std::nullopt, std::nullopt, 0); })
                 .value(u"total"_s).toInt(),
             1);
}

// An address is optional: one invitation is made with one and one without. A text that is given
// but is no address is refused, so leaving it out is the only way to an open invitation.
void TstBackendRules::invitations()
{
    f->signIn(admin);
    QVERIFY(f->run([](ApiService& a) { return invites_api::createInvitation(a, u"not an address"_s); }).failed);
    QCOMPARE(f->lastStatus(), 400);
    const QJsonObject first = f->ok([](ApiService& a) { return invites_api::createInvitation(a, u"guest@client.example"_s); })
                                  .value(u"invitation"_s).toObject();
    const QJsonObject second = f->ok([](ApiService& a) { return invites_api::createInvitation(a); }).value(u"invitation"_s).toObject();
    QCOMPARE(first.value(u"token"_s).toString().size(), 32);
    QVERIFY(first.value(u"token"_s) != second.value(u"token"_s));
    const QDateTime expires = QDateTime::fromString(first.value(u"expiresAt"_s).toString(), Qt::ISODateWithMs);
    // The expiry is seven days after the creation by the backend's clock. The moment of creation
    // is not known exactly here, so a minute of difference is allowed either way.
    QVERIFY(qAbs(QDateTime::currentDateTimeUtc().addDays(7).secsTo(expires)) < 60);
    QCOMPARE(first.value(u"createdBy"_s).toObject().value(u"name"_s).toString(), u"ana.admin"_s);
    QVERIFY(second.value(u"email"_s).isNull());

    const QJsonArray list = ApiService::listIn(f->ok([](ApiService& a) { return invites_api::getInvitations(a); }), u"invitations"_s);
    QCOMPARE(list.size(), 2);
    // Checks only that these keys are there, not what they hold; a missing one is named in the
    // failure message.
    for (const QString& key : {u"id"_s, u"token"_s, u"expiresAt"_s, u"isActive"_s, u"createdById"_s, u"createdAt"_s})
        QVERIFY2(list.first().toObject().contains(key), qPrintable(key));
    f->signIn(joao);
    QVERIFY(f->run([](ApiService& a) { return invites_api::getInvitations(a); }).failed);
    QCOMPARE(f->lastStatus(), 403);
}

// Seeds one booking of each sort the screen must tell apart: approved and to come, still under
// review, and past. Only the first may be shown, and of the room bookings only the approved one.
void TstBackendRules::kioskAgenda()
{
    const QDate today = QDate::currentDate();
    // Starts with tomorrow and moves on over Saturday and Sunday, so the date is always a working
    // day to come. Run on a Friday, it ends at Monday.
    QDate next = today.addDays(1);
    while (next.dayOfWeek() >= 6) next = next.addDays(1);
    const QString upcoming = next.toString(u"yyyy-MM-dd"_s);
    seedApproved(upcoming, u"09:00"_s, u"TWO_HOURS"_s, u"ORVO_VISIT"_s);
    seedApproved(upcoming, u"14:00"_s, u"TWO_HOURS"_s, u"ORVO_VISIT"_s, u"ENGAGEMENT"_s, u"UNDER_REVIEW"_s);
    seedApproved(today.addDays(-7).toString(u"yyyy-MM-dd"_s), u"09:00"_s, u"TWO_HOURS"_s, u"ORVO_VISIT"_s);
    auto& rooms = f->backend().data().roomBookings;
    rooms.add(QJsonObject{{u"id"_s, u"r1"_s}, {u"room"_s, u"AGILE_SPACE"_s}, {u"date"_s, upcoming}, {u"startTime"_s, u"10:00"_s},
                          {u"endTime"_s, u"11:00"_s}, {u"purpose"_s, u"Standup"_s}, {u"status"_s, u"APPROVED"_s}});
    rooms.add(QJsonObject{{u"id"_s, u"r2"_s}, {u"room"_s, u"AGILE_SPACE"_s}, {u"date"_s, upcoming}, {u"startTime"_s, u"12:00"_s},
                          {u"endTime"_s, u"13:00"_s}, {u"purpose"_s, u"Gone"_s}, {u"status"_s, u"CANCELLED"_s}});

    f->signIn(f->addUser(u"kiosk.lobby"_s, {u"KIOSK"_s}));
    const QJsonObject agenda = f->ok([](ApiService& a) { return display_modes_api::getKioskAgenda(a); });
    const QJsonArray engagements = agenda.value(u"engagements"_s).toArray();
    QCOMPARE(engagements.size(), 1);
    QCOMPARE(engagements.first().toObject().value(u"date"_s).toString(), upcoming);
    // The seeded record has no title of its own; what the kiosk shows is the company name given by
    // seedApproved.
    QCOMPARE(engagements.first().toObject().value(u"title"_s).toString(), u"Seeded"_s);
    QCOMPARE(engagements.first().toObject().value(u"duration"_s).toString(), u"TWO_HOURS"_s);
    QCOMPARE(idsOf(agenda.value(u"roomBookings"_s).toArray()), QStringList{u"r1"_s});
}

// ---- demo data ---------------------------------------------------------------------------------

namespace {

// Turns a backend into bytes, so two of them can be compared in one step. QJsonObject keeps its
// keys sorted, so equal data gives equal text whatever order the fields were set in. A collection
// takes part in the comparison only if it is inserted here, so a new one has to be added by hand.
QByteArray dump(standin::StandInBackend& backend)
{
    const auto& data = backend.data();
    QJsonObject all;
    QJsonArray users;
    for (const standin::StandInUser& u : backend.auth().users()) {
        QJsonObject json = standin::AuthStore::toJson(u);
        // Added beside what toJson gives, so that a password that differs between two runs is
        // noticed as well.
        json.insert(u"password"_s, u.password);
        users.append(json);
    }
    // Keeps the order of the items, so two backends with the same records in a different order do
    // not count as equal.
    const auto list = [](const QList<QJsonObject>& items) {
        QJsonArray out;
        for (const QJsonObject& o : items) out.append(o);
        return out;
    };
    all.insert(u"users"_s, users);
    all.insert(u"bookings"_s, list(data.bookings.all()));
    all.insert(u"rooms"_s, list(data.roomBookings.all()));
    all.insert(u"tickets"_s, list(data.tickets.all()));
    all.insert(u"notifications"_s, list(data.notifications.all()));
    all.insert(u"invitations"_s, list(data.invitations.all()));
    all.insert(u"audit"_s, list(data.audit));
    all.insert(u"budget"_s, list(data.budgetItems.all()));
    return QJsonDocument(all).toJson(QJsonDocument::Compact);
}

}  // namespace

// The same seed must give the same data to the byte, ids and times included, and another seed must
// give other data; without the second check, a generator that ignored its seed would pass. The day
// is fixed, so the result does not depend on when the test runs.
void TstBackendRules::demoDataIsReproducible()
{
    const QDate day(2026, 5, 13);
    standin::StandInBackend a, b, c;
    const auto accountsA = standin::generateDemoData(a, standin::clientDemoCatalogue(), 42, day);
    standin::generateDemoData(b, standin::clientDemoCatalogue(), 42, day);
    standin::generateDemoData(c, standin::clientDemoCatalogue(), 43, day);
    QCOMPARE(dump(a), dump(b));
    QVERIFY(dump(a) != dump(c));
    // The returned list has one entry for every user created, so no account is left out of what
    // the caller gets to know.
    QCOMPARE(accountsA.size(), a.auth().users().size());
}

// Looks at the breadth of the small data set: every status, kind and type turns up, conversations
// have some length, and nothing contradicts itself. The minimums are lower bounds, so the
// generator may grow without a change here.
void TstBackendRules::demoDataCoversTheVenue()
{
    standin::StandInBackend demo;
    standin::generateDemoData(demo, standin::clientDemoCatalogue(), 7, QDate(2026, 5, 13));
    const auto& data = demo.data();

    QSet<QString> statuses, kinds, types;
    for (const QJsonObject& booking : data.bookings.all()) {
        for (const QString& key : {u"id"_s, u"date"_s, u"startTime"_s, u"createdAt"_s, u"updatedAt"_s})
            QVERIFY2(booking.value(key).isString(), qPrintable(key));
        statuses.insert(booking.value(u"status"_s).toString());
        kinds.insert(booking.value(u"kind"_s).toString());
        types.insert(booking.value(u"engagementType"_s).toString());
        // Approved bookings never share a half-day.
        if (booking.value(u"status"_s).toString() == u"APPROVED"_s)
            QVERIFY2(!data.bookings.conflictFor(booking), qPrintable(booking.value(u"id"_s).toString()));
    }
    QVERIFY2(data.bookings.all().size() >= 30, qPrintable(QString::number(data.bookings.all().size())));
    QCOMPARE(statuses.size(), 7);
    QCOMPARE(kinds, QSet<QString>({u"ENGAGEMENT"_s, u"EVENT"_s}));
    QCOMPARE(types, QSet<QString>({u"ORVO_VISIT"_s, u"INNOVATION_EXCHANGE"_s, u"HACKATHON"_s}));

    QSet<QString> ticketStatuses;
    int conversations = 0;
    // A ticket's history lies before the day the data was made for: no message from the future.
    const QDateTime dayStart(QDate(2026, 5, 13), QTime(0, 0), QTimeZone::utc());
    for (const QJsonObject& t : data.tickets.all()) {
        ticketStatuses.insert(t.value(u"status"_s).toString());
        // Adds 1 for each ticket with three messages or more, since a comparison counts as 0 or 1.
        conversations += t.value(u"messages"_s).toArray().size() >= 3;
        // All the times of a ticket go into one list, its opening, its last change and each
        // message, so a single rule covers them. The failure message names the ticket and the time
        // at fault.
        QStringList times{t.value(u"createdAt"_s).toString(), t.value(u"updatedAt"_s).toString()};
        for (const QJsonValue& m : t.value(u"messages"_s).toArray()) times.append(m.toObject().value(u"createdAt"_s).toString());
        for (const QString& time : times)
            QVERIFY2(QDateTime::fromString(time, Qt::ISODateWithMs) < dayStart, qPrintable(t.value(u"id"_s).toString() + u' ' + time));
    }
    QCOMPARE(ticketStatuses.size(), 6);
    QVERIFY(conversations >= 3);
    for (const QJsonObject& entry : data.audit) {
        // Only the sign-in entries are held to this limit; the other entries of the log are passed
        // over.
        if (entry.value(u"resource"_s).toString() == u"SESSION"_s)
            QVERIFY2(QDateTime::fromString(entry.value(u"createdAt"_s).toString(), Qt::ISODateWithMs) < dayStart,
                     qPrintable(entry.value(u"createdAt"_s).toString()));
    }
    QVERIFY(data.roomBookings.size() >= 20);

    // Every role has an inbox, with unread entries to show on the bell.
    QSet<QString> roles;
    for (const QJsonObject& n : data.notifications.all()) roles.insert(n.value(u"forRole"_s).toString());
    QVERIFY(roles.contains(u"ADMIN"_s) && roles.contains(u"MANAGER"_s) && roles.contains(u"USER"_s));
    for (const standin::StandInUser& u : demo.auth().users()) {
        if (u.roles.contains(u"ADMIN"_s) || u.roles.contains(u"MANAGER"_s))
            QVERIFY2(data.notifications.unreadCount(u.id) > 0, qPrintable(u.email));
    }

    // The files the conversations attach are served at their addresses.
    QString fileUrl;
    // Starts at -1, a size no file can have, so if no attachment were found the comparison at the
    // end could not pass by chance.
    qint64 fileSize = -1;
    for (const QJsonObject& t : data.tickets.all()) {
        for (const QJsonValue& m : t.value(u"messages"_s).toArray()) {
            for (const QJsonValue& a : m.toObject().value(u"attachments"_s).toArray()) {
                // Each attachment overwrites the one before, so the last one found is the one
                // fetched below.
                fileUrl = a.toObject().value(u"fileUrl"_s).toString();
                fileSize = a.toObject().value(u"fileSize"_s).toInteger();
            }
        }
    }
    QVERIFY(!fileUrl.isEmpty());
    // The data was made without the server running; only fetching a file over HTTP needs it to
    // listen.
    QVERIFY(demo.listen());
    // A bare network manager without a session, so the file has to be served to a request that
    // carries no sign-in.
    QNetworkAccessManager plain;
    std::unique_ptr<QNetworkReply> reply(plain.get(QNetworkRequest(demo.url(fileUrl))));
    // Attached right after the request is started. The finished signal needs the event loop, which
    // first runs in wait(), so it cannot come too early.
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->readAll().size(), fileSize);
}

// The same check as for the small data set, with the bulk step on top. That step builds on what
// the first one left, so both must be repeatable for the two dumps to match.
void TstBackendRules::manyBookingsAreReproducible()
{
    const QDate day(2026, 5, 13);
    standin::StandInBackend a, b, c;
    // The first two backends share a seed and the third has the next one; each pair gives its seed
    // to both steps.
    for (auto [backend, seed] : {std::pair{&a, 42u}, std::pair{&b, 42u}, std::pair{&c, 43u}}) {
        standin::generateDemoData(*backend, standin::clientDemoCatalogue(), seed, day);
        standin::generateManyBookings(*backend, standin::clientDemoCatalogue(), 500, seed, day);
    }
    QCOMPARE(dump(a), dump(b));
    QVERIFY(dump(a) != dump(c));
}

// Checks the bulk data by proportion and not by content: how many of each sort, how evenly they
// are spread over people, statuses and months, and that they still keep the rules of the small set
// they are added to.
void TstBackendRules::manyBookingsSpreadInProportion()
{
    const QDate today(2026, 5, 13);
    standin::StandInBackend demo;
    standin::generateDemoData(demo, standin::clientDemoCatalogue(), 7, today);
    auto& data = demo.data();
    // Taken before the bulk step, so that what it adds can be told from what the demo data already
    // had. The first figure is also used below to cut out the new bookings.
    const qsizetype bookingsBefore = data.bookings.all().size(), roomsBefore = data.roomBookings.size(),
                    ticketsBefore = data.tickets.size(), auditBefore = data.audit.size();
    const standin::BulkCounts added = standin::generateManyBookings(demo, standin::clientDemoCatalogue(), 2000, 7, today);
    QCOMPARE(added.bookings, 2000);
    // Thirty room bookings for every hundred visits: 2000 gives 600.
    QCOMPARE(added.roomBookings, 600);
    QCOMPARE(data.bookings.all().size() - bookingsBefore, 2000);
    QCOMPARE(data.roomBookings.size() - roomsBefore, 600);
    // As many tickets in all as bookings.
    QCOMPARE(data.tickets.size(), 2000);
    QCOMPARE(added.tickets, 2000 - ticketsBefore);
    // One long conversation, which leads the support inbox (newest activity first) and ends
    // before today.
    const QJsonObject* longOne = nullptr;
    QString newest;
    for (const QJsonObject& ticket : data.tickets.all()) {
        // Timestamps in one ISO form sort as text in the order of time, so std::max on the strings
        // finds the latest without parsing them.
        newest = std::max(newest, ticket.value(u"updatedAt"_s).toString());
        if (!longOne || ticket.value(u"messages"_s).toArray().size() > longOne->value(u"messages"_s).toArray().size())
            longOne = &ticket;
    }
    QCOMPARE(longOne->value(u"messages"_s).toArray().size(), qsizetype(1600));
    QCOMPARE(added.longConversation, 1600);
    // The longest conversation must also be the one changed last, which is what puts it at the
    // head of a list sorted by activity.
    QCOMPARE(longOne->value(u"updatedAt"_s).toString(), newest);
    QVERIFY(QDateTime::fromString(newest, Qt::ISODateWithMs).date() < today);
    QVERIFY(!longOne->value(u"assignedToId"_s).toString().isEmpty());
    // Each booking's creation and each ticket's opening in the audit log, oldest first.
    QCOMPARE(data.audit.size() - auditBefore, 2000 + added.tickets);
    QCOMPARE(added.auditEntries, 2000 + added.tickets);
    // Goes over the whole log and not just the new part, so the new entries must be merged with
    // the old ones by time and not simply put at the end.
    QVERIFY(std::is_sorted(data.audit.cbegin(), data.audit.cend(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"createdAt"_s).toString() < b.value(u"createdAt"_s).toString();
    }));

    QSet<QString> ids;
    QHash<QString, int> perOwner, perStatus;
    QSet<QString> months, types;
    int future = 0;
    // New bookings are added behind the old ones, so everything from the former size on belongs to
    // the bulk step.
    const QList<QJsonObject> bookings = data.bookings.all().mid(bookingsBefore);
    for (const QJsonObject& booking : bookings) {
        ids.insert(booking.value(u"id"_s).toString());
        ++perOwner[booking.value(u"createdById"_s).toString()];
        ++perStatus[booking.value(u"status"_s).toString()];
        // The first seven characters of the date are year and month, so the same month in two
        // years counts twice.
        months.insert(booking.value(u"date"_s).toString().left(7));
        types.insert(booking.value(u"engagementType"_s).toString());
        const QDate date = QDate::fromString(booking.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
        QVERIFY(date.isValid() && date.dayOfWeek() < 6);
        // Today counts as future. The bounds further down ask for more than 200 and fewer than 800
        // of the 2000.
        future += date >= today;
    }
    // A set drops repeats, so a full 2000 means that no id was given twice.
    QCOMPARE(ids.size(), 2000);
    // Every requester gets a share (six requesters: about a sixth each), every status appears,
    // most of them in the past, over many months.
    int requesters = 0;
    for (const standin::StandInUser& u : demo.auth().users())
        requesters += u.roles.value(0) == u"USER"_s && u.accessStatus == u"APPROVED"_s;
    QCOMPARE(perOwner.size(), requesters);
    // Each owner must have more than half of an even share. With six requesters that is 2000 / 6 /
    // 2 in whole numbers, so 333 and then 166, and each needs at least 167.
    for (auto it = perOwner.cbegin(); it != perOwner.cend(); ++it)
        QVERIFY2(it.value() > 2000 / requesters / 2, qPrintable(it.key()));
    QCOMPARE(perStatus.size(), 7);
    QVERIFY2(perStatus.value(u"APPROVED"_s) >= 200, qPrintable(QString::number(perStatus.value(u"APPROVED"_s))));
    QVERIFY(months.size() >= 8);
    QVERIFY(future > 200 && future < 800);
    QCOMPARE(types, QSet<QString>({u"ORVO_VISIT"_s, u"INNOVATION_EXCHANGE"_s, u"HACKATHON"_s}));

    // Approved bookings never share a half-day, old or new.
    for (const QJsonObject& booking : data.bookings.all()) {
        if (booking.value(u"status"_s).toString() == u"APPROVED"_s)
            QVERIFY2(!data.bookings.conflictFor(booking), qPrintable(booking.value(u"id"_s).toString()));
    }
    // Nor approved room bookings a room's time.
    QHash<QString, QList<std::pair<QString, QString>>> held;
    for (const QJsonObject& r : data.roomBookings.all()) {
        if (r.value(u"status"_s).toString() != u"APPROVED"_s)
            continue;
        const QString key = r.value(u"room"_s).toString() + u'|' + r.value(u"date"_s).toString();
        const QString start = r.value(u"startTime"_s).toString(), end = r.value(u"endTime"_s).toString();
        // Two times are apart if one ends no later than the other starts. The texts can be
        // compared directly because HH:mm has leading zeros: 10:00 to 11:00 and 11:00 to 12:00
        // pass, 10:30 to 11:30 would fail against both.
        for (const auto& [otherStart, otherEnd] : held.value(key))
            QVERIFY2(end <= otherStart || start >= otherEnd, qPrintable(key + u' ' + start));
        held[key].append({start, end});
    }
}

// Several seeds are tried because the data is drawn at random: a rule that one seed happens to
// keep may be broken by another. The row name holds the seed, so a failure can be repeated.
void TstBackendRules::demoDataKeepsToTheCatalogueAndTheSignOffRules_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {7u, 42u, 20261215u})
        QTest::addRow("seed %u", seed) << seed;
}

// Holds the generated data against the client's own code, its catalogues and its sign-off rules,
// so the two sides cannot drift apart unnoticed.
void TstBackendRules::demoDataKeepsToTheCatalogueAndTheSignOffRules()
{
    QFETCH(quint32, seed);
    standin::StandInBackend demo;
    standin::generateDemoData(demo, standin::clientDemoCatalogue(), seed, QDate(2026, 5, 13));
    const auto& data = demo.data();

    // What the client shows of a booking's experiences and domains is in its catalogue (no
    // unknown chips), and a booking names each once.
    int experiences = 0;
    for (const QJsonObject& booking : data.bookings.all()) {
        const QString id = booking.value(u"id"_s).toString();
        // Pairs each field with the list its values must come from, so both go through the same
        // two checks: the value is known, and it appears once in the booking.
        for (const auto& [key, catalogue] : {std::pair{u"demoSelections"_s, &areas::experienceCatalogue()},
                                             std::pair{u"techDomains"_s, &areas::domainCatalogue()}}) {
            QSet<QString> seen;
            for (const QJsonValue v : booking.value(key).toArray()) {
                QVERIFY2(areas::findOption(*catalogue, v.toString()), qPrintable(id + u' ' + key + u' ' + v.toString()));
                QVERIFY2(!seen.contains(v.toString()), qPrintable(id + u' ' + v.toString()));
                seen.insert(v.toString());
            }
        }
        experiences += int(booking.value(u"demoSelections"_s).toArray().size());
    }
    // Without this, data with no experiences at all would pass the loop above without a single
    // check. The two counters at the end of the test guard the second loop in the same way.
    QVERIFY(experiences > 0);

    // Every signed-off area could have been signed off under the client's rules; some areas are
    // still at work.
    int ready = 0, pending = 0;
    // Written with iterators because the key is needed as well as the value: it holds the booking
    // and the area, parted by a bar.
    for (auto it = data.areaApprovals.begin(); it != data.areaApprovals.end(); ++it) {
        // Takes everything after the first bar, which is the area in the form it has on the wire.
        const QString wire = it.key().section(u'|', 1);
        const std::optional<ApprovalArea> area = approval_area::fromWire(wire);
        QVERIFY2(area, qPrintable(it.key()));
        QJsonObject entry = it.value();
        // The area is part of the key and not of the stored entry, but the client's rules expect
        // it inside, so it is added to a copy and the store stays as it is.
        entry.insert(u"area"_s, wire);
        const SignOffState state = sign_off::fromEntries(QJsonArray{entry}, *area, std::nullopt);
        if (state.ready) {
            ++ready;
            // Sign-off must be possible by the client's rules for every area marked ready. If it
            // is not, the failure message gives the sentence the client would show for what is
            // missing.
            QVERIFY2(sign_off::canSignOff(*area, state),
                     qPrintable(it.key() + u": "_s + sign_off::missingSentence(*area, state)));
        } else {
            ++pending;
        }
    }
    QVERIFY(ready > 0);
    QVERIFY(pending > 0);
}

// The include of the moc file below belongs to this: the class with Q_OBJECT is declared in a
// source file and not in a header, so its generated code has to be pulled in here for the test to
// link.
ORVO_TEST_GUILESS_MAIN(TstBackendRules)
#include "tst_backend_rules.moc"
