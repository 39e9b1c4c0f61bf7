// The routing rules without a screen: the redirect rules for every kind of user, the route-level
// rewrites and whole resolutions, and the route table's matching.
#include "session/user.h"
#include "shell/redirects.h"
#include "shell/route_table.h"
#include "shell/start_location.h"
#include "test_main.h"

#include <QTest>

using namespace orvo;

namespace {

// Builds the user a data row names by one word. "out" gives nullopt, which is how the rules are
// told that nobody is signed in. The other words give the same person with another role, access
// status or password flag, so two rows that differ in this word differ in nothing else.
std::optional<User> userOfKind(const QString& kind)
{
    if (kind == QLatin1String("out")) return std::nullopt;
    User u;
    u.id = QStringLiteral("u1");
    u.email = QStringLiteral("someone");
    u.name = QStringLiteral("Someone");
    // The prefix test on "kiosk" catches both "kiosk" and "kioskMustChange". Words without a
    // branch here, such as "user", "pending", "rejected" and "mustChange", end as plain USER, so a
    // new role word needs its own branch.
    if (kind == QLatin1String("admin")) u.role = UserRole::ADMIN;
    else if (kind == QLatin1String("manager")) u.role = UserRole::MANAGER;
    else if (kind == QLatin1String("support")) u.role = UserRole::SUPPORT;
    else if (kind.startsWith(QLatin1String("kiosk"))) u.role = UserRole::KIOSK;
    else u.role = UserRole::USER;
    // Must follow the choice above: the list of roles held is just the active one.
    u.roles = {u.role};
    // Status and password flag are laid over the role already chosen. "pending" is therefore a
    // USER whose access waits, and "kioskMustChange" is a KIOSK account that also has to change
    // its password. Words not named here keep the defaults of User, which the rows treat as
    // approved.
    if (kind == QLatin1String("pending")) u.accessStatus = QStringLiteral("PENDING");
    if (kind == QLatin1String("rejected")) u.accessStatus = QStringLiteral("REJECTED");
    if (kind == QLatin1String("mustChange") || kind == QLatin1String("kioskMustChange")) u.mustChangePassword = true;
    return u;
}

}  // namespace

// Table-driven tests: Qt Test fills the rows from the slot ending in _data and then runs the slot
// of the same name once per row.
class TestRedirects : public QObject {
    Q_OBJECT

private slots:
    // The number that begins a row's name is its rule, and the rules are listed in order of
    // precedence. Where two could apply, the lower number wins: a pending user stays on a public
    // page (1 before 3) and a kiosk account is not sent to the password page (6 before 7).
    void redirectRules_data()
    {
        // Values are streamed into a row in the order of these columns, and the names must match
        // the QFETCH calls in the test.
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");  // empty: stays

        // 1. Public pages, for every kind of user.
        for (const char* kind : {"out", "pending", "kiosk", "mustChange", "admin"}) {
            // Five kinds times four paths make twenty rows. Pending and mustChange are among them
            // because later rules would move them from nearly everywhere else.
            for (const char* path : {"/b/ABC123", "/attendee/42", "/e/launch", "/intro-loop"})
                QTest::addRow("1 public %s %s", kind, path) << kind << false << path << "";
        }
        // 2. While the start check runs nothing moves.
        for (const char* path : {"/", "/app/users", "/tv", "/change-password", "/nowhere"})
            QTest::addRow("2 loading %s", path) << "out" << true << path << "";
        // The same user and path as the first row of rule 3, which differs only in loading being
        // false and then expects /pending-approval.
        QTest::newRow("2 loading pending user") << "pending" << true << "/app/book" << "";
        // 3. Access not approved.
        QTest::newRow("3 pending elsewhere") << "pending" << false << "/app/book" << "/pending-approval";
        // An approved USER goes from the root to /app/book, so this row fails if the root rule is
        // asked before the access rule.
        QTest::newRow("3 pending root") << "pending" << false << "/" << "/pending-approval";
        QTest::newRow("3 rejected") << "rejected" << false << "/login" << "/pending-approval";
        // The target of a rule has to be at rest under that same rule, or resolving the address
        // would go round without end.
        QTest::newRow("3 pending stays") << "pending" << false << "/pending-approval" << "";
        // 4. Approved on the pending page.
        QTest::newRow("4 admin") << "admin" << false << "/pending-approval" << "/app/dashboard";
        QTest::newRow("4 user") << "user" << false << "/pending-approval" << "/app/book";
        QTest::newRow("4 kiosk") << "kiosk" << false << "/pending-approval" << "/tv";
        // 5. Watch rule.
        QTest::newRow("5 signed in watch sign-in") << "user" << false << "/watch/entrar" << "/watch";
        // One call gives one step: the watch rule answers before the kiosk rule, hence /watch and
        // not /tv. Following the steps to their end does lead a kiosk account to /tv, which the
        // router's test of this address expects.
        QTest::newRow("5 kiosk watch sign-in") << "kiosk" << false << "/watch/entrar" << "/watch";
        QTest::newRow("5 signed out watch sign-in") << "out" << false << "/watch/entrar" << "/intro";
        // 6. Kiosk accounts.
        QTest::newRow("6 kiosk book") << "kiosk" << false << "/app/book" << "/tv";
        QTest::newRow("6 kiosk root") << "kiosk" << false << "/" << "/tv";
        QTest::newRow("6 kiosk login") << "kiosk" << false << "/login" << "/tv";
        // A kiosk account may rest on /tv, on /kiosk and on a room below it; the rows above show
        // other addresses leading to /tv.
        QTest::newRow("6 kiosk tv") << "kiosk" << false << "/tv" << "";
        QTest::newRow("6 kiosk kiosk") << "kiosk" << false << "/kiosk" << "";
        QTest::newRow("6 kiosk room") << "kiosk" << false << "/kiosk/briefing_room" << "";
        // The kiosk rule comes before the forced password change, so the flag makes no difference
        // for these accounts.
        QTest::newRow("6 kiosk must change: no password page") << "kioskMustChange" << false << "/app/book" << "/tv";
        QTest::newRow("6 kiosk must change on tv") << "kioskMustChange" << false << "/tv" << "";
        // 7. Forced password change.
        for (const char* path : {"/", "/app/book", "/login", "/intro", "/tv", "/request-access"})
            QTest::addRow("7 must change %s", path) << "mustChange" << false << path << "/change-password";
        QTest::newRow("7 must change stays") << "mustChange" << false << "/change-password" << "";
        // 8. Password page without the obligation.
        QTest::newRow("8 user") << "user" << false << "/change-password" << "/app/book";
        QTest::newRow("8 support") << "support" << false << "/change-password" << "/app/support";
        // 9. The root.
        QTest::newRow("9 out") << "out" << false << "/" << "/intro";
        // The home depends on the role: admin and manager share the dashboard, while support and
        // user each have their own.
        QTest::newRow("9 admin") << "admin" << false << "/" << "/app/dashboard";
        QTest::newRow("9 manager") << "manager" << false << "/" << "/app/dashboard";
        QTest::newRow("9 support") << "support" << false << "/" << "/app/support";
        QTest::newRow("9 user") << "user" << false << "/" << "/app/book";
        // 10. Signed in on the intro or the sign-in page.
        QTest::newRow("10 user intro") << "user" << false << "/intro" << "/app/book";
        QTest::newRow("10 admin login") << "admin" << false << "/login" << "/app/dashboard";
        QTest::newRow("10 support login") << "support" << false << "/login" << "/app/support";
        // 11. Signed out.
        for (const char* path : {"/app/users", "/app/book", "/tv", "/kiosk", "/watch", "/change-password",
                                 "/pending-approval", "/nowhere"})
            QTest::addRow("11 out %s", path) << "out" << false << path << "/intro";
        // The three pages a signed-out person may stay on besides the public ones. /intro must be
        // among them, since it is where the rows above are sent.
        for (const char* path : {"/login", "/request-access", "/intro"})
            QTest::addRow("11 out stays %s", path) << "out" << false << path << "";
        // 12. Everything else stays.
        QTest::newRow("12 user page") << "user" << false << "/app/my-bookings" << "";
        // Unlike /intro and /login, this page does not send a signed-in user home.
        QTest::newRow("12 user request access") << "user" << false << "/request-access" << "";
        QTest::newRow("12 manager tv") << "manager" << false << "/tv" << "";
        // An unknown path is no matter for the redirect rules. They leave it alone, and showing
        // the not-found page is left to the router.
        QTest::newRow("12 admin unknown") << "admin" << false << "/nowhere" << "";
    }

    void redirectRules()
    {
        QFETCH(QString, user);
        QFETCH(bool, loading);
        QFETCH(QString, path);
        QFETCH(QString, target);
        const auto result = Redirects::redirect(userOfKind(user), loading, path);
        // No redirect becomes an empty string here, which compares equal to the "" in the target
        // column.
        QCOMPARE(result.value_or(QString()), target);
    }

    // These rows give the address where everything comes to rest, after rewrites and repeated
    // redirects. An address that stays is therefore written out in full in the last column, not
    // left empty as in redirectRules.
    void resolvedLocations_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("final");
        QTest::newRow("query kept") << "user" << false << "/app/my-bookings?bookingId=7" << "/app/my-bookings?bookingId=7";
        QTest::newRow("query kept signed out") << "out" << false << "/login?from=mail" << "/login?from=mail";
        QTest::newRow("query dropped by redirect") << "out" << false << "/app/book?x=1" << "/intro";
        QTest::newRow("schedule with draft") << "user" << false << "/app/schedule?draftId=d1"
                                             << "/app/book/engagement?draftId=d1";
        QTest::newRow("schedule") << "user" << false << "/app/schedule" << "/app/book/engagement";
        // %26 is "&" and %3D is "=". Were the id decoded and put back unencoded, the address would
        // read draftId=d1&x=2 and the draft would shrink to d1 with a stray x beside it.
        QTest::newRow("schedule keeps the draft id whole")
            << "user" << false << "/app/schedule?draftId=d1%26x%3D2" << "/app/book/engagement?draftId=d1%26x%3D2";
        QTest::newRow("rooms") << "manager" << false << "/app/rooms" << "/app/book/rooms";
        QTest::newRow("app home admin") << "admin" << false << "/app" << "/app/dashboard";
        QTest::newRow("app home support") << "support" << false << "/app" << "/app/support";
        QTest::newRow("app signed out") << "out" << false << "/app" << "/intro";
        // Loading holds back the redirect rules but not the rewrite of /app, which has no page of
        // its own to rest on.
        QTest::newRow("app while loading") << "out" << true << "/app" << "/login";
        QTest::newRow("pending on app") << "pending" << false << "/app" << "/pending-approval";
        QTest::newRow("root to home") << "user" << false << "/" << "/app/book";
        // A trailing slash names the same page, before the redirect rules and the table alike.
        QTest::newRow("/login/ signed in") << "user" << false << "/login/" << "/app/book";
        QTest::newRow("/intro/ signed in") << "admin" << false << "/intro/" << "/app/dashboard";
        QTest::newRow("/pending-approval/ approved") << "user" << false << "/pending-approval/" << "/app/book";
        QTest::newRow("/pending-approval/ pending") << "pending" << false << "/pending-approval/" << "/pending-approval";
        QTest::newRow("/login// signed out") << "out" << false << "/login//" << "/login";
        // The slash to drop is the one ending the path, before "?", not one at the end of the
        // whole text. Query and fragment are carried over.
        QTest::newRow("/login/ with query") << "out" << false << "/login/?from=mail#top" << "/login?from=mail#top";
        QTest::newRow("/app/ home") << "support" << false << "/app/" << "/app/support";
        QTest::newRow("/app/rooms/") << "manager" << false << "/app/rooms/" << "/app/book/rooms";
        QTest::newRow("shell page with slash") << "user" << false << "/app/my-bookings/?bookingId=7"
                                               << "/app/my-bookings?bookingId=7";
    }

    void resolvedLocations()
    {
        QFETCH(QString, user);
        QFETCH(bool, loading);
        QFETCH(QString, location);
        QFETCH(QString, final);
        // No row expects "<loop>", so an address that yields no final location fails with a
        // readable word.
        QCOMPARE(Redirects::resolve(userOfKind(user), loading, location).value_or(QStringLiteral("<loop>")), final);
    }

    // The address asked for on the command line, then judged like any other address.
    void startLocationFromCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("refusal");  // words of the reason given; empty when taken
        QTest::addColumn<QString>("final");
        // The first argument is the program's own name, as in argv, so the rows put their options
        // after it.
        const QString program = QStringLiteral("Orvo_Desk");
        QTest::newRow("none") << QStringList{program} << "user" << "/" << "" << "/app/book";
        QTest::newRow("kiosk account on its kiosk") << QStringList{program, "--open", "/kiosk/briefing_room"} << "kiosk"
                                                    << "/kiosk/briefing_room" << "" << "/kiosk/briefing_room";
        QTest::newRow("with =, trailing slash") << QStringList{program, "--open=/kiosk/"} << "kiosk" << "/kiosk" << ""
                                                << "/kiosk";
        // Reading the command line does not judge who may go there: the location is still /kiosk,
        // and it is resolving it for nobody signed in that gives /intro.
        QTest::newRow("signed out goes to the intro") << QStringList{program, "--open", "/kiosk"} << "out" << "/kiosk"
                                                      << "" << "/intro";
        QTest::newRow("kiosk account elsewhere") << QStringList{program, "--open", "/app/users"} << "kiosk"
                                                 << "/app/users" << "" << "/tv";
        QTest::newRow("query kept") << QStringList{program, "--open", "/app/my-bookings?bookingId=7"} << "user"
                                    << "/app/my-bookings?bookingId=7" << "" << "/app/my-bookings?bookingId=7";
        QTest::newRow("missing address") << QStringList{program, "--open"} << "user" << "/" << "needs an address" << "/app/book";
        // This one does begin with a slash, so testing the first character alone would accept it.
        // Two slashes name another host in a URL.
        QTest::newRow("another site") << QStringList{program, "--open", "//evil.example/x"} << "user" << "/" << "beginning with"
                                      << "/app/book";
        QTest::newRow("a web address") << QStringList{program, "--open=https://evil.example/"} << "user" << "/" << "beginning with"
                                       << "/app/book";
        QTest::newRow("no slash") << QStringList{program, "--open", "kiosk"} << "kiosk" << "/" << "beginning with" << "/tv";
        // An address of our own that is too long is refused for its length, not for its shape.
        const QString longest = QStringLiteral("/b/") + QString(StartLocation::kMaxLength - 3, QLatin1Char('K'));
        // "/b/" is 3 characters and the rest kMaxLength - 3, so the address is exactly as long as
        // allowed and must be taken.
        QTest::newRow("longest code") << QStringList{program, "--open", longest} << "out" << longest << "" << longest;
        // 3 + 3000 = 3003 characters. The row holds both numbers of the message, so changing the
        // limit means changing this text too.
        QTest::newRow("3,000-character code") << QStringList{program, "--open", "/b/" + QString(3000, QLatin1Char('K'))} << "out"
                                              << "/" << "at most 2048 characters; the one given has 3003" << "/intro";
        QTest::newRow("other options ignored") << QStringList{program, "--verbose"} << "admin" << "/" << ""
                                               << "/app/dashboard";
    }

    void startLocationFromCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, user);
        QFETCH(QString, location);
        QFETCH(QString, refusal);
        QFETCH(QString, final);
        const StartLocation start = StartLocation::fromArguments(arguments);
        QCOMPARE(start.location, location);
        // The check below passes for an empty refusal whatever the error says, because every
        // string contains the empty one. This comparison is what demands that an accepted address
        // has no error.
        QCOMPARE(start.error.isEmpty(), refusal.isEmpty());
        QVERIFY2(start.error.contains(refusal), qPrintable(start.error));
        QCOMPARE(Redirects::resolve(userOfKind(user), false, start.location).value_or(QStringLiteral("<loop>")), final);
    }

    void routeTableMatches_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("param");
        // The pattern here is the one that must not win. The test handles this location apart and
        // expects the literal /app/support/create.
        QTest::newRow("create is not an id") << "/app/support/create" << "/app/support/:id" << "";
        // %2F is an encoded slash. The path has to be split before it is decoded: the other way
        // round, t/9 would be two segments and miss :id, as the unknown row does.
        QTest::newRow("ticket id") << "/app/support/t%2F9" << "/app/support/:id" << "t/9";
        QTest::newRow("kiosk room") << "/kiosk/briefing_room" << "/kiosk/:room" << "briefing_room";
        QTest::newRow("trailing slash") << "/kiosk/" << "/kiosk" << "";
        QTest::newRow("badge") << "/b/XY12?lang=pt" << "/b/:code" << "XY12";
        QTest::newRow("unknown") << "/app/support/1/2" << "" << "";
    }

    void routeTableMatches()
    {
        QFETCH(QString, location);
        QFETCH(QString, pattern);
        QFETCH(QString, param);
        const RouteMatch m = RouteTable::match(location);
        // Leaves before the general comparison, which would demand the pattern :id from this row.
        // The text must stay the same as in the row.
        if (location == QLatin1String("/app/support/create")) {
            QCOMPARE(m.pattern, QStringLiteral("/app/support/create"));
            return;
        }
        QCOMPARE(m.pattern, pattern);
        // The patterns with a parameter in these rows have one each, so the first value is the one
        // meant. value(0) gives an empty string when there is none, and the comparison then fails
        // cleanly.
        if (!param.isEmpty()) QCOMPARE(m.params.values().value(0), param);
    }
};

ORVO_TEST_GUILESS_MAIN(TestRedirects)
#include "tst_redirects.moc"
