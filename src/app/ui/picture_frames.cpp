/*
 * Reads a picture into frames and plays them back from an elapsed time. readFrames() fills the
 * frame and delay lists together, and position() relies on that pairing to turn a clock into a
 * frame index for frameAt() and msToNextFrame(). No playing position is stored, so the caller
 * keeps the clock.
 */
#include "ui/picture_frames.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <utility>

namespace orvo {

qint64 PictureFrames::lengthMs() const
{
    qint64 total = 0;
    for (const int d : delaysMs) total += d;
    return total;
}

namespace {

// The frame shown at `elapsedMs` and where in it the clock stands.
std::pair<qsizetype, qint64> position(const PictureFrames& p, qint64 elapsedMs)
{
    const qint64 length = p.lengthMs();
    if (p.frames.size() < 2 || length <= 0) return {0, 0};
    qint64 at = elapsedMs % length;
    // Takes off one delay after another until the rest falls inside a frame: with delays 100 and
    // 50, 270 ms wraps to 120 and gives frame 1, 20 ms in.
    for (qsizetype i = 0; i < p.delaysMs.size(); ++i) {
        if (at < p.delaysMs.at(i)) return {i, at};
        at -= p.delaysMs.at(i);
    }
    return {p.frames.size() - 1, 0};
}

}  // namespace

QImage PictureFrames::frameAt(qint64 elapsedMs) const
{
    if (frames.isEmpty()) return {};
    return frames.at(position(*this, elapsedMs).first);
}

int PictureFrames::msToNextFrame(qint64 elapsedMs) const
{
    if (!isAnimated()) return 0;
    const auto [index, into] = position(*this, elapsedMs);
    return int(std::max<qint64>(1, delaysMs.at(index) - into));
}

PictureFrames readFrames(const QByteArray& bytes, const std::function<QImage(const QImage&)>& shape)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Never more than a large screen's worth of pixels, whatever the file claims.
    const QSize full = reader.size();
    // Judged by the reported size before any decoding; a picture that reports no valid size goes
    // on to be read.
    if (full.isValid() && qint64(full.width()) * full.height() > 40'000'000LL) return {};
    PictureFrames out;
    qint64 pixels = 0;
    while (out.frames.size() < PictureFrames::kMaxFrames) {
        const QImage read = reader.read();
        if (read.isNull()) break;
        const QImage frame = shape(read);
        if (frame.isNull()) break;
        pixels += qint64(frame.width()) * frame.height();
        // The first frame is kept however large; a later one that passes the total is dropped and
        // ends the reading.
        if (!out.frames.isEmpty() && pixels > PictureFrames::kMaxPixels) break;
        const int delay = reader.nextImageDelay();
        out.frames.append(frame);
        // A delay of 10 becomes 100 while 20 stays 20, so no stored delay is zero.
        out.delaysMs.append(delay < PictureFrames::kShortestDelayMs ? PictureFrames::kDefaultDelayMs : delay);
        if (!reader.supportsAnimation() || !reader.canRead()) break;
    }
    return out;
}

}  // namespace orvo
