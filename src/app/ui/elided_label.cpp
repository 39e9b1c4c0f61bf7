#include "ui/elided_label.h"

#include "ui/text_fit.h"
#include <QEvent>
#include <QFontMetrics>

namespace orvo {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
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
    const QMargins m = contentsMargins();
    return QSize(metrics.horizontalAdvance(full_) + 2 * margin() + m.left() + m.right(),
                 metrics.height() + 2 * margin() + m.top() + m.bottom());
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins m = contentsMargins();
    return QSize(metrics.horizontalAdvance(QChar(0x2026)) + 2 * margin() + m.left() + m.right(), sizeHint().height());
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
