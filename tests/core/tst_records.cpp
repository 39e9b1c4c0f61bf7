// Tickets and their chat, notifications, invitations, audit entries, dashboard figures and rooms.
#include "core/l10n/l10n.h"
#include "model_json.h"
#include "admin/activity_log.h"
#include "notifications/app_notification.h"
#include "dashboard/dashboard_stats.h"
#include "invites/invitation.h"
#include "rooms/room_booking.h"
#include "support/ticket.h"
#include "core/api_errors.h"
#include "core/outside_text.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using modeltest::object;
using modeltest::patched;

namespace {

// Ana is the requester and the message author in the fixtures below, and several tests look for
// the name "Ana" to see that a nested user was decoded. Renaming her here means changing those
// expectations too.
const QByteArray kUser = R"({"id":"u1","email":"ana@x","name":"Ana","role":"USER","createdAt":"2025-01-01T00:00:00Z"})";
// A second user with another name, inserted as the assignee in writesTicketsWithEveryKey, so a
// ticket that wrote its creator in the assignee's place would be caught.
const QByteArray kStaff = R"({"id":"s1","email":"sam@x","name":"Sam","role":"SUPPORT","createdAt":"2025-01-01T00:00:00Z"})";
// Kept as bytes because it is used in two ways: pasted into the text of a patch, and parsed with
// object(). decodesChatMessages expects the size 2048 and the duration 5300 back.
const QByteArray kAttachment = R"({"id":"f1","fileName":"note.webm","fileUrl":"/uploads/note.webm","fileSize":2048,
    "mimeType":"video/webm","duration":5300,"uploadedById":"u1","createdAt":"2025-03-01T10:00:00Z"})";

// Leaves out isInternal, readAt and attachments, so decoding it shows what a message gets without
// them. Every call builds a new object, so a test may insert keys without changing another test's
// fixture.
QJsonObject message()
{
    QJsonObject m = object(R"({"id":"m1","content":"Hello","ticketId":"t1","createdAt":"2025-03-01T10:00:00Z",
        "updatedAt":"2025-03-01T10:00:00Z"})");
    m.insert("author", object(kUser));
    return m;
}

// Its status, priority, category and platform all differ from the values that unknown names fall
// back to (OPEN, LOW, OTHER, WEB), so a value lost in decoding shows in the comparison. Chat,
// files and counts are absent until a test adds them.
QJsonObject ticket()
{
    // The two times are written differently: createdAt in UTC, updatedAt with an offset. 11:00 at
    // +01:00 is 10:00 UTC, the moment decodesTickets expects.
    QJsonObject t = object(R"({"id":"t1","title":"Projector","description":"No signal","status":"WAITING_ADMIN",
        "priority":"HIGH","category":"BUG","platform":"LINUX","createdAt":"2025-03-01T09:00:00Z",
        "updatedAt":"2025-03-01T11:00:00+01:00"})");
    t.insert("createdBy", object(kUser));
    return t;
}

// Unread and without a readAt. The type is a known one that differs from the fallback
// BOOKING_UPDATED, so the rows can tell a decoded type from a replaced one.
QJsonObject notification()
{
    return object(R"({"id":"n1","type":"BOOKING_APPROVED","title":"Approved","message":"Your booking was approved",
        "userId":"u1","bookingId":"b1","isRead":false,"actionUrl":"/app/bookings?id=b1","forRole":"USER",
        "forArea":"MARKETING","metadata":{"bookingId":"b1"},"createdAt":"2025-03-01T10:00:00Z"})");
}

// Expires three days after the fixed "now" of 5 March 2025 that the tests pass in, so it counts as
// active until a patch changes that. The creator here has just an id, a name and an e-mail, and
// that is enough to decode.
QJsonObject invitation()
{
    return object(R"({"id":"i1","token":"tok","email":"guest@x","expiresAt":"2025-03-08T00:00:00Z","isActive":true,
        "createdById":"u1","createdAt":"2025-03-01T00:00:00Z","createdBy":{"id":"u1","name":"Ana","email":"ana@x"}})");
}

// createdAt carries no zone, unlike the times in the other fixtures; decodesAuditEntries relies on
// that to check that such a time is taken as local.
QJsonObject auditEntry()
{
    return object(R"({"id":"l1","action":"UPDATE","resource":"BOOKING","resourceId":"b1","description":"Updated",
        "metadata":{"field":"date"},"userId":"u1","user":{"id":"u1","name":"Ana","email":"ana@x"},
        "ipAddress":"10.0.0.1","userAgent":"x","createdAt":"2025-03-01T00:00:00"})");
}

// The figures agree with each other: 7 + 3 + 2 activities make the total of 12, the statuses 3 + 8
// + 1 and the trend's 5 + 7 do so too, and the visit types add up to the 7 engagements. Decoding
// does not depend on this, since rows patch single figures and still expect success.
QJsonObject stats()
{
    return object(R"({"totalBookings":12,"activityByKind":{"engagements":7,"events":3,"roomBookings":2,"total":12},
        "thisMonthBookings":4,"avgAttendees":18.5,"statusDistribution":{"pending":3,"approved":8,"notApproved":1},
        "statusBreakdown":{"created":1,"underReview":2,"needEdit":0,"needReschedule":0,"approved":8,"notApproved":1},
        "visitTypeDistribution":{"ORVO_VISIT":5,"INNOVATION_EXCHANGE":1,"HACKATHON":1},
        "organizationTypeDistribution":{"PARTNER":3,"PROSPECT":4},"verticalDistribution":{"BFSI":2},
        "monthlyTrend":[{"month":"2025-02","count":5,"approved":4},{"month":"2025-03","count":7,"approved":4}],
        "timeSlotDistribution":{"09:00":4,"13:00":3},"topCompanies":[{"company":"Acme","visits":3}]})");
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like another with
// "_data" added fills that test's table, and the test then runs once for each row; renaming one of
// the pair without the other breaks the link.
class TestRecords : public QObject {
    Q_OBJECT

private slots:
    // ---- tickets -------------------------------------------------------------------------------

    void decodesTickets_data()
    {
        // A patch is JSON laid over the fixture: a key it names replaces the fixture's value,
        // "<absent>" stands for a key left out, and an empty patch keeps the fixture as it is.
        // Each row can so change one thing and leave the rest valid.
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");  // status/priority/category/platform/messages/attachments/counts
        QTest::newRow("full") << QByteArray() << "WAITING_ADMIN/HIGH/BUG/LINUX/0/0/-,-";
        // The platform is optional, so a missing one stays empty ("-"). The next row differs: a
        // platform that is given but not recognised becomes WEB, and since names are matched with
        // their case, "linux" is not recognised.
        QTest::newRow("no platform") << QByteArray(R"({"platform":"<absent>"})") << "WAITING_ADMIN/HIGH/BUG/-/0/0/-,-";
        QTest::newRow("lower-case platform") << QByteArray(R"({"platform":"linux"})") << "WAITING_ADMIN/HIGH/BUG/WEB/0/0/-,-";
        // Names the program does not know do not fail the ticket; they become OPEN, LOW and OTHER.
        // Missing names, in the next row, give the same result. The platform is not patched and
        // stays LINUX.
        QTest::newRow("unknown names") << QByteArray(R"({"status":"ESCALATED","priority":"P0","category":"BILLING"})")
                                       << "OPEN/LOW/OTHER/LINUX/0/0/-,-";
        QTest::newRow("missing names") << QByteArray(R"({"status":"<absent>","priority":"<absent>","category":"<absent>"})")
                                       << "OPEN/LOW/OTHER/LINUX/0/0/-,-";
        // The counts come from _count alone: the lists stay at 0/0 although 3 and 1 are reported.
        // The row "chat and files" shows the reverse, with lists of 1/1 and no counts.
        QTest::newRow("counts") << QByteArray(R"({"_count":{"messages":3,"attachments":1}})")
                                << "WAITING_ADMIN/HIGH/BUG/LINUX/0/0/3,1";
        // An empty or null _count means that the counts are unknown, which is kept apart from a
        // count of zero. A _count of another type is refused, as rejectsMalformedTickets shows.
        QTest::newRow("empty counts") << QByteArray(R"({"_count":{}})") << "WAITING_ADMIN/HIGH/BUG/LINUX/0/0/-,-";
        QTest::newRow("null counts") << QByteArray(R"({"_count":null})") << "WAITING_ADMIN/HIGH/BUG/LINUX/0/0/-,-";
        // The patch is assembled as text, so the message has to be turned back into JSON text
        // first, while kAttachment is text already.
        QTest::newRow("chat and files") << QByteArray("{\"attachments\":[" + kAttachment + "],\"messages\":[" +
                                                      QJsonDocument(message()).toJson() + "]}")
                                        << "WAITING_ADMIN/HIGH/BUG/LINUX/1/1/-,-";
    }

    // Folds the decoded fields into one line of text, so a row states its whole expectation in one
    // string and a failure shows every field at once.
    void decodesTickets()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        const Ticket t = Ticket::fromJson(patched(ticket(), patch));
        // Shows an unset count as "-" rather than "0", so that "not reported" and "none" cannot be
        // mixed up in the comparison.
        const auto count = [](const std::optional<int>& n) { return n ? QString::number(*n) : QStringLiteral("-"); };
        // The calls to arg() must keep this order, as each fills the lowest-numbered places still
        // open: the first takes %1 to %4, the two sizes %5 and %6, and the last call %7 and %8.
        QCOMPARE(QStringLiteral("%1/%2/%3/%4/%5/%6/%7,%8")
                     .arg(enumName(t.status), enumName(t.priority), enumName(t.category),
                          t.platform ? enumName(*t.platform) : QStringLiteral("-"))
                     .arg(t.messages.size())
                     .arg(t.attachments.size())
                     .arg(count(t.messageCount), count(t.attachmentCount)),
                 expected);
        QCOMPARE(t.createdBy.name, "Ana");
        // An offset is kept as the same moment in UTC.
        QCOMPARE(t.updatedAt, QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC));
    }

    // Decodes the same JSON twice, first without the optional keys and then with them, so the two
    // results differ by just what was inserted in between.
    void decodesChatMessages()
    {
        QJsonObject json = message();
        const TicketMessage unread = TicketMessage::fromJson(json);
        QVERIFY(!unread.isInternal);
        QVERIFY(!unread.readAt);
        QVERIFY(unread.attachments.isEmpty());
        json.insert("isInternal", true);
        json.insert("readAt", "2025-03-01T10:05:00Z");
        json.insert("attachments", QJsonArray{object(kAttachment)});
        const TicketMessage read = TicketMessage::fromJson(json);
        QVERIFY(read.isInternal);
        // The 10:05 in UTC comes from the readAt inserted above. Dereferencing needs a value to be
        // there, which the inserted key provides.
        QCOMPARE(*read.readAt, QDateTime(QDate(2025, 3, 1), QTime(10, 5), Qt::UTC));
        QCOMPARE(read.attachments.first().duration, 5300);
        QCOMPARE(read.attachments.first().fileSize, 2048);
        // A null duration decodes to no duration instead of failing; a file that is no recording
        // has none to give.
        QVERIFY(!TicketAttachment::fromJson(patched(object(kAttachment), R"({"duration":null})")).duration);
    }

    // Each row spoils one part of a ticket that otherwise decodes, so a failure can be traced to
    // that part. Optional keys may be missing, but when present they must have the right type:
    // reference, assignedTo and closedAt are refused here for a wrong value, not for being absent.
    void rejectsMalformedTickets_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::newRow("no title") << QByteArray(R"({"title":"<absent>"})");
        QTest::newRow("reference a number") << QByteArray(R"({"reference":7})");
        QTest::newRow("no requester") << QByteArray(R"({"createdBy":"<absent>"})");
        QTest::newRow("requester without name") << QByteArray(R"({"createdBy":{"id":"u","email":"e"}})");
        QTest::newRow("assignee a text") << QByteArray(R"({"assignedTo":"Sam"})");
        QTest::newRow("unreadable close time") << QByteArray(R"({"closedAt":"closed"})");
        QTest::newRow("counts a number") << QByteArray(R"({"_count":3})");
        QTest::newRow("message count a text") << QByteArray(R"({"_count":{"messages":"3"}})");
        QTest::newRow("messages an object") << QByteArray(R"({"messages":{}})");
        QTest::newRow("message not an object") << QByteArray(R"({"messages":["hi"]})");
        // This message lacks its author and its times. One entry that cannot be decoded fails the
        // whole ticket; it is not skipped, so a chat is never shown with a silent gap.
        QTest::newRow("one bad message") << QByteArray(R"({"messages":[{"id":"m","content":"x","ticketId":"t"}]})");
        // A size must be a whole number: 12.5 is refused, not rounded. The activity figures of the
        // dashboard are treated differently and lose their fraction.
        QTest::newRow("file size with fraction") << QByteArray(R"({"attachments":[{"id":"f","fileName":"a","fileUrl":"/a",
            "fileSize":12.5,"mimeType":"x","uploadedById":"u","createdAt":"2025-03-01T00:00:00Z"}]})");
        QTest::newRow("file without uploader") << QByteArray(R"({"attachments":[{"id":"f","fileName":"a","fileUrl":"/a",
            "fileSize":12,"mimeType":"x","createdAt":"2025-03-01T00:00:00Z"}]})");
    }

    // Passes when decoding throws a FormatException. A ticket that decodes, or an exception of an
    // unrelated type, fails the row.
    void rejectsMalformedTickets()
    {
        QFETCH(QByteArray, patch);
        QVERIFY_THROWS_EXCEPTION(FormatException, Ticket::fromJson(patched(ticket(), patch)));
    }

    // Pins the written form of a ticket, a message and a file: which keys appear and in which
    // order, that unset values are written as null rather than left out, and that reading the
    // result back gives an equal object.
    void writesTicketsWithEveryKey()
    {
        QJsonObject json = ticket();
        json.insert("messages", QJsonArray{message()});
        const Ticket t = Ticket::fromJson(json);
        const JsonBody body = t.toJson();
        // The lists are compared in order, so moving a key in toJson() fails here just as dropping
        // one does. A new field of the ticket has to be added at its place in this list.
        QCOMPARE(body.keys(), (QStringList{"id", "title", "reference", "description", "status", "priority", "category",
                                           "platform", "createdBy", "assignedTo", "attachments", "messages", "createdAt",
                                           "updatedAt", "closedAt"}));
        QVERIFY(body.value("assignedTo").isNull());
        QVERIFY(body.value("reference").isNull());
        QVERIFY(body.value("closedAt").isNull());
        QCOMPARE(body.value("platform").toString(), "LINUX");
        // What is written decodes to the same ticket (the counts are not written).
        QCOMPARE(Ticket::fromJson(body.toObject()), t);

        const TicketMessage m = t.messages.first();
        QCOMPARE(m.toJson().keys(), (QStringList{"id", "content", "isInternal", "ticketId", "author", "attachments", "readAt",
                                                 "createdAt", "updatedAt"}));
        QVERIFY(m.toJson().value("readAt").isNull());
        // The duration is removed first to show that an unset optional value still gets its key,
        // with null as its value, and that this null is read back as unset.
        const TicketAttachment a = TicketAttachment::fromJson(patched(object(kAttachment), R"({"duration":"<absent>"})"));
        QCOMPARE(a.toJson().keys(), (QStringList{"id", "fileName", "fileUrl", "fileSize", "mimeType", "duration",
                                                 "uploadedById", "createdAt"}));
        QVERIFY(a.toJson().value("duration").isNull());
        QCOMPARE(TicketAttachment::fromJson(a.toJson().toObject()), a);

        // Works on a copy, so the ticket decoded above and its JSON keep their empty assignee. The
        // nested user is written as a full object, from which the name can be read again.
        QJsonObject assigned = json;
        assigned.insert("assignedTo", object(kStaff));
        QCOMPARE(Ticket::fromJson(assigned).toJson().value("assignedTo").toObject().value("name").toString(), "Sam");
    }

    // The expected text is the English label, so these rows hold only while the language is
    // English. Each row sets status, priority and category together, and the test joins the three
    // labels with "|".
    void labelsTickets_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("labels");
        QTest::newRow("waiting for support") << QByteArray(R"({"status":"WAITING_ADMIN","priority":"URGENT","category":"FEATURE_REQUEST"})")
                                             << "Waiting for Support|Urgent|Feature Request";
        // The wording speaks to the requester: WAITING_USER reads "Waiting for You", while
        // WAITING_ADMIN names support.
        QTest::newRow("waiting for requester") << QByteArray(R"({"status":"WAITING_USER","priority":"LOW","category":"QUESTION"})")
                                               << "Waiting for You|Low|Question";
        QTest::newRow("in progress") << QByteArray(R"({"status":"IN_PROGRESS","priority":"MEDIUM","category":"IMPROVEMENT"})")
                                     << "In Progress|Medium|Improvement";
        QTest::newRow("finished") << QByteArray(R"({"status":"CLOSED","priority":"HIGH","category":"OTHER"})")
                                  << "Closed|High|Other";
    }

    void labelsTickets()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, labels);
        const Ticket t = Ticket::fromJson(patched(ticket(), patch));
        QCOMPARE(QStringList({t.getStatusLabel(), t.getPriorityLabel(), t.getCategoryLabel()}).join(u'|'), labels);
    }

    // Labels are looked up by their English keys, so they follow the chosen language.
    void labelsFollowTheLanguage()
    {
        // The language is shared by the whole program, not held by a ticket or an invitation, so
        // this call changes the labels of every test until it is set back.
        L10n::setLanguage(QStringLiteral("de"));
        // The labels are collected before anything is compared. On 5 March the fixture's
        // invitation is active, so its English status would be "Active".
        const QStringList german{ticketStatusLabel(TicketStatus::WAITING_ADMIN), RoomBooking::roomLabel(RoomType::CONFERENCE_ROOM),
                                 Invitation::fromJson(invitation()).status(QDateTime(QDate(2025, 3, 5), QTime(0, 0), Qt::UTC))};
        // English is restored before the first comparison because a failing QCOMPARE leaves the
        // function at once. Set back any later, the language could stay German and make
        // invitationStatus and the room labels fail as well.
        L10n::setLanguage(QStringLiteral("en"));
        QCOMPARE(german.at(0), QString::fromUtf8("Wartet auf Support"));
        QCOMPARE(german.at(1), QStringLiteral("Konferenzraum"));
        QVERIFY(german.at(2) != QLatin1String("Active"));
    }

    // ---- notifications -------------------------------------------------------------------------

    void decodesNotifications_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("type");
        QTest::newRow("known type") << QByteArray() << "BOOKING_APPROVED";
        // An unknown, missing or even numeric type becomes BOOKING_UPDATED, so a kind of
        // notification added elsewhere still appears in the list instead of failing it.
        QTest::newRow("unknown type") << QByteArray(R"({"type":"ROOM_READY"})") << "BOOKING_UPDATED";
        QTest::newRow("no type") << QByteArray(R"({"type":"<absent>"})") << "BOOKING_UPDATED";
        QTest::newRow("type a number") << QByteArray(R"({"type":2})") << "BOOKING_UPDATED";
        // The read time does not decide whether a notification is read: isRead stays false
        // although readAt is given. It is still checked, since a readAt that is no time is refused
        // in rejectsMalformedNotifications.
        QTest::newRow("read time kept out") << QByteArray(R"({"readAt":"2025-03-02T00:00:00Z"})") << "BOOKING_APPROVED";
        QTest::newRow("bare minimum") << QByteArray(R"({"bookingId":"<absent>","actionUrl":null,"forRole":"<absent>",
            "forArea":"<absent>","metadata":"<absent>"})") << "BOOKING_APPROVED";
    }

    void decodesNotifications()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, type);
        const AppNotification n = AppNotification::fromJson(patched(notification(), patch));
        QCOMPARE(enumName(n.type), type);
        QVERIFY(!n.isRead);
    }

    // Marks where tolerance ends. The type may be anything, but the read flag and the recipient
    // must be present, and optional keys such as metadata and actionUrl must have the right type
    // when they are given.
    void rejectsMalformedNotifications_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::newRow("no read flag") << QByteArray(R"({"isRead":"<absent>"})");
        QTest::newRow("unreadable read time") << QByteArray(R"({"readAt":"today"})");
        QTest::newRow("read time a number") << QByteArray(R"({"readAt":1})");
        QTest::newRow("no recipient") << QByteArray(R"({"userId":"<absent>"})");
        QTest::newRow("metadata a list") << QByteArray(R"({"metadata":[]})");
        QTest::newRow("route a number") << QByteArray(R"({"actionUrl":1})");
    }

    void rejectsMalformedNotifications()
    {
        QFETCH(QByteArray, patch);
        QVERIFY_THROWS_EXCEPTION(FormatException, AppNotification::fromJson(patched(notification(), patch)));
    }

    // copyWith() returns a changed copy and leaves its source alone. Comparing whole objects, with
    // just isRead changed in the expected one, also catches a member that copyWith() forgets,
    // including one added later.
    void marksNotificationsRead()
    {
        const AppNotification unread = AppNotification::fromJson(notification());
        const AppNotification read = unread.copyWith(true);
        QVERIFY(read.isRead);
        AppNotification expected = unread;
        expected.isRead = true;
        QCOMPARE(read, expected);  // every other member copied
        QVERIFY(!unread.isRead);
    }

    // ---- invitations ---------------------------------------------------------------------------

    void invitationStatus_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("expired");
        // "Now" is 2025-03-05T00:00:00Z; the invitation expires on 2025-03-08.
        QTest::newRow("active") << QByteArray() << "Active" << false;
        // Switching an invitation off does not make it expired; the two are separate answers,
        // which is why each row gives both a status and a flag.
        QTest::newRow("inactive") << QByteArray(R"({"isActive":false})") << "Inactive" << false;
        // One second before "now" is enough to be expired.
        QTest::newRow("expired") << QByteArray(R"({"expiresAt":"2025-03-04T23:59:59Z"})") << "Expired" << true;
        // Both conditions hold here. The status names the use, as that is checked before the
        // expiry, while isExpired() looks at the time alone and still returns true.
        QTest::newRow("used beats expired") << QByteArray(R"({"usedAt":"2025-03-02T00:00:00Z","expiresAt":"2025-03-03T00:00:00Z"})")
                                            << "Used" << true;
        // 23:00 on 4 March at -02:00 is 01:00 UTC on 5 March, an hour after "now". Comparing the
        // written date and hour without the offset would wrongly call it expired.
        QTest::newRow("expiry compared as a moment") << QByteArray(R"({"expiresAt":"2025-03-04T23:00:00-02:00"})") << "Active"
                                                     << false;
    }

    void invitationStatus()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, status);
        QFETCH(bool, expired);
        // The time is handed in rather than read from the clock, so the results do not change with
        // the day the test runs.
        const QDateTime now(QDate(2025, 3, 5), QTime(0, 0), Qt::UTC);
        const Invitation i = Invitation::fromJson(patched(invitation(), patch));
        QCOMPARE(i.isExpired(now), expired);
        QCOMPARE(i.status(now), status);
        QCOMPARE(i.createdBy->name, "Ana");
    }

    // The id, the creator's id and the active flag are required. The nested creator is checked
    // too: once given, it must be complete, including the e-mail.
    void rejectsMalformedInvitations_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::newRow("no id") << QByteArray(R"({"id":"<absent>"})");
        QTest::newRow("no creator id") << QByteArray(R"({"createdById":"<absent>"})");
        QTest::newRow("no active flag") << QByteArray(R"({"isActive":"<absent>"})");
        QTest::newRow("unreadable expiry") << QByteArray(R"({"expiresAt":"never"})");
        QTest::newRow("creator without e-mail") << QByteArray(R"({"createdBy":{"id":"u","name":"Ana"}})");
    }

    void rejectsMalformedInvitations()
    {
        QFETCH(QByteArray, patch);
        QVERIFY_THROWS_EXCEPTION(FormatException, Invitation::fromJson(patched(invitation(), patch)));
    }

    // A reply or a live frame listing files by the hundred thousand (a broken or hostile peer):
    // a ticket and a message keep the first hundred, in order, far more than anyone attaches;
    // what lies beyond is not read, so an entry there that does not decode fails nothing. Within
    // the first hundred, every entry must decode.
    void hugeListsOfFilesAreCutWhereRead_data()
    {
        // Chooses the decoder, since a message and a ticket each read their own list of files and
        // both must apply the limit.
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("malformedAt");  // -1: none
        QTest::addColumn<int>("kept");         // -1: the decoding fails
        for (const QString& where : {QStringLiteral("message"), QStringLiteral("ticket")}) {
            QTest::newRow(qPrintable(where + QStringLiteral(": 200,000 files"))) << where << 200000 << -1 << 100;
            QTest::newRow(qPrintable(where + QStringLiteral(": 100 files"))) << where << 100 << -1 << 100;
            QTest::newRow(qPrintable(where + QStringLiteral(": 3 files"))) << where << 3 << -1 << 3;
            // Index 300 lies beyond the first hundred, so the broken entry is not reached and 100
            // files are kept. In the next row index 99 is the hundredth entry, counted from zero;
            // it is still read and fails the decoding.
            QTest::newRow(qPrintable(where + QStringLiteral(": a broken entry past the hundredth"))) << where << 500 << 300 << 100;
            QTest::newRow(qPrintable(where + QStringLiteral(": a broken hundredth entry"))) << where << 500 << 99 << -1;
        }
    }
    void hugeListsOfFilesAreCutWhereRead()
    {
        QFETCH(QString, where);
        QFETCH(int, listed);
        QFETCH(int, malformedAt);
        QFETCH(int, kept);
        QJsonArray files;
        for (int i = 0; i < listed; ++i) {
            QJsonObject file = object(kAttachment);
            // Numbered ids make the entries distinguishable, so the checks at the end can tell
            // which files were kept and not merely how many.
            file.insert("id", QStringLiteral("f%1").arg(i));
            // Both branches are wrapped in QJsonValue because the conditional needs one common
            // type. The broken entry is a text where an object is expected.
            files.append(i == malformedAt ? QJsonValue(QStringLiteral("not a file")) : QJsonValue(file));
        }
        QJsonObject json = where == u"message" ? message() : ticket();
        json.insert("attachments", files);
        // Wrapped in a lambda so that the throwing rows and the others run the same decoding, and
        // so that it starts only inside the macro that watches for the exception.
        const auto decode = [&] {
            return where == u"message" ? TicketMessage::fromJson(json).attachments : Ticket::fromJson(json).attachments;
        };
        if (kept < 0) {
            QVERIFY_THROWS_EXCEPTION(FormatException, decode());
            return;
        }
        const QList<TicketAttachment> decoded = decode();
        // For 200,000 files this means 100 entries from "f0" to "f99": the front of the list is
        // kept, not its end. The size is checked first, as first() and last() need a list that is
        // not empty.
        QCOMPARE(decoded.size(), kept);
        QCOMPARE(decoded.first().id, QStringLiteral("f0"));
        QCOMPARE(decoded.last().id, QStringLiteral("f%1").arg(kept - 1));
    }

    // ---- audit entries -------------------------------------------------------------------------

    // A text of megabytes in a reply is cut where the reply is read (on its worker): to a line for
    // names, titles and labels, to a block for descriptions and messages, ending in "…".
    void hugeTextsAreCutWhereRead_data()
    {
        // Names the field that receives the long text; the test picks its branch by this exact
        // wording, so a new row needs a branch of its own.
        QTest::addColumn<QString>("where");
        QTest::addColumn<qsizetype>("kept");
        // The limits are taken from the code under test, so changing one needs no change here.
        // They are held as qsizetype to match the column's type, which Qt Test requires of each
        // value in a row.
        const qsizetype line = outside_text::kLineLength;
        const qsizetype block = outside_text::kBlockLength;
        QTest::newRow("ticket title") << "ticket title" << line;
        QTest::newRow("ticket description") << "ticket description" << block;
        QTest::newRow("ticket creator's name") << "ticket creator" << line;
        QTest::newRow("message") << "message content" << block;
        QTest::newRow("message author's name") << "message author" << line;
        QTest::newRow("audit entry") << "audit description" << block;
        QTest::newRow("audit entry's user") << "audit user" << line;
        QTest::newRow("audit entry's role") << "audit role" << line;
        QTest::newRow("dashboard label") << "dashboard label" << line;
        QTest::newRow("dashboard label as a member's name") << "dashboard key" << line;
    }

    void hugeTextsAreCutWhereRead()
    {
        QFETCH(QString, where);
        QFETCH(qsizetype, kept);
        // 5 characters and 3 × 1,048,576 more make 3,145,733. The distinct beginning shows that
        // the start of the text is what survives.
        const QString huge = QStringLiteral("Acme ") + QString(3 * 1024 * 1024, QLatin1Char('w'));
        QJsonObject hugeUser = object(kUser);
        hugeUser.insert("name", huge);
        QString shown;
        if (where == u"ticket title" || where == u"ticket description") {
            QJsonObject t = ticket();
            t.insert(where == u"ticket title" ? "title" : "description", huge);
            const Ticket decoded = Ticket::fromJson(t);
            shown = where == u"ticket title" ? decoded.title : decoded.description;
        } else if (where == u"ticket creator") {
            QJsonObject t = ticket();
            t.insert("createdBy", hugeUser);
            shown = Ticket::fromJson(t).createdBy.name;
        } else if (where == u"message content") {
            QJsonObject m = message();
            m.insert("content", huge);
            shown = TicketMessage::fromJson(m).content;
        } else if (where == u"message author") {
            QJsonObject m = message();
            m.insert("author", hugeUser);
            shown = TicketMessage::fromJson(m).author.name;
        } else if (where == u"audit description") {
            QJsonObject l = auditEntry();
            l.insert("description", huge);
            shown = ActivityLog::fromJson(l).description;
        } else if (where == u"audit user") {
            QJsonObject l = auditEntry();
            // Built by hand because the user of an audit entry is given in its short form, without
            // the role and creation time that hugeUser carries.
            l.insert("user", QJsonObject{{"id", "u1"}, {"name", huge}, {"email", "ana@x"}});
            shown = ActivityLog::fromJson(l).user->name;
        } else if (where == u"audit role") {
            QJsonObject l = auditEntry();
            // The role is not a field of its own but sits in the entry's metadata under
            // "activeRole", so texts inside the metadata are cut as well.
            l.insert("metadata", QJsonObject{{"activeRole", huge}});
            shown = ActivityLog::fromJson(l).metadata->value("activeRole").toString();
        } else if (where == u"dashboard label") {
            QJsonObject s = stats();
            s.insert("topCompanies", QJsonArray{QJsonObject{{"company", huge}, {"visits", 3}}});
            // The dashboard rows call boundedTexts() on the raw JSON instead of decoding the
            // figures. It walks into nested lists and objects, and leaves numbers and short texts
            // as they are, which the two comparisons below check.
            const QJsonObject cut = outside_text::boundedTexts(s).toObject();
            shown = cut.value("topCompanies").toArray().first().toObject().value("company").toString();
            QCOMPARE(cut.value("topCompanies").toArray().first().toObject().value("visits").toInt(), 3);
            QCOMPARE(cut.value("statusDistribution"), s.value("statusDistribution"));
        } else if (where == u"dashboard key") {
            QJsonObject s = stats();
            // In a distribution the label is the name of a member, not a value, so names must be
            // cut as well. The member itself has to survive with its count of 2.
            s.insert("verticalDistribution", QJsonObject{{huge, 2}});
            const QJsonObject cut = outside_text::boundedTexts(s).toObject();
            QCOMPARE(cut.value("verticalDistribution").toObject().size(), 1);
            shown = cut.value("verticalDistribution").toObject().begin().key();
            QCOMPARE(cut.value("verticalDistribution").toObject().begin().value().toInt(), 2);
        }
        // The size equals the limit exactly although "…" was added, so the ellipsis counts towards
        // the limit: one character fewer of the text itself is kept.
        QCOMPARE(shown.size(), kept);
        QVERIFY(shown.startsWith(u"Acme www"));
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }

    void decodesAuditEntries_data()
    {
        // The entry keeps its resource twice: as an enum value, which falls back to BOOKING, and
        // as the text that was sent. The two columns show both, so an unknown resource can still
        // be named properly.
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");  // action/resource/user
        QTest::addColumn<QString>("resourceShown");  // the resource as the entry names it
        QTest::newRow("full") << QByteArray() << "UPDATE/BOOKING/Ana" << "BOOKING";
        // Neither name is known here: the action becomes LOGIN and the resource BOOKING, while the
        // text "ROOM" is kept for display.
        QTest::newRow("unknown action") << QByteArray(R"({"action":"EXPORT","resource":"ROOM"})") << "LOGIN/BOOKING/Ana" << "ROOM";
        // SESSION differs from the fallback, so this row proves that a known resource is really
        // decoded, even where the action is missing.
        QTest::newRow("missing action") << QByteArray(R"({"action":"<absent>","resource":"SESSION"})") << "LOGIN/SESSION/Ana" << "SESSION";
        QTest::newRow("no user") << QByteArray(R"({"user":"<absent>"})") << "UPDATE/BOOKING/-" << "BOOKING";
        QTest::newRow("null user") << QByteArray(R"({"user":null})") << "UPDATE/BOOKING/-" << "BOOKING";
        // The spaces around the name are removed from the text that is shown. A missing resource,
        // or one that is not a text, leaves it empty in the rows that follow.
        QTest::newRow("a ticket's entry") << QByteArray(R"({"resource":" TICKET "})") << "UPDATE/BOOKING/Ana" << "TICKET";
        QTest::newRow("no resource") << QByteArray(R"({"resource":"<absent>"})") << "UPDATE/BOOKING/Ana" << "";
        QTest::newRow("a resource not a text") << QByteArray(R"({"resource":7})") << "UPDATE/BOOKING/Ana" << "";
        // 500 letters are cut to kResourceNameLength, and no ellipsis is added, unlike the long
        // texts above.
        QTest::newRow("a long resource") << QByteArray(R"({"resource":")" + QByteArray(500, 'R') + R"("})") << "UPDATE/BOOKING/Ana"
                                         << QString(ActivityLog::kResourceNameLength, u'R');
    }

    void decodesAuditEntries()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        QFETCH(QString, resourceShown);
        const ActivityLog l = ActivityLog::fromJson(patched(auditEntry(), patch));
        // An entry without a user is valid and shows "-"; testing l.user first keeps the name from
        // being read where there is none.
        QCOMPARE(QStringList({enumName(l.action), enumName(l.resource), l.user ? l.user->name : QStringLiteral("-")}).join(u'/'),
                 expected);
        QCOMPARE(l.resourceName, resourceShown);
        QCOMPARE(l.createdAt.timeSpec(), Qt::LocalTime);  // no zone: local
    }

    // Unlike the action and the resource, these parts have no fallback: the entry fails if its id
    // or description is missing, or if an optional part is given in the wrong form.
    void rejectsMalformedAuditEntries_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::newRow("no id") << QByteArray(R"({"id":"<absent>"})");
        QTest::newRow("no description") << QByteArray(R"({"description":"<absent>"})");
        QTest::newRow("user agent a number") << QByteArray(R"({"userAgent":1})");
        QTest::newRow("user without e-mail") << QByteArray(R"({"user":{"id":"u","name":"Ana"}})");
        QTest::newRow("metadata a text") << QByteArray(R"({"metadata":"x"})");
    }

    void rejectsMalformedAuditEntries()
    {
        QFETCH(QByteArray, patch);
        QVERIFY_THROWS_EXCEPTION(FormatException, ActivityLog::fromJson(patched(auditEntry(), patch)));
    }

    // ---- dashboard figures ---------------------------------------------------------------------

    void decodesDashboardStats_data()
    {
        QTest::addColumn<QByteArray>("patch");
        // Held as double because the rows go beyond what an integer can hold. Rows that patch
        // another part of the reply expect the fixture's 7, 3, 2, 12: the reply must decode and
        // leave the activity untouched.
        QTest::addColumn<QList<double>>("activity");  // engagements, events, room bookings, total
        QTest::newRow("full") << QByteArray() << QList<double>{7, 3, 2, 12};
        QTest::newRow("no activity") << QByteArray(R"({"activityByKind":"<absent>"})") << QList<double>{0, 0, 0, 0};
        // The fraction is dropped towards zero: 2.7 becomes 2 and -1.5 becomes -1, not -2. The
        // patch replaces the whole activityByKind, so the events and room bookings it does not
        // name read as 0 rather than the fixture's 3 and 2.
        QTest::newRow("fractions truncated") << QByteArray(R"({"activityByKind":{"engagements":2.7,"total":-1.5}})")
                                             << QList<double>{2, 0, 0, -1};
        QTest::newRow("older visit type name") << QByteArray(R"({"visitTypeDistribution":{"ORVO_TOUR":5}})")
                                               << QList<double>{7, 3, 2, 12};
        QTest::newRow("null visit type falls back") << QByteArray(R"({"visitTypeDistribution":{"ORVO_VISIT":null,"ORVO_TOUR":2}})")
                                                    << QList<double>{7, 3, 2, 12};
        QTest::newRow("empty distributions") << QByteArray(R"({"verticalDistribution":{},"topCompanies":[],"monthlyTrend":[]})")
                                             << QList<double>{7, 3, 2, 12};
        // Counts no venue has are counts all the same: each reads as the number it is (shown
        // shortened), one below zero stays below zero (shown "—"), and the reply is not refused for
        // such counts where the figures are not kept either.
        QTest::newRow("activity total 1e12") << QByteArray(R"({"activityByKind":{"total":1e12}})") << QList<double>{0, 0, 0, 1e12};
        // 2^63 is one more than the largest signed 64-bit integer, so converting it to one would
        // overflow. As a power of two, it is held exactly by a double and can be compared for
        // equality.
        QTest::newRow("activity events 2^63") << QByteArray(R"({"activityByKind":{"events":9223372036854775808}})")
                                              << QList<double>{0, 9223372036854775808.0, 0, 0};
        QTest::newRow("activity rooms 1e308") << QByteArray(R"({"activityByKind":{"roomBookings":1e308}})") << QList<double>{0, 0, 1e308, 0};
        QTest::newRow("activity engagements -1e12") << QByteArray(R"({"activityByKind":{"engagements":-1e12}})")
                                                    << QList<double>{-1e12, 0, 0, 0};
        QTest::newRow("a hundred million is a count") << QByteArray(R"({"activityByKind":{"total":1e8}})")
                                                      << QList<double>{0, 0, 0, 100'000'000};
        // The adjacent literals are joined into one JSON text. The figures are far too large for
        // an int, yet they are whole numbers, so the reply decodes.
        QTest::newRow("huge counts not kept") << QByteArray(R"({"totalBookings":2e9,"statusBreakdown":{"created":1,"underReview":1,)"
                                                            R"("needEdit":1,"needReschedule":1,"approved":9223372036854775808,"notApproved":1},)"
                                                            R"("timeSlotDistribution":{"10:00":1e308},"topCompanies":[{"company":"A","visits":1e12}]})")
                                              << QList<double>{7, 3, 2, 12};
    }

    void decodesDashboardStats()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QList<double>, activity);
        const DashboardStats s = DashboardStats::fromJson(patched(stats(), patch));
        QCOMPARE((QList<double>{s.activityByKind.engagements, s.activityByKind.events, s.activityByKind.roomBookings,
                                s.activityByKind.total}),
                 activity);
        // Checked for every row, which works because no row patches thisMonthBookings or
        // statusDistribution. A new row that does would need its own expectation.
        QCOMPARE(s.thisMonthBookings, 4);
        QCOMPARE(s.statusDistribution, (StatusDistribution{3, 8, 1}));
        // The trend is compared for the unpatched reply alone, since the row "empty distributions"
        // replaces it with an empty list.
        if (patch.isEmpty()) {
            QCOMPARE(s.monthlyTrend, (QList<MonthlyTrend>{{"2025-02", 5, 4}, {"2025-03", 7, 4}}));
        }
    }

    void rejectsMalformedDashboardStats_data()
    {
        QTest::addColumn<QByteArray>("patch");
        // These are the fixture's keys except activityByKind, which may be missing and then reads
        // as zeros. Each one becomes a patch such as {"totalBookings":"<absent>"}, so every
        // required key gets a row of its own.
        for (const char* key : {"statusBreakdown", "visitTypeDistribution", "organizationTypeDistribution",
                                "verticalDistribution", "timeSlotDistribution", "topCompanies", "totalBookings",
                                "thisMonthBookings", "avgAttendees", "statusDistribution", "monthlyTrend"})
            QTest::addRow("no %s", key) << QByteArray("{\"") + key + "\":\"<absent>\"}";
        QTest::newRow("distribution with fraction") << QByteArray(R"({"verticalDistribution":{"BFSI":1.5}})");
        QTest::newRow("distribution with text") << QByteArray(R"({"timeSlotDistribution":{"09:00":"4"}})");
        // The patch replaces the whole breakdown, leaving one of its six counts. A missing count
        // is refused here, whereas in activityByKind it would read as 0.
        QTest::newRow("breakdown lacks a count") << QByteArray(R"({"statusBreakdown":{"created":1}})");
        QTest::newRow("visit type a text") << QByteArray(R"({"visitTypeDistribution":{"HACKATHON":"1"}})");
        QTest::newRow("company without visits") << QByteArray(R"({"topCompanies":[{"company":"Acme"}]})");
        QTest::newRow("trend month a number") << QByteArray(R"({"monthlyTrend":[{"month":3,"count":1,"approved":1}]})");
        QTest::newRow("activity a list") << QByteArray(R"({"activityByKind":[]})");
        // Activity counts may be missing or have a fraction, but a number written as text is still
        // refused.
        QTest::newRow("activity count a text") << QByteArray(R"({"activityByKind":{"events":"3"}})");
        QTest::newRow("this month a fraction") << QByteArray(R"({"thisMonthBookings":2.5})");
        QTest::newRow("trend count a fraction") << QByteArray(R"({"monthlyTrend":[{"month":"2025-01","count":1e12,"approved":0.5}]})");
        QTest::newRow("pending a text") << QByteArray(R"({"statusDistribution":{"pending":"3","approved":1,"notApproved":1}})");
    }

    void rejectsMalformedDashboardStats()
    {
        QFETCH(QByteArray, patch);
        QVERIFY_THROWS_EXCEPTION(FormatException, DashboardStats::fromJson(patched(stats(), patch)));
    }

    // ---- rooms ---------------------------------------------------------------------------------

    void listsRoomsInDisplayOrder()
    {
        // The order is fixed by displayOrder() itself, and the labels below are collected in that
        // same order, so the two lists here must be changed together.
        QCOMPARE(RoomBooking::displayOrder(), (QList<RoomType>{RoomType::CONFERENCE_ROOM, RoomType::BRIEFING_ROOM,
                                                              RoomType::THINKING_SPACE, RoomType::AGILE_SPACE}));
        QStringList labels;
        for (RoomType room : RoomBooking::displayOrder()) labels << RoomBooking::roomLabel(room);
        QCOMPARE(labels, (QStringList{"Conference Room", "Briefing Room", "Thinking Space", "Agile Space"}));
        QCOMPARE(enumFromName<RoomType>(u"BRIEFING_ROOM"), RoomType::BRIEFING_ROOM);
        // Names are matched with their case, and an unknown one gives an empty result instead of a
        // default. Falling back, as the ticket decoding does with an unknown platform, is left to
        // the caller.
        QVERIFY(!enumFromName<RoomType>(u"briefing_room"));
        QCOMPARE(enumTextForm(RoomType::BRIEFING_ROOM), "RoomType.BRIEFING_ROOM");
    }
};

ORVO_TEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
