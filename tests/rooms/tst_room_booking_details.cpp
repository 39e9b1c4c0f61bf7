// A room booking's drawer, its review dialogs and its card against the stand-in backend, driven
// as a person would: what the drawer shows of a record, the actions each viewer is offered and
// what each sends, the refusals that leave the drawer as it was, a failed load, a drawer closed
// while its request runs; the card's look per status; and the room booking flow opened from the
// booking entry, its three steps in one panel with Back to the rooms and a clash on the way.
#include "contrast.h"
#include "signed_in_app.h"

#include "booking_flow/rooms_entry_slot.h"
#include "bookings/booking_parts.h"
#include "bookings/ui/my_bookings_screen.h"
#include "bookings/ui/room_card_list.h"
#include "rooms/ui/rooms_pages.h"
#include "core/motion.h"
#include "core/l10n/l10n.h"
#include "ui/style.h"
#include "core/theme_provider.h"
#include "await.h"
#include "fake_clock.h"
#include "rooms/room_booking_record.h"
#include "rooms/ui/room_booking_card.h"
#include "rooms/ui/room_booking_details.h"
#include "rooms/ui/room_booking_form.h"
#include "rooms/ui/room_card.h"
#include "rooms/ui/room_day_sheet.h"
#include "rooms/ui/room_status_view.h"
#include "rooms/ui/rooms_screen.h"
#include "ui/adaptive_panel.h"
#include "ui/panel_route.h"
#include "ui/notice_room.h"
#include "ui/snack_bar.h"
#include "ui/toast_card.h"

#include "stand_in_data.h"
#include "test_main.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QCalendarWidget>
#include <QClipboard>
#include <QScopeGuard>

#include <cmath>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;
namespace rec = room_booking_record;
using Action = rec::Action;

namespace {
// The fixture clock's day: Monday 2025-03-10, 09:00 UTC.
const QString kBookingDay = u"2025-03-10"_s;

QJsonObject seedRoomBooking(RealtimeFixture& f, const QString& ownerId, const QString& status, QJsonObject extra = {})
{
    QJsonObject r{{u"id"_s, f.backend->data().newId(u"rb"_s)}, {u"room"_s, u"CONFERENCE_ROOM"_s}, {u"date"_s, u"2025-03-12"_s},
                  {u"startTime"_s, u"10:00"_s}, {u"endTime"_s, u"11:00"_s}, {u"purpose"_s, u"Quarterly plan"_s},
                  {u"attendees"_s, 4}, {u"status"_s, status}, {u"bookedById"_s, ownerId},
                  {u"createdAt"_s, u"2025-03-07T14:30:00.000Z"_s}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        r.insert(it.key(), it.value());
    return f.backend->data().roomBookings.add(r);
}

// Calls `seen` for every paint event of the widgets it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void(QWidget*, const QPaintEvent*)> seen) : seen_(std::move(seen)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) seen_(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event));
        return false;
    }

private:
    std::function<void(QWidget*, const QPaintEvent*)> seen_;
};

QJsonObject stored(RealtimeFixture& f, const QString& id) { return *f.backend->data().roomBookings.find(id); }

QJsonObject lastBody(RealtimeFixture& f, const QByteArray& method, const QString& path)
{
    const standin::Request* r = f.backend->lastRequest(method, path);
    return r ? QJsonDocument::fromJson(r->body).object() : QJsonObject{{u"none"_s, true}};
}

// The drawer of `id` in the window, with a close action that counts.
struct Drawer {
    RoomBookingDetails* view = nullptr;
    int* closed = nullptr;
};

Drawer openDrawer(SignedInApp& app, const QString& id)
{
    auto closes = std::make_shared<int>(0);
    auto* view = new RoomBookingDetails(id, [closes] { ++*closes; }, &app.window);
    view->setObjectName(u"drawerUnderTest"_s);
    view->resize(520, 900);
    view->show();
    // The counter lives as long as the view (its close action holds it).
    [&] { QTRY_VERIFY(!view->isLoading()); }();
    return {view, closes.get()};
}

QString rowValue(QWidget* view, const QString& name)
{
    auto* label = view->findChild<QLabel*>(name + u"Value"_s);
    return label ? label->text() : u"<none>"_s;
}

template <typename T>
T* inTopRoute(QWidget& window, const QString& routeName, const QString& name = {})
{
    T* found = nullptr;
    [&] {
        QTRY_VERIFY(topPanelRoute(&window) && topPanelRoute(&window)->objectName() == routeName
                    && (found = topPanelRoute(&window)->findChild<T*>(name)) != nullptr);
    }();
    return found;
}

void confirmTop(QWidget& window, const QString& routeName)
{
    auto* ok = inTopRoute<QPushButton>(window, routeName, u"dialogConfirm"_s);
    QTRY_VERIFY(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The text of the snack bar at the window's foot; empty without one.
QString snack(QWidget& window)
{
    const SnackBar* bar = SnackBar::shownIn(&window);
    return bar ? bar->text() : QString();
}

template <typename T>
T* panelChild(QWidget& window, const QString& name = {})
{
    T* found = nullptr;
    [&] { QTRY_VERIFY((found = topPanelRoute(&window) ? topPanelRoute(&window)->findChild<T*>(name) : nullptr) != nullptr); }();
    return found;
}
}  // namespace

class TstRoomBookingDetails : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        qputenv("TZ", "America/Sao_Paulo");
    }

    void drawerShowsTheRecord();
    void drawerLeavesOutWhatTheRecordLacks();
    void staffApproveAndRequestsCloseTheDrawer();
    void ownerAnswersAnEditRequestReschedulesAndCancels();
    void staffCancelNeedsAReason();
    void actionsFollowTheActiveRole();
    void failedLoadAndADrawerClosedMidRequest();
    void card_data();
    void card();
    void cardKeepsItsEntranceAndPulseWhenUpdated();
    void settledCardRecedesInEitherTheme_data();
    void settledCardRecedesInEitherTheme();
    void ownBookingsSlotHoldsTheCard();
    void ownBookingsPaintRoomBookingsAsRows();
    void ownRoomRowsMirrorRightToLeft_data();
    void ownRoomRowsMirrorRightToLeft();
    void roomCardLayersMakeTheWholeCard_data();
    void roomCardLayersMakeTheWholeCard();
    void roomRowsPaintTheirFaceOnce();
    void bookingEntryOpensTheRoomsFlow();
    void actionTilesReadInEitherTheme_data();
    void actionTilesReadInEitherTheme();
};

void TstRoomBookingDetails::drawerShowsTheRecord()
{
    RealtimeFixture f;
    const QString otto = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"ADMIN"_s});
    const QJsonObject r = seedRoomBooking(f, otto, u"PENDING"_s,
                                         {{u"reviewReason"_s, u"RESCHEDULED"_s}, {u"editRequestMessage"_s, u"Add the agenda"_s},
                                          {u"previousDate"_s, u"2025-03-11"_s}, {u"previousStartTime"_s, u"08:00"_s},
                                          {u"previousEndTime"_s, u"09:00"_s}, {u"vertical"_s, u"RETAIL"_s}});
    Drawer d = openDrawer(app, r.value(u"id"_s).toString());
    QWidget* v = d.view;
    QCOMPARE(rowValue(v, u"roomRowRoom"_s), u"CONFERENCE ROOM"_s);
    QCOMPARE(rowValue(v, u"roomRowCapacity"_s), u"20"_s);
    QCOMPARE(v->findChild<QLabel*>(u"roomReviewReason"_s)->text(), u"Rescheduled"_s);
    QCOMPARE(v->findChild<QLabel*>(u"roomEditBannerMessage"_s)->text(), u"Add the agenda"_s);
    QVERIFY(!v->findChild<QWidget*>(u"roomRescheduleBanner"_s));
    QCOMPARE(rowValue(v, u"roomRowPrevious"_s), u"Mar 11, 2025 • 08:00 – 09:00"_s);
    QVERIFY(v->findChild<QLabel*>(u"roomRowPreviousValue"_s)->font().strikeOut());
    QCOMPARE(rowValue(v, u"roomRowDate"_s), u"Wednesday, Mar 12, 2025"_s);
    QCOMPARE(rowValue(v, u"roomRowTime"_s), u"10:00 – 11:00"_s);
    QCOMPARE(rowValue(v, u"roomRowPurpose"_s), u"Quarterly plan"_s);
    QCOMPARE(rowValue(v, u"roomRowAttendees"_s), u"4"_s);
    QCOMPARE(rowValue(v, u"roomRowVertical"_s), u"RETAIL"_s);
    QCOMPARE(rowValue(v, u"roomRowBookedBy"_s), u"otto"_s);
    // The backend's UTC instant in the viewer's own time (São Paulo: three hours behind).
    QCOMPARE(rowValue(v, u"roomRowCreated"_s), u"Mar 7, 2025 • 11:30"_s);
    QCOMPARE(rowValue(v, u"roomRowStatus"_s), u"Pending"_s);
    auto* stepper = v->findChild<RoomStatusStepper*>();
    QCOMPARE(stepper->status(), u"PENDING"_s);
    QVERIFY(stepper->isPulsing());
    // Staff on a pending booking: the four review actions, in order.
    QCOMPARE(d.view->actions(), (QList<Action>{Action::AskToFixInfo, Action::AskForNewTime, Action::CancelStaff, Action::Approve}));
    QCOMPARE(v->findChild<QToolButton*>(u"roomAction%1"_s.arg(int(Action::Approve)))->text(), u"Approve"_s);

    // Share: the English text goes to the clipboard.
    QTest::mouseClick(v->findChild<QToolButton*>(u"roomDetailsShare"_s), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"Room Booking: CONFERENCE ROOM\nDate: 2025-03-12\nTime: 10:00 - 11:00\nPurpose: Quarterly plan\n"_s);
    // The header's close runs the drawer's close action.
    QTest::mouseClick(v->findChild<QToolButton*>(u"roomDetailsClose"_s), Qt::LeftButton);
    QCOMPARE(*d.closed, 1);
}

void TstRoomBookingDetails::drawerLeavesOutWhatTheRecordLacks()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    // A reply without capacity, purpose, attendees, creation instant or requester; a date that is not one.
    f.backend->setOverride("GET", u"/api/rooms/rb-odd"_s,
                           {.body = QByteArrayLiteral(R"({"id":"rb-odd","room":"AGILE_SPACE","date":"someday","startTime":"10:00",)"
                                                      R"("endTime":"11:00","status":"ON_HOLD","previousStartTime":"09:00"})")});
    Drawer d = openDrawer(app, u"rb-odd"_s);
    QWidget* v = d.view;
    QCOMPARE(rowValue(v, u"roomRowCapacity"_s), u"<none>"_s);
    QCOMPARE(rowValue(v, u"roomRowPurpose"_s), u"<none>"_s);
    QCOMPARE(rowValue(v, u"roomRowCreated"_s), u"<none>"_s);
    QCOMPARE(rowValue(v, u"roomRowVertical"_s), u"<none>"_s);
    QCOMPARE(rowValue(v, u"roomRowAttendees"_s), u"0"_s);
    QCOMPARE(rowValue(v, u"roomRowBookedBy"_s), u"Unknown"_s);
    QCOMPARE(rowValue(v, u"roomRowDate"_s), u"someday"_s);
    // A previous start without its end or day: the row stands, empty and struck through.
    QCOMPARE(rowValue(v, u"roomRowPrevious"_s), QString());
    // A status of its own: shown as itself, never as "Rejected"; no pulse, no actions.
    QCOMPARE(rowValue(v, u"roomRowStatus"_s), u"ON_HOLD"_s);
    QVERIFY(!v->findChild<RoomStatusStepper*>()->isPulsing());
    QVERIFY(d.view->actions().isEmpty());
    QVERIFY(!v->findChild<QWidget*>(u"roomActions"_s));
}

void TstRoomBookingDetails::staffApproveAndRequestsCloseTheDrawer()
{
    RealtimeFixture f;
    const QString otto = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    const QString first = seedRoomBooking(f, otto, u"PENDING"_s).value(u"id"_s).toString();
    const QString second = seedRoomBooking(f, otto, u"APPROVED"_s, {{u"startTime"_s, u"14:00"_s}, {u"endTime"_s, u"15:00"_s}})
                               .value(u"id"_s).toString();

    // Approve: no confirmation, a green note, the drawer ends.
    Drawer d = openDrawer(app, first);
    d.view->trigger(Action::Approve);
    QTRY_COMPARE(*d.closed, 1);
    QCOMPARE(lastBody(f, "POST", u"/api/rooms/"_s + first + u"/approve"_s), QJsonObject{});
    QCOMPARE(stored(f, first).value(u"status"_s).toString(), u"APPROVED"_s);
    // A green bar at the window's foot, which outlives the drawer; no toast.
    QCOMPARE(snack(app.window), u"Room booking approved"_s);
    const SnackBar* bar = SnackBar::shownIn(&app.window);
    QCOMPARE(bar->color(), QColor::fromRgba(0xFF10B981));
    QCOMPARE(bar->geometry().bottom() + 1, app.window.height() - NoticeRoom::kMargin);
    QVERIFY(bar->isVisible());
    QVERIFY(app.window.findChildren<ToastCard*>().isEmpty());
    delete d.view;

    // An approved booking: the two requests and cancel. A request with an empty message sends
    // an empty object; a message of blanks goes as typed.
    d = openDrawer(app, second);
    QCOMPARE(d.view->actions(), (QList<Action>{Action::AskToFixInfo, Action::AskForNewTime, Action::CancelStaff}));
    d.view->trigger(Action::AskToFixInfo);
    QCOMPARE(inTopRoute<QLabel>(app.window, u"roomMessageDialog"_s, u"dialogTitle"_s)->text(), u"Request Edit"_s);
    confirmTop(app.window, u"roomMessageDialog"_s);
    QTRY_COMPARE(*d.closed, 1);
    QCOMPARE(lastBody(f, "POST", u"/api/rooms/"_s + second + u"/request-edit"_s), QJsonObject{});
    QCOMPARE(stored(f, second).value(u"status"_s).toString(), u"NEED_EDIT"_s);
    QCOMPARE(snack(app.window), u"Edit requested"_s);
    delete d.view;

    // The owner's turn now: staff who does not own it may only cancel.
    d = openDrawer(app, second);
    QCOMPARE(d.view->actions(), QList<Action>{Action::CancelStaff});
    f.backend->data().roomBookings.find(second)->insert(u"status"_s, u"APPROVED"_s);
    delete d.view;
    d = openDrawer(app, second);
    d.view->trigger(Action::AskForNewTime);
    auto* message = inTopRoute<QPlainTextEdit>(app.window, u"roomMessageDialog"_s, u"dialogMessage"_s);
    QTRY_COMPARE(QApplication::focusWidget(), message);  // typing goes straight into the message
    QTest::keyClicks(message, u"  "_s);
    confirmTop(app.window, u"roomMessageDialog"_s);
    QTRY_COMPARE(*d.closed, 1);
    QCOMPARE(lastBody(f, "POST", u"/api/rooms/"_s + second + u"/request-reschedule"_s), (QJsonObject{{u"message"_s, u"  "_s}}));
    QCOMPARE(stored(f, second).value(u"status"_s).toString(), u"NEED_RESCHEDULE"_s);
    QCOMPARE(snack(app.window), u"Reschedule requested"_s);
}

void TstRoomBookingDetails::ownerAnswersAnEditRequestReschedulesAndCancels()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    const QString id = seedRoomBooking(f, app.userId, u"NEED_EDIT"_s, {{u"editRequestMessage"_s, u"Fewer people"_s}})
                           .value(u"id"_s).toString();
    Drawer d = openDrawer(app, id);
    QCOMPARE(d.view->actions(), (QList<Action>{Action::EditInformation, Action::CancelOwn}));
    QCOMPARE(d.view->findChild<QLabel*>(u"roomEditBannerMessage"_s)->text(), u"Fewer people"_s);

    // Edit: the attendees cleared send the purpose alone; the drawer stays and loads again.
    d.view->trigger(Action::EditInformation);
    auto* purpose = inTopRoute<QPlainTextEdit>(app.window, u"roomEditDialog"_s, u"dialogPurpose"_s);
    QCOMPARE(purpose->toPlainText(), u"Quarterly plan"_s);
    auto* attendees = inTopRoute<QLineEdit>(app.window, u"roomEditDialog"_s, u"dialogAttendees"_s);
    QCOMPARE(attendees->text(), u"4"_s);
    purpose->setPlainText(u"Quarterly plan, short"_s);
    attendees->clear();
    QSignalSpy settled(d.view, &RoomBookingDetails::settled);
    confirmTop(app.window, u"roomEditDialog"_s);
    QTRY_COMPARE(settled.count(), 1);
    QCOMPARE(lastBody(f, "PATCH", u"/api/rooms/"_s + id), (QJsonObject{{u"purpose"_s, u"Quarterly plan, short"_s}}));
    QCOMPARE(*d.closed, 0);
    QCOMPARE(snack(app.window), u"Room booking updated"_s);
    QCOMPARE(rowValue(d.view, u"roomRowStatus"_s), u"Pending"_s);
    QCOMPARE(d.view->findChild<QLabel*>(u"roomReviewReason"_s)->text(), u"Edit Response"_s);
    QCOMPARE(d.view->actions(), (QList<Action>{Action::Edit, Action::Reschedule, Action::CancelOwn}));
    QVERIFY(!d.view->findChild<QWidget*>(u"roomEditBanner"_s));  // the edit settled the request

    // Reschedule with an end before the start: sent as picked, the backend's refusal shows and
    // the drawer keeps the record as it was.
    d.view->trigger(Action::Reschedule);
    auto* calendar = inTopRoute<QCalendarWidget>(app.window, u"roomDatePicker"_s);
    QCOMPARE(calendar->selectedDate(), QDate(2025, 3, 11));  // opens on tomorrow
    QCOMPARE(calendar->minimumDate(), QDate(2025, 3, 10));
    QCOMPARE(calendar->maximumDate(), QDate(2026, 3, 10));
    calendar->setSelectedDate(QDate(2025, 3, 13));
    confirmTop(app.window, u"roomDatePicker"_s);
    auto* start = inTopRoute<QTimeEdit>(app.window, u"roomTimePicker"_s);
    QCOMPARE(start->time(), QTime(9, 0));
    start->setTime(QTime(11, 30));
    topPanelRoute(&app.window)->setProperty("seen", true);
    confirmTop(app.window, u"roomTimePicker"_s);
    // The end opens one hour after the start.
    auto shownTime = [&app](QTime time) -> QTimeEdit* {
        PanelRoute* route = topPanelRoute(&app.window);
        QTimeEdit* edit = route ? route->findChild<QTimeEdit*>() : nullptr;
        return edit && edit->time() == time && !route->property("seen").toBool() ? edit : nullptr;
    };
    QTimeEdit* end = nullptr;
    QTRY_VERIFY((end = shownTime(QTime(12, 30))) != nullptr);
    end->setTime(QTime(10, 0));
    settled.clear();
    confirmTop(app.window, u"roomTimePicker"_s);
    QTRY_COMPARE(settled.count(), 1);
    QCOMPARE(lastBody(f, "POST", u"/api/rooms/"_s + id + u"/reschedule"_s),
             (QJsonObject{{u"date"_s, u"2025-03-13"_s}, {u"startTime"_s, u"11:30"_s}, {u"endTime"_s, u"10:00"_s}}));
    QCOMPARE(snack(app.window), u"Error: The end must come after the start"_s);
    QCOMPARE(rowValue(d.view, u"roomRowDate"_s), u"Wednesday, Mar 12, 2025"_s);
    QVERIFY(!d.view->isBusy());

    // Again, with a sound span: the former schedule shows struck through.
    d.view->trigger(Action::Reschedule);
    confirmTop(app.window, u"roomDatePicker"_s);
    inTopRoute<QTimeEdit>(app.window, u"roomTimePicker"_s);
    topPanelRoute(&app.window)->setProperty("seen", true);
    confirmTop(app.window, u"roomTimePicker"_s);
    QTRY_VERIFY((end = shownTime(QTime(10, 0))) != nullptr);
    settled.clear();
    QTest::keyClick(end, Qt::Key_Return);  // Enter takes the time as OK does
    QTRY_COMPARE(settled.count(), 1);
    QTRY_COMPARE(rowValue(d.view, u"roomRowDate"_s), u"Tuesday, Mar 11, 2025"_s);
    QCOMPARE(rowValue(d.view, u"roomRowPrevious"_s), u"Mar 12, 2025 • 10:00 – 11:00"_s);
    QCOMPARE(snack(app.window), u"Room booking rescheduled"_s);

    // Cancel, by a plain user of their own booking: the reason is optional.
    d.view->trigger(Action::CancelOwn);
    QCOMPARE(inTopRoute<QLabel>(app.window, u"roomReasonDialog"_s, u"dialogText"_s)->text(),
             u"Are you sure you want to cancel this booking? This action cannot be undone."_s);
    auto* confirm = inTopRoute<QPushButton>(app.window, u"roomReasonDialog"_s, u"dialogConfirm"_s);
    auto* helper = inTopRoute<QLabel>(app.window, u"roomReasonDialog"_s, u"dialogReasonHelper"_s);
    QVERIFY(confirm->isEnabled());
    QCOMPARE(helper->text(), u"Optional"_s);
    auto* reason = inTopRoute<QPlainTextEdit>(app.window, u"roomReasonDialog"_s, u"dialogReason"_s);
    QTest::keyClicks(reason, u"short"_s);
    QVERIFY(!confirm->isEnabled());
    reason->clear();
    QVERIFY(confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    QTRY_COMPARE(*d.closed, 1);
    QCOMPARE(lastBody(f, "POST", u"/api/rooms/"_s + id + u"/cancel"_s), QJsonObject{});
    QCOMPARE(stored(f, id).value(u"status"_s).toString(), u"CANCELLED"_s);
    QCOMPARE(snack(app.window), u"Room booking cancelled"_s);

    // A cancelled booking offers nothing.
    delete d.view;
    d = openDrawer(app, id);
    QVERIFY(d.view->actions().isEmpty());
}

void TstRoomBookingDetails::staffCancelNeedsAReason()
{
    RealtimeFixture f;
    const QString otto = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = seedRoomBooking(f, otto, u"APPROVED"_s).value(u"id"_s).toString();
    Drawer d = openDrawer(app, id);
    d.view->trigger(Action::CancelStaff);
    auto* confirm = inTopRoute<QPushButton>(app.window, u"roomReasonDialog"_s, u"dialogConfirm"_s);
    QCOMPARE(inTopRoute<QLabel>(app.window, u"roomReasonDialog"_s, u"dialogText"_s)->text(),
             u"Cancel this booking. This can be used for approved bookings that need to be cancelled."_s);
    auto* reason = inTopRoute<QPlainTextEdit>(app.window, u"roomReasonDialog"_s, u"dialogReason"_s);
    auto* helper = inTopRoute<QLabel>(app.window, u"roomReasonDialog"_s, u"dialogReasonHelper"_s);
    QVERIFY(!confirm->isEnabled());
    QTest::keyClicks(reason, u"   Room flooded"_s);
    QVERIFY(confirm->isEnabled());
    QCOMPARE(inTopRoute<QLabel>(app.window, u"roomReasonDialog"_s, u"dialogReasonCount"_s)->text(), u"12/500"_s);
    QVERIFY(helper->text().isEmpty());
    // The field stops at 500 characters.
    reason->setPlainText(QString(600, u'x'));
    QCOMPARE(reason->toPlainText().size(), 500);
    reason->setPlainText(u"   Room flooded  "_s);
    QTest::mouseClick(confirm, Qt::LeftButton);
    QTRY_COMPARE(*d.closed, 1);
    QCOMPARE(lastBody(f, "POST", u"/api/rooms/"_s + id + u"/cancel"_s), (QJsonObject{{u"cancellationReason"_s, u"Room flooded"_s}}));
}

void TstRoomBookingDetails::actionsFollowTheActiveRole()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s, u"MANAGER"_s});
    const QString id = seedRoomBooking(f, app.userId, u"PENDING"_s).value(u"id"_s).toString();
    Drawer d = openDrawer(app, id);
    QCOMPARE(d.view->actions(), (QList<Action>{Action::Edit, Action::Reschedule, Action::CancelOwn}));
    // The drawer listens to the login state: as a manager the owner is offered the review
    // instead of the owner's own changes.
    await(app.auth->switchRole(UserRole::MANAGER));
    QTRY_COMPARE(d.view->actions(), (QList<Action>{Action::AskToFixInfo, Action::AskForNewTime, Action::CancelStaff, Action::Approve}));
    QVERIFY(d.view->findChild<QToolButton*>(u"roomAction%1"_s.arg(int(Action::Approve))));
}

void TstRoomBookingDetails::failedLoadAndADrawerClosedMidRequest()
{
    RealtimeFixture f;
    const QString otto = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = seedRoomBooking(f, otto, u"PENDING"_s).value(u"id"_s).toString();
    f.backend->overrideNext("GET", u"/api/rooms/"_s + id, {.status = 500, .body = QByteArrayLiteral(R"({"message":"Rooms are resting"})")});
    Drawer d = openDrawer(app, id);
    QCOMPARE(d.view->errorText(), u"Rooms are resting"_s);
    QCOMPARE(d.view->findChild<QLabel*>(u"roomDetailsErrorText"_s)->text(), u"Rooms are resting"_s);
    QVERIFY(!d.view->findChild<QWidget*>(u"roomDetailsHeader"_s));
    QVERIFY(d.view->actions().isEmpty());
    delete d.view;

    // A drawer that goes while its approval runs shows nothing of the outcome.
    d = openDrawer(app, id);
    f.backend->overrideNext("POST", u"/api/rooms/"_s + id + u"/approve"_s, {.hold = true});
    d.view->trigger(Action::Approve);
    QTRY_VERIFY(d.view->isBusy());
    QVERIFY(!d.view->findChild<QToolButton*>(u"roomAction%1"_s.arg(int(Action::Approve)))->isEnabled());
    d.view->trigger(Action::AskToFixInfo);  // inert meanwhile
    QVERIFY(!topPanelRoute(&app.window));
    const QString before = snack(app.window);
    delete d.view;
    f.backend->releaseHeld();
    QTRY_COMPARE(f.backend->countRequests("POST", u"/api/rooms/"_s + id + u"/approve"_s), 1);
    QCoreApplication::processEvents();
    QCOMPARE(snack(app.window), before);
}

void TstRoomBookingDetails::card_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("pulsing");
    const QJsonObject base{{u"id"_s, u"rb1"_s}, {u"room"_s, u"BRIEFING_ROOM"_s}, {u"date"_s, u"2025-03-12"_s},
                           {u"startTime"_s, u"10:00"_s}, {u"endTime"_s, u"11:30"_s}};
    auto with = [&base](std::initializer_list<std::pair<QString, QJsonValue>> values) {
        QJsonObject r = base;
        for (const auto& [k, v] : values)
            r.insert(k, v);
        return r;
    };
    QTest::newRow("no status is pending, no purpose")
        << base << u"BRIEFING ROOM"_s << u"Mar 12 • 10:00–11:30"_s << false << true;
    QTest::newRow("purpose after a dash") << with({{u"purpose"_s, u"Sprint review"_s}, {u"status"_s, u"NEED_EDIT"_s}})
                                          << u"BRIEFING ROOM — Sprint review"_s << u"Mar 12 • 10:00–11:30"_s << false << true;
    QTest::newRow("cancelled is muted and still") << with({{u"status"_s, u"CANCELLED"_s}}) << u"BRIEFING ROOM"_s
                                                  << u"Mar 12 • 10:00–11:30"_s << true << false;
    QTest::newRow("unknown status is muted") << with({{u"status"_s, u"ON_HOLD"_s}}) << u"BRIEFING ROOM"_s
                                             << u"Mar 12 • 10:00–11:30"_s << true << false;
    QTest::newRow("raw date when unparsable") << with({{u"date"_s, u"12/03"_s}, {u"status"_s, u"APPROVED"_s}})
                                              << u"BRIEFING ROOM"_s << u"12/03 • 10:00–11:30"_s << true << false;
}

void TstRoomBookingDetails::card()
{
    QFETCH(QJsonObject, record);
    QFETCH(QString, title);
    QFETCH(QString, when);
    QFETCH(bool, muted);
    QFETCH(bool, pulsing);
    QWidget host;
    int taps = 0;
    auto* card = new RoomBookingCard(record, [&taps] { ++taps; }, &host);
    QSignalSpy clicked(card, &RoomBookingCard::clicked);
    card->resize(420, card->sizeHint().height());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(card->titleText(), title);
    QCOMPARE(card->whenText(), when);
    QCOMPARE(card->isMuted(), muted);
    QCOMPARE(card->isPulsing(), pulsing);
    QTest::mouseClick(card, Qt::LeftButton);
    card->setFocus();
    QTest::keyClick(card, Qt::Key_Return);
    QCOMPARE(taps, 2);
    QCOMPARE(clicked.count(), 2);
}

void TstRoomBookingDetails::cardKeepsItsEntranceAndPulseWhenUpdated()
{
    QWidget host;
    auto* card = new RoomBookingCard(QJsonObject{{u"id"_s, u"rb1"_s}, {u"status"_s, u"APPROVED"_s}}, {}, &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!card->isPulsing());
    // Shown again in place with a status that awaits action: new values, the same pulse decision.
    card->setRecord(QJsonObject{{u"id"_s, u"rb1"_s}, {u"status"_s, u"PENDING"_s}});
    QCOMPARE(card->status(), u"PENDING"_s);
    QVERIFY(!card->isMuted());
    QVERIFY(!card->isPulsing());
}

void TstRoomBookingDetails::settledCardRecedesInEitherTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("settled");
    QTest::newRow("dark, approved") << true << u"APPROVED"_s;
    QTest::newRow("dark, cancelled") << true << u"CANCELLED"_s;
    QTest::newRow("light, approved") << false << u"APPROVED"_s;
}

void TstRoomBookingDetails::settledCardRecedesInEitherTheme()
{
    QFETCH(bool, dark);
    QFETCH(QString, settled);
    ThemeProvider theme;
    if (theme.isDark() != dark)
        theme.toggleTheme();
    ThemeProvider::setCurrent(&theme);
    const auto restore = qScopeGuard([] { ThemeProvider::setCurrent(nullptr); });
    QWidget host;
    auto* open = new RoomBookingCard(QJsonObject{{u"id"_s, u"rb1"_s}, {u"status"_s, u"PENDING"_s}}, {}, &host);
    auto* done = new RoomBookingCard(QJsonObject{{u"id"_s, u"rb2"_s}, {u"status"_s, settled}}, {}, &host);
    for (RoomBookingCard* card : {open, done})
        card->resize(420, card->sizeHint().height());
    done->move(0, open->height());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // A point of the surface away from the texts and the stepper, once the entrance has ended.
    auto surface = [](RoomBookingCard* card) { return card->grab().toImage().pixelColor(card->width() / 2, 6); };
    QTRY_COMPARE(surface(open), ThemeProvider::tokensOf(dark).card);
    QTRY_VERIFY2(surface(done).lightness() < surface(open).lightness(),
                 qPrintable(surface(done).name() + u" is not darker than "_s + surface(open).name()));
}

void TstRoomBookingDetails::ownBookingsSlotHoldsTheCard()
{
    Registry::instance().clear();
    registerRoomsPages(Registry::instance());
    const QList<PartFactory> parts = Registry::instance().parts(QString(booking_parts::kOwnRoomCard));
    QCOMPARE(parts.size(), 1);
    QWidget host;
    QVERIFY(!parts.first()(QVariant(QJsonObject{}), &host));
    const QJsonObject record{{u"id"_s, u"rb7"_s}, {u"room"_s, u"AGILE_SPACE"_s}, {u"status"_s, u"APPROVED"_s}};
    auto* card = qobject_cast<RoomBookingCard*>(parts.first()(QVariant(record), &host));
    QVERIFY(card);
    QCOMPARE(card->titleText(), u"AGILE SPACE"_s);
    QSignalSpy clicked(card, SIGNAL(clicked()));
    host.show();
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    Registry::instance().clear();
}

// Hundreds of room bookings on the own bookings page are rows of a list painted by the slot's one
// card, not a widget each; a click on a row opens that room booking's drawer.
void TstRoomBookingDetails::ownBookingsPaintRoomBookingsAsRows()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    QStringList open;
    for (int i = 0; i < 300; ++i) {
        const QString id = seedRoomBooking(f, app.userId, i % 3 ? u"CANCELLED"_s : u"PENDING"_s).value(u"id"_s).toString();
        if (i % 3 == 0)
            open.append(id);
    }
    app.router->go(u"/app/my-bookings"_s);
    MyBookingsScreen* screen = nullptr;
    QTRY_VERIFY((screen = app.window.findChild<MyBookingsScreen*>()) && screen->loadsDone() > 0);
    RoomCardList* rows = screen->newRoomCards();
    QCOMPARE(rows->count(), 100);
    QCOMPARE(screen->historyRoomCards()->count(), 200);
    QVERIFY(app.window.findChildren<RoomBookingCard*>().isEmpty());
    auto* painter = qobject_cast<RoomBookingCard*>(rows->card());
    QVERIFY(painter && !painter->isVisible());
    // Each row is as tall as the card with the section's spacing under it.
    QCOMPARE(rows->visualRect(rows->model()->index(1, 0)).top(), painter->sizeHint().height() + 12);
    const QString second = rows->model()->index(1, 0).data(RoomCardListModel::IdRole).toString();
    QVERIFY(open.contains(second));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(1, 0)).center());
    RoomBookingDetails* drawer = nullptr;
    QTRY_VERIFY((drawer = topPanelRoute(&app.window) ? topPanelRoute(&app.window)->findChild<RoomBookingDetails*>() : nullptr)
                && !drawer->isLoading());
    QCOMPARE(drawer->record().value(u"id"_s).toString(), second);
}

// A room booking's row on the own bookings page, in either direction, as the list paints it from
// its picture: the room's icon at the leading edge and the stepper's reached step at the trailing
// side (right to left, the first step is on the right).
void TstRoomBookingDetails::ownRoomRowsMirrorRightToLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("left to right") << u"en"_s;
    QTest::newRow("right to left") << u"ar"_s;
}

void TstRoomBookingDetails::ownRoomRowsMirrorRightToLeft()
{
    QFETCH(QString, language);
    const bool rtl = language == u"ar"_s;
    L10n::setLanguage(language);
    const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    seedRoomBooking(f, app.userId, u"APPROVED"_s);
    app.router->go(u"/app/my-bookings"_s);
    MyBookingsScreen* screen = nullptr;
    QTRY_VERIFY((screen = app.window.findChild<MyBookingsScreen*>()) && screen->loadsDone() > 0);
    RoomCardList* rows = screen->newRoomCards()->count() == 1 ? screen->newRoomCards() : screen->historyRoomCards();
    QCOMPARE(rows->count(), 1);
    QCOMPARE(rows->layoutDirection() == Qt::RightToLeft, rtl);
    const QRect row = rows->visualRect(rows->model()->index(0, 0));
    // The mean column of the row's pixels of one colour, and how many there are.
    const auto meanX = [&](const QImage& image, const QColor& colour, int top, int bottom) {
        qint64 sum = 0, count = 0;
        for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
            for (int x = row.left(); x <= row.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 24) {
                    sum += x;
                    ++count;
                }
            }
        return std::pair<double, qint64>(count ? double(sum) / count : -1.0, count);
    };
    const int firstLine = row.top() + 14 + QFontMetrics(ShellStyle::font(rows, TypeSize::body, QFont::Bold)).height() + 4;
    QImage image;
    std::pair<double, qint64> icon, reached;
    // The row is painted once its picture is made.
    QTRY_VERIFY((image = rows->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                 icon = meanX(image, ShellStyle::tokens().info, row.top(), firstLine),
                 reached = meanX(image, rec::stepColor(u"APPROVED"_s), firstLine, row.bottom()),
                 icon.second > 10 && reached.second > 10));
    const double middle = row.center().x();
    QVERIFY2(rtl ? icon.first > row.right() - 60 : icon.first < row.left() + 60, qPrintable(QString::number(icon.first)));
    QVERIFY2(rtl ? reached.first < middle : reached.first > middle, qPrintable(QString::number(reached.first)));
}

// The card's layers, as a list paints its rows: the ring painted over the still face is the whole
// card at that moment of the pulse, in either direction; another moment paints another ring.
void TstRoomBookingDetails::roomCardLayersMakeTheWholeCard_data()
{
    QTest::addColumn<qint64>("clockMs");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("ring wide") << qint64(300) << false;
    QTest::newRow("ring fading, right to left") << qint64(1700) << true;
}

void TstRoomBookingDetails::roomCardLayersMakeTheWholeCard()
{
    QFETCH(qint64, clockMs);
    QFETCH(bool, rightToLeft);
    Motion::setEnabled(true);
    const auto motionOff = qScopeGuard([] { Motion::setEnabled(false); });
    RoomBookingCard card(QJsonObject{{u"id"_s, u"rb-1"_s}, {u"room"_s, u"CONFERENCE_ROOM"_s}, {u"date"_s, u"2025-03-12"_s},
                                     {u"startTime"_s, u"10:00"_s}, {u"endTime"_s, u"11:00"_s}, {u"purpose"_s, u"Quarterly plan"_s},
                                     {u"status"_s, u"PENDING"_s}});
    card.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    card.setFixedWidth(480);
    card.setShownForMs(5000);
    card.setClockMs(clockMs);
    QVERIFY(card.isMoving());
    const QRect ring = card.motionRect();
    QVERIFY(!ring.isEmpty() && ring.width() < 40 && ring.height() < 40);
    const auto layer = [&card](const QString& name, const QRect& area) {
        card.setLayer(name);
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        card.render(&image, QPoint(), QRegion(area), QWidget::DrawChildren);
        card.setLayer(QString());
        return image;
    };
    const QImage whole = layer(QString(), card.rect());
    QImage made = layer(u"still"_s, card.rect());
    const QImage ringNow = layer(u"motion"_s, ring);
    {
        QPainter p(&made);
        p.drawImage(ring.topLeft(), ringNow);
    }
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = whole.pixel(x, y), b = made.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                              std::abs(qAlpha(a) - qAlpha(b))});
        }
    QVERIFY2(worst <= 2, qPrintable(u"largest difference %1"_s.arg(worst)));
    card.setClockMs(clockMs + 500);
    QVERIFY(layer(u"motion"_s, ring) != ringNow);
}

// Rows of the own bookings' room cards enter and pulse from a picture of their face: the face of
// each row is painted once, and the frames of the pulse paint only the ring.
void TstRoomBookingDetails::roomRowsPaintTheirFaceOnce()
{
    Motion::setEnabled(true);
    const auto motionOff = qScopeGuard([] { Motion::setEnabled(false); });
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    for (int i = 0; i < 40; ++i)
        seedRoomBooking(f, app.userId, u"PENDING"_s);
    app.router->go(u"/app/my-bookings"_s);
    auto* screen = app.window.findChild<MyBookingsScreen*>();
    QVERIFY(screen);
    RoomCardList* rows = screen->newRoomCards();
    QWidget* card = rows->card();
    QVERIFY(card);
    QHash<QString, int> faces;
    int rings = 0, wholes = 0;
    PaintWatch watch([&](QWidget* painted, const QPaintEvent*) {
        const QString layer = painted->property("layer").toString();
        // A face is painted again at another width only (the page's scroll bar may come after the
        // first frame when the rows arrive).
        if (layer == u"still"_s)
            ++faces[painted->property("record").toJsonObject().value(u"id"_s).toString() + u" at "_s + QString::number(painted->width())];
        else if (layer == u"motion"_s) ++rings;
        else ++wholes;
    });
    card->installEventFilter(&watch);
    QTRY_VERIFY(screen->loadsDone() > 0);
    QCOMPARE(rows->count(), 40);
    QTRY_VERIFY(rings >= 30);
    QVERIFY(!faces.isEmpty());
    for (auto it = faces.cbegin(); it != faces.cend(); ++it) QVERIFY2(it.value() == 1, qPrintable(it.key()));
    QCOMPARE(wholes, 0);
}

void TstRoomBookingDetails::bookingEntryOpensTheRoomsFlow()
{
    RealtimeFixture f;
    const QString otto = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    QVERIFY(!Registry::instance().parts(QString(booking_flow_parts::kRoomsEntry)).isEmpty());
    seedRoomBooking(f, otto, u"APPROVED"_s, {{u"room"_s, u"BRIEFING_ROOM"_s}, {u"date"_s, kBookingDay}, {u"startTime"_s, u"14:00"_s},
                                            {u"endTime"_s, u"15:00"_s}});
    app.router->go(u"/app/book"_s);
    QAbstractButton* roomChoice = nullptr;
    QTRY_VERIFY((roomChoice = app.router->currentPage()->findChild<QAbstractButton*>(u"bookCard2"_s)) != nullptr);
    QTest::mouseClick(roomChoice, Qt::LeftButton);

    // Step 1: the rooms of today, under "Choose a room".
    auto* entry = panelChild<QWidget>(app.window, u"roomsEntryPanel"_s);
    QCOMPARE(entry->findChild<QLabel*>(u"roomsStepChip"_s)->text(), u"Step 1 of 3"_s);
    auto* screen = entry->findChild<RoomsScreen*>();
    QTRY_VERIFY(!screen->isLoading());
    QTRY_VERIFY(screen->isVisible());
    // A day that fails to load leaves the panel as tall as it was.
    PanelRoute* panel = topPanelRoute(&app.window);
    const int tall = panel->surfaceGeometry().height();
    f.backend->overrideNext("GET", u"/api/rooms/availability/2025-03-11"_s, {.status = 500, .body = QByteArrayLiteral(R"({"message":"Rooms are resting"})")});
    QTest::mouseClick(screen->findChild<QToolButton*>(u"roomsDay2"_s), Qt::LeftButton);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"roomsError"_s)->isVisible());
    QCOMPARE(panel->surfaceGeometry().height(), tall);
    QTest::mouseClick(screen->findChild<QToolButton*>(u"roomsDay1"_s), Qt::LeftButton);
    QTRY_VERIFY(!screen->isLoading());

    // Step 2 and Back to the rooms, in the same panel.
    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_BRIEFING_ROOM"_s), Qt::LeftButton);
    auto* sheet = panelChild<RoomDaySheet>(app.window);
    QTRY_VERIFY(sheet->isVisible());
    QVERIFY(!screen->isVisible());
    QCOMPARE(sheet->findChild<QLabel*>(u"roomsStepChip"_s)->text(), u"Step 2 of 3"_s);
    QTest::mouseClick(sheet->findChild<QToolButton*>(u"roomsBack"_s), Qt::LeftButton);
    QTRY_VERIFY(screen->isVisible());
    QCOMPARE(topPanelRoute(&app.window)->findChild<QWidget*>(u"roomsEntryPanel"_s), entry);

    // Step 3 from a fresh sheet; a clash keeps what was typed, then the booking goes through.
    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_BRIEFING_ROOM"_s), Qt::LeftButton);
    RoomDaySheet* again = nullptr;
    QTRY_VERIFY((again = topPanelRoute(&app.window)->findChild<RoomDaySheet*>()) && again->isVisible());
    QTest::mouseClick(again->findChild<QPushButton*>(u"roomBook"_s), Qt::LeftButton);
    auto* form = panelChild<RoomBookingForm>(app.window);
    QTRY_VERIFY(form->isVisible());
    QCOMPARE(form->findChild<QLabel*>(u"roomsStepChip"_s)->text(), u"Step 3 of 3"_s);
    form->pick(true, 14 * 60 + 30);
    form->pick(false, 15 * 60 + 30);
    QTest::keyClicks(form->findChild<QPlainTextEdit*>(u"roomPurpose"_s), u"Design review"_s);
    auto* attendees = form->findChild<QLineEdit*>(u"roomAttendees"_s);
    attendees->clear();
    QTest::keyClicks(attendees, u"6"_s);
    auto* submit = form->findChild<QPushButton*>(u"roomSubmit"_s);
    QTest::mouseClick(submit, Qt::LeftButton);
    QTRY_COMPARE(form->message(), u"Failed to book room: The room is already booked at that time"_s);
    QCOMPARE(form->findChild<QPlainTextEdit*>(u"roomPurpose"_s)->toPlainText(), u"Design review"_s);
    QCOMPARE(attendees->text(), u"6"_s);
    form->pick(true, 15 * 60);
    form->pick(false, 16 * 60);
    QTest::mouseClick(submit, Qt::LeftButton);
    QTRY_VERIFY(app.router->location().startsWith(u"/app/my-bookings?roomBookingId="_s));
    // The flow's panel has gone; the own bookings open the new room booking's drawer.
    QTRY_VERIFY(topPanelRoute(&app.window) && topPanelRoute(&app.window)->findChild<QWidget*>(u"roomBookingDetails"_s));
    const QJsonObject made = f.backend->data().roomBookings.all().last();
    QCOMPARE(made.value(u"room"_s).toString(), u"BRIEFING_ROOM"_s);
    QCOMPARE(made.value(u"startTime"_s).toString(), u"15:00"_s);
    QCOMPARE(made.value(u"status"_s).toString(), u"PENDING"_s);
}

void TstRoomBookingDetails::actionTilesReadInEitherTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

// Every action tile, the red Cancel and the green Approve among them, keeps its label and icon at a
// contrast of at least 4.5 to 1 against its own surface.
void TstRoomBookingDetails::actionTilesReadInEitherTheme()
{
    QFETCH(bool, dark);
    ThemeProvider theme;
    if (theme.isDark() != dark)
        theme.toggleTheme();
    ThemeProvider::setCurrent(&theme);
    const auto restore = qScopeGuard([] { ThemeProvider::setCurrent(nullptr); });
    RealtimeFixture f;
    const QString otto = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"ADMIN"_s});
    const QJsonObject r = seedRoomBooking(f, otto, u"PENDING"_s);
    Drawer d = openDrawer(app, r.value(u"id"_s).toString());
    QWidget* actions = d.view->findChild<QWidget*>(u"roomActions"_s);
    QVERIFY(actions);
    const QList<QToolButton*> tiles = actions->findChildren<QToolButton*>();
    QVERIFY(tiles.size() >= 2);
    for (QToolButton* tile : tiles) {
        QTRY_VERIFY(tile->isVisible() && !tile->size().isEmpty());
        const QImage face = tile->grab().toImage();
        const QColor surface = face.pixelColor(face.width() / 2, 4);
        // The ink is the pixel that stands out most from the surface (glyphs reach their full colour).
        double best = 1;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                best = std::max(best, test::contrastRatio(face.pixelColor(x, y), surface));
        QVERIFY2(best >= 4.5, qPrintable(u"%1: %2"_s.arg(tile->objectName()).arg(best)));
    }
}

ORVO_TEST_MAIN(TstRoomBookingDetails)
#include "tst_room_booking_details.moc"
