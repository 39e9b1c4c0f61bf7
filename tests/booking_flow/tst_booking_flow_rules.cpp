// The booking flow's rules without widgets: the notice rule, time windows and verticals, drafts,
// and the flow's state (steps and their numbers, where each step leads, Back, resuming a draft,
// the draft map and both request bodies).
#include "booking_flow/booking_flow_state.h"
#include "booking_flow/booking_rules.h"
#include "core/draft_store.h"
#include "booking_flow/time_window.h"
#include "booking_flow/verticals.h"
#include "bookings/booking_enums.h"
#include "bookings/fit_verdict.h"
#include "core/l10n/l10n.h"
#include "fake_clock.h"
#include "test_environment.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>

// Checks the booking rules by feeding fixed dates, windows, drafts and flow states to the code and
// comparing exact values, often down to the bytes of the JSON. Small builders make a new flow or
// an edit of an existing booking, and most tests then set fields on that state and ask it for
// steps, drafts or request bodies. Tests that depend on time move a fake clock, and those that
// store drafts use a test environment whose preferences can be inspected and made to fail. The
// state is declared as a metatype so that it can be a column in the test tables.
Q_DECLARE_METATYPE(orvo::BookingFlowState)

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// Text that is not valid JSON, or whose top level is not an object, gives an empty object here, so
// a typo in a literal shows up as a failed comparison and not as a parse error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// "1/5 fluxo-fit, 2/5 fluxo-formato, ..." for the steps a state shows.
QString sequence(const BookingFlowState& s)
{
    // Number, count and id are taken from three separate calls on the state, so one text
    // comparison catches a step list that disagrees with its own numbering.
    QStringList out;
    for (FlowStep step : s.steps())
        out << u"%1/%2 %3"_s.arg(s.stepNumber(step)).arg(s.stepCount()).arg(stepId(step));
    return out.join(u", "_s);
}

// For an engagement the type is the chosen format, and stays unset when no format is given. An
// event gets ORVO_VISIT as its type whatever format is passed.
BookingFlowState newFlow(FlowKind kind, std::optional<QString> format = std::nullopt)
{
    BookingFlowState s;
    s.kind = kind;
    s.chosenFormat = format;
    s.engagementType = kind == FlowKind::event ? std::optional<QString>(u"ORVO_VISIT"_s) : format;
    return s;
}

// The booking id is what sets this state apart from a new flow. The type goes straight into
// engagementType and chosenFormat stays unset, as an edit has no format step.
BookingFlowState editFlow(FlowKind kind, const QString& type)
{
    BookingFlowState s;
    s.kind = kind;
    s.bookingId = u"bk-7"_s;
    s.engagementType = type;
    return s;
}

// The keys are deliberately not in alphabetical order: draftMapRoundTrip and the Orvo Visit
// request body both check that exactly this order survives.
JsonBody baseInfo()
{
    return JsonBody{{u"requesterName"_s, u"Carla"_s},       {u"employeeId"_s, u"E-1"_s},
                    {u"vertical"_s, u"BFSI"_s},             {u"organizationName"_s, u"Acme"_s},
                    {u"organizationType"_s, u"PROSPECT"_s}, {u"date"_s, u"2031-03-11"_s},
                    {u"eventDates"_s, QJsonArray{u"2031-03-11"_s}}, {u"startTime"_s, u"09:00"_s},
                    {u"endTime"_s, u"13:00"_s}};
}

}  // namespace

class TestBookingFlowRules : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. Two tests switch the language to
    // Portuguese, and without this reset the English labels expected by later tests would not
    // match.
    void init() { L10n::setLanguage(u"en"_s); }

    // ---- notice rule ------------------------------------------------------------------------

    void noticeSkipsWeekends_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        // 2025-03-10 is a Monday.
        QTest::newRow("Monday") << QDate(2025, 3, 10) << QDate(2025, 3, 12);
        // Each row counts two business days after today, today itself not included: Tuesday the
        // 11th gives Wednesday, then Thursday the 13th.
        QTest::newRow("Tuesday") << QDate(2025, 3, 11) << QDate(2025, 3, 13);
        QTest::newRow("Wednesday") << QDate(2025, 3, 12) << QDate(2025, 3, 14);
        // The weekend falls inside the count: Friday the 14th is the first day, Saturday and
        // Sunday are passed over, and Monday the 17th is the second.
        QTest::newRow("Thursday") << QDate(2025, 3, 13) << QDate(2025, 3, 17);
        QTest::newRow("Friday") << QDate(2025, 3, 14) << QDate(2025, 3, 18);
        // Friday, Saturday and Sunday share one answer, since for each of them the count starts on
        // Monday the 17th and ends on Tuesday the 18th.
        QTest::newRow("Saturday") << QDate(2025, 3, 15) << QDate(2025, 3, 18);
        QTest::newRow("Sunday") << QDate(2025, 3, 16) << QDate(2025, 3, 18);
        // From Wednesday 31 December, 1 January counts as the first business day and the 2nd as
        // the second. Weekends are skipped, but this public holiday is not.
        QTest::newRow("across a month and a year") << QDate(2025, 12, 31) << QDate(2026, 1, 2);
    }
    void noticeSkipsWeekends()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        // The call without a count uses the default notice, and the USER role must arrive at the
        // same date.
        QCOMPARE(BookingRules::addBusinessDays(today), first);
        QCOMPARE(BookingRules::firstBookableDateFor(UserRole::USER, today), std::optional<QDate>(first));
        // Staff may pick any day; every other role is held to the notice.
        QCOMPARE(BookingRules::firstBookableDateFor(UserRole::ADMIN, today), std::nullopt);
        QCOMPARE(BookingRules::firstBookableDateFor(UserRole::MANAGER, today), std::nullopt);
        QCOMPARE(BookingRules::firstBookableDateFor(UserRole::SUPPORT, today), std::optional<QDate>(first));
    }

    void noticeDependsOnTheLocalDayOnly()
    {
        test::FakeClock clock;  // 2025-03-10 09:00 UTC
        // The expected day is worked out from the clock in local time, not written down, because
        // 09:00 UTC can belong to another calendar day in the machine's time zone.
        const QDate today = clock.now().toLocalTime().date();
        const QDateTime first = BookingRules::firstBookableDate();
        QCOMPARE(first, QDateTime(BookingRules::addBusinessDays(today), QTime(0, 0)));
        QCOMPARE(first.timeSpec(), Qt::LocalTime);
        // Late in the evening and just after midnight: the same local day gives the same answer.
        const QDateTime startOfDay(today, QTime(0, 0));
        // Moves the clock to 23:59 of the same local day. The answer must stay at midnight of the
        // first bookable day and not shift with the hour.
        clock.advance(clock.now().msecsTo(startOfDay.addSecs(23 * 3600 + 59 * 60)));
        QCOMPARE(BookingRules::firstBookableDate(), first);
        // Two minutes after 23:59 it is 00:01 of the next local day, so the expected date is now
        // counted from today plus one.
        clock.advance(2 * 60 * 1000);
        QCOMPARE(BookingRules::firstBookableDate(), QDateTime(BookingRules::addBusinessDays(today.addDays(1)), QTime(0, 0)));
    }

    // ---- time windows and verticals ---------------------------------------------------------

    void timeWindows_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QString>("preset");  // empty: none
        // Both limits are inclusive: 08:00 to 19:00 is 11 hours, or 660 minutes, and is not
        // outside business hours. One minute beyond either end, as in the next two rows, is
        // outside yet still a valid window.
        QTest::newRow("business hours exactly") << QTime(8, 0) << QTime(19, 0) << 660 << true << false << "All day";
        QTest::newRow("starts a minute early") << QTime(7, 59) << QTime(12, 0) << 241 << true << true << "";
        QTest::newRow("ends a minute late") << QTime(13, 0) << QTime(19, 1) << 361 << true << true << "";
        // A window needs an end later than its start, so zero minutes is already invalid.
        QTest::newRow("empty window") << QTime(13, 0) << QTime(13, 0) << 0 << false << false << "";
        // The length is signed, not clamped or wrapped past midnight: 18:00 to 09:00 gives -540.
        QTest::newRow("end before start") << QTime(18, 0) << QTime(9, 0) << -540 << false << false << "";
        QTest::newRow("afternoon") << QTime(14, 0) << QTime(18, 0) << 240 << true << false << "Afternoon";
        // A preset matches on both ends. This window starts like the afternoon preset but ends at
        // 18:30, so none is found.
        QTest::newRow("afternoon and a half") << QTime(14, 0) << QTime(18, 30) << 270 << true << false << "";
        // The seconds are dropped before the length is taken: 09:00:30 to 13:00 counts as 240
        // minutes and still matches the morning preset.
        QTest::newRow("morning, seconds ignored") << QTime(9, 0, 30) << QTime(13, 0) << 240 << true << false << "Morning";
        // Validity and business hours are judged separately, so a window can fail both: it ends an
        // hour before it starts, and it starts before 08:00.
        QTest::newRow("invalid and outside") << QTime(6, 0) << QTime(5, 0) << -60 << false << true << "";
    }
    void timeWindows()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(int, minutes);
        QFETCH(bool, valid);
        QFETCH(bool, outside);
        QFETCH(QString, preset);
        const TimeWindow w(start, end);
        QCOMPARE(w.minutes(), minutes);
        QCOMPARE(w.isValid(), valid);
        QCOMPARE(w.outsideBusinessHours(), outside);
        const auto found = matchingPreset(w);
        QCOMPARE(found ? found->label() : QString(), preset);
    }

    void timeWindowValues()
    {
        QCOMPARE(TimeWindow::hhmm(QTime(0, 0)), u"00:00"_s);
        QCOMPARE(TimeWindow::hhmm(QTime(9, 5)), u"09:05"_s);
        const TimeWindow morning(QTime(9, 0), QTime(13, 0));
        QCOMPARE(morning.startText(), u"09:00"_s);
        QCOMPARE(morning.endText(), u"13:00"_s);
        // withStart() and withEnd() return a new window and leave morning as it was; the lines
        // below go on using it with its 09:00 start.
        QCOMPARE(morning.withStart(QTime(10, 0)), TimeWindow(QTime(10, 0), QTime(13, 0)));
        // Changing one end does not adjust or refuse the other. The result is 09:00 to 08:00, and
        // it is up to the caller to ask isValid().
        QCOMPARE(morning.withEnd(QTime(8, 0)).isValid(), false);
        // Equal windows hash alike; seconds do not count.
        QCOMPARE(qHash(TimeWindow(QTime(9, 0, 59), QTime(13, 0))), qHash(morning));
        // One whole minute does change the hash, so the start time takes part in it.
        QVERIFY(qHash(TimeWindow(QTime(9, 1), QTime(13, 0))) != qHash(morning));
        QStringList labels;
        for (const TimePreset& p : timePresets()) labels << p.label() + u" "_s + p.window.startText() + u"-"_s + p.window.endText();
        // The labels and the order of the presets are both fixed here, as the list is compared as
        // a whole.
        QCOMPARE(labels, (QStringList{u"Morning 09:00-13:00"_s, u"Afternoon 14:00-18:00"_s, u"All day 08:00-19:00"_s}));
    }

    void verticals()
    {
        QStringList keys;
        for (const VerticalRow& row : verticalRows()) keys << row.key;
        QStringList wire;
        for (Vertical v : enumValues<Vertical>()) wire << enumName(v);
        QCOMPARE(keys, wire);  // the same 11 keys as the booking's enumeration, in its order
        QCOMPARE(verticalFor(u"RETAIL_CPG"_s)->label(), u"Retail & CPG"_s);
        QCOMPARE(verticalFor(u"OTHERS"_s)->description(), u"Not covered above — you can type your own"_s);
        // The lookup is case-sensitive and wants the exact wire key. A wrong case, a null string
        // and a missing value each give no row and no error.
        QVERIFY(!verticalFor(u"retail_cpg"_s));
        QVERIFY(!verticalFor(QString()));
        QVERIFY(!verticalFor(std::nullopt));
        // The language changes after rows have already been read, so a label kept from the first
        // lookup would still be English and fail the next check.
        L10n::setLanguage(u"pt"_s);
        QVERIFY(verticalFor(u"MANUFACTURING"_s)->label() != u"Manufacturing"_s);  // looked up when asked
    }

    // ---- drafts -----------------------------------------------------------------------------

    void draftValidity_data()
    {
        QTest::addColumn<QString>("text");
        // Validity is tested on the text alone with a given now, so neither the clock nor the
        // preferences are involved.
        QTest::addColumn<bool>("valid");
        // Now is 2025-03-24 12:00:00.000 local time.
        const QString data = u",\"dados\":{\"a\":1}}"_s;
        // The age limit is inclusive. From 10 March 12:00 to 24 March 12:00 is exactly 14 days and
        // is accepted; the next row is one millisecond older and is refused.
        QTest::newRow("14 days to the millisecond") << u"{\"salvoEm\":\"2025-03-10T12:00:00.000\""_s + data << true;
        QTest::newRow("a millisecond older") << u"{\"salvoEm\":\"2025-03-10T11:59:59.999\""_s + data << false;
        QTest::newRow("just saved") << u"{\"salvoEm\":\"2025-03-24T11:59:00.000\""_s + data << true;
        // Only the age is limited, so a saved time ahead of now, as after the clock was set back,
        // does not discard the draft.
        QTest::newRow("in the future") << u"{\"salvoEm\":\"2026-01-01T00:00:00.000\""_s + data << true;
        QTest::newRow("without fractions") << u"{\"salvoEm\":\"2025-03-20T08:00:00\""_s + data << true;
        QTest::newRow("not JSON") << u"salvoEm=yesterday"_s << false;
        QTest::newRow("a list") << u"[1,2]"_s << false;
        QTest::newRow("no time") << u"{\"dados\":{\"a\":1}}"_s << false;
        QTest::newRow("time unreadable") << u"{\"salvoEm\":\"last week\""_s + data << false;
        // The time has to be a JSON string. A number is refused even when its digits look like a
        // date.
        QTest::newRow("time a number") << u"{\"salvoEm\":20250320"_s + data << false;
        // The saved data must be an object. A list, or no data at all, makes the whole entry
        // invalid although its time is fine.
        QTest::newRow("data a list") << u"{\"salvoEm\":\"2025-03-20T08:00:00.000\",\"dados\":[1]}"_s << false;
        QTest::newRow("no data") << u"{\"salvoEm\":\"2025-03-20T08:00:00.000\"}"_s << false;
    }
    void draftValidity()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        // Built without a time zone and therefore local, like the stored times, which carry no
        // offset.
        const QDateTime now(QDate(2025, 3, 24), QTime(12, 0));
        const auto data = DraftStore::validData(text, now);
        QCOMPARE(data.has_value(), valid);
        if (valid) QCOMPARE(*data, parse(R"({"a":1})"));
    }

    void draftsByKey()
    {
        test::TestEnvironment env;
        test::FakeClock clock;
        // A reference to the stored values themselves, not a copy, so later checks see what save,
        // read and clear have done to them.
        auto& prefs = env.prefs->values;
        DraftStore::save(u"fluxo:u1"_s, JsonBody{{u"tipo"_s, u"engagement"_s}});
        DraftStore::save(u"fluxo:u2"_s, JsonBody{{u"tipo"_s, u"event"_s}});
        DraftStore::save(u"area:u1:bk-1:BUSINESS"_s, JsonBody{{u"notes"_s, u"x"_s}});
        // The stored text: the moment first, local time without an offset, then the data.
        const QString stored = prefs.value(u"rascunho:fluxo:u1"_s).toString();
        // Can be computed after the save because the fake clock stands still until advance() is
        // called. The stored text has to match to the millisecond.
        const QString expectedTime = clock.now().toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
        QCOMPARE(stored, u"{\"salvoEm\":\"%1\",\"dados\":{\"tipo\":\"engagement\"}}"_s.arg(expectedTime));
        // One draft per key: users and callers never see each other's.
        QCOMPARE(DraftStore::read(u"fluxo:u1"_s), parse(R"({"tipo":"engagement"})"));
        QCOMPARE(DraftStore::read(u"fluxo:u2"_s), parse(R"({"tipo":"event"})"));
        // Saving under a key that is already taken replaces the earlier draft; the two are not
        // merged.
        DraftStore::save(u"fluxo:u1"_s, JsonBody{{u"tipo"_s, u"event"_s}});
        QCOMPARE(DraftStore::read(u"fluxo:u1"_s), parse(R"({"tipo":"event"})"));
        DraftStore::clear(u"fluxo:u1"_s);
        QCOMPARE(DraftStore::read(u"fluxo:u1"_s), std::nullopt);
        QCOMPARE(DraftStore::read(u"fluxo:u2"_s), parse(R"({"tipo":"event"})"));
        QCOMPARE(DraftStore::read(u"area:u1:bk-1:BUSINESS"_s), parse(R"({"notes":"x"})"));

        // A key never written reads as none and removes nothing.
        const int before = int(prefs.size());
        QCOMPARE(DraftStore::read(u"fluxo:nobody"_s), std::nullopt);
        QCOMPARE(int(prefs.size()), before);

        // Unreadable and stale entries read as none and are removed at that read, nothing else.
        prefs.insert(u"rascunho:fluxo:broken"_s, u"{not json"_s);
        QCOMPARE(DraftStore::read(u"fluxo:broken"_s), std::nullopt);
        QVERIFY(!prefs.contains(u"rascunho:fluxo:broken"_s));
        // The fluxo:u2 draft was saved before the clock first moved, so it is now exactly at the
        // limit and must still be read. One more millisecond makes it stale.
        clock.advance(DraftStore::kLifetimeMs);
        QCOMPARE(DraftStore::read(u"fluxo:u2"_s), parse(R"({"tipo":"event"})"));  // 14 days: still there
        clock.advance(1);
        QCOMPARE(DraftStore::read(u"fluxo:u2"_s), std::nullopt);
        QVERIFY(!prefs.contains(u"rascunho:fluxo:u2"_s));
        // This draft is just as old as the one removed above, but nobody has read it. Expiry
        // happens at the read of a key, not in a sweep over the store.
        QVERIFY(prefs.contains(u"rascunho:area:u1:bk-1:BUSINESS"_s));
    }

    void draftStoreFailuresReachTheCaller()
    {
        test::TestEnvironment env;
        env.prefs->failWrites = true;
        QVERIFY_THROWS_EXCEPTION(std::exception, DraftStore::save(u"fluxo:u1"_s, JsonBody{}));
        // Writes work again before reads are made to fail, so the second exception can only be put
        // down to the read.
        env.prefs->failWrites = false;
        env.prefs->failReads = true;
        QVERIFY_THROWS_EXCEPTION(std::exception, DraftStore::read(u"fluxo:u1"_s));
    }

    // ---- steps ------------------------------------------------------------------------------

    void stepSequenceAndNumbers_data()
    {
        QTest::addColumn<BookingFlowState>("state");
        QTest::addColumn<QString>("steps");
        // Five steps is the full engagement flow. It is also what is shown before a format is
        // chosen, so the questionnaire counts until Orvo Visit rules it out.
        const QString five = u"1/5 fluxo-fit, 2/5 fluxo-formato, 3/5 fluxo-dados, 4/5 fluxo-participantes, 5/5 fluxo-questionario"_s;
        QTest::newRow("engagement, no format yet") << newFlow(FlowKind::engagement) << five;
        QTest::newRow("engagement, Orvo Visit")
            << newFlow(FlowKind::engagement, u"ORVO_VISIT"_s) << u"1/4 fluxo-fit, 2/4 fluxo-formato, 3/4 fluxo-dados, 4/4 fluxo-participantes"_s;
        QTest::newRow("engagement, Innovation Exchange") << newFlow(FlowKind::engagement, u"INNOVATION_EXCHANGE"_s) << five;
        QTest::newRow("engagement, Hackathon") << newFlow(FlowKind::engagement, u"HACKATHON"_s) << five;
        // An event has no fit or format step and no questionnaire, so its numbering starts at the
        // base information.
        QTest::newRow("event") << newFlow(FlowKind::event) << u"1/2 fluxo-dados, 2/2 fluxo-participantes"_s;
        // An edit skips the fit and format steps too. The booking's type then decides on the
        // questionnaire: two steps for an Orvo Visit, three for an Innovation Exchange.
        QTest::newRow("edit, Orvo Visit") << editFlow(FlowKind::engagement, u"ORVO_VISIT"_s)
                                          << u"1/2 fluxo-dados, 2/2 fluxo-participantes"_s;
        QTest::newRow("edit, Innovation Exchange") << editFlow(FlowKind::engagement, u"INNOVATION_EXCHANGE"_s)
                                                   << u"1/3 fluxo-dados, 2/3 fluxo-participantes, 3/3 fluxo-questionario"_s;
        // The kind wins over the type: a hackathon would bring a questionnaire, but an event never
        // shows one.
        QTest::newRow("edit, event of a hackathon type") << editFlow(FlowKind::event, u"HACKATHON"_s)
                                                         << u"1/2 fluxo-dados, 2/2 fluxo-participantes"_s;
    }
    void stepSequenceAndNumbers()
    {
        QFETCH(BookingFlowState, state);
        QFETCH(QString, steps);
        QCOMPARE(sequence(state), steps);
        const FlowStep last = state.steps().last();
        // A single arg() call replaces both places marked %1, so the last step of a four-step flow
        // has to read Step 4 of 4.
        QCOMPARE(state.stepLabel(last), u"Step %1 of %1"_s.arg(state.stepCount()));
    }

    void formatChangesTheCount()
    {
        // Back from the base information to the engagement type, Orvo Visit instead of Hackathon.
        BookingFlowState s = newFlow(FlowKind::engagement, u"HACKATHON"_s);
        QCOMPARE(s.stepLabel(FlowStep::baseInfo), u"Step 3 of 5"_s);
        // The type is changed along with the chosen format, as newFlow() sets them, so the state
        // does not hold two different answers. The step keeps its number 3 while the total drops
        // from 5 to 4.
        s.chosenFormat = s.engagementType = u"ORVO_VISIT"_s;
        QCOMPARE(s.stepLabel(FlowStep::baseInfo), u"Step 3 of 4"_s);
        // The static count gives an event two steps even when a format with a questionnaire is
        // passed.
        QCOMPARE(BookingFlowState::newFlowStepCount(FlowKind::event, u"HACKATHON"_s), 2);
        L10n::setLanguage(u"pt"_s);
        QCOMPARE(s.stepLabel(FlowStep::attendees), trArgs(u"Step %s of %s"_s, {4, 4}));
        // The check above could pass with untranslated text on both sides; this one makes sure
        // that a Portuguese text exists.
        QVERIFY(s.stepLabel(FlowStep::attendees) != u"Step 4 of 4"_s);
    }

    void whereStepsLead_data()
    {
        QTest::addColumn<BookingFlowState>("state");
        QTest::addColumn<QString>("moves");  // completion of each shown step
        QTest::addColumn<QString>("backs");  // Back of each shown step: target/fallback
        QTest::newRow("engagement, Orvo Visit")
            << newFlow(FlowKind::engagement, u"ORVO_VISIT"_s)
            << u"fluxo-formato fluxo-dados fluxo-participantes submit"_s
            << u"close fluxo-fit/close fluxo-formato/close fluxo-dados/fluxo-dados"_s;
        // With a questionnaire, completing the attendees leads on to it and submitting moves to
        // the last step. In the visit above, the attendees step submits.
        QTest::newRow("engagement, Hackathon")
            << newFlow(FlowKind::engagement, u"HACKATHON"_s)
            << u"fluxo-formato fluxo-dados fluxo-participantes fluxo-questionario submit"_s
            << u"close fluxo-fit/close fluxo-formato/close fluxo-dados/fluxo-dados fluxo-participantes/fluxo-participantes"_s;
        QTest::newRow("event") << newFlow(FlowKind::event) << u"fluxo-participantes submit"_s
                               << u"close fluxo-dados/fluxo-dados"_s;
        QTest::newRow("edit of an innovation exchange")
            << editFlow(FlowKind::engagement, u"INNOVATION_EXCHANGE"_s)
            << u"fluxo-participantes fluxo-questionario submit"_s
            << u"close fluxo-dados/fluxo-dados fluxo-participantes/fluxo-participantes"_s;
    }
    void whereStepsLead()
    {
        QFETCH(BookingFlowState, state);
        QFETCH(QString, moves);
        QFETCH(QString, backs);
        QStringList m, b;
        for (FlowStep step : state.steps()) {
            const FlowMove move = state.nextAfter(step);
            m << (move.kind == FlowMove::Kind::submit ? u"submit"_s : stepId(move.step));
            const FlowBack back = state.backFrom(step);
            // A step with no target is written as close. A target with no fallback is written as
            // target/close, which keeps the two cases apart in the expected text.
            b << (back.target ? stepId(*back.target) + u"/"_s + (back.fallback ? stepId(*back.fallback) : u"close"_s)
                              : u"close"_s);
        }
        QCOMPARE(m.join(u' '), moves);
        QCOMPARE(b.join(u' '), backs);
    }

    void resumeByStepId_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("opens");
        // The stored step is the last one completed, so the flow opens at the one after it:
        // fluxo-fit leads to fluxo-formato.
        QTest::newRow("engagement after the fit") << R"({"tipo":"engagement","passo":"fluxo-fit"})" << "fluxo-formato";
        QTest::newRow("engagement after the format") << R"({"tipo":"engagement","passo":"fluxo-formato"})" << "fluxo-dados";
        QTest::newRow("engagement after the base information")
            << R"({"tipo":"engagement","passo":"fluxo-dados"})" << "fluxo-participantes";
        // For a visit nothing follows the attendees, so the flow reopens on that same step. With a
        // hackathon, as in the next row, the questionnaire is still to come.
        QTest::newRow("visit after the attendees")
            << R"({"tipo":"engagement","passo":"fluxo-participantes","engagementType":"ORVO_VISIT"})" << "fluxo-participantes";
        QTest::newRow("hackathon after the attendees")
            << R"({"tipo":"engagement","passo":"fluxo-participantes","engagementType":"HACKATHON"})" << "fluxo-questionario";
        QTest::newRow("no step") << R"({"tipo":"engagement","fitParcial":{"respostas":{"problem":3}}})" << "fluxo-fit";
        // A step id that is not known does not make the draft unreadable; the flow starts again
        // from its first step.
        QTest::newRow("unknown step") << R"({"tipo":"engagement","passo":"fluxo-pagamento"})" << "fluxo-fit";
        QTest::newRow("event, whatever the step") << R"({"tipo":"event","passo":"fluxo-participantes"})" << "fluxo-dados";
    }
    void resumeByStepId()
    {
        QFETCH(QString, draft);
        QFETCH(QString, opens);
        const auto decoded = FlowDraft::fromJson(QJsonDocument::fromJson(draft.toUtf8()).object());
        QVERIFY(decoded);
        BookingFlowState s;
        // The kind is set before restore(), and resumeStep() is asked afterwards, since the answer
        // depends on the kind, the type and the last step together.
        s.kind = decoded->kind;
        s.restore(*decoded);
        QCOMPARE(stepId(s.resumeStep()), opens);
        // The event draft holds no type, yet the restored state must have the one that newFlow()
        // gives to events.
        if (s.kind == FlowKind::event) QCOMPARE(s.engagementType, u"ORVO_VISIT"_s);
    }

    void damagedDraftsAreNotRead_data()
    {
        QTest::addColumn<QString>("draft");
        // One field of the wrong type is enough to refuse the whole draft; nothing is salvaged
        // from the rest. The kind is also required, and has to be a known one.
        QTest::newRow("no kind") << R"({"passo":"fluxo-fit"})";
        QTest::newRow("unknown kind") << R"({"tipo":"room"})";
        QTest::newRow("kind a number") << R"({"tipo":1})";
        QTest::newRow("base information a text") << R"({"tipo":"engagement","baseInfo":"Acme"})";
        QTest::newRow("attendees an object") << R"({"tipo":"engagement","attendees":{"name":"Ana"}})";
        // The list is checked entry by entry: the first attendee is fine, and the text in second
        // place still refuses the draft.
        QTest::newRow("an attendee a text") << R"({"tipo":"engagement","attendees":[{"name":"Ana"},"Bruno"]})";
        QTest::newRow("answers a list") << R"({"tipo":"engagement","answers":["yes"]})";
        QTest::newRow("fit a number") << R"({"tipo":"engagement","fit":7})";
        // A step of the wrong type is refused, unlike an unknown step id, which resumeByStepId
        // accepts.
        QTest::newRow("step a number") << R"({"tipo":"engagement","passo":3})";
    }
    void damagedDraftsAreNotRead()
    {
        QFETCH(QString, draft);
        QVERIFY(!FlowDraft::fromJson(QJsonDocument::fromJson(draft.toUtf8()).object()));
    }

    void draftMapRoundTrip()
    {
        BookingFlowState s = newFlow(FlowKind::engagement, u"HACKATHON"_s);
        s.lastStep = FlowStep::attendees;
        s.fit = parse(R"({"id":"fit-1","verdict":"RACE","organizationName":"Acme"})");
        s.baseInfo = baseInfo();
        s.attendees = QJsonArray{parse(R"({"name":"Ana","email":"ana@acme.test"})")};
        s.answers = parse(R"({"q1":"yes"})");
        const JsonBody map = s.draft();
        // The keys are compared as a list, so their order counts, with the kind and the step ahead
        // of the data.
        QCOMPARE(map.keys(), (QStringList{u"tipo"_s, u"passo"_s, u"formato"_s, u"fit"_s, u"engagementType"_s, u"baseInfo"_s,
                                          u"attendees"_s, u"answers"_s}));
        QCOMPARE(map.value(u"passo"_s).toString(), u"fluxo-participantes"_s);
        // Read back from its stored text, the base information keeps its keys' order.
        const auto back = FlowDraft::fromJson(QJsonDocument::fromJson(map.toJson()).object());
        QVERIFY(back);
        QCOMPARE(back->baseInfo->keys(), baseInfo().keys());
        QCOMPARE(back->organizationName(), u"Acme"_s);
        BookingFlowState r;
        r.restore(*back);
        // Writing the restored state again must give the same bytes, which covers all eight keys
        // at once, including the step and the format.
        QCOMPARE(r.draft().toJson(), map.toJson());
        // Answers come back as texts whatever they were stored as.
        const auto numbers = FlowDraft::fromJson(parse(R"({"tipo":"engagement","answers":{"q1":3,"q2":true}})"));
        QCOMPARE(*numbers->answers, parse(R"({"q1":"3","q2":"true"})"));
        // An untouched state is an engagement, and fields that are not set are left out of the
        // draft, not written as null.
        QCOMPARE(BookingFlowState{}.draft().toJson(), QByteArray(R"({"tipo":"engagement"})"));
    }

    void baseInfoSeeds()
    {
        BookingFlowState s;
        // A name of spaces counts as no name, and with no fit either there is nothing to start
        // from, so the result is none and not an empty body.
        QCOMPARE(s.initialBaseInfo(u"  "_s), std::nullopt);
        QCOMPARE(s.initialBaseInfo(u" Carla Dias "_s)->toJson(), QByteArray(R"({"requesterName":"Carla Dias"})"));
        // The name and the fit are combined, and a blank vertical is dropped like a blank name.
        s.fit = parse(R"({"organizationName":"Acme","vertical":"  "})");
        QCOMPARE(s.initialBaseInfo(u"Carla"_s)->toJson(), QByteArray(R"({"requesterName":"Carla","organizationName":"Acme"})"));
        s.fit = parse(R"({"organizationName":"Acme","vertical":"BFSI"})");
        QCOMPARE(s.initialBaseInfo(QString())->toJson(), QByteArray(R"({"organizationName":"Acme","vertical":"BFSI"})"));
        // From here on each assignment adds a stronger source to the same state. A seed replaces
        // the name and fit as a whole, so Carla no longer appears.
        s.baseInfoSeed = JsonBody{{u"organizationName"_s, u"Seed"_s}};
        QCOMPARE(s.initialBaseInfo(u"Carla"_s)->toJson(), QByteArray(R"({"organizationName":"Seed"})"));
        // Information already held in the flow comes first, ahead of the seed that is still set.
        s.baseInfo = JsonBody{{u"organizationName"_s, u"Held"_s}};
        QCOMPARE(s.initialBaseInfo(u"Carla"_s)->toJson(), QByteArray(R"({"organizationName":"Held"})"));
    }

    void suggestedFormat_data()
    {
        QTest::addColumn<QString>("fit");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("no fit") << "" << "";
        QTest::newRow("not ready") << R"({"verdict":"NOT_READY"})" << "";
        QTest::newRow("qualifying") << R"({"verdict":"QUALIFYING"})" << "ORVO_VISIT";
        QTest::newRow("race") << R"({"verdict":"RACE"})" << "INNOVATION_EXCHANGE";
        QTest::newRow("championship") << R"({"verdict":"CHAMPIONSHIP"})" << "INNOVATION_EXCHANGE";
        // An unknown verdict, or one that is not a text, gives no suggestion, the same as having
        // no fit at all.
        QTest::newRow("unknown verdict") << R"({"verdict":"PODIUM"})" << "";
        QTest::newRow("verdict not a text") << R"({"verdict":2})" << "";
    }
    void suggestedFormat()
    {
        QFETCH(QString, fit);
        QFETCH(QString, suggested);
        const auto json = fit.isEmpty() ? std::nullopt : std::optional<QJsonObject>(parse(fit.toUtf8().constData()));
        QCOMPARE(FitVerdict::suggestedTypeFor(json).value_or(QString()), suggested);
    }

    // ---- request bodies ---------------------------------------------------------------------

    void bookingBody_data()
    {
        QTest::addColumn<BookingFlowState>("state");
        QTest::addColumn<QByteArray>("body");
        BookingFlowState visit = newFlow(FlowKind::engagement, u"ORVO_VISIT"_s);
        visit.baseInfo = baseInfo();
        visit.fit = parse(R"({"id":"fit-1","verdict":"QUALIFYING"})");
        visit.attendees = QJsonArray{parse(R"({"name":"Ana","email":"ana@acme.test"})"),
                                     parse(R"({"name":"Bruno","email":"bruno@acme.test"})")};
        // Duration, type and kind come first, then the base information in its own order, then the
        // derived fields. Two attendees give a count of 2, and the company and account names both
        // repeat organizationName. Attendees are plain QJsonObjects, so email comes before name.
        QTest::newRow("Orvo Visit")
            << visit
            << QByteArray(R"({"duration":"TWO_HOURS","engagementType":"ORVO_VISIT","kind":"ENGAGEMENT",)"
                          R"("requesterName":"Carla","employeeId":"E-1","vertical":"BFSI","organizationName":"Acme",)"
                          R"("organizationType":"PROSPECT","date":"2031-03-11","eventDates":["2031-03-11"],)"
                          R"("startTime":"09:00","endTime":"13:00","fitAssessmentId":"fit-1","requiresAlignmentCall":false,)"
                          R"("expectedAttendees":2,"attendees":[{"email":"ana@acme.test","name":"Ana"},)"
                          R"({"email":"bruno@acme.test","name":"Bruno"}],"companyName":"Acme","accountName":"Acme"})");
        BookingFlowState hackathon = newFlow(FlowKind::engagement, u"HACKATHON"_s);
        hackathon.baseInfo = JsonBody{{u"date"_s, u"2031-03-11"_s}};
        hackathon.answers = parse(R"({"q1":"yes"})");
        // With no attendees the count is still 1 and the list is left out. With no organisation,
        // the company and account names are sent as null, not omitted. A hackathon also asks for
        // the alignment call and lasts EIGHT_HOURS.
        QTest::newRow("hackathon without attendees or organisation")
            << hackathon
            << QByteArray(R"({"duration":"EIGHT_HOURS","engagementType":"HACKATHON","kind":"ENGAGEMENT","date":"2031-03-11",)"
                          R"("questionnaireAnswers":{"q1":"yes"},"requiresAlignmentCall":true,"expectedAttendees":1,)"
                          R"("companyName":null,"accountName":null})");
        BookingFlowState event = newFlow(FlowKind::event);
        event.baseInfo = JsonBody{{u"organizationName"_s, u"All hands"_s}, {u"date"_s, u"2031-03-12"_s}};
        // Although its type is ORVO_VISIT, an event lasts EIGHT_HOURS where an engagement of that
        // type lasts TWO_HOURS, so the duration depends on the kind as well.
        QTest::newRow("event")
            << event
            << QByteArray(R"({"duration":"EIGHT_HOURS","engagementType":"ORVO_VISIT","kind":"EVENT",)"
                          R"("organizationName":"All hands","date":"2031-03-12","requiresAlignmentCall":false,)"
                          R"("expectedAttendees":1,"companyName":"All hands","accountName":"All hands"})");
    }
    void bookingBody()
    {
        QFETCH(BookingFlowState, state);
        QFETCH(QByteArray, body);
        QCOMPARE(state.bookingBody().toJson(), body);
        QVERIFY(state.readyToSubmit());
    }

    void bookingBodyLimits()
    {
        // No format is chosen here, and the body then falls back to ORVO_VISIT with TWO_HOURS, as
        // the start of the text shows.
        BookingFlowState many = newFlow(FlowKind::engagement);
        many.baseInfo = JsonBody{{u"date"_s, u"2031-03-12"_s}};
        many.fit = parse(R"({"verdict":"RACE"})");  // a fit without an id sends none
        QJsonArray sixty;
        for (int i = 0; i < 60; ++i) sixty.append(QJsonObject{{u"name"_s, QString::number(i)}});
        many.attendees = sixty;
        const QByteArray body = many.bookingBody().toJson();
        QVERIFY(body.startsWith(R"({"duration":"TWO_HOURS","engagementType":"ORVO_VISIT","kind":"ENGAGEMENT")"));
        // The expected count is capped: 60 attendees are announced as 50. Together with the
        // minimum of 1 for an empty list, it stays between 1 and 50.
        QVERIFY(body.contains(R"("requiresAlignmentCall":false,"expectedAttendees":50,)"));
        QVERIFY(!body.contains("fitAssessmentId"));
    }

    void editBody()
    {
        // Compared with a new booking, the edit sends no duration, type, kind or alignment call,
        // and adds the status UNDER_REVIEW.
        BookingFlowState s = editFlow(FlowKind::engagement, u"INNOVATION_EXCHANGE"_s);
        s.baseInfo = JsonBody{{u"organizationName"_s, u"Acme"_s}, {u"date"_s, u"2031-03-11"_s}};
        s.answersSeed = parse(R"({"q1":"old"})");
        // The seed is what the questionnaire starts from, not what is sent.
        QCOMPARE(s.editBody().toJson(),
                 QByteArray(R"({"organizationName":"Acme","date":"2031-03-11","expectedAttendees":1,)"
                            R"("status":"UNDER_REVIEW","companyName":"Acme","accountName":"Acme"})"));
        s.answers = parse(R"({"q1":"new"})");
        // The count is 1 both before and after this line: first as the minimum for no attendees,
        // then for Ana. Only the attendees list itself shows the difference.
        s.attendees = QJsonArray{parse(R"({"name":"Ana"})")};
        QCOMPARE(s.editBody().toJson(),
                 QByteArray(R"({"organizationName":"Acme","date":"2031-03-11","questionnaireAnswers":{"q1":"new"},)"
                            R"("expectedAttendees":1,"attendees":[{"name":"Ana"}],"status":"UNDER_REVIEW",)"
                            R"("companyName":"Acme","accountName":"Acme"})"));
    }

    void notReadyWithoutADate()
    {
        BookingFlowState s;
        QVERIFY(!s.readyToSubmit());
        s.baseInfo = JsonBody{{u"organizationName"_s, u"Acme"_s}};
        QVERIFY(!s.readyToSubmit());
        // A date key holding null counts as no date, so testing for the key alone would not be
        // enough.
        s.baseInfo->insert(u"date"_s, QJsonValue(QJsonValue::Null));
        QVERIFY(!s.readyToSubmit());
    }
};

// The test class lives in a .cpp file, so its moc output has to be included below, after the class
// is complete; without it the Q_OBJECT code would not link.
ORVO_TEST_GUILESS_MAIN(TestBookingFlowRules)
#include "tst_booking_flow_rules.moc"
