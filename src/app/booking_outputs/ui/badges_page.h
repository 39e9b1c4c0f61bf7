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

    const BadgesState& state() const { return state_; }
    QCoro::Task<void> load();

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    void retranslate();

    BadgesState state_;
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
