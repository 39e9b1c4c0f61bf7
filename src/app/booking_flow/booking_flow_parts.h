#pragma once

#include <QLatin1StringView>

// The slots of the booking flow's screens that other features fill through the shell's registry
// (Registry::addPart / parts, shell/registry.h), so that the flow includes no other feature's widgets.
namespace orvo::booking_flow_parts {

// The day picker of the dates step's calendar sheet: the engagement calendar in picking mode.
// Context: a QVariantMap with "engagementType" (QString). The widget emits "dayPicked(QDate)" for a
// day the signed-in user may choose; the sheet closes with that day. Filled by the calendar.
inline constexpr QLatin1StringView kDatesPicker{"booking_flow.dates.picker"};

// The process explainer ("How a request becomes an event"), for the approvals' area queue.
// Context: a QVariantMap with "area" (QString, the viewer's area wire name "BUSINESS",
// "MARKETING" or "TECH_DESIGN"; absent: none) and "open" (bool, start open). The widget's property
// "open" tells whether it is open now. Filled by the flow.
inline constexpr QLatin1StringView kProcessExplainer{"booking_flow.process.explainer"};

// The celebration of a created booking, for a host that shows it in a panel (the rooms put it in
// their booking form's place). Context: none (an invalid QVariant), or a QVariantMap with
// "heldWhenStill" (bool): when motion is off the last frame stays for the scene's time instead of
// ending at once (a screen whose only confirmation it is). The widget plays once shown and then
// closes the panel that holds it. Filled by the flow.
inline constexpr QLatin1StringView kCelebration{"booking_flow.celebration"};

}  // namespace orvo::booking_flow_parts
