// The area sign-off panel against the stand-in backend, driven as a person would: the round trip
// (tick, save progress, un-tick, close, reopen with the draft, discard, sign off, withdraw), a
// second click while a sign-off is on its way, the panel of someone who does not act for the
// area, a failed load, the budget panel's actions by area, and the panel as a booking's readiness
// rows open it over the booking's details.
#include "approvals_fixture.h"

#include "approvals/ui/area_queue_screen.h"
#include "approvals/ui/area_sign_off_panel.h"
#include "core/fire_and_forget.h"
#include "approvals/ui/budget_panel.h"
#include "engagement_endpoints.h"
#include "core/draft_store.h"
#include "booking_outputs/ui/readiness_view.h"
#include "bookings/ui/booking_details_screen.h"
#include "core/api_service.h"
#include "core/motion.h"
#include "ui/adaptive_panel.h"
#include "ui/panel_route.h"
#include "ui/toast_card.h"
#include "test_main.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
AreaSignOffPanel* openPanel(SignedInApp& app, ApprovalArea area, const QString& bookingId, int* changes)
{
    // A panel goes with the page it opened over: open it over a page that stays.
    if (!qobject_cast<AreaQueueScreen*>(app.router->currentPage())) {
        app.router->go(u"/app/my-area"_s);
        [&] { QTRY_VERIFY(qobject_cast<AreaQueueScreen*>(app.router->currentPage())); }();
    }
    fireAndForget(showAreaSignOffPanel(&app.window, area, bookingId, [changes] { ++*changes; }, u"Acme"_s), u"test"_s);
    AreaSignOffPanel* panel = nullptr;
    [&] {
        QTRY_VERIFY((panel = topPanelRoute(&app.window) ? topPanelRoute(&app.window)->findChild<AreaSignOffPanel*>() : nullptr));
        QTRY_VERIFY(!panel->isLoading());
    }();
    return panel;
}

// A control once it is shown and laid out (a click on one not laid out yet would miss it and
// reach what lies behind).
template <typename T>
T* child(QWidget* w, const QString& name)
{
    T* found = nullptr;
    [&] { QTRY_VERIFY((found = w->findChild<T*>(name)) && found->isVisible() && !found->size().isEmpty()); }();
    return found;
}

QStringList toastsOf(QWidget* w)
{
    QStringList toasts;
    for (ToastCard* card : w->window()->findChildren<ToastCard*>())
        toasts << card->message();
    return toasts;
}

// One budget action as a person does it in the panel.
using BudgetStep = std::function<void(SignedInApp&, BudgetPanel*)>;

bool signOffPanelOpen(SignedInApp& app) { return topPanelRoute(&app.window) && topPanelRoute(&app.window)->findChild<AreaSignOffPanel*>(); }

void tickAll(AreaSignOffPanel* panel, ApprovalArea area)
{
    for (const QString& key : sign_off::countedKeys(area)) {
        auto* row = panel->findChild<QAbstractButton*>(u"item_"_s + key);
        if (!row->isChecked())
            click(row);
    }
}
}  // namespace

Q_DECLARE_METATYPE(BudgetStep)
Q_DECLARE_METATYPE(ApprovalArea)
Q_DECLARE_METATYPE(std::function<bool(const Budget&)>)

class TstAreaSignOff : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        qputenv("TZ", "UTC");
    }

    void roundTrip();
    void secondClickSendsNothingMore();
    void readOnlyForAnotherArea();
    void failedLoadShowsTheSentenceAndNoActions();
    void failedSaveKeepsEverything();
    void anotherSaveMeanwhileIsTakenInAndShown();
    void budgetByArea();
    void aBudgetWriteDoneLateIsNotSentAgain_data();
    void aBudgetWriteDoneLateIsNotSentAgain();
    void readinessRowOpensThePanelOverTheDetails();
    void headerKeepsItsPlaces_data();
    void headerKeepsItsPlaces();
    void budgetShowsTheBackendsTextsAsTyped();
    void budgetItemCards_data();
    void budgetItemCards();
    void proposalCardShowsTheAreaSignals_data();
    void proposalCardShowsTheAreaSignals();
};

void TstAreaSignOff::roundTrip()
{
    RealtimeFixture f;
    const QString owner = f.addUser(u"rui"_s);
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, owner, u"Acme"_s).value(u"id"_s).toString();
    const QString put = u"/api/areas/"_s + id + u"/MARKETING"_s;
    int changes = 0;

    // Tick, fill the required field, save progress: no status, the panel stays open.
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    QCOMPARE(panel->draftKey(), u"area:%1:%2:MARKETING"_s.arg(app.userId, id));
    auto* sign = child<QPushButton>(panel, u"signOffSign"_s);
    QVERIFY(!sign->isEnabled());
    QVERIFY(child<QLabel>(panel, u"signOffMissingText"_s)->text().startsWith(u"Still to check: Budget approved, "_s));
    click(panel->findChild<QAbstractButton*>(u"item_lunch"_s));
    QTest::keyClicks(panel->findChild<QLineEdit*>(u"field_qarn"_s), u"  BFSI-1 "_s);
    click(child<QPushButton>(panel, u"signOffSave"_s));
    QTRY_COMPARE(changes, 1);
    QCOMPARE(bodiesOf(f, "PUT", put).size(), 1);
    const QJsonObject progress = bodiesOf(f, "PUT", put).first();
    QVERIFY(!progress.contains(u"status"_s));
    QCOMPARE(progress.value(u"checklist"_s).toObject().value(u"itens"_s).toObject(), (QJsonObject{{u"lunch"_s, true}}));
    QCOMPARE(progress.value(u"checklist"_s).toObject().value(u"campos"_s).toObject(), (QJsonObject{{u"qarn"_s, u"BFSI-1"_s}}));
    QVERIFY(signOffPanelOpen(app));
    QCOMPARE(panel->findChild<QPushButton*>(u"signOffSave"_s)->text(), u"Save progress"_s);
    QVERIFY(!panel->findChild<QWidget*>(u"signOffSaving"_s)->isVisible());

    // Un-tick what the backend holds, clear the field and close: the draft keeps both.
    click(panel->findChild<QAbstractButton*>(u"item_lunch"_s));
    panel->findChild<QLineEdit*>(u"field_qarn"_s)->clear();
    click(child<QToolButton>(panel, u"signOffClose"_s));
    QTRY_VERIFY(!signOffPanelOpen(app));
    const auto draft = DraftStore::read(panel ? u"area:%1:%2:MARKETING"_s.arg(app.userId, id) : QString());
    QVERIFY(draft);
    QCOMPARE(draft->value(u"itens"_s).toObject().value(u"lunch"_s), QJsonValue(false));
    QCOMPARE(draft->value(u"campos"_s).toObject().value(u"qarn"_s), QJsonValue(u""_s));

    // Reopen: the draft shows again over what the backend holds, with its banner.
    panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    QVERIFY(panel->draftRestored());
    QVERIFY(child<QWidget>(panel, u"draftNotice"_s));
    QVERIFY(!panel->findChild<QAbstractButton*>(u"item_lunch"_s)->isChecked());
    QCOMPARE(panel->findChild<QLineEdit*>(u"field_qarn"_s)->text(), QString());
    QCOMPARE(child<QLabel>(panel, u"required_qarn"_s)->text(), u"Required"_s);

    // Discard: back to what the backend holds, banner gone, draft removed.
    click(child<QPushButton>(panel, u"draftNoticeDiscard"_s));
    QTRY_VERIFY(!panel->isLoading() && !panel->draftRestored());
    QTRY_VERIFY(panel->findChild<QAbstractButton*>(u"item_lunch"_s) && panel->findChild<QAbstractButton*>(u"item_lunch"_s)->isChecked());
    QVERIFY(!panel->findChild<QWidget*>(u"draftNotice"_s)->isVisible());
    QVERIFY(!DraftStore::read(panel->draftKey()));

    // Everything ticked and the field filled: sign off. The panel closes and the backend holds READY.
    tickAll(panel, ApprovalArea::marketing);
    // A text past its field's limit is kept whole and holds both buttons until it is shortened.
    auto* qarn = panel->findChild<QLineEdit*>(u"field_qarn"_s);
    const QString filled = qarn->text();
    qarn->setText(QString(250, u'Q'));
    QCOMPARE(qarn->text().size(), 250);
    QVERIFY(child<QLabel>(panel, u"field_qarnCounter"_s)->text().startsWith(u"50 character(s) over the limit"_s));
    QVERIFY(!panel->findChild<QPushButton*>(u"signOffSign"_s)->isEnabled());
    QVERIFY(!panel->findChild<QPushButton*>(u"signOffSave"_s)->isEnabled());
    qarn->setText(filled);
    sign = child<QPushButton>(panel, u"signOffSign"_s);
    QVERIFY(sign->isEnabled());
    QVERIFY(!panel->findChild<QWidget*>(u"signOffMissing"_s)->isVisible());
    click(sign);
    QTRY_VERIFY(!signOffPanelOpen(app));
    QCOMPARE(changes, 2);
    QCOMPARE(bodiesOf(f, "PUT", put).last().value(u"status"_s).toString(), u"READY"_s);
    QCOMPARE(f.backend->data().areaApprovals.value(standin::StandInData::areaKey(id, u"MARKETING"_s)).value(u"status"_s).toString(),
             u"READY"_s);
    QVERIFY(!DraftStore::read(u"area:%1:%2:MARKETING"_s.arg(app.userId, id)));

    // Reopen: signed by this user, ready, confirmed; withdraw sends PENDING and closes.
    panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    QVERIFY(child<QLabel>(panel, u"signOffReady"_s));
    QVERIFY(panel->state().signedByMe);
    QVERIFY(!panel->findChild<QPushButton*>(u"signOffSign"_s)->isVisible());
    QCOMPARE(child<QLabel>(panel, u"signOffConfirmed"_s)->text(), u"Confirmed by carla"_s);
    click(child<QPushButton>(panel, u"signOffWithdraw"_s));
    QTRY_VERIFY(!signOffPanelOpen(app));
    QCOMPARE(changes, 3);
    QCOMPARE(bodiesOf(f, "PUT", put).last().value(u"status"_s).toString(), u"PENDING"_s);
    QCOMPARE(bodiesOf(f, "PUT", put).size(), 3);
}

void TstAreaSignOff::secondClickSendsNothingMore()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    const QString put = u"/api/areas/"_s + id + u"/BUSINESS"_s;
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::business, id, &changes);
    tickAll(panel, ApprovalArea::business);
    f.backend->overrideNext("PUT", u"/api/areas/{bookingId}/{area}"_s, standin::Override{.hold = true});
    auto* sign = child<QPushButton>(panel, u"signOffSign"_s);
    click(sign);
    QTRY_VERIFY(panel->isSaving());
    // While the sign-off is on its way every action is disabled, and a click that still lands
    // (the button was enabled when pressed) sends nothing.
    QVERIFY(!sign->isEnabled());
    QVERIFY(!panel->findChild<QAbstractButton*>(u"item_problem_written"_s)->isEnabled());
    // "Save progress" shows a small spinner in place of its text meanwhile.
    auto* save = panel->findChild<QPushButton*>(u"signOffSave"_s);
    QVERIFY(save->text().isEmpty());
    QVERIFY(save->findChild<QWidget*>(u"signOffSaving"_s)->isVisible());
    sign->setEnabled(true);
    click(sign);
    click(panel->findChild<QPushButton*>(u"signOffSave"_s));
    // The held sign-off has reached the backend (and nothing after it) before it is answered.
    QTRY_COMPARE(bodiesOf(f, "PUT", put).size(), 1);
    f.settle();
    f.backend->releaseHeld();
    QTRY_VERIFY(!signOffPanelOpen(app));
    QCOMPARE(bodiesOf(f, "PUT", put).size(), 1);
    QCOMPARE(changes, 1);
}

void TstAreaSignOff::readOnlyForAnotherArea()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"MANAGER"_s});
    setAreas(f, app.userId, {u"BUSINESS"_s});
    await(app.auth->checkAuth(true));
    QCOMPARE(app.auth->user()->areas, QStringList{u"BUSINESS"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    // No action is shown; ticks and fields take nothing; closing stores no draft.
    QVERIFY(!panel->findChild<QPushButton*>(u"signOffSign"_s));
    QVERIFY(!panel->findChild<QPushButton*>(u"signOffSave"_s));
    QVERIFY(!panel->findChild<QPushButton*>(u"signOffWithdraw"_s));
    auto* lunch = panel->findChild<QAbstractButton*>(u"item_lunch"_s);
    QVERIFY(!lunch->isEnabled());
    QVERIFY(panel->findChild<QLineEdit*>(u"field_qarn"_s)->isReadOnly());
    QVERIFY(panel->findChild<QPlainTextEdit*>(u"signOffNotes"_s)->isReadOnly());
    BudgetPanel* budget = panel->findChild<BudgetPanel*>();
    QTRY_VERIFY(!budget->isLoading());
    QVERIFY(!budget->findChild<QPushButton*>(u"budgetDeclare"_s));
    QVERIFY(!budget->findChild<QPushButton*>(u"budgetSend"_s));
    click(child<QToolButton>(panel, u"signOffClose"_s));
    QTRY_VERIFY(!signOffPanelOpen(app));
    QVERIFY(!DraftStore::read(u"area:%1:%2:MARKETING"_s.arg(app.userId, id)));
    QVERIFY(bodiesOf(f, "PUT", u"/api/areas/"_s + id + u"/MARKETING"_s).isEmpty());

    // The area the user holds is open to them.
    panel = openPanel(app, ApprovalArea::business, id, &changes);
    QVERIFY(child<QPushButton>(panel, u"signOffSave"_s));
    QVERIFY(panel->findChild<QAbstractButton*>(u"item_problem_written"_s)->isEnabled());
}

void TstAreaSignOff::failedLoadShowsTheSentenceAndNoActions()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    DraftStore::save(u"area:%1:%2:TECH_DESIGN"_s.arg(app.userId, id), QJsonObject{{u"itens"_s, QJsonObject{{u"rehearsed"_s, true}}}});
    f.backend->overrideNext("GET", u"/api/areas/{bookingId}"_s,
                            standin::Override{.status = 500, .body = QByteArray(R"({"message":"Areas are resting"})")});
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::techDesign, id, &changes);
    QVERIFY(child<QLabel>(panel, u"signOffError"_s)->text().contains(u"Areas are resting"_s));
    {
        // The sentence stands clear of the panel's edges and of the header's line.
        auto* error = child<QLabel>(panel, u"signOffError"_s);
        const QRect text = error->contentsRect().translated(error->mapTo(panel, QPoint(0, 0)));
        QVERIFY2(text.left() >= 20 && panel->width() - 1 - text.right() >= 20 && text.top() - error->mapTo(panel, QPoint(0, 0)).y() >= 20,
                 qPrintable(u"%1,%2 %3x%4 in %5"_s.arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height()).arg(panel->width())));
    }
    QVERIFY(!panel->findChild<QPushButton*>(u"signOffSave"_s));
    click(child<QToolButton>(panel, u"signOffClose"_s));
    QTRY_VERIFY(!signOffPanelOpen(app));
    // A panel whose first load failed leaves the stored draft as it was.
    QVERIFY(DraftStore::read(u"area:%1:%2:TECH_DESIGN"_s.arg(app.userId, id)));
}

void TstAreaSignOff::failedSaveKeepsEverything()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::business, id, &changes);
    tickAll(panel, ApprovalArea::business);
    f.backend->overrideNext("PUT", u"/api/areas/{bookingId}/{area}"_s,
                            standin::Override{.status = 409, .body = QByteArray(R"({"message":"Someone else changed this area"})")});
    click(child<QPushButton>(panel, u"signOffSign"_s));
    // The refusal is said; the panel stays open with everything ticked and may try again; nothing
    // was reported as saved.
    QTRY_VERIFY(!panel->isSaving() && bodiesOf(f, "PUT", u"/api/areas/"_s + id + u"/BUSINESS"_s).size() == 1);
    QVERIFY(signOffPanelOpen(app));
    QCOMPARE(changes, 0);
    QCOMPARE(sign_off::tickedCount(ApprovalArea::business, panel->state()), 8);
    QVERIFY(!panel->state().signedByMe);
    QVERIFY(child<QPushButton>(panel, u"signOffSign"_s)->isEnabled());
    QCOMPARE(f.backend->data().areaApprovals.value(standin::StandInData::areaKey(id, u"BUSINESS"_s)).value(u"status"_s).toString(),
             QString());
}

// Two people of the area work on the same checklist: the other one saves first. The save here
// does not send the whole list over theirs: their ticks and fields are taken in wherever this
// person left things as read, the panel shows them and says so, and what was typed here stays.
// The next save sends both.
void TstAreaSignOff::anotherSaveMeanwhileIsTakenInAndShown()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    const QString put = u"/api/areas/"_s + id + u"/MARKETING"_s;
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    click(panel->findChild<QAbstractButton*>(u"item_lunch"_s));
    QTest::keyClicks(panel->findChild<QLineEdit*>(u"field_qarn"_s), u"BFSI-1"_s);
    QTest::keyClicks(panel->findChild<QPlainTextEdit*>(u"signOffNotes"_s), u"Mine"_s);
    // Meanwhile the other one ticked the coffee break, named the caterer and left a note.
    f.backend->data().areaApprovals.insert(
        standin::StandInData::areaKey(id, u"MARKETING"_s),
        QJsonObject{{u"status"_s, u"PENDING"_s},
                    {u"checklist"_s, QJsonObject{{u"itens"_s, QJsonObject{{u"coffee_break"_s, true}}},
                                                 {u"campos"_s, QJsonObject{{u"catering_supplier"_s, u"Buffet Sol"_s}}},
                                                 {u"notas"_s, u"Theirs"_s}}}});

    click(child<QPushButton>(panel, u"signOffSave"_s));
    QTRY_VERIFY(panel->findChild<QAbstractButton*>(u"item_coffee_break"_s)
                && panel->findChild<QAbstractButton*>(u"item_coffee_break"_s)->isChecked());
    QTRY_VERIFY(!panel->isSaving());
    QCOMPARE(bodiesOf(f, "PUT", put).size(), 0);
    QVERIFY(panel->findChild<QAbstractButton*>(u"item_lunch"_s)->isChecked());
    QCOMPARE(panel->findChild<QLineEdit*>(u"field_catering_supplier"_s)->text(), u"Buffet Sol"_s);
    QCOMPARE(panel->findChild<QLineEdit*>(u"field_qarn"_s)->text(), u"BFSI-1"_s);
    // Both wrote a note: this person's stays, as typed.
    QCOMPARE(panel->findChild<QPlainTextEdit*>(u"signOffNotes"_s)->toPlainText(), u"Mine"_s);
    QStringList toasts;
    for (ToastCard* card : panel->window()->findChildren<ToastCard*>())
        toasts << card->message();
    QVERIFY2(toasts.filter(u"Someone else saved this checklist meanwhile"_s).size() == 1, qPrintable(toasts.join(u" | "_s)));

    click(child<QPushButton>(panel, u"signOffSave"_s));
    QTRY_COMPARE(changes, 1);
    QCOMPARE(bodiesOf(f, "PUT", put).size(), 1);
    const QJsonObject checklist = bodiesOf(f, "PUT", put).first().value(u"checklist"_s).toObject();
    const QJsonObject items = checklist.value(u"itens"_s).toObject();
    QVERIFY(items.value(u"coffee_break"_s).toBool() && items.value(u"lunch"_s).toBool());
    QCOMPARE(checklist.value(u"campos"_s).toObject(),
             (QJsonObject{{u"catering_supplier"_s, u"Buffet Sol"_s}, {u"qarn"_s, u"BFSI-1"_s}}));
    QCOMPARE(checklist.value(u"notas"_s).toString(), u"Mine"_s);
}

void TstAreaSignOff::budgetByArea()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::techDesign, id, &changes);
    BudgetPanel* budget = panel->findChild<BudgetPanel*>();
    QTRY_VERIFY(!budget->isLoading());
    QVERIFY(child<QLabel>(budget, u"budgetEmpty"_s));

    // Declare: a quantity of 0 is refused with a message and the dialog stays; 2 goes through.
    click(child<QPushButton>(budget, u"budgetDeclare"_s));
    PanelRoute* dialog = nullptr;
    QTRY_VERIFY((dialog = PanelRoute::topOf(&app.window)) && dialog->objectName() == u"declareDialog"_s && dialog->isVisible());
    // The one dialog look: over a dimming barrier across the window, on top of the sign-off panel,
    // Cancel before the confirming button.
    QCOMPARE(dialog->geometry(), app.window.rect());
    QTRY_VERIFY(dialog->findChild<QPushButton*>(u"dialogCancel"_s)->isVisible());
    QVERIFY(dialog->findChild<QPushButton*>(u"dialogCancel"_s)->mapTo(dialog, QPoint()).x()
            < dialog->findChild<QPushButton*>(u"dialogConfirm"_s)->mapTo(dialog, QPoint()).x());
    // A description past its limit is kept whole and holds "Add" until it is shortened.
    auto* what = dialog->findChild<QLineEdit*>(u"declareWhat"_s);
    what->insert(QString(301, u'v'));
    QCOMPARE(what->text().size(), 301);
    QVERIFY(!dialog->findChild<QPushButton*>(u"dialogConfirm"_s)->isEnabled());
    what->clear();
    QVERIFY(dialog->findChild<QPushButton*>(u"dialogConfirm"_s)->isEnabled());
    QTest::keyClicks(what, u"VR headsets"_s);
    auto* count = dialog->findChild<QLineEdit*>(u"declareCount"_s);
    count->setText(u"0"_s);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"declareEstimate"_s), u"1.234,50"_s);
    // The currency stands before the estimate while it is typed.
    QCOMPARE(dialog->findChild<QLabel*>(u"declareEstimateCurrency"_s)->text(), u"BRL"_s);
    QVERIFY(dialog->findChild<QLabel*>(u"declareEstimateCurrency"_s)->isVisible());
    click(dialog->findChild<QPushButton*>(u"dialogConfirm"_s));
    QCOMPARE(dialog->findChild<QLabel*>(u"declareProblem"_s)->text(), u"Enter a quantity of at least 1."_s);
    QVERIFY(dialog->isVisible());
    count->setText(u"2"_s);
    click(dialog->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_COMPARE(budget->budget().items.size(), 1);
    const QJsonObject declared = bodiesOf(f, "POST", u"/api/budget/"_s + id).first();
    QCOMPARE(declared.value(u"quantity"_s).toInt(), 2);
    QCOMPARE(declared.value(u"requestedBy"_s).toString(), u"TECH_DESIGN"_s);
    QVERIFY(declared.contains(u"unitCents"_s));
    QTRY_VERIFY(budget->findChild<QPushButton*>(u"budgetRemove"_s));
    QVERIFY(!budget->findChild<QPushButton*>(u"budgetPrice"_s));  // Tech & Design prices nothing
    QVERIFY(!budget->findChild<QPushButton*>(u"budgetSend"_s));
    click(child<QToolButton>(panel, u"signOffClose"_s));
    QTRY_VERIFY(!signOffPanelOpen(app));

    // Marketing confirms the estimate's price; Business approves.
    panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    budget = panel->findChild<BudgetPanel*>();
    QTRY_VERIFY(!budget->isLoading());
    auto* price = child<QPushButton>(budget, u"budgetPrice"_s);
    QCOMPARE(price->text(), u"Confirm price"_s);
    QVERIFY(child<QPushButton>(budget, u"budgetSend"_s));
    QVERIFY(child<QLabel>(budget, u"budgetBlocker"_s));
    click(price);
    QTRY_VERIFY((dialog = PanelRoute::topOf(&app.window)) && dialog->objectName() == u"priceDialog"_s && dialog->isVisible());
    auto* value = dialog->findChild<QLineEdit*>(u"priceValue"_s);
    QCOMPARE(value->text(), u"1234.50"_s);  // the estimate, in currency units with "."
    QCOMPARE(dialog->findChild<QLabel*>(u"priceValueCurrency"_s)->text(), u"BRL"_s);
    value->setText(u"abc"_s);
    click(dialog->findChild<QPushButton*>(u"dialogConfirm"_s));
    f.settle();
    QVERIFY(bodiesOf(f, "PATCH", u"/api/budget/%1/%2/quote"_s.arg(id, budget->budget().items.first().id)).isEmpty());
    click(child<QPushButton>(budget, u"budgetPrice"_s));
    QTRY_VERIFY((dialog = PanelRoute::topOf(&app.window)) && dialog->objectName() == u"priceDialog"_s && dialog->isVisible());
    dialog->findChild<QLineEdit*>(u"priceValue"_s)->setText(u"1500"_s);
    click(dialog->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_COMPARE(budget->budget().items.first().status, u"QUOTED"_s);
    QCOMPARE(budget->budget().items.first().unitCents, qint64(150000));
    QCOMPARE(child<QLabel>(budget, u"budgetTotal"_s)->text(), u"BRL 3,000.00"_s);

    // A refused change keeps what was shown and frees the actions again.
    f.backend->overrideNext("PATCH", u"/api/budget/{bookingId}/{itemId}/quote"_s, standin::Override{.status = 500});
    click(child<QPushButton>(budget, u"budgetPrice"_s));
    QTRY_VERIFY((dialog = PanelRoute::topOf(&app.window)) && dialog->objectName() == u"priceDialog"_s && dialog->isVisible());
    dialog->findChild<QLineEdit*>(u"priceValue"_s)->setText(u"9"_s);
    click(dialog->findChild<QPushButton*>(u"dialogConfirm"_s));
    QTRY_VERIFY(bodiesOf(f, "PATCH", u"/api/budget/%1/%2/quote"_s.arg(id, budget->budget().items.first().id)).size() == 2);
    QTRY_VERIFY(!budget->isBusy());
    QCOMPARE(budget->budget().items.first().unitCents, qint64(150000));
    QVERIFY(child<QPushButton>(budget, u"budgetPrice"_s)->isEnabled());
}

// A budget write whose answer is late is taken up by the server after the panel gave up on it.
// Doing the same again then reads the budget first: it shows the earlier write done, says so, and
// sends nothing (a second declaration would make a second item).
void TstAreaSignOff::aBudgetWriteDoneLateIsNotSentAgain_data()
{
    QTest::addColumn<ApprovalArea>("area");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("path");  // as the stand-in matches it
    QTest::addColumn<BudgetStep>("step");
    QTest::addColumn<std::function<bool(const Budget&)>>("shows");

    const BudgetStep declare = [](SignedInApp& app, BudgetPanel* budget) {
        click(child<QPushButton>(budget, u"budgetDeclare"_s));
        PanelRoute* dialog = nullptr;
        QTRY_VERIFY((dialog = PanelRoute::topOf(&app.window)) && dialog->objectName() == u"declareDialog"_s && dialog->isVisible());
        QTest::keyClicks(dialog->findChild<QLineEdit*>(u"declareWhat"_s), u"VR headsets"_s);
        dialog->findChild<QLineEdit*>(u"declareCount"_s)->setText(u"2"_s);
        click(dialog->findChild<QPushButton*>(u"dialogConfirm"_s));
    };
    const BudgetStep price = [](SignedInApp& app, BudgetPanel* budget) {
        click(child<QPushButton>(budget, u"budgetPrice"_s));
        PanelRoute* dialog = nullptr;
        QTRY_VERIFY((dialog = PanelRoute::topOf(&app.window)) && dialog->objectName() == u"priceDialog"_s && dialog->isVisible());
        dialog->findChild<QLineEdit*>(u"priceValue"_s)->setText(u"1500"_s);
        click(dialog->findChild<QPushButton*>(u"dialogConfirm"_s));
    };
    const auto decide = [](const QString& button) {
        return BudgetStep([button](SignedInApp&, BudgetPanel* budget) { click(child<QPushButton>(budget, button)); });
    };
    const auto statusIs = [](const QString& status) {
        return std::function<bool(const Budget&)>(
            [status](const Budget& b) { return b.items.size() == 1 && b.items.first().status == status; });
    };
    QTest::newRow("declare") << ApprovalArea::techDesign << QByteArray("POST") << u"/api/budget/{bookingId}"_s << declare
                             << std::function<bool(const Budget&)>([](const Budget& b) {
                                    return b.items.size() == 1 && b.items.first().description == u"VR headsets"_s;
                                });
    QTest::newRow("price") << ApprovalArea::marketing << QByteArray("PATCH") << u"/api/budget/{bookingId}/{itemId}/quote"_s
                           << price
                           << std::function<bool(const Budget&)>([](const Budget& b) {
                                  return b.items.size() == 1 && b.items.first().unitCents == 150000 && b.items.first().status == u"QUOTED"_s;
                              });
    QTest::newRow("approve") << ApprovalArea::business << QByteArray("PATCH") << u"/api/budget/{bookingId}/{itemId}/decide"_s
                             << decide(u"budgetApprove"_s) << statusIs(u"APPROVED"_s);
    QTest::newRow("reject") << ApprovalArea::business << QByteArray("PATCH") << u"/api/budget/{bookingId}/{itemId}/decide"_s
                            << decide(u"budgetReject"_s) << statusIs(u"REJECTED"_s);
}

void TstAreaSignOff::aBudgetWriteDoneLateIsNotSentAgain()
{
    QFETCH(ApprovalArea, area);
    QFETCH(QByteArray, verb);
    QFETCH(QString, path);
    QFETCH(BudgetStep, step);
    using Shows = std::function<bool(const Budget&)>;
    QFETCH(Shows, shows);

    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    if (area != ApprovalArea::techDesign)
        f.backend->data().budgetItems.add(QJsonObject{{u"id"_s, u"bi_robot"_s},        {u"bookingId"_s, id},
                                                      {u"description"_s, u"Robot rental"_s}, {u"quantity"_s, 1},
                                                      {u"unitCents"_s, 120000},           {u"currency"_s, u"BRL"_s},
                                                      {u"status"_s, u"QUOTED"_s},         {u"requestedBy"_s, u"TECH_DESIGN"_s},
                                                      {u"needsPartner"_s, false},         {u"partnerName"_s, QJsonValue::Null}});
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, area, id, &changes);
    BudgetPanel* budget = panel->findChild<BudgetPanel*>();
    QTRY_VERIFY(!budget->isLoading());

    // The server takes the write up only after the client gave up on its answer.
    ApiService::setWriteTimeoutForTesting(400);
    const auto restore = qScopeGuard([] { ApiService::setWriteTimeoutForTesting(0); });
    f.backend->overrideNext(verb, path, standin::Override{.hold = true, .handleOnRelease = true});
    step(app, budget);
    QTRY_VERIFY(toastsOf(budget).filter(u"may have been saved"_s).size() == 1);
    QTRY_VERIFY(!budget->isBusy() && !budget->isLoading());
    QVERIFY(!shows(budget->budget()));
    f.backend->releaseHeld();
    QCOMPARE(f.backend->countRequests(verb, u"/api/budget/"_s), 1);
    QVERIFY(shows(Budget::fromJson(standin::EngagementEndpoints::budget(*f.backend, id))));

    // The person looked at the budget, saw nothing done, and does it again.
    step(app, budget);
    QTRY_VERIFY(!budget->isBusy());
    QCOMPARE(f.backend->countRequests(verb, u"/api/budget/"_s), 1);
    QCOMPARE(Budget::fromJson(standin::EngagementEndpoints::budget(*f.backend, id)).items.size(), 1);
    QVERIFY(shows(budget->budget()));
    QVERIFY2(toastsOf(budget).contains(u"This was saved after all: the budget shows it, and nothing was sent again."_s),
             qPrintable(toastsOf(budget).join(u" | "_s)));
}

ORVO_TEST_MAIN(TstAreaSignOff)
void TstAreaSignOff::readinessRowOpensThePanelOverTheDetails()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    app.router->go(u"/app/my-bookings"_s);
    QTRY_COMPARE(app.router->location(), u"/app/my-bookings"_s);
    QWidget* page = app.router->currentPage();
    auto* details = new BookingDetailsScreen(id, nullptr, [] {}, &app.window);
    details->resize(520, 820);
    details->show();
    QPointer<ReadinessView> view;
    QTRY_VERIFY((view = details->findChild<ReadinessView*>()) && !view->isLoading());
    auto row = [&view] {
        QWidget* found = nullptr;
        [&] { QTRY_VERIFY((found = view->findChild<QWidget*>(u"readinessRow_MARKETING"_s))); }();
        return found;
    };
    auto status = [&row] { return row()->findChild<QLabel*>(u"readinessStatus"_s)->text(); };
    auto tap = [&row] {
        QWidget* r = row();
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(20, r->height() / 2));
    };
    const QString before = status();
    QVERIFY2(!before.startsWith(u"Ready"_s), qPrintable(before));

    // The tap opens the panel for that area and booking over the details, on the same page.
    tap();
    AreaSignOffPanel* panel = nullptr;
    QTRY_VERIFY(signOffPanelOpen(app) && (panel = topPanelRoute(&app.window)->findChild<AreaSignOffPanel*>()));
    QTRY_VERIFY(!panel->isLoading());
    QCOMPARE(panel->draftKey(), u"area:%1:%2:MARKETING"_s.arg(app.userId, id));
    QCOMPARE(app.router->location(), u"/app/my-bookings"_s);
    QCOMPARE(app.router->currentPage(), page);
    QVERIFY(details->isVisible());

    // Signing off closes the panel and the row reads ready without the view being rebuilt.
    QTest::keyClicks(child<QLineEdit>(panel, u"field_qarn"_s), u"BFSI-1"_s);
    tickAll(panel, ApprovalArea::marketing);
    QSignalSpy loaded(view.data(), &ReadinessView::loaded);
    click(child<QPushButton>(panel, u"signOffSign"_s));
    QTRY_VERIFY(!signOffPanelOpen(app));
    QTRY_VERIFY(loaded.count() >= 1);
    QTRY_VERIFY2(status().startsWith(u"Ready"_s), qPrintable(status()));
    QCOMPARE(details->findChild<ReadinessView*>(), view.data());

    // The rows built by the reload open the panel again; a withdrawal takes the row back.
    tap();
    QTRY_VERIFY(signOffPanelOpen(app) && (panel = topPanelRoute(&app.window)->findChild<AreaSignOffPanel*>()));
    QTRY_VERIFY(!panel->isLoading());
    loaded.clear();
    click(child<QPushButton>(panel, u"signOffWithdraw"_s));
    QTRY_VERIFY(!signOffPanelOpen(app));
    QTRY_VERIFY(loaded.count() >= 1);
    QTRY_VERIFY2(!status().startsWith(u"Ready"_s), qPrintable(status()));
    QCOMPARE(app.router->location(), u"/app/my-bookings"_s);
}

void TstAreaSignOff::headerKeepsItsPlaces_data()
{
    QTest::addColumn<bool>("ready");
    QTest::newRow("pending") << false;
    QTest::newRow("ready") << true;
}

// The area's tile and name stay at the header's start and the close button at its end, whether
// or not the "Ready" pill shows; the pill is as wide as its text.
void TstAreaSignOff::headerKeepsItsPlaces()
{
    QFETCH(bool, ready);
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    if (ready)
        f.backend->data().areaApprovals.insert(standin::StandInData::areaKey(id, u"BUSINESS"_s),
                                               QJsonObject{{u"area"_s, u"BUSINESS"_s}, {u"status"_s, u"READY"_s}});
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::business, id, &changes);
    auto* header = child<QWidget>(panel, u"signOffHeader"_s);
    auto* name = child<QLabel>(panel, u"signOffArea"_s);
    auto* close = child<QToolButton>(panel, u"signOffClose"_s);
    QVERIFY(header->width() > 600);
    QCOMPARE(panel->findChild<QLabel*>(u"signOffReady"_s)->isVisible(), ready);
    // Tile (38) after the 20 margin, then 12 of spacing.
    QCOMPARE(name->mapTo(header, QPoint(0, 0)).x(), 20 + 38 + 12);
    QCOMPARE(close->geometry().right(), header->width() - 1 - 12);
    if (ready) {
        auto* pill = panel->findChild<QLabel*>(u"signOffReady"_s);
        QVERIFY2(pill->width() <= pill->sizeHint().width(), qPrintable(u"%1 > %2"_s.arg(pill->width()).arg(pill->sizeHint().width())));
        QCOMPARE(pill->geometry().right(), close->geometry().left() - 1 - 12);
    }
    click(close);
    QTRY_VERIFY(!signOffPanelOpen(app));
}

// A blocker the client does not know shows the backend's sentence, and an item's currency its
// code, as typed: markup in them is not drawn.
void TstAreaSignOff::budgetShowsTheBackendsTextsAsTyped()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    f.backend->overrideNext("GET", u"/api/budget/{bookingId}"_s,
                            standin::Override{.status = 200, .body = QByteArray(R"({"items":[{"id":"i1","description":"Drone","quantity":1,
                                "unitCents":250,"currency":"<i>EUR</i>","status":"QUOTED"}],
                                "blockers":[{"codigo":"OUTRO","mensagem":"<b>Ask</b> finance"}],"canSubmit":false})")});
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    BudgetPanel* budget = panel->findChild<BudgetPanel*>();
    QTRY_VERIFY(!budget->isLoading());
    QLabel* blocker = nullptr;
    QTRY_VERIFY((blocker = budget->findChild<QLabel*>(u"budgetBlocker"_s)));
    QCOMPARE(blocker->text(), u"<b>Ask</b> finance"_s);
    QCOMPARE(blocker->textFormat(), Qt::PlainText);
    auto* amount = budget->findChild<QLabel*>(u"budgetItemAmount"_s);
    QCOMPARE(amount->text(), u"<i>EUR</i> 2.50"_s);
    QCOMPARE(amount->textFormat(), Qt::PlainText);
}

void TstAreaSignOff::budgetItemCards_data()
{
    QTest::addColumn<QJsonObject>("item");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("statusIcon");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("price");
    const QJsonObject requested{{u"status"_s, u"REQUESTED"_s}, {u"quantity"_s, 1}, {u"requestedBy"_s, u"TECH_DESIGN"_s}};
    QJsonObject estimate = requested;
    estimate.insert(u"unitCents"_s, 12345);
    QTest::newRow("the declaring team's estimate") << estimate << u"Team estimate"_s << u"edit"_s << u"BRL 123.45"_s << QString()
                                                   << u"Confirm price"_s;
    QTest::newRow("no price yet") << requested << u"Waiting for a quote"_s << QString() << u"—"_s << QString() << u"Add price"_s;
    QJsonObject quoted{{u"status"_s, u"QUOTED"_s}, {u"quantity"_s, 3}, {u"unitCents"_s, 5000}, {u"requestedBy"_s, u"MARKETING"_s},
                       {u"needsPartner"_s, true}, {u"partnerName"_s, u"Locadora Sul"_s}};
    QTest::newRow("quoted, with its partner") << quoted << u"Quoted"_s << QString() << u"BRL 150.00"_s << u"Locadora Sul"_s
                                              << u"Change price"_s;
    quoted.remove(u"partnerName"_s);
    QTest::newRow("a partner not known yet") << quoted << u"Quoted"_s << QString() << u"BRL 150.00"_s << u"External partner"_s
                                             << u"Change price"_s;
}

// An item's card on Marketing's panel: its badge (the team's estimate with a pencil, else its
// status), its amount or "—", the partner badge with a handshake, and the price action it offers.
void TstAreaSignOff::budgetItemCards()
{
    QFETCH(QJsonObject, item);
    QFETCH(QString, status);
    QFETCH(QString, statusIcon);
    QFETCH(QString, amount);
    QFETCH(QString, partner);
    QFETCH(QString, price);
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    const QString id = addEngagement(f, app.userId, u"Acme"_s).value(u"id"_s).toString();
    item.insert(u"id"_s, u"bi-1"_s);
    item.insert(u"bookingId"_s, id);
    item.insert(u"description"_s, u"Robot rental"_s);
    item.insert(u"currency"_s, u"BRL"_s);
    f.backend->data().budgetItems.add(item);
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    BudgetPanel* budget = panel->findChild<BudgetPanel*>();
    QTRY_VERIFY(!budget->isLoading());
    QWidget* card = nullptr;
    QTRY_VERIFY((card = budget->findChild<QWidget*>(u"budgetItem_bi-1"_s)));
    QWidget* badge = card->findChild<QWidget*>(u"budgetItemStatus"_s);
    QCOMPARE(badge->property("text").toString(), status);
    QCOMPARE(badge->property("pillIcon").toString(), statusIcon);
    QCOMPARE(card->findChild<QLabel*>(u"budgetItemAmount"_s)->text(), amount);
    QWidget* partnerBadge = card->findChild<QWidget*>(u"budgetItemPartner"_s);
    QCOMPARE(partnerBadge ? partnerBadge->property("text").toString() : QString(), partner);
    if (partnerBadge)
        QCOMPARE(partnerBadge->property("pillIcon").toString(), u"handshake"_s);
    QCOMPARE(card->findChild<QPushButton*>(u"budgetPrice"_s)->text(), price);
}

void TstAreaSignOff::proposalCardShowsTheAreaSignals_data()
{
    QTest::addColumn<QJsonObject>("brief");
    QTest::addColumn<bool>("card");
    QTest::addColumn<QStringList>("chips");
    const QJsonObject all{{u"needs_space"_s, true}, {u"needs_food"_s, true}, {u"needs_travel"_s, true},
                          {u"needs_materials"_s, true}, {u"vip_guests"_s, true}};
    QTest::newRow("every signal, in the area's order")
        << QJsonObject{{u"itens"_s, all}} << true
        << QStringList{u"needs_space"_s, u"needs_food"_s, u"needs_travel"_s, u"needs_materials"_s, u"vip_guests"_s};
    QTest::newRow("another area's key and an unticked one left out")
        << QJsonObject{{u"itens"_s, QJsonObject{{u"vip_guests"_s, true}, {u"needs_build"_s, true}, {u"needs_food"_s, false}}}} << true
        << QStringList{u"vip_guests"_s};
    QTest::newRow("only keys of other areas: the heading without chips")
        << QJsonObject{{u"itens"_s, QJsonObject{{u"deal_in_play"_s, true}}}} << true << QStringList();
    QTest::newRow("notes only") << QJsonObject{{u"notas"_s, u"  Vegetarian lunch  "_s}} << true << QStringList();
    QTest::newRow("nothing asked") << QJsonObject{{u"notas"_s, u"   "_s}} << false << QStringList();
}

// The card of what the requester asked shows a chip with its icon and label for each of the area's
// ticked signals, in the area's order, wrapping to the card's width.
void TstAreaSignOff::proposalCardShowsTheAreaSignals()
{
    QFETCH(QJsonObject, brief);
    QFETCH(bool, card);
    QFETCH(QStringList, chips);
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    QJsonObject booking = addEngagement(f, app.userId, u"Acme"_s);
    const QString id = booking.value(u"id"_s).toString();
    f.backend->data().bookings.find(id)->insert(u"areaBrief"_s, QJsonObject{{u"MARKETING"_s, brief}});
    int changes = 0;
    AreaSignOffPanel* panel = openPanel(app, ApprovalArea::marketing, id, &changes);
    if (!card) {
        QVERIFY(!panel->findChild<QWidget*>(u"signOffProposal"_s));
        return;
    }
    auto* proposal = child<QWidget>(panel, u"signOffProposal"_s);
    QStringList shown;
    for (QWidget* chip : proposal->findChildren<QWidget*>(QRegularExpression(u"^signal_"_s))) {
        shown.append(chip->objectName().mid(7));
        auto* icon = chip->findChild<QLabel*>(u"signalIcon"_s);
        QVERIFY2(icon && !icon->pixmap().isNull(), qPrintable(chip->objectName()));
        QVERIFY(!chip->findChild<QLabel*>(u"signalLabel"_s)->text().isEmpty());
    }
    QCOMPARE(shown, chips);
    if (chips.size() == 5) {
        // Side by side where they fit, not one under another.
        QTRY_VERIFY(proposal->findChild<QWidget*>(u"signal_vip_guests"_s)->isVisible());
        QSet<int> lines;
        for (const QString& key : chips)
            lines.insert(proposal->findChild<QWidget*>(u"signal_"_s + key)->mapTo(proposal, QPoint(0, 0)).y());
        QVERIFY2(lines.size() < 5, qPrintable(QString::number(lines.size())));
    }
}

#include "tst_area_sign_off.moc"
