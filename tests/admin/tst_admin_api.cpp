// The administration endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "admin/admin_api.h"
#include "core/api_errors.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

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

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstAdminApi::init()
{
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
}

void TstAdminApi::cleanup() { f.reset(); }

void TstAdminApi::wire_data()
{
    addWireColumns();
    const QByteArray none;
    const QString noQuery;
    const QString oddPath = kOddIdEncoded;

    QTest::newRow("getUsers") << call([](ApiService& a) { return admin_api::getUsers(a); }) << QByteArray("GET")
                              << QStringLiteral("/api/auth/users") << noQuery << none << 200 << QStringLiteral("users");
    QTest::newRow("getPendingUsers") << call([](ApiService& a) { return admin_api::getPendingUsers(a); }) << QByteArray("GET")
                                     << QStringLiteral("/api/auth/users/pending") << noQuery << none << 200
                                     << QStringLiteral("users");
    QTest::newRow("approveUser") << call([](ApiService& a) {
        return admin_api::approveUser(a, kOddId, {QStringLiteral("MANAGER"), QStringLiteral("USER")});
    }) << QByteArray("POST") << QStringLiteral("/api/auth/users/%1/approve").arg(oddPath) << noQuery
       << QByteArray(R"({"roles":["MANAGER","USER"]})") << 200 << QStringLiteral("user");
    QTest::newRow("rejectAccessRequest, reason trimmed")
        << call([](ApiService& a) { return admin_api::rejectAccessRequest(a, kOddId, QStringLiteral("  no budget \n")); })
        << QByteArray("POST") << QStringLiteral("/api/auth/users/%1/reject").arg(oddPath) << noQuery
        << QByteArray(R"({"reason":"no budget"})") << 200 << QStringLiteral("user");
    QTest::newRow("rejectAccessRequest, blank reason")
        << call([](ApiService& a) { return admin_api::rejectAccessRequest(a, kOddId, QStringLiteral("   ")); }) << QByteArray("POST")
        << QStringLiteral("/api/auth/users/%1/reject").arg(oddPath) << noQuery << QByteArray("{}") << 200
        << QStringLiteral("user");
    QTest::newRow("deleteUser") << call([](ApiService& a) { return admin_api::deleteUser(a, kOddId); }) << QByteArray("DELETE")
                                << QStringLiteral("/api/auth/users/%1").arg(oddPath) << noQuery << none << 200
                                << QStringLiteral("success");
    QTest::newRow("resetUserPassword")
        << call([](ApiService& a) { return admin_api::resetUserPassword(a, kOddId, QStringLiteral(" Reset#7890")); })
        << QByteArray("PATCH") << QStringLiteral("/api/auth/users/%1/password").arg(oddPath) << noQuery
        << QByteArray(R"({"password":" Reset#7890"})") << 200 << QStringLiteral("success");
    QTest::newRow("getActivityLogs, offset only") << call([](ApiService& a) {
        return admin_api::getActivityLogs(a, std::nullopt, std::nullopt, std::nullopt, 0);
    }) << QByteArray("GET") << QStringLiteral("/api/audit") << QStringLiteral("limit=20&offset=0") << none << 200
       << QStringLiteral("logs");
    QTest::newRow("getActivityLogs, all filters") << call([](ApiService& a) {
        return admin_api::getActivityLogs(a, QStringLiteral("LOGIN"), QStringLiteral("SESSION"), QStringLiteral("a&b c=d#"), 40);
    }) << QByteArray("GET") << QStringLiteral("/api/audit")
       << QStringLiteral("action=LOGIN&resource=SESSION&search=a%26b%20c%3Dd%23&limit=20&offset=40") << none << 200
       << QStringLiteral("total");
}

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
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("getUsers") << call([](ApiService& a) { return admin_api::getUsers(a); });
    QTest::newRow("approveUser") << call([](ApiService& a) { return admin_api::approveUser(a, kOddId, {QStringLiteral("ADMIN")}); });
    QTest::newRow("deleteUser") << call([](ApiService& a) { return admin_api::deleteUser(a, kOddId); });
    QTest::newRow("resetUserPassword") << call([](ApiService& a) { return admin_api::resetUserPassword(a, kOddId, QStringLiteral("Hacked#123")); });
}

void TstAdminApi::userAdministrationNeedsStaff()
{
    QFETCH(EndpointCall, method);
    f->signIn(f->addUser(QStringLiteral("joao.user"), {QStringLiteral("USER"), QStringLiteral("SUPPORT")}));
    const Outcome outcome = f->run(method);
    QVERIFY(outcome.failed);
    QCOMPARE(f->lastStatus(), 403);
    const standin::StandInUser* pending = f->backend().auth().user(kOddId);
    QVERIFY(pending);
    QCOMPARE(pending->accessStatus, QStringLiteral("PENDING"));
    QCOMPARE(pending->password, QStringLiteral("Pending#123"));

    // Without a session: 401, which ends the client's session.
    QCoro::waitFor(f->api().setSessionCookie(std::nullopt));
    QCOMPARE(f->run(method).error, UnauthorizedException().text());
}

void TstAdminApi::dottedIdsAreNeverSent_data()
{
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

QTEST_GUILESS_MAIN(TstAdminApi)
#include "tst_admin_api.moc"
