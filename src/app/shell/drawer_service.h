#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

// Kinds of drawers: panels that show one object and write its address into the location.
enum class DrawerType { bookingDetails, notifications, createBooking, ticket, roomBookingDetails };
// Drawer parameters: "bookingId", "ticketId", "roomBookingId".
using DrawerParams = QHash<QString, QString>;

// Opens and closes drawers. Opening one writes its address into the current location and shows
// it through the screens' host; closing it returns to the place it was opened from. Drawers may
// nest: each remembers its own way back, and the service keeps every drawer that is still open.
class DrawerService {
public:
    // What the screens' side provides: the router of a context, and the panel itself.
    class Host {
    public:
        virtual ~Host() = default;
        virtual QString currentLocation(QObject* context) = 0;
        // Replaces the location without a new history entry.
        virtual void replaceLocation(QObject* context, const QString& location) = 0;
        virtual void goTo(QObject* context, const QString& location) = 0;
        // Shows the drawer and completes with the value it is closed with when it closes.
        virtual QCoro::Task<std::optional<QVariant>> show(QObject* context, DrawerType type, DrawerParams params) = 0;
        // Closes the panel that holds `context`; false when it is in none.
        virtual bool popPanelOf(QObject* context) = 0;
    };

    struct OpenDrawer {
        int id = 0;
        DrawerType type = DrawerType::bookingDetails;
        DrawerParams params;
        // The location's path when it was opened, and the whole location (query included).
        QString previousRoute;
        QString previousLocation;
        bool updateUrl = true;
    };

    static DrawerService& instance();
    void setHost(Host* host) { host_ = host; }
    Host* host() const { return host_; }

    QCoro::Task<std::optional<QVariant>> openDrawer(QObject* context, DrawerType type, DrawerParams params,
                                                    bool updateUrl = true);
    // Closes the drawer that holds `context`.
    void closeDrawer(QObject* context);

    // Every open drawer, oldest first; the newest is the one the service describes.
    QList<OpenDrawer> openDrawers() const { return open_; }
    std::optional<OpenDrawer> newest() const;
    void resetForTesting() { open_.clear(); }

    // ---- rules -------------------------------------------------------------------------------
    // The identifier that tells two drawers of one type apart (absent for the inbox).
    static std::optional<QString> targetOf(DrawerType type, const DrawerParams& params);
    // The address a drawer writes into the location; none when it writes nothing.
    static std::optional<QString> buildUrlForDrawer(DrawerType type, const DrawerParams& params,
                                                     const std::optional<QString>& previousRoute);
    // Where the location goes when the last open drawer closes; none: stay.
    static std::optional<QString> baseRouteAfterClose(DrawerType type, const std::optional<QString>& previousRoute);
    // Path without query.
    static QString pathOf(const QString& location);

private:
    DrawerService() = default;
    bool isOpen(DrawerType type, const std::optional<QString>& target) const;

    Host* host_ = nullptr;
    QList<OpenDrawer> open_;
    int nextId_ = 1;
};

}  // namespace orvo
