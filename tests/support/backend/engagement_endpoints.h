#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace orvo::standin {

class StandInBackend;

// The work around one engagement: the fit assessment (/api/fit), the three areas' sign-offs
// (/api/areas), the ratings after the event (/api/area-feedback), the shared budget
// (/api/budget) and the agenda of the day (/api/agenda).
class EngagementEndpoints
{
public:
    static void install(StandInBackend& backend);

    // The backend's scoring of five answers (1 to 5 each): total, verdict, coaching.
    static QJsonObject scoreFit(const QJsonObject& answers);
    // The current replies, as the endpoints send them.
    static QJsonArray areaApprovals(StandInBackend& backend, const QString& bookingId);
    static QJsonObject budget(StandInBackend& backend, const QString& bookingId);
    static QJsonObject agenda(StandInBackend& backend, const QString& bookingId);
};

} // namespace orvo::standin
