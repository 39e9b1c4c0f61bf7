/*
 * Starts the player as a child process and turns the byte stream on its standard output into
 * images and signals. play() resets the state and starts it, read() collects bytes in pending_
 * until whole records are there, and fail() ends the process and reports the first failure of each
 * play. A film loops, so a player that ends by itself counts as failed.
 */
#include "display_modes/film_process.h"

#include "core/film_pipe.h"
#include "display_modes/player_process.h"

#include <QProcess>

#include <cstring>

namespace orvo {

FilmProcess::FilmProcess(QObject* parent) : QObject(parent) {}

FilmProcess::~FilmProcess() { stop(); }

QString FilmProcess::program() { return player_process::program(QStringLiteral("orvo-film-player")); }

bool FilmProcess::isAvailable() { return player_process::isAvailable(QStringLiteral("orvo-film-player")); }

qint64 FilmProcess::processId() const { return process_ ? process_->processId() : 0; }

void FilmProcess::play(const QString& path, QSize size)
{
    stop();
    // Cleared for each film, else a failure of the last one would silence this one's.
    failed_ = false;
    path_ = path;
    position_ = 0;
    duration_ = 0;
    if (size.isEmpty()) size = QSize(1920, 1080);
    QProcess* process = player_process::make(this);
    process_ = process;
    connect(process, &QProcess::readyReadStandardOutput, this, &FilmProcess::read);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) fail(QStringLiteral("the film player did not start"));
    });
    connect(process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) {
        // Output still in the pipe is read first. If it holds a failure record, that reason is
        // reported and the fail() below does nothing.
        read();
        fail(QStringLiteral("the film player ended (%1)").arg(code));
    });
    process->start(program(), {path, QString::number(size.width()), QString::number(size.height())});
}

void FilmProcess::stop()
{
    player_process::end(process_.data());
    process_ = nullptr;
    pending_.clear();
    // Clearing alone may keep the buffer's memory, which can be several pictures large.
    pending_.squeeze();
}

void FilmProcess::read()
{
    if (!process_) return;
    pending_.append(process_->readAllStandardOutput());
    // Every whole record is read; of the pictures, only the newest is made into an image.
    qsizetype at = 0;
    film_pipe::Header newest{};
    qsizetype newestPixels = -1;
    while (pending_.size() - at >= qsizetype(sizeof(film_pipe::Header))) {
        film_pipe::Header header;
        std::memcpy(&header, pending_.constData() + at, sizeof header);
        if (!film_pipe::valid(header)) {
            fail(QStringLiteral("the film player wrote what it should not"));
            return;
        }
        if (header.kind == quint32(film_pipe::Kind::failed)) {
            fail(QStringLiteral("the film cannot be played"));
            return;
        }
        const qint64 record = qint64(sizeof header) + film_pipe::pixelBytes(header);
        // A record cut off by the end of the data stays in pending_, header included, and is
        // parsed again when more arrives.
        if (pending_.size() - at < record) break;
        newest = header;
        newestPixels = at + qsizetype(sizeof header);
        at += record;
    }
    if (newestPixels >= 0) {
        QImage frame(int(newest.width), int(newest.height), QImage::Format_ARGB32_Premultiplied);
        // Rows of 32-bit pixels have no padding, so one copy fills the image, which then no longer
        // depends on pending_.
        std::memcpy(frame.bits(), pending_.constData() + newestPixels, size_t(film_pipe::pixelBytes(newest)));
        if (newest.durationMs != duration_) {
            duration_ = newest.durationMs;
            emit durationChanged(duration_);
        }
        position_ = newest.positionMs;
        emit frameArrived(frame);
        emit positionChanged(position_);
    }
    pending_.remove(0, at);
}

void FilmProcess::fail(const QString& why)
{
    if (failed_) return;
    failed_ = true;
    // The process is gone before the signal goes out, so a listener may call play() from it.
    stop();
    emit failed(why);
}

}  // namespace orvo
