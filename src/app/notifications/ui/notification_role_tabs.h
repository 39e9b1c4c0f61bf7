#pragma once

#include "notifications/inbox_tab.h"

#include <QScrollArea>
#include <functional>
#include <optional>

class QHBoxLayout;
class QPushButton;

namespace orvo {

// The inbox's tabs: one per bucket ("All", the user's roles, the areas), each with the number of
// its unread entries in a small green pill; the selected one highlighted. Nothing shows without
// buckets.
class NotificationRoleTabs : public QScrollArea {
    Q_OBJECT
public:
    using OnSelect = std::function<void(const std::optional<QString>& key)>;

    NotificationRoleTabs(QList<InboxTab> buckets, std::optional<QString> selectedKey, OnSelect onSelect,
                         QWidget* parent = nullptr);
    void setBuckets(QList<InboxTab> buckets, std::optional<QString> selectedKey);

    // The label of a bucket key.
    static QString labelOf(const std::optional<QString>& key) { return tabLabel(key); }

    // The tab buttons, in order (for tests).
    QList<QPushButton*> tabs() const { return tabs_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();

    QList<InboxTab> buckets_;
    std::optional<QString> selected_;
    OnSelect onSelect_;
    QWidget* row_;
    QHBoxLayout* layout_;
    QList<QPushButton*> tabs_;
};

}  // namespace orvo
