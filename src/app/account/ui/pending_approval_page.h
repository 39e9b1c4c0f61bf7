#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QPushButton;
class QTimer;

namespace orvo {

class Spinner;

// Where a signed-in user waits while the account's access is not approved: tells whether the
// request is waiting or was denied, re-checks every 20 seconds, and lets the user check at once,
// send a denied request again or sign out. The router's redirect leaves the page once approved.
class PendingApprovalScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRecheckMs = 20000;
    static constexpr int kMaxWidth = 420;
    // Test seam: the re-check interval of pages created afterwards (0 restores 20 s).
    static void setRecheckIntervalForTesting(int ms);

    explicit PendingApprovalScreen(QWidget* parent = nullptr);

    bool refreshing() const { return refreshing_; }
    bool denied() const;
    QTimer* recheckTimer() const { return timer_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> refreshStatus(bool showFeedback = false);
    QCoro::Task<void> requestAgain();
    void refresh();

    bool refreshing_ = false;
    bool sendingAgain_ = false;
    QTimer* timer_;
    QWidget* content_ = nullptr;
    QLabel* badge_;
    QLabel* heading_;
    QLabel* text_;
    QWidget* reasonBox_;
    QLabel* reason_;
    QWidget* identity_;
    QLabel* identityName_;
    QLabel* identityEmail_;
    QPushButton* primary_;
    Spinner* primarySpinner_;
    QPushButton* signOut_;
};

}  // namespace orvo
