#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class QProcess;

namespace orvo {

// The TV wall's film, played by a process of its own (orvo-film-player, beside the modules): the
// media framework's libraries, plug-ins, threads and decoders live in that process, never in the
// client, and all of it goes back to the system the moment the film stops. The process writes the
// film's pictures, scaled down to the size asked for, to a pipe this reads on the window's thread;
// only the newest picture of what arrived is handed on.
class FilmProcess : public QObject {
    Q_OBJECT
public:
    explicit FilmProcess(QObject* parent = nullptr);
    // Stops the process.
    ~FilmProcess() override;

    // The player's program; false where it was not built.
    static QString program();
    static bool isAvailable();

    // Plays `path`, looping, with pictures that just cover `size` (a film larger is scaled down).
    void play(const QString& path, QSize size);
    // Ends the process (at once: nothing is asked of it) and with it everything the film held.
    void stop();

    QString path() const { return path_; }
    qint64 position() const { return position_; }
    qint64 duration() const { return duration_; }
    // The player's process id while it runs, else 0 (tests).
    qint64 processId() const;

signals:
    void frameArrived(const QImage& frame);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void failed(const QString& why);

private:
    void read();
    void fail(const QString& why);

    QPointer<QProcess> process_;
    QByteArray pending_;
    QString path_;
    qint64 position_ = 0;
    qint64 duration_ = 0;
    bool failed_ = false;
};

}  // namespace orvo
