#include "core/reconnecting_socket.h"

#include "core/bundled_fonts.h"
#include "core/service_clock.h"

#include <QAbstractSocket>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

namespace orvo {

namespace {

// Timers may go from inside their own timeout: stopped at once, deleted later.
void dispose(ClockTimer*& timer)
{
    if (!timer) return;
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}

}  // namespace

ReconnectingSocket::ReconnectingSocket(int firstDelayMs, std::function<void()> reopen, QObject* parent)
    : QObject(parent), firstDelayMs_(firstDelayMs), reopen_(std::move(reopen))
{
}

int ReconnectingSocket::delayFor(int attempt, int firstDelayMs, int jitter)
{
    int delay = firstDelayMs;
    for (int i = 0; i < attempt && delay < kMaxDelayMs; ++i) delay *= 2;
    return std::min(delay, kMaxDelayMs) + jitter;
}

void ReconnectingSocket::resume()
{
    stopped_ = false;
    dispose(retryTimer_);
}

void ReconnectingSocket::open(const QNetworkRequest& request, const QWebSocketHandshakeOptions& options)
{
    resume();
    if (opening_) abandon(std::exchange(opening_, nullptr));
    if (channel_) {
        clearTimers();
        abandon(std::exchange(channel_, nullptr));
        emit closed();
    }
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    opening_ = socket;
    connect(socket, &QWebSocket::connected, this, [this, socket] { onConnected(socket); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onGone(socket); });
    connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this, socket] { onGone(socket); });
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
        if (socket != channel_) return;
        // A message in a script whose face is registered on demand brings its face along.
        BundledFonts::loadForText(text);
        emit textReceived(text);
    });
    socket->open(request, options);
    readInSlices(socket);
}

void ReconnectingSocket::readInSlices(QWebSocket* socket)
{
    // The connection under the WebSocket is its child; without it (another Qt) reads stay whole.
    auto* connection = socket->findChild<QAbstractSocket*>();
    if (!connection) return;
    socket->setReadBufferSize(kReadSliceBytes);
    // After the WebSocket has taken the frames of a read: a buffer still full holds the start of a
    // frame longer than the slice, which it waits for whole; the slice doubles until the frame fits,
    // and is back to its size once a frame has come in.
    connect(connection, &QIODevice::readyRead, socket, [socket, connection] {
        const qint64 slice = connection->readBufferSize();
        if (slice > 0 && connection->bytesAvailable() >= slice) socket->setReadBufferSize(slice * 2);
    });
    connect(socket, &QWebSocket::textMessageReceived, connection, [socket, connection] {
        if (connection->readBufferSize() != kReadSliceBytes) socket->setReadBufferSize(kReadSliceBytes);
    });
}

void ReconnectingSocket::onConnected(QWebSocket* socket)
{
    if (socket != opening_) return;
    opening_ = nullptr;
    channel_ = socket;
    attempts_ = 0;
    dispose(pingTimer_);
    pingTimer_ = ServiceClock::instance().createTimer(this);
    connect(pingTimer_, &ClockTimer::timeout, this, &ReconnectingSocket::ping);
    pingTimer_->start(kPingIntervalMs, true);
    emit opened();
}

void ReconnectingSocket::onGone(QWebSocket* socket)
{
    if (socket == opening_) {
        opening_ = nullptr;
        abandon(socket);
        scheduleRetry();
    } else if (socket == channel_) {
        channel_ = nullptr;
        dispose(pingTimer_);
        abandon(socket);
        emit closed();
        scheduleRetry();
    }
}

void ReconnectingSocket::ping()
{
    if (!channel_ || send(QStringLiteral(R"({"type":"ping"})"))) return;
    // A socket that cannot take the ping is gone, whatever its state says.
    onGone(channel_);
}

bool ReconnectingSocket::send(const QString& text)
{
    if (!channel_ || channel_->state() != QAbstractSocket::ConnectedState) return false;
    return channel_->sendTextMessage(text) > 0;
}

void ReconnectingSocket::retryLater()
{
    scheduleRetry();
}

void ReconnectingSocket::scheduleRetry()
{
    if (stopped_) return;
    const int delay = delayFor(attempts_, firstDelayMs_, ServiceClock::instance().jitter(kJitterMs));
    ++attempts_;
    dispose(retryTimer_);
    ClockTimer* timer = ServiceClock::instance().createTimer(this);
    retryTimer_ = timer;
    connect(timer, &ClockTimer::timeout, this, [this, timer] {
        if (timer != retryTimer_) return;
        retryTimer_ = nullptr;
        timer->deleteLater();
        if (!stopped_ && !channel_ && reopen_) reopen_();
    });
    timer->start(delay, false);
}

void ReconnectingSocket::stop()
{
    stopped_ = true;
    attempts_ = 0;
    clearTimers();
    if (opening_) abandon(std::exchange(opening_, nullptr));
    if (channel_) {
        abandon(std::exchange(channel_, nullptr));
        emit closed();
    }
}

void ReconnectingSocket::clearTimers()
{
    dispose(retryTimer_);
    dispose(pingTimer_);
}

void ReconnectingSocket::abandon(QWebSocket* socket)
{
    disconnect(socket, nullptr, this, nullptr);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        socket->close();
        // A peer that never answers the close frame loses the connection anyway.
        QTimer::singleShot(kCloseWaitMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

}  // namespace orvo
