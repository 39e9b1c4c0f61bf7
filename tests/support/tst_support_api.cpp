// The support endpoints against the stand-in backend: what each call sends and the tickets the
// callers get back.

#include "endpoint_table.h"

#include "core/wire_enum.h"
#include "support/support_api.h"

#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

// The ticket's id and status, as the table reads a reply.
QCoro::Task<QJsonObject> summary(QCoro::Task<Ticket> ticket)
{
    const Ticket t = co_await std::move(ticket);
    co_return QJsonObject{{QStringLiteral("id"), t.id}, {QStringLiteral("status"), enumName(t.status)}};
}

}  // namespace

class TstSupportApi : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<EndpointFixture>();
        f->signIn(f->addUser(QStringLiteral("sara.support"), {QStringLiteral("SUPPORT")}));
    }
    void cleanup() { f.reset(); }

    void wire_data()
    {
        addWireColumns();
        const QByteArray none;
        const QString noQuery;
        QTest::newRow("getTicket") << call([](ApiService& a) { return summary(support_api::getTicket(a, kOddId)); })
                                   << QByteArray("GET") << QStringLiteral("/api/tickets/") + kOddIdEncoded << noQuery << none
                                   << 404 << QString();
        QTest::newRow("updateTicketStatus") << call([](ApiService& a) {
            return summary(support_api::updateTicketStatus(a, kOddId, TicketStatus::WAITING_USER));
        }) << QByteArray("PATCH") << QStringLiteral("/api/tickets/") + kOddIdEncoded << noQuery
           << QByteArray("{\"status\":\"WAITING_USER\"}") << 404 << QString();
    }
    void wire() { checkWire(*f); }

    void dottedIdsAreNeverSent_data()
    {
        addDottedIdRows({
            {"getTicket", [](ApiService& a, const QString& id) { return summary(support_api::getTicket(a, id)); }},
            {"updateTicketStatus", [](ApiService& a, const QString& id) {
                 return summary(support_api::updateTicketStatus(a, id, TicketStatus::RESOLVED));
             }},
        });
    }
    void dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

    // A ticket is read and changed as a decoded ticket.
    void repliesBecomeTickets()
    {
        const QString id = f->post(QStringLiteral("/api/tickets"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Printer")},
                                                                              {QStringLiteral("description"), QStringLiteral("Jammed")}})
                               .value(QStringLiteral("id"))
                               .toString();
        QVERIFY(!id.isEmpty());
        QJsonObject shown = f->ok([id](ApiService& a) { return summary(support_api::getTicket(a, id)); });
        QCOMPARE(shown, (QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("OPEN")}}));
        shown = f->ok([id](ApiService& a) { return summary(support_api::updateTicketStatus(a, id, TicketStatus::RESOLVED)); });
        QCOMPARE(shown.value(QStringLiteral("status")).toString(), QStringLiteral("RESOLVED"));

        // A reply that is not a ticket is a format failure, not a ticket with holes.
        f->backend().overrideNext("GET", QStringLiteral("/api/tickets/{id}"), standin::Override{.body = QByteArray("{\"id\":7}")});
        const Outcome outcome = f->run([id](ApiService& a) { return summary(support_api::getTicket(a, id)); });
        QVERIFY(outcome.failed);
        QVERIFY2(outcome.error.startsWith(QLatin1String("FormatException")), qPrintable(outcome.error));
    }

private:
    std::unique_ptr<EndpointFixture> f;
};

QTEST_GUILESS_MAIN(TstSupportApi)
#include "tst_support_api.moc"
