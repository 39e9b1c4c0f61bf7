/*
 * Shows a text wrapped to at most a set number of lines, with the remainder cut by an ellipsis on
 * the last one. layoutFor() does the wrapping afresh for a given width, and the height, the
 * painting and the tooltip all rest on it, so they agree on the lines. A change that can move a
 * line break must update the geometry, the tooltip and the picture.
 */
#include "ui/clamped_label.h"

#include "ui/text_fit.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace orvo {

ClampedLabel::ClampedLabel(int maxLines, QWidget* parent) : QWidget(parent), textFont_(font()), maxLines_(qMax(1, maxLines))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ClampedLabel::setText(const QString& whole)
{
    const QString text = TextFit::bounded(whole, TextFit::kBlockLength);
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    refreshTooltip();
    update();
}

void ClampedLabel::setMaxLines(int lines)
{
    maxLines_ = qMax(1, lines);
    updateGeometry();
    refreshTooltip();
    update();
}

void ClampedLabel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void ClampedLabel::setTextFont(const QFont& font)
{
    textFont_ = font;
    updateGeometry();
    refreshTooltip();
    update();
}

void ClampedLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

ClampedLabel::Lines ClampedLabel::layoutFor(int width) const
{
    Lines out;
    // Before the widget has a width there are no lines, so the text does not count as cut.
    if (text_.isEmpty() || width <= 0) return out;
    const QFontMetrics fm(textFont_);
    QTextLayout layout(text_, textFont_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        // With maxLines_ at 3, the first two passes add wrapped lines; the third finds two lines
        // in the list and ends the loop with the rest.
        if (out.lines.size() == maxLines_ - 1) {
            // The last line takes everything left, cut with an ellipsis when it does not fit.
            const QString rest = text_.mid(line.textStart()).simplified();
            const QString shown = TextFit::elided(fm, rest, width);
            // Compared with the simplified text, so that collapsed spaces alone do not count as a
            // cut.
            out.cut = shown != rest;
            out.lines << shown;
            break;
        }
        out.lines << text_.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out;
}

bool ClampedLabel::isCut() const
{
    return layoutFor(width()).cut;
}

int ClampedLabel::heightForWidth(int width) const
{
    const int lines = int(layoutFor(width).lines.size());
    return lines * QFontMetrics(textFont_).lineSpacing();
}

QSize ClampedLabel::sizeHint() const
{
    const QFontMetrics fm(textFont_);
    // A text 300 pixels wide asks for 301; one 900 wide asks for 480 and for the height of its
    // lines at that width.
    const int w = qMin(fm.horizontalAdvance(TextFit::bounded(text_)) + 1, 480);
    return {w, heightForWidth(w)};
}

QSize ClampedLabel::minimumSizeHint() const
{
    // One line is the least height, whatever maxLines_ allows, and a width of 0 lets a layout
    // squeeze the label freely.
    return {0, text_.isEmpty() ? 0 : QFontMetrics(textFont_).lineSpacing()};
}

void ClampedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(textFont_);
    // Without a colour of its own the label reads the palette at each paint, and so follows a
    // change of it.
    p.setPen(color_.isValid() ? color_ : palette().color(QPalette::WindowText));
    const int spacing = QFontMetrics(textFont_).lineSpacing();
    const Lines lines = layoutFor(width());
    p.setLayoutDirection(layoutDirection());
    // Only the horizontal part of the alignment counts; each line is centred in its own strip, and
    // the strips are stacked from the top.
    const int align = int((alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    int y = 0;
    for (const QString& line : lines.lines) {
        TextFit::draw(p, QRect(0, y, width(), spacing), align, line);
        y += spacing;
    }
}

void ClampedLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refreshTooltip();
}


void ClampedLabel::refreshTooltip()
{
    // The whole text is offered only while some of it is hidden. This depends on the text, font,
    // line limit and width, so whatever changes one of them must call this again; colour and
    // alignment need not.
    setToolTip(isCut() ? TextFit::plainToolTip(text_) : QString());
}

}  // namespace orvo
