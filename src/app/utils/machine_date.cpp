/*
 * Writes and reads days as 2024-03-05 and months as 2024-03 through one fixed US English locale,
 * so the user's locale cannot change the digits. A parsed month is its first day; text that does
 * not match gives an invalid date.
 */
#include "machine_date.h"

#include <QLocale>

namespace orvo {
namespace {
const QLocale& wire()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
}  // namespace

QString MachineDate::date(const QDate& day) { return wire().toString(day, QStringLiteral("yyyy-MM-dd")); }
QString MachineDate::month(const QDate& day) { return wire().toString(day, QStringLiteral("yyyy-MM")); }
QDate MachineDate::parseDate(const QString& text) { return wire().toDate(text, QStringLiteral("yyyy-MM-dd")); }
QDate MachineDate::parseMonth(const QString& text) { return wire().toDate(text, QStringLiteral("yyyy-MM")); }

}  // namespace orvo
