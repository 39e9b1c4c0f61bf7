/*
 * Marks a search field with a dynamic property and finds it again by that property, so no list of
 * fields has to be kept.
 */
#include "ui/page_search.h"

#include <QLineEdit>

namespace orvo {

namespace {
const char kPageSearch[] = "orvoPageSearch";
}  // namespace

void markPageSearch(QLineEdit* field)
{
    if (field) field->setProperty(kPageSearch, true);
}

bool isPageSearch(const QWidget* widget)
{
    return widget && widget->property(kPageSearch).toBool();
}

QLineEdit* pageSearchIn(const QWidget* scope)
{
    if (!scope) return nullptr;
    // With several marked fields, the first usable one found wins.
    for (QLineEdit* field : scope->findChildren<QLineEdit*>())
        if (field->property(kPageSearch).toBool() && field->isVisible() && field->isEnabled()) return field;
    return nullptr;
}

}  // namespace orvo
