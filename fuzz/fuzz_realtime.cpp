// The realtime channel's text messages (RealtimeService::readMessage) and the live updates the
// listeners make of them: a notification entry, the agenda's held month, the details drawer's
// booking and a room booking record. Input: one message as the socket delivers it.
#include "fuzz_support.h"
#include "bookings/booking_details_state.h"
#include "calendar/agenda.h"
#include "notifications/app_notification.h"
#include "notifications/realtime_service.h"
#include "rooms/room_booking_record.h"

using namespace orvo;

// Decodes one text message and follows it to the code that would consume it. A message without a
// list is read as a notification; otherwise the list value picks the booking, deletion or room
// path. Each path first checks that the value has the JSON type its consumer needs, an object or,
// for a deletion, a string. Booking updates go to both the agenda and the details drawer, which
// must agree with the decoder.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

namespace {

using List = RealtimeService::List;

void bookingEvent(const QJsonObject& json)
{
    std::optional<Booking> booking;
    // A refused booking is no failure here: the optional stays empty, the agenda part is skipped,
    // and the drawer is then expected to refuse the same object.
    try {
        booking = Booking::fromJson(json);
    } catch (const FormatException&) {
    }
    // The agenda of the booking's month (or of a fixed one), holding a booking of the same id.
    const QDate month = booking && booking->date.isValid() ? QDate(booking->date.date().year(), booking->date.date().month(), 1)
                                                          : QDate(2025, 3, 1);
    // The list starts with a copy of the incoming booking, so the update meets an entry with its
    // own id. One entry afterwards, or none, is accepted; two means it was added beside the old
    // one.
    QList<Booking> held;
    if (booking) {
        Booking same = *booking;
        held.append(same);
        (void)agenda::applyUpdate(held, *booking, month);
        if (held.size() > 1) fuzz::failure("a live update doubled a booking in the agenda");
        (void)agenda::daysOf(held, month, QDate(2025, 3, 12));
    }
    // When decoding failed, the raw "id" is used, so the drawer is still opened on the booking the
    // message names.
    BookingDetailsState drawer(booking ? booking->id : json.value(QLatin1StringView("id")).toString());
    const bool replaced = drawer.applyLiveUpdate(json);
    if (replaced != booking.has_value()) fuzz::failure("the drawer and the decoder disagree on a live booking");
}

void roomEvent(const QJsonObject& record)
{
    using namespace room_booking_record;
    const QString status = statusOf(record);
    (void)statusLabel(status);
    (void)stepIndex(status);
    (void)roomText(record);
    (void)createdText(record);
    (void)shareText(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // fromUtf8 puts replacement characters in place of invalid bytes, so any input becomes a text
    // that readMessage can be given.
    const std::optional<RealtimeService::Message> message = RealtimeService::readMessage(QString::fromUtf8(fuzz::bytes(data, size)));
    if (!message) return 0;
    if (!message->list) {
        if (!message->value.isObject()) fuzz::failure("a notification without its object");
        fuzz::refusesOnlyWithFormatErrors([&] { (void)AppNotification::fromJson(message->value.toObject()); });
        return 0;
    }
    switch (*message->list) {
    case List::BookingCreated:
    case List::BookingUpdated:
    case List::BookingApproved:
        if (!message->value.isObject()) fuzz::failure("a booking event without its object");
        bookingEvent(message->value.toObject());
        break;
    case List::BookingDeleted: {
        if (!message->value.isString()) fuzz::failure("a deletion without its id");
        QList<Booking> held;
        (void)agenda::applyDelete(held, message->value.toString());
        // The drawer has the deleted booking's own id but was given no booking, so even a matching
        // deletion must not close it.
        const BookingDetailsState drawer(message->value.toString());
        if (drawer.closesOnDeletion(message->value.toString())) fuzz::failure("a drawer that never loaded closed");
        break;
    }
    case List::RoomBookingChanged:
        if (!message->value.isObject()) fuzz::failure("a room event without its object");
        roomEvent(message->value.toObject());
        break;
    }
    return 0;
}
