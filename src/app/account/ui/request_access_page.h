/*
 * Declares a page that holds its own submission state and lets others read it through const
 * accessors returning copies. The private methods divide the work into checking the form, sending
 * it as a coroutine, redrawing and retranslating. Nothing outside the class can set the state.
 */
#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace orvo {

class AccountField;
class Spinner;

// The access request page: the corporate user name, an optional display name and the password
// the person will sign in with once a manager approves. One request, then a confirmation.
class RequestAccessScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 420;
    explicit RequestAccessScreen(QWidget* parent = nullptr);

    bool sent() const { return sent_; }
    std::optional<QString> errorText() const { return error_; }
    bool passwordsHidden() const { return hidden_; }
    QString previewText() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A member coroutine holds only a plain `this` while it is suspended, so code after a co_await
    // may touch members only while the page still exists.
    QCoro::Task<void> submit();
    bool validateForm();
    void refresh();
    void retranslate();
    void pointBack();

    bool submitting_ = false;
    bool sent_ = false;
    bool hidden_ = true;
    std::optional<QString> error_;
    QString sentUser_;

    // The one child pointer with an initial value; the others are indeterminate until the
    // constructor assigns them, so only this one can be tested for null before then.
    QWidget* content_ = nullptr;
    QStackedWidget* views_;
    QWidget* language_;
    QPushButton* back_;
    QLabel* eyebrow_;
    QLabel* heading_;
    QLabel* subheading_;
    QLabel* userLabel_;
    AccountField* user_;
    QLabel* preview_;
    QLabel* nameLabel_;
    AccountField* name_;
    QLabel* passwordLabel_;
    AccountField* password_;
    QLabel* passwordHelp_;
    QLabel* confirmLabel_;
    AccountField* confirm_;
    QWidget* errorBox_;
    QLabel* errorLabel_;
    QPushButton* submit_;
    Spinner* submitSpinner_;
    QLabel* footnote_;
    QPushButton* signIn_;
    QLabel* sentEyebrow_;
    QLabel* sentHeading_;
    QLabel* sentText_;
    QPushButton* backToSignIn_;
};

}  // namespace orvo
