#pragma once

#include "session/user.h"
#include "shell/command.h"
#include "shell/drawer_service.h"
#include "shell/route_table.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class QScrollArea;
class QWidget;

namespace orvo {

// Builds the page of a route. The router parents the page into its page area and deletes it when
// the page leaves.
using PageFactory = std::function<QWidget*(const RouteMatch& match, QWidget* parent)>;

// A page that wants to hear about a new location that keeps it (same route and path, other query).
class RoutedPage {
public:
    virtual ~RoutedPage() = default;
    virtual void routeUpdated(const RouteMatch& match) = 0;
};

// A drawer's body: the object's id (empty for the inbox), the panel's scroll area ("controller";
// may be null), the callback that closes the drawer, the parent.
using DrawerFactory = std::function<QWidget*(const QString& id, QScrollArea* controller, std::function<void()> close,
                                             QWidget* parent)>;

// A widget the shell shows without knowing it (the header's bell, the account sheet).
using WidgetFactory = std::function<QWidget*(QWidget* parent)>;

// A piece of one feature's page that another feature supplies (a section of a booking's details,
// the card of a room booking in the own list, an action of the details drawer), built for one
// object: "context" is what the host page knows of it (usually the object's JSON). A factory may
// return null when it has nothing to show for that object.
using PartFactory = std::function<QWidget*(const QVariant& context, QWidget* parent)>;

// One entry of the signed-in menu: shown to the roles it names, in its order within each role.
struct MenuItem {
    QString path;
    QString label;  // English text key
    QString icon;   // icon glyph name
    QList<UserRole> roles;
    int order = 0;
    bool requiresArea = false;  // only for users who sign off for an area
};

// What the features give the shell, so that the shell never includes a feature: the page of each
// route, the body of each drawer, the menu entries and commands of each role, the widgets of the
// header and the account sheet. Each feature fills it from one registration function of its own
// (register<Feature>Pages); the composition root calls them all, once, before the first page.
class Registry {
public:
    static Registry& instance();

    // A route's page; a second registration of a pattern replaces the first. A pattern the route
    // table does not hold is refused with a warning.
    void addPage(const QString& pattern, PageFactory factory);
    PageFactory page(const QString& pattern) const { return pages_.value(pattern); }
    // A route whose page is not built yet: the router shows a placeholder with the page's name.
    void addPlaceholder(const QString& pattern, const QString& screenName);
    QString placeholder(const QString& pattern) const { return placeholders_.value(pattern); }

    void addDrawer(DrawerType type, DrawerFactory factory);
    DrawerFactory drawer(DrawerType type) const { return drawers_.value(int(type)); }

    void addMenuItem(MenuItem item) { menu_.append(std::move(item)); }
    // Every menu entry, in registration order (shell/menu_rules.h filters and orders them).
    const QList<MenuItem>& menuItems() const { return menu_; }

    void addCommand(Command command) { commands_.append(std::move(command)); }
    // Every command of the palette and the keyboard layer, in registration order.
    const QList<Command>& commands() const { return commands_; }

    // Widgets of the header, left of the theme toggle, in registration order.
    void addHeaderWidget(WidgetFactory factory) { headerWidgets_.append(std::move(factory)); }
    const QList<WidgetFactory>& headerWidgets() const { return headerWidgets_; }

    // Pieces that other features supply to a host page, by slot name ("booking.details.section", …);
    // a slot may hold several, kept in registration order. The host names its slots next to its page.
    void addPart(const QString& slot, PartFactory factory) { parts_[slot].append(std::move(factory)); }
    QList<PartFactory> parts(const QString& slot) const { return parts_.value(slot); }
    // Empties one slot (a host tested against the pieces it is given, not the features' own).
    void clearParts(const QString& slot) { parts_.remove(slot); }

    // Work that the first page needs whichever page it is (the faces and glyphs of the signed-in
    // frame and of the home pages), done ahead while the window waits for the backend: each step is
    // run at most once per wait, on the window's thread, and a step not reached is done by the page
    // itself when it is built.
    void addWarmUp(std::function<void()> step) { warmUps_.append(std::move(step)); }
    const QList<std::function<void()>>& warmUps() const { return warmUps_; }

    // The sheet the account chip opens.
    void setAccountSheet(WidgetFactory factory) { accountSheet_ = std::move(factory); }
    WidgetFactory accountSheet() const { return accountSheet_; }

    // Forgets everything (the composition root fills it afresh; tests start from nothing).
    void clear();

private:
    QHash<QString, PageFactory> pages_;
    QHash<QString, QString> placeholders_;
    QHash<int, DrawerFactory> drawers_;
    QList<MenuItem> menu_;
    QList<Command> commands_;
    QList<WidgetFactory> headerWidgets_;
    QHash<QString, QList<PartFactory>> parts_;
    WidgetFactory accountSheet_;
    QList<std::function<void()>> warmUps_;
};

}  // namespace orvo
