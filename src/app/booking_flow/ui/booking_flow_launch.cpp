#include "booking_flow/ui/booking_flow_launch.h"

#include "booking_flow/ui/panel_flow_presenter.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"

namespace orvo {

namespace {

std::optional<User> signedInUser()
{
    const AuthProvider* auth = AppContext::auth();
    return auth ? auth->user() : std::nullopt;
}

void startFlow(QWidget* context, FlowKind kind)
{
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

void showRoomsPanel(QWidget*)
{
    NavigationService::instance().push(QStringLiteral("/app/book/rooms"));
}

void startBookingEdit(QWidget* context, BookingFlowService::EditRequest request)
{
    BookingFlowService::create(std::make_unique<PanelFlowPresenter>(context), signedInUser())->startEdit(std::move(request));
}

}  // namespace orvo
