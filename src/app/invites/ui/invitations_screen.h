#pragma once

#include "invites/invitation.h"

#include <QWidget>
#include <QCoro/QCoroTask>

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

// The guest invitations (/app/invitations), for administrators and managers: the first 50 the
// backend lists, filtered by state with four chips (the filter only redraws), each card with its
// status, token, e-mail, dates and creator and, while the link may still be used, Copy Link; "New
// Invitation" creates one valid for 7 days. F5 or Ctrl+R reloads. Any other role sees a refusal.
class InvitationsScreen : public QWidget {
    Q_OBJECT
public:
    explicit InvitationsScreen(QWidget* parent = nullptr);

    bool isLoading() const { return loading_; }
    QString errorText() const { return error_; }
    const QList<Invitation>& invitations() const { return invitations_; }
    InvitationFilter filter() const { return filter_; }
    // The invitations the chosen filter keeps, in the server's order.
    QList<Invitation> shown() const;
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
    QCoro::Task<void> create(QString email);
    void showCreateDialog();
    void render();
    void retranslate();
    QWidget* card(const Invitation& invitation, QWidget* parent);

    QList<Invitation> invitations_;
    InvitationFilter filter_ = InvitationFilter::all;
    bool loading_ = true;
    bool refused_ = false;
    QString error_;
    int generation_ = 0;

    QLabel* title_;
    QPushButton* newInvitation_;
    QWidget* chips_;
    QButtonGroup* chipGroup_;
    QStackedWidget* body_;
    QLabel* errorText_ = nullptr;
    QPushButton* retry_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QLabel* refusedText_ = nullptr;
    QWidget* listHost_ = nullptr;
    QVBoxLayout* list_ = nullptr;
};

}  // namespace orvo
