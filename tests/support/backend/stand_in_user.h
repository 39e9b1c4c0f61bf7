#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace orvo::standin {

// An account of the stand-in. Empty fields get defaults when the user is added: a new id,
// roles = {role}, role = roles.first(), createdAt = now.
struct StandInUser
{
    QString id{};
    QString email{};  // the corporate user name
    QString name{};
    QString password{};
    QString role{};
    QStringList roles{};
    QStringList areas{};
    QString accessStatus = QStringLiteral("APPROVED");  // "APPROVED", "PENDING" or "REJECTED"
    QString accessRejectionReason{};
    bool mustChangePassword = false;
    bool isActive = true;
    QDateTime createdAt{};
    QString avatarUrl{};
};

} // namespace orvo::standin
