#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QProcess;

namespace orvo {

// A short sound played by a process of its own (orvo-sound-player, beside the modules): the media
// framework's libraries, plug-ins, threads and sound server connection are loaded into that process,
// never into the client, and go back to the system when the sound has played. load() starts the
// process, which reads the sound and says when it can start at once (ready()); play() starts it.
class SoundProcess : public QObject {
    Q_OBJECT
public:
    explicit SoundProcess(QObject* parent = nullptr);
    // Ends the process.
    ~SoundProcess() override;

    // The player's program; false where it was not built.
    static QString program();
    static bool isAvailable();

    // Starts the player on `source` (the address it is known by in the player: a "qrc:" address of
    // the program's own sounds, or a file's). Either ready() or failed() follows, once.
    void load(const QUrl& source);
    bool isReady() const { return ready_; }
    // Plays the loaded sound; false (and nothing happens) before ready().
    bool play();
    // Ends the process (at once), and with it the sound.
    void stop();
    // The player's process id while it runs, else 0 (tests).
    qint64 processId() const;

signals:
    void ready();
    void failed(const QString& why);

private:
    void read();
    void fail(const QString& why);

    QPointer<QProcess> process_;
    QByteArray pending_;
    bool ready_ = false;
    bool done_ = false;  // ready() or failed() was said
};

}  // namespace orvo
