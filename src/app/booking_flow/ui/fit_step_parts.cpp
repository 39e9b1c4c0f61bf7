#include "booking_flow/ui/fit_step_parts.h"

#include "booking_flow/ui/flow_style.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"

#include <QPainter>
#include <QResizeEvent>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kChipHeight = 32;
constexpr int kChipPadding = 12;
constexpr int kButtonHeight = 46;
constexpr int kButtonIcon = 18;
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
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(ShellStyle::withAlpha(color_, fill_));
    p.setPen(outline_ > 0 ? QPen(ShellStyle::withAlpha(color_, outline_), 1) : QPen(Qt::NoPen));
    p.drawRoundedRect(box, radius_, radius_);
}

ChoiceChip::ChoiceChip(const QString& key, QWidget* parent) : QAbstractButton(parent), key_(key)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(FlowStyle::font(TypeSize::label));
}

void ChoiceChip::setChosen(bool chosen)
{
    if (chosen_ == chosen) return;
    chosen_ = chosen;
    QFont f = font();
    f.setBold(chosen);
    setFont(f);
    updateGeometry();
    update();
}

QSize ChoiceChip::sizeHint() const
{
    QFont bold = font();
    bold.setBold(true);
    return {QFontMetrics(bold).horizontalAdvance(text()) + 2 * kChipPadding + 2, kChipHeight};
}

void ChoiceChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green = FlowStyle::green();
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setPen(QPen(chosen_ ? green : FlowStyle::neutralBorder(), chosen_ ? 1.5 : 1));
    p.setBrush(chosen_ ? ShellStyle::withAlpha(green, 0.12) : QColor(Qt::transparent));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    if (hasFocus()) {
        p.setPen(QPen(ShellStyle::withAlpha(green, 0.6), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(3, 3, -3, -3), box.height() / 2 - 3, box.height() / 2 - 3);
    }
    p.setPen(chosen_ ? green : FlowStyle::strongText());
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

WrapRow::WrapRow(int gap, QWidget* parent) : QWidget(parent), gap_(gap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrapRow::add(QWidget* child)
{
    child->setParent(this);
    items_ << child;
    child->show();
    updateGeometry();
}

int WrapRow::place(int width, bool apply)
{
    int x = 0, y = 0, rowHeight = 0;
    for (QWidget* w : items_) {
        const QSize s = w->sizeHint();
        if (x > 0 && x + s.width() > width) {
            x = 0;
            y += rowHeight + gap_;
            rowHeight = 0;
        }
        if (apply) w->setGeometry(x, y, std::min(s.width(), width), s.height());
        x += s.width() + gap_;
        rowHeight = std::max(rowHeight, s.height());
    }
    return y + rowHeight;
}

int WrapRow::heightForWidth(int width) const
{
    return const_cast<WrapRow*>(this)->place(width, false);
}

QSize WrapRow::sizeHint() const
{
    return {400, heightForWidth(400)};
}

QSize WrapRow::minimumSizeHint() const
{
    int widest = 0;
    for (QWidget* w : items_) widest = std::max(widest, w->sizeHint().width());
    return {widest, 0};
}

void WrapRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place(event->size().width(), true);
}

FilledButton::FilledButton(const QString& icon, bool iconFirst, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), iconFirst_(iconFirst), color_(FlowStyle::green())
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(FlowStyle::font(FlowStyle::kButton, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spinner_ = new Spinner(this, kButtonIcon, 2.0, FlowStyle::onGreen());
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
    setEnabled(!busy);
    spinner_->setVisible(busy);
    update();
}

QSize FilledButton::sizeHint() const
{
    return {QFontMetrics(font()).horizontalAdvance(text()) + kButtonIcon + 48, kButtonHeight};
}

void FilledButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() || busy_ ? color_ : ShellStyle::withAlpha(color_, 0.5));
    p.drawRoundedRect(box, FlowStyle::kButtonRadius, FlowStyle::kButtonRadius);
    if (hasFocus()) {
        p.setPen(QPen(ShellStyle::withAlpha(FlowStyle::onGreen(), 0.7), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(3, 3, -3, -3), FlowStyle::kButtonRadius - 3, FlowStyle::kButtonRadius - 3);
    }
    const QFontMetricsF metrics(font());
    const double textWidth = metrics.horizontalAdvance(text());
    const double total = textWidth + 8 + kButtonIcon;
    double x = (width() - total) / 2;
    const double iy = (height() - kButtonIcon) / 2.0;
    QRectF iconBox, textBox;
    if (iconFirst_) {
        iconBox = QRectF(x, iy, kButtonIcon, kButtonIcon);
        textBox = QRectF(x + kButtonIcon + 8, 0, textWidth + 1, height());
    } else {
        textBox = QRectF(x, 0, textWidth + 1, height());
        iconBox = QRectF(x + textWidth + 8, iy, kButtonIcon, kButtonIcon);
    }
    p.setPen(FlowStyle::onGreen());
    p.setFont(font());
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, text());
    if (busy_) spinner_->move(iconBox.topLeft().toPoint());
    else MaterialIcon::paint(p, iconBox, icon_, FlowStyle::onGreen());
}

}  // namespace orvo
