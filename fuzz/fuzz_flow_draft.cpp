// The booking flow's stored draft: the draft store's entry check, FlowDraft.fromJson, the flow state
// restored from it (steps, bodies, the draft written back) and the fit step's partial record.
// Input: the preference text as stored ({"salvoEm": ..., "dados": {...}}), or a draft map itself.
#include "fuzz_support.h"
#include "booking_flow/booking_flow_state.h"
#include "core/draft_store.h"
#include "booking_flow/fit_assessment_state.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

namespace {

void walk(const QJsonObject& json)
{
    const std::optional<FlowDraft> draft = FlowDraft::fromJson(json);
    if (!draft) return;
    (void)draft->organizationName();

    BookingFlowState state;
    state.kind = draft->kind;
    state.restore(*draft);
    for (const FlowStep step : state.steps()) {
        if (state.stepNumber(step) < 1 || state.stepNumber(step) > state.stepCount())
            fuzz::failure("a shown step numbered outside the flow");
        (void)state.stepLabel(step);
        (void)state.nextAfter(step);
        (void)state.backFrom(step);
    }
    (void)state.resumeStep();
    (void)state.initialBaseInfo(QStringLiteral("Ana"));
    const int expected = state.expectedAttendees();
    if (expected < 1 || expected > 50) fuzz::failure("expected attendees outside 1..50");
    if (state.readyToSubmit()) (void)state.bookingBody().toJson();
    (void)state.editBody().toJson();

    // What the flow writes back reads again as the same draft.
    const JsonBody written = state.draft();
    const std::optional<FlowDraft> again = FlowDraft::fromJson(written.toObject());
    if (!again) fuzz::failure("the flow's own draft does not read back");
    BookingFlowState restored;
    restored.kind = again->kind;
    restored.restore(*again);
    if (restored.draft().toJson() != written.toJson()) fuzz::failure("the draft changed on its way back");

    // The fit step resumes from the partial record; what it keeps reads back unchanged.
    const FitAssessmentState fit = FitAssessmentState::fromPartial(draft->partialFit);
    if (fit.index() < 0 || fit.index() >= 5) fuzz::failure("fit question outside the five");
    for (int i = -1; i <= 5; ++i) (void)fit.answerOf(i);
    (void)fit.complete();
    if (const std::optional<QJsonObject> record = fit.partialRecord()) {
        if (FitAssessmentState::fromPartial(record).partialRecord() != record)
            fuzz::failure("the fit's partial record changed on its way back");
    }
    if (draft->fit) (void)fit.fitRecord(*draft->fit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const QDateTime now(QDate(2025, 3, 12), QTime(10, 0), Qt::UTC);
    if (const std::optional<QJsonObject> stored = DraftStore::validData(text, now)) walk(*stored);
    fuzz::forEachObject(data, size, walk);
    return 0;
}
