/*
 * Connects the booking choices to what they open. A new flow or an edit gets a presenter over the
 * given widget and the signed-in user, if there is one, while rooms open either as a panel or as a
 * page.
 */
#include "booking_flow/ui/booking_flow_launch.h"

#include "booking_flow/rooms_entry_slot.h"
#include "booking_flow/ui/panel_flow_presenter.h"
#include "core/fire_and_forget.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/adaptive_panel.h"

namespace orvo {

namespace {

std::optional<User> signedInUser()
{
    const AuthProvider* auth = AppContext::auth();
    return auth ? auth->user() : std::nullopt;
}

void startFlow(QWidget* context, FlowKind kind)
{
    // create() is not passed the kind, so it has to be set first.
    BookingFlowService::setNextKind(kind);
    BookingFlowService::create(std::make_unique<PanelFlowPresenter>(context), signedInUser())->start();
}

}  // namespace

void showEngagementCalendarPanel(QWidget* context)
{
    startFlow(context, FlowKind::engagement);
}

void showEventCalendarPanel(QWidget* context)
{
    startFlow(context, FlowKind::event);
}

void showRoomsPanel(QWidget* context)
{
    const QList<PartFactory> parts = Registry::instance().parts(QString(booking_flow_parts::kRoomsEntry));
    // Only the first registered part is used below; without a part or a context there is nothing
    // to put in a panel, and the page opens instead.
    if (parts.isEmpty() || !context) {
        NavigationService::instance().push(QStringLiteral("/app/book/rooms"));
        return;
    }
    PanelOptions options;
    options.desktopMaxWidth = 920;
    options.desktopMaxHeightFactor = 0.92;
    // Captures nothing: parameters are copied into the coroutine's frame and outlast the closure
    // object, which is gone once this function returns while the panel may still be open.
    auto open = [](QWidget* context, PartFactory part, PanelOptions options) -> QCoro::Task<void> {
        const ContentBuilder build = [part](QWidget* parent) { return part(QVariant(), parent); };
        co_await showAdaptivePanel(context, build, options);
    };
    fireAndForget(open(context, parts.first(), options), QStringLiteral("[Booking] rooms panel"));
}

void startBookingEdit(QWidget* context, BookingFlowService::EditRequest request)
{
    BookingFlowService::create(std::make_unique<PanelFlowPresenter>(context), signedInUser())->startEdit(std::move(request));
}

}  // namespace orvo
