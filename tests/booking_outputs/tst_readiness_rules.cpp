// The engagement readiness rules: who sees the view, which areas it lists, how each area reads,
// the verified mark, who may open an area's sign-off, and the requested experiences.

#include "booking_outputs/readiness.h"
#include "session/user.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// Text that does not parse, or whose top level is not an array, comes back as an empty array
// without an error. A typo in a row's JSON would therefore turn that row into the case with no
// entries.
QJsonArray entries(const char* json) { return QJsonDocument::fromJson(json).array(); }

User user(UserRole role, QStringList areas = {})
{
    User u;
    u.id = u"u1"_s;
    u.role = role;
    u.areas = std::move(areas);
    return u;
}

}  // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once per row,
// fetching columns by name. The rules are called as functions of Readiness on plain values, so no
// row depends on what an earlier one did.
class TstReadinessRules : public QObject {
    Q_OBJECT

private slots:
    void visibility_data();
    void visibility();
    void areasShown_data();
    void areasShown();
    void statusLine_data();
    void statusLine();
    void allReady_data();
    void allReady();
    void mayAct();
    void areaFromWire();
    void experienceChips();
};

void TstReadinessRules::visibility_data()
{
    QTest::addColumn<std::optional<User>>("who");
    QTest::addColumn<bool>("visible");
    QTest::newRow("signed out") << std::optional<User>() << false;
    // Without an area, USER and SUPPORT see nothing; one area is enough to show the view to a
    // USER, as the row two below has it. MANAGER and ADMIN see it with an empty area list.
    QTest::newRow("user without areas") << std::optional<User>(user(UserRole::USER)) << false;
    QTest::newRow("support without areas") << std::optional<User>(user(UserRole::SUPPORT)) << false;
    QTest::newRow("user with an area") << std::optional<User>(user(UserRole::USER, {u"MARKETING"_s})) << true;
    QTest::newRow("manager") << std::optional<User>(user(UserRole::MANAGER)) << true;
    QTest::newRow("admin") << std::optional<User>(user(UserRole::ADMIN)) << true;
}

void TstReadinessRules::visibility()
{
    QFETCH(std::optional<User>, who);
    QFETCH(bool, visible);
    QCOMPARE(Readiness::visibleTo(who), visible);
}

void TstReadinessRules::areasShown_data()
{
    QTest::addColumn<QJsonArray>("list");
    QTest::addColumn<QList<ReadinessArea>>("shown");
    // QList compares element by element, so the expected lists pin the order of the areas as well
    // as which ones appear.
    const QList<ReadinessArea> all{ReadinessArea::business, ReadinessArea::marketing, ReadinessArea::techDesign};
    QTest::newRow("no entries: all three") << QJsonArray() << all;
    QTest::newRow("only business required")
        << entries(R"([{"area":"TECH_DESIGN","required":false},{"area":"BUSINESS","required":true},{"area":"MARKETING","required":false}])")
        << QList<ReadinessArea>{ReadinessArea::business};
    // When no entry is required the view falls back to the full set instead of going empty.
    // TECH_DESIGN has no entry here and is still shown.
    QTest::newRow("none required: all three")
        << entries(R"([{"area":"BUSINESS","required":false},{"area":"MARKETING","required":false}])") << all;
    // The entries come with TECH_DESIGN first, yet marketing is expected first, so the order does
    // not follow the reply. BUSINESS has no entry and stays out, because the fallback to the full
    // set applies just when nothing else qualifies.
    QTest::newRow("absent flag counts as required, fixed order")
        << entries(R"([{"area":"TECH_DESIGN"},{"area":"MARKETING"}])")
        << QList<ReadinessArea>{ReadinessArea::marketing, ReadinessArea::techDesign};
    // Names must match exactly, case included, and an area given as the number 7 is skipped
    // instead of failing. BUSINESS is what remains.
    QTest::newRow("unknown or lower-case areas are dropped")
        << entries(R"([{"area":"tech_design"},{"area":"LEGAL"},{"area":"BUSINESS"},{"area":7}])")
        << QList<ReadinessArea>{ReadinessArea::business};
    QTest::newRow("only unknown areas: all three") << entries(R"([{"area":"LEGAL"},"junk",null])") << all;
}

void TstReadinessRules::areasShown()
{
    QFETCH(QJsonArray, list);
    QFETCH(QList<ReadinessArea>, shown);
    QCOMPARE(Readiness::areasShown(list), shown);
}

void TstReadinessRules::statusLine_data()
{
    QTest::addColumn<QJsonArray>("list");
    QTest::addColumn<ReadinessArea>("area");
    QTest::addColumn<QString>("line");
    QTest::addColumn<AreaStanding>("standing");
    QTest::newRow("ready without confirmedBy") << entries(R"([{"area":"BUSINESS","status":"READY"}])")
                                               << ReadinessArea::business << u"Ready"_s << AreaStanding::ready;
    QTest::newRow("ready with who") << entries(R"([{"area":"BUSINESS","status":"READY","confirmedBy":{"name":"Rita"}}])")
                                    << ReadinessArea::business << u"Ready · Rita"_s << AreaStanding::ready;
    QTest::newRow("changes requested") << entries(R"([{"area":"MARKETING","status":"CHANGES_REQUESTED"}])")
                                       << ReadinessArea::marketing << u"Waiting for requester"_s
                                       << AreaStanding::changesRequested;
    // Only the JSON value true counts: a, b and zz make 3, while false and the text "true" do not.
    // The total of 22 belongs to the area, not to the five items sent.
    QTest::newRow("marketing 3 of 22")
        << entries(R"([{"area":"MARKETING","status":"PENDING","checklist":{"itens":{"a":true,"b":true,"zz":true,"c":false,"d":"true"}}}])")
        << ReadinessArea::marketing << u"3 of 22 items"_s << AreaStanding::pending;
    // With no entry for the area, entryFor still returns an object that reads as pending with
    // nothing ticked. The total of 17 has to come from the area argument.
    QTest::newRow("no entry: nothing ticked") << QJsonArray() << ReadinessArea::techDesign << u"0 of 17 items"_s
                                              << AreaStanding::pending;
    // A status that is not recognised reads as pending, and the line then falls back to counting
    // items.
    QTest::newRow("business counts 8") << entries(R"([{"area":"BUSINESS","status":"WHATEVER","checklist":{"itens":{"x":true}}}])")
                                       << ReadinessArea::business << u"1 of 8 items"_s << AreaStanding::pending;
    QTest::newRow("first entry of an area wins")
        << entries(R"([{"area":"BUSINESS","status":"READY"},{"area":"BUSINESS","status":"CHANGES_REQUESTED"}])")
        << ReadinessArea::business << u"Ready"_s << AreaStanding::ready;
    QTest::newRow("checklist of the wrong type") << entries(R"([{"area":"BUSINESS","checklist":[1,2]}])")
                                                 << ReadinessArea::business << u"0 of 8 items"_s << AreaStanding::pending;
}

void TstReadinessRules::statusLine()
{
    QFETCH(QJsonArray, list);
    QFETCH(ReadinessArea, area);
    QFETCH(QString, line);
    QFETCH(AreaStanding, standing);
    // One lookup feeds both checks, so the text and the standing are judged on the same entry.
    // This is also where a duplicate area is settled.
    const QJsonObject entry = Readiness::entryFor(list, area);
    QCOMPARE(Readiness::statusLine(entry, area), line);
    QCOMPARE(Readiness::standing(entry), standing);
}

void TstReadinessRules::allReady_data()
{
    QTest::addColumn<QJsonArray>("list");
    QTest::addColumn<bool>("ready");
    // An empty list shows three areas and none of them is ready, so the verified mark must stay
    // off before data arrives.
    QTest::newRow("nothing loaded") << QJsonArray() << false;
    // MARKETING is pending but not required, so it does not hold the mark back; neither does
    // TECH_DESIGN, which has no entry.
    QTest::newRow("only business required and ready")
        << entries(R"([{"area":"BUSINESS","required":true,"status":"READY"},{"area":"MARKETING","required":false,"status":"PENDING"}])")
        << true;
    QTest::newRow("one of three pending")
        << entries(R"([{"area":"BUSINESS","status":"READY"},{"area":"MARKETING","status":"READY"},{"area":"TECH_DESIGN","status":"PENDING"}])")
        << false;
    QTest::newRow("all three ready")
        << entries(R"([{"area":"BUSINESS","status":"READY"},{"area":"MARKETING","status":"READY"},{"area":"TECH_DESIGN","status":"READY"}])")
        << true;
}

void TstReadinessRules::allReady()
{
    QFETCH(QJsonArray, list);
    QFETCH(bool, ready);
    QCOMPARE(Readiness::allReady(list), ready);
}

// Seeing the view and acting in it are separate rights: a manager passes visibleTo but may not
// open a sign-off here, while an admin may open all three.
void TstReadinessRules::mayAct()
{
    const User admin = user(UserRole::ADMIN);
    const User manager = user(UserRole::MANAGER);
    const User marketer = user(UserRole::USER, {u"MARKETING"_s});
    for (const ReadinessArea area : {ReadinessArea::business, ReadinessArea::marketing, ReadinessArea::techDesign}) {
        QVERIFY(Readiness::mayAct(admin, area));
        QVERIFY(!Readiness::mayAct(manager, area));
        // Comparing with the condition checks both directions in one line: true for marketing,
        // false for the other two areas.
        QCOMPARE(Readiness::mayAct(marketer, area), area == ReadinessArea::marketing);
        QVERIFY(!Readiness::mayAct(std::nullopt, area));
    }
}

void TstReadinessRules::areaFromWire()
{
    QCOMPARE(Readiness::areaFromWire(u"TECH_DESIGN"_s), ReadinessArea::techDesign);
    // Unrecognised text gives no value instead of some default area, and a null string is treated
    // the same way.
    for (const QString& text : {u"tech_design"_s, u"Business"_s, QString()}) QVERIFY(!Readiness::areaFromWire(text));
}

void TstReadinessRules::experienceChips()
{
    const QList<ExperienceChip> chips =
        Readiness::experienceChips({u"live_demo"_s, u"holo_deck"_s, u"customer_delight"_s});
    // The size is checked first because a failed QCOMPARE leaves the slot, which keeps the at()
    // calls below within the list. They also rely on chips coming in the order of the keys passed
    // in.
    QCOMPARE(chips.size(), 3);
    QCOMPARE(chips.at(0).label, u"Live product demo"_s);
    QVERIFY(chips.at(0).known);
    QCOMPARE(chips.at(1).label, u"holo_deck"_s);  // a future key shows as it stands
    QCOMPARE(chips.at(1).icon, u"radio_button_unchecked"_s);
    QVERIFY(!chips.at(1).known);
    QCOMPARE(chips.at(2).icon, u"favorite_border"_s);
}

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// below it.
ORVO_TEST_GUILESS_MAIN(TstReadinessRules)
#include "tst_readiness_rules.moc"
