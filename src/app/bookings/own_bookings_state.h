#pragma once

#include "bookings/booking.h"
#include "bookings/booking_list.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <optional>

namespace orvo {

// The state of the own-bookings page: the user's bookings in an open and a closed bucket, the
// room bookings, and the one-load-at-a-time rule (a load asked for while one runs is remembered
// once and runs quietly afterwards). Transport failures are retried three times.
class OwnBookingsState {
public:
    enum class View { spinner, error, empty, lists };
    static constexpr int kMaxRetries = 3;
    static constexpr int kRetryStepMs = 500;

    View view() const;
    bool loading() const { return loading_; }
    const std::optional<QString>& error() const { return error_; }
    // How many items of the last reply could not be read as bookings: the page shows the rest
    // and says that some could not be shown.
    int unreadableCount() const { return unreadable_; }

    // Buckets: open bookings (CREATED … NEED_RESCHEDULE) and closed ones, each newest update
    // first; room bookings of the New Requests ("PENDING", "APPROVED") and History ("REJECTED",
    // "CANCELLED") buckets in the backend's order.
    const QList<Booking>& openBookings() const { return open_; }
    const QList<Booking>& closedBookings() const { return closed_; }
    QList<QJsonObject> newRoomBookings() const;
    QList<QJsonObject> historyRoomBookings() const;

    // Asks for a load. True: start it now (the state has entered it; a normal load shows the
    // spinner, a quiet one keeps the lists). False: one is in flight; it is remembered.
    bool beginLoad(bool quiet);
    // The replies of a load. Items that do not read as bookings are left out, counted and named in
    // `skipped` (the rest still shows); a reply without a "bookings" list is a failure (false).
    bool finishLoad(const QJsonObject& bookingsReply, const QJsonArray& roomBookings, QStringList* skipped = nullptr);
    // The same in two steps: the replies read into plain values (on any thread; a large account's
    // thousands of bookings are read off the window's thread), then taken in.
    struct Decoded {
        bool json = true;  // the reply was JSON (else the load fails: ApiService::throwInvalidResponse)
        bool hasList = false;  // the reply held a "bookings" list
        QList<Booking> open, closed;
        QList<QJsonObject> rooms;
        QStringList skipped;
    };
    static Decoded decode(const QJsonObject& bookingsReply, const QJsonArray& roomBookings);
    // The bookings reply read from its bytes (readBookingList); the room bookings are added with roomsIn.
    static Decoded decode(QByteArrayView bookingsReply);
    static QList<QJsonObject> roomsIn(const QJsonArray& roomBookings);
    // With `roomsToCome` the room bookings are still being read: the ones shown stay until
    // setRoomBookings brings the new list.
    bool finishLoad(Decoded decoded, bool roomsToCome = false);
    void setRoomBookings(QList<QJsonObject> rooms) { rooms_ = std::move(rooms); }
    // A failed load. Returns the delay before a retry (a normal load) when the failure is a
    // dropped connection or a time-out and fewer than three retries were made; otherwise the
    // error view shows `message`.
    std::optional<int> failLoad(const QString& message, bool transport);
    // At the end of a load that did not start a retry: true when a quiet load is due.
    bool endLoad();

    // Whether a failure's text names a dropped connection or a time-out.
    static bool isTransportFailure(const QString& text);

private:
    static Decoded decoded(BookingListRead read);

    QList<Booking> open_, closed_;
    QList<QJsonObject> rooms_;
    bool loading_ = true;
    bool firstLoad_ = true;
    std::optional<QString> error_;
    bool inFlight_ = false;
    bool pending_ = false;
    int retries_ = 0;
    int unreadable_ = 0;
};

}  // namespace orvo
