/*
 * Builds the help link and the panel it opens. A click on the link starts UsernameHelp::show()
 * without waiting for it; show() hands buildSheet() to showAdaptivePanel as the function that
 * makes the content. The sheet is built from the theme tokens and the current language at that
 * moment, and its two buttons end it through closePanel().
 */
#include "account/ui/username_help.h"

#include "core/l10n/l10n.h"
#include "orvo/build_settings.h"
#include "core/fire_and_forget.h"
#include "ui/adaptive_panel.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

namespace {

// Used for both the e-mail example and the user example, so the two cannot differ. It goes into
// rich text unescaped below, so it must hold no markup characters such as < or &.
const QString kSampleUser = QString::fromUtf8(build::kSampleUserName);
const QString kSampleDomain = QStringLiteral("@company.example");

// The link keeps its text in the current language.
class HelpLink : public QPushButton {
public:
    explicit HelpLink(QWidget* parent) : QPushButton(parent)
    {
        setObjectName(QStringLiteral("usernameHelpLink"));
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        // The link sits on the dark account pages.
        const ThemeTokens& t = ThemeProvider::darkTheme();
        // The icon is drawn in the muted colour once; the hover rule below changes only the text
        // and the background.
        setIcon(MaterialIcon::icon(QStringLiteral("help_outline"), t.textMuted, 16));
        setStyleSheet(QStringLiteral("QPushButton#usernameHelpLink { color: %1; background: transparent;"
                                     " border: none; border-radius: 12px; padding: 4px 8px; }"
                                     "QPushButton#usernameHelpLink:hover { color: %2; background: %3; }")
                          .arg(ShellStyle::css(t.textMuted), ShellStyle::css(t.onSurface), ShellStyle::css(t.hoverTint)));
        retranslate();
        // The click handler holds a guarded pointer, which reads as null once the link is
        // destroyed, so show() is not started with a dead context.
        QPointer<HelpLink> self(this);
        connect(this, &QPushButton::clicked, this, [self] {
            if (self) fireAndForget(UsernameHelp::show(self), QStringLiteral("[UsernameHelp] show"));
        });
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // Handled here because the link is created once and stays on its page while the language
        // may change; the base class still gets the event afterwards.
        if (event->type() == QEvent::LanguageChange) retranslate();
        QPushButton::changeEvent(event);
    }

private:
    void retranslate()
    {
        setText(orvo::tr(QStringLiteral("What is my user?")));
        // Taken from text() after it is set, so screen readers get the same translation that is
        // displayed.
        setAccessibleName(text());
    }
};

// Makes one line of icon and wrapped text. The labels belong to `parent`, but the row comes back
// through `rowOut` with no owner, so the caller must add it to a layout, which then takes it over.
QLabel* tip(const QString& icon, const QString& text, const QColor& fg, QWidget* parent, QHBoxLayout** rowOut)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    auto* i = new QLabel(parent);
    // Drawn for the parent's pixel ratio so that it stays sharp on scaled screens: at a ratio of
    // 2, a size of 20 needs 40 device pixels.
    i->setPixmap(MaterialIcon::pixmap(icon, fg, 20, parent->devicePixelRatioF()));
    i->setAlignment(Qt::AlignTop);
    row->addWidget(i);
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::css(fg)));
    // The stretch of 1 gives the text the width left by the icon, which is what it wraps within.
    row->addWidget(l, 1);
    *rowOut = row;
    return l;
}

}  // namespace

// `context` becomes the link's parent and so owns it; the caller has only to place it in a layout.
QWidget* UsernameHelp::button(QWidget* context)
{
    return new HelpLink(context);
}

QWidget* UsernameHelp::buildSheet(QWidget* context)
{
    const ThemeTokens& t = ShellStyle::tokens();
    using ShellStyle::css;
    const QColor fg = t.onSurface;
    const QColor muted = t.textMuted;
    auto* sheet = new QWidget(context);
    sheet->setObjectName(QStringLiteral("usernameHelpSheet"));
    sheet->setAttribute(Qt::WA_StyledBackground);
    // In a dialog the panel's surface is the background; a bottom sheet draws its own.
    const FlowStepHost* host = FlowStepHost::of(context);
    // No host counts as not being on the desktop. The sheet has to paint itself in that case
    // because show() asks for a transparent panel background; without this rule the text would
    // stand on whatever lies behind.
    if (!host || !host->desktop())
        sheet->setStyleSheet(QStringLiteral("QWidget#usernameHelpSheet { background: %1; border-top-left-radius: 20px;"
                                            " border-top-right-radius: 20px; }")
                                 .arg(css(t.panel)));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(14);

    auto* head = new QHBoxLayout;
    auto* title = new QLabel(orvo::tr(QStringLiteral("Your user")), sheet);
    title->setFont(ShellStyle::displayFont(sheet, TypeSize::titleLarge, QFont::Bold));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(css(fg)));
    head->addWidget(title, 1);
    auto* close = new QToolButton(sheet);
    close->setObjectName(QStringLiteral("usernameHelpClose"));
    close->setIcon(MaterialIcon::icon(QStringLiteral("close"), fg, 22));
    close->setToolTip(orvo::tr(QStringLiteral("Close")));
    close->setAutoRaise(true);
    head->addWidget(close);
    layout->addLayout(head);

    auto* intro = new QLabel(orvo::tr(QStringLiteral("It is the first part of your corporate e-mail — everything before the @.")), sheet);
    intro->setWordWrap(true);
    intro->setStyleSheet(QStringLiteral("color: %1;").arg(css(fg)));
    layout->addWidget(intro);

    auto* example = new QWidget(sheet);
    example->setObjectName(QStringLiteral("usernameExample"));
    example->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget; a bare border rule would also apply to the labels inside
    // it and frame each of them.
    example->setStyleSheet(QStringLiteral("QWidget#usernameExample { border: 1px solid %1; border-radius: 12px; }")
                               .arg(css(t.separator)));
    auto* ex = new QVBoxLayout(example);
    ex->setContentsMargins(14, 12, 14, 12);
    ex->setSpacing(4);
    const QString mono = QStringLiteral("font-family: monospace;");
    // Adds its label to `ex` at once, so the order of the calls is the order on screen: caption,
    // e-mail, caption, user.
    auto caption = [&](const QString& text) {
        auto* c = new QLabel(text, example);
        c->setStyleSheet(QStringLiteral("color: %1; %2").arg(css(muted), ShellStyle::cssFontSize(TypeSize::caption)));
        ex->addWidget(c);
    };
    caption(orvo::tr(QStringLiteral("Corporate e-mail")));
    auto* email = new QLabel(example);
    email->setTextFormat(Qt::RichText);
    // The five values go into a single arg() call, so a percent sign with a digit inside a value
    // is not taken for another placeholder; %1, the font, is used twice. QColor::name() gives
    // #rrggbb, without any alpha.
    email->setText(QStringLiteral("<span style=\"%1 color:%2\">%3</span><span style=\"%1 color:%4\">%5</span>")
                       .arg(mono, t.success.name(), kSampleUser, muted.name(), kSampleDomain));
    ex->addWidget(email);
    ex->addSpacing(6);
    caption(orvo::tr(QStringLiteral("Your user")));
    auto* user = new QLabel(kSampleUser, example);
    user->setStyleSheet(QStringLiteral("%1 color: %2;").arg(mono, css(t.success)));
    ex->addWidget(user);
    layout->addWidget(example);

    // tip() overwrites `row` on each call, so a row must be added to the layout before the next
    // call or its pointer is lost.
    QHBoxLayout* row = nullptr;
    tip(QStringLiteral("content_paste"),
        orvo::tr(QStringLiteral("Pasting the whole e-mail works — the part after the @ is dropped for you.")), fg, sheet, &row);
    layout->addLayout(row);
    tip(QStringLiteral("verified_user"),
        orvo::tr(QStringLiteral("A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.")),
        fg, sheet, &row);
    layout->addLayout(row);

    auto* gotIt = new QPushButton(orvo::tr(QStringLiteral("Got it")), sheet);
    gotIt->setObjectName(QStringLiteral("usernameHelpGotIt"));
    gotIt->setCursor(Qt::PointingHandCursor);
    gotIt->setMinimumHeight(44);
    gotIt->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 8px; font-weight: 600; }")
                             .arg(css(t.buttonBackground), css(t.buttonText)));
    layout->addWidget(gotIt);

    // The sheet is both the captured pointer and the context of the connection, so the handler
    // cannot run after the sheet is gone. The same holds for the button below.
    QObject::connect(close, &QToolButton::clicked, sheet, [sheet] { closePanel(sheet); });
    QObject::connect(gotIt, &QPushButton::clicked, sheet, [sheet] { closePanel(sheet); });
    return sheet;
}

// `options` lives in the coroutine's frame and so lasts through the co_await. The task finishes
// when showAdaptivePanel does.
QCoro::Task<void> UsernameHelp::show(QWidget* context)
{
    PanelOptions options;
    options.backgroundColor = QColor(Qt::transparent);
    options.desktopMaxWidth = kDesktopMaxWidth;
    co_await showAdaptivePanel(context, &UsernameHelp::buildSheet, options);
}

}  // namespace orvo
