/*
 * Keeps the booking a details drawer shows and decides which replies may change it. Each load
 * takes a number that its reply must bring back, while live updates are matched by booking id
 * instead.
 */
#include "bookings/booking_details_state.h"

#include "core/error_message.h"

#include <exception>

namespace orvo {

BookingDetailsState::View BookingDetailsState::view() const
{
    // The order sets the priority: loading hides an error, and an error hides a held booking.
    if (loading_) return View::spinner;
    if (error_) return View::error;
    if (!booking_) return View::notFound;
    return View::booking;
}

int BookingDetailsState::beginLoad()
{
    if (!booking_) {
        loading_ = true;
        error_.reset();
    }
    return ++lastStarted_;
}

bool BookingDetailsState::finishLoad(int number, const QJsonObject& reply)
{
    if (number != lastStarted_) return false;
    try {
        // Parsing comes first: if it throws, the previous booking and its JSON stay together as a
        // matching pair.
        booking_ = Booking::fromJson(reply);
        json_ = reply;
        loading_ = false;
        error_.reset();
        return true;
    } catch (const std::exception& e) {
        return failLoad(number, errorMessage(e));
    }
}

bool BookingDetailsState::failLoad(int number, const QString& message)
{
    if (number != lastStarted_) return false;
    loading_ = false;
    error_ = message;
    return true;
}

bool BookingDetailsState::applyLiveUpdate(const QJsonObject& json)
{
    try {
        Booking updated = Booking::fromJson(json);
        if (updated.id != bookingId_) return false;
        booking_ = std::move(updated);
        json_ = json;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool BookingDetailsState::closesOnDeletion(const QString& id) const
{
    return booking_ && booking_->id == id;
}

}  // namespace orvo
