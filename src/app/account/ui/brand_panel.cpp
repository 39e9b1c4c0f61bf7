/*
 * Draws a radial glow behind a centred column of brand mark, name and tagline. One looping
 * animation writes the eased breath into x_ and asks for a repaint; paintEvent reads it back
 * through glowDiameter and glowOpacity. Without motion no animation exists and x_ keeps its
 * initial 0.5, which gives a diameter of 490 and an opacity of 0.135.
 */
#include "account/ui/brand_panel.h"

#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/brand_mark.h"
#include "ui/script_text.h"
#include "ui/style.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

BrandPanel::BrandPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("painelDaMarca"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(18);
    layout->addStretch(1);
    auto* mark = new BrandMark(true, 190, this);
    layout->addWidget(mark, 0, Qt::AlignHCenter);
    auto* name = new QLabel(QStringLiteral("ORVO DESK"), this);
    name->setObjectName(QStringLiteral("brandName"));
    name->setFont(ScriptText::spaced(ShellStyle::displayFont(this, TypeSize::label, QFont::DemiBold), 8, name->text()));
    name->setAlignment(Qt::AlignCenter);
    // The panel is black in either theme.
    const ThemeTokens& t = ThemeProvider::darkTheme();
    name->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ShellStyle::css(t.onSurface)));
    layout->addWidget(name);
    tagline_ = new QLabel(this);
    tagline_->setAlignment(Qt::AlignCenter);
    tagline_->setWordWrap(true);
    tagline_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ShellStyle::css(t.textMuted)));
    tagline_->setFont(ShellStyle::displayFont(this, TypeSize::body));
    layout->addWidget(tagline_);
    layout->addStretch(1);
    retranslate();

    if (Motion::enabled()) {
        // The animation begins at its small end, so the resting value of 0.5 is replaced before
        // the first frame.
        x_ = 0.0;
        breath_ = new QVariantAnimation(this);
        breath_->setDuration(kBreathMs);
        // Forward and back: 0 -> 1 -> 0 over two periods.
        breath_->setStartValue(0.0);
        breath_->setKeyValueAt(0.5, 1.0);
        breath_->setEndValue(0.0);
        // This length covers the way out and the way back: 2 * 5000 ms, with the peak at 5
        // seconds.
        breath_->setDuration(2 * kBreathMs);
        breath_->setEasingCurve(QEasingCurve::Linear);
        breath_->setLoopCount(-1);
        connect(breath_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            // The ease-in-out curve over each half of the cycle.
            x_ = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(v.toDouble());
            update();
        });
        breath_->start();
    }
}

void BrandPanel::retranslate()
{
    tagline_->setText(orvo::tr(QStringLiteral("Client visits, engagements and events — one front door.")));
}

void BrandPanel::changeEvent(QEvent* event)
{
    // Only the tagline is translated; the name is a fixed text.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void BrandPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ThemeProvider::darkTheme().background);
    const QPointF centre = QRectF(rect()).center();
    const double radius = glowDiameter() / 2;
    QRadialGradient glow(centre, radius);
    QColor orange = ThemeProvider::darkTheme().accent;
    orange.setAlphaF(glowOpacity());
    glow.setColorAt(0, orange);
    // The outer stop is the same colour at alpha 0, and the ellipse has the gradient's radius, so
    // the glow fades out without a visible rim.
    orange.setAlphaF(0);
    glow.setColorAt(1, orange);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

}  // namespace orvo
