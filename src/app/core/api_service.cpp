#include "core/api_service.h"

#include "core/bundled_fonts.h"
#include "core/api_config.h"
#include "core/http_client_factory.h"
#include "core/l10n/l10n.h"
#include "core/api_errors.h"
#include "core/off_thread.h"
#include "core/request_scope.h"
#include "core/timeline_marks.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <memory>

namespace orvo {

std::function<void()> ApiService::sessionExpiredHook;

namespace {

struct DeleteLater {
    void operator()(QObject* o) const
    {
        if (o) o->deleteLater();
    }
};

// Set on a reply its scope aborted.
constexpr char kCancelledProperty[] = "orvoCancelled";

int timeoutOverrideMs = 0;
int writeTimeoutOverrideMs = 0;
qint64 maxReplyBytesOverride = 0;

qint64 maxReplyBytes() { return maxReplyBytesOverride > 0 ? maxReplyBytesOverride : ApiService::kMaxReplyBytes; }

// Whether a body of this type is UTF-8 as it stands (JSON without a charset, or a UTF-8 one).
bool isUtf8(const QByteArray& contentType)
{
    for (const QByteArray& param : contentType.toLower().split(';')) {
        const QByteArray p = param.trimmed();
        if (p.startsWith("charset=")) {
            const QByteArray charset = p.mid(8).trimmed().replace('"', "");
            return charset == "utf-8" || charset == "utf8";
        }
    }
    return contentType.trimmed().toLower().startsWith("application/json");
}


}  // namespace

ApiService& ApiService::instance()
{
    static ApiService* service = new ApiService();
    return *service;
}

ApiService::ApiService(QObject* parent) : QObject(parent), client_(HttpClientFactory::backendClient(this)) {}

void ApiService::setTimeoutForTesting(int ms) { timeoutOverrideMs = ms; }
void ApiService::setWriteTimeoutForTesting(int ms) { writeTimeoutOverrideMs = ms; }

void ApiService::setMaxReplyBytesForTesting(qint64 bytes) { maxReplyBytesOverride = bytes; }

void ApiService::resetForTesting()
{
    sessionCookie_.clear();
    loaded_ = false;
    loading_ = false;
    sessionExpiredHook = nullptr;
}

// ---- cookie ----------------------------------------------------------------------------------

QCoro::Task<void> ApiService::initialize()
{
    if (loaded_ || loading_) co_return;
    if (cookieStore_) {
        const quint64 period = sessionPeriod_;
        loading_ = true;
        std::optional<QString> stored;
        try {
            stored = co_await cookieStore_->readSessionCookie();
        } catch (...) {
            loading_ = false;
            loaded_ = true;
            throw;
        }
        loading_ = false;
        if (period == sessionPeriod_ && stored && !stored->isEmpty()) sessionCookie_ = *stored;
    }
    loaded_ = true;
}

QCoro::Task<void> ApiService::setSessionCookie(std::optional<QString> cookie)
{
    sessionCookie_ = cookie.value_or(QString());
    if (!cookieStore_) co_return;
    if (!cookie || cookie->isEmpty())
        co_await cookieStore_->deleteSessionCookie();
    else
        co_await cookieStore_->saveSessionCookie(*cookie);
}

QStringList ApiService::parseSetCookie(const QList<QByteArray>& headerValues)
{
    // Qt keeps repeated Set-Cookie headers apart with newlines; other clients fold them with commas.
    // Join everything with commas, then split only where a comma starts a new name=value pair, so
    // the comma of an Expires date stays inside its cookie.
    QStringList folded;
    for (const QByteArray& v : headerValues) {
        for (const QByteArray& line : v.split('\n')) folded.append(QString::fromLatin1(line));
    }
    static const QRegularExpression splitter(QString::fromUtf8(",(?=\\s*[A-Za-z0-9_]+=)"));
    QStringList pairs;
    for (const QString& part : folded.join(QLatin1Char(',')).split(splitter)) {
        const QString pair = part.section(QLatin1Char(';'), 0, 0).trimmed();
        if (!pair.isEmpty()) pairs.append(pair);
    }
    return pairs;
}

QCoro::Task<void> ApiService::extractAndSaveCookies(const QList<QByteArray>& setCookieValues)
{
    if (setCookieValues.isEmpty()) co_return;
    const QStringList pairs = parseSetCookie(setCookieValues);
    if (pairs.isEmpty()) co_return;
    sessionCookie_ = pairs.join(QString::fromUtf8("; "));
    if (cookieStore_) co_await cookieStore_->saveSessionCookie(sessionCookie_);
}

// ---- reply mapping ---------------------------------------------------------------------------

QString ApiService::decodeBody(const QByteArray& body, const QByteArray& contentType)
{
    const QByteArray type = contentType.toLower();
    QByteArray charset;
    for (const QByteArray& param : type.split(';')) {
        const QByteArray p = param.trimmed();
        if (p.startsWith("charset=")) charset = p.mid(8).trimmed().replace('"', "");
    }
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) return decoder.decode(body);
        return QString::fromLatin1(body);
    }
    if (type.trimmed().startsWith("application/json")) return QString::fromUtf8(body);
    return QString::fromLatin1(body);
}

std::optional<QJsonValue> ApiService::parseJson(const QByteArray& utf8)
{
    // QJsonDocument holds only objects and arrays: parse the text as the single element of an
    // array, which also accepts bare texts, numbers, true, false and null.
    QJsonParseError error{};
    // An object or a list (every reply of size) is parsed as it stands, without a copy.
    qsizetype first = 0;
    while (first < utf8.size() && (utf8.at(first) == ' ' || utf8.at(first) == '\t' || utf8.at(first) == '\n' || utf8.at(first) == '\r'))
        ++first;
    if (first < utf8.size() && (utf8.at(first) == '{' || utf8.at(first) == '[')) {
        const QJsonDocument whole = QJsonDocument::fromJson(utf8, &error);
        if (error.error != QJsonParseError::NoError) return std::nullopt;
        return whole.isObject() ? QJsonValue(whole.object()) : QJsonValue(whole.array());
    }
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + utf8 + QByteArray("]"), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) return std::nullopt;
    return doc.array().at(0);
}

QString ApiService::jsonTextForm(const QJsonValue& value)
{
    if (value.isString()) return value.toString();
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

QByteArray ApiService::utf8Body(const RawReply& reply)
{
    return isUtf8(reply.contentType) ? reply.body : decodeBody(reply.body, reply.contentType).toUtf8();
}

std::optional<QJsonValue> ApiService::parseBody(const RawReply& reply)
{
    if (reply.body.isEmpty()) return std::nullopt;
    return parseJson(utf8Body(reply));
}

void ApiService::throwInvalidResponse()
{
    throw ApiException(orvo::tr(QString::fromUtf8("Server returned an invalid response.")));
}

QJsonObject ApiService::mapReply(const RawReply& reply, bool mayEndSession)
{
    return mapParsed(reply, parseBody(reply), mayEndSession);
}

QCoro::Task<QJsonObject> ApiService::mapLargeReply(RawReply reply, bool mayEndSession)
{
    // A large successful body is parsed on a worker: the window keeps drawing meanwhile.
    // The worker also lets go of the bytes: unmapping tens of megabytes held the window's thread.
    if (reply.status >= 200 && reply.status <= 299 && reply.body.size() >= kOffThreadParseBytes) {
        auto parse = [whole = std::move(reply)]() mutable {
            std::optional<QJsonValue> json = parseBody(whole);
            whole.body.clear();
            return json;
        };
        co_return successBody(co_await offThread(std::move(parse)));
    }
    co_return mapReply(reply, mayEndSession);
}

QJsonObject ApiService::successBody(const std::optional<QJsonValue>& json)
{
    if (!json) throwInvalidResponse();
    if (json->isObject()) return json->toObject();
    return QJsonObject{{QString::fromUtf8("data"), *json}};
}

QJsonObject ApiService::mapParsed(const RawReply& reply, const std::optional<QJsonValue>& json, bool mayEndSession)
{
    const bool empty = reply.body.isEmpty();

    if (reply.status >= 200 && reply.status <= 299) return empty ? QJsonObject() : successBody(json);

    if (reply.status == 401) {
        if (json && json->isObject()) {
            const QJsonValue error = json->toObject().value(QString::fromUtf8("error"));
            if (!error.isUndefined() && !error.isNull()) {
                const QString message = jsonTextForm(error);
                if (message.contains(QLatin1String("pending approval")) || message.contains(QLatin1String("Account created")))
                    throw ApiException(message);
            }
        }
        if (mayEndSession && sessionExpiredHook) sessionExpiredHook();
        throw UnauthorizedException();
    }

    if (empty) throw ApiException(orvo::tr(QString::fromUtf8("Request failed")), reply.status);
    if (!json) throw ApiException(trArgs(QString::fromUtf8("Server error (%s). Please try again."), {reply.status}), reply.status);
    if (!json->isObject()) throw ApiException(orvo::tr(QString::fromUtf8("Request failed")), reply.status);

    const QJsonObject object = json->toObject();
    const QJsonValue error = object.value(QString::fromUtf8("error"));
    if (!error.isUndefined() && !error.isNull()) {
        if (error.isObject()) {
            const QJsonValue message = error.toObject().value(QString::fromUtf8("message"));
            if (!message.isUndefined() && !message.isNull()) throw ApiException(jsonTextForm(message), reply.status);
        }
        throw ApiException(jsonTextForm(error), reply.status);
    }
    const QJsonValue message = object.value(QString::fromUtf8("message"));
    if (!message.isUndefined() && !message.isNull()) throw ApiException(jsonTextForm(message), reply.status);
    throw ApiException(orvo::tr(QString::fromUtf8("Unknown error")), reply.status);
}

// ---- transport -------------------------------------------------------------------------------

bool ApiService::refusalEndsSession(quint64 period, const QString& sentCookie) const
{
    // A refusal speaks of the session the request carried: one sent while signed out (a socket's
    // catch-up as a sign-in is under way) or with a session since replaced ends nothing.
    return period == sessionPeriod_ && !sentCookie.isEmpty() && sentCookie == sessionCookie_;
}

void ApiService::checkScope(bool scoped, const RequestScope* scope) const
{
    if (scoped && (!scope || scope->sessionPeriod() != sessionPeriod_)) throw CancelledException();
}

QCoro::Task<ApiService::RawReply> ApiService::await(QNetworkReply* rawReply, int timeoutSeconds, bool untilHeadersOnly,
                                                    RequestScope* scope)
{
    std::unique_ptr<QNetworkReply, DeleteLater> reply(rawReply);
    if (scope) {
        // Queued: a scope ends inside its page's destructor or in the middle of a sign-out, and
        // whoever waits for the reply goes on from the event loop, not from there.
        const auto cancel = [r = reply.get()] {
            if (r->isFinished()) return;
            r->setProperty(kCancelledProperty, true);
            r->abort();
        };
        QObject::connect(scope, &RequestScope::cancelled, reply.get(), cancel, Qt::QueuedConnection);
        QObject::connect(this, &ApiService::sessionPeriodBegan, reply.get(), cancel, Qt::QueuedConnection);
    }
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply.get(), [&timedOut, r = reply.get()] {
        timedOut = true;
        r->abort();
    });
    if (untilHeadersOnly) QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &timer, &QTimer::stop);
    // A body beyond the limit (announced or arriving) stops the transfer there.
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &timer, [&tooLarge, r = reply.get()](qint64 received, qint64 total) {
        if (tooLarge || (received <= maxReplyBytes() && total <= maxReplyBytes())) return;
        tooLarge = true;
        r->abort();
    });
    const bool write = HttpClientFactory::isWrite(*reply);
    timer.start(write && writeTimeoutOverrideMs > 0 ? writeTimeoutOverrideMs
                : timeoutOverrideMs > 0             ? timeoutOverrideMs
                                                    : timeoutSeconds * 1000);
    if (!reply->isFinished()) co_await qCoro(reply.get(), &QNetworkReply::finished);
    timer.stop();
    if (reply->property(kCancelledProperty).toBool()) throw CancelledException();
    if (timedOut) throw TimeoutException(timeoutSeconds, write);
    if (tooLarge) throw ApiException(orvo::tr(QString::fromUtf8("The server's reply is too large.")));

    // No answer, a refused redirect or an answer cut short: the body is not the backend's reply.
    if (const std::optional<QString> failure = HttpClientFactory::transferFailure(*reply)) {
        if (failure->contains(QLatin1String(kUnconfirmedWrite)))
            QMetaObject::invokeMethod(this, &ApiService::writeUnconfirmed, Qt::QueuedConnection);
        throw NetworkException(*failure);
    }

    RawReply out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.contentType = reply->rawHeader("Content-Type");
    out.body = co_await takeBody(*reply);
    co_return out;
}

QCoro::Task<QByteArray> ApiService::takeBody(QNetworkReply& reply)
{
    // A text in a script whose face is registered on demand brings its face along before any
    // page shows it (core/bundled_fonts.h).
    const qint64 whole = reply.bytesAvailable();
    if (whole < kOffThreadParseBytes) {
        QByteArray body = reply.readAll();
        BundledFonts::loadForUtf8(body);
        co_return body;
    }
    // A successful body of announced length arrives in one buffer the network layer wrote it into
    // as it came (see bufferWholeBody): a worker copies it out and looks it through for scripts,
    // and the window's thread copies nothing of it.
    const auto arrived = reply.attribute(QNetworkRequest::DownloadBufferAttribute).value<QSharedPointer<char>>();
    if (arrived) {
        // The buffer would be freed with the reply, on the window's thread (tens of megabytes given
        // back to the system at once): a reference kept until the reply is gone is let go on a worker.
        QObject::connect(&reply, &QObject::destroyed, [keep = arrived]() mutable { freeOffThread(std::exchange(keep, {})); });
        struct Whole {
            QByteArray body;
            QList<BundledFonts::Script> scripts;
        };
        auto copy = [arrived, whole] {
            Whole out;
            out.body = QByteArray(arrived.data(), whole);
            out.scripts = BundledFonts::scriptsInUtf8(out.body);
            return out;
        };
        Whole copied = co_await offThread(std::move(copy));
        for (const BundledFonts::Script script : std::as_const(copied.scripts)) BundledFonts::loadScript(script);
        co_return std::move(copied.body);
    }
    // Any other body (sent in chunks, or compressed) is taken in slices, the window drawing in
    // between: one copy of tens of megabytes would hold its thread for half a second.
    QByteArray body;
    body.resize(whole);
    qint64 taken = 0;
    while (taken < whole) {
        const qint64 got = reply.read(body.data() + taken, qMin(kOffThreadParseBytes, whole - taken));
        if (got <= 0) break;
        // From a few bytes back: a letter or an escape may straddle two slices.
        const qint64 from = qMax<qint64>(0, taken - 6);
        taken += got;
        BundledFonts::loadForUtf8(QByteArrayView(body.constData() + from, taken - from));
        if (taken < whole) co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    }
    body.truncate(taken);
    co_return body;
}

QUrl ApiService::addressOf(const QString& path)
{
    const qsizetype queryStart = path.indexOf(QLatin1Char('?'));
    QString pathPart = queryStart < 0 ? path : path.left(queryStart);
    if (!pathPart.startsWith(QLatin1Char('/'))) pathPart.prepend(QLatin1Char('/'));
    // QUrl decodes "%2E" and the network layer then resolves dot segments, so such a segment
    // cannot reach the backend as sent.
    for (const QString& segment : pathPart.split(QLatin1Char('/'))) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (decoded == QLatin1String(".") || decoded == QLatin1String(".."))
            throw AppError(QString::fromUtf8("ArgumentException: a path segment may not be \"%1\": %2").arg(decoded, pathPart));
    }
    QUrl url = ApiConfig::baseQUrl();
    QString root = url.path(QUrl::FullyEncoded);
    while (root.endsWith(QLatin1Char('/'))) root.chop(1);
    url.setPath(root + pathPart, QUrl::TolerantMode);
    if (queryStart >= 0) url.setQuery(path.mid(queryStart + 1), QUrl::TolerantMode);
    return url;
}

QNetworkRequest ApiService::jsonRequest(const QString& path, bool withBody) const
{
    return jsonRequest(path, withBody, sessionCookie_);
}

QNetworkRequest ApiService::jsonRequest(const QString& path, bool withBody, const QString& cookie)
{
    QNetworkRequest request(addressOf(path));
    request.setRawHeader("Content-Type", withBody ? "application/json; charset=utf-8" : "application/json");
    if (!cookie.isEmpty()) request.setRawHeader("Cookie", cookie.toUtf8());
    bufferWholeBody(request);
    return request;
}

void ApiService::bufferWholeBody(QNetworkRequest& request)
{
    // A successful body of announced length up to the largest reply goes straight into one buffer
    // of its size (Qt does so by itself up to 128 kB), which takeBody() hands to a worker whole.
    request.setAttribute(QNetworkRequest::MaximumDownloadBufferSizeAttribute, maxReplyBytes());
}

QCoro::Task<QJsonObject> ApiService::send(QByteArray verb, QString path, std::optional<JsonBody> body, RequestScope* scope)
{
    bool current = false;
    RawReply raw = co_await exchange(std::move(verb), std::move(path), std::move(body), &current, scope);
    co_return co_await mapLargeReply(std::move(raw), current);
}

QCoro::Task<ApiService::RawReply> ApiService::getText(QString path, RequestScope* scope)
{
    bool current = false;
    RawReply raw = co_await exchange("GET", std::move(path), std::nullopt, &current, scope);
    if (raw.status >= 200 && raw.status <= 299) co_return raw;
    mapReply(raw, current);  // throws for every other status
    throw ApiException(orvo::tr(QString::fromUtf8("Request failed")));
}

namespace {
// The Set-Cookie values of `reply`'s final answer go to `into` (which outlives the reply). Only the
// backend's own answers may set a cookie.
void collectSetCookies(QNetworkReply* reply, QList<QByteArray>* into)
{
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, into] {
        into->clear();
        if (!ApiConfig::isBackendUrl(reply->url())) return;
        for (const auto& h : reply->rawHeaderPairs())
            if (h.first.compare("set-cookie", Qt::CaseInsensitive) == 0) into->append(h.second);
    });
}
}  // namespace

QCoro::Task<ApiService::RawReply> ApiService::exchange(QByteArray verb, QString path, std::optional<JsonBody> body,
                                                        bool* current, RequestScope* scope)
{
    const bool scoped = scope != nullptr;
    const QPointer<RequestScope> guard(scope);
    co_await initialize();
    checkScope(scoped, guard);
    const quint64 period = sessionPeriod_;
    const QString sent = sessionCookie_;
    const QNetworkRequest request = jsonRequest(path, body.has_value(), sent);
    QNetworkReply* reply = body ? client_->sendCustomRequest(request, verb, body->toJson())
                                : client_->sendCustomRequest(request, verb);
    QList<QByteArray> setCookies;
    collectSetCookies(reply, &setCookies);
    RawReply raw = co_await await(reply, kRequestTimeoutSeconds, false, guard);
    if (timeline::sink())
        timeline::mark("Reply", QStringLiteral("%1 %2: %3 bytes").arg(QString::fromLatin1(verb), path).arg(raw.body.size()));
    // A late answer for a session already gone neither sets nor ends the one running now.
    *current = refusalEndsSession(period, sent);
    if (period == sessionPeriod_) co_await extractAndSaveCookies(setCookies);
    co_return raw;
}

QCoro::Task<QJsonObject> ApiService::sendWithMemoryCookie(QByteArray verb, QString path, std::optional<JsonBody> body)
{
    const quint64 period = sessionPeriod_;
    const QString sent = sessionCookie_;
    const QNetworkRequest request = jsonRequest(path, body.has_value(), sent);
    QNetworkReply* reply = body ? client_->sendCustomRequest(request, verb, body->toJson())
                                : client_->sendCustomRequest(request, verb);
    RawReply raw = co_await await(reply, kRequestTimeoutSeconds, false);
    co_return co_await mapLargeReply(std::move(raw), refusalEndsSession(period, sent));
}

QCoro::Task<QJsonObject> ApiService::sendApart(QByteArray verb, QString path, std::optional<JsonBody> body, QString cookie,
                                               QStringList* setCookies)
{
    const QNetworkRequest request = jsonRequest(path, body.has_value(), cookie);
    QNetworkReply* reply = body ? client_->sendCustomRequest(request, verb, body->toJson())
                                : client_->sendCustomRequest(request, verb);
    QList<QByteArray> headers;
    collectSetCookies(reply, &headers);
    RawReply raw = co_await await(reply, kRequestTimeoutSeconds, false);
    if (setCookies) *setCookies = parseSetCookie(headers);
    co_return co_await mapLargeReply(std::move(raw), false);
}

QCoro::Task<QJsonObject> ApiService::get(QString path, RequestScope* scope) { return send("GET", std::move(path), std::nullopt, scope); }
QCoro::Task<QJsonObject> ApiService::post(QString path, JsonBody body, RequestScope* scope)
{
    return send("POST", std::move(path), std::move(body), scope);
}
QCoro::Task<QJsonObject> ApiService::put(QString path, JsonBody body, RequestScope* scope)
{
    return send("PUT", std::move(path), std::move(body), scope);
}
QCoro::Task<QJsonObject> ApiService::patch(QString path, JsonBody body, RequestScope* scope)
{
    return send("PATCH", std::move(path), std::move(body), scope);
}
QCoro::Task<QJsonObject> ApiService::del(QString path, RequestScope* scope) { return send("DELETE", std::move(path), std::nullopt, scope); }

QJsonArray ApiService::listIn(const QJsonObject& reply, const QString& key)
{
    const QJsonValue named = reply.value(key);
    if (named.isArray()) return named.toArray();
    const QJsonValue data = reply.value(QString::fromUtf8("data"));
    if (data.isArray()) return data.toArray();
    return {};
}

// ---- uploads ---------------------------------------------------------------------------------

namespace {
QString extensionOf(const QString& fileName)
{
    const QString lower = fileName.toLower();
    const int dot = lower.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? lower : lower.mid(dot + 1);
}

// The file name inside a quoted Content-Disposition parameter: quotes and line breaks are
// percent-encoded as browsers do, so a name cannot end the header or add parameters.
QByteArray quotedFileName(const QString& fileName)
{
    QByteArray out;
    for (char c : fileName.toUtf8()) {
        if (c == '"') out += "%22";
        else if (c == '\r') out += "%0D";
        else if (c == '\n') out += "%0A";
        else out += c;
    }
    return out;
}
}  // namespace

QString ApiService::mediaTypeForAvatar(const QString& fileName)
{
    const QString ext = extensionOf(fileName);
    if (ext == QLatin1String("png")) return QString::fromUtf8("image/png");
    if (ext == QLatin1String("gif")) return QString::fromUtf8("image/gif");
    if (ext == QLatin1String("webp")) return QString::fromUtf8("image/webp");
    return QString::fromUtf8("image/jpeg");
}

QString ApiService::mediaTypeForAttachment(const QString& fileName)
{
    static const QList<QPair<QStringList, QString>> table{
        {{QString::fromUtf8("jpg"), QString::fromUtf8("jpeg")}, QString::fromUtf8("image/jpeg")},
        {{QString::fromUtf8("png")}, QString::fromUtf8("image/png")},
        {{QString::fromUtf8("gif")}, QString::fromUtf8("image/gif")},
        {{QString::fromUtf8("webp")}, QString::fromUtf8("image/webp")},
        {{QString::fromUtf8("mp4")}, QString::fromUtf8("video/mp4")},
        {{QString::fromUtf8("webm")}, QString::fromUtf8("video/webm")},
        {{QString::fromUtf8("mov")}, QString::fromUtf8("video/quicktime")},
        {{QString::fromUtf8("m4a")}, QString::fromUtf8("audio/mp4")},
        {{QString::fromUtf8("mp3")}, QString::fromUtf8("audio/mpeg")},
        {{QString::fromUtf8("wav")}, QString::fromUtf8("audio/wav")},
        {{QString::fromUtf8("ogg")}, QString::fromUtf8("audio/ogg")},
        {{QString::fromUtf8("aac")}, QString::fromUtf8("audio/aac")},
        {{QString::fromUtf8("pdf")}, QString::fromUtf8("application/pdf")},
        {{QString::fromUtf8("doc")}, QString::fromUtf8("application/msword")},
        {{QString::fromUtf8("docx")}, QString::fromUtf8("application/vnd.openxmlformats-officedocument.wordprocessingml.document")},
        {{QString::fromUtf8("xls")}, QString::fromUtf8("application/vnd.ms-excel")},
        {{QString::fromUtf8("xlsx")}, QString::fromUtf8("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")},
        {{QString::fromUtf8("csv")}, QString::fromUtf8("text/csv")},
        {{QString::fromUtf8("txt")}, QString::fromUtf8("text/plain")},
    };
    const QString ext = extensionOf(fileName);
    for (const auto& row : table)
        if (row.first.contains(ext)) return row.second;
    return QString::fromUtf8("application/octet-stream");
}

QCoro::Task<QJsonObject> ApiService::upload(QString path, QByteArray bytes, QString fileName, QString contentType,
                                            int timeoutSeconds, RequestScope* scope)
{
    const bool scoped = scope != nullptr;
    const QPointer<RequestScope> guard(scope);
    co_await initialize();
    checkScope(scoped, guard);
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=\"" + quotedFileName(fileName) + "\"");
    part.setRawHeader("Content-Type", contentType.toLatin1());
    part.setBody(bytes);
    multipart->append(part);
    co_return co_await sendMultipart(std::move(path), multipart, timeoutSeconds, guard);
}

QCoro::Task<QJsonObject> ApiService::uploadAttachmentFile(QString filePath, QString fileName)
{
    // The file goes out for the session it was chosen in: a sign-out (or an expiry) stops the
    // sending there, instead of sending the rest to be refused.
    RequestScope session;
    co_await initialize();
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The body is read from the file as it is sent, a block at a time: a file of any size costs
    // no more memory than a small one.
    auto* file = new QFile(filePath, multipart);
    if (!file->open(QIODevice::ReadOnly)) {
        const QString why = file->errorString();
        delete multipart;
        throw AppError(QStringLiteral("FileSystemException: ") + why + QStringLiteral(", path = '") + filePath + QLatin1Char('\''));
    }
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=\"" + quotedFileName(fileName) + "\"");
    part.setRawHeader("Content-Type", mediaTypeForAttachment(fileName).toLatin1());
    part.setBodyDevice(file);
    multipart->append(part);
    co_return co_await sendMultipart(QString::fromUtf8("/api/upload/attachment"), multipart, kAttachmentTimeoutSeconds, &session);
}

QCoro::Task<QJsonObject> ApiService::sendMultipart(QString path, QHttpMultiPart* multipart, int timeoutSeconds, RequestScope* scope)
{
    const quint64 period = sessionPeriod_;
    const QString sent = sessionCookie_;
    QNetworkRequest request(addressOf(path));
    request.setRawHeader("Accept", "application/json");
    if (!sent.isEmpty()) request.setRawHeader("Cookie", sent.toUtf8());
    QNetworkReply* reply = client_->post(request, multipart);
    multipart->setParent(reply);
    const RawReply raw = co_await await(reply, timeoutSeconds, true, scope);
    co_return mapReply(raw, refusalEndsSession(period, sent));
}

QCoro::Task<QJsonObject> ApiService::uploadAvatar(QByteArray bytes, QString fileName)
{
    const QString type = mediaTypeForAvatar(fileName);
    return upload(QString::fromUtf8("/api/upload/avatar"), std::move(bytes), std::move(fileName), type, kAvatarTimeoutSeconds);
}

QCoro::Task<QJsonObject> ApiService::uploadAttachment(QByteArray bytes, QString fileName, RequestScope* scope)
{
    const QString type = mediaTypeForAttachment(fileName);
    return upload(QString::fromUtf8("/api/upload/attachment"), std::move(bytes), std::move(fileName), type,
                  kAttachmentTimeoutSeconds, scope);
}

}  // namespace orvo
