// The ticket lists' and the creation page's rules without widgets: previews, order, relative times,
// unread counts, typed search, the reference chip's short form, the new ticket's defaults, platform
// detection and request body, file sizes and kinds, and how the list state takes chat frames and loads.
#include "core/api_config.h"
#include "core/api_errors.h"
#include "support/new_ticket_form.h"
#include "support/ticket_attachment.h"
#include "support/ticket_list_rules.h"
#include "support/ticket_list_state.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// Exercises the ticket code through plain values: small helpers build users, messages, tickets and
// JSON from a few arguments, and the tests compare what the rule functions, the form and the list
// state give back. Functions ending in _data fill a table that Qt Test feeds, row by row, to the
// function of the same name without the suffix. The rule and list tests count their times from
// this one fixed UTC noon, a Monday, so the clock of the machine plays no part. A list state is
// loaded first, because frames act on tickets it already holds; frames, reloads or a chat copy
// then follow in a fixed order, and each check builds on what the steps before it left.
const QDateTime kNow(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC);

// Falls back to the id when no name is given, so a test that only cares who wrote a message can
// pass the id alone.
User person(const QString& id, const QString& name = {})
{
    User u;
    u.id = id;
    u.name = name.isEmpty() ? id : name;
    return u;
}

// Creation and update time are the same instant, and a read message is marked read at that instant
// too. Without the read flag readAt stays unset, which is what the unread counts look at. The
// ticket id defaults to t1, the ticket that the list tests use most.
TicketMessage message(const QString& id, const QString& authorId, const QDateTime& at, const QString& content = u"hi"_s,
                      bool read = false, const QString& ticketId = u"t1"_s)
{
    TicketMessage m;
    m.id = id;
    m.ticketId = ticketId;
    m.author = person(authorId);
    m.content = content;
    m.createdAt = m.updatedAt = at;
    if (read) m.readAt = at;
    return m;
}

// With no MIME type given, the kind of the file can only come from its name, which is what most of
// the preview rows rely on.
TicketAttachment file(const QString& name, const QString& mime = {})
{
    TicketAttachment a;
    a.fileName = name;
    a.mimeType = mime;
    return a;
}

// Messages must come in time order, oldest first, because the update time is taken from the last
// one; a ticket without messages counts as updated when it was created. Tests that need another
// update time overwrite it afterwards.
Ticket ticket(const QString& id, TicketStatus status, const QDateTime& created, QList<TicketMessage> messages = {})
{
    Ticket t;
    t.id = id;
    t.title = u"Ticket "_s + id;
    t.description = u"About "_s + id;
    t.status = status;
    t.createdBy = person(u"req"_s, u"Rita Requester"_s);
    t.createdAt = created;
    // Read before the list is moved away on the next line; after the move the parameter could no
    // longer be relied on to hold the messages.
    t.updatedAt = messages.isEmpty() ? created : messages.last().createdAt;
    t.messages = std::move(messages);
    return t;
}

// The data part of a live ticket_message frame. The author is always sup and readAt is null, so
// such a message counts as unread for anyone else, such as req. The ticketId inside it decides
// which ticket of the list it joins.
QJsonObject messageJson(const QString& id, const QString& ticketId, const QString& at)
{
    return QJsonObject{{u"id"_s, id},
                       {u"content"_s, u"new"_s},
                       {u"isInternal"_s, false},
                       {u"ticketId"_s, ticketId},
                       {u"author"_s, QJsonObject{{u"id"_s, u"sup"_s}, {u"email"_s, u"s@x"_s}, {u"name"_s, u"Sofia"_s}}},
                       {u"attachments"_s, QJsonArray()},
                       {u"readAt"_s, QJsonValue::Null},
                       {u"createdAt"_s, at},
                       {u"updatedAt"_s, at}};
}

// Reduces a list to its ids in order, so that one comparison checks both the order and that no
// ticket was lost or doubled.
QStringList ids(const QList<Ticket>& tickets)
{
    QStringList out;
    for (const Ticket& t : tickets) out.append(t.id);
    return out;
}

}  // namespace

// The private slots are what Qt Test runs. A failing QCOMPARE or QVERIFY returns from the function
// at once, so the later checks of that row are skipped. Forms and list states are local to the
// function that uses them, so one test hands none of them to the next; the time zone and the
// backend address set below are not local and outlast the function that sets them.
class TestTicketRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. Day names and dates such as "Fri" or "Feb 28"
    // would otherwise hang on the zone of the machine wherever a time is turned into local time.
    void initTestCase() { qputenv("TZ", "UTC"); }

    // The address an upload's reply gives is sent on with the ticket or the message only when it
    // names a file on the backend; any other is a bad reply, never stored as the file's address.
    void uploadRepliesNameAFileOnTheBackend_data()
    {
        QTest::addColumn<QJsonValue>("url");
        QTest::addColumn<bool>("taken");
        // A path without a host belongs to the backend by itself, so it is taken without comparing
        // hosts.
        QTest::newRow("path") << QJsonValue(u"/uploads/attachments/f1"_s) << true;
        QTest::newRow("path with a blank") << QJsonValue(u"/uploads/my file.pdf"_s) << true;
        // A full address passes only because scheme, host and port equal the base address set in
        // the test below; the row with port 7011 differs in the port alone and is refused.
        QTest::newRow("the backend's own address") << QJsonValue(u"http://127.0.0.2:7010/uploads/f1"_s) << true;
        QTest::newRow("another host") << QJsonValue(u"https://files.example.net/f1"_s) << false;
        QTest::newRow("another port") << QJsonValue(u"http://127.0.0.2:7011/uploads/f1"_s) << false;
        // Starts with a slash like a path, but two slashes introduce a host, so a check for a
        // leading slash alone would let it through.
        QTest::newRow("network path") << QJsonValue(u"//files.example.net/f1"_s) << false;
        // The C++ literal stands for a slash and one backslash. Browsers read a backslash in a web
        // address as a slash, which would turn this into the network path of the row above.
        QTest::newRow("backslashes") << QJsonValue(u"/\\files.example.net/f1"_s) << false;
        QTest::newRow("another scheme") << QJsonValue(u"javascript:alert(1)"_s) << false;
        QTest::newRow("empty") << QJsonValue(u""_s) << false;
        QTest::newRow("a number") << QJsonValue(5) << false;
        // Undefined is the sign for leaving the key out of the reply altogether, unlike the empty
        // string above, which is sent as a value.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void uploadRepliesNameAFileOnTheBackend()
    {
        QFETCH(QJsonValue, url);
        QFETCH(bool, taken);
        // Must come before attachmentFromUpload, which judges full addresses against this base.
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.2:7010"_s);
        QJsonObject reply{{u"filename"_s, u"f.pdf"_s}, {u"size"_s, 3}, {u"type"_s, u"application/pdf"_s}};
        if (!url.isUndefined()) reply.insert(u"url"_s, url);
        if (taken) {
            // Compares with the value as it was put in: a relative path stays relative and the
            // blank in "my file.pdf" is not encoded. The reply's url comes out under the name
            // fileUrl.
            QCOMPARE(NewTicketForm::attachmentFromUpload(reply).value(u"fileUrl"_s), url);
        } else {
            QVERIFY_THROWS_EXCEPTION(ApiException, NewTicketForm::attachmentFromUpload(reply));
        }
        // Takes the rows' backend away again, since the address would otherwise stay set for later
        // tests; files() also passes an upload reply through attachmentFromUpload.
        ApiConfig::setBaseUrlForTesting({});
    }

    void preview_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("files");  // name|mime
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks folded") << u"  hello\n\nworld "_s << QStringList{} << u"hello world"_s;
        // The label names the kind of the attachments and counts the ones beyond the first: three
        // photos give "Photo" and +2. The upper-case extension shows that case does not matter.
        QTest::newRow("three photos") << u""_s << QStringList{u"IMG_1.PNG|"_s, u"b.jpg|"_s, u"c.jpg|"_s} << u"Photo +2"_s;
        QTest::newRow("one photo") << u""_s << QStringList{u"IMG_1.PNG|"_s} << u"Photo"_s;
        // Same extension as the song below, so the file name is what tells a recorded voice note
        // from other audio.
        QTest::newRow("voice note") << u""_s << QStringList{u"audio_1712345.m4a|"_s} << u"Voice message"_s;
        QTest::newRow("song") << u""_s << QStringList{u"song.m4a|"_s} << u"Audio"_s;
        QTest::newRow("pdf") << u""_s << QStringList{u"Report.PDF|"_s} << u"PDF"_s;
        // The name has no extension here, so the kind has to come from the MIME type.
        QTest::newRow("video by mime") << u""_s << QStringList{u"clip|video/mp4"_s} << u"Video"_s;
        QTest::newRow("text file") << u""_s << QStringList{u"notes.txt|text/plain"_s} << u"File"_s;
        // Text wins over the kind of the file; the clip sign in front is all that tells of the
        // attachment.
        QTest::newRow("text and a file") << u"see log"_s << QStringList{u"a.log|"_s} << u"📎 see log"_s;
        // A message of blanks without files counts as having nothing to show, so the ticket's
        // description stands in, folded in the same way as message text.
        QTest::newRow("neither: description") << u"  "_s << QStringList{} << u"The description"_s;
    }
    void preview()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        TicketMessage m = message(u"m"_s, u"a"_s, kNow, content);
        // The part before the bar is the name and everything after it the MIME type; "b.jpg|"
        // therefore gives an empty type.
        for (const QString& f : files) m.attachments.append(file(f.section(u'|', 0, 0), f.section(u'|', 1)));
        QCOMPARE(ticket_rules::conversationPreview(u"The\n description"_s, m), expected);
        // No message at all also leads to the description, here with a tab and outer blanks to
        // fold. This check does not use the row's data, so it simply repeats for each row.
        QCOMPARE(ticket_rules::conversationPreview(u" The\tdescription "_s, std::nullopt), u"The description"_s);
    }

    // Two rules in one list: resolved and closed tickets go below the others however new they are,
    // and within each group the latest activity comes first. resolvedNewest has a message at noon
    // today and still lands behind quiet, whose last activity is five days old.
    void sorting()
    {
        const QDateTime d = kNow.addDays(-5);
        QList<Ticket> list{
            ticket(u"quiet"_s, TicketStatus::OPEN, d),
            ticket(u"resolvedNewest"_s, TicketStatus::RESOLVED, d, {message(u"m1"_s, u"a"_s, kNow)}),
            ticket(u"busy"_s, TicketStatus::WAITING_ADMIN, d, {message(u"m2"_s, u"a"_s, kNow.addSecs(-60))}),
            ticket(u"closedOld"_s, TicketStatus::CLOSED, d.addDays(-1)),
            ticket(u"sameTimeNewer"_s, TicketStatus::OPEN, d.addSecs(1), {}),
        };
        // The update time that ticket() set stays one second later than that of "quiet". If the
        // order went by update time, this ticket would come first of the two; it comes second
        // because creation times tie and "quiet" sorts before "sameTimeNewer".
        list[4].createdAt = d;  // same last activity as "quiet": the id decides
        // Sorted while another copy of the list is on show: that copy keeps its order.
        const QList<Ticket> shown = list;
        // Sorts in place. QList shares its data between copies until one of them is changed, so
        // "shown" checks that the sort detaches its own list first.
        ticket_rules::sortTickets(list);
        QCOMPARE(ids(list), (QStringList{u"busy"_s, u"quiet"_s, u"sameTimeNewer"_s, u"resolvedNewest"_s, u"closedOld"_s}));
        QCOMPARE(ids(shown), (QStringList{u"quiet"_s, u"resolvedNewest"_s, u"busy"_s, u"closedOld"_s, u"sameTimeNewer"_s}));
        // With no messages on the ticket, its last activity is the time it was created.
        QCOMPARE(ticket_rules::lastActivity(list.at(1)), d);
        // A list already in order is left as it is, still shared with the copy on show.
        const QList<Ticket> sorted = list;
        ticket_rules::sortTickets(list);
        // Sharing survives only if nothing in the list was written to, so the sort has to find out
        // that the order is right before it asks for write access. Otherwise each call would copy
        // the list for nothing.
        QVERIFY(list.isSharedWith(sorted));
    }

    void relativeTime_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("30 s") << qint64(30) << u"now"_s;
        // A negative age, as when the sender's clock runs ahead, is shown as "now" instead of as a
        // negative number.
        QTest::newRow("future") << qint64(-600) << u"now"_s;
        QTest::newRow("59 min") << qint64(59 * 60) << u"59m"_s;
        // Noon less 23 h 59 min is 12:01 on the day before, yet hours are shown: under a full day
        // the elapsed time counts, not the calendar day. The hours are cut off, not rounded up to
        // 24.
        QTest::newRow("23 h 59") << qint64(23 * 3600 + 59 * 60) << u"23h"_s;
        QTest::newRow("36 h") << qint64(36 * 3600) << u"yesterday"_s;
        // Three days before Monday 10 March 2025 is Friday 7 March; at ten days the weekday would
        // no longer be clear, so the date 28 February is shown.
        QTest::newRow("3 days") << qint64(3 * 86400) << u"Fri"_s;
        QTest::newRow("10 days") << qint64(10 * 86400) << u"Feb 28"_s;
    }
    void relativeTime()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, expected);
        // Both the present time and the locale are passed in, so the expected English names hold
        // on a machine set to another language.
        QCOMPARE(ticket_rules::relativeTime(kNow.addSecs(-secondsAgo), kNow, QLocale(QLocale::English)), expected);
    }

    void unreadCounts_data()
    {
        QTest::addColumn<int>("fromOthersUnread");
        QTest::addColumn<int>("fromOthersRead");
        QTest::addColumn<int>("mine");
        QTest::addColumn<QString>("badge");
        QTest::newRow("none") << 0 << 3 << 2 << u""_s;
        QTest::newRow("one") << 1 << 0 << 5 << u"1"_s;
        QTest::newRow("99") << 99 << 1 << 1 << u"99"_s;
        // The badge stops at two digits: 99 is still written out, and from 100 on it reads "99+"
        // while the count itself stays exact.
        QTest::newRow("100") << 100 << 0 << 0 << u"99+"_s;
    }
    void unreadCounts()
    {
        QFETCH(int, fromOthersUnread);
        QFETCH(int, fromOthersRead);
        QFETCH(int, mine);
        QFETCH(QString, badge);
        QList<TicketMessage> messages;
        for (int i = 0; i < fromOthersUnread; ++i) messages.append(message(u"u%1"_s.arg(i), u"sup"_s, kNow));
        for (int i = 0; i < fromOthersRead; ++i) messages.append(message(u"r%1"_s.arg(i), u"sup"_s, kNow, u"x"_s, true));
        // Left unread on purpose: a person's own messages must not add to their count even though
        // nobody has marked them read.
        for (int i = 0; i < mine; ++i) messages.append(message(u"m%1"_s.arg(i), u"me"_s, kNow));
        const Ticket t = ticket(u"t"_s, TicketStatus::OPEN, kNow, messages);
        QCOMPARE(ticket_rules::unreadCount(t, u"me"_s), fromOthersUnread);
        QCOMPARE(ticket_rules::unreadBadge(ticket_rules::unreadCount(t, u"me"_s)), badge);
    }

    void searchMatching_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        // What the backend's search finds: the title, description or reference holds the text.
        QTest::newRow("empty") << u""_s << true;
        // Outer blanks are dropped before matching, so a query of blanks equals an empty one and
        // matches every ticket.
        QTest::newRow("blanks") << u"  "_s << true;
        QTest::newRow("title word, other case") << u"PRINTER"_s << true;
        QTest::newRow("title phrase, outer blanks") << u" printer jams "_s << true;
        QTest::newRow("reference") << u"tck-10"_s << true;
        QTest::newRow("description") << u"second floor"_s << true;
        // The query is looked for as one piece of text, not word by word, so both words being in
        // the title is not enough.
        QTest::newRow("words in another order") << u"jams printer"_s << false;
        // The title ends in "jams" and the description begins with "On". Search text that joined
        // the two with a plain blank would match here, though neither field holds the phrase.
        QTest::newRow("across two fields") << u"jams on"_s << false;
        QTest::newRow("requester's name") << u"rita"_s << false;
        QTest::newRow("last message") << u"toner"_s << false;
        QTest::newRow("older message") << u"hello"_s << false;
    }
    void searchMatching()
    {
        QFETCH(QString, query);
        QFETCH(bool, matches);
        // Sets up the texts that must not be found too: the requester is Rita, and the two
        // messages hold "hello" and "toner".
        Ticket t = ticket(u"t"_s, TicketStatus::OPEN, kNow,
                          {message(u"a"_s, u"req"_s, kNow, u"hello"_s), message(u"b"_s, u"sup"_s, kNow, u"Swap the\ntoner"_s)});
        t.title = u"Printer jams"_s;
        t.description = u"On the second floor"_s;
        t.reference = u"TCK-1001"_s;
        // Building the search text and matching against it are separate steps, so the text of a
        // ticket can be made once and reused for each query typed.
        QCOMPARE(ticket_rules::matchesSearch(ticket_rules::searchText(t), query), matches);
    }

    void listPath()
    {
        QCOMPARE(ticket_rules::listPath(u""_s), u"/api/tickets"_s);
        // Only an empty text leaves the parameter out. A blank is sent on encoded, although
        // matchesSearch treats it as no query; trimming is not done here.
        QCOMPARE(ticket_rules::listPath(u" "_s), u"/api/tickets?search=%20"_s);
        // The ampersand and the equals sign are encoded, because unencoded they would end the
        // value after "a" and start a second parameter.
        QCOMPARE(ticket_rules::listPath(u"a&b=c"_s), u"/api/tickets?search=a%26b%3Dc"_s);
    }

    void chipShortening_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << u""_s << u""_s;
        QTest::newRow("9 characters whole") << u"TCK-10011"_s << u"TCK-10011"_s;
        // The first length that is cut: four characters, the ellipsis and the last four make nine,
        // the same as the longest code that is shown whole.
        QTest::newRow("10 characters") << u"ABCDEFGHIJ"_s << u"ABCD…GHIJ"_s;
        QTest::newRow("long") << u"TICKET-2025-000123"_s << u"TICK…0123"_s;
    }
    void chipShortening()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QCOMPARE(ticket_rules::shortReference(code), shown);
    }

    void defaults()
    {
        NewTicketForm form;
        QCOMPARE(form.category, TicketCategory::QUESTION);
        QCOMPARE(form.priority, TicketPriority::MEDIUM);
        QVERIFY(!form.platform);
        QVERIFY(!form.deviceInfo);
        QVERIFY(form.files.isEmpty());
        QVERIFY(!form.submitting && !form.uploading);
        // The error is an optional text: set means the field blocks the send, unset means it is
        // fine. A title of blanks counts as missing, as the next check shows.
        QCOMPARE(form.titleError(), std::optional<QString>(u"Please enter a title"_s));
        form.title = u"   "_s;
        QVERIFY(form.titleError());
        form.title = u"  Printer  "_s;
        form.description = u"Jams"_s;
        QVERIFY(!form.titleError() && !form.descriptionError());
        // Sent as typed, without a platform, device information or attachments.
        QCOMPARE(form.requestBody().keys(), (QStringList{u"title"_s, u"description"_s, u"category"_s, u"priority"_s}));
        // Blanks are ignored for the check on a missing title but not removed from what is sent.
        QCOMPARE(form.requestBody().value(u"title"_s).toString(), u"  Printer  "_s);
        // Seven presses of the quick-fill: samples 1 to 6, then 1 again.
        for (int i = 0; i < 7; ++i) form.fillSample();
        QCOMPARE(form.title, NewTicketForm::samples().first().title);
        QCOMPARE(form.category, TicketCategory::BUG);
        QCOMPARE(form.priority, TicketPriority::HIGH);
        QVERIFY(NewTicketForm::samples().at(1).description.contains(u"\"Submit Booking\""_s));
    }

    void platformDetection_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("sent");
        QTest::newRow("this desktop") << u"LINUX"_s << false << u"LINUX"_s;
        QTest::newRow("another known name") << u"MACOS"_s << false << u"MACOS"_s;
        QTest::newRow("unknown name") << u"BEOS"_s << false << u"WEB"_s;
        // Names are compared with their case; there is no folding to upper case before the lookup.
        QTest::newRow("lower case is unknown") << u"linux"_s << false << u"WEB"_s;
        QTest::newRow("detection failed") << u""_s << true << u"WEB"_s;
    }
    void platformDetection()
    {
        QFETCH(QString, reported);
        QFETCH(bool, fails);
        QFETCH(QString, sent);
        NewTicketForm form;
        // Shows that the answer of the detection wins over a choice made earlier, also when it
        // fails: the last row ends with WEB, not WINDOWS.
        form.platform = Platform::WINDOWS;  // chosen before the detection answered: replaced
        // Holds more than may be sent: the host and user names are there so that the checks below
        // can show they are left out.
        const QVariantMap info{{u"appName"_s, u"Orvo Desk"_s}, {u"platform"_s, reported}, {u"model"_s, u"ThinkPad"_s},
                               {u"hostName"_s, u"rita-laptop"_s}, {u"userName"_s, u"rita"_s}, {u"kernelVersion"_s, u"6.1"_s}};
        if (fails)
            form.detectionFailed();
        else
            form.applyDetection(info);
        const JsonBody body = form.requestBody();
        QCOMPARE(body.value(u"platform"_s).toString(), sent);
        // A failed detection still sets a platform but leaves no device information, so the key
        // must be missing and not merely empty.
        QCOMPARE(body.contains(u"deviceInfo"_s), !fails);
        if (!fails) {
            const QJsonObject device = body.value(u"deviceInfo"_s).toObject();
            // The device information keeps the name as reported, so an unknown BEOS stays readable
            // there while the ticket's own platform falls back to WEB.
            QCOMPARE(device.value(u"platform"_s).toString(), reported);
            QCOMPARE(device.value(u"model"_s).toString(), u"ThinkPad"_s);
            // Names of the machine and the person are not sent unasked.
            QVERIFY(!device.contains(u"hostName"_s));
            QVERIFY(!device.contains(u"userName"_s));
        }
    }

    void files()
    {
        NewTicketForm form;
        // Only the last part of a path is kept as the name, so the folders of the person's machine
        // do not travel with the ticket.
        QVERIFY(form.addFile("x", u"/home/rita/secret/../shot.png"_s));
        QCOMPARE(form.files.first().name, u"shot.png"_s);
        // Backslashes must be cut as separators on each platform, also where the system itself
        // allows them inside a file name.
        QVERIFY(form.addFile("x", u"C:\\Users\\rita\\report.pdf"_s));
        QCOMPARE(form.files.last().name, u"report.pdf"_s);
        // Two files are there already, so four more fill the form to its limit of six and the next
        // one is refused without changing the list.
        for (int i = 0; i < 4; ++i) QVERIFY(form.addFile("x", u"f%1.txt"_s.arg(i)));
        QVERIFY(!form.addFile("x", u"seventh.txt"_s));
        QCOMPARE(form.files.size(), 6);
        // Leaves report.pdf at 0 and f0.txt to f3.txt at 1 to 4; the indexes used below count on
        // this.
        QVERIFY(form.removeFile(0));
        QCOMPARE(form.files.first().name, u"report.pdf"_s);
        // While an upload runs the list is frozen. With five files there would be room for one
        // more, so it is the flag and not the limit that refuses here.
        form.uploading = true;
        QVERIFY(!form.removeFile(0));
        QVERIFY(!form.canAddFiles());
        form.uploading = false;
        // Only uploaded files travel, in their order.
        form.files[1].state = NewTicketForm::File::State::uploaded;
        // An uploaded file needs both its state and the attachment made from the reply; the
        // request body takes the attachment from here.
        form.files[1].attachment = NewTicketForm::attachmentFromUpload(
            QJsonObject{{u"filename"_s, u"f0.txt"_s}, {u"url"_s, u"/uploads/a/1"_s}, {u"size"_s, 1}, {u"type"_s, u"text/plain"_s}});
        form.files[2].state = NewTicketForm::File::State::failed;
        // A failed file counts as pending, so the next attempt picks it up again; the uploaded one
        // at index 1 is skipped and not sent twice.
        QCOMPARE(form.pendingUploads(), (QList<int>{0, 2, 3, 4}));
        QVERIFY(form.hasFailedUploads());
        const QJsonArray sent = form.requestBody().value(u"attachments"_s).toArray();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value(u"fileUrl"_s).toString(), u"/uploads/a/1"_s);
        QCOMPARE(sent.first().toObject().value(u"mimeType"_s).toString(), u"text/plain"_s);
    }

    // The ticket a send made, found in the person's list read back after its reply was lost: by the
    // request id it carried; from a backend that keeps no id, by its texts and its time.
    void madeTicketFoundInTheList_data()
    {
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<QString>("found");
        // A null request id is written as a null value, which stands for a backend that keeps no
        // id; only an undefined one would leave the key out. Title and time vary by row, the
        // description is the same throughout.
        const auto ticket = [](const QString& id, const QJsonValue& requestId, const QString& title, const QString& created) {
            QJsonObject t{{u"id"_s, id}, {u"title"_s, title}, {u"description"_s, u"Every morning"_s}, {u"createdAt"_s, created}};
            if (!requestId.isUndefined()) t.insert(u"clientRequestId"_s, requestId);
            return t;
        };
        const QString sent = u"2026-03-02T10:00:00.000Z"_s;
        QTest::newRow("its id, among others") << QJsonArray{ticket(u"a"_s, u"other"_s, u"Printer"_s, sent),
                                                            ticket(u"b"_s, u"req-1"_s, u"Printer"_s, sent)}
                                              << u"b"_s;
        // A different id settles the matter: this row was made by another send, so equal texts and
        // an equal time are not considered.
        QTest::newRow("another id, same texts") << QJsonArray{ticket(u"a"_s, u"other"_s, u"Printer"_s, sent)} << QString();
        // Made 30 seconds before the recorded send time and still accepted, which leaves room for
        // clocks that differ a little. The row below is two minutes earlier and is taken for an
        // older ticket with the same texts.
        QTest::newRow("no id, same texts, just made") << QJsonArray{ticket(u"c"_s, QJsonValue(), u"Printer"_s, u"2026-03-02T09:59:30.000Z"_s)}
                                                       << u"c"_s;
        QTest::newRow("no id, same texts, older") << QJsonArray{ticket(u"c"_s, QJsonValue(), u"Printer"_s, u"2026-03-02T09:58:00.000Z"_s)}
                                                  << QString();
        QTest::newRow("no id, another title") << QJsonArray{ticket(u"c"_s, QJsonValue(), u"Printer jams"_s, sent)} << QString();
        QTest::newRow("empty list") << QJsonArray{} << QString();
        // Numbers, strings and an object without a ticket's fields are passed over, even though
        // the object carries the right request id.
        QTest::newRow("rows that are no tickets") << QJsonArray{1, u"x"_s, QJsonObject{{u"clientRequestId"_s, u"req-1"_s}}} << QString();
    }
    void madeTicketFoundInTheList()
    {
        QFETCH(QJsonArray, list);
        QFETCH(QString, found);
        NewTicketForm form;
        form.title = u"Printer"_s;
        form.description = u"Every morning"_s;
        form.sentAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
        // The form has no request id yet. Without this rule, a ticket with the same texts could be
        // taken for the result of a send that never happened.
        QVERIFY(!form.madeTicketIn(list));  // never sent: nothing to find
        form.requestId = u"req-1"_s;
        QCOMPARE(form.madeTicketIn(list).value_or(QString()), found);
        // The id goes with the ticket, and a send not yet settled stays with the draft.
        QCOMPARE(form.requestBody().value(u"clientRequestId"_s).toString(), u"req-1"_s);
        form.unconfirmed = true;
        NewTicketForm again;
        // Saves and restores through a second form. Id, send time and the unconfirmed flag have to
        // survive together: without them the restored draft could not look for its ticket and
        // might create it a second time.
        again.applyDraft(form.draftData(false));
        QCOMPARE(again.requestId, u"req-1"_s);
        QVERIFY(again.unconfirmed);
        QCOMPARE(again.sentAt, form.sentAt);
    }

    void fileSizesAndKinds_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1023 B") << qint64(1023) << u"1023 B"_s;
        QTest::newRow("1.5 KB") << qint64(1536) << u"1.5 KB"_s;
        QTest::newRow("1.0 MB") << qint64(1048576) << u"1.0 MB"_s;
        // The factor is made 64 bits wide first, because 2 times 1073741824 is 2147483648, one
        // more than a 32-bit int can hold.
        QTest::newRow("2.0 GB") << qint64(2) * 1073741824 << u"2.0 GB"_s;
    }
    void fileSizesAndKinds()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ticket_files::formatSize(bytes), text);
        QCOMPARE(ticket_files::kindOf(u"README"_s), FileKind::other);
        // A name without a dot is returned whole in lower case, so callers cannot take a non-empty
        // extension as proof that there is one; kindOf still answers "other" for it.
        QCOMPARE(ticket_files::extension(u"README"_s), u"readme"_s);
        QCOMPARE(ticket_files::kindOf(u"clip.MOV"_s), FileKind::video);
        // The part after the last dot decides, here "gz".
        QCOMPARE(ticket_files::kindOf(u"a.tar.gz"_s), FileKind::archive);
        const AttachmentOption& image = AttachmentOption::of(AttachmentOption::Kind::image);
        // The limit belongs to the size that is still allowed: exactly 30 times 1024 times 1024
        // bytes pass, and one byte more is refused. An unset result means the file is accepted.
        QVERIFY(!image.refusal(u"a.png"_s, 30 * 1024 * 1024));
        QCOMPARE(image.refusal(u"a.png"_s, 30 * 1024 * 1024 + 1), std::optional<QString>(u"File too large. Maximum size is 30MB"_s));
        QCOMPARE(AttachmentOption::of(AttachmentOption::Kind::document).refusal(u"a.pdf"_s, 21 * 1024 * 1024),
                 std::optional<QString>(u"File too large. Maximum size is 20MB"_s));
    }

    // One state goes through the whole run, so the order of the steps matters: t2 leads after the
    // load with its creation time of d plus an hour, t1 follows with a message at d plus a minute,
    // and t3 stays last because it is resolved.
    void frames()
    {
        TicketListState state;
        const QDateTime d = kNow.addDays(-2);
        state.applyLoaded({ticket(u"t1"_s, TicketStatus::OPEN, d, {message(u"m1"_s, u"req"_s, d.addSecs(60))}),
                           ticket(u"t2"_s, TicketStatus::OPEN, d.addSecs(3600)),
                           ticket(u"t3"_s, TicketStatus::RESOLVED, d)});
        QCOMPARE(ids(state.tickets), (QStringList{u"t2"_s, u"t1"_s, u"t3"_s}));
        using E = TicketListState::Effect;
        // Wraps the data in the envelope that applyFrame reads: the type picks the handling, and a
        // null data value stands for a frame without content.
        const auto frame = [](const QString& type, const QJsonValue& data) { return QJsonObject{{u"type"_s, type}, {u"data"_s, data}}; };

        // A message joins its ticket once, and the ticket moves to the top of its group. The
        // selection follows it without its messages: a copy of them kept there would make each
        // live message copy the whole conversation.
        state.select(state.tickets.at(1));
        QVERIFY(state.selected->messages.isEmpty());
        const QJsonObject msg = frame(u"ticket_message"_s, messageJson(u"m2"_s, u"t1"_s, kNow.toString(Qt::ISODate)));
        QCOMPARE(state.applyFrame(msg), E::changed);
        QVERIFY(state.selected->messages.isEmpty());
        // The message list must have a single owner at this point. A second copy elsewhere, for
        // instance in the selection, would make the next append copy all messages first.
        QVERIFY(state.tickets.first().messages.isDetached());
        // The same frame a second time is recognised by the message id, so a repeated delivery
        // neither doubles the message nor redraws the list.
        QCOMPARE(state.applyFrame(msg), E::none);
        QCOMPARE(ids(state.tickets), (QStringList{u"t1"_s, u"t2"_s, u"t3"_s}));
        QCOMPARE(state.tickets.first().messages.size(), 2);
        // On an archived ticket it stays archived, at the top of its group.
        QCOMPARE(state.applyFrame(frame(u"ticket_message"_s, messageJson(u"m3"_s, u"t3"_s, kNow.toString(Qt::ISODate)))), E::changed);
        QCOMPARE(ids(state.tickets), (QStringList{u"t1"_s, u"t2"_s, u"t3"_s}));
        // An older message is placed by its time and the last activity stays.
        QCOMPARE(state.applyFrame(frame(u"ticket_message"_s, messageJson(u"m0"_s, u"t2"_s, d.toString(Qt::ISODate)))), E::changed);
        // t2 had no messages, so m0 becomes its last one, and the last activity is that message's
        // time d, although the ticket itself was created an hour later.
        QCOMPARE(ticket_rules::lastActivity(state.tickets.at(1)), d);
        // A ticket the list does not hold: nothing, no reload.
        QCOMPARE(state.applyFrame(frame(u"ticket_message"_s, messageJson(u"m9"_s, u"elsewhere"_s, kNow.toString(Qt::ISODate)))),
                 E::none);
        // An unreadable message reloads.
        QCOMPARE(state.applyFrame(frame(u"ticket_message"_s, QJsonObject{{u"id"_s, 5}})), E::reload);
        // Missing data is ignored for a message, whereas ticket_created below reloads on its type
        // alone and needs nothing from the data.
        QCOMPARE(state.applyFrame(frame(u"ticket_message"_s, QJsonValue())), E::none);
        QCOMPARE(state.applyFrame(frame(u"ticket_created"_s, QJsonValue())), E::reload);
        // Without a status in the frame there is nothing to show at once, so the answer is a plain
        // reload.
        QCOMPARE(state.applyFrame(frame(u"ticket_updated"_s, QJsonObject{{u"ticketId"_s, u"t1"_s}})), E::reload);
        QCOMPARE(state.applyFrame(frame(u"mark_as_read_success"_s, QJsonObject())), E::none);

        // Read marks: all three values needed, a valid instant, a message the list holds.
        const QString at = kNow.toString(Qt::ISODate);
        QCOMPARE(state.applyFrame(frame(u"message_read"_s, QJsonObject{{u"ticketId"_s, u"t1"_s}, {u"messageId"_s, u"m2"_s}})), E::none);
        QCOMPARE(state.applyFrame(frame(u"message_read"_s, QJsonObject{{u"ticketId"_s, u"t1"_s}, {u"messageId"_s, u"m2"_s},
                                                                       {u"readAt"_s, u"soon"_s}})), E::none);
        QCOMPARE(state.applyFrame(frame(u"message_read"_s, QJsonObject{{u"ticketId"_s, u"t1"_s}, {u"messageId"_s, u"zz"_s},
                                                                       {u"readAt"_s, at}})), E::none);
        // Checks that the three refused marks above changed nothing. The one unread message is m2
        // from sup; m1 was written by req and does not count for them.
        QCOMPARE(ticket_rules::unreadCount(state.tickets.first(), u"req"_s), 1);
        QCOMPARE(state.applyFrame(frame(u"message_read"_s, QJsonObject{{u"ticketId"_s, u"t1"_s}, {u"messageId"_s, u"m2"_s},
                                                                       {u"readAt"_s, at}})), E::changed);
        QCOMPARE(ticket_rules::unreadCount(state.tickets.first(), u"req"_s), 0);
    }

    // Status changes of one burst show at once, each ticket placed in its group once, the last
    // status a ticket is given winning; every one of them also asks for the reload.
    void statusChangesOfABurst_data()
    {
        QTest::addColumn<QStringList>("changes");  // "ticket:STATUS"
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("changed");
        // Group first, then last activity: t2 moves below t1, but stays above t3 because its
        // activity is d plus an hour against d.
        QTest::newRow("into the archive") << QStringList{u"t2:RESOLVED"_s} << QStringList{u"t1"_s, u"t2"_s, u"t3"_s} << true;
        QTest::newRow("both ways") << QStringList{u"t3:OPEN"_s, u"t2:CLOSED"_s} << QStringList{u"t1"_s, u"t3"_s, u"t2"_s} << true;
        // t1 is closed and reopened within one burst. Placed by its last status it keeps its old
        // place above t3, which itself leaves the archive.
        QTest::newRow("last one wins") << QStringList{u"t1:CLOSED"_s, u"t3:IN_PROGRESS"_s, u"t1:WAITING_USER"_s}
                                       << QStringList{u"t2"_s, u"t1"_s, u"t3"_s} << true;
        // A status the ticket already has and a ticket the list does not hold both leave the list
        // alone, but the reload is still asked for.
        QTest::newRow("nothing new") << QStringList{u"t2:OPEN"_s, u"elsewhere:CLOSED"_s} << QStringList{u"t2"_s, u"t1"_s, u"t3"_s} << false;
    }
    void statusChangesOfABurst()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, order);
        QFETCH(bool, changed);
        TicketListState state;
        const QDateTime d = kNow.addDays(-2);
        state.applyLoaded({ticket(u"t1"_s, TicketStatus::OPEN, d, {message(u"m1"_s, u"req"_s, d.addSecs(60))}),
                           ticket(u"t2"_s, TicketStatus::OPEN, d.addSecs(3600)), ticket(u"t3"_s, TicketStatus::RESOLVED, d)});
        // After the load's sort the order is t2, t1, t3, so index 1 is t1.
        state.select(state.tickets.at(1));
        QList<QJsonObject> burst;
        for (const QString& change : std::as_const(changes))
            burst.append({{u"type"_s, u"ticket_updated"_s},
                          {u"data"_s, QJsonObject{{u"ticketId"_s, change.section(u':', 0, 0)}, {u"status"_s, change.section(u':', 1)}}}});
        using E = TicketListState::Effect;
        // The frames go in together, not through applyFrame one by one, and one combined effect
        // comes back for the whole burst.
        QCOMPARE(state.applyFrames(burst), changed ? E::changedAndReload : E::reload);
        QCOMPARE(ids(state.tickets), order);
        // The selection (t1) shows its status.
        QCOMPARE(state.selected->status, state.tickets.at(state.indexOf(u"t1"_s)).status);
    }

    void loadKeepsLiveChanges()
    {
        // A reload answered with what the backend had before a live message and a read mark arrived
        // keeps both; a ticket the reply changed later (newer update time) takes the reply's fields.
        TicketListState state;
        const QDateTime d = kNow.addDays(-1);
        Ticket before = ticket(u"t1"_s, TicketStatus::OPEN, d, {message(u"m1"_s, u"sup"_s, d.addSecs(60))});
        // Nothing held: the tickets are those loaded (their rows can be taken as made for them).
        QVERIFY(!state.applyLoaded({before}));
        state.applyFrame(QJsonObject{{u"type"_s, u"ticket_message"_s},
                                     {u"data"_s, messageJson(u"m2"_s, u"t1"_s, kNow.toString(Qt::ISODate))}});
        state.applyFrame(QJsonObject{{u"type"_s, u"message_read"_s},
                                     {u"data"_s, QJsonObject{{u"ticketId"_s, u"t1"_s}, {u"messageId"_s, u"m1"_s},
                                                             {u"readAt"_s, kNow.toString(Qt::ISODate)}}}});
        Ticket stale = before;
        stale.status = TicketStatus::IN_PROGRESS;
        // Later than the update time of the first load, which ticket() set to d plus 60 s from m1,
        // so the reply's status is taken. It is still earlier than the live message m2 at noon
        // today, which is why the reply may lack it.
        stale.updatedAt = d.addSecs(120);
        // True tells the caller that something the list held was kept, so the tickets are no
        // longer just those loaded.
        QVERIFY(state.applyLoaded({stale}));
        // A reference into the state's own list, to be read only before the next load, which may
        // replace what it points to. The copy made below is taken in time.
        const Ticket& merged = state.tickets.first();
        QCOMPARE(merged.status, TicketStatus::IN_PROGRESS);
        QCOMPARE(merged.messages.size(), 2);
        QCOMPARE(merged.messages.last().id, u"m2"_s);
        QVERIFY(merged.messages.first().readAt);
        // A reply that holds what came live keeps nothing; one older than the list's copy keeps that.
        Ticket current = merged;
        // The copy would otherwise share its messages with the ticket in the list; a reply read
        // from the network has a list of its own.
        current.messages.detach();
        current.updatedAt = kNow;
        QVERIFY(!state.applyLoaded({current}));
        Ticket older = state.tickets.first();
        older.updatedAt = d;
        QVERIFY(state.applyLoaded({older}));
        QCOMPARE(state.tickets.first().updatedAt, kNow);
        // A load its worker merged is taken only while the list is as it was when it asked.
        const quint64 asked = state.revision();
        // Holds m1 and m2, as a load begun at this moment would. The message m3 arrives afterwards
        // and raises the revision.
        QList<Ticket> read{state.tickets.first()};
        state.applyFrame(QJsonObject{{u"type"_s, u"ticket_message"_s},
                                     {u"data"_s, messageJson(u"m3"_s, u"t1"_s, kNow.addSecs(5).toString(Qt::ISODate))}});
        // The refusal has to leave both sides untouched: m3 stays in the list, and the same value
        // is offered again below.
        QVERIFY(!state.takeMerged(read, asked));
        QCOMPARE(state.tickets.first().messages.last().id, u"m3"_s);
        // With the current revision the tickets are taken over as they are, without another merge,
        // so m3 disappears. This is why the revision check must guard the call.
        QVERIFY(state.takeMerged(read, state.revision()));
        QCOMPARE(state.tickets.first().messages.last().id, u"m2"_s);
    }

    // A reload written while live messages came: each message the list holds from the reply's
    // update time on that the reply lacks is kept, once, in time order, behind a long conversation
    // (each is looked for among the reply's messages of its time, not through all of them).
    void loadKeepsEveryLiveMessageOnce_data()
    {
        // The list's messages after the conversation both hold, in time order, as "id:seconds"
        // after the reply's update time ("=": the reply holds it too), and the reply's messages
        // after that conversation once merged.
        QTest::addColumn<QStringList>("live");
        QTest::addColumn<QStringList>("merged");
        QTest::newRow("after the reply") << QStringList{u"a:1"_s, u"b:2"_s, u"c:3"_s} << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("the reply's newest came live too") << QStringList{u"a:0="_s, u"b:5"_s} << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("at the reply's time") << QStringList{u"a:0"_s, u"b:0"_s} << QStringList{u"a"_s, u"b"_s};
        // The reply holds b, and a and c have the same time. The kept ones are placed behind the
        // reply's message of that time and keep their own order, which gives b, a, c.
        QTest::newRow("one of a time held") << QStringList{u"a:0"_s, u"b:0="_s, u"c:0"_s} << QStringList{u"b"_s, u"a"_s, u"c"_s};
        // Kept messages are not just appended: a at 5 seconds goes in front of the reply's b at 10
        // seconds.
        QTest::newRow("before the reply's newest") << QStringList{u"a:5"_s, u"b:10="_s} << QStringList{u"a"_s, u"b"_s};
        // The reply was written 30 seconds after this message and does not hold it, so the message
        // is taken as gone on the backend and is not brought back.
        QTest::newRow("before the update time") << QStringList{u"a:-30"_s} << QStringList{};
    }
    void loadKeepsEveryLiveMessageOnce()
    {
        QFETCH(QStringList, live);
        QFETCH(QStringList, merged);
        const QDateTime written = kNow.addDays(-1);
        QList<TicketMessage> both;
        // One per second from an hour before the update time, so the last is 1601 seconds before
        // it and the shared conversation never overlaps with the rows' own messages.
        for (int i = 0; i < 2000; ++i) both.append(message(u"old%1"_s.arg(i), u"sup"_s, written.addSecs(-3600 + i)));
        Ticket reply = ticket(u"t1"_s, TicketStatus::OPEN, written.addDays(-1), both);
        reply.updatedAt = written;
        Ticket mine = reply;
        mine.messages.detach();
        qsizetype held = 0;
        for (const QString& entry : live) {
            const qsizetype colon = entry.indexOf(u':');
            const bool inReply = entry.endsWith(u'=');
            // For "b:0=" the part after the colon loses its equals sign before it is read as a
            // number, giving 0 seconds.
            const TicketMessage m = message(entry.left(colon), u"sup"_s, written.addSecs(entry.mid(colon + 1).remove(u'=').toInt()));
            mine.messages.append(m);
            if (inReply) {
                reply.messages.append(m);
                ++held;
            }
        }
        QList<Ticket> loaded{reply};
        // The result says whether anything had to be kept. That is so when the merged tail is
        // longer than what the reply held already: 3 against 1 for "b, a, c", 0 against 0 for the
        // message before the update time.
        QCOMPARE(TicketListState::keepHeldChanges({mine}, loaded), merged.size() > held);
        QStringList after;
        // Starts behind the 2000 shared messages, so the comparison covers only the tail that the
        // merge may change.
        for (qsizetype i = both.size(); i < loaded.first().messages.size(); ++i) after.append(loaded.first().messages.at(i).id);
        QCOMPARE(after, merged);
    }

    // The open chat hands over a copy it loaded before its read marks reached the list: the row
    // keeps the marks (its unread count does not come back).
    void chatCopyKeepsReadMarks()
    {
        TicketListState state;
        const QDateTime d = kNow.addDays(-1);
        const Ticket loaded = ticket(u"t1"_s, TicketStatus::OPEN, d,
                                     {message(u"m1"_s, u"sup"_s, d.addSecs(60)), message(u"m2"_s, u"sup"_s, d.addSecs(120))});
        state.applyLoaded({loaded});
        for (const QString& id : {u"m1"_s, u"m2"_s})
            state.applyFrame(QJsonObject{{u"type"_s, u"message_read"_s},
                                         {u"data"_s, QJsonObject{{u"ticketId"_s, u"t1"_s}, {u"messageId"_s, id},
                                                                 {u"readAt"_s, kNow.toString(Qt::ISODate)}}}});
        QCOMPARE(ticket_rules::unreadCount(state.tickets.first(), u"me"_s), 0);
        // Copied from the value loaded at the start, so m2 carries no read mark here although the
        // list has one by now.
        Ticket fromChat = loaded;
        fromChat.messages.removeFirst();  // its newest page
        fromChat.status = TicketStatus::WAITING_USER;
        // The copy brings a new status but lacks m1 and both read marks. A plain replacement would
        // drop m1 and bring the unread count back to 1.
        QVERIFY(state.takeFromChat(fromChat));
        QCOMPARE(state.tickets.first().status, TicketStatus::WAITING_USER);
        QCOMPARE(state.tickets.first().messages.size(), 2);
        QCOMPARE(ticket_rules::unreadCount(state.tickets.first(), u"me"_s), 0);
    }
};

// The class sits in a .cpp file, so the code moc generates for Q_OBJECT has to be included below;
// without it the program would not link.
ORVO_TEST_GUILESS_MAIN(TestTicketRules)
#include "tst_ticket_rules.moc"
