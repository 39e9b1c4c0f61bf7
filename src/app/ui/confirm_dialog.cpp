/*
 * Asks a yes-or-no question in a dialog over the caller's window and hands the answer back as an
 * awaited bool. The widgets are built first and the route is opened with them; the coroutine then
 * waits until the route closes. Both buttons answer by closing the route with a value, and a close
 * that brings no true value counts as no.
 */
#include "ui/confirm_dialog.h"

#include "ui/dialog_actions.h"
#include "ui/focus_drop.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

QCoro::Task<bool> ConfirmDialog::ask(QWidget* context) const
{
    // Without a widget there is no window to open over, so the answer is no at once.
    if (!context) co_return false;
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor fg = t.onSurface;
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(QStringLiteral("confirmDialog"));
    route->setMaxWidth(420);
    route->setSurfaceColor(ShellStyle::panelColor());
    if (ignoresClickOutside) {
        route->setDismissible(false);
        route->setEscapeAllowed([] { return true; });
    }

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(12);
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    if (!titleIcon.isEmpty()) {
        auto* icon = new QLabel(content);
        icon->setFixedSize(40, 40);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(MaterialIcon::pixmap(titleIcon, titleIconColor, 24, content->devicePixelRatioF()));
        // The radius of 20 is half the label's fixed 40, which turns its square into a circle;
        // HexArgb keeps a translucent colour's alpha.
        if (titleIconBackground.isValid())
            icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 20px;").arg(titleIconBackground.name(QColor::HexArgb)));
        head->addWidget(icon);
    }
    auto* titleLabel = new QLabel(title, content);
    titleLabel->setObjectName(QStringLiteral("confirmTitle"));
    titleLabel->setWordWrap(true);
    // Texts may carry what people typed (a client's name): shown as they are, never as markup.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(ShellStyle::displayFont(content, TypeSize::title, QFont::DemiBold));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(fg.name()));
    head->addWidget(titleLabel, 1);
    layout->addLayout(head);
    auto* textLabel = new QLabel(text, content);
    textLabel->setObjectName(QStringLiteral("confirmText"));
    textLabel->setWordWrap(true);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::mutedColor().name()));
    layout->addWidget(textLabel);
    // A notice has one action only.
    const bool coloured = destructive || confirmBackground.isValid();
    // confirmBackground wins over destructive when both are set. With neither, the invalid colour
    // makes the row fall back to the theme's button colours.
    const DialogActions actions = DialogActions::make(content, cancelLabel, confirmLabel,
                                                      coloured ? (confirmBackground.isValid() ? confirmBackground : t.danger) : QColor());
    QPushButton* cancel = actions.cancel;
    QPushButton* confirm = actions.confirm;
    cancel->setObjectName(QStringLiteral("confirmCancel"));
    confirm->setObjectName(QStringLiteral("confirmAccept"));
    layout->addLayout(actions.row);
    // The route is the context object of both connections, so they end when it is deleted.
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(QVariant(false)); });
    QObject::connect(confirm, &QPushButton::clicked, route, [route] { route->close(QVariant(true)); });
    route->setContent(content);
    route->open();
    // The answer is one key away: Enter gives the confirming one, Esc dismisses (the route's own).
    focusSoon(confirm);
    // No member is read after this wait, so the struct need not live until the answer comes.
    const std::optional<QVariant> answer = co_await route->waitClosed();
    // An empty answer and a value that does not convert to true both give false.
    co_return answer && answer->toBool();
}

}  // namespace orvo
