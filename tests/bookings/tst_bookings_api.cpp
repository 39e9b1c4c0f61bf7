// The booking endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "bookings/bookings_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

// Runs the booking calls against a backend fixture and checks both the request that arrives and
// the answer read from it. QtTest calls init() before every data row and cleanup() after it, so
// each row starts with its own fixture and a fresh sign-in. The _data functions store calls as
// lambdas taking an ApiService, and most test bodies only pass the current row to a shared
// checker. Because the checkers fetch their values by column name, the columns and the checker
// they feed must change together.
class TstBookingsApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void sendsTheCookieInMemoryOnly_data();
    void sendsTheCookieInMemoryOnly();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();
    void aDotsOnlyIdThatIsNotADotSegmentIsSent();
    void listsReadBareToo_data();
    void listsReadBareToo();

private:
    // Set by init() and released by cleanup(), so test bodies dereference it without a check.
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstBookingsApi::init()
{
    // The fixture has to exist before the sign-in, which works on it and yields the id that
    // sendsTheCookieInMemoryOnly() needs.
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
}

void TstBookingsApi::cleanup() { f.reset(); }

// Values are matched to the columns by position: call, verb, path, query, body, status, key. Path,
// query and key are all QString, so swapping two of them still compiles and only shows when the
// row runs.
void TstBookingsApi::wire_data()
{
    addWireColumns();
    // Typed constants, because QtTest checks each streamed value against the type of its column.
    const QByteArray none;
    const QString noQuery;
    // The calls get the raw kOddId while the expected paths hold its encoded form, so a row fails
    // if an id reaches the URL unescaped.
    const QString oddPath = kOddIdEncoded;

    QTest::newRow("getBookings") << call([](ApiService& a) { return bookings_api::getBookings(a); }) << QByteArray("GET")
                                 << QStringLiteral("/api/bookings") << noQuery << none << 200 << QStringLiteral("bookings");
    QTest::newRow("getBookings, month") << call([](ApiService& a) { return bookings_api::getBookings(a, QStringLiteral("2031-03")); })
                                        << QByteArray("GET") << QStringLiteral("/api/bookings")
                                        << QStringLiteral("month=2031-03") << none << 200 << QStringLiteral("bookings");
    // The month is skipped with std::nullopt, and the expected query then has no month key at all,
    // not one with an empty value.
    QTest::newRow("getBookings, status") << call([](ApiService& a) {
        return bookings_api::getBookings(a, std::nullopt, QStringLiteral("UNDER_REVIEW"));
    }) << QByteArray("GET") << QStringLiteral("/api/bookings") << QStringLiteral("status=UNDER_REVIEW") << none << 200
       << QStringLiteral("bookings");
    // Same path as getBookings: the confirmed list is the month query plus status=APPROVED, in
    // that order.
    QTest::newRow("getConfirmedBookings") << call([](ApiService& a) { return bookings_api::getConfirmedBookings(a, QStringLiteral("2031-03")); })
                                          << QByteArray("GET") << QStringLiteral("/api/bookings")
                                          << QStringLiteral("month=2031-03&status=APPROVED") << none << 200
                                          << QStringLiteral("bookings");
    QTest::newRow("getBookingById") << call([](ApiService& a) { return bookings_api::getBookingById(a, kOddId); }) << QByteArray("GET")
                                    << QStringLiteral("/api/bookings/%1").arg(oddPath) << noQuery << none << 200
                                    << QStringLiteral("organizationName");
    QTest::newRow("updateBooking") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("organizationName"), QStringLiteral("Acme Corp")},
                            {QStringLiteral("status"), QStringLiteral("UNDER_REVIEW")}};
        return bookings_api::updateBooking(a, kOddId, body);
    }) << QByteArray("PATCH") << QStringLiteral("/api/bookings/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"organizationName":"Acme Corp","status":"UNDER_REVIEW"})") << 200 << QStringLiteral("booking");
    // With an empty reason the cancellationReason key is dropped, but the body is still a JSON
    // object.
    QTest::newRow("cancelBooking, empty reason") << call([](ApiService& a) { return bookings_api::cancelBooking(a, kOddId, QString()); })
                                                 << QByteArray("POST")
                                                 << QStringLiteral("/api/bookings/%1/cancel").arg(oddPath) << noQuery
                                                 << QByteArray("{}") << 200 << QStringLiteral("booking");
    // Two spaces are not an empty reason, so the key stays and the text is not trimmed.
    QTest::newRow("cancelBooking, blank reason sent as is")
        << call([](ApiService& a) { return bookings_api::cancelBooking(a, kOddId, QStringLiteral("  ")); }) << QByteArray("POST")
        << QStringLiteral("/api/bookings/%1/cancel").arg(oddPath) << noQuery
        << QByteArray(R"({"cancellationReason":"  "})") << 200 << QStringLiteral("booking");
    // The keys date, startTime, duration are not in alphabetical order, so a body built through
    // QJsonObject, which sorts its keys, would fail here.
    QTest::newRow("userRescheduleBooking") << call([](ApiService& a) {
        return bookings_api::userRescheduleBooking(a, kOddId, QStringLiteral("2031-03-12"), QStringLiteral("09:00"), QStringLiteral("EIGHT_HOURS"));
    }) << QByteArray("POST") << QStringLiteral("/api/bookings/%1/user-reschedule").arg(oddPath) << noQuery
       << QByteArray(R"({"date":"2031-03-12","startTime":"09:00","duration":"EIGHT_HOURS"})") << 200
       << QStringLiteral("booking");
}

void TstBookingsApi::wire() { checkWire(*f); }

void TstBookingsApi::sendsTheCookieInMemoryOnly_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("updateBooking") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("companyName"), QStringLiteral("Acme")}};
        return bookings_api::updateBooking(a, kOddId, body);
    });
}

void TstBookingsApi::sendsTheCookieInMemoryOnly()
{
    QFETCH(EndpointCall, method);
    checkSendsTheCookieInMemoryOnly(*f, adminId, method);
}

void TstBookingsApi::dottedIdsAreNeverSent_data()
{
    // Here the id is a parameter of each lambda, so the helper can combine every call with the ids
    // it supplies.
    addDottedIdRows({
        {"getBookingById", [](ApiService& a, const QString& id) { return bookings_api::getBookingById(a, id); }},
        {"updateBooking", [](ApiService& a, const QString& id) {
             return bookings_api::updateBooking(a, id, JsonBody{{QStringLiteral("companyName"), QStringLiteral("Acme")}});
         }},
        {"cancelBooking", [](ApiService& a, const QString& id) { return bookings_api::cancelBooking(a, id); }},
        {"userRescheduleBooking", [](ApiService& a, const QString& id) {
             return bookings_api::userRescheduleBooking(a, id, QStringLiteral("2031-03-12"), QStringLiteral("09:00"),
                                                        QStringLiteral("FOUR_HOURS"));
         }},
    });
}

void TstBookingsApi::dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

void TstBookingsApi::aDotsOnlyIdThatIsNotADotSegmentIsSent()
{
    // Only "." and ".." are special segments when a URL path is resolved; three dots are an
    // ordinary name. The call still fails, but because of the backend's answer.
    QVERIFY(f->run(call([](ApiService& a) { return bookings_api::getBookingById(a, QStringLiteral("...")); })).failed);
    // The logged path shows that the request left the client; the failure alone could also mean
    // that the id was refused before sending.
    QCOMPARE(QString::fromLatin1(f->backend().requests().constLast().rawPath), QStringLiteral("/api/bookings/..."));
    QCOMPARE(f->lastStatus(), 404);
}

void TstBookingsApi::listsReadBareToo_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::newRow("getBookings") << call([](ApiService& a) { return bookings_api::getBookings(a); })
                                 << QStringLiteral("/api/bookings") << QStringLiteral("bookings");
}

void TstBookingsApi::listsReadBareToo()
{
    QFETCH(EndpointCall, method);
    QFETCH(QString, path);
    QFETCH(QString, key);
    checkListReadBareToo(*f, method, path, key);
}

ORVO_TEST_GUILESS_MAIN(TstBookingsApi)
#include "tst_bookings_api.moc"
