// The booking flow's widgets: the step frame, the engagement type step, the booking entry page's
// layout, the one focus look of its buttons and cards, and the flow driven from the entry page
// through its panel against the stand-in backend.
#include "display_modes/ui/intro_screen.h"
#include "core/draft_store.h"
#include "booking_flow/ui/book_layout.h"
#include "booking_flow/ui/book_screen.h"
#include "booking_flow/ui/attendees_step.h"
#include "booking_flow/ui/engagement_type_step.h"
#include "booking_flow/ui/event_dates_picker.h"
#include "booking_flow/ui/fit_question_card.h"
#include "booking_flow/ui/fit_step_parts.h"
#include "booking_flow/ui/flow_chip.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/flow_steps.h"
#include "ui/style.h"
#include "core/l10n/l10n.h"
#include "fake_flow_steps.h"
#include "shell_fixture.h"
#include "stand_in_data.h"
#include "ui/adaptive_panel.h"
#include "ui/clamped_label.h"
#include "ui/focus_ring.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QGuiApplication>
#include <QToolButton>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTest>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// A shown widget of that name, leaving out those of panels on their way out.
template <typename T>
T* shownChild(QWidget* root, const QString& name)
{
    for (T* w : root->findChildren<T*>(name)) {
        // A widget outside any panel has no route, and then visibility alone decides. A closing
        // panel can still be visible, so without this test a step on its way out could be found
        // and clicked instead of the one that follows it.
        const PanelRoute* route = PanelRoute::of(w);
        if (w->isVisible() && !(route && route->isClosing())) return w;
    }
    return nullptr;
}

// Inputs of the engagement type step as the second of five. Both pointers are optional: without
// them the callbacks exist all the same and record nothing.
StepInputs formatInputs(std::optional<QString> suggested, QString* handed = nullptr, int* backs = nullptr)
{
    StepInputs in;
    in.step = FlowStep::format;
    in.stepLabel = u"Step 2 of 5"_s;
    in.stepNumber = 2;
    in.totalSteps = 5;
    in.suggestedFormat = std::move(suggested);
    in.onFormat = [handed](const QString& type) {
        if (handed) *handed = type;
    };
    in.onBack = [backs] {
        if (backs) ++*backs;
    };
    return in;
}

// Lists the keys of the outermost object in the order they stand in the text. Parsing would lose
// that order, because QJsonObject sorts its keys. {"b":1,"a":{"c":2}} gives b, a; the c is one
// level too deep.
QStringList firstLevelKeys(const QByteArray& json)
{
    // Only flat values and one level of nesting occur in the bodies checked here.
    QStringList keys;
    int depth = 0;
    // `expectKey` is set after the outer brace and after a comma on the first level, and cleared
    // when a string ends. In "kind":"X" the first string is taken as a key, and the second is
    // passed over as its value.
    bool inString = false, expectKey = false;
    QByteArray current;
    for (char c : json) {
        // Inside a string, braces and commas are plain text and must not change the depth.
        if (inString) {
            if (c == '"') {
                inString = false;
                if (expectKey && depth == 1) keys << QString::fromUtf8(current);
                expectKey = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            inString = true;
            current.clear();
        } else if (c == '{' || c == '[') {
            // The depth goes up before it is compared, so just the outermost brace gives 1. A
            // nested object or a list clears the flag, and its strings are not taken for keys.
            expectKey = ++depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            // Commas inside nested values are at depth 2 or more and do not get here, so the next
            // key is expected only once the nested value has closed.
            expectKey = true;
        }
    }
    return keys;
}

}  // namespace

class TestBookingFlowWidgets : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ShellFixture> f;
    // The signed-in user's id, which is also part of the key their draft is saved under.
    QString userId;

    // The running application signed in as a plain user, on the booking page.
    BookScreen* startOnTheBookingPage(QSize size = {1280, 820})
    {
        // The user and the stored session have to exist before the start, so that the application
        // comes up signed in and no test has to pass the sign-in page.
        userId = f->addUser(u"carla.user"_s, u"USER"_s);
        f->storeSessionOf(userId);
        if (!f->start(size)) return nullptr;
        BookScreen* page = nullptr;
        // QVERIFY leaves a function without a value and so can't be used in one that returns a
        // pointer. A failed start gives null instead, and the calling tests check for it.
        if (!QTest::qWaitFor([&] { return (page = f->page<BookScreen>()) != nullptr; })) return nullptr;
        return page;
    }
    // Reads the draft straight from the stored preferences, past the code that wrote it.
    // DraftStore::save with the key "fluxo:" plus the id fills this same entry; an empty text
    // means that there is no draft.
    QString draftText() const
    {
        return f->env->prefs->values.value(u"rascunho:fluxo:"_s + userId).toString();
    }
    // A null widget fails the test at this point, but QVERIFY returns from tap alone: the calling
    // test carries on after it.
    void tap(QWidget* w)
    {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    template <typename T = QWidget>
    T* waitFor(const QString& name)
    {
        T* found = nullptr;
        // The check sits in a lambda because its macro returns without a value, which this
        // function can't do. After a timeout the test is marked as failed, with the widget's name
        // as the message, and the result is null.
        [&] { QTRY_VERIFY2((found = shownChild<T>(f->app.get(), name)), qPrintable(name)); }();
        return found;
    }
    EngagementTypeCard* typeCard(const QString& type) { return waitFor<EngagementTypeCard>(u"engagementType-"_s + type); }
    // From the booking page to the engagement type step, with the fit done.
    void toEngagementType(BookScreen* page)
    {
        tap(page->cards().at(0));
        tap(waitFor<QPushButton>(u"fakeDone"_s));
        // Waits until the step is really on screen, because callers go on to look for its cards at
        // once.
        waitFor<EngagementTypeStep>(u"engagementTypeStep"_s);
    }
    void pickAndGoOn(const QString& type)
    {
        tap(typeCard(type));
        // The button is looked up inside the engagement type step, since `flowNext` is a name the
        // footers of other steps carry too.
        tap(shownChild<QPushButton>(shownChild<QWidget>(f->app.get(), u"engagementTypeStep"_s), u"flowNext"_s));
    }

private slots:
    void init()
    {
        // Set before the application is built, so that its texts are English from the start.
        L10n::setLanguage(u"en"_s);
        f = std::make_unique<test::ShellFixture>();
        // Replaces registered steps by fakes for the whole process; cleanup has to undo it.
        test::FakeFlowStep::install();
    }
    void cleanup()
    {
        // Empties the registry first and then puts the built steps back, which also covers the
        // test that empties it itself.
        FlowSteps::reset();
        registerBuiltFlowSteps();
        // Takes the application down now. Left to the next init, the old one would still be
        // standing while the new one is built, because the new fixture is made before the
        // assignment releases the old.
        f.reset();
    }

    // ---- one focus look -----------------------------------------------------------------------

    // The flow's buttons and cards show keyboard focus only through the application's ring: focused,
    // each is drawn exactly as it is unfocused (no dotted or dashed frame of its own, no native
    // focus rectangle), and the ring is around it.
    void focusShowsOnlyAsTheRing_data()
    {
        QTest::addColumn<QString>("kind");
        // The row's name doubles as the kind the test branches on. A new name needs its own branch
        // there, or it falls through to the attendees button at the end.
        for (const char* kind : {"hour card", "fit option", "chip", "filled button", "engagement card", "entry card",
                                 "Pick a day", "Add another attendee"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void focusShowsOnlyAsTheRing()
    {
        QFETCH(QString, kind);
        // The ring belongs to the running application, so a bare window would not do for this
        // test.
        QVERIFY(startOnTheBookingPage());
        QVERIFY(FocusRing::instance());
        auto* window = new QWidget(f->app.get());
        window->setObjectName(u"focusProbe"_s);
        window->setGeometry(0, 0, 700, 600);
        // Filled, so that the booking page underneath does not show through the probe.
        window->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(window);
        // Leaves room on all sides for a ring that is drawn outside its target.
        column->setContentsMargins(24, 24, 24, 24);
        QWidget* target = nullptr;
        if (kind == u"hour card") {
            target = new HourCard(u"wb_sunny"_s);
        } else if (kind == u"fit option") {
            target = new FitOptionRow(1, u"Small"_s);
        } else if (kind == u"chip") {
            target = new FlowChip(u"Hi-Tech"_s, QString(), FlowChip::Look::tinted);
        } else if (kind == u"filled button") {
            auto* button = new FilledButton(u"arrow_forward"_s, false);
            button->setText(u"Continue"_s);
            target = button;
        } else if (kind == u"engagement card") {
            target = new EngagementTypeCard(u"FAST_TRACK"_s, u"Fast track"_s, u"Two days"_s, u"bolt"_s, false);
        } else if (kind == u"entry card") {
            target = new BookCard(bookOptions().at(0));
            // On the booking page the layout rules give a card its size; in this column it has to
            // be told one.
            target->setMinimumSize(320, 240);
        } else if (kind == u"Pick a day") {
            auto* picker = new EventDatesPicker({}, u"event"_s, std::nullopt, false, std::nullopt, {});
            column->addWidget(picker);
            // The target is a button within the picker, so the picker goes into the column and the
            // button stays where it is.
            target = picker->addButton();
            QCOMPARE(static_cast<QPushButton*>(target)->text(), u"Pick a day"_s);
        } else {
            StepInputs in;
            in.step = FlowStep::attendees;
            auto* step = new AttendeesStep(in, nullptr);
            column->addWidget(step);
            target = step->findChild<QPushButton*>(u"attendeeAdd"_s);
            QVERIFY(target);
        }
        // The two add buttons already have a parent; putting them into the column would pull them
        // out of the widget they belong to.
        if (!target->parentWidget()) column->addWidget(target);
        column->addStretch(1);
        window->show();
        window->raise();
        QTRY_VERIFY(target->isVisible() && !target->size().isEmpty());
        // Walks up through all the ancestors, since a target further down a scrolling picker or
        // step would otherwise be out of view when it gets the focus.
        for (QWidget* w = target->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(target);
        target->clearFocus();
        QTRY_VERIFY(!target->hasFocus());
        // Taken only once the focus has verifiably gone, as this is the picture the focused one
        // must match pixel for pixel.
        const QImage unfocused = target->grab().toImage();
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_Shift);  // the keyboard is what was used last
        QTRY_VERIFY(target->hasFocus());
        // Waiting for the ring first means the second picture is taken when the focus is fully
        // shown; an earlier one could match simply because nothing had happened yet.
        QTRY_VERIFY(FocusRing::instance()->isShown() && FocusRing::instance()->target() == target);
        QCOMPARE(target->grab().toImage(), unfocused);
        // The add buttons' outline is one solid line, not the dotted pattern of a focus frame.
        if (qobject_cast<QPushButton*>(target)) {
            // The topmost row of pixels, where the outline runs.
            const int y = 0;
            const QColor line = unfocused.pixelColor(unfocused.width() / 2, y);
            // Four rows further down is the inside of the button. A different colour there shows
            // that the top row is a line and not just the fill.
            QVERIFY(line != unfocused.pixelColor(unfocused.width() / 2, 4));
            // Stays in the middle half, clear of the corners: on a button 200 wide it checks
            // columns 50 to 149. A dotted line would break the run of equal colours.
            for (int x = unfocused.width() / 4; x < unfocused.width() * 3 / 4; ++x)
                QCOMPARE(unfocused.pixelColor(x, y), line);
        }
    }

    // ---- the step frame ---------------------------------------------------------------------

    void frameShowsWhatItIsGiven()
    {
        QWidget window;
        window.resize(640, 600);
        int backs = 0, presses = 0;
        auto* action = new QToolButton;
        action->setObjectName(u"quickFill"_s);
        FlowFrame frame;
        frame.title = u"Who is coming?"_s;
        frame.stepLabel = u"Step 3 of 4"_s;
        frame.stepNumber = 3;
        frame.totalSteps = 4;
        frame.subtitle = u"Up to 50 visitors"_s;
        frame.onBack = [&] { ++backs; };
        // The action, the body and the footer are made without a parent; the shell takes them in.
        frame.action = action;
        frame.body = new QLabel(u"body"_s);
        frame.footer = new FlowFooter(u"2 badges"_s, u"Next"_s, [&] { ++presses; });
        auto* shell = new FlowPanelShell(frame, &window);
        shell->resize(window.size());
        window.show();
        // The label goes in as "Step 3 of 4" and is shown in capitals.
        QCOMPARE(shell->stepLabelText(), u"STEP 3 OF 4"_s);
        QCOMPARE(shell->title(), u"Who is coming?"_s);
        QCOMPARE(shell->fractionText(), u"3 / 4"_s);
        // Segments count from 1. At step 3 of 4 the first three have the selected colour and the
        // fourth has not, so the current step is included.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(shell->progress()->segmentColor(i) == ShellStyle::tokens().selected, i <= 3);
        QVERIFY(action->isVisible());
        QCOMPARE(shell->footer()->hint(), u"2 badges"_s);
        tap(shownChild<QToolButton>(shell, u"flowBack"_s));
        QCOMPARE(backs, 1);
        QPushButton* next = shell->footer()->button();
        tap(next);
        QCOMPARE(presses, 1);
        // Busy: a spinner in place of the label, and no press gets through.
        shell->footer()->setBusy(true);
        QVERIFY(!next->isEnabled());
        QVERIFY(next->text().isEmpty());
        QVERIFY(next->findChild<Spinner*>()->isVisible());
        // The event is sent all the same, but a disabled button drops it, so the count stays at 1.
        tap(next);
        QCOMPARE(presses, 1);
        shell->footer()->setBusy(false);
        // Without a callback the button stays disabled even though the footer is no longer busy,
        // while its label comes back.
        shell->footer()->setOnPressed({});
        QVERIFY(!next->isEnabled());
        QCOMPARE(next->text(), u"Next"_s);
    }

    void fieldsAndCardsOfAStep()
    {
        QLineEdit field;
        decorateFlowField(&field, u"Company name"_s, true);
        QCOMPARE(field.placeholderText(), u"Company name"_s);
        QCOMPARE(field.palette().color(QPalette::PlaceholderText), ThemeProvider::darkTheme().textMuted);
        // The same field is decorated a second time, for the light theme: the flag picks the
        // theme, and the new colour must replace the earlier one.
        decorateFlowField(&field, u"Company name"_s, false);
        QCOMPARE(field.palette().color(QPalette::PlaceholderText), ThemeProvider::lightTheme().textMuted);
        QVERIFY(field.styleSheet().contains(u"border-radius: 4px"_s));
        // A card puts its margins inside and outside its border.
        QWidget window;
        auto* card = new FlowCard(new QLabel(u"Ana"_s), QMargins(14, 8, 8, 14), QMargins(0, 0, 0, 12), &window);
        card->resize(300, 100);
        window.show();
        // One layout carries both margins, added side by side: the bottom is 14 inside plus 12
        // outside, which makes 26, and the other three sides have 0 outside and stay 14, 8 and 8.
        QCOMPARE(card->layout()->contentsMargins(), QMargins(14, 8, 8, 26));
    }

    void frameWithoutLabelOrFooter()
    {
        QWidget window;
        window.resize(500, 400);
        FlowFrame frame;
        frame.title = u"Questionnaire"_s;
        frame.totalSteps = 3;
        // The step numbers are given but the label is not, so the numbers alone must not bring up
        // a label.
        frame.stepNumber = 3;
        auto* shell = new FlowPanelShell(frame, &window);
        shell->resize(window.size());
        window.show();
        QVERIFY(!shownChild<QWidget>(shell, u"flowStepLabel"_s));
        QVERIFY(shownChild<QToolButton>(shell, u"flowBack"_s));
        QVERIFY(shownChild<QToolButton>(shell, u"flowClose"_s));
        QVERIFY(!shell->footer());
        // The accessor could be null with a footer still in the tree, so the tree is searched too.
        QVERIFY(!shell->findChild<FlowFooter*>());
        // Back and Close sit at the two ends of the row.
        QVERIFY(shownChild<QToolButton>(shell, u"flowClose"_s)->x() > shell->width() / 2);
    }

    void closeClosesTheStepsPanel()
    {
        QWidget window;
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame gets no callback for closing: Close has to find the panel it sits in by
        // itself.
        auto panel = showAdaptivePanel(&window, [](QWidget*) {
            FlowFrame frame;
            frame.title = u"A step"_s;
            return new FlowPanelShell(frame);
        });
        PanelRoute* route = topPanelRoute(&window);
        QVERIFY(route);
        QToolButton* close = shownChild<QToolButton>(route, u"flowClose"_s);
        QVERIFY(close);
        QCOMPARE(close->toolTip(), u"Close"_s);
        // Becomes null if the route is deleted. The final check can therefore accept both a panel
        // that has already gone and one that is still on its way out.
        QPointer<PanelRoute> guard(route);
        tap(close);
        QVERIFY(!guard || guard->isClosing());
    }

    void stepsNotBuiltYetShowAFrame()
    {
        // init has put the fakes in, so the built steps are registered here first to be looked
        // for.
        registerBuiltFlowSteps();
        QVERIFY(FlowSteps::isRegistered(FlowStep::format));
        QVERIFY(FlowSteps::isRegistered(FlowStep::fit));
        // A step without a builder shows the stand-in frame.
        FlowSteps::reset();
        QVERIFY(!FlowSteps::isRegistered(FlowStep::fit));
        int backs = 0;
        StepInputs in;
        in.step = FlowStep::fit;
        in.stepLabel = u"Step 1 of 5"_s;
        in.stepNumber = 1;
        in.totalSteps = 5;
        in.onBack = [&] { ++backs; };
        QWidget window;
        window.resize(640, 400);
        // Even without a registered step the lookup returns a usable builder, so the flow can
        // always show something.
        QWidget* step = FlowSteps::builder(FlowStep::fit)(in, nullptr, &window);
        step->resize(window.size());
        window.show();
        auto* frame = step->findChild<FlowPanelShell*>();
        QVERIFY(frame);
        QCOMPARE(frame->title(), u"Coming soon"_s);
        QCOMPARE(frame->stepLabelText(), u"STEP 1 OF 5"_s);
        // With no footer there is no way forward from this frame, but Back still works.
        QVERIFY(!frame->footer());
        tap(shownChild<QToolButton>(frame, u"flowBack"_s));
        QCOMPARE(backs, 1);
    }

    // ---- engagement type --------------------------------------------------------------------

    void engagementTypeStep_data()
    {
        // Both rows lead to the same three cards; the suggestion changes the subtitle and the mark
        // on one card, not what can be picked.
        QTest::addColumn<QString>("suggested");  // empty: none
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("recommended") << u"INNOVATION_EXCHANGE"_s
                                     << u"The assessment recommends one of them. You can pick any of the three."_s;
        QTest::newRow("no suggestion") << QString() << u"Choose the type of engagement."_s;
    }
    void engagementTypeStep()
    {
        QFETCH(QString, suggested);
        QFETCH(QString, subtitle);
        QString handed;
        int backs = 0;
        QWidget window;
        window.resize(640, 700);
        // The empty text of the table becomes a missing suggestion, not a suggestion with an empty
        // name.
        auto* step = new EngagementTypeStep(
            formatInputs(suggested.isEmpty() ? std::nullopt : std::optional<QString>(suggested), &handed, &backs), nullptr,
            &window);
        step->resize(window.size());
        window.show();
        QCOMPARE(step->frame()->title(), u"Select Engagement Type"_s);
        QCOMPARE(step->frame()->subtitle(), subtitle);
        QCOMPARE(step->frame()->stepLabelText(), u"STEP 2 OF 5"_s);
        QStringList titles, recommended;
        for (EngagementTypeCard* card : step->cards()) {
            titles << card->title();
            // Collects the type names of the marked cards, so the comparison below also fails if a
            // second card is marked or the wrong one is.
            if (shownChild<QLabel>(card, u"typeRecommended"_s)) recommended << card->typeName();
            QVERIFY(!card->isPicked());  // not even the recommended one
        }
        QCOMPARE(titles, (QStringList{u"Orvo Visit"_s, u"Innovation Exchange"_s, u"Hackathon"_s}));
        QCOMPARE(recommended, suggested.isEmpty() ? QStringList{} : QStringList{suggested});
        QPushButton* next = step->frame()->footer()->button();
        // A recommendation is no pick: Continue stays disabled until a card is tapped.
        QVERIFY(!next->isEnabled());

        tap(step->cards().at(2));
        QVERIFY(step->cards().at(2)->isPicked());
        QVERIFY(next->isEnabled());
        tap(step->cards().at(0));  // the pick moves
        QVERIFY(step->cards().at(0)->isPicked());
        QVERIFY(!step->cards().at(2)->isPicked());
        // The picked card's label holds an actual picture; a visible but empty label would not be
        // enough.
        QVERIFY(shownChild<QLabel>(step->cards().at(0), u"typeCheck"_s)->pixmap().isNull() == false);
        tap(next);
        // What is handed over is the type's name and not its translated title, and it is the
        // second pick, so the first one has been given up.
        QCOMPARE(handed, u"ORVO_VISIT"_s);
        tap(shownChild<QToolButton>(step, u"flowBack"_s));
        QCOMPARE(backs, 1);
    }

    void engagementTypeCardsGoCompactWhenNarrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        // The cards get the width less the content margins (20 at each side).
        QTest::newRow("wide") << 640 << false;
        QTest::newRow("420: 380 for the cards") << 420 << false;
        QTest::newRow("419: 379 for the cards") << 419 << true;
        QTest::newRow("phone") << 360 << true;
    }
    void engagementTypeCardsGoCompactWhenNarrow()
    {
        QFETCH(int, width);
        QFETCH(bool, compact);
        QWidget window;
        auto* step = new EngagementTypeStep(formatInputs(std::nullopt), nullptr, &window);
        window.resize(width, 900);
        step->resize(window.size());
        window.show();
        // The form follows from the width the cards receive, which may be settled only after the
        // window is shown, hence the wait.
        QTRY_COMPARE(step->cards().first()->isCompact(), compact);
        const auto* description = step->cards().first()->findChild<ClampedLabel*>(u"typeDescription"_s);
        QCOMPARE(description->maxLines(), compact ? 2 : 6);
        // bottom() is the last row inside a rectangle, so one more has to be taken off. A first
        // card at 0 with a height of 100 has bottom 99; if the second starts at 116, the gap is
        // 116 - 99 - 1 = 16.
        const auto gap = [&] { return step->cards().at(1)->y() - step->cards().at(0)->geometry().bottom() - 1; };
        QTRY_COMPARE(gap(), compact ? 8 : 16);
    }

    // ---- the booking entry page -------------------------------------------------------------

    void entryLayoutRules_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");  // 0: unbounded
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("cardWidth");
        QTest::addColumn<double>("cardHeight");
        QTest::addColumn<bool>("scrolls");
        // Margins 24 and gap 20 from 600 wide; 16 and 10 below. Heading 84 (96 narrow), then 18.
        QTest::newRow("1000x740: three columns fill the height") << 1000.0 << 740.0 << 3 << 304.0 << 590.0 << false;
        // The content is 700 - 48 = 652 wide and 500 - 48 - 84 - 18 = 350 high. Three columns
        // would be (652 - 40) / 3 = 204 wide, below 230. Three cards sharing the height would get
        // (350 - 40) / 3 = 103, which is too low, so each takes the full 350 and the page scrolls.
        QTest::newRow("700x500: two columns would leave a hole, one scrolls") << 700.0 << 500.0 << 1 << 652.0 << 350.0 << true;
        // The height left is 1400 - 48 - 84 - 18 = 1250. Three cards with two gaps of 20 share it:
        // (1250 - 40) / 3 = 403.33 each.
        QTest::newRow("1000x1400: taller than wide and 950 wide: one column") << 1000.0 << 1400.0 << 1 << 952.0
                                                                              << (1250.0 - 40) / 3 << false;
        // Taller than wide as well, but too narrow for the portrait rule, so it keeps three
        // columns of (901 - 40) / 3 = 287 over the full 1000 - 150 = 850.
        QTest::newRow("949x1000: portrait but narrower than 950") << 949.0 << 1000.0 << 3 << (901.0 - 40) / 3 << 850.0 << false;
        // Three columns would be (712 - 40) / 3 = 224 wide, below 230. Stacked, the cards get (550
        // - 40) / 3 = 170 each, which is enough to share the height, unlike the 103 of the 700x500
        // row.
        QTest::newRow("760x700: one column, three share the height") << 760.0 << 700.0 << 1 << 712.0 << (550.0 - 40) / 3
                                                                     << false;
        // (778 - 48 - 40) / 3 is exactly 230, so the smallest width for three columns is
        // inclusive.
        QTest::newRow("778x600: three columns of 230") << 778.0 << 600.0 << 3 << 230.0 << 450.0 << false;
        QTest::newRow("777x600: 229.67 is too narrow") << 777.0 << 600.0 << 1 << 729.0 << (450.0 - 40) / 3 << false;
        // Narrow figures: 400 - 32 = 368 wide and 700 - 32 - 96 - 18 = 554 high, shared with two
        // gaps of 10, which gives 178 each.
        QTest::newRow("400x700: narrow margins and gap") << 400.0 << 700.0 << 1 << 368.0 << (554.0 - 20) / 3 << false;
        // 500 - 32 - 96 - 18 leaves 354. A third of it would be (354 - 20) / 3 = 111, too low to
        // share, so the cards take the full height.
        QTest::newRow("400x500: narrow, too low to share") << 400.0 << 500.0 << 1 << 368.0 << 354.0 << true;
        // Just 300 - 150 = 150 is left, so the minimum of 220 applies and the page has to scroll
        // although the cards stand side by side.
        QTest::newRow("1000x300: at least 220 high") << 1000.0 << 300.0 << 3 << 304.0 << 220.0 << true;
        QTest::newRow("unbounded: 1.3 times the width") << 1000.0 << 0.0 << 3 << 304.0 << 1.3 * 304 << true;
        // The width is 150 - 32 = 118, and 1.3 times that is 153.4, so the minimum of 220 wins.
        QTest::newRow("unbounded and narrow: 220 at least") << 150.0 << 0.0 << 1 << 118.0 << 220.0 << true;
    }
    void entryLayoutRules()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, columns);
        QFETCH(double, cardWidth);
        QFETCH(double, cardHeight);
        QFETCH(bool, scrolls);
        // The table's 0 means that there is no height limit. It has to become a missing value,
        // because 0 itself would be taken as a height.
        const BookLayout l = bookLayout(width, height > 0 ? std::optional<double>(height) : std::nullopt);
        QCOMPARE(l.columns, columns);
        QCOMPARE(l.compact, columns == 1);
        // Thirds such as 403.33 are not exact in floating point, hence the small tolerance.
        QVERIFY2(qAbs(l.cardWidth - cardWidth) < 0.01, qPrintable(QString::number(l.cardWidth)));
        QVERIFY2(qAbs(l.cardHeight - cardHeight) < 0.01, qPrintable(QString::number(l.cardHeight)));
        QCOMPARE(l.scrolls, scrolls);
    }

    void entryPageFollowsTheRules_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::newRow("1000x740") << QSize(1000, 740);
        QTest::newRow("700x500") << QSize(700, 500);
        QTest::newRow("1000x1400") << QSize(1000, 1400);
        QTest::newRow("400x700") << QSize(400, 700);
    }
    void entryPageFollowsTheRules()
    {
        QFETCH(QSize, page);
        BookScreen screen;
        screen.resize(page);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The rules apply to the viewport and not to the page's own size, as a scroll bar may take
        // part of the width.
        const QSize viewport = screen.scrollArea()->viewport()->size();
        // The expected values come from the function tested above; this test checks that the page
        // really applies them.
        const BookLayout rule = bookLayout(viewport.width(), double(viewport.height()));
        // Counts columns by distinct left edges: cards stacked in one column share the same x, so
        // the set holds one value.
        QSet<int> lefts;
        for (BookCard* card : screen.cards()) {
            lefts.insert(card->x());
            QCOMPARE(card->isCompact(), rule.compact);
            QCOMPARE(card->showsActionLabel(), !rule.compact);
            // Widgets have whole pixels while the rule may give a fraction, so one pixel of
            // difference is allowed.
            QVERIFY(qAbs(card->width() - rule.cardWidth) <= 1);
            QVERIFY(qAbs(card->height() - rule.cardHeight - 3) <= 1);  // with room for the lift
        }
        QCOMPARE(int(lefts.size()), rule.columns);
        // A scroll range above 0 means that the content is taller than the viewport, which is what
        // `scrolls` stands for.
        QCOMPARE(screen.scrollArea()->verticalScrollBar()->maximum() > 0, rule.scrolls);
        QCOMPARE(shownChild<QLabel>(&screen, u"bookHeading"_s)->text(), u"What would you like to book?"_s);
        QCOMPARE(screen.findChild<ClampedLabel*>(u"bookNotice"_s)->text(),
                 u"Pick one to continue. Bookings need at least 2 business days of notice."_s);
    }

    // Right to left, a card reads as the mirror of its left-to-right form: "Choose a date" from
    // the card's right edge with its arrow after it, on the left, pointing left; the compact card's
    // arrow at its left end. A change of direction while shown re-places them.
    void entryCardsMirrorRightToLeft_data()
    {
        // The sizes select the form through the layout rules: the first gives three columns with
        // full cards, the second one column with compact ones.
        QTest::addColumn<QSize>("page");
        QTest::newRow("full cards") << QSize(1000, 740);
        QTest::newRow("compact cards") << QSize(400, 700);
    }
    void entryCardsMirrorRightToLeft()
    {
        QFETCH(QSize, page);
        BookScreen screen;
        screen.resize(page);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        BookCard* card = screen.cards().first();
        auto* arrow = card->findChild<QLabel*>(u"bookCardArrow"_s);
        auto* action = card->findChild<QLabel*>(u"bookCardAction"_s);
        // Measured left to right first; the places expected after the switch are computed from
        // these.
        const QRect ltrArrow = arrow->geometry(), ltrAction = action->geometry();
        const QImage ltrGlyph = arrow->pixmap().toImage();
        // The direction is set for the whole application, not for this page, so it has to be set
        // back below.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // Mirrors a rectangle within the card. On a card 304 wide, one that starts at 20 and is 16
        // wide moves to 304 - 20 - 16 = 268.
        auto mirrored = [card](const QRect& r) { return QStyle::visualRect(Qt::RightToLeft, card->rect(), r); };
        QTRY_COMPARE(arrow->geometry(), mirrored(ltrArrow));
        if (card->showsActionLabel()) {
            QCOMPARE(action->geometry(), mirrored(ltrAction));
            // "After" means to the left here, so the arrow has to end before the text begins.
            QVERIFY(arrow->geometry().right() < action->geometry().left());
        }
        const QImage rtlGlyph = arrow->pixmap().toImage();
        // Set back as soon as the glyph is copied: a failed check further down would leave the
        // function and with it the direction for the tests that follow.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // An arrow's head carries more ink than its shaft: the heavier half is where it points.
        auto pointsLeft = [](const QImage& glyph) {
            // Adds up the opacity in each half, so transparent background counts for nothing. With
            // an odd width the middle column falls to the right half.
            qint64 left = 0, right = 0;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    (x < glyph.width() / 2 ? left : right) += glyph.pixelColor(x, y).alpha();
            return left > right;
        };
        QVERIFY(!pointsLeft(ltrGlyph));
        QVERIFY(pointsLeft(rtlGlyph));
        // The way back is checked too: the arrow returns to the exact place it had at first.
        QTRY_COMPARE(arrow->geometry(), ltrArrow);
    }

    void entryCardsFollowTheLanguage()
    {
        BookScreen screen;
        screen.resize(1000, 740);
        screen.show();
        QStringList titles;
        for (BookCard* card : screen.cards()) titles << card->title();
        QCOMPARE(titles, (QStringList{u"Engagement"_s, u"Event"_s, u"Room"_s}));
        QCOMPARE(screen.cards().at(1)->subtitle(), u"A talk, all hands or ceremony at Orvo"_s);
        // Switched while the page is showing, so the cards have to take up the new texts by
        // themselves.
        L10n::setLanguage(u"pt"_s);
        QTRY_COMPARE(screen.cards().at(0)->title(), trArgs(u"Engagement"_s, {}));
        // Without this check a missing translation would go unnoticed: both sides of the
        // comparison above would be the same English word.
        QVERIFY(screen.cards().at(0)->title() != u"Engagement"_s);
        L10n::setLanguage(u"en"_s);
    }

    // ---- the flow from the entry page -------------------------------------------------------

    void engagementFromTheEntryPageToItsRequest()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        tap(page->cards().at(0));
        // The fit step first, in a panel, then the engagement type step in the same panel.
        QCOMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 1 of 5"_s);
        // Remembered so that the next step can be shown to use this very panel and not a second
        // one on top.
        PanelRoute* panel = topPanelRoute(f->app.get());
        tap(waitFor<QPushButton>(u"fakeDone"_s));
        auto* step = waitFor<EngagementTypeStep>(u"engagementTypeStep"_s);
        QCOMPARE(topPanelRoute(f->app.get()), panel);
        QCOMPARE(step->frame()->stepLabelText(), u"STEP 2 OF 5"_s);
        // The mark shows that the result of the fit has reached the next step as its suggestion.
        QVERIFY(shownChild<QLabel>(typeCard(u"INNOVATION_EXCHANGE"_s), u"typeRecommended"_s));
        // `passo` names the last step that was finished, not the one on screen: the engagement
        // type is showing, and the draft says that the fit is done.
        QVERIFY(draftText().contains(u"\"passo\":\"fluxo-fit\""_s));

        pickAndGoOn(u"ORVO_VISIT"_s);
        // The total drops from 5 to 4 with this type, while HACKATHON keeps 5 in the next test.
        // The lookup is repeated inside the waiting check, so the label of the new step is found
        // once it replaces the old one.
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 3 of 4"_s);
        tap(waitFor<QPushButton>(u"fakeDone"_s));
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 4 of 4"_s);
        tap(waitFor<QPushButton>(u"fakeDone"_s));

        // Sent, the draft gone, and the own bookings asked for the new booking's drawer.
        QTRY_VERIFY(f->router()->location().startsWith(u"/app/my-bookings?bookingId="_s));
        const QList<QJsonObject> bookings = f->backend->data().bookings.all();
        QCOMPARE(bookings.size(), 1);
        // The id in the address is the one the backend gave the booking, so it must have been read
        // from the reply.
        QCOMPARE(f->router()->location(), u"/app/my-bookings?bookingId="_s + bookings.first().value(u"id"_s).toString());
        QVERIFY(draftText().isEmpty());
        // The body is taken as it was sent, because the order of its keys matters below.
        const standin::Request* posted = f->backend->lastRequest("POST", u"/api/bookings"_s);
        QVERIFY(posted);
        QStringList keys{u"duration"_s, u"engagementType"_s, u"kind"_s};
        // The base information is not nested under a key of its own: its keys stand in the middle
        // of the body, between the kind and the rest.
        keys += test::FakeFlowStep::baseInfo().keys();
        keys << u"fitAssessmentId"_s << u"requiresAlignmentCall"_s << u"expectedAttendees"_s << u"attendees"_s
             << u"companyName"_s << u"accountName"_s;
        // Compares order as well as content, so a key that is added, lost or moved fails here.
        QCOMPARE(firstLevelKeys(posted->body), keys);
        const QJsonObject body = QJsonDocument::fromJson(posted->body).object();
        QCOMPARE(body.value(u"duration"_s).toString(), u"TWO_HOURS"_s);
        QCOMPARE(body.value(u"engagementType"_s).toString(), u"ORVO_VISIT"_s);
        QCOMPARE(body.value(u"kind"_s).toString(), u"ENGAGEMENT"_s);
        QCOMPARE(body.value(u"fitAssessmentId"_s).toString(), u"fit-1"_s);
        QCOMPARE(body.value(u"expectedAttendees"_s).toInt(), 1);
        QCOMPARE(body.value(u"companyName"_s).toString(), u"Acme"_s);
        // The flow's panel has gone; the own bookings open the new booking's drawer.
        QTRY_VERIFY(topPanelRoute(f->app.get()) && topPanelRoute(f->app.get())->findChild<QWidget*>(u"bookingDetails"_s));
    }

    void backShowsTheEarlierPick()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        toEngagementType(page);
        pickAndGoOn(u"HACKATHON"_s);
        // A hackathon has five steps, so the total does not change after this pick.
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 3 of 5"_s);
        tap(waitFor<QPushButton>(u"fakeBack"_s));
        waitFor<EngagementTypeStep>(u"engagementTypeStep"_s);
        // The pick survives going forward and coming back.
        QVERIFY(typeCard(u"HACKATHON"_s)->isPicked());
        // Orvo Visit instead: four steps.
        pickAndGoOn(u"ORVO_VISIT"_s);
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 3 of 4"_s);
        // Back from the type returns to the fit; Back there closes the panel.
        tap(waitFor<QPushButton>(u"fakeBack"_s));
        // Scoped to the engagement type step, because `flowBack` is the name the step frame gives
        // its Back button in any step.
        tap(shownChild<QToolButton>(waitFor<EngagementTypeStep>(u"engagementTypeStep"_s), u"flowBack"_s));
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 1 of 5"_s);
        PanelRoute* panel = topPanelRoute(f->app.get());
        tap(waitFor<QPushButton>(u"fakeBack"_s));
        QTRY_VERIFY(panel->isClosing() || !topPanelRoute(f->app.get()));
        // Going back and closing the panel must not send anything.
        QCOMPARE(f->backend->countRequests("POST", u"/api/bookings"_s), 0);
    }

    void refusedRequestKeepsTheDraftAndSaysWhy()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        // Placed before the flow starts, and used up by the first booking request that is sent.
        f->backend->overrideNext("POST", u"/api/bookings"_s, {500, QByteArray(R"({"message":"Calendar service unavailable"})")});
        toEngagementType(page);
        pickAndGoOn(u"ORVO_VISIT"_s);
        tap(waitFor<QPushButton>(u"fakeDone"_s));
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 4 of 4"_s);
        tap(waitFor<QPushButton>(u"fakeDone"_s));
        // The toast carries the backend's own message after the fixed beginning.
        QTRY_VERIFY(f->toasts().contains(u"Error creating booking: Calendar service unavailable"_s));
        // The base information opens again with everything, the draft stays, nothing was booked.
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 3 of 4"_s);
        // Looked up by name as a plain widget and then cast, as the fake step's class is known
        // from its name.
        auto* reopened = static_cast<test::FakeFlowStep*>(waitFor<QWidget>(u"fakeStep-fluxo-dados"_s));
        // These are the inputs the flow gave the reopened step. Equal JSON means that nothing the
        // user entered was lost with the refused request.
        QCOMPARE(reopened->inputs().baseInfo->toJson(), test::FakeFlowStep::baseInfo().toJson());
        // The draft still records the attendees step as finished, although the base information is
        // what shows again.
        QVERIFY(draftText().contains(u"\"passo\":\"fluxo-participantes\""_s));
        QCOMPARE(f->router()->path(), u"/app/book"_s);
        QCOMPARE(f->backend->data().bookings.all().size(), 0);
    }

    void cutReplyIsNotReportedAsAnError()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        standin::Override cut;
        cut.announcedLength = 8192;  // the backend books, its answer is cut short
        f->backend->overrideNext("POST", u"/api/bookings"_s, cut);
        toEngagementType(page);
        pickAndGoOn(u"ORVO_VISIT"_s);
        tap(waitFor<QPushButton>(u"fakeDone"_s));
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 4 of 4"_s);
        tap(waitFor<QPushButton>(u"fakeDone"_s));
        // There is no bookingId this time, as it would have come with the reply that was cut
        // short.
        QTRY_COMPARE(f->router()->location(), u"/app/my-bookings"_s);
        // The booking exists exactly once, so the flow has not sent the request a second time to
        // make sure.
        QCOMPARE(f->backend->data().bookings.all().size(), 1);
        const QStringList toasts = f->toasts();
        // Looked up in the own bookings: it is there, so it was sent.
        QVERIFY2(toasts == QStringList{u"Your request was sent. You will find it in your bookings."_s}, qPrintable(toasts.join('\n')));
        for (const QString& t : toasts) QVERIFY(!t.contains(u"Error creating booking"_s));
        // Unlike after a refusal, the base information does not open again.
        QVERIFY(!shownChild<QWidget>(f->app.get(), u"fakeStep-fluxo-dados"_s));
    }

    void resumeQuestion()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        // Saved while the page is already open, which works because the draft is looked up when a
        // card is tapped.
        DraftStore::save(u"fluxo:"_s + userId,
                         JsonBody(QJsonDocument::fromJson(R"({"tipo":"engagement","passo":"fluxo-fit","baseInfo":{"organizationName":" <b>Acme</b> "}})")
                                      .object()));
        // An event does not offer an engagement's draft.
        tap(page->cards().at(1));
        // An event starts directly with the base information and has two steps.
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 1 of 2"_s);
        QVERIFY(!shownChild<QWidget>(f->app.get(), u"confirmDialog"_s));
        closePanel(waitFor<QWidget>(u"fakeStep-fluxo-dados"_s));
        // Waits for the panel to go, so that the checks after the next tap can't find anything of
        // the old one.
        QTRY_VERIFY(!topPanelRoute(f->app.get()));

        tap(page->cards().at(0));
        QTRY_VERIFY(shownChild<QWidget>(f->app.get(), u"confirmDialog"_s));
        QCOMPARE(shownChild<QLabel>(f->app.get(), u"confirmTitle"_s)->text(), u"Resume where you stopped?"_s);
        // What was typed shows as it was typed, never as markup.
        QLabel* text = shownChild<QLabel>(f->app.get(), u"confirmText"_s);
        // The saved name has a space at each end; the question shows it trimmed but keeps its tags
        // as ordinary characters.
        QCOMPARE(text->text(), u"You have an unfinished request for <b>Acme</b>. Your answers were kept."_s);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(shownChild<QPushButton>(f->app.get(), u"confirmCancel"_s)->text(), u"Start over"_s);
        tap(shownChild<QPushButton>(f->app.get(), u"confirmAccept"_s));
        waitFor<EngagementTypeStep>(u"engagementTypeStep"_s);  // after the fit
        closePanel(waitFor<EngagementTypeStep>(u"engagementTypeStep"_s));
        QTRY_VERIFY(!topPanelRoute(f->app.get()));

        // Resuming and closing again has not used up the draft, so the same question comes back.
        tap(page->cards().at(0));
        QTRY_VERIFY(shownChild<QPushButton>(f->app.get(), u"confirmCancel"_s));
        tap(shownChild<QPushButton>(f->app.get(), u"confirmCancel"_s));
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 1 of 5"_s);
        // Starting over removes the draft at once, before anything new has been entered.
        QVERIFY(draftText().isEmpty());
    }

    // "Start over" deletes the saved answers for good, so a stray click on the dimmed area beside
    // the question answers nothing; Esc still answers "Start over".
    void clickBesideTheResumeQuestionKeepsTheAnswers()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        DraftStore::save(u"fluxo:"_s + userId,
                         JsonBody(QJsonDocument::fromJson(R"({"tipo":"engagement","passo":"fluxo-fit","baseInfo":{"organizationName":"Acme"}})")
                                      .object()));
        // Kept as the exact text, so that even a rewritten draft with the same meaning would be
        // noticed.
        const QString draft = draftText();
        QVERIFY(!draft.isEmpty());
        tap(page->cards().at(0));
        QTRY_VERIFY(shownChild<QWidget>(f->app.get(), u"confirmDialog"_s));
        PanelRoute* question = topPanelRoute(f->app.get());
        // Makes sure that the point lies on the dimmed area; if the surface covered it, the click
        // would land on the question itself and prove nothing.
        QVERIFY(question && !question->surface()->geometry().contains(QPoint(8, 8)));
        // The route spans the area around its surface, so a click on it is a click beside the
        // question.
        QTest::mouseClick(question, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!question->isClosing());
        QCOMPARE(topPanelRoute(f->app.get()), question);
        QCOMPARE(draftText(), draft);
        // The key goes to the window, as it would from a real keyboard, not to the question
        // directly.
        QTest::keyClick(question->window(), Qt::Key_Escape);
        QTRY_COMPARE(waitFor<QLabel>(u"fakeStepLabel"_s)->text(), u"Step 1 of 5"_s);
        QVERIFY(draftText().isEmpty());
    }

    // The session ends while the resume question is open: that is no answer. The question goes with
    // the page, no step opens for the signed-out user, the draft stays as it was, and after an
    // expiry the page the user lands on says why.
    void sessionEndDuringTheResumeQuestionKeepsTheDraft_data()
    {
        // Both ways of ending a session must leave the draft alone; they differ in whether the
        // user is told about it.
        QTest::addColumn<bool>("expiry");
        QTest::newRow("sign-out") << false;
        QTest::newRow("session expired") << true;
    }
    void sessionEndDuringTheResumeQuestionKeepsTheDraft()
    {
        QFETCH(bool, expiry);
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        DraftStore::save(u"fluxo:"_s + userId,
                         JsonBody(QJsonDocument::fromJson(R"({"tipo":"engagement","passo":"fluxo-fit","baseInfo":{"organizationName":"Acme"}})")
                                      .object()));
        const QString draft = draftText();
        QVERIFY(!draft.isEmpty());
        tap(page->cards().at(0));
        QTRY_VERIFY(shownChild<QWidget>(f->app.get(), u"confirmDialog"_s));
        // Turns null when the dialog is destroyed, which a plain pointer could not show.
        const QPointer<QWidget> question(shownChild<QWidget>(f->app.get(), u"confirmDialog"_s));

        AuthProvider* auth = AppContext::auth();
        if (expiry) {
            // The session is ended on the backend alone, so the application does not know yet. The
            // cookie has the form name=value, and section from 1 takes everything after the first
            // "=": name=a=b gives a=b.
            f->backend->auth().endSession(ApiService::instance().sessionCookie().section(u'=', 1));
            try {
                // This request is how the application learns of the expiry. It may well throw, and
                // the catch lets the test go on, because the resulting state is what gets checked.
                test::await(ApiService::instance().get(u"/api/auth/me"_s));
            } catch (const std::exception&) {
            }
        } else {
            test::await(auth->logout());
        }
        QVERIFY(!auth->isSignedIn());
        QTRY_COMPARE(f->location(), u"/intro"_s);
        // The question has gone with its page; the flow hears of it on the next turn of the event
        // loop (a question torn down answers through a queued call).
        QTRY_VERIFY(!question);
        // Delivers the queued answer now. A step opened by mistake would then be there for the
        // checks that follow, instead of appearing after them.
        QCoreApplication::sendPostedEvents();
        QTRY_VERIFY(!topPanelRoute(f->app.get()));
        QVERIFY(!shownChild<QWidget>(f->app.get(), u"confirmDialog"_s));
        for (const QString& step : {u"fakeStep-fluxo-fit"_s, u"fakeStep-fluxo-dados"_s, u"engagementTypeStep"_s})
            QVERIFY2(!shownChild<QWidget>(f->app.get(), step), qPrintable(step));
        // Byte for byte the same: the question's end was taken neither as "Start over", which
        // deletes the draft, nor as a resumed flow that would save again.
        QCOMPARE(draftText(), draft);
        QLabel* notice = shownChild<QLabel>(f->app.get(), u"sessionExpiredNotice"_s);
        // The notice must be there after an expiry and must be missing after a sign-out, which the
        // user asked for.
        QCOMPARE(notice != nullptr, expiry);
        if (expiry) {
            QCOMPARE(notice->text(), u"Your session expired. Please sign in again."_s);
            // On the intro it stands clear of the chapter bars and the main button.
            if (auto* intro = f->app->findChild<IntroScreen*>()) {
                QVERIFY(!QRectF(notice->geometry()).intersects(intro->footerBarsRect()));
                QVERIFY(!notice->geometry().intersects(intro->findChild<QPushButton*>(u"introMain"_s)->geometry()));
            }
            // The sign-in page says so as well, until someone signs in.
            tap(shownChild<QPushButton>(f->app.get(), u"introSkip"_s));
            QTRY_COMPARE(f->location(), u"/login"_s);
            QTRY_VERIFY(shownChild<QLabel>(f->app.get(), u"sessionExpiredNotice"_s));
        }
    }

    void roomCardLeadsToTheRooms()
    {
        BookScreen* page = startOnTheBookingPage();
        QVERIFY(page);
        tap(page->cards().at(2));
        // The rooms entry panel the rooms register opens over the page, as the flow's first step.
        QTRY_VERIFY(topPanelRoute(f->app.get()) && topPanelRoute(f->app.get())->findChild<QWidget*>(u"roomsEntryPanel"_s));
        // The panel lies over the booking page, so the address does not change.
        QCOMPARE(f->location(), u"/app/book"_s);
        closePanel(topPanelRoute(f->app.get())->findChild<QWidget*>(u"roomsEntryPanel"_s));
        QTRY_VERIFY(!topPanelRoute(f->app.get()));
    }

    void narrowWindowShowsStepsInASheet()
    {
        // Narrow enough for the panels to take the form of a bottom sheet.
        BookScreen* page = startOnTheBookingPage({380, 780});
        QVERIFY(page);
        toEngagementType(page);
        PanelRoute* route = topPanelRoute(f->app.get());
        QCOMPARE(route->form(), PanelRoute::Form::BottomSheet);
        auto* step = waitFor<EngagementTypeStep>(u"engagementTypeStep"_s);
        // The frame takes on its sheet form after it has been placed in the panel, so this is
        // waited for.
        QTRY_VERIFY(step->frame()->isSheet());
        // In a window 380 wide, the content margins of 20 at each side leave the cards at most
        // 340, below the 380 that full cards need. The message gives both widths if the check
        // fails.
        QTRY_VERIFY2(step->cards().first()->isCompact(), qPrintable(QStringLiteral("window %1, card %2").arg(f->app->width()).arg(step->cards().first()->width())));
        // The engagement type sheet starts at 85 % of the window's height.
        QTRY_COMPARE(route->surface()->height(), int(f->app->height() * 0.85));
    }
};

ORVO_TEST_MAIN(TestBookingFlowWidgets)
#include "tst_booking_flow_widgets.moc"
