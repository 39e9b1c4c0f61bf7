// The booking flow's data steps in the running application against the stand-in backend: a whole
// engagement flow and a whole event flow from the entry page to the posted body, an edit that
// changes only the attendees, the dates picker's calendar sheet and hours, the base information's
// checks, and the process explainer. With ORVO_SHOTS_DIR set, each step is also saved as a picture.
#include "booking_flow/base_info_form.h"
#include "booking_flow/booking_flow_parts.h"
#include "booking_flow/ui/area_brief_section.h"
#include "booking_flow/ui/attendees_step.h"
#include "booking_flow/ui/base_info_step.h"
#include "booking_flow/ui/booking_flow_launch.h"
#include "booking_flow/ui/book_screen.h"
#include "booking_flow/ui/event_dates_picker.h"
#include "booking_flow/ui/flow_chip.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/flow_steps.h"
#include "booking_flow/ui/process_explainer.h"
#include "booking_flow/ui/questionnaire_step.h"
#include "booking_flow/ui/step_form.h"
#include "bookings/booking.h"
#include "core/l10n/l10n.h"
#include "core/theme_provider.h"
#include "fake_clock.h"
#include "fake_flow_steps.h"
#include "shell/registry.h"
#include "shell_fixture.h"
#include "stand_in_data.h"
#include "ui/adaptive_panel.h"
#include "ui/panel_route.h"
#include "ui/style.h"
#include "test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace orvo;
using namespace orvo::areas;
using namespace Qt::StringLiterals;

namespace {

// Gives the first child of that name a user could act on now. A panel on its way out can still be
// visible, so anything whose PanelRoute is closing is skipped; without that, a step opened again
// under the same name could be mistaken for the one that is leaving. A null name matches children
// of any name.
template <typename T>
T* visible(QWidget* root, const QString& name)
{
    for (T* w : root->findChildren<T*>(name)) {
        const PanelRoute* route = PanelRoute::of(w);
        if (w->isVisible() && !(route && route->isClosing())) return w;
    }
    return nullptr;
}

// Text that does not parse, or whose top level is not an object, gives an empty object and no
// error. The tests therefore compare the two key lists besides the values: a loop over an empty
// expected object would check nothing.
QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// The keys of a JSON object's first level, in the order they were sent.
QStringList topLevelKeys(const QByteArray& json)
{
    // QJsonObject hands its keys back sorted, so the order sent can only be read from the raw
    // bytes. The text is taken to be one object. For {"a":"x","b":{"c":2}} the scan records a,
    // passes over x because no key is expected there, records b, passes over c at depth 2, and
    // returns a, b.
    QStringList keys;
    int depth = 0;
    bool inString = false, escaped = false, expectKey = false;
    QByteArray current;
    for (char c : json) {
        if (inString) {
            // An escaped character never ends the string, so a quote or brace inside a value
            // cannot upset the depth. Escapes are copied as they stand, not decoded.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') {
                inString = false;
                // A closing string is a key only after the object's opening brace or a comma at
                // depth 1. Clearing expectKey below keeps the value that follows from being taken
                // for the next key.
                if (expectKey && depth == 1) keys << QString::fromUtf8(current);
                expectKey = false;
                continue;
            }
            current += c;
        } else if (c == '"') {
            inString = true;
            current.clear();
        } else if (c == '{' || c == '[') {
            // The depth goes up first and is then compared, so only the outermost brace makes a
            // key expected. An inner object or array turns the expectation off until the next
            // comma at depth 1.
            expectKey = ++depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

// Replaces what the field holds: everything is selected and deleted before the text is typed, so
// an empty text leaves the field cleared. The keys go in one by one, which lets the field's own
// handling run on each of them, as with the event name's first letter. An editor that is not a
// QLineEdit must be a QPlainTextEdit. A failed QVERIFY returns from this helper only; the calling
// test goes on.
void type(StepField* field, const QString& text)
{
    QVERIFY(field);
    QWidget* editor = field->editor();
    editor->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
    else static_cast<QPlainTextEdit*>(editor)->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
}

// Chooses the item whose data is `value` by keyboard, as a person does with a closed drop-down.
void choose(QComboBox* box, const QString& value)
{
    QVERIFY(box);
    box->setFocus();
    const int target = box->findData(value);
    QVERIFY(target >= 0);
    // Home gives a known start, so the number of Down presses equals the wanted index: index 2
    // takes two. QComboBox steps over disabled items, and the comparison at the end catches a list
    // where presses and index no longer agree.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < target; ++i) QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), target);
}

}  // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after every data row,
// and feeds a test from the slot of the same name ending in _data. The helpers above the slots are
// plain members, so they are not run as tests.
class TestBookingFlowStepFlows : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ShellFixture> f;
    // Set only by the test that has to move time by hand; null in the others. cleanup() drops it
    // after the application.
    std::unique_ptr<test::FakeClock> clock;
    // Filled by startOnTheBookingPage() and read by the tests that need the signed-in user's id,
    // such as for the draft's preference key or a booking's creator.
    QString userId;
    // The answers the day asker set in init() will give, taken from the front. When the list is
    // empty the asker answers with no day, as a sheet closed without a choice would.
    QList<QDate> daysToPick;
    // Read once, when the test object is made. Empty means no pictures, and then the two whole
    // flows also run without their light row.
    QString shotsDir = qEnvironmentVariable("ORVO_SHOTS_DIR");

    // The user and the stored session have to exist before start(), so that the application comes
    // up signed in and on the booking page. QVERIFY cannot be used in a function that returns a
    // value, so a failed start or a page that does not appear within qWaitFor's time gives
    // nullptr, and each caller checks for it.
    BookScreen* startOnTheBookingPage(QSize size = {1280, 820})
    {
        userId = f->addUser(u"carla.user"_s, u"USER"_s);
        f->storeSessionOf(userId);
        if (!f->start(size)) return nullptr;
        BookScreen* page = nullptr;
        if (!QTest::qWaitFor([&] { return (page = f->page<BookScreen>()) != nullptr; })) return nullptr;
        return page;
    }
    // Clicks the middle of the widget, the default position of QTest::mouseClick. A null widget,
    // such as one waitFor() did not find, fails the test here instead of crashing.
    void tap(QWidget* w)
    {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // A check box is ticked on its box, at the left.
    void tick(QCheckBox* box)
    {
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // Polls visible() over the whole application until the widget shows up. QTRY_VERIFY2 leaves
    // with a bare return on failure, which does not compile in a function with a result, so it
    // sits in a lambda called at once. On a timeout the failure is recorded with the name and
    // nullptr comes back.
    template <typename T = QWidget>
    T* waitFor(const QString& name)
    {
        T* found = nullptr;
        [&] { QTRY_VERIFY2((found = visible<T>(f->app.get(), name)), qPrintable(name)); }();
        return found;
    }
    // Presses the step's own flowNext button. Whether the flow moves on is for the caller to
    // check: a step that finds errors stays where it is.
    void next(QWidget* step)
    {
        QPushButton* button = visible<QPushButton>(step, u"flowNext"_s);
        QVERIFY(button);
        // Steps in a scrolling dialog: the footer is on screen, whatever the scroll.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Saves the window as ORVO_SHOTS_DIR/<name>.png when pictures are asked for.
    void shot(const QString& name, QWidget* scrollTo = nullptr)
    {
        if (shotsDir.isEmpty()) return;
        // Every scrolling area around the widget brings it into view.
        for (QWidget* w = scrollTo ? scrollTo->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(scrollTo, 0, 20);
        QTest::qWait(350);  // animations settle before the picture (pictures only)
        QDir().mkpath(shotsDir);
        f->app->grab().save(shotsDir + u'/' + name + u".png"_s);
    }
    // The provider can only toggle, so the current theme is compared first; calling this twice
    // with the same value changes nothing the second time.
    void setDark(bool dark)
    {
        if (ThemeProvider* theme = ThemeProvider::current(); theme && ThemeProvider::currentIsDark() != dark) theme->toggleTheme();
    }
    // Queues one day as the asker's next answer and presses the picker's add button, which asks
    // for it. The answer comes through a coroutine, so the day is waited for. Any days still
    // queued from before are replaced.
    void pickDay(EventDatesPicker* picker, const QDate& day)
    {
        daysToPick = {day};
        tap(picker->addButton());
        QTRY_VERIFY(picker->state().days().contains(day));
    }

    // Fills the base information of an engagement, as a person does.
    void fillEngagementBaseInfo(BaseInfoStep* step)
    {
        type(step->field(u"requesterName"_s), u"Carla Souza"_s);
        type(step->field(u"employeeId"_s), u"123456"_s);
        choose(step->verticalBox(), u"MANUFACTURING"_s);
        type(step->field(u"organizationName"_s), u"Metalurgica Aurora"_s);
        // OTHER asks for a free text of its own, so the type is chosen first and the text for it
        // typed after. The request carries both, as organizationType and organizationTypeOther.
        choose(step->organizationTypeBox(), u"OTHER"_s);
        type(step->field(u"organizationTypeOther"_s), u"Cooperative"_s);
        type(step->field(u"objectiveInterest"_s), u"See a digital twin of the press line"_s);
        tap(step->audienceField());
        auto* dialog = waitFor<AudienceDialog>(u"audienceDialog"_s);
        // The dialog shows labels while the request carries codes: these two ticks are posted as
        // MIDDLE_MANAGEMENT and EXECUTIVES. The chips are counted after Done because the choice
        // reaches the step only once the dialog has closed.
        tick(dialog->box(u"Innovation Team"_s));
        tick(dialog->box(u"C-Level"_s));
        tap(dialog->findChild<QPushButton*>(u"audienceDone"_s));
        QTRY_COMPARE(step->audienceChips().size(), 2);
        // The outer loop runs over the keys so that the chips are tapped in this order whatever
        // their order on screen; the engagement test expects digital_twin before iot in the body.
        for (const QString& key : {u"digital_twin"_s, u"iot"_s})
            for (FlowChip* chip : step->domainChips())
                if (chip->property("key").toString() == key) tap(chip);
        tap(step->areaBrief()->chip(ApprovalArea::marketing, u"needs_food"_s));
        type(step->areaBrief()->note(ApprovalArea::techDesign), u"  A live model of line 3  "_s);
    }

private slots:
    void init()
    {
        // The tests compare English texts and find the time asker's question by its English help
        // text, so the language is set before the application is built. This also undoes a change
        // left by a language test that stopped halfway.
        L10n::setLanguage(u"en"_s);
        f = std::make_unique<test::ShellFixture>();
        // The fit assessment is another step's: a stand-in hands its record over.
        FlowSteps::set(FlowStep::fit, [](const StepInputs& in, QScrollArea*, QWidget* parent) { return new test::FakeFlowStep(in, parent); });
        daysToPick.clear();
        // The picker keeps its asker in a static place shared by all pickers, so this one replaces
        // the calendar sheet for every picker until cleanup(). The body has no co_await: a queued
        // day is handed back without any sheet opening.
        EventDatesPicker::setDayAsker([this](QWidget*, bool) -> QCoro::Task<std::optional<QDate>> {
            if (daysToPick.isEmpty()) co_return std::nullopt;
            co_return daysToPick.takeFirst();
        });
    }
    void cleanup()
    {
        // Everything set statically goes back here and not at the end of a test, since a failed
        // check returns from the test early. Empty askers bring the picker's own sheets back.
        EventDatesPicker::setDayAsker({});
        EventDatesPicker::setTimeAsker({});
        setStepQuickFillForTesting(std::nullopt);
        // reset() also takes away the replacement for the fit step; registering the built steps
        // again leaves the table as the next init() expects it.
        FlowSteps::reset();
        registerBuiltFlowSteps();
        // The application goes before the clock, because its offline checks may still be waiting
        // on that clock. Swapping the two lines would leave them with a clock that is gone.
        f.reset();
        clock.reset();
    }

    // The theme has no part in the posted body, so a plain run does this long flow once, in dark.
    // The light row is there for its pictures.
    void engagementFlowFromTheEntryPageToItsRequest_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        if (!shotsDir.isEmpty()) QTest::newRow("light") << false;
    }
    void engagementFlowFromTheEntryPageToItsRequest()
    {
        QFETCH(bool, dark);
        const QString theme = dark ? u"dark"_s : u"light"_s;
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        setDark(dark);
        // Card 0 starts an engagement and card 1 an event. The engagement has five steps here: the
        // fit, the type, the base information, the attendees and the questionnaire.
        tap(page->cards().at(0));
        tap(waitFor<QPushButton>(u"fakeDone"_s));  // the fit
        tap(waitFor<QWidget>(u"engagementType-HACKATHON"_s));
        next(waitFor<QWidget>(u"engagementTypeStep"_s));

        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        QCOMPARE(base->frame()->stepLabelText(), u"STEP 3 OF 5"_s);
        // The smart seed: the user's name and the fit's organisation and vertical.
        QCOMPARE(base->field(u"requesterName"_s)->text(), u"Carla"_s);
        QCOMPARE(base->field(u"organizationName"_s)->text(), u"Acme"_s);
        QCOMPARE(base->verticalBox()->currentData().toString(), u"BFSI"_s);
        shot(u"01-base-info-empty-"_s + theme);
        fillEngagementBaseInfo(base);
        // A hackathon takes whole days: several days, All day by default, setup and teardown shown.
        EventDatesPicker* dates = base->datesPicker();
        // The days are picked latest first on purpose. The body is expected to have them in order,
        // with the earliest, 2031-03-10, also as its date.
        QVERIFY(!dates->state().oneDay());
        pickDay(dates, QDate(2031, 3, 12));
        pickDay(dates, QDate(2031, 3, 10));
        QCOMPARE(dates->dayChips().size(), 2);
        tap(dates->hourCards().at(2));  // All day
        // Two picked days block five. The 10th takes the 9th and the 11th around it, the 12th
        // takes the 11th and the 13th; the 11th counts once, which leaves 9 to 13 March. The third
        // preview row is that shared day: teardown of the first and setup of the second.
        QCOMPARE(dates->previewHeading(), u"This will block 5 day(s)"_s);
        QVERIFY(dates->previewRows().at(2).endsWith(u"Setup + Teardown"_s));
        shot(u"02-base-info-filled-"_s + theme, base->field(u"objectiveInterest"_s));
        shot(u"03-dates-"_s + theme, dates);
        shot(u"04-area-brief-"_s + theme, base->areaBrief());
        next(base);

        auto* attendees = waitFor<AttendeesStep>(u"attendeesStep"_s);
        QCOMPARE(attendees->frame()->stepLabelText(), u"STEP 4 OF 5"_s);
        // The name is typed in small letters and is expected as "Ana Lima" in the body, while the
        // position "cto" is expected unchanged, in both position and role.
        type(attendees->cards().first()->nameField(), u"ana lima"_s);
        type(attendees->cards().first()->emailField(), u"ana.lima@aurora.com.br"_s);
        type(attendees->cards().first()->positionField(), u"cto"_s);
        tap(attendees->addButton());
        QTRY_COMPARE(attendees->cards().size(), 2);
        type(attendees->cards().at(1)->nameField(), u"Rui Costa"_s);
        type(attendees->cards().at(1)->emailField(), u"rui@aurora"_s);
        // The address without a dot after the @ has to stop the step: the cards stay, the second
        // one shows its error, and the same Next goes through once the address is put right.
        next(attendees);
        QCOMPARE(attendees->cards().at(1)->emailField()->errorText(), u"Invalid email"_s);
        shot(u"05-attendees-"_s + theme);
        type(attendees->cards().at(1)->emailField(), u"rui@aurora.com.br"_s);
        next(attendees);

        auto* questionnaire = waitFor<QuestionnaireStep>(u"questionnaireStep"_s);
        QCOMPARE(questionnaire->frame()->stepLabelText(), u"STEP 5 OF 5"_s);
        // The questions come from the backend, so their fields and chips can be used only after
        // the loaded phase is reached.
        QTRY_COMPARE(questionnaire->phase(), QuestionnaireStep::Phase::loaded);
        // Finds the chip by its option property. An option that is not there taps nothing and does
        // not fail here; the comparison of questionnaireAnswers further down is what would show
        // it.
        const auto pick = [&](const QString& id, const QString& option) {
            for (FlowChip* chip : questionnaire->chips(id))
                if (chip->property("option").toString() == option) tap(chip);
        };
        type(questionnaire->textField(u"hackathon_theme"_s), u"Predictive maintenance"_s);
        pick(u"hackathon_format"_s, u"Mixed (client and Orvo teams)"_s);
        pick(u"hackathon_team_size"_s, u"Medium (6-10 teams, 30-50 participants)"_s);
        // A question with several choices posts them as one text joined with a comma and a space,
        // in this case "Working prototype, Pitch deck". hackathon_technologies is left alone on
        // purpose and is expected as an empty text, not as a missing key.
        pick(u"hackathon_deliverables"_s, u"Working prototype"_s);
        pick(u"hackathon_deliverables"_s, u"Pitch deck"_s);
        shot(u"06-questionnaire-"_s + theme);
        next(questionnaire);

        // The flow ends on the bookings page with the new booking's id in the address. Waiting for
        // that makes sure the request has been sent and answered before its body is read.
        QTRY_VERIFY(f->router()->location().startsWith(u"/app/my-bookings?bookingId="_s));
        const standin::Request* posted = f->backend->lastRequest("POST", u"/api/bookings"_s);
        QVERIFY(posted);
        // Compares the order of the keys as sent, which the comparison of parsed objects below
        // cannot see.
        QCOMPARE(topLevelKeys(posted->body),
                 (QStringList{u"duration"_s, u"engagementType"_s, u"kind"_s, u"requesterName"_s, u"employeeId"_s,
                              u"vertical"_s, u"organizationName"_s, u"organizationType"_s, u"organizationTypeOther"_s,
                              u"objectiveInterest"_s, u"targetAudience"_s, u"techDomains"_s, u"areaBrief"_s, u"date"_s,
                              u"eventDates"_s, u"startTime"_s, u"endTime"_s, u"fitAssessmentId"_s, u"questionnaireAnswers"_s,
                              u"requiresAlignmentCall"_s, u"expectedAttendees"_s, u"attendees"_s, u"companyName"_s,
                              u"accountName"_s}));
        // Some values were never typed as such: companyName and accountName repeat the
        // organisation, expectedAttendees counts the cards, and the All day window is 08:00 to
        // 19:00. The second attendee has no position, so neither position nor role may appear for
        // him.
        const QJsonObject expected = object(R"json({
            "duration": "EIGHT_HOURS", "engagementType": "HACKATHON", "kind": "ENGAGEMENT",
            "requesterName": "Carla Souza", "employeeId": "123456", "vertical": "MANUFACTURING",
            "organizationName": "Metalurgica Aurora", "organizationType": "OTHER", "organizationTypeOther": "Cooperative",
            "objectiveInterest": "See a digital twin of the press line",
            "targetAudience": ["MIDDLE_MANAGEMENT", "EXECUTIVES"], "techDomains": ["digital_twin", "iot"],
            "areaBrief": {"MARKETING": {"itens": {"needs_food": true}}, "TECH_DESIGN": {"notas": "A live model of line 3"}},
            "date": "2031-03-10", "eventDates": ["2031-03-10", "2031-03-12"], "startTime": "08:00", "endTime": "19:00",
            "fitAssessmentId": "fit-1",
            "questionnaireAnswers": {"hackathon_theme": "Predictive maintenance", "hackathon_format": "Mixed (client and Orvo teams)",
                "hackathon_technologies": "", "hackathon_team_size": "Medium (6-10 teams, 30-50 participants)",
                "hackathon_deliverables": "Working prototype, Pitch deck"},
            "requiresAlignmentCall": true, "expectedAttendees": 2,
            "attendees": [{"name": "Ana Lima", "email": "ana.lima@aurora.com.br", "position": "cto", "role": "cto"},
                          {"name": "Rui Costa", "email": "rui@aurora.com.br"}],
            "companyName": "Metalurgica Aurora", "accountName": "Metalurgica Aurora"})json");
        const QJsonObject body = object(posted->body);
        // Going key by key makes a failure name the values that differ. The comparison of the key
        // lists after it catches what the loop cannot: a key in the body that nobody expects.
        for (const QString& key : expected.keys()) QCOMPARE(body.value(key), expected.value(key));
        QCOMPARE(body.keys(), expected.keys());
        setDark(true);
    }

    void eventFlowFromTheEntryPageToItsRequest_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        if (!shotsDir.isEmpty()) QTest::newRow("light") << false;
    }
    void eventFlowFromTheEntryPageToItsRequest()
    {
        QFETCH(bool, dark);
        const QString theme = dark ? u"dark"_s : u"light"_s;
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        setDark(dark);
        tap(page->cards().at(1));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        QCOMPARE(base->frame()->stepLabelText(), u"STEP 1 OF 2"_s);
        // An event has no vertical to choose, so the step builds no such box and the accessor
        // gives null. The request still carries a vertical, OTHERS.
        QVERIFY(!base->verticalBox());
        // Next with nothing: the fields say what is missing; an event needs no audience.
        type(base->field(u"requesterName"_s), QString());
        // The requester's name was seeded from the user, so it is emptied above to make its error
        // show. This Next must leave the step open, with one message at each missing field and one
        // toast for them all.
        next(base);
        QCOMPARE(base->field(u"eventName"_s)->errorText(), u"Event name is required"_s);
        QCOMPARE(base->field(u"requesterName"_s)->errorText(), u"Name is required"_s);
        QVERIFY(base->errorOf(u"targetAudience"_s).isEmpty());
        QTRY_VERIFY(f->toasts().contains(u"Please fill in all required fields"_s));
        shot(u"07-event-base-info-errors-"_s + theme);
        // Only the first letter is raised while typing; the rest, "AI" included, stays as typed.
        type(base->field(u"eventName"_s), u"tech talk: agentic AI"_s);
        QCOMPARE(base->field(u"eventName"_s)->text(), u"Tech talk: agentic AI"_s);
        type(base->field(u"requesterName"_s), u"Carla Souza"_s);
        type(base->field(u"employeeId"_s), u"123456"_s);
        // All the texts are now in but no day is picked, so the step must stay and ask for one.
        // The day goes in after that, and the same step then goes on.
        next(base);
        QTRY_VERIFY(f->toasts().contains(u"Pick at least one day."_s));
        pickDay(base->datesPicker(), QDate(2031, 5, 7));
        // Free hours: 14:00 to 16:30.
        EventDatesPicker::setTimeAsker([](QWidget*, QTime, QString help) -> QCoro::Task<std::optional<QTime>> {
            // One asker serves both buttons and tells them apart by the help text: the start gets
            // 14:00, whatever else is asked gets 16:30. It replaces the time sheet until
            // cleanup().
            co_return help == u"Start time"_s ? QTime(14, 0) : QTime(16, 30);
        });
        tap(base->datesPicker()->hourCards().at(3));
        // The start and end fields grow in (200 ms with animations on).
        QTRY_VERIFY(base->datesPicker()->startButton()->isVisible() && base->datesPicker()->startButton()->height() >= 30);
        tap(base->datesPicker()->startButton());
        // The start has to be in the picker's state before the end is asked for, so each answer is
        // waited for on its own.
        QTRY_COMPARE(base->datesPicker()->state().window()->startText(), u"14:00"_s);
        tap(base->datesPicker()->endButton());
        QTRY_COMPARE(base->datesPicker()->state().window()->endText(), u"16:30"_s);
        shot(u"08-event-dates-"_s + theme, base->datesPicker());
        next(base);

        auto* attendees = waitFor<AttendeesStep>(u"attendeesStep"_s);
        QCOMPARE(attendees->frame()->stepLabelText(), u"STEP 2 OF 2"_s);
        type(attendees->cards().first()->nameField(), u"Ana Lima"_s);
        type(attendees->cards().first()->emailField(), u"ana@orvo.com"_s);
        next(attendees);

        QTRY_VERIFY(f->router()->location().startsWith(u"/app/my-bookings?bookingId="_s));
        const standin::Request* posted = f->backend->lastRequest("POST", u"/api/bookings"_s);
        QVERIFY(posted);
        // An event fills the organisation fields without asking: the event's name stands as
        // organizationName, companyName and accountName, and the type is OTHER with "Orvo event".
        // The duration stays EIGHT_HOURS although the window is two and a half hours; the real
        // hours are in startTime and endTime.
        const QJsonObject expected = object(R"json({
            "duration": "EIGHT_HOURS", "engagementType": "ORVO_VISIT", "kind": "EVENT",
            "requesterName": "Carla Souza", "employeeId": "123456", "vertical": "OTHERS",
            "organizationName": "Tech talk: agentic AI", "organizationType": "OTHER", "organizationTypeOther": "Orvo event",
            "eventName": "Tech talk: agentic AI", "date": "2031-05-07", "eventDates": ["2031-05-07"],
            "startTime": "14:00", "endTime": "16:30", "requiresAlignmentCall": false, "expectedAttendees": 1,
            "attendees": [{"name": "Ana Lima", "email": "ana@orvo.com"}],
            "companyName": "Tech talk: agentic AI", "accountName": "Tech talk: agentic AI"})json");
        // Against the engagement's list, the keys for the audience, the domains, the area brief,
        // the fit and the questionnaire are absent altogether, not sent empty, and eventName comes
        // in after the organisation.
        QCOMPARE(topLevelKeys(posted->body),
                 (QStringList{u"duration"_s, u"engagementType"_s, u"kind"_s, u"requesterName"_s, u"employeeId"_s,
                              u"vertical"_s, u"organizationName"_s, u"organizationType"_s, u"organizationTypeOther"_s,
                              u"eventName"_s, u"date"_s, u"eventDates"_s, u"startTime"_s, u"endTime"_s,
                              u"requiresAlignmentCall"_s, u"expectedAttendees"_s, u"attendees"_s, u"companyName"_s,
                              u"accountName"_s}));
        const QJsonObject body = object(posted->body);
        for (const QString& key : expected.keys()) QCOMPARE(body.value(key), expected.value(key));
        QCOMPARE(body.keys(), expected.keys());
        setDark(true);
    }

    void editThatChangesOnlyTheAttendees()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        // The booking is both the backend's record and the measure for the PATCH body: apart from
        // the attendees, the fields compared at the end must come back exactly as written here.
        QJsonObject stored = object(R"json({"id":"bk-77","date":"2031-03-10","startTime":"14:00","endTime":"18:00",
            "eventDates":["2031-03-10"],"kind":"ENGAGEMENT","engagementType":"ORVO_VISIT","duration":"TWO_HOURS",
            "status":"NEED_EDIT","requesterName":"Carla","employeeId":"777","vertical":"RETAIL_CPG",
            "organizationName":"Mercado Sol","organizationType":"PROSPECT","objectiveInterest":"See the store of the future",
            "targetAudience":["EXECUTIVES","TECHNICAL_TEAM"],"techDomains":["computer_vision"],
            "areaBrief":{"BUSINESS":{"itens":{"deal_in_play":true}}},
            "attendees":[{"id":"at-1","name":"Ana Lima","email":"ana@sol.com","position":"CIO","role":"CIO"}],
            "createdAt":"2031-01-01T10:00:00Z","updatedAt":"2031-01-01T10:00:00Z"})json");
        // The user's id is known only once the application has started, so it is added here,
        // before the backend takes its copy and before the booking is parsed.
        stored.insert(u"createdById"_s, userId);
        f->backend->data().bookings.add(stored);
        Booking booking;
        // Booking::fromJson throws on a booking it cannot read. Catching it turns a mistake in the
        // JSON above into a failed test with the reason in it.
        try {
            booking = Booking::fromJson(stored);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        BookingFlowService::EditRequest request;
        request.bookingId = booking.id;
        request.engagementType = booking.engagementTypeName();
        request.kind = booking.kind;
        request.baseInfo = editBaseInfoSeed(booking);
        // The attendees are passed as the stored JSON, not through Booking, so each entry goes
        // into the flow with its id and position as the backend has them.
        request.attendees = stored.value(u"attendees"_s).toArray();
        bool done = false;
        request.onDone = [&done] { done = true; };
        startBookingEdit(page, request);

        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        // An edit has only the base information and the attendees: no fit, no type and no
        // questionnaire, although this is an engagement.
        QCOMPARE(base->frame()->stepLabelText(), u"STEP 1 OF 2"_s);
        // The booking's day and hours are there: nothing to pick again.
        QCOMPARE(base->datesPicker()->dayChips().size(), 1);
        // The window is not stored as a preset. 14:00 to 18:00 matches the card at index 1, so the
        // picker marks that one by itself.
        QCOMPARE(base->datesPicker()->state().markedPreset(), std::optional<int>(1));  // Afternoon
        shot(u"09-edit-base-info"_s);
        next(base);
        auto* attendees = waitFor<AttendeesStep>(u"attendeesStep"_s);
        QCOMPARE(attendees->cards().first()->positionField()->text(), u"CIO"_s);
        tap(attendees->addButton());
        QTRY_COMPARE(attendees->cards().size(), 2);
        type(attendees->cards().at(1)->nameField(), u"Rui Costa"_s);
        type(attendees->cards().at(1)->emailField(), u"rui@sol.com"_s);
        next(attendees);

        QTRY_VERIFY(done);
        // An edit goes out as a PATCH on the booking's own address. onDone is waited for first, so
        // the request is sure to be there.
        const standin::Request* patched = f->backend->lastRequest("PATCH", u"/api/bookings/bk-77"_s);
        QVERIFY(patched);
        const QJsonObject body = object(patched->body);
        // The rest goes as the booking had it.
        for (const QString& key : {u"requesterName"_s, u"employeeId"_s, u"vertical"_s, u"organizationName"_s,
                                   u"organizationType"_s, u"objectiveInterest"_s, u"targetAudience"_s, u"techDomains"_s,
                                   u"areaBrief"_s, u"date"_s, u"eventDates"_s, u"startTime"_s, u"endTime"_s})
            QVERIFY2(body.value(key) == stored.value(key), qPrintable(key));
        QCOMPARE(body.value(u"attendees"_s).toArray().size(), 2);
        QCOMPARE(body.value(u"expectedAttendees"_s).toInt(), 2);
        // Sending the edit moves the booking from NEED_EDIT back to review.
        QCOMPARE(body.value(u"status"_s).toString(), u"UNDER_REVIEW"_s);
        // The edit never showed the questionnaire, so the key must be absent; an empty value could
        // be read as answers taken away. The draft's label key is for the client alone and must
        // not reach the request either.
        QVERIFY(!body.contains(u"questionnaireAnswers"_s));
        QVERIFY(!body.contains(BaseInfoForm::draftLabelsKey()));
    }

    void editFromTheDetailsSeedsTheDaysAndHours()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        // The event days are stored latest first. The form is expected to hold them in order, 10
        // March and then 12 March, and 09:00 to 13:00 to match the first hours card.
        const QJsonObject booking = object(R"json({"id":"bk-9","date":"2031-03-10","startTime":"09:00","endTime":"13:00",
            "eventDates":["2031-03-12","2031-03-10"],"kind":"EVENT","eventName":"Partner Summit","requesterName":"Carla",
            "employeeId":"9","createdAt":"2031-01-01T10:00:00Z","updatedAt":"2031-01-01T10:00:00Z"})json");
        // The details hand the seed they build (without days and hours) and the booking itself.
        const QVariantMap context{{u"bookingId"_s, u"bk-9"_s}, {u"kind"_s, u"EVENT"_s},
                                  {u"baseInfo"_s, object(R"json({"requesterName":"Carla","employeeId":"9","eventName":"Partner Summit","targetAudience":[]})json")},
                                  {u"attendees"_s, QJsonArray{}}, {u"booking"_s, booking}};
        const QList<PartFactory> parts = Registry::instance().parts(u"booking.details.editFlow"_s);
        QCOMPARE(parts.size(), 1);
        // The part opens the flow as a panel of its own and has no widget to hand back, so null is
        // the expected result here and not a failure.
        QCOMPARE(parts.first()(context, page), nullptr);
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        QCOMPARE(base->form().days, (QList<QDate>{QDate(2031, 3, 10), QDate(2031, 3, 12)}));
        QCOMPARE(base->datesPicker()->state().markedPreset(), std::optional<int>(0));  // Morning
        QCOMPARE(base->field(u"eventName"_s)->text(), u"Partner Summit"_s);
        // A booking that cannot be read leaves the days to pick.
        closePanel(base);
        // The first flow has to be gone before the second opens; otherwise the lookup below could
        // come upon the first one's step.
        QTRY_VERIFY(!topPanelRoute(f->app.get()));
        QVariantMap broken = context;
        // The id is a number and the dates are missing, so no booking can be made of it. The flow
        // must open all the same from baseInfo, with no days instead of an error.
        broken.insert(u"booking"_s, object(R"json({"id":7})json"));
        parts.first()(broken, page);
        base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        QVERIFY(base->form().days.isEmpty());
    }

    void leavingTheBaseInformationKeepsItInTheDraft()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        tap(page->cards().at(1));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        type(base->field(u"eventName"_s), u"Partner Summit"_s);
        tap(base->audienceField());
        auto* dialog = waitFor<AudienceDialog>(u"audienceDialog"_s);
        tick(dialog->box(u"Innovation Team"_s));
        tap(dialog->findChild<QPushButton*>(u"audienceDone"_s));
        QTRY_COMPARE(base->audienceChips().size(), 1);
        closePanel(base);
        // The draft is kept in the preferences under a key that ends in the user's id, so each
        // user has their own. Saving does not have to be finished when closePanel() returns, hence
        // the wait.
        QTRY_VERIFY(f->env->prefs->values.value(u"rascunho:fluxo:"_s + userId).toString().contains(u"Partner Summit"_s));
        QTRY_VERIFY(!topPanelRoute(f->app.get()));
        // Resumed, the audience comes back as picked.
        tap(page->cards().at(1));
        // With a draft there, the card asks first whether to go on with it. Accepting brings the
        // base information back filled in.
        tap(waitFor<QPushButton>(u"confirmAccept"_s));
        base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        QCOMPARE(base->field(u"eventName"_s)->text(), u"Partner Summit"_s);
        // The form keeps the audience by its labels, not by the codes of the request, so the pick
        // must come back as exactly the label that was ticked.
        QCOMPARE(base->form().audience, QStringList{u"Innovation Team"_s});
    }

    // A click beside a step (the dimmed area, where a button stood before the step shrank) leaves
    // the flow open with what was typed; Esc closes it and keeps the draft.
    void clickBesideTheStepKeepsItAndEscKeepsTheDraft()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        tap(page->cards().at(1));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        type(base->field(u"eventName"_s), u"Partner Summit"_s);
        // Closing may delete the route at any moment, so it is held by a QPointer, and the check
        // after Esc accepts both a route that is gone and one that is still closing.
        QPointer<PanelRoute> route = PanelRoute::of(base);
        QVERIFY(route);
        // The route covers the window around the step, so a point two pixels from its corner lies
        // on the dimmed area and not on the step. Events are processed before the check, so that a
        // close started by the click would be seen.
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(2, 2));
        QCoreApplication::processEvents();
        QVERIFY(route && !route->isClosing());
        QCOMPARE(base->field(u"eventName"_s)->text(), u"Partner Summit"_s);
        QTest::keyClick(route->window(), Qt::Key_Escape);
        QTRY_VERIFY(!route || route->isClosing());
        QTRY_VERIFY(f->env->prefs->values.value(u"rascunho:fluxo:"_s + userId).toString().contains(u"Partner Summit"_s));
    }

    // The server goes away while a form is being filled and the window comes back to the front:
    // the session stays, the header says the client is offline, nothing typed is lost, and once the
    // server is back the next check finds it and the header says so.
    void serverDownAndBackKeepsWhatWasTyped()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        tap(page->cards().at(1));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        type(base->field(u"eventName"_s), u"Partner Summit"_s);
        // Goes null if the step is deleted. The checks below use it to tell the same step, still
        // open, from one built again with the text put back.
        const QPointer<BaseInfoStep> typedIn(base);
        AuthProvider* auth = AppContext::auth();
        QVERIFY(auth);
        QWidget* offline = f->app->findChild<QWidget*>(u"offlineBadge"_s);
        QVERIFY(offline && !offline->isVisible());

        // Put in place before the server stops, so that the wait for the next check is started on
        // this clock and can be passed without real time going by.
        clock = std::make_unique<test::FakeClock>();  // the checks after going offline run on it
        f->backend->stopListening();
        // With both times at zero, leaving and coming back can follow each other directly. The
        // server is already down by then, so the check made on coming back is the one that fails.
        f->router()->setResumeTiming(0, 0);
        f->router()->handleApplicationState(Qt::ApplicationInactive);
        f->router()->handleApplicationState(Qt::ApplicationActive);
        QTRY_VERIFY(auth->isOffline());
        QTRY_VERIFY(offline->isVisible());
        QCOMPARE(f->app->findChild<QLabel*>(u"offlineText"_s)->text(), u"Offline"_s);
        QVERIFY(auth->isSignedIn());
        QCOMPARE(f->location(), u"/app/book"_s);
        QVERIFY(typedIn);
        QCOMPARE(typedIn->field(u"eventName"_s)->text(), u"Partner Summit"_s);
        shot(u"offline-mid-form"_s);

        // The server must listen again before the clock moves. The other way round, the check
        // would find it still down and another whole interval would be needed.
        QVERIFY(f->backend->resumeListening());
        clock->advance(AuthProvider::kOfflineRetryMs);
        QTRY_VERIFY(!auth->isOffline());
        QTRY_VERIFY(!offline->isVisible());
        QVERIFY(auth->isSignedIn());
        QCOMPARE(f->location(), u"/app/book"_s);
        QVERIFY(typedIn && typedIn->isVisible());
        QCOMPARE(typedIn->field(u"eventName"_s)->text(), u"Partner Summit"_s);
    }

    // A new language rebuilds the open step from what was entered in it: nothing typed is lost, and
    // the frame speaks the new language.
    void languageChangeKeepsWhatWasTyped_data()
    {
        // The two rows reach the base information as the first of two steps and as the third of
        // five, so the rebuild is checked at the start of a flow and in the middle of one.
        QTest::addColumn<int>("card");
        QTest::newRow("event") << 1;
        QTest::newRow("engagement") << 0;
    }
    void languageChangeKeepsWhatWasTyped()
    {
        QFETCH(int, card);
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        tap(page->cards().at(card));
        if (card == 0) {
            tap(waitFor<QPushButton>(u"fakeDone"_s));  // the fit
            tap(waitFor<QWidget>(u"engagementType-HACKATHON"_s));
            next(waitFor<QWidget>(u"engagementTypeStep"_s));
        }
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        type(base->field(u"requesterName"_s), u"Carla Souza"_s);
        // The event form has no objective and the engagement form is not asked for an event name,
        // so each row types into a field of its own besides the requester's name they share.
        const QString objective = card == 0 ? u"objectiveInterest"_s : u"eventName"_s;
        type(base->field(objective), u"See the press line"_s);
        const QString englishLabel = base->frame()->stepLabelText();
        const QPointer<BaseInfoStep> before(base);

        L10n::setLanguage(u"pt"_s);
        // The old step's deletion is the sign that the rebuild has happened. Without waiting for
        // it, the lookup could still give the English step and the checks would run on the wrong
        // one.
        QTRY_VERIFY(!before);
        base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        QCOMPARE(base->field(u"requesterName"_s)->text(), u"Carla Souza"_s);
        QCOMPARE(base->field(objective)->text(), u"See the press line"_s);
        QCOMPARE(base->frame()->title(), trArgs(u"Base Information"_s, {}));
        // trArgs gives the English text back when a translation is missing, and the comparison
        // before would then hold too. This check makes sure that the title really changed.
        QVERIFY(base->frame()->title() != u"Base Information"_s);
        QVERIFY(base->frame()->stepLabelText() != englishLabel);
        QCOMPARE(base->frame()->stepLabelText(), trArgs(u"Step %s of %s"_s, {card == 0 ? 3 : 1, card == 0 ? 5 : 2}).toUpper());
        L10n::setLanguage(u"en"_s);
        // waitFor() is inside the retried expression, so each try looks the step up afresh; a
        // pointer taken before would go stale when the second rebuild deletes its step.
        QTRY_COMPARE(waitFor<BaseInfoStep>(u"baseInfoStep"_s)->field(objective)->text(), u"See the press line"_s);
    }

    // An open step takes the other theme's colours: its texts, its fields in error and its frame,
    // though each colour is set only when it changed.
    void themeChangeRecoloursAnOpenStep()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        setDark(true);
        tap(page->cards().at(1));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        // An empty required name and a Next put the field in error, so that the error colour is on
        // its editor when the theme changes.
        type(base->field(u"requesterName"_s), QString());
        next(base);
        QTRY_VERIFY(!base->field(u"requesterName"_s)->errorText().isEmpty());
        // Looks at three places with separate colouring: the field's label, the editor in error
        // and the frame's step fraction. All three must carry the colours of the theme asked for,
        // so one forgotten place is enough to fail.
        const auto colours = [&](bool dark) {
            const ThemeTokens& t = ThemeProvider::tokensOf(dark);
            StepField* name = base->field(u"requesterName"_s);
            return name->findChild<QLabel*>(u"fieldLabel"_s)->styleSheet().contains(ShellStyle::css(t.onSurface))
                   && name->editor()->styleSheet().contains(ShellStyle::css(t.error))
                   && base->findChild<QLabel*>(u"flowFraction"_s)->styleSheet().contains(ShellStyle::css(t.onSurface));
        };
        // Checked before the change as well, so that the later checks show a real move from one
        // set of colours to the other and back.
        QVERIFY(colours(true));
        setDark(false);
        QTRY_VERIFY(colours(false));
        setDark(true);
        QTRY_VERIFY(colours(true));
    }

    void calendarSheetHandsBackTheTappedDay()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        EventDatesPicker::setDayAsker({});  // the real sheet
        tap(page->cards().at(1));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        tap(base->datesPicker()->addButton());
        auto* sheet = waitFor<CalendarSheet>(u"calendarSheet"_s);
        QCOMPARE(visible<QLabel>(sheet, QString()) != nullptr, true);
        // The calendar's picking mode fills the sheet.
        QWidget* calendar = nullptr;
        // The calendar is known by its signal and not by its class, so the test does not depend on
        // which widget fills the sheet, only on its being a direct child that can report a day.
        for (QWidget* w : sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->metaObject()->indexOfSignal("dayPicked(QDate)") >= 0) calendar = w;
        QVERIFY(calendar);
        shot(u"10-calendar-sheet"_s);
        // Emits the signal by name, as a tap on 12 March would. This leaves out the calendar's own
        // hit testing and checks the way from the signal through the sheet to the picker.
        QVERIFY(QMetaObject::invokeMethod(calendar, "dayPicked", Q_ARG(QDate, QDate(2031, 3, 12))));
        QTRY_COMPARE(base->datesPicker()->state().days(), QList<QDate>{QDate(2031, 3, 12)});
        // Closed without a day: nothing changes.
        tap(base->datesPicker()->addButton());
        // The first sheet may still be on its way out here. waitFor() skips closing panels, so
        // this is the newly opened one.
        sheet = waitFor<CalendarSheet>(u"calendarSheet"_s);
        tap(sheet->findChild<QToolButton*>(u"calendarSheetClose"_s));
        QTRY_VERIFY(!visible<CalendarSheet>(f->app.get(), u"calendarSheet"_s));
        QCOMPARE(base->datesPicker()->state().days().size(), 1);
    }

    // The open days fail to load: the sheet keeps the panel's height, so the failure's sentence and
    // its retry are seen whole, and the retry loads the days.
    void calendarSheetShowsAFailedLoadWhole_data()
    {
        QTest::addColumn<QSize>("size");
        // An invalid size stands for the default window: the test then calls
        // startOnTheBookingPage() without one. The narrow size is the one that brings the flow up
        // as a bottom sheet.
        QTest::newRow("wide") << QSize();
        QTest::newRow("narrow") << QSize(380, 780);
    }
    void calendarSheetShowsAFailedLoadWhole()
    {
        QFETCH(QSize, size);
        BookScreen* page = size.isValid() ? startOnTheBookingPage(size) : startOnTheBookingPage();
        QVERIFY(page);
        EventDatesPicker::setDayAsker({});  // the real sheet
        // Set before the sheet is opened, since opening it is what loads the days. The answer is a
        // 500 with an empty object until the override is cleared.
        f->backend->setOverride("GET", u"/api/bookings/availability"_s, {.status = 500, .body = QByteArray("{}")});
        tap(page->cards().at(1));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        tap(base->datesPicker()->addButton());
        auto* sheet = waitFor<CalendarSheet>(u"calendarSheet"_s);
        auto* text = waitFor<QLabel>(u"calendarErrorText"_s);
        QTRY_VERIFY(text->isVisible() && !text->text().isEmpty());
        QPushButton* retry = nullptr;
        // The retry is found as the visible button beside the error text, so the test relies
        // neither on its name nor on its label.
        for (QPushButton* b : text->parentWidget()->findChildren<QPushButton*>())
            if (b->isVisible()) retry = b;
        QVERIFY(retry);
        // Nothing of either is cut off by the panel.
        for (QWidget* w : {static_cast<QWidget*>(text), static_cast<QWidget*>(retry)})
            QTRY_COMPARE(w->visibleRegion().boundingRect(), w->rect());
        QVERIFY(sheet->height() >= sheet->minimumHeight());
        // The backend has to answer normally again before the retry is pressed, or the second load
        // would fail like the first.
        f->backend->clearOverride("GET", u"/api/bookings/availability"_s);
        tap(retry);
        QTRY_VERIFY(!text->isVisible());
        QVERIFY(sheet->isVisible());
    }

    void secondPanelFromAStepShutsDownCleanly_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize();
        QTest::newRow("narrow") << QSize(380, 780);
    }
    // A step opens a panel of its own over the flow's (not as a step of it); the application then
    // shuts down with both open, which frees the flow, its steps and what they were given once.
    void secondPanelFromAStepShutsDownCleanly()
    {
        QFETCH(QSize, size);
        BookScreen* page = size.isValid() ? startOnTheBookingPage(size) : startOnTheBookingPage();
        QVERIFY(page);
        // The second panel's builder holds copies, as a step's does (its inputs, their callbacks).
        const auto token = std::make_shared<QString>(u"held by the second panel"_s);
        EventDatesPicker::setDayAsker([token](QWidget* context, bool) -> QCoro::Task<std::optional<QDate>> {
            const ContentBuilder build = [token](QWidget*) {
                auto* content = new QLabel(*token);
                content->setObjectName(u"secondPanel"_s);
                return content;
            };
            // The coroutine stays suspended here while the second panel is open, and is still
            // waiting when the application is torn down. It has to be resumed and finished, or
            // what it holds would never be released.
            co_await showAdaptivePanel(context, build);
            co_return std::nullopt;
        });
        tap(page->cards().at(0));
        tap(waitFor<QPushButton>(u"fakeDone"_s));  // the fit
        tap(waitFor<QWidget>(u"engagementType-HACKATHON"_s));
        next(waitFor<QWidget>(u"engagementTypeStep"_s));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        tap(base->datesPicker()->addButton());
        waitFor<QLabel>(u"secondPanel"_s);
        // Takes the application down with both panels open, which is the case under test.
        // cleanup() resets the pointer again, which does nothing on an empty one.
        f.reset();
        // What waited for the panels goes on and ends: every copy is released, and only once.
        EventDatesPicker::setDayAsker({});
        // A count of 1 means that only the test's own copy is left. A higher number would be a
        // copy nobody released; one released twice would bring it below the copies really held,
        // and the text checked next might be gone. The L makes the type match use_count()'s long.
        QTRY_COMPARE(token.use_count(), 1L);
        QCOMPARE(*token, u"held by the second panel"_s);
    }

    void narrowWindowShowsTheStepsInASheet()
    {
        BookScreen* page = startOnTheBookingPage({380, 780});
        QVERIFY(page);
        tap(page->cards().at(1));
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        QTRY_VERIFY(base->frame()->isSheet());
        QCOMPARE(topPanelRoute(f->app.get())->form(), PanelRoute::Form::BottomSheet);
        // The domain chips wrap inside the narrow sheet: none sticks out of it.
        QTRY_VERIFY(base->domainChips().first()->width() > 0);
        // Maps each chip's right edge into the step. In a step 360 wide, a chip 100 wide at x 250
        // ends at 350 and fits; at x 270 it would end at 370 and fail, with its label in the
        // message.
        for (FlowChip* chip : base->domainChips())
            QVERIFY2(chip->mapTo(base, QPoint(chip->width(), 0)).x() <= base->width(), qPrintable(chip->label()));
        pickDay(base->datesPicker(), QDate(2031, 5, 7));
        shot(u"12-narrow-dates"_s, base->datesPicker());
    }

    void quickFillGivesAStepThatGoesOn_data()
    {
        QTest::addColumn<int>("card");
        QTest::newRow("engagement") << 0;
        QTest::newRow("event") << 1;
    }
    void quickFillGivesAStepThatGoesOn()
    {
        QFETCH(int, card);
        // Set before the application starts, so it is in force when the steps and their quick-fill
        // buttons are built. The line at the end undoes it, and cleanup() does so too when a check
        // fails on the way.
        setStepQuickFillForTesting(true);
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        tap(page->cards().at(card));
        if (card == 0) {
            tap(waitFor<QPushButton>(u"fakeDone"_s));
            // This type has no questionnaire in the flow, so both rows send their request straight
            // from the attendees step.
            tap(waitFor<QWidget>(u"engagementType-ORVO_VISIT"_s));
            next(waitFor<QWidget>(u"engagementTypeStep"_s));
        }
        auto* base = waitFor<BaseInfoStep>(u"baseInfoStep"_s);
        tap(visible<QToolButton>(base, u"quickFill"_s));
        // The fields, the audience, a weekday at least ten days ahead and the default window.
        QVERIFY(!base->field(u"employeeId"_s)->text().isEmpty());
        QVERIFY(!base->audienceChips().isEmpty());
        // The day is relative to today, so only its rules are checked: one day, Monday to Friday
        // (dayOfWeek 1 to 5), ten days ahead or more. The picker's state must agree with the form,
        // since one shows the day and the other is what gets sent.
        QCOMPARE(base->form().days.size(), 1);
        QVERIFY(base->form().days.first().dayOfWeek() <= 5);
        QVERIFY(base->form().days.first() >= QDate::currentDate().addDays(10));
        QCOMPARE(base->datesPicker()->state().days(), base->form().days);
        QVERIFY(base->datesPicker()->state().markedPreset());
        QVERIFY(!base->areaBrief()->brief().report().isEmpty());
        QTRY_VERIFY(!f->toasts().filter(u"✅ "_s).isEmpty());
        next(base);
        auto* attendees = waitFor<AttendeesStep>(u"attendeesStep"_s);
        tap(visible<QToolButton>(attendees, u"quickFill"_s));
        // The three filled cards must pass the step's own checks as they are, because the next
        // line moves on without touching them.
        QCOMPARE(attendees->cards().size(), 3);
        next(attendees);
        QTRY_VERIFY(f->router()->location().startsWith(u"/app/my-bookings?bookingId="_s));
        const QJsonObject body = object(f->backend->lastRequest("POST", u"/api/bookings"_s)->body);
        QCOMPARE(body.value(u"attendees"_s).toArray().size(), 3);
        QCOMPARE(body.value(u"kind"_s).toString(), card == 0 ? u"ENGAGEMENT"_s : u"EVENT"_s);
        setStepQuickFillForTesting(std::nullopt);
    }

    void processExplainerPart()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        const QList<PartFactory> parts = Registry::instance().parts(QString(booking_flow_parts::kProcessExplainer));
        QCOMPARE(parts.size(), 1);
        QWidget host;
        host.resize(560, 700);
        // The host is the parent and lives on the stack, so it deletes the explainer when the test
        // ends. It is shown only after the first checks, which read state that does not need a
        // visible window.
        auto* shut = qobject_cast<ProcessExplainer*>(parts.first()(QVariantMap{}, &host));
        QVERIFY(shut);
        QVERIFY(!shut->isOpen());
        QVERIFY(!shut->markedArea());
        QVERIFY(!shut->chevron()->property("pointsUp").toBool());
        host.show();
        // isHidden() asks whether the body itself is hidden, which holds only for a shut
        // explainer; isVisible() would also be false merely because a parent was not shown.
        QVERIFY(shut->body()->isHidden());
        tap(shut->header());
        QVERIFY(shut->isOpen());
        QVERIFY(shut->chevron()->property("pointsUp").toBool());
        QTRY_VERIFY(shut->body()->isVisible());
        // No area was given, so opening it marks no row and shows no "you" label. The second
        // explainer below, given MARKETING, must mark exactly that one row.
        for (QWidget* row : shut->areaRows()) QVERIFY(!row->property("marked").toBool());
        QVERIFY(!shut->findChild<QLabel*>(u"explainerYou"_s));

        auto* marketing = qobject_cast<ProcessExplainer*>(
            parts.first()(QVariantMap{{u"area"_s, u"MARKETING"_s}, {u"open"_s, true}}, nullptr));
        // Made without a parent, so nothing else would delete it. Open and marked come from the
        // context alone: this one is never shown or tapped.
        std::unique_ptr<ProcessExplainer> owned(marketing);
        QVERIFY(marketing->isOpen());
        QStringList marked;
        for (QWidget* row : marketing->areaRows())
            if (row->property("marked").toBool()) marked << row->objectName();
        QCOMPARE(marked, QStringList{u"explainerArea-MARKETING"_s});
        QVERIFY(marketing->findChild<QLabel*>(u"explainerYou"_s));
        // Saved here and not through shot(), which pictures the application's window; this widget
        // is not in it. It has never been laid out in a window either, so it first gets the height
        // its text needs at 560 wide.
        if (!shotsDir.isEmpty()) {
            marketing->resize(560, marketing->heightForWidth(560));
            QDir().mkpath(shotsDir);
            marketing->grab().save(shotsDir + u"/11-process-explainer.png"_s);
        }
    }
};

// The test class is declared in this source file and uses Q_OBJECT, so its moc output has to be
// included below the class, or its slots and meta object would have no definition.
ORVO_TEST_MAIN(TestBookingFlowStepFlows)
#include "tst_booking_flow_step_flows.moc"
