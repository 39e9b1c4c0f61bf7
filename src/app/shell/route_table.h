#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace orvo {

// One location matched against the route table.
struct RouteMatch {
    QString pattern;                 // the route's row: "/app/support/:id"; empty for an unknown location
    QString location;                // the whole location: "/app/my-bookings?bookingId=7"
    QString path;                    // the location without its query: "/app/my-bookings"
    QHash<QString, QString> params;  // path parameters, percent-decoded
    QUrlQuery query;

    // A path parameter; the empty text when missing.
    QString param(const QString& name) const { return params.value(name); }
    // A query value, percent-decoded; nullopt when the key is absent.
    std::optional<QString> queryValue(const QString& key) const;
};

// The application's routes: every page's path pattern, in matching order. The features register
// the pages of their rows in the shell's registry (shell/registry.h).
class RouteTable {
public:
    struct Route {
        QString pattern;
        bool shell = false;  // shown inside the signed-in shell
    };
    static const QList<Route>& routes();
    // The row of `pattern`; null when the table has none.
    static const Route* row(const QString& pattern);

    // The row matching `location`; an empty pattern when none does.
    static RouteMatch match(const QString& location);
    // Whether a path is shown inside the signed-in shell.
    static bool isShellPath(const QString& path);

    // The path of a location (no query, no fragment, always with its leading "/").
    static QString pathOf(const QString& location);
    // The location with its path's trailing slashes dropped ("/login/?a=1" -> "/login?a=1"), so
    // that the redirect rules and the table see one spelling of each page.
    static QString normalized(const QString& location);
};

}  // namespace orvo
