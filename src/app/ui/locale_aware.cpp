/*
 * Holds one content widget made by a builder function, replaces it at each LanguageChange event
 * and passes on the size hints of whatever content it holds.
 */
#include "ui/locale_aware.h"

#include <QEvent>

#include <QVBoxLayout>

namespace orvo {

LocaleAware::LocaleAware(ContentBuilder builder, QWidget* parent) : QWidget(parent), builder_(std::move(builder))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build();
}

void LocaleAware::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    build();
    emit rebuilt();
}

void LocaleAware::build()
{
    if (content_) {
        // Hidden at once so that old and new never show together, but deleted later, since the old
        // content may still be handling the event that changed the language.
        content_->hide();
        content_->deleteLater();
    }
    content_ = builder_ ? builder_(this) : new QWidget;
    layout()->addWidget(content_);
    updateGeometry();
}

QSize LocaleAware::sizeHint() const
{
    return content_ ? content_->sizeHint() : QSize();
}

QSize LocaleAware::minimumSizeHint() const
{
    return content_ ? content_->minimumSizeHint() : QSize();
}

bool LocaleAware::hasHeightForWidth() const
{
    return content_ && content_->hasHeightForWidth();
}

int LocaleAware::heightForWidth(int width) const
{
    return content_ ? content_->heightForWidth(width) : -1;
}

}  // namespace orvo
