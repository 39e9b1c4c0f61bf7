/*
 * Builds the colours, style sheets, pills and progress bar that give the approvals widgets a
 * common look. The colour functions read the theme's tokens, and the style functions bake colours
 * into a plain string, so neither a string nor a pill follows a later theme change until it is
 * built and set again. ProgressBar works apart from these: setFraction records the goal and moves
 * the painted value towards it, and paintEvent draws that painted value only.
 */
#include "approvals/ui/approvals_look.h"

#include "core/motion.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QLabel>
#include <QToolButton>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace orvo::approvals_look {

using namespace Qt::StringLiterals;

// Functions and not constants, so that a call after a theme change gets the new token; a QColor
// kept from before would not change.
QColor green() { return ShellStyle::tokens().selected; }
QColor orange() { return ShellStyle::tokens().accent; }
QColor red() { return ShellStyle::tokens().critical; }
QColor amber() { return ShellStyle::tokens().amber; }

// Also restyles a pill that already exists, replacing its text and whole style sheet. The format
// is set before the text, so that a name such as "<b>A</b>" shows as typed. The fill is the text's
// own colour at 18% opacity on a dark theme and 12% on a light one.
void setPill(QLabel* pill, const QString& text, const QColor& color)
{
    pill->setTextFormat(Qt::PlainText);
    pill->setText(text);
    pill->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: 9px; padding: 2px 8px; %3 font-weight: 600; }"_s.arg(
        ShellStyle::css(color), ShellStyle::css(ShellStyle::withAlpha(color, ShellStyle::isDark() ? 0.18 : 0.12)),
        ShellStyle::cssFontSize(TypeSize::caption)));
}

QLabel* pill(const QString& text, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(parent);
    setPill(l, text, color);
    return l;
}

QToolButton* iconPill(const QString& icon, const QString& text, const QColor& color, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIcon(MaterialIcon::icon(icon, color, 12));
    b->setIconSize(QSize(12, 12));
    b->setText(text);
    // The rendered icon has its colour painted in, so the name is kept for whoever must render it
    // again in another colour.
    b->setProperty("pillIcon", icon);
    b->setFocusPolicy(Qt::NoFocus);
    // Mouse events pass to the widget beneath, so a pill on a clickable card does not swallow the
    // card's click.
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    b->setStyleSheet(u"QToolButton { color: %1; background: %2; border: none; border-radius: 9px; padding: 2px 8px 2px 6px; %3 font-weight: 600; }"_s.arg(
        ShellStyle::css(color), ShellStyle::css(ShellStyle::withAlpha(color, ShellStyle::isDark() ? 0.18 : 0.12)),
        ShellStyle::cssFontSize(TypeSize::caption)));
    return b;
}

QLabel* mutedLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);  // what the backend sends is shown as typed, never as markup
    l->setText(text);
    l->setWordWrap(true);
    l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    return l;
}

// The "#name" selector limits the border and fill to the widget whose objectName is `objectName`;
// without it, child widgets would get them too. The caller must set that same name on the card. A
// default QColor is invalid, which is how a colour left out is told from one given.
QString cardStyle(const QString& objectName, const QColor& border, const QColor& fill)
{
    const QColor b = border.isValid() ? border : ShellStyle::separatorColor();
    const QColor f = fill.isValid() ? fill : ShellStyle::tokens().card;
    return u"#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(objectName, ShellStyle::css(f),
                                                                                        ShellStyle::css(b));
}

QString filledButtonStyle(const QColor& color)
{
    // The adjacent literals join before arg() runs, so the placeholders are numbered through both
    // rules.
    return u"QPushButton { background: %1; color: %2; border: none; border-radius: 10px; font-weight: 600; padding: 0 16px; }"
           u"QPushButton:disabled { background: %3; color: %4; }"_s.arg(
               ShellStyle::css(color), ShellStyle::css(ShellStyle::tokens().onStatus),
               ShellStyle::css(ShellStyle::withAlpha(ShellStyle::mutedColor(), 0.25)), ShellStyle::css(ShellStyle::tokens().textFaint));
}

QString outlinedButtonStyle()
{
    return u"QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 10px; font-weight: 600; padding: 0 16px; }"
           u"QPushButton:disabled { color: %3; }"_s.arg(ShellStyle::css(ShellStyle::strongColor()),
                                                                 ShellStyle::css(ShellStyle::tokens().outline),
                                                                 ShellStyle::css(ShellStyle::tokens().textFaint));
}

QString textButtonStyle(const QColor& color)
{
    return u"QPushButton { background: transparent; color: %1; border: none; font-weight: 600; padding: 4px 8px; }"
           u"QPushButton:disabled { color: %2; }"
           u"QPushButton:hover { background: %3; border-radius: 8px; }"_s.arg(
               ShellStyle::css(color), ShellStyle::css(ShellStyle::tokens().textFaint), ShellStyle::css(ShellStyle::tokens().hoverTint));
}

ProgressBar::ProgressBar(int height, QWidget* parent) : QWidget(parent), height_(height)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// fraction() returns the new target at once, while the painted value starts from where it stands
// and catches up over the animation.
void ProgressBar::setFraction(double fraction, const QColor& color, int ms)
{
    color_ = color;
    const double from = shown_;
    target_ = std::clamp(fraction, 0.0, 1.0);
    const int duration = Motion::duration(ms);
    // qFuzzyCompare is unreliable when a value is 0, hence the + 1 on both sides: 0 against 0 is
    // compared as 1 against 1.
    if (duration <= 0 || qFuzzyCompare(from + 1, target_ + 1)) {
        shown_ = target_;
        update();
        return;
    }
    // The bar is the animation's parent and the connection's context, so destroying the bar midway
    // ends both; otherwise the animation deletes itself when it stops.
    auto* anim = new QVariantAnimation(this);
    anim->setStartValue(from);
    anim->setEndValue(target_);
    anim->setDuration(duration);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        shown_ = v.toDouble();
        update();
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF r = rect();
    const qreal radius = r.height() / 2;
    p.setBrush(ShellStyle::withAlpha(ShellStyle::strongColor(), 0.08));
    p.drawRoundedRect(r, radius, radius);
    if (shown_ > 0) {
        p.setBrush(color_);
        QRectF fill = r;
        // Never narrower than the bar is high, so the rounded ends keep their shape: at 200 by 6,
        // a fraction of 0.01 gives 2 and is drawn 6 wide. Zero draws no fill.
        fill.setWidth(std::max(r.height(), r.width() * shown_));
        // In a right-to-left layout the fill keeps its width and grows from the right edge.
        if (layoutDirection() == Qt::RightToLeft)
            fill.moveRight(r.right());
        p.drawRoundedRect(fill, radius, radius);
    }
}

}  // namespace orvo::approvals_look
