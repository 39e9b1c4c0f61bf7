#pragma once

#include "booking_flow/booking_flow_state.h"
#include "booking_flow/flow_presenter.h"
#include "session/user.h"

#include <QPointer>
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace orvo {

class AuthProvider;

// Runs one booking flow: a new engagement, a new event, or the edit of a booking. It holds the
// flow's state, opens each step through the presenter, decides what comes next and what Back does,
// keeps the draft of a new booking in the preferences after each step, and sends the booking
// request or the edit. A flow lives as long as something holds it: the steps it showed (through
// their callbacks) and its running requests.
class BookingFlowService : public std::enable_shared_from_this<BookingFlowService> {
public:
    // The kind the next start() runs (and the running flow's); shared by every flow, engagement
    // at first. The booking entry sets it before each start; an edit sets it from the booking.
    static FlowKind nextKind();
    static void setNextKind(FlowKind kind);

    struct EditRequest {
        QString bookingId;
        std::optional<QString> engagementType;
        QString kind;  // "EVENT" or "ENGAGEMENT"
        JsonBody baseInfo;
        QJsonArray attendees;
        QJsonObject answers;
        std::function<void()> onDone;  // after a successful save
    };

    // A new flow for `user` (none: nobody signed in) shown through `presenter`.
    static std::shared_ptr<BookingFlowService> create(std::unique_ptr<FlowPresenter> presenter,
                                                      std::optional<User> user);

    // Starts a new flow of nextKind(): offers a draft of the same kind, then opens the first step
    // (or the step after the draft's last one). Returns at once.
    void start();
    // Starts editing a booking: base information, attendees and, for innovation exchanges and
    // hackathons, the questionnaire. No draft is read or written.
    void startEdit(EditRequest request);

    const BookingFlowState& state() const { return state_; }
    // What `step` is given when it is shown now.
    StepInputs inputsFor(FlowStep step);

    // The steps' hand-overs.
    void completeFit(const QJsonObject& fit);
    void completeFormat(const QString& engagementType);
    void completeBaseInfo(const JsonBody& baseInfo);
    void completeAttendees(const QJsonArray& attendees);
    void completeQuestionnaire(const QJsonObject& answers);
    void back(FlowStep step);
    void keepPartialFit(const QJsonObject& partial);
    void keepPartialBaseInfo(const JsonBody& partial);
    void keepPartialAttendees(const QJsonArray& partial);
    void keepPartialAnswers(const QJsonObject& partial);

    ~BookingFlowService();

private:
    BookingFlowService(std::unique_ptr<FlowPresenter> presenter, std::optional<User> user);

    QCoro::Task<void> run();
    QCoro::Task<void> submit();
    QCoro::Task<void> saveEdit();
    void resume(const FlowDraft& draft);
    void openFirstStep();
    void show(FlowStep step, bool newPanel);
    void moveOn(FlowStep completed);
    void saveDraft();
    void clearDraft();
    // Whether the session the flow started in still runs. After a sign-out or an expiry the flow
    // opens nothing more and leaves its draft as it is (a closing step may still hand over what
    // was typed).
    bool sessionHolds() const;

    std::unique_ptr<FlowPresenter> presenter_;
    std::optional<User> user_;
    QPointer<AuthProvider> auth_;
    bool hadAuth_ = false;
    quint64 session_ = 0;
    BookingFlowState state_;
    std::function<void()> onDone_;
};

}  // namespace orvo
