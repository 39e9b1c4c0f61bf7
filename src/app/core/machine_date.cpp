#include "core/machine_date.h"

#include "core/wire_format.h"

namespace orvo {

// The names screens use for the wire formats; the formatting itself lives in wire_format.
QString MachineDate::date(const QDate& day) { return wireDate(day); }
QString MachineDate::month(const QDate& day) { return wireMonth(day); }
QDate MachineDate::parseDate(const QString& text) { return parseWireDate(text); }

}  // namespace orvo
