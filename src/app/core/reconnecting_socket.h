#pragma once

#include <QObject>
#include <QString>
#include <QWebSocketHandshakeOptions>
#include <functional>

class QNetworkRequest;
class QWebSocket;

namespace orvo {

class ClockTimer;

// One WebSocket that keeps coming back, shared by the long-lived sockets of the application: it
// opens the socket its owner asks for, pings while the socket is open, and after a drop (or an
// opening that failed) waits a growing delay with jitter and asks its owner to open again, until
// the owner stops it. Only the socket of the current opening counts: a late signal of a socket
// that was replaced or abandoned changes nothing. Timers and jitter come from ServiceClock.
class ReconnectingSocket : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxDelayMs = 30000;
    static constexpr int kJitterMs = 1000;
    static constexpr int kPingIntervalMs = 30000;
    // An abandoned socket that never answers the close frame is cut after this long.
    static constexpr int kCloseWaitMs = 5000;
    // The most one wake-up of the socket reads: a flood of thousands of frames already waiting is
    // taken a slice at a time, each slice's frames handed over in its own turn of the event loop,
    // so that the window paints and answers in between. A frame longer than this still arrives
    // whole: the slice grows for it (readInSlices).
    static constexpr qint64 kReadSliceBytes = 32 * 1024;

    // `firstDelayMs`: the wait after the first drop. `reopen` is called when a wait ends; the owner
    // answers by opening again (or by retryLater() when it cannot).
    ReconnectingSocket(int firstDelayMs, std::function<void()> reopen, QObject* parent = nullptr);

    // The wait before reconnection attempt `attempt` (0 for the first): the first delay doubled
    // for each attempt before it, at most kMaxDelayMs, plus `jitter` (0 to kJitterMs - 1).
    static int delayFor(int attempt, int firstDelayMs, int jitter);

    // The owner tries again: stopping ends and a pending wait is dropped.
    void resume();
    // Opens a socket with `request`; a socket open or opening before is abandoned.
    void open(const QNetworkRequest& request, const QWebSocketHandshakeOptions& options = {});
    // The owner could not open (nothing to open with, no address): counts as a drop.
    void retryLater();
    // Closes everything and waits for nothing: no reconnection until resume(). A socket that was
    // open reports closed().
    void stop();

    bool isOpen() const { return channel_ != nullptr; }
    bool isOpening() const { return opening_ != nullptr; }
    bool isStopped() const { return stopped_; }
    // Drops since the last completed handshake.
    int attempts() const { return attempts_; }
    // Sends `text` on the open socket; false when nothing was sent.
    bool send(const QString& text);

signals:
    // The handshake completed.
    void opened();
    // The open socket went away: dropped by the peer, failed its ping, or stopped.
    void closed();
    // One text frame of the open socket.
    void textReceived(const QString& text);

private:
    void onConnected(QWebSocket* socket);
    void onGone(QWebSocket* socket);
    void ping();
    void scheduleRetry();
    void abandon(QWebSocket* socket);
    void readInSlices(QWebSocket* socket);
    void clearTimers();

    int firstDelayMs_;
    std::function<void()> reopen_;
    QWebSocket* channel_ = nullptr;  // the set-up socket
    QWebSocket* opening_ = nullptr;  // the socket whose handshake is under way
    bool stopped_ = false;
    int attempts_ = 0;
    ClockTimer* retryTimer_ = nullptr;
    ClockTimer* pingTimer_ = nullptr;
};

}  // namespace orvo
