#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvo {

enum class UserRole;

// A room booking as the backend sends it back: a plain JSON object read by key. These are the
// rules that the details drawer and the card share: the status vocabulary, the review-reason
// badge, who may do what, and the texts made from a record.
namespace room_booking_record {

// The record's status, "PENDING" when it has none.
QString statusOf(const QJsonObject& record);
// PENDING, NEED_EDIT and NEED_RESCHEDULE await action (of the reviewers or the requester).
bool awaitsAction(const QString& status);

// "Pending", "Edit Requested"…; a status outside the six is shown as its own text.
QString statusLabel(const QString& status);
// "Submitted", "Pending" and the status's third step label.
QStringList stepLabels(const QString& status);
// The current step from 0: 1 for PENDING, 2 for the five settled or returned statuses, 0 otherwise.
int stepIndex(const QString& status);
QColor stepColor(const QString& status);

struct Badge {
    QString label;
    QColor color;
};
// The review reason's badge ("New", "Rescheduled"…; another reason as its own text in grey).
Badge reviewReasonBadge(const QString& reason);

// The viewer's two facts.
struct Viewer {
    QString id;
    UserRole activeRole;
};
bool isOwner(const Viewer& viewer, const QJsonObject& record);
bool isStaff(const Viewer& viewer);

enum class Action { EditInformation, PickNewTime, Edit, Reschedule, AskToFixInfo, AskForNewTime, Approve, CancelOwn, CancelStaff };
// The actions offered to `viewer` for `record`, in the order they are shown.
QList<Action> actionsFor(const Viewer& viewer, const QJsonObject& record);
QString actionLabel(Action action);
// A reason is required except for a plain user cancelling a booking of their own ("bookedById").
bool cancellationReasonRequired(const Viewer& viewer, const QJsonObject& record);

// A cancellation reason has at most this many characters (bookings/reason_rules.h says the rest).
inline constexpr int kReasonMax = 500;

// The edit dialog's attendees field: sent only when it reads as a whole number above 0.
std::optional<int> editedAttendees(const QString& typed);

// The room as shown: its wire name with blanks for underscores.
QString roomText(const QJsonObject& record);
// "MMM d, yyyy" of "previousDate" and "previousStartTime – previousEndTime", joined by " • ", in
// the language's digits.
QString previousSchedule(const QJsonObject& record);
bool hasPreviousSchedule(const QJsonObject& record);
// "createdAt" in local time as "MMM d, yyyy • HH:mm"; empty when absent or unparsable.
QString createdText(const QJsonObject& record);
// A "yyyy-MM-dd" date in `format`, or the raw text when it does not parse.
QString dateText(const QString& date, const QString& format);
// A card's line: "MMM d • start–end", in the language's digits.
QString whenText(const QJsonObject& record);
// The text handed to the share sheet (English in every language).
QString shareText(const QJsonObject& record);

}  // namespace room_booking_record
}  // namespace orvo
