// The administration's rules without widgets: which role sees and may do what, the choices the
// dialogs keep and send, the form checks, the create reply, and the audit log's replies and paging.
#include "admin/admin_rules.h"
#include "admin/audit_log_state.h"
#include "core/api_errors.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace orvo;
using namespace Qt::StringLiterals;
using Roles = QList<UserRole>;

// Qt Test keeps column values in QVariant, which needs these types declared as metatypes before
// the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(std::optional<UserRole>)
Q_DECLARE_METATYPE(orvo::User)
Q_DECLARE_METATYPE(orvo::UserRole)

namespace {
// The id doubles as the name, and the signed-in viewer is known as "me" in the tests, so
// account("me", ...) stands for the viewer's own account.
User account(const QString& id, UserRole role, Roles roles = {})
{
    User u;
    u.id = id;
    u.name = id;
    u.email = id + u"@x"_s;
    u.role = role;
    // Without a list the account holds just its main role. Passing one allows an account whose
    // main role is USER while its list also contains MANAGER.
    u.roles = roles.isEmpty() ? Roles{role} : roles;
    return u;
}

// An entry that loads without error. It has no user, which is allowed, and the failure rows are
// made by adding a faulty user to it or removing its description.
QJsonObject entry(int n)
{
    return QJsonObject{{u"id"_s, u"log%1"_s.arg(n)},
                       {u"action"_s, u"LOGIN"_s},
                       {u"resource"_s, u"SESSION"_s},
                       {u"description"_s, u"Signed in"_s},
                       {u"createdAt"_s, u"2025-03-12T09:30:00.000Z"_s}};
}

// The ids start from log0 on every call, so two pages built this way repeat them. The paging test
// still expects 40 entries after two pages: entries are not merged by id.
QJsonArray entries(int count)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i) out.append(entry(i));
    return out;
}
}  // namespace

// Checks the administration's rules as plain function calls, with no backend or widgets. Most
// tests are tables that give a role, a form value or a reply next to the expected answer. Two of
// them follow a state object through a series of calls instead: the set of ticked choices, and the
// audit log, where each begin call returns the offset to ask for and finish or fail reports how
// that load ended.
class TstAdminRules : public QObject {
    Q_OBJECT

private slots:
    void whoSeesWhat_data();
    void whoSeesWhat();
    void whoActsOnWhom_data();
    void whoActsOnWhom();
    void tickedRolesKeepOne();
    void areasShowWithAdminOrManager_data();
    void areasShowWithAdminOrManager();
    void formChecks_data();
    void formChecks();
    void createReply_data();
    void createReply();
    void auditReplies_data();
    void auditReplies();
    void auditPaging();
    void handlesAndInitials();
};

void TstAdminRules::whoSeesWhat_data()
{
    // Optional, because nobody being signed in is a case of its own.
    QTest::addColumn<std::optional<UserRole>>("viewer");
    QTest::addColumn<bool>("users");
    QTest::addColumn<bool>("audit");
    QTest::addColumn<bool>("rolesAndAreas");
    QTest::addColumn<Roles>("approvalOffers");
    QTest::addColumn<Roles>("newUserOffers");
    using R = UserRole;
    // The two lists differ on purpose: SUPPORT can be given when approving a request but is not
    // offered for a new user.
    QTest::newRow("ADMIN") << std::optional(R::ADMIN) << true << true << true << Roles{R::ADMIN, R::MANAGER, R::SUPPORT, R::USER}
                           << Roles{R::ADMIN, R::MANAGER, R::USER};
    // A manager sees the users but not the audit log, and may approve someone as MANAGER but
    // create only a USER.
    QTest::newRow("MANAGER") << std::optional(R::MANAGER) << true << false << false << Roles{R::MANAGER, R::USER} << Roles{R::USER};
    QTest::newRow("SUPPORT") << std::optional(R::SUPPORT) << false << false << false << Roles{R::USER} << Roles{R::USER};
    QTest::newRow("USER") << std::optional(R::USER) << false << false << false << Roles{R::USER} << Roles{R::USER};
    QTest::newRow("KIOSK") << std::optional(R::KIOSK) << false << false << false << Roles{R::USER} << Roles{R::USER};
    // Without a viewer the offers do not become empty; they fall back to USER, as they do for the
    // roles below MANAGER.
    QTest::newRow("signed out") << std::optional<UserRole>() << false << false << false << Roles{R::USER} << Roles{R::USER};
}

void TstAdminRules::whoSeesWhat()
{
    QFETCH(std::optional<UserRole>, viewer);
    QFETCH(bool, users);
    QFETCH(bool, audit);
    QFETCH(bool, rolesAndAreas);
    QFETCH(Roles, approvalOffers);
    QFETCH(Roles, newUserOffers);
    QCOMPARE(admin_rules::maySeeUsers(viewer), users);
    QCOMPARE(admin_rules::maySeeAudit(viewer), audit);
    QCOMPARE(admin_rules::mayManageRolesAndAreas(viewer), rolesAndAreas);
    // Lists compare element by element, so the order in which the roles are offered is checked
    // too.
    QCOMPARE(admin_rules::rolesForApproval(viewer), approvalOffers);
    QCOMPARE(admin_rules::rolesForNewUser(viewer), newUserOffers);
    // Checked apart from the table so that it holds for each viewer, ADMIN included.
    QVERIFY(!admin_rules::rolesForApproval(viewer).contains(UserRole::KIOSK));
}

void TstAdminRules::whoActsOnWhom_data()
{
    QTest::addColumn<std::optional<UserRole>>("viewer");
    QTest::addColumn<User>("target");
    QTest::addColumn<bool>("allowed");
    using R = UserRole;
    QTest::newRow("admin on a user") << std::optional(R::ADMIN) << account(u"u"_s, R::USER) << true;
    QTest::newRow("admin on an admin") << std::optional(R::ADMIN) << account(u"a2"_s, R::ADMIN) << true;
    // Differs from the row above only in the id, which equals the viewer's, so it is the identity
    // and not the role that forbids it.
    QTest::newRow("admin on themself") << std::optional(R::ADMIN) << account(u"me"_s, R::ADMIN) << false;
    QTest::newRow("manager on a user") << std::optional(R::MANAGER) << account(u"u"_s, R::USER) << true;
    QTest::newRow("manager on support") << std::optional(R::MANAGER) << account(u"s"_s, R::SUPPORT) << true;
    QTest::newRow("manager on an admin") << std::optional(R::MANAGER) << account(u"a"_s, R::ADMIN) << false;
    // A manager may act only on accounts below their own level, which leaves out other managers as
    // well as administrators.
    QTest::newRow("manager on another manager") << std::optional(R::MANAGER) << account(u"m"_s, R::MANAGER) << false;
    // The main role alone would allow this one. It is refused because the additional roles are
    // looked at as well.
    QTest::newRow("manager on a user who also manages")
        << std::optional(R::MANAGER) << account(u"c"_s, R::USER, {R::USER, R::MANAGER}) << false;
    QTest::newRow("support on a user") << std::optional(R::SUPPORT) << account(u"u"_s, R::USER) << false;
    QTest::newRow("signed out") << std::optional<UserRole>() << account(u"u"_s, R::USER) << false;
}

void TstAdminRules::whoActsOnWhom()
{
    QFETCH(std::optional<UserRole>, viewer);
    QFETCH(User, target);
    QFETCH(bool, allowed);
    // Both actions are held to the same table, so a rule changed for one of them alone fails here.
    QCOMPARE(admin_rules::mayResetPassword(viewer, u"me"_s, target), allowed);
    QCOMPARE(admin_rules::mayDelete(viewer, u"me"_s, target), allowed);
}

void TstAdminRules::tickedRolesKeepOne()
{
    // The second argument makes the set keep at least one item; the areas further down are built
    // without it and may become empty.
    admin_rules::TickedSet<UserRole> roles({UserRole::MANAGER, UserRole::USER}, true);
    // The result tells whether the change was taken. A newly ticked role goes to the end, and the
    // order of the others stays.
    QVERIFY(roles.set(UserRole::KIOSK, true));
    QCOMPARE(roles.items(), (Roles{UserRole::MANAGER, UserRole::USER, UserRole::KIOSK}));
    QVERIFY(roles.set(UserRole::USER, false));
    QVERIFY(roles.set(UserRole::KIOSK, false));
    // Refusing is reported as false and must leave the list as it was, which the next line
    // confirms.
    QVERIFY(!roles.set(UserRole::MANAGER, false));  // the last one stays
    QCOMPARE(roles.items(), Roles{UserRole::MANAGER});
    admin_rules::TickedSet<QString> areas({u"LEGACY"_s});
    QVERIFY(areas.set(u"LEGACY"_s, false));
    QVERIFY(areas.items().isEmpty());  // areas may all go
}

void TstAdminRules::areasShowWithAdminOrManager_data()
{
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<bool>("shown");
    QTest::newRow("USER alone: the areas are hidden") << Roles{UserRole::USER} << false;
    // One of the two roles is enough, whatever else is ticked along with it.
    QTest::newRow("MANAGER ticked") << Roles{UserRole::USER, UserRole::MANAGER} << true;
    QTest::newRow("ADMIN ticked") << Roles{UserRole::ADMIN} << true;
    QTest::newRow("SUPPORT: hidden") << Roles{UserRole::SUPPORT, UserRole::USER} << false;
}

void TstAdminRules::areasShowWithAdminOrManager()
{
    QFETCH(Roles, roles);
    QFETCH(bool, shown);
    QCOMPARE(admin_rules::approvalShowsAreas(roles), shown);
}

void TstAdminRules::formChecks_data()
{
    // Selects which of the three check functions the row is for, so that they can share one table.
    QTest::addColumn<int>("field");  // 0 name, 1 nickname, 2 password
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    // Blanks only count as missing, not as too short.
    QTest::newRow("name empty") << 0 << u"   "_s << u"Name is required"_s;
    // Three characters as typed but one after trimming, so the minimum of two applies to the
    // trimmed name.
    QTest::newRow("name short") << 0 << u" A "_s << u"Name must be at least 2 characters"_s;
    QTest::newRow("name fine") << 0 << u" Al "_s << QString();
    QTest::newRow("nickname empty") << 1 << QString() << u"Nickname is required"_s;
    QTest::newRow("nickname one letter in blanks") << 1 << u"  a  "_s << u"Nickname must be at least 2 characters"_s;
    QTest::newRow("nickname hyphen") << 1 << u"ana-lima"_s << u"Only letters, numbers, dots and underscores"_s;
    // An accented letter is refused like the hyphen above: only unaccented letters are taken.
    QTest::newRow("nickname accent") << 1 << u"joão"_s << u"Only letters, numbers, dots and underscores"_s;
    // Trimmed before the characters are checked; otherwise the blanks around it would be refused.
    QTest::newRow("nickname in blanks") << 1 << u"  ana.lima_2  "_s << QString();
    QTest::newRow("password empty") << 2 << QString() << u"Password is required"_s;
    QTest::newRow("password seven") << 2 << u"1234567"_s << u"Password must be at least 8 characters"_s;
    // Passwords are not trimmed, so eight blanks meet the length rule, while a name made of blanks
    // is refused.
    QTest::newRow("password eight blanks") << 2 << u"        "_s << QString();
}

void TstAdminRules::formChecks()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    const std::optional<QString> got = field == 0   ? admin_rules::checkName(typed)
                                       : field == 1 ? admin_rules::checkNickname(typed)
                                                    : admin_rules::checkPassword(typed);
    QCOMPARE(got.value_or(QString()), problem);
}

void TstAdminRules::createReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::newRow("user and password") << QByteArray(R"({"user":{"id":"u9"},"temporaryPassword":"Xy7#1"})") << u"u9"_s << u"Xy7#1"_s;
    // The password is found under either of two keys.
    QTest::newRow("password under another key") << QByteArray(R"({"user":{"id":"u9"},"password":"p"})") << u"u9"_s << u"p"_s;
    QTest::newRow("no user object") << QByteArray(R"({"success":true})") << QString() << QString();
    // A user of the wrong kind is treated like a missing one: the result is empty and nothing is
    // thrown.
    QTest::newRow("user is not an object") << QByteArray(R"({"user":"u9"})") << QString() << QString();
    QTest::newRow("user without id") << QByteArray(R"({"user":{"name":"x"}})") << QString() << QString();
}

void TstAdminRules::createReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, id);
    QFETCH(QString, password);
    const auto created = admin_rules::createdUserOf(QJsonDocument::fromJson(reply).object());
    QCOMPARE(created.id.value_or(QString()), id);
    QCOMPARE(created.oneTimePassword.value_or(QString()), password);
}

void TstAdminRules::auditReplies_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<int>("count");
    // Negative totals cannot be expected from a page, so -1 is free to mark the rows that must
    // throw.
    QTest::addColumn<int>("total");  // -1: the load fails
    // With no total in the reply, the number of entries received takes its place.
    QTest::newRow("bare list of 20: total 20") << QJsonObject{{u"data"_s, entries(20)}} << 20 << 20;
    QTest::newRow("logs and total") << QJsonObject{{u"logs"_s, entries(20)}, {u"total"_s, 45}} << 20 << 45;
    QTest::newRow("data and total") << QJsonObject{{u"data"_s, entries(3)}, {u"total"_s, 3}} << 3 << 3;
    // A reply without any list is an empty page, whereas the next row, with a list of the wrong
    // kind, is an error.
    QTest::newRow("neither list") << QJsonObject{{u"total"_s, 0}} << 0 << 0;
    QTest::newRow("logs not a list") << QJsonObject{{u"logs"_s, u"x"_s}} << 0 << -1;
    // A total of 1.5 is refused rather than rounded or cut to 1.
    QTest::newRow("total with a fraction") << QJsonObject{{u"logs"_s, entries(1)}, {u"total"_s, 1.5}} << 0 << -1;
    QTest::newRow("total as text") << QJsonObject{{u"logs"_s, entries(1)}, {u"total"_s, u"1"_s}} << 0 << -1;
    // Checked before it is converted (a conversion out of range is undefined).
    QTest::newRow("total 1e300") << QJsonObject{{u"logs"_s, entries(1)}, {u"total"_s, 1e300}} << 0 << -1;
    QTest::newRow("total -1e300") << QJsonObject{{u"logs"_s, entries(1)}, {u"total"_s, -1e300}} << 0 << -1;
    // One more than the largest signed 64-bit integer. As a double that largest value rounds up to
    // this same number, so a check that accepts anything up to it would let this row through to
    // the conversion.
    QTest::newRow("total 2^63") << QJsonObject{{u"logs"_s, entries(1)}, {u"total"_s, 9223372036854775808.0}} << 0 << -1;
    // An entry may lack a user, but a user that is present must be complete.
    QJsonObject noName = entry(1);
    noName.insert(u"user"_s, QJsonObject{{u"id"_s, u"u"_s}, {u"email"_s, u"e"_s}});
    QTest::newRow("a user without name") << QJsonObject{{u"logs"_s, QJsonArray{noName}}} << 0 << -1;
    QJsonObject noDescription = entry(1);
    noDescription.remove(u"description"_s);
    QTest::newRow("an entry without description") << QJsonObject{{u"logs"_s, QJsonArray{noDescription}}} << 0 << -1;
}

void TstAdminRules::auditReplies()
{
    QFETCH(QJsonObject, reply);
    QFETCH(int, count);
    QFETCH(int, total);
    if (total < 0) {
        // Returns afterwards because these rows have no page whose count could be compared.
        QVERIFY_THROWS_EXCEPTION(FormatException, AuditLogState::pageOf(reply));
        return;
    }
    const AuditLogState::Page page = AuditLogState::pageOf(reply);
    QCOMPARE(page.entries.size(), count);
    QCOMPARE(page.total, total);
}

// Pages of 20 up to a total of 45: offsets 0, 20, 40, then no more; a failed Load More shows the
// error; a fresh load starts again from 0; a blank search is not sent.
void TstAdminRules::auditPaging()
{
    // A new state counts as loading before anything is asked for, so the first page cannot be
    // preceded by a Load More.
    AuditLogState s;
    QVERIFY(s.loading && !s.canLoadMore());
    QCOMPARE(s.beginFresh(), 0);
    s.finish({AuditLogState::pageOf(QJsonObject{{u"logs"_s, entries(20)}, {u"total"_s, 45}})});
    // With 20 of 45 entries in, there is more to fetch.
    QVERIFY(s.showsCount() && s.canLoadMore() && s.showsMoreRow());
    // The next offset is the number of entries already held.
    QCOMPARE(s.beginAppend(), 20);
    QVERIFY(!s.canLoadMore());  // a second press while the page is on its way asks for nothing
    s.finish(AuditLogState::pageOf(QJsonObject{{u"logs"_s, entries(20)}, {u"total"_s, 45}}));
    // 40 entries are held and the total is 45, so one last page is due.
    QCOMPARE(s.beginAppend(), 40);
    s.fail(u"Down"_s);
    // The error blocks Load More although five entries are still missing; a fresh load is the way
    // on.
    QVERIFY(s.error && !s.canLoadMore());
    QCOMPARE(s.entries.size(), 40);  // kept, not shown while the error stands
    QCOMPARE(s.beginFresh(), 0);
    // Starting again clears the error before any reply has come.
    QVERIFY(!s.error);
    s.finish(AuditLogState::pageOf(QJsonObject{{u"logs"_s, entries(20)}, {u"total"_s, 45}}));
    // The 40 old entries are replaced, not added to, or this would be 60.
    QCOMPARE(s.entries.size(), 20);
    s.search = u"   "_s;
    // Blanks in the search field do not count as a filter either, so there is nothing to clear.
    QVERIFY(!s.searchToSend() && !s.hasFilters());
    s.search = u"  ana "_s;
    QCOMPARE(s.searchToSend().value_or(QString()), u"ana"_s);
    s.action = u"LOGIN"_s;
    // Both a search and an action are set at this point, and both must be gone afterwards.
    s.clearFilters();
    QVERIFY(!s.hasFilters());
    // A total below what arrived never reads "Showing 40 of 25": what is shown counts.
    QCOMPARE(s.beginFresh(), 0);
    // 20 of 25, so the state still allows one more page.
    s.finish(AuditLogState::pageOf(QJsonObject{{u"logs"_s, entries(20)}, {u"total"_s, 25}}));
    QCOMPARE(s.beginAppend(), 20);
    // This reply brings 20 more entries but claims a total of 5. The 40 entries held exceed that,
    // so the total is raised to 40 and no further page is offered.
    s.finish(AuditLogState::pageOf(QJsonObject{{u"logs"_s, entries(20)}, {u"total"_s, 5}}));
    QCOMPARE(s.entries.size(), 40);
    QCOMPARE(s.total, 40);
    QVERIFY(!s.canLoadMore());
}

void TstAdminRules::handlesAndInitials()
{
    QCOMPARE(admin_rules::handleOf(u"ana.lima@corp.example"_s), u"@ana.lima"_s);
    // A value without an @ is used whole, so a bare nickname gives the same handle as the full
    // address.
    QCOMPARE(admin_rules::handleOf(u"ana.lima"_s), u"@ana.lima"_s);
    // A missing name still gives a letter to show.
    QCOMPARE(admin_rules::initialOf(QString()), u"U"_s);
    // The first letter is put in upper case together with its accent.
    QCOMPARE(admin_rules::initialOf(u"élio"_s), u"É"_s);
}

ORVO_TEST_GUILESS_MAIN(TstAdminRules)
#include "tst_admin_rules.moc"
