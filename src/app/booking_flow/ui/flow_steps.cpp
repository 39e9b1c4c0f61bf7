/*
 * Maps each flow step to the function that builds its widget, in one table shared by the whole
 * process, with a placeholder frame for a step that has no usable entry. Registration fills the
 * table first; PanelFlowPresenter::showStep then looks up a builder and calls it when the panel
 * needs the widget. Nothing here locks the table, so calls must not overlap between threads.
 */
#include "booking_flow/ui/flow_steps.h"

#include "booking_flow/ui/attendees_step.h"
#include "booking_flow/ui/base_info_step.h"
#include "booking_flow/ui/engagement_type_step.h"
#include "booking_flow/ui/fit_assessment_step.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/questionnaire_step.h"
#include "core/l10n/l10n.h"

#include <QHash>
#include <QVBoxLayout>

namespace orvo {

namespace {

QHash<int, FlowStepBuilder>& builders()
{
    // Created on the first call, so registering is possible at any point of startup.
    static QHash<int, FlowStepBuilder> table;
    return table;
}

// A step whose screen is not part of the application yet.
class UnavailableStep : public QWidget {
public:
    UnavailableStep(const StepInputs& inputs, QScrollArea* controller, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("unavailableStep"));
        FlowFrame frame = stepFrame(inputs, controller);
        // Body and footer stay null, which leaves just the header and this title.
        frame.title = orvo::tr(QStringLiteral("Coming soon"));
        frame_ = FlowPanelShell::fill(frame, this);
    }
    bool hasHeightForWidth() const override { return true; }
    // Height questions go to the frame, since this widget adds nothing around it.
    int heightForWidth(int width) const override { return frame_->heightForWidth(width); }
    QSize sizeHint() const override { return frame_->sizeHint(); }

private:
    FlowPanelShell* frame_;
};

}  // namespace

void FlowSteps::set(FlowStep step, FlowStepBuilder builder)
{
    // Replaces an earlier entry for the same step.
    builders().insert(int(step), std::move(builder));
}

void FlowSteps::setDefault(FlowStep step, FlowStepBuilder builder)
{
    if (!isRegistered(step)) set(step, std::move(builder));
}

FlowStepBuilder FlowSteps::builder(FlowStep step)
{
    // A missing entry and an empty function both read as false here and get the placeholder. The
    // caller receives a copy, so a later set() or reset() does not affect a panel already holding
    // one.
    if (FlowStepBuilder b = builders().value(int(step))) return b;
    return [](const StepInputs& inputs, QScrollArea* controller, QWidget* parent) {
        return new UnavailableStep(inputs, controller, parent);
    };
}

bool FlowSteps::isRegistered(FlowStep step)
{
    return bool(builders().value(int(step)));
}

void FlowSteps::reset()
{
    // Until steps are registered again, builder() returns the placeholder for every step.
    builders().clear();
}

void registerBuiltFlowSteps()
{
    FlowSteps::setDefault(FlowStep::fit, [](const StepInputs& inputs, QScrollArea* controller, QWidget* parent) {
        return new FitAssessmentStep(inputs, controller, parent);
    });
    FlowSteps::set(FlowStep::format, [](const StepInputs& inputs, QScrollArea* controller, QWidget* parent) {
        return new EngagementTypeStep(inputs, controller, parent);
    });
    FlowSteps::setDefault(FlowStep::baseInfo, [](const StepInputs& inputs, QScrollArea* controller, QWidget* parent) {
        return new BaseInfoStep(inputs, controller, parent);
    });
    FlowSteps::setDefault(FlowStep::attendees, [](const StepInputs& inputs, QScrollArea* controller, QWidget* parent) {
        return new AttendeesStep(inputs, controller, parent);
    });
    FlowSteps::setDefault(FlowStep::questionnaire, [](const StepInputs& inputs, QScrollArea* controller, QWidget* parent) {
        return new QuestionnaireStep(inputs, controller, parent);
    });
}

}  // namespace orvo
