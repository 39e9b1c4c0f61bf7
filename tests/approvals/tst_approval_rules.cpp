// The approvals' rules without widgets: the sign-off rules of each area (counted keys, the missing
// sentence, drafts), the budget's money, quantities and action matrix, the approvals queue's
// sorting, the area queue's tabs and cards, and what the journey, the ratings and the metrics read.

#include "approvals/approval_area.h"
#include "approvals/approval_queue.h"
#include "approvals/area_queue.h"
#include "approvals/area_reports.h"
#include "approvals/budget_rules.h"
#include "approvals/sign_off_rules.h"
#include "core/l10n/l10n.h"
#include "core/l10n/short_figures.h"
#include "session/user.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTest>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {
// A column's value inside an expression (QFETCH declares a variable).
template <typename T>
T fetched(const char* name)
{
    // qData finds the column by its name in the current row and stops the run when the type asked
    // for is not the one the column was declared with. Type must therefore match the addColumn
    // call exactly: an int column fetched as bool is fatal, not converted. The value is copied
    // out, so the row's data stays as it was.
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}
// #name turns the bare word into the column's name, as QFETCH does. A type with a comma of its
// own, such as a map of two types, would be split into two macro arguments and needs an alias
// first.
#define FETCHED(Type, name) fetched<Type>(#name)

// A literal that does not parse gives a null document, and object() of that is an empty object. A
// typo in a test's JSON therefore shows up as missing values further down, not as a parse error
// here.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }
QJsonArray jsonArray(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).array(); }

// Ticks every counted key of `area` except the `leaveOut` first ones.
SignOffState tickedAllBut(ApprovalArea area, int leaveOut)
{
    // The keys left out are absent from the map, not stored as false. With the five Tech & Design
    // keys and leaveOut 3, the loop starts at index 3 and ticks the last two. Which keys stay open
    // follows from the order of countedKeys, and the sentences expected in missingSentence_data
    // depend on that order. A leaveOut of the list's size or more ticks nothing.
    SignOffState s;
    const QStringList keys = sign_off::countedKeys(area);
    for (qsizetype i = leaveOut; i < keys.size(); ++i)
        s.items.insert(keys.at(i), true);
    return s;
}
}  // namespace

// The metatypes let these two types be stored in test columns and looked up again through
// qMetaTypeId. The macro specialises a Qt template, so it has to stand at global scope and not
// inside the anonymous namespace above.
Q_DECLARE_METATYPE(ApprovalArea)
Q_DECLARE_METATYPE(SignOffState)

class TstApprovalRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot ending in _data is not
    // a test itself: it runs before the slot with the same name minus the suffix and fills its
    // table, and the test then runs once per row. Renaming one of a pair without the other leaves
    // the test without its rows.
    void areasAreChosenByValue();
    void signOffRules_data();
    void signOffRules();
    void missingSentence_data();
    void missingSentence();
    void loadEntry();
    void draftKey();
    void draftKeepsUnticksAndClearedFields();
    void olderDraftAddsTicks();
    void saveBody();
    void rooms_data();
    void rooms();
    void signersLine_data();
    void signersLine();
    void whoMayAct_data();
    void whoMayAct();

    void money_data();
    void money();
    void parseMoney_data();
    void parseMoney();
    void quantity_data();
    void quantity();
    void itemActions_data();
    void itemActions();
    void listActions_data();
    void listActions();
    void budgetReply();
    void blockerTexts();

    void approvalsQueue();
    void roomHelpers_data();
    void roomHelpers();
    void queueTiesAndBoardRows();
    void roomListOfAReply_data();
    void roomListOfAReply();
    void briefsOfABookingsReply_data();
    void briefsOfABookingsReply();
    void areaQueueTabs_data();
    void areaQueueTabs();
    void areaQueueCards();
    void areaQueueDays_data();
    void areaQueueDays();

    void journey();
    void journeyPeopleLine_data();
    void journeyPeopleLine();
    void feedback();
    void metrics();
    void metricsTexts_data();
    void metricsTexts();
    void outOfRangeNumbers_data();
    void outOfRangeNumbers();
};

void TstApprovalRules::areasAreChosenByValue()
{
    QCOMPARE(approval_area::wireName(ApprovalArea::techDesign), u"TECH_DESIGN"_s);
    QCOMPARE(approval_area::fromWire(u"MARKETING"_s), ApprovalArea::marketing);
    // A wire name outside the known areas gives no value here, while labelOfWire below hands the
    // text back unchanged, so a caller can still show an area it cannot act on.
    QVERIFY(!approval_area::fromWire(u"LEGAL"_s));
    QCOMPARE(approval_area::labelOfWire(u"LEGAL"_s), u"LEGAL"_s);
    QCOMPARE(approval_area::label(ApprovalArea::techDesign), u"Tech & Design"_s);
    QCOMPARE(approval_area::icon(ApprovalArea::business), u"insights"_s);
    QCOMPARE(approval_area::experienceKeys().size(), 12);
    // Tech & Design lists the experiences first and counts only its five readiness items.
    QCOMPARE(approval_area::checklist(ApprovalArea::techDesign).first().items.size(), 12);
    QCOMPARE(sign_off::countedKeys(ApprovalArea::techDesign).size(), 5);
    // Two totals exist for this area: 12 experiences plus 5 readiness items make the 17 of
    // itemCount, while sign-off works with 5. The area queue's rows use the 17, as areaQueueCards
    // checks, so the two must not be swapped.
    QCOMPARE(approval_area::itemCount(ApprovalArea::techDesign), 17);
    QCOMPARE(sign_off::countedKeys(ApprovalArea::marketing).size(), 22);
    QCOMPARE(sign_off::countedKeys(ApprovalArea::business).size(), 8);
    QCOMPARE(approval_area::proposalSignals(ApprovalArea::marketing).size(), 5);
}

// The complete column is about ticks alone; canSign also asks for the fields the area requires.
// The marketing rows hold the two apart: with 22 of 22 ticked, complete is true and progress is
// 1.0 in all three, and canSign turns true just in the row with a filled QARN.
void TstApprovalRules::signOffRules_data()
{
    QTest::addColumn<ApprovalArea>("area");
    QTest::addColumn<SignOffState>("state");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("canSign");
    QTest::addColumn<double>("progress");

    // Twelve true entries that must add nothing: the count has to run over countedKeys and look
    // each one up, since counting the true entries of the map would give 12 here.
    SignOffState experiencesOnly;
    for (const QString& key : approval_area::experienceKeys())
        experiencesOnly.items.insert(key, true);
    QTest::newRow("tech: twelve experiences count nothing") << ApprovalArea::techDesign << experiencesOnly << 0 << false << false << 0.0;
    QTest::newRow("tech: five readiness items sign") << ApprovalArea::techDesign << tickedAllBut(ApprovalArea::techDesign, 0) << 5
                                                     << true << true << 1.0;
    // Four of the five counted keys are ticked, so the progress is 4 / 5 = 0.8.
    QTest::newRow("tech: one open") << ApprovalArea::techDesign << tickedAllBut(ApprovalArea::techDesign, 1) << 4 << false << false << 0.8;
    QTest::newRow("marketing: all ticked, qarn blank") << ApprovalArea::marketing << tickedAllBut(ApprovalArea::marketing, 0) << 22
                                                      << true << false << 1.0;
    // Three spaces are not empty as a text, so this row fails if the required field is tested
    // without trimming it first.
    SignOffState qarnSpaces = tickedAllBut(ApprovalArea::marketing, 0);
    qarnSpaces.fields.insert(u"qarn"_s, u"   "_s);
    QTest::newRow("marketing: qarn of spaces is blank") << ApprovalArea::marketing << qarnSpaces << 22 << true << false << 1.0;
    SignOffState qarn = tickedAllBut(ApprovalArea::marketing, 0);
    qarn.fields.insert(u"qarn"_s, u"BFSI-1"_s);
    QTest::newRow("marketing: all ticked, qarn filled") << ApprovalArea::marketing << qarn << 22 << true << true << 1.0;
    // The key stays in the map with the value false. Counting by presence would still give 8;
    // reading the value gives 7, and a progress of 7 / 8.
    SignOffState unticked = tickedAllBut(ApprovalArea::business, 0);
    unticked.items.insert(u"problem_written"_s, false);
    QTest::newRow("business: a removed tick counts as open") << ApprovalArea::business << unticked << 7 << false << false << 7.0 / 8.0;
}

void TstApprovalRules::signOffRules()
{
    QFETCH(ApprovalArea, area);
    QFETCH(SignOffState, state);
    QCOMPARE(sign_off::tickedCount(area, state), FETCHED(int, ticked));
    QCOMPARE(sign_off::complete(area, state), FETCHED(bool, complete));
    QCOMPARE(sign_off::canSignOff(area, state), FETCHED(bool, canSign));
    // QCOMPARE compares doubles with a relative tolerance, which absorbs the rounding of 4 / 5 or
    // 7 / 8. Around zero that tolerance shrinks to nothing, so the 0.0 row needs an exact 0.
    QCOMPARE(sign_off::progress(area, state), FETCHED(double, progress));
    // Ties the two functions together for each row: there is a sentence exactly when signing is
    // not possible. A new condition in canSignOff therefore needs its words in missingSentence
    // too, or signing would be refused without a reason.
    QCOMPARE(sign_off::missingSentence(area, state).isEmpty(), sign_off::canSignOff(area, state));
}

void TstApprovalRules::missingSentence_data()
{
    QTest::addColumn<ApprovalArea>("area");
    QTest::addColumn<SignOffState>("state");
    QTest::addColumn<QString>("sentence");

    // tickedAllBut leaves the first three counted keys open, and they are named in that same
    // order. Three is the most the sentence names, so there is no "and ... more" yet.
    QTest::newRow("three open items: all three named")
        << ApprovalArea::techDesign << tickedAllBut(ApprovalArea::techDesign, 3)
        << u"Still to check: Rehearsed end to end, Presenter assigned to each piece, Hardware checked (audio, video, AR)"_s;
    // The fourth open item is counted instead of named: 4 open less 3 named leaves "1 more". The
    // first three names are the same as in the row above, because the open keys are taken from the
    // front of the list.
    QTest::newRow("four open items: three named and 1 more")
        << ApprovalArea::techDesign << tickedAllBut(ApprovalArea::techDesign, 4)
        << u"Still to check: Rehearsed end to end, Presenter assigned to each piece, Hardware checked (audio, video, AR) and 1 more"_s;
    QTest::newRow("marketing: items done, qarn missing")
        << ApprovalArea::marketing << tickedAllBut(ApprovalArea::marketing, 0) << u"Still to fill in: QARN"_s;
    // Open items and blank fields each get a line of their own, joined by a line break. In the row
    // above there are no open items, and the first line is left out altogether, not written empty.
    QTest::newRow("marketing: both lines")
        << ApprovalArea::marketing << tickedAllBut(ApprovalArea::marketing, 1)
        << u"Still to check: Budget approved\nStill to fill in: QARN"_s;
}

void TstApprovalRules::missingSentence()
{
    QFETCH(ApprovalArea, area);
    QFETCH(SignOffState, state);
    QCOMPARE(sign_off::missingSentence(area, state), FETCHED(QString, sentence));
}

void TstApprovalRules::loadEntry()
{
    // The marketing entry comes second on purpose of the lookup: the reader must match by area and
    // not take the first element. The values mix types (a text where a tick belongs, a number and
    // a null among the fields, 2.0 as a total) to pin down how lenient the reading is.
    const QJsonArray entries = jsonArray(R"([
        {"area":"BUSINESS","status":"PENDING"},
        {"area":"MARKETING","status":"READY",
         "brief":{"itens":{"needs_food":true},"notas":" vegan "},
         "checklist":{"itens":{"lunch":true,"hotel":false,"odd":"yes"},"campos":{"qarn":" X-1 ","headcount":40,"gone":null},"notas":"n"},
         "progresso":{"assinaram":[{"id":"u1","name":"Ana"}],"faltam":[{"name":"Bia"}],"total":2.0,"semResponsavel":false},
         "confirmedBy":{"name":"Ana"},"requester":{"name":"Rui"}}])");
    const SignOffState s = sign_off::fromEntries(entries, ApprovalArea::marketing, u"u1"_s);
    QCOMPARE(s.items.value(u"lunch"_s), true);
    // An explicit false stays in the map as an entry. contains() is needed to see this, because
    // value() alone returns false for a missing key as well.
    QVERIFY(s.items.contains(u"hotel"_s) && !s.items.value(u"hotel"_s));
    QCOMPARE(s.items.value(u"odd"_s), false);  // only the JSON true ticks
    // Fields are trimmed while loading, and the number 40 below becomes the text "40", so the rest
    // of the rules can treat a field as plain text.
    QCOMPARE(s.fields.value(u"qarn"_s), u"X-1"_s);
    QCOMPARE(s.fields.value(u"headcount"_s), u"40"_s);
    // This holds both for a null stored as a blank text and for a null that was dropped, since
    // value() returns an empty text for a missing key.
    QCOMPARE(s.fields.value(u"gone"_s), QString());
    // ready comes from the entry's status, signedByMe from finding the given user id among the
    // signers in assinaram. The two checks with "u2" and with no user at all show that the entry's
    // being READY does not make the caller a signer.
    QVERIFY(s.ready && s.signedByMe);
    QCOMPARE(s.total, 2);
    QCOMPARE(s.confirmedBy, u"Ana"_s);
    QCOMPARE(s.requester, u"Rui"_s);
    QVERIFY(!sign_off::fromEntries(entries, ApprovalArea::marketing, u"u2"_s).signedByMe);
    QVERIFY(!sign_off::fromEntries(entries, ApprovalArea::marketing, std::nullopt).signedByMe);

    // No entry for the area: everything empty, nothing counted.
    const SignOffState none = sign_off::fromEntries(entries, ApprovalArea::techDesign, u"u1"_s);
    // An area without an entry gives an empty state, not an error, and saving that state yields
    // two empty objects instead of a list of unticked keys.
    QVERIFY(none.items.isEmpty() && none.fields.isEmpty() && !none.ready && none.total == 0);
    QCOMPARE(sign_off::savedItems(none), QJsonObject());
    QCOMPARE(sign_off::savedFields(none), QJsonObject());
}

// The key is made of the user, the booking and the area's wire name, with "anon" in place of a
// missing user. Two users working on the same booking and area thus get separate drafts. Changing
// the format would leave drafts stored under the old key unreachable.
void TstApprovalRules::draftKey()
{
    QCOMPARE(sign_off::draftKey(std::nullopt, u"b1"_s, ApprovalArea::marketing), u"area:anon:b1:MARKETING"_s);
    QCOMPARE(sign_off::draftKey(u"u7"_s, u"b1"_s, ApprovalArea::techDesign), u"area:u7:b1:TECH_DESIGN"_s);
}

void TstApprovalRules::draftKeepsUnticksAndClearedFields()
{
    SignOffState loaded;
    loaded.items.insert(u"lunch"_s, true);
    loaded.fields.insert(u"qarn"_s, u"X-1"_s);
    loaded.notes = u"keep"_s;
    // The snapshot of the freshly loaded state is the baseline; sameWork compares later snapshots
    // against it to tell whether there is something worth keeping.
    const QJsonObject saved = sign_off::snapshot(ApprovalArea::marketing, loaded);

    // Nothing changed: the same work.
    QVERIFY(sign_off::sameWork(saved, sign_off::snapshot(ApprovalArea::marketing, loaded)));
    // Ticking and un-ticking an item that was never ticked is still the same work.
    SignOffState flipped = loaded;
    // Here "hotel" is false in one state and missing in the other. sameWork has to read both as
    // not ticked, or a tick made and taken back would count as a change.
    flipped.items.insert(u"hotel"_s, false);
    QVERIFY(sign_off::sameWork(saved, sign_off::snapshot(ApprovalArea::marketing, flipped)));

    // An un-tick, a cleared field and cleared notes are work the draft keeps ...
    SignOffState edited = loaded;
    // Unlike "hotel" above, "lunch" is ticked in the baseline, so its false is a real difference.
    // The draft must carry that false, and the blank field too: leaving them out would let the
    // backend's values reappear on reopening.
    edited.items.insert(u"lunch"_s, false);
    edited.fields.insert(u"qarn"_s, QString());
    edited.notes.clear();
    const QJsonObject draft = sign_off::snapshot(ApprovalArea::marketing, edited);
    QVERIFY(!sign_off::sameWork(saved, draft));

    // ... and that a reopened panel shows again over what the backend still holds.
    SignOffState reopened = loaded;
    // The draft goes on top of the loaded state, so the order matters: load first, then apply.
    // Where both have a value the draft wins, even if its value is false or blank.
    sign_off::applyDraft(reopened, draft);
    // The default of true makes the check strict: if applyDraft merely removed the key, value()
    // would return true and the comparison would fail. The false must really be stored.
    QCOMPARE(reopened.items.value(u"lunch"_s, true), false);
    QCOMPARE(reopened.fields.value(u"qarn"_s), QString());
    QCOMPARE(reopened.notes, QString());
    // The round trip must be stable: a snapshot taken after the draft was applied equals that
    // draft, so reopening a panel does not by itself look like new work.
    QVERIFY(sign_off::sameWork(draft, sign_off::snapshot(ApprovalArea::marketing, reopened)));
}

void TstApprovalRules::olderDraftAddsTicks()
{
    // This draft names just "hotel" and "qarn". What it leaves unsaid must survive, so "lunch"
    // keeps its tick and "travelers" its 3, in contrast to the draft of the test above, which
    // takes a tick and a field away. The field's text is trimmed on the way in.
    SignOffState loaded;
    loaded.items.insert(u"lunch"_s, true);
    loaded.fields.insert(u"travelers"_s, u"3"_s);
    sign_off::applyDraft(loaded, json(R"({"itens":{"hotel":true},"campos":{"qarn":" Q "}})"));
    QVERIFY(loaded.items.value(u"lunch"_s) && loaded.items.value(u"hotel"_s));
    QCOMPARE(loaded.fields.value(u"qarn"_s), u"Q"_s);
    QCOMPARE(loaded.fields.value(u"travelers"_s), u"3"_s);
}

void TstApprovalRules::saveBody()
{
    SignOffState s;
    s.items.insert(u"lunch"_s, true);
    s.items.insert(u"hotel"_s, false);
    s.fields.insert(u"qarn"_s, u" Q "_s);
    s.fields.insert(u"headcount"_s, u"  "_s);
    // Items and fields are saved by different rules: an unticked item is sent as an explicit
    // false, while a field of nothing but spaces is left out and the others are trimmed.
    // "headcount" is therefore missing from the second object, yet "hotel" is present in the
    // first.
    QCOMPARE(sign_off::savedItems(s), json(R"({"hotel":false,"lunch":true})"));
    QCOMPARE(sign_off::savedFields(s), json(R"({"qarn":"Q"})"));
}

// The rooms live in one comma-separated text. roomsOf splits it into the "before" list, and
// toggleRoom works on that list and joins it again, so a blank piece in the old value is gone from
// the new one. The order of the remaining rooms is kept; a newly chosen one goes last.
void TstApprovalRules::rooms_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("blanks dropped, appended at the end")
        << u"AGILE_SPACE, ,CONFERENCE_ROOM"_s << u"BRIEFING_ROOM"_s << QStringList{u"AGILE_SPACE"_s, u"CONFERENCE_ROOM"_s}
        << u"AGILE_SPACE,CONFERENCE_ROOM,BRIEFING_ROOM"_s;
    QTest::newRow("a chosen room is removed") << u"AGILE_SPACE,CONFERENCE_ROOM"_s << u"AGILE_SPACE"_s
                                              << QStringList{u"AGILE_SPACE"_s, u"CONFERENCE_ROOM"_s} << u"CONFERENCE_ROOM"_s;
    // An empty text must give an empty list, not a list with one empty room, and the first choice
    // must come out without a leading comma.
    QTest::newRow("empty") << QString() << u"AGILE_SPACE"_s << QStringList() << u"AGILE_SPACE"_s;
}

void TstApprovalRules::rooms()
{
    QFETCH(QString, value);
    QCOMPARE(sign_off::roomsOf(value), FETCHED(QStringList, before));
    QCOMPARE(sign_off::toggleRoom(value, FETCHED(QString, tapped)), FETCHED(QString, after));
}

void TstApprovalRules::signersLine_data()
{
    QTest::addColumn<QByteArray>("progress");
    QTest::addColumn<bool>("ready");
    // The enum's value is stored as an int, and signersLine() casts its result the same way before
    // comparing. Rows whose line has no sentence leave the last column empty, and the test then
    // skips the sentence.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("nobody at all") << QByteArray(R"({})") << false << int(sign_off::SignersLine::none) << QString();
    // An empty progress and one with semResponsavel differ: the first gives no line, the second
    // says that the area has no holder.
    QTest::newRow("nobody holds") << QByteArray(R"({"semResponsavel":true})") << false << int(sign_off::SignersLine::nobodyHolds)
                                  << QString();
    // The numbers come from two places: 1 is the length of assinaram, 3 is the total. The names in
    // faltam are joined in the order given.
    QTest::newRow("one of three, two missing")
        << QByteArray(R"({"assinaram":[{"id":"a"}],"faltam":[{"name":"Bia"},{"name":"Caio"}],"total":3})") << false
        << int(sign_off::SignersLine::segments) << u"1 of 3 signed · waiting on Bia, Caio"_s;
    // The READY status decides here although Caio has not signed. The sentence then counts the two
    // who did sign; with the total it would claim 3 sign-offs.
    QTest::newRow("ready with one missing counts the signers")
        << QByteArray(R"({"assinaram":[{"id":"a"},{"id":"b"}],"faltam":[{"name":"Caio"}],"total":3})") << true
        << int(sign_off::SignersLine::segments) << u"All 2 sign-offs are in."_s;
    QTest::newRow("nobody missing counts the total")
        << QByteArray(R"({"assinaram":[{"id":"a"}],"faltam":[],"total":1})") << false << int(sign_off::SignersLine::segments)
        << u"All 1 sign-offs are in."_s;
}

void TstApprovalRules::signersLine()
{
    QFETCH(QByteArray, progress);
    // The progress is wrapped in a full area entry and read through fromEntries, so the row tests
    // the reading and the sentence together. The status is added just for ready rows; without it
    // the entry has to read as not ready.
    QJsonObject entry{{u"area"_s, u"BUSINESS"_s}, {u"progresso"_s, QJsonDocument::fromJson(progress).object()}};
    if (FETCHED(bool, ready))
        entry.insert(u"status"_s, u"READY"_s);
    const SignOffState s = sign_off::fromEntries(QJsonArray{entry}, ApprovalArea::business, std::nullopt);
    QCOMPARE(int(sign_off::signersLine(s)), FETCHED(int, line));
    QFETCH(QString, sentence);
    if (!sentence.isEmpty())
        QCOMPARE(sign_off::signersSentence(s), sentence);
}

void TstApprovalRules::whoMayAct_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("areas");
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("may");
    // An admin passes with an empty area list, so the role is enough. The manager rows below show
    // the other path: the same user may act for the area held and not for another one.
    QTest::newRow("admin, any area") << int(UserRole::ADMIN) << QStringList() << u"MARKETING"_s << true;
    QTest::newRow("manager of marketing") << int(UserRole::MANAGER) << QStringList{u"MARKETING"_s} << u"MARKETING"_s << true;
    QTest::newRow("manager of marketing, business") << int(UserRole::MANAGER) << QStringList{u"MARKETING"_s} << u"BUSINESS"_s << false;
    QTest::newRow("user without area") << int(UserRole::USER) << QStringList() << u"TECH_DESIGN"_s << false;
}

void TstApprovalRules::whoMayAct()
{
    User u;
    u.role = UserRole(FETCHED(int, role));
    u.areas = FETCHED(QStringList, areas);
    // The optional is dereferenced without a check, so the area column may hold known wire names
    // only; a row for an unknown area would need another way in.
    const ApprovalArea area = *approval_area::fromWire(FETCHED(QString, area));
    QCOMPARE(sign_off::mayActFor(u, area), FETCHED(bool, may));
    // With nobody signed in the answer is no, whatever area the row asks about.
    QVERIFY(!sign_off::mayActFor(std::nullopt, area));
}

// ---- budget --------------------------------------------------------------------------------------

void TstApprovalRules::money_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // Amounts are whole cents. 123456 splits into 1234 and 56, and the language supplies the two
    // marks, while the currency code stays in front in each row.
    QTest::newRow("pt 1.234,56") << qint64(123456) << u"BRL"_s << u"pt_BR"_s << u"BRL 1.234,56"_s;
    // The cents are padded to two digits: 5 must give "0,05", not "0,5". The rows for 0, 99 and
    // 100 cover both sides of the step to a whole unit.
    QTest::newRow("pt 5 cents") << qint64(5) << u"BRL"_s << u"pt_BR"_s << u"BRL 0,05"_s;
    QTest::newRow("pt 0") << qint64(0) << u"BRL"_s << u"pt_BR"_s << u"BRL 0,00"_s;
    QTest::newRow("pt 99") << qint64(99) << u"BRL"_s << u"pt_BR"_s << u"BRL 0,99"_s;
    QTest::newRow("pt 100") << qint64(100) << u"BRL"_s << u"pt_BR"_s << u"BRL 1,00"_s;
    QTest::newRow("pt 10.000,00") << qint64(1000000) << u"BRL"_s << u"pt_BR"_s << u"BRL 10.000,00"_s;
    QTest::newRow("pt million") << qint64(100000000) << u"BRL"_s << u"pt_BR"_s << u"BRL 1.000.000,00"_s;
    // The sign belongs to the whole amount and goes before the code. Formatting the whole part and
    // the cents of a negative number separately could put a minus in both.
    QTest::newRow("pt negative: sign before the code") << qint64(-123456) << u"BRL"_s << u"pt_BR"_s << u"-BRL 1.234,56"_s;
    QTest::newRow("en writes 1,234.56") << qint64(123456) << u"USD"_s << u"en_US"_s << u"USD 1,234.56"_s;
    QTest::newRow("de like pt") << qint64(123456) << u"EUR"_s << u"de"_s << u"EUR 1.234,56"_s;
    // The figures stay in Latin digits with the point and comma of the pt rows, unlike plainNumber
    // in the feedback test, which does take the Arabic digits.
    QTest::newRow("ar keeps Latin digits") << qint64(123456) << u"BRL"_s << u"ar"_s << u"BRL 1.234,56"_s;
}

void TstApprovalRules::money()
{
    QFETCH(qint64, cents);
    QCOMPARE(budget::formatMoney(cents, FETCHED(QString, currency), QLocale(FETCHED(QString, language))), FETCHED(QString, text));
}

void TstApprovalRules::parseMoney_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("language");
    // -1 is free to mean "no value" because a typed negative is refused: "-5" must give no value,
    // and a parser that accepted it would return -500 and fail the row.
    QTest::addColumn<qint64>("cents");  // -1: no value
    const QString pt = u"pt_BR"_s, en = u"en_US"_s;
    // With both marks present, the later one is the decimal mark whatever the language says. This
    // row and the next write the same amount in the two styles and must both give 123456 under pt.
    QTest::newRow("pt 1.234,56") << u"1.234,56"_s << pt << qint64(123456);
    QTest::newRow("pt 1,234.56") << u"1,234.56"_s << pt << qint64(123456);
    QTest::newRow("pt R$ 1234,56") << u"R$ 1234,56"_s << pt << qint64(123456);
    QTest::newRow("pt 12,5") << u"12,5"_s << pt << qint64(1250);
    // A lone mark is ambiguous, and the language settles it. In pt the point groups thousands, and
    // three digits follow, so "1.234" is 1234 units, or 123400 cents. "1.5" below has a single
    // digit after the point, cannot be a group, and reads as 150 cents.
    QTest::newRow("pt 1.234 is thousands, as the panel writes them") << u"1.234"_s << pt << qint64(123400);
    QTest::newRow("pt 1.234.567") << u"1.234.567"_s << pt << qint64(123456700);
    // The comma is the decimal mark in pt even with three digits after it: 1.234 units are 123.4
    // cents, rounded to 123. The en rows below mirror this, with the point as decimal mark and the
    // comma as grouping.
    QTest::newRow("pt 1,234 is a decimal") << u"1,234"_s << pt << qint64(123);
    QTest::newRow("pt 1.5 is a decimal") << u"1.5"_s << pt << qint64(150);
    QTest::newRow("en 1.234 is a decimal") << u"1.234"_s << en << qint64(123);
    QTest::newRow("en 1,234 is thousands") << u"1,234"_s << en << qint64(123400);
    QTest::newRow("en 12,5 is a decimal") << u"12,5"_s << en << qint64(1250);
    QTest::newRow("en 1,234.56") << u"1,234.56"_s << en << qint64(123456);
    QTest::newRow("0") << u"0"_s << pt << qint64(0);
    // 0.005 units are half a cent. It has to round up to 1; cutting it off, or rounding halves to
    // the even neighbour, would give 0.
    QTest::newRow("half rounds away from zero") << u"0,005"_s << pt << qint64(1);
    QTest::newRow("negative") << u"-5"_s << pt << qint64(-1);
    QTest::newRow("letters alone") << u"abc"_s << pt << qint64(-1);
    QTest::newRow("empty") << QString() << pt << qint64(-1);
    QTest::newRow("two points, no digits") << u".."_s << pt << qint64(-1);
}

void TstApprovalRules::parseMoney()
{
    QFETCH(qint64, cents);
    const auto got = budget::parseMoney(FETCHED(QString, typed), QLocale(FETCHED(QString, language)));
    QCOMPARE(got.value_or(-1), cents);
}

// Two kinds of bad input are kept apart. Text that is not a number, blank included, falls back to
// 1, while a readable number below 1 is refused with an error.
void TstApprovalRules::quantity_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");  // 0: refused
    QTest::newRow("one") << u"1"_s << 1;
    QTest::newRow("three with blanks") << u" 3 "_s << 3;
    QTest::newRow("a letter reads 1") << u"x"_s << 1;
    QTest::newRow("blank reads 1") << QString() << 1;
    QTest::newRow("zero refused") << u"0"_s << 0;
    QTest::newRow("negative refused") << u"-2"_s << 0;
}

void TstApprovalRules::quantity()
{
    const budget::Quantity q = budget::parseQuantity(FETCHED(QString, typed));
    QFETCH(int, value);
    // A parser that accepted 0 would pass this line, as value_or(0) gives 0 either way. The next
    // line catches it: the error must be set exactly in the rows without a value.
    QCOMPARE(q.value.value_or(0), value);
    QCOMPARE(q.error.isEmpty(), value != 0);
}

void TstApprovalRules::itemActions_data()
{
    QTest::addColumn<ApprovalArea>("panel");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("mayAct");
    // remove, price (0 none, 1 add, 2 confirm, 3 change), approve shown, approve enabled, reject
    QTest::addColumn<QList<int>>("actions");
    // REQUESTED together with a unit price is an estimate still to be confirmed. The same status
    // without a price, in the next item, asks for one to be added, so the price action depends on
    // status and price together.
    const QByteArray mkEstimate = R"({"status":"REQUESTED","unitCents":500,"requestedBy":"TECH_DESIGN"})";
    const QByteArray mkNoPrice = R"({"status":"REQUESTED","requestedBy":"MARKETING"})";
    const QByteArray quoted = R"({"status":"QUOTED","unitCents":500,"requestedBy":"BUSINESS"})";
    const QByteArray approved = R"({"status":"APPROVED","unitCents":500,"requestedBy":"TECH_DESIGN"})";
    const QByteArray rejected = R"({"status":"REJECTED","unitCents":500,"requestedBy":"MARKETING"})";
    const auto M = ApprovalArea::marketing, B = ApprovalArea::business, T = ApprovalArea::techDesign;
    // The flags follow the order of the column's comment: 2 stands for confirm, and remove is 0
    // because the item was requested by TECH_DESIGN, not by the panel's own area.
    QTest::newRow("marketing, estimate: confirm") << M << mkEstimate << false << true << QList<int>{0, 2, 0, 0, 0};
    QTest::newRow("marketing, own without price: remove, add") << M << mkNoPrice << false << true << QList<int>{1, 1, 0, 0, 0};
    QTest::newRow("marketing, quoted: change") << M << quoted << false << true << QList<int>{0, 3, 0, 0, 0};
    // Approve is shown but disabled, since there is no price to approve yet; reject needs no
    // price. Remove is missing because MARKETING asked for the item.
    QTest::newRow("business, no price: approve disabled") << B << mkNoPrice << false << true << QList<int>{0, 0, 1, 0, 1};
    QTest::newRow("business, quoted own: all") << B << quoted << false << true << QList<int>{1, 0, 1, 1, 1};
    // An approved item can still be rejected, and in the next row a rejected one can still be
    // approved. Business may thus change its decision as long as the list has not been sent.
    QTest::newRow("business, approved: no approve") << B << approved << false << true << QList<int>{0, 0, 0, 0, 1};
    QTest::newRow("business, rejected: no reject") << B << rejected << false << true << QList<int>{0, 0, 1, 1, 0};
    // Tech & Design gets neither price nor decision here, just the removal of what it asked for,
    // and the APPROVED status does not take that away.
    QTest::newRow("tech, own item: remove only") << T << approved << false << true << QList<int>{1, 0, 0, 0, 0};
    QTest::newRow("tech, other's item: nothing") << T << quoted << false << true << QList<int>{0, 0, 0, 0, 0};
    // The item, panel and user are those of the "quoted own" row, which offers four actions.
    // Setting sent alone turns them all off, so this check has to come before the rules of the
    // areas.
    QTest::newRow("sent: nothing") << B << quoted << true << true << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("user not of the area: nothing") << M << mkNoPrice << false << false << QList<int>{0, 0, 0, 0, 0};
}

void TstApprovalRules::itemActions()
{
    QFETCH(QByteArray, item);
    QFETCH(QList<int>, actions);
    const budget::ItemActions a = budget::itemActions(FETCHED(ApprovalArea, panel), BudgetItem::fromJson(QJsonDocument::fromJson(item).object()),
                                                      FETCHED(bool, sent), FETCHED(bool, mayAct));
    // The extra parentheses keep the commas of the braced list from being read as further macro
    // arguments. int(a.price) relies on the enum's order being none, add, confirm, change, the 0
    // to 3 used in the table.
    QCOMPARE((QList<int>{a.remove, int(a.price), a.approve, a.approveEnabled, a.reject}), actions);
}

void TstApprovalRules::listActions_data()
{
    QTest::addColumn<ApprovalArea>("panel");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("canSubmit");
    QTest::addColumn<bool>("mayAct");
    QTest::addColumn<QList<int>>("actions");  // declare, send, reopen, blockers
    // Send is offered although the list cannot be submitted yet; the blockers flag beside it is
    // what changes. In the next row canSubmit is true and just that flag goes to 0.
    QTest::newRow("marketing, open, blocked") << ApprovalArea::marketing << false << false << true << QList<int>{1, 1, 0, 1};
    QTest::newRow("marketing, open, can submit") << ApprovalArea::marketing << false << true << true << QList<int>{1, 1, 0, 0};
    // After sending, marketing's declare and send give way to reopen. Tech & Design gets no reopen
    // in the same state, two rows down.
    QTest::newRow("marketing, sent") << ApprovalArea::marketing << true << false << true << QList<int>{0, 0, 1, 0};
    QTest::newRow("business, open") << ApprovalArea::business << false << false << true << QList<int>{1, 0, 0, 0};
    QTest::newRow("tech, sent") << ApprovalArea::techDesign << true << false << true << QList<int>{0, 0, 0, 0};
    QTest::newRow("not of the area") << ApprovalArea::marketing << false << false << false << QList<int>{0, 0, 0, 0};
}

void TstApprovalRules::listActions()
{
    const budget::ListActions a = budget::listActions(FETCHED(ApprovalArea, panel), FETCHED(bool, sent), FETCHED(bool, canSubmit),
                                                      FETCHED(bool, mayAct));
    QCOMPARE((QList<int>{a.declare, a.send, a.reopen, a.blockers}), FETCHED(QList<int>, actions));
}

void TstApprovalRules::budgetReply()
{
    // One reply packs the reader's edge cases: a numeric id, fractions in whole-number fields, an
    // unknown status, an unknown requesting area, a missing quantity and price, and canSubmit as a
    // text.
    const Budget b = Budget::fromJson(json(R"({"items":[{"id":7,"description":"Robot","quantity":2.9,"unitCents":1500.7,"status":"QUOTED"},
        {"id":"i2","description":"Bus","status":"ODD","currency":"USD","requestedBy":"LEGAL"}],
        "summary":{"totalCents":3000,"aguardandoCotacao":1},"blockers":[{"codigo":"SEM_QARN"}],
        "submittedAt":"2026-01-01T00:00:00Z","canSubmit":"true"})"));
    QCOMPARE(b.items.size(), 2);
    QCOMPARE(b.items.at(0).id, u"7"_s);
    // Fractions are cut, not rounded: 2.9 gives 2 and 1500.7 gives 1500. The amount is worked out
    // from the cut values, 2 × 1500 = 3000, which also shows that cutting happens before
    // multiplying.
    QCOMPARE(b.items.at(0).quantity, 2);
    QCOMPARE(b.items.at(0).unitCents, qint64(1500));
    QCOMPARE(b.items.at(0).currency, u"BRL"_s);
    QCOMPARE(budget::amountOf(b.items.at(0)), qint64(3000));
    QCOMPARE(budget::itemTitle(b.items.at(0)), u"2 × Robot"_s);
    // A missing quantity counts as 1, whereas a missing price stays unknown. The amount below is
    // therefore absent and not 0, so an unpriced item cannot pass for a free one.
    QCOMPARE(b.items.at(1).quantity, 1);
    QVERIFY(!b.items.at(1).requestedBy && !budget::amountOf(b.items.at(1)));
    // An unknown status is kept and shown as the backend wrote it, while the unknown area above is
    // dropped to no value.
    QCOMPARE(budget::statusLabel(b.items.at(1).status), u"ODD"_s);
    QCOMPARE(b.items.at(1).currency, u"USD"_s);
    QCOMPARE(b.totalCents, qint64(3000));
    QCOMPARE(b.withPartner, 0);
    // sent follows from submittedAt being there; the reply has no flag of its own for it, and an
    // empty reply, at the end of the test, reads as not sent.
    QVERIFY(b.sent);
    QVERIFY(!b.canSubmit);  // only the JSON true
    // The text for the price field has a point, two decimals and no grouping, independent of the
    // language. With two digits after the point it stays clear of the three-digit case that
    // parseMoney reads as thousands in pt.
    QCOMPARE(budget::priceEditText(qint64(123450)), u"1234.50"_s);
    QCOMPARE(budget::priceEditText(qint64(5)), u"0.05"_s);
    QCOMPARE(budget::priceEditText(std::nullopt), QString());
    QVERIFY(!Budget::fromJson({}).sent);
}

void TstApprovalRules::blockerTexts()
{
    // For a known code the client's own sentence wins and the text sent along, here "x", is
    // ignored. An unknown code falls back to the backend's text, and to nothing if there is none.
    // The number fills in the count for SEM_COTACAO.
    QCOMPARE(budget::blockerText({u"SEM_ITENS"_s, u"x"_s}, 0), u"The budget list is empty."_s);
    QCOMPARE(budget::blockerText({u"SEM_COTACAO"_s, {}}, 3), u"3 item(s) still have no quote."_s);
    QCOMPARE(budget::blockerText({u"SEM_QARN"_s, {}}, 0), u"No QARN account set — there is nobody to send the proposal to."_s);
    QCOMPARE(budget::blockerText({u"OTHER"_s, u"As said"_s}, 0), u"As said"_s);
    QCOMPARE(budget::blockerText({u"OTHER"_s, {}}, 0), QString());
}

// ---- the approvals queue -------------------------------------------------------------------------

void TstApprovalRules::approvalsQueue()
{
    // The minute is the sole thing that differs between the moments, so it alone decides the
    // order. The times are local, as is the zone-less createdAt of the "r-done" room below.
    auto booking = [](const char* id, BookingStatus status, int minute) {
        Booking b;
        b.id = QString::fromLatin1(id);
        b.status = status;
        b.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(10, minute));
        return b;
    };
    QList<Booking> bookings{booking("old-open", BookingStatus::CREATED, 1), booking("new-open", BookingStatus::NEED_EDIT, 9),
                            booking("approved", BookingStatus::APPROVED, 5), booking("cancelled", BookingStatus::CANCELLED, 2)};
    // Fifteen closed bookings at minutes 20 to 34, all later than the other rows. They take the
    // first 15 places of the history, and the interesting ones follow from index 15 on.
    for (int i = 0; i < 15; ++i)
        bookings.append(booking("closed", BookingStatus::NOT_APPROVED, 20 + i));
    const QList<QJsonObject> rooms{json(R"({"id":"r-wait","status":"NEED_EDIT","updatedAt":"2020-01-01T00:00:00Z"})"),
                                   json(R"({"id":"r-done","status":"APPROVED","createdAt":"2026-01-01T10:03:00"})"),
                                   json(R"({"id":"r-nostatus"})")};
    const ApprovalLists lists = approval_queue::categorize(bookings, rooms);
    QCOMPARE(lists.open.size(), 2);
    // "new-open" was appended after "old-open" but changed at 10:09 against 10:01, so the newest
    // must come first.
    QCOMPARE(lists.open.first().id, u"new-open"_s);
    QCOMPARE(lists.waitingRooms.size(), 2);  // the old NEED_EDIT one and the one without status
    QCOMPARE(lists.waitingRooms.first().value(u"id"_s).toString(), u"r-wait"_s);
    // Two open bookings plus two waiting rooms.
    QCOMPARE(lists.newCount(), 4);
    // 15 closed bookings, the approved one, the cancelled one and the finished room "r-done": 18.
    // The open and waiting ones must not show up here too.
    QCOMPARE(lists.history.size(), 18);
    // The last closed booking was made with minute 20 + 14 = 34.
    QCOMPARE(lists.history.first().booking->updatedAt.time().minute(), 34);
    // The room row sorts by its createdAt, between the approved (10:05) and the cancelled (10:02).
    QCOMPARE(lists.history.at(15).booking->id, u"approved"_s);
    QCOMPARE(lists.history.at(16).roomBooking->value(u"id"_s).toString(), u"r-done"_s);
    QCOMPARE(lists.history.at(17).booking->id, u"cancelled"_s);
}

void TstApprovalRules::roomHelpers_data()
{
    QTest::addColumn<QByteArray>("room");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("waits");
    // 0 is the epoch, which roomMoment returns when neither time can be read. Such a room gets a
    // valid moment that sorts as the oldest, so the sorting needs no special case.
    QTest::addColumn<qint64>("momentMs");
    QTest::newRow("no status") << QByteArray("{}") << u"PENDING"_s << true << qint64(0);
    QTest::newRow("status not a text") << QByteArray(R"({"status":3})") << u"PENDING"_s << true << qint64(0);
    QTest::newRow("reschedule waits") << QByteArray(R"({"status":"NEED_RESCHEDULE"})") << u"NEED_RESCHEDULE"_s << true << qint64(0);
    // updatedAt is there but unreadable, so createdAt has to step in; one second after the epoch
    // is 1000 ms. Testing merely whether updatedAt is present would give 0.
    QTest::newRow("cancelled, bad updatedAt, createdAt")
        << QByteArray(R"({"status":"CANCELLED","updatedAt":"soon","createdAt":"1970-01-01T00:00:01Z"})") << u"CANCELLED"_s << false
        << qint64(1000);
}

void TstApprovalRules::roomHelpers()
{
    const QJsonObject room = QJsonDocument::fromJson(FETCHED(QByteArray, room)).object();
    QCOMPARE(approval_queue::roomStatus(room), FETCHED(QString, status));
    QCOMPARE(approval_queue::roomAwaitsAction(room), FETCHED(bool, waits));
    QCOMPARE(approval_queue::roomMoment(room).toMSecsSinceEpoch(), FETCHED(qint64, momentMs));
}

// Equal moments keep the backend's order (bookings before room bookings in history), a booking
// and a room booking of the same id stay two rows, and the board lists the waiting room bookings,
// the open bookings and the ten newest history rows, with the full counts on its badges.
void TstApprovalRules::queueTiesAndBoardRows()
{
    // These moments are in UTC, unlike those in approvalsQueue, because the rooms below carry
    // explicit zones; with local times the order would depend on the machine's time zone.
    auto booking = [](const QString& id, BookingStatus status, int minute) {
        Booking b;
        b.id = id;
        b.companyName = id + u" Ltd"_s;
        b.status = status;
        b.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(10, minute), Qt::UTC);
        return b;
    };
    QList<Booking> bookings{booking(u"o1"_s, BookingStatus::CREATED, 5), booking(u"c1"_s, BookingStatus::APPROVED, 3),
                            booking(u"o2"_s, BookingStatus::UNDER_REVIEW, 5), booking(u"o3"_s, BookingStatus::NEED_EDIT, 7),
                            booking(u"c2"_s, BookingStatus::CANCELLED, 3)};
    for (int i = 0; i < 9; ++i)
        bookings.append(booking(u"old%1"_s.arg(i), BookingStatus::NOT_APPROVED, 0));
    // The same instant as c1 and c2 written in another zone; the waiting one shares a booking's id.
    const QList<QJsonObject> rooms{json(R"({"id":"c1","status":"APPROVED","updatedAt":"2026-01-01T11:03:00+01:00"})"),
                                   json(R"({"id":"o1","status":"PENDING"})"),
                                   json(R"({"id":"r-late","status":"CANCELLED","updatedAt":"2026-01-01T10:04:00Z"})")};
    const ApprovalLists lists = approval_queue::categorize(bookings, rooms);
    QStringList open;
    for (const BookingBrief& b : lists.open)
        open << b.id;
    // "o3" leads with 10:07. "o1" and "o2" share 10:05 and must stay in the order they came in,
    // which takes a stable sort.
    QCOMPARE(open, (QStringList{u"o3"_s, u"o1"_s, u"o2"_s}));
    QStringList history;
    for (const HistoryRow& h : lists.history)
        history << (h.booking ? u"b:"_s + h.booking->id : u"r:"_s + h.roomBooking->value(u"id"_s).toString());
    // "r-late" is first with 10:04. The other three share one instant, as 11:03 at +01:00 is 10:03
    // UTC, and are ordered by kind: both bookings, then the room. Comparing the written times
    // instead would put the room at the top.
    QCOMPARE(history.mid(0, 4), (QStringList{u"r:r-late"_s, u"b:c1"_s, u"b:c2"_s, u"r:c1"_s}));
    // Two decided bookings, nine old ones and two rooms make 13, more than the board shows, so the
    // cut in boardRows is put to work.
    QCOMPARE(history.size(), 13);
    QCOMPARE(lists.history.at(1).booking->title(), u"c1 Ltd"_s);

    const ApprovalBoardRows rows = approval_queue::boardRows(lists);
    QStringList fresh;
    for (const ApprovalRow& r : rows.fresh)
        fresh << r.key;
    // The waiting room leads even though it has no time at all: the two lists are joined one after
    // the other, not merged by moment. The "r:" and "b:" prefixes keep the room "o1" and the
    // booking "o1" apart; without them two rows would share a key.
    QCOMPARE(fresh, (QStringList{u"r:o1"_s, u"b:o3"_s, u"b:o1"_s, u"b:o2"_s}));
    QCOMPARE(rows.past.size(), approval_queue::kHistoryShown);
    QCOMPARE(rows.past.at(3).key, u"r:c1"_s);
    QVERIFY(rows.past.at(3).room && !rows.past.at(3).booking);
    // The badge counts are taken before the cut: 1 room plus 3 bookings are new, and the history
    // says 13 while past holds kHistoryShown rows.
    QCOMPARE(rows.newCount, 4);
    QCOMPARE(rows.historyCount, 13);
}

// The room bookings of a GET /api/rooms reply: the objects of its "bookings" list; any other reply
// holds none (the queue shows its bookings as if there were no room bookings).
void TstApprovalRules::roomListOfAReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("a list") << QByteArray(R"({"bookings":[{"id":"a"},{"id":"b","status":"APPROVED"}],"total":2})")
                            << QStringList{u"a"_s, u"b"_s};
    // The number 1 keeps its place as an empty object instead of being skipped. Its id then reads
    // as an empty text, which is why the expected list starts with one.
    QTest::newRow("an element not an object counts as an empty one") << QByteArray(R"({"bookings":[1,{"id":"a"}]})")
                                                                     << QStringList{QString(), u"a"_s};
    QTest::newRow("no list") << QByteArray("{}") << QStringList();
    QTest::newRow("null") << QByteArray(R"({"bookings":null})") << QStringList();
    QTest::newRow("not a list") << QByteArray(R"({"bookings":{"id":"a"}})") << QStringList();
    QTest::newRow("a bare list") << QByteArray(R"([{"id":"a"}])") << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html>Bad gateway</html>") << QStringList();
    // The closing bracket and brace are missing, so the document as a whole does not parse. The
    // complete object inside is not rescued: a damaged reply gives no rooms, not some of them.
    QTest::newRow("cut short") << QByteArray(R"({"bookings":[{"id":"a"})") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TstApprovalRules::roomListOfAReply()
{
    QStringList ids;
    for (const QJsonObject& room : approval_queue::readRoomList(FETCHED(QByteArray, reply)))
        ids << room.value(u"id"_s).toString();
    QCOMPARE(ids, FETCHED(QStringList, ids));
}

// The queue's bookings of a GET /api/bookings reply: what a row keeps of each booking the whole
// reading reads, in the list's order, and the same failures; also where a booking is read by
// fromJson's fuller rules and where the reading starts over part of the way through.
void TstApprovalRules::briefsOfABookingsReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("briefs");
    // This booking carries what a shortcut could trip over: a time inside the date, milliseconds
    // and an offset in updatedAt, and a nested attendees list whose "id" and "name" must not be
    // mistaken for the booking's own. The second booking adds a null name and plain dates.
    const QByteArray a = R"({"id":"a","date":"2025-03-10T00:00:00.000Z","startTime":"09:00","status":"NEED_EDIT",)"
                         R"("reviewReason":"RESCHEDULED","companyName":"Acme","organizationName":"Acme Bank","contactName":"Ana",)"
                         R"("attendees":[{"id":"p","name":"Pia","email":"p@example.com"}],)"
                         R"("createdAt":"2025-03-01T12:00:00Z","updatedAt":"2025-03-02T08:30:00.250-03:00"})";
    const QByteArray b = R"({"id":"b","date":"2025-03-11","startTime":"14:30","status":"APPROVED","companyName":"Globex",)"
                         R"("organizationName":null,"createdAt":"2025-03-01T12:00:00Z","updatedAt":"2025-03-03T08:30:00Z"})";
    const auto list = [](const QList<QByteArray>& elements) { return "{\"bookings\":[" + elements.join(',') + "]}"; };
    QTest::newRow("read straight") << list({a, b}) << 2;
    // chopped(1) takes off the closing brace so that a second companyName can be added before
    // closing again. Both readings must settle on the same one of the two names, and the bookings
    // around it must come out unchanged.
    QTest::newRow("one read by fromJson (a name given twice)") << list({a, b.chopped(1) + R"(,"companyName":"Second"})", a}) << 3;
    // mid(1) drops the opening brace so that the new member comes first, and the id becomes "c".
    // In a raw string \q really is a backslash and a q. Two bookings precede it, so a restart that
    // kept the earlier results would list them twice.
    QTest::newRow("started over part of the way (an escape only the document takes)")
        << list({a, b, R"({"future":"\q",)" + b.mid(1).replace(R"("id":"b")", R"("id":"c")")}) << 3;
    // The element without a readable date yields no brief, so three elements give 2. It has to
    // appear among the unreadable ones instead, which the test compares by index and id.
    QTest::newRow("an element that is no booking") << list({a, R"({"id":"bad","date":"soon"})", b}) << 2;
    QTest::newRow("no list") << QByteArray(R"({"total":0})") << 0;
    QTest::newRow("not JSON") << QByteArray("<html>Bad gateway</html>") << 0;
}

void TstApprovalRules::briefsOfABookingsReply()
{
    QFETCH(QByteArray, reply);
    // The whole reading serves as the yardstick: each booking it reads is turned into a brief, and
    // the shorter path has to give the same list. A new field in BookingBrief is covered here as
    // soon as its comparison includes it.
    const BookingListRead whole = readBookingList(reply);
    QList<BookingBrief> expected;
    for (const Booking& booking : whole.bookings)
        expected.append(BookingBrief(booking));
    // Checked against the row's own number, because two readings that both failed would agree with
    // each other on an empty list.
    QCOMPARE(expected.size(), FETCHED(int, briefs));

    BookingListRead read;
    const QList<BookingBrief> briefs = approval_queue::readBriefs(reply, read);
    // QCOMPARE leaves the test on a mismatch, so the loop below can index both lists by the same
    // number without running past the end.
    QCOMPARE(briefs.size(), expected.size());
    for (qsizetype i = 0; i < briefs.size(); ++i)
        QVERIFY2(briefs.at(i) == expected.at(i), qPrintable(u"brief %1 (%2) differs"_s.arg(i).arg(expected.at(i).id)));
    // The bookings come back solely as briefs; the out parameter carries the rest of the result,
    // namely the JSON and list flags and the unreadable elements, and leaves its own bookings
    // empty.
    QVERIFY(read.bookings.isEmpty());
    QCOMPARE(read.json, whole.json);
    QCOMPARE(read.hasList, whole.hasList);
    QCOMPARE(read.unreadable.size(), whole.unreadable.size());
    for (qsizetype i = 0; i < read.unreadable.size(); ++i) {
        QCOMPARE(read.unreadable.at(i).index, whole.unreadable.at(i).index);
        QCOMPARE(read.unreadable.at(i).id, whole.unreadable.at(i).id);
    }
    // The verdict on completeness must match as well, so that a caller may take the shorter path
    // without judging a reply differently.
    QCOMPARE(read.complete(BookingListRead::Rule::listOptional), whole.complete(BookingListRead::Rule::listOptional));
}

// ---- the area queue ------------------------------------------------------------------------------

void TstApprovalRules::areaQueueTabs_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("chosen");  // empty: no tabs
    // A piece of JSON without its outer braces, spliced into the rows after their areas. BUSINESS
    // is pending in both bookings and MARKETING in one, so BUSINESS wins by 2 to 1 even where it
    // is listed second.
    const QByteArray bookings = R"("bookings":[
        {"areaApprovals":[{"area":"BUSINESS","status":"PENDING"},{"area":"MARKETING","status":"READY"}]},
        {"areaApprovals":[{"area":"MARKETING","status":"PENDING"},{"area":"BUSINESS","status":"PENDING"}]}])";
    QTest::newRow("one area: no tabs") << QByteArray(R"({"areas":["BUSINESS"],)" + bookings + "}") << QString() << QString();
    QTest::newRow("most pending wins") << QByteArray(R"({"areas":["MARKETING","BUSINESS"],)" + bookings + "}") << QString()
                                       << u"BUSINESS"_s;
    // Without bookings both areas have 0 pending, and the first in the reply's own order is taken.
    QTest::newRow("tie: the first listed") << QByteArray(R"({"areas":["TECH_DESIGN","MARKETING"]})") << QString() << u"TECH_DESIGN"_s;
    // A tab chosen before stays although BUSINESS has more pending. In the next row the earlier
    // choice is not among the user's areas, so it is ignored and the count decides again.
    QTest::newRow("previous kept") << QByteArray(R"({"areas":["MARKETING","BUSINESS"],)" + bookings + "}") << u"MARKETING"_s
                                   << u"MARKETING"_s;
    QTest::newRow("previous gone") << QByteArray(R"({"areas":["MARKETING","BUSINESS"],)" + bookings + "}") << u"TECH_DESIGN"_s
                                   << u"BUSINESS"_s;
}

void TstApprovalRules::areaQueueTabs()
{
    const AreaQueue q = AreaQueue::fromJson(QJsonDocument::fromJson(FETCHED(QByteArray, reply)).object());
    QFETCH(QString, previous);
    // The empty text of the table becomes "no earlier choice". Passing it on as it is would test
    // an unknown area instead, which is the case of the "previous gone" row.
    const auto tab = area_queue::chooseTab(q, previous.isEmpty() ? std::nullopt : std::optional<QString>(previous));
    QCOMPARE(tab.value_or(QString()), FETCHED(QString, chosen));
}

void TstApprovalRules::areaQueueCards()
{
    // Booking "a" has one area pending, one ready and one unknown, plus a blank organisation name;
    // "b" is signed off and has no name. Together they cover both lists, the row filter and the
    // title's fallbacks.
    const AreaQueue q = AreaQueue::fromJson(json(R"({"areas":["TECH_DESIGN","MARKETING"],
        "bookings":[{"id":"a","esperandoMim":true,"organizationName":"  ","companyName":"Acme",
                     "areaApprovals":[{"area":"TECH_DESIGN","status":"PENDING","checklist":{"itens":{"custom_prototype":true,"rehearsed":true,"x":false}}},
                                      {"area":"LEGAL","status":"PENDING"},{"area":"MARKETING","status":"READY"}]},
                    {"id":"b","esperandoMim":false,"areaApprovals":[{"area":"TECH_DESIGN","status":"READY"}]}],
        "resumo":{"esperandoMim":1.0,"assinados":2}})"));
    // The three counts come from resumo and not from the bookings. The middle one is missing there
    // and reads as 0.
    QCOMPARE(q.waitingOnMe, 1);
    QCOMPARE(q.waitingOnRequester, 0);
    QCOMPARE(q.signedOff, 2);
    const auto ids = [&q](bool waiting, const QStringList& areas) {
        QStringList out;
        for (const QJsonObject& b : area_queue::visibleBookings(q, waiting, areas))
            out << b.value(u"id"_s).toString();
        return out;
    };
    // Waiting: the user's bookings with a row still open; signed off: every shown row READY.
    QCOMPARE(ids(true, q.areas), QStringList{u"a"_s});
    // "a" does wait for the user, but its MARKETING row is READY, so under that tab nothing is
    // left to do. Below, the same booking counts as signed off for MARKETING, while with both
    // areas its open TECH_DESIGN row keeps it out.
    QCOMPARE(ids(true, {u"MARKETING"_s}), QStringList());
    QCOMPARE(ids(false, {u"TECH_DESIGN"_s}), QStringList{u"b"_s});
    QCOMPARE(ids(false, {u"MARKETING"_s}), QStringList{u"a"_s});
    QCOMPARE(ids(false, q.areas), QStringList{u"b"_s});
    const QList<AreaQueueRow> rows = area_queue::rowsOf(q.bookings.at(0), {u"TECH_DESIGN"_s});
    QCOMPARE(rows.size(), 1);
    // custom_prototype is an experience and rehearsed a readiness item; both count here, though
    // sign-off would count just the second. The false entry "x" adds nothing.
    QCOMPARE(rows.first().ticked, 2);
    QCOMPARE(rows.first().total, 17);  // experiences included
    QCOMPARE(area_queue::rowsOf(q.bookings.at(0), q.areas).size(), 2);  // the unknown area gives no row
    QCOMPARE(area_queue::rowsOf(q.bookings.at(1), {u"TECH_DESIGN"_s}).size(), 1);
    QVERIFY(area_queue::rowsOf(q.bookings.at(1), {u"TECH_DESIGN"_s}).first().ready);
    // An area the booking has no entry for gives no row, not an empty one.
    QVERIFY(area_queue::rowsOf(q.bookings.at(0), {u"BUSINESS"_s}).isEmpty());
    // The organisation's name is blank once trimmed, so the company's name is next. "b" has
    // neither, and its title falls back to the kind of visit.
    QCOMPARE(area_queue::titleOf(q.bookings.at(0)), u"Acme"_s);
    QCOMPARE(area_queue::titleOf(q.bookings.at(1)), u"Orvo Visit"_s);
}

void TstApprovalRules::areaQueueDays_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("days");  // -99: unknown
    QTest::addColumn<bool>("soon");
    QTest::addColumn<QString>("pill");
    QTest::newRow("tomorrow") << u"2026-03-11"_s << 1 << true << u"in 1 days"_s;
    QTest::newRow("today") << u"2026-03-10"_s << 0 << true << u"Today"_s;
    // From 1 to 10 March makes -9. A day gone by is treated like today, both as soon and in the
    // pill, so no negative number is shown.
    QTest::newRow("past") << u"2026-03-01"_s << -9 << true << u"Today"_s;
    QTest::newRow("eight ahead") << u"2026-03-18"_s << 8 << false << u"in 8 days"_s;
    QTest::newRow("no date") << QString() << -99 << false << QString();
}

void TstApprovalRules::areaQueueDays()
{
    QFETCH(QString, date);
    QJsonObject b{{u"startTime"_s, u"09:30"_s}};
    if (!date.isEmpty())
        b.insert(u"date"_s, date);
    // Today is passed in, so the expected days do not change with the date of the run. The result
    // is empty for a booking without a date; the value -99 lies outside the table's real
    // distances.
    const auto until = area_queue::daysUntil(b, QDate(2026, 3, 10));
    QCOMPARE(until.value_or(-99), FETCHED(int, days));
    QCOMPARE(area_queue::isSoon(until), FETCHED(bool, soon));
    QFETCH(QString, pill);
    // daysPill takes a plain number, so it is called just when there is one. Without a date the
    // test turns to dateLine, which must show the start time by itself, with no separator or
    // placeholder.
    if (until)
        QCOMPARE(area_queue::daysPill(*until), pill);
    else
        QCOMPARE(area_queue::dateLine(b, QLocale(u"en_US"_s)), u"09:30"_s);
}

// ---- journey, ratings, metrics -------------------------------------------------------------------

void TstApprovalRules::journey()
{
    const Journey j = Journey::fromJson(json(R"({"porArea":[{"area":"BUSINESS"},{"area":"LEGAL","rotulo":"Legal"},
        {"area":"MARKETING","status":"READY","pessoas":[{"name":"Ana","email":" a@x "},{"name":"Bia","email":""}]}]})"));
    QCOMPARE(j.total, 3);  // counted from the list
    // Unlike the total, ready is not worked out from the list: the reply has no prontas, so it is
    // 0 even with a READY area in it.
    QCOMPARE(j.ready, 0);
    QVERIFY(!j.allReady);
    QCOMPARE(j.areas.at(0).status, u"PENDING"_s);
    QCOMPARE(j.areas.at(0).name, u"Business"_s);
    // For an area the client does not know, the name comes from the entry's rotulo, and the area
    // itself stays empty. A known one, like BUSINESS above, gets the client's own label.
    QCOMPARE(j.areas.at(1).name, u"Legal"_s);
    QVERIFY(!j.areas.at(1).area);
    QCOMPARE(j.areas.at(2).signaturesNeeded, 2);  // no progress object: the people
    // Ana's address is trimmed, and Bia's empty one is left out instead of ending up as a blank
    // recipient.
    QCOMPARE(area_reports::teamsEmails(j.areas.at(2)), QStringList{u"a@x"_s});
    QVERIFY(!area_reports::offersTeams(j.areas.at(2)));  // READY
    QVERIFY(!area_reports::offersTeams(j.areas.at(0)));  // nobody
}

void TstApprovalRules::journeyPeopleLine_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<QString>("line");
    // A confirmer's name settles the line for a READY area, ahead of people and progress.
    QTest::newRow("ready with confirmer") << QByteArray(R"({"status":"READY","confirmadoPor":"Ana","pessoas":[{"name":"Ana"}]})")
                                          << u"Confirmed by Ana"_s;
    QTest::newRow("ready without confirmer, nobody missing")
        << QByteArray(R"({"status":"READY","pessoas":[{"name":"Ana"}],"progresso":{"assinaram":[{}],"faltam":[],"total":1}})")
        << u"1 of 1 signed · waiting on "_s;
    // A total of 0 means there is no count to show, so the names are listed instead of "0 of 0
    // signed".
    QTest::newRow("total 0 lists the people")
        << QByteArray(R"({"pessoas":[{"name":"Ana"},{"name":"Bia"}],"progresso":{"total":0}})") << u"Ana, Bia"_s;
    QTest::newRow("nobody holds") << QByteArray(R"({})") << u"Nobody holds this area yet — ask an admin to assign it."_s;
}

void TstApprovalRules::journeyPeopleLine()
{
    QFETCH(QByteArray, area);
    const Journey j = Journey::fromJson(QJsonObject{{u"porArea"_s, QJsonArray{QJsonDocument::fromJson(area).object()}}});
    QCOMPARE(area_reports::peopleLine(j.areas.first()), FETCHED(QString, line));
}

void TstApprovalRules::feedback()
{
    const AreaFeedback f = AreaFeedback::fromJson(json(R"({"canRate":true,"areas":[{"area":"LEGAL"},
        {"area":"BUSINESS","average":4.333333,"count":3,"myFeedback":{"id":"m","rating":4.7,"comment":"mine"},
         "feedbacks":[{"id":"m","rating":4,"comment":"mine"},{"id":"1","rating":5,"comment":"  "},{"id":"2","rating":3,"comment":"a"},
                      {"id":"3","rating":2,"comment":"b","author":{"name":"Rui"}},{"id":"4","rating":1,"comment":"c"},{"id":"5","rating":1,"comment":"d"}]}]})"));
    QVERIFY(f.canRate);
    // LEGAL is not a known area and is dropped, so first() below is BUSINESS.
    QCOMPARE(f.areas.size(), 1);
    // 4.7 is cut to 4, not rounded to 5.
    QCOMPARE(f.areas.first().mine->rating, 4);
    QCOMPARE(area_reports::plainNumber(*f.areas.first().average), u"4.333333"_s);
    QCOMPARE(area_reports::plainNumber(4.5), u"4.5"_s);
    // In Arabic the average takes the language's digits and mark, as every other figure of the page.
    L10n::setLanguage(u"ar"_s);
    const QString arabic = area_reports::plainNumber(4.5);
    // The language is global. It is set back before the comparison because a failing QCOMPARE
    // leaves the function at once and would hand Arabic on to the tests after this one.
    L10n::setLanguage(u"en"_s);
    QCOMPARE(arabic, u"٤٫٥"_s);
    const QList<FeedbackEntry> others = area_reports::othersComments(f.areas.first());
    // Six comments come down to three: "m" is the user's own, "1" holds just spaces, and of the
    // remaining four the list stops after three. The order of the reply is kept, so "2" comes
    // first and "5" drops off.
    QCOMPARE(others.size(), 3);
    QCOMPARE(others.at(0).id, u"2"_s);
    QCOMPARE(others.at(1).author, u"Rui"_s);
    QVERIFY(!AreaFeedback::fromJson(json(R"({"canRate":1})")).canRate);
}

void TstApprovalRules::metrics()
{
    const QList<AreaMetrics> list = area_reports::metricsFromJson(json(R"({"areas":[{"area":"X"},
        {"area":"MARKETING","rating":{"average":4.25,"count":1.0},"nps":{"score":50.6,"band":"bom","promoters":3,"detractors":1},
         "signedOff":99,"involved":100,"pending":1,"avgDaysToSignOff":2.35}]})"));
    QCOMPARE(list.size(), 1);
    const AreaMetrics& m = list.first();
    // The score loses its fraction, 50.6 to 50, while the average number of days below keeps its
    // own.
    QCOMPARE(m.npsScore, 50.0);
    QCOMPARE(m.passives, 0.0);
    QCOMPARE(m.avgDaysToSignOff, 2.35);
    QVERIFY(area_reports::shareIsGreen(m));
    const AreaMetrics none = area_reports::metricsFromJson(json(R"({"areas":[{"area":"BUSINESS"}]})")).first();
    QCOMPARE(none.band, u"sem-dado"_s);
    // Missing figures stay empty instead of becoming 0, since a score of 0 would be a real result.
    // The share is a plain 0.0: with nobody involved there is nothing to divide by.
    QVERIFY(!none.npsScore && !none.avgDaysToSignOff);
    QCOMPARE(area_reports::signedShare(none), 0.0);
    QCOMPARE(area_reports::periodLabel(180), u"6m"_s);
    // A reply of 200,000 entries makes one card per area, the first entry of each.
    QJsonArray flood;
    // Even numbers are BUSINESS and odd ones MARKETING, and signedOff holds the position. If the
    // last entry of an area won, the cards would show 199998 and 199999 instead of 0 and 1.
    for (int i = 0; i < 200'000; ++i)
        flood.append(QJsonObject{{u"area"_s, i % 2 ? u"MARKETING"_s : u"BUSINESS"_s}, {u"signedOff"_s, i}});
    const QList<AreaMetrics> cards = area_reports::metricsFromJson(QJsonObject{{u"areas"_s, flood}});
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards.at(0).area, ApprovalArea::business);
    QCOMPARE(cards.at(0).signedOff, 0);
    QCOMPARE(cards.at(1).signedOff, 1);
}

void TstApprovalRules::metricsTexts_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<bool>("green");
    QTest::newRow("count 1") << QByteArray(R"({"area":"BUSINESS","rating":{"average":5,"count":1}})") << u"5/5 · 1 rating"_s << false;
    QTest::newRow("count 2") << QByteArray(R"({"area":"BUSINESS","rating":{"average":4.5,"count":2}})") << u"4.5/5 · 2 ratings"_s << false;
    // The average decides whether there is a rating to show, not the count: a count of 0 with an
    // average is still written out, and the row below has a count of 4 but no average and says "no
    // ratings".
    QTest::newRow("count 0 with average") << QByteArray(R"({"area":"BUSINESS","rating":{"average":3,"count":0}})") << u"3/5 · 0 ratings"_s
                                          << false;
    QTest::newRow("no average") << QByteArray(R"({"area":"BUSINESS","rating":{"count":4}})") << u"no ratings"_s << false;
    // 99 of 100 is exactly the share that turns green, so the limit is inclusive; 98 of 100 falls
    // below it. The rating rows name nobody as involved, which gives a share of 0 and no green.
    QTest::newRow("99 of 100 green") << QByteArray(R"({"area":"BUSINESS","signedOff":99,"involved":100})") << u"no ratings"_s << true;
    QTest::newRow("98 of 100 orange") << QByteArray(R"({"area":"BUSINESS","signedOff":98,"involved":100})") << u"no ratings"_s << false;
}

void TstApprovalRules::metricsTexts()
{
    QFETCH(QByteArray, area);
    // first() needs an entry to be there, so the rows must name a known area; an unknown one is
    // dropped and would leave the list empty.
    const AreaMetrics m = area_reports::metricsFromJson(QJsonObject{{u"areas"_s, QJsonArray{QJsonDocument::fromJson(area).object()}}}).first();
    QCOMPARE(area_reports::ratingText(m), FETCHED(QString, rating));
    QCOMPARE(area_reports::shareIsGreen(m), FETCHED(bool, green));
}

// Numbers far outside what the backend means (beyond int and int64, negative counts, fractions)
// are clamped or refused by every lenient reader, never converted out of range.
void TstApprovalRules::outOfRangeNumbers_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("read");
    // Each field has its own way out: the id is written in full digits, the quantity stops at
    // 100000000, and the price is refused, which leaves the amount without a value too. The
    // partner count of -5 is small enough to pass as it is.
    QTest::newRow("budget item beyond int64") << u"budget"_s
        << QByteArray(R"({"items":[{"id":1e20,"quantity":1e300,"unitCents":1e300}],"summary":{"totalCents":-1e300,"aguardandoCotacao":1e20,"comParceiro":-5}})")
        << u"id 100000000000000000000 qty 100000000 unit none amount none total 0 awaiting 100000000 partner -5"_s;
    // 100000000 × 9007199254740992 is about 9 × 10^23, far beyond the 9.2 × 10^18 a qint64 can
    // hold, so the amount must be refused before multiplying. The total, one higher than the
    // price, comes back as that same limit.
    QTest::newRow("budget amount that overflows") << u"budget"_s
        << QByteArray(R"({"items":[{"id":1e6,"quantity":100000000,"unitCents":9007199254740992}],"summary":{"totalCents":9007199254740993}})")
        << u"id 1000000 qty 100000000 unit 9007199254740992 amount none total 9007199254740992 awaiting 0 partner 0"_s;
    // The counterpart to the refusals: negative values within range are ordinary numbers, and -2 ×
    // -1500 gives 3000.
    QTest::newRow("budget amount within range") << u"budget"_s
        << QByteArray(R"({"items":[{"id":"i1","quantity":-2,"unitCents":-1500}],"summary":{"totalCents":-9007199254740992}})")
        << u"id i1 qty -2 unit -1500 amount 3000 total -9007199254740992 awaiting 0 partner 0"_s;
    // 2147483648 is one more than an int holds and would turn negative if it were simply
    // converted. The large negative count ends at 0 here, whereas the journey's needed signatures
    // in the next row stop at -100000000.
    QTest::newRow("area queue counts") << u"area queue"_s
        << QByteArray(R"({"resumo":{"esperandoMim":1e300,"esperandoSolicitante":-3e10,"assinados":2147483648}})")
        << u"waiting 100000000 requester 0 signed 100000000"_s;
    // 4294967296 is 2 to the power of 32, so a conversion that kept the low 32 bits would give 0
    // and look like a harmless count.
    QTest::newRow("journey counts") << u"journey"_s
        << QByteArray(R"({"porArea":[{"area":"LEGAL","progresso":{"total":-1e300}}],"prontas":1e19,"total":4294967296})")
        << u"ready 100000000 total 100000000 needed -100000000"_s;
    QTest::newRow("metrics counts") << u"metrics"_s
        << QByteArray(R"({"areas":[{"area":"BUSINESS","rating":{"count":1e300},"nps":{"score":-1e300,"promoters":2147483647,"passives":2147483647,"detractors":2147483647}}]})")
        << u"ratings 1.0e+300 nps -1.0e+300 split 2.1B/2.1B/2.1B"_s;  // as the numbers they are, shown shortened
    QTest::newRow("feedback id and rating") << u"feedback"_s
        << QByteArray(R"({"areas":[{"area":"BUSINESS","count":-1e300,"myFeedback":{"id":12345678901,"rating":1e300}}]})")
        << u"count -100000000 mine 12345678901 rating 100000000"_s;
}

void TstApprovalRules::outOfRangeNumbers()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, reply);
    QFETCH(QString, read);
    const QJsonObject o = QJsonDocument::fromJson(reply).object();
    // Writes a missing amount as "none", so that a refused value cannot be confused with a 0 in
    // the expected text.
    const auto orNone = [](const std::optional<qint64>& n) { return n ? QString::number(*n) : u"none"_s; };
    QString shown;
    if (reader == u"budget"_s) {
        const Budget b = Budget::fromJson(o);
        const BudgetItem& item = b.items.first();
        // Chained arg() calls fill the lowest number still open. The call with two texts fills %3
        // and %4 together, so the order of the calls has to follow the order in the text.
        shown = u"id %1 qty %2 unit %3 amount %4 total %5 awaiting %6 partner %7"_s.arg(item.id).arg(item.quantity)
                    .arg(orNone(item.unitCents), orNone(budget::amountOf(item))).arg(b.totalCents).arg(b.awaitingQuote).arg(b.withPartner);
        // The lowest amount there is is written without overflowing.
        QCOMPARE(budget::priceEditText(std::numeric_limits<qint64>::min()), u"-92233720368547758.08"_s);
        // The lowest qint64 has no positive counterpart, so turning it round with a minus
        // overflows. Its digits have to be worked out another way, such as from an unsigned
        // magnitude.
        QCOMPARE(budget::formatMoney(std::numeric_limits<qint64>::min(), u"BRL"_s, QLocale::c()), u"-BRL 92,233,720,368,547,758.08"_s);
    } else if (reader == u"area queue"_s) {
        const AreaQueue q = AreaQueue::fromJson(o);
        shown = u"waiting %1 requester %2 signed %3"_s.arg(q.waitingOnMe).arg(q.waitingOnRequester).arg(q.signedOff);
    } else if (reader == u"journey"_s) {
        const Journey j = Journey::fromJson(o);
        shown = u"ready %1 total %2 needed %3"_s.arg(j.ready).arg(j.total).arg(j.areas.first().signaturesNeeded);
    } else if (reader == u"metrics"_s) {
        const AreaMetrics m = area_reports::metricsFromJson(o).first();
        shown = u"ratings %1 nps %2 split %3/%4/%5"_s.arg(LocalFormat::figure(m.ratingCount), LocalFormat::figure(m.npsScore.value_or(0)),
                                                           LocalFormat::figure(m.promoters), LocalFormat::figure(m.passives),
                                                           LocalFormat::figure(m.detractors));
    } else {
        // Whatever reader name is not matched above ends up here, so a misspelt one in the table
        // is read as feedback. Both first() and mine-> need the reply to hold a known area with
        // the user's own rating.
        const FeedbackArea a = AreaFeedback::fromJson(o).areas.first();
        shown = u"count %1 mine %2 rating %3"_s.arg(a.count).arg(a.mine->id).arg(a.mine->rating);
    }
    QCOMPARE(shown, read);
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after the class, as on the line below. Without it the class's meta-object is undefined
// and the test does not link.
ORVO_TEST_GUILESS_MAIN(TstApprovalRules)
#include "tst_approval_rules.moc"
