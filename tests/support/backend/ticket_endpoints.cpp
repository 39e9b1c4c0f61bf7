#include "ticket_endpoints.h"

#include "endpoint_support.h"
#include "notification_endpoints.h"
#include "realtime_events.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonArray>
#include <QUrl>

#include <algorithm>
#include <variant>

namespace orvo::standin {

using namespace Qt::StringLiterals;
using namespace support;

namespace {

// The status route accepts these values only. The metrics sort statuses into waiting and resolved
// by name, so a status added here is counted in neither group until it is added there too.
const QStringList kStatuses{u"OPEN"_s, u"IN_PROGRESS"_s, u"WAITING_USER"_s, u"WAITING_ADMIN"_s, u"RESOLVED"_s, u"CLOSED"_s};
const QStringList kPriorities{u"LOW"_s, u"MEDIUM"_s, u"HIGH"_s, u"URGENT"_s};
// Besides checking new tickets, the categories and priorities seed the metrics counters, so a
// value added here also appears in that reply.
const QStringList kCategories{u"BUG"_s, u"FEATURE_REQUEST"_s, u"QUESTION"_s, u"IMPROVEMENT"_s, u"OTHER"_s};
const QStringList kPlatforms{u"WINDOWS"_s, u"LINUX"_s, u"MACOS"_s, u"ANDROID"_s, u"IOS"_s, u"WEB"_s};

bool isSupport(const StandInUser& user)
{
    return actsAs(user, {u"ADMIN"_s, u"SUPPORT"_s});
}

QJsonObject userObject(StandInBackend& backend, const QString& id)
{
    // An empty object means there is no such account. The placeholder below keeps the same id and
    // supplies a name, so tickets and messages of a removed user can still be shown.
    const QJsonObject json = backend.auth().userJson(id);
    if (!json.isEmpty())
        return json;
    return QJsonObject{{u"id"_s, id}, {u"email"_s, QString()}, {u"name"_s, u"Deleted user"_s}, {u"role"_s, u"USER"_s}};
}

using Found = std::variant<QJsonObject*, Response>;

// Looks up the ticket named by the route's id and checks access: an unknown id gives the not found
// reply, and somebody who is neither support nor the creator gets the forbidden one. Callers must
// test for the Response before taking the pointer out of the variant.
Found ticketFor(StandInBackend& backend, const Request& request, const StandInUser& user)
{
    QJsonObject* ticket = backend.data().tickets.find(request.params.value(u"id"_s));
    if (!ticket)
        return notFound(u"Ticket"_s);
    if (!isSupport(user) && ticket->value(u"createdById"_s).toString() != user.id)
        return forbidden();
    // The pointer leads to the ticket in the store, so inserting through it changes the stored
    // ticket with no further save.
    return ticket;
}

// Attachments as the client sends them ("fileName", "fileUrl", "fileSize", "mimeType",
// optionally "duration"), completed with ids; nullopt when one is malformed.
std::optional<QJsonArray> attachmentsFrom(StandInBackend& backend, const QJsonValue& value, const QString& uploaderId)
{
    QJsonArray out;
    // A missing or null list counts as no attachments. That empty array differs from nullopt,
    // which callers answer with a bad request.
    if (value.isUndefined() || value.isNull())
        return out;
    if (!value.isArray())
        return std::nullopt;
    for (const QJsonValue& v : value.toArray()) {
        // An entry that is not an object reads as an empty one and so fails the checks below. One
        // bad entry refuses the whole list.
        const QJsonObject a = v.toObject();
        if (!a.value(u"fileName"_s).isString() || !a.value(u"fileUrl"_s).isString() || !a.value(u"fileSize"_s).isDouble()
            || !a.value(u"mimeType"_s).isString())
            return std::nullopt;
        // The object is built field by field, so extra fields from the client are dropped, and the
        // uploader is the signed-in user whatever the body says. A missing duration becomes null.
        out.append(QJsonObject{{u"id"_s, backend.data().newId(u"tat"_s)},
                               {u"fileName"_s, a.value(u"fileName"_s)},
                               {u"fileUrl"_s, a.value(u"fileUrl"_s)},
                               {u"fileSize"_s, a.value(u"fileSize"_s).toInteger()},
                               {u"mimeType"_s, a.value(u"mimeType"_s)},
                               {u"duration"_s, a.value(u"duration"_s).isDouble() ? QJsonValue(a.value(u"duration"_s).toInteger())
                                                                                 : QJsonValue(QJsonValue::Null)},
                               {u"uploadedById"_s, uploaderId},
                               {u"createdAt"_s, isoNow()}});
    }
    return out;
}

// Pushes one event to the ticket's participants, wrapping the payload under "data". A given
// exceptUserId is left out, which the typing signals use so that the sender does not get their
// own.
void chat(StandInBackend& backend, const QJsonObject& ticket, const QString& type, const QJsonObject& data,
          const QString& exceptUserId = {})
{
    QStringList to = TicketEndpoints::participants(backend, ticket);
    to.removeAll(exceptUserId);
    RealtimeEvents::pushChat(backend, to, type, QJsonObject{{u"data"_s, data}});
}

int percentileHours(QList<double> hours)
{
    std::sort(hours.begin(), hours.end());
    // Takes the middle value after sorting and cuts it to whole hours: 1.5, 4.2 and 7.9 give index
    // 1 and so 4. With an even count the upper middle is used: for 1, 2, 5 and 9 it is index 2, so
    // 5. An empty list gives -1, which the caller takes as no figure.
    return hours.isEmpty() ? -1 : int(hours.at(hours.size() / 2));
}

} // namespace

// Collects the creator, then the assignee, then each user with the SUPPORT or ADMIN role, so
// support hears of tickets that nobody has taken yet. Each id is checked before it is added, so a
// creator who is also support gets an event once.
QStringList TicketEndpoints::participants(StandInBackend& backend, const QJsonObject& ticket)
{
    QStringList ids{ticket.value(u"createdById"_s).toString()};
    const QString assignee = ticket.value(u"assignedToId"_s).toString();
    if (!assignee.isEmpty() && !ids.contains(assignee))
        ids.append(assignee);
    for (const StandInUser& u : backend.auth().users()) {
        if ((u.roles.contains(u"SUPPORT"_s) || u.roles.contains(u"ADMIN"_s)) && !ids.contains(u.id))
            ids.append(u.id);
    }
    return ids;
}

// Works on a copy: the stored message keeps its authorId, which the duplicate, metrics and read
// checks compare, while the client gets the full author object in its place.
QJsonObject TicketEndpoints::shownMessage(StandInBackend& backend, const QJsonObject& message)
{
    QJsonObject out = message;
    out.insert(u"author"_s, userObject(backend, message.value(u"authorId"_s).toString()));
    out.remove(u"authorId"_s);
    return out;
}

// Builds the view of a ticket for one viewer. The stored ticket is not changed, so the same ticket
// can be shown differently to its creator and to support.
QJsonObject TicketEndpoints::shown(StandInBackend& backend, const QJsonObject& ticket, const QString& viewerId)
{
    const StandInUser* viewer = backend.auth().user(viewerId);
    // A viewer id with no account gives a null pointer and is treated as an ordinary user, who
    // sees no internal notes.
    const bool support = viewer && (viewer->roles.contains(u"SUPPORT"_s) || viewer->roles.contains(u"ADMIN"_s));
    QJsonObject out = ticket;
    // The client's id of the request that made it is the creator's alone.
    if (ticket.value(u"createdById"_s).toString() != viewerId)
        out.remove(u"clientRequestId"_s);
    out.insert(u"createdBy"_s, userObject(backend, ticket.value(u"createdById"_s).toString()));
    const QString assignee = ticket.value(u"assignedToId"_s).toString();
    // An unassigned ticket holds null, which reads as an empty id. It is sent as null rather than
    // as a placeholder user.
    out.insert(u"assignedTo"_s, assignee.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(userObject(backend, assignee)));
    QJsonArray messages;
    for (const QJsonValue& m : ticket.value(u"messages"_s).toArray()) {
        // Internal notes are left out for viewers outside support. A message without the flag
        // counts as public.
        if (m.toObject().value(u"isInternal"_s).toBool() && !support)
            continue;
        messages.append(shownMessage(backend, m.toObject()));
    }
    out.insert(u"messages"_s, messages);
    // Counts the filtered messages, not the stored ones, so the number does not reveal hidden
    // notes: with 5 messages of which 2 are internal, the creator gets 3 and support gets 5.
    out.insert(u"_count"_s, QJsonObject{{u"messages"_s, int(messages.size())},
                                        {u"attachments"_s, int(ticket.value(u"attachments"_s).toArray().size())}});
    // The device details are stored with the ticket but do not leave through this view, not even
    // for support.
    out.remove(u"deviceInfo"_s);
    return out;
}

// Registers the ticket routes. The handlers keep a reference to the backend and run later, so the
// backend must outlive them.
void TicketEndpoints::install(StandInBackend& backend)
{
    // The list is sent bare, newest activity first.
    backend.route("GET", u"/api/tickets"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        // Trimming makes a search of blanks the same as no search.
        const QString search = request.queryValue(u"search"_s).trimmed();
        QList<QJsonObject> list = backend.data().tickets.filtered([&](const QJsonObject& t) {
            // Access is decided before the search text is looked at, so a user's search cannot
            // match somebody else's ticket.
            if (!isSupport(user) && t.value(u"createdById"_s).toString() != user.id)
                return false;
            if (search.isEmpty())
                return true;
            for (const QString& key : {u"title"_s, u"description"_s, u"reference"_s}) {
                if (t.value(key).toString().contains(search, Qt::CaseInsensitive))
                    return true;
            }
            return false;
        });
        // The stamps are compared as texts, which gives time order only while they share one ISO
        // layout and time zone. Tickets with equal stamps keep the order of the store.
        std::stable_sort(list.begin(), list.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(u"updatedAt"_s).toString() > b.value(u"updatedAt"_s).toString();
        });
        QJsonArray out;
        for (const QJsonObject& t : list)
            out.append(shown(backend, t, user.id));
        return Response::json(out);
    }));

    backend.route("GET", u"/api/tickets/metrics"_s,
                  withRole(backend, {u"ADMIN"_s, u"MANAGER"_s, u"SUPPORT"_s}, [&backend](const Request& request, StandInUser&) {
                      bool ok = false;
                      // A missing or non-numeric value leaves ok false, so an absent "days",
                      // "abc", "0" and "-3" are all refused.
                      const int days = request.queryValue(u"days"_s).toInt(&ok);
                      if (!ok || days < 1)
                          return badRequest(u"days must be a positive whole number"_s);
                      // The window is counted back from this moment, not from midnight: 7 days
                      // means the last 168 hours. It selects tickets by creation time, not by when
                      // they were answered or closed.
                      const QDateTime since = QDateTime::currentDateTimeUtc().addDays(-days);
                      int total = 0, waiting = 0, unanswered = 0, resolved = 0;
                      QList<double> firstResponse, resolution;
                      QJsonObject byCategory, byPriority;
                      // Starting from zero puts categories and priorities without tickets into the
                      // reply as 0 instead of leaving them out.
                      for (const QString& c : kCategories)
                          byCategory.insert(c, 0);
                      for (const QString& p : kPriorities)
                          byPriority.insert(p, 0);
                      for (const QJsonObject& t : backend.data().tickets.all()) {
                          const QDateTime created = QDateTime::fromString(t.value(u"createdAt"_s).toString(), Qt::ISODateWithMs);
                          // A ticket whose creation time cannot be parsed is left out of every
                          // figure, as its age and durations cannot be worked out.
                          if (!created.isValid() || created < since)
                              continue;
                          ++total;
                          const QString status = t.value(u"status"_s).toString();
                          // Each comparison adds 0 or 1. WAITING_USER falls in neither group, so
                          // waiting and resolved together can be less than the total.
                          waiting += status == u"OPEN"_s || status == u"WAITING_ADMIN"_s || status == u"IN_PROGRESS"_s;
                          resolved += status == u"RESOLVED"_s || status == u"CLOSED"_s;
                          const QString category = t.value(u"category"_s).toString();
                          byCategory.insert(category, byCategory.value(category).toInt() + 1);
                          const QString priority = t.value(u"priority"_s).toString();
                          byPriority.insert(priority, byPriority.value(priority).toInt() + 1);
                          bool answered = false;
                          for (const QJsonValue& m : t.value(u"messages"_s).toArray()) {
                              // The first stored message by somebody other than the creator counts
                              // as the answer, and the break keeps later ones out. Messages are
                              // appended as they arrive, so the first found is the earliest. An
                              // answer after 90 minutes adds 1.5.
                              if (m.toObject().value(u"authorId"_s) != t.value(u"createdById"_s)) {
                                  const QDateTime at = QDateTime::fromString(m.toObject().value(u"createdAt"_s).toString(), Qt::ISODateWithMs);
                                  firstResponse.append(created.secsTo(at) / 3600.0);
                                  answered = true;
                                  break;
                              }
                          }
                          unanswered += !answered;
                          // A null closedAt reads as an empty text and gives an invalid date, so
                          // open and reopened tickets add nothing to the resolution times.
                          const QDateTime closed = QDateTime::fromString(t.value(u"closedAt"_s).toString(), Qt::ISODateWithMs);
                          if (closed.isValid())
                              resolution.append(created.secsTo(closed) / 3600.0);
                      }
                      QJsonObject out{{u"total"_s, total}, {u"esperandoSuporte"_s, waiting}, {u"semResposta"_s, unanswered},
                                      {u"resolvidos"_s, resolved}, {u"porCategoria"_s, byCategory}, {u"porPrioridade"_s, byPriority}};
                      // With no sample the helper gives -1 and the key is left out, so the client
                      // can tell no figure from 0 hours, which stands for less than one hour.
                      if (const int h = percentileHours(firstResponse); h >= 0)
                          out.insert(u"horasAtePrimeiraResposta"_s, h);
                      if (const int h = percentileHours(resolution); h >= 0)
                          out.insert(u"horasAteResolver"_s, h);
                      return Response::json(out);
                  }));

    backend.route("GET", u"/api/tickets/{id}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = ticketFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        return Response::json(shown(backend, *std::get<QJsonObject*>(found), user.id));
    }));

    backend.route("POST", u"/api/tickets"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        const QJsonObject body = request.jsonObject();
        // A ticket is made once per client id and person: a request sent again after its reply
        // was lost gets the ticket the first one made.
        const QString clientId = body.value(u"clientRequestId"_s).toString();
        // An absent id reads as an empty text, and so does the id of a ticket made without one.
        // Without this check a second request with no id would be answered with the user's earlier
        // ticket.
        if (!clientId.isEmpty()) {
            const QList<QJsonObject> made = backend.data().tickets.filtered([&](const QJsonObject& t) {
                return t.value(u"clientRequestId"_s).toString() == clientId && t.value(u"createdById"_s).toString() == user.id;
            });
            // The earlier ticket is answered with 200 rather than 201, and returning here avoids a
            // second audit entry and a second event.
            if (!made.isEmpty())
                return Response::json(shown(backend, made.first(), user.id), 200);
        }
        const QString title = body.value(u"title"_s).toString();
        // The length is measured without outer blanks, so "  ab  " is refused with 2 characters.
        // The title is stored as it was sent.
        if (title.trimmed().size() < 3)
            return badRequest(u"The title needs at least 3 characters"_s);
        if (body.value(u"description"_s).toString().trimmed().isEmpty())
            return badRequest(u"description is required"_s);
        // The defaults stand in when the field is missing or is not a text. A text outside the
        // lists is refused below.
        const QString category = body.value(u"category"_s).toString(u"OTHER"_s);
        const QString priority = body.value(u"priority"_s).toString(u"LOW"_s);
        if (!kCategories.contains(category) || !kPriorities.contains(priority))
            return badRequest(u"Unknown category or priority"_s);
        // A missing platform is allowed and stored as null. A value that is present must be in the
        // list, and one that is not a text reads as empty and is refused.
        const QJsonValue platform = body.value(u"platform"_s);
        if (!platform.isUndefined() && !kPlatforms.contains(platform.toString()))
            return badRequest(u"Unknown platform"_s);
        const std::optional<QJsonArray> attachments = attachmentsFrom(backend, body.value(u"attachments"_s), user.id);
        if (!attachments)
            return badRequest(u"Malformed attachments"_s);
        const QString now = isoNow();
        // The reference number follows from how many tickets the store holds before this one is
        // added: the first gets TCK-1001, and with 4 present the next gets TCK-1005.
        QJsonObject ticket{{u"id"_s, backend.data().newId(u"tk"_s)},
                                 {u"title"_s, title},
                                 {u"description"_s, body.value(u"description"_s)},
                                 {u"reference"_s, u"TCK-%1"_s.arg(backend.data().tickets.size() + 1001)},
                                 {u"status"_s, u"OPEN"_s},
                                 {u"priority"_s, priority},
                                 {u"category"_s, category},
                                 {u"platform"_s, platform.isString() ? platform : QJsonValue::Null},
                                 {u"deviceInfo"_s, body.value(u"deviceInfo"_s).isObject() ? body.value(u"deviceInfo"_s) : QJsonValue::Null},
                                 {u"createdById"_s, user.id},
                                 {u"assignedToId"_s, QJsonValue::Null},
                                 {u"attachments"_s, *attachments},
                                 {u"messages"_s, QJsonArray()},
                                 {u"createdAt"_s, now},
                                 {u"updatedAt"_s, now},
                                 {u"closedAt"_s, QJsonValue::Null}};
        if (!clientId.isEmpty())
            ticket.insert(u"clientRequestId"_s, clientId.left(64));
        backend.data().tickets.add(ticket);
        recordAudit(backend, &user, u"CREATE"_s, u"TICKET"_s, ticket.value(u"id"_s).toString(), u"Ticket \"%1\" opened"_s.arg(title));
        const QJsonObject out = shown(backend, ticket, user.id);
        // The reply goes to the creator, who may see the request id, but the event goes to the
        // other participants too, so the id is taken out of the copy sent there.
        QJsonObject told = out;
        told.remove(u"clientRequestId"_s);
        chat(backend, ticket, u"ticket_created"_s, told);
        return Response::json(out, 201);
    }));

    backend.route("PATCH", u"/api/tickets/{id}"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = ticketFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        // The creator passes ticketFor for their own ticket, so a separate check is needed to keep
        // status changes to support.
        if (!isSupport(user))
            return forbidden(u"Only support changes a ticket's status"_s);
        // This is a reference to the stored ticket; the inserts below take effect at once, so the
        // status is checked before the first of them.
        QJsonObject& ticket = *std::get<QJsonObject*>(found);
        const QJsonObject body = request.jsonObject();
        const QString status = body.value(u"status"_s).toString();
        if (!kStatuses.contains(status))
            return badRequest(u"Unknown status"_s);
        const QString now = isoNow();
        const bool finished = status == u"RESOLVED"_s || status == u"CLOSED"_s;
        ticket.insert(u"status"_s, status);
        // RESOLVED and CLOSED both set the closing time, and any other status clears it. A ticket
        // resolved at 10:00 and closed at 12:00 ends with 12:00, which the metrics then use.
        ticket.insert(u"closedAt"_s, finished ? QJsonValue(now) : QJsonValue(QJsonValue::Null));
        // The first supporter to act on an unassigned ticket takes it, and an existing assignee
        // stays. The test needs a stored null, as new tickets have: a missing key reads as
        // undefined, which is not null.
        if (ticket.value(u"assignedToId"_s).isNull())
            ticket.insert(u"assignedToId"_s, user.id);
        const QString note = body.value(u"resolutionNote"_s).toString().trimmed();
        // A resolution note becomes an ordinary public message in the conversation, so the creator
        // sees it and gets the same event as for a typed reply. A blank note adds nothing.
        if (!note.isEmpty()) {
            QJsonArray messages = ticket.value(u"messages"_s).toArray();
            const QJsonObject message{{u"id"_s, backend.data().newId(u"msg"_s)}, {u"content"_s, note},
                                      {u"isInternal"_s, false}, {u"ticketId"_s, ticket.value(u"id"_s)},
                                      {u"authorId"_s, user.id}, {u"attachments"_s, QJsonArray()},
                                      {u"readAt"_s, QJsonValue::Null}, {u"createdAt"_s, now}, {u"updatedAt"_s, now}};
            messages.append(message);
            // toArray gives a separate array, so the extended one must be put back into the
            // ticket.
            ticket.insert(u"messages"_s, messages);
            chat(backend, ticket, u"ticket_message"_s, shownMessage(backend, message));
        }
        ticket.insert(u"updatedAt"_s, now);
        recordAudit(backend, &user, u"UPDATE"_s, u"TICKET"_s, ticket.value(u"id"_s).toString(), u"Ticket status: %1"_s.arg(status));
        const QString owner = ticket.value(u"createdById"_s).toString();
        // Nobody is notified of their own change, and an owner whose account is gone is skipped.
        if (owner != user.id && backend.auth().user(owner)) {
            NotificationEndpoints::notify(backend, owner,
                                          {u"TICKET_UPDATED"_s, u"Ticket updated"_s,
                                           u"%1 is now %2"_s.arg(ticket.value(u"reference"_s).toString(), status), {},
                                           u"/app/support/"_s + QString::fromLatin1(QUrl::toPercentEncoding(ticket.value(u"id"_s).toString())),
                                           u"USER"_s, {}, QJsonObject{{u"ticketId"_s, ticket.value(u"id"_s)}}});
        }
        chat(backend, ticket, u"ticket_updated"_s, QJsonObject{{u"ticketId"_s, ticket.value(u"id"_s)}, {u"status"_s, status}});
        return Response::json(shown(backend, ticket, user.id));
    }));

    backend.route("POST", u"/api/tickets/{id}/messages"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = ticketFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& ticket = *std::get<QJsonObject*>(found);
        const QJsonObject body = request.jsonObject();
        // A message is stored once per client id: a request sent again after its reply was lost
        // gets the message stored the first time, and nobody hears of it twice.
        const QString clientId = body.value(u"clientMessageId"_s).toString();
        // The author is compared as well, so two people may use the same client id. This comes
        // before the closed check, so a message sent again still gets its stored copy when the
        // ticket was closed in between.
        if (!clientId.isEmpty()) {
            for (const QJsonValue& m : ticket.value(u"messages"_s).toArray()) {
                const QJsonObject stored = m.toObject();
                if (stored.value(u"clientMessageId"_s).toString() == clientId && stored.value(u"authorId"_s).toString() == user.id)
                    return Response::json(shownMessage(backend, stored), 200);
            }
        }
        const QJsonValue content = body.value(u"content"_s);
        // Even a message with only files must carry a content text, which may then be empty.
        if (!content.isString())
            return badRequest(u"content must be a text"_s);
        const std::optional<QJsonArray> attachments = attachmentsFrom(backend, body.value(u"attachments"_s), user.id);
        if (!attachments)
            return badRequest(u"Malformed attachments"_s);
        if (content.toString().trimmed().isEmpty() && attachments->isEmpty())
            return badRequest(u"A message needs a text or a file"_s);
        // Only CLOSED stops new messages. A RESOLVED ticket still takes them, and a public one
        // reopens it below.
        if (ticket.value(u"status"_s).toString() == u"CLOSED"_s)
            return badRequest(u"The ticket is closed"_s);
        // A supporter writing in a ticket they opened counts as the one asking: they cannot write
        // internal notes there, do not become the assignee, and their message sets WAITING_ADMIN.
        const bool support = isSupport(user) && ticket.value(u"createdById"_s).toString() != user.id;
        const QString now = isoNow();
        QJsonObject message{{u"id"_s, backend.data().newId(u"msg"_s)},
                                  {u"content"_s, content},
                                  {u"isInternal"_s, support && body.value(u"isInternal"_s).toBool()},
                                  {u"ticketId"_s, ticket.value(u"id"_s)},
                                  {u"authorId"_s, user.id},
                                  {u"attachments"_s, *attachments},
                                  {u"readAt"_s, QJsonValue::Null},
                                  {u"createdAt"_s, now},
                                  {u"updatedAt"_s, now}};
        if (!clientId.isEmpty())
            message.insert(u"clientMessageId"_s, clientId);
        QJsonArray messages = ticket.value(u"messages"_s).toArray();
        messages.append(message);
        ticket.insert(u"messages"_s, messages);
        ticket.insert(u"updatedAt"_s, now);
        // Must be read before the block below changes the status, as the comparison at the end
        // decides whether a status event is sent.
        const QString statusBefore = ticket.value(u"status"_s).toString();
        // A public message hands the turn to the other side and clears the closing time: a creator
        // writing in a RESOLVED ticket moves it to WAITING_ADMIN. An internal note leaves both as
        // they are.
        if (!message.value(u"isInternal"_s).toBool()) {
            ticket.insert(u"status"_s, support ? u"WAITING_USER"_s : u"WAITING_ADMIN"_s);
            ticket.insert(u"closedAt"_s, QJsonValue::Null);
        }
        // Writing an internal note also takes an unassigned ticket, as this does not depend on the
        // flag.
        if (support && ticket.value(u"assignedToId"_s).isNull())
            ticket.insert(u"assignedToId"_s, user.id);
        const QJsonObject shownMsg = shownMessage(backend, message);
        // Every participant gets the message, its author too: that echo confirms the sending.
        QStringList to = participants(backend, ticket);
        // An internal note must not reach the creator through the event either. Its author still
        // gets the echo, since a note can only be internal when its author is not the creator.
        if (message.value(u"isInternal"_s).toBool())
            to.removeAll(ticket.value(u"createdById"_s).toString());
        RealtimeEvents::pushChat(backend, to, u"ticket_message"_s, QJsonObject{{u"data"_s, shownMsg}});
        // A message that moved the ticket to another status is a change of the ticket as a status
        // change from the menu is: everybody who follows it hears of it.
        if (const QString status = ticket.value(u"status"_s).toString(); status != statusBefore)
            chat(backend, ticket, u"ticket_updated"_s, QJsonObject{{u"ticketId"_s, ticket.value(u"id"_s)}, {u"status"_s, status}});
        return Response::json(shownMsg, 201);
    }));

    backend.route("POST", u"/api/tickets/{id}/read"_s, signedIn(backend, [&backend](const Request& request, StandInUser& user) {
        Found found = ticketFor(backend, request, user);
        if (auto* refused = std::get_if<Response>(&found))
            return *refused;
        QJsonObject& ticket = *std::get<QJsonObject*>(found);
        const QJsonValue ids = request.jsonObject().value(u"messageIds"_s);
        if (!ids.isArray())
            return badRequest(u"messageIds must be a list"_s);
        QStringList wanted;
        for (const QJsonValue& v : ids.toArray())
            wanted.append(v.toString());
        const QString now = isoNow();
        QJsonArray messages = ticket.value(u"messages"_s).toArray();
        int marked = 0;
        // The loop goes by index because each message is read out as a copy and the changed one
        // has to be put back in its place.
        for (qsizetype i = 0; i < messages.size(); ++i) {
            QJsonObject m = messages.at(i).toObject();
            // Skips messages not asked for, the reader's own, and those already read. A repeated
            // request therefore keeps the first read time, sends no further message_read events
            // and answers with a count of 0.
            if (!wanted.contains(m.value(u"id"_s).toString()) || m.value(u"authorId"_s).toString() == user.id
                || m.value(u"readAt"_s).isString())
                continue;
            m.insert(u"readAt"_s, now);
            messages.replace(i, m);
            ++marked;
            chat(backend, ticket, u"message_read"_s,
                 QJsonObject{{u"ticketId"_s, ticket.value(u"id"_s)}, {u"messageId"_s, m.value(u"id"_s)}, {u"readAt"_s, now}});
        }
        // Writes the marked messages back into the ticket. updatedAt is left alone, so reading
        // does not move a ticket up the list.
        ticket.insert(u"messages"_s, messages);
        // The confirmation goes to the reader alone, and is sent even when nothing was marked.
        RealtimeEvents::pushChat(backend, {user.id}, u"mark_as_read_success"_s,
                                 QJsonObject{{u"data"_s, QJsonObject{{u"ticketId"_s, ticket.value(u"id"_s)}, {u"count"_s, marked}}}});
        return Response::json(QJsonObject{{u"success"_s, true}, {u"count"_s, marked}});
    }));

    // Both signals share one handler and differ only in route, flag name and event type. Nothing
    // is stored; the state is just passed on.
    for (const QString& kind : {u"typing"_s, u"recording"_s}) {
        // Captured by value as a bool, because the handler runs long after the loop variable is
        // gone.
        const bool typing = kind == u"typing"_s;
        backend.route("POST", u"/api/tickets/{id}/"_s + kind, signedIn(backend, [&backend, typing](const Request& request, StandInUser& user) {
            Found found = ticketFor(backend, request, user);
            if (auto* refused = std::get_if<Response>(&found))
                return *refused;
            const QString key = typing ? u"isTyping"_s : u"isRecording"_s;
            const QJsonValue flag = request.jsonObject().value(key);
            // Only a real JSON boolean passes; 1, "true" or a missing flag is refused.
            if (!flag.isBool())
                return badRequest(u"%1 must be true or false"_s.arg(key));
            const QJsonObject& ticket = *std::get<QJsonObject*>(found);
            // The flag goes out under the name it came in with, isTyping or isRecording, and the
            // last argument keeps the signal from going back to its sender.
            chat(backend, ticket, typing ? u"user_typing"_s : u"user_recording"_s,
                 QJsonObject{{u"ticketId"_s, ticket.value(u"id"_s)}, {key, flag}, {u"userId"_s, user.id}, {u"userName"_s, user.name}},
                 user.id);
            return Response::json(QJsonObject{{u"success"_s, true}});
        }));
    }
}

} // namespace orvo::standin
