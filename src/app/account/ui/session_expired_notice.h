#pragma once

#include <QLabel>

namespace orvo {

// "Your session expired. Please sign in again.", shown on the signed-out pages while the last
// session ended because the backend no longer knew it (not by signing out), until the next
// sign-in. Light on the account pages' black.
class SessionExpiredNotice : public QLabel {
    Q_OBJECT
public:
    explicit SessionExpiredNotice(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
};

}  // namespace orvo
