#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVariantAnimation;
class QVBoxLayout;

namespace orvo {

class AccountField;
class BrandMark;
class LanguageSelector;
class BrandPanel;
class Spinner;
struct User;

// The sign-in page: corporate user name and password, or biometric unlock where the device has
// it. A refusal because the account still waits for approval turns into an in-page notice.
class LoginScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFormMaxWidth = 440;
    static constexpr int kFormColumnWidth = 520;
    static constexpr int kEntranceMs = 800;

    explicit LoginScreen(QWidget* parent = nullptr);

    // Where a signed-in user goes after signing in.
    static QString destinationAfterSignIn(const std::optional<User>& user);

    // State, for tests.
    bool busy() const { return busy_; }
    bool pendingShown() const { return pendingShown_; }
    bool biometricEnabled() const { return biometricEnabled_; }
    bool brandPanelShown() const;
    AccountField* usernameField() const { return username_; }
    AccountField* passwordField() const { return password_; }

signals:
    // The automatic biometric check of the opening has finished.
    void biometricChecked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The two sign-in flows (the "Login" button and the fingerprint button).
    QCoro::Task<void> handleLogin();
    QCoro::Task<void> handleBiometricLogin(bool automatic);
    QCoro::Task<void> checkBiometric();
    QCoro::Task<bool> askFingerprint();
    static QCoro::Task<bool> askBiometricOffer(QWidget* context);
    void handleFailure(const QString& text, bool biometric);
    void showPending(bool created);
    void setBusy(bool busy);
    void refresh();
    void retranslate();
    void applyWidth();
    bool validateForm();
    void goToDestination();

    bool busy_ = false;
    bool biometricAvailable_ = false;
    bool biometricEnabled_ = false;
    bool autoPromptTried_ = false;
    bool pendingShown_ = false;
    bool accountCreated_ = false;

    BrandPanel* brandPanel_;
    QWidget* divider_;
    QWidget* column_;
    QWidget* content_;
    QVBoxLayout* contentLayout_;
    QStackedWidget* views_;
    LanguageSelector* language_;
    QVariantAnimation* entrance_;

    // Form.
    QLabel* eyebrow_;
    QLabel* heading_;
    QLabel* subheading_;
    QLabel* usernameLabel_;
    AccountField* username_;
    QLabel* passwordLabel_;
    AccountField* password_;
    QPushButton* login_;
    Spinner* loginSpinner_;
    QPushButton* requestAccess_;
    QWidget* biometricBox_;
    QPushButton* biometricButton_;
    QLabel* biometricCaption_;
    QList<QLabel*> alignedLabels_;
    QList<QBoxLayout*> alignedRows_;

    // Pending notice.
    QLabel* pendingEyebrow_;
    QLabel* pendingHeading_;
    QLabel* pendingText_;
    QPushButton* backToLogin_;
};

}  // namespace orvo
