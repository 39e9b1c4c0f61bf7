// The own-bookings page's state: the buckets (engagement and room bookings by status, newest
// update first), one load at a time with a burst of requests folded into one quiet load, the
// retries of dropped connections, and an unreadable booking left out instead of failing the page.
#include "model_json.h"

#include "bookings/own_bookings_state.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace modeltest;
using namespace Qt::StringLiterals;

namespace {
QJsonObject bookingJson(const QString& id, const QString& status, const QString& updatedAt)
{
    return QJsonObject{{u"id"_s, id}, {u"date"_s, u"2025-03-14"_s}, {u"startTime"_s, u"09:00"_s}, {u"status"_s, status},
                       {u"createdAt"_s, u"2025-03-01T00:00:00Z"_s}, {u"updatedAt"_s, updatedAt}};
}
QJsonObject room(const QString& id, const QString& status) { return {{u"id"_s, id}, {u"status"_s, status}}; }
QStringList ids(const QList<Booking>& list)
{
    QStringList out;
    for (const Booking& b : list) out << b.id;
    return out;
}
QStringList ids(const QList<QJsonObject>& list)
{
    QStringList out;
    for (const QJsonObject& o : list) out << o.value(u"id"_s).toString();
    return out;
}
}  // namespace

class TestOwnBookingsState : public QObject {
    Q_OBJECT
private slots:
    void buckets()
    {
        OwnBookingsState state;
        QVERIFY(state.beginLoad(false));
        QCOMPARE(state.view(), OwnBookingsState::View::spinner);
        const QJsonArray list{bookingJson(u"old-open"_s, u"CREATED"_s, u"2025-03-01T00:00:00Z"_s),
                              bookingJson(u"approved"_s, u"APPROVED"_s, u"2025-03-02T00:00:00Z"_s),
                              bookingJson(u"new-open"_s, u"NEED_EDIT"_s, u"2025-03-05T00:00:00Z"_s),
                              bookingJson(u"cancelled"_s, u"CANCELLED"_s, u"2025-03-09T00:00:00Z"_s),
                              QJsonObject{{u"id"_s, u"broken"_s}, {u"status"_s, u"CREATED"_s}}};
        const QJsonArray rooms{room(u"r-pending"_s, u"PENDING"_s), room(u"r-edit"_s, u"NEED_EDIT"_s),
                               room(u"r-approved"_s, u"APPROVED"_s), room(u"r-rejected"_s, u"REJECTED"_s)};
        QStringList skipped;
        QVERIFY(state.finishLoad({{u"bookings"_s, list}}, rooms, &skipped));
        QCOMPARE(skipped, QStringList{u"broken"_s});
        QCOMPARE(ids(state.openBookings()), (QStringList{u"new-open"_s, u"old-open"_s}));
        QCOMPARE(ids(state.closedBookings()), (QStringList{u"cancelled"_s, u"approved"_s}));
        QCOMPARE(ids(state.newRoomBookings()), (QStringList{u"r-pending"_s, u"r-approved"_s}));
        QCOMPARE(ids(state.historyRoomBookings()), QStringList{u"r-rejected"_s});
        QCOMPARE(state.view(), OwnBookingsState::View::lists);
        QCOMPARE(state.unreadableCount(), 1);
        QVERIFY(!state.endLoad());

        // Nothing readable at all: still the lists (with the notice), never "No Bookings Yet".
        QVERIFY(state.beginLoad(true));
        QVERIFY(state.finishLoad({{u"bookings"_s, QJsonArray{QJsonObject{{u"id"_s, u"broken"_s}}, 7}}}, {}));
        QCOMPARE(state.unreadableCount(), 2);
        QCOMPARE(state.view(), OwnBookingsState::View::lists);
        QVERIFY(!state.endLoad());

        // Only a room booking outside both buckets: the lists (both empty), not "No Bookings Yet".
        QVERIFY(state.beginLoad(true));
        QVERIFY(state.finishLoad({{u"bookings"_s, QJsonArray{}}}, {room(u"r-edit"_s, u"NEED_EDIT"_s)}));
        QCOMPARE(state.view(), OwnBookingsState::View::lists);
        QVERIFY(!state.endLoad());
        QVERIFY(state.beginLoad(true));
        QVERIFY(state.finishLoad({{u"bookings"_s, QJsonArray{}}}, {}));
        QCOMPARE(state.view(), OwnBookingsState::View::empty);
        QCOMPARE(state.unreadableCount(), 0);
        // A reply without a list is a failure.
        QVERIFY(!state.endLoad());
        QVERIFY(state.beginLoad(true));
        QVERIFY(!state.finishLoad({{u"items"_s, QJsonArray{}}}, {}));
        QCOMPARE(state.view(), OwnBookingsState::View::error);
    }

    void burstFoldsIntoOneQuietLoad()
    {
        OwnBookingsState state;
        QVERIFY(state.beginLoad(false));
        QVERIFY(!state.beginLoad(true));
        QVERIFY(!state.beginLoad(true));
        QVERIFY(!state.beginLoad(true));
        QVERIFY(state.finishLoad({{u"bookings"_s, QJsonArray{}}}, {}));
        QVERIFY(state.endLoad());  // one quiet load is due
        QVERIFY(state.beginLoad(true));
        QCOMPARE(state.view(), OwnBookingsState::View::empty);  // a quiet load shows no spinner
        QVERIFY(!state.endLoad());
    }

    void retries()
    {
        OwnBookingsState state;
        QVERIFY(state.beginLoad(false));
        QCOMPARE(state.failLoad(u"SocketException: connection closed"_s, true), std::optional<int>(500));
        QVERIFY(state.beginLoad(false));
        QCOMPARE(state.failLoad(u"TimeoutException after 30 s"_s, true), std::optional<int>(1000));
        QVERIFY(state.beginLoad(false));
        QCOMPARE(state.failLoad(u"x"_s, true), std::optional<int>(1500));
        QVERIFY(state.beginLoad(false));
        QCOMPARE(state.failLoad(u"Server unreachable"_s, true), std::nullopt);
        QCOMPARE(state.view(), OwnBookingsState::View::error);
        QCOMPARE(*state.error(), u"Server unreachable"_s);
        QVERIFY(!state.endLoad());
        // Retry starts over with a fresh count; an ordinary failure shows at once.
        QVERIFY(state.beginLoad(false));
        QCOMPARE(state.view(), OwnBookingsState::View::spinner);
        QCOMPARE(state.failLoad(u"SocketException: connection closed"_s, true), std::optional<int>(500));
        QVERIFY(state.beginLoad(false));
        QCOMPARE(state.failLoad(u"Forbidden"_s, false), std::nullopt);

        QVERIFY(OwnBookingsState::isTransportFailure(u"SocketException: connection refused"_s));
        QVERIFY(OwnBookingsState::isTransportFailure(u"TimeoutException after 30 s"_s));
        QVERIFY(!OwnBookingsState::isTransportFailure(u"Booking not found"_s));
    }
};

ORVO_TEST_GUILESS_MAIN(TestOwnBookingsState)
#include "tst_own_bookings_state.moc"
