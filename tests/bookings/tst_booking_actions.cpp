// Who is offered which action on a booking's details: role × owner × status → the bar's rows, as
// one table; the looks that carry meaning (Approve green, Cancel red with the owner's or the
// staff's icon); and the edit gate that keeps "Edit" from showing where it would do nothing.
#include "bookings/booking_actions.h"
#include "test_main.h"

#include <QTest>

using namespace orvo;
using namespace Qt::StringLiterals;

// The data columns below carry these enums inside QVariant. The macro has to stand outside any
// namespace, hence the qualified names.
Q_DECLARE_METATYPE(orvo::UserRole)
Q_DECLARE_METATYPE(orvo::BookingStatus)

namespace {
// Flattens a bar to one string so that a whole layout compares at once: commas part the actions of
// a row, bars part the rows. No rows give an empty string, which is what the {} cells of the table
// expect.
QString bar(const QList<QList<OfferedAction>>& rows)
{
    QStringList out;
    for (const auto& row : rows) {
        QStringList labels;
        for (const OfferedAction& a : row) labels << a.label;
        out << labels.join(u',');
    }
    return out.join(u'|');
}
}  // namespace

class TestBookingActions : public QObject {
    Q_OBJECT
private slots:
    void matrix_data()
    {
        QTest::addColumn<UserRole>("role");
        QTest::addColumn<bool>("owner");
        QTest::addColumn<BookingStatus>("status");
        QTest::addColumn<QString>("rows");

        using S = BookingStatus;
        const QString ownerEarly = u"Edit,Reschedule|Cancel"_s;
        const QString ownerApproved = u"Edit,Reschedule|Add to calendar|Cancel"_s;
        const QString staffEarly = u"Edit,Reschedule|Ask to fix info,Ask for new date|Cancel,Approve"_s;
        // The calendar action in front shifts the pairing by one: Edit joins it and Reschedule
        // moves down to the second row. Cancel still starts a new row although "Ask for new date"
        // leaves a place free beside it.
        const QString staffApproved = u"Add to calendar,Edit|Reschedule,Ask to fix info|Ask for new date|Cancel"_s;
        const QString editInfo = u"Edit information|Cancel"_s;
        const QString pickDate = u"Pick a new date|Cancel"_s;
        // byStatus is indexed by the status's integer value, so it needs one entry per status, in
        // enum order.
        struct Row { UserRole role; bool owner; QList<QString> byStatus; };
        // Columns: CREATED, UNDER_REVIEW, NEED_EDIT, NEED_RESCHEDULE, APPROVED, NOT_APPROVED, CANCELLED.
        const QList<Row> table{
            {UserRole::USER, false, {{}, {}, {}, {}, {}, {}, {}}},
            {UserRole::SUPPORT, false, {{}, {}, {}, {}, {}, {}, {}}},
            {UserRole::USER, true, {ownerEarly, ownerEarly, editInfo, pickDate, ownerApproved, {}, {}}},
            {UserRole::SUPPORT, true, {ownerEarly, ownerEarly, editInfo, pickDate, ownerApproved, {}, {}}},
            {UserRole::MANAGER, false, {staffEarly, staffEarly, u"Cancel"_s, u"Cancel"_s, staffApproved, {}, {}}},
            {UserRole::MANAGER, true, {staffEarly, staffEarly, editInfo, pickDate, staffApproved, {}, {}}},
            {UserRole::ADMIN, false, {staffEarly, staffEarly, u"Cancel"_s, u"Cancel"_s, staffApproved, {}, {}}},
            {UserRole::ADMIN, true, {staffEarly, staffEarly, editInfo, pickDate, staffApproved, {}, {}}},
        };
        for (const Row& r : table) {
            // Relies on the enum running without gaps from 0 to CANCELLED. A status added or moved
            // needs the same change in each list above, or at(s) picks the wrong cell or runs past
            // the end.
            for (int s = 0; s <= int(S::CANCELLED); ++s) {
                const auto status = BookingStatus(s);
                QTest::addRow("%s %s %s", qPrintable(enumName(r.role)), r.owner ? "owner" : "other",
                              qPrintable(enumName(status)))
                    << r.role << r.owner << status << r.byStatus.at(s);
            }
        }
    }
    void matrix()
    {
        QFETCH(UserRole, role);
        QFETCH(bool, owner);
        QFETCH(BookingStatus, status);
        QFETCH(QString, rows);
        const ActionViewer viewer{role, owner};
        QCOMPARE(bar(BookingActions::rows(viewer, status)), rows);
        // Every offered Edit leads somewhere.
        for (BookingAction a : BookingActions::offered(viewer, status))
            if (a == BookingAction::edit || a == BookingAction::editInformation)
                QVERIFY(BookingActions::canEdit(viewer, status));
    }

    void unavailableActionsLeaveNoGap()
    {
        // A build where no feature adds bookings to calendars pairs the rest as if it were never offered.
        const QList<BookingAction> none{BookingAction::addToCalendar};
        // Compared with staffApproved, Edit and Reschedule move up to share the first row once the
        // calendar action is gone.
        QCOMPARE(bar(BookingActions::rows({UserRole::MANAGER, false}, BookingStatus::APPROVED, none)),
                 u"Edit,Reschedule|Ask to fix info,Ask for new date|Cancel"_s);
        // The calendar action had a row to itself here, so the whole row goes and no empty one
        // stays between the others.
        QCOMPARE(bar(BookingActions::rows({UserRole::USER, true}, BookingStatus::APPROVED, none)), u"Edit,Reschedule|Cancel"_s);
    }

    void looksCarryTheMeaning()
    {
        const auto staffRows = BookingActions::rows({UserRole::MANAGER, false}, BookingStatus::CREATED);
        // The last staff row on a new booking is Cancel, then Approve, so at(0) and at(1) depend
        // on the order that staffEarly fixes in the matrix.
        const QList<OfferedAction> last = staffRows.last();
        QCOMPARE(last.at(0).emphasis, ActionEmphasis::danger);
        QCOMPARE(last.at(0).icon, u"thumb_down"_s);
        QCOMPARE(last.at(1).emphasis, ActionEmphasis::primary);
        QCOMPARE(last.at(1).action, BookingAction::approve);

        const auto ownerRows = BookingActions::rows({UserRole::USER, true}, BookingStatus::NEED_EDIT);
        QCOMPARE(ownerRows.first().first().emphasis, ActionEmphasis::primary);
        // The owner's Cancel shows a cross where the staff's shows a thumb down, though both carry
        // the same label.
        QCOMPARE(ownerRows.last().first().icon, u"close"_s);
    }

    void editGate()
    {
        using S = BookingStatus;
        QVERIFY(BookingActions::canEdit({UserRole::USER, true}, S::APPROVED));
        QVERIFY(!BookingActions::canEdit({UserRole::USER, true}, S::CANCELLED));
        QVERIFY(!BookingActions::canEdit({UserRole::USER, false}, S::CREATED));
        // The gate is wider than the bar: an admin may edit a rejected booking although the matrix
        // offers no action there. The rule runs one way only, from an offered Edit to canEdit.
        QVERIFY(BookingActions::canEdit({UserRole::ADMIN, false}, S::NOT_APPROVED));
        // A manager is offered Edit on another's CREATED booking, and it works.
        QVERIFY(BookingActions::offered({UserRole::MANAGER, false}, S::CREATED).contains(BookingAction::edit));
        QVERIFY(BookingActions::canEdit({UserRole::MANAGER, false}, S::CREATED));
        QVERIFY(!BookingActions::canEdit({UserRole::MANAGER, false}, S::NEED_EDIT));
    }
};

// A Q_OBJECT class defined in a .cpp needs its moc output included after the class, or its
// meta-object code is missing at link time.
ORVO_TEST_GUILESS_MAIN(TestBookingActions)
#include "tst_booking_actions.moc"
