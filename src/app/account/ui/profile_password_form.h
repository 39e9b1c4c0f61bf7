#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>

class QPushButton;

namespace orvo {

class AccountField;
class Spinner;

// The profile sheet's security form: the current password, the new one twice, checked and sent
// through the profile service. Reports a changed password with changed() (the fields are empty then).
class ProfilePasswordForm : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePasswordForm(QWidget* parent = nullptr);

    bool changing() const { return changing_; }
    AccountField* currentField() const { return current_; }
    AccountField* newField() const { return next_; }
    AccountField* confirmationField() const { return confirmation_; }

signals:
    void changed();

private:
    QCoro::Task<void> submit();
    void refreshBusy();

    bool changing_ = false;
    AccountField* current_;
    AccountField* next_;
    AccountField* confirmation_;
    QPushButton* change_;
    Spinner* changeSpinner_;
};

}  // namespace orvo
