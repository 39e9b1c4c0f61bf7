/*
 * Reads the budget reply into Budget and BudgetItem, converts money between cents and text, and
 * decides which actions and texts a panel gets. Amounts stay whole cents throughout; only
 * parseMoney passes through a double, and it rounds back at once. An unset price means no quote
 * yet and must not be read as 0, because the action rules, the estimate test and the amount all
 * branch on it. The action rules depend only on the panel's area, the item or list state and
 * whether the user may act.
 */
#include "approvals/budget_rules.h"

#include "core/json_fields.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/l10n/short_figures.h"

#include <QJsonArray>
#include <QtNumeric>
#include <QRegularExpression>
#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Amounts in cents as JSON holds them exactly; a larger one is no amount the venue can mean.
constexpr qint64 kMaxCents = qint64(1) << 53;
}  // namespace

std::optional<qint64> budget::centsOf(const QJsonValue& v)
{
    // The bound is 2 to the power of 53, 9007199254740992 cents, up to which a double holds each
    // whole number exactly.
    return json::truncatedWhole(v, -kMaxCents, kMaxCents);
}

namespace {
int countOf(const QJsonValue& v, int fallback)
{
    return int(json::clampedWhole(v, -json::kCountMax, json::kCountMax, fallback));
}
}  // namespace

BudgetItem BudgetItem::fromJson(const QJsonObject& json)
{
    BudgetItem item;
    const QJsonValue id = json.value(u"id"_s);
    // Kept as text, since the item calls of approvals_api place it in a path.
    item.id = id.isDouble() ? json::idText(id) : id.toString();
    item.description = json.value(u"description"_s).toString();
    item.quantity = countOf(json.value(u"quantity"_s), 1);
    item.unitCents = budget::centsOf(json.value(u"unitCents"_s));
    // A missing or empty currency leaves the item's initial one in place.
    if (json.value(u"currency"_s).isString() && !json.value(u"currency"_s).toString().isEmpty())
        item.currency = json.value(u"currency"_s).toString();
    item.status = json.value(u"status"_s).toString();
    // An unknown area gives none, which equals no panel's area, so itemActions does not offer
    // removal for such an item.
    item.requestedBy = approval_area::fromWire(json.value(u"requestedBy"_s).toString());
    item.needsPartner = json.value(u"needsPartner"_s).toBool();
    item.partnerName = json.value(u"partnerName"_s).toString();
    item.notes = json.value(u"notes"_s).toString();
    return item;
}

Budget Budget::fromJson(const QJsonObject& json)
{
    Budget b;
    for (const QJsonValue v : json.value(u"items"_s).toArray())
        b.items.append(BudgetItem::fromJson(v.toObject()));
    const QJsonObject summary = json.value(u"summary"_s).toObject();
    b.totalCents = budget::centsOf(summary.value(u"totalCents"_s)).value_or(0);
    b.awaitingQuote = countOf(summary.value(u"aguardandoCotacao"_s), 0);
    b.withPartner = countOf(summary.value(u"comParceiro"_s), 0);
    for (const QJsonValue v : json.value(u"blockers"_s).toArray())
        b.blockers.append({v.toObject().value(u"codigo"_s).toString(), v.toObject().value(u"mensagem"_s).toString()});
    b.account = json.value(u"qarnAccount"_s).toString();
    // Any value but null marks the budget as sent; the time itself is not read.
    b.sent = json.contains(u"submittedAt"_s) && !json.value(u"submittedAt"_s).isNull();
    b.canSubmit = json.value(u"canSubmit"_s).isBool() && json.value(u"canSubmit"_s).toBool();
    return b;
}

namespace budget {

QChar decimalMark(const QLocale& locale) { return LocalFormat::latinDecimalMark(locale); }

QChar groupMark(const QLocale& locale)
{
    return decimalMark(locale) == u'.' ? u',' : u'.';
}

QString formatMoney(qint64 cents, const QString& currency, const QLocale& locale)
{
    // Negating in unsigned arithmetic also works for the smallest qint64, whose positive
    // counterpart does not fit the signed type.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    QString digits = QString::number(magnitude / 100);
    // Marks go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, groupMark(locale));
    const quint64 rest = magnitude % 100;
    // The sign stands before the currency and the cents take two digits: -5 cents in EUR read
    // "-EUR 0.05" with a decimal point.
    return (cents < 0 ? u"-"_s : QString()) + currency + u" "_s + digits + decimalMark(locale)
         + (rest < 10 ? u"0"_s : QString()) + QString::number(rest);
}

std::optional<qint64> parseMoney(const QString& text, const QLocale& locale)
{
    QString s;
    // Currency codes, spaces and non-ASCII digits drop out, so "EUR 1.234,50" leaves "1.234,50".
    for (const QChar c : text.trimmed())
        if ((c.isDigit() && c.unicode() < 128) || c == u',' || c == u'.' || c == u'-')
            s.append(c);
    if (s.isEmpty())
        return std::nullopt;
    const bool comma = s.contains(u',');
    const bool point = s.contains(u'.');
    if (comma && point) {
        // With both marks present the later one is the decimal mark, whatever the locale:
        // "1.234,50" and "1,234.50" both give 123450 cents.
        if (s.lastIndexOf(u',') > s.lastIndexOf(u'.'))
            s = s.remove(u'.').replace(u',', u'.');
        else
            s.remove(u',');
    } else if (comma || point) {
        const QChar mark = comma ? u',' : u'.';
        const QStringList parts = s.split(mark);
        // A lone kind of mark separates thousands only if it is the locale's group mark, digits
        // stand before it and each later part has three characters. Where the decimal mark is a
        // comma, "1.234" gives 123400 cents; where it is a point, the same text gives 123.
        bool thousands = mark == groupMark(locale) && !parts.first().isEmpty()
                      && !parts.first().endsWith(u'-');
        for (qsizetype i = 1; i < parts.size() && thousands; ++i)
            thousands = parts.at(i).size() == 3;
        if (thousands)
            s.remove(mark);
        else
            s.replace(mark, u'.');
    }
    bool ok = false;
    const double value = s.toDouble(&ok);
    // The limit is tested before the multiplication: 9.0e15 times 100 is 9.0e17, which still fits
    // a qint64. A repeated mark that was not taken for thousands, as in "1,23,4", fails the
    // conversion and ends here.
    if (!ok || value < 0 || !std::isfinite(value) || value > 9.0e15)
        return std::nullopt;
    return qint64(std::round(value * 100.0));
}

Quantity parseQuantity(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // An empty field means one piece and raises no message; 0 and negative numbers get the message
    // below.
    if (!ok)
        return {1, {}};
    if (n <= 0)
        return {std::nullopt, tr(u"Enter a quantity of at least 1."_s)};
    return {n, {}};
}

QString priceEditText(const std::optional<qint64>& cents)
{
    if (!cents)
        return {};
    // Always a point and two decimals, without grouping or currency. parseMoney needs three
    // characters to see thousands, so it reads "1234.50" back as 123450 cents in any locale.
    const quint64 magnitude = *cents < 0 ? 0 - quint64(*cents) : quint64(*cents);
    const quint64 rest = magnitude % 100;
    return (*cents < 0 ? u"-"_s : QString()) + QString::number(magnitude / 100) + u"."_s
         + (rest < 10 ? u"0"_s : QString()) + QString::number(rest);
}

QString itemTitle(const BudgetItem& item)
{
    if (item.quantity < 2)
        return item.description;
    // Shown beside the amount, whose figures stay Latin after the currency code: so does the count.
    return trArgs(u"%s × %s"_s, {LocalFormat::latin(item.quantity), item.description});
}

QString statusLabel(const QString& status)
{
    if (status == u"REQUESTED"_s) return tr(u"Waiting for a quote"_s);
    if (status == u"QUOTED"_s) return tr(u"Quoted"_s);
    if (status == u"APPROVED"_s) return tr(u"In the proposal"_s);
    if (status == u"REJECTED"_s) return tr(u"Left out"_s);
    // A status not listed above is shown as it came.
    return status;
}

bool isEstimate(const BudgetItem& item) { return item.status == u"REQUESTED"_s && item.unitCents.has_value(); }

std::optional<qint64> amountOf(const BudgetItem& item)
{
    if (!item.unitCents)
        return std::nullopt;
    qint64 amount = 0;
    // An amount that overflows gives none instead of a wrapped figure; 3 pieces at 1250 cents give
    // 3750.
    if (qMulOverflow(*item.unitCents, qint64(item.quantity), &amount))
        return std::nullopt;
    return amount;
}

ItemActions itemActions(ApprovalArea panelArea, const BudgetItem& item, bool sent, bool mayAct)
{
    ItemActions a;
    // Once the budget is sent, items are locked for every area until it is reopened.
    if (sent || !mayAct)
        return a;
    a.remove = item.requestedBy == panelArea;
    // Marketing adds a missing price, confirms a requester's estimate and changes a price already
    // quoted.
    if (panelArea == ApprovalArea::marketing)
        a.price = !item.unitCents ? PriceAction::add : isEstimate(item) ? PriceAction::confirm : PriceAction::change;
    if (panelArea == ApprovalArea::business) {
        a.approve = item.status != u"APPROVED"_s;
        // Without a price the approval is still offered but stays disabled. An approved item can
        // still be rejected, and the other way round.
        a.approveEnabled = a.approve && item.unitCents.has_value();
        a.reject = item.status != u"REJECTED"_s;
    }
    return a;
}

ListActions listActions(ApprovalArea panelArea, bool sent, bool canSubmit, bool mayAct)
{
    ListActions a;
    if (!mayAct)
        return a;
    // Any area may declare while the budget is not sent. Sending and reopening exclude each other,
    // as both hang on the same flag.
    a.declare = !sent;
    if (panelArea == ApprovalArea::marketing) {
        a.send = !sent;
        a.reopen = sent;
        a.blockers = !sent && !canSubmit;
    }
    return a;
}

QString blockerText(const BudgetBlocker& blocker, int awaitingQuote)
{
    if (blocker.code == u"SEM_ITENS"_s) return tr(u"The budget list is empty."_s);
    // The count comes from the caller, not from the blocker; a code not listed here falls back to
    // the reply's own message.
    if (blocker.code == u"SEM_COTACAO"_s) return trArgs(u"%s item(s) still have no quote."_s, {awaitingQuote});
    if (blocker.code == u"SEM_QARN"_s) return tr(u"No QARN account set — there is nobody to send the proposal to."_s);
    return blocker.message;
}

QString introLine(ApprovalArea panelArea)
{
    // There is no default case, so a compiler that checks enum switches can point here when an
    // area is added.
    switch (panelArea) {
    case ApprovalArea::marketing:
        return tr(u"Every team declares what it needs; you confirm the prices and present the proposal."_s);
    case ApprovalArea::business: return tr(u"What each team needs, priced by Marketing. You decide what goes in."_s);
    case ApprovalArea::techDesign:
        return tr(u"Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal."_s);
    }
    return {};
}

}  // namespace budget
}  // namespace orvo
