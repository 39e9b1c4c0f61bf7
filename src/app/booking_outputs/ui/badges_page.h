#pragma once

#include "booking_outputs/badges_state.h"

#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QPushButton;
class QStackedLayout;

namespace orvo {

class AccessBadgeView;

// The access badges of a booking's visitors ("/app/booking/:id/badges"): one badge at a time with
// its pager, printing and downloading the shown badge or all of them as one PDF.
class BadgesPage : public QWidget {
    Q_OBJECT
public:
    explicit BadgesPage(QString bookingId, QWidget* parent = nullptr);

    // The page over everything in the window of `context` (the booking details drawer included),
    // until its back button or Escape closes it. Returns the page.
    static BadgesPage* openOver(QWidget* context, const QString& bookingId);

    const BadgesState& state() const { return state_; }
    QCoro::Task<void> load();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void render();
    void retranslate();
    // The colours of the current theme, set again when it changes while the page is open.
    void applyLook();

    void goBack();

    BadgesState state_;
    QWidget* overlay_ = nullptr;  // the cover it sits in when opened over a window
    QLabel* title_;
    QLabel* count_;
    QPushButton* back_;
    QStackedLayout* stack_;
    QWidget* loading_;
    QLabel* message_;
    QPushButton* retry_;
    QWidget* content_;
    AccessBadgeView* badge_;
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* position_;
    QPushButton* printOne_;
    QPushButton* downloadOne_;
    QPushButton* printAll_;
    QPushButton* downloadAll_;
};

}  // namespace orvo
