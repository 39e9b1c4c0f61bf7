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

    // The backend's scoring of five answers (1 to 5 each): the total is their sum (5 to 25); up to
    // 11 NOT_READY, up to 16 QUALIFYING, up to 21 RACE, above CHAMPIONSHIP; every verdict but
    // NOT_READY may proceed. Each dimension scored 3 or less gets a coaching item. POST
    // /api/fit/preview answers with this; POST /api/fit keeps it as a saved assessment (with an
    // id, the trimmed organizationName, the vertical and createdAt). So all 1s, 3s, 4s and 5s give
    // the four verdicts in turn.
    static QJsonObject scoreFit(const QJsonObject& answers);
    // The current replies, as the endpoints send them.
    static QJsonArray areaApprovals(StandInBackend& backend, const QString& bookingId);
    static QJsonObject budget(StandInBackend& backend, const QString& bookingId);
    static QJsonObject agenda(StandInBackend& backend, const QString& bookingId);
};

} // namespace orvo::standin
