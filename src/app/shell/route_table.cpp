/*
 * Turns a location text into a route row with its parameters and query. The rows live in one
 * constant list, which match() walks from the top, comparing segment by segment; the first row
 * that fits wins, so row order is part of the behaviour. Splitting off the path and the query is
 * done by separate helpers, and both drop the fragment first. Nothing here changes state after the
 * list is built.
 */
#include "shell/route_table.h"

#include <QRegularExpression>
#include <QUrl>

namespace orvo {

namespace {

QString queryOf(const QString& location)
{
    // The fragment goes first, so a "?" inside it starts no query: "/app#a?b=1" has none.
    const QString withoutFragment = location.section(QLatin1Char('#'), 0, 0);
    const int at = withoutFragment.indexOf(QLatin1Char('?'));
    return at < 0 ? QString() : withoutFragment.mid(at + 1);
}

// Expects a leading "/", which mid(1) drops. Trailing slashes add no segment, so "/kiosk/" gives
// one, but a doubled slash inside the path leaves an empty segment.
QStringList segmentsOf(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    if (trimmed == QLatin1String("/")) return {};
    return trimmed.mid(1).split(QLatin1Char('/'));
}

}  // namespace

std::optional<QString> RouteMatch::queryValue(const QString& key) const
{
    if (!query.hasQueryItem(key)) return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

const QList<RouteTable::Route>& RouteTable::routes()
{
    auto row = [](const char* pattern, bool shell = false) { return Route{QString::fromLatin1(pattern), shell}; };
    static const QList<Route> table{
        row("/b/:code"),
        row("/e/:code"),
        row("/attendee/:id"),
        row("/pending-approval"),
        row("/tv"),
        row("/watch"),
        row("/watch/entrar"),
        row("/kiosk"),
        row("/kiosk/:room"),
        row("/"),
        row("/login"),
        row("/intro-loop"),
        row("/intro"),
        row("/request-access"),
        row("/change-password"),
        row("/app"),
        row("/app/dashboard", true),
        row("/app/book", true),
        row("/app/book/engagement", true),
        row("/app/book/rooms", true),
        row("/app/schedule", true),
        row("/app/agenda", true),
        row("/app/invitations", true),
        row("/app/users", true),
        row("/app/audit", true),
        row("/app/notifications", true),
        row("/app/pending", true),
        row("/app/my-area", true),
        row("/app/my-bookings", true),
        row("/app/rooms", true),
        row("/app/support", true),
        // Before the next row, so "create" is never read as a ticket id.
        row("/app/support/create", true),
        row("/app/support/:id", true),
        row("/app/booking/:id", true),
        row("/app/booking/:id/badges", true),
        row("/app/booking/:id/edit", true),
    };
    return table;
}

// Compares pattern text, not locations: "/kiosk/:room" is found, "/kiosk/A" is not. The pointer
// stays valid because the list is static and constant.
const RouteTable::Route* RouteTable::row(const QString& pattern)
{
    for (const auto& route : routes())
        if (route.pattern == pattern) return &route;
    return nullptr;
}

QString RouteTable::pathOf(const QString& location)
{
    QString path = location.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
    if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
    return path;
}

QString RouteTable::normalized(const QString& location)
{
    const QString path = pathOf(location);
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    if (trimmed == path) return location;
    // The cut is sought in the untrimmed location, so the query and fragment are carried over
    // unchanged.
    const int cut = location.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return trimmed + (cut < 0 ? QString() : location.mid(cut));
}

RouteMatch RouteTable::match(const QString& location)
{
    RouteMatch result;
    result.location = location;
    result.path = pathOf(location);
    result.query = QUrlQuery(queryOf(location));
    const QStringList segments = segmentsOf(result.path);
    for (const auto& route : routes()) {
        const QStringList parts = segmentsOf(route.pattern);
        if (parts.size() != segments.size()) continue;
        QHash<QString, QString> params;
        bool ok = true;
        for (int i = 0; i < parts.size() && ok; ++i) {
            if (parts[i].startsWith(QLatin1Char(':'))) {
                // An empty segment never fills a parameter. Decoding comes after the split, so
                // "/kiosk/A%2FB" is still two segments and gives the room "A/B".
                if (segments[i].isEmpty()) ok = false;
                else params.insert(parts[i].mid(1), QUrl::fromPercentEncoding(segments[i].toUtf8()));
            } else {
                // Fixed segments are compared as written: case counts and percent escapes are not
                // decoded.
                ok = parts[i] == segments[i];
            }
        }
        if (!ok) continue;
        result.pattern = route.pattern;
        result.params = params;
        return result;
    }
    // No row fitted: the pattern and parameters stay empty, but location, path and query are
    // filled in.
    return result;
}

bool RouteTable::isShellPath(const QString& path)
{
    // An unknown path gives an empty pattern, which no row has, so the answer is false.
    const Route* found = row(match(path).pattern);
    return found && found->shell;
}

}  // namespace orvo
