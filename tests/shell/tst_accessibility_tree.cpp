// What a screen reader is told on the pages a newcomer meets first: the running application's
// accessibility tree (AT-SPI), read from outside by scripts/accessibility-tree as a screen reader
// reads it, names every button and field, and a confirmation is a dialog named by its title.
// Runs on its own X display and session bus with the accessibility bridge on (CMakeLists.txt).
#include "realtime_fixture.h"
#include "page_settle.h"
#include "demo_catalogue/demo_catalogue.h"
#include "demo_data.h"
#include "my_app.h"
#include "core/motion.h"
#include "shell/ui/router.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "test_main.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// The outcome of one script run. The -1 default is also what readTree returns for a run that was
// killed or crashed, so such a run can't be taken for exit code 0.
struct Reading {
    int exitCode = -1;
    QString output;
};

// The tree as the script reads it while this program keeps answering the bus.
Reading readTree(bool dialog)
{
    QProcess script;
    QStringList arguments{QStringLiteral(ORVO_ACCESSIBILITY_TREE), u"--pid"_s, QString::number(QCoreApplication::applicationPid())};
    if (dialog) arguments << u"--dialog"_s;
    // Merging the channels puts the script's error messages into the same text as the tree, so a
    // failing test prints both.
    script.setProcessChannelMode(QProcess::MergedChannels);
    // The spy waits by running the event loop, which this process needs in order to answer the
    // script's questions about its own widgets. A blocking waitForFinished() here would leave the
    // script waiting for a program that is waiting for it. The spy exists before start(), so even
    // a very quick finish is counted.
    QSignalSpy finished(&script, &QProcess::finished);
    script.start(QStringLiteral(ORVO_SYSTEM_PYTHON), arguments);
    if (!finished.wait(120000)) {
        script.kill();
        // Reaps the killed process before its exit status is read and before QProcess is
        // destroyed. A killed script counts as a crash exit, so the return below gives -1.
        script.waitForFinished();
    }
    return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1, QString::fromUtf8(script.readAll())};
}

}  // namespace

// One data-driven test: each row builds a fresh backend and window, walks to a page, opens a panel
// if asked and has the script read the result. Q_OBJECT sits in a .cpp file, so the moc include at
// the end is required.
class TestAccessibilityTree : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every row, not just this function.
        if (QGuiApplication::platformName() != u"xcb"_s) QSKIP("the accessibility bridge runs on X11 (tst_accessibility_tree_atspi)");
        Motion::setEnabled(false);
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("place");
        // "sheet": the account sheet; "sign out": its confirmation over it; "advanced": the
        // dashboard's Advanced tab
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("heard");  // lines the tree must hold
        QTest::newRow("sign-in") << QString() << u"/login"_s << QString() << QStringList();
        QTest::newRow("my bookings") << u"joao.user"_s << u"/app/my-bookings"_s << QString() << QStringList();
        QTest::newRow("approvals queue") << u"marcos.manager"_s << u"/app/pending"_s << QString() << QStringList();
        // "ticket" is not a route. The test swaps it for the path of the first generated ticket,
        // whose id is only known once the demo data exists.
        QTest::newRow("support inbox with a chat") << u"sofia.support"_s << u"ticket"_s << QString() << QStringList();
        QTest::newRow("support inbox") << u"sofia.support"_s << u"/app/support"_s << QString() << QStringList{u"text 'Search...'"_s};
        QTest::newRow("ticket creation") << u"joao.user"_s << u"/app/support/create"_s << QString()
                                         << QStringList{u"text 'Title'"_s, u"text 'Description'"_s, u"combo box 'Category'"_s,
                                                        u"combo box 'Priority'"_s, u"combo box 'Platform (Optional)'"_s};
        QTest::newRow("users") << u"ana.admin"_s << u"/app/users"_s << QString() << QStringList();
        QTest::newRow("administrator's dashboard") << u"ana.admin"_s << u"/app/dashboard"_s << QString() << QStringList();
        QTest::newRow("administrator's advanced dashboard")
            << u"ana.admin"_s << u"/app/dashboard"_s << u"advanced"_s << QStringList{u"filler 'Most frequent'"_s};
        QTest::newRow("my area's dashboard") << u"bruno.business"_s << u"/app/my-area"_s << QString() << QStringList();
        QTest::newRow("kiosk") << u"kiosk.lobby"_s << u"/kiosk"_s << QString() << QStringList{u"push button 'Conference Room'"_s};
        QTest::newRow("kiosk's room") << u"kiosk.lobby"_s << u"/kiosk/conference_room"_s << QString()
                                      << QStringList{u"text 'YOUR NAME'"_s, u"text 'PURPOSE (OPTIONAL)'"_s};
        QTest::newRow("audit log") << u"ana.admin"_s << u"/app/audit"_s << QString()
                                   << QStringList{u"text 'Search by description...'"_s, u"push button 'Search'"_s,
                                                  u"combo box 'Action'"_s, u"combo box 'Resource'"_s};
        // Entries are matched as substrings, so they may be fragments: the first is the end of a
        // name, the second the start of one, and the part that varies is left out.
        QTest::newRow("my area's tiles and rows") << u"bruno.business"_s << u"/app/my-area"_s << QString()
                                                  << QStringList{u", Waiting on you'"_s, u"push button 'Business, "_s};
        // Object names after "click:" are clicked from left to right, split at '>': first
        // roomCard_BRIEFING_ROOM, then roomBook.
        QTest::newRow("room booking form") << u"joao.user"_s << u"/app/book/rooms"_s << u"click:roomCard_BRIEFING_ROOM>roomBook"_s
                                           << QStringList{u"text 'Purpose'"_s, u"text 'Number of Attendees'"_s,
                                                          u"combo box 'Vertical (optional)'"_s};
        QTest::newRow("event flow's first step") << u"joao.user"_s << u"/app/book"_s << u"click:bookCard1"_s
                                                 << QStringList{u"text 'Event name'"_s, u"text 'Your Name'"_s, u"text 'Employee ID'"_s};
        QTest::newRow("account sheet with the role switcher") << u"carla.multi"_s << u"/app/my-bookings"_s << u"sheet"_s << QStringList();
        QTest::newRow("sign-out confirmation") << u"joao.user"_s << u"/app/my-bookings"_s << u"sign out"_s << QStringList();
    }

    void everyControlIsNamed()
    {
        QFETCH(QString, account);
        QFETCH(QString, place);
        QFETCH(QString, panel);
        QFETCH(QStringList, heard);
        // Passes --dialog for the rows that open a panel over the page. "advanced" stays false
        // because it only switches a tab within the page.
        const bool dialog = panel == u"sheet"_s || panel == u"sign out"_s || panel.startsWith(u"click:"_s);
        RealtimeFixture f;
        // The data must be in place before the sign-in below, which looks the account up by its
        // email.
        standin::generateDemoData(*f.backend, standin::clientDemoCatalogue(), 7, QDate::currentDate());
        if (!account.isEmpty()) {
            const standin::StandInUser* user = f.backend->auth().userByEmail(account);
            QVERIFY(user);
            f.signIn(user->id);
        }
        QWidget window;
        window.resize(1400, 900);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        auto* app = new MyApp(false, &window);
        window.layout()->addWidget(app);
        f.window->viewWidget = &window;
        window.show();
        // The router is looked up and used only once the app has stopped waiting, for which it
        // gets up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!app->isWaiting(), 10000);
        auto* router = app->findChild<Router*>();
        QVERIFY(router);
        if (place == u"ticket"_s) {
            const QList<QJsonObject> tickets = f.backend->data().tickets.all();
            QVERIFY(!tickets.isEmpty());
            place = u"/app/support/"_s + tickets.first().value(u"id"_s).toString();
        }
        if (!place.isEmpty()) router->go(place);
        settle(f);
        if (panel.startsWith(u"click:"_s)) {
            // A panel over the page: its dialog is named, and not by its step line.
            for (const QString& name : panel.mid(6).split(u'>')) {
                QWidget* target = nullptr;
                // The lookup is inside the macro so that it is repeated until the widget turns up;
                // a later target may appear only after the click before it.
                QTRY_VERIFY((target = shown(window, name)) != nullptr);
                QTest::mouseClick(target, Qt::LeftButton);
                settle(f);
            }
            // Without this wait the script could look for a dialog before the panel has opened.
            QTRY_VERIFY(!PanelRoute::routesOf(&window).isEmpty());
        }
        if (panel == u"advanced"_s) {
            QWidget* tab = nullptr;
            QTRY_VERIFY((tab = shown(window, u"dashboardTabAdvanced"_s)) != nullptr);
            QTest::mouseClick(tab, Qt::LeftButton);
            settle(f);
        }
        if (panel == u"sheet"_s || panel == u"sign out"_s) {
            // The account sheet, then its sign-out: the confirmation over the sheet.
            QWidget* chip = nullptr;
            QTRY_VERIFY((chip = shown(window, u"accountChip"_s)) != nullptr);
            QTest::mouseClick(chip, Qt::LeftButton);
            QWidget* signOut = nullptr;
            QTRY_VERIFY((signOut = shown(window, u"profileSignOut"_s)) != nullptr);
            // One open route is the sheet alone. After the sign-out click the count must reach 2,
            // which shows that the confirmation lies over the sheet and has not replaced it.
            QTRY_COMPARE(PanelRoute::routesOf(&window).size(), 1);
            if (panel == u"sign out"_s) {
                QTest::mouseClick(signOut, Qt::LeftButton);
                QTRY_COMPARE(PanelRoute::routesOf(&window).size(), 2);
            }
        }

        const Reading reading = readTree(dialog);
        if (reading.exitCode != 0) qInfo().noquote() << reading.output;
        QCOMPARE(reading.exitCode, 0);
        // Guards against a run that exits with 0 but has read an empty or nearly empty tree.
        QVERIFY2(reading.output.contains(u"push button"_s), qPrintable(reading.output));
        if (account.isEmpty()) {
            // The sign-in page's fields read their labels.
            QVERIFY2(reading.output.contains(u"text 'Username'"_s) && reading.output.contains(u"password text 'Password'"_s),
                     qPrintable(reading.output));
        }
        if (panel == u"sheet"_s) {
            // The role switcher's segments: buttons, the active role's marked selected.
            QVERIFY2(reading.output.contains(u"dialog 'Profile Settings'"_s), qPrintable(reading.output));
            // The newline pins the end of the line: a state list after the name, such as the "
            // [selected, checked]" expected of the User segment, would make this fail.
            QVERIFY2(reading.output.contains(u"push button 'View as Manager'\n"_s), qPrintable(reading.output));
            QVERIFY2(reading.output.contains(u"push button 'View as User'  [selected, checked]"_s), qPrintable(reading.output));
        }
        for (const QString& line : heard) {
            // The whole tree is printed here because the failure message below carries only the
            // missing line.
            if (!reading.output.contains(line)) qInfo().noquote() << reading.output;
            QVERIFY2(reading.output.contains(line), qPrintable(line));
        }
        if (panel == u"sign out"_s) QVERIFY2(reading.output.contains(u"dialog 'Sign out'"_s), qPrintable(reading.output));
        // Checked for every row: a dialog whose name begins with STEP has taken its step line for
        // its title.
        QVERIFY2(!reading.output.contains(u"dialog 'STEP"_s), qPrintable(reading.output));
        // Deletes the app while the window and fixture still exist. A failed check returns before
        // this point; the window then deletes the app as its child, still ahead of the fixture,
        // which was declared first.
        delete app;
    }
};

ORVO_TEST_MAIN(TestAccessibilityTree)
#include "tst_accessibility_tree.moc"
