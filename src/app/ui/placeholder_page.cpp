/*
 * Shows three centred lines: the page's name, a translated note and the location. The constructor
 * builds them once; only the note depends on the language, so it alone is kept as a member and set
 * again by retranslate() when a language change arrives.
 */
#include "ui/placeholder_page.h"

#include "core/l10n/l10n.h"
#include "ui/style.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace orvo {

PlaceholderScreen::PlaceholderScreen(const QString& screenName, const QString& location, QWidget* parent)
    : QWidget(parent), screenName_(screenName), note_(new QLabel(this))
{
    setObjectName(QStringLiteral("placeholderScreen"));
    auto* layout = new QVBoxLayout(this);
    // This stretch and the equal one after the last label share the spare height, which keeps the
    // lines in the middle.
    layout->addStretch();
    auto* name = new QLabel(screenName, this);
    name->setObjectName(QStringLiteral("placeholderName"));
    name->setAlignment(Qt::AlignCenter);
    name->setFont(ShellStyle::font(name, TypeSize::titleLarge, QFont::DemiBold));
    layout->addWidget(name);
    note_->setObjectName(QStringLiteral("placeholderNote"));
    note_->setAlignment(Qt::AlignCenter);
    layout->addWidget(note_);
    auto* where = new QLabel(location, this);
    where->setObjectName(QStringLiteral("placeholderLocation"));
    where->setAlignment(Qt::AlignCenter);
    where->setForegroundRole(QPalette::PlaceholderText);
    where->setTextFormat(Qt::PlainText);
    layout->addWidget(where);
    layout->addStretch();
    // Gives the note its first text, as no language change need come before the page shows.
    retranslate();
}

void PlaceholderScreen::retranslate() { note_->setText(orvo::tr(QStringLiteral("Coming soon"))); }

void PlaceholderScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

}  // namespace orvo
