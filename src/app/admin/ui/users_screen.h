#pragma once

#include "session/user.h"

#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

class CardColumn;

// The users page (/app/users), for administrators and managers: the pending access requests
// (approve with roles and areas, or reject with a reason) above every account, each with the
// actions the viewer's role allows, and "New User". F5 or Ctrl+R reloads. Any other role sees a
// refusal and nothing is asked of the backend.
class UsersScreen : public QWidget {
    Q_OBJECT
public:
    explicit UsersScreen(QWidget* parent = nullptr);

    bool isLoading() const { return loading_; }
    QString errorText() const { return error_; }
    // The users and the access requests the page shows (a bounded number of each, the first the
    // backend lists) and how many the backend listed.
    const QList<User>& users() const { return users_; }
    const QList<User>& pending() const { return pending_; }
    qsizetype usersTotal() const { return usersTotal_; }
    qsizetype pendingTotal() const { return pendingTotal_; }
    bool refused() const { return refused_; }
    void reload();

signals:
    void loaded();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> load();
    void render();
    void retranslate();
    // The floating "New User" button at the foot's end, and the band the list keeps free for it.
    void placeNewUser();
    QWidget* pendingSection();
    QWidget* pendingCard(const User& user, QWidget* parent);
    QWidget* userCard(const User& user, QWidget* parent);

    QList<User> users_;
    QList<User> pending_;
    qsizetype usersTotal_ = 0;
    qsizetype pendingTotal_ = 0;
    bool loading_ = true;
    bool refused_ = false;
    QString error_;
    int generation_ = 0;

    QStackedWidget* body_;
    QLabel* errorText_ = nullptr;
    QPushButton* retry_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QLabel* refusedText_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* listHost_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    CardColumn* cards_ = nullptr;
    // The access requests' cards, in the pending section (made anew at each render): filled before
    // the accounts' cards.
    QPointer<CardColumn> pendingCards_;
    QPushButton* newUser_;
};

}  // namespace orvo
