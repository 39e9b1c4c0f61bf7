// The agenda: its day cards and live patches as tables (today first in the current month, an
// approval joins its day at its place in time, other months and other statuses), then the page
// against the stand-in backend: month moves and Today, live events, a tap by role, a failed load
// with Retry and an empty month.
#include "signed_in_app.h"

#include "calendar/agenda.h"
#include "calendar/ui/agenda_screen.h"
#include "core/motion.h"
#include "notifications/realtime_service.h"

#include "realtime_events.h"
#include "stand_in_data.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
Booking booking(const QString& id, const QDate& day, const QString& start, BookingStatus status = BookingStatus::APPROVED)
{
    Booking b;
    b.id = id;
    b.date = QDateTime(day, QTime(0, 0));
    b.startTime = start;
    b.status = status;
    return b;
}

QStringList ids(const QList<Booking>& list)
{
    QStringList out;
    for (const Booking& b : list)
        out << b.id;
    return out;
}

QJsonObject seed(RealtimeFixture& f, const QString& owner, const QString& date, const QString& start, const QString& status,
                 const QString& type = u"ORVO_VISIT"_s)
{
    auto& data = f.backend->data();
    return data.bookings.add(QJsonObject{{u"id"_s, data.newId(u"ag"_s)}, {u"date"_s, date}, {u"startTime"_s, start},
                                         {u"duration"_s, u"TWO_HOURS"_s}, {u"engagementType"_s, type}, {u"status"_s, status},
                                         {u"companyName"_s, u"Initech "_s + start}, {u"expectedAttendees"_s, 8}, {u"createdById"_s, owner}});
}

QStringList companies(QWidget* screen)
{
    QStringList out;
    for (QLabel* l : screen->findChildren<QLabel*>(u"agendaCompany"_s))
        out << l->text();
    return out;
}
}  // namespace

Q_DECLARE_METATYPE(QList<orvo::Booking>)

class TstAgenda : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        qputenv("TZ", "UTC");
    }

    void dayCards_data();
    void dayCards();
    void livePatches_data();
    void livePatches();
    void engagementLabels();
    void pageFollowsTheMonthAndLiveEvents();
    void failedLoadAndEmptyMonth();
    void busyMonthIsMadeWholeAndAMoveEndsIt();
};

void TstAgenda::dayCards_data()
{
    QTest::addColumn<QList<Booking>>("bookings");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QList<QDate>>("days");
    const QDate today(2025, 3, 10);
    const QList<Booking> later{booking(u"a"_s, QDate(2025, 3, 20), u"10:00"_s), booking(u"b"_s, QDate(2025, 3, 12), u"09:00"_s)};
    QTest::newRow("current month: today first, even without bookings")
        << later << QDate(2025, 3, 1) << QList<QDate>{today, QDate(2025, 3, 12), QDate(2025, 3, 20)};
    QTest::newRow("current month: today with bookings moves first")
        << QList<Booking>{booking(u"a"_s, QDate(2025, 3, 3), u"10:00"_s), booking(u"b"_s, today, u"09:00"_s)} << QDate(2025, 3, 1)
        << QList<QDate>{today, QDate(2025, 3, 3)};
    QTest::newRow("another month: days in order, no today")
        << QList<Booking>{booking(u"a"_s, QDate(2025, 4, 9), u"10:00"_s), booking(u"b"_s, QDate(2025, 4, 2), u"09:00"_s)}
        << QDate(2025, 4, 1) << QList<QDate>{QDate(2025, 4, 2), QDate(2025, 4, 9)};
}

void TstAgenda::dayCards()
{
    QFETCH(QList<Booking>, bookings);
    QFETCH(QDate, month);
    QFETCH(QList<QDate>, days);
    agenda::sortByTime(bookings);
    QList<QDate> got;
    for (const agenda::Day& d : agenda::daysOf(bookings, month, QDate(2025, 3, 10))) {
        got << d.day;
        QCOMPARE(d.today, d.day == QDate(2025, 3, 10));
    }
    QCOMPARE(got, days);
}

void TstAgenda::livePatches_data()
{
    QTest::addColumn<Booking>("event");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("changed");
    const QDate d12(2025, 3, 12);
    QTest::newRow("approval joins its day at its time") << booking(u"new"_s, d12, u"11:00"_s) << QStringList{u"a"_s, u"new"_s, u"b"_s, u"c"_s} << true;
    QTest::newRow("approval before the first of its day") << booking(u"new"_s, d12, u"08:00"_s) << QStringList{u"new"_s, u"a"_s, u"b"_s, u"c"_s} << true;
    QTest::newRow("a moved booking takes its new place") << booking(u"a"_s, d12, u"15:00"_s) << QStringList{u"b"_s, u"a"_s, u"c"_s} << true;
    QTest::newRow("approval of another month changes nothing") << booking(u"new"_s, QDate(2025, 4, 2), u"09:00"_s) << QStringList{u"a"_s, u"b"_s, u"c"_s} << false;
    QTest::newRow("cancelled is removed") << booking(u"b"_s, d12, u"14:00"_s, BookingStatus::CANCELLED) << QStringList{u"a"_s, u"c"_s} << true;
    QTest::newRow("back under review is removed") << booking(u"c"_s, QDate(2025, 3, 20), u"09:00"_s, BookingStatus::UNDER_REVIEW)
                                                  << QStringList{u"a"_s, u"b"_s} << true;
}

void TstAgenda::livePatches()
{
    QFETCH(Booking, event);
    QFETCH(QStringList, after);
    QFETCH(bool, changed);
    QList<Booking> held{booking(u"a"_s, QDate(2025, 3, 12), u"09:00"_s), booking(u"b"_s, QDate(2025, 3, 12), u"14:00"_s),
                        booking(u"c"_s, QDate(2025, 3, 20), u"09:00"_s)};
    QCOMPARE(agenda::applyUpdate(held, event, QDate(2025, 3, 1)), changed);
    QCOMPARE(ids(held), after);
    QCOMPARE(agenda::applyDelete(held, u"nobody"_s), false);
}

void TstAgenda::engagementLabels()
{
    QCOMPARE(agenda::engagementOf(std::nullopt).label, u"Orvo Visit"_s);
    QCOMPARE(agenda::engagementOf(std::nullopt).colour, 0xFF3B82F6u);
    QCOMPARE(agenda::engagementOf(EngagementType::INNOVATION_EXCHANGE).colour, 0xFF06B6D4u);
    QCOMPARE(agenda::engagementOf(EngagementType::HACKATHON).label, u"Hackathon"_s);
}

void TstAgenda::pageFollowsTheMonthAndLiveEvents()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    seed(f, other, u"2025-03-12"_s, u"09:00"_s, u"APPROVED"_s);
    seed(f, other, u"2025-03-12"_s, u"14:00"_s, u"APPROVED"_s, u"HACKATHON"_s);
    seed(f, other, u"2025-03-13"_s, u"09:00"_s, u"UNDER_REVIEW"_s);
    seed(f, other, u"2025-04-02"_s, u"10:00"_s, u"APPROVED"_s);
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"agendaListScroll"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"agendaTitle"_s)->text(), u"March 2025"_s);
    QVERIFY(!screen->findChild<QPushButton*>(u"agendaToday"_s)->isEnabled());
    // Today (no booking) first, then the 12th with its two bookings in time order.
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 09:00"_s, u"Initech 14:00"_s}));
    QList<QLabel*> counts = screen->findChildren<QLabel*>(u"agendaCount"_s);
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.at(0)->text(), u"0 event"_s);
    QCOMPARE(counts.at(1)->text(), u"2 events"_s);

    // An approval elsewhere joins its day at its place; a cancellation and a deletion leave.
    QJsonObject late = seed(f, other, u"2025-03-12"_s, u"11:00"_s, u"APPROVED"_s);
    standin::RealtimeEvents::bookingApproved(*f.backend, late);
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 09:00"_s, u"Initech 11:00"_s, u"Initech 14:00"_s}));
    late.insert(u"status"_s, u"CANCELLED"_s);
    standin::RealtimeEvents::bookingUpdated(*f.backend, late);
    QTRY_COMPARE(companies(screen).size(), 2);
    const QString firstId = screen->findChildren<QWidget*>(u"agendaBookingCard"_s).first()->property("bookingId").toString();
    standin::RealtimeEvents::bookingDeleted(*f.backend, firstId);
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 14:00"_s}));
    // An approval in another month changes nothing here.
    standin::RealtimeEvents::bookingApproved(*f.backend, seed(f, other, u"2025-05-05"_s, u"09:00"_s, u"APPROVED"_s));
    f.settle();
    QCoreApplication::processEvents();
    QCOMPARE(companies(screen), (QStringList{u"Initech 14:00"_s}));

    // Next month: Today comes back; a tap leads a manager to the approvals.
    QTest::mouseClick(screen->findChild<QToolButton*>(u"agendaNext"_s), Qt::LeftButton);
    QTRY_COMPARE(screen->findChild<QLabel*>(u"agendaTitle"_s)->text(), u"April 2025"_s);
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 10:00"_s}));
    QVERIFY(screen->findChild<QPushButton*>(u"agendaToday"_s)->isEnabled());
    QCOMPARE(screen->findChild<QLabel*>(u"agendaEngagement"_s)->text(), u"Orvo Visit"_s);
    auto* card = screen->findChild<QWidget*>(u"agendaBookingCard"_s);
    const QString id = card->property("bookingId").toString();
    QTest::mouseClick(card, Qt::LeftButton);
    QTRY_COMPARE(app.router->location(), u"/app/pending?bookingId="_s + id);
}

void TstAgenda::failedLoadAndEmptyMonth()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    f.backend->setOverride("GET", u"/api/bookings"_s, {.status = 500, .body = QByteArrayLiteral(R"({"error":"Agenda is resting"})")});
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"agendaError"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"agendaErrorText"_s)->text(), u"Agenda is resting"_s);
    f.backend->clearOverrides();
    QTest::mouseClick(screen->findChild<QPushButton*>(u"agendaRetry"_s), Qt::LeftButton);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"agendaEmpty"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"agendaEmptyText"_s)->text(), u"Confirmed bookings for March will appear here"_s);
}

// A busy month's cards are made a few at a time; the list ends whole and in order, and a move to
// another month while they are made leaves that month alone on the page.
void TstAgenda::busyMonthIsMadeWholeAndAMoveEndsIt()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    QStringList march;
    for (int day = 1; day <= 28; ++day)
        for (const QString& start : {u"09:00"_s, u"14:00"_s}) {
            seed(f, other, u"2025-03-%1"_s.arg(day, 2, 10, QLatin1Char('0')), start, u"APPROVED"_s);
            march << u"Initech "_s + start;
        }
    seed(f, other, u"2025-04-02"_s, u"10:00"_s, u"APPROVED"_s);
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_COMPARE(companies(screen).size(), march.size());
    QCOMPARE(companies(screen), march);
    QCOMPARE(screen->findChildren<QWidget*>(u"agendaDay"_s).size(), 28);

    QTest::mouseClick(screen->findChild<QToolButton*>(u"agendaPrevious"_s), Qt::LeftButton);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"agendaEmpty"_s)->isVisible());
    QTest::mouseClick(screen->findChild<QToolButton*>(u"agendaNext"_s), Qt::LeftButton);
    QTRY_VERIFY(!companies(screen).isEmpty());
    QTest::mouseClick(screen->findChild<QToolButton*>(u"agendaNext"_s), Qt::LeftButton);
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 10:00"_s}));
    f.settle();
    QCoreApplication::processEvents();
    QCOMPARE(companies(screen), (QStringList{u"Initech 10:00"_s}));
}

QTEST_MAIN(TstAgenda)
#include "tst_agenda.moc"
