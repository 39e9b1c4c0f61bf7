/*
 * Turns the current theme's colours into one style sheet for a named widget, and makes the small
 * parts that rely on it. The separator and the primary button carry an object name or a property
 * that the sheet's selectors look for, so they get their look only below a widget that went
 * through apply(). Colours are read at the moment of each call, so after a theme change the sheet
 * and the button icons have to be set again.
 */
#include "account/ui/profile_style.h"

#include "core/theme_provider.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace orvo {

namespace {

// The selectors spell out the scope's name, so a change of kScope has to be made here too.
QString styleSheetFor(const ThemeTokens& t)
{
    using ShellStyle::css;
    // The first arg() call fills the nine lowest markers, %1 to %9. That leaves %10 and %11 as the
    // lowest ones for the second call, so hoverTint lands in %10 and highlightTint in %11. A new
    // colour needs the next free number and a place at the matching position. %9 stands where a
    // whole declaration goes, so its text must bring its own semicolon.
    return QStringLiteral(
               "QWidget#profileDrawer QLabel { color: %1; background: transparent; }"
               "QWidget#profileDrawer QLabel[muted=\"true\"] { color: %2; }"
               "QWidget#profileDrawer QLineEdit { background: %3; color: %1; border: 1px solid %4; border-radius: 8px;"
               "  padding: 9px 12px; }"
               "QWidget#profileDrawer QLineEdit:focus { border: 1px solid %1; }"
               "QWidget#profileDrawer QLineEdit:disabled { color: %2; }"
               "QWidget#profileDrawer QPushButton[role=\"primary\"] { background: %5; color: %6; border: none;"
               "  border-radius: 8px; padding: 11px; font-weight: 600; text-align: center; }"
               "QWidget#profileDrawer QPushButton[role=\"tile\"] { background: transparent; color: %1; border: none;"
               "  text-align: left; padding: 10px 4px; border-radius: 8px; }"
               "QWidget#profileDrawer QPushButton[role=\"tile\"]:hover { background: %10; }"
               "QWidget#profileDrawer QPushButton[role=\"tile\"]:pressed { background: %11; }"
               "QWidget#profileDrawer QPushButton[role=\"danger\"] { background: transparent; color: %7; border: none;"
               "  padding: 8px; }"
               "QWidget#profileDrawer QPushButton[role=\"danger\"]:disabled { color: %2; }"
               "QWidget#profileDrawer QWidget#profileLine { background: %4; }"
               "QWidget#profileDrawer QWidget#profileEmailBox { background: %3; border: 1px solid %4; border-radius: 8px; }"
               "QWidget#profileDrawer QLabel#profileInfo { background: %8; border-radius: 8px;"
               "  padding: 10px; color: %2; }"
               "QWidget#profileDrawer QLabel#profileRoleChip { background: %4; border-radius: 10px; padding: 2px 8px;"
               "  %9 font-weight: 600; }"
               "QWidget#profileDrawer QScrollArea { background: transparent; border: none; }"
               "QWidget#profileDrawer QScrollArea > QWidget > QWidget { background: transparent; }")
        .arg(css(t.onSurface), css(t.textMuted), css(t.inputFill), css(t.separator), css(t.buttonBackground),
             css(t.buttonText), css(t.danger), css(ShellStyle::withAlpha(t.info, 0.10)), ShellStyle::cssFontSize(TypeSize::caption))
        .arg(css(t.hoverTint), css(t.highlightTint)) +
        ShellStyle::scrollBarStyleSheet(t, QStringLiteral("QWidget#profileDrawer"));
}

}  // namespace

void ProfileStyle::apply(QWidget* scope)
{
    scope->setObjectName(QString::fromLatin1(kScope));
    scope->setStyleSheet(styleSheetFor(ShellStyle::tokens()));
}

QWidget* ProfileStyle::line(QWidget* parent)
{
    // The parent owns the line. Its colour comes from the profileLine rule, which uses the
    // separator colour.
    auto* l = new QWidget(parent);
    l->setObjectName(QStringLiteral("profileLine"));
    l->setAttribute(Qt::WA_StyledBackground);
    l->setFixedHeight(1);
    return l;
}

QPushButton* ProfileStyle::primaryButton(const QString& icon, QWidget* parent, Spinner** spinner)
{
    auto* b = new QPushButton(parent);
    b->setProperty("role", QStringLiteral("primary"));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(42);
    b->setIcon(MaterialIcon::icon(icon, ShellStyle::tokens().buttonText, 18));
    // The layout holds only the spinner: the 14 pixel margin and the stretch keep it at the start,
    // while the button itself draws its icon and text. The caller still has to set the text.
    auto* l = new QHBoxLayout(b);
    l->setContentsMargins(14, 0, 0, 0);
    *spinner = new Spinner(b, 16, 2, ShellStyle::tokens().buttonText);
    l->addWidget(*spinner);
    l->addStretch(1);
    (*spinner)->hide();
    return b;
}

// Only the look changes here. Enabling or disabling the button is left to the caller, and `icon`
// should be the name given to primaryButton(), or the picture changes after the first busy spell.
void ProfileStyle::setPrimaryBusy(QPushButton* button, Spinner* spinner, const QString& icon, bool busy)
{
    spinner->setVisible(busy);
    button->setIcon(busy ? QIcon() : MaterialIcon::icon(icon, ShellStyle::tokens().buttonText, 18));
}

}  // namespace orvo
