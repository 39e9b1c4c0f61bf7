/*
 * Holds the questionnaire's fixed content and the lookups from a dimension key to its label or
 * tip. The scoring preview sends reply keys through labelOf() and coachingTip(), while the
 * assessment state walks all() by index and stores each answer under the entry's key. Texts are
 * produced by functions at each call, so a language change shows up without rebuilding the list.
 */
#include "booking_flow/fit_questions.h"

#include "core/l10n/l10n.h"

namespace orvo {

using namespace Qt::StringLiterals;

const QList<FitQuestion>& FitQuestion::all()
{
    // Built once, on the first call, and kept for the rest of the run, so references to it stay
    // valid. Strings stored here directly would freeze in the language of that first call. The
    // lambdas must capture nothing, since they convert to plain function pointers. The number of
    // entries must equal kCount: the state takes the last index from kCount but checks
    // completeness over this list. Keys also name the answers in kept drafts, so a renamed key
    // would leave the old answer unmatched.
    static const QList<FitQuestion> questions{
        {u"problem"_s, [] { return tr(u"Problem"_s); }, [] { return tr(u"How does the Client view the problem?"_s); },
         [] {
             // The adjacent literals join into one string before the lookup, so the text table is
             // asked for the whole sentence.
             return tr(u"The more open the problem is, the stronger the fit for exploratory discovery, ideation and "
                       "solution shaping."_s);
         },
         [] {
             // The position is the score: the first text belongs to value 1 and the fifth to value
             // 5, so swapping two lines would change what stored answers mean.
             return QStringList{
                 tr(u"The Client already has a solution in mind and is only looking for validation."_s),
                 tr(u"The Client has a preferred solution and is open to only limited adjustments."_s),
                 tr(u"The Client understands the problem but is still evaluating a few alternative paths."_s),
                 tr(u"The Client has a clear understanding of the opportunity space but wants to explore different "
                    "solution approaches."_s),
                 tr(u"The problem remains largely undefined, and there is no clear view of the methodology or "
                    "technology required to solve it."_s)};
         },
         u"help_outline"_s},
        {u"sponsorship"_s, [] { return tr(u"Sponsorship"_s); },
         [] { return tr(u"Is there genuine executive sponsorship?"_s); },
         [] {
             return tr(u"Orvo needs executive mandate to convert hypotheses into decisions after the engagement."_s);
         },
         [] {
             return QStringList{
                 tr(u"Isolated initiative with no mandate to drive decisions afterward. No C-level involvement."_s),
                 tr(u"There is interest from a business area, but no identified executive sponsor."_s),
                 tr(u"An executive sponsor exists but participates only occasionally."_s),
                 tr(u"A senior executive actively follows the initiative and helps remove relevant barriers."_s),
                 tr(u"A C-level executive is engaged, present and has decision-making authority over the domain."_s)};
         },
         u"stars"_s},
        {u"ambiguity"_s, [] { return tr(u"Ambiguity"_s); },
         [] { return tr(u"What is the Client's tolerance for ambiguity?"_s); },
         [] {
             return tr(u"Fit increases when the Client understands that the output may be testable learning, not a "
                       "fixed scope."_s);
         },
         [] {
             return QStringList{
                 tr(u"Expects a fully defined deliverable, including scope, timeline and pricing at the end of the "
                    "engagement."_s),
                 tr(u"Accepts limited exploration but still expects near-complete predictability."_s),
                 tr(u"Open to hypotheses, provided there is a clear path for prioritization and decision-making."_s),
                 tr(u"Values prototypes and learning, even when a definitive answer is not immediately available."_s),
                 tr(u"Comfortable leaving the engagement with hypotheses and prototypes ready for testing."_s)};
         },
         u"blur_on"_s},
        {u"timing"_s, [] { return tr(u"Timing"_s); }, [] { return tr(u"What does the timeline look like?"_s); },
         [] {
             return tr(u"The track requires space. A stronger timeline improves the odds of running a complete cycle "
                       "with quality."_s);
         },
         [] {
             // A higher value means less urgency: the overdue case is 1 and room for a complete
             // cycle of at least 8 weeks is 5.
             return QStringList{
                 tr(u"Highly urgent. The issue should already have been solved."_s),
                 tr(u"Very limited time available; the Client is looking for an immediate answer."_s),
                 tr(u"Some time exists, but there is significant short-term pressure."_s),
                 tr(u"Reasonable timeframe for discovery, alignment and initial prototyping."_s),
                 tr(u"The timeline supports a complete Orvo cycle, minimum of 8 weeks."_s)};
         },
         u"schedule"_s},
        {u"openness"_s, [] { return tr(u"Openness"_s); },
         [] { return tr(u"How open is the Client to new possibilities?"_s); },
         [] {
             return tr(u"Orvo creates more value when the Client is willing to discover new questions, not only "
                       "confirm existing beliefs."_s);
         },
         [] {
             return QStringList{
                 tr(u"Needs to confirm existing beliefs or validate an implementation requested by headquarters."_s),
                 tr(u"Open to minor variations, provided they do not significantly change the original request."_s),
                 tr(u"Willing to challenge some assumptions and compare alternatives."_s),
                 tr(u"Demonstrates curiosity about new problems, models and opportunities."_s),
                 tr(u"Open to discovering entirely new problems and solutions beyond the original context."_s)};
         },
         u"explore"_s},
    };
    return questions;
}

QString FitQuestion::labelOf(const QString& dimension)
{
    // A linear search is enough for five entries; the comparison is exact, so a key in other
    // letter case falls through to the last line.
    for (const FitQuestion& q : all())
        if (q.key == dimension) return q.label();
    return tr(dimension);
}

QString FitQuestion::coachingTip(const QString& dimension, const QString& fallback)
{
    // The five known keys never reach the fallback, so a tip sent with the reply is shown only for
    // other dimensions. A new question needs its own branch here to behave the same way.
    if (dimension == u"problem"_s)
        return tr(u"Ask discovery questions that separate the business pain from the requested solution."_s);
    if (dimension == u"sponsorship"_s)
        return tr(u"Map who owns the business outcome, not only who owns the project request."_s);
    if (dimension == u"ambiguity"_s)
        return tr(u"Position Orvo as a way to reduce uncertainty before committing major investment."_s);
    // The dash is part of the text looked up; the escape keeps it independent of the source file's
    // encoding.
    if (dimension == u"timing"_s)
        return tr(u"Check what is driving the deadline \u2014 a real event, or a habit of urgency."_s);
    if (dimension == u"openness"_s)
        return tr(u"Bring an example from another industry to widen the frame before narrowing it."_s);
    return tr(fallback);
}

}  // namespace orvo
