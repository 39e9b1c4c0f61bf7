#pragma once

#include "session/user.h"

#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orvo {

class AccountField;
class ProfileNameForm;
class ProfilePasswordForm;
class ProfileService;
class ElidedLabel;
class UserAvatar;
class Spinner;

// The signed-in user's own account panel: the user card with the picture, the role switch, the
// account form (profile_name_form) and the security form (profile_password_form) as collapsible
// sections, the watch entries, sign-out, and account deletion (delete_account_dialog). What the
// forms accept and send is the profile service's (account/profile_service).
class ProfileDrawer : public QWidget {
    Q_OBJECT
public:
    explicit ProfileDrawer(QWidget* parent = nullptr);

    // The watch pairing dialog of the display modes (opened above the panel, which stays open).
    static void setWatchPairingHandler(std::function<void(QWidget* context)> handler);

    // State, for tests.
    bool accountOpen() const { return accountOpen_; }
    bool securityOpen() const { return securityOpen_; }
    bool saving() const;
    bool changing() const;
    bool uploading() const { return uploading_; }
    bool switching() const { return switching_; }
    bool deleting() const { return deleting_; }
    AccountField* nameField() const;
    AccountField* currentPasswordField() const;
    AccountField* newPasswordField() const;
    AccountField* confirmPasswordField() const;
    QList<QPushButton*> roleSegments() const { return segments_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void toggleAccount();
    void toggleSecurity();
    QCoro::Task<void> sendAvatar();
    // The upload of bytes already read (the picker's step done).
    QCoro::Task<void> uploadAvatarBytes(QByteArray bytes, QString fileName);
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
    QLabel* accountTitle_;
    QLabel* accountArrow_;
    QLabel* securityTitle_;
    QLabel* securityArrow_;
    Spinner* signOutSpinner_;
    QLabel* signOutIcon_;
    QLabel* signOutLabel_;
    ProfileNameForm* nameForm_;
    ProfilePasswordForm* passwordForm_;
    QWidget* accountBody_;
    QWidget* securityBody_;
    QList<QPushButton*> segments_;
    QWidget* uploadCover_ = nullptr;
    QToolButton* camera_ = nullptr;
    QPushButton* signOut_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace orvo
