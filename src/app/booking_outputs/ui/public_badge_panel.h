#pragma once

#include "booking_outputs/access_badge.h"

#include <QWidget>

class QPushButton;

namespace orvo {

class AccessBadgeView;

// A visitor's badge as the public badge page shows it: the painted badge (no actions of its own)
// and, under it, "Print badge" and "Download PDF", which print or save the one-badge PDF under the
// file name given. Its colours are those of the dark public pages, whatever the theme.
class PublicBadgePanel : public QWidget {
    Q_OBJECT
public:
    PublicBadgePanel(BadgeData badge, QString fileName, QWidget* parent = nullptr);

    AccessBadgeView* badgeView() const { return view_; }
    bool busy() const { return busy_; }
    // The path of the last saved PDF (empty when none was saved).
    QString lastSaved() const { return lastSaved_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void print();
    void download();
    void setBusy(bool busy);
    void retranslate();

    BadgeData badge_;
    QString fileName_;
    bool busy_ = false;
    QString lastSaved_;
    AccessBadgeView* view_;
    QPushButton* print_;
    QPushButton* download_;
};

}  // namespace orvo
