// Video frames read as images on the processor: each layout the players deliver gives the picture
// the media framework's own conversion gives (its processor path, the one this platform runs).
// The player hands them out from a framework player that lives off the caller's thread.
#include "qt_media_player.h"
#include "video_frame_image.h"

#include <QGuiApplication>
#include <QLocalServer>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>
#include <cstdlib>

using namespace orvo;

Q_DECLARE_METATYPE(QVideoFrameFormat::PixelFormat)

namespace {

// A frame whose every plane holds a pattern that crosses the whole 0–255 scale, so clamping,
// chroma siting and the plane order all show in the colours.
QVideoFrame patternFrame(QVideoFrameFormat::PixelFormat layout, QSize size)
{
    QVideoFrame frame(QVideoFrameFormat(size, layout));
    if (!frame.map(QVideoFrame::WriteOnly)) return {};
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        uchar* bits = frame.bits(plane);
        const int stride = frame.bytesPerLine(plane);
        const int rows = plane == 0 ? size.height() : (size.height() + 1) / 2;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < stride; ++x) bits[y * stride + x] = uchar((x * 7 + y * 13 + plane * 91) & 0xff);
    }
    frame.unmap();
    return frame;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

}  // namespace

class TestVideoFrames : public QObject {
    Q_OBJECT

private slots:
    void layoutsMatchTheFrameworksPicture_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("layout");
        QTest::newRow("I420") << QVideoFrameFormat::Format_YUV420P;
        QTest::newRow("YV12") << QVideoFrameFormat::Format_YV12;
        QTest::newRow("NV12") << QVideoFrameFormat::Format_NV12;
        QTest::newRow("NV21") << QVideoFrameFormat::Format_NV21;
        QTest::newRow("RGBX") << QVideoFrameFormat::Format_RGBX8888;
        QTest::newRow("BGRA") << QVideoFrameFormat::Format_BGRA8888;
        QTest::newRow("UYVY, the framework's own") << QVideoFrameFormat::Format_UYVY;
    }

    void layoutsMatchTheFrameworksPicture()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, layout);
        const QVideoFrame frame = patternFrame(layout, QSize(38, 22));
        QVERIFY(frame.isValid());
        const QImage ours = videoFrameImage(frame);
        const QImage theirs = frame.toImage();
        QCOMPARE(ours.size(), QSize(38, 22));
        QCOMPARE(theirs.size(), ours.size());
        // Rounding differs by a step or two between fixed-point and the framework's tables.
        QVERIFY2(largestDifference(ours, theirs) <= 3, qPrintable(QString::number(largestDifference(ours, theirs))));
    }

    void unreadableFramesGiveNoPicture()
    {
        QVERIFY(videoFrameImage(QVideoFrame()).isNull());
    }

    // The framework's player is built, played, stopped and torn down on the media thread, so that
    // none of its slow steps (its first start, a stop that waits for the pipeline) holds the
    // caller; what it reports comes back to the caller's thread: pictures, state and position.
    void playerWorksOffTheCallersThread()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) QSKIP("ffmpeg is not installed (scripts/install-deps)");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("film.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                                                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=160x90:rate=25"),
                                                QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                                QStringLiteral("-c:v"), QStringLiteral("mpeg4"), path});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);

        // A player asked to go before its framework player was even built goes quietly.
        delete new QtMediaPlayer;

        auto* player = new QtMediaPlayer;
        QVERIFY(player->engineForTesting()->thread() != QThread::currentThread());
        QCOMPARE(player->engineForTesting()->thread(), mediaThread());
        QList<QImage> frames;
        QList<QThread*> heardOn;
        connect(player, &MediaPlayer::frameArrived, this, [&](const QImage& frame) {
            frames.append(frame);
            heardOn.append(QThread::currentThread());
        });
        QSignalSpy failed(player, &MediaPlayer::failed);
        player->setFramesWanted(true);
        player->setSource(QUrl::fromLocalFile(path));
        QCOMPARE(player->source(), QUrl::fromLocalFile(path));
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, 30000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().first().toString()));
        QCOMPARE(frames.first().size(), QSize(160, 90));
        QVERIFY(std::all_of(heardOn.cbegin(), heardOn.cend(), [](QThread* t) { return t == QThread::currentThread(); }));
        QTRY_COMPARE(player->state(), MediaPlayer::State::playing);
        QTRY_VERIFY(player->position() > 0);
        QTRY_VERIFY(player->duration() >= 1900 && player->duration() <= 2100);
        player->stop();
        QCOMPARE(player->position(), qint64(0));
        QTRY_COMPARE(player->state(), MediaPlayer::State::stopped);
        // Torn down while it plays: the caller goes on at once, nothing more is heard.
        player->play();
        QTRY_COMPARE(player->state(), MediaPlayer::State::playing);
        const qsizetype seen = frames.size();
        delete player;
        QCoreApplication::processEvents();
        QCOMPARE(frames.size(), seen);
    }

    // The program ends although the media thread is held: by the framework's start with a sound
    // server that takes the connection and never answers (and GStreamer without its registry), or
    // by any task that never ends. The end does not wait for it past a few seconds.
    void endsWhileTheMediaThreadIsHeld_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("a sound server that never answers") << QStringLiteral("silent sound server");
        QTest::newRow("a task that never ends") << QStringLiteral("endless task");
    }
    void endsWhileTheMediaThreadIsHeld()
    {
        QFETCH(QString, held);
        QTemporaryDir runtime;
        QLocalServer silent;
        const QString socket = runtime.filePath(QStringLiteral("silent"));
        QVERIFY(silent.listen(socket));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVO_TEST_MEDIA_CHILD"), held);
        if (held == QLatin1String("silent sound server")) {
            env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            env.insert(QStringLiteral("GST_REGISTRY"), runtime.filePath(QStringLiteral("registry.bin")));
        }
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(10000));
        // A bound for a process that would never end, not a measure: it ends in a few seconds.
        const bool ended = child.waitForFinished(45000);
        if (!ended) {
            child.kill();
            child.waitForFinished(10000);
        }
        QVERIFY2(ended, "the program waited for its media thread");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

// The child of endsWhileTheMediaThreadIsHeld: a player asked to play, the media thread held, and
// the application ended at once.
int heldMediaThreadChild(int argc, char** argv, const QString& held)
{
    QGuiApplication app(argc, argv);
    auto* player = new QtMediaPlayer(&app);
    player->setAudible(true);
    player->setSource(QUrl::fromLocalFile(QStringLiteral("/nonexistent/note.m4a")));
    player->play();
    if (held == QLatin1String("endless task")) {
        auto* holder = new QObject;
        holder->moveToThread(mediaThread());
        auto* never = new QSemaphore;  // never released, never freed: the thread waits on it to the end
        QMetaObject::invokeMethod(holder, [never] { never->acquire(); });
    }
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const QString held = qEnvironmentVariable("ORVO_TEST_MEDIA_CHILD"); !held.isEmpty()) return heldMediaThreadChild(argc, argv, held);
    QGuiApplication app(argc, argv);
    TestVideoFrames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_video_frames.moc"
