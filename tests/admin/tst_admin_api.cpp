// The administration endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "admin/admin_api.h"
#include "core/api_errors.h"
#include "await.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

// An account of a users reply, as text.
QByteArray userText(const QString& id, const QString& name)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("email"), id + QStringLiteral("@venue.test")},
                                     {QStringLiteral("name"), name}, {QStringLiteral("role"), QStringLiteral("USER")},
                                     {QStringLiteral("createdAt"), QStringLiteral("2025-11-11T09:00:00.000Z")}})
        .toJson(QJsonDocument::Compact);
}

// What the page would keep of a list (two accounts at most) as a line: "total|id:name,..." or the
// failure's kind.
QString outcomeOf(const std::function<std::optional<admin_rules::ListedUsers>()>& read)
{
    // An empty result and an ApiException both become the same line. Two ways of reading may
    // therefore report a bad reply differently and still count as agreeing.
    try {
        const std::optional<admin_rules::ListedUsers> users = read();
        if (!users) return QStringLiteral("invalid response");
        QStringList shown;
        for (const User& u : users->first) shown.append(u.id + QLatin1Char(':') + u.name);
        // The total covers the whole list while only the kept accounts are named: three accounts
        // with two kept give 3|u1:Ana,u2:Bia.
        return QString::number(users->total) + QLatin1Char('|') + shown.join(QLatin1Char(','));
    } catch (const ApiException&) {
        return QStringLiteral("invalid response");
    } catch (const std::exception& e) {
        // Keeps the part before the first colon, normally the exception's name, so the rows do not
        // depend on the rest of the message.
        return QStringLiteral("error: ") + QString::fromUtf8(e.what()).section(QLatin1Char(':'), 0, 0);
    }
}

// Gives both ways of reading the same successful JSON reply, whatever the body is; even the HTML
// row is labelled application/json, so it has to be refused by its content.
ApiService::RawReply okReply(const QByteArray& body)
{
    ApiService::RawReply reply;
    reply.status = 200;
    reply.contentType = "application/json";
    reply.body = body;
    return reply;
}

}  // namespace

// Calls each administration endpoint through the fixture's api with an administrator signed in.
// Most tests are tables: a _data function lists calls wrapped as EndpointCall, and the function of
// the same name runs once per row, often through a check shared from endpoint_table.h. The last
// two tests compare the reader that keeps only the first accounts with a full parse of the same
// reply.
class TstAdminApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void sendsTheCookieInMemoryOnly_data();
    void sendsTheCookieInMemoryOnly();

    void userAdministrationNeedsStaff_data();
    void userAdministrationNeedsStaff();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();
    void listsReadBareToo_data();
    void listsReadBareToo();
    void usersTextReadsAsWhole_data();
    void usersTextReadsAsWhole();
    void usersListedAsTheBackendSends();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstAdminApi::init()
{
    f = std::make_unique<EndpointFixture>();
    // Signs in the administrator every test starts with. The id is kept because the cookie check
    // asks for it.
    adminId = signInAdminWithOddRecords(*f);
}

void TstAdminApi::cleanup() { f.reset(); }

void TstAdminApi::wire_data()
{
    // Each row then gives the call, verb, path, query, body, status and a key of the reply, in
    // that order.
    addWireColumns();
    // Typed empty values: Qt Test requires each value of a row to have exactly its column's type,
    // QByteArray for the body and QString for the query.
    const QByteArray none;
    const QString noQuery;
    // The calls are given kOddId as it is and the paths expect this encoded form, so an id put
    // into the path unencoded fails the row.
    const QString oddPath = kOddIdEncoded;

    QTest::newRow("getUsers") << call([](ApiService& a) { return admin_api::getUsers(a); }) << QByteArray("GET")
                              << QStringLiteral("/api/auth/users") << noQuery << none << 200 << QStringLiteral("users");
    QTest::newRow("getPendingUsers") << call([](ApiService& a) { return admin_api::getPendingUsers(a); }) << QByteArray("GET")
                                     << QStringLiteral("/api/auth/users/pending") << noQuery << none << 200
                                     << QStringLiteral("users");
    // The roles must go out in the order given, since the body is compared as text.
    QTest::newRow("approveUser") << call([](ApiService& a) {
        return admin_api::approveUser(a, kOddId, {QStringLiteral("MANAGER"), QStringLiteral("USER")});
    }) << QByteArray("POST") << QStringLiteral("/api/auth/users/%1/approve").arg(oddPath) << noQuery
       << QByteArray(R"({"roles":["MANAGER","USER"]})") << 200 << QStringLiteral("user");
    // Blanks and the line break around the reason are removed before sending.
    QTest::newRow("rejectAccessRequest, reason trimmed")
        << call([](ApiService& a) { return admin_api::rejectAccessRequest(a, kOddId, QStringLiteral("  no budget \n")); })
        << QByteArray("POST") << QStringLiteral("/api/auth/users/%1/reject").arg(oddPath) << noQuery
        << QByteArray(R"({"reason":"no budget"})") << 200 << QStringLiteral("user");
    // A reason of blanks only is left out altogether: the body is an empty object, not one with an
    // empty reason.
    QTest::newRow("rejectAccessRequest, blank reason")
        << call([](ApiService& a) { return admin_api::rejectAccessRequest(a, kOddId, QStringLiteral("   ")); }) << QByteArray("POST")
        << QStringLiteral("/api/auth/users/%1/reject").arg(oddPath) << noQuery << QByteArray("{}") << 200
        << QStringLiteral("user");
    QTest::newRow("deleteUser") << call([](ApiService& a) { return admin_api::deleteUser(a, kOddId); }) << QByteArray("DELETE")
                                << QStringLiteral("/api/auth/users/%1").arg(oddPath) << noQuery << none << 200
                                << QStringLiteral("success");
    // Unlike the reason above, the password keeps its leading blank; trimming it would set a
    // different password from the one typed.
    QTest::newRow("resetUserPassword")
        << call([](ApiService& a) { return admin_api::resetUserPassword(a, kOddId, QStringLiteral(" Reset#7890")); })
        << QByteArray("PATCH") << QStringLiteral("/api/auth/users/%1/password").arg(oddPath) << noQuery
        << QByteArray(R"({"password":" Reset#7890"})") << 200 << QStringLiteral("success");
    // Filters that are not given leave no key in the query, but an offset of 0 is still sent, next
    // to the page size of 20.
    QTest::newRow("getActivityLogs, offset only") << call([](ApiService& a) {
        return admin_api::getActivityLogs(a, std::nullopt, std::nullopt, std::nullopt, 0);
    }) << QByteArray("GET") << QStringLiteral("/api/audit") << QStringLiteral("limit=20&offset=0") << none << 200
       << QStringLiteral("logs");
    // The search holds characters that have a meaning in a query. Left as they are, the & would
    // start a new parameter and the # would end the query; they must arrive as %26 and %23, the
    // blank as %20 and the equals sign as %3D.
    QTest::newRow("getActivityLogs, all filters") << call([](ApiService& a) {
        return admin_api::getActivityLogs(a, QStringLiteral("LOGIN"), QStringLiteral("SESSION"), QStringLiteral("a&b c=d#"), 40);
    }) << QByteArray("GET") << QStringLiteral("/api/audit")
       << QStringLiteral("action=LOGIN&resource=SESSION&search=a%26b%20c%3Dd%23&limit=20&offset=40") << none << 200
       << QStringLiteral("total");
}

// Only the fixture is passed, so the shared check reads the row's columns itself and depends on
// the names set by addWireColumns().
void TstAdminApi::wire() { checkWire(*f); }

void TstAdminApi::sendsTheCookieInMemoryOnly_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("resetUserPassword") << call([](ApiService& a) { return admin_api::resetUserPassword(a, kOddId, QStringLiteral("Reset#7890")); });
}

void TstAdminApi::sendsTheCookieInMemoryOnly()
{
    QFETCH(EndpointCall, method);
    checkSendsTheCookieInMemoryOnly(*f, adminId, method);
}

void TstAdminApi::userAdministrationNeedsStaff_data()
{
    // The three changing calls all aim at the account kOddId, so the test can look at that one
    // account to see whether a refused call did anything.
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("getUsers") << call([](ApiService& a) { return admin_api::getUsers(a); });
    QTest::newRow("approveUser") << call([](ApiService& a) { return admin_api::approveUser(a, kOddId, {QStringLiteral("ADMIN")}); });
    QTest::newRow("deleteUser") << call([](ApiService& a) { return admin_api::deleteUser(a, kOddId); });
    QTest::newRow("resetUserPassword") << call([](ApiService& a) { return admin_api::resetUserPassword(a, kOddId, QStringLiteral("Hacked#123")); });
}

void TstAdminApi::userAdministrationNeedsStaff()
{
    QFETCH(EndpointCall, method);
    // Replaces the administrator's session from init(). The account also holds SUPPORT, which
    // shows that this role is not enough either.
    f->signIn(f->addUser(QStringLiteral("joao.user"), {QStringLiteral("USER"), QStringLiteral("SUPPORT")}));
    const Outcome outcome = f->run(method);
    QVERIFY(outcome.failed);
    // The 403 is the last status the fixture saw, so the request was sent and the backend refused
    // it.
    QCOMPARE(f->lastStatus(), 403);
    const standin::StandInUser* pending = f->backend().auth().user(kOddId);
    // Each check answers one of the calls: the account still exists after deleteUser, is still
    // pending after approveUser, and keeps its password after resetUserPassword.
    QVERIFY(pending);
    QCOMPARE(pending->accessStatus, QStringLiteral("PENDING"));
    QCOMPARE(pending->password, QStringLiteral("Pending#123"));

    // Without a session: 401, which ends the client's session.
    QCoro::waitFor(f->api().setSessionCookie(std::nullopt));
    // The same call again, now without a cookie, must give the client's own unauthorized error
    // rather than the 403 from above.
    QCOMPARE(f->run(method).error, UnauthorizedException().text());
}

void TstAdminApi::dottedIdsAreNeverSent_data()
{
    // These calls take the id as a parameter, so that the helper can pair each of them with the
    // dotted ids. Only calls that put an id into the path belong here.
    addDottedIdRows({
        {"approveUser", [](ApiService& a, const QString& id) { return admin_api::approveUser(a, id, {QStringLiteral("ADMIN")}); }},
        {"rejectAccessRequest", [](ApiService& a, const QString& id) { return admin_api::rejectAccessRequest(a, id, QStringLiteral("no")); }},
        {"deleteUser", [](ApiService& a, const QString& id) { return admin_api::deleteUser(a, id); }},
        {"resetUserPassword", [](ApiService& a, const QString& id) { return admin_api::resetUserPassword(a, id, QStringLiteral("Reset#7890")); }},
    });
}

void TstAdminApi::dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

void TstAdminApi::listsReadBareToo_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::addColumn<QString>("path");
    // The key under which the reply normally carries its list; the check also has the call read
    // the list without it.
    QTest::addColumn<QString>("key");
    QTest::newRow("getUsers") << call([](ApiService& a) { return admin_api::getUsers(a); })
                              << QStringLiteral("/api/auth/users") << QStringLiteral("users");
    QTest::newRow("getPendingUsers") << call([](ApiService& a) { return admin_api::getPendingUsers(a); })
                                     << QStringLiteral("/api/auth/users/pending") << QStringLiteral("users");
    QTest::newRow("getActivityLogs") << call([](ApiService& a) {
        return admin_api::getActivityLogs(a, std::nullopt, std::nullopt, std::nullopt, 0);
    }) << QStringLiteral("/api/audit") << QStringLiteral("logs");
}

void TstAdminApi::listsReadBareToo()
{
    QFETCH(EndpointCall, method);
    QFETCH(QString, path);
    QFETCH(QString, key);
    // An invitation leaves an entry in the audit log.
    f->post(QStringLiteral("/api/invitations"));
    checkListReadBareToo(*f, method, path, key);
}

void TstAdminApi::usersTextReadsAsWhole_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    const QByteArray a = userText(QStringLiteral("u1"), QStringLiteral("Ana"));
    const QByteArray b = userText(QStringLiteral("u2"), QStringLiteral("Bia"));
    const QByteArray c = userText(QStringLiteral("u3"), QStringLiteral("Caio"));
    // Three accounts against a limit of two, so one always lies past the kept ones and can only
    // show up in the total.
    const QByteArray abc = "[" + a + "," + b + "," + c + "]";
    // The list inside another key must not be taken for accounts, nor disturb the count.
    QTest::newRow("under users, counted past the kept") << "{\"total\":3,\"users\":" + abc + ",\"more\":{\"x\":[1]}}"
                                                        << QStringLiteral("3|u1:Ana,u2:Bia");
    QTest::newRow("bare list") << abc << QStringLiteral("3|u1:Ana,u2:Bia");
    QTest::newRow("under data") << "{\"data\":[" + c + "]}" << QStringLiteral("1|u3:Caio");
    // The key users wins even though data comes first in the text, so a reader going through in
    // order cannot settle for the first list it meets.
    QTest::newRow("users before data") << "{\"data\":[" + a + "],\"users\":[" + c + "]}" << QStringLiteral("1|u3:Caio");
    // A users value that is not a list does not fail the reply; data is used instead.
    QTest::newRow("users not a list") << "{\"users\":{},\"data\":[" + b + "]}" << QStringLiteral("1|u2:Bia");
    // The bracket is inside a string and must not be read as the start of a list.
    QTest::newRow("no list") << QByteArray("{\"users\":\"[\"}") << QStringLiteral("0|");
    QTest::newRow("bare number") << QByteArray("7") << QStringLiteral("0|");
    // No body at all counts as an empty list, not as an invalid response.
    QTest::newRow("empty body") << QByteArray() << QStringLiteral("0|");
    // The escaped letter and the escaped quotes must come out decoded, and an escaped quote must
    // not end the name early.
    QTest::newRow("escapes in a name") << QByteArray("{\"users\":[{\"id\":\"u9\",\"email\":\"e\",\"name\":\"J\\u00falia \\\"J\\\"\"}]}")
                                       << QStringLiteral("1|u9:J\u00falia \"J\"");
    // A broken account past the kept ones fails the list, as it does when the list is read whole.
    QTest::newRow("account without e-mail past the kept") << "{\"users\":[" + a + "," + b + ",{\"id\":\"u4\",\"name\":\"D\"}]}"
                                                          << QStringLiteral("error: FormatException");
    // The third element would never be shown, yet it still has to be checked.
    QTest::newRow("no object past the kept") << "{\"users\":[" + a + "," + b + ",7]}" << QStringLiteral("error: FormatException");
    // Not taken as it stands by the one-at-a-time reading: read whole.
    QTest::newRow("escaped key") << "{\"us\\u0065rs\":[" + a + "]}" << QStringLiteral("1|u1:Ana");
    // A repeated key has no outcome fixed here; the row only demands that both readings agree.
    QTest::newRow("users twice") << "{\"users\":[" + a + "],\"users\":[" + b + "]}" << QString();
    QTest::newRow("lenient number") << "{\"n\":1.,\"users\":[" + a + "]}" << QString();
    // The text breaks off inside the list, which is a failure and not an empty list.
    QTest::newRow("not JSON") << QByteArray("{\"users\":[") << QStringLiteral("invalid response");
    QTest::newRow("HTML") << QByteArray("<html></html>") << QStringLiteral("invalid response");
}

void TstAdminApi::usersTextReadsAsWhole()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    // The reference: the whole body is parsed first and then cut to two accounts.
    const QString whole = outcomeOf([&body] { return admin_rules::usersOf(ApiService::mapReply(okReply(body)), 2); });
    // Rows without an expected text skip this and rely on the comparison below.
    if (!expected.isEmpty()) QCOMPARE(whole, expected);
    QCOMPARE(outcomeOf([&body] { return admin_api::readUsers(okReply(body), 2); }), whole);
}

void TstAdminApi::usersListedAsTheBackendSends()
{
    // The stand-in backend's lists (the odd records among them), read as the users page reads them.
    using Listed = QCoro::Task<admin_rules::ListedUsers> (*)(ApiService&, qsizetype);
    // Both functions have the same signature, so one loop can cover them through a function
    // pointer.
    for (const auto& [path, listed] : {std::pair<QString, Listed>{QStringLiteral("/api/auth/users"), &admin_api::listUsers},
                                      std::pair<QString, Listed>{QStringLiteral("/api/auth/users/pending"), &admin_api::listPendingUsers}}) {
        // Fetched separately through the fixture, so the expected side does not pass through the
        // function under test.
        const admin_rules::ListedUsers whole = admin_rules::usersOf(f->get(path), 2);
        const admin_rules::ListedUsers read = await(listed(f->api(), 2));
        // With an empty list the comparisons below would pass without showing anything.
        QVERIFY(whole.total > 0);
        QCOMPARE(read.total, whole.total);
        // Must come before the loop, which uses an index of one list to read the other; a failed
        // comparison leaves the test at once.
        QCOMPARE(read.first.size(), whole.first.size());
        for (qsizetype i = 0; i < read.first.size(); ++i) {
            QCOMPARE(read.first.at(i).id, whole.first.at(i).id);
            QCOMPARE(read.first.at(i).name, whole.first.at(i).name);
            QCOMPARE(read.first.at(i).roles, whole.first.at(i).roles);
        }
    }
}

ORVO_TEST_GUILESS_MAIN(TstAdminApi)
#include "tst_admin_api.moc"
