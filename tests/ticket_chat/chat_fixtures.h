#pragma once

#include "core/api_config.h"
#include "core/api_errors.h"
#include "core/json_body.h"
#include "support/web_socket_service.h"
#include "ticket_chat/chat_channel.h"

#include <QHttpMultiPart>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QWebSocket>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>
#include <functional>
#include <memory>

namespace orvo::test {

// A channel that answers from the test: every request is recorded, GETs answer `ticket`, other
// requests answer {} unless `fail` says otherwise; frames are handed in with deliver().
class FakeChannel : public ChatChannel {
public:
    // One request as it was asked; the list keeps them in the order of the calls.
    struct Sent {
        QByteArray verb;
        QString path;
        QJsonObject body;
    };
    QList<Sent> sent;
    QJsonObject ticket;
    // Asked with the request's path (for an upload, the bare file name) when the reply is due, not
    // when the request is made. A held GET never asks it.
    std::function<bool(const QString& path)> fail = [](const QString&) { return false; };
    // Only extra keys set here reach the caller: filename, url, size and type are overwritten in
    // answer().
    QJsonObject uploadReply{{QStringLiteral("filename"), QStringLiteral("x")}};
    QString listenedAs;

    // (The verb is built before the call: GCC 12 mishandles a literal converted into a
    // coroutine's parameter.)
    QCoro::Task<QJsonObject> get(QString path) override
    {
        const QByteArray verb("GET");
        return answer(verb, path, QJsonObject());
    }
    QCoro::Task<QJsonObject> post(QString path, JsonBody body) override
    {
        const QByteArray verb("POST");
        return answer(verb, path, body.toObject());
    }
    QCoro::Task<QJsonObject> patch(QString path, JsonBody body) override
    {
        const QByteArray verb("PATCH");
        return answer(verb, path, body.toObject());
    }
    QCoro::Task<QJsonObject> uploadFile(QString filePath, QString fileName) override
    {
        // The log's path is the file name and the local path goes into the body, so
        // count("UPLOAD", ".m4a") finds voice notes by their ending.
        const QByteArray verb("UPLOAD");
        return answer(verb, fileName, QJsonObject{{QStringLiteral("path"), filePath}});
    }
    // Opens nothing and emits nothing: a test that needs the socket to come up calls open()
    // itself.
    void listen(const QString& userId) override { listenedAs = userId; }
    void deliver(const QString& type, const QJsonObject& data) { emit frameReceived({{QStringLiteral("type"), type}, {QStringLiteral("data"), data}}); }
    // The next GET answers what `ticket` held when it was asked, but only on releaseGets(): a reply
    // on its way while frames arrive, or while later requests are answered.
    void holdNextGet()
    {
        hold_ = std::make_shared<QPromise<void>>();
        hold_->start();
    }
    void releaseGets()
    {
        // A hold that no GET has taken yet is dropped too, so a GET asked after this answers
        // normally.
        hold_.reset();
        for (const auto& held : std::exchange(held_, {})) held->finish();
    }
    // The socket opened for the first time / again after a drop, as the application's channel says so.
    void open() { emit opened(); }
    void reconnect()
    {
        emit opened();
        emit reconnected();
    }

    QList<bool> indicators(const QString& kind) const
    {
        // Oldest first, one entry per request whose path ends in the kind: posting isTyping true
        // and then false to ".../typing" gives [true, false]. Any kind other than "typing" reads
        // isRecording.
        QList<bool> out;
        for (const Sent& s : sent)
            if (s.path.endsWith(QLatin1Char('/') + kind))
                out.append(s.body.value(kind == QLatin1String("typing") ? QStringLiteral("isTyping") : QStringLiteral("isRecording")).toBool());
        return out;
    }
    qsizetype count(const QByteArray& verb, const QString& suffix) const
    {
        return std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.verb == verb && s.path.endsWith(suffix); });
    }

private:
    // Armed by holdNextGet() and waiting for a GET; once taken, the promise moves to held_ until
    // releaseGets() finishes it.
    std::shared_ptr<QPromise<void>> hold_;
    QList<std::shared_ptr<QPromise<void>>> held_;

    // Parameters are taken by value because the coroutine outlives the call: references to the
    // callers' locals would dangle after the first wait.
    QCoro::Task<QJsonObject> answer(QByteArray verb, QString path, QJsonObject body)
    {
        // Logged before the first wait, so a test sees the request as soon as the call returns.
        sent.append({verb, path, body});
        if (verb == "GET" && hold_) {
            const QJsonObject asked = ticket;
            QFuture<void> released = hold_->future();
            // Taking the promise out of hold_ makes the hold good for one GET: a second one asked
            // meanwhile passes by and can be answered first.
            held_.append(std::exchange(hold_, {}));
            co_await released;
            co_return asked;
        }
        // Answers come later, as a backend's do.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (fail(path)) throw NetworkException(QStringLiteral("Network is unreachable"));
        if (verb == "GET") {
            QJsonObject copy = ticket;  // co_return would move from a member (GCC 12)
            co_return copy;
        }
        if (verb == "UPLOAD") {
            QJsonObject reply = uploadReply;
            reply.insert(QStringLiteral("filename"), path);
            reply.insert(QStringLiteral("url"), QStringLiteral("/uploads/attachments/") + path);
            reply.insert(QStringLiteral("size"), 10);
            reply.insert(QStringLiteral("type"), QStringLiteral("audio/mp4"));
            co_return reply;
        }
        if (verb == "PATCH") {
            // The reply shows the new status but `ticket` keeps the old one: a later GET still
            // answers the old status unless the test changes `ticket` as well.
            QJsonObject updated = ticket;
            updated.insert(QStringLiteral("status"), body.value(QStringLiteral("status")));
            co_return updated;
        }
        co_return QJsonObject{};
    }
};

// Another person's client: its own HTTP client with its own session and its own chat socket to
// the stand-in backend, so that two conversations talk through one backend.
class PeerChannel : public ChatChannel {
public:
    PeerChannel(QString token) : token_(std::move(token))
    {
        // Pongs are held back here, just as the application's socket never republishes them.
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
            if (frame.value(QStringLiteral("type")).toString() != QLatin1String("pong")) emit frameReceived(frame);
        });
    }
    QCoro::Task<QJsonObject> get(QString path) override
    {
        const QByteArray verb("GET");
        return send(verb, path, QJsonObject());
    }
    QCoro::Task<QJsonObject> post(QString path, JsonBody body) override
    {
        const QByteArray verb("POST");
        return send(verb, path, body.toObject());
    }
    QCoro::Task<QJsonObject> patch(QString path, JsonBody body) override
    {
        const QByteArray verb("PATCH");
        return send(verb, path, body.toObject());
    }
    QCoro::Task<QJsonObject> uploadFile(QString, QString) override
    {
        const QByteArray verb("GET");
        return send(verb, QStringLiteral("/nothing"), QJsonObject());
    }
    void listen(const QString& userId) override
    {
        // The address comes from the application's own helper, and the token goes both as a bearer
        // header and as the session cookie, the two places the application's handshake carries it.
        QNetworkRequest request(QUrl(WebSocketService::socketAddress(ApiConfig::baseUrl(), userId)));
        request.setRawHeader("Authorization", "Bearer " + token_.toUtf8());
        request.setRawHeader("Cookie", "auth_session=" + token_.toUtf8());
        socket_.open(request);
    }
    QWebSocket& socket() { return socket_; }

private:
    QCoro::Task<QJsonObject> send(QByteArray verb, QString path, QJsonObject body)
    {
        QNetworkRequest request(QUrl(ApiConfig::baseUrl() + path));
        request.setRawHeader("Cookie", "auth_session=" + token_.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // A GET drops the body; any other verb sends it as JSON, an empty object included.
        QNetworkReply* reply = verb == "GET" ? client_.get(request)
                                             : client_.sendCustomRequest(request, verb, QJsonDocument(body).toJson());
        co_await qCoro(reply).waitForFinished();
        // Deletion waits for the event loop, so the status and the bytes can still be read below.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray bytes = reply->readAll();
        // Status 0 means that no HTTP answer came at all, such as a refused connection. A 404
        // throws with the body's text as its message, while a 204 with no body returns an empty
        // object.
        if (status >= 400 || status == 0) throw ApiException(QString::fromUtf8(bytes));
        co_return QJsonDocument::fromJson(bytes).object();
    }

    QString token_;
    // A client of its own keeps this person's cookies apart from those of the application's
    // client.
    QNetworkAccessManager client_;
    QWebSocket socket_;
};

}  // namespace orvo::test
