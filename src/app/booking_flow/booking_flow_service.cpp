/*
 * Drives one booking flow from its first step until the request or the edit is sent. start() looks
 * for a draft through run(), startEdit() loads seeds, and both lead to show(), which hands the
 * presenter a StepInputs whose callbacks come back into this class. Each complete method stores
 * its data in state_, saves the draft of a new booking and calls moveOn(), which shows the next
 * step or launches submit() or saveEdit(). Callbacks and running coroutines share ownership of the
 * service. The next kind is one value for the whole process and must be set before start().
 */
#include "booking_flow/booking_flow_service.h"

#include "booking_flow/booking_flow_writes.h"
#include "core/draft_store.h"
#include "bookings/booking_writes.h"
#include "bookings/bookings_api.h"
#include "bookings/fit_verdict.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "session/auth_provider.h"

#include <QDebug>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// One value for the process, returned by reference so that setNextKind() can write it. A flow
// copies it into state_.kind when it starts, so a later change does not turn a running flow into
// the other kind.
FlowKind& sharedNextKind()
{
    static FlowKind kind = FlowKind::engagement;
    return kind;
}

constexpr int kCreateErrorMs = 7000;
constexpr int kUnknownOutcomeMs = 10000;
constexpr int kSentWithoutIdMs = 7000;
constexpr int kUpdatedMs = 2000;
constexpr int kUpdateErrorMs = 5000;
constexpr int kDefaultToastMs = 6000;

// The new booking's id in a creation reply: a text or a number; none otherwise.
std::optional<QString> createdId(const QJsonObject& reply)
{
    const QJsonValue id = reply.value(u"id"_s);
    QString text;
    if (id.isString()) text = id.toString().trimmed();
    else if (id.isDouble()) text = ApiService::jsonTextForm(id);
    // A text of spaces is empty after the trim and counts as no id too, so submit() takes its path
    // without a celebration.
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

FlowKind BookingFlowService::nextKind()
{
    return sharedNextKind();
}

void BookingFlowService::setNextKind(FlowKind kind)
{
    sharedNextKind() = kind;
}

std::shared_ptr<BookingFlowService> BookingFlowService::create(std::unique_ptr<FlowPresenter> presenter,
                                                               std::optional<User> user)
{
    // std::make_shared cannot reach the private constructor, hence the plain new. A shared_ptr
    // must own the service before a flow starts, since inputsFor() and the coroutines call
    // shared_from_this(), which throws otherwise.
    return std::shared_ptr<BookingFlowService>(new BookingFlowService(std::move(presenter), std::move(user)));
}

BookingFlowService::BookingFlowService(std::unique_ptr<FlowPresenter> presenter, std::optional<User> user)
    : presenter_(std::move(presenter)), user_(std::move(user)), auth_(AppContext::auth())
{
    // The QPointer is null both when there was no provider and when it was destroyed later; this
    // flag lets sessionHolds() tell the two apart.
    hadAuth_ = auth_ != nullptr;
    if (auth_) session_ = auth_->sessionGeneration();
}

bool BookingFlowService::sessionHolds() const
{
    if (!hadAuth_) return true;
    // A destroyed provider or a changed generation ends the session for this flow: started at
    // generation 3, it opens no more steps once the provider reports 4.
    return auth_ && auth_->sessionGeneration() == session_;
}

BookingFlowService::~BookingFlowService() = default;

void BookingFlowService::start()
{
    state_ = BookingFlowState{};
    state_.kind = nextKind();
    // Each user has one slot, shared by both kinds: id "42" gives "fluxo:42", nobody signed in
    // gives "fluxo:anon".
    state_.draftKey = u"fluxo:"_s + (user_ ? user_->id : u"anon"_s);
    fireAndForget(run(), u"booking flow"_s);
}

QCoro::Task<void> BookingFlowService::run()
{
    // Keeps the service alive while the resume question is open, even if the caller has dropped
    // its pointer.
    const auto self = shared_from_this();
    std::optional<QJsonObject> stored;
    try {
        // A failed read leaves `stored` empty, so the flow starts as if there were no draft.
        stored = DraftStore::read(*state_.draftKey);
    } catch (const std::exception& e) {
        qWarning().noquote() << "[draft] read failed:" << e.what();
    }
    if (!presenter_->isLive()) co_return;
    if (stored) {
        const std::optional<FlowDraft> draft = FlowDraft::fromJson(*stored);
        if (!draft) {
            // An older or damaged record: dropped, the flow starts afresh.
            clearDraft();
        } else if (draft->kind == state_.kind) {
            const bool resumeIt = co_await presenter_->askResume(draft->organizationName());
            // A question closed by a sign-out or an expiry was not answered: the draft stays.
            if (!presenter_->isLive() || !sessionHolds()) co_return;
            if (resumeIt) {
                resume(*draft);
                co_return;
            }
            // A declined draft is removed, so it is not offered again at the next start.
            clearDraft();
        }
        // A draft of the other kind stays until this flow's first save replaces it.
    }
    openFirstStep();
}

void BookingFlowService::startEdit(EditRequest request)
{
    state_ = BookingFlowState{};
    // Whatever does not read as EVENT, an unknown kind included, is edited as an engagement. This
    // also changes what the next start() runs unless the kind is set again.
    setNextKind(enumFromName<BookingKind>(request.kind) == BookingKind::EVENT ? FlowKind::event : FlowKind::engagement);
    state_.kind = nextKind();
    state_.bookingId = request.bookingId;
    state_.engagementType = request.engagementType.value_or(enumName(EngagementType::ORVO_VISIT));
    // The seeds only fill the steps at first. saveEdit() asks for state_.baseInfo and not for its
    // seed, so the base information step has to be completed before anything is sent.
    state_.baseInfoSeed = request.baseInfo;
    state_.attendeesSeed = request.attendees;
    state_.answersSeed = request.answers;
    onDone_ = std::move(request.onDone);
    show(FlowStep::baseInfo, true);
}

void BookingFlowService::resume(const FlowDraft& draft)
{
    // run() has already checked that the kinds agree, since restore() does not take over the
    // draft's kind. It must come first because resumeStep() reads the restored lastStep and
    // engagementType.
    state_.restore(draft);
    show(state_.resumeStep(), true);
}

void BookingFlowService::openFirstStep()
{
    // An event has no format step that could choose its type, so it is fixed here.
    if (state_.kind == FlowKind::event) state_.engagementType = enumName(EngagementType::ORVO_VISIT);
    show(state_.firstStep(), true);
}

StepInputs BookingFlowService::inputsFor(FlowStep step)
{
    StepInputs in;
    in.step = step;
    in.kind = state_.kind;
    in.isEdit = state_.isEdit();
    in.stepLabel = state_.stepLabel(step);
    in.stepNumber = state_.stepNumber(step);
    in.totalSteps = state_.stepCount();
    in.engagementType = state_.engagementType;
    in.suggestedFormat = FitVerdict::suggestedTypeFor(state_.fit);
    in.partialFit = state_.partialFit;
    in.baseInfo = state_.initialBaseInfo(user_ ? user_->name : QString());
    in.attendees = state_.initialAttendees();
    in.answers = state_.initialAnswers();

    // Each callback holds the service through this pointer, so a step on screen keeps its flow
    // alive.
    const auto self = shared_from_this();
    in.onBack = [self, step] { self->back(step); };
    in.onFitDone = [self](const QJsonObject& fit) { self->completeFit(fit); };
    in.onFormat = [self](const QString& type) { self->completeFormat(type); };
    in.onBaseInfo = [self](const JsonBody& map) { self->completeBaseInfo(map); };
    in.onAttendees = [self](const QJsonArray& list) { self->completeAttendees(list); };
    in.onAnswers = [self](const QJsonObject& map) { self->completeQuestionnaire(map); };
    // An edit has no draft, so its steps get no partial callbacks; the keepPartial methods check
    // isEdit() again for direct calls.
    if (!state_.isEdit()) {
        in.onPartialFit = [self](const QJsonObject& map) { self->keepPartialFit(map); };
        in.onPartialBaseInfo = [self](const JsonBody& map) { self->keepPartialBaseInfo(map); };
        in.onPartialAttendees = [self](const QJsonArray& list) { self->keepPartialAttendees(list); };
        in.onPartialAnswers = [self](const QJsonObject& map) { self->keepPartialAnswers(map); };
    }
    return in;
}

void BookingFlowService::show(FlowStep step, bool newPanel)
{
    // showStep() is called only here, so this one check stops new steps after the session has
    // ended, while a closing step may still have its entries saved.
    if (!sessionHolds()) return;
    presenter_->showStep(inputsFor(step), newPanel);
}

void BookingFlowService::completeFit(const QJsonObject& fit)
{
    state_.fit = fit;
    // The finished assessment replaces the partial one; the reset comes before saveDraft() so that
    // the stored draft no longer holds it.
    state_.partialFit.reset();
    state_.lastStep = FlowStep::fit;
    saveDraft();
    moveOn(FlowStep::fit);
}

void BookingFlowService::completeFormat(const QString& engagementType)
{
    state_.engagementType = engagementType;
    // Kept beside engagementType because stepCount() works from the format chosen, while
    // requiresQuestionnaire() looks at the type.
    state_.chosenFormat = engagementType;
    state_.lastStep = FlowStep::format;
    saveDraft();
    moveOn(FlowStep::format);
}

void BookingFlowService::completeBaseInfo(const JsonBody& baseInfo)
{
    state_.baseInfo = baseInfo;
    if (!state_.isEdit()) {
        state_.lastStep = FlowStep::baseInfo;
        saveDraft();
    }
    moveOn(FlowStep::baseInfo);
}

void BookingFlowService::completeAttendees(const QJsonArray& attendees)
{
    state_.attendees = attendees;
    if (!state_.isEdit()) {
        state_.lastStep = FlowStep::attendees;
        saveDraft();
    }
    moveOn(FlowStep::attendees);
}

void BookingFlowService::completeQuestionnaire(const QJsonObject& answers)
{
    state_.answers = answers;
    // lastStep is left alone: while it says attendees, a draft that outlives a failed request
    // resumes at the questionnaire.
    if (!state_.isEdit()) saveDraft();
    moveOn(FlowStep::questionnaire);
}

void BookingFlowService::moveOn(FlowStep completed)
{
    const FlowMove move = state_.nextAfter(completed);
    if (move.kind == FlowMove::Kind::showStep) {
        show(move.step, false);
        return;
    }
    presenter_->closePanel();
    // The step's callback cannot wait for the network, so the coroutine runs detached and holds
    // the service itself.
    fireAndForget(state_.isEdit() ? saveEdit() : submit(), u"booking flow"_s);
}

void BookingFlowService::back(FlowStep step)
{
    // Tries three ways in order: return to the target, open the fallback in the same panel, close
    // the panel. For a draft resumed at attendees, returnTo() may report false for base
    // information, and the fallback then opens it; the format step names no fallback, so there the
    // panel closes.
    const FlowBack rule = state_.backFrom(step);
    if (rule.target && presenter_->returnTo(*rule.target)) return;
    if (rule.target && rule.fallback) {
        show(*rule.fallback, false);
        return;
    }
    presenter_->closePanel();
}

void BookingFlowService::keepPartialFit(const QJsonObject& partial)
{
    // A closing step can still call this after the request went through; without the submitted
    // check it would write the cleared draft back. An empty partial is stored here, unlike in the
    // three methods below.
    if (state_.submitted || state_.isEdit()) return;
    state_.partialFit = partial;
    saveDraft();
}

void BookingFlowService::keepPartialBaseInfo(const JsonBody& partial)
{
    // An empty partial must not replace entries already held. lastStep stays as it is, because the
    // step was left and not completed.
    if (state_.submitted || state_.isEdit() || partial.isEmpty()) return;
    state_.baseInfo = partial;
    saveDraft();
}

void BookingFlowService::keepPartialAttendees(const QJsonArray& partial)
{
    if (state_.submitted || state_.isEdit() || partial.isEmpty()) return;
    state_.attendees = partial;
    saveDraft();
}

void BookingFlowService::keepPartialAnswers(const QJsonObject& partial)
{
    if (state_.submitted || state_.isEdit() || partial.isEmpty()) return;
    state_.answers = partial;
    saveDraft();
}

void BookingFlowService::saveDraft()
{
    if (state_.isEdit() || !state_.draftKey || state_.submitted) return;
    try {
        // Writes the whole state each time, which is how the first save of a flow replaces a draft
        // of the other kind under the same key. A failure is only logged and the flow goes on from
        // memory.
        DraftStore::save(*state_.draftKey, state_.draft());
    } catch (const std::exception& e) {
        qWarning().noquote() << "[draft] save failed:" << e.what();
    }
}

void BookingFlowService::clearDraft()
{
    if (!state_.draftKey) return;
    try {
        DraftStore::clear(*state_.draftKey);
    } catch (const std::exception& e) {
        qWarning().noquote() << "[draft] clear failed:" << e.what();
    }
}

QCoro::Task<void> BookingFlowService::submit()
{
    const auto self = shared_from_this();
    if (!state_.readyToSubmit()) {
        presenter_->notify(FlowNotice::error, tr(u"Missing required booking information"_s), kDefaultToastMs);
        co_return;
    }
    presenter_->showProgress();
    // The body is built before the coroutine suspends, so entries handed over during the wait can
    // change the draft but not what is sent.
    const WriteResult sent = co_await booking_flow_writes::createBooking(ApiService::instance(), state_.bookingBody());
    // Hidden before the outcome is examined, so none of the early returns below leaves the
    // progress showing.
    presenter_->hideProgress();

    if (sent.unsure()) {
        if (!presenter_->isLive()) co_return;
        // The booking may exist: sending it again could make a second one. The draft stays, so
        // nothing is lost if it does not; the own bookings show which it is.
        presenter_->notify(FlowNotice::warning,
                           tr(u"Your request was sent, but its answer did not arrive, so it may have been created. "
                              "Check your bookings before sending it again."_s),
                           kUnknownOutcomeMs);
        presenter_->openOwnBookings(std::nullopt);
        co_return;
    }
    if (sent.failed()) {
        if (!presenter_->isLive()) co_return;
        // Refused, or lost and not there: everything entered stays, and the flow goes on from the
        // base information.
        const QString why = replyLost(sent.failure) ? sent.message : trArgs(u"Error creating booking: %s"_s, {sent.message});
        presenter_->notify(FlowNotice::error, why, kCreateErrorMs);
        // moveOn() closed the panel before sending, so a new one is needed; state_ still holds the
        // entries that fill it.
        show(FlowStep::baseInfo, true);
        co_return;
    }

    // From here on nothing writes the draft again, not even a step that hands over its entries
    // while its panel finishes closing.
    state_.submitted = true;
    clearDraft();
    state_.resetData();
    // Found by the look-up after its answer was lost: sent, with no answer to name it.
    const std::optional<QString> id = createdId(sent.reply);
    if (!id) {
        // Accepted, but the reply names no booking: nothing to celebrate or open, nothing to retry.
        if (presenter_->isLive()) {
            presenter_->notify(FlowNotice::info, tr(u"Your request was sent. You will find it in your bookings."_s),
                               kSentWithoutIdMs);
            presenter_->openOwnBookings(std::nullopt);
        }
        co_return;
    }
    if (!presenter_->isLive()) co_return;
    co_await presenter_->celebrate();
    presenter_->openOwnBookings(*id);
}

QCoro::Task<void> BookingFlowService::saveEdit()
{
    const auto self = shared_from_this();
    if (!state_.bookingId || !state_.baseInfo) {
        presenter_->notify(FlowNotice::error, tr(u"Missing required booking information"_s), kDefaultToastMs);
        co_return;
    }
    // A copy, so that the callback run at the end belongs to this edit even if startEdit()
    // replaces the member during the wait.
    const std::function<void()> onDone = onDone_;
    presenter_->showProgress();
    // After a lost or late answer the booking is read again; what was typed stays while unsure.
    const WriteResult result =
        co_await booking_writes::update(ApiService::instance(), *state_.bookingId, state_.editBody());
    presenter_->hideProgress();
    if (result.unsure()) {
        if (presenter_->isLive()) presenter_->notify(FlowNotice::warning, result.message, kUnsureWriteNoticeMs);
        co_return;
    }
    // Like the unsure case, a failure returns before resetData() and onDone, so the entries stay
    // in state_ and the caller is not told of a save.
    if (result.failed()) {
        if (presenter_->isLive())
            presenter_->notify(FlowNotice::error, trArgs(u"Error updating booking: %s"_s, {result.message}),
                               kUpdateErrorMs);
        co_return;
    }
    if (presenter_->isLive()) presenter_->notify(FlowNotice::success, tr(u"Booking updated successfully!"_s), kUpdatedMs);
    state_.resetData();
    // Runs even when the presenter is no longer live: the booking has changed, and only the notice
    // needs a screen.
    if (onDone) onDone();
}

}  // namespace orvo
