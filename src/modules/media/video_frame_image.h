#pragma once

#include <QImage>

class QVideoFrame;

namespace orvo {

// A video frame as an image, converted on the processor from the frame's own memory. The media
// framework's own conversion may draw through the graphics driver on the window's thread, and on
// some desktops (X11 with a software GL) that stops the playing stream after its first frame;
// this one never touches the driver. Frames in the common YUV and RGB layouts are converted here;
// any other layout falls back to the framework's conversion. A frame that cannot be read gives a
// null image.
QImage videoFrameImage(const QVideoFrame& frame);

}  // namespace orvo
