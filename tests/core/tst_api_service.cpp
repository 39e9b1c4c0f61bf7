// The API client: reply mapping, cookie capture, time limits, transport failures and uploads,
// against the stand-in backend.
#include "closed_port.h"
#include "core/api_config.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/reply_decoding.h"
#include "core/request_scope.h"
#include "core/timeline_marks.h"
#include "stand_in_backend.h"
#include "await.h"
#include "test_environment.h"
#include "test_main.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QJsonDocument>
#include <QTest>

using namespace orvo;
using standin::Request;
using standin::Response;

Q_DECLARE_METATYPE(QJsonObject)

namespace {

// What a call ended with: a result, or the failure's class name and text.
struct Captured {
    // Filled when the call returns. After a failure it stays an empty object, which is what the
    // tables expect in their failing rows.
    QJsonObject result;
    QString failure;  // "" | "ApiException" | "UnauthorizedException" | "TimeoutException" | "NetworkException" | "CancelledException"
    // The exception's own text: message() for an ApiException, text() for the others. Empty after
    // a success.
    QString text;
};

// Takes the task over, waits for it and turns the way it ended into plain values, so that one set
// of QCOMPARE lines serves successes and failures alike. An exception of another class is not
// caught and reaches the test framework.
Captured capture(QCoro::Task<QJsonObject>&& task)
{
    Captured out;
    try {
        out.result = test::await(std::move(task));
    } catch (const UnauthorizedException& e) {
        out.failure = QStringLiteral("UnauthorizedException");
        out.text = e.text();
    } catch (const ApiException& e) {
        out.failure = QStringLiteral("ApiException");
        out.text = e.message();
    } catch (const TimeoutException& e) {
        out.failure = QStringLiteral("TimeoutException");
        out.text = e.text();
    } catch (const NetworkException& e) {
        out.failure = QStringLiteral("NetworkException");
        out.text = e.text();
    } catch (const CancelledException& e) {
        out.failure = QStringLiteral("CancelledException");
        out.text = e.text();
    }
    return out;
}

// Malformed text gives an empty object and no error, so a typing mistake in an expected value
// would read as "expects {}".
QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }

}  // namespace

// Each test function, and each row of its table, gets its own environment and backend from init().
// The client is one instance for the whole run, so a test that changes a setting on it, such as
// the time-out or the reply limit, sets it back before it ends.
class TestApiService : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<standin::StandInBackend> backend;
    ApiService& api = ApiService::instance();

private slots:
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        backend = std::make_unique<standin::StandInBackend>();
        QVERIFY(backend->listen());
        // The origin is read after listen(), so that it is the address this row's backend really
        // listens on. From here on, paths such as /api/probe go there.
        ApiConfig::setBaseUrlForTesting(backend->origin().toString());
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(): the backend first, the environment it was
        // started in last.
        backend.reset();
        env.reset();
    }

    // Each row is one reply and what a caller must see of it. An empty failure means the call
    // returns the result; otherwise the class and the text are compared. hookCalled tells whether
    // the reply ends the session.
    void mapsReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("result");
        QTest::addColumn<bool>("hookCalled");

        const QByteArray json = "application/json";
        // An empty content type means that the reply carries no such header at all. No body gives
        // an empty object, for 204 and 200 alike.
        QTest::newRow("204 empty") << 204 << QByteArray() << QByteArray() << "" << "" << QJsonObject() << false;
        QTest::newRow("200 empty") << 200 << json << QByteArray() << "" << "" << QJsonObject() << false;
        QTest::newRow("200 object") << 200 << json << QByteArray(R"({"a":1,"b":[true]})") << "" << ""
                                    << object(R"({"a":1,"b":[true]})") << false;
        // Callers are given an object whatever the backend sends: a value of another kind is put
        // under "data", so [1,2] arrives as {"data":[1,2]}.
        QTest::newRow("200 array") << 200 << json << QByteArray("[1,2]") << "" << "" << object(R"({"data":[1,2]})") << false;
        QTest::newRow("200 bare number") << 200 << json << QByteArray("42") << "" << "" << object(R"({"data":42})") << false;
        QTest::newRow("200 bare text") << 200 << json << QByteArray("\"ok\"") << "" << "" << object(R"({"data":"ok"})") << false;
        // A null that was sent is not the same as nothing sent: it is kept under "data", while the
        // empty body above gives {}.
        QTest::newRow("200 null") << 200 << json << QByteArray("null") << "" << "" << object(R"({"data":null})") << false;
        QTest::newRow("200 html") << 200 << QByteArray("text/html") << QByteArray("<html>hi</html>") << "ApiException"
                                  << "Server returned an invalid response." << QJsonObject() << false;
        // "1,2" would be valid inside brackets. The row shows that the body has to be one complete
        // value on its own, even though bare values are accepted.
        QTest::newRow("200 two values") << 200 << json << QByteArray("1,2") << "ApiException"
                                        << "Server returned an invalid response." << QJsonObject() << false;
        // Not each 401 ends the session. This text and the next one tell of an account that cannot
        // sign in yet, so they reach the user as an ApiException and the hook stays quiet.
        QTest::newRow("401 pending approval") << 401 << json << QByteArray(R"({"error":"Your account is pending approval"})")
                                              << "ApiException" << "Your account is pending approval" << QJsonObject() << false;
        QTest::newRow("401 account created") << 401 << json << QByteArray(R"({"error":"Account created. Wait."})")
                                             << "ApiException" << "Account created. Wait." << QJsonObject() << false;
        // The exception for accounts goes by the exact letters: "Pending Approval" in capitals is
        // treated like any other 401, its text is replaced by "Unauthorized" and the hook is
        // called.
        QTest::newRow("401 wrong case") << 401 << json << QByteArray(R"({"error":"Pending Approval"})")
                                        << "UnauthorizedException" << "Unauthorized" << QJsonObject() << true;
        QTest::newRow("401 credentials") << 401 << json << QByteArray(R"({"error":"Invalid credentials"})")
                                         << "UnauthorizedException" << "Unauthorized" << QJsonObject() << true;
        QTest::newRow("401 empty") << 401 << json << QByteArray() << "UnauthorizedException" << "Unauthorized"
                                   << QJsonObject() << true;
        QTest::newRow("401 not json") << 401 << QByteArray("text/plain") << QByteArray("nope") << "UnauthorizedException"
                                      << "Unauthorized" << QJsonObject() << true;
        // A page of HTML is not shown to the user. The sentence is built from the status instead,
        // here 500.
        QTest::newRow("500 html") << 500 << QByteArray("text/html") << QByteArray("<h1>oops</h1>") << "ApiException"
                                  << "Server error (500). Please try again." << QJsonObject() << false;
        // An error reply without an object to read gives "Request failed", whether the body is
        // empty or, as in the next row, an array. An empty object, further down, gives "Unknown
        // error" instead.
        QTest::newRow("502 empty") << 502 << json << QByteArray() << "ApiException" << "Request failed" << QJsonObject() << false;
        QTest::newRow("400 array") << 400 << json << QByteArray("[1]") << "ApiException" << "Request failed" << QJsonObject() << false;
        QTest::newRow("404 message") << 404 << json << QByteArray(R"({"message":"Booking not found"})") << "ApiException"
                                     << "Booking not found" << QJsonObject() << false;
        // The text is taken from "error" first. If that is an object its "message" is used,
        // without one the object itself is written out as compact JSON, and a number becomes its
        // digits. A null "error" counts as absent, so the "message" beside it is used.
        QTest::newRow("400 error object") << 400 << json << QByteArray(R"({"error":{"message":"Bad date"}})") << "ApiException"
                                          << "Bad date" << QJsonObject() << false;
        QTest::newRow("400 error object no message") << 400 << json << QByteArray(R"({"error":{"code":7}})")
                                                     << "ApiException" << R"({"code":7})" << QJsonObject() << false;
        QTest::newRow("422 error number") << 422 << json << QByteArray(R"({"error":12})") << "ApiException" << "12"
                                          << QJsonObject() << false;
        QTest::newRow("409 null error, message") << 409 << json << QByteArray(R"({"error":null,"message":"Taken"})")
                                                 << "ApiException" << "Taken" << QJsonObject() << false;
        QTest::newRow("409 empty object") << 409 << json << QByteArray("{}") << "ApiException" << "Unknown error"
                                          << QJsonObject() << false;
        // The single byte E9 is é in Latin-1 and is not valid UTF-8 by itself. Plain text that
        // names no character set is read as Latin-1; the JSON in the next row is read as UTF-8,
        // where é takes the two bytes C3 A9.
        QTest::newRow("latin-1 without charset") << 400 << QByteArray("text/plain") << QByteArray("{\"error\":\"caf\xe9\"}")
                                                 << "ApiException" << QString::fromUtf8("café") << QJsonObject() << false;
        QTest::newRow("utf-8 json") << 400 << json << QByteArray("{\"error\":\"caf\xc3\xa9\"}") << "ApiException"
                                    << QString::fromUtf8("café") << QJsonObject() << false;
    }

    // Asks for the same reply twice, once with get() and once with getText() followed by
    // decodeOffThread(), and expects the same outcome from both. A change to how replies are
    // mapped has to reach both ways or this fails.
    void mapsReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        QFETCH(QString, text);
        QFETCH(QJsonObject, result);
        QFETCH(bool, hookCalled);
        // Signed in: a refusal of the session it carried ends it.
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=s1"));

        backend->route("GET", QStringLiteral("/api/probe"), [&](const Request&) {
            Response r;
            r.status = status;
            r.body = body;
            if (!contentType.isEmpty()) r.headers.append({"Content-Type", contentType});
            return r;
        });
        int hooks = 0;
        // The hook counts its calls and does nothing else, so the session cookie is still held
        // when the second request goes out.
        ApiService::sessionExpiredHook = [&] { ++hooks; };
        const Captured out = capture(api.get(QStringLiteral("/api/probe")));
        QCOMPARE(out.failure, failure);
        QCOMPARE(out.text, text);
        QCOMPARE(out.result, result);
        QCOMPARE(hooks, hookCalled ? 1 : 0);

        // The same reply taken as it arrived and read on a worker gives what get() gives.
        QThread* readOn = nullptr;
        // Notes the thread it runs on and passes the object through unchanged. It is a callback
        // for a successful decode, so after a failure readOn is still null.
        const auto read = [&readOn](const QJsonObject& json) {
            readOn = QThread::currentThread();
            return json;
        };
        const auto onAWorker = [&]() -> QCoro::Task<QJsonObject> {
            ApiService::RawReply raw = co_await api.getText(QStringLiteral("/api/probe"));
            co_return co_await decodeOffThread(std::move(raw), read);
        };
        const Captured worker = capture(onAWorker());
        QCOMPARE(worker.failure, failure);
        QCOMPARE(worker.text, text);
        QCOMPARE(worker.result, result);
        // The count goes on from the first request: a 401 that ends the session has now called the
        // hook once for each of the two requests.
        QCOMPARE(hooks, hookCalled ? 2 : 0);
        // For a failing row this holds simply because readOn is null. The next line completes it:
        // the callback has run exactly when the reply could be read.
        QVERIFY(readOn != QThread::currentThread());
        QCOMPARE(readOn != nullptr, failure.isEmpty());
    }

    // A 401 ends the session only when the request carried it: one sent before a sign-in had set
    // its cookie (a socket's catch-up while the sign-in is answered) or with a cookie replaced
    // meanwhile speaks of no session running now.
    void refusalsEndOnlyTheSessionTheyCarried_data()
    {
        // sentWith is the session held when the request leaves, setWhileAnswering the one put in
        // its place before the 401 arrives. An empty text means no session, or no change.
        QTest::addColumn<QString>("sentWith");
        QTest::addColumn<QString>("setWhileAnswering");
        QTest::addColumn<bool>("ends");
        QTest::newRow("the session running") << "auth_session=s1" << "" << true;
        QTest::newRow("no session yet, signed in meanwhile") << "" << "auth_session=s2" << false;
        QTest::newRow("a session replaced meanwhile") << "auth_session=s1" << "auth_session=s2" << false;
    }
    void refusalsEndOnlyTheSessionTheyCarried()
    {
        QFETCH(QString, sentWith);
        QFETCH(QString, setWhileAnswering);
        QFETCH(bool, ends);
        if (!sentWith.isEmpty()) test::await(api.setSessionCookie(sentWith));
        // Holds the task started inside the route handler. The handler must return its reply at
        // once and cannot wait, so the task is kept here until refused() can wait for it. QCoro
        // tasks begin to run when they are called, so the change of cookie is under way before the
        // 401 is sent.
        std::optional<QCoro::Task<void>> signingIn;
        backend->route("GET", QStringLiteral("/api/probe"), [&](const Request&) {
            if (!setWhileAnswering.isEmpty()) signingIn.emplace(api.setSessionCookie(setWhileAnswering));
            return Response::error(401, QStringLiteral("Unauthorized"));
        });
        int hooks = 0;
        ApiService::sessionExpiredHook = [&] { ++hooks; };
        // Sends one request, lets the sign-in finish and then puts the cookie back to what it was
        // at the start. Without that the upload further down would carry the new session, and the
        // rows would no longer test what they are named after. The hooks are compared after it
        // returns.
        const auto refused = [&](QCoro::Task<QJsonObject>&& request) {
            const Captured out = capture(std::move(request));
            // std::exchange empties the optional while the task is taken out, so the second use of
            // refused() does not wait for a task that has already been moved from.
            if (signingIn) test::await(std::move(*std::exchange(signingIn, std::nullopt)));
            test::await(api.setSessionCookie(sentWith.isEmpty() ? std::nullopt : std::optional<QString>(sentWith)));
            return out.failure == QStringLiteral("UnauthorizedException");
        };
        QVERIFY(refused(api.get(QStringLiteral("/api/probe"))));
        // With s1 sent and s1 still held the hook is called once. In the other two rows the cookie
        // held at the 401 is s2, which the request did not carry, so the count stays at 0.
        QCOMPARE(hooks, ends ? 1 : 0);
        backend->route("POST", QStringLiteral("/api/upload/attachment"), [&](const Request&) {
            if (!setWhileAnswering.isEmpty()) signingIn.emplace(api.setSessionCookie(setWhileAnswering));
            return Response::error(401, QStringLiteral("Unauthorized"));
        });
        // Uploads are sent by another method and must keep the same rule. The count adds to that
        // of the GET: 2 when both refusals end the session.
        QVERIFY(refused(api.uploadAttachment(QByteArray("bytes"), QStringLiteral("a.txt"))));
        QCOMPARE(hooks, ends ? 2 : 0);
    }

    void splitsSetCookie_data()
    {
        QTest::addColumn<QList<QByteArray>>("headers");
        QTest::addColumn<QStringList>("pairs");
        // A comma parts two cookies but also stands inside the date, as in "Wed, 21 Oct".
        // Splitting at each comma would make a third part out of the date; two pairs are expected.
        // Attributes after the first semicolon of a cookie are dropped.
        QTest::newRow("comma folded with Expires") << QList<QByteArray>{
            "auth_session=abc; Path=/; HttpOnly, prefs=dark; Expires=Wed, 21 Oct 2026 07:28:00 GMT; Path=/"}
                                                   << QStringList{"auth_session=abc", "prefs=dark"};
        // Qt joins repeated Set-Cookie headers with a line break, so both ways of joining have to
        // be split.
        QTest::newRow("newline folded (Qt)") << QList<QByteArray>{"a=1; Path=/\nb=2; Expires=Thu, 01 Jan 1970 00:00:00 GMT"}
                                             << QStringList{"a=1", "b=2"};
        // Blanks around a pair are cut off: " b=2 " gives "b=2". In the next row nothing stands
        // before the semicolon, and no pair comes out of it.
        QTest::newRow("separate headers") << QList<QByteArray>{"a=1", " b=2 ; Secure"} << QStringList{"a=1", "b=2"};
        QTest::newRow("empty parts dropped") << QList<QByteArray>{" ; Path=/"} << QStringList{};
    }

    void splitsSetCookie()
    {
        QFETCH(QList<QByteArray>, headers);
        QFETCH(QStringList, pairs);
        QCOMPARE(ApiService::parseSetCookie(headers), pairs);
    }

    // The first reply is an error on purpose: cookies must be taken from failures as well as from
    // successes. Its two headers end up as one Cookie value, joined by a semicolon and a blank.
    void capturesCookiesFromEveryReply()
    {
        backend->route("GET", QStringLiteral("/api/cookies"), [](const Request&) {
            return Response::error(418, QStringLiteral("teapot"))
                .withHeader("Set-Cookie", "auth_session=abc; Path=/; HttpOnly")
                .withHeader("Set-Cookie", "prefs=dark; Expires=Wed, 21 Oct 2026 07:28:00 GMT; Path=/");
        });
        const Captured out = capture(api.get(QStringLiteral("/api/cookies")));
        QCOMPARE(out.text, QStringLiteral("teapot"));
        QCOMPARE(api.sessionCookie(), QStringLiteral("auth_session=abc; prefs=dark"));
        // The cookie is kept in two places, in memory and in the secure store, and both must agree
        // after a reply.
        QCOMPARE(env->secure->items.value(QStringLiteral("session_cookie")), QStringLiteral("auth_session=abc; prefs=dark"));

        // A reply that sets another cookie replaces the held one entirely.
        backend->route("GET", QStringLiteral("/api/other"),
                       [](const Request&) { return Response::json(QJsonObject{}).withHeader("Set-Cookie", "x=1"); });
        capture(api.get(QStringLiteral("/api/other")));
        QCOMPARE(api.sessionCookie(), QStringLiteral("x=1"));
        // The request itself still carried the old pairs. The new cookie came with its answer and
        // took their place without being merged: x=1 stands alone afterwards.
        QCOMPARE(backend->lastRequest("GET", QStringLiteral("/api/other"))->header("Cookie"), QByteArray("auth_session=abc; prefs=dark"));
    }

    void firstRequestSendsStoredCookie()
    {
        // Written straight into the store and not set through the client, so the client has
        // nothing in memory yet and must load it when a request needs it.
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=stored"));
        backend->route("GET", QStringLiteral("/api/ping"), [](const Request&) { return Response::json(QJsonObject{}); });
        backend->route("POST", QStringLiteral("/api/memory"), [](const Request&) { return Response::json(QJsonObject{}); });

        // Requests that use only the cookie in memory do not load it first.
        struct Probe : ApiService {
            // C++ lets a subclass name a protected member of its base. The pointer formed that way
            // belongs to the base class, so it can be applied to the shared client.
            static QCoro::Task<QJsonObject> memoryPost(ApiService& s)
            {
                // Through a member pointer named via the subclass: `s` is no Probe, so no downcast.
                return (s.*&Probe::sendWithMemoryCookie)("POST", QStringLiteral("/api/memory"), JsonBody{});
            }
        };
        // This has to come before the GET. get() loads the stored cookie into memory, and a
        // request sent after that would carry it, so the check that there is no Cookie header
        // would fail.
        capture(Probe::memoryPost(api));
        QVERIFY(!backend->lastRequest("POST", QStringLiteral("/api/memory"))->hasHeader("Cookie"));

        capture(api.get(QStringLiteral("/api/ping")));
        const Request* r = backend->lastRequest("GET", QStringLiteral("/api/ping"));
        QCOMPARE(r->header("Cookie"), QByteArray("auth_session=stored"));
        QCOMPARE(r->header("Content-Type"), QByteArray("application/json"));
        // A GET has no body, yet it names application/json as its content type, without the
        // character set that a POST adds.
        QVERIFY(r->body.isEmpty());
    }

    void sendsBodyInKeyOrder()
    {
        backend->route("POST", QStringLiteral("/api/echo"), [](const Request& r) { return Response::json(r.jsonObject()); });
        JsonBody body;
        // The names are out of alphabetical order on purpose. QJsonObject sorts its keys, so a
        // body that went through one would arrive as alpha, mid, zeta.
        body.insert(QStringLiteral("zeta"), 1).insert(QStringLiteral("alpha"), QStringLiteral("ação")).insert(QStringLiteral("mid"), true);
        const Captured out = capture(api.post(QStringLiteral("/api/echo"), body));
        QCOMPARE(out.failure, QString());
        const Request* r = backend->lastRequest("POST", QStringLiteral("/api/echo"));
        QCOMPARE(r->body, QByteArray("{\"zeta\":1,\"alpha\":\"a\xc3\xa7\xc3\xa3o\",\"mid\":true}"));
        QCOMPARE(r->header("Content-Type"), QByteArray("application/json; charset=utf-8"));
    }

    void timesOut()
    {
        ApiService::setTimeoutForTesting(150);
        backend->route("GET", QStringLiteral("/api/slow"), [](const Request&) {
            return Response::json(QJsonObject{}).withHeader("Set-Cookie", "late=1");
        });
        // The answer waits until the client has given up.
        backend->setOverride("GET", QStringLiteral("/api/slow"), standin::Override{.hold = true});
        const Captured out = capture(api.get(QStringLiteral("/api/slow")));
        QCOMPARE(out.failure, QStringLiteral("TimeoutException"));
        QVERIFY(out.text.startsWith(QLatin1String("TimeoutException")));
        // Built by hand with another limit: the sentence for the user does not name the number, so
        // it is the same whatever the limit was.
        QCOMPARE(errorMessage(TimeoutException(30)), QStringLiteral("The server took too long to answer. Try again."));
        // The late reply's cookie is never captured: it is sent now, and a request after it comes back
        // without it.
        backend->route("GET", QStringLiteral("/api/after"), [](const Request&) { return Response::json(QJsonObject{}); });
        backend->releaseHeld();
        ApiService::setTimeoutForTesting(0);  // the usual time-out again
        QCOMPARE(capture(api.get(QStringLiteral("/api/after"))).failure, QString());
        // The route did send late=1, but to a request that had already been given up. A late
        // answer must not change the session.
        QVERIFY(api.sessionCookie().isEmpty());
    }

    void reportsTransportFailures_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("friendly");
        // "closed port" is no address but a mark: the test puts the origin of its ClosedPort in
        // its place, as the port is not known when the table is made.
        QTest::newRow("refused") << QStringLiteral("closed port") << "connection refused"
                                 << "Couldn't reach the server. Try again in a moment.";
        // Names under .invalid are reserved and never resolve, so the lookup fails on any network.
        QTest::newRow("host lookup") << QStringLiteral("http://no-such-host.invalid") << "Failed host lookup"
                                     << "No internet connection. Check your Wi-Fi or mobile data.";
    }

    void reportsTransportFailures()
    {
        QFETCH(QString, origin);
        QFETCH(QString, phrase);
        QFETCH(QString, friendly);
        // Lives until the end of the test, so it is still there while the request is made.
        const test::ClosedPort closed;
        ApiConfig::setBaseUrlForTesting(origin == QLatin1String("closed port") ? closed.origin() : origin);
        // Kept as the exception itself and not passed through capture(), because errorText() and
        // errorMessage() both work on the exception.
        std::exception_ptr failure;
        try {
            test::await(api.get(QStringLiteral("/api/x")));
        } catch (...) {
            failure = std::current_exception();
        }
        QVERIFY(failure);
        QVERIFY2(errorText(failure).contains(phrase), qPrintable(errorText(failure)));
        // Both rows count as socket failures. The phrase inside the text tells them apart, and
        // with it the advice: a failed lookup points to the user's own connection, a refusal to
        // the server.
        QVERIFY(errorText(failure).contains(QLatin1String("SocketException")));
        QCOMPARE(errorMessage(failure), friendly);
    }

    // ---- redirects and the session cookie -------------------------------------------------------

    void redirectsStayOnTheBackendsOrigin_data()
    {
        // An origin is scheme, host and port together, so another port on the same host is as
        // foreign as another host. The rows mix the kinds of call with statuses that keep the
        // method (307, 308) and one that turns a POST into a GET (303).
        QTest::addColumn<QString>("call");    // "get" | "post" | "upload"
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("target");  // "backend" | "other host" | "other port"
        QTest::newRow("GET, 302 to another host") << "get" << 302 << "other host";
        QTest::newRow("GET, 301 to another port") << "get" << 301 << "other port";
        QTest::newRow("POST, 307 to another host") << "post" << 307 << "other host";
        QTest::newRow("POST, 303 to another host") << "post" << 303 << "other host";
        QTest::newRow("upload, 302 to another host") << "upload" << 302 << "other host";
        QTest::newRow("upload, 308 to another port") << "upload" << 308 << "other port";
        QTest::newRow("GET, 302 on the backend") << "get" << 302 << "backend";
        // A POST followed on the backend by 303, not 307: Qt 6.4, re-sending a body after a 307
        // on a kept-alive connection, now and then sends the first request again and finishes the
        // followed reply with UnknownNetworkError (about 3 runs in 100 under load).
        QTest::newRow("POST, 303 on the backend") << "post" << 303 << "backend";
    }

    void redirectsStayOnTheBackendsOrigin()
    {
        QFETCH(QString, call);
        QFETCH(int, status);
        QFETCH(QString, target);
        standin::StandInBackend otherHost;
        // A second loopback address serves as the other host on the same machine. otherPort below
        // shares the host of the backend and differs in the port.
        QVERIFY(otherHost.listen(QHostAddress(QStringLiteral("127.0.0.3"))));
        standin::StandInBackend otherPort;
        QVERIFY(otherPort.listen());
        standin::StandInBackend* destination = target == QLatin1String("other host") ? &otherHost
                                               : target == QLatin1String("other port") ? &otherPort
                                                                                       : backend.get();
        // Wherever the redirect lands, the answer tries to set the session.
        for (standin::StandInBackend* server : {backend.get(), &otherHost, &otherPort}) {
            // Both verbs are routed because the status decides which one lands: after 303 a POST
            // comes back as a GET, after 307 or 308 it stays a POST.
            for (const QByteArray verb : {"GET", "POST"}) {
                server->route(verb, QStringLiteral("/api/landed"), [server](const Request&) {
                    // Both the answer and its cookie name the server they came from, so a session
                    // taken from the wrong one can be told from the right one.
                    return Response::json(QJsonObject{{"landed", server->origin().toString()}})
                        .withHeader("Set-Cookie", "auth_session=from-" + server->origin().authority().toLatin1());
                });
            }
        }
        const QString path = call == QLatin1String("upload") ? QStringLiteral("/api/upload/attachment") : QStringLiteral("/api/start");
        // An absolute address, even for the backend itself, so what is tested is the comparison of
        // origins and not the handling of relative paths.
        const QByteArray location = destination->origin().toEncoded() + "/api/landed";
        backend->route(call == QLatin1String("get") ? "GET" : "POST", path,
                       [location, status](const Request&) { return Response::redirect(location, status); });
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=s1"));

        const Captured out = capture(call == QLatin1String("get")    ? api.get(path)
                                    : call == QLatin1String("post") ? api.post(path, JsonBody{{QStringLiteral("a"), 1}})
                                                                    : api.uploadAttachment("%PDF-1.4", QStringLiteral("a.pdf")));
        // On the same origin the redirect is followed in full: the request that lands still
        // carries s1, and the cookie in its answer then replaces it.
        if (destination == backend.get()) {
            QVERIFY2(out.failure.isEmpty(), qPrintable(out.failure + QStringLiteral(": ") + out.text));
            QCOMPARE(out.result.value("landed").toString(), backend->origin().toString());
            QCOMPARE(backend->lastRequest({}, QStringLiteral("/api/landed"))->header("Cookie"), QByteArray("auth_session=s1"));
            QCOMPARE(api.sessionCookie(), QStringLiteral("auth_session=from-") + backend->origin().authority());
            return;
        }
        // Nothing reaches the other origin, the call fails and the session stays as it was.
        QCOMPARE(destination->countRequests(), 0);
        QCOMPARE(out.failure, QStringLiteral("NetworkException"));
        QVERIFY2(out.text.startsWith(QLatin1String("RedirectException")), qPrintable(out.text));
        QCOMPARE(api.sessionCookie(), QStringLiteral("auth_session=s1"));
        // The stored copy is checked as well, since a change there would come back when the cookie
        // is next loaded.
        QCOMPARE(env->secure->items.value(QStringLiteral("session_cookie")), QStringLiteral("auth_session=s1"));
    }

    // ---- answers cut short -----------------------------------------------------------------------

    void answersCutShortAreFailures_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The length the reply promises in its header. It is larger than the body in each row, and
        // the connection ends after the body.
        QTest::addColumn<qint64>("announced");
        // "[1]" is complete JSON by itself. Nothing but the count, 3 bytes of 40, shows that
        // something is missing, so a client that only parsed would take it for a success.
        QTest::newRow("array") << false << 200 << QByteArray("[1]") << qint64(40);
        QTest::newRow("object") << false << 200 << QByteArray("{\"a\":1,\"b\"") << qint64(300);
        // A 200 with no body is otherwise a success that gives {}. Here ten bytes were promised,
        // so it is a failure.
        QTest::newRow("nothing of the body") << false << 200 << QByteArray() << qint64(10);
        // A cut error answer does not become an ApiException with half a text: the lost connection
        // is reported instead.
        QTest::newRow("error answer") << false << 409 << QByteArray("{\"error\":\"Ta") << qint64(30);
        QTest::newRow("upload") << true << 200 << QByteArray("{\"url\":\"/uploads/1\"") << qint64(64);
        // Large bodies are taken out of the transfer as they arrive: what was taken counts.
        const QByteArray large = "{\"title\":\"" + QByteArray(3 * ApiService::kOffThreadParseBytes, 'x');
        // The closest case: one missing byte must be noticed, which fails if the bytes already
        // taken out are left out of the count or counted wrongly.
        QTest::newRow("large, a byte short") << false << 200 << large << qint64(large.size() + 1);
        QTest::newRow("large, half of it") << false << 200 << large << qint64(2 * large.size());
        QTest::newRow("large error answer") << false << 500 << large << qint64(large.size() + 100);
    }

    void answersCutShortAreFailures()
    {
        QFETCH(bool, upload);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(qint64, announced);
        const QString path = upload ? QStringLiteral("/api/upload/attachment") : QStringLiteral("/api/cut");
        // The values are copied into the handler. The status is set afterwards because cutShort()
        // is given the body and the length alone, and the error rows need 409 and 500.
        backend->route(upload ? "POST" : "GET", path, [=](const Request&) {
            Response r = Response::cutShort(body, announced);
            r.status = status;
            return r;
        });
        const Captured out = capture(upload ? api.uploadAttachment("%PDF-1.4", QStringLiteral("a.pdf")) : api.get(path));
        QCOMPARE(out.failure, QStringLiteral("NetworkException"));
        // An upload is a write: what its answer would have said is lost.
        QCOMPARE(out.text, upload ? QStringLiteral("SocketException: Connection closed before the whole answer to a write (unconfirmed write), host: ") +
                                        backend->origin().host()
                                  : QStringLiteral("SocketException: Connection reset by peer (connection reset), host: ") +
                                        backend->origin().host());
        // No half-read value gets out with the failure.
        QCOMPARE(out.result, QJsonObject());
    }

    // The backend performs a write and its answer is lost on the way (the connection closes after
    // 60 bytes of it, or drops): the write arrives once, on a fresh connection or a kept-alive one,
    // is never sent again on its own, and its failure says it may not have been saved.
    void writesWhoseAnswerIsLostAreSentOnce_data()
    {
        // Five calls, two ways to lose the answer and two states of the connection make 20 rows,
        // so a change to one of the calls is tested in all four situations.
        QTest::addColumn<QString>("call");  // post | put | patch | delete | upload
        QTest::addColumn<qint64>("cut");    // bytes of the answer sent before the close; 0 drops it
        QTest::addColumn<bool>("reused");
        for (const char* call : {"post", "put", "patch", "delete", "upload"})
            for (const qint64 cut : {qint64(0), qint64(60)})
                for (const bool reused : {false, true})
                    QTest::addRow("%s, %s, %s connection", call, cut ? "cut after 60 bytes" : "dropped", reused ? "reused" : "fresh")
                        << QString::fromLatin1(call) << cut << reused;
    }

    void writesWhoseAnswerIsLostAreSentOnce()
    {
        QFETCH(QString, call);
        QFETCH(qint64, cut);
        QFETCH(bool, reused);
        const bool upload = call == QLatin1String("upload");
        const QByteArray method = upload ? QByteArray("POST") : call.toUpper().toLatin1();
        const QString path = upload ? QStringLiteral("/api/upload/attachment") : QStringLiteral("/api/things/1");
        // Counts how often the write takes effect, while the backend counts how often it arrives.
        // Both must be 1: a second arrival would mean a second write.
        int performed = 0;
        backend->route(method, path, [&performed](const Request&) {
            ++performed;
            // As compact JSON this is 71 bytes, so a cut after 60 leaves it unfinished. A shorter
            // answer could arrive whole and the row would test nothing.
            return Response::json(QJsonObject{{"id", "t1"}, {"title", "An answer long enough to be cut after sixty bytes"}});
        });
        backend->route("GET", QStringLiteral("/api/ping"), [](const Request&) { return Response::json(QJsonObject{}); });
        // Drops connections left from before, so that "fresh" really opens one. For "reused" the
        // GET in the next line leaves a kept-alive connection behind. That case matters because an
        // HTTP client may take a close on such a connection for an idle one that ran out, and send
        // the request again by itself.
        api.client()->clearConnectionCache();
        if (reused) QCOMPARE(capture(api.get(QStringLiteral("/api/ping"))).failure, QString());
        // Set on the write's own path, so the GET requests around it are answered as usual.
        backend->setOverride(method, path, {.cutAfterBytes = cut});
        QSignalSpy unconfirmed(&api, &ApiService::writeUnconfirmed);

        const JsonBody body{{QStringLiteral("title"), QStringLiteral("New")}};
        const Captured out = capture(upload                              ? api.uploadAttachment("%PDF-1.4", QStringLiteral("a.pdf"))
                                    : call == QLatin1String("post")   ? api.post(path, body)
                                    : call == QLatin1String("put")    ? api.put(path, body)
                                    : call == QLatin1String("patch")  ? api.patch(path, body)
                                                                      : api.del(path));
        // One more round trip after it: nothing was sent again meanwhile.
        QCOMPARE(capture(api.get(QStringLiteral("/api/ping"))).failure, QString());
        // Read after the extra round trip, so a repeat sent in the background would have had time
        // to arrive.
        QCOMPARE(backend->countRequests(method, path), 1);
        QCOMPARE(performed, 1);
        QCOMPARE(out.failure, QStringLiteral("NetworkException"));
        // A new exception is made from the text alone. The warning about the change is therefore
        // chosen by what the text says, and rewording that text in the client would bring back the
        // ordinary message.
        QCOMPARE(errorMessage(std::make_exception_ptr(NetworkException(out.text))),
                 QStringLiteral("The connection dropped before the server answered. Your change may not have been saved: "
                                "check before trying again."));
        // The signal may come a little after the failure, so it is waited for. One lost write is
        // announced once.
        QTRY_COMPARE(unconfirmed.count(), 1);
    }

    // A request tied to a scope ends as soon as the scope is cancelled or destroyed or its session
    // ends, whatever the server does (here it never answers), and is not taken for a lost write; a
    // cancelled scope serves on, one whose session ended sends nothing more.
    void scopedRequestsEndWithTheirScope_data()
    {
        // The three ways a scope can end. The held request must fail the same way in each; what a
        // later request may do differs.
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("upload");
        for (const char* end : {"cancelled", "destroyed", "session ended"})
            for (const bool upload : {false, true})
                QTest::addRow("%s, %s", end, upload ? "upload" : "post") << QString::fromLatin1(end) << upload;
    }
    void scopedRequestsEndWithTheirScope()
    {
        QFETCH(QString, end);
        QFETCH(bool, upload);
        const QString path = upload ? QStringLiteral("/api/upload/attachment") : QStringLiteral("/api/things");
        backend->route("POST", path, [](const Request&) { return Response::json(QJsonObject{{"id", "t1"}}); });
        // Holds the next POST and no more. The later ones to the same path are answered, which the
        // checks after the cancellation need.
        backend->overrideNext("POST", path, standin::Override{.hold = true});
        // On the heap so that one of the rows can destroy it while the request is still under way.
        auto scope = std::make_unique<RequestScope>();
        QSignalSpy unconfirmed(&api, &ApiService::writeUnconfirmed);
        // Started but not waited for: the task runs up to its first wait and the test goes on. The
        // upload sends 1 MiB.
        QCoro::Task<QJsonObject> call = upload ? api.uploadAttachment(QByteArray(1 << 20, 'x'), QStringLiteral("a.pdf"), scope.get())
                                               : api.post(path, {}, scope.get());
        // Goes on once the backend has the request and holds it. Ending the scope sooner might
        // stop the request before it was sent, and the counts below would not fit.
        QTRY_COMPARE(backend->heldCount(), 1);
        if (end == QLatin1String("cancelled"))
            scope->cancel();
        else if (end == QLatin1String("destroyed"))
            scope.reset();
        else
            api.beginSessionPeriod();
        const Captured out = capture(std::move(call));
        QCOMPARE(out.failure, QStringLiteral("CancelledException"));
        // After "destroyed" there is no scope left to try again with, so the step is skipped. A
        // cancelled scope sends the next request normally; one whose session ended refuses it.
        if (scope) {
            const Captured next = capture(api.post(path, {}, scope.get()));
            QCOMPARE(next.failure, end == QLatin1String("session ended") ? QStringLiteral("CancelledException") : QString());
        }
        QCOMPARE(capture(api.post(path)).failure, QString());  // unscoped requests go on as ever
        // For "cancelled" the held request, the second scoped one and the unscoped one make 3.
        // After "session ended" the second is never sent, and after "destroyed" it is not tried,
        // which leaves 2.
        QCOMPARE(backend->countRequests("POST", path), end == QLatin1String("cancelled") ? 3 : 2);
        // The held write was stopped by the client itself, so the user is not warned about a
        // change that may not have been saved.
        QCOMPARE(unconfirmed.count(), 0);
        // Released last: the failures above came without any answer from the server.
        backend->releaseHeld();
    }

    // A chat's file goes out for the session it was chosen in: a sign-out while it is under way
    // stops it there (the answer that follows is not taken), and it is no lost write.
    void fileUploadEndsWithItsSession()
    {
        // Unlike the uploads above, this call takes a path on disk and is given no scope. The tie
        // to the session has to come from the method itself.
        const QString path = QStringLiteral("/api/upload/attachment");
        backend->route("POST", path, [](const Request&) { return Response::json(QJsonObject{{"id", "t1"}}); });
        backend->overrideNext("POST", path, standin::Override{.hold = true});
        // Removes the folder and the file when the test ends. It is declared before the call, so
        // it outlives the upload that reads from it.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("notes.pdf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(1 << 20, 'x'));
        // Closing writes out what is still buffered; the upload would otherwise find a shorter
        // file.
        out.close();
        QSignalSpy unconfirmed(&api, &ApiService::writeUnconfirmed);
        QCoro::Task<QJsonObject> call = api.uploadAttachmentFile(file, QStringLiteral("notes.pdf"));
        QTRY_COMPARE(backend->heldCount(), 1);
        // The order is the point: the session ends first and the answer is let go after it. That
        // answer is a success with an id, and it must still not be taken.
        api.beginSessionPeriod();
        backend->releaseHeld();
        QCOMPARE(capture(std::move(call)).failure, QStringLiteral("CancelledException"));
        QCOMPARE(unconfirmed.count(), 0);
    }

    // A read whose connection fails before any answer is not a write: it says so as before.
    void readsKeepTheirNetworkFailure()
    {
        backend->route("GET", QStringLiteral("/api/things/1"), [](const Request&) { return Response::json(QJsonObject{}); });
        // The same loss as in the "dropped" rows for writes, on a GET. Reading again changes
        // nothing on the server, so the message invites another try, and no unconfirmed write is
        // announced.
        backend->setOverride("GET", QStringLiteral("/api/things/1"), {.cutAfterBytes = 0});
        QSignalSpy unconfirmed(&api, &ApiService::writeUnconfirmed);
        const Captured out = capture(api.get(QStringLiteral("/api/things/1")));
        QCOMPARE(out.failure, QStringLiteral("NetworkException"));
        QCOMPARE(errorMessage(std::make_exception_ptr(NetworkException(out.text))),
                 QStringLiteral("Couldn't reach the server. Try again in a moment."));
        QCOMPARE(unconfirmed.count(), 0);
    }

    // A reply body beyond the limit is refused with a clear error; one at the limit is read. The
    // next request works as before.
    void oversizedRepliesAreRefused_data()
    {
        // The size of the whole body in bytes, against a limit of 4096. The limit itself is
        // allowed: 4096 is read and 4097 refused. The last row is 1024 times the limit.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("refused");
        QTest::newRow("one byte over") << 4097 << true;
        QTest::newRow("at the limit") << 4096 << false;
        QTest::newRow("far over") << 4 * 1024 * 1024 << true;
    }
    void oversizedRepliesAreRefused()
    {
        QFETCH(int, size);
        QFETCH(bool, refused);
        // A small limit lets the boundary be tested to the byte with small bodies.
        ApiService::setMaxReplyBytesForTesting(4096);
        // The opening part takes 10 bytes and the closing one 2, so size - 12 letters fill the
        // rest: 4097 gives 4085 letters. The next line checks the sum, since being off by one
        // would swap the first two rows.
        const QByteArray body = "{\"title\":\"" + QByteArray(size - 12, 'x') + "\"}";
        QCOMPARE(body.size(), size);
        backend->route("GET", QStringLiteral("/api/big"), [=](const Request&) {
            // The body and the headers made by json() are both replaced, so that the bytes counted
            // above go out unchanged.
            Response r = Response::json(QJsonValue());
            r.body = body;
            r.headers = {{"Content-Type", "application/json"}};
            return r;
        });
        const Captured out = capture(api.get(QStringLiteral("/api/big")));
        if (refused) {
            QCOMPARE(out.failure, QStringLiteral("ApiException"));
            QCOMPARE(out.text, QStringLiteral("The server's reply is too large."));
        } else {
            QCOMPARE(out.failure, QString());
            QCOMPARE(out.result.value(QStringLiteral("title")).toString().size(), size - 12);
        }
        backend->route("GET", QStringLiteral("/api/small"), [](const Request&) { return Response::json(QJsonObject{{QStringLiteral("ok"), true}}); });
        QCOMPARE(capture(api.get(QStringLiteral("/api/small"))).result.value(QStringLiteral("ok")), QJsonValue(true));
        // The client is shared by the whole run, so the small limit must not stay: the tests after
        // this one read far larger replies.
        ApiService::setMaxReplyBytesForTesting(0);
    }

    // A body arrives whole and in order whatever its size against the pieces the network hands
    // over and the size from which it is put together on a worker; a large one is put together
    // there before its reply is marked as arrived, and read in the character set it names.
    void repliesArriveWholeWhateverTheirSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<bool>("onAWorker");
        // The size itself already counts as large: one byte less is put together without a worker,
        // this size with one.
        const int large = int(ApiService::kOffThreadParseBytes);
        QTest::newRow("small") << 300 << QByteArray() << false;
        QTest::newRow("a byte under the large") << large - 1 << QByteArray() << false;
        QTest::newRow("large") << large << QByteArray() << true;
        // No multiple of the size, so a shorter rest is left at the end and must not be lost.
        QTest::newRow("many times as large and a rest") << 5 * large + 321 << QByteArray() << true;
        QTest::newRow("large, in another character set") << 2 * large + 7 << QByteArray("iso-8859-1") << true;
    }
    void repliesArriveWholeWhateverTheirSize()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, charset);
        QFETCH(bool, onAWorker);
        QByteArray text(size - 12, 'x');
        // Puts another letter at each 997th byte, going through the alphabet. In a body of nothing
        // but x, pieces in the wrong order would go unseen. 997 is prime, so the marks do not fall
        // in step with pieces of a round size.
        for (int i = 0; i < text.size(); i += 997) text[i] = char('a' + (i / 997) % 26);
        // The last letter outside ASCII: read in the character set named, or as UTF-8.
        const QString last = QStringLiteral(u"\u00e9");
        // é is one byte in Latin-1 and two in UTF-8. The next line writes it over the last one or
        // two bytes, so the length stays the same in both cases.
        const QByteArray lastBytes = charset.isEmpty() ? last.toUtf8() : last.toLatin1();
        text.replace(text.size() - lastBytes.size(), lastBytes.size(), lastBytes);
        const QByteArray body = "{\"title\":\"" + text + "\"}";
        QCOMPARE(body.size(), size);
        backend->route("GET", QStringLiteral("/api/large"), [=](const Request&) {
            Response r = Response::json(QJsonValue());
            r.body = body;
            r.headers = {{"Content-Type", charset.isEmpty() ? QByteArray("application/json") : "application/json; charset=" + charset}};
            return r;
        });
        // Static because the sink is a lambda without captures, which can reach a static but not
        // an ordinary local. It keeps its content from row to row and is therefore cleared first.
        static QStringList marks;
        marks.clear();
        // Reply marks are taken for this request alone, worker marks whoever makes them. Other
        // kinds are left out, so the order of these two can be compared directly.
        timeline::setSink([](const char* kind, const QString& detail) {
            if (qstrcmp(kind, "Worker") == 0 || (qstrcmp(kind, "Reply") == 0 && detail.startsWith(QLatin1String("GET /api/large"))))
                marks.append(QString::fromLatin1(kind));
        });
        const Captured out = capture(api.get(QStringLiteral("/api/large")));
        // Taken off before the checks: a failing QCOMPARE leaves the function at once, and the
        // sink would then stay set for the tests that follow.
        timeline::setSink(nullptr);
        QCOMPARE(out.failure, QString());
        const QString expected = charset.isEmpty() ? QString::fromUtf8(text) : QString::fromLatin1(text);
        QCOMPARE(out.result.value(QStringLiteral("title")).toString(), expected);
        // Put together on a worker before the reply's mark, then parsed on one after it.
        const QStringList expectedMarks = onAWorker ? QStringList{QStringLiteral("Worker"), QStringLiteral("Reply"), QStringLiteral("Worker")}
                                                    : QStringList{QStringLiteral("Reply")};
        // The order is part of the check. If a large body were put together after its mark, the
        // list would begin with "Reply"; if a small one used a worker, it would have an extra
        // entry.
        QCOMPARE(marks, expectedMarks);
    }

    // ---- paths of the generic requests ---------------------------------------------------------

    void genericPathsArriveAsGiven_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("query");  // the value of "q" as the backend reads it
        QTest::newRow("blank in the query") << "/api/probe?q=a b" << QStringList{"api", "probe"} << "a b";
        QTest::newRow("bar in the query") << "/api/probe?q=a|b" << QStringList{"api", "probe"} << "a|b";
        // The path is escaped in part already. %26 must stay as it is and reach the backend as an
        // & inside the value; escaping it again would give "c%26d", and decoding it too early
        // would end the value at "c". The blank and the bar beside it still need escaping.
        QTest::newRow("both, beside an escape") << "/api/probe?x=1&q=a b|c%26d" << QStringList{"api", "probe"} << "a b|c&d";
        QTest::newRow("blank and bar in the path") << "/api/pro be|x?q=1" << QStringList{"api", "pro be|x"} << "1";
        // Decoded before the path is split, this would give three segments: api, a and b. Two are
        // expected, the second holding the slash.
        QTest::newRow("escaped slash stays in its segment") << "/api/a%2Fb" << QStringList{"api", "a/b"} << QString();
        // In a URL a bare # starts the fragment, which is not sent to a server. Here it belongs to
        // the value, so it must go out escaped; otherwise the backend would read just "a".
        QTest::newRow("hash in the query") << "/api/probe?q=a#b" << QStringList{"api", "probe"} << "a#b";
    }

    void genericPathsArriveAsGiven()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, segments);
        QFETCH(QString, query);
        // The outcome is not looked at, as no route is set for these paths. What counts is how GET
        // and DELETE arrive, and both must arrive the same.
        capture(api.get(path));
        capture(api.del(path));
        QCOMPARE(backend->countRequests(), 2);
        for (const Request& r : backend->requests()) {
            QCOMPARE(r.segments, segments);
            QCOMPARE(r.queryValue(QStringLiteral("q")), query);
        }
    }

    void droppedConnectionIsANetworkFailure()
    {
        backend->route("GET", QStringLiteral("/api/drop"), [](const Request&) { return Response::json(QJsonObject{}); });
        backend->setOverride("GET", QStringLiteral("/api/drop"), standin::Override{.dropConnection = true});
        // The route has an answer ready, but the connection is closed in its place. Only the class
        // of the failure is asked for here.
        const Captured out = capture(api.get(QStringLiteral("/api/drop")));
        QCOMPARE(out.failure, QStringLiteral("NetworkException"));
    }

    void friendlyErrors_data()
    {
        // Picks the exception to build: "unauthorized" ignores the text, "api" and "other" carry
        // it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unauthorized") << "unauthorized" << "" << "Your session expired. Please sign in again.";
        // The text of an ApiException is shown unchanged, because the backend's sentence says more
        // than a general one could.
        QTest::newRow("api keeps message") << "api" << "Room taken" << "Room taken";
        // An error of the general class is judged by its text. "SocketException" gives the
        // sentence about the server, while other technical names ending in "exception", in
        // capitals or not, give the general one, so the user is not shown raw error text.
        QTest::newRow("socket") << "other" << "SocketException: boom" << "Couldn't reach the server. Try again in a moment.";
        QTest::newRow("format") << "other" << "FormatException: bad" << "Something went wrong. Try again.";
        QTest::newRow("exception in any case") << "other" << "stateexception: bad state" << "Something went wrong. Try again.";
    }

    void friendlyErrors()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        std::exception_ptr e;
        if (kind == QLatin1String("unauthorized")) e = std::make_exception_ptr(UnauthorizedException());
        else if (kind == QLatin1String("api")) e = std::make_exception_ptr(ApiException(text));
        else e = std::make_exception_ptr(AppError(text));
        QCOMPARE(errorMessage(e), expected);
    }

    void uploadContentTypes_data()
    {
        // An attachment of an unknown kind is sent as application/octet-stream, an avatar as
        // image/jpeg. The avatar column knows image types only: a .webm file has a type as an
        // attachment but falls back to JPEG as an avatar.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("attachment");
        QTest::addColumn<QString>("avatar");
        // Capitals in the ending make no difference.
        QTest::newRow("upper webm") << "clip.WEBM" << "video/webm" << "image/jpeg";
        QTest::newRow("no dot") << "README" << "application/octet-stream" << "image/jpeg";
        QTest::newRow("heic") << "me.heic" << "application/octet-stream" << "image/jpeg";
        // The last dot counts: "a.b.png" is read as png, not as "b.png".
        QTest::newRow("png") << "a.b.png" << "image/png" << "image/png";
        QTest::newRow("webp") << "x.webp" << "image/webp" << "image/webp";
        QTest::newRow("docx") << "cv.docx" << "application/vnd.openxmlformats-officedocument.wordprocessingml.document" << "image/jpeg";
        QTest::newRow("m4a") << "voice.m4a" << "audio/mp4" << "image/jpeg";
        QTest::newRow("csv") << "t.csv" << "text/csv" << "image/jpeg";
    }

    void uploadContentTypes()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, attachment);
        QFETCH(QString, avatar);
        QCOMPARE(ApiService::mediaTypeForAttachment(fileName), attachment);
        QCOMPARE(ApiService::mediaTypeForAvatar(fileName), avatar);
    }

    void uploadsOneFilePart()
    {
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=s1"));
        backend->route("POST", QStringLiteral("/api/upload/attachment"), [](const Request& r) {
            // The part is found by its field name. Should it be missing, the reply carries -1 and
            // empty texts, so the test fails on a comparison and not on a null pointer.
            const auto* part = r.part(QStringLiteral("file"));
            return Response::json(QJsonObject{{"url", "/uploads/1"},
                                              {"filename", part ? part->fileName.value_or(QString()) : QString()},
                                              {"size", part ? int(part->data.size()) : -1},
                                              {"type", part ? QString::fromLatin1(part->contentType) : QString()},
                                              {"parts", int(r.parts.size())}});
        });
        // In a multipart header the quote would end the file name early and the line break would
        // begin a header of its own. The name still ends in .pdf, which gives the part its type.
        const QString hostile = QStringLiteral("a\"b\r\nX-Evil: 1.pdf");
        const Captured out = capture(api.uploadAttachment(QByteArray("%PDF-1.4"), hostile));
        QCOMPARE(out.failure, QString());
        QCOMPARE(out.result.value("parts").toInt(), 1);
        // "%PDF-1.4" is 8 bytes, so the content has arrived whole and without additions.
        QCOMPARE(out.result.value("size").toInt(), 8);
        QCOMPARE(out.result.value("type").toString(), QStringLiteral("application/pdf"));
        // Quotes and line breaks cannot end the header: they arrive percent-encoded in the name.
        QCOMPARE(out.result.value("filename").toString(), QStringLiteral("a%22b%0D%0AX-Evil: 1.pdf"));
        const Request* r = backend->lastRequest("POST", QStringLiteral("/api/upload/attachment"));
        QCOMPARE(r->header("Accept"), QByteArray("application/json"));
        QCOMPARE(r->header("Cookie"), QByteArray("auth_session=s1"));
        // The boundary is chosen by the client, so the check stops before its value.
        QVERIFY(r->header("Content-Type").startsWith("multipart/form-data; boundary="));
    }
};

ORVO_TEST_GUILESS_MAIN(TestApiService)
#include "tst_api_service.moc"
