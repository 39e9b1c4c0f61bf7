/*
 * Registers the HTTP routes for room bookings: listing, availability, booking, review,
 * rescheduling, editing and cancelling. The bookings are JSON records in
 * backend.data().roomBookings, and the handlers change them in place through the pointer that
 * roomFor or heldRoomFor returns once the booking is found and the user is allowed. Since there is
 * no separate save step, a handler must finish its checks before its first write. Changes to an
 * existing booking end in changed(), which stamps, audits and publishes the record and builds the
 * answer; a new booking does this in its own handler.
 */
#include "room_endpoints.h"

#include "endpoint_support.h"
#include "notification_endpoints.h"
#include "realtime_events.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonArray>
#include <QTime>
#include <QUrl>

#include <algorithm>
#include <variant>

namespace orvo::standin {

using namespace Qt::StringLiterals;
using namespace support;

namespace {

// Statuses from which a booking can be approved.
const QStringList kAwaiting{u"PENDING"_s, u"NEED_EDIT"_s, u"NEED_RESCHEDULE"_s};
// Statuses that occupy the room: kAwaiting plus APPROVED. The clash checks for new times, the
// availability list and heldRoomFor all rely on this set, so a status added here blocks slots and
// stays open to changes.
const QStringList kHolding{u"PENDING"_s, u"NEED_EDIT"_s, u"NEED_RESCHEDULE"_s, u"APPROVED"_s};
// Opening hours in minutes since midnight, the unit minutesOf returns: 480 and 1260.
constexpr int kOpens = 8 * 60;
constexpr int kCloses = 21 * 60;

// Minutes since midnight, or -1 for anything but a valid HH:mm: "08:30" gives 510, while "8:30"
// fails on its length and "24:00" on its value.
int minutesOf(const QString& time)
{
    if (time.size() != 5)
        return -1;
    const QTime t = QTime::fromString(time, u"HH:mm"_s);
    return t.isValid() ? t.hour() * 60 + t.minute() : -1;
}

bool isOwner(const StandInUser& user, const QJsonObject& room)
{
    return room.value(u"bookedById"_s).toString() == user.id;
}

// The room's name for messages: "AGILE_SPACE" becomes "AGILE SPACE". replace works on the local
// copy, not on the record.
QString label(const QJsonObject& room)
{
    QString name = room.value(u"room"_s).toString();
    return name.replace(u'_', u' ');
}

// Another booking of the same room that holds an overlapping span of the same day.
const QJsonObject* clashWith(StandInBackend& backend, const QJsonObject& candidate, const QStringList& statuses)
{
    const int start = minutesOf(candidate.value(u"startTime"_s).toString());
    const int end = minutesOf(candidate.value(u"endTime"_s).toString());
    for (const QJsonObject& r : backend.data().roomBookings.all()) {
        // Skipping the candidate's own id lets a booking be approved, or moved to a time that
        // overlaps its present one, without clashing with itself.
        if (r.value(u"id"_s) == candidate.value(u"id"_s) || !statuses.contains(r.value(u"status"_s).toString()))
            continue;
        // Ends are exclusive. Against a stored 09:00-10:00 (540 to 600), a candidate 10:00-11:00
        // (600 to 660) passes, since 600 < 600 is false; 09:30-10:30 (570 to 630) clashes, since
        // 540 < 630 and 570 < 600. Rooms and dates must match as text, which works because
        // checkSpan admits only one date form.
        if (r.value(u"room"_s) == candidate.value(u"room"_s) && r.value(u"date"_s) == candidate.value(u"date"_s)
            && minutesOf(r.value(u"startTime"_s).toString()) < end && start < minutesOf(r.value(u"endTime"_s).toString()))
            return &r;
    }
    return nullptr;
}

// Checks date and span of a request; nullopt when they are fine.
std::optional<Response> checkSpan(const QJsonObject& body)
{
    const QString date = body.value(u"date"_s).toString();
    // A missing or non-string value reads as an empty string, so it is refused here too. The
    // length check keeps the text in the fixed width that sorting and comparing dates rely on.
    if (date.size() != 10 || !QDate::fromString(date, u"yyyy-MM-dd"_s).isValid())
        return badRequest(u"date must be yyyy-MM-dd"_s);
    const int start = minutesOf(body.value(u"startTime"_s).toString());
    const int end = minutesOf(body.value(u"endTime"_s).toString());
    // This must come before the order check, which would otherwise compare the -1 of an unreadable
    // time.
    if (start < 0 || end < 0)
        return badRequest(u"startTime and endTime must be HH:mm"_s);
    if (end <= start)
        return badRequest(u"The end must come after the start"_s);
    // Both limits are allowed themselves: 08:00 (480) to 21:00 (1260) passes, a start at 07:59
    // (479) does not. As the end is known to follow the start, one limit for each is enough.
    if (start < kOpens || end > kCloses)
        return badRequest(u"Rooms can be booked from 08:00 to 21:00"_s);
    return std::nullopt;
}

using Found = std::variant<QJsonObject*, Response>;

Found roomFor(StandInBackend& backend, const Request& request, const StandInUser& user, bool staffOnly)
{
    QJsonObject* room = backend.data().roomBookings.find(request.params.value(u"id"_s));
    if (!room)
        return notFound(u"Room booking"_s);
    // With staffOnly even the owner is refused unless they are staff; without it, staff or the
    // owner may go on. A booking that does not exist is answered before this, as not found.
    if (staffOnly ? !isStaff(user) : !isStaff(user) && !isOwner(user, *room))
        return forbidden();
    return room;
}

// roomFor, and a booking that no longer holds its room (a status outside kHolding) is refused with
// `closedMessage`.
Found heldRoomFor(StandInBackend& backend, const Request& request, const StandInUser& user, bool staffOnly,
                  const QString& closedMessage)
{
    Found found = roomFor(backend, request, user, staffOnly);
    // A refusal has to be passed on first: std::get below would throw when the variant holds a
    // Response.
    if (std::holds_alternative<Response>(found))
        return found;
    if (!kHolding.contains(std::get<QJsonObject*>(found)->value(u"status"_s).toString()))
        return badRequest(closedMessage);
    return found;
}

// Notifies the person who booked, and does nothing when their account no longer resolves. The id
// is percent-encoded for the link's query but goes plain into the JSON data.
void tellOwner(StandInBackend& backend, const QJsonObject& room, const QString& type, const QString& title, const QString& message)
{
    const QString owner = room.value(u"bookedById"_s).toString();
    if (!backend.auth().user(owner))
        return;
    const QString id = room.value(u"id"_s).toString();
    NotificationEndpoints::notify(backend, owner,
                                  {type, title, message, {},
                                   u"/app/my-bookings?roomBookingId="_s + QString::fromLatin1(QUrl::toPercentEncoding(id)),
                                   u"USER"_s, {}, QJsonObject{{u"roomBookingId"_s, id}}});
}

void tellStaff(StandInBackend& backend, const QJsonObject& room, const QString& type, const QString& title, const QString& message)
{
    const QString id = room.value(u"id"_s).toString();
    // One notification per role, each linking to the list of pending bookings and not to the
    // owner's own list.
    for (const QString& role : {u"ADMIN"_s, u"MANAGER"_s}) {
        NotificationEndpoints::notifyRole(backend, role,
                                          {type, title, message, {},
                                           u"/app/pending?roomBookingId="_s + QString::fromLatin1(QUrl::toPercentEncoding(id)), {}, {},
                                           QJsonObject{{u"roomBookingId"_s, id}}});
    }
}

// The last step of each change to an existing booking. It must run after all other writes, because
// the copy made by shown() is what both the realtime event and the answer carry; a field set later
// would be in the store but missing from both.
Response changed(StandInBackend& backend, QJsonObject& room, const StandInUser& user, const QString& what)
{
    room.insert(u"updatedAt"_s, isoNow());
    recordAudit(backend, &user, u"UPDATE"_s, u"ROOM_BOOKING"_s, room.value(u"id"_s).toString(), what);
    const QJsonObject shown = RoomEndpoints::shown(backend, room);
    RealtimeEvents::roomBookingUpdated(backend, shown);
    return Response::json(QJsonObject{{u"booking"_s, shown}});
}

// Missing, non-string and empty values all count as not given. The text is not trimmed, so a
// string of blanks is still a text.
std::optional<QString> optionalText(const QJsonObject& body, const QString& key)
{
    const QJsonValue v = body.value(key);
    return v.isString() && !v.toString().isEmpty() ? std::optional<QString>(v.toString()) : std::nullopt;
}

} // namespace

// Largest number of attendees. An unknown room gives 0, so the check "from 1 to capacity" then
// refuses every number.
int RoomEndpoints::capacityOf(const QString& room)
{
    if (room == u"AGILE_SPACE"_s)
        return 10;
    if (room == u"BRIEFING_ROOM"_s)
        return 15;
    if (room == u"CONFERENCE_ROOM"_s)
        return 20;
    if (room == u"THINKING_SPACE"_s)
        return 30;
    return 0;
}

// The form of a booking that clients see. Owner name and capacity are added to a copy at each
// call, so they follow the current user data and never get into the stored record.
QJsonObject RoomEndpoints::shown(StandInBackend& backend, const QJsonObject& roomBooking)
{
    QJsonObject out = roomBooking;
    const QString owner = roomBooking.value(u"bookedById"_s).toString();
    const StandInUser* user = backend.auth().user(owner);
    out.insert(u"bookedBy"_s, QJsonObject{{u"id"_s, owner}, {u"name"_s, user ? user->name : u"Unknown"_s}});
    out.insert(u"capacity"_s, capacityOf(roomBooking.value(u"room"_s).toString()));
    return out;
}

// The handlers capture `backend` by reference, so it has to outlive the routes installed here.
// signedIn wraps each of them and hands it the user.
void RoomEndpoints::install(StandInBackend& backend)
{
    backend.route("GET", u"/api/rooms"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        // Staff see all bookings unless they ask for mine=true; others get only their own,
        // whatever they ask.
        const bool mine = request.queryValue(u"mine"_s) == u"true"_s || !isStaff(user);
        QList<QJsonObject> list = backend.data().roomBookings.filtered([&](const QJsonObject& r) { return !mine || isOwner(user, r); });
        // Date and time have a fixed width with the larger unit first, so comparing the joined
        // text orders by time. Bookings with the same start keep the order in which the store gave
        // them.
        std::stable_sort(list.begin(), list.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(u"date"_s).toString() + a.value(u"startTime"_s).toString()
                < b.value(u"date"_s).toString() + b.value(u"startTime"_s).toString();
        });
        QJsonArray out;
        for (const QJsonObject& r : list)
            out.append(shown(backend, r));
        return Response::json(QJsonObject{{u"bookings"_s, out}});
    }));

    backend.route("GET", u"/api/rooms/availability/{date}"_s, signedIn(backend, [&backend](const Request& request, StandInUser&) {
        const QString date = request.params.value(u"date"_s);
        if (date.size() != 10 || !QDate::fromString(date, u"yyyy-MM-dd"_s).isValid())
            return badRequest(u"Invalid date"_s);
        QJsonArray availability;
        // Each room is listed, with an empty bookedSlots when nothing is booked that day.
        for (const QString& room : kRooms) {
            QJsonArray bookedSlots;
            for (const QJsonObject& r : backend.data().roomBookings.all()) {
                // Bookings still under review are shown as taken too, matching the clash check
                // that a new booking has to pass.
                if (r.value(u"room"_s).toString() != room || r.value(u"date"_s).toString() != date
                    || !kHolding.contains(r.value(u"status"_s).toString()))
                    continue;
                const StandInUser* owner = backend.auth().user(r.value(u"bookedById"_s).toString());
                // This route has no owner or staff check, so the fields are picked one by one
                // instead of sending the whole record.
                bookedSlots.append(QJsonObject{{u"id"_s, r.value(u"id"_s)}, {u"startTime"_s, r.value(u"startTime"_s)},
                                         {u"endTime"_s, r.value(u"endTime"_s)}, {u"status"_s, r.value(u"status"_s)},
                                         {u"purpose"_s, r.value(u"purpose"_s)},
                                         {u"bookedByName"_s, owner ? owner->name : u"Unknown"_s}});
            }
            availability.append(QJsonObject{{u"room"_s, room}, {u"capacity"_s, capacityOf(room)}, {u"bookedSlots"_s, bookedSlots}});
        }
        return Response::json(QJsonObject{{u"date"_s, date}, {u"availability"_s, availability}});
    }));

    backend.route("GET", u"/api/rooms/{id}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = roomFor(backend, request, user, false);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        // The booking itself is the answer here, not wrapped in a "booking" field as in the
        // answers to changes.
        return Response::json(shown(backend, *std::get<QJsonObject*>(found)));
    }));

    backend.route("POST", u"/api/rooms"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        const QJsonObject body = request.jsonObject();
        const QString room = body.value(u"room"_s).toString();
        // Checked first, so that capacityOf below is asked only about a listed room.
        if (!kRooms.contains(room))
            return badRequest(u"Unknown room"_s);
        if (const std::optional<Response> refused = checkSpan(body))
            return *refused;
        const QString purpose = body.value(u"purpose"_s).toString().trimmed();
        if (purpose.isEmpty())
            return badRequest(u"purpose is required"_s);
        const QJsonValue attendees = body.value(u"attendees"_s);
        // toInt gives 0 for a number with a fraction, so 2.5 fails the lower limit. For
        // AGILE_SPACE, 1 to 10 pass and 11 is refused.
        if (!attendees.isDouble() || attendees.toInt() < 1 || attendees.toInt() > capacityOf(room))
            return badRequest(u"attendees must be from 1 to %1"_s.arg(capacityOf(room)));
        const QString now = isoNow();
        // Staff and the venue's own kiosk and watch book straight away; requests of others wait for review.
        const bool direct = isStaff(user) || actsAs(user, {u"KIOSK"_s});
        // Built in full before the clash check but stored only after it, so a refused request
        // leaves no booking behind. `vertical` is optional and becomes null unless it is a string.
        QJsonObject record{{u"id"_s, backend.data().newId(u"rb"_s)},
                           {u"room"_s, room},
                           {u"date"_s, body.value(u"date"_s)},
                           {u"startTime"_s, body.value(u"startTime"_s)},
                           {u"endTime"_s, body.value(u"endTime"_s)},
                           {u"purpose"_s, purpose},
                           {u"attendees"_s, attendees.toInt()},
                           {u"vertical"_s, body.value(u"vertical"_s).isString() ? body.value(u"vertical"_s) : QJsonValue::Null},
                           {u"status"_s, direct ? u"APPROVED"_s : u"PENDING"_s},
                           {u"reviewReason"_s, direct ? QJsonValue(QJsonValue::Null) : QJsonValue(u"NEW"_s)},
                           {u"bookedById"_s, user.id},
                           {u"createdAt"_s, now},
                           {u"updatedAt"_s, now}};
        // A request that still awaits review blocks the slot as well, so a second one for an
        // overlapping time gets a 409 even from staff.
        if (clashWith(backend, record, kHolding))
            return Response::error(409, u"The room is already booked at that time"_s);
        // Stored before anyone is told, so that a client that reloads on the notification or event
        // finds the booking.
        backend.data().roomBookings.add(record);
        recordAudit(backend, &user, u"CREATE"_s, u"ROOM_BOOKING"_s, record.value(u"id"_s).toString(),
                    u"%1 booked on %2 %3-%4"_s.arg(label(record), record.value(u"date"_s).toString(),
                                                   record.value(u"startTime"_s).toString(), record.value(u"endTime"_s).toString()));
        // A direct booking is already approved, so there is nothing for staff to review.
        if (!direct)
            tellStaff(backend, record, u"BOOKING_UNDER_REVIEW"_s, u"New room booking"_s,
                      u"%1 asked for the %2 on %3"_s.arg(user.name, label(record), record.value(u"date"_s).toString()));
        const QJsonObject out = shown(backend, record);
        RealtimeEvents::roomBookingCreated(backend, out);
        return Response::json(QJsonObject{{u"id"_s, record.value(u"id"_s)}, {u"booking"_s, out}}, 201);
    }));

    backend.route("POST", u"/api/rooms/{id}/approve"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        // roomFor and not heldRoomFor, because the check below is narrower: it refuses an approved
        // booking as well as a closed one.
        Found found = roomFor(backend, request, user, true);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& room = *std::get<QJsonObject*>(found);
        if (!kAwaiting.contains(room.value(u"status"_s).toString()))
            return badRequest(u"Only a booking that awaits review can be approved"_s);
        // Only approved bookings stand in the way here; an overlapping one that is still under
        // review does not stop the approval.
        if (clashWith(backend, room, {u"APPROVED"_s}))
            return Response::error(409, u"The room is already booked at that time"_s);
        room.insert(u"status"_s, u"APPROVED"_s);
        room.insert(u"reviewReason"_s, QJsonValue::Null);
        tellOwner(backend, room, u"BOOKING_APPROVED"_s, u"Room booking approved"_s,
                  u"%1 on %2 is confirmed"_s.arg(label(room), room.value(u"date"_s).toString()));
        return changed(backend, room, user, u"Room booking approved"_s);
    }));

    // Both routes do the same with different status, field and texts. `edit` is captured by value,
    // as the loop variable is gone by the time a request arrives.
    for (const QString& kind : {u"request-edit"_s, u"request-reschedule"_s}) {
        const bool edit = kind == u"request-edit"_s;
        backend.route("POST", u"/api/rooms/{id}/"_s + kind, signedIn(backend, [&backend, edit](const Request& request, StandInUser& user) {
            Found found = heldRoomFor(backend, request, user, true, u"The booking is closed"_s);
            if (auto* refused = std::get_if<Response>(&found))
                return *refused;
            QJsonObject& room = *std::get<QJsonObject*>(found);
            const std::optional<QString> message = optionalText(request.jsonObject(), u"message"_s);
            // An approved booking can be sent back too. It then needs a new approval, but keeps
            // its slot, since both statuses are in kHolding.
            room.insert(u"status"_s, edit ? u"NEED_EDIT"_s : u"NEED_RESCHEDULE"_s);
            room.insert(edit ? u"editRequestMessage"_s : u"rescheduleRequestMessage"_s,
                        message ? QJsonValue(*message) : QJsonValue::Null);
            // Without a message from the reviewer the owner gets the room and date instead.
            tellOwner(backend, room, edit ? u"BOOKING_NEED_EDIT"_s : u"BOOKING_NEED_RESCHEDULE"_s,
                      edit ? u"Changes requested"_s : u"New time requested"_s,
                      message.value_or(u"%1 on %2"_s.arg(label(room), room.value(u"date"_s).toString())));
            return changed(backend, room, user, edit ? u"Room booking edit requested"_s : u"Room booking new time requested"_s);
        }));
    }

    backend.route("POST", u"/api/rooms/{id}/reschedule"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = heldRoomFor(backend, request, user, false, u"The booking is closed"_s);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& room = *std::get<QJsonObject*>(found);
        const QJsonObject body = request.jsonObject();
        if (const std::optional<Response> refused = checkSpan(body))
            return *refused;
        // The new time is tried on a copy, so a clash leaves the stored booking as it was. The
        // copy keeps the id, so clashWith passes over the stored original: 09:00-10:00 can move to
        // 09:30-10:30.
        QJsonObject moved = room;
        for (const QString& key : {u"date"_s, u"startTime"_s, u"endTime"_s})
            moved.insert(key, body.value(key));
        if (clashWith(backend, moved, kHolding))
            return Response::error(409, u"The room is already booked at that time"_s);
        // Read from `room`, which still has the old time until the assignment below. Only one
        // earlier time is kept: moving again overwrites it.
        moved.insert(u"previousDate"_s, room.value(u"date"_s));
        moved.insert(u"previousStartTime"_s, room.value(u"startTime"_s));
        moved.insert(u"previousEndTime"_s, room.value(u"endTime"_s));
        // A moved booking goes back to review, even an approved one and even when staff move it.
        moved.insert(u"status"_s, u"PENDING"_s);
        moved.insert(u"reviewReason"_s, u"RESCHEDULED"_s);
        // The new time answers the reviewer's request, so its message is dropped.
        moved.remove(u"rescheduleRequestMessage"_s);
        // `room` refers to the stored record, so this assignment is what saves the move.
        room = moved;
        tellStaff(backend, room, u"BOOKING_RESCHEDULED"_s, u"Room booking rescheduled"_s,
                  u"%1 moved to %2 %3"_s.arg(label(room), room.value(u"date"_s).toString(), room.value(u"startTime"_s).toString()));
        return changed(backend, room, user, u"Room booking rescheduled"_s);
    }));

    backend.route("PATCH", u"/api/rooms/{id}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = heldRoomFor(backend, request, user, false, u"The booking is closed"_s);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& room = *std::get<QJsonObject*>(found);
        const QJsonObject body = request.jsonObject();
        const QJsonValue attendees = body.value(u"attendees"_s);
        // Undefined means the key is missing, and the field then stays as it is; an explicit null
        // is refused. Both fields are checked before either is written, so a refused edit changes
        // nothing.
        if (!attendees.isUndefined()
            && (!attendees.isDouble() || attendees.toInt() < 1 || attendees.toInt() > capacityOf(room.value(u"room"_s).toString())))
            return badRequest(u"attendees must fit the room"_s);
        const QJsonValue purpose = body.value(u"purpose"_s);
        if (!purpose.isUndefined() && (!purpose.isString() || purpose.toString().trimmed().isEmpty()))
            return badRequest(u"purpose must not be empty"_s);
        // After the checks above, a string here means that a new purpose was sent and is not
        // blank.
        if (purpose.isString())
            room.insert(u"purpose"_s, purpose.toString().trimmed());
        if (attendees.isDouble())
            room.insert(u"attendees"_s, attendees.toInt());
        if (room.value(u"status"_s).toString() == u"NEED_EDIT"_s) {
            // The edit answers the reviewer's request: the request is settled.
            room.insert(u"status"_s, u"PENDING"_s);
            room.insert(u"reviewReason"_s, u"EDIT_RESPONSE"_s);
            room.remove(u"editRequestMessage"_s);
        } else if (!isStaff(user)) {
            // The status stays as it is, so an approved booking remains approved; only
            // reviewReason records that someone other than staff changed the data.
            room.insert(u"reviewReason"_s, u"DATA_EDITED"_s);
        }
        return changed(backend, room, user, u"Room booking edited"_s);
    }));

    backend.route("POST", u"/api/rooms/{id}/cancel"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        // CANCELLED is not in kHolding, so a second cancel is refused here and the first reason
        // and time are kept.
        Found found = heldRoomFor(backend, request, user, false, u"The booking is already closed"_s);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& room = *std::get<QJsonObject*>(found);
        const std::optional<QString> reason = optionalText(request.jsonObject(), u"cancellationReason"_s);
        // The record stays in the store; the status alone frees the slot, because clash checks and
        // availability skip statuses outside kHolding.
        room.insert(u"status"_s, u"CANCELLED"_s);
        room.insert(u"cancellationReason"_s, reason ? QJsonValue(*reason) : QJsonValue::Null);
        room.insert(u"cancelledAt"_s, isoNow());
        // Owners who cancel their own booking need no notice of it. For others, the reason serves
        // as the message, or the room and date when none was given.
        if (!isOwner(user, room))
            tellOwner(backend, room, u"BOOKING_CANCELLED"_s, u"Room booking cancelled"_s,
                      reason.value_or(u"%1 on %2"_s.arg(label(room), room.value(u"date"_s).toString())));
        return changed(backend, room, user, u"Room booking cancelled"_s);
    }));
}

} // namespace orvo::standin
