#include "rooms/room_booking_record.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "session/user.h"

#include <QDateTime>
#include <QLocale>

namespace orvo::room_booking_record {

using namespace Qt::StringLiterals;

namespace {
const QColor kOrange = QColor::fromRgba(0xFFF05E1B);
const QColor kDeepOrange = QColor::fromRgba(0xFFF97316);
const QColor kGreen = QColor::fromRgba(0xFF10B981);
const QColor kRed = QColor::fromRgba(0xFFEF4444);
const QColor kGrey = QColor::fromRgba(0xFF6B7280);
}  // namespace

QString statusOf(const QJsonObject& record)
{
    const QJsonValue v = record.value(u"status"_s);
    return v.isString() ? v.toString() : u"PENDING"_s;
}

bool awaitsAction(const QString& status)
{
    return status == u"PENDING"_s || status == u"NEED_EDIT"_s || status == u"NEED_RESCHEDULE"_s;
}

QString statusLabel(const QString& status)
{
    if (status == u"PENDING"_s) return tr(u"Pending"_s);
    if (status == u"NEED_EDIT"_s) return tr(u"Edit Requested"_s);
    if (status == u"NEED_RESCHEDULE"_s) return tr(u"Reschedule Requested"_s);
    if (status == u"APPROVED"_s) return tr(u"Approved"_s);
    if (status == u"CANCELLED"_s) return tr(u"Cancelled"_s);
    if (status == u"REJECTED"_s) return tr(u"Rejected"_s);
    return status;
}

QStringList stepLabels(const QString& status)
{
    QString third;
    if (status == u"NEED_EDIT"_s) third = tr(u"Edit Needed"_s);
    else if (status == u"NEED_RESCHEDULE"_s) third = tr(u"Reschedule Needed"_s);
    else if (status == u"CANCELLED"_s) third = tr(u"Cancelled"_s);
    else if (status == u"REJECTED"_s) third = tr(u"Rejected"_s);
    else third = tr(u"Approved"_s);
    return {tr(u"Submitted"_s), tr(u"Pending"_s), third};
}

int stepIndex(const QString& status)
{
    if (status == u"PENDING"_s) return 1;
    if (status == u"APPROVED"_s || status == u"REJECTED"_s || status == u"CANCELLED"_s || status == u"NEED_EDIT"_s
        || status == u"NEED_RESCHEDULE"_s)
        return 2;
    return 0;
}

QColor stepColor(const QString& status)
{
    if (status == u"PENDING"_s) return kOrange;
    if (status == u"NEED_EDIT"_s || status == u"NEED_RESCHEDULE"_s) return kDeepOrange;
    if (status == u"APPROVED"_s) return kGreen;
    if (status == u"CANCELLED"_s || status == u"REJECTED"_s) return kRed;
    return kGrey;
}

Badge reviewReasonBadge(const QString& reason)
{
    if (reason == u"NEW"_s) return {tr(u"New"_s), QColor::fromRgba(0xFF22C55E)};
    if (reason == u"RESCHEDULED"_s) return {tr(u"Rescheduled"_s), QColor::fromRgba(0xFF3B82F6)};
    if (reason == u"DATA_EDITED"_s) return {tr(u"Edited"_s), kDeepOrange};
    if (reason == u"EDIT_RESPONSE"_s) return {tr(u"Edit Response"_s), kDeepOrange};
    return {reason, QColor::fromRgba(0xFF9E9E9E)};
}

bool isOwner(const Viewer& viewer, const QJsonObject& record)
{
    if (viewer.id.isEmpty())
        return false;
    const QJsonValue byId = record.value(u"bookedBy"_s).toObject().value(u"id"_s);
    const QString owner = byId.isString() ? byId.toString() : record.value(u"bookedById"_s).toString();
    return owner == viewer.id;
}

bool isStaff(const Viewer& viewer) { return isStaffRole(viewer.activeRole); }

QList<Action> actionsFor(const Viewer& viewer, const QJsonObject& record)
{
    const QString status = statusOf(record);
    const bool owner = isOwner(viewer, record);
    const bool staff = isStaff(viewer);
    QList<Action> actions;
    if (owner && status == u"NEED_EDIT"_s)
        actions << Action::EditInformation << Action::CancelOwn;
    else if (owner && status == u"NEED_RESCHEDULE"_s)
        actions << Action::PickNewTime << Action::CancelOwn;
    else if (owner && !staff && (status == u"PENDING"_s || status == u"APPROVED"_s))
        actions << Action::Edit << Action::Reschedule << Action::CancelOwn;
    if (staff && status == u"PENDING"_s)
        actions << Action::AskToFixInfo << Action::AskForNewTime << Action::CancelStaff << Action::Approve;
    if (staff && status == u"APPROVED"_s)
        actions << Action::AskToFixInfo << Action::AskForNewTime << Action::CancelStaff;
    if (staff && !owner && (status == u"NEED_EDIT"_s || status == u"NEED_RESCHEDULE"_s))
        actions << Action::CancelStaff;
    return actions;
}

QString actionLabel(Action action)
{
    switch (action) {
    case Action::EditInformation: return tr(u"Edit information"_s);
    case Action::PickNewTime: return tr(u"Pick a new time"_s);
    case Action::Edit: return tr(u"Edit"_s);
    case Action::Reschedule: return tr(u"Reschedule"_s);
    case Action::AskToFixInfo: return tr(u"Ask to fix info"_s);
    case Action::AskForNewTime: return tr(u"Ask for new time"_s);
    case Action::Approve: return tr(u"Approve"_s);
    case Action::CancelOwn:
    case Action::CancelStaff: return tr(u"Cancel"_s);
    }
    return {};
}

bool cancellationReasonRequired(const Viewer& viewer, const QJsonObject& record)
{
    return !(viewer.activeRole == UserRole::USER && !viewer.id.isEmpty()
             && record.value(u"bookedById"_s).toString() == viewer.id);
}

QString roomText(const QJsonObject& record)
{
    QString room = record.value(u"room"_s).toString();
    return room.replace(u'_', u' ');
}

QString dateText(const QString& date, const QString& format)
{
    const QDate d = MachineDate::parseDate(date);
    return d.isValid() ? LocalFormat::date(d, format) : date;
}

QString whenText(const QJsonObject& record)
{
    return dateText(record.value(u"date"_s).toString(), u"MMM d"_s) + u" • "_s
        + LocalFormat::time(record.value(u"startTime"_s).toString()) + u"–"_s
        + LocalFormat::time(record.value(u"endTime"_s).toString());
}

bool hasPreviousSchedule(const QJsonObject& record)
{
    return record.value(u"previousDate"_s).isString() || record.value(u"previousStartTime"_s).isString();
}

QString previousSchedule(const QJsonObject& record)
{
    QStringList parts;
    if (record.value(u"previousDate"_s).isString())
        parts << dateText(record.value(u"previousDate"_s).toString(), u"MMM d, yyyy"_s);
    if (record.value(u"previousStartTime"_s).isString() && record.value(u"previousEndTime"_s).isString())
        parts << LocalFormat::timeRange(record.value(u"previousStartTime"_s).toString(), record.value(u"previousEndTime"_s).toString());
    return parts.join(u" • "_s);
}

QString createdText(const QJsonObject& record)
{
    const QDateTime at = QDateTime::fromString(record.value(u"createdAt"_s).toString(), Qt::ISODateWithMs);
    if (!at.isValid())
        return {};
    // The backend sends instants in UTC; people read them in their own time.
    return LocalFormat::date(at.toLocalTime(), u"MMM d, yyyy • HH:mm"_s);
}

std::optional<int> editedAttendees(const QString& typed)
{
    bool ok = false;
    const int n = typed.trimmed().toInt(&ok);
    return ok && n > 0 ? std::optional<int>(n) : std::nullopt;
}

QString shareText(const QJsonObject& record)
{
    QString text = u"Room Booking: "_s + roomText(record) + u"\n"_s;
    text += u"Date: "_s + record.value(u"date"_s).toString() + u"\n"_s;
    text += u"Time: "_s + record.value(u"startTime"_s).toString() + u" - "_s + record.value(u"endTime"_s).toString() + u"\n"_s;
    const QString purpose = record.value(u"purpose"_s).toString();
    if (!purpose.isEmpty())
        text += u"Purpose: "_s + purpose + u"\n"_s;
    return text;
}

}  // namespace room_booking_record
