#pragma once

#include "bookings/booking.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// How the booking details word a booking's values. Nothing here fails.
class BookingDetailsFormat {
public:
    // "INNOVATION_EXCHANGE" → "Innovation Exchange", "BFSI" → "Bfsi". Not looked up.
    static QString formatEnum(const QString& name);
    // "HH:mm" plus whole hours on a 24-hour clock; an hour that does not read as 0..24 counts as 9,
    // a missing minute or one that does not read as 0..59 as 0 ("23:00" + 2 → "01:00").
    static QString addHours(const QString& start, int hours);
    // Hours of a VisitDuration name; any other name, and none, counts 2.
    static int durationHours(const std::optional<QString>& durationName);
    // "All day" (translated) for 08:00–19:00, otherwise "start – end" as stored; without an end
    // time the end is the start plus the duration's hours.
    static QString scheduleText(const Booking& booking);
    // A card's line: "MMM d • start", in the language's digits.
    static QString whenText(const Booking& booking);
    // Why an open booking is in review, translated; none for a closed booking or an unknown code.
    static std::optional<QString> reviewReasonText(const Booking& booking);
    static std::optional<QString> reviewReasonText(BookingStatus status, const std::optional<QString>& reviewReason);
    // The booking's length in minutes: end − start when both read and the end is later, otherwise
    // the duration's hours × 60.
    static int bookingMinutes(const Booking& booking);
    // Whether the booking takes whole days (an event, an innovation exchange, a hackathon).
    static bool takesWholeDays(const Booking& booking);
    // First letters of the first and last words, upper case; "?" for a blank name.
    static QString initials(const QString& name);
    // An instant or a date in a date pattern ("MMM d, yyyy", "dddd, MMMM d, yyyy"), as received
    // (no change of zone), with month and weekday names of the chosen language.
    static QString formatDate(const QDateTime& when, const QString& pattern);
    // What "Share Booking" hands to the system: the text and the subject; `origin` is the public
    // web site's origin.
    static QString shareText(const Booking& booking, const QString& origin);
    static QString shareSubject(const Booking& booking);
    // The link of a booking on the public web site.
    static QString shareLink(const Booking& booking, const QString& origin);
};

}  // namespace orvo
