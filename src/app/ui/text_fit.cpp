#include "ui/text_fit.h"

#include "core/outside_text.h"

#include <QLabel>
#include <QPainter>
#include <QRectF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace orvo::TextFit {

// What is drawn is bounded by the rule replies are cut by where they are read.
static_assert(kLineLength == outside_text::kLineLength && kBlockLength == outside_text::kBlockLength);

QString bounded(const QString& text, qsizetype length) { return outside_text::bounded(text, length); }

namespace {
constexpr QChar kBreak(0x200B);
// A run of this many characters without a place to break is longer than a narrow column; it gets a
// break opportunity every kBreakEvery characters.
constexpr qsizetype kLongWord = 24;
constexpr qsizetype kBreakEvery = 12;
}  // namespace

QString breakable(const QString& text)
{
    QString out;
    qsizetype runStart = 0;
    const auto flush = [&](qsizetype end) {
        const qsizetype length = end - runStart;
        if (length <= kLongWord) {
            out += QStringView(text).mid(runStart, length);
            return;
        }
        for (qsizetype at = runStart; at < end;) {
            qsizetype next = qMin(end, at + kBreakEvery);
            if (next < end && text.at(next - 1).isHighSurrogate()) ++next;
            out += QStringView(text).mid(at, next - at);
            if (next < end) out += kBreak;
            at = next;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace() || text.at(i) == kBreak) {
            flush(i);
            out += text.at(i);
            runStart = i + 1;
        }
    }
    flush(text.size());
    return out;
}

QString withoutBreaks(const QString& text)
{
    QString out = text;
    return out.remove(kBreak);
}

QString plainToolTip(const QString& text)
{
    const QString shown = bounded(text);
    if (!Qt::mightBeRichText(shown)) return shown;
    return u"<p style=\"white-space:pre-wrap\">"_s + shown.toHtmlEscaped() + u"</p>"_s;
}

qreal width(const QFontMetricsF& metrics, const QString& text) { return metrics.horizontalAdvance(bounded(text)); }

int width(const QFontMetrics& metrics, const QString& text) { return metrics.horizontalAdvance(bounded(text)); }

QString elided(const QFontMetrics& metrics, const QString& whole, int width, Qt::TextElideMode mode)
{
    const QString text = bounded(whole);
    width = qMax(0, width);
    QString shown = metrics.elidedText(text, mode, width);
    // Joined scripts (Arabic) can come out wider than asked once the cut text is shaped again:
    // ask for less until the result fits.
    for (int less = 2; shown != text && metrics.horizontalAdvance(shown) > width && less < width; less += 2)
        shown = metrics.elidedText(text, mode, width - less);
    return shown;
}

bool fits(const QFontMetrics& metrics, const QString& text, int width)
{
    return text.size() <= kLineLength && elided(metrics, text, width) == text;
}

namespace {

// The horizontal part of `align` as the interface reads it in `layout`, made absolute.
Qt::Alignment visualAlignment(Qt::LayoutDirection layout, Qt::Alignment align)
{
    if (align & Qt::AlignAbsolute) return align;
    if (!(align & Qt::AlignHorizontal_Mask)) align |= Qt::AlignLeft;
    if (layout == Qt::RightToLeft && (align & (Qt::AlignLeft | Qt::AlignRight))) align ^= (Qt::AlignLeft | Qt::AlignRight);
    return align | Qt::AlignAbsolute;
}

}  // namespace

int directedFlags(const QString& text, Qt::LayoutDirection layout, int flags)
{
    constexpr int kAlignment = int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    constexpr int kDirection = Qt::TextForceLeftToRight | Qt::TextForceRightToLeft;
    const Qt::Alignment align = visualAlignment(layout, Qt::Alignment(flags & kAlignment));
    const int direction = text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    return (flags & ~(kAlignment | kDirection)) | int(align) | direction;
}

void draw(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    painter.drawText(rect, directedFlags(text, painter.layoutDirection(), flags), text);
}

void followLayoutDirection(QLabel* label)
{
    const Qt::Alignment align = label->alignment();
    if (align & (Qt::AlignHCenter | Qt::AlignJustify)) return;
    // The side asked for is kept the first time (Qt::AlignRight: the trailing edge); an absolute
    // alignment this did not set is the caller's own choice and stays.
    const QVariant kept = label->property("orvoTrailingEdge");
    bool trailing = false;
    if (!(align & Qt::AlignAbsolute)) {
        trailing = align & Qt::AlignRight;
        label->setProperty("orvoTrailingEdge", trailing);
    } else if (kept.isValid()) {
        trailing = kept.toBool();
    } else {
        return;
    }
    const bool rtl = label->layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment side = rtl != trailing ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(Qt::AlignAbsolute | side | (align & Qt::AlignVertical_Mask));
}

bool drawElided(QPainter& painter, const QRectF& rect, int flags, const QString& text, Qt::TextElideMode mode)
{
    const QString shown = elided(painter.fontMetrics(), text, int(rect.width()), mode);
    draw(painter, rect, flags & ~Qt::TextWordWrap, shown);
    return shown != text;
}

Wrapped wrap(const QFont& font, const QString& whole, qreal width)
{
    Wrapped out;
    const QFontMetricsF metrics(font);
    out.lineHeight = metrics.lineSpacing();
    QString text = bounded(whole, kBlockLength);
    text.replace(u"\r\n"_s, u"\n"_s).replace(QLatin1Char('\r'), QLatin1Char('\n')).replace(QLatin1Char('\n'), QChar::LineSeparator);
    if (text.isEmpty()) return out;
    out.rightToLeft = text.isRightToLeft();
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax<qreal>(1, width));
        QString part = text.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator)) part.chop(1);
        out.width = qMax(out.width, qMin(width, line.naturalTextWidth()));
        out.lines.append(part);
    }
    layout.endLayout();
    // A text in a script the font lacks is drawn by a fallback face, often taller (Arabic): the
    // lines are as tall as the tallest face drawing them.
    qreal ascent = metrics.ascent(), descent = metrics.descent();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        ascent = qMax(ascent, run.rawFont().ascent());
        descent = qMax(descent, run.rawFont().descent());
    }
    out.lineHeight = qMax(out.lineHeight, std::ceil(ascent + descent));
    return out;
}

void drawWrapped(QPainter& painter, const QRectF& rect, int flags, const Wrapped& wrapped)
{
    if (wrapped.lines.isEmpty() || wrapped.lineHeight <= 0) return;
    const int horizontal = flags & int(Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
    // A long text is hundreds of lines, most of them out of sight: only those in the device's
    // (and the clip's) bounds are shaped and drawn.
    qsizetype first = 0, end = wrapped.lines.size();
    if (const QPaintDevice* device = painter.device(); device && painter.transform().isInvertible()) {
        QRectF visible = painter.transform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
        if (painter.hasClipping()) visible &= painter.clipBoundingRect();
        first = qBound<qsizetype>(0, qsizetype(std::floor((visible.top() - rect.top()) / wrapped.lineHeight)), end);
        end = qBound<qsizetype>(first, qsizetype(std::ceil((visible.bottom() - rect.top()) / wrapped.lineHeight)), end);
    }
    for (qsizetype i = first; i < end; ++i) {
        if (wrapped.lines.at(i).isEmpty()) continue;
        const QRectF line(rect.left(), rect.top() + wrapped.lineHeight * qreal(i), rect.width(), wrapped.lineHeight);
        draw(painter, line, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, wrapped.lines.at(i));
    }
}

Qt::Alignment ownStart(const Wrapped& wrapped) { return Qt::AlignAbsolute | (wrapped.rightToLeft ? Qt::AlignRight : Qt::AlignLeft); }

}  // namespace orvo::TextFit
