#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

namespace orvo {

// Instants shown as local wall-clock time with the system's time zone read once. QDateTime's own
// toLocalTime() asks the C library, which looks at the zone file again on every call: over
// thousands of dates that is most of the time spent. Keep one LocalTimes per pass (a list being
// laid out, a frame being painted); a new one follows a change of the system's zone.
class LocalTimes {
public:
    LocalTimes();
    explicit LocalTimes(const QTimeZone& zone);

    // The instant's local date and time, held as a plain (UTC-spec) date-time: read its date()
    // and time() only. An instant already held as local time is returned as it is.
    QDateTime wallClock(const QDateTime& instant) const;
    QDate day(const QDateTime& instant) const { return wallClock(instant).date(); }
    QTime time(const QDateTime& instant) const { return wallClock(instant).time(); }
    // "HH:mm" in local time.
    QString hoursMinutes(const QDateTime& instant) const;

private:
    QTimeZone zone_;
};

}  // namespace orvo
