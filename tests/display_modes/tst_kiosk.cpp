// The kiosk's addresses: "/kiosk/:room" fixes the kiosk to the room its segment names.
#include "signed_in_app.h"

#include "core/motion.h"
#include "display_modes/ui/kiosk_screen.h"
#include "test_main.h"

#include <QLabel>

using namespace orvo;
using namespace orvo::test;

// Sends a signed-in app to a series of kiosk addresses and checks which room the screen ends up
// fixed to. Each data row gives the address, the enum name expected for the room and a text of
// room labels. The test goes to the address through the router, takes the page it lands on and
// compares the fixed and the selected room with the same expected name.
class TestKiosk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Motion::setEnabled(false); }

    void roomFromTheAddress_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("fixedRoom");  // empty: every room
        QTest::addColumn<QString>("roomsShown");
        QTest::newRow("lower case") << "/kiosk/briefing_room" << "BRIEFING_ROOM" << "Briefing Room";
        QTest::newRow("mixed case") << "/kiosk/Agile_Space" << "AGILE_SPACE" << "Agile Space";
        QTest::newRow("trailing slash") << "/kiosk/thinking_space/" << "THINKING_SPACE" << "Thinking Space";
        // %5F is an encoded underscore, so the segment must be decoded before it is matched:
        // conference%5Froom becomes conference_room.
        QTest::newRow("encoded segment") << "/kiosk/conference%5Froom" << "CONFERENCE_ROOM" << "Conference Room";
        QTest::newRow("no such room") << "/kiosk/lobby" << ""
                                      << "Conference Room · Briefing Room · Thinking Space · Agile Space";
        // %20 decodes to a space, which gives the label's wording; only the enum name with its
        // underscore selects a room.
        QTest::newRow("label, not name") << "/kiosk/conference%20room" << ""
                                         << "Conference Room · Briefing Room · Thinking Space · Agile Space";
        QTest::newRow("no room") << "/kiosk" << ""
                                 << "Conference Room · Briefing Room · Thinking Space · Agile Space";
    }
    void roomFromTheAddress()
    {
        QFETCH(QString, location);
        QFETCH(QString, fixedRoom);
        QFETCH(QString, roomsShown);
        RealtimeFixture f;
        SignedInApp app(f, {QStringLiteral("KIOSK")});
        app.router->go(location);
        auto* kiosk = qobject_cast<KioskScreen*>(app.router->currentPage());
        // The cast gives null when the router landed on another page; the message then shows which
        // address it reached.
        QVERIFY2(kiosk, qPrintable(app.router->location()));
        QCOMPARE(kiosk->fixedRoom() ? enumName(*kiosk->fixedRoom()) : QString(), fixedRoom);
        // A fixed room shows its detail at once under its name; the plain kiosk shows the grid.
        QCOMPARE(kiosk->selectedRoom() ? enumName(*kiosk->selectedRoom()) : QString(), fixedRoom);
        if (kiosk->fixedRoom())
            QCOMPARE(kiosk->findChild<QLabel*>(QStringLiteral("kioskTitle"))->text(), roomsShown);
    }
};

ORVO_TEST_MAIN(TestKiosk)
#include "tst_kiosk.moc"
