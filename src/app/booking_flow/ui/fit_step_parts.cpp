/*
 * Paints two custom widgets for the booking flow: a translucent tinted box and a filled button
 * that lays out its own label and icon. Setters store the new look and ask for a repaint, and the
 * paint handlers work everything out from the stored values. While the button is busy, a child
 * spinner stands in the icon's slot, which painting works out.
 */
#include "booking_flow/ui/fit_step_parts.h"

#include "booking_flow/ui/flow_style.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/text_fit.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kFilledButtonHeight = 46;
constexpr int kFilledButtonIcon = 18;
}  // namespace

TintedBox::TintedBox(QColor color, double fill, double outline, double radius, QWidget* parent)
    : QWidget(parent), color_(color), fill_(fill), outline_(outline), radius_(radius)
{
}

void TintedBox::setColors(QColor color, double fill, double outline)
{
    color_ = color;
    fill_ = fill;
    outline_ = outline;
    update();
}

void TintedBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the 1 px pen, centred on the edge, fills whole pixels and
    // is not cut off by the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(ShellStyle::withAlpha(color_, fill_));
    p.setPen(outline_ > 0 ? QPen(ShellStyle::withAlpha(color_, outline_), 1) : QPen(Qt::NoPen));
    if (!topOnly_) {
        p.drawRoundedRect(box, radius_, radius_);
        return;
    }
    // The rounded box joined with its square lower half: a union, not one path of both shapes,
    // whose odd-even fill would leave the overlap (the lower half) empty.
    QPainterPath rounded, lower;
    rounded.addRoundedRect(box, radius_, radius_);
    // In a widget 40 px high the box runs from 0.5 to 39.5 and this part starts at 20, which
    // squares the bottom corners only.
    lower.addRect(box.adjusted(0, box.height() / 2, 0, 0));
    p.drawPath(rounded.united(lower));
}

FilledButton::FilledButton(const QString& icon, bool iconFirst, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), iconFirst_(iconFirst), color_(FlowStyle::green())
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", FlowStyle::kButtonRadius);
    setFont(FlowStyle::font(FlowStyle::kButton, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spinner_ = new Spinner(this, kFilledButtonIcon, 2.0, FlowStyle::onGreen());
    spinner_->hide();
}

void FilledButton::setColor(QColor color)
{
    color_ = color;
    update();
}

void FilledButton::setBusy(bool busy)
{
    busy_ = busy;
    // Ending the busy state enables the button, whatever its state was before.
    setEnabled(!busy);
    spinner_->setVisible(busy);
    update();
}

QSize FilledButton::sizeHint() const
{
    // The 48 is the 8 px gap plus 20 px at each end: a 100 px label gives 100 + 18 + 48 = 166.
    return {QFontMetrics(font()).horizontalAdvance(text()) + kFilledButtonIcon + 48, kFilledButtonHeight};
}

void FilledButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    p.setPen(Qt::NoPen);
    // A busy button is disabled too but keeps its full colour; only a button disabled for another
    // reason fades.
    p.setBrush(isEnabled() || busy_ ? color_ : ShellStyle::withAlpha(color_, 0.5));
    p.drawRoundedRect(box, FlowStyle::kButtonRadius, FlowStyle::kButtonRadius);
    const QFontMetricsF metrics(font());
    const double textWidth = metrics.horizontalAdvance(text());
    const double total = textWidth + 8 + kFilledButtonIcon;
    // At 300 px wide with a 100 px label, the content is 126 px and starts at 87. The icon then
    // lands at 195 after the label, or at 87 with the label at 113.
    double x = (width() - total) / 2;
    const double iy = (height() - kFilledButtonIcon) / 2.0;
    QRectF iconBox, textBox;
    if (iconFirst_) {
        iconBox = QRectF(x, iy, kFilledButtonIcon, kFilledButtonIcon);
        textBox = QRectF(x + kFilledButtonIcon + 8, 0, textWidth + 1, height());
    } else {
        textBox = QRectF(x, 0, textWidth + 1, height());
        iconBox = QRectF(x + textWidth + 8, iy, kFilledButtonIcon, kFilledButtonIcon);
    }
    p.setPen(FlowStyle::onGreen());
    p.setFont(font());
    TextFit::draw(p, textBox, Qt::AlignVCenter | Qt::AlignLeft, text());
    if (busy_) spinner_->move(iconBox.topLeft().toPoint());
    else MaterialIcon::paint(p, iconBox, icon_, FlowStyle::onGreen());
}

}  // namespace orvo
