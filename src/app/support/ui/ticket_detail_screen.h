#pragma once

#include "support/ticket.h"
#include "support/ui/ticket_reference_chip.h"

#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace orvo {

class ReloadGate;

// The page of one ticket ("/app/support/:id"), where notifications about a ticket lead: a bar with
// a back arrow, "Support ticket" and the ticket's reference chip, and the ticket's conversation
// under it (its status menu for administrators only). The conversation loads the ticket (once on
// opening, once for each change the chat socket announces) and hands it to the header; a failed
// load shows in the conversation's place, without a chip. Only with the stand-in in the
// conversation's place does the page load the ticket itself, behind a spinner.
class TicketDetailScreen : public QWidget {
    Q_OBJECT
public:
    TicketDetailScreen(QString ticketId, QWidget* parent = nullptr);

    bool loading() const { return loading_; }
    std::optional<Ticket> ticket() const { return ticket_; }
    TicketReferenceChip* chip() const { return chip_; }
    QWidget* chat() const { return chat_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void makeChat();
    QCoro::Task<void> loadHeader();
    void onFrame(const QJsonObject& frame);
    void render();
    void applyLook();

    QString ticketId_;
    std::optional<Ticket> ticket_;
    bool loading_ = true;
    QToolButton* back_;
    QLabel* title_;
    QHBoxLayout* bar_;
    QVBoxLayout* body_;
    QWidget* spinner_;
    QPointer<TicketReferenceChip> chip_;
    QPointer<QWidget> chat_;
    ReloadGate* liveReloads_ = nullptr;  // with the stand-in only
};

}  // namespace orvo
