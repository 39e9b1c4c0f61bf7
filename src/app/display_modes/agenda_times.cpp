/*
 * Turns agenda times into minutes of the day and back, and unpacks the agenda's lists. Odd time
 * texts are tolerated and give a number, whereas a list of the wrong shape throws.
 */
#include "display_modes/agenda_times.h"

#include "core/api_errors.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace orvo::agenda_times {

namespace {
// Text too large for an int also fails the conversion and gives 0.
int wholeNumberOr0(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}
}  // namespace

int minuteOfDay(const QString& time)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    const qint64 hour = wholeNumberOr0(parts.value(0));
    const qint64 minute = parts.size() > 1 ? wholeNumberOr0(parts.at(1)) : 0;
    // A time from outside far beyond a day ("625876692:00") stays far beyond it, with room left
    // for the minutes callers add to it.
    constexpr qint64 kFar = std::numeric_limits<int>::max() / 4;
    // The product is taken in 64 bits, where the hour times 60 cannot overflow, and clamped before
    // narrowing to int.
    return int(std::clamp(hour * 60 + minute, -kFar, kFar));
}

// Does not wrap at midnight: 1500 gives "25:00".
QString timeText(int minuteOfDay)
{
    return QStringLiteral("%1:%2")
        .arg(minuteOfDay / 60, 2, 10, QLatin1Char('0'))
        .arg(minuteOfDay % 60, 2, 10, QLatin1Char('0'));
}

QList<QJsonObject> agendaList(const QJsonObject& reply, QLatin1StringView key)
{
    const QJsonValue list = reply.value(key);
    if (list.isUndefined() || list.isNull()) return {};
    if (!list.isArray()) throw FormatException(QString(key) + QStringLiteral(" is not a list"));
    QList<QJsonObject> objects;
    const QJsonArray items = list.toArray();
    objects.reserve(items.size());
    // One bad entry throws away the whole list; no partial result is returned.
    for (const QJsonValue& item : items) {
        if (!item.isObject()) throw FormatException(QString(key) + QStringLiteral(" holds an entry that is not an object"));
        objects.append(item.toObject());
    }
    return objects;
}

}  // namespace orvo::agenda_times
