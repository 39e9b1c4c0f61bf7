/*
 * Turns a backend reply into the state the badges page shows, and derives the names its PDFs and
 * print jobs go by. A reply that cannot be read ends as a failed state instead of an exception, so
 * callers look at the status. The batch names draw on the first badge only.
 */
#include "booking_outputs/badges_state.h"

#include "bookings/booking.h"
#include "core/error_message.h"
#include "core/machine_date.h"

namespace orvo {

using namespace Qt::StringLiterals;

BadgesState BadgesState::fromReply(const QString& bookingId, const QJsonObject& reply)
{
    // The booking comes bare or under "booking".
    const QJsonObject json = reply.value(u"booking"_s).isObject() ? reply.value(u"booking"_s).toObject() : reply;
    BadgesState state;
    state.bookingId = bookingId;
    try {
        const Booking booking = Booking::fromJson(json);
        for (const Attendee& attendee : booking.attendees.value_or(QList<Attendee>()))
            state.badges.append(BadgeData::forAttendee(attendee, booking));
        state.status = state.badges.isEmpty() ? Status::empty : Status::ready;
    } catch (const std::exception& failure) {
        state.status = Status::failed;
        state.error = errorMessage(failure);
    }
    return state;
}

namespace {

// A name as part of a file name: blanks become "-", and so does anything a file name cannot hold.
QString fileNamePart(const QString& text, const QString& fallback)
{
    // Trimming comes first, so outer blanks vanish instead of turning into dashes: " Ana Lee/B "
    // gives "Ana-Lee-B". Each character is swapped for exactly one other, so the 80-character
    // limit still holds afterwards.
    QString part = text.trimmed().left(80);
    for (QChar& c : part)
        if (c.isSpace() || c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = u'-';
    if (part.isEmpty() || part == u"."_s || part == u".."_s) part = fallback;
    return part;
}

}  // namespace

QString BadgesState::badgeFileName(const BadgeData& badge)
{
    return u"badge-"_s + fileNamePart(badge.name, u"visitor"_s) + u".pdf"_s;
}

QString BadgesState::batchJobName() const
{
    return u"badges-"_s + fileNamePart(badges.isEmpty() ? QString() : badges.first().company, u"booking"_s);
}

QString BadgesState::batchFileName() const
{
    // Without badges, or with an invalid day, the day is left out:
    // "badges-Acme-Labs-2025-03-14.pdf" becomes "badges-Acme-Labs.pdf".
    const QDate day = badges.isEmpty() ? QDate() : badges.first().date;
    return batchJobName() + (day.isValid() ? u"-"_s + MachineDate::date(day) : QString()) + u".pdf"_s;
}

BadgesState BadgesState::failure(const QString& bookingId, const QString& error)
{
    BadgesState state;
    state.bookingId = bookingId;
    state.status = Status::failed;
    state.error = error;
    return state;
}

}  // namespace orvo
