/*
 * Abstract playback interface: the registry finds an implementation by kName, callers drive it
 * through the pure virtual calls, and the signals let them follow state, position and the end
 * without polling.
 */
#pragma once

#include "plugin.h"

#include <QUrl>

namespace orvo::platform {

// Plays a sound from a file or network address.
class AudioPlayback : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "audio_playback";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool play(const QUrl& source) = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual qint64 positionMs() const = 0;
    virtual qint64 durationMs() const = 0;

signals:
    void stateChanged(bool playing);
    void positionChanged(qint64 positionMs);
    void finished();
};

}  // namespace orvo::platform
