// The invitations page and the two public pages, driven as a person does against the stand-in
// backend: the filters, Copy Link and a new invitation (a failure keeps the typed address); the
// visitor's page and the event page opened by address, signed out or signed in, with no cookie
// reaching the backend, a hostile code that stays in its one path segment, consent before the
// badge, and the failure views.
#include "shell_fixture.h"
#include "signed_in_app.h"

#include "core/url_encoding.h"
#include "core/l10n/locale_provider.h"
#include "invites/ui/event_invite_screen.h"
#include "invites/ui/invitations_screen.h"
#include "invites/public_client.h"
#include "invites/ui/invite_screen.h"
#include "stand_in_data.h"
#include "ui/form_dialog.h"
#include "ui/adaptive_panel.h"
#include "ui/page_states.h"
#include "ui/panel_route.h"
#include "test_main.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPointer>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// Waits until the widget is visible and has a size, because the mouse event is aimed at its centre
// and a widget not yet laid out has no useful one. The pointer is passed by value, so the wait
// covers showing and layout but not creation: look the widget up once it exists.
void click(QWidget* w)
{
    [&] { QTRY_VERIFY(w && w->isVisible() && !w->size().isEmpty()); }();
    QTest::mouseClick(w, Qt::LeftButton);
}

// Builds a record whose expiry, use and active flag are set independently, so a test can combine
// them freely. A used one was used yesterday, an unused one has a null usedAt, and each was
// created three days ago. The id derives from the token ("active1" gives "inv-active1"), so tokens
// must differ within a test.
QJsonObject invitation(const QString& token, const QDateTime& expires, bool used, bool active, const QString& creator)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return QJsonObject{{u"id"_s, u"inv-"_s + token}, {u"token"_s, token}, {u"email"_s, QJsonValue::Null},
                       {u"expiresAt"_s, expires.toString(Qt::ISODateWithMs)},
                       {u"usedAt"_s, used ? QJsonValue(now.addDays(-1).toString(Qt::ISODateWithMs)) : QJsonValue::Null},
                       {u"isActive"_s, active}, {u"createdById"_s, creator}, {u"createdAt"_s, now.addDays(-3).toString(Qt::ISODateWithMs)}};
}

// Keeps the screen's own order, so comparing the result with a list checks the order as well as
// the contents.
QStringList shownTokens(InvitationsScreen* screen)
{
    QStringList out;
    for (const Invitation& i : screen->shown()) out << i.token;
    return out;
}

// A booking with one visitor and an approved event with a programme of two days.
void addPublicRecords(standin::StandInBackend& backend)
{
    // The visitor can be addressed in two ways, by the short code K7Q2ZP or by the id att1, and
    // the visitor tests open the page with both.
    backend.data().bookings.add(QJsonObject{
        {u"id"_s, u"bk1"_s}, {u"date"_s, u"2025-03-12"_s}, {u"startTime"_s, u"10:00"_s}, {u"duration"_s, u"TWO_HOURS"_s},
        {u"status"_s, u"APPROVED"_s}, {u"kind"_s, u"ENGAGEMENT"_s}, {u"companyName"_s, u"Acme"_s},
        {u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"att1"_s}, {u"shortCode"_s, u"K7Q2ZP"_s}, {u"name"_s, u"Ana Maria Lima"_s},
                                                {u"email"_s, u"ana@acme.example"_s}}}}});
    // The start at 09:00 and the length of eight hours give the 17:00 end that the event page and
    // its calendar link are checked for. The two entries in eventDates make it a range rather than
    // a single day.
    backend.data().bookings.add(QJsonObject{{u"id"_s, u"ev1"_s}, {u"publicCode"_s, u"EV001"_s}, {u"date"_s, u"2025-03-12"_s},
                                            {u"startTime"_s, u"09:00"_s}, {u"duration"_s, u"EIGHT_HOURS"_s}, {u"status"_s, u"APPROVED"_s},
                                            {u"kind"_s, u"EVENT"_s}, {u"eventName"_s, u"Demo Day"_s},
                                            {u"eventDates"_s, QJsonArray{u"2025-03-12"_s, u"2025-03-13"_s}}});
    // The blocks belong to the event through bookingId, not by being nested in it. Their ids are
    // built from the date, such as "blk-2025-03-12", so this loop can hold one block for a day.
    for (const auto& [date, start, title, area] : QList<std::array<QString, 4>>{{u"2025-03-12"_s, u"09:00"_s, u"Opening keynote"_s, u"BUSINESS"_s},
                                                                                {u"2025-03-13"_s, u"10:00"_s, u"Hands-on demos"_s, u"TECH_DESIGN"_s}})
        backend.data().agendaBlocks.add(QJsonObject{{u"id"_s, u"blk-"_s + date}, {u"bookingId"_s, u"ev1"_s}, {u"date"_s, date},
                                                    {u"startTime"_s, start}, {u"endTime"_s, u"11:00"_s}, {u"title"_s, title},
                                                    {u"ownerArea"_s, area}});
}

// Looks through the requests whose path begins with the prefix for a Cookie or Authorization
// header. It stops at the first one found, so the count in seen is complete only when the result
// is false; callers check the result first and the count second.
bool anyCookie(standin::StandInBackend& backend, const QString& prefix, int* seen)
{
    *seen = 0;
    for (const auto& r : backend.requests()) {
        if (!r.path.startsWith(prefix)) continue;
        // Counted before the headers are looked at, so that a caller can tell "asked without a
        // cookie" from "never asked", which would also return false.
        ++*seen;
        if (r.hasHeader("Cookie") || r.hasHeader("Authorization")) return true;
    }
    return false;
}

}  // namespace

// Each test builds its own fixture as a local object, so records, overrides and recorded requests
// end with it. The invitations page is driven through SignedInApp, the public pages through
// ShellFixture. A test opens an address with the router, waits with the QTRY macros while the
// event loop delivers the answers, then compares what the page shows with what the backend was
// asked. Settings that belong to the whole process, such as the locale, the layout direction and
// the public client's time-out, outlive a fixture and are put back by scope guards.
class TstInvitesScreens : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so that the dates and hours expected below do not depend on
    // the time zone of the machine.
    void initTestCase() { qputenv("TZ", "UTC"); }

    void invitationsFilterCopyAndCreate();
    void invitationsRefusedToOtherRoles();
    void createWhoseAnswerIsLostIsSentOnce();
    void moreThanAskedKeepsThePageAsked();
    void visitorPageByAddress_data();
    void visitorPageByAddress();
    void consentStepFillsThePage_data();
    void consentStepFillsThePage();
    void visitorPageFailures_data();
    void visitorPageFailures();
    void hostileCodeStaysOnItsPath_data();
    void hostileCodeStaysOnItsPath();
    void eventPageByAddress();
    void programmeReadsInThePagesDirection_data();
    void programmeReadsInThePagesDirection();
    void longProgrammeComesInSlicesAndStopsAtWhatAPersonReads();
    void eventPageFailures_data();
    void eventPageFailures();
};

// Takes the page through its whole use in one sitting, so later steps rely on earlier ones: the
// All filter must be back before links are counted, and the final count of five includes the four
// records added at the start.
void TstInvitesScreens::invitationsFilterCopyAndCreate()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto& store = f.backend->data().invitations;
    // Only active1 is unused, unexpired and active at once. The record used1 has also expired, yet
    // it must appear under Used and not under Expired, so use outranks expiry. The record
    // inactive1 belongs to none of the three narrower filters and shows only under All.
    store.add(invitation(u"active1"_s, now.addDays(5), false, true, app.userId));
    store.add(invitation(u"used1"_s, now.addDays(-1), true, true, app.userId));
    store.add(invitation(u"expired1"_s, now.addDays(-1), false, true, app.userId));
    store.add(invitation(u"inactive1"_s, now.addDays(5), false, false, app.userId));
    app.router->go(u"/app/invitations"_s);
    // The page is there as soon as go() returns; only its list arrives later. That is why the cast
    // is checked at once and the loading state is waited for.
    auto* screen = qobject_cast<InvitationsScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(!screen->isLoading());
    QCOMPARE(screen->shown().size(), 4);
    const QList<std::pair<QString, QStringList>> filters{{u"invitationsFilterActive"_s, {u"active1"_s}},
                                                         {u"invitationsFilterUsed"_s, {u"used1"_s}},
                                                         {u"invitationsFilterExpired"_s, {u"expired1"_s}}};
    for (const auto& [chip, tokens] : filters) {
        click(screen->findChild<QPushButton*>(chip));
        QCOMPARE(shownTokens(screen), tokens);
    }
    click(screen->findChild<QPushButton*>(u"invitationsFilterAll"_s));
    // Copy Link only where the link may still be used: the active and the inactive one.
    const auto copies = [screen] {
        int n = 0;
        // findChildren also returns hidden widgets, so visibility is tested before a card is
        // counted. A card adds one only if it is visible and has a copy button.
        for (QWidget* card : screen->findChildren<QWidget*>(u"invitationCard"_s))
            n += card->isVisible() && card->findChild<QToolButton*>(u"invitationCopy"_s);
        return n;
    };
    QTRY_COMPARE(copies(), 2);
    // The card is picked by its token property instead of its position, so the test does not
    // depend on how the page sorts its cards.
    for (QWidget* card : screen->findChildren<QWidget*>(u"invitationCard"_s))
        if (card->property("token") == u"active1"_s && card->isVisible()) click(card->findChild<QToolButton*>(u"invitationCopy"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), f.backend->origin().toString() + u"/guest-booking/active1"_s);

    // Create: a failure keeps the dialog and the address; then blanks send no e-mail.
    const int requestsBefore = int(f.backend->requests().size());
    click(screen->findChild<QPushButton*>(u"invitationsNew"_s));
    // A QPointer becomes null when the dialog is deleted. The wait after the second confirmation
    // can therefore accept a dialog that is closing or one already gone, without touching a dead
    // object.
    QPointer<PanelRoute> d;
    QTRY_VERIFY((d = topPanelRoute(&app.window)) && d->objectName() == u"createInvitationDialog"_s);
    auto* email = d->findChild<QLineEdit*>(u"invitationEmail"_s);
    QTest::keyClicks(email, u"  guest@client.example "_s);
    f.backend->overrideNext("POST", u"/api/invitations"_s, standin::Override{.status = 500, .body = QByteArray(R"({"message":"Try later"})")});
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_VERIFY(!FormDialog::of(d->content())->isBusy() && int(f.backend->requests().size()) > requestsBefore);
    QVERIFY(!d->isClosing());
    // The field keeps exactly what was typed, outer blanks included; trimming applies to the body
    // that is sent, as the comparison of the last body shows.
    QCOMPARE(email->text(), u"  guest@client.example "_s);
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_VERIFY(d.isNull() || d->isClosing());
    QList<QJsonObject> bodies;
    // Other requests are mixed in with these, so both verb and path are matched. Two bodies are
    // expected: the refused attempt and the one that went through.
    for (const auto& r : f.backend->requests())
        if (r.method == "POST" && r.path == u"/api/invitations"_s) bodies << QJsonDocument::fromJson(r.body).object();
    QCOMPARE(bodies.size(), 2);
    QCOMPARE(bodies.last(), QJsonObject({{u"email"_s, u"guest@client.example"_s}, {u"expiresInDays"_s, 7}}));
    // Four records were added and one created through the dialog. The wait is needed because the
    // page picks up the new one after the dialog has begun to close.
    QTRY_COMPARE(screen->invitations().size(), 5);
}

void TstInvitesScreens::invitationsRefusedToOtherRoles()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"USER"_s});
    app.router->go(u"/app/invitations"_s);
    auto* screen = qobject_cast<InvitationsScreen*>(app.router->currentPage());
    // Refusal is checked straight after go(), with no waiting: the page decides from the role and
    // does not need an answer from the backend to do so.
    QVERIFY(screen && screen->refused());
    // A check that something did not happen means little if made too early. The fixture settles
    // first, so a request sent late would be among those examined.
    f.settle();
    for (const auto& r : f.backend->requests()) QVERIFY(!r.path.startsWith(u"/api/invitations"_s));
}

// The backend creates the invitation and the connection closes before its answer: one invitation
// is created, the person reads that it may have been saved and where to look, and the list loads
// again and shows it.
void TstInvitesScreens::createWhoseAnswerIsLostIsSentOnce()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    app.router->go(u"/app/invitations"_s);
    auto* screen = qobject_cast<InvitationsScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(!screen->isLoading());
    QCOMPARE(screen->invitations().size(), 0);
    // The number of loads so far, the mark against which the reload after the lost answer is
    // recognised. An absolute number would tie the test to how often the page loads when it opens.
    const qsizetype listLoads = f.backend->countRequests("GET", u"/api/invitations"_s);
    f.backend->setOverride("POST", u"/api/invitations"_s, standin::Override{.cutAfterBytes = 60});
    click(screen->findChild<QPushButton*>(u"invitationsNew"_s));
    QPointer<PanelRoute> d;
    QTRY_VERIFY((d = topPanelRoute(&app.window)) && d->objectName() == u"createInvitationDialog"_s);
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    // Gathers the messages afresh on each call, so the wait below also sees a toast that appears
    // after the first look.
    const auto toasts = [&app] {
        QStringList out;
        for (ToastCard* card : app.window.findChildren<ToastCard*>()) out << card->message();
        return out;
    };
    QTRY_VERIFY(toasts().contains(u"The server's answer did not arrive, so this may have been saved. "
                                  u"Look at the invitations list before sending another."_s));
    QTRY_VERIFY(f.backend->countRequests("GET", u"/api/invitations"_s) > listLoads);
    QTRY_COMPARE(screen->invitations().size(), 1);
    // The page and the store could agree on one invitation even if a second POST had failed.
    // Counting the requests shows that the creation, which is not safe to repeat, was sent once.
    QCOMPARE(f.backend->countRequests("POST", u"/api/invitations"_s), 1);
    QCOMPARE(f.backend->data().invitations.all().size(), 1);
}

// A backend that ignores the page size and sends 300 invitations: the page keeps the 50 it asked
// for, in order, each with its card.
void TstInvitesScreens::moreThanAskedKeepsThePageAsked()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The tokens run from many0 to many299, so the first and last ones kept tell exactly which
    // part of the answer the page used.
    for (int i = 0; i < 300; ++i) f.backend->data().invitations.add(invitation(u"many%1"_s.arg(i), now.addDays(5), false, true, app.userId));
    QJsonObject reply;
    QJsonArray all;
    // The answer is made from the stored records themselves, so it has the usual shape and only
    // its length is out of line with the page size.
    for (const QJsonObject& record : f.backend->data().invitations.all()) all.append(record);
    reply.insert(u"invitations"_s, all);
    reply.insert(u"total"_s, 300);
    f.backend->setOverride("GET", u"/api/invitations"_s, standin::Override{.status = 200, .body = QJsonDocument(reply).toJson()});
    app.router->go(u"/app/invitations"_s);
    auto* screen = qobject_cast<InvitationsScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(!screen->isLoading());
    // 50 is the limit the client sends in its query. The list must be cut at that number even
    // though both the array and the total say 300, so the last token kept is many49.
    QCOMPARE(screen->invitations().size(), 50);
    QCOMPARE(screen->invitations().first().token, u"many0"_s);
    QCOMPARE(screen->invitations().last().token, u"many49"_s);
    // Cards are waited for separately, since the list can be complete before its widgets are. A
    // count of exactly 50 also rules out cards for the records that were dropped.
    QTRY_COMPARE(screen->findChildren<QWidget*>(u"invitationCard"_s).size(), 50);
}

void TstInvitesScreens::visitorPageByAddress_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("address");
    QTest::newRow("signed out, short code") << false << u"/b/K7Q2ZP"_s;
    QTest::newRow("signed in, attendee id") << true << u"/attendee/att1"_s;
}

// Both kinds of address lead through the same steps: the record is loaded, consent is asked for,
// and the badge shows only after it is accepted. The same expectations serve both rows, so being
// signed in must change neither the page nor what is sent.
void TstInvitesScreens::visitorPageByAddress()
{
    QFETCH(bool, signedIn);
    QFETCH(QString, address);
    ShellFixture f;
    addPublicRecords(*f.backend);
    // The session is stored before start(), so that the application finds it while starting and
    // the public page is opened by someone already signed in.
    if (signedIn) f.storeSessionOf(f.addUser(u"ana.admin"_s, u"ADMIN"_s));
    QVERIFY(f.start());
    f.router()->go(address);
    InviteScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<InviteScreen>()));
    QTRY_COMPARE(screen->view(), InviteScreen::View::consent);
    QCOMPARE(f.location(), address);  // the redirect leaves the page alone
    auto* accept = f.find(u"imageRightsAccept"_s);
    QVERIFY(accept);
    click(accept);
    QTRY_COMPARE(screen->view(), InviteScreen::View::badge);
    // Only the first word of the name is used in the greeting: "Ana Maria Lima" is welcomed as
    // "Ana".
    QCOMPARE(screen->findChild<QLabel*>(u"inviteWelcome"_s)->text(), u"Welcome, Ana."_s);
    QVERIFY(screen->findChild<QWidget*>(u"publicBadge"_s));
    int seen = 0;
    // Being signed in is what makes this check count: that row has a session whose cookie could be
    // sent along. The result must come before seen is compared, because the count is cut short
    // when a header is found.
    QVERIFY(!anyCookie(*f.backend, u"/api/bookings/attendee/"_s, &seen));
    QCOMPARE(seen, 3);  // the record, the consent, the record again
}

// The consent step scrolls by itself: it takes the page under the bar, and its card shows whole,
// buttons included, wherever the window leaves room for it.
void TstInvitesScreens::consentStepFillsThePage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("default window") << QSize(1280, 820);
    QTest::newRow("smallest window") << QSize(880, 620);
}

// Measures the consent step against the screen around it rather than against fixed positions, so
// the same checks hold at both window sizes.
void TstInvitesScreens::consentStepFillsThePage()
{
    QFETCH(QSize, size);
    ShellFixture f;
    addPublicRecords(*f.backend);
    QVERIFY(f.start(size));
    f.router()->go(u"/b/K7Q2ZP"_s);
    InviteScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<InviteScreen>()));
    QTRY_COMPARE(screen->view(), InviteScreen::View::consent);
    auto* gate = screen->findChild<QWidget*>(u"imageRightsGate"_s);
    auto* bar = screen->findChild<QWidget*>(u"publicTopBar"_s);
    QVERIFY(gate && bar);
    QTRY_VERIFY(gate->isVisible());
    // The lower edge of the step is translated into the screen's coordinates and must meet the
    // screen's own lower edge, so nothing is left empty beneath it.
    QCOMPARE(gate->mapTo(screen, QPoint(0, gate->height())).y(), screen->height());
    // Up to 16 pixels may be lost between the bar and the step. With a screen 620 high and a bar
    // of 60, for example, the step must be at least 544 high.
    QVERIFY(gate->height() >= screen->height() - bar->height() - 16);
    for (const QString& name : {u"imageRightsAccept"_s, u"imageRightsDecline"_s}) {
        auto* button = f.find(name);
        QVERIFY(button);
        // isVisible() stays true for a widget scrolled out of sight. The visible region leaves out
        // what the parents clip, so its equality with the full rectangle shows that the button can
        // be seen whole without scrolling.
        QTRY_COMPARE(button->visibleRegion().boundingRect(), button->rect());
    }
}

// Only an answer that means it calls the visitor's link dead (the backend knows no such visitor,
// or no longer has it, or its record holds no visit). A server error, a time-out, a lost
// connection or an answer that is not the backend's says the server could not be reached, and
// Retry loads again: the link was fine all along.
void TstInvitesScreens::visitorPageFailures_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("status");  // 0: the stand-in answers as it is
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("timeOut");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("dead");
    QTest::newRow("unknown code") << u"NOPE42"_s << 0 << QByteArray() << false << false << true;
    QTest::newRow("gone") << u"K7Q2ZP"_s << 410 << QByteArray(R"({"message":"Gone"})") << false << false << true;
    // Set beside the markup row with the same status, this shows that 200 alone settles nothing:
    // readable JSON without a visit means a dead link, while a body that is not JSON means that
    // the backend was not reached.
    QTest::newRow("a record without a visit") << u"K7Q2ZP"_s << 200 << QByteArray(R"({"name":"Ana"})") << false << false << true;
    QTest::newRow("server error") << u"K7Q2ZP"_s << 500 << QByteArray(R"({"message":"Internal error"})") << false << false << false;
    QTest::newRow("bad gateway, a page of markup") << u"K7Q2ZP"_s << 502 << QByteArray("<html>Bad Gateway</html>") << false << false << false;
    QTest::newRow("a page of markup for 200") << u"K7Q2ZP"_s << 200 << QByteArray("<html>Wi-Fi sign-in</html>") << false << false << false;
    // The last two rows keep status at 0, so the test installs just the held or the dropped answer
    // and no second override competes with it.
    QTest::newRow("time-out") << u"K7Q2ZP"_s << 0 << QByteArray() << true << false << false;
    QTest::newRow("connection lost") << u"K7Q2ZP"_s << 0 << QByteArray() << false << true << false;
}

// Each row sets up one kind of failure before the page is opened, then checks which of two views
// appears. Rows with a dead link end there; the others go on to recover through Retry.
void TstInvitesScreens::visitorPageFailures()
{
    QFETCH(QString, code);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, timeOut);
    QFETCH(bool, drop);
    QFETCH(bool, dead);
    ShellFixture f;
    addPublicRecords(*f.backend);
    QVERIFY(f.start());
    const QString path = u"/api/bookings/attendee/"_s + code;
    if (status) f.backend->overrideNext("GET", path, standin::Override{.status = status, .body = body});
    // The drop stays in place for later requests too, so a request repeated before the overrides
    // are cleared meets the same lost connection.
    if (drop) f.backend->setOverride("GET", path, standin::Override{.dropConnection = true});
    if (timeOut) {
        // The answer is held back without end, so only the client's time-out can finish the load.
        // It is shortened before the page is opened, because the request is made then, and it
        // keeps the test from waiting for the ordinary limit.
        public_client::setTimeoutForTesting(200);
        f.backend->overrideNext("GET", path, standin::Override{.hold = true});
    }
    // A failed check returns from the test at once. The guard still resets the time-out in that
    // case, so the following rows do not run with the short one.
    const auto restore = qScopeGuard([] { public_client::setTimeoutForTesting(0); });
    f.router()->go(u"/b/"_s + code);
    InviteScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<InviteScreen>()));
    QTRY_VERIFY(screen->view() != InviteScreen::View::loading);
    if (dead) {
        QCOMPARE(screen->view(), InviteScreen::View::invalid);
        QVERIFY(screen->findChild<QWidget*>(u"inviteInvalid"_s)->isVisible());
        // The Retry button exists in this view as well but must be hidden, since loading again
        // cannot revive a dead link.
        QVERIFY(!f.find(u"inviteRetry"_s)->isVisible());
        return;
    }
    QCOMPARE(screen->view(), InviteScreen::View::unreachable);
    // Both failure panels are present in the page whichever view shows, so each is tested for
    // visibility and not for existence.
    QVERIFY(!screen->findChild<QWidget*>(u"inviteInvalid"_s)->isVisible());
    QVERIFY(screen->findChild<QWidget*>(u"inviteUnreachable"_s)->isVisible());
    const QList<QLabel*> labels = screen->findChild<QWidget*>(u"inviteUnreachable"_s)->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == u"Could not reach the server."_s; }));
    // The server is back: Retry shows the visitor's consent step.
    f.backend->clearOverrides();
    // Reset before Retry is pressed, not just by the guard at the end, so that the second load has
    // the ordinary time to finish.
    public_client::setTimeoutForTesting(0);
    click(f.find(u"inviteRetry"_s));
    QTRY_COMPARE(screen->view(), InviteScreen::View::consent);
}

void TstInvitesScreens::hostileCodeStaysOnItsPath_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("dots, slash, query, fragment") << u"../x?y#z"_s;
    // This code already looks encoded. Encoding it again gives "a%252Fb", which decodes once to
    // the text as given; decoding it twice on the way would produce a real slash and split the
    // segment.
    QTest::newRow("encoded slash") << u"a%2Fb"_s;
}

// Follows the code from the page's address to the backend's path. It is encoded for the first,
// read back by the router and encoded again for the request, so a step left out or done twice
// shows up in the segments received.
void TstInvitesScreens::hostileCodeStaysOnItsPath()
{
    QFETCH(QString, code);
    ShellFixture f;
    QVERIFY(f.start());
    // Encoded here so that the router sees a single segment. Put in raw, "../x?y#z" would already
    // be taken apart as an address, and the page would never receive the whole code.
    f.router()->go(u"/b/"_s + pathSegment(code));
    InviteScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<InviteScreen>()));
    QTRY_COMPARE(screen->view(), InviteScreen::View::invalid);
    QVERIFY(screen->findChild<QWidget*>(u"inviteInvalid"_s)->isVisible());
    QList<standin::Request> asked;
    // Gathers the places an escaped code could end up, besides the right one. Resolving the two
    // dots, for instance, would turn the path into /api/bookings/x, which the first prefix
    // catches. Exactly one match then means that the proper request was made and no stray one.
    for (const auto& r : f.backend->requests())
        if (r.path.startsWith(u"/api/bookings/"_s) || r.path.startsWith(u"/x"_s) || r.path == u"/api/bookings"_s) asked << r;
    QCOMPARE(asked.size(), 1);
    // The segments are compared in decoded form: the code must arrive unchanged as the fourth one,
    // slash included. The empty query shows that its question mark was not read as a separator.
    QCOMPARE(asked.first().segments, (QStringList{u"api"_s, u"bookings"_s, u"attendee"_s, code}));
    QVERIFY(asked.first().rawQuery.isEmpty());
    QVERIFY(!asked.first().hasHeader("Cookie"));
}

// A programme longer than a visitor reads shows its first entries, a few more at each turn of the
// event loop so that the page keeps drawing, and ends with a line saying how many were left out.
void TstInvitesScreens::longProgrammeComesInSlicesAndStopsAtWhatAPersonReads()
{
    ShellFixture f;
    addPublicRecords(*f.backend);
    // These 260 entries join the two that the event already has, 262 in total. The line reading
    // "+62 more" thus leaves 200 on the page. They carry no ownerArea, unlike the first two.
    for (int i = 0; i < 260; ++i)
        f.backend->data().agendaBlocks.add(QJsonObject{{u"id"_s, u"many-"_s + QString::number(i)}, {u"bookingId"_s, u"ev1"_s},
                                                       {u"date"_s, u"2025-03-12"_s}, {u"startTime"_s, u"12:00"_s},
                                                       {u"endTime"_s, u"12:30"_s}, {u"title"_s, u"Session "_s + QString::number(i)}});
    QVERIFY(f.start());
    f.router()->go(u"/e/EV001"_s);
    EventInviteScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<EventInviteScreen>()));
    QTRY_COMPARE(screen->view(), EventInviteScreen::View::event);
    const auto rows = [screen] { return screen->findChildren<QWidget*>(u"eventProgrammeEntry"_s).size(); };
    // Must be read directly after the event view appears, with no wait between: once the event
    // loop has turned often enough, the rows reach their limit and the gradual filling can no
    // longer be observed.
    QVERIFY(rows() < page_states::kMostCards);
    QTRY_COMPARE(rows(), page_states::kMostCards);
    auto* more = screen->findChild<QLabel*>(u"leftOutLine"_s);
    QVERIFY(more);
    QCOMPARE(more->text(), u"+62 more"_s);
    // The line stays below the last row.
    const QWidget* last = screen->findChildren<QWidget*>(u"eventProgrammeEntry"_s).last();
    // Position in the layout means something only if the line and the rows share a parent. Being
    // the last item there then puts the line after every row, with no spacer or other item behind
    // it.
    QVERIFY(more->parentWidget() == last->parentWidget());
    auto* layout = qobject_cast<QBoxLayout*>(more->parentWidget()->layout());
    QVERIFY(layout);
    QCOMPARE(layout->indexOf(more), layout->count() - 1);
}

// Compares the texts on the page with the stored event, then follows the calendar button to the
// address it opens, so the same dates and hours are checked in both forms.
void TstInvitesScreens::eventPageByAddress()
{
    ShellFixture f;
    addPublicRecords(*f.backend);
    QVERIFY(f.start());
    f.router()->go(u"/e/EV001"_s);
    EventInviteScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<EventInviteScreen>()));
    QTRY_COMPARE(screen->view(), EventInviteScreen::View::event);
    QCOMPARE(screen->findChild<QLabel*>(u"eventTitle"_s)->text(), u"Demo Day"_s);
    // The range comes from the first and last event dates, and the year is written once, at the
    // end.
    QCOMPARE(screen->findChild<QLabel*>(u"eventDay"_s)->text(), u"Wed, Mar 12 – Thu, Mar 13, 2025"_s);
    // The record holds no end time: 09:00 plus the eight hours of its duration gives 17:00.
    QCOMPARE(screen->findChild<QLabel*>(u"eventHours"_s)->text(), u"09:00 – 17:00"_s);
    QCOMPARE(screen->findChildren<QLabel*>(u"eventProgrammeDay"_s).size(), 2);
    QCOMPARE(screen->entrance(6), 1.0);  // motion off in tests: everything shows at once
    auto* google = screen->findChild<QPushButton*>(u"eventGoogle"_s);
    QVERIFY(google && screen->findChild<QPushButton*>(u"eventOutlook"_s));
    click(google);
    // The opener keeps the addresses it is given in a list, which lets the test read the link that
    // the click produced.
    QCOMPARE(f.opener->opened.size(), 1);
    // The link covers the event from its first start to its last end, 09:00 on 12 March to 17:00
    // on 13 March. The slash between the two moments is itself encoded, as %2F, because it is part
    // of a query value.
    QVERIFY(f.opener->opened.first().toString().contains(u"dates=20250312T090000%2F20250313T170000"_s));
    int seen = 0;
    QVERIFY(!anyCookie(*f.backend, u"/api/public/event/"_s, &seen));
    // One request under this prefix is enough to fill the page; a second would mean that the event
    // was loaded twice.
    QCOMPARE(seen, 1);
}

// The programme's rows read in the page's direction: left to right the times lead at the left,
// then the timeline and the title; right to left the times stand at the right and the title at
// the left of the timeline.
void TstInvitesScreens::programmeReadsInThePagesDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("switched");  // Arabic chosen while the page shows
    QTest::newRow("left to right") << Qt::LeftToRight << false;
    QTest::newRow("right to left") << Qt::RightToLeft << false;
    QTest::newRow("Arabic chosen on the page") << Qt::RightToLeft << true;
}

// Two ways lead to a right-to-left page: it is built that way from the start, or it is turned
// round while showing. Both must end with the same arrangement, so the same check serves them.
void TstInvitesScreens::programmeReadsInThePagesDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, switched);
    // Set up before either setting is changed. Both belong to the application and not to the
    // fixture, so without the guard a row that fails midway would leave later tests with Arabic
    // texts or mirrored pages.
    const auto back = qScopeGuard([] {
        LocaleProvider::instance().setLocale(u"en"_s);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    // Set before the shell is created, so the page is laid out in this direction from its first
    // moment. The row that switches starts left to right instead.
    if (!switched) QGuiApplication::setLayoutDirection(direction);
    ShellFixture f;
    addPublicRecords(*f.backend);
    QVERIFY(f.start());
    f.router()->go(u"/e/EV001"_s);
    EventInviteScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<EventInviteScreen>()));
    QTRY_COMPARE(screen->view(), EventInviteScreen::View::event);
    if (switched) {
        LocaleProvider::instance().setLocale(u"ar"_s);
        // The page is fetched again on each try, because the change of language may replace it.
        // The loaded view is part of the condition, so the rows are not examined while the event
        // is still on its way.
        QTRY_VERIFY((screen = f.page<EventInviteScreen>()) && screen->isRightToLeft() && screen->view() == EventInviteScreen::View::event);
    }
    const bool rtl = direction == Qt::RightToLeft;
    // Where each row's parts stand, once the rows are laid out; empty when they all read right.
    const auto misplaced = [&]() -> QString {
        const QList<QWidget*> rows = screen->findChildren<QWidget*>(u"eventProgrammeEntry"_s);
        if (rows.isEmpty()) return u"no rows"_s;
        for (QWidget* row : rows) {
            auto* h = qobject_cast<QBoxLayout*>(row->layout());
            // A row must have its three items, time, timeline and texts, before their positions
            // are read; otherwise itemAt() could return null. A row still in the old direction
            // counts as not ready.
            if (!row->isVisible() || row->isRightToLeft() != rtl || !h || h->count() != 3) return u"a row not shown"_s;
            const QRect time = h->itemAt(0)->geometry(), mark = h->itemAt(1)->geometry(), texts = h->itemAt(2)->geometry();
            // The comparisons are strict on both sides, so parts that touch or overlap fail too.
            // Left to right, a time ending at 50 needs a timeline starting at 51 or later; right
            // to left the order is mirrored.
            if (rtl ? !(time.left() > mark.right() && mark.left() > texts.right()) : !(time.right() < mark.left() && mark.right() < texts.left()))
                return u"time %1, timeline %2, title %3"_s.arg(time.x()).arg(mark.x()).arg(texts.x());
            // The title stands against the timeline.
            auto* title = qobject_cast<QLabel*>(h->itemAt(2)->layout()->itemAt(0)->widget());
            // In Qt, AlignLeft means the leading side unless it is marked absolute, so the stored
            // flag alone does not tell where the text stands. visualAlignment() turns it into the
            // real side: AlignLeft in a right-to-left row becomes AlignRight. The mask drops the
            // vertical flags, which do not matter here.
            if (!title || (QStyle::visualAlignment(row->layoutDirection(), title->alignment()) & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter))
                              != (rtl ? Qt::AlignRight : Qt::AlignLeft))
                return u"title aligned away from the timeline"_s;
        }
        return QString();
    };
    // Repeated until the description is empty, because the rows take their final places only when
    // the layout has been carried out.
    QTRY_COMPARE(misplaced(), QString());
}

void TstInvitesScreens::eventPageFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown code") << 0 << QByteArray() << u"This invite is no longer available."_s;
    // The wording is in capitals here, unlike the row's name, so recognising it must not depend on
    // letter case.
    QTest::newRow("Not Found in the message") << 410 << QByteArray(R"({"message":"Event NOT FOUND"})") << u"This invite is no longer available."_s;
    QTest::newRow("server error") << 500 << QByteArray(R"({"message":"Down"})") << u"Could not load this section."_s;
    // This row and the two after it are successful answers that cannot make a page. They count as
    // a failed load and not as an invite that has gone, since the backend did not say that the
    // event is missing.
    QTest::newRow("no title, no date") << 200 << QByteArray(R"({"title":null,"date":null,"startTime":"09:00"})")
                                       << u"Could not load this section."_s;
    // The date is good, so the title alone decides: blanks count as no title.
    QTest::newRow("a blank title") << 200 << QByteArray(R"({"title":"  ","date":"2025-03-12"})") << u"Could not load this section."_s;
    // Here the title is good and the date is present but cannot be read as a day, so having some
    // text in the field is not enough.
    QTest::newRow("a date that is no day") << 200 << QByteArray(R"({"title":"Demo","date":"soon"})") << u"Could not load this section."_s;
}

// The rows differ only in the answer and the text expected. The text is read after the loading
// view has gone, since before that the label does not yet tell the outcome.
void TstInvitesScreens::eventPageFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    ShellFixture f;
    QVERIFY(f.start());
    if (status) f.backend->overrideNext("GET", u"/api/public/event/EV9"_s, standin::Override{.status = status, .body = body});
    f.router()->go(u"/e/EV9"_s);
    EventInviteScreen* screen = nullptr;
    QTRY_VERIFY((screen = f.page<EventInviteScreen>()));
    QTRY_VERIFY(screen->view() != EventInviteScreen::View::loading);
    QCOMPARE(screen->findChild<QLabel*>(u"eventFailureText"_s)->text(), text);
}

ORVO_TEST_MAIN(TstInvitesScreens)
#include "tst_invites_screens.moc"
