// The opt-in frame log as someone measuring the client reads it: one line per frame with the
// longest time an event held the window's thread, and for a held frame the kind of event and the
// class it went to.

#include "ui/frame_log.h"
#include "test_main.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace orvo;

namespace {

// The lines a frame log writes while `use` feeds it events.
QStringList linesOf(const std::function<void(FrameLog&)>& use)
{
    QTemporaryFile file;
    if (!file.open()) return {u"no file"_qs};
    std::FILE* out = ::fdopen(::dup(file.handle()), "w");
    if (!out) return {u"no stream"_qs};
    {
        FrameLog log(out);
        use(log);
    }
    std::fclose(out);
    QFile read(file.fileName());
    if (!read.open(QIODevice::ReadOnly)) return {u"no read"_qs};
    return QString::fromUtf8(read.readAll()).trimmed().split(u'\n');
}

}  // namespace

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

        double gapMs = 0;
        const QStringList lines = linesOf([&](FrameLog& log) {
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
            gapMs = log.pendingGapMs();

            QWidget window;
            window.resize(100, 100);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) return;
            QEvent update(QEvent::UpdateRequest);
            log.deliver(&window, &update, [] { return true; });
        });
        QVERIFY(gapMs >= holdMs);
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        QVERIFY2(line.startsWith(u"[Frame] at "_qs), qPrintable(line));
        QVERIFY2(line.contains(u", longest gap "_qs), qPrintable(line));
        // A loaded machine may hold the short event (or the window's first events) past the naming
        // threshold: only a line whose longest gap stayed short must leave it unnamed.
        const double longestMs = line.section(u", longest gap "_qs, 1).section(u' ', 0, 0).toDouble();
        if (named.isEmpty() && longestMs * 1e6 <= double(FrameLog::kNamedGapNs))
            QVERIFY2(line.endsWith(u" ms"_qs), qPrintable(line));
        else if (!named.isEmpty())
            QVERIFY2(line.endsWith(named), qPrintable(line));
    }

    // A window's update requests before it is shown paint nothing: the first line is its first
    // painted frame, not the request that came before it.
    void updatesOfAWindowNotShownAreNoFrames()
    {
        const QStringList lines = linesOf([](FrameLog& log) {
            QWidget window;
            window.resize(100, 100);
            QEvent early(QEvent::UpdateRequest);
            log.deliver(&window, &early, [] { return true; });
            window.winId();  // a native window, not shown yet
            log.deliver(&window, &early, [] { return true; });
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) return;
            QEvent update(QEvent::UpdateRequest);
            log.deliver(&window, &update, [] { return true; });
        });
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(u"[Frame] at "_qs), qPrintable(lines.first()));
    }
};

ORVO_TEST_MAIN(tst_frame_log)
#include "tst_frame_log.moc"
