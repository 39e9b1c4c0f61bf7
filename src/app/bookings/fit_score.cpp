/*
 * Turns a fit's JSON into a value. An absent verdict or canProceed takes the cautious default,
 * NOT_READY or false.
 */
#include "bookings/fit_score.h"

#include "core/json_fields.h"
#include "core/wire_format.h"

namespace orvo {

using namespace Qt::Literals::StringLiterals;

FitScore FitScore::fromJson(const QJsonObject& json)
{
    // Called for its check alone: the id is not kept, but a fit without a string id is refused
    // here.
    json::requiredString(json, "id"_L1);
    FitScore s;
    s.totalScore = json::truncatedNumber(json, "totalScore"_L1);
    s.verdict = json::optionalString(json, "verdict"_L1).value_or(u"NOT_READY"_s);
    s.canProceed = json::optionalBool(json, "canProceed"_L1).value_or(false);
    const QJsonValue created = json.value("createdAt"_L1);
    if (!json::isAbsent(created)) {
        const QDateTime instant = parseIsoInstant(json::textForm(created));
        if (instant.isValid()) s.createdAt = instant;
    }
    return s;
}

}  // namespace orvo
