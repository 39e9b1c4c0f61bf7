/*
 * Builds the attach dialog and runs one file choice from click to hand-over. open() fills a
 * PanelRoute with a row per AttachmentOption and returns it opened; clicking a row starts the
 * coroutine pickFile(), which waits for the platform's panel, checks the file, then calls the
 * caller's handler and closes the route. The route may be destroyed while the panel is up, so the
 * coroutine holds it through a QPointer and tests that after the wait. A failure ends in a toast
 * if the route still exists, a cancelled panel ends silently.
 */
#include "ui/attachment_picker.h"

#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "platform/file_picker.h"
#include "platform/plugin_registry.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The arguments come by value because the coroutine outlives the click that started it: its frame
// needs its own copies of the option and the handler across the wait.
QCoro::Task<void> pickFile(QPointer<PanelRoute> route, AttachmentOption option, AttachmentPickerDialog::Handler picked)
{
    auto* picker = platform::plugin<platform::FilePicker>();
    QStringList chosen;
    const QString label = orvo::tr(option.labelKey);
    try {
        // Thrown into the catch just below, so that a missing picker gives the same toast as a
        // panel that fails.
        if (!picker) throw std::runtime_error("no open-file panel");
        const QString filter = option.panelFilter(label);
        const QString title = orvo::tr(u"Attach File"_s);
        const QStringList filters = filter.isEmpty() ? QStringList{} : QStringList{filter};
        chosen = co_await picker->pickFiles(title, filters, false);
    } catch (const std::exception& e) {
        if (route) ToastNotification::show(route, trArgs(u"Error picking file: %s"_s, {errorMessage(e)}), ToastType::error);
        co_return;
    }
    if (chosen.isEmpty() || chosen.first().isEmpty()) co_return;  // cancelled: the dialog stays
    const QFileInfo file(chosen.first());
    // Catches a folder, a file gone since the choice and one that cannot be read, before its size
    // is judged.
    if (!file.isFile() || !file.isReadable()) {
        if (route)
            ToastNotification::show(route, trArgs(u"Error picking file: %s"_s, {file.fileName()}), ToastType::error);
        co_return;
    }
    if (const std::optional<QString> refused = option.refusal(file.fileName(), file.size())) {
        if (route) ToastNotification::show(route, *refused, ToastType::error);
        co_return;
    }
    // Once the dialog is gone or on its way out, the choice is dropped and the handler is not
    // called.
    if (!route || route->isClosing()) co_return;
    picked({file.absoluteFilePath(), file.fileName(), file.size(), option.kind});
    route->close(QVariant(true));
}

}  // namespace

PanelRoute* AttachmentPickerDialog::open(QWidget* context, Handler picked)
{
    if (!context) return nullptr;
    const ThemeTokens& t = ShellStyle::tokens();
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"attachmentPicker"_s);
    route->setMaxWidth(380);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 20, 20, 12);
    layout->setSpacing(4);
    auto* title = new QLabel(orvo::tr(u"Attach File"_s), content);
    title->setFont(ShellStyle::displayFont(content, TypeSize::title, QFont::DemiBold));
    title->setStyleSheet(u"color: %1;"_s.arg(t.onSurface.name()));
    layout->addWidget(title);
    layout->addSpacing(8);
    // The click handlers pass this on to pickFile(), which can still be waiting after the route is
    // deleted.
    QPointer<PanelRoute> guard(route);
    for (const AttachmentOption& option : AttachmentOption::all()) {
        auto* row = new QPushButton(content);
        row->setObjectName(u"attach_"_s + option.labelKey);
        row->setCursor(Qt::PointingHandCursor);
        row->setFlat(true);
        // The tile's 40 pixels and the row's margins of 6 above and below: 40 + 6 + 6 = 52.
        row->setMinimumHeight(52);
        row->setStyleSheet(u"QPushButton { text-align: left; padding: 6px 8px; border: none; border-radius: 10px; color: %1; }"
                           " QPushButton:hover { background: %2; }"_s
                               .arg(t.onSurface.name(), ShellStyle::css(t.hoverTint)));
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(8, 6, 8, 6);
        auto* tile = new QLabel(row);
        const QColor tint(option.colorName);
        tile->setFixedSize(40, 40);
        tile->setAlignment(Qt::AlignCenter);
        tile->setPixmap(MaterialIcon::pixmap(option.icon, tint, 22, row->devicePixelRatioF()));
        tile->setStyleSheet(u"background: %1; border-radius: 10px;"_s.arg(ShellStyle::css(ShellStyle::withAlpha(tint, 0.15))));
        rl->addWidget(tile);
        auto* name = new QLabel(orvo::tr(option.labelKey), row);
        name->setStyleSheet(u"color: %1;"_s.arg(t.onSurface.name()));
        rl->addWidget(name, 1);
        QObject::connect(row, &QPushButton::clicked, route, [guard, option, picked] {
            fireAndForget(pickFile(guard, option, picked), u"[AttachmentPicker]"_s);
        });
        layout->addWidget(row);
    }
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(orvo::tr(u"Cancel"_s), content);
    cancel->setObjectName(u"attachCancel"_s);
    cancel->setFlat(true);
    cancel->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; padding: 8px 14px; }"_s.arg(t.onSurface.name()));
    // A raw pointer is enough here: route is also the connection's context, so the connection ends
    // when the route does.
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(); });
    actions->addWidget(cancel);
    layout->addLayout(actions);
    route->setContent(content);
    route->open();
    return route;
}

}  // namespace orvo
