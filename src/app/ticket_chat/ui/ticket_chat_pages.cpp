/*
 * Turns loosely typed context maps into support widgets. Registration stores two factories in the
 * registry; each reads its map when called, and gives back either a widget under the given parent
 * or null if the ticket id or file path is empty. It also sets a static hook on the conversation
 * class, which needs no chat widget to be alive.
 */
#include "ticket_chat/ui/ticket_chat_pages.h"

#include "shell/registry.h"
#include "support/support_parts.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/ui/media_viewer.h"
#include "ticket_chat/ui/ticket_chat_widget.h"
#include "ui/toast_notification.h"

#include <QApplication>
#include <QJsonObject>
#include <QVariantMap>

namespace orvo {

using namespace Qt::StringLiterals;

void registerTicketChatPages(Registry& registry)
{
    registry.addPart(QString(support_parts::kTicketChat), [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap map = context.toMap();
        const QJsonObject ticket = map.value(u"ticket"_s).toJsonObject();
        const QString id = ticket.value(u"id"_s).toString();
        // Keys missing from the map read as empty or false, so a context without a ticket ends
        // here.
        if (id.isEmpty()) return nullptr;
        TicketChatWidget::Options options;
        options.statusMenu = map.value(u"statusMenu"_s).toBool();
        options.embedded = map.value(u"embedded"_s).toBool();
        options.hostHeader = map.value(u"hostHeader"_s).toBool();
        auto* chat = new TicketChatWidget(id, options, parent);
        // Without a callback in the context this tests false and nothing is connected; otherwise
        // the connection ends with the chat.
        if (const auto updated = map.value(u"ticketUpdated"_s).value<support_parts::TicketUpdated>())
            QObject::connect(chat, &TicketChatWidget::ticketUpdated, chat, updated);
        return chat;
    });
    registry.addPart(QString(support_parts::kFileViewer), [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap map = context.toMap();
        const QString path = map.value(u"path"_s).toString();
        if (path.isEmpty()) return nullptr;
        ChatMedia media{QUrl::fromLocalFile(path).toString(), map.value(u"name"_s).toString(), map.value(u"mimeType"_s).toString()};
        media.onThisMachine = true;
        return new MediaViewer({media}, 0, parent);
    });
    // A file whose chat was closed while it was sent, and that could not be posted after all.
    TicketConversation::sendFailedAfterClose = [](const QString& message) {
        // With no active window, the message is dropped.
        if (QWidget* window = QApplication::activeWindow()) ToastNotification::show(window, message, ToastType::error);
    };
}

}  // namespace orvo
