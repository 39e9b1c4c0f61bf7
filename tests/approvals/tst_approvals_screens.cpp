// The approvals' pages against the stand-in backend: the approvals queue (sections, badges, a
// failed load and its retry, the realtime reload, the drawer of the route's query), all three
// areas signing off a booking with the approval reaching the open queue over the realtime
// channel, the area queue (tabs, counters, a failed first load with a retry, the panel opened by
// address, reloading after a save), and the journey, ratings and metrics of a booking.
#include "approvals_fixture.h"
#include "realtime_events.h"

#include "approvals/approvals_api.h"
#include "approvals/approvals_parts.h"
#include "bookings/booking_parts.h"
#include "approvals/ui/approvals_board.h"
#include "approvals/ui/approvals_screen.h"
#include "approvals/ui/area_queue_screen.h"
#include "approvals/ui/area_reports_widgets.h"
#include "approvals/ui/area_sign_off_panel.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "notifications/realtime_service.h"
#include "shell/drawer_service.h"
#include "ui/adaptive_panel.h"
#include "ui/panel_route.h"
#include "ui/toast_card.h"
#include "ui/wheel_guard.h"
#include "test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
AreaSignOffPanel* openedPanel(SignedInApp& app)
{
    AreaSignOffPanel* panel = nullptr;
    [&] {
        QTRY_VERIFY((panel = topPanelRoute(&app.window) ? topPanelRoute(&app.window)->findChild<AreaSignOffPanel*>() : nullptr));
        QTRY_VERIFY(!panel->isLoading());
    }();
    return panel;
}

bool panelOpen(SignedInApp& app) { return topPanelRoute(&app.window) && topPanelRoute(&app.window)->findChild<AreaSignOffPanel*>(); }

// Ticks everything the area counts, fills what it requires and signs off through the panel.
void signOff(SignedInApp& app, AreaSignOffPanel* panel, ApprovalArea area)
{
    for (const QString& key : sign_off::countedKeys(area)) {
        auto* row = panel->findChild<QAbstractButton*>(u"item_"_s + key);
        if (!row->isChecked())
            click(row);
    }
    if (auto* qarn = panel->findChild<QLineEdit*>(u"field_qarn"_s))
        QTest::keyClicks(qarn, u"BFSI-2026-014"_s);
    auto* sign = panel->findChild<QPushButton*>(u"signOffSign"_s);
    QVERIFY(sign->isEnabled());
    click(sign);
    QTRY_VERIFY(!panelOpen(app));
}

// The process explainer the queue shows (another feature's part), and the area rows it marks.
QWidget* explainerOf(QWidget* queue)
{
    const QList<QWidget*> found = queue->findChildren<QWidget*>(u"processExplainer"_s);
    return found.size() == 1 ? found.first() : nullptr;
}
QStringList markedRows(QWidget* explainer)
{
    QStringList marked;
    for (QWidget* row : explainer->findChildren<QWidget*>(QRegularExpression(u"^explainerArea-"_s)))
        if (row->property("marked").toBool())
            marked << row->objectName();
    return marked;
}

template <typename T>
T* page(SignedInApp& app)
{
    T* p = nullptr;
    [&] { QTRY_VERIFY((p = qobject_cast<T*>(app.router->currentPage()))); }();
    return p;
}

// The keys of the New Requests rows, top to bottom.
QStringList shownKeys(ApprovalsScreen* screen)
{
    QStringList keys;
    const auto* model = static_cast<ApprovalRowModel*>(screen->board()->newRequests()->model());
    for (const ApprovalRow& row : model->rows())
        keys << row.key;
    return keys;
}

QJsonObject waitingRoom(RealtimeFixture& f, const QString& owner)
{
    return f.backend->data().roomBookings.add(QJsonObject{{u"id"_s, u"rb-wait"_s}, {u"room"_s, u"AGILE_SPACE"_s},
                                                         {u"date"_s, u"2025-03-12"_s}, {u"startTime"_s, u"10:00"_s},
                                                         {u"endTime"_s, u"11:00"_s}, {u"status"_s, u"PENDING"_s},
                                                         {u"bookedById"_s, owner}});
}
}  // namespace

class TstApprovalsScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        qputenv("TZ", "UTC");
    }
    void cleanup() { DrawerService::instance().resetForTesting(); }

    void queueSectionsAndBadges();
    void queueBadgesFollowALanguageChange();
    void roomRowsAreTheRoomBookingCard_data();
    void roomRowsAreTheRoomBookingCard();
    void roomRowsFollowTheLanguage();
    void roomRowsAheadArePicturedBetweenFrames_data();
    void roomRowsAheadArePicturedBetweenFrames();
    void queueSectionsStandSideBySideInAWideWindow_data();
    void queueSectionsStandSideBySideInAWideWindow();
    void queueListsShowTheirRowsWholeInASmallWindow_data();
    void queueListsShowTheirRowsWholeInASmallWindow();
    void queueFailureAndRetry();
    void queueAsksForBothListsAtOnce();
    void queueRoomsFailWhileBookingsLoad_data();
    void queueRoomsFailWhileBookingsLoad();
    void queueFailedReloadKeepsItsRows();
    void queueReloadsInPlace();
    void queueListsScrollByWheelAndKeys_data();
    void queueListsScrollByWheelAndKeys();
    void queueOpensTheDrawerOfItsQuery();
    void threeAreasApproveAndTheQueueHears();
    void approvalReachesAnOpenBookingDrawer();
    void areaQueueTabsCountersAndReload();
    void areaQueueFirstLoadFailureRetries();
    void areaQueueShowsTheProcessExplainer();
    void areaQueueOpensThePanelByAddress();
    void areaQueueLongTitleKeepsThePageWidth();
    void areaQueueSaveKeepsTheScrollPlace();
    void journeyCountsTheAreas();
    void journeyPingsAnAreaOnTeams();
    void feedbackOnlyForWhoMayRate();
    void metricsPeriodsAndFailure();
    void metricsShortenHugeFigures_data();
    void metricsShortenHugeFigures();
};

void TstApprovalsScreens::queueSectionsAndBadges()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    addEngagement(f, owner, u"Open One"_s, u"UNDER_REVIEW"_s);
    for (int i = 0; i < 15; ++i)
        addEngagement(f, owner, u"Closed %1"_s.arg(i), u"APPROVED"_s, u"2025-02-%1"_s.arg(10 + i));
    f.backend->data().roomBookings.add(QJsonObject{{u"id"_s, u"rb-wait"_s}, {u"room"_s, u"AGILE_SPACE"_s}, {u"date"_s, u"2025-03-12"_s},
                                                  {u"startTime"_s, u"10:00"_s}, {u"endTime"_s, u"11:00"_s}, {u"status"_s, u"NEED_EDIT"_s},
                                                  {u"bookedById"_s, owner}});
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QCOMPARE(screen->board()->newBadge(), u"2"_s);
    QCOMPARE(screen->board()->historyBadge(), u"15"_s);
    QCOMPARE(screen->board()->history()->model()->rowCount(), 10);
    // The waiting room booking comes before the open booking.
    QCOMPARE(screen->board()->newRequests()->model()->index(0, 0).data(ApprovalRowModel::KindRole).toString(), u"room"_s);
    QCOMPARE(screen->board()->newRequests()->model()->index(1, 0).data().toString(), u"Open One"_s);
    // Each row is as tall as its card: the booking's painted card leaves no empty band under it
    // beside the taller room booking card.
    QListView* list = screen->board()->newRequests();
    const QRect room = list->visualRect(list->model()->index(0, 0));
    const QRect booking = list->visualRect(list->model()->index(1, 0));
    QCOMPARE(booking.height(), ApprovalRowDelegate::kRowHeight);
    const QList<PartFactory> parts = Registry::instance().parts(QString(booking_parts::kOwnRoomCard));
    QCOMPARE(parts.size(), 1);
    std::unique_ptr<QWidget> card(parts.first()(QVariant(*static_cast<ApprovalRowModel*>(list->model())->rowAt(0).room), nullptr));
    QCOMPARE(room.height(), std::max(ApprovalRowDelegate::kRowHeight, card->sizeHint().height() + 8));
    QCOMPARE(booking.top(), room.bottom() + 1 + list->spacing());
}

// The badges' counts follow a change of language made while the queue is shown: Arabic writes them
// in its own digits.
void TstApprovalsScreens::queueBadgesFollowALanguageChange()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    addEngagement(f, owner, u"Open One"_s, u"UNDER_REVIEW"_s);
    for (int i = 0; i < 12; ++i)
        addEngagement(f, owner, u"Closed %1"_s.arg(i), u"APPROVED"_s, u"2025-02-%1"_s.arg(10 + i));
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QCOMPARE(screen->board()->newBadge(), u"1"_s);
    QCOMPARE(screen->board()->historyBadge(), u"12"_s);
    const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
    L10n::setLanguage(u"ar"_s);
    QTRY_COMPARE(screen->board()->newBadge(), QString(QChar(0x0661)));
    QCOMPARE(screen->board()->historyBadge(), QString(QChar(0x0661)) + QChar(0x0662));
    QCOMPARE(screen->loads(), 1);
}

// A room booking row is the room booking card the own bookings show (purpose, review reason, the
// stepper with its labels), drawn in the row: the row's pixels are the registered card's.
void TstApprovalsScreens::roomRowsAreTheRoomBookingCard_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("history");
    QTest::newRow("waiting, with its review reason") << u"PENDING"_s << false;
    QTest::newRow("settled, on the muted surface") << u"CANCELLED"_s << true;
}

void TstApprovalsScreens::roomRowsAreTheRoomBookingCard()
{
    QFETCH(QString, status);
    QFETCH(bool, history);
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    const QJsonObject record{{u"id"_s, u"rb-1"_s},           {u"room"_s, u"AGILE_SPACE"_s},    {u"date"_s, u"2025-03-12"_s},
                             {u"startTime"_s, u"10:00"_s},    {u"endTime"_s, u"11:00"_s},       {u"status"_s, status},
                             {u"purpose"_s, u"Sprint review"_s}, {u"reviewReason"_s, u"RESCHEDULED"_s}, {u"bookedById"_s, owner},
                             {u"updatedAt"_s, u"2025-03-01T10:00:00.000Z"_s}};
    f.backend->data().roomBookings.add(record);
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QListView* list = history ? screen->board()->history() : screen->board()->newRequests();
    QTRY_COMPARE(list->model()->rowCount(), 1);
    const QRect row = list->visualRect(list->model()->index(0, 0));
    QVERIFY(!row.isEmpty());

    // The card the own bookings show for the record as the list received it, as wide as the row.
    const QList<PartFactory> parts = Registry::instance().parts(QString(booking_parts::kOwnRoomCard));
    QCOMPARE(parts.size(), 1);
    const QJsonObject received = *static_cast<ApprovalRowModel*>(list->model())->rowAt(0).room;
    QCOMPARE(received.value(u"purpose"_s).toString(), u"Sprint review"_s);
    std::unique_ptr<QWidget> card(parts.first()(QVariant(received), nullptr));
    QVERIFY(card);
    card->setFixedWidth(row.width() - 2);
    const QImage expected = card->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the card's rounded frame, every pixel matches.
    const int top = row.top() + std::max(0, (row.height() - card->height()) / 2) + 4;
    int differing = 0;
    for (int y = 16; y < card->height() - 26; ++y)
        for (int x = 16; x < card->width() - 16; ++x)
            differing += expected.pixel(x, y) != shown.pixel(row.left() + 1 + x, top + y);
    QCOMPARE(differing, 0);
}

// A room row shows the card in the language chosen now, not a picture of it kept from before.
void TstApprovalsScreens::roomRowsFollowTheLanguage()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    waitingRoom(f, owner);
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QListView* list = screen->board()->newRequests();
    QTRY_COMPARE(list->model()->rowCount(), 1);
    const QRect row = list->visualRect(list->model()->index(0, 0));
    const QJsonObject received = *static_cast<ApprovalRowModel*>(list->model())->rowAt(0).room;
    const auto cardPixels = [&] {
        std::unique_ptr<QWidget> card(Registry::instance().parts(QString(booking_parts::kOwnRoomCard)).first()(QVariant(received), nullptr));
        card->setFixedWidth(row.width() - 2);
        return card->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // How many pixels inside the card's frame differ between the row and `expected`.
    const auto differing = [&](const QImage& expected) {
        const QImage shown = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int top = row.top() + std::max(0, (row.height() - expected.height()) / 2) + 4;
        int count = 0;
        for (int y = 16; y < expected.height() - 26; ++y)
            for (int x = 16; x < expected.width() - 16; ++x)
                count += expected.pixel(x, y) != shown.pixel(row.left() + 1 + x, top + y);
        return count;
    };
    const QImage english = cardPixels();
    QCOMPARE(differing(english), 0);

    struct BackToEnglish {
        ~BackToEnglish() { L10n::setLanguage(u"en"_s); }
    } restore;
    L10n::setLanguage(u"de"_s);
    const QImage german = cardPixels();
    QVERIFY(german != english);
    QTRY_COMPARE(differing(german), 0);
}

void TstApprovalsScreens::roomRowsAheadArePicturedBetweenFrames_data()
{
    QTest::addColumn<int>("narrower");
    QTest::newRow("as laid out") << 0;
    // The rows are painted narrower: the pictures made ahead are made again as narrow.
    QTest::newRow("the window narrower since the rows were laid out") << 60;
}

// Between frames, the room rows from a screen above to a screen below those in sight get their
// pictures, as wide as the list paints them: scrolling a screen down then only draws pictures, and
// no picture is made inside a frame.
void TstApprovalsScreens::roomRowsAheadArePicturedBetweenFrames()
{
    QFETCH(int, narrower);
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    for (int i = 0; i < 40; ++i)
        f.backend->data().roomBookings.add(QJsonObject{{u"id"_s, u"rb-%1"_s.arg(i)}, {u"room"_s, u"AGILE_SPACE"_s},
                                                      {u"date"_s, u"2025-03-12"_s}, {u"startTime"_s, u"10:00"_s},
                                                      {u"endTime"_s, u"11:00"_s}, {u"status"_s, u"PENDING"_s},
                                                      {u"bookedById"_s, owner}});
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QListView* list = screen->board()->newRequests();
    QTRY_COMPARE(list->model()->rowCount(), 40);
    const auto* delegate = static_cast<const ApprovalRowDelegate*>(list->itemDelegate());
    QTRY_VERIFY(list->visualRect(list->model()->index(0, 0)).height() > 0);
    const int pitch = list->visualRect(list->model()->index(0, 0)).height();
    const int screenRows = list->viewport()->height() / pitch + 1;
    QVERIFY(3 * screenRows < 40);
    // The rows in sight and a screen below.
    QTRY_COMPARE(delegate->picturesMade(), 2 * screenRows + 1);
    if (narrower > 0) {
        const int viewportWidth = list->viewport()->width();
        const int made = delegate->picturesMade();
        app.window.resize(app.window.width() - narrower, app.window.height());
        QTRY_VERIFY(list->viewport()->width() < viewportWidth);
        // The rows in sight are painted in their new width (nothing could make them before that
        // frame), then a screen below them is made ahead.
        QTRY_VERIFY(delegate->picturesMade() >= made + 2 * screenRows);
    }
    const int inPaint = delegate->picturesMadeInPaint();
    const int made = delegate->picturesMade();

    list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + screenRows * pitch);
    list->viewport()->repaint();
    QCOMPARE(delegate->picturesMadeInPaint(), inPaint);
    // Then a screen further down, again between frames.
    QTRY_VERIFY(delegate->picturesMade() >= made + screenRows);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + screenRows * pitch);
    list->viewport()->repaint();
    QCOMPARE(delegate->picturesMadeInPaint(), inPaint);
    if (narrower == 0)
        QCOMPARE(delegate->picturesMade(), made + screenRows);
}

void TstApprovalsScreens::queueSectionsStandSideBySideInAWideWindow_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("1280") << 1280 << true;
    QTest::newRow("1100: the menu takes its share, the window is still wide") << 1100 << true;
    QTest::newRow("1024") << 1024 << true;
    QTest::newRow("1023") << 1023 << false;
    QTest::newRow("800") << 800 << false;
}

// New Requests and Recent History stand side by side, with equal widths, in a window at least 1024
// wide, and one above the other below that.
void TstApprovalsScreens::queueSectionsStandSideBySideInAWideWindow()
{
    QFETCH(int, windowWidth);
    QFETCH(bool, sideBySide);
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    addEngagement(f, owner, u"Open One"_s, u"UNDER_REVIEW"_s);
    addEngagement(f, owner, u"Closed One"_s, u"APPROVED"_s);
    app.window.resize(windowWidth, 820);
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QWidget* fresh = screen->board()->findChild<QWidget*>(u"newRequests"_s);
    QWidget* past = screen->board()->findChild<QWidget*>(u"recentHistory"_s);
    QVERIFY(fresh && past);
    QTRY_VERIFY(fresh->isVisible() && past->isVisible());
    const auto side = [&] { return fresh->y() == past->y() && fresh->x() < past->x(); };
    QTRY_COMPARE(side(), sideBySide);
    if (sideBySide)
        QVERIFY(std::abs(fresh->width() - past->width()) <= 1);
    else
        QVERIFY(std::abs(fresh->height() - past->height()) <= 1);
}

void TstApprovalsScreens::queueListsShowTheirRowsWholeInASmallWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"en"_s;
    QTest::newRow("Arabic") << u"ar"_s;
}

// In the smallest window the two lists stand one above the other, each as tall as its rows, and the
// page scrolls as a whole: no list cuts a row at its edge, the room booking's card (its step labels
// at the bottom) included, in English as in Arabic.
void TstApprovalsScreens::queueListsShowTheirRowsWholeInASmallWindow()
{
    QFETCH(QString, language);
    const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
    L10n::setLanguage(language);
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    waitingRoom(f, owner);
    for (int i = 0; i < 3; ++i)
        addEngagement(f, owner, u"Open %1"_s.arg(i), u"UNDER_REVIEW"_s);
    for (int i = 0; i < 4; ++i)
        addEngagement(f, owner, u"Closed %1"_s.arg(i), u"APPROVED"_s, u"2025-02-%1"_s.arg(10 + i));
    app.window.resize(880, 620);
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    auto* scroll = screen->findChild<QScrollArea*>(u"approvalsPageScroll"_s);
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    for (QListView* list : {screen->board()->newRequests(), screen->board()->history()}) {
        const auto* model = static_cast<const ApprovalRowModel*>(list->model());
        const auto* delegate = static_cast<const ApprovalRowDelegate*>(list->itemDelegate());
        QCOMPARE(model->rowCount(), 4);
        QTRY_COMPARE(list->verticalScrollBar()->maximum(), 0);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QRect shown = list->visualRect(model->index(row, 0));
            QVERIFY2(list->viewport()->rect().contains(shown),
                     qPrintable(u"row %1 at %2..%3 in a list %4 high"_s.arg(row).arg(shown.top()).arg(shown.bottom()).arg(list->viewport()->height())));
            // A room row's card fits its row.
            if (const auto& record = model->rowAt(row).room) {
                const QPixmap card = delegate->roomPicture(*record, shown.width() - 2, list->layoutDirection(), 1.0);
                QVERIFY(!card.isNull());
                QVERIFY2(card.height() + 4 <= shown.height(), qPrintable(u"card %1 high in a row %2 high"_s.arg(card.height()).arg(shown.height())));
            }
        }
    }
}

void TstApprovalsScreens::queueFailureAndRetry()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    f.backend->overrideNext("GET", u"/api/bookings"_s, standin::Override{.status = 500, .body = QByteArray(R"({"message":"Down for a moment"})")});
    f.backend->setOverride("GET", u"/api/rooms"_s, standin::Override{.status = 500});
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    QVERIFY(screen->errorText().contains(u"Down for a moment"_s));
    QVERIFY(screen->findChild<QWidget*>(u"approvalsError"_s)->isVisible());
    QVERIFY(screen->findChild<QWidget*>(u"approvalsEmpty"_s)->isVisible());
    // Retry: the rooms still fail, which is not reported; the banner goes.
    addEngagement(f, app.userId, u"Acme"_s);
    click(screen->findChild<QToolButton*>(u"approvalsRetry"_s));
    QTRY_COMPARE(screen->loads(), 1);
    QVERIFY(screen->errorText().isEmpty());
    QVERIFY(!screen->findChild<QWidget*>(u"approvalsError"_s)->isVisible());
    QCOMPARE(screen->lists().open.size(), 1);
}

// The room bookings are asked for together with the bookings, not after them, and either reply may
// come first.
void TstApprovalsScreens::queueAsksForBothListsAtOnce()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    const QString id = addEngagement(f, owner, u"Open One"_s, u"UNDER_REVIEW"_s).value(u"id"_s).toString();
    waitingRoom(f, owner);

    // The bookings' reply is held: the rooms are asked for meanwhile.
    f.backend->overrideNext("GET", u"/api/bookings"_s, standin::Override{.hold = true});
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_COMPARE(f.backend->heldCount(), 1);
    QTRY_COMPARE(f.backend->countRequests("GET", u"/api/rooms"_s), 1);
    QVERIFY(screen->isLoading());
    f.backend->releaseHeld();
    QTRY_COMPARE(screen->loads(), 1);
    QCOMPARE(shownKeys(screen), (QStringList{u"r:rb-wait"_s, u"b:"_s + id}));

    // The rooms' reply comes last: the queue waits for it and shows both.
    f.backend->overrideNext("GET", u"/api/rooms"_s, standin::Override{.hold = true});
    standin::RealtimeEvents::bookingUpdated(*f.backend, *f.backend->data().bookings.find(id));
    QTRY_COMPARE(f.backend->heldCount(), 1);
    QTRY_COMPARE(f.backend->countRequests("GET", u"/api/bookings"_s), 2);
    f.backend->releaseHeld();
    QTRY_COMPARE(screen->loads(), 2);
    QCOMPARE(shownKeys(screen), (QStringList{u"r:rb-wait"_s, u"b:"_s + id}));
    QVERIFY(screen->errorText().isEmpty());
}

void TstApprovalsScreens::queueRoomsFailWhileBookingsLoad_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("drop");
    QTest::newRow("server error") << 500 << QByteArray(R"({"message":"Rooms are down"})") << false;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>Bad gateway</html>") << false;
    QTest::newRow("no list") << 200 << QByteArray(R"({"bookings":{"id":"rb-wait"}})") << false;
    QTest::newRow("connection dropped") << 0 << QByteArray() << true;
}

// A failed room bookings request is not reported: the queue shows its bookings as if there were
// no room bookings.
void TstApprovalsScreens::queueRoomsFailWhileBookingsLoad()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, drop);
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    const QString id = addEngagement(f, owner, u"Open One"_s, u"UNDER_REVIEW"_s).value(u"id"_s).toString();
    waitingRoom(f, owner);
    standin::Override failure{.dropConnection = drop};
    if (!drop) {
        failure.status = status;
        failure.body = body;
    }
    f.backend->setOverride("GET", u"/api/rooms"_s, failure);
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QVERIFY(screen->errorText().isEmpty());
    QVERIFY(!screen->findChild<QWidget*>(u"approvalsError"_s)->isVisible());
    QCOMPARE(shownKeys(screen), QStringList{u"b:"_s + id});
    QCOMPARE(screen->board()->newBadge(), u"1"_s);
    // (A dropped connection is tried once more by the network layer.)
    QVERIFY(f.backend->countRequests("GET", u"/api/rooms"_s) >= 1);
}

// A reload whose bookings fail keeps what was shown below the banner; the next one that succeeds
// removes the banner.
void TstApprovalsScreens::queueFailedReloadKeepsItsRows()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    const QString id = addEngagement(f, owner, u"Open One"_s, u"UNDER_REVIEW"_s).value(u"id"_s).toString();
    addEngagement(f, owner, u"Closed One"_s, u"APPROVED"_s);
    waitingRoom(f, owner);
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    const QStringList shown{u"r:rb-wait"_s, u"b:"_s + id};
    QCOMPARE(shownKeys(screen), shown);

    f.backend->overrideNext("GET", u"/api/bookings"_s, standin::Override{.status = 500, .body = QByteArray(R"({"message":"Down for a moment"})")});
    standin::RealtimeEvents::bookingUpdated(*f.backend, *f.backend->data().bookings.find(id));
    QTRY_VERIFY(screen->errorText().contains(u"Down for a moment"_s));
    QVERIFY(!screen->isLoading());
    QVERIFY(screen->findChild<QWidget*>(u"approvalsError"_s)->isVisible());
    QVERIFY(screen->board()->isVisible());
    QCOMPARE(shownKeys(screen), shown);
    QCOMPARE(screen->board()->history()->model()->rowCount(), 1);
    QCOMPARE(screen->loads(), 1);

    standin::RealtimeEvents::bookingUpdated(*f.backend, *f.backend->data().bookings.find(id));
    QTRY_COMPARE(screen->loads(), 2);
    QVERIFY(screen->errorText().isEmpty());
    QVERIFY(!screen->findChild<QWidget*>(u"approvalsError"_s)->isVisible());
    QCOMPARE(shownKeys(screen), shown);
}

// A reload changes the rows that changed and nothing else: the current row (the one the keyboard
// is on; the list selects nothing) stays on its booking and the list stays where it was scrolled.
void TstApprovalsScreens::queueReloadsInPlace()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    QStringList ids;
    for (int i = 0; i < 40; ++i)
        ids.append(addEngagement(f, owner, u"Open %1"_s.arg(i), u"UNDER_REVIEW"_s, u"2025-03-%1"_s.arg(10 + i % 18)).value(u"id"_s).toString());
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QListView* list = screen->board()->newRequests();
    auto* model = qobject_cast<ApprovalRowModel*>(list->model());
    QVERIFY(model);
    QTRY_COMPARE(model->rowCount(), 40);
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
    const QModelIndex chosen = model->index(25, 0);
    const QString chosenId = model->rowAt(25).booking->id;
    list->setCurrentIndex(chosen);
    list->scrollTo(chosen, QAbstractItemView::PositionAtCenter);
    const int scrolled = list->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    // One booking decided (it leaves), one edited (its row changes), one new (it joins).
    auto& data = f.backend->data();
    data.bookings.find(ids.at(3))->insert(u"status"_s, u"APPROVED"_s);
    data.bookings.find(ids.at(30))->insert(u"companyName"_s, u"Open 30, renamed"_s);
    addEngagement(f, owner, u"Newcomer"_s, u"UNDER_REVIEW"_s);
    standin::RealtimeEvents::bookingUpdated(*f.backend, *data.bookings.find(ids.at(30)));
    QTRY_COMPARE(screen->loads(), 2);
    QCOMPARE(model->rowCount(), 40);
    QCOMPARE(model->lastChanges(), (ApprovalRowModel::Changes{1, 1, 0, 1}));
    QVERIFY(list->currentIndex().isValid());
    QCOMPARE(model->rowAt(list->currentIndex().row()).booking->id, chosenId);
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);

    // Nothing changed: nothing moves.
    standin::RealtimeEvents::bookingUpdated(*f.backend, *data.bookings.find(ids.at(30)));
    QTRY_COMPARE(screen->loads(), 3);
    QCOMPARE(model->lastChanges(), ApprovalRowModel::Changes{});
}

// Each list scrolls by itself under the mouse wheel, as the application's wheel policy routes a
// wheel (ui/wheel_guard.h), and by Page Down once it has the keyboard. The wheel is handed to the
// window at the pointer's place over the list, as the windowing system hands it over.
void TstApprovalsScreens::queueListsScrollByWheelAndKeys_data()
{
    QTest::addColumn<bool>("history");
    QTest::newRow("New Requests") << false;
    QTest::newRow("Recent History") << true;
}

void TstApprovalsScreens::queueListsScrollByWheelAndKeys()
{
    QFETCH(bool, history);
    installWheelGuard();
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    for (int i = 0; i < 30; ++i)
        addEngagement(f, owner, u"Open %1"_s.arg(i), u"UNDER_REVIEW"_s);
    for (int i = 0; i < 15; ++i)
        addEngagement(f, owner, u"Closed %1"_s.arg(i), u"APPROVED"_s, u"2025-02-%1"_s.arg(10 + i));
    waitingRoom(f, owner);
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(!screen->isLoading() && screen->loads() == 1);
    QListView* list = history ? screen->board()->history() : screen->board()->newRequests();
    QListView* other = history ? screen->board()->newRequests() : screen->board()->history();
    QScrollBar* bar = list->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);

    // Two notches down with the pointer over the list's second row (a room row leads New Requests).
    QWindow* window = app.window.windowHandle();
    QVERIFY(window);
    const QPoint over = list->viewport()->mapTo(&app.window, list->visualRect(list->model()->index(1, 0)).center());
    for (int notch = 0; notch < 2; ++notch) {
        QWheelEvent wheel(QPointF(over), QPointF(app.window.mapToGlobal(over)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
    }
    QTRY_VERIFY(bar->value() > 0);
    QCOMPARE(other->verticalScrollBar()->value(), 0);

    // Back to the top, then Page Down once the list has the keyboard (reached with Tab).
    bar->setValue(0);
    app.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.window));
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    // The first goes to the last row in sight, the second a screen further.
    QTest::keyClick(list, Qt::Key_PageDown);
    QTest::keyClick(list, Qt::Key_PageDown);
    QTRY_VERIFY(bar->value() > 0);
    QCOMPARE(other->verticalScrollBar()->value(), 0);
}

void TstApprovalsScreens::queueOpensTheDrawerOfItsQuery()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    app.router->go(u"/app/pending?bookingId=%1&roomBookingId=rb-9"_s.arg(id));
    page<ApprovalsScreen>(app);
    // Both keys: only the room booking's drawer opens.
    QTRY_COMPARE(DrawerService::instance().openDrawers().size(), 1);
    QCOMPARE(DrawerService::instance().openDrawers().first().type, DrawerType::roomBookingDetails);
    QCOMPARE(DrawerService::instance().openDrawers().first().params.value(u"roomBookingId"_s), u"rb-9"_s);
}

void TstApprovalsScreens::threeAreasApproveAndTheQueueHears()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"ADMIN"_s});
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    const QString id = addEngagement(f, owner, u"Acme"_s).value(u"id"_s).toString();
    app.router->go(u"/app/my-area"_s);
    auto* queue = page<AreaQueueScreen>(app);
    QTRY_VERIFY(!queue->isLoading());
    // Business and Tech & Design sign through the queue's rows; the booking stays open.
    for (ApprovalArea area : {ApprovalArea::business, ApprovalArea::techDesign}) {
        queue->findChild<QPushButton*>(u"tab_"_s + approval_area::wireName(area))->click();
        QPushButton* row = nullptr;
        QTRY_VERIFY((row = queue->findChild<QPushButton*>(u"areaRow_"_s + approval_area::wireName(area))));
        click(row);
        signOff(app, openedPanel(app), area);
    }
    QCOMPARE(f.backend->data().bookings.find(id)->value(u"status"_s).toString(), u"CREATED"_s);

    // The approvals queue is open when Marketing, the last area, signs off by address.
    app.router->go(u"/app/pending"_s);
    auto* screen = page<ApprovalsScreen>(app);
    QTRY_VERIFY(screen->loads() >= 1);
    QCOMPARE(screen->lists().open.size(), 1);
    const int before = screen->loads();
    fireAndForget(showAreaSignOffPanel(screen, ApprovalArea::marketing, id, [] {}, u"Acme"_s), u"test"_s);
    signOff(app, openedPanel(app), ApprovalArea::marketing);
    QCOMPARE(f.backend->data().bookings.find(id)->value(u"status"_s).toString(), u"APPROVED"_s);
    // The realtime channel's approval reloads the queue: the booking moves to Recent History.
    QTRY_VERIFY(screen->loads() > before && screen->lists().open.isEmpty());
    QCOMPARE(screen->lists().history.size(), 1);
    QCOMPARE(screen->lists().history.first().booking->status, BookingStatus::APPROVED);
    QVERIFY(!screen->isLoading());
}

void TstApprovalsScreens::approvalReachesAnOpenBookingDrawer()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"ADMIN"_s});
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    const QString id = addEngagement(f, owner, u"Acme"_s).value(u"id"_s).toString();
    for (const QString& area : {u"BUSINESS"_s, u"TECH_DESIGN"_s})
        await(approvals_api::updateAreaApproval(ApiService::instance(), id, area, {}, {}, QString(), u"READY"_s));
    app.router->go(u"/app/pending?bookingId="_s + id);
    auto* screen = page<ApprovalsScreen>(app);
    AreaJourney* journey = nullptr;
    QTRY_VERIFY((journey = topPanelRoute(&app.window) ? topPanelRoute(&app.window)->findChild<AreaJourney*>() : nullptr)
                && !journey->isLoading());
    QCOMPARE(journey->findChild<QLabel*>(u"journeyCount"_s)->text(), u"2 / 3"_s);
    const int before = screen->loads();

    // Marketing signs off elsewhere: the backend approves and announces it; the drawer's journey
    // and the queue behind it follow.
    await(approvals_api::updateAreaApproval(ApiService::instance(), id, u"MARKETING"_s, {}, {}, QString(), u"READY"_s));
    QCOMPARE(f.backend->data().bookings.find(id)->value(u"status"_s).toString(), u"APPROVED"_s);
    QTRY_VERIFY((journey = topPanelRoute(&app.window)->findChild<AreaJourney*>()) && !journey->isLoading()
                && journey->findChild<QLabel*>(u"journeyCount"_s)
                && journey->findChild<QLabel*>(u"journeyCount"_s)->text() == u"3 / 3"_s);
    QCOMPARE(journey->findChild<QLabel*>(u"journeyTitle"_s)->text(), u"All poles signed off"_s);
    QTRY_VERIFY(screen->loads() > before && screen->lists().open.isEmpty());
}

void TstApprovalsScreens::areaQueueTabsCountersAndReload()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    setAreas(f, app.userId, {u"MARKETING"_s, u"BUSINESS"_s});
    await(app.auth->checkAuth(true));
    const QString a = addEngagement(f, owner, u"Acme"_s).value(u"id"_s).toString();
    addEngagement(f, owner, u"Beta"_s);
    // Marketing already signed Acme: Business has more pending bookings and is chosen.
    f.backend->data().areaApprovals.insert(standin::StandInData::areaKey(a, u"MARKETING"_s),
                                           QJsonObject{{u"status"_s, u"READY"_s}, {u"confirmedById"_s, app.userId}});
    app.router->go(u"/app/my-area"_s);
    auto* queue = page<AreaQueueScreen>(app);
    QTRY_VERIFY(!queue->isLoading());
    QCOMPARE(queue->selectedTab(), u"BUSINESS"_s);
    QCOMPARE(queue->findChild<QLabel*>(u"counterWaitingCount"_s)->text(), u"2"_s);
    // Each tab: the area's name and a badge with its pending bookings (none at 0).
    const auto badgeOf = [queue](const QString& area) {
        auto* badge = queue->findChild<QPushButton*>(u"tab_"_s + area)->findChild<QLabel*>(u"tabBadge"_s);
        return badge ? badge->text() : QString();
    };
    QCOMPARE(queue->findChild<QPushButton*>(u"tab_MARKETING"_s)->findChild<QLabel*>(u"tabLabel"_s)->text(), u"Marketing"_s);
    QCOMPARE(badgeOf(u"BUSINESS"_s), u"2"_s);
    QCOMPARE(badgeOf(u"MARKETING"_s), u"1"_s);
    QCOMPARE(queue->findChildren<QFrame*>(QRegularExpression(u"^areaCard_"_s)).size(), 2);

    // Marketing's tab shows only Beta (Acme's Marketing row is signed).
    click(queue->findChild<QPushButton*>(u"tab_MARKETING"_s));
    QTRY_COMPARE(queue->findChildren<QFrame*>(QRegularExpression(u"^areaCard_"_s)).size(), 1);

    // A save in a panel opened from the queue reloads it; the tab stays.
    QPushButton* row = nullptr;
    QTRY_VERIFY((row = queue->findChild<QPushButton*>(u"areaRow_MARKETING"_s)) && row->isVisible() && !row->size().isEmpty());
    click(row);
    AreaSignOffPanel* panel = openedPanel(app);
    QCOMPARE(panel->findChild<QLabel*>(u"signOffTitle"_s)->text(), u"Beta"_s);
    click(panel->findChild<QAbstractButton*>(u"item_lunch"_s));
    const int requests = int(bodiesOf(f, "GET", u"/api/areas"_s).size());
    click(panel->findChild<QPushButton*>(u"signOffSave"_s));
    QTRY_VERIFY(bodiesOf(f, "GET", u"/api/areas"_s).size() > requests);
    QTRY_COMPARE(queue->findChild<QLabel*>(u"areaRowCount"_s)->text(), u"1 / 22"_s);
    QCOMPARE(queue->selectedTab(), u"MARKETING"_s);

    QCOMPARE(badgeOf(u"MARKETING"_s), u"1"_s);
    click(panel->findChild<QToolButton*>(u"signOffClose"_s));
    QTRY_VERIFY(!panelOpen(app));

    // "Signed off" shows what Marketing signed: Acme only, and its panel offers the withdrawal.
    click(queue->findChild<QPushButton*>(u"counterSigned"_s));
    QTRY_VERIFY(!queue->onlyWaitingOnMe());
    QTRY_COMPARE(queue->findChildren<QFrame*>(QRegularExpression(u"^areaCard_"_s)).size(), 1);
    QVERIFY(queue->findChild<QFrame*>(u"areaCard_"_s + a));
    QTRY_VERIFY((row = queue->findChild<QPushButton*>(u"areaRow_MARKETING"_s)) && row->isVisible() && !row->size().isEmpty());
    click(row);
    panel = openedPanel(app);
    QCOMPARE(panel->findChild<QLabel*>(u"signOffTitle"_s)->text(), u"Acme"_s);
    auto* withdraw = panel->findChild<QPushButton*>(u"signOffWithdraw"_s);
    QTRY_VERIFY(withdraw->isVisible());
    QVERIFY(!panel->findChild<QPushButton*>(u"signOffSign"_s)->isVisible());
    click(withdraw);
    QTRY_VERIFY(!panelOpen(app));
    QTRY_COMPARE(f.backend->data().areaApprovals.value(standin::StandInData::areaKey(a, u"MARKETING"_s)).value(u"status"_s).toString(),
                 u"PENDING"_s);
    // Withdrawn, it leaves the signed-off view and waits on the area again.
    QTRY_VERIFY(queue->findChildren<QFrame*>(QRegularExpression(u"^areaCard_"_s)).isEmpty());
    QCOMPARE(queue->findChild<QLabel*>(u"areaQueueNothing"_s)->text(), u"Nothing here yet."_s);
    click(queue->findChild<QPushButton*>(u"counterWaiting"_s));
    QTRY_COMPARE(queue->findChildren<QFrame*>(QRegularExpression(u"^areaCard_"_s)).size(), 2);
}

void TstApprovalsScreens::areaQueueShowsTheProcessExplainer()
{
    {
        // One area and nothing queued: it opens at first showing and marks that area.
        RealtimeFixture f;
        SignedInApp app(f, {u"MANAGER"_s});
        setAreas(f, app.userId, {u"MARKETING"_s});
        await(app.auth->checkAuth(true));
        app.router->go(u"/app/my-area"_s);
        auto* queue = page<AreaQueueScreen>(app);
        QTRY_VERIFY(!queue->isLoading());
        QWidget* explainer = explainerOf(queue);
        QVERIFY(explainer);
        QVERIFY(explainer->property("open").toBool());
        QCOMPARE(markedRows(explainer), QStringList{u"explainerArea-MARKETING"_s});
        // Above the counters.
        QVERIFY(explainer->mapTo(queue, QPoint()).y() < queue->findChild<QWidget*>(u"counterWaiting"_s)->mapTo(queue, QPoint()).y());
    }
    // Two areas with bookings: shut at first; the selected tab's area is marked and follows the
    // tab, and what the user opened stays open through the switch and a reload.
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    setAreas(f, app.userId, {u"MARKETING"_s, u"BUSINESS"_s});
    await(app.auth->checkAuth(true));
    addEngagement(f, owner, u"Acme"_s);
    app.router->go(u"/app/my-area"_s);
    auto* queue = page<AreaQueueScreen>(app);
    QTRY_VERIFY(!queue->isLoading());
    QWidget* explainer = explainerOf(queue);
    QVERIFY(explainer);
    QVERIFY(!explainer->property("open").toBool());
    QCOMPARE(markedRows(explainer), QStringList{u"explainerArea-"_s + *queue->selectedTab()});
    QTRY_VERIFY(explainer->findChild<QWidget*>(u"explainerHeader"_s)->isVisible());
    click(explainer->findChild<QWidget*>(u"explainerHeader"_s));
    QVERIFY(explainer->property("open").toBool());
    const QString other = queue->selectedTab() == u"MARKETING"_s ? u"BUSINESS"_s : u"MARKETING"_s;
    click(queue->findChild<QPushButton*>(u"tab_"_s + other));
    QTRY_COMPARE(queue->selectedTab(), other);
    QTRY_VERIFY((explainer = explainerOf(queue)) && markedRows(explainer) == QStringList{u"explainerArea-"_s + other});
    QVERIFY(explainer->property("open").toBool());
    click(queue->findChild<QPushButton*>(u"counterSigned"_s));
    QTRY_VERIFY(!queue->onlyWaitingOnMe());
    QCOMPARE(explainerOf(queue), explainer);
    QVERIFY(explainer->property("open").toBool());
}

void TstApprovalsScreens::areaQueueFirstLoadFailureRetries()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    f.backend->overrideNext("GET", u"/api/areas"_s, standin::Override{.status = 503, .body = QByteArray(R"({"message":"Busy"})")});
    app.router->go(u"/app/my-area"_s);
    auto* queue = page<AreaQueueScreen>(app);
    QTRY_VERIFY(!queue->isLoading());
    // Not "not assigned": the failure and a retry.
    QVERIFY(!queue->findChild<QLabel*>(u"areaQueueNotAssigned"_s));
    QVERIFY(queue->findChild<QLabel*>(u"areaQueueError"_s)->text().contains(u"Busy"_s));
    click(queue->findChild<QPushButton*>(u"areaQueueRetry"_s));
    QTRY_VERIFY(queue->queue().areas.size() == 3);
    QTRY_VERIFY(queue->findChild<QPushButton*>(u"tab_BUSINESS"_s));
    QVERIFY(!queue->findChild<QLabel*>(u"areaQueueError"_s));
}

void TstApprovalsScreens::areaQueueOpensThePanelByAddress()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    // A name with markup in it is shown as typed.
    const QString hostile = u"<b>Acme</b> & Co <img src=x>"_s;
    const QString id = addEngagement(f, app.userId, hostile).value(u"id"_s).toString();
    app.router->go(approvals_parts::signOffAddress(id, ApprovalArea::techDesign, hostile));
    AreaSignOffPanel* panel = openedPanel(app);
    QCOMPARE(panel->findChild<QLabel*>(u"signOffArea"_s)->text(), u"Tech & Design"_s);
    QCOMPARE(panel->findChild<QLabel*>(u"signOffTitle"_s)->text(), hostile);
    QCOMPARE(panel->findChild<QLabel*>(u"signOffTitle"_s)->textFormat(), Qt::PlainText);
}

// A card's title stays on one line, cut with an ellipsis: a long organisation name neither widens
// the page past the window nor needs a sideways scroll.
void TstApprovalsScreens::areaQueueLongTitleKeepsThePageWidth()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString name = u"Secretaria Municipal de Desenvolvimento Econômico, Ciência, Tecnologia e Inovação "_s.repeated(4).trimmed();
    addEngagement(f, app.userId, name);
    app.router->go(u"/app/my-area"_s);
    auto* queue = page<AreaQueueScreen>(app);
    QTRY_VERIFY(!queue->isLoading());
    auto* scroll = queue->findChild<QScrollArea*>(u"areaQueueScroll"_s);
    QLabel* title = nullptr;
    QTRY_VERIFY((title = queue->findChild<QLabel*>(u"areaCardTitle"_s)) && title->isVisible());
    QTRY_VERIFY(scroll->widget()->width() <= scroll->viewport()->width());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY2(title->text() != name && title->text().endsWith(u"…"_s), qPrintable(title->text()));
    QCOMPARE(title->toolTip(), name);
}

// Save progress reloads the queue behind the panel; the list stays where the user scrolled it.
void TstApprovalsScreens::areaQueueSaveKeepsTheScrollPlace()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    setAreas(f, app.userId, {u"MARKETING"_s});
    await(app.auth->checkAuth(true));
    QString last;
    for (int i = 0; i < 14; ++i)
        last = addEngagement(f, owner, u"Company %1"_s.arg(i)).value(u"id"_s).toString();
    app.router->go(u"/app/my-area"_s);
    auto* queue = page<AreaQueueScreen>(app);
    QTRY_VERIFY(!queue->isLoading());
    auto* scroll = queue->findChild<QScrollArea*>(u"areaQueueScroll"_s);
    QFrame* card = nullptr;
    QTRY_VERIFY((card = queue->findChild<QFrame*>(u"areaCard_"_s + last)) && card->isVisible());
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    scroll->ensureWidgetVisible(card);
    const int place = scroll->verticalScrollBar()->value();
    QVERIFY(place > 0);

    click(card->findChild<QPushButton*>(u"areaRow_MARKETING"_s));
    AreaSignOffPanel* panel = openedPanel(app);
    click(panel->findChild<QAbstractButton*>(u"item_lunch"_s));
    const int requests = int(bodiesOf(f, "GET", u"/api/areas"_s).size());
    click(panel->findChild<QPushButton*>(u"signOffSave"_s));
    QTRY_VERIFY(bodiesOf(f, "GET", u"/api/areas"_s).size() > requests);
    QTRY_COMPARE(queue->findChild<QFrame*>(u"areaCard_"_s + last)->findChild<QLabel*>(u"areaRowCount"_s)->text(), u"1 / 22"_s);
    QTRY_COMPARE(scroll->verticalScrollBar()->value(), place);
    // Still there once the posted layout work has run (no late jump to the top).
    QCoreApplication::processEvents();
    QCOMPARE(scroll->verticalScrollBar()->value(), place);
}

void TstApprovalsScreens::journeyCountsTheAreas()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    await(approvals_api::updateAreaApproval(ApiService::instance(), id, u"BUSINESS"_s, {}, {}, QString(), u"READY"_s));
    AreaJourney journey(id, true);
    journey.show();
    QTRY_VERIFY(!journey.isLoading());
    QCOMPARE(journey.findChild<QLabel*>(u"journeyCount"_s)->text(), u"1 / 3"_s);
    QCOMPARE(journey.findChild<QLabel*>(u"journeyTitle"_s)->text(), u"Sign-off progress"_s);
    QCOMPARE(journey.findChild<QLabel*>(u"journeyState_BUSINESS"_s)->text(), u"Signed off"_s);
    QCOMPARE(journey.findChild<QLabel*>(u"journeyState_MARKETING"_s)->text(), u"Pending"_s);
    // Nobody holds the areas in this stand-in: the orange line, no Teams button.
    QVERIFY(!journey.findChild<QToolButton*>(u"journeyTeams"_s));
    f.backend->overrideNext("GET", u"/api/areas/{bookingId}/journey"_s, standin::Override{.status = 500});
    journey.setBooking(u"other"_s);
    QTRY_VERIFY(journey.findChild<QLabel*>(u"journeyError"_s));
}

// The Teams button of a pending area opens one chat with the people who hold it (addresses
// encoded in the link, as every Teams chat of the app is built); when the chat does not open, their
// addresses go to the clipboard and a toast says so.
void TstApprovalsScreens::journeyPingsAnAreaOnTeams()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    for (const QString& name : {u"ana@orvo.com"_s, u"bo+events@orvo.com"_s}) {
        standin::StandInUser holder;
        holder.email = name;
        holder.name = name;
        holder.password = u"pw-"_s + name;
        holder.areas = {u"MARKETING"_s};
        f.backend->addUser(holder);
    }
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    AreaJourney journey(id, true);
    journey.show();
    QTRY_VERIFY(!journey.isLoading());
    auto* teams = journey.findChild<QToolButton*>(u"journeyTeams"_s);
    QVERIFY(teams);
    teams->click();
    QCOMPARE(f.openUrl->opened.size(), 1);
    QCOMPARE(f.openUrl->opened.at(0).toString(QUrl::RemoveQuery), u"https://teams.microsoft.com/l/chat/0/0"_s);
    QCOMPARE(f.openUrl->opened.at(0).query(QUrl::FullyEncoded), u"users=ana%40orvo.com%2Cbo%2Bevents%40orvo.com"_s);
    QGuiApplication::clipboard()->clear();
    f.openUrl->succeed = false;
    teams->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"ana@orvo.com; bo+events@orvo.com"_s);
    QStringList toasts;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (ToastCard* card : top->findChildren<ToastCard*>()) toasts << card->message();
    QVERIFY(toasts.contains(u"Teams did not open. E-mails copied."_s));
}

void TstApprovalsScreens::feedbackOnlyForWhoMayRate()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"USER"_s});
    const QString mine = addEngagement(f, app.userId, u"Acme"_s, u"APPROVED"_s).value(u"id"_s).toString();
    const QString theirs = addEngagement(f, other, u"Other"_s, u"APPROVED"_s).value(u"id"_s).toString();
    Q_UNUSED(theirs);

    // Otto rated Business on this booking too.
    f.backend->data().areaFeedback.add(QJsonObject{{u"id"_s, u"fb-otto"_s}, {u"bookingId"_s, mine}, {u"area"_s, u"BUSINESS"_s},
                                                   {u"rating"_s, 3}, {u"authorId"_s, other}, {u"comment"_s, u"<b>Late</b> on the room"_s}});
    AreaFeedbackCard card(mine);
    card.show();
    QTRY_VERIFY(!card.isLoading());
    QVERIFY(card.feedback().canRate);
    auto* business = card.findChild<QWidget*>(u"feedback_BUSINESS"_s);
    QVERIFY(business && !business->findChild<QPushButton*>(u"feedbackSend"_s));
    click(business->findChild<QToolButton*>(u"star_4"_s));
    QTRY_VERIFY((business = card.findChild<QWidget*>(u"feedback_BUSINESS"_s)) && business->findChild<QPushButton*>(u"feedbackSend"_s));
    QTest::keyClicks(business->findChild<QPlainTextEdit*>(u"feedbackComment"_s), u"  Sharp and quick  "_s);
    click(card.findChild<QWidget*>(u"feedback_MARKETING"_s)->findChild<QToolButton*>(u"star_2"_s));
    QTRY_VERIFY((business = card.findChild<QWidget*>(u"feedback_BUSINESS"_s)) && business->findChild<QPushButton*>(u"feedbackSend"_s));
    f.backend->overrideNext("PUT", u"/api/area-feedback/{bookingId}/{area}"_s, standin::Override{.hold = true});
    click(business->findChild<QPushButton*>(u"feedbackSend"_s));
    QTRY_VERIFY(!bodiesOf(f, "PUT", u"/api/area-feedback/%1/BUSINESS"_s.arg(mine)).isEmpty());
    {
        // On its way: that area's button shows a small spinner instead of its label and is off, as
        // are its stars; the other areas' stars still answer.
        QWidget* sending = nullptr;
        QTRY_VERIFY((sending = card.findChild<QWidget*>(u"feedback_BUSINESS"_s)) && sending->findChild<QWidget*>(u"feedbackSending"_s));
        auto* button = sending->findChild<QPushButton*>(u"feedbackSend"_s);
        QVERIFY(button->text().isEmpty() && !button->isEnabled());
        QVERIFY(!sending->findChild<QToolButton*>(u"star_1"_s)->isEnabled());
        QVERIFY(card.findChild<QWidget*>(u"feedback_MARKETING"_s)->findChild<QToolButton*>(u"star_1"_s)->isEnabled());
    }
    f.backend->releaseHeld();
    QCOMPARE(bodiesOf(f, "PUT", u"/api/area-feedback/%1/BUSINESS"_s.arg(mine)).first(),
             (QJsonObject{{u"rating"_s, 4}, {u"comment"_s, u"Sharp and quick"_s}}));
    QTRY_COMPARE(card.findChild<QWidget*>(u"feedback_BUSINESS"_s)->findChild<QPushButton*>(u"feedbackSend"_s)->text(), u"Update rating"_s);
    // Marketing's unsaved choice stays.
    QCOMPARE(card.chosen(ApprovalArea::marketing), 2);
    // Otto's comment is listed with his name and three stars, shown as typed.
    QWidget* others = card.findChild<QWidget*>(u"feedback_BUSINESS"_s)->findChild<QWidget*>(u"feedbackOther"_s);
    QVERIFY(others);
    QCOMPARE(others->findChild<QLabel*>(u"feedbackOtherAuthor"_s)->text(), u"otto"_s);
    QCOMPARE(others->findChild<QLabel*>(u"feedbackOtherStars"_s)->text(), u"★★★"_s);
    QCOMPARE(others->findChild<QLabel*>(u"feedbackOtherComment"_s)->text(), u"<b>Late</b> on the room"_s);
    QCOMPARE(others->findChild<QLabel*>(u"feedbackOtherComment"_s)->textFormat(), Qt::PlainText);

    // Someone who may not rate sees nothing.
    AreaFeedbackCard hidden(theirs);
    hidden.show();
    QTRY_VERIFY(!hidden.isLoading());
    QVERIFY(!hidden.findChild<QWidget*>(u"feedback_BUSINESS"_s));
}

// Figures no team reaches, as a backend may still send them: every one shortened, in English and
// in Arabic (where each shortened figure keeps its scale letter after its digits), and the cards
// side by side in the width they are given.
void TstApprovalsScreens::metricsShortenHugeFigures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("signedOff");
    QTest::addColumn<QString>("items");
    const QString li = QString(QChar(0x2066)), pdi = QString(QChar(0x2069));
    QTest::newRow("English") << u"en"_s << u"100M"_s << u"2.0B/5 · 1.0T ratings"_s << u"1.0e+308 of 2.0B signed off"_s << u"10M"_s;
    const auto iso = [&](const QString& figure) { return li + figure + pdi; };
    QTest::newRow("Arabic") << u"ar"_s << iso(u"١٠٠M"_s) << QString() << QString() << iso(u"١٠M"_s);
}

void TstApprovalsScreens::metricsShortenHugeFigures()
{
    QFETCH(QString, language);
    QFETCH(QString, score);
    QFETCH(QString, rating);
    QFETCH(QString, signedOff);
    QFETCH(QString, items);
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    L10n::setLanguage(language);
    const QByteArray area = R"({"area":"@","rating":{"average":2e9,"count":1e12},
        "nps":{"score":100000000,"band":"bom","promoters":1e12,"passives":2e9,"detractors":1e7},
        "signedOff":1e308,"involved":2e9,"pending":9223372036854775808,"checklistItemsDone":1e7,"changeRequestsRaised":1e308,
        "avgDaysToSignOff":2e9})";
    QByteArray reply = "{\"areas\":[";
    for (const char* name : {"TECH_DESIGN", "MARKETING", "BUSINESS"})
        reply += QByteArray(area).replace("@", name) + (QByteArray(name) == "BUSINESS" ? "" : ",");
    reply += "]}";
    f.backend->overrideNext("GET", u"/api/area-feedback/metrics/summary"_s, standin::Override{.status = 200, .body = reply});
    AreaMetricsPanel panel;
    panel.resize(900, 600);
    panel.show();
    QTRY_VERIFY(!panel.isLoading());
    QWidget* card = panel.findChild<QWidget*>(u"metrics_BUSINESS"_s);
    QVERIFY(card);
    QCOMPARE(card->findChild<QLabel*>(u"metricsScore"_s)->text(), score);
    if (!rating.isEmpty()) QCOMPARE(card->findChild<QLabel*>(u"metricsRating"_s)->text(), rating);
    if (!signedOff.isEmpty()) QCOMPARE(card->findChild<QLabel*>(u"metricsSigned"_s)->text(), signedOff);
    QStringList texts;
    for (QLabel* l : card->findChildren<QLabel*>()) texts << l->text();
    QVERIFY2(texts.contains(items), qPrintable(texts.join(u" | "_s)));
    // No figure is written out whole or in a computer's exponent.
    for (const QString& t : texts)
        QVERIFY2(!t.contains(u"E+"_s) && !t.contains(u"00000"_s) && !t.contains(u"٠٠٠٠٠"_s), qPrintable(t));
    // The three cards fit the panel side by side.
    panel.layout()->activate();
    QCOMPARE_LE(panel.minimumSizeHint().width(), panel.width());
    for (const char* name : {"metrics_TECH_DESIGN", "metrics_MARKETING", "metrics_BUSINESS"}) {
        QWidget* c = panel.findChild<QWidget*>(QString::fromLatin1(name));
        QTRY_VERIFY(c->isVisible());
        QVERIFY2(QRect(QPoint(), panel.size()).contains(QRect(c->mapTo(&panel, QPoint()), c->size())), name);
    }
    L10n::setLanguage(u"en"_s);
}

void TstApprovalsScreens::metricsPeriodsAndFailure()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    // Marketing was rated 5 a hundred days ago and 1 twenty days ago.
    const auto rate = [&f](int daysAgo, int rating) {
        f.backend->data().areaFeedback.add(QJsonObject{
            {u"id"_s, f.backend->data().newId(u"fb"_s)}, {u"bookingId"_s, u"bk-old"_s}, {u"area"_s, u"MARKETING"_s},
            {u"rating"_s, rating}, {u"authorId"_s, u"someone"_s},
            {u"createdAt"_s, QDateTime::currentDateTimeUtc().addDays(-daysAgo).toString(Qt::ISODateWithMs)}});
    };
    rate(100, 5);
    rate(20, 1);
    AreaMetricsPanel panel;
    panel.resize(1000, 600);
    panel.show();
    QTRY_VERIFY(!panel.isLoading());
    QCOMPARE(panel.period(), 180);
    QCOMPARE(panel.areas().size(), 3);
    QCOMPARE(panel.areas().at(1).ratingCount, 2.0);
    QVERIFY(panel.findChild<QWidget*>(u"metrics_BUSINESS"_s));
    QCOMPARE(panel.findChild<QWidget*>(u"metrics_BUSINESS"_s)->findChild<QLabel*>(u"metricsScore"_s)->text(), u"—"_s);
    f.backend->overrideNext("GET", u"/api/area-feedback/metrics/summary"_s, standin::Override{.status = 500});
    click(panel.findChild<QPushButton*>(u"period_30"_s));
    QTRY_VERIFY(panel.findChild<QLabel*>(u"metricsError"_s));
    QCOMPARE(panel.period(), 30);
    click(panel.findChild<QPushButton*>(u"metricsRetry"_s));
    QTRY_VERIFY(panel.findChild<QWidget*>(u"metrics_MARKETING"_s));
    // Only the ratings of the last 30 days count.
    QCOMPARE(panel.areas().at(1).area, ApprovalArea::marketing);
    QCOMPARE(panel.areas().at(1).ratingCount, 1.0);
    QCOMPARE(panel.areas().at(1).detractors, 1.0);
    QCOMPARE(panel.areas().at(1).promoters, 0.0);
    bool sawThirty = false;
    for (const auto& r : f.backend->requests())
        sawThirty = sawThirty || r.rawQuery == "days=30";
    QVERIFY(sawThirty);

    // A change of language redraws the panel in the new language.
    const auto shows = [&panel](const QString& text) {
        for (QLabel* l : panel.findChildren<QLabel*>())
            if (l->text() == text)
                return true;
        return false;
    };
    L10n::setLanguage(u"pt"_s);
    QTRY_VERIFY(shows(u"Desempenho das equipes e NPS"_s));
    L10n::setLanguage(u"en"_s);
    QTRY_VERIFY(shows(u"Team performance and NPS"_s));

    NpsBar bar(3, 0, 1);
    QCOMPARE(bar.partWidths(400), (QList<double>{300, 0, 100}));
}

ORVO_TEST_MAIN(TstApprovalsScreens)
#include "tst_approvals_screens.moc"
