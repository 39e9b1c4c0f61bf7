#pragma once

#include "booking_outputs/badges_state.h"

#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;

namespace orvo {

class AccessBadgeView;
class BadgeDots;
class BadgesPager;

// The access badges of a booking's visitors ("/app/booking/:id/badges"): one badge in front with its
// neighbours at the sides, a row of dots, the name and place of the one in front, printing and
// downloading it or all of them as one PDF.
class BadgesPage : public QWidget {
    Q_OBJECT
public:
    explicit BadgesPage(QString bookingId, QWidget* parent = nullptr);

    // The page over everything in the window of `context` (the booking details drawer included),
    // until its back button or Escape closes it. Returns the page.
    static BadgesPage* openOver(QWidget* context, const QString& bookingId);

    const BadgesState& state() const { return state_; }
    QCoro::Task<void> load();
    // The badge in front (0 is the first).
    void showBadge(int index);
    bool busy() const { return busy_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void render();
    void retranslate();
    // The colours of the current theme, set again when it changes while the page is open.
    void applyLook();

    void goBack();
    // Runs one of the four actions with the page busy meanwhile; nothing while another one runs.
    void act(const std::function<void()>& action);

    BadgesState state_;
    QWidget* overlay_ = nullptr;  // the cover it sits in when opened over a window
    bool busy_ = false;
    int swipe_ = 0;  // sideways wheel travel not yet turned into a page
    QLabel* title_;
    QPushButton* back_;
    QStackedLayout* stack_;
    QWidget* loading_;
    QLabel* message_;
    QPushButton* retry_;
    QWidget* empty_;
    QLabel* emptyIcon_;
    QLabel* emptyTitle_;
    QLabel* emptyText_;
    QWidget* content_;
    BadgesPager* pager_;
    BadgeDots* dots_;
    QLabel* name_;
    QLabel* position_;
    QPushButton* printOne_;
    QPushButton* downloadOne_;
    QWidget* links_;
    QPushButton* printAll_;
    QPushButton* downloadAll_;
    QProgressBar* busyLine_;
};

}  // namespace orvo
