/*
 * Builds a modal confirmation, runs the account deletion from inside it and hands the outcome back
 * to the waiting caller. A shared deleting flag and the typed word decide together what is
 * enabled; one refresh closure applies both. The confirm button starts a separate coroutine that
 * closes the route with true on success, or shows the error and unlocks the dialog on failure. ask
 * itself just waits for the route to close and turns its answer into a bool.
 */
#include "account/ui/delete_account_dialog.h"

#include "account/profile_service.h"
#include "account/account_writes.h"
#include "account/ui/account_field.h"
#include "account/ui/profile_style.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/theme_provider.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "ui/focus_drop.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace orvo {

// The callback is taken by value because this coroutine is suspended while the dialog is open and
// must own what it uses. The callback may be empty, so it is tested before each call.
QCoro::Task<bool> DeleteAccountDialog::ask(QWidget* window, std::function<void(bool)> busyChanged)
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* route = new PanelRoute(window, PanelRoute::Form::Dialog);
    route->setObjectName(QStringLiteral("deleteAccountDialog"));
    route->setMaxWidth(440);
    // General dismissal is off; the Escape key is governed separately below, by a condition that
    // looks at the running deletion.
    route->setDismissible(false);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* content = new QWidget;
    ProfileStyle::apply(content);
    auto* l = new QVBoxLayout(content);
    l->setContentsMargins(24, 24, 24, 16);
    l->setSpacing(10);
    auto* head = new QHBoxLayout;
    auto* warn = new QLabel(content);
    warn->setPixmap(MaterialIcon::pixmap(QStringLiteral("warning_amber"), t.danger, 24, window->devicePixelRatioF()));
    head->addWidget(warn);
    auto* title = new QLabel(orvo::tr(QStringLiteral("Delete Account")), content);
    title->setFont(ShellStyle::displayFont(content, TypeSize::title, QFont::Bold));
    head->addWidget(title, 1);
    l->addLayout(head);
    auto* body = new QLabel(orvo::tr(QStringLiteral("This will permanently delete your account and all associated data. "
                                                    "This action cannot be undone.")),
                            content);
    body->setWordWrap(true);
    body->setProperty("muted", true);
    l->addWidget(body);
    l->addWidget(new QLabel(orvo::tr(QStringLiteral("Type DELETE to confirm")), content));
    auto* field = new AccountField(AccountField::Kind::Plain, content);
    field->setObjectName(QStringLiteral("deleteConfirmField"));
    field->setPlaceholder(QString::fromLatin1(ProfileService::kDeleteWord));
    // This is a hint to on-screen keyboards and does not convert what is typed, so the comparison
    // in matches still decides.
    field->edit()->setInputMethodHints(Qt::ImhUppercaseOnly);
    l->addWidget(field);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(orvo::tr(QStringLiteral("Cancel")), content);
    cancel->setObjectName(QStringLiteral("deleteCancel"));
    cancel->setFlat(true);
    cancel->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; padding: 8px 14px; }")
                              .arg(ShellStyle::css(t.onSurface)));
    actions->addWidget(cancel);
    auto* confirm = new QPushButton(orvo::tr(QStringLiteral("Yes, delete my account")), content);
    confirm->setObjectName(QStringLiteral("deleteConfirm"));
    // Disabled, the button keeps the dark red of the dark theme in either theme.
    const ThemeTokens& dark = ThemeProvider::darkTheme();
    confirm->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 8px;"
                                          " padding: 8px 16px; font-weight: 600; } QPushButton:disabled { background: %3;"
                                          " color: %4; }")
                               .arg(ShellStyle::css(t.onStatus), ShellStyle::css(t.danger), ShellStyle::css(dark.errorSurface),
                                    ShellStyle::css(dark.onErrorSurface)));
    auto* confirmSpinner = new Spinner(confirm, 16, 2, t.danger);
    auto* csl = new QHBoxLayout(confirm);
    csl->addWidget(confirmSpinner, 0, Qt::AlignCenter);
    confirmSpinner->hide();
    actions->addWidget(confirm);
    l->addLayout(actions);
    route->setContent(content);

    // The dialog's own state.
    auto deleting = std::make_shared<bool>(false);
    auto matches = [field] { return ProfileService::confirmsDeletion(field->text()); };
    // Captures copies of the widget pointers, so it may run only while the content exists. Confirm
    // needs both a matching word and no running deletion; while deleting, the spinner takes the
    // place of its text and the other controls are locked.
    auto refresh = [=] {
        confirm->setEnabled(!*deleting && matches());
        confirm->setText(*deleting ? QString() : orvo::tr(QStringLiteral("Yes, delete my account")));
        confirmSpinner->setVisible(*deleting);
        cancel->setEnabled(!*deleting);
        field->edit()->setEnabled(!*deleting);
    };
    route->setEscapeAllowed([deleting] { return !*deleting; });
    // The content is the connection's context, so the handler is dropped together with the widgets
    // it captures. Editing the word also removes the error of the previous attempt.
    QObject::connect(field->edit(), &QLineEdit::textChanged, content, [=] {
        field->setError(std::nullopt);
        refresh();
    });
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(QVariant(false)); });
    QPointer<PanelRoute> routeGuard(route);
    QObject::connect(confirm, &QPushButton::clicked, content, [=] {
        // Both conditions are tested again here, so starting a deletion does not rest on the
        // button's enabled state alone.
        if (*deleting || !matches()) return;
        *deleting = true;
        field->setError(std::nullopt);
        refresh();
        if (busyChanged) busyChanged(true);
        fireAndForget(
            [](QPointer<PanelRoute> r, std::shared_ptr<bool> busy, AccountField* f, std::function<void()> redraw,
               std::function<void(bool)> busyChanged) -> QCoro::Task<void> {
                // A lost answer: the session's own answer tells whether the account is gone.
                const WriteResult result = co_await account_writes::deleteAccount(ApiService::instance());
                if (result.done()) {
                    // Success leaves the flag set and does not call busyChanged(false), so nothing
                    // is unlocked while the dialog closes.
                    if (r) r->close(QVariant(true));
                    co_return;
                }
                // The field and the refresh closure point into the dialog's content, so neither
                // may be touched once the route is gone.
                if (!r) co_return;
                *busy = false;
                f->setError(result.message);
                redraw();
                if (busyChanged) busyChanged(false);
            }(routeGuard, deleting, field, refresh, busyChanged),
            QStringLiteral("[Profile] delete account"));
    });
    // Sets the starting state before the dialog appears: the confirm button follows the still
    // empty field and the spinner is hidden.
    refresh();
    route->open();
    dropFocusSoon();

    const std::optional<QVariant> answer = co_await route->waitClosed();
    // A close without an answer counts as false, the same as Cancel.
    co_return answer && answer->toBool();
}

}  // namespace orvo
