#pragma once

#include "request.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace orvo::standin {

// Parses the head of an HTTP/1.x request (request line and header lines) and decodes its
// target. Pure functions, no sockets.
class RequestParser
{
public:
    struct Result
    {
        std::optional<Request> request;  // set on success
        QString error;                   // why the head was refused
    };

    // head: everything before the blank line that ends the header section.
    static Result parseHead(QByteArrayView head);

    // Splits an origin-form target ("/a/b%2Fc?x=1") into raw and decoded path, segments and
    // query. False when the target is not origin-form or holds a broken percent escape.
    static bool decodeTarget(QByteArrayView target, Request& request);

    // The declared body length: 0 without Content-Length, nullopt when the header is invalid
    // (not a number, or repeated with different values).
    static std::optional<qint64> contentLength(const Request& request);

    // Whether the connection stays open after the answer (HTTP/1.1 unless "close",
    // HTTP/1.0 only with "keep-alive").
    static bool keepAlive(const Request& request);

    // Whether the request asks to become a WebSocket.
    static bool isWebSocketUpgrade(const Request& request);
};

} // namespace orvo::standin
