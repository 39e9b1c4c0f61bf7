#pragma once

#include <QToolButton>

namespace orvo {

// The bell of the signed-in header: the unread count in a small red badge (99+ from 100 on),
// following the notification hub; a click opens the inbox as a side sheet (a bottom sheet on
// narrow windows).
class NotificationBell : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kSheetWidth = 400;

    explicit NotificationBell(QWidget* parent = nullptr);

    int count() const { return count_; }
    // The badge's text; empty when no badge shows.
    QString badgeText() const;
    // Opens the inbox (what a click does).
    void openInbox();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setCount(int count);

    int count_ = 0;
    bool open_ = false;
};

}  // namespace orvo
