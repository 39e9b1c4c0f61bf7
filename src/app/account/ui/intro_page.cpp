/*
 * Builds the dark screen a signed-out user starts from: one centred column, with the language
 * selector laid over it in a top corner. Texts are not set where the widgets are made but in
 * retranslate(), which the constructor calls last and a language change calls again. The selector
 * stays outside the layout, so placeLanguage() has to run whenever the size or the reading
 * direction changes. Both buttons only ask NavigationService for a route.
 */
#include "account/ui/intro_page.h"

#include "account/ui/session_expired_notice.h"

#include "ui/style.h"
#include "core/l10n/l10n.h"
#include "shell/navigation_service.h"
#include "ui/brand_mark.h"
#include "ui/language_selector.h"

#include <QEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {
IntroScreen::IntroScreen(QWidget* parent)
    : QWidget(parent), tagline_(new QLabel(this)), signIn_(new QPushButton(this)), requestAccess_(new QPushButton(this))
{
    setObjectName(QStringLiteral("introScreen"));
    // As a child widget, this one fills itself with the palette's Window colour only while this
    // flag is on.
    setAutoFillBackground(true);
    // The intro is dark in either theme.
    const ThemeTokens& t = ThemeProvider::darkTheme();
    using ShellStyle::css;
    QPalette black = palette();
    black.setColor(QPalette::Window, t.background);
    black.setColor(QPalette::WindowText, t.onSurface);
    setPalette(black);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    // Spare height is split 3 to 4 with the stretch at the end: of 700 spare pixels 300 go above
    // the column and 400 below, which sets it a little above the middle.
    layout->addStretch(3);
    auto* mark = new BrandMark(true, 64, this);
    mark->setObjectName(QStringLiteral("introMark"));
    layout->addWidget(mark, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    auto* title = new QLabel(QStringLiteral("Orvo Desk"), this);
    title->setObjectName(QStringLiteral("introTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(ShellStyle::displayFont(title, TypeSize::display, QFont::Bold));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(css(t.onSurface)));
    layout->addWidget(title);
    tagline_->setAlignment(Qt::AlignCenter);
    tagline_->setWordWrap(true);
    tagline_->setStyleSheet(QStringLiteral("color: %1;").arg(css(t.textMuted)));
    layout->addWidget(tagline_);
    layout->addSpacing(24);
    auto* expired = new SessionExpiredNotice(this);
    expired->setMaximumWidth(420);
    layout->addWidget(expired, 0, Qt::AlignHCenter);

    signIn_->setObjectName(QStringLiteral("introSignIn"));
    requestAccess_->setObjectName(QStringLiteral("introRequestAccess"));
    // lighter(115) raises the accent's HSV value to 115% and darker(115) divides it by 1.15: a
    // value of 200 becomes 230 under the pointer and about 174 while pressed.
    signIn_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 10px;"
                                          " padding: 12px 28px; font-weight: 600; }"
                                          "QPushButton:hover { background: %3; }"
                                          "QPushButton:pressed { background: %4; }")
                               .arg(css(t.accent), css(t.onStatus), css(t.accent.lighter(115)), css(t.accent.darker(115))));
    requestAccess_->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2;"
                                                 " border-radius: 10px; padding: 12px 28px; }"
                                                 "QPushButton:hover { border-color: %1; }"
                                                 "QPushButton:pressed { background: %3; }")
                                      .arg(css(t.onSurface), css(t.outline), css(t.highlightTint)));
    // The shared minimum of 260 gives both buttons the same width unless a translated label needs
    // more.
    for (QPushButton* button : {signIn_, requestAccess_}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(260);
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addStretch(4);

    // A first-time visitor chooses the language here, before any other page.
    language_ = new LanguageSelector(true, this);
    language_->adjustSize();

    connect(signIn_, &QPushButton::clicked, this, [] { NavigationService::instance().navigateTo(QStringLiteral("/login")); });
    connect(requestAccess_, &QPushButton::clicked, this,
            [] { NavigationService::instance().navigateTo(QStringLiteral("/request-access")); });
    retranslate();
}

void IntroScreen::retranslate()
{
    tagline_->setText(orvo::tr(QStringLiteral("Welcome to Orvo Desk")));
    signIn_->setText(orvo::tr(QStringLiteral("Sign in")));
    requestAccess_->setText(orvo::tr(QStringLiteral("Request access")));
}

void IntroScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLanguage();
}

void IntroScreen::placeLanguage()
{
    // The selector is measured anew first, since a new text can change its width. In a 1000 px
    // wide screen a 120 px selector gets x = 1000 - 120 - 20 = 860; visualRect() mirrors that to x
    // = 20 for right-to-left layouts.
    language_->adjustSize();
    const QRect corner(width() - language_->width() - 20, 20, language_->width(), language_->height());
    language_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), corner));
}

void IntroScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    // A change of direction need not bring a resize, so the corner is worked out again here.
    if (event->type() == QEvent::LayoutDirectionChange) placeLanguage();
    QWidget::changeEvent(event);
}

}  // namespace orvo
