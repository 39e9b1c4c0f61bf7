/*
 * Holds the verdict table and answers lookups by key against it. all() builds the rows, find()
 * copies out the matching one, and colorOf(), iconOf() and suggestedTypeFor() go through find(),
 * each with its own answer for a key that is not there. scoreColor() stands apart and looks only
 * at a flag. Texts that need translating are stored as functions, so they are worded when called,
 * not when the table is built.
 */
#include "bookings/fit_verdict.h"

#include "bookings/booking_enums.h"
#include "core/l10n/l10n.h"

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Shared fallback: scoreColor() uses it for a fit that may not proceed, colorOf() for a key with
// no row.
const QColor kGrey(0x9C, 0xA3, 0xAF);
}

// Follows the fit's own flag, not its verdict: a RACE fit with canProceed false still gets grey,
// although the RACE row has a colour and is marked cleared.
QColor FitVerdict::scoreColor(bool canProceed) { return canProceed ? QColor(0x16, 0xA3, 0x4A) : kGrey; }

const QList<FitVerdict>& FitVerdict::all()
{
    // Built on the first call and then shared by reference for the life of the program. The
    // lambdas capture nothing, which is what lets them convert to the plain function pointers of
    // the struct; each call runs tr() anew, so a table built under one language does not freeze
    // its texts.
    static const QList<FitVerdict> rows{
        {u"NOT_READY"_s, u"BOX, BOX, BOX"_s, [] { return tr(u"Stay in the pits"_s); },
         [] { return tr(u"Not ready for Orvo yet"_s); },
         [] {
             // Adjacent literals join into one string before tr() receives it, so the space ending
             // each piece is part of the text.
             return tr(u"The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before "
                       "entering the track, the Client Partner should help refine the problem, secure executive "
                       "sponsorship, align expectations and create enough room for exploration."_s);
         },
         [] {
             // This row alone is not cleared and suggests no engagement type.
             return QStringList{
                 tr(u"Run a problem-framing conversation before proposing an engagement."_s),
                 tr(u"Identify the executive owner and the decision they need to make."_s),
                 tr(u"Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early."_s)};
         },
         false, std::nullopt, QColor(0xEF, 0x44, 0x44), u"pan_tool"_s},
        {u"QUALIFYING"_s, u"QUALIFYING"_s, [] { return tr(u"One fast lap"_s); },
         [] { return tr(u"Skimwalk recommended"_s); },
         [] {
             return tr(u"There is potential, but the opportunity still needs more traction or clarity before a full "
                       "race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client "
                       "and determine whether they are ready for the starting grid."_s);
         },
         [] {
             return QStringList{tr(u"Book a Skimwalk with vertical cases close to the Client\u2019s challenge."_s),
                                tr(u"Use the tour to test sponsorship and appetite for exploration."_s),
                                tr(u"Agree on what would have to be true to move to a full race."_s)};
         },
         true, enumName(EngagementType::ORVO_VISIT), QColor(0xF0, 0x5E, 0x1B), u"timer"_s},
        {u"RACE"_s, u"RACE"_s, [] { return tr(u"Time to race"_s); }, [] { return tr(u"Innovation Exchange"_s); },
         [] {
             return tr(u"The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to "
                       "transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths "
                       "toward a solution."_s);
         },
         [] {
             return QStringList{tr(u"Lock the 8-week window and the executive checkpoints."_s),
                                tr(u"Write the challenge statement together before day one."_s),
                                tr(u"Name the decision the Client wants to make at the end."_s)};
         },
         true, enumName(EngagementType::INNOVATION_EXCHANGE), QColor(0x10, 0xB9, 0x81), u"flag"_s},
        {u"CHAMPIONSHIP"_s, u"CHAMPIONSHIP"_s, [] { return tr(u"Build a winning season"_s); },
         [] { return tr(u"Strategic Planning"_s); },
         [] {
             // Suggests the same engagement type as RACE, so a verdict cannot be worked back from
             // the type.
             return tr(u"The Client is not only ready for a single race. They show maximum fit for a championship: "
                       "strong sponsorship, openness, time and ambition to build a strategic charter that can "
                       "generate multiple Orvo races over time."_s);
         },
         [] {
             return QStringList{
                 tr(u"Structure an executive agenda around strategic themes and ambitions."_s),
                 tr(u"Map multiple potential races and prioritize them by value, feasibility and urgency."_s),
                 tr(u"Convert the strategic charter into a roadmap of experiments, decisions and future engagements."_s)};
         },
         true, enumName(EngagementType::INNOVATION_EXCHANGE), QColor(0xFA, 0xCC, 0x15), u"emoji_events"_s},
    };
    return rows;
}

// Compares case-sensitively, so "race" finds nothing. The result is a copy of the row, which
// callers may keep or change without touching the table.
std::optional<FitVerdict> FitVerdict::find(const QString& key)
{
    for (const FitVerdict& row : all())
        if (row.key == key) return row;
    return std::nullopt;
}

QColor FitVerdict::colorOf(const QString& key)
{
    const std::optional<FitVerdict> row = find(key);
    return row ? row->color : kGrey;
}

QString FitVerdict::iconOf(const QString& key)
{
    const std::optional<FitVerdict> row = find(key);
    return row ? row->icon : u"help_outline"_s;
}

// Gives the type's name, not the enum value: a fit with verdict "QUALIFYING" yields the name of
// ORVO_VISIT, while "NOT_READY" finds its row and still yields nothing.
std::optional<QString> FitVerdict::suggestedTypeFor(const std::optional<QJsonObject>& fit)
{
    if (!fit) return std::nullopt;
    const QJsonValue verdict = fit->value(u"verdict"_s);
    // A missing member reads as an undefined value, so this one test turns away absent, null and
    // non-text verdicts alike.
    if (!verdict.isString()) return std::nullopt;
    const std::optional<FitVerdict> row = find(verdict.toString());
    return row ? row->suggestedType : std::nullopt;
}

}  // namespace orvo
