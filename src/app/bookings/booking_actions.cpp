/*
 * Decides which buttons a booking's action bar shows to a viewer and how they are cut into rows.
 * The code gathers candidates into a top, a pair and a bottom group by ownership, role and status,
 * then filters them and lays the groups out in that order; the flat list of actions is read off
 * the same rows. The edit check has the last word on both edit actions, so a change to its rules
 * also changes the bar. No state is kept between calls.
 */
#include "bookings/booking_actions.h"

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

OfferedAction offer(BookingAction action, const QString& icon, ActionEmphasis emphasis = ActionEmphasis::neutral)
{
    return OfferedAction{action, BookingActions::labelOf(action), icon, emphasis};
}

}  // namespace

QString BookingActions::labelOf(BookingAction action)
{
    switch (action) {
    case BookingAction::editInformation: return u"Edit information"_s;
    case BookingAction::pickNewDate: return u"Pick a new date"_s;
    case BookingAction::edit: return u"Edit"_s;
    case BookingAction::reschedule: return u"Reschedule"_s;
    case BookingAction::askToFixInfo: return u"Ask to fix info"_s;
    case BookingAction::askForNewDate: return u"Ask for new date"_s;
    case BookingAction::cancel: return u"Cancel"_s;
    case BookingAction::approve: return u"Approve"_s;
    case BookingAction::addToCalendar: return u"Add to calendar"_s;
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler that
    // checks enum switches can report an action that has no text.
    return {};
}

QList<QList<OfferedAction>> BookingActions::rows(const ActionViewer& viewer, BookingStatus status,
                                                 const QList<BookingAction>& unavailable)
{
    if (!viewer.isStaff() && !viewer.isOwner) return {};
    QList<OfferedAction> top, pairs, bottom;
    const bool staff = viewer.isStaff();
    const bool owner = viewer.isOwner;
    using S = BookingStatus;
    const bool earlyOrApproved = status == S::APPROVED || status == S::UNDER_REVIEW || status == S::CREATED;
    const auto ownerCancel = [] { return offer(BookingAction::cancel, u"close"_s, ActionEmphasis::danger); };
    const auto staffCancel = [] { return offer(BookingAction::cancel, u"thumb_down"_s, ActionEmphasis::danger); };

    if (owner && status == S::NEED_EDIT) {
        top << offer(BookingAction::editInformation, u"edit"_s, ActionEmphasis::primary);
        bottom << ownerCancel();
    } else if (owner && status == S::NEED_RESCHEDULE) {
        top << offer(BookingAction::pickNewDate, u"calendar_month"_s, ActionEmphasis::primary);
        bottom << ownerCancel();
    } else if (owner && !staff && earlyOrApproved) {
        // A staff owner is kept out of this branch because the staff block below offers edit,
        // reschedule and cancel as well, and each would appear twice.
        pairs << offer(BookingAction::edit, u"edit"_s) << offer(BookingAction::reschedule, u"calendar_month"_s);
        bottom << ownerCancel();
    }
    // Stands before the staff block, so staff see an approved booking as addToCalendar with edit,
    // reschedule with askToFixInfo, askForNewDate alone, then cancel.
    if (status == S::APPROVED) pairs << offer(BookingAction::addToCalendar, u"event_available"_s);
    if (staff && (status == S::CREATED || status == S::UNDER_REVIEW || status == S::APPROVED)) {
        pairs << offer(BookingAction::edit, u"edit"_s) << offer(BookingAction::reschedule, u"calendar_month"_s)
              << offer(BookingAction::askToFixInfo, u"rate_review"_s)
              << offer(BookingAction::askForNewDate, u"event_repeat"_s);
        if (status == S::APPROVED)
            bottom << staffCancel();
        else
            pairs << staffCancel() << offer(BookingAction::approve, u"thumb_up"_s, ActionEmphasis::primary);
    }
    // An owner who is also staff already got a cancel button from the owner branches above, hence
    // the test for not being the owner.
    if (staff && !owner && (status == S::NEED_EDIT || status == S::NEED_RESCHEDULE)) bottom << staffCancel();

    // Edit stands only where it does something.
    const auto editable = [&](const OfferedAction& a) {
        if (unavailable.contains(a.action)) return false;
        return (a.action != BookingAction::edit && a.action != BookingAction::editInformation) || canEdit(viewer, status);
    };
    QList<QList<OfferedAction>> out;
    for (const OfferedAction& a : top)
        if (editable(a)) out.append({a});
    QList<OfferedAction> row;
    for (const OfferedAction& a : pairs) {
        if (!editable(a)) continue;
        row.append(a);
        // Hands over the full row and leaves it empty for the next pair. Three buttons give one
        // row of two here and a row of one after the loop.
        if (row.size() == 2) out.append(std::exchange(row, {}));
    }
    if (!row.isEmpty()) out.append(row);
    for (const OfferedAction& a : bottom)
        if (editable(a)) out.append({a});
    return out;
}

QList<BookingAction> BookingActions::offered(const ActionViewer& viewer, BookingStatus status)
{
    QList<BookingAction> out;
    for (const auto& row : rows(viewer, status))
        for (const OfferedAction& a : row) out.append(a.action);
    return out;
}

bool BookingActions::canEdit(const ActionViewer& viewer, BookingStatus status)
{
    // An admin passes whatever the status, but rows() still decides which statuses offer an edit
    // button at all.
    if (viewer.role == UserRole::ADMIN) return true;
    using S = BookingStatus;
    if (viewer.isOwner && status != S::NOT_APPROVED && status != S::CANCELLED) return true;
    return viewer.role == UserRole::MANAGER && (status == S::CREATED || status == S::UNDER_REVIEW || status == S::APPROVED);
}

}  // namespace orvo
