#pragma once

#include "support/ticket.h"

#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace orvo {

class ReloadGate;

// The ticket drawer's body: the ticket's title and status (a status menu for administrators) above
// the ticket's conversation (the part registered for the ticket chat, or its stand-in). The
// conversation loads the ticket (once on opening, once for each change the chat socket announces)
// and hands it to the header. Only with the stand-in does the drawer load the ticket itself,
// behind a spinner, and follow the changes the chat socket announces.
class TicketDetailDrawerContent : public QWidget {
    Q_OBJECT
public:
    TicketDetailDrawerContent(QString ticketId, std::function<void()> onClose, QWidget* parent = nullptr);

    bool loading() const { return loading_; }
    std::optional<Ticket> ticket() const { return ticket_; }
    std::optional<QString> errorText() const { return error_; }
    QComboBox* statusMenu() const { return statusMenu_; }

    void applyTicketUpdate(const QJsonObject& ticket);

    static QColor statusColor(TicketStatus status);
    static QString statusIcon(TicketStatus status);
    static QString statusLabelKey(TicketStatus status);

private:
    void makeChat();
    QCoro::Task<void> loadTicket();
    // A chat frame: a change of this ticket loads it again, in place.
    void onFrame(const QJsonObject& frame);
    QCoro::Task<void> reloadTicket();
    QCoro::Task<void> updateTicketStatus(TicketStatus status);
    // Builds the view of the current state (loading, error, or the ticket with its chat).
    void rebuild();
    // Brings the ticket's view up to date in place; the chat stays.
    void showTicket();

    QString ticketId_;
    // The status this drawer last asked for: the socket's echo of that change reloads nothing.
    std::optional<TicketStatus> ownChange_;
    std::function<void()> onClose_;
    std::optional<Ticket> ticket_;
    bool loading_ = true;
    std::optional<QString> error_;
    QVBoxLayout* layout_;
    QWidget* view_ = nullptr;
    QComboBox* statusMenu_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* title_ = nullptr;
    QPointer<QWidget> chat_;
    // The conversation loads the ticket (a registered part, not the stand-in).
    bool chatLoads_ = false;
    ReloadGate* liveReloads_ = nullptr;  // with the stand-in only
};

}  // namespace orvo
