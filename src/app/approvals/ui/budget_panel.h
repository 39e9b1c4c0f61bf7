#pragma once

#include "approvals/approval_area.h"
#include "approvals/approval_writes.h"
#include "approvals/budget_rules.h"

#include <QJsonObject>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace orvo {

// The shared budget of one engagement, acting for the area of the sign-off panel that hosts it:
// every area declares what it needs, Marketing prices and sends the list to QARN, Business decides
// what goes in. It loads once when first shown; every request returns the whole budget, which
// replaces what it shows. One action at a time; a user who does not act for the area sees the
// list without actions. A write whose answer was lost or late is looked up in the budget; while
// it stays unsure the panel reads the budget again before the next action, and the same action
// again is not sent when the budget shows that the earlier one was done meanwhile.
class BudgetPanel : public QWidget {
    Q_OBJECT
public:
    BudgetPanel(QString bookingId, ApprovalArea area, QWidget* parent = nullptr);

    const Budget& budget() const { return budget_; }
    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }

signals:
    void changed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One of the budget's writes: what it is (the same key is the same action again), how to send
    // it, and how its effect shows in the budget as it stood before it was sent.
    struct Action {
        QString key;
        std::function<QCoro::Task<WriteResult>(std::optional<QJsonObject> before)> send;
        std::function<approval_writes::BudgetShows(const std::optional<QJsonObject>& before)> effect;
        bool readFirst = false;  // the budget as it stood is needed before sending
    };
    // A write that stayed unsure: what it was, and how it shows once it is done.
    struct Unsure {
        QString key;
        approval_writes::BudgetShows shows;
    };

    QCoro::Task<void> load();
    QCoro::Task<void> runAction(Action action);
    void act(Action action);
    // A write that needs nothing of the budget before it: its look-up finds `shows`.
    Action simpleAction(QString key, std::function<QCoro::Task<QJsonObject>()> request, approval_writes::BudgetShows shows);
    void render();
    QWidget* itemCard(const BudgetItem& item, bool mayAct);
    QWidget* footer(bool mayAct);
    void openDeclare();
    void openPrice(const BudgetItem& item);
    void openSend();
    QString money(qint64 cents, const QString& currency) const;

    QString bookingId_;
    ApprovalArea area_;
    Budget budget_;
    bool started_ = false;
    bool loading_ = true;
    bool busy_ = false;
    QString error_;
    std::optional<Unsure> unsure_;
    QVBoxLayout* column_ = nullptr;
    QWidget* body_ = nullptr;
};

}  // namespace orvo
