#pragma once

class QNetworkAccessManager;
class QObject;

namespace orvo {

class HttpConfig {
public:
    // A plain HTTP client with the platform's defaults. Its own cookie jar is switched off: the
    // session cookie is handled by ApiService alone and never sent to another origin.
    static QNetworkAccessManager* createClient(QObject* parent);
};

}  // namespace orvo
