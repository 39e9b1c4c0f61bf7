/*
 * Holds the fixed table of industry verticals and finds a row by its key. Both the table and the
 * key index are built on first use and then kept; the index stores positions in the table, so the
 * table must not change afterwards. A lookup hands back a copy of the row.
 */
#include "booking_flow/verticals.h"

#include "core/l10n/l10n.h"

#include <QHash>

namespace orvo {

using namespace Qt::StringLiterals;

const QList<VerticalRow>& verticalRows()
{
    // Label and description are functions, not texts, because the table outlives a language
    // change: tr runs at each call and gives the language of that moment. The lambdas must stay
    // free of captures to convert to the plain function pointers of VerticalRow.
    static const QList<VerticalRow> rows{
        {u"BFSI"_s, [] { return tr(u"BFSI"_s); }, [] { return tr(u"Banking, Financial Services & Insurance"_s); }},
        {u"RETAIL_CPG"_s, [] { return tr(u"Retail & CPG"_s); }, [] { return tr(u"Retail & Consumer Packaged Goods"_s); }},
        {u"LIFE_SCIENCES_HEALTHCARE"_s, [] { return tr(u"Life Sciences & Healthcare"_s); },
         [] { return tr(u"Pharma, medical devices, providers & payers"_s); }},
        {u"MANUFACTURING"_s, [] { return tr(u"Manufacturing"_s); },
         [] { return tr(u"Industrial, automotive, aerospace & process"_s); }},
        {u"HI_TECH"_s, [] { return tr(u"Hi-Tech"_s); }, [] { return tr(u"Software, semiconductors & platforms"_s); }},
        {u"CMT"_s, [] { return tr(u"CMT"_s); }, [] { return tr(u"Communications, Media & Information Services"_s); }},
        {u"ERU"_s, [] { return tr(u"ERU"_s); }, [] { return tr(u"Energy, Resources & Utilities"_s); }},
        {u"TRAVEL_HOSPITALITY"_s, [] { return tr(u"Travel & Hospitality"_s); },
         [] { return tr(u"Airlines, hotels, tourism & transport"_s); }},
        {u"PUBLIC_SERVICES"_s, [] { return tr(u"Public Services"_s); },
         [] { return tr(u"Government, education & public institutions"_s); }},
        {u"BUSINESS_SERVICES"_s, [] { return tr(u"Business Services"_s); },
         [] { return tr(u"Professional, consulting & B2B services"_s); }},
        {u"OTHERS"_s, [] { return tr(u"Others"_s); }, [] { return tr(u"Not covered above — you can type your own"_s); }},
    };
    return rows;
}

std::optional<VerticalRow> verticalFor(const std::optional<QString>& key)
{
    // Built from the table in order the first time it is needed, kept for the run.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byKey;
        const auto& rows = verticalRows();
        // Keys must be unique: insert replaces an earlier entry, so a repeated key would lead to
        // its last row.
        for (qsizetype i = 0; i < rows.size(); ++i) byKey.insert(rows[i].key, i);
        return byKey;
    }();
    if (!key) return std::nullopt;
    // "CMT" finds position 5, while "cmt" finds nothing, since the match is case-sensitive.
    const auto found = index.constFind(*key);
    if (found == index.constEnd()) return std::nullopt;
    return verticalRows().at(*found);
}

}  // namespace orvo
