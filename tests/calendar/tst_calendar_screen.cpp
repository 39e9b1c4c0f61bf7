// The engagement calendar against the stand-in backend, driven as a person would: a booking
// approved elsewhere turns a free half-day taken without a reload by hand; picking mode hands the
// tapped day to its host and the year view leads back to a month; overlapping loads keep the
// latest reply; a quiet reload that fails keeps the calendar, a failed first load shows Retry;
// opened with a draft, the page opens that booking's edit; a small window keeps each week's labels
// whole and inside their week.
#include "signed_in_app.h"
#include "shell_fixture.h"

#include "booking_outputs/ui/booking_edit_page.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "bookings/bookings_api.h"
#include "calendar/calendar_api.h"
#include "calendar/calendar_data.h"
#include "core/api_service.h"
#include "calendar/calendar_parts.h"
#include "calendar/ui/calendar_motion.h"
#include "calendar/ui/calendar_screen.h"
#include "calendar/ui/month_grid.h"
#include "calendar/ui/year_grid.h"
#include "core/l10n/locale_provider.h"
#include "core/motion.h"
#include "core/theme_provider.h"
#include "notifications/realtime_service.h"
#include "ui/adaptive_panel.h"
#include "ui/panel_route.h"
#include "ui/style.h"
#include "ui/toast_card.h"

#include "realtime_events.h"
#include "stand_in_data.h"
#include "test_environment.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
// The fixture clock's day is Monday 2025-03-10: a plain user may book from Wednesday the 12th.
const QDate kToday{2025, 3, 10};
const QDate kThursday{2025, 3, 13};

QJsonObject seedBooking(RealtimeFixture& f, const QString& owner, const QString& date, const QString& start, const QString& duration,
                 const QString& status, const QString& type = u"ORVO_VISIT"_s)
{
    auto& data = f.backend->data();
    return data.bookings.add(QJsonObject{{u"id"_s, data.newId(u"cal"_s)}, {u"date"_s, date}, {u"startTime"_s, start},
                                         {u"duration"_s, duration}, {u"engagementType"_s, type}, {u"status"_s, status},
                                         {u"companyName"_s, u"Globex"_s}, {u"expectedAttendees"_s, 12}, {u"createdById"_s, owner}});
}

void click(MonthGrid* grid, const QDate& day)
{
    QVERIFY(!grid->dayRect(day).isEmpty());
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->dayRect(day).center());
}

CalendarScreen* openCalendar(SignedInApp& app)
{
    app.router->go(u"/app/book/engagement"_s);
    auto* screen = qobject_cast<CalendarScreen*>(app.router->currentPage());
    if (screen)
        [&] { QTRY_VERIFY(screen->data().hasLoaded()); }();
    return screen;
}

int requestCount(RealtimeFixture& f, const QString& path)
{
    int n = 0;
    for (const auto& r : f.backend->requests())
        if (QString::fromLatin1(r.rawPath) == path)
            ++n;
    return n;
}
}  // namespace

class TstCalendarScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(test::motionInTests());
        qputenv("TZ", "UTC");
    }
    void cleanup()
    {
        Motion::setReducedMotion(false);
        Motion::setEnabled(test::motionInTests());
    }

    void realtimeApprovalTakesAHalfDay();
    void dayListShowsWhatTheRoleMaySee();
    void monthLabelAndDayListReadTheSameBookings_data();
    void monthLabelAndDayListReadTheSameBookings();
    void pickingModeHandsTheDayOver();
    void overlappingLoadsKeepTheLatestReply();
    void quietReloadFailureKeepsTheCalendar();
    void failedFirstLoadShowsRetry();
    void pageStartsTheFlowUnlessADraftIsOpened();
    void deletedBookingFreesItsDay();
    void othersBookingsComeWithoutTheirContacts();
    void newThemeKeepsTheViewAndTakesItsColours();
    void motionEndsWhereStillnessStands_data();
    void motionEndsWhereStillnessStands();
    void pageKeysTurnThePage_data();
    void pageKeysTurnThePage();
    void turnedMonthsArePicturedBetweenFrames();
    void mouseDragTurnsThePage_data();
    void mouseDragTurnsThePage();
    void weeksKeepTheirLabelsInASmallWindow_data();
    void weeksKeepTheirLabelsInASmallWindow();
};

void TstCalendarScreen::realtimeApprovalTakesAHalfDay()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    QJsonObject booking = seedBooking(f, other, u"2025-03-13"_s, u"10:00"_s, u"TWO_HOURS"_s, u"UNDER_REVIEW"_s);
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    MonthGrid* grid = screen->monthGrid();
    QCOMPARE(grid->month(), QDate(2025, 3, 1));
    QCOMPARE(grid->cellOf(kThursday).label, u"Pending"_s);
    QCOMPARE(grid->cellOf(QDate(2025, 3, 11)).label, u"Too soon"_s);
    QCOMPARE(screen->findChild<QLabel*>(u"calendarTitle"_s)->text(), u"March 2025"_s);
    const int loads = requestCount(f, u"/api/bookings/availability"_s);

    // A manager approves it elsewhere: the backend announces it and the morning is taken.
    booking.insert(u"status"_s, u"APPROVED"_s);
    f.backend->data().bookings.add(booking);
    standin::RealtimeEvents::bookingApproved(*f.backend, booking);
    QTRY_COMPARE(grid->cellOf(kThursday).label, u"Partial"_s);
    QCOMPARE(requestCount(f, u"/api/bookings/availability"_s), loads + 1);
    QVERIFY(screen->findChild<QWidget*>(u"calendarContent"_s)->isVisible());

    // The afternoon goes too: the day is full and a plain user can no longer tap it.
    seedBooking(f, other, u"2025-03-13"_s, u"14:00"_s, u"TWO_HOURS"_s, u"APPROVED"_s);
    standin::RealtimeEvents::bookingCreated(*f.backend, booking);
    QTRY_COMPARE(grid->cellOf(kThursday).label, u"Full"_s);
    QVERIFY(!grid->cellOf(kThursday).tappable);
}

void TstCalendarScreen::dayListShowsWhatTheRoleMaySee()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    QJsonObject approved = seedBooking(f, other, u"2025-03-13"_s, u"14:00"_s, u"TWO_HOURS"_s, u"APPROVED"_s);
    approved.insert(u"interestArea"_s, u"Data and AI"_s);
    f.backend->data().bookings.add(approved);
    seedBooking(f, other, u"2025-03-13"_s, u"09:00"_s, u"ONE_HOUR"_s, u"UNDER_REVIEW"_s);
    seedBooking(f, other, u"2025-03-13"_s, u"11:00"_s, u"ONE_HOUR"_s, u"CREATED"_s);
    seedBooking(f, other, u"2025-03-14"_s, u"09:00"_s, u"SIX_HOURS"_s, u"APPROVED"_s, u"INNOVATION_EXCHANGE"_s);
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    QCOMPARE(screen->findChild<QLabel*>(u"calendarDayEmpty"_s)->text(), u"No events"_s);

    click(screen->monthGrid(), kThursday);
    QCOMPARE(screen->viewState().selected, kThursday);
    QCOMPARE(screen->findChild<QLabel*>(u"calendarDayTitle"_s)->text(), u"Thu, Mar 13"_s);
    // A manager sees the booking under review and the approved one, in time order, but not the
    // created one; Thursday's afternoon also prepares Friday's exchange, which shows as a block.
    QTRY_COMPARE(screen->findChildren<QWidget*>(u"calendarDayCard"_s).size(), 3);
    QStringList shown;
    for (QWidget* card : screen->findChildren<QWidget*>(u"calendarDayCard"_s))
        shown << (card->property("blockLabel").isNull() ? card->findChildren<QLabel*>().at(0)->text()
                                                         : card->property("blockLabel").toString());
    QCOMPARE(shown, (QStringList{u"Globex"_s, u"Prep for IE (next day)"_s, u"Globex"_s}));
    // Staff read the booking's area of interest, with a people mark and the expected attendees.
    QWidget* withArea = screen->findChildren<QWidget*>(u"calendarDayCard"_s).at(2);
    auto* area = withArea->findChild<QLabel*>(u"calendarInterestArea"_s);
    auto* mark = withArea->findChild<QLabel*>(u"calendarAttendeesMark"_s);
    auto* attendees = withArea->findChild<QLabel*>(u"calendarAttendees"_s);
    QVERIFY(area && mark && attendees);
    QCOMPARE(area->text(), u"Data and AI"_s);
    QVERIFY(!mark->pixmap().isNull());
    QCOMPARE(attendees->text(), u"12"_s);
    QVERIFY(!screen->findChildren<QWidget*>(u"calendarDayCard"_s).at(0)->findChild<QLabel*>(u"calendarInterestArea"_s));

    // A tap on a booking leads a manager to the approvals with its drawer.
    QWidget* first = screen->findChildren<QWidget*>(u"calendarDayCard"_s).first();
    const QString id = first->property("bookingId").toString();
    QTest::mouseClick(first, Qt::LeftButton);
    QTRY_COMPARE(app.router->location(), u"/app/pending?bookingId="_s + id);
}

void TstCalendarScreen::monthLabelAndDayListReadTheSameBookings_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("listed");
    // Staff review what was sent to them; a draft or a booking back with its owner is not theirs yet.
    QTest::newRow("manager, created") << u"MANAGER"_s << u"CREATED"_s << false;
    QTest::newRow("manager, needs an edit") << u"MANAGER"_s << u"NEED_EDIT"_s << false;
    QTest::newRow("admin, needs a new date") << u"ADMIN"_s << u"NEED_RESCHEDULE"_s << false;
    QTest::newRow("manager, under review") << u"MANAGER"_s << u"UNDER_REVIEW"_s << true;
    QTest::newRow("user, created") << u"USER"_s << u"CREATED"_s << true;
    QTest::newRow("user, needs an edit") << u"USER"_s << u"NEED_EDIT"_s << true;
}

// A day's label says "Pending" exactly when the day's list shows the booking that waits: a day
// never reads "Pending" above "No events".
void TstCalendarScreen::monthLabelAndDayListReadTheSameBookings()
{
    QFETCH(QString, role);
    QFETCH(QString, status);
    QFETCH(bool, listed);
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {role});
    seedBooking(f, other, u"2025-03-13"_s, u"10:00"_s, u"ONE_HOUR"_s, status);
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    click(screen->monthGrid(), kThursday);
    QCOMPARE(screen->viewState().selected, kThursday);
    QTRY_COMPARE(screen->findChildren<QWidget*>(u"calendarDayCard"_s).size(), listed ? 1 : 0);
    QCOMPARE(screen->monthGrid()->cellOf(kThursday).label, listed ? u"Pending"_s : u"Available"_s);
    if (!listed)
        QCOMPARE(screen->findChild<QLabel*>(u"calendarDayEmpty"_s)->text(), u"No events"_s);
}

void TstCalendarScreen::pickingModeHandsTheDayOver()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    const QList<PartFactory> parts = Registry::instance().parts(QString(calendar_parts::kRescheduleDayPicker));
    QCOMPARE(parts.size(), 1);
    QWidget host;
    host.resize(900, 700);
    new QVBoxLayout(&host);
    QWidget* part = parts.first()(QVariantMap{{u"engagementType"_s, u"ORVO_VISIT"_s}}, &host);
    host.layout()->addWidget(part);
    host.show();
    auto* screen = qobject_cast<CalendarScreen*>(part);
    QVERIFY(screen);
    QTRY_VERIFY(screen->data().hasLoaded());
    QSignalSpy picked(part, SIGNAL(dayPicked(QDate)));
    QVERIFY(!screen->findChild<QWidget*>(u"calendarFlowBar"_s)->isVisible());

    click(screen->monthGrid(), QDate(2025, 3, 11));  // too soon for a plain user
    click(screen->monthGrid(), QDate(2025, 3, 15));  // a Saturday
    QCOMPARE(picked.size(), 0);
    click(screen->monthGrid(), kThursday);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first().first().toDate(), kThursday);
    QCOMPARE(screen->viewState().selected, kToday);  // the selection stays

    // The keyboard does the same from the clicked day: focus moves by days, Enter picks.
    screen->monthGrid()->setFocus();
    QTest::keyClick(screen->monthGrid(), Qt::Key_Left);
    QTest::keyClick(screen->monthGrid(), Qt::Key_Left);  // Tuesday: too soon
    QTest::keyClick(screen->monthGrid(), Qt::Key_Return);
    QCOMPARE(picked.size(), 1);
    QTest::keyClick(screen->monthGrid(), Qt::Key_Right);
    QTest::keyClick(screen->monthGrid(), Qt::Key_Return);
    QCOMPARE(picked.size(), 2);
    QCOMPARE(picked.last().first().toDate(), QDate(2025, 3, 12));

    // A day of the year view opens its month, also in picking mode.
    QTest::mouseClick(screen->findChild<QPushButton*>(u"calendarYearView"_s), Qt::LeftButton);
    YearGrid* year = screen->yearGrid();
    QTRY_VERIFY(year->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"calendarTitle"_s)->text(), u"2025"_s);
    QVERIFY(!year->cellOf(QDate(2025, 3, 11)).tappable);
    QTest::mouseClick(year, Qt::LeftButton, {}, year->dayRect(QDate(2025, 4, 8)).center());
    QTRY_VERIFY(screen->monthGrid()->isVisible());
    QCOMPARE(screen->monthGrid()->month(), QDate(2025, 4, 1));
    QCOMPARE(screen->viewState().monthPage, 13);
    QCOMPARE(picked.size(), 2);

    // Paging back stops at the first page, twelve months back.
    auto* previous = screen->findChild<QToolButton*>(u"calendarPrevious"_s);
    for (int i = 0; i < 20 && previous->isEnabled(); ++i)
        QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(screen->viewState().monthPage, 0);
    QCOMPARE(screen->monthGrid()->month(), QDate(2024, 3, 1));
    QTest::mouseClick(screen->findChild<QPushButton*>(u"calendarToday"_s), Qt::LeftButton);
    QCOMPARE(screen->monthGrid()->month(), QDate(2025, 3, 1));
}

void TstCalendarScreen::overlappingLoadsKeepTheLatestReply()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    // The first load's answer is held back and says the week is empty.
    f.backend->overrideNext("GET", u"/api/bookings/availability"_s,
                            {.body = QByteArrayLiteral(R"({"bookings":[]})"), .hold = true});
    app.router->go(u"/app/book/engagement"_s);
    auto* screen = qobject_cast<CalendarScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_COMPARE(f.backend->heldCount(), 1);
    QVERIFY(screen->data().isLoading());

    // Meanwhile a booking is approved: the live reload answers first.
    const QJsonObject approved = seedBooking(f, other, u"2025-03-13"_s, u"10:00"_s, u"TWO_HOURS"_s, u"APPROVED"_s);
    standin::RealtimeEvents::bookingApproved(*f.backend, approved);
    QTRY_COMPARE(screen->monthGrid()->cellOf(kThursday).label, u"Partial"_s);
    QVERIFY(!screen->data().isLoading());

    // The older answer arrives last and is dropped.
    f.backend->releaseHeld();
    f.settle();
    QCoreApplication::processEvents();
    QCOMPARE(screen->monthGrid()->cellOf(kThursday).label, u"Partial"_s);
}

void TstCalendarScreen::quietReloadFailureKeepsTheCalendar()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    const QJsonObject approved = seedBooking(f, other, u"2025-03-13"_s, u"10:00"_s, u"TWO_HOURS"_s, u"APPROVED"_s);
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    QCOMPARE(screen->monthGrid()->cellOf(kThursday).label, u"Partial"_s);

    f.backend->setOverride("GET", u"/api/bookings/availability"_s,
                           {.status = 500, .body = QByteArrayLiteral(R"({"error":"Calendar is resting"})")});
    const int loads = requestCount(f, u"/api/bookings/availability"_s);
    standin::RealtimeEvents::bookingUpdated(*f.backend, approved);
    QTRY_COMPARE(requestCount(f, u"/api/bookings/availability"_s), loads + 1);
    QTRY_VERIFY(!app.window.findChildren<ToastCard*>().isEmpty());
    QCOMPARE(app.window.findChildren<ToastCard*>().last()->message(), u"Calendar is resting"_s);
    QVERIFY(screen->findChild<QWidget*>(u"calendarContent"_s)->isVisible());
    QVERIFY(!screen->findChild<QWidget*>(u"calendarError"_s)->isVisible());
    QCOMPARE(screen->monthGrid()->cellOf(kThursday).label, u"Partial"_s);
}

void TstCalendarScreen::failedFirstLoadShowsRetry()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    f.backend->setOverride("GET", u"/api/bookings/availability"_s, {.body = QByteArrayLiteral(R"({"bookings":"soon"})")});
    app.router->go(u"/app/book/engagement"_s);
    auto* screen = qobject_cast<CalendarScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"calendarError"_s)->isVisible());
    QVERIFY(!screen->findChild<QLabel*>(u"calendarErrorText"_s)->text().isEmpty());
    f.backend->clearOverrides();
    QTest::mouseClick(screen->findChild<QPushButton*>(u"calendarRetry"_s), Qt::LeftButton);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"calendarContent"_s)->isVisible());
    QCOMPARE(screen->monthGrid()->cellOf(QDate(2025, 3, 12)).label, u"Available"_s);
}

void TstCalendarScreen::pageStartsTheFlowUnlessADraftIsOpened()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    const QJsonObject mine = seedBooking(f, app.userId, u"2025-04-16"_s, u"13:00"_s, u"TWO_HOURS"_s, u"NEED_EDIT"_s);
    // What the one-screen edit form asks for before it saves.
    QJsonObject* stored = f.backend->data().bookings.find(mine.value(u"id"_s).toString());
    for (const auto& [key, value] : {std::pair{u"organizationName"_s, u"Globex"_s}, {u"requesterName"_s, u"Ana"_s},
                                     {u"employeeId"_s, u"E1"_s}, {u"vertical"_s, u"BFSI"_s}, {u"organizationType"_s, u"PROSPECT"_s}})
        stored->insert(key, value);
    stored->insert(u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"a1"_s}, {u"name"_s, u"Bia Costa"_s},
                                                         {u"email"_s, u"bia@globex.io"_s}, {u"position"_s, u"CTO"_s}}});

    // Opened plainly, the page starts a new engagement flow over the calendar.
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    QTRY_VERIFY(topPanelRoute(&app.window) != nullptr);
    QCOMPARE(screen->findChild<QLabel*>(u"calendarFlowCaption"_s)->text(), u"ENGAGEMENT · DATE"_s);
    closePanel(topPanelRoute(&app.window));
    QTRY_VERIFY(topPanelRoute(&app.window) == nullptr);

    // With a draft the booking's day is shown and selected, and no new flow starts.
    app.router->go(u"/app/book/engagement?draftId="_s + mine.value(u"id"_s).toString());
    screen = qobject_cast<CalendarScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_COMPARE(screen->viewState().selected, QDate(2025, 4, 16));
    QCOMPARE(screen->monthGrid()->month(), QDate(2025, 4, 1));
    QCOMPARE(screen->findChild<QLabel*>(u"calendarFlowCaption"_s)->text(), u"ENGAGEMENT · EDITING"_s);
    QTRY_COMPARE(requestCount(f, u"/api/bookings/availability/2025-04-16"_s), 1);

    // Over it the booking's one-screen edit form opens, filled from the booking; no flow panel.
    BookingEditPage* form = nullptr;
    QTRY_VERIFY((form = app.window.findChild<BookingEditPage*>()) && form->isVisible());
    QVERIFY(topPanelRoute(&app.window) == nullptr);
    QCOMPARE(form->form().organizationName, u"Globex"_s);
    QCOMPARE(form->window(), &app.window);
    QCOMPARE(form->parentWidget()->geometry(), app.window.rect());
    // Saved, it closes and the calendar reloads its bookings.
    const int loads = requestCount(f, u"/api/bookings/availability"_s);
    QPushButton* primary = form->findChild<QPushButton*>(u"editPrimary"_s);
    QCOMPARE(primary->text(), u"Update Booking"_s);
    QTest::mouseClick(primary, Qt::LeftButton);
    QTRY_VERIFY(app.window.findChild<BookingEditPage*>() == nullptr);
    QVERIFY(f.backend->lastRequest("PATCH", u"/api/bookings/"_s + mine.value(u"id"_s).toString()));
    QTRY_VERIFY(requestCount(f, u"/api/bookings/availability"_s) > loads);
    QVERIFY(topPanelRoute(&app.window) == nullptr);

    // A draft that cannot be read says so; the calendar stays usable.
    app.router->go(u"/app/book/engagement?draftId=nope"_s);
    screen = qobject_cast<CalendarScreen*>(app.router->currentPage());
    const auto draftError = [&app] {
        for (const ToastCard* toast : app.window.findChildren<ToastCard*>())
            if (toast->message().startsWith(u"Error loading draft: "_s))
                return true;
        return false;
    };
    QTRY_VERIFY(draftError());
    QTRY_VERIFY(screen->findChild<QWidget*>(u"calendarContent"_s)->isVisible());
}

void TstCalendarScreen::motionEndsWhereStillnessStands_data()
{
    QTest::addColumn<bool>("motion");
    QTest::addColumn<bool>("reduced");
    QTest::newRow("motion") << true << false;
    QTest::newRow("reduced motion") << true << true;
    QTest::newRow("motion off") << false << false;
}

// The title's slide, the selected day's growth, the pulsing status dot and the scroll cues: with
// motion they move and come to rest where the still calendar stands at once; under reduced motion
// none of them runs.
void TstCalendarScreen::motionEndsWhereStillnessStands()
{
    QFETCH(bool, motion);
    QFETCH(bool, reduced);
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    Motion::setEnabled(motion);
    Motion::setReducedMotion(reduced);
    const bool moving = motion && !reduced;
    QCOMPARE(Motion::enabled(), moving);
    seedBooking(f, other, u"2025-03-13"_s, u"09:00"_s, u"TWO_HOURS"_s, u"UNDER_REVIEW"_s);
    seedBooking(f, other, u"2025-03-13"_s, u"14:00"_s, u"TWO_HOURS"_s, u"APPROVED"_s);
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    MonthGrid* grid = screen->monthGrid();
    auto* title = screen->findChild<SlidingTitle*>(u"calendarTitle"_s);
    QVERIFY(title);

    // Both cues show on the current month; the first title needs no slide.
    QTRY_COMPARE(screen->upCue()->opacity(), 1.0);
    QTRY_COMPARE(screen->downCue()->opacity(), 1.0);
    QVERIFY(screen->upCue()->isVisible() && screen->downCue()->isVisible());
    QCOMPARE(title->progress(), 1.0);

    // A new selected day grows in and its list rises into place, fading in; its cards' dots pulse
    // only while they wait on someone.
    auto* list = screen->findChild<RisingList*>(u"calendarDayEntries"_s);
    QVERIFY(list);
    QCOMPARE(list->progress(), 1.0);
    click(grid, kThursday);
    QCOMPARE(grid->selected(), kThursday);
    QCOMPARE(grid->selectionProgress() < 1.0, moving);
    QCOMPARE(list->progress() < 1.0, moving);
    QTRY_COMPARE(grid->selectionProgress(), 1.0);
    QTRY_COMPARE(list->progress(), 1.0);
    QCOMPARE(list->graphicsEffect(), nullptr);
    QCOMPARE(list->layout()->contentsMargins().top(), 0);
    QCOMPARE(list->noteScale(), 1.0);
    // An empty day's note grows in from 90 % where it stands.
    click(grid, QDate(2025, 3, 12));
    QCOMPARE(screen->findChild<QLabel*>(u"calendarDayEmpty"_s)->text(), u"No events"_s);
    QCOMPARE(list->noteScale() < 1.0, moving);
    QVERIFY(list->noteScale() >= 0.9);
    QCOMPARE(list->layout()->contentsMargins().top(), 0);
    QTRY_COMPARE(list->noteScale(), 1.0);
    QTRY_COMPARE(list->progress(), 1.0);
    click(grid, kThursday);
    QTRY_COMPARE(list->progress(), 1.0);

    // A new month slides in from its side and comes to rest; at once under reduced motion.
    QCOMPARE(grid->pageMotion().turnProgress(), 1.0);
    screen->findChild<QAbstractButton*>(u"calendarNext"_s)->click();
    QTRY_COMPARE(grid->month(), QDate(2025, 4, 1));
    QCOMPARE(grid->pageMotion().turnProgress() < 1.0, moving);
    QTRY_COMPARE(grid->pageMotion().turnProgress(), 1.0);
    QCOMPARE(grid->pageMotion().dragOffset(), 0.0);
    screen->findChild<QAbstractButton*>(u"calendarPrevious"_s)->click();
    QTRY_COMPARE(grid->month(), QDate(2025, 3, 1));
    QTRY_COMPARE(grid->pageMotion().turnProgress(), 1.0);
    QTRY_COMPARE(screen->findChildren<StatusDot*>(u"calendarStatusDot"_s).size(), 2);
    int pulsing = 0;
    for (StatusDot* dot : screen->findChildren<StatusDot*>(u"calendarStatusDot"_s)) {
        pulsing += dot->isPulsing();
        QVERIFY(dot->opacity() >= 0.3 && dot->opacity() <= 1.0);
        if (!dot->isPulsing())
            QCOMPARE(dot->opacity(), 1.0);
    }
    QCOMPARE(pulsing, moving ? 1 : 0);

    // The next month's title slides in; its text is the new one at once.
    QTest::mouseClick(screen->findChild<QToolButton*>(u"calendarNext"_s), Qt::LeftButton);
    QCOMPARE(title->text(), u"April 2025"_s);
    QCOMPARE(title->progress() < 1.0, moving);
    QTRY_COMPARE(title->progress(), 1.0);

    // Twelve months back the upward cue goes; the downward one twelve months ahead.
    for (int i = 0; i < 13; ++i)
        QTest::mouseClick(screen->findChild<QToolButton*>(u"calendarPrevious"_s), Qt::LeftButton);
    QCOMPARE(screen->viewState().monthPage, 0);
    QVERIFY(!screen->upCue()->isCueShown());
    QTRY_VERIFY(!screen->upCue()->isVisible());
    QCOMPARE(screen->upCue()->opacity(), 0.0);
    QCOMPARE(screen->downCue()->opacity(), 1.0);
    for (int i = 0; i < 24; ++i)
        QTest::mouseClick(screen->findChild<QToolButton*>(u"calendarNext"_s), Qt::LeftButton);
    QCOMPARE(title->text(), u"March 2026"_s);
    QTRY_VERIFY(!screen->downCue()->isVisible());
    QTRY_COMPARE(screen->upCue()->opacity(), 1.0);

    // A click on a cue reaches the day under it.
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(screen->findChild<QToolButton*>(u"calendarPrevious"_s), Qt::LeftButton);
    QTRY_COMPARE(screen->downCue()->opacity(), 1.0);
    const QDate lastRow(2025, 3, 31);
    const QRect under = grid->dayRect(lastRow);
    QVERIFY(screen->downCue()->geometry().contains(QPoint(under.center().x(), under.bottom() - 4)));
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(under.center().x(), under.bottom() - 4));
    QCOMPARE(screen->viewState().selected, lastRow);
}

void TstCalendarScreen::pageKeysTurnThePage_data()
{
    QTest::addColumn<bool>("yearView");
    QTest::addColumn<QString>("nextTitle");
    QTest::addColumn<QDate>("nextMonth");
    QTest::addColumn<QString>("previousTitle");
    QTest::addColumn<QDate>("previousMonth");
    QTest::newRow("month") << false << u"April 2025"_s << QDate(2025, 4, 1) << u"February 2025"_s << QDate(2025, 2, 1);
    QTest::newRow("year") << true << u"2026"_s << QDate(2026, 3, 1) << u"2024"_s << QDate(2024, 3, 1);
}

// With the keyboard on the page, Page Down turns to the next page and Page Up to the one before.
void TstCalendarScreen::pageKeysTurnThePage()
{
    QFETCH(bool, yearView);
    QFETCH(QString, nextTitle);
    QFETCH(QDate, nextMonth);
    QFETCH(QString, previousTitle);
    QFETCH(QDate, previousMonth);
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    if (yearView)
        QTest::mouseClick(screen->findChild<QPushButton*>(u"calendarYearView"_s), Qt::LeftButton);
    QWidget* page = yearView ? static_cast<QWidget*>(screen->yearGrid()) : screen->monthGrid();
    QTRY_VERIFY(page->isVisible());
    page->setFocus();
    auto* title = screen->findChild<QLabel*>(u"calendarTitle"_s);

    QTest::keyClick(page, Qt::Key_PageDown);
    QCOMPARE(title->text(), nextTitle);
    QCOMPARE(screen->viewState().focusedMonth, nextMonth);
    QTest::keyClick(page, Qt::Key_PageUp);
    QTest::keyClick(page, Qt::Key_PageUp);
    QCOMPARE(title->text(), previousTitle);
    QCOMPARE(screen->viewState().focusedMonth, previousMonth);
    QVERIFY(page->isVisible());

    // The keys go on turning pages from a chevron that has the keyboard (a chevron takes no
    // page keys of its own).
    auto* next = screen->findChild<QToolButton*>(u"calendarNext"_s);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(screen->viewState().focusedMonth, nextMonth.addMonths(yearView ? -12 : -1));
    QTest::keyClick(next, Qt::Key_PageDown);
    QCOMPARE(screen->viewState().focusedMonth, nextMonth);
    QTest::keyClick(next, Qt::Key_PageUp);
    QCOMPARE(title->text(), u"%1"_s.arg(yearView ? u"2025"_s : u"March 2025"_s));
}

// The month shown is painted once into a picture, and the months before and after it get theirs
// between frames: turning the page by the keys, the chevrons or an arrow past the month's end
// draws pictures, none is made inside a frame. A month comes back from its kept picture.
void TstCalendarScreen::turnedMonthsArePicturedBetweenFrames()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    MonthGrid* grid = screen->monthGrid();
    QTRY_VERIFY(grid->isVisible() && grid->height() > MonthGrid::kWeekdayRowHeight);
    // The list and the day's own answer are both in (each is a new revision of the data).
    QTRY_COMPARE(screen->data().revision(), quint64(2));
    grid->setFocus();
    // The month in its first frame, the two around it between frames. A frame painted before the
    // second answer came in pictured the first revision too, so the count is taken once it holds.
    const auto settled = [grid] {
        const int made = grid->picturesMade();
        QTest::qWait(50);
        return made >= 3 && grid->picturesMade() == made;
    };
    QTRY_VERIFY(settled());
    const int atRest = grid->picturesMade();
    // All three are current: painting the month again makes no picture.
    const int inPaint = grid->picturesMadeInPaint();
    grid->repaint();
    QCOMPARE(grid->picturesMadeInPaint(), inPaint);
    auto* next = screen->findChild<QToolButton*>(u"calendarNext"_s);
    auto* previous = screen->findChild<QToolButton*>(u"calendarPrevious"_s);
    struct Turn {
        std::function<void()> act;
        QDate shown;
        int made;  // pictures made since rest: the month that came into reach each time
    };
    const QList<Turn> turns{
        {[&] { QTest::keyClick(grid, Qt::Key_PageDown); }, QDate(2025, 4, 1), 1},
        {[&] { QTest::keyClick(grid, Qt::Key_PageUp); }, QDate(2025, 3, 1), 2},
        {[&] { QTest::mouseClick(next, Qt::LeftButton); }, QDate(2025, 4, 1), 3},
        {[&] { QTest::mouseClick(previous, Qt::LeftButton); }, QDate(2025, 3, 1), 4},
        // Down from the last week of March goes on into April.
        {[&] {
             QTest::keyClick(grid, Qt::Key_Down);
             QTest::keyClick(grid, Qt::Key_Down);
             QTest::keyClick(grid, Qt::Key_Down);
             QTest::keyClick(grid, Qt::Key_Down);
             QTest::keyClick(grid, Qt::Key_Down);
         },
         QDate(2025, 4, 1), 5},
    };
    for (const Turn& turn : turns) {
        turn.act();
        QCOMPARE(grid->month(), turn.shown);
        grid->repaint();
        QCOMPARE(grid->picturesMadeInPaint(), inPaint);
        QTRY_COMPARE(grid->picturesMade() - atRest, turn.made);
    }
}

// Mouse events as a drag sends them: a press, moves with the left button held, a release.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void drag(QWidget* w, QPoint from, QPoint to)
{
    sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void TstCalendarScreen::mouseDragTurnsThePage_data()
{
    QTest::addColumn<bool>("yearView");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("reduced");
    // The calendar stands on May 2025 before the drags: the year view keeps May's month.
    QTest::addColumn<QString>("upTitle");
    QTest::addColumn<QDate>("upMonth");
    QTest::addColumn<QString>("downTitle");
    QTest::addColumn<QDate>("downMonth");
    QTest::newRow("month") << false << false << false << u"June 2025"_s << QDate(2025, 6, 1) << u"April 2025"_s << QDate(2025, 4, 1);
    QTest::newRow("month, reduced motion") << false << false << true << u"June 2025"_s << QDate(2025, 6, 1) << u"April 2025"_s
                                           << QDate(2025, 4, 1);
    QTest::newRow("year") << true << false << false << u"2026"_s << QDate(2026, 5, 1) << u"2024"_s << QDate(2024, 5, 1);
    QTest::newRow("year, reduced motion") << true << false << true << u"2026"_s << QDate(2026, 5, 1) << u"2024"_s << QDate(2024, 5, 1);
    // Pages lie above and below, so a right-to-left page drags the same way.
    QTest::newRow("year, right to left") << true << true << false << u"2026"_s << QDate(2026, 5, 1) << u"2024"_s << QDate(2024, 5, 1);
}

// Both views turn under a vertical drag alike: the page follows the pointer; let go short of a
// sixth of the height it settles back and picks no day, though the drag began on one; past it, up
// brings the next page and down the previous one, and the title follows.
void TstCalendarScreen::mouseDragTurnsThePage()
{
    QFETCH(bool, yearView);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, reduced);
    QFETCH(QString, upTitle);
    QFETCH(QDate, upMonth);
    QFETCH(QString, downTitle);
    QFETCH(QDate, downMonth);
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    Motion::setReducedMotion(reduced);
    const bool moving = Motion::enabled();
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    if (rightToLeft)
        screen->setLayoutDirection(Qt::RightToLeft);
    auto* title = screen->findChild<QLabel*>(u"calendarTitle"_s);
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(screen->findChild<QToolButton*>(u"calendarNext"_s), Qt::LeftButton);
    QCOMPARE(title->text(), u"May 2025"_s);
    if (yearView)
        QTest::mouseClick(screen->findChild<QPushButton*>(u"calendarYearView"_s), Qt::LeftButton);
    MonthGrid* month = screen->monthGrid();
    YearGrid* year = screen->yearGrid();
    QWidget* page = yearView ? static_cast<QWidget*>(year) : month;
    const PageMotion& motion = yearView ? year->pageMotion() : month->pageMotion();
    QTRY_VERIFY(page->isVisible());
    QTRY_COMPARE(motion.turnProgress(), 1.0);
    const QDate day(2025, 5, 14);
    QVERIFY(yearView ? year->cellOf(day).tappable : month->cellOf(day).tappable);
    const auto shownMonth = [&] { return yearView ? QDate(year->year(), screen->viewState().focusedMonth.month(), 1) : month->month(); };
    // Measured before each drag: the year view's page grows once the day list has gone.
    const auto start = [&] { return (yearView ? year->dayRect(day) : month->dayRect(day)).center(); };
    const auto sixth = [&] { return page->height() / 6; };
    QVERIFY(sixth() > 2 * QApplication::startDragDistance() + 3);

    // Just short of a sixth: the page follows the pointer, then settles back to where it was.
    const QPoint from = start();
    const int shortOf = sixth() - 3;
    sendMouse(page, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(page, QEvent::MouseMove, from - QPoint(0, shortOf / 2), Qt::LeftButton);
    sendMouse(page, QEvent::MouseMove, from - QPoint(0, shortOf), Qt::LeftButton);
    QVERIFY(motion.isDragging());
    QCOMPARE(motion.dragOffset(), qreal(-shortOf));
    sendMouse(page, QEvent::MouseButtonRelease, from - QPoint(0, shortOf), Qt::NoButton);
    QVERIFY(!motion.isDragging());
    QCOMPARE(motion.dragOffset() != 0.0, moving);
    QTRY_COMPARE(motion.dragOffset(), 0.0);
    QCOMPARE(title->text(), yearView ? u"2025"_s : u"May 2025"_s);
    QCOMPARE(shownMonth(), QDate(2025, 5, 1));
    QCOMPARE(screen->viewState().focusedMonth, QDate(2025, 5, 1));
    QCOMPARE(screen->viewState().selected, kToday);
    QVERIFY(page->isVisible());

    // Just past it, upwards: the next page, which starts in place and slides in.
    drag(page, start(), start() - QPoint(0, sixth() + 3));
    QCOMPARE(title->text(), upTitle);
    QCOMPARE(screen->viewState().focusedMonth, upMonth);
    QCOMPARE(shownMonth(), upMonth);
    QCOMPARE(motion.dragOffset(), 0.0);
    QCOMPARE(motion.turnProgress() < 1.0, moving);
    QTRY_COMPARE(motion.turnProgress(), 1.0);

    // Downwards twice: back past where it began.
    drag(page, start(), start() + QPoint(0, sixth() + 3));
    drag(page, start(), start() + QPoint(0, sixth() + 3));
    QCOMPARE(title->text(), downTitle);
    QCOMPARE(screen->viewState().focusedMonth, downMonth);
    QCOMPARE(shownMonth(), downMonth);
    QCOMPARE(screen->viewState().selected, kToday);
    QVERIFY(page->isVisible());
}

void TstCalendarScreen::deletedBookingFreesItsDay()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"ADMIN"_s});
    const QJsonObject full = seedBooking(f, other, u"2025-03-13"_s, u"09:00"_s, u"EIGHT_HOURS"_s, u"APPROVED"_s);
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    QCOMPARE(screen->monthGrid()->cellOf(kThursday).label, u"Full"_s);

    // Only an administrator may delete; the backend announces it and the day is free again.
    const QString id = full.value(u"id"_s).toString();
    await(ApiService::instance().del(u"/api/bookings/"_s + id));
    QVERIFY(!f.backend->data().bookings.find(id));
    QTRY_COMPARE(screen->monthGrid()->cellOf(kThursday).label, u"Available"_s);
}

// A plain user's calendar and a day's answer both carry other people's bookings, which the
// stand-in sends without their contacts; the user's own keep them.
void TstCalendarScreen::othersBookingsComeWithoutTheirContacts()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    for (const QString& owner : {other, app.userId}) {
        QJsonObject b = seedBooking(f, owner, u"2025-03-13"_s, owner == other ? u"09:00"_s : u"14:00"_s, u"TWO_HOURS"_s, u"APPROVED"_s);
        b.insert(u"contactEmail"_s, u"contact@example.com"_s);
        f.backend->data().bookings.add(b);
    }
    const auto contactsByOwner = [](const QJsonArray& bookings) {
        QMap<QString, bool> out;
        for (const QJsonValue& b : bookings)
            out.insert(b.toObject().value(u"createdById"_s).toString(), b.toObject().contains(u"contactEmail"_s));
        return out;
    };
    const QMap<QString, bool> expected{{other, false}, {app.userId, true}};
    const QJsonObject all = await(calendar_api::getBookingsAvailability(ApiService::instance()));
    QCOMPARE(contactsByOwner(all.value(u"bookings"_s).toArray()), expected);
    const QJsonObject day = await(bookings_api::getDayAvailability(ApiService::instance(), u"2025-03-13"_s));
    QCOMPARE(contactsByOwner(day.value(u"existingBookings"_s).toArray()), expected);
}

void TstCalendarScreen::newThemeKeepsTheViewAndTakesItsColours()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    ThemeProvider theme;
    ThemeProvider::setCurrent(&theme);
    CalendarScreen* screen = openCalendar(app);
    QVERIFY(screen);
    click(screen->monthGrid(), kThursday);
    QTest::mouseClick(screen->findChild<QToolButton*>(u"calendarNext"_s), Qt::LeftButton);
    const QString before = screen->findChild<QWidget*>(u"calendarCard"_s)->styleSheet();
    const bool wasDark = theme.isDark();

    theme.toggleTheme();
    QCOMPARE(theme.isDark(), !wasDark);
    auto* card = screen->findChild<QWidget*>(u"calendarCard"_s);
    QVERIFY(card->styleSheet() != before);
    QVERIFY(card->styleSheet().contains(ShellStyle::css(ThemeProvider::tokensOf(!wasDark).card)));
    // The month shown and the selected day stay; the grid still answers.
    QCOMPARE(screen->monthGrid()->month(), QDate(2025, 4, 1));
    QCOMPARE(screen->viewState().selected, kThursday);
    QCOMPARE(screen->findChild<QLabel*>(u"calendarTitle"_s)->text(), u"April 2025"_s);
    ThemeProvider::setCurrent(nullptr);
}

void TstCalendarScreen::weeksKeepTheirLabelsInASmallWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"en"_s;
    QTest::newRow("Arabic") << u"ar"_s;  // taller faces
}

// In a window of 880 by 620 each week is as tall as its numbers and labels need: every label is
// drawn whole (not cut to a dot) inside its own day, above the next week's number, and the window
// keeps its size (the page scrolls if it must).
void TstCalendarScreen::weeksKeepTheirLabelsInASmallWindow()
{
    QFETCH(QString, language);
    test::ShellFixture f;
    f.storeSessionOf(f.addUser(u"carla.user"_s, u"USER"_s));
    QVERIFY(f.start({880, 620}));
    LocaleProvider::instance().setLocale(language);
    const auto restore = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
    f.router()->go(u"/app/book/engagement"_s);
    CalendarScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<CalendarScreen>()) && screen->data().hasLoaded());
    MonthGrid* grid = screen->monthGrid();
    QTRY_VERIFY(grid->isVisible() && grid->height() > MonthGrid::kWeekdayRowHeight);
    QCOMPARE(f.app->size(), QSize(880, 620));
    int labelled = 0;
    const QDate first = grid->month();
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const QDate day(first.year(), first.month(), d);
        if (grid->cellOf(day).label.isEmpty())
            continue;
        ++labelled;
        const MonthGrid::CellLayout placed = grid->cellLayout(day);
        QVERIFY2(!placed.label.isEmpty(), qPrintable(day.toString(Qt::ISODate)));
        const QRectF cell = grid->dayRect(day);
        QVERIFY(cell.contains(placed.number) && cell.contains(placed.label));
        const QDate below = day.addDays(7);
        if (below.month() == day.month())
            QVERIFY(grid->cellLayout(below).number.top() >= placed.label.bottom());
    }
    QVERIFY(labelled > 7);
}

ORVO_TEST_MAIN(TstCalendarScreen)
#include "tst_calendar_screen.moc"
