#pragma once

#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace orvo {

// The hours of a booking day: a start and an end time of day, without a date. A window is tested,
// never corrected: isValid() and outsideBusinessHours() are independent of each other.
class TimeWindow {
public:
    // Business hours: 08:00 to 19:00, both ends included.
    static constexpr int kBusinessStartMinute = 8 * 60;
    static constexpr int kBusinessEndMinute = 19 * 60;

    TimeWindow(QTime start, QTime end) : start_(start), end_(end) {}

    QTime start() const { return start_; }
    QTime end() const { return end_; }
    // End minus start in minutes; zero or negative when the end is not after the start (a window
    // that would end after midnight cannot be expressed and reads as invalid).
    int minutes() const;
    bool isValid() const { return minutes() > 0; }
    // False only when the start is at 08:00 or later and the end at 19:00 or earlier.
    bool outsideBusinessHours() const;
    // "HH:mm", as times travel in a booking request.
    QString startText() const { return hhmm(start_); }
    QString endText() const { return hhmm(end_); }

    TimeWindow withStart(QTime start) const { return {start, end_}; }
    TimeWindow withEnd(QTime end) const { return {start_, end}; }

    // Windows are equal when their starts and their ends fall on the same minutes of the day.
    bool operator==(const TimeWindow& other) const;

    // Hour and minute, each padded to two digits, joined by ":" (00:00 for midnight).
    static QString hhmm(QTime time);
    static int minuteOfDay(QTime time) { return time.hour() * 60 + time.minute(); }

private:
    QTime start_;
    QTime end_;
};

size_t qHash(const TimeWindow& window, size_t seed = 0);

// One of the three ready-made windows a day's hours can be picked from.
struct TimePreset {
    QString (*label)();  // the label in the current language
    TimeWindow window;
    QString icon;  // icon glyph name
};

// Morning 09:00-13:00, Afternoon 14:00-18:00, All day 08:00-19:00, in that order.
const QList<TimePreset>& timePresets();
// The first preset whose window starts and ends on the same minutes as `window`; none otherwise.
std::optional<TimePreset> matchingPreset(const TimeWindow& window);

}  // namespace orvo
