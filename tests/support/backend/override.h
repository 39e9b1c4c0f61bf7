#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

namespace orvo::standin {

// A test hook that changes how the stand-in answers a request.
// With a status or a body the route's handler is skipped and the answer is built from them
// (status 200 and an empty body by default); without either, the handler answers as usual.
// The headers are added to the answer. delayMs holds the answer back without blocking the
// event loop; dropConnection closes the TCP connection without any answer (after the delay);
// announcedLength sends the answer with a Content-Length of that many bytes, the body as it is,
// and closes the connection: an answer cut short.
// Note: an HTTP client may resend a request once when a reused keep-alive connection closes
// without an answer (QNetworkAccessManager does), so a one-shot drop can go unnoticed by the
// client; a drop set with setOverride keeps dropping the resent request as well.
struct Override
{
    std::optional<int> status{};
    std::optional<QByteArray> body{};
    QList<QPair<QByteArray, QByteArray>> headers{};
    int delayMs = 0;
    // The answer (or the drop) waits until StandInBackend::releaseHeld(), whatever delayMs says:
    // a test decides when it arrives instead of guessing a time.
    bool hold = false;
    // With hold: the route's handler, too, runs only when released, as a frozen server takes a
    // request up when it wakes; it runs even when the client gave up on the request meanwhile.
    bool handleOnRelease = false;
    bool dropConnection = false;
    std::optional<qint64> announcedLength{};
    // The route's handler answers as usual (a write is performed), but only the first this many
    // bytes of its answer are sent before the connection closes; 0 drops it with nothing sent.
    std::optional<qint64> cutAfterBytes{};
};

} // namespace orvo::standin
