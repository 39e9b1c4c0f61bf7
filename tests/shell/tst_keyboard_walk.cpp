// Every page of every kind of account, walked with the keyboard alone. For each row of the route
// table (its parameters filled from the demo data), and for a few panels opened over a page, Tab
// from the first control until the focus comes round again reaches every control that shows and
// is enabled, and Shift+Tab reaches the same ones; every control reached says what it is to a
// screen reader: an accessible name, and more than a bare number; no control or row on show is
// named by a raw id, no two rows of one list share a name, and one control at most says it has the
// keyboard focus; a list given the keyboard paints where it is. Ctrl+F goes to a page's search, and
// the command palette offers "New ticket" to those who open tickets, whose page opens ready for
// the title typed at once.
#include "realtime_fixture.h"
#include "page_settle.h"
#include "demo_catalogue/demo_catalogue.h"
#include "demo_data.h"
#include "my_app.h"
#include "core/motion.h"
#include "shell/registry.h"
#include "shell/route_table.h"
#include "shell/ui/command_palette.h"
#include "shell/ui/router.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "test_main.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// Where the keyboard is: the top panel while one is open (Tab stays inside it), else the window.
QWidget* scopeOf(QWidget& window)
{
    const QList<PanelRoute*> panels = PanelRoute::routesOf(&window);
    return panels.isEmpty() ? &window : panels.last();
}

// The controls a person can reach with Tab: showing, enabled, taking the focus by Tab, and not
// handing it to another widget (a drop-down's own text field).
QList<QWidget*> controlsIn(QWidget* scope)
{
    QList<QWidget*> out;
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->focusProxy() || w->isWindow()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        if (w->width() <= 0 || w->height() <= 0) continue;
        // A panel's own barrier is the panel, not one of its controls.
        if (qobject_cast<PanelRoute*>(w)) continue;
        out << w;
    }
    return out;
}

QString describe(const QWidget* w)
{
    QString name;
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))) name = a->text(QAccessible::Name);
    if (name.isEmpty())
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) name = b->text();
    return u"%1#%2 '%3'"_s.arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), name.left(60));
}

QWidget* focused()
{
    QWidget* w = QApplication::focusWidget();
    return w;
}

// The controls met by pressing `key` from `start` until the focus is back on it (or stays put, or
// leaves the scope). `stuck` says where and why the walk ended early.
QList<QWidget*> walk(QWidget* start, bool forward, int limit, QString* stuck)
{
    QList<QWidget*> met{start};
    start->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    QCoreApplication::processEvents();
    if (focused() != start) {
        *stuck = u"the first control takes no focus: "_s + describe(start);
        return met;
    }
    for (int step = 0; step < limit; ++step) {
        QWidget* from = focused();
        if (!from) {
            *stuck = u"the focus went nowhere"_s;
            return met;
        }
        const qsizetype panels = PanelRoute::routesOf(from->window()).size();
        QTest::keyClick(from, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::processEvents();
        if (PanelRoute::routesOf(from->window()).size() != panels) {
            *stuck = u"a panel opened or closed on pressing Tab on "_s + describe(from);
            return met;
        }
        QWidget* to = focused();
        if (to == start) return met;
        if (to == from) {
            *stuck = u"Tab stays on "_s + describe(from);
            return met;
        }
        if (!to) {
            *stuck = u"the focus went nowhere after "_s + describe(from);
            return met;
        }
        if (!met.contains(to)) met << to;
    }
    *stuck = u"the focus never came round to the first control again"_s;
    return met;
}

// A stop of Tab shows where the keyboard is: the focus ring, or an item view's own current row. A
// scroll area of controls shows neither (the ring leaves scroll areas to draw their own focus, as
// lists do); its controls are the stops.
bool showsNoFocus(const QWidget* w)
{
    if (!qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractItemView*>(w)) return false;
    return !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QPlainTextEdit*>(w) && !w->inherits("orvo::WrappingTextEdit");
}

// A list shows where the keyboard is by what it paints (its current row, or the part of a row a
// conversation's keys act on), which the window's ring leaves to it: given the keyboard by Tab, it
// paints something other than it did without it.
bool paintsNoFocus(QAbstractItemView* view, const QList<QWidget*>& controls)
{
    QWidget* other = nullptr;
    for (QWidget* c : controls)
        if (c != view && !view->isAncestorOf(c)) other = c;
    if (!other) return false;
    other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage without = view->grab().toImage();
    view->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    return view->hasFocus() && view->grab().toImage() == without;
}

// What a screen reader could not name: a control with no name, or one named by a bare number.
QStringList unnamed(const QList<QWidget*>& controls)
{
    static const QSet<QAccessible::Role> named{QAccessible::Button,   QAccessible::CheckBox,     QAccessible::RadioButton,
                                               QAccessible::ComboBox, QAccessible::EditableText, QAccessible::SpinBox,
                                               QAccessible::Slider,   QAccessible::MenuItem,     QAccessible::PageTab,
                                               QAccessible::Link,     QAccessible::ButtonMenu,   QAccessible::ButtonDropDown};
    // Roles that say nothing of what a thing is: focusable, they need a name.
    static const QSet<QAccessible::Role> silent{QAccessible::Client, QAccessible::Pane, QAccessible::Grouping,
                                                QAccessible::StaticText, QAccessible::Graphic, QAccessible::NoRole};
    static const QRegularExpression letter(u"\\p{L}"_s);
    static const QRegularExpression time(u"^\\d{1,2}:\\d{2}$"_s);
    QStringList out;
    for (QWidget* w : controls) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a) continue;
        if (!named.contains(a->role()) && !silent.contains(a->role())) continue;
        // A scrolling page takes the keyboard to scroll; it holds what it shows, as a list does.
        if (qobject_cast<QAbstractScrollArea*>(w) && !named.contains(a->role())) continue;
        const QString name = a->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) out << u"unnamed "_s + describe(w);
        // (A time on a button of times says what it is: "09:30".)
        else if (!name.contains(letter) && !time.match(name).hasMatch()) out << u"named by a bare number "_s + describe(w);
    }
    return out;
}

// What a screen reader would find ambiguous in the tree of `scope`, read as Qt hands it over (the
// rows of lists included): a control or row named by a raw id ("rb_000672"); two showing rows of
// one list with the same name ("Banco Horizonte" twice); and more than one control that says it
// has the keyboard focus (a list's current row while another list has the keyboard).
QStringList ambiguous(QWidget* scope)
{
    static const QRegularExpression rawId(uR"(^(?=\S*\d)[A-Za-z0-9]*_[A-Za-z0-9_]+$|^[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}$|^(?=[a-z]*\d)(?=\d*[a-z])[a-z0-9]{16,}$)"_s);
    static const QSet<QAccessible::Role> lists{QAccessible::List, QAccessible::Table, QAccessible::Tree};
    QStringList out;
    QStringList focused;
    const auto where = [](QAccessibleInterface* a) {
        QObject* o = a->object();
        for (QAccessibleInterface* up = a; !o && up; up = up->parent()) o = up->object();
        return u"%1 '%2' in %3#%4"_s.arg(QString::number(int(a->role()), 16), a->text(QAccessible::Name).left(60),
                                          o ? QString::fromLatin1(o->metaObject()->className()) : QString(), o ? o->objectName() : QString());
    };
    std::function<void(QAccessibleInterface*, int, bool)> visit = [&](QAccessibleInterface* a, int depth, bool inFocused) {
        if (!a || !a->isValid() || depth > 60) return;
        const QAccessible::State state = a->state();
        if (state.invisible) return;
        if (auto* shown = qobject_cast<QWidget*>(a->object()); shown && !shown->isVisible()) return;
        const QString name = a->text(QAccessible::Name).trimmed();
        // (A label may show an id on purpose, an invitation's code: what is named is what acts.)
        if (a->role() != QAccessible::StaticText && rawId.match(name).hasMatch()) out << u"named by a raw id: "_s + where(a);
        // A scroll area's viewport hands the focus to its area, and a list with the keyboard has its
        // row under it: each pair is one control.
        auto* w = qobject_cast<QWidget*>(a->object());
        if (state.focused && !(w && w->focusProxy()) && !inFocused) focused << where(a);
        const int count = std::min(a->childCount(), 2000);
        if (lists.contains(a->role())) {
            QHash<QString, int> names;
            for (int i = 0; i < count; ++i) {
                QAccessibleInterface* row = a->child(i);
                if (!row || row->state().invisible || row->role() == QAccessible::ColumnHeader || row->role() == QAccessible::RowHeader) continue;
                const QString rowName = row->text(QAccessible::Name).trimmed();
                if (!rowName.isEmpty() && ++names[rowName] == 2) out << u"two rows of one list named '%1': "_s.arg(rowName) + where(a);
            }
        }
        for (int i = 0; i < count; ++i) visit(a->child(i), depth + 1, state.focused);
    };
    visit(QAccessible::queryAccessibleInterface(scope), 0, false);
    if (focused.size() > 1) out << u"%1 objects say they have the keyboard focus: "_s.arg(focused.size()) + focused.join(u"; "_s);
    return out;
}

// One choice of an exclusive group (a filter's chips) is reached as a radio button is: Tab goes
// to the chosen one, the arrow keys to the others.
bool reachedThroughItsGroup(QWidget* control, const QList<QWidget*>& met)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || !button->group() || !button->group()->exclusive()) return false;
    for (QAbstractButton* other : button->group()->buttons())
        if (met.contains(other)) return true;
    return false;
}

// No panel is on its way out: one closing still shows for its exit.
bool noPanelClosing(const QWidget& window)
{
    const QList<PanelRoute*> open = PanelRoute::routesOf(&window);
    for (PanelRoute* panel : window.findChildren<PanelRoute*>())
        if (panel->isVisible() && !open.contains(panel)) return false;
    return true;
}

struct Place {
    QString location;
    QStringList clicks;  // object names clicked in turn once the page is there (a panel over it)
};

// Every row of the route table, its parameters filled from the demo data.
QList<Place> everyRoute(standin::StandInBackend& backend, const QString& userId)
{
    QString bookingId, attendeeId, eventCode, ticketId;
    for (const QJsonObject& b : backend.data().bookings.all()) {
        if (bookingId.isEmpty() && b.value(u"kind"_s).toString() != u"EVENT"_s) bookingId = b.value(u"id"_s).toString();
        if (attendeeId.isEmpty() && !b.value(u"attendees"_s).toArray().isEmpty())
            attendeeId = b.value(u"attendees"_s).toArray().first().toObject().value(u"id"_s).toString();
        if (eventCode.isEmpty() && !b.value(u"publicCode"_s).toString().isEmpty()) eventCode = b.value(u"publicCode"_s).toString();
    }
    for (const QJsonObject& t : backend.data().tickets.all())
        if (ticketId.isEmpty() || t.value(u"createdById"_s).toString() == userId) ticketId = t.value(u"id"_s).toString();
    QList<Place> places;
    for (const RouteTable::Route& route : RouteTable::routes()) {
        QString location = route.pattern;
        location.replace(u"/b/:code"_s, u"/b/"_s + attendeeId)
            .replace(u"/attendee/:id"_s, u"/attendee/"_s + attendeeId)
            .replace(u"/e/:code"_s, u"/e/"_s + eventCode)
            .replace(u"/kiosk/:room"_s, u"/kiosk/conference_room"_s)
            .replace(u"/app/support/:id"_s, u"/app/support/"_s + ticketId)
            .replace(u"/app/booking/:id"_s, u"/app/booking/"_s + bookingId);
        // The looping intro and the TV wall are films and scenes with nothing to press.
        if (location == u"/intro-loop"_s || location == u"/tv"_s) continue;
        places << Place{location, {}};
    }
    return places;
}

struct Session {
    RealtimeFixture f;
    QWidget window;
    MyApp* app = nullptr;
    Router* router = nullptr;

    bool start(const QString& account, const QString& location = QString())
    {
        standin::generateDemoData(*f.backend, standin::clientDemoCatalogue(), 7, QDate::currentDate());
        if (!account.isEmpty()) {
            const standin::StandInUser* user = f.backend->auth().userByEmail(account);
            if (!user) return false;
            userId = user->id;
            f.signIn(user->id);
        }
        window.resize(1400, 900);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        app = new MyApp(false, &window, location);
        window.layout()->addWidget(app);
        f.window->viewWidget = &window;
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        if (!QTest::qWaitFor([this] { return !app->isWaiting(); }, 10000)) return false;
        router = app->findChild<Router*>();
        return router != nullptr;
    }
    ~Session() { delete app; }

    QString userId;
};

}  // namespace

class TestKeyboardWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Motion::setEnabled(false); }

    void tabReachesEveryControl_data()
    {
        QTest::addColumn<QString>("account");
        QTest::newRow("signed out") << QString();
        for (const char* account : {"joao.user", "sofia.support", "ana.admin", "marcos.manager", "bruno.business", "kiosk.lobby"})
            QTest::newRow(account) << QString::fromLatin1(account);
    }

    void tabReachesEveryControl()
    {
        QFETCH(QString, account);
        Session s;
        QVERIFY(s.start(account));
        QList<Place> places = everyRoute(*s.f.backend, s.userId);
        if (account == u"joao.user"_s) {
            // The panels of the booking flows over their pages.
            places << Place{u"/app/book/rooms"_s, {u"roomCard_BRIEFING_ROOM"_s, u"roomBook"_s}};
            places << Place{u"/app/book"_s, {u"bookCard1"_s}};
            places << Place{u"/app/book"_s, {u"bookCard0"_s}};
        }
        QStringList findings;
        for (const Place& place : std::as_const(places)) {
            for (PanelRoute* panel : PanelRoute::routesOf(&s.window)) panel->close();
            QTRY_VERIFY_WITH_TIMEOUT(PanelRoute::routesOf(&s.window).isEmpty(), 10000);
            s.router->go(place.location);
            settle(s.f);
            QTRY_VERIFY_WITH_TIMEOUT(noPanelClosing(s.window), 10000);
            // The addresses of a drawer (the inbox, a booking) open it over the home page a moment later.
            const bool drawer = place.location == u"/app/notifications"_s || RouteTable::match(place.location).pattern == u"/app/booking/:id"_s;
            if (drawer && !s.userId.isEmpty() && account != u"kiosk.lobby"_s) {
                QTRY_VERIFY_WITH_TIMEOUT(!PanelRoute::routesOf(&s.window).isEmpty(), 10000);
                settle(s.f);
            }
            bool opened = true;
            for (const QString& name : place.clicks) {
                QWidget* target = nullptr;
                if (!QTest::qWaitFor([&] { return (target = shown(*scopeOf(s.window), name)) != nullptr; }, 10000)) {
                    findings << place.location + u": nothing to click named "_s + name;
                    opened = false;
                    break;
                }
                QTest::mouseClick(target, Qt::LeftButton);
                settle(s.f);
            }
            if (!opened) continue;
            QWidget* scope = scopeOf(s.window);
            const QString where = place.location + u" ("_s + s.router->location() + u")"_s + (place.clicks.isEmpty() ? QString() : u" > "_s + place.clicks.join(u" > "_s));
            const QList<QWidget*> controls = controlsIn(scope);
            if (controls.isEmpty()) continue;
            const int limit = int(controls.size()) * 3 + 20;
            for (bool forward : {true, false}) {
                QString stuck;
                const QList<QWidget*> met = walk(controls.first(), forward, limit, &stuck);
                if (!stuck.isEmpty()) findings << where + (forward ? u" (Tab): "_s : u" (Shift+Tab): "_s) + stuck;
                for (QWidget* c : controls)
                    if (!met.contains(c) && !reachedThroughItsGroup(c, met)) findings << where + (forward ? u" (Tab) never reaches "_s : u" (Shift+Tab) never reaches "_s) + describe(c);
            }
            for (QWidget* c : controls)
                if (showsNoFocus(c)) findings << where + u": a stop of Tab that shows nothing: "_s + describe(c);
            for (const QString& problem : unnamed(controls)) findings << where + u": "_s + problem;
            // Read with the keyboard on the last control the walk left it on.
            for (const QString& problem : ambiguous(s.window.window())) findings << where + u": "_s + problem;
            for (QWidget* c : controls)
                if (auto* view = qobject_cast<QAbstractItemView*>(c); view && paintsNoFocus(view, controls))
                    findings << where + u": a list that paints nothing where the keyboard is: "_s + describe(c);
        }
        findings.removeDuplicates();
        for (const QString& finding : std::as_const(findings)) qInfo().noquote() << finding;
        QVERIFY2(findings.isEmpty(), qPrintable(u"%1 finding(s), listed above"_s.arg(findings.size())));
    }

    // On the support page of a requester and of staff, Tab goes through "New Ticket" (requesters
    // only), the search field, then the list; Shift+Tab the other way round.
    void supportPageInReadingOrder_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("requester") << u"joao.user"_s << QStringList{u"newTicketButton"_s, u"ticketSearch"_s, u"ticketList"_s};
        QTest::newRow("staff") << u"sofia.support"_s << QStringList{u"ticketSearch"_s, u"ticketList"_s};
    }

    void supportPageInReadingOrder()
    {
        QFETCH(QString, account);
        QFETCH(QStringList, order);
        Session s;
        QVERIFY(s.start(account));
        s.router->go(u"/app/support"_s);
        settle(s.f);
        const QList<QWidget*> controls = controlsIn(&s.window);
        QVERIFY(!controls.isEmpty());
        for (bool forward : {true, false}) {
            QString stuck;
            const QList<QWidget*> met = walk(controls.first(), forward, int(controls.size()) * 3 + 20, &stuck);
            QVERIFY2(stuck.isEmpty(), qPrintable(stuck));
            QStringList names;
            for (QWidget* w : met)
                if (order.contains(w->objectName())) names << w->objectName();
            QStringList expected = order;
            if (!forward) std::reverse(expected.begin(), expected.end());
            // The walk starts somewhere in the ring: compared as a ring.
            while (!names.isEmpty() && names.first() != expected.first()) names.append(names.takeFirst());
            QCOMPARE(names, expected);
        }
    }

    // Ctrl+F goes to the search of the page, wherever the focus is, and does nothing on a page with
    // no search.
    void ctrlFGoesToThePageSearch_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("search");  // the object name of the search field; empty: none
        QTest::newRow("requester's support") << u"joao.user"_s << u"/app/support"_s << u"ticketSearch"_s;
        QTest::newRow("staff inbox") << u"sofia.support"_s << u"/app/support"_s << u"ticketSearch"_s;
        QTest::newRow("audit log") << u"ana.admin"_s << u"/app/audit"_s << u"auditSearch"_s;
        QTest::newRow("own bookings") << u"joao.user"_s << u"/app/my-bookings"_s << QString();
    }

    void ctrlFGoesToThePageSearch()
    {
        QFETCH(QString, account);
        QFETCH(QString, place);
        QFETCH(QString, search);
        Session s;
        QVERIFY(s.start(account));
        s.router->go(place);
        settle(s.f);
        const QList<QWidget*> controls = controlsIn(&s.window);
        QVERIFY(!controls.isEmpty());
        QWidget* from = controls.last();
        from->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), from);
        if (auto* field = qobject_cast<QLineEdit*>(shown(s.window, search))) field->setText(u"typed before"_s);
        QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
        QCoreApplication::processEvents();
        if (search.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), from);
            return;
        }
        auto* field = qobject_cast<QLineEdit*>(shown(s.window, search));
        QVERIFY(field);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // What was typed there is chosen, so that typing replaces it.
        QCOMPARE(field->selectedText(), u"typed before"_s);
    }

    // The palette offers "New ticket" to those who open tickets, and leads to the creation page.
    void paletteOffersNewTicket_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("offered");
        QTest::newRow("requester") << u"joao.user"_s << true;
        QTest::newRow("manager") << u"marcos.manager"_s << true;
        QTest::newRow("support staff") << u"sofia.support"_s << false;
        QTest::newRow("administrator") << u"ana.admin"_s << false;
    }

    void paletteOffersNewTicket()
    {
        QFETCH(QString, account);
        QFETCH(bool, offered);
        Session s;
        QVERIFY(s.start(account));
        s.router->go(u"/app/support"_s);
        settle(s.f);
        QWidget* from = controlsIn(&s.window).first();
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, Qt::Key_K, Qt::ControlModifier);
        CommandPalette* palette = nullptr;
        QTRY_VERIFY((palette = s.window.findChild<CommandPalette*>()) != nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), palette->searchField());
        QTest::keyClicks(palette->searchField(), u"ticket"_s);
        QStringList labels;
        for (const Command& c : palette->visible()) labels << c.label;
        QCOMPARE(labels.contains(u"New ticket"_s), offered);
        if (!offered) return;
        palette->searchField()->clear();
        QTest::keyClicks(palette->searchField(), u"new"_s);
        QCOMPARE(palette->visible().value(0).label, u"New ticket"_s);
        QTest::keyClick(palette->searchField(), Qt::Key_Return);
        QTRY_COMPARE(s.router->path(), u"/app/support/create"_s);
    }

    // The ticket creation page opens ready for typing however it was opened: a title typed at once
    // after the palette's Enter, or as the window opens on the page's address, lands whole in the
    // title field (no letter lost, none taken for a shortcut such as "?").
    void aTitleTypedAtOnceReachesTheNewTicket_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("palette, Enter") << QString();
        QTest::newRow("start address") << u"/app/support/create"_s;
    }
    void aTitleTypedAtOnceReachesTheNewTicket()
    {
        QFETCH(QString, start);
        Session s;
        QVERIFY(s.start(u"joao.user"_s, start));
        QWindow* keys = s.window.windowHandle();
        if (start.isEmpty()) {
            s.router->go(u"/app/my-bookings"_s);
            settle(s.f);
            QWidget* from = controlsIn(&s.window).first();
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(keys, Qt::Key_K, Qt::ControlModifier);
            CommandPalette* palette = nullptr;
            QTRY_VERIFY((palette = s.window.findChild<CommandPalette*>()) != nullptr);
            QTRY_COMPARE(QApplication::focusWidget(), palette->searchField());
            for (char c : QByteArray("new ticket")) QTest::keyClick(keys, c);
            QCOMPARE(palette->visible().value(0).label, u"New ticket"_s);
            QTest::keyClick(keys, Qt::Key_Return);
        }
        // Typed at once, before the page has shown.
        for (char c : QByteArray("printer? no paper")) QTest::keyClick(keys, c);
        QTRY_COMPARE(s.router->path(), u"/app/support/create"_s);
        QLineEdit* title = nullptr;
        QTRY_VERIFY((title = s.window.findChild<QLineEdit*>(u"ticketTitleField"_s)) && title->isVisible());
        QTRY_COMPARE(title->text(), u"printer? no paper"_s);
        QVERIFY(title->hasFocus());
        QVERIFY(!s.window.findChild<QWidget*>(u"shortcutHelp"_s));
    }

    // The palette offers "Book" (and its Ctrl+N) to the roles whose menu has it, and to no other.
    void paletteBooksWhereTheMenuDoes_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("offered");
        QTest::newRow("requester") << u"joao.user"_s << int(UserRole::USER) << true;
        QTest::newRow("manager") << u"marcos.manager"_s << int(UserRole::MANAGER) << true;
        QTest::newRow("administrator") << u"ana.admin"_s << int(UserRole::ADMIN) << true;
        QTest::newRow("support staff") << u"sofia.support"_s << int(UserRole::SUPPORT) << false;
    }

    void paletteBooksWhereTheMenuDoes()
    {
        QFETCH(QString, account);
        QFETCH(int, role);
        QFETCH(bool, offered);
        Session s;
        QVERIFY(s.start(account));
        s.router->go(u"/app/support"_s);
        settle(s.f);
        bool inMenu = false;
        for (const MenuItem& item : Registry::instance().menuItems())
            if (item.path == u"/app/book"_s && item.roles.contains(UserRole(role))) inMenu = true;
        QCOMPARE(inMenu, offered);
        QWidget* from = controlsIn(&s.window).first();
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, Qt::Key_K, Qt::ControlModifier);
        CommandPalette* palette = nullptr;
        QTRY_VERIFY((palette = s.window.findChild<CommandPalette*>()) != nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), palette->searchField());
        QStringList labels;
        for (const Command& c : palette->visible()) labels << c.label;
        QCOMPARE(labels.contains(u"Book"_s), offered);
    }
};

ORVO_TEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"
