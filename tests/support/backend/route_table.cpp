/*
 * Keeps a list of handlers by method and path pattern and finds the best one for a request. Both
 * patterns and requests are compared as lists of segments, so splitPattern runs once when a route
 * is added and match only compares lists. When several routes fit, moreSpecific decides between
 * them.
 */
#include "route_table.h"

namespace orvo::standin {

namespace {

bool isParameter(const QString& segment)
{
    // "{}" counts as a parameter too, with an empty name.
    return segment.size() >= 2 && segment.startsWith(QLatin1Char('{')) && segment.endsWith(QLatin1Char('}'));
}

// True when a is more specific than b: at the first segment where one is literal and the
// other a parameter, a is the literal one.
bool moreSpecific(const QStringList& a, const QStringList& b)
{
    // For "/a/pending" against "/a/{id}" the first segments are both literal, the second differ,
    // and the literal "pending" wins. Two parameters count as equal whatever their names.
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        const bool pa = isParameter(a[i]);
        const bool pb = isParameter(b[i]);
        if (pa != pb)
            return !pa;
    }
    // No difference means not more specific, so in match the route added first stays the best.
    return false;
}

} // namespace

QStringList RouteTable::splitPattern(const QString& pattern)
{
    // Splitting an empty string would give one empty segment, so the root is returned as an empty
    // list.
    if (pattern.isEmpty() || pattern == QLatin1String("/"))
        return {};
    // Only one leading slash goes; a trailing one stays as an empty last segment: "/a/" becomes
    // "a" and "".
    QString rest = pattern;
    if (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return rest.split(QLatin1Char('/'));
}

std::optional<QHash<QString, QString>> RouteTable::matchPattern(const QStringList& pattern,
                                                                const QStringList& segments)
{
    if (pattern.size() != segments.size())
        return std::nullopt;
    QHash<QString, QString> params;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isParameter(pattern[i])) {
            if (segments[i].isEmpty())
                return std::nullopt;  // a parameter needs a value
            // Strips the braces: for "{id}" this is mid(1, 2), which gives "id".
            params.insert(pattern[i].mid(1, pattern[i].size() - 2), segments[i]);
        } else if (pattern[i] != segments[i]) {
            return std::nullopt;
        }
    }
    return params;
}

void RouteTable::add(const QByteArray& method, const QString& pattern, Handler handler)
{
    const QStringList segments = splitPattern(pattern);
    for (Route& route : m_routes) {
        // Parameter names are part of the comparison: "/a/{id}" and "/a/{x}" are kept as two
        // routes.
        if (route.method == method && route.pattern == segments) {
            route.handler = std::move(handler);
            return;
        }
    }
    m_routes.append({method, segments, std::move(handler)});
}

std::optional<RouteTable::Match> RouteTable::match(const QByteArray& method, const QStringList& segments) const
{
    const Route* best = nullptr;
    QHash<QString, QString> bestParams;
    for (const Route& route : m_routes) {
        if (route.method != method)
            continue;
        auto params = matchPattern(route.pattern, segments);
        if (!params)
            continue;
        if (!best || moreSpecific(route.pattern, best->pattern)) {
            best = &route;
            bestParams = std::move(*params);
        }
    }
    if (!best)
        return std::nullopt;
    // The handler is copied out, so the match stays usable when the route is replaced later.
    return Match{best->handler, std::move(bestParams)};
}

} // namespace orvo::standin
