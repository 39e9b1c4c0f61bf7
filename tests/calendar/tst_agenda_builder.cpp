// The agenda builder: its readings of the backend's agenda as tables (durations, problems, the
// publish switch, days in the order of their first block, the time picker's start, the publish
// toast), then the builder against the stand-in backend as the sign-off panel hosts it: an empty
// agenda, a suggested day, a refused replace, a block added (a one-letter title cannot be saved),
// changed and removed, publishing, sharing, read-only and a failed load.
#include "signed_in_app.h"

#include "calendar/agenda_builder_rules.h"
#include "calendar/calendar_parts.h"
#include "calendar/ui/agenda_block_dialog.h"
#include "calendar/ui/agenda_builder.h"
#include "core/motion.h"
#include "orvo/build_settings.h"
#include "ui/toast_card.h"

#include "stand_in_data.h"
#include "test_main.h"

#include <QDateEdit>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
QJsonObject json(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

// Keeps the parent widget and a plain pointer to the builder inside it. The host owns the builder
// through Qt's parent link, so the pointer is good only as long as this struct lives.
struct Hosted {
    QWidget host;
    AgendaBuilder* builder = nullptr;
};

// Makes the builder through the parts registry rather than by its constructor, so the registration
// and the two argument names, bookingId and editable, are tested as well. The struct is on the
// heap, which keeps the host's address fixed for the child that points to it.
std::unique_ptr<Hosted> host(const QString& bookingId, bool editable)
{
    auto h = std::make_unique<Hosted>();
    new QVBoxLayout(&h->host);
    const QList<PartFactory> parts = Registry::instance().parts(QString(calendar_parts::kSignOffAgenda));
    // QVERIFY leaves the function with a bare return, which a function with a result cannot use,
    // so a wrong count ends the process instead.
    if (parts.size() != 1)
        qFatal("the agenda builder is not registered once");
    QWidget* part = parts.first()(QVariantMap{{u"bookingId"_s, bookingId}, {u"editable"_s, editable}}, &h->host);
    h->host.layout()->addWidget(part);
    // The cast gives null when the registered part is some other widget.
    h->builder = qobject_cast<AgendaBuilder*>(part);
    h->host.resize(640, 900);
    // Without this no child counts as visible, and each visible() lookup would run into its
    // timeout.
    h->host.show();
    return h;
}

// Lists block titles in the order of the widget tree. isVisibleTo looks only at hiding between the
// label and the builder, so rows hidden inside the builder are left out whatever the state of the
// window.
QStringList titles(AgendaBuilder* b)
{
    QStringList out;
    for (QLabel* l : b->findChildren<QLabel*>(u"agendaBlockTitleText"_s))
        if (l->isVisibleTo(b))
            out << l->text();
    return out;
}

// Counts over the whole log since the fixture began, so a test that repeats a request takes the
// count first and compares against it. The path must match exactly, with real ids in it and not
// the {bookingId} form used by setOverride.
int requestsTo(RealtimeFixture& f, const QByteArray& method, const QString& path)
{
    int n = 0;
    for (const auto& r : f.backend->requests())
        if (r.method == method && QString::fromLatin1(r.rawPath) == path)
            ++n;
    return n;
}

// Waits until a descendant with this name and type is visible and returns the first such one; the
// root itself is not searched. On a timeout the failure is already recorded and the caller gets
// null.
template <typename T>
T* visible(QWidget* root, const QString& name)
{
    T* found = nullptr;
    // The outer lambda returns nothing, because QTRY_VERIFY leaves its function with a bare return
    // when it fails. The inner one is called afresh at each poll, so a widget created during the
    // wait is found too.
    [&] {
        QTRY_VERIFY([&] {
            for (T* w : root->findChildren<T*>(name))
                if (w->isVisible())
                    return (found = w) != nullptr;
            return false;
        }());
    }();
    return found;
}
}  // namespace

// Qt Test runs the private slots in the order they are declared and pairs a table with its test by
// the _data suffix. Each widget test builds its own fixture, so none depends on what another left
// in the backend.
class TstAgendaBuilder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        // Fixes the time zone of the process, so that conversions to local time do not depend on
        // the machine running the tests.
        qputenv("TZ", "UTC");
    }

    void durations_data();
    void durations();
    void publishSwitch_data();
    void publishSwitch();
    void readings();
    void buildTheDay();
    void readOnlyAndFailedLoad();
    void failedActionsKeepTheAgenda();
    void numberIdsReachTheirBlock();
};

// Under an hour the text is minutes with their unit, 0 included. Whole hours drop the rest, and
// otherwise the rest follows without a unit: 90 is 60 + 30, so "1h 30".
void TstAgendaBuilder::durations_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("45") << 45 << u"45 min"_s;
    QTest::newRow("120") << 120 << u"2h"_s;
    QTest::newRow("90") << 90 << u"1h 30"_s;
    QTest::newRow("65: the rest is not padded") << 65 << u"1h 5"_s;
    QTest::newRow("0") << 0 << u"0 min"_s;
}

void TstAgendaBuilder::durations()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(agenda_builder::durationText(minutes), text);
}

// Only the JSON boolean true opens the switch. The text "true" and the number 1 stay closed, as
// does a missing value, and a null summary or block list must still be readable.
void TstAgendaBuilder::publishSwitch_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("canPublish");
    QTest::newRow("true") << QByteArray(R"({"summary":{"podePublicar":true}})") << true;
    QTest::newRow("missing") << QByteArray(R"({"summary":{}})") << false;
    QTest::newRow("false") << QByteArray(R"({"summary":{"podePublicar":false}})") << false;
    QTest::newRow("text true") << QByteArray(R"({"summary":{"podePublicar":"true"}})") << false;
    QTest::newRow("one") << QByteArray(R"({"summary":{"podePublicar":1}})") << false;
    QTest::newRow("null summary") << QByteArray(R"({"summary":null,"blocks":null})") << false;
}

void TstAgendaBuilder::publishSwitch()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, canPublish);
    QCOMPARE(agenda_builder::read(json(reply)).summary.canPublish, canPublish);
}

void TstAgendaBuilder::readings()
{
    // Days in the order of their first block in the backend's list, not in calendar order.
    const agenda_builder::Agenda a = agenda_builder::read(json(R"({"blocks":[
        {"id":"1","date":"2025-03-14","startTime":"09:00","endTime":"10:00","title":"A","room":"HALL","problems":[{"codigo":"NEW_CODE"}]},
        {"id":"2","date":"2025-03-13","startTime":"09:00","endTime":"10:00","title":"B","room":"AGILE_SPACE"},
        {"id":"3","date":"2025-03-14","startTime":"11:00","endTime":"12:00","title":"C","room":null}, 7],
        "summary":{"semSala":2,"minutos":90,"conflitos":[{"mensagem":"Two blocks share a room."}]}})"));
    // The bare 7 in the list is not an object and is dropped, which leaves three of the four
    // entries.
    QCOMPARE(a.blocks.size(), 3);
    const QList<agenda_builder::DayGroup> days = agenda_builder::groupByDay(a.blocks);
    QCOMPARE(days.size(), 2);
    QCOMPARE(days[0].date, u"2025-03-14"_s);
    // A group holds positions in the block list, not blocks. The 14th is met first at 0 and again
    // at 2, while the 13th takes 1 and so comes second.
    QCOMPARE(days[0].blocks, (QList<int>{0, 2}));
    QCOMPARE(a.summary.conflicts, QStringList{u"Two blocks share a room."_s});
    QVERIFY(!agenda_builder::roomOf(a.blocks[0]));  // an unknown room is no room
    QCOMPARE(agenda_builder::roomOf(a.blocks[1])->name, u"AGILE_SPACE"_s);
    // A problem code without a sentence of its own is shown as it came; a known one is turned into
    // a sentence.
    QCOMPARE(agenda_builder::problemText(agenda_builder::problemsOf(a.blocks[0]).first()), u"NEW_CODE"_s);
    QCOMPARE(agenda_builder::problemText(u"MUITO_CURTO"_s), u"A block needs at least 15 minutes."_s);

    // The time picker opens at a bare hour with minute 0, and at 09:00 for text that is no time.
    QCOMPARE(agenda_builder::pickerTime(u"14"_s), QTime(14, 0));
    QCOMPARE(agenda_builder::pickerTime(u"lunch"_s), QTime(9, 0));
    QCOMPARE(agenda_builder::pickerTime(u"13:45"_s), QTime(13, 45));
    // A new block starts on the first block's day, 09:00 to 10:00.
    const agenda_builder::BlockDraft d = agenda_builder::draftFor(std::nullopt, a.blocks, QDate(2025, 3, 10));
    // The day is that of the first block in the list, the 14th, though the 13th is earlier in the
    // calendar and the day passed in is the 10th. That last day counts only when there are no
    // blocks.
    QCOMPARE(d.day, QDate(2025, 3, 14));
    QCOMPARE(d.start, QTime(9, 0));
    QCOMPARE(d.end, QTime(10, 0));
    QCOMPARE(agenda_builder::draftFor(std::nullopt, {}, QDate(2025, 3, 10)).day, QDate(2025, 3, 10));
    // The range runs from 1 January of the year before to 1 January two years after: 2025 gives
    // 2024 to 2027.
    QCOMPARE(agenda_builder::dayRange(QDate(2025, 3, 10)), std::make_pair(QDate(2024, 1, 1), QDate(2027, 1, 1)));

    // The publish toast.
    QVERIFY(!agenda_builder::publishOutcome(json(R"({"blocks":[]})")));
    const auto ok = agenda_builder::publishOutcome(json(R"({"published":3,"rejected":[]})"));
    QVERIFY(ok && ok->success);
    QCOMPARE(ok->text, u"3 room booking(s) created."_s);
    // A single rejection makes the outcome unsuccessful even though two bookings were created. The
    // "1" in the text is the length of the rejected list.
    const auto partly = agenda_builder::publishOutcome(json(R"({"published":2,"rejected":[{"blockId":"x"}]})"));
    QVERIFY(partly && !partly->success);
    QCOMPARE(partly->text, u"2 created, 1 could not: the room was already taken."_s);
}

// One long story in which each step works on the agenda the step before left behind: suggested
// blocks, one added, the same one removed, then publishing and sharing. Steps cannot be reordered
// without changing what the later ones expect.
void TstAgendaBuilder::buildTheDay()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    auto& data = f.backend->data();
    const QString bookingId = data.newId(u"eng"_s);
    data.bookings.add(QJsonObject{{u"id"_s, bookingId}, {u"date"_s, u"2025-03-20"_s}, {u"startTime"_s, u"09:00"_s},
                                  {u"duration"_s, u"FOUR_HOURS"_s}, {u"engagementType"_s, u"ORVO_VISIT"_s}, {u"status"_s, u"APPROVED"_s},
                                  {u"companyName"_s, u"Initech"_s}, {u"createdById"_s, app.userId}});
    auto h = host(bookingId, true);
    AgendaBuilder* b = h->builder;
    QVERIFY(b);
    QTRY_VERIFY(!b->isLoading());
    QVERIFY(visible<QWidget>(b, u"agendaEmptyNote"_s));
    // With no blocks the summary label does not exist at all, whereas the publish button is there
    // but disabled.
    QVERIFY(!b->findChild<QLabel*>(u"agendaSummary"_s));
    QCOMPARE(b->findChild<QLabel*>(u"agendaHeading"_s)->text(), u"AGENDA AND ROOMS"_s);
    QVERIFY(!b->findChild<QPushButton*>(u"agendaPublish"_s)->isEnabled());

    // An empty agenda takes a suggested day at once.
    QTest::mouseClick(visible<QPushButton>(b, u"agendaSuggest"_s), Qt::LeftButton);
    QTRY_VERIFY(titles(b).size() >= 2);
    const QStringList suggested = titles(b);
    // The summary may stop after "in the agenda" or go on with further notes after a dot,
    // depending on the day the backend suggests, so both forms pass.
    QVERIFY(visible<QLabel>(b, u"agendaSummary"_s)->text().endsWith(u" in the agenda"_s)
            || visible<QLabel>(b, u"agendaSummary"_s)->text().contains(u" in the agenda · "_s));

    // With blocks it asks first; Cancel sends nothing.
    const int suggests = requestsTo(f, "POST", u"/api/agenda/"_s + bookingId + u"/suggest"_s);
    QTest::mouseClick(visible<QPushButton>(b, u"agendaSuggest"_s), Qt::LeftButton);
    // The confirmation is looked up from the host, not from the builder.
    QTest::mouseClick(visible<QPushButton>(&h->host, u"confirmCancel"_s), Qt::LeftButton);
    // A closed dialog may be deleted or merely hidden; either counts as gone.
    QTRY_VERIFY(h->host.findChildren<QWidget*>(u"confirmDialog"_s).isEmpty()
                || !h->host.findChild<QWidget*>(u"confirmDialog"_s)->isVisible());
    // Gives a wrongly sent request time to reach the log. Compared at once, the counts could be
    // equal only because it had not arrived yet.
    f.settle();
    QCOMPARE(requestsTo(f, "POST", u"/api/agenda/"_s + bookingId + u"/suggest"_s), suggests);
    QCOMPARE(titles(b), suggested);

    // A block of one letter cannot be saved; two letters can.
    QTest::mouseClick(visible<QPushButton>(b, u"agendaAdd"_s), Qt::LeftButton);
    auto* dialog = visible<AgendaBlockDialog>(b, u"agendaBlockDialog"_s);
    auto* save = dialog->findChild<QPushButton*>(u"agendaBlockSave"_s);
    QCOMPARE(dialog->findChild<QDateEdit*>(u"agendaBlockDay"_s)->date(), QDate(2025, 3, 20));
    // The spaces around the letter do not count towards the minimum length, so this is still a
    // title of one letter.
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"agendaBlockTitle"_s), u" Q "_s);
    QVERIFY(!save->isEnabled());
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"agendaBlockTitle"_s), u"A"_s);
    QVERIFY(save->isEnabled());
    // A title past its limit is kept whole, said to be over, and cannot be saved until shortened.
    auto* title = dialog->findChild<QLineEdit*>(u"agendaBlockTitle"_s);
    title->insert(QString(170, u'x'));
    // The field held " Q A", 4 characters, and 170 more make 174. The counter's 14 over puts the
    // limit at 160, with the leading space counted.
    QCOMPARE(title->text().size(), 174);
    QVERIFY(!save->isEnabled());
    QVERIFY(dialog->findChild<QLabel*>(u"agendaBlockTitleCounter"_s)->text().startsWith(u"14 character(s) over the limit"_s));
    // The leading space stays in the field, yet the title appears in the list as "Q A": it is
    // trimmed on saving.
    title->setText(u" Q A"_s);
    QVERIFY(save->isEnabled());
    dialog->findChild<QTimeEdit*>(u"agendaBlockStart"_s)->setTime(QTime(16, 0));
    dialog->findChild<QTimeEdit*>(u"agendaBlockEnd"_s)->setTime(QTime(16, 30));
    QTest::mouseClick(save, Qt::LeftButton);
    QTRY_VERIFY(titles(b).contains(u"Q A"_s));
    // Looks in the backend's own store, so the check covers what was saved and not just what is
    // displayed. If no block matches, the empty object makes the start time comparison fail.
    const QJsonObject added = [&] {
        for (const QJsonObject& block : data.agendaBlocks.all())
            if (block.value(u"title"_s).toString() == u"Q A"_s)
                return block;
        return QJsonObject();
    }();
    QCOMPARE(added.value(u"startTime"_s).toString(), u"16:00"_s);
    // No room was chosen, and it must be stored as an explicit null; a missing key reads as
    // undefined, for which isNull is false.
    QVERIFY(added.value(u"room"_s).isNull());

    // Remove it again.
    const int before = titles(b).size();
    QWidget* row = nullptr;
    // The remove buttons share one object name, so the row is picked by its title first and the
    // button is then sought inside that row.
    for (QWidget* r : b->findChildren<QWidget*>(u"agendaBlockRow"_s))
        if (r->isVisible() && r->findChild<QLabel*>(u"agendaBlockTitleText"_s)->text() == u"Q A"_s)
            row = r;
    QVERIFY(row);
    QTest::mouseClick(row->findChild<QToolButton*>(u"agendaBlockRemove"_s), Qt::LeftButton);
    QTRY_COMPARE(titles(b).size(), before - 1);
    // The title can vanish before the action is over, so the builder must be idle before the next
    // click.
    QTRY_VERIFY(!b->isBusy());

    // Publishing books the rooms of the blocks that name one.
    auto* publish = visible<QPushButton>(b, u"agendaPublish"_s);
    QTRY_VERIFY(publish->isEnabled());
    QTest::mouseClick(publish, Qt::LeftButton);
    QTRY_VERIFY(!h->host.findChildren<ToastCard*>().isEmpty());
    // Only the ending is compared, since the number depends on how many suggested blocks name a
    // room.
    QVERIFY(h->host.findChildren<ToastCard*>().last()->message().endsWith(u"room booking(s) created."_s));
    QTRY_VERIFY(!b->findChildren<QLabel*>(u"agendaBlockBooked"_s).isEmpty());

    // Sharing hands the invitation's link over.
    QString shared;
    // The sink receives the link in this test, so the text can be checked directly.
    b->setShareSinkForTesting([&](const QString& link) { shared = link; });
    QTest::mouseClick(visible<QPushButton>(b, u"agendaShare"_s), Qt::LeftButton);
    QTRY_VERIFY(!shared.isEmpty());
    QVERIFY(shared.endsWith(u"/invite/"_s + bookingId));
    // The web origin may be configured with or without a final slash; one is cut off so that both
    // give the same prefix.
    QVERIFY(shared.startsWith(QString::fromUtf8(build::kWebOrigin).chopped(QString::fromUtf8(build::kWebOrigin).endsWith(u'/') ? 1 : 0)));
}

void TstAgendaBuilder::readOnlyAndFailedLoad()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    auto& data = f.backend->data();
    const QString bookingId = data.newId(u"eng"_s);
    data.bookings.add(QJsonObject{{u"id"_s, bookingId}, {u"date"_s, u"2025-03-20"_s}, {u"startTime"_s, u"09:00"_s},
                                  {u"duration"_s, u"FOUR_HOURS"_s}, {u"status"_s, u"APPROVED"_s}, {u"createdById"_s, app.userId}});
    // From 09:00 to 09:05 is 5 minutes, below the 15 a block needs, which is what brings up the
    // problem text checked below.
    data.agendaBlocks.add(QJsonObject{{u"id"_s, u"blk-1"_s}, {u"bookingId"_s, bookingId}, {u"date"_s, u"2025-03-20"_s},
                                      {u"startTime"_s, u"09:00"_s}, {u"endTime"_s, u"09:05"_s}, {u"title"_s, u"Welcome"_s},
                                      {u"room"_s, u"BRIEFING_ROOM"_s}, {u"roomBookingId"_s, QJsonValue::Null}});
    {
        // The inner scope destroys this read-only builder before the override is set, so the
        // second one starts with a load of its own.
        auto h = host(bookingId, false);
        QTRY_VERIFY(!h->builder->isLoading());
        QCOMPARE(titles(h->builder), QStringList{u"Welcome"_s});
        QCOMPARE(visible<QLabel>(h->builder, u"agendaBlockRoom"_s)->text(), u"Briefing Room"_s);
        QCOMPARE(visible<QLabel>(h->builder, u"agendaBlockProblem"_s)->text(), u"A block needs at least 15 minutes."_s);
        // findChildren also returns hidden and disabled widgets, so read-only means that no button
        // was made at all.
        QVERIFY(h->builder->findChildren<QToolButton*>().isEmpty());
        QVERIFY(h->builder->findChildren<QPushButton*>().isEmpty());
    }
    f.backend->setOverride("GET", u"/api/agenda/{bookingId}"_s, {.status = 500, .body = QByteArrayLiteral(R"({"error":"boom"})")});
    // Opened as editable on purpose: the missing buttons are then due to the failed load and not
    // to read-only mode.
    auto h = host(bookingId, true);
    QTRY_VERIFY(!h->builder->isLoading());
    QCOMPARE(visible<QLabel>(h->builder, u"agendaBuilderError"_s)->text(), u"boom"_s);
    QVERIFY(h->builder->findChildren<QPushButton*>().isEmpty());
}

// A refused action and a failed share each say why in an error toast; the agenda stays as it was
// and the buttons come back. A share reply without a path hands nothing over.
void TstAgendaBuilder::failedActionsKeepTheAgenda()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    auto& data = f.backend->data();
    const QString bookingId = data.newId(u"eng"_s);
    data.bookings.add(QJsonObject{{u"id"_s, bookingId}, {u"date"_s, u"2025-03-20"_s}, {u"startTime"_s, u"09:00"_s},
                                  {u"duration"_s, u"FOUR_HOURS"_s}, {u"status"_s, u"APPROVED"_s}, {u"createdById"_s, app.userId}});
    data.agendaBlocks.add(QJsonObject{{u"id"_s, u"blk-1"_s}, {u"bookingId"_s, bookingId}, {u"date"_s, u"2025-03-20"_s},
                                      {u"startTime"_s, u"09:00"_s}, {u"endTime"_s, u"10:00"_s}, {u"title"_s, u"Welcome"_s},
                                      {u"room"_s, QJsonValue::Null}});
    auto h = host(bookingId, true);
    AgendaBuilder* b = h->builder;
    QTRY_VERIFY(!b->isLoading());
    QCOMPARE(titles(b), QStringList{u"Welcome"_s});
    // Takes the toast added last, and an empty text when there is none, so that it can be polled
    // before the first toast exists.
    const auto lastToast = [&] {
        const QList<ToastCard*> toasts = h->host.findChildren<ToastCard*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    };

    f.backend->setOverride("DELETE", u"/api/agenda/{bookingId}/{blockId}"_s,
                           {.status = 409, .body = QByteArrayLiteral("{\"error\":\"The room is being published\"}")});
    QTest::mouseClick(visible<QToolButton>(b, u"agendaBlockRemove"_s), Qt::LeftButton);
    QTRY_COMPARE(lastToast(), u"The room is being published"_s);
    // The toast may come up while the action is still finishing; the buttons are checked only once
    // the builder is idle.
    QTRY_VERIFY(!b->isBusy());
    QCOMPARE(titles(b), QStringList{u"Welcome"_s});
    QVERIFY(visible<QPushButton>(b, u"agendaAdd"_s)->isEnabled());
    QVERIFY(visible<QToolButton>(b, u"agendaBlockRemove"_s)->isEnabled());

    QString shared;
    b->setShareSinkForTesting([&](const QString& link) { shared = link; });
    f.backend->setOverride("POST", u"/api/bookings/{bookingId}/share"_s, {.status = 200, .body = QByteArrayLiteral(R"({"ok":true})")});
    const int shares = requestsTo(f, "POST", u"/api/bookings/"_s + bookingId + u"/share"_s);
    QTest::mouseClick(visible<QPushButton>(b, u"agendaShare"_s), Qt::LeftButton);
    // Waiting for the request to be logged, and then settling, proves that the reply was handled.
    // Without that, an empty link could just mean that nothing had happened yet.
    QTRY_COMPARE(requestsTo(f, "POST", u"/api/bookings/"_s + bookingId + u"/share"_s), shares + 1);
    f.settle();
    QVERIFY(shared.isEmpty());

    f.backend->setOverride("POST", u"/api/bookings/{bookingId}/share"_s,
                           {.status = 500, .body = QByteArrayLiteral(R"({"error":"Invitations are paused"})")});
    QTest::mouseClick(visible<QPushButton>(b, u"agendaShare"_s), Qt::LeftButton);
    QTRY_COMPARE(lastToast(), u"Invitations are paused"_s);
    QVERIFY(shared.isEmpty());
    QCOMPARE(titles(b), QStringList{u"Welcome"_s});
}


// A block whose id the backend sends as a number is changed and removed at the address of all its
// digits: 1000000, not "1e+06".
void TstAgendaBuilder::numberIdsReachTheirBlock()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    auto& data = f.backend->data();
    const QString bookingId = data.newId(u"eng"_s);
    data.bookings.add(QJsonObject{{u"id"_s, bookingId}, {u"date"_s, u"2025-03-20"_s}, {u"startTime"_s, u"09:00"_s},
                                  {u"duration"_s, u"FOUR_HOURS"_s}, {u"status"_s, u"APPROVED"_s}, {u"createdById"_s, app.userId}});
    data.agendaBlocks.add(QJsonObject{{u"id"_s, 1000000}, {u"bookingId"_s, bookingId}, {u"date"_s, u"2025-03-20"_s},
                                      {u"startTime"_s, u"09:00"_s}, {u"endTime"_s, u"10:00"_s}, {u"title"_s, u"Welcome"_s},
                                      {u"room"_s, QJsonValue::Null}});
    auto h = host(bookingId, true);
    AgendaBuilder* b = h->builder;
    QTRY_VERIFY(!b->isLoading());
    // The expected address is written out in digits, so an id turned into text in any other way
    // leaves the counts below at 0.
    const QString address = u"/api/agenda/"_s + bookingId + u"/1000000"_s;

    QTest::mouseClick(visible<QToolButton>(b, u"agendaBlockEdit"_s), Qt::LeftButton);
    auto* dialog = visible<AgendaBlockDialog>(b, u"agendaBlockDialog"_s);
    // The typed text replaces the selected "Welcome" and its leading space is trimmed, which
    // leaves "talk". Without the selection the title would not be "talk" alone.
    QTest::keyClicks(dialog->findChild<QLineEdit*>(u"agendaBlockTitle"_s), u" talk"_s);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"agendaBlockSave"_s), Qt::LeftButton);
    // Either method is accepted for the change, but exactly one request may reach the address.
    QTRY_COMPARE(requestsTo(f, "PUT", address) + requestsTo(f, "PATCH", address), 1);
    QTRY_COMPARE(titles(b), QStringList{u"talk"_s});  // the dialog opens with the title selected
    QTRY_VERIFY(!b->isBusy());

    QTest::mouseClick(visible<QToolButton>(b, u"agendaBlockRemove"_s), Qt::LeftButton);
    QTRY_COMPARE(requestsTo(f, "DELETE", address), 1);
    QTRY_VERIFY(titles(b).isEmpty());
}

// Supplies the program's main function. The moc file has to be included after it because the
// Q_OBJECT class is declared in a .cpp file.
ORVO_TEST_MAIN(TstAgendaBuilder)
#include "tst_agenda_builder.moc"
