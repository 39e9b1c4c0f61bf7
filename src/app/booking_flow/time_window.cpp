/*
 * Measures, compares and hashes booking windows by whole minutes of the day, so seconds play no
 * part, and offers the preset windows that matchingPreset searches by that same equality.
 */
#include "booking_flow/time_window.h"

#include "core/l10n/l10n.h"

#include <QHashFunctions>

namespace orvo {

int TimeWindow::minutes() const
{
    return minuteOfDay(end_) - minuteOfDay(start_);
}

bool TimeWindow::outsideBusinessHours() const
{
    // Each end is tested on its own: 18:00 to 02:00 passes as inside, so isValid() must be asked
    // as well.
    return !(minuteOfDay(start_) >= kBusinessStartMinute && minuteOfDay(end_) <= kBusinessEndMinute);
}

bool TimeWindow::operator==(const TimeWindow& other) const
{
    return minuteOfDay(start_) == minuteOfDay(other.start_) && minuteOfDay(end_) == minuteOfDay(other.end_);
}

QString TimeWindow::hhmm(QTime time)
{
    return QStringLiteral("%1:%2").arg(time.hour(), 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

// Hashes the same minutes that operator== compares, so equal windows hash alike even if their
// seconds differ.
size_t qHash(const TimeWindow& window, size_t seed)
{
    return qHashMulti(seed, TimeWindow::minuteOfDay(window.start()), TimeWindow::minuteOfDay(window.end()));
}

const QList<TimePreset>& timePresets()
{
    // The list is built once, so labels are functions that translate at each call.
    static const QList<TimePreset> presets{
        {[] { return tr(QStringLiteral("Morning")); }, TimeWindow(QTime(9, 0), QTime(13, 0)), QStringLiteral("wb_sunny")},
        {[] { return tr(QStringLiteral("Afternoon")); }, TimeWindow(QTime(14, 0), QTime(18, 0)), QStringLiteral("wb_twilight")},
        {[] { return tr(QStringLiteral("All day")); }, TimeWindow(QTime(8, 0), QTime(19, 0)), QStringLiteral("light_mode")},
    };
    return presets;
}

std::optional<TimePreset> matchingPreset(const TimeWindow& window)
{
    for (const TimePreset& preset : timePresets())
        if (preset.window == window) return preset;
    return std::nullopt;
}

}  // namespace orvo
