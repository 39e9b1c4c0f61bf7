/*
 * Builds a label styled once, from the tokens of the `dark` flag rather than the current theme, so
 * a cap keeps its colours when the theme changes.
 */
#include "shell/ui/key_cap.h"

#include "ui/style.h"

namespace orvo {

KeyCap::KeyCap(const QString& text, bool dark, QWidget* parent) : QLabel(text, parent)
{
    setObjectName(QStringLiteral("tecla"));
    setFont(ShellStyle::font(this, TypeSize::caption, QFont::DemiBold));
    setAlignment(Qt::AlignCenter);
    const ThemeTokens& t = ThemeProvider::tokensOf(dark);
    // The selector must match the object name set above.
    setStyleSheet(QStringLiteral("QLabel#tecla { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                                 " padding: 2px 6px; }")
                      .arg(ShellStyle::css(t.raised), ShellStyle::css(t.onSurface), ShellStyle::css(t.outline)));
}

}  // namespace orvo
