// The administration pages against the stand-in backend, driven as a person does: the audit log's
// paging, search and filters; the users page's actions by role (a table), approving an access
// request with roles and areas after which the person signs in, each dialog's request, a refused
// (403) request that keeps the dialog and its choices, and a new account's one-time password.
#include "signed_in_app.h"

#include "admin/ui/audit_log_screen.h"
#include "admin/ui/audit_log_view.h"
#include "admin/ui/users_screen.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"
#include "ui/form_dialog.h"
#include "ui/adaptive_panel.h"
#include "ui/page_states.h"
#include "ui/panel_route.h"
#include "ui/toast_card.h"
#include "test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

template <typename T>
T* page(SignedInApp& app)
{
    T* p = nullptr;
    [&] { QTRY_VERIFY((p = qobject_cast<T*>(app.router->currentPage()))); }();
    return p;
}

void click(QWidget* w)
{
    [&] { QTRY_VERIFY(w && w->isVisible() && !w->size().isEmpty()); }();
    QTest::mouseClick(w, Qt::LeftButton);
}

// A tick box is ticked where its box is.
void tick(QCheckBox* box)
{
    [&] { QTRY_VERIFY(box && box->isVisible() && !box->size().isEmpty()); }();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

PanelRoute* dialog(SignedInApp& app, const QString& name)
{
    PanelRoute* route = nullptr;
    [&] { QTRY_VERIFY((route = topPanelRoute(&app.window)) && route->objectName() == name && !route->isClosing()); }();
    return route;
}

bool dialogOpen(SignedInApp& app, const QString& name)
{
    PanelRoute* route = topPanelRoute(&app.window);
    return route && route->objectName() == name && !route->isClosing();
}

QList<QJsonObject> bodiesOf(RealtimeFixture& f, const QByteArray& method, const QString& path)
{
    QList<QJsonObject> out;
    for (const auto& r : f.backend->requests())
        if (r.method == method && r.path == path) out.append(QJsonDocument::fromJson(r.body).object());
    return out;
}

QStringList toasts()
{
    QStringList out;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (ToastCard* card : top->findChildren<ToastCard*>()) out << card->message();
    return out;
}

// An account waiting for approval, with a password it signs in with once approved.
QString addPending(RealtimeFixture& f, const QString& userName)
{
    standin::StandInUser user;
    user.email = userName;
    user.name = u"Pedro Pending"_s;
    user.password = u"Pending#2025"_s;
    user.roles = {u"USER"_s};
    user.accessStatus = u"PENDING"_s;
    return f.backend->addUser(user).value(u"id"_s).toString();
}

void addAudit(RealtimeFixture& f, int count)
{
    for (int i = 0; i < count; ++i)
        f.backend->data().audit.append(QJsonObject{
            {u"id"_s, u"log%1"_s.arg(i)}, {u"action"_s, i % 2 ? u"LOGIN"_s : u"UPDATE"_s}, {u"resource"_s, i % 2 ? u"SESSION"_s : u"USER"_s},
            {u"description"_s, i % 3 ? u"Signed in"_s : u"Roles of ana changed"_s}, {u"metadata"_s, QJsonValue::Null},
            {u"user"_s, QJsonObject{{u"id"_s, u"u1"_s}, {u"name"_s, u"Ana Admin"_s}, {u"email"_s, u"ana.admin"_s}}},
            {u"ipAddress"_s, u"10.0.0.%1"_s.arg(i)}, {u"createdAt"_s, u"2025-03-12T09:%1:00.000Z"_s.arg(i % 60, 2, 10, QLatin1Char('0'))}});
}

QStringList auditQueries(RealtimeFixture& f)
{
    QStringList out;
    for (const auto& r : f.backend->requests())
        if (r.path == u"/api/audit"_s) out << QString::fromUtf8(r.rawQuery);
    return out;
}

}  // namespace

class TstAdminScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        qputenv("TZ", "UTC");
    }

    void auditPagesSearchesAndFilters();
    void auditIsRefusedToOtherRoles();
    void cardActionsByRole_data();
    void cardActionsByRole();
    void longListStopsAtWhatAPersonReads();
    void cardsComeAFewAtATurn();
    void newUserButtonCoversNoRow_data();
    void newUserButtonCoversNoRow();
    void cardsTakeANewWidthAsTheyComeIntoView();
    void approveWithRolesAndAreasThenSignIn();
    void dialogsSendTheirBodies_data();
    void dialogsSendTheirBodies();
    void refusedRequestKeepsTheDialog();
    void newAccountShowsItsPasswordOnce();
    void createReplyWithoutUserIsNoSuccess();
    void lostCreateReplyLooksTheAccountUp_data();
    void lostCreateReplyLooksTheAccountUp();
    void takenLoginAfterAnUnansweredCreate_data();
    void takenLoginAfterAnUnansweredCreate();
    void newAccountGetsEveryRoleChosen_data();
    void newAccountGetsEveryRoleChosen();
};

void TstAdminScreens::auditPagesSearchesAndFilters()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    f.backend->data().audit.clear();
    addAudit(f, 45);
    app.router->go(u"/app/audit"_s);
    auto* screen = page<AuditLogScreen>(app);
    QTRY_COMPARE(screen->state().entries.size(), 20);
    auto* count = screen->findChild<QLabel*>(u"auditCount"_s);
    QTRY_VERIFY(count->isVisible());
    QCOMPARE(count->text(), u"Showing 20 of 45 logs"_s);
    QVERIFY(!screen->findChild<QPushButton*>(u"auditClearFilters"_s)->isVisible());

    click(screen->list()->loadMoreButton());
    QTRY_COMPARE(screen->state().entries.size(), 40);
    click(screen->list()->loadMoreButton());
    QTRY_COMPARE(screen->state().entries.size(), 45);
    QVERIFY(!screen->list()->loadMoreButton());  // all shown: no Load More row
    QCOMPARE(auditQueries(f), (QStringList{u"limit=20&offset=0"_s, u"limit=20&offset=20"_s, u"limit=20&offset=40"_s}));

    // The action filter by keys: "All Actions", then LOGIN.
    auto* action = screen->findChild<QComboBox*>(u"auditAction"_s);
    action->setFocus();
    QTest::keyClick(action, Qt::Key_Down);
    QTRY_COMPARE(auditQueries(f).size(), 4);
    QCOMPARE(auditQueries(f).last(), u"limit=20&offset=0"_s);  // "All Actions" sends no action
    QTest::keyClick(action, Qt::Key_Down);
    QTRY_COMPARE(auditQueries(f).size(), 5);
    QCOMPARE(auditQueries(f).last(), u"action=LOGIN&limit=20&offset=0"_s);
    QTRY_COMPARE(screen->state().total, 22);

    // The search runs when submitted, trimmed; blanks alone send none.
    auto* search = screen->findChild<QLineEdit*>(u"auditSearch"_s);
    QTest::keyClicks(search, u"  roles of "_s);
    QCOMPARE(auditQueries(f).size(), 5);  // typing sends nothing
    QTest::keyClick(search, Qt::Key_Return);
    QTRY_COMPARE(auditQueries(f).size(), 6);
    QCOMPARE(auditQueries(f).last(), u"action=LOGIN&search=roles%20of&limit=20&offset=0"_s);
    QTRY_VERIFY(!screen->state().loading);

    auto* clear = screen->findChild<QPushButton*>(u"auditClearFilters"_s);
    QVERIFY(clear->isVisible());
    click(clear);
    QTRY_COMPARE(auditQueries(f).size(), 7);
    QCOMPARE(auditQueries(f).last(), u"limit=20&offset=0"_s);
    QTRY_COMPARE(screen->state().entries.size(), 20);
    QVERIFY(search->text().isEmpty());
    QCOMPARE(action->currentIndex(), -1);

    // A failed Load More shows the error; Retry loads the first page again.
    f.backend->overrideNext("GET", u"/api/audit"_s, standin::Override{.status = 500, .body = QByteArray(R"({"message":"Audit is down"})")});
    click(screen->list()->loadMoreButton());
    auto* retry = screen->findChild<QPushButton*>(u"auditRetry"_s);
    QTRY_VERIFY(retry->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"auditRetryText"_s)->text(), u"Audit is down"_s);
    QCOMPARE(auditQueries(f).last(), u"limit=20&offset=20"_s);
    click(retry);
    QTRY_COMPARE(auditQueries(f).size(), 9);
    QCOMPARE(auditQueries(f).last(), u"limit=20&offset=0"_s);
    QTRY_VERIFY(screen->list()->isVisible() && !screen->state().loading);
}

void TstAdminScreens::auditIsRefusedToOtherRoles()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"MANAGER"_s});
    app.router->go(u"/app/audit"_s);
    auto* screen = page<AuditLogScreen>(app);
    QVERIFY(screen->refused());
    QTRY_VERIFY(screen->findChild<QWidget*>(u"pageRefused"_s)->isVisible());
    f.settle();
    QVERIFY(auditQueries(f).isEmpty());
}

// Which card shows which action: ADMIN everything on others; MANAGER only Reset Password and
// Delete User, and only on accounts without a staff role; nobody on their own card.
void TstAdminScreens::cardActionsByRole_data()
{
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("target");  // the target's roles, "+"-joined; "self" for the viewer's own card
    QTest::addColumn<QString>("actions");  // r roles, a areas, p password, d delete
    QTest::newRow("admin on a user") << u"ADMIN"_s << u"USER"_s << u"rapd"_s;
    QTest::newRow("admin on a manager") << u"ADMIN"_s << u"MANAGER"_s << u"rapd"_s;
    QTest::newRow("admin on self") << u"ADMIN"_s << u"self"_s << QString();
    QTest::newRow("manager on a user") << u"MANAGER"_s << u"USER"_s << u"pd"_s;
    QTest::newRow("manager on support") << u"MANAGER"_s << u"SUPPORT"_s << u"pd"_s;
    QTest::newRow("manager on an admin") << u"MANAGER"_s << u"ADMIN"_s << QString();
    QTest::newRow("manager on a user who also manages") << u"MANAGER"_s << u"USER+MANAGER"_s << QString();
    QTest::newRow("manager on self") << u"MANAGER"_s << u"self"_s << QString();
}

void TstAdminScreens::cardActionsByRole()
{
    QFETCH(QString, viewer);
    QFETCH(QString, target);
    QFETCH(QString, actions);
    RealtimeFixture f;
    SignedInApp app(f, {viewer});
    const QString id = target == u"self"_s ? app.userId : f.addUser(u"tess"_s, target.split(u'+'));
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    QWidget* card = screen->findChild<QWidget*>(u"user_"_s + id);
    QVERIFY(card);
    QString shown;
    for (const auto& [mark, name] : QList<std::pair<QChar, QString>>{{u'r', u"roles_"_s}, {u'a', u"areas_"_s}, {u'p', u"reset_"_s}, {u'd', u"delete_"_s}})
        if (card->findChild<QToolButton*>(name + id)) shown += mark;
    QCOMPARE(shown, actions);
    QCOMPARE(bool(card->findChild<QLabel*>(u"youBadge"_s)), target == u"self"_s);
    if (auto* you = card->findChild<QLabel*>(u"youBadge"_s)) {
        // The badge follows the name, well clear of the role chip at the row's end.
        QTRY_VERIFY(you->isVisible());
        auto* chip = card->findChild<QLabel*>(u"roleChip_"_s + viewer);
        QVERIFY(chip);
        QVERIFY2(chip->mapTo(card, QPoint()).x() - you->mapTo(card, QPoint(you->width(), 0)).x() > 100,
                 qPrintable(u"badge ends at %1, chip starts at %2"_s.arg(you->mapTo(card, QPoint(you->width(), 0)).x())
                                .arg(chip->mapTo(card, QPoint()).x())));
    }
}

// 1,000 accounts make 200 cards and a line that says how many were left out, not a widget each,
// and the page keeps only the 200 it shows (a list of 200,000 kept whole held hundreds of
// megabytes). The access requests likewise, under a title that counts them all.
void TstAdminScreens::longListStopsAtWhatAPersonReads()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    QJsonObject reply = await(ApiService::instance().get(u"/api/auth/users"_s));
    QString key;
    for (auto it = reply.begin(); it != reply.end(); ++it)
        if (it.value().isArray() && !it.value().toArray().isEmpty()) key = it.key();
    QVERIFY(!key.isEmpty());
    QJsonObject one = reply.value(key).toArray().first().toObject();
    QJsonArray many;
    for (int i = 0; i < 1000; ++i) {
        one.insert(u"id"_s, u"many%1"_s.arg(i));
        many.append(one);
    }
    reply.insert(key, many);
    f.backend->setOverride("GET", u"/api/auth/users"_s, standin::Override{.status = 200, .body = QJsonDocument(reply).toJson()});
    f.backend->setOverride("GET", u"/api/auth/users/pending"_s,
                           standin::Override{.status = 200, .body = QJsonDocument(QJsonObject{{u"users"_s, many}}).toJson()});
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    QTRY_VERIFY(screen->findChild<QWidget*>(u"user_many199"_s));
    QVERIFY(!screen->findChild<QWidget*>(u"user_many200"_s));
    QCOMPARE(screen->users().size(), 200);
    QCOMPARE(screen->pending().size(), 200);
    QCOMPARE(screen->usersTotal(), 1000);
    QCOMPARE(screen->pendingTotal(), 1000);
    QVERIFY(screen->findChild<QWidget*>(u"pending_many199"_s));
    QVERIFY(!screen->findChild<QWidget*>(u"pending_many200"_s));
    QCOMPARE(screen->findChild<QLabel*>(u"usersPendingTitle"_s)->text(), u"Pending Approval (1000)"_s);
    const QList<QLabel*> lines = screen->findChildren<QLabel*>(u"leftOutLine"_s);
    QCOMPARE(lines.size(), 2);
    for (QLabel* line : lines) QCOMPARE(line->text(), u"+800 more"_s);

    // An entry that is not a user fails the list wherever it stands, also past the shown ones.
    many[900] = u"not a user"_s;
    f.backend->setOverride("GET", u"/api/auth/users/pending"_s,
                           standin::Override{.status = 200, .body = QJsonDocument(QJsonObject{{u"users"_s, many}}).toJson()});
    screen->reload();
    QTRY_VERIFY(!screen->isLoading());
    QVERIFY(!screen->errorText().isEmpty());
}

// The lists' cards are made a few at a turn, the requests' first, then the accounts': the turn
// that takes the lists from the worker made all 200 request cards at once and held the window for
// a third of a second. A reload while cards are still being added shows the new lists' cards only.
void TstAdminScreens::cardsComeAFewAtATurn()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const auto list = [](const QString& prefix, int count) {
        QJsonArray users;
        for (int i = 0; i < count; ++i)
            users.append(QJsonObject{{u"id"_s, prefix + QString::number(i)}, {u"email"_s, prefix + QString::number(i)},
                                     {u"name"_s, u"Person %1"_s.arg(i)}, {u"role"_s, u"USER"_s}, {u"createdAt"_s, u"2025-11-11T09:00:00.000Z"_s}});
        return standin::Override{.status = 200, .body = QJsonDocument(QJsonObject{{u"users"_s, users}}).toJson()};
    };
    f.backend->setOverride("GET", u"/api/auth/users"_s, list(u"acc"_s, 300));
    f.backend->setOverride("GET", u"/api/auth/users/pending"_s, list(u"req"_s, 300));
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    const QRegularExpression requestCard(u"^pending_req"_s), accountCard(u"^user_acc"_s);
    const auto made = [screen](const QRegularExpression& name) { return screen->findChildren<QWidget*>(name).size(); };
    QList<qsizetype> atLoad;
    connect(screen, &UsersScreen::loaded, screen, [&] { atLoad = {made(requestCard), made(accountCard)}; });
    QTRY_VERIFY(!atLoad.isEmpty());
    QVERIFY2(atLoad.at(0) + atLoad.at(1) <= page_states::kCardsPerSlice,
             qPrintable(u"%1 request and %2 account cards in one turn"_s.arg(atLoad.at(0)).arg(atLoad.at(1))));
    // The requests' cards come before any account's. (400 cards at a few a turn: on a loaded
    // machine, as in CI with the deep build beside the tests, that takes more than QTRY's 5 s.)
    QTRY_VERIFY_WITH_TIMEOUT(made(accountCard) > 0, 20000);
    QCOMPARE(made(requestCard), qsizetype(page_states::kMostCards));
    QTRY_COMPARE_WITH_TIMEOUT(made(accountCard), qsizetype(page_states::kMostCards), 20000);

    // Reloaded while the requests' cards are still being added: the cards are the new lists'.
    f.backend->setOverride("GET", u"/api/auth/users"_s, list(u"new"_s, 30));
    f.backend->setOverride("GET", u"/api/auth/users/pending"_s, list(u"ask"_s, 300));
    QSignalSpy reloaded(screen, &UsersScreen::loaded);
    screen->reload();
    QVERIFY(reloaded.wait());
    const QRegularExpression asked(u"^pending_ask"_s);
    QVERIFY(made(asked) > 0);
    QVERIFY(made(asked) < page_states::kMostCards);
    f.backend->setOverride("GET", u"/api/auth/users"_s, list(u"fin"_s, 30));
    f.backend->setOverride("GET", u"/api/auth/users/pending"_s, list(u"end"_s, 30));
    screen->reload();
    QTRY_VERIFY(!screen->isLoading());
    const QRegularExpression fresh(u"^(pending_end|user_fin)"_s), stale(u"^(pending_(req|ask)|user_(acc|new))"_s);
    QTRY_COMPARE(made(fresh), qsizetype(60));
    QTRY_COMPARE(made(stale), qsizetype(0));
    QCoreApplication::processEvents();
    QCOMPARE(made(fresh), qsizetype(60));
    QCOMPARE(made(stale), qsizetype(0));
}

// The floating "New User" button lies over no row of the list, wherever the list stands: scrolled
// by the wheel's steps or by pages from its top to its end, and with a list too short to scroll.
void TstAdminScreens::newUserButtonCoversNoRow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("users");
    QTest::newRow("1400x900, many users") << QSize(1400, 900) << u"en"_s << 24;
    QTest::newRow("Arabic 880x620, many users") << QSize(880, 620) << u"ar"_s << 24;
    QTest::newRow("Arabic 880x620, a list that does not scroll") << QSize(880, 620) << u"ar"_s << 1;
}

void TstAdminScreens::newUserButtonCoversNoRow()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    QFETCH(int, users);
    L10n::setLanguage(language);
    const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    for (int i = 0; i < users; ++i) f.addUser(u"person%1"_s.arg(i), {i % 3 ? u"USER"_s : u"MANAGER"_s});
    app.window.resize(size);
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    QTRY_COMPARE(screen->findChildren<QFrame*>(QRegularExpression(u"^user_"_s)).size(), screen->users().size());
    auto* button = screen->findChild<QPushButton*>(u"usersNewUser"_s);
    auto* scroll = screen->findChild<QScrollArea*>(u"usersScroll"_s);
    QVERIFY(button && button->isVisible() && scroll && scroll->isVisible());
    QTRY_VERIFY(scroll->widget()->height() > 0);
    const QRect covered = button->geometry();
    // What a person reads or presses on a row: its role badges and its action buttons.
    const auto coveredParts = [&] {
        QStringList out;
        const QRect shown(scroll->viewport()->mapTo(screen, QPoint(0, 0)), scroll->viewport()->size());
        for (QWidget* part : scroll->widget()->findChildren<QWidget*>()) {
            if (!part->isVisible() || !(qobject_cast<QToolButton*>(part) || part->objectName().startsWith(u"roleChip_"_s))) continue;
            const QRect at = QRect(part->mapTo(screen, QPoint(0, 0)), part->size()) & shown;
            if (at.intersects(covered)) out << part->objectName();
        }
        return out;
    };
    QScrollBar* bar = scroll->verticalScrollBar();
    if (users > 1) QVERIFY(bar->maximum() > 0);
    for (int at = bar->minimum();; at = std::min(bar->maximum(), at + bar->singleStep() * 3)) {
        bar->setValue(at);
        QCoreApplication::processEvents();
        const QStringList under = coveredParts();
        QVERIFY2(under.isEmpty(), qPrintable(u"at %1 of %2: %3"_s.arg(at).arg(bar->maximum()).arg(under.join(u", "_s))));
        if (at == bar->maximum()) break;
    }
}

// A window made narrower lays out again only the cards in view (and a screen either side), not
// all the cards of the list; the others take the new width as they scroll into view, and no card
// lies over another at any place.
void TstAdminScreens::cardsTakeANewWidthAsTheyComeIntoView()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    for (int i = 0; i < 80; ++i) f.addUser(u"person%1"_s.arg(i), {u"USER"_s});
    app.window.resize(1280, 820);
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    QTRY_COMPARE(screen->findChildren<QFrame*>(QRegularExpression(u"^user_"_s)).size(), screen->users().size());
    auto* scroll = screen->findChild<QScrollArea*>(u"usersScroll"_s);
    QVERIFY(scroll);
    // The cards in the list's order.
    QList<QFrame*> cards;
    for (const User& user : screen->users()) cards << screen->findChild<QFrame*>(u"user_"_s + user.id);
    QVERIFY(!cards.contains(nullptr));
    QTRY_COMPARE(cards.last()->width(), cards.first()->width());
    const int wide = cards.first()->width();

    struct Resizes : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Resize;
            return false;
        }
    } resizes;
    for (QFrame* card : cards) card->installEventFilter(&resizes);
    app.window.resize(1000, 820);
    QTRY_VERIFY(cards.first()->width() < wide);
    QCoreApplication::processEvents();
    // Three screens of cards at most.
    const int inThreeScreens = 3 * scroll->viewport()->height() / cards.first()->height() + 2;
    QVERIFY2(resizes.count <= inThreeScreens, qPrintable(u"%1 cards laid out of %2"_s.arg(resizes.count).arg(cards.size())));

    const auto placeOf = [&](QWidget* card) { return QRect(card->mapTo(scroll->widget(), QPoint(0, 0)), card->size()); };
    const auto overlaps = [&] {
        QStringList out;
        for (qsizetype k = 1; k < cards.size(); ++k)
            if (placeOf(cards.at(k)).top() <= placeOf(cards.at(k - 1)).bottom()) out << cards.at(k)->objectName();
        return out;
    };
    QScrollBar* bar = scroll->verticalScrollBar();
    for (int at = 0;; at = std::min(bar->maximum(), at + scroll->viewport()->height())) {
        bar->setValue(at);
        QCoreApplication::processEvents();
        const QRect shown(scroll->widget()->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size());
        for (QFrame* card : cards)
            if (placeOf(card).intersects(shown)) QCOMPARE(card->width(), cards.first()->width());
        QVERIFY2(overlaps().isEmpty(), qPrintable(overlaps().join(u", "_s)));
        if (at == bar->maximum()) break;
    }
    QCOMPARE(cards.last()->width(), cards.first()->width());
}

void TstAdminScreens::approveWithRolesAndAreasThenSignIn()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString pedro = addPending(f, u"pedro.pending"_s);
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_COMPARE(screen->pending().size(), 1);
    QCOMPARE(screen->findChild<QLabel*>(u"usersPendingTitle"_s)->text(), u"Pending Approval (1)"_s);

    // Waiting, the person cannot sign in.
    QVERIFY_THROWS_EXCEPTION(std::exception, await(ApiService::instance().post(
                                                 u"/api/auth/login"_s, JsonBody{{u"email"_s, u"pedro.pending"_s}, {u"password"_s, u"Pending#2025"_s}})));

    click(screen->findChild<QToolButton*>(u"approve_"_s + pedro));
    PanelRoute* d = dialog(app, u"approveDialog"_s);
    // The areas show only while ADMIN or MANAGER is ticked.
    QWidget* areas = d->findChild<QWidget*>(u"approveAreas"_s);
    QVERIFY(!areas->isVisible());
    tick(d->findChild<QCheckBox*>(u"role_MANAGER"_s));
    QTRY_VERIFY(areas->isVisible());
    tick(d->findChild<QCheckBox*>(u"area_BUSINESS"_s));
    tick(d->findChild<QCheckBox*>(u"area_TECH_DESIGN"_s));
    tick(d->findChild<QCheckBox*>(u"role_USER"_s));  // unticked: MANAGER alone
    tick(d->findChild<QCheckBox*>(u"role_MANAGER"_s));  // the last one: refused
    QVERIFY(d->findChild<QCheckBox*>(u"role_MANAGER"_s)->isChecked());
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_VERIFY(!dialogOpen(app, u"approveDialog"_s));
    const QList<QJsonObject> approvals = bodiesOf(f, "POST", u"/api/auth/users/"_s + pedro + u"/approve"_s);
    QCOMPARE(approvals.size(), 1);
    QCOMPARE(approvals.first(), QJsonObject({{u"roles"_s, QJsonArray{u"MANAGER"_s}}}));
    const QList<QJsonObject> areasSent = bodiesOf(f, "POST", u"/api/auth/users/"_s + pedro + u"/areas"_s);
    QCOMPARE(areasSent.size(), 1);
    QCOMPARE(areasSent.first(), QJsonObject({{u"areas"_s, QJsonArray{u"BUSINESS"_s, u"TECH_DESIGN"_s}}}));
    QTRY_VERIFY(toasts().contains(u"User approved successfully!"_s));
    QTRY_VERIFY(!screen->isLoading() && screen->pending().isEmpty());

    // Approved, the person signs in with the password they chose, with the roles and areas given.
    const QJsonObject signedIn = await(ApiService::instance().post(
        u"/api/auth/login"_s, JsonBody{{u"email"_s, u"pedro.pending"_s}, {u"password"_s, u"Pending#2025"_s}}));
    const QJsonObject user = signedIn.value(u"user"_s).toObject();
    QCOMPARE(user.value(u"accessStatus"_s).toString(), u"APPROVED"_s);
    QCOMPARE(user.value(u"role"_s).toString(), u"MANAGER"_s);
    QCOMPARE(user.value(u"areas"_s).toArray(), (QJsonArray{u"BUSINESS"_s, u"TECH_DESIGN"_s}));
}

// Each dialog's request, as a table: what is done in the dialog and what reaches the backend.
void TstAdminScreens::dialogsSendTheirBodies_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");  // "%1": the target's id
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("toast");
    QTest::newRow("approve as is: USER, no areas")
        << 0 << QByteArray("POST") << u"/api/auth/users/%1/approve"_s << QByteArray(R"({"roles":["USER"]})") << u"User approved successfully!"_s;
    QTest::newRow("approve: ADMIN ticked and unticked again, USER alone")
        << 1 << QByteArray("POST") << u"/api/auth/users/%1/approve"_s << QByteArray(R"({"roles":["USER"]})") << u"User approved successfully!"_s;
    QTest::newRow("approve: an area ticked and hidden again is still sent")
        << 1 << QByteArray("POST") << u"/api/auth/users/%1/areas"_s << QByteArray(R"({"areas":["MARKETING"]})") << u"User approved successfully!"_s;
    QTest::newRow("reject with a reason in blanks") << 2 << QByteArray("POST") << u"/api/auth/users/%1/reject"_s
                                                    << QByteArray(R"({"reason":"Ask your manager"})") << u"Access request rejected"_s;
    QTest::newRow("reject with blanks only") << 3 << QByteArray("POST") << u"/api/auth/users/%1/reject"_s << QByteArray("{}")
                                             << u"Access request rejected"_s;
    QTest::newRow("roles: KIOSK added last") << 4 << QByteArray("POST") << u"/api/auth/users/%1/roles"_s
                                             << QByteArray(R"({"roles":["MANAGER","USER","KIOSK"]})") << u"Roles updated successfully!"_s;
    QTest::newRow("areas: all unticked") << 5 << QByteArray("POST") << u"/api/auth/users/%1/areas"_s << QByteArray(R"({"areas":[]})")
                                         << u"Areas updated successfully!"_s;
    QTest::newRow("reset password") << 6 << QByteArray("PATCH") << u"/api/auth/users/%1/password"_s
                                    << QByteArray(R"({"password":"        "})") << u"Password reset successfully!"_s;
    QTest::newRow("delete") << 7 << QByteArray("DELETE") << u"/api/auth/users/%1"_s << QByteArray() << u"User deleted successfully!"_s;
}

void TstAdminScreens::dialogsSendTheirBodies()
{
    QFETCH(int, steps);
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, toast);
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString pending = addPending(f, u"pedro.pending"_s);
    const QString target = f.addUser(u"marta"_s, {u"MANAGER"_s, u"USER"_s});
    f.backend->auth().user(target)->areas = {u"MARKETING"_s};
    const QString id = steps <= 3 ? pending : target;
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    PanelRoute* d = nullptr;
    switch (steps) {
    case 0:
        click(screen->findChild<QToolButton*>(u"approve_"_s + id));
        d = dialog(app, u"approveDialog"_s);
        break;
    case 1:
        click(screen->findChild<QToolButton*>(u"approve_"_s + id));
        d = dialog(app, u"approveDialog"_s);
        tick(d->findChild<QCheckBox*>(u"role_ADMIN"_s));
        tick(d->findChild<QCheckBox*>(u"area_MARKETING"_s));
        tick(d->findChild<QCheckBox*>(u"role_ADMIN"_s));
        break;
    case 2:
    case 3:
        click(screen->findChild<QToolButton*>(u"reject_"_s + id));
        d = dialog(app, u"rejectDialog"_s);
        QTest::keyClicks(d->findChild<QPlainTextEdit*>(u"rejectReason"_s), steps == 2 ? u"  Ask your manager  "_s : u"    "_s);
        break;
    case 4:
        click(screen->findChild<QToolButton*>(u"roles_"_s + id));
        d = dialog(app, u"rolesDialog"_s);
        tick(d->findChild<QCheckBox*>(u"role_KIOSK"_s));
        break;
    case 5:
        click(screen->findChild<QToolButton*>(u"areas_"_s + id));
        d = dialog(app, u"areasDialog"_s);
        QVERIFY(d->findChild<QCheckBox*>(u"area_MARKETING"_s)->isChecked());
        tick(d->findChild<QCheckBox*>(u"area_MARKETING"_s));
        break;
    case 6: {
        // The manager's own password is reset by an administrator: seven characters are refused first.
        click(screen->findChild<QToolButton*>(u"reset_"_s + id));
        d = dialog(app, u"passwordDialog"_s);
        auto* field = d->findChild<QLineEdit*>(u"newPassword"_s);
        QTest::keyClicks(field, u"1234567"_s);
        click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
        QCOMPARE(d->findChild<QLabel*>(u"passwordError"_s)->text(), u"Password must be at least 8 characters"_s);
        field->clear();
        QTest::keyClicks(field, u"        "_s);
        break;
    }
    case 7:
        click(screen->findChild<QToolButton*>(u"delete_"_s + id));
        d = dialog(app, u"deleteDialog"_s);
        break;
    }
    const QString name = d->objectName();
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_VERIFY(!dialogOpen(app, name));
    QList<QByteArray> sent;
    for (const auto& r : f.backend->requests())
        if (r.method == method && r.path == path.arg(id)) sent << r.body;
    QCOMPARE(sent.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(sent.first()), QJsonDocument::fromJson(body));
    QTRY_VERIFY(toasts().contains(toast));
    if (steps == 0) QVERIFY(bodiesOf(f, "POST", u"/api/auth/users/"_s + id + u"/areas"_s).isEmpty());
}

// A refused request keeps the dialog open with its choices: a forced 403 on the roles, and the
// backend's own 403 when the account became a manager's while a manager had its delete dialog open.
void TstAdminScreens::refusedRequestKeepsTheDialog()
{
    RealtimeFixture f;
    {
        SignedInApp app(f, {u"ADMIN"_s});
        const QString target = f.addUser(u"tess"_s, {u"USER"_s});
        app.router->go(u"/app/users"_s);
        auto* screen = page<UsersScreen>(app);
        QTRY_VERIFY(!screen->isLoading());
        click(screen->findChild<QToolButton*>(u"roles_"_s + target));
        PanelRoute* d = dialog(app, u"rolesDialog"_s);
        tick(d->findChild<QCheckBox*>(u"role_SUPPORT"_s));
        f.backend->overrideNext("POST", u"/api/auth/users/"_s + target + u"/roles"_s,
                                standin::Override{.status = 403, .body = QByteArray(R"({"message":"Forbidden"})"), .hold = true});
        click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
        // While the request runs: disabled, Esc and a click outside leave it open.
        QTRY_VERIFY(FormDialog::of(d->content())->isBusy());
        QVERIFY(!d->findChild<QCheckBox*>(u"role_SUPPORT"_s)->isEnabled());
        QTest::keyClick(d, Qt::Key_Escape);
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(dialogOpen(app, u"rolesDialog"_s));
        QTRY_COMPARE(bodiesOf(f, "POST", u"/api/auth/users/"_s + target + u"/roles"_s).size(), 1);  // held on arrival
        f.backend->releaseHeld();
        QTRY_VERIFY(!FormDialog::of(d->content())->isBusy());
        QVERIFY(dialogOpen(app, u"rolesDialog"_s));
        QVERIFY(d->findChild<QCheckBox*>(u"role_SUPPORT"_s)->isChecked());
        QVERIFY(d->findChild<QCheckBox*>(u"role_USER"_s)->isChecked());
        QTRY_VERIFY(toasts().contains(u"You don't have permission for this."_s));
        click(d->findChild<QPushButton*>(u"dialogConfirm"_s));  // sent again, as chosen
        QTRY_VERIFY(!dialogOpen(app, u"rolesDialog"_s));
        QCOMPARE(bodiesOf(f, "POST", u"/api/auth/users/"_s + target + u"/roles"_s).last(),
                 QJsonObject({{u"roles"_s, QJsonArray{u"USER"_s, u"SUPPORT"_s}}}));
    }
    {
        SignedInApp app(f, {u"MANAGER"_s}, u"mona"_s);
        const QString target = f.addUser(u"tom"_s, {u"USER"_s});
        app.router->go(u"/app/users"_s);
        auto* screen = page<UsersScreen>(app);
        QTRY_VERIFY(!screen->isLoading());
        click(screen->findChild<QToolButton*>(u"delete_"_s + target));
        PanelRoute* d = dialog(app, u"deleteDialog"_s);
        f.backend->auth().user(target)->roles = {u"USER"_s, u"MANAGER"_s};  // promoted meanwhile
        click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
        QTRY_VERIFY(toasts().contains(u"You may not delete this account"_s));
        QTRY_VERIFY(!FormDialog::of(d->content())->isBusy());
        QVERIFY(dialogOpen(app, u"deleteDialog"_s));
        QVERIFY(f.backend->auth().user(target));
        QCOMPARE(f.backend->requests().last().path, u"/api/auth/users/"_s + target);
    }
}

void TstAdminScreens::newAccountShowsItsPasswordOnce()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    click(screen->findChild<QPushButton*>(u"usersNewUser"_s));
    PanelRoute* d = dialog(app, u"createUserDialog"_s);
    QVERIFY(!d->findChild<QCheckBox*>(u"role_SUPPORT"_s));  // an administrator offers ADMIN, MANAGER, USER
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createName"_s), u"  Nina Nova "_s);
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createNickname"_s), u"nina-nova"_s);
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    QCOMPARE(d->findChild<QLabel*>(u"createNicknameError"_s)->text(), u"Only letters, numbers, dots and underscores"_s);
    QVERIFY(bodiesOf(f, "POST", u"/api/auth/users"_s).isEmpty());
    d->findChild<QLineEdit*>(u"createNickname"_s)->clear();
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createNickname"_s), u" nina.nova "_s);
    tick(d->findChild<QCheckBox*>(u"role_ADMIN"_s));
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    PanelRoute* shown = dialog(app, u"oneTimePasswordDialog"_s);
    const QList<QJsonObject> creates = bodiesOf(f, "POST", u"/api/auth/users"_s);
    QCOMPARE(creates.size(), 1);
    QCOMPARE(creates.first(), QJsonObject({{u"name"_s, u"Nina Nova"_s}, {u"nickname"_s, u"nina.nova"_s}, {u"role"_s, u"ADMIN"_s}}));
    const standin::StandInUser* nina = f.backend->auth().userByEmail(u"nina.nova"_s);
    QVERIFY(nina);
    const QList<QJsonObject> roleCalls = bodiesOf(f, "POST", u"/api/auth/users/"_s + nina->id + u"/roles"_s);
    QCOMPARE(roleCalls.size(), 1);
    QCOMPARE(roleCalls.first(), QJsonObject({{u"roles"_s, QJsonArray{u"USER"_s, u"ADMIN"_s}}}));
    QCOMPARE(shown->findChild<QLabel*>(u"oneTimePassword"_s)->text(), nina->password);
    click(shown->findChild<QPushButton*>(u"copyOneTimePassword"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), nina->password);
    QVERIFY(toasts().contains(u"User created successfully!"_s));
    for (const QString& t : toasts()) QVERIFY(!t.contains(nina->password));  // only in its own dialog
    click(shown->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_VERIFY(!topPanelRoute(&app.window) || topPanelRoute(&app.window)->isClosing());
}

// A create reply without a user object claims no success: the dialog stays with what was typed.
void TstAdminScreens::createReplyWithoutUserIsNoSuccess()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"MANAGER"_s});
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    click(screen->findChild<QPushButton*>(u"usersNewUser"_s));
    PanelRoute* d = dialog(app, u"createUserDialog"_s);
    QVERIFY(!d->findChild<QCheckBox*>(u"role_ADMIN"_s) && !d->findChild<QCheckBox*>(u"role_MANAGER"_s));  // a manager offers USER alone
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createName"_s), u"Nina Nova"_s);
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createNickname"_s), u"nina.nova"_s);
    f.backend->overrideNext("POST", u"/api/auth/users"_s, standin::Override{.status = 201, .body = QByteArray(R"({"success":true})")});
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_VERIFY(toasts().contains(u"The server did not confirm the new account."_s));
    QVERIFY(!toasts().contains(u"User created successfully!"_s));
    QTRY_VERIFY(!FormDialog::of(d->content())->isBusy());
    QVERIFY(dialogOpen(app, u"createUserDialog"_s));
    QCOMPARE(d->findChild<QLineEdit*>(u"createNickname"_s)->text(), u"nina.nova"_s);
    QCOMPARE(bodiesOf(f, "POST", u"/api/auth/users"_s).first().value(u"role"_s).toString(), u"USER"_s);
}

// A create whose answer is lost after it went out: the dialog asks the list whether the account was
// made. Made (wherever the list holds it): it says so and offers its password's reset, and no
// second create is sent; not made: the dialog stays, and Create sends it again; the list lost too:
// the lost answer is reported and the dialog stays.
void TstAdminScreens::lostCreateReplyLooksTheAccountUp_data()
{
    QTest::addColumn<bool>("made");       // the backend made the account before the answer was lost
    QTest::addColumn<bool>("listLost");   // the list's answer is lost as well
    QTest::addColumn<int>("listedBefore");  // accounts the list holds before the new one
    QTest::newRow("made") << true << false << 0;
    QTest::newRow("made, listed after the page's cards") << true << false << 250;
    QTest::newRow("not made") << false << false << 0;
    QTest::newRow("not known") << true << true << 0;
}

void TstAdminScreens::lostCreateReplyLooksTheAccountUp()
{
    QFETCH(bool, made);
    QFETCH(bool, listLost);
    QFETCH(int, listedBefore);
    RealtimeFixture f;
    for (int i = 0; i < listedBefore; ++i) f.addUser(u"early.%1"_s.arg(i));
    SignedInApp app(f, {u"MANAGER"_s});
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    click(screen->findChild<QPushButton*>(u"usersNewUser"_s));
    PanelRoute* d = dialog(app, u"createUserDialog"_s);
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createName"_s), u"Nina Nova"_s);
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createNickname"_s), u"Nina.Nova"_s);
    f.backend->overrideNext("POST", u"/api/auth/users"_s,
                            made ? standin::Override{.cutAfterBytes = 0} : standin::Override{.dropConnection = true});
    if (listLost) f.backend->setOverride("GET", u"/api/auth/users"_s, standin::Override{.dropConnection = true});
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    if (!made || listLost) {
        QTRY_VERIFY(!FormDialog::of(d->content())->isBusy());
        QVERIFY(dialogOpen(app, u"createUserDialog"_s));
        QCOMPARE(d->findChild<QLineEdit*>(u"createNickname"_s)->text(), u"Nina.Nova"_s);
        QTRY_VERIFY(toasts().contains(listLost ? u"The connection dropped before the server answered. Your change may not have been saved: "
                                                  u"check before trying again."_s
                                               : u"The account Nina.Nova was not created. You can create it again."_s));
        QCOMPARE(bodiesOf(f, "POST", u"/api/auth/users"_s).size(), 1);
        if (listLost) return;
        click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
        dialog(app, u"oneTimePasswordDialog"_s);
        QCOMPARE(bodiesOf(f, "POST", u"/api/auth/users"_s).size(), 2);
        return;
    }
    PanelRoute* offer = dialog(app, u"createdUnconfirmedDialog"_s);
    QVERIFY(!dialogOpen(app, u"createUserDialog"_s));
    QVERIFY(FormDialog::of(offer->content())->textLabel()->text().contains(u"nina.nova"_s));
    const standin::StandInUser* nina = f.backend->auth().userByEmail(u"nina.nova"_s);
    QVERIFY(nina);
    const QString id = nina->id;
    QVERIFY(!toasts().contains(u"User created successfully!"_s));
    click(offer->findChild<QPushButton*>(u"dialogConfirm"_s));
    PanelRoute* reset = dialog(app, u"passwordDialog"_s);
    QTest::keyClicks(reset->findChild<QLineEdit*>(u"newPassword"_s), u"Passed#On2025"_s);
    click(reset->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_VERIFY(toasts().contains(u"Password reset successfully!"_s));
    QCOMPARE(bodiesOf(f, "PATCH", u"/api/auth/users/"_s + id + u"/password"_s),
             QList<QJsonObject>{QJsonObject({{u"password"_s, u"Passed#On2025"_s}})});
    QCOMPARE(f.backend->auth().user(id)->password, u"Passed#On2025"_s);
    QCOMPARE(bodiesOf(f, "POST", u"/api/auth/users"_s).size(), 1);  // no second copy was asked for
}

// The server froze past the client's time-outs: the create and the look-up that follows both went
// unanswered, and the dialog kept what was typed. The server then woke and made the account, so
// Create again is refused as "already exists": for the login this dialog asked for, that is the
// account it made, and the dialog says so and offers its password's reset. Someone else's account
// with that login stays a plain refusal.
void TstAdminScreens::takenLoginAfterAnUnansweredCreate_data()
{
    QTest::addColumn<bool>("askedBefore");  // this dialog's own create went unanswered first
    QTest::newRow("asked for by this dialog") << true;
    QTest::newRow("someone else's account") << false;
}

void TstAdminScreens::takenLoginAfterAnUnansweredCreate()
{
    QFETCH(bool, askedBefore);
    RealtimeFixture f;
    if (!askedBefore) f.addUser(u"nina.nova"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    click(screen->findChild<QPushButton*>(u"usersNewUser"_s));
    PanelRoute* d = dialog(app, u"createUserDialog"_s);
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createName"_s), u"Nina Nova"_s);
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createNickname"_s), u"Nina.Nova"_s);
    const auto restore = qScopeGuard([] { ApiService::setTimeoutForTesting(0); });
    if (askedBefore) {
        ApiService::setTimeoutForTesting(300);
        f.backend->overrideNext("POST", u"/api/auth/users"_s, standin::Override{.hold = true, .handleOnRelease = true});
        f.backend->overrideNext("GET", u"/api/auth/users"_s, standin::Override{.hold = true});
        click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
        QTRY_VERIFY(toasts().contains(u"The server took too long to answer. Your change may have been saved: check before trying again."_s));
        QTRY_VERIFY(!FormDialog::of(d->content())->isBusy());
        QVERIFY(dialogOpen(app, u"createUserDialog"_s));
        QCOMPARE(d->findChild<QLineEdit*>(u"createNickname"_s)->text(), u"Nina.Nova"_s);
        QVERIFY(!f.backend->auth().userByEmail(u"nina.nova"_s));
        f.backend->releaseHeld();  // the server wakes and makes the account
        QVERIFY(f.backend->auth().userByEmail(u"nina.nova"_s));
        ApiService::setTimeoutForTesting(0);
    }
    const QString id = f.backend->auth().userByEmail(u"nina.nova"_s)->id;
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_COMPARE(bodiesOf(f, "POST", u"/api/auth/users"_s).size(), askedBefore ? 2 : 1);
    if (!askedBefore) {
        QTRY_VERIFY(toasts().contains(u"A user with this username already exists"_s));
        QTRY_VERIFY(!FormDialog::of(d->content())->isBusy());
        QVERIFY(dialogOpen(app, u"createUserDialog"_s));
        return;
    }
    PanelRoute* offer = dialog(app, u"createdUnconfirmedDialog"_s);
    QVERIFY(FormDialog::of(offer->content())->textLabel()->text().contains(u"nina.nova"_s));
    QVERIFY(!toasts().contains(u"A user with this username already exists"_s));
    QVERIFY(!toasts().contains(u"User created successfully!"_s));
    click(offer->findChild<QPushButton*>(u"dialogConfirm"_s));
    PanelRoute* reset = dialog(app, u"passwordDialog"_s);
    QTest::keyClicks(reset->findChild<QLineEdit*>(u"newPassword"_s), u"Passed#On2025"_s);
    click(reset->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_COMPARE(f.backend->auth().user(id)->password, u"Passed#On2025"_s);
}

// An administrator creates an account with ADMIN ticked besides USER: the create carries ADMIN and
// a roles request the rest. Whether the account was found after a lost create answer or created
// plainly, the dialog gives it every role chosen (one roles request at most, never sent again on
// its own), or says which role is not set, or may not be.
void TstAdminScreens::newAccountGetsEveryRoleChosen_data()
{
    QTest::addColumn<bool>("createLost");    // the create's answer is lost after the account is made
    QTest::addColumn<QString>("rolesReply");  // "", "refused", "lost", "lost, unreadable"
    QTest::addColumn<QStringList>("held");    // the account's roles on the server afterwards
    QTest::addColumn<QString>("warning");     // the toast that names what is not set
    const QString notSet = u"The account nina.nova exists, but these roles are not set: USER. Set them with Manage Roles."_s;
    const QString unsure = u"The account nina.nova exists, but these roles may not be set: USER. Check them with Manage Roles."_s;
    QTest::newRow("found; roles set") << true << QString() << QStringList{u"USER"_s, u"ADMIN"_s} << QString();
    QTest::newRow("found; roles refused") << true << u"refused"_s << QStringList{u"ADMIN"_s} << notSet;
    QTest::newRow("found; roles answer lost") << true << u"lost"_s << QStringList{u"USER"_s, u"ADMIN"_s} << QString();
    QTest::newRow("created; roles refused") << false << u"refused"_s << QStringList{u"ADMIN"_s} << notSet;
    QTest::newRow("created; roles answer lost, list unreadable") << false << u"lost, unreadable"_s << QStringList{u"USER"_s, u"ADMIN"_s}
                                                                  << unsure;
}

void TstAdminScreens::newAccountGetsEveryRoleChosen()
{
    QFETCH(bool, createLost);
    QFETCH(QString, rolesReply);
    QFETCH(QStringList, held);
    QFETCH(QString, warning);
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    app.router->go(u"/app/users"_s);
    auto* screen = page<UsersScreen>(app);
    QTRY_VERIFY(!screen->isLoading());
    click(screen->findChild<QPushButton*>(u"usersNewUser"_s));
    PanelRoute* d = dialog(app, u"createUserDialog"_s);
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createName"_s), u"Nina Nova"_s);
    QTest::keyClicks(d->findChild<QLineEdit*>(u"createNickname"_s), u"nina.nova"_s);
    tick(d->findChild<QCheckBox*>(u"role_ADMIN"_s));
    if (createLost) f.backend->overrideNext("POST", u"/api/auth/users"_s, standin::Override{.cutAfterBytes = 0});
    const QString roles = u"/api/auth/users/{id}/roles"_s;
    if (rolesReply == u"refused"_s)
        f.backend->overrideNext("POST", roles, standin::Override{.status = 500, .body = QByteArray(R"({"message":"Internal error"})")});
    if (rolesReply.startsWith(u"lost"_s)) f.backend->overrideNext("POST", roles, standin::Override{.cutAfterBytes = 0});
    if (rolesReply == u"lost, unreadable"_s) f.backend->setOverride("GET", u"/api/auth/users"_s, standin::Override{.dropConnection = true});
    click(d->findChild<QPushButton*>(u"dialogConfirm"_s));
    dialog(app, createLost ? u"createdUnconfirmedDialog"_s : u"oneTimePasswordDialog"_s);
    const standin::StandInUser* nina = f.backend->auth().userByEmail(u"nina.nova"_s);
    QVERIFY(nina);
    QCOMPARE(nina->roles, held);
    QCOMPARE(bodiesOf(f, "POST", u"/api/auth/users"_s).size(), 1);
    QCOMPARE(bodiesOf(f, "POST", u"/api/auth/users/"_s + nina->id + u"/roles"_s),
             QList<QJsonObject>{QJsonObject({{u"roles"_s, QJsonArray{u"USER"_s, u"ADMIN"_s}}})});
    if (warning.isEmpty()) {
        for (const QString& t : toasts()) QVERIFY2(!t.contains(u"roles"_s), qPrintable(t));
    } else {
        QTRY_VERIFY2(toasts().contains(warning), qPrintable(toasts().join(u" | "_s)));
    }
    QCOMPARE(toasts().contains(u"User created successfully!"_s), !createLost && warning.isEmpty());
}

ORVO_TEST_MAIN(TstAdminScreens)
#include "tst_admin_screens.moc"
