#include "booking_outputs/ui/badge_actions.h"

#include "booking_outputs/ui/badge_sheet.h"
#include "core/api_errors.h"
#include "core/error_message.h"
#include "core/l10n/l10n.h"
#include "documents/download_file.h"
#include "platform/plugin_registry.h"
#include "platform/share.h"
#include "ui/panel_route.h"
#include "ui/print_kit.h"
#include "ui/toast_notification.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>

namespace orvo::BadgeActions {

using namespace Qt::StringLiterals;

namespace {

std::function<bool(QPrinter&)>& printDialogSeam()
{
    static std::function<bool(QPrinter&)> seam;
    return seam;
}

}  // namespace

void share(QWidget* context, const BadgeData& badge)
{
    auto* sheet = platform::plugin<platform::Share>();
    const QString text = trArgs(u"Orvo Access Ticket\n%s - %s\n%s"_s, {badge.name, badge.company, badge.publicUrl()});
    if (!sheet) {
        if (context) ToastNotification::show(context, trArgs(u"Error sharing: %s"_s, {tr(u"Something went wrong. Try again."_s)}), ToastType::error);
        return;
    }
    const platform::Share::Result result = sheet->shareText(text, u"Orvo Access Ticket"_s);
    if (!context) return;
    // With no share sheet the whole text went to the clipboard, not only the link.
    if (result == platform::Share::Result::Copied)
        ToastNotification::show(context, tr(u"Badge copied to clipboard"_s), ToastType::success, 2000);
    else if (result == platform::Share::Result::Unavailable)
        ToastNotification::show(context, trArgs(u"Error sharing: %s"_s, {tr(u"Something went wrong. Try again."_s)}), ToastType::error);
}

void copyLink(QWidget* context, const BadgeData& badge)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        if (context) ToastNotification::show(context, trArgs(u"Error copying link: %s"_s, {tr(u"Something went wrong. Try again."_s)}), ToastType::error);
        return;
    }
    clipboard->setText(badge.publicUrl());
    if (context) ToastNotification::show(context, tr(u"Link copied to clipboard"_s), ToastType::success, 2000);
}

bool print(QWidget* context, const QList<BadgeData>& badges, const QString& jobName)
{
    if (badges.isEmpty()) return false;
    // The dialog runs its own event loop, in which the view that asked may close or be replaced (a
    // full-screen view, a page, a drawer's card): the dialog hangs from the view's window, which
    // stays, and the view is looked at again only if it is still there.
    QPointer<QWidget> asker(context);
    QPointer<QWidget> window(context ? context->window() : nullptr);
    // The system's print dialog comes over the window dimmed, as every dialog of the client does.
    QPointer<PanelRoute> dimming;
    if (window) {
        dimming = new PanelRoute(window, PanelRoute::Form::Dialog);
        dimming->setObjectName(u"printDialogDimming"_s);
        dimming->setDismissible(false);
        dimming->setSurfaceColor(std::nullopt);
        dimming->setContent(new QWidget);
        dimming->open();
    }
    const auto undim = qScopeGuard([&dimming] {
        if (dimming) dimming->close();
    });
    PrintKit* kit = PrintKit::instance();
    QString error = u"Printing is not available"_s;
    bool chosen = false;
    const PrintKit::UsePrinter use = [&](QPrinter& printer) {
        chosen = true;
        return BadgeSheet::print(printer, badges, &error);
    };
    const QString documentName =
        !jobName.isEmpty() ? jobName : badges.size() == 1 ? badges.first().name : u"Orvo Access Tickets"_s;
    if (kit && kit->withChosenPrinter(window, documentName, printDialogSeam(), use)) return true;
    if (kit && !chosen) return false;  // cancelled
    // A failure is told over the window when the view that asked has gone meanwhile.
    if (QWidget* over = asker ? asker.data() : window.data())
        ToastNotification::show(over, trArgs(u"Could not print badges: %s"_s, {error}), ToastType::error);
    return false;
}

QString download(QWidget* context, const QList<BadgeData>& badges, const QString& fileName)
{
    QString error;
    const std::optional<QByteArray> bytes = BadgeSheet::pdf(badges, &error);
    if (!bytes) {
        if (context) ToastNotification::show(context, trArgs(u"Could not export badges: %s"_s, {error}), ToastType::error);
        return QString();
    }
    try {
        const QString base = QFileInfo(QString(fileName).replace(u'\\', u'/')).fileName();
        const QString path = downloadFile(base.isEmpty() ? BadgeSheet::fileName(badges) : base, *bytes);
        if (context)
            ToastNotification::show(context, trArgs(u"Downloaded: %s"_s, {QFileInfo(path).fileName()}), ToastType::success);
        return path;
    } catch (const std::exception& failure) {
        if (context)
            ToastNotification::show(context, trArgs(u"Could not export badges: %s"_s, {errorMessage(failure)}),
                                    ToastType::error);
    }
    return QString();
}

void setPrintDialogForTesting(std::function<bool(QPrinter&)> dialog) { printDialogSeam() = std::move(dialog); }

}  // namespace orvo::BadgeActions
