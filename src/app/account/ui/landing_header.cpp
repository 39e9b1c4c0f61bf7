/*
 * Draws the landing page's top bar and keeps its single button in step with width and language.
 * refresh() works out what can change, namely height, icon, text and tooltip, and runs at the end
 * of the constructor, on a resize and on a language change. The signed-in flag is fixed at
 * construction and picks both the label and the route.
 */
#include "account/ui/landing_header.h"

#include "ui/style.h"
#include "core/l10n/l10n.h"
#include "ui/brand_mark.h"
#include "shell/navigation_service.h"
#include "ui/material_icon.h"
#include "ui/responsive_helper.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace orvo {

LandingHeader::LandingHeader(bool signedIn, QWidget* parent) : QWidget(parent), signedIn_(signedIn)
{
    setObjectName(QStringLiteral("landingHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 0, 24, 0);
    mark_ = new BrandMark(true, 36, this);
    row->addWidget(mark_);
    row->addStretch(1);
    button_ = new QPushButton(this);
    button_->setObjectName(QStringLiteral("landingHeaderButton"));
    button_->setCursor(Qt::PointingHandCursor);
    // The landing page is dark in either theme.
    const ThemeTokens& t = ThemeProvider::darkTheme();
    button_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 8px;"
                                          " padding: 8px 14px; font-weight: 600; }")
                               .arg(ShellStyle::css(t.buttonBackground), ShellStyle::css(t.buttonText)));
    row->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, [this] { NavigationService::instance().navigateTo(target()); });
    refresh();
}

QString LandingHeader::target() const
{
    return signedIn_ ? QStringLiteral("/app") : QStringLiteral("/login");
}

// This runs from resizeEvent(), though setFixedHeight() can itself cause a resize. With the same
// mobile answer the second pass asks for the same height, which changes nothing, and the chain
// ends.
void LandingHeader::refresh()
{
    const bool mobile = ResponsiveHelper::isMobile(this);
    setFixedHeight(mobile ? 64 : 80);
    button_->setIcon(MaterialIcon::icon(signedIn_ ? QStringLiteral("dashboard") : QStringLiteral("login"),
                                        ThemeProvider::darkTheme().buttonText, 18));
    // "Open App" is shown as it is; "Sign In" is translated.
    const QString label = signedIn_ ? QStringLiteral("Open App") : orvo::tr(QStringLiteral("Sign In"));
    button_->setText(mobile ? QString() : label);
    // On mobile widths the button has no text, so the tooltip is what still names it.
    button_->setToolTip(label);
}

void LandingHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const ThemeTokens& t = ThemeProvider::darkTheme();
    // 200 / 255 is an opacity of about 0.78, so what lies behind the bar shows through faintly.
    p.fillRect(rect(), ShellStyle::withAlpha(t.inputFill, 200 / 255.0));
    // The bottom pixel row is the divider: y = 79 in an 80 px bar.
    p.fillRect(QRect(0, height() - 1, width(), 1), t.highlightTint);
}

void LandingHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void LandingHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

}  // namespace orvo
