#include "support/ui/ticket_chat_slot.h"

#include "core/l10n/l10n.h"
#include "shell/registry.h"
#include "support/support_parts.h"
#include "support/ticket_list_rules.h"
#include "ui/style.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

QWidget* ticketChatFor(const Ticket& ticket, bool statusMenu, bool embedded, QWidget* parent, bool hostHeader,
                       support_parts::TicketUpdated ticketUpdated)
{
    // The conversation loads its messages itself: thousands of them are not written out for it.
    Ticket head = ticket;
    head.messages.clear();
    const QVariant context =
        support_parts::chatContext(head.toJson().toObject(), statusMenu, embedded, hostHeader, std::move(ticketUpdated));
    // An empty factory and one that returns null are both skipped, so a factory can decline and
    // leave the ticket to the next one.
    for (const PartFactory& factory : Registry::instance().parts(QString(support_parts::kTicketChat))) {
        if (QWidget* part = factory ? factory(context, parent) : nullptr) {
            part->setObjectName(u"ticketChat"_s);
            return part;
        }
    }
    auto* standIn = new TicketChatStandIn(ticket, parent);
    standIn->setObjectName(u"ticketChat"_s);
    return standIn;
}

TicketChatStandIn::TicketChatStandIn(const Ticket& ticket, QWidget* parent)
    : QWidget(parent), ticket_(ticket), title_(new QLabel(this)), status_(new QLabel(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch(1);
    title_->setObjectName(u"ticketChatTitle"_s);
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignCenter);
    status_->setObjectName(u"ticketChatStatus"_s);
    status_->setTextFormat(Qt::PlainText);
    status_->setAlignment(Qt::AlignCenter);
    column->addWidget(title_);
    column->addWidget(status_);
    column->addStretch(1);
    show(ticket);
    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, [this] { show(ticket_); });
}

void TicketChatStandIn::setTicket(const Ticket& ticket)
{
    // Stored before drawing, since later theme and language changes draw from ticket_ and not from
    // the argument.
    ticket_ = ticket;
    show(ticket);
}

void TicketChatStandIn::show(const Ticket& ticket)
{
    title_->setFont(ShellStyle::displayFont(this, TypeSize::title, QFont::Bold));
    title_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    // A ticket that could not be loaded has no title: the conversation's place says so.
    title_->setText(ticket.title.isEmpty() ? orvo::tr(u"Ticket not found"_s) : ticket.title.left(ticket_rules::kMaxShownChars));
    // An empty title is what marks a missing ticket here, so the status line is hidden with it
    // rather than left under the not-found text.
    status_->setVisible(!ticket.title.isEmpty());
    status_->setFont(ShellStyle::font(this, TypeSize::body, QFont::DemiBold));
    status_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    status_->setText(ticket.getStatusLabel());
}

void TicketChatStandIn::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) show(ticket_);
}

}  // namespace orvo
