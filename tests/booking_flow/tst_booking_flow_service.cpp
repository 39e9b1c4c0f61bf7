// The booking flow service against the stand-in backend, with a presenter that records what the
// flow asks of the screen: which step opens where, Back, the resume question, drafts, the request
// and what follows its success or failure.
#include "booking_flow/booking_flow_api.h"
#include "booking_flow/booking_flow_service.h"
#include "core/draft_store.h"
#include "core/api_errors.h"
#include "core/l10n/l10n.h"
#include "endpoint_fixture.h"
#include "stand_in_data.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>

// Runs BookingFlowService by calling the callbacks it hands to the screen, then checks the
// presenter's log, the modelled panel, the saved draft and the requests the backend received.
// RecordingPresenter writes into a Screen that the test also holds, and keeps the inputs of each
// shown step, so a test moves the flow on through step(...). Drafts and backend overrides are set
// up before start(), which looks for a draft first. Steps follow one another at once, while the
// outcome of a request arrives later through the event loop and is awaited with QTRY_ macros.
Q_DECLARE_METATYPE(orvo::FlowKind)

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// Text that is not a JSON object gives an empty object and no error, so a typing slip in a test
// literal shows up as missing values.
QJsonObject serviceJson(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// The keys of a JSON object's text at its top level, in the order they are written.
QStringList topLevelKeys(const QByteArray& json)
{
    // Scans the text itself because QJsonObject sorts its keys and would lose the written order.
    // The text must be one complete JSON object. For {"a":{"b":1},"c":"d"} the result is a, c: b
    // sits at depth 2 and d is a value.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    QByteArray current;
    bool expectKey = false;
    for (int i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            if (c == '\\') {
                // The character after a backslash is taken as it is, so an escaped quote does not
                // end the string. Escapes are not decoded: \n adds a plain n, which is enough for
                // keys without escapes.
                current += json.at(++i);
            } else if (c == '"') {
                inString = false;
                // A string counts as a key just when it is the first one after the outer brace or
                // after a comma at depth 1. Clearing expectKey afterwards keeps a string value
                // that follows the colon out of the list.
                if (expectKey && depth == 1) keys << QString::fromUtf8(current);
                expectKey = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            current.clear();
        } else if (c == '{' || c == '[') {
            ++depth;
            // Depth has already gone up here, so the outermost brace is the one that sees 1. A
            // nested brace or bracket switches the flag off.
            expectKey = c == '{' && depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            // Commas inside nested objects and arrays are met at depth 2 or more and do not
            // announce a key of the outer object.
            expectKey = true;
        }
    }
    return keys;
}

// The screen side of a flow, as a log, with a model of the panel's step history.
struct Screen {
    QStringList log;
    QStringList panel;  // step ids in the open panel, oldest first
    // What isLive() answers. Turning it false plays a page that has gone away.
    bool live = true;
    bool resumeAnswer = false;
    // Entries stay after the panel closes, so a test can still call the callbacks of a closed
    // step. Showing a step again replaces its entry.
    QHash<FlowStep, StepInputs> shown;  // the inputs each step was last shown with

    // Drops the step inputs alone; log and panel stay. The inputs hold callbacks into the flow,
    // and the flow's presenter holds this Screen, so emptying the map cuts any ring of owners
    // between them.
    void clear() { shown.clear(); }
};

// The flow takes sole ownership of its presenter, so what was recorded lives in a shared Screen
// that the test can read without reaching into the flow.
class RecordingPresenter : public FlowPresenter {
public:
    explicit RecordingPresenter(std::shared_ptr<Screen> screen) : s(std::move(screen)) {}

    bool isLive() const override { return s->live; }
    void showStep(const StepInputs& in, bool newPanel) override
    {
        const QString id = stepId(in.step);
        // Gives "show fluxo-fit 1/5 new" for the first of five steps in a new panel and "show
        // fluxo-formato 2/5" for the next one in the same panel.
        s->log << u"show %1 %2/%3%4"_s.arg(id).arg(in.stepNumber).arg(in.totalSteps).arg(newPanel ? u" new"_s : QString());
        if (newPanel) s->panel.clear();
        // A step already in the panel cuts the history back to itself instead of appearing twice:
        // with fit, formato, dados open, showing formato finds index 1 and leaves two entries.
        if (const qsizetype at = s->panel.indexOf(id); at >= 0) s->panel.resize(at + 1);
        else s->panel << id;
        s->shown.insert(in.step, in);
    }
    bool returnTo(FlowStep step) override
    {
        const qsizetype at = s->panel.indexOf(stepId(step));
        // The step must lie below the top one. An absent step, or the one already on top, gives
        // false, and the flow then has to find another way back.
        const bool ok = at >= 0 && at < s->panel.size() - 1;
        s->log << u"return %1%2"_s.arg(stepId(step), ok ? QString() : u" failed"_s);
        if (ok) s->panel.resize(at + 1);
        return ok;
    }
    // Empties the history but leaves the shown inputs, which
    // lateHandOverAfterSubmissionWritesNoDraft() relies on.
    void closePanel() override
    {
        s->log << u"close"_s;
        s->panel.clear();
    }
    // Answers without suspending, so start() has passed the question by the time it returns and
    // tests can compare the log straight after startFlow().
    QCoro::Task<bool> askResume(QString organization) override
    {
        s->log << u"ask [%1]"_s.arg(organization);
        co_return s->resumeAnswer;
    }
    void showProgress() override { s->log << u"progress"_s; }
    void hideProgress() override { s->log << u"progress done"_s; }
    void notify(FlowNotice kind, const QString& message, int durationMs) override
    {
        // The order must match the values of FlowNotice, since the enum value is the index. A new
        // kind of notice needs its name added here.
        static const char* kinds[] = {"success", "error", "info", "warning"};
        s->log << u"%1 %2ms: %3"_s.arg(QLatin1String(kinds[int(kind)])).arg(durationMs).arg(message);
    }
    // Finishes at once, so the flow goes on to the bookings without waiting for an animation.
    QCoro::Task<void> celebrate() override
    {
        s->log << u"celebrate"_s;
        co_return;
    }
    void openOwnBookings(const std::optional<QString>& bookingId) override
    {
        // The log tells the two cases apart: with an id when the new booking is known, without one
        // when the reply did not name it.
        s->log << (bookingId ? u"own bookings "_s + *bookingId : u"own bookings"_s);
    }

    std::shared_ptr<Screen> s;
};

// The id must come back as fitAssessmentId in the request, and the organization and vertical must
// prefill the base information. After this fit the tests expect INNOVATION_EXCHANGE as the
// suggested format.
const QByteArray kFit = R"({"id":"fit-1","verdict":"RACE","organizationName":"Acme","vertical":"BFSI"})";

JsonBody serviceBaseInfo(const QString& date = u"2031-03-12"_s)
{
    // The one date fills both date and eventDates. The order of the keys matters: tests compare
    // the JSON text and build the expected order of the request from keys().
    return JsonBody{{u"requesterName"_s, u"Carla"_s},       {u"employeeId"_s, u"E-1"_s},
                    {u"vertical"_s, u"BFSI"_s},             {u"organizationName"_s, u"Acme"_s},
                    {u"organizationType"_s, u"PROSPECT"_s}, {u"date"_s, date},
                    {u"eventDates"_s, QJsonArray{date}},    {u"startTime"_s, u"09:00"_s},
                    {u"endTime"_s, u"13:00"_s}};
}

// Two entries, which is where the expectedAttendees of 2 in the request comes from.
const QJsonArray kAttendees{QJsonObject{{u"name"_s, u"Ana"_s}, {u"email"_s, u"ana@acme.test"_s}},
                            QJsonObject{{u"name"_s, u"Rui"_s}, {u"email"_s, u"rui@acme.test"_s}}};

}  // namespace

class TestBookingFlowService : public QObject {
    Q_OBJECT

    std::unique_ptr<test::EndpointFixture> f;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<BookingFlowService> flow;
    // Also the last part of the draft key, so it must be set before draftText() or storeDraft() is
    // used without a key.
    QString userId;

    std::shared_ptr<BookingFlowService> startFlow(FlowKind kind, bool signedIn = true)
    {
        // The kind is static state of the service rather than an argument, so it is set before the
        // flow is created and started.
        BookingFlowService::setNextKind(kind);
        std::optional<User> user;
        if (signedIn) {
            user.emplace();
            user->id = userId;
            user->email = u"carla@orvo.test"_s;
            // The spaces around the name are deliberate: the prefilled requesterName is expected
            // as "Carla Dias", without them.
            user->name = u" Carla Dias "_s;
        }
        flow = BookingFlowService::create(std::make_unique<RecordingPresenter>(screen), user);
        flow->start();
        return flow;
    }
    // operator[] adds a default entry for a step that was never shown, whose callbacks are not
    // set. Where a step may be absent, ask shown.contains() first.
    StepInputs& step(FlowStep s) { return screen->shown[s]; }
    QString draftText(const QString& key = {}) const
    {
        // DraftStore is given keys such as "fluxo:<user>", and the preferences hold them with
        // "rascunho:" in front. A missing draft reads as an empty string.
        return f->env().prefs->values.value(u"rascunho:fluxo:"_s + (key.isEmpty() ? userId : key)).toString();
    }
    std::optional<QJsonObject> draft() const
    {
        const QString text = draftText();
        if (text.isEmpty()) return std::nullopt;
        // The stored text is a wrapper whose "dados" member holds the flow's own data. Unreadable
        // text gives an empty object here, while nullopt means that no draft is stored.
        return serviceJson(text.toUtf8()).value(u"dados"_s).toObject();
    }
    void storeDraft(const QByteArray& data, const QString& key = {})
    {
        // Goes through DraftStore so that the draft gets the same wrapper as one saved by the
        // flow.
        DraftStore::save(u"fluxo:"_s + (key.isEmpty() ? userId : key), JsonBody(serviceJson(data)));
    }
    // Completes a new engagement up to its attendees with the type given.
    void walkEngagement(const QString& type)
    {
        // The order is fixed, because each step's callbacks exist only once the step before has
        // shown it. Afterwards the attendees are on screen and the draft's "passo" is still
        // fluxo-dados, the last step finished.
        step(FlowStep::fit).onFitDone(serviceJson(kFit));
        step(FlowStep::format).onFormat(type);
        step(FlowStep::baseInfo).onBaseInfo(serviceBaseInfo());
    }
    int bookingsInBackend() const { return int(f->backend().data().bookings.all().size()); }

private slots:
    void init()
    {
        // Notices and step labels are compared as English text, so the language is set before
        // anything is shown.
        L10n::setLanguage(u"en"_s);
        f = std::make_unique<test::EndpointFixture>();
        userId = f->addUser(u"carla"_s, {u"USER"_s});
        f->signIn(userId);
        screen = std::make_shared<Screen>();
    }
    void cleanup()
    {
        // Takes things down from the outside in: first the callbacks into the flow, then the flow,
        // and last the fixture with the backend and preferences it works on.
        screen->clear();
        flow.reset();
        f.reset();
    }

    void newEngagementPostsItsRequest_data()
    {
        // The expected logs stop at celebrate, since the id in the final "own bookings" entry is
        // made by the backend during the test.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("alignmentCall");
        // Before a format is chosen the flow counts five steps. Orvo Visit has no questionnaire,
        // so the total falls to four from the third step on.
        QTest::newRow("Orvo Visit") << u"ORVO_VISIT"_s
                                    << QStringList{u"show fluxo-fit 1/5 new"_s, u"show fluxo-formato 2/5"_s,
                                                   u"show fluxo-dados 3/4"_s, u"show fluxo-participantes 4/4"_s,
                                                   u"close"_s, u"progress"_s, u"progress done"_s, u"celebrate"_s}
                                    << false;
        // A Hackathon keeps all five steps, the last being the questionnaire whose answers go into
        // the request.
        QTest::newRow("Hackathon") << u"HACKATHON"_s
                                   << QStringList{u"show fluxo-fit 1/5 new"_s, u"show fluxo-formato 2/5"_s,
                                                  u"show fluxo-dados 3/5"_s, u"show fluxo-participantes 4/5"_s,
                                                  u"show fluxo-questionario 5/5"_s, u"close"_s, u"progress"_s,
                                                  u"progress done"_s, u"celebrate"_s}
                                   << true;
    }
    void newEngagementPostsItsRequest()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, log);
        QFETCH(bool, alignmentCall);
        startFlow(FlowKind::engagement);
        QCOMPARE(screen->log, QStringList{u"show fluxo-fit 1/5 new"_s});
        QVERIFY(!draft());  // nothing saved before a step is done

        step(FlowStep::fit).onFitDone(serviceJson(kFit));
        // "passo" names the last finished step, not the one now on screen, which is already the
        // format.
        QCOMPARE(draft()->value(u"passo"_s).toString(), u"fluxo-fit"_s);
        const StepInputs& format = step(FlowStep::format);
        QCOMPARE(format.stepLabel, u"Step 2 of 5"_s);
        QCOMPARE(format.suggestedFormat, u"INNOVATION_EXCHANGE"_s);
        format.onFormat(type);
        QCOMPARE(draft()->value(u"formato"_s).toString(), type);
        // The base information starts from the requester and the assessed client.
        QCOMPARE(step(FlowStep::baseInfo).baseInfo->toJson(),
                 QByteArray(R"({"requesterName":"Carla Dias","organizationName":"Acme","vertical":"BFSI"})"));
        step(FlowStep::baseInfo).onBaseInfo(serviceBaseInfo());
        QCOMPARE(draft()->value(u"passo"_s).toString(), u"fluxo-dados"_s);
        step(FlowStep::attendees).onAttendees(kAttendees);
        // For Orvo Visit the attendees are the last step and handing them over already sends the
        // request. A Hackathon still waits for its answers, so its draft can be checked here.
        if (alignmentCall) {
            QCOMPARE(draft()->value(u"passo"_s).toString(), u"fluxo-participantes"_s);
            step(FlowStep::questionnaire).onAnswers(serviceJson(R"({"q1":"Yes"})"));
        }

        // Opening the bookings is the last thing a successful request does, so once this entry is
        // there the log is complete and the draft is gone.
        QTRY_VERIFY(screen->log.last().startsWith(u"own bookings bk"_s));
        const QString id = f->backend().data().bookings.all().first().value(u"id"_s).toString();
        QCOMPARE(screen->log, log + QStringList{u"own bookings "_s + id});
        QVERIFY(draftText().isEmpty());

        const standin::Request* posted = f->backend().lastRequest("POST", u"/api/bookings"_s);
        QVERIFY(posted);
        // Builds the exact order expected in the body: three fields of the flow, the nine of the
        // base information, the fit, the answers if there are any, then the derived fields.
        QStringList keys{u"duration"_s, u"engagementType"_s, u"kind"_s};
        keys += serviceBaseInfo().keys();
        keys << u"fitAssessmentId"_s;
        if (alignmentCall) keys << u"questionnaireAnswers"_s;
        keys << u"requiresAlignmentCall"_s << u"expectedAttendees"_s << u"attendees"_s << u"companyName"_s << u"accountName"_s;
        QCOMPARE(topLevelKeys(posted->body), keys);
        const QJsonObject body = serviceJson(posted->body);
        // The length follows from the chosen type and is not entered by the user: two hours for a
        // visit, eight for a Hackathon.
        QCOMPARE(body.value(u"duration"_s).toString(), alignmentCall ? u"EIGHT_HOURS"_s : u"TWO_HOURS"_s);
        QCOMPARE(body.value(u"engagementType"_s).toString(), type);
        QCOMPARE(body.value(u"requiresAlignmentCall"_s).toBool(), alignmentCall);
        QCOMPARE(body.value(u"expectedAttendees"_s).toInt(), 2);
        QCOMPARE(body.value(u"fitAssessmentId"_s).toString(), u"fit-1"_s);
        // The stand-in keeps what it was sent.
        const QJsonObject stored = f->backend().data().bookings.all().first();
        QCOMPARE(stored.value(u"accountName"_s).toString(), u"Acme"_s);
        QCOMPARE(stored.value(u"requiresAlignmentCall"_s).toBool(), alignmentCall);
        QCOMPARE(stored.value(u"eventDates"_s).toArray(), QJsonArray{u"2031-03-12"_s});
    }

    // An event skips fit and format, so the base information is step 1 of 2 and just the
    // requester's name can be prefilled.
    void eventFlow()
    {
        startFlow(FlowKind::event);
        QCOMPARE(screen->log, QStringList{u"show fluxo-dados 1/2 new"_s});
        QCOMPARE(step(FlowStep::baseInfo).kind, FlowKind::event);
        QCOMPARE(step(FlowStep::baseInfo).baseInfo->toJson(), QByteArray(R"({"requesterName":"Carla Dias"})"));
        step(FlowStep::baseInfo).onBaseInfo(serviceBaseInfo());
        QCOMPARE(draft()->value(u"tipo"_s).toString(), u"event"_s);
        QCOMPARE(screen->log.last(), u"show fluxo-participantes 2/2"_s);
        // An empty list is a valid way to finish this step: the body then has no attendees key,
        // and expectedAttendees is 1 instead of 0.
        step(FlowStep::attendees).onAttendees({});
        QTRY_VERIFY(screen->log.last().startsWith(u"own bookings bk"_s));
        const QJsonObject body = serviceJson(f->backend().lastRequest("POST", u"/api/bookings"_s)->body);
        QCOMPARE(body.value(u"kind"_s).toString(), u"EVENT"_s);
        // Events go out with the type ORVO_VISIT but last eight hours, where an engagement of that
        // type lasts two. The duration therefore depends on the kind as well as the type.
        QCOMPARE(body.value(u"engagementType"_s).toString(), u"ORVO_VISIT"_s);
        QCOMPARE(body.value(u"duration"_s).toString(), u"EIGHT_HOURS"_s);
        QCOMPARE(body.value(u"requiresAlignmentCall"_s).toBool(), false);
        QCOMPARE(body.value(u"expectedAttendees"_s).toInt(), 1);
        QVERIFY(!body.contains(u"attendees"_s));
    }

    void backRewindsByStepId()
    {
        startFlow(FlowKind::engagement);
        walkEngagement(u"HACKATHON"_s);
        QCOMPARE(screen->panel, (QStringList{u"fluxo-fit"_s, u"fluxo-formato"_s, u"fluxo-dados"_s, u"fluxo-participantes"_s}));
        // Back twice leaves the format on top, and the two later steps drop out of the panel's
        // history.
        step(FlowStep::attendees).onBack();
        step(FlowStep::baseInfo).onBack();
        QCOMPARE(screen->panel, (QStringList{u"fluxo-fit"_s, u"fluxo-formato"_s}));
        // Orvo Visit instead of Hackathon: four steps from here on.
        step(FlowStep::format).onFormat(u"ORVO_VISIT"_s);
        QCOMPARE(screen->log.last(), u"show fluxo-dados 3/4"_s);
        step(FlowStep::baseInfo).onBack();
        step(FlowStep::format).onBack();
        step(FlowStep::fit).onBack();
        // The first pass logged "3/5" for this step, so searching for "3/4" starts the comparison
        // at the second pass. Back on the first step has nowhere to return to and closes the
        // panel.
        QCOMPARE(screen->log.mid(screen->log.indexOf(u"show fluxo-dados 3/4"_s)),
                 (QStringList{u"show fluxo-dados 3/4"_s, u"return fluxo-formato"_s, u"return fluxo-fit"_s, u"close"_s}));
        QCOMPARE(f->backend().countRequests("POST"), 0);
    }

    void backWhenTheEarlierStepIsNotInThePanel()
    {
        // Resumed at the attendees: the base information step was never in this panel.
        storeDraft(R"({"tipo":"engagement","passo":"fluxo-dados","engagementType":"HACKATHON","formato":"HACKATHON"})");
        screen->resumeAnswer = true;
        startFlow(FlowKind::engagement);
        // The panel holds the attendees alone, so returnTo() fails and the flow shows the base
        // information itself. Back from there fails for the format too, and this time the panel
        // closes.
        step(FlowStep::attendees).onBack();
        step(FlowStep::baseInfo).onBack();
        QCOMPARE(screen->log, (QStringList{u"ask []"_s, u"show fluxo-participantes 4/5 new"_s, u"return fluxo-dados failed"_s,
                                           u"show fluxo-dados 3/5"_s, u"return fluxo-formato failed"_s, u"close"_s}));
    }

    void resumeOpensTheStepAfterTheLast_data()
    {
        // A FlowKind column is possible because the type is declared to Qt's meta-type system at
        // the top.
        QTest::addColumn<FlowKind>("kind");
        QTest::addColumn<QByteArray>("draft");
        QTest::addColumn<bool>("resume");
        QTest::addColumn<QStringList>("log");
        // The organization is padded with spaces, while the question is expected to show it
        // trimmed as [Acme].
        const QByteArray visit = R"({"tipo":"engagement","passo":"fluxo-participantes","engagementType":"ORVO_VISIT",)"
                                 R"("formato":"ORVO_VISIT","baseInfo":{"organizationName":"  Acme  "}})";
        // The attendees are the last step of a visit, so there is none after them and they open
        // again as 4/4.
        QTest::newRow("visit after its attendees")
            << FlowKind::engagement << visit << true << QStringList{u"ask [Acme]"_s, u"show fluxo-participantes 4/4 new"_s};
        QTest::newRow("start over") << FlowKind::engagement << visit << false
                                    << QStringList{u"ask [Acme]"_s, u"show fluxo-fit 1/5 new"_s};
        // With no format in the draft yet, the total is still the five steps of an undecided
        // engagement.
        QTest::newRow("after the fit") << FlowKind::engagement << QByteArray(R"({"tipo":"engagement","passo":"fluxo-fit"})")
                                       << true << QStringList{u"ask []"_s, u"show fluxo-formato 2/5 new"_s};
        // Partial answers can be saved before any step is finished. Such a draft is offered and
        // opens at the fit, with those answers handed back.
        QTest::newRow("no step yet")
            << FlowKind::engagement << QByteArray(R"({"tipo":"engagement","fitParcial":{"respostas":{"problem":4}}})") << true
            << QStringList{u"ask []"_s, u"show fluxo-fit 1/5 new"_s};
        // An event resumes at its first step even when the draft says that the attendees were
        // finished.
        QTest::newRow("event, whatever its step")
            << FlowKind::event << QByteArray(R"({"tipo":"event","passo":"fluxo-participantes"})") << true
            << QStringList{u"ask []"_s, u"show fluxo-dados 1/2 new"_s};
        QTest::newRow("a draft of the other kind is not offered")
            << FlowKind::event << visit << true << QStringList{u"show fluxo-dados 1/2 new"_s};
    }
    void resumeOpensTheStepAfterTheLast()
    {
        QFETCH(FlowKind, kind);
        // Hides the member draft() inside this test, so the stored draft is read through
        // draftText() here.
        QFETCH(QByteArray, draft);
        QFETCH(bool, resume);
        QFETCH(QStringList, log);
        storeDraft(draft);
        screen->resumeAnswer = resume;
        startFlow(kind);
        QCOMPARE(screen->log, log);
        const bool offered = log.first().startsWith(u"ask"_s);
        // Resume keeps the draft; Start over removes it; another kind's draft stays untouched.
        QCOMPARE(draftText().isEmpty(), offered && !resume);
        if (offered && resume) {
            // Takes the step id out of the last entry: the second word of "show fluxo-formato 2/5
            // new" is fluxo-formato. Rows that resume must therefore end with a show entry.
            const FlowStep shown = *stepFromId(log.last().section(u' ', 1, 1));
            const StepInputs& in = step(shown);
            if (shown == FlowStep::fit) QCOMPARE(in.partialFit, serviceJson(R"({"respostas":{"problem":4}})"));
            // The draft of the event names no type, so this value is filled in by the flow.
            if (kind == FlowKind::event) QCOMPARE(in.engagementType, u"ORVO_VISIT"_s);
        }
    }

    void firstSaveReplacesADraftOfTheOtherKind()
    {
        storeDraft(R"({"tipo":"engagement","passo":"fluxo-fit","fit":{"id":"old"}})");
        startFlow(FlowKind::event);
        // Starting the event neither offers nor touches the engagement's draft. It is replaced as
        // a whole by the first finished step, so nothing of the old fit is mixed in.
        QCOMPARE(draft()->value(u"tipo"_s).toString(), u"engagement"_s);
        step(FlowStep::baseInfo).onBaseInfo(serviceBaseInfo());
        QCOMPARE(draft()->value(u"tipo"_s).toString(), u"event"_s);
        QVERIFY(!draft()->contains(u"fit"_s));
    }

    void damagedDraftIsDroppedAlone()
    {
        auto& prefs = f->env().prefs->values;
        // Neighbours that must survive: a draft of another sort for the same user, a plain setting
        // and another user's flow draft. Removing by prefix instead of by exact key would lose
        // some of them.
        prefs.insert(u"rascunho:area:%1:bk-1:BUSINESS"_s.arg(userId), u"{\"salvoEm\":\"x\"}"_s);
        prefs.insert(u"theme"_s, u"dark"_s);
        // The damage is baseInfo being a string where the flow needs an object; the text itself is
        // valid JSON.
        storeDraft(R"({"tipo":"engagement","passo":"fluxo-dados","baseInfo":"Acme"})");
        const QString other = u"rascunho:fluxo:someone-else"_s;
        DraftStore::save(u"fluxo:someone-else"_s, JsonBody{{u"tipo"_s, u"engagement"_s}});
        startFlow(FlowKind::engagement);
        QCOMPARE(screen->log, QStringList{u"show fluxo-fit 1/5 new"_s});  // not offered
        QVERIFY(draftText().isEmpty());
        QVERIFY(prefs.contains(other));
        QVERIFY(prefs.contains(u"rascunho:area:%1:bk-1:BUSINESS"_s.arg(userId)));
        QCOMPARE(prefs.value(u"theme"_s).toString(), u"dark"_s);
    }

    void draftsBelongToTheirUser()
    {
        // Saved under another user's key, so the signed-in user must not be asked about it.
        storeDraft(R"({"tipo":"engagement","passo":"fluxo-fit"})", u"someone-else"_s);
        startFlow(FlowKind::engagement);
        QCOMPARE(screen->log, QStringList{u"show fluxo-fit 1/5 new"_s});
        // Nobody signed in: the draft is kept under "anon".
        screen->log.clear();
        startFlow(FlowKind::engagement, false);
        QCOMPARE(flow->state().draftKey, u"fluxo:anon"_s);
        step(FlowStep::fit).onFitDone(serviceJson(kFit));
        QVERIFY(!draftText(u"anon"_s).isEmpty());
        QVERIFY(!draftText(u"someone-else"_s).isEmpty());
    }

    void partialEntriesKeepTheStep()
    {
        startFlow(FlowKind::engagement);
        step(FlowStep::fit).onPartialFit(serviceJson(R"({"respostas":{"problem":2}})"));
        QCOMPARE(draft()->value(u"fitParcial"_s).toObject(), serviceJson(R"({"respostas":{"problem":2}})"));
        // Partial answers leave "passo" out, because the fit is not finished and resuming has to
        // open it again.
        QVERIFY(!draft()->contains(u"passo"_s));
        walkEngagement(u"ORVO_VISIT"_s);
        QVERIFY(!draft()->contains(u"fitParcial"_s));  // the finished fit replaces it
        // Empty hand-overs are ignored; others are kept without moving the step on.
        step(FlowStep::attendees).onPartialAttendees({});
        QVERIFY(!draft()->contains(u"attendees"_s));
        step(FlowStep::attendees).onPartialAttendees(QJsonArray{kAttendees.first()});
        QCOMPARE(draft()->value(u"attendees"_s).toArray().size(), 1);
        QCOMPARE(draft()->value(u"passo"_s).toString(), u"fluxo-dados"_s);
        // A partial hand-over replaces the stored base information instead of merging into it: of
        // the nine fields saved before, just the new organizationName remains.
        step(FlowStep::baseInfo).onPartialBaseInfo(JsonBody{{u"organizationName"_s, u"Acme Two"_s}});
        QCOMPARE(draft()->value(u"baseInfo"_s).toObject(), serviceJson(R"({"organizationName":"Acme Two"})"));
    }

    // A draft written at this point would offer an already sent request for resuming at the next
    // start, and it could be sent twice.
    void lateHandOverAfterSubmissionWritesNoDraft()
    {
        startFlow(FlowKind::engagement);
        walkEngagement(u"ORVO_VISIT"_s);
        step(FlowStep::attendees).onAttendees(kAttendees);
        QTRY_VERIFY(screen->log.last().startsWith(u"own bookings bk"_s));
        QVERIFY(draftText().isEmpty());
        // The closing panel hands its steps' entries over only now.
        step(FlowStep::baseInfo).onPartialBaseInfo(serviceBaseInfo());
        step(FlowStep::attendees).onPartialAttendees(kAttendees);
        step(FlowStep::fit).onPartialFit(serviceJson(R"({"respostas":{}})"));
        QVERIFY(draftText().isEmpty());
    }

    void refusedRequestKeepsEverything()
    {
        // The override answers one request. The second POST further down reaches the backend as
        // usual and creates the booking.
        f->backend().overrideNext("POST", u"/api/bookings"_s,
                                  {500, QByteArray(R"({"message":"The calendar is being rebuilt"})")});
        startFlow(FlowKind::engagement);
        walkEngagement(u"ORVO_VISIT"_s);
        step(FlowStep::attendees).onAttendees(kAttendees);
        // Read while the request is still under way, so the later comparison shows that the
        // refusal left the draft as it was.
        const QString savedDraft = draftText();
        QTRY_COMPARE(screen->log.last(), u"show fluxo-dados 3/4 new"_s);
        // The order matters: progress ends before the error appears, and the step reopens last, in
        // a new panel because the old one was closed before sending.
        QCOMPARE(screen->log.mid(screen->log.size() - 4),
                 (QStringList{u"progress"_s, u"progress done"_s,
                              u"error 7000ms: Error creating booking: The calendar is being rebuilt"_s,
                              u"show fluxo-dados 3/4 new"_s}));
        QCOMPARE(draftText(), savedDraft);
        QCOMPARE(bookingsInBackend(), 0);
        // Everything entered is still there: the reopened step starts from it, and going on sends again.
        QCOMPARE(step(FlowStep::baseInfo).baseInfo->toJson(), serviceBaseInfo().toJson());
        step(FlowStep::baseInfo).onBaseInfo(serviceBaseInfo());
        QCOMPARE(step(FlowStep::attendees).attendees, kAttendees);
        step(FlowStep::attendees).onAttendees(kAttendees);
        QTRY_VERIFY(screen->log.last().startsWith(u"own bookings bk"_s));
        QCOMPARE(bookingsInBackend(), 1);
        QVERIFY(draftText().isEmpty());
    }

    // A request whose answer is lost is looked up in the requester's own bookings, read before it
    // went out and again after: only a booking that was not there before counts as this one.
    void lostAnswers_data()
    {
        // "cut" creates the booking but loses the reply, "closed" drops the connection before
        // anything is created, and "unread" is a cut with a failing read of the bookings as well.
        // "made" counts the earlier booking too, so a cut with an earlier one gives 1 + 1 = 2.
        QTest::addColumn<QString>("fate");
        QTest::addColumn<bool>("earlierOne");  // the requester already has a booking like this one
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("made");
        QTest::addColumn<bool>("draftKept");
        const QString sent = u"info 7000ms: Your request was sent. You will find it in your bookings."_s;
        const QString mayBe = u"warning 10000ms: Your request was sent, but its answer did not arrive, so it may have been "
                              "created. Check your bookings before sending it again."_s;
        const QString notSaved = u"error 7000ms: The server's answer did not arrive, and the change is not there: it was "
                                 "not saved. Try again."_s;
        const QString again = u"show fluxo-dados 3/4 new"_s;
        QTest::newRow("cut short after creating") << u"cut"_s << false << sent << u"own bookings"_s << 1 << false;
        QTest::newRow("cut short, an earlier one too") << u"cut"_s << true << sent << u"own bookings"_s << 2 << false;
        QTest::newRow("closed before creating") << u"closed"_s << false << notSaved << again << 0 << true;
        QTest::newRow("closed before creating, an earlier one") << u"closed"_s << true << notSaved << again << 1 << true;
        // Without a readable list there is nothing to compare with, so the flow can claim neither
        // success nor failure. It warns, opens the bookings and keeps the draft.
        QTest::newRow("own bookings unreadable") << u"unread"_s << false << mayBe << u"own bookings"_s << 1 << true;
    }
    void lostAnswers()
    {
        QFETCH(QString, fate);
        QFETCH(bool, earlierOne);
        QFETCH(QString, told);
        QFETCH(QString, then);
        QFETCH(int, made);
        QFETCH(bool, draftKept);
        // Same company, date and start time as the request. Looking for a similar booking
        // afterwards would wrongly find this one in the "closed" row, where nothing new was
        // created.
        if (earlierOne)
            f->backend().data().bookings.add(QJsonObject{{u"id"_s, u"bk_earlier"_s}, {u"kind"_s, u"ENGAGEMENT"_s},
                                                         {u"companyName"_s, u"Acme"_s}, {u"date"_s, u"2031-03-12"_s},
                                                         {u"startTime"_s, u"09:00"_s}, {u"status"_s, u"CREATED"_s},
                                                         {u"createdById"_s, userId}});
        standin::Override lost;
        if (fate == u"closed"_s) lost.dropConnection = true;
        else lost.cutAfterBytes = 0;
        f->backend().setOverride("POST", u"/api/bookings"_s, lost);
        if (fate == u"unread"_s) f->backend().overrideNext("GET", u"/api/bookings"_s, {500, QByteArray("{}")});
        startFlow(FlowKind::engagement);
        walkEngagement(u"ORVO_VISIT"_s);
        step(FlowStep::attendees).onAttendees(kAttendees);
        QTRY_COMPARE(screen->log.last(), then);
        QCOMPARE(screen->log.at(screen->log.size() - 2), told);
        QCOMPARE(bookingsInBackend(), made);
        // An unanswered POST must not be repeated automatically, as the first may have created the
        // booking already.
        QCOMPARE(f->backend().countRequests("POST", u"/api/bookings"_s), 1);
        QVERIFY(!screen->log.contains(u"celebrate"_s));
        QCOMPARE(!draftText().isEmpty(), draftKept);  // nothing lost where it may not have been created
    }

    void replyWithoutAnId()
    {
        // The status says success but the body names no booking. The flow treats the request as
        // sent, drops the draft and opens the bookings without an id.
        f->backend().overrideNext("POST", u"/api/bookings"_s, {200, QByteArray(R"({"ok":true})")});
        startFlow(FlowKind::engagement);
        walkEngagement(u"ORVO_VISIT"_s);
        step(FlowStep::attendees).onAttendees(kAttendees);
        QTRY_COMPARE(screen->log.last(), u"own bookings"_s);
        QCOMPARE(screen->log.at(screen->log.size() - 2),
                 u"info 7000ms: Your request was sent. You will find it in your bookings."_s);
        QVERIFY(!screen->log.contains(u"celebrate"_s));
        QVERIFY(draftText().isEmpty());
    }

    void missingDateSendsNothing()
    {
        startFlow(FlowKind::event);
        // The step accepts base information without a date. The check comes when the request is
        // put together, after the attendees, and stops it before anything is sent.
        step(FlowStep::baseInfo).onBaseInfo(JsonBody{{u"organizationName"_s, u"All hands"_s}});
        step(FlowStep::attendees).onAttendees({});
        QTRY_COMPARE(screen->log.last(), u"error 6000ms: Missing required booking information"_s);
        QCOMPARE(f->backend().countRequests("POST", u"/api/bookings"_s), 0);
    }

    void screenGoneAfterTheQuestion()
    {
        // The page went away while the question was open.
        struct Leaving : RecordingPresenter {
            using RecordingPresenter::RecordingPresenter;
            // Goes away while answering yes, so the flow has to ask isLive() again after the wait
            // and not rely on an answer from before the question.
            QCoro::Task<bool> askResume(QString) override
            {
                s->live = false;
                co_return true;
            }
        };
        BookingFlowService::setNextKind(FlowKind::engagement);
        flow = BookingFlowService::create(std::make_unique<Leaving>(screen), std::nullopt);
        // Without a stored draft there would be no question. The key is "anon" because this flow
        // is created without a user.
        DraftStore::save(u"fluxo:anon"_s, JsonBody{{u"tipo"_s, u"engagement"_s}});
        flow->start();
        // This askResume() logs nothing itself, so an empty log means that no step was shown after
        // it.
        QVERIFY(screen->log.isEmpty());
    }

    void editOfABooking_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("log");
        // An edit has no fit or format step, so the base information is step 1. The questionnaire
        // makes the difference between three steps and two.
        QTest::newRow("innovation exchange")
            << u"INNOVATION_EXCHANGE"_s << u"ENGAGEMENT"_s
            << QStringList{u"show fluxo-dados 1/3 new"_s, u"show fluxo-participantes 2/3"_s, u"show fluxo-questionario 3/3"_s,
                           u"close"_s, u"progress"_s, u"progress done"_s, u"success 2000ms: Booking updated successfully!"_s};
        QTest::newRow("event") << u"ORVO_VISIT"_s << u"EVENT"_s
                               << QStringList{u"show fluxo-dados 1/2 new"_s, u"show fluxo-participantes 2/2"_s, u"close"_s,
                                              u"progress"_s, u"progress done"_s,
                                              u"success 2000ms: Booking updated successfully!"_s};
    }
    void editOfABooking()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(QStringList, log);
        // Creates the booking through the API so that the backend has something to change. Its few
        // fields are enough, as the edit brings its own copy of the entries.
        const QJsonObject created = f->ok([&](ApiService& a) {
            return booking_flow_api::createBooking(a, JsonBody{{u"date"_s, u"2031-03-12"_s}, {u"startTime"_s, u"09:00"_s},
                                                               {u"engagementType"_s, type}, {u"kind"_s, kind}});
        });
        const QString id = created.value(u"id"_s).toString();
        f->backend().clearRequests();
        int done = 0;
        flow = BookingFlowService::create(std::make_unique<RecordingPresenter>(screen), std::nullopt);
        // No kind is set beforehand: startEdit() takes it from the booking and leaves it as the
        // next kind, which the following check reads back.
        flow->startEdit({id, type, kind, serviceBaseInfo(), kAttendees, serviceJson(R"({"q1":"old"})"), [&done] { ++done; }});
        QCOMPARE(BookingFlowService::nextKind(), kind == u"EVENT"_s ? FlowKind::event : FlowKind::engagement);
        QCOMPARE(step(FlowStep::baseInfo).baseInfo->toJson(), serviceBaseInfo().toJson());
        QVERIFY(!step(FlowStep::baseInfo).onPartialBaseInfo);  // an edit keeps no draft
        step(FlowStep::baseInfo).onBaseInfo(serviceBaseInfo(u"2031-03-13"_s));
        QCOMPARE(step(FlowStep::attendees).attendees, kAttendees);
        step(FlowStep::attendees).onAttendees(kAttendees);
        // Asks the map directly, since step() would add an empty entry for an event, which has no
        // questionnaire.
        if (screen->shown.contains(FlowStep::questionnaire)) {
            QCOMPARE(step(FlowStep::questionnaire).answers, serviceJson(R"({"q1":"old"})"));
            step(FlowStep::questionnaire).onAnswers(serviceJson(R"({"q1":"new"})"));
        }
        // The callback runs after a successful save, and the count shows that it ran once and not
        // again.
        QTRY_COMPARE(done, 1);
        QCOMPARE(screen->log, log);
        const standin::Request* patch = f->backend().lastRequest("PATCH", u"/api/bookings/"_s + id);
        QVERIFY(patch);
        // Unlike a new request, the change sends no duration, type or kind, but adds a status.
        // Events leave out the questionnaire even though answers were passed in.
        QStringList keys = serviceBaseInfo().keys();
        if (kind == u"ENGAGEMENT"_s) keys << u"questionnaireAnswers"_s;
        keys << u"expectedAttendees"_s << u"attendees"_s << u"status"_s << u"companyName"_s << u"accountName"_s;
        QCOMPARE(topLevelKeys(patch->body), keys);
        const QJsonObject stored = *f->backend().data().bookings.find(id);
        QCOMPARE(stored.value(u"date"_s).toString(), u"2031-03-13"_s);
        QCOMPARE(stored.value(u"status"_s).toString(), u"UNDER_REVIEW"_s);
        // Looks at each stored key and not just this user's, since a flow without a user would
        // save under "anon".
        for (const QString& key : f->env().prefs->values.keys()) QVERIFY2(!key.startsWith(u"rascunho:"_s), qPrintable(key));
    }

    void refusedEditEndsTheFlow()
    {
        // The override matches the route pattern, so bk-9 need not exist in the backend.
        f->backend().overrideNext("PATCH", u"/api/bookings/{id}"_s, {400, QByteArray(R"({"message":"A closed booking cannot be edited"})")});
        int done = 0;
        flow = BookingFlowService::create(std::make_unique<RecordingPresenter>(screen), std::nullopt);
        // The booking carries no type here, and the flow falls back to ORVO_VISIT, which has no
        // questionnaire step.
        flow->startEdit({u"bk-9"_s, std::nullopt, u"ENGAGEMENT"_s, serviceBaseInfo(), {}, {}, [&done] { ++done; }});
        QCOMPARE(flow->state().engagementType, u"ORVO_VISIT"_s);
        step(FlowStep::baseInfo).onBaseInfo(serviceBaseInfo());
        step(FlowStep::attendees).onAttendees({});
        // The error is the last entry: unlike a refused new request, a refused edit does not
        // reopen a step, and the done callback stays uncalled.
        QTRY_COMPARE(screen->log.last(), u"error 5000ms: Error updating booking: A closed booking cannot be edited"_s);
        QCOMPARE(done, 0);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc code has to be included after it.
ORVO_TEST_GUILESS_MAIN(TestBookingFlowService)
#include "tst_booking_flow_service.moc"
