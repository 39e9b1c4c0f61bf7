#pragma once

#include "support/ticket.h"
#include "support/ticket_rows.h"
#include "ui/in_place_list_model.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QListView>
#include <QSet>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>
#include <optional>

namespace orvo {

// The rows of a ticket list: one per ticket, plus the separator before the archived tickets (the
// requester's list) or the archived group's header (the staff inbox, which hides the archived
// tickets while the group is closed). A typed search hides the tickets it does not match. What a row
// shows (preview, unread count, last activity, search text) is worked out when its ticket changes,
// not at each paint, and a new list changes the rows in place: a live change to one ticket changes
// (or moves) its row alone, and the rows keep no copy of the tickets' messages, so that adding one
// to a ticket never copies the others.
class TicketListModel : public InPlaceListModel<TicketListRow> {
    Q_OBJECT
public:
    enum Role { KindRole = Qt::UserRole + 1, IdRole, RowRole };
    using Kind = TicketListRow::Kind;
    using Row = TicketListRow;

    TicketListModel(bool staffInbox, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;

    bool staffInbox() const { return staffInbox_; }
    // The tickets in list order and the signed-in user whose unread messages count. A ticket that
    // did not change since the last list keeps its row as it was.
    // `prepared`: rows made on a worker for the list's tickets, taken where they show the ticket.
    // `changedOnly`: the ids of the only tickets that may differ from the last list (live changes);
    // the others are the same tickets in the same order relative to each other, and keep their rows
    // without being compared. `marked`, of those, the tickets whose messages held before took a
    // read mark or were replaced (TicketListState::lastMarked): the others only took messages, whose
    // unread ones alone are counted (without `marked`, every changed ticket is counted whole).
    void setTickets(const QList<Ticket>& tickets, const QString& viewerId, PreparedTicketRows prepared = {},
                    const QSet<QString>* changedOnly = nullptr, const QSet<QString>* marked = nullptr);
    // Takes a loaded list: `tickets` as the page holds them, `rows` as the worker that read the list
    // made them. When the tickets are those the worker read (`asRead`: no live change was kept in
    // them) and the rows were made for this viewer, filter and archived group, the rows are swapped
    // in at once (in place where rows are on show, so that the selection, the current row and the
    // scroll place stay); for another filter or archived group the worker's entries are filtered
    // here. Otherwise the tickets are taken as setTickets takes them, with the worker's entries.
    void takeLoaded(const QList<Ticket>& tickets, const QString& viewerId, TicketRowsHandover rows, bool asRead);
    // What rows made now would be made for.
    TicketRowsFor rowsFor(const QString& viewerId) const { return {viewerId, staffInbox_, filter_, archivedOpen_}; }
    // The entries of the tickets, in list order (a loaded list's worker takes over those that still
    // show their tickets).
    const QList<TicketRowEntry>& entries() const { return entries_; }
    // The words a row must hold, each somewhere in its title, reference, description, people or
    // preview (case ignored); empty shows every ticket. Whether the filter changed.
    bool setFilter(const QString& query);
    void setArchivedOpen(bool open);
    bool archivedOpen() const { return archivedOpen_; }
    qsizetype archivedCount() const { return archivedCount_; }
    // Tickets that the filter lets through.
    qsizetype shownTickets() const;

    const Row* rowAt(int row) const { return row >= 0 && row < rowCount() ? &rows().at(row) : nullptr; }
    // The row of a ticket, or -1 when it is not shown.
    int rowOf(const QString& ticketId) const;
    // What names a row (a ticket's id, or the separator's or header's own name), and the row so named
    // (-1 when none is).
    QString keyOf(int row) const { return row >= 0 && row < rowCount() ? idOf(rows().at(row)) : QString(); }
    int rowOfKey(const QString& key) const;
    // How many rows were worked out from a ticket since the model was made (tests).
    qsizetype rowsMade() const { return rowsMade_; }
    // How many tickets were handed to setTickets since the model was made (tests).
    qsizetype ticketsTaken() const { return ticketsTaken_; }

protected:
    QString idOf(const Row& row) const override;

private:
    using Entry = TicketRowEntry;
    Entry makeEntry(const Ticket& ticket, const QString& viewerId, std::optional<int> unread = {});
    // The rows the entries, the filter and the archived group give.
    QList<Row> shownRows();
    // Makes the rows those of shownRows(): in place when only a few rows move or come (a live
    // change, a reload), in one reset when most would (a typed search, a list in another order).
    void updateRows(bool inPlace);
    // A live change that leaves every ticket where it was, in its group and on either side of the
    // filter (new messages on a ticket already at the top, a read mark): the changed tickets'
    // entries and rows are made again in place, without walking every row of the list. False
    // (nothing changed) for any other change.
    bool changeInPlace(const QList<Ticket>& tickets, const QString& viewerId, const QSet<QString>& changed, const QSet<QString>* marked);

    bool staffInbox_;
    QString viewerId_;
    QList<Entry> entries_;
    QString filter_;
    bool archivedOpen_ = false;
    qsizetype archivedCount_ = 0;
    qsizetype rowsMade_ = 0;
    qsizetype ticketsTaken_ = 0;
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
    // Lays the rows out; the rows on show stay where they were, whatever came, went, moved or changed
    // meanwhile.
    void doItemsLayout() override;

signals:
    void ticketActivated(const QString& id);
    void archivedHeaderToggled();

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    void activate(const QModelIndex& index);
    void loadAvatar(const QUrl& url);
    // Rows come, go or move while the list is scrolled: the rows on show are noted, so that they
    // stay where they are on screen once the list is laid out again (keepPlace).
    void holdPlace();
    void keepPlace();

    TicketListModel* model_;
    TicketRowDelegate* delegate_;
    QSet<QUrl> requested_;
    // The rows on show when rows came, went or moved, top first, with where each row's top was.
    QList<QPair<QString, int>> place_;
};

}  // namespace orvo
