// A voice note recorded by the real recorder (QtMultimedia) from a test tone: a private PulseAudio
// server whose default microphone is a sine source. The file is read back by a media probe as AAC
// in MPEG-4, sent through the stand-in backend, and played back in the conversation's inline
// player. Skips, saying why, where no sound server can start.
#include "realtime_fixture.h"
#include "signed_in_app.h"

#include "core/motion.h"
#include "linux_audio_recording.h"
#include "platform/plugin_registry.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/ui/conversation_view.h"
#include "ticket_chat/ui/ticket_chat_widget.h"
#include "ticket_chat/voice_note_folder.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace orvo;
using namespace orvo::test;

class TestVoiceNoteRecording : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;
    QProcess server;
    QString skipReason;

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
};

QTEST_MAIN(TestVoiceNoteRecording)
#include "tst_voice_note_recording.moc"
