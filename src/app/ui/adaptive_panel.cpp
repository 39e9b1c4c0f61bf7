/*
 * Opens builder-made content in a PanelRoute over the caller's window and hands back, through a
 * coroutine, the value the route is closed with. showAdaptivePanel wraps its content in a
 * FlowStepHost, so a later call with `replace`, or rewindPanel, can change the step inside the
 * same route; showAdaptiveSideSheet uses a LocaleAware instead. Both set up the route and its
 * content before open() and then wait in waitClosed(), which closePanel ends from inside the
 * content. A route that is already closing is treated as gone by the replace, rewind and close
 * paths.
 */
#include "ui/adaptive_panel.h"

#include "ui/focus_drop.h"
#include "ui/locale_aware.h"
#include "ui/panel_route.h"
#include "ui/responsive_helper.h"
#include "ui/style.h"

#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kStepDialogExitMs = 150;
constexpr int kSideSheetMs = 250;

QWidget* rootWindowOf(QWidget* context)
{
    return context ? context->window() : nullptr;
}

// Waits for the route that holds `host` to close; nothing comes back from a step.
QCoro::Task<std::optional<QVariant>> waitForHostPanel(QPointer<FlowStepHost> host)
{
    PanelRoute* route = host ? PanelRoute::of(host) : nullptr;
    // A host already destroyed (null QPointer) or a route on its way out ends the wait at once
    // with nothing.
    if (!route || route->isClosing()) co_return std::nullopt;
    co_await route->waitClosed();
    co_return std::nullopt;
}

}  // namespace

PanelRoute* topPanelRoute(const QWidget* context)
{
    return context ? PanelRoute::topOf(context->window()) : nullptr;
}

QCoro::Task<std::optional<QVariant>> showAdaptivePanel(QWidget* context, ContentBuilder builder, PanelOptions options)
{
    QWidget* window = rootWindowOf(context);
    if (!window) co_return std::nullopt;

    if (options.holdsInput) {
        const auto marked = [](const ContentBuilder& build) -> ContentBuilder {
            // An empty builder must stay empty: wrapped, it would test as set below, and the
            // dialog form would pick it over `builder`.
            if (!build) return build;
            return [build](QWidget* context) {
                QWidget* content = build(context);
                PanelRoute::markHoldsInput(content);
                return content;
            };
        };
        builder = marked(builder);
        options.desktopBuilder = marked(options.desktopBuilder);
    }
    // On this path only the builders, `holdsInput` and `stepId` count; the sizes, colours and
    // closing rules stay those of the route already open. Without a usable host the code falls
    // through and opens a new panel.
    if (options.replace) {
        // The host of the panel the caller is in: a caller in a lower panel of a nested pair acts
        // on its own flow, not on the panel above it.
        QPointer<FlowStepHost> host = FlowStepHost::of(context);
        if (host && PanelRoute::of(host) && !PanelRoute::of(host)->isClosing()) {
            // The host's own form decides, not the window's present width.
            const ContentBuilder& chosen = (host->desktop() && options.desktopBuilder) ? options.desktopBuilder : builder;
            host->swap(chosen, options.stepId);
            co_return co_await waitForHostPanel(host);
        }
    }

    const bool phone = ResponsiveHelper::isMobile(context);
    auto* route = new PanelRoute(window, phone ? PanelRoute::Form::BottomSheet : PanelRoute::Form::Dialog);
    route->setObjectName(QStringLiteral("adaptivePanel"));
    route->setDismissible(options.isDismissible);
    if (options.escapeCloses) route->setEscapeAllowed([closes = *options.escapeCloses] { return closes; });
    route->setEnableDrag(options.enableDrag);
    if (phone) {
        route->setFullHeight(true);
        route->setSurfaceColor(options.replace ? std::nullopt : options.backgroundColor);
        route->setContent(new FlowStepHost(builder, options.stepId, false, route->surface()));
    } else {
        route->setMaxWidth(options.desktopMaxWidth);
        route->setMaxHeightFactor(options.desktopMaxHeightFactor);
        // A colour with alpha 0 counts as none and gives the theme's panel colour; one with alpha
        // 128 is used as it is.
        route->setSurfaceColor(options.backgroundColor && options.backgroundColor->alpha() > 0
                                   ? *options.backgroundColor
                                   : ShellStyle::panelColor());
        if (options.replace) route->setTransitions(0, kStepDialogExitMs);
        // Built where it is shown: moving a polished tree to a new parent polishes all of it again.
        route->setContent(
            new FlowStepHost(options.desktopBuilder ? options.desktopBuilder : builder, options.stepId, true, route->surface()));
    }
    // The cast holds because both branches above set a FlowStepHost as content; another content
    // type there would break it.
    auto* host = static_cast<FlowStepHost*>(route->content());
    QObject::connect(host, &FlowStepHost::stepChanged, route, &PanelRoute::relayout);
    route->open();
    // A form opens ready for typing in its first field.
    focusTypingFieldSoon(route);
    // Neither `context` nor `route` is touched after this wait, as either may be gone by then.
    co_return co_await route->waitClosed();
}

bool rewindPanel(QWidget* context, const std::optional<QString>& id)
{
    FlowStepHost* host = FlowStepHost::of(context);
    if (!host) return false;
    PanelRoute* route = PanelRoute::of(host);
    if (!route || route->isClosing()) return false;
    return host->rewind(id);
}

QCoro::Task<std::optional<QVariant>> showAdaptiveSideSheet(QWidget* context, ContentBuilder builder, double width,
                                                           ContentBuilder desktopBuilder)
{
    QWidget* window = rootWindowOf(context);
    if (!window) co_return std::nullopt;
    const bool phone = ResponsiveHelper::isMobile(context);
    auto* route = new PanelRoute(window, phone ? PanelRoute::Form::BottomSheet : PanelRoute::Form::SideSheet);
    route->setObjectName(QStringLiteral("adaptiveSideSheet"));
    route->setDismissible(true);
    if (phone) {
        route->setFullHeight(false);
    } else {
        route->setSheetWidth(width);
        route->setSurfaceColor(ShellStyle::panelColor());
        route->setTransitions(kSideSheetMs, kSideSheetMs);
    }
    // The sheet's content is built anew in a new language, like every panel's.
    auto* content = new LocaleAware(!phone && desktopBuilder ? desktopBuilder : builder);
    QObject::connect(content, &LocaleAware::rebuilt, route, &PanelRoute::relayout);
    route->setContent(content);
    route->open();
    dropFocusSoon();
    co_return co_await route->waitClosed();
}

bool closePanel(QWidget* inside, std::optional<QVariant> result)
{
    PanelRoute* route = PanelRoute::of(inside);
    // A second close while the route is closing returns false, and its result is dropped.
    if (!route || route->isClosing()) return false;
    route->close(std::move(result));
    return true;
}

}  // namespace orvo
