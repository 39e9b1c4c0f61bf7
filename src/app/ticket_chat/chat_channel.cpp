/*
 * Joins the chat's abstract channel to the application's API client and chat socket. Requests go
 * straight to ApiService, while frames and openings of WebSocketService come back as the channel's
 * own signals. backend() hands out one shared instance, so a conversation never touches either
 * service through it directly.
 */
#include "ticket_chat/chat_channel.h"

#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "support/web_socket_service.h"

namespace orvo {

namespace {

class BackendChatChannel : public ChatChannel {
public:
    BackendChatChannel()
    {
        WebSocketService& socket = WebSocketService::instance();
        // Signal to signal: the channel emits its own signal with the same arguments, and Qt drops
        // the connection when either object is destroyed.
        QObject::connect(&socket, &WebSocketService::messageReceived, this, &ChatChannel::frameReceived);
        QObject::connect(&socket, &WebSocketService::opened, this, &ChatChannel::opened);
        QObject::connect(&socket, &WebSocketService::reopened, this, &ChatChannel::reconnected);
    }
    // The service's task is returned without being awaited, so the caller awaits the request
    // itself.
    QCoro::Task<QJsonObject> get(QString path) override { return ApiService::instance().get(std::move(path)); }
    QCoro::Task<QJsonObject> post(QString path, JsonBody body) override
    {
        return ApiService::instance().post(std::move(path), std::move(body));
    }
    QCoro::Task<QJsonObject> patch(QString path, JsonBody body) override
    {
        return ApiService::instance().patch(std::move(path), std::move(body));
    }
    QCoro::Task<QJsonObject> uploadFile(QString filePath, QString fileName) override
    {
        return ApiService::instance().uploadAttachmentFile(std::move(filePath), std::move(fileName));
    }
    void listen(const QString& userId) override
    {
        // listen() returns nothing to await, so the connecting task is started and let go here.
        fireAndForget(WebSocketService::instance().connect(userId), QStringLiteral("[TicketChat] socket"));
    }
};

}  // namespace

std::shared_ptr<ChatChannel> ChatChannel::backend()
{
    // One per process, shared by every open chat and by the sends that outlive a chat.
    // Never destroyed: sends may still hold it while the program ends.
    static auto* channel = new std::shared_ptr<ChatChannel>(std::make_shared<BackendChatChannel>());
    return *channel;
}

}  // namespace orvo
