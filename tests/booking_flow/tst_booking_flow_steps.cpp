// The booking flow's data steps as widgets: the attendees step and the questionnaire step, driven
// through what they show; the questionnaire against the stand-in backend; the dates picker's time
// dialog typed into.
#include "booking_flow/ui/attendees_step.h"
#include "booking_flow/ui/event_dates_picker.h"
#include "booking_flow/ui/flow_chip.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/questionnaire_step.h"
#include "booking_flow/ui/step_form.h"
#include "core/l10n/l10n.h"
#include "endpoint_fixture.h"
#include "stand_in_backend.h"
#include "ui/toast_card.h"
#include "test_main.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// Parses a JSON literal into an object. No error argument is passed to fromJson, so text that
// doesn't parse comes back as an empty object, and a typo in a literal shows up as a failed
// comparison instead of a parse error.
QJsonObject stepJson(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// What a step handed back through the flow's callbacks.
struct Handed {
    // Unset means the callback has not run, which is different from an empty list handed over. The
    // checks for a blocked Continue depend on that difference.
    std::optional<QJsonArray> attendees;
    // Filled when a step is left without Continue, so it is read after the step's window has been
    // destroyed.
    std::optional<QJsonArray> partialAttendees;
    std::optional<QJsonObject> answers;
    std::optional<QJsonObject> partialAnswers;
};

// Builds the inputs of a step as the second of two. The callbacks capture the pointer and not a
// copy, so whatever the step hands over can be read back from the caller's own object.
StepInputs inputsFor(FlowStep step, Handed* handed)
{
    StepInputs in;
    in.step = step;
    in.stepLabel = u"Step 2 of 2"_s;
    in.stepNumber = 2;
    in.totalSteps = 2;
    in.onBack = [] {};
    in.onAttendees = [handed](const QJsonArray& a) { handed->attendees = a; };
    in.onPartialAttendees = [handed](const QJsonArray& a) { handed->partialAttendees = a; };
    in.onAnswers = [handed](const QJsonObject& a) { handed->answers = a; };
    in.onPartialAnswers = [handed](const QJsonObject& a) { handed->partialAnswers = a; };
    return in;
}

// Replaces a field's text through key events instead of setting it, so the editor's own handling
// of typing takes part, such as the capitals of the name field.
void typeInto(StepField* field, const QString& text)
{
    QWidget* editor = field->editor();
    editor->setFocus();
    // The two editor classes have no common base with selectAll, so the type is asked. Anything
    // that is not a QLineEdit is cast without a check, so a field with a third kind of editor must
    // not be passed here.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
    else static_cast<QPlainTextEdit*>(editor)->selectAll();
    // Delete empties the field by itself; typing an empty text would leave the selected text
    // standing.
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
}

// Searches from the top-level window down, so a step can be passed although its toasts need not be
// its own children.
QStringList toastsOf(QWidget* window)
{
    QStringList out;
    for (ToastCard* card : window->window()->findChildren<ToastCard*>()) out << card->message();
    return out;
}

}  // namespace

// The step tests put one step on a bare window, work it with mouse and keys, and then read two
// sides: what the widgets show and what arrived in the Handed object. Destroying the window stands
// for leaving the step. The questionnaire tests also need a signed-in user and the backend of an
// EndpointFixture, declared before the window so that it outlives the step.
class TestBookingFlowSteps : public QObject {
    Q_OBJECT

    // Saves `window` as ORVO_SHOTS_DIR/<name>.png when pictures are asked for.
    static void shot(QWidget& window, const QString& name)
    {
        // Without the variable nothing happens, so an ordinary run neither resizes the window nor
        // spends time waiting.
        const QString dir = qEnvironmentVariable("ORVO_SHOTS_DIR");
        if (dir.isEmpty()) return;
        window.resize(560, 700);
        // The windows here have no layout, so resizing the window alone would leave the step at
        // its old size.
        for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->resize(window.size());
        QTest::qWait(300);  // pictures only: the chips settle
        window.grab().save(dir + u'/' + name + u".png"_s);
    }

    // Shows an attendees step on the window, which owns it as its parent, so the returned pointer
    // is good for as long as the window lives. Without `initial` the step is given no list at all,
    // which is not the same as an empty one.
    AttendeesStep* attendees(QWidget& window, Handed& handed, std::optional<QJsonArray> initial = std::nullopt)
    {
        StepInputs in = inputsFor(FlowStep::attendees, &handed);
        in.attendees = std::move(initial);
        auto* step = new AttendeesStep(in, nullptr, &window);
        // No layout gives the step a size, and mouse clicks are aimed at a point inside a widget,
        // so the size is set by hand.
        step->resize(560, 900);
        window.resize(560, 900);
        window.show();
        return step;
    }
    // Finds the button by its object name, which both steps share. The click is a real mouse
    // event, so a disabled button ignores it.
    void tapContinue(QWidget* step)
    {
        QTest::mouseClick(step->findChild<QPushButton*>(u"flowNext"_s), Qt::LeftButton);
    }

private slots:
    // Runs before every test function and every data row. The expected texts are English, whatever
    // language an earlier test or the machine has set.
    void init() { L10n::setLanguage(u"en"_s); }

    // ---- attendees --------------------------------------------------------------------------

    void attendeesStartWithOneEmptyCard()
    {
        QWidget window;
        Handed handed;
        AttendeesStep* step = attendees(window, handed);
        QCOMPARE(step->cards().size(), 1);
        // isHidden asks for the button's own state, so the answer does not depend on whether its
        // parents are on screen.
        QVERIFY(step->cards().first()->removeButton()->isHidden());
        // One card is shown yet the count is 0: a blank card is no badge. With a name and an
        // address typed in, the same hint becomes "1 badge" in a test further down.
        QCOMPARE(step->frame()->footer()->hint(), u"0 badges"_s);
        // Continue with nothing: the card says what is missing, nothing is handed over.
        tapContinue(step);
        QCOMPARE(step->cards().first()->nameField()->errorText(), u"Name is required"_s);
        QCOMPARE(step->cards().first()->emailField()->errorText(), u"Email is required"_s);
        QVERIFY(!handed.attendees);
    }

    void attendeesCardsAndContinue()
    {
        QWidget window;
        Handed handed;
        // Rui comes with `role` and without `position`, which the following checks trace into the
        // position field and out again.
        AttendeesStep* step = attendees(window, handed, QJsonArray{stepJson(R"({"name":"Ana Souza","email":"ana@acme.com"})"),
                                                                   stepJson(R"({"name":"Rui","email":"rui@acme.com","role":"CTO"})")});
        QCOMPARE(step->cards().size(), 2);
        // The position field falls back on `role` when the attendee has no `position`.
        QCOMPARE(step->cards().at(1)->positionField()->text(), u"CTO"_s);
        // With a second card present the first one may go, so its remove button shows, unlike on a
        // lone card.
        QVERIFY(step->cards().first()->removeButton()->isVisibleTo(step));
        QCOMPARE(step->frame()->footer()->hint(), u"2 badges"_s);
        // A blank extra card blocks Continue until it is filled or removed.
        QTest::mouseClick(step->addButton(), Qt::LeftButton);
        QCOMPARE(step->cards().size(), 3);
        tapContinue(step);
        QVERIFY(!handed.attendees);
        QCOMPARE(step->cards().at(2)->nameField()->errorText(), u"Name is required"_s);
        // Filled but unacceptable values give other messages than blank ones: "x" is one letter
        // where two are needed, and "x@y" is refused as an address.
        typeInto(step->cards().at(2)->nameField(), u"x"_s);
        typeInto(step->cards().at(2)->emailField(), u"x@y"_s);
        tapContinue(step);
        QCOMPARE(step->cards().at(2)->nameField()->errorText(), u"At least 2 characters"_s);
        QCOMPARE(step->cards().at(2)->emailField()->errorText(), u"Invalid email"_s);
        // Removing the faulty card takes away what blocked Continue and leaves the two initial
        // ones.
        QTest::mouseClick(step->cards().at(2)->removeButton(), Qt::LeftButton);
        QCOMPARE(step->cards().size(), 2);
        // A position of spaces counts as none: the expected JSON has no `position` for Ana.
        typeInto(step->cards().at(0)->positionField(), u"  "_s);
        tapContinue(step);
        QVERIFY(handed.attendees);
        // QJsonObject keeps its keys sorted, so the compact text has a fixed order and can be
        // compared as bytes. Rui's field text goes out as `position`, and the `role` he came with
        // is kept beside it.
        QCOMPARE(QJsonDocument(*handed.attendees).toJson(QJsonDocument::Compact),
                 QByteArray(R"([{"email":"ana@acme.com","name":"Ana Souza"},{"email":"rui@acme.com","name":"Rui","position":"CTO","role":"CTO"}])"));
    }

    void attendeesNamesAreCapitalisedAndSentTrimmed()
    {
        QWidget window;
        Handed handed;
        AttendeesStep* step = attendees(window, handed);
        // The field puts a capital on both words while they are typed but leaves the outer spaces
        // alone, since trimming under the cursor would show on screen. The trimmed name appears in
        // what is sent.
        typeInto(step->cards().first()->nameField(), u"  ana maria "_s);
        QCOMPARE(step->cards().first()->nameField()->text(), u"  Ana Maria "_s);
        typeInto(step->cards().first()->emailField(), u"ana@acme.com"_s);
        QCOMPARE(step->frame()->footer()->hint(), u"1 badge"_s);
        tapContinue(step);
        QCOMPARE(handed.attendees->first().toObject().value(u"name"_s).toString(), u"Ana Maria"_s);
    }

    // A position is sent, and stays on screen, exactly as typed: no word gets a capital of its own.
    void attendeePositionStaysAsTyped_data()
    {
        // Every row is a text that capitalising each word would change: "of" would turn into "Of",
        // "iOS" into "IOS" and "head" into "Head".
        QTest::addColumn<QString>("position");
        QTest::newRow("small words") << u"Senior Vice President of Global Digital Transformation"_s;
        QTest::newRow("lower-case start") << u"iOS lead"_s;
        QTest::newRow("all small") << u"head of r&d"_s;
    }
    void attendeePositionStaysAsTyped()
    {
        QFETCH(QString, position);
        QWidget window;
        Handed handed;
        AttendeesStep* step = attendees(window, handed);
        typeInto(step->cards().first()->nameField(), u"Ana Souza"_s);
        typeInto(step->cards().first()->emailField(), u"ana@acme.com"_s);
        typeInto(step->cards().first()->positionField(), position);
        QCOMPARE(step->cards().first()->positionField()->text(), position);
        tapContinue(step);
        QVERIFY(handed.attendees);
        // The screen was checked before Continue; this checks the sent value, which could still be
        // altered on its way out.
        QCOMPARE(handed.attendees->first().toObject().value(u"position"_s).toString(), position);
    }

    void attendeesAtMostFifty()
    {
        QWidget window;
        Handed handed;
        QJsonArray many;
        // 49 attendees, so that one press of the add button lands exactly on the limit of 50.
        for (int i = 0; i < 49; ++i) many.append(QJsonObject{{u"name"_s, u"Guest %1"_s.arg(i)}, {u"email"_s, u"g%1@acme.com"_s.arg(i)}});
        AttendeesStep* step = attendees(window, handed, many);
        QVERIFY(step->addButton()->isVisibleTo(step));
        QTest::mouseClick(step->addButton(), Qt::LeftButton);
        QCOMPARE(step->cards().size(), 50);
        // At 50 the button disappears. An initial list can still be longer, as the next test
        // shows.
        QVERIFY(!step->addButton()->isVisibleTo(step));
    }

    void moreThanFiftyAreRefusedWithAMessage()
    {
        QWidget window;
        Handed handed;
        QJsonArray many;
        // Two over the limit, which is where the "Remove 2" of the message comes from: 52 - 50.
        for (int i = 0; i < 52; ++i) many.append(QJsonObject{{u"name"_s, u"Guest %1"_s.arg(i)}, {u"email"_s, u"g%1@acme.com"_s.arg(i)}});
        AttendeesStep* step = attendees(window, handed, many);
        QCOMPARE(step->cards().size(), 52);  // an initial list is taken whole
        tapContinue(step);
        QVERIFY(!handed.attendees);
        QCOMPARE(step->limitMessage(), u"A booking takes at most 50 attendees. Remove 2 to continue."_s);
        // (cards below the fold are clicked through the button itself)
        step->cards().at(51)->removeButton()->click();
        // The cards go from the end backwards: removing index 51 leaves index 50 in its place, so
        // both calls find their card.
        step->cards().at(50)->removeButton()->click();
        QCOMPARE(step->cards().size(), 50);
        tapContinue(step);
        QVERIFY(handed.attendees);
        // The limit is inclusive: exactly 50 pass.
        QCOMPARE(handed.attendees->size(), 50);
    }

    void attendeesLeavingHandOverTheFilledOnes()
    {
        // Declared outside the inner block so that it can still be read once the window has gone.
        Handed handed;
        {
            // The end of this block destroys the window and the step in it, with neither Continue
            // nor Back pressed.
            QWidget window;
            AttendeesStep* step = attendees(window, handed);
            typeInto(step->cards().first()->nameField(), u"Ana"_s);
            QTest::mouseClick(step->addButton(), Qt::LeftButton);
            QTest::mouseClick(step->addButton(), Qt::LeftButton);
            // Now there are three cards: one with just a name, one with just a position and one
            // blank. Neither of the first two would pass Continue, as their addresses are missing,
            // yet both are handed back; the blank one is dropped, which gives 2.
            typeInto(step->cards().at(1)->positionField(), u"CTO"_s);
        }
        QVERIFY(handed.partialAttendees);
        QCOMPARE(handed.partialAttendees->size(), 2);
        Handed none;
        {
            // A step left untouched does not call back at all, instead of handing over an empty
            // list.
            QWidget window;
            attendees(window, none);
        }
        QVERIFY(!none.partialAttendees);
    }

    // ---- questionnaire ----------------------------------------------------------------------

    void questionnaireLoadsAndHandsOverItsAnswers()
    {
        test::EndpointFixture fx;
        // The sign-in comes before the step is built, because the step requests its questions by
        // itself.
        fx.signIn(fx.addUser(u"carla"_s, {u"USER"_s}));
        QWidget window;
        Handed handed;
        StepInputs in = inputsFor(FlowStep::questionnaire, &handed);
        in.engagementType = u"INNOVATION_EXCHANGE"_s;
        auto* step = new QuestionnaireStep(in, nullptr, &window);
        window.resize(560, 900);
        step->resize(560, 900);
        window.show();
        // Nothing has run the event loop since the step was made, so the reply can't have been
        // handled yet. The waiting check that follows is what lets it arrive.
        QCOMPARE(step->phase(), QuestionnaireStep::Phase::loading);
        QTRY_COMPARE(step->phase(), QuestionnaireStep::Phase::loaded);
        // Guards the dereference in the next check.
        QVERIFY(fx.backend().lastRequest("GET", u"/api/bookings/questionnaire"_s));
        QCOMPARE(fx.backend().lastRequest("GET", u"/api/bookings/questionnaire"_s)->rawQuery, QByteArray("eventType=INNOVATION_EXCHANGE"));
        QCOMPARE(step->questions().size(), 5);
        // The first required question left unanswered is named.
        tapContinue(step);
        // Compares whole messages, not parts of them: `contains` on a string list looks for an
        // equal entry.
        QTRY_VERIFY(toastsOf(step).contains(u"Please answer: Is there budget available for the next steps?"_s));
        // Clicks the chips by their `option` property and not by the text they show. If no chip
        // matches, nothing is clicked, and the mistake surfaces in the comparison of the answers.
        const auto pick = [&](const QString& id, const QString& option) {
            for (FlowChip* chip : step->chips(id))
                if (chip->property("option").toString() == option) QTest::mouseClick(chip, Qt::LeftButton);
        };
        pick(u"budget_availability"_s, u"Yes"_s);
        pick(u"key_expectations"_s, u"Networking"_s);
        // A second pick in a multiple choice adds to the first; the two are handed over as one
        // text, "Networking, Inspiration".
        pick(u"key_expectations"_s, u"Inspiration"_s);
        pick(u"digital_maturity"_s, u"Leading - Digital native"_s);
        typeInto(step->textField(u"specific_challenges"_s), u"  Legacy systems  "_s);
        tapContinue(step);
        QVERIFY(handed.answers);
        // The optional multiple choice left empty goes as the empty text.
        QCOMPARE(*handed.answers, stepJson(R"({"budget_availability":"Yes","key_expectations":"Networking, Inspiration",
            "technical_focus":"","digital_maturity":"Leading - Digital native","specific_challenges":"Legacy systems"})"));
    }

    void questionnaireFailureKeepsWhatWasResumed()
    {
        test::EndpointFixture fx;
        fx.signIn(fx.addUser(u"carla"_s, {u"USER"_s}));
        // Replaces the reply to the next such request alone, so the retry further down gets the
        // regular questions.
        fx.backend().overrideNext("GET", u"/api/bookings/questionnaire"_s, {500, QByteArray(R"({"message":"Questionnaire service down"})")});
        Handed handed;
        {
            QWidget window;
            StepInputs in = inputsFor(FlowStep::questionnaire, &handed);
            in.engagementType = u"HACKATHON"_s;
            // A multiple choice is saved as one text. "Cloud, IoT" has to be split into two picks
            // once the questions are there.
            in.answers = stepJson(R"({"hackathon_theme":"Agents","hackathon_technologies":"Cloud, IoT"})");
            auto* step = new QuestionnaireStep(in, nullptr, &window);
            window.show();
            QTRY_COMPARE(step->phase(), QuestionnaireStep::Phase::failed);
            QVERIFY(step->findChild<QLabel*>(u"questionnaireFailure"_s)->text().contains(u"Questionnaire service down"_s));
            shot(window, u"13-questionnaire-failed"_s);
            // Without questions there is nothing to continue with, so the whole footer is gone and
            // not just disabled.
            QVERIFY(!step->frame()->footer()->isVisibleTo(step));
            // Retry loads again; what was resumed is shown.
            QTest::mouseClick(step->findChild<QPushButton*>(u"questionnaireRetry"_s), Qt::LeftButton);
            QTRY_COMPARE(step->phase(), QuestionnaireStep::Phase::loaded);
            QCOMPARE(step->textField(u"hackathon_theme"_s)->text(), u"Agents"_s);
            QCOMPARE(step->answers().multiple(u"hackathon_technologies"_s), (QStringList{u"Cloud"_s, u"IoT"_s}));
        }
        // The block has ended and taken the step with it. The two picks are joined again, so the
        // answers come out in the very form they went in.
        QCOMPARE(*handed.partialAnswers, stepJson(R"({"hackathon_theme":"Agents","hackathon_technologies":"Cloud, IoT"})"));

        // A failed load that the user leaves: the resumed answers still go back to the draft.
        fx.backend().overrideNext("GET", u"/api/bookings/questionnaire"_s, {500, QByteArray(R"({"message":"down"})")});
        Handed left;
        {
            QWidget window;
            StepInputs in = inputsFor(FlowStep::questionnaire, &left);
            // This step fails before it knows any question, so the answers can't be rebuilt from
            // widgets: they have to be passed through as they came.
            in.answers = stepJson(R"({"budget_availability":"No"})");
            auto* step = new QuestionnaireStep(in, nullptr, &window);
            window.show();
            QTRY_COMPARE(step->phase(), QuestionnaireStep::Phase::failed);
        }
        QCOMPARE(*left.partialAnswers, stepJson(R"({"budget_availability":"No"})"));
    }

    void questionnaireWithUnknownTypesShowsTheRest_data()
    {
        // Every reply is sent with status 200, so `failed` depends on the content alone. An empty
        // `questionnaire` list is a valid answer with nothing to ask, while a missing list or text
        // that is not JSON counts as a failure.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("failed");
        QTest::newRow("unknown type") << QByteArray(R"({"questionnaire":[{"id":"r","question":"Rate us","type":"rating","required":true},
            {"id":"y","question":"<b>Coming</b>?","type":"yes_no","helpText":"<i>Optional</i>"}]})") << 1 << false;
        QTest::newRow("no questions") << QByteArray(R"({"questionnaire":[]})") << 0 << false;
        QTest::newRow("no list") << QByteArray(R"({"questions":[]})") << 0 << true;
        QTest::newRow("not JSON") << QByteArray("<html>") << 0 << true;
    }
    void questionnaireWithUnknownTypesShowsTheRest()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, shown);
        QFETCH(bool, failed);
        test::EndpointFixture fx;
        fx.signIn(fx.addUser(u"carla"_s, {u"USER"_s}));
        fx.backend().overrideNext("GET", u"/api/bookings/questionnaire"_s, {200, reply});
        QWidget window;
        Handed handed;
        auto* step = new QuestionnaireStep(inputsFor(FlowStep::questionnaire, &handed), nullptr, &window);
        window.show();
        // Waits for either outcome and compares it afterwards. Waiting for `loaded` would sit out
        // the whole timeout in the rows that are meant to fail.
        QTRY_VERIFY(step->phase() != QuestionnaireStep::Phase::loading);
        QCOMPARE(step->phase() == QuestionnaireStep::Phase::failed, failed);
        if (failed) return;
        QCOMPARE(step->questions().size(), shown);
        // The row with the unknown type: "Rate us" gets no widget but is named in a notice, and
        // the question after it is numbered 1 although it stood second in the reply.
        if (shown == 1) {
            auto* skipped = step->findChild<QLabel*>(u"questionnaireSkipped"_s);
            QVERIFY(skipped && !skipped->isHidden());
            QVERIFY(skipped->text().contains(u"Rate us"_s));
            // Texts from the backend are shown as they are, never as markup.
            bool plain = false;
            // The flag stays false as well when no label has this exact text, so the check covers
            // both the wording and the plain format.
            for (QLabel* label : step->findChildren<QLabel*>())
                if (label->text() == u"1. <b>Coming</b>?"_s) plain = label->textFormat() == Qt::PlainText;
            QVERIFY(plain);
            shot(window, u"14-questionnaire-unknown-type"_s);
        }
        // "Rate us" is marked as required, but a question that can't be shown must not block
        // Continue, and it has no entry in the answers either.
        tapContinue(step);
        QVERIFY(handed.answers);
        QCOMPARE(*handed.answers, shown ? stepJson(R"({"y":""})") : QJsonObject());
    }

    // ---- dates picker -----------------------------------------------------------------------

    // The time dialog of free hours opens with its hours ready to be typed over; Return takes what
    // was typed.
    void timeDialogTakesTypedHours()
    {
        QWidget window;
        window.resize(560, 700);
        // Holds the latest hours the picker reported; unset until its callback runs.
        std::optional<TimeWindow> reported;
        auto* picker = new EventDatesPicker(
            {QDate(2031, 5, 7)}, u"EVENT"_s, std::nullopt, false, TimeWindow(QTime(9, 0), QTime(13, 0)),
            [&reported](const QList<QDate>&, const std::optional<TimeWindow>& w) { reported = w; }, &window);
        picker->resize(560, 700);
        window.show();
        // Keyboard focus needs an active window; without one the wait for the editor's focus could
        // not succeed.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Picking this card brings up the start button, so the next line waits until that button
        // is visible and tall enough to be clicked.
        QTest::mouseClick(picker->hourCards().at(3), Qt::LeftButton);
        QTRY_VERIFY(picker->startButton()->isVisible() && picker->startButton()->height() >= 30);
        QTest::mouseClick(picker->startButton(), Qt::LeftButton);
        QTimeEdit* edit = nullptr;
        // The assignment sits inside the condition on purpose: it is repeated until the dialog's
        // editor exists, and the pointer is then ready for use.
        QTRY_VERIFY((edit = window.findChild<QTimeEdit*>(u"timePickerEdit"_s)));
        QTRY_VERIFY(edit->hasFocus());
        // The keys go to whatever holds the focus, as from a real keyboard. There is no click or
        // selection first, so "0730" becomes 07:30 only if the editor opens ready to be
        // overwritten and moves from hours to minutes by itself.
        QTest::keyClicks(QApplication::focusWidget(), u"0730"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(reported && reported->startText() == u"07:30"_s);
        // The end was not touched and keeps the 13:00 the picker started with.
        QCOMPARE(reported->endText(), u"13:00"_s);
        // The editor no longer exists, so Return has also closed the dialog.
        QTRY_VERIFY(!window.findChild<QTimeEdit*>(u"timePickerEdit"_s));
    }
};

ORVO_TEST_MAIN(TestBookingFlowSteps)
#include "tst_booking_flow_steps.moc"
