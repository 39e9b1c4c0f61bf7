#include "ui/elided_label.h"

#include "ui/text_fit.h"
#include <QEvent>
#include <QFontMetrics>

#include <cmath>

namespace orvo {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // No indent before the text: a label with a frame (a style sheet's padding counts as one)
    // otherwise keeps half an "x" before it, which its exact width leaves no room for.
    setIndent(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    TextFit::followLayoutDirection(this);
}

void ElidedLabel::setFullText(const QString& text)
{
    full_ = TextFit::bounded(text);
    updateGeometry();
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The text's exact width, rounded up: the whole pixels of horizontalAdvance() may be a fraction
    // short of it, and the text would then be cut by its last letters in a label sized to fit it.
    const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(full_)));
    // Around the text: the contents margins and what a style sheet's border and padding take.
    const QSize around = size() - contentsRect().size();
    return QSize(text + 2 * margin() + around.width(), metrics.height() + 2 * margin() + around.height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize around = size() - contentsRect().size();
    return QSize(metrics.horizontalAdvance(QChar(0x2026)) + 2 * margin() + around.width(), sizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    TextFit::followLayoutDirection(this);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) TextFit::followLayoutDirection(this);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        elide();
    }
}

void ElidedLabel::elide()
{
    const int width = contentsRect().width() - 2 * margin();
    const QString shown = TextFit::elided(QFontMetrics(font()), full_, width);
    if (shown != text()) QLabel::setText(shown);
    setToolTip(shown == full_ ? QString() : TextFit::plainToolTip(full_));
}

}  // namespace orvo
