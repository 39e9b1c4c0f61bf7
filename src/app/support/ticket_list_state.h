#pragma once

#include "support/ticket.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace orvo {

// What a ticket list holds (the requester's list and the staff inbox alike): the tickets in list
// order, the load's state, the selection and the archived group. The pages show it; the chat
// socket's frames and the loads change it here, without widgets.
class TicketListState {
public:
    QList<Ticket> tickets;  // always in the order of ticket_rules::sortTickets
    bool loading = true;
    std::optional<QString> error;
    // The selected ticket as last known, without its messages (the conversation loads them); kept
    // when a later load no longer returns it.
    std::optional<Ticket> selected;
    bool archivedOpen = false;  // staff inbox only

    // What a chat frame asks of the list.
    enum class Effect {
        none,     // ignored or nothing to change
        changed,  // the tickets changed in place
        reload,   // the list must be loaded again (a ticket was created or changed)
        changedAndReload,  // both: what the frames named shows at once, the reload brings the rest
    };
    // Applies one frame of the chat socket ({"type", "data"}): a new message joins its ticket (once)
    // and the list is re-sorted; a read mark is copied into its message; "ticket_read" replaces the
    // messages the list holds; "ticket_updated" sets the status it names at once; "ticket_created"
    // and "ticket_updated" ask for a reload, as does a message that does not decode. Frames for
    // tickets the list does not hold change nothing.
    Effect applyFrame(const QJsonObject& frame);
    // Applies the frames of one burst in order, as applyFrame would one by one; the tickets that
    // took messages or another status are placed once at the end. Reload when any frame asks for one.
    Effect applyFrames(const QList<QJsonObject>& frames);
    // The ids of the tickets the last applyFrames changed; every other ticket is as it was, in
    // the same order relative to the others.
    const QSet<QString>& lastChanged() const { return lastChanged_; }
    // Of those, the tickets whose messages held before took a read mark or were replaced (the
    // others only took new messages, or another status).
    const QSet<QString>& lastMarked() const { return lastMarked_; }

    // Takes the tickets of a finished load. What live frames brought in while the load ran is kept:
    // a message the reply lacks stays with its ticket, a read mark the reply lacks stays (also one
    // for a message the list did not hold yet when its mark came), and a ticket whose copy here is
    // newer (by update time) keeps it. True when it kept such a change: false when the tickets are
    // those loaded as they came.
    bool applyLoaded(QList<Ticket> loaded);
    // What applyLoaded keeps of `held` (a list's tickets) in `loaded` (a load's): for the worker
    // that reads a load, with the tickets the list held when it asked. True when it kept something.
    static bool keepHeldChanges(const QList<Ticket>& held, QList<Ticket>& loaded);
    // Takes, as applyLoaded would, the tickets of a load that its worker merged with the tickets
    // held when it was asked for (keepHeldChanges) and put in list order, when the list did not
    // change since then (`askedAt`: revision() then) and holds no read mark for a message it lacks.
    // False (nothing taken) otherwise.
    bool takeMerged(QList<Ticket>& merged, quint64 askedAt);
    // Changes with every change of the tickets.
    quint64 revision() const { return revision_; }

    // Takes the ticket as the open conversation loaded or changed it: its row (and the selection)
    // shows its status, assignee and newest messages; older messages the list holds stay. False
    // (nothing changed) for a ticket the list does not hold.
    bool takeFromChat(const Ticket& ticket);

    // Makes `ticket` the selected one.
    void select(const Ticket& ticket);

    // The index of the ticket `id`, or -1.
    qsizetype indexOf(const QString& id) const;
    qsizetype archivedCount() const;
    qsizetype activeCount() const { return tickets.size() - archivedCount(); }

private:
    // Read marks of messages the list did not hold when they came (a message said while the socket
    // was down, which the open chat caught up on and marked read while the list was loading it):
    // the next load's copy of such a message takes its mark. Kept until that load, at most kMostMarks.
    static constexpr qsizetype kMostMarks = 4096;
    QHash<QString, QDateTime> marksAhead_;
    QSet<QString> lastChanged_;
    QSet<QString> lastMarked_;
    quint64 revision_ = 0;

    void replaceSelected(const Ticket& ticket);
    // A load's tickets are the list's now: the selected ticket takes its new copy, the load ends.
    void loadTaken();
    // What `mine`, the list's copy of a ticket, holds that `fresh`, the reply's, lacks: read marks and
    // messages that came live.
    // True when `fresh` took one.
    static bool keepLiveChanges(const Ticket& mine, Ticket& fresh);
    // The read marks of `mine` that `fresh` lacks (a message once read stays read); true when it took one.
    static bool keepReadMarks(const Ticket& mine, Ticket& fresh);
};

}  // namespace orvo
