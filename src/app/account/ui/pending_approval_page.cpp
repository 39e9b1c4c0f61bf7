/*
 * Shows a signed-in user whose access is waiting or refused where the request stands, and lets
 * them check again, ask again or sign out. The page keeps no copy of the account: refresh() reads
 * the user from AuthProvider each time and is run by the provider's changed signal, by language
 * changes and by the page's own coroutines. A timer repeats the check in the background, and the
 * main button runs either a check or a new request, depending on whether access was denied. Both
 * coroutines hold a QPointer to the page, because a new account state may remove it while they
 * wait.
 */
#include "account/ui/pending_approval_page.h"
#include "core/theme_provider.h"
#include "ui/notice_room.h"

#include "account/ui/account_text.h"
#include "account/account_api.h"
#include "account/account_writes.h"
#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "session/auth_provider.h"
#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/error_message.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/spinner.h"
#include "ui/toast_notification.h"
#include "account/ui/username_help.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

// Returns a reference to one value shared by all pages, so the setter below can write through it.
// Zero means that no override is set.
int& recheckInterval()
{
    static int ms = 0;
    return ms;
}

// False without a user, so a check that ended in a sign-out doesn't count as still waiting.
bool isWaiting(const std::optional<User>& user)
{
    return user && user->access() == AccessStatus::PENDING;
}

}  // namespace

// The value is read when a page is constructed, so it has to be set before that; a page already
// open keeps its interval. Zero or less brings back kRecheckMs.
void PendingApprovalScreen::setRecheckIntervalForTesting(int ms)
{
    recheckInterval() = ms;
}

// Creates the widgets for both states, waiting and denied, and leaves their texts and visibility
// to refresh(), which therefore comes last.
PendingApprovalScreen::PendingApprovalScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("accountPage"));
    NoticeRoom::groundUnder(this, ThemeProvider::darkTheme().background);  // black in either theme
    setAttribute(Qt::WA_StyledBackground);
    const ThemeTokens& t = ThemeProvider::darkTheme();
    // The two boxes are styled by object name, so the names set on them below have to match these
    // selectors.
    setStyleSheet(ShellStyle::accountPageStyleSheet() +
                  QStringLiteral("QWidget#pendingReason, QWidget#pendingIdentity { background: %1;"
                                 " border: 1px solid %2; border-radius: 12px; }")
                      .arg(ShellStyle::css(t.inputFill), ShellStyle::css(t.separator)));
    auto* content = ShellStyle::accountColumn(this, kMaxWidth, QMargins(24, 48, 24, 32));
    content_ = content;
    auto* cl = new QVBoxLayout(content);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(12);

    badge_ = ShellStyle::eyebrow(content);
    badge_->setObjectName(QStringLiteral("pendingBadge"));
    cl->addWidget(badge_);
    heading_ = new QLabel(content);
    heading_->setObjectName(QStringLiteral("pendingHeading"));
    heading_->setWordWrap(true);
    heading_->setFont(ShellStyle::displayFont(this, TypeSize::heading, QFont::DemiBold));
    cl->addWidget(heading_);
    text_ = new QLabel(content);
    text_->setObjectName(QStringLiteral("pendingText"));
    text_->setWordWrap(true);
    text_->setProperty("muted", true);
    cl->addWidget(text_);

    // Caption and reason share this box, so hiding the box removes both when there is no reason to
    // show.
    reasonBox_ = new QWidget(content);
    reasonBox_->setObjectName(QStringLiteral("pendingReason"));
    // A plain QWidget needs this attribute to paint a style sheet background; the identity box
    // sets it for the same cause.
    reasonBox_->setAttribute(Qt::WA_StyledBackground);
    auto* rl = new QVBoxLayout(reasonBox_);
    rl->setContentsMargins(14, 12, 14, 12);
    auto* reasonCaption = new QLabel(QStringLiteral("REASON"), reasonBox_);
    reasonCaption->setProperty("muted", true);
    reasonCaption->setFont(ShellStyle::font(this, TypeSize::caption, QFont::DemiBold));
    rl->addWidget(reasonCaption);
    reason_ = new QLabel(reasonBox_);
    reason_->setObjectName(QStringLiteral("pendingReasonText"));
    reason_->setWordWrap(true);
    rl->addWidget(reason_);
    cl->addWidget(reasonBox_);

    identity_ = new QWidget(content);
    identity_->setObjectName(QStringLiteral("pendingIdentity"));
    identity_->setAttribute(Qt::WA_StyledBackground);
    auto* il = new QHBoxLayout(identity_);
    il->setContentsMargins(14, 12, 14, 12);
    il->setSpacing(12);
    auto* badgeIcon = new QLabel(identity_);
    // Drawn for the screen's pixel ratio at construction, so that the icon is sharp on a
    // high-density display.
    badgeIcon->setPixmap(MaterialIcon::pixmap(QStringLiteral("badge"), t.textMuted, 24, devicePixelRatioF()));
    il->addWidget(badgeIcon);
    auto* names = new QVBoxLayout;
    identityName_ = new QLabel(identity_);
    identityName_->setObjectName(QStringLiteral("pendingIdentityName"));
    identityName_->setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold));
    names->addWidget(identityName_);
    identityEmail_ = new QLabel(identity_);
    identityEmail_->setObjectName(QStringLiteral("pendingIdentityEmail"));
    identityEmail_->setProperty("muted", true);
    names->addWidget(identityEmail_);
    il->addLayout(names, 1);
    cl->addWidget(identity_);

    cl->addSpacing(8);
    primary_ = new QPushButton(content);
    primary_->setObjectName(QStringLiteral("pendingPrimary"));
    primary_->setProperty("role", QStringLiteral("primary"));
    primary_->setCursor(Qt::PointingHandCursor);
    primary_->setMinimumHeight(46);
    // The spinner lies inside the button and takes the place of its text while the button's action
    // runs.
    auto* pl = new QHBoxLayout(primary_);
    primarySpinner_ = new Spinner(primary_, 18, 2, t.buttonText);
    pl->addWidget(primarySpinner_, 0, Qt::AlignCenter);
    cl->addWidget(primary_);
    cl->addWidget(UsernameHelp::button(content), 0, Qt::AlignHCenter);
    signOut_ = new QPushButton(content);
    signOut_->setObjectName(QStringLiteral("pendingSignOut"));
    signOut_->setProperty("role", QStringLiteral("text"));
    signOut_->setCursor(Qt::PointingHandCursor);
    cl->addWidget(signOut_, 0, Qt::AlignHCenter);

    // The action is chosen at the click and not when connecting, because the state can turn from
    // waiting to denied, or back, while the page is open.
    connect(primary_, &QPushButton::clicked, this, [this] {
        if (denied())
            fireAndForget(requestAgain(), QStringLiteral("[Pending] request again"));
        else
            fireAndForget(refreshStatus(true), QStringLiteral("[Pending] check"));
    });
    connect(signOut_, &QPushButton::clicked, this, [] {
        // The provider is looked up at the click, so nothing is captured that could have gone by
        // then.
        if (AuthProvider* auth = AppContext::auth()) fireAndForget(auth->logout(), QStringLiteral("[Pending] sign out"));
    });
    // This is how a decision found by a check reaches the page. The connection ends with the page,
    // since the page is its receiver.
    if (AuthProvider* auth = AppContext::auth()) connect(auth, &AuthProvider::changed, this, &PendingApprovalScreen::refresh);

    // Nothing is checked at the opening: the first automatic check comes one interval later.
    timer_ = new QTimer(this);
    timer_->setInterval(recheckInterval() > 0 ? recheckInterval() : kRecheckMs);
    // Passes false so that a background check that finds no decision brings no toast.
    connect(timer_, &QTimer::timeout, this, [this] { fireAndForget(refreshStatus(false), QStringLiteral("[Pending] re-check")); });
    timer_->start();
    refresh();
}

// False as well when there is no provider or no user, in which case the page shows the waiting
// texts.
bool PendingApprovalScreen::denied() const
{
    AuthProvider* auth = AppContext::auth();
    return auth && auth->user() && auth->user()->isRejected();
}

// Rewrites every changing part from the current account and the two busy flags, so it can be
// called in any order and repeatedly.
void PendingApprovalScreen::refresh()
{
    AuthProvider* auth = AppContext::auth();
    const std::optional<User> user = auth ? auth->user() : std::nullopt;
    const bool isDenied = denied();
    // The denied texts are shown in English in every language.
    ShellStyle::setEyebrowText(badge_, isDenied ? QStringLiteral("ACCESS DENIED") : orvo::tr(QStringLiteral("PENDING REVIEW")),
                               isDenied ? ThemeProvider::darkTheme().danger : ThemeProvider::darkTheme().accent);
    heading_->setText(isDenied ? QStringLiteral("Not approved.") : orvo::tr(QStringLiteral("Waiting for approval.")));
    text_->setText(isDenied ? QStringLiteral("A manager did not approve your request. You can send it again.")
                            : orvo::tr(QStringLiteral("A manager needs to approve your access. You will get a notification the moment it "
                                   "happens — you can close the app.")));
    const QString reason = user && user->accessRejectionReason ? *user->accessRejectionReason : QString();
    // Both conditions count: a reason left on an account that is pending again stays hidden, and a
    // refusal without a reason shows no empty box.
    reasonBox_->setVisible(isDenied && !reason.isEmpty());
    reason_->setText(reason);
    identity_->setVisible(user.has_value());
    if (user) {
        // An account without a name shows its email in the name's place, and then again on the
        // line below.
        identityName_->setText(user->name.isEmpty() ? user->email : user->name);
        identityEmail_->setText(user->email);
    }
    // Only the flag of the button's present action counts. While waiting, a background check also
    // shows the spinner; once denied, such a check doesn't block "Request access again".
    const bool busy = isDenied ? sendingAgain_ : refreshing_;
    primary_->setText(busy ? QString() : (isDenied ? orvo::tr(QStringLiteral("Request access again")) : orvo::tr(QStringLiteral("Check again"))));
    primary_->setEnabled(!busy);
    primarySpinner_->setVisible(busy);
    signOut_->setText(orvo::tr(QStringLiteral("Sign out")));
}

// Asks for the account's state anew, for the timer and for the button. Only the button wants to be
// told that nothing has changed.
QCoro::Task<void> PendingApprovalScreen::refreshStatus(bool showFeedback)
{
    // One check at a time: a timer tick or click during a running check is dropped, not queued.
    if (refreshing_) co_return;
    AuthProvider* auth = AppContext::auth();
    if (!auth) co_return;
    QPointer<PendingApprovalScreen> self(this);
    // The provider gets its own guard, as it is read again after the wait and might not outlive
    // it.
    QPointer<AuthProvider> authGuard(auth);
    refreshing_ = true;
    refresh();
    try {
        co_await auth->checkAuth(true);
        // The toast is for an account still pending. After a decision the changed page is the
        // answer.
        if (self && authGuard && showFeedback && isWaiting(authGuard->user()))
            ToastNotification::show(this, orvo::tr(QStringLiteral("No decision yet.")), ToastType::info);
    } catch (const std::exception&) {
        // A failed check has signed the user out; nothing to show here.
    }
    if (!self) co_return;
    // Reached after success and failure alike, so the button is always released while the page
    // exists.
    refreshing_ = false;
    refresh();
}

// Sends the access request again, then reloads the account so that the page can turn from denied
// to waiting. The outcome is kept in locals and shown only after the page is known to exist.
QCoro::Task<void> PendingApprovalScreen::requestAgain()
{
    AuthProvider* auth = AppContext::auth();
    if (!auth || sendingAgain_) co_return;
    QPointer<PendingApprovalScreen> self(this);
    sendingAgain_ = true;
    refresh();
    std::exception_ptr failure;
    // Holds a write that came back as not done, apart from the exception above, because it brings
    // its own message and may be unsure rather than failed.
    std::optional<WriteResult> unsent;
    try {
        // A lost answer: the account says whether the request is pending again.
        const WriteResult result = co_await account_writes::requestAccessAgain(ApiService::instance());
        if (!result.done()) {
            unsent = result;
        } else {
            // Without this reload the user held by the provider could still be the rejected one,
            // and refresh() would go on showing the denial.
            co_await auth->checkAuth(true);
            if (self) ToastNotification::show(this, orvo::tr(QStringLiteral("Request sent again.")), ToastType::success);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    // An unsure result is a warning, since the request may have arrived; a definite failure is an
    // error. Both stay up for kUnsureWriteNoticeMs.
    if (unsent)
        ToastNotification::show(this, unsent->message, unsent->unsure() ? ToastType::warning : ToastType::error,
                                kUnsureWriteNoticeMs);
    else if (failure)
        ToastNotification::show(this, errorMessage(failure), ToastType::error);
    // Cleared after the toasts and followed by refresh(), which gives the button its text back.
    sendingAgain_ = false;
    refresh();
}

void PendingApprovalScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The 48 is the column's left and right margins of 24 each. A page 400 wide allows at most
    // 352, and a page narrower than 48 gives 0, not a negative width.
    content_->setFixedWidth(qMax(0, qMin(kMaxWidth, width() - 48)));
}

void PendingApprovalScreen::changeEvent(QEvent* event)
{
    // refresh() looks the translated texts up again on each run, so no separate retranslation step
    // is needed for them.
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

}  // namespace orvo
