#pragma once

#include "bookings/booking_parts.h"

#include <QLatin1StringView>

// The calendar's pieces on other features' pages, and the one slot the calendar's own page hosts.
// The calendar registers its parts from registerCalendarPages (calendar/ui/calendar_pages.cpp); a
// host builds them with Registry::parts(slot) and connects to their signals by name, so that no
// feature includes the calendar's widgets.
namespace orvo::calendar_parts {

// The engagement calendar in picking mode (month and year views with each day's availability,
// loaded by the calendar itself, live on the realtime channel; no flow bar, no booking flow). Context:
// a QVariantMap, read for nothing yet (hosts pass "engagementType"). The widget emits
// "dayPicked(QDate)" for a day the signed-in user may choose (plain users: a weekday on or after the
// first bookable date that is not full; administrators and managers: any day); it changes no booking.
//   filled for: the reschedule drawer ("bookings.reschedule.picker") and the booking flow's dates
//   step ("booking_flow.dates.picker").
inline constexpr QLatin1StringView kRescheduleDayPicker = booking_parts::kReschedulePicker;
inline constexpr QLatin1StringView kFlowDayPicker{"booking_flow.dates.picker"};

// The period picker of one day. Context: a QVariantMap with "date" (QDate), "allPeriods" (QJsonArray
// of the day's periods as GET /api/bookings/availability/{date} sends them: "period", "label",
// "startTime", "available", "blockedBy"; an element that does not decode is left out), "subtitle"
// (QString, shown as given), "engagementType" (QString). The widget emits "confirmed(QTime,int)"
// with the chosen period's start and its hours (6 for INNOVATION_EXCHANGE and HACKATHON, else 2)
// and stays open; its close button closes the adaptive panel holding it, then emits "closed()".
//   filled for: the reschedule drawer ("bookings.reschedule.periods") and the booking flow
//   ("booking_flow.dates.periods").
inline constexpr QLatin1StringView kReschedulePeriodPicker = booking_parts::kReschedulePeriods;
inline constexpr QLatin1StringView kFlowPeriodPicker{"booking_flow.dates.periods"};

// The agenda builder of an engagement in the area sign-off panel ("approvals.signoff.agenda", named
// by that panel). Context: a QVariantMap with "bookingId" (QString) and "editable" (bool, true only
// in Marketing's panel). No booking id: no part.
inline constexpr QLatin1StringView kSignOffAgenda{"approvals.signoff.agenda"};

// Hosted by the calendar page "/app/book/engagement": what starts the booking flow over the page.
// The calendar builds the slot's parts once after its first frame with a QVariantMap context:
//   "action" "start" (a new engagement flow; a page opened with a "draftId" asks for none and shows
//   that booking's one-screen edit form, booking_outputs_parts::kDraftEditForm);
//   "receiver" QObject* (the calendar page) whose invokable "reload()" a flow may call after a save.
// A factory opens what it opens over `parent` and returns null.
inline constexpr QLatin1StringView kEngagementFlow{"calendar.engagement.flow"};

}  // namespace orvo::calendar_parts
