/*
 * Shows live notifications on the desktop and turns clicks on them into navigation or a calendar
 * entry. showGenericNotification() packs what a click needs into a JSON text and keeps it, by id
 * for the notification service or in a single slot for the tray balloon. A click signal looks that
 * text up and hands it to onNotificationTapped(), which either runs a named action or opens a
 * target. initialize() has to run first, since it connects the signals and nothing is shown before
 * it. The availability flag, which the service can change at runtime, decides between service and
 * tray each time.
 */
#include "notifications/local_notification_service.h"

#include "core/l10n/l10n.h"
#include "platform/native_notifications.h"
#include "platform/plugin_registry.h"
#include "platform/system_tray.h"
#include "notifications/notification_target.h"
#include "core/fire_and_forget.h"
#include "core/json_fields.h"
#include "core/service_clock.h"
#include "core/url_encoding.h"

#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <QCoro/QCoroSignal>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Limits the payload map when the service does not report notifications as closed. QHash has no
// insertion order, so the payload dropped at 256 is an arbitrary one, not the oldest; a later
// click on its notification is ignored.
constexpr int kMaxKeptPayloads = 256;

// A field that must be a text when present (null counts as absent).
std::optional<QString> textIn(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    // The key is the exception's text, so the log line of the caller that catches it names the
    // offending field.
    if (!value.isString()) throw std::invalid_argument(key.toStdString());
    return value.toString();
}

// Like textIn(), but for whole numbers: absent or null gives none, anything else that is not a
// whole number within the int range throws. That range makes the cast at the end lossless.
std::optional<int> integerIn(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    const std::optional<qint64> n = json::wholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!n) throw std::invalid_argument(key.toStdString());
    return int(*n);
}

}  // namespace

LocalNotificationService& LocalNotificationService::instance()
{
    // Allocated once and never deleted, so coroutines that resume late still find the object.
    static auto* service = new LocalNotificationService();
    return *service;
}

QCoro::Task<void> LocalNotificationService::initialize()
{
    if (initialized_) co_return;
    // Marked at once: a failed start is not retried by another call, only when a notification
    // service appears.
    initialized_ = true;
    // The signals are connected before the first wait below, so a service that appears or goes
    // away during the start is noticed too.
    if (auto* native = platform::plugin<platform::NativeNotifications>()) {
        connections_ << QObject::connect(native, &platform::NativeNotifications::actionInvoked, this,
                                         &LocalNotificationService::onActionInvoked);
        connections_ << QObject::connect(native, &platform::NativeNotifications::closed, this,
                                         [this](quint32 id) { payloads_.remove(id); });
        // A service that comes back is started again through initializePlatform(). When it goes
        // away only the flag falls, and the next notification takes the tray path.
        connections_ << QObject::connect(native, &platform::NativeNotifications::serviceAvailabilityChanged, this,
                                         [this](bool available) {
                                             if (available)
                                                 fireAndForget(initializePlatform(), u"[Notifications]"_s);
                                             else
                                                 serviceAvailable_ = false;
                                         });
    }
    if (auto* tray = platform::plugin<platform::SystemTray>())
        connections_ << QObject::connect(tray, &platform::SystemTray::messageClicked, this,
                                         &LocalNotificationService::onBalloonClicked);
    co_await initializePlatform();
}

QCoro::Task<void> LocalNotificationService::initializePlatform()
{
    QPointer<platform::NativeNotifications> native = platform::plugin<platform::NativeNotifications>();
    if (!native) co_return;
    // Remembered across the wait: resetForTesting() raises the number, and an answer that belongs
    // to the time before the reset then leaves the flag alone.
    const quint64 generation = generation_;
    bool available = false;
    try {
        available = co_await native->initialize();
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Notifications] notification service not reachable:" << e.what();
    }
    if (generation == generation_) serviceAvailable_ = available;
}

QCoro::Task<bool> LocalNotificationService::requestPermissions() { co_return true; }

QCoro::Task<void> LocalNotificationService::showGenericNotification(std::optional<QString> bookingId, QString title,
                                                                   QString body, QJsonObject data)
{
    // The flag is set before the service has answered, so a notification that comes during the
    // start is not dropped here but goes to the tray.
    if (!initialized_) co_return;
    try {
        const QString type = textIn(data, u"type"_s).value_or(u"notification"_s);
        QJsonObject payload;
        payload.insert(u"type"_s, type);
        if (bookingId) payload.insert(u"bookingId"_s, *bookingId);
        // The whole data object travels along, so a path or ticketId in it is found again by
        // onNotificationTapped() when the notification is clicked.
        payload.insert(u"metadata"_s, data);
        const QString text = QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));

        QPointer<platform::NativeNotifications> native = platform::plugin<platform::NativeNotifications>();
        if (serviceAvailable_ && native) {
            const QList<platform::NativeNotifications::Action> actions{{u"default"_s, orvo::tr(u"Open notification"_s)}};
            const quint32 id = co_await native->show(title, body, actions);
            // An id of 0 means the service did not take the notification; control then falls
            // through to the tray balloon.
            if (id != 0) {
                // Every notification keeps its own payload under the id the service gave it.
                if (payloads_.size() >= kMaxKeptPayloads) payloads_.erase(payloads_.begin());
                payloads_.insert(id, text);
                co_return;
            }
        }
        auto* tray = platform::plugin<platform::SystemTray>();
        // The slot is overwritten only when the balloon was really shown, so a refused one leaves
        // the payload of the previous balloon in place.
        if (tray && tray->isVisible() && tray->showMessage(title, body)) balloonPayload_ = text;
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Notifications] notification not shown:" << e.what();
    }
}

void LocalNotificationService::onActionInvoked(quint32 id, const QString& action)
{
    // The service reports the actions of every program's notifications; only ours have a payload.
    if (!payloads_.contains(id)) return;
    // The payload is copied and stays in the map; the closed signal removes it, so a notification
    // that remains open can be clicked again.
    const QString payload = payloads_.value(id);
    std::optional<QString> actionId;
    // "default" is the action given to show() for the notification itself, so it is passed on as
    // no action; any other name goes to runAction().
    if (action != QLatin1String("default")) actionId = action;
    fireAndForget(onNotificationTapped(payload, actionId), u"[Notifications]"_s);
}

void LocalNotificationService::onBalloonClicked()
{
    if (!balloonPayload_) return;
    fireAndForget(onNotificationTapped(*balloonPayload_, std::nullopt), u"[Notifications]"_s);
}

QCoro::Task<void> LocalNotificationService::onNotificationTapped(std::optional<QString> payloadText,
                                                                 std::optional<QString> actionId)
{
    if (!payloadText) co_return;
    QString target;
    std::optional<QString> role;
    try {
        QJsonObject payload;
        // A text that is not a JSON object is taken as the type itself, so a bare word works as a
        // payload: it has no booking or metadata.
        const QJsonDocument doc = QJsonDocument::fromJson(payloadText->toUtf8());
        if (doc.isObject())
            payload = doc.object();
        else
            payload.insert(u"type"_s, *payloadText);

        const std::optional<QString> type = textIn(payload, u"type"_s);
        const std::optional<QString> bookingId = textIn(payload, u"bookingId"_s);
        std::optional<QJsonObject> metadata;
        const QJsonValue meta = payload.value(u"metadata"_s);
        // Absent or null metadata is accepted, but a value of another kind, such as a list, throws
        // and the click is logged and dropped.
        if (meta.isObject())
            metadata = meta.toObject();
        else if (!meta.isUndefined() && !meta.isNull())
            throw std::invalid_argument("metadata");

        if (type == u"test"_s || *payloadText == u"test"_s) co_return;
        // An action ends the click here: no target is worked out, and the action alone decides
        // whether anything opens.
        if (actionId) {
            co_await runAction(*actionId, bookingId, metadata);
            co_return;
        }
        const QJsonObject meta0 = metadata.value_or(QJsonObject());
        // The payload's own field wins over the one in metadata whenever it is present, even if
        // blank: a path of "" at the top hides a path in metadata.
        const auto fromEither = [&](const QString& key) {
            if (const auto own = textIn(payload, key)) return own->trimmed();
            return textIn(meta0, key).value_or(QString()).trimmed();
        };
        const QString path = fromEither(u"path"_s);
        const QString ticketId = fromEither(u"ticketId"_s);
        target = targetFor(path, ticketId, bookingId.value_or(QString()));
        role = textIn(payload, u"forRole"_s);
        if (!role) role = textIn(meta0, u"forRole"_s);
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Notifications] click not handled:" << e.what();
        co_return;
    }
    co_await openNotificationPath(target, role);
}

// Without a booking, "view" falls back to the booking page while "checklist" does nothing. An
// unknown action is ignored, as is navigation while there is no host.
QCoro::Task<void> LocalNotificationService::runAction(QString action, std::optional<QString> bookingId,
                                                      std::optional<QJsonObject> metadata)
{
    NotificationHost* host = notificationHost();
    const bool hasBooking = bookingId && !bookingId->isEmpty();
    // The id is encoded because it stands in a query string, where a raw "&" would begin another
    // parameter.
    const QString details = hasBooking ? u"/app/my-bookings?bookingId="_s + queryComponent(*bookingId) : QString();
    if (action == QLatin1String("calendar")) {
        if (metadata) co_await addToCalendar(*metadata);
    } else if (action == QLatin1String("view")) {
        if (host) host->navigateTo(hasBooking ? details : u"/app/book/engagement"_s);
    } else if (action == QLatin1String("reschedule")) {
        if (host) host->navigateTo(u"/app/book/engagement"_s);
    } else if (action == QLatin1String("checklist")) {
        if (host && hasBooking) host->navigateTo(details);
    }
}

QCoro::Task<void> LocalNotificationService::addToCalendar(QJsonObject metadata)
{
    if (!calendar_) co_return;
    CalendarVisit visit;
    try {
        // Missing texts get defaults, so metadata with only a date becomes a visit named "Visit"
        // at 09:00; the optional fields stay none. One field of the wrong kind drops the whole
        // action before the handler is called.
        visit.companyName = textIn(metadata, u"companyName"_s).value_or(orvo::tr(u"Visit"_s));
        visit.date = textIn(metadata, u"date"_s).value_or(QString());
        visit.time = textIn(metadata, u"time"_s).value_or(u"09:00"_s);
        visit.sector = textIn(metadata, u"sector"_s);
        visit.expectedAttendees = integerIn(metadata, u"expectedAttendees"_s);
        visit.eventType = textIn(metadata, u"eventType"_s);
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Notifications] calendar action ignored:" << e.what();
        co_return;
    }
    bool added = false;
    try {
        added = co_await calendar_(visit);
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Notifications] calendar action failed:" << e.what();
    }
    // Covers both a handler that answered false and one that threw: neither gets a confirmation.
    if (!added) co_return;
    ClockTimer* pause = ServiceClock::instance().createTimer(this);
    pause->start(kCalendarConfirmationDelayMs, false);
    co_await qCoro(pause, &ClockTimer::timeout);
    // Deleted later rather than at once, since the coroutine may be running inside the timer's own
    // signal.
    pause->deleteLater();

    const QString title = orvo::tr(u"✅ Added to Calendar"_s);
    const QString body = orvo::tr(u"Event added to your calendar successfully!"_s);
    // Looked up after the pause, so the confirmation goes to whatever is available now and not to
    // what was there at the click.
    QPointer<platform::NativeNotifications> native = platform::plugin<platform::NativeNotifications>();
    if (serviceAvailable_ && native) {
        // One confirmation at a time: the new one takes the place of the previous one.
        if (calendarConfirmation_ != 0) native->close(calendarConfirmation_);
        // No payload is stored for this id, so onActionInvoked() ignores a click on the
        // confirmation. The id is kept only to close it when the next one comes.
        calendarConfirmation_ = co_await native->show(title, body, {});
    } else if (auto* tray = platform::plugin<platform::SystemTray>(); tray && tray->isVisible()) {
        // The slot is emptied so that a click on this balloon does not open the target of the
        // notification shown before it.
        if (tray->showMessage(title, body)) balloonPayload_.reset();
    }
}

void LocalNotificationService::resetForTesting()
{
    // Makes an initializePlatform() still waiting for its answer give up its result, which would
    // otherwise set the flag again after the reset.
    ++generation_;
    for (const auto& c : std::as_const(connections_)) QObject::disconnect(c);
    connections_.clear();
    initialized_ = false;
    serviceAvailable_ = false;
    payloads_.clear();
    balloonPayload_.reset();
    calendarConfirmation_ = 0;
    calendar_ = nullptr;
}

}  // namespace orvo
