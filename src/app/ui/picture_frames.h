#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <functional>

namespace orvo {

// The frames of a picture as it plays: one for a still picture, each frame of an animated one
// (a GIF) with how long it shows. Read off the window's thread with readFrames(); shown with
// frameAt() from a clock.
struct PictureFrames {
    // Far more than any GIF of a chat needs; a file that claims more plays the frames read.
    static constexpr int kMaxFrames = 500;
    static constexpr qint64 kMaxPixels = 24'000'000;  // of all frames together
    // A frame that asks for less than this shows as long as browsers show it.
    static constexpr int kShortestDelayMs = 20;
    static constexpr int kDefaultDelayMs = 100;

    QList<QImage> frames;
    QList<int> delaysMs;  // one per frame

    bool isNull() const { return frames.isEmpty(); }
    bool isAnimated() const { return frames.size() > 1; }
    qint64 lengthMs() const;
    // The frame shown `elapsedMs` after the first, looping; a null image when there is none.
    QImage frameAt(qint64 elapsedMs) const;
    // How long until the frame shown at `elapsedMs` gives way to the next.
    int msToNextFrame(qint64 elapsedMs) const;
};

// Every frame of the picture in `bytes`, each passed through `shape` (a scaling) as it is read;
// empty when nothing can be read or the picture is larger than a screen's worth of pixels. Pure:
// safe on a worker thread.
PictureFrames readFrames(const QByteArray& bytes, const std::function<QImage(const QImage&)>& shape);

}  // namespace orvo
