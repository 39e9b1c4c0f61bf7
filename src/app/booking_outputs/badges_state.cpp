#include "booking_outputs/badges_state.h"

#include "bookings/booking.h"
#include "core/error_message.h"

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

BadgesState BadgesState::failure(const QString& bookingId, const QString& error)
{
    BadgesState state;
    state.bookingId = bookingId;
    state.status = Status::failed;
    state.error = error;
    return state;
}

}  // namespace orvo
