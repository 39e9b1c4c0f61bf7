// The HTTP clients every part of the application gets from the factory: which cookies they send
// and which redirects they follow, against stand-in servers on several origins.
#include "core/api_config.h"
#include "core/http_client_factory.h"
#include "stand_in_backend.h"
#include "test_main.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace orvo;
using standin::Request;
using standin::Response;

namespace {

// Checks the clients of HttpClientFactory from the receiving side: three local servers record what
// reaches them. init() starts the servers, makes one of them the configured base URL and gives
// each a /file route that answers with its own origin and sets a cookie. A data row names a client
// and one or two servers, which makeClient() and server() resolve; fetch() sends the request and
// the server's record is then compared. Cut-short bodies take another path, where a hand-built
// FinishedReply goes straight to transferFailure() and no network is involved.
std::unique_ptr<QNetworkAccessManager> makeClient(const QString& kind)
{
    // With no parent the pointer is the only owner. Any kind but "backend" gives the plain client.
    return std::unique_ptr<QNetworkAccessManager>(kind == QLatin1String("backend") ? HttpClientFactory::backendClient(nullptr)
                                                                                   : HttpClientFactory::plainClient(nullptr));
}

// Sends a GET and waits for its end; the caller owns the reply.
std::unique_ptr<QNetworkReply> fetch(QNetworkAccessManager& client, QNetworkRequest request)
{
    // Qt makes the reply a child of the client, so a caller has to let go of it before the client;
    // declared after the client, it is destroyed first.
    std::unique_ptr<QNetworkReply> reply(client.get(request));
    if (!reply->isFinished()) {
        // A finished reply signals no more, so waiting for it would use up the whole ten seconds.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        finished.wait(10000);
    }
    return reply;
}

// A finished reply as Qt hands one over, built by hand: Qt itself reports a 200 cut short by a
// closing peer as RemoteHostClosedError most of the time and as no error now and then.
class FinishedReply : public QNetworkReply {
public:
    // The setters used here are protected in QNetworkReply, which is why a subclass is needed to
    // fill in a reply.
    FinishedReply(int status, QNetworkReply::NetworkError error, const QByteArray& body, const QList<std::pair<QByteArray, QByteArray>>& headers)
        : m_body(body)
    {
        setUrl(QUrl(QStringLiteral("http://127.0.0.2:8080/api/items")));
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        for (const auto& [name, value] : headers) {
            setRawHeader(name, value);
            // Sets the length as a number too, so it can be read through header() as well as
            // rawHeader().
            if (name == "Content-Length") setHeader(QNetworkRequest::ContentLengthHeader, value.toLongLong());
        }
        if (error != QNetworkReply::NoError) setError(error, QStringLiteral("Connection closed"));
        // QIODevice gives out no data until it is open.
        open(QIODevice::ReadOnly);
        setFinished(true);
    }
    void abort() override {}
    // Adds what QIODevice has already buffered to what is still unread here. With a body of 3
    // bytes that is 3 + 0 before a read and 0 + 3 once the base class has buffered them all.
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        // Never more than is left, and 0 at the end.
        const qint64 n = std::min(max, qint64(m_body.size()) - m_read);
        std::copy_n(m_body.constData() + m_read, n, data);
        m_read += n;
        return n;
    }

private:
    QByteArray m_body;
    // Bytes already handed to the base class, between 0 and the size of m_body.
    qint64 m_read = 0;
};

}  // namespace

class TestHttpClientFactory : public QObject {
    Q_OBJECT

    std::unique_ptr<standin::StandInBackend> backend;
    std::unique_ptr<standin::StandInBackend> otherHost;
    // Shares the backend's address and differs only in its port.
    std::unique_ptr<standin::StandInBackend> otherPort;

    standin::StandInBackend& server(const QString& name)
    {
        if (name == QLatin1String("other host")) return *otherHost;
        if (name == QLatin1String("other port")) return *otherPort;
        // The name "https" also ends up here: that row redirects to the backend's own host and
        // port with another scheme.
        return *backend;
    }

private slots:
    void init()
    {
        backend = std::make_unique<standin::StandInBackend>();
        otherHost = std::make_unique<standin::StandInBackend>();
        otherPort = std::make_unique<standin::StandInBackend>();
        QVERIFY(backend->listen());
        QVERIFY(otherHost->listen(QHostAddress(QStringLiteral("127.0.0.3"))));
        QVERIFY(otherPort->listen());
        // The origin includes the port, so this waits until the backend listens.
        ApiConfig::setBaseUrlForTesting(backend->origin().toString());
        for (standin::StandInBackend* s : {backend.get(), otherHost.get(), otherPort.get()}) {
            // The body tells a test which server answered a followed redirect.
            s->route("GET", QStringLiteral("/file"), [s](const Request&) {
                return Response::text(s->origin().toString()).withHeader("Set-Cookie", "jar=1; Path=/");
            });
        }
    }
    void cleanup()
    {
        ApiConfig::setBaseUrlForTesting(QString());
        otherPort.reset();
        otherHost.reset();
        backend.reset();
    }

    void cookiesGoOnlyFromTheBackendClientToTheBackend_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("sent");
        QTest::newRow("backend client, backend") << "backend" << "backend" << true;
        QTest::newRow("backend client, other host") << "backend" << "other host" << false;
        // Cookie rules in general ignore the port, so this row asks for more than a cookie jar
        // would give.
        QTest::newRow("backend client, other port") << "backend" << "other port" << false;
        QTest::newRow("plain client, backend") << "plain" << "backend" << false;
        QTest::newRow("plain client, other host") << "plain" << "other host" << false;
    }

    void cookiesGoOnlyFromTheBackendClientToTheBackend()
    {
        QFETCH(QString, client);
        QFETCH(QString, target);
        QFETCH(bool, sent);
        const auto http = makeClient(client);
        standin::StandInBackend& to = server(target);
        // A cookie an answer sets is kept nowhere.
        fetch(*http, QNetworkRequest(to.url(QStringLiteral("/file"))));
        QVERIFY(!to.lastRequest("GET", QStringLiteral("/file"))->hasHeader("Cookie"));

        QNetworkRequest request(to.url(QStringLiteral("/file")));
        request.setRawHeader("Cookie", "auth_session=s1");
        fetch(*http, request);
        const Request* received = to.lastRequest("GET", QStringLiteral("/file"));
        // The whole value is compared, so a remembered jar=1 beside the given cookie would fail
        // too.
        QCOMPARE(received->header("Cookie"), sent ? QByteArray("auth_session=s1") : QByteArray());
        QCOMPARE(to.countRequests(), 2);
    }

    void bodiesAreMeasuredAgainstTheirLength_data()
    {
        using Headers = QList<std::pair<QByteArray, QByteArray>>;
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<bool>("cut");
        const auto reset = int(QNetworkReply::RemoteHostClosedError);
        const auto none = int(QNetworkReply::NoError);
        const auto conflict = int(QNetworkReply::ContentConflictError);
        QTest::newRow("200 whole") << 200 << none << QByteArray("[1]") << Headers{{"Content-Length", "3"}} << false;
        // Nothing to measure against, so the body is taken as whole.
        QTest::newRow("200 without a length") << 200 << none << QByteArray("[1]") << Headers{} << false;
        // 3 bytes of the 40 announced: the length alone must reveal the cut.
        QTest::newRow("200 cut, Qt says no error") << 200 << none << QByteArray("[1]") << Headers{{"Content-Length", "40"}} << true;
        QTest::newRow("200 cut, Qt says closed") << 200 << reset << QByteArray("[1]") << Headers{{"Content-Length", "40"}} << true;
        // An HTTP error whose 2 bytes all came is an answer, not a failed transfer.
        QTest::newRow("409 whole") << 409 << conflict << QByteArray("{}") << Headers{{"Content-Length", "2"}} << false;
        QTest::newRow("409 cut") << 409 << conflict << QByteArray("{\"e") << Headers{{"Content-Length", "30"}} << true;
        // The 40 counts compressed bytes while the body is the 9 decoded ones, so the two cannot
        // be compared.
        QTest::newRow("gzip, decoded by Qt") << 200 << none << QByteArray("[1,2,3,4]")
                                             << Headers{{"Content-Length", "40"}, {"Content-Encoding", "gzip"}} << false;
    }

    void bodiesAreMeasuredAgainstTheirLength()
    {
        using Headers = QList<std::pair<QByteArray, QByteArray>>;
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QByteArray, body);
        QFETCH(Headers, headers);
        QFETCH(bool, cut);
        const FinishedReply reply(status, QNetworkReply::NetworkError(error), body, headers);
        const std::optional<QString> failure = HttpClientFactory::transferFailure(reply);
        if (!cut) {
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            return;
        }
        QVERIFY(failure);
        // FinishedReply never uses these words in its own error text, so they have to come from
        // transferFailure().
        QVERIFY2(failure->contains(QLatin1String("Connection reset by peer")), qPrintable(*failure));
    }

    void redirectsStayOnTheOriginAskedOf_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("looserPolicyAsked");
        for (const char* client : {"backend", "plain"}) {
            QTest::addRow("%s: 302 on the backend", client) << client << "backend" << "backend" << 302 << false;
            QTest::addRow("%s: 308 on another origin", client) << client << "other host" << "other host" << 308 << false;
            QTest::addRow("%s: 302 to another host", client) << client << "backend" << "other host" << 302 << false;
            QTest::addRow("%s: 301 to another port", client) << client << "backend" << "other port" << 301 << false;
            QTest::addRow("%s: 307 from another origin to the backend", client)
                << client << "other host" << "backend" << 307 << false;
            QTest::addRow("%s: 303 to another host, looser policy asked", client)
                << client << "backend" << "other host" << 303 << true;
        }
        QTest::newRow("backend: 302 to https on the same host and port")
            << "backend" << "backend" << "https" << 302 << false;
    }

    void redirectsStayOnTheOriginAskedOf()
    {
        QFETCH(QString, client);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, status);
        QFETCH(bool, looserPolicyAsked);
        const auto http = makeClient(client);
        standin::StandInBackend& start = server(from);
        QUrl target = server(to).url(QStringLiteral("/file"));
        // Only the scheme changes, so the row shows that an origin is scheme, host and port
        // together. No TLS server is needed, as the redirect must be refused before a connection.
        if (to == QLatin1String("https")) target.setScheme(QStringLiteral("https"));
        // Captured by value, because the server keeps the handler after this function returns.
        start.route("GET", QStringLiteral("/start"),
                    [target, status](const Request&) { return Response::redirect(target.toEncoded(), status); });

        QNetworkRequest request(start.url(QStringLiteral("/start")));
        request.setRawHeader("Cookie", "auth_session=s1");
        // In Qt an attribute on the request overrides the policy of its manager, so the client has
        // to overrule it to refuse here.
        if (looserPolicyAsked)
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        const auto reply = fetch(*http, request);
        // Leaves the body unread, which readAll() below still needs.
        const std::optional<QString> failure = HttpClientFactory::transferFailure(*reply);
        if (from == to) {
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            QCOMPARE(reply->readAll(), server(to).origin().toString().toUtf8());
            QCOMPARE(server(to).countRequests("GET", QStringLiteral("/file")), 1);
            // The cookie follows a redirect only where it went in the first place.
            const bool withCookie = client == QLatin1String("backend") && to == QLatin1String("backend");
            QCOMPARE(server(to).lastRequest("GET", QStringLiteral("/file"))->hasHeader("Cookie"), withCookie);
            return;
        }
        // Refused before anything went to the other origin.
        QVERIFY(failure);
        QVERIFY2(failure->startsWith(QLatin1String("RedirectException")), qPrintable(*failure));
        QCOMPARE(server(to).countRequests("GET", QStringLiteral("/file")), 0);
    }
};

ORVO_TEST_GUILESS_MAIN(TestHttpClientFactory)
#include "tst_http_client_factory.moc"
