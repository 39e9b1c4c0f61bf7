#include "shell/route_table.h"

#include <QRegularExpression>
#include <QUrl>

namespace orvo {

namespace {

QString queryOf(const QString& location)
{
    const QString withoutFragment = location.section(QLatin1Char('#'), 0, 0);
    const int at = withoutFragment.indexOf(QLatin1Char('?'));
    return at < 0 ? QString() : withoutFragment.mid(at + 1);
}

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
    auto row = [](const char* pattern, const char* screen, bool shell = false) {
        return Route{QString::fromLatin1(pattern), QString::fromLatin1(screen), shell};
    };
    static const QList<Route> table{
        row("/b/:code", "InviteScreen"),
        row("/e/:code", "EventInviteScreen"),
        row("/attendee/:id", "InviteScreen"),
        row("/pending-approval", "PendingApprovalScreen"),
        row("/tv", "TvScreen"),
        row("/watch", "WatchPreviewScreen"),
        row("/watch/entrar", "WatchSignInScreen"),
        row("/kiosk", "KioskScreen"),
        row("/kiosk/:room", "KioskScreen"),
        row("/", "LandingScreen"),
        row("/login", "LoginScreen"),
        row("/intro-loop", "IntroLoopScreen"),
        row("/intro", "IntroScreen"),
        row("/request-access", "RequestAccessScreen"),
        row("/change-password", "ChangePasswordScreen"),
        row("/app", ""),
        row("/app/dashboard", "DashboardScreen", true),
        row("/app/book", "BookScreen", true),
        row("/app/book/engagement", "CalendarScreen", true),
        row("/app/book/rooms", "RoomsScreen", true),
        row("/app/schedule", "", true),
        row("/app/agenda", "AgendaScreen", true),
        row("/app/invitations", "InvitationsScreen", true),
        row("/app/users", "UsersScreen", true),
        row("/app/audit", "ActivityLogsScreen", true),
        row("/app/notifications", "DrawerRouteScreen", true),
        row("/app/pending", "ApprovalsScreen", true),
        row("/app/my-area", "AreaQueueScreen", true),
        row("/app/my-bookings", "MyBookingsScreen", true),
        row("/app/rooms", "", true),
        row("/app/support", "TicketsScreen", true),
        // Before the next row, so "create" is never read as a ticket id.
        row("/app/support/create", "CreateTicketScreen", true),
        row("/app/support/:id", "TicketDetailScreen", true),
        row("/app/booking/:id", "DrawerRouteScreen", true),
    };
    return table;
}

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
                if (segments[i].isEmpty()) ok = false;
                else params.insert(parts[i].mid(1), QUrl::fromPercentEncoding(segments[i].toUtf8()));
            } else {
                ok = parts[i] == segments[i];
            }
        }
        if (!ok) continue;
        result.pattern = route.pattern;
        result.params = params;
        return result;
    }
    return result;
}

bool RouteTable::isShellPath(const QString& path)
{
    const Route* found = row(match(path).pattern);
    return found && found->shell;
}

}  // namespace orvo
