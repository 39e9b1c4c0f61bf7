// orvo-film-player: plays one film file, silent and looping, and writes its pictures to standard
// output for the client that started it (the TV wall's film scene), which paints them. It runs as
// a process of its own so that the media framework (its libraries and plug-ins, their registry,
// its threads and what its decoders hold) is loaded into it and not into the client: when the
// scene ends the client ends the process, and all of that goes back to the system at once.
//
//   orvo-film-player FILE WIDTH HEIGHT
//
// Each picture is scaled down to just cover WIDTH × HEIGHT (never up) and written as a record of
// core/film_pipe.h. A film that cannot be played is said so in a record and the process ends with
// status 2. It ends when its standard input closes (the client went away) or the client dies.
//
// The pictures are made and written on a thread of their own. The framework hands each picture to
// the main thread and waits at most 300 ms for it to be taken; a picture still being scaled or
// written after that (a client slow to read its pipe, a loaded machine) made the framework stop
// the film ("Internal data stream error"). So the main thread only passes each picture on, and a
// picture the writer has not yet taken up is replaced by the newer one.
#include "core/film_pipe.h"
#include "player_child.h"
#include "video_frame_image.h"

#include <QGuiApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QSocketNotifier>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& why)
{
    orvo::film_pipe::Header header{};
    std::memcpy(header.magic, orvo::film_pipe::kMagic, sizeof header.magic);
    header.kind = quint32(orvo::film_pipe::Kind::failed);
    orvo::player_child::writeAll(&header, sizeof header);
    std::fprintf(stderr, "orvo-film-player: %s\n", qPrintable(why));
    ::_exit(2);
}

// Scales the newest picture handed to it and writes it to the client, on a thread of its own.
class PictureWriter {
public:
    explicit PictureWriter(QSize cover) : cover_(cover) { std::thread([this] { run(); }).detach(); }

    void put(const QVideoFrame& frame, qint64 positionMs, qint64 durationMs)
    {
        {
            const std::lock_guard lock(mutex_);
            next_ = Picture{frame, positionMs, durationMs};
        }
        wake_.notify_one();
    }

private:
    struct Picture {
        QVideoFrame frame;
        qint64 positionMs = 0;
        qint64 durationMs = 0;
    };

    [[noreturn]] void run()
    {
        for (;;) {
            Picture picture;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return next_.has_value(); });
                picture = std::move(*next_);
                next_.reset();
            }
            write(picture);
        }
    }

    void write(const Picture& picture) const
    {
        QImage image = orvo::videoFrameImage(picture.frame);
        if (image.isNull()) return;
        const double scale = std::max(double(cover_.width()) / image.width(), double(cover_.height()) / image.height());
        if (scale < 1.0)
            image = image.scaled(std::max(1, int(image.width() * scale + 0.5)), std::max(1, int(image.height() * scale + 0.5)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        orvo::film_pipe::Header header{};
        std::memcpy(header.magic, orvo::film_pipe::kMagic, sizeof header.magic);
        header.kind = quint32(orvo::film_pipe::Kind::picture);
        header.width = quint32(image.width());
        header.height = quint32(image.height());
        header.positionMs = picture.positionMs;
        header.durationMs = picture.durationMs;
        bool ok = orvo::player_child::writeAll(&header, sizeof header);
        for (int y = 0; ok && y < image.height(); ++y) ok = orvo::player_child::writeAll(image.constScanLine(y), qint64(image.width()) * 4);
        if (!ok) ::_exit(0);  // the client is gone
    }

    const QSize cover_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Picture> next_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Goes with the client, however it ends (a client gone before this also closed the pipe on
    // standard input, which ends the process below).
    orvo::player_child::becomeTheClientsChild();
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: orvo-film-player FILE WIDTH HEIGHT\n");
        return 64;
    }
    const QSize cover(std::clamp(arguments.at(2).toInt(), 1, int(orvo::film_pipe::kMaxSide)),
                      std::clamp(arguments.at(3).toInt(), 1, int(orvo::film_pipe::kMaxSide)));

    // The client closing its end of the pipe ends the process.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) ::_exit(0);
    });

    QMediaPlayer player;
    if (!player.isAvailable()) fail(QStringLiteral("this desktop has no media backend"));
    QVideoSink sink;
    player.setVideoSink(&sink);
    player.setLoops(QMediaPlayer::Infinite);
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &app, [](QMediaPlayer::Error error, const QString& text) {
        if (error != QMediaPlayer::NoError) fail(text);
    });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &app, [](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia) fail(QStringLiteral("the film cannot be read"));
    });
    PictureWriter writer(cover);
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &app, [&player, &writer](const QVideoFrame& frame) {
        if (frame.isValid()) writer.put(frame, player.position(), player.duration());
    });
    player.setSource(QUrl::fromLocalFile(arguments.at(1)));
    player.play();
    // Never returns through main's end: the writer may be waiting on the pipe with a picture.
    ::_exit(app.exec());
}
