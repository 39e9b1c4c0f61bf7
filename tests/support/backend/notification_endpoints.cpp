/*
 * Creates notifications for users and serves them over HTTP. notify() stores one and pushes it to
 * its user, and notifyRole() goes through it once for each matching account. install() registers
 * the routes that list, mark and delete; each runs behind signedIn() and passes the signed-in
 * user's id to the store with the request. All of them share the notification store in the
 * backend's data.
 */
#include "notification_endpoints.h"

#include "endpoint_support.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonArray>

namespace orvo::standin {

using namespace support;

namespace {

constexpr int kDefaultLimit = 20;
// A larger limit is cut down rather than refused: limit=500 is served as 100.
constexpr int kMaxLimit = 100;

} // namespace

QJsonObject NotificationEndpoints::notify(StandInBackend& backend, const QString& userId,
                                          const NewNotification& notification)
{
    // Turns an empty string into JSON null, so these keys are present in the object even when the
    // caller left them unset.
    const auto optional = [](const QString& text) { return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text); };
    const QJsonObject stored = backend.data().notifications.add(QJsonObject{
        {QStringLiteral("id"), backend.data().newId(QStringLiteral("ntf"))},
        {QStringLiteral("type"), notification.type},
        {QStringLiteral("title"), notification.title},
        {QStringLiteral("message"), notification.message},
        {QStringLiteral("userId"), userId},
        {QStringLiteral("bookingId"), optional(notification.bookingId)},
        {QStringLiteral("actionUrl"), optional(notification.actionUrl)},
        {QStringLiteral("forRole"), optional(notification.forRole)},
        {QStringLiteral("forArea"), optional(notification.forArea)},
        {QStringLiteral("metadata"), notification.metadata.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                                      : QJsonValue(notification.metadata)},
        {QStringLiteral("createdAt"), isoNow()},
    });
    // The push sends what the store handed back, not the object built above, so the realtime
    // message and the return value are the same. Storing comes first, so the entry is already in
    // the store when the message goes out.
    sendRealtime(backend, userId, QStringLiteral("notification"), stored);
    return stored;
}

int NotificationEndpoints::notifyRole(StandInBackend& backend, const QString& role, NewNotification notification)
{
    // The parameter is a copy, so setting the role here leaves the caller's notification as it
    // was.
    notification.forRole = role;
    int count = 0;
    for (const StandInUser& user : backend.auth().users()) {
        // Each matching user gets a separate record with its own id, so read marks and deletions
        // are per person. With three holders of the role, one of them inactive and the others
        // approved, two records are made and 2 is returned.
        if (user.isActive && user.accessStatus == QLatin1String("APPROVED") && user.roles.contains(role)) {
            notify(backend, user.id, notification);
            ++count;
        }
    }
    return count;
}

void NotificationEndpoints::install(StandInBackend& backend)
{
    backend.route("GET", QStringLiteral("/api/notifications"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      // Has three states: left unset, it asks the store for read and unread
                      // entries alike. Only a null flag leaves it unset; any other text than
                      // "true" or "false" is answered as a bad request.
                      std::optional<bool> isRead;
                      const QString flag = request.queryValue(QStringLiteral("isRead"));
                      if (flag == QLatin1String("true"))
                          isRead = true;
                      else if (flag == QLatin1String("false"))
                          isRead = false;
                      else if (!flag.isNull())
                          return badRequest(QStringLiteral("isRead must be true or false"));
                      const std::optional<int> limit = queryNumber(request, QStringLiteral("limit"), kDefaultLimit);
                      const std::optional<int> offset = queryNumber(request, QStringLiteral("offset"), 0);
                      // A limit of 0 is refused along with values that gave no number, while an
                      // offset of 0 is the normal start.
                      if (!limit || !offset || *limit == 0)
                          return badRequest(QStringLiteral("limit and offset must be whole numbers"));

                      const NotificationStore& store = backend.data().notifications;
                      // The whole filtered list is fetched before paging, because total and
                      // hasMore are worked out from its full size. unreadCount is asked for
                      // separately and does not depend on the isRead filter.
                      const QList<QJsonObject> all = store.forUser(user.id, isRead);
                      const int take = qMin(*limit, kMaxLimit);
                      QJsonArray page;
                      // With 45 entries, limit 20 and offset 40, this takes indexes 40 to 44;
                      // hasMore is then 40 + 5 < 45, which is false. An offset past the end gives
                      // an empty page, not an error.
                      for (qsizetype i = *offset; i < all.size() && page.size() < take; ++i)
                          page.append(all[i]);
                      return Response::json(QJsonObject{
                          {QStringLiteral("notifications"), page},
                          {QStringLiteral("total"), int(all.size())},
                          {QStringLiteral("unreadCount"), store.unreadCount(user.id)},
                          {QStringLiteral("limit"), take},
                          {QStringLiteral("offset"), *offset},
                          {QStringLiteral("hasMore"), *offset + page.size() < all.size()},
                      });
                  }));

    backend.route("POST", QStringLiteral("/api/notifications/mark-all-read"),
                  signedIn(backend, [&backend](const Request&, StandInUser& user) {
                      // The answer reports success whatever the count is, so a call that finds
                      // nothing to mark is no error.
                      const int count = backend.data().notifications.markAllRead(user.id, isoNow());
                      return Response::json(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("count"), count}});
                  }));

    backend.route("PATCH", QStringLiteral("/api/notifications/{id}/read"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      // The store looks the id up together with the user, and an empty result
                      // becomes a 404.
                      const std::optional<QJsonObject> marked =
                          backend.data().notifications.markRead(user.id, request.params.value(QStringLiteral("id")), isoNow());
                      if (!marked)
                          return notFound(QStringLiteral("Notification"));
                      return Response::json(QJsonObject{{QStringLiteral("notification"), *marked}});
                  }));

    backend.route("DELETE", QStringLiteral("/api/notifications/{id}"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      // Deletion reports an id it could not remove for this user as not found, so
                      // repeating a successful delete gives a 404 the second time.
                      if (!backend.data().notifications.remove(user.id, request.params.value(QStringLiteral("id"))))
                          return notFound(QStringLiteral("Notification"));
                      return Response::json(QJsonObject{{QStringLiteral("success"), true}});
                  }));
}

} // namespace orvo::standin
