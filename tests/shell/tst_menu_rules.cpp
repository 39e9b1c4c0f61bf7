// The menu's rules without widgets: which registered entries a user sees and in which order, which
// entry a page selects, the account chip's name; and the commands per role in their order.
#include "shell/command.h"
#include "shell/menu_rules.h"
#include "shell/registry.h"
#include "test_main.h"

#include <QTest>

using namespace orvo;

namespace {

// The one role goes into both `role` and `roles`, so the two fields never disagree and a row's
// result cannot depend on which of them the rules read.
User userWith(UserRole role, QStringList areas = {})
{
    User u;
    u.id = QStringLiteral("u1");
    u.role = role;
    u.roles = {role};
    u.areas = areas;
    return u;
}

// The path comes from the label, so the two "c" entries of the fixture share "/app/c" and differ
// only in role and order.
MenuItem item(const char* label, QList<UserRole> roles, int order, bool requiresArea = false)
{
    return MenuItem{QStringLiteral("/app/") + QString::fromLatin1(label), QString::fromLatin1(label), QString(), roles, order,
                    requiresArea};
}

// A registry's worth of entries, registered out of order and per role.
const QList<MenuItem>& fixture()
{
    using R = UserRole;
    // Static, because callers get a reference: the list is built on the first call and outlives
    // each test row.
    static const QList<MenuItem> items{
        item("c", {R::USER}, 3), item("a", {R::USER}, 1), item("c", {R::MANAGER}, 1), item("area", {R::MANAGER, R::ADMIN}, 2, true),
        item("b", {R::USER, R::MANAGER}, 2), item("last", {R::USER, R::MANAGER, R::ADMIN}, 999),
    };
    return items;
}

// Both "c" entries give the same label, so only position tells them apart: the user's has order 3
// and follows "b", the manager's has order 1 and leads.
QStringList labels(const QList<MenuItem>& items)
{
    QStringList out;
    for (const auto& i : items) out << i.label;
    return out;
}

}  // namespace

// Qt Test runs the private slots as tests and takes a test's rows from the slot of the same name
// with `_data` added, so a pair must be renamed together.
class TestMenuRules : public QObject {
    Q_OBJECT

private slots:
    void itemsPerRole_data()
    {
        // The role travels as an int, a type Qt's test tables already know, and is cast back to
        // UserRole in the test.
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("user: own role, by order") << int(UserRole::USER) << QStringList{} << QStringList{"a", "b", "c", "last"};
        QTest::newRow("manager without areas") << int(UserRole::MANAGER) << QStringList{} << QStringList{"c", "b", "last"};
        // "area" and "b" both have order 2 and "area" is registered first, so a sort that is not
        // stable could swap them.
        QTest::newRow("manager with an area: equal orders keep registration order")
            << int(UserRole::MANAGER) << QStringList{"BUSINESS"} << QStringList{"c", "area", "b", "last"};
        // With the same empty areas a manager loses the "area" entry, so here the role alone lets
        // it through.
        QTest::newRow("admin signs off for every area") << int(UserRole::ADMIN) << QStringList{} << QStringList{"area", "last"};
        // No fixture entry names KIOSK; even "last", open to the three other roles, must drop out.
        QTest::newRow("kiosk: nothing") << int(UserRole::KIOSK) << QStringList{} << QStringList{};
    }
    void itemsPerRole()
    {
        QFETCH(int, role);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, menu);
        QCOMPARE(labels(MenuRules::itemsFor(fixture(), userWith(UserRole(role), areas))), menu);
    }

    void menuSelectionAndChip_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("active");
        QTest::newRow("same path") << QStringLiteral("/app/book") << QStringLiteral("/app/book") << true;
        QTest::newRow("below it") << QStringLiteral("/app/book/engagement") << QStringLiteral("/app/book") << true;
        // "/app/book" is a prefix of "/app/bookings", so a bare prefix test would wrongly select
        // it.
        QTest::newRow("same letters, no slash") << QStringLiteral("/app/bookings") << QStringLiteral("/app/book") << false;
        QTest::newRow("other") << QStringLiteral("/app/pending") << QStringLiteral("/app/book") << false;
    }
    void menuSelectionAndChip()
    {
        QFETCH(QString, path);
        QFETCH(QString, item);
        QFETCH(bool, active);
        QCOMPARE(MenuRules::isActive(path, item), active);
        // The limit is 15 characters: 15 pass unchanged, while 16 become the first 15 plus three
        // dots. These checks use no column, so they repeat for each row.
        QCOMPARE(MenuRules::chipName(QString(15, QLatin1Char('n'))), QString(15, QLatin1Char('n')));
        QCOMPARE(MenuRules::chipName(QString(16, QLatin1Char('n'))), QString(15, QLatin1Char('n')) + QStringLiteral("..."));
    }

    // Commands come in their order whatever order they were registered in, filtered by role.
    void commandsPerRole()
    {
        auto command = [](const char* label, QList<UserRole> roles, int order) {
            Command c;
            c.label = QString::fromLatin1(label);
            c.roles = roles;
            c.order = order;
            return c;
        };
        // An empty role list means everyone: "first" and "third" reach both roles, "staff" only
        // the admin.
        const QList<Command> registered{command("third", {}, 3), command("staff", {UserRole::ADMIN}, 2), command("first", {}, 1)};
        QStringList user;
        for (const Command& c : commandsFor(registered, UserRole::USER)) user << c.label;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(user, (QStringList{"first", "third"}));
        QStringList admin;
        for (const Command& c : commandsFor(registered, UserRole::ADMIN)) admin << c.label;
        QCOMPARE(admin, (QStringList{"first", "staff", "third"}));
    }

    // A page for a route the table does not hold is refused; a known one is kept.
    void registryKeepsOnlyKnownRoutes()
    {
        Registry registry;
        // Must come before the call that warns. The text has to match exactly, and the test fails
        // if the warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, "[Registry] no route /nowhere to register a page for");
        registry.addPage(QStringLiteral("/nowhere"), [](const RouteMatch&, QWidget*) { return nullptr; });
        QVERIFY(!registry.page(QStringLiteral("/nowhere")));
        registry.addPlaceholder(QStringLiteral("/app/users"), QStringLiteral("UsersScreen"));
        QCOMPARE(registry.placeholder(QStringLiteral("/app/users")), QStringLiteral("UsersScreen"));
        // Parts of a slot stay in registration order and apart from other slots.
        const auto part = [](int n) { return [n](const QVariant&, QWidget*) { return reinterpret_cast<QWidget*>(quintptr(n)); }; };
        // The numbers stand in for widget pointers and are only compared, never dereferenced, so
        // no widget is built.
        registry.addPart(QStringLiteral("a"), part(1));
        registry.addPart(QStringLiteral("b"), part(2));
        registry.addPart(QStringLiteral("a"), part(3));
        QList<quintptr> built;
        for (const PartFactory& f : registry.parts(QStringLiteral("a"))) built << quintptr(f({}, nullptr));
        QCOMPARE(built, (QList<quintptr>{1, 3}));
        registry.clear();
        QVERIFY(registry.placeholder(QStringLiteral("/app/users")).isEmpty());
        QVERIFY(registry.parts(QStringLiteral("a")).isEmpty());
    }
};

// Q_OBJECT sits in a .cpp file here, so the moc output has to be included after the class for its
// meta-object to be defined.
ORVO_TEST_GUILESS_MAIN(TestMenuRules)
#include "tst_menu_rules.moc"
