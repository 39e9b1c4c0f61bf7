#pragma once

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

// The public pages' requests: plain ones, without the session cookie or any other header, so that
// a visitor's link works on any device and never carries a signed-in person's session. The code
// from the address is one path segment whatever it holds ("../x?y#z" stays inside it); an empty
// code or one that reads "." or ".." fails before anything is sent. Every call waits at most 15
// seconds. A read succeeds on a 2xx status with a JSON object; a consent only on 200 (a 201 or 204
// is no proof it was recorded, and fails as "HTTP <status>"). Any other status fails with
// ApiException (the backend's "message", else "HTTP <status>"; its status() is the reply's), a
// time-out with TimeoutException,
// a network failure with NetworkException and a body that is not a JSON object with FormatException.
namespace public_client {

constexpr int kTimeoutSeconds = 15;

// GET /api/bookings/attendee/<code>: the visitor's record, its texts cut to a line's length
// (outside_text::kLineLength) on the worker that parses it.
QCoro::Task<QJsonObject> getAttendee(QString code);
// POST /api/bookings/attendee/<code>/image-rights, no body: records the visitor's consent.
QCoro::Task<void> acceptImageRights(QString code);
// GET /api/public/event/<code>: the event's record.
QCoro::Task<QJsonObject> getEvent(QString code);

// Test seam: every limit becomes `ms` (0 restores 15 seconds).
void setTimeoutForTesting(int ms);

}  // namespace public_client
}  // namespace orvo
