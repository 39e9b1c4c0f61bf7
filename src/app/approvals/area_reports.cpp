/*
 * Reads three replies, the sign-off journey, the ratings and the metrics, into plain structs, and
 * derives from those structs the texts and flags that are shown. Parsing is lenient: a field of
 * the wrong type becomes a default or stays unset, so the functions in area_reports need not look
 * at JSON again, metricsFromJson aside. Optional values carry the difference between no figure and
 * a figure of 0. The functions keep no state apart from the fixed list of periods.
 */
#include "approvals/area_reports.h"

#include "core/json_fields.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/l10n/short_figures.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
int wholeNumber(const QJsonValue& v, int fallback = 0)
{
    return int(json::clampedWhole(v, -json::kCountMax, json::kCountMax, fallback));
}
// A number sent as text gives none, not a converted value.
std::optional<double> number(const QJsonValue& v)
{
    return v.isDouble() && std::isfinite(v.toDouble()) ? std::optional<double>(v.toDouble()) : std::nullopt;
}
// A count of the metrics: the number truncated towards zero, however large; 0 when it is none.
double metricCount(const QJsonValue& v)
{
    return v.isDouble() && std::isfinite(v.toDouble()) ? std::trunc(v.toDouble()) : 0.0;
}
// Ids may arrive as numbers or as text. Both become text, because othersComments compares them to
// find the user's own entry.
QString idText(const QJsonValue& v) { return v.isDouble() ? json::idText(v) : v.toString(); }

FeedbackEntry entryOf(const QJsonObject& o)
{
    return {idText(o.value(u"id"_s)), wholeNumber(o.value(u"rating"_s)), o.value(u"comment"_s).toString(),
            o.value(u"author"_s).toObject().value(u"name"_s).toString()};
}
}  // namespace

Journey Journey::fromJson(const QJsonObject& json)
{
    Journey j;
    const QJsonArray list = json.value(u"porArea"_s).toArray();
    for (const QJsonValue v : list) {
        const QJsonObject o = v.toObject();
        JourneyArea a;
        a.area = approval_area::fromWire(o.value(u"area"_s).toString());
        // An area that is not known keeps its row here, with an empty name if the reply has no
        // label, whereas AreaFeedback drops such an entry.
        a.name = o.value(u"rotulo"_s).isString() ? o.value(u"rotulo"_s).toString()
                                                  : (a.area ? approval_area::fixedName(*a.area) : QString());
        // A missing status becomes pending, so ready() and changesRequested() are both false.
        a.status = o.value(u"status"_s).isString() ? o.value(u"status"_s).toString() : u"PENDING"_s;
        for (const QJsonValue p : o.value(u"pessoas"_s).toArray())
            a.people.append({p.toObject().value(u"name"_s).toString(), p.toObject().value(u"email"_s).toString()});
        if (o.value(u"progresso"_s).isObject()) {
            const QJsonObject pr = o.value(u"progresso"_s).toObject();
            // Signatures are counted from the list of those who signed, while the number needed
            // below is taken from the reply's own total.
            a.signedCount = int(pr.value(u"assinaram"_s).toArray().size());
            for (const QJsonValue m : pr.value(u"faltam"_s).toArray())
                a.missingNames.append(m.toObject().value(u"name"_s).toString());
            a.signaturesNeeded = wholeNumber(pr.value(u"total"_s));
        } else {
            // Without progress, each listed person counts as a needed signature and signedCount
            // stays 0.
            a.signaturesNeeded = int(a.people.size());
        }
        if (o.value(u"confirmadoPor"_s).isString())
            a.confirmedBy = o.value(u"confirmadoPor"_s).toString();
        j.areas.append(a);
    }
    j.ready = wholeNumber(json.value(u"prontas"_s));
    // The number of listed areas stands in for a missing total. Every entry is kept above, so it
    // equals the number of rows.
    j.total = wholeNumber(json.value(u"total"_s), int(list.size()));
    // Only a JSON true counts; a 1 or a "true" text does not.
    j.allReady = json.value(u"tudoPronto"_s).isBool() && json.value(u"tudoPronto"_s).toBool();
    return j;
}

AreaFeedback AreaFeedback::fromJson(const QJsonObject& json)
{
    AreaFeedback f;
    f.canRate = json.value(u"canRate"_s).isBool() && json.value(u"canRate"_s).toBool();
    for (const QJsonValue v : json.value(u"areas"_s).toArray()) {
        const QJsonObject o = v.toObject();
        const auto area = approval_area::fromWire(o.value(u"area"_s).toString());
        if (!area)
            continue;
        FeedbackArea a{*area, number(o.value(u"average"_s)), wholeNumber(o.value(u"count"_s)), std::nullopt, {}};
        // A null or missing own rating leaves this unset, and othersComments then has no id to
        // filter by.
        if (o.value(u"myFeedback"_s).isObject())
            a.mine = entryOf(o.value(u"myFeedback"_s).toObject());
        for (const QJsonValue e : o.value(u"feedbacks"_s).toArray())
            a.feedbacks.append(entryOf(e.toObject()));
        f.areas.append(a);
    }
    return f;
}

namespace area_reports {

QString peopleLine(const JourneyArea& row)
{
    // The order of the cases matters: a ready row without a name to confirm it falls through to
    // the people and signature texts.
    if (row.ready() && row.confirmedBy)
        return trArgs(u"Confirmed by %s"_s, {*row.confirmedBy});
    if (row.people.isEmpty())
        return tr(u"Nobody holds this area yet — ask an admin to assign it."_s);
    // With 1 signed of 3 needed and Ana and Rui missing, this reads "1 of 3 signed · waiting on
    // Ana, Rui" in English.
    if (row.signaturesNeeded > 0)
        return trArgs(u"%s of %s signed · waiting on %s"_s, {row.signedCount, row.signaturesNeeded, row.missingNames.join(u", "_s)});
    // Reached when there are people but the progress sent needs no signatures, for example a total
    // of 0.
    QStringList names;
    for (const AreaPerson& p : row.people)
        names.append(p.name);
    return names.join(u", "_s);
}

QStringList teamsEmails(const JourneyArea& row)
{
    QStringList out;
    for (const AreaPerson& p : row.people)
        if (!p.email.trimmed().isEmpty())
            out.append(p.email.trimmed());
    return out;
}

// A ready area needs no chat, and one without any usable address has nobody to open it with.
bool offersTeams(const JourneyArea& row) { return !row.ready() && !teamsEmails(row).isEmpty(); }

QList<FeedbackEntry> othersComments(const FeedbackArea& area)
{
    QList<FeedbackEntry> out;
    for (const FeedbackEntry& e : area.feedbacks) {
        if (area.mine && e.id == area.mine->id)
            continue;
        if (e.comment.trimmed().isEmpty())
            continue;
        out.append(e);
        // The limit counts kept comments only, so the user's own and blank entries take no place:
        // own, blank, A, B, C, D gives A, B, C.
        if (out.size() == 3)
            break;
    }
    return out;
}

QString plainNumber(double value) { return LocalFormat::figure(value); }

QList<AreaMetrics> metricsFromJson(const QJsonObject& json)
{
    QList<AreaMetrics> out;
    for (const QJsonValue v : json.value(u"areas"_s).toArray()) {
        const QJsonObject o = v.toObject();
        const auto area = approval_area::fromWire(o.value(u"area"_s).toString());
        // One card per area: a reply that names an area again (a backend sends each once) adds
        // nothing, however long it is.
        if (!area || std::any_of(out.cbegin(), out.cend(), [&](const AreaMetrics& held) { return held.area == *area; }))
            continue;
        AreaMetrics m;
        m.area = *area;
        const QJsonObject rating = o.value(u"rating"_s).toObject();
        m.average = number(rating.value(u"average"_s));
        m.ratingCount = metricCount(rating.value(u"count"_s));
        const QJsonObject nps = o.value(u"nps"_s).toObject();
        // Checked before metricCount, which would turn a missing score into 0, itself a possible
        // score. A score of -12.7 is kept as -12.
        if (nps.value(u"score"_s).isDouble())
            m.npsScore = metricCount(nps.value(u"score"_s));
        // Without a band in the reply the struct's default stays.
        if (nps.value(u"band"_s).isString())
            m.band = nps.value(u"band"_s).toString();
        m.promoters = metricCount(nps.value(u"promoters"_s));
        m.passives = metricCount(nps.value(u"passives"_s));
        m.detractors = metricCount(nps.value(u"detractors"_s));
        m.signedOff = metricCount(o.value(u"signedOff"_s));
        m.involved = metricCount(o.value(u"involved"_s));
        m.pending = metricCount(o.value(u"pending"_s));
        m.itemsDone = metricCount(o.value(u"checklistItemsDone"_s));
        m.changeRequests = metricCount(o.value(u"changeRequestsRaised"_s));
        // Kept with its fraction, unlike the counts: 2.5 days stay 2.5.
        m.avgDaysToSignOff = number(o.value(u"avgDaysToSignOff"_s));
        out.append(m);
    }
    return out;
}

const QList<int>& periods()
{
    // Static, so the returned reference stays valid. A new period also needs a label in
    // periodLabel, which otherwise shows the bare number, such as "45".
    static const QList<int> list{30, 90, 180, 365};
    return list;
}

QString periodLabel(int days)
{
    switch (days) {
    case 30: return u"30d"_s;
    case 90: return u"90d"_s;
    case 180: return u"6m"_s;
    case 365: return u"1y"_s;
    }
    return QString::number(days);
}

QString ratingText(const AreaMetrics& m)
{
    if (!m.average)
        return tr(u"no ratings"_s);
    // The singular needs exactly 1, so a count of 0 beside an average takes the plural.
    const QString count = m.ratingCount == 1 ? trArgs(u"%s rating"_s, {LocalFormat::figure(m.ratingCount)})
                                             : trArgs(u"%s ratings"_s, {LocalFormat::figure(m.ratingCount)});
    return trArgs(u"%s/5 · %s"_s, {plainNumber(*m.average), count});
}

// The guard avoids dividing by zero and the clamp keeps the share usable as a fraction: 7 of 8
// gives 0.875, 9 of 8 gives 1.
double signedShare(const AreaMetrics& m) { return m.involved < 1 ? 0.0 : std::clamp(m.signedOff / m.involved, 0.0, 1.0); }

// Slightly below 1 is enough: 99 of 100 is green and 98 of 100 is not. With nobody involved the
// share is 0, so it is not green.
bool shareIsGreen(const AreaMetrics& m) { return signedShare(m) >= 0.99; }

}  // namespace area_reports
}  // namespace orvo
