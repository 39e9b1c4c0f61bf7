#pragma once

#include "session/user.h"

#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orvo {

class AccountField;
class ProfileService;
class ElidedLabel;
class UserAvatar;
class Spinner;

// The signed-in user's own account panel: name, avatar, password, role switch, the watch entries,
// sign-out and account deletion.
class ProfileDrawer : public QWidget {
    Q_OBJECT
public:
    explicit ProfileDrawer(QWidget* parent = nullptr);

    // The watch pairing dialog of the display modes (opened above the panel, which stays open).
    static void setWatchPairingHandler(std::function<void(QWidget* context)> handler);

    // State, for tests.
    bool accountOpen() const { return accountOpen_; }
    bool securityOpen() const { return securityOpen_; }
    bool saving() const { return saving_; }
    bool changing() const { return changing_; }
    bool uploading() const { return uploading_; }
    bool switching() const { return switching_; }
    bool signingOut() const { return signingOut_; }
    bool deleting() const { return deleting_; }
    AccountField* nameField() const { return name_; }
    AccountField* currentPasswordField() const { return current_; }
    AccountField* newPasswordField() const { return newPassword_; }
    AccountField* confirmPasswordField() const { return confirm_; }
    QList<QPushButton*> roleSegments() const { return segments_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void toggleAccount();
    void toggleSecurity();
    QCoro::Task<void> saveProfile();
    QCoro::Task<void> sendAvatar();
    // The upload of bytes already read (the picker's step done).
    QCoro::Task<void> uploadAvatarBytes(QByteArray bytes, QString fileName);
    QCoro::Task<void> submitPasswordChange();
    QCoro::Task<void> handleSwitchRole(UserRole role);
    QCoro::Task<void> handleLogout();
    QCoro::Task<void> handleDeleteAccount();
    void openMyWatch();
    void connectWatch();

    // The account's rules and requests, over the running login state.
    static ProfileService service();
    void showError(const QString& text);
    void refresh();
    void rebuildRoleSwitcher();
    void refreshBusy();
    void setSectionOpen(QWidget* body, QLabel* arrow, QLabel* title, bool open);
    QWidget* section(const QString& icon, QLabel** title, QLabel** arrow, QWidget* body, std::function<void()> toggle);

    bool firstShown_ = false;
    bool accountOpen_ = false;
    bool securityOpen_ = false;
    bool saving_ = false;
    bool changing_ = false;
    bool uploading_ = false;
    bool switching_ = false;
    bool signingOut_ = false;
    bool deleting_ = false;

    QVBoxLayout* column_;
    QWidget* handle_;
    UserAvatar* avatar_;
    ElidedLabel* userName_;
    ElidedLabel* userEmail_;
    QLabel* roleChip_;
    QWidget* roleBox_;
    QLabel* roleCaption_;
    QWidget* roleRow_ = nullptr;
    ElidedLabel* emailValue_;
    QLabel* accountTitle_;
    QLabel* accountArrow_;
    QLabel* securityTitle_;
    QLabel* securityArrow_;
    Spinner* saveSpinner_;
    Spinner* changeSpinner_;
    Spinner* signOutSpinner_;
    QLabel* signOutIcon_;
    QLabel* signOutLabel_;
    AccountField* name_;
    AccountField* current_;
    AccountField* newPassword_;
    AccountField* confirm_;
    QWidget* accountBody_;
    QWidget* securityBody_;
    QPushButton* save_ = nullptr;
    QPushButton* change_ = nullptr;
    QList<QPushButton*> segments_;
    QWidget* uploadCover_ = nullptr;
    QToolButton* camera_ = nullptr;
    QPushButton* signOut_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace orvo
