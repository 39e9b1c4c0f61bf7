#pragma once

#include <QLatin1StringView>

// The slots of the bookings' pages that other features fill through the shell's registry
// (Registry::addPart / parts, shell/registry.h). A host shows every part registered in a slot, in
// registration order; an empty slot shows nothing, and a factory may return null for an object it
// has nothing to show for. The supplying feature registers its parts from its own
// register<Feature>Pages, so that no feature includes another's widgets.
//
// Unless a slot says otherwise, the context is a QVariantMap:
//   "booking"   QJsonObject  the booking exactly as the backend last sent it
//   "bookingId" QString      its id
//   "isOwner"   bool         the signed-in user created it ("createdById" equals the user's id)
//   "isStaff"   bool         the signed-in user's active role is ADMIN or MANAGER
//   "dark"      bool         the theme is dark
// A part built from that context is rebuilt, with a fresh context, whenever the drawer's booking
// changes (a live update, a reload).
namespace orvo::booking_parts {

// Sections of the details drawer between the attachments and the attendee list, in registration
// order: the area feedback card, the area journey (which reads "isOwner"), the engagement readiness
// (which decides itself who sees it). Each part loads what it needs by itself.
inline constexpr QLatin1StringView kDetailsSection{"booking.details.section"};

// Below "Access Information" of an APPROVED booking: the visitors' access badges (a card that
// opens the badges page above the drawer). The context adds "badgeIndex" (int), the badge in
// sight, and "receiver" (QObject*), whose invokable "setBadgeIndex(int)" hears every change so
// that a rebuilt card shows the same badge.
inline constexpr QLatin1StringView kDetailsAccess{"booking.details.access"};

// Actions of the details drawer that another feature carries out. The drawer decides who is
// offered which action (bookings/booking_actions.h) and places the part's widget where the
// action stands in the bar; the widget is a button-sized widget that does the action when
// clicked. The context adds "action" (QString) naming the action asked for:
//   "addToCalendar"  the add-to-calendar sheet of the booking (APPROVED bookings)
// A slot without a part for an action leaves that action out of the bar.
inline constexpr QLatin1StringView kDetailsAction{"booking.details.action"};

// Starts the edit flow of a booking. The factory is called once per tap on "Edit" / "Edit
// information" with a QVariantMap context:
//   "bookingId" QString, "engagementType" QString (absent: none), "kind" QString ("EVENT" or
//   "ENGAGEMENT"), "baseInfo" QJsonObject (the keys in the order the flow expects),
//   "attendees" QJsonArray ({"name","email","position"} each), "answers" QJsonObject (absent: none),
//   "booking" QJsonObject (the booking as the backend sent it: the flow seeds its days and hours),
//   "receiver" QObject* whose invokable "reload()" the flow calls after a successful save.
// It opens the flow over `parent` and returns null (it shows nothing in place).
inline constexpr QLatin1StringView kDetailsEditFlow{"booking.details.editFlow"};

// The card of one room booking in the own-bookings list. Context: the room booking's QJsonObject
// as the backend sent it (at least "id" and "status"). The widget emits a signal "clicked()" on
// a tap; the list then opens the room booking's drawer and reloads quietly when it closes. Its
// property "record" (QJsonObject) shows another record in place, so that a painted list can
// render one card for each of its rows.
inline constexpr QLatin1StringView kOwnRoomCard{"bookings.own.roomCard"};

// The day picker of the reschedule drawer: the engagement calendar in picking mode. Context: a
// QVariantMap with "engagementType" (QString, ORVO_VISIT when the booking has none). The widget
// emits "dayPicked(QDate)" for a day the user may choose; it changes no booking.
inline constexpr QLatin1StringView kReschedulePicker{"bookings.reschedule.picker"};

// The period picker of one day, shown by the reschedule drawer in a panel of its own. Context: a
// QVariantMap with "date" (QDate), "allPeriods" (QJsonArray of {"period","label","startTime",
// "available"}), "subtitle" (QString, translated), "engagementType" (QString), "dark" (bool).
// The widget emits "confirmed(QTime,int)" with the period's start and its proposed hours (and stays
// open), and "closed()" when its own close button is pressed.
inline constexpr QLatin1StringView kReschedulePeriods{"bookings.reschedule.periods"};

}  // namespace orvo::booking_parts
