#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace orvo {

// A visit to add to the device calendar from a notification's "calendar" action.
struct CalendarVisit {
    QString companyName;
    QString date;
    QString time;
    std::optional<QString> sector;
    std::optional<int> expectedAttendees;
    std::optional<QString> eventType;
};

// The desktop's own notifications for the live notifications of the hub. Each notification keeps
// its payload (type, booking id, metadata) under the id the notification service gave it, so a
// click opens its target without any other state. Where no notification service answers, the
// tray icon's balloon shows it instead; a service that appears later is picked up.
class LocalNotificationService : public QObject {
    Q_OBJECT
public:
    static LocalNotificationService& instance();

    static constexpr quint32 kCalendarConfirmationId = 999999;
    static constexpr int kCalendarConfirmationDelayMs = 500;

    // Once per run; never fails.
    QCoro::Task<void> initialize();
    // This desktop asks nothing: always true.
    QCoro::Task<bool> requestPermissions();
    // Shows one notification; a data "type" that is present but not a text drops it. Never fails.
    QCoro::Task<void> showGenericNotification(std::optional<QString> bookingId, QString title, QString body,
                                              QJsonObject data);
    // A click on a notification with `payload`; `actionId` none for the notification itself.
    QCoro::Task<void> onNotificationTapped(std::optional<QString> payload, std::optional<QString> actionId);

    // The payload kept for a shown notification's id ("" when none).
    QString payloadFor(quint32 id) const { return payloads_.value(id); }
    bool isInitialized() const { return initialized_; }
    bool usesNotificationService() const { return serviceAvailable_; }

    // Adds a visit to the device calendar; true when it was added. Installed by the part of the
    // application that owns calendar export; without one the action does nothing.
    using CalendarHandler = std::function<QCoro::Task<bool>(CalendarVisit)>;
    void setCalendarHandler(CalendarHandler handler) { calendar_ = std::move(handler); }

    // Test seam: forgets payloads, flags and plug-in connections.
    void resetForTesting();

private:
    using QObject::QObject;
    QCoro::Task<void> initializePlatform();
    void onActionInvoked(quint32 id, const QString& action);
    void onBalloonClicked();
    QCoro::Task<void> runAction(QString action, std::optional<QString> bookingId, std::optional<QJsonObject> metadata);
    QCoro::Task<void> addToCalendar(QJsonObject metadata);

    bool initialized_ = false;
    bool serviceAvailable_ = false;
    QHash<quint32, QString> payloads_;
    // The payload of the last balloon shown by the tray (it can show only one at a time).
    std::optional<QString> balloonPayload_;
    quint32 calendarConfirmation_ = 0;
    quint64 generation_ = 0;
    CalendarHandler calendar_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace orvo
