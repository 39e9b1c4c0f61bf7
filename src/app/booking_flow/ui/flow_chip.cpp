/*
 * Draws a pill-shaped chip whose picked look fades in and out. Picking flips the state at once and
 * runs an animation that moves a share between 0 and 1; each tick repaints, and painting blends
 * the colours by that share while icon and font weight switch immediately. The size is measured
 * for the widest font weight, so picking does not move the neighbours. A removable chip gets a
 * child close button, placed on resize, whose click runs the stored callback.
 */
#include "booking_flow/ui/flow_chip.h"

#include "ui/text_fit.h"

#include "booking_flow/ui/flow_style.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/material_icon.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <QVariantAnimation>
#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kChipHeight = 34;
constexpr int kChipPadding = 12;
constexpr int kChipIcon = 18;
constexpr int kChipGap = 6;
constexpr int kChipRemove = 20;
constexpr TypeSize kChipText = TypeSize::label;

// Blends each channel, alpha included, in a straight line: 0 gives a, 1 gives b, and 0.2 to 0.6 at
// t = 0.5 gives 0.4.
QColor chipMix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

}  // namespace

FlowChip::FlowChip(const QString& label, const QString& icon, Look look, QWidget* parent)
    : QAbstractButton(parent), look_(look), icon_(icon), animation_(new QVariantAnimation(this))
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", 999);  // a pill: the ring follows its round ends
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // This curve does not overshoot, so the share stays within 0 to 1 and chipMix() gets valid
    // channel values.
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        share_ = v.toDouble();
        update();
    });
    if (look_ == Look::removable) {
        remove_ = new QToolButton(this);
        remove_->setObjectName(u"chipRemove"_s);
        remove_->setAutoRaise(true);
        remove_->setCursor(Qt::PointingHandCursor);
        remove_->setFixedSize(kChipRemove, kChipRemove);
        remove_->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
        connect(remove_, &QToolButton::clicked, this, [this] {
            // The callback is looked up at the click, so it can be set or replaced after
            // construction; with none set the click does nothing.
            if (onRemove_) onRemove_();
        });
    }
    applyTexts();
}

void FlowChip::applyTexts()
{
    if (remove_) {
        // The namespace is spelled out because a plain tr() in a QObject class finds QObject::tr()
        // first.
        remove_->setToolTip(orvo::tr(u"Remove"_s));
        remove_->setAccessibleName(orvo::tr(u"Remove"_s));
        remove_->setIcon(MaterialIcon::icon(u"close"_s, FlowStyle::mutedText(), 16));
    }
}

void FlowChip::setLabel(const QString& label)
{
    setText(label);
    setAccessibleName(label);
    updateGeometry();
    update();
}

void FlowChip::setIconName(const QString& icon)
{
    icon_ = icon;
    updateGeometry();
    update();
}

void FlowChip::setOnRemove(std::function<void()> onRemove)
{
    onRemove_ = std::move(onRemove);
}

void FlowChip::setPicked(bool picked)
{
    if (picked_ == picked) return;
    picked_ = picked;
    // Stopped before the share is set below, or a running animation would overwrite it on its next
    // tick.
    animation_->stop();
    const int ms = Motion::duration(kChangeMs);
    if (ms <= 0 || !isVisible()) {
        share_ = picked ? 1.0 : 0.0;
        update();
        return;
    }
    animation_->setDuration(ms);
    // Starts from the share now shown, so a quick second click does not jump: unpicking at 0.4
    // runs from 0.4 down to 0.
    animation_->setStartValue(share_);
    animation_->setEndValue(picked ? 1.0 : 0.0);
    animation_->start();
}

QSize FlowChip::sizeHint() const
{
    // Bold is the widest weight paintEvent() uses, so the width holds for both states and
    // setPicked() needs no new layout. A text width of 53 gives 77 px; an icon adds 24, a close
    // button 22.
    QFont f = FlowStyle::font(kChipText, QFont::Bold);
    // Fractional advances rounded up, so a bold label is never cut by its own width.
    const int textWidth = int(std::ceil(TextFit::width(QFontMetricsF(f), text()))) + 1;
    int width = kChipPadding * 2 + textWidth;
    if (!icon_.isEmpty()) width += kChipIcon + kChipGap;
    if (remove_) width += kChipGap + kChipRemove - 4;
    return {width, kChipHeight};
}

void FlowChip::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    if (remove_) {
        // Both sides leave 6 px to the edge: in a chip 100 px wide the button is at 74, or at 6
        // when mirrored.
        const int x = layoutDirection() == Qt::RightToLeft ? kChipPadding - 6 : width() - kChipPadding - kChipRemove + 6;
        remove_->move(x, (height() - kChipRemove) / 2);
    }
}

void FlowChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green = FlowStyle::green();
    const double t = share_;
    const bool filled = look_ == Look::filled;
    // Tinted and removable chips share this path: their border grows from 1 to 1.5 px, and the box
    // is inset by half of it so the stroke stays inside the widget.
    const qreal border = filled ? 1.0 : 1.0 + 0.5 * t;
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    const qreal radius = box.height() / 2;
    QColor fill = FlowStyle::background();
    if (filled) fill = chipMix(FlowStyle::background(), green, t);
    p.setBrush(fill);
    p.setPen(QPen(chipMix(FlowStyle::neutralBorder(), green, t), border));
    p.drawRoundedRect(box, radius, radius);
    if (!filled && t > 0) {
        p.setPen(Qt::NoPen);
        // A second pass over the background fill; the tint's opacity grows with the share, so
        // halfway it is 0.06.
        p.setBrush(ShellStyle::withAlpha(green, 0.12 * t));
        p.drawRoundedRect(box, radius, radius);
    }
    const QColor textColor = filled ? chipMix(FlowStyle::strongText(), FlowStyle::onGreen(), t) : FlowStyle::strongText();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int x = kChipPadding;
    const QString icon = picked_ && !pickedIcon_.isEmpty() ? pickedIcon_ : icon_;
    if (!icon.isEmpty()) {
        const QColor iconColor = filled ? textColor : chipMix(FlowStyle::mutedText(), green, t);
        QRectF r(x, (height() - kChipIcon) / 2.0, kChipIcon, kChipIcon);
        if (rtl) r.moveLeft(width() - x - kChipIcon);
        MaterialIcon::paint(p, r, icon, iconColor);
        x += kChipIcon + kChipGap;
    }
    QFont f = FlowStyle::font(kChipText, picked_ && !filled ? QFont::Bold : (filled && picked_ ? QFont::DemiBold : QFont::Normal));
    p.setFont(f);
    p.setPen(textColor);
    const int right = remove_ ? kChipPadding + kChipRemove : kChipPadding;
    // Without an icon, a removable chip 100 px wide has its text from 12 to 72, 2 px short of the
    // button at 74.
    QRect textRect(x, 0, width() - x - right + (remove_ ? 4 : 0), height());
    // QRect::right() is left + width - 1, hence the extra 1: the 60 px text above moves to 28, 2
    // px past the mirrored button's end at 26.
    if (rtl) textRect.moveLeft(width() - textRect.right() - 1);
    // AlignAbsolute keeps Qt from swapping left and right again, since the side is already chosen
    // here.
    TextFit::draw(p, textRect, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
               TextFit::elided(QFontMetrics(f), text(), textRect.width()));
}

void FlowChip::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange) applyTexts();
}

}  // namespace orvo
