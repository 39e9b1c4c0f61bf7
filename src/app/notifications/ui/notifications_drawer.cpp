#include "notifications/ui/notifications_drawer.h"

#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "notifications/ui/notification_opener.h"
#include "session/auth_provider.h"
#include "notifications/notification_inbox.h"
#include "notifications/inbox_tab.h"
#include "core/fire_and_forget.h"
#include "core/service_clock.h"
#include "ui/adaptive_panel.h"
#include "ui/material_icon.h"
#include "notifications/ui/notification_card.h"
#include "notifications/ui/notification_role_tabs.h"
#include "ui/style.h"
#include "ui/spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

QLabel* label(const QString& text, TypeSize size, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(ShellStyle::font(parent, size, weight));
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(ShellStyle::css(color)));
    l->setWordWrap(true);
    return l;
}

}  // namespace

NotificationsDrawer::NotificationsDrawer(QScrollArea* controller, QWidget* parent, std::function<void()> close)
    : QWidget(parent), inbox_(new NotificationInbox(this)), close_(std::move(close)),
      scroll_(controller ? controller : new QScrollArea(this)), list_(new QWidget), listLayout_(new QVBoxLayout(list_))
{
    setObjectName(u"notificationsDrawer"_s);
    ShellStyle::noTabStop(scroll_);  // its entries are the stops of Tab
    const QColor strong = ShellStyle::strongColor();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Header.
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 8, 12, 8);
    row->setSpacing(8);
    closeButton_ = new QToolButton(header);
    closeButton_->setObjectName(u"closeInbox"_s);
    closeButton_->setAutoRaise(true);
    closeButton_->setIcon(MaterialIcon::icon(u"close"_s, strong, 22));
    connect(closeButton_, &QToolButton::clicked, this, &NotificationsDrawer::closeInbox);
    row->addWidget(closeButton_);
    title_ = label(QString(), TypeSize::title, QFont::Bold, strong, header);
    title_->setObjectName(u"inboxTitle"_s);
    row->addWidget(title_, 1);
    markAllButton_ = new QToolButton(header);
    markAllButton_->setObjectName(u"markAllRead"_s);
    markAllButton_->setAutoRaise(true);
    markAllButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    markAllButton_->setIcon(MaterialIcon::icon(u"done_all"_s, ShellStyle::tokens().accent, 20));
    markAllButton_->setStyleSheet(QStringLiteral("color:%1;").arg(ShellStyle::css(ShellStyle::tokens().accent)));
    connect(markAllButton_, &QToolButton::clicked, this,
            [this] { fireAndForget(inbox_->markAllRead(), u"[Notifications]"_s); });
    row->addWidget(markAllButton_);
    outer->addWidget(header);

    tabs_ = new NotificationRoleTabs({}, std::nullopt, [this](const std::optional<QString>& key) { selectBucket(key); }, this);
    outer->addWidget(tabs_);

    // Body: the host's scroll area with the entries.
    scroll_->setParent(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->show();
    list_->setObjectName(u"inboxList"_s);
    list_->setAutoFillBackground(false);
    listLayout_->setContentsMargins(16, 8, 16, 16);
    listLayout_->setSpacing(10);
    scroll_->setWidget(list_);
    // The sheet's surface shows through the list (setWidget turns filling on).
    list_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll_, 1);

    // Snack bar of a deletion.
    snackBar_ = new QWidget(this);
    snackBar_->setObjectName(u"deletionSnackBar"_s);
    snackBar_->setAttribute(Qt::WA_StyledBackground);
    snackBar_->setStyleSheet(QStringLiteral("#deletionSnackBar{background:%1;border-radius:8px;}")
                                 .arg(ShellStyle::css(ShellStyle::tokens().inverseSurface)));
    auto* snackRow = new QHBoxLayout(snackBar_);
    snackRow->setContentsMargins(16, 8, 8, 8);
    snackText_ = label(QString(), TypeSize::body, QFont::Normal, ShellStyle::tokens().onInverseSurface, snackBar_);
    snackRow->addWidget(snackText_, 1);
    undoButton_ = new QPushButton(snackBar_);
    undoButton_->setObjectName(u"undoDelete"_s);
    undoButton_->setFlat(true);
    undoButton_->setCursor(Qt::PointingHandCursor);
    undoButton_->setStyleSheet(QStringLiteral("color:%1;font-weight:bold;").arg(ShellStyle::css(ShellStyle::tokens().accent)));
    connect(undoButton_, &QPushButton::clicked, inbox_, &NotificationInbox::undoDelete);
    snackRow->addWidget(undoButton_);
    auto* snackHolder = new QWidget(this);
    auto* snackMargin = new QVBoxLayout(snackHolder);
    snackMargin->setContentsMargins(12, 0, 12, 12);
    snackMargin->addWidget(snackBar_);
    outer->addWidget(snackHolder);
    snackBar_->hide();

    // The desktop's way to pull the list down: reload the first page.
    auto* reload = new QShortcut(QKeySequence::Refresh, this);
    reload->setContext(Qt::WidgetWithChildrenShortcut);
    connect(reload, &QShortcut::activated, this, [this] { fireAndForget(inbox_->loadFirstPage(), u"[Notifications]"_s); });

    connect(inbox_, &NotificationInbox::changed, this, &NotificationsDrawer::rebuild);
    connect(inbox_, &NotificationInbox::deletionPending, this, [this] { snackBar_->show(); });
    connect(inbox_, &NotificationInbox::deletionSettled, this, [this] { snackBar_->hide(); });

    repaint_ = ServiceClock::instance().createTimer(this);
    connect(repaint_, &ClockTimer::timeout, this, &NotificationsDrawer::refreshTimes);
    repaint_->start(kRepaintMs, true);

    retranslate();
    rebuild();
    fireAndForget(inbox_->loadFirstPage(), u"[Notifications]"_s);
}

NotificationsDrawer::~NotificationsDrawer() = default;

QList<NotificationCard*> NotificationsDrawer::cards() const
{
    // The list's layout holds the current cards only; replaced ones wait for deletion outside it.
    QList<NotificationCard*> shown;
    for (int i = 0; i < listLayout_->count(); ++i)
        if (auto* card = qobject_cast<NotificationCard*>(listLayout_->itemAt(i)->widget())) shown.append(card);
    return shown;
}

void NotificationsDrawer::selectBucket(const std::optional<QString>& key)
{
    selected_ = key;
    rebuild();
}

void NotificationsDrawer::closeInbox()
{
    if (close_)
        close_();
    else
        closePanel(this);
}

void NotificationsDrawer::openEntry(const QString& id)
{
    QPointer<NotificationsDrawer> self(this);
    auto open = [](QPointer<NotificationsDrawer> self, QString id) -> QCoro::Task<void> {
        std::optional<AppNotification> entry;
        for (const AppNotification& n : self->inbox_->entries())
            if (n.id == id) entry = n;
        if (!entry) co_return;
        if (!entry->isRead) co_await self->inbox_->markRead(id);
        if (!self) co_return;
        co_await openNotification(self, *entry, self->close_);
    };
    fireAndForget(open(self, id), u"[Notifications]"_s);
}

QWidget* NotificationsDrawer::stateView(const QString& icon, const QString& title, const QString& text, bool retry)
{
    auto* box = new QWidget(list_);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 48, 16, 48);
    column->setSpacing(8);
    auto* glyph = new QLabel(box);
    glyph->setPixmap(MaterialIcon::pixmap(icon, ShellStyle::mutedColor(), 48, devicePixelRatioF()));
    glyph->setAlignment(Qt::AlignCenter);
    column->addWidget(glyph);
    auto* head = label(title, TypeSize::bodyLarge, QFont::DemiBold, ShellStyle::strongColor(), box);
    head->setObjectName(u"stateTitle"_s);
    head->setAlignment(Qt::AlignCenter);
    column->addWidget(head);
    if (!text.isEmpty()) {
        auto* body = label(text, TypeSize::body, QFont::Normal, ShellStyle::mutedColor(), box);
        body->setObjectName(u"stateText"_s);
        body->setAlignment(Qt::AlignCenter);
        column->addWidget(body);
    }
    if (retry) {
        auto* button = new QPushButton(orvo::tr(u"Retry"_s), box);
        button->setObjectName(u"retry"_s);
        connect(button, &QPushButton::clicked, this, [this] { fireAndForget(inbox_->loadFirstPage(), u"[Notifications]"_s); });
        column->addWidget(button, 0, Qt::AlignCenter);
    }
    return box;
}

void NotificationsDrawer::rebuild()
{
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QList<AppNotification>& entries = inbox_->entries();
    markAllButton_->setVisible(inbox_->unreadCount() > 0);

    QList<UserRole> roles;
    QStringList areas;
    if (AuthProvider* auth = AppContext::auth(); auth && auth->user()) {
        roles = auth->user()->roles;
        areas = auth->user()->areas;
    }
    const QList<InboxTab> buckets = inboxTabsFor(entries, roles, areas);
    bool known = !selected_;
    for (const InboxTab& b : buckets) known = known || b.key == selected_;
    if (!known) selected_.reset();  // the selected tab went away with its last entry
    tabs_->setBuckets(buckets, selected_);

    if (inbox_->isLoading()) {
        auto* spinner = new Spinner(list_);
        spinner->setObjectName(u"inboxSpinner"_s);
        listLayout_->addWidget(spinner, 0, Qt::AlignHCenter);
    } else if (!inbox_->error().isEmpty()) {
        listLayout_->addWidget(stateView(u"error_outline"_s, orvo::tr(u"Error loading notifications"_s), inbox_->error(), true));
    } else if (entries.isEmpty()) {
        listLayout_->addWidget(stateView(u"notifications_none"_s, orvo::tr(u"No notifications"_s),
                                         orvo::tr(u"You're all caught up!"_s), false));
    } else {
        for (const AppNotification& n : inInboxOrder(entriesOfTab(entries, selected_))) {
            auto* card = new NotificationCard(n, list_);
            connect(card, &NotificationCard::clicked, this, &NotificationsDrawer::openEntry);
            connect(card, &NotificationCard::swiped, inbox_, &NotificationInbox::deleteWithUndo);
            listLayout_->addWidget(card);
        }
        if (inbox_->isLoadingMore()) {
            auto* spinner = new Spinner(list_);
            spinner->setObjectName(u"moreSpinner"_s);
            listLayout_->addWidget(spinner, 0, Qt::AlignHCenter);
        } else if (inbox_->hasMore()) {
            auto* more = new QPushButton(orvo::tr(u"Load more"_s), list_);
            more->setObjectName(u"loadMore"_s);
            connect(more, &QPushButton::clicked, this, [this] { fireAndForget(inbox_->loadMore(), u"[Notifications]"_s); });
            listLayout_->addWidget(more, 0, Qt::AlignHCenter);
        } else {
            auto* end = label(orvo::tr(u"No more notifications"_s), TypeSize::label, QFont::Normal, ShellStyle::mutedColor(), list_);
            end->setObjectName(u"noMore"_s);
            end->setAlignment(Qt::AlignCenter);
            listLayout_->addWidget(end);
        }
    }
    listLayout_->addStretch(1);
}

void NotificationsDrawer::refreshTimes()
{
    for (NotificationCard* card : cards()) card->refreshTime();
}

void NotificationsDrawer::retranslate()
{
    title_->setText(orvo::tr(u"Notifications"_s));
    closeButton_->setToolTip(orvo::tr(u"Close"_s));
    markAllButton_->setText(orvo::tr(u"Mark all read"_s));
    markAllButton_->setToolTip(orvo::tr(u"Mark all read"_s));
    snackText_->setText(orvo::tr(u"Notification deleted"_s));
    undoButton_->setText(orvo::tr(u"Undo"_s));
}

void NotificationsDrawer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        rebuild();
    }
}

}  // namespace orvo
