#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orvo {

class ClockTimer;
class NotificationCard;
class NotificationInbox;
class NotificationRoleTabs;

// The notification inbox: a header (close, title, "Mark all read"), the role and area tabs, and the
// entries in pages of 20 with live additions, read marks, deletion with undo and relative times
// repainted every minute. Shown in the bell's side sheet and in the notifications drawer; it puts
// the host's scroll area (`controller`) into its own layout, or makes one.
class NotificationsDrawer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRepaintMs = 60000;

    // `close` closes whatever shows the inbox; without it the panel that holds the inbox is closed.
    explicit NotificationsDrawer(QScrollArea* controller = nullptr, QWidget* parent = nullptr,
                                 std::function<void()> close = {});
    ~NotificationsDrawer() override;

    NotificationInbox* inbox() const { return inbox_; }
    // The cards of the entries shown now, top to bottom.
    QList<NotificationCard*> cards() const;
    NotificationRoleTabs* roleTabs() const { return tabs_; }
    std::optional<QString> selectedBucket() const { return selected_; }
    // The snack bar of a deletion that can still be undone (hidden otherwise).
    QWidget* snackBar() const { return snackBar_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void selectBucket(const std::optional<QString>& key);
    // Opens an entry: marks it read, then goes to its target.
    void openEntry(const QString& id);
    void closeInbox();
    void rebuild();
    void retranslate();
    void refreshTimes();
    QWidget* stateView(const QString& icon, const QString& title, const QString& text, bool retry);

    NotificationInbox* inbox_;
    std::function<void()> close_;
    std::optional<QString> selected_;
    QScrollArea* scroll_;
    QWidget* list_;
    QVBoxLayout* listLayout_;
    QLabel* title_;
    QToolButton* closeButton_;
    QToolButton* markAllButton_;
    NotificationRoleTabs* tabs_;
    QWidget* snackBar_;
    QLabel* snackText_;
    QPushButton* undoButton_;
    ClockTimer* repaint_;
};

}  // namespace orvo
