/*
 * Turns key events of one window into application actions. An event filter on the whole
 * application narrows the events down to keys for that window and compares them with bindings
 * built afresh from the signed-in user, the registered commands and the open panels. A match opens
 * the palette or the help dialog, focuses a search field or navigates. Both dialogs are coroutines
 * that are started and left to run until their panel closes.
 */
#include "shell/ui/shortcut_layer.h"

#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "core/fire_and_forget.h"
#include "ui/focus_drop.h"
#include "ui/page_search.h"
#include "ui/panel_route.h"
#include "shell/ui/command_palette.h"
#include "ui/style.h"
#include "shell/ui/key_cap.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr double kPaletteBarrier = 0.55;
constexpr double kPaletteAlignment = -0.55;
constexpr int kHelpWidth = 360;

std::optional<User> signedInUser(AuthProvider* auth)
{
    if (!auth) return std::nullopt;
    return auth->user();
}

QWidget* helpRow(const QString& label, const QString& cap, bool dark, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    auto* text = new QLabel(label, row);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::css(ThemeProvider::tokensOf(dark).onSurface)));
    layout->addWidget(text, 1);
    layout->addWidget(new KeyCap(cap, dark, row));
    return row;
}

}  // namespace

ShortcutLayer::ShortcutLayer(QWidget* root, AuthProvider* auth) : QObject(root), root_(root), auth_(auth)
{
    root->installEventFilter(this);
    // Keys are read on their way to the focused control, before it sees them.
    qApp->installEventFilter(this);
    attach();
}

AuthProvider* ShortcutLayer::auth() const
{
    // If the provider that was given has since been deleted, this also falls back to the
    // application's.
    return auth_ ? auth_.data() : AppContext::auth();
}

void ShortcutLayer::attach()
{
    // window() is the top-level widget at this moment; root can be moved under another one, so
    // eventFilter() calls this again on ParentChange and Show.
    window_ = root_ ? root_->window() : nullptr;
}

// The order decides between equal keys, as eventFilter() stops at the first match: palette, help,
// search, then the commands. The actions hold guarded pointers or copies, so they do not depend on
// the list or on widgets staying alive.
QList<ShortcutLayer::Binding> ShortcutLayer::bindings() const
{
    QList<Binding> out;
    const std::optional<User> user = signedInUser(auth());
    if (!user) return out;
    const QList<Command> visible = commandsFor(Registry::instance().commands(), user->role);
    QPointer<QWidget> root = root_;
    out.append({ctrlKey(Qt::Key_K), [root] {
                    if (root) fireAndForget(openPalette(root), QStringLiteral("[Shortcuts] palette"));
                }});
    KeyBinding help;
    help.key = Qt::Key_Slash;
    help.shift = true;
    out.append({help, [root, visible] {
                    if (root) fireAndForget(openHelp(root, visible), QStringLiteral("[Shortcuts] help"));
                }});
    // Ctrl+F: the search of the top panel, or else of the page, where it has one.
    const QWidget* scope = window_;
    // With a panel open, the search field is looked for in the last one only, not in the page
    // behind it.
    if (window_)
        if (const QList<PanelRoute*> panels = PanelRoute::routesOf(window_); !panels.isEmpty()) scope = panels.last();
    if (QPointer<QLineEdit> search = pageSearchIn(scope)) {
        out.append({ctrlKey(Qt::Key_F), [search] {
                        if (!search) return;
                        search->setFocus(Qt::ShortcutFocusReason);
                        search->selectAll();
                    }});
    }
    for (const Command& c : visible) {
        if (!c.keyCap) continue;
        const QString route = c.route;
        out.append({*c.keyCap, [route] { NavigationService::instance().navigateTo(route); }});
    }
    return out;
}

// Qt offers a key first as ShortcutOverride and then as KeyPress; the first is only claimed and
// the second runs the action, so one press acts once. A "?" typed into a line edit is let through
// at the field and, being used there, does not climb to the window. Unused, it moves up the
// parents until window_ receives it and the help opens.
bool ShortcutLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == root_ && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)) {
        attach();
        return false;
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    // The native QWindow gets key events too; it is no QWidget and is skipped here, as are the
    // widgets of other windows.
    if (!receiver || !window_ || receiver->window() != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    for (const Binding& b : bindings()) {
        if (!b.key.matches(*key)) continue;
        // A Ctrl chord is the application's wherever the focus is, even in a text field whose own
        // editing keys use it (on X11, Ctrl+K deletes to the end of the line): its override is
        // claimed so that the press comes here as a key press, which the field never sees. A plain
        // key (the "?" of the list of shortcuts) stays the focused control's: it reaches the layer
        // only when it arrives at the window unused.
        if (!b.key.control && receiver != window_) return false;
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        b.action();
        // True keeps the press from the focused control and from travelling on to its parents.
        return true;
    }
    return false;
}

QCoro::Task<void> openPalette(QWidget* context)
{
    const std::optional<User> user = signedInUser(AppContext::auth());
    if (!user || !context) co_return;
    // The context may be deleted while the palette is open; the guard then drops the choice
    // instead of navigating.
    QPointer<QWidget> guard(context);
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(QStringLiteral("paletteRoute"));
    route->setMaxWidth(CommandPalette::kWidth);
    route->setMaxHeight(CommandPalette::kMaxHeight);
    route->setVerticalAlignment(kPaletteAlignment);
    route->setBarrierOpacity(kPaletteBarrier);
    route->setCornerRadius(16);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* palette = new CommandPalette(commandsFor(Registry::instance().commands(), user->role));
    route->setContent(palette);
    route->open();
    dropFocusSoon();
    QPointer<CommandPalette> p(palette);
    // After the focus drop of the route's push: the search field has the focus.
    QTimer::singleShot(0, palette, [p] {
        if (p) p->searchField()->setFocus(Qt::OtherFocusReason);
    });
    // The value the route closes with is used as the address to open; no value means that nothing
    // was chosen.
    const std::optional<QVariant> chosen = co_await route->waitClosed();
    if (!chosen || !guard) co_return;
    NavigationService::instance().navigateTo(chosen->toString());
}

// Lists the commands as they were when the key was pressed, the same ones bindings() gave keys to;
// a role switch while the dialog is open does not change the rows.
QCoro::Task<void> openHelp(QWidget* context, QList<Command> visible)
{
    if (!context) co_return;
    const bool dark = ShellStyle::isDark();
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(QStringLiteral("shortcutHelpRoute"));
    // The content's margins take 24 on the left and 24 on the right, so 360 + 48 = 408 leaves 360
    // for the rows.
    route->setMaxWidth(kHelpWidth + 48);
    route->setSurfaceColor(ShellStyle::tokens().surface);
    route->setCornerRadius(20);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("shortcutHelp"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(4);
    auto* title = new QLabel(tr(QStringLiteral("Keyboard shortcuts")), content);
    title->setFont(ShellStyle::displayFont(content, TypeSize::titleLarge, QFont::DemiBold));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::css(ShellStyle::strongColor())));
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(helpRow(tr(QStringLiteral("Command palette")), keyCapText(ctrlKey(Qt::Key_K)), dark, content));
    for (const Command& c : visible)
        if (c.keyCap) layout->addWidget(helpRow(tr(c.label), keyCapText(*c.keyCap), dark, content));
    layout->addWidget(helpRow(tr(QStringLiteral("Search this page")), keyCapText(ctrlKey(Qt::Key_F)), dark, content));
    KeyBinding esc;
    esc.key = Qt::Key_Escape;
    layout->addWidget(helpRow(tr(QStringLiteral("Close panel")), keyCapText(esc), dark, content));
    layout->addWidget(helpRow(tr(QStringLiteral("This list")), QStringLiteral("?"), dark, content));
    layout->addSpacing(8);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* close = new QPushButton(tr(QStringLiteral("Close")), content);
    close->setObjectName(QStringLiteral("shortcutHelpClose"));
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    actions->addWidget(close);
    layout->addLayout(actions);
    // The route is also the context object, so the connection ends with it and the lambda's raw
    // pointer is not used afterwards.
    QObject::connect(close, &QPushButton::clicked, route, [route] { route->close(); });
    route->setContent(content);
    route->open();
    dropFocusSoon();
    co_await route->waitClosed();
}

}  // namespace orvo
