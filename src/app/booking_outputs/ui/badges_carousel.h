#pragma once

#include "booking_outputs/access_badge.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace orvo {

class AccessBadgeView;
class BadgeDots;

// The access badges of an approved booking in its details drawer: a heading, a line that tells
// how many badges there are, a button that opens the badges page, and the badges one at a time.
// With several badges the previous and next arrows, a horizontal swipe (wheel or touchpad) and the
// Left and Right keys move between them, and a row of dots shows which one is in sight.
class BadgesCarousel : public QWidget {
    Q_OBJECT
public:
    // `index`: the badge shown first (kept by the drawer across its rebuilds); `onIndex` hears
    // every change; `openPage` opens the badges page.
    BadgesCarousel(QList<BadgeData> badges, int index, std::function<void(int)> onIndex,
                   std::function<void(QWidget*)> openPage, QWidget* parent = nullptr);

    int count() const { return int(badges_.size()); }
    int index() const { return index_; }
    void showBadge(int index);
    AccessBadgeView* badgeView() const { return view_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLook();

    QList<BadgeData> badges_;
    int index_ = 0;
    int swipe_ = 0;  // horizontal wheel travel not yet turned into a page
    std::function<void(int)> onIndex_;
    QLabel* title_ = nullptr;
    QLabel* line_ = nullptr;
    QPushButton* open_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    AccessBadgeView* view_ = nullptr;
    BadgeDots* dots_ = nullptr;
};

}  // namespace orvo
