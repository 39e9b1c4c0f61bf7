#pragma once

#include "booking_flow/flow_presenter.h"

#include <functional>

class QScrollArea;
class QWidget;

namespace orvo {

// Builds the widget of one flow step from what the flow gives it and the panel's scroll area.
using FlowStepBuilder = std::function<QWidget*(const StepInputs& inputs, QScrollArea* controller, QWidget* parent)>;

// The widgets of the flow's steps, by step. The feature's registration sets the builders of the
// steps that are built (registerBuiltFlowSteps); a step without one shows a frame that says it is
// not available yet, with Back and Close.
class FlowSteps {
public:
    static void set(FlowStep step, FlowStepBuilder builder);
    // Sets the builder only when none is set yet (a stand-in set by a test stays).
    static void setDefault(FlowStep step, FlowStepBuilder builder);
    // The registered builder, or the stand-in frame.
    static FlowStepBuilder builder(FlowStep step);
    static bool isRegistered(FlowStep step);
    // Forgets every builder.
    static void reset();
};

// Sets the builders of the steps that are built (called by the feature's registration); a step
// whose builder is already set keeps it.
void registerBuiltFlowSteps();

}  // namespace orvo
