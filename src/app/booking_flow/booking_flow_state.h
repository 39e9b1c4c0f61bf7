#pragma once

#include "bookings/booking_enums.h"
#include "core/json_body.h"
#include "core/wire_enum.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// The kind of a booking flow. Its name ("engagement", "event") is what a draft records as "tipo".
enum class FlowKind { engagement, event };

template <>
struct WireEnum<FlowKind> {
    static constexpr QLatin1StringView typeName{"TipoAgendamento"};
    static constexpr std::array<QLatin1StringView, 2> names{QLatin1StringView("engagement"), QLatin1StringView("event")};
    static constexpr FlowKind fallback = FlowKind::engagement;
};

// The steps of a flow. Each has an id ("fluxo-fit", ...), which is also its id inside the flow's
// panel and what a draft records as "passo".
enum class FlowStep { fit, format, baseInfo, attendees, questionnaire };

template <>
struct WireEnum<FlowStep> {
    static constexpr QLatin1StringView typeName{"FlowStep"};
    static constexpr std::array<QLatin1StringView, 5> names{
        QLatin1StringView("fluxo-fit"), QLatin1StringView("fluxo-formato"), QLatin1StringView("fluxo-dados"),
        QLatin1StringView("fluxo-participantes"), QLatin1StringView("fluxo-questionario")};
    static constexpr FlowStep fallback = FlowStep::fit;
};

QString stepId(FlowStep step);
std::optional<FlowStep> stepFromId(const QString& id);

// Where a flow goes after a step is completed.
struct FlowMove {
    enum class Kind { showStep, submit };
    Kind kind = Kind::showStep;
    FlowStep step = FlowStep::fit;  // for showStep
    bool operator==(const FlowMove&) const = default;
};

// What Back does on a step: return to `target` in the open panel; when that fails, either close
// the panel or show `fallback` in it.
struct FlowBack {
    std::optional<FlowStep> target;    // none: close the panel at once
    std::optional<FlowStep> fallback;  // none: close the panel when the return fails
    bool operator==(const FlowBack&) const = default;
};

// A draft of a new booking as the preferences hold it, decoded.
struct FlowDraft {
    FlowKind kind = FlowKind::engagement;
    std::optional<FlowStep> lastStep;
    std::optional<QString> chosenFormat;
    std::optional<QJsonObject> fit;
    std::optional<QJsonObject> partialFit;
    std::optional<QString> engagementType;
    std::optional<JsonBody> baseInfo;
    std::optional<QJsonArray> attendees;
    std::optional<QJsonObject> answers;

    // None when the record is not a flow draft this version can read: no known "tipo", or a member
    // of the wrong type (an older or damaged record). "passo" naming no step reads as no step.
    static std::optional<FlowDraft> fromJson(const QJsonObject& json);
    // "organizationName" of its base information, trimmed; empty when absent.
    QString organizationName() const;
};

// The data of one booking flow and the rules that follow from it: which steps it shows and how
// they are numbered, where each step leads, what Back does, what the draft holds and the bodies of
// the booking request and of an edit. A plain value: the flow service changes it, the steps are
// given what they show from it, and it is tested without widgets.
struct BookingFlowState {
    FlowKind kind = FlowKind::engagement;
    // The engagement type picked in the engagement type step (or restored); counts the steps.
    std::optional<QString> chosenFormat;
    std::optional<QString> engagementType;
    // The base-information map, its keys in the order the step wrote them.
    std::optional<JsonBody> baseInfo;
    std::optional<QJsonArray> attendees;
    // Questionnaire answers by question id, every value a text.
    std::optional<QJsonObject> answers;
    // The saved fit assessment; its "id", "verdict", "organizationName" and "vertical" are read.
    std::optional<QJsonObject> fit;
    std::optional<QJsonObject> partialFit;
    // The last step completed ("passo").
    std::optional<FlowStep> lastStep;
    // "fluxo:" + the user's id (or "anon"); none in an edit.
    std::optional<QString> draftKey;
    // Edit of an existing booking: its id and what it holds now.
    std::optional<QString> bookingId;
    std::optional<JsonBody> baseInfoSeed;
    std::optional<QJsonArray> attendeesSeed;
    std::optional<QJsonObject> answersSeed;
    // Set once the booking request succeeded: nothing writes the draft after that.
    bool submitted = false;

    bool isEdit() const { return bookingId.has_value(); }
    bool isNewEngagement() const { return !isEdit() && kind == FlowKind::engagement; }
    // Innovation exchanges and hackathons have a questionnaire; events never.
    bool requiresQuestionnaire() const;

    // The steps the flow shows, in order.
    QList<FlowStep> steps() const;
    int stepCount() const;
    // The number of `step` in this flow (from 1).
    int stepNumber(FlowStep step) const;
    // "Step %s of %s" for `step`, in the current language.
    QString stepLabel(FlowStep step) const;
    // "Step %s of %s" for a step numbered `number` of `count`, in the current language.
    static QString stepLabelOf(int number, int count);
    // The step count of a new flow of `kind` with `format` chosen: 2 for an event, 4 for an Orvo
    // Visit and 5 otherwise (also while no format is chosen).
    static int newFlowStepCount(FlowKind kind, const std::optional<QString>& format);

    // Where completing `step` leads.
    FlowMove nextAfter(FlowStep step) const;
    // What Back does on `step`.
    FlowBack backFrom(FlowStep step) const;
    // The step a resumed draft opens first.
    FlowStep resumeStep() const;
    // The first step of a new flow.
    FlowStep firstStep() const;

    // Applies a decoded draft (every member it holds; the kind stays).
    void restore(const FlowDraft& draft);
    // Drops the flow's data (not the kind, the draft key or the submitted latch).
    void resetData();

    // The draft map: "tipo" always, then "passo", "formato", "fit", "fitParcial", "engagementType",
    // "baseInfo", "attendees" and "answers", each only when held.
    JsonBody draft() const;

    // What the base information step starts from: the base information held, else the edit's seed,
    // else a seed of the requester's name (trimmed) and the fit's organisation and vertical; none
    // when that would be empty.
    std::optional<JsonBody> initialBaseInfo(const QString& userName) const;
    std::optional<QJsonArray> initialAttendees() const { return attendees ? attendees : attendeesSeed; }
    std::optional<QJsonObject> initialAnswers() const { return answers ? answers : answersSeed; }

    // The attendee count sent as "expectedAttendees": between 1 and 50.
    int expectedAttendees() const;
    // Whether the request can be sent: base information with a "date".
    bool readyToSubmit() const;
    // POST /api/bookings body, keys in the documented order.
    JsonBody bookingBody() const;
    // PATCH /api/bookings/{id} body of an edit.
    JsonBody editBody() const;

    // The base-information map with its keys in the order the base information step writes them
    // (a map read back from storage or from a booking comes in alphabetical order).
    static JsonBody orderedBaseInfo(const QJsonObject& map);
};

}  // namespace orvo
