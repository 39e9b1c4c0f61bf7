#pragma once

#include "admin/audit_log_state.h"

#include <QWidget>
#include <QCoro/QCoroTask>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace orvo {

class AuditLogView;

// The audit log (/app/audit), for administrators: the backend's entries in pages of 20, newest as
// the backend orders them, with a search over the descriptions (run when submitted), an action
// and a resource filter, a count of what is shown and Load More. F5 or Ctrl+R loads it afresh.
// Any other role sees a refusal and nothing is asked of the backend.
class AuditLogScreen : public QWidget {
    Q_OBJECT
public:
    explicit AuditLogScreen(QWidget* parent = nullptr);

    const AuditLogState& state() const { return state_; }
    AuditLogView* list() const { return list_; }
    bool refused() const { return refused_; }

signals:
    // A load (fresh or appended) ended, with or without a failure.
    void loaded();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload();
    void loadMore();
    QCoro::Task<void> load(bool append);
    void clearFilters();
    void render();
    void retranslate();

    AuditLogState state_;
    bool refused_ = false;
    int generation_ = 0;  // a reply of an older load is dropped

    QPushButton* clear_;
    QLineEdit* search_;
    QComboBox* action_;
    QComboBox* resource_;
    QLabel* count_;
    QStackedWidget* body_;
    QLabel* errorText_ = nullptr;
    QPushButton* retry_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QLabel* refusedText_ = nullptr;
    AuditLogView* list_;
};

}  // namespace orvo
