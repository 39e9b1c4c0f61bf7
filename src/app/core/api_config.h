#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace orvo {

// Where the backend lives. The origin is a setting of the build; tests point it elsewhere.
class ApiConfig {
public:
    // The backend's origin: scheme and host (and port), no path, no trailing slash.
    static QString baseUrl();
    static QUrl baseQUrl() { return QUrl(baseUrl()); }
    // Whether `url` points at the backend's origin (same scheme, host and port).
    static bool isBackendUrl(const QUrl& url);

    // Test seam: replaces the build's origin for the rest of the run (empty restores it).
    static void setBaseUrlForTesting(const QString& origin);

private:
    static QString resolveBaseUrl();
};

}  // namespace orvo
