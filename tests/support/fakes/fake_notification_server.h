/*
 * Answers the desktop notification calls over D-Bus and keeps what Notify and CloseNotification
 * were given in lists. start() has to succeed before a client can reach it; calls then arrive
 * through the exported slots, and invoke() sends a click back as an ActionInvoked signal. stop()
 * takes the name and the object off the bus again, and the destructor runs it too.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace orvo::test {

// A desktop notification server (org.freedesktop.Notifications) on its own connection to the
// session bus: it records what it is asked to show and can report a click.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        uint id;
        QString appName;
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
    };

    ~FakeNotificationServer() override { stop(); }

    bool start()
    {
        // A connection under its own name, apart from the shared sessionBus() one, makes this a
        // separate peer on the bus even when the client runs in the same process.
        connection_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QString::fromLatin1(kConnection));
        // The object is exported before the name is claimed, so a client that sees the service
        // appear finds the path already there. The chain stops at the first failure, such as the
        // name being held by another owner, and an open connection then stays open until stop().
        return connection_.isConnected() &&
               connection_.registerObject(QString::fromLatin1(kPath), this, QDBusConnection::ExportAllSlots) &&
               connection_.registerService(QString::fromLatin1(kService));
    }
    void stop()
    {
        // A second stop(), or one without start(), ends here, because an empty connection counts
        // as not connected.
        if (!connection_.isConnected()) return;
        connection_.unregisterService(QString::fromLatin1(kService));
        connection_.unregisterObject(QString::fromLatin1(kPath));
        QDBusConnection::disconnectFromBus(QString::fromLatin1(kConnection));
        // disconnectFromBus() only gives up the name; the connection closes once the last handle
        // to it is gone, and this member is one.
        connection_ = QDBusConnection(QString());
    }
    // The user clicks notification `id` (action "default": its body).
    void invoke(uint id, const QString& action = QString::fromLatin1("default"))
    {
        // The second argument is the signal's interface; kService fits because the interface and
        // the service are spelled the same.
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kPath), QString::fromLatin1(kService),
                                                         QString::fromLatin1("ActionInvoked"));
        signal << id << action;
        connection_.send(signal);
    }

    QList<Notice> notices;
    QList<uint> closed;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        // A replacement keeps its id and leaves the counter alone: calls with replacesId 0, 0 and
        // 100 return 100, 101 and 100, and notices then holds three entries.
        const uint id = replacesId != 0 ? replacesId : nextId_++;
        notices.append({id, appName, replacesId, summary, body, actions});
        return id;
    }
    void CloseNotification(uint id) { closed.append(id); }
    QStringList GetCapabilities() { return {QString::fromLatin1("actions"), QString::fromLatin1("body")}; }
    // Qt sends the return value first and the non-const reference parameters after it as further
    // outputs, so the reply carries name, vendor, version and spec version in that order.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QString::fromLatin1("Orvo tests");
        version = QString::fromLatin1("1.0");
        specVersion = QString::fromLatin1("1.2");
        return QString::fromLatin1("fake-notification-server");
    }

private:
    static constexpr const char* kConnection = "fake-notification-server";
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    QDBusConnection connection_{QString()};
    uint nextId_ = 100;
};

}  // namespace orvo::test
