// The TV wall's film plays in a process of its own: while it plays the client holds none of the
// media framework (its libraries are mapped in the player's process, not in this one), and when
// the scene ends the process ends with it. A process of its own keeps this test's address space
// free of any earlier test's media.
#include "realtime_fixture.h"

#include "core/motion.h"
#include "display_modes/launch_film.h"
#include "display_modes/ui/tv_film_scene.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace

class TestTvFilmProcess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Motion::setEnabled(false); }

    void theFilmPlaysOutsideTheClient()
    {
        if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty()) QSKIP("ffmpeg is not installed (scripts/install-deps)");
        QTemporaryDir folder;
        const QString path = folder.filePath(u"film.mp4"_s);
        QProcess ffmpeg;
        ffmpeg.start(u"ffmpeg"_s, {u"-y"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=size=320x180:rate=25"_s,
                                   u"-t"_s, u"1"_s, u"-pix_fmt"_s, u"yuv420p"_s, u"-c:v"_s, u"mpeg4"_s, path});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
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

QTEST_MAIN(TestTvFilmProcess)
#include "tst_tv_film_process.moc"
