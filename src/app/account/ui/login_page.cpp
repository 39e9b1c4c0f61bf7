/*
 * Builds the sign-in page in code and runs two sign-in flows against the app's AuthProvider: a
 * typed user and password, and a fingerprint that unlocks a saved session or saved credentials.
 * State lives in a few flags, and refresh() turns them into what the widgets show, so code that
 * changes a flag calls refresh() afterwards, directly or through setBusy(). The flows are
 * coroutines that can outlive the page, because a successful sign-in may make the router remove
 * it, so they hold a QPointer to the page and test it after waiting. Failures from both flows meet
 * in handleFailure(), which shows either a toast or the in-page pending notice.
 */
#include "account/ui/login_page.h"
#include "core/theme_provider.h"
#include "ui/notice_room.h"

#include "account/ui/account_text.h"
#include "core/error_message.h"
#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "session/auth_provider.h"
#include "account/ui/session_expired_notice.h"
#include "session/home_route.h"
#include "core/api_errors.h"
#include "session/biometric_service.h"
#include "session/token_storage.h"
#include "session/corporate_user.h"
#include "core/fire_and_forget.h"
#include "core/motion.h"
#include "account/ui/account_field.h"
#include "ui/brand_mark.h"
#include "shell/navigation_service.h"
#include "ui/confirm_dialog.h"
#include "ui/language_selector.h"
#include "ui/material_icon.h"
#include "account/ui/brand_panel.h"
#include "ui/responsive_helper.h"
#include "ui/style.h"
#include "ui/spinner.h"
#include "ui/toast_notification.h"
#include "ui/accessibility.h"

#include <QEvent>
#include <QStyle>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace {

// The stored credentials were refused: a 401 (its text form is only "Unauthorized"), or a text
// that says so.
bool isCredentialRejection(const std::exception_ptr& error)
{
    // Rethrowing is the way to learn the type held by an exception_ptr. The catch-all lets other
    // types fall through to the text test below.
    try {
        std::rethrow_exception(error);
    } catch (const UnauthorizedException&) {
        return true;
    } catch (...) {
    }
    // The text is lowered first, so "Invalid password" matches "invalid". A text with none of the
    // four words, such as "Connection timed out", gives false, and the caller then keeps the saved
    // credentials.
    const QString lower = errorText(error).toLower();
    for (const char* word : {"invalid", "incorrect", "credential", "401"})
        if (lower.contains(QLatin1String(word))) return true;
    return false;
}

// Makes a wrapping label whose "muted" property is there for the style sheet to select on.
QLabel* muted(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setProperty("muted", true);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// A forced password change wins over the role's home. Without a user, the choice is left to
// homeOf().
QString LoginScreen::destinationAfterSignIn(const std::optional<User>& user)
{
    if (user && user->mustChangePassword) return QStringLiteral("/change-password");
    // Every role lands on its own home (a support user on the support page, where its only menu
    // entry leads).
    return homeOf(user);
}

// Builds both views, the form and the pending notice, before any text or state is applied.
// retranslate(), refresh() and applyWidth() use these members without null checks, so the widgets
// must all exist before the calls at the end of the constructor.
LoginScreen::LoginScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("accountPage"));
    NoticeRoom::groundUnder(this, ThemeProvider::darkTheme().background);  // black in either theme
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ShellStyle::accountPageStyleSheet());

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    brandPanel_ = new BrandPanel(this);
    root->addWidget(brandPanel_, 1);
    divider_ = new QWidget(this);
    divider_->setFixedWidth(1);
    // The sign-in page is black in either theme.
    const ThemeTokens& t = ThemeProvider::darkTheme();
    divider_->setStyleSheet(QStringLiteral("background: %1;").arg(ShellStyle::css(t.separator)));
    root->addWidget(divider_);

    // The column holds the scroll area, so a short window scrolls the form while the brand panel
    // stays in place.
    column_ = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column_);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(column_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    ShellStyle::noTabStop(scroll);
    columnLayout->addWidget(scroll);
    root->addWidget(column_, 1);

    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    // The side margins of 24 + 24 are the 48 that applyWidth() subtracts from the column width;
    // change them together.
    holderLayout->setContentsMargins(24, 72, 24, 32);
    // This stretch and the equal one after the content centre it vertically when the window is
    // taller than the form.
    holderLayout->addStretch(1);
    content_ = new QWidget(holder);
    content_->setMaximumWidth(kFormMaxWidth);
    contentLayout_ = new QVBoxLayout(content_);
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(content_, 0, Qt::AlignHCenter);
    holderLayout->addStretch(1);
    scroll->setWidget(holder);

    views_ = new QStackedWidget(content_);
    contentLayout_->addWidget(views_);

    // The sign-in form.
    auto* form = new QWidget;
    auto* fl = new QVBoxLayout(form);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(0);
    auto* markRow = new QHBoxLayout;
    markRow->addWidget(new BrandMark(true, 40, form));
    // Rows put in this list have their alignment switched by applyWidth() between the wide and
    // narrow layouts.
    alignedRows_.append(markRow);
    fl->addLayout(markRow);
    fl->addSpacing(28);
    eyebrow_ = ShellStyle::eyebrow(form);
    fl->addWidget(eyebrow_);
    fl->addSpacing(10);
    heading_ = new QLabel(form);
    heading_->setObjectName(QStringLiteral("loginHeading"));
    heading_->setFont(ShellStyle::displayFont(this, TypeSize::heading, QFont::DemiBold));
    heading_->setWordWrap(true);
    fl->addWidget(heading_);
    fl->addSpacing(6);
    subheading_ = muted(form);
    fl->addWidget(subheading_);
    fl->addSpacing(20);
    fl->addWidget(new SessionExpiredNotice(form));
    fl->addSpacing(8);
    usernameLabel_ = new QLabel(form);
    fl->addWidget(usernameLabel_);
    fl->addSpacing(6);
    username_ = new AccountField(AccountField::Kind::CorporateUser, form);
    username_->setObjectName(QStringLiteral("loginUsername"));
    username_->setPlaceholder(QStringLiteral("first.last"));
    fl->addWidget(username_);
    fl->addSpacing(16);
    passwordLabel_ = new QLabel(form);
    fl->addWidget(passwordLabel_);
    fl->addSpacing(6);
    password_ = new AccountField(AccountField::Kind::Password, form);
    password_->setObjectName(QStringLiteral("loginPassword"));
    // With the eye button hidden, the text margins are set to zero so the password can use the
    // whole width of the edit.
    password_->eyeButton()->hide();
    password_->edit()->setTextMargins(0, 0, 0, 0);
    fl->addWidget(password_);
    labelField(usernameLabel_, username_);
    labelField(passwordLabel_, password_);
    fl->addSpacing(24);
    login_ = new QPushButton(form);
    login_->setObjectName(QStringLiteral("loginButton"));
    login_->setProperty("role", QStringLiteral("primary"));
    login_->setCursor(Qt::PointingHandCursor);
    login_->setMinimumHeight(46);
    // The spinner sits in a layout inside the button itself. While busy, refresh() blanks the
    // button's text, so the two don't overlap.
    auto* loginInner = new QHBoxLayout(login_);
    loginInner->setContentsMargins(0, 0, 0, 0);
    loginSpinner_ = new Spinner(login_, 18, 2, t.buttonText);
    loginInner->addWidget(loginSpinner_, 0, Qt::AlignCenter);
    loginSpinner_->hide();
    fl->addWidget(login_);
    fl->addSpacing(10);
    requestAccess_ = new QPushButton(form);
    requestAccess_->setObjectName(QStringLiteral("requestAccessLink"));
    requestAccess_->setProperty("role", QStringLiteral("text"));
    requestAccess_->setCursor(Qt::PointingHandCursor);
    fl->addWidget(requestAccess_, 0, Qt::AlignHCenter);
    biometricBox_ = new QWidget(form);
    auto* bl = new QVBoxLayout(biometricBox_);
    bl->setContentsMargins(0, 18, 0, 0);
    bl->setSpacing(6);
    biometricButton_ = new QPushButton(biometricBox_);
    biometricButton_->setObjectName(QStringLiteral("biometricButton"));
    biometricButton_->setFixedSize(56, 56);
    biometricButton_->setCursor(Qt::PointingHandCursor);
    biometricButton_->setIcon(MaterialIcon::icon(QStringLiteral("fingerprint"), t.onSurface, 30));
    biometricButton_->setIconSize(QSize(30, 30));
    // The radius of 28 is half of the fixed 56 by 56 size, which makes the button a circle; a new
    // size needs a new radius.
    biometricButton_->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2;"
                                                   " border-radius: 28px; } QPushButton:disabled { background: %3; }")
                                        .arg(ShellStyle::css(t.surface), ShellStyle::css(t.outline), ShellStyle::css(t.inputFill)));
    bl->addWidget(biometricButton_, 0, Qt::AlignHCenter);
    biometricCaption_ = muted(biometricBox_);
    biometricCaption_->setAlignment(Qt::AlignCenter);
    bl->addWidget(biometricCaption_);
    // Stays hidden until checkBiometric() has found biometrics both available and enabled.
    biometricBox_->hide();
    fl->addWidget(biometricBox_);
    views_->addWidget(form);

    // The pending notice.
    auto* pending = new QWidget;
    auto* pl = new QVBoxLayout(pending);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(0);
    auto* pendingMarkRow = new QHBoxLayout;
    pendingMarkRow->addWidget(new BrandMark(true, 40, pending));
    alignedRows_.append(pendingMarkRow);
    pl->addLayout(pendingMarkRow);
    pl->addSpacing(28);
    pendingEyebrow_ = ShellStyle::eyebrow(pending);
    pendingEyebrow_->setObjectName(QStringLiteral("pendingEyebrow"));
    pl->addWidget(pendingEyebrow_);
    pl->addSpacing(10);
    pendingHeading_ = new QLabel(pending);
    pendingHeading_->setObjectName(QStringLiteral("pendingHeading"));
    pendingHeading_->setFont(ShellStyle::displayFont(this, TypeSize::heading, QFont::DemiBold));
    pendingHeading_->setWordWrap(true);
    pl->addWidget(pendingHeading_);
    pl->addSpacing(10);
    pendingText_ = muted(pending);
    pendingText_->setObjectName(QStringLiteral("pendingText"));
    pl->addWidget(pendingText_);
    pl->addSpacing(28);
    backToLogin_ = new QPushButton(pending);
    backToLogin_->setObjectName(QStringLiteral("backToLogin"));
    backToLogin_->setProperty("role", QStringLiteral("outlined"));
    backToLogin_->setCursor(Qt::PointingHandCursor);
    pl->addWidget(backToLogin_);
    // The notice keeps its own spacing at the top of the column the taller form sizes.
    pl->addStretch(1);
    // The order of the two addWidget() calls fixes the indexes refresh() uses: 0 for the form, 1
    // for this notice.
    views_->addWidget(pending);

    // The labels whose text alignment follows the window width. A new label that should move with
    // the others has to be added here.
    alignedLabels_ = {eyebrow_, heading_, subheading_, usernameLabel_, passwordLabel_, pendingEyebrow_, pendingHeading_,
                      pendingText_};

    // The chip belongs to the page and to no layout, so applyWidth() has to place it by hand and
    // keep it above the columns.
    language_ = new LanguageSelector(true, this);
    language_->raise();
    // Tab reads the page as the eye does: the language chip at the top, then the form.
    const QList<QWidget*> tabs{language_, username_->edit(), password_->edit(), login_, requestAccess_, biometricButton_, backToLogin_};
    // setTabOrder() links one pair at a time, so the loop starts at 1 and joins each widget to the
    // one before it: seven widgets make six links.
    for (qsizetype i = 1; i < tabs.size(); ++i) QWidget::setTabOrder(tabs.at(i - 1), tabs.at(i));

    // Wiring.
    QPointer<LoginScreen> self(this);
    connect(login_, &QPushButton::clicked, this, [this] { fireAndForget(handleLogin(), QStringLiteral("[Login] sign-in")); });
    // Enter in the password field signs in just as the button does. The busy test avoids starting
    // a task that handleLogin() would end at once.
    connect(password_->edit(), &QLineEdit::returnPressed, this, [this] {
        if (!busy_) fireAndForget(handleLogin(), QStringLiteral("[Login] sign-in"));
    });
    // Enter in the user name field moves on to the password instead of submitting a half-filled
    // form.
    connect(username_->edit(), &QLineEdit::returnPressed, this, [this] { password_->edit()->setFocus(); });
    connect(requestAccess_, &QPushButton::clicked, this, [] { NavigationService::instance().navigateTo(QStringLiteral("/request-access")); });
    connect(biometricButton_, &QPushButton::clicked, this,
            [this] { fireAndForget(handleBiometricLogin(false), QStringLiteral("[Login] biometric")); });
    connect(backToLogin_, &QPushButton::clicked, this, [this] {
        pendingShown_ = false;
        // The notice was for the account just tried: the next sign-in starts with an empty
        // password, never one typed after the last account's.
        password_->setText(QString());
        // The form has to be the current view again before its user name field takes the focus.
        refresh();
        username_->edit()->setFocus(Qt::OtherFocusReason);
    });

    // The entrance: fades in and slides up from a tenth of the content's height.
    entrance_ = new QVariantAnimation(this);
    entrance_->setDuration(Motion::duration(kEntranceMs));
    entrance_->setStartValue(0.0);
    entrance_->setEndValue(1.0);
    auto* fade = new QGraphicsOpacityEffect(content_);
    content_->setGraphicsEffect(fade);
    // Opacity and slide use different curves on the same progress. At t = 0.5 the opacity is 0.75
    // and the slide is 1 - 0.875 = 0.125, so content 600 high gets a top margin of 7 (7.5 cut to
    // an int). At t = 0 the margin is the full tenth, 60.
    connect(entrance_, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant& v) {
        const double t = v.toDouble();
        fade->setOpacity(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t));
        const double slide = 1.0 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
        contentLayout_->setContentsMargins(0, int(slide * content_->height() / 10), 0, 0);
    });
    // Removing the effect deletes it, and the valueChanged handler still holds a pointer to it, so
    // the animation can't be started again without installing a new effect. The margins are reset
    // so that no rest of the slide remains.
    connect(entrance_, &QVariantAnimation::finished, this, [this] {
        content_->setGraphicsEffect(nullptr);
        contentLayout_->setContentsMargins(0, 0, 0, 0);
    });

    // Order matters here: texts and state first, then the geometry, then the animation. The
    // biometric check comes last because a QCoro task runs at once up to its first suspension and
    // may call refresh() from there.
    retranslate();
    applyWidth();
    entrance_->start();
    fireAndForget(checkBiometric(), QStringLiteral("[Login] biometric check"));
}

// Tests isHidden() and not isVisible(), because a child of a window that isn't on screen yet is
// never visible, even when applyWidth() has chosen to show it.
bool LoginScreen::brandPanelShown() const
{
    return !brandPanel_->isHidden();
}

// Sets the texts that depend on the language alone, then lets refresh() set those that also depend
// on state. It runs at construction and on each language change.
void LoginScreen::retranslate()
{
    ShellStyle::setEyebrowText(eyebrow_, orvo::tr(QStringLiteral("Sign in")));
    heading_->setText(orvo::tr(QStringLiteral("Welcome back.")));
    subheading_->setText(orvo::tr(QStringLiteral("Your corporate user and your password.")));
    usernameLabel_->setText(orvo::tr(QStringLiteral("Username")));
    passwordLabel_->setText(orvo::tr(QStringLiteral("Password")));
    password_->setPlaceholder(orvo::tr(QStringLiteral("Enter your password")));
    requestAccess_->setText(orvo::tr(QStringLiteral("No account yet? Request access")));
    biometricCaption_->setText(orvo::tr(QStringLiteral("Use biometrics")));
    backToLogin_->setText(orvo::tr(QStringLiteral("Back to Login")));
    refresh();
}

// Derives the view, the texts and the enabled state from the flags and changes no flag itself, so
// it can be called at any time after construction and as often as needed.
void LoginScreen::refresh()
{
    views_->setCurrentIndex(pendingShown_ ? 1 : 0);
    // The notice's eyebrow is "Pending Approval", unless the heading says so already: then it names
    // the page, as the form's does.
    ShellStyle::setEyebrowText(pendingEyebrow_,
                               accountCreated_ ? orvo::tr(QStringLiteral("Pending Approval")) : orvo::tr(QStringLiteral("Sign in")),
                               ShellStyle::tokens().accent);
    pendingHeading_->setText(accountCreated_ ? orvo::tr(QStringLiteral("Account Created!")) : orvo::tr(QStringLiteral("Pending Approval")));
    pendingText_->setText(accountCreated_
                              ? orvo::tr(QStringLiteral("Your account has been created successfully. An administrator will review and approve "
                                     "your access shortly."))
                              : orvo::tr(QStringLiteral("Your account is still waiting for approval. Please contact your administrator.")));
    // An empty text leaves the button to the spinner; the label comes back with the first refresh
    // after busy_ is cleared.
    login_->setText(busy_ ? QString() : orvo::tr(QStringLiteral("Login")));
    loginSpinner_->setVisible(busy_);
    // Locking the fields and buttons during a sign-in keeps a second one from being started from
    // the form and the typed values from changing meanwhile.
    login_->setEnabled(!busy_);
    requestAccess_->setEnabled(!busy_);
    username_->edit()->setEnabled(!busy_);
    password_->edit()->setEnabled(!busy_);
    biometricButton_->setEnabled(!busy_);
    // Both flags are needed: a device with a sensor but no saved sign-in shows no fingerprint
    // button.
    biometricBox_->setVisible(biometricAvailable_ && biometricEnabled_);
}

// The way to change busy_, as it also redraws. Each flow has to pair setBusy(true) with
// setBusy(false) on every path where the page still exists, or the form stays locked.
void LoginScreen::setBusy(bool busy)
{
    busy_ = busy;
    refresh();
}

// Chooses between two layouts by the page's width. Wide shows the brand panel beside a fixed form
// column with left-aligned content; narrow hides the panel, lets the column fill the page and
// centres the content.
void LoginScreen::applyWidth()
{
    const bool wide = width() >= ResponsiveHelper::kBrandPanelFrom;
    brandPanel_->setVisible(wide);
    divider_->setVisible(wide);
    if (wide) {
        column_->setFixedWidth(kFormColumnWidth);
    } else {
        // setFixedWidth() pins both the minimum and the maximum, so both have to be released here,
        // or a window made narrow would keep the wide column.
        column_->setMinimumWidth(0);
        column_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    const Qt::Alignment align = wide ? Qt::AlignLeft : Qt::AlignHCenter;
    for (QLabel* l : alignedLabels_) l->setAlignment(align | Qt::AlignVCenter);
    for (QBoxLayout* row : alignedRows_) row->setAlignment(align);
    const int columnWidth = wide ? kFormColumnWidth : width();
    // Leaves room for the side margins. The wide column gives min(440, 520 - 48) = 440, a page 360
    // wide gives 312, and one narrower than 48 gives 0 instead of a negative width.
    content_->setFixedWidth(qMax(0, qMin(kFormMaxWidth, columnWidth - 48)));
    language_->adjustSize();
    // The rectangle is worked out for left-to-right, 20 from the right edge, and visualRect()
    // mirrors it for right-to-left. With a page 1000 wide and a chip 100 wide, x is 880, or 20
    // when mirrored.
    language_->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
                                              QRect(width() - language_->width() - 20, 20, language_->width(), language_->height())));
    language_->raise();
}

void LoginScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyWidth();
}

void LoginScreen::changeEvent(QEvent* event)
{
    // A language change can also turn the reading direction. That arrives as its own event,
    // handled next, because it moves the chip and not the texts.
    if (event->type() == QEvent::LanguageChange) retranslate();
    if (event->type() == QEvent::LayoutDirectionChange) applyWidth();
    QWidget::changeEvent(event);
}

// Checks both fields before returning, so that both errors can show at once. The result for a
// valid field is passed on too, as an empty optional, in place of the error from an earlier try.
bool LoginScreen::validateForm()
{
    const std::optional<QString> userError = CorporateUser::validate(username_->text());
    username_->setError(userError);
    std::optional<QString> passwordError;
    // The password is measured as typed, without trimming: empty and too short have separate
    // messages, 7 characters are refused and 8 pass.
    const QString password = password_->text();
    if (password.isEmpty())
        passwordError = orvo::tr(QStringLiteral("Password is required"));
    else if (password.size() < 8)
        passwordError = orvo::tr(QStringLiteral("Password must be at least 8 characters"));
    password_->setError(passwordError);
    return !userError && !passwordError;
}

// Switches to the notice. The flag chooses between the texts for an account just created and for
// one still waiting.
void LoginScreen::showPending(bool created)
{
    pendingShown_ = true;
    accountCreated_ = created;
    refresh();
    // The form's fields have gone: the keyboard goes to the notice's one way on.
    if (window()->isActiveWindow()) backToLogin_->setFocus(Qt::OtherFocusReason);
}

// Sorts a failure by its message text. "Account created, pending approval" opens the notice for a
// new account, "User pending approval" the one for a waiting account, and other texts become a
// toast. The match is case-sensitive, so a change in the wording of these messages changes the
// branch taken.
void LoginScreen::handleFailure(const QString& failure, bool biometric)
{
    if (failure.contains(QLatin1String("pending approval"))) {
        showPending(failure.contains(QLatin1String("Account created")));
        return;
    }
    if (biometric)
        ToastNotification::show(this, trArgs(QStringLiteral("Biometric login failed: %s"), {failure}), ToastType::error);
    else
        ToastNotification::show(this, failure, ToastType::error);
}

void LoginScreen::goToDestination()
{
    // The router takes a window that signs in off this page by itself (to the role's home, or to
    // the address the program was started with): only a window still on it is sent on.
    NavigationService& navigation = NavigationService::instance();
    // The path is compared only when a navigator exists; without one, the navigation below is
    // requested regardless.
    if (navigation.hasNavigator() && navigation.currentPath() != QLatin1String("/login")) return;
    AuthProvider* auth = AppContext::auth();
    // The user is read now and not passed in, so the destination follows the account as it stands
    // after the sign-in. Without a provider there is no user to judge by.
    NavigationService::instance().navigateTo(destinationAfterSignIn(auth ? auth->user() : std::nullopt));
}

QCoro::Task<bool> LoginScreen::askFingerprint()
{
    return askBiometricOffer(this);
}

// Static, with the widget to open over as a parameter, because the page may already be gone when
// the question is asked. The dialog object lives in the coroutine's frame until the answer comes,
// and the result is true when the user accepts.
QCoro::Task<bool> LoginScreen::askBiometricOffer(QWidget* context)
{
    ConfirmDialog dialog;
    dialog.title = orvo::tr(QStringLiteral("Sign in with your fingerprint?"));
    dialog.text = orvo::tr(QStringLiteral("Next time, enter with a touch instead of typing your password."));
    dialog.cancelLabel = orvo::tr(QStringLiteral("Not now"));
    dialog.confirmLabel = orvo::tr(QStringLiteral("Enable"));
    dialog.titleIcon = QString::fromUtf8("fingerprint");
    dialog.titleIconColor = ShellStyle::tokens().success;
    dialog.titleIconBackground = ShellStyle::withAlpha(ShellStyle::tokens().success, 0.15);
    co_return co_await dialog.ask(context);
}

// Signs in with the typed values, then deals with the fingerprint offer, and only then moves on.
// It returns without a message when a sign-in is running or no provider exists; an invalid form
// shows its errors in the fields.
QCoro::Task<void> LoginScreen::handleLogin()
{
    if (busy_) co_return;
    if (!validateForm()) co_return;
    AuthProvider* auth = AppContext::auth();
    if (!auth) co_return;
    QPointer<LoginScreen> self(this);
    // The sign-in makes the router leave this page at once; the offer opens over the window.
    QPointer<QWidget> window = this->window();
    setBusy(true);
    // Both values are copied before the first wait, since the fields may no longer exist when they
    // are needed again to save the credentials. The user name is trimmed, the password is not.
    const QString nickname = username_->text().trimmed();
    const QString password = password_->text();
    // The exception is kept so that the test for a living page comes before anything is shown on
    // it.
    std::exception_ptr failure;
    try {
        co_await auth->login(nickname, password);
        const std::optional<User> user = auth->user();
        BiometricService& biometric = BiometricService::instance();
        // A user who must change the password gets no offer, as the one just typed is due to be
        // replaced. The conditions run left to right, so the device is asked only when the first
        // two hold.
        if (user && !user->mustChangePassword && co_await biometric.isAvailable()) {
            // Starts as true so that answering "Not now" doesn't count as a failure to store and
            // brings no error toast.
            bool stored = true;
            if (co_await biometric.isEnabled()) {
                // Biometrics are already on, so the credentials are saved again without a
                // question. This keeps them in step with the password that has just worked.
                stored = co_await biometric.enable(nickname, password);
            } else if (window) {
                if (co_await askBiometricOffer(window)) stored = co_await biometric.enable(nickname, password);
            }
            // Storing can fail (no secret service): say so instead of leaving the user to believe
            // the next sign-in will take a touch.
            if (window && !stored)
                ToastNotification::show(window, orvo::tr(QStringLiteral("Could not turn on biometric sign-in.")), ToastType::error);
        }
        if (self) goToDestination();
    } catch (...) {
        failure = std::current_exception();
    }
    // After a sign-in the router may have removed the page. From here on its members are used, so
    // the coroutine ends if it is gone.
    if (!self) co_return;
    if (failure) handleFailure(ownErrorMessage(failure), false);
    setBusy(false);
}

// Finds out whether the fingerprint button should show and, at most once per page, opens the
// prompt by itself.
QCoro::Task<void> LoginScreen::checkBiometric()
{
    QPointer<LoginScreen> self(this);
    BiometricService& biometric = BiometricService::instance();
    bool available = false;
    bool enabled = false;
    try {
        available = co_await biometric.isAvailable();
        enabled = co_await biometric.isEnabled();
    } catch (const std::exception&) {
        // If the second query throws, the first may already have set this to true; resetting it
        // hides the button.
        available = false;
    }
    if (!self) co_return;
    biometricAvailable_ = available;
    biometricEnabled_ = enabled;
    refresh();
    if (available && enabled && !autoPromptTried_) {
        // Set before the wait, so that another run of this check can't open a second automatic
        // prompt.
        autoPromptTried_ = true;
        // A true result skips the automatic prompt; the button stays usable.
        if (!biometric.consumeAutoPromptSuppression()) co_await handleBiometricLogin(true);
    }
    // The sign-in just awaited can lead away from the page, so the signal is sent only if it still
    // exists.
    if (self) emit biometricChecked();
}

// After a successful touch it tries the saved session cookie first and falls back to the saved
// user and password. The argument tells an automatic prompt from a pressed button: the automatic
// one stays silent when no biometrics are available or the reading fails.
QCoro::Task<void> LoginScreen::handleBiometricLogin(bool automatic)
{
    BiometricService& biometric = BiometricService::instance();
    // Leaves before setBusy(), so that the call which owns the open prompt stays the one to clear
    // the busy state.
    if (biometric.isPromptOpen()) co_return;
    AuthProvider* auth = AppContext::auth();
    if (!auth) co_return;
    QPointer<LoginScreen> self(this);
    setBusy(true);
    std::exception_ptr failure;
    try {
        const BiometricOutcome outcome = co_await biometric.authenticate();
        if (!self) co_return;
        switch (outcome) {
        case BiometricOutcome::success: break;
        // A prompt the user closed, or one already running, needs no message. The code after the
        // switch then just unlocks the form.
        case BiometricOutcome::cancelled:
        case BiometricOutcome::inProgress: break;
        case BiometricOutcome::unavailable:
            if (!automatic) ToastNotification::show(this, orvo::tr(QStringLiteral("No biometrics enrolled on this device.")), ToastType::info);
            break;
        case BiometricOutcome::lockedOut:
            // Shown for the automatic prompt as well, since the user has to know that the password
            // is now the way in.
            ToastNotification::show(this, orvo::tr(QStringLiteral("Too many attempts. Sign in with your password.")), ToastType::error);
            break;
        case BiometricOutcome::failed:
            if (!automatic) ToastNotification::show(this, orvo::tr(QStringLiteral("Could not read your fingerprint. Try again.")), ToastType::error);
            break;
        }
        if (outcome == BiometricOutcome::success) {
            bool signedIn = false;
            const std::optional<QString> cookie = co_await TokenStorage::instance().readSessionCookie();
            if (!self) co_return;
            if (cookie && !cookie->isEmpty()) {
                try {
                    co_await auth->restoreSessionFromCookie(*cookie);
                    // The restore can return without throwing and still leave nobody signed in, so
                    // the provider is asked instead of taking the return as success.
                    signedIn = auth->isSignedIn();
                } catch (const std::exception&) {
                    // A cookie that fails is not reported, because the saved credentials are tried
                    // next.
                    signedIn = false;
                }
            }
            // Records that the saved sign-in is of no more use. The clean-up has to wait for a
            // co_await, which C++ doesn't allow inside a catch handler, so the decision is carried
            // out of it in this flag.
            bool expired = false;
            if (!signedIn) {
                const std::optional<BiometricCredentials> credentials = co_await biometric.getStoredCredentials();
                if (!credentials) {
                    // With neither a working session nor credentials there is nothing left to
                    // unlock, so it is treated like a refused password.
                    expired = true;
                } else if (self) {
                    std::exception_ptr loginFailure;
                    try {
                        co_await auth->login(credentials->nickname, credentials->password);
                        signedIn = true;
                    } catch (...) {
                        loginFailure = std::current_exception();
                    }
                    // A refusal ends the saved sign-in. Another failure, such as a lost
                    // connection, is thrown on to the outer handler, which reports it and leaves
                    // the saved credentials in place for the next try.
                    if (loginFailure) {
                        if (isCredentialRejection(loginFailure))
                            expired = true;
                        else
                            std::rethrow_exception(loginFailure);
                    }
                }
            }
            if (expired) {
                // Runs even if the page has gone, since the service doesn't belong to it; only the
                // flag and the toast need the page.
                co_await biometric.disable();
                if (self) {
                    // The button disappears with the refresh that setBusy(false) makes at the end.
                    biometricEnabled_ = false;
                    ToastNotification::show(this, orvo::tr(QStringLiteral("Saved sign-in expired. Enter your password once more.")),
                                            ToastType::info);
                }
            } else if (signedIn && self) {
                goToDestination();
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    // Passing true gives the toast its biometric wording; a pending account still opens the
    // notice, as in the password flow.
    if (failure) handleFailure(ownErrorMessage(failure), true);
    setBusy(false);
}

}  // namespace orvo
