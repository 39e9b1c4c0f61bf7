/*
 * Downloads one film into a temporary file and tells listeners through stateChanged when the state
 * moves. fetch() opens the file and starts the request; the reply's finished handler checks and
 * writes the body, then finish() settles on ready or failed. The path is given out in the ready
 * state alone, and the file lasts until reset() or destruction.
 */
#include "display_modes/launch_film.h"

#include "core/api_config.h"
#include "core/http_client_factory.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

namespace orvo {

using namespace Qt::StringLiterals;

LaunchFilm& LaunchFilm::instance()
{
    static LaunchFilm* film = new LaunchFilm;  // lives as long as the application
    return *film;
}

LaunchFilm::LaunchFilm() : QObject(QCoreApplication::instance()) {}

LaunchFilm::~LaunchFilm() { reset(); }

QUrl LaunchFilm::url() { return QUrl(ApiConfig::baseUrl() + u"/uploads/orvo-launch.mp4"_s); }

QString LaunchFilm::localPath() const { return state_ == State::ready && file_ ? file_->fileName() : QString(); }

// Returns to the initial state without emitting stateChanged, so the caller has to refresh
// whatever shows the state.
void LaunchFilm::reset()
{
    if (reply_) {
        // abort() emits finished, so the handler is disconnected first; otherwise finish() would
        // run in the middle of the reset.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    reply_ = nullptr;
    file_.reset();
    state_ = State::none;
}

void LaunchFilm::fetch()
{
    // The failed state passes this check, which is what allows another try.
    if (state_ == State::ready || state_ == State::fetching) return;
    if (!client_) client_ = HttpClientFactory::plainClient(this);
    // QTemporaryFile creates the file readable and writable by its owner only.
    file_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(u"orvo-launch-XXXXXX.mp4"_s));
    if (!file_->open()) {
        file_.reset();
        state_ = State::failed;
        emit stateChanged();
        return;
    }
    ++fetches_;
    state_ = State::fetching;
    QNetworkRequest request(url());
    request.setTransferTimeout(60000);
    QNetworkReply* reply = client_->get(request);
    reply_ = reply;
    // Stops an oversized download while it is still arriving, since the body is held in memory
    // until the end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Whether all of it came is asked before the body is read.
        bool ok = !HttpClientFactory::transferFailure(*reply) && status == 200;
        if (ok) {
            const QByteArray film = reply->readAll();
            // The flush matters because the player opens the file by its path and would miss bytes
            // still in this object's buffer.
            ok = file_ && !film.isEmpty() && film.size() <= kMaxBytes && file_->write(film) == film.size() && file_->flush();
        }
        finish(ok);
    });
    emit stateChanged();
}

void LaunchFilm::finish(bool ok)
{
    reply_ = nullptr;
    if (!ok) file_.reset();  // the partial copy is removed
    state_ = ok ? State::ready : State::failed;
    emit stateChanged();
}

}  // namespace orvo
