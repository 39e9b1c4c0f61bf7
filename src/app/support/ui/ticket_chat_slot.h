#pragma once

#include "support/support_parts.h"
#include "support/ticket.h"

#include <QWidget>

class QLabel;

namespace orvo {

// Where a ticket's conversation goes (a list's open ticket, the ticket page, the ticket drawer): the
// part registered for support_parts::kTicketChat, built for the ticket; with none registered (or
// none that builds one), a small view of the ticket's title and status in its place. `hostHeader`:
// the host shows the ticket's title and status above it; `ticketUpdated`: hears the ticket the
// conversation loaded or changed (support_parts::chatContext).
QWidget* ticketChatFor(const Ticket& ticket, bool statusMenu, bool embedded, QWidget* parent, bool hostHeader = false,
                       support_parts::TicketUpdated ticketUpdated = {});

// The stand-in shown while no conversation part is registered.
class TicketChatStandIn : public QWidget {
    Q_OBJECT
public:
    TicketChatStandIn(const Ticket& ticket, QWidget* parent = nullptr);
    // The ticket changed (a reload or a live event): title and status follow.
    void setTicket(const Ticket& ticket);

protected:
    void changeEvent(QEvent* event) override;

private:
    void show(const Ticket& ticket);
    Ticket ticket_;
    QLabel* title_;
    QLabel* status_;
};

}  // namespace orvo
