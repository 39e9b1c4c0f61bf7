/*
 * Runs the push messaging session: asks permission, registers the device token, listens for
 * messages and opens the page a message points to. Starting is a chain of awaited steps, and a
 * stop can come between any two of them. Each start therefore remembers the generation it began
 * in, and stopping raises that number so that a suspended start gives up when it resumes.
 */
#include "notifications/fcm_service.h"

#include "notifications/notifications_api.h"
#include "core/l10n/l10n.h"
#include "platform/plugin_registry.h"
#include "platform/push_messaging.h"
#include "core/api_service.h"
#include "notifications/notification_target.h"
#include "core/fire_and_forget.h"

#include <QDebug>
#include <QJsonValue>
#include <QPointer>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Gives nullopt for a missing key and for a value of another type: a number 42 is not turned into
// "42".
std::optional<QString> textIn(const QVariantMap& data, const QString& key)
{
    const QVariant value = data.value(key);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

}  // namespace

FCMService& FCMService::instance()
{
    static auto* service = new FCMService();
    return *service;
}

QString FCMService::deviceInfo() { return orvo::tr(u"Linux Device"_s); }

// Missing, non-string and blank values all reach targetFor as an empty string; " 42 " arrives as
// "42".
QString FCMService::targetOf(const QVariantMap& data)
{
    const QString bookingId = textIn(data, u"bookingId"_s).value_or(QString()).trimmed();
    const QString ticketId = textIn(data, u"ticketId"_s).value_or(QString()).trimmed();
    const QString path = textIn(data, u"path"_s).value_or(QString()).trimmed();
    return targetFor(path, ticketId, bookingId);
}

QCoro::Task<void> FCMService::initialize()
{
    // A second call during a start returns at once and does not wait for the first to finish.
    if (initialized_ || initializing_) co_return;
    initializing_ = true;
    const quint64 generation = generation_;
    // A start that threw after connecting leaves its connections behind; kept, they would handle
    // each message twice.
    cancelSubscriptions();
    QPointer<platform::PushMessaging> push = platform::plugin<platform::PushMessaging>();
    // A stop (or the plug-in going away) while a step waits ends this start quietly.
    const auto stale = [&] { return generation != generation_ || !push; };
    try {
        if (!push) throw std::runtime_error("no push messaging plug-in");
        // A refusal, or no decision yet: the next sign-in asks again.
        const bool granted = co_await push->requestPermission();
        if (stale() || !granted) {
            // After a stop, the flag may already belong to a newer start, so only the current
            // generation clears it.
            if (generation == generation_) initializing_ = false;
            co_return;
        }
        const std::optional<QString> token = co_await push->token();
        if (stale()) co_return;
        // A failed registration is caught inside registerToken, so the subscriptions below are
        // still made.
        if (token && !token->isEmpty()) co_await registerToken(*token);
        if (stale()) co_return;
        subscriptions_ << QObject::connect(push, &platform::PushMessaging::tokenRefreshed, this, [this](const QString& t) {
            fireAndForget(registerToken(t), u"[Push]"_s);
        });
        // Messages in the foreground: shown and counted by the realtime channel already.
        subscriptions_ << QObject::connect(push, &platform::PushMessaging::messageReceived, this, [](const QVariantMap&) {});
        subscriptions_ << QObject::connect(push, &platform::PushMessaging::messageOpened, this,
                                           [this](const QVariantMap& data) { openMessage(data); });
        const std::optional<QVariantMap> first = co_await push->initialMessage();
        if (stale()) co_return;
        if (first) openMessage(*first);
        initialized_ = true;
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Push] not started:" << e.what();
    }
    if (generation == generation_) initializing_ = false;
}

// The token is taken by value because the signal's reference may be gone when the coroutine
// resumes.
QCoro::Task<void> FCMService::registerToken(QString token)
{
    try {
        co_await notifications_api::registerFCMToken(ApiService::instance(), token, QJsonValue(deviceInfo()));
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Push] token not registered:" << e.what();
    }
}

void FCMService::openMessage(const QVariantMap& data)
{
    fireAndForget(openNotificationPath(targetOf(data), textIn(data, u"forRole"_s)), u"[Push]"_s);
}

// Failures are logged and not passed on, so dispose() still reaches its last step.
QCoro::Task<void> FCMService::deleteToken()
{
    try {
        if (auto* push = platform::plugin<platform::PushMessaging>()) co_await push->deleteToken();
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Push] token not deleted:" << e.what();
    }
}

QCoro::Task<void> FCMService::dispose()
{
    // Raised before the first wait: a start begun at generation 0 sees 1 on resuming and ends
    // without subscribing.
    ++generation_;
    initializing_ = false;
    cancelSubscriptions();
    co_await deleteToken();
    initialized_ = false;
}

void FCMService::cancelSubscriptions()
{
    for (const auto& c : std::as_const(subscriptions_)) QObject::disconnect(c);
    subscriptions_.clear();
}

// Unlike dispose(), it finishes without waiting and leaves the device token alone.
void FCMService::resetForTesting()
{
    ++generation_;
    cancelSubscriptions();
    initialized_ = false;
    initializing_ = false;
}

}  // namespace orvo
