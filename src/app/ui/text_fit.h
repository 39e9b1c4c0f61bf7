#pragma once

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <Qt>

class QFont;
class QLabel;
class QPainter;
class QRectF;

namespace orvo {

// The one way a text that does not fit its width is shown on one line: cut with an ellipsis at the
// end (never mid-glyph, never without the mark), the whole text offered elsewhere (a tooltip).
// Labels use ElidedLabel (one line) or ClampedLabel (wrapped, a number of lines); painted rows use
// these.
namespace TextFit {

// Outside text (from the backend or a person) is cut to a sane length before it is measured, elided,
// wrapped or shown in a tooltip: far more than any line or block shows, little enough that shaping
// it costs nothing on a repaint. A line (names, titles, a tooltip) keeps kLineLength characters; a
// block of wrapped text (a description, a message) kBlockLength.
inline constexpr qsizetype kLineLength = 1000;
inline constexpr qsizetype kBlockLength = 20000;
// `text` cut to `length` characters (never between the halves of a surrogate pair), ending in an
// ellipsis when cut; as it is when it is short enough.
QString bounded(const QString& text, qsizetype length = kLineLength);
// `text` with a break opportunity (an invisible zero-width space) every few characters of a word too
// long for any line, so that wrapped text breaks it anywhere instead of widening its container;
// other words stay whole. withoutBreaks() takes them out again (for the clipboard).
QString breakable(const QString& text);
QString withoutBreaks(const QString& text);
// A tooltip that shows `text` as it is (a tooltip that looks like markup would be rendered as
// such), bounded.
QString plainToolTip(const QString& text);

// `text` as it shows in `width`: whole when it fits, else cut with an ellipsis. These bound the
// text first.
QString elided(const QFontMetrics& metrics, const QString& text, int width, Qt::TextElideMode mode = Qt::ElideRight);
// Whether `text` shows whole in `width`.
bool fits(const QFontMetrics& metrics, const QString& text, int width);
// Right to left: every text is shaped in its own direction and placed by the interface's. `flags`
// for painting `text` in a row laid out in `layout`: the text keeps its own direction (a Latin
// "Hello!" keeps its mark at the end in an Arabic row, an Arabic text reads right to left in an
// English one) and a horizontal alignment that is not Qt::AlignAbsolute is read as the interface
// reads it (left is the leading edge: the right one in a right-to-left layout).
int directedFlags(const QString& text, Qt::LayoutDirection layout, int flags);
// Paints `text` in `rect` with the painter's font and directedFlags() for the painter's layout
// direction. Every painted text of a row goes through here or drawElided.
void draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);
// A label's text sits at the interface's leading edge whatever its own script (a Latin value under
// an Arabic caption sits on the right, next to it), or at its trailing edge when the label asks for
// Qt::AlignRight; centred labels stay. Labels that show outside text call this when built and on
// QEvent::LayoutDirectionChange.
void followLayoutDirection(QLabel* label);

// Paints `text` on one line in `rect` with the painter's font and `flags` (alignment), cut with an
// ellipsis to the rect's width, in its own direction (see draw()). Returns whether it was cut.
bool drawElided(QPainter& painter, const QRectF& rect, int flags, const QString& text, Qt::TextElideMode mode = Qt::ElideRight);
// A block of text wrapped to a width: broken at blanks and at its line breaks, and inside a word
// only where that word alone is wider than the width (a long address, a run of letters). Measured
// once with wrap(), painted line by line with drawWrapped(), each line in the text's own direction.
struct Wrapped {
    QStringList lines;
    qreal width = 0;       // of the widest line
    qreal lineHeight = 0;  // as tall as the faces that draw the text need
    bool rightToLeft = false;  // the block's own direction (its first strong letter's)
    qreal height() const { return lineHeight * qreal(lines.size()); }
};
// `text` (bounded to kBlockLength first) wrapped to `width` in `font`.
Wrapped wrap(const QFont& font, const QString& text, qreal width);
// Paints `wrapped` from the top of `rect` with the painter's font; `flags` gives the horizontal
// alignment as draw() reads it.
void drawWrapped(QPainter& painter, const QRectF& rect, int flags, const Wrapped& wrapped);
// The edge a block of outside text starts from, whatever the interface's direction: the left one
// for an English paragraph in an Arabic window, the right one for an Arabic paragraph in an English
// one (an absolute alignment for draw() and drawWrapped()).
Qt::Alignment ownStart(const Wrapped& wrapped);

// The width `text` takes on one line, bounded first.
qreal width(const QFontMetricsF& metrics, const QString& text);
int width(const QFontMetrics& metrics, const QString& text);

}  // namespace TextFit

}  // namespace orvo
