/*
 * Gives the drawer service a way to show its drawers as adaptive panels, and builds what those
 * panels contain. A drawer is requested through show(), which passes two builders, one for the
 * desktop dialog and one for the phone sheet; both lead to DrawerPanel::buildContent(). That adds
 * the frame of the chosen form and asks body() for the inside, which comes from the factory
 * registered for the drawer's type or, failing that, is a plain message. The host is installed
 * during static initialisation, before any drawer can be asked for by the running program.
 */
#include "shell/ui/drawer_panel.h"

#include "core/l10n/l10n.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/adaptive_panel.h"
#include "ui/dialog_scroll_body.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

namespace {

// Fractions of the window's height, used by the phone form only.
struct SheetSizes {
    double initial, min, max;
};
// In a window 800 px high a ticket sheet starts at 0.85 * 800 = 680 px and the others at 600 px.
SheetSizes sheetSizes(DrawerType type)
{
    return type == DrawerType::ticket ? SheetSizes{0.85, 0.5, 0.95} : SheetSizes{0.75, 0.5, 0.9};
}

// Gives null for a null context or for an object that is not a widget; show() tests for that
// before it opens anything.
QWidget* routerContext(QObject* context)
{
    return qobject_cast<QWidget*>(context);
}

// The drawer service's host over the router and the adaptive panels.
class PanelDrawerHost : public DrawerService::Host {
public:
    QString currentLocation(QObject*) override { return NavigationService::instance().currentLocation(); }
    void replaceLocation(QObject*, const QString& location) override { NavigationService::instance().replace(location); }
    void goTo(QObject*, const QString& location) override { NavigationService::instance().navigateTo(location); }
    // The parameters are taken by value because the coroutine outlives the call that started it. A
    // context that is not a widget ends it at once with no result.
    QCoro::Task<std::optional<QVariant>> show(QObject* context, DrawerType type, DrawerParams params) override
    {
        QWidget* widget = routerContext(context);
        if (!widget) co_return std::nullopt;
        PanelOptions options;
        // The content paints its own background with rounded top corners, which an opaque panel
        // would show through behind.
        options.backgroundColor = QColor(Qt::transparent);
        options.isDismissible = true;
        options.enableDrag = true;
        options.desktopMaxWidth = DrawerPanel::kDesktopMaxWidth;
        options.desktopMaxHeightFactor = DrawerPanel::kDesktopMaxHeightFactor;
        // Both builders keep copies of the type and the parameters and get the widget to build in
        // as an argument, so they don't depend on the original context.
        options.desktopBuilder = [type, params](QWidget* ctx) { return DrawerPanel::buildContent(ctx, type, params, true); };
        auto phone = [type, params](QWidget* ctx) { return DrawerPanel::buildContent(ctx, type, params, false); };
        co_return co_await showAdaptivePanel(widget, phone, options);
    }
    bool popPanelOf(QObject* context) override { return closePanel(routerContext(context)); }
};

// A function-local static is constructed on the first call, so the initialiser below can use it
// whatever the order in which other statics are set up.
PanelDrawerHost& panelHost()
{
    static PanelDrawerHost host;
    return host;
}

// Installed when the library loads, so every drawer goes through the panels.
const bool hostInstalled = [] {
    DrawerService::instance().setHost(&panelHost());
    return true;
}();

// Stands in for a drawer's body when there is nothing to build. The text is translated here, so
// callers pass the source string.
QWidget* errorDrawer(const QString& text, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("drawerError"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("QWidget#drawerError { background: %1; border-top-left-radius: 20px;"
                                      " border-top-right-radius: 20px; }")
                           .arg(ShellStyle::css(ShellStyle::panelColor())));
    box->setMinimumHeight(160);
    auto* layout = new QVBoxLayout(box);
    auto* label = new QLabel(orvo::tr(text), box);
    label->setObjectName(QStringLiteral("drawerErrorText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::mutedColor().name()));
    layout->addWidget(label);
    return box;
}

QWidget* genericHeader(DrawerType type, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 8, 16, 8);
    auto* close = new QToolButton(header);
    close->setObjectName(QStringLiteral("drawerClose"));
    close->setAutoRaise(true);
    close->setIcon(MaterialIcon::icon(QStringLiteral("close"), ShellStyle::strongColor(), 22));
    close->setToolTip(orvo::tr(QStringLiteral("Close")));
    row->addWidget(close);
    auto* title = new QLabel(DrawerPanel::title(type), header);
    title->setObjectName(QStringLiteral("drawerTitle"));
    title->setFont(ShellStyle::displayFont(header, TypeSize::titleLarge, QFont::Bold));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::strongColor().name()));
    row->addWidget(title, 1);
    column->addLayout(row);
    auto* line = new QFrame(header);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(ShellStyle::separatorColor().name()));
    column->addWidget(line);
    // The header serves as the context for closing, so the service finds the panel from a widget
    // that lies inside it.
    QObject::connect(close, &QToolButton::clicked, header, [header] { DrawerService::instance().closeDrawer(header); });
    return header;
}

// The parameter that names a drawer's object, with the text shown when it is missing; none for
// drawers of no single object.
struct RequiredId {
    const char* key;
    const char* missing;
};
std::optional<RequiredId> requiredIdOf(DrawerType type)
{
    switch (type) {
    case DrawerType::bookingDetails: return RequiredId{"bookingId", "Booking ID is required"};
    case DrawerType::roomBookingDetails: return RequiredId{"roomBookingId", "Room Booking ID is required"};
    case DrawerType::ticket: return RequiredId{"ticketId", "Ticket ID is required"};
    case DrawerType::notifications:
    case DrawerType::createBooking: break;
    }
    return std::nullopt;
}

// Checks the required parameter first and looks for a factory after that, so a missing id is
// reported even for a type with no factory. The result is never null unless a factory returns
// null.
QWidget* body(QWidget* context, DrawerType type, const DrawerParams& params, QScrollArea* controller)
{
    // A body may keep the close callback longer than its drawer lives; once the context is
    // destroyed the pointer is null and the call does nothing.
    QPointer<QWidget> ctx(context);
    auto close = [ctx] {
        if (ctx) DrawerService::instance().closeDrawer(ctx);
    };
    QString id;
    if (const auto required = requiredIdOf(type)) {
        const QString key = QString::fromLatin1(required->key);
        // Only the presence of the key is tested: an id that is present but empty is passed on to
        // the factory.
        if (!params.contains(key)) return errorDrawer(QString::fromLatin1(required->missing), context);
        id = params.value(key);
    }
    // A drawer whose feature registered no body yet names itself.
    const DrawerFactory factory = Registry::instance().drawer(type);
    if (!factory) return errorDrawer(DrawerPanel::title(type), context);
    // The id is empty for notifications and createBooking, which require none, and the controller
    // is null for a ticket, so factories of those types must accept that.
    return factory(id, controller, close, context);
}

}  // namespace

QString DrawerPanel::title(DrawerType type)
{
    switch (type) {
    case DrawerType::bookingDetails: return orvo::tr(QStringLiteral("Booking Details"));
    case DrawerType::notifications: return orvo::tr(QStringLiteral("Notifications"));
    case DrawerType::createBooking: return orvo::tr(QStringLiteral("New Booking"));
    case DrawerType::ticket: return orvo::tr(QStringLiteral("Support Ticket"));
    case DrawerType::roomBookingDetails: return orvo::tr(QStringLiteral("Room Booking"));
    }
    return QString();
}

QWidget* DrawerPanel::buildContent(QWidget* context, DrawerType type, const DrawerParams& params, bool dialogForm)
{
    const bool genericHead = type == DrawerType::createBooking;
    // The ticket body takes no scroll area of the panel.
    const bool takesController = type != DrawerType::ticket;
    if (dialogForm) {
        // Captures by value, so the builder has its own copy of the parameters although they came
        // in by reference.
        return new DialogScrollBody([=](QScrollArea* controller) -> QWidget* {
            auto* column = new QWidget;
            auto* layout = new QVBoxLayout(column);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            if (genericHead) layout->addWidget(genericHeader(type, column));
            layout->addWidget(body(column, type, params, takesController ? controller : nullptr), 1);
            return column;
        }, context);
    }
    // Phone form: a sheet with its grab handle, the generic header when there is one, the body.
    const SheetSizes sizes = sheetSizes(type);
    auto* sheet = new QWidget(context);
    sheet->setObjectName(QStringLiteral("drawerSheet"));
    sheet->setAttribute(Qt::WA_StyledBackground);
    sheet->setStyleSheet(QStringLiteral("QWidget#drawerSheet { background: %1; border-top-left-radius: 20px;"
                                        " border-top-right-radius: 20px; }")
                             .arg(ShellStyle::css(ShellStyle::panelColor())));
    // Without a context there is no window to measure, and the sheet keeps its natural minimum
    // height.
    if (const QWidget* window = context ? context->window() : nullptr)
        sheet->setMinimumHeight(int(window->height() * sizes.initial));
    sheet->setProperty("sheetMin", sizes.min);
    sheet->setProperty("sheetMax", sizes.max);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(0);
    auto* handle = new QFrame(sheet);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(ShellStyle::css(ShellStyle::tokens().textFaint)));
    layout->addWidget(handle, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    if (genericHead) layout->addWidget(genericHeader(type, sheet));
    // Has to exist before the body is made, because the factory receives it as its controller and
    // may place it within its own layout.
    auto* scroll = new FittingScrollArea(sheet);
    QWidget* content = body(sheet, type, params, takesController ? scroll : nullptr);
    // If the body left the scroll area empty and outside itself, the whole content is put into it.
    // This also covers the error message of any type but a ticket.
    if (takesController && !scroll->widget() && !content->isAncestorOf(scroll)) {
        scroll->setWidget(content);
        layout->addWidget(scroll, 1);
    } else {
        // Here the content goes into the sheet directly. A scroll area that the body took into its
        // own tree stays visible; one left outside, as with a ticket, is hidden so that it doesn't
        // lie over the sheet as a stray child.
        if (!content->isAncestorOf(scroll)) scroll->hide();
        layout->addWidget(content, 1);
    }
    return sheet;
}

}  // namespace orvo
