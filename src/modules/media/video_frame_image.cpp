/*
 * Reads a video frame's mapped planes on the processor and builds a QImage from them. A layout
 * that QImage has a format for is copied as it stands, planar and semi-planar 4:2:0 frames are
 * converted pixel by pixel with integer factors worked out once per frame, and other layouts go to
 * QVideoFrame::toImage(). The mapping lasts until return, so the result must own its pixels.
 */
#include "video_frame_image.h"

#include <QScopeGuard>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>

namespace orvo {

namespace {

// Fixed-point (×1024) YCbCr → RGB for one colour space and range.
struct YuvMatrix {
    int yScale, yOffset, crToR, cbToG, crToG, cbToB;
};

YuvMatrix matrixFor(const QVideoFrameFormat& format)
{
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    // Any colour space but BT709, an undefined one included, gets the 0.299/0.114 weights.
    const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    // Video range stretches Y from 16–235 and Cb/Cr from 16–240 to the whole scale.
    const double ys = full ? 1.0 : 255.0 / 219.0;
    const double cs = full ? 1.0 : 255.0 / 224.0;
    const double kr = bt709 ? 0.2126 : 0.299;
    const double kb = bt709 ? 0.0722 : 0.114;
    const double kg = 1.0 - kr - kb;
    // int() cuts toward zero, so the half takes the value's sign; both green factors are negative.
    // Video range gives yScale = 255/219 × 1024 = 1192.
    auto fixed = [](double v) { return int(v * 1024.0 + (v < 0 ? -0.5 : 0.5)); };
    return {fixed(ys),
            full ? 0 : 16,
            fixed(cs * 2.0 * (1.0 - kr)),
            fixed(-cs * 2.0 * (1.0 - kb) * kb / kg),
            fixed(-cs * 2.0 * (1.0 - kr) * kr / kg),
            fixed(cs * 2.0 * (1.0 - kb))};
}

inline QRgb pixel(const YuvMatrix& m, int y, int cb, int cr)
{
    const int luma = (y - m.yOffset) * m.yScale;
    cb -= 128;
    cr -= 128;
    // Adding 512 rounds before the shift drops the 1024 scale. In video range, Y 235 with neutral
    // chroma gives 219 × 1192 = 261048, hence 255; Y 255 would give 278, so the clamp is needed.
    auto clamp = [](int v) { return std::clamp((v + 512) >> 10, 0, 255); };
    return qRgb(clamp(luma + m.crToR * cr), clamp(luma + m.cbToG * cb + m.crToG * cr), clamp(luma + m.cbToB * cb));
}

}  // namespace

QImage videoFrameImage(const QVideoFrame& source)
{
    if (!source.isValid()) return {};
    const QVideoFrameFormat::PixelFormat layout = source.pixelFormat();
    const QImage::Format direct = QVideoFrameFormat::imageFormatFromPixelFormat(layout);
    const bool planar = layout == QVideoFrameFormat::Format_YUV420P || layout == QVideoFrameFormat::Format_YV12;
    const bool semiPlanar = layout == QVideoFrameFormat::Format_NV12 || layout == QVideoFrameFormat::Format_NV21;
    if (direct == QImage::Format_Invalid && !planar && !semiPlanar) return source.toImage();

    // map() is not const, so it is called on a handle of our own.
    QVideoFrame frame(source);
    if (!frame.map(QVideoFrame::ReadOnly)) return {};
    const auto unmap = qScopeGuard([&frame] { frame.unmap(); });
    const int width = frame.width();
    const int height = frame.height();
    if (width <= 0 || height <= 0) return {};
    // This QImage only borrows the mapped memory; copy() detaches it before the guard unmaps.
    if (direct != QImage::Format_Invalid)
        return QImage(frame.bits(0), width, height, frame.bytesPerLine(0), direct).copy();

    const int needed = planar ? 3 : 2;
    if (frame.planeCount() < needed) return {};
    const YuvMatrix matrix = matrixFor(frame.surfaceFormat());
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const uchar* lumaPlane = frame.bits(0);
    const int lumaStride = frame.bytesPerLine(0);
    for (int row = 0; row < height; ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        const uchar* luma = lumaPlane + qsizetype(row) * lumaStride;
        if (planar) {
            // YV12 stores Cr before Cb.
            const int cbPlane = layout == QVideoFrameFormat::Format_YV12 ? 2 : 1;
            // Two rows share one chroma row (4 and 5 both read row 2), and strides may exceed the
            // width.
            const uchar* cb = frame.bits(cbPlane) + qsizetype(row / 2) * frame.bytesPerLine(cbPlane);
            const uchar* cr = frame.bits(3 - cbPlane) + qsizetype(row / 2) * frame.bytesPerLine(3 - cbPlane);
            for (int x = 0; x < width; ++x) out[x] = pixel(matrix, luma[x], cb[x / 2], cr[x / 2]);
        } else {
            const uchar* chroma = frame.bits(1) + qsizetype(row / 2) * frame.bytesPerLine(1);
            const int cbAt = layout == QVideoFrameFormat::Format_NV12 ? 0 : 1;
            // Cb and Cr alternate in one plane: x = 5 reads the pair at bytes 4 and 5, Cb first in
            // NV12, Cr first in NV21.
            for (int x = 0; x < width; ++x)
                out[x] = pixel(matrix, luma[x], chroma[(x / 2) * 2 + cbAt], chroma[(x / 2) * 2 + 1 - cbAt]);
        }
    }
    return image;
}

}  // namespace orvo
