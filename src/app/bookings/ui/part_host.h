#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QVariant>

class QBoxLayout;
class QWidget;

namespace orvo {

// Builds every part registered in `slot` (bookings/booking_parts.h) for `context`, in registration
// order, parented to `parent`; factories that return null are left out. An empty slot gives an
// empty list.
QList<QWidget*> buildParts(QLatin1StringView slot, const QVariant& context, QWidget* parent);

// The same, each added to `layout` (parented to the layout's widget); returns how many were added.
int addParts(QBoxLayout* layout, QLatin1StringView slot, const QVariant& context);

}  // namespace orvo
