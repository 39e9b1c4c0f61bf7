/*
 * Builds a centred column with a title, the requested location and a button, and leaves navigation
 * to its owner: a click only emits leaveRequested(). The title and button texts are set in
 * retranslate(), which runs at construction and again on each language change.
 */
#include "shell/ui/not_found_page.h"

#include "core/l10n/l10n.h"
#include "ui/style.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

NotFoundScreen::NotFoundScreen(const QString& location, QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), back_(new QPushButton(this))
{
    setObjectName(QStringLiteral("notFoundScreen"));
    auto* layout = new QVBoxLayout(this);
    // This stretch and the one after the button share the spare height equally, which keeps the
    // column in the vertical middle.
    layout->addStretch();
    title_->setObjectName(QStringLiteral("notFoundTitle"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(ShellStyle::font(title_, TypeSize::titleLarge, QFont::DemiBold));
    layout->addWidget(title_);
    // The location is shown as it was asked for, never interpreted as markup.
    auto* where = new QLabel(location, this);
    where->setObjectName(QStringLiteral("notFoundLocation"));
    where->setTextFormat(Qt::PlainText);
    where->setAlignment(Qt::AlignCenter);
    where->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(where);
    layout->addSpacing(16);
    back_->setObjectName(QStringLiteral("notFoundBack"));
    layout->addWidget(back_, 0, Qt::AlignCenter);
    layout->addStretch();
    connect(back_, &QPushButton::clicked, this, &NotFoundScreen::leaveRequested);
    retranslate();
}

void NotFoundScreen::retranslate()
{
    title_->setText(orvo::tr(QStringLiteral("Page not found")));
    back_->setText(orvo::tr(QStringLiteral("Go back")));
}

void NotFoundScreen::changeEvent(QEvent* event)
{
    // The location label is left out of the retranslation because it holds the address, not a
    // translated text.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

}  // namespace orvo
