#pragma once

#include "plugin.h"

#include <QVariantMap>
#include <optional>
#include <QCoro/QCoroTask>

namespace orvo::platform {

// Push messages: permission, the device token, and messages received or opened.
class PushMessaging : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "push_messaging";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool isAvailable() const = 0;
    virtual QCoro::Task<bool> requestPermission() = 0;
    virtual QCoro::Task<std::optional<QString>> token() = 0;
    virtual QCoro::Task<std::optional<QVariantMap>> initialMessage() = 0;
    // Forgets this device's token with the push service.
    virtual QCoro::Task<void> deleteToken() = 0;

signals:
    void tokenRefreshed(const QString& token);
    // `data` holds the message's data keys; title and body under "title" and "body".
    void messageReceived(const QVariantMap& data);
    void messageOpened(const QVariantMap& data);
};

}  // namespace orvo::platform
