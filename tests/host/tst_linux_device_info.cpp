// The machine's model in the device information: the firmware's product name where it can be
// read, nothing otherwise; never the system's name.
#include "plugins/linux_device_info.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace orvo;

// Feeds the plug-in a file of the test's own in place of the firmware's: each data row gives the
// file's bytes and the model expected from them, and the test compares the resulting map.
class TestLinuxDeviceInfo : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void modelIsTheProductName_data()
    {
        QTest::addColumn<QByteArray>("file");  // "-": no file
        QTest::addColumn<QString>("model");    // empty: no "model"
        QTest::newRow("product name") << QByteArray("ThinkPad X1 Carbon Gen 9\n") << QStringLiteral("ThinkPad X1 Carbon Gen 9");
        QTest::newRow("blank") << QByteArray(" \n") << QString();
        QTest::newRow("unreadable") << QByteArray("-") << QString();
        // The expected model is 120 characters: the control character goes, the space after it
        // stays, and 116 of the 300 x's follow "Box ".
        QTest::newRow("control characters and length") << QByteArray("Box\x07 ") + QByteArray(300, 'x') << QStringLiteral("Box ") + QString(116, u'x');
    }
    void modelIsTheProductName()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, model);
        // Named after the row, so "unreadable" can't find a file another row left in the shared
        // directory.
        const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        if (file != "-") {
            // Closed, and so flushed, at the end of this block, before the plug-in reads it.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        const QVariantMap info = host::LinuxDeviceInfo(path).info();
        // A missing key also reads as an empty string below, so only this check tells absent from
        // empty.
        QCOMPARE(info.contains(QStringLiteral("model")), !model.isEmpty());
        QCOMPARE(info.value(QStringLiteral("model")).toString(), model);
        QCOMPARE(info.value(QStringLiteral("prettyName")).toString(), QSysInfo::prettyProductName());
    }
};

QTEST_GUILESS_MAIN(TestLinuxDeviceInfo)
#include "tst_linux_device_info.moc"
