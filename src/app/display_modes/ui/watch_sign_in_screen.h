#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class QPushButton;

namespace orvo {

class ClockTimer;

// The watch's sign-in at "/watch/entrar": it asks the backend for a code, shows it with its
// countdown and polls every 2 seconds with the code and a secret that stays in memory (never shown,
// stored or logged) until a signed-in person approves it; then it adopts the session the backend
// hands over. The desktop program never runs on a watch, so the redirect keeps it from this page.
class WatchSignInScreen : public QWidget {
    Q_OBJECT
public:
    explicit WatchSignInScreen(QWidget* parent = nullptr);
    std::optional<QString> code() const { return code_; }
    int remainingSeconds() const { return remaining_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> requestCode();
    QCoro::Task<void> pollOnce();
    void refresh();

    std::optional<QString> code_;
    std::optional<QString> secret_;
    QString error_;
    bool expired_ = false;
    int remaining_ = 0;
    ClockTimer* timer_;
    QLabel* lead_;
    QLabel* codeLabel_;
    QLabel* countdown_;
    QPushButton* action_;
};

}  // namespace orvo
