// The opt-in frame log as someone measuring the client reads it: one line per frame with the
// longest time an event held the window's thread, and for a held frame the kind of event and the
// class it went to.

#include "ui/frame_log.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <cstdio>
#include <thread>
#include <unistd.h>

using namespace orvo;

class tst_frame_log : public QObject {
    Q_OBJECT

private slots:
    void heldFramesNameTheirEvent_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("deleteReceiver");
        QTest::addColumn<QString>("named");
        QTest::newRow("a short event is not named") << 2 << false << QString();
        QTest::newRow("a long timer event") << 40 << false << u" in Timer to QTimer"_qs;
        QTest::newRow("a long deferred delete takes its receiver") << 40 << true << u" in DeferredDelete to QTimer"_qs;
    }

    void heldFramesNameTheirEvent()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, deleteReceiver);
        QFETCH(QString, named);

        QTemporaryFile file;
        QVERIFY(file.open());
        std::FILE* out = ::fdopen(::dup(file.handle()), "w");
        QVERIFY(out);
        {
            FrameLog log(out);
            auto* timer = new QTimer;
            QTimerEvent tick(1);
            QEvent remove(QEvent::DeferredDelete);
            QEvent& event = deleteReceiver ? remove : static_cast<QEvent&>(tick);
            log.deliver(timer, &event, [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                if (deleteReceiver) delete timer;
                return true;
            });
            if (!deleteReceiver) delete timer;
            QVERIFY(log.pendingGapMs() >= holdMs);

            QWidget window;
            QEvent update(QEvent::UpdateRequest);
            log.deliver(&window, &update, [] { return true; });
        }
        std::fclose(out);

        QFile read(file.fileName());
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(read.readAll()).trimmed();
        QVERIFY2(line.startsWith(u"[Frame] at "_qs), qPrintable(line));
        QVERIFY2(line.contains(u", longest gap "_qs), qPrintable(line));
        if (named.isEmpty())
            QVERIFY2(line.endsWith(u" ms"_qs), qPrintable(line));
        else
            QVERIFY2(line.endsWith(named), qPrintable(line));
    }
};

QTEST_MAIN(tst_frame_log)
#include "tst_frame_log.moc"
