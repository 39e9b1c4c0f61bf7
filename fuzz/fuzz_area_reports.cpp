// An engagement's sign-off journey (Journey.fromJson), the areas' ratings (AreaFeedback.fromJson)
// and the metrics summary (metricsFromJson), with the texts their panels make of them.
#include "fuzz_support.h"
#include "approvals/area_reports.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same object goes through all three decoders, so one input can carry the members of a
    // journey, of feedback and of metrics side by side.
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        const Journey journey = Journey::fromJson(json);
        for (const JourneyArea& row : journey.areas) {
            (void)area_reports::peopleLine(row);
            // The check trims first, so an address made only of spaces fails just as an empty one
            // does.
            for (const QString& email : area_reports::teamsEmails(row))
                if (email.trimmed().isEmpty()) fuzz::failure("a blank e-mail handed to Teams");
            (void)area_reports::offersTeams(row);
        }

        const AreaFeedback feedback = AreaFeedback::fromJson(json);
        for (const FeedbackArea& area : feedback.areas) {
            // The comments of others are capped at three: an area with five of them may give back
            // three, but not four.
            if (area_reports::othersComments(area).size() > 3) fuzz::failure("more than three comments of others");
            // An area may come without an average, and then there is no number to write.
            if (area.average) (void)area_reports::plainNumber(*area.average);
        }

        for (const AreaMetrics& m : area_reports::metricsFromJson(json)) {
            (void)area_reports::ratingText(m);
            const double share = area_reports::signedShare(m);
            (void)share;
            (void)area_reports::shareIsGreen(m);
            // The average is optional here too, so it is read only when the metrics carry one.
            if (m.avgDaysToSignOff) (void)area_reports::plainNumber(*m.avgDaysToSignOff);
        }
    });
    return 0;
}
