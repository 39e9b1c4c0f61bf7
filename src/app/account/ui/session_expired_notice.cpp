/*
 * Keeps a centred label whose text and visibility are worked out together in refresh(). The
 * constructor, AuthProvider::changed and a language change lead there, and no copy of the session
 * state is kept in between.
 */
#include "account/ui/session_expired_notice.h"

#include "core/l10n/l10n.h"
#include "core/theme_provider.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "ui/style.h"

#include <QEvent>

namespace orvo {

SessionExpiredNotice::SessionExpiredNotice(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("sessionExpiredNotice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    const ThemeTokens& t = ThemeProvider::darkTheme();
    setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 10px; padding: 10px 14px; }")
                      .arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.highlightTint)));
    // Without a provider nothing is connected, and refresh() then keeps the label hidden. With
    // `this` as receiver the connection ends with the label.
    if (AuthProvider* auth = AppContext::auth()) connect(auth, &AuthProvider::changed, this, &SessionExpiredNotice::refresh);
    refresh();
}

void SessionExpiredNotice::refresh()
{
    const AuthProvider* auth = AppContext::auth();
    setText(orvo::tr(QStringLiteral("Your session expired. Please sign in again.")));
    // The null test comes first because the two calls after it need a provider.
    setVisible(auth && !auth->isSignedIn() && auth->sessionExpired());
}

void SessionExpiredNotice::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) refresh();
    QLabel::changeEvent(event);
}

}  // namespace orvo
