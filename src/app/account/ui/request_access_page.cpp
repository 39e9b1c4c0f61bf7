/*
 * Lets someone without a session ask for access with a corporate user, an optional name and a
 * password, then shows a confirmation in place of the form. The constructor builds both views in
 * one stack and ends in retranslate(), which sets the texts and passes on to refresh(). refresh()
 * draws the page from a few state fields: submitting_, error_, sent_, sentUser_ and hidden_.
 * submit() checks the form, sends the request and records the outcome in those fields, so code
 * that changes one of them has to call refresh() afterwards.
 */
#include "account/ui/request_access_page.h"
#include "core/theme_provider.h"
#include "ui/notice_room.h"

#include "account/ui/account_text.h"
#include "account/account_api.h"
#include "account/account_writes.h"
#include "core/l10n/l10n.h"
#include "core/api_service.h"
#include "session/corporate_user.h"
#include "core/fire_and_forget.h"
#include "core/error_message.h"
#include "account/password_rules.h"
#include "account/ui/account_field.h"
#include "shell/navigation_service.h"
#include "ui/language_selector.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/spinner.h"
#include "account/ui/username_help.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QStyle>
#include <QVBoxLayout>

namespace orvo {

namespace {

// The property is set while the label is new, before it is first styled, so a selector on it
// matches without a re-polish. Changing it later would need one.
QLabel* label(QWidget* parent, bool muted = false)
{
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    if (muted) l->setProperty("muted", true);
    return l;
}

// `role` is the property that style sheet rules can select on, and `name` becomes the object name.
// The text is missing on purpose: retranslate() sets it, so that it follows the language.
QPushButton* button(QWidget* parent, const char* role, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty("role", QString::fromLatin1(role));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

RequestAccessScreen::RequestAccessScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("accountPage"));
    NoticeRoom::groundUnder(this, ThemeProvider::darkTheme().background);  // black in either theme
    // A QWidget subclass does not paint its style sheet background by itself; this attribute makes
    // Qt draw it.
    setAttribute(Qt::WA_StyledBackground);
    // The page is black in either theme.
    const ThemeTokens& t = ThemeProvider::darkTheme();
    setStyleSheet(ShellStyle::accountPageStyleSheet() +
                  QStringLiteral("QWidget#requestError { background: %1; border: 1px solid %2; border-radius: 8px; }"
                                 "QWidget#accountPage QLabel#requestPreview { color: %3; }")
                      .arg(ShellStyle::css(ShellStyle::withAlpha(t.danger, 0.2)), ShellStyle::css(t.errorSurface),
                           ShellStyle::css(t.success)));
    auto* content = ShellStyle::accountColumn(this, kMaxWidth, QMargins(24, 64, 24, 32), true);
    // Kept because resizeEvent() sets the column's width by hand.
    content_ = content;
    auto* cl = new QVBoxLayout(content);
    cl->setContentsMargins(0, 0, 0, 0);
    views_ = new QStackedWidget(content);
    cl->addWidget(views_);

    // Made without a parent; addWidget() below hands it to the stack. It must be added first and
    // the confirmation last, because refresh() takes index 0 for the form and the last index for
    // the confirmation.
    auto* form = new QWidget;
    auto* fl = new QVBoxLayout(form);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(6);
    back_ = button(form, "text", "requestBack");
    pointBack();
    fl->addWidget(back_, 0, Qt::AlignLeft);
    fl->addSpacing(12);
    eyebrow_ = ShellStyle::eyebrow(form);
    fl->addWidget(eyebrow_);
    heading_ = label(form);
    heading_->setFont(ShellStyle::displayFont(this, TypeSize::heading, QFont::DemiBold));
    fl->addWidget(heading_);
    subheading_ = label(form, true);
    fl->addWidget(subheading_);
    fl->addSpacing(18);
    auto* userRow = new QHBoxLayout;
    userLabel_ = new QLabel(form);
    userRow->addWidget(userLabel_, 1);
    userRow->addWidget(UsernameHelp::button(form));
    fl->addLayout(userRow);
    user_ = new AccountField(AccountField::Kind::CorporateUser, form);
    user_->setObjectName(QStringLiteral("requestUser"));
    user_->setPlaceholder(QStringLiteral("first.last"));
    fl->addWidget(user_);
    preview_ = new QLabel(form);
    preview_->setObjectName(QStringLiteral("requestPreview"));
    // The fixed height keeps the fields below in place when the preview appears or empties.
    preview_->setFixedHeight(22);
    fl->addWidget(preview_);
    nameLabel_ = new QLabel(form);
    fl->addWidget(nameLabel_);
    name_ = new AccountField(AccountField::Kind::Plain, form);
    name_->setObjectName(QStringLiteral("requestName"));
    name_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    fl->addWidget(name_);
    fl->addSpacing(10);
    passwordLabel_ = new QLabel(form);
    fl->addWidget(passwordLabel_);
    password_ = new AccountField(AccountField::Kind::Password, form);
    password_->setObjectName(QStringLiteral("requestPassword"));
    fl->addWidget(password_);
    passwordHelp_ = label(form, true);
    fl->addWidget(passwordHelp_);
    fl->addSpacing(10);
    confirmLabel_ = new QLabel(form);
    fl->addWidget(confirmLabel_);
    confirm_ = new AccountField(AccountField::Kind::Password, form);
    confirm_->setObjectName(QStringLiteral("requestConfirm"));
    // One eye serves both password fields: the one on password_ flips hidden_, and refresh()
    // applies it to the two of them.
    confirm_->eyeButton()->hide();
    fl->addWidget(confirm_);
    fl->addSpacing(10);
    errorBox_ = new QWidget(form);
    errorBox_->setObjectName(QStringLiteral("requestError"));
    errorBox_->setAttribute(Qt::WA_StyledBackground);
    auto* el = new QHBoxLayout(errorBox_);
    el->setContentsMargins(12, 10, 12, 10);
    errorLabel_ = label(errorBox_);
    errorLabel_->setObjectName(QStringLiteral("requestErrorText"));
    el->addWidget(errorLabel_);
    fl->addWidget(errorBox_);
    submit_ = button(form, "primary", "requestSubmit");
    submit_->setMinimumHeight(46);
    // The spinner sits centred inside the button, where the text normally is, so refresh() clears
    // the text while the spinner shows.
    auto* sl = new QHBoxLayout(submit_);
    submitSpinner_ = new Spinner(submit_, 18, 2, t.buttonText);
    sl->addWidget(submitSpinner_, 0, Qt::AlignCenter);
    fl->addWidget(submit_);
    footnote_ = label(form, true);
    fl->addWidget(footnote_);
    signIn_ = button(form, "text", "requestSignIn");
    fl->addWidget(signIn_, 0, Qt::AlignHCenter);
    views_->addWidget(form);

    auto* done = new QWidget;
    auto* dl = new QVBoxLayout(done);
    dl->setContentsMargins(0, 40, 0, 0);
    dl->setSpacing(10);
    sentEyebrow_ = ShellStyle::eyebrow(done);
    dl->addWidget(sentEyebrow_);
    sentHeading_ = label(done);
    sentHeading_->setFont(ShellStyle::displayFont(this, TypeSize::heading, QFont::DemiBold));
    dl->addWidget(sentHeading_);
    sentText_ = label(done, true);
    sentText_->setObjectName(QStringLiteral("requestSentText"));
    dl->addWidget(sentText_);
    dl->addSpacing(16);
    backToSignIn_ = button(done, "primary", "requestBackToSignIn");
    backToSignIn_->setMinimumHeight(46);
    dl->addWidget(backToSignIn_);
    dl->addStretch(1);
    views_->addWidget(done);

    // A child of the page and not of the column, so no layout places it; resizeEvent() does.
    language_ = new LanguageSelector(true, this);

    auto toLogin = [] { NavigationService::instance().navigateTo(QStringLiteral("/login")); };
    connect(back_, &QPushButton::clicked, this, toLogin);
    connect(signIn_, &QPushButton::clicked, this, toLogin);
    connect(backToSignIn_, &QPushButton::clicked, this, toLogin);
    connect(user_->edit(), &QLineEdit::textChanged, this, [this] { preview_->setText(previewText()); });
    connect(user_->edit(), &QLineEdit::returnPressed, this, [this] { name_->edit()->setFocus(); });
    // Each word of the full name starts with a capital as it is typed.
    connect(name_->edit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        // The handler listens to textEdited, which setText() does not emit, so the correction
        // below cannot call it again. Typing "ana m" gives "Ana M", and capitals inside a word
        // stay as typed.
        QString capitalised = t;
        for (int i = 0; i < capitalised.size(); ++i)
            if ((i == 0 || capitalised[i - 1].isSpace()) && capitalised[i].isLower()) capitalised[i] = capitalised[i].toUpper();
        if (capitalised != t) {
            // setText() moves the cursor to the end. Each capital replaces exactly one character,
            // so the saved position still fits and someone editing mid-name stays there.
            const int pos = name_->edit()->cursorPosition();
            name_->edit()->setText(capitalised);
            name_->edit()->setCursorPosition(pos);
        }
    });
    connect(name_->edit(), &QLineEdit::returnPressed, this, [this] { password_->edit()->setFocus(); });
    connect(password_->edit(), &QLineEdit::returnPressed, this, [this] { confirm_->edit()->setFocus(); });
    // Return in the last field sends the form, like the button. submit() makes the same
    // submitting_ check itself, which covers both ways in.
    connect(confirm_->edit(), &QLineEdit::returnPressed, this, [this] {
        if (!submitting_) fireAndForget(submit(), QStringLiteral("[RequestAccess] submit"));
    });
    connect(submit_, &QPushButton::clicked, this, [this] { fireAndForget(submit(), QStringLiteral("[RequestAccess] submit")); });
    connect(password_, &AccountField::eyeToggled, this, [this] {
        hidden_ = !hidden_;
        refresh();
    });
    // Has to come last, since it writes to widgets of both views.
    retranslate();
}

QString RequestAccessScreen::previewText() const
{
    // submit() sends the user through the same sanitize(), so the preview shows the name that will
    // really be requested. When nothing is left after cleaning, the line stays blank.
    const QString cleaned = CorporateUser::sanitize(user_->text());
    if (cleaned.isEmpty()) return QString();
    return trArgs(QStringLiteral("Requesting access as %s"), {cleaned});
}

// Runs once from the constructor and again on each language change. What was typed is left alone.
// The submit button's text and the confirmation sentence depend on state, so the refresh() at the
// end sets them.
void RequestAccessScreen::retranslate()
{
    back_->setText(orvo::tr(QStringLiteral("Back")));
    ShellStyle::setEyebrowText(eyebrow_, orvo::tr(QStringLiteral("Request access")));
    heading_->setText(orvo::tr(QStringLiteral("What is your corporate user?")));
    subheading_->setText(orvo::tr(QStringLiteral("Only the part before the @ of your corporate e-mail.")));
    userLabel_->setText(orvo::tr(QStringLiteral("Corporate user")));
    preview_->setText(previewText());
    nameLabel_->setText(orvo::tr(QStringLiteral("Full name (optional)")));
    name_->setPlaceholder(orvo::tr(QStringLiteral("How your name should appear")));
    passwordLabel_->setText(orvo::tr(QStringLiteral("Choose a password")));
    password_->setPlaceholder(orvo::tr(QStringLiteral("At least 8 characters")));
    password_->setEyeTooltips(QStringLiteral("Show password"), orvo::tr(QStringLiteral("Hide password")));
    passwordHelp_->setText(orvo::tr(QStringLiteral("You will use it to sign in as soon as a manager approves your request. At least 8 "
                                "characters, with upper and lower case, a number and a symbol.")));
    confirmLabel_->setText(orvo::tr(QStringLiteral("Confirm password")));
    confirm_->setPlaceholder(orvo::tr(QStringLiteral("Repeat the password")));
    footnote_->setText(orvo::tr(QStringLiteral("A manager reviews the request. Once approved you sign in with this user and set your "
                            "password on first entry.")));
    signIn_->setText(orvo::tr(QStringLiteral("Already have access? Sign in")));
    ShellStyle::setEyebrowText(sentEyebrow_, orvo::tr(QStringLiteral("Request sent")));
    sentHeading_->setText(orvo::tr(QStringLiteral("Waiting for approval.")));
    backToSignIn_->setText(orvo::tr(QStringLiteral("Back to sign in")));
    refresh();
}

// Can be called at any time and as often as needed, as it only carries the state over to the
// widgets. The one step that cannot be undone is taking out the form, and the count check limits
// that to the first call after sent_ turns true.
void RequestAccessScreen::refresh()
{
    if (sent_ && views_->count() > 1) {
        // The confirmation takes the form's place for good. The form leaves the stack, which would
        // otherwise stay as tall as it, and the page shows the confirmation from its top (the form
        // had been scrolled down to its button in a short window).
        QWidget* form = views_->widget(0);
        // removeWidget() does not delete the form, which remains a child of the stack. The fields
        // and labels in it therefore stay valid for the lines below and for retranslate(), but it
        // has to be hidden by hand.
        views_->removeWidget(form);
        form->hide();
        // Walks up to the nearest enclosing scroll area; if there is none, nothing is scrolled.
        for (QWidget* w = views_->parentWidget(); w; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->verticalScrollBar()->setValue(0);
                break;
            }
        }
    }
    // With both views in the stack the confirmation is index 1. Once the form is out the count is
    // 1, so the same expression gives index 0.
    views_->setCurrentIndex(sent_ ? views_->count() - 1 : 0);
    sentText_->setText(trArgs(QStringLiteral("We saved %s. As soon as a manager approves it you can sign in with this user — "
                                             "there is no second form to fill in. You will set your password on first entry."),
                              {sentUser_}));
    errorBox_->setVisible(error_.has_value());
    errorLabel_->setText(error_.value_or(QString()));
    submit_->setText(submitting_ ? QString() : orvo::tr(QStringLiteral("Request access")));
    submit_->setEnabled(!submitting_);
    submitSpinner_->setVisible(submitting_);
    // Locked while the request is out, so the form still shows what was sent if it fails.
    for (AccountField* f : {user_, name_, password_, confirm_}) f->edit()->setEnabled(!submitting_);
    password_->setHidden(hidden_);
    confirm_->setHidden(hidden_);
}

// Runs all the checks before returning, so every wrong field shows its message at once. Each
// result is passed on even when there is no error, so that a corrected field can drop its old
// message. The name is optional and not checked.
bool RequestAccessScreen::validateForm()
{
    const auto userError = CorporateUser::validate(user_->text());
    const auto passwordError = PasswordRules::accessRequestError(password_->text());
    std::optional<QString> confirmError;
    // An exact comparison: "Abc" and "abc" differ. Two empty fields match, which leaves that case
    // to the password rule.
    if (confirm_->text() != password_->text()) confirmError = orvo::tr(QStringLiteral("Passwords do not match"));
    user_->setError(userError);
    password_->setError(passwordError);
    confirm_->setError(confirmError);
    return !userError && !passwordError && !confirmError;
}

// Runs up to the co_await in one go, then resumes when the answer arrives. The page may have been
// destroyed in between, so no member may be touched after the wait until `self` has been checked.
QCoro::Task<void> RequestAccessScreen::submit()
{
    if (submitting_) co_return;
    if (!validateForm()) co_return;
    QPointer<RequestAccessScreen> self(this);
    // Set before the first suspension, so a second click or Return during the wait ends at the
    // check above. The old error goes at the same time, and refresh() shows both changes before
    // the request starts.
    submitting_ = true;
    error_.reset();
    refresh();
    // These copies live in the coroutine and not in the page, so they outlast it, and sentUser_
    // later gets exactly the name that was sent.
    const QString username = CorporateUser::sanitize(user_->text());
    const QString fullName = name_->text();
    const QString password = password_->text();
    // Nobody is signed in to look it up: a lost answer says how to tell whether it was sent.
    const WriteResult result = co_await account_writes::requestAccess(ApiService::instance(), username, fullName, password);
    if (!self) co_return;
    submitting_ = false;
    // On failure the form stays with everything typed in it and can be sent again. On success
    // sent_ is set and is not reset here, so the next refresh() swaps the views.
    if (!result.done()) {
        error_ = result.message;
    } else {
        sent_ = true;
        sentUser_ = username;
    }
    refresh();
}

void RequestAccessScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The 48 are the 24 pixel side margins given to the column, left and right. A page 400 wide
    // allows 352, or kMaxWidth if that is less; a page narrower than 48 gives 0 and not a negative
    // width.
    content_->setFixedWidth(qMax(0, qMin(kMaxWidth, width() - 48)));
    // Sized first, because its width decides its position. In a page 1000 wide, a selector of 120
    // starts at 1000 - 120 - 20 = 860; read right to left, visualRect() mirrors that to 20.
    language_->adjustSize();
    language_->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
                                              QRect(width() - language_->width() - 20, 20, language_->width(), language_->height())));
    language_->raise();
}

void RequestAccessScreen::pointBack()
{
    // The arrow points back (to the right when the page reads right to left): drawn again when the
    // reading direction changes.
    back_->setIcon(MaterialIcon::icon(QStringLiteral("arrow_back"), ThemeProvider::darkTheme().textSoft, 18));
}

void RequestAccessScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    if (event->type() == QEvent::LayoutDirectionChange) {
        pointBack();
        // A change of direction does not alter the size, so no resize event would move the
        // language selector to the other side. The event passed is null, so resizeEvent() must not
        // read from it.
        resizeEvent(nullptr);
    }
    QWidget::changeEvent(event);
}

}  // namespace orvo
