// The endpoint methods of ApiService: one per backend operation, each fixing its verb, path,
// query and body keys. Values that go into a path are encoded as one path segment, so an id
// holding "/", "?" or "#" cannot reach another endpoint.

#include "core/api_service.h"

#include "core/api_errors.h"
#include "core/url_encoding.h"

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// addressOf() takes the first "?" of a path as the start of its query, so text put into a path
// without this step could move that split. A value of "." or ".." is refused there with an
// AppError, and nothing is sent.
QString seg(const QString& value) { return pathSegment(value); }

}  // namespace

QJsonArray ApiService::listIn(const QJsonObject& reply, const QString& key)
{
    const QJsonValue named = reply.value(key);
    if (named.isArray()) return named.toArray();
    const QJsonValue data = reply.value(u"data"_s);
    if (data.isArray()) return data.toArray();
    return {};
}

// ---- account -----------------------------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::changePassword(JsonBody body)
{
    // post() loads the stored cookie before sending and saves a cookie that the reply sets, as
    // long as the same session still runs. updateProfile() does neither.
    return post(u"/api/auth/me/change-password"_s, std::move(body));
}

// sendWithMemoryCookie() takes the cookie held in memory at the moment of the call. It does not
// wait for initialize() and saves no cookie from the reply, so a call made before the stored
// cookie is loaded goes out without one. The same holds for the other endpoints here that use it.
QCoro::Task<QJsonObject> ApiService::updateProfile(JsonBody body)
{
    return sendWithMemoryCookie("PATCH", u"/api/auth/me/profile"_s, std::move(body));
}

// The reply's content is dropped, but awaiting it keeps the failures: a refusal or a lost
// connection throws to the caller. Nothing here clears the session cookie or ends the session, so
// that stays with the caller.
QCoro::Task<void> ApiService::deleteAccount()
{
    co_await del(QString::fromUtf8("/api/auth/me"));
}

// A 401 whose error speaks of "pending approval" or "Account created" comes out of mapParsed() as
// an ApiException with that sentence, without running sessionExpiredHook. A caller has to expect
// it as an answer to this request.
QCoro::Task<QJsonObject> ApiService::requestAccess(QString username, std::optional<QString> name, QString password)
{
    JsonBody body;
    body.insert(u"username"_s, username);
    // An absent or blank name leaves the key out, and any other is trimmed: "  " sends nothing, "
    // x " sends "x". The username and password go out exactly as given, as trimming a password
    // would change it.
    if (name && !name->trimmed().isEmpty()) body.insert(u"name"_s, name->trimmed());
    body.insert(u"password"_s, password);
    return post(u"/api/auth/request-access"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::requestAccessAgain()
{
    // An empty JsonBody still counts as a body, so the request carries JSON text and the content
    // type with a charset. std::nullopt would send no body at all, as in markNotificationAsRead().
    return post(u"/api/auth/me/request-again"_s, JsonBody());
}

QCoro::Task<QJsonObject> ApiService::setPassword(QString newPassword)
{
    JsonBody body;
    // The key is "newPassword" here, but "password" in requestAccess() and resetUserPassword().
    body.insert(u"newPassword"_s, newPassword);
    return post(u"/api/auth/me/set-password"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::getCurrentVersion() { return get(u"/api/version/current"_s); }

// ---- users and access ----------------------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::getUsers() { return get(u"/api/auth/users"_s); }

QCoro::Task<QJsonObject> ApiService::getPendingUsers() { return get(u"/api/auth/users/pending"_s); }

QCoro::Task<QJsonObject> ApiService::approveUser(QString userId, QStringList roles)
{
    JsonBody body;
    // The key is present even for an empty list, which goes out as an empty array; nothing here
    // insists on a role.
    body.insert(u"roles"_s, QJsonArray::fromStringList(roles));
    return post(u"/api/auth/users/"_s + seg(userId) + u"/approve"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::rejectAccessRequest(QString userId, QString reason)
{
    JsonBody body;
    const QString trimmed = reason.trimmed();
    // A reason of nothing but spaces counts as none, and the key is left out. cancelBooking() is
    // less strict and tests only for an empty text.
    if (!trimmed.isEmpty()) body.insert(u"reason"_s, trimmed);
    return post(u"/api/auth/users/"_s + seg(userId) + u"/reject"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::deleteUser(QString userId) { return del(u"/api/auth/users/"_s + seg(userId)); }

QCoro::Task<QJsonObject> ApiService::resetUserPassword(QString userId, QString password)
{
    JsonBody body;
    body.insert(u"password"_s, password);
    return sendWithMemoryCookie("PATCH", u"/api/auth/users/"_s + seg(userId) + u"/password"_s, std::move(body));
}

// ---- notifications and push ----------------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::getNotifications(int limit, int offset, std::optional<bool> isRead)
{
    QueryString query;
    query.addIf(u"isRead"_s, isRead).add(u"limit"_s, limit).add(u"offset"_s, offset);
    return get(u"/api/notifications"_s + query.toString());
}

QCoro::Task<QJsonObject> ApiService::markAllNotificationsAsRead()
{
    return post(u"/api/notifications/mark-all-read"_s, JsonBody());
}

QCoro::Task<QJsonObject> ApiService::markNotificationAsRead(QString notificationId)
{
    // std::nullopt makes this a PATCH without a body; the id and the last path segment say all
    // there is to say.
    return sendWithMemoryCookie("PATCH", u"/api/notifications/"_s + seg(notificationId) + u"/read"_s, std::nullopt);
}

QCoro::Task<QJsonObject> ApiService::deleteNotification(QString notificationId)
{
    return del(u"/api/notifications/"_s + seg(notificationId));
}

// A coroutine of its own so that the reply can be dropped while its failures still reach the
// caller through co_await. `deviceInfo` is a plain JSON value and goes into the body in whatever
// shape the caller gives it.
QCoro::Task<void> ApiService::registerFCMToken(QString token, QJsonValue deviceInfo)
{
    JsonBody body;
    body.insert(QString::fromUtf8("token"), token);
    body.insert(QString::fromUtf8("deviceInfo"), deviceInfo);
    co_await post(QString::fromUtf8("/api/fcm/register"), std::move(body));
}

// ---- bookings and availability -------------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::getBookings(std::optional<QString> month, std::optional<QString> status)
{
    QueryString query;
    query.addIf(u"month"_s, month).addIf(u"status"_s, status);
    return get(u"/api/bookings"_s + query.toString());
}

QCoro::Task<QJsonObject> ApiService::getConfirmedBookings(QString month)
{
    // A confirmed booking has the status "APPROVED" on the wire. The month is always set here,
    // whereas getBookings() also takes calls without one.
    return getBookings(std::move(month), u"APPROVED"_s);
}

QCoro::Task<QJsonObject> ApiService::getBookingById(QString bookingId) { return get(u"/api/bookings/"_s + seg(bookingId)); }

// A failure here does not prove that no booking was made: after a time-out or a connection lost
// once the write went out, the backend may have performed it. Ask replyLost() about the error
// before sending the same booking again.
QCoro::Task<QJsonObject> ApiService::createBooking(JsonBody body)
{
    return sendWithMemoryCookie("POST", u"/api/bookings"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::updateBooking(QString bookingId, JsonBody body)
{
    return sendWithMemoryCookie("PATCH", u"/api/bookings/"_s + seg(bookingId), std::move(body));
}

QCoro::Task<QJsonObject> ApiService::approveBooking(QString bookingId)
{
    return post(u"/api/bookings/"_s + seg(bookingId) + u"/approve"_s, JsonBody());
}

// Carries only a message, no new date. userRescheduleBooking() is the call that names the new
// date, start and duration itself.
QCoro::Task<QJsonObject> ApiService::requestReschedule(QString bookingId, std::optional<QString> message)
{
    JsonBody body;
    body.insertIf(u"message"_s, message);
    return post(u"/api/bookings/"_s + seg(bookingId) + u"/request-reschedule"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::requestEdit(QString bookingId, std::optional<QString> message)
{
    JsonBody body;
    body.insertIf(u"message"_s, message);
    return post(u"/api/bookings/"_s + seg(bookingId) + u"/request-edit"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::cancelBooking(QString bookingId, std::optional<QString> reason)
{
    JsonBody body;
    // Only an empty reason is dropped; one of spaces is sent as it stands. The key differs from
    // the "reason" that rejectAccessRequest() uses.
    if (reason && !reason->isEmpty()) body.insert(u"cancellationReason"_s, *reason);
    return post(u"/api/bookings/"_s + seg(bookingId) + u"/cancel"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::userRescheduleBooking(QString bookingId, QString date, QString startTime,
                                                           QString duration)
{
    JsonBody body;
    body.insert(u"date"_s, date).insert(u"startTime"_s, startTime).insert(u"duration"_s, duration);
    return post(u"/api/bookings/"_s + seg(bookingId) + u"/user-reschedule"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::getBookingsAvailability() { return get(u"/api/bookings/availability"_s); }

QCoro::Task<QJsonObject> ApiService::getBookingsAvailabilityForAdmins()
{
    return get(u"/api/bookings/availability-admin"_s);
}

QCoro::Task<QJsonObject> ApiService::checkAvailability(QString date, std::optional<QString> engagementType)
{
    QueryString query;
    query.addIf(u"engagementType"_s, engagementType);
    // The query is joined after the encoded date, so its "?" is the first one in the path, which
    // is where addressOf() splits.
    return get(u"/api/bookings/availability/"_s + seg(date) + query.toString());
}

QCoro::Task<QJsonObject> ApiService::getQuestionnaire(std::optional<QString> eventType)
{
    QueryString query;
    query.addIf(u"eventType"_s, eventType);
    return get(u"/api/bookings/questionnaire"_s + query.toString());
}

// ---- fit assessment ------------------------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::previewFitAssessment(QJsonObject answers)
{
    JsonBody body;
    // Only the answers travel here. saveFitAssessment() sends them under the same key, together
    // with the organization's name.
    body.insert(u"answers"_s, answers);
    return post(u"/api/fit/preview"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::saveFitAssessment(QJsonObject answers, QString organizationName,
                                                       std::optional<QString> vertical)
{
    JsonBody body;
    body.insert(u"organizationName"_s, organizationName).insert(u"answers"_s, answers);
    body.insertIf(u"vertical"_s, vertical);
    return post(u"/api/fit"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::getFitMetrics(int days)
{
    return get(u"/api/fit/metrics"_s + QueryString().add(u"days"_s, days).toString());
}

// ---- areas, feedback and metrics -----------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::getMyAreaQueue() { return get(u"/api/areas"_s); }

QCoro::Task<QJsonArray> ApiService::getAreaApprovals(QString bookingId)
{
    // successBody() wraps a reply that is a bare list into an object under "data", so a bare list
    // and an object with a "data" list are both read by the next step.
    const QJsonObject reply = co_await get(QString::fromUtf8("/api/areas/") + seg(bookingId));
    const QJsonValue data = reply.value(QString::fromUtf8("data"));
    // A missing or null "data" means no approvals. A successful reply with an empty body ends here
    // too, since mapParsed() turns it into an empty object.
    if (data.isUndefined() || data.isNull()) co_return QJsonArray();
    // Any other shape throws, so that a malformed reply is not mistaken for a booking without
    // approvals.
    if (!data.isArray()) throw FormatException(QString::fromUtf8("area approvals are not a list"));
    co_return data.toArray();
}

// The body has two levels: the status stands at the top, while items, fields and notes go together
// into "checklist".
QCoro::Task<QJsonObject> ApiService::updateAreaApproval(QString bookingId, QString area, QJsonObject items,
                                                        QJsonObject fields, QString notes,
                                                        std::optional<QString> status)
{
    JsonBody checklist;
    // These three keys are part of the wire format and differ from the parameter names: `items`
    // goes to "itens", `fields` to "campos" and `notes` to "notas". Renaming them to match would
    // change what the backend receives.
    checklist.insert(u"itens"_s, items).insert(u"campos"_s, fields).insert(u"notas"_s, notes);
    JsonBody body;
    body.insertIf(u"status"_s, status);
    body.insert(u"checklist"_s, checklist);
    return put(u"/api/areas/"_s + seg(bookingId) + u"/"_s + seg(area), std::move(body));
}

QCoro::Task<QJsonObject> ApiService::getAreaJourney(QString bookingId)
{
    return get(u"/api/areas/"_s + seg(bookingId) + u"/journey"_s);
}

QCoro::Task<QJsonObject> ApiService::getAreaFeedback(QString bookingId)
{
    return get(u"/api/area-feedback/"_s + seg(bookingId));
}

QCoro::Task<QJsonObject> ApiService::rateArea(QString bookingId, QString area, int rating,
                                              std::optional<QString> comment)
{
    JsonBody body;
    // The rating is passed on unchecked, so its range is for the caller to keep.
    body.insert(u"rating"_s, rating);
    // A blank comment leaves the key out; any other is sent trimmed.
    if (comment && !comment->trimmed().isEmpty()) body.insert(u"comment"_s, comment->trimmed());
    return put(u"/api/area-feedback/"_s + seg(bookingId) + u"/"_s + seg(area), std::move(body));
}

QCoro::Task<QJsonObject> ApiService::getAreaMetrics(int days)
{
    // Two fixed segments stand where rateArea() puts a booking and an area; the verb, GET here and
    // PUT there, tells the two requests apart.
    return get(u"/api/area-feedback/metrics/summary"_s + QueryString().add(u"days"_s, days).toString());
}

// ---- budget --------------------------------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::getBudget(QString bookingId) { return get(u"/api/budget/"_s + seg(bookingId)); }

QCoro::Task<QJsonObject> ApiService::addBudgetItem(QString bookingId, QString requestedBy, QString description,
                                                   int quantity, bool needsPartner, QString partnerName,
                                                   std::optional<qint64> unitCents)
{
    JsonBody body;
    body.insert(u"requestedBy"_s, requestedBy)
        .insert(u"description"_s, description)
        .insert(u"quantity"_s, quantity)
        .insert(u"needsPartner"_s, needsPartner);
    // An empty partner name leaves the key out even when `needsPartner` is true, so an item can be
    // added before its partner is known.
    if (!partnerName.isEmpty()) body.insert(u"partnerName"_s, partnerName);
    // The test is for a value, not for a non-zero one: a price of 0 is sent, and only an absent
    // price is left out. Amounts are whole cents, so 12.50 is passed as 1250, and the 64-bit
    // integer goes into the JSON value without narrowing.
    if (unitCents) body.insert(u"unitCents"_s, QJsonValue(*unitCents));
    return post(u"/api/budget/"_s + seg(bookingId), std::move(body));
}

QCoro::Task<QJsonObject> ApiService::deleteBudgetItem(QString bookingId, QString itemId)
{
    // Each id is encoded by itself. Joining them before seg() would encode the slash between them
    // as well and make one segment of two.
    return del(u"/api/budget/"_s + seg(bookingId) + u"/"_s + seg(itemId));
}

QCoro::Task<QJsonObject> ApiService::decideBudgetItem(QString bookingId, QString itemId, bool approve)
{
    JsonBody body;
    body.insert(u"status"_s, approve ? u"APPROVED"_s : u"REJECTED"_s);
    // patch() goes the same way as post(), waiting for the stored cookie first, unlike the PATCH
    // requests sent with sendWithMemoryCookie().
    return patch(u"/api/budget/"_s + seg(bookingId) + u"/"_s + seg(itemId) + u"/decide"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::quoteBudgetItem(QString bookingId, QString itemId, qint64 unitCents,
                                                     QString currency, QString partnerName)
{
    JsonBody body;
    // All three keys are sent every time, so an empty partner name goes out as "", where
    // addBudgetItem() would leave it out.
    body.insert(u"unitCents"_s, QJsonValue(unitCents)).insert(u"currency"_s, currency).insert(u"partnerName"_s, partnerName);
    return patch(u"/api/budget/"_s + seg(bookingId) + u"/"_s + seg(itemId) + u"/quote"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::submitBudget(QString bookingId, QString account)
{
    JsonBody body;
    // The account goes out under "qarnAccount", not under the parameter's name.
    body.insert(u"qarnAccount"_s, account);
    return post(u"/api/budget/"_s + seg(bookingId) + u"/submit"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::reopenBudget(QString bookingId)
{
    return post(u"/api/budget/"_s + seg(bookingId) + u"/reopen"_s, JsonBody());
}

// ---- agenda of an engagement day -----------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::getAgenda(QString bookingId) { return get(u"/api/agenda/"_s + seg(bookingId)); }

QCoro::Task<QJsonObject> ApiService::addAgendaBlock(QString bookingId, QString date, QString startTime,
                                                    QString endTime, QString title, std::optional<QString> room)
{
    JsonBody body;
    // An absent room is sent as an explicit null instead of leaving the key out, so "room" is in
    // the body of every new block.
    body.insert(u"date"_s, date)
        .insert(u"startTime"_s, startTime)
        .insert(u"endTime"_s, endTime)
        .insert(u"title"_s, title)
        .insert(u"room"_s, room ? QJsonValue(*room) : QJsonValue(QJsonValue::Null));
    return post(u"/api/agenda/"_s + seg(bookingId), std::move(body));
}

// The caller builds the body, and it is forwarded unchanged; which fields a change touches is
// decided there.
QCoro::Task<QJsonObject> ApiService::updateAgendaBlock(QString bookingId, QString blockId, JsonBody body)
{
    return patch(u"/api/agenda/"_s + seg(bookingId) + u"/"_s + seg(blockId), std::move(body));
}

QCoro::Task<QJsonObject> ApiService::deleteAgendaBlock(QString bookingId, QString blockId)
{
    return del(u"/api/agenda/"_s + seg(bookingId) + u"/"_s + seg(blockId));
}

QCoro::Task<QJsonObject> ApiService::suggestAgenda(QString bookingId, bool replace)
{
    JsonBody body;
    // Sent for false as well, so the choice is stated in each request and no default has to be
    // assumed.
    body.insert(u"replace"_s, replace);
    return post(u"/api/agenda/"_s + seg(bookingId) + u"/suggest"_s, std::move(body));
}

QCoro::Task<QJsonObject> ApiService::publishAgenda(QString bookingId)
{
    return post(u"/api/agenda/"_s + seg(bookingId) + u"/publish"_s, JsonBody());
}

// ---- dashboard, audit, ticket metrics and invitations --------------------------------------------

QCoro::Task<QJsonObject> ApiService::getDashboardStats(QString period, QString kind)
{
    return get(u"/api/dashboard/stats"_s + QueryString().add(u"period"_s, period).add(u"kind"_s, kind).toString());
}

QCoro::Task<QJsonObject> ApiService::getActivityLogs(std::optional<QString> action, std::optional<QString> resource,
                                                     std::optional<QString> search, int offset)
{
    QueryString query;
    query.addIf(u"action"_s, action).addIf(u"resource"_s, resource).addIf(u"search"_s, search);
    // The page size is fixed at 20, so a caller steps `offset` by 20: 0, 20 and 40 ask for the
    // first three pages. Changing the number here means changing that step too.
    query.add(u"limit"_s, 20).add(u"offset"_s, offset);
    return get(u"/api/audit"_s + query.toString());
}

QCoro::Task<QJsonObject> ApiService::getTicketMetrics(int days)
{
    return get(u"/api/tickets/metrics"_s + QueryString().add(u"days"_s, days).toString());
}

QCoro::Task<QJsonObject> ApiService::getInvitations()
{
    // Asks for the first 50 invitations only; there is no parameter for a further page.
    return get(u"/api/invitations"_s + QueryString().add(u"limit"_s, 50).add(u"offset"_s, 0).toString());
}

QCoro::Task<QJsonObject> ApiService::createInvitation(std::optional<QString> email)
{
    JsonBody body;
    body.insertIf(u"email"_s, email);
    // Each invitation is asked for with a life of 7 days, which callers cannot change.
    body.insert(u"expiresInDays"_s, 7);
    return post(u"/api/invitations"_s, std::move(body));
}

// ---- kiosk ---------------------------------------------------------------------------------------

QCoro::Task<QJsonObject> ApiService::getKioskAgenda() { return get(u"/api/kiosk/agenda"_s); }

}  // namespace orvo
