// The fit assessment without widgets: the verdict table, the questions, the scoring reply as the
// step reads it, the step's state (resume, answering, the transition lock, stale replies, the
// records handed to the flow), the frames of the verdict reveal and of the celebration as tables
// of progress values, and the reduced-motion preference.
#include "booking_flow/celebration_frames.h"
#include "booking_flow/fit_assessment_state.h"
#include "booking_flow/fit_questions.h"
#include "booking_flow/fit_reveal_frames.h"
#include "bookings/fit_verdict.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "test_environment.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>
#include <cmath>
#include <numbers>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// Parse errors are not reported here: fromJson gives a null document for malformed text and
// object() then gives an empty object. A typo in a test literal therefore acts like an empty
// reply, so check the literal first when a test sees only defaults.
QJsonObject fitJson(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A random source that hands out the given numbers in turn, then zeros.
scene::RandomSource randomSequence(QList<double> numbers)
{
    // The list sits behind a shared_ptr because the source may be copied, and copies of the lambda
    // must draw from one queue. It also lets the non-mutable lambda take numbers off the list.
    auto list = std::make_shared<QList<double>>(std::move(numbers));
    return [list] { return list->isEmpty() ? 0.0 : list->takeFirst(); };
}

// Answers every question with `value` through the state, settling each transition.
void answerAll(FitAssessmentState& s, int value)
{
    // Expects a state on the first question with no transition open. Without settle() the lock
    // would refuse the next answer. QVERIFY returns only from this helper, so after a failure the
    // calling test runs on with fewer answers, though the failure is recorded.
    for (int i = 0; i < FitQuestion::kCount; ++i) {
        QVERIFY(s.answer(value));
        s.settle();
    }
}

}  // namespace

// Qt Test runs the private slots as test functions; a slot named with _data fills the rows for the
// slot of the same name. init() and cleanup() run around every row, so rows share nothing through
// env, but static state such as Motion's settings outlives them.
class TestFitRules : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;

private slots:
    void init()
    {
        // Headlines, labels and tips are compared as literal English text below, so the language
        // must not depend on the machine or on an earlier test.
        L10n::setLanguage(u"en"_s);
        env = std::make_unique<test::TestEnvironment>();
    }
    // Qt Test calls this after a failed test function too, so the environment is torn down before
    // init() builds the next one.
    void cleanup() { env.reset(); }

    // ---- the tables ---------------------------------------------------------------------------

    void verdictTable_data()
    {
        // An empty callSign also means that no table row is expected, and an empty suggested means
        // that no booking type is suggested. A new row for a known verdict therefore needs a call
        // sign.
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("color");
        QTest::newRow("not ready") << "NOT_READY" << "BOX, BOX, BOX" << "Stay in the pits" << false << "" << "#ef4444";
        QTest::newRow("qualifying") << "QUALIFYING" << "QUALIFYING" << "One fast lap" << true << "ORVO_VISIT" << "#f05e1b";
        QTest::newRow("race") << "RACE" << "RACE" << "Time to race" << true << "INNOVATION_EXCHANGE" << "#10b981";
        QTest::newRow("championship") << "CHAMPIONSHIP" << "CHAMPIONSHIP" << "Build a winning season" << true
                                      << "INNOVATION_EXCHANGE" << "#facc15";
        QTest::newRow("outside the table") << "PODIUM" << "" << "" << false << "" << "#9ca3af";
        // The lookup is case-sensitive: "race" gets no row and the grey fallback, although "RACE"
        // is in the table.
        QTest::newRow("lower case is another verdict") << "race" << "" << "" << false << "" << "#9ca3af";
    }
    void verdictTable()
    {
        QFETCH(QString, verdict);
        QFETCH(QString, callSign);
        QFETCH(QString, headline);
        QFETCH(bool, cleared);
        QFETCH(QString, suggested);
        QFETCH(QString, color);
        const std::optional<FitVerdict> row = FitVerdict::find(verdict);
        QCOMPARE(row.has_value(), !callSign.isEmpty());
        // The row is read only when it was found; for verdicts outside the table, the checks after
        // this block cover the fallbacks.
        if (row) {
            QCOMPARE(row->callSign, callSign);
            QCOMPARE(row->headline(), headline);
            QCOMPARE(row->cleared, cleared);
            QCOMPARE(row->nextMoves().size(), 3);
        }
        // Asked for unknown verdicts too, which must give the grey #9ca3af. QColor::name() writes
        // lower-case #rrggbb, so the expected colours have to be lower case.
        QCOMPARE(FitVerdict::colorOf(verdict).name(), color);
        // The lookup takes a whole record and reads its "verdict" key. value_or folds "no
        // suggestion" into the empty string that the rows use.
        QCOMPARE(FitVerdict::suggestedTypeFor(QJsonObject{{u"verdict"_s, verdict}}).value_or(QString()), suggested);
        // The reveal's plan takes the same colour and words.
        const reveal::Plan plan = reveal::planFor(verdict);
        // Outside the table the plan must still be usable, with the grey colour and empty words,
        // because the reveal is planned from whatever verdict string it is given.
        QCOMPARE(plan.color.name(), color);
        QCOMPARE(plan.callSign, callSign);
        QCOMPARE(plan.headline, headline);
    }

    void questionsAndTips()
    {
        // The order is part of what is checked, not just the set of keys. The state tests address
        // questions by position: 0 is problem, 2 is ambiguity, 3 is timing and 4 is openness.
        QStringList keys;
        for (const FitQuestion& q : FitQuestion::all()) {
            keys << q.key;
            // One option per allowed value keeps the choices in step with the range that answer()
            // accepts, 1 to kMaxValue; a sixth option would have no valid value.
            QCOMPARE(q.options().size(), FitQuestion::kMaxValue);
        }
        // The parentheses around the list keep the preprocessor from splitting its commas into
        // extra QCOMPARE arguments.
        QCOMPARE(keys, (QStringList{u"problem"_s, u"sponsorship"_s, u"ambiguity"_s, u"timing"_s, u"openness"_s}));
        QCOMPARE(FitQuestion::labelOf(u"timing"_s), u"Timing"_s);
        // A key that is not a question comes back unchanged as its own label, so a dimension known
        // only to the backend can still be shown.
        QCOMPARE(FitQuestion::labelOf(u"budget"_s), u"budget"_s);
        // The client's own tip wins over the backend's for a known dimension.
        QCOMPARE(FitQuestion::coachingTip(u"timing"_s, u"Hurry."_s),
                 u"Check what is driving the deadline \u2014 a real event, or a habit of urgency."_s);
        QCOMPARE(FitQuestion::coachingTip(u"budget"_s, u"Ask for the budget."_s), u"Ask for the budget."_s);
    }

    // ---- the scoring reply ------------------------------------------------------------------

    void previewOfAKnownVerdict()
    {
        // The reply mixes usable and awkward values: fractions, a score sent as text, a dimension
        // that is not a question, and texts that the table already holds. For a known verdict the
        // table's words replace the reply's, so "IGNORED" must not appear.
        const FitPreview p = FitPreview::fromJson(fitJson(R"({"verdict":"RACE","total":19.8,"canProceed":true,
            "answers":{"problem":4,"sponsorship":3,"ambiguity":2.9},
            "coaching":[{"dimension":"timing","score":2,"tip":"Own tip"},{"dimension":"budget","score":"1","tip":"Money first."}],
            "callSign":"IGNORED","nextMoves":["ignored"]})"));
        // The fraction is cut off, not rounded: 19.8 gives 19, and below the ambiguity answer 2.9
        // gives 2.
        QCOMPARE(p.total, 19);
        QVERIFY(p.canProceed);
        QVERIFY(p.knownVerdict);
        QCOMPARE(p.callSign, u"RACE"_s);
        QCOMPARE(p.headline, u"Time to race"_s);
        QCOMPARE(p.path, u"Innovation Exchange"_s);
        QCOMPARE(p.nextMoves.first(), u"Lock the 8-week window and the executive checkpoints."_s);
        QCOMPARE(p.color.name(), u"#10b981"_s);
        QCOMPARE(p.scoreOf(u"problem"_s), 4);
        QCOMPARE(p.scoreOf(u"ambiguity"_s), 2);
        // The reply has no answer for openness. It reads as 0, which lies outside the valid
        // answers 1 to 5 and so cannot be confused with a real one.
        QCOMPARE(p.scoreOf(u"openness"_s), 0);
        QCOMPARE(p.coaching.size(), 2);
        QCOMPARE(p.coaching[0].label, u"Timing"_s);
        // Coaching scores are held as text: the number 2 becomes "2", and the "1" that was already
        // text in the second entry stays "1".
        QCOMPARE(p.coaching[0].score, u"2"_s);
        QCOMPARE(p.coaching[0].tip, u"Check what is driving the deadline \u2014 a real event, or a habit of urgency."_s);
        QCOMPARE(p.coaching[1].label, u"budget"_s);
        QCOMPARE(p.coaching[1].score, u"1"_s);
        QCOMPARE(p.coaching[1].tip, u"Money first."_s);
    }

    void previewOfAnUnknownVerdict_data()
    {
        // The reveal column is the verdict that the animation plays, which can differ from the
        // reply: a reply with no verdict plays NOT_READY, while an unknown one such as PODIUM is
        // passed on as it is.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QString>("reveal");
        QTest::addColumn<bool>("canProceed");
        QTest::newRow("own texts") << QByteArray(R"({"verdict":"PODIUM","callSign":"P1","headline":"H","path":"Pa","body":"B","nextMoves":["m1",2,"m2"],"canProceed":true})")
                                   << "P1" << "PODIUM" << true;
        QTest::newRow("texts missing") << QByteArray(R"({"verdict":"PODIUM"})") << "" << "PODIUM" << false;
        // Types are strict here: the text "12" gives total 0 and the text "true" gives canProceed
        // false. Nothing is converted from a string.
        QTest::newRow("no verdict") << QByteArray(R"({"total":"12","canProceed":"true"})") << "" << "NOT_READY" << false;
        // This verdict is in the table, so the call sign comes from there although the reply has
        // none. The number 1 does not count as true.
        QTest::newRow("canProceed 1") << QByteArray(R"({"verdict":"RACE","canProceed":1})") << "RACE" << "RACE" << false;
    }
    void previewOfAnUnknownVerdict()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, callSign);
        QFETCH(QString, reveal);
        QFETCH(bool, canProceed);
        const FitPreview p = FitPreview::fromJson(fitJson(reply.constData()));
        QCOMPARE(p.callSign, callSign);
        QCOMPARE(p.revealVerdict(), reveal);
        QCOMPARE(p.canProceed, canProceed);
        // Holds for all rows because none carries a numeric total; a row with one would need its
        // own column.
        QCOMPARE(p.total, 0);
        if (!p.knownVerdict) {
            QCOMPARE(p.color.name(), u"#9ca3af"_s);
            // Among unknown verdicts only the "own texts" row has a call sign, so m1 and m2 can be
            // fixed here. Its list was ["m1",2,"m2"]: the number is skipped and the order of the
            // texts is kept.
            if (!callSign.isEmpty()) QCOMPARE(p.nextMoves, (QStringList{u"m1"_s, u"m2"_s}));
            else QVERIFY(p.nextMoves.isEmpty() && p.headline.isEmpty() && p.body.isEmpty());
        }
    }

    // The rows pin both edges of the middle band: 3 is orange, 4 is already green and 2 is already
    // red. A dimension without an answer scores 0 and falls in the red band.
    void dimensionColours_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("color");
        QTest::newRow("5") << 5 << "#10b981";
        QTest::newRow("4") << 4 << "#10b981";
        QTest::newRow("3") << 3 << "#f05e1b";
        QTest::newRow("2") << 2 << "#ef4444";
        QTest::newRow("missing, 0") << 0 << "#ef4444";
    }
    void dimensionColours()
    {
        QFETCH(int, score);
        QFETCH(QString, color);
        QCOMPARE(dimensionScoreColor(score).name(), color);
    }

    // ---- the step's state -------------------------------------------------------------------

    void resumeFromAPartialRecord_data()
    {
        QTest::addColumn<QByteArray>("partial");
        QTest::addColumn<int>("index");
        // The expected answers are compared as compact JSON text. QJsonObject keeps its keys
        // sorted, so they must be written in alphabetical order, not in question order.
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("vertical");
        QTest::newRow("none") << QByteArray() << 0 << QByteArray("{}") << "" << "";
        // With no gap left the index stays on the last question, 4, instead of running past the
        // end to 5.
        QTest::newRow("all five: the last question")
            << QByteArray(R"({"respostas":{"problem":1,"sponsorship":2,"ambiguity":3,"timing":4,"openness":5},"organizacao":"Acme","vertical":"BFSI"})")
            << 4 << QByteArray(R"({"ambiguity":3,"openness":5,"problem":1,"sponsorship":2,"timing":4})") << "Acme" << "BFSI";
        // The step resumes at the first question without a usable answer. problem is 3, the text
        // "4" for sponsorship is skipped, so the index is 1 although timing is already held as 4,
        // cut from 4.7.
        QTest::newRow("a text and a null are skipped, 3.0 counts as 3")
            << QByteArray(R"({"respostas":{"problem":3.0,"sponsorship":"4","ambiguity":null,"timing":4.7},"vertical":""})")
            << 1 << QByteArray(R"({"problem":3,"timing":4})") << "" << "";
    }
    void resumeFromAPartialRecord()
    {
        QFETCH(QByteArray, partial);
        QFETCH(int, index);
        QFETCH(QByteArray, answers);
        QFETCH(QString, company);
        QFETCH(QString, vertical);
        // An empty byte array stands for having no saved record at all, which is passed as nullopt
        // rather than as an empty object.
        const FitAssessmentState s = FitAssessmentState::fromPartial(
            partial.isEmpty() ? std::nullopt : std::optional<QJsonObject>(fitJson(partial.constData())));
        QCOMPARE(s.index(), index);
        QCOMPARE(QJsonDocument(s.answersJson()).toJson(QJsonDocument::Compact), answers);
        QCOMPARE(s.company(), company);
        QCOMPARE(s.vertical().value_or(QString()), vertical);
        // A restored state has no request running and no verdict: only the answers, the name and
        // the vertical come back from the record.
        QVERIFY(!s.scoring() && !s.result());
        // Nothing is scored at start, even with all five restored.
        QVERIFY(!s.wantsScoring() || s.index() == 4);
    }

    void answeringMovesOnAndLocks()
    {
        FitAssessmentState s;
        QVERIFY(s.answer(4));
        QVERIFY(s.locked());
        QVERIFY2(!s.answer(2), "a second tap inside the transition is ignored");
        // The refused tap must leave the first value in place: 4 was stored, 2 was not.
        QCOMPARE(s.answerOf(0), 4);
        QCOMPARE(s.settle(), FitAssessmentState::Settle::nextQuestion);
        QCOMPARE(s.index(), 1);
        // The lock was released by settle(), so only the range can refuse these: 0 and 6 lie just
        // outside 1 to 5.
        QVERIFY(!s.answer(0) && !s.answer(6));
        s.answer(3);
        s.settle();
        s.answer(3);
        s.settle();
        // Previous on the fourth question goes back to the third; answering there moves on again.
        QCOMPARE(s.index(), 3);
        // The index goes back from 3 to 2 while the answer there is kept until it is replaced; the
        // 5 below overwrites the earlier 3, and the first answer stays 4.
        QVERIFY(s.previous());
        QCOMPARE(s.index(), 2);
        s.answer(5);
        QCOMPARE(s.settle(), FitAssessmentState::Settle::nextQuestion);
        QCOMPARE(s.index(), 3);
        QCOMPARE(s.answerOf(0), 4);
        QCOMPARE(s.answerOf(2), 5);
        // Three stored answers resume at index 3, so three steps back reach 0. The fourth call
        // must return false and leave the index alone instead of going negative.
        FitAssessmentState gap = FitAssessmentState::fromPartial(fitJson(R"({"respostas":{"problem":1,"sponsorship":1,"ambiguity":1}})"));
        QCOMPARE(gap.index(), 3);
        gap.previous();
        gap.previous();
        gap.previous();
        QVERIFY(!gap.previous());
        QCOMPARE(gap.index(), 0);
    }

    void fifthAnswerWithAGapStays()
    {
        // Only timing is open, so the step resumes at index 3 although openness is answered.
        // Settling there moves on to index 4 and does not score at once, even though all five are
        // now held; scoring is asked for when the last question is answered.
        FitAssessmentState s = FitAssessmentState::fromPartial(fitJson(R"({"respostas":{"problem":1,"sponsorship":1,"ambiguity":1,"openness":2}})"));
        QCOMPARE(s.index(), 3);
        s.answer(2);
        QCOMPARE(s.settle(), FitAssessmentState::Settle::nextQuestion);
        s.answer(2);
        QCOMPARE(s.settle(), FitAssessmentState::Settle::score);
        FitAssessmentState gap;
        // Leaves exactly one gap. The pass for index 2 settles without answering, which still
        // moves on to 3, and the last pass answers question 3 and arrives at 4.
        for (int i = 0; i < 4; ++i) {
            if (i != 2) gap.answer(3);
            gap.settle();
            if (i == 2) QCOMPARE(gap.index(), 3);
        }
        QCOMPARE(gap.index(), 4);
        // The fifth answered while the third has none: nothing to score, the step stays.
        QVERIFY(gap.answer(3));
        // Settling on the last question has two outcomes: score when all five answers are held,
        // stay when one is absent. Here index 2 has none, so the index must remain 4.
        QCOMPARE(gap.settle(), FitAssessmentState::Settle::stay);
        QCOMPARE(gap.index(), 4);
    }

    // Scoring: one request at a time; a reply for answers changed since it was asked is dropped, so
    // the verdict shown (and what Continue saves) always belongs to the answers held.
    void staleScoringReplyIsDropped()
    {
        FitAssessmentState s;
        answerAll(s, 4);
        // The number returned identifies the request. It has to be handed back with the reply or
        // the failure, which is how a late one is told from the current one.
        const std::optional<quint64> first = s.beginScoring();
        QVERIFY(first);
        QVERIFY2(!s.beginScoring(), "one scoring request at a time");
        // The requester changes the fifth answer while the request runs.
        QVERIFY(s.answer(1));
        // The state asks for scoring even though the first request is still running, but it starts
        // nothing itself; beginScoring() is the gate that allows one at a time.
        QCOMPARE(s.settle(), FitAssessmentState::Settle::score);
        // Dropping the reply also frees the slot: the beginScoring() below succeeds without
        // another call in between.
        QCOMPARE(s.acceptScore(*first, fitJson(R"({"verdict":"RACE","canProceed":true})")), FitAssessmentState::Scored::dropped);
        QVERIFY(!s.result());
        QVERIFY(!s.canContinue());
        QVERIFY2(s.wantsScoring(), "the answers held are scored next");
        const std::optional<quint64> second = s.beginScoring();
        // A fresh number is needed so that a repeated or late reply to the first request cannot
        // pass for an answer to the second.
        QVERIFY(second && *second != *first);
        QCOMPARE(s.acceptScore(*second, fitJson(R"({"verdict":"QUALIFYING","canProceed":true})")), FitAssessmentState::Scored::shown);
        // The accepted verdict both opens Continue and settles the need for scoring; until an
        // answer changes there is nothing new to ask.
        QVERIFY(s.canContinue());
        QVERIFY(!s.wantsScoring());
        // A failure of a stale request is not reported; one of the current answers is.
        const std::optional<quint64> third = (s.restart(), answerAll(s, 2), s.beginScoring());
        QVERIFY(third);
        // True tells the caller to report the failure. It also ends the request, so the same
        // answers can be scored again by the fourth request without answering anything anew.
        QVERIFY(s.scoringFailed(*third));
        QVERIFY(!s.scoring());
        const std::optional<quint64> fourth = s.beginScoring();
        // Changing the answer is enough to make the fourth request stale; the transition need not
        // settle first, and the failure then returns false.
        s.answer(3);
        QVERIFY(!s.scoringFailed(*fourth));
    }

    // The gate is the boolean canProceed alone: the verdict's own cleared flag does not decide. A
    // key that is absent or holds text counts as false.
    void continueNeedsCanProceed_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("canContinue");
        QTest::newRow("race, true") << QByteArray(R"({"verdict":"RACE","canProceed":true})") << true;
        QTest::newRow("not ready, false") << QByteArray(R"({"verdict":"NOT_READY","canProceed":false})") << false;
        QTest::newRow("not ready, true: the reply decides") << QByteArray(R"({"verdict":"NOT_READY","canProceed":true})") << true;
        QTest::newRow("race, missing") << QByteArray(R"({"verdict":"RACE"})") << false;
        QTest::newRow("race, text") << QByteArray(R"({"verdict":"RACE","canProceed":"true"})") << false;
    }
    void continueNeedsCanProceed()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, canContinue);
        FitAssessmentState s;
        answerAll(s, 3);
        // The optional may be dereferenced here because answerAll left all five answers held and
        // no request has been started.
        s.acceptScore(*s.beginScoring(), fitJson(reply.constData()));
        QCOMPARE(s.canContinue(), canContinue);
        // Saving can begin exactly when Continue is allowed, so a caller that skips canContinue()
        // is still refused. This call also marks a save as running, which is what the next line
        // relies on.
        QCOMPARE(s.beginSaving().has_value(), canContinue);
        if (canContinue) QVERIFY2(!s.beginSaving(), "one save at a time");
    }

    void restartKeepsNameAndVertical()
    {
        FitAssessmentState s;
        // The blanks are typed on purpose: trimming happens when the name is read through
        // trimmedCompany(), and must still give "Acme" after the restart.
        s.setCompany(u" Acme "_s);
        s.toggleVertical(u"BFSI"_s);
        answerAll(s, 5);
        s.acceptScore(*s.beginScoring(), fitJson(R"({"verdict":"CHAMPIONSHIP","canProceed":true})"));
        s.restart();
        // The restart clears the answers, the position and the verdict together. A verdict left
        // behind would no longer match the answers held.
        QCOMPARE(s.answeredCount(), 0);
        QCOMPARE(s.index(), 0);
        QVERIFY(!s.result());
        QCOMPARE(s.trimmedCompany(), u"Acme"_s);
        QCOMPARE(s.vertical(), u"BFSI"_s);
        s.toggleVertical(u"BFSI"_s);
        QVERIFY2(!s.vertical(), "choosing the chosen vertical clears it");
    }

    void recordsForTheFlow_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QByteArray>("partial");
        QTest::newRow("nothing") << 0 << "" << "" << QByteArray();
        // A record exists only if there is an answer or a name that is not blank. A chosen
        // vertical alone is not enough, as the next row shows.
        QTest::newRow("only blanks") << 0 << "   " << "" << QByteArray();
        QTest::newRow("only a vertical") << 0 << "" << "BFSI" << QByteArray();
        // Keys for things not given are left out: no vertical here, no organizacao in the next
        // row. The respostas object is always written in a record, even when empty.
        QTest::newRow("a name") << 0 << " Acme " << "" << QByteArray(R"({"organizacao":"Acme","respostas":{}})");
        QTest::newRow("two answers and a vertical") << 2 << "" << "ERU"
                                                    << QByteArray(R"({"respostas":{"problem":2,"sponsorship":2},"vertical":"ERU"})");
    }
    void recordsForTheFlow()
    {
        QFETCH(int, answers);
        QFETCH(QString, company);
        QFETCH(QString, vertical);
        QFETCH(QByteArray, partial);
        FitAssessmentState s;
        s.setCompany(company);
        // An empty string stands for "no vertical chosen" in the rows, so it is not passed to the
        // toggle.
        if (!vertical.isEmpty()) s.toggleVertical(vertical);
        for (int i = 0; i < answers; ++i) {
            s.answer(2);
            s.settle();
        }
        const std::optional<QJsonObject> record = s.partialRecord();
        // No record is mapped to an empty byte array, which cannot collide with a real record,
        // since even an empty object prints as {}.
        QCOMPARE(record ? QJsonDocument(*record).toJson(QJsonDocument::Compact) : QByteArray(), partial);
        // The fit record: the save reply with the trimmed name typed here and the vertical chosen.
        const QJsonObject fit = s.fitRecord(fitJson(R"({"id":"fit-1","verdict":"RACE","organizationName":"Backend Inc"})"));
        QCOMPARE(fit.value(u"id"_s).toString(), u"fit-1"_s);
        // The name typed in the step replaces the reply's "Backend Inc", also when it is blank:
        // the rows without a name expect an empty string here.
        QCOMPARE(fit.value(u"organizationName"_s).toString(), company.trimmed());
        QCOMPARE(fit.value(u"vertical"_s).toString(), vertical);
    }

    // ---- the reveal's frames ----------------------------------------------------------------

    void sparks_data()
    {
        // Only the championship gets the larger burst; a verdict outside the table still gets the
        // default 20 and not none.
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("count");
        QTest::newRow("championship") << "CHAMPIONSHIP" << 34;
        QTest::newRow("race") << "RACE" << 20;
        QTest::newRow("qualifying") << "QUALIFYING" << 20;
        QTest::newRow("not ready") << "NOT_READY" << 20;
        QTest::newRow("outside") << "PODIUM" << 20;
    }
    void sparks()
    {
        QFETCH(QString, verdict);
        QFETCH(int, count);
        const reveal::Plan plan = reveal::planFor(verdict);
        const QList<reveal::Spark> sparks = reveal::makeSparks(plan.sparkCount);
        QCOMPARE(sparks.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(sparks[i].white, i % 3 == 0);
            // i is cast first because i / count in integers would be 0 for all sparks. The sparks
            // are spread evenly around the circle, then shifted by up to 0.35 radians: with 20
            // sparks the step is about 0.314, so neighbours may overlap but no large hole opens.
            const double base = double(i) / count * 2 * std::numbers::pi;
            QVERIFY(sparks[i].angle >= base && sparks[i].angle < base + 0.35);
            QVERIFY(sparks[i].distance >= 60 && sparks[i].distance < 140);
            QVERIFY(sparks[i].size >= 1.8 && sparks[i].size < 4.4);
            QVERIFY(sparks[i].delay >= 0 && sparks[i].delay < 0.14);
        }
    }

    void sparkFlight_data()
    {
        // With the spark's delay of 0.1, opacity is 1 - (p - 0.1) / 0.9. At 0.55 that is 1 - 0.45
        // / 0.9 = 0.5. At p = 0.1 the flight has not begun and at 1 it has faded out, so neither
        // yields a dot.
        QTest::addColumn<double>("p");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("opacity");
        QTest::newRow("0") << 0.0 << false << 0.0;
        QTest::newRow("at its delay") << 0.1 << false << 0.0;
        QTest::newRow("just past its delay") << 0.11 << true << 1 - 0.01 / 0.9;
        QTest::newRow("half way") << 0.55 << true << 0.5;
        QTest::newRow("end") << 1.0 << false << 0.0;
    }
    void sparkFlight()
    {
        QFETCH(double, p);
        QFETCH(bool, drawn);
        QFETCH(double, opacity);
        const QList<reveal::Spark> one{{0, 100, 4, true, 0.1}};
        const QList<scene::Dot> dots = reveal::sparkDots(one, QPointF(10, 20), p);
        // A spark that is waiting or finished is left out of the list, not returned with opacity
        // 0, so the dots must be counted before dots[0] is read.
        QCOMPARE(dots.size(), drawn ? 1 : 0);
        if (drawn) {
            QVERIFY(qAbs(dots[0].opacity - opacity) < 1e-9);
            QVERIFY(dots[0].center.x() > 10);  // angle 0 flies right
        }
    }

    void countRoundsHalvesUp()
    {
        // 25 * 0.5 is 12.5 and must give 13; rounding halves to even would give 12. The next two
        // lines cover 0.5, which becomes 1, and 0.25, which becomes 0.
        QCOMPARE(reveal::roundedCount(25, 0.5), 13);
        QCOMPARE(reveal::roundedCount(25, 0.02), 1);  // 0.5
        QCOMPARE(reveal::roundedCount(25, 0.01), 0);
    }

    void cardFrames_data()
    {
        // A count, textOpacity or scale of -1 means that the value is not checked in that row,
        // because it is on its way between two known values.
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("textOpacity");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("wave");
        QTest::addColumn<bool>("shaking");
        QTest::addColumn<bool>("sheen");
        QTest::newRow("start") << "RACE" << 19 << 0.0 << 0 << 0.0 << 1.0 << false << false << false;
        QTest::newRow("verdict lands") << "RACE" << 19 << 0.5 << 0 << 0.0 << 1.0 << false << false << false;
        QTest::newRow("counting") << "RACE" << 19 << 0.6 << -1 << -1.0 << 1.0 << true << true << false;
        QTest::newRow("wave gone") << "RACE" << 19 << 0.8 << -1 << -1.0 << 1.0 << false << true << false;
        // Sampled just past 0.86, where the number jumps to about 1.35 times its size; at 0.8 the
        // scale is still 1 and by the end it is back there.
        QTest::newRow("pop starts") << "RACE" << 19 << 0.8601 << -1 << -1.0 << 1.35 << false << true << false;
        // The count has to reach the full total by 0.9, before the card's animation ends, so the
        // final number stands still for the last part.
        QTest::newRow("full total") << "RACE" << 19 << 0.9 << 19 << -1.0 << -1.0 << false << true << false;
        QTest::newRow("end") << "RACE" << 19 << 1.0 << 19 << 1.0 << 1.0 << false << true << false;
        QTest::newRow("zero total") << "CHAMPIONSHIP" << 0 << 0.95 << 0 << -1.0 << -1.0 << false << true << true;
        // This pair brackets the start of the sheen: absent at 0.68, present at 0.7. The RACE rows
        // never expect one, so it depends on the verdict as well as on progress.
        QTest::newRow("sheen before") << "CHAMPIONSHIP" << 25 << 0.68 << -1 << -1.0 << 1.0 << true << true << false;
        QTest::newRow("sheen") << "CHAMPIONSHIP" << 25 << 0.7 << -1 << -1.0 << 1.0 << true << true << true;
        QTest::newRow("not ready does not shake") << "NOT_READY" << 8 << 0.6 << -1 << -1.0 << 1.0 << true << false << false;
        QTest::newRow("outside the table does not shake") << "PODIUM" << 8 << 0.6 << -1 << -1.0 << 1.0 << true << false << false;
    }
    void cardFrames()
    {
        QFETCH(QString, verdict);
        QFETCH(int, total);
        QFETCH(double, v);
        QFETCH(int, count);
        QFETCH(double, textOpacity);
        QFETCH(double, scale);
        QFETCH(bool, wave);
        QFETCH(bool, shaking);
        QFETCH(bool, sheen);
        const QSizeF card(400, 300);
        const reveal::CardFrame f = reveal::cardFrame(reveal::planFor(verdict), total, v, card);
        if (count >= 0) QCOMPARE(f.countedScore, count);
        if (textOpacity >= 0) QVERIFY(qAbs(f.textOpacity - textOpacity) < 1e-9);
        // The drop is tied to the opacity and checked in all rows: 12 below its place when
        // invisible, 0 when fully shown. Changing one curve alone would break this.
        QVERIFY(qAbs(f.textDrop - (1 - f.textOpacity) * 12) < 1e-9);
        // The tolerance is wide because the pop is sampled shortly after its start, when the scale
        // may already have moved a little from 1.35. The message prints the actual scale.
        if (scale >= 0) QVERIFY2(qAbs(f.scoreScale - scale) < 1e-2, qPrintable(QString::number(f.scoreScale)));
        QCOMPARE(f.wave.has_value(), wave);
        if (f.wave) {
            // The centre is expected at half of the card's width, 200 of 400. For this width the
            // radius must stay below 400 * 0.55 + 20 = 240.
            QCOMPARE(f.wave->center, QPointF(200, 114));
            QVERIFY(f.wave->radius > 20 && f.wave->radius < 400 * 0.55 + 20);
        }
        QCOMPARE(f.shakeX != 0, shaking);
        // The plan's shake value is the limit in both directions, so the card never moves further
        // sideways than its verdict allows.
        QVERIFY(qAbs(f.shakeX) <= reveal::planFor(verdict).shake);
        QCOMPARE(f.sheenShift.has_value(), sheen);
    }

    void pitBoard()
    {
        const reveal::PitBoardFrame start = reveal::pitBoardFrame(0);
        // The board drops in from above: y grows downwards, so it travels from -78 to the -18
        // checked at 0.35, a way of 60.
        QCOMPARE(start.boardCenter, QPointF(0, -78));
        QCOMPARE(start.lampOpacity, (std::array<double, 3>{0, 0, 0}));
        QCOMPARE(start.arrowFraction, 0.0);
        const reveal::PitBoardFrame landed = reveal::pitBoardFrame(0.35);
        QVERIFY(qAbs(landed.boardCenter.y() + 18) < 1e-6);
        // The lamps light one after another from 0.30, 0.43 and 0.56.
        const reveal::PitBoardFrame second = reveal::pitBoardFrame(0.5);
        // At 0.5 the first lamp has had 0.2 to light up and the second 0.07, while the third does
        // not start until 0.56 and must be exactly 0.
        QVERIFY(second.lampOpacity[0] > 0.8 && second.lampOpacity[1] > 0 && second.lampOpacity[2] == 0);
        const reveal::PitBoardFrame end = reveal::pitBoardFrame(1.0);
        // Checked as a band, so the final brightness of the lamps may vary between 0.5 and 0.85,
        // but none may be dark at the end.
        for (double lamp : end.lampOpacity) QVERIFY(lamp > 0.5 && lamp <= 0.85);
        QCOMPARE(end.arrowFraction, 1.0);
        // The swing must have died out by the last frame, otherwise the board would freeze at a
        // tilt; the tolerance absorbs rounding in the curve.
        QVERIFY(qAbs(end.swing) < 1e-9);
    }

    void quickLap_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<bool>("car");
        QTest::addColumn<double>("lap");
        QTest::addColumn<bool>("pulse");
        QTest::newRow("start") << 0.0 << false << 0.0 << false;
        // The lap fills the first 0.72 of the progress, so 0.36 is its middle. The car is hidden
        // at both ends, at 0 and again at 0.72.
        QTest::newRow("half the lap") << 0.36 << true << 0.5 << false;
        QTest::newRow("lap done") << 0.72 << false << 1.0 << false;
        QTest::newRow("pulse") << 0.86 << false << 1.0 << true;
        QTest::newRow("end") << 1.0 << false << 1.0 << true;
    }
    void quickLap()
    {
        QFETCH(double, v);
        QFETCH(bool, car);
        QFETCH(double, lap);
        QFETCH(bool, pulse);
        const reveal::QuickLapFrame f = reveal::quickLapFrame(v);
        QCOMPARE(f.carShown, car);
        QVERIFY(qAbs(f.lap - lap) < 0.03);  // the curve is nearly symmetric
        // The hand is derived from the eased lap and not from v, so it stays in step with the car:
        // half a lap is half a turn, pi.
        QVERIFY(qAbs(f.handAngle - 2 * std::numbers::pi * f.lap) < 1e-9);
        QCOMPARE(f.pulse.has_value(), pulse);
    }

    void startLights_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("lit");
        QTest::addColumn<bool>("burst");
        QTest::addColumn<int>("lines");
        QTest::newRow("dark") << 0.0 << 0 << false << 0;
        QTest::newRow("first") << 0.07 << 1 << false << 0;
        QTest::newRow("three") << 0.3 << 3 << false << 0;
        QTest::newRow("all five") << 0.5 << 5 << false << 0;
        // The lights going out and the burst belong together: five are lit at 0.5, and at 0.6 none
        // is while the burst has begun. The speed lines follow later.
        QTest::newRow("lights out") << 0.6 << 0 << true << 0;
        QTest::newRow("speed lines") << 0.7 << 0 << true << 7;
    }
    void startLights()
    {
        QFETCH(double, v);
        QFETCH(int, lit);
        QFETCH(bool, burst);
        QFETCH(int, lines);
        const reveal::StartLightsFrame f = reveal::startLightsFrame(v);
        // Only the number of lit lamps is checked, not which ones. The cast is there because
        // std::count returns the iterator's difference type and QCOMPARE wants both sides to have
        // one type.
        QCOMPARE(int(std::count(f.lit.begin(), f.lit.end(), true)), lit);
        QCOMPARE(f.burst.has_value(), burst);
        if (f.burst) QVERIFY(f.burst->radius >= 30);
        QCOMPARE(f.speedLines.size(), lines);
    }

    void trophy_data()
    {
        // An outline of -1 stands for "strictly between 0 and 1", which the test checks as a
        // range, not as a value to skip.
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("outline");
        QTest::addColumn<bool>("glint");
        QTest::addColumn<bool>("filled");
        QTest::newRow("start") << 0.0 << 0.0 << false << false;
        QTest::newRow("drawing") << 0.3 << -1.0 << false << false;
        // The fill may start only once the outline is closed: at 0.3 there is none, and at 0.58
        // the outline is complete and the fill is already above 0.
        QTest::newRow("outline complete") << 0.58 << 1.0 << false << true;
        QTest::newRow("glint") << 0.68 << 1.0 << true << true;
        QTest::newRow("glint gone") << 0.78 << 1.0 << false << true;
        QTest::newRow("end") << 1.0 << 1.0 << false << true;
    }
    void trophy()
    {
        QFETCH(double, v);
        QFETCH(double, outline);
        QFETCH(bool, glint);
        QFETCH(bool, filled);
        const reveal::TrophyFrame f = reveal::trophyFrame(v);
        if (outline >= 0) QVERIFY(qAbs(f.outlineFraction - outline) < 1e-6);
        else QVERIFY(f.outlineFraction > 0 && f.outlineFraction < 1);
        QCOMPARE(f.glint.has_value(), glint);
        QCOMPARE(f.fillOpacity > 0, filled);
        // 0.22 is the most the fill may reach, so the trophy stays translucent; the small addition
        // only allows for floating-point rounding.
        QVERIFY(f.fillOpacity <= 0.22 + 1e-9);
    }

    // ---- the celebration's frames -----------------------------------------------------------

    void celebrationParticles()
    {
        const QList<celebration::Particle> list = celebration::makeParticles();
        QCOMPARE(list.size(), 26);
        int accent = 0;
        for (int i = 0; i < list.size(); ++i) {
            QCOMPARE(list[i].accent, i % 3 == 0);
            // Adding the bool counts the accented particles. Of the indices 0 to 25, every third
            // from 0 to 24 is accented, which makes 9.
            accent += list[i].accent;
            const double base = i / 26.0 * 2 * std::numbers::pi;
            QVERIFY(list[i].angle >= base && list[i].angle < base + 0.4);
            QVERIFY(list[i].distance >= 70 && list[i].distance < 130);
            QVERIFY(list[i].delay >= 0 && list[i].delay < 0.12);
        }
        QCOMPARE(accent, 9);
        // Four draws per particle, in order: angle, distance, radius, delay.
        const QList<celebration::Particle> fixed = celebration::makeParticles(randomSequence({0.5, 0.5, 0.5, 0.5}));
        // The first particle has base angle 0, so its values show the ranges directly: 0.5 * 0.4 =
        // 0.2, then 70 + 0.5 * 60 = 100, and for the delay 0.5 * 0.12 = 0.06. Drawing in another
        // order would still use four numbers but shift them for uneven sequences.
        QCOMPARE(fixed[0].angle, 0.2);
        QCOMPARE(fixed[0].distance, 100.0);
        QCOMPARE(fixed[0].radius, 3.4);
        QCOMPARE(fixed[0].delay, 0.06);
    }

    void celebrationFrames_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("disc");  // -1: between 0 and the overshoot
        QTest::addColumn<bool>("ring");
        QTest::addColumn<double>("check");
        QTest::addColumn<int>("particles");
        QTest::addColumn<double>("text");
        QTest::newRow("start") << 0.0 << 0.0 << false << 0.0 << 0 << 0.0;
        QTest::newRow("ring starts") << 0.3 << -1.0 << true << -1.0 << 0 << 0.0;
        // At 0.6 all 26 particles are in mid-flight and the check is fully drawn, while the text
        // is still unchecked at -1. At 0.3 the particles are only about to start, so none is
        // listed.
        QTest::newRow("disc settled, check drawn") << 0.6 << 34.0 << true << 1.0 << 26 << -1.0;
        QTest::newRow("end") << 1.0 << 34.0 << false << 1.0 << 0 << 1.0;
    }
    void celebrationFrames()
    {
        QFETCH(double, t);
        QFETCH(double, disc);
        QFETCH(bool, ring);
        QFETCH(double, check);
        QFETCH(int, particles);
        QFETCH(double, text);
        // Every particle without delay: all fly from 0.3 to 0.9.
        const QList<celebration::Particle> list = celebration::makeParticles(randomSequence({}));
        // An empty sequence hands out only zeros, so the delays are 0 and the particles appear and
        // vanish together. With random delays the expected counts of 0 or 26 would not be stable.
        const celebration::Frame f = celebration::frameAt(list, t);
        if (disc >= 0) QVERIFY(qAbs(f.discRadius - disc) < 1e-6);
        else QVERIFY(f.discRadius > 0);
        QCOMPARE(f.shock.has_value(), ring);
        if (check >= 0) QVERIFY(qAbs(f.checkFraction - check) < 1e-6);
        else QVERIFY(f.checkFraction > 0 && f.checkFraction < 1);
        QCOMPARE(f.particles.size(), particles);
        if (text >= 0) QCOMPARE(f.textOpacity, text);
        // The same link between opacity and drop as on the reveal card, but with a way of 10
        // instead of 12.
        QVERIFY(qAbs(f.textDrop - (1 - f.textOpacity) * 10) < 1e-9);
    }

    void discOvershoots()
    {
        double most = 0;
        // Samples the growth from 0 to 0.45 in steps of 0.01 and keeps the peak, because the exact
        // moment of the overshoot does not matter. An empty particle list is enough, as the disc
        // does not depend on it.
        for (int i = 0; i <= 45; ++i) most = std::max(most, celebration::frameAt({}, i / 100.0).discRadius);
        QVERIFY2(most > 34.5, "the disc grows a little past 34 before it settles");
    }

    // ---- reduced motion ---------------------------------------------------------------------

    void reducedMotionPreference()
    {
        // Motion keeps static state that an earlier test may have changed, so the switch is turned
        // on and the preference read again from this test's fresh store before the default is
        // checked.
        Motion::setEnabled(true);
        Motion::reloadPreference();
        QVERIFY2(!Motion::reducedMotion(), "off by default");
        QVERIFY(Motion::enabled());
        Motion::setReducedMotion(true);
        // The setter writes through to the store at once, so the choice is there for the next
        // reloadPreference().
        QCOMPARE(env->prefs->values.value(QString::fromLatin1(Motion::kReducedPreference)), QVariant(true));
        QVERIFY(!Motion::enabled());
        // With motion off, durations collapse to 0, so code that asks for 260 gets an immediate
        // change without a branch of its own.
        QCOMPARE(Motion::duration(260), 0);
        Motion::setReducedMotion(false);
        Motion::reloadPreference();
        QVERIFY(Motion::enabled());
        // A still mode holds motion off while its screen lives.
        {
            // The hold is bound to the object's lifetime. The inner scope destroys the object, and
            // motion must come back without any call to release it.
            QObject kiosk;
            Motion::holdStill(&kiosk);
            QVERIFY(!Motion::enabled());
        }
        QVERIFY(Motion::enabled());
        // A stored preference is read back; a failing store leaves motion on.
        env->prefs->values.insert(QString::fromLatin1(Motion::kReducedPreference), true);
        // The value was put straight into the store behind Motion's back, so it takes effect only
        // with this reload.
        Motion::reloadPreference();
        QVERIFY(!Motion::enabled());
        // The stored value is still true and reduced motion is in force at this point, so the
        // check proves that a failed read returns to the default and does not keep the last known
        // preference.
        env->prefs->failReads = true;
        Motion::reloadPreference();
        QVERIFY(Motion::enabled());
        env->prefs->failReads = false;
        env->prefs->values.clear();
        // Leaves Motion's static state at the default for tests that run later; emptying the store
        // alone would not change what was last read.
        Motion::reloadPreference();
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included here,
// after the class. Without that include the meta-object code would be undefined at link time.
ORVO_TEST_GUILESS_MAIN(TestFitRules)
#include "tst_fit_rules.moc"
