#pragma once

#include "bookings/booking_enums.h"
#include "session/user.h"

#include <QList>
#include <QString>

namespace orvo {

// What a booking's details drawer offers to whom: the action bar by role, ownership and status.
// The client never sets a status itself; each action asks the backend (or opens a flow) and the
// lists learn the new state from the realtime channel.
enum class BookingAction {
    editInformation,  // the owner answers a change request
    pickNewDate,      // the owner answers a reschedule request
    edit,
    reschedule,
    askToFixInfo,
    askForNewDate,
    cancel,
    approve,
    addToCalendar,
};

enum class ActionEmphasis { primary, neutral, danger };

struct OfferedAction {
    BookingAction action = BookingAction::edit;
    QString label;  // English text key; also the busy label while its request runs
    QString icon;   // icon glyph name
    ActionEmphasis emphasis = ActionEmphasis::neutral;

    bool operator==(const OfferedAction&) const = default;
};

// Who looks at the booking.
struct ActionViewer {
    UserRole role = UserRole::USER;
    bool isOwner = false;

    bool isStaff() const { return isStaffRole(role); }
    // A requester who is not staff (the cancel dialog's wording and its optional reason).
    bool isPlainRequester() const { return role == UserRole::USER && isOwner; }
};

class BookingActions {
public:
    // The bar's rows, top to bottom; each row one or two buttons. Empty: no bar. Top-group buttons
    // stand alone, the pair group is cut into rows of two, bottom-group buttons stand alone.
    // `unavailable`: actions this build cannot carry out (no feature supplies them); they are
    // left out before the pairs are cut, so the rest pair up as if they were never offered.
    static QList<QList<OfferedAction>> rows(const ActionViewer& viewer, BookingStatus status,
                                            const QList<BookingAction>& unavailable = {});
    // Every offered action in bar order.
    static QList<BookingAction> offered(const ActionViewer& viewer, BookingStatus status);

    // Whether the edit flow may start. The owner edits a booking that is still open or approved;
    // staff edit what the bar offers them (the backend accepts staff edits), so "Edit" never
    // shows to someone it would do nothing for.
    static bool canEdit(const ActionViewer& viewer, BookingStatus status);

    // The label of an action (English key).
    static QString labelOf(BookingAction action);
};

}  // namespace orvo
