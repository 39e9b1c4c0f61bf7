/*
 * Shows a notice with an icon, a text and a button that hides it and reports the press. Wording
 * and look are refreshed separately: a language change redoes the built-in texts, a theme change
 * redoes the style sheet and the icon. Once setWording() has been called, the texts belong to the
 * caller.
 */
#include "ui/draft_notice.h"

#include "core/l10n/l10n.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/theme_follower.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace orvo {

using namespace Qt::StringLiterals;

DraftNotice::DraftNotice(QWidget* parent)
    : QFrame(parent), icon_(new QLabel(this)), text_(new QLabel(this)), discard_(new QPushButton(this)),
      iconName_(u"history"_s)
{
    setObjectName(u"draftNotice"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(icon_);
    text_->setObjectName(u"draftNoticeText"_s);
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    row->addWidget(text_, 1);
    discard_->setObjectName(u"draftNoticeDiscard"_s);
    discard_->setCursor(Qt::PointingHandCursor);
    discard_->setFlat(true);
    row->addWidget(discard_);
    connect(discard_, &QPushButton::clicked, this, [this] {
        // Hidden before the signal, so a slot already finds the notice gone and may show it again.
        hide();
        emit discarded();
    });
    retranslate();
    applyLook();
    followThemeChanges(this, [this] { applyLook(); });
}

void DraftNotice::setWording(const QString& text, const QString& action, const QString& icon)
{
    // From here on retranslate() leaves the texts alone; otherwise a language change would put the
    // draft wording back.
    ownWording_ = true;
    text_->setText(text);
    discard_->setText(action);
    if (icon != iconName_) {
        iconName_ = icon;
        applyLook();
    }
}

void DraftNotice::retranslate()
{
    if (ownWording_) return;
    text_->setText(orvo::tr(u"Unsaved changes from your last visit were restored."_s));
    discard_->setText(orvo::tr(u"Discard"_s));
}

void DraftNotice::applyLook()
{
    const QColor amber = ShellStyle::tokens().amber;
    // The border is tied to the object name, so the labels inside, which are frames too, do not
    // get one of their own.
    ShellStyle::setStyleSheet(this, u"#draftNotice { border: 1px solid %1; border-radius: 10px; background: %2; }"
                  u"#draftNotice QLabel { color: %3; background: transparent; }"
                  u"#draftNotice QPushButton { color: %4; font-weight: 600; border: none; padding: 4px 10px; background: transparent; }"_s.arg(
                      ShellStyle::css(ShellStyle::withAlpha(amber, 0.5)), ShellStyle::css(ShellStyle::withAlpha(amber, 0.12)),
                      ShellStyle::css(ShellStyle::tokens().onSurface), ShellStyle::css(amber)));
    // The colour is part of the pixmap, so a theme change needs a new one besides the style sheet.
    icon_->setPixmap(MaterialIcon::pixmap(iconName_, amber, 18, devicePixelRatioF()));
}

void DraftNotice::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace orvo
