// A voice note recorded by the real recorder (QtMultimedia) from a test tone: a private PulseAudio
// server whose default microphone is a sine source. The file is read back by a media probe as AAC
// in MPEG-4, sent through the stand-in backend, and played back in the conversation's inline
// player. Skips, saying why, where no sound server can start.
//
// Run with ORVO_TEST_SOUND_SERVER=silent, the sound server takes connections and never answers (one
// starting up or stuck) and GStreamer starts without its registry (a first start, which scans every
// plug-in): the recorder gets ready without holding the window's thread.
#include "realtime_fixture.h"
#include "signed_in_app.h"

#include "core/motion.h"
#include "linux_audio_recording.h"
#include "platform/plugin_registry.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/ui/conversation_view.h"
#include "ticket_chat/ui/ticket_chat_widget.h"
#include "ticket_chat/voice_note_folder.h"
#include "ticket_chat/voice_note_length.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QRegularExpression>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace orvo;
using namespace orvo::test;

namespace {

using Readiness = platform::AudioRecording::Readiness;

// A machine kept busy: spinning processes, two more than it has cores, each ending by itself after
// `seconds` at the latest.
class BusyMachine {
public:
    explicit BusyMachine(int seconds)
    {
        for (int i = 0; i < QThread::idealThreadCount() + 2; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("timeout"), {QString::number(seconds), QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            spinners_.push_back(std::move(p));
        }
    }
    ~BusyMachine()
    {
        // timeout passes the signal on to its spinner.
        for (auto& p : spinners_) p->terminate();
        for (auto& p : spinners_) p->waitForFinished(5000);
    }

private:
    std::vector<std::unique_ptr<QProcess>> spinners_;
};

// The length of the note's sound in milliseconds, as a media probe reads it (ffprobe), or as the
// chat reads it where no probe is installed; -1 when it holds none.
qint64 lengthOf(const QString& path)
{
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty()) return voice_note_length::ofFile(path).value_or(-1);
    QProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
                          QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
    probe.waitForFinished(20000);
    bool ok = false;
    const double seconds = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? qint64(seconds * 1000) : -1;
}

// Turns the calling thread without running its events until `done` holds or `ms` have passed:
// what happens meanwhile happens without it.
template <typename Condition>
bool holdThreadUntil(Condition done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

}  // namespace

class TestVoiceNoteRecording : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;
    QProcess server;
    QString skipReason;
    // A sound server that takes connections and never answers (ORVO_TEST_SOUND_SERVER=silent).
    QLocalServer silentServer;
    bool silent = qEnvironmentVariable("ORVO_TEST_SOUND_SERVER") == QLatin1String("silent");

    // A recorder ready to record against the test's server.
    std::unique_ptr<host::LinuxAudioRecording> readyRecorder()
    {
        auto recorder = std::make_unique<host::LinuxAudioRecording>();
        recorder->prepare();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(recorder->readiness(), Readiness::Ready, 60000); }();
        return recorder;
    }

    // The codec of the file's first audio stream as a media probe reads it; empty when none ran.
    static QString probeCodec(const QString& path)
    {
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (!ffprobe.isEmpty()) {
            QProcess probe;
            probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a:0"),
                                  QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name,sample_rate,channels:format=format_name,duration"),
                                  QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), path});
            probe.waitForFinished(20000);
            return QString::fromUtf8(probe.readAllStandardOutput());
        }
        const QString discoverer = QStandardPaths::findExecutable(QStringLiteral("gst-discoverer-1.0"));
        if (discoverer.isEmpty()) return {};
        QProcess probe;
        probe.start(discoverer, {path});
        probe.waitForFinished(20000);
        return QString::fromUtf8(probe.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        if (silent) {
            const QString socket = runtime.filePath(QStringLiteral("silent"));
            QVERIFY(silentServer.listen(socket));
            qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toUtf8());
            qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
            // A registry not made yet: GStreamer scans every plug-in, as on a first start.
            qputenv("GST_REGISTRY", runtime.filePath(QStringLiteral("registry.bin")).toUtf8());
            skipReason = QStringLiteral("the sound server of this run never answers");
            return;
        }
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty()) {
            skipReason = QStringLiteral("no PulseAudio server installed (Debian package pulseaudio)");
            return;
        }
        // A server of this test alone: its own runtime folder, a silent speaker and a 440 Hz tone
        // as the microphone.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime.filePath(QStringLiteral("pulse")));
        env.insert(QStringLiteral("HOME"), runtime.path());
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                  QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                                  QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix"),
                                  QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=quiet"),
                                  QStringLiteral("-L"), QStringLiteral("module-sine-source source_name=tone frequency=440"),
                                  QStringLiteral("--log-target=stderr")});
        const QString socket = runtime.filePath(QStringLiteral("pulse/native"));
        if (!server.waitForStarted(10000) || !QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000)) {
            skipReason = QStringLiteral("the PulseAudio server did not start: ") + QString::fromUtf8(server.readAll()).left(300);
            return;
        }
        qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        QProcess pactl;
        pactl.setProcessEnvironment(env);
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), QStringLiteral("tone")});
        pactl.waitForFinished(5000);
        if (QMediaDevices::audioInputs().isEmpty()) skipReason = QStringLiteral("the sound server offers no microphone to QtMultimedia");
    }
    void cleanupTestCase()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }

    void recordsSendsAndPlaysBack()
    {
        if (!skipReason.isEmpty()) QSKIP(qPrintable(skipReason));
        RealtimeFixture f;
        SignedInApp app(f, {QStringLiteral("USER")});
        QTemporaryDir notes;
        voice_note_folder::setBaseForTesting(notes.path());
        auto recorder = std::make_shared<host::LinuxAudioRecording>();
        platform::PluginRegistry::instance().add(recorder);
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Noise in room C")},
                                                     {QStringLiteral("description"), QStringLiteral("Listen")}}));
        const QString id = created.value(QStringLiteral("id")).toString();
        auto* chat = new TicketChatWidget(id, {}, &app.window);
        app.window.layout()->addWidget(chat);
        chat->show();
        TicketConversation* c = chat->conversation();
        QTRY_VERIFY(!c->isLoading());
        QTRY_COMPARE_WITH_TIMEOUT(recorder->readiness(), Readiness::Ready, 60000);

        // The first note after the start, held for three and a half seconds (the hold is what the
        // test gives; the sound's blocks may arrive seconds late, as this server's tone does).
        QElapsedTimer held;
        held.start();
        await(c->startRecording());
        QVERIFY2(c->isRecording(), "the recorder did not start");
        QTRY_VERIFY_WITH_TIMEOUT(c->isCapturing(), 20000);
        const QString folder = voice_note_folder::path();
        QString file;
        for (QDirIterator it(folder, {QStringLiteral("audio_*")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            file = it.next();
        QVERIFY(!file.isEmpty());
        // The clock runs as soon as the server records for the note, not once its first block of
        // sound reaches the client: this server hands its tone over two seconds at a time, and the
        // sound being written holds less than a second of it (the pill read "getting ready" for
        // those seconds). A second of the recorder's sound is 44,100 frames of 4 bytes.
        QCOMPARE_LT(QFileInfo(file).size(), 44100 * 4);
        QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= 3500; }, 20000));
        // Keep a copy to probe: a sent note's recording is deleted.
        const QString copy = notes.filePath(QStringLiteral("probe.m4a"));
        const double heldSeconds = held.elapsed() / 1000.0;
        await(c->stopRecordingAndSend());
        QTRY_COMPARE_WITH_TIMEOUT(c->messages().size(), 1, 20000);
        QTRY_VERIFY(c->pending().isEmpty());
        QVERIFY(!QFileInfo::exists(file));  // deleted once sent
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files), QStringList());
        const TicketAttachment note = c->messages().first().attachments.first();
        QVERIFY(note.fileName.startsWith(QStringLiteral("audio_")));
        QVERIFY(note.fileSize > 20000);

        // The uploaded file, read back by a media probe.
        const std::optional<standin::FileStore::File> stored =
            f.backend->data().files.get(QStringLiteral("attachments"), note.fileUrl.section(QLatin1Char('/'), -1));
        QVERIFY(stored);
        QFile out(copy);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(stored->bytes);
        out.close();
        const QString probed = probeCodec(copy);
        if (probed.isEmpty()) QSKIP("no media probe installed (ffprobe or gst-discoverer-1.0)");
        QVERIFY2(probed.contains(QStringLiteral("aac"), Qt::CaseInsensitive), qPrintable(probed));
        QVERIFY2(probed.contains(QStringLiteral("mp4"), Qt::CaseInsensitive) || probed.contains(QStringLiteral("quicktime"), Qt::CaseInsensitive),
                 qPrintable(probed));
        // It holds what was heard while the button was held: the sound's length is the time held
        // (a block of sound and the encoder's edges aside), not a fraction of it.
        const QRegularExpressionMatch length = QRegularExpression(QStringLiteral("duration=([0-9.]+)")).match(probed);
        QVERIFY2(length.hasMatch() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty(), qPrintable(probed));
        if (length.hasMatch()) {
            const double seconds = length.captured(1).toDouble();
            qInfo("held %.2f s, the note lasts %.2f s", heldSeconds, seconds);
            QVERIFY2(seconds > heldSeconds - 0.6 && seconds < heldSeconds + 0.4,
                     qPrintable(QStringLiteral("held %1 s, the note lasts %2 s").arg(heldSeconds).arg(seconds)));
        }

        // Played back by the inline player: the play button of the note's bubble.
        ConversationView* view = chat->conversationView();
        QTRY_VERIFY(view->isVisible() && view->model()->rowCount() > 0);
        // The echo of the note joins the rows once its burst of frames is shown.
        int row = -1;
        QTRY_VERIFY((row = view->conversationModel()->rowOfMessage(c->messages().first().id)) >= 0);
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        const ConversationDelegate::Layout& layout = view->conversationDelegate()->layout(row, rect.width());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.topLeft() + layout.boxes.first().play.center());
        QTRY_VERIFY_WITH_TIMEOUT(view->conversationDelegate()->playingPositionMs > 200, 20000);
        voice_note_folder::setBaseForTesting({});
        platform::PluginRegistry::instance().clear();
    }

    // Each note holds what was heard from the start to the stop, however late the window's thread
    // or the sound's blocks come while the machine is busy: its length is the time held.
    void notesHoldTheTimeHeldOnABusyMachine_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("windowBusyMs");  // the window's thread turns no events for the last of it
        QTest::addColumn<int>("releaseLateMs");  // the window's thread gets to the release this late
        QTest::newRow("1.5 s") << 1500 << 0 << 0;
        QTest::newRow("3 s, the window busy for the last second") << 3000 << 1000 << 0;
        QTest::newRow("5 s, the window busy for the last 2.5 s") << 5000 << 2500 << 0;
        QTest::newRow("7 s") << 7000 << 0 << 0;
        QTest::newRow("4 s, the release handled 1.2 s after it happened") << 4000 << 0 << 1200;
    }
    void notesHoldTheTimeHeldOnABusyMachine()
    {
        if (!skipReason.isEmpty()) QSKIP(qPrintable(skipReason));
        QFETCH(int, heldMs);
        QFETCH(int, windowBusyMs);
        QFETCH(int, releaseLateMs);
        const std::unique_ptr<host::LinuxAudioRecording> recorder = readyRecorder();
        QTemporaryDir notes;
        const QString path = notes.filePath(QStringLiteral("audio_1.m4a"));
        const BusyMachine busy(120);
        QElapsedTimer held;
        held.start();
        QVERIFY(recorder->start(path));
        QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= heldMs - windowBusyMs; }, 60000));
        holdThreadUntil([&] { return held.elapsed() >= heldMs; }, 60000);
        const qint64 heldFor = held.elapsed();
        const auto releasedAt = std::chrono::steady_clock::now();
        if (releaseLateMs > 0) QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= heldMs + releaseLateMs; }, 60000));
        QCOMPARE(await(recorder->stop(releaseLateMs > 0 ? std::optional(releasedAt) : std::nullopt)), path);
        const qint64 length = lengthOf(path);
        qInfo("held %lld ms, the note lasts %lld ms", heldFor, length);
        QVERIFY2(qAbs(length - heldFor) <= 250, qPrintable(QStringLiteral("held %1 ms, the note lasts %2 ms").arg(heldFor).arg(length)));
    }

    // Pressed again at once while the note before is still being finished (its last sound is
    // waited for and it is encoded, seconds with this server): the next note records from its
    // press. Each holds its own time held, none of the other's, and they come out in order.
    void aNoteRecordsWhileTheOneBeforeIsFinished()
    {
        if (!skipReason.isEmpty()) QSKIP(qPrintable(skipReason));
        const std::unique_ptr<host::LinuxAudioRecording> recorder = readyRecorder();
        QTemporaryDir notes;
        const QString firstPath = notes.filePath(QStringLiteral("audio_4.m4a"));
        const QString secondPath = notes.filePath(QStringLiteral("audio_5.m4a"));
        QSignalSpy finished(recorder.get(), &host::LinuxAudioRecording::takeFinished);
        QElapsedTimer held;
        held.start();
        QVERIFY(recorder->start(firstPath));
        QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= 2500; }, 20000));
        const qint64 firstHeld = held.restart();
        QCoro::Task<QString> first = recorder->stop();
        QVERIFY2(recorder->start(secondPath), "a press while the note before is finished records nothing");
        QVERIFY(recorder->isRecording());
        QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= 1500; }, 20000));
        const qint64 secondHeld = held.elapsed();
        QCoro::Task<QString> second = recorder->stop();
        QCOMPARE(await(std::move(first)), firstPath);
        QCOMPARE(await(std::move(second)), secondPath);
        QCOMPARE(finished.size(), 2);
        QVERIFY(finished.at(0).at(0).toULongLong() < finished.at(1).at(0).toULongLong());
        const qint64 firstLength = lengthOf(firstPath), secondLength = lengthOf(secondPath);
        qInfo("held %lld and %lld ms, the notes last %lld and %lld ms", firstHeld, secondHeld, firstLength, secondLength);
        QVERIFY2(qAbs(firstLength - firstHeld) <= 250, qPrintable(QStringLiteral("held %1 ms, the note lasts %2 ms").arg(firstHeld).arg(firstLength)));
        QVERIFY2(qAbs(secondLength - secondHeld) <= 250, qPrintable(QStringLiteral("held %1 ms, the note lasts %2 ms").arg(secondHeld).arg(secondLength)));
        QCOMPARE(QDir(notes.path()).entryList(QDir::Files), (QStringList{QStringLiteral("audio_4.m4a"), QStringLiteral("audio_5.m4a")}));
    }

    // The note is placed, finished and encoded while the window's thread turns no events from the
    // stop on: nothing of it waits for that thread.
    void finishesTheNoteWithoutTheWindowsThread()
    {
        if (!skipReason.isEmpty()) QSKIP(qPrintable(skipReason));
        const std::unique_ptr<host::LinuxAudioRecording> recorder = readyRecorder();
        QTemporaryDir notes;
        const QString path = notes.filePath(QStringLiteral("audio_2.m4a"));
        QSignalSpy capturing(recorder.get(), &platform::AudioRecording::captureStarted);
        QVERIFY(recorder->start(path));
        QVERIFY(capturing.wait(20000));
        QElapsedTimer held;
        held.start();
        QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= 1500; }, 20000));
        QCoro::Task<QString> stopping = recorder->stop();
        const bool finished = holdThreadUntil([&] { return voice_note_length::ofFile(path).has_value(); }, 30000);
        QVERIFY2(finished, "the note was not finished while the window's thread was busy");
        QCOMPARE(await(std::move(stopping)), path);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".wav")));
    }

    // With a sound server that never answers and GStreamer scanning its plug-ins, the recorder stays
    // getting ready while the window's thread turns, records nothing when asked, and goes when told.
    void getsReadyWithoutHoldingTheWindow()
    {
        if (!silent) QSKIP("run with ORVO_TEST_SOUND_SERVER=silent");
        QTemporaryDir notes;
        const QString path = notes.filePath(QStringLiteral("audio_3.m4a"));
        auto recorder = std::make_unique<host::LinuxAudioRecording>();
        QSignalSpy readiness(recorder.get(), &platform::AudioRecording::readinessChanged);
        recorder->prepare();
        QCOMPARE(recorder->readiness(), Readiness::Preparing);
        bool turned = false;
        QTimer::singleShot(100, this, [&] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(recorder->readiness(), Readiness::Preparing);
        QCOMPARE(await(recorder->hasPermission()), false);
        QVERIFY(!recorder->start(path));
        QVERIFY(!recorder->isRecording());
        QCOMPARE(await(recorder->stop()), QString());
        QCOMPARE(QDir(notes.path()).entryList(QDir::Files), QStringList());
        QVERIFY(readiness.isEmpty());
        // Its thread still waits on the server: the recorder goes all the same.
        recorder.reset();
    }
};

QTEST_MAIN(TestVoiceNoteRecording)
#include "tst_voice_note_recording.moc"
