#pragma once

#include "core/json_body.h"
#include "core/session_cookie_store.h"

#include <QByteArray>
#include <QJsonArray>
#include <QStringList>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

namespace orvo {

// The one client of the backend's REST API. Every request carries the session cookie held in
// memory (loaded from the cookie store on first use) and every reply becomes either a JSON object
// or a failure: ApiException, UnauthorizedException, TimeoutException or NetworkException.
class ApiService : public QObject {
    Q_OBJECT
public:
    static ApiService& instance();

    // Called on every 401 that ends the session; the newest registration replaces the previous one.
    static std::function<void()> sessionExpiredHook;

    static constexpr int kRequestTimeoutSeconds = 30;
    static constexpr int kAvatarTimeoutSeconds = 120;
    static constexpr int kAttachmentTimeoutSeconds = 300;

    // The store the cookie is read from on first use and written to on every change.
    void setCookieStore(SessionCookieStore* store) { cookieStore_ = store; }

    QCoro::Task<void> initialize();
    QCoro::Task<void> setSessionCookie(std::optional<QString> cookie);
    QString sessionCookie() const { return sessionCookie_; }

    // The generic requests. `path` starts at the backend's root and may carry a query after "?";
    // it is sent as given: percent-escapes stay as they are and anything else a URL cannot hold
    // (a blank, "|") is encoded. A path with a "." or ".." segment (encoded or not) fails with
    // ArgumentException before anything is sent, since it would name another resource.
    QCoro::Task<QJsonObject> get(QString path);
    QCoro::Task<QJsonObject> post(QString path, JsonBody body = {});
    QCoro::Task<QJsonObject> put(QString path, JsonBody body = {});
    QCoro::Task<QJsonObject> patch(QString path, JsonBody body = {});
    QCoro::Task<QJsonObject> del(QString path);

    QCoro::Task<QJsonObject> uploadAvatar(QByteArray bytes, QString fileName);
    QCoro::Task<QJsonObject> uploadAttachment(QByteArray bytes, QString fileName);

    // ---- endpoints ----------------------------------------------------------------------------
    // One method per backend operation (implemented in api_endpoints.cpp). Values placed into a
    // path are encoded as one path segment; query values as query components. Replies are the
    // mapped JSON objects; a bare array arrives under "data" (see listIn).

    // Account.
    QCoro::Task<QJsonObject> changePassword(JsonBody body);  // {"currentPassword", "newPassword"}
    QCoro::Task<QJsonObject> updateProfile(JsonBody body);   // {"name"}; reply "user"
    QCoro::Task<void> deleteAccount();
    // Access request of a signed-out person; "name" is sent trimmed, and only when not blank.
    QCoro::Task<QJsonObject> requestAccess(QString username, std::optional<QString> name, QString password);
    QCoro::Task<QJsonObject> requestAccessAgain();
    QCoro::Task<QJsonObject> setPassword(QString newPassword);
    // "version", "minVersion", "forceUpdate", "critical", "downloadUrl", "releaseNotes".
    QCoro::Task<QJsonObject> getCurrentVersion();

    // Users and access (administration). Lists under "users" (or "data").
    QCoro::Task<QJsonObject> getUsers();
    QCoro::Task<QJsonObject> getPendingUsers();
    QCoro::Task<QJsonObject> approveUser(QString userId, QStringList roles);
    QCoro::Task<QJsonObject> rejectAccessRequest(QString userId, QString reason);
    QCoro::Task<QJsonObject> deleteUser(QString userId);
    QCoro::Task<QJsonObject> resetUserPassword(QString userId, QString password);

    // Notifications and push. getNotifications: "notifications", "unreadCount" (else "total").
    QCoro::Task<QJsonObject> getNotifications(int limit, int offset, std::optional<bool> isRead = std::nullopt);
    QCoro::Task<QJsonObject> markAllNotificationsAsRead();
    QCoro::Task<QJsonObject> markNotificationAsRead(QString notificationId);
    QCoro::Task<QJsonObject> deleteNotification(QString notificationId);
    QCoro::Task<void> registerFCMToken(QString token, QJsonValue deviceInfo);

    // Bookings and availability.
    QCoro::Task<QJsonObject> getBookings(std::optional<QString> month = std::nullopt,
                                         std::optional<QString> status = std::nullopt);
    QCoro::Task<QJsonObject> getConfirmedBookings(QString month);
    QCoro::Task<QJsonObject> getBookingById(QString bookingId);
    QCoro::Task<QJsonObject> createBooking(JsonBody body);  // reply "id"
    QCoro::Task<QJsonObject> updateBooking(QString bookingId, JsonBody body);
    QCoro::Task<QJsonObject> approveBooking(QString bookingId);
    QCoro::Task<QJsonObject> requestReschedule(QString bookingId, std::optional<QString> message = std::nullopt);
    QCoro::Task<QJsonObject> requestEdit(QString bookingId, std::optional<QString> message = std::nullopt);
    QCoro::Task<QJsonObject> cancelBooking(QString bookingId, std::optional<QString> reason = std::nullopt);
    QCoro::Task<QJsonObject> userRescheduleBooking(QString bookingId, QString date, QString startTime,
                                                   QString duration);
    QCoro::Task<QJsonObject> getBookingsAvailability();
    QCoro::Task<QJsonObject> getBookingsAvailabilityForAdmins();
    QCoro::Task<QJsonObject> checkAvailability(QString date, std::optional<QString> engagementType = std::nullopt);
    QCoro::Task<QJsonObject> getQuestionnaire(std::optional<QString> eventType = std::nullopt);

    // Fit assessment.
    QCoro::Task<QJsonObject> previewFitAssessment(QJsonObject answers);
    QCoro::Task<QJsonObject> saveFitAssessment(QJsonObject answers, QString organizationName,
                                               std::optional<QString> vertical = std::nullopt);
    QCoro::Task<QJsonObject> getFitMetrics(int days);

    // Areas, feedback and metrics.
    QCoro::Task<QJsonObject> getMyAreaQueue();
    // The list the backend sends bare; empty when "data" is missing or null. FormatException when
    // "data" holds anything else.
    QCoro::Task<QJsonArray> getAreaApprovals(QString bookingId);
    QCoro::Task<QJsonObject> updateAreaApproval(QString bookingId, QString area, QJsonObject items,
                                                QJsonObject fields, QString notes,
                                                std::optional<QString> status = std::nullopt);
    QCoro::Task<QJsonObject> getAreaJourney(QString bookingId);
    QCoro::Task<QJsonObject> getAreaFeedback(QString bookingId);
    QCoro::Task<QJsonObject> rateArea(QString bookingId, QString area, int rating,
                                      std::optional<QString> comment = std::nullopt);
    QCoro::Task<QJsonObject> getAreaMetrics(int days);

    // Budget of an engagement; money in cents.
    QCoro::Task<QJsonObject> getBudget(QString bookingId);
    QCoro::Task<QJsonObject> addBudgetItem(QString bookingId, QString requestedBy, QString description, int quantity,
                                           bool needsPartner, QString partnerName,
                                           std::optional<qint64> unitCents = std::nullopt);
    QCoro::Task<QJsonObject> deleteBudgetItem(QString bookingId, QString itemId);
    QCoro::Task<QJsonObject> decideBudgetItem(QString bookingId, QString itemId, bool approve);
    QCoro::Task<QJsonObject> quoteBudgetItem(QString bookingId, QString itemId, qint64 unitCents, QString currency,
                                             QString partnerName);
    QCoro::Task<QJsonObject> submitBudget(QString bookingId, QString account);
    QCoro::Task<QJsonObject> reopenBudget(QString bookingId);

    // Agenda of an engagement day.
    QCoro::Task<QJsonObject> getAgenda(QString bookingId);
    QCoro::Task<QJsonObject> addAgendaBlock(QString bookingId, QString date, QString startTime, QString endTime,
                                            QString title, std::optional<QString> room = std::nullopt);
    QCoro::Task<QJsonObject> updateAgendaBlock(QString bookingId, QString blockId, JsonBody body);
    QCoro::Task<QJsonObject> deleteAgendaBlock(QString bookingId, QString blockId);
    QCoro::Task<QJsonObject> suggestAgenda(QString bookingId, bool replace = false);
    QCoro::Task<QJsonObject> publishAgenda(QString bookingId);

    // Dashboard, audit, ticket metrics and invitations.
    QCoro::Task<QJsonObject> getDashboardStats(QString period = QString::fromLatin1("all"),
                                               QString kind = QString::fromLatin1("all"));
    QCoro::Task<QJsonObject> getActivityLogs(std::optional<QString> action, std::optional<QString> resource,
                                             std::optional<QString> search, int offset);
    QCoro::Task<QJsonObject> getTicketMetrics(int days);
    QCoro::Task<QJsonObject> getInvitations();
    QCoro::Task<QJsonObject> createInvitation(std::optional<QString> email = std::nullopt);

    // Kiosk.
    QCoro::Task<QJsonObject> getKioskAgenda();

    // The list a reply holds under `key`, or the bare array it holds under "data"; empty otherwise.
    static QJsonArray listIn(const QJsonObject& reply, const QString& key);
    // ---- end of endpoints ---------------------------------------------------------------------

    // The pure pieces of the reply handling, public for tests and fuzzing.
    struct RawReply {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };
    // Maps a reply to its result or throws; calls sessionExpiredHook on a 401 that ends the session.
    static QJsonObject mapReply(const RawReply& reply);
    // Splits folded Set-Cookie values into "name=value" pairs (attributes dropped).
    static QStringList parseSetCookie(const QList<QByteArray>& headerValues);
    static QString decodeBody(const QByteArray& body, const QByteArray& contentType);
    static QString mediaTypeForAttachment(const QString& fileName);
    static QString mediaTypeForAvatar(const QString& fileName);
    // Text form of a JSON value: a text as itself, other values as compact JSON.
    static QString jsonTextForm(const QJsonValue& value);
    // Parses any JSON text, bare scalars included; nullopt when it is not JSON.
    static std::optional<QJsonValue> parseJson(const QByteArray& utf8);

    // Test seams.
    void resetForTesting();
    // Every time limit becomes `ms` (0 restores the real limits).
    static void setTimeoutForTesting(int ms);
    QNetworkAccessManager* client() const { return client_; }

protected:
    // Requests that send whatever cookie is in memory, without loading it from storage first and
    // without capturing a cookie from the reply.
    QCoro::Task<QJsonObject> sendWithMemoryCookie(QByteArray verb, QString path, std::optional<JsonBody> body);

private:
    explicit ApiService(QObject* parent = nullptr);
    QCoro::Task<QJsonObject> send(QByteArray verb, QString path, std::optional<JsonBody> body);
    QCoro::Task<QJsonObject> upload(QString path, QByteArray bytes, QString fileName, QString contentType,
                                    int timeoutSeconds);
    QNetworkRequest jsonRequest(const QString& path, bool withBody) const;
    // The backend's address of `path`, built from its parts (see get()).
    static QUrl addressOf(const QString& path);
    QCoro::Task<RawReply> await(QNetworkReply* reply, int timeoutSeconds, bool untilHeadersOnly);
    QCoro::Task<void> extractAndSaveCookies(const QList<QByteArray>& setCookieValues);

    QNetworkAccessManager* client_ = nullptr;
    QString sessionCookie_;
    SessionCookieStore* cookieStore_ = nullptr;
    bool loaded_ = false;
};

}  // namespace orvo
