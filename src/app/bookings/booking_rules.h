#pragma once

#include "session/user.h"

#include <QDate>
#include <QDateTime>
#include <optional>

namespace orvo {

// The notice a booking needs: engagements and events start at least 2 business days (Monday to
// Friday; no holidays) after the day they are asked for. Administrators and managers are not held
// to it.
class BookingRules {
public:
    static constexpr int kNoticeBusinessDays = 2;

    // The day 2 business days after `date`: the following days are walked one by one and only
    // Monday to Friday count; `date` itself never counts, whatever weekday it is.
    static QDate addBusinessDays(const QDate& date);
    // The first day a booking may start on when asked on `today`.
    static QDate firstBookableDate(const QDate& today);
    // The same for the device's local calendar day now (ServiceClock), at 00:00 local time.
    static QDateTime firstBookableDate();

    // Whether the notice holds for a user acting in `role` (not for administrators and managers).
    static bool noticeApplies(UserRole role);
    // The first day a user acting in `role` may pick on `today`; nothing when any day may be picked.
    static std::optional<QDate> firstBookableDateFor(UserRole role, const QDate& today);
};

}  // namespace orvo
