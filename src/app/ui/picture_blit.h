#pragma once

#include <functional>

class QPainter;
class QPixmap;
class QPointF;
class QRectF;

namespace orvo {

// Draws a kept picture (a row's face, a line of the intro's grid) at `at`, as drawPixmap does, in
// bands a few dozen lines tall. Qt's raster engine hands a blend of more than about a hundred lines to the
// global thread pool and waits for it: on a busy machine a frame then waits for pool threads to be
// scheduled (tens of milliseconds for a screen of rows), where the window's thread alone blends the
// same pixels in well under one. A picture drawn scaled or turned is drawn whole once per band,
// clipped to it.
void drawPictureInBands(QPainter& painter, const QPointF& at, const QPixmap& picture);

// Paints what `paint` draws with `painter` over `area` (in the painter's units) one band of it at a
// time, the painter clipped to each, for the same reason: an antialiased shape taller than a few
// dozen lines (a card's rounded ground, a button's hover ground, a focus ring) is otherwise filled
// in one go, and its edges alone make over a hundred spans.
void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint);

}  // namespace orvo
