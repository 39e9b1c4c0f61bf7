#pragma once

#include "request.h"
#include "response.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvo::standin {

using Handler = std::function<Response(const Request&)>;

// Routes by method and path pattern. A pattern is a path whose segments are either literal
// or a parameter "{name}"; it is matched against the decoded segments of a request, so a
// parameter value may hold an encoded "/". When several routes match, the one whose first
// differing segment is literal wins ("/a/pending" before "/a/{id}").
class RouteTable
{
public:
    // Adding the same method and pattern again replaces the earlier handler.
    void add(const QByteArray& method, const QString& pattern, Handler handler);

    struct Match
    {
        Handler handler;
        QHash<QString, QString> params;
    };
    std::optional<Match> match(const QByteArray& method, const QStringList& segments) const;

    static QStringList splitPattern(const QString& pattern);
    // The parameters when the segments fit the pattern.
    static std::optional<QHash<QString, QString>> matchPattern(const QStringList& pattern,
                                                               const QStringList& segments);

private:
    struct Route
    {
        QByteArray method;
        QStringList pattern;
        Handler handler;
    };
    QList<Route> m_routes;
};

} // namespace orvo::standin
