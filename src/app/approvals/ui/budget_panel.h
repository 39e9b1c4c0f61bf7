#pragma once

#include "approvals/approval_area.h"
#include "approvals/budget_rules.h"

#include <QJsonObject>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>

class QVBoxLayout;

namespace orvo {

// The shared budget of one engagement, acting for the area of the sign-off panel that hosts it:
// every area declares what it needs, Marketing prices and sends the list to QARN, Business decides
// what goes in. It loads once when first shown; every request returns the whole budget, which
// replaces what it shows. One action at a time; a user who does not act for the area sees the
// list without actions.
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
    QCoro::Task<void> load();
    QCoro::Task<void> runAction(std::function<QCoro::Task<QJsonObject>()> request);
    void act(std::function<QCoro::Task<QJsonObject>()> request);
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
    QVBoxLayout* column_ = nullptr;
    QWidget* body_ = nullptr;
};

}  // namespace orvo
