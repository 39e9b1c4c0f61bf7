#pragma once

#include "booking_flow/booking_flow_state.h"

#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace orvo {

// What a step of the booking flow is given by the flow service: what it shows, what it starts
// from, and the callbacks through which it hands its result back. The service alone decides what
// comes next, what Back does and what is kept in the draft.
struct StepInputs {
    FlowStep step = FlowStep::fit;
    FlowKind kind = FlowKind::engagement;
    bool isEdit = false;
    QString stepLabel;  // "Step %s of %s", filled
    int stepNumber = 1;
    int totalSteps = 1;
    std::optional<QString> engagementType;
    // Engagement type step: the type the fit's verdict suggests.
    std::optional<QString> suggestedFormat;

    // What the step starts from (the one that concerns it).
    std::optional<QJsonObject> partialFit;
    std::optional<JsonBody> baseInfo;
    std::optional<QJsonArray> attendees;
    std::optional<QJsonObject> answers;

    std::function<void()> onBack;
    // The step's result; each step calls the one of its kind.
    std::function<void(const QJsonObject& fit)> onFitDone;
    std::function<void(const QString& engagementType)> onFormat;
    std::function<void(const JsonBody& baseInfo)> onBaseInfo;
    std::function<void(const QJsonArray& attendees)> onAttendees;
    std::function<void(const QJsonObject& answers)> onAnswers;
    // Unfinished entries when the step leaves the panel with something entered; set for new
    // bookings only (empty in an edit).
    std::function<void(const QJsonObject&)> onPartialFit;
    std::function<void(const JsonBody&)> onPartialBaseInfo;
    std::function<void(const QJsonArray&)> onPartialAttendees;
    std::function<void(const QJsonObject&)> onPartialAnswers;
};

enum class FlowNotice { success, error, info, warning };

// How a booking flow reaches the screen: its steps in one adaptive panel, the resume question,
// the progress while a request runs, toasts, the celebration and the way to the own bookings.
// The widgets implement it; tests give a fake that records what is asked of it.
class FlowPresenter {
public:
    virtual ~FlowPresenter() = default;

    // Whether a screen is still there to show things on (the one the flow started on, or the
    // router's).
    virtual bool isLive() const = 0;
    // Shows a step in a new panel, or as the next step of the flow's open panel (a new panel when
    // none is open any more).
    virtual void showStep(const StepInputs& inputs, bool newPanel) = 0;
    // Returns the open panel to `step`, dropping the steps after it; false when the step is not in
    // the panel or is the one shown.
    virtual bool returnTo(FlowStep step) = 0;
    virtual void closePanel() = 0;
    // "Resume where you stopped?"; true for Resume. Esc answers false; a click beside the question
    // is no answer.
    virtual QCoro::Task<bool> askResume(QString organization) = 0;
    // A progress dialog that cannot be dismissed, while a request runs.
    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;
    virtual void notify(FlowNotice kind, const QString& message, int durationMs) = 0;
    // Plays the celebration of a created booking; completes when it has finished.
    virtual QCoro::Task<void> celebrate() = 0;
    // Goes to the own-bookings page, asking for the drawer of `bookingId` when one is given.
    virtual void openOwnBookings(const std::optional<QString>& bookingId) = 0;
};

}  // namespace orvo
