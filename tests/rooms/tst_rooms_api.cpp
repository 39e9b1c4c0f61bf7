// The rooms' endpoints against the stand-in backend: what each call sends (verb, encoded path, body
// keys in order) and a room booking's life from the request, through a clash, to its review.

#include "endpoint_table.h"
#include "stand_in_data.h"

#include "core/error_message.h"
#include "rooms/room_rules.h"
#include "rooms/rooms_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

// Qt Test calls init and cleanup around each test function and around each data row, so every case
// gets its own backend, signed in as an admin and holding one pending booking under kOddId. The
// two table tests only describe calls in their _data slots and leave the checking to shared
// helpers, while requestClashAndReview drives one booking through several calls and two users.
class TstRoomsApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();
    void requestClashAndReview();

private:
    void addOddRoomBooking();
    // Held by pointer so that init can build a new fixture for each row and cleanup can destroy
    // it.
    std::unique_ptr<EndpointFixture> f;
    // Set anew by init. It books the seeded record and lets the review test switch back from the
    // ordinary user.
    QString adminId;
};

void TstRoomsApi::init()
{
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
    // Must follow the sign-in, because the booking stores adminId as its booker.
    addOddRoomBooking();
}

void TstRoomsApi::cleanup() { f.reset(); }

void TstRoomsApi::addOddRoomBooking()
{
    // Inserted straight into the backend's data, so no create call is involved. The room and the
    // date differ from those the other tests book, so this record neither clashes with their
    // requests nor adds to the counts they check.
    f->backend().data().roomBookings.add(QJsonObject{{u"id"_s, kOddId}, {u"room"_s, u"AGILE_SPACE"_s}, {u"date"_s, u"2031-03-10"_s},
                                                     {u"startTime"_s, u"09:00"_s}, {u"endTime"_s, u"10:00"_s},
                                                     {u"purpose"_s, u"Sync"_s}, {u"attendees"_s, 3}, {u"status"_s, u"PENDING"_s},
                                                     {u"bookedById"_s, adminId}});
}

// Qt runs this slot once, before init has run for the first row. The rows may therefore use
// constants and the ApiService handed to them later, but not f or adminId.
void TstRoomsApi::wire_data()
{
    addWireColumns();
    const QByteArray none;
    const QString noQuery;
    // Calls receive the raw kOddId while the expected path holds its encoded form, so a row passes
    // only if the API function does the encoding.
    const QString odd = u"/api/rooms/"_s + kOddIdEncoded;
    const JsonBody body = room_rules::createBody(RoomType::CONFERENCE_ROOM, QDate(2031, 3, 11), {600, 660}, u"Plan"_s, 5, u"BFSI"_s);

    QTest::newRow("getAvailability") << call([](ApiService& a) { return rooms_api::getAvailability(a, u"2031-03-10"_s); })
                                     << QByteArray("GET") << u"/api/rooms/availability/2031-03-10"_s << noQuery << none << 200
                                     << u"availability"_s;
    // The date is a path segment too, so it must be encoded like an id. The request does go out,
    // and it is the backend that answers 400; the last column stays empty because no result key is
    // expected.
    QTest::newRow("getAvailability, hostile date") << call([](ApiService& a) { return rooms_api::getAvailability(a, kOddId); })
                                                   << QByteArray("GET") << u"/api/rooms/availability/"_s + kOddIdEncoded << noQuery
                                                   << none << 400 << QString();
    // Times are given as minutes from midnight: 600 / 60 becomes "10:00" and 660 / 60 becomes
    // "11:00". The lambda copies body because it runs after wire_data has returned.
    QTest::newRow("createRoomBooking") << call([body](ApiService& a) { return rooms_api::createRoomBooking(a, body); })
                                       << QByteArray("POST") << u"/api/rooms"_s << noQuery
                                       << QByteArray(R"({"room":"CONFERENCE_ROOM","date":"2031-03-11","startTime":"10:00","endTime":"11:00","purpose":"Plan","attendees":5,"vertical":"BFSI"})")
                                       << 201 << u"id"_s;
    QTest::newRow("getRoomBookings") << call([](ApiService& a) { return rooms_api::getRoomBookings(a); }) << QByteArray("GET")
                                     << u"/api/rooms"_s << noQuery << none << 200 << u"bookings"_s;
    QTest::newRow("getRoomBooking") << call([](ApiService& a) { return rooms_api::getRoomBooking(a, kOddId); }) << QByteArray("GET")
                                    << odd << noQuery << none << 200 << u"bookedBy"_s;
    // An empty message drops its key, yet the POST still carries an empty JSON object.
    QTest::newRow("requestEdit, no message") << call([](ApiService& a) { return rooms_api::requestEdit(a, kOddId, {}); })
                                             << QByteArray("POST") << odd + u"/request-edit"_s << noQuery << QByteArray("{}") << 200
                                             << u"booking"_s;
    // Only an empty message is left out; two spaces are sent untrimmed.
    QTest::newRow("requestReschedule, blanks as typed")
        << call([](ApiService& a) { return rooms_api::requestReschedule(a, kOddId, u"  "_s); }) << QByteArray("POST")
        << odd + u"/request-reschedule"_s << noQuery << QByteArray(R"({"message":"  "})") << 200 << u"booking"_s;
    QTest::newRow("approve") << call([](ApiService& a) { return rooms_api::approve(a, kOddId); }) << QByteArray("POST")
                             << odd + u"/approve"_s << noQuery << QByteArray("{}") << 200 << u"booking"_s;
    QTest::newRow("reschedule") << call([](ApiService& a) {
        return rooms_api::reschedule(a, kOddId, u"2031-03-12"_s, u"14:00"_s, u"15:30"_s);
    }) << QByteArray("POST") << odd + u"/reschedule"_s << noQuery
       << QByteArray(R"({"date":"2031-03-12","startTime":"14:00","endTime":"15:30"})") << 200 << u"booking"_s;
    QTest::newRow("edit, both") << call([](ApiService& a) { return rooms_api::edit(a, kOddId, u"New aim"_s, 4); })
                                << QByteArray("PATCH") << odd << noQuery << QByteArray(R"({"purpose":"New aim","attendees":4})") << 200
                                << u"booking"_s;
    // Both an empty purpose and a count of 0 mean "unchanged" here, so the PATCH carries no keys
    // and still succeeds.
    QTest::newRow("edit, zero attendees left out") << call([](ApiService& a) { return rooms_api::edit(a, kOddId, {}, 0); })
                                                   << QByteArray("PATCH") << odd << noQuery << QByteArray("{}") << 200 << u"booking"_s;
    QTest::newRow("cancel") << call([](ApiService& a) { return rooms_api::cancel(a, kOddId, u"No longer needed"_s); })
                            << QByteArray("POST") << odd + u"/cancel"_s << noQuery
                            << QByteArray(R"({"cancellationReason":"No longer needed"})") << 200 << u"booking"_s;
}

void TstRoomsApi::wire() { checkWire(*f); }

void TstRoomsApi::dottedIdsAreNeverSent_data()
{
    // Dot segments are resolved away in URLs: /api/rooms/../cancel would become /api/cancel and
    // reach a different endpoint. The rows cover GET, POST and PATCH, and include the date, which
    // fills the same place in a path as an id.
    addDottedIdRows({
        {"getAvailability", [](ApiService& a, const QString& id) { return rooms_api::getAvailability(a, id); }},
        {"getRoomBooking", [](ApiService& a, const QString& id) { return rooms_api::getRoomBooking(a, id); }},
        {"approve", [](ApiService& a, const QString& id) { return rooms_api::approve(a, id); }},
        {"cancel", [](ApiService& a, const QString& id) { return rooms_api::cancel(a, id, {}); }},
        {"edit", [](ApiService& a, const QString& id) { return rooms_api::edit(a, id, u"x"_s, 1); }},
    });
}

void TstRoomsApi::dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

void TstRoomsApi::requestClashAndReview()
{
    const QString user = f->addUser(u"rita.user"_s, {u"USER"_s});
    f->signIn(user);
    const JsonBody body = room_rules::createBody(RoomType::BRIEFING_ROOM, QDate(2031, 3, 11), {600, 660}, u"Plan"_s, 5, {});
    const QJsonObject created = f->ok(call([body](ApiService& a) { return rooms_api::createRoomBooking(a, body); }));
    const QString id = created.value(u"id"_s).toString();
    // Later steps address the booking by this id, so the test stops here if the reply has none.
    QVERIFY(!id.isEmpty());

    // It stands in that day's availability as pending, with its booker's name.
    const auto table = room_rules::readAvailability(f->ok(call([](ApiService& a) { return rooms_api::getAvailability(a, u"2031-03-11"_s); })));
    QVERIFY(table);
    const QList<QJsonObject> briefing = table->value(u"BRIEFING_ROOM"_s);
    // Also guards the first() call below, since a missing room would give an empty list and
    // QCOMPARE returns on a mismatch.
    QCOMPARE(briefing.size(), 1);
    QCOMPARE(room_rules::pendingCount(briefing), 1);
    QCOMPARE(briefing.first().value(u"bookedByName"_s).toString(), u"rita.user"_s);

    // An overlapping request is refused with the backend's message, which the form shows.
    const JsonBody clash = room_rules::createBody(RoomType::BRIEFING_ROOM, QDate(2031, 3, 11), {630, 690}, u"Other"_s, 2, {});
    // Uses run instead of ok because the failure itself, with its error, is what gets checked.
    const Outcome refused = f->run(call([clash](ApiService& a) { return rooms_api::createRoomBooking(a, clash); }));
    QVERIFY(refused.failed);
    QCOMPARE(f->lastStatus(), 409);
    QCOMPARE(errorMessage(refused.error), u"The room is already booked at that time"_s);

    // The requester cannot approve; a manager can, and the slot then occupies the room.
    QVERIFY(f->run(call([id](ApiService& a) { return rooms_api::approve(a, id); })).failed);
    QCOMPARE(f->lastStatus(), 403);
    f->signIn(adminId);
    f->ok(call([id](ApiService& a) { return rooms_api::approve(a, id); }));
    // Reads the record back separately, so the check covers the stored status and not just the
    // approval's reply.
    const QJsonObject record = f->ok(call([id](ApiService& a) { return rooms_api::getRoomBooking(a, id); }));
    QCOMPARE(record.value(u"status"_s).toString(), u"APPROVED"_s);
    const auto after = room_rules::readAvailability(f->ok(call([](ApiService& a) { return rooms_api::getAvailability(a, u"2031-03-11"_s); })));
    // The approved 10:00 to 11:00 booking takes one hour of the room's day, leaving 11.
    QCOMPARE(room_rules::freeHours(after->value(u"BRIEFING_ROOM"_s)), 11);
}

ORVO_TEST_GUILESS_MAIN(TstRoomsApi)
#include "tst_rooms_api.moc"
