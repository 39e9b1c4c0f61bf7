// The preferences plug-in: what is set is read back at once, is in the file once flushed and after
// the plug-in ends (everything, however many changes came in a burst), and a later run reads it.
#include "plugins/linux_preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace orvo::host;

class TestLinuxPreferences : public QObject {
    Q_OBJECT

    static std::unique_ptr<QSettings> file()
    {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvo"),
                                           QStringLiteral("orvo-desk"));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(file()->fileName());
    }

    void keptValuesRoundTrip()
    {
        const QString draft = QStringLiteral("rascunho:fluxo:u1");
        {
            LinuxPreferences prefs;
            QVERIFY(!prefs.value(draft));
            prefs.setValue(draft, QStringLiteral("{\"dados\":{}}"));
            prefs.setValue(QStringLiteral("theme"), QStringLiteral("dark"));
            QCOMPARE(prefs.value(draft).value_or(QVariant()).toString(), QStringLiteral("{\"dados\":{}}"));
            prefs.flush();
            QCOMPARE(file()->value(draft).toString(), QStringLiteral("{\"dados\":{}}"));
            prefs.remove(QStringLiteral("theme"));
            QVERIFY(!prefs.value(QStringLiteral("theme")));
            prefs.flush();
            QVERIFY(!file()->contains(QStringLiteral("theme")));

            // A burst of changes, as typing into a form gives, ends with its last value in the file
            // once the plug-in ends, without a flush of its own.
            for (int i = 0; i <= 200; ++i) prefs.setValue(draft, QString::number(i));
        }
        QCOMPARE(file()->value(draft).toString(), QStringLiteral("200"));
        LinuxPreferences later;
        QCOMPARE(later.value(draft).value_or(QVariant()).toString(), QStringLiteral("200"));
    }

    // The writing thread starts with the first change: reading and flushing alone make none, and
    // neither does a change after the application has ended (it stays in memory).
    void writingThreadStartsWithTheFirstChange_data()
    {
        QTest::addColumn<bool>("quitFirst");
        QTest::newRow("running") << false;
        QTest::newRow("after quitting") << true;
    }

    void writingThreadStartsWithTheFirstChange()
    {
        QFETCH(bool, quitFirst);
        const QString key = QStringLiteral("theme-") + QString::fromLatin1(QTest::currentDataTag());
        LinuxPreferences prefs;
        QVERIFY(!prefs.value(key));
        prefs.flush();
        QVERIFY(!prefs.isWriting());
        if (quitFirst) QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        prefs.setValue(key, QStringLiteral("light"));
        QCOMPARE(prefs.value(key).value_or(QVariant()).toString(), QStringLiteral("light"));
        QCOMPARE(prefs.isWriting(), !quitFirst);
        prefs.flush();
        QCOMPARE(file()->value(key).toString(), quitFirst ? QString() : QStringLiteral("light"));
    }

    void endsWithTheApplication()
    {
        LinuxPreferences prefs;
        prefs.setValue(QStringLiteral("locale"), QStringLiteral("ar"));
        // Quitting writes what is left and ends the writing thread; later changes stay in memory.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        QCOMPARE(file()->value(QStringLiteral("locale")).toString(), QStringLiteral("ar"));
        prefs.setValue(QStringLiteral("locale"), QStringLiteral("de"));
        QCOMPARE(prefs.value(QStringLiteral("locale")).value_or(QVariant()).toString(), QStringLiteral("de"));
    }
};

QTEST_GUILESS_MAIN(TestLinuxPreferences)
#include "tst_linux_preferences.moc"
