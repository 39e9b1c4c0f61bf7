#include "support/ui/ticket_detail_screen.h"

#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/reload_gate.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "support/support_api.h"
#include "support/ticket_list_rules.h"
#include "support/ui/ticket_chat_slot.h"
#include "support/ui/ticket_reference_chip.h"
#include "support/ui/tickets_page.h"
#include "support/web_socket_service.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

TicketDetailScreen::TicketDetailScreen(QString ticketId, QWidget* parent)
    : QWidget(parent), ticketId_(std::move(ticketId)), back_(new QToolButton(this)), title_(new QLabel(this))
{
    setObjectName(u"ticketDetailScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    bar_ = new QHBoxLayout;
    bar_->setContentsMargins(12, 10, 16, 10);
    bar_->setSpacing(10);
    back_->setObjectName(u"ticketDetailBack"_s);
    back_->setAutoRaise(true);
    // Back to the page it was opened over (a list keeps its search), else to the list.
    connect(back_, &QToolButton::clicked, this, [] {
        if (!NavigationService::instance().back()) TicketsPage::reopenWithLastSearch();
    });
    bar_->addWidget(back_);
    title_->setObjectName(u"ticketDetailTitle"_s);
    bar_->addWidget(title_);
    bar_->addStretch(1);
    root->addLayout(bar_);
    body_ = new QVBoxLayout;
    spinner_ = new Spinner(this);
    body_->addStretch(1);
    body_->addWidget(spinner_, 0, Qt::AlignCenter);
    body_->addStretch(1);
    root->addLayout(body_, 1);
    applyLook();
    if (ThemeProvider* theme = ThemeProvider::current()) connect(theme, &ThemeProvider::changed, this, &TicketDetailScreen::applyLook);
    // The conversation loads the ticket with its whole message list, again at each change the chat
    // socket announces, and hands every ticket it loaded to the header: the page asks for nothing
    // itself. Only the stand-in, which loads nothing, needs the page to load the ticket for it.
    makeChat();
    if (!qobject_cast<TicketChatStandIn*>(chat_.data())) {
        render();  // the conversation shows its own progress and failures
        return;
    }
    // Has to exist before the connection below, as onFrame() uses it without a null check.
    liveReloads_ = new ReloadGate([this] { return loadHeader(); }, u"[TicketDetail] reload"_s, this);
    connect(&WebSocketService::instance(), &WebSocketService::messageReceived, this, &TicketDetailScreen::onFrame);
    if (AuthProvider* auth = AppContext::auth(); auth && auth->user())
        fireAndForget(WebSocketService::instance().connect(auth->user()->id), QStringLiteral("[Tickets] socket"));
    fireAndForget(loadHeader(), u"[TicketDetail] load"_s);
}

void TicketDetailScreen::makeChat()
{
    AuthProvider* auth = AppContext::auth();
    const bool admin = auth && auth->user() && auth->user()->role == UserRole::ADMIN;
    Ticket shown;
    shown.id = ticketId_;
    // The chip follows the ticket the conversation loads.
    const QPointer<TicketDetailScreen> self(this);
    chat_ = ticketChatFor(shown, admin, false, this, false, [self](const Ticket& ticket) {
        if (!self) return;
        self->ticket_ = ticket;
        self->loading_ = false;
        self->render();
    });
    // Stays hidden and outside the layout until render() puts it in the body.
    chat_->hide();
}

QCoro::Task<void> TicketDetailScreen::loadHeader()
{
    QPointer<TicketDetailScreen> self(this);
    std::optional<Ticket> loaded;
    try {
        loaded = co_await support_api::getTicket(ApiService::instance(), ticketId_);
    } catch (const std::exception&) {
        // The conversation reports its own failure; the header stays without a chip.
    }
    if (!self) co_return;
    // A failed read keeps the ticket an earlier one brought. loading_ ends either way, so the
    // spinner never outlasts the first attempt.
    if (loaded) ticket_ = loaded;
    loading_ = false;
    render();
}

void TicketDetailScreen::onFrame(const QJsonObject& frame)
{
    if (loading_ || frame.value(u"type"_s).toString() != u"ticket_updated"_s) return;
    if (frame.value(u"data"_s).toObject().value(u"ticketId"_s).toString() != ticketId_) return;
    // The status in the frame is not compared with the one on show, as the drawer does, so an
    // update that leaves the status alone is read too.
    liveReloads_->request();
}

void TicketDetailScreen::render()
{
    // Happens on the first call only. takeAt() hands each layout item to the caller, who must
    // delete it; left in place, the two stretches would keep their share of the room beside the
    // conversation.
    if (spinner_) {
        delete spinner_;
        spinner_ = nullptr;
        while (QLayoutItem* item = body_->takeAt(0)) delete item;
    }
    const QString reference = ticket_ && ticket_->reference ? *ticket_->reference : QString();
    // The reference is cut to kMaxShownChars before the comparison: were the limit 10, a reference
    // of 12 characters would be compared by its first 10. When the reference changed or went away
    // the chip is deleted, which clears the QPointer and lets the next step make a new one.
    if (chip_ && chip_->code() != reference.left(ticket_rules::kMaxShownChars)) delete chip_;
    if (!chip_ && !reference.isEmpty()) {
        chip_ = new TicketReferenceChip(reference, this);
        // Index 2 comes after the back button (0) and the title (1), and before the stretch that
        // pushes them all to the leading side.
        bar_->insertWidget(2, chip_);
    }
    // Later calls find the chat in the body already and leave it where it is.
    if (body_->indexOf(chat_) < 0) {
        body_->addWidget(chat_, 1);
        chat_->show();
    }
    if (auto* standIn = qobject_cast<TicketChatStandIn*>(chat_.data()); standIn && ticket_) standIn->setTicket(*ticket_);
}

void TicketDetailScreen::applyLook()
{
    const ThemeTokens& t = ShellStyle::tokens();
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, t.onSurface, 22));
    back_->setToolTip(orvo::tr(u"Back"_s));
    title_->setText(orvo::tr(u"Support ticket"_s));
    QFont f = ShellStyle::font(this, TypeSize::subtitle, QFont::DemiBold);
    title_->setFont(f);
    title_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.onSurface)));
    // The constructor calls this before there is a chip, and a ticket without a reference never
    // gets one.
    if (chip_) chip_->update();
}

void TicketDetailScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) applyLook();
}

}  // namespace orvo
