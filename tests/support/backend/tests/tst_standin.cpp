#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

#include <memory>

using namespace orvo::standin;

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Plain copies of what a QNetworkReply held, since finish() deletes the reply before a test looks
// at the result.
struct Reply
{
    // Stays 0 when no status line arrived, because the missing attribute converts to 0;
    // droppedConnection() relies on that.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<QNetworkCookie> cookies;
    QByteArray setCookie;  // the Set-Cookie lines as Qt joined them
    Headers headers;

    // A body that isn't a JSON object, such as "[1]" or broken text, gives an empty object, so a
    // check of expected fields fails as an ordinary mismatch.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    // Returns the first header whose name matches in any case. An absent header gives a null
    // array, which compares equal to an empty value.
    QByteArray header(QByteArrayView name) const
    {
        for (const auto& [key, value] : headers) {
            if (name.compare(key, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};

// Statuses of the complete HTTP answers in raw bytes, in order.
QList<int> answerStatuses(const QByteArray& data)
{
    QList<int> statuses;
    qsizetype pos = 0;
    // Each pass takes one answer: the head up to the blank line, then as many bytes as its
    // Content-Length says. An incomplete head or body ends the loop, so the caller can parse the
    // same buffer again once more has arrived.
    while (true) {
        const qsizetype headEnd = data.indexOf("\r\n\r\n", pos);
        if (headEnd < 0)
            break;
        const QByteArray head = data.sliced(pos, headEnd - pos);
        // Without a Content-Length line the body counts as empty, and the next answer is looked
        // for right after the blank line.
        qsizetype length = 0;
        // Splitting at "\n" leaves a "\r" on the lines, which trimmed() removes before the number
        // is parsed. The 15 below is the length of "content-length:".
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line itself: with the head ending at 30 and a length of 2, the answer
        // is complete at 36 bytes.
        if (data.size() < headEnd + 4 + length)
            break;
        // In "HTTP/1.1 201 Created" the version and the space fill offsets 0 to 8, so the status
        // is the three characters from 9.
        statuses.append(head.mid(9, 3).toInt());
        pos = headEnd + 4 + length;
    }
    return statuses;
}

} // namespace

// QtTest finds the tests by their slot names: X_data() fills the table from which X() fetches one
// row per run, so the two must be renamed together. One object serves the whole run, which is why
// state in its members has to be set back in init().
class TstStandIn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void routing_data();
    void routing();
    void queryDecoding_data();
    void queryDecoding();
    void keepAliveReusesConnection();
    void rawProtocol_data();
    void rawProtocol();
    void repeatedSetCookieStaysSeparate();
    void multipartUpload();

    void overrides_data();
    void overrides();
    void heldAnswerDoesNotBlockOthers();
    void delayedAnswerWaitsItsTime();
    void droppedConnection_data();
    void droppedConnection();
    void answerCutShort();

    void loginFlow();
    void ticketsOutliveTheServer();
    void loginRefused_data();
    void loginRefused();
    void meRefused_data();
    void meRefused();
    void switchRole_data();
    void switchRole();
    void sessionsOutliveTheServer();

    void webSocketRoundTrip();
    void webSocketPing_data();
    void webSocketPing();
    void webSocketDropAndClose_data();
    void webSocketDropAndClose();

private:
    // Returns while the request is still under way, which a test needs to have two requests open
    // at once. The caller owns the reply until it hands it to finish().
    QNetworkReply* start(const QByteArray& method, const QString& encodedTarget, const QByteArray& body = {},
                         const Headers& headers = {});
    // Takes ownership: the pointer is dead once this returns.
    Reply finish(QNetworkReply* reply);
    Reply send(const QByteArray& method, const QString& encodedTarget, const QByteArray& body = {},
               const Headers& headers = {})
    {
        return finish(start(method, encodedTarget, body, headers));
    }
    // Null when the handshake isn't done within five seconds, so callers check the pointer before
    // using it.
    std::unique_ptr<QWebSocket> openSocket(const QString& encodedQuery, const QStringList& subprotocols = {});

    // Declared before m_network, so that the client is destroyed before the server also when the
    // members go by themselves.
    std::unique_ptr<StandInBackend> m_backend;
    std::unique_ptr<QNetworkAccessManager> m_network;
    // Counts runs of the /api/items/{id} handler. An override that answers in the handler's place
    // leaves it unchanged, which is how the tests tell the two apart.
    int m_itemCalls = 0;
};

void TstStandIn::init()
{
    m_backend = std::make_unique<StandInBackend>();
    // No port is asked for here, so the tests read the one in use from port() instead of assuming
    // a number.
    QVERIFY(m_backend->listen());
    QCOMPARE(m_backend->origin().toString(), QStringLiteral("http://127.0.0.2:%1").arg(m_backend->port()));
    m_network = std::make_unique<QNetworkAccessManager>();
    // Keeps a proxy set for the application or the system from coming between the client and the
    // loopback address.
    m_network->setProxy(QNetworkProxy::NoProxy);
    m_itemCalls = 0;

    // Makes handlers that answer with the name of the chosen route and its decoded parameters, so
    // a test sees both in the body. The name is kept as a bare pointer, so it must outlive the
    // route; the callers pass string literals.
    auto echo = [](const char* name) {
        return [name](const Request& r) {
            QJsonObject params;
            for (auto it = r.params.cbegin(); it != r.params.cend(); ++it)
                params.insert(it.key(), it.value());
            return Response::json(QJsonObject{{"route", name}, {"params", params}});
        };
    };
    m_backend->route("GET", "/", echo("root"));
    // Added before the literal /api/bookings/pending. A router that simply took the first match
    // would answer "one" for that path and fail the "literal beats parameter" row.
    m_backend->route("GET", "/api/bookings/{id}", echo("one"));
    m_backend->route("GET", "/api/bookings/pending", echo("pending"));
    m_backend->route("GET", "/api/bookings/{id}/rooms/{room}", echo("room"));
    // The path chooses the status, so /status/203 is answered with 203. That lets rawProtocol()
    // tell pipelined answers apart by status alone.
    m_backend->route("GET", "/status/{code}",
                     [](const Request& r) { return Response::json(QJsonObject{}, r.params["code"].toInt()); });
    // The same under POST, for the raw requests that carry a body or a Content-Length.
    m_backend->route("POST", "/status/{code}",
                     [](const Request& r) { return Response::json(QJsonObject{}, r.params["code"].toInt()); });
    m_backend->route("GET", "/api/items/{id}", [this](const Request&) {
        ++m_itemCalls;
        return Response::json(QJsonObject{{"ok", true}});
    });
}

void TstStandIn::cleanup()
{
    // The client goes first, so that a reply left open by a test that failed early doesn't see the
    // server's connections close under it.
    m_network.reset();
    m_backend.reset();
}

QNetworkReply* TstStandIn::start(const QByteArray& method, const QString& encodedTarget, const QByteArray& body,
                                 const Headers& headers)
{
    // The target must already be percent-encoded; routing() checks that it reaches the server byte
    // for byte.
    QNetworkRequest request(m_backend->url(encodedTarget));
    // Cookies are the test's business, not the access manager's.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    // Manual loading lets a Cookie header from the caller go out as it stands, and manual saving
    // keeps a login's cookie out of the jar. So a request is signed in only when the test passes
    // the cookie itself.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A non-empty body is labelled as JSON even when it isn't, as in the "not JSON" login row.
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Set after the content type, so a caller's own Content-Type would replace it. Of two entries
    // with the same name the last one stays.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    // One way out for all methods, so that a data row can name the method as plain bytes, such as
    // PUT.
    return m_network->sendCustomRequest(request, method, body);
}

Reply TstStandIn::finish(QNetworkReply* reply)
{
    // Deletes the reply on return, after everything needed has been copied into r.
    std::unique_ptr<QNetworkReply> owner(reply);
    // A reply may have finished while another send() was running the event loop. Its signal
    // wouldn't come again, and waiting for it would cost the full ten seconds.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A timeout isn't reported here but shows in the fields, for example as status 0 when no
        // head arrived.
        finished.wait(10000);
    }
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.error = reply->error();
    r.body = reply->readAll();
    r.cookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    // Kept as text besides the parsed cookies, because loginFlow() checks the SameSite and Max-Age
    // attributes in it.
    r.setCookie = reply->rawHeader("Set-Cookie");
    r.headers = reply->rawHeaderPairs();
    return r;
}

std::unique_ptr<QWebSocket> TstStandIn::openSocket(const QString& encodedQuery, const QStringList& subprotocols)
{
    auto socket = std::make_unique<QWebSocket>();
    socket->setProxy(QNetworkProxy::NoProxy);
    // Set up before open(), so that the signal can't be missed.
    QSignalSpy connected(socket.get(), &QWebSocket::connected);
    QWebSocketHandshakeOptions options;
    options.setSubprotocols(subprotocols);
    QUrl url = m_backend->url("/ws?" + encodedQuery);
    // url() gives an http address. Only the scheme has to change, as WebSockets are served on the
    // same port.
    url.setScheme("ws");
    socket->open(url, options);
    if (!connected.wait(5000))
        return nullptr;
    return socket;
}

// --- HTTP ---------------------------------------------------------------------------------

void TstStandIn::routing_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("route");  // empty: the 404 answer
    QTest::addColumn<QJsonObject>("params");

    // The path has to be split into segments before it is decoded. Decoding first would turn %2F
    // into a slash, making two segments of a%2Fb%3Fc%23d, and the route for one {id} would no
    // longer match.
    QTest::newRow("encoded delimiters stay in the segment")
        << QByteArray("GET") << "/api/bookings/a%2Fb%3Fc%23d" << 200 << "one" << QJsonObject{{"id", "a/b?c#d"}};
    QTest::newRow("utf-8") << QByteArray("GET") << "/api/bookings/caf%C3%A9" << 200 << "one"
                           << QJsonObject{{"id", "café"}};
    // Unlike in a query, where queryDecoding() expects a plus to become a space.
    QTest::newRow("plus is literal in a path")
        << QByteArray("GET") << "/api/bookings/a+b" << 200 << "one" << QJsonObject{{"id", "a+b"}};
    QTest::newRow("literal beats parameter")
        << QByteArray("GET") << "/api/bookings/pending" << 200 << "pending" << QJsonObject{};
    QTest::newRow("two parameters") << QByteArray("GET") << "/api/bookings/7/rooms/r%201" << 200 << "room"
                                    << QJsonObject{{"id", "7"}, {"room", "r 1"}};
    QTest::newRow("root") << QByteArray("GET") << "/" << 200 << "root" << QJsonObject{};
    // The trailing slash leaves an empty last segment, and a parameter needs at least one
    // character to match.
    QTest::newRow("empty parameter") << QByteArray("GET") << "/api/bookings/" << 404 << "" << QJsonObject{};
    // Four segments fit neither of the parameter routes from init(): /api/bookings/{id} has three
    // and /api/bookings/{id}/rooms/{room} has five.
    QTest::newRow("extra segment") << QByteArray("GET") << "/api/bookings/a/b" << 404 << "" << QJsonObject{};
    QTest::newRow("unknown path") << QByteArray("GET") << "/api/nothing" << 404 << "" << QJsonObject{};
    // The path is known, but not for PUT. The answer is the same 404 as for an unknown path, not a
    // 405.
    QTest::newRow("other method") << QByteArray("PUT") << "/api/bookings/1" << 404 << "" << QJsonObject{};
}

void TstStandIn::routing()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(QString, route);
    QFETCH(QJsonObject, params);

    const Reply reply = send(method, target);
    QCOMPARE(reply.status, status);
    QCOMPARE(m_backend->lastRequest()->rawPath, target.toUtf8());  // sent as written
    if (route.isEmpty()) {
        QCOMPARE(reply.json(), QJsonObject({{"error", "Not found"}}));
    } else {
        QCOMPARE(reply.json().value("route").toString(), route);
        QCOMPARE(reply.json().value("params").toObject(), params);
    }
}

void TstStandIn::queryDecoding_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");  // null: absent

    QTest::newRow("percent space") << "q=a%20b" << "q" << "a b";
    QTest::newRow("plus is a space") << "q=a+b" << "q" << "a b";
    QTest::newRow("encoded plus") << "q=a%2Bb" << "q" << "a+b";
    // The query is split at & and = before its parts are decoded. Decoding first would turn
    // %26%3D%23 into delimiters and cut the value apart.
    QTest::newRow("encoded delimiters") << "q=%26%3D%23&x=1" << "q" << "&=#";
    QTest::newRow("utf-8") << "q=caf%C3%A9" << "q" << "café";
    QTest::newRow("encoded key") << "a%20b=1" << "a b" << "1";
    QTest::newRow("empty value") << "q=&x=1" << "q" << "";
    QTest::newRow("first of repeated") << "q=1&q=2" << "q" << "1";
    QTest::newRow("absent") << "x=1" << "q" << QString();
}

void TstStandIn::queryDecoding()
{
    QFETCH(QString, query);
    QFETCH(QString, key);
    QFETCH(QString, value);

    QCOMPARE(send("GET", "/api/bookings/1?" + query).status, 200);
    // The path given here is shorter than the one requested, /api/bookings/1: lastRequest() also
    // finds requests below the path it is given.
    const Request* request = m_backend->lastRequest("GET", "/api/bookings");
    QVERIFY(request);
    QCOMPARE(request->rawQuery, query.toUtf8());
    QCOMPARE(request->path, QStringLiteral("/api/bookings/1"));
    QCOMPARE(request->queryValue(key), value);
    // Needed besides the comparison above, because a null QString equals an empty one. Only this
    // line tells the "absent" row from the "empty value" row.
    QCOMPARE(request->queryValue(key).isNull(), value.isNull());
}

void TstStandIn::keepAliveReusesConnection()
{
    // The requests run one after the other, so the second can take over the idle connection of the
    // first. Two at once would make the client open another one.
    QCOMPARE(send("GET", "/api/bookings/1").status, 200);
    QCOMPARE(send("POST", "/status/201", R"({"a":1})").status, 201);
    const QList<Request> log = m_backend->requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].connectionId, log[1].connectionId);
    QCOMPARE(log[1].json(), QJsonValue(QJsonObject{{"a", 1}}));
    QCOMPARE(log[1].header("content-type"), QByteArray("application/json"));
}

void TstStandIn::rawProtocol_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("statuses");
    // Whether the server closes the connection after its last answer.
    QTest::addColumn<bool>("closed");

    // All three requests arrive in one write. Exactly two body bytes must be taken for the second
    // one, or "hi" would end up in the request line of the third.
    QTest::newRow("pipelined requests answered in order")
        << QByteArray("GET /status/201 HTTP/1.1\r\nHost: x\r\n\r\n"
                      "POST /status/202 HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi"
                      "GET /status/203 HTTP/1.1\r\n\r\n")
        << QList<int>{201, 202, 203} << false;
    // HTTP/1.0 has no persistent connections unless the client asks for one, so the answer is
    // followed by a close.
    QTest::newRow("HTTP/1.0 closes") << QByteArray("GET /status/200 HTTP/1.0\r\n\r\n") << QList<int>{200} << true;
    QTest::newRow("Connection: close")
        << QByteArray("GET /status/200 HTTP/1.1\r\nConnection: close\r\n\r\n") << QList<int>{200} << true;
    // From this row on the server refuses the request itself. Where the next request would begin
    // is then uncertain, so each row expects a single answer and a closed connection.
    QTest::newRow("malformed request line") << QByteArray("GARBAGE\r\n\r\n") << QList<int>{400} << true;
    QTest::newRow("header without colon")
        << QByteArray("GET / HTTP/1.1\r\nHost 127.0.0.2\r\n\r\n") << QList<int>{400} << true;
    // A line starting with a space would continue the header above it in the old folded form,
    // which is refused rather than joined.
    QTest::newRow("folded header")
        << QByteArray("GET / HTTP/1.1\r\nX-A: 1\r\n  2\r\n\r\n") << QList<int>{400} << true;
    // The letter z is no hex digit, so %zz can't be decoded. The 400 comes before routing, which
    // would have given 404.
    QTest::newRow("broken escape") << QByteArray("GET /api/x%zz HTTP/1.1\r\n\r\n") << QList<int>{400} << true;
    QTest::newRow("absolute target") << QByteArray("GET http://x/ HTTP/1.1\r\n\r\n") << QList<int>{400} << true;
    QTest::newRow("unsupported version") << QByteArray("GET / HTTP/2.0\r\n\r\n") << QList<int>{400} << true;
    // A lenient parser would read 12 from "12abc" and then wait for a body that never comes.
    QTest::newRow("invalid length")
        << QByteArray("POST /status/200 HTTP/1.1\r\nContent-Length: 12abc\r\n\r\n") << QList<int>{400} << true;
    // The two lengths disagree on where the body ends: taking 2 would leave the "c" to begin the
    // next request.
    QTest::newRow("conflicting lengths")
        << QByteArray("POST /status/200 HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc")
        << QList<int>{400} << true;
    // 64 * 1024 * 1024 is 67108864, so this length is one byte over. No body is sent, which means
    // the refusal has to come from the header alone.
    QTest::newRow("body over 64 MiB")
        << QByteArray("POST /status/200 HTTP/1.1\r\nContent-Length: 67108865\r\n\r\n") << QList<int>{413} << true;
    // The body is correctly chunked and empty; it is the encoding that isn't supported, hence 501
    // and not 400.
    QTest::newRow("chunked body")
        << QByteArray("POST /status/200 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
        << QList<int>{501} << true;
    // The head has no closing blank line, so the server must refuse it while it is still
    // incomplete instead of collecting more bytes.
    QTest::newRow("header section too large")
        << QByteArray("GET / HTTP/1.1\r\nX-Big: " + QByteArray(70 * 1024, 'a')) << QList<int>{431} << true;
    // The length matches the seven bytes of "garbage", so the request is framed correctly. What
    // fails is the multipart parsing, as the body never shows the boundary.
    QTest::newRow("malformed multipart")
        << QByteArray("POST /status/200 HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=xyz\r\n"
                      "Content-Length: 7\r\n\r\ngarbage")
        << QList<int>{400} << true;
}

void TstStandIn::rawProtocol()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, closed);

    // A bare socket, because QNetworkAccessManager builds requests itself and couldn't send
    // malformed ones.
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress("127.0.0.2"), m_backend->port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(bytes);
    QByteArray received;
    // Connecting after the write loses nothing: the answer is read only once the event loop runs,
    // which happens in the comparison below.
    connect(&socket, &QTcpSocket::readyRead, this, [&] { received += socket.readAll(); });
    // Parses the whole buffer again on each try, so an answer that arrives in several pieces
    // counts once it is complete.
    QTRY_COMPARE(answerStatuses(received), statuses);
    // The close may be seen a little later than the last bytes, so it is waited for. An open
    // connection is checked once, right after the last answer.
    if (closed)
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    else
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
}

void TstStandIn::repeatedSetCookieStaysSeparate()
{
    // Two withHeader() calls with the same name must give two header lines. Cookies can't be
    // joined into one comma-separated line, as a comma may also stand inside an Expires date.
    m_backend->route("GET", "/cookies", [](const Request&) {
        return Response::empty(200).withHeader("Set-Cookie", "a=1; Path=/").withHeader("Set-Cookie", "b=2; Path=/");
    });
    const Reply reply = send("GET", "/cookies");
    QCOMPARE(reply.cookies.size(), 2);
    QCOMPARE(reply.cookies[0].name(), QByteArray("a"));
    QCOMPARE(reply.cookies[1].value(), QByteArray("2"));
}

void TstStandIn::multipartUpload()
{
    // File bytes that look like a delimiter, with NULs and line ends.
    const QByteArray fileBytes = QByteArray("\x89PNG\r\n\0\0\r\n--boundary\r\n--", 24) + QByteArray(100000, 'x');
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart title;
    title.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="title")");
    title.setBody("Quarterly report");
    QHttpPart file;
    // The name carries escaped quotes and a leading "../". The checks below expect the escapes
    // undone and the rest of the name kept as it was sent.
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   R"(form-data; name="file"; filename="../report \"v2\".png")");
    file.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
    file.setBody(fileBytes);
    multi->append(title);
    multi->append(file);

    // Goes around start(), because Qt's multipart overload of post() writes the Content-Type with
    // the boundary itself.
    QNetworkRequest request(m_backend->url("/api/upload"));
    std::unique_ptr<QNetworkReply> reply(m_network->post(request, multi));
    // Qt reads the parts while it sends, so they must live as long as the reply. As the reply's
    // child they are deleted together with it.
    multi->setParent(reply.get());
    // release() hands the reply over to finish(); if both owned it, it would be deleted twice.
    QCOMPARE(finish(reply.release()).status, 404);  // no such route; the parts are still read

    const Request* received = m_backend->lastRequest("POST", "/api/upload");
    QVERIFY(received);
    QCOMPARE(received->parts.size(), 2);
    // A part sent without a file name counts as a plain field.
    QVERIFY(!received->parts[0].isFile());
    QCOMPARE(received->part("title")->data, QByteArray("Quarterly report"));
    const MultipartPart* filePart = received->part("file");
    QVERIFY(filePart);
    QCOMPARE(filePart->fileName, QString(R"(../report "v2".png)"));
    QCOMPARE(filePart->contentType, QByteArray("image/png"));
    // Byte for byte, 100,024 in all: a parser that stopped at a NUL or at the text "--boundary"
    // would return less.
    QCOMPARE(filePart->data, fileBytes);
}

// --- overrides ----------------------------------------------------------------------------

void TstStandIn::overrides_data()
{
    // True takes overrideNext(), which one request uses up; false takes setOverride(), which stays
    // until clearOverrides().
    QTest::addColumn<bool>("once");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");  // -1: none
    QTest::addColumn<QByteArray>("body");  // null: none
    QTest::addColumn<QList<int>>("statuses");  // of two successive requests
    QTest::addColumn<QList<QByteArray>>("bodies");
    // How many of the two requests reached the real handler.
    QTest::addColumn<int>("handlerCalls");

    const QByteArray ok = R"({"ok":true})";
    // The first request uses up the override and the second gets the handler's answer, so the
    // handler runs once.
    QTest::newRow("status and body once")
        << true << "/api/items/1" << 503 << QByteArray(R"({"error":"down"})") << QList<int>{503, 200}
        << QList<QByteArray>{R"({"error":"down"})", ok} << 1;
    // A status alone replaces the whole answer: the body is empty and the handler isn't run.
    QTest::newRow("status until cleared")
        << false << "/api/items/1" << 500 << QByteArray() << QList<int>{500, 500} << QList<QByteArray>{"", ""}
        << 0;
    // With a body alone the status is 200, and text that isn't valid JSON goes out unchanged. That
    // lets a client's parser be tested.
    QTest::newRow("malformed body") << false << "/api/items/1" << -1 << QByteArray("{broken")
                                    << QList<int>{200, 200} << QList<QByteArray>{"{broken", "{broken"} << 0;
    // The override is set on the route's pattern and still catches the concrete /api/items/1.
    QTest::newRow("pattern path") << true << "/api/items/{id}" << 404 << QByteArray("{}") << QList<int>{404, 200}
                                  << QList<QByteArray>{"{}", ok} << 1;
    QTest::newRow("other path untouched")
        << false << "/api/items/2" << 500 << QByteArray() << QList<int>{200, 200} << QList<QByteArray>{ok, ok} << 2;
}

void TstStandIn::overrides()
{
    QFETCH(bool, once);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QList<int>, statuses);
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(int, handlerCalls);

    Override hook;
    // The fields are set only when the row names them, because an unset field and an empty one
    // differ: a null body column leaves hook.body unset, while "{}" sets it.
    if (status >= 0)
        hook.status = status;
    if (!body.isNull())
        hook.body = body;
    hook.headers = {{"X-Hook", "yes"}};
    if (once)
        m_backend->overrideNext("GET", path, hook);
    else
        m_backend->setOverride("GET", path, hook);

    for (int i = 0; i < 2; ++i) {
        const Reply reply = send("GET", "/api/items/1");
        QCOMPARE(reply.status, statuses[i]);
        QCOMPARE(reply.body, bodies[i]);
    }
    QCOMPARE(m_itemCalls, handlerCalls);
    // Overridden requests are logged as well, so both count here even in rows where the handler
    // never ran.
    QCOMPARE(m_backend->countRequests("GET", "/api/items"), 2);

    // Headers alone keep the handler's answer.
    m_backend->clearOverrides();
    // An empty method leaves the override open to the GET sent next.
    m_backend->overrideNext({}, "/api/items/1", Override{.headers = {{"X-Hook", "yes"}}});
    const Reply reply = send("GET", "/api/items/1");
    QCOMPARE(reply.body, QByteArray(R"({"ok":true})"));
    QCOMPARE(reply.header("X-Hook"), QByteArray("yes"));
}

void TstStandIn::heldAnswerDoesNotBlockOthers()
{
    m_backend->setOverride("GET", "/api/items/slow", Override{.hold = true});
    // start() and not send(), which would wait for an answer that is being held.
    QNetworkReply* slow = start("GET", "/api/items/slow");
    // Without this wait the fast request could overtake the slow one before it was held, and the
    // test would prove nothing.
    QTRY_COMPARE(m_backend->heldCount(), 1);
    const Reply fast = send("GET", "/api/items/fast");
    QCOMPARE(fast.status, 200);
    QVERIFY(!slow->isFinished());
    QCOMPARE(m_backend->heldCount(), 1);
    // Lets the held answer go. Holding changes only when it is sent, so the handler's status and
    // body are expected below.
    m_backend->releaseHeld();
    QCOMPARE(m_backend->heldCount(), 0);
    const Reply late = finish(slow);
    QCOMPARE(late.status, 200);
    QCOMPARE(late.body, QByteArray(R"({"ok":true})"));
}

void TstStandIn::delayedAnswerWaitsItsTime()
{
    m_backend->setOverride("GET", "/api/items/slow", Override{.delayMs = 300});
    QElapsedTimer timer;
    // Started before the request is sent, so the measured time covers the whole delay.
    timer.start();
    const Reply late = send("GET", "/api/items/slow");
    QCOMPARE(late.status, 200);
    QVERIFY(timer.elapsed() >= 300);  // a lower bound only: the answer never comes early
}

void TstStandIn::droppedConnection_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("at once") << 0;
    QTest::newRow("after a delay") << 100;
}

void TstStandIn::droppedConnection()
{
    QFETCH(int, delayMs);
    // Watches the server's side, to show that a dropped request is still reported.
    QSignalSpy answered(m_backend.get(), &StandInBackend::requestAnswered);
    // Both rows expect the same result: the connection closes without any answer and the handler
    // isn't run, whether at once or after the delay.
    m_backend->setOverride("GET", "/api/items/1", Override{.delayMs = delayMs, .dropConnection = true});
    const Reply reply = send("GET", "/api/items/1");
    QCOMPARE(reply.status, 0);
    QCOMPARE(reply.error, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(m_itemCalls, 0);
    QVERIFY(!answered.isEmpty());
    // The second argument is the status that was sent, 0 when there was no answer.
    QCOMPARE(answered.last().at(1).toInt(), 0);

    // The server carries on.
    m_backend->clearOverrides();
    QCOMPARE(send("GET", "/api/items/1").status, 200);
}

void TstStandIn::answerCutShort()
{
    // A handler's answer and an override: Content-Length promises more than arrives, then the
    // connection closes. Qt usually calls that RemoteHostClosedError, but when the close is read
    // together with the last bytes it may finish the reply with no error at all (about once in
    // 600 runs under load), which is why the client measures every body against its length.
    const auto cutAfterClose = [](const Reply& reply) {
        return reply.error == QNetworkReply::RemoteHostClosedError || reply.error == QNetworkReply::NoError;
    };
    // Sends the three bytes of "[1]" but announces 40. The status and headers arrive whole, so
    // only the body length gives the cut away.
    m_backend->route("GET", "/api/cut", [](const Request&) { return Response::cutShort("[1]", 40); });
    Reply reply = send("GET", "/api/cut");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.header("Content-Length"), QByteArray("40"));
    QCOMPARE(reply.header("Connection"), QByteArray("close"));
    QCOMPARE(reply.body, QByteArray("[1]"));
    QVERIFY2(cutAfterClose(reply), qPrintable(QString::number(reply.error)));

    // The same cut made by an override: 12 bytes arrive of the 5000 announced. It is used up here,
    // so the last request below reaches the ordinary handler.
    m_backend->overrideNext("GET", "/api/items/1", Override{.body = QByteArray(12, 'x'), .announcedLength = 5000});
    reply = send("GET", "/api/items/1");
    QCOMPARE(reply.header("Content-Length"), QByteArray("5000"));
    QCOMPARE(reply.body, QByteArray(12, 'x'));
    QVERIFY2(cutAfterClose(reply), qPrintable(QString::number(reply.error)));

    // The server carries on.
    QCOMPARE(send("GET", "/api/items/1").error, QNetworkReply::NoError);
}

// --- auth ---------------------------------------------------------------------------------

void TstStandIn::loginFlow()
{
    // The JSON returned by addUser() is the yardstick: the login and /api/auth/me must both give
    // exactly this object.
    const QJsonObject user = m_backend->addUser({.email = "ana.admin",
                                                 .name = "Ana Admin",
                                                 .password = "pw-1",
                                                 .role = "ADMIN",
                                                 .areas = {"north"},
                                                 .avatarUrl = "/avatars/ana.png"});
    QCOMPARE(user.value("roles").toArray(), QJsonArray{"ADMIN"});
    QCOMPARE(user.value("accessStatus").toString(), QStringLiteral("APPROVED"));
    QVERIFY(QDateTime::fromString(user.value("createdAt").toString(), Qt::ISODateWithMs).isValid());

    const Reply login = send("POST", "/api/auth/login", R"({"email":"ana.admin","password":"pw-1"})");
    QCOMPARE(login.status, 200);
    QCOMPARE(login.json().value("user").toObject(), user);
    const QJsonObject sessionCookie = login.json().value("sessionCookie").toObject();
    QCOMPARE(sessionCookie.value("name").toString(), QStringLiteral("auth_session"));
    // The token comes in the body and in the Set-Cookie header, and the checks below require the
    // two to agree.
    const QString token = sessionCookie.value("value").toString();
    QVERIFY(token.size() >= 32);
    QCOMPARE(login.cookies.size(), 1);
    QCOMPARE(login.cookies[0].name(), QByteArray("auth_session"));
    QCOMPARE(login.cookies[0].value(), token.toLatin1());
    QCOMPARE(login.cookies[0].path(), QStringLiteral("/"));
    QVERIFY(login.cookies[0].isHttpOnly());
    QVERIFY(login.setCookie.contains("SameSite=Lax"));

    // The session cookie stands between two others, so the server has to pick it out by its name.
    const QByteArray cookie = "theme=dark; auth_session=" + token.toLatin1() + "; lang=pt";
    const Reply me = send("GET", "/api/auth/me", {}, {{"Cookie", cookie}});
    QCOMPARE(me.status, 200);
    QCOMPARE(me.json(), QJsonObject({{"user", user}}));
    QCOMPARE(m_backend->userIdForRequest(*m_backend->lastRequest()), user.value("id").toString());

    const Reply logout = send("POST", "/api/auth/logout", "{}", {{"Cookie", cookie}});
    QCOMPARE(logout.status, 200);
    QCOMPARE(logout.json(), QJsonObject({{"success", true}}));
    // An empty value with Max-Age=0 makes a browser discard the cookie at once.
    QVERIFY(logout.setCookie.startsWith("auth_session=;"));
    QVERIFY(logout.setCookie.contains("Max-Age=0"));

    // Sends the old cookie again on purpose: the session must have ended on the server, not just
    // in the client's cookie store.
    const Reply after = send("GET", "/api/auth/me", {}, {{"Cookie", cookie}});
    QCOMPARE(after.status, 401);
    QCOMPARE(after.json(), QJsonObject({{"error", "Not authenticated"}}));

    // A refused access request signs in: the user carries the refusal and its reason, which the
    // client's pending-approval page shows (a request still waiting is refused, see loginRefused).
    m_backend->addUser({.email = "rita.rejected", .password = "pw", .role = "USER", .accessStatus = "REJECTED",
                        .accessRejectionReason = "Unknown team"});
    const Reply refused = send("POST", "/api/auth/login", R"({"email":"rita.rejected","password":"pw"})");
    QCOMPARE(refused.status, 200);
    QCOMPARE(refused.json().value("user").toObject().value("accessStatus").toString(), QStringLiteral("REJECTED"));
    QCOMPARE(refused.json().value("user").toObject().value("accessRejectionReason").toString(), QStringLiteral("Unknown team"));
}

// With a session file, a server started anew on the same file knows the sessions of its users
// (those of an account it no longer holds, or of another person under the same id, are dropped),
// and a sign-out ends the session for the next server too. The file is the owner's alone.
void TstStandIn::sessionsOutliveTheServer()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("sessions.json");
    // The second email is a parameter, so that usr_2 can be another person after the restart while
    // the id and the password stay the same.
    const auto users = [](StandInBackend& backend, const QString& secondEmail) {
        backend.addUser({.id = "usr_1", .email = "ana.admin", .password = "pw-1", .role = "ADMIN"});
        backend.addUser({.id = "usr_2", .email = secondEmail, .password = "pw-2", .role = "USER"});
    };
    // At both starts the users are added before keepSessionsIn(), so that the accounts are there
    // when sessions are taken up from the file.
    users(*m_backend, "bia.user");
    QVERIFY(m_backend->auth().keepSessionsIn(file));
    const auto signIn = [this](const QByteArray& body) {
        return "auth_session=" + send("POST", "/api/auth/login", body).json().value("sessionCookie").toObject().value("value").toString().toLatin1();
    };
    const QByteArray ana = signIn(R"({"email":"ana.admin","password":"pw-1"})");
    // A second session of the same user. Signing it out must leave the first one alive, before and
    // after the restart.
    const QByteArray anaAgain = signIn(R"({"email":"ana.admin","password":"pw-1"})");
    const QByteArray bia = signIn(R"({"email":"bia.user","password":"pw-2"})");
    QCOMPARE(send("POST", "/api/auth/logout", "{}", {{"Cookie", anaAgain}}).status, 200);
    QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    // The restart: the same address and port, the same file, usr_2 now another person.
    const quint16 port = m_backend->port();
    // The old server has to be gone before the new one is built, as both use the same port and
    // file. Assigning the new one directly would build it first and destroy the old one
    // afterwards.
    m_backend.reset();
    m_backend = std::make_unique<StandInBackend>();
    users(*m_backend, "carlos.user");
    QVERIFY(m_backend->auth().keepSessionsIn(file));
    QVERIFY(m_backend->listen(QHostAddress(QStringLiteral("127.0.0.2")), port));
    QCOMPARE(send("GET", "/api/auth/me", {}, {{"Cookie", ana}}).status, 200);
    QCOMPARE(send("GET", "/api/auth/me", {}, {{"Cookie", ana}}).json().value("user").toObject().value("email").toString(),
             QStringLiteral("ana.admin"));
    // The sign-out was written to the file too; otherwise this session would come back to life
    // with the new server.
    QCOMPARE(send("GET", "/api/auth/me", {}, {{"Cookie", anaAgain}}).status, 401);
    // The id usr_2 still exists but now belongs to carlos.user, so the token of bia.user must not
    // open that account.
    QCOMPARE(send("GET", "/api/auth/me", {}, {{"Cookie", bia}}).status, 401);

    // A file that cannot be read leaves the sessions in memory, with the reason.
    QString error;
    // A folder can't be read as a file, which gives a failure on demand. The session loaded
    // earlier must still work afterwards.
    QVERIFY(!m_backend->auth().keepSessionsIn(folder.path(), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(send("GET", "/api/auth/me", {}, {{"Cookie", ana}}).status, 200);
}

// With a ticket file, a server started anew on it (its demo data made again) shows the tickets and
// messages of the last one, and its new records never take an id the last one gave. A file that
// holds no kept tickets is refused and left as it was.
void TstStandIn::ticketsOutliveTheServer()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("tickets.json");
    // Hides the member start() inside this test; send() goes on using the member. Run for both
    // servers, it makes the demo ticket first and only then takes up the file.
    const auto start = [this, &file] {
        m_backend->addUser({.id = "usr_1", .email = "bia.user", .password = "pw", .role = "USER"});
        // With the counter at 0, newId("tk") gives tk_000001, and gives it again on the second
        // server. The file must therefore raise the counter, or new records would reuse ids
        // already given.
        m_backend->data().tickets.add(QJsonObject{{"id", m_backend->data().newId("tk")}, {"title", "Demo ticket"},
                                                  {"status", "OPEN"}, {"createdById", "usr_1"}, {"messages", QJsonArray()}});
        QVERIFY(m_backend->keepTicketsIn(file));
    };
    start();
    // sessionFor() gives a token without a login request, which keeps the login out of this test.
    const QByteArray bia = "auth_session=" + m_backend->sessionFor("usr_1").toLatin1();
    const Reply created = send("POST", "/api/tickets", R"({"title":"Projector","description":"No signal"})", {{"Cookie", bia}});
    QCOMPARE(created.status, 201);
    const QString ticketId = created.json().value("id").toString();
    const Reply posted = send("POST", "/api/tickets/" + ticketId + "/messages", R"({"content":"Before the restart"})", {{"Cookie", bia}});
    QCOMPARE(posted.status, 201);
    const QString messageId = posted.json().value("id").toString();
    QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    m_backend.reset();
    m_backend = std::make_unique<StandInBackend>();
    start();
    QVERIFY(m_backend->listen());
    // Only tickets are kept in a file here, so the new server doesn't know the first token and a
    // new session is needed.
    const QByteArray again = "auth_session=" + m_backend->sessionFor("usr_1").toLatin1();
    const QJsonObject ticket = send("GET", "/api/tickets/" + ticketId, {}, {{"Cookie", again}}).json();
    QCOMPARE(ticket.value("title").toString(), QStringLiteral("Projector"));
    QCOMPARE(ticket.value("messages").toArray().size(), 1);
    QCOMPARE(ticket.value("messages").toArray().at(0).toObject().value("content").toString(), QStringLiteral("Before the restart"));
    // The demo ticket and "Projector": the demo ticket made again at the second start must not
    // appear twice.
    QCOMPARE(m_backend->data().tickets.size(), 2);
    const Reply after = send("POST", "/api/tickets/" + ticketId + "/messages", R"({"content":"After the restart"})", {{"Cookie", again}});
    QCOMPARE(after.status, 201);
    QVERIFY(after.json().value("id").toString() != messageId);
    // Comparing as text works because the counter is padded to six digits: with equal prefixes,
    // 000009 sorts before 000010, while a bare 9 would sort after 10.
    QVERIFY(after.json().value("id").toString() > messageId);

    // Not a file of kept tickets: refused with the reason, its bytes untouched.
    for (const QByteArray& damaged : {QByteArray("{\"tickets\": [{\"id\": \"tk_1\""), QByteArray(R"({"lastId": 12})")}) {
        // Writes the two damaged contents in turn: JSON cut off in the middle, then valid JSON
        // without any tickets.
        QFile write(file);
        QVERIFY(write.open(QIODevice::WriteOnly | QIODevice::Truncate));
        write.write(damaged);
        // Closing writes the bytes out before the other server reads the file.
        write.close();
        QString error;
        StandInBackend other;
        QVERIFY(!other.keepTicketsIn(file, &error));
        QVERIFY(!error.isEmpty());
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        // A refused file must not be overwritten, since it may hold data someone still wants to
        // recover.
        QCOMPARE(read.readAll(), damaged);
    }
}

void TstStandIn::loginRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown user") << QByteArray(R"({"email":"nobody","password":"pw"})") << 401
                                  << "Invalid credentials";
    // The answer is the same as for an unknown user, so it doesn't tell whether the account
    // exists. The row also shows that the password's case matters.
    QTest::newRow("wrong password") << QByteArray(R"({"email":"joao.user","password":"PW"})") << 401
                                    << "Invalid credentials";
    // The password is right here; the state of the account alone refuses the login.
    QTest::newRow("pending") << QByteArray(R"({"email":"pedro.pending","password":"pw"})") << 401
                             << "Your account is pending approval";
    QTest::newRow("password missing") << QByteArray(R"({"email":"joao.user"})") << 400
                                      << "Email and password are required";
    // Text that can't be parsed has neither field, so it ends in the same answer as a missing
    // password.
    QTest::newRow("not JSON") << QByteArray("email=joao.user") << 400 << "Email and password are required";
}

void TstStandIn::loginRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, error);

    m_backend->addUser({.email = "joao.user", .password = "pw", .role = "USER"});
    m_backend->addUser({.email = "pedro.pending", .password = "pw", .role = "USER", .accessStatus = "PENDING"});
    m_backend->addUser({.email = "rita.rejected", .password = "pw", .role = "USER", .accessStatus = "REJECTED"});
    const Reply reply = send("POST", "/api/auth/login", body);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.json(), QJsonObject({{"error", error}}));
    // A refused login must not leave the client with a session cookie.
    QVERIFY(reply.setCookie.isEmpty());
}

void TstStandIn::meRefused_data()
{
    QTest::addColumn<QByteArray>("cookie");  // %1: a valid session token
    QTest::addColumn<bool>("removeUser");

    QTest::newRow("no cookie") << QByteArray() << false;
    QTest::newRow("unknown token") << QByteArray("auth_session=deadbeef") << false;
    // The token is valid, but a session is looked for only under the name auth_session.
    QTest::newRow("token under another name") << QByteArray("session=%1") << false;
    // The token was valid when it was made; removing the account has to end it.
    QTest::newRow("user gone") << QByteArray("auth_session=%1") << true;
}

void TstStandIn::meRefused()
{
    QFETCH(QByteArray, cookie);
    QFETCH(bool, removeUser);

    const QString id = m_backend->addUser({.email = "joao.user", .password = "pw", .role = "USER"}).value("id").toString();
    // Made for each row, so that the refusals without a cookie or with a wrong token happen while
    // a valid session exists.
    const QString token = m_backend->sessionFor(id);
    if (removeUser)
        QVERIFY(m_backend->auth().removeUser(id));
    Headers headers;
    // Works on a copy, because replace() changes the array in place and the fetched one is const.
    if (!cookie.isEmpty())
        headers.append({"Cookie", QByteArray(cookie).replace("%1", token.toLatin1())});
    const Reply reply = send("GET", "/api/auth/me", {}, headers);
    QCOMPARE(reply.status, 401);
    QCOMPARE(reply.json(), QJsonObject({{"error", "Not authenticated"}}));
}

void TstStandIn::switchRole_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("roleAfter");

    QTest::newRow("assigned role") << true << QByteArray(R"({"role":"MANAGER"})") << 200 << QString() << "MANAGER";
    // The role exists but isn't among the user's own, hence 403; the current role must stay USER.
    QTest::newRow("role not assigned") << true << QByteArray(R"({"role":"ADMIN"})") << 403
                                       << "Role not assigned to user" << "USER";
    QTest::newRow("role missing") << true << QByteArray("{}") << 400 << "Role is required" << "USER";
    QTest::newRow("signed out") << false << QByteArray(R"({"role":"MANAGER"})") << 401 << "Not authenticated"
                                << "USER";
}

void TstStandIn::switchRole()
{
    QFETCH(bool, signedIn);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(QString, roleAfter);

    // The role is left out and so becomes the first of roles, USER. That is the roleAfter of the
    // rows that are refused.
    const QString id = m_backend->addUser({.email = "carla.multi", .password = "pw", .roles = {"USER", "MANAGER"}})
                           .value("id")
                           .toString();
    const QByteArray cookie = "auth_session=" + m_backend->sessionFor(id).toLatin1();
    // In the signed-out row the session exists too; only its cookie is held back.
    const Reply reply = send("POST", "/api/auth/switch-role", body, signedIn ? Headers{{"Cookie", cookie}} : Headers{});
    QCOMPARE(reply.status, status);
    if (error.isEmpty())
        QCOMPARE(reply.json().value("user").toObject().value("role").toString(), roleAfter);
    else
        QCOMPARE(reply.json(), QJsonObject({{"error", error}}));
    // Read from the server and not from the reply, so that a refused switch is shown to have
    // changed nothing. The assigned roles checked below stay the same even after a switch that
    // worked.
    QCOMPARE(m_backend->userJson(id).value("role").toString(), roleAfter);
    QCOMPARE(m_backend->userJson(id).value("roles").toArray(), QJsonArray({"USER", "MANAGER"}));
}

// --- WebSockets ---------------------------------------------------------------------------

void TstStandIn::webSocketRoundTrip()
{
    QSignalSpy connected(m_backend.get(), &StandInBackend::socketConnected);
    QSignalSpy messages(m_backend.get(), &StandInBackend::socketMessage);

    QCOMPARE(send("GET", "/api/bookings/1").status, 200);  // HTTP and WebSockets share the port
    auto session = openSocket("sessionId=x%20y", {"orvo.v1", "orvo.v0"});
    QVERIFY(session);
    // Two subprotocols were offered and the server chose the first. The next socket offers none,
    // so none may be chosen.
    QCOMPARE(session->subprotocol(), QStringLiteral("orvo.v1"));
    auto chat = openSocket("userId=u1");
    QVERIFY(chat);
    QCOMPARE(chat->subprotocol(), QString());

    // openSocket() waits for the client's side only, and the server's signal may still be on its
    // way.
    QTRY_COMPARE(connected.size(), 2);
    // The second socket was opened after the first had connected, so the order of the signals
    // tells which id belongs to which.
    const int sessionId = connected[0][0].toInt();
    const int chatId = connected[1][0].toInt();
    QCOMPARE(m_backend->socketIds(), QList<int>({sessionId, chatId}));
    const Request handshake = connected[0][1].value<Request>();
    QCOMPARE(handshake.path, QStringLiteral("/ws"));
    QCOMPARE(handshake.queryValue("sessionId"), QStringLiteral("x y"));
    QCOMPARE(handshake.header("sec-websocket-protocol"), QByteArray("orvo.v1, orvo.v0"));
    QCOMPARE(m_backend->handshakeFor(chatId)->queryValue("userId"), QStringLiteral("u1"));
    // Handshakes stay out of the log of HTTP requests; handshakeFor() gives access to them
    // instead.
    QCOMPARE(m_backend->countRequests("GET", "/ws"), 0);

    session->sendTextMessage("hello");
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toInt(), sessionId);
    QCOMPARE(messages[0][1].toString(), QStringLiteral("hello"));

    QStringList sessionReceived;
    QStringList chatReceived;
    // Connected before anything is sent from the server, so that no message can be missed.
    connect(session.get(), &QWebSocket::textMessageReceived, this, [&](const QString& t) { sessionReceived << t; });
    connect(chat.get(), &QWebSocket::textMessageReceived, this, [&](const QString& t) { chatReceived << t; });
    // Picks the sockets by a query parameter of their handshake and returns how many it reached.
    // Only the chat socket came with userId=u1, hence 1.
    QCOMPARE(m_backend->broadcast("userId", "u1", "to-u1"), 1);
    QVERIFY(m_backend->sendToSocket(sessionId, "to-session"));
    QVERIFY(!m_backend->sendToSocket(999, "nobody"));
    // The whole list is compared, so a message meant for the other socket would fail the test as
    // well.
    QTRY_COMPARE(sessionReceived, QStringList{"to-session"});
    QTRY_COMPARE(chatReceived, QStringList{"to-u1"});
}

void TstStandIn::webSocketPing_data()
{
    QTest::addColumn<bool>("autoPong");
    QTest::addColumn<QStringList>("received");
    QTest::newRow("answered") << true << QStringList{R"({"type":"pong"})", "after"};
    QTest::newRow("turned off") << false << QStringList{"after"};
}

void TstStandIn::webSocketPing()
{
    QFETCH(bool, autoPong);
    QFETCH(QStringList, received);

    m_backend->setAutoPong(autoPong);
    // The server answers every message with "after"; a pong, when sent, comes before it.
    connect(m_backend.get(), &StandInBackend::socketMessage, this,
            [this](int id, const QString&) { m_backend->sendToSocket(id, "after"); });
    auto socket = openSocket("sessionId=s");
    QVERIFY(socket);
    QStringList got;
    connect(socket.get(), &QWebSocket::textMessageReceived, this, [&](const QString& t) { got << t; });
    socket->sendTextMessage(R"({"type":"ping"})");
    // Waiting for "after" also proves that a pong is missing: messages on one connection keep
    // their order, so a pong sent before it would already be in the list.
    QTRY_VERIFY(got.contains("after"));
    QCOMPARE(got, received);
}

void TstStandIn::webSocketDropAndClose_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("clientSeesError");  // no close frame: the client sees the TCP connection go
    QTest::newRow("drop") << true << true;
    QTest::newRow("close") << false << false;
}

void TstStandIn::webSocketDropAndClose()
{
    QFETCH(bool, drop);
    QFETCH(bool, clientSeesError);

    QSignalSpy connected(m_backend.get(), &StandInBackend::socketConnected);
    QSignalSpy gone(m_backend.get(), &StandInBackend::socketDisconnected);
    auto socket = openSocket("sessionId=s");
    QVERIFY(socket);
    QTRY_COMPARE(connected.size(), 1);
    const int id = connected[0][0].toInt();
    QSignalSpy disconnected(socket.get(), &QWebSocket::disconnected);
    // In QWebSocket the name error is both a getter and a signal, and qOverload picks the signal
    // by its argument.
    QSignalSpy errors(socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error));

    // A drop cuts the TCP connection, while a close goes through the closing handshake and so
    // gives the client no error.
    if (drop)
        m_backend->dropSocket(id);
    else
        m_backend->closeSocket(id);
    QVERIFY(disconnected.wait(5000));
    // Checked without a further wait, so the error must have been reported by the time the socket
    // is disconnected.
    QCOMPARE(errors.size(), clientSeesError ? 1 : 0);
    if (clientSeesError)
        QCOMPARE(errors[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
    // The server learns of the end in its own time, so its signal is waited for before its lists
    // are checked.
    QTRY_COMPARE(gone.size(), 1);
    QCOMPARE(gone[0][0].toInt(), id);
    QVERIFY(m_backend->socketIds().isEmpty());
    // The handshake is forgotten together with the socket, so the old id gives null from now on.
    QVERIFY(!m_backend->handshakeFor(id));
}

// Runs on a QCoreApplication: there is an event loop for the network classes, but no display is
// needed. The moc output is included below because the Q_OBJECT class is defined in this .cpp file
// and not in a header.
QTEST_GUILESS_MAIN(TstStandIn)
#include "tst_standin.moc"
