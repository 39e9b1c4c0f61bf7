#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QCoro/QCoroTask>

class QJsonObject;

namespace orvo {

// One GIF of the search service: its preview for the results grid and the two renditions the chat
// may post (the full-size one, else the downsized one).
struct GifResult {
    QString id;
    QString title;
    QString previewUrl;
    QString originalUrl;
    QString downsizedUrl;
    // The address a picked GIF is posted with: the full-size rendition, else the downsized one;
    // empty when it has neither.
    QString postedUrl() const { return !originalUrl.isEmpty() ? originalUrl : downsizedUrl; }
};

// The GIF search service: its key and origin are settings of the build; without a key the chat
// offers no GIFs. Requests go without any cookie, to the service's origin only, rated "g", in
// English. Results whose addresses lie outside the service's hosts are left out.
class GifSearch {
public:
    struct Config {
        QString apiKey;
        QString apiOrigin;    // scheme://host[:port]
        QString mediaDomain;  // hosts equal to it or under it serve the pictures
    };
    static Config config();
    static bool isAvailable() { return !config().apiKey.isEmpty(); }
    // Test seam: another service (an empty config restores the build's).
    static void setConfigForTesting(const Config& config);

    // Whether `url` lies on the service's API host or its media hosts.
    static bool isServiceUrl(const QUrl& url);

    // The trending GIFs for an empty query, else the search results; at most `limit`.
    static QCoro::Task<QList<GifResult>> search(QString query, int limit = 24);
    // Decodes one reply of the service ({"data": [...]}).
    static QList<GifResult> decode(const QJsonObject& reply);
};

}  // namespace orvo
