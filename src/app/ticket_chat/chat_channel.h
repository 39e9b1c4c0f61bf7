#pragma once

#include "core/json_body.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <memory>

namespace orvo {

// What a ticket's conversation talks through: the backend's REST calls it makes and the chat
// socket's frames it hears. The application has one (the API client and the chat socket); tests
// make a second one for another person, so that two conversations talk through one backend.
class ChatChannel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<QJsonObject> get(QString path) = 0;
    virtual QCoro::Task<QJsonObject> post(QString path, JsonBody body) = 0;
    virtual QCoro::Task<QJsonObject> patch(QString path, JsonBody body) = 0;
    // Uploads the file at `filePath` as `fileName` (read from disk as it is sent); the upload's
    // reply ("filename", "url", "size", "type").
    virtual QCoro::Task<QJsonObject> uploadFile(QString filePath, QString fileName) = 0;
    // Opens the chat socket for `userId` (never fails; the socket reconnects by itself).
    virtual void listen(const QString& userId) = 0;

    // The application's channel: ApiService and WebSocketService.
    static std::shared_ptr<ChatChannel> backend();

signals:
    // Every frame of the chat socket but its pongs, in arrival order.
    void frameReceived(const QJsonObject& frame);
    // The socket opened (the first time, or again).
    void opened();
    // The socket opened again after it had dropped: frames sent meanwhile were missed.
    void reconnected();
};

}  // namespace orvo
