// The session's endpoints against the stand-in backend: what each call sends and what the
// session reads back.

#include "endpoint_table.h"

#include "session/auth_api.h"
#include "test_main.h"

#include <QTest>

using namespace orvo;
using namespace orvo::test;

// Checks the auth endpoints row by row: wire_data pairs a call with the method, path, query, body
// and status expected of it, and wire hands the fixture to the shared checker. A fresh signed-in
// fixture is built for each row, so a logout or role switch in one row cannot affect the next.
class TstAuthApi : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<EndpointFixture>();
        adminId = f->addUser(QStringLiteral("ana.admin"), {QStringLiteral("ADMIN"), QStringLiteral("USER")});
        f->signIn(adminId);
    }
    void cleanup() { f.reset(); }

    // Qt Test runs this before init, while f is still null, so the rows must not touch the
    // fixture; each lambda gets its ApiService when it is run.
    void wire_data()
    {
        addWireColumns();
        const QByteArray none;
        const QString noQuery;
        QTest::newRow("me") << call([](ApiService& a) { return auth_api::me(a); }) << QByteArray("GET")
                            << QStringLiteral("/api/auth/me") << noQuery << none << 200 << QStringLiteral("user");
        QTest::newRow("login") << call([](ApiService& a) {
            return auth_api::login(a, QStringLiteral("ana.admin"), QStringLiteral("Secret#123"));
        }) << QByteArray("POST") << QStringLiteral("/api/auth/login") << noQuery
           << QByteArray("{\"email\":\"ana.admin\",\"password\":\"Secret#123\"}") << 200 << QStringLiteral("sessionCookie");
        QTest::newRow("login, wrong password") << call([](ApiService& a) {
            return auth_api::login(a, QStringLiteral("ana.admin"), QStringLiteral("nope"));
        }) << QByteArray("POST") << QStringLiteral("/api/auth/login") << noQuery
           << QByteArray("{\"email\":\"ana.admin\",\"password\":\"nope\"}") << 401 << QString();
        // The switch can succeed because init gives the account both ADMIN and USER.
        QTest::newRow("switchRole") << call([](ApiService& a) { return auth_api::switchRole(a, UserRole::USER); })
                                    << QByteArray("POST") << QStringLiteral("/api/auth/switch-role") << noQuery
                                    << QByteArray("{\"role\":\"USER\"}") << 200 << QStringLiteral("user");
        // The cookie is read inside the lambda, once init has signed in; it is passed as an
        // argument and does not appear in the expected body.
        QTest::newRow("logout") << call([](ApiService& a) { return auth_api::logout(a, a.sessionCookie()); }) << QByteArray("POST")
                                << QStringLiteral("/api/auth/logout") << noQuery << QByteArray("{}") << 200 << QString();
    }
    void wire() { checkWire(*f); }

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

ORVO_TEST_GUILESS_MAIN(TstAuthApi)
#include "tst_auth_api.moc"
