#pragma once

class QPainter;
class QPixmap;
class QPointF;

namespace orvo {

// Draws a kept picture (a row's face, a line of the intro's grid) at `at`, as drawPixmap does, in
// bands a few dozen lines tall. Qt's raster engine hands a blend of more than about a hundred lines to the
// global thread pool and waits for it: on a busy machine a frame then waits for pool threads to be
// scheduled (tens of milliseconds for a screen of rows), where the window's thread alone blends the
// same pixels in well under one.
void drawPictureInBands(QPainter& painter, const QPointF& at, const QPixmap& picture);

}  // namespace orvo
