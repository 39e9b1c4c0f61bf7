// The inbox's state against the stand-in backend: paging, live additions, read marks, deletion
// with undo, and the unread count after each step; the buckets of the role tabs and relative times.
#include "realtime_fixture.h"

#include "notification_endpoints.h"
#include "notifications/notification_inbox.h"
#include "notifications/inbox_tab.h"
#include "test_main.h"

using namespace orvo;
using namespace orvo::test;
using standin::NotificationEndpoints;

namespace {

// Builds an entry without the backend for the tests of tabs and order. The id doubles as the
// title, and an empty role or area leaves that field unset. The creation time is the same for each
// entry, so a test that needs an order in time shifts it itself.
AppNotification entry(const QString& id, const QString& forRole = {}, const QString& forArea = {}, bool read = false)
{
    AppNotification n;
    n.id = id;
    n.title = id;
    n.isRead = read;
    if (!forRole.isEmpty()) n.forRole = forRole;
    if (!forArea.isEmpty()) n.forArea = forArea;
    n.createdAt = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    return n;
}

// Keeps order and duplicates, so a comparison with it checks both.
QStringList ids(const QList<AppNotification>& list)
{
    QStringList out;
    for (const AppNotification& n : list) out << n.id;
    return out;
}

}  // namespace

// Most tests here seed the backend, load an inbox from it and compare three views after a step:
// the inbox's list, the hub's unread count and the backend's own records. The inbox counts the
// unread entries it holds, the hub follows the backend's total. The undo window runs on the
// fixture's clock, so its four seconds pass at once. The tests of tabs, order and times work on
// entries or dates built in memory.
class TestNotificationInbox : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    UnifiedNotificationService& hub = UnifiedNotificationService::instance();
    QString user;

    // `n` notifications on the backend, the newest first: "n<n-1>" ... "n0".
    void seed(int n)
    {
        // Created in rising order, so the last one is the newest: after seed(3) the inbox shows
        // n2, n1, n0.
        for (int i = 0; i < n; ++i)
            NotificationEndpoints::notify(*f->backend, user,
                                          {QStringLiteral("BOOKING_UPDATED"), QStringLiteral("n%1").arg(i), QStringLiteral("m")});
    }
    // The backend gives out the ids, so tests look entries up by title, which is unique within a
    // test. An unknown or already deleted title gives an empty id.
    QString backendId(const QString& title)
    {
        for (const QJsonObject& n : f->backend->data().notifications.forUser(user))
            if (n.value("title").toString() == title) return n.value("id").toString();
        return {};
    }
    QStringList titles(const NotificationInbox& inbox)
    {
        QStringList out;
        for (const AppNotification& n : inbox.entries()) out << n.title;
        return out;
    }

private slots:
    // Runs before each test and each data row, so the backend starts without notifications.
    void init()
    {
        f = std::make_unique<RealtimeFixture>();
        user = f->addUser(QStringLiteral("ana"));
        f->signIn(user);
    }
    void cleanup() { f.reset(); }

    // A full page is taken as a sign that more may follow. With 19 the first page is short and
    // ends the list. With 20 it is full, and the empty second page settles it. With 41 the second
    // page is full as well and one entry remains.
    void paging_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("moreAfterFirst");
        QTest::addColumn<bool>("moreAfterSecond");
        QTest::newRow("19") << 19 << false << false;
        QTest::newRow("20") << 20 << true << false;
        QTest::newRow("41") << 41 << true << true;
    }
    void paging()
    {
        QFETCH(int, total);
        QFETCH(bool, moreAfterFirst);
        QFETCH(bool, moreAfterSecond);
        seed(total);
        NotificationInbox inbox;
        // An inbox counts as loading from its construction on, before the first request is made.
        QVERIFY(inbox.isLoading());
        await(inbox.loadFirstPage());
        QVERIFY(!inbox.isLoading());
        QCOMPARE(inbox.entries().size(), std::min(total, 20));
        QCOMPARE(inbox.hasMore(), moreAfterFirst);
        QCOMPARE(f->backend->lastRequest("GET")->rawQuery, QByteArray("limit=20&offset=0"));
        // Also called when the first page was the last one; hasMore() must then stay false.
        await(inbox.loadMore());
        if (moreAfterFirst) {
            // The second page starts after the 20 entries already fetched.
            QCOMPARE(f->backend->lastRequest("GET")->rawQuery, QByteArray("limit=20&offset=20"));
            QCOMPARE(inbox.entries().size(), std::min(total, 40));
        }
        QCOMPARE(inbox.hasMore(), moreAfterSecond);
    }

    // One reply succeeds but carries no list, the other fails with the backend's text. A leading
    // "!" in the body asks for status 500 and is cut off before sending.
    void failedFirstLoadShowsTheError_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("no list") << QByteArray(R"({"total":3})") << "No notifications data received";
        QTest::newRow("backend message") << QByteArray(R"(!{"error":"Database down"})") << "Database down";
    }
    void failedFirstLoadShowsTheError()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        standin::Override answer;
        if (body.startsWith('!')) {
            answer.status = 500;
            body = body.mid(1);
        }
        answer.body = body;
        f->backend->overrideNext("GET", QStringLiteral("/api/notifications"), answer);
        NotificationInbox inbox;
        // The await does not throw: the inbox turns the failure into its error text and ends the
        // loading state.
        await(inbox.loadFirstPage());
        QVERIFY(!inbox.isLoading());
        QCOMPARE(inbox.error(), error);
        // The override has been used up, so the second load reaches the real list, and a success
        // must also clear the error left by the first.
        seed(2);
        await(inbox.loadFirstPage());  // "Retry"
        QVERIFY(inbox.error().isEmpty());
        QCOMPARE(inbox.entries().size(), 2);
    }

    // Live additions go on top without moving the offset; a page that then repeats an entry does
    // not show it twice.
    void liveAdditions()
    {
        // The first page shows n24 down to n5. The live entry goes on top, which makes 21.
        seed(25);
        // The hub passes live notifications on to the inbox, so it is started here, and the
        // channel must be open before the notification is sent.
        await(hub.initialize());
        NotificationInbox inbox;
        await(inbox.loadFirstPage());
        QSignalSpy opened(&RealtimeService::instance(), &RealtimeService::channelOpened);
        await(hub.requestPermissionsAfterLogin());
        QVERIFY(RealtimeService::instance().isConnected() || opened.wait());
        NotificationEndpoints::notify(*f->backend, user, {QStringLiteral("BOOKING_APPROVED"), QStringLiteral("live"), QStringLiteral("m")});
        QTRY_COMPARE(inbox.entries().size(), 21);
        QCOMPARE(inbox.entries().first().title, QStringLiteral("live"));
        // Counts what was fetched by paging; the live entry is not part of it.
        QCOMPARE(inbox.offset(), 20);
        await(inbox.loadMore());
        // The live entry has moved the backend's list by one, so offset 20 begins with n5, which
        // is already shown. The page brings n5 to n0, six entries of which five are new: 21 + 5 =
        // 26.
        QCOMPARE(inbox.entries().size(), 26);
        const QStringList shown = ids(inbox.entries());
        // A set drops duplicates, so the equal size shows that n5 appears once.
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), 26);
    }

    void readMarksAndCounts()
    {
        seed(3);
        // The hub learns the count by itself; loading the inbox is a separate request.
        await(hub.refreshUnreadCount());
        NotificationInbox inbox;
        await(inbox.loadFirstPage());
        QCOMPARE(inbox.unreadCount(), 3);
        // The inbox, the hub and the backend are compared directly after the await, so the three
        // must agree by the time it returns.
        await(inbox.markRead(backendId("n1")));
        QCOMPARE(inbox.unreadCount(), 2);
        QCOMPARE(hub.unreadCount(), 2);
        QCOMPARE(f->backend->data().notifications.unreadCount(user), 2);

        // A refused read mark puts the entry back as it was.
        standin::Override refuse;
        // Used twice below, once for a single mark and once for marking all. Each override answers
        // one request, so the second markAllRead() gets through.
        refuse.status = 500;
        f->backend->overrideNext("PATCH", QStringLiteral("/api/notifications/{id}/read"), refuse);
        // Unlike the hub's markAsRead(), which throws, the inbox deals with the refusal itself: n2
        // is unread again and both counts are back at 2.
        await(inbox.markRead(backendId("n2")));
        QCOMPARE(inbox.unreadCount(), 2);
        QCOMPARE(hub.unreadCount(), 2);

        f->backend->overrideNext("POST", QStringLiteral("/api/notifications/mark-all-read"), refuse);
        await(inbox.markAllRead());
        QCOMPARE(inbox.unreadCount(), 2);
        await(inbox.markAllRead());
        QCOMPARE(inbox.unreadCount(), 0);
        QCOMPARE(hub.unreadCount(), 0);
        QCOMPARE(f->backend->data().notifications.unreadCount(user), 0);
    }

    // Undo within 4 s: the entry returns to its place, nothing is deleted. After 4 s the backend
    // deletes it, and an unread entry lowers the unread count.
    void deleteWithUndo()
    {
        // The hub's requests for the unread count (the inbox's pages ask without "isRead").
        const auto countsAsked = [this] {
            // Goes through the whole record of requests, so the numbers compared below are totals
            // since the start of the test.
            int n = 0;
            for (const standin::Request& r : f->backend->requests())
                n += r.method == "GET" && r.path == QStringLiteral("/api/notifications") && r.queryValue(QStringLiteral("isRead")) == QStringLiteral("false");
            return n;
        };
        seed(3);  // shown: n2, n1, n0
        await(hub.refreshUnreadCount());
        NotificationInbox inbox;
        await(inbox.loadFirstPage());
        QSignalSpy pending(&inbox, &NotificationInbox::deletionPending);
        // The entry leaves the list at once, while the backend hears nothing until the undo window
        // has passed.
        QVERIFY(inbox.deleteWithUndo(backendId("n1")));
        QCOMPARE(titles(inbox), QStringList({"n2", "n0"}));
        QCOMPARE(pending.count(), 1);
        // One millisecond before the window closes, the last moment at which an undo has to work.
        f->clock.advance(3999);
        inbox.undoDelete();
        QCOMPARE(titles(inbox), QStringList({"n2", "n1", "n0"}));
        QVERIFY(!inbox.pendingDeletion());
        // Well past the original deadline: a timer that survived the undo would send its DELETE
        // now.
        f->clock.advance(10000);
        f->settle();
        QCOMPARE(f->backend->countRequests("DELETE"), 0);
        QCOMPARE(hub.unreadCount(), 3);

        QVERIFY(inbox.deleteWithUndo(backendId("n1")));
        // Exactly the length of the window, so the deletion is due at this moment and not one
        // millisecond later.
        f->clock.advance(4000);
        QTRY_COMPARE(f->backend->countRequests("DELETE"), 1);
        // The deleted entry was unread, which takes the count from 3 to 2.
        QTRY_COMPARE(hub.unreadCount(), 2);
        QCOMPARE(f->backend->data().notifications.forUser(user).size(), 2);
        QCOMPARE(titles(inbox), QStringList({"n2", "n0"}));

        // A read entry leaves the count alone: it never moves, before or after the count that the
        // deletion asks for.
        await(inbox.markRead(backendId("n0")));
        QCOMPARE(hub.unreadCount(), 1);
        // Waits until the count request that belongs to the read mark is out before the spy is
        // set, so it is not mixed up with the one the deletion causes.
        QTRY_COMPARE(countsAsked(), 3);  // at the start, after the first deletion, after the read mark
        // Catches a movement that ends where it began: a count lowered to 0 and corrected to 1
        // would pass the final comparison but leave signals here.
        QSignalSpy badge(&hub, &UnifiedNotificationService::badgeChanged);
        QVERIFY(inbox.deleteWithUndo(backendId("n0")));
        f->clock.advance(4000);
        QTRY_COMPARE(f->backend->countRequests("DELETE"), 2);
        QTRY_COMPARE(countsAsked(), 4);  // asked once the deletion came back
        QCOMPARE(badge.count(), 0);
        QCOMPARE(hub.unreadCount(), 1);
    }

    // A second deletion ends the first one's undo window at once; a failed delete puts the entry
    // back.
    void secondDeletionSendsTheFirstAndFailuresRestore()
    {
        seed(3);
        NotificationInbox inbox;
        await(inbox.loadFirstPage());
        // Starts the undo window of n2, which is still open when the next deletion comes.
        QVERIFY(inbox.deleteWithUndo(backendId("n2")));
        standin::Override refuse;
        refuse.status = 500;
        // Set before the second deletion, because that call is what sends the DELETE for n2.
        f->backend->overrideNext("DELETE", QStringLiteral("/api/notifications/{id}"), refuse);
        QVERIFY(inbox.deleteWithUndo(backendId("n1")));
        // The clock has not been moved, so the request can only come from the second call to
        // deleteWithUndo().
        QTRY_COMPARE(f->backend->countRequests("DELETE"), 1);
        // n1 is missing because its own window is still open.
        QTRY_COMPARE(titles(inbox), QStringList({"n2", "n0"}));  // n2's delete failed: back in place
        QCOMPARE(inbox.pendingDeletion()->title, QStringLiteral("n1"));
        // An id that is not in the list is turned down with false.
        QVERIFY(!inbox.deleteWithUndo(QStringLiteral("nope")));
    }

    // A refused delete is a failure whatever its text: the entry comes back and the unread count
    // stays.
    void failedDeleteKeepsTheEntry_data()
    {
        // The texts are empty on purpose: a check that looks for an error message instead of the
        // status would take these replies for a success.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error, no body") << 500 << QByteArray();
        QTest::newRow("error with empty text") << 400 << QByteArray(R"({"error":""})");
        QTest::newRow("message with empty text") << 409 << QByteArray(R"({"message":""})");
    }

    void failedDeleteKeepsTheEntry()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        seed(2);
        // Gives the hub its 2 before the attempt, so a count wrongly lowered by the failed
        // deletion would show.
        await(hub.refreshUnreadCount());
        NotificationInbox inbox;
        await(inbox.loadFirstPage());
        f->backend->overrideNext("DELETE", QStringLiteral("/api/notifications/{id}"), {.status = status, .body = body});
        QVERIFY(inbox.deleteWithUndo(backendId("n1")));
        f->clock.advance(4000);
        // Until the refusal arrives the list holds n0 alone, so this waits for n1 to come back,
        // and to its old place.
        QTRY_COMPARE(titles(inbox), QStringList({"n1", "n0"}));
        QCOMPARE(f->backend->data().notifications.forUser(user).size(), 2);
        QCOMPARE(hub.unreadCount(), 2);
    }

    // A read mark or a deletion whose answer is lost may have been done or not: the list is read
    // again and shows which; nothing is put back or left out on a guess.
    void lostAnswerShowsWhatTheBackendHolds_data()
    {
        // Three writes, each once carried out and once not, make six rows. The client sees a
        // broken connection in both cases, so it cannot tell them apart without asking.
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("done");
        for (const char* write : {"read", "all read", "delete"})
            for (const bool done : {true, false})
                QTest::addRow("%s, %s", write, done ? "done" : "not done") << QString::fromLatin1(write) << done;
    }

    void lostAnswerShowsWhatTheBackendHolds()
    {
        QFETCH(QString, write);
        QFETCH(bool, done);
        seed(3);  // shown: n2, n1, n0, all unread
        await(hub.refreshUnreadCount());
        NotificationInbox inbox;
        await(inbox.loadFirstPage());
        // Done: the backend does it and the connection closes before the answer; not done: it
        // closes before the backend does anything.
        const standin::Override lost = done ? standin::Override{.cutAfterBytes = 0} : standin::Override{.dropConnection = true};
        const QString n1 = backendId(QStringLiteral("n1"));
        if (write == QStringLiteral("read")) {
            f->backend->overrideNext("PATCH", QStringLiteral("/api/notifications/{id}/read"), lost);
            await(inbox.markRead(n1));
            // Done leaves n2 and n0 unread, not done leaves all three.
            QCOMPARE(inbox.unreadCount(), done ? 2 : 3);
        } else if (write == QStringLiteral("all read")) {
            f->backend->overrideNext("POST", QStringLiteral("/api/notifications/mark-all-read"), lost);
            await(inbox.markAllRead());
            QCOMPARE(inbox.unreadCount(), done ? 0 : 3);
        } else {
            f->backend->overrideNext("DELETE", QStringLiteral("/api/notifications/{id}"), lost);
            // The DELETE goes out only after the undo window, so unlike the two branches above
            // there is nothing to await; the test follows the requests instead.
            QVERIFY(inbox.deleteWithUndo(n1));
            // The list's pages (the hub's counts ask with "isRead").
            const auto pagesAsked = [this] {
                int n = 0;
                for (const standin::Request& r : f->backend->requests())
                    n += r.method == "GET" && r.path == QStringLiteral("/api/notifications") && r.queryValue(QStringLiteral("isRead")).isEmpty();
                return n;
            };
            f->clock.advance(4000);
            // The first load and the reading after the lost answer. Removing n1 for the undo
            // window already gives n2, n0, the result expected for "done", so a comparison made
            // before the second reading would pass without proving anything.
            QTRY_COMPARE(pagesAsked(), 2);
            QTRY_VERIFY(!inbox.isLoading());
            QCOMPARE(titles(inbox), done ? QStringList({"n2", "n0"}) : QStringList({"n2", "n1", "n0"}));
        }
        // Holds for the three kinds of write: whatever happened, the inbox ends up with what the
        // backend has.
        QCOMPARE(titles(inbox).size(), f->backend->data().notifications.forUser(user).size());
        QCOMPARE(inbox.unreadCount(), f->backend->data().notifications.unreadCount(user));
        // The hub asks for its count separately and may get it later than the inbox its list.
        QTRY_COMPARE(hub.unreadCount(), f->backend->data().notifications.unreadCount(user));
        // A lost answer that was cleared up by reading again is not shown as an error.
        QVERIFY(inbox.error().isEmpty());
    }

    // Paging after deletions starts where the backend's list now continues: nothing is skipped.
    void pagingAfterDeletionsSkipsNothing()
    {
        // The first page shows n39 to n20, and the three deletions leave 17 of them. The backend's
        // list then continues with n19 at position 17; asking from 20 would start at n16 and lose
        // n19, n18 and n17.
        seed(40);
        NotificationInbox inbox;
        await(inbox.loadFirstPage());
        // All three lie on the first page, at its top and in its middle, so each one shifts the
        // entries not yet loaded.
        for (const QString& title : {QStringLiteral("n39"), QStringLiteral("n30"), QStringLiteral("n25")}) {
            QVERIFY(inbox.deleteWithUndo(backendId(title)));
            f->clock.advance(4000);
        }
        // The deletions must have reached the backend before the next page is asked for, since the
        // right offset depends on them.
        QTRY_COMPARE(f->backend->data().notifications.forUser(user).size(), 37);
        await(inbox.loadMore());
        // The 17 left over plus a full page of 20.
        QCOMPARE(inbox.entries().size(), 37);
        QStringList expected;
        for (int i = 39; i >= 0; --i)
            if (i != 39 && i != 30 && i != 25) expected << QStringLiteral("n%1").arg(i);
        QCOMPARE(titles(inbox), expected);
    }

    // Tabs appear when at least two groups remain beside "All"; with fewer the expected list is
    // empty.
    void buckets_data()
    {
        QTest::addColumn<QList<AppNotification>>("entries");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("one role only") << QList<AppNotification>{entry("a", "USER"), entry("b", "USER")}
                                       << QStringList{"USER", "MANAGER"} << QStringList{};
        QTest::newRow("role and area") << QList<AppNotification>{entry("a", "MANAGER"), entry("b", "", "MARKETING")}
                                       << QStringList{"MANAGER"} << QStringList{"All", "Manager", "Marketing"};
        // The support entry forms no group although the role is held, which leaves Manager alone
        // and therefore no tabs.
        QTest::newRow("support makes no tab") << QList<AppNotification>{entry("a", "SUPPORT"), entry("b", "MANAGER")}
                                              << QStringList{"SUPPORT", "MANAGER"} << QStringList{};
        // A role the user does not hold forms no group either, so User is left alone.
        QTest::newRow("role not held") << QList<AppNotification>{entry("a", "ADMIN"), entry("b", "USER")}
                                       << QStringList{"USER"} << QStringList{};
        // The entries come in the opposite order, so the order of the tabs is fixed and not that
        // of arrival. Areas need no role: the list of roles is empty.
        QTest::newRow("areas in order") << QList<AppNotification>{entry("a", "", "TECH_DESIGN"), entry("b", "", "BUSINESS")}
                                        << QStringList{} << QStringList{"All", "Business", "Tech & Design"};
        // The first entry names both a role and an area and counts for the area, so there is no
        // User tab even though the role is held.
        QTest::newRow("area entries are not role entries")
            << QList<AppNotification>{entry("a", "USER", "BUSINESS"), entry("b", "ADMIN")} << QStringList{"USER", "ADMIN"}
            << QStringList{"All", "Admin", "Business"};
    }
    void buckets()
    {
        QFETCH(QList<AppNotification>, entries);
        QFETCH(QStringList, roles);
        QFETCH(QStringList, tabs);
        QList<UserRole> held;
        // The names in the table have to match those of UserRole; one that does not is read as
        // USER.
        for (const QString& r : roles) held << enumFromName<UserRole>(r).value_or(UserRole::USER);
        QStringList got;
        for (const InboxTab& b : inboxTabsFor(entries, held, {})) got << tabLabel(b.key);
        QCOMPARE(got, tabs);
    }

    void bucketContents()
    {
        // Entry b is the one to watch: it has a role and an area and is already read, so it
        // belongs to Business and adds nothing to an unread count.
        const QList<AppNotification> all{entry("a", "USER"), entry("b", "USER", "BUSINESS", true), entry("c", "MANAGER"),
                                         entry("d", "", "BUSINESS")};
        // No key stands for the "All" tab, which keeps the entries as they are.
        QCOMPARE(ids(entriesOfTab(all, std::nullopt)), QStringList({"a", "b", "c", "d"}));
        QCOMPARE(ids(entriesOfTab(all, QStringLiteral("USER"))), QStringList({"a"}));
        QCOMPARE(ids(entriesOfTab(all, QStringLiteral("BUSINESS"))), QStringList({"b", "d"}));
        const QList<InboxTab> buckets = inboxTabsFor(all, {UserRole::USER, UserRole::MANAGER}, {});
        // The roles are passed as User, Manager, yet Manager comes first: the order of the tabs
        // does not follow the argument.
        QCOMPARE(buckets.size(), 4);  // All, Manager, User, Business
        // Unread are a, c and d; in Business only d, since b has been read.
        QCOMPARE(buckets[0].unreadCount(), 3);
        QCOMPARE(buckets[3].unreadCount(), 1);
        // A key without a label of its own is shown as it is.
        QCOMPARE(tabLabel(QStringLiteral("SOMETHING")), QStringLiteral("SOMETHING"));
    }

    // Unread entries come before read ones, and within each group the newest comes first. So "old"
    // stands before "new-read", although that one is a minute younger.
    void order()
    {
        QList<AppNotification> list{entry("old-read", {}, {}, true), entry("old"), entry("new"), entry("new-read", {}, {}, true)};
        list[2].createdAt = list[2].createdAt.addSecs(60);
        list[3].createdAt = list[3].createdAt.addSecs(60);
        QCOMPARE(ids(inInboxOrder(list)), QStringList({"new", "old", "new-read", "old-read"}));
    }

    // Units are rounded down: 90 s is one minute, 30 h is one day. A time in the future, as a
    // clock that runs differently can produce, reads like the present.
    void relativeTime_data()
    {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("future") << qint64(-120) << "Just now";
        QTest::newRow("59 s") << qint64(59) << "Just now";
        QTest::newRow("90 s") << qint64(90) << "1m ago";
        // 3599 s, the last second before the text changes to hours.
        QTest::newRow("59 min") << qint64(59 * 60 + 59) << "59m ago";
        QTest::newRow("2 h") << qint64(2 * 3600 + 10) << "2h ago";
        QTest::newRow("30 h") << qint64(30 * 3600) << "1d ago";
        QTest::newRow("6 d") << qint64(6 * 86400 + 100) << "6d ago";
        // Past the range of days the date itself is shown: eight days before 1 March 2025 is 21
        // February.
        QTest::newRow("8 d") << qint64(8 * 86400) << "Feb 21, 2025";
    }
    void relativeTime()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(QString, text);
        // The present is passed in, so the expected texts do not depend on the day the test runs.
        const QDateTime now(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        // The qualification is needed: inside the class the plain name means this test function,
        // which hides the one under test. A negative age is added to `now` and so gives a future
        // time.
        QCOMPARE(orvo::relativeTime(now.addSecs(-ageSeconds), now), text);
    }
};

ORVO_TEST_GUILESS_MAIN(TestNotificationInbox)
#include "tst_notification_inbox.moc"
