// The support endpoints against the stand-in backend: what each call sends and the tickets the
// callers get back.

#include "endpoint_table.h"

#include "core/wire_enum.h"
#include "support/support_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

// The ticket's id and status, as the table reads a reply.
QCoro::Task<QJsonObject> summary(QCoro::Task<Ticket> ticket)
{
    // The task is a by-value parameter, so it lives in this coroutine's frame until it is awaited.
    // A failure of the endpoint is rethrown here and passes on to whoever awaits the summary.
    const Ticket t = co_await std::move(ticket);
    co_return QJsonObject{{QStringLiteral("id"), t.id}, {QStringLiteral("status"), enumName(t.status)}};
}

// The status is 200 whatever the body, so an error in the list tests can only come from reading
// the body.
ApiService::RawReply rawReply(const QByteArray& body)
{
    ApiService::RawReply reply;
    reply.status = 200;
    reply.contentType = "application/json";
    reply.body = body;
    return reply;
}

// A ticket of a list reply, as text.
QByteArray ticketText(const QString& id, const QString& title)
{
    // Only the id and the title vary between tickets, the two fields outcomeOf() prints. The text
    // comes out whole and compact, ready to be joined into a larger body.
    const QJsonObject person{{QStringLiteral("id"), QStringLiteral("u1")}, {QStringLiteral("email"), QStringLiteral("ana")},
                             {QStringLiteral("name"), QStringLiteral("Ana")}, {QStringLiteral("role"), QStringLiteral("USER")},
                             {QStringLiteral("createdAt"), QStringLiteral("2025-01-02T03:04:05.000Z")}};
    return QJsonDocument(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), title},
                                     {QStringLiteral("description"), QStringLiteral("Jammed")},
                                     {QStringLiteral("status"), QStringLiteral("OPEN")}, {QStringLiteral("priority"), QStringLiteral("LOW")},
                                     {QStringLiteral("category"), QStringLiteral("OTHER")}, {QStringLiteral("createdBy"), person},
                                     {QStringLiteral("messages"), QJsonArray()},
                                     {QStringLiteral("createdAt"), QStringLiteral("2025-02-01T09:00:00.000Z")},
                                     {QStringLiteral("updatedAt"), QStringLiteral("2025-02-01T10:00:00.000Z")}})
        .toJson(QJsonDocument::Compact);
}

// What reading a list gives, in short: the tickets' ids and titles in list order, or the error.
QString outcomeOf(const std::function<support_api::TicketList()>& read)
{
    // An error keeps only what stands before the first colon: "FormatException: some detail"
    // becomes "error: FormatException", so the rows do not depend on the wording of the detail. An
    // empty list gives an empty string, which no error can give.
    try {
        QStringList shown;
        // The loop binds to a member of the returned temporary, which keeps the whole list alive
        // until the loop ends. A function call put between read() and the range would lose that
        // before C++23.
        for (const Ticket& t : read().tickets) shown.append(t.id + QLatin1Char(':') + t.title);
        return shown.join(QLatin1Char(','));
    } catch (const std::exception& e) {
        return QStringLiteral("error: ") + QString::fromUtf8(e.what()).section(QLatin1Char(':'), 0, 0);
    }
}

}  // namespace

class TstSupportApi : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest runs this before each test and each data row, so tickets posted and replies
        // overridden in one do not reach the next. The signed-in user has the SUPPORT role.
        f = std::make_unique<EndpointFixture>();
        f->signIn(f->addUser(QStringLiteral("sara.support"), {QStringLiteral("SUPPORT")}));
    }
    void cleanup() { f.reset(); }

    void wire_data()
    {
        addWireColumns();
        // The empty values are typed because a data row must match its column's type: QtTest
        // stores a bare literal as a QString, which does not fit a QByteArray column. The method
        // and the body are wrapped for the same reason.
        const QByteArray none;
        const QString noQuery;
        // The call gets the raw id while the expected path holds its encoded form, so the two
        // agree only if the endpoint escapes the id before joining it to the path.
        QTest::newRow("getTicket") << call([](ApiService& a) { return summary(support_api::getTicket(a, kOddId)); })
                                   << QByteArray("GET") << QStringLiteral("/api/tickets/") + kOddIdEncoded << noQuery << none
                                   << 404 << QString();
        // The body is given as exact text: the status goes out by its enum name, and no other
        // field of the ticket is sent with it.
        QTest::newRow("updateTicketStatus") << call([](ApiService& a) {
            return summary(support_api::updateTicketStatus(a, kOddId, TicketStatus::WAITING_USER));
        }) << QByteArray("PATCH") << QStringLiteral("/api/tickets/") + kOddIdEncoded << noQuery
           << QByteArray("{\"status\":\"WAITING_USER\"}") << 404 << QString();
    }
    void wire() { checkWire(*f); }

    void dottedIdsAreNeverSent_data()
    {
        // The ids come in from the helper as an argument, so each lambda passes on what it is
        // given and one table of ids serves both endpoints.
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
        // The ticket is made through the backend so that the test uses an id the backend chose and
        // knows.
        const QString id = f->post(QStringLiteral("/api/tickets"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Printer")},
                                                                              {QStringLiteral("description"), QStringLiteral("Jammed")}})
                               .value(QStringLiteral("id"))
                               .toString();
        // An empty id would turn the paths below into the list's own path and make the later
        // failures misleading.
        QVERIFY(!id.isEmpty());
        // Only a title and a description were posted, so OPEN is the status the backend gave the
        // new ticket.
        QJsonObject shown = f->ok([id](ApiService& a) { return summary(support_api::getTicket(a, id)); });
        QCOMPARE(shown, (QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("OPEN")}}));
        shown = f->ok([id](ApiService& a) { return summary(support_api::updateTicketStatus(a, id, TicketStatus::RESOLVED)); });
        QCOMPARE(shown.value(QStringLiteral("status")).toString(), QStringLiteral("RESOLVED"));

        // A reply that is not a ticket is a format failure, not a ticket with holes.
        f->backend().overrideNext("GET", QStringLiteral("/api/tickets/{id}"), standin::Override{.body = QByteArray("{\"id\":7}")});
        // run() hands back the failure for inspection, where the calls above use ok(). The body
        // fails on two counts: its id is a number, and the other fields are absent.
        const Outcome outcome = f->run([id](ApiService& a) { return summary(support_api::getTicket(a, id)); });
        QVERIFY(outcome.failed);
        QVERIFY2(outcome.error.startsWith(QLatin1String("FormatException")), qPrintable(outcome.error));
    }

    // A list's copies of one person share one copy's data, so that thousands of messages by a few
    // people do not hold a name and an address each; a copy that differs keeps its own.
    void listSharesPeople()
    {
        // The email is built from the id, so two persons made with the same id and different names
        // differ in the name alone. That is the case `renamed` stands for below.
        const auto person = [](const QString& id, const QString& name) {
            return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("email"), id + QStringLiteral("@corp.example")},
                               {QStringLiteral("name"), name}, {QStringLiteral("role"), QStringLiteral("USER")},
                               {QStringLiteral("createdAt"), QStringLiteral("2025-01-02T03:04:05.000Z")}};
        };
        const auto message = [](const QString& id, const QString& ticketId, const QJsonObject& author) {
            return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("content"), QStringLiteral("Hello")},
                               {QStringLiteral("ticketId"), ticketId}, {QStringLiteral("author"), author},
                               {QStringLiteral("createdAt"), QStringLiteral("2025-02-01T10:00:00.000Z")},
                               {QStringLiteral("updatedAt"), QStringLiteral("2025-02-01T10:00:00.000Z")}};
        };
        const auto ticket = [](const QString& id, const QJsonObject& requester, const QJsonArray& messages) {
            return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), QStringLiteral("Printer")},
                               {QStringLiteral("description"), QStringLiteral("Jammed")}, {QStringLiteral("status"), QStringLiteral("OPEN")},
                               {QStringLiteral("priority"), QStringLiteral("LOW")}, {QStringLiteral("category"), QStringLiteral("OTHER")},
                               {QStringLiteral("createdBy"), requester}, {QStringLiteral("messages"), messages},
                               {QStringLiteral("createdAt"), QStringLiteral("2025-02-01T09:00:00.000Z")},
                               {QStringLiteral("updatedAt"), QStringLiteral("2025-02-01T10:00:00.000Z")}};
        };
        // Ana (u1) opens t1 and writes m1, Bia (u2) writes m2 there and opens t2, and m3 in t2 is
        // by u2 under another name. This gives one match inside a ticket, one across tickets and
        // one near match.
        const QJsonObject ana = person(QStringLiteral("u1"), QStringLiteral("Ana")), bia = person(QStringLiteral("u2"), QStringLiteral("Bia"));
        const QJsonObject renamed = person(QStringLiteral("u2"), QStringLiteral("Bia Souza"));
        const QJsonArray list{ticket(QStringLiteral("t1"), ana, {message(QStringLiteral("m1"), QStringLiteral("t1"), ana),
                                                                 message(QStringLiteral("m2"), QStringLiteral("t1"), bia)}),
                              ticket(QStringLiteral("t2"), bia, {message(QStringLiteral("m3"), QStringLiteral("t2"), renamed)})};
        TicketRowsFor rowsFor;
        rowsFor.viewerId = QStringLiteral("u1");
        // The list goes through JSON text first, so the strings built above cannot bring shared
        // data with them; whatever is shared afterwards was shared by the reader.
        const support_api::TicketList read =
            support_api::readTicketList(rawReply(QJsonDocument(QJsonObject{{QStringLiteral("data"), list}}).toJson()), {}, rowsFor);
        QCOMPARE(read.tickets.size(), 2);
        // The order of the list is not assumed, as both tickets have the same times. If t2 comes
        // first, `first` is entry 1 and `second` is entry 0.
        const Ticket& first = read.tickets.at(read.tickets.at(0).id == QStringLiteral("t1") ? 0 : 1);
        const Ticket& second = read.tickets.at(read.tickets.at(0).id == QStringLiteral("t1") ? 1 : 0);
        // isSharedWith() compares the data held, not the characters: an equal name in a buffer of
        // its own would fail here.
        QVERIFY(first.messages.at(0).author.name.isSharedWith(first.createdBy.name));
        QVERIFY(first.messages.at(0).author.email.isSharedWith(first.createdBy.email));
        // m2 belongs to t1 and the creator compared with it to t2, so sharing has to reach across
        // the tickets of one reply.
        QVERIFY(first.messages.at(1).author.name.isSharedWith(second.createdBy.name));
        QVERIFY(first.messages.at(0).ticketId.isSharedWith(first.id));
        // The same person under another name in one reply keeps what that copy says.
        QCOMPARE(second.messages.at(0).author.name, QStringLiteral("Bia Souza"));
        // The differing copy must not spread either: the creator of t2 has the same id as the
        // author of m3 and still keeps the shorter name.
        QCOMPARE(second.createdBy.name, QStringLiteral("Bia"));
        // Both tickets are OPEN, so the rows made along with the list are one for each ticket.
        QCOMPARE(read.rows.entries.size(), 2);
    }

    // The list read from its text one ticket at a time gives what reading the whole reply gives,
    // for every shape of reply, and the same failure where it fails.
    void listTextReadsAsWhole_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray a = ticketText(QStringLiteral("t1"), QStringLiteral("Printer"));
        const QByteArray b = ticketText(QStringLiteral("t2"), QStringLiteral("Badge"));
        // Fields stand before and after the list, one with an array nested in it, so the reader
        // has to step over what is not the list.
        QTest::newRow("under data") << "{\"total\":2,\"data\":[" + a + "," + b + "],\"more\":{\"x\":[1]}}" << QStringLiteral("t1:Printer,t2:Badge");
        QTest::newRow("bare list") << "[" + a + "]" << QStringLiteral("t1:Printer");
        QTest::newRow("empty list") << QByteArray("{\"data\":[]}") << QString();
        // Not taken as it stands by the one-at-a-time reading: read whole.
        QTest::newRow("escaped key") << "{\"d\\u0061ta\":[" + a + "]}" << QStringLiteral("t1:Printer");
        // No result is written by hand for a repeated key: the row expects whatever comes of
        // parsing the same text whole, whichever of the two lists that keeps.
        QTest::newRow("data twice") << "{\"data\":[" + a + "],\"data\":[" + b + "]}"
                                    << outcomeOf([] {
                                           return support_api::readTicketList(
                                               QJsonDocument::fromJson("{\"data\":[" + ticketText(QStringLiteral("t1"), QStringLiteral("Printer"))
                                                                       + "],\"data\":[" + ticketText(QStringLiteral("t2"), QStringLiteral("Badge")) + "]}")
                                                   .object(),
                                               {}, TicketRowsFor());
                                       });
        QTest::newRow("no list") << QByteArray("{\"data\":{}}") << QStringLiteral("error: FormatException");
        QTest::newRow("not an object") << QByteArray("{\"data\":[7]}") << QStringLiteral("error: FormatException");
        QTest::newRow("ticket without title") << QByteArray("{\"data\":[{\"id\":\"t1\"}]}") << QStringLiteral("error: FormatException");
        QTest::newRow("empty body") << QByteArray() << QStringLiteral("error: FormatException");
        // The expected failure is taken from another broken body, a lone brace, so a text cut
        // inside the list must fail just as one cut at its start.
        QTest::newRow("not JSON") << QByteArray("{\"data\":[") << outcomeOf([] {
            return support_api::readTicketList(rawReply(QByteArray("{")), {}, TicketRowsFor());
        });
    }
    void listTextReadsAsWhole()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(outcomeOf([&body] { return support_api::readTicketList(rawReply(body), {}, TicketRowsFor()); }), expected);
        // The second comparison needs a body that parses to an object. "under data" is therefore
        // read both ways, while "bare list", whose top level is an array, and the rows that expect
        // an error are read from text only.
        if (!body.isEmpty() && !expected.startsWith(QLatin1String("error")) && QJsonDocument::fromJson(body).isObject())
            QCOMPARE(outcomeOf([&body] { return support_api::readTicketList(QJsonDocument::fromJson(body).object(), {}, TicketRowsFor()); }),
                     expected);
    }

private:
    std::unique_ptr<EndpointFixture> f;
};

ORVO_TEST_GUILESS_MAIN(TstSupportApi)
#include "tst_support_api.moc"
