/*
 * Puts the profile sheet together and runs its actions: picture upload, role switch, sign-out,
 * account deletion and the watch tiles. The constructor builds the widgets, connects them and ends
 * with refresh(), which runs again whenever AuthProvider reports a change and copies the user into
 * the labels and the role switcher. Each longer action is a coroutine that sets a flag, redraws
 * through refreshBusy() or rebuildRoleSwitcher(), waits, and tests a QPointer before it touches
 * the sheet again. Name and password changes live in the two forms; the sheet just folds their
 * sections when they report success.
 */
#include "account/ui/profile_sheet.h"

#include "account/ui/account_text.h"
#include "account/profile_service.h"
#include "core/error_message.h"
#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "platform/file_picker.h"
#include "platform/plugin_registry.h"
#include "session/auth_provider.h"
#include "session/home_route.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "account/ui/delete_account_dialog.h"
#include "account/ui/profile_name_form.h"
#include "account/ui/profile_password_form.h"
#include "account/ui/profile_style.h"
#include "ui/adaptive_panel.h"
#include "ui/user_avatar.h"
#include "shell/navigation_service.h"
#include "ui/confirm_dialog.h"
#include "ui/panel_route.h"
#include "ui/elided_label.h"
#include "ui/material_icon.h"
#include "ui/responsive_helper.h"
#include "ui/style.h"
#include "ui/spinner.h"
#include "ui/toast_notification.h"
#include "ui/toggle_switch.h"
#include "core/motion.h"
#include "ui/accessibility.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

namespace {

// One slot shared by the setter and connectWatch(), created on first use. It returns a reference
// so that the setter can assign through it; until then the handler is empty and has to be tested
// before a call.
std::function<void(QWidget*)>& watchPairing()
{
    static std::function<void(QWidget*)> handler;
    return handler;
}

// Length in milliseconds of the fold and unfold animation in setSectionOpen().
constexpr int kSectionMs = 350;

// A header row that toggles its section.
class ClickableRow : public QWidget {
public:
    ClickableRow(std::function<void()> onClick, QWidget* parent) : QWidget(parent), onClick_(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleRole(this, QAccessible::Button);  // named by its title
    }

protected:
    // Acts on release and only with the pointer still inside the row, so a press can be taken back
    // by dragging off it.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) onClick_();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter on the numeric pad arrives with KeypadModifier set, so that alone still counts as
        // plain. Ctrl+Enter does not, and goes on to the base class.
        const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
        if (plain && onClick_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
            onClick_();
            // Leaving without the base call keeps the event accepted; QWidget's own handler would
            // ignore it and pass it up to the parent.
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> onClick_;
};

// A preference row: its texts and a switch; a click anywhere on the row turns the switch over
// (the switch alone takes the keyboard).
class SwitchRow : public QWidget {
public:
    SwitchRow(ToggleSwitch* toggle, QWidget* parent) : QWidget(parent), toggle_(toggle) { setCursor(Qt::PointingHandCursor); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The click is handed to the switch, so the row keeps no state of its own and the
        // toggled() connection covers both ways of clicking. A disabled switch stays as it is.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && toggle_->isEnabled()) toggle_->click();
    }

private:
    ToggleSwitch* toggle_;
};

}  // namespace

// The handler serves each drawer, not one instance, and a later call replaces the earlier handler.
void ProfileDrawer::setWatchPairingHandler(std::function<void(QWidget*)> handler)
{
    watchPairing() = std::move(handler);
}

// These accessors pass straight through to the two forms, which hold the state. The forms are
// created in the constructor, so the pointers are valid for any finished drawer.
bool ProfileDrawer::saving() const { return nameForm_->saving(); }
bool ProfileDrawer::changing() const { return passwordForm_->changing(); }
AccountField* ProfileDrawer::nameField() const { return nameForm_->nameField(); }
AccountField* ProfileDrawer::currentPasswordField() const { return passwordForm_->currentField(); }
AccountField* ProfileDrawer::newPasswordField() const { return passwordForm_->newField(); }
AccountField* ProfileDrawer::confirmPasswordField() const { return passwordForm_->confirmationField(); }

// Returns a new service by value, built on the AuthProvider current at the call. A caller that
// waits on it has to keep it in a local for the whole wait, as uploadAvatarBytes() does.
ProfileService ProfileDrawer::service() { return ProfileService(ApiService::instance(), AppContext::auth()); }

// The order matters: widgets first, then the connections, then the folded start state, and
// refresh() last, because it writes to labels, forms and buttons that have to exist by then.
ProfileDrawer::ProfileDrawer(QWidget* parent) : QWidget(parent)
{
    ProfileStyle::apply(this);
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor fg = ShellStyle::strongColor();
    const QColor muted = ShellStyle::mutedColor();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    handle_ = new QWidget(this);
    handle_->setFixedSize(40, 4);
    handle_->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(ShellStyle::css(t.textFaint)));
    outer->addSpacing(8);
    outer->addWidget(handle_, 0, Qt::AlignHCenter);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 8, 20, 8);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("profileClose"));
    close->setAutoRaise(true);
    close->setIcon(MaterialIcon::icon(QStringLiteral("close"), fg, 22));
    close->setToolTip(orvo::tr(QStringLiteral("Close")));
    header->addWidget(close);
    auto* title = new QLabel(orvo::tr(QStringLiteral("Profile Settings")), this);
    title->setFont(ShellStyle::displayFont(this, TypeSize::titleLarge, QFont::Bold));
    header->addWidget(title, 1);
    outer->addLayout(header);
    outer->addWidget(ProfileStyle::line(this));

    auto* scroll = new QScrollArea(this);
    ShellStyle::noTabStop(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll, 1);
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(20, 16, 20, 24);
    column_->setSpacing(14);
    // The content was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(content);
    // Wrapped subtitles in a long language make rows taller than one line: the column grows (and
    // scrolls) instead of cutting them.
    ShellStyle::keepTallEnough(content);

    // User card.
    auto* card = new QHBoxLayout;
    card->setSpacing(14);
    auto* avatarBox = new QWidget(content);
    // The box is 8 pixels larger than the 56 pixel avatar to make room for the camera button: that
    // one starts at 38 and is 26 wide, so it ends at 38 + 26 = 64, exactly on the box's edge.
    avatarBox->setFixedSize(64, 64);
    avatar_ = new UserAvatar(std::nullopt, QString(), 56, avatarBox);
    avatar_->move(0, 0);
    uploadCover_ = new QWidget(avatarBox);
    // Same size and place as the avatar, and the radius of 28 is half of 56, so the cover is a
    // circle that lies exactly over the picture.
    uploadCover_->setGeometry(0, 0, 56, 56);
    uploadCover_->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 28px;").arg(ShellStyle::css(ShellStyle::withAlpha(t.scrim, 0.55))));
    auto* coverLayout = new QVBoxLayout(uploadCover_);
    coverLayout->addWidget(new Spinner(uploadCover_, 22, 2, t.onStatus), 0, Qt::AlignCenter);
    uploadCover_->hide();
    // Created after the cover and therefore stacked above it: the button stays visible while the
    // cover is shown.
    camera_ = new QToolButton(avatarBox);
    camera_->setObjectName(QStringLiteral("profileCamera"));
    camera_->setGeometry(38, 38, 26, 26);
    camera_->setCursor(Qt::PointingHandCursor);
    camera_->setToolTip(orvo::tr(QStringLiteral("Change photo")));
    camera_->setIcon(MaterialIcon::icon(QStringLiteral("photo_camera"), t.buttonText, 14));
    camera_->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 13px; border: none; }")
                               .arg(ShellStyle::css(t.buttonBackground)));
    card->addWidget(avatarBox);
    auto* who = new QVBoxLayout;
    who->setSpacing(2);
    // A long name or address is cut, never widening the sheet.
    userName_ = new ElidedLabel(content);
    userName_->setObjectName(QStringLiteral("profileName"));
    userName_->setFont(ShellStyle::font(this, TypeSize::title, QFont::Bold));
    who->addWidget(userName_);
    userEmail_ = new ElidedLabel(content);
    userEmail_->setObjectName(QStringLiteral("profileEmail"));
    userEmail_->setProperty("muted", true);
    who->addWidget(userEmail_);
    roleChip_ = new QLabel(content);
    roleChip_->setObjectName(QStringLiteral("profileRoleChip"));
    who->addWidget(roleChip_, 0, Qt::AlignLeading);
    card->addLayout(who, 1);
    column_->addLayout(card);

    // Role switcher.
    roleBox_ = new QWidget(content);
    // Only the caption is fixed. rebuildRoleSwitcher() appends the row of segments to this layout,
    // and refresh() hides the whole box for a user with fewer than two roles.
    auto* rl = new QVBoxLayout(roleBox_);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(6);
    roleCaption_ = new QLabel(orvo::tr(QStringLiteral("VIEWING AS")), roleBox_);
    roleCaption_->setProperty("muted", true);
    roleCaption_->setFont(ShellStyle::font(this, TypeSize::caption, QFont::DemiBold));
    rl->addWidget(roleCaption_);
    column_->addWidget(roleBox_);

    // Account section.
    nameForm_ = new ProfileNameForm(content);
    // The same widget under two pointers: nameForm_ for calls to the form, accountBody_ for
    // folding it like any section body. The security section does the same.
    accountBody_ = nameForm_;
    // section() creates the title and arrow labels and hands them back through the pointers, so
    // the title's text can be set only after this call.
    column_->addWidget(section(QStringLiteral("person"), &accountTitle_, &accountArrow_, accountBody_, [this] { toggleAccount(); }));
    accountTitle_->setText(orvo::tr(QStringLiteral("Account")));

    // Security section.
    passwordForm_ = new ProfilePasswordForm(content);
    securityBody_ = passwordForm_;
    column_->addWidget(section(QStringLiteral("lock"), &securityTitle_, &securityArrow_, securityBody_, [this] { toggleSecurity(); }));
    securityTitle_->setText(orvo::tr(QStringLiteral("Security")));

    column_->addWidget(ProfileStyle::line(content));

    // Accessibility: reduced motion, kept as the stored preference the whole application reads.
    auto* motionSwitch = new ToggleSwitch(content);
    motionSwitch->setObjectName(QStringLiteral("profileReduceMotion"));
    // Set before toggled() is connected below, so showing the stored preference does not write it
    // back.
    motionSwitch->setChecked(Motion::reducedMotion());
    motionSwitch->setAccessibleName(orvo::tr(QStringLiteral("Reduce motion")));
    auto* motionRow = new SwitchRow(motionSwitch, content);
    motionRow->setObjectName(QStringLiteral("profileReduceMotionRow"));
    motionRow->setMinimumHeight(56);
    auto* motionLayout = new QHBoxLayout(motionRow);
    motionLayout->setContentsMargins(4, 6, 4, 6);
    motionLayout->setSpacing(12);
    auto* motionIcon = new QLabel(motionRow);
    motionIcon->setPixmap(MaterialIcon::pixmap(QStringLiteral("accessibility"), fg, 22, devicePixelRatioF()));
    motionLayout->addWidget(motionIcon);
    auto* motionTexts = new QVBoxLayout;
    motionTexts->setSpacing(0);
    auto* motionCaption = new QLabel(orvo::tr(QStringLiteral("ACCESSIBILITY")), motionRow);
    motionCaption->setProperty("muted", true);
    motionCaption->setFont(ShellStyle::font(this, TypeSize::caption, QFont::DemiBold));
    motionTexts->addWidget(motionCaption);
    motionTexts->addWidget(new QLabel(orvo::tr(QStringLiteral("Reduce motion")), motionRow));
    auto* motionHint = new QLabel(orvo::tr(QStringLiteral("Animations and transitions end at once")), motionRow);
    motionHint->setProperty("muted", true);
    motionHint->setWordWrap(true);
    motionTexts->addWidget(motionHint);
    motionLayout->addLayout(motionTexts, 1);
    // The switch was made as a child of the content because the row needs it in its constructor;
    // adding it to the row's layout moves it into the row.
    motionLayout->addWidget(motionSwitch, 0, Qt::AlignVCenter);
    column_->addWidget(motionRow);
    connect(motionSwitch, &ToggleSwitch::toggled, this, [](bool reduced) { Motion::setReducedMotion(reduced); });
    column_->addWidget(ProfileStyle::line(content));

    // Makes one tile, appends it to the column and returns the button so that it can be connected
    // further down. Icon, title and subtitle are labels in a layout inside the button; the
    // button's own text stays empty.
    auto tile = [&](const char* icon, const char* title, const char* subtitle, const char* name) {
        auto* b = new QPushButton(content);
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("role", QStringLiteral("tile"));
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(56);
        // As tall as its texts need at its width: a button's own height (fixed, from a text it
        // does not have) would cut a wrapped subtitle.
        QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        b->setSizePolicy(policy);
        auto* l = new QHBoxLayout(b);
        l->setContentsMargins(4, 6, 4, 6);
        l->setSpacing(12);
        auto* i = new QLabel(b);
        i->setPixmap(MaterialIcon::pixmap(QString::fromLatin1(icon), fg, 22, devicePixelRatioF()));
        l->addWidget(i);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(new QLabel(orvo::tr(QString::fromUtf8(title)), b));
        auto* sub = new QLabel(orvo::tr(QString::fromUtf8(subtitle)), b);
        sub->setProperty("muted", true);
        // A long subtitle wraps rather than being cut mid-word.
        sub->setWordWrap(true);
        texts->addWidget(sub);
        l->addLayout(texts, 1);
        auto* chevron = new QLabel(b);
        // The chevron points onwards (to the left when the interface reads right to left).
        chevron->setPixmap(MaterialIcon::pixmap(QStringLiteral("chevron_right"), muted, 20, devicePixelRatioF()));
        l->addWidget(chevron);
        column_->addWidget(b);
        return b;
    };
    auto* myWatch = tile("watch", "My watch", "Your day on the Wear OS screen", "profileMyWatch");
    auto* connectWatchTile = tile("watch_later", "Connect a watch", "Approve the code shown on your Wear OS watch", "profileConnectWatch");

    signOut_ = new QPushButton(content);
    signOut_->setObjectName(QStringLiteral("profileSignOut"));
    signOut_->setProperty("role", QStringLiteral("tile"));
    signOut_->setCursor(Qt::PointingHandCursor);
    signOut_->setMinimumHeight(48);
    auto* sol = new QHBoxLayout(signOut_);
    sol->setContentsMargins(4, 6, 4, 6);
    sol->setSpacing(12);
    // Icon and spinner share the place in front of the label: refreshBusy() shows one and hides
    // the other, going by signingOut_.
    signOutIcon_ = new QLabel(signOut_);
    signOutIcon_->setPixmap(MaterialIcon::pixmap(QStringLiteral("logout"), fg, 22, devicePixelRatioF()));
    sol->addWidget(signOutIcon_);
    signOutSpinner_ = new Spinner(signOut_, 20, 2, fg);
    signOutSpinner_->hide();
    sol->addWidget(signOutSpinner_);
    // Left without text here, like the delete button below; refreshBusy() writes both captions, as
    // they change while the action runs.
    signOutLabel_ = new QLabel(signOut_);
    sol->addWidget(signOutLabel_, 1);
    column_->addWidget(signOut_);

    delete_ = new QPushButton(content);
    delete_->setObjectName(QStringLiteral("profileDelete"));
    delete_->setProperty("role", QStringLiteral("danger"));
    delete_->setCursor(Qt::PointingHandCursor);
    column_->addWidget(delete_, 0, Qt::AlignHCenter);
    column_->addStretch(1);

    // Wiring.
    connect(close, &QToolButton::clicked, this, [this] { closePanel(this); });
    connect(camera_, &QToolButton::clicked, this, [this] {
        if (!uploading_) fireAndForget(sendAvatar(), QStringLiteral("[Profile] avatar"));
    });
    // The open flag is tested because toggling is all there is: on a section that is already
    // folded, the call would open it.
    connect(nameForm_, &ProfileNameForm::saved, this, [this] {
        if (accountOpen_) toggleAccount();
    });
    connect(passwordForm_, &ProfilePasswordForm::changed, this, [this] {
        if (securityOpen_) toggleSecurity();
    });
    connect(myWatch, &QPushButton::clicked, this, &ProfileDrawer::openMyWatch);
    connect(connectWatchTile, &QPushButton::clicked, this, &ProfileDrawer::connectWatch);
    connect(signOut_, &QPushButton::clicked, this, [this] {
        if (!signingOut_) fireAndForget(handleLogout(), QStringLiteral("[Profile] logout"));
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (!deleting_) fireAndForget(handleDeleteAccount(), QStringLiteral("[Profile] delete"));
    });
    // With the sheet as context the connection ends when the sheet is deleted, though the
    // AuthProvider may live on.
    if (AuthProvider* auth = AppContext::auth()) connect(auth, &AuthProvider::changed, this, &ProfileDrawer::refresh);

    // The bodies start folded. The explicit hide() matters: a child hidden this way stays hidden
    // when the sheet itself is shown, while the zero height is where the first opening animation
    // starts.
    accountBody_->setMaximumHeight(0);
    securityBody_->setMaximumHeight(0);
    accountBody_->hide();
    securityBody_->hide();
    refresh();
}

// Wraps a body in a box with a clickable header and a line above it. The body needs a parent
// already, since the box is created beside it under that parent.
QWidget* ProfileDrawer::section(const QString& icon, QLabel** title, QLabel** arrow, QWidget* body,
                                std::function<void()> toggle)
{
    auto* box = new QWidget(body->parentWidget());
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* row = new ClickableRow(std::move(toggle), box);
    // The object name is chosen by the icon: "person" gives the account header, any other icon the
    // security header. A third section would need a case of its own to get a distinct name.
    row->setObjectName(icon == QLatin1String("person") ? QStringLiteral("profileAccountHeader")
                                                       : QStringLiteral("profileSecurityHeader"));
    auto* rl = new QHBoxLayout(row);
    rl->setContentsMargins(0, 6, 0, 6);
    rl->setSpacing(12);
    auto* iconBox = new QLabel(row);
    iconBox->setFixedSize(34, 34);
    iconBox->setAlignment(Qt::AlignCenter);
    iconBox->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(ShellStyle::separatorColor().name()));
    iconBox->setPixmap(MaterialIcon::pixmap(icon, ShellStyle::strongColor(), 18, devicePixelRatioF()));
    rl->addWidget(iconBox);
    *title = new QLabel(row);
    rl->addWidget(*title, 1);
    *arrow = new QLabel(row);
    rl->addWidget(*arrow);
    l->addWidget(row);
    l->addWidget(ProfileStyle::line(box));
    // Moves the body from the content into the box, so that hiding the box in refresh() hides
    // header and body together.
    body->setParent(box);
    l->addWidget(body);
    // Gives the new header its folded arrow and title font. Both labels have to exist by now, as
    // they are written to straight away.
    setSectionOpen(body, *arrow, *title, false);
    return box;
}

// Draws the header for the wanted state and animates the body's maximum height towards it. The
// caller keeps the open flag; this method only follows the value it is given.
void ProfileDrawer::setSectionOpen(QWidget* body, QLabel* arrow, QLabel* title, bool open)
{
    arrow->setPixmap(MaterialIcon::pixmap(open ? QStringLiteral("expand_less") : QStringLiteral("expand_more"),
                                          ShellStyle::mutedColor(), 22, devicePixelRatioF()));
    title->setFont(ShellStyle::font(this, TypeSize::bodyLarge, open ? QFont::Bold : QFont::Medium));
    // With a size hint of 180, say, opening a folded body runs its limit from 0 to 180, and
    // closing runs it from the present height to 0.
    const int target = open ? body->sizeHint().height() : 0;
    if (open) body->show();
    // Qt stops a running animation of the same property on the same widget when a new one starts,
    // and a stopped one does not emit finished(). A quick second click therefore cannot let the
    // older animation hide a body that is opening again.
    auto* grow = new QPropertyAnimation(body, "maximumHeight", body);
    grow->setDuration(kSectionMs);
    grow->setEasingCurve(QEasingCurve::OutCubic);
    // Starts from the present height, so a toggle halfway, at 60 for instance, goes on from 60
    // instead of jumping. A body that is not visible starts from 0.
    grow->setStartValue(body->isVisible() ? body->height() : 0);
    grow->setEndValue(target);
    QPointer<QWidget> b(body);
    connect(grow, &QPropertyAnimation::finished, body, [b, open] {
        if (!b) return;
        // Once open, the limit is lifted so the body can grow beyond the height measured at the
        // start. Once closed, the body is hidden, which also takes its fields out of the tab
        // order.
        if (open)
            b->setMaximumHeight(QWIDGETSIZE_MAX);
        else
            b->hide();
    });
    grow->start(QAbstractAnimation::DeleteWhenStopped);
}

// The two sections have separate flags, so opening one leaves the other as it is.
void ProfileDrawer::toggleAccount()
{
    accountOpen_ = !accountOpen_;
    setSectionOpen(accountBody_, accountArrow_, accountTitle_, accountOpen_);
}

void ProfileDrawer::toggleSecurity()
{
    securityOpen_ = !securityOpen_;
    setSectionOpen(securityBody_, securityArrow_, securityTitle_, securityOpen_);
}

void ProfileDrawer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The steps below belong to the first show only; on a later one they could open a section the
    // user has folded.
    if (firstShown_) return;
    firstShown_ = true;
    handle_->setVisible(ResponsiveHelper::isMobile(this));
    // Where there is room, the account section opens by itself. Going through toggleAccount()
    // keeps accountOpen_ in step with what is shown.
    if (ResponsiveHelper::isRoomy(this) && !accountOpen_) toggleAccount();
}

// Copies the current account into the sheet. Safe to repeat: it changes no open flag and leaves
// the name typed in the form alone.
void ProfileDrawer::refresh()
{
    AuthProvider* auth = AppContext::auth();
    // The loop below visits the column's direct widgets, such as the section boxes and not the
    // bodies inside them, so a folded body stays folded. The role box has a second condition: with
    // one role there is nothing to switch to, with two it appears.
    const std::optional<User> user = auth ? auth->user() : std::nullopt;
    // While no user is signed in the panel shows nothing.
    for (int i = 0; i < column_->count(); ++i)
        if (QWidget* w = column_->itemAt(i)->widget()) w->setVisible(user.has_value() && (w != roleBox_ || user->roles.size() >= 2));
    if (!user) return;
    avatar_->setUser(user->avatarUrl, user->name);
    userName_->setFullText(user->name);
    userEmail_->setFullText(user->email);
    roleChip_->setText(roleLabel(user->role));
    nameForm_->showEmail(user->email);
    // The roles or the active one may have changed with the account, so the segments are made anew
    // and not updated.
    rebuildRoleSwitcher();
    refreshBusy();
}

// Replaces the row of role buttons with one drawn from the account and switching_. Call it after
// either changes; without a signed-in user the old row is left as it is.
void ProfileDrawer::rebuildRoleSwitcher()
{
    AuthProvider* auth = AppContext::auth();
    if (!auth || !auth->user()) return;
    // A local copy keeps the role list alive and unchanged while the loop below runs over it.
    const User user = *auth->user();
    // The old row is hidden at once so that two rows are not seen together, but deleted later: a
    // click on a segment leads through handleSwitchRole() to this place while that button is still
    // emitting clicked().
    if (roleRow_) {
        roleRow_->hide();
        roleRow_->deleteLater();
    }
    // The list still points to buttons of the old row, which are about to be deleted.
    segments_.clear();
    roleRow_ = new QWidget(roleBox_);
    roleRow_->setObjectName(QStringLiteral("roleSwitcher"));
    auto* l = new QHBoxLayout(roleRow_);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    const ThemeTokens& t = ShellStyle::tokens();
    for (UserRole role : user.roles) {
        const bool active = role == user.role;
        auto* seg = new QPushButton(roleRow_);
        seg->setObjectName(QStringLiteral("roleSegment_%1").arg(enumName(role)));
        seg->setFixedHeight(40);
        seg->setCheckable(true);
        seg->setChecked(active);
        seg->setAccessibleName(trArgs(QStringLiteral("View as %s"), {roleLabel(role)}));
        // A button to a screen reader, the active role's marked selected.
        setAccessibleRole(seg, QAccessible::Button);
        setAccessibleSelected(seg, active);
        seg->setCursor(active ? Qt::ArrowCursor : Qt::PointingHandCursor);
        const QColor fill = active ? t.buttonBackground : QColor(Qt::transparent);
        const QColor ink = active ? t.buttonText : t.textSoft;
        seg->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 10px;"
                                          " font-weight: 600; }")
                               .arg(ShellStyle::css(fill), ShellStyle::css(ink), ShellStyle::css(t.separator)));
        // During a switch each segment but the active one shows a spinner in place of its name:
        // with three roles that makes two spinners. The accessible name is set in both cases.
        if (switching_ && !active) {
            auto* sl = new QHBoxLayout(seg);
            sl->addWidget(new Spinner(seg, 16, 2, ink), 0, Qt::AlignCenter);
        } else {
            seg->setText(roleLabel(role));
        }
        connect(seg, &QPushButton::clicked, this, [this, role, active, seg] {
            // A checkable button flips its own mark on a click. Setting it back keeps the mark on
            // the account's active role until a switch has been confirmed.
            seg->setChecked(active);
            // A click on the active role or during a running switch ends here, with the mark
            // already restored.
            if (active || switching_) return;
            fireAndForget(handleSwitchRole(role), QStringLiteral("[Profile] switch role"));
        });
        l->addWidget(seg, 1);
        segments_.append(seg);
    }
    roleBox_->layout()->addWidget(roleRow_);
}

// Shows the flags for upload, sign-out and deletion; call it after changing one of them. The role
// switch has its own display in rebuildRoleSwitcher().
void ProfileDrawer::refreshBusy()
{
    uploadCover_->setVisible(uploading_);
    signOutIcon_->setVisible(!signingOut_);
    signOutSpinner_->setVisible(signingOut_);
    signOutLabel_->setText(signingOut_ ? orvo::tr(QStringLiteral("Signing out...")) : orvo::tr(QStringLiteral("Sign out")));
    signOut_->setEnabled(!signingOut_);
    delete_->setText(deleting_ ? orvo::tr(QStringLiteral("Deleting account...")) : orvo::tr(QStringLiteral("Delete account")));
    delete_->setEnabled(!deleting_);
}

void ProfileDrawer::showError(const QString& message)
{
    ToastNotification::show(this, message, ToastType::error);
}

// Lets the user pick a picture, reads it into memory and passes it on to uploadAvatarBytes(),
// which does the checking and sending.
QCoro::Task<void> ProfileDrawer::sendAvatar()
{
    QPointer<ProfileDrawer> self(this);
    auto* picker = platform::plugin<platform::FilePicker>();
    // With no file picker registered on this platform the click has no effect.
    if (!picker) co_return;
    // A failure is only noted in the catch block and shown after the test of self, as the sheet
    // may have been deleted while the picker was open.
    std::optional<QString> failure;
    QByteArray bytes;
    QString fileName;
    try {
        QStringList filters;
        filters.append(QString::fromUtf8("Images (*.png *.jpg *.jpeg *.gif *.webp *.heic)"));
        const QString title = orvo::tr(QStringLiteral("Profile Settings"));
        const QStringList paths = co_await picker->pickFiles(title, filters, false);
        // An empty list means nothing was chosen; that ends quietly, without an error.
        if (!self || paths.isEmpty()) co_return;
        QFile file(paths.first());
        // Thrown so that an unreadable file takes the same way to the user as a failure of the
        // picker.
        if (!file.open(QIODevice::ReadOnly)) throw AppError(file.errorString());
        bytes = file.readAll();
        fileName = QFileInfo(paths.first()).fileName();
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    if (!self) co_return;
    if (failure) {
        showError(*failure);
        co_return;
    }
    co_await uploadAvatarBytes(bytes, fileName);
}

// Bytes and name are taken by value: the coroutine then holds its own copies during the wait,
// whatever becomes of the caller's.
QCoro::Task<void> ProfileDrawer::uploadAvatarBytes(QByteArray bytes, QString fileName)
{
    // The size is checked before uploading_ is set, so a refusal leaves no busy state behind.
    if (const auto refusal = ProfileService::avatarError(bytes.size())) {
        showError(*refusal);
        co_return;
    }
    QPointer<ProfileDrawer> self(this);
    uploading_ = true;
    refreshBusy();
    // A lost answer: the account says whether the picture arrived.
    ProfileService profile = service();
    // The service is a named local, so it lives in the coroutine until the answer has arrived.
    const WriteResult result = co_await profile.uploadAvatarSettled(bytes, fileName);
    if (!self) co_return;
    uploading_ = false;
    refreshBusy();
    // Three outcomes: unsure gives a warning that stays for kUnsureWriteNoticeMs, a failure an
    // error, and anything else counts as saved.
    if (result.unsure())
        ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
    else if (result.failed())
        showError(result.message);
    else
        ToastNotification::show(this, orvo::tr(QStringLiteral("Avatar updated successfully!")), ToastType::success);
}

// Asks the account to change its active role and, once that is confirmed, moves to the new role's
// home page.
QCoro::Task<void> ProfileDrawer::handleSwitchRole(UserRole role)
{
    AuthProvider* auth = AppContext::auth();
    if (!auth || switching_) co_return;
    QPointer<ProfileDrawer> self(this);
    // Set before the rebuild, which reads the flag to draw the spinners and so shows the switch as
    // running.
    switching_ = true;
    rebuildRoleSwitcher();
    // A lost answer: the account says which role is active.
    const WriteResult result = co_await auth->switchRoleSettled(role);
    if (!self) co_return;
    if (result.done()) {
        // The window is read while the sheet is still part of it. The toast goes there because the
        // sheet is on its way out by then.
        QWidget* context = window();
        closePanel(this);
        NavigationService::instance().navigateTo(homeOf(role));
        ToastNotification::show(context, trArgs(QString::fromUtf8("Switched to %s role"), {roleLabel(role)}), ToastType::success);
        co_return;
    }
    if (result.unsure())
        ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
    else
        showError(result.message);
    // Cleared only on this path, where the sheet stays open. The flag has to fall before the
    // rebuild, or the spinners would be drawn again.
    switching_ = false;
    rebuildRoleSwitcher();
}

// Asks first, then closes the sheet, then signs out. The busy state is set only after the user has
// agreed.
QCoro::Task<void> ProfileDrawer::handleLogout()
{
    ConfirmDialog dialog;
    // The sheet's tile and its question name the act with the same words.
    dialog.title = orvo::tr(QStringLiteral("Sign out"));
    dialog.text = orvo::tr(QStringLiteral("Are you sure you want to sign out?"));
    // What a sign-out would end before it is done (a voice message still on its way) is said
    // here: afterwards nobody who could act on it is told.
    for (const QString& unfinished : AuthProvider::workUnderWay()) dialog.text += QStringLiteral("\n\n") + unfinished;
    dialog.cancelLabel = orvo::tr(QStringLiteral("Cancel"));
    dialog.confirmLabel = orvo::tr(QStringLiteral("Sign out"));
    dialog.destructive = true;
    QPointer<ProfileDrawer> self(this);
    const bool yes = co_await dialog.ask(this);
    // The sheet can disappear while the question is open; a yes without a sheet signs nobody out.
    if (!yes || !self) co_return;
    AuthProvider* auth = AppContext::auth();
    if (!auth) co_return;
    signingOut_ = true;
    refreshBusy();
    // Fetched before the sheet goes, and guarded, because a failed sign-out has to be told on the
    // window after the sheet is deleted. Without a panel route around the sheet there is nothing
    // to wait for.
    QPointer<QWidget> context(window());
    // The sheet slides out before the page changes: signing out swaps the whole window for the
    // intro, and the sheet must not move over it. The sheet (this widget) is deleted with its
    // panel; only locals are used from here on.
    if (PanelRoute* route = PanelRoute::of(this)) {
        route->close();
        co_await route->waitGone();
    }
    try {
        co_await auth->logout();
    } catch (const std::exception& e) {
        // Signed out, but the saved session is still stored: that is said, not hidden.
        if (context) ToastNotification::show(context, errorText(e), ToastType::error);
    }
}

// Leaves the question and the deletion to the dialog, then signs the user out on this device and
// reports the result on the window.
QCoro::Task<void> ProfileDrawer::handleDeleteAccount()
{
    QPointer<ProfileDrawer> self(this);
    // A named callback: a temporary built inside the co_await expression would be destroyed twice
    // by this compiler's coroutines.
    const std::function<void(bool)> busyChanged = [self](bool deleting) {
        // The callback holds its own guarded pointer, so the dialog may call it even after the
        // sheet is gone. It mirrors the dialog's progress on the delete button.
        if (!self) return;
        self->deleting_ = deleting;
        self->refreshBusy();
    };
    const bool yes = co_await DeleteAccountDialog::ask(window(), busyChanged);
    if (!self) co_return;
    // Resets the button as well, in case the dialog had reported a deletion under way before it
    // ended without one.
    if (!yes) {
        deleting_ = false;
        refreshBusy();
        co_return;
    }
    QWidget* context = window();
    // The toasts below need only the window, so they still appear if signing out removes the
    // sheet.
    QPointer<QWidget> contextGuard(context);
    std::exception_ptr storageFailure;
    if (AuthProvider* auth = AppContext::auth()) {
        try {
            co_await auth->logout();
        } catch (...) {
            // Kept for later and not passed on: the account is already deleted, so a failing
            // sign-out must not suppress that message.
            storageFailure = std::current_exception();
        }
    }
    // Signing out may have deleted the sheet, so it is tested once more before its members are
    // used.
    if (self) {
        deleting_ = false;
        refreshBusy();
    }
    if (contextGuard) ToastNotification::show(contextGuard, orvo::tr(QStringLiteral("Your account has been deleted.")), ToastType::success);
    // Shown after the success message and in addition to it, as both are true: the account is
    // gone, but the sign-out reported an error.
    if (contextGuard && storageFailure) ToastNotification::show(contextGuard, errorText(storageFailure), ToastType::error);
}

// Closes the sheet before the page is pushed, so it does not stay open over the watch page.
void ProfileDrawer::openMyWatch()
{
    closePanel(this);
    NavigationService::instance().push(QStringLiteral("/watch"));
}

void ProfileDrawer::connectWatch()
{
    // The drawer passes itself as the widget the pairing starts from, and stays open. With no
    // handler set, the tile does nothing.
    if (watchPairing()) watchPairing()(this);
}

}  // namespace orvo
