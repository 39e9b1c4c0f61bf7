#pragma once

#include "approvals/approval_area.h"
#include "approvals/sign_off_rules.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

class LengthCounter;

namespace approvals_look {
class ProgressBar;
}

// One area's sign-off of one booking: the people who hold the area and who signed, what the
// requester asked for, the checklist with its progress, the shared budget, the day agenda, the
// internal notes and the actions (sign off, withdraw, save progress). Unsaved work is kept as a
// draft when the panel closes and offered again when it reopens. A user who does not act for the
// area sees it read-only, without actions.
class AreaSignOffPanel : public QWidget {
    Q_OBJECT
public:
    AreaSignOffPanel(QString bookingId, ApprovalArea area, QString title, std::function<void()> onChanged,
                     QWidget* parent = nullptr);
    ~AreaSignOffPanel() override;

    const SignOffState& state() const { return state_; }
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    bool draftRestored() const { return draftRestored_; }
    QString draftKey() const { return draftKey_; }
    QSize sizeHint() const override { return {720, 760}; }

signals:
    void loaded();
    void saved();

private:
    QCoro::Task<void> load();
    QCoro::Task<void> save(std::optional<QString> status);
    void startSave(std::optional<QString> status);
    void discardDraft();
    void buildContent();
    void refresh();
    QWidget* proposalCard(QWidget* parent);
    QWidget* itemRow(const ChecklistItem& item, QWidget* parent);
    QWidget* fieldRow(const ChecklistField& field, QWidget* parent);
    QWidget* roomPicker(const ChecklistField& field, QWidget* parent);
    QWidget* actions(QWidget* parent);
    void keepDraft();
    void close();

    QString bookingId_;
    ApprovalArea area_;
    QString title_;
    std::function<void()> onChanged_;
    std::optional<QString> userId_;
    QString draftKey_;
    bool mayAct_ = false;

    SignOffState state_;
    std::optional<QJsonObject> saved_;
    bool loading_ = true;
    bool saving_ = false;
    bool draftRestored_ = false;
    QString error_;

    QLabel* readyPill_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    approvals_look::ProgressBar* bar_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* confirmed_ = nullptr;
    QWidget* draftBanner_ = nullptr;
    QHash<QString, QAbstractButton*> items_;
    QHash<QString, QLineEdit*> editors_;
    QList<LengthCounter*> limits_;
    // Whether a text field holds more than its limit (the panel saves nothing then).
    bool overLimit() const;
    QHash<QString, QLabel*> requiredPills_;
    QHash<QString, QList<QAbstractButton*>> roomChips_;
    QPlainTextEdit* notes_ = nullptr;
    QLabel* notesCount_ = nullptr;
    QWidget* signers_ = nullptr;
    QLabel* signersText_ = nullptr;
    QLabel* signersHint_ = nullptr;
    QWidget* missingBox_ = nullptr;
    QLabel* missingText_ = nullptr;
    QPushButton* signOff_ = nullptr;
    QPushButton* withdraw_ = nullptr;
    QPushButton* saveProgress_ = nullptr;
};

// Opens the sign-off panel of `area` for `bookingId` over `context` (a centred dialog at most 720
// wide, or a bottom sheet on narrow windows); completes when it closes. `onChanged` runs after
// each successful save.
QCoro::Task<void> showAreaSignOffPanel(QWidget* context, ApprovalArea area, QString bookingId, std::function<void()> onChanged,
                                      QString title);

}  // namespace orvo
