/*
 * Supplies the data and the checks that endpoint tests share. A test's data function adds columns
 * and rows that hold calls as values; its test function then passes the fixture to the matching
 * check, which fetches the row, runs the call and inspects both the Outcome and what the backend
 * recorded. The checks read the backend's latest request and its request count, so they depend on
 * what the fixture has already sent. The last two checks take their call as an argument and need
 * no table.
 */
#include "endpoint_table.h"

#include "core/api_errors.h"
#include "core/error_message.h"
#include "session/token_storage.h"
#include "stand_in_data.h"

#include <QJsonDocument>
#include <QTest>

namespace orvo::test {

// Lets a call that yields an array fit EndpointCall, whose result is an object. A failure of the
// list passes through the co_await to the caller.
QCoro::Task<QJsonObject> underData(QCoro::Task<QJsonArray> list)
{
    QJsonObject out;
    out.insert(QStringLiteral("data"), co_await std::move(list));
    co_return out;
}

// The odd id is reused across separate collections, and the budget item and agenda block also name
// their booking by it, so a nested path can carry it twice. The notification and booking point at
// adminId instead, which makes them the administrator's own.
QString signInAdminWithOddRecords(EndpointFixture& f)
{
    const QString adminId = f.addUser(QStringLiteral("ana.admin"), {QStringLiteral("ADMIN")});
    standin::StandInUser pending;
    pending.id = kOddId;
    pending.email = QStringLiteral("pedro.pending");
    pending.name = QStringLiteral("Pedro");
    pending.password = QStringLiteral("Pending#123");
    pending.roles = {QStringLiteral("USER")};
    pending.accessStatus = QStringLiteral("PENDING");
    f.backend().addUser(pending);
    auto& data = f.backend().data();
    data.notifications.add(QJsonObject{{QStringLiteral("id"), kOddId},
                                       {QStringLiteral("type"), QStringLiteral("BOOKING_APPROVED")},
                                       {QStringLiteral("title"), QStringLiteral("Approved")},
                                       {QStringLiteral("message"), QStringLiteral("Your booking was approved")},
                                       {QStringLiteral("userId"), adminId}});
    data.bookings.add(QJsonObject{{QStringLiteral("id"), kOddId},
                                  {QStringLiteral("date"), QStringLiteral("2031-03-10")},
                                  {QStringLiteral("startTime"), QStringLiteral("09:00")},
                                  {QStringLiteral("duration"), QStringLiteral("EIGHT_HOURS")},
                                  {QStringLiteral("engagementType"), QStringLiteral("INNOVATION_EXCHANGE")},
                                  {QStringLiteral("status"), QStringLiteral("UNDER_REVIEW")},
                                  {QStringLiteral("organizationName"), QStringLiteral("Acme")},
                                  {QStringLiteral("companyName"), QStringLiteral("Acme")},
                                  {QStringLiteral("createdById"), adminId}});
    data.budgetItems.add(QJsonObject{{QStringLiteral("id"), kOddId},
                                     {QStringLiteral("bookingId"), kOddId},
                                     {QStringLiteral("description"), QStringLiteral("Coffee")},
                                     {QStringLiteral("quantity"), 2},
                                     {QStringLiteral("unitCents"), 1500},
                                     {QStringLiteral("currency"), QStringLiteral("BRL")},
                                     {QStringLiteral("status"), QStringLiteral("QUOTED")},
                                     {QStringLiteral("requestedBy"), QStringLiteral("MARKETING")},
                                     {QStringLiteral("needsPartner"), false}});
    data.agendaBlocks.add(QJsonObject{{QStringLiteral("id"), kOddId},
                                      {QStringLiteral("bookingId"), kOddId},
                                      {QStringLiteral("date"), QStringLiteral("2031-03-10")},
                                      {QStringLiteral("startTime"), QStringLiteral("09:00")},
                                      {QStringLiteral("endTime"), QStringLiteral("10:00")},
                                      {QStringLiteral("title"), QStringLiteral("Welcome")},
                                      {QStringLiteral("room"), QJsonValue::Null},
                                      {QStringLiteral("roomBookingId"), QJsonValue::Null}});
    f.signIn(adminId);
    return adminId;
}

void addWireColumns()
{
    // Rows must stream their values in this order and with these types, and checkWire fetches them
    // by these names, so a change here has to be made in all three places.
    QTest::addColumn<EndpointCall>("method");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("rawPath");
    QTest::addColumn<QString>("rawQuery");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("read");
}

void checkWire(EndpointFixture& f)
{
    QFETCH(EndpointCall, method);
    QFETCH(QByteArray, verb);
    QFETCH(QString, rawPath);
    QFETCH(QString, rawQuery);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, read);

    const Outcome outcome = f.run(method);
    // The fixture must not have sent anything before this call, and a call that sends a second
    // request fails here. It also ensures that there is a last request to read below.
    QCOMPARE(f.backend().countRequests(), 1);
    const standin::Request request = f.backend().requests().constLast();
    QCOMPARE(request.method, verb);
    // Compared while still percent-encoded: the id "id/1?x=2#frag" has to appear as
    // "id%2F1%3Fx%3D2%23frag". Decoding first would hide a slash that had split the path.
    QCOMPARE(QString::fromLatin1(request.rawPath), rawPath);
    QCOMPARE(QString::fromLatin1(request.rawQuery), rawQuery);
    QCOMPARE(request.body, body);
    if (!body.isEmpty()) QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
    // A value taken apart from the path arrives whole, encoded characters and all.
    if (rawPath.contains(kOddIdEncoded))
        QVERIFY2(request.params.values().contains(kOddId), qPrintable(request.params.values().join(u'|')));
    // A slash inside a path parameter is accepted only when the value is exactly the odd id.
    for (const QString& value : request.params) QVERIFY(value == kOddId || !value.contains(u'/'));
    QCOMPARE(f.lastStatus(), status);
    // The call must fail exactly when the status is 300 or above: a 204 row has to succeed and a
    // 404 row has to fail.
    QCOMPARE(outcome.failed, status >= 300);
    // A failed call leaves the reply empty, so rows that expect an error must leave this column
    // empty too.
    if (!read.isEmpty())
        QVERIFY2(outcome.reply.contains(read), QJsonDocument(outcome.reply).toJson(QJsonDocument::Compact).constData());
}

void addDottedIdRows(const QList<QPair<const char*, IdCall>>& calls)
{
    QTest::addColumn<EndpointCall>("method");
    for (const char* dots : {".", ".."}) {
        for (const auto& [name, idCall] : calls) {
            const QString id = QString::fromLatin1(dots);
            // The row outlives this loop and the caller's list, so the lambda owns copies of both
            // the call and the id. The id is passed on by reference and stays valid while the
            // lambda is kept. A call named "remove" gives the rows remove(".") and remove("..").
            QTest::addRow("%s(\"%s\")", name, dots) << EndpointCall([idCall = idCall, id](ApiService& a) { return idCall(a, id); });
        }
    }
}

void checkDottedIdRefused(EndpointFixture& f)
{
    QFETCH(EndpointCall, method);
    const Outcome outcome = f.run(method);
    QVERIFY(outcome.failed);
    QVERIFY2(outcome.error.startsWith(QLatin1String("ArgumentException")), qPrintable(outcome.error));
    QCOMPARE(errorMessage(outcome.error), QStringLiteral("Something went wrong. Try again."));
    // Shows that the refusal came from the client itself: an error answered by the backend would
    // have been counted as a request.
    QCOMPARE(f.backend().countRequests(), 0);
}

void checkSendsTheCookieInMemoryOnly(EndpointFixture& f, const QString& userId, const EndpointCall& method)
{
    const QString stored = QStringLiteral("auth_session=") + f.backend().sessionFor(userId);

    // Nothing loaded yet: the stored cookie is not read, so nothing is sent and the call fails.
    ApiService::instance().resetForTesting();
    TokenStorage::instance().resetForTesting();  // the run's own values go too: a new start
    f.env().secure->items.insert(QString::fromLatin1(TokenStorage::kSessionCookieKey), stored);
    Outcome outcome = f.run(method);
    // The request itself does reach the backend, only without a Cookie header, which is why there
    // is a last request to inspect and a 401 to compare.
    QVERIFY(!f.backend().requests().constLast().hasHeader("Cookie"));
    QVERIFY(outcome.failed);
    QCOMPARE(f.lastStatus(), 401);

    // Once a generic request has loaded it, the cookie in memory goes out; a cookie that the reply
    // sets is not taken.
    QVERIFY(!f.run([](ApiService& a) { return a.get(QStringLiteral("/api/auth/me")); }).failed);
    QCOMPARE(f.api().sessionCookie(), stored);
    standin::Override setsCookie;
    setsCookie.headers.emplaceBack("Set-Cookie", "auth_session=other; Path=/");
    // The path of the call under test is not known here, so there is one override for each length
    // from one to four segments after /api. They are set after the /api/auth/me request because
    // that path fits "/api/{a}/{b}" and could have used up an override meant for the call.
    for (const QString& pattern : {QStringLiteral("/api/{a}"), QStringLiteral("/api/{a}/{b}"), QStringLiteral("/api/{a}/{b}/{c}"),
                                   QStringLiteral("/api/{a}/{b}/{c}/{d}")})
        f.backend().overrideNext({}, pattern, setsCookie);
    outcome = f.run(method);
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    // The stored text is the whole "auth_session=value" pair, while cookie() gives the value
    // alone; the name and the equals sign take 13 characters.
    QCOMPARE(f.backend().requests().constLast().cookie("auth_session"), stored.mid(13));
    QCOMPARE(f.api().sessionCookie(), stored);
}

void checkListReadBareToo(EndpointFixture& f, const EndpointCall& method, const QString& path, const QString& key)
{
    // The stand-in's own answer, under its key.
    const Outcome named = f.run(method);
    QVERIFY2(!named.failed, qPrintable(named.error));
    // This list is the reference for the second run. It must hold something, because listIn also
    // gives an empty array when it finds no list, and two empty arrays would compare equal without
    // proving anything.
    const QJsonArray fromKey = ApiService::listIn(named.reply, key);
    QVERIFY(!fromKey.isEmpty());

    // The same list sent bare.
    standin::Override bare;
    // Only the array is sent, without the object around it: {"items":[1,2]} would become [1,2].
    bare.body = QJsonDocument(fromKey).toJson(QJsonDocument::Compact);
    f.backend().overrideNext("GET", path, bare);
    const Outcome unnamed = f.run(method);
    QVERIFY2(!unnamed.failed, qPrintable(unnamed.error));
    QCOMPARE(ApiService::listIn(unnamed.reply, key), fromKey);
    // A value of another type under the key reads as an empty list, not as an error.
    QCOMPARE(ApiService::listIn(QJsonObject{{key, QStringLiteral("not a list")}}, key), QJsonArray());
}

}  // namespace orvo::test
