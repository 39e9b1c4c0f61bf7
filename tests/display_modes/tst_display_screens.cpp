// The venue's screens against the stand-in backend, driven as a person does.
#include "signed_in_app.h"

#include "booking_flow/celebration_frames.h"
#include "core/l10n/local_format.h"
#include "core/motion.h"
#include "display_modes/ui/cinematic_intro.h"
#include "display_modes/ui/intro_loop_screen.h"
#include "display_modes/ui/kiosk_room_card.h"
#include "display_modes/ui/kiosk_screen.h"
#include "display_modes/kiosk_rules.h"
#include "display_modes/launch_film.h"
#include "display_modes/ui/tv_film_scene.h"
#include "display_modes/ui/tv_scene.h"
#include "display_modes/ui/tv_screen.h"
#include "display_modes/ui/watch_pairing_dialog.h"
#include "display_modes/ui/watch_screen.h"
#include "display_modes/booking_check.h"
#include "core/api_service.h"
#include "display_modes/watch_pairing.h"
#include "core_fakes.h"
#include "core/fire_and_forget.h"
#include "core/http_client_factory.h"
#include "fake_clock.h"
#include "platform/plugin_registry.h"
#include "test_environment.h"
#include "ui/adaptive_panel.h"
#include "ui/focus_ring.h"
#include "ui/panel_route.h"
#include "ui/toast_notification.h"

#include "stand_in_data.h"
#include "test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
// The stand-in's agenda covers the real today onwards: the fake clock starts there.
void startToday(RealtimeFixture& f, int hour = 9)
{
    f.clock.startAt(QDateTime(QDate::currentDate(), QTime(hour, 0)));
}
QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// Sends a request to the stand-in as another person (their own session cookie).
int sendAs(RealtimeFixture& f, const QString& userId, const QByteArray& verb, const QString& path, const QByteArray& body = "{}")
{
    QNetworkAccessManager manager;
    QNetworkRequest request(f.backend->url(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Cookie", "auth_session=" + f.backend->sessionFor(userId).toLatin1());
    QNetworkReply* reply = manager.sendCustomRequest(request, verb, body);
    QSignalSpy done(reply, &QNetworkReply::finished);
    [&] { QTRY_VERIFY(reply->isFinished()); }();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}
// The kiosk bound to the conference room, with 10:00 for an hour chosen and a name typed.
KioskScreen* kioskReadyToBook(SignedInApp& app)
{
    app.router->go(u"/kiosk/conference_room"_s);
    auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
    if (!kiosk) return nullptr;
    [&] { QTRY_VERIFY(!kiosk->isLoading()); }();
    QTest::mouseClick(kiosk->findChild<QPushButton*>(u"kioskStart_1000"_s), Qt::LeftButton);
    QTest::mouseClick(kiosk->findChild<QPushButton*>(u"kioskDuration_60"_s), Qt::LeftButton);
    QTest::keyClicks(kiosk->findChild<QLineEdit*>(u"kioskName"_s), u"Visitor"_s);
    return kiosk;
}

// The notice the kiosk shows over itself: its title and text, once it is up.
std::pair<QString, QString> kioskNotice(SignedInApp& app)
{
    QLabel* title = nullptr;
    [&] { QTRY_VERIFY((title = app.window.findChild<QLabel*>(u"confirmTitle"_s)) && title->isVisible()); }();
    return {title ? title->text() : QString(), app.window.findChild<QLabel*>(u"confirmText"_s)->text()};
}

void closeKioskNotice(SignedInApp& app)
{
    auto* ok = app.window.findChild<QPushButton*>(u"confirmAccept"_s);
    QTest::mouseClick(ok, Qt::LeftButton);
    [&] { QTRY_VERIFY(!app.window.findChild<QLabel*>(u"confirmTitle"_s) || !app.window.findChild<QLabel*>(u"confirmTitle"_s)->isVisible()); }();
}

qsizetype roomBookingsOf(RealtimeFixture& f, const QString& room, const QString& start)
{
    return f.backend->data().roomBookings.filtered([&](const QJsonObject& r) {
        return r.value(u"room"_s).toString() == room && r.value(u"startTime"_s).toString() == start;
    }).size();
}

// The watch of the desktop preview, on its rooms page.
WatchScreen* watchOnRooms(SignedInApp& app)
{
    app.router->go(u"/watch"_s);
    WatchScreen* watch = nullptr;
    [&] { QTRY_VERIFY((watch = app.window.findChild<WatchScreen*>()) && watch->isVisible() && watch->items()); }();
    if (!watch) return nullptr;
    watch->goToPage(2);
    [&] { QTRY_VERIFY(watch->placeOf(u"room:AGILE_SPACE"_s).isValid()); }();
    return watch;
}

void tapWatch(WatchScreen* watch, const QString& place)
{
    [&] { QTRY_VERIFY(watch->placeOf(place).isValid()); }();
    QTest::mouseClick(watch, Qt::LeftButton, {}, watch->placeOf(place).center());
}
}  // namespace

class TestDisplayScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Motion::setEnabled(false); }

    // A walk-in books the conference room from the kiosk; the stand-in receives the kiosk's body.
    void kioskBooksARoom()
    {
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        app.router->go(u"/kiosk/conference_room"_s);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        QVERIFY(kiosk);
        QTRY_VERIFY(!kiosk->isLoading());
        auto* book = kiosk->findChild<QPushButton*>(u"kioskBook"_s);
        QCOMPARE(book->text(), u"Pick a time"_s);
        QTest::mouseClick(kiosk->findChild<QPushButton*>(u"kioskStart_1000"_s), Qt::LeftButton);
        QTest::mouseClick(kiosk->findChild<QPushButton*>(u"kioskDuration_60"_s), Qt::LeftButton);
        QVERIFY(!book->isEnabled());  // no name yet
        QTest::keyClicks(kiosk->findChild<QLineEdit*>(u"kioskName"_s), u"   "_s);
        QVERIFY(!book->isEnabled());
        QTest::keyClicks(kiosk->findChild<QLineEdit*>(u"kioskName"_s), u"Visitor"_s);
        // A purpose past its limit is kept whole and holds the booking until it is shortened.
        auto* purpose = kiosk->findChild<QLineEdit*>(u"kioskPurpose"_s);
        purpose->insert(QString(125, u'w'));
        QCOMPARE(purpose->text().size(), 125);
        QVERIFY(!book->isEnabled());
        QVERIFY(kiosk->findChild<QLabel*>(u"kioskPurposeCounter"_s)->text().startsWith(u"5 character(s) over the limit"_s));
        purpose->clear();
        QTest::keyClicks(purpose, u"Workshop"_s);
        QCOMPARE(book->text(), u"Book 10:00"_s);
        QTest::mouseClick(book, Qt::LeftButton);
        QTRY_VERIFY(f.backend->lastRequest("POST", u"/api/rooms"_s));
        const QJsonObject sent = f.backend->lastRequest("POST", u"/api/rooms"_s)->jsonObject();
        QCOMPARE(sent.value(u"room"_s).toString(), u"CONFERENCE_ROOM"_s);
        QCOMPARE(sent.value(u"date"_s).toString(), today());
        QCOMPARE(sent.value(u"startTime"_s).toString(), u"10:00"_s);
        QCOMPARE(sent.value(u"endTime"_s).toString(), u"11:00"_s);
        QCOMPARE(sent.value(u"purpose"_s).toString(), u"Workshop · Visitor"_s);
        // The kiosk holds motion still, and the celebration is still its confirmation: its last
        // frame stays for the scene's time, over the form.
        QWidget* celebration = nullptr;
        QTRY_VERIFY((celebration = app.window.findChild<QWidget*>(u"bookingCreatedCelebration"_s)) && celebration->isVisible());
        QPointer<QWidget> shown(celebration);
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        QVERIFY(shown && shown->isVisible());
        QVERIFY(kiosk->isBooking());
        QCOMPARE(kiosk->findChild<QLineEdit*>(u"kioskName"_s)->text(), u"   Visitor"_s);
        f.clock.advance(celebration::kDurationMs);
        // After the celebration the kiosk reloads and empties the form; the slot is now taken.
        QTRY_VERIFY(!shown || !shown->isVisible());
        QTRY_VERIFY(!kiosk->isBooking());
        QTRY_COMPARE(kiosk->findChild<QLineEdit*>(u"kioskName"_s)->text(), QString());
        QVERIFY(!kiosk->findChild<QPushButton*>(u"kioskStart_1000"_s)->isEnabled());
        QCOMPARE(kiosk->todaysBookingCount(), 1);
    }

    // A walk-in booking whose answer went astray: the kiosk reads the room's day again and says
    // "booked" (the celebration) when the booking is there, and that it failed only when it is not.
    // Nothing is sent twice.
    void kioskBookingWhoseAnswerWentAstray_data()
    {
        QTest::addColumn<QString>("astray");
        QTest::addColumn<bool>("booked");
        QTest::addColumn<QString>("text");  // the notice's text when not booked
        QTest::newRow("made, answer dropped") << u"made"_s << true << QString();
        QTest::newRow("not made, connection dropped") << u"not made"_s << false
                                                      << u"The server did not answer, and the room is not booked. You can book it again."_s;
        QTest::newRow("taken by someone else meanwhile") << u"taken"_s << false << u"The room is already booked at that time"_s;
    }
    void kioskBookingWhoseAnswerWentAstray()
    {
        QFETCH(QString, astray);
        QFETCH(bool, booked);
        QFETCH(QString, text);
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        KioskScreen* kiosk = kioskReadyToBook(app);
        QVERIFY(kiosk);
        if (astray == u"made"_s) f.backend->overrideNext("POST", u"/api/rooms"_s, standin::Override{.cutAfterBytes = 0});
        if (astray == u"not made"_s) f.backend->overrideNext("POST", u"/api/rooms"_s, standin::Override{.dropConnection = true});
        if (astray == u"taken"_s)
            f.backend->data().roomBookings.add({{u"id"_s, u"rb-other"_s}, {u"room"_s, u"CONFERENCE_ROOM"_s}, {u"date"_s, today()},
                                                {u"startTime"_s, u"10:00"_s}, {u"endTime"_s, u"11:00"_s}, {u"purpose"_s, u"Board"_s},
                                                {u"status"_s, u"APPROVED"_s}, {u"attendees"_s, 4}});
        const qsizetype reads = f.backend->countRequests("GET", u"/api/kiosk/agenda"_s);
        QTest::mouseClick(kiosk->findChild<QPushButton*>(u"kioskBook"_s), Qt::LeftButton);
        if (booked) {
            QTRY_VERIFY(app.window.findChild<QWidget*>(u"bookingCreatedCelebration"_s));
            QVERIFY(!app.window.findChild<QLabel*>(u"confirmTitle"_s));
            QCOMPARE(roomBookingsOf(f, u"CONFERENCE_ROOM"_s, u"10:00"_s), 1);
        } else {
            QCOMPARE(kioskNotice(app), std::make_pair(u"Could not book"_s, text));
            QVERIFY(!app.window.findChild<QWidget*>(u"bookingCreatedCelebration"_s));
            QCOMPARE(kiosk->findChild<QLineEdit*>(u"kioskName"_s)->text(), u"Visitor"_s);
        }
        QCOMPARE(f.backend->countRequests("POST", u"/api/rooms"_s), 1);
        QCOMPARE(f.backend->countRequests("GET", u"/api/kiosk/agenda"_s), reads + 1);  // the look
    }

    // The server froze past the kiosk's time-out and the look that follows: the kiosk says the
    // booking is not confirmed (not that it failed) and keeps the form while the notice is up, however
    // long it stays. The server wakes and makes the booking; the visitor presses Book again, the
    // room refuses the slot as taken, and the kiosk finds the booking there and says "booked".
    void kioskFrozenServerThenBookAgain()
    {
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        KioskScreen* kiosk = kioskReadyToBook(app);
        QVERIFY(kiosk);
        const auto restore = qScopeGuard([] { ApiService::setTimeoutForTesting(0); });
        ApiService::setTimeoutForTesting(300);
        f.backend->overrideNext("POST", u"/api/rooms"_s, standin::Override{.hold = true, .handleOnRelease = true});
        f.backend->overrideNext("GET", u"/api/kiosk/agenda"_s, standin::Override{.hold = true});
        QTest::mouseClick(kiosk->findChild<QPushButton*>(u"kioskBook"_s), Qt::LeftButton);
        QCOMPARE(kioskNotice(app).first, u"Booking not confirmed"_s);
        QCOMPARE(kioskNotice(app).second,
                 u"The server did not answer, so the booking may have been made. Look at the room's times before booking again."_s);
        f.clock.advance(kiosk_rules::kIdleMs * 2);
        QCoreApplication::processEvents();
        QCOMPARE(kiosk->findChild<QLineEdit*>(u"kioskName"_s)->text(), u"Visitor"_s);
        f.backend->releaseHeld();  // the server wakes and makes the booking
        QCOMPARE(roomBookingsOf(f, u"CONFERENCE_ROOM"_s, u"10:00"_s), 1);
        ApiService::setTimeoutForTesting(0);
        // The kiosk's own reads fail a while longer: it still shows 10:00 free, and the visitor
        // presses Book again.
        f.backend->setOverride("GET", u"/api/kiosk/agenda"_s, standin::Override{.status = 500});
        closeKioskNotice(app);
        auto* book = kiosk->findChild<QPushButton*>(u"kioskBook"_s);
        QTRY_VERIFY(book->isEnabled());
        f.backend->clearOverrides();
        QTest::mouseClick(book, Qt::LeftButton);
        QTRY_VERIFY(app.window.findChild<QWidget*>(u"bookingCreatedCelebration"_s));
        QCOMPARE(f.backend->countRequests("POST", u"/api/rooms"_s), 2);
        QCOMPARE(roomBookingsOf(f, u"CONFERENCE_ROOM"_s, u"10:00"_s), 1);
    }

    // The watch's quick booking says what became of it under its room; after an answer that went
    // astray it reads the room's day first, and a room booked shows busy at once.
    void watchQuickBookingSaysWhatHappened_data()
    {
        QTest::addColumn<QString>("astray");
        QTest::addColumn<int>("outcome");  // booking_check::Outcome
        QTest::newRow("answered") << QString() << int(booking_check::Outcome::booked);
        QTest::newRow("made, answer dropped") << u"made"_s << int(booking_check::Outcome::booked);
        QTest::newRow("not made, connection dropped") << u"not made"_s << int(booking_check::Outcome::notBooked);
        QTest::newRow("refused") << u"refused"_s << int(booking_check::Outcome::notBooked);
        QTest::newRow("frozen past the time-out") << u"frozen"_s << int(booking_check::Outcome::unknown);
    }
    void watchQuickBookingSaysWhatHappened()
    {
        QFETCH(QString, astray);
        QFETCH(int, outcome);
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"USER"_s});
        WatchScreen* watch = watchOnRooms(app);
        QVERIFY(watch);
        const auto restore = qScopeGuard([] { ApiService::setTimeoutForTesting(0); });
        if (astray == u"made"_s) f.backend->overrideNext("POST", u"/api/rooms"_s, standin::Override{.cutAfterBytes = 0});
        if (astray == u"not made"_s) f.backend->overrideNext("POST", u"/api/rooms"_s, standin::Override{.dropConnection = true});
        if (astray == u"refused"_s)
            f.backend->overrideNext("POST", u"/api/rooms"_s, standin::Override{.status = 400, .body = QByteArray(R"({"message":"No"})")});
        if (astray == u"frozen"_s) {
            ApiService::setTimeoutForTesting(300);
            f.backend->overrideNext("POST", u"/api/rooms"_s, standin::Override{.hold = true, .handleOnRelease = true});
            f.backend->overrideNext("GET", u"/api/kiosk/agenda"_s, standin::Override{.hold = true});
        }
        tapWatch(watch, u"room:AGILE_SPACE"_s);
        tapWatch(watch, u"book"_s);
        QTRY_VERIFY(watch->bookingNote());
        QCOMPARE(watch->bookingNote()->room, u"Agile Space"_s);
        QCOMPARE(int(watch->bookingNote()->outcome), outcome);
        QCOMPARE(f.backend->countRequests("POST", u"/api/rooms"_s), 1);
        if (outcome == int(booking_check::Outcome::booked)) {
            // The room shows busy without waiting for the next reload: no tap offers it again.
            QTRY_VERIFY(!watch->placeOf(u"room:AGILE_SPACE"_s).isValid());
            QCOMPARE(roomBookingsOf(f, u"AGILE_SPACE"_s, u"09:00"_s), 1);
        }
        if (astray != u"frozen"_s) return;
        // The server wakes and makes the booking; a second tap is refused as taken, and the watch
        // finds its booking there.
        f.backend->releaseHeld();
        ApiService::setTimeoutForTesting(0);
        QCOMPARE(roomBookingsOf(f, u"AGILE_SPACE"_s, u"09:00"_s), 1);
        tapWatch(watch, u"room:AGILE_SPACE"_s);
        tapWatch(watch, u"book"_s);
        QTRY_COMPARE(f.backend->countRequests("POST", u"/api/rooms"_s), 2);
        QTRY_VERIFY(watch->bookingNote());
        QCOMPARE(int(watch->bookingNote()->outcome), int(booking_check::Outcome::booked));
        QCOMPARE(roomBookingsOf(f, u"AGILE_SPACE"_s, u"09:00"_s), 1);
    }

    // The room cards fill the grid's height between them (no gaps a room's name could fall into),
    // tall enough that the status pill never paints over the room's name.
    void kioskCardsShareTheGrid()
    {
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        app.router->go(u"/kiosk"_s);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        QVERIFY(kiosk);
        QTRY_VERIFY(!kiosk->isLoading());
        const QList<KioskRoomCard*> cards = kiosk->findChildren<KioskRoomCard*>();
        QVERIFY(cards.size() >= 2);
        QTRY_VERIFY(cards.first()->isVisible());
        QWidget* grid = cards.first()->parentWidget();
        QSet<int> rowTops;
        int lowest = 0;
        for (KioskRoomCard* card : cards) {
            QVERIFY(card->height() >= 170);
            rowTops.insert(card->y());
            lowest = std::max(lowest, card->geometry().bottom());
        }
        QVERIFY2(grid->height() - lowest <= 2, qPrintable(u"%1 of %2"_s.arg(lowest).arg(grid->height())));
        QVERIFY(rowTops.size() >= 2);
    }

    // In a small window the four cards share the body without overlapping, each with its room's
    // name, its status and its count inside it; a short card leaves out the bookings' line first.
    // After hours each card says what a day with no start left gives: free now, no booking, 0 slots.
    void kioskCardsFitTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        QTest::newRow("600x710") << QSize(600, 710) << 1;
        QTest::newRow("600x500") << QSize(600, 500) << 1;
        QTest::newRow("1280x820") << QSize(1280, 820) << 2;
    }
    void kioskCardsFitTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        RealtimeFixture f;
        f.clock.startAt(QDateTime(QDate::currentDate(), QTime(22, 52)));
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        app.window.resize(size);
        app.router->go(u"/kiosk"_s);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        QVERIFY(kiosk);
        QTRY_VERIFY(!kiosk->isLoading());
        const QList<KioskRoomCard*> cards = kiosk->findChildren<KioskRoomCard*>();
        QCOMPARE(cards.size(), 4);
        QTRY_VERIFY(cards.first()->isVisible());
        QTRY_COMPARE(app.window.size(), size);
        QWidget* grid = cards.first()->parentWidget();
        QVERIFY2(kiosk->rect().contains(QRect(grid->mapTo(kiosk, QPoint()), grid->size())), qPrintable(u"%1"_s.arg(grid->height())));
        QSet<int> lefts;
        for (KioskRoomCard* card : cards) {
            const QString room = card->state().label;
            lefts.insert(card->x());
            QVERIFY2(grid->rect().contains(card->geometry()), qPrintable(room));
            for (KioskRoomCard* other : cards)
                if (other != card) QVERIFY2(!card->geometry().intersects(other->geometry()), qPrintable(room));
            const KioskRoomCard::Layout l = card->layout();
            const QList<QRectF> parts{l.pill, l.percent, l.bar, l.name, l.count, l.spans};
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (parts.at(i).isEmpty()) continue;
                QVERIFY2(QRectF(card->rect()).contains(parts.at(i)), qPrintable(u"%1: part %2"_s.arg(room).arg(i)));
                for (qsizetype j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts.at(i).intersects(parts.at(j)), qPrintable(u"%1: parts %2 and %3"_s.arg(room).arg(i).arg(j)));
            }
            QVERIFY2(l.name.width() >= 120 && l.name.height() >= 16, qPrintable(room));
            QVERIFY2(l.count.height() >= 16, qPrintable(room));
            QVERIFY(!card->state().inUse);
            QVERIFY(card->state().spans.isEmpty());
            QCOMPARE(card->state().freeStarts, 0);
        }
        QCOMPARE(lefts.size(), columns);
    }

    // A room with no booking today is "Free all day" only while a start is left: in the evening,
    // with no start left, its card says so instead, in agreement with its "0 slots" line.
    void kioskCardSaysWhatIsLeftOfTheDay_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("line");
        QTest::newRow("morning") << QTime(9, 0) << u"Free all day"_s;
        QTest::newRow("the last start still free") << QTime(19, 20) << u"Free all day"_s;
        QTest::newRow("past the last start") << QTime(19, 45) << u"No more free slots today"_s;
        QTest::newRow("evening") << QTime(21, 10) << u"No more free slots today"_s;
    }
    void kioskCardSaysWhatIsLeftOfTheDay()
    {
        QFETCH(QTime, now);
        QFETCH(QString, line);
        RealtimeFixture f;
        f.clock.startAt(QDateTime(QDate::currentDate(), now));
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        app.router->go(u"/kiosk"_s);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        QVERIFY(kiosk);
        QTRY_VERIFY(!kiosk->isLoading());
        const QList<KioskRoomCard*> cards = kiosk->findChildren<KioskRoomCard*>();
        QCOMPARE(cards.size(), 4);
        for (KioskRoomCard* card : cards) {
            QVERIFY(card->state().spans.isEmpty());
            QCOMPARE(card->state().freeStarts > 0, line == u"Free all day"_s);
            QCOMPARE(card->bookingsLine(), line);
        }
    }

    // Left alone, the kiosk goes back to its rooms with no ring on any of them: the card tapped
    // last does not keep the keyboard the form's field had.
    void kioskAtRestShowsNoRing()
    {
        FocusRing ring;
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        app.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.window));
        QApplication::setActiveWindow(&app.window);
        app.router->go(u"/kiosk"_s);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        QVERIFY(kiosk);
        QTRY_VERIFY(!kiosk->isLoading());
        KioskRoomCard* card = kiosk->findChild<KioskRoomCard*>();
        QTRY_VERIFY(card->isVisible());
        QTest::mouseClick(card, Qt::LeftButton);
        auto* name = kiosk->findChild<QLineEdit*>(u"kioskName"_s);
        QTRY_VERIFY(name->isVisible());
        name->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(name, u"Visitor"_s);
        QTRY_VERIFY(ring.isShown());
        f.clock.advance(kiosk_rules::kIdleMs);
        QTRY_VERIFY(!name->isVisible());
        QApplication::processEvents();
        QVERIFY2(!ring.isShown(), ring.target() ? qPrintable(ring.target()->objectName()) : "");
    }

    // Signed in as anyone but the kiosk account, the kiosk shows the rooms and books nothing.
    void kioskBooksAsTheKioskOnly()
    {
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"ADMIN"_s});
        app.router->go(u"/kiosk/agile_space"_s);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        QTRY_VERIFY(!kiosk->isLoading());
        QTest::mouseClick(kiosk->findChild<QPushButton*>(u"kioskStart_1000"_s), Qt::LeftButton);
        QTest::keyClicks(kiosk->findChild<QLineEdit*>(u"kioskName"_s), u"Visitor"_s);
        QVERIFY(!kiosk->findChild<QPushButton*>(u"kioskBook"_s)->isEnabled());
        QVERIFY(kiosk->findChild<QLabel*>(u"kioskOnlyKiosk"_s)->isVisible());
    }

    // A failed first load is an error with a retry, never "every room free"; polls never overlap.
    void kioskFailedFirstLoad()
    {
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        f.backend->setOverride("GET", u"/api/kiosk/agenda"_s, {.status = 500});
        app.router->go(u"/kiosk"_s);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        QTRY_VERIFY(kiosk->hasLoadError());
        QVERIFY(kiosk->findChild<QLabel*>(u"kioskError"_s)->isVisible());
        QVERIFY(!kiosk->findChild<KioskRoomCard*>()->isVisible());
        // Hold the retry's answer back; refreshes that come meanwhile start no second request.
        f.backend->setOverride("GET", u"/api/kiosk/agenda"_s, {.hold = true});
        const qsizetype before = f.backend->countRequests("GET", u"/api/kiosk/agenda"_s);
        QTest::mouseClick(kiosk->findChild<QPushButton*>(u"kioskRetry"_s), Qt::LeftButton);
        QTRY_COMPARE(f.backend->heldCount(), 1);
        f.clock.advance(45'000 * 2);
        QCoreApplication::processEvents();
        QCOMPARE(f.backend->heldCount(), 1);
        f.backend->clearOverrides();
        f.backend->releaseHeld();
        QTRY_VERIFY(!kiosk->isLoading() && !kiosk->hasLoadError());
        // The retry, then one load for the refreshes that came while it ran.
        QTRY_COMPARE(f.backend->countRequests("GET", u"/api/kiosk/agenda"_s), before + 2);
    }

    // An agenda that cannot be read is an error with a retry on the kiosk, never "Free all day".
    // (The wall takes it as a failed read: see tvWallRidesOutAFailedFirstRead.)
    void unreadableAgendasAreErrors_data()
    {
        QTest::addColumn<QByteArray>("reply");
        const QByteArray ofToday = "{\"engagements\":[],\"roomBookings\":[{\"room\":\"AGILE_SPACE\",\"date\":\"" + today().toLatin1() + "\",";
        QTest::newRow("bookings not a list") << QByteArray(R"({"engagements":[],"roomBookings":{"a":1}})");
        QTest::newRow("a booking not an object") << QByteArray(R"({"engagements":[],"roomBookings":[5]})");
        QTest::newRow("a booking of today without readable hours") << ofToday + R"("startTime":900,"endTime":null}]})";
    }
    void unreadableAgendasAreErrors()
    {
        QFETCH(QByteArray, reply);
        RealtimeFixture f;
        startToday(f, 9);
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        f.backend->setOverride("GET", u"/api/kiosk/agenda"_s, {.status = 200, .body = reply});
        app.router->go(u"/kiosk"_s);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        QVERIFY(kiosk);
        QTRY_VERIFY(kiosk->hasLoadError());
        QVERIFY(kiosk->findChild<QLabel*>(u"kioskError"_s)->isVisible());
    }

    // An engagement approved by a manager reaches the wall at its next read.
    void tvWallFollowsAnApproval()
    {
        RealtimeFixture f;
        startToday(f, 9);
        const QString manager = f.addUser(u"marcos"_s, {u"MANAGER"_s});
        const QString id = f.backend->data().newId(u"bk"_s);
        f.backend->data().bookings.add({{u"id"_s, id}, {u"status"_s, u"UNDER_REVIEW"_s}, {u"date"_s, today()},
                                        {u"startTime"_s, u"10:00"_s}, {u"endTime"_s, u"13:00"_s}, {u"duration"_s, u"THREE_HOURS"_s},
                                        {u"organizationName"_s, u"Acme"_s}, {u"title"_s, u"Acme visit"_s}, {u"createdById"_s, manager}});
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        app.router->go(u"/tv"_s);
        auto* tv = qobject_cast<TvScreen*>(app.router->currentPage());
        QVERIFY(tv);
        QTRY_VERIFY(!tv->isLoading());
        QCOMPARE(tv->snapshot().view.todays.size(), 0);
        QCOMPARE(sendAs(f, manager, "POST", u"/api/bookings/"_s + id + u"/approve"_s), 200);
        f.clock.advance(60'000);
        QTRY_COMPARE(tv->snapshot().view.todays.size(), 1);
        // Today's scene now has content and joins the rotation.
        QVERIFY(tv_rules::scenesWithContent(tv->snapshot().view).contains(tv_rules::Scene::today));
    }

    // In a narrow window the header's date gives way to the time: however long the day's name,
    // the time reads the same (the date is elided before it, not written under it).
    void tvHeaderKeepsTheTimeClear()
    {
        const auto headerEnd = [](const QDate& day) {
            RealtimeFixture f;
            f.clock.startAt(QDateTime(day, QTime(9, 0)));
            SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
            app.router->go(u"/tv"_s);
            auto* tv = qobject_cast<TvScreen*>(app.router->currentPage());
            if (!tv || !QTest::qWaitFor([&] { return !tv->isLoading(); })) return QImage();
            tv->resize(560, 900);
            // The header's far third: the time and the margin beside it.
            return tv->grab(QRect(360, 0, 200, 130)).toImage();
        };
        const QImage shortDate = headerEnd(QDate(2026, 5, 1));       // Friday, May 1
        const QImage longDate = headerEnd(QDate(2026, 9, 30));       // Wednesday, September 30
        QVERIFY(!shortDate.isNull());
        QCOMPARE(longDate, shortDate);
    }

    // A wall whose first read fails shows no error to nobody: the empty week, then the film alone,
    // and it keeps reading until the data comes.
    void tvWallRidesOutAFailedFirstRead()
    {
        RealtimeFixture f;
        startToday(f, 9);
        f.backend->data().bookings.add({{u"id"_s, f.backend->data().newId(u"bk"_s)}, {u"status"_s, u"APPROVED"_s}, {u"date"_s, today()},
                                        {u"startTime"_s, u"10:00"_s}, {u"endTime"_s, u"13:00"_s}, {u"duration"_s, u"THREE_HOURS"_s},
                                        {u"organizationName"_s, u"Acme"_s}, {u"title"_s, u"Acme visit"_s}});
        SignedInApp app(f, {u"KIOSK"_s}, u"kiosk"_s);
        f.backend->setOverride("GET", u"/api/kiosk/agenda"_s, {.status = 503, .body = R"({"message":"agenda unavailable"})"});
        app.router->go(u"/tv"_s);
        auto* tv = qobject_cast<TvScreen*>(app.router->currentPage());
        QVERIFY(tv);
        QTRY_VERIFY(!tv->isLoading());
        QCOMPARE(tv->currentScene(), tv_rules::Scene::week);
        QVERIFY(tv->sceneWidget() && tv->sceneWidget()->isVisible());
        QVERIFY(tv->snapshot().view.thisWeek.isEmpty());
        for (const QLabel* label : tv->findChildren<QLabel*>()) QVERIFY(!label->text().contains(u"unavailable"_s));
        for (const QPushButton* button : tv->findChildren<QPushButton*>()) QVERIFY(button->objectName() == u"wayOut"_s);
        f.clock.advance(tv_rules::sceneDurationMs(tv_rules::Scene::week));
        QTRY_COMPARE(tv->currentScene(), tv_rules::Scene::film);
        QVERIFY(qobject_cast<TvFilmScene*>(tv->sceneWidget()));
        // The film stays alone while reads fail; the next read that answers brings the day.
        const qsizetype reads = f.backend->countRequests("GET", u"/api/kiosk/agenda"_s);
        f.clock.advance(tv_rules::kDataMs);
        QTRY_COMPARE(f.backend->countRequests("GET", u"/api/kiosk/agenda"_s), reads + 1);
        QTRY_COMPARE(HttpClientFactory::transfersInFlight(), 0);
        QCOMPARE(tv->currentScene(), tv_rules::Scene::film);
        f.backend->clearOverrides();
        f.clock.advance(tv_rules::kDataMs);
        QTRY_COMPARE(tv->snapshot().view.todays.size(), 1);
        QCOMPARE(tv->currentScene(), tv_rules::Scene::film);
        // With data the scenes turn again.
        f.clock.advance(tv_rules::sceneDurationMs(tv_rules::Scene::film));
        QTRY_COMPARE(tv->currentScene(), tv_rules::Scene::week);
    }

    // The film is fetched once and loops from its local copy: two loops later it still plays,
    // the stand-in was asked once, and the next film scene plays without asking again. A film
    // the stand-in does not have shows the failure state, and a later scene asks again.
    // A scene keeps a picture of itself between frames; a new snapshot, the other reading
    // direction or another language paints it again, never the picture of before.
    void tvScenePaintsAgainWhenItChanges()
    {
        const QDate today(2025, 3, 26);
        tv_rules::Agenda agenda;
        agenda.engagements.append({{u"date"_s, today.toString(Qt::ISODate)}, {u"startTime"_s, u"10:00"_s},
                                   {u"title"_s, u"Client engagement"_s}, {u"kind"_s, u"ENGAGEMENT"_s}});
        TvSnapshot busy;
        busy.now = QDateTime(today, QTime(9, 0));
        busy.view = tv_rules::weekView(agenda, today);
        TvSnapshot empty;
        empty.now = busy.now;
        empty.view = tv_rules::weekView(tv_rules::Agenda{}, today);
        TvScene scene(tv_rules::Scene::week, busy);
        scene.resize(960, 540);
        const QImage first = scene.grab().toImage();
        QCOMPARE(scene.grab().toImage(), first);
        scene.setSnapshot(empty);
        const QImage emptied = scene.grab().toImage();
        QVERIFY(emptied != first);
        scene.setSnapshot(busy);
        QCOMPARE(scene.grab().toImage(), first);
        scene.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(scene.grab().toImage() != first);
        scene.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(scene.grab().toImage(), first);
        scene.resize(800, 450);
        QCOMPARE(scene.grab().toImage().size(), QSize(800, 450));
    }

    // Today's room rows show a room's name as far as the row has room and end it with an ellipsis
    // there: a long name is not cut short at a fixed count of characters.
    void tvTodayShowsARoomNameAsFarAsItsRow()
    {
        const QDate today(2025, 3, 26);
        const QString longName = u"CONFERENCE_ROOM_OF_THE_THIRD_FLOOR_NORTH_WING_BY_THE_GARDEN"_s;
        QCOMPARE_GT(longName.size(), 40);
        const auto sceneWith = [&](const QString& room) {
            tv_rules::Agenda agenda;
            agenda.roomBookings.append({{u"date"_s, today.toString(Qt::ISODate)}, {u"startTime"_s, u"10:00"_s},
                                        {u"endTime"_s, u"11:00"_s}, {u"room"_s, room}});
            TvSnapshot snapshot;
            snapshot.now = QDateTime(today, QTime(9, 0));
            snapshot.view = tv_rules::weekView(agenda, today);
            TvScene scene(tv_rules::Scene::today, snapshot);
            scene.resize(1600, 900);
            return scene.grab().toImage();
        };
        // The row is wide enough for more than 40 characters: the name's end shows.
        QVERIFY(sceneWith(longName) != sceneWith(longName.left(40)));
        // A name longer than any row ends in the ellipsis where the row ends, whatever follows.
        const QString endless = longName.repeated(60);
        QCOMPARE(sceneWith(endless), sceneWith(endless.left(2000) + u"X"_s));
    }

    // A day's column holds what it counts at every size of the wall, in either reading direction:
    // its first engagements and, under them, the line counting the others, all inside the scene;
    // the count's pill never covers the day's number.
    void tvWeekColumnsHoldWhatTheyCount_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("shown");
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const char* way = direction == Qt::LeftToRight ? "ltr" : "rtl";
            QTest::addRow("1920x1080 %s", way) << QSize(1920, 1080) << direction << 4;
            QTest::addRow("1280x720 %s", way) << QSize(1280, 720) << direction << 4;
            QTest::addRow("880x620 %s", way) << QSize(880, 620) << direction << 4;
            // Too narrow for the count beside the day's number: the pill goes under it.
            QTest::addRow("640x620 %s", way) << QSize(640, 620) << direction << 4;
            // Too low for four at the smallest type: fewer, and the line counts the rest.
            QTest::addRow("640x360 %s", way) << QSize(640, 360) << direction << 3;
        }
    }
    void tvWeekColumnsHoldWhatTheyCount()
    {
        QFETCH(QSize, size);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, shown);
        const QDate today(2025, 3, 26);
        tv_rules::Agenda agenda;
        for (int i = 1; i <= 20; ++i)
            agenda.engagements.append({{u"date"_s, today.toString(Qt::ISODate)}, {u"startTime"_s, u"10:00"_s},
                                       {u"title"_s, u"Client visit %1"_s.arg(i)}, {u"kind"_s, u"ENGAGEMENT"_s}});
        TvSnapshot snapshot;
        snapshot.now = QDateTime(today, QTime(9, 0));
        snapshot.view = tv_rules::weekView(agenda, today);
        TvScene scene(tv_rules::Scene::week, snapshot);
        scene.setLayoutDirection(direction);
        scene.resize(size);
        scene.grab();
        const auto boxOf = [&](const QString& text, int which = 0) {
            for (const TvScene::PaintedText& t : scene.paintedTexts())
                if (t.text == text && which-- == 0) return t.box;
            return QRectF();
        };
        int titles = 0;
        for (const TvScene::PaintedText& t : scene.paintedTexts()) {
            QVERIFY2(QRectF(scene.rect()).contains(t.box), qPrintable(t.text));
            if (t.text.startsWith(u"Client visit"_s)) ++titles;
        }
        QCOMPARE(titles, shown);
        const QRectF more = boxOf(u"+%1 more"_s.arg(20 - shown));
        QVERIFY(!more.isEmpty());
        QVERIFY(more.top() >= boxOf(u"Client visit %1"_s.arg(shown)).bottom());
        // The title's count (20) comes first, the day's pill (20) second.
        const QRectF pill = boxOf(u"20"_s, 1);
        const QRectF day = boxOf(u"26"_s);
        QVERIFY(!pill.isEmpty() && !day.isEmpty());
        QVERIFY2(!pill.intersects(day), qPrintable(u"pill %1,%2 %3x%4 over the day"_s.arg(pill.x()).arg(pill.y()).arg(pill.width()).arg(pill.height())));
        QVERIFY(pill.bottom() <= boxOf(u"Client visit 1"_s).top());
    }

    // Today's rows read the same way: the times at the leading end (the right in a right-to-left
    // language) and what they are for after them, for an engagement as for a room booking whose
    // name is written in Latin letters.
    void tvTodayRowsReadOneWay_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void tvTodayRowsReadOneWay()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const QDate today(2025, 3, 26);
        tv_rules::Agenda agenda;
        agenda.engagements.append({{u"date"_s, today.toString(Qt::ISODate)}, {u"startTime"_s, u"10:00"_s},
                                   {u"title"_s, u"Client visit"_s}, {u"kind"_s, u"ENGAGEMENT"_s}});
        agenda.roomBookings.append({{u"date"_s, today.toString(Qt::ISODate)}, {u"startTime"_s, u"11:00"_s},
                                    {u"endTime"_s, u"12:00"_s}, {u"room"_s, u"CONFERENCE_ROOM"_s}});
        TvSnapshot snapshot;
        snapshot.now = QDateTime(today, QTime(9, 0));
        snapshot.view = tv_rules::weekView(agenda, today);
        TvScene scene(tv_rules::Scene::today, snapshot);
        scene.setLayoutDirection(direction);
        scene.resize(880, 620);
        scene.grab();
        QHash<QString, QRectF> box;
        for (const TvScene::PaintedText& t : scene.paintedTexts()) box.insert(t.text, t.box);
        const QString times = LocalFormat::digits(u"11:00"_s) + u"–"_s + LocalFormat::digits(u"12:00"_s);
        QVERIFY(box.contains(u"Client visit"_s) && box.contains(times) && box.contains(u"CONFERENCE ROOM"_s));
        const bool rtl = direction == Qt::RightToLeft;
        // The start time on the leading side of the title; the booking's times likewise of the room.
        QCOMPARE(box.value(LocalFormat::digits(u"10:00"_s)).center().x() > box.value(u"Client visit"_s).center().x(), rtl);
        QCOMPARE(box.value(times).center().x() > box.value(u"CONFERENCE ROOM"_s).center().x(), rtl);
        QVERIFY(!box.value(times).intersects(box.value(u"CONFERENCE ROOM"_s)));
    }

    void tvFilmLoopsFromOneFetch()
    {
        if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty()) QSKIP("ffmpeg is not installed (scripts/install-deps)");
        QTemporaryDir folder;
        const QString path = folder.filePath(u"film.mp4"_s);
        QProcess ffmpeg;
        ffmpeg.start(u"ffmpeg"_s, {u"-y"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=size=160x90:rate=25"_s,
                                   u"-t"_s, u"1"_s, u"-pix_fmt"_s, u"yuv420p"_s, u"-c:v"_s, u"mpeg4"_s, path});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        QFile made(path);
        QVERIFY(made.open(QIODevice::ReadOnly));
        RealtimeFixture f;
        LaunchFilm::instance().reset();
        const QString filmPath = u"/uploads/orvo-launch.mp4"_s;
        {
            TvFilmScene missing(TvSnapshot{});
            missing.resize(1280, 720);
            missing.show();
            QTRY_COMPARE(missing.filmState(), TvFilmScene::FilmState::failed);
        }
        QCOMPARE(f.backend->countRequests("GET", filmPath), 1);
        f.backend->data().launchFilm = made.readAll();
        TvFilmScene scene(TvSnapshot{});
        scene.resize(1280, 720);
        scene.show();
        QTRY_COMPARE_WITH_TIMEOUT(scene.filmState(), TvFilmScene::FilmState::ready, 20000);
        QVERIFY(scene.playedSource().isLocalFile());
        const QFileInfo copy(scene.playedSource().toLocalFile());
        QCOMPARE(copy.size(), f.backend->data().launchFilm.size());
        QCOMPARE(copy.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        qint64 last = 0;
        int loops = 0;
        const bool looped = QTest::qWaitFor([&] {
            const qint64 at = scene.position();
            if (at + 300 < last) ++loops;
            last = at;
            return loops >= 2 || scene.filmState() != TvFilmScene::FilmState::ready;
        }, 20000);
        QVERIFY2(looped && loops >= 2, qPrintable(u"loops seen: %1"_s.arg(loops)));
        QCOMPARE(scene.filmState(), TvFilmScene::FilmState::ready);
        QCOMPARE(f.backend->countRequests("GET", filmPath), 2);
        TvFilmScene next(TvSnapshot{});
        next.show();
        QTRY_COMPARE_WITH_TIMEOUT(next.filmState(), TvFilmScene::FilmState::ready, 20000);
        QCOMPARE(f.backend->countRequests("GET", filmPath), 2);
        LaunchFilm::instance().reset();
    }

    void pairingApprovedAndRefused()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        // A watch asks for a code.
        QNetworkAccessManager manager;
        QNetworkRequest ask(f.backend->url(u"/api/watch/pairing"_s));
        ask.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = manager.post(ask, "{}");
        QTRY_VERIFY(reply->isFinished());
        const auto code = watch_pairing::readCodeReply(QJsonDocument::fromJson(reply->readAll()).object());
        reply->deleteLater();
        QVERIFY(code);

        app.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.window));
        QApplication::setActiveWindow(&app.window);
        for (const bool right : {false, true}) {
            fireAndForget(showWatchPairing(app.router->currentPage()), u"test"_s);
            WatchPairingDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = app.window.findChild<WatchPairingDialog*>()) != nullptr);
            auto* field = dialog->findChild<QLineEdit*>(u"watchPairingCode"_s);
            // Ready for the code as it opens.
            QTRY_VERIFY(field->hasFocus());
            auto* connectButton = dialog->findChild<QPushButton*>(u"watchPairingConnect"_s);
            // Five characters never reach the backend.
            QTest::keyClicks(field, code->code.left(5).toLower());
            QCOMPARE(field->text(), code->code.left(5));
            QTest::mouseClick(connectButton, Qt::LeftButton);
            QCOMPARE(dialog->findChild<QLabel*>(u"watchPairingError"_s)->text(), u"Type the six characters shown on the watch."_s);
            QCOMPARE(f.backend->countRequests("POST", u"/api/watch/pairing/approve"_s), right ? 1 : 0);
            field->clear();
            QTest::keyClicks(field, right ? code->code : u"ZZZZZ2"_s);
            QTest::keyClick(field, Qt::Key_Return);
            if (right) {
                QTRY_VERIFY(dialog->isApproved());
                QCOMPARE(dialog->findChild<QLabel*>(u"watchPairingTitle"_s)->text(), u"Watch connected"_s);
            } else {
                QTRY_VERIFY(!dialog->findChild<QLabel*>(u"watchPairingError"_s)->text().isEmpty());
                QVERIFY(!dialog->isApproved());
                QCOMPARE(dialog->findChild<QLabel*>(u"watchPairingError"_s)->text(),
                         u"This code is not valid. Check the watch and try again."_s);
                // The keyboard is back in the field, the refused code chosen to be typed over.
                QTRY_VERIFY(field->hasFocus());
                QCOMPARE(field->selectedText(), u"ZZZZZ2"_s);
                // Typing a new code takes the refusal of the old one away.
                QTest::keyClicks(field, u"K"_s);
                QVERIFY(dialog->findChild<QLabel*>(u"watchPairingError"_s)->isHidden());
                QCOMPARE(dialog->findChild<QLabel*>(u"watchPairingError"_s)->text(), QString());
            }
            QTest::mouseClick(right ? connectButton : dialog->findChild<QPushButton*>(u"watchPairingCancel"_s), Qt::LeftButton);
            QTRY_VERIFY(!app.window.findChild<WatchPairingDialog*>());
        }
        // The waiting watch now receives a session of the approving user.
        QNetworkRequest poll(f.backend->url(watch_pairing::pollPath(code->code, code->secret)));
        reply = manager.get(poll);
        QTRY_VERIFY(reply->isFinished());
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        QCOMPARE(answer.value(u"estado"_s).toString(), u"aprovado"_s);
        QVERIFY(answer.value(u"cookie"_s).toString().startsWith(u"auth_session="_s));
    }

    // A code pasted from elsewhere, separators and all, keeps its six characters: the field cuts
    // what it takes only once the separators are out.
    void pairingTakesAPastedCode_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hyphenated") << "kjy-ufb" << "KJYUFB";
        QTest::newRow("spaced, with a line break") << "KJY UFB\n" << "KJYUFB";
        QTest::newRow("longer than a code") << "kjy-ufb-7" << "KJYUFB";
    }
    void pairingTakesAPastedCode()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        WatchPairingDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* field = dialog.findChild<QLineEdit*>(u"watchPairingCode"_s);
        field->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), shown);
        QCOMPARE(field->cursorPosition(), 6);
        // Full: one more character typed anywhere is refused.
        field->setCursorPosition(2);
        QTest::keyClicks(field, u"x"_s);
        QCOMPARE(field->text(), shown);
    }

    // The logo film plays its reveal sound (shipped with the program) with its own clock, unless
    // silent or without motion; a desktop without sound output leaves it silent and it still ends.
    // The sound plays in a process of its own: the media framework is never loaded into the client.
    void logoFilmRevealSound_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("motion");
        QTest::addColumn<bool>("played");
        QTest::newRow("with sound") << false << true << true;
        QTest::newRow("silent") << true << true << false;
        QTest::newRow("reduced motion") << false << false << false;
    }
    void logoFilmRevealSound()
    {
        QFETCH(bool, silent);
        QFETCH(bool, motion);
        QFETCH(bool, played);
        QFile sound(QUrl(QString::fromLatin1(CinematicIntro::kSound)).toString(QUrl::RemoveScheme).prepend(u':'));
        QVERIFY(sound.open(QIODevice::ReadOnly));
        QVERIFY(sound.size() > 4000);
        const QByteArray head = sound.read(3);
        QVERIFY(head == "ID3" || (uchar(head.at(0)) == 0xFF && (uchar(head.at(1)) & 0xE0) == 0xE0));
        CinematicIntro::setSoundWaitMs(60'000);  // the libraries may load slowly on a busy machine
        Motion::setEnabled(motion);
        int ended = 0;
        {
            CinematicIntro film([&ended] { ++ended; }, nullptr, silent);
            film.resize(640, 480);
            film.show();
            if (motion) {
                QTRY_VERIFY_WITH_TIMEOUT(film.clockValue() > 0, 60'000);
                QTest::mouseClick(&film, Qt::LeftButton);  // a skip stops the sound
            }
            QTRY_COMPARE(ended, 1);
            QCOMPARE(film.playedSound(), played);
        }
        QFile maps(u"/proc/self/maps"_s);
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        for (const char* library : {"orvo_media", "libQt6Multimedia", "libgstreamer", "libpulse"})
            QVERIFY2(!mapped.contains(library), library);
        Motion::setEnabled(false);
        CinematicIntro::setSoundWaitMs(400);
        QCOMPARE(ended, 1);
    }

    // The recorder writes 62 frames of 640 by 640 that a GIF reader reads back, in place of the
    // last recording; its ruler and its outcome, a failure too, are read in full over the film.
    void recorderWritesAGif()
    {
        if (QStandardPaths::findExecutable(u"giftext"_s).isEmpty()) QSKIP("giftext (giflib-tools) is not installed");
        TestEnvironment env;
        QTemporaryDir downloads;
        auto folders = std::make_shared<FakeStandardFolders>();
        folders->down = downloads.path();
        platform::PluginRegistry::instance().add(folders);
        const QString path = downloads.filePath(u"orvo-intro.gif"_s);
        IntroLoopScreen page;
        page.resize(900, 800);
        page.show();
        const auto onTop = [&page](const QString& name) {
            const QWidget* box = page.findChild<QWidget*>(name);
            return box && box->isVisible() && page.childAt(box->geometry().center()) == box;
        };
        QTRY_VERIFY(page.findChild<CinematicIntro*>());
        QVERIFY(onTop(u"introLoopRuler"_s));
        QSignalSpy finished(&page, &IntroLoopScreen::recordingFinished);
        // A link of that name is never written through: the failure says so, whole.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(u"target.gif"_s);
        QVERIFY(QFile::link(target, path));
        QTest::keyClick(&page, Qt::Key_U);
        QTest::keyClick(&page, Qt::Key_U);  // a second press starts nothing
        QVERIFY(page.isRecording());
        QVERIFY(onTop(u"introLoopProgress"_s));
        QVERIFY(finished.wait(120'000));
        QCOMPARE(finished.size(), 1);
        QVERIFY2(page.notice() && page.notice()->startsWith(u"Falhou: FileSystemException: "_s) && page.notice()->contains(path),
                 qPrintable(page.notice().value_or(QString())));
        QVERIFY(!QFileInfo::exists(target));
        auto* notice = page.findChild<QLabel*>(u"introLoopNotice"_s);
        QCOMPARE(notice->text(), *page.notice());
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
        QVERIFY(onTop(u"introLoopNotice"_s));
        QCOMPARE(page.lap(), 1);
        // The next recording takes the place of the file of that name.
        QVERIFY(QFile::remove(path));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("the last recording");
        existing.close();
        QTest::keyClick(&page, Qt::Key_U);
        QVERIFY(finished.wait(120'000));
        QVERIFY2(page.notice() && page.notice()->startsWith(u"orvo-intro.gif baixado · "_s), qPrintable(page.notice().value_or(QString())));
        QCOMPARE(page.lap(), 2);
        QCOMPARE(page.savedPath(), QFileInfo(path).canonicalFilePath());
        QCOMPARE(QDir(downloads.path()).entryList(QDir::Files), QStringList{u"orvo-intro.gif"_s});
        QCOMPARE(notice->text(), *page.notice());
        QTRY_VERIFY(page.findChild<CinematicIntro*>());
        QVERIFY(onTop(u"introLoopNotice"_s));
        QVERIFY(onTop(u"introLoopRuler"_s));
        QProcess reader;
        reader.start(u"giftext"_s, {page.savedPath()});
        QVERIFY(reader.waitForFinished(60'000));
        const QString text = QString::fromLatin1(reader.readAllStandardOutput());
        QVERIFY2(text.contains(u"Screen Size - Width = 640, Height = 640"_s), qPrintable(text.left(400)));
        QCOMPARE(text.count(u"Image #"_s), IntroLoopScreen::kFrames);
        QCOMPARE(text.count(u"Image Size - Left = 0, Top = 0, Width = 640, Height = 640"_s), IntroLoopScreen::kFrames);
    }
};

ORVO_TEST_MAIN(TestDisplayScreens)
#include "tst_display_screens.moc"
