#pragma once

#include <QDate>
#include <QString>

namespace orvo {

// The two fixed date formats of the wire ("yyyy-MM-dd" and "yyyy-MM"), with Western digits
// whatever the chosen language.
class MachineDate {
public:
    static QString date(const QDate& day);
    static QString month(const QDate& day);
    // Invalid dates for text that does not fit the format.
    static QDate parseDate(const QString& text);
};

}  // namespace orvo
