#include "booking_flow/ui/panel_flow_presenter.h"

#include "booking_flow/ui/flow_steps.h"
#include "booking_flow/ui/flow_style.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "shell/navigation_service.h"
#include "ui/adaptive_panel.h"
#include "ui/confirm_dialog.h"
#include "ui/dialog_scroll_body.h"
#include "ui/flow_step_host.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "ui/toast_notification.h"

#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

BookingCelebration& celebrationHook()
{
    static BookingCelebration hook;
    return hook;
}

constexpr int kProgressSize = 72;
constexpr int kProgressSpinner = 36;

bool inOpenPanel(const QWidget* widget)
{
    PanelRoute* route = widget ? PanelRoute::of(widget) : nullptr;
    return route && !route->isClosing();
}

// A step in a bottom sheet: it starts at a share of the window's height, its content scrolling.
class SheetStep : public QWidget {
public:
    SheetStep(double factor, QWidget* parent) : QWidget(parent), factor_(factor)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return window() ? int(window()->height() * factor_) : 0; }
    QSize sizeHint() const override { return {360, heightForWidth(360)}; }

private:
    double factor_;
};

ToastType toastType(FlowNotice kind)
{
    switch (kind) {
    case FlowNotice::success: return ToastType::success;
    case FlowNotice::error: return ToastType::error;
    case FlowNotice::info: return ToastType::info;
    case FlowNotice::warning: return ToastType::warning;
    }
    return ToastType::info;
}

// A step as the panel builds it: what it is given, with what it starts from replaced by what it
// handed over last as unfinished (also in an edit, where nothing goes to a draft), and the widget
// built last.
struct BuiltStep {
    StepInputs inputs;
    QPointer<QWidget> widget;

    static std::shared_ptr<BuiltStep> of(const StepInputs& given)
    {
        auto built = std::make_shared<BuiltStep>();
        built->inputs = given;
        const std::weak_ptr<BuiltStep> weak = built;
        StepInputs& in = built->inputs;
        in.onPartialFit = [weak, forward = given.onPartialFit](const QJsonObject& partial) {
            if (const auto b = weak.lock()) b->inputs.partialFit = partial;
            if (forward) forward(partial);
        };
        in.onPartialBaseInfo = [weak, forward = given.onPartialBaseInfo](const JsonBody& partial) {
            if (const auto b = weak.lock(); b && !partial.isEmpty()) b->inputs.baseInfo = partial;
            if (forward) forward(partial);
        };
        in.onPartialAttendees = [weak, forward = given.onPartialAttendees](const QJsonArray& partial) {
            if (const auto b = weak.lock(); b && !partial.isEmpty()) b->inputs.attendees = partial;
            if (forward) forward(partial);
        };
        in.onPartialAnswers = [weak, forward = given.onPartialAnswers](const QJsonObject& partial) {
            if (const auto b = weak.lock(); b && !partial.isEmpty()) b->inputs.answers = partial;
            if (forward) forward(partial);
        };
        return built;
    }
};

}  // namespace

void setBookingCelebration(BookingCelebration celebration)
{
    celebrationHook() = std::move(celebration);
}

PanelFlowPresenter::PanelFlowPresenter(QWidget* launchContext) : launch_(launchContext) {}

PanelFlowPresenter::~PanelFlowPresenter()
{
    if (progress_) progress_->close();
}

double PanelFlowPresenter::sheetHeightFactor(FlowStep step)
{
    switch (step) {
    case FlowStep::baseInfo:
    case FlowStep::questionnaire: return 0.75;
    case FlowStep::fit:
    case FlowStep::format:
    case FlowStep::attendees: return 0.85;
    }
    return 0.85;
}

QWidget* PanelFlowPresenter::liveContext() const
{
    if (launch_) return launch_;
    return NavigationService::instance().context();
}

bool PanelFlowPresenter::isLive() const
{
    return liveContext() != nullptr;
}

void PanelFlowPresenter::showStep(const StepInputs& inputs, bool newPanel)
{
    QWidget* shown = step_->data();
    QWidget* context = !newPanel && inOpenPanel(shown) ? shown : liveContext();
    if (!context) return;
    const std::shared_ptr<QPointer<QWidget>> tracker = step_;
    const std::shared_ptr<BuiltStep> built = BuiltStep::of(inputs);
    const FlowStepBuilder build = FlowSteps::builder(inputs.step);
    // The panel builds the step again in a new language: the step shown so far goes first, handing
    // over what was entered, and the new one starts from that.
    const auto buildStep = [built, build, tracker](QScrollArea* controller, QWidget* host) -> QWidget* {
        if (built->widget) delete built->widget.data();
        StepInputs& in = built->inputs;
        if (!in.stepLabel.isEmpty()) in.stepLabel = BookingFlowState::stepLabelOf(in.stepNumber, in.totalSteps);
        QWidget* step = build(in, controller, host);
        built->widget = step;
        *tracker = step;
        return step;
    };
    PanelOptions options;
    options.stepId = stepId(inputs.step);
    options.replace = !newPanel;
    options.backgroundColor = QColor(Qt::transparent);
    // What was typed into a step is not thrown away by a click beside the panel (one aimed at a
    // button that moved as the step shrank): the flow closes through its close button or Esc, and
    // either keeps the draft.
    options.holdsInput = true;
    options.enableDrag = true;
    // Wide windows: the step in a dialog's scrolling body.
    options.desktopBuilder = [buildStep](QWidget* host) -> QWidget* {
        // The step is built inside the body that shows it, and the body inside the host: a tree
        // moved to a new parent once polished is polished again as a whole.
        return new DialogScrollBody([&](QScrollArea* controller) { return buildStep(controller, controller->parentWidget()); },
                                    host);
    };
    // Narrow windows: a bottom sheet of a share of the window's height.
    const double factor = sheetHeightFactor(inputs.step);
    const ContentBuilder sheet = [buildStep, factor](QWidget* host) -> QWidget* {
        auto* body = new SheetStep(factor, host);
        auto* controller = new FittingScrollArea(body);
        body->layout()->addWidget(buildStep(controller, host));
        return body;
    };
    fireAndForget([](QCoro::Task<std::optional<QVariant>> panel) -> QCoro::Task<void> { co_await panel; }(
                      showAdaptivePanel(context, sheet, options)),
                  u"booking flow"_s);
}

bool PanelFlowPresenter::returnTo(FlowStep step)
{
    QWidget* shown = step_->data();
    if (!inOpenPanel(shown)) return false;
    FlowStepHost* host = FlowStepHost::of(shown);
    if (!rewindPanel(shown, stepId(step))) return false;
    if (host) *step_ = host->visibleContent();
    return true;
}

void PanelFlowPresenter::closePanel()
{
    if (QWidget* shown = step_->data()) orvo::closePanel(shown);
}

QCoro::Task<bool> PanelFlowPresenter::askResume(QString organization)
{
    ConfirmDialog dialog;
    dialog.title = orvo::tr(u"Resume where you stopped?"_s);
    dialog.text = organization.isEmpty()
                      ? orvo::tr(u"You have an unfinished request. Your answers were kept."_s)
                      : trArgs(u"You have an unfinished request for %s. Your answers were kept."_s, {organization});
    dialog.cancelLabel = orvo::tr(u"Start over"_s);
    dialog.confirmLabel = orvo::tr(u"Resume"_s);
    // "Start over" deletes the saved answers: a stray click beside the question is no answer.
    dialog.ignoresClickOutside = true;
    co_return co_await dialog.ask(liveContext());
}

void PanelFlowPresenter::showProgress()
{
    QWidget* context = liveContext();
    if (!context || progress_) return;
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"bookingProgress"_s);
    route->setDismissible(false);
    route->setEscapeAllowed([] { return false; });
    route->setSurfaceColor(std::nullopt);
    route->setMaxWidth(kProgressSize);
    auto* content = new QWidget;
    content->setFixedSize(kProgressSize, kProgressSize);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new Spinner(content, kProgressSpinner, 3.0, FlowStyle::progressSpinner()), 0, Qt::AlignCenter);
    route->setContent(content);
    route->open();
    progress_ = route;
}

void PanelFlowPresenter::hideProgress()
{
    if (progress_) progress_->close();
    progress_ = nullptr;
}

void PanelFlowPresenter::notify(FlowNotice kind, const QString& message, int durationMs)
{
    ToastNotification::show(liveContext(), message, toastType(kind), durationMs);
}

QCoro::Task<void> PanelFlowPresenter::celebrate()
{
    const BookingCelebration hook = celebrationHook();
    QWidget* context = liveContext();
    if (hook && context) co_await hook(context);
}

void PanelFlowPresenter::openOwnBookings(const std::optional<QString>& bookingId)
{
    if (bookingId) NavigationService::instance().navigateToBookingDetails(*bookingId);
    else NavigationService::instance().navigateTo(u"/app/my-bookings"_s);
}

}  // namespace orvo
