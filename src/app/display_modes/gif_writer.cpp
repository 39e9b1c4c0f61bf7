/*
 * Turns RGBA frames into the bytes of a looping GIF. quantizeFrame() trains a palette on one frame
 * and dithers the frame to it, sharing no state with other calls. GifWriter keeps the frames whose
 * sizes fit, and finish() encodes them all in one pass through giflib, whose functions are looked
 * up at run time. giflib writes through a callback into a byte array, so no file is touched.
 */
#include "display_modes/gif_writer.h"

#include <gif_lib.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace orvo {

namespace {

// The NeuQuant neural-network colour quantiser: 256 neurons that learn the frame's colours from a
// sample of its pixels, then a search index sorted by green.
class NeuQuant {
public:
    static constexpr int kNetSize = 256;

    // Keeps only the pointer, so the pixels must outlive the object. The neurons start evenly
    // along the greys, held with 4 fraction bits: neuron 128 starts at (128 << 12) / 256 = 2048,
    // which is grey 128.
    NeuQuant(const unsigned char* rgb, int lengthBytes, int sampleFactor)
        : pixels_(rgb), length_(lengthBytes), sampleFactor_(sampleFactor)
    {
        for (int i = 0; i < kNetSize; ++i) {
            const int v = (i << (kNetBiasShift + 8)) / kNetSize;
            network_[i] = {v, v, v, 0};
            freq_[i] = kIntBias / kNetSize;
            bias_[i] = 0;
        }
    }

    // The order is fixed: learning works on the scaled values, unbias() brings them to 0..255 and
    // numbers the neurons, and buildIndex() sorts them by green. palette() and map() give usable
    // answers only after this.
    void run()
    {
        learn();
        unbias();
        buildIndex();
    }

    // Palette in neuron order: RGB per entry.
    QByteArray palette() const
    {
        QByteArray out(kNetSize * 3, '\0');
        for (int i = 0; i < kNetSize; ++i) {
            const auto& n = network_[i];
            // Sorting has moved the neurons, so each goes to the place of its own number, the same
            // number map() returns.
            const int at = n[3] * 3;
            out[at] = char(n[0]);
            out[at + 1] = char(n[1]);
            out[at + 2] = char(n[2]);
        }
        return out;
    }

    // The neuron index nearest to (c0, c1, c2).
    int map(int c0, int c1, int c2) const
    {
        // Three channels differ by at most 765 in sum, so 1000 stands for "nothing found yet" and
        // the first neuron looked at is always taken.
        int bestDistance = 1000;
        int best = -1;
        // The search starts near the wanted green and walks outwards both ways, i up and j down.
        // c1 must be within 0..255, as it is used as an index.
        int i = netIndex_[c1];
        int j = i - 1;
        while (i < kNetSize || j >= 0) {
            if (i < kNetSize) {
                const auto& p = network_[i];
                int dist = p[1] - c1;
                // Neurons are sorted by green, so once the green difference alone reaches the best
                // distance, nothing further up can be nearer. With green 100 wanted and a best
                // distance of 12, a neuron of green 112 ends this side.
                if (dist >= bestDistance) {
                    i = kNetSize;
                } else {
                    ++i;
                    // The difference is negative when the wanted green lies above that of every
                    // neuron, as the search then starts at the last one.
                    dist = std::abs(dist) + std::abs(p[0] - c0);
                    if (dist < bestDistance) {
                        dist += std::abs(p[2] - c2);
                        if (dist < bestDistance) {
                            bestDistance = dist;
                            best = p[3];
                        }
                    }
                }
            }
            if (j >= 0) {
                const auto& p = network_[j];
                int dist = c1 - p[1];
                if (dist >= bestDistance) {
                    j = -1;
                } else {
                    --j;
                    dist = std::abs(dist) + std::abs(p[0] - c0);
                    if (dist < bestDistance) {
                        dist += std::abs(p[2] - c2);
                        if (dist < bestDistance) {
                            bestDistance = dist;
                            best = p[3];
                        }
                    }
                }
            }
        }
        return best;
    }

private:
    static constexpr int kPrimes[] = {499, 491, 487, 503};
    static constexpr int kMinPictureBytes = 3 * 503;
    static constexpr int kMaxNetPos = kNetSize - 1;
    static constexpr int kNetBiasShift = 4;
    static constexpr int kCycles = 100;
    static constexpr int kIntBiasShift = 16;
    static constexpr int kIntBias = 1 << kIntBiasShift;
    static constexpr int kGammaShift = 10;
    static constexpr int kBetaShift = 10;
    static constexpr int kBeta = kIntBias >> kBetaShift;
    static constexpr int kBetaGamma = kIntBias << (kGammaShift - kBetaShift);
    static constexpr int kInitRad = kNetSize >> 3;
    static constexpr int kRadiusBiasShift = 6;
    static constexpr int kRadiusBias = 1 << kRadiusBiasShift;
    static constexpr int kInitRadius = kInitRad * kRadiusBias;
    static constexpr int kRadiusDec = 30;
    static constexpr int kAlphaBiasShift = 10;
    static constexpr int kInitAlpha = 1 << kAlphaBiasShift;
    static constexpr int kRadBiasShift = 8;
    static constexpr int kRadBias = 1 << kRadBiasShift;
    static constexpr int kAlphaRadBiasShift = kAlphaBiasShift + kRadBiasShift;
    static constexpr int kAlphaRadBias = 1 << kAlphaRadBiasShift;

    // Shows sampled pixels to the network one by one, pulling the winning neuron and its
    // neighbours towards each. The pull and its reach shrink as it goes, so early samples spread
    // the neurons and late ones refine them.
    void learn()
    {
        int sampleFactor = sampleFactor_;
        int step = 3;
        // The walk steps by a prime number of pixels that does not divide the length, so it wraps
        // round and scatters its samples over the frame. A 100 × 100 frame has 30000 bytes, not a
        // multiple of 499, so the step is 1497 bytes. Under 1509 bytes every pixel is read in
        // turn.
        if (length_ < kMinPictureBytes) {
            sampleFactor = 1;
        } else if (length_ % kPrimes[0] != 0) {
            step = 3 * kPrimes[0];
        } else if (length_ % kPrimes[1] != 0) {
            step = 3 * kPrimes[1];
        } else if (length_ % kPrimes[2] != 0) {
            step = 3 * kPrimes[2];
        } else {
            step = 3 * kPrimes[3];
        }
        const int alphaDec = 30 + (sampleFactor - 1) / 3;
        const int samplePixels = length_ / (3 * sampleFactor);
        // The rates shrink about 100 times in a run. With fewer than 100 samples the division
        // gives 0, which the modulo below could not take.
        int delta = std::max(1, samplePixels / kCycles);
        int alpha = kInitAlpha;
        int radius = kInitRadius;
        int rad = radius >> kRadiusBiasShift;
        // A radius of 1 reaches no neighbour, and 0 skips both alterNeighbours() and the division
        // by rad squared in fillRadPower().
        if (rad <= 1) rad = 0;
        fillRadPower(rad, alpha);
        int pix = 0;
        for (int i = 0; i < samplePixels;) {
            const int c0 = pixels_[pix] << kNetBiasShift;
            const int c1 = pixels_[pix + 1] << kNetBiasShift;
            const int c2 = pixels_[pix + 2] << kNetBiasShift;
            const int j = contest(c0, c1, c2);
            alterSingle(alpha, j, c0, c1, c2);
            if (rad != 0) alterNeighbours(rad, j, c0, c1, c2);
            pix += step;
            // One subtraction is enough, as a step is never longer than the picture.
            if (pix >= length_) pix -= length_;
            ++i;
            if (i % delta == 0) {
                alpha -= alpha / alphaDec;
                radius -= radius / kRadiusDec;
                rad = radius >> kRadiusBiasShift;
                if (rad <= 1) rad = 0;
                // The table depends on both the radius and the rate, so it is rebuilt whenever
                // they change.
                fillRadPower(rad, alpha);
            }
        }
    }

    void fillRadPower(int rad, int alpha)
    {
        // The pull falls off with the square of the distance i, from full at 0. With rad 32 and
        // alpha 1024, a neighbour 16 away gets 1024 × 192 = 196608, which divided by kAlphaRadBias
        // is 0.75.
        for (int i = 0; i < rad; ++i) radPower_[i] = alpha * (((rad * rad - i * i) * kRadBias) / (rad * rad));
    }

    // Finds two winners: the nearest neuron, which is charged for the win, and the nearest after
    // the bias, which is returned to be moved. The charge gives other neurons a turn, so that the
    // palette does not gather round a few frequent colours.
    int contest(int c0, int c1, int c2)
    {
        // The largest int, so the first neuron takes both places.
        int bestDistance = ~(1 << 31);
        int bestBiasDistance = bestDistance;
        int bestPos = -1;
        int bestBiasPos = -1;
        for (int i = 0; i < kNetSize; ++i) {
            const auto& n = network_[i];
            const int dist = std::abs(n[0] - c0) + std::abs(n[1] - c1) + std::abs(n[2] - c2);
            if (dist < bestDistance) {
                bestDistance = dist;
                bestPos = i;
            }
            // The bias has 16 fraction bits and the distance 4, hence the shift by 12. One win
            // costs 65536 of bias, a handicap of 16 here, which is one colour level in one
            // channel.
            const int biasDistance = dist - (bias_[i] >> (kIntBiasShift - kNetBiasShift));
            if (biasDistance < bestBiasDistance) {
                bestBiasDistance = biasDistance;
                bestBiasPos = i;
            }
            // Each round a neuron loses 1/1024 of its frequency and gets bias back for it. The
            // shift gives 0 below 1024, so from the starting 256 nothing is returned until a
            // neuron has won 12 times.
            const int betaFreq = freq_[i] >> kBetaShift;
            freq_[i] -= betaFreq;
            bias_[i] += betaFreq << kGammaShift;
        }
        freq_[bestPos] += kBeta;
        bias_[bestPos] -= kBetaGamma;
        return bestBiasPos;
    }

    void alterSingle(int alpha, int i, int c0, int c1, int c2)
    {
        auto& n = network_[i];
        // Moves the neuron by alpha/1024 of the way to the colour. At the starting alpha of 1024
        // it lands on the colour; at 512, a value of 2048 with 4080 wanted becomes 3064.
        n[0] -= (alpha * (n[0] - c0)) / kInitAlpha;
        n[1] -= (alpha * (n[1] - c1)) / kInitAlpha;
        n[2] -= (alpha * (n[2] - c2)) / kInitAlpha;
    }

    void alterNeighbours(int rad, int i, int c0, int c1, int c2)
    {
        // Both bounds are exclusive: -1 and kNetSize let the walks reach the first and last neuron
        // but not pass them.
        const int lo = std::max(i - rad, -1);
        const int hi = std::min(i + rad, kNetSize);
        int j = i + 1;
        int k = i - 1;
        int m = 1;
        while (j < hi || k > lo) {
            // m is the distance from the winner, shared by the neuron above and the one below. It
            // stays under rad, so within the table.
            const int a = radPower_[m++];
            if (j < hi) {
                auto& p = network_[j++];
                // The largest product, 262144 × 4080, is about 1.07 billion and still fits an int.
                p[0] -= (a * (p[0] - c0)) / kAlphaRadBias;
                p[1] -= (a * (p[1] - c1)) / kAlphaRadBias;
                p[2] -= (a * (p[2] - c2)) / kAlphaRadBias;
            }
            if (k > lo) {
                auto& p = network_[k--];
                p[0] -= (a * (p[0] - c0)) / kAlphaRadBias;
                p[1] -= (a * (p[1] - c1)) / kAlphaRadBias;
                p[2] -= (a * (p[2] - c2)) / kAlphaRadBias;
            }
        }
    }

    void unbias()
    {
        for (int i = 0; i < kNetSize; ++i) {
            // Drops the 4 fraction bits. The clamp matters beyond the palette: buildIndex() uses
            // the green value as an index into netIndex_.
            for (int c = 0; c < 3; ++c) network_[i][c] = std::clamp(network_[i][c] >> kNetBiasShift, 0, 255);
            // The number is stored before sorting, as it is what ties a moved neuron to its
            // palette entry.
            network_[i][3] = i;
        }
    }

    void buildIndex()
    {
        // Sorts by green and notes for each green where map() should start: the middle of the
        // neurons that have it, or the next greener neuron when none has. With sorted greens 10,
        // 10, 10, 14, green 10 starts at (0 + 3) >> 1 = 1 and greens 11 to 13 start at 3.
        int previous = 0;
        int startPos = 0;
        for (int i = 0; i < kNetSize; ++i) {
            int smallPos = i;
            int smallValue = network_[i][1];
            for (int j = i + 1; j < kNetSize; ++j) {
                if (network_[j][1] < smallValue) {
                    smallPos = j;
                    smallValue = network_[j][1];
                }
            }
            // Whole neurons are swapped, so each keeps its number.
            if (i != smallPos) std::swap(network_[i], network_[smallPos]);
            if (smallValue != previous) {
                netIndex_[previous] = (startPos + i) >> 1;
                for (int j = previous + 1; j < smallValue; ++j) netIndex_[j] = i;
                previous = smallValue;
                startPos = i;
            }
        }
        netIndex_[previous] = (startPos + kMaxNetPos) >> 1;
        // Greens above the highest one start at the last neuron.
        for (int j = previous + 1; j < 256; ++j) netIndex_[j] = kMaxNetPos;
    }

    const unsigned char* pixels_;
    int length_;
    int sampleFactor_;
    // Three colour channels, then the neuron's number before sorting.
    std::array<std::array<int, 4>, kNetSize> network_{};
    std::array<int, 256> netIndex_{};
    std::array<int, kNetSize> bias_{};
    std::array<int, kNetSize> freq_{};
    std::array<int, kInitRad> radPower_{};
};

// giflib serves the intro loop's recorder alone, so the start does not load it: it is opened by its
// fixed name the first time a GIF is written, and kept for the rest of the run.
struct GifLibrary {
    // decltype takes each signature from giflib's header without referring to the function, so
    // nothing here has to be linked.
    decltype(&GifErrorString) errorString = nullptr;
    decltype(&EGifOpen) open = nullptr;
    decltype(&EGifSetGifVersion) setGifVersion = nullptr;
    decltype(&EGifCloseFile) closeFile = nullptr;
    decltype(&EGifPutScreenDesc) putScreenDesc = nullptr;
    decltype(&EGifPutExtensionLeader) putExtensionLeader = nullptr;
    decltype(&EGifPutExtensionBlock) putExtensionBlock = nullptr;
    decltype(&EGifPutExtensionTrailer) putExtensionTrailer = nullptr;
    decltype(&EGifGCBToExtension) gcbToExtension = nullptr;
    decltype(&GifMakeMapObject) makeMapObject = nullptr;
    decltype(&GifFreeMapObject) freeMapObject = nullptr;
    decltype(&EGifPutExtension) putExtension = nullptr;
    decltype(&EGifPutImageDesc) putImageDesc = nullptr;
    decltype(&EGifPutLine) putLine = nullptr;
};

// The cast takes the type of the field it fills, and the compiler cannot tell whether the name
// belongs to that field: the two must be kept in step by hand.
template <typename Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library or one of its functions is missing.
const GifLibrary* gifLibrary()
{
    // Runs once, even when several threads arrive together. A failure is kept too, so a missing
    // library is not looked for again.
    static const std::optional<GifLibrary> loaded = []() -> std::optional<GifLibrary> {
        // RTLD_NOW binds the library's own symbols here, so an unusable one fails at this point
        // and not in the middle of a GIF.
        void* library = dlopen("libgif.so.7", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        GifLibrary gif;
        const bool whole = resolve(library, "GifErrorString", gif.errorString) && resolve(library, "EGifOpen", gif.open) &&
                           resolve(library, "EGifSetGifVersion", gif.setGifVersion) &&
                           resolve(library, "EGifCloseFile", gif.closeFile) &&
                           resolve(library, "EGifPutScreenDesc", gif.putScreenDesc) &&
                           resolve(library, "EGifPutExtensionLeader", gif.putExtensionLeader) &&
                           resolve(library, "EGifPutExtensionBlock", gif.putExtensionBlock) &&
                           resolve(library, "EGifPutExtensionTrailer", gif.putExtensionTrailer) &&
                           resolve(library, "EGifGCBToExtension", gif.gcbToExtension) &&
                           resolve(library, "GifMakeMapObject", gif.makeMapObject) &&
                           resolve(library, "GifFreeMapObject", gif.freeMapObject) &&
                           resolve(library, "EGifPutExtension", gif.putExtension) &&
                           resolve(library, "EGifPutImageDesc", gif.putImageDesc) && resolve(library, "EGifPutLine", gif.putLine);
        if (!whole) return std::nullopt;
        return gif;
    }();
    return loaded ? &*loaded : nullptr;
}

// giflib's output callback: UserData is the byte array given to open. Returning less than `length`
// would count as a failed write.
int writeToBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

}  // namespace

IndexedFrame quantizeFrame(const QByteArray& rgba, int width, int height, int sampleFactor)
{
    // The product is taken in qsizetype, so large sizes do not overflow the comparison. The empty
    // frame has no palette, so addFrame() refuses it.
    if (width <= 0 || height <= 0 || rgba.size() != qsizetype(width) * height * 4) return {};
    const int count = width * height;
    std::vector<unsigned char> rgb(size_t(count) * 3);
    const auto* source = reinterpret_cast<const unsigned char*>(rgba.constData());
    for (int i = 0; i < count; ++i) std::memcpy(&rgb[size_t(i) * 3], source + size_t(i) * 4, 3);

    // A factor of 0 would divide by zero in learn().
    NeuQuant quantiser(rgb.data(), int(rgb.size()), std::clamp(sampleFactor, 1, 30));
    quantiser.run();
    IndexedFrame frame{width, height, quantiser.palette(), QByteArray(count, '\0')};
    const auto* palette = reinterpret_cast<const unsigned char*>(frame.palette.constData());

    // Floyd-Steinberg: each pixel's error goes 7/16 right, 3/16 below left, 5/16 below, 1/16 below right.
    std::vector<int> current(size_t(width + 2) * 3, 0);
    // Pixel x has its errors at x + 1, so the spare cell at either end takes what falls outside
    // the row and no edge needs a check.
    std::vector<int> next(size_t(width + 2) * 3, 0);
    for (int y = 0; y < height; ++y) {
        std::fill(next.begin(), next.end(), 0);
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * width + x;
            // Errors are kept in sixteenths and divided only here: an error of 32 adds 224 to the
            // pixel on the right, which reads it as 14. The clamp also keeps green a valid index
            // for map().
            int wanted[3];
            for (int c = 0; c < 3; ++c)
                wanted[c] = std::clamp(int(rgb[at * 3 + c]) + current[size_t(x + 1) * 3 + c] / 16, 0, 255);
            const int index = quantiser.map(wanted[0], wanted[1], wanted[2]);
            frame.indices[qsizetype(at)] = char(index);
            for (int c = 0; c < 3; ++c) {
                const int error = wanted[c] - palette[index * 3 + c];
                current[size_t(x + 2) * 3 + c] += error * 7;
                next[size_t(x) * 3 + c] += error * 3;
                next[size_t(x + 1) * 3 + c] += error * 5;
                next[size_t(x + 2) * 3 + c] += error;
            }
        }
        // The errors gathered for the row below become current; the used row is cleared at the top
        // of the loop.
        std::swap(current, next);
    }
    return frame;
}

GifWriter::GifWriter(int width, int height, int delayCentiseconds)
    : width_(width), height_(height), delay_(delayCentiseconds)
{
}

bool GifWriter::addFrame(const IndexedFrame& frame)
{
    // finish() reads palettes and indices without checking their sizes, so a frame that does not
    // fit exactly is kept out here.
    if (frame.width != width_ || frame.height != height_ || frame.palette.size() != 256 * 3 ||
        frame.indices.size() != qsizetype(width_) * height_)
        return false;
    frames_.append(frame);
    return true;
}

// Encodes from the kept frames at each call and changes nothing, so it can be called again after
// more frames are added.
std::optional<QByteArray> GifWriter::finish(QString* error) const
{
    if (frames_.isEmpty()) {
        if (error) *error = QStringLiteral("no frame");
        return std::nullopt;
    }
    const GifLibrary* lib = gifLibrary();
    if (!lib) {
        if (error) *error = QStringLiteral("the GIF library (libgif.so.7) is not available");
        return std::nullopt;
    }
    const auto fail = [error, lib](int code) {
        if (error) *error = QString::fromUtf8(lib->errorString(code));
        return std::nullopt;
    };
    QByteArray bytes;
    int status = 0;
    GifFileType* gif = lib->open(&bytes, writeToBytes, &status);
    if (!gif) return fail(status);
    lib->setGifVersion(gif, true);
    // For the failure paths. Closing frees `gif`, so its error code is read first, and an error
    // from closing does not hide the one that led here.
    const auto close = [&gif, lib] {
        int ignored = 0;
        lib->closeFile(gif, &ignored);
    };
    if (lib->putScreenDesc(gif, width_, height_, 8, 0, nullptr) == GIF_ERROR) {
        const int code = gif->Error;
        close();
        return fail(code);
    }
    // Loop forever: the application extension NETSCAPE2.0 with a loop count of 0.
    const GifByteType loop[] = {1, 0, 0};
    if (lib->putExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        lib->putExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR || lib->putExtensionBlock(gif, 3, loop) == GIF_ERROR ||
        lib->putExtensionTrailer(gif) == GIF_ERROR) {
        const int code = gif->Error;
        close();
        return fail(code);
    }
    for (const IndexedFrame& frame : frames_) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_BACKGROUND;
        control.UserInputFlag = false;
        control.DelayTime = delay_;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        lib->gcbToExtension(&control, extension);
        std::array<GifColorType, 256> colours{};
        for (int i = 0; i < 256; ++i) {
            colours[size_t(i)] = {GifByteType(frame.palette[i * 3]), GifByteType(frame.palette[i * 3 + 1]),
                                  GifByteType(frame.palette[i * 3 + 2])};
        }
        // giflib copies the colours into the map, and putImageDesc copies the map in turn, so this
        // one is freed below whether or not the frame was written.
        ColorMapObject* map = lib->makeMapObject(256, colours.data());
        bool ok = map && lib->putExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_ERROR &&
                  lib->putImageDesc(gif, 0, 0, width_, height_, false, map) != GIF_ERROR;
        // Rows go top to bottom, as the image is described as not interlaced.
        for (int y = 0; ok && y < height_; ++y) {
            auto* line = reinterpret_cast<GifPixelType*>(const_cast<char*>(frame.indices.constData()) + qsizetype(y) * width_);
            ok = lib->putLine(gif, line, width_) != GIF_ERROR;
        }
        lib->freeMapObject(map);
        if (!ok) {
            // A map that could not be made leaves no code in `gif`, so the lack of memory is named
            // here.
            const int code = map ? gif->Error : E_GIF_ERR_NOT_ENOUGH_MEM;
            close();
            return fail(code);
        }
    }
    // Closing writes the end of the file, so it can fail as well. `gif` is gone afterwards, and
    // the code comes through `status`.
    if (lib->closeFile(gif, &status) == GIF_ERROR) return fail(status);
    return bytes;
}

}  // namespace orvo
