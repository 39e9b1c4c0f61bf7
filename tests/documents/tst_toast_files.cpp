// Toasts over the window, the window-width classes and opening a document from its address.
#include "core/api_config.h"
#include "core_fakes.h"
#include "platform/plugin_registry.h"
#include "core/theme_provider.h"
#include "stand_in_backend.h"
#include "await.h"
#include "test_environment.h"
#include "documents/file_download.h"
#include "core/motion.h"
#include "documents/ui/document_opener.h"
#include "ui/responsive_helper.h"
#include "ui/notice_room.h"
#include "ui/toast_card.h"
#include "ui/toast_notification.h"
#include "plugins/linux_open_file.h"
#include "test_main.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace orvo;

class TestToastFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;
    // Parent of the toasts, fields and dialogs the tests make, so they go with it. Declared after
    // env, it is also destroyed before it.
    std::unique_ptr<QWidget> window;

    static QList<ToastCard*> toastsOf(QWidget* w) { return w->findChildren<ToastCard*>(); }

private slots:
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        // The toast tests look at cards part of the way through their entry, which needs the
        // animations to run.
        Motion::setEnabled(true);
        window = std::make_unique<QWidget>();
        window->resize(900, 640);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        // The window goes first, while the environment its children were made in still exists. The
        // colour test keeps its ThemeProvider on the stack, so the current provider is cleared
        // before the next test.
        window.reset();
        ThemeProvider::setCurrent(nullptr);
        env.reset();
    }

    // ---- toasts -------------------------------------------------------------------------------

    void toastAppearsAndLeaves()
    {
        auto* page = new QWidget(window.get());
        // The toast is asked for on a child widget, yet its parent must be the window: a card
        // belongs to the whole window and not to the page that raised it.
        QPointer<ToastCard> toast = ToastNotification::show(page, QStringLiteral("Saved"), ToastType::success, 800);
        QVERIFY(toast);
        QCOMPARE(toast->parentWidget(), window.get());
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->message(), QStringLiteral("Saved"));
        QSignalSpy shown(toast.data(), &ToastCard::shown);
        // The card is still entering here, so the signal has yet to come and the spy made above
        // cannot have missed it.
        QVERIFY(toast->progress() < 1.0);
        QVERIFY(shown.wait(2000));
        QCOMPARE(toast->progress(), 1.0);
        // In place: in the lane kept for notices at the foot, 16 px from the left and right edges
        // (the widget keeps room for the shadow).
        const QRect card = toast->geometry().adjusted(8, 8, -8, -8);
        QCOMPARE(card.top(), NoticeRoom::lane(window.get()).top() + NoticeRoom::kMargin);
        QCOMPARE(card.left(), 16);
        // QRect::right() is left + width - 1, hence the extra 1: in the 900 px window the card's
        // last column is 900 - 16 - 1 = 883.
        QCOMPARE(card.right(), window->width() - 16 - 1);
        // The limit covers the 800 ms the toast was given and the time it takes to leave.
        QTRY_VERIFY_WITH_TIMEOUT(!toast, 3000);
    }

    void closeButtonAndEarlyClose()
    {
        QPointer<ToastCard> first = ToastNotification::show(window.get(), QStringLiteral("One"));
        QVERIFY(QSignalSpy(first.data(), &ToastCard::shown).wait(2000));
        QTest::mouseClick(first.data(), Qt::LeftButton, {}, first->closeButtonRect().center());
        // The click only starts the exit: the card still exists here and reports that it is
        // closing, and the pointer turns null later.
        QVERIFY(first->isClosing());
        QTRY_VERIFY(!first);

        // Closing while it still enters turns it round from where it stands.
        QPointer<ToastCard> second = ToastNotification::show(window.get(), QStringLiteral("Two"), ToastType::warning);
        // Waits until the entry has visibly begun; the check below that it has not reached 1.0
        // makes sure that dismiss() interrupts it.
        QTRY_VERIFY(second->progress() > 0.1);
        const qreal reached = second->progress();
        QVERIFY(reached < 1.0);
        second->dismiss();
        // The spy is made after dismiss(), so closed has to arrive later from the event loop; a
        // signal sent within dismiss() itself would be missed and the wait would time out.
        QSignalSpy closed(second.data(), &ToastCard::closed);
        QVERIFY(closed.wait(2000));
        QTRY_VERIFY(!second);
    }

    // An error does not time out: it stays until it is closed or the person acts again in the
    // window. A toast of another kind shown with it, and given the same time, has left by then.
    void errorStaysUntilTheNextAction_data()
    {
        QTest::addColumn<QString>("action");
        // Whether the action closes the error. A modifier alone and a click on the card's own text
        // do not count as acting again.
        QTest::addColumn<bool>("leaves");
        QTest::newRow("a key in a field") << QStringLiteral("key") << true;
        QTest::newRow("a click elsewhere in the window") << QStringLiteral("click") << true;
        QTest::newRow("its close button") << QStringLiteral("close") << true;
        QTest::newRow("a modifier alone") << QStringLiteral("shift") << false;
        QTest::newRow("a click on its text") << QStringLiteral("text") << false;
    }

    void errorStaysUntilTheNextAction()
    {
        QFETCH(QString, action);
        QFETCH(bool, leaves);
        auto* field = new QLineEdit(window.get());
        field->setGeometry(40, 400, 200, 30);
        field->show();
        auto* button = new QPushButton(QStringLiteral("Other"), window.get());
        button->setGeometry(300, 400, 100, 30);
        button->show();
        // Both cards get 100 ms, so the info card serves as the clock: once it has gone, the
        // error's time would have run out too.
        QPointer<ToastCard> info = ToastNotification::show(window.get(), QStringLiteral("Saved"), ToastType::info, 100);
        QPointer<ToastCard> error = ToastNotification::show(window.get(), QStringLiteral("Error creating ticket: refused"), ToastType::error, 100);
        QTRY_VERIFY(!info);
        QVERIFY2(error && !error->isClosing(), "the error left with the time of a toast of another kind");
        // The card must have finished entering before the action, so that its close button and
        // text are clicked where they come to rest.
        QTRY_COMPARE(error->progress(), 1.0);

        if (action == u"key") {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A);
        } else if (action == u"click") {
            // The button has nothing to do with the toast; the click only has to land somewhere in
            // the window outside the card.
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (action == u"close") {
            QTest::mouseClick(error.data(), Qt::LeftButton, {}, error->closeButtonRect().center());
        } else if (action == u"shift") {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Shift);
        } else {
            // The middle of the card stands for its text, away from the close button.
            QTest::mouseClick(error.data(), Qt::LeftButton, {}, error->rect().center());
        }
        if (leaves) {
            QTRY_VERIFY(!error);
            return;
        }
        // Still there once another toast of the same time has come and gone.
        QPointer<ToastCard> clock = ToastNotification::show(window.get(), QStringLiteral("Later"), ToastType::success, 100);
        QTRY_VERIFY(!clock);
        QVERIFY(error && !error->isClosing());
    }

    void severalToastsShowTogether()
    {
        // The lifetimes differ widely, 200 ms against 1500 ms, so that the older card leaves while
        // the newer one is still up.
        QPointer<ToastCard> older = ToastNotification::show(window.get(), QStringLiteral("older"), ToastType::info, 200);
        QPointer<ToastCard> newer = ToastNotification::show(window.get(), QStringLiteral("newer"), ToastType::warning, 1500);
        QCOMPARE(toastsOf(window.get()).size(), 2);
        QTRY_COMPARE(newer->progress(), 1.0);
        // The newer card lies above the older one.
        QCOMPARE(window->childAt(newer->geometry().center()), newer.data());
        // The older card must leave on its own time, without taking the newer one with it.
        QTRY_VERIFY(!older);
        QVERIFY(newer);
        QTRY_VERIFY_WITH_TIMEOUT(!newer, 4000);
    }

    void toastColoursFollowTheTheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("type");
        // For success, error and warning the light row swaps the dark row's background and text;
        // info does not follow this, with 0x18181B behind white text in the dark and plain black
        // on white in the light.
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("accent");
        QTest::newRow("success dark") << true << int(ToastType::success) << QColor(0x14532D) << QColor(0xBBF7D0)
                                      << QColor(0x22C55E);
        QTest::newRow("success light") << false << int(ToastType::success) << QColor(0xBBF7D0) << QColor(0x14532D)
                                       << QColor(0x16A34A);
        QTest::newRow("error dark") << true << int(ToastType::error) << QColor(0x7F1D1D) << QColor(0xFECDD3)
                                    << QColor(0xEF4444);
        QTest::newRow("error light") << false << int(ToastType::error) << QColor(0xFECDD3) << QColor(0x7F1D1D)
                                     << QColor(0xDC2626);
        QTest::newRow("info dark") << true << int(ToastType::info) << QColor(0x18181B) << QColor(Qt::white)
                                   << QColor(Qt::white);
        QTest::newRow("info light") << false << int(ToastType::info) << QColor(Qt::white) << QColor(Qt::black)
                                    << QColor(Qt::black);
        QTest::newRow("warning dark") << true << int(ToastType::warning) << QColor(0x78350F) << QColor(0xFEF3C7)
                                      << QColor(0xF05E1B);
        QTest::newRow("warning light") << false << int(ToastType::warning) << QColor(0xFEF3C7) << QColor(0x78350F)
                                       << QColor(0xD97706);
    }

    void toastColoursFollowTheTheme()
    {
        QFETCH(bool, dark);
        QFETCH(int, type);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QColor, accent);
        // Only the light rows store a preference, and do so before the provider is built. The dark
        // rows leave it unset and so also check that dark is the default.
        if (!dark) env->prefs->values.insert(QString::fromLatin1(ThemeProvider::kPreference), false);
        ThemeProvider theme;
        // Made current before the toast is shown, so that the card finds this provider when it
        // works out its colours.
        ThemeProvider::setCurrent(&theme);
        ToastCard* toast = ToastNotification::show(window.get(), QStringLiteral("x"), ToastType(type));
        QCOMPARE(toast->colors().background, background);
        QCOMPARE(toast->colors().text, text);
        QCOMPARE(toast->colors().accent, accent);
    }

    // ---- window widths ------------------------------------------------------------------------

    void deviceTypes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("type");
        // The rows sit on both sides of each limit: 599 is the last mobile width and 600 the first
        // tablet one, 1199 the last tablet width and 1200 the first desktop one.
        QTest::newRow("599") << 599 << "DeviceType.mobile";
        QTest::newRow("600") << 600 << "DeviceType.tablet";
        QTest::newRow("1199") << 1199 << "DeviceType.tablet";
        QTest::newRow("1200") << 1200 << "DeviceType.desktop";
    }

    void deviceTypes()
    {
        QFETCH(int, width);
        QFETCH(QString, type);
        window->resize(width, 500);
        auto* inner = new QWidget(window.get());
        // At 10 px the widget itself would count as mobile in every row, so the expected types
        // come out only if the window's width is measured.
        inner->resize(10, 10);
        QCOMPARE(enumTextForm(ResponsiveHelper::getDeviceType(inner)), type);
        QCOMPARE(ResponsiveHelper::isMobile(inner), width < 600);
    }

    // ---- opening documents --------------------------------------------------------------------

    void openDocument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("savedName");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("refusal");  // what the system says when it cannot open the file
        QTest::addColumn<qint64>("announced");  // the Content-Length sent; 0: the body's own
        QTest::newRow("signed link") << "/files/report.pdf?sig=abc" << 200 << "report.pdf" << "" << "" << qint64(0);
        // %2F is an encoded slash, so the name decodes to ../../.profile. The file must land
        // directly in the temporary folder, as profile without the folders or the leading dot.
        QTest::newRow("hostile name") << "/files/..%2F..%2F.profile" << 200 << "profile" << "" << "" << qint64(0);
        QTest::newRow("404") << "/files/gone.pdf" << 404 << ""
                             << "Failed to open document: We couldn't find what you were looking for." << "" << qint64(0);
        // Used both as the system's refusal and as the expected text: the reason is shown as it
        // stands, without the "Failed to open document" prefix of a failed download.
        const QString noApp = QStringLiteral("No application is registered as handling this file");
        QTest::newRow("system cannot open it") << "/files/notes.xyz" << 200 << "notes.xyz" << noApp << noApp << qint64(0);
        // The server announces 5000 bytes but sends the 8 of %PDF-1.4, so the download ends early.
        // It must count as a connection failure although the status is 200.
        QTest::newRow("cut short") << "/files/cut.pdf" << 200 << ""
                                   << "Failed to open document: Couldn't reach the server. Try again in a moment." << ""
                                   << qint64(5000);
    }

    void openDocument()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, savedName);
        QFETCH(QString, error);
        QFETCH(QString, refusal);
        QFETCH(qint64, announced);
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        backend.route("GET", QStringLiteral("/files/{name}"), [status, announced](const standin::Request&) {
            standin::Response r{status, QByteArrayLiteral("%PDF-1.4"), {}};
            if (announced > 0) r.announcedLength = announced;
            return r;
        });
        QTemporaryDir temp;
        // The fakes are shared with the registry, so the test can still read what was opened once
        // the task is done.
        auto folders = std::make_shared<test::FakeStandardFolders>();
        folders->temp = temp.path();
        auto opener = std::make_shared<test::FakeOpenFile>();
        if (!refusal.isEmpty()) opener->refusal = refusal;
        platform::PluginRegistry::instance().add(folders);
        platform::PluginRegistry::instance().add(opener);

        auto task = DocumentOpener::openDocument(window.get(), backend.url(path).toString());
        // The progress dialog must be there before the task is awaited: the opener puts it up
        // within the call itself, not after the first answer.
        QVERIFY(window->findChild<QDialog*>(QStringLiteral("documentDownloadProgress")));
        test::await(std::move(task));
        QTRY_VERIFY(!window->findChild<QDialog*>(QStringLiteral("documentDownloadProgress")));
        auto* box = window->findChild<QMessageBox*>(QStringLiteral("documentErrorDialog"));
        if (error.isEmpty()) {
            QVERIFY(!box);
            QCOMPARE(opener->opened.size(), 1);
            QCOMPARE(QFileInfo(opener->opened.first()).fileName(), savedName);
            // The temporary folder's path is made canonical, since the opener is expected to hand
            // over a path with symbolic links resolved.
            QCOMPARE(QFileInfo(opener->opened.first()).absolutePath(), QFileInfo(temp.path()).canonicalFilePath());
            QFile file(opener->opened.first());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArrayLiteral("%PDF-1.4"));
        } else {
            QVERIFY(box);
            QCOMPARE(box->text(), error);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->buttons().first()->text(), QStringLiteral("OK"));
            // Holds for the refused file as well: the fake lists only the files it agreed to open.
            QVERIFY(opener->opened.isEmpty());
            // A refused file was saved whole before the system was asked; a failed download saves nothing.
            QCOMPARE(QDir(temp.path()).entryList(QDir::Files), savedName.isEmpty() ? QStringList() : QStringList{savedName});
        }
    }

    // The desktop's launcher, replaced by a script on PATH: its own message is the reason.
    void launcherExplainsARefusal_data()
    {
        QTest::addColumn<QString>("launcher");  // the program name on PATH
        QTest::addColumn<QString>("script");
        // How long the opener waits for the launcher to end before it takes the file as handed
        // over.
        QTest::addColumn<int>("handOverMs");
        QTest::addColumn<QString>("reason");  // empty: handed over
        // FILE here and in the reason stands for the real path, which is known only once the
        // temporary folder exists.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("opened") << "xdg-open" << "exit 0" << 5000 << "" << QStringList{"FILE"};
        QTest::newRow("no handler")
            << "xdg-open" << "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3" << 5000
            << "xdg-open: no method available for opening 'FILE'" << QStringList{"FILE"};
        // A launcher that fails without printing anything leaves no reason to pass on, so a
        // general text takes its place.
        QTest::newRow("silent failure") << "xdg-open" << "exit 4" << 5000 << "The action failed" << QStringList{"FILE"};
        // Only gio is on PATH in this row, so the opener has to fall back to it. It is called as
        // "gio open FILE", which makes the file the script's $2.
        QTest::newRow("gio without xdg-utils")
            << "gio" << "echo \"gio: file://$2: No application is registered as handling this file\" >&2; exit 2"
            << 5000 << "gio: file://FILE: No application is registered as handling this file" << QStringList{"open", "FILE"};
        // The program runs for 3 s but the opener waits 50 ms, so a launcher still running counts
        // as success. The path to sleep is absolute because PATH holds nothing but the script's
        // folder.
        QTest::newRow("program in the foreground") << "xdg-open" << "exec /bin/sleep 3" << 50 << "" << QStringList{"FILE"};
    }
    void launcherExplainsARefusal()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, script);
        QFETCH(int, handOverMs);
        QFETCH(QString, reason);
        QFETCH(QStringList, arguments);
        QTemporaryDir bin;
        const QString argsLog = bin.filePath(QStringLiteral("args"));
        QFile program(bin.filePath(launcher));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The script first logs each argument on a line of its own, then does what the row asks.
        // Both values go in through one arg() call, so a percent sign in one is not taken for a
        // place marker.
        program.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%1'; done\n%2\n").arg(argsLog, script).toUtf8());
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // PATH is replaced and not extended, so that a launcher installed on the machine is not
        // found in place of the script.
        qputenv("PATH", bin.path().toLocal8Bit());
        const QString file = bin.filePath(QStringLiteral("notes.xyz"));
        host::LinuxOpenFile opener{std::chrono::milliseconds(handOverMs)};
        const std::optional<QString> said = test::await(opener.open(file));
        // Restored before the first comparison, because a failing QCOMPARE returns at once and
        // would leave the later tests with the changed PATH.
        qputenv("PATH", path);
        // No value means the file was handed over and compares as an empty reason. The reason is
        // copied because replace() changes the string in place.
        QCOMPARE(said.value_or(QString()), QString(reason).replace(QStringLiteral("FILE"), file));
        // A launcher still running when the opener stops waiting may not have written its arguments
        // yet on a busy machine.
        const auto argumentsSeen = [&argsLog] {
            QFile log(argsLog);
            // A log that does not exist yet reads as no arguments, so the comparison below simply
            // tries again.
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                                 : QStringList();
        };
        QTRY_COMPARE_WITH_TIMEOUT(argumentsSeen(), arguments.replaceInStrings(QStringLiteral("FILE"), file), 10000);
    }

    void cancelledDocumentShowsNoError()
    {
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        // With the answer held back, the download cannot finish or fail through the server; the
        // cancel button is what ends it.
        backend.setOverride("GET", QStringLiteral("/files/slow.pdf"), {.status = 200, .hold = true});  // never answered
        auto opener = std::make_shared<test::FakeOpenFile>();
        platform::PluginRegistry::instance().add(opener);
        auto task = DocumentOpener::openDocument(window.get(), backend.url(QStringLiteral("/files/slow.pdf")).toString());
        auto* progress = window->findChild<QDialog*>(QStringLiteral("documentDownloadProgress"));
        QVERIFY(progress);
        // Clicked before the task is awaited, since waiting first would block on an answer that
        // does not come.
        QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("cancelDownload")), Qt::LeftButton);
        test::await(std::move(task));
        // Cancelling is the person's own choice, so it ends quietly: no error dialog, and nothing
        // is passed to the system to open.
        QVERIFY(!window->findChild<QMessageBox*>(QStringLiteral("documentErrorDialog")));
        QVERIFY(opener->opened.isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// here, after the class.
ORVO_TEST_MAIN(TestToastFiles)
#include "tst_toast_files.moc"
