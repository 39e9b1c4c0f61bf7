/*
 * Turns the factories registered for a slot into widgets: buildParts calls them in turn and keeps
 * each result that is not null, and addParts puts those widgets into a layout, passing the
 * layout's parent widget as their parent.
 */
#include "bookings/ui/part_host.h"

#include "shell/registry.h"

#include <QBoxLayout>
#include <QWidget>

namespace orvo {

QList<QWidget*> buildParts(QLatin1StringView slot, const QVariant& context, QWidget* parent)
{
    QList<QWidget*> widgets;
    for (const PartFactory& factory : Registry::instance().parts(QString(slot))) {
        if (!factory) continue;
        if (QWidget* widget = factory(context, parent)) widgets.append(widget);
    }
    return widgets;
}

int addParts(QBoxLayout* layout, QLatin1StringView slot, const QVariant& context)
{
    const QList<QWidget*> widgets = buildParts(slot, context, layout->parentWidget());
    for (QWidget* widget : widgets) layout->addWidget(widget);
    return int(widgets.size());
}

}  // namespace orvo
