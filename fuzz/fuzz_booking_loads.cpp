// The own-bookings page's load (OwnBookingsState.finishLoad: the bookings reply and the room
// bookings) and the details drawer's load (BookingDetailsState.finishLoad). Input: the bookings
// reply ({"bookings": [...], "roomBookings": [...]}), whose objects are also drawer replies.
#include "fuzz_support.h"
#include "bookings/booking_details_state.h"
#include "bookings/own_bookings_state.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

namespace {

// Takes a new state through one whole load in the order the page does: beginLoad, finishLoad, a
// look at the view, endLoad.
void ownBookings(const QJsonObject& reply)
{
    OwnBookingsState state;
    if (!state.beginLoad(false)) fuzz::failure("the first load did not start");
    QStringList skipped;
    // A missing roomBookings, or one that is not an array, arrives here as an empty array.
    const bool read = state.finishLoad(reply, reply.value(QLatin1StringView("roomBookings")).toArray(), &skipped);
    if (read) {
        const qsizetype shown = state.openBookings().size() + state.closedBookings().size();
        // No booking may vanish silently: if the reply lists five and two are skipped, three must
        // be shown, open and closed together. A missing list counts as zero.
        if (shown + skipped.size() != reply.value(QLatin1StringView("bookings")).toArray().size())
            fuzz::failure("bookings neither shown nor named as skipped");
        if (state.view() == OwnBookingsState::View::spinner || state.view() == OwnBookingsState::View::error)
            fuzz::failure("a read load left the spinner or the error");
        (void)state.newRoomBookings();
        (void)state.historyRoomBookings();
    } else if (state.view() != OwnBookingsState::View::error) {
        // The other half of the rule: when finishLoad answers false, the view has to be the error.
        fuzz::failure("a refused load shows no error");
    }
    (void)state.endLoad();
}

// The state is opened for the reply's own id, so the reply answers the booking that was asked for.
// An id that is missing or not a string becomes an empty one.
void drawer(const QJsonObject& reply)
{
    BookingDetailsState state(reply.value(QLatin1StringView("id")).toString());
    const int load = state.beginLoad();
    // The number from beginLoad tells finishLoad which load the reply belongs to. No other load
    // began in between, so this one is the latest and must be taken.
    if (!state.finishLoad(load, reply)) fuzz::failure("the latest load's reply was not applied");
    if (state.view() == BookingDetailsState::View::spinner) fuzz::failure("spinner after a finished load");
    if (state.booking()) {
        if (!state.closesOnDeletion(state.booking()->id)) fuzz::failure("the shown booking's deletion keeps the drawer");
        // The same booking arriving live replaces it.
        if (state.booking()->id == state.bookingId() && !state.applyLiveUpdate(reply)) fuzz::failure("a live update of the shown booking was ignored");
    } else if (!state.error()) {
        // A finished load ends with a booking or with an error; having neither would leave the
        // drawer with nothing to show.
        fuzz::failure("no booking and no error");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        ownBookings(json);
        drawer(json);
        // Elements that are not objects are passed over here, though ownBookings still counts them
        // in its total.
        for (const QJsonValue& v : json.value(QLatin1StringView("bookings")).toArray())
            if (v.isObject()) drawer(v.toObject());
    });
    return 0;
}
