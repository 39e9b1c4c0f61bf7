#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>

class QPushButton;

namespace orvo {

class AccountField;
class ElidedLabel;
class Spinner;

// The profile sheet's account form: the full name (saved through the profile service) and the
// e-mail address, which cannot change. Reports a saved name with saved().
class ProfileNameForm : public QWidget {
    Q_OBJECT
public:
    explicit ProfileNameForm(QWidget* parent = nullptr);

    // Shows the signed-in user's address; the name field keeps what is typed.
    void showEmail(const QString& email);
    bool saving() const { return saving_; }
    AccountField* nameField() const { return name_; }

signals:
    void saved();

private:
    QCoro::Task<void> save();
    void refreshBusy();

    bool saving_ = false;
    AccountField* name_;
    ElidedLabel* emailValue_;
    QPushButton* save_;
    Spinner* saveSpinner_;
};

}  // namespace orvo
