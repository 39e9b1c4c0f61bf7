/*
 * Drives one client socket through a small state machine. processInput() loops over the buffered
 * bytes: readHead() takes a request's head, the Body step collects its content, and requestReady
 * hands it out in state Busy. Nothing more is read until respond() puts the state back to Head, or
 * one of the closing paths ends the connection. Closing is final, and the object then deletes
 * itself through the event loop.
 */
#include "http_connection.h"

#include "multipart_parser.h"
#include "request_parser.h"
#include "response.h"

#include <QTcpSocket>

namespace orvo::standin {

HttpConnection::HttpConnection(QTcpSocket* socket, quint64 id, const QString& webSocketPath, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_id(id)
    , m_webSocketPath(webSocketPath)
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::processInput);
    connect(socket, &QTcpSocket::disconnected, this, &HttpConnection::close);
    // Bytes that came in before readyRead was connected may raise no further signal, so the first
    // pass is started by hand. It is queued so that the creator can connect to requestReady before
    // it is emitted.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &HttpConnection::processInput, Qt::QueuedConnection);
}

void HttpConnection::processInput()
{
    if (m_processing)
        return;  // the running loop picks up whatever arrived
    m_processing = true;
    while (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        if (m_state == State::Head) {
            if (!readHead())
                break;
            continue;
        }
        if (m_state != State::Body)
            break;
        if (m_bodyRemaining > 0) {
            // Reads at most what this body still lacks, so the bytes of a pipelined next request
            // stay in the socket for the next readHead().
            const QByteArray chunk = m_socket->read(m_bodyRemaining);
            m_current.body += chunk;
            m_bodyRemaining -= chunk.size();
            if (m_bodyRemaining > 0)
                break;
        }
        const QByteArray contentType = m_current.header("Content-Type");
        if (MultipartParser::isMultipart(contentType)) {
            auto parts = MultipartParser::parse(contentType, m_current.body);
            if (!parts) {
                fail(400, QStringLiteral("Malformed multipart body"));
                break;
            }
            m_current.parts = std::move(*parts);
        }
        // Busy must be set before the emit, because respond() ignores a call made in any other
        // state.
        m_state = State::Busy;
        emit requestReady(m_current);  // respond() may run inside and move the state on
    }
    m_processing = false;
}

// Reads the head of the next request. False when more bytes are needed or the connection ends.
bool HttpConnection::readHead()
{
    // Blank lines between requests are ignored.
    while (m_socket->bytesAvailable() > 0) {
        const QByteArray first = m_socket->peek(1);
        if (first != "\r" && first != "\n")
            break;
        m_socket->skip(1);
    }
    if (m_socket->bytesAvailable() == 0)
        return false;

    // Peek rather than read, so that an upgrade request can be handed over untouched.
    const QByteArray head = m_socket->peek(MaxHeadSize + 4);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > MaxHeadSize)
            fail(431, QStringLiteral("Request header too large"));
        return false;
    }
    RequestParser::Result parsed = RequestParser::parseHead(QByteArrayView(head).first(end));
    if (!parsed.request) {
        fail(400, parsed.error);
        return false;
    }
    Request request = std::move(*parsed.request);
    request.connectionId = m_id;

    if (RequestParser::isWebSocketUpgrade(request) && request.path == m_webSocketPath) {
        QTcpSocket* socket = m_socket;
        // The order matters: signals are cut first so that later input no longer reaches this
        // object, then the parent is cleared, as deleting this object would otherwise delete the
        // socket with it. The null m_socket also ends the loop in processInput().
        disconnect(socket, nullptr, this, nullptr);
        socket->setParent(nullptr);
        m_socket = nullptr;
        m_state = State::Closing;
        emit upgradeRequested(socket, request);
        deleteLater();
        return false;
    }

    // Removes the head and its blank line, so the next byte in the socket is the first of the
    // body.
    m_socket->skip(end + 4);
    if (request.hasHeader("Transfer-Encoding")) {
        fail(501, QStringLiteral("Chunked request bodies are not supported"));
        return false;
    }
    const std::optional<qint64> length = RequestParser::contentLength(request);
    if (!length) {
        fail(400, QStringLiteral("Invalid Content-Length"));
        return false;
    }
    if (*length > MaxBodySize) {
        fail(413, QStringLiteral("Request body too large"));
        return false;
    }
    m_current = std::move(request);
    m_bodyRemaining = *length;
    if (m_bodyRemaining > 0) {
        m_current.body.reserve(m_bodyRemaining);
        // The client is told to go on only while none of its body has arrived; once bytes are
        // there, it is plainly not waiting.
        if (m_current.header("Expect").toLower() == "100-continue" && m_socket->bytesAvailable() == 0)
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    m_state = State::Body;
    return true;
}

void HttpConnection::respond(const Response& response)
{
    if (m_state != State::Busy || !m_socket)
        return;
    // An answer cut short ends the connection, as a peer that went away would.
    const bool keepAlive = RequestParser::keepAlive(m_current) && !response.announcedLength;
    // Both the keep-alive choice and the HEAD check read m_current, so it may be cleared only
    // after this write.
    m_socket->write(response.serialize(keepAlive, m_current.method != "HEAD"));
    m_current = Request();
    if (!keepAlive) {
        m_state = State::Closing;
        m_socket->disconnectFromHost();
        return;
    }
    m_state = State::Head;
    // When the answer comes from inside requestReady, the loop is still running and takes the next
    // request itself. A later answer has to restart it, since pipelined bytes already buffered
    // raise no new readyRead.
    if (!m_processing && m_socket->bytesAvailable() > 0)
        processInput();
}

void HttpConnection::respondCut(const Response& response, qint64 bytes)
{
    if (m_state != State::Busy || !m_socket)
        return;
    // The count starts at the first byte of the serialized answer, so a small value cuts within
    // the head.
    m_socket->write(response.serialize(false, m_current.method != "HEAD").left(bytes));
    m_current = Request();
    m_state = State::Closing;
    m_socket->disconnectFromHost();
}

void HttpConnection::drop()
{
    m_state = State::Closing;
    // abort() discards unsent data, unlike disconnectFromHost(), which first lets pending writes
    // go out.
    if (m_socket)
        m_socket->abort();
    close();
}

void HttpConnection::fail(int status, const QString& message)
{
    m_state = State::Closing;
    m_socket->write(Response::error(status, message).serialize(false));
    m_socket->disconnectFromHost();
}

void HttpConnection::close()
{
    m_state = State::Closing;
    // Deletion is deferred because this can run inside a signal of the socket, which is a child of
    // this object.
    deleteLater();
}

} // namespace orvo::standin
