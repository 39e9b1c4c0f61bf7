// The shell's tables and small views: the menu per role and its selection, the command palette's
// filtering and ranking per role with its keys, the keyboard layer, avatars fetched without the
// session cookie, flags, the image-rights gate and the landing page's version and downloads.
#include "core/memory_release.h"
#include "account/ui/landing_page.h"
#include "account/ui/profile_sheet.h"
#include "display_modes/ui/intro_screen.h"
#include "display_modes/ui/tv_screen.h"
#include "core/theme_provider.h"
#include "core/http_client_factory.h"
#include "ui/focus_ring.h"
#include "shell/ui/way_out.h"
#include "notification_endpoints.h"
#include "notifications/ui/notification_bell.h"
#include "ui/brand_mark.h"
#include "ui/style.h"
#include "shell_fixture.h"
#include "cut_texts.h"
#include "shell/ui/app_layout.h"
#include "ui/user_avatar.h"
#include "ui/avatar_image_loader.h"
#include "app_main.h"
#include "shell/ui/shortcut_layer.h"
#include "shell/command.h"
#include "shell/menu_rules.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/flag_icon.h"
#include "account/ui/image_rights_gate.h"
#include "ui/language_selector.h"
#include "shell/ui/command_palette.h"
#include "ui/panel_route.h"
#include "ui/toast_card.h"
#include "ui/toast_notification.h"
#include "core/l10n/locale_provider.h"
#include "test_main.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBuffer>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QCoro/QCoroTimer>

using namespace orvo;

namespace {

User userWith(UserRole role, QStringList areas = {})
{
    User u;
    u.id = QStringLiteral("u1");
    u.email = QStringLiteral("someone");
    u.name = QStringLiteral("Someone");
    u.role = role;
    u.roles = {role};
    u.areas = areas;
    return u;
}

QStringList labels(const QList<MenuItem>& items)
{
    QStringList out;
    for (const auto& i : items) out << i.label;
    return out;
}

QStringList labels(const QList<Command>& commands)
{
    QStringList out;
    for (const auto& c : commands) out << c.label;
    return out;
}

// An accept action's state: counts its live copies, so a test sees whether the action outlives the
// gate that runs it.
struct ActionState {
    static inline int live = 0;
    int tag = 7;
    ActionState() { ++live; }
    ActionState(const ActionState& other) : tag(other.tag) { ++live; }
    ~ActionState() { --live; }
};
QPointer<ImageRightsGate> hostedGate;
int copiesWhenReplaced = -1;
int tagWhenReplaced = 0;

}  // namespace

class TestShellWidgets : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ShellFixture> f;

private slots:
    void init() { f = std::make_unique<test::ShellFixture>(); }
    void cleanup() { f.reset(); }

    void menuPerRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("user") << int(UserRole::USER) << QStringList{} << QStringList{"Book", "My Bookings", "Support"};
        QTest::newRow("support") << int(UserRole::SUPPORT) << QStringList{} << QStringList{"Support"};
        QTest::newRow("kiosk") << int(UserRole::KIOSK) << QStringList{} << QStringList{};
        QTest::newRow("manager without areas") << int(UserRole::MANAGER) << QStringList{}
                                               << QStringList{"Dashboard", "Pending", "Book", "My Bookings", "Agenda", "Users", "Support"};
        QTest::newRow("manager with an area") << int(UserRole::MANAGER) << QStringList{"BUSINESS"}
                                              << QStringList{"Dashboard", "Pending", "Book", "My Area", "My Bookings", "Agenda", "Users",
                                                             "Support"};
        QTest::newRow("admin without areas") << int(UserRole::ADMIN) << QStringList{}
                                             << QStringList{"Dashboard", "Pending", "Book", "My Area", "My Bookings", "Agenda", "Users",
                                                            "Audit", "Support"};
    }
    void menuPerRole()
    {
        QFETCH(int, role);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, menu);
        QCOMPARE(labels(MenuRules::itemsFor(Registry::instance().menuItems(), userWith(UserRole(role), areas))), menu);
    }

    void layoutByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("bottomBar");
        QTest::addColumn<int>("inset");
        QTest::newRow("767: bottom bar, admin's nine cells") << 767 << QStringLiteral("ADMIN") << true << 2;
        QTest::newRow("767: user's three cells") << 767 << QStringLiteral("USER") << true << 4;
        QTest::newRow("768: sidebar") << 768 << QStringLiteral("USER") << false << 0;
    }
    void layoutByWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, role);
        QFETCH(bool, bottomBar);
        QFETCH(int, inset);
        const QString id = f->addUser(QStringLiteral("first.last"), role, {}, QStringLiteral("APPROVED"), false, {QStringLiteral("BUSINESS")});
        f->storeSessionOf(id);
        QVERIFY(f->start({width, 700}));
        QTRY_VERIFY(f->app->findChild<AppLayout*>());
        auto* layout = f->app->findChild<AppLayout*>();
        QTRY_COMPARE(layout->bottomBar()->isVisible(), bottomBar);
        QCOMPARE(layout->sidebar()->isVisible(), !bottomBar);
        if (bottomBar)
            for (QWidget* cell : layout->menuEntries()) QCOMPARE(cell->property("inset").toInt(), inset);
        // The selected entry follows the location, query ignored.
        f->router()->go(QStringLiteral("/app/my-bookings?bookingId=7"));
        QTRY_COMPARE(f->location(), QStringLiteral("/app/my-bookings"));
        QStringList selected;
        for (QWidget* e : layout->menuEntries())
            if (e->property("selected").toBool()) selected << e->property("path").toString();
        QCOMPARE(selected, QStringList{QStringLiteral("/app/my-bookings")});
    }

    // The header as the application composes it: brand mark, the bell with the unread count, the
    // theme toggle, the language menu and the account chip, in that order; the bell opens the inbox.
    void headerComposition()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        for (const char* title : {"one", "two", "three"})
            standin::NotificationEndpoints::notify(*f->backend, id, {QStringLiteral("BOOKING_APPROVED"), QString::fromUtf8(title),
                                                                     QStringLiteral("Your booking was approved")});
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_VERIFY(f->app->findChild<AppLayout*>());
        QWidget* header = f->app->findChild<AppLayout*>()->header();
        auto* bell = header->findChild<NotificationBell*>();
        QVERIFY(bell);
        QTRY_VERIFY(bell->isVisible());
        QList<QWidget*> row{header->findChild<BrandMark*>(), bell, header->findChild<QWidget*>(QStringLiteral("themeToggle")),
                            header->findChild<QWidget*>(QStringLiteral("languageSelector")),
                            header->findChild<QWidget*>(QStringLiteral("accountChip"))};
        for (int i = 1; i < row.size(); ++i) {
            QVERIFY2(row[i] && row[i]->isVisible(), qPrintable(QString::number(i)));
            QVERIFY2(row[i - 1]->geometry().right() < row[i]->geometry().left(), qPrintable(QString::number(i)));
        }
        QTRY_COMPARE(bell->badgeText(), QStringLiteral("3"));
        // The chip names the role as every screen does, in the chosen language.
        auto* chipRole = header->findChild<QLabel*>(QStringLiteral("chipRole"));
        QCOMPARE(chipRole->text(), QStringLiteral("User"));
        LocaleProvider::instance().setLocale(QStringLiteral("pt"));
        QTRY_COMPARE(chipRole->text(), QString::fromUtf8("Usu\u00e1rio"));
        LocaleProvider::instance().setLocale(QStringLiteral("en"));
        QTest::mouseClick(bell, Qt::LeftButton);
        QTRY_VERIFY(f->app->findChild<QWidget*>(QStringLiteral("notificationsDrawer")));
    }

    // A toast takes a strip above the header, which moves down for it: the bell and the account's
    // name stay in sight.
    void toastsKeepTheHeaderInSight()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_VERIFY(f->app->findChild<AppLayout*>());
        QWidget* header = f->app->findChild<AppLayout*>()->header();
        QTRY_VERIFY(header->isVisible());
        ToastCard* toast = ToastNotification::show(header, QStringLiteral("Profile updated successfully!"), ToastType::success);
        QVERIFY(toast);
        QWidget* window = header->window();
        QTRY_COMPARE(toast->progress(), 1.0);
        // Clear of the card (its shadow's margin aside), which stands in the lane at the foot.
        QTRY_VERIFY2(header->mapTo(window, QPoint(0, header->height())).y() <= toast->geometry().top() + 8,
                     qPrintable(QString::number(header->mapTo(window, QPoint(0, 0)).y())));
        for (const char* name : {"notificationBell", "accountChip"}) {
            const QWidget* control = header->findChild<QWidget*>(QString::fromLatin1(name));
            if (!control) continue;
            const QRect at(control->mapTo(window, QPoint()), control->size());
            QVERIFY2(!toast->geometry().adjusted(8, 8, -8, -8).intersects(at), name);
        }
        // The keyboard's ring, drawn anew while the toast shows, stays under it.
        auto* bell = header->findChild<QWidget*>(QStringLiteral("notificationBell"));
        QVERIFY(bell && FocusRing::instance());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        bell->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(FocusRing::instance()->isShown());
        QWidget* ring = window->findChild<QWidget*>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly);
        QVERIFY(ring);
        QVERIFY(window->children().indexOf(ring) < window->children().indexOf(toast));
    }

    // The menu's entries are made once the frame has its width, and again only when what they show
    // changes: a start made them three times over, two sets of them only to be deleted.
    void menuEntriesAreMadeOnce()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        struct DeletedEntries : QObject {
            int count = 0;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::DeferredDelete && watched->objectName() == QStringLiteral("menuEntry")) ++count;
                return false;
            }
        } deleted;
        qApp->installEventFilter(&deleted);
        QVERIFY(f->start());
        AppLayout* layout = nullptr;
        QTRY_VERIFY((layout = f->app->findChild<AppLayout*>()) && layout->isVisible());
        QTRY_COMPARE(layout->menuEntries().size(), 3);
        QTRY_VERIFY(layout->menuEntries().first()->isVisible());
        const QList<QWidget*> made = layout->menuEntries();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(deleted.count, 0);
        // Another page under another entry: the selection moves, so the set is made anew.
        const QString other = made.last()->property("path").toString();
        NavigationService::instance().navigateTo(other);
        QTRY_VERIFY(layout->menuEntries().last()->property("selected").toBool());
        QTRY_COMPARE(deleted.count, 3);
        qApp->removeEventFilter(&deleted);
    }

    // The frame sets a sheet only when it changes: drawing the frame anew (as a change of language
    // does, and its first showing did) polishes none of its lines and labels again; a change of
    // theme, which changes their colours, does.
    void frameSheetsAreSetOnlyWhenTheyChange()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        AppLayout* layout = nullptr;
        QTRY_VERIFY((layout = f->app->findChild<AppLayout*>()) && layout->isVisible());
        auto* chipRole = layout->findChild<QLabel*>(QStringLiteral("chipRole"));
        QTRY_COMPARE(chipRole->text(), QStringLiteral("User"));
        QList<QWidget*> watched{layout->findChild<QLabel*>(QStringLiteral("chipName")), chipRole};
        watched += layout->findChildren<QWidget*>(QStringLiteral("sidebarLine"));
        QVERIFY(!watched.contains(nullptr) && watched.size() == 3);
        struct StyleChanges : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::StyleChange) ++count;
                return false;
            }
        } changes;
        for (QWidget* w : watched) w->installEventFilter(&changes);
        LocaleProvider::instance().setLocale(QStringLiteral("pt"));
        QTRY_COMPARE(chipRole->text(), QString::fromUtf8("Usu\u00e1rio"));
        LocaleProvider::instance().setLocale(QStringLiteral("en"));
        QTRY_COMPARE(chipRole->text(), QStringLiteral("User"));
        QCOMPARE(changes.count, 0);
        ThemeProvider* theme = ThemeProvider::current();
        QVERIFY(theme);
        theme->toggleTheme();
        QTRY_VERIFY(changes.count >= watched.size());
        theme->toggleTheme();
    }

    // The top panel holds the keyboard: Tab and Shift+Tab go round its controls, and nothing under
    // the barrier (sidebar, theme toggle) can take the focus.
    void panelsHoldTheKeyboard_data()
    {
        QTest::addColumn<bool>("deleteDialog");
        QTest::newRow("profile sheet") << false;
        QTest::newRow("delete-account dialog, not dismissible") << true;
    }
    void panelsHoldTheKeyboard()
    {
        QFETCH(bool, deleteDialog);
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_VERIFY(f->app->findChild<AppLayout*>());
        auto* layout = f->app->findChild<AppLayout*>();
        QTest::mouseClick(f->find<QWidget>(QStringLiteral("accountChip")), Qt::LeftButton);
        QTRY_VERIFY(f->find<QWidget>(QStringLiteral("profileDrawer")));
        if (deleteDialog) {
            QVERIFY(f->click(QStringLiteral("profileDelete")));
            QTRY_VERIFY(f->app->findChild<PanelRoute*>(QStringLiteral("deleteAccountDialog")));
        }
        PanelRoute* route = PanelRoute::topOf(f->app.get());
        QVERIFY(route);
        QCOMPARE(route->objectName() == QLatin1String("deleteAccountDialog"), deleteDialog);
        QCoreApplication::processEvents();  // the focus drop that follows a pushed route
        const bool dark = ShellStyle::isDark();
        auto press = [this](bool back) {
            QWidget* to = QApplication::focusWidget();
            QTest::keyClick(to ? to : f->app.get(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        };
        QSet<QWidget*> visited;
        for (int i = 0; i < 60; ++i) {
            press(i >= 40);
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(now && route->isAncestorOf(now), now ? qPrintable(now->objectName()) : "nothing focused");
            visited.insert(now);
        }
        QVERIFY(visited.size() > 1);
        // Focus moved under the barrier comes back into the panel; Space then has nothing to toggle.
        auto* themeToggle = layout->findChild<QWidget*>(QStringLiteral("themeToggle"));
        themeToggle->setFocus(Qt::OtherFocusReason);
        QVERIFY(!themeToggle->hasFocus());
        QVERIFY(QApplication::focusWidget() && route->isAncestorOf(QApplication::focusWidget()));
        layout->menuEntries().first()->setFocus(Qt::OtherFocusReason);
        QVERIFY(route->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(ShellStyle::isDark(), dark);
    }

    // A panel opened by its address follows the panel rules: the inbox at "/app/notifications" (and
    // Ctrl+I) is a dialog at most 720 wide and 0.9 of the window tall, as tall as its entries need.
    void panelOpenedByAddress_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("fullHeight");
        QTest::newRow("address, a long list: 0.9 of the window") << 12 << false << true;
        QTest::newRow("Ctrl+I, a long list") << 12 << true << true;
        QTest::newRow("address, one entry: as tall as it needs") << 1 << false << false;
    }
    void panelOpenedByAddress()
    {
        QFETCH(int, entries);
        QFETCH(bool, byKey);
        QFETCH(bool, fullHeight);
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        for (int i = 0; i < entries; ++i)
            standin::NotificationEndpoints::notify(*f->backend, id, {QStringLiteral("BOOKING_APPROVED"), QStringLiteral("Entry %1").arg(i),
                                                                     QStringLiteral("Your booking was approved")});
        f->storeSessionOf(id);
        QVERIFY(f->start({1280, 820}));
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        if (byKey) QTest::keyClick(f->app.get(), Qt::Key_I, Qt::ControlModifier);
        else f->router()->go(QStringLiteral("/app/notifications"));
        QWidget* inbox = nullptr;
        QTRY_VERIFY((inbox = f->app->findChild<QWidget*>(QStringLiteral("notificationsDrawer"))));
        QTRY_COMPARE(inbox->findChildren<QWidget*>(QStringLiteral("notificationCard")).size(), entries);
        PanelRoute* route = PanelRoute::of(inbox);
        QVERIFY(route);
        QCOMPARE(route->form(), PanelRoute::Form::Dialog);
        const int tallest = int(0.9 * 820);
        QTRY_COMPARE(route->surface()->width(), 720);
        if (fullHeight) {
            QTRY_COMPARE(route->surface()->height(), tallest);
        } else {
            // Every entry in view and the dialog no taller than that.
            QWidget* card = inbox->findChild<QWidget*>(QStringLiteral("notificationCard"));
            QTRY_VERIFY(route->surface()->rect().contains(QRect(card->mapTo(route->surface(), QPoint(0, 0)), card->size())));
            QVERIFY(route->surface()->height() < tallest);
        }
    }

    void sidebarToggles()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_VERIFY(f->app->findChild<AppLayout*>());
        auto* layout = f->app->findChild<AppLayout*>();
        auto* toggle = layout->findChild<QToolButton*>(QStringLiteral("collapseToggle"));
        QVERIFY(toggle);
        // Each toggle runs to its end before the next one (with motion on, the animation of the
        // previous toggle is gone by then).
        for (int round = 0; round < 4; ++round) {
            const bool collapse = round % 2 == 0;
            QTest::mouseClick(toggle, Qt::LeftButton);
            QCOMPARE(layout->sidebarCollapsed(), collapse);
            QTRY_COMPARE(layout->sidebar()->width(), collapse ? AppLayout::kSidebarCollapsed : AppLayout::kSidebarExpanded);
        }
        // A toggle in mid-flight turns back from where the sidebar is.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!layout->sidebarCollapsed());
        QTRY_COMPARE(layout->sidebar()->width(), AppLayout::kSidebarExpanded);
    }

    void paletteFilteringPerRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("result");
        const int admin = int(UserRole::ADMIN);
        const int user = int(UserRole::USER);
        QTest::newRow("user, empty query: table order") << user << QString()
                                                        << QStringList{"Book", "My Bookings", "Notifications", "My Area", "Support", "New ticket",
                                                                       "My watch", "Calendar"};
        QTest::newRow("support sees the user's set but Book") << int(UserRole::SUPPORT) << QStringLiteral("  ")
                                                              << QStringList{"My Bookings", "Notifications", "My Area", "Support", "My watch"};
        QTest::newRow("admin sees all eleven") << admin << QString()
                                               << QStringList{"Book", "My Bookings", "Notifications", "My Area", "Pending", "Dashboard", "Agenda",
                                                              "Users", "Support", "My watch", "Calendar"};
        QTest::newRow("BOOK: prefix then contains") << user << QStringLiteral("  BOOK \t") << QStringList{"Book", "My Bookings"};
        QTest::newRow("ap: search words, table order") << admin << QStringLiteral("ap") << QStringList{"Pending", "Users"};
        QTest::newRow("ap for a user: nothing") << user << QStringLiteral("ap") << QStringList{};
        QTest::newRow("accent is not folded") << admin << QStringLiteral("m\u00e9tricas") << QStringList{};
        QTest::newRow("metr: search word prefix") << admin << QStringLiteral("metr") << QStringList{"Dashboard"};
        QTest::newRow("label before word") << admin << QStringLiteral("a") << QStringList{"Agenda", "Notifications", "My Area", "Dashboard",
                                                                                         "My watch", "Calendar", "My Bookings", "Pending", "Users",
                                                                                         "Support", "Book"};
        QTest::newRow("inner blank kept") << admin << QStringLiteral("my b") << QStringList{"My Bookings"};
        QTest::newRow("zzz") << admin << QStringLiteral("zzz") << QStringList{};
    }
    void paletteFilteringPerRole()
    {
        QFETCH(int, role);
        QFETCH(QString, query);
        QFETCH(QStringList, result);
        QCOMPARE(labels(filterCommands(commandsFor(Registry::instance().commands(), UserRole(role)), query)), result);
    }

    void keyCaps()
    {
        QCOMPARE(keyCapText(ctrlKey(Qt::Key_K)), QStringLiteral("Ctrl+K"));
        KeyBinding help;
        help.key = Qt::Key_Slash;
        help.shift = true;
        QCOMPARE(keyCapText(help), QStringLiteral("Shift+/"));
        KeyBinding esc;
        esc.key = Qt::Key_Escape;
        QCOMPARE(keyCapText(esc), QStringLiteral("Esc"));
        QStringList caps;
        for (const Command& c : commandsFor(Registry::instance().commands(), UserRole::USER))
            if (c.keyCap) caps << keyCapText(*c.keyCap);
        QCOMPARE(caps, (QStringList{"Ctrl+N", "Ctrl+B", "Ctrl+I", "Ctrl+J"}));
    }

    void paletteKeys()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/dashboard"));
        QTest::keyClick(f->app.get(), Qt::Key_K, Qt::ControlModifier);
        CommandPalette* palette = nullptr;
        QTRY_VERIFY((palette = f->app->findChild<CommandPalette*>()));
        QTRY_VERIFY(palette->searchField()->hasFocus());
        QLineEdit* search = palette->searchField();
        QTest::keyClick(search, Qt::Key_Up);  // wraps to the last row
        QCOMPARE(palette->highlighted(), 10);
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(palette->highlighted(), 0);
        QTest::keyClick(search, Qt::Key_Down);
        QTest::keyClick(search, Qt::Key_Down);
        QTest::keyClicks(search, QStringLiteral("us"));  // typing resets the highlight
        QCOMPARE(palette->highlighted(), 0);
        QCOMPARE(labels(palette->visible()), QStringList{QStringLiteral("Users")});
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE(f->location(), QStringLiteral("/app/users"));
        // With animations on, the chosen palette fades out a moment longer: the next one is its own.
        QTRY_VERIFY(!f->app->findChild<CommandPalette*>());

        // Nothing matches: the empty state takes the list's place and the footer stays at the foot.
        QTest::keyClick(f->app.get(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY((palette = f->app->findChild<CommandPalette*>()));
        QTRY_VERIFY(palette->isVisible());
        const QRect opened(palette->mapTo(f->app.get(), QPoint(0, 0)), palette->size());
        QTest::keyClicks(palette->searchField(), QStringLiteral("zzqx"));
        auto* empty = palette->findChild<QLabel*>(QStringLiteral("paletaEmpty"));
        auto* footer = palette->findChild<QLabel*>(QStringLiteral("paletaFooter"));
        QTRY_VERIFY(empty->isVisible());
        // Let the panel follow its content's new size, as it would on screen.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        QCOMPARE(footer->geometry().bottom(), palette->rect().bottom());
        QCOMPARE(footer->height(), footer->sizeHint().height());
        QVERIFY(empty->geometry().bottom() < footer->geometry().top());
        QCOMPARE(QRect(palette->mapTo(f->app.get(), QPoint(0, 0)), palette->size()), opened);

        // Esc closes it and nothing moves.
        QTest::keyClick(palette->searchField(), Qt::Key_Escape);
        QTRY_VERIFY(!f->app->findChild<CommandPalette*>());
        QCOMPARE(f->location(), QStringLiteral("/app/users"));

        // A command key goes to its page; "?" lists the shortcuts.
        QTest::keyClick(f->app.get(), Qt::Key_J, Qt::ControlModifier);
        QTRY_COMPARE(f->location(), QStringLiteral("/app/support"));
        QTest::keyClick(f->app.get(), Qt::Key_Question, Qt::ShiftModifier);
        QTRY_VERIFY(f->app->findChild<QWidget*>(QStringLiteral("shortcutHelp")));
    }

    void shortcutsFollowTheRole()
    {
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        QVERIFY(f->start());
        // The layer the application installed, the only one.
        QCOMPARE(f->app->findChildren<ShortcutLayer*>().size(), 1);
        QVERIFY(f->app->findChild<ShortcutLayer*>()->bindings().isEmpty());  // signed out: nothing bound
        QTest::keyClick(f->app.get(), Qt::Key_K, Qt::ControlModifier);
        QVERIFY(!f->app->findChild<CommandPalette*>());
        f->storeSessionOf(id);
        test::await(f->app->auth().checkAuth(true));
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        // A plain user: Ctrl+D and Ctrl+P do nothing.
        QTest::keyClick(f->app.get(), Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(f->app.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f->location(), QStringLiteral("/app/book"));
        QTest::keyClick(f->app.get(), Qt::Key_B, Qt::ControlModifier);
        QTRY_COMPARE(f->location(), QStringLiteral("/app/my-bookings"));
        // Meta is the desktop's key, not ours.
        QTest::keyClick(f->app.get(), Qt::Key_N, Qt::MetaModifier);
        QCOMPARE(f->location(), QStringLiteral("/app/my-bookings"));
    }

    // Command keys win over a text field's own editing keys (on X11, Ctrl+K deletes to the end of
    // the line and Ctrl+D deletes a character); a plain key is the field's.
    void commandKeysWinOverTextFields_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("palette");
        QTest::addColumn<QString>("text");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Ctrl+K: palette") << int(Qt::Key_K) << ctrl << QStringLiteral("/app/users") << true << QStringLiteral("ab|cd");
        QTest::newRow("Ctrl+D: dashboard") << int(Qt::Key_D) << ctrl << QStringLiteral("/app/dashboard") << false << QStringLiteral("ab|cd");
        QTest::newRow("Ctrl+B: my bookings") << int(Qt::Key_B) << ctrl << QStringLiteral("/app/my-bookings") << false << QStringLiteral("ab|cd");
        QTest::newRow("? is typed") << int(Qt::Key_Question) << int(Qt::ShiftModifier) << QStringLiteral("/app/users") << false
                                    << QStringLiteral("ab?|cd");
        QTest::newRow("Backspace is the field's") << int(Qt::Key_Backspace) << 0 << QStringLiteral("/app/users") << false
                                                  << QStringLiteral("a|cd");
    }
    void commandKeysWinOverTextFields()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, location);
        QFETCH(bool, palette);
        QFETCH(QString, text);
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("ADMIN"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        f->router()->go(QStringLiteral("/app/users"));
        QTRY_COMPARE(f->location(), QStringLiteral("/app/users"));
        auto* field = new QLineEdit(QStringLiteral("abcd"), f->router()->currentPage());
        field->show();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->setCursorPosition(2);
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(f->location(), location);
        if (palette) QTRY_VERIFY(f->app->findChild<CommandPalette*>());
        else QVERIFY(!f->app->findChild<CommandPalette*>());
        QVERIFY(!f->app->findChild<QWidget*>(QStringLiteral("shortcutHelp")));
        if (f->location() == QLatin1String("/app/users")) {
            QString shown = field->text();
            shown.insert(field->cursorPosition(), QLatin1Char('|'));
            QCOMPARE(shown, text);
        }
    }

    void avatarInitials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("empty") << QString() << QStringLiteral("?");
        QTest::newRow("blanks") << QStringLiteral(" \t ") << QStringLiteral("?");
        QTest::newRow("one word") << QStringLiteral("ana") << QStringLiteral("A");
        QTest::newRow("three words") << QStringLiteral("ana maria souza") << QStringLiteral("AS");
        QTest::newRow("tabs between") << QStringLiteral("  joão\tsilva ") << QStringLiteral("JS");
    }
    void avatarInitials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(UserAvatar::initials(name), initials);
    }

    void avatarAddresses_data()
    {
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("path on the backend") << QStringLiteral("/uploads/avatars/a.png") << true;
        QTest::newRow("path without slash") << QStringLiteral("uploads/avatars/a.png") << true;
        QTest::newRow("another origin") << QStringLiteral("https://elsewhere.example/a.png") << false;
        QTest::newRow("same host, other port") << QStringLiteral("http://127.0.0.2:1/a.png") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void avatarAddresses()
    {
        QFETCH(QString, avatar);
        QFETCH(bool, fetched);
        const QUrl url = AvatarImageLoader::resolve(avatar.isEmpty() ? std::nullopt : std::optional<QString>(avatar));
        QCOMPARE(!url.isEmpty(), fetched);
        if (fetched) QVERIFY(url.toString().startsWith(f->backend->origin().toString()));
    }

    void avatarIsFetchedWithoutTheCookie()
    {
        AvatarImageLoader::instance().clearCacheForTesting();
        test::await(ApiService::instance().setSessionCookie(QStringLiteral("auth_session=secret")));
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
        f->backend->route("GET", QStringLiteral("/uploads/avatars/a.png"), [png](const standin::Request&) {
            standin::Response r;
            r.body = png;
            r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
            return r;
        });
        UserAvatar avatar(QStringLiteral("/uploads/avatars/a.png"), QStringLiteral("Ana Souza"), 56);
        QTRY_VERIFY(avatar.showsImage());
        const standin::Request* sent = f->backend->lastRequest("GET", QStringLiteral("/uploads/avatars/a.png"));
        QVERIFY(sent);
        QVERIFY(!sent->hasHeader("Cookie"));
        // A failing address shows the initials.
        UserAvatar broken(QStringLiteral("/uploads/avatars/missing.png"), QStringLiteral("Ana"), 56);
        QVERIFY(broken.loading());
        QTRY_VERIFY(!broken.loading());
        QVERIFY(f->backend->lastRequest("GET", QStringLiteral("/uploads/avatars/missing.png")));
        QVERIFY(!broken.showsImage());
    }

    // The pictures kept are bounded (one larger than the whole budget is shown but not kept), and a
    // sign-out releases them: the next user starts without the people the last one saw.
    void avatarsAreBoundedAndReleasedAtSignOut()
    {
        auto& loader = AvatarImageLoader::instance();
        loader.clearCacheForTesting();
        AuthProvider::clearSessionServices();
        AuthProvider::addSessionServices(StartUp::userDataRelease());
        auto forget = qScopeGuard([] { AuthProvider::clearSessionServices(); });
        const auto serve = [this](const QString& path, const QImage& image) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            f->backend->route("GET", path, [bytes](const standin::Request&) {
                standin::Response r;
                r.body = bytes;
                r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
                return r;
            });
        };
        QImage small(64, 64, QImage::Format_ARGB32);
        small.fill(Qt::darkCyan);
        QImage huge(2400, 2400, QImage::Format_ARGB32);  // 22 MB decoded
        huge.fill(Qt::darkRed);
        serve(QStringLiteral("/uploads/avatars/small.png"), small);
        serve(QStringLiteral("/uploads/avatars/huge.png"), huge);
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QVERIFY(f->app->auth().isSignedIn());

        const QUrl smallUrl = AvatarImageLoader::resolve(QStringLiteral("/uploads/avatars/small.png"));
        const QUrl hugeUrl = AvatarImageLoader::resolve(QStringLiteral("/uploads/avatars/huge.png"));
        QVERIFY(test::await(loader.load(smallUrl)).has_value());
        QCOMPARE(test::await(loader.load(hugeUrl)).value_or(QImage()).size(), huge.size());
        QCOMPARE(loader.cachedCount(), 1);
        QVERIFY(loader.cached(smallUrl) && !loader.cached(hugeUrl));
        QVERIFY(loader.cachedKb() <= AvatarImageLoader::kCacheBytes / 1024);

        const int releases = memory::releasesDone();
        test::await(f->app->auth().logout());
        QVERIFY(!f->app->auth().isSignedIn());
        QCOMPARE(loader.cachedCount(), 0);
        QVERIFY(!loader.cached(smallUrl));
        // What the signed-out user's pages held is given back to the system shortly after.
        QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > releases, 10000);
    }

    // The header's chip shows the same avatar at its own size, with a ring while the picture loads.
    void headerAvatarLoadsWithARing()
    {
        AvatarImageLoader::instance().clearCacheForTesting();
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
        f->backend->route("GET", QStringLiteral("/uploads/avatars/slow.png"), [png](const standin::Request&) {
            standin::Response r;
            r.body = png;
            r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
            return r;
        });
        f->backend->setOverride("GET", QStringLiteral("/uploads/avatars/slow.png"), standin::Override{.hold = true});
        const QString id = f->addUser(QStringLiteral("first.last"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_VERIFY(f->app->findChild<AppLayout*>());
        auto* avatar = f->app->findChild<AppLayout*>()->header()->findChild<UserAvatar*>();
        QVERIFY(avatar);
        QCOMPARE(avatar->size(), QSize(AppLayout::kChipAvatarSize, AppLayout::kChipAvatarSize));
        const QImage initials = avatar->grab().toImage();
        avatar->setUser(QStringLiteral("/uploads/avatars/slow.png"), QStringLiteral("First Last"));
        QVERIFY(avatar->loading());
        QVERIFY(avatar->grab().toImage() != initials);  // the ring in the initials' place
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QVERIFY(avatar->loading());
        f->backend->releaseHeld();
        QTRY_VERIFY(avatar->showsImage());
        QVERIFY(!avatar->loading());
    }

    // A person with only the keyboard: Tab, Shift+Tab, Enter and Esc (and the palette's own key and
    // typing) take them from the intro through signing in, the profile sheet, the theme, the
    // palette, the language and out again. At each step the focused control is the expected one
    // and the focus ring is drawn around it. With ORVO_TEST_SHOTS set to a folder, each step's
    // window is saved there as a picture.
    void keyboardOnlyJourney()
    {
        f->addUser(QStringLiteral("kate.keys"), QStringLiteral("USER"));
        f->biometrics->supported = false;  // no fingerprint offer after signing in
        QVERIFY(f->start());
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
        const QString shots = qEnvironmentVariable("ORVO_TEST_SHOTS");
        int step = 0;
        auto focused = [] { return QApplication::focusWidget(); };
        auto shoot = [&](const char* name) {
            if (shots.isEmpty()) return;
            QDir().mkpath(shots);
            f->app->window()->grab().save(QStringLiteral("%1/keyboard-%2-%3.png").arg(shots).arg(++step, 2, 10, QLatin1Char('0')).arg(QLatin1String(name)));
        };
        auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget* to = QApplication::activePopupWidget();
            if (!to) to = focused();
            if (!to) to = f->app.get();
            QTest::keyClick(to, Qt::Key(key), modifiers);
            // A person's keys come one at a time: what the last one posted runs before the next.
            QCoreApplication::processEvents();
        };
        auto tabTo = [&](const QString& name, bool back = false) {
            for (int i = 0; i < 80; ++i) {
                if (focused() && focused()->objectName() == name && focused()->isVisible()) return true;
                press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            }
            return false;
        };
        // The ring is drawn around the focused control (text fields show their own border).
        auto ringOn = [&](QWidget* w) {
            FocusRing* ring = FocusRing::instance();
            return ring && w && ring->isShown() && ring->target() == w;
        };

        // The intro: its main button has the keyboard; Enter turns the chapters, and on the last
        // one ("Sign In") opens the sign-in page.
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
        QTRY_VERIFY(focused() && focused()->objectName() == QStringLiteral("introMain"));
        QTRY_VERIFY(ringOn(focused()));
        shoot("intro");
        for (int chapter = 1; chapter <= 3; ++chapter) {
            press(Qt::Key_Return);
            QTRY_COMPARE(f->page<IntroScreen>()->chapterIndex(), chapter);
            QCOMPARE(f->location(), QStringLiteral("/intro"));
        }
        QTRY_COMPARE(focused()->property("text").toString(), QStringLiteral("Sign In"));
        press(Qt::Key_Return);
        QTRY_COMPARE(f->location(), QStringLiteral("/login"));

        // The user name field has the keyboard: typing goes there, Tab to the password, Enter signs in.
        QTRY_VERIFY(focused() && focused()->parentWidget() && focused()->parentWidget()->objectName() == QStringLiteral("loginUsername"));
        QTest::keyClicks(focused(), QStringLiteral("kate.keys"));
        shoot("sign-in");
        press(Qt::Key_Tab);
        QTRY_VERIFY(focused() && focused()->parentWidget()->objectName() == QStringLiteral("loginPassword"));
        QTest::keyClicks(focused(), QStringLiteral("Secret1!"));
        press(Qt::Key_Return);
        QTRY_VERIFY(f->location().startsWith(QStringLiteral("/app")));
        QTRY_VERIFY(f->app->findChild<AppLayout*>());

        QTRY_VERIFY(!f->app->findChild<AppLayout*>()->menuEntries().isEmpty() &&
                    f->app->findChild<AppLayout*>()->menuEntries().first()->isVisible());
        // The keyboard went on to the page shown after signing in, not to the header's first button
        // (the bell, with its ring, as if the person had moved there).
        QTRY_VERIFY(focused() && f->router()->currentPage() && f->router()->currentPage()->isAncestorOf(focused()));
        QVERIFY2(!ringOn(f->find<QWidget>(QStringLiteral("notificationBell"))), qPrintable(focused()->objectName()));
        // Tab reaches the menu entries and the account chip, each with the ring.
        QVERIFY(tabTo(QStringLiteral("menuEntry")));
        QTRY_VERIFY(ringOn(focused()));
        shoot("menu-entry");
        QVERIFY(tabTo(QStringLiteral("accountChip"), true));
        QTRY_VERIFY(ringOn(focused()));
        shoot("account-chip");

        // Enter opens the profile sheet, Esc closes it.
        press(Qt::Key_Return);
        QTRY_VERIFY(f->app->findChild<ProfileDrawer*>() && f->app->findChild<ProfileDrawer*>()->isVisible());
        QTRY_VERIFY(PanelRoute::topOf(f->app.get()) && !PanelRoute::topOf(f->app.get())->isClosing());
        // The sheet has slid in (with animations on) before the keys go on.
        QTRY_COMPARE(f->app->findChild<ProfileDrawer*>()->mapTo(f->app.get(), QPoint(0, 0)).x(),
                     f->app->width() - f->app->findChild<ProfileDrawer*>()->width());
        QVERIFY(tabTo(QStringLiteral("profileClose")));
        QTRY_VERIFY2(ringOn(focused()), qPrintable(QStringLiteral("focus %1 target %2 shown %3 keyboard %4 visible %5")
            .arg(focused() ? focused()->objectName() : QString(), FocusRing::instance()->target() ? FocusRing::instance()->target()->objectName() : QString())
            .arg(FocusRing::instance()->isShown()).arg(FocusRing::instance()->keyboardMode()).arg(focused() ? focused()->visibleRegion().boundingRect().width() : -1)));
        shoot("profile-sheet");
        press(Qt::Key_Escape);
        QTRY_VERIFY(!f->app->findChild<ProfileDrawer*>());

        // The theme toggle: Enter switches the theme.
        QVERIFY(tabTo(QStringLiteral("themeToggle")));
        QTRY_VERIFY(ringOn(focused()));
        const bool wasDark = ThemeProvider::current()->isDark();
        press(Qt::Key_Return);
        QTRY_COMPARE(ThemeProvider::current()->isDark(), !wasDark);
        QTRY_VERIFY(focused() && focused()->objectName() == QStringLiteral("themeToggle"));
        shoot("theme");

        // The palette opens on its key; typing and Enter open a page; the palette is gone.
        const QString before = f->location();
        press(Qt::Key_K, Qt::ControlModifier);
        CommandPalette* palette = nullptr;
        QTRY_VERIFY((palette = f->app->findChild<CommandPalette*>()) && palette->searchField()->hasFocus());
        QTest::keyClicks(palette->searchField(), QStringLiteral("My Bookings"));
        shoot("palette");
        press(Qt::Key_Return);
        QTRY_VERIFY(f->location() != before);
        QTRY_VERIFY(!f->app->findChild<CommandPalette*>() || !f->app->findChild<CommandPalette*>()->isVisible());

        // A mouse press hides the ring until the next key.
        QTest::mouseClick(f->app.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!FocusRing::instance()->isShown());
        press(Qt::Key_Tab);
        QTRY_VERIFY(FocusRing::instance()->isShown());
        // The language chip: Enter opens its menu inside the window, Tab walks it, Enter picks.
        QVERIFY(tabTo(QStringLiteral("languageSelector")));
        QTRY_VERIFY(ringOn(focused()));
        press(Qt::Key_Return);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QTRY_VERIFY(menu->isVisible());
        const QRect window(f->app->window()->mapToGlobal(QPoint(0, 0)), f->app->window()->size());
        QVERIFY2(window.contains(menu->geometry()), qPrintable(QStringLiteral("menu at %1,%2 %3x%4").arg(menu->x()).arg(menu->y()).arg(menu->width()).arg(menu->height())));
        press(Qt::Key_Tab);
        shoot("language-menu");
        press(Qt::Key_Return);
        QTRY_COMPARE(LocaleProvider::instance().languageCode(), QStringLiteral("pt"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The keyboard stays on the chip in the new language.
        QTRY_VERIFY(focused() && focused()->objectName() == QStringLiteral("languageSelector"));
        QTRY_VERIFY(ringOn(focused()));

        // Signing out: the chip, the sheet's sign-out, Enter in the confirmation.
        QVERIFY(tabTo(QStringLiteral("accountChip")));
        press(Qt::Key_Return);
        QTRY_VERIFY(f->app->findChild<ProfileDrawer*>() && f->app->findChild<ProfileDrawer*>()->isVisible());
        QTRY_COMPARE(f->app->findChild<ProfileDrawer*>()->mapTo(f->app.get(), QPoint(0, 0)).x(),
                     f->app->width() - f->app->findChild<ProfileDrawer*>()->width());
        QVERIFY(tabTo(QStringLiteral("profileSignOut")));
        QTRY_VERIFY(ringOn(focused()));
        press(Qt::Key_Return);
        QTRY_VERIFY(focused() && focused()->objectName() == QStringLiteral("confirmAccept"));
        QTRY_VERIFY(ringOn(focused()));
        shoot("sign-out");
        press(Qt::Key_Return);
        // The sheet has gone before the intro shows: nothing slides over it.
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
        QVERIFY(!f->app->findChild<ProfileDrawer*>() || !f->app->findChild<ProfileDrawer*>()->isVisible());
        QTRY_VERIFY(focused() && focused()->objectName() == QStringLiteral("introMain"));
        shoot("signed-out");

    }

    // Every stop of Tab is a control a person sees taking the keys: a full turn of Tab through an
    // account page, and through the shell's header and menu, never rests on a scroll area holding
    // them, which shows no ring and makes a press of Tab look as if it did nothing.
    void everyTabStopShows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("intro") << QStringLiteral("/intro") << false;
        QTest::newRow("sign-in") << QStringLiteral("/login") << false;
        QTest::newRow("access request") << QStringLiteral("/request-access") << false;
        QTest::newRow("signed-in shell") << QStringLiteral("/app/book") << true;
        QTest::newRow("book page") << QStringLiteral("/app/book") << true;
    }
    void everyTabStopShows()
    {
        QFETCH(QString, path);
        QFETCH(bool, signedIn);
        const QString id = f->addUser(QStringLiteral("tab.walker"), QStringLiteral("USER"));
        if (signedIn) f->storeSessionOf(id);
        QVERIFY(f->start());
        f->router()->go(path);
        QTRY_COMPARE(f->location(), path);
        QTRY_COMPARE(HttpClientFactory::transfersInFlight(), 0);
        if (signedIn) {
            QTRY_VERIFY(f->app->findChild<AppLayout*>());
            QTest::keyClick(f->app.get(), Qt::Key_Tab);
        }
        QTRY_VERIFY(QApplication::focusWidget());
        QStringList hidden;
        QList<QWidget*> seen;
        for (int i = 0; i < 60; ++i) {
            QWidget* now = QApplication::focusWidget();
            if (!now || seen.contains(now)) break;
            seen << now;
            auto* area = qobject_cast<QAbstractScrollArea*>(now);
            // Signed in, the shell's own parts count (its header and menu), and the book page's.
            const bool shellPart = !signedIn || QByteArray(QTest::currentDataTag()) == "book page" ||
                                   !f->router()->currentPage() || !f->router()->currentPage()->isAncestorOf(now);
            if (area && shellPart && !qobject_cast<QAbstractItemView*>(now) && !qobject_cast<QTextEdit*>(now) &&
                !qobject_cast<QPlainTextEdit*>(now))
                hidden << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(now->metaObject()->className()), now->objectName());
            QTest::keyClick(now, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        QVERIFY(seen.size() > 1);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
    }

    // In the longest languages at the smallest window, no text of the shell is cut mid-word: the
    // intro, the sign-in page, the menu and header, the profile sheet, the palette and the inbox
    // either have room, wrap, or end in an ellipsis.
    void longLanguagesCutNoText_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "de", "ru", "ta", "ml", "fr", "hi"}) QTest::newRow(code) << QString::fromLatin1(code);
    }
    void longLanguagesCutNoText()
    {
        QFETCH(QString, language);
        // Layouts at rest are the subject: panels in place at once.
        Motion::setEnabled(false);
        // A long name, as some people have.
        const QString id = f->addUser(QStringLiteral("maximiliana-alexandrina-von-hohenberg.x"), QStringLiteral("ADMIN"));
        standin::NotificationEndpoints::notify(*f->backend, id, {QStringLiteral("BOOKING_APPROVED"), QStringLiteral("Hackathon of the platform team"),
                                                                 QStringLiteral("Your booking was approved by every area")});
        LocaleProvider::instance().setLocale(language);
        f->biometrics->supported = false;
        QVERIFY(f->start({880, 620}));
        QStringList cut;
        // A text counts as cut when it stays cut: layouts settle over a few turns of the event loop,
        // more of them on a loaded machine (a label seen 8 px high before its layout ran).
        auto look = [&](const char* where) {
            QStringList now = test::cutTexts(f->app.get());
            for (QDeadlineTimer settle(3000); !now.isEmpty() && !settle.hasExpired(); now = test::cutTexts(f->app.get()))
                QTest::qWait(20);
            for (const QString& text : now) cut << QStringLiteral("%1: %2").arg(QLatin1String(where), text);
        };
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
        look("intro");
        f->router()->go(QStringLiteral("/login"));
        QTRY_COMPARE(f->location(), QStringLiteral("/login"));
        look("sign-in");
        f->router()->go(QStringLiteral("/request-access"));
        QTRY_VERIFY(f->location() != QStringLiteral("/login"));
        look("request access");

        f->app.reset();
        f->storeSessionOf(id);
        QVERIFY(f->start({880, 620}));
        QTRY_VERIFY(f->app->findChild<AppLayout*>());
        look("shell");
        QTest::mouseClick(f->find<QWidget>(QStringLiteral("accountChip")), Qt::LeftButton);
        QTRY_VERIFY(PanelRoute::topOf(f->app.get()) && f->app->findChild<ProfileDrawer*>());
        look("profile sheet");
        for (const char* header : {"profileAccountHeader", "profileSecurityHeader"}) {
            QTest::mouseClick(f->app->findChild<QWidget*>(QLatin1String(header)), Qt::LeftButton);
            QCoreApplication::processEvents();
            look(header);
            QTest::mouseClick(f->app->findChild<QWidget*>(QLatin1String(header)), Qt::LeftButton);
        }
        QTest::mouseClick(f->find(QStringLiteral("profileSignOut")), Qt::LeftButton);
        QTRY_VERIFY(f->find(QStringLiteral("confirmAccept")) && f->find(QStringLiteral("confirmAccept"))->isVisible());
        look("sign-out confirmation");
        QTest::mouseClick(f->find(QStringLiteral("confirmCancel")), Qt::LeftButton);
        QTRY_COMPARE(PanelRoute::routesOf(f->app.get()).size(), 1);
        QTest::mouseClick(f->find(QStringLiteral("profileDelete")), Qt::LeftButton);
        QTRY_VERIFY(f->app->findChild<PanelRoute*>(QStringLiteral("deleteAccountDialog")));
        look("delete-account dialog");
        for (PanelRoute* route : PanelRoute::routesOf(f->app.get())) route->close();
        QTRY_VERIFY(!f->app->findChild<ProfileDrawer*>());
        QTest::keyClick(f->app.get(), Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(f->app->findChild<CommandPalette*>() && f->app->findChild<CommandPalette*>()->isVisible());
        look("palette");
        QTest::keyClick(f->app->findChild<CommandPalette*>()->searchField(), Qt::Key_Escape);
        QTRY_VERIFY(!PanelRoute::topOf(f->app.get()));
        f->router()->go(QStringLiteral("/app/notifications"));
        QTRY_VERIFY(f->app->findChild<QWidget*>(QStringLiteral("notificationCard")));
        look("inbox");
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Every page of the menu, for each kind of account, in the longest languages at the smallest
    // window: its texts have room, wrap, or end in an ellipsis.
    void menuPagesCutNoText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("role");
        for (const char* code : {"de", "ru", "ta", "ml"})
            for (const char* role : {"ADMIN", "USER", "MANAGER", "SUPPORT"})
                QTest::newRow((QByteArray(code) + " " + role).constData()) << QString::fromLatin1(code) << QString::fromLatin1(role);
    }
    void menuPagesCutNoText()
    {
        QFETCH(QString, language);
        QFETCH(QString, role);
        Motion::setEnabled(false);
        const QString id = f->addUser(QStringLiteral("first.last"), role, {}, QStringLiteral("APPROVED"), false, {QStringLiteral("BUSINESS")});
        LocaleProvider::instance().setLocale(language);
        f->biometrics->supported = false;
        f->storeSessionOf(id);
        QVERIFY(f->start({880, 620}));
        QTRY_VERIFY(f->app->findChild<AppLayout*>());
        QStringList cut;
        const int count = int(f->app->findChild<AppLayout*>()->menuEntries().size());
        for (int i = 0; i < count; ++i) {
            const QList<QWidget*> entries = f->app->findChild<AppLayout*>()->menuEntries();
            QVERIFY(i < entries.size());
            const QPointer<QWidget> before(f->router()->currentPage());
            QTest::mouseClick(entries[i], Qt::LeftButton);
            if (i > 0) QTRY_VERIFY(f->router()->currentPage() && f->router()->currentPage() != before);
            // The page as it shows once its data is in.
            QTRY_COMPARE(HttpClientFactory::transfersInFlight(), 0);
            QCoreApplication::processEvents();
            for (const QString& text : test::cutTexts(f->app.get())) cut << f->location() + QStringLiteral(": ") + text;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The full-window pages have no header: Esc, Alt+Left, Backspace and the button at their foot
    // go back (to the page before, else home); for an account whose home is one of them (the
    // kiosk) the same keys and a held press ask to sign out.
    void fullWindowPagesHaveAWayOut_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("the button") << 0 << 0;
    }
    void fullWindowPagesHaveAWayOut()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QString id = f->addUser(QStringLiteral("walt.watch"), QStringLiteral("USER"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        auto leave = [&] {
            if (key) {
                QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : f->app.get();
                QTest::keyClick(to, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            } else {
                QPushButton* button = nullptr;
                QTRY_VERIFY((button = f->find(QStringLiteral("wayOut"))) && button->isVisible());
                QTest::mouseClick(button, Qt::LeftButton);
            }
        };
        // Pushed over the shell: back to where it came from.
        f->router()->push(QStringLiteral("/watch"));
        QTRY_COMPARE(f->location(), QStringLiteral("/watch"));
        QTRY_VERIFY(f->find(QStringLiteral("wayOut")) && f->find(QStringLiteral("wayOut"))->isVisible());
        leave();
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
        // Opened by its address with nothing before it: home.
        f->router()->go(QStringLiteral("/watch"));
        QTRY_COMPARE(f->location(), QStringLiteral("/watch"));
        leave();
        QTRY_COMPARE(f->location(), QStringLiteral("/app/book"));
    }

    // On a wall nobody touches, the button steps aside from the page's foot; the next move of
    // the mouse or a key brings it back.
    void wayOutStepsAsideAtRest()
    {
        const QString id = f->addUser(QStringLiteral("kiosk.hall"), QStringLiteral("KIOSK"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/tv"));
        auto* wayOut = f->app->findChild<WayOut*>();
        QVERIFY(wayOut);
        QPushButton* button = nullptr;
        QTRY_VERIFY((button = f->find(QStringLiteral("wayOut"))) && button->isVisible());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // On the wall it keeps clear of the scene dots, at the wall's sizes.
        auto* wall = qobject_cast<TvScreen*>(f->router()->currentPage());
        QVERIFY(wall);
        for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(900, 600)}) {
            f->app->resize(size);
            QTRY_COMPARE(wall->size().width(), size.width());
            QVERIFY2(!wall->indicatorRect().intersects(button->geometry()), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
            QVERIFY(wall->indicatorRect().bottom() < button->geometry().top());
            QVERIFY(wall->sceneWidget() == nullptr || wall->sceneWidget()->geometry().bottom() < wall->indicatorRect().top());
        }
        wayOut->setRestMs(30);
        QTRY_VERIFY(!button->isVisible());
        // Long enough to be seen between two looks of the checks below (a real display delivers
        // the move a little later).
        wayOut->setRestMs(400);
        QWidget* page = f->router()->currentPage();
        QTest::mouseMove(page, page->rect().center() + QPoint(5, 5));
        QTRY_VERIFY(button->isVisible());
        QTRY_VERIFY(!button->isVisible());
        QTest::keyClick(page, Qt::Key_Shift);
        QTRY_VERIFY(button->isVisible());
        QCOMPARE(f->location(), QStringLiteral("/tv"));
        // On the kiosk the button keeps clear of the page's own controls (its Book button sits at
        // the foot): a press on them never lands on the way out.
        f->router()->go(QStringLiteral("/kiosk/conference_room"));
        QTRY_COMPARE(f->location(), QStringLiteral("/kiosk/conference_room"));
        QTRY_VERIFY((button = f->find(QStringLiteral("wayOut"))) && button->isVisible());
        page = f->router()->currentPage();
        QWidget* book = page->findChild<QWidget*>(QStringLiteral("kioskBook"));
        QTRY_VERIFY(book && book->isVisible());
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (control == button || !control->isVisible() || control->focusPolicy() == Qt::NoFocus) continue;
            const QRect at(control->mapTo(page, QPoint(0, 0)), control->size());
            QVERIFY2(!at.intersects(button->geometry()), qPrintable(control->objectName()));
        }
    }

    // A screen in a public place signs out only with its account's password, which the backend
    // checks as a sign-in of that account beside the screen's session (no cookie of it goes out,
    // and the check's own session is ended): a wrong one says so and keeps the screen; Esc and a
    // held press still ask.
    void kioskSignsOutFromItsScreen()
    {
        const QString id = f->addUser(QStringLiteral("kiosk.hall"), QStringLiteral("KIOSK"));
        f->storeSessionOf(id);
        QVERIFY(f->start());
        QTRY_COMPARE(f->location(), QStringLiteral("/tv"));
        auto* wayOut = f->app->findChild<WayOut*>();
        QVERIFY(wayOut && wayOut->leavesBySigningOut());
        QTRY_VERIFY(f->find(QStringLiteral("wayOut")) && f->find(QStringLiteral("wayOut"))->isVisible());
        const auto focusIsOn = [](const QString& name) {
            return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name;
        };
        // Esc asks, with the keyboard in the password field; Esc again keeps the screen.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f->app.get(), Qt::Key_Escape);
        QTRY_VERIFY(focusIsOn(QStringLiteral("wayOutPassword")));
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // It says where the screen goes: the welcome pages (the intro), as it does below.
        const auto says = [&](const QString& text) {
            for (QLabel* label : f->app->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == text) return true;
            return false;
        };
        QVERIFY(says(QStringLiteral("The screen goes back to the welcome pages.")));
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!PanelRoute::topOf(f->app.get()));
        QCOMPARE(f->location(), QStringLiteral("/tv"));
        // A press held on the screen asks too. Confirming without a password or with a wrong one
        // keeps the screen signed in and says why.
        wayOut->setHoldMs(30);
        QWidget* page = f->router()->currentPage();
        QTest::mousePress(page, Qt::LeftButton, {}, page->rect().center());
        QTRY_VERIFY(focusIsOn(QStringLiteral("wayOutPassword")));
        QTest::mouseRelease(page, Qt::LeftButton, {}, page->rect().center());
        field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(says(QStringLiteral("Password is required")));
        const QString login = QStringLiteral("/api/auth/login");
        QCOMPARE(f->backend->countRequests("POST", login), 0);
        const QString cookie = ApiService::instance().sessionCookie();
        QTest::keyClicks(field, QStringLiteral("secret1!"));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(says(QStringLiteral("Wrong password. Try again.")));
        QVERIFY(field->isEnabled() && field->text().isEmpty());
        QCOMPARE(f->backend->countRequests("POST", login), 1);
        QVERIFY(f->app->auth().isSignedIn());
        QCOMPARE(ApiService::instance().sessionCookie(), cookie);
        QCOMPARE(f->location(), QStringLiteral("/tv"));
        // The screen's session goes on answering (the refused check ended nothing).
        test::await(f->app->auth().checkAuth(true));
        QVERIFY(f->app->auth().isSignedIn());
        QCOMPARE(f->backend->auth().sessionsOf(id), 1);
        // The account's own password signs out, and neither the screen's sign-in nor the check's is kept.
        QTest::keyClicks(field, QStringLiteral("Secret1!"));
        QTest::mouseClick(f->find(QStringLiteral("dialogConfirm")), Qt::LeftButton);
        QTRY_COMPARE(f->location(), QStringLiteral("/intro"));
        QVERIFY(!f->app->auth().isSignedIn());
        QCOMPARE(f->backend->countRequests("POST", login), 2);
        for (const standin::Request& request : f->backend->requests())
            if (request.path == login) QVERIFY2(!request.hasHeader("Cookie"), "the check goes out without the screen's cookie");
        QTRY_COMPARE(f->backend->auth().sessionsOf(id), 0);
    }

    void flagsAndLanguageMenu()
    {
        for (const auto& lang : LanguageSelector::languages()) QVERIFY2(FlagIcon::hasFlag(lang.code), qPrintable(lang.code));
        QVERIFY(!FlagIcon::hasFlag(QStringLiteral("xx")));
        FlagIcon unknown(QStringLiteral("xx"), 20);
        QCOMPARE(unknown.sizeHint(), QSize(20, 14));
        // Hindi, Tamil and Malayalam share one flag.
        QImage hi(22, 16, QImage::Format_ARGB32), ta(22, 16, QImage::Format_ARGB32);
        hi.fill(0);
        ta.fill(0);
        {
            QPainter a(&hi), b(&ta);
            FlagIcon::paintFlag(a, QStringLiteral("hi"), QRectF(0, 0, 22, 15.4));
            FlagIcon::paintFlag(b, QStringLiteral("ta"), QRectF(0, 0, 22, 15.4));
        }
        QCOMPARE(hi, ta);
        QCOMPARE(LanguageSelector::current(QStringLiteral("xx")).code, QStringLiteral("en"));
        LanguageSelector selector(true);
        QMenu* menu = selector.buildMenu();
        QCOMPARE(menu->actions().size(), 13);
        QCOMPARE(menu->findChildren<QLabel*>(QStringLiteral("languageCheck")).size(), 1);
        menu->actions().at(1)->trigger();
        QCOMPARE(LocaleProvider::instance().languageCode(), QStringLiteral("pt"));
        QCOMPARE(f->env->prefs->values.value(QStringLiteral("app_language")).toString(), QStringLiteral("pt"));
    }

    // The language menu of a chip at the top right of a short window opens inside it, in one
    // column, each name at the list's leading edge whatever its script.
    void languageMenuInsideAShortWindow()
    {
        QWidget window;
        window.resize(880, 620);
        auto* selector = new LanguageSelector(true, &window);
        selector->adjustSize();
        selector->move(window.width() - selector->width() - 20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        selector->openMenu();
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = window.findChild<QMenu*>(QStringLiteral("languageMenu"))) && menu->isVisible());
        const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
        QVERIFY(inside.contains(menu->geometry()));
        QSet<int> columns;
        for (const auto& lang : LanguageSelector::languages()) {
            auto* row = menu->findChild<QWidget*>(QStringLiteral("languageEntry_") + lang.code);
            QVERIFY(row);
            columns.insert(row->mapTo(menu, QPoint(0, 0)).x());
        }
        QCOMPARE(columns.size(), 1);
        auto* arabic = menu->findChild<QWidget*>(QStringLiteral("languageEntry_ar"))->findChildren<QLabel*>().last();
        QVERIFY(arabic->alignment() & Qt::AlignAbsolute);
        QVERIFY(arabic->alignment() & Qt::AlignLeft);
        menu->close();
    }

    void imageRightsGate()
    {
        QCOMPARE(ImageRightsGate::greeting(QStringLiteral("  ")), QStringLiteral("We need your permission to use your image."));
        QCOMPARE(ImageRightsGate::greeting(QStringLiteral(" Alex Kim Berg ")), QStringLiteral("Alex, we need your permission to use your image."));
        int calls = 0;
        int stored = 0;
        bool fail = true;
        auto* release = new QObject;
        ImageRightsGate gate(QStringLiteral("Alex"), [&]() -> QCoro::Task<void> {
            ++calls;
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(20);
            co_await timer;
            if (fail) throw std::runtime_error("offline");
            ++stored;
        });
        gate.resize(600, 700);
        gate.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gate));
        auto* accept = gate.findChild<QPushButton*>(QStringLiteral("imageRightsAccept"));
        auto* decline = gate.findChild<QPushButton*>(QStringLiteral("imageRightsDecline"));
        QTest::mouseClick(accept, Qt::LeftButton);
        QTest::mouseClick(accept, Qt::LeftButton);  // ignored while saving
        QCOMPARE(calls, 1);
        QVERIFY(!decline->isEnabled());
        QTRY_VERIFY(gate.errorText().has_value());
        QCOMPARE(*gate.errorText(), QStringLiteral("Could not save it. Check your connection and try again."));
        // Declining and going back keeps the error.
        QTest::mouseClick(decline, Qt::LeftButton);
        QVERIFY(gate.declined());
        QTest::mouseClick(gate.findChild<QPushButton*>(QStringLiteral("imageRightsBack")), Qt::LeftButton);
        QVERIFY(!gate.declined());
        QVERIFY(gate.errorText().has_value());
        // A new press clears the message; success stays in saving until the host replaces the gate.
        fail = false;
        QTest::mouseClick(accept, Qt::LeftButton);
        QVERIFY(!gate.errorText().has_value());
        QTRY_COMPARE(stored, 1);
        QVERIFY(gate.saving());
        QCOMPARE(calls, 2);
        delete release;
    }

    // Each of the four points is its icon with the sentence beside it: the sentence's first line
    // stands level with the icon, not under it, wherever the card's width wraps the sentence.
    void imageRightsPointsBesideTheirIcons()
    {
        ImageRightsGate gate(QStringLiteral("Alex"), []() -> QCoro::Task<void> { co_return; });
        gate.resize(880, 560);
        gate.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gate));
        const QList<QLabel*> points = gate.findChildren<QLabel*>(QStringLiteral("imageRightsPoint"));
        const QList<QLabel*> icons = gate.findChildren<QLabel*>(QStringLiteral("imageRightsPointIcon"));
        QCOMPARE(points.size(), 4);
        QCOMPARE(icons.size(), 4);
        for (qsizetype i = 0; i < points.size(); ++i) {
            QLabel* text = points.at(i);
            QLabel* icon = icons.at(i);
            // Where the label puts its wrapped text within the height it was given.
            const int textHeight = text->heightForWidth(text->width());
            const int spare = std::max(0, text->height() - textHeight);
            const Qt::Alignment v = text->alignment() & Qt::AlignVertical_Mask;
            const int firstLine = text->mapTo(&gate, QPoint()).y() + (v == Qt::AlignTop ? 0 : v == Qt::AlignBottom ? spare : spare / 2);
            const QRect iconBox(icon->mapTo(&gate, QPoint()), icon->pixmap().deviceIndependentSize().toSize());
            const int lineMiddle = firstLine + text->fontMetrics().height() / 2;
            QVERIFY2(lineMiddle >= iconBox.top() - 4 && lineMiddle <= iconBox.bottom() + 4,
                     qPrintable(QStringLiteral("point %1: first line at %2, icon %3..%4").arg(i).arg(lineMiddle).arg(iconBox.top()).arg(iconBox.bottom())));
            QVERIFY(text->mapTo(&gate, QPoint()).x() > iconBox.right());
        }
    }

    void imageRightsGateReplacedByItsHost()
    {
        // The host replaces the gate as soon as the consent is stored, while the action still runs.
        copiesWhenReplaced = -1;
        tagWhenReplaced = 0;
        hostedGate = new ImageRightsGate(QStringLiteral("Alex"), [state = ActionState()]() -> QCoro::Task<void> {
            QTimer stored;
            stored.setSingleShot(true);
            stored.start(10);
            co_await stored;
            delete hostedGate.data();
            copiesWhenReplaced = ActionState::live;
            tagWhenReplaced = state.tag;
        });
        hostedGate->resize(600, 700);
        hostedGate->show();
        QVERIFY(QTest::qWaitForWindowExposed(hostedGate));
        QTest::mouseClick(hostedGate->findChild<QPushButton*>(QStringLiteral("imageRightsAccept")), Qt::LeftButton);
        QTRY_VERIFY(hostedGate.isNull());
        QTRY_COMPARE(copiesWhenReplaced, 1);
        QCOMPARE(tagWhenReplaced, 7);
        QTRY_COMPARE(ActionState::live, 0);
    }

    void landingVersionAndDownloads()
    {
        QVERIFY(f->start());
        auto* landing = new LandingScreen(f->app.get());
        landing->resize(1280, 820);
        landing->show();
        QTRY_VERIFY(!landing->versionLoading());
        QCOMPARE(landing->versionChipText(), QStringLiteral("v1.0.0 • development"));
        QVERIFY(!f->backend->lastRequest("GET", QStringLiteral("/version"))->hasHeader("Cookie"));
        // Downloads only over https on the backend's or the web site's origin.
        QVERIFY(!LandingScreen::isAllowedDownload(QUrl(f->backend->origin().toString() + QStringLiteral("/uploads/x.apk"))));
        QVERIFY(LandingScreen::isAllowedDownload(QUrl(QStringLiteral("https://desk.orvo.example/uploads/x.apk"))));
        QVERIFY(!LandingScreen::isAllowedDownload(QUrl(QStringLiteral("https://evil.example/uploads/x.apk"))));
        // The card shown for `index` once it is laid out (a rebuilt grid leaves the old ones to be
        // deleted, and lays the new ones out on the next pass of the event loop).
        const auto card = [landing](int index) {
            QWidget* found = nullptr;
            const bool shown = QTest::qWaitFor([&] {
                found = nullptr;
                for (QWidget* c : landing->findChildren<QWidget*>(QStringLiteral("platformCard")))
                    if (c->property("index").toInt() == index) found = c;
                return found && found->isVisible() && !found->size().isEmpty();
            });
            return shown ? found : nullptr;
        };
        // Every card takes room on screen (the grid once collapsed to nothing).
        for (int i = 0; i < LandingScreen::platformCards().size(); ++i) QVERIFY(card(i) && card(i)->width() > 100);
        QTest::mouseClick(card(1), Qt::LeftButton);  // the stand-in is plain http: refused
        QTRY_VERIFY(f->toasts().contains(QStringLiteral("Unable to open download link on this device")));
        QVERIFY(f->opener->opened.isEmpty());
        QTest::mouseClick(card(4), Qt::LeftButton);  // macOS: nothing
        QVERIFY(f->opener->opened.isEmpty());
        QTest::mouseClick(card(0), Qt::LeftButton);
        QTRY_COMPARE(f->location(), QStringLiteral("/login"));

        f->backend->overrideNext("GET", QStringLiteral("/version"), standin::Override{.status = 500});
        auto* failed = new LandingScreen(f->app.get());
        QTRY_VERIFY(!failed->versionLoading());
        QCOMPARE(failed->versionChipText(), QString());

        // The version file is a plain download: a redirect off the backend's origin is not followed.
        standin::StandInBackend elsewhere;
        QVERIFY(elsewhere.listen(QHostAddress(QStringLiteral("127.0.0.3"))));
        f->backend->overrideNext("GET", QStringLiteral("/version"),
                                 standin::Override{.status = 302,
                                                   .headers = {{"Location", elsewhere.url(QStringLiteral("/version")).toEncoded()}}});
        auto* redirected = new LandingScreen(f->app.get());
        QTRY_VERIFY(!redirected->versionLoading());
        QCOMPARE(redirected->versionChipText(), QString());
        QCOMPARE(elsewhere.countRequests(), 0);
    }
};

ORVO_TEST_MAIN(TestShellWidgets)
#include "tst_shell_widgets.moc"
