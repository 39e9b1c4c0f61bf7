// The fit assessment's widgets: the verdict reveal and the booking celebration end exactly once
// whether they played, were skipped by a click or a key, or were cut short by reduced motion; the
// step against the stand-in backend shows each verdict for answers that produce it, blocks the way
// on for a verdict that does not allow it, drops a scoring reply for answers changed since it was
// asked, saves the fit on Continue and hands its unfinished entries over when its panel closes; its
// questions scroll above a footer that stays, and the last one leaves at once for the result.
#include "booking_flow/fit_questions.h"
#include "booking_flow/ui/booking_created_celebration.h"
#include "booking_flow/ui/fit_assessment_step.h"
#include "booking_flow/ui/fit_question_card.h"
#include "booking_flow/ui/fit_result_panel.h"
#include "booking_flow/ui/fit_result_reveal.h"
#include "booking_flow/ui/fit_step_parts.h"
#include "booking_flow/ui/flow_chip.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "endpoint_fixture.h"
#include "platform/haptics.h"
#include "platform/plugin_registry.h"
#include "ui/adaptive_panel.h"
#include "ui/dialog_scroll_body.h"
#include "ui/panel_route.h"
#include "ui/toast_card.h"
#include "test_main.h"

#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

class FakeHaptics : public platform::Haptics {
public:
    QStringList log;
    void selectionClick() override { log << u"click"_s; }
    // A strength other than heavy or medium is logged as light, so a strength added later would
    // show up as "light" here until it gets a word of its own.
    void impact(Impact strength) override
    {
        log << (strength == Impact::heavy ? u"heavy"_s : strength == Impact::medium ? u"medium"_s : u"light"_s);
    }
};

// Malformed JSON, or JSON that is not an object, comes back as an empty object, so a bad request
// body fails the comparisons that follow it and does not stop the run.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Searches from the top-level window and not from the widget passed in, so a toast is found
// wherever in that window it was parented.
QStringList toasts(QWidget* window)
{
    QStringList out;
    for (ToastCard* card : window->window()->findChildren<ToastCard*>()) out << card->message();
    return out;
}

// A missing label reads as an empty string, so a comparison with the expected text fails without a
// crash. The root must exist, and a check for empty text could not tell an empty label from a
// missing one.
QString labelText(QWidget* root, const QString& name)
{
    auto* label = root->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

}  // namespace

class TestFitWidgets : public QObject {
    Q_OBJECT

    std::unique_ptr<test::EndpointFixture> f;
    // Shared with the plugin registry, so the test can read the log that the widgets write to
    // through the registry.
    std::shared_ptr<FakeHaptics> haptics;
    std::unique_ptr<QWidget> window;
    // Each callback appends, so the size of these lists tells how often a callback fired, and the
    // entries what it carried. They belong to the test object and thus outlive a step that still
    // reports while the window is torn down.
    QList<QJsonObject> done;
    QList<QJsonObject> partials;
    int backs = 0;

    StepInputs inputs(std::optional<QJsonObject> partial = std::nullopt)
    {
        StepInputs in;
        in.step = FlowStep::fit;
        in.stepLabel = u"Step 1 of 5"_s;
        in.partialFit = std::move(partial);
        in.onBack = [this] { ++backs; };
        in.onFitDone = [this](const QJsonObject& fit) { done << fit; };
        in.onPartialFit = [this](const QJsonObject& p) { partials << p; };
        return in;
    }
    // The step alone in the window, in the scrolling body the flow's dialog gives it.
    FitAssessmentStep* openStep(std::optional<QJsonObject> partial = std::nullopt)
    {
        FitAssessmentStep* step = nullptr;
        // The lambda captures locals by reference and sets step, so the body has to call it before
        // openStep() returns. The partial record is moved out in that call, so a second call would
        // not see it.
        auto* body = new DialogScrollBody([&](QScrollArea* controller) {
            return step = new FitAssessmentStep(inputs(std::move(partial)), controller);
        }, window.get());
        // The window has no layout, so the body gets its size by hand. A test that needs a short
        // window must resize the window before it calls openStep().
        body->resize(window->size());
        window->show();
        return step;
    }
    // Taps `value` on the current question and waits for the transition to end.
    void answer(FitAssessmentStep* step, int value)
    {
        // A check that fails in this helper leaves only the helper: the failure is recorded, but
        // the calling test carries on with its next line.
        QVERIFY(step->questionCard());
        // Read before the click, because the tap can replace the current card with the next
        // question's.
        const int index = step->questionCard()->index();
        // Values count from 1 and options from 0, so value 4 taps the option at index 3. A value
        // of 0 would ask for index -1.
        FitOptionRow* option = step->questionCard()->options().at(value - 1);
        QTest::mouseClick(option, Qt::LeftButton);
        // A tap made while the step is locked is ignored, so without this wait answerAll() would
        // lose every answer that fell inside a transition.
        QTRY_VERIFY(!step->state().locked());
        // From questions 0 to 3 the step moves on by one. The last question has no next one: its
        // answer starts the scoring and the index stays at 4.
        if (index < FitQuestion::kCount - 1) QCOMPARE(step->state().index(), index + 1);
    }
    void answerAll(FitAssessmentStep* step, QList<int> values)
    {
        for (int v : values) answer(step, v);
    }

private slots:
    void init()
    {
        // The tests compare visible English texts, so the language is fixed before any widget is
        // built.
        L10n::setLanguage(u"en"_s);
        f = std::make_unique<test::EndpointFixture>();
        f->signIn(f->addUser(u"carla"_s, {u"USER"_s}));
        haptics = std::make_shared<FakeHaptics>();
        // The registry is one instance for the whole process. Adding a new plugin for each test
        // gives that test an empty log.
        platform::PluginRegistry::instance().add(haptics);
        // Set again for every test, so that reduced motion switched on by one test does not carry
        // over into the next.
        Motion::setEnabled(true);
        Motion::setReducedMotion(false);
        window = std::make_unique<QWidget>();
        window->resize(640, 760);
        done.clear();
        partials.clear();
        backs = 0;
    }
    void cleanup()
    {
        // The window goes first, and the widgets in it with it, so none of them is left talking to
        // a backend fixture that is already gone.
        window.reset();
        haptics.reset();
        f.reset();
        Motion::reloadPreference();
    }

    // ---- the scenes end once ----------------------------------------------------------------

    void scenesEndOnce_data()
    {
        QTest::addColumn<QString>("scene");  // a verdict, or "celebration"
        QTest::addColumn<QString>("how");    // played, clicked, key, reduced
        QTest::addColumn<QStringList>("haptics");
        // Four ways to end times four scenes make 16 rows. A reveal that plays out logs a click
        // and then an impact whose strength depends on the verdict; a skipped one logs only the
        // click, and under reduced motion the log stays empty.
        for (const QString& how : {u"played"_s, u"clicked"_s, u"key"_s, u"reduced"_s}) {
            const bool played = how == u"played"_s;
            const bool reduced = how == u"reduced"_s;
            QTest::addRow("championship, %s", qPrintable(how))
                << u"CHAMPIONSHIP"_s << how << (reduced ? QStringList() : played ? QStringList{u"click"_s, u"heavy"_s} : QStringList{u"click"_s});
            QTest::addRow("qualifying, %s", qPrintable(how))
                << u"QUALIFYING"_s << how << (reduced ? QStringList() : played ? QStringList{u"click"_s, u"medium"_s} : QStringList{u"click"_s});
            QTest::addRow("outside the table, %s", qPrintable(how))
                << u"PODIUM"_s << how << (reduced ? QStringList() : played ? QStringList{u"click"_s, u"light"_s} : QStringList{u"click"_s});
            // The haptics column is left empty only to fill the row: scenesEndOnce() does not
            // compare the log for the celebration.
            QTest::addRow("celebration, %s", qPrintable(how)) << u"celebration"_s << how << QStringList();
        }
    }
    void scenesEndOnce()
    {
        QFETCH(QString, scene);
        QFETCH(QString, how);
        QFETCH(QStringList, haptics);
        // Set before the scene is built, so that it meets the setting of its row from the start.
        Motion::setReducedMotion(how == u"reduced"_s);
        int ended = 0;
        SceneWidget* widget = nullptr;
        if (scene == u"celebration"_s) widget = new BookingCreatedCelebration([&] { ++ended; }, window.get());
        else widget = new FitResultReveal(scene, 19, [&] { ++ended; }, window.get());
        widget->resize(460, 300);
        window->show();
        widget->show();
        if (how == u"reduced"_s) {
            // Waits and does not compare at once, since the end may arrive from the event loop.
            // Progress still at 0.0 afterwards shows that the end came without a single animated
            // step.
            QTRY_COMPARE(ended, 1);
            QVERIFY2(!widget->isRunning(), "nothing animates");
            QCOMPARE(widget->progress(), 0.0);
        } else if (how == u"played"_s) {
            QTRY_VERIFY(widget->isRunning());
            // The scene plays at its full length here, so the limit is raised above the five
            // seconds that QTRY_COMPARE allows by default.
            QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 6000);
            QCOMPARE(widget->progress(), 1.0);
        } else {
            // Waiting for some progress proves that the scene is truly under way; otherwise the
            // checks below, stopped and short of 1.0, could pass on a scene that never started.
            QTRY_VERIFY(widget->isRunning() && widget->progress() > 0.1);
            if (how == u"clicked"_s) QTest::mouseClick(widget, Qt::LeftButton);
            else QTest::keyClick(widget, Qt::Key_Space);
            // A plain comparison on purpose: the end has to be reported within the click or key
            // event itself, with no turn of the event loop in between.
            QCOMPARE(ended, 1);
            QVERIFY2(!widget->isRunning(), "the skip stops the animation where it is");
            QVERIFY(widget->progress() < 1.0);
        }
        // Nothing brings the end a second time: a further click, a key, the loop running on.
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClick(widget, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(ended, 1);
        QVERIFY(widget->isFinished());
        // The fetched column is a local that hides the member of the same name, so the recording
        // plugin is reached through this.
        if (scene != u"celebration"_s) QCOMPARE(this->haptics->log, haptics);
    }

    void sceneRemovedBeforeItsFirstFrameEndsNothing()
    {
        int ended = 0;
        // No events are processed between building and deleting, so the scene goes before it can
        // have drawn anything. The first case has motion on, the second has it reduced, where the
        // end does not wait for an animation.
        auto* reveal = new FitResultReveal(u"RACE"_s, 20, [&] { ++ended; }, window.get());
        window->show();
        delete reveal;
        Motion::setReducedMotion(true);
        auto* celebration = new BookingCreatedCelebration([&] { ++ended; }, window.get());
        celebration->show();
        delete celebration;
        // The first pass delivers whatever was queued for the deleted scenes, the second whatever
        // that pass posted in turn. A callback that outlived its scene would raise the count here.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ended, 0);
    }

    // The overlay closes itself when its reveal ends; the owner's wait completes.
    void revealOverlayClosesAtItsEnd()
    {
        window->show();
        bool finished = false;
        // A coroutine reads the lambda's captures through the lambda object, so play has to stay
        // alive until the task is done. Calling a temporary lambda would leave it reading freed
        // memory.
        auto play = [&]() -> QCoro::Task<void> {
            co_await playFitReveal(window.get(), u"RACE"_s, 20);
            finished = true;
        };
        QCoro::Task<void> task = play();
        PanelRoute* route = nullptr;
        // The assignment sits inside the condition because the macro evaluates it again on every
        // try, until the overlay has been created.
        QTRY_VERIFY((route = window->findChild<PanelRoute*>(u"fitRevealOverlay"_s)) != nullptr);
        QCOMPARE(route->accessibleName(), u"Close"_s);
        auto* card = route->findChild<FitResultReveal*>();
        QVERIFY(card);
        QTRY_VERIFY(card->isRunning());
        QTest::mouseClick(card, Qt::LeftButton);
        // The await returns only once the overlay is over, so this flag covers both steps: the
        // click ends the reveal, and that end closes the overlay.
        QTRY_VERIFY(finished);
    }

    // The celebration plays in a panel of its own that a click beside it does not close, and
    // closes it when it has played.
    void celebrationPlaysInAPanelOfItsOwn()
    {
        window->show();
        bool finished = false;
        auto play = [&]() -> QCoro::Task<void> {
            co_await playBookingCelebration(window.get());
            finished = true;
        };
        QCoro::Task<void> task = play();
        // The panel and its scene may be deleted while the test still holds them, so both are
        // guarded pointers that turn null and do not dangle.
        QPointer<BookingCreatedCelebration> scene;
        QTRY_VERIFY((scene = window->findChild<BookingCreatedCelebration*>()) && scene->isVisible());
        QPointer<PanelRoute> route = PanelRoute::of(scene);
        QVERIFY(route && !route->isDismissible());
        // Two pixels in from the panel's corner, well away from the scene in it, so the click
        // lands on the surroundings and does not skip the celebration.
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::keyClick(route, Qt::Key_Escape);
        QVERIFY(!route->isClosing());
        QCOMPARE(scene->title(), u"Booking created successfully!"_s);
        QTRY_VERIFY_WITH_TIMEOUT(finished, 6000);
        // The await can finish before the widget is deleted, so a panel that is already gone and
        // one that is still closing both count.
        QVERIFY(!route || route->isClosing());
    }

    // ---- the step against the stand-in ------------------------------------------------------

    void eachVerdictForItsAnswers_data()
    {
        QTest::addColumn<int>("value");  // every answer
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("canGoOn");
        // Five equal answers make the total five times the value: 1 gives 5, 3 gives 15, 4 gives
        // 20 and 5 gives 25.
        QTest::newRow("all 1: not ready") << 1 << "BOX, BOX, BOX" << "5" << false;
        QTest::newRow("all 3: qualifying") << 3 << "QUALIFYING" << "15" << true;
        QTest::newRow("all 4: race") << 4 << "RACE" << "20" << true;
        QTest::newRow("all 5: championship") << 5 << "CHAMPIONSHIP" << "25" << true;
    }
    void eachVerdictForItsAnswers()
    {
        QFETCH(int, value);
        QFETCH(QString, callSign);
        QFETCH(QString, total);
        QFETCH(bool, canGoOn);
        Motion::setReducedMotion(true);  // the reveal ends at once
        FitAssessmentStep* step = openStep();
        QCOMPARE(step->counterText(), u"1 / 5"_s);
        QCOMPARE(step->backButton()->text(), u"Back"_s);
        answerAll(step, {value, value, value, value, value});
        QTRY_VERIFY(step->resultPanel());
        FitResultPanel* panel = step->resultPanel();
        QCOMPARE(labelText(panel, u"fitCallSign"_s), callSign);
        QCOMPARE(labelText(panel, u"fitTotal"_s), total);
        const standin::Request* sent = f->backend().lastRequest("POST", u"/api/fit/preview"_s);
        QVERIFY(sent);
        // Qt writes object keys in sorted order, so the body can be compared as text whatever
        // order the step filled it in. The replace fills all five places: for value 4 each
        // dimension must have been sent as 4.
        QCOMPARE(QJsonDocument(parse(sent->body).value(u"answers"_s).toObject()).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"ambiguity":%1,"openness":%1,"problem":%1,"sponsorship":%1,"timing":%1})").replace("%1", QByteArray::number(value)));
        // A verdict that does not allow going on offers no Continue, only the blocked box and Start over.
        QCOMPARE(panel->continueButton() != nullptr, canGoOn);
        QCOMPARE(panel->findChild<QWidget*>(u"fitBlocked"_s) != nullptr, !canGoOn);
        QCOMPARE(panel->findChild<QWidget*>(u"fitClearedNote"_s) != nullptr, canGoOn);
        if (!canGoOn) {
            QCOMPARE(panel->restartButton()->text(), u"Start over"_s);
            // Typed before the restart, to show that starting over clears the answers but keeps
            // the company name.
            step->companyField()->setText(u"Acme"_s);
            QTest::mouseClick(panel->restartButton(), Qt::LeftButton);
            QVERIFY(!step->resultPanel());
            QCOMPARE(step->state().answeredCount(), 0);
            QCOMPARE(step->companyField()->text(), u"Acme"_s);
            // countRequests() matches paths by their beginning, so the first count includes the
            // previews. With one preview and no save both counts are 1 and the difference is 0; a
            // save would make it 1.
            QCOMPARE(f->backend().countRequests("POST", u"/api/fit"_s) - f->backend().countRequests("POST", u"/api/fit/"_s), 0);
            QVERIFY(done.isEmpty());
        }
    }

    // A verdict outside the table: the reply's own texts in grey; every dimension it leaves out is
    // a red 0; the reply decides whether the way on is open.
    void verdictOutsideTheTable()
    {
        Motion::setReducedMotion(true);
        // The reply disagrees with the answers on purpose. The test taps 2 for every question
        // while the reply says 5 for one dimension and leaves out the rest, so the panel's scores
        // can only come from the reply.
        f->backend().overrideNext("POST", u"/api/fit/preview"_s,
                                  {200, QByteArray(R"({"verdict":"PODIUM","total":17.9,"canProceed":true,"callSign":"P1",)"
                                                   R"("headline":"On the podium","path":"Pit lane","body":"<b>Bold?</b>","nextMoves":["Celebrate"],)"
                                                   R"("answers":{"problem":5},"coaching":[{"dimension":"budget","score":2,"tip":"<i>Ask</i>"}]})")});
        FitAssessmentStep* step = openStep();
        answerAll(step, {2, 2, 2, 2, 2});
        QTRY_VERIFY(step->resultPanel());
        FitResultPanel* panel = step->resultPanel();
        QCOMPARE(panel->preview().color.name(), u"#9ca3af"_s);
        QCOMPARE(labelText(panel, u"fitCallSign"_s), u"P1"_s);
        QCOMPARE(labelText(panel, u"fitHeadline"_s), u"On the podium"_s);
        // The fraction is cut off and not rounded: 17.9 shows as 17, not 18.
        QCOMPARE(labelText(panel, u"fitTotal"_s), u"17"_s);
        QCOMPARE(labelText(panel, u"fitBody"_s), u"<b>Bold?</b>"_s);  // shown as text
        QCOMPARE(labelText(panel->findChild<QWidget*>(u"fitDimension-problem"_s), u"fitDimensionScore"_s), u"5"_s);
        QCOMPARE(labelText(panel->findChild<QWidget*>(u"fitDimension-timing"_s), u"fitDimensionScore"_s), u"0"_s);
        auto* coaching = panel->findChild<QLabel*>(u"fitCoaching"_s);
        // The tip's own markup has to be escaped before it goes into the coaching text, so the
        // reader sees the tags as typed and not italic words.
        QVERIFY(coaching && coaching->text().contains(u"&lt;i&gt;Ask&lt;/i&gt;"_s));
        QVERIFY(panel->continueButton());
    }

    // The questions scroll inside the step's rounded surface and the footer stays below them: in a
    // short window, scrolling to the end moves the questions and leaves the footer where it was,
    // and the scroll bar lies inside the step, clear of its round corners and above the footer.
    void footerStaysWhileTheQuestionsScroll()
    {
        // Short enough that the questions do not fit, and set before openStep(), which copies the
        // window's size to the body.
        window->resize(600, 420);
        FitAssessmentStep* step = openStep();
        QTRY_VERIFY(step->isVisible() && step->questionCard());
        QScrollBar* bar = step->scrollArea()->verticalScrollBar();
        // A maximum above 0 means the content is taller than its view. Without that the scroll
        // below would move nothing and the footer check would prove nothing.
        QTRY_VERIFY(bar->maximum() > 0 && bar->isVisible());
        QVERIFY(step->isAncestorOf(bar));
        QVERIFY(step->footer()->isVisible());
        // Both positions are taken in window coordinates before scrolling, so they can be compared
        // afterwards no matter which parent moved.
        const QPoint footerAt = step->footer()->mapTo(window.get(), QPoint(0, 0));
        const int cardAt = step->questionCard()->mapTo(window.get(), QPoint(0, 0)).y();
        bar->setValue(bar->maximum());
        QTRY_VERIFY(step->questionCard()->mapTo(window.get(), QPoint(0, 0)).y() < cardAt);
        QCOMPARE(step->footer()->mapTo(window.get(), QPoint(0, 0)), footerAt);
        QVERIFY(step->footer()->geometry().bottom() <= step->rect().bottom());
        const QRect barRect(bar->mapTo(step, QPoint(0, 0)), bar->size());
        // Leaves 8 pixels free at the top and 4 at the right: in a step 600 wide the bar may reach
        // x = 595 at most. The message prints the bar's position and size if it does not fit.
        QVERIFY2(step->rect().adjusted(0, 8, -4, 0).contains(barRect), qPrintable(u"%1,%2 %3x%4"_s.arg(barRect.x()).arg(barRect.y()).arg(barRect.width()).arg(barRect.height())));
        QVERIFY(barRect.bottom() < step->footer()->geometry().top());
    }

    // As the result appears, nothing of the last question stays on screen: no fading picture of
    // it over the result's header, and the card itself is gone at once.
    void lastQuestionLeavesWhenTheResultAppears()
    {
        FitAssessmentStep* step = openStep();
        // Only four answers, so the fifth card is still there to be clicked directly. answer()
        // would wait for the transition to end, and the checks have to run as soon as the panel
        // appears.
        answerAll(step, {3, 3, 3, 3});
        FitQuestionCard* last = step->questionCard();
        QVERIFY(last);
        QTest::mouseClick(last->options().at(2), Qt::LeftButton);
        QTRY_VERIFY(step->resultPanel());
        // Cards that wait for deletion are still found as children, so the test asks whether they
        // are visible and not whether they exist.
        for (FitQuestionCard* card : step->findChildren<FitQuestionCard*>()) QVERIFY(!card->isVisible());
        QWidget* body = step->scrollArea()->widget();
        // A fading picture of the question would be a label with a pixmap placed directly on the
        // step or on the scrolled body, so only their direct children are searched. Pictures
        // deeper in the result panel are left out.
        for (QWidget* parent : {static_cast<QWidget*>(step), body})
            for (QLabel* label : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(!label->isVisible() || label->pixmap().isNull(), qPrintable(label->objectName()));
        // Motion is on, so the reveal still plays over the window. The test lets it finish, so
        // that cleanup() does not delete the window in the middle of it.
        QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<PanelRoute*>(u"fitRevealOverlay"_s), 15000);
    }

    // The result panel's header band rounds only its top corners and is tinted down to its foot.
    void headerBandIsTintedToItsFoot()
    {
        TintedBox band(QColor(0x10, 0xB9, 0x81), 0.5, 0, 12);
        band.setTopCornersOnly(true);
        band.resize(200, 80);
        QImage image(band.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared first; otherwise the alpha checks
        // would read leftovers.
        image.fill(Qt::transparent);
        band.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // no window background
        const QRgb tint = image.pixel(100, 20);
        // Has to hold before the comparisons below mean anything: on an image where nothing was
        // painted, equal pixels would pass as well.
        QVERIFY(qAlpha(tint) > 0);
        QCOMPARE(image.pixel(100, 60), tint);  // the lower half as the upper
        // With a corner rounded by 12 this pixel would be empty, as it lies about 14 from the
        // arc's centre at (12, 68). Carrying the full tint shows that the corner is square.
        QCOMPARE(image.pixel(2, 78), tint);    // square bottom corners
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // a round top corner
    }

    void continueSavesTheFit()
    {
        Motion::setReducedMotion(true);
        FitAssessmentStep* step = openStep();
        answerAll(step, {4, 4, 4, 4, 4});
        QTRY_VERIFY(step->resultPanel());
        // Without a name nothing is sent.
        QTest::mouseClick(step->resultPanel()->continueButton(), Qt::LeftButton);
        QTRY_VERIFY(toasts(step).contains(u"Tell us which client you assessed."_s));
        // The shorter path also counts the previews, so equal counts mean that each request so far
        // was a preview and none was a save.
        QCOMPARE(f->backend().countRequests("POST", u"/api/fit"_s), f->backend().countRequests("POST", u"/api/fit/preview"_s));
        // The spaces around the name are deliberate: both the request and the fit handed on must
        // carry "Acme Bank" without them.
        QTest::keyClicks(step->companyField(), u"  Acme Bank  "_s);
        FlowChip* chip = step->verticalChips().at(0);
        QTest::mouseClick(chip, Qt::LeftButton);
        QVERIFY(chip->isPicked());
        QTest::mouseClick(step->resultPanel()->continueButton(), Qt::LeftButton);
        QTRY_COMPARE(done.size(), 1);
        const standin::Request* saved = nullptr;
        // Compares the whole path, because a match by its beginning would also pick up the
        // preview. If there were several saves, the last one would be checked.
        for (const standin::Request& r : f->backend().requests())
            if (r.method == "POST" && r.path == u"/api/fit"_s) saved = &r;
        QVERIFY(saved);
        const QJsonObject body = parse(saved->body);
        QCOMPARE(body.value(u"organizationName"_s).toString(), u"Acme Bank"_s);
        QCOMPARE(body.value(u"vertical"_s).toString(), u"BFSI"_s);
        QCOMPARE(done[0].value(u"organizationName"_s).toString(), u"Acme Bank"_s);
        QCOMPARE(done[0].value(u"vertical"_s).toString(), u"BFSI"_s);
        QCOMPARE(done[0].value(u"verdict"_s).toString(), u"RACE"_s);
        QVERIFY(!done[0].value(u"id"_s).toString().isEmpty());
    }

    void failedSaveKeepsTheResult()
    {
        Motion::setReducedMotion(true);
        FitAssessmentStep* step = openStep();
        step->companyField()->setText(u"Acme"_s);
        answerAll(step, {5, 5, 5, 5, 5});
        QTRY_VERIFY(step->resultPanel());
        // Set only after the result is there, so the scoring request cannot use up the failure and
        // it is the save that gets it.
        f->backend().overrideNext("POST", u"/api/fit"_s, {500, QByteArray(R"({"message":"Database unavailable"})")});
        QTest::mouseClick(step->resultPanel()->continueButton(), Qt::LeftButton);
        QTRY_VERIFY(!toasts(step).isEmpty());
        QTRY_VERIFY(!step->state().saving());
        QVERIFY(done.isEmpty());
        QVERIFY(step->resultPanel()->continueButton()->isEnabled());
        // The override served one request only, so the second click reaches the normal backend.
        // One entry in done shows that the failed try reported nothing.
        QTest::mouseClick(step->resultPanel()->continueButton(), Qt::LeftButton);
        QTRY_COMPARE(done.size(), 1);
    }

    // A reply for answers changed while it was asked is dropped; the answers held are scored again,
    // so the verdict on screen (and what Continue saves) is theirs.
    void staleScoringReplyIsDropped()
    {
        Motion::setReducedMotion(true);
        FitAssessmentStep* step = openStep();
        // Has to be in place before the last answer, which sends the request. The reply then stays
        // held until releaseHeld().
        f->backend().overrideNext("POST", u"/api/fit/preview"_s, {.hold = true});
        answerAll(step, {3, 3, 3, 3, 5});  // 17: RACE
        QTRY_COMPARE(f->backend().heldCount(), 1);
        QVERIFY(step->state().scoring());
        QCOMPARE(step->footerText(), u"Scoring\u2026"_s);
        // The requester changes the last answer while it is scored.
        answer(step, 1);  // 13: QUALIFYING
        // The changed answer does not send a second request while the first is still open; the
        // count goes to 2 only after the held reply has come in.
        QCOMPARE(f->backend().countRequests("POST", u"/api/fit/preview"_s), 1);
        f->backend().releaseHeld();
        QTRY_COMPARE(f->backend().countRequests("POST", u"/api/fit/preview"_s), 2);
        QTRY_VERIFY(step->resultPanel());
        QCOMPARE(labelText(step->resultPanel(), u"fitCallSign"_s), u"QUALIFYING"_s);
        QCOMPARE(labelText(step->resultPanel(), u"fitTotal"_s), u"13"_s);
        QCOMPARE(parse(f->backend().lastRequest("POST", u"/api/fit/preview"_s)->body).value(u"answers"_s).toObject().value(u"openness"_s).toInt(), 1);
    }

    void failedScoringKeepsTheAnswers()
    {
        Motion::setReducedMotion(true);
        FitAssessmentStep* step = openStep();
        f->backend().overrideNext("POST", u"/api/fit/preview"_s, {500, QByteArray(R"({"message":"Scoring is down"})")});
        answerAll(step, {2, 2, 2, 2, 2});
        QTRY_VERIFY(!toasts(step).isEmpty());
        QTRY_VERIFY(!step->state().scoring());
        QVERIFY(!step->resultPanel());
        // The step stays on the last question with all five answers, so one more tap there is
        // enough to ask again.
        QCOMPARE(step->state().index(), 4);
        QCOMPARE(step->state().answeredCount(), 5);
        QCOMPARE(step->footerText(), u"Pick one to continue"_s);
        answer(step, 2);  // answering it again retries
        QTRY_VERIFY(step->resultPanel());
    }

    void quickTapsAndPrevious()
    {
        FitAssessmentStep* step = openStep();
        FitQuestionCard* first = step->questionCard();
        // Motion is left on and no events are processed between the two clicks, so the second
        // falls inside the transition. Had it counted, the answer would be 1 and not 4.
        QTest::mouseClick(first->options().at(3), Qt::LeftButton);
        QTest::mouseClick(first->options().at(0), Qt::LeftButton);  // inside the transition: ignored
        QVERIFY(!step->backButton()->isEnabled());
        QTRY_COMPARE(step->state().index(), 1);
        QCOMPARE(step->state().answerOf(0), 4);
        QCOMPARE(step->backButton()->text(), u"Previous"_s);
        QCOMPARE(step->counterText(), u"2 / 5"_s);
        QTest::mouseClick(step->backButton(), Qt::LeftButton);
        QCOMPARE(step->state().index(), 0);
        QVERIFY(step->questionCard()->options().at(3)->isAnswered());
        // The same button has two jobs: on a later question it goes back one question, on the
        // first it leaves the step through onBack.
        QTest::mouseClick(step->backButton(), Qt::LeftButton);
        QCOMPARE(backs, 1);
    }

    void resumesFromItsPartialRecordWithoutScoring()
    {
        // All five answers are present, yet the step opens on the last question and sends no
        // scoring request. The requester has to tap an answer to get a verdict.
        FitAssessmentStep* step = openStep(parse(R"({"respostas":{"problem":5,"sponsorship":4,"ambiguity":3,"timing":2,"openness":1},"organizacao":"Acme","vertical":"ERU"})"));
        QCOMPARE(step->state().index(), 4);
        QCOMPARE(step->companyField()->text(), u"Acme"_s);
        QVERIFY(step->questionCard()->options().at(0)->isAnswered());
        // Adding up the flags shows that exactly one chip is picked, which a search for the right
        // chip alone would not.
        int picked = 0;
        for (FlowChip* chip : step->verticalChips()) picked += chip->isPicked();
        QCOMPARE(picked, 1);
        // Gives a request that was only queued the chance to go out, so that the count of 0 below
        // means something.
        QCoreApplication::processEvents();
        QCOMPARE(f->backend().countRequests("POST", u"/api/fit/preview"_s), 0);
    }

    // Closing the panel hands over the unfinished entries; nothing when nothing was entered.
    void closingHandsOverThePartialRecord_data()
    {
        QTest::addColumn<bool>("answerOne");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QByteArray>("partial");  // empty: none reported
        QTest::newRow("nothing") << false << "" << QByteArray();
        // The expected text has its keys in sorted order, the name without its spaces and no
        // vertical, since none was picked. A tap on value 4 is stored as 4.
        QTest::newRow("one answer and a name") << true << " Acme " << QByteArray(R"({"organizacao":"Acme","respostas":{"problem":4}})");
    }
    void closingHandsOverThePartialRecord()
    {
        QFETCH(bool, answerOne);
        QFETCH(QString, company);
        QFETCH(QByteArray, partial);
        window->show();
        QPointer<FitAssessmentStep> step;
        auto open = [&]() -> QCoro::Task<void> {
            co_await showAdaptivePanel(window.get(), [&](QWidget*) -> QWidget* {
                step = new FitAssessmentStep(inputs(), nullptr);
                return step;
            });
        };
        QCoro::Task<void> task = open();
        QTRY_VERIFY(step && step->isVisible());
        step->companyField()->setText(company);
        if (answerOne) answer(step, 4);
        QTest::mouseClick(step->findChild<QToolButton*>(u"fitClose"_s), Qt::LeftButton);
        // Closing may hide the step or delete it; the guarded pointer covers both.
        QTRY_VERIFY(!step || !step->isVisible());
        if (partial.isEmpty()) QVERIFY(partials.isEmpty());
        else {
            QCOMPARE(partials.size(), 1);
            QCOMPARE(QJsonDocument(partials[0]).toJson(QJsonDocument::Compact), partial);
        }
    }
};

// The test class is declared in a source file, so the generated moc code has to be included here,
// after the class, for its signals and slots to link.
ORVO_TEST_MAIN(TestFitWidgets)
#include "tst_fit_widgets.moc"
