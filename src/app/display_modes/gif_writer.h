#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace orvo {

// One frame reduced to at most 256 colours: its palette (RGB triples) and one palette index per pixel.
struct IndexedFrame {
    int width = 0;
    int height = 0;
    QByteArray palette;  // 256 × 3 bytes
    QByteArray indices;  // width × height bytes
};

// Reduces an RGBA frame (8 bits a channel, rows without padding; alpha is not read) to 256
// colours: a palette learned by the NeuQuant neural-network quantiser (sampling one pixel in
// `sampleFactor`), then each pixel mapped to it with Floyd-Steinberg error diffusion. Pure and
// thread-safe, so frames may be quantised off the window's thread. Empty for a size that does
// not match the bytes.
IndexedFrame quantizeFrame(const QByteArray& rgba, int width, int height, int sampleFactor = 10);

// Writes an animated GIF89a that loops forever: a logical screen of the given size with no global
// colour table, then each frame placed at 0,0 with its own colour table, its delay in hundredths
// of a second and disposal "restore to background".
class GifWriter {
public:
    GifWriter(int width, int height, int delayCentiseconds);

    // Frames of another size than the screen are refused (false).
    bool addFrame(const IndexedFrame& frame);
    int frameCount() const { return int(frames_.size()); }
    // The file's bytes; nullopt when giflib could not encode (or no frame was added).
    std::optional<QByteArray> finish(QString* error = nullptr) const;

private:
    int width_;
    int height_;
    int delay_;
    QList<IndexedFrame> frames_;
};

}  // namespace orvo
