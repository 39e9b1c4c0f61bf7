// The rules of the booking flow's data steps, without widgets: the base information's audience
// mapping, start values, checks and maps; the dates picker's time editing and blocked days; the
// attendees' checks; the questionnaire's answers; the area brief; the checklists and catalogues.
#include "booking_flow/area_brief.h"
#include "booking_flow/attendee_rules.h"
#include "booking_flow/base_info_form.h"
#include "booking_flow/booking_flow_state.h"
#include "booking_flow/event_dates.h"
#include "booking_flow/questionnaire.h"
#include "bookings/area_catalogue.h"
#include "bookings/booking.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>

using namespace orvo;
using namespace orvo::areas;
using namespace Qt::StringLiterals;

namespace {

// QJsonDocument gives an empty object for text it cannot parse, so a typo in one of the literals
// below does not fail here. It shows up later as missing values in the comparisons.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Compares a body as text, so the order of its keys counts as well as their values. A QJsonObject
// comparison, used elsewhere in this class, ignores the order.
QString compact(const JsonBody& body)
{
    return QString::fromUtf8(body.toJson());
}

// Text that does not match HH:mm gives an invalid QTime without an error, so the hour needs two
// digits: "09:00", not "9:00".
QTime t(const char* hhmm)
{
    return QTime::fromString(QString::fromLatin1(hhmm), u"HH:mm"_s);
}

// The question's text is made from its id: "b" becomes "Q b". firstMissingRequired() relies on
// that when it checks which question is reported.
Question question(const QString& id, Question::Type type, bool required, QStringList options = {})
{
    Question q;
    q.id = id;
    q.question = u"Q "_s + id;
    q.type = type;
    q.required = required;
    q.options = std::move(options);
    return q;
}

}  // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot of the same
// name ending in _data. A row's values must be streamed in the order of the addColumn calls, and
// QFETCH must name the same column and type.
class TestBookingFlowStepRules : public QObject {
    Q_OBJECT

private slots:
    // ---- base information -------------------------------------------------------------------

    void audienceMapping_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("back");  // the first label sent as that name
        QTest::newRow("C-Level") << u"C-Level"_s << u"EXECUTIVES"_s << u"C-Level"_s;
        QTest::newRow("Technology Leaders") << u"Technology Leaders"_s << u"TECHNICAL_TEAM"_s << u"Technology Leaders"_s;
        QTest::newRow("Business Leaders") << u"Business Leaders"_s << u"MIDDLE_MANAGEMENT"_s << u"Business Leaders"_s;
        // Two labels share one name, so the way back cannot be exact: "Innovation Team" is sent as
        // MIDDLE_MANAGEMENT, and that name alone reads back as "Business Leaders". The draft
        // therefore stores the labels too, as the later tests check.
        QTest::newRow("Innovation Team") << u"Innovation Team"_s << u"MIDDLE_MANAGEMENT"_s << u"Business Leaders"_s;
        QTest::newRow("Technical Team") << u"Technical Team"_s << u"TECHNICAL_TEAM"_s << u"Technology Leaders"_s;
        // A label outside the list still gets a name, OTHER, but OTHER has no label to go back to.
        // The empty text in the last column stands for that missing value.
        QTest::newRow("unknown label") << u"Press"_s << u"OTHER"_s << QString();
    }
    void audienceMapping()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, back);
        QCOMPARE(BaseInfoForm::audienceName(label), name);
        QCOMPARE(BaseInfoForm::audienceLabel(name).value_or(QString()), back);
    }

    void audienceFromInitialData_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("one name") << u"{\"targetAudience\":[\"MIDDLE_MANAGEMENT\"]}"_s << QStringList{u"Business Leaders"_s};
        QTest::newRow("OTHER gives nothing") << u"{\"targetAudience\":[\"OTHER\"]}"_s << QStringList{};
        // The list is read as names, not labels. "C-Level" is what the form shows for EXECUTIVES,
        // and as an entry of targetAudience it selects nothing.
        QTest::newRow("a label in place of a name") << u"{\"targetAudience\":[\"C-Level\"]}"_s << QStringList{};
        QTest::newRow("not a list") << u"{\"targetAudience\":\"EXECUTIVES\"}"_s << QStringList{};
        // The draft keeps the labels: "Innovation Team" comes back as itself.
        QTest::newRow("draft labels") << u"{\"targetAudience\":[\"MIDDLE_MANAGEMENT\"],\"targetAudienceLabels\":[\"Innovation Team\"]}"_s
                                      << QStringList{u"Innovation Team"_s};
        // Stored labels count when they map to the stored names. "Innovation Team" maps to
        // MIDDLE_MANAGEMENT, which is not EXECUTIVES, so the label is dropped and the name
        // decides: "C-Level".
        QTest::newRow("labels that no longer say what the names say")
            << u"{\"targetAudience\":[\"EXECUTIVES\"],\"targetAudienceLabels\":[\"Innovation Team\"]}"_s
            << QStringList{u"C-Level"_s};
    }
    void audienceFromInitialData()
    {
        QFETCH(QString, initial);
        QFETCH(QStringList, labels);
        BaseInfoForm form;
        form.applyInitial(JsonBody(QJsonDocument::fromJson(initial.toUtf8()).object()));
        QCOMPARE(form.audience, labels);
    }

    void innovationTeamSurvivesTheDraft()
    {
        BaseInfoForm form;
        // The order matters further down: the names in the request follow the labels, so
        // MIDDLE_MANAGEMENT comes before EXECUTIVES.
        form.audience = {u"Innovation Team"_s, u"C-Level"_s};
        form.days = {QDate(2031, 3, 10)};
        const JsonBody map = form.toMap();
        // Through the draft's JSON and back.
        const QJsonObject stored = QJsonDocument::fromJson(map.toJson()).object();
        // A second, fresh form is needed here. Reusing the first one would pass even if the draft
        // had lost the labels, because its audience would still be set.
        BaseInfoForm resumed;
        resumed.applyInitial(BookingFlowState::orderedBaseInfo(stored));
        QCOMPARE(resumed.audience, form.audience);
        // The labels are the draft's alone: the request carries the names only.
        BookingFlowState state;
        state.baseInfo = map;
        const QJsonObject body = state.bookingBody().toObject();
        QVERIFY(!body.contains(BaseInfoForm::draftLabelsKey()));
        QCOMPARE(body.value(u"targetAudience"_s).toArray(), (QJsonArray{u"MIDDLE_MANAGEMENT"_s, u"EXECUTIVES"_s}));
        // The same base information now goes through the edit's body, which is built by a
        // different method than the new booking's body, so the draft's label key has to be kept
        // out of both.
        state.bookingId = u"bk-1"_s;
        QVERIFY(!state.editBody().toObject().contains(BaseInfoForm::draftLabelsKey()));
    }

    void initialDaysAndWindow_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("halfDay");
        QTest::addColumn<QList<QDate>>("days");
        QTest::addColumn<QString>("window");
        // Three rules in one row: a timestamp counts as its day, an unreadable entry is skipped
        // without losing the others, and the result is sorted, so the 10th comes before the 12th
        // although it was listed second.
        QTest::newRow("dates sorted") << u"{\"eventDates\":[\"2025-03-12\",\"2025-03-10T09:00:00Z\",\"junk\"]}"_s << false
                                      << QList<QDate>{QDate(2025, 3, 10), QDate(2025, 3, 12)} << QString();
        QTest::newRow("date alone") << u"{\"date\":\"2025-03-12\"}"_s << false << QList<QDate>{QDate(2025, 3, 12)} << QString();
        // A missing end is filled with the usual end of the flow, not with the start plus a
        // length. A half day starting at 10:00 ends at 13:00, where four hours would give 14:00;
        // the whole day in the next row ends at 19:00.
        QTest::newRow("start only, half day") << u"{\"startTime\":\"10:00\"}"_s << true << QList<QDate>{} << u"10:00-13:00"_s;
        QTest::newRow("start only, whole day") << u"{\"startTime\":\"10:00\"}"_s << false << QList<QDate>{} << u"10:00-19:00"_s;
        QTest::newRow("both") << u"{\"startTime\":\"14:00\",\"endTime\":\"18:30\"}"_s << true << QList<QDate>{} << u"14:00-18:30"_s;
        // A readable end is not enough. Without a usable start there is no window at all, rather
        // than one with a guessed start.
        QTest::newRow("unreadable start") << u"{\"startTime\":\"ten\",\"endTime\":\"18:30\"}"_s << true << QList<QDate>{} << QString();
        // With no hours in the initial data the window stays unset and no default is put in, so a
        // missing schedule can still be noticed by scheduleProblem().
        QTest::newRow("edit seed without schedule") << u"{\"requesterName\":\"Ana\"}"_s << true << QList<QDate>{} << QString();
    }
    void initialDaysAndWindow()
    {
        QFETCH(QString, initial);
        QFETCH(bool, halfDay);
        QFETCH(QList<QDate>, days);
        QFETCH(QString, window);
        BaseInfoForm form;
        // This has to be set before applyInitial(), which uses it to choose the end when the data
        // has a start alone. Set afterwards, the half day row would get the whole day's 19:00.
        form.halfDay = halfDay;
        form.applyInitial(JsonBody(QJsonDocument::fromJson(initial.toUtf8()).object()));
        QCOMPARE(form.days, days);
        QCOMPARE(form.window ? form.window->startText() + u"-"_s + form.window->endText() : QString(), window);
    }

    // The problems come one at a time and in a fixed order: days first, then missing hours, then
    // hours the wrong way round. Each step below repairs the problem just reported, which uncovers
    // the next one.
    void scheduleProblems()
    {
        BaseInfoForm form;
        QCOMPARE(form.scheduleProblem().value_or(QString()), u"Pick at least one day."_s);
        form.days = {QDate(2025, 3, 10)};
        QCOMPARE(form.scheduleProblem().value_or(QString()), u"Pick the hours."_s);
        // TimeWindow accepts an end before its start and keeps both values, so having a window
        // does not mean having a valid one. The order is checked separately.
        form.window = TimeWindow(t("23:00"), t("10:00"));
        QCOMPARE(form.scheduleProblem().value_or(QString()), u"The end has to come after the start."_s);
        form.window = TimeWindow(t("09:00"), t("13:00"));
        QVERIFY(!form.scheduleProblem());
    }

    void checksOfNext()
    {
        BaseInfoForm engagement;
        // Neither days nor hours are set here, yet check() has no entry for them: the schedule is
        // reported by scheduleProblem() alone. The expected keys are in alphabetical order, not in
        // the order of the form.
        QCOMPARE(engagement.check().keys(),
                 (QStringList{u"employeeId"_s, u"organizationName"_s, u"organizationType"_s, u"requesterName"_s,
                              u"targetAudience"_s, u"vertical"_s}));
        // Choosing OTHER adds a requirement that the empty form did not have: the free text that
        // says which type is meant.
        engagement.organizationType = u"OTHER"_s;
        QCOMPARE(engagement.check().value(u"organizationTypeOther"_s), u"Please specify organization type"_s);
        BaseInfoForm event;
        // An event is not asked for a vertical or an organization either. toMap() supplies those
        // values itself, as mapsOfAnEngagementAndAnEvent() shows.
        event.event = true;
        // An event asks for its name, never for an audience.
        QCOMPARE(event.check().keys(), (QStringList{u"employeeId"_s, u"eventName"_s, u"requesterName"_s}));
    }

    void mapsOfAnEngagementAndAnEvent()
    {
        // The same type gives a half day for an engagement and a whole day for an event further
        // down, so the first argument decides here. No hours are set in this test: the maps show
        // 09:00 to 13:00 for the engagement and 08:00 to 19:00 for the event.
        BaseInfoForm form = BaseInfoForm::forFlow(false, u"ORVO_VISIT"_s);
        QVERIFY(form.halfDay);
        form.requesterName = u"  Carla "_s;
        form.employeeId = u"123456"_s;
        form.vertical = u"BFSI"_s;
        form.organizationName = u"Acme"_s;
        form.organizationType = u"OTHER"_s;
        form.organizationTypeOther = u" Cooperative "_s;
        // A text of blanks counts as empty, so organizationDescription is missing from the
        // expected map instead of being sent as an empty string.
        form.organizationDescription = u"   "_s;
        form.objectiveInterest = u"See demos"_s;
        // Both labels map to TECHNICAL_TEAM. The name is sent once, while targetAudienceLabels
        // keeps both labels so that the draft can show the same choice again.
        form.audience = {u"Technology Leaders"_s, u"Technical Team"_s};
        form.techDomains = {u"iot"_s, u"cloud"_s};
        // The days are given out of order on purpose. The map sorts them, and "date" is the
        // earliest of them: 2031-03-10, not the first one entered.
        form.days = {QDate(2031, 3, 12), QDate(2031, 3, 10)};
        QCOMPARE(compact(form.toMap()),
                 uR"({"requesterName":"Carla","employeeId":"123456","vertical":"BFSI","organizationName":"Acme","organizationType":"OTHER","organizationTypeOther":"Cooperative","objectiveInterest":"See demos","targetAudience":["TECHNICAL_TEAM"],"targetAudienceLabels":["Technology Leaders","Technical Team"],"techDomains":["iot","cloud"],"date":"2031-03-10","eventDates":["2031-03-10","2031-03-12"],"startTime":"09:00","endTime":"13:00"})"_s);
        // Switching away from OTHER no longer sends the specified type; the draft still keeps it.
        form.organizationType = u"PARTNER"_s;
        QVERIFY(!form.toMap().contains(u"organizationTypeOther"_s));
        QCOMPARE(form.partial().value(u"organizationTypeOther"_s).toString(), u"Cooperative"_s);

        BaseInfoForm event = BaseInfoForm::forFlow(true, u"ORVO_VISIT"_s);
        QVERIFY(!event.halfDay);
        // The description and the objective are given but do not reach an event's map. The event's
        // name, trimmed to "Tech Talk", is sent a second time as the organization's name, with
        // fixed values for the vertical and the type.
        event.applyInitial(JsonBody(object(R"({"requesterName":"Rui","employeeId":"9","eventName":" Tech Talk ","organizationDescription":"x","objectiveInterest":"y","eventDates":["2031-05-05"]})")));
        QCOMPARE(compact(event.toMap()),
                 uR"({"requesterName":"Rui","employeeId":"9","vertical":"OTHERS","organizationName":"Tech Talk","organizationType":"OTHER","organizationTypeOther":"Orvo event","eventName":"Tech Talk","date":"2031-05-05","eventDates":["2031-05-05"],"startTime":"08:00","endTime":"19:00"})"_s);
    }

    void partialSnapshot()
    {
        BaseInfoForm form;
        // The snapshot holds what was filled in and nothing else. toMap() differs: it adds default
        // hours to a form that has none.
        QVERIFY(form.partial().isEmpty());
        form.requesterName = u" Carla "_s;
        QCOMPARE(compact(form.partial()), uR"({"requesterName":"Carla"})"_s);
        form.days = {QDate(2031, 3, 10)};
        form.window = TimeWindow(t("13:00"), t("12:00"));  // not valid: left out
        // These keys come in the order they were written, not alphabetically. One day gives both
        // "date" and "eventDates", and the reversed window leaves out startTime and endTime
        // together.
        QCOMPARE(form.partial().keys(), (QStringList{u"requesterName"_s, u"date"_s, u"eventDates"_s}));
    }

    void editSeedCarriesTheSchedule()
    {
        // The booking has a single date and also a list of days. The list decides: its two days
        // come back, sorted, and not just the 10th.
        const Booking b = Booking::fromJson(object(R"({"id":"bk-1","date":"2031-03-10","startTime":"09:00","endTime":"13:00",
            "eventDates":["2031-03-12","2031-03-10"],"kind":"ENGAGEMENT","engagementType":"INNOVATION_EXCHANGE",
            "requesterName":"Carla","organizationName":"Acme","targetAudience":["EXECUTIVES"],
            "createdAt":"2031-01-01T10:00:00Z","updatedAt":"2031-01-01T10:00:00Z"})"));
        const JsonBody seed = editBaseInfoSeed(b);
        BaseInfoForm form;
        form.applyInitial(seed);
        QCOMPARE(form.days, (QList<QDate>{QDate(2031, 3, 10), QDate(2031, 3, 12)}));
        // Checked before the window is read on the next line, because reading an empty optional is
        // undefined. QVERIFY leaves the test when it fails.
        QVERIFY(form.window);
        QCOMPARE(form.window->startText() + form.window->endText(), u"09:0013:00"_s);
        QVERIFY(!form.scheduleProblem());
        QCOMPARE(form.audience, QStringList{u"C-Level"_s});
    }

    // An edit sends back the audiences the form has no label for, whatever is done with the labels
    // it shows; they alone count as an audience for Next's check. Names outside the list are not
    // audiences and are not sent.
    void editKeepsAudiencesWithoutALabel_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("removedLabels");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("untouched") << u"[\"EXECUTIVES\",\"PARTNERS\"]"_s << QStringList{}
                                   << QStringList{u"EXECUTIVES"_s, u"PARTNERS"_s};
        // Removing "C-Level" takes EXECUTIVES away and nothing else. PARTNERS and STUDENTS have no
        // label, so the person editing cannot see them and must not lose them by changing what is
        // shown.
        QTest::newRow("shown label removed") << u"[\"EXECUTIVES\",\"PARTNERS\",\"STUDENTS\"]"_s << QStringList{u"C-Level"_s}
                                             << QStringList{u"PARTNERS"_s, u"STUDENTS"_s};
        // The form shows no audience at all here, but the three stored names still satisfy the
        // check for an audience. CELEBRITIES and TRAINEES are kept just as OTHER is, in the order
        // they were stored.
        QTest::newRow("only unlabelled") << u"[\"OTHER\",\"TRAINEES\",\"CELEBRITIES\"]"_s << QStringList{}
                                         << QStringList{u"OTHER"_s, u"TRAINEES"_s, u"CELEBRITIES"_s};
    }
    void editKeepsAudiencesWithoutALabel()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, removedLabels);
        QFETCH(QStringList, sent);
        // The row's list is put in for %1 as raw JSON, so it must be a complete array with its
        // quotes. The pointer from constData() stays valid because the temporary byte array lives
        // until the end of the whole statement.
        const Booking b = Booking::fromJson(object(QStringLiteral(R"({"id":"bk-1","date":"2031-03-10","startTime":"09:00",
            "endTime":"13:00","kind":"ENGAGEMENT","engagementType":"ORVO_VISIT","requesterName":"Carla","employeeId":"7",
            "vertical":"BFSI","organizationName":"Acme","organizationType":"PARTNER","targetAudience":%1,
            "createdAt":"2031-01-01T10:00:00Z","updatedAt":"2031-01-01T10:00:00Z"})").arg(stored).toUtf8().constData()));
        BaseInfoForm form = BaseInfoForm::forFlow(false, u"ORVO_VISIT"_s);
        form.applyInitial(editBaseInfoSeed(b));
        for (const QString& label : removedLabels) form.audience.removeAll(label);
        QVERIFY(!form.check().contains(u"targetAudience"_s));
        // Through the draft and into the edit's body.
        const QJsonObject stored2 = QJsonDocument::fromJson(form.toMap().toJson()).object();
        // The names without a label have to survive a second reading, this time from the draft
        // rather than from the booking. Sending the first form directly would not show whether
        // toMap() writes them and applyInitial() reads them again.
        BaseInfoForm resumed = BaseInfoForm::forFlow(false, u"ORVO_VISIT"_s);
        resumed.applyInitial(BookingFlowState::orderedBaseInfo(stored2));
        BookingFlowState state;
        state.bookingId = u"bk-1"_s;
        state.baseInfo = resumed.toMap();
        QCOMPARE(state.editBody().toObject().value(u"targetAudience"_s).toArray(), QJsonArray::fromStringList(sent));
    }

    void audienceNamesOutsideTheListAreDropped()
    {
        BaseInfoForm form;
        // Of the six entries two remain. "C-Level" is a label and not a name, the empty text and
        // the number are not names, and the second PARTNERS is a repeat.
        form.applyInitial(JsonBody(object(R"({"targetAudience":["EXECUTIVES","C-Level","",7,"PARTNERS","PARTNERS"]})")));
        QCOMPARE(form.audience, QStringList{u"C-Level"_s});
        QCOMPARE(form.unlabelledAudience, QStringList{u"PARTNERS"_s});
        // The names that have a label come first, followed by those without one.
        QCOMPARE(form.toMap().value(u"targetAudience"_s).toArray(), (QJsonArray{u"EXECUTIVES"_s, u"PARTNERS"_s}));
    }

    // ---- dates picker -----------------------------------------------------------------------

    void timeEditing_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("result");
        QTest::newRow("end inside") << u"09:00-13:00"_s << false << u"12:00"_s << u"09:00-12:00"_s;
        // An end at 08:00 would fall before the start at 09:00, so the whole window moves. Its
        // length is 4 hours, and the new start is 08:00 less 4 hours, 04:00.
        QTest::newRow("end before start keeps 4 h") << u"09:00-13:00"_s << false << u"08:00"_s << u"04:00-08:00"_s;
        QTest::newRow("start after end keeps 4 h") << u"09:00-13:00"_s << true << u"15:00"_s << u"15:00-19:00"_s;
        // Past midnight: the length stays and the window stays in the day.
        QTest::newRow("start late, end past midnight") << u"08:00-19:00"_s << true << u"23:00"_s << u"12:59-23:59"_s;
        // The limit can override the picked time. An end at 02:00 with a length of 4 hours would
        // start at 22:00 the day before, so the window is moved to begin at 00:00 and ends at
        // 04:00 instead of 02:00.
        QTest::newRow("end early, start before midnight") << u"09:00-13:00"_s << false << u"02:00"_s << u"00:00-04:00"_s;
        QTest::newRow("equal times keep the length") << u"09:00-13:00"_s << true << u"13:00"_s << u"13:00-17:00"_s;
        // This base ends one hour before it starts. The edit moves both times by the same amount,
        // 13:00 to 14:00 and 12:00 to 13:00, so the window stays the wrong way round and is left
        // for the schedule check to report.
        QTest::newRow("a bad base wraps as it is") << u"13:00-12:00"_s << true << u"14:00"_s << u"14:00-13:00"_s;
    }
    void timeEditing()
    {
        QFETCH(QString, base);
        QFETCH(bool, start);
        QFETCH(QString, picked);
        QFETCH(QString, result);
        // The text is cut by position: characters 0 to 4 are the start, the dash is at 5, and the
        // end begins at 6. A row with a different spelling of the hours would be read wrongly.
        const TimeWindow b(QTime::fromString(base.left(5), u"HH:mm"_s), QTime::fromString(base.mid(6), u"HH:mm"_s));
        const TimeWindow w = EventDates::edited(b, QTime::fromString(picked, u"HH:mm"_s), start);
        QCOMPARE(w.startText() + u"-"_s + w.endText(), result);
        // An edit keeps the window's length except when the picked time fits inside it, as the
        // 12:00 row does: 09:00 to 13:00 becomes 09:00 to 12:00. A new row that changes the length
        // has to be exempted here too.
        if (b.isValid()) QCOMPARE(w.minutes() == b.minutes() || picked == u"12:00"_s, true);
    }

    void presetsAndFreeHours()
    {
        EventDates dates({}, TimeWindow(t("09:00"), t("13:00")), true);
        QCOMPARE(dates.markedPreset(), std::optional<int>(0));
        // The window is still 09:00 to 13:00, the same as preset 0, but the preset is no longer
        // marked. Free hours are a state of their own and cannot be worked out from the window.
        dates.chooseOtherHours();
        QVERIFY(dates.freeHours());
        QVERIFY(!dates.markedPreset());
        dates.choosePreset(timePresets().at(1).window);
        QCOMPARE(dates.markedPreset(), std::optional<int>(1));
        EventDates none({}, std::nullopt, false);
        // Without a window there is nothing to edit, so choosing free hours first puts in the
        // whole day, 08:00 to 19:00.
        none.chooseOtherHours();
        QCOMPARE(none.window()->startText() + none.window()->endText(), u"08:0019:00"_s);
        // Hours outside the business day are accepted and flagged, not refused or moved. The start
        // is before the end, so the window becomes 07:30 to 19:00.
        none.setStart(t("07:30"));
        QVERIFY(none.window()->outsideBusinessHours());
    }

    void daysInOneDayAndSeveralDaysModes()
    {
        // The last argument sets the mode: true holds one day, false holds several. In the one-day
        // mode a second day is not swapped in; the first must be removed before another can be
        // added.
        EventDates one({}, std::nullopt, true);
        QVERIFY(one.canAdd());
        QVERIFY(one.add(QDate(2031, 3, 10)));
        QVERIFY(!one.canAdd());
        one.remove(QDate(2031, 3, 10));
        QVERIFY(one.canAdd());
        EventDates many({}, std::nullopt, false);
        QVERIFY(many.add(QDate(2031, 3, 12)));
        QVERIFY(many.add(QDate(2031, 3, 10)));
        // A day already in the list is refused with false, so the list holds no repeats. The
        // accepted days are kept sorted whatever the order they were added in.
        QVERIFY(!many.add(QDate(2031, 3, 12)));
        QCOMPARE(many.days(), (QList<QDate>{QDate(2031, 3, 10), QDate(2031, 3, 12)}));
    }

    void blockedDays_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<QDate>>("days");
        QTest::addColumn<QStringList>("preview");  // "yyyy-MM-dd roles", empty when not shown
        // 2031-03-10 is a Monday.
        QTest::newRow("event, one day: no preview") << u"ORVO_VISIT"_s << u"EVENT"_s << QList<QDate>{QDate(2031, 3, 10)} << QStringList{};
        QTest::newRow("event, two days") << u"ORVO_VISIT"_s << u"EVENT"_s << QList<QDate>{QDate(2031, 3, 10), QDate(2031, 3, 12)}
                                         << QStringList{u"2031-03-10 Event day"_s, u"2031-03-12 Event day"_s};
        // Setup falls on the working day before the event. The day before Monday the 10th is a
        // Sunday, so it goes back to Friday the 7th; teardown is simply Tuesday the 11th.
        QTest::newRow("exchange on a Monday: setup on Friday")
            << u"INNOVATION_EXCHANGE"_s << u"ENGAGEMENT"_s << QList<QDate>{QDate(2031, 3, 10)}
            << QStringList{u"2031-03-07 Setup"_s, u"2031-03-10 Event day"_s, u"2031-03-11 Teardown"_s};
        QTest::newRow("exchange on a Friday: teardown on Monday")
            << u"HACKATHON"_s << u"ENGAGEMENT"_s << QList<QDate>{QDate(2031, 3, 14)}
            << QStringList{u"2031-03-13 Setup"_s, u"2031-03-14 Event day"_s, u"2031-03-17 Teardown"_s};
        // Tuesday the 11th is the teardown of Monday's event and the setup of Wednesday's. It
        // appears once with both roles, so a day is not listed twice.
        QTest::newRow("Monday and Wednesday: Tuesday both")
            << u"INNOVATION_EXCHANGE"_s << u"ENGAGEMENT"_s << QList<QDate>{QDate(2031, 3, 10), QDate(2031, 3, 12)}
            << QStringList{u"2031-03-07 Setup"_s, u"2031-03-10 Event day"_s, u"2031-03-11 Setup + Teardown"_s,
                           u"2031-03-12 Event day"_s, u"2031-03-13 Teardown"_s};
    }
    void blockedDays()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(QList<QDate>, days);
        QFETCH(QStringList, preview);
        EventDates dates(days, std::nullopt, false);
        QStringList shown;
        // previewShown() has to be asked first, because it decides whether the list is meant to be
        // seen. When it says no, the list stays empty and matches the rows that expect no preview.
        if (dates.previewShown(type, kind))
            for (const OccupiedDay& d : dates.blockedDays(type, kind))
                shown << d.day.date().toString(u"yyyy-MM-dd"_s) + u" "_s + roleLabels(d.roles);
        QCOMPARE(shown, preview);
    }

    void ownerValuesReplaceOnlyWhatChanged()
    {
        EventDates dates({QDate(2031, 3, 10)}, TimeWindow(t("09:00"), t("13:00")), false);
        // The hours still equal a preset, so the free hours chosen here are the state that could
        // be lost when the owner sends the same values back.
        dates.chooseOtherHours();
        // The owner hands back what the picker reported: nothing changes, free hours stay.
        dates.takeFromOwner({QDate(2031, 3, 10)}, {QDate(2031, 3, 10)}, TimeWindow(t("09:00"), t("13:00")),
                            TimeWindow(t("09:00"), t("13:00")));
        QVERIFY(dates.freeHours());
        // The owner replaces the window (a quick fill): free hours go off.
        dates.takeFromOwner({QDate(2031, 3, 10)}, {QDate(2031, 3, 11)}, TimeWindow(t("09:00"), t("13:00")),
                            TimeWindow(t("08:00"), t("19:00")));
        QVERIFY(!dates.freeHours());
        QCOMPARE(dates.days(), QList<QDate>{QDate(2031, 3, 11)});
        // The new window, 08:00 to 19:00, is the third preset. With free hours off, the preset is
        // found from the window again and gets marked.
        QCOMPARE(dates.markedPreset(), std::optional<int>(2));
    }

    // ---- attendees --------------------------------------------------------------------------

    void attendeeChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("nameMessage");
        QTest::addColumn<QString>("emailMessage");
        QTest::newRow("fine") << u" Ana "_s << u"ana@acme.com"_s << QString() << QString();
        // Blank texts get the message for a missing value, not the one for a value that is too
        // short or malformed. The order of the checks decides which message is seen.
        QTest::newRow("blank") << u"  "_s << u" "_s << u"Name is required"_s << u"Email is required"_s;
        // The length is counted after trimming: " A " has three characters but counts as one. The
        // address next to it shows that capitals and one-letter parts are accepted.
        QTest::newRow("one character") << u" A "_s << u"A@B.CO"_s << u"At least 2 characters"_s << QString();
        QTest::newRow("no dot after @") << u"Ana"_s << u"ana@acme"_s << QString() << u"Invalid email"_s;
        QTest::newRow("blank inside") << u"Ana"_s << u"ana maria@acme.com"_s << QString() << u"Invalid email"_s;
        QTest::newRow("tab inside") << u"Ana"_s << u"ana\t@acme.com"_s << QString() << u"Invalid email"_s;
        QTest::newRow("two at signs") << u"Ana"_s << u"ana@x@acme.com"_s << QString() << u"Invalid email"_s;
        QTest::newRow("nothing before @") << u"Ana"_s << u"@acme.com"_s << QString() << u"Invalid email"_s;
        QTest::newRow("dot at the end") << u"Ana"_s << u"ana@acme."_s << QString() << u"Invalid email"_s;
        // Blanks around an address are trimmed before the check, while a blank or a tab inside it
        // is an error, as in the rows above.
        QTest::newRow("sub-domains") << u"Ana"_s << u" ana@mail.acme.co.uk "_s << QString() << QString();
    }
    void attendeeChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, nameMessage);
        QFETCH(QString, emailMessage);
        QCOMPARE(attendee_rules::checkName(name).value_or(QString()), nameMessage);
        QCOMPARE(attendee_rules::checkEmail(email).value_or(QString()), emailMessage);
    }

    void attendeeObjects()
    {
        // The position may arrive under "role" alone. It is read into position and written back
        // under both keys, so a reader of either one finds it.
        const AttendeeEntry fromRole = AttendeeEntry::fromJson(object(R"({"name":"Ana","email":"a@b.co","role":"CTO"})"));
        QCOMPARE(fromRole.position, u"CTO"_s);
        QCOMPARE(compact(fromRole.toJson()), uR"({"name":"Ana","email":"a@b.co","position":"CTO","role":"CTO"})"_s);
        // A position of blanks leaves out both keys, while the name is trimmed to "Bo".
        const AttendeeEntry blankPosition{u" Bo "_s, u"b@c.de"_s, u"   "_s};
        QCOMPARE(compact(blankPosition.toJson()), uR"({"name":"Bo","email":"b@c.de"})"_s);
        // A position on its own makes an entry count as filled in, even with no name or email. Of
        // the three entries counted below, the wholly empty one is the one left out.
        const AttendeeEntry onlyPosition{QString(), QString(), u"CTO"_s};
        QVERIFY(!onlyPosition.isBlank());
        QCOMPARE(attendee_rules::filledCount({AttendeeEntry{}, onlyPosition, fromRole}), 2);
    }

    // ---- questionnaire ----------------------------------------------------------------------

    void answersPerType()
    {
        const QList<Question> qs{question(u"t"_s, Question::Type::text, false),
                                 question(u"s"_s, Question::Type::singleChoice, false, {u"A"_s, u"B"_s}),
                                 question(u"m"_s, Question::Type::multipleChoice, false, {u"A"_s, u"B"_s}),
                                 question(u"y"_s, Question::Type::yesNo, false),
                                 question(u"x"_s, Question::Type::unknown, true)};
        QuestionnaireAnswers a;
        a.seed(qs, {});
        // Unanswered: empty texts, the optional yes/no one included (not "No"); unknown types absent.
        QCOMPARE(a.answers(qs), object(R"({"t":"","s":"","m":"","y":""})"));
        QVERIFY(a.partial(qs).isEmpty());
        // The question of the unknown type is required, but it is not reported as missing. It has
        // no answer to give, so reporting it would block the step for good.
        QVERIFY(!a.firstMissing(qs));
        a.setText(u"t"_s, u"  free  "_s);
        a.choose(u"s"_s, u"B"_s);
        // The choices are joined in the order they were made, not in the order of the options: B
        // is chosen before A, and the answer is "B, A".
        a.toggle(u"m"_s, u"B"_s);
        a.toggle(u"m"_s, u"A"_s);
        a.setYesNo(u"y"_s, QuestionnaireAnswers::YesNo::no);
        QCOMPARE(a.answers(qs), object(R"({"t":"free","s":"B","m":"B, A","y":"No"})"));
        QCOMPARE(a.partial(qs), a.answers(qs));
    }

    void firstMissingRequired_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << int(Question::Type::text) << u"This question is required"_s;
        QTest::newRow("yes/no") << int(Question::Type::yesNo) << u"Please answer: %s"_s;
        QTest::newRow("single") << int(Question::Type::singleChoice) << u"Please select an option for: %s"_s;
        QTest::newRow("multiple") << int(Question::Type::multipleChoice) << u"Please select at least one option for: %s"_s;
    }
    void firstMissingRequired()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        // The optional question stands first and is unanswered too. It has to be passed over, so
        // that the second, required one is reported.
        const QList<Question> qs{question(u"a"_s, Question::Type::text, false), question(u"b"_s, Question::Type(type), true, {u"X"_s})};
        QuestionnaireAnswers a;
        a.seed(qs, {});
        const auto missing = a.firstMissing(qs);
        QVERIFY(missing);
        // The message and the question's text come back separately. Where the message has a %s,
        // the text still has to be put in by the caller.
        QCOMPARE(missing->first, message);
        QCOMPARE(missing->second, u"Q b"_s);
        if (Question::Type(type) == Question::Type::multipleChoice) {
            a.toggle(u"b"_s, u"X"_s);
            QVERIFY(!a.firstMissing(qs));
            // Choosing the same option twice takes it away again. An emptied choice must count as
            // unanswered, exactly as if nothing had been chosen.
            a.toggle(u"b"_s, u"X"_s);  // toggled off again
            QCOMPARE(a.firstMissing(qs)->first, message);
        }
    }

    void choicesSurviveTheDraft_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("plain") << QStringList{u"A"_s, u"B"_s} << u"B, A"_s << QStringList{u"B"_s, u"A"_s};
        // The separator also occurs inside an option. Cutting at each ", " would give AI, Cloud
        // and hybrid, and "Cloud" is even an option itself; the longer match, "Cloud, hybrid", has
        // to win.
        QTest::newRow("an option with \", \"") << QStringList{u"Cloud, hybrid"_s, u"Cloud"_s, u"AI"_s} << u"AI, Cloud, hybrid"_s
                                              << QStringList{u"AI"_s, u"Cloud, hybrid"_s};
        // At the start of the text the long option does not fit, because "Cloud" is followed by
        // another "Cloud", so the short one is taken. The rest is "Cloud, hybrid", which matches
        // the long option before "Cloud" and "hybrid" are considered.
        QTest::newRow("both the short and the long one") << QStringList{u"Cloud, hybrid"_s, u"Cloud"_s, u"hybrid"_s}
                                                         << u"Cloud, Cloud, hybrid"_s
                                                         << QStringList{u"Cloud"_s, u"Cloud, hybrid"_s};
        QTest::newRow("a piece naming no option is kept") << QStringList{u"A"_s} << u"A, Gone"_s << QStringList{u"A"_s, u"Gone"_s};
    }
    void choicesSurviveTheDraft()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, stored);
        QFETCH(QStringList, chosen);
        const QList<Question> qs{question(u"m"_s, Question::Type::multipleChoice, true, options)};
        QuestionnaireAnswers a;
        a.seed(qs, QJsonObject{{u"m"_s, stored}});
        QCOMPARE(a.multiple(u"m"_s), chosen);
        // The stored text has to come back unchanged, including a piece such as "Gone" that is no
        // longer an option. Resuming a draft must not alter an answer by itself.
        QCOMPARE(a.answers(qs).value(u"m"_s).toString(), stored);
    }

    void seedsPerType()
    {
        const QList<Question> qs{question(u"s"_s, Question::Type::singleChoice, true, {u"A"_s}),
                                 question(u"y"_s, Question::Type::yesNo, true), question(u"n"_s, Question::Type::yesNo, true),
                                 question(u"o"_s, Question::Type::yesNo, false), question(u"e"_s, Question::Type::yesNo, false)};
        QuestionnaireAnswers a;
        // The yes/no seeds cover four cases: "Yes" is yes, "maybe" is read as No, and both the
        // empty text and a missing value, as for "o", stay unanswered.
        a.seed(qs, object(R"({"s":"Not an option","y":"Yes","n":"maybe","e":""})"));
        // A value that is not an option stays and is sent unchanged; a yes/no question sent
        // unanswered (the empty text) comes back unanswered, not as "No".
        QCOMPARE(a.answers(qs), object(R"({"s":"Not an option","y":"Yes","n":"No","o":"","e":""})"));
        QVERIFY(!a.yesNo(u"e"_s));
        QVERIFY(!a.partial(qs).contains(u"e"_s));
    }

    void questionsOfAReply()
    {
        // A reply without a questionnaire gives no value at all, so the caller can tell it apart
        // from a list of questions.
        QVERIFY(!questionsFromReply(object(R"({"data":[]})")));
        // The number and the entry without an id are skipped, and the other two remain. The type
        // "rating" is not known, but its question is kept along with the type's name as it was
        // sent.
        const auto qs = questionsFromReply(object(R"({"questionnaire":[{"id":"a","question":"A?","type":"rating"},
            {"id":"b","question":"B?","type":"yes_no","required":true},7,{"question":"no id"}]})"));
        QVERIFY(qs);
        QCOMPARE(qs->size(), 2);
        QCOMPARE(qs->at(0).type, Question::Type::unknown);
        QCOMPARE(qs->at(0).typeName, u"rating"_s);
        QVERIFY(qs->at(1).required);
    }

    // ---- area brief -------------------------------------------------------------------------

    void areaBrief()
    {
        AreaBrief brief = AreaBrief::fromJson(object(R"({"MARKETING":{"itens":{"needs_food":true,"needs_travel":false}}})"));
        QVERIFY(brief.isOn(ApprovalArea::marketing, u"needs_food"_s));
        // Switching on a signal that was stored as false puts it in the report as true. Signals
        // that are off are left out, as the steps below show.
        brief.toggle(ApprovalArea::marketing, u"needs_travel"_s);
        QCOMPARE(compact(brief.report()), uR"({"MARKETING":{"itens":{"needs_food":true,"needs_travel":true}}})"_s);
        // Changes in any order report in the order BUSINESS, MARKETING, TECH_DESIGN.
        brief.setNote(ApprovalArea::techDesign, u"  build it  "_s);
        brief.setNote(ApprovalArea::business, u"   "_s);
        brief.toggle(ApprovalArea::business, u"deal_in_play"_s);
        QCOMPARE(compact(brief.report()),
                 uR"({"BUSINESS":{"itens":{"deal_in_play":true}},"MARKETING":{"itens":{"needs_food":true,"needs_travel":true}},"TECH_DESIGN":{"notas":"build it"}})"_s);
        brief.toggle(ApprovalArea::business, u"deal_in_play"_s);
        // set() gives a fixed value where toggle() reverses the current one. Once its last signal
        // is off and it has no note, an area disappears from the report, which ends up empty.
        brief.set(ApprovalArea::marketing, u"needs_food"_s, false);
        brief.set(ApprovalArea::marketing, u"needs_travel"_s, false);
        brief.setNote(ApprovalArea::techDesign, QString());
        QVERIFY(brief.report().isEmpty());
        // A note that is too long is cut to the limit when it is set, rather than refused, so
        // note() gives back a shorter text than the one passed in.
        brief.setNote(ApprovalArea::marketing, QString(1200, u'x'));
        QCOMPARE(brief.note(ApprovalArea::marketing).size(), AreaBrief::kNoteLimit);
        // A key without a signal of its own stays while on.
        const AreaBrief kept = AreaBrief::fromJson(object(R"({"BUSINESS":{"itens":{"legacy":true}}})"));
        QCOMPARE(compact(kept.report()), uR"({"BUSINESS":{"itens":{"legacy":true}}})"_s);
    }

    // ---- checklists and catalogues ----------------------------------------------------------

    void areasAndWireNames()
    {
        QCOMPARE(areaFromWire(u"TECH_DESIGN"_s), std::optional(ApprovalArea::techDesign));
        // Names must match exactly, including capitals. Anything else, the empty text among it,
        // gives no area instead of a default one.
        for (const QString& bad : {u"tech_design"_s, u"Business"_s, QString()}) QVERIFY(!areaFromWire(bad));
        QList<ApprovalArea> areas = requiredAreas();
        // Changes the local copy and nothing else. The next line checks that the list handed out
        // afterwards is still complete.
        areas.removeFirst();
        QCOMPARE(requiredAreas(), (QList<ApprovalArea>{ApprovalArea::business, ApprovalArea::marketing, ApprovalArea::techDesign}));
        QList<ApprovalArea> order;
        for (const auto& entry : checklistByArea().areas) order << entry.first;
        // The checklists run in the reverse of the order in requiredAreas(). An index into one
        // list must not be used for the other; look the area up by its value.
        QCOMPARE(order, (QList<ApprovalArea>{ApprovalArea::techDesign, ApprovalArea::marketing, ApprovalArea::business}));
    }

    void checklistTable_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("items");
        QTest::addColumn<QStringList>("requiredFields");
        QTest::newRow("tech & design") << int(ApprovalArea::techDesign) << QStringList{u"Experiences to deliver"_s, u"Readiness"_s} << 17
                                       << QStringList{};
        QTest::newRow("marketing") << int(ApprovalArea::marketing)
                                   << QStringList{u"Funding"_s, u"Space"_s, u"Furniture & equipment"_s, u"Food & beverage"_s,
                                                  u"Logistics"_s, u"Materials"_s}
                                   << 22 << QStringList{u"qarn"_s};
        QTest::newRow("business") << int(ApprovalArea::business) << QStringList{u"Problem statement"_s, u"Validation"_s, u"Outcomes"_s}
                                  << 8 << QStringList{};
    }
    void checklistTable()
    {
        QFETCH(int, area);
        QFETCH(QStringList, groups);
        QFETCH(int, items);
        QFETCH(QStringList, requiredFields);
        QStringList titles, required;
        for (const ChecklistGroup& g : checklistByArea().of(ApprovalArea(area))) {
            titles << g.title;
            for (const ChecklistField& f : g.fields)
                if (f.required) required << f.key;
        }
        QCOMPARE(titles, groups);
        // The count covers the whole area, not one group. For tech & design the 17 items include
        // the 12 experiences checked in catalogues().
        QCOMPARE(checklistByArea().itemCount(ApprovalArea(area)), items);
        QCOMPARE(required, requiredFields);
    }

    void catalogues()
    {
        const QList<ChecklistGroup> tech = checklistByArea().of(ApprovalArea::techDesign);
        QStringList experienceKeys, itemKeys;
        for (const CatalogueOption& o : experienceCatalogue()) experienceKeys << o.key;
        for (const ChecklistItem& i : tech.first().items) {
            itemKeys << i.key;
            QVERIFY(i.hint);
        }
        QCOMPARE(experienceKeys.size(), 12);
        // The first group's items must have the same keys in the same order as the experience
        // catalogue. An experience added to one of them has to be added to the other, and the
        // count of 12 above changes with it.
        QCOMPARE(itemKeys, experienceKeys);
        QVERIFY(tech.first().fields.isEmpty());
        QVERIFY(checklistByArea().of(ApprovalArea::business).first().fields.isEmpty());
        QCOMPARE(domainCatalogue().size(), 11);
        QCOMPARE(findOption(domainCatalogue(), u"xr"_s)->label, u"XR — AR, VR and MR"_s);
        // Keys are matched with their case, so "XR" finds nothing although "xr" does.
        QVERIFY(!findOption(domainCatalogue(), u"XR"_s));
        // Index 1 is the marketing area's second group, "Space" in checklistTable_data(). Moving
        // the groups around breaks this line as well as that table.
        QCOMPARE(checklistByArea().of(ApprovalArea::marketing).at(1).fields.first().kind, ChecklistFieldKind::rooms);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it. Without that include the class's meta-object is not compiled and linking fails.
ORVO_TEST_GUILESS_MAIN(TestBookingFlowStepRules)
#include "tst_booking_flow_step_rules.moc"
