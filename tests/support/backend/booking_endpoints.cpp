/*
 * Serves the booking routes: lists, single bookings, availability, the questionnaire and the
 * agenda on the reading side, and creation, edits, reviews, cancelling, deletion and rescheduling
 * on the changing side, plus a calendar file. A change runs through the same path: load the
 * booking, check rights and status, validate the body, change the stored object, then write the
 * audit entry, notify the other side and send a realtime event. Bookings are plain JSON objects in
 * the backend's store, and the pointers found there are edited in place, so checks come before the
 * first write. Derived keys such as endTime and totalDays come from BookingEndpoints::completed.
 */
#include "booking_endpoints.h"

#include "endpoint_support.h"
#include "notification_endpoints.h"
#include "realtime_events.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace orvo::standin {

using namespace Qt::StringLiterals;
using namespace support;

namespace {

// The values the status filter of the booking list accepts; anything else is answered with an
// error.
const QStringList kStatuses{u"CREATED"_s,  u"UNDER_REVIEW"_s, u"NEED_EDIT"_s, u"NEED_RESCHEDULE"_s,
                            u"APPROVED"_s, u"NOT_APPROVED"_s, u"CANCELLED"_s};
const QStringList kEngagementTypes{u"ORVO_VISIT"_s, u"INNOVATION_EXCHANGE"_s, u"HACKATHON"_s};
// The statuses a booking can be approved from. An approved booking is not among them, yet it can
// still be edited, rescheduled or cancelled, because openBookingFor applies its own, narrower test
// for closed ones.
const QStringList kOpen{u"CREATED"_s, u"UNDER_REVIEW"_s, u"NEED_EDIT"_s, u"NEED_RESCHEDULE"_s};
// Keys a client cannot set through an edit.
const QStringList kProtected{u"id"_s,         u"status"_s,       u"createdById"_s,  u"createdAt"_s,   u"updatedAt"_s,
                             u"approvedAt"_s, u"approvedById"_s, u"cancelledAt"_s,  u"cancelledById"_s,
                             u"reviewReason"_s, u"fitAssessments"_s, u"previousDate"_s, u"previousStartTime"_s};

// The text must have ten characters and also name a real day, so 2025-02-30 is refused although
// its form is right.
bool isDate(const QString& text)
{
    return text.size() == 10 && QDate::fromString(text, u"yyyy-MM-dd"_s).isValid();
}

// Hours need two digits and end at 23: 09:30 passes, 9:30 and 24:00 do not. The zero-padding
// matters because sortedByDate compares times as text.
bool isTime(const QString& text)
{
    static const QRegularExpression time(u"^([01]\\d|2[0-3]):[0-5]\\d$"_s);
    return time.match(text).hasMatch();
}

QString ownerOf(const QJsonObject& booking)
{
    return booking.value(u"createdById"_s).toString();
}

bool isOwner(const StandInUser& user, const QJsonObject& booking)
{
    return ownerOf(booking) == user.id;
}

// Decides who gets a single booking in full, contacts included. Besides the owner and staff this
// is anyone with at least one area, and the SUPPORT role; the calendar routes do not use it and
// strip the contacts instead.
bool mayView(const StandInUser& user, const QJsonObject& booking)
{
    return isOwner(user, booking) || isStaff(user) || !user.areas.isEmpty() || actsAs(user, {u"SUPPORT"_s});
}

// The id is percent-encoded so that a character such as & or a space cannot break the query: "bk
// 1" becomes bookingId=bk%201.
QString actionUrlFor(const QString& path, const QString& key, const QString& id)
{
    return path + u"?"_s + key + u"="_s + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString titleOf(const QJsonObject& booking)
{
    // The first of the three names that is not blank wins, so a booking with only a company name
    // is still titled by it. A booking with none gets the fixed title below.
    for (const QString& key : {u"organizationName"_s, u"eventName"_s, u"companyName"_s}) {
        const QString text = booking.value(key).toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return u"Orvo Visit"_s;
}

// Tells the owner, on their own tab, that something happened to the booking.
void notifyOwner(StandInBackend& backend, const QJsonObject& booking, const QString& type, const QString& title,
                 const QString& message)
{
    const QString owner = ownerOf(booking);
    // A booking may outlive its owner's account; then there is nobody to tell and the change goes
    // on without a notification.
    if (owner.isEmpty() || !backend.auth().user(owner))
        return;
    const QString id = booking.value(u"id"_s).toString();
    NotificationEndpoints::notify(backend, owner,
                                  {type, title, message, id, actionUrlFor(u"/app/my-bookings"_s, u"bookingId"_s, id),
                                   u"USER"_s});
}

void notifyStaff(StandInBackend& backend, const QJsonObject& booking, const QString& type, const QString& title,
                 const QString& message)
{
    const QString id = booking.value(u"id"_s).toString();
    // Each role is notified on its own, with a link to the pending list and not to the owner's
    // booking list.
    for (const QString& role : {u"ADMIN"_s, u"MANAGER"_s}) {
        NotificationEndpoints::notifyRole(backend, role,
                                          {type, title, message, id, actionUrlFor(u"/app/pending"_s, u"bookingId"_s, id)});
    }
}

// What users who are not staff see of bookings that are not theirs in the calendar.
QJsonObject calendarView(const QJsonObject& booking)
{
    // Works on a copy, so the stored booking keeps its contacts. Date, times, status and names
    // stay in, which is enough to show the slot as taken.
    QJsonObject out = booking;
    for (const QString& key : {u"attendees"_s, u"contactName"_s, u"contactEmail"_s, u"contactPhone"_s,
                               u"contactPosition"_s, u"questionnaireAnswers"_s, u"areaBrief"_s, u"employeeId"_s})
        out.remove(key);
    return out;
}

// Earliest first (by date, then start time), keeping the order of equal ones. Each record's key is
// read once: reading it from the JSON in every comparison took seconds over 200,000 bookings.
QList<QJsonObject> sortedByDate(const QList<QJsonObject>& list)
{
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(list.size());
    // The key joins date and start time, as in 2025-03-0409:30. Both parts have a fixed width and
    // run from the largest unit to the smallest, so comparing the text compares the moments. The
    // index leads back to the record after sorting, and a record without either value has an empty
    // key and comes first.
    for (qsizetype i = 0; i < list.size(); ++i)
        keys.append({list.at(i).value(u"date"_s).toString() + list.at(i).value(u"startTime"_s).toString(), i});
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QJsonObject> sorted;
    sorted.reserve(list.size());
    for (const auto& key : std::as_const(keys))
        sorted.append(list.at(key.second));
    return sorted;
}

QJsonArray toArray(const QList<QJsonObject>& list)
{
    QJsonArray out;
    for (const QJsonObject& o : list)
        out.append(o);
    return out;
}

// The changes every transition makes: new status, time of the change, and the events.
QJsonObject& touch(QJsonObject& booking)
{
    // Only the time is set here. The caller sets the status, and announce sends the event once the
    // booking is complete. The same object is returned so that the call can stand inside another
    // one.
    booking.insert(u"updatedAt"_s, isoNow());
    return booking;
}

void announce(StandInBackend& backend, const QJsonObject& booking)
{
    // Picks the event by the status the booking has now, so it must run after the status is
    // written. An approved booking whose edit leaves it approved is therefore announced as
    // approved again.
    if (booking.value(u"status"_s).toString() == u"APPROVED"_s)
        RealtimeEvents::bookingApproved(backend, booking);
    else
        RealtimeEvents::bookingUpdated(backend, booking);
}

std::optional<QString> optionalMessage(const Request& request, const QString& key)
{
    // A missing key and a value that is not text both count as no message. An empty text counts as
    // a message, so a fallback given to value_or is not used for it.
    const QJsonValue value = request.jsonObject().value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// Loads the booking of the path for a review action; the answer when it cannot go on.
std::variant<QJsonObject*, Response> bookingFor(StandInBackend& backend, const Request& request)
{
    // The pointer leads to the stored booking itself; what a handler writes through it is in
    // effect at once, with no separate save.
    QJsonObject* booking = backend.data().bookings.find(request.params.value(u"id"_s));
    if (!booking)
        return notFound(u"Booking"_s);
    return booking;
}

// Loads the booking of the path for a change by its owner or the staff (403 for anyone else); a
// closed booking (cancelled or not approved) is refused with `closedMessage`.
std::variant<QJsonObject*, Response> openBookingFor(StandInBackend& backend, const Request& request,
                                                    const StandInUser& user, const QString& closedMessage)
{
    // The checks run in a fixed order: an unknown id is answered as not found, then a caller
    // without rights as forbidden, and only then is the status looked at. Someone without rights
    // thus learns nothing about the booking's status.
    auto found = bookingFor(backend, request);
    if (std::holds_alternative<Response>(found))
        return found;
    const QJsonObject& booking = *std::get<QJsonObject*>(found);
    if (!isOwner(user, booking) && !isStaff(user))
        return forbidden();
    const QString status = booking.value(u"status"_s).toString();
    // APPROVED does not count as closed here, so owners and staff can still change or cancel a
    // confirmed booking.
    if (status == u"CANCELLED"_s || status == u"NOT_APPROVED"_s)
        return badRequest(closedMessage);
    return found;
}

QJsonArray questionnaireFor(const QString& eventType)
{
    // Builds one question. Options and help text appear only when given, and the placeholder only
    // on questions of type text, so a client must treat these keys as optional.
    const auto question = [](const QString& id, const QString& text, const QString& type, bool required,
                             const QStringList& options = {}, const QString& help = {}) {
        QJsonObject q{{u"id"_s, id}, {u"question"_s, text}, {u"type"_s, type}, {u"required"_s, required}};
        if (!options.isEmpty())
            q.insert(u"options"_s, QJsonArray::fromStringList(options));
        if (!help.isEmpty())
            q.insert(u"helpText"_s, help);
        if (type == u"text"_s)
            q.insert(u"placeholder"_s, u"Type your answer"_s);
        return q;
    };
    // Only a hackathon has its own questions. The other engagement types, and a request without a
    // type, get the general list below.
    if (eventType == u"HACKATHON"_s) {
        return {
            question(u"hackathon_theme"_s, u"What is the theme or challenge of the hackathon?"_s, u"text"_s, true),
            question(u"hackathon_format"_s, u"Which format fits best?"_s, u"single_choice"_s, true,
                     {u"Internal (client teams only)"_s, u"Mixed (client and Orvo teams)"_s, u"Open (external participants)"_s}),
            question(u"hackathon_technologies"_s, u"Which technologies should the teams use?"_s, u"multiple_choice"_s, false,
                     {u"Generative AI"_s, u"Cloud"_s, u"Data & Analytics"_s, u"IoT"_s, u"Immersive (AR/VR)"_s, u"Blockchain"_s}),
            question(u"hackathon_team_size"_s, u"How many teams and participants?"_s, u"single_choice"_s, true,
                     {u"Small (up to 5 teams, 25 participants)"_s, u"Medium (6-10 teams, 30-50 participants)"_s,
                      u"Large (more than 10 teams, 50+ participants)"_s}),
            question(u"hackathon_deliverables"_s, u"What should the teams deliver?"_s, u"multiple_choice"_s, true,
                     {u"Working prototype"_s, u"Pitch deck"_s, u"Technical documentation"_s, u"Demo video"_s}),
        };
    }
    return {
        question(u"budget_availability"_s, u"Is there budget available for the next steps?"_s, u"yes_no"_s, true),
        question(u"key_expectations"_s, u"What does the client expect from the day?"_s, u"multiple_choice"_s, true,
                 {u"Inspiration"_s, u"Hands-on prototyping"_s, u"Strategic alignment"_s, u"Technology deep dive"_s,
                  u"Networking"_s}),
        question(u"technical_focus"_s, u"Which technical areas should be covered?"_s, u"multiple_choice"_s, false,
                 {u"Generative AI"_s, u"Cloud"_s, u"Data & Analytics"_s, u"Cybersecurity"_s, u"Automation"_s}),
        question(u"digital_maturity"_s, u"How digitally mature is the client?"_s, u"single_choice"_s, true,
                 {u"Beginning - Few digital initiatives"_s, u"Developing - Some digital initiatives in progress"_s,
                  u"Advanced - Digital is part of the strategy"_s, u"Leading - Digital native"_s}),
        question(u"specific_challenges"_s, u"Which specific challenges should the day address?"_s, u"text"_s, false, {},
                 u"The more concrete, the better the agenda."_s),
    };
}

void installReads(StandInBackend& backend)
{
    // Lists bookings after three filters that all have to match: ownership, status and month. A
    // null query value means that filter is off.
    backend.route("GET", u"/api/bookings"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        const QString month = request.queryValue(u"month"_s);
        const QString status = request.queryValue(u"status"_s);
        // Adding -01 turns the month into a full date, so the date parser does the check: 2025-13
        // becomes 2025-13-01 and is refused.
        if (!month.isNull() && !QDate::fromString(month + u"-01"_s, u"yyyy-MM-dd"_s).isValid())
            return badRequest(u"month must be yyyy-MM"_s);
        if (!status.isNull() && !kStatuses.contains(status))
            return badRequest(u"Unknown status"_s);
        // Staff see all bookings unless they ask for their own. For everyone else the list is
        // limited to their own whatever the query says.
        const bool mine = request.queryValue(u"mine"_s) == u"true"_s || !isStaff(user);
        QList<QJsonObject> out;
        for (const QJsonObject& b : backend.data().bookings.all()) {
            if (mine && !isOwner(user, b))
                continue;
            if (!status.isNull() && b.value(u"status"_s).toString() != status)
                continue;
            if (!month.isNull()) {
                // The month is compared with each day of the booking, not just its first. One that
                // takes 2025-01-31 and 2025-02-03 is listed under both months.
                const QList<QDate> days = BookingStore::daysOf(b);
                if (std::none_of(days.cbegin(), days.cend(), [&](const QDate& d) { return d.toString(u"yyyy-MM"_s) == month; }))
                    continue;
            }
            out.append(b);
        }
        return Response::json(QJsonObject{{u"bookings"_s, toArray(sortedByDate(out))}, {u"total"_s, int(out.size())}});
    }));

    // Sends the whole booking, which is why mayView is asked first. The literal paths of the same
    // length below, such as /api/bookings/availability, rely on the router not handing them to
    // this pattern.
    backend.route("GET", u"/api/bookings/{id}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        const QJsonObject* booking = backend.data().bookings.find(request.params.value(u"id"_s));
        if (!booking)
            return notFound(u"Booking"_s);
        if (!mayView(user, *booking))
            return forbidden();
        return Response::json(*booking);
    }));

    backend.route("GET", u"/api/bookings/availability"_s, signedIn(backend, [&backend](const Request&, StandInUser& user) {
        QList<QJsonObject> out;
        for (const QJsonObject& b : backend.data().bookings.all()) {
            // Only cancelled bookings are left out; one that was not approved is still in the
            // answer, with its status.
            if (b.value(u"status"_s).toString() == u"CANCELLED"_s)
                continue;
            // The choice is made per booking: users who are not staff see their own in full and
            // the others without contacts.
            out.append(isStaff(user) || isOwner(user, b) ? b : calendarView(b));
        }
        return Response::json(QJsonObject{{u"bookings"_s, toArray(sortedByDate(out))}});
    }));

    // The unfiltered counterpart for ADMIN and MANAGER: cancelled bookings are included and
    // contacts are kept.
    backend.route("GET", u"/api/bookings/availability-admin"_s,
                  withRole(backend, {u"ADMIN"_s, u"MANAGER"_s}, [&backend](const Request&, StandInUser&) {
                      return Response::json(QJsonObject{{u"bookings"_s, toArray(sortedByDate(backend.data().bookings.all()))}});
                  }));

    backend.route("GET", u"/api/bookings/availability/{date}"_s,
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      const QString date = request.params.value(u"date"_s);
                      if (!isDate(date))
                          return badRequest(u"Invalid date"_s);
                      // The type is optional. A null one is handed on as it is, while an unknown
                      // one is refused before the store is asked.
                      const QString type = request.queryValue(u"engagementType"_s);
                      if (!type.isNull() && !kEngagementTypes.contains(type))
                          return badRequest(u"Unknown engagement type"_s);
                      QJsonObject day = backend.data().bookings.dayAvailability(QDate::fromString(date, u"yyyy-MM-dd"_s), type);
                      // The day's bookings as the calendar shows them: someone else's without its contacts.
                      QJsonArray existing;
                      // The store puts full bookings into the day, so the list is rebuilt and
                      // replaced before sending; returning the day directly would give away other
                      // people's contacts.
                      for (const QJsonValue& b : day.value(u"existingBookings"_s).toArray())
                          existing.append(isStaff(user) || isOwner(user, b.toObject()) ? b.toObject() : calendarView(b.toObject()));
                      day.insert(u"existingBookings"_s, existing);
                      return Response::json(day);
                  }));

    backend.route("GET", u"/api/bookings/questionnaire"_s, signedIn(backend, [](const Request& request, StandInUser&) {
        const QString type = request.queryValue(u"eventType"_s);
        // The parameter is called eventType but takes the engagement types, and leaving it out is
        // allowed.
        if (!type.isNull() && !kEngagementTypes.contains(type))
            return badRequest(u"Unknown engagement type"_s);
        return Response::json(QJsonObject{{u"questionnaire"_s, questionnaireFor(type)}});
    }));

    // What the kiosk, the TV wall and the watch show: confirmed engagements and the room
    // bookings of today and the next two weeks.
    backend.route("GET", u"/api/kiosk/agenda"_s, signedIn(backend, [&backend](const Request&, StandInUser&) {
        const QDate today = QDate::currentDate();
        // The window includes today and excludes the day two weeks on: on 2025-03-03 it runs to
        // 2025-03-16. The validity test drops records whose date cannot be parsed.
        const auto inWindow = [&](const QDate& d) { return d.isValid() && d >= today && d < today.addDays(14); };
        // The window's entries are picked first and only they are sorted, as a backend reads them
        // through its index of days.
        QList<QJsonObject> approved;
        for (const QJsonObject& b : backend.data().bookings.all()) {
            if (b.value(u"status"_s).toString() != u"APPROVED"_s)
                continue;
            const QList<QDate> days = BookingStore::daysOf(b);
            // One day inside the window is enough to pick a booking, so an engagement that began
            // before today still shows its remaining days.
            if (std::any_of(days.cbegin(), days.cend(), inWindow))
                approved.append(b);
        }
        QJsonArray engagements;
        for (const QJsonObject& b : sortedByDate(approved)) {
            // A booking over several days gives one entry for each day inside the window, all with
            // the same id. A client therefore needs id and date together to tell entries apart.
            // The keys are listed one by one, so contacts and attendees stay out of what the
            // screens receive.
            for (const QDate& day : BookingStore::daysOf(b)) {
                if (!inWindow(day))
                    continue;
                engagements.append(QJsonObject{
                    {u"id"_s, b.value(u"id"_s)},
                    {u"date"_s, day.toString(u"yyyy-MM-dd"_s)},
                    {u"startTime"_s, b.value(u"startTime"_s)},
                    {u"endTime"_s, b.value(u"endTime"_s)},
                    {u"title"_s, titleOf(b)},
                    {u"kind"_s, b.value(u"kind"_s)},
                    {u"engagementType"_s, b.value(u"engagementType"_s)},
                    {u"duration"_s, b.value(u"duration"_s)},
                });
            }
        }
        QJsonArray rooms;
        const QList<QJsonObject> roomsInWindow = backend.data().roomBookings.filtered([&](const QJsonObject& r) {
            const QString status = r.value(u"status"_s).toString();
            // Room bookings still waiting for a decision are shown as well as approved ones. The
            // status is part of the entry so that a screen can tell them apart.
            return (status == u"APPROVED"_s || status == u"PENDING"_s)
                   && inWindow(QDate::fromString(r.value(u"date"_s).toString(), u"yyyy-MM-dd"_s));
        });
        for (const QJsonObject& r : sortedByDate(roomsInWindow)) {
            rooms.append(QJsonObject{{u"id"_s, r.value(u"id"_s)}, {u"date"_s, r.value(u"date"_s)},
                                     {u"room"_s, r.value(u"room"_s)}, {u"startTime"_s, r.value(u"startTime"_s)},
                                     {u"endTime"_s, r.value(u"endTime"_s)}, {u"purpose"_s, r.value(u"purpose"_s)},
                                     {u"status"_s, r.value(u"status"_s)}});
        }
        return Response::json(QJsonObject{{u"engagements"_s, engagements}, {u"roomBookings"_s, rooms}});
    }));
}

// Checks the scheduling keys a request sets; nullopt when they are fine.
std::optional<Response> checkSchedule(const QJsonObject& body, bool required)
{
    // The checks go from presence to form to meaning, and the first failure is returned. With
    // required false, as for an edit, an absent key passes, because the stored value stays in
    // force. Nothing is changed here, so callers can run it before touching a booking.
    const QJsonValue date = body.value(u"date"_s);
    const QJsonValue start = body.value(u"startTime"_s);
    const QJsonValue duration = body.value(u"duration"_s);
    if (required && (date.isUndefined() || start.isUndefined()))
        return badRequest(u"date and startTime are required"_s);
    if (!date.isUndefined() && (!date.isString() || !isDate(date.toString())))
        return badRequest(u"date must be yyyy-MM-dd"_s);
    // Qt counts Monday as 1, so 6 and 7 are the weekend; 2025-03-08, a Saturday, gives 6. The form
    // was checked just above, so the date is valid by now.
    if (!date.isUndefined() && QDate::fromString(date.toString(), u"yyyy-MM-dd"_s).dayOfWeek() >= 6)
        return badRequest(u"The venue is closed on weekends"_s);
    if (!start.isUndefined() && (!start.isString() || !isTime(start.toString())))
        return badRequest(u"startTime must be HH:mm"_s);
    if (!duration.isUndefined() && !kDurations.contains(duration.toString()))
        return badRequest(u"Unknown duration"_s);
    const QJsonValue type = body.value(u"engagementType"_s);
    // An engagement type may be null, meaning none. A null kind is refused by the check below,
    // since it reads as an empty text.
    if (!type.isUndefined() && !type.isNull() && !kEngagementTypes.contains(type.toString()))
        return badRequest(u"Unknown engagement type"_s);
    const QJsonValue kind = body.value(u"kind"_s);
    if (!kind.isUndefined() && kind.toString() != u"ENGAGEMENT"_s && kind.toString() != u"EVENT"_s)
        return badRequest(u"kind must be ENGAGEMENT or EVENT"_s);
    const QJsonValue attendees = body.value(u"attendees"_s);
    if (!attendees.isUndefined() && !attendees.isNull()) {
        if (!attendees.isArray())
            return badRequest(u"attendees must be a list"_s);
        // Exactly 50 attendees are still accepted and 51 are refused. Null counts as no list and
        // skips these checks.
        if (attendees.toArray().size() > 50)
            return badRequest(u"A booking takes at most 50 attendees"_s);
        for (const QJsonValue& a : attendees.toArray()) {
            if (!a.isObject() || a.toObject().value(u"name"_s).toString().trimmed().isEmpty()
                || !a.toObject().value(u"email"_s).isString())
                return badRequest(u"Every attendee needs a name and an e-mail"_s);
        }
    }
    return std::nullopt;
}

void installChanges(StandInBackend& backend)
{
    // Creates a booking for the signed-in user. Overlaps with other bookings are not checked here:
    // several requests for one period can wait side by side, and the approval settles which one
    // gets it.
    backend.route("POST", u"/api/bookings"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        if (actsAs(user, {u"KIOSK"_s}))
            return forbidden();
        const QJsonValue json = request.json();
        if (!json.isObject())
            return badRequest(u"A JSON object is required"_s);
        QJsonObject body = json.toObject();
        if (const std::optional<Response> refused = checkSchedule(body, true))
            return *refused;
        StandInData& data = backend.data();
        // Protected keys are dropped silently instead of causing an error. This has to happen
        // before the server's own values go in, or a client could choose its status, owner or
        // approval.
        for (const QString& key : kProtected)
            body.remove(key);
        QJsonObject booking = body;
        booking.insert(u"id"_s, data.newId(u"bk"_s));
        booking.insert(u"status"_s, u"CREATED"_s);
        booking.insert(u"reviewReason"_s, u"NEW"_s);
        booking.insert(u"createdById"_s, user.id);
        // The default must be in place before completed runs, because the end time is worked out
        // from the duration.
        if (!booking.contains(u"duration"_s))
            booking.insert(u"duration"_s, u"TWO_HOURS"_s);
        if (booking.value(u"requesterName"_s).toString().trimmed().isEmpty())
            booking.insert(u"requesterName"_s, user.name);
        const QString fitId = body.value(u"fitAssessmentId"_s).toString();
        // An id that matches no stored assessment is ignored, and the booking is created without
        // one.
        if (const QJsonObject* fit = fitId.isEmpty() ? nullptr : data.fitAssessments.find(fitId)) {
            // Copies the result into the booking, so later changes to the assessment do not reach
            // it. The key total is renamed to totalScore on the way.
            booking.insert(u"fitAssessments"_s,
                           QJsonArray{QJsonObject{{u"id"_s, fitId},
                                                  {u"totalScore"_s, fit->value(u"total"_s)},
                                                  {u"verdict"_s, fit->value(u"verdict"_s)},
                                                  {u"canProceed"_s, fit->value(u"canProceed"_s)},
                                                  {u"createdAt"_s, fit->value(u"createdAt"_s)}}});
        }
        // One reading of the clock serves both keys, so a booking that was never changed has equal
        // creation and update times.
        const QString now = isoNow();
        booking.insert(u"createdAt"_s, now);
        booking.insert(u"updatedAt"_s, now);
        // The object the store returns replaces the local one, and everything that follows, from
        // the audit entry to the answer, uses that.
        booking = data.bookings.add(BookingEndpoints::completed(backend, booking));
        const QString id = booking.value(u"id"_s).toString();
        recordAudit(backend, &user, u"CREATE"_s, u"BOOKING"_s, id, u"Booking requested for %1"_s.arg(titleOf(booking)));
        notifyStaff(backend, booking, u"BOOKING_UNDER_REVIEW"_s, u"New booking request"_s,
                    u"%1 asked for %2 on %3"_s.arg(user.name, titleOf(booking), booking.value(u"date"_s).toString()));
        RealtimeEvents::bookingCreated(backend, booking);
        return Response::json(QJsonObject{{u"id"_s, id}, {u"booking"_s, booking}}, 201);
    }));

    // Edits a booking by merging the body into it: keys the body leaves out keep their values.
    // Owner and staff may do this as long as the booking is not closed.
    backend.route("PATCH", u"/api/bookings/{id}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        auto found = openBookingFor(backend, request, user, u"A closed booking cannot be edited"_s);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& booking = *std::get<QJsonObject*>(found);
        // Remembers the status from before the edit, because the step that sends the booking back
        // to review depends on it after the merge.
        const QString status = booking.value(u"status"_s).toString();
        const QJsonValue json = request.json();
        if (!json.isObject())
            return badRequest(u"A JSON object is required"_s);
        const QJsonObject body = json.toObject();
        // Runs before the first write, so a refused edit leaves the stored booking untouched.
        if (const std::optional<Response> refused = checkSchedule(body, false))
            return *refused;
        // The old date and start are copied before the merge overwrites them; they decide whether
        // the booking moved.
        const QString oldDate = booking.value(u"date"_s).toString();
        const QString oldStart = booking.value(u"startTime"_s).toString();
        for (auto it = body.begin(); it != body.end(); ++it) {
            if (!kProtected.contains(it.key()))
                booking.insert(it.key(), it.value());
        }
        // The previous slot is recorded only when date or start really changed. An edit of other
        // fields keeps an earlier previous slot as it was.
        if (booking.value(u"date"_s).toString() != oldDate || booking.value(u"startTime"_s).toString() != oldStart) {
            booking.insert(u"previousDate"_s, oldDate);
            booking.insert(u"previousStartTime"_s, oldStart);
        }
        // The status in the body is never merged, as it is a protected key. The value UNDER_REVIEW
        // only works as a request to send the booking back to review, and any other value is
        // ignored. A booking in NEED_EDIT returns to review with every edit and gets the reason
        // EDIT_RESPONSE; one resubmitted from another status gets DATA_EDITED.
        if (body.value(u"status"_s).toString() == u"UNDER_REVIEW"_s || status == u"NEED_EDIT"_s) {
            booking.insert(u"reviewReason"_s, status == u"NEED_EDIT"_s ? u"EDIT_RESPONSE"_s : u"DATA_EDITED"_s);
            booking.insert(u"status"_s, u"UNDER_REVIEW"_s);
        }
        // Recomputes the derived keys after the merge, so the end time follows a new start or
        // duration even if the body sent its own endTime.
        booking = BookingEndpoints::completed(backend, touch(booking));
        recordAudit(backend, &user, u"UPDATE"_s, u"BOOKING"_s, booking.value(u"id"_s).toString(),
                    u"Booking %1 edited"_s.arg(titleOf(booking)));
        // The other side is told: staff when the owner made the edit, otherwise the owner. Staff
        // who edit a booking of their own count as its owner.
        if (isOwner(user, booking))
            notifyStaff(backend, booking, u"BOOKING_UPDATED"_s, u"Booking updated"_s,
                        u"%1 changed %2"_s.arg(user.name, titleOf(booking)));
        else
            notifyOwner(backend, booking, u"BOOKING_UPDATED"_s, u"Booking updated"_s,
                        u"%1 changed your booking %2"_s.arg(user.name, titleOf(booking)));
        announce(backend, booking);
        return Response::json(QJsonObject{{u"booking"_s, booking}});
    }));

    // The review transitions of staff: each takes the booking's current status and a body.
    struct Review
    {
        QString path;
        QStringList from;  // statuses the transition starts from
        QString to;
        QString notification;
        QString title;
    };
    // Each row is one route and its rule. Approval starts from any open status, while requests for
    // changes or a new date also work on an approved booking, but not on one already waiting for
    // its owner.
    const QList<Review> reviews{
        {u"approve"_s, kOpen, u"APPROVED"_s, u"BOOKING_APPROVED"_s, u"Booking approved"_s},
        {u"request-edit"_s, {u"CREATED"_s, u"UNDER_REVIEW"_s, u"APPROVED"_s}, u"NEED_EDIT"_s, u"BOOKING_NEED_EDIT"_s,
         u"Changes requested"_s},
        {u"request-reschedule"_s, {u"CREATED"_s, u"UNDER_REVIEW"_s, u"APPROVED"_s}, u"NEED_RESCHEDULE"_s,
         u"BOOKING_NEED_RESCHEDULE"_s, u"New date requested"_s},
    };
    for (const Review& review : reviews) {
        // The row is captured by value because the list is local to this function and gone by the
        // time a request arrives.
        backend.route("POST", u"/api/bookings/{id}/"_s + review.path,
                      withRole(backend, {u"ADMIN"_s, u"MANAGER"_s}, [&backend, review](const Request& request, StandInUser& user) {
                          auto found = bookingFor(backend, request);
                          if (auto* refused = std::get_if<Response>(&found))
                              return *refused;
                          QJsonObject& booking = *std::get<QJsonObject*>(found);
                          const QString status = booking.value(u"status"_s).toString();
                          // A repeated click ends here: after the first approval the status is
                          // APPROVED, which approve does not start from, so no second notification
                          // goes out.
                          if (!review.from.contains(status))
                              return badRequest(u"A booking that is %1 cannot move to %2"_s.arg(status, review.to));
                          const std::optional<QString> message = optionalMessage(request, u"message"_s);
                          if (review.to == u"APPROVED"_s) {
                              // The conflict check comes before the first write, so a refusal
                              // leaves the booking in its old status and it can be approved later,
                              // once the period is free.
                              if (const std::optional<QString> other = backend.data().bookings.conflictFor(booking))
                                  return Response::error(409, u"The period is already taken by another approved booking"_s);
                              booking.insert(u"approvedAt"_s, isoNow());
                              booking.insert(u"approvedById"_s, user.id);
                              // Approval settles whatever the review was about, so the reason is
                              // set to null; the key stays present.
                              booking.insert(u"reviewReason"_s, QJsonValue::Null);
                          } else if (review.to == u"NEED_EDIT"_s) {
                              // Without a message null is written, which clears the text of an
                              // earlier round instead of leaving it to look current.
                              booking.insert(u"editRequestMessage"_s, message ? QJsonValue(*message) : QJsonValue::Null);
                          } else {
                              booking.insert(u"rescheduleRequestMessage"_s, message ? QJsonValue(*message) : QJsonValue::Null);
                          }
                          // The status is written before the notification and announce, which
                          // chooses its event from it.
                          booking.insert(u"status"_s, review.to);
                          touch(booking);
                          recordAudit(backend, &user, u"UPDATE"_s, u"BOOKING"_s, booking.value(u"id"_s).toString(),
                                      u"Booking %1: %2"_s.arg(titleOf(booking), review.to));
                          // The reviewer's message becomes the notification text; without one, the
                          // title and date of the booking are used. For an approval this is the
                          // only place where the message appears, as it is not stored.
                          notifyOwner(backend, booking, review.notification, review.title,
                                      message.value_or(u"%1 on %2"_s.arg(titleOf(booking), booking.value(u"date"_s).toString())));
                          announce(backend, booking);
                          return Response::json(QJsonObject{{u"booking"_s, booking}});
                      }));
    }

    backend.route("POST", u"/api/bookings/{id}/cancel"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        // A second cancellation is refused here, so the time, reason and person of the first one
        // are kept.
        auto found = openBookingFor(backend, request, user, u"The booking is already closed"_s);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& booking = *std::get<QJsonObject*>(found);
        const std::optional<QString> reason = optionalMessage(request, u"cancellationReason"_s);
        booking.insert(u"status"_s, u"CANCELLED"_s);
        // The key is written even without a reason, as null, so a cancelled booking always carries
        // it.
        booking.insert(u"cancellationReason"_s, reason ? QJsonValue(*reason) : QJsonValue::Null);
        booking.insert(u"cancelledAt"_s, isoNow());
        booking.insert(u"cancelledById"_s, user.id);
        touch(booking);
        recordAudit(backend, &user, u"UPDATE"_s, u"BOOKING"_s, booking.value(u"id"_s).toString(),
                    u"Booking %1 cancelled"_s.arg(titleOf(booking)));
        // As with an edit, the side that did not act is told. The owner sees the reason given by
        // staff, or a plain sentence when there was none.
        if (isOwner(user, booking))
            notifyStaff(backend, booking, u"BOOKING_CANCELLED"_s, u"Booking cancelled"_s,
                        u"%1 cancelled %2"_s.arg(user.name, titleOf(booking)));
        else
            notifyOwner(backend, booking, u"BOOKING_CANCELLED"_s, u"Booking cancelled"_s,
                        reason.value_or(u"%1 was cancelled"_s.arg(titleOf(booking))));
        announce(backend, booking);
        return Response::json(QJsonObject{{u"booking"_s, booking}});
    }));

    // An administrator removes a booking for good (a test or a mistaken entry); every screen that
    // holds it hears "booking_deleted" and the days it took are free again.
    backend.route("DELETE", u"/api/bookings/{id}"_s, withRole(backend, {u"ADMIN"_s}, [&backend](const Request& request, StandInUser& user) {
        // Uses bookingFor and not openBookingFor, so cancelled and refused bookings can be deleted
        // too.
        auto found = bookingFor(backend, request);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        // Id and title are copied out first, because the pointer must not be used once the booking
        // is removed and both are still needed for the audit entry and the event.
        const QString id = std::get<QJsonObject*>(found)->value(u"id"_s).toString();
        const QString title = titleOf(*std::get<QJsonObject*>(found));
        backend.data().bookings.remove(id);
        recordAudit(backend, &user, u"DELETE"_s, u"BOOKING"_s, id, u"Booking %1 deleted"_s.arg(title));
        RealtimeEvents::bookingDeleted(backend, id);
        return Response::json(QJsonObject{{u"deleted"_s, id}});
    }));

    backend.route("POST", u"/api/bookings/{id}/user-reschedule"_s,
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      auto found = openBookingFor(backend, request, user, u"A closed booking cannot be rescheduled"_s);
                      if (auto* refused = std::get_if<Response>(&found))
                          return *refused;
                      QJsonObject& booking = *std::get<QJsonObject*>(found);
                      const QJsonObject body = request.jsonObject();
                      // checkSchedule demands date and start but treats the duration as optional,
                      // so this route asks for it separately.
                      if (!body.value(u"duration"_s).isString())
                          return badRequest(u"date, startTime and duration are required"_s);
                      if (const std::optional<Response> refused = checkSchedule(body, true))
                          return *refused;
                      // The move is tried on a copy. If the new period is taken, the copy is
                      // thrown away and the stored booking still has its old slot.
                      QJsonObject moved = booking;
                      moved.insert(u"previousDate"_s, booking.value(u"date"_s));
                      moved.insert(u"previousStartTime"_s, booking.value(u"startTime"_s));
                      for (const QString& key : {u"date"_s, u"startTime"_s, u"duration"_s})
                          moved.insert(key, body.value(key));
                      // For a booking of one day the list of days must follow the new date. A list
                      // of two or more days is left as it is.
                      if (booking.value(u"eventDates"_s).toArray().size() <= 1)
                          moved.insert(u"eventDates"_s, QJsonArray{body.value(u"date"_s)});
                      if (backend.data().bookings.conflictFor(moved))
                          return Response::error(409, u"The selected period is no longer available"_s);
                      // A move always goes back to review, even for a booking that was approved,
                      // so staff have to confirm the new slot.
                      moved.insert(u"status"_s, u"UNDER_REVIEW"_s);
                      moved.insert(u"reviewReason"_s, u"RESCHEDULED"_s);
                      // The stored booking is replaced in a single assignment, after all checks
                      // have passed. From here on the reference shows the moved version, which the
                      // audit entry, the notification and the event use.
                      booking = BookingEndpoints::completed(backend, touch(moved));
                      recordAudit(backend, &user, u"UPDATE"_s, u"BOOKING"_s, booking.value(u"id"_s).toString(),
                                  u"Booking %1 rescheduled"_s.arg(titleOf(booking)));
                      notifyStaff(backend, booking, u"BOOKING_RESCHEDULED"_s, u"Booking rescheduled"_s,
                                  u"%1 moved to %2 %3"_s.arg(titleOf(booking), booking.value(u"date"_s).toString(),
                                                             booking.value(u"startTime"_s).toString()));
                      announce(backend, booking);
                      return Response::json(QJsonObject{{u"booking"_s, booking},
                                                        {u"message"_s, u"Booking rescheduled and sent for review"_s}});
                  }));
}

} // namespace

// Counts one hour per position in kDurations, so the order of that list is part of the
// calculation. With start 09:30 and the second entry, index 1 gives 2 hours: 570 + 120 = 690
// minutes, or 11:30. An unknown duration has index -1, is raised to 0 and counts as one hour. A
// start that cannot be parsed is returned unchanged.
QString BookingEndpoints::endTimeOf(const QString& startTime, const QString& duration)
{
    const QTime start = QTime::fromString(startTime, u"HH:mm"_s);
    if (!start.isValid())
        return startTime;
    const int hours = qMax(0, int(kDurations.indexOf(duration))) + 1;
    const int minutes = start.hour() * 60 + start.minute() + hours * 60;
    return u"%1:%2"_s.arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Fills in the keys that depend on others and returns the result; the caller has to store it. It
// can run again after each change: times and day count are recomputed, while attendees keep the
// ids and short codes they already have.
QJsonObject BookingEndpoints::completed(StandInBackend& backend, QJsonObject booking)
{
    const QString start = booking.value(u"startTime"_s).toString();
    // A booking that takes the whole day ends at 17:00 whatever its start; the others end after
    // their duration.
    booking.insert(u"endTime"_s, BookingStore::takesWholeDay(booking) ? u"17:00"_s
                                                                      : endTimeOf(start, booking.value(u"duration"_s).toString()));
    if (!booking.contains(u"eventDates"_s))
        booking.insert(u"eventDates"_s, QJsonArray{booking.value(u"date"_s)});
    // An empty or unusable list of days still counts as one day, so the total is never 0.
    booking.insert(u"totalDays"_s, qMax(1, int(booking.value(u"eventDates"_s).toArray().size())));
    QJsonArray attendees;
    for (const QJsonValue& value : booking.value(u"attendees"_s).toArray()) {
        QJsonObject a = value.toObject();
        // Only attendees without an id get a new one, so those already known keep theirs through
        // later edits.
        if (!a.value(u"id"_s).isString())
            a.insert(u"id"_s, backend.data().newId(u"att"_s));
        if (!a.value(u"shortCode"_s).isString()) {
            const QString id = a.value(u"id"_s).toString();
            // The code is derived from the id: its hash in base 36, in capitals, cut to the last
            // six characters. A small hash gives a shorter code.
            a.insert(u"shortCode"_s, QString::fromLatin1(QByteArray::number(qHash(id), 36).toUpper().right(6)));
        }
        attendees.append(a);
    }
    // A booking that never had the key does not gain an empty list here. If the key was null, it
    // becomes an empty list.
    if (booking.contains(u"attendees"_s))
        booking.insert(u"attendees"_s, attendees);
    return booking;
}

// The calendar file of an approved booking, as a calendar application fetches it: no session
// (the request comes from another program), "<id>.ics" as the last segment.
void installCalendarFile(StandInBackend& backend)
{
    backend.route("GET", u"/api/calendar/booking/{file}"_s, [&backend](const Request& request) {
        const QString file = request.params.value(u"file"_s);
        if (!file.endsWith(u".ics"_s))
            return notFound(u"Calendar file"_s);
        // Removes the four characters of the extension to get the id: bk-7.ics asks for bk-7.
        const QJsonObject* booking = backend.data().bookings.find(file.chopped(4));
        // A booking that is not approved gets the same answer as an unknown one, so this route,
        // which needs no session, does not reveal that it exists.
        if (!booking || booking->value(u"status"_s).toString() != u"APPROVED"_s)
            return notFound(u"Calendar file"_s);
        const QDate day = QDate::fromString(booking->value(u"date"_s).toString().left(10), Qt::ISODate);
        // A missing or unreadable start time falls back to 09:00 in the next statement, so the
        // event still has a valid beginning.
        const QTime start = QTime::fromString(booking->value(u"startTime"_s).toString(), u"HH:mm"_s);
        // The venue's clock is three hours behind UTC.
        const QDateTime begin = QDateTime(day, start.isValid() ? start : QTime(9, 0), Qt::UTC).addSecs(3 * 3600);
        // The quoted T and Z are literal text, and Z marks the time as UTC. A start of 2025-03-04
        // 09:30 at the venue is moved three hours and written as 20250304T123000Z.
        const QString stamp = u"yyyyMMdd'T'HHmmss'Z'"_s;
        QString title = booking->value(u"organizationName"_s).toString();
        // Commas, semicolons and backslashes have a meaning in calendar text and must be escaped.
        // The backslash goes first; otherwise the ones added for the other two would be doubled.
        title.replace(u"\\"_s, u"\\\\"_s).replace(u","_s, u"\\,"_s).replace(u";"_s, u"\\;"_s);
        // The UID is built from the booking's id, so it stays the same on every fetch and a
        // calendar can recognise the event again.
        const QStringList lines{u"BEGIN:VCALENDAR"_s, u"VERSION:2.0"_s, u"PRODID:-//Orvo//Stand-in//EN"_s,
                                u"BEGIN:VEVENT"_s, u"UID:"_s + booking->value(u"id"_s).toString() + u"@orvo"_s,
                                u"DTSTAMP:"_s + begin.toString(stamp), u"DTSTART:"_s + begin.toString(stamp),
                                u"DTEND:"_s + begin.addSecs(2 * 3600).toString(stamp), u"SUMMARY:"_s + title,
                                u"LOCATION:Orvo"_s, u"END:VEVENT"_s, u"END:VCALENDAR"_s};
        Response response;
        response.status = 200;
        // The calendar format ends each line with CR LF, the last one included, which join alone
        // would leave out.
        response.body = (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
        response.withHeader("Content-Type", "text/calendar; charset=utf-8");
        return response;
    });
}

// The handlers hold the backend by reference, so it must outlive its routes.
void BookingEndpoints::install(StandInBackend& backend)
{
    installReads(backend);
    installChanges(backend);
    installCalendarFile(backend);
}

} // namespace orvo::standin
