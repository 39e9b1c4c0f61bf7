/*
 * Turns the scoring reply's JSON into display values and moves the questionnaire forward as a
 * small state machine with no timers or requests of its own. A tap goes through answer(), which
 * locks, and then settle(), which unlocks and advances or asks for a score. beginScoring() hands
 * out the current revision as a ticket, and acceptScore() or scoringFailed() must get it back,
 * since they also clear the running flag. A held result that allows going on opens beginSaving(),
 * and partialRecord() writes the keys that fromPartial() reads.
 */
#include "booking_flow/fit_assessment_state.h"

#include "booking_flow/fit_palette.h"
#include "booking_flow/fit_questions.h"
#include "bookings/fit_verdict.h"
#include "core/json_fields.h"
#include "core/l10n/l10n.h"

#include <QJsonArray>
#include <cmath>
#include <limits>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// A number truncated towards zero; 0 for anything that is not a number.
int fitTruncated(const QJsonValue& value)
{
    return int(json::clampedWhole(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0));
}

QString replyText(const QJsonObject& reply, const QString& key)
{
    const QJsonValue v = reply.value(key);
    return v.isString() ? v.toString() : QString();
}

}  // namespace

FitPreview FitPreview::fromJson(const QJsonObject& reply)
{
    FitPreview p;
    p.verdict = replyText(reply, u"verdict"_s);
    p.total = fitTruncated(reply.value(u"total"_s));
    // Compared as a JSON value, so 1, the string "true" and a missing key all count as false.
    p.canProceed = reply.value(u"canProceed"_s) == QJsonValue(true);
    const QJsonObject scores = reply.value(u"answers"_s).toObject();
    for (auto it = scores.begin(); it != scores.end(); ++it) p.scores.insert(it.key(), fitTruncated(it.value()));
    const std::optional<FitVerdict> row = FitVerdict::find(p.verdict);
    p.knownVerdict = row.has_value();
    if (row) {
        p.callSign = row->callSign;
        p.headline = row->headline();
        p.path = row->path();
        p.body = row->body();
        p.nextMoves = row->nextMoves();
    } else {
        p.callSign = replyText(reply, u"callSign"_s);
        p.headline = replyText(reply, u"headline"_s);
        p.path = replyText(reply, u"path"_s);
        p.body = replyText(reply, u"body"_s);
        for (const QJsonValue& move : reply.value(u"nextMoves"_s).toArray())
            if (move.isString()) p.nextMoves << tr(move.toString());
    }
    p.color = FitVerdict::colorOf(p.verdict);
    p.icon = FitVerdict::iconOf(p.verdict);
    for (const QJsonValue& item : reply.value(u"coaching"_s).toArray()) {
        const QJsonObject o = item.toObject();
        const QString dimension = replyText(o, u"dimension"_s);
        const QJsonValue score = o.value(u"score"_s);
        // A missing or null score stays blank, so it cannot be mistaken for a scored 0.
        p.coaching.append({FitQuestion::labelOf(dimension),
                           score.isUndefined() || score.isNull() ? QString() : json::textForm(score),
                           FitQuestion::coachingTip(dimension, replyText(o, u"tip"_s))});
    }
    return p;
}

QColor dimensionScoreColor(int score)
{
    if (score >= 4) return fit_palette::scoreGood();
    if (score == 3) return fit_palette::scoreFair();
    return fit_palette::scorePoor();
}

FitAssessmentState FitAssessmentState::fromPartial(const std::optional<QJsonObject>& partial)
{
    FitAssessmentState s;
    if (!partial) return s;
    const QJsonObject given = partial->value(u"respostas"_s).toObject();
    for (auto it = given.begin(); it != given.end(); ++it)
        if (it.value().isDouble()) s.answers_.insert(it.key(), fitTruncated(it.value()));
    s.company_ = replyText(*partial, u"organizacao"_s);
    const QString vertical = replyText(*partial, u"vertical"_s);
    if (!vertical.isEmpty()) s.vertical_ = vertical;
    // The last question is the default for a full set of answers; the loop replaces it with the
    // first gap. With answers for problem, sponsorship and timing the index becomes 2, ambiguity.
    s.index_ = FitQuestion::kCount - 1;
    const auto& questions = FitQuestion::all();
    for (int i = 0; i < questions.size(); ++i) {
        if (!s.answers_.contains(questions[i].key)) {
            s.index_ = i;
            break;
        }
    }
    return s;
}

std::optional<int> FitAssessmentState::answerOf(int question) const
{
    const auto& questions = FitQuestion::all();
    if (question < 0 || question >= questions.size()) return std::nullopt;
    const QJsonValue v = answers_.value(questions[question].key);
    if (!v.isDouble()) return std::nullopt;
    return v.toInt();
}

bool FitAssessmentState::complete() const
{
    for (const FitQuestion& q : FitQuestion::all())
        if (!answers_.contains(q.key)) return false;
    return true;
}

bool FitAssessmentState::canContinue() const
{
    return result_ && result_->value(u"canProceed"_s) == QJsonValue(true);
}

void FitAssessmentState::toggleVertical(const QString& key)
{
    if (vertical_ == key) vertical_.reset();
    else vertical_ = key;
}

bool FitAssessmentState::answer(int value)
{
    // index_ stays put until settle(), so without the lock a second tap during the transition
    // would overwrite the answer just given.
    if (locked_ || value < 1 || value > FitQuestion::kMaxValue) return false;
    answers_.insert(FitQuestion::all().at(index_).key, value);
    // Counts up even when the same value is chosen again, so a reply still on its way goes stale
    // on any accepted tap.
    ++revision_;
    result_.reset();
    locked_ = true;
    return true;
}

FitAssessmentState::Settle FitAssessmentState::settle()
{
    locked_ = false;
    if (index_ < FitQuestion::kCount - 1) {
        ++index_;
        return Settle::nextQuestion;
    }
    // Scoring is asked for only from the last question, so changing an earlier answer leads
    // forward through the later ones first.
    return complete() ? Settle::score : Settle::stay;
}

bool FitAssessmentState::previous()
{
    if (index_ == 0) return false;
    --index_;
    result_.reset();
    return true;
}

void FitAssessmentState::restart()
{
    answers_ = JsonBody();
    // Counts on instead of going back to 0: with a ticket of 5 still out, the revision becomes 6
    // and the late reply no longer matches. scoring_ is left set until that reply or failure
    // arrives.
    ++revision_;
    result_.reset();
    index_ = 0;
    locked_ = false;
}

std::optional<quint64> FitAssessmentState::beginScoring()
{
    if (!complete() || scoring_) return std::nullopt;
    scoring_ = true;
    return revision_;
}

FitAssessmentState::Scored FitAssessmentState::acceptScore(quint64 ticket, const QJsonObject& reply)
{
    // Cleared before the ticket is compared; otherwise a stale reply would leave scoring_ set and
    // beginScoring() would keep refusing.
    scoring_ = false;
    if (ticket != revision_) return Scored::dropped;
    result_ = reply;
    return Scored::shown;
}

bool FitAssessmentState::scoringFailed(quint64 ticket)
{
    scoring_ = false;
    return ticket == revision_;
}

bool FitAssessmentState::wantsScoring() const
{
    return complete() && index_ == FitQuestion::kCount - 1 && !locked_ && !scoring_ && !result_;
}

std::optional<quint64> FitAssessmentState::beginSaving()
{
    if (!canContinue() || saving_) return std::nullopt;
    saving_ = true;
    return revision_;
}

std::optional<QJsonObject> FitAssessmentState::partialRecord() const
{
    // A chosen vertical alone does not make a record worth keeping.
    if (answers_.isEmpty() && trimmedCompany().isEmpty()) return std::nullopt;
    QJsonObject record{{u"respostas"_s, answersJson()}};
    if (!trimmedCompany().isEmpty()) record.insert(u"organizacao"_s, trimmedCompany());
    if (vertical_) record.insert(u"vertical"_s, *vertical_);
    return record;
}

QJsonObject FitAssessmentState::fitRecord(const QJsonObject& saved) const
{
    // Starts from a copy of the save reply, so its other fields survive; without a chosen
    // vertical, one sent in the reply stays too.
    QJsonObject record = saved;
    record.insert(u"organizationName"_s, trimmedCompany());
    if (vertical_) record.insert(u"vertical"_s, *vertical_);
    return record;
}

}  // namespace orvo
