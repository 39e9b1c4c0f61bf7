#pragma once

#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class Spinner;

// The desktop's half of pairing a watch: the person types the six characters the watch shows and
// approves; the backend then hands the waiting watch a session with this account's access. The
// note says so before anything is sent, and a short code never reaches the backend.
class WatchPairingDialog : public QWidget {
    Q_OBJECT
public:
    explicit WatchPairingDialog(QWidget* parent = nullptr);
    bool isApproved() const { return approved_; }
    bool isSending() const { return sending_; }

signals:
    void closeRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> approve();
    void refresh();
    void focusCode();

    QLabel* title_;
    QLabel* text_;
    QLineEdit* code_;
    QLabel* error_;
    QLabel* note_;
    QPushButton* cancel_;
    QPushButton* connect_;
    Spinner* spinner_;
    QString errorText_;
    bool sending_ = false;
    bool approved_ = false;
};

// Opens the pairing dialog over `context` (a plain centred dialog; a press outside closes it) and
// completes when it closes.
QCoro::Task<void> showWatchPairing(QWidget* context);

}  // namespace orvo
