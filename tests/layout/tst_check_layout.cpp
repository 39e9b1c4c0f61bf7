// The layout check: silent on a tree that keeps the dependency rule (and on the real tree), and on a
// tree with planted violations it fails and names each one, with nothing else.
#include "test_main.h"
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What one run of the script left behind. The -1 stands until a run has ended normally, so a run
// that did not come off matches neither of the codes the tests expect, 0 and 1.
struct Outcome {
    int exitCode = -1;
    QStringList lines;
};

// Runs the script in a process of its own and hands back what it printed on standard output; its
// standard error is not looked at. Blank lines are dropped, so the newline that ends the output
// adds no empty entry to the exact list comparisons below.
Outcome checkLayout(const QString& appDir)
{
    QProcess process;
    process.start(QStringLiteral(ORVO_PYTHON), {QStringLiteral(ORVO_CHECK_LAYOUT), appDir});
    // False when the script could not be run as well as when it is still busy after 60 s. The
    // default Outcome then fails the calling test on its empty lines.
    if (!process.waitForFinished(60000)) return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // QProcess gives a meaningful exit code for a normal exit only, so a crash is turned into -1
    // here.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

// Copies the folder `from` into `to`.
bool copyTree(const QString& from, const QString& to)
{
    // The walk below uses the same absolute root, so relativeFilePath() cuts it off cleanly:
    // <root>/src/app/core/json.h becomes src/app/core/json.h and lands at that place under `to`.
    const QDir root(QFileInfo(from).absoluteFilePath());
    // The Files filter holds back the folders themselves while Subdirectories still descends into
    // them, so an empty folder of the source does not appear in the copy.
    QDirIterator it(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + root.relativeFilePath(source);
        // QFile::copy() creates no folders and refuses to overwrite, so the target's folder is
        // made first; mkpath() also succeeds when it already exists. The first failure ends the
        // copy and leaves what was copied so far.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) return false;
    }
    return true;
}

}  // namespace

// Each test runs the script on an app folder and compares its whole report, so a surplus line
// fails as surely as a missing one. The first two tests read folders as they stand, while the
// spelling test plants its include in a temporary copy and leaves the fixtures untouched.
class TestCheckLayout : public QObject {
    Q_OBJECT

private slots:
    // The small fixture shows that the script can pass a tree, and the second row holds the
    // application's own sources to the same rule: a forbidden include added there fails this test.
    void treesThatKeepTheRulePass_data()
    {
        QTest::addColumn<QString>("appDir");
        // The path is joined by the compiler from two adjacent literals, so the macro has to
        // expand to a string literal.
        QTest::newRow("fixture") << QStringLiteral(ORVO_LAYOUT_FIXTURES "/keeps_rule");
        QTest::newRow("the application") << QStringLiteral(ORVO_APP_SOURCES);
    }
    void treesThatKeepTheRulePass()
    {
        QFETCH(QString, appDir);
        const Outcome outcome = checkLayout(appDir);
        // The lines are compared before the exit code, so a failure prints the script's own report
        // and not just a wrong number.
        QCOMPARE(outcome.lines, QStringList{QStringLiteral("check-layout: every include follows the layout rule")});
        QCOMPARE(outcome.exitCode, 0);
    }

    // The list below holds 17 problems and the closing summary, 18 lines in all. A violation added
    // to the breaks_rule tree needs its line here and a higher number in the summary.
    void plantedViolationsFail()
    {
        const Outcome outcome = checkLayout(QStringLiteral(ORVO_LAYOUT_FIXTURES "/breaks_rule"));
        QCOMPARE(outcome.exitCode, 1);
        const QStringList expected{
            // The table: an unknown feature, a folder it misses, a cycle.
            QStringLiteral("ORVO_FEATURES: support uses tickets, which is not a feature"),
            QStringLiteral("ORVO_FEATURES: the folder rooms/ is not in the table"),
            QStringLiteral("ORVO_FEATURES: cycle bookings -> calendar -> bookings"),
            QStringLiteral("helpers.cpp: only the composition root lives at the top of the app"),
            // A feature's non-visual code: its own widgets, an undeclared feature, the widget kit.
            QStringLiteral("account/password_rules.cpp:2: \"account/ui/login_page.h\": a feature's non-visual code uses no widgets"),
            QStringLiteral("account/password_rules.cpp:3: \"bookings/booking.h\": account does not declare bookings in ORVO_FEATURES"),
            QStringLiteral("notifications/hub.cpp:2: \"ui/button.h\": a feature's non-visual code uses core/, session/ and the "
                           "features it declares"),
            // A feature's widgets: another feature's widgets (declared or not), the shell's widgets and tables.
            QStringLiteral("account/ui/login_page.cpp:2: \"notifications/ui/bell.h\": no feature includes another feature's ui/: "
                           "go through a route or a registered drawer"),
            QStringLiteral("account/ui/login_page.cpp:3: \"shell/ui/frame.h\": a feature's widgets reach the shell only through "
                           "shell/registry.h and shell/navigation_service.h"),
            QStringLiteral("account/ui/login_page.cpp:4: \"shell/route_table.h\": a feature's widgets reach the shell only through "
                           "shell/registry.h and shell/navigation_service.h"),
            QStringLiteral("notifications/ui/bell.h:3: \"account/ui/login_page.h\": no feature includes another feature's ui/: "
                           "go through a route or a registered drawer"),
            // The base folders.
            QStringLiteral("core/json.cpp:2: \"session/user.h\": core/ uses no other folder of the app"),
            QStringLiteral("session/login_state.cpp:2: \"notifications/hub.h\": session/ uses core/ only"),
            QStringLiteral("shell/router.cpp:2: \"shell/ui/frame.h\": the shell's non-visual code uses no widgets"),
            QStringLiteral("shell/router.cpp:3: \"account/password_rules.h\": the shell never includes a feature: features "
                           "register in shell/registry.h"),
            QStringLiteral("shell/ui/frame.cpp:2: \"account/ui/login_page.h\": the shell never includes a feature: features "
                           "register in shell/registry.h"),
            QStringLiteral("ui/button.h:2: \"shell/registry.h\": the widget kit (ui/) uses core/ only"),
            QStringLiteral("check-layout: 17 problem(s) with the layout rule (README, \"Layout\")"),
        };
        QStringList shown = outcome.lines;
        QStringList wanted = expected;
        // Sorting both sides leaves the order of the report open. Unlike sets, the lists still
        // keep duplicates, so a problem reported twice fails.
        shown.sort();
        wanted.sort();
        QCOMPARE(shown, wanted);
    }

    // One include planted in core/ of a small tree (src/app inside src/), in each spelling the
    // compiler takes: a core -> feature include is found whatever its spelling; what resolves
    // outside the app folder is left alone.
    void everyIncludeSpellingIsResolved_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("problem");  // empty: the tree keeps the rule
        // Shared by rows that spell the include differently: the report names the resolved file
        // relative to the app folder, so "app/rooms/ui/room_card.h" and "../rooms/ui/room_card.h"
        // both come out as rooms/ui/room_card.h.
        const QString intoWidgets = QStringLiteral("\"rooms/ui/room_card.h\": core/ uses no other folder of the app");
        QTest::newRow("quoted, from the app folder") << u"core/planted.cpp"_s << u"#include \"rooms/ui/room_card.h\""_s << intoWidgets;
        QTest::newRow("angle brackets") << u"core/planted.cpp"_s << u"#include <rooms/ui/room_card.h>"_s << intoWidgets;
        QTest::newRow("quoted, from src") << u"core/planted.cpp"_s << u"#include \"app/rooms/ui/room_card.h\""_s << intoWidgets;
        QTest::newRow("angle brackets, from src") << u"core/planted.cpp"_s << u"#include <app/rooms/ui/room_card.h>"_s << intoWidgets;
        // Taken from core/, where the planted file lies, ".." leads back to the app folder and
        // from there into rooms/.
        QTest::newRow("beside the file") << u"core/planted.cpp"_s << u"#include \"../rooms/ui/room_card.h\""_s << intoWidgets;
        // The preprocessor accepts blanks before and after the # and needs none before the <, so a
        // pattern that expects "#include <" would miss this line.
        QTest::newRow("spaced directive") << u"core/planted.cpp"_s << u"  #  include<rooms/ui/room_card.h>"_s << intoWidgets;
        // Here the including file has the other extension; the "a .hpp header" row below turns it
        // round and includes one.
        QTest::newRow("from a .hpp header") << u"core/planted.hpp"_s << u"#include <rooms/ui/room_card.h>"_s << intoWidgets;
        QTest::newRow("from an .inc file") << u"core/planted.inc"_s << u"#include \"app/rooms/ui/room_card.h\""_s << intoWidgets;
        QTest::newRow("a .hpp header") << u"core/planted.cpp"_s << u"#include <rooms/ui/room_view.hpp>"_s
                                       << QStringLiteral("\"rooms/ui/room_view.hpp\": core/ uses no other folder of the app");
        // "..." looks beside the including file first; <...> does not: core/rooms/room.h is core's own.
        QTest::newRow("quoted, found beside first") << u"core/planted.cpp"_s << u"#include \"rooms/room.h\""_s << QString();
        // The same path as the row above with the other brackets: it now resolves from the app
        // folder to the feature rooms/, and the result turns from allowed to forbidden.
        QTest::newRow("angle brackets, not beside") << u"core/planted.cpp"_s << u"#include <rooms/room.h>"_s
                                                    << QStringLiteral("\"rooms/room.h\": core/ uses no other folder of the app");
        // Leads from src back into core/ itself, so the detour through app/ must not count as
        // another folder.
        QTest::newRow("core from src") << u"core/planted.cpp"_s << u"#include <app/core/json.h>"_s << QString();
        QTest::newRow("platform") << u"core/planted.cpp"_s << u"#include <platform/plugin.h>"_s << QString();
        QTest::newRow("Qt") << u"core/planted.cpp"_s << u"#include <QString>"_s << QString();
    }
    void everyIncludeSpellingIsResolved()
    {
        QFETCH(QString, file);
        QFETCH(QString, line);
        QFETCH(QString, problem);
        // Deleted with its contents when the test function returns. A tree per row keeps one row's
        // planted file out of the next row's report.
        QTemporaryDir tree;
        QVERIFY(copyTree(QStringLiteral(ORVO_LAYOUT_FIXTURES "/spellings"), tree.path()));
        // The app folder sits inside src/ so that the rows spelled from src, such as
        // app/core/json.h, have something to resolve against.
        const QString appDir = tree.path() + QStringLiteral("/src/app");
        QVERIFY(QDir().mkpath(QFileInfo(appDir + QLatin1Char('/') + file).path()));
        QFile planted(appDir + QLatin1Char('/') + file);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        // The include is the first line of the file, which is why the expected problem carries
        // ":1:".
        planted.write(line.toUtf8() + '\n');
        // Closing writes out the buffer; the script is another process and could otherwise read an
        // empty file.
        planted.close();

        const Outcome outcome = checkLayout(appDir);
        if (problem.isEmpty()) {
            QCOMPARE(outcome.lines, QStringList{QStringLiteral("check-layout: every include follows the layout rule")});
            QCOMPARE(outcome.exitCode, 0);
        } else {
            // With a single include planted in a tree that otherwise keeps the rule, one problem
            // and the summary are the complete report.
            QCOMPARE(outcome.lines, (QStringList{file + QStringLiteral(":1: ") + problem,
                                                 QStringLiteral("check-layout: 1 problem(s) with the layout rule (README, \"Layout\")")}));
            QCOMPARE(outcome.exitCode, 1);
        }
    }
};

// The class with Q_OBJECT is declared in this .cpp, so moc's output has to be included at the end
// of the same file.
ORVO_TEST_GUILESS_MAIN(TestCheckLayout)
#include "tst_check_layout.moc"
