#include "support/ui/ticket_detail_drawer_content.h"

#include "support/support_api.h"
#include "support/support_writes.h"
#include "support/ui/ticket_chat_slot.h"
#include "support/web_socket_service.h"

#include "core/error_message.h"
#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "core/wire_enum.h"
#include "session/auth_provider.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/reload_gate.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/spinner.h"
#include "ui/toast_notification.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kStatusToastMs = 2000;
// The menu is filled in this order, and a position in this list doubles as the menu index, both
// when an entry is chosen and when showTicket() selects one.
const QList<TicketStatus> kStatuses{TicketStatus::OPEN,          TicketStatus::IN_PROGRESS, TicketStatus::WAITING_USER,
                                    TicketStatus::WAITING_ADMIN, TicketStatus::RESOLVED,    TicketStatus::CLOSED};
}  // namespace

TicketDetailDrawerContent::TicketDetailDrawerContent(QString ticketId, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), ticketId_(std::move(ticketId)), onClose_(std::move(onClose))
{
    setObjectName(QStringLiteral("ticketDrawer"));
    setMinimumHeight(420);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    // The conversation loads the ticket with its whole message list, again at each change the chat
    // socket announces, and hands every ticket it loaded to the header: the drawer asks for nothing
    // itself. Only the stand-in, which loads nothing, needs the drawer to load the ticket for it.
    makeChat();
    // Settles the mode for the drawer's whole life, as chatLoads_ is not set again afterwards.
    chatLoads_ = !qobject_cast<TicketChatStandIn*>(chat_.data());
    // Deleting the widget clears the QPointer, and the null chat_ is what later makes rebuild()
    // create a new one.
    if (!chatLoads_) delete chat_.data();  // made again with the ticket once it has loaded
    rebuild();
    if (chatLoads_) return;
    // Made before the connection below, because onFrame() uses liveReloads_ without a null check.
    liveReloads_ = new ReloadGate([this] { return reloadTicket(); }, QStringLiteral("[TicketDrawer] reload"), this);
    connect(&WebSocketService::instance(), &WebSocketService::messageReceived, this, &TicketDetailDrawerContent::onFrame);
    if (AuthProvider* auth = AppContext::auth(); auth && auth->user())
        fireAndForget(WebSocketService::instance().connect(auth->user()->id), QStringLiteral("[Tickets] socket"));
    fireAndForget(loadTicket(), QStringLiteral("[TicketDrawer] load"));
}

// Passes on a ticket that has only its id filled in. The widget stays a hidden child of the drawer
// until rebuild() moves it into a view.
void TicketDetailDrawerContent::makeChat()
{
    AuthProvider* auth = AppContext::auth();
    const bool admin = auth && auth->user() && auth->user()->role == UserRole::ADMIN;
    Ticket shown;
    shown.id = ticketId_;
    // The drawer's header (title, status, the admins' status menu) stands for the conversation's
    // own, and follows the ticket the conversation loads.
    const QPointer<TicketDetailDrawerContent> self(this);
    // Should the callback come before the header exists, showTicket() returns at once and the
    // ticket kept in ticket_ is shown by the next rebuild(). Once the drawer is destroyed the
    // QPointer is null and the callback does nothing.
    chat_ = ticketChatFor(shown, admin, true, this, true, [self](const Ticket& ticket) {
        if (!self) return;
        self->ticket_ = ticket;
        self->loading_ = false;
        self->error_.reset();
        self->showTicket();
    });
    chat_->hide();
}

void TicketDetailDrawerContent::onFrame(const QJsonObject& frame)
{
    // Before the first load has ended there is no ticket to compare the frame with.
    if (loading_ || !ticket_ || frame.value(QStringLiteral("type")).toString() != QStringLiteral("ticket_updated")) return;
    const QJsonObject data = frame.value(QStringLiteral("data")).toObject();
    if (data.value(QStringLiteral("ticketId")).toString() != ticket_->id) return;
    // The echo of a change this drawer made names the status it already shows.
    const QString status = data.value(QStringLiteral("status")).toString();
    if (status == enumName(ticket_->status) || (ownChange_ && status == enumName(*ownChange_))) return;
    liveReloads_->request();
}

// Reads the ticket again without rebuilding, so the header widgets and the chat stay. A failure is
// only logged and the ticket on show remains, unlike in loadTicket(), where it leads to the error
// view. updateTicketStatus() also calls this, in either mode, when a write brought no reply to
// take the ticket from.
QCoro::Task<void> TicketDetailDrawerContent::reloadTicket()
{
    QPointer<TicketDetailDrawerContent> self(this);
    std::optional<Ticket> loaded;
    try {
        loaded = co_await support_api::getTicket(ApiService::instance(), ticketId_);
    } catch (const std::exception& e) {
        qWarning().noquote() << "[TicketDrawer] reload failed:" << orvo::errorText(e);
    }
    if (!self || !loaded) co_return;
    ticket_ = loaded;
    showTicket();
}

QColor TicketDetailDrawerContent::statusColor(TicketStatus status)
{
    const ThemeTokens& t = ShellStyle::tokens();
    switch (status) {
    case TicketStatus::OPEN: return t.info;
    case TicketStatus::IN_PROGRESS: return t.violet;
    case TicketStatus::WAITING_USER: return t.accent;
    case TicketStatus::WAITING_ADMIN: return t.warning;
    case TicketStatus::RESOLVED: return t.success;
    // CLOSED leaves the switch for the muted colour below. There is no default label, so a
    // compiler that checks enum switches can point out a status added later.
    case TicketStatus::CLOSED: break;
    }
    return t.textMuted;
}

QString TicketDetailDrawerContent::statusIcon(TicketStatus status)
{
    switch (status) {
    case TicketStatus::OPEN: return QStringLiteral("mark_email_unread");
    case TicketStatus::IN_PROGRESS: return QStringLiteral("pending");
    case TicketStatus::WAITING_USER: return QStringLiteral("schedule");
    case TicketStatus::WAITING_ADMIN: return QStringLiteral("support_agent");
    case TicketStatus::RESOLVED: return QStringLiteral("check_circle");
    case TicketStatus::CLOSED: return QStringLiteral("cancel");
    }
    return QString();
}

// Returns the untranslated text: the menu and the success notice pass it through orvo::tr()
// themselves, so it is looked up in the language current at that moment.
QString TicketDetailDrawerContent::statusLabelKey(TicketStatus status)
{
    switch (status) {
    case TicketStatus::OPEN: return QStringLiteral("Open");
    case TicketStatus::IN_PROGRESS: return QStringLiteral("In Progress");
    case TicketStatus::WAITING_USER: return QStringLiteral("Waiting for User");
    case TicketStatus::WAITING_ADMIN: return QStringLiteral("Waiting for Admin");
    case TicketStatus::RESOLVED: return QStringLiteral("Resolved");
    case TicketStatus::CLOSED: return QStringLiteral("Closed");
    }
    return QString();
}

void TicketDetailDrawerContent::rebuild()
{
    if (view_) {
        // The conversation lives as long as the drawer: it moves into the new view.
        if (chat_ && chat_->parentWidget() == view_) {
            // Moved out before the old view is deleted, since a widget destroys its children along
            // with itself.
            chat_->hide();
            chat_->setParent(this);
        }
        // Hidden right away because deleteLater() keeps the view alive until control is back in
        // the event loop, and until then it would share the layout with the new one.
        view_->hide();
        view_->deleteLater();
    }
    // Cleared before the early returns below: the spinner and error views have no header, and
    // showTicket() and applyTicketUpdate() take a null title_ to mean just that. Left alone, these
    // pointers would dangle once the old view is gone.
    statusMenu_ = nullptr;
    statusLabel_ = nullptr;
    title_ = nullptr;
    view_ = new QWidget(this);
    layout_->addWidget(view_);
    auto* v = new QVBoxLayout(view_);
    const QColor fg = ShellStyle::strongColor();
    // A conversation that loads the ticket shows its own progress and failures below the header.
    if (loading_ && !chatLoads_) {
        v->addWidget(new Spinner(view_), 0, Qt::AlignCenter);
        return;
    }
    if (!chatLoads_ && (error_ || !ticket_)) {
        v->addStretch(1);
        auto* icon = new QLabel(view_);
        icon->setPixmap(MaterialIcon::pixmap(QStringLiteral("error_outline"), ShellStyle::withAlpha(ShellStyle::tokens().danger, 0.5), 48, devicePixelRatioF()));
        v->addWidget(icon, 0, Qt::AlignHCenter);
        auto* text = new QLabel(error_.value_or(orvo::tr(QStringLiteral("Ticket not found"))), view_);
        text->setObjectName(QStringLiteral("ticketDrawerError"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::css(ShellStyle::tokens().dangerText)));
        v->addWidget(text);
        v->addStretch(1);
        return;
    }
    auto* header = new QHBoxLayout;
    auto* close = new QToolButton(view_);
    close->setObjectName(QStringLiteral("ticketDrawerClose"));
    close->setAutoRaise(true);
    close->setIcon(MaterialIcon::icon(QStringLiteral("close"), fg, 22));
    close->setToolTip(orvo::tr(QStringLiteral("Close")));
    connect(close, &QToolButton::clicked, this, [this] {
        if (onClose_) onClose_();
    });
    header->addWidget(close, 0, Qt::AlignTop);
    title_ = new QLabel(view_);
    title_->setObjectName(QStringLiteral("ticketDrawerTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    // Caps the title at two lines, measured with the same font that is set below. With a line
    // spacing of 20 pixels the limit is 20 * 2 + 2 = 42, and a longer title is cut off there.
    title_->setMaximumHeight(QFontMetrics(ShellStyle::displayFont(this, TypeSize::title, QFont::Bold)).lineSpacing() * 2 + 2);
    title_->setFont(ShellStyle::displayFont(this, TypeSize::title, QFont::Bold));
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(fg.name()));
    header->addWidget(title_, 1);
    v->addLayout(header);

    AuthProvider* auth = AppContext::auth();
    const bool admin = auth && auth->user() && auth->user()->role == UserRole::ADMIN;
    if (admin) {
        statusMenu_ = new QComboBox(view_);
        statusMenu_->setObjectName(QStringLiteral("ticketStatusMenu"));
        for (TicketStatus s : kStatuses)
            statusMenu_->addItem(MaterialIcon::icon(statusIcon(s), statusColor(s), 18), orvo::tr(statusLabelKey(s)),
                                 enumName(s));
        // activated is emitted for a choice the user makes and not for setCurrentIndex(), so
        // showTicket() can move the menu without starting a write.
        connect(statusMenu_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            if (index < 0 || index >= kStatuses.size() || !ticket_) return;
            const TicketStatus chosen = kStatuses[index];
            if (chosen == ticket_->status) return;
            // Noted before the write starts, so that a socket echo arriving ahead of the reply is
            // already recognised in onFrame().
            ownChange_ = chosen;
            fireAndForget(updateTicketStatus(chosen), QStringLiteral("[TicketDrawer] status"));
        });
        v->addWidget(statusMenu_, 0, Qt::AlignLeft);
    } else {
        statusLabel_ = new QLabel(view_);
        statusLabel_->setObjectName(QStringLiteral("ticketStatusLabel"));
        statusLabel_->setTextFormat(Qt::PlainText);
        statusLabel_->setFont(ShellStyle::font(this, TypeSize::body, QFont::DemiBold));
        v->addWidget(statusLabel_);
    }
    // The header follows the ticket in place; until the conversation has loaded it, it holds only
    // the close button.
    if (statusMenu_) statusMenu_->setVisible(ticket_.has_value());
    if (statusLabel_) statusLabel_->setVisible(ticket_.has_value());
    if (!chat_) chat_ = ticketChatFor(*ticket_, admin, true, view_, true);
    if (chat_) {
        chat_->setParent(view_);
        v->addWidget(chat_, 1);
        chat_->show();
    }
    // Fills the new widgets. While a part has not delivered a ticket yet, this returns at once and
    // the title stays empty.
    showTicket();
}

void TicketDetailDrawerContent::showTicket()
{
    // Callers need not check the state first: without a ticket, or in a view without a header,
    // there is nothing to refresh.
    if (!ticket_ || !title_) return;
    title_->setText(ticket_->title);
    if (statusMenu_) statusMenu_->show();
    if (statusLabel_) statusLabel_->show();
    const QColor color = statusColor(ticket_->status);
    if (statusMenu_) {
        // A status missing from the list gives -1, which leaves the menu with no entry selected.
        statusMenu_->setCurrentIndex(int(kStatuses.indexOf(ticket_->status)));
        statusMenu_->setStyleSheet(QStringLiteral("QComboBox { background: %1; border: 1px solid %2; border-radius: 8px;"
                                                  " padding: 4px 8px; color: %3; }")
                                       .arg(ShellStyle::css(ShellStyle::withAlpha(color, 0.08)),
                                            ShellStyle::css(ShellStyle::withAlpha(color, 0.3)), ShellStyle::css(color)));
    }
    if (statusLabel_) {
        statusLabel_->setText(ticket_->getStatusLabel());
        statusLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::css(color)));
    }
    if (auto* standIn = qobject_cast<TicketChatStandIn*>(chat_.data())) standIn->setTicket(*ticket_);
}

QCoro::Task<void> TicketDetailDrawerContent::loadTicket()
{
    QPointer<TicketDetailDrawerContent> self(this);
    std::optional<Ticket> loaded;
    std::optional<QString> error;
    try {
        loaded = co_await support_api::getTicket(ApiService::instance(), ticketId_);
    } catch (const std::exception& e) {
        error = errorMessage(e);
    }
    if (!self) co_return;
    ticket_ = loaded;
    error_ = error;
    loading_ = false;
    rebuild();
}

// Has four outcomes. A failed write puts the menu back, an unsure one warns and reads the ticket
// again, an answered one takes the ticket from the reply, and one without a reply that was neither
// failed nor unsure reads it again. Only the last two go on to the success notice.
QCoro::Task<void> TicketDetailDrawerContent::updateTicketStatus(TicketStatus status)
{
    QPointer<TicketDetailDrawerContent> self(this);
    const WriteResult result = co_await support_writes::setStatus(ApiService::instance(), ticketId_, status);
    if (!self) co_return;
    if (result.failed()) {
        ToastNotification::show(this, trArgs(QString::fromUtf8("Error updating status: %s"), {result.message}), ToastType::error);
        showTicket();  // the menu goes back to the status the ticket still has
        co_return;
    }
    if (result.unsure()) {
        // It may have changed: the ticket is read again, so that its status shows which.
        ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
        showTicket();
        co_await reloadTicket();
        co_return;
    }
    if (result.answered())
        ticket_ = Ticket::fromJson(result.reply);  // the form sendWrite's reply was given (Ticket::toJson)
    else
        co_await reloadTicket();  // found done by the look-up
    // reloadTicket() waits as well, so the drawer may have gone since the check above.
    if (!self) co_return;
    showTicket();
    ToastNotification::show(this, trArgs(QString::fromUtf8("Status updated to %s"), {orvo::tr(statusLabelKey(status))}),
                            ToastType::success, kStatusToastMs);
}

void TicketDetailDrawerContent::applyTicketUpdate(const QJsonObject& json)
{
    try {
        // Decoded into a local first, so that a throw leaves the ticket on show untouched.
        Ticket updated = Ticket::fromJson(json);
        if (updated.id != ticketId_ && ticket_ && updated.id != ticket_->id) return;
        ticket_ = std::move(updated);
    } catch (const std::exception& e) {
        qWarning().noquote() << "[TicketDrawer] updated ticket did not decode:" << orvo::errorText(e);
        return;
    }
    // A header is there already, so it is refreshed in place and the chat is not moved.
    if (title_) {
        showTicket();
        return;
    }
    // The drawer was showing its spinner or an error; the ticket handed in ends both, and the
    // header and chat are built now.
    error_.reset();
    loading_ = false;
    rebuild();
}

}  // namespace orvo
