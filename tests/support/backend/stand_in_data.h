#pragma once

#include "booking_store.h"
#include "file_store.h"
#include "notification_store.h"
#include "record_store.h"

#include <QHash>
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
    // The reply of GET /api/version/current; a default one when empty.
    QJsonObject version;
    // Audit entries, oldest first.
    QList<QJsonObject> audit;

    BookingStore bookings;
    // Fit assessments: id, organizationName, vertical, answers, total, verdict, canProceed, createdById, createdAt.
    RecordStore fitAssessments;
    // One area's sign-off of one booking, keyed by areaKey(): status, checklist, confirmedById, updatedAt.
    QHash<QString, QJsonObject> areaApprovals;
    // Ratings of an area after the event: id, bookingId, area, rating, comment, authorId, createdAt.
    RecordStore areaFeedback;
    // Budget items (each with its "bookingId") and, per booking, "qarnAccount" and "submittedAt".
    RecordStore budgetItems;
    QHash<QString, QJsonObject> budgets;
    // Agenda blocks of an engagement day, each with its "bookingId".
    RecordStore agendaBlocks;

    // Room bookings: id, room, date, startTime, endTime, purpose, attendees, vertical, status,
    // bookedById, reviewReason, messages and previous schedule, createdAt, updatedAt.
    RecordStore roomBookings;
    // Tickets with their "messages" (authors and requesters by id: createdById, assignedToId, authorId).
    RecordStore tickets;
    // Guest invitations.
    RecordStore invitations;
    // Watch pairings by code: secret, expiresAt (epoch ms), approvedById.
    QHash<QString, QJsonObject> watchPairings;
    // The launch film served at /uploads/orvo-launch.mp4 (none: 404).
    QByteArray launchFilm;

    static QString areaKey(const QString& bookingId, const QString& area) { return bookingId + QLatin1Char('|') + area; }

    // A fresh id: prefix, "_" and a six-digit counter shared by every kind of record, so that
    // the same sequence of calls gives the same ids.
    QString newId(const QString& prefix) { return QStringLiteral("%1_%2").arg(prefix).arg(++m_lastId, 6, 10, QLatin1Char('0')); }
    // The counter's last value, and raising it (never lowering) to one an earlier server reached,
    // so that a server started anew on kept records never hands out an id again.
    quint64 lastId() const { return m_lastId; }
    void raiseLastId(quint64 lastId) { m_lastId = qMax(m_lastId, lastId); }

private:
    quint64 m_lastId = 0;
};

} // namespace orvo::standin
