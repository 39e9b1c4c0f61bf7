// The rooms screen, its day sheet and its booking form against the stand-in backend, driven as a
// person would: the cards' figures, the sheet's timeline, the form's checks and a clash with the
// backend's message, the three steps of the flow, the quiet refresh and a booking of someone else
// that arrives over the realtime channel while the sheet is open.
#include "signed_in_app.h"

#include "core/motion.h"
#include "core/theme_provider.h"
#include "fake_clock.h"
#include "notifications/realtime_service.h"
#include "rooms/ui/room_booking_form.h"
#include "rooms/ui/room_card.h"
#include "rooms/ui/room_day_sheet.h"
#include "rooms/ui/rooms_screen.h"
#include "ui/adaptive_panel.h"
#include "ui/elided_label.h"
#include "ui/notice_room.h"
#include "ui/panel_route.h"
#include "ui/snack_bar.h"

#include "realtime_events.h"
#include "stand_in_data.h"
#include "room_endpoints.h"
#include "test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
// The fixture clock's day: Monday 2025-03-10, 09:00 UTC.
const QString kDay = u"2025-03-10"_s;
constexpr int kNotch = RoomsScreen::kSwipeNotch;

QJsonObject addRoomBooking(RealtimeFixture& f, const QString& room, const QString& start, const QString& end, const QString& status,
                           const QString& ownerId, const QString& date = kDay)
{
    return f.backend->data().roomBookings.add(QJsonObject{{u"id"_s, f.backend->data().newId(u"rb"_s)}, {u"room"_s, room},
                                                          {u"date"_s, date}, {u"startTime"_s, start}, {u"endTime"_s, end},
                                                          {u"purpose"_s, u"Quarterly plan"_s}, {u"attendees"_s, 4},
                                                          {u"status"_s, status}, {u"bookedById"_s, ownerId}});
}

template <typename T>
T* inPanel(QWidget& window, const QString& name = {})
{
    T* found = nullptr;
    [&] { QTRY_VERIFY((found = topPanelRoute(&window) ? topPanelRoute(&window)->findChild<T*>(name) : nullptr) != nullptr); }();
    return found;
}

int requestsTo(RealtimeFixture& f, const QString& path)
{
    int n = 0;
    for (const auto& r : f.backend->requests())
        if (QString::fromLatin1(r.rawPath) == path)
            ++n;
    return n;
}
}  // namespace

class TstRoomsScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        qputenv("TZ", "UTC");
    }

    void cardsShowTheDayAndTheSheetItsTimeline();
    void bookingFlowWithAClash();
    void flowStepsCarryChipsAndBack();
    void aClickBesideTheFormStepKeepsThePanel();
    void todayRefreshesQuietlyAndOtherDaysDoNot();
    void anotherClientsBookingReachesTheOpenSheet();
    void failedLoadShowsTheErrorAndRetries();
    void aCreatedBookingWithoutAnIdIsNoFailure();
    void aCreatedBookingPlaysTheCelebrationInTheFormsPlace();
    void anAnswerAfterTheFormWasClosedTakesNobodyAnywhere_data();
    void anAnswerAfterTheFormWasClosedTakesNobodyAnywhere();
    void aSwipeAcrossTheStripChangesTheWeek();
    void onASaturdayTheWeekendNoticeShows();
    void markupInASlotIsShownAsTyped();
    void weekStripColoursFollowTheTheme_data();
    void weekStripColoursFollowTheTheme();
    void cardIconLeadsItsNameInEitherDirection();
};

void TstRoomsScreen::cardsShowTheDayAndTheSheetItsTimeline()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    addRoomBooking(f, u"CONFERENCE_ROOM"_s, u"08:30"_s, u"09:30"_s, u"APPROVED"_s, other);
    addRoomBooking(f, u"CONFERENCE_ROOM"_s, u"10:15"_s, u"10:45"_s, u"PENDING"_s, other);
    addRoomBooking(f, u"AGILE_SPACE"_s, u"09:30"_s, u"10:00"_s, u"APPROVED"_s, other);
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(!screen->isLoading());
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 10));

    auto* conference = screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s);
    auto* agile = screen->findChild<RoomCard*>(u"roomCard_AGILE_SPACE"_s);
    QVERIFY(conference->isVisible());
    QVERIFY(conference->isBusy());  // 09:00 lies in 08:30-09:30
    QCOMPARE(conference->badgeText(), u"BUSY"_s);
    QCOMPARE(conference->approved(), 1);
    QCOMPARE(conference->pending(), 1);
    QCOMPARE(conference->usageText(), u"8% used"_s);
    QVERIFY(!agile->isBusy());  // 09:30-10:00 starts later
    QCOMPARE(agile->badgeText(), u"11h free"_s);  // 09:30-10:00 takes hour 9
    QVERIFY(!screen->findChild<QPushButton*>(u"roomsToday"_s)->isEnabled());

    QTest::mouseClick(conference, Qt::LeftButton);
    auto* sheet = inPanel<RoomDaySheet>(app.window);
    QCOMPARE(sheet->findChild<ElidedLabel*>(u"roomsTitle"_s)->fullText(), u"Conference Room"_s);
    QCOMPARE(sheet->findChild<ElidedLabel*>(u"roomsSubtitle"_s)->fullText(), u"Capacity: 20 · Mon, Mar 10"_s);
    QVERIFY(!sheet->findChild<QWidget*>(u"roomsStepChip"_s));
    QVERIFY(!sheet->findChild<QWidget*>(u"roomsBack"_s));
    QTRY_COMPARE(sheet->findChildren<QWidget*>(u"bookedBlock"_s).size(), 2);
    // 08:00, the 08:30-09:30 block, then 09:30 … 10:00, the 10:15 block, then 11:00 onwards.
    QList<int> freeMinutes;
    for (QWidget* row : sheet->findChildren<QWidget*>(u"freeRow"_s))
        freeMinutes << row->property("minute").toInt();
    QCOMPARE(freeMinutes.first(), 480);
    QVERIFY(!freeMinutes.contains(540));
    QVERIFY(freeMinutes.contains(570));
    QVERIFY(!freeMinutes.contains(630));
    QVERIFY(freeMinutes.contains(660));
    QCOMPARE(freeMinutes.size(), 24 - 3);  // 08:30, 09:00 and 10:30 are taken

    // The pending slot's detail names its status.
    QWidget* pendingBlock = sheet->findChildren<QWidget*>(u"bookedBlock"_s).last();
    QTest::mouseClick(pendingBlock->findChild<QWidget*>(u"bookedBox"_s), Qt::LeftButton);
    auto* detail = inPanel<QWidget>(app.window, u"slotDetail"_s);
    QCOMPARE(detail->findChild<QLabel*>(u"slotStatus"_s)->text(), u"Pending"_s);
    closePanel(detail);
    closePanel(sheet);
}

void TstRoomsScreen::bookingFlowWithAClash()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    addRoomBooking(f, u"BRIEFING_ROOM"_s, u"11:00"_s, u"12:00"_s, u"APPROVED"_s, other);
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());

    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_BRIEFING_ROOM"_s), Qt::LeftButton);
    auto* sheet = inPanel<RoomDaySheet>(app.window);
    QTest::mouseClick(sheet->findChild<QPushButton*>(u"roomBook"_s), Qt::LeftButton);
    auto* form = inPanel<RoomBookingForm>(app.window);
    // Today at 09:00: the form opens on the next half hour.
    QCOMPARE(form->findChild<QPushButton*>(u"roomStart"_s)->text(), u"09:00"_s);
    QCOMPARE(form->findChild<QPushButton*>(u"roomEnd"_s)->text(), u"09:30"_s);

    // Field checks first: nothing is sent.
    auto* submit = form->findChild<QPushButton*>(u"roomSubmit"_s);
    auto* purpose = form->findChild<QPlainTextEdit*>(u"roomPurpose"_s);
    auto* attendees = form->findChild<QLineEdit*>(u"roomAttendees"_s);
    attendees->clear();
    QTest::keyClicks(purpose, u"   "_s);
    QTest::mouseClick(submit, Qt::LeftButton);
    QTRY_VERIFY(form->findChild<QLabel*>(u"roomPurposeError"_s)->isVisible());
    QCOMPARE(form->findChild<QLabel*>(u"roomPurposeError"_s)->text(), u"Required"_s);
    QCOMPARE(form->findChild<QLabel*>(u"roomAttendeesError"_s)->text(), u"Required"_s);
    // The start has passed at 09:00 itself.
    purpose->clear();
    QTest::keyClicks(purpose, u"Design review"_s);
    QTest::keyClicks(attendees, u"16"_s);
    QTest::mouseClick(submit, Qt::LeftButton);
    QTRY_COMPARE(form->message(), u"Cannot book a time in the past"_s);
    // The start's half-hour picker from the keyboard: the hours have it, Down turns them, Enter is Done.
    QTest::mouseClick(form->findChild<QPushButton*>(u"roomStart"_s), Qt::LeftButton);
    QComboBox* hours = nullptr;
    QTRY_VERIFY((hours = inPanel<QComboBox>(app.window, u"pickerHour"_s)) && hours->hasFocus());
    QCOMPARE(hours->currentText(), u"09"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(form->span().start, 11 * 60);
    QCOMPARE(form->span().end, 11 * 60 + 30);  // the end follows the start
    form->pick(true, 11 * 60 + 30);  // 11:30 → the end follows to 12:00
    QCOMPARE(form->span().end, 12 * 60);
    QTest::mouseClick(submit, Qt::LeftButton);
    QTRY_COMPARE(form->message(), u"Attendees exceeds room capacity of 15"_s);
    attendees->clear();
    QTest::keyClicks(attendees, u"6"_s);

    // A clash: the backend's message shows and everything typed stays.
    const int before = f.backend->data().roomBookings.all().size();
    QTest::mouseClick(submit, Qt::LeftButton);
    QTRY_COMPARE(form->message(), u"Failed to book room: The room is already booked at that time"_s);
    // In a red snack bar at the window's foot.
    const SnackBar* bar = SnackBar::shownIn(&app.window);
    QCOMPARE(bar->text(), form->message());
    QCOMPARE(bar->color(), QColor::fromRgba(0xFFEF4444));
    QCOMPARE(bar->geometry().bottom() + 1, app.window.height() - NoticeRoom::kMargin);
    QCOMPARE(purpose->toPlainText(), u"Design review"_s);
    QCOMPARE(attendees->text(), u"6"_s);
    QVERIFY(submit->isEnabled());
    QCOMPARE(f.backend->data().roomBookings.all().size(), before);

    // A free span goes through; the user lands on the new booking in their own bookings.
    form->pick(true, 12 * 60);
    form->pick(false, 13 * 60);
    QTest::mouseClick(submit, Qt::LeftButton);
    QTRY_VERIFY(app.router->location().startsWith(u"/app/my-bookings?roomBookingId="_s));
    QCOMPARE(f.backend->data().roomBookings.all().size(), before + 1);
    const QJsonObject made = f.backend->data().roomBookings.all().last();
    QCOMPARE(made.value(u"startTime"_s).toString(), u"12:00"_s);
    QCOMPARE(made.value(u"purpose"_s).toString(), u"Design review"_s);
    QVERIFY(app.router->location().endsWith(made.value(u"id"_s).toString()));
}

void TstRoomsScreen::flowStepsCarryChipsAndBack()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    QPointer<RoomsScreen> screen;
    PanelOptions options;
    auto opening = showAdaptivePanel(&app.window, [&screen](QWidget* context) { return screen = new RoomsScreen(true, context); }, options);
    QTRY_VERIFY(screen && !screen->isLoading());
    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_THINKING_SPACE"_s), Qt::LeftButton);
    auto* sheet = inPanel<RoomDaySheet>(app.window);
    QTRY_VERIFY(sheet->isVisible());
    QCOMPARE(sheet->findChild<QLabel*>(u"roomsStepChip"_s)->text(), u"Step 2 of 3"_s);
    QTest::mouseClick(sheet->findChild<QPushButton*>(u"roomBook"_s), Qt::LeftButton);
    auto* form = inPanel<RoomBookingForm>(app.window);
    QTRY_VERIFY(form->isVisible());
    QCOMPARE(form->findChild<QLabel*>(u"roomsStepChip"_s)->text(), u"Step 3 of 3"_s);
    // Back from the form brings a fresh sheet of the same room.
    QTest::mouseClick(form->findChild<QToolButton*>(u"roomsBack"_s), Qt::LeftButton);
    RoomDaySheet* again = nullptr;
    auto freshSheet = [&] {
        for (RoomDaySheet* s : topPanelRoute(&app.window)->findChildren<RoomDaySheet*>())
            if (s != sheet && s->isVisible())
                return s;
        return static_cast<RoomDaySheet*>(nullptr);
    };
    QTRY_VERIFY((again = freshSheet()) != nullptr);
    QCOMPARE(again->room(), RoomType::THINKING_SPACE);
    QCOMPARE(again->findChild<QLabel*>(u"roomsStepChip"_s)->text(), u"Step 2 of 3"_s);
    closePanel(again);
    closePanel(screen);
}

// The flow's panel, opened as the booking page opens it (a click beside it closes it), at the
// form (step 3 of 3) with a purpose typed: a click on the dimmed space beside it keeps it open and
// what was typed; Esc still closes it. Back at the day sheet, which holds no input, a click beside
// closes it again.
void TstRoomsScreen::aClickBesideTheFormStepKeepsThePanel()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    QPointer<RoomsScreen> screen;
    auto opening = showAdaptivePanel(&app.window, [&screen](QWidget* context) { return screen = new RoomsScreen(true, context); });
    QTRY_VERIFY(screen && !screen->isLoading());
    PanelRoute* route = topPanelRoute(&app.window);
    QVERIFY(route && route->isDismissible());
    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_THINKING_SPACE"_s), Qt::LeftButton);
    auto* sheet = inPanel<RoomDaySheet>(app.window);
    QTRY_VERIFY(sheet->isVisible());
    QTest::mouseClick(sheet->findChild<QPushButton*>(u"roomBook"_s), Qt::LeftButton);
    auto* form = inPanel<RoomBookingForm>(app.window);
    QTRY_VERIFY(form->isVisible());
    auto* purpose = form->findChild<QPlainTextEdit*>(u"roomPurpose"_s);
    QVERIFY(purpose);
    purpose->setFocus();
    QTest::keyClicks(purpose, u"Quarterly plan"_s);
    const QPoint beside(4, 4);
    QVERIFY(!route->surface()->geometry().contains(beside));
    QTest::mouseClick(route, Qt::LeftButton, {}, beside);
    QVERIFY(!route->isClosing());
    QCOMPARE(topPanelRoute(&app.window), route);
    QCOMPARE(purpose->toPlainText(), u"Quarterly plan"_s);

    // Back to the day sheet: nothing typed there, a click beside closes the panel.
    QTest::mouseClick(form->findChild<QToolButton*>(u"roomsBack"_s), Qt::LeftButton);
    QTRY_VERIFY(!form->isVisible());
    QTest::mouseClick(route, Qt::LeftButton, {}, beside);
    QVERIFY(route->isClosing());

    // The form on its own page's panel (no step chips) keeps to the same rule; Esc closes it.
    QPointer<RoomsScreen> page = new RoomsScreen(false, &app.window);
    page->setGeometry(app.window.rect());
    page->show();
    QTRY_VERIFY(!page->isLoading());
    QTest::mouseClick(page->findChild<RoomCard*>(u"roomCard_BRIEFING_ROOM"_s), Qt::LeftButton);
    auto* own = inPanel<RoomDaySheet>(app.window);
    QTRY_VERIFY(own->isVisible());
    QTest::mouseClick(own->findChild<QPushButton*>(u"roomBook"_s), Qt::LeftButton);
    auto* ownForm = inPanel<RoomBookingForm>(app.window);
    QTRY_VERIFY(ownForm->isVisible());
    PanelRoute* ownRoute = topPanelRoute(&app.window);
    QTest::mouseClick(ownRoute, Qt::LeftButton, {}, beside);
    QVERIFY(!ownRoute->isClosing());
    QTest::keyClick(&app.window, Qt::Key_Escape);
    QVERIFY(ownRoute->isClosing());
    delete page;
}

void TstRoomsScreen::todayRefreshesQuietlyAndOtherDaysDoNot()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    const QString todayPath = u"/api/rooms/availability/"_s + kDay;
    QCOMPARE(requestsTo(f, todayPath), 1);
    const QString other = f.addUser(u"otto"_s);
    addRoomBooking(f, u"AGILE_SPACE"_s, u"08:00"_s, u"12:00"_s, u"APPROVED"_s, other);
    QSignalSpy loaded(screen, &RoomsScreen::loaded);
    f.clock.advance(RoomsScreen::kRefreshMs);
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(requestsTo(f, todayPath), 2);
    QVERIFY(screen->findChild<RoomCard*>(u"roomCard_AGILE_SPACE"_s)->isVisible());  // no spinner meanwhile
    QCOMPARE(screen->findChild<RoomCard*>(u"roomCard_AGILE_SPACE"_s)->badgeText(), u"BUSY"_s);  // 08:00-12:00 at 09:00:30

    // On tomorrow the ticks do nothing.
    QTest::mouseClick(screen->findChild<QToolButton*>(u"roomsDay2"_s), Qt::LeftButton);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 11));
    QTRY_VERIFY(!screen->isLoading());
    const int all = f.backend->requests().size();
    f.clock.advance(RoomsScreen::kRefreshMs * 2);
    QCoreApplication::processEvents();
    QCOMPARE(f.backend->requests().size(), all);

    // A past day cannot be chosen; the next week starts on its Monday.
    QTest::mouseClick(screen->findChild<QToolButton*>(u"roomsDay0"_s), Qt::LeftButton);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 11));
    QTest::mouseClick(screen->findChild<QToolButton*>(u"roomsNextWeek"_s), Qt::LeftButton);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 17));
    QTest::mouseClick(screen->findChild<QPushButton*>(u"roomsToday"_s), Qt::LeftButton);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 10));
    QCOMPARE(screen->weekOffset(), 1);
}

void TstRoomsScreen::anotherClientsBookingReachesTheOpenSheet()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s), Qt::LeftButton);
    auto* sheet = inPanel<RoomDaySheet>(app.window);
    QCOMPARE(sheet->findChildren<QWidget*>(u"bookedBlock"_s).size(), 0);

    const QString other = f.addUser(u"otto"_s);
    const QJsonObject made = addRoomBooking(f, u"CONFERENCE_ROOM"_s, u"14:00"_s, u"15:00"_s, u"PENDING"_s, other);
    standin::RealtimeEvents::roomBookingCreated(*f.backend, standin::RoomEndpoints::shown(*f.backend, made));
    QTRY_COMPARE(sheet->findChildren<QWidget*>(u"bookedBlock"_s).size(), 1);
    QCOMPARE(screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s)->pending(), 1);

    // Moved to another day by its owner: it leaves the shown day.
    QJsonObject* moved = f.backend->data().roomBookings.find(made.value(u"id"_s).toString());
    moved->insert(u"previousDate"_s, kDay);
    moved->insert(u"date"_s, u"2025-03-12"_s);
    standin::RealtimeEvents::roomBookingUpdated(*f.backend, standin::RoomEndpoints::shown(*f.backend, *moved));
    QTRY_COMPARE(sheet->findChildren<QWidget*>(u"bookedBlock"_s).size(), 0);
    QCOMPARE(screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s)->pending(), 0);
    closePanel(sheet);
}

void TstRoomsScreen::failedLoadShowsTheErrorAndRetries()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    f.backend->setOverride("GET", u"/api/rooms/availability/"_s + kDay,
                           {.status = 500, .body = QByteArrayLiteral(R"({"message":"Rooms are resting"})")});
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    QTRY_VERIFY(screen->findChild<QWidget*>(u"roomsError"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"roomsErrorText"_s)->text(), u"Rooms are resting"_s);
    f.backend->clearOverrides();
    QTest::mouseClick(screen->findChild<QPushButton*>(u"roomsRetry"_s), Qt::LeftButton);
    QTRY_VERIFY(screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s)->isVisible());
}

void TstRoomsScreen::aCreatedBookingWithoutAnIdIsNoFailure()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    // The backend took the booking but its reply names no id: the form must not call that a
    // failure (a second press would book the room twice); the user lands on their bookings.
    f.backend->overrideNext("POST", u"/api/rooms"_s, {.status = 201, .body = QByteArrayLiteral(R"({"booking":{"status":"PENDING"}})")});
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s), Qt::LeftButton);
    auto* sheet = inPanel<RoomDaySheet>(app.window);
    QTest::mouseClick(sheet->findChild<QPushButton*>(u"roomBook"_s), Qt::LeftButton);
    auto* form = inPanel<RoomBookingForm>(app.window);
    QPointer<RoomBookingForm> guard(form);
    form->pick(true, 10 * 60);
    form->pick(false, 11 * 60);
    QTest::keyClicks(form->findChild<QPlainTextEdit*>(u"roomPurpose"_s), u"Design review"_s);
    QTest::mouseClick(form->findChild<QPushButton*>(u"roomSubmit"_s), Qt::LeftButton);
    QTRY_COMPARE(app.router->location(), u"/app/my-bookings"_s);
    QTRY_VERIFY(!guard || !guard->isVisible());
    QCOMPARE(f.backend->countRequests("POST", u"/api/rooms"_s), 1);
}

void TstRoomsScreen::aCreatedBookingPlaysTheCelebrationInTheFormsPlace()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s), Qt::LeftButton);
    auto* sheet = inPanel<RoomDaySheet>(app.window);
    QTest::mouseClick(sheet->findChild<QPushButton*>(u"roomBook"_s), Qt::LeftButton);
    auto* form = inPanel<RoomBookingForm>(app.window);
    QPointer<PanelRoute> panel(PanelRoute::of(form));
    QVERIFY(panel);
    form->pick(true, 10 * 60);
    form->pick(false, 11 * 60);
    QTest::keyClicks(form->findChild<QPlainTextEdit*>(u"roomPurpose"_s), u"Design review"_s);
    // As people see it: the celebration plays before the own bookings open.
    Motion::setEnabled(true);
    const auto motionOff = qScopeGuard([] { Motion::setEnabled(false); });
    QTest::mouseClick(form->findChild<QPushButton*>(u"roomSubmit"_s), Qt::LeftButton);
    QWidget* celebration = nullptr;
    QTRY_VERIFY(panel && (celebration = panel->findChild<QWidget*>(u"bookingCreatedCelebration"_s)) && celebration->isVisible());
    QVERIFY(!form->isVisible());
    QCOMPARE(topPanelRoute(&app.window), panel.data());
    QVERIFY(!panel->isDismissible());
    QVERIFY(!app.router->location().startsWith(u"/app/my-bookings"_s));
    // Once it has played its panel closes and the new room booking's drawer opens.
    QTRY_VERIFY_WITH_TIMEOUT(app.router->location().startsWith(u"/app/my-bookings?roomBookingId="_s), 10000);
    QTRY_VERIFY(!panel);
    QCOMPARE(f.backend->countRequests("POST", u"/api/rooms"_s), 1);
}

void TstRoomsScreen::anAnswerAfterTheFormWasClosedTakesNobodyAnywhere_data()
{
    QTest::addColumn<QString>("goTo");
    QTest::newRow("the rooms page stays") << QString();
    QTest::newRow("another page") << u"/app/support"_s;
}

// The booking's answer comes after the person closed its form (and maybe went on to another page):
// the booking is made, nobody is taken to it from wherever they are, and the form's draft goes
// with it, so that the form does not offer to book it a second time.
void TstRoomsScreen::anAnswerAfterTheFormWasClosedTakesNobodyAnywhere()
{
    QFETCH(QString, goTo);
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    const auto openForm = [&app](RoomsScreen* on) {
        QTest::mouseClick(on->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s), Qt::LeftButton);
        auto* sheet = inPanel<RoomDaySheet>(app.window);
        QTest::mouseClick(sheet->findChild<QPushButton*>(u"roomBook"_s), Qt::LeftButton);
        return inPanel<RoomBookingForm>(app.window);
    };
    auto* form = openForm(screen);
    QPointer<PanelRoute> panel(PanelRoute::of(form));
    form->pick(true, 10 * 60);
    form->pick(false, 11 * 60);
    QTest::keyClicks(form->findChild<QPlainTextEdit*>(u"roomPurpose"_s), u"Design review"_s);
    const auto before = f.backend->data().roomBookings.all().size();
    f.backend->overrideNext("POST", u"/api/rooms"_s, standin::Override{.hold = true});
    QTest::mouseClick(form->findChild<QPushButton*>(u"roomSubmit"_s), Qt::LeftButton);
    QTRY_COMPARE(f.backend->heldCount(), qsizetype(1));
    QTest::keyClick(&app.window, Qt::Key_Escape);
    QTRY_VERIFY(!panel);
    if (!goTo.isEmpty())
        app.router->go(goTo);
    const QString where = app.router->location();

    f.backend->releaseHeld();
    f.settle();
    f.settle();
    QCOMPARE(f.backend->data().roomBookings.all().size(), before + 1);
    QCOMPARE(app.router->location(), where);
    QVERIFY(!topPanelRoute(&app.window));

    // Back at the same room and day, the form starts empty: nothing offers the booking again.
    app.router->go(u"/app/book/rooms"_s);
    screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(screen && !screen->isLoading());
    form = openForm(screen);
    QCOMPARE(form->findChild<QPlainTextEdit*>(u"roomPurpose"_s)->toPlainText(), QString());
    QCOMPARE(f.backend->countRequests("POST", u"/api/rooms"_s), 1);
}

void TstRoomsScreen::aSwipeAcrossTheStripChangesTheWeek()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    auto* wednesday = screen->findChild<QToolButton*>(u"roomsDay3"_s);
    const QPointF at(wednesday->width() / 2.0, wednesday->height() / 2.0);
    // Over the strip (a scroll over one of its days reaches it, as the days take none).
    auto* strip = screen->findChild<QWidget*>(u"roomsWeekStrip"_s);
    auto scroll = [&](int dx, int dy) {
        const QPointF over = wednesday->mapTo(strip, at);
        QWheelEvent wheel(over, strip->mapToGlobal(over), {}, QPoint(dx, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip, &wheel);
    };
    // Towards the left is the next week: its Monday is chosen, as with the button.
    scroll(-kNotch, 0);
    QCOMPARE(screen->weekOffset(), 1);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 17));
    // Half notches add up; an upright scroll is no swipe.
    scroll(kNotch / 2, 0);
    scroll(0, -kNotch);
    QCOMPARE(screen->weekOffset(), 1);
    scroll(kNotch / 2, 0);
    QCOMPARE(screen->weekOffset(), 0);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 10));

    // A drag across the days turns the week and picks none of them; a short one is a tap.
    const QPoint centre = at.toPoint();
    QTest::mousePress(wednesday, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(wednesday, Qt::LeftButton, {}, centre + QPoint(RoomsScreen::kDragDistance + 10, 4));
    QCOMPARE(screen->weekOffset(), -1);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 3));
    QTest::mouseClick(screen->findChild<QToolButton*>(u"roomsNextWeek"_s), Qt::LeftButton);
    QTest::mousePress(wednesday, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(wednesday, Qt::LeftButton, {}, centre + QPoint(6, 0));
    QCOMPARE(screen->weekOffset(), 0);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 12));
}

void TstRoomsScreen::onASaturdayTheWeekendNoticeShows()
{
    RealtimeFixture f;
    f.clock.startAt(QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC));
    SignedInApp app(f, {u"USER"_s});
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    // Today, a Saturday, is chosen; the week runs from the Sunday before; the day is still asked for.
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 15));
    QTRY_VERIFY(!screen->isLoading());
    QCOMPARE(requestsTo(f, u"/api/rooms/availability/2025-03-15"_s), 1);
    QVERIFY(screen->findChild<QWidget*>(u"roomsWeekend"_s)->isVisible());
    QVERIFY(!screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s)->isVisible());
    auto* saturday = screen->findChild<QToolButton*>(u"roomsDay6"_s);
    QCOMPARE(saturday->property("disabledDay").toBool(), false);
    QCOMPARE(screen->findChild<QToolButton*>(u"roomsDay0"_s)->property("disabledDay").toBool(), true);
    QTest::mouseClick(screen->findChild<QToolButton*>(u"roomsNextWeek"_s), Qt::LeftButton);
    QCOMPARE(screen->selectedDate(), QDate(2025, 3, 17));
    QTRY_VERIFY(screen->findChild<RoomCard*>(u"roomCard_CONFERENCE_ROOM"_s)->isVisible());
}

void TstRoomsScreen::markupInASlotIsShownAsTyped()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    QJsonObject* slot = f.backend->data().roomBookings.find(
        addRoomBooking(f, u"AGILE_SPACE"_s, u"10:00"_s, u"11:00"_s, u"APPROVED"_s, other).value(u"id"_s).toString());
    const QString typed = u"<h1>BIG</h1><img src=\"file:///etc/hostname\">"_s;
    slot->insert(u"purpose"_s, typed);
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    QTest::mouseClick(screen->findChild<RoomCard*>(u"roomCard_AGILE_SPACE"_s), Qt::LeftButton);
    auto* sheet = inPanel<RoomDaySheet>(app.window);
    QWidget* block = nullptr;
    QTRY_VERIFY((block = sheet->findChild<QWidget*>(u"bookedBlock"_s)) != nullptr);
    QTest::mouseClick(block->findChild<QWidget*>(u"bookedBox"_s), Qt::LeftButton);
    auto* detail = inPanel<QWidget>(app.window, u"slotDetail"_s);
    // The purpose reads as typed, on a line as tall as the date's: no heading, no picture.
    const QList<QLabel*> values = detail->findChildren<QLabel*>(u"slotDetailValue"_s);
    QCOMPARE(values.size(), 4);
    QCOMPARE(values.at(2)->text(), typed);
    QCOMPARE(values.at(2)->textFormat(), Qt::PlainText);
    QCOMPARE(values.at(2)->heightForWidth(2000), values.at(0)->heightForWidth(2000));
    closePanel(detail);
    closePanel(sheet);
}

void TstRoomsScreen::weekStripColoursFollowTheTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark: white") << true;
    QTest::newRow("light: black") << false;
}

void TstRoomsScreen::weekStripColoursFollowTheTheme()
{
    QFETCH(bool, dark);
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    ThemeProvider theme;
    if (theme.isDark() != dark)
        theme.toggleTheme();
    ThemeProvider::setCurrent(&theme);
    const auto restore = qScopeGuard([] { ThemeProvider::setCurrent(nullptr); });
    app.router->go(u"/app/book/rooms"_s);
    auto* screen = qobject_cast<RoomsScreen*>(app.router->currentPage());
    QTRY_VERIFY(!screen->isLoading());
    // Monday the 10th, today and selected, is the strip's second day; Tuesday is neither.
    auto edgeOf = [screen](const QString& name) {
        auto* day = screen->findChild<QToolButton*>(name);
        return day->grab().toImage().pixelColor(6, day->height() / 2);
    };
    const QColor inverse = ThemeProvider::tokensOf(dark).onSurface;
    QCOMPARE(edgeOf(u"roomsDay1"_s), inverse);
    QVERIFY(edgeOf(u"roomsDay2"_s) != inverse);
    QTest::mouseClick(screen->findChild<QToolButton*>(u"roomsDay2"_s), Qt::LeftButton);
    QTRY_COMPARE(edgeOf(u"roomsDay2"_s), inverse);
    QVERIFY(edgeOf(u"roomsDay1"_s) != inverse);

    // "Today", enabled now, is an outlined button whose calendar mark stands out from its fill.
    auto* todayButton = screen->findChild<QPushButton*>(u"roomsToday"_s);
    QVERIFY(todayButton->isEnabled());
    todayButton->setText({});
    const QImage look = todayButton->grab().toImage();
    // Where the button leaves its fill out, the panel's colour shows through.
    QColor fill = look.pixelColor(look.width() / 2, 4);
    if (fill.alpha() < 128)
        fill = ThemeProvider::tokensOf(dark).panel;
    bool markSeen = false;
    for (int y = 4; y < look.height() - 4 && !markSeen; ++y)
        for (int x = 4; x < look.width() - 4 && !markSeen; ++x) {
            const QColor c = look.pixelColor(x, y);
            markSeen = c.alpha() > 200 && std::abs(c.lightness() - fill.lightness()) > 100;
        }
    QVERIFY(markSeen);
}

ORVO_TEST_MAIN(TstRoomsScreen)
// The room's icon stands before its name: at the left, and at the right (beside the name, which
// reads from there) when the interface reads right to left.
void TstRoomsScreen::cardIconLeadsItsNameInEitherDirection()
{
    RoomCard card(RoomType::CONFERENCE_ROOM, {});
    card.resize(300, 220);
    // The icon's place at the bottom of the photo (140 high under a 1 pixel border), from each edge.
    const QRect left(11, 112, 20, 20);
    const QRect right(269, 112, 20, 20);
    const auto blank = [](const QImage& image, const QRect& area) {
        const QRgb first = image.pixel(area.topLeft());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) != first) return false;
        return true;
    };
    const QImage leftToRight = card.grab().toImage();
    QVERIFY(!blank(leftToRight, left));
    QVERIFY(blank(leftToRight, right));
    card.setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = card.grab().toImage();
    QVERIFY(blank(rightToLeft, left));
    QVERIFY(!blank(rightToLeft, right));
}

#include "tst_rooms_screen.moc"
