/*
 * Builds a dialog's button row and styles both buttons from the theme. The buttons become children
 * of the given content, while the row has no parent yet: the caller has to add it to a layout and
 * connect the clicks itself.
 */
#include "ui/dialog_actions.h"

#include "ui/style.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace orvo {

using namespace Qt::StringLiterals;

DialogActions DialogActions::make(QWidget* content, const QString& cancelLabel, const QString& confirmLabel, const QColor& fill,
                                  int minimumWidth)
{
    const ThemeTokens& t = ShellStyle::tokens();
    DialogActions actions;
    actions.row = new QHBoxLayout;
    actions.row->setSpacing(8);
    actions.row->addStretch(1);
    actions.cancel = new QPushButton(cancelLabel, content);
    actions.cancel->setFlat(true);
    actions.cancel->setCursor(Qt::PointingHandCursor);
    actions.cancel->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; border-radius: 8px; padding: 8px 14px; }"
                                  u"QPushButton:hover { background: %2; }"
                                  u"QPushButton:disabled { color: %3; }"_s.arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.hoverTint),
                                                                               ShellStyle::css(t.textFaint)));
    // The cancel button exists even without a label, so callers can name and connect it
    // unconditionally; hidden, it takes no room in the row.
    actions.cancel->setVisible(!cancelLabel.isEmpty());
    actions.row->addWidget(actions.cancel);
    actions.confirm = new QPushButton(confirmLabel, content);
    actions.confirm->setCursor(Qt::PointingHandCursor);
    const QColor bg = fill.isValid() ? fill : t.buttonBackground;
    const QColor fg = fill.isValid() ? t.onStatus : t.buttonText;
    // The disabled fill is the same colour at half opacity; an alpha the fill came with is
    // replaced, not multiplied.
    QColor off = bg;
    off.setAlphaF(0.5);
    if (minimumWidth > 0)
        actions.confirm->setMinimumWidth(minimumWidth);
    actions.confirm->setStyleSheet(
        u"QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 8px 16px; font-weight: 600; }"
        u"QPushButton:disabled { background: %3; }"_s.arg(ShellStyle::css(fg), ShellStyle::css(bg), ShellStyle::css(off)));
    actions.row->addWidget(actions.confirm);
    return actions;
}

}  // namespace orvo
