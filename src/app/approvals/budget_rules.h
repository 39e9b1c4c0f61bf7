#pragma once

#include "approvals/approval_area.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace orvo {

// One line of an engagement's shared budget.
struct BudgetItem {
    QString id;
    QString description;
    int quantity = 1;
    std::optional<qint64> unitCents;  // none while nobody has given a price (or it is beyond ±2^53)
    QString currency = QStringLiteral("BRL");
    QString status;                   // "REQUESTED", "QUOTED", "APPROVED", "REJECTED" or another text
    std::optional<ApprovalArea> requestedBy;
    bool needsPartner = false;
    QString partnerName;
    QString notes;

    static BudgetItem fromJson(const QJsonObject& json);
};

struct BudgetBlocker {
    QString code;
    QString message;
};

// The whole budget as every budget request returns it.
struct Budget {
    QList<BudgetItem> items;
    qint64 totalCents = 0;
    int awaitingQuote = 0;
    int withPartner = 0;
    QList<BudgetBlocker> blockers;
    QString account;
    bool sent = false;
    bool canSubmit = false;

    static Budget fromJson(const QJsonObject& json);
};

// The budget's rules, as plain functions: money in the chosen language, what each area may do
// with each item, and the texts of the blockers.
namespace budget {

// `cents` as money in `locale`'s way of writing numbers: sign, currency code, a blank, the whole
// part grouped by thousands, the decimal mark and two digits (BRL 1.234,56 in Portuguese, BRL
// 1,234.56 in English). Digits are always the Latin ones; a locale whose marks are neither "," nor
// "." writes "." for thousands and "," for decimals.
QString formatMoney(qint64 cents, const QString& currency, const QLocale& locale);
// An amount in cents as a reply sends it: a number truncated towards zero, none when it is no
// number or beyond ±2^53 (past what JSON holds exactly, no amount the venue can mean).
std::optional<qint64> centsOf(const QJsonValue& value);
// The two marks formatMoney writes for `locale`: thousands and decimals.
QChar groupMark(const QLocale& locale);
QChar decimalMark(const QLocale& locale);

// An amount someone typed, in cents; none when it is not a number or is below 0. With both "," and
// "." the later one is the decimal mark. With only one of them, it marks thousands when it is the
// mark formatMoney writes for thousands in `locale` and every group after it has three digits
// ("1.234" is 1234 in Portuguese, 1.234 in English); else it is the decimal mark.
std::optional<qint64> parseMoney(const QString& text, const QLocale& locale);

// "How many?": a blank or unreadable count is 1; a whole number above 0 is itself; 0 and below
// are refused (the error text says why).
struct Quantity {
    std::optional<int> value;
    QString error;
};
Quantity parseQuantity(const QString& text);

// The price as the price dialog starts: currency units with two decimals and "." (1234.50).
QString priceEditText(const std::optional<qint64>& cents);

// The item's title: the description, or "%s × %s" from 2 units up.
QString itemTitle(const BudgetItem& item);
// The label of a status ("Waiting for a quote", "Quoted", "In the proposal", "Left out").
QString statusLabel(const QString& status);
// A REQUESTED item that carries the declaring area's own estimate.
bool isEstimate(const BudgetItem& item);
// quantity × unit price; none without a price or when the product overflows.
std::optional<qint64> amountOf(const BudgetItem& item);

enum class PriceAction { none, add, confirm, change };

// What one item's card offers the panel's area.
struct ItemActions {
    bool remove = false;
    PriceAction price = PriceAction::none;
    bool approve = false;         // shown
    bool approveEnabled = false;  // only with a unit price
    bool reject = false;

    bool any() const { return remove || price != PriceAction::none || approve || reject; }
    bool operator==(const ItemActions&) const = default;
};
// The action matrix: area of the panel × item status × sent. `mayAct` is whether the signed-in
// user may act for that area; a user who may not is offered nothing.
ItemActions itemActions(ApprovalArea panelArea, const BudgetItem& item, bool sent, bool mayAct);

// What the list offers the panel's area.
struct ListActions {
    bool declare = false;
    bool send = false;
    bool reopen = false;
    bool blockers = false;  // the reasons the list cannot be sent yet are shown
    bool operator==(const ListActions&) const = default;
};
ListActions listActions(ApprovalArea panelArea, bool sent, bool canSubmit, bool mayAct);

// The text of a blocker, by its code.
QString blockerText(const BudgetBlocker& blocker, int awaitingQuote);

// The line under the heading, by the panel's area.
QString introLine(ApprovalArea panelArea);

}  // namespace budget
}  // namespace orvo
