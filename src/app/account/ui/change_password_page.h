#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QPushButton;
class QVariantAnimation;

namespace orvo {

class AccountField;
class Spinner;

// The first-entry password page: a live checklist of the rules, the new password set on the
// backend, a stored biometric password kept in step, then the home of the role.
class ChangePasswordScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 400;
    explicit ChangePasswordScreen(QWidget* parent = nullptr);

    enum class RowState { Neutral, Met, Unmet };
    // The five rows of the checklist for the current text, in order.
    QList<RowState> checklistState() const;
    bool busy() const { return busy_; }
    AccountField* newPasswordField() const { return newPassword_; }
    AccountField* confirmField() const { return confirm_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> submit();
    QCoro::Task<void> logOut();
    bool validateForm();
    void refresh();
    void retranslate();

    bool busy_ = false;
    QWidget* content_ = nullptr;
    QLabel* heading_;
    QLabel* subheading_;
    QLabel* newLabel_;
    AccountField* newPassword_;
    QList<QLabel*> ruleIcons_;
    QList<QLabel*> ruleTexts_;
    QLabel* confirmLabel_;
    AccountField* confirm_;
    QPushButton* submit_;
    Spinner* spinner_;
    QPushButton* logOut_;
};

}  // namespace orvo
