/*
 * Holds the rules of the booking flow apart from screens and requests: which steps there are, how
 * they are numbered, where Next and Back lead, and what the draft and the two request bodies
 * contain. The service fills the state step by step and asks nextAfter(), backFrom() and
 * resumeStep() for directions. draft() writes what FlowDraft::fromJson() and restore() read back,
 * so their keys and value types must stay in step. Values entered in the flow win over the seeds
 * of an edit.
 */
#include "booking_flow/booking_flow_state.h"

#include "booking_flow/base_info_form.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"

#include <QHash>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Kept as text because engagementType and chosenFormat hold enum names, not enum values.
const QString kOrvoVisit = enumName(EngagementType::ORVO_VISIT);

// The keys of the base-information map in the order the base information step writes them.
const QStringList& baseInfoKeyOrder()
{
    static const QStringList order{
        u"requesterName"_s,   u"employeeId"_s,        u"vertical"_s,         u"organizationName"_s,
        u"organizationType"_s, u"organizationTypeOther"_s, u"organizationDescription"_s, u"objectiveInterest"_s,
        u"targetAudience"_s,  u"targetAudienceLabels"_s, u"techDomains"_s,       u"eventName"_s,        u"areaBrief"_s,
        u"date"_s,            u"eventDates"_s,        u"startTime"_s,        u"endTime"_s};
    return order;
}

// Keys the base information keeps for the draft alone (the audience labels as chosen).
bool isDraftOnlyKey(const QString& key)
{
    return key == BaseInfoForm::draftLabelsKey();
}

// A member that, when present, must be a text; false when it holds anything else.
bool readText(const QJsonObject& json, const QString& key, std::optional<QString>& out)
{
    // An absent or null member passes and leaves `out` untouched, so the caller sees it as not
    // filled rather than as damaged.
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return true;
    if (!v.isString()) return false;
    out = v.toString();
    return true;
}

// Same contract as readText(): absent or null passes, while a list or a text in the object's place
// fails.
bool readObject(const QJsonObject& json, const QString& key, std::optional<QJsonObject>& out)
{
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return true;
    if (!v.isObject()) return false;
    out = v.toObject();
    return true;
}

// A value that is not a text counts as blank, so callers need a single emptiness test: "  a b "
// gives "a b", a number or null gives an empty text.
QString blankToEmpty(const QJsonValue& v)
{
    return v.isString() ? v.toString().trimmed() : QString();
}

}  // namespace

QString stepId(FlowStep step)
{
    // The draft stores this name, so renaming a FlowStep value makes the step unknown in drafts
    // already saved.
    return enumName(step);
}

std::optional<FlowStep> stepFromId(const QString& id)
{
    return enumFromName<FlowStep>(id);
}

// ---- FlowDraft ----------------------------------------------------------------------------------

std::optional<FlowDraft> FlowDraft::fromJson(const QJsonObject& json)
{
    FlowDraft draft;
    const QJsonValue kind = json.value(u"tipo"_s);
    const std::optional<FlowKind> parsedKind = kind.isString() ? enumFromName<FlowKind>(kind.toString()) : std::nullopt;
    // Without a known kind the draft is refused at once, because the step rules depend on it.
    if (!parsedKind) return std::nullopt;
    draft.kind = *parsedKind;

    std::optional<QString> step;
    std::optional<QJsonObject> baseInfo;
    if (!readText(json, u"passo"_s, step) || !readText(json, u"formato"_s, draft.chosenFormat)
        || !readObject(json, u"fit"_s, draft.fit) || !readObject(json, u"fitParcial"_s, draft.partialFit)
        || !readText(json, u"engagementType"_s, draft.engagementType) || !readObject(json, u"baseInfo"_s, baseInfo))
        return std::nullopt;
    // An unknown step name does not refuse the draft: lastStep stays empty, and an engagement then
    // resumes at the fit step with its data kept.
    if (step) draft.lastStep = stepFromId(*step);
    if (baseInfo) draft.baseInfo = BookingFlowState::orderedBaseInfo(*baseInfo);

    const QJsonValue attendees = json.value(u"attendees"_s);
    if (!attendees.isUndefined() && !attendees.isNull()) {
        if (!attendees.isArray()) return std::nullopt;
        // The list is taken whole or not at all: one entry that is not an object refuses the
        // entire draft.
        for (const QJsonValue& a : attendees.toArray())
            if (!a.isObject()) return std::nullopt;
        draft.attendees = attendees.toArray();
    }
    const QJsonValue answers = json.value(u"answers"_s);
    if (!answers.isUndefined() && !answers.isNull()) {
        if (!answers.isObject()) return std::nullopt;
        // Every answer as text.
        QJsonObject asText;
        // A named copy, because begin() and end() must come from the same object and it has to
        // outlive the loop. A null answer becomes an empty text.
        const QJsonObject given = answers.toObject();
        for (auto it = given.begin(); it != given.end(); ++it)
            asText.insert(it.key(), it.value().isNull() ? QString() : ApiService::jsonTextForm(it.value()));
        draft.answers = asText;
    }
    return draft;
}

QString FlowDraft::organizationName() const
{
    return baseInfo ? blankToEmpty(baseInfo->value(u"organizationName"_s)) : QString();
}

// ---- BookingFlowState ---------------------------------------------------------------------------

bool BookingFlowState::requiresQuestionnaire() const
{
    // An event has no questionnaire whatever its type; a missing or unknown type counts as needing
    // none.
    if (kind == FlowKind::event) return false;
    const std::optional<EngagementType> type = engagementType ? enumFromName<EngagementType>(*engagementType) : std::nullopt;
    return type && isWorkshopFormat(*type);
}

QList<FlowStep> BookingFlowState::steps() const
{
    QList<FlowStep> out;
    if (isNewEngagement()) out << FlowStep::fit << FlowStep::format;
    out << FlowStep::baseInfo << FlowStep::attendees;
    // A new engagement gets the questionnaire exactly when stepCount() is 5, which keeps list and
    // total equal: four steps for an Orvo Visit, five for other formats and also before one is
    // chosen.
    if (isEdit() ? requiresQuestionnaire() : (kind == FlowKind::engagement && stepCount() == 5))
        out << FlowStep::questionnaire;
    return out;
}

int BookingFlowState::newFlowStepCount(FlowKind kind, const std::optional<QString>& format)
{
    if (kind == FlowKind::event) return 2;
    // An empty optional is unequal to every text, so a flow without a format yet counts 5 steps.
    return format == kOrvoVisit ? 4 : 5;
}

int BookingFlowState::stepCount() const
{
    if (isEdit()) return requiresQuestionnaire() ? 3 : 2;
    return newFlowStepCount(kind, chosenFormat);
}

int BookingFlowState::stepNumber(FlowStep step) const
{
    // Edits and events begin at base information, so the numbers move down by two: attendees is
    // step 4 of 5 in a new workshop request, but 2 of 3 when the same booking is edited. They must
    // follow the order of steps().
    const bool short_ = isEdit() || kind == FlowKind::event;
    switch (step) {
    case FlowStep::fit: return 1;
    case FlowStep::format: return 2;
    case FlowStep::baseInfo: return short_ ? 1 : 3;
    case FlowStep::attendees: return short_ ? 2 : 4;
    case FlowStep::questionnaire: return isEdit() ? 3 : 5;
    }
    return 1;
}

QString BookingFlowState::stepLabel(FlowStep step) const
{
    return stepLabelOf(stepNumber(step), stepCount());
}

QString BookingFlowState::stepLabelOf(int number, int count)
{
    return trArgs(u"Step %s of %s"_s, {number, count});
}

FlowMove BookingFlowState::nextAfter(FlowStep step) const
{
    switch (step) {
    case FlowStep::fit: return {FlowMove::Kind::showStep, FlowStep::format};
    case FlowStep::format: return {FlowMove::Kind::showStep, FlowStep::baseInfo};
    case FlowStep::baseInfo: return {FlowMove::Kind::showStep, FlowStep::attendees};
    case FlowStep::attendees:
        if (requiresQuestionnaire()) return {FlowMove::Kind::showStep, FlowStep::questionnaire};
        // The step is only a filler in a submit move; moveOn() reads it for showStep alone.
        return {FlowMove::Kind::submit, step};
    case FlowStep::questionnaire: return {FlowMove::Kind::submit, step};
    }
    return {FlowMove::Kind::submit, step};
}

// The first value is the step to return to, the second the one to open if the presenter cannot
// return there. With neither, back() closes the panel.
FlowBack BookingFlowState::backFrom(FlowStep step) const
{
    switch (step) {
    case FlowStep::fit: return {};
    case FlowStep::format: return {FlowStep::fit, std::nullopt};
    case FlowStep::baseInfo:
        if (isNewEngagement()) return {FlowStep::format, std::nullopt};
        return {};
    case FlowStep::attendees: return {FlowStep::baseInfo, FlowStep::baseInfo};
    case FlowStep::questionnaire: return {FlowStep::attendees, FlowStep::attendees};
    }
    return {};
}

FlowStep BookingFlowState::firstStep() const
{
    if (isEdit() || kind == FlowKind::event) return FlowStep::baseInfo;
    return FlowStep::fit;
}

FlowStep BookingFlowState::resumeStep() const
{
    // An event restarts at base information whichever step was completed last; the restored
    // entries fill it again.
    if (kind == FlowKind::event) return FlowStep::baseInfo;
    if (!lastStep) return FlowStep::fit;
    switch (*lastStep) {
    case FlowStep::fit: return FlowStep::format;
    case FlowStep::format: return FlowStep::baseInfo;
    case FlowStep::baseInfo: return FlowStep::attendees;
    // Without a questionnaire nothing follows attendees but the request itself, so the flow
    // reopens attendees and lets the user send it from there.
    case FlowStep::attendees: return requiresQuestionnaire() ? FlowStep::questionnaire : FlowStep::attendees;
    case FlowStep::questionnaire: return FlowStep::fit;
    }
    return FlowStep::fit;
}

void BookingFlowState::restore(const FlowDraft& draft)
{
    // Empty members are copied too, so nothing held before survives beside the draft. kind and
    // draftKey are not touched.
    chosenFormat = draft.chosenFormat;
    fit = draft.fit;
    partialFit = draft.partialFit;
    engagementType = draft.engagementType;
    baseInfo = draft.baseInfo;
    attendees = draft.attendees;
    answers = draft.answers;
    lastStep = draft.lastStep;
    // A resumed flow bypasses openFirstStep(), so an event whose draft names no type gets the
    // fixed one here.
    if (kind == FlowKind::event && !engagementType) engagementType = kOrvoVisit;
}

void BookingFlowState::resetData()
{
    // kind, draftKey and submitted are left alone: submit() relies on submitted staying true, or a
    // closing step could save a draft again.
    chosenFormat.reset();
    engagementType.reset();
    baseInfo.reset();
    attendees.reset();
    answers.reset();
    fit.reset();
    partialFit.reset();
    lastStep.reset();
    bookingId.reset();
    baseInfoSeed.reset();
    attendeesSeed.reset();
    answersSeed.reset();
}

JsonBody BookingFlowState::draft() const
{
    JsonBody map;
    // Written in every draft, since fromJson() refuses one without it; the members below are left
    // out when empty. Seeds and bookingId are not stored, as only new bookings have drafts.
    map.insert(u"tipo"_s, enumName(kind));
    if (lastStep) map.insert(u"passo"_s, stepId(*lastStep));
    if (chosenFormat) map.insert(u"formato"_s, *chosenFormat);
    if (fit) map.insert(u"fit"_s, *fit);
    if (partialFit) map.insert(u"fitParcial"_s, *partialFit);
    if (engagementType) map.insert(u"engagementType"_s, *engagementType);
    if (baseInfo) map.insert(u"baseInfo"_s, *baseInfo);
    if (attendees) map.insert(u"attendees"_s, *attendees);
    if (answers) map.insert(u"answers"_s, *answers);
    return map;
}

std::optional<JsonBody> BookingFlowState::initialBaseInfo(const QString& userName) const
{
    // What was entered comes first, so returning to the step loses nothing; then the edit's seed;
    // only then a start made from the user's name and the fit.
    if (baseInfo) return baseInfo;
    if (baseInfoSeed) return baseInfoSeed;
    JsonBody seed;
    if (const QString name = userName.trimmed(); !name.isEmpty()) seed.insert(u"requesterName"_s, name);
    if (fit) {
        // Copied as the fit holds them once they are not blank.
        const QJsonValue organization = fit->value(u"organizationName"_s);
        if (!blankToEmpty(organization).isEmpty()) seed.insert(u"organizationName"_s, organization);
        const QJsonValue vertical = fit->value(u"vertical"_s);
        if (!blankToEmpty(vertical).isEmpty()) seed.insert(u"vertical"_s, vertical);
    }
    // With no user name and nothing usable in the fit there is no seed at all, rather than an
    // empty map.
    if (seed.isEmpty()) return std::nullopt;
    return seed;
}

int BookingFlowState::expectedAttendees() const
{
    const qsizetype count = attendees ? attendees->size() : 0;
    // The count is held between 1 and 50: no list or an empty one gives 1, 12 people give 12, 80
    // give 50. The list itself is not cut.
    return int(std::clamp<qsizetype>(count, 1, 50));
}

bool BookingFlowState::readyToSubmit() const
{
    if (!baseInfo) return false;
    const QJsonValue date = baseInfo->value(u"date"_s);
    // value() gives undefined for a missing key, so a missing date and a null one both stop
    // submit() before it sends.
    return !date.isUndefined() && !date.isNull();
}

JsonBody BookingFlowState::bookingBody() const
{
    const QString type = engagementType.value_or(kOrvoVisit);
    // An event also has the Orvo Visit type but lasts EIGHT_HOURS, so the kind must be tested
    // along with the type.
    const bool shortVisit = kind == FlowKind::engagement && type == kOrvoVisit;
    JsonBody body;
    body.insert(u"duration"_s, enumName(shortVisit ? VisitDuration::TWO_HOURS : VisitDuration::EIGHT_HOURS));
    body.insert(u"engagementType"_s, type);
    body.insert(u"kind"_s, enumName(kind == FlowKind::event ? BookingKind::EVENT : BookingKind::ENGAGEMENT));
    if (baseInfo)
        for (const QString& key : baseInfo->keys())
            if (!isDraftOnlyKey(key)) body.insert(key, baseInfo->value(key));
    if (fit) {
        const QJsonValue id = fit->value(u"id"_s);
        // The assessment is referred to by its id alone; a fit without one adds nothing to the
        // body.
        if (!id.isUndefined() && !id.isNull()) body.insert(u"fitAssessmentId"_s, id);
    }
    if (answers) body.insert(u"questionnaireAnswers"_s, *answers);
    body.insert(u"requiresAlignmentCall"_s, requiresQuestionnaire());
    body.insert(u"expectedAttendees"_s, expectedAttendees());
    // An empty list is left out, while expectedAttendees still says 1.
    if (attendees && !attendees->isEmpty()) body.insert(u"attendees"_s, *attendees);
    const QJsonValue organization = baseInfo ? baseInfo->value(u"organizationName"_s) : QJsonValue();
    // Undefined is not a JSON value, so a missing organisation becomes an explicit null and both
    // name keys are still inserted.
    const QJsonValue account = organization.isUndefined() ? QJsonValue(QJsonValue::Null) : organization;
    body.insert(u"companyName"_s, account);
    body.insert(u"accountName"_s, account);
    return body;
}

// Adds no duration, kind, engagement type or fit id of its own, unlike bookingBody(), and sends a
// status with the changes.
JsonBody BookingFlowState::editBody() const
{
    JsonBody body;
    if (baseInfo)
        for (const QString& key : baseInfo->keys())
            if (!isDraftOnlyKey(key)) body.insert(key, baseInfo->value(key));
    // answersSeed is not consulted, so an edit that has no questionnaire step sends no answers.
    if (answers) body.insert(u"questionnaireAnswers"_s, *answers);
    body.insert(u"expectedAttendees"_s, expectedAttendees());
    if (attendees && !attendees->isEmpty()) body.insert(u"attendees"_s, *attendees);
    // Every saved edit asks for this status, whatever the booking's status was before.
    body.insert(u"status"_s, enumName(BookingStatus::UNDER_REVIEW));
    const QJsonValue organization = baseInfo ? baseInfo->value(u"organizationName"_s) : QJsonValue();
    const QJsonValue account = organization.isUndefined() ? QJsonValue(QJsonValue::Null) : organization;
    body.insert(u"companyName"_s, account);
    body.insert(u"accountName"_s, account);
    return body;
}

JsonBody BookingFlowState::orderedBaseInfo(const QJsonObject& map)
{
    // A QJsonObject iterates in sorted key order, so the step's own order has to be rebuilt from
    // the list: "date", "requesterName" and "x" come out as requesterName, date, x.
    JsonBody ordered;
    for (const QString& key : baseInfoKeyOrder())
        if (map.contains(key)) ordered.insert(key, map.value(key));
    // Keys the list does not know follow at the end, so nothing in the draft is dropped.
    for (auto it = map.begin(); it != map.end(); ++it)
        if (!ordered.contains(it.key())) ordered.insert(it.key(), it.value());
    return ordered;
}

}  // namespace orvo
