/*
 * Asks for a kind of file in a dialog, then for one file of that kind, and completes with the
 * file's bytes, name, path and kind. The kind travels as a number: a button closes the route with
 * it, the waiting coroutine turns it back into a PickKind, and it then selects the dialog's name
 * filter and the size limit. Cancelling, an oversized file, a file that does not open or a context
 * widget that has gone in the meantime end with an empty result.
 */
#include "support/ui/attachment_picker.h"

#include "core/l10n/l10n.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
using ticket_files::PickKind;

namespace {

// The static lives inside the function, so it exists from the first call on, whoever makes it.
// While it holds no function, choosePath shows the real file dialog.
std::function<QString(PickKind)>& chooser()
{
    static std::function<QString(PickKind)> seam;
    return seam;
}

QString kindLabel(PickKind kind)
{
    switch (kind) {
    case PickKind::image: return orvo::tr(u"Image"_s);
    case PickKind::video: return orvo::tr(u"Video"_s);
    case PickKind::audio: return orvo::tr(u"Audio"_s);
    case PickKind::document: return orvo::tr(u"Document"_s);
    case PickKind::any: break;
    }
    // Reached by PickKind::any, which leaves the switch through its break.
    return orvo::tr(u"Files"_s);
}

QString kindIcon(PickKind kind)
{
    switch (kind) {
    case PickKind::image: return u"image"_s;
    case PickKind::video: return u"videocam"_s;
    case PickKind::audio: return u"audio_file"_s;
    case PickKind::document: return u"description"_s;
    case PickKind::any: break;
    }
    return u"folder_open"_s;
}

// Returns an empty path when the dialog is cancelled. The filter is written the way Qt parses it,
// a label with the patterns in brackets: patterns of "*.png" for images would give "Image
// (*.png)". A kind without patterns passes an empty filter, so the dialog shows files of any name.
QString choosePath(QWidget* context, PickKind kind)
{
    if (chooser()) return chooser()(kind);
    const QString filter = ticket_files::nameFilter(kind);
    return QFileDialog::getOpenFileName(context, orvo::tr(u"Attach File"_s), QString(),
                                        filter.isEmpty() ? QString() : kindLabel(kind) + u" ("_s + filter + u')');
}

}  // namespace

void setAttachmentFileChooserForTesting(std::function<QString(PickKind)> chooserForTest) { chooser() = std::move(chooserForTest); }

QCoro::Task<std::optional<PickedAttachment>> pickAttachment(QWidget* context)
{
    // The context can be destroyed while the coroutine waits, so it is held weakly and checked
    // after each wait.
    QPointer<QWidget> guard(context);
    const ThemeTokens& t = ShellStyle::tokens();
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"attachmentPicker"_s);
    route->setMaxWidth(360);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(8);
    auto* title = new QLabel(orvo::tr(u"Attach File"_s), content);
    title->setFont(ShellStyle::displayFont(content, TypeSize::title, QFont::DemiBold));
    title->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    column->addWidget(title);
    for (PickKind kind : {PickKind::image, PickKind::video, PickKind::audio, PickKind::document, PickKind::any}) {
        auto* option = new QPushButton(MaterialIcon::icon(kindIcon(kind), t.onSurface, 20), kindLabel(kind), content);
        option->setObjectName(u"pickKind"_s + QString::number(int(kind)));
        option->setProperty("role", u"text"_s);
        option->setStyleSheet(u"QPushButton { text-align: left; padding: 10px 12px; }"_s);
        QObject::connect(option, &QPushButton::clicked, route, [route, kind] { route->close(QVariant(int(kind))); });
        column->addWidget(option);
    }
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(orvo::tr(u"Cancel"_s), content);
    cancel->setObjectName(u"pickCancel"_s);
    cancel->setFlat(true);
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(); });
    actions->addWidget(cancel);
    column->addLayout(actions);
    route->setContent(content);
    route->open();
    const std::optional<QVariant> answer = co_await route->waitClosed();
    if (!answer || !guard) co_return std::nullopt;
    const auto kind = PickKind(answer->toInt());
    const QString path = choosePath(guard, kind);
    // The file dialog runs its own event loop, in which the context may be destroyed, hence the
    // second check before it is used as the parent of a toast.
    if (path.isEmpty() || !guard) co_return std::nullopt;
    const QFileInfo info(path);
    // The size is known before the file is read: an oversized file is never loaded.
    if (const std::optional<QString> refused = ticket_files::refusal(kind, info.size())) {
        ToastNotification::show(guard, *refused, ToastType::error);
        co_return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ToastNotification::show(guard, orvo::trArgs(u"Error picking file: %s"_s, {file.errorString()}), ToastType::error);
        co_return std::nullopt;
    }
    PickedAttachment picked{file.readAll(), ticket_files::baseName(info.fileName()), info.absoluteFilePath(), kind};
    co_return picked;
}

}  // namespace orvo
