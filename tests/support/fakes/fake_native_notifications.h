/*
 * Keeps shown and closed notifications in lists that a test reads back, while the test plays the
 * desktop's part by raising clicks and availability changes. Closing only adds to the list of
 * closed ids and leaves the shown entry in place.
 */
#pragma once

#include "platform/native_notifications.h"

namespace orvo::test {

// Native notifications in memory: ids from 1 up, as a notification service hands them out.
class FakeNativeNotifications : public platform::NativeNotifications {
    Q_OBJECT
public:
    struct Shown {
        quint32 id;
        QString title;
        QString body;
        QList<Action> actions;
    };

    bool available = true;
    int initializeCalls = 0;
    quint32 nextId = 1;
    QList<Shown> shown;
    QList<quint32> closedIds;

    QCoro::Task<bool> initialize() override
    {
        ++initializeCalls;
        co_return available;
    }
    QCoro::Task<quint32> show(QString title, QString body, QList<Action> actions) override
    {
        // Id 0 means nothing was shown; the counter and the list stay as they were, so the next
        // success gets the id this call would have had.
        if (!available) co_return quint32(0);
        const quint32 id = nextId++;
        shown.append({id, title, body, actions});
        co_return id;
    }
    void close(quint32 id) override { closedIds.append(id); }

    void click(quint32 id, const QString& action = QString::fromLatin1("default")) { emit actionInvoked(id, action); }
    void setAvailable(bool on)
    {
        available = on;
        emit serviceAvailabilityChanged(on);
    }
};

}  // namespace orvo::test
