#pragma once

#include "admin/activity_log.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

class QPushButton;
class QStackedWidget;

namespace orvo {

// The audit entries as a list model, with what each card shows worked out once when the entries
// arrive (dates, handles, colours), so that painting a frame only draws. After the last entry it
// may hold one more row, where Load More (or its spinner) stands.
class AuditLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Row {
        ActivityLog entry;
        QString when;      // "MMM d, yyyy HH:mm:ss" in the chosen language, in the zone it was sent in
        QString userName;  // empty: no user row
        QString roleBadge; // the "activeRole" of the metadata; empty: the handle is shown instead
        QString handle;    // "@" + the e-mail's local part
        QString ip;        // empty: no address row
    };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QList<ActivityLog>& entries, bool moreRow);
    void setMoreRow(bool on);
    bool hasMoreRow() const { return moreRow_; }
    int entryCount() const { return int(rows_.size()); }
    const Row& row(int index) const { return rows_.at(index); }
    // Rebuilds the texts that depend on the language.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    static Row rowOf(const ActivityLog& entry);

    QList<Row> rows_;
    bool moreRow_ = false;
};

// Paints one entry card: the action badge, the resource chip and the time; the description; the
// person and their role or handle; the address in a fixed-width face. Its colours and sizes come
// from the theme's tokens.
class AuditLogDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kCardGap = 10;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The colour and icon of an action's badge.
    static QColor actionColor(ActivityAction action);
    static QString actionIcon(ActivityAction action);
    static QColor roleBadgeColor(const QString& role);
};

// The scrolling list of entry cards, with Load More after the last one while more entries match.
class AuditLogView : public QListView {
    Q_OBJECT
public:
    explicit AuditLogView(QWidget* parent = nullptr);

    AuditLogModel* logModel() const { return model_; }
    // Shows the entries; `moreRow` adds the row after them.
    void setEntries(const QList<ActivityLog>& entries, bool moreRow);
    // The row after the entries shows a spinner in place of Load More while a load runs.
    void setBusy(bool busy);
    QPushButton* loadMoreButton() const { return loadMore_; }

signals:
    void loadMoreClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void placeMoreRow();

    AuditLogModel* model_;
    QStackedWidget* more_ = nullptr;
    QPushButton* loadMore_ = nullptr;
};

}  // namespace orvo
