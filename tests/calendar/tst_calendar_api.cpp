// The availability endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "bookings/bookings_api.h"
#include "calendar/calendar_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

class TstCalendarApi : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, so each row gets a fresh backend and
    // no request recorded for one can be seen by the next.
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstCalendarApi::init()
{
    // The fixture has to exist before the sign-in, which works on it.
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
}

void TstCalendarApi::cleanup() { f.reset(); }

void TstCalendarApi::wire_data()
{
    addWireColumns();
    const QByteArray none;
    const QString noQuery;
    // The encoded form of kOddId, which is how the odd value must appear in the request path.
    const QString oddPath = kOddIdEncoded;

    // Each row gives the call, then verb, path, query, body and status, and last a key of the
    // reply. The order must match addWireColumns().
    QTest::newRow("getBookingsAvailability") << call([](ApiService& a) { return calendar_api::getBookingsAvailability(a); })
                                             << QByteArray("GET") << QStringLiteral("/api/bookings/availability")
                                             << noQuery << none << 200 << QStringLiteral("bookings");
    QTest::newRow("getBookingsAvailabilityForAdmins")
        << call([](ApiService& a) { return calendar_api::getBookingsAvailabilityForAdmins(a); }) << QByteArray("GET")
        << QStringLiteral("/api/bookings/availability-admin") << noQuery << none << 200 << QStringLiteral("bookings");
    QTest::newRow("getDayAvailability") << call([](ApiService& a) { return bookings_api::getDayAvailability(a, QStringLiteral("2031-03-10")); })
                                       << QByteArray("GET") << QStringLiteral("/api/bookings/availability/2031-03-10")
                                       << noQuery << none << 200 << QStringLiteral("allPeriods");
    // The optional type travels in the query and leaves the path as it was. Without it, as in the
    // row above, the query stays empty.
    QTest::newRow("getDayAvailability, type") << call([](ApiService& a) {
        return bookings_api::getDayAvailability(a, QStringLiteral("2031-03-10"), QStringLiteral("HACKATHON"));
    }) << QByteArray("GET") << QStringLiteral("/api/bookings/availability/2031-03-10")
       << QStringLiteral("engagementType=HACKATHON") << none << 200 << QStringLiteral("existingBookings");
    // The raw value goes in and must reach the backend percent-encoded within the path. The
    // backend answers 400 because it is no date, so there is no key to read.
    QTest::newRow("getDayAvailability, hostile date") << call([](ApiService& a) { return bookings_api::getDayAvailability(a, kOddId); })
                                                     << QByteArray("GET")
                                                     << QStringLiteral("/api/bookings/availability/%1").arg(oddPath)
                                                     << noQuery << none << 400 << QString();
}

void TstCalendarApi::wire() { checkWire(*f); }

void TstCalendarApi::dottedIdsAreNeverSent_data()
{
    // The date is the only caller-supplied part of a path here, so getDayAvailability is the one
    // call that needs these rows.
    addDottedIdRows({
        {"getDayAvailability", [](ApiService& a, const QString& date) { return bookings_api::getDayAvailability(a, date); }},
    });
}

void TstCalendarApi::dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

ORVO_TEST_GUILESS_MAIN(TstCalendarApi)
#include "tst_calendar_api.moc"
