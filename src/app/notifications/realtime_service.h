#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>
#include <array>
#include <functional>
#include <optional>

namespace orvo {

class ReconnectingSocket;

// The realtime channel of the signed-in session: one WebSocket that brings new notifications and
// changes to bookings and room bookings. The reconnecting socket it shares with the chat pings
// every 30 seconds and reconnects after every drop with a growing delay (from 5 seconds) until the
// channel is told to stop; the channel hands each event to the listeners that the screens register.
// It never sends anything but its ping.
class RealtimeService : public QObject {
    Q_OBJECT
public:
    static RealtimeService& instance();

    static constexpr int kFirstReconnectDelayMs = 5000;
    static constexpr int kCookieRetryMs = 100;

    // Opens the channel with the stored session unless it is connected or opening already.
    // Never fails; callers need not wait for it.
    QCoro::Task<void> connect();
    // Stops the channel: no reconnection until the next connect(). Listeners and callbacks stay.
    QCoro::Task<void> disconnect();

    bool isConnected() const;
    bool isOpening() const;
    int reconnectAttempts() const;

    // The hub's three slots. Each holds one callback; setting one replaces it.
    void setNotificationCallback(std::function<void(const QJsonObject&)> callback) { onNotification_ = std::move(callback); }
    void setConnectedCallback(std::function<void()> callback) { onConnected_ = std::move(callback); }
    void setDisconnectedCallback(std::function<void()> callback) { onDisconnected_ = std::move(callback); }

    // Listener lists. A listener is its owner and its handler: adding an equal listener again
    // changes nothing, removing takes the equal one away. A listener whose owner is destroyed is
    // dropped. Booking lists receive the booking object, the deleted list the booking's id, the
    // room list the room booking object of each created or updated room booking.
    enum class List { BookingCreated, BookingUpdated, BookingApproved, BookingDeleted, RoomBookingChanged };

    template <typename Owner>
    void addBookingCreatedListener(Owner* owner, void (Owner::*handler)(const QJsonObject&)) { addMember(List::BookingCreated, owner, handler); }
    template <typename Owner>
    void addBookingUpdatedListener(Owner* owner, void (Owner::*handler)(const QJsonObject&)) { addMember(List::BookingUpdated, owner, handler); }
    template <typename Owner>
    void addBookingApprovedListener(Owner* owner, void (Owner::*handler)(const QJsonObject&)) { addMember(List::BookingApproved, owner, handler); }
    template <typename Owner>
    void addBookingDeletedListener(Owner* owner, void (Owner::*handler)(const QString&)) { addMember(List::BookingDeleted, owner, handler); }
    template <typename Owner>
    void addRoomBookingChangedListener(Owner* owner, void (Owner::*handler)(const QJsonObject&)) { addMember(List::RoomBookingChanged, owner, handler); }

    template <typename Owner>
    void removeBookingCreatedListener(Owner* owner, void (Owner::*handler)(const QJsonObject&)) { remove(List::BookingCreated, owner, keyOf(handler)); }
    template <typename Owner>
    void removeBookingUpdatedListener(Owner* owner, void (Owner::*handler)(const QJsonObject&)) { remove(List::BookingUpdated, owner, keyOf(handler)); }
    template <typename Owner>
    void removeBookingApprovedListener(Owner* owner, void (Owner::*handler)(const QJsonObject&)) { remove(List::BookingApproved, owner, keyOf(handler)); }
    template <typename Owner>
    void removeBookingDeletedListener(Owner* owner, void (Owner::*handler)(const QString&)) { remove(List::BookingDeleted, owner, keyOf(handler)); }
    template <typename Owner>
    void removeRoomBookingChangedListener(Owner* owner, void (Owner::*handler)(const QJsonObject&)) { remove(List::RoomBookingChanged, owner, keyOf(handler)); }

    // The same with a handler that is not a member function: `key` names it within its owner.
    void addListener(List list, QObject* owner, const QByteArray& key, std::function<void(const QJsonObject&)> handler);
    void addDeletedListener(QObject* owner, const QByteArray& key, std::function<void(const QString&)> handler);
    void removeListener(List list, QObject* owner, const QByteArray& key) { remove(list, owner, key); }
    int listenerCount(List list) const;

    // One message of the channel as read: a notification (its data) or an event for one listener
    // list (a booking or room booking object, or the deleted booking's id).
    struct Message {
        std::optional<List> list;  // none: a notification
        QJsonValue value;
    };
    // Reads a text message; none for anything the channel does not know (not JSON, no text "type",
    // no object "data", an unknown type, or an event without its object or id).
    static std::optional<Message> readMessage(const QString& text);

    // The channel's address for a backend origin, without the query.
    static QString socketAddress(const QString& origin);
    // The session id in a cookie text ("auth_session=..."), or none.
    static std::optional<QString> sessionIdFromCookie(const QString& cookie);

    // Test seam: closes the channel at once and forgets listeners, callbacks and counters.
    void resetForTesting();

signals:
    // The handshake completed / a connected channel dropped or was stopped.
    void channelOpened();
    void channelClosed();

private:
    RealtimeService();

    struct Listener {
        QObject* ownerKey = nullptr;
        QPointer<QObject> owner;
        QByteArray key;
        std::function<void(const QJsonValue&)> call;
    };

    template <typename Handler>
    static QByteArray keyOf(Handler handler)
    {
        return QByteArray(reinterpret_cast<const char*>(&handler), int(sizeof(handler)));
    }
    template <typename Owner>
    void addMember(List list, Owner* owner, void (Owner::*handler)(const QJsonObject&))
    {
        add(list, owner, keyOf(handler), [owner, handler](const QJsonValue& v) { (owner->*handler)(v.toObject()); });
    }
    template <typename Owner>
    void addMember(List list, Owner* owner, void (Owner::*handler)(const QString&))
    {
        add(list, owner, keyOf(handler), [owner, handler](const QJsonValue& v) { (owner->*handler)(v.toString()); });
    }
    void add(List list, QObject* owner, const QByteArray& key, std::function<void(const QJsonValue&)> call);
    void remove(List list, QObject* owner, const QByteArray& key);
    void deliver(List list, const QJsonValue& value);

    QCoro::Task<void> waitMs(int ms);
    void onOpened();
    void onClosed();
    void onMessage(const QString& text);

    ReconnectingSocket* socket_;
    // The session is being read, before the socket opens.
    bool preparing_ = false;
    // Raised by every disconnect(): an opening that began before it ends quietly.
    quint64 generation_ = 0;

    std::function<void(const QJsonObject&)> onNotification_;
    std::function<void()> onConnected_;
    std::function<void()> onDisconnected_;
    std::array<QList<Listener>, 5> lists_;
};

}  // namespace orvo
