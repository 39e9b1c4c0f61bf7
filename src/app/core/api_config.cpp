#include "core/api_config.h"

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
    if (!overrideOrigin().isEmpty()) return overrideOrigin();
    static const QString resolved = resolveBaseUrl();
    return resolved;
}

QList<QPair<QByteArray, QByteArray>> ApiConfig::defaultHeaders()
{
    return {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
}

bool ApiConfig::isBackendUrl(const QUrl& url)
{
    const QUrl base = baseQUrl();
    return url.isValid() && url.scheme() == base.scheme() && url.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
           url.port(url.scheme() == QLatin1String("https") ? 443 : 80) ==
               base.port(base.scheme() == QLatin1String("https") ? 443 : 80);
}

void ApiConfig::setBaseUrlForTesting(const QString& origin)
{
    QString o = origin;
    while (o.endsWith(QLatin1Char('/'))) o.chop(1);
    overrideOrigin() = o;
}

}  // namespace orvo
