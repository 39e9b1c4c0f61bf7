/*
 * Drives a child player over its standard streams: the source goes in as an argument, "ready" or
 * "failed" comes back as a line, and "play" is written to start the sound. load() replaces any
 * running process, read() splits the output into lines, and fail() and stop() both end the
 * process. done_ ensures one outcome is announced per load; a stop() before that leaves the load
 * without one.
 */
#include "display_modes/sound_process.h"

#include "display_modes/player_process.h"

#include <QProcess>

#include <utility>

namespace orvo {

SoundProcess::SoundProcess(QObject* parent) : QObject(parent) {}

SoundProcess::~SoundProcess() { stop(); }

QString SoundProcess::program() { return player_process::program(QStringLiteral("orvo-sound-player")); }

bool SoundProcess::isAvailable() { return player_process::isAvailable(QStringLiteral("orvo-sound-player")); }

qint64 SoundProcess::processId() const { return process_ ? process_->processId() : 0; }

void SoundProcess::load(const QUrl& source)
{
    stop();
    ready_ = false;
    done_ = false;
    QProcess* process = player_process::make(this);
    process_ = process;
    connect(process, &QProcess::readyReadStandardOutput, this, &SoundProcess::read);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are left to the finished handler, which a process that never started does
        // not reach.
        if (error == QProcess::FailedToStart) fail(QStringLiteral("the sound player did not start"));
    });
    connect(process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) {
        // Takes in output still waiting in the pipe, so a last "ready" or "failed" line is heard
        // before the exit is judged.
        read();
        // A sound that has played ends its process: that is no failure.
        if (!ready_) fail(QStringLiteral("the sound player ended (%1)").arg(code));
        stop();
    });
    process->start(program(), {source.toString()});
}

bool SoundProcess::play()
{
    // ready_ stays set after stop(), so the process is checked as well.
    if (!ready_ || !process_) return false;
    process_->write("play\n");
    return true;
}

void SoundProcess::stop()
{
    player_process::end(process_.data());
    process_ = nullptr;
    pending_.clear();
}

void SoundProcess::read()
{
    if (!process_) return;
    pending_.append(process_->readAllStandardOutput());
    // Takes complete lines only; a partial line waits in pending_ for the next read.
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        if (line == "ready" && !done_) {
            done_ = true;
            ready_ = true;
            emit ready();
        } else if (line == "failed") {
            fail(QStringLiteral("the sound cannot be played"));
            return;
        }
    }
    // What remains here is an unfinished line, and the limit keeps a player that never ends its
    // line from filling memory.
    if (pending_.size() > 64) fail(QStringLiteral("the sound player wrote what it should not"));
}

void SoundProcess::fail(const QString& why)
{
    ready_ = false;
    stop();
    // A failure after ready() still ends the process, but no second outcome is announced.
    if (std::exchange(done_, true)) return;
    emit failed(why);
}

}  // namespace orvo
