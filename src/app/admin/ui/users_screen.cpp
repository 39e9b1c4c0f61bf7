/*
 * Builds the page that lists accounts and, above them, requests waiting for approval. reload()
 * starts the coroutine load(), which fetches both lists, stores them with their totals and calls
 * render(); render() then shows one of five stacked views according to refused_, loading_, error_
 * and users_. Cards are built anew from the stored lists, and their buttons open the dialogs in
 * user_dialogs, most of which get a callback that reloads the page. generation_ lets the newest
 * load win when several overlap. A viewer without the right to see users is stopped in the
 * constructor, and no list is requested.
 */
#include "admin/ui/users_screen.h"

#include "admin/admin_api.h"
#include "admin/admin_rules.h"
#include "admin/ui/admin_look.h"
#include "admin/ui/user_dialogs.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/card_column.h"
#include "ui/elided_label.h"
#include "ui/material_icon.h"
#include "ui/page_states.h"
#include "ui/responsive_helper.h"
#include "ui/style.h"
#include "ui/theme_follower.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Indexes into body_, so the order must match the order in which the constructor adds the views:
// spinner 0, error 1, empty 2, list 3, refused 4. Adding a view in the middle of one means doing
// the same in the other.
enum UsersBody { UsersSpinning, UsersFailed, UsersEmpty, UsersListed, UsersRefused };
constexpr int kMaxShownName = 120;  // outside text is cut before it is measured

// Text of up to 120 characters comes back unchanged; a name of 300 keeps its first 120. Labels
// made with elided() may shorten it further to fit the row.
QString cutName(const QString& text) { return text.left(kMaxShownName); }

// The radius of 20 is half the fixed side of 40, which makes the square label a circle; change
// both together. The text is forced to plain so that a name is not read as markup.
QLabel* initialBadge(const QString& name, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(admin_rules::initialOf(name), parent);
    l->setFixedSize(40, 40);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setFont(ShellStyle::font(parent, TypeSize::bodyLarge, QFont::Bold));
    l->setStyleSheet(u"background: %1; color: %2; border-radius: 20px;"_s.arg(ShellStyle::css(ShellStyle::withAlpha(color, 0.16)),
                                                                             ShellStyle::css(color)));
    return l;
}

// An emphasised chip gets a stronger fill (0.22 against 0.10), the full text colour, a border and
// bold type. userCard() emphasises the account's main role, so the others look fainter beside it.
QLabel* roleChip(UserRole role, bool emphasised, QWidget* parent)
{
    const QColor c = admin_look::roleColor(role);
    auto* l = new QLabel(enumName(role), parent);
    l->setObjectName(u"roleChip_"_s + enumName(role));
    l->setProperty("emphasised", emphasised);
    l->setStyleSheet(u"QLabel { background: %1; color: %2; border: %3; border-radius: 8px; padding: 2px 8px; font-weight: %4; %5 }"_s.arg(
        ShellStyle::css(ShellStyle::withAlpha(c, emphasised ? 0.22 : 0.10)), ShellStyle::css(emphasised ? c : ShellStyle::withAlpha(c, 0.75)),
        emphasised ? u"1px solid %1"_s.arg(ShellStyle::css(c)) : u"none"_s, emphasised ? u"700"_s : u"500"_s,
        ShellStyle::cssFontSize(TypeSize::caption)));
    return l;
}

ElidedLabel* elided(const QString& text, QWidget* parent)
{
    auto* l = new ElidedLabel(parent);
    l->setFullText(text);
    return l;
}

// The button shows an icon without text, so the tip also serves as its accessible name.
// pendingCard() replaces that name afterwards with one that includes the person.
QToolButton* iconAction(const QString& name, const QString& icon, const QColor& color, const QString& tip, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(MaterialIcon::icon(icon, color, 20));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(QSize(20, 20));
    return b;
}

// The list's scroll area keeps a band at its foot free for the floating "New User" button: no
// row, in any scroll position, lies under the button (as the ticket list leaves room for its own).
class UsersScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // setViewportMargins() is protected in QAbstractScrollArea; this makes it reachable from
    // placeNewUser().
    void setFootClearance(int pixels) { setViewportMargins(0, 0, 0, pixels); }
};

// The selector carries the object name, so fill and border stay on this frame and are not
// inherited by the labels and frames inside it. The widget must therefore have that same name set.
// All three values are filled in by one arg() call, so a "%2" inside the name would not be
// replaced.
QString cardStyle(const QString& name, const QColor& fill, const QColor& border)
{
    return u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(name, ShellStyle::css(fill), ShellStyle::css(border));
}

}  // namespace

UsersScreen::UsersScreen(QWidget* parent) : QWidget(parent), body_(new QStackedWidget(this)), newUser_(new QPushButton(this))
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { reload(); });
    setObjectName(u"usersScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    body_->addWidget(page_states::spinnerView(body_));
    body_->addWidget(page_states::errorView(body_, &errorText_, &retry_, u"usersRetry"_s));
    body_->addWidget(page_states::emptyView(body_, u"people_outline"_s, &emptyText_));
    scroll_ = new UsersScroll(body_);
    ShellStyle::noTabStop(scroll_);
    scroll_->setObjectName(u"usersScroll"_s);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listHost_ = new QWidget(scroll_);
    listHost_->setObjectName(u"usersList"_s);
    list_ = new QVBoxLayout(listHost_);
    list_->setSpacing(12);
    // The accounts' cards: a slice of cards added costs the same however many are there already.
    cards_ = new CardColumn(listHost_);
    // Not placed in list_ here: render() adds it at its position and keeps this one column across
    // renders, while the other widgets of the list are made again.
    cards_->setObjectName(u"usersCards"_s);
    cards_->setSpacing(12);
    cards_->setScrollArea(scroll_);
    scroll_->setWidget(listHost_);
    body_->addWidget(scroll_);
    body_->addWidget(page_states::refusedView(body_, &refusedText_));
    root->addWidget(body_);
    // retry_ is set by errorView() above, so this has to come after that call.
    connect(retry_, &QPushButton::clicked, this, &UsersScreen::reload);

    // The floating "New User" button at the bottom right, over every state.
    newUser_->setObjectName(u"usersNewUser"_s);
    newUser_->setCursor(Qt::PointingHandCursor);
    newUser_->setMinimumHeight(48);
    // Kept as a lambda because it runs now and again on each theme change; it is copied into the
    // theme callback, which outlives this constructor's scope. The radius of 24 is half the
    // minimum height of 48, giving round ends.
    const auto styleNewUser = [this] {
        newUser_->setIcon(MaterialIcon::icon(u"person_add"_s, ShellStyle::tokens().buttonText, 20));
        newUser_->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 24px; padding: 0 22px; font-weight: 600; }"_s.arg(
            ShellStyle::css(ShellStyle::tokens().buttonBackground), ShellStyle::css(ShellStyle::tokens().buttonText)));
    };
    styleNewUser();
    // The cards and the button carry the theme's colours: made anew when it changes.
    followThemeChanges(this, [this, styleNewUser] {
        styleNewUser();
        render();
    });
    // The dialog's callback may run after this page has been destroyed; the guarded pointer is
    // then null and the reload is skipped.
    QPointer<UsersScreen> self(this);
    connect(newUser_, &QPushButton::clicked, this, [this, self] { user_dialogs::create(this, [self] { if (self) self->reload(); }); });
    newUser_->raise();

    retranslate();
    // Decided once, here. With refused_ set, reload() and render() return at once, so the refused
    // view has to be selected directly and stays in place through theme changes, F5 and
    // unconfirmed writes.
    refused_ = !admin_rules::maySeeUsers(admin_look::viewerRole());
    if (refused_) {
        newUser_->hide();
        body_->setCurrentIndex(UsersRefused);
        return;
    }
    reload();
}

// Safe to call while a load is running: the new load raises generation_, and the older one drops
// its result.
void UsersScreen::reload()
{
    if (refused_) return;
    fireAndForget(load(), u"[Users] load"_s);
}

// Anything after a co_await may run when the page is gone or a newer load has begun, so results
// are held in locals and members are touched only after both checks. loaded() follows a success or
// a failure of the newest load; a superseded one ends without it.
QCoro::Task<void> UsersScreen::load()
{
    QPointer<UsersScreen> self(this);
    // For example, a first load holds 1 and F5 starts a second holding 2. When the first one's
    // answer arrives, 1 != 2 and it leaves the members and the spinner to the second.
    const int generation = ++generation_;
    loading_ = true;
    // Must be empty by the time a load succeeds, since render() tests error_ before it looks at
    // users_ and would go on showing the old failure.
    error_.clear();
    render();
    admin_rules::ListedUsers users;
    admin_rules::ListedUsers pending;
    try {
        // Both at once; either failing fails the load. A list of many accounts is read on a worker
        // straight from the reply's text, which is let go there too; only the users the page
        // shows are kept.
        auto usersCall = admin_api::listUsers(ApiService::instance(), page_states::kMostCards);
        auto pendingCall = admin_api::listPendingUsers(ApiService::instance(), page_states::kMostCards);
        users = co_await std::move(usersCall);
        pending = co_await std::move(pendingCall);
    } catch (...) {
        // The same check as after a success: a late failure of an older load must not replace what
        // a newer one shows. users_ keeps its earlier content, hidden behind the error view.
        if (!self || generation != generation_) co_return;
        error_ = errorMessage(std::current_exception());
        loading_ = false;
        render();
        emit loaded();
        co_return;
    }
    if (!self || generation != generation_) co_return;
    // Both lists and totals are replaced together with no co_await in between, so render() cannot
    // see accounts from one load beside requests from another.
    users_ = std::move(users.first);
    usersTotal_ = users.total;
    pending_ = std::move(pending.first);
    pendingTotal_ = pending.total;
    loading_ = false;
    render();
    emit loaded();
}

// The order of the tests is the order of precedence: loading hides an error, and an error hides an
// older list. Only the last branch builds widgets; the others just switch the view, leaving
// earlier cards in place but out of sight.
void UsersScreen::render()
{
    if (refused_) return;
    if (loading_) {
        body_->setCurrentIndex(UsersSpinning);
    } else if (!error_.isEmpty()) {
        errorText_->setText(error_);
        body_->setCurrentIndex(UsersFailed);
    } else if (users_.isEmpty()) {
        body_->setCurrentIndex(UsersEmpty);
    } else {
        // What an earlier render has left to add ends here (its section goes with the list).
        if (pendingCards_) pendingCards_->clear();
        // The old column is deleted along with its section below. Null also tells the later test
        // that this render has no requests, unless pendingSection() sets the pointer again.
        pendingCards_ = nullptr;
        // takeAt() hands over the layout item but not its widget, so the two are deleted
        // separately. The widget is hidden first because deleteLater() waits for the event loop,
        // and it would otherwise stay visible over the new list. cards_ is spared for reuse, and
        // the stretch has no widget.
        while (QLayoutItem* item = list_->takeAt(0)) {
            if (QWidget* w = item->widget(); w && w != cards_) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        // Ends any filling left from an earlier render and removes its cards before the column is
        // filled again.
        cards_->clear();
        const int margin = width() < ResponsiveHelper::kSidebarFrom ? 16 : 24;
        list_->setContentsMargins(margin, margin, margin, margin);
        if (!pending_.isEmpty()) list_->addWidget(pendingSection());
        list_->addWidget(cards_);
        // The difference is the number of accounts that exist but were not kept: with a total of
        // 700 and 500 kept, the line is asked for 200. A null result means there is no line to
        // add.
        if (QLabel* more = page_states::leftOutLine(listHost_, usersTotal_ - users_.size())) list_->addWidget(more);
        list_->addStretch(1);
        // The cards a few at a turn: the requests' first, then the accounts'.
        const auto fillUsers = [this, users = users_] {
            cards_->fill(users.size(), [this, users](qsizetype k) { return userCard(users.at(k), cards_); });
        };
        if (pendingCards_)
            pendingCards_->fill(pending_.size(), [this, pending = pending_](qsizetype k) { return pendingCard(pending.at(k), pendingCards_); },
                                fillUsers);
        else
            fillUsers();
        body_->setCurrentIndex(UsersListed);
    }
    newUser_->raise();
}

// Sets pendingCards_ but leaves it empty; render() fills it once the section is in the layout. The
// title counts all waiting requests, so with 130 waiting and 100 kept it says 130 and the line at
// the foot is asked for the other 30.
QWidget* UsersScreen::pendingSection()
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* box = new QFrame(listHost_);
    box->setObjectName(u"usersPending"_s);
    box->setStyleSheet(cardStyle(box->objectName(), ShellStyle::withAlpha(t.amber, 0.08), ShellStyle::withAlpha(t.amber, 0.45)));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(10);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(box);
    icon->setPixmap(MaterialIcon::pixmap(u"hourglass_top"_s, t.amber, 20, devicePixelRatioF()));
    head->addWidget(icon);
    auto* title = new QLabel(trArgs(u"Pending Approval (%s)"_s, {int(pendingTotal_)}), box);
    title->setObjectName(u"usersPendingTitle"_s);
    title->setFont(ShellStyle::font(box, TypeSize::bodyLarge, QFont::DemiBold));
    title->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.amber)));
    head->addWidget(title, 1);
    v->addLayout(head);
    pendingCards_ = new CardColumn(box);
    pendingCards_->setObjectName(u"usersPendingCards"_s);
    pendingCards_->setSpacing(v->spacing());
    pendingCards_->setScrollArea(scroll_);
    v->addWidget(pendingCards_);
    if (QLabel* more = page_states::leftOutLine(box, pendingTotal_ - pending_.size())) v->addWidget(more);
    return box;
}

QWidget* UsersScreen::pendingCard(const User& user, QWidget* parent)
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* card = new QFrame(parent);
    // The name has to be set before cardStyle() reads it back for the selector.
    card->setObjectName(u"pending_"_s + user.id);
    card->setStyleSheet(cardStyle(card->objectName(), t.card, t.outline));
    auto* h = new QHBoxLayout(card);
    h->setContentsMargins(12, 10, 8, 10);
    h->setSpacing(12);
    h->addWidget(initialBadge(user.name, t.amber, card));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = elided(cutName(user.name), card);
    name->setFont(ShellStyle::font(card, TypeSize::body, QFont::DemiBold));
    texts->addWidget(name);
    auto* mail = elided(cutName(user.email), card);
    mail->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    texts->addWidget(mail);
    h->addLayout(texts, 1);
    // The click handlers keep a copy of the person, because the reference passed in belongs to the
    // list being filled and the click comes later. The callback holds a guarded pointer, as the
    // page may be gone by the time the dialog reports a change.
    QPointer<UsersScreen> self(this);
    const auto again = [self] { if (self) self->reload(); };
    QToolButton* approve = iconAction(u"approve_"_s + user.id, u"check_circle"_s, t.success, orvo::tr(u"Approve"_s), card);
    connect(approve, &QToolButton::clicked, this, [this, user, again] { user_dialogs::approve(this, user, again); });
    h->addWidget(approve);
    QToolButton* reject = iconAction(u"reject_"_s + user.id, u"cancel"_s, t.danger, orvo::tr(u"Reject"_s), card);
    connect(reject, &QToolButton::clicked, this, [this, user, again] { user_dialogs::reject(this, user, again); });
    h->addWidget(reject);
    // Said with the person they are for: every request has both.
    approve->setAccessibleName(orvo::tr(u"Approve"_s) + u", "_s + cutName(user.name));
    reject->setAccessibleName(orvo::tr(u"Reject"_s) + u", "_s + cutName(user.name));
    return card;
}

// The viewer's own card gets a "You" badge and no action buttons. On other cards the buttons
// depend on the viewer's role as read now, so a change of role shows after the next render; the
// dialogs check again for themselves.
QWidget* UsersScreen::userCard(const User& user, QWidget* parent)
{
    const ThemeTokens& t = ShellStyle::tokens();
    const std::optional<UserRole> viewer = admin_look::viewerRole();
    const QString viewerId = admin_look::viewerId();
    const bool own = user.id == viewerId;
    auto* card = new QFrame(parent);
    card->setObjectName(u"user_"_s + user.id);
    card->setStyleSheet(cardStyle(card->objectName(), t.card, t.outline));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(16, 14, 12, 10);
    v->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(initialBadge(user.name, admin_look::roleColor(user.role), card));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* nameRow = new QHBoxLayout;
    auto* name = elided(cutName(user.name), card);
    name->setFont(ShellStyle::font(card, TypeSize::body, QFont::DemiBold));
    // The name takes what it needs (cut when the row is short), and the "You" badge follows it.
    nameRow->addWidget(name);
    if (own) {
        auto* you = new QLabel(orvo::tr(u"You"_s), card);
        you->setObjectName(u"youBadge"_s);
        you->setStyleSheet(u"background: %1; color: %2; border-radius: 6px; padding: 1px 6px; %3"_s.arg(
            ShellStyle::css(ShellStyle::withAlpha(t.info, 0.15)), ShellStyle::css(t.info), ShellStyle::cssFontSize(TypeSize::caption)));
        nameRow->addWidget(you);
    }
    nameRow->addStretch(1);
    texts->addLayout(nameRow);
    auto* handle = elided(cutName(admin_rules::handleOf(user.email)), card);
    handle->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    texts->addWidget(handle);
    top->addLayout(texts, 1);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    // With no roles or just one listed, user.role alone is shown, so the card has a chip even when
    // the list is empty. With two or more, each gets a chip and the one equal to user.role is
    // emphasised.
    if (user.roles.size() < 2) {
        chips->addWidget(roleChip(user.role, true, card));
    } else {
        for (UserRole r : user.roles) chips->addWidget(roleChip(r, r == user.role, card));
    }
    top->addLayout(chips);
    v->addLayout(top);
    auto* line = new QFrame(card);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1; border: none;"_s.arg(ShellStyle::css(t.separator)));
    v->addWidget(line);
    auto* foot = new QHBoxLayout;
    auto* calendar = new QLabel(card);
    calendar->setPixmap(MaterialIcon::pixmap(u"calendar_today"_s, ShellStyle::mutedColor(), 16, devicePixelRatioF()));
    foot->addWidget(calendar);
    auto* joined = new QLabel(trArgs(u"Joined %s"_s, {LocalFormat::date(user.createdAt, u"MMM d, yyyy"_s)}), card);
    joined->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    foot->addWidget(joined);
    foot->addStretch(1);
    if (!own) {
        QPointer<UsersScreen> self(this);
        const auto again = [self] { if (self) self->reload(); };
        if (admin_rules::mayManageRolesAndAreas(viewer)) {
            QToolButton* roles = iconAction(u"roles_"_s + user.id, u"admin_panel_settings"_s, ShellStyle::strongColor(),
                                            orvo::tr(u"Manage Roles"_s), card);
            connect(roles, &QToolButton::clicked, this, [this, user, again] { user_dialogs::manageRoles(this, user, again); });
            foot->addWidget(roles);
            // The icon's colour tells whether the account has approval areas: neutral with none,
            // the success colour with at least one. The reload after the dialog brings it up to
            // date.
            QToolButton* areas = iconAction(u"areas_"_s + user.id, u"verified"_s, user.areas.isEmpty() ? t.neutralStatus : t.success,
                                            orvo::tr(u"Approval Areas"_s), card);
            connect(areas, &QToolButton::clicked, this, [this, user, again] { user_dialogs::manageAreas(this, user, again); });
            foot->addWidget(areas);
        }
        if (admin_rules::mayResetPassword(viewer, viewerId, user)) {
            QToolButton* reset = iconAction(u"reset_"_s + user.id, u"lock_reset"_s, ShellStyle::strongColor(), orvo::tr(u"Reset Password"_s), card);
            // Takes no reload callback, unlike the other actions: a new password alters nothing
            // that the card shows.
            connect(reset, &QToolButton::clicked, this, [this, user] { user_dialogs::resetPassword(this, user); });
            foot->addWidget(reset);
        }
        if (admin_rules::mayDelete(viewer, viewerId, user)) {
            QToolButton* remove = iconAction(u"delete_"_s + user.id, u"delete_outline"_s, t.danger, orvo::tr(u"Delete User"_s), card);
            connect(remove, &QToolButton::clicked, this, [this, user, again] { user_dialogs::remove(this, user, again); });
            foot->addWidget(remove);
        }
    }
    v->addLayout(foot);
    return card;
}

// Also called by the constructor to set the first texts, when no list is there yet. The fixed
// labels are updated in place; card texts are fixed when built, so a visible list is rendered
// again from the stored data without a request. During a load this is left out, as the render at
// its end uses the new language.
void UsersScreen::retranslate()
{
    retry_->setText(orvo::tr(u"Retry"_s));
    emptyText_->setText(orvo::tr(u"No users found"_s));
    refusedText_->setText(orvo::tr(u"You don't have permission for this."_s));
    newUser_->setText(orvo::tr(u"New User"_s));
    newUser_->adjustSize();
    if (!loading_ && error_.isEmpty() && !users_.isEmpty()) render();
}

void UsersScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeNewUser();
}

// The button belongs to no layout, so it is placed by hand, 24 from the bottom and from the right
// edge, or the left one in right-to-left layouts. Its size is settled first because the position
// depends on it: on a page 1000 wide, a button 150 wide goes to x = 826. At a height of 48 the
// list keeps 48 + 24 + 8 = 80 free. The cast holds because the constructor makes scroll_ a
// UsersScroll.
void UsersScreen::placeNewUser()
{
    newUser_->adjustSize();
    const int x = layoutDirection() == Qt::RightToLeft ? 24 : width() - newUser_->width() - 24;
    newUser_->move(x, height() - newUser_->height() - 24);
    newUser_->raise();
    // The list ends 8 above the button.
    static_cast<UsersScroll*>(scroll_)->setFootClearance(newUser_->height() + 24 + 8);
}

void UsersScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Has to come before the placing below, which measures the button with its new text.
    if (event->type() == QEvent::LanguageChange) retranslate();
    // Its label's width and its corner follow the language.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) placeNewUser();
}

void UsersScreen::keyPressEvent(QKeyEvent* event)
{
    // F5 counts with any modifier, but R needs Ctrl and nothing else, so Ctrl+Shift+R goes to the
    // base class. Returning without calling the base keeps a handled key from passing on to the
    // parent widget.
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() == Qt::ControlModifier)) {
        reload();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvo
