// An engagement's shared budget (Budget.fromJson with its items, summary and blockers) and the
// rules the budget panel applies to what was decoded: money texts, titles, labels and what each
// area may do with each item.
#include "fuzz_support.h"
#include "approvals/budget_rules.h"

#include <QLocale>

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QList<QLocale> locales{QLocale(QLocale::English), QLocale(QLocale::Portuguese, QLocale::Brazil),
                                        QLocale(QLocale::Arabic)};
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        const Budget b = Budget::fromJson(json);
        for (const QLocale& locale : locales) {
            (void)budget::formatMoney(b.totalCents, QStringLiteral("BRL"), locale);
            for (const BudgetItem& item : b.items) {
                if (const std::optional<qint64> amount = budget::amountOf(item))
                    (void)budget::formatMoney(*amount, item.currency, locale);
                // A price written for editing reads back as the same amount.
                if (item.unitCents && *item.unitCents >= 0) {
                    const std::optional<qint64> back =
                        budget::parseMoney(budget::priceEditText(item.unitCents), QLocale(QLocale::English));
                    if (back != item.unitCents) fuzz::failure("a price did not read back as itself");
                }
            }
        }
        for (const BudgetItem& item : b.items) {
            (void)budget::itemTitle(item);
            (void)budget::statusLabel(item.status);
            (void)budget::isEstimate(item);
            for (const ApprovalArea area : areas::requiredAreas())
                for (const bool sent : {false, true})
                    for (const bool mayAct : {false, true}) {
                        const budget::ItemActions actions = budget::itemActions(area, item, sent, mayAct);
                        if (!mayAct && actions.any()) fuzz::failure("actions offered to a user who may not act");
                    }
        }
        for (const BudgetBlocker& blocker : b.blockers) (void)budget::blockerText(blocker, b.awaitingQuote);
        for (const ApprovalArea area : areas::requiredAreas()) {
            (void)budget::listActions(area, b.sent, b.canSubmit, true);
            (void)budget::introLine(area);
        }
    });
    return 0;
}
