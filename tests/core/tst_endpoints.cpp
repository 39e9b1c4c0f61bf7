// The endpoint methods of ApiService against the stand-in backend: what goes on the wire
// (verb, encoded path, query, body keys in order) and what the callers read back.

#include "endpoint_fixture.h"

#include "notification_endpoints.h"
#include "core/api_errors.h"
#include "core/error_message.h"
#include "session/token_storage.h"
#include "stand_in_data.h"
#include "core/url_encoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebSocket>
#include <QSignalSpy>
#include <QTest>

using namespace orvo;
using namespace orvo::test;
using standin::Override;
using standin::Request;

Q_DECLARE_METATYPE(orvo::test::EndpointCall)

namespace {

// An id that would change the path or start a query or fragment if it were not encoded.
const QString kOdd = QStringLiteral("id/1?x=2#frag");
const QString kOddEncoded = QStringLiteral("id%2F1%3Fx%3D2%23frag");

template <typename Method>
EndpointCall call(Method method)
{
    return [method](ApiService& api) -> QCoro::Task<QJsonObject> { co_return co_await method(api); };
}

// For the two methods that return nothing.
template <typename Method>
EndpointCall callVoid(Method method)
{
    return [method](ApiService& api) -> QCoro::Task<QJsonObject> {
        co_await method(api);
        co_return QJsonObject();
    };
}

// A call that returns a bare list, as the object the table expects.
QCoro::Task<QJsonObject> underData(QCoro::Task<QJsonArray> list)
{
    QJsonObject out;
    out.insert(QStringLiteral("data"), co_await std::move(list));
    co_return out;
}

QByteArray compact(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

}  // namespace

class TstEndpoints : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pathAndQueryEncoding_data();
    void pathAndQueryEncoding();
    void nestedBodyKeepsItsOrder();
    void wire_data();
    void wire();
    void memoryCookieMethods_data();
    void memoryCookieMethods();
    void listsAcceptedBareUnderData_data();
    void listsAcceptedBareUnderData();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();

    void accessRequestToFirstSignIn();
    void passwordsAndProfile_data();
    void passwordsAndProfile();
    void userAdministrationNeedsStaff_data();
    void userAdministrationNeedsStaff();
    void notificationsPageAndCount();
    void notificationReadMarksAndDeletion();
    void notificationPushedToOwnSocketOnly();
    void uploadsAreServedBack_data();
    void uploadsAreServedBack();
    void uploadRefusals_data();
    void uploadRefusals();
    void pushTokenAndVersion();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstEndpoints::init()
{
    f = std::make_unique<EndpointFixture>();
    adminId = f->addUser(QStringLiteral("ana.admin"), {QStringLiteral("ADMIN")});
    // A pending account and a notification whose ids hold "/", "?" and "#".
    standin::StandInUser pending;
    pending.id = kOdd;
    pending.email = QStringLiteral("pedro.pending");
    pending.name = QStringLiteral("Pedro");
    pending.password = QStringLiteral("Pending#123");
    pending.roles = {QStringLiteral("USER")};
    pending.accessStatus = QStringLiteral("PENDING");
    f->backend().addUser(pending);
    f->backend().data().notifications.add(QJsonObject{{QStringLiteral("id"), kOdd},
                                                      {QStringLiteral("type"), QStringLiteral("BOOKING_APPROVED")},
                                                      {QStringLiteral("title"), QStringLiteral("Approved")},
                                                      {QStringLiteral("message"), QStringLiteral("Your booking was approved")},
                                                      {QStringLiteral("userId"), adminId}});
    // An innovation exchange, a budget item and an agenda block with the same kind of id.
    auto& data = f->backend().data();
    data.bookings.add(QJsonObject{{QStringLiteral("id"), kOdd},
                                  {QStringLiteral("date"), QStringLiteral("2031-03-10")},
                                  {QStringLiteral("startTime"), QStringLiteral("09:00")},
                                  {QStringLiteral("duration"), QStringLiteral("EIGHT_HOURS")},
                                  {QStringLiteral("engagementType"), QStringLiteral("INNOVATION_EXCHANGE")},
                                  {QStringLiteral("status"), QStringLiteral("UNDER_REVIEW")},
                                  {QStringLiteral("organizationName"), QStringLiteral("Acme")},
                                  {QStringLiteral("companyName"), QStringLiteral("Acme")},
                                  {QStringLiteral("createdById"), adminId}});
    data.budgetItems.add(QJsonObject{{QStringLiteral("id"), kOdd},
                                     {QStringLiteral("bookingId"), kOdd},
                                     {QStringLiteral("description"), QStringLiteral("Coffee")},
                                     {QStringLiteral("quantity"), 2},
                                     {QStringLiteral("unitCents"), 1500},
                                     {QStringLiteral("currency"), QStringLiteral("BRL")},
                                     {QStringLiteral("status"), QStringLiteral("QUOTED")},
                                     {QStringLiteral("requestedBy"), QStringLiteral("MARKETING")},
                                     {QStringLiteral("needsPartner"), false}});
    data.agendaBlocks.add(QJsonObject{{QStringLiteral("id"), kOdd},
                                      {QStringLiteral("bookingId"), kOdd},
                                      {QStringLiteral("date"), QStringLiteral("2031-03-10")},
                                      {QStringLiteral("startTime"), QStringLiteral("09:00")},
                                      {QStringLiteral("endTime"), QStringLiteral("10:00")},
                                      {QStringLiteral("title"), QStringLiteral("Welcome")},
                                      {QStringLiteral("room"), QJsonValue::Null},
                                      {QStringLiteral("roomBookingId"), QJsonValue::Null}});
    f->signIn(adminId);
}

void TstEndpoints::cleanup() { f.reset(); }

// ---- encoding ------------------------------------------------------------------------------------

void TstEndpoints::pathAndQueryEncoding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("plain") << QStringLiteral("cl9x_01-A.b~") << QStringLiteral("cl9x_01-A.b~");
    QTest::newRow("slash, question mark, hash") << kOdd << kOddEncoded;
    QTest::newRow("percent and blank") << QStringLiteral("50% off") << QStringLiteral("50%25%20off");
    QTest::newRow("ampersand, plus, equals") << QStringLiteral("a&b+c=d") << QStringLiteral("a%26b%2Bc%3Dd");
    QTest::newRow("non-ASCII") << QStringLiteral("São") << QStringLiteral("S%C3%A3o");
}

void TstEndpoints::pathAndQueryEncoding()
{
    QFETCH(QString, value);
    QFETCH(QString, encoded);
    QCOMPARE(pathSegment(value), encoded);
    QCOMPARE(queryComponent(value), encoded);
    QCOMPARE(QueryString().add(QStringLiteral("q"), value).toString(), QStringLiteral("?q=") + encoded);
}

void TstEndpoints::nestedBodyKeepsItsOrder()
{
    JsonBody inner;
    inner.insert(QStringLiteral("itens"), QJsonObject{{QStringLiteral("x"), true}}).insert(QStringLiteral("campos"), 2);
    JsonBody outer;
    outer.insert(QStringLiteral("z"), inner).insert(QStringLiteral("y"), true);
    QCOMPARE(outer.toJson(), QByteArray(R"({"z":{"itens":{"x":true},"campos":2},"y":true})"));
    QCOMPARE(outer.toObject().value(QStringLiteral("z")).toObject().value(QStringLiteral("campos")).toInt(), 2);
    // A plain value put over the nested one takes its place and its text.
    outer.insert(QStringLiteral("z"), QJsonValue(3));
    QCOMPARE(outer.toJson(), QByteArray(R"({"z":3,"y":true})"));
}

// ---- what each method sends ----------------------------------------------------------------------

void TstEndpoints::wire_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("rawPath");
    QTest::addColumn<QString>("rawQuery");
    QTest::addColumn<QByteArray>("body");  // exact JSON text; empty: no body at all
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("read");  // a key the callers read from the reply

    const QByteArray none;
    const QString noQuery;
    const QString oddPath = kOddEncoded;

    // Account.
    QTest::newRow("changePassword") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("currentPassword"), QStringLiteral("Secret#123")},
                            {QStringLiteral("newPassword"), QStringLiteral("Newer#456")}};
        return a.changePassword(body);
    }) << QByteArray("POST") << QStringLiteral("/api/auth/me/change-password") << noQuery
       << QByteArray(R"({"currentPassword":"Secret#123","newPassword":"Newer#456"})") << 200 << QStringLiteral("success");
    QTest::newRow("updateProfile") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("name"), QStringLiteral("Ana Maria")}};
        return a.updateProfile(body);
    }) << QByteArray("PATCH") << QStringLiteral("/api/auth/me/profile") << noQuery << QByteArray(R"({"name":"Ana Maria"})")
       << 200 << QStringLiteral("user");
    QTest::newRow("deleteAccount") << callVoid([](ApiService& a) { return a.deleteAccount(); }) << QByteArray("DELETE")
                                   << QStringLiteral("/api/auth/me") << noQuery << none << 200 << QString();
    QTest::newRow("requestAccess") << call([](ApiService& a) {
        return a.requestAccess(QStringLiteral("new.person"), QStringLiteral("  New Person "), QStringLiteral("Strong#Pass1"));
    }) << QByteArray("POST") << QStringLiteral("/api/auth/request-access") << noQuery
       << QByteArray(R"({"username":"new.person","name":"New Person","password":"Strong#Pass1"})") << 201
       << QStringLiteral("user");
    QTest::newRow("requestAccess, blank name") << call([](ApiService& a) {
        return a.requestAccess(QStringLiteral("new.person"), QStringLiteral("   "), QStringLiteral("Strong#Pass1"));
    }) << QByteArray("POST") << QStringLiteral("/api/auth/request-access") << noQuery
       << QByteArray(R"({"username":"new.person","password":"Strong#Pass1"})") << 201 << QStringLiteral("user");
    QTest::newRow("requestAccessAgain (already approved)")
        << call([](ApiService& a) { return a.requestAccessAgain(); }) << QByteArray("POST")
        << QStringLiteral("/api/auth/me/request-again") << noQuery << QByteArray("{}") << 400 << QString();
    QTest::newRow("setPassword") << call([](ApiService& a) { return a.setPassword(QStringLiteral("Newer#456")); })
                                 << QByteArray("POST") << QStringLiteral("/api/auth/me/set-password") << noQuery
                                 << QByteArray(R"({"newPassword":"Newer#456"})") << 200 << QStringLiteral("user");
    QTest::newRow("getCurrentVersion") << call([](ApiService& a) { return a.getCurrentVersion(); }) << QByteArray("GET")
                                       << QStringLiteral("/api/version/current") << noQuery << none << 200
                                       << QStringLiteral("minVersion");

    // Users and access.
    QTest::newRow("getUsers") << call([](ApiService& a) { return a.getUsers(); }) << QByteArray("GET")
                              << QStringLiteral("/api/auth/users") << noQuery << none << 200 << QStringLiteral("users");
    QTest::newRow("getPendingUsers") << call([](ApiService& a) { return a.getPendingUsers(); }) << QByteArray("GET")
                                     << QStringLiteral("/api/auth/users/pending") << noQuery << none << 200
                                     << QStringLiteral("users");
    QTest::newRow("approveUser") << call([](ApiService& a) {
        return a.approveUser(kOdd, {QStringLiteral("MANAGER"), QStringLiteral("USER")});
    }) << QByteArray("POST") << QStringLiteral("/api/auth/users/%1/approve").arg(oddPath) << noQuery
       << QByteArray(R"({"roles":["MANAGER","USER"]})") << 200 << QStringLiteral("user");
    QTest::newRow("rejectAccessRequest, reason trimmed")
        << call([](ApiService& a) { return a.rejectAccessRequest(kOdd, QStringLiteral("  no budget \n")); })
        << QByteArray("POST") << QStringLiteral("/api/auth/users/%1/reject").arg(oddPath) << noQuery
        << QByteArray(R"({"reason":"no budget"})") << 200 << QStringLiteral("user");
    QTest::newRow("rejectAccessRequest, blank reason")
        << call([](ApiService& a) { return a.rejectAccessRequest(kOdd, QStringLiteral("   ")); }) << QByteArray("POST")
        << QStringLiteral("/api/auth/users/%1/reject").arg(oddPath) << noQuery << QByteArray("{}") << 200
        << QStringLiteral("user");
    QTest::newRow("deleteUser") << call([](ApiService& a) { return a.deleteUser(kOdd); }) << QByteArray("DELETE")
                                << QStringLiteral("/api/auth/users/%1").arg(oddPath) << noQuery << none << 200
                                << QStringLiteral("success");
    QTest::newRow("resetUserPassword")
        << call([](ApiService& a) { return a.resetUserPassword(kOdd, QStringLiteral(" Reset#7890")); })
        << QByteArray("PATCH") << QStringLiteral("/api/auth/users/%1/password").arg(oddPath) << noQuery
        << QByteArray(R"({"password":" Reset#7890"})") << 200 << QStringLiteral("success");

    // Notifications and push.
    QTest::newRow("getNotifications, page") << call([](ApiService& a) { return a.getNotifications(20, 40); })
                                            << QByteArray("GET") << QStringLiteral("/api/notifications")
                                            << QStringLiteral("limit=20&offset=40") << none << 200
                                            << QStringLiteral("notifications");
    QTest::newRow("getNotifications, unread count")
        << call([](ApiService& a) { return a.getNotifications(1, 0, false); }) << QByteArray("GET")
        << QStringLiteral("/api/notifications") << QStringLiteral("isRead=false&limit=1&offset=0") << none << 200
        << QStringLiteral("unreadCount");
    QTest::newRow("markAllNotificationsAsRead") << call([](ApiService& a) { return a.markAllNotificationsAsRead(); })
                                                << QByteArray("POST") << QStringLiteral("/api/notifications/mark-all-read")
                                                << noQuery << QByteArray("{}") << 200 << QStringLiteral("success");
    QTest::newRow("markNotificationAsRead") << call([](ApiService& a) { return a.markNotificationAsRead(kOdd); })
                                            << QByteArray("PATCH")
                                            << QStringLiteral("/api/notifications/%1/read").arg(oddPath) << noQuery
                                            << none << 200 << QStringLiteral("notification");
    QTest::newRow("deleteNotification") << call([](ApiService& a) { return a.deleteNotification(kOdd); })
                                        << QByteArray("DELETE") << QStringLiteral("/api/notifications/%1").arg(oddPath)
                                        << noQuery << none << 200 << QStringLiteral("success");
    QTest::newRow("registerFCMToken") << callVoid([](ApiService& a) {
        return a.registerFCMToken(QStringLiteral("tok-1"), QStringLiteral("macOS Device"));
    }) << QByteArray("POST") << QStringLiteral("/api/fcm/register") << noQuery
       << QByteArray(R"({"token":"tok-1","deviceInfo":"macOS Device"})") << 200 << QString();
    // Bookings and availability.
    const QByteArray newBooking(R"({"date":"2031-03-11","startTime":"14:00","duration":"TWO_HOURS","engagementType":"ORVO_VISIT","kind":"ENGAGEMENT"})");
    QTest::newRow("getBookings") << call([](ApiService& a) { return a.getBookings(); }) << QByteArray("GET")
                                 << QStringLiteral("/api/bookings") << noQuery << none << 200 << QStringLiteral("bookings");
    QTest::newRow("getBookings, month") << call([](ApiService& a) { return a.getBookings(QStringLiteral("2031-03")); })
                                        << QByteArray("GET") << QStringLiteral("/api/bookings")
                                        << QStringLiteral("month=2031-03") << none << 200 << QStringLiteral("bookings");
    QTest::newRow("getBookings, status") << call([](ApiService& a) {
        return a.getBookings(std::nullopt, QStringLiteral("UNDER_REVIEW"));
    }) << QByteArray("GET") << QStringLiteral("/api/bookings") << QStringLiteral("status=UNDER_REVIEW") << none << 200
       << QStringLiteral("bookings");
    QTest::newRow("getConfirmedBookings") << call([](ApiService& a) { return a.getConfirmedBookings(QStringLiteral("2031-03")); })
                                          << QByteArray("GET") << QStringLiteral("/api/bookings")
                                          << QStringLiteral("month=2031-03&status=APPROVED") << none << 200
                                          << QStringLiteral("bookings");
    QTest::newRow("getBookingById") << call([](ApiService& a) { return a.getBookingById(kOdd); }) << QByteArray("GET")
                                    << QStringLiteral("/api/bookings/%1").arg(oddPath) << noQuery << none << 200
                                    << QStringLiteral("organizationName");
    QTest::newRow("createBooking") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("date"), QStringLiteral("2031-03-11")},
                            {QStringLiteral("startTime"), QStringLiteral("14:00")},
                            {QStringLiteral("duration"), QStringLiteral("TWO_HOURS")},
                            {QStringLiteral("engagementType"), QStringLiteral("ORVO_VISIT")},
                            {QStringLiteral("kind"), QStringLiteral("ENGAGEMENT")}};
        return a.createBooking(body);
    }) << QByteArray("POST") << QStringLiteral("/api/bookings") << noQuery << newBooking << 201 << QStringLiteral("id");
    QTest::newRow("updateBooking") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("organizationName"), QStringLiteral("Acme Corp")},
                            {QStringLiteral("status"), QStringLiteral("UNDER_REVIEW")}};
        return a.updateBooking(kOdd, body);
    }) << QByteArray("PATCH") << QStringLiteral("/api/bookings/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"organizationName":"Acme Corp","status":"UNDER_REVIEW"})") << 200 << QStringLiteral("booking");
    QTest::newRow("approveBooking") << call([](ApiService& a) { return a.approveBooking(kOdd); }) << QByteArray("POST")
                                    << QStringLiteral("/api/bookings/%1/approve").arg(oddPath) << noQuery
                                    << QByteArray("{}") << 200 << QStringLiteral("booking");
    QTest::newRow("requestReschedule, message")
        << call([](ApiService& a) { return a.requestReschedule(kOdd, QStringLiteral("Friday, please")); })
        << QByteArray("POST") << QStringLiteral("/api/bookings/%1/request-reschedule").arg(oddPath) << noQuery
        << QByteArray(R"({"message":"Friday, please"})") << 200 << QStringLiteral("booking");
    QTest::newRow("requestReschedule, none") << call([](ApiService& a) { return a.requestReschedule(kOdd); })
                                             << QByteArray("POST")
                                             << QStringLiteral("/api/bookings/%1/request-reschedule").arg(oddPath)
                                             << noQuery << QByteArray("{}") << 200 << QStringLiteral("booking");
    QTest::newRow("requestEdit") << call([](ApiService& a) { return a.requestEdit(kOdd, QString()); }) << QByteArray("POST")
                                 << QStringLiteral("/api/bookings/%1/request-edit").arg(oddPath) << noQuery
                                 << QByteArray(R"({"message":""})") << 200 << QStringLiteral("booking");
    QTest::newRow("cancelBooking, empty reason") << call([](ApiService& a) { return a.cancelBooking(kOdd, QString()); })
                                                 << QByteArray("POST")
                                                 << QStringLiteral("/api/bookings/%1/cancel").arg(oddPath) << noQuery
                                                 << QByteArray("{}") << 200 << QStringLiteral("booking");
    QTest::newRow("cancelBooking, blank reason sent as is")
        << call([](ApiService& a) { return a.cancelBooking(kOdd, QStringLiteral("  ")); }) << QByteArray("POST")
        << QStringLiteral("/api/bookings/%1/cancel").arg(oddPath) << noQuery
        << QByteArray(R"({"cancellationReason":"  "})") << 200 << QStringLiteral("booking");
    QTest::newRow("userRescheduleBooking") << call([](ApiService& a) {
        return a.userRescheduleBooking(kOdd, QStringLiteral("2031-03-12"), QStringLiteral("09:00"), QStringLiteral("EIGHT_HOURS"));
    }) << QByteArray("POST") << QStringLiteral("/api/bookings/%1/user-reschedule").arg(oddPath) << noQuery
       << QByteArray(R"({"date":"2031-03-12","startTime":"09:00","duration":"EIGHT_HOURS"})") << 200
       << QStringLiteral("booking");
    QTest::newRow("getBookingsAvailability") << call([](ApiService& a) { return a.getBookingsAvailability(); })
                                             << QByteArray("GET") << QStringLiteral("/api/bookings/availability")
                                             << noQuery << none << 200 << QStringLiteral("bookings");
    QTest::newRow("getBookingsAvailabilityForAdmins")
        << call([](ApiService& a) { return a.getBookingsAvailabilityForAdmins(); }) << QByteArray("GET")
        << QStringLiteral("/api/bookings/availability-admin") << noQuery << none << 200 << QStringLiteral("bookings");
    QTest::newRow("checkAvailability") << call([](ApiService& a) { return a.checkAvailability(QStringLiteral("2031-03-10")); })
                                       << QByteArray("GET") << QStringLiteral("/api/bookings/availability/2031-03-10")
                                       << noQuery << none << 200 << QStringLiteral("allPeriods");
    QTest::newRow("checkAvailability, type") << call([](ApiService& a) {
        return a.checkAvailability(QStringLiteral("2031-03-10"), QStringLiteral("HACKATHON"));
    }) << QByteArray("GET") << QStringLiteral("/api/bookings/availability/2031-03-10")
       << QStringLiteral("engagementType=HACKATHON") << none << 200 << QStringLiteral("existingBookings");
    QTest::newRow("checkAvailability, hostile date") << call([](ApiService& a) { return a.checkAvailability(kOdd); })
                                                     << QByteArray("GET")
                                                     << QStringLiteral("/api/bookings/availability/%1").arg(oddPath)
                                                     << noQuery << none << 400 << QString();
    QTest::newRow("getQuestionnaire") << call([](ApiService& a) { return a.getQuestionnaire(); }) << QByteArray("GET")
                                      << QStringLiteral("/api/bookings/questionnaire") << noQuery << none << 200
                                      << QStringLiteral("questionnaire");
    QTest::newRow("getQuestionnaire, type") << call([](ApiService& a) { return a.getQuestionnaire(QStringLiteral("HACKATHON")); })
                                            << QByteArray("GET") << QStringLiteral("/api/bookings/questionnaire")
                                            << QStringLiteral("eventType=HACKATHON") << none << 200
                                            << QStringLiteral("questionnaire");

    // Fit assessment.
    const QJsonObject answers{{QStringLiteral("problem"), 5}, {QStringLiteral("sponsorship"), 4},
                              {QStringLiteral("ambiguity"), 4}, {QStringLiteral("timing"), 3}, {QStringLiteral("openness"), 4}};
    const QByteArray answersJson(R"({"ambiguity":4,"openness":4,"problem":5,"sponsorship":4,"timing":3})");
    QTest::newRow("previewFitAssessment") << call([answers](ApiService& a) { return a.previewFitAssessment(answers); })
                                          << QByteArray("POST") << QStringLiteral("/api/fit/preview") << noQuery
                                          << QByteArray(R"({"answers":)") + answersJson + "}" << 200
                                          << QStringLiteral("verdict");
    QTest::newRow("saveFitAssessment") << call([answers](ApiService& a) {
        return a.saveFitAssessment(answers, QStringLiteral("Acme"), QStringLiteral("BFSI"));
    }) << QByteArray("POST") << QStringLiteral("/api/fit") << noQuery
       << QByteArray(R"({"organizationName":"Acme","answers":)") + answersJson + R"(,"vertical":"BFSI"})" << 201
       << QStringLiteral("id");
    QTest::newRow("saveFitAssessment, no vertical") << call([answers](ApiService& a) {
        return a.saveFitAssessment(answers, QStringLiteral("Acme"));
    }) << QByteArray("POST") << QStringLiteral("/api/fit") << noQuery
       << QByteArray(R"({"organizationName":"Acme","answers":)") + answersJson + "}" << 201 << QStringLiteral("id");
    QTest::newRow("getFitMetrics") << call([](ApiService& a) { return a.getFitMetrics(30); }) << QByteArray("GET")
                                   << QStringLiteral("/api/fit/metrics") << QStringLiteral("days=30") << none << 200
                                   << QStringLiteral("byVerdict");

    // Areas, feedback and metrics.
    QTest::newRow("getMyAreaQueue") << call([](ApiService& a) { return a.getMyAreaQueue(); }) << QByteArray("GET")
                                    << QStringLiteral("/api/areas") << noQuery << none << 200 << QStringLiteral("resumo");
    QTest::newRow("getAreaApprovals") << EndpointCall([](ApiService& a) -> QCoro::Task<QJsonObject> {
        const QJsonArray list = co_await a.getAreaApprovals(kOdd);
        QJsonObject out;
        out.insert(QStringLiteral("data"), list);
        co_return out;
    }) << QByteArray("GET") << QStringLiteral("/api/areas/%1").arg(oddPath) << noQuery << none << 200
       << QStringLiteral("data");
    QTest::newRow("updateAreaApproval, sign off") << call([](ApiService& a) {
        return a.updateAreaApproval(kOdd, QStringLiteral("MARKETING"), QJsonObject{{QStringLiteral("venue"), true}},
                                    QJsonObject{{QStringLiteral("qarn"), QStringLiteral("X-1")}}, QStringLiteral("ok"),
                                    QStringLiteral("READY"));
    }) << QByteArray("PUT") << QStringLiteral("/api/areas/%1/MARKETING").arg(oddPath) << noQuery
       << QByteArray(R"({"status":"READY","checklist":{"itens":{"venue":true},"campos":{"qarn":"X-1"},"notas":"ok"}})")
       << 200 << QStringLiteral("status");
    QTest::newRow("updateAreaApproval, progress") << call([](ApiService& a) {
        return a.updateAreaApproval(kOdd, QStringLiteral("TECH_DESIGN"), QJsonObject(), QJsonObject(), QString());
    }) << QByteArray("PUT") << QStringLiteral("/api/areas/%1/TECH_DESIGN").arg(oddPath) << noQuery
       << QByteArray(R"({"checklist":{"itens":{},"campos":{},"notas":""}})") << 200 << QStringLiteral("checklist");
    QTest::newRow("getAreaJourney") << call([](ApiService& a) { return a.getAreaJourney(kOdd); }) << QByteArray("GET")
                                    << QStringLiteral("/api/areas/%1/journey").arg(oddPath) << noQuery << none << 200
                                    << QStringLiteral("porArea");
    QTest::newRow("getAreaFeedback") << call([](ApiService& a) { return a.getAreaFeedback(kOdd); }) << QByteArray("GET")
                                     << QStringLiteral("/api/area-feedback/%1").arg(oddPath) << noQuery << none << 200
                                     << QStringLiteral("areas");
    QTest::newRow("rateArea, comment trimmed (not yet approved)")
        << call([](ApiService& a) { return a.rateArea(kOdd, QStringLiteral("BUSINESS"), 5, QStringLiteral("  great \n")); })
        << QByteArray("PUT") << QStringLiteral("/api/area-feedback/%1/BUSINESS").arg(oddPath) << noQuery
        << QByteArray(R"({"rating":5,"comment":"great"})") << 403 << QString();
    QTest::newRow("rateArea, blank comment left out")
        << call([](ApiService& a) { return a.rateArea(kOdd, QStringLiteral("BUSINESS"), 4, QStringLiteral("   ")); })
        << QByteArray("PUT") << QStringLiteral("/api/area-feedback/%1/BUSINESS").arg(oddPath) << noQuery
        << QByteArray(R"({"rating":4})") << 403 << QString();
    QTest::newRow("getAreaMetrics") << call([](ApiService& a) { return a.getAreaMetrics(90); }) << QByteArray("GET")
                                    << QStringLiteral("/api/area-feedback/metrics/summary") << QStringLiteral("days=90")
                                    << none << 200 << QStringLiteral("areas");

    // Budget.
    QTest::newRow("getBudget") << call([](ApiService& a) { return a.getBudget(kOdd); }) << QByteArray("GET")
                               << QStringLiteral("/api/budget/%1").arg(oddPath) << noQuery << none << 200
                               << QStringLiteral("summary");
    QTest::newRow("addBudgetItem, all keys") << call([](ApiService& a) {
        return a.addBudgetItem(kOdd, QStringLiteral("MARKETING"), QStringLiteral("Coffee break"), 3, true,
                               QStringLiteral("Cafe Co"), qint64(2500));
    }) << QByteArray("POST") << QStringLiteral("/api/budget/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"requestedBy":"MARKETING","description":"Coffee break","quantity":3,"needsPartner":true,"partnerName":"Cafe Co","unitCents":2500})")
       << 200 << QStringLiteral("items");
    QTest::newRow("addBudgetItem, no partner, no price") << call([](ApiService& a) {
        return a.addBudgetItem(kOdd, QStringLiteral("TECH_DESIGN"), QStringLiteral("VR kit"), 1, false, QString());
    }) << QByteArray("POST") << QStringLiteral("/api/budget/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"requestedBy":"TECH_DESIGN","description":"VR kit","quantity":1,"needsPartner":false})") << 200
       << QStringLiteral("items");
    QTest::newRow("deleteBudgetItem") << call([](ApiService& a) { return a.deleteBudgetItem(kOdd, kOdd); })
                                      << QByteArray("DELETE") << QStringLiteral("/api/budget/%1/%1").arg(oddPath)
                                      << noQuery << none << 200 << QStringLiteral("items");
    QTest::newRow("decideBudgetItem, reject") << call([](ApiService& a) { return a.decideBudgetItem(kOdd, kOdd, false); })
                                              << QByteArray("PATCH")
                                              << QStringLiteral("/api/budget/%1/%1/decide").arg(oddPath) << noQuery
                                              << QByteArray(R"({"status":"REJECTED"})") << 200 << QStringLiteral("items");
    QTest::newRow("decideBudgetItem, approve") << call([](ApiService& a) { return a.decideBudgetItem(kOdd, kOdd, true); })
                                               << QByteArray("PATCH")
                                               << QStringLiteral("/api/budget/%1/%1/decide").arg(oddPath) << noQuery
                                               << QByteArray(R"({"status":"APPROVED"})") << 200 << QStringLiteral("items");
    QTest::newRow("quoteBudgetItem") << call([](ApiService& a) {
        return a.quoteBudgetItem(kOdd, kOdd, 12500, QStringLiteral("BRL"), QString());
    }) << QByteArray("PATCH") << QStringLiteral("/api/budget/%1/%1/quote").arg(oddPath) << noQuery
       << QByteArray(R"({"unitCents":12500,"currency":"BRL","partnerName":""})") << 200 << QStringLiteral("items");
    QTest::newRow("submitBudget") << call([](ApiService& a) { return a.submitBudget(kOdd, QStringLiteral("BFSI-2026-014")); })
                                  << QByteArray("POST") << QStringLiteral("/api/budget/%1/submit").arg(oddPath) << noQuery
                                  << QByteArray(R"({"qarnAccount":"BFSI-2026-014"})") << 200
                                  << QStringLiteral("submittedAt");
    QTest::newRow("reopenBudget") << call([](ApiService& a) { return a.reopenBudget(kOdd); }) << QByteArray("POST")
                                  << QStringLiteral("/api/budget/%1/reopen").arg(oddPath) << noQuery
                                  << QByteArray("{}") << 200 << QStringLiteral("canSubmit");

    // Agenda of an engagement day.
    QTest::newRow("getAgenda") << call([](ApiService& a) { return a.getAgenda(kOdd); }) << QByteArray("GET")
                               << QStringLiteral("/api/agenda/%1").arg(oddPath) << noQuery << none << 200
                               << QStringLiteral("blocks");
    QTest::newRow("addAgendaBlock, no room") << call([](ApiService& a) {
        return a.addAgendaBlock(kOdd, QStringLiteral("2031-03-10"), QStringLiteral("10:00"), QStringLiteral("11:00"),
                                QStringLiteral("Tour"));
    }) << QByteArray("POST") << QStringLiteral("/api/agenda/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"date":"2031-03-10","startTime":"10:00","endTime":"11:00","title":"Tour","room":null})") << 201
       << QStringLiteral("summary");
    QTest::newRow("addAgendaBlock, room") << call([](ApiService& a) {
        return a.addAgendaBlock(kOdd, QStringLiteral("2031-03-10"), QStringLiteral("10:00"), QStringLiteral("11:00"),
                                QStringLiteral("Tour"), QStringLiteral("AGILE_SPACE"));
    }) << QByteArray("POST") << QStringLiteral("/api/agenda/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"date":"2031-03-10","startTime":"10:00","endTime":"11:00","title":"Tour","room":"AGILE_SPACE"})")
       << 201 << QStringLiteral("blocks");
    QTest::newRow("updateAgendaBlock") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("title"), QStringLiteral("Hello")}, {QStringLiteral("endTime"), QStringLiteral("09:45")}};
        return a.updateAgendaBlock(kOdd, kOdd, body);
    }) << QByteArray("PATCH") << QStringLiteral("/api/agenda/%1/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"title":"Hello","endTime":"09:45"})") << 200 << QStringLiteral("blocks");
    QTest::newRow("deleteAgendaBlock") << call([](ApiService& a) { return a.deleteAgendaBlock(kOdd, kOdd); })
                                       << QByteArray("DELETE") << QStringLiteral("/api/agenda/%1/%1").arg(oddPath)
                                       << noQuery << none << 200 << QStringLiteral("blocks");
    QTest::newRow("suggestAgenda, keep (refused: blocks exist)")
        << call([](ApiService& a) { return a.suggestAgenda(kOdd); }) << QByteArray("POST")
        << QStringLiteral("/api/agenda/%1/suggest").arg(oddPath) << noQuery << QByteArray(R"({"replace":false})") << 409
        << QString();
    QTest::newRow("suggestAgenda, replace") << call([](ApiService& a) { return a.suggestAgenda(kOdd, true); })
                                            << QByteArray("POST") << QStringLiteral("/api/agenda/%1/suggest").arg(oddPath)
                                            << noQuery << QByteArray(R"({"replace":true})") << 200
                                            << QStringLiteral("blocks");
    QTest::newRow("publishAgenda") << call([](ApiService& a) { return a.publishAgenda(kOdd); }) << QByteArray("POST")
                                   << QStringLiteral("/api/agenda/%1/publish").arg(oddPath) << noQuery
                                   << QByteArray("{}") << 200 << QStringLiteral("published");

    // Dashboard, audit, ticket metrics and invitations.
    QTest::newRow("getDashboardStats") << call([](ApiService& a) { return a.getDashboardStats(); }) << QByteArray("GET")
                                       << QStringLiteral("/api/dashboard/stats") << QStringLiteral("period=all&kind=all")
                                       << none << 200 << QStringLiteral("statusBreakdown");
    QTest::newRow("getDashboardStats, filtered") << call([](ApiService& a) {
        return a.getDashboardStats(QStringLiteral("6months"), QStringLiteral("EVENT"));
    }) << QByteArray("GET") << QStringLiteral("/api/dashboard/stats") << QStringLiteral("period=6months&kind=EVENT") << none
       << 200 << QStringLiteral("monthlyTrend");
    QTest::newRow("getActivityLogs, offset only") << call([](ApiService& a) {
        return a.getActivityLogs(std::nullopt, std::nullopt, std::nullopt, 0);
    }) << QByteArray("GET") << QStringLiteral("/api/audit") << QStringLiteral("limit=20&offset=0") << none << 200
       << QStringLiteral("logs");
    QTest::newRow("getActivityLogs, all filters") << call([](ApiService& a) {
        return a.getActivityLogs(QStringLiteral("LOGIN"), QStringLiteral("SESSION"), QStringLiteral("a&b c=d#"), 40);
    }) << QByteArray("GET") << QStringLiteral("/api/audit")
       << QStringLiteral("action=LOGIN&resource=SESSION&search=a%26b%20c%3Dd%23&limit=20&offset=40") << none << 200
       << QStringLiteral("total");
    QTest::newRow("getTicketMetrics") << call([](ApiService& a) { return a.getTicketMetrics(7); }) << QByteArray("GET")
                                      << QStringLiteral("/api/tickets/metrics") << QStringLiteral("days=7") << none << 200
                                      << QStringLiteral("porCategoria");
    QTest::newRow("getInvitations") << call([](ApiService& a) { return a.getInvitations(); }) << QByteArray("GET")
                                    << QStringLiteral("/api/invitations") << QStringLiteral("limit=50&offset=0") << none
                                    << 200 << QStringLiteral("invitations");
    QTest::newRow("createInvitation") << call([](ApiService& a) { return a.createInvitation(); }) << QByteArray("POST")
                                      << QStringLiteral("/api/invitations") << noQuery
                                      << QByteArray(R"({"expiresInDays":7})") << 201 << QStringLiteral("invitation");
    QTest::newRow("createInvitation, e-mail") << call([](ApiService& a) {
        return a.createInvitation(QStringLiteral("guest@client.example"));
    }) << QByteArray("POST") << QStringLiteral("/api/invitations") << noQuery
       << QByteArray(R"({"email":"guest@client.example","expiresInDays":7})") << 201 << QStringLiteral("invitation");

    // Kiosk.
    QTest::newRow("getKioskAgenda") << call([](ApiService& a) { return a.getKioskAgenda(); }) << QByteArray("GET")
                                    << QStringLiteral("/api/kiosk/agenda") << noQuery << none << 200
                                    << QStringLiteral("roomBookings");
}

void TstEndpoints::wire()
{
    QFETCH(EndpointCall, method);
    QFETCH(QByteArray, verb);
    QFETCH(QString, rawPath);
    QFETCH(QString, rawQuery);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, read);

    const Outcome outcome = f->run(method);
    QCOMPARE(f->backend().countRequests(), 1);
    const Request request = f->backend().requests().constLast();
    QCOMPARE(request.method, verb);
    QCOMPARE(QString::fromLatin1(request.rawPath), rawPath);
    QCOMPARE(QString::fromLatin1(request.rawQuery), rawQuery);
    QCOMPARE(request.body, body);
    if (!body.isEmpty())
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
    // A value taken apart from the path arrives whole, encoded characters and all.
    if (rawPath.contains(kOddEncoded))
        QVERIFY2(request.params.values().contains(kOdd), qPrintable(request.params.values().join(u'|')));
    for (const QString& value : request.params)
        QVERIFY(value == kOdd || !value.contains(u'/'));
    QCOMPARE(f->lastStatus(), status);
    QCOMPARE(outcome.failed, status >= 300);
    if (!read.isEmpty())
        QVERIFY2(outcome.reply.contains(read), compact(outcome.reply).constData());
}

// ---- ids made only of dots ----------------------------------------------------------------------

void TstEndpoints::dottedIdsAreNeverSent_data()
{
    // "." and ".." cannot travel as one path segment: the network layer would resolve them and
    // send the request to another resource ("DELETE /api/notifications/.." as "DELETE /api").
    QTest::addColumn<EndpointCall>("method");
    using IdCall = std::function<QCoro::Task<QJsonObject>(ApiService&, const QString&)>;
    const QString other = QStringLiteral("users");
    const QList<QPair<const char*, IdCall>> families{
        // Users and access.
        {"approveUser", [](ApiService& a, const QString& id) { return a.approveUser(id, {QStringLiteral("ADMIN")}); }},
        {"rejectAccessRequest", [](ApiService& a, const QString& id) { return a.rejectAccessRequest(id, QStringLiteral("no")); }},
        {"deleteUser", [](ApiService& a, const QString& id) { return a.deleteUser(id); }},
        {"resetUserPassword", [](ApiService& a, const QString& id) { return a.resetUserPassword(id, QStringLiteral("Reset#7890")); }},
        // Notifications.
        {"markNotificationAsRead", [](ApiService& a, const QString& id) { return a.markNotificationAsRead(id); }},
        {"deleteNotification", [](ApiService& a, const QString& id) { return a.deleteNotification(id); }},
        // Bookings.
        {"getBookingById", [](ApiService& a, const QString& id) { return a.getBookingById(id); }},
        {"updateBooking", [](ApiService& a, const QString& id) {
             return a.updateBooking(id, JsonBody{{QStringLiteral("companyName"), QStringLiteral("Acme")}});
         }},
        {"approveBooking", [](ApiService& a, const QString& id) { return a.approveBooking(id); }},
        {"requestReschedule", [](ApiService& a, const QString& id) { return a.requestReschedule(id); }},
        {"requestEdit", [](ApiService& a, const QString& id) { return a.requestEdit(id); }},
        {"cancelBooking", [](ApiService& a, const QString& id) { return a.cancelBooking(id); }},
        {"userRescheduleBooking", [](ApiService& a, const QString& id) {
             return a.userRescheduleBooking(id, QStringLiteral("2031-03-12"), QStringLiteral("09:00"), QStringLiteral("FOUR_HOURS"));
         }},
        // Areas and feedback.
        {"getAreaApprovals", [](ApiService& a, const QString& id) { return underData(a.getAreaApprovals(id)); }},
        {"updateAreaApproval", [](ApiService& a, const QString& id) {
             return a.updateAreaApproval(id, QStringLiteral("MARKETING"), {}, {}, QString());
         }},
        {"updateAreaApproval, area", [](ApiService& a, const QString& id) {
             return a.updateAreaApproval(QStringLiteral("b1"), id, {}, {}, QString());
         }},
        {"getAreaJourney", [](ApiService& a, const QString& id) { return a.getAreaJourney(id); }},
        {"getAreaFeedback", [](ApiService& a, const QString& id) { return a.getAreaFeedback(id); }},
        {"rateArea", [](ApiService& a, const QString& id) { return a.rateArea(id, QStringLiteral("MARKETING"), 5); }},
        {"rateArea, area", [](ApiService& a, const QString& id) { return a.rateArea(QStringLiteral("b1"), id, 5); }},
        // Budget.
        {"getBudget", [](ApiService& a, const QString& id) { return a.getBudget(id); }},
        {"addBudgetItem", [](ApiService& a, const QString& id) {
             return a.addBudgetItem(id, QStringLiteral("MARKETING"), QStringLiteral("Coffee"), 1, false, QString());
         }},
        {"deleteBudgetItem, booking", [other](ApiService& a, const QString& id) { return a.deleteBudgetItem(id, other); }},
        {"deleteBudgetItem, item", [](ApiService& a, const QString& id) { return a.deleteBudgetItem(QStringLiteral("b1"), id); }},
        {"decideBudgetItem", [](ApiService& a, const QString& id) { return a.decideBudgetItem(QStringLiteral("b1"), id, true); }},
        {"quoteBudgetItem", [](ApiService& a, const QString& id) {
             return a.quoteBudgetItem(id, QStringLiteral("i1"), 100, QStringLiteral("BRL"), QString());
         }},
        {"submitBudget", [](ApiService& a, const QString& id) { return a.submitBudget(id, QStringLiteral("ACC-1")); }},
        {"reopenBudget", [](ApiService& a, const QString& id) { return a.reopenBudget(id); }},
        // Agenda.
        {"getAgenda", [](ApiService& a, const QString& id) { return a.getAgenda(id); }},
        {"addAgendaBlock", [](ApiService& a, const QString& id) {
             return a.addAgendaBlock(id, QStringLiteral("2031-03-10"), QStringLiteral("09:00"), QStringLiteral("10:00"),
                                     QStringLiteral("Welcome"));
         }},
        {"updateAgendaBlock", [](ApiService& a, const QString& id) {
             return a.updateAgendaBlock(QStringLiteral("b1"), id, JsonBody{{QStringLiteral("title"), QStringLiteral("x")}});
         }},
        {"deleteAgendaBlock", [](ApiService& a, const QString& id) { return a.deleteAgendaBlock(id, QStringLiteral("k1")); }},
        {"suggestAgenda", [](ApiService& a, const QString& id) { return a.suggestAgenda(id, true); }},
        {"publishAgenda", [](ApiService& a, const QString& id) { return a.publishAgenda(id); }},
        // The generic requests, with the id encoded as the endpoint methods encode it.
        {"get", [](ApiService& a, const QString& id) { return a.get(QStringLiteral("/api/tickets/") + pathSegment(id)); }},
        {"post", [](ApiService& a, const QString& id) {
             return a.post(QStringLiteral("/api/tickets/") + pathSegment(id) + QStringLiteral("/messages"), JsonBody());
         }},
        {"del, escaped dots", [](ApiService& a, const QString& id) {
             return a.del(QStringLiteral("/api/tickets/") + QString(id).replace(u'.', QStringLiteral("%2E")));
         }},
    };
    for (const char* dots : {".", ".."}) {
        for (const auto& [name, idCall] : families) {
            const QString id = QString::fromLatin1(dots);
            QTest::addRow("%s(\"%s\")", name, dots) << EndpointCall([idCall, id](ApiService& a) { return idCall(a, id); });
        }
    }
}

void TstEndpoints::dottedIdsAreNeverSent()
{
    QFETCH(EndpointCall, method);
    const Outcome outcome = f->run(method);
    QVERIFY(outcome.failed);
    QVERIFY2(outcome.error.startsWith(QLatin1String("ArgumentException")), qPrintable(outcome.error));
    QCOMPARE(errorMessage(outcome.error), QStringLiteral("Something went wrong. Try again."));
    QCOMPARE(f->backend().countRequests(), 0);
    // Any other id that only holds dots is an ordinary segment.
    QVERIFY(f->run(call([](ApiService& a) { return a.getBookingById(QStringLiteral("...")); })).failed);
    QCOMPARE(QString::fromLatin1(f->backend().requests().constLast().rawPath), QStringLiteral("/api/bookings/..."));
    QCOMPARE(f->lastStatus(), 404);
}

// ---- requests that use only the cookie in memory -----------------------------------------------

void TstEndpoints::memoryCookieMethods_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("updateProfile") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("name"), QStringLiteral("Ana")}};
        return a.updateProfile(body);
    });
    QTest::newRow("resetUserPassword") << call([](ApiService& a) { return a.resetUserPassword(kOdd, QStringLiteral("Reset#7890")); });
    QTest::newRow("markNotificationAsRead") << call([](ApiService& a) { return a.markNotificationAsRead(kOdd); });
    QTest::newRow("createBooking") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("date"), QStringLiteral("2031-03-11")}, {QStringLiteral("startTime"), QStringLiteral("09:00")}};
        return a.createBooking(body);
    });
    QTest::newRow("updateBooking") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("companyName"), QStringLiteral("Acme")}};
        return a.updateBooking(kOdd, body);
    });
}

void TstEndpoints::memoryCookieMethods()
{
    QFETCH(EndpointCall, method);
    const QString stored = QStringLiteral("auth_session=") + f->backend().sessionFor(adminId);

    // Nothing loaded yet: the stored cookie is not read, so nothing is sent and the call fails.
    ApiService::instance().resetForTesting();
    f->env().secure->items.insert(QString::fromLatin1(TokenStorage::kSessionCookieKey), stored);
    Outcome outcome = f->run(method);
    QVERIFY(!f->backend().requests().constLast().hasHeader("Cookie"));
    QVERIFY(outcome.failed);
    QCOMPARE(f->lastStatus(), 401);

    // Once a generic request has loaded it, the cookie in memory goes out; a cookie that the reply
    // sets is not taken.
    QVERIFY(!f->run(call([](ApiService& a) { return a.getUsers(); })).failed);
    QCOMPARE(f->api().sessionCookie(), stored);
    Override setsCookie;
    setsCookie.headers.emplaceBack("Set-Cookie", "auth_session=other; Path=/");
    for (const QString& pattern : {QStringLiteral("/api/{a}"), QStringLiteral("/api/{a}/{b}"), QStringLiteral("/api/{a}/{b}/{c}"),
                                   QStringLiteral("/api/{a}/{b}/{c}/{d}")})
        f->backend().overrideNext({}, pattern, setsCookie);
    outcome = f->run(method);
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    QCOMPARE(f->backend().requests().constLast().cookie("auth_session"), stored.mid(13));
    QCOMPARE(f->api().sessionCookie(), stored);
}

// ---- lists -------------------------------------------------------------------------------------

void TstEndpoints::listsAcceptedBareUnderData_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::newRow("getUsers") << call([](ApiService& a) { return a.getUsers(); }) << QStringLiteral("/api/auth/users")
                              << QStringLiteral("users");
    QTest::newRow("getPendingUsers") << call([](ApiService& a) { return a.getPendingUsers(); })
                                     << QStringLiteral("/api/auth/users/pending") << QStringLiteral("users");
    QTest::newRow("getActivityLogs") << call([](ApiService& a) {
        return a.getActivityLogs(std::nullopt, std::nullopt, std::nullopt, 0);
    }) << QStringLiteral("/api/audit") << QStringLiteral("logs");
    QTest::newRow("getInvitations") << call([](ApiService& a) { return a.getInvitations(); })
                                    << QStringLiteral("/api/invitations") << QStringLiteral("invitations");
    QTest::newRow("getBookings") << call([](ApiService& a) { return a.getBookings(); }) << QStringLiteral("/api/bookings")
                                 << QStringLiteral("bookings");
}

void TstEndpoints::listsAcceptedBareUnderData()
{
    QFETCH(EndpointCall, method);
    QFETCH(QString, path);
    QFETCH(QString, key);
    // An invitation, and with it an audit entry.
    QVERIFY(!f->run(call([](ApiService& a) { return a.createInvitation(); })).failed);

    // The stand-in's own answer, under its key.
    Outcome named = f->run(method);
    QVERIFY2(!named.failed, qPrintable(named.error));
    const QJsonArray fromKey = ApiService::listIn(named.reply, key);
    QVERIFY(!fromKey.isEmpty());

    // The same list sent bare.
    Override bare;
    bare.body = QJsonDocument(fromKey).toJson(QJsonDocument::Compact);
    f->backend().overrideNext("GET", path, bare);
    const Outcome unnamed = f->run(method);
    QVERIFY2(!unnamed.failed, qPrintable(unnamed.error));
    QCOMPARE(ApiService::listIn(unnamed.reply, key), fromKey);
    QCOMPARE(ApiService::listIn(QJsonObject{{key, QStringLiteral("not a list")}}, key), QJsonArray());
}

// ---- account -----------------------------------------------------------------------------------

void TstEndpoints::accessRequestToFirstSignIn()
{
    // A person asks for access; staff see the request and are notified.
    Outcome outcome = f->run(call([](ApiService& a) {
        return a.requestAccess(QStringLiteral("Nova.Pessoa"), QStringLiteral("Nova Pessoa"), QStringLiteral("Strong#Pass1"));
    }));
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    const QJsonObject created = outcome.reply.value(QStringLiteral("user")).toObject();
    const QString newId = created.value(QStringLiteral("id")).toString();
    QCOMPARE(created.value(QStringLiteral("accessStatus")).toString(), QStringLiteral("PENDING"));
    QCOMPARE(created.value(QStringLiteral("email")).toString(), QStringLiteral("nova.pessoa"));

    // The same user name again is refused.
    outcome = f->run(call([](ApiService& a) {
        return a.requestAccess(QStringLiteral("nova.pessoa"), std::nullopt, QStringLiteral("Strong#Pass1"));
    }));
    QVERIFY(outcome.failed);
    QCOMPARE(f->lastStatus(), 409);

    outcome = f->run(call([](ApiService& a) { return a.getPendingUsers(); }));
    QStringList pendingIds;
    for (const QJsonValue& u : ApiService::listIn(outcome.reply, QStringLiteral("users")))
        pendingIds.append(u.toObject().value(QStringLiteral("id")).toString());
    QCOMPARE(pendingIds, QStringList({kOdd, newId}));
    outcome = f->run(call([](ApiService& a) { return a.getNotifications(1, 0, false); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("unreadCount")).toInt(), 2);
    QCOMPARE(ApiService::listIn(outcome.reply, QStringLiteral("notifications"))
                 .first()
                 .toObject()
                 .value(QStringLiteral("forRole"))
                 .toString(),
             QStringLiteral("ADMIN"));

    // Denied, then asked again from the account's own session, then approved.
    outcome = f->run(call([newId](ApiService& a) { return a.rejectAccessRequest(newId, QStringLiteral("Who are you?")); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("user")).toObject().value(QStringLiteral("accessRejectionReason")).toString(),
             QStringLiteral("Who are you?"));
    f->signIn(newId);
    outcome = f->run(call([](ApiService& a) { return a.requestAccessAgain(); }));
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    QCOMPARE(outcome.reply.value(QStringLiteral("user")).toObject().value(QStringLiteral("accessStatus")).toString(),
             QStringLiteral("PENDING"));
    QVERIFY(!outcome.reply.value(QStringLiteral("user")).toObject().contains(QStringLiteral("accessRejectionReason")));

    f->signIn(adminId);
    outcome = f->run(call([newId](ApiService& a) {
        return a.approveUser(newId, {QStringLiteral("USER"), QStringLiteral("SUPPORT")});
    }));
    const QJsonObject approved = outcome.reply.value(QStringLiteral("user")).toObject();
    QCOMPARE(approved.value(QStringLiteral("accessStatus")).toString(), QStringLiteral("APPROVED"));
    QCOMPARE(approved.value(QStringLiteral("role")).toString(), QStringLiteral("USER"));
    QCOMPARE(approved.value(QStringLiteral("roles")).toArray(), QJsonArray({QStringLiteral("USER"), QStringLiteral("SUPPORT")}));
    QCOMPARE(approved.value(QStringLiteral("mustChangePassword")).toBool(), true);

    // First entry: sign in with the chosen password, then set a new one.
    outcome = f->run(call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("email"), QStringLiteral("nova.pessoa")},
                            {QStringLiteral("password"), QStringLiteral("Strong#Pass1")}};
        return a.post(QStringLiteral("/api/auth/login"), body);
    }));
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    outcome = f->run(call([](ApiService& a) { return a.setPassword(QStringLiteral("Second#Pass2")); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("user")).toObject().value(QStringLiteral("mustChangePassword")).toBool(), false);
    QCOMPARE(f->backend().auth().user(newId)->password, QStringLiteral("Second#Pass2"));
}

void TstEndpoints::passwordsAndProfile_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    const auto change = [](QString current, QString next) {
        return call([current, next](ApiService& a) {
            const JsonBody body{{QStringLiteral("currentPassword"), current}, {QStringLiteral("newPassword"), next}};
            return a.changePassword(body);
        });
    };
    QTest::newRow("change, wrong current") << change(QStringLiteral("nope"), QStringLiteral("Newer#456")) << 400
                                           << QStringLiteral("Current password is incorrect");
    QTest::newRow("change, too short") << change(QStringLiteral("Secret#123"), QStringLiteral("Sh#1")) << 400
                                       << QStringLiteral("Password must be at least 8 characters");
    QTest::newRow("change, same again") << change(QStringLiteral("Secret#123"), QStringLiteral("Secret#123")) << 400
                                        << QStringLiteral("The new password must differ from the current one");
    QTest::newRow("set, empty") << call([](ApiService& a) { return a.setPassword(QString()); }) << 400
                                << QStringLiteral("Password is required");
    QTest::newRow("profile, blank name") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("name"), QStringLiteral("  ")}};
        return a.updateProfile(body);
    }) << 400 << QStringLiteral("Name is required");
    QTest::newRow("profile, name trimmed") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("name"), QStringLiteral("  Ana Lima ")}};
        return a.updateProfile(body);
    }) << 200 << QString();
}

void TstEndpoints::passwordsAndProfile()
{
    QFETCH(EndpointCall, method);
    QFETCH(int, status);
    QFETCH(QString, error);
    const Outcome outcome = f->run(method);
    QCOMPARE(f->lastStatus(), status);
    QCOMPARE(outcome.error, error);
    if (status == 200)
        QCOMPARE(outcome.reply.value(QStringLiteral("user")).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Ana Lima"));
    else
        QCOMPARE(f->backend().auth().user(adminId)->password, QStringLiteral("Secret#123"));
}

void TstEndpoints::userAdministrationNeedsStaff_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("getUsers") << call([](ApiService& a) { return a.getUsers(); });
    QTest::newRow("approveUser") << call([](ApiService& a) { return a.approveUser(kOdd, {QStringLiteral("ADMIN")}); });
    QTest::newRow("deleteUser") << call([](ApiService& a) { return a.deleteUser(kOdd); });
    QTest::newRow("resetUserPassword") << call([](ApiService& a) { return a.resetUserPassword(kOdd, QStringLiteral("Hacked#123")); });
}

void TstEndpoints::userAdministrationNeedsStaff()
{
    QFETCH(EndpointCall, method);
    f->signIn(f->addUser(QStringLiteral("joao.user"), {QStringLiteral("USER"), QStringLiteral("SUPPORT")}));
    const Outcome outcome = f->run(method);
    QVERIFY(outcome.failed);
    QCOMPARE(f->lastStatus(), 403);
    const standin::StandInUser* pending = f->backend().auth().user(kOdd);
    QVERIFY(pending);
    QCOMPARE(pending->accessStatus, QStringLiteral("PENDING"));
    QCOMPARE(pending->password, QStringLiteral("Pending#123"));

    // Without a session: 401, which ends the client's session.
    QCoro::waitFor(f->api().setSessionCookie(std::nullopt));
    QCOMPARE(f->run(method).error, UnauthorizedException().text());
}

// ---- notifications -----------------------------------------------------------------------------

void TstEndpoints::notificationsPageAndCount()
{
    auto& store = f->backend().data().notifications;
    const QString otherId = f->addUser(QStringLiteral("outra"), {QStringLiteral("USER")});
    for (int i = 0; i < 45; ++i) {
        store.add(QJsonObject{{QStringLiteral("id"), QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0'))},
                              {QStringLiteral("type"), QStringLiteral("BOOKING_UPDATED")},
                              {QStringLiteral("title"), QStringLiteral("t")},
                              {QStringLiteral("message"), QStringLiteral("m")},
                              {QStringLiteral("userId"), adminId},
                              {QStringLiteral("isRead"), i % 3 == 0},
                              {QStringLiteral("createdAt"), QStringLiteral("2025-01-01T10:%1:00.000Z").arg(i, 2, 10, QLatin1Char('0'))}});
    }
    store.add(QJsonObject{{QStringLiteral("id"), QStringLiteral("other")}, {QStringLiteral("userId"), otherId}});
    // 46 of the admin's own (the fixture's one is newest), 15 of them read.

    Outcome outcome = f->run(call([](ApiService& a) { return a.getNotifications(20, 0); }));
    QJsonArray page = ApiService::listIn(outcome.reply, QStringLiteral("notifications"));
    QCOMPARE(page.size(), 20);
    QCOMPARE(page.at(0).toObject().value(QStringLiteral("id")).toString(), kOdd);
    QCOMPARE(page.at(1).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("n44"));
    QCOMPARE(outcome.reply.value(QStringLiteral("unreadCount")).toInt(), 31);
    QCOMPARE(outcome.reply.value(QStringLiteral("total")).toInt(), 46);

    outcome = f->run(call([](ApiService& a) { return a.getNotifications(20, 40); }));
    page = ApiService::listIn(outcome.reply, QStringLiteral("notifications"));
    QCOMPARE(page.size(), 6);
    QCOMPARE(page.last().toObject().value(QStringLiteral("id")).toString(), QStringLiteral("n00"));

    outcome = f->run(call([](ApiService& a) { return a.getNotifications(1, 0, true); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("total")).toInt(), 15);
    QCOMPARE(ApiService::listIn(outcome.reply, QStringLiteral("notifications")).size(), 1);

    outcome = f->run(call([](ApiService& a) { return a.get(QStringLiteral("/api/notifications?isRead=maybe")); }));
    QCOMPARE(f->lastStatus(), 400);
}

void TstEndpoints::notificationReadMarksAndDeletion()
{
    const QString otherId = f->addUser(QStringLiteral("outra"), {QStringLiteral("USER")});
    f->backend().data().notifications.add(QJsonObject{{QStringLiteral("id"), QStringLiteral("theirs")},
                                                      {QStringLiteral("userId"), otherId}});

    Outcome outcome = f->run(call([](ApiService& a) { return a.markNotificationAsRead(kOdd); }));
    const QJsonObject read = outcome.reply.value(QStringLiteral("notification")).toObject();
    QCOMPARE(read.value(QStringLiteral("isRead")).toBool(), true);
    QVERIFY(!QDateTime::fromString(read.value(QStringLiteral("readAt")).toString(), Qt::ISODateWithMs).isNull());
    outcome = f->run(call([](ApiService& a) { return a.getNotifications(1, 0, false); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("unreadCount")).toInt(), 0);

    // Someone else's notification is out of reach.
    QVERIFY(f->run(call([](ApiService& a) { return a.markNotificationAsRead(QStringLiteral("theirs")); })).failed);
    QCOMPARE(f->lastStatus(), 404);
    QVERIFY(f->run(call([](ApiService& a) { return a.deleteNotification(QStringLiteral("theirs")); })).failed);
    QCOMPARE(f->lastStatus(), 404);

    f->signIn(otherId);
    outcome = f->run(call([](ApiService& a) { return a.markAllNotificationsAsRead(); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("count")).toInt(), 1);
    QVERIFY(!f->run(call([](ApiService& a) { return a.deleteNotification(QStringLiteral("theirs")); })).failed);
    QCOMPARE(f->backend().data().notifications.forUser(otherId).size(), 0);
    QCOMPARE(f->backend().data().notifications.forUser(adminId).size(), 1);
}

void TstEndpoints::notificationPushedToOwnSocketOnly()
{
    // The realtime channel of two users; only the recipient's socket hears of the notification.
    const QString otherId = f->addUser(QStringLiteral("outra"), {QStringLiteral("USER")});
    QSignalSpy connected(&f->backend(), &standin::StandInBackend::socketConnected);
    QWebSocket mine, theirs;
    QSignalSpy mineText(&mine, &QWebSocket::textMessageReceived);
    QSignalSpy theirText(&theirs, &QWebSocket::textMessageReceived);
    const auto channel = [this](const QString& userId) {
        QUrl url = f->backend().url(QStringLiteral("/ws?sessionId=") + f->backend().sessionFor(userId));
        url.setScheme(QStringLiteral("ws"));
        return url;
    };
    mine.open(channel(adminId));
    theirs.open(channel(otherId));
    QTRY_COMPARE(connected.size(), 2);

    standin::NotificationEndpoints::notify(f->backend(), adminId,
                                           {QStringLiteral("BOOKING_APPROVED"), QStringLiteral("Approved"),
                                            QStringLiteral("ok"), QStringLiteral("bk_1")});
    // Frames of one kind, in order of arrival (the channel may also greet with "connected").
    const auto framesOf = [](const QSignalSpy& spy, const QString& type) {
        QList<QJsonObject> frames;
        for (const QList<QVariant>& args : spy) {
            const QJsonObject frame = QJsonDocument::fromJson(args.first().toString().toUtf8()).object();
            if (frame.value(QStringLiteral("type")).toString() == type)
                frames.append(frame);
        }
        return frames;
    };
    QTRY_COMPARE(framesOf(mineText, QStringLiteral("notification")).size(), 1);
    const QJsonObject data = framesOf(mineText, QStringLiteral("notification")).first().value(QStringLiteral("data")).toObject();
    QCOMPARE(data.value(QStringLiteral("bookingId")).toString(), QStringLiteral("bk_1"));
    QCOMPARE(data.value(QStringLiteral("userId")).toString(), adminId);
    QCOMPARE(framesOf(theirText, QStringLiteral("notification")).size(), 0);
}

// ---- uploads -----------------------------------------------------------------------------------

void TstEndpoints::uploadsAreServedBack_data()
{
    QTest::addColumn<bool>("avatar");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("avatar") << true << QStringLiteral("me.PNG") << QByteArray("image/png");
    QTest::newRow("attachment") << false << QStringLiteral("relatório final.pdf") << QByteArray("application/pdf");
    QTest::newRow("hostile name") << false << QStringLiteral("../../etc/passwd\"; x=.sh") << QByteArray("application/octet-stream");
}

void TstEndpoints::uploadsAreServedBack()
{
    QFETCH(bool, avatar);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, type);
    const QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(3000, '\x07');

    const Outcome outcome = f->run([&](ApiService& a) {
        return avatar ? a.uploadAvatar(bytes, fileName) : a.uploadAttachment(bytes, fileName);
    });
    QVERIFY2(!outcome.failed, qPrintable(outcome.error));
    const QString url = outcome.reply.value(QStringLiteral("url")).toString();
    QVERIFY2(url.startsWith(avatar ? QStringLiteral("/uploads/avatars/") : QStringLiteral("/uploads/attachments/")),
             qPrintable(url));
    QVERIFY(!url.contains(QStringLiteral("..")));
    if (avatar) {
        QCOMPARE(f->backend().auth().user(adminId)->avatarUrl, url);
    } else {
        // The name as it came in the form (the client writes a quote as %22), never part of the url.
        QCOMPARE(outcome.reply.value(QStringLiteral("filename")).toString(),
                 QString(fileName).replace(QLatin1Char('"'), QStringLiteral("%22")));
        QCOMPARE(outcome.reply.value(QStringLiteral("size")).toInteger(), bytes.size());
        QCOMPARE(outcome.reply.value(QStringLiteral("type")).toString().toLatin1(), type);
    }

    // Served back at its address, without a session.
    QNetworkAccessManager plain;
    QNetworkReply* reply = plain.get(QNetworkRequest(f->backend().url(url)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->rawHeader("Content-Type"), type);
    QCOMPARE(reply->readAll(), bytes);
    reply->deleteLater();
}

void TstEndpoints::uploadRefusals_data()
{
    QTest::addColumn<bool>("avatar");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("status");
    QTest::newRow("avatar that is not an image") << true << QByteArray("%PDF-1.4") << QStringLiteral("cv.pdf") << 200;
    QTest::newRow("empty attachment") << false << QByteArray() << QStringLiteral("empty.txt") << 400;
    QTest::newRow("avatar too large") << true << QByteArray(6 * 1024 * 1024, 'x') << QStringLiteral("big.jpg") << 413;
}

void TstEndpoints::uploadRefusals()
{
    QFETCH(bool, avatar);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(int, status);
    // The client names the avatar's type by its extension (a .pdf goes out as image/jpeg), so the
    // stand-in can only refuse what the client labels; that case passes.
    const Outcome outcome = f->run([&](ApiService& a) {
        return avatar ? a.uploadAvatar(bytes, fileName) : a.uploadAttachment(bytes, fileName);
    });
    QCOMPARE(f->lastStatus(), status);
    QCOMPARE(outcome.failed, status != 200);
    if (status != 200)
        QCOMPARE(f->backend().data().files.count(), 0);
}

void TstEndpoints::pushTokenAndVersion()
{
    QVERIFY(!f->run(callVoid([](ApiService& a) { return a.registerFCMToken(QStringLiteral("tok"), QStringLiteral("macOS Device")); })).failed);
    // The same device registered again by another account moves to it.
    const QString otherId = f->addUser(QStringLiteral("outra"), {QStringLiteral("USER")});
    f->signIn(otherId);
    QVERIFY(!f->run(callVoid([](ApiService& a) { return a.registerFCMToken(QStringLiteral("tok"), QJsonObject{{QStringLiteral("os"), QStringLiteral("linux")}}); })).failed);
    const auto& registrations = f->backend().data().pushRegistrations;
    QCOMPARE(registrations.size(), 1);
    QCOMPARE(registrations.first().userId, otherId);
    QCOMPARE(registrations.first().deviceInfo.toObject().value(QStringLiteral("os")).toString(), QStringLiteral("linux"));
    QVERIFY(f->run(callVoid([](ApiService& a) { return a.registerFCMToken(QString(), QStringLiteral("x")); })).failed);

    // The version is public and can be set by a test.
    QCoro::waitFor(f->api().setSessionCookie(std::nullopt));
    f->backend().data().version = QJsonObject{{QStringLiteral("version"), QStringLiteral("2.1.0")},
                                              {QStringLiteral("minVersion"), QStringLiteral("1.5.0")}};
    const Outcome outcome = f->run(call([](ApiService& a) { return a.getCurrentVersion(); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("version")).toString(), QStringLiteral("2.1.0"));
}

QTEST_GUILESS_MAIN(TstEndpoints)
#include "tst_endpoints.moc"
