/*
 * Gives pages that fill the whole window a way to leave them. The router's pageShown signal puts a
 * button at the foot of such a page, and an application-wide event filter watches for back keys,
 * long presses and pointer movement. The button, a back key and a long press all end in leave(),
 * which goes back or to the user's home or, when that home is itself such a page, opens a dialog
 * that signs out after a password check. One timer measures the press, another hides the idle
 * button.
 */
#include "shell/ui/way_out.h"

#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "session/auth_api.h"
#include "session/auth_provider.h"
#include "session/home_route.h"
#include "shell/navigation_service.h"
#include "shell/ui/router.h"
#include "ui/form_dialog.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QApplication>
#include <QEvent>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace orvo {

namespace {

// Set on a page once its foot strip is reserved, so that coming back to a kept page does not add
// the strip again.
constexpr const char* kReservedProperty = "wayOutReserve";


constexpr int kButtonMargin = 24;

bool isBackKey(const QKeyEvent* key)
{
    // Arrow keys can carry the keypad modifier on some platforms; without the mask, Alt+Left would
    // not equal AltModifier there.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) return true;
    if (key->key() == Qt::Key_Left && mods == Qt::AltModifier) return true;
    if (key->key() == Qt::Key_Back && mods == Qt::NoModifier) return true;
    // Backspace goes back only when no text field would take it.
    if (key->key() == Qt::Key_Backspace && mods == Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        return !(qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused));
    }
    return false;
}

}  // namespace

WayOut::WayOut(Router* router, AuthProvider* auth)
    : QObject(router), router_(router), auth_(auth), hold_(new QTimer(this)), rest_(new QTimer(this))
{
    rest_->setSingleShot(true);
    rest_->setInterval(kRestMs);
    connect(rest_, &QTimer::timeout, this, [this] {
        // Under the pointer the button stays; the next reveal() starts the rest again.
        if (button_ && !button_->underMouse()) button_->hide();
    });
    hold_->setSingleShot(true);
    hold_->setInterval(kHoldMs);
    connect(hold_, &QTimer::timeout, this, [this] {
        // Asked again when the time is up, as the page or the login state may have changed during
        // the press.
        if (applies() && leavesBySigningOut()) leave();
    });
    connect(router, &Router::pageShown, this, &WayOut::pageShown);
    qApp->installEventFilter(this);
    // A page shown before this object existed sent its signal unheard, so it is handled here.
    if (router->currentPage()) pageShown(router->currentPage());
}

bool WayOut::isFullWindow(const QString& path)
{
    for (const char* prefix : {"/watch", "/tv", "/kiosk"}) {
        const QLatin1String p(prefix);
        // The slash keeps longer names apart: /tv and /tv/lobby match, /tvguide does not.
        if (path == p || path.startsWith(p + QLatin1Char('/'))) return true;
    }
    return false;
}

void WayOut::setHoldMs(int ms)
{
    hold_->setInterval(ms);
}

void WayOut::setRestMs(int ms)
{
    rest_->setInterval(ms);
    if (rest_->isActive()) rest_->start();
}

void WayOut::reveal()
{
    if (!button_) return;
    if (!button_->isVisible()) {
        button_->show();
        button_->raise();
    }
    rest_->start();
}

// A user whose home is itself a full-window page has no ordinary page to return to, so leaving
// means signing out.
bool WayOut::leavesBySigningOut() const
{
    const std::optional<User> user = auth_ ? auth_->user() : std::nullopt;
    return user && isFullWindow(homeOf(user));
}

// Both the page and the path are tested, because the router's path can already have changed when
// pageShown has not yet arrived.
bool WayOut::applies() const
{
    return router_ && auth_ && auth_->isSignedIn() && page_ && page_->isVisible() && isFullWindow(router_->path());
}

void WayOut::pageShown(QWidget* page)
{
    // Deleted later, not now: this can run inside the button's own click, by way of leave() and
    // the router's pop().
    if (button_) button_->deleteLater();
    page_ = nullptr;
    hold_->stop();
    rest_->stop();
    if (!router_ || !page || !isFullWindow(router_->path())) return;
    page_ = page;
    // The foot of the page says how to leave, and is itself a way out for the mouse.
    auto* button = new QPushButton(page);
    button->setObjectName(QStringLiteral("wayOut"));
    button->setCursor(Qt::PointingHandCursor);
    // The keys above are the keyboard's way out; the button is the mouse's and never holds focus.
    button->setFocusPolicy(Qt::NoFocus);
    const ThemeTokens& t = ThemeProvider::darkTheme();
    // A radius over half the button's height is dropped by the style sheet (square corners).
    button->setStyleSheet(QStringLiteral("QPushButton#wayOut { background: %1; color: %2; border: 1px solid %3; border-radius: 13px;"
                                         " padding: 6px 14px; %4 }"
                                         "QPushButton#wayOut:hover { background: %5; }")
                              .arg(ShellStyle::css(ShellStyle::withAlpha(t.surface, 0.85)), ShellStyle::css(t.textMuted),
                                   ShellStyle::css(t.outline), ShellStyle::cssFontSize(TypeSize::label),
                                   ShellStyle::css(t.raised)));
    button->setText(leavesBySigningOut() ? orvo::tr(QStringLiteral("Esc or a two-second press: sign out"))
                                         : orvo::tr(QStringLiteral("Esc: back")));
    button->adjustSize();
    // The page keeps a strip at its foot for the button, so it never sits over the page's own
    // controls (the kiosk's Book button is there).
    if (!page->property(kReservedProperty).isValid()) {
        QMargins margins = page->contentsMargins();
        const int reserve = button->height() + kButtonMargin;
        margins.setBottom(margins.bottom() + reserve);
        page->setContentsMargins(margins);
        page->setProperty(kReservedProperty, reserve);
    }
    // For a page of 1280 by 720 and a button of 220 by 30, x = (1280 - 220) / 2 = 530 and y = 720
    // - 30 - 24 = 666. The strip added above is 30 + 24 = 54 high, so on a page without a bottom
    // margin of its own it begins at 666 too.
    button->move((page->width() - button->width()) / 2, page->height() - button->height() - kButtonMargin);
    button->show();
    button->raise();
    connect(button, &QPushButton::clicked, this, &WayOut::leave);
    page->installEventFilter(this);
    button_ = button;
    rest_->start();
}

void WayOut::leave()
{
    // asking_ keeps a second key or press from opening another dialog over the first.
    if (!applies() || asking_) return;
    hold_->stop();
    if (!leavesBySigningOut()) {
        if (router_->canPop())
            router_->pop();
        else
            NavigationService::instance().navigateTo(homeOf(auth_->user()));
        return;
    }
    asking_ = true;
    fireAndForget(askToSignOut(this, page_, auth_), QStringLiteral("[Shell] way out"));
}

namespace {

// Sends the typed password to the backend once, as a sign-in of `account` beside the screen's
// session; the dialog closes with true when it is the account's own, says so when it is not, and
// shows why when the check could not be made.
QCoro::Task<void> checkPassword(QString account, QPointer<QWidget> content, QPointer<QLineEdit> field, QPointer<QLabel> error)
{
    // While a check is on its way the dialog is busy, so a second Enter or click ends here.
    FormDialog* dialog = FormDialog::of(content);
    if (!dialog || dialog->isBusy() || !field) co_return;
    // The text is taken and the field emptied before the request, so the password does not stay in
    // the widget during the wait.
    QString password = field->text();
    field->clear();
    if (password.isEmpty()) {
        error->setText(orvo::tr(QStringLiteral("Password is required")));
        error->show();
        co_return;
    }
    dialog->setBusy(true);
    std::optional<QString> refusal;
    try {
        if (co_await auth_api::passwordSignsIn(ApiService::instance(), std::move(account), std::move(password))) {
            // The dialog is looked up again through content, as it may have been closed during the
            // request; the pointer from before the wait could be dangling.
            if (content) FormDialog::of(content)->close(true);
            co_return;
        }
        refusal = orvo::tr(QStringLiteral("Wrong password. Try again."));
    } catch (...) {
        refusal = errorMessage(std::current_exception());
    }
    if (!content) co_return;
    FormDialog::of(content)->setBusy(false);
    error->setText(*refusal);
    error->show();
    if (field) field->setFocus();
}

}  // namespace

// The pointers are guarded because this object, the page and the provider can each go while the
// dialog is open. Only a closing value of true, which checkPassword() gives after the right
// password, leads to the logout.
QCoro::Task<void> WayOut::askToSignOut(QPointer<WayOut> self, QPointer<QWidget> page, QPointer<AuthProvider> auth)
{
    if (!page) {
        if (self) self->asking_ = false;
        co_return;
    }
    // A screen in a public place signs out only for someone who knows its account's password:
    // the backend checks it. The typed text goes out once and is kept nowhere.
    auto* dialog = new FormDialog(page, QStringLiteral("wayOutDialog"), orvo::tr(QStringLiteral("Sign out of this screen?")),
                                  orvo::tr(QStringLiteral("The screen goes back to the welcome pages.")));
    dialog->addCaption(orvo::tr(QStringLiteral("Password")));
    auto* field = new QLineEdit(dialog->content());
    field->setObjectName(QStringLiteral("wayOutPassword"));
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(orvo::tr(QStringLiteral("Enter your password")));
    field->setAccessibleName(orvo::tr(QStringLiteral("Password")));
    field->setMaxLength(256);
    field->setStyleSheet(FormDialog::fieldStyle());
    dialog->column()->addWidget(field);
    QLabel* error = dialog->addErrorLine(QStringLiteral("wayOutError"));
    QPushButton* confirm = dialog->addButtons(orvo::tr(QStringLiteral("Sign out")), FormDialog::Tone::danger);
    const QPointer<QWidget> content = dialog->content();
    const QPointer<QLineEdit> fieldGuard = field;
    const QPointer<QLabel> errorGuard = error;
    // Fixed when the dialog opens, so each try is checked against the account that was signed in
    // then.
    const QString account = auth && auth->user() ? auth->user()->email : QString();
    const auto submit = [account, content, fieldGuard, errorGuard] {
        fireAndForget(checkPassword(account, content, fieldGuard, errorGuard), QStringLiteral("[Shell] way out password"));
    };
    QObject::connect(confirm, &QPushButton::clicked, content, submit);
    QObject::connect(field, &QLineEdit::returnPressed, content, submit);
    QObject::connect(field, &QLineEdit::textEdited, error, &QWidget::hide);
    const QPointer<PanelRoute> route = dialog->route();
    dialog->open(field);
    const std::optional<QVariant> result = route ? co_await route->waitClosed() : std::nullopt;
    // Released before the logout, and also when the dialog was cancelled; otherwise leave() would
    // refuse from then on.
    if (self) self->asking_ = false;
    if (result && result->toBool() && auth) co_await auth->logout();
}

// Sees the events of the whole application, so it returns false except for a back key it has used;
// presses and movement still reach the page's controls.
bool WayOut::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == page_ && button_)
            button_->move((page_->width() - button_->width()) / 2, page_->height() - button_->height() - kButtonMargin);
        break;
    case QEvent::MouseMove:
        // Every move reaches the window, whichever widget is under the pointer.
        if (page_ && button_ && watched == page_->window()->windowHandle()) reveal();
        break;
    case QEvent::KeyPress:
        if (page_ && button_) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window() == page_->window()) reveal();
        }
        if (applies() && !asking_ && isBackKey(static_cast<QKeyEvent*>(event))) {
            auto* w = qobject_cast<QWidget*>(watched);
            // Keys meant for a dialog or panel over the page are theirs.
            if (PanelRoute::topOf(page_->window())) break;
            // Keys for the window itself, the page or a widget inside the page count; those for
            // other widgets of the window pass by.
            if (w && w->window() == page_->window() && (w == page_->window() || page_->isAncestorOf(w) || w == page_)) {
                leave();
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
        if (page_ && button_) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && (w == page_ || page_->isAncestorOf(w))) reveal();
        }
        // On a page that is left by going back, a long press does nothing.
        if (applies() && leavesBySigningOut() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && (w == page_ || page_->isAncestorOf(w))) hold_->start();
        }
        break;
    case QEvent::MouseButtonRelease:
        // A release anywhere ends the hold, so a short tap does not get as far as the timeout.
        hold_->stop();
        break;
    default: break;
    }
    return false;
}

}  // namespace orvo
