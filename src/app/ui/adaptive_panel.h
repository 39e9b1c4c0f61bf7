#pragma once

#include "ui/flow_step_host.h"

#include <QColor>
#include <QVariant>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

class PanelRoute;

// Settings of showAdaptivePanel.
struct PanelOptions {
    // The panel's surface; absent or fully transparent: the theme's panel colour for dialogs, and
    // a transparent sheet for bottom sheets.
    std::optional<QColor> backgroundColor;
    // Content for the dialog form instead of the builder.
    ContentBuilder desktopBuilder;
    double desktopMaxHeightFactor = 0.9;
    double desktopMaxWidth = 640;
    bool enableDrag = true;
    bool isDismissible = true;
    // The content holds input (a form, a flow's step): while it shows, a click beside the panel
    // does not close it; its close button and Esc do (what was typed is the content's to keep).
    bool holdsInput = false;
    // Whether Esc closes the panel; absent: as isDismissible.
    std::optional<bool> escapeCloses;
    // Show the content as a step of the step host of the panel that `context` is in.
    bool replace = false;
    std::optional<QString> stepId;
};

// Opens content as a panel over `context`'s window: a centred dialog on windows of the tablet
// class and wider (ResponsiveHelper), a bottom sheet on mobile ones. With `replace`, the content becomes the next step of the step
// host that holds `context` (or returns to the step named `stepId`), and the result is nothing once
// that panel closes; a context outside any panel opens a new panel instead. Completes with the
// value the panel is closed with (nothing when it is dismissed). A caller that awaits it passes a
// named builder: a capturing lambda built inside the co_await is destroyed twice by GCC 12
// (scripts/check-coroutines refuses it).
QCoro::Task<std::optional<QVariant>> showAdaptivePanel(QWidget* context, ContentBuilder builder,
                                                       PanelOptions options = {});

// Rewinds the step host of the panel that `context` is in to the step named `id` (the first step
// when absent). False when `context` is in no panel, the id is unknown or the step is visible.
bool rewindPanel(QWidget* context, const std::optional<QString>& id = std::nullopt);

// Opens content as a sheet sliding in from the right edge (min(width, 90 % of the window)), or as
// a bottom sheet on phone widths. Completes with the value it is closed with.
QCoro::Task<std::optional<QVariant>> showAdaptiveSideSheet(QWidget* context, ContentBuilder builder, double width,
                                                           ContentBuilder desktopBuilder = {});

// Closes the panel or sheet that holds `inside` with `result`. False when `inside` is in none.
bool closePanel(QWidget* inside, std::optional<QVariant> result = std::nullopt);

// The route an adaptive panel or side sheet was opened in (for tests and callers that await a
// panel opened by someone else): the newest open route of `context`'s window.
PanelRoute* topPanelRoute(const QWidget* context);

}  // namespace orvo
