#pragma once

#include "core/json_body.h"

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// A scoring reply of the fit assessment (POST /api/fit/preview) as the step shows it. Texts of a
// verdict of the table come from the table, in the current language; a verdict outside it keeps
// the reply's own texts (empty when missing) and the grey style.
struct FitPreview {
    struct Coaching {
        QString label;  // the dimension's label, translated
        QString score;  // the item's score as sent
        QString tip;    // the client's tip for the dimension, or the item's own, translated
    };

    QString verdict;         // as sent; empty when missing
    bool knownVerdict = false;
    int total = 0;           // truncated; 0 when missing
    bool canProceed = false; // only a literal true
    QString callSign, headline, path, body;
    QStringList nextMoves;
    QColor color;
    QString icon;
    QList<Coaching> coaching;

    static FitPreview fromJson(const QJsonObject& reply);
    // The score of dimension `key` from the reply's "answers", truncated; 0 when missing.
    int scoreOf(const QString& key) const { return scores.value(key, 0); }
    // The verdict the reveal plays: the reply's, or NOT_READY when it has none.
    QString revealVerdict() const { return verdict.isEmpty() ? QStringLiteral("NOT_READY") : verdict; }

    QHash<QString, int> scores;
};

// The colour of a dimension's score chip: emerald for 4 or more, orange for 3, red below.
QColor dimensionScoreColor(int score);

// The fit assessment step's state, without widgets: the answers (in the order first given), the
// client's name and vertical, the current question, the transition lock, the scoring reply and the
// scoring and saving flags. Every change of the answers counts up `revision`; a scoring reply is
// shown only for the revision it was asked for, so a verdict on screen always belongs to the answers
// that will be saved.
class FitAssessmentState {
public:
    // What happens when the transition after a tap ends.
    enum class Settle { nextQuestion, score, stay };
    // What became of a scoring reply.
    enum class Scored { shown, dropped };

    // A fresh state, seeded by the partial record the flow kept ("respostas", "organizacao",
    // "vertical"): numeric answers are copied (truncated), anything else skipped; the question is
    // the first without an answer (the last when all have one).
    static FitAssessmentState fromPartial(const std::optional<QJsonObject>& partial);

    const JsonBody& answers() const { return answers_; }
    QJsonObject answersJson() const { return answers_.toObject(); }
    std::optional<int> answerOf(int question) const;
    int answeredCount() const { return int(answers_.keys().size()); }
    bool complete() const;
    int index() const { return index_; }
    bool locked() const { return locked_; }
    bool scoring() const { return scoring_; }
    bool saving() const { return saving_; }
    quint64 revision() const { return revision_; }
    const std::optional<QJsonObject>& result() const { return result_; }
    // Whether the reply held lets the requester go on (its "canProceed" is true).
    bool canContinue() const;

    QString company() const { return company_; }
    void setCompany(const QString& name) { company_ = name; }
    QString trimmedCompany() const { return company_.trimmed(); }
    std::optional<QString> vertical() const { return vertical_; }
    // Chooses `key`; choosing the chosen one clears the choice.
    void toggleVertical(const QString& key);

    // A tap on option `value` of the current question: stores it, drops the result and sets the
    // lock. False (nothing changes) while the lock is set or for a value outside 1..5.
    bool answer(int value);
    // The end of the transition after a tap: releases the lock and says what comes next.
    Settle settle();
    // Previous: back one question, dropping the result; false on the first question.
    bool previous();
    // Answer again / Start over: answers and result go, name and vertical stay.
    void restart();

    // Starts scoring when all five are answered and none runs; the ticket to hand back with the reply.
    std::optional<quint64> beginScoring();
    // The reply for `ticket`: shown when the answers are still those it scored, else dropped.
    Scored acceptScore(quint64 ticket, const QJsonObject& reply);
    // The request for `ticket` failed; true when the failure concerns the answers held (to report).
    bool scoringFailed(quint64 ticket);
    // Whether the answers held should be scored now: complete, on the last question, no lock, no
    // request running and no result (after a stale reply was dropped).
    bool wantsScoring() const;

    // Starts saving (Continue) when a result that allows going on is held and nothing is saved yet.
    std::optional<quint64> beginSaving();
    void savingEnded() { saving_ = false; }

    // The partial record for the flow's draft; none when no answer and no name are held.
    std::optional<QJsonObject> partialRecord() const;
    // The fit record from the save reply: the reply with "organizationName" (the trimmed name) and
    // "vertical" (when chosen) set.
    QJsonObject fitRecord(const QJsonObject& saved) const;

private:
    JsonBody answers_;
    QString company_;
    std::optional<QString> vertical_;
    int index_ = 0;
    bool locked_ = false;
    bool scoring_ = false;
    bool saving_ = false;
    quint64 revision_ = 0;
    std::optional<QJsonObject> result_;
};

}  // namespace orvo
