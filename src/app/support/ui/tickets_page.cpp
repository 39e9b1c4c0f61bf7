#include "support/ui/tickets_page.h"

#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/reload_gate.h"
#include "core/l10n/l10n.h"
#include "core/api_service.h"
#include "notifications/unified_notification_service.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "support/support_api.h"
#include "support/ticket_list_rules.h"
#include "support/ui/ticket_chat_slot.h"
#include "support/ui/ticket_list_view.h"
#include "support/web_socket_service.h"
#include "ui/focus_drop.h"
#include "ui/page_search.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/responsive_helper.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_card.h"
#include "ui/toast_notification.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

std::optional<User> signedInUser()
{
    AuthProvider* auth = AppContext::auth();
    return auth ? auth->user() : std::nullopt;
}

QLabel* iconLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setProperty("icon", name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void paintIcon(QLabel* label, const QColor& color, int size)
{
    label->setPixmap(MaterialIcon::pixmap(label->property("icon").toString(), color, size, label->devicePixelRatioF()));
}

}  // namespace

namespace {

// What the last list showed, for the ticket page's back arrow when no list is under it.
struct LastList {
    QString viewerId;
    bool staffInbox = false;
    QString search;
    bool reopen = false;
};

LastList& lastList()
{
    static LastList last;
    return last;
}

}  // namespace

TicketsPage::TicketsPage(bool staffInbox, QWidget* parent) : QWidget(parent), staffInbox_(staffInbox)
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { load(); });
    setObjectName(staffInbox ? u"ticketsAdminView"_s : u"ticketsUserView"_s);
    const std::optional<User> user = signedInUser();
    viewerId_ = user ? user->id : QString();

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Left: the list column.
    leftPane_ = new QWidget(this);
    leftPane_->setObjectName(u"ticketListPane"_s);
    auto* column = new QVBoxLayout(leftPane_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(leftPane_);
    header->setObjectName(u"ticketListHeader"_s);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(16, 16, 16, 12);
    headerColumn->setSpacing(12);
    headerRow_ = new QWidget(header);
    auto* titleRow = new QHBoxLayout(headerRow_);
    titleRow->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(headerRow_);
    heading_->setObjectName(u"ticketListTitle"_s);
    heading_->setWordWrap(true);
    titleRow->addWidget(heading_, 1);
    headerNew_ = new QPushButton(headerRow_);
    headerNew_->setObjectName(u"newTicketButton"_s);
    connect(headerNew_, &QPushButton::clicked, this, &TicketsPage::newTicket);
    titleRow->addWidget(headerNew_);
    headerColumn->addWidget(headerRow_);
    headerRow_->setVisible(!staffInbox_);
    search_ = new QLineEdit(header);
    search_->setObjectName(u"ticketSearch"_s);
    search_->setClearButtonEnabled(true);
    markPageSearch(search_);
    headerColumn->addWidget(search_);
    // A search stops at its limit and says so once reached.
    headerColumn->addWidget(new LengthCounter(search_, 200, header, LengthCounter::Mode::StopsAtLimit));
    column->addWidget(header);
    auto* line = new QFrame(leftPane_);
    line->setObjectName(u"ticketListLine"_s);
    line->setFixedHeight(1);
    column->addWidget(line);

    listArea_ = new QStackedWidget(leftPane_);
    spinnerPage_ = new QWidget(listArea_);
    auto* spinnerColumn = new QVBoxLayout(spinnerPage_);
    spinnerColumn->addStretch(1);
    spinnerColumn->addWidget(new Spinner(spinnerPage_), 0, Qt::AlignCenter);
    spinnerColumn->addStretch(1);
    listArea_->addWidget(spinnerPage_);

    errorPage_ = new QWidget(listArea_);
    auto* errorColumn = new QVBoxLayout(errorPage_);
    errorColumn->setContentsMargins(24, 24, 24, 24);
    errorColumn->addStretch(1);
    if (!staffInbox_) errorColumn->addWidget(iconLabel(u"error_outline"_s, errorPage_), 0, Qt::AlignHCenter);
    errorText_ = new QLabel(errorPage_);
    errorText_->setObjectName(u"ticketListError"_s);
    errorText_->setTextFormat(Qt::PlainText);
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignCenter);
    errorColumn->addWidget(errorText_);
    if (!staffInbox_) {
        retry_ = new QPushButton(errorPage_);
        retry_->setObjectName(u"ticketListRetry"_s);
        retry_->setProperty("role", u"outlined"_s);
        connect(retry_, &QPushButton::clicked, this, [this] { load(); });
        errorColumn->addWidget(retry_, 0, Qt::AlignHCenter);
    }
    errorColumn->addStretch(1);
    listArea_->addWidget(errorPage_);

    emptyPage_ = new QWidget(listArea_);
    auto* emptyColumn = new QVBoxLayout(emptyPage_);
    emptyColumn->addStretch(1);
    emptyIcon_ = iconLabel(u"chat_bubble_outline"_s, emptyPage_);
    emptyColumn->addWidget(emptyIcon_, 0, Qt::AlignHCenter);
    emptyText_ = new QLabel(emptyPage_);
    emptyText_->setObjectName(u"ticketListEmpty"_s);
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyText_->setWordWrap(true);
    emptyColumn->addWidget(emptyText_);
    emptyColumn->addStretch(1);
    listArea_->addWidget(emptyPage_);

    model_ = new TicketListModel(staffInbox_, this);
    view_ = new TicketListView(model_, listArea_);
    view_->rowDelegate()->viewerRole = user ? user->role : UserRole::USER;
    listArea_->addWidget(view_);
    // Back on this page from another (a ticket created, the form left with Esc), the keyboard is
    // on the list.
    setFocusEntry(view_);
    column->addWidget(listArea_, 1);
    root->addWidget(leftPane_);

    // Right: the open ticket, or a placeholder.
    rightPane_ = new QWidget(this);
    rightPane_->setObjectName(u"ticketChatPane"_s);
    auto* right = new QVBoxLayout(rightPane_);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    chatBar_ = new QWidget(rightPane_);
    auto* bar = new QHBoxLayout(chatBar_);
    bar->setContentsMargins(8, 8, 8, 0);
    chatBack_ = new QToolButton(chatBar_);
    chatBack_->setObjectName(u"ticketChatBack"_s);
    chatBack_->setAutoRaise(true);
    connect(chatBack_, &QToolButton::clicked, this, &TicketsPage::clearSelection);
    bar->addWidget(chatBack_);
    bar->addStretch(1);
    chatBar_->hide();
    right->addWidget(chatBar_);
    placeholder_ = buildPlaceholder();
    right->addWidget(placeholder_, 1);
    root->addWidget(rightPane_, 1);

    floatingNew_ = new QPushButton(this);
    floatingNew_->setObjectName(u"newTicketFloating"_s);
    connect(floatingNew_, &QPushButton::clicked, this, &TicketsPage::newTicket);
    floatingNew_->hide();

    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        lastList() = {viewerId_, staffInbox_, text, false};
        // Other words show other rows: from the first match, not at the place the list was
        // scrolled to among the rows of the words before.
        if (model_->setFilter(text)) view_->scrollToTop();
        // An emptied field brings the whole list back from the backend, and so does a search typed
        // over the rows of another sent search: those hold only what that search found. The whole
        // list held before that search shows at once meanwhile.
        if (text.isEmpty() || !ticket_rules::searchCovers(rowsQuery(), text)) {
            showWholeList();
            loadSearch(QString());
        } else {
            // The rows held are the same tickets: only what the filter lets through changes.
            showRows();
        }
    });
    connect(search_, &QLineEdit::returnPressed, this, [this] { loadSearch(search_->text()); });
    connect(view_, &TicketListView::ticketActivated, this, &TicketsPage::select);
    connect(view_, &TicketListView::archivedHeaderToggled, this, [this] {
        state_.archivedOpen = !state_.archivedOpen;
        model_->setArchivedOpen(state_.archivedOpen);
    });

    liveRender_ = new QTimer(this);
    liveRender_->setSingleShot(true);
    connect(liveRender_, &QTimer::timeout, this, &TicketsPage::renderLiveChanges);

    retranslate();
    applyLook();
    if (ThemeProvider* theme = ThemeProvider::current()) connect(theme, &ThemeProvider::changed, this, &TicketsPage::applyLook);

    if (LastList& last = lastList(); std::exchange(last.reopen, false) && last.viewerId == viewerId_ && last.staffInbox == staffInbox_)
        search_->setText(last.search);
    render();
    load();
    liveReloads_ = new ReloadGate([this] { return run(); }, u"[TicketList] reload"_s, this);
    if (!viewerId_.isEmpty()) {
        WebSocketService& socket = WebSocketService::instance();
        connect(&socket, &WebSocketService::messageReceived, this, &TicketsPage::onFrame);
        // Back after a drop: what was created, changed or said meanwhile is loaded, merged with any
        // reload already asked for.
        connect(&socket, &WebSocketService::reopened, liveReloads_, &ReloadGate::request);
        fireAndForget(socket.connect(viewerId_), u"[TicketList] socket"_s);
        connect(&UnifiedNotificationService::instance(), &UnifiedNotificationService::notificationReceived, this,
                &TicketsPage::onNotification);
    }
}

TicketsPage::~TicketsPage() = default;

void TicketsPage::reopenWithLastSearch()
{
    lastList().reopen = true;
    NavigationService::instance().navigateTo(u"/app/support"_s);
}

QWidget* TicketsPage::buildPlaceholder()
{
    auto* box = new QWidget(rightPane_);
    box->setObjectName(u"ticketPlaceholder"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(iconLabel(u"chat_bubble_outline"_s, box), 0, Qt::AlignHCenter);
    auto* title = new QLabel(box);
    title->setObjectName(u"ticketPlaceholderTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* note = new QLabel(box);
    note->setObjectName(u"ticketPlaceholderNote"_s);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* button = new QPushButton(box);
    button->setObjectName(u"ticketPlaceholderNew"_s);
    connect(button, &QPushButton::clicked, this, &TicketsPage::newTicket);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

void TicketsPage::load() { fireAndForget(run(), u"[TicketList] load"_s); }

void TicketsPage::loadSearch(const QString& search)
{
    // One request per search: the load already running for it answers (an emptied field asked
    // for the whole list, and Enter then asks for nothing more).
    if (loadQuery_ && *loadQuery_ == search) return;
    fireAndForget(run(search), u"[TicketList] load"_s);
}

bool TicketsPage::showWholeList()
{
    if (!wholeList_ || listQuery_.isEmpty()) return false;
    WholeList whole = std::move(*wholeList_);
    wholeList_.reset();
    // What the sent search's rows took live meanwhile (a newer copy of a ticket) stays.
    loadedAsRead_ = !state_.applyLoaded(std::move(whole.tickets));
    loadedRows_ = TicketRowsHandover{model_->rowsFor(viewerId_), std::move(whole.entries), {}};
    listQuery_.clear();
    render();
    // The whole list from its top, as it first showed.
    view_->scrollToTop();
    return true;
}

QCoro::Task<void> TicketsPage::run(std::optional<QString> query)
{
    QPointer<TicketsPage> self(this);
    const quint64 generation = ++generation_;
    const QString search = query.value_or(search_->text());
    loadQuery_ = search;
    state_.error.reset();
    // A list keeps its rows (and the keyboard on them) while it loads again, whoever asked: a
    // spinner only stands for an empty list. The tickets are those the rows hold: only what stands
    // for them changes.
    state_.loading = state_.tickets.isEmpty();
    showRows();
    const quint64 asked = state_.revision();
    std::optional<support_api::TicketList> fresh;
    std::optional<QString> failure;
    try {
        // The rows come made for the filter and the archived group the list shows now, from the
        // entries it holds where those still show their tickets.
        fresh = co_await support_api::listTickets(ApiService::instance(), search, state_.tickets, model_->rowsFor(viewerId_),
                                                  model_->entries());
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    // Only the newest load speaks: an older search answering late would show rows for words no
    // longer typed.
    if (!self || generation != generation_) co_return;
    loadQuery_.reset();
    if (fresh) {
        // The whole list stays at hand while a sent search's rows show: emptying the field (or
        // typing another search) shows it again at once, while it is loaded anew.
        if (search.isEmpty()) {
            wholeList_.reset();
        } else if (listQuery_.isEmpty() && !state_.tickets.isEmpty()) {
            // The rows as they show the tickets now (live changes waiting for their turn included).
            if (!liveChanged_.isEmpty()) renderLiveChanges();
            wholeList_ = WholeList{state_.tickets, model_->entries()};
        }
        listQuery_ = search;
        // Merged on the worker with the tickets held when it was asked for: taken as they are
        // unless live changes came meanwhile.
        loadedAsRead_ = state_.takeMerged(fresh->tickets, asked) || !state_.applyLoaded(std::move(fresh->tickets));
        loadedRows_ = std::move(fresh->rows);
        if (reloadNotice_ && !reloadNotice_->isClosing()) reloadNotice_->dismiss();
        reloadNotice_.clear();
    } else if (!state_.tickets.isEmpty()) {
        // The rows shown stay; the person learns that they may be out of date (once, until a
        // load succeeds again).
        state_.loading = false;
        // Said on this page only: a load ending while the creation page is over it says nothing
        // there (the list loads again when it shows).
        if (!reloadNotice_ && isVisible())
            reloadNotice_ = ToastNotification::show(this, trArgs(u"Couldn't update the list: %s"_s, {failure.value_or(QString())}),
                                                    ToastType::warning);
    } else {
        state_.error = failure;
        state_.loading = false;
    }
    ++loadsDone_;
    render();
    emit loaded();
}

void TicketsPage::onFrame(const QJsonObject& frame)
{
    // A burst of frames is applied in one go once the frames already queued have come.
    unappliedFrames_.append(frame);
    applyFramesSoon_.request();
}

void TicketsPage::applyFrames()
{
    // The frames of a burst in steps of a few dozen, each ticket they change placed once a step,
    // whatever the kinds; a flood that piled up while the window was busy a slice at a time, the
    // rest at the next turn, so that painting and input come between.
    // On a busy machine a slice is also cut short once it has held the window kMostFrameMsPerTurn.
    using Effect = TicketListState::Effect;
    QElapsedTimer took;
    took.start();
    const qsizetype most = std::min(unappliedFrames_.size(), kMostFramesPerTurn);
    qsizetype applied = 0;
    bool changed = false, reload = false;
    while (applied < most && (applied == 0 || took.elapsed() < kMostFrameMsPerTurn)) {
        const qsizetype step = std::min(kFramesPerStep, most - applied);
        const Effect effect = state_.applyFrames(unappliedFrames_.mid(applied, step));
        applied += step;
        reload = reload || effect == Effect::reload || effect == Effect::changedAndReload;
        if (effect != Effect::changed && effect != Effect::changedAndReload) continue;
        changed = true;
        liveChanged_.unite(state_.lastChanged());
        liveMarked_.unite(state_.lastMarked());
    }
    unappliedFrames_.remove(0, applied);
    if (!unappliedFrames_.isEmpty()) applyFramesSoon_.request();
    if (reload) liveReloads_->request();
    if (!changed) return;
    // The first change after a quiet spell shows at once; a flood's are shown together.
    const qint64 since = sinceLiveRender_.isValid() ? sinceLiveRender_.elapsed() : kLiveRenderSpacingMs;
    if (since >= kLiveRenderSpacingMs) renderLiveChanges();
    else if (!liveRender_->isActive()) liveRender_->start(int(kLiveRenderSpacingMs - since));
}

void TicketsPage::renderLiveChanges()
{
    const QSet<QString> changed = std::exchange(liveChanged_, {});
    const QSet<QString> marked = std::exchange(liveMarked_, {});
    render(&changed, &marked);
    sinceLiveRender_.start();
}

void TicketsPage::onNotification(const QJsonObject& notification)
{
    const QJsonObject data = notification.value(u"data"_s).toObject();
    if (notification.value(u"type"_s).toString().startsWith(u"TICKET"_s) || data.contains(u"ticketId"_s))
        liveReloads_->request();
}

void TicketsPage::render(const QSet<QString>* changedOnly, const QSet<QString>* marked)
{
    if (loadedRows_) {
        TicketRowsHandover rows = std::move(*loadedRows_);
        loadedRows_.reset();
        model_->takeLoaded(state_.tickets, viewerId_, std::move(rows), loadedAsRead_ && !changedOnly);
    } else {
        model_->setTickets(state_.tickets, viewerId_, {}, changedOnly, marked);
    }
    // Every row has followed the tickets: no live change is left to show.
    if (!changedOnly) {
        liveChanged_.clear();
        liveMarked_.clear();
        liveRender_->stop();
    }
    showRows();
}

void TicketsPage::showRows()
{
    // Rows that do not answer the field (a sent search's, under a field emptied or typed over)
    // give way to the spinner while the load that does runs.
    const bool answersField = ticket_rules::searchCovers(listQuery_, search_->text())
                              || !loadQuery_ || !ticket_rules::searchCovers(*loadQuery_, search_->text());
    if (state_.loading || !answersField)
        listArea_->setCurrentWidget(spinnerPage_);
    else if (state_.error) {
        errorText_->setText(state_.error->left(ticket_rules::kMaxShownChars));
        listArea_->setCurrentWidget(errorPage_);
    } else if (state_.tickets.isEmpty() || model_->rowCount() == 0)
        // Nothing held matches, but a load that brings other tickets runs: it may find some.
        listArea_->setCurrentWidget(loadQuery_ && *loadQuery_ != listQuery_ ? spinnerPage_ : emptyPage_);
    else
        listArea_->setCurrentWidget(view_);
    model_->setArchivedOpen(state_.archivedOpen);
    // Rows that changed repaint themselves; the whole list only for another selection.
    const QString selectedId = state_.selected ? state_.selected->id : QString();
    if (std::exchange(view_->rowDelegate()->selectedId, selectedId) != selectedId) view_->viewport()->update();
    if (auto* standIn = qobject_cast<TicketChatStandIn*>(chat_.data()); standIn && state_.selected)
        standIn->setTicket(*state_.selected);
    // The requester's placeholder changes with an empty list.
    if (const int shown = placeholderShown(); shown != placeholderShown_) {
        placeholderShown_ = shown;
        retranslate();
    }
    arrange();
}

void TicketsPage::select(const QString& ticketId)
{
    const qsizetype at = state_.indexOf(ticketId);
    if (at < 0) return;
    state_.select(state_.tickets.at(at));
    view_->rowDelegate()->selectedId = ticketId;
    view_->viewport()->update();
    showChat();
    arrange();
    // The conversation opened by a tap or a key takes the keyboard: its message field.
    if (chat_) chat_->setFocus(Qt::OtherFocusReason);
}

void TicketsPage::clearSelection()
{
    state_.selected.reset();
    view_->rowDelegate()->selectedId.clear();
    if (chat_) chat_->deleteLater();
    chat_ = nullptr;
    chatTicketId_.clear();
    arrange();
}

void TicketsPage::showChat()
{
    if (!state_.selected) return;
    if (chat_ && chatTicketId_ == state_.selected->id) return;
    if (chat_) chat_->deleteLater();
    // Another ticket gets a new conversation.
    const QPointer<TicketsPage> self(this);
    chat_ = ticketChatFor(*state_.selected, staffInbox_, true, rightPane_, false, [self](const Ticket& ticket) {
        if (self && self->state_.takeFromChat(ticket)) self->render();
    });
    chatTicketId_ = state_.selected->id;
    static_cast<QVBoxLayout*>(rightPane_->layout())->addWidget(chat_, 1);
}

void TicketsPage::arrange()
{
    narrow_ = ResponsiveHelper::isMobile(this);
    const bool open = state_.selected.has_value() && chat_;
    if (narrow_) {
        leftPane_->setMaximumWidth(QWIDGETSIZE_MAX);
        leftPane_->setMinimumWidth(0);
        leftPane_->setVisible(!open);
        rightPane_->setVisible(open);
    } else {
        const int w = qMax(260, width() * 30 / 100);
        leftPane_->setFixedWidth(w);
        leftPane_->setVisible(true);
        rightPane_->setVisible(true);
    }
    chatBar_->setVisible(narrow_ && open);
    placeholder_->setVisible(!open);
    if (chat_) chat_->setVisible(open);
    headerRow_->setVisible(!staffInbox_ && !narrow_);
    // The title and the button side by side when both fit, else the button under the title.
    if (auto* row = qobject_cast<QBoxLayout*>(headerRow_->layout())) {
        const int room = leftPane_->width() - 32;
        const int need = QFontMetrics(heading_->font()).horizontalAdvance(heading_->text()) + headerNew_->sizeHint().width() + 12;
        row->setDirection(need > room ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        row->setAlignment(headerNew_, need > room ? Qt::AlignLeading : Qt::Alignment());
    }
    view_->rowDelegate()->showSelection = !narrow_;
    setSearchHint();

    const std::optional<User> user = signedInUser();
    const bool mayCreate = !staffInbox_ && !(user && user->role == UserRole::ADMIN);
    floatingNew_->setVisible(mayCreate && narrow_ && !open);
    if (floatingNew_->isVisible()) {
        floatingNew_->adjustSize();
        const QSize s = floatingNew_->sizeHint();
        const int x = layoutDirection() == Qt::RightToLeft ? 16 : width() - s.width() - 16;
        floatingNew_->setGeometry(x, height() - s.height() - 16, s.width(), s.height());
        floatingNew_->raise();
    }
    // The list's last row ends above the floating button (16 above the page's foot, 8 apart).
    view_->setFootClearance(floatingNew_->isVisible() ? floatingNew_->height() + 16 + 8 : 0);
}

int TicketsPage::placeholderShown() const
{
    const bool searching = !search_->text().trimmed().isEmpty();
    const bool emptyList = !state_.loading && state_.tickets.isEmpty() && !state_.error && !searching;
    return (emptyList ? 1 : 0) | (searching ? 2 : 0);
}

void TicketsPage::retranslate()
{
    heading_->setText(orvo::tr(u"Support Tickets"_s));
    headerNew_->setText(orvo::tr(u"New Ticket"_s));
    // The button keeps its whole text; the title beside it wraps.
    headerNew_->setMinimumWidth(headerNew_->sizeHint().width());
    floatingNew_->setText(orvo::tr(u"New Ticket"_s));
    if (retry_) retry_->setText(orvo::tr(u"Retry"_s));
    // A search that finds nothing says so; the list itself is not empty.
    const int shown = placeholderShown();
    const bool searching = shown & 2, emptyList = shown & 1;
    emptyText_->setText(searching ? orvo::tr(u"Nothing matches that."_s)
                        : staffInbox_ ? orvo::tr(u"No tickets yet"_s)
                                      : orvo::tr(u"No conversations yet"_s));
    auto* title = placeholder_->findChild<QLabel*>(u"ticketPlaceholderTitle"_s);
    auto* note = placeholder_->findChild<QLabel*>(u"ticketPlaceholderNote"_s);
    auto* button = placeholder_->findChild<QPushButton*>(u"ticketPlaceholderNew"_s);
    const std::optional<User> user = signedInUser();
    if (staffInbox_) {
        title->setText(orvo::tr(u"Select a ticket to view conversation"_s));
        note->hide();
        button->hide();
    } else if (emptyList) {
        title->setText(orvo::tr(u"No conversations yet"_s));
        note->setText(orvo::tr(u"Open a ticket and the support team answers here."_s));
        note->show();
        button->setText(orvo::tr(u"New Ticket"_s));
        button->setVisible(!(user && user->role == UserRole::ADMIN));
    } else {
        title->setText(orvo::tr(u"Select a conversation to start chatting"_s));
        note->hide();
        button->hide();
    }
    if (auto* icon = placeholder_->findChild<QLabel*>()) {
        icon->setProperty("icon", !staffInbox_ && emptyList ? u"support_agent"_s : u"chat_bubble_outline"_s);
        paintIcon(icon, ShellStyle::mutedColor(), 64);
    }
    setSearchHint();
    chatBack_->setToolTip(orvo::tr(u"Back"_s));
}

void TicketsPage::setSearchHint()
{
    const QString hint = !staffInbox_ && narrow_ ? orvo::tr(u"Search conversations..."_s) : orvo::tr(u"Search..."_s);
    search_->setPlaceholderText(hint);
    search_->setAccessibleName(hint);
}

void TicketsPage::applyLook()
{
    const ThemeTokens& t = ShellStyle::tokens();
    heading_->setFont(ShellStyle::displayFont(this, TypeSize::titleLarge, QFont::Bold));
    // Its own sheet: the window's sheet would otherwise give it the body's size.
    ShellStyle::setStyleSheet(heading_, ShellStyle::cssFontSize(TypeSize::titleLarge) + u" font-weight: 700;"_s);
    heading_->setMaximumHeight(QFontMetrics(heading_->font()).lineSpacing() * 2 + 2);
    headerNew_->setIcon(MaterialIcon::icon(u"add"_s, t.onPrimary, 18));
    floatingNew_->setIcon(MaterialIcon::icon(u"add"_s, t.onPrimary, 18));
    ShellStyle::setStyleSheet(leftPane_, u"#ticketListPane { border-right: 1px solid %1; } #ticketListLine { background: %1; }"_s.arg(
        ShellStyle::css(ShellStyle::separatorColor())));
    ShellStyle::setStyleSheet(errorText_, u"color: %1;"_s.arg(ShellStyle::css(t.dangerText)));
    if (auto* icon = errorPage_->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly); icon && icon != errorText_)
        paintIcon(icon, t.danger, 40);
    emptyText_->setFont(ShellStyle::font(this, narrow_ ? TypeSize::bodyLarge : TypeSize::label));
    ShellStyle::setStyleSheet(emptyText_, u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    paintIcon(emptyIcon_, t.textFaint, 64);
    emptyIcon_->setVisible(staffInbox_ || narrow_);
    if (retry_) retry_->setIcon(MaterialIcon::icon(u"refresh"_s, t.onSurface, 18));
    chatBack_->setIcon(MaterialIcon::icon(u"arrow_back"_s, t.onSurface, 22));
    auto* title = placeholder_->findChild<QLabel*>(u"ticketPlaceholderTitle"_s);
    title->setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::DemiBold));
    ShellStyle::setStyleSheet(title, u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    auto* note = placeholder_->findChild<QLabel*>(u"ticketPlaceholderNote"_s);
    ShellStyle::setStyleSheet(note, u"color: %1;"_s.arg(ShellStyle::css(t.textFaint)));
    auto* button = placeholder_->findChild<QPushButton*>(u"ticketPlaceholderNew"_s);
    button->setIcon(MaterialIcon::icon(u"add"_s, t.onPrimary, 18));
    ShellStyle::setStyleSheet(button, u"QPushButton { border-radius: 18px; padding: 8px 20px; }"_s);
    retranslate();
    view_->viewport()->update();
}

void TicketsPage::newTicket() { NavigationService::instance().push(u"/app/support/create"_s); }

void TicketsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool wasNarrow = narrow_;
    arrange();
    if (wasNarrow != narrow_) applyLook();
}

void TicketsPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    wasHidden_ = true;
    // The list's warning is about this page: it leaves with it (the creation page pushed over it).
    if (!event->spontaneous()) {
        if (reloadNotice_ && !reloadNotice_->isClosing()) reloadNotice_->dismiss();
        reloadNotice_.clear();
    }
}

void TicketsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Back from the creation page (pushed over this one): whatever happened there, reload.
    if (wasHidden_) {
        wasHidden_ = false;
        load();
    }
    arrange();
}

void TicketsPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
    if (event->type() == QEvent::LayoutDirectionChange) applyLook();
}

void TicketsPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() == Qt::ControlModifier)) {
        load();
        return;
    }
    if (event->key() == Qt::Key_Escape && state_.selected && narrow_) {
        clearSelection();
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget* ticketsScreen(QWidget* parent)
{
    const std::optional<User> user = signedInUser();
    if (!user) {
        auto* empty = new QWidget(parent);
        empty->setObjectName(u"ticketsEmptyScreen"_s);
        return empty;
    }
    const bool staff = user->role == UserRole::ADMIN || user->role == UserRole::SUPPORT;
    return new TicketsPage(staff, parent);
}

}  // namespace orvo
