#pragma once

#include "support/ticket.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QListView>
#include <QSet>
#include <QStyledItemDelegate>
#include <functional>

namespace orvo {

// The rows of a ticket list: one per ticket, plus the separator before the archived tickets (the
// requester's list) or the archived group's header (the staff inbox, which hides the archived
// tickets while the group is closed). A typed search hides the tickets it does not match. What a row
// shows (preview, unread count, last activity, search text) is worked out once per change of the
// tickets, not at each paint.
class TicketListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { KindRole = Qt::UserRole + 1, IdRole, RowRole };
    enum class Kind { ticket, separator, archivedHeader };

    struct Row {
        Kind kind = Kind::ticket;
        const Ticket* ticket = nullptr;
        QString preview;
        QString title;
        QDateTime lastActivity;
        int unread = 0;
    };

    TicketListModel(bool staffInbox, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

    bool staffInbox() const { return staffInbox_; }
    // The tickets in list order and the signed-in user whose unread messages count. The model keeps
    // a shared copy of the list: handed the same list again (not changed since), it changes nothing.
    void setTickets(const QList<Ticket>& tickets, const QString& viewerId);
    // The words a row must hold, each somewhere in its title, reference, description, people or
    // preview (case ignored); empty shows every ticket.
    void setFilter(const QString& query);
    void setArchivedOpen(bool open);
    bool archivedOpen() const { return archivedOpen_; }
    qsizetype archivedCount() const { return archivedCount_; }
    // Tickets that the filter lets through.
    qsizetype shownTickets() const;

    const Row* rowAt(int row) const { return row >= 0 && row < rows_.size() ? &rows_.at(row) : nullptr; }
    // The row of a ticket, or -1 when it is not shown.
    int rowOf(const QString& ticketId) const;

private:
    struct Entry {
        Row row;  // its ticket in tickets_
        QString haystack;
        bool archived = false;
    };
    void rebuildRows();

    bool staffInbox_;
    QList<Ticket> tickets_;  // never changed here, so that the rows may point into it
    QString viewerId_;
    QList<Entry> entries_;
    QList<Row> rows_;
    QString filter_;
    bool archivedOpen_ = false;
    qsizetype archivedCount_ = 0;
};

// Paints a row: the avatar with the status badge, title and time, preview and unread badge; or
// the separator / the archived group's header.
class TicketRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Metrics {
        int avatar, initial, badgeIcon, padding;
    };
    explicit TicketRowDelegate(bool staffInbox, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int rowHeight() const { return metrics_.avatar + 2 * metrics_.padding; }
    // The viewer's role (whose avatar a requester's row shows), the selected ticket, the clock.
    UserRole viewerRole = UserRole::USER;
    QString selectedId;
    bool showSelection = true;
    std::function<QDateTime()> now;
    // Asked for an avatar picture that is not loaded yet; the view repaints when it arrives.
    std::function<void(const QUrl&)> wantAvatar;

private:
    void paintTicket(QPainter* p, const QStyleOptionViewItem& option, const TicketListModel::Row& row) const;
    void paintDivider(QPainter* p, const QStyleOptionViewItem& option, const TicketListModel::Row& row,
                      const QModelIndex& index) const;

    bool staffInbox_;
    Metrics metrics_;
};

class TicketListView : public QListView {
    Q_OBJECT
public:
    TicketListView(TicketListModel* model, QWidget* parent = nullptr);
    TicketRowDelegate* rowDelegate() const { return delegate_; }
    TicketListModel* ticketModel() const { return model_; }
    // Room kept free under the last row for a button floating over the list's foot, so that the
    // last row (its unread count) scrolls clear of it.
    void setFootClearance(int pixels) { setViewportMargins(0, 0, 0, pixels); }

signals:
    void ticketActivated(const QString& id);
    void archivedHeaderToggled();

private:
    void activate(const QModelIndex& index);
    void loadAvatar(const QUrl& url);

    TicketListModel* model_;
    TicketRowDelegate* delegate_;
    QSet<QUrl> requested_;
};

}  // namespace orvo
