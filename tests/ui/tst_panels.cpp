// Adaptive panels and step hosts: dialog or bottom sheet by width, the step host's swap, return
// and rewind sequences with state kept in hidden steps, nested panels acting on their own host,
// side sheets, the scroll body and the language rebuild.
#include "await.h"
#include "core/l10n/locale_provider.h"
#include "test_environment.h"
#include "core/fire_and_forget.h"
#include "core/motion.h"
#include "ui/adaptive_panel.h"
#include "ui/grid_columns.h"
#include "ui/dialog_scroll_body.h"
#include "ui/draft_notice.h"
#include "ui/fields_draft.h"
#include "ui/form_dialog.h"
#include "ui/length_counter.h"
#include "ui/flow_step_host.h"
#include "ui/focus_ring.h"
#include "ui/panel_route.h"
#include "ui/toast_card.h"
#include "ui/toast_notification.h"
#include "ui/type_ahead.h"
#include "test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <QShortcut>
#include <QTest>

using namespace orvo;

namespace {

// A step whose content is a line edit named after the step, so tests can type into it and see
// whether its state survived.
ContentBuilder step(const QString& name, int* builds = nullptr)
{
    return [name, builds](QWidget*) -> QWidget* {
        if (builds) ++*builds;
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        edit->setMinimumHeight(120);
        return edit;
    };
}

// A content that asks for another paint at each paint, as a spinner does, and counts the paints
// made while a fade lies over it.
class BusyContent : public QWidget {
public:
    explicit BusyContent(int* fadedPaints) : faded_(fadedPaints) { setMinimumHeight(200); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        for (QWidget* w = this; w; w = w->parentWidget()) {
            if (w->graphicsEffect()) {
                ++*faded_;
                break;
            }
        }
        update();
    }

private:
    int* faded_;
};

QString visibleName(FlowStepHost* host)
{
    return host && host->visibleContent() ? host->visibleContent()->objectName() : QString();
}

QStringList ids(FlowStepHost* host)
{
    QStringList out;
    for (const auto& id : host->stepIds()) out << id.value_or(QStringLiteral("-"));
    return out;
}

}  // namespace

class TestPanels : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<QWidget> window;
    QWidget* page = nullptr;

    // Opens a panel with a first step and returns its host.
    FlowStepHost* openFlow(const std::optional<QString>& firstId, std::optional<QVariant>* result = nullptr)
    {
        PanelOptions options;
        options.stepId = firstId;
        auto task = showAdaptivePanel(page, step(QStringLiteral("first")), options);
        if (result) {
            fireAndForget([](QCoro::Task<std::optional<QVariant>> t, std::optional<QVariant>* out) -> QCoro::Task<void> {
                *out = co_await std::move(t);
            }(std::move(task), result), QStringLiteral("test"));
        }
        PanelRoute* route = topPanelRoute(page);
        return route ? qobject_cast<FlowStepHost*>(route->content()) : nullptr;
    }

private slots:
    void gridColumns_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("4 cards, cells of 238") << 4 << 1000.0 << 4;
        QTest::newRow("3 fit but 4 is not a multiple") << 4 << 900.0 << 2;
        QTest::newRow("5 cards never leave a hole") << 5 << 900.0 << 1;
        QTest::newRow("no cards") << 0 << 900.0 << 1;
        QTest::newRow("one card") << 1 << 2000.0 << 1;
        QTest::newRow("6 cards, 3 fit") << 6 << 760.0 << 3;
        QTest::newRow("6 cards, 4 fit, 3 divides") << 6 << 1000.0 << 3;
        QTest::newRow("narrow") << 6 << 300.0 << 1;
    }
    void gridColumns()
    {
        QFETCH(int, count);
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(orvo::gridColumns(count, width, 16), columns);
    }


    void initTestCase() { Motion::setEnabled(false); }

    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        LocaleProvider::instance().resetForTesting();
        window = std::make_unique<QWidget>();
        window->resize(1000, 800);
        page = new QWidget(window.get());
        page->setGeometry(window->rect());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        LocaleProvider::instance().resetForTesting();
        env.reset();
    }

    void formByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("form");
        QTest::newRow("599 is a phone") << 599 << int(PanelRoute::Form::BottomSheet);
        QTest::newRow("600 is a dialog") << 600 << int(PanelRoute::Form::Dialog);
    }
    void formByWidth()
    {
        QFETCH(int, width);
        QFETCH(int, form);
        window->resize(width, 700);
        PanelOptions options;
        options.backgroundColor = QColor(Qt::transparent);
        auto task = showAdaptivePanel(page, step(QStringLiteral("a")), options);
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route);
        QCOMPARE(int(route->form()), form);
        // A transparent colour: the theme's panel colour in a dialog, nothing painted in a sheet.
        QCOMPARE(route->surfaceColor().has_value(), form == int(PanelRoute::Form::Dialog));
        QCOMPARE(qobject_cast<FlowStepHost*>(route->content())->desktop(), form == int(PanelRoute::Form::Dialog));
        route->close(QVariant(5));
        QCOMPARE(test::await(std::move(task)).value_or(QVariant()).toInt(), 5);
    }

    // A form dialog keeps what was typed and chosen in its draft: Cancel, Esc and a click outside
    // keep it, and the dialog opens again filled under a notice whose Discard empties it; a dialog
    // closed with a result (sent) keeps nothing; a password never reaches the draft; another user
    // gets nothing. A field over its limit keeps the confirming button off, nothing cut.
    void formDialogKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Cancel") << QStringLiteral("cancel") << true;
        QTest::newRow("Esc") << QStringLiteral("esc") << true;
        QTest::newRow("click outside") << QStringLiteral("outside") << true;
        QTest::newRow("sent") << QStringLiteral("sent") << false;
    }
    void formDialogKeepsWhatWasTyped()
    {
        QFETCH(QString, way);
        QFETCH(bool, kept);
        struct Shown {
            FormDialog* dialog;
            QLineEdit* name;
            QPlainTextEdit* note;
            QComboBox* kind;
            QCheckBox* tick;
            QLineEdit* secret;
        };
        const auto show = [&](const QString& user) {
            auto* d = new FormDialog(page, QStringLiteral("draftDialog"), QStringLiteral("Title"));
            auto* name = new QLineEdit(d->content());
            name->setObjectName(QStringLiteral("name"));
            d->column()->addWidget(name);
            auto* note = new QPlainTextEdit(d->content());
            note->setObjectName(QStringLiteral("note"));
            d->column()->addWidget(note);
            d->column()->addWidget(new LengthCounter(note, 20, d->content()));
            auto* kind = new QComboBox(d->content());
            kind->setObjectName(QStringLiteral("kind"));
            kind->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            d->column()->addWidget(kind);
            auto* tick = new QCheckBox(d->content());
            tick->setObjectName(QStringLiteral("tick"));
            d->column()->addWidget(tick);
            auto* secret = new QLineEdit(d->content());
            secret->setObjectName(QStringLiteral("secret"));
            secret->setEchoMode(QLineEdit::Password);
            d->column()->addWidget(secret);
            d->addButtons(QStringLiteral("Send"));
            d->keepDraft(FormDraft(QStringLiteral("draftDialog"), user));
            d->open();
            return Shown{d, name, note, kind, tick, secret};
        };
        Shown s = show(QStringLiteral("u1"));
        QVERIFY(!s.dialog->content()->findChild<DraftNotice*>());
        QTest::keyClicks(s.name, QStringLiteral("Ana"));
        QTest::keyClicks(s.note, QStringLiteral("twenty-one characters"));
        QVERIFY(!s.dialog->confirmButton()->isEnabled());  // 21 of 20: nothing cut, not taken
        QCOMPARE(s.note->toPlainText().size(), 21);
        QTest::keyClick(s.note, Qt::Key_Backspace);
        QVERIFY(s.dialog->confirmButton()->isEnabled());
        s.kind->setCurrentIndex(2);
        s.tick->setChecked(true);
        QTest::keyClicks(s.secret, QStringLiteral("hunter2"));
        QPointer<PanelRoute> route = s.dialog->route();
        if (way == QStringLiteral("cancel"))
            QTest::mouseClick(s.dialog->cancelButton(), Qt::LeftButton);
        else if (way == QStringLiteral("esc"))
            QTest::keyClick(s.name, Qt::Key_Escape);
        else if (way == QStringLiteral("outside"))
            QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(5, 5));
        else
            s.dialog->close(QVariant(true));
        QTRY_VERIFY(!route);
        for (const QVariant& v : std::as_const(env->prefs->values)) QVERIFY(!v.toString().contains(QStringLiteral("hunter2")));

        s = show(QStringLiteral("u1"));
        QCOMPARE(s.name->text(), kept ? QStringLiteral("Ana") : QString());
        QCOMPARE(s.note->toPlainText(), kept ? QStringLiteral("twenty-one character") : QString());
        // What is typed next goes after the restored text, as in a line edit.
        QCOMPARE(s.note->textCursor().position(), s.note->toPlainText().size());
        QCOMPARE(s.kind->currentIndex(), kept ? 2 : 0);
        QCOMPARE(s.tick->isChecked(), kept);
        QCOMPARE(s.secret->text(), QString());
        auto* notice = s.dialog->content()->findChild<DraftNotice*>();
        QCOMPARE(notice != nullptr, kept);
        if (!kept) return;
        // Another user of the machine sees none of it.
        Shown other = show(QStringLiteral("u2"));
        QCOMPARE(other.name->text(), QString());
        other.dialog->close();
        // Discard empties the form and the draft.
        QTest::mouseClick(notice->findChild<QPushButton*>(QStringLiteral("draftNoticeDiscard")), Qt::LeftButton);
        QCOMPARE(s.name->text(), QString());
        QCOMPARE(s.kind->currentIndex(), 0);
        QVERIFY(!s.tick->isChecked());
        QVERIFY(!FormDraft(QStringLiteral("draftDialog"), QStringLiteral("u1")).read());
    }

    void dialogLimitsAndBarrier()
    {
        PanelOptions options;
        options.desktopMaxWidth = 720;
        auto task = showAdaptivePanel(page, step(QStringLiteral("a")), options);
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route->surface()->width() <= 720);
        QVERIFY(route->surface()->geometry().left() >= 24);
        // A tap on the barrier dismisses: no value.
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!test::await(std::move(task)));

        options.isDismissible = false;
        auto kept = showAdaptivePanel(page, step(QStringLiteral("b")), options);
        route = topPanelRoute(page);
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!route->isClosing());
        closePanel(route->content(), QVariant(QStringLiteral("done")));
        QCOMPARE(test::await(std::move(kept))->toString(), QStringLiteral("done"));
    }

    // A full-window viewer (pictures, films, documents) is black from edge to edge: the page under
    // it does not show through, not even in the margin round its surface.
    void viewerHidesThePage()
    {
        page->setAutoFillBackground(true);
        QPalette white = page->palette();
        white.setColor(QPalette::Window, Qt::white);
        page->setPalette(white);
        PanelRoute* route = PanelRoute::viewer(window.get(), Qt::black);
        route->setContent(new QWidget);
        route->open();
        QTRY_VERIFY(route->isVisible() && !route->surface()->graphicsEffect());
        const QImage shown = window->grab().toImage();
        const int w = shown.width() - 1, h = shown.height() - 1;
        for (const QPoint at : {QPoint(2, 2), QPoint(w - 2, h - 2), QPoint(w / 2, 10), QPoint(10, h / 2), QPoint(w / 2, h / 2)})
            QVERIFY2(qGray(shown.pixel(at)) <= 4, qPrintable(QStringLiteral("%1,%2: %3").arg(at.x()).arg(at.y()).arg(qGray(shown.pixel(at)))));
        route->close(QVariant());
    }

    // A toast shown before a panel opens (a refused request whose step comes back) stays above
    // the panel's barrier: readable, and its close button takes the click.
    void toastStaysAbovePanelsOpenedAfterIt()
    {
        ToastCard* toast = ToastNotification::show(page, QStringLiteral("Error creating booking: refused"), ToastType::error, 7000);
        QVERIFY(toast);
        auto task = showAdaptivePanel(page, step(QStringLiteral("a")), PanelOptions{});
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route);
        const QPoint onToast = toast->geometry().center();
        QWidget* hit = window->childAt(onToast);
        QVERIFY(hit == toast || toast->isAncestorOf(hit));
        // Away from the toast the barrier is on top.
        QCOMPARE(window->childAt(QPoint(5, 5)), route);
        route->close(QVariant());
        test::await(std::move(task));
    }

    // A dialog fades in over the page from one picture of its content: a content that changes
    // at every frame is not drawn again off screen at each step of the fade, and paints as usual
    // once the fade is over.
    void fadeDrawsTheDialogOnce()
    {
        Motion::setEnabled(true);
        const auto still = qScopeGuard([] { Motion::setEnabled(false); });
        int fadedPaints = 0;
        const ContentBuilder busy = [&fadedPaints](QWidget*) -> QWidget* { return new BusyContent(&fadedPaints); };
        auto task = showAdaptivePanel(page, busy, PanelOptions{});
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route);
        QCOMPARE(route->form(), PanelRoute::Form::Dialog);
        QVERIFY(route->surface()->graphicsEffect());
        QTRY_VERIFY(!route->surface()->graphicsEffect());
        QCOMPARE(fadedPaints, 1);
        auto* content = route->findChild<BusyContent*>();
        QVERIFY(content && content->isVisible());
        route->close(QVariant());
        test::await(std::move(task));
    }

    void escapeClosesTheTopPanelOnly()
    {
        auto lower = showAdaptivePanel(page, step(QStringLiteral("lower")));
        PanelRoute* first = topPanelRoute(page);
        auto upper = showAdaptivePanel(first->content(), step(QStringLiteral("upper")));
        PanelRoute* second = topPanelRoute(page);
        QVERIFY(first != second);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(second->isClosing());
        QVERIFY(!first->isClosing());
        QVERIFY(!test::await(std::move(upper)));
        first->close();
        test::await(std::move(lower));
    }

    // swap / return / rewind: the sequences of steps and which one is shown.
    void stepSequences()
    {
        FlowStepHost* host = openFlow(QStringLiteral("fluxo-fit"));
        QVERIFY(host);
        QCOMPARE(ids(host), QStringList{QStringLiteral("fluxo-fit")});
        QWidget* inFirst = host->visibleContent();
        qobject_cast<QLineEdit*>(inFirst)->setText(QStringLiteral("typed on the first step"));

        PanelOptions next;
        next.replace = true;
        next.stepId = QStringLiteral("fluxo-formato");
        auto second = showAdaptivePanel(inFirst, step(QStringLiteral("second")), next);
        QCOMPARE(ids(host), (QStringList{QStringLiteral("fluxo-fit"), QStringLiteral("fluxo-formato")}));
        QCOMPARE(visibleName(host), QStringLiteral("second"));
        QVERIFY(!host->backwards());
        QVERIFY(inFirst->isHidden() || !inFirst->isVisibleTo(host));

        // No step id: always a new step, even when identical.
        next.stepId.reset();
        auto third = showAdaptivePanel(host->visibleContent(), step(QStringLiteral("second")), next);
        QCOMPARE(host->stepCount(), 3);

        // Returning to a known id cuts back to it; its content and state are the old ones.
        next.stepId = QStringLiteral("fluxo-fit");
        auto back = showAdaptivePanel(host->visibleContent(), step(QStringLiteral("ignored")), next);
        QCOMPARE(ids(host), QStringList{QStringLiteral("fluxo-fit")});
        QCOMPARE(host->visibleContent(), inFirst);
        QCOMPARE(qobject_cast<QLineEdit*>(inFirst)->text(), QStringLiteral("typed on the first step"));
        QVERIFY(host->backwards());

        // Swapping to the visible step's id keeps it and ignores the new content.
        auto same = showAdaptivePanel(inFirst, step(QStringLiteral("ignored")), next);
        QCOMPARE(host->stepCount(), 1);
        QCOMPARE(host->visibleContent(), inFirst);
        QVERIFY(!host->backwards());

        // Every replace into the open panel waits for the whole panel and gets nothing.
        QVERIFY(!second.isReady());
        closePanel(inFirst, QVariant(1));
        for (auto* t : {&second, &third, &back, &same}) QVERIFY(!test::await(std::move(*t)));
    }

    void rewind()
    {
        FlowStepHost* host = openFlow(std::nullopt);
        PanelOptions next;
        next.replace = true;
        next.stepId = QStringLiteral("b");
        auto b = showAdaptivePanel(host->visibleContent(), step(QStringLiteral("b")), next);
        next.stepId = QStringLiteral("c");
        auto c = showAdaptivePanel(host->visibleContent(), step(QStringLiteral("c")), next);
        QCOMPARE(host->stepCount(), 3);
        QWidget* inC = host->visibleContent();
        QVERIFY(!rewindPanel(inC, QStringLiteral("unknown")));
        QVERIFY(!rewindPanel(inC, QStringLiteral("c")));  // already visible
        QVERIFY(rewindPanel(inC, QStringLiteral("b")));
        QCOMPARE(visibleName(host), QStringLiteral("b"));
        QVERIFY(rewindPanel(host->visibleContent()));
        QCOMPARE(visibleName(host), QStringLiteral("first"));
        QVERIFY(!rewindPanel(host->visibleContent()));
        // A context outside any panel has nothing to rewind.
        QVERIFY(!rewindPanel(page));
        closePanel(host->visibleContent());
        test::await(std::move(b));
        test::await(std::move(c));
    }

    void entrancePlaysForLaterStepsOnly()
    {
        Motion::setEnabled(true);
        FlowStepHost* host = openFlow(QStringLiteral("one"));
        auto* firstShell = qobject_cast<StepShell*>(host->visibleContent()->parentWidget());
        QCOMPARE(firstShell->entrance(), 1.0);
        PanelOptions next;
        next.replace = true;
        next.stepId = QStringLiteral("two");
        auto two = showAdaptivePanel(host->visibleContent(), step(QStringLiteral("two")), next);
        auto* secondShell = qobject_cast<StepShell*>(host->visibleContent()->parentWidget());
        QVERIFY(secondShell->entranceRunning());
        QTRY_COMPARE(secondShell->entrance(), 1.0);
        // Returning replays the earlier step's entrance.
        QVERIFY(rewindPanel(host->visibleContent(), QStringLiteral("one")));
        QVERIFY(firstShell->entranceRunning());
        QTRY_COMPARE(firstShell->entrance(), 1.0);
        Motion::setEnabled(false);
        closePanel(host->visibleContent());
        test::await(std::move(two));
    }

    // A panel opened from inside another has its own host; a step flow in the lower panel keeps
    // acting on its own host, not on the newest one.
    void nestedPanelsActOnTheCallersHost()
    {
        FlowStepHost* lower = openFlow(QStringLiteral("flow-1"));
        QWidget* lowerStep = lower->visibleContent();
        auto upperTask = showAdaptivePanel(lowerStep, step(QStringLiteral("upper")));
        auto* upper = qobject_cast<FlowStepHost*>(topPanelRoute(page)->content());
        QVERIFY(upper != lower);
        QCOMPARE(FlowStepHost::top(), upper);

        PanelOptions next;
        next.replace = true;
        next.stepId = QStringLiteral("flow-2");
        auto swapped = showAdaptivePanel(lowerStep, step(QStringLiteral("flow-2")), next);
        QCOMPARE(lower->stepCount(), 2);
        QCOMPARE(upper->stepCount(), 1);
        QVERIFY(rewindPanel(lower->visibleContent(), QStringLiteral("flow-1")));
        QCOMPARE(lower->stepCount(), 1);
        QCOMPARE(upper->stepCount(), 1);

        closePanel(upper->visibleContent());
        QVERIFY(!test::await(std::move(upperTask)));
        closePanel(lowerStep);
        QVERIFY(!test::await(std::move(swapped)));
    }

    void replaceWithoutAHostOpensAStepDialog()
    {
        PanelOptions options;
        options.replace = true;
        options.stepId = QStringLiteral("celebration");
        auto task = showAdaptivePanel(page, step(QStringLiteral("celebration")), options);
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route);
        QCOMPARE(ids(qobject_cast<FlowStepHost*>(route->content())), QStringList{QStringLiteral("celebration")});
        route->close(QVariant(true));
        QVERIFY(test::await(std::move(task))->toBool());
    }

    void sideSheetWidths_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<double>("asked");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("width");
        QTest::newRow("cut to 90 %") << 640 << 600.0 << int(PanelRoute::Form::SideSheet) << 576;
        QTest::newRow("profile 380 kept") << 600 << 380.0 << int(PanelRoute::Form::SideSheet) << 380;
        QTest::newRow("inbox 400 kept") << 600 << 400.0 << int(PanelRoute::Form::SideSheet) << 400;
        QTest::newRow("phone: bottom sheet") << 599 << 380.0 << int(PanelRoute::Form::BottomSheet) << 599;
    }
    void sideSheetWidths()
    {
        QFETCH(int, windowWidth);
        QFETCH(double, asked);
        QFETCH(int, form);
        QFETCH(int, width);
        window->resize(windowWidth, 700);
        auto task = showAdaptiveSideSheet(page, step(QStringLiteral("sheet")), asked);
        PanelRoute* route = topPanelRoute(page);
        QCOMPARE(int(route->form()), form);
        QCOMPARE(route->surface()->width(), width);
        if (form == int(PanelRoute::Form::SideSheet)) {
            QCOMPARE(route->surface()->geometry().right(), windowWidth - 1);
            QCOMPARE(route->surface()->height(), 700);
        }
        route->close(QVariant(QStringLiteral("x")));
        QCOMPARE(test::await(std::move(task))->toString(), QStringLiteral("x"));
    }

    void scrollBodyKeepsItsController()
    {
        QScrollArea* given = nullptr;
        auto* body = new DialogScrollBody([&given](QScrollArea* controller) -> QWidget* {
            given = controller;
            auto* content = new QLabel(QStringLiteral("long"));
            content->setMinimumHeight(2000);
            return content;
        }, page);
        QCOMPARE(given, body->controller());
        QCOMPARE(body->controller()->widget()->minimumHeight(), 2000);
        QVERIFY(body->heightForWidth(400) >= 2000);
        // In a dialog the body is cut to the window's limit and scrolls.
        auto task = showAdaptivePanel(page, [](QWidget*) -> QWidget* {
            return new DialogScrollBody([](QScrollArea*) -> QWidget* {
                auto* content = new QLabel(QStringLiteral("long"));
                content->setMinimumHeight(2000);
                return content;
            });
        });
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route->surface()->height() <= int(0.9 * 800));
        route->close();
        test::await(std::move(task));
    }

    void languageChangeRebuildsPanelContent()
    {
        int builds = 0;
        auto task = showAdaptivePanel(page, step(QStringLiteral("lang"), &builds));
        auto* host = qobject_cast<FlowStepHost*>(topPanelRoute(page)->content());
        qobject_cast<QLineEdit*>(host->visibleContent())->setText(QStringLiteral("unsaved"));
        LocaleProvider::instance().setLocale(QStringLiteral("pt"));
        // The content hears the change as every widget does, through its LanguageChange event.
        QTRY_COMPARE(builds, 2);
        QCOMPARE(qobject_cast<QLineEdit*>(host->visibleContent())->text(), QString());
        closePanel(host->visibleContent());
        test::await(std::move(task));
    }

    void panelClosesWithTheWindowsPage()
    {
        // A route always answers its waiter, also when it is destroyed without being closed.
        auto task = showAdaptivePanel(page, step(QStringLiteral("gone")));
        delete topPanelRoute(page);
        QVERIFY(!test::await(std::move(task)));
    }

    // A form opens ready for typing: the keyboard goes to the first text field of a panel and of
    // each new step, past the buttons before it; a panel without a text field focuses nothing.
    void formsOpenReadyForTyping()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const auto focusedName = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        const ContentBuilder form = [](QWidget*) -> QWidget* {
            auto* content = new QWidget;
            auto* layout = new QVBoxLayout(content);
            auto* back = new QPushButton(QStringLiteral("Back"), content);
            back->setObjectName(QStringLiteral("back"));
            layout->addWidget(back);
            auto* field = new QLineEdit(content);
            field->setObjectName(QStringLiteral("field"));
            layout->addWidget(field);
            return content;
        };
        auto first = showAdaptivePanel(page, form);
        QTRY_COMPARE(focusedName(), QStringLiteral("field"));

        PanelOptions next;
        next.replace = true;
        auto second = showAdaptivePanel(QApplication::focusWidget(), step(QStringLiteral("second")), next);
        QTRY_COMPARE(focusedName(), QStringLiteral("second"));
        closePanel(QApplication::focusWidget());
        QVERIFY(!test::await(std::move(first)));
        QVERIFY(!test::await(std::move(second)));

        const ContentBuilder buttonsOnly = [](QWidget*) -> QWidget* {
            auto* content = new QWidget;
            auto* layout = new QVBoxLayout(content);
            layout->addWidget(new QPushButton(QStringLiteral("OK"), content));
            return content;
        };
        auto third = showAdaptivePanel(page, buttonsOnly);
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QVERIFY(!qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
        route->close();
        test::await(std::move(third));
    }

    // A panel of choices opens with none of them chosen: it holds the keyboard itself (Tab goes
    // into it) and shows no ring, neither round a choice nor round the panel; Tab then shows one.
    void aPanelOpensWithNoRing()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        FocusRing ring;
        QTest::keyClick(window->windowHandle(), Qt::Key_Shift);  // the keyboard is what was used last
        auto* route = new PanelRoute(window.get(), PanelRoute::Form::Dialog);
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        auto* first = new QCheckBox(QStringLiteral("C-Level"), box);
        layout->addWidget(first);
        layout->addWidget(new QCheckBox(QStringLiteral("Technical Team"), box));
        route->setContent(box);
        route->open();
        QTRY_VERIFY(route->hasFocus());
        QCoreApplication::processEvents();
        QVERIFY(ring.keyboardMode());
        QVERIFY2(!ring.isShown(), ring.target() ? qPrintable(ring.target()->objectName()) : "");
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(first->hasFocus());
        QTRY_VERIFY(ring.isShown());
        QCOMPARE(ring.target(), first);
        route->close();
    }

    // Keys typed as a panel opens, before its field has the keyboard: from the answer of a question
    // that opens it ("Resume", given with Enter), and while it opens, they reach its first field in the order typed;
    // a panel with no text field takes none of them (a Space is no press of its button), and a
    // single-key shortcut typed meanwhile does not run.
    void keysTypedWhileAPanelOpensReachItsField_data()
    {
        QTest::addColumn<bool>("withField");
        QTest::newRow("a form") << true;
        QTest::newRow("buttons only") << false;
    }
    void keysTypedWhileAPanelOpensReachItsField()
    {
        QFETCH(bool, withField);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        int shortcuts = 0;
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Question), window.get());
        connect(shortcut, &QShortcut::activated, this, [&] { ++shortcuts; });
        int presses = 0;
        const ContentBuilder content = [withField, &presses](QWidget*) -> QWidget* {
            auto* box = new QWidget;
            auto* layout = new QVBoxLayout(box);
            auto* button = new QPushButton(QStringLiteral("Back"), box);
            connect(button, &QPushButton::clicked, box, [&presses] { ++presses; });
            layout->addWidget(button);
            if (withField) {
                auto* field = new QLineEdit(box);
                field->setObjectName(QStringLiteral("field"));
                layout->addWidget(field);
            }
            return box;
        };
        // The question, answered with the keyboard.
        auto* question = new PanelRoute(window.get(), PanelRoute::Form::Dialog);
        auto* resume = new QPushButton(QStringLiteral("Resume"));
        connect(resume, &QPushButton::clicked, question, [question] { question->close(QVariant(true)); });
        question->setContent(resume);
        question->open();
        resume->setFocus();
        QTRY_VERIFY(resume->hasFocus());
        QWindow* keys = window->windowHandle();
        // Enter gives a focused button's answer, as in every dialog of the application.
        FocusRing ring;
        QTest::keyClick(keys, Qt::Key_Return);
        QVERIFY(PanelRoute::routesOf(window.get()).isEmpty());
        // Typed at once, before anything else runs: the panel opens after the first keys.
        for (char c : QByteArray("cl?")) QTest::keyClick(keys, c);
        auto opening = showAdaptivePanel(page, content);
        for (char c : QByteArray("i ck")) QTest::keyClick(keys, c);
        PanelRoute* panel = topPanelRoute(page);
        QVERIFY(panel && panel->objectName() == QStringLiteral("adaptivePanel"));
        if (withField) {
            auto* field = panel->findChild<QLineEdit*>(QStringLiteral("field"));
            QTRY_COMPARE(field->text(), QStringLiteral("cl?i ck"));
            QVERIFY(field->hasFocus());
        } else {
            QTRY_VERIFY(!TypeAhead::waiting(window.get()));
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        }
        QCOMPARE(presses, 0);
        QCOMPARE(shortcuts, 0);
        QVERIFY(!TypeAhead::waiting(window.get()));
        // Once the panel is there, keys go where they always do.
        QTest::keyClick(keys, '?');
        QCOMPARE(shortcuts, withField ? 0 : 1);
        panel->close();
        test::await(std::move(opening));
    }

    // A click beside a panel closes it unless the step on show holds input: a dismissible panel
    // whose later step is a form stays open under a click beside it while that step shows (Esc
    // still closes it), and closes again once the flow is back at a step without input.
    void aClickBesideAStepHoldingInputKeepsThePanel()
    {
        FlowStepHost* host = openFlow(QStringLiteral("choose"));
        QVERIFY(host);
        PanelRoute* route = topPanelRoute(page);
        PanelOptions form;
        form.replace = true;
        form.stepId = QStringLiteral("form");
        form.holdsInput = true;
        auto task = showAdaptivePanel(host->visibleContent(), step(QStringLiteral("form")), form);
        QCOMPARE(visibleName(host), QStringLiteral("form"));
        const QPoint beside(8, 8);
        QVERIFY(!route->surface()->geometry().contains(beside));
        QTest::mouseClick(route, Qt::LeftButton, {}, beside);
        QVERIFY(!route->isClosing());
        QVERIFY(rewindPanel(host->visibleContent(), QStringLiteral("choose")));
        QCOMPARE(visibleName(host), QStringLiteral("first"));
        QTest::mouseClick(route, Qt::LeftButton, {}, beside);
        QVERIFY(route->isClosing());
        test::await(std::move(task));

        // A panel whose first step holds input: Esc closes it, a click beside does not.
        PanelOptions options;
        options.holdsInput = true;
        auto second = showAdaptivePanel(page, step(QStringLiteral("only")), options);
        PanelRoute* formRoute = topPanelRoute(page);
        QTest::mouseClick(formRoute, Qt::LeftButton, {}, beside);
        QVERIFY(!formRoute->isClosing());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(formRoute->isClosing());
        test::await(std::move(second));
    }

    // Stacked panels: the top one holds the keyboard (an overlay raised over it keeps its own); when
    // it closes, the one beneath does.
    void topPanelHoldsTheKeyboard()
    {
        auto* under = new QLineEdit(page);
        under->setObjectName(QStringLiteral("under"));
        under->show();
        auto panel = [this](const QString& name) {
            auto* route = new PanelRoute(window.get(), PanelRoute::Form::Dialog);
            auto* content = new QWidget;
            auto* layout = new QVBoxLayout(content);
            for (const char* field : {"a", "b", "c"}) {
                auto* edit = new QLineEdit(content);
                edit->setObjectName(name + QString::fromLatin1(field));
                layout->addWidget(edit);
            }
            route->setContent(content);
            route->open();
            return route;
        };
        auto tabsVisit = [this](PanelRoute* route, bool back) {
            QStringList seen;
            for (int i = 0; i < 6; ++i) {
                QWidget* to = QApplication::focusWidget();
                QTest::keyClick(to ? to : window.get(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
                QWidget* now = QApplication::focusWidget();
                if (!now || !route->isAncestorOf(now)) return QStringList{now ? now->objectName() : QStringLiteral("nothing")};
                seen << now->objectName();
            }
            return seen;
        };
        PanelRoute* lower = panel(QStringLiteral("lower."));
        PanelRoute* upper = panel(QStringLiteral("upper."));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        under->setFocus();
        QVERIFY(!under->hasFocus());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("upper.a"));
        QCOMPARE(tabsVisit(upper, false), (QStringList{"upper.b", "upper.c", "upper.a", "upper.b", "upper.c", "upper.a"}));
        QCOMPARE(tabsVisit(upper, true), (QStringList{"upper.c", "upper.b", "upper.a", "upper.c", "upper.b", "upper.a"}));
        // With nothing focused, Tab from the window goes into the top panel.
        QApplication::focusWidget()->clearFocus();
        QCOMPARE(tabsVisit(upper, false).first(), QStringLiteral("upper.a"));
        // An overlay raised over the top panel (a full-screen view opened from it) keeps the keyboard.
        {
            QWidget overlay(window.get());
            auto* over = new QLineEdit(&overlay);
            overlay.show();
            overlay.raise();
            over->setFocus();
            QVERIFY(over->hasFocus());
        }
        upper->close();
        lower->findChild<QLineEdit*>(QStringLiteral("lower.b"))->setFocus();
        QCOMPARE(tabsVisit(lower, false), (QStringList{"lower.c", "lower.a", "lower.b", "lower.c", "lower.a", "lower.b"}));
        lower->close();
        under->setFocus();
        QVERIFY(under->hasFocus());
    }

    // A panel dismissed without an answer (Esc, a press beside it, its close button) gives the
    // keyboard back to the control that had it when the panel opened, so that a walk with the
    // keyboard goes on from the card it opened; one closed with an answer leaves the keyboard to
    // what comes next, and one closed under another panel leaves the upper panel its keyboard.
    void dismissalGivesTheKeyboardBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("backToOpener");
        QTest::newRow("escape") << QStringLiteral("escape") << true;
        QTest::newRow("press beside") << QStringLiteral("beside") << true;
        QTest::newRow("closed without an answer") << QStringLiteral("close") << true;
        QTest::newRow("answer") << QStringLiteral("answer") << false;
        QTest::newRow("opener gone") << QStringLiteral("hidden") << false;
        QTest::newRow("under another panel") << QStringLiteral("under") << false;
    }
    void dismissalGivesTheKeyboardBack()
    {
        QFETCH(QString, how);
        QFETCH(bool, backToOpener);
        auto* opener = new QPushButton(QStringLiteral("Room"), page);
        opener->setObjectName(QStringLiteral("opener"));
        opener->setGeometry(20, 20, 120, 40);
        opener->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        opener->setFocus(Qt::TabFocusReason);
        QVERIFY(opener->hasFocus());

        auto task = showAdaptivePanel(page, step(QStringLiteral("a")));
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route);
        // The panel's field has the keyboard, as a panel that opened does.
        const auto focusedName = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        QTRY_COMPARE(focusedName(), QStringLiteral("a"));
        std::optional<QCoro::Task<std::optional<QVariant>>> upper;
        if (how == QLatin1String("escape")) {
            QTest::keyClick(window.get(), Qt::Key_Escape);
        } else if (how == QLatin1String("beside")) {
            QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (how == QLatin1String("close")) {
            QVERIFY(closePanel(route->content(), std::nullopt));
        } else if (how == QLatin1String("answer")) {
            QVERIFY(closePanel(route->content(), QVariant(QStringLiteral("done"))));
        } else if (how == QLatin1String("hidden")) {
            opener->hide();
            QTest::keyClick(window.get(), Qt::Key_Escape);
        } else {
            upper.emplace(showAdaptivePanel(route->content(), step(QStringLiteral("upper"))));
            QVERIFY(topPanelRoute(page) != route);
            QTRY_COMPARE(focusedName(), QStringLiteral("upper"));
            route->close();
            QCOMPARE(focusedName(), QStringLiteral("upper"));
        }
        QVERIFY(route->isClosing());
        test::await(std::move(task));
        QCOMPARE(opener->hasFocus(), backToOpener);
        if (upper) {
            topPanelRoute(page)->close();
            test::await(std::move(*upper));
        }
    }

    // A dialog follows its content's height as it changes (a list that loads after the panel
    // opened), within 0.9 of the window.
    void dialogFollowsItsContent()
    {
        QPointer<QVBoxLayout> rows;
        auto task = showAdaptivePanel(page, [&rows](QWidget*) -> QWidget* {
            return new DialogScrollBody([&rows](QScrollArea*) {
                auto* list = new QWidget;
                rows = new QVBoxLayout(list);
                rows->addWidget(new QLabel(QStringLiteral("Loading")));
                return list;
            });
        });
        PanelRoute* route = topPanelRoute(page);
        QVERIFY(route && rows);
        QTRY_COMPARE(route->surface()->geometry(), route->surfaceGeometry());
        const int loading = route->surface()->height();
        QLabel* last = nullptr;
        for (int i = 0; i < 3; ++i) {
            last = new QLabel(QStringLiteral("Entry"));
            last->setFixedHeight(60);
            rows->addWidget(last);
        }
        // Taller, and every entry in view.
        QTRY_VERIFY(route->surface()->height() >= loading + 3 * 60);
        QTRY_VERIFY(route->surface()->rect().contains(QRect(last->mapTo(route->surface(), QPoint(0, 0)), last->size())));
        for (int i = 0; i < 30; ++i) {
            auto* row = new QLabel(QStringLiteral("Entry"));
            row->setFixedHeight(60);
            rows->addWidget(row);
        }
        QTRY_COMPARE(route->surface()->height(), int(0.9 * window->height()));
        route->close();
    }
};

ORVO_TEST_MAIN(TestPanels)
#include "tst_panels.moc"
