#pragma once

#include "file_store.h"
#include "notification_store.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace orvo::standin {

// A device registered for push messages.
struct PushRegistration
{
    QString userId;
    QString token;
    QJsonValue deviceInfo;
};

// Everything the stand-in keeps besides users and sessions (see AuthStore).
struct StandInData
{
    NotificationStore notifications;
    FileStore files;
    QList<PushRegistration> pushRegistrations;
    // The reply of GET /api/version/current.
    QJsonObject version;
    // Audit entries, oldest first.
    QList<QJsonObject> audit;

    // A fresh id: prefix, "_" and a six-digit counter shared by every kind of record, so that
    // the same sequence of calls gives the same ids.
    QString newId(const QString& prefix) { return QStringLiteral("%1_%2").arg(prefix).arg(++m_lastId, 6, 10, QLatin1Char('0')); }

private:
    quint64 m_lastId = 0;
};

} // namespace orvo::standin
