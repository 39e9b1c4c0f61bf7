#pragma once

#include <QLatin1StringView>

// The slots of the booking outputs' views that other features fill through the shell's registry
// (Registry::addPart / parts, shell/registry.h), so that no feature includes another's widgets.
namespace orvo::booking_outputs_parts {

// An area's sign-off panel, opened from the readiness view. The factory is called once per tap on
// an area row the user may act for, with a QVariantMap context:
//   "area"      QString   the area's wire name ("BUSINESS", "MARKETING", "TECH_DESIGN")
//   "bookingId" QString   the booking's id
//   "title"     QString   the booking's title, as the panel's title
//   "receiver"  QObject*  the readiness view; its invokable "reload()" is to be called after each
//                         change the panel saves (progress, sign-off, withdrawal)
// It opens the panel over `parent` (the readiness view, wherever that stands: the details drawer)
// and returns null. While the slot is empty, a row opens the area queue's address of that panel
// (/app/my-area?bookingId=…&area=…).
inline constexpr QLatin1StringView kAreaSignOff{"approvals.area.signOff"};

// One visitor's badge with "Print badge" and "Download PDF" under it, as a page outside the
// signed-in layout shows it (the public badge page). This feature fills the slot; the factory's
// QVariantMap context:
//   "badge"     QVariantMap  the badge (BadgeData::toMap)
//   "fileName"  QString      the name the PDF is saved under (reduced to a bare file name)
inline constexpr QLatin1StringView kPublicBadge{"booking_outputs.publicBadge"};

// The one-screen edit form of an engagement booking, which the calendar page opened with a
// "draftId" shows for that booking. This feature fills the slot; the factory's QVariantMap context:
//   "booking"   QJsonObject  the booking as the backend sent it
//   "receiver"  QObject*     the calendar page; its invokable "reload()" is called after a save
// It opens the form as a full-window page over `parent`'s window, which closes when the form is done
// (saved or discarded), and returns null.
inline constexpr QLatin1StringView kDraftEditForm{"booking_outputs.draftEditForm"};

}  // namespace orvo::booking_outputs_parts
