#pragma once

#include <QNetworkReply>
#include <QString>

#include <optional>

class QNetworkAccessManager;
class QObject;
class QUrl;

namespace orvo {

// Where every HTTP client of the application comes from (the API client, the avatar pictures,
// document downloads, the landing page's version), so that they all keep one rule: a redirect is
// followed only within the origin (scheme, host and port) a request was asked of; a redirect
// anywhere else ends the transfer as a failure before anything is sent there. No client keeps a
// cookie jar. A write (any verb but GET, HEAD and OPTIONS) is sent once: when its connection closes
// before the answer, the transfer fails (see kUnconfirmedWrite) instead of sending it again.
class HttpClientFactory {
public:
    // The client of the backend's API. ApiService puts the session cookie on its requests itself;
    // a Cookie header on a request aimed anywhere but the backend's origin is dropped.
    static QNetworkAccessManager* backendClient(QObject* parent);
    // A client for plain downloads: it never sends a cookie, wherever the request goes.
    static QNetworkAccessManager* plainClient(QObject* parent);
    // Transfers of any of these clients that have not finished yet. Tests wait for none before
    // they end, so that nothing of one test runs on into the next or into the program's exit.
    static int transfersInFlight();

    // Why a finished transfer did not complete, as the text a NetworkException carries:
    // no answer at all, a refused redirect, or an answer cut short after its status (a transport
    // error while the body arrived, or less body than announced). nullopt when the whole answer
    // arrived, whatever its status. Call it before reading the body.
    static std::optional<QString> transferFailure(const QNetworkReply& reply);
    // Whether a transfer of these clients is a write (any verb but GET, HEAD and OPTIONS).
    static bool isWrite(const QNetworkReply& reply);
};

// The phrase in the text of a failure after which a write may or may not have been performed: the
// connection closed after the write went out and before its whole answer came. The clients never
// send a write again on their own (see backendClient).
inline constexpr char kUnconfirmedWrite[] = "unconfirmed write";

// Whether two addresses share scheme, host and port (default ports filled in).
bool sameOrigin(const QUrl& a, const QUrl& b);

// The text form a failed transfer raises, by the kind of network error.
QString networkErrorText(QNetworkReply::NetworkError error, const QString& host, const QString& detail);

}  // namespace orvo
