// The account endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "account/account_api.h"
#include "notifications/notifications_api.h"
#include "admin/admin_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

class TstAccountApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void sendsTheCookieInMemoryOnly_data();
    void sendsTheCookieInMemoryOnly();

    void accessRequestToFirstSignIn();
    void passwordsAndProfile_data();
    void passwordsAndProfile();

private:
    // Made in init() and dropped in cleanup(), so it is null outside a running test.
    std::unique_ptr<EndpointFixture> f;
    // The id that signInAdminWithOddRecords() returns: the story signs back in with it, and the
    // password table uses it to read the stored password.
    QString adminId;
};

void TstAccountApi::init()
{
    f = std::make_unique<EndpointFixture>();
    // The fixture must exist first, since the sign-in works on it and leaves its session there for
    // the test's calls.
    adminId = signInAdminWithOddRecords(*f);
}

// Dropping the fixture here means the old one is gone before init() builds the next; make_unique
// alone would construct the new one while the old still lived.
void TstAccountApi::cleanup() { f.reset(); }

// Each row streams the call, then verb, path, query, body, status and a reply key, in the order of
// the columns that addWireColumns() declares. The key is empty for the call that returns nothing
// and for the refused one.
void TstAccountApi::wire_data()
{
    addWireColumns();
    const QByteArray none;
    const QString noQuery;

    QTest::newRow("changePassword") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("currentPassword"), QStringLiteral("Secret#123")},
                            {QStringLiteral("newPassword"), QStringLiteral("Newer#456")}};
        return account_api::changePassword(a, body);
    }) << QByteArray("POST") << QStringLiteral("/api/auth/me/change-password") << noQuery
       << QByteArray(R"({"currentPassword":"Secret#123","newPassword":"Newer#456"})") << 200 << QStringLiteral("success");
    QTest::newRow("updateProfile") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("name"), QStringLiteral("Ana Maria")}};
        return account_api::updateProfile(a, body);
    }) << QByteArray("PATCH") << QStringLiteral("/api/auth/me/profile") << noQuery << QByteArray(R"({"name":"Ana Maria"})")
       << 200 << QStringLiteral("user");
    QTest::newRow("deleteAccount") << callVoid([](ApiService& a) { return account_api::deleteAccount(a); }) << QByteArray("DELETE")
                                   << QStringLiteral("/api/auth/me") << noQuery << none << 200 << QString();
    QTest::newRow("requestAccess") << call([](ApiService& a) {
        // The name goes in with blanks around it and the expected body holds it trimmed: "  New
        // Person " is sent as "New Person".
        return account_api::requestAccess(a, QStringLiteral("new.person"), QStringLiteral("  New Person "), QStringLiteral("Strong#Pass1"));
    }) << QByteArray("POST") << QStringLiteral("/api/auth/request-access") << noQuery
       << QByteArray(R"({"username":"new.person","name":"New Person","password":"Strong#Pass1"})") << 201
       << QStringLiteral("user");
    QTest::newRow("requestAccess, blank name") << call([](ApiService& a) {
        // A name of blanks is left out of the body altogether; it is not sent as an empty string.
        return account_api::requestAccess(a, QStringLiteral("new.person"), QStringLiteral("   "), QStringLiteral("Strong#Pass1"));
    }) << QByteArray("POST") << QStringLiteral("/api/auth/request-access") << noQuery
       << QByteArray(R"({"username":"new.person","password":"Strong#Pass1"})") << 201 << QStringLiteral("user");
    QTest::newRow("requestAccessAgain (already approved)")
        << call([](ApiService& a) { return account_api::requestAccessAgain(a); }) << QByteArray("POST")
        << QStringLiteral("/api/auth/me/request-again") << noQuery << QByteArray("{}") << 400 << QString();
    QTest::newRow("setPassword") << call([](ApiService& a) { return account_api::setPassword(a, QStringLiteral("Newer#456")); })
                                 << QByteArray("POST") << QStringLiteral("/api/auth/me/set-password") << noQuery
                                 << QByteArray(R"({"newPassword":"Newer#456"})") << 200 << QStringLiteral("user");
}

// QtTest calls this once for each row of wire_data(), with a fresh fixture each time.
void TstAccountApi::wire() { checkWire(*f); }

void TstAccountApi::sendsTheCookieInMemoryOnly_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("updateProfile") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("name"), QStringLiteral("Ana")}};
        return account_api::updateProfile(a, body);
    });
}

void TstAccountApi::sendsTheCookieInMemoryOnly()
{
    QFETCH(EndpointCall, method);
    checkSendsTheCookieInMemoryOnly(*f, adminId, method);
}

// One account goes through PENDING, refused, PENDING again, APPROVED and its first password. Each
// step works on the state the one before it left, and signIn() changes whose session the later
// calls use, so the steps can't be reordered.
void TstAccountApi::accessRequestToFirstSignIn()
{
    // A person asks for access; staff see the request and are notified.
    Outcome outcome = f->run(call([](ApiService& a) {
        return account_api::requestAccess(a, QStringLiteral("Nova.Pessoa"), QStringLiteral("Nova Pessoa"), QStringLiteral("Strong#Pass1"));
    }));
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    const QJsonObject created = outcome.reply.value(QStringLiteral("user")).toObject();
    const QString newId = created.value(QStringLiteral("id")).toString();
    QCOMPARE(created.value(QStringLiteral("accessStatus")).toString(), QStringLiteral("PENDING"));
    QCOMPARE(created.value(QStringLiteral("email")).toString(), QStringLiteral("nova.pessoa"));

    // The same user name again is refused.
    outcome = f->run(call([](ApiService& a) {
        // The first request used capitals and was stored as "nova.pessoa", so this lower-case
        // spelling is the same user and gets 409. The name is optional and is left out here.
        return account_api::requestAccess(a, QStringLiteral("nova.pessoa"), std::nullopt, QStringLiteral("Strong#Pass1"));
    }));
    QVERIFY(outcome.failed);
    QCOMPARE(f->lastStatus(), 409);

    outcome = f->run(call([](ApiService& a) { return admin_api::getPendingUsers(a); }));
    QStringList pendingIds;
    for (const QJsonValue& u : ApiService::listIn(outcome.reply, QStringLiteral("users")))
        pendingIds.append(u.toObject().value(QStringLiteral("id")).toString());
    // The whole list is compared in order: the fixture's own waiting record comes first, the new
    // request after it.
    QCOMPARE(pendingIds, QStringList({kOddId, newId}));
    outcome = f->run(call([](ApiService& a) { return notifications_api::getNotifications(a, 1, 0, false); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("unreadCount")).toInt(), 2);
    QCOMPARE(ApiService::listIn(outcome.reply, QStringLiteral("notifications"))
                 .first()
                 .toObject()
                 .value(QStringLiteral("forRole"))
                 .toString(),
             QStringLiteral("ADMIN"));

    // Denied, then asked again from the account's own session, then approved.
    outcome = f->run(call([newId](ApiService& a) { return admin_api::rejectAccessRequest(a, newId, QStringLiteral("Who are you?")); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("user")).toObject().value(QStringLiteral("accessRejectionReason")).toString(),
             QStringLiteral("Who are you?"));
    // Asking again acts on the account of the current session, so the refused person must be
    // signed in; approving below needs the admin back.
    f->signIn(newId);
    outcome = f->run(call([](ApiService& a) { return account_api::requestAccessAgain(a); }));
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    QCOMPARE(outcome.reply.value(QStringLiteral("user")).toObject().value(QStringLiteral("accessStatus")).toString(),
             QStringLiteral("PENDING"));
    // The old reason must be gone from the reply as a key; an empty text would not do.
    QVERIFY(!outcome.reply.value(QStringLiteral("user")).toObject().contains(QStringLiteral("accessRejectionReason")));

    f->signIn(adminId);
    outcome = f->run(call([newId](ApiService& a) {
        return admin_api::approveUser(a, newId, {QStringLiteral("USER"), QStringLiteral("SUPPORT")});
    }));
    const QJsonObject approved = outcome.reply.value(QStringLiteral("user")).toObject();
    QCOMPARE(approved.value(QStringLiteral("accessStatus")).toString(), QStringLiteral("APPROVED"));
    // With {USER, SUPPORT} approved, the active role is the first one given, and the full list
    // keeps its order.
    QCOMPARE(approved.value(QStringLiteral("role")).toString(), QStringLiteral("USER"));
    QCOMPARE(approved.value(QStringLiteral("roles")).toArray(), QJsonArray({QStringLiteral("USER"), QStringLiteral("SUPPORT")}));
    QCOMPARE(approved.value(QStringLiteral("mustChangePassword")).toBool(), true);

    // First entry: sign in with the chosen password, then set a new one.
    outcome = f->run(call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("email"), QStringLiteral("nova.pessoa")},
                            {QStringLiteral("password"), QStringLiteral("Strong#Pass1")}};
        // Signing in moves the session from the admin to the new account, which is the one
        // setPassword() then changes.
        return a.post(QStringLiteral("/api/auth/login"), body);
    }));
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    outcome = f->run(call([](ApiService& a) { return account_api::setPassword(a, QStringLiteral("Second#Pass2")); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("user")).toObject().value(QStringLiteral("mustChangePassword")).toBool(), false);
    // Read from the backend's own record, so the test sees that the password was stored as well as
    // the flag cleared.
    QCOMPARE(f->backend().auth().user(newId)->password, QStringLiteral("Second#Pass2"));
}

void TstAccountApi::passwordsAndProfile_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    const auto change = [](QString current, QString next) {
        // The texts are captured by value because the call runs in the test function, after this
        // one has returned.
        return call([current, next](ApiService& a) {
            const JsonBody body{{QStringLiteral("currentPassword"), current}, {QStringLiteral("newPassword"), next}};
            return account_api::changePassword(a, body);
        });
    };
    QTest::newRow("change, wrong current") << change(QStringLiteral("nope"), QStringLiteral("Newer#456")) << 400
                                           << QStringLiteral("Current password is incorrect");
    // The current password is right, so the length alone decides: "Sh#1" has 4 characters and 8
    // are needed.
    QTest::newRow("change, too short") << change(QStringLiteral("Secret#123"), QStringLiteral("Sh#1")) << 400
                                       << QStringLiteral("Password must be at least 8 characters");
    QTest::newRow("change, same again") << change(QStringLiteral("Secret#123"), QStringLiteral("Secret#123")) << 400
                                        << QStringLiteral("The new password must differ from the current one");
    QTest::newRow("set, empty") << call([](ApiService& a) { return account_api::setPassword(a, QString()); }) << 400
                                << QStringLiteral("Password is required");
    QTest::newRow("profile, blank name") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("name"), QStringLiteral("  ")}};
        return account_api::updateProfile(a, body);
    }) << 400 << QStringLiteral("Name is required");
    QTest::newRow("profile, name trimmed") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("name"), QStringLiteral("  Ana Lima ")}};
        return account_api::updateProfile(a, body);
    }) << 200 << QString();
}

void TstAccountApi::passwordsAndProfile()
{
    QFETCH(EndpointCall, method);
    QFETCH(int, status);
    QFETCH(QString, error);
    const Outcome outcome = f->run(method);
    QCOMPARE(f->lastStatus(), status);
    QCOMPARE(outcome.error, error);
    // The one row with 200 renames the profile, so its new name is checked. The refused rows must
    // leave the stored password as it was. A new row that succeeds in another way needs a branch
    // of its own.
    if (status == 200)
        QCOMPARE(outcome.reply.value(QStringLiteral("user")).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Ana Lima"));
    else
        QCOMPARE(f->backend().auth().user(adminId)->password, QStringLiteral("Secret#123"));
}

// The test class is declared in a .cpp file, so the moc code for its Q_OBJECT has to be included
// after it.
ORVO_TEST_GUILESS_MAIN(TstAccountApi)
#include "tst_account_api.moc"
