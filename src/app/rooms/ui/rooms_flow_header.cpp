/*
 * Builds the bar on top of the rooms' panels and the style sheet of their scroll areas.
 * roomsFlowHeader lays out one row from the leading edge: Back if a callback is given, the two
 * texts, the step chip if it has a label, the caller's actions, then Close. The bar is the parent
 * of everything in it, so deleting it removes the buttons and their connections too.
 */
#include "rooms/ui/rooms_flow_header.h"

#include "core/l10n/l10n.h"
#include "ui/adaptive_panel.h"
#include "ui/elided_label.h"
#include "ui/material_icon.h"
#include "ui/script_text.h"
#include "ui/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// The button shows no text, so the tip also serves as its accessible name.
QToolButton* iconButton(QWidget* parent, const QString& icon, const QString& tip, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(MaterialIcon::icon(icon, ShellStyle::strongColor(), 22));
    b->setIconSize({22, 22});
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setAutoRaise(true);
    b->setMinimumSize(40, 40);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
}  // namespace

QWidget* roomsFlowHeader(QWidget* parent, const QString& title, const QString& subtitle, const QString& stepLabel,
                         std::function<void()> onBack, const QList<QWidget*>& actions)
{
    auto* bar = new QFrame(parent);
    bar->setObjectName(u"roomsFlowHeader"_s);
    // The selector names the bar itself, so the bottom line is not inherited by the labels and
    // buttons inside.
    bar->setStyleSheet(u"#roomsFlowHeader { border: none; border-bottom: 1px solid %1; }"_s.arg(ShellStyle::css(ShellStyle::separatorColor())));
    auto* row = new QHBoxLayout(bar);
    // With Back the margin shrinks to 6, because the button is at least 40 wide around a 22 pixel
    // icon and brings its own space; without it the title starts at 20.
    row->setContentsMargins(onBack ? 6 : 20, 14, 8, 14);
    row->setSpacing(8);
    if (onBack) {
        QToolButton* back = iconButton(bar, u"arrow_back"_s, orvo::tr(u"Back"_s), u"roomsBack"_s);
        QObject::connect(back, &QToolButton::clicked, bar, [onBack] { onBack(); });
        row->addWidget(back);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new ElidedLabel(bar);
    titleLabel->setFullText(title);
    titleLabel->setObjectName(u"roomsTitle"_s);
    titleLabel->setFont(ScriptText::spaced(ShellStyle::font(bar, TypeSize::titleLarge, QFont::Bold), -0.3, title));
    auto* sub = new ElidedLabel(bar);
    sub->setFullText(subtitle);
    sub->setObjectName(u"roomsSubtitle"_s);
    sub->setFont(ShellStyle::font(bar, TypeSize::body));
    const QString grey = ShellStyle::css(ShellStyle::mutedColor());
    sub->setStyleSheet(u"color: %1;"_s.arg(grey));
    texts->addWidget(titleLabel);
    texts->addWidget(sub);
    // The stretch gives the texts the width that the fixed items leave, so the chip and buttons
    // stay at the far end.
    row->addLayout(texts, 1);
    if (!stepLabel.isEmpty()) {
        auto* chip = new QLabel(stepLabel, bar);
        chip->setObjectName(u"roomsStepChip"_s);
        chip->setFont(ShellStyle::font(bar, TypeSize::label, QFont::DemiBold));
        chip->setStyleSheet(u"color: %1; background: %2; border-radius: 11px; padding: 3px 10px;"_s.arg(
            grey, ShellStyle::css(ShellStyle::tokens().raised)));
        row->addWidget(chip);
    }
    // The bar takes ownership of the actions: the caller must not delete them or hand them to a
    // second header, and no entry may be null.
    for (QWidget* action : actions) {
        action->setParent(bar);
        row->addWidget(action);
    }
    QToolButton* close = iconButton(bar, u"close"_s, orvo::tr(u"Close"_s), u"roomsClose"_s);
    QObject::connect(close, &QToolButton::clicked, bar, [bar] { closePanel(bar); });
    row->addWidget(close);
    return bar;
}

QString roomsScrollStyle()
{
    // The outline colour is read at the call, so the string keeps that theme's colour until it is
    // built and set again. Zero-height line buttons remove the arrows, and the minimum handle
    // height keeps it easy to grab in long content.
    return u"QScrollArea { background: transparent; }"
           u"QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
           u"QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 32px; }"
           u"QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
           u"QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"_s.arg(
               ShellStyle::css(ShellStyle::tokens().outline));
}

}  // namespace orvo
