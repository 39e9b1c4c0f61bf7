#include "core/absolute_url.h"

#include "core/api_config.h"

#include <QUrl>

namespace orvo {

QString getAbsoluteUrl(const QString& path)
{
    if (path.isEmpty()) return {};
    if (path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://"))) return path;
    const QString relative = path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
    // Resolved against the origin as a relative path ("./" first): a scheme ("file:") or an
    // authority ("//host") inside the text stays part of the path and never names another address.
    const QUrl reference(QStringLiteral("./") + relative, QUrl::TolerantMode);
    QUrl base = ApiConfig::baseQUrl();
    base.setPath(QStringLiteral("/"));
    return base.resolved(reference).toString(QUrl::FullyEncoded);
}

}  // namespace orvo
