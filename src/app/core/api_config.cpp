/*
 * Hands out the backend's origin: the build's setting, or an override while one is set, both cut
 * of trailing slashes so that a path can follow.
 */
#include "core/api_config.h"

#include "core/http_client_factory.h"
#include "orvo/build_settings.h"

namespace orvo {
namespace {
QString& overrideOrigin()
{
    static QString origin;
    return origin;
}
}  // namespace

QString ApiConfig::resolveBaseUrl()
{
    QString origin = QString::fromUtf8(build::kBackendOrigin).trimmed();
    while (origin.endsWith(QLatin1Char('/'))) origin.chop(1);
    return origin;
}

QString ApiConfig::baseUrl()
{
    // Looked at on each call, before the cached build origin, so emptying the override brings that
    // origin back.
    if (!overrideOrigin().isEmpty()) return overrideOrigin();
    static const QString resolved = resolveBaseUrl();
    return resolved;
}

bool ApiConfig::isBackendUrl(const QUrl& url) { return sameOrigin(url, baseQUrl()); }

void ApiConfig::setBaseUrlForTesting(const QString& origin)
{
    QString o = origin;
    while (o.endsWith(QLatin1Char('/'))) o.chop(1);
    overrideOrigin() = o;
}

}  // namespace orvo
