#pragma once

#include <QJsonObject>
#include <QString>

namespace orvo::standin {

class StandInBackend;

// Administration: the dashboard figures (/api/dashboard/stats), the audit log (/api/audit) and
// guest invitations (/api/invitations).
class AdminEndpoints
{
public:
    static void install(StandInBackend& backend);

    // The statistics object for a period ("week", "month", "3months", "6months", "year", "all")
    // and a kind ("all", "ENGAGEMENT", "EVENT"), computed from the stored bookings.
    static QJsonObject dashboardStats(StandInBackend& backend, const QString& period, const QString& kind);
    // An invitation as the backend sends it, with its creator.
    static QJsonObject shownInvitation(StandInBackend& backend, const QJsonObject& invitation);
};

} // namespace orvo::standin
