#include "ui/text_fit.h"

#include <QPainter>
#include <QRectF>

namespace orvo::TextFit {

QString elided(const QFontMetrics& metrics, const QString& text, int width, Qt::TextElideMode mode)
{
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
    return elided(metrics, text, width) == text;
}

bool drawElided(QPainter& painter, const QRectF& rect, int flags, const QString& text, Qt::TextElideMode mode)
{
    const QString shown = elided(painter.fontMetrics(), text, int(rect.width()), mode);
    painter.drawText(rect, flags & ~Qt::TextWordWrap, shown);
    return shown != text;
}

}  // namespace orvo::TextFit
