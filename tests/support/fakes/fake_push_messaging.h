/*
 * Answers permission, token and launch message requests from fields the test sets, and counts
 * permission requests and token deletions. Refreshes and messages go the other way: the test calls
 * a method, which emits the matching signal.
 */
#pragma once

#include "platform/push_messaging.h"

namespace orvo::test {

// A push service that grants or refuses as told, hands out a token and lets the test deliver
// token refreshes and messages.
class FakePushMessaging : public platform::PushMessaging {
    Q_OBJECT
public:
    bool permission = true;
    std::optional<QString> currentToken = QString::fromLatin1("push-token-1");
    std::optional<QVariantMap> launchMessage;
    int permissionRequests = 0;
    int deleteTokenCalls = 0;

    bool isAvailable() const override { return true; }
    QCoro::Task<bool> requestPermission() override
    {
        ++permissionRequests;
        co_return permission;
    }
    QCoro::Task<std::optional<QString>> token() override { co_return currentToken; }
    QCoro::Task<std::optional<QVariantMap>> initialMessage() override
    {
        std::optional<QVariantMap> message = launchMessage;
        // The launch message is handed out once: it is copied before the reset, and a second call
        // gives nullopt unless the test sets it again.
        launchMessage.reset();
        co_return message;
    }
    QCoro::Task<void> deleteToken() override
    {
        ++deleteTokenCalls;
        currentToken.reset();
        co_return;
    }

    void refreshToken(const QString& token)
    {
        // Stored before the signal goes out, so a slot that asks token() gets the new value.
        currentToken = token;
        emit tokenRefreshed(token);
    }
    void receive(const QVariantMap& data) { emit messageReceived(data); }
    void open(const QVariantMap& data) { emit messageOpened(data); }
};

}  // namespace orvo::test
