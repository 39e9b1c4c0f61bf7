#include "ui/confirm_dialog.h"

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
    if (!context) co_return false;
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor fg = t.onSurface;
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(QStringLiteral("confirmDialog"));
    route->setMaxWidth(420);
    route->setSurfaceColor(ShellStyle::panelColor());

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
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(cancelLabel, content);
    cancel->setObjectName(QStringLiteral("confirmCancel"));
    cancel->setFlat(true);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; padding: 8px 14px; }").arg(fg.name()));
    actions->addWidget(cancel);
    // A notice has one action only.
    cancel->setVisible(!cancelLabel.isEmpty());
    auto* confirm = new QPushButton(confirmLabel, content);
    confirm->setObjectName(QStringLiteral("confirmAccept"));
    confirm->setCursor(Qt::PointingHandCursor);
    const bool coloured = destructive || confirmBackground.isValid();
    const QColor bg = confirmBackground.isValid() ? confirmBackground : destructive ? t.danger : t.buttonBackground;
    const QColor text = coloured ? t.onStatus : t.buttonText;
    confirm->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 8px 16px;"
                                          " font-weight: 600; }").arg(ShellStyle::css(text), ShellStyle::css(bg)));
    actions->addWidget(confirm);
    layout->addLayout(actions);
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(QVariant(false)); });
    QObject::connect(confirm, &QPushButton::clicked, route, [route] { route->close(QVariant(true)); });
    route->setContent(content);
    route->open();
    // The answer is one key away: Enter gives the confirming one, Esc dismisses (the route's own).
    focusSoon(confirm);
    const std::optional<QVariant> answer = co_await route->waitClosed();
    co_return answer && answer->toBool();
}

}  // namespace orvo
