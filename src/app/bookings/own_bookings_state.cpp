/*
 * Runs the load cycle of a page and holds the lists it shows. beginLoad() admits one load at a
 * time; decode() turns the replies into a Decoded without touching the state, and finishLoad()
 * takes that in or hands over to failLoad(). Neither a success nor a final failure frees the slot:
 * endLoad() must follow, or later loads are only remembered and never started.
 */
#include "bookings/own_bookings_state.h"

#include "core/error_message.h"

#include <QByteArrayView>

#include <QLoggingCategory>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcOwnBookings, "orvo.bookings.own")

OwnBookingsState::View OwnBookingsState::view() const
{
    // The order decides: loading hides an error, and an error hides the lists. Unreadable items
    // count as content, so a reply holding nothing else shows the lists view, not the empty one.
    if (loading_) return View::spinner;
    if (error_) return View::error;
    if (open_.isEmpty() && closed_.isEmpty() && rooms_.isEmpty() && unreadable_ == 0) return View::empty;
    return View::lists;
}

QList<QJsonObject> OwnBookingsState::newRoomBookings() const
{
    QList<QJsonObject> out;
    // A room booking whose status is missing or outside the four names appears in neither this
    // bucket nor the history.
    for (const QJsonObject& r : rooms_) {
        const QString status = r.value(u"status"_s).toString();
        if (status == u"PENDING"_s || status == u"APPROVED"_s) out.append(r);
    }
    return out;
}

QList<QJsonObject> OwnBookingsState::historyRoomBookings() const
{
    QList<QJsonObject> out;
    for (const QJsonObject& r : rooms_) {
        const QString status = r.value(u"status"_s).toString();
        if (status == u"REJECTED"_s || status == u"CANCELLED"_s) out.append(r);
    }
    return out;
}

bool OwnBookingsState::beginLoad(bool quiet)
{
    // Several requests during one load collapse into a single flag, so at most one follow-up is
    // due.
    if (inFlight_) {
        pending_ = true;
        return false;
    }
    inFlight_ = true;
    // A quiet load leaves an error on screen too, until finishLoad() clears it.
    if (!quiet) {
        if (firstLoad_ && loading_) {
            error_.reset();
        } else {
            loading_ = true;
            error_.reset();
        }
    }
    return true;
}

bool OwnBookingsState::finishLoad(const QJsonObject& bookingsReply, const QJsonArray& roomBookings, QStringList* skipped)
{
    Decoded decoded = decode(bookingsReply, roomBookings);
    if (skipped) skipped->append(decoded.skipped);
    return finishLoad(std::move(decoded));
}

OwnBookingsState::Decoded OwnBookingsState::decode(const QJsonObject& bookingsReply, const QJsonArray& roomBookings)
{
    Decoded out = decoded(readBookingList(bookingsReply));
    out.rooms = roomsIn(roomBookings);
    return out;
}

OwnBookingsState::Decoded OwnBookingsState::decode(QByteArrayView bookingsReply)
{
    return decoded(readBookingList(bookingsReply));
}

OwnBookingsState::Decoded OwnBookingsState::decoded(BookingListRead read)
{
    Decoded out;
    out.json = read.json;
    out.hasList = read.hasList;
    // The list was passed by value, so its bookings can be moved out instead of copied.
    for (Booking& booking : read.bookings) (isOpen(booking.status) ? out.open : out.closed).append(std::move(booking));
    for (const BookingListRead::Unreadable& item : std::as_const(read.unreadable)) {
        try {
            // The failure was stored as an exception pointer; rethrowing it is how its text is
            // reached for the log.
            std::rethrow_exception(item.error);
        } catch (const std::exception& e) {
            qCWarning(lcOwnBookings) << "skipping an unreadable booking" << item.id << e.what();
        }
        out.skipped.append(item.id);
    }
    const auto newestFirst = [](const Booking& a, const Booking& b) { return a.updatedAt > b.updatedAt; };
    // The stable sort keeps bookings with equal update times in the reply's order.
    std::stable_sort(out.open.begin(), out.open.end(), newestFirst);
    std::stable_sort(out.closed.begin(), out.closed.end(), newestFirst);
    return out;
}

QList<QJsonObject> OwnBookingsState::roomsIn(const QJsonArray& roomBookings)
{
    QList<QJsonObject> rooms;
    for (const QJsonValue& r : roomBookings)
        if (r.isObject()) rooms.append(r.toObject());
    return rooms;
}

bool OwnBookingsState::finishLoad(Decoded decoded, bool roomsToCome)
{
    // Reported as a non-transport failure, so it is not retried. The earlier lists stay in place
    // behind the error view.
    if (!decoded.hasList) {
        failLoad(errorMessage(u"FormatException: the reply holds no list of bookings"_s), false);
        return false;
    }
    open_ = std::move(decoded.open);
    closed_ = std::move(decoded.closed);
    unreadable_ = int(decoded.skipped.size());
    if (!roomsToCome) rooms_ = std::move(decoded.rooms);
    loading_ = false;
    firstLoad_ = false;
    error_.reset();
    // The next transport failure starts again with the full number of retries.
    retries_ = 0;
    return true;
}

std::optional<int> OwnBookingsState::failLoad(const QString& message, bool transport)
{
    // The count rises before the delay is worked out, so the waits are 500, 1000 and 1500 ms, and
    // a fourth failure in a row shows the error. The slot is freed here because the retry has to
    // pass beginLoad() again; a remembered request stays remembered.
    if (transport && retries_ < kMaxRetries) {
        ++retries_;
        inFlight_ = false;
        loading_ = true;  // the retry is a normal load: the spinner shows while it waits
        return retries_ * kRetryStepMs;
    }
    error_ = message;
    loading_ = false;
    firstLoad_ = false;
    retries_ = 0;
    return std::nullopt;
}

bool OwnBookingsState::endLoad()
{
    inFlight_ = false;
    if (!pending_) return false;
    // Cleared before reporting, so one remembered request leads to one follow-up load.
    pending_ = false;
    return true;
}

bool OwnBookingsState::isTransportFailure(const QString& text)
{
    // Only the first phrase ignores case, and the two exception names count only at the start of
    // the text.
    return text.contains(u"connection abort"_s, Qt::CaseInsensitive) || text.contains(u"Connection closed"_s)
           || text.startsWith(u"SocketException"_s) || text.startsWith(u"TimeoutException"_s);
}

}  // namespace orvo
