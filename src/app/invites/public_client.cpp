#include "invites/public_client.h"

#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/http_client_factory.h"
#include "core/off_thread.h"
#include "core/outside_text.h"
#include "core/url_encoding.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>

#include <memory>

namespace orvo::public_client {

using namespace Qt::StringLiterals;

namespace {

int timeoutOverrideMs = 0;

QNetworkAccessManager& client()
{
    static QNetworkAccessManager* manager = HttpClientFactory::plainClient(nullptr);
    return *manager;
}

QString pathOf(const QString& prefix, const QString& code, const QString& suffix = {})
{
    if (code.isEmpty()) throw AppError(u"ArgumentException: an empty code"_s);
    // ApiService::addressOf refuses a "." or ".." segment; every other character of the code is
    // encoded into its one segment.
    return prefix + pathSegment(code) + suffix;
}

struct DeleteLater {
    void operator()(QNetworkReply* r) const { r->deleteLater(); }
};

// With a `textLength`, every text of the reply is cut to it where the reply is parsed (on the
// worker for a large one): a record whose texts are all shown as lines.
QCoro::Task<QJsonObject> send(QByteArray verb, QString path, qsizetype textLength = 0)
{
    QNetworkRequest request(ApiService::addressOf(path));
    request.setTransferTimeout(0);
    ApiService::bufferWholeBody(request);
    std::unique_ptr<QNetworkReply, DeleteLater> reply(verb == "POST" ? client().post(request, QByteArray())
                                                                     : client().get(request));
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply.get(), [&timedOut, r = reply.get()] {
        timedOut = true;
        r->abort();
    });
    timer.start(timeoutOverrideMs > 0 ? timeoutOverrideMs : kTimeoutSeconds * 1000);
    if (!reply->isFinished()) co_await qCoro(reply.get(), &QNetworkReply::finished);
    timer.stop();
    if (timedOut) throw TimeoutException(kTimeoutSeconds);
    if (const std::optional<QString> failure = HttpClientFactory::transferFailure(*reply)) throw NetworkException(*failure);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray body = co_await ApiService::takeBody(*reply);
    // A large body is parsed on a worker, which lets go of it there too.
    const bool large = body.size() >= ApiService::kOffThreadParseBytes;
    auto parse = [body = std::move(body), textLength]() mutable {
        QJsonDocument parsed = QJsonDocument::fromJson(std::exchange(body, {}));
        if (textLength > 0 && parsed.isObject()) parsed.setObject(outside_text::boundedTexts(parsed.object(), textLength).toObject());
        return parsed;
    };
    QJsonDocument doc;
    if (large)
        doc = co_await offThread(std::move(parse));
    else
        doc = parse();
    if (status < 200 || status > 299) {
        const QJsonValue message = doc.object().value(u"message"_s);
        throw ApiException(message.isString() && !message.toString().isEmpty() ? message.toString()
                                                                                : u"HTTP %1"_s.arg(status),
                           status);
    }
    // A consent is recorded only when the backend answers 200: any other success status is no
    // proof of it, and the visitor is told it did not work rather than seeing nothing happen.
    if (verb == "POST") {
        if (status != 200) throw ApiException(u"HTTP %1"_s.arg(status), status);
        co_return QJsonObject();
    }
    if (!doc.isObject()) throw FormatException(u"the reply is not a JSON object"_s);
    co_return doc.object();
}

}  // namespace

QCoro::Task<QJsonObject> getAttendee(QString code)
{
    // A visitor's record is shown as lines (the name, the company, the position).
    co_return co_await send("GET", pathOf(u"/api/bookings/attendee/"_s, code), outside_text::kLineLength);
}

QCoro::Task<void> acceptImageRights(QString code)
{
    co_await send("POST", pathOf(u"/api/bookings/attendee/"_s, code, u"/image-rights"_s));
}

QCoro::Task<QJsonObject> getEvent(QString code)
{
    co_return co_await send("GET", pathOf(u"/api/public/event/"_s, code));
}

void setTimeoutForTesting(int ms) { timeoutOverrideMs = ms; }

}  // namespace orvo::public_client
