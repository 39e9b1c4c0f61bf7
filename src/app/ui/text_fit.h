#pragma once

#include <QFontMetrics>
#include <QString>
#include <Qt>

class QPainter;
class QRectF;

namespace orvo {

// The one way a text that does not fit its width is shown on one line: cut with an ellipsis at the
// end (never mid-glyph, never without the mark), the whole text offered elsewhere (a tooltip).
// Labels use ElidedLabel (one line) or ClampedLabel (wrapped, a number of lines); painted rows use
// these.
namespace TextFit {

// `text` as it shows in `width`: whole when it fits, else cut with an ellipsis.
QString elided(const QFontMetrics& metrics, const QString& text, int width, Qt::TextElideMode mode = Qt::ElideRight);
// Whether `text` shows whole in `width`.
bool fits(const QFontMetrics& metrics, const QString& text, int width);
// Paints `text` on one line in `rect` with the painter's font and `flags` (alignment), cut with an
// ellipsis to the rect's width. Returns whether it was cut.
bool drawElided(QPainter& painter, const QRectF& rect, int flags, const QString& text, Qt::TextElideMode mode = Qt::ElideRight);

}  // namespace TextFit

}  // namespace orvo
