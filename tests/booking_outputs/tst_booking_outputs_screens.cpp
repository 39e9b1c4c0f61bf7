// The booking outputs' screens against the stand-in backend: the readiness view by role, its rows,
// its reload and its silent failure; the badges page with its pager, downloads (a free name, a
// folder that cannot be written), printing and a live theme change; the one-screen edit form's
// steps, its PATCH and its failures; the add-to-calendar sheet opening its links; the full-screen
// badge's zoom.

#include "realtime_fixture.h"

#include "booking_outputs/booking_outputs_parts.h"
#include "platform/plugin_registry.h"
#include "platform/share.h"
#include "booking_outputs/ui/access_badge_view.h"
#include "booking_outputs/ui/add_to_calendar_sheet.h"
#include "booking_outputs/ui/badge_actions.h"
#include "booking_outputs/ui/badge_full_screen.h"
#include "booking_outputs/ui/badge_dots.h"
#include "booking_outputs/ui/badges_page.h"
#include "booking_outputs/ui/booking_edit_page.h"
#include "booking_outputs/ui/readiness_view.h"
#include "bookings/booking.h"
#include "core/bundled_fonts.h"
#include "core/theme_provider.h"
#include "core_fakes.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/adaptive_panel.h"
#include "ui/panel_route.h"
#include "ui/toast_card.h"
#include "test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the wire form of a booking for the backend's store or for Booking::fromJson. Keys in
// `extra` are merged at the top level only, so an `attendees` entry there replaces the whole
// default list of two and does not add to it.
QJsonObject bookingJson(const QString& id, const QJsonObject& extra = {})
{
    // The tests lean on details of this record. The engagement type decides how many steps the
    // edit form has. Only the first attendee has a short code and a position, so the second one's
    // badge has nothing to scan. Changing names, the date or the organization also changes the
    // file names and labels expected further down.
    QJsonObject json{{u"id"_s, id},
                     {u"date"_s, u"2031-03-14"_s},
                     {u"startTime"_s, u"09:00"_s},
                     {u"duration"_s, u"TWO_HOURS"_s},
                     {u"status"_s, u"APPROVED"_s},
                     {u"engagementType"_s, u"ORVO_VISIT"_s},
                     {u"requesterName"_s, u"Ana"_s},
                     {u"employeeId"_s, u"E1"_s},
                     {u"vertical"_s, u"BFSI"_s},
                     {u"organizationName"_s, u"Acme"_s},
                     {u"organizationType"_s, u"PROSPECT"_s},
                     {u"companyName"_s, u"Acme"_s},
                     {u"demoSelections"_s, QJsonArray{u"live_demo"_s, u"holo_deck"_s}},
                     {u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"a1"_s}, {u"shortCode"_s, u"K7Q2"_s},
                                                             {u"name"_s, u"Bia Costa"_s}, {u"email"_s, u"bia@acme.io"_s},
                                                             {u"position"_s, u"CTO"_s}},
                                                 QJsonObject{{u"id"_s, u"a2"_s}, {u"name"_s, u"Caio Reis"_s},
                                                             {u"email"_s, u"caio@acme.io"_s}}}}};
    // QJsonObject::insert overwrites a key that is already there, which is what lets `extra` win.
    // Passing {"attendees": []} therefore gives a booking with nobody on it.
    for (auto it = extra.begin(); it != extra.end(); ++it) json.insert(it.key(), it.value());
    return json;
}

// Searches all descendants by object name and gives null when none matches both the name and T.
// Most callers dereference the result at once, so a renamed widget ends the test in a crash and
// not in a failed check. With T = QWidget any kind of widget matches.
template <typename T>
T* find(QWidget* root, const QString& name)
{
    return root->findChild<T*>(name);
}

// Collects messages through every top-level widget, so a test need not know which window a toast
// was attached to. Cards still alive from an earlier step of the same test are listed too, which
// is why tests look for a certain text or do their "no toast" check before any toast is due.
QStringList toastTexts()
{
    QStringList texts;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (ToastCard* card : top->findChildren<ToastCard*>()) texts << card->message();
    return texts;
}

// Records where the application was sent.
class RecordingNavigator : public Navigator {
public:
    QWidget page;
    QStringList pushed;
    // All three ways of navigating land in the same list, so a test sees where the application was
    // sent and in what order, but not by which call.
    void go(const QString& location) override { pushed << location; }
    void push(const QString& location) override { pushed << location; }
    void replace(const QString& location) override { pushed << location; }
    // On an empty list the index is -1, for which QList::value returns an empty string, so asking
    // before any navigation is allowed.
    QString location() const override { return pushed.value(pushed.size() - 1); }
    // The method is const but must hand out a mutable widget, hence the cast. The page is a
    // member, so the pointer lasts only as long as this navigator.
    QWidget* context() const override { return const_cast<QWidget*>(&page); }
    QWidget* currentPage() const override { return const_cast<QWidget*>(&page); }
};

// The colour an icon is drawn in: its most opaque pixel at the size it was made in.
QColor iconInk(const QIcon& icon)
{
    // An icon that holds no pixmap reports no sizes and yields an invalid colour. That never
    // equals a theme colour, so a missing icon fails the comparison as a wrongly tinted one does.
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) return {};
    // ARGB32 is not premultiplied, so the colour channels of a pixel can be compared directly with
    // a theme colour.
    const QImage image = icon.pixmap(sizes.first()).toImage().convertToFormat(QImage::Format_ARGB32);
    QRgb ink = 0;
    // The edges of a drawn icon are blended and only its solid parts carry the exact ink. The
    // comparison is strict, so the first pixel with the highest alpha is the one kept.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(ink)) ink = image.pixel(x, y);
    // Without a single fully opaque pixel the ink cannot be told exactly, so an invalid colour is
    // returned and not a near guess.
    return qAlpha(ink) == 255 ? QColor(ink) : QColor();
}

// A badge for tests that need no booking on the backend. It mirrors the first attendee of
// bookingJson, short code included.
BadgeData sampleBadge()
{
    BadgeData data;
    data.name = u"Bia Costa"_s;
    data.company = u"Acme"_s;
    data.date = QDate(2031, 3, 14);
    data.startTime = u"09:00"_s;
    data.duration = u"TWO_HOURS"_s;
    data.bookingId = u"bk1"_s;
    data.shortCode = u"K7Q2"_s;
    return data;
}

// The print preview open over `window` (a dialog of the window, not a window of its own).
QWidget* openPreview(QWidget* window)
{
    // Looks only at the topmost panel, so a preview lying beneath another panel counts as not
    // open. It returns null until the preview is visible, which lets callers poll it with
    // QTRY_VERIFY.
    PanelRoute* top = PanelRoute::topOf(window);
    return top && top->objectName() == u"badgePrintPreview"_s && top->isVisible() ? top : nullptr;
}

// For messages whose tail is the text of an error, such as "Error: ...", where only the fixed
// beginning can be compared.
bool toastStartsWith(const QString& prefix)
{
    const QStringList texts = toastTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(prefix); });
}

}  // namespace

// Qt Test runs init() before and cleanup() after every test function, and for each data row too,
// so a test starts with its own backend, session and folders. Tests that need a user call
// signInAs() first, then put bookings into the backend, and only then build the view, because the
// view loads from what is stored. Everything runs on the one GUI thread, so waiting means letting
// the event loop turn.
class TstBookingOutputsScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readinessByRole_data();
    void readinessByRole();
    void readinessOpensTheSignOffAndReloadsQuietly();
    void readinessFailureIsSilent();
    void readinessOpensTheAreaQueueWithoutAPanel();

    void badgesPagePagesAndDownloads();
    void badgesPageOfOneOrNone();
    void badgesPageWithoutAttendeesShowsItsTextWhole_data();
    void badgesPageWithoutAttendeesShowsItsTextWhole();
    void badgesPageFailures();
    void badgesPageOverTheDrawer();
    void badgesPrintThroughTheDialog();
    void badgesPageFollowsALiveThemeChange();

    void editFormSavesOneVisit();
    void editFormQuestionnaireSteps();
    void editFormFailureKeepsInput();
    void editFormAudienceCancelKeepsChoice();
    void editFormAudienceDialogOutlivesThePage();

    void calendarSheetOpensLinks();
    void badgeShareSaysWhatHappened_data();
    void badgeShareSaysWhatHappened();
    void fullScreenZoomsToFour();
    void fullScreenOverADrawerTakesTheKeys();
    void fullScreenGoesWithItsPage();
    void printPreviewPrintsTheBadgeItself();
    void printDialogOutlivesTheViewThatAsked_data();
    void printDialogOutlivesTheViewThatAsked();
    void printingWithTheWindowHiddenKeepsTheProgram_data();
    void printingWithTheWindowHiddenKeepsTheProgram();

private:
    // Adds a user with these roles and areas to the backend and makes it the current session. It
    // has to run before a view that reads the user's rights is built.
    void signInAs(const QStringList& roles, const QStringList& areas = {});
    void shoot(QWidget* widget, const QString& name);

    std::unique_ptr<RealtimeFixture> f;
    // AppContext is handed a plain pointer to this object, so ownership stays here and the context
    // must be reset before this is.
    std::unique_ptr<AuthProvider> auth;
    // Kept as a member beside the registration so that a test can redirect a folder after a page
    // is already open.
    std::shared_ptr<FakeStandardFolders> folders;
    // One folder for the whole run, not for each test: files written by one test are still there
    // for the next. A new test should use a file name of its own, or a download that expects a
    // free name will get " (1)" added.
    QTemporaryDir downloads;
    QString userId;
};

void TstBookingOutputsScreens::initTestCase() { BundledFonts::load(); }

void TstBookingOutputsScreens::init()
{
    f = std::make_unique<RealtimeFixture>();
    folders = std::make_shared<FakeStandardFolders>();
    // All three locations point into the temporary folder, so an export that falls back from one
    // to another still leaves the user's real folders alone.
    folders->down = downloads.path();
    folders->docs = downloads.path();
    folders->temp = downloads.path();
    platform::PluginRegistry::instance().add(folders);
    // Parts registered in an earlier test would change what a click opens. The area queue test
    // depends on no sign-off panel being registered.
    Registry::instance().clear();
}

void TstBookingOutputsScreens::cleanup()
{
    // The hooks are lambdas that capture local variables of the test by reference. Those are gone
    // by now, so the hook is taken out before anything else happens.
    BadgeActions::setPrintDialogForTesting(nullptr);
    // The order matters: the context lets go of the AuthProvider before it is destroyed, and the
    // provider goes before the fixture with the backend it talked to.
    AppContext::reset();
    auth.reset();
    f.reset();
    Registry::instance().clear();
    // Top-level widgets left over, and the toast cards inside them, would otherwise be found by
    // toastTexts() in the next test.
    for (QWidget* top : QApplication::topLevelWidgets()) top->deleteLater();
    // deleteLater() only posts an event. No event loop is sure to run between two tests, so the
    // deletions are carried out here at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstBookingOutputsScreens::signInAs(const QStringList& roles, const QStringList& areas)
{
    standin::StandInUser user;
    user.email = u"rita@orvo.example"_s;
    user.name = u"Rita"_s;
    user.password = u"pw-rita"_s;
    user.roles = roles;
    user.areas = areas;
    userId = f->backend->addUser(user).value(u"id"_s).toString();
    f->signIn(userId);
    auth = std::make_unique<AuthProvider>();
    // The provider loads the user asynchronously. Handing it to AppContext before that is done
    // would let a view be built while the roles are still unknown.
    QTRY_VERIFY(!auth->isLoading());
    QVERIFY(auth->user());
    AppContext::setAuth(auth.get());
}

void TstBookingOutputsScreens::shoot(QWidget* widget, const QString& name)
{
    // Pictures are made only when the variable names a folder, which must already exist because
    // QPixmap::save creates none. In a normal run the call has no effect, so no check may depend
    // on it.
    if (qEnvironmentVariableIsEmpty("ORVO_BADGE_SHOTS")) return;
    // Posted layout and polish events are delivered first and the layout is activated, so that the
    // picture shows the final geometry even when the event loop has not turned since the last
    // change.
    QCoreApplication::sendPostedEvents();
    if (widget->layout()) widget->layout()->activate();
    widget->grab().save(qEnvironmentVariable("ORVO_BADGE_SHOTS") + u'/' + name + u".png"_s);
}

void TstBookingOutputsScreens::readinessByRole_data()
{
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<QStringList>("areas");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("chevrons");
    QTest::addColumn<int>("pills");
    // The counts belong to the data set up in the test body, where BUSINESS is ready and the two
    // other areas are pending. A row the user may open gets a chevron, and a pending row the user
    // may not open gets a pill.
    QTest::newRow("user without areas sees nothing") << QStringList{u"USER"_s} << QStringList{} << false << 0 << 0;
    QTest::newRow("manager sees pending pills, opens nothing") << QStringList{u"MANAGER"_s} << QStringList{} << true << 0 << 2;
    QTest::newRow("admin opens all three") << QStringList{u"ADMIN"_s} << QStringList{} << true << 3 << 0;
    // One chevron for the member's own MARKETING row and one pill for TECH_DESIGN, which is
    // pending and not theirs. BUSINESS is ready and closed to this user, so it adds to neither
    // count.
    QTest::newRow("marketing member opens marketing") << QStringList{u"USER"_s} << QStringList{u"MARKETING"_s} << true << 1 << 1;
}

void TstBookingOutputsScreens::readinessByRole()
{
    QFETCH(QStringList, roles);
    QFETCH(QStringList, areas);
    QFETCH(bool, shown);
    QFETCH(int, chevrons);
    QFETCH(int, pills);
    signInAs(roles, areas);
    f->backend->data().bookings.add(bookingJson(u"bk1"_s));
    // Business ready (by someone), marketing with 3 of its items ticked.
    f->backend->data().areaApprovals.insert(standin::StandInData::areaKey(u"bk1"_s, u"BUSINESS"_s),
                                            QJsonObject{{u"area"_s, u"BUSINESS"_s}, {u"status"_s, u"READY"_s}});
    // The stored checklist has four keys of which three are true. The row is expected to say "3 of
    // 22 items", so the total comes from the application's own list for the area and not from the
    // number of keys in the reply.
    f->backend->data().areaApprovals.insert(
        standin::StandInData::areaKey(u"bk1"_s, u"MARKETING"_s),
        QJsonObject{{u"area"_s, u"MARKETING"_s},
                    {u"status"_s, u"PENDING"_s},
                    {u"checklist"_s, QJsonObject{{u"itens"_s, QJsonObject{{u"a"_s, true}, {u"b"_s, true}, {u"c"_s, true}, {u"d"_s, false}}}}}});
    ReadinessView view(u"bk1"_s, {u"live_demo"_s, u"holo_deck"_s}, u"Acme"_s);
    view.resize(480, 420);
    view.show();
    if (!shown) {
        QVERIFY(!view.isShownToUser());
        QVERIFY(view.findChildren<QLabel*>(u"readinessStatus"_s).isEmpty());
        // Settling gives a request that was wrongly sent the time to reach the backend. Without it
        // a count of 0 would prove nothing.
        f->settle();
        QCOMPARE(f->backend->countRequests("GET", u"/api/areas/"_s), 0);
        return;
    }
    // The spy is in place before the event loop turns again, so the signal for the first load
    // cannot slip by unnoticed.
    QSignalSpy loaded(&view, &ReadinessView::loaded);
    QVERIFY(loaded.wait());
    QTRY_COMPARE(view.findChildren<QLabel*>(u"readinessStatus"_s).size(), 3);
    QStringList lines;
    for (QLabel* status : view.findChildren<QLabel*>(u"readinessStatus"_s)) lines << status->text();
    QVERIFY2(lines.contains(u"3 of 22 items"_s), qPrintable(lines.join(u" | "_s)));
    // The text of a ready row may go on after the word "Ready". In that case it has to be the
    // first line, which is where the BUSINESS row stands.
    QVERIFY(lines.contains(u"Ready"_s) || lines.first().startsWith(u"Ready"_s));
    QCOMPARE(view.findChildren<QLabel*>(u"readinessChevron"_s).size(), chevrons);
    QCOMPARE(view.findChildren<QLabel*>(u"readinessPending"_s).size(), pills);
    // The label exists from the start and is only hidden. With one area of three ready it must not
    // show.
    QVERIFY(!find<QLabel>(&view, u"readinessVerified"_s)->isVisible());
    const auto* chips = view.findChild<ExperienceChipsView*>();
    // The second selection appears under its raw id, so an id without a friendlier label is still
    // shown and not dropped.
    QCOMPARE(chips->chips().at(1).label, u"holo_deck"_s);
    if (roles.first() == u"ADMIN"_s) shoot(&view, u"readiness-admin"_s);
    if (roles.first() == u"MANAGER"_s) shoot(&view, u"readiness-manager"_s);
}

void TstBookingOutputsScreens::readinessOpensTheSignOffAndReloadsQuietly()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"bk1"_s));
    QVariantMap asked;
    // Stands in for the sign-off panel: it records the context it was asked with and returns no
    // widget, so the view has to cope with getting null back.
    Registry::instance().addPart(QString(booking_outputs_parts::kAreaSignOff), [&asked](const QVariant& context, QWidget*) -> QWidget* {
        asked = context.toMap();
        return nullptr;
    });
    ReadinessView view(u"bk1"_s, {}, u"Acme"_s);
    view.resize(480, 360);
    view.show();
    QSignalSpy loaded(&view, &ReadinessView::loaded);
    QVERIFY(loaded.wait());
    QTRY_VERIFY(view.findChild<QWidget*>(u"readinessRow_MARKETING"_s));
    QWidget* row = view.findChild<QWidget*>(u"readinessRow_MARKETING"_s);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
    QCOMPARE(asked.value(u"area"_s).toString(), u"MARKETING"_s);
    QCOMPARE(asked.value(u"bookingId"_s).toString(), u"bk1"_s);
    QCOMPARE(asked.value(u"title"_s).toString(), u"Acme"_s);
    // The panel saves: it calls reload() on its receiver; the rows change without the spinner.
    f->backend->data().areaApprovals.insert(standin::StandInData::areaKey(u"bk1"_s, u"MARKETING"_s),
                                            QJsonObject{{u"area"_s, u"MARKETING"_s}, {u"status"_s, u"CHANGES_REQUESTED"_s}});
    // The panel knows its receiver only as a QObject, so reload() is called by name. This fails if
    // reload() stops being a slot or an invokable method, even though the code would still
    // compile.
    QVERIFY(QMetaObject::invokeMethod(asked.value(u"receiver"_s).value<QObject*>(), "reload"));
    // Checked before the event loop turns, while the reply is still outstanding: a quiet reload
    // must not enter the loading state, or the rows would give way to a spinner.
    QVERIFY(!view.isLoading());
    // Waits for a further emission after the first load, so the rows read below are built from the
    // changed approval.
    QVERIFY(loaded.wait());
    QTRY_VERIFY(view.findChild<QWidget*>(u"readinessRow_MARKETING"_s));
    QStringList lines;
    for (QLabel* status : view.findChildren<QLabel*>(u"readinessStatus"_s)) lines << status->text();
    QVERIFY(lines.contains(u"Waiting for requester"_s));
}

void TstBookingOutputsScreens::readinessOpensTheAreaQueueWithoutAPanel()
{
    signInAs({u"USER"_s}, {u"TECH_DESIGN"_s});
    // The slash in the id is deliberate. Put into the query unescaped it would pass through as it
    // is, while the expected location has it as bk%2F1.
    f->backend->data().bookings.add(bookingJson(u"bk/1"_s));
    RecordingNavigator navigator;
    // The service is shared by the whole process and the navigator is a local variable, so it has
    // to be detached before the test ends.
    NavigationService::instance().attach(&navigator);
    ReadinessView view(u"bk/1"_s, {}, u"Acme"_s);
    view.show();
    QSignalSpy loaded(&view, &ReadinessView::loaded);
    QVERIFY(loaded.wait());
    QTRY_VERIFY(view.findChild<QWidget*>(u"readinessRow_TECH_DESIGN"_s));
    // A row the user may not act for does nothing.
    QWidget* business = view.findChild<QWidget*>(u"readinessRow_BUSINESS"_s);
    QTest::mouseClick(business, Qt::LeftButton, {}, QPoint(20, business->height() / 2));
    QVERIFY(navigator.pushed.isEmpty());
    QWidget* tech = view.findChild<QWidget*>(u"readinessRow_TECH_DESIGN"_s);
    QTest::mouseClick(tech, Qt::LeftButton, {}, QPoint(20, tech->height() / 2));
    // Detached ahead of the comparison because a failing QCOMPARE returns from the test at once,
    // which would skip a detach placed after it.
    NavigationService::instance().detach(&navigator);
    QCOMPARE(navigator.pushed, QStringList{u"/app/my-area?bookingId=bk%2F1&area=TECH_DESIGN"_s});
}

void TstBookingOutputsScreens::readinessFailureIsSilent()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"bk1"_s));
    // The override answers the next matching request only. The booking is in the store all the
    // same, so the failure comes from the areas request and not from a missing booking.
    f->backend->overrideNext("GET", u"/api/areas/{id}"_s, standin::Override{.status = 500, .body = QByteArray(R"({"message":"boom"})")});
    ReadinessView view(u"bk1"_s, {}, u"Acme"_s);
    view.show();
    QSignalSpy loaded(&view, &ReadinessView::loaded);
    QVERIFY(loaded.wait());
    // After a first failed load: all three areas pending, nothing ticked, no message.
    QTRY_COMPARE(view.findChildren<QLabel*>(u"readinessStatus"_s).size(), 3);
    QStringList lines;
    for (QLabel* status : view.findChildren<QLabel*>(u"readinessStatus"_s)) lines << status->text();
    // The lines are compared in row order. The totals 8, 22 and 17 appear although the reply
    // carried no checklist, which shows again that they are built into the application.
    QCOMPARE(lines, (QStringList{u"0 of 8 items"_s, u"0 of 22 items"_s, u"0 of 17 items"_s}));
    QVERIFY(toastTexts().isEmpty());
}

void TstBookingOutputsScreens::badgesPagePagesAndDownloads()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"65f0c1a2b3c4d5e6f7a8b9c0"_s));
    BadgesPage page(u"65f0c1a2b3c4d5e6f7a8b9c0"_s);
    page.resize(720, 780);
    page.show();
    QTRY_COMPARE(page.state().status, BadgesState::Status::ready);
    QCOMPARE(find<QLabel>(&page, u"badgesTitle"_s)->text(), u"Badges (2)"_s);
    QCOMPARE(find<QLabel>(&page, u"badgesName"_s)->text(), u"Bia Costa"_s);
    QCOMPARE(find<QLabel>(&page, u"badgesPosition"_s)->text(), u"1 of 2"_s);
    QCOMPARE(find<QPushButton>(&page, u"badgesDownloadOne"_s)->text(), u"Download"_s);
    QCOMPARE(find<QPushButton>(&page, u"badgesPrintOne"_s)->text(), u"Print"_s);
    QCOMPARE(find<QPushButton>(&page, u"badgesDownloadAll"_s)->text(), u"Download all (2)"_s);
    QCOMPARE(find<QPushButton>(&page, u"badgesPrintAll"_s)->text(), u"Print all (2)"_s);
    auto* dots = page.findChild<BadgeDots*>(u"badgesDots"_s);
    QVERIFY(dots && dots->isVisible());
    QCOMPARE(dots->count(), 2);
    QCOMPARE(dots->current(), 0);
    // The badge in front in the middle, the next one smaller and partly in sight beside it.
    QList<AccessBadgeView*> views = page.findChildren<AccessBadgeView*>();
    QCOMPARE(views.size(), 2);
    // findChildren follows the order of the child list, which changes when a widget is raised, so
    // it need not be the order of the pages. Sorting by name puts Bia at 0 and Caio at 1 for the
    // rest of the test.
    std::sort(views.begin(), views.end(), [](auto* a, auto* b) { return a->badge().name < b->badge().name; });
    QWidget* pager = views.first()->parentWidget();
    QVERIFY(views.at(0)->isVisible() && views.at(1)->isVisible());
    QCOMPARE(views.at(0)->geometry().center().x(), pager->rect().center().x());
    // The neighbour is 93 percent as wide as the badge in front, cut down to a whole pixel: a
    // front badge of 350 gives 325.5 and so 325. The cast has to match the rounding in the pager.
    QCOMPARE(views.at(1)->width(), int(views.at(0)->width() * 0.93));
    // The neighbour's left edge lies inside the pager and its right edge at or beyond the border,
    // so it is cut off there and hints that there is more to the right.
    QVERIFY(views.at(1)->geometry().left() < pager->width() && views.at(1)->geometry().right() >= pager->width());
    shoot(&page, u"badges-page"_s);
    QTest::keyClick(&page, Qt::Key_Right);
    QCOMPARE(find<QLabel>(&page, u"badgesPosition"_s)->text(), u"2 of 2"_s);
    QCOMPARE(find<QLabel>(&page, u"badgesName"_s)->text(), u"Caio Reis"_s);
    QCOMPARE(dots->current(), 1);
    // Read straight after the key press without waiting, so the move has to be complete when the
    // key event returns. A sliding animation would need a QTRY here.
    QCOMPARE(views.at(1)->geometry().center().x(), pager->rect().center().x());
    QVERIFY(!views.at(1)->badge().hasScannableCode());
    shoot(&page, u"badges-page-nocode"_s);
    // A click on the neighbour brings it to the front.
    QTest::mouseClick(views.at(0), Qt::LeftButton, {}, views.at(0)->rect().center());
    QCOMPARE(find<QLabel>(&page, u"badgesPosition"_s)->text(), u"1 of 2"_s);
    // Goes back to the second badge, because the single download further down is expected to carry
    // the name of Caio Reis.
    QTest::keyClick(&page, Qt::Key_Right);
    // A file of the same name is there already: the download takes the next free name.
    QFile existing(QDir(downloads.path()).filePath(u"badges-Acme-2031-03-14.pdf"_s));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    QTest::mouseClick(find<QPushButton>(&page, u"badgesDownloadAll"_s), Qt::LeftButton);
    // The plain name is taken by the file written above, so the export has to pick " (1)" before
    // the extension.
    const QString second = QDir(downloads.path()).filePath(u"badges-Acme-2031-03-14 (1).pdf"_s);
    QTRY_VERIFY(QFile::exists(second));
    // Reading the first file again shows that it was left as it was and not written over before
    // the new name was chosen.
    QFile kept(existing.fileName());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    QFile written(second);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("%PDF"));
    QTRY_VERIFY(toastTexts().contains(u"Downloaded: badges-Acme-2031-03-14 (1).pdf"_s));
    // The badge in front keeps the capitals of its name.
    QTest::mouseClick(find<QPushButton>(&page, u"badgesDownloadOne"_s), Qt::LeftButton);
    // Spaces in the person's name become hyphens while the capitals stay: "Caio Reis" gives
    // badge-Caio-Reis.pdf.
    QTRY_VERIFY(QFile::exists(QDir(downloads.path()).filePath(u"badge-Caio-Reis.pdf"_s)));
    QVERIFY(!page.busy() && find<QPushButton>(&page, u"badgesDownloadOne"_s)->isEnabled());
    // A folder that cannot be written: reported, never announced as saved.
    folders->down = u"/proc/no-such-folder"_s;
    folders->docs = u"/proc/no-such-folder"_s;
    QTest::mouseClick(find<QPushButton>(&page, u"badgesDownloadOne"_s), Qt::LeftButton);
    QTRY_VERIFY(toastStartsWith(u"Could not export badges: "_s));
}

// One attendee: "Badge", no dots, no name line and no links; none: the empty view.
void TstBookingOutputsScreens::badgesPageOfOneOrNone()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(
        u"bk1"_s, {{u"organizationName"_s, u"Loja & Cia"_s},
                   {u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"a1"_s}, {u"name"_s, u"Vítor Pereira"_s}, {u"email"_s, u"v@x.io"_s}}}}}));
    BadgesPage one(u"bk1"_s);
    one.resize(720, 780);
    one.show();
    QTRY_COMPARE(one.state().status, BadgesState::Status::ready);
    QCOMPARE(find<QLabel>(&one, u"badgesTitle"_s)->text(), u"Badge"_s);
    // The names cover labels, buttons and the dots, so the lookup is for a plain QWidget. The
    // widgets must exist even though hidden, since the result is dereferenced.
    for (const QString& hidden : {u"badgesDots"_s, u"badgesName"_s, u"badgesPosition"_s, u"badgesDownloadAll"_s, u"badgesPrintAll"_s})
        QVERIFY2(!find<QWidget>(&one, hidden)->isVisible(), qPrintable(hidden));
    QTest::mouseClick(find<QPushButton>(&one, u"badgesDownloadOne"_s), Qt::LeftButton);
    // The accent survives in the file name, and below so does the ampersand: "Loja & Cia" becomes
    // "Loja-&-Cia". Only the spaces are exchanged.
    QTRY_VERIFY(QFile::exists(QDir(downloads.path()).filePath(u"badge-Vítor-Pereira.pdf"_s)));
    QCOMPARE(one.state().batchFileName(), u"badges-Loja-&-Cia-2031-03-14.pdf"_s);

    f->backend->data().bookings.add(bookingJson(u"bk2"_s, {{u"attendees"_s, QJsonArray()}}));
    BadgesPage none(u"bk2"_s);
    none.show();
    QTRY_COMPARE(none.state().status, BadgesState::Status::empty);
    QCOMPARE(find<QLabel>(&none, u"badgesTitle"_s)->text(), u"Badge"_s);
    QVERIFY(find<QLabel>(&none, u"badgesEmptyTitle"_s)->isVisible());
    QCOMPARE(find<QLabel>(&none, u"badgesEmptyTitle"_s)->text(), u"No attendees registered yet"_s);
    QVERIFY(!find<QPushButton>(&none, u"badgesDownloadOne"_s)->isVisible());
    // Having no attendees is a valid answer and not a failure, so there is nothing to try again.
    QVERIFY(!find<QPushButton>(&none, u"badgesRetry"_s)->isVisible());
}

// The page of a booking without attendees says what to do in lines as tall as they need, in a wide
// window as in the smallest one.
void TstBookingOutputsScreens::badgesPageWithoutAttendeesShowsItsTextWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280x820") << QSize(1280, 820);
    QTest::newRow("880x620") << QSize(880, 620);
}

void TstBookingOutputsScreens::badgesPageWithoutAttendeesShowsItsTextWhole()
{
    QFETCH(QSize, size);
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"bk2"_s, {{u"attendees"_s, QJsonArray()}}));
    BadgesPage none(u"bk2"_s);
    none.resize(size);
    none.show();
    // Heights are only meaningful once the window is on screen and its layout has run at the
    // requested size.
    QVERIFY(QTest::qWaitForWindowExposed(&none));
    QTRY_COMPARE(none.state().status, BadgesState::Status::empty);
    auto* text = find<QLabel>(&none, u"badgesEmptyText"_s);
    QTRY_VERIFY(text->isVisible());
    QCOMPARE(text->text(), u"Add the people coming to this visit and their badges will be generated here, ready to print."_s);
    // A word-wrapped label can be given less height than its lines need and then cuts them off
    // without any error. heightForWidth gives the height needed at the label's actual width, which
    // is what the message prints on failure.
    QVERIFY2(text->height() >= text->heightForWidth(text->width()),
             qPrintable(u"%1 high, %2 needed at %3 wide"_s.arg(text->height()).arg(text->heightForWidth(text->width())).arg(text->width())));
    // The label is nested in other widgets, so its corner is mapped to page coordinates before
    // testing that all of it lies inside the page.
    QVERIFY(none.rect().contains(QRect(text->mapTo(&none, QPoint(0, 0)), text->size())));
}

void TstBookingOutputsScreens::badgesPageFailures()
{
    signInAs({u"ADMIN"_s});
    BadgesPage missing(u"nope"_s);
    missing.show();
    QTRY_COMPARE(missing.state().status, BadgesState::Status::failed);
    QVERIFY(find<QPushButton>(&missing, u"badgesRetry"_s)->isVisible());
    QVERIFY(!find<QLabel>(&missing, u"badgesMessage"_s)->text().isEmpty());
    // A broken reply and then the retry that works.
    f->backend->data().bookings.add(bookingJson(u"bk3"_s));
    // The body is not JSON, as when a proxy answers for the server. The override is used up by
    // this request, so the retry below reaches the stored booking.
    f->backend->overrideNext("GET", u"/api/bookings/{id}"_s, standin::Override{.status = 502, .body = QByteArray("<html>")});
    BadgesPage cut(u"bk3"_s);
    cut.show();
    QTRY_COMPARE(cut.state().status, BadgesState::Status::failed);
    QTest::mouseClick(find<QPushButton>(&cut, u"badgesRetry"_s), Qt::LeftButton);
    QTRY_COMPARE(cut.state().status, BadgesState::Status::ready);
}

void TstBookingOutputsScreens::badgesPageOverTheDrawer()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"bk1"_s));
    QWidget host;
    host.resize(900, 700);
    auto* drawer = new QWidget(&host);  // what stands on the window before: a drawer, a panel
    drawer->setGeometry(100, 50, 700, 600);
    auto* hidden = new QPushButton(u"Share"_s, drawer);
    host.show();
    // Keyboard focus exists only in an active window. Without this wait
    // QApplication::focusWidget() could be null and the Tab round below would say nothing.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    BadgesPage* page = BadgesPage::openOver(drawer, u"bk1"_s);
    QVERIFY(page);
    QWidget* cover = page->parentWidget();
    // The page is opened from the drawer but its cover is a child of the drawer's window.
    // Otherwise it would be clipped to the drawer's rectangle.
    QCOMPARE(cover->parentWidget(), &host);
    QCOMPARE(cover->geometry(), host.rect());
    // Qt keeps sibling widgets in stacking order in the child list, so the last child is the one
    // on top.
    QCOMPARE(host.children().last(), cover);  // raised above the drawer
    QTRY_COMPARE(page->state().status, BadgesState::Status::ready);
    host.resize(1000, 760);
    QTRY_COMPARE(cover->geometry(), host.rect());
    // Tab and Shift+Tab go round the page's controls, never to what the cover hides.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        QSet<QWidget*> reached;
        // Twelve presses in each direction must take in both the Back button and Download all.
        // More controls on the page may call for more presses.
        for (int i = 0; i < 12; ++i) {
            // The key goes to whatever has the focus, as it would from a keyboard. The page takes
            // it only when nothing has the focus yet.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page, Qt::Key_Tab, modifiers);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(cover->isAncestorOf(focus), qPrintable(focus->objectName() + u' ' + focus->metaObject()->className()));
            reached.insert(focus);
        }
        QVERIFY(reached.contains(find<QPushButton>(page, u"badgesBack"_s)));
        QVERIFY(reached.contains(find<QPushButton>(page, u"badgesDownloadAll"_s)));
    }
    QVERIFY(!hidden->hasFocus());
    // The guard becomes null when the cover is destroyed, so the check tells closing from mere
    // hiding. Deletion may be deferred, hence the QTRY.
    QPointer<QWidget> guard(cover);
    QTest::keyClick(page, Qt::Key_Escape);
    QTRY_VERIFY(!guard);
    QVERIFY(drawer->isVisible());
}

void TstBookingOutputsScreens::badgesPrintThroughTheDialog()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"bk1"_s));
    const QString out = QDir(downloads.path()).filePath(u"printed.pdf"_s);
    int dialogs = 0;
    int dimmed = 0;
    BadgesPage page(u"bk1"_s);
    // The hook takes the place of the system's dialog: it gets the printer to set up, and its
    // return value says whether the user accepted. Redirecting the printer to a PDF file makes the
    // output something the test can look at.
    BadgeActions::setPrintDialogForTesting([&](QPrinter& printer) {
        ++dialogs;
        // The window lies dimmed under the system's dialog, as under every dialog.
        if (auto* dimming = page.window()->findChild<PanelRoute*>(u"printDialogDimming"_s); dimming && dimming->isVisible()
            && dimming->geometry() == page.window()->rect())
            ++dimmed;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        // On the first call the counter is 1 and the answer is false, on the second it is 2 and
        // the answer is true, so one hook covers both cancelling and printing.
        return dialogs > 1;  // the first dialog is cancelled
    });
    page.show();
    QTRY_COMPARE(page.state().status, BadgesState::Status::ready);
    QTest::mouseClick(find<QPushButton>(&page, u"badgesPrintAll"_s), Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    // The output file was already set on the printer before the dialog was refused, so its absence
    // shows that nothing was painted after the cancel.
    QVERIFY(!QFile::exists(out));
    QVERIFY(toastTexts().isEmpty());  // cancelling is not a failure
    QTest::mouseClick(find<QPushButton>(&page, u"badgesPrintAll"_s), Qt::LeftButton);
    QCOMPARE(dialogs, 2);
    QCOMPARE(dimmed, 2);
    QTRY_VERIFY(QFileInfo(out).size() > 1000);
    QTRY_VERIFY(!page.window()->findChild<PanelRoute*>(u"printDialogDimming"_s));  // gone with the dialog
}

void TstBookingOutputsScreens::badgesPageFollowsALiveThemeChange()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"bk1"_s));
    ThemeProvider theme;
    // Must come before the page is built. The provider is a local object, so the current provider
    // is set back to null at the end of the test, before it is destroyed.
    ThemeProvider::setCurrent(&theme);
    QWidget host;
    host.resize(900, 760);
    host.show();
    BadgesPage* page = BadgesPage::openOver(&host, u"bk1"_s);
    QTRY_COMPARE(page->state().status, BadgesState::Status::ready);
    auto* filled = find<QPushButton>(page, u"badgesPrintOne"_s);
    auto* outlined = find<QPushButton>(page, u"badgesDownloadOne"_s);
    auto* back = find<QPushButton>(page, u"badgesBack"_s);
    // Dark to light and back again, with the page open all along.
    for (int round = 0; round < 2; ++round) {
        theme.toggleTheme();
        const ThemeTokens& t = theme.tokens();
        const QImage face = filled->grab().toImage();
        // Six pixels in from the right edge at half height lies on the button's fill, clear of its
        // text and icon. The filled button is drawn in the colour of text on a surface, so its
        // icon takes the surface colour.
        QCOMPARE(QColor(face.pixel(face.width() - 6, face.height() / 2)), t.onSurface);
        QCOMPARE(iconInk(filled->icon()), t.surface);
        QCOMPARE(iconInk(outlined->icon()), t.onSurface);
        QCOMPARE(iconInk(back->icon()), t.onSurface);
        // Takes a small patch near the corner of the cover, where no control stands, so the pixel
        // shows the bare background.
        const QImage cover = page->parentWidget()->grab(QRect(2, 2, 4, 4)).toImage();
        QCOMPARE(QColor(cover.pixel(1, 1)), t.background);
    }
    ThemeProvider::setCurrent(nullptr);
}

void TstBookingOutputsScreens::editFormSavesOneVisit()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"bk1"_s, {{u"status"_s, u"UNDER_REVIEW"_s}}));
    const Booking booking = Booking::fromJson(*f->backend->data().bookings.find(u"bk1"_s));
    BookingEditPage page(QDate(2031, 3, 14), QTime(9, 0), booking);
    page.resize(720, 900);
    page.show();
    // A visit of this engagement type has no questionnaire, so its first step is also the last:
    // the main button saves and there is no Back.
    QCOMPARE(find<QPushButton>(&page, u"editPrimary"_s)->text(), u"Update Booking"_s);
    QVERIFY(!find<QPushButton>(&page, u"editBack"_s)->isVisible());
    shoot(&page, u"edit-form"_s);
    // A bad e-mail in the open (last) card stops the save.
    auto* email = page.findChildren<QLineEdit*>(u"attendeeEmail"_s).last();
    email->setText(u"caio@acme"_s);
    QSignalSpy finished(&page, &BookingEditPage::finished);
    QTest::mouseClick(find<QPushButton>(&page, u"editPrimary"_s), Qt::LeftButton);
    QTRY_VERIFY(toastTexts().contains(u"Please fill in all required fields"_s));
    // Lets any request that is under way arrive before counting, so that 0 means the form itself
    // held the save back.
    f->settle();
    QCOMPARE(f->backend->countRequests("PATCH", u"/api/bookings/"_s), 0);
    email->setText(u"caio@acme.io"_s);
    // A role of blanks only must be sent as an explicit null, which is checked below at index 1,
    // the same attendee.
    page.findChildren<QLineEdit*>(u"attendeeRole"_s).last()->setText(u"  "_s);
    QTest::mouseClick(find<QPushButton>(&page, u"editPrimary"_s), Qt::LeftButton);
    QVERIFY(finished.wait());
    QCOMPARE(finished.first().first().toBool(), true);
    const standin::Request* patch = f->backend->lastRequest("PATCH", u"/api/bookings/bk1"_s);
    QVERIFY(patch);
    const QJsonObject body = patch->jsonObject();
    // The default passed to toBool is true, so the check fails when the key is missing from the
    // body and not only when it holds the wrong value.
    QCOMPARE(body.value(u"requiresAlignmentCall"_s).toBool(true), false);
    QVERIFY(!body.contains(u"questionnaireAnswers"_s));
    QCOMPARE(body.value(u"attendees"_s).toArray().at(1).toObject().value(u"role"_s), QJsonValue(QJsonValue::Null));
    QCOMPARE(body.value(u"expectedAttendees"_s).toInt(), 2);
}

void TstBookingOutputsScreens::editFormQuestionnaireSteps()
{
    signInAs({u"ADMIN"_s});
    // The booking arrives with an answer to q1 and a stray key "other". The first must be filled
    // into the form, the second must not be sent back.
    const Booking booking = Booking::fromJson(bookingJson(
        u"bk1"_s, {{u"engagementType"_s, u"HACKATHON"_s}, {u"createdAt"_s, u"2031-01-01T00:00:00Z"_s},
                   {u"updatedAt"_s, u"2031-01-01T00:00:00Z"_s},
                   {u"questionnaireAnswers"_s, QJsonObject{{u"q1"_s, u"AI"_s}, {u"other"_s, u"x"_s}}}}));
    // The backend needs its own copy of the booking, or the PATCH at the end would have nothing to
    // change.
    f->backend->data().bookings.add(bookingJson(u"bk1"_s, {{u"engagementType"_s, u"HACKATHON"_s}}));
    BookingEditPage page(QDate(2031, 3, 14), QTime(9, 0), booking);
    page.resize(720, 900);
    page.show();
    auto* primary = find<QPushButton>(&page, u"editPrimary"_s);
    QCOMPARE(primary->text(), u"Next"_s);
    QTest::mouseClick(primary, Qt::LeftButton);
    QCOMPARE(page.form().step, BookingEditForm::Step::questionnaire);
    QCOMPARE(find<QPlainTextEdit>(&page, u"editAnswer_q1"_s)->toPlainText(), u"AI"_s);
    QCOMPARE(primary->text(), u"Update Booking"_s);
    QTest::mouseClick(primary, Qt::LeftButton);
    QTRY_VERIFY(toastTexts().contains(u"Please answer all questions"_s));
    // q1 was already filled from the booking, so these four are what the refused save was missing.
    for (const char* key : {"q2", "q3", "q4", "q5"})
        find<QPlainTextEdit>(&page, u"editAnswer_"_s + QLatin1String(key))->setPlainText(u"answer "_s + QLatin1String(key));
    // Back and forward again keeps every answer.
    QTest::mouseClick(find<QPushButton>(&page, u"editBack"_s), Qt::LeftButton);
    QCOMPARE(page.form().step, BookingEditForm::Step::baseInformation);
    QTest::mouseClick(primary, Qt::LeftButton);
    QCOMPARE(find<QPlainTextEdit>(&page, u"editAnswer_q3"_s)->toPlainText(), u"answer q3"_s);
    shoot(&page, u"edit-form-questions"_s);
    QSignalSpy finished(&page, &BookingEditPage::finished);
    QTest::mouseClick(primary, Qt::LeftButton);
    QVERIFY(finished.wait());
    const QJsonObject answers = f->backend->lastRequest("PATCH", u"/api/bookings/bk1"_s)->jsonObject().value(u"questionnaireAnswers"_s).toObject();
    // QJsonObject::keys is sorted, so the list can be compared as a whole. A leftover "other"
    // would come before q1 and break the match.
    QCOMPARE(answers.keys(), (QStringList{u"q1"_s, u"q2"_s, u"q3"_s, u"q4"_s, u"q5"_s}));
}

void TstBookingOutputsScreens::editFormFailureKeepsInput()
{
    signInAs({u"ADMIN"_s});
    f->backend->data().bookings.add(bookingJson(u"bk1"_s));
    const Booking booking = Booking::fromJson(bookingJson(u"bk1"_s, {{u"createdAt"_s, u"2031-01-01T00:00:00Z"_s},
                                                                   {u"updatedAt"_s, u"2031-01-01T00:00:00Z"_s}}));
    // With `hold` the reply is kept back until releaseHeld(), which gives the test a fixed moment
    // in which the save is known to be under way.
    f->backend->overrideNext("PATCH", u"/api/bookings/{id}"_s,
                             standin::Override{.status = 500, .body = QByteArray(R"({"message":"Database is down"})"), .hold = true});
    BookingEditPage page(QDate(2031, 3, 14), QTime(9, 0), booking);
    page.show();
    find<QLineEdit>(&page, u"editRequesterName"_s)->setText(u"Ana Maria"_s);
    auto* primary = find<QPushButton>(&page, u"editPrimary"_s);
    QTest::mouseClick(primary, Qt::LeftButton);
    QTRY_COMPARE(f->backend->heldCount(), 1);
    // One save at a time: the button is disabled until the reply is handled.
    QVERIFY(page.isSaving());
    QVERIFY(!primary->isEnabled());
    // A click on the disabled button has to be without effect. The count of one PATCH below proves
    // it once the reply has been handled.
    QTest::mouseClick(primary, Qt::LeftButton);
    f->backend->releaseHeld();
    QTRY_VERIFY(!page.isSaving());
    QTRY_VERIFY(toastStartsWith(u"Error: "_s));
    QCOMPARE(f->backend->countRequests("PATCH", u"/api/bookings/"_s), 1);
    QCOMPARE(find<QLineEdit>(&page, u"editRequesterName"_s)->text(), u"Ana Maria"_s);
    QVERIFY(primary->isEnabled());
}

void TstBookingOutputsScreens::editFormAudienceCancelKeepsChoice()
{
    signInAs({u"ADMIN"_s});
    const Booking booking = Booking::fromJson(bookingJson(u"bk1"_s, {{u"createdAt"_s, u"2031-01-01T00:00:00Z"_s},
                                                                   {u"updatedAt"_s, u"2031-01-01T00:00:00Z"_s},
                                                                   {u"targetAudience"_s, QJsonArray{u"EXECUTIVES"_s}}}));
    BookingEditPage page(QDate(2031, 3, 14), QTime(9, 0), booking);
    page.show();
    for (const bool confirm : {false, true}) {
        // The click below opens a modal dialog and does not return until that is closed, so the
        // answer has to be queued beforehand. It then runs inside the dialog's own event loop.
        QTimer::singleShot(0, &page, [confirm] {
            QDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
            dialog->findChild<QCheckBox*>(u"audience_STUDENTS"_s)->setChecked(true);
            dialog->findChild<QCheckBox*>(u"audience_EXECUTIVES"_s)->setChecked(false);
            QTest::mouseClick(dialog->findChild<QPushButton*>(confirm ? u"audienceConfirm"_s : u"audienceCancel"_s),
                              Qt::LeftButton);
        });
        QTest::mouseClick(find<QPushButton>(&page, u"editAudienceOpen"_s), Qt::LeftButton);
        // The cancelled round comes first, so EXECUTIVES must still be the choice when the
        // confirmed round starts. Both rounds tick STUDENTS and clear EXECUTIVES, and only the
        // confirmed one may carry that over to the form.
        QCOMPARE(page.form().targetAudience, confirm ? QStringList{u"STUDENTS"_s} : QStringList{u"EXECUTIVES"_s});
    }
}

// The page is replaced while its audience dialog is open: the dialog and the program stay, and
// confirming afterwards changes nothing.
void TstBookingOutputsScreens::editFormAudienceDialogOutlivesThePage()
{
    signInAs({u"ADMIN"_s});
    const Booking booking = Booking::fromJson(bookingJson(u"bk1"_s, {{u"createdAt"_s, u"2031-01-01T00:00:00Z"_s},
                                                                   {u"updatedAt"_s, u"2031-01-01T00:00:00Z"_s}}));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QPointer<BookingEditPage> page = new BookingEditPage(QDate(2031, 3, 14), QTime(9, 0), booking, &window);
    layout->addWidget(page);
    window.show();
    QPointer<QDialog> seen;
    // The context object is the window and not the page, because the page is deleted in the middle
    // of this function.
    QTimer::singleShot(0, &window, [&] {
        QTRY_VERIFY((seen = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
        // Happens while the page's own click handler is still on the stack, waiting for the
        // dialog. The code after the dialog returns must therefore check that the page still
        // exists before touching it.
        delete page.data();
        QTest::mouseClick(seen->findChild<QPushButton*>(u"audienceConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>(page, u"editAudienceOpen"_s), Qt::LeftButton);
    QVERIFY(!page);
    QTRY_VERIFY(!seen);
    QVERIFY(window.isVisible());
}

void TstBookingOutputsScreens::calendarSheetOpensLinks()
{
    QWidget host;
    host.resize(1000, 700);
    host.show();
    Appointment appointment;
    appointment.title = u"R&D day"_s;
    appointment.location = u"Orvo"_s;
    appointment.date = QDate(2025, 3, 14);
    appointment.startTime = u"14:30"_s;
    appointment.durationMinutes = 180;
    // Opens the sheet, taps one option, and waits until the sheet has closed and done its work.
    const auto choose = [&](const QString& option) {
        bool done = false;
        // A QCoro task starts running at once and goes up to its first suspension, so the sheet is
        // already open when run() returns. The captures live in the lambda, not in the coroutine,
        // so `run` has to stay in scope until `done` is set.
        auto run = [&]() -> QCoro::Task<void> {
            co_await showAddToCalendar(&host, u"abc"_s, appointment);
            done = true;
        };
        auto task = run();
        PanelRoute* route = topPanelRoute(&host);
        QVERIFY(route);
        auto* sheet = route->findChild<AddToCalendarSheet*>();
        QVERIFY(sheet);
        if (option == u"calendarGoogle"_s) shoot(sheet, u"calendar-sheet"_s);
        QWidget* row = sheet->findChild<QWidget*>(option);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        QTRY_VERIFY(done);
    };
    choose(u"calendarGoogle"_s);
    choose(u"calendarIcs"_s);
    QCOMPARE(f->openUrl->opened.size(), 2);
    QCOMPARE(f->openUrl->opened.at(0).host(), u"calendar.google.com"_s);
    // The ampersand in "R&D day" would end the parameter if it were not escaped. The query is read
    // fully encoded because the decoded form would hide the difference.
    QVERIFY(f->openUrl->opened.at(0).query(QUrl::FullyEncoded).contains(u"text=R%26D+day"_s));
    QVERIFY(f->openUrl->opened.at(1).toString().endsWith(u"/api/calendar/booking/abc.ics"_s));
    QVERIFY(toastTexts().isEmpty());
    // The opener says no: the error toast.
    f->openUrl->succeed = false;
    choose(u"calendarIcs"_s);
    QTRY_VERIFY(toastTexts().contains(u"Could not open the calendar file."_s));
    choose(u"calendarOutlook"_s);
    QTRY_VERIFY(toastTexts().contains(u"Could not open the calendar."_s));
}

void TstBookingOutputsScreens::badgeShareSaysWhatHappened_data()
{
    // The enum travels through the data table as an int and is cast back in the test, which saves
    // declaring it as a meta type.
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("toasts");
    // With no share sheet the whole text goes to the clipboard: the toast names the badge, not a link.
    QTest::newRow("copied") << int(platform::Share::Result::Copied) << QStringList{u"Badge copied to clipboard"_s};
    QTest::newRow("shared") << int(platform::Share::Result::Shared) << QStringList{};
    QTest::newRow("unavailable") << int(platform::Share::Result::Unavailable)
                                 << QStringList{u"Error sharing: Something went wrong. Try again."_s};
}

void TstBookingOutputsScreens::badgeShareSaysWhatHappened()
{
    QFETCH(int, result);
    QFETCH(QStringList, toasts);
    // Answers with the result of the data row and keeps the text it was given, so the message can
    // be checked without a system share sheet.
    struct AnsweringShare : platform::Share {
        Result answer = Result::Shared;
        QString text;
        Result shareText(const QString& shared, const QString&) override
        {
            text = shared;
            return answer;
        }
        Result shareFiles(const QStringList&, const QString&) override { return Result::Unavailable; }
    };
    auto sheet = std::make_shared<AnsweringShare>();
    sheet->answer = platform::Share::Result(result);
    platform::PluginRegistry::instance().add(sheet);
    QWidget page;
    page.resize(400, 300);
    page.show();
    BadgeData badge;
    badge.name = u"Ana Lima"_s;
    badge.company = u"Acme"_s;
    badge.attendeeId = u"a1"_s;
    BadgeActions::share(&page, badge);
    QVERIFY(sheet->text.startsWith(u"Orvo Access Ticket\nAna Lima - Acme\n"_s));
    if (toasts.isEmpty()) {
        // A toast may appear only after the event loop has turned. The loop gets that chance here,
        // so an empty list means that none was raised.
        QCoreApplication::processEvents();
        QCOMPARE(toastTexts(), QStringList{});
    } else {
        QTRY_COMPARE(toastTexts(), toasts);
    }
}

void TstBookingOutputsScreens::fullScreenZoomsToFour()
{
    QWidget host;
    host.resize(1000, 760);
    BadgeData data;
    data.name = u"Bia Costa"_s;
    data.company = u"Acme"_s;
    data.date = QDate(2031, 3, 14);
    data.startTime = u"09:00"_s;
    data.duration = u"TWO_HOURS"_s;
    data.bookingId = u"bk1"_s;
    data.shortCode = u"K7Q2"_s;
    auto* view = new AccessBadgeView(data, true, &host);
    view->setGeometry(20, 20, 400, view->heightForWidth(400));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy opened(view, &AccessBadgeView::fullScreenOpened);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->cardRect().center().toPoint());
    QCOMPARE(opened.size(), 1);
    auto* full = host.findChild<BadgeFullScreen*>();
    QVERIFY(full);
    BadgeZoomView* zoom = full->zoomView();
    const double fitted = zoom->cardRect().width();
    // Far more presses than the limit needs, so this checks that the zoom stops at kMaxZoom. The
    // card must then be exactly four times as wide as when it was fitted, so no other scaling may
    // creep in.
    for (int i = 0; i < 20; ++i) QTest::keyClick(zoom, Qt::Key_Plus);
    QCOMPARE(zoom->zoom(), BadgeZoomView::kMaxZoom);
    QCOMPARE(zoom->cardRect().width(), fitted * 4);
    QTest::keyClick(zoom, Qt::Key_0);
    QCOMPARE(zoom->zoom(), 1.0);
    shoot(full, u"badge-full-screen"_s);
    // A tap on the badge does nothing; Escape closes.
    QTest::mouseClick(zoom, Qt::LeftButton, {}, zoom->cardRect().center().toPoint());
    QVERIFY(full->isVisible());
    QPointer<BadgeFullScreen> guard(full);
    QTest::keyClick(full, Qt::Key_Escape);
    QTRY_VERIFY(!guard);
}

// Opened from a badge in a drawer, the full-screen view lies over the drawer: the keys are its own
// (zoom, Escape), and Escape closes the view, not the drawer beneath it.
void TstBookingOutputsScreens::fullScreenOverADrawerTakesTheKeys()
{
    QWidget window;
    window.resize(1000, 760);
    window.show();
    auto* drawer = new PanelRoute(&window, PanelRoute::Form::SideSheet);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* field = new QLineEdit(content);
    column->addWidget(field);
    auto* view = new AccessBadgeView(sampleBadge(), true, content);
    view->setFixedSize(360, view->heightForWidth(360));
    column->addWidget(view);
    drawer->setContent(content);
    drawer->open();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Gives the keyboard to the field in the drawer first. If the full-screen view failed to take
    // the focus, the plus sign would be typed here and the zoom would stay at 1.
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->cardRect().center().toPoint());
    QPointer<BadgeFullScreen> full = window.findChild<BadgeFullScreen*>();
    QVERIFY(full);
    QPointer<PanelRoute> route(drawer);
    // Sent to the widget with the focus and not to the zoom view itself, since the point is where
    // a real key press would end up.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    QVERIFY(full->zoomView()->zoom() > 1.0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!full);
    QVERIFY(route && route->isVisible() && PanelRoute::topOf(&window) == route);
}

// A sign-out or a move to another page replaces the page: the person's badge must not stay on
// screen over what comes next.
void TstBookingOutputsScreens::fullScreenGoesWithItsPage()
{
    QWidget window;
    window.resize(1000, 760);
    auto* page = new QWidget(&window);
    page->setGeometry(window.rect());
    // The page lookup is shared by the process and captures a local variable by reference. The
    // guard takes it out on every way out of the test, a failed check included.
    auto restoreLookup = qScopeGuard([] { PanelRoute::setPageLookup({}); });
    QPointer<QWidget> current(page);
    PanelRoute::setPageLookup([&current](const QWidget*) -> QWidget* { return current.data(); });
    auto* view = new AccessBadgeView(sampleBadge(), true, page);
    view->setGeometry(20, 20, 360, view->heightForWidth(360));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(view, Qt::LeftButton, {}, view->cardRect().center().toPoint());
    QPointer<BadgeFullScreen> full = window.findChild<BadgeFullScreen*>();
    QVERIFY(full);
    // The view is a child of the window, not of the page, so Qt does not delete it along with the
    // page. It has to notice by itself that its page has gone.
    QVERIFY(full->parentWidget() == &window);
    delete page;
    QTRY_VERIFY(!full);
}

void TstBookingOutputsScreens::printPreviewPrintsTheBadgeItself()
{
    QWidget host;
    host.resize(1000, 760);
    BadgeData data;
    data.name = u"Bia Costa"_s;
    data.company = u"Acme"_s;
    data.date = QDate(2031, 3, 14);
    data.startTime = u"09:00"_s;
    data.duration = u"TWO_HOURS"_s;
    data.bookingId = u"bk1"_s;
    auto* view = new AccessBadgeView(data, true, &host);
    view->setGeometry(20, 20, 400, view->heightForWidth(400));
    host.show();
    QList<BadgeData> printed;
    const QString out = QDir(downloads.path()).filePath(u"preview.pdf"_s);
    // The real dialog is replaced by one that accepts at once and prints to a file, so the whole
    // way from the badge to the printer runs without a person.
    BadgeActions::setPrintDialogForTesting([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    });
    // From the full-screen view, as a person reaches it.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->cardRect().center().toPoint());
    auto* full = host.findChild<BadgeFullScreen*>();
    QVERIFY(full);
    QTest::mouseClick(full->findChild<QPushButton*>(u"badgeFullScreenPrint"_s), Qt::LeftButton);
    QWidget* preview = nullptr;
    QTRY_VERIFY((preview = openPreview(&host)));
    // One dialog look: over a barrier that dims the whole window, above the full-screen view.
    QCOMPARE(preview->geometry(), host.rect());
    QCOMPARE(PanelRoute::topOf(&host), preview);
    shoot(preview, u"badge-print-preview"_s);
    QTest::mouseClick(preview->findChild<QPushButton*>(u"badgePrintNow"_s), Qt::LeftButton);
    QTRY_VERIFY(QFileInfo(out).size() > 1000);
}

void TstBookingOutputsScreens::printDialogOutlivesTheViewThatAsked_data()
{
    QTest::addColumn<bool>("fromFullScreen");
    QTest::newRow("full-screen view") << true;
    QTest::newRow("badge on a page") << false;
}

// The print dialog runs its own event loop, in which the view that asked for it can go (the
// full-screen view closes, the drawer holding the badge is rebuilt): the dialog and the program
// stay, and cancelling it afterwards is a quiet cancel.
void TstBookingOutputsScreens::printDialogOutlivesTheViewThatAsked()
{
    QFETCH(bool, fromFullScreen);
    QWidget window;
    window.resize(1000, 760);
    auto* view = new AccessBadgeView(sampleBadge(), true, &window);
    view->setGeometry(20, 20, 400, view->heightForWidth(400));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Holds whichever widget asked for the print: the badge by default, the full-screen view in
    // the other row. It turns null when that widget is deleted.
    QPointer<QWidget> asker(view);
    QPushButton* print = view->findChild<QPushButton*>(u"badgePrint"_s);
    if (fromFullScreen) {
        QTest::mouseClick(view, Qt::LeftButton, {}, view->cardRect().center().toPoint());
        asker = window.findChild<BadgeFullScreen*>();
        QVERIFY(asker);
        print = asker->findChild<QPushButton*>(u"badgeFullScreenPrint"_s);
    }
    QTest::mouseClick(print, Qt::LeftButton);
    QWidget* preview = nullptr;
    QTRY_VERIFY((preview = openPreview(&window)));
    // Answered from inside the dialog's own loop: first the view goes, then the dialog is cancelled.
    QPointer<QPrintDialog> seen;
    QTimer answer;
    answer.setInterval(10);
    // No hook is set here, so the real QPrintDialog opens and blocks in its own loop. The timer
    // keeps firing in that loop and looks every 10 ms until the dialog is the active modal widget.
    connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer.stop();
        seen = dialog;
        // The view goes before the dialog is answered. If the dialog were a child of the view it
        // would be destroyed here, and the next line would use a dead pointer.
        delete asker.data();
        dialog->reject();
    });
    answer.start();
    QTest::mouseClick(preview->findChild<QPushButton*>(u"badgePrintNow"_s), Qt::LeftButton);
    // The dialog need not have opened by the time the click returns, so the test waits until the
    // timer has found it and stopped itself.
    QTRY_VERIFY(!answer.isActive());
    QTRY_VERIFY(!seen);
    QVERIFY(!asker);
    QVERIFY(window.isVisible());
    QVERIFY(toastTexts().isEmpty());
}

void TstBookingOutputsScreens::printingWithTheWindowHiddenKeepsTheProgram_data()
{
    QTest::addColumn<bool>("fromFullScreen");
    QTest::newRow("from the full-screen view") << true;
    QTest::newRow("with no view") << false;
}

// The program ends when its last window closes. The window hidden to the tray while the print
// dialog is open: cancelling the dialog and closing the full-screen view leave the program running.
void TstBookingOutputsScreens::printingWithTheWindowHiddenKeepsTheProgram()
{
    QFETCH(bool, fromFullScreen);
    // The precondition of the whole test: with this setting off the program would keep running in
    // any case and the checks below would prove nothing.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QWidget window;
    window.resize(1000, 760);
    auto* view = new AccessBadgeView(sampleBadge(), true, &window);
    view->setGeometry(20, 20, 400, view->heightForWidth(400));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Stays null in the row without a view, so BadgeActions::print is then called without any
    // widget to belong to.
    QPointer<BadgeFullScreen> full;
    if (fromFullScreen) {
        QTest::mouseClick(view, Qt::LeftButton, {}, view->cardRect().center().toPoint());
        full = window.findChild<BadgeFullScreen*>();
        QVERIFY(full);
    }
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer.stop();
        // Hidden before the dialog is rejected, so that closing the dialog happens with no visible
        // main window, the moment at which Qt could take it for the last one.
        window.hide();
        dialog->reject();
    });
    answer.start();
    // The program's own event loop, which is the one that ends with the last window.
    QTimer::singleShot(0, qApp, [&] {
        BadgeActions::print(full, {sampleBadge()});
        if (full) full->close();
        // Queued once more, so a quit posted by closing the windows comes first. Such a quit ends
        // exec() with 0, and only an undisturbed run gives 7.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(QCoreApplication::exec(), 7);
    QCOMPARE(lastClosed.size(), 0);
    QVERIFY(!answer.isActive());
}

// The test class with its Q_OBJECT macro is declared in a .cpp file, so the moc output has to be
// included after it, under a name that follows the name of this file.
ORVO_TEST_MAIN(TstBookingOutputsScreens)
#include "tst_booking_outputs_screens.moc"
