#pragma once

#include "booking_flow/booking_flow_service.h"

class QWidget;

namespace orvo {

// Starts a new engagement flow over `context` (the resume question first when a draft of an
// engagement exists). It opens no calendar: the flow's first step comes at once.
void showEngagementCalendarPanel(QWidget* context);
// The same for an event.
void showEventCalendarPanel(QWidget* context);
// Opens the rooms entry panel (the part the rooms register for it), or their page without one.
void showRoomsPanel(QWidget* context);
// Starts the edit of a booking over `context`.
void startBookingEdit(QWidget* context, BookingFlowService::EditRequest request);

}  // namespace orvo
