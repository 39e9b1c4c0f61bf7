#pragma once

#include "ui/media_kit.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace orvo {

// MediaPlayer over Qt Multimedia's player. The sound output and the picture sink are made when
// they are first wanted: a player that is never heard opens no sound server.
class QtMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    explicit QtMediaPlayer(QObject* parent = nullptr);

    bool isAvailable() const override;
    void setSource(const QUrl& source) override;
    QUrl source() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override;
    qint64 duration() const override;
    State state() const override;
    void setLooping(bool looping) override;
    void setAudible(bool audible) override;
    void setMuted(bool muted) override;
    void setFramesWanted(bool wanted) override;

    QMediaPlayer* player() const { return player_; }

private:
    void frameChanged(const QVideoFrame& frame);

    QMediaPlayer* player_;
    QAudioOutput* output_ = nullptr;
    QVideoSink* sink_ = nullptr;
};

}  // namespace orvo
