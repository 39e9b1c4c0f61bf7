#pragma once

#include "support/ticket.h"

#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace orvo {

// The ticket drawer's body: loads the ticket, shows its title and status (a status menu for
// administrators) above the ticket's chat.
class TicketDetailDrawerContent : public QWidget {
    Q_OBJECT
public:
    TicketDetailDrawerContent(QString ticketId, std::function<void()> onClose, QWidget* parent = nullptr);

    // The ticket's chat inside the drawer: the ticket's id, the ticket-updated callback (the new
    // ticket's JSON), whether the status menu is on, the parent. Without one the drawer shows an
    // empty space where the chat goes.
    using ChatFactory = std::function<QWidget*(const QString& ticketId, std::function<void(const QJsonObject&)> onTicketUpdated,
                                               bool statusMenu, QWidget* parent)>;
    static void setChatFactory(ChatFactory factory);

    bool loading() const { return loading_; }
    std::optional<Ticket> ticket() const { return ticket_; }
    std::optional<QString> errorText() const { return error_; }
    QComboBox* statusMenu() const { return statusMenu_; }

    void applyTicketUpdate(const QJsonObject& ticket);

    static QColor statusColor(TicketStatus status);
    static QString statusIcon(TicketStatus status);
    static QString statusLabelKey(TicketStatus status);

private:
    QCoro::Task<void> loadTicket();
    QCoro::Task<void> updateTicketStatus(TicketStatus status);
    // Builds the view of the current state (loading, error, or the ticket with its chat).
    void rebuild();
    // Brings the ticket's view up to date in place; the chat stays.
    void showTicket();

    QString ticketId_;
    std::function<void()> onClose_;
    std::optional<Ticket> ticket_;
    bool loading_ = true;
    std::optional<QString> error_;
    QVBoxLayout* layout_;
    QWidget* view_ = nullptr;
    QComboBox* statusMenu_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* chat_ = nullptr;
};

}  // namespace orvo
