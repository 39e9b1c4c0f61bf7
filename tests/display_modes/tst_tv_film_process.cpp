// The TV wall's film plays in a process of its own: while it plays the client holds none of the
// media framework (its libraries are mapped in the player's process, not in this one), and when
// the scene ends the process ends with it. A process of its own keeps this test's address space
// free of any earlier test's media.
#include "realtime_fixture.h"

#include "core/film_pipe.h"
#include "core/motion.h"
#include "display_modes/film_process.h"
#include "display_modes/launch_film.h"
#include "display_modes/ui/tv_film_scene.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// The media framework's libraries this process has mapped.
QStringList mediaLibrariesOf(const QString& pid)
{
    QFile maps(u"/proc/"_s + pid + u"/maps"_s);
    if (!maps.open(QIODevice::ReadOnly)) return {u"<unreadable>"_s};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
        if ((path.contains(u"libgstreamer-1.0"_s) || path.contains(u"libQt6Multimedia"_s) || path.contains(u"libavcodec"_s)) &&
            !found.contains(path))
            found.append(path);
    }
    return found;
}

// A second of a test picture as a film in `folder` (its path), or "" when ffmpeg cannot make it.
QString makeFilm(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(u"film.mp4"_s);
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s, {u"-y"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=size=320x180:rate=25"_s,
                               u"-t"_s, u"1"_s, u"-pix_fmt"_s, u"yuv420p"_s, u"-c:v"_s, u"mpeg4"_s, path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0 ? path : QString();
}

// The threads of process `pid` blocked writing to a pipe.
QStringList threadsWritingToAPipe(pid_t pid)
{
    QStringList writing;
    const QString tasks = u"/proc/%1/task"_s.arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(tasks + u'/' + tid + u"/wchan"_s);
        if (wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("pipe_write")) writing.append(tid);
    }
    return writing;
}

// Reads exactly `size` bytes from `fd`, waiting at most 20 s for each part.
bool readExactly(int fd, void* into, qint64 size)
{
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 20000) <= 0) return false;
        const ssize_t got = ::read(fd, at, size_t(size));
        if (got <= 0) return false;
        at += got;
        size -= got;
    }
    return true;
}

}  // namespace

class TestTvFilmProcess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Motion::setEnabled(false); }

    void theFilmPlaysOutsideTheClient()
    {
        if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty()) QSKIP("ffmpeg is not installed (scripts/install-deps)");
        QTemporaryDir folder;
        const QString path = makeFilm(folder);
        QVERIFY(!path.isEmpty());
        QFile made(path);
        QVERIFY(made.open(QIODevice::ReadOnly));
        RealtimeFixture f;
        LaunchFilm::instance().reset();
        f.backend->data().launchFilm = made.readAll();
        const QString self = QString::number(QCoreApplication::applicationPid());

        qint64 player = 0;
        {
            TvFilmScene scene(TvSnapshot{});
            scene.resize(1280, 720);
            scene.show();
            QTRY_COMPARE_WITH_TIMEOUT(scene.filmState(), TvFilmScene::FilmState::ready, 20000);
            // Pictures keep coming while the film plays.
            const qint64 first = scene.position();
            QTRY_VERIFY_WITH_TIMEOUT(scene.position() != first, 10000);
            QCOMPARE(mediaLibrariesOf(self), QStringList());
            player = scene.filmProcessId();
            QVERIFY(player > 0);
            QVERIFY(!mediaLibrariesOf(QString::number(player)).isEmpty());
        }
        // The scene has ended: its player is gone (reaped, not left a zombie).
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(u"/proc/"_s + QString::number(player)), 10000);
        QCOMPARE(mediaLibrariesOf(self), QStringList());
        LaunchFilm::instance().reset();
    }

    // A client that does not read its pipe for a while (busy, or a loaded machine) leaves the player
    // waiting to write a picture; the player's main thread, where the media framework hands over
    // each picture and gives up on the film when one is not taken within 300 ms, is not the one
    // that waits. Once the client reads again, pictures come and the film has not failed.
    void aClientSlowToReadDoesNotStopTheFilm()
    {
        if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty()) QSKIP("ffmpeg is not installed (scripts/install-deps)");
        QTemporaryDir folder;
        const QString path = makeFilm(folder);
        QVERIFY(!path.isEmpty());
        int input[2], output[2];
        QVERIFY(::pipe2(input, O_CLOEXEC) == 0 && ::pipe2(output, O_CLOEXEC) == 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const QByteArray program = QFile::encodeName(FilmProcess::program());
        const QByteArray film = QFile::encodeName(path);
        char width[] = "320", height[] = "180";
        char* arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(film.constData()), width, height, nullptr};
        pid_t player = 0;
        QCOMPARE(::posix_spawn(&player, program.constData(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        const auto cleanup = qScopeGuard([&] {
            ::close(input[1]);
            ::close(output[0]);
            ::kill(player, SIGKILL);
            ::waitpid(player, nullptr, 0);
        });

        // Nothing is read: a picture fills the pipe and the player waits to write the next.
        QTRY_VERIFY_WITH_TIMEOUT(!threadsWritingToAPipe(player).isEmpty(), 20000);
        QVERIFY2(!threadsWritingToAPipe(player).contains(QString::number(player)), "the main thread waits on the pipe");

        // Read on: pictures of the film, no failure.
        for (int pictures = 0; pictures < 10; ++pictures) {
            film_pipe::Header header{};
            QVERIFY(readExactly(output[0], &header, sizeof header));
            QVERIFY(film_pipe::valid(header));
            QCOMPARE(header.kind, quint32(film_pipe::Kind::picture));
            QByteArray pixels(film_pipe::pixelBytes(header), Qt::Uninitialized);
            QVERIFY(readExactly(output[0], pixels.data(), pixels.size()));
        }
        int status = 0;
        QCOMPARE(::waitpid(player, &status, WNOHANG), 0);  // still playing
    }

    // A film the player cannot read: the panel shows its failure and the player's process is gone.
    void aFilmThatCannotBePlayedFails()
    {
        RealtimeFixture f;
        LaunchFilm::instance().reset();
        f.backend->data().launchFilm = QByteArray(64 * 1024, 'x');
        TvFilmScene scene(TvSnapshot{});
        scene.resize(1280, 720);
        scene.show();
        QTRY_COMPARE_WITH_TIMEOUT(scene.filmState(), TvFilmScene::FilmState::failed, 20000);
        QCOMPARE(scene.filmProcessId(), 0);
        QCOMPARE(mediaLibrariesOf(QString::number(QCoreApplication::applicationPid())), QStringList());
        LaunchFilm::instance().reset();
    }
};

ORVO_TEST_MAIN(TestTvFilmProcess)
#include "tst_tv_film_process.moc"
