#pragma once

// A chat channel for the targets that drive a conversation: nothing goes out, every write answers
// an empty object, a load answers the reply it was given (or fails when it was given none), and
// deliver() hands a frame to the conversation as the socket would.
#include "core/api_errors.h"
#include "ticket_chat/chat_channel.h"

#include <QJsonObject>

#include <optional>
#include <utility>

namespace orvo::fuzz {

class QuietChannel : public ChatChannel {
public:
    QuietChannel() = default;
    explicit QuietChannel(QJsonObject reply) : reply_(std::move(reply)) {}

    QCoro::Task<QJsonObject> get(QString) override
    {
        if (!reply_) throw ApiException(QStringLiteral("unreachable"));
        co_return *reply_;
    }
    QCoro::Task<QJsonObject> post(QString, JsonBody) override { co_return QJsonObject(); }
    QCoro::Task<QJsonObject> patch(QString, JsonBody) override { co_return QJsonObject(); }
    QCoro::Task<QJsonObject> uploadFile(QString, QString) override { co_return QJsonObject(); }
    void listen(const QString&) override {}
    void deliver(const QJsonObject& frame) { emit frameReceived(frame); }

private:
    std::optional<QJsonObject> reply_;
};

}  // namespace orvo::fuzz
