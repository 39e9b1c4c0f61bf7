// The open-URL plug-in's wait for the desktop's launcher: a launcher that fails is a failure the
// caller hears of, not a success, however long it takes to say so.
#include "plugins/linux_open_url.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QCoro/QCoroTask>

using namespace orvo;
using namespace Qt::StringLiterals;

class TestLinuxLauncher : public QObject {
    Q_OBJECT

private slots:
    void openAndWaitHearsTheLaunchersVerdict_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("opened");
        QTest::newRow("handed over") << u"exit 0"_s << true;
        QTest::newRow("no browser") << u"echo 'no method available for opening' >&2; exit 3"_s << false;
        QTest::newRow("fails without a word") << u"exit 4"_s << false;
        QTest::newRow("runs the browser in the foreground until it is closed") << u"/bin/sleep 1"_s << true;
        // A busy desktop: the launcher refuses after a while, and that is its verdict.
        QTest::newRow("refuses late") << u"/bin/sleep 1; echo 'no method available for opening' >&2; exit 4"_s << false;
        QTest::newRow("refuses late without a word") << u"/bin/sleep 1; exit 3"_s << false;
    }
    void openAndWaitHearsTheLaunchersVerdict()
    {
        QFETCH(QString, script);
        QFETCH(bool, opened);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        QFile launcher(bin.filePath(u"xdg-open"_s));
        QVERIFY(launcher.open(QIODevice::WriteOnly));
        launcher.write(("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + bin.filePath(u"args"_s).toUtf8() + "\"\n" +
                        script.toUtf8() + "\n"));
        launcher.close();
        launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        host::LinuxOpenUrl opener;
        const QUrl address(u"https://calendar.example/render?text=R%26D day&x=-y"_s);
        const bool result = QCoro::waitFor(opener.openAndWait(address));
        qputenv("PATH", path);
        QCOMPARE(result, opened);
        // One argument, the whole address: nothing in it reaches a shell or becomes an option.
        QFile args(bin.filePath(u"args"_s));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()), u"1\n"_s + address.toString(QUrl::FullyEncoded) + u"\n"_s);
    }

    void refusesWhatIsNoAddress()
    {
        host::LinuxOpenUrl opener;
        QVERIFY(!QCoro::waitFor(opener.openAndWait(QUrl(u"not an address"_s))));
    }
};

QTEST_GUILESS_MAIN(TestLinuxLauncher)
#include "tst_linux_launcher.moc"
