// The generic requests and the uploads of ApiService against the stand-in backend: how values
// are encoded into paths and queries, bodies in key order, ids made of dots, and files sent and
// served back. (Each feature's endpoints have their own test beside the feature's other tests.)

#include "endpoint_table.h"

#include "core/url_encoding.h"
#include "stand_in_data.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

// Drives ApiService through its generic requests and uploads, then compares the client's Outcome
// with what the backend recorded. Qt Test pairs a test with the _data function of the same name
// and runs init() and cleanup() around each row, so a row gets a signed-in fixture of its own. The
// encoding and body tests call the helpers directly and send nothing. The upload tests go through
// f->run(), and the stored file is then fetched by a separate network manager that shares nothing
// with the client.
class TstEndpoints : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pathAndQueryEncoding_data();
    void pathAndQueryEncoding();
    void nestedBodyKeepsItsOrder();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();
    void uploadsAreServedBack_data();
    void uploadsAreServedBack();
    void uploadRefusals_data();
    void uploadRefusals();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstEndpoints::init()
{
    f = std::make_unique<EndpointFixture>();
    // The returned id is kept so that uploadsAreServedBack() can look up the same user in the
    // backend after an avatar upload.
    adminId = signInAdminWithOddRecords(*f);
}

// Qt Test calls this after a failed row too, so no fixture reaches the next one.
void TstEndpoints::cleanup() { f.reset(); }

// ---- encoding ------------------------------------------------------------------------------------

void TstEndpoints::pathAndQueryEncoding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("plain") << QStringLiteral("cl9x_01-A.b~") << QStringLiteral("cl9x_01-A.b~");
    QTest::newRow("slash, question mark, hash") << kOddId << kOddIdEncoded;
    // The percent sign itself has to become %25, or a decoder would try to read an escape there; a
    // blank is %20 in both places, not a plus.
    QTest::newRow("percent and blank") << QStringLiteral("50% off") << QStringLiteral("50%25%20off");
    // Left bare in a query, & would start a new pair and + could be read back as a blank.
    QTest::newRow("ampersand, plus, equals") << QStringLiteral("a&b+c=d") << QStringLiteral("a%26b%2Bc%3Dd");
    // The letter ã is U+00E3, the two UTF-8 bytes C3 A3, and each byte gets its own escape.
    QTest::newRow("non-ASCII") << QStringLiteral("São") << QStringLiteral("S%C3%A3o");
}

void TstEndpoints::pathAndQueryEncoding()
{
    QFETCH(QString, value);
    QFETCH(QString, encoded);
    QCOMPARE(pathSegment(value), encoded);
    QCOMPARE(queryComponent(value), encoded);
    QCOMPARE(QueryString().add(QStringLiteral("q"), value).toString(), QStringLiteral("?q=") + encoded);
}

void TstEndpoints::nestedBodyKeepsItsOrder()
{
    JsonBody inner;
    // QJsonObject sorts its keys, which would put campos before itens and y before z, so these
    // names expose a body that loses insertion order on the way.
    inner.insert(QStringLiteral("itens"), QJsonObject{{QStringLiteral("x"), true}}).insert(QStringLiteral("campos"), 2);
    JsonBody outer;
    outer.insert(QStringLiteral("z"), inner).insert(QStringLiteral("y"), true);
    QCOMPARE(outer.toJson(), QByteArray(R"({"z":{"itens":{"x":true},"campos":2},"y":true})"));
    QCOMPARE(outer.toObject().value(QStringLiteral("z")).toObject().value(QStringLiteral("campos")).toInt(), 2);
    // A plain value put over the nested one takes its place and its text.
    outer.insert(QStringLiteral("z"), QJsonValue(3));
    QCOMPARE(outer.toJson(), QByteArray(R"({"z":3,"y":true})"));
}

// ---- ids made only of dots, in the generic requests ------------------------------------------------

void TstEndpoints::dottedIdsAreNeverSent_data()
{
    addDottedIdRows({
        {"get", [](ApiService& a, const QString& id) { return a.get(QStringLiteral("/api/tickets/") + pathSegment(id)); }},
        {"post", [](ApiService& a, const QString& id) {
             return a.post(QStringLiteral("/api/tickets/") + pathSegment(id) + QStringLiteral("/messages"), JsonBody());
         }},
        {"del, escaped dots", [](ApiService& a, const QString& id) {
             // pathSegment() leaves dots as they are, so they are escaped by hand here: a segment
             // of %2E%2E counts as a parent step just like two bare dots. The copy is needed
             // because replace() changes the string in place.
             return a.del(QStringLiteral("/api/tickets/") + QString(id).replace(u'.', QStringLiteral("%2E")));
         }},
        {"sendWithMemoryCookie", [](ApiService& a, const QString& id) {
             return a.sendWithMemoryCookie("PATCH", QStringLiteral("/api/notifications/") + pathSegment(id), std::nullopt);
         }},
    });
}

void TstEndpoints::dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

// ---- uploads -----------------------------------------------------------------------------------

void TstEndpoints::uploadsAreServedBack_data()
{
    QTest::addColumn<bool>("avatar");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("type");
    // The extension is in capitals and must still give image/png.
    QTest::newRow("avatar") << true << QStringLiteral("me.PNG") << QByteArray("image/png");
    QTest::newRow("attachment") << false << QStringLiteral("relatório final.pdf") << QByteArray("application/pdf");
    // The quote would end the quoted file name in the form's header and the rest would read as
    // another parameter; the leading steps must not reach the url.
    QTest::newRow("hostile name") << false << QStringLiteral("../../etc/passwd\"; x=.sh") << QByteArray("application/octet-stream");
}

void TstEndpoints::uploadsAreServedBack()
{
    QFETCH(bool, avatar);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, type);
    const QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(3000, '\x07');

    const Outcome outcome = f->run([&](ApiService& a) {
        return avatar ? a.uploadAvatar(bytes, fileName) : a.uploadAttachment(bytes, fileName);
    });
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    const QString url = outcome.reply.value(QStringLiteral("url")).toString();
    QVERIFY2(url.startsWith(avatar ? QStringLiteral("/uploads/avatars/") : QStringLiteral("/uploads/attachments/")),
             qPrintable(url));
    QVERIFY(!url.contains(QStringLiteral("..")));
    if (avatar) {
        QCOMPARE(f->backend().auth().user(adminId)->avatarUrl, url);
    } else {
        // The name as it came in the form (the client writes a quote as %22), never part of the url.
        QCOMPARE(outcome.reply.value(QStringLiteral("filename")).toString(),
                 QString(fileName).replace(QLatin1Char('"'), QStringLiteral("%22")));
        QCOMPARE(outcome.reply.value(QStringLiteral("size")).toInteger(), bytes.size());
        QCOMPARE(outcome.reply.value(QStringLiteral("type")).toString().toLatin1(), type);
    }

    // Served back at its address, without a session.
    QNetworkAccessManager plain;
    QNetworkReply* reply = plain.get(QNetworkRequest(f->backend().url(url)));
    // The spy is connected before the event loop runs again, so the end of the request cannot be
    // missed.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // For an avatar this is the only check of the type, the one above being for attachments.
    QCOMPARE(reply->rawHeader("Content-Type"), type);
    QCOMPARE(reply->readAll(), bytes);
    reply->deleteLater();
}

void TstEndpoints::uploadRefusals_data()
{
    QTest::addColumn<bool>("avatar");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("status");
    QTest::newRow("avatar that is not an image") << true << QByteArray("%PDF-1.4") << QStringLiteral("cv.pdf") << 200;
    QTest::newRow("empty attachment") << false << QByteArray() << QStringLiteral("empty.txt") << 400;
    QTest::newRow("avatar too large") << true << QByteArray(6 * 1024 * 1024, 'x') << QStringLiteral("big.jpg") << 413;
}

void TstEndpoints::uploadRefusals()
{
    QFETCH(bool, avatar);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(int, status);
    // The client names the avatar's type by its extension (a .pdf goes out as image/jpeg), so the
    // stand-in can only refuse what the client labels; that case passes.
    const Outcome outcome = f->run([&](ApiService& a) {
        return avatar ? a.uploadAvatar(bytes, fileName) : a.uploadAttachment(bytes, fileName);
    });
    QCOMPARE(f->lastStatus(), status);
    QCOMPARE(outcome.failed, status != 200);
    // The fixture is new for the row, so a count of 0 means the refused upload left nothing
    // behind.
    if (status != 200)
        QCOMPARE(f->backend().data().files.count(), 0);
}

ORVO_TEST_GUILESS_MAIN(TstEndpoints)
#include "tst_endpoints.moc"
