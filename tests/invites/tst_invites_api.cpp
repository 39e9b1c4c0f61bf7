// The invitation endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "invites/invites_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

// Qt Test runs init() before each data row and cleanup() after it, so a row starts with a newly
// built fixture and a signed-in admin, and an invitation created by one row never reaches the
// next. The _data methods only list calls and expectations; the shared check functions carry them
// out.
class TstInvitesApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void listsReadBareToo_data();
    void listsReadBareToo();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstInvitesApi::init()
{
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
}

void TstInvitesApi::cleanup() { f.reset(); }

void TstInvitesApi::wire_data()
{
    addWireColumns();
    const QByteArray none;
    const QString noQuery;

    QTest::newRow("getInvitations") << call([](ApiService& a) { return invites_api::getInvitations(a); }) << QByteArray("GET")
                                    << QStringLiteral("/api/invitations") << QStringLiteral("limit=50&offset=0") << none
                                    << 200 << QStringLiteral("invitations");
    // The call names neither address nor lifetime: the body then has no email key at all, rather
    // than a null one, and the lifetime falls back to 7 days.
    QTest::newRow("createInvitation") << call([](ApiService& a) { return invites_api::createInvitation(a); }) << QByteArray("POST")
                                      << QStringLiteral("/api/invitations") << noQuery
                                      << QByteArray(R"({"expiresInDays":7})") << 201 << QStringLiteral("invitation");
    // Giving an address adds the email key before expiresInDays; the 7 is still the default, since
    // the call passes no number of days.
    QTest::newRow("createInvitation, e-mail") << call([](ApiService& a) {
        return invites_api::createInvitation(a, QStringLiteral("guest@client.example"));
    }) << QByteArray("POST") << QStringLiteral("/api/invitations") << noQuery
       << QByteArray(R"({"email":"guest@client.example","expiresInDays":7})") << 201 << QStringLiteral("invitation");
}

void TstInvitesApi::wire() { checkWire(*f); }

void TstInvitesApi::listsReadBareToo_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::newRow("getInvitations") << call([](ApiService& a) { return invites_api::getInvitations(a); })
                                    << QStringLiteral("/api/invitations") << QStringLiteral("invitations");
}

void TstInvitesApi::listsReadBareToo()
{
    QFETCH(EndpointCall, method);
    QFETCH(QString, path);
    QFETCH(QString, key);
    // One invitation is created first so that the list read afterwards holds a record. Without the
    // check on failed, a refused creation would go unnoticed here.
    QVERIFY(!f->run(call([](ApiService& a) { return invites_api::createInvitation(a); })).failed);
    checkListReadBareToo(*f, method, path, key);
}

ORVO_TEST_GUILESS_MAIN(TstInvitesApi)
#include "tst_invites_api.moc"
