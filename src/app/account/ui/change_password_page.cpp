/*
 * Makes the user choose a new password and leads on to their home page, or logs them out. Typing
 * runs refresh, which redraws the checklist from checklistState; pressing the button runs submit,
 * which validates, writes the password, updates the stored biometric copy, clears the must-change
 * flag and navigates, in that order. busy_ is the shared state: it locks the controls during the
 * write and turns a second submit away. Both coroutines can outlive the page, so they hold guarded
 * pointers and test them after waiting.
 */
#include "account/ui/change_password_page.h"
#include "core/theme_provider.h"
#include "ui/notice_room.h"

#include "account/ui/account_text.h"
#include "account/account_api.h"
#include "account/account_writes.h"
#include "core/error_message.h"
#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "session/auth_provider.h"
#include "session/home_route.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "session/biometric_service.h"
#include "core/fire_and_forget.h"
#include "core/motion.h"
#include "account/password_rules.h"
#include "account/ui/account_field.h"
#include "shell/navigation_service.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/spinner.h"
#include "ui/toast_notification.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace {

// The order is shared with checklistState, which returns its states by position. A new rule needs
// an entry here, one there, and a change to the loops and the neutral list that count to 5.
const char* const kRules[] = {"At least 8 characters", "One uppercase letter", "One lowercase letter", "One number",
                              "One special character"};

}  // namespace

ChangePasswordScreen::ChangePasswordScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("accountPage"));
    NoticeRoom::groundUnder(this, ThemeProvider::darkTheme().background);  // black in either theme
    setAttribute(Qt::WA_StyledBackground);
    const ThemeTokens& t = ThemeProvider::darkTheme();
    setStyleSheet(ShellStyle::accountPageStyleSheet() +
                  QStringLiteral("QWidget#passwordCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
                      .arg(ShellStyle::css(t.inputFill), ShellStyle::css(t.separator)));
    auto* content = ShellStyle::accountColumn(this, kMaxWidth, QMargins(24, 40, 24, 32));
    content_ = content;
    // The layout belongs to the content's parent, not to the content itself, so changing its
    // margins moves the whole column without disturbing the layout inside.
    QLayout* hl = content->parentWidget()->layout();  // the column's frame, moved by the entrance
    auto* cl = new QVBoxLayout(content);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(8);

    heading_ = new QLabel(content);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    heading_->setFont(ShellStyle::displayFont(this, TypeSize::heading, QFont::DemiBold));
    cl->addWidget(heading_);
    subheading_ = new QLabel(content);
    subheading_->setAlignment(Qt::AlignCenter);
    subheading_->setWordWrap(true);
    subheading_->setProperty("muted", true);
    cl->addWidget(subheading_);
    cl->addSpacing(16);

    auto* card = new QWidget(content);
    card->setObjectName(QStringLiteral("passwordCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    auto* kl = new QVBoxLayout(card);
    kl->setContentsMargins(20, 20, 20, 20);
    kl->setSpacing(8);
    newLabel_ = new QLabel(card);
    kl->addWidget(newLabel_);
    newPassword_ = new AccountField(AccountField::Kind::Password, card);
    newPassword_->setObjectName(QStringLiteral("newPassword"));
    kl->addWidget(newPassword_);
    // Icons and texts are appended in step, so index i in either list means rule i. Their wording
    // and colours come later, from retranslate and refresh.
    for (int i = 0; i < 5; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* icon = new QLabel(card);
        auto* label = new QLabel(card);
        label->setObjectName(QStringLiteral("rule%1").arg(i));
        row->addWidget(icon);
        row->addWidget(label, 1);
        ruleIcons_.append(icon);
        ruleTexts_.append(label);
        kl->addLayout(row);
    }
    kl->addSpacing(8);
    confirmLabel_ = new QLabel(card);
    kl->addWidget(confirmLabel_);
    confirm_ = new AccountField(AccountField::Kind::Password, card);
    confirm_->setObjectName(QStringLiteral("confirmPassword"));
    kl->addWidget(confirm_);
    kl->addSpacing(8);
    submit_ = new QPushButton(card);
    submit_->setObjectName(QStringLiteral("setPasswordButton"));
    submit_->setProperty("role", QStringLiteral("primary"));
    submit_->setCursor(Qt::PointingHandCursor);
    submit_->setMinimumHeight(46);
    // The spinner lies in a layout on the button itself. refresh empties the button's text while
    // the spinner shows, so the two do not overlap.
    auto* sl = new QHBoxLayout(submit_);
    spinner_ = new Spinner(submit_, 18, 2, t.buttonText);
    sl->addWidget(spinner_, 0, Qt::AlignCenter);
    kl->addWidget(submit_);
    cl->addWidget(card);
    logOut_ = new QPushButton(content);
    logOut_->setObjectName(QStringLiteral("changePasswordLogOut"));
    logOut_->setProperty("role", QStringLiteral("text"));
    logOut_->setCursor(Qt::PointingHandCursor);
    cl->addWidget(logOut_, 0, Qt::AlignHCenter);

    // The checklist depends on the first field alone. The confirmation is compared in
    // validateForm, when the user submits, so no mismatch is reported while it is still being
    // typed.
    connect(newPassword_->edit(), &QLineEdit::textChanged, this, &ChangePasswordScreen::refresh);
    connect(newPassword_, &AccountField::eyeToggled, this, [this] { newPassword_->setHidden(!newPassword_->isHidden()); });
    connect(confirm_, &AccountField::eyeToggled, this, [this] { confirm_->setHidden(!confirm_->isHidden()); });
    connect(submit_, &QPushButton::clicked, this, [this] { fireAndForget(submit(), QStringLiteral("[Password] set")); });
    connect(logOut_, &QPushButton::clicked, this, [this] { fireAndForget(logOut(), QStringLiteral("[Password] log out")); });

    // The entrance: fade in and slide up from a tenth of the content's height.
    auto* fade = new QGraphicsOpacityEffect(content);
    content->setGraphicsEffect(fade);
    auto* entrance = new QVariantAnimation(this);
    // An animation of zero length finishes inside start(), so both handlers are connected before
    // it is started at the end of the constructor.
    entrance->setDuration(Motion::duration(800));
    entrance->setStartValue(0.0);
    entrance->setEndValue(1.0);
    connect(entrance, &QVariantAnimation::valueChanged, this, [fade, hl, content](const QVariant& v) {
        const double t = v.toDouble();
        fade->setOpacity(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t));
        // slide runs from 1 down to 0. With a content height of 500 the top margin starts at 90;
        // halfway through, the curve gives 0.875, slide is 0.125 and the margin is 46.
        const double slide = 1.0 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
        hl->setContentsMargins(24, 40 + int(slide * content->height() / 10), 24, 32);
    });
    connect(entrance, &QVariantAnimation::finished, this, [content, hl] {
        // Removing the effect also deletes it, which ends the off-screen rendering it costs. The
        // margins are then set to their exact resting values.
        content->setGraphicsEffect(nullptr);
        hl->setContentsMargins(24, 40, 24, 32);
    });
    retranslate();
    entrance->start(QAbstractAnimation::DeleteWhenStopped);
}

// An empty field gives five Neutral rows, so nothing is marked as failed before the user has
// typed. Otherwise each rule is Met or Unmet: a password that lacks just a digit gives Met, Met,
// Met, Unmet, Met.
QList<ChangePasswordScreen::RowState> ChangePasswordScreen::checklistState() const
{
    const QString password = newPassword_->text();
    if (password.isEmpty()) return QList<RowState>(5, RowState::Neutral);
    const PasswordRules::Checklist c = PasswordRules::checklist(password);
    QList<RowState> out;
    for (bool met : {c.length, c.upper, c.lower, c.digit, c.special}) out.append(met ? RowState::Met : RowState::Unmet);
    return out;
}

void ChangePasswordScreen::retranslate()
{
    heading_->setText(orvo::tr(QStringLiteral("Welcome to Orvo Desk")));
    subheading_->setText(orvo::tr(QStringLiteral("Please set a new password to continue")));
    newLabel_->setText(orvo::tr(QStringLiteral("New Password")));
    newPassword_->setPlaceholder(orvo::tr(QStringLiteral("Enter new password")));
    confirmLabel_->setText(orvo::tr(QStringLiteral("Confirm Password")));
    confirm_->setPlaceholder(orvo::tr(QStringLiteral("Confirm new password")));
    logOut_->setText(orvo::tr(QStringLiteral("Log out")));
    for (int i = 0; i < 5; ++i) ruleTexts_[i]->setText(orvo::tr(QString::fromUtf8(kRules[i])));
    // The submit button's label depends on busy_ as well as on the language, so it is set in
    // refresh and not here. This call also gives the page its first consistent state at
    // construction.
    refresh();
}

// Brings the checklist and the controls in line with the current text and busy_. Whoever changes
// busy_ has to call this afterwards, since nothing else enables the controls again.
void ChangePasswordScreen::refresh()
{
    const QList<RowState> states = checklistState();
    for (int i = 0; i < 5; ++i) {
        const RowState s = states[i];
        // The page is black in either theme.
        const ThemeTokens& t = ThemeProvider::darkTheme();
        const QColor color = s == RowState::Neutral ? t.textFaint : (s == RowState::Met ? t.success : t.dangerText);
        const QString icon = s == RowState::Neutral ? QStringLiteral("radio_button_unchecked")
                                                    : (s == RowState::Met ? QStringLiteral("check_circle") : QStringLiteral("cancel"));
        ruleIcons_[i]->setPixmap(MaterialIcon::pixmap(icon, color, 16, devicePixelRatioF()));
        ruleTexts_[i]->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::css(color)));
        // The state is also kept as a number on the label: 0 for Neutral, 1 for Met, 2 for Unmet.
        ruleTexts_[i]->setProperty("state", int(s));
    }
    submit_->setText(busy_ ? QString() : orvo::tr(QStringLiteral("Set Password")));
    submit_->setEnabled(!busy_);
    spinner_->setVisible(busy_);
    logOut_->setEnabled(!busy_);
    newPassword_->edit()->setEnabled(!busy_);
    confirm_->edit()->setEnabled(!busy_);
}

// Works out both errors before showing either, so one press reports problems in both fields. An
// empty confirmation is tested before a mismatch and gets its own message. Passing no error to a
// field replaces the one from an earlier attempt.
bool ChangePasswordScreen::validateForm()
{
    const QString password = newPassword_->text();
    std::optional<QString> newError;
    if (password.isEmpty())
        newError = orvo::tr(QStringLiteral("Password is required"));
    else if (!PasswordRules::checklist(password).all())
        newError = orvo::tr(QStringLiteral("Password does not meet all requirements"));
    std::optional<QString> confirmError;
    if (confirm_->text().isEmpty())
        confirmError = orvo::tr(QStringLiteral("Please confirm your password"));
    else if (confirm_->text() != password)
        confirmError = orvo::tr(QStringLiteral("Passwords do not match"));
    newPassword_->setError(newError);
    confirm_->setError(confirmError);
    return !newError && !confirmError;
}

QCoro::Task<void> ChangePasswordScreen::submit()
{
    if (busy_) co_return;
    if (!validateForm()) co_return;
    // Copied before the first wait, so the write and the biometric update use the same password
    // even if the page is deleted in between.
    const QString password = newPassword_->text();
    if (!PasswordRules::checklist(password).all()) co_return;
    QPointer<ChangePasswordScreen> self(this);
    busy_ = true;
    refresh();
    // The exception is kept and reported after the handler, where the page's existence is tested
    // once for both kinds of failure.
    std::exception_ptr failure;
    std::optional<WriteResult> unsaved;
    try {
        // A lost answer: the account says whether it still asks for a password.
        const WriteResult result = co_await account_writes::setFirstPassword(ApiService::instance(), password);
        if (!result.done()) {
            // The result is kept before throwing because it knows more than the exception: whether
            // the outcome is unsure. The throw just skips the success steps; further down, unsaved
            // is looked at first, so this exception's own text is not what is shown.
            unsaved = result;
            throw AppError(result.message);
        }
        // This comes before the page is tested and does not touch it, so the stored password
        // follows the new one even when the page has gone meanwhile.
        co_await BiometricService::instance().updateStoredPassword(password);
        if (self) {
            AuthProvider* auth = AppContext::auth();
            if (auth) auth->clearMustChangePassword();
            ToastNotification::show(this, orvo::tr(QStringLiteral("Password set successfully")), ToastType::success);
            NavigationService::instance().navigateTo(homeOf(auth ? auth->user() : std::nullopt));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Tested again because the page may have been deleted during the waits or by the navigation
    // above. From here on members are used.
    if (!self) co_return;
    // An unsure outcome is a warning, since the password may have been changed after all; a
    // definite refusal is an error.
    if (unsaved)
        ToastNotification::show(this, unsaved->message, unsaved->unsure() ? ToastType::warning : ToastType::error,
                                kUnsureWriteNoticeMs);
    else if (failure)
        ToastNotification::show(this, ownErrorMessage(failure), ToastType::error);
    busy_ = false;
    refresh();
}

// Goes to the login page whether or not logout reported an error. The toast hangs on the window,
// because the page itself may be replaced while logout runs; the page is tested separately before
// navigating.
QCoro::Task<void> ChangePasswordScreen::logOut()
{
    AuthProvider* auth = AppContext::auth();
    if (!auth) co_return;
    QPointer<ChangePasswordScreen> self(this);
    QPointer<QWidget> context(window());
    try {
        co_await auth->logout();
    } catch (const std::exception& e) {
        // Signed out, but the saved session is still stored: that is said, not hidden.
        if (context) ToastNotification::show(context, errorText(e), ToastType::error);
    }
    if (self) NavigationService::instance().navigateTo(QString::fromUtf8("/login"));
}

void ChangePasswordScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The 48 are the side margins of 24 each. A page 375 wide gives a column of 327, one 800 wide
    // gives 400, and anything under 48 gives 0 instead of a negative width.
    content_->setFixedWidth(qMax(0, qMin(kMaxWidth, width() - 48)));
}

void ChangePasswordScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

}  // namespace orvo
