#pragma once

#include "bookings/booking.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo {

// The state of one booking's details drawer: the shown booking, loading and error, and which
// reply may still change it. Loads are numbered; only the reply of the load started last is
// applied, so a slow reply never overwrites a newer one. A live update of the shown booking
// replaces it at once.
class BookingDetailsState {
public:
    enum class View { spinner, error, notFound, booking };

    explicit BookingDetailsState(QString bookingId) : bookingId_(std::move(bookingId)) {}

    const QString& bookingId() const { return bookingId_; }
    View view() const;
    const std::optional<Booking>& booking() const { return booking_; }
    // The booking as the backend last sent it (for the parts of other features).
    const QJsonObject& bookingJson() const { return json_; }
    const std::optional<QString>& error() const { return error_; }
    bool loading() const { return loading_; }

    // Starts a load and gives its number. The spinner shows only while no booking is held.
    int beginLoad();
    // The reply of load `number`; false (nothing changes) when a later load was started. A reply
    // that does not read as a booking counts as a failure.
    bool finishLoad(int number, const QJsonObject& reply);
    bool failLoad(int number, const QString& message);
    // A booking-updated or booking-approved event: true when it replaced the shown booking.
    // Another booking's event and one that does not read change nothing.
    bool applyLiveUpdate(const QJsonObject& json);
    // A booking-deleted event: true when the drawer should close (its booking is shown and was
    // deleted); before the first load succeeded it is ignored.
    bool closesOnDeletion(const QString& id) const;

private:
    QString bookingId_;
    std::optional<Booking> booking_;
    QJsonObject json_;
    std::optional<QString> error_;
    bool loading_ = true;
    int lastStarted_ = 0;
};

}  // namespace orvo
