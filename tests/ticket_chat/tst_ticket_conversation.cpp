// The conversation of a ticket without widgets: against a channel the test answers, and two
// people talking through the stand-in backend.
#include "chat_fixtures.h"
#include "fake_preferences.h"
#include "held_recorder.h"
#include "voice_note_file.h"
#include "realtime_fixture.h"

#include "core/api_config.h"
#include "core/api_service.h"
#include "core/form_draft.h"
#include "core/l10n/l10n.h"
#include "core/outside_text.h"
#include "core/reload_gate.h"
#include "core/timeline_marks.h"
#include "platform/audio_recording.h"
#include "platform/plugin_registry.h"
#include "ticket_chat/attachment_download.h"
#include "ticket_chat/attachment_kinds.h"
#include "core/attachment_options.h"
#include "ticket_chat/emoji_catalogue.h"
#include "ticket_chat/gif_search.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/voice_note_folder.h"
#include "ticket_chat/voice_note_length.h"
#include "test_main.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <unistd.h>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;
namespace ak = orvo::attachment_kinds;

namespace {

QJsonObject person(const QString& id)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("email"), id + QStringLiteral("@x")}, {QStringLiteral("name"), id}};
}

QJsonObject message(const QString& id, const QString& author, const QString& content, int minute, const QJsonArray& attachments = {})
{
    const QString at = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC).addSecs(minute * 60).toString(Qt::ISODateWithMs);
    return {{QStringLiteral("id"), id},          {QStringLiteral("content"), content},       {QStringLiteral("isInternal"), false},
            {QStringLiteral("ticketId"), QStringLiteral("t1")}, {QStringLiteral("author"), person(author)},
            {QStringLiteral("attachments"), attachments}, {QStringLiteral("readAt"), QJsonValue::Null},
            {QStringLiteral("createdAt"), at},   {QStringLiteral("updatedAt"), at}};
}

QJsonObject ticketWith(int messages, const QString& status = QStringLiteral("OPEN"))
{
    QJsonArray list;
    for (int i = 1; i <= messages; ++i) list.append(message(QStringLiteral("m%1").arg(i), i % 2 ? QStringLiteral("ana") : QStringLiteral("me"), QStringLiteral("text %1").arg(i), i));
    const QString at = QStringLiteral("2026-03-02T08:00:00.000Z");
    return {{QStringLiteral("id"), QStringLiteral("t1")},      {QStringLiteral("title"), QStringLiteral("Printer")},
            {QStringLiteral("description"), QStringLiteral("Jams")}, {QStringLiteral("status"), status},
            {QStringLiteral("priority"), QStringLiteral("HIGH")},   {QStringLiteral("category"), QStringLiteral("BUG")},
            {QStringLiteral("createdBy"), person(QStringLiteral("me"))}, {QStringLiteral("attachments"), QJsonArray()},
            {QStringLiteral("messages"), list},                   {QStringLiteral("createdAt"), at},
            {QStringLiteral("updatedAt"), at}};
}

User me()
{
    User u;
    u.id = QStringLiteral("me");
    u.name = QStringLiteral("Me");
    return u;
}

// A recorder that writes a voice note where it is asked to, or fails when told. It says that sound
// is captured as soon as it starts unless told to wait (captured() then says it).
class FakeRecorder : public platform::AudioRecording {
public:
    bool permitted = true;
    bool soundAtOnce = true;
    int prepared = 0;
    QString path;
    // What stop() leaves in the file (an empty path when nullopt).
    std::optional<QByteArray> finished = voiceNoteFile(3000);
    QCoro::Task<bool> hasPermission() override { co_return permitted; }
    void prepare() override { ++prepared; }
    bool start(const QString& p, std::optional<Moment> = std::nullopt) override
    {
        path = p;
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write("m4a-bytes") <= 0) return false;
        if (soundAtOnce) emit captureStarted();
        return true;
    }
    void captured() { emit captureStarted(); }
    QCoro::Task<QString> stop(std::optional<Moment> = std::nullopt) override
    {
        const QString done = path;
        path.clear();
        if (!finished) {
            QFile::remove(done);
            co_return QString();
        }
        QFile f(done);
        if (f.open(QIODevice::WriteOnly)) f.write(*finished);
        co_return done;
    }
    bool isRecording() const override { return !path.isEmpty(); }
};

// Preferences that count what is written.
class CountingPreferences : public FakePreferences {
public:
    int writes = 0;
    void setValue(const QString& key, const QVariant& value) override
    {
        ++writes;
        FakePreferences::setValue(key, value);
    }
};

}  // namespace

class TestTicketConversation : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeClock> clock;
    std::shared_ptr<FakeChannel> channel;
    std::unique_ptr<TicketConversation> chat;

    void open(const QJsonObject& ticket, const User& user = me())
    {
        channel->ticket = ticket;
        chat = std::make_unique<TicketConversation>(QStringLiteral("t1"), channel, user);
        chat->start();
        QTRY_VERIFY(!chat->isLoading());
    }
    QStringList shownIds() const
    {
        QStringList ids;
        for (const TicketMessage& m : chat->messages()) ids << m.id;
        return ids;
    }

private slots:
    void init()
    {
        clock = std::make_unique<FakeClock>();
        clock->startAt(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
        channel = std::make_shared<FakeChannel>();
    }
    void cleanup()
    {
        chat.reset();
        channel.reset();
        platform::PluginRegistry::instance().clear();
        voice_note_folder::setBaseForTesting({});
        clock.reset();
    }

    void pagesOfFifty_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("windows");  // the window's size after loading, then after each widening
        QTest::newRow("50: all, no more") << 50 << QList<int>{50};
        QTest::newRow("51: then the oldest") << 51 << QList<int>{50, 51};
        QTest::newRow("100: one widening") << 100 << QList<int>{50, 100};
        QTest::newRow("120: 50, 50, 20") << 120 << QList<int>{50, 100, 120};
    }
    void pagesOfFifty()
    {
        QFETCH(int, total);
        QFETCH(QList<int>, windows);
        open(ticketWith(total));
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(chat->messages().size(), windows.at(i));
            QCOMPARE(chat->messages().last().id, QStringLiteral("m%1").arg(total));
            QCOMPARE(chat->messages().first().id, QStringLiteral("m%1").arg(total - windows.at(i) + 1));
            QCOMPARE(chat->hasMoreMessages(), i + 1 < windows.size());
            chat->loadMore();
        }
        QCOMPARE(chat->messages().size(), windows.last());  // nothing more to widen
        // A reload starts again from the newest page.
        const qsizetype gets = channel->count("GET", QStringLiteral("t1"));
        channel->deliver(QStringLiteral("ticket_updated"), {});
        QTRY_COMPARE(channel->count("GET", QStringLiteral("t1")), gets + 1);
        QTRY_VERIFY(!chat->isLoading());
        QTRY_COMPARE(chat->messages().size(), windows.first());
        QCOMPARE(chat->hasMoreMessages(), total > 50);
    }

    // A storm of "ticket_updated" frames reloads the ticket twice more, not once per frame: one
    // reload runs and one waits.
    void changesInAStormReloadTwice()
    {
        open(ticketWith(3));
        const qsizetype gets = channel->count("GET", QStringLiteral("t1"));
        for (int i = 0; i < 1000; ++i) channel->deliver(QStringLiteral("ticket_updated"), {});
        QTRY_VERIFY(!chat->isLoading());
        QCOMPARE(channel->count("GET", QStringLiteral("t1")), gets + 2);
        QCOMPARE(chat->messages().size(), 3);
    }

    // A load whose reply was made before frames came (a message, a read mark of a shown message)
    // does not take them back when it ends: the message stays, and so does the mark.
    void framesHeardDuringALoadStay_data()
    {
        QTest::addColumn<bool>("firstLoad");
        QTest::newRow("reload") << false;
        QTest::newRow("first load") << true;
    }
    void framesHeardDuringALoadStay()
    {
        QFETCH(bool, firstLoad);
        channel->ticket = ticketWith(3);
        if (firstLoad) channel->holdNextGet();
        chat = std::make_unique<TicketConversation>(QStringLiteral("t1"), channel, me());
        chat->start();
        if (!firstLoad) {
            QTRY_VERIFY(!chat->isLoading());
            channel->holdNextGet();
            const qsizetype gets = channel->count("GET", QStringLiteral("t1"));
            channel->deliver(QStringLiteral("ticket_updated"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}});
            QTRY_COMPARE(channel->count("GET", QStringLiteral("t1")), gets + 1);
        }
        QVERIFY(chat->isLoading());
        // While the reply is on its way: the other side's new message, then its mark of mine
        // (m2 is mine; on a first load it is not shown yet: only the new message is).
        channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("m4"), QStringLiteral("ana"), QStringLiteral("text 4"), 4));
        channel->deliver(QStringLiteral("message_read"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}, {QStringLiteral("messageId"), QStringLiteral("m2")},
                                                          {QStringLiteral("readAt"), QStringLiteral("2026-03-02T10:00:00.000Z")}});
        channel->releaseGets();
        QTRY_VERIFY(!chat->isLoading());
        QCOMPARE(shownIds(), (QStringList{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m4")}));
        QCOMPARE(chat->messages().at(1).readAt.has_value(), !firstLoad);
        QCOMPARE(chat->loadedCount(), 3);
        // A second reload that brings both keeps one of each.
        QJsonObject now = ticketWith(3);
        QJsonArray messages = now.value(QStringLiteral("messages")).toArray();
        messages.append(message(QStringLiteral("m4"), QStringLiteral("ana"), QStringLiteral("text 4"), 4));
        now.insert(QStringLiteral("messages"), messages);
        channel->ticket = now;
        const qsizetype gets = channel->count("GET", QStringLiteral("t1"));
        channel->deliver(QStringLiteral("ticket_updated"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}});
        QTRY_COMPARE(channel->count("GET", QStringLiteral("t1")), gets + 1);
        QTRY_VERIFY(!chat->isLoading());
        QCOMPARE(shownIds(), (QStringList{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m4")}));
        QCOMPARE(chat->loadedCount(), 4);
        QCOMPARE(chat->messages().at(1).readAt.has_value(), !firstLoad);
    }

    // A message stored after the ticket's reply was made and before the chat socket was up reached
    // neither: the socket's opening catches it up, once, as its reopening after a drop does (after
    // the load, when the load is still under way).
    void aLateSocketCatchesUp_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::newRow("after the load") << u"after"_s;
        QTest::newRow("during the load") << u"during"_s;
        QTest::newRow("again after a drop") << u"again"_s;
    }
    void aLateSocketCatchesUp()
    {
        QFETCH(QString, opening);
        channel->ticket = ticketWith(3);
        if (opening == u"during"_s) channel->holdNextGet();
        chat = std::make_unique<TicketConversation>(QStringLiteral("t1"), channel, me());
        chat->start();
        if (opening != u"during"_s) QTRY_VERIFY(!chat->isLoading());
        const qsizetype gets = channel->count("GET", QStringLiteral("t1"));
        channel->ticket = ticketWith(4);
        if (opening == u"again"_s) channel->reconnect();
        else channel->open();
        channel->releaseGets();
        QTRY_COMPARE(shownIds(), (QStringList{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m4")}));
        QVERIFY(!chat->isLoading());
        QCOMPARE(channel->count("GET", QStringLiteral("t1")), gets + 1);
    }

    // Replies that end out of order: a reload asked before the reply shown does not bring back
    // what the ticket was.
    void anOlderReplyIsNotShown()
    {
        open(ticketWith(3));
        channel->holdNextGet();
        const qsizetype gets = channel->count("GET", QStringLiteral("t1"));
        channel->deliver(QStringLiteral("ticket_updated"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}});
        QTRY_COMPARE(channel->count("GET", QStringLiteral("t1")), gets + 1);
        QJsonObject now = ticketWith(4);
        now.insert(QStringLiteral("title"), QStringLiteral("Printer (fixed)"));
        channel->ticket = now;
        await(chat->load());
        QCOMPARE(chat->ticket()->title, QStringLiteral("Printer (fixed)"));
        channel->releaseGets();
        QTRY_VERIFY(!chat->liveReloads().isRunning());
        QVERIFY(!chat->isLoading());
        QCOMPARE(chat->ticket()->title, QStringLiteral("Printer (fixed)"));
        QCOMPARE(shownIds(), (QStringList{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m4")}));
    }

    void readMarksAndFrames()
    {
        open(ticketWith(3));
        // The other side's unread messages of the window, in one request.
        QTRY_COMPARE(channel->count("POST", QStringLiteral("/read")), 1);
        const QJsonArray ids = channel->sent.last().body.value(QStringLiteral("messageIds")).toArray();
        QCOMPARE(ids, (QJsonArray{QStringLiteral("m1"), QStringLiteral("m3")}));
        // Another ticket's frames change nothing.
        QJsonObject other = message(QStringLiteral("x"), QStringLiteral("ana"), QStringLiteral("elsewhere"), 9);
        other.insert(QStringLiteral("ticketId"), QStringLiteral("t2"));
        channel->deliver(QStringLiteral("ticket_message"), other);
        channel->deliver(QStringLiteral("user_typing"), {{QStringLiteral("ticketId"), QStringLiteral("t2")}, {QStringLiteral("isTyping"), true}});
        QCOMPARE(chat->messages().size(), 3);
        QVERIFY(!chat->otherTyping());
        // Typing and recording follow their frames; a flag that is not a bool reads as false.
        channel->deliver(QStringLiteral("user_typing"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}, {QStringLiteral("isTyping"), true}});
        QVERIFY(chat->otherTyping());
        channel->deliver(QStringLiteral("user_typing"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}, {QStringLiteral("isTyping"), QStringLiteral("yes")}});
        QVERIFY(!chat->otherTyping());
        channel->deliver(QStringLiteral("user_recording"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}, {QStringLiteral("isRecording"), true}});
        QVERIFY(chat->otherRecording());
        // A read mark reaches the shown message.
        channel->deliver(QStringLiteral("message_read"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}, {QStringLiteral("messageId"), QStringLiteral("m2")},
                                                          {QStringLiteral("readAt"), QStringLiteral("2026-03-02T10:00:00.000Z")}});
        QVERIFY(chat->messages().at(1).readAt.has_value());
        // A live message of the other side is marked read, also when it is already shown.
        channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("m3"), QStringLiteral("ana"), QStringLiteral("text 3"), 3));
        QCOMPARE(chat->messages().size(), 3);
        QTRY_COMPARE(channel->count("POST", QStringLiteral("/read")), 2);
    }

    // A flood of 1,000 live messages of the other side is marked read in one or two requests (one
    // under way, the rest together after it), every message once, not in a request each.
    void readMarksOfAFloodGoTogether()
    {
        open(ticketWith(3));
        QTRY_COMPARE(channel->count("POST", QStringLiteral("/read")), 1);
        for (int i = 0; i < 1000; ++i)
            channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("live%1").arg(i), QStringLiteral("ana"), QStringLiteral("flood"), 10 + i));
        QStringList marked;
        const auto allMarked = [&] {
            marked.clear();
            for (const FakeChannel::Sent& s : channel->sent)
                if (s.path.endsWith(QStringLiteral("/read")))
                    for (const QJsonValue& id : s.body.value(QStringLiteral("messageIds")).toArray())
                        if (id.toString().startsWith(QStringLiteral("live"))) marked << id.toString();
            return marked.size() >= 1000;
        };
        QTRY_VERIFY(allMarked());
        QCOMPARE(marked.size(), 1000);
        QCOMPARE(QSet<QString>(marked.cbegin(), marked.cend()).size(), 1000);
        // The first mark's answer comes before the flood or during it: the flood's marks go in one
        // request after it, or in two (the first message's alone, the rest together).
        const qsizetype requests = channel->count("POST", QStringLiteral("/read"));
        QVERIFY2(requests == 2 || requests == 3, QByteArray::number(requests).constData());
    }

    // 100 unread messages of the other side over 200: each page is marked read as it is shown.
    void olderPagesAreMarkedRead()
    {
        open(ticketWith(200));
        const auto marked = [this] {
            QStringList ids;
            for (const FakeChannel::Sent& s : channel->sent)
                if (s.path.endsWith(QStringLiteral("/read")))
                    for (const QJsonValue& id : s.body.value(QStringLiteral("messageIds")).toArray()) ids << id.toString();
            return ids;
        };
        QTRY_COMPARE(marked().size(), 25);
        chat->loadMore();
        QTRY_COMPARE(marked().size(), 50);
        chat->loadMore();
        chat->loadMore();
        QTRY_COMPARE(marked().size(), 100);
        const QStringList all = marked();
        QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), 100);
        QVERIFY(all.contains(QStringLiteral("m1")));
    }

    // A live message that cannot be read is not dropped unseen: the conversation loads again and
    // shows what the backend holds, or says that the ticket cannot be read.
    void unreadableLiveMessagesReload_data()
    {
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QJsonValue>("fileSize");
        QTest::newRow("id as a number") << QJsonValue(5) << QJsonValue(10);
        QTest::newRow("file size 1e308") << QJsonValue(QStringLiteral("m4")) << QJsonValue(1e308);
        QTest::newRow("file size 2^63") << QJsonValue(QStringLiteral("m4")) << QJsonValue(9223372036854775808.0);
        QTest::newRow("file size -1") << QJsonValue(QStringLiteral("m4")) << QJsonValue(-1);
    }
    void unreadableLiveMessagesReload()
    {
        QFETCH(QJsonValue, id);
        QFETCH(QJsonValue, fileSize);
        open(ticketWith(3));
        const qsizetype gets = channel->count("GET", QStringLiteral("t1"));
        const QJsonObject file{{QStringLiteral("id"), QStringLiteral("a1")}, {QStringLiteral("fileName"), QStringLiteral("a.pdf")},
                               {QStringLiteral("fileUrl"), QStringLiteral("/uploads/a.pdf")}, {QStringLiteral("fileSize"), fileSize},
                               {QStringLiteral("mimeType"), QStringLiteral("application/pdf")}, {QStringLiteral("uploadedById"), QStringLiteral("ana")},
                               {QStringLiteral("createdAt"), QStringLiteral("2026-03-02T09:04:00.000Z")}};
        QJsonObject live = message(QStringLiteral("m4"), QStringLiteral("ana"), QStringLiteral("a file"), 4, QJsonArray{file});
        live.insert(QStringLiteral("id"), id);
        // What the backend holds is the message with a readable size.
        QJsonObject readable = ticketWith(3);
        QJsonArray messages = readable.value(QStringLiteral("messages")).toArray();
        QJsonObject stored = file;
        stored.insert(QStringLiteral("fileSize"), 10);
        messages.append(message(QStringLiteral("m4"), QStringLiteral("ana"), QStringLiteral("a file"), 4, QJsonArray{stored}));
        readable.insert(QStringLiteral("messages"), messages);
        channel->ticket = readable;
        channel->deliver(QStringLiteral("ticket_message"), live);
        QTRY_COMPARE(channel->count("GET", QStringLiteral("t1")), gets + 1);
        QTRY_VERIFY(!chat->isLoading());
        QCOMPARE(shownIds(), (QStringList{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m4")}));
        QCOMPARE(chat->messages().last().attachments.first().fileSize, 10);
    }

    void oneEchoSettlesOneEntry()
    {
        open(ticketWith(0));
        // Two identical texts: each is its own message, and each echo settles one entry.
        QVERIFY(chat->sendText(QStringLiteral(" ok ")));
        QTRY_VERIFY(!chat->isSending());
        QVERIFY(chat->sendText(QStringLiteral("ok")));
        QTRY_VERIFY(!chat->isSending());
        QCOMPARE(chat->pending().size(), 2);
        QVERIFY(chat->pending().at(0).id != chat->pending().at(1).id);  // made within one millisecond
        QCOMPARE(chat->pending().at(0).content, QStringLiteral("ok"));
        channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("e1"), QStringLiteral("me"), QStringLiteral("ok"), 70));
        QCOMPARE(chat->pending().size(), 1);
        channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("e2"), QStringLiteral("me"), QStringLiteral("ok"), 71));
        QCOMPARE(chat->pending().size(), 0);
        QCOMPARE(shownIds(), (QStringList{QStringLiteral("e1"), QStringLiteral("e2")}));
        // The same echo again (a socket that repeats itself) adds nothing.
        channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("e2"), QStringLiteral("me"), QStringLiteral("ok"), 71));
        QCOMPARE(chat->messages().size(), 2);
    }

    // A title and messages of megabytes reach the conversation cut (on the worker that reads the
    // ticket), in the newest page and in older ones; a long text of one's own is still settled by
    // its echo, which comes back cut as every message does.
    void hugeTextsArriveCut()
    {
        const QString huge = QStringLiteral("Acme ") + QString(3 * 1024 * 1024, QLatin1Char('w'));
        QJsonObject ticket = ticketWith(60);
        ticket.insert(QStringLiteral("title"), huge);
        QJsonArray messages = ticket.value(QStringLiteral("messages")).toArray();
        for (const int i : {0, 58}) {
            QJsonObject m = messages.at(i).toObject();
            m.insert(QStringLiteral("content"), huge);
            messages.replace(i, m);
        }
        ticket.insert(QStringLiteral("messages"), messages);
        open(ticket);
        QCOMPARE(chat->ticket()->title.size(), outside_text::kLineLength);
        QCOMPARE(chat->messages().at(48).content.size(), outside_text::kBlockLength);
        chat->loadMore();
        QCOMPARE(chat->messages().first().content.size(), outside_text::kBlockLength);
        QVERIFY(chat->messages().first().content.endsWith(QChar(0x2026)));

        const QString longText = QString(outside_text::kBlockLength + 10, QLatin1Char('a'));
        QVERIFY(chat->sendText(longText));
        QTRY_VERIFY(!chat->isSending());
        QCOMPARE(chat->pending().size(), 1);
        channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("echo"), QStringLiteral("me"), longText, 90));
        QVERIFY(chat->pending().isEmpty());
        QCOMPARE(chat->messages().last().id, QStringLiteral("echo"));
    }

    void failedTextIsKeptAndRetried()
    {
        open(ticketWith(0));
        QSignalSpy failed(chat.get(), &TicketConversation::failed);
        channel->fail = [](const QString& path) { return path.endsWith(QStringLiteral("/messages")); };
        QVERIFY(chat->sendText(QStringLiteral("hello")));
        QTRY_VERIFY(!chat->isSending());
        QCOMPARE(chat->pending().size(), 1);
        QVERIFY(chat->pending().first().hasFailed);
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("Error sending message: ")));
        // A blank text and a text while another is in flight are not sent.
        QVERIFY(!chat->sendText(QStringLiteral("   ")));
        channel->fail = [](const QString&) { return false; };
        chat->retryText(chat->pending().first().id);
        QTRY_VERIFY(!chat->pending().first().isUploading);
        QVERIFY(!chat->pending().first().hasFailed);
        QCOMPARE(channel->count("POST", QStringLiteral("/messages")), 2);
    }

    // What was typed and not sent outlives the chat (and the session that held it): the next chat
    // of the ticket for the same user shows failed texts as not sent and gives the composer's text
    // back, sending nothing on its own; another user gets none of it; a text that reached the
    // backend after all is not offered again.
    void unsentTextOutlivesTheChat_data()
    {
        QTest::addColumn<QString>("composer");
        QTest::addColumn<bool>("sendFails");
        QTest::addColumn<QString>("nextUser");
        QTest::addColumn<bool>("echoArrived");
        QTest::addColumn<QString>("keptComposer");
        QTest::addColumn<int>("unsent");
        QTest::newRow("composer") << u"half a reply"_s << false << u"me"_s << false << u"half a reply"_s << 0;
        QTest::newRow("failed text and composer") << u"more"_s << true << u"me"_s << false << u"more"_s << 1;
        QTest::newRow("another user") << u"more"_s << true << u"other"_s << false << QString() << 0;
        QTest::newRow("failed text that arrived") << QString() << true << u"me"_s << true << QString() << 0;
    }
    void unsentTextOutlivesTheChat()
    {
        QFETCH(QString, composer);
        QFETCH(bool, sendFails);
        QFETCH(QString, nextUser);
        QFETCH(bool, echoArrived);
        QFETCH(QString, keptComposer);
        QFETCH(int, unsent);
        platform::PluginRegistry::instance().add(std::make_shared<FakePreferences>());
        open(ticketWith(0));
        if (sendFails) {
            channel->fail = [](const QString& path) { return path.endsWith(u"/messages"_s); };
            QVERIFY(chat->sendText(u"lost words"_s));
            QTRY_VERIFY(!chat->isSending());
            QVERIFY(chat->pending().first().hasFailed);
        }
        chat->composerTextChanged(composer);
        chat.reset();  // the session ends: the chat goes

        channel = std::make_shared<FakeChannel>();
        QJsonObject ticket = ticketWith(0);
        if (echoArrived) ticket.insert(u"messages"_s, QJsonArray{message(u"e1"_s, u"me"_s, u"lost words"_s, 70)});
        channel->ticket = ticket;
        User next = me();
        next.id = nextUser;
        chat = std::make_unique<TicketConversation>(u"t1"_s, channel, next);
        chat->start();
        QTRY_VERIFY(!chat->isLoading());
        QCOMPARE(chat->keptComposerText(), keptComposer);
        QCOMPARE(chat->pending().size(), unsent);
        for (const PendingEntry& e : chat->pending()) {
            QCOMPARE(e.content, u"lost words"_s);
            QVERIFY(e.hasFailed);
            QVERIFY(!e.isUploading);
        }
        // Nothing went out on its own: no message, no typing.
        QCOMPARE(channel->count("POST", u"/messages"_s), 0);
        QCOMPARE(channel->count("POST", u"/typing"_s), 0);
        if (unsent > 0) {
            chat->retryText(chat->pending().first().id);
            QTRY_COMPARE(channel->count("POST", u"/messages"_s), 1);
            QTRY_VERIFY(!chat->pending().first().isUploading && !chat->pending().first().hasFailed);
            // Sent: it is not offered again.
            chat.reset();
            chat = std::make_unique<TicketConversation>(u"t1"_s, channel, next);
            chat->start();
            QTRY_VERIFY(!chat->isLoading());
            QCOMPARE(chat->pending().size(), 0);
        }
    }

    void typingIndicatorSchedule()
    {
        open(ticketWith(0));
        QList<qint64> trueAt, falseAt;
        const qint64 start = clock->nowMs();
        auto record = [&] {
            static qsizetype seen = 0;
            for (; seen < channel->sent.size(); ++seen) {
                const auto& s = channel->sent.at(seen);
                if (!s.path.endsWith(QStringLiteral("/typing"))) continue;
                (s.body.value(QStringLiteral("isTyping")).toBool() ? trueAt : falseAt).append((clock->nowMs() - start) / 1000);
            }
        };
        channel->sent.clear();
        // One keystroke a second from 0 to 10 seconds.
        QString text;
        for (int second = 0; second <= 10; ++second) {
            text += QLatin1Char('a');
            chat->composerTextChanged(text);
            record();
            clock->advance(second < 10 ? 1000 : 0);
            record();
        }
        for (int i = 0; i < 6; ++i) {
            clock->advance(1000);
            record();
        }
        QCOMPARE(trueAt, (QList<qint64>{0, 3, 6, 9, 12}));
        QCOMPARE(falseAt, (QList<qint64>{14}));
        // Blanks alone send false, never true.
        channel->sent.clear();
        chat->composerTextChanged(QStringLiteral("   "));
        QCOMPARE(channel->indicators(QStringLiteral("typing")), (QList<bool>{false}));
    }

    // Keys typed into a long text at machine speed: the draft is written once per interval, not
    // once per key (each write copies and stores the whole text), and closing the chat writes the
    // text as it then stands.
    void draftOfALongTextIsWrittenOncePerInterval()
    {
        auto prefs = std::make_shared<CountingPreferences>();
        platform::PluginRegistry::instance().add(prefs);
        open(ticketWith(0));
        TicketConversation::Timing timing;
        timing.draftSaveMs = 1000;
        chat->setTiming(timing);
        const int opened = prefs->writes;
        QString text(20000, QLatin1Char('w'));
        for (int key = 0; key < 200; ++key) {
            text += QLatin1Char(key % 5 ? 'a' : ' ');
            chat->composerTextChanged(text);
        }
        QCOMPARE(prefs->writes - opened, 0);
        clock->advance(1000);
        QCOMPARE(prefs->writes - opened, 1);
        QCOMPARE(FormDraft(u"chat"_s, u"me"_s, u"t1"_s).read()->value(u"composer"_s).toString(), text);
        clock->advance(5000);
        QCOMPARE(prefs->writes - opened, 1);  // nothing changed since
        text += QLatin1Char('!');
        chat->composerTextChanged(text);
        chat->close();
        QCOMPARE(prefs->writes - opened, 2);
        QCOMPARE(FormDraft(u"chat"_s, u"me"_s, u"t1"_s).read()->value(u"composer"_s).toString(), text);
    }

    void closingStopsTimersAndSaysSoOnce()
    {
        open(ticketWith(0));
        chat->composerTextChanged(QStringLiteral("typing away"));
        channel->sent.clear();
        chat->close();
        chat->close();
        QTRY_COMPARE(channel->indicators(QStringLiteral("typing")), (QList<bool>{false}));
        QCOMPARE(channel->indicators(QStringLiteral("recording")), (QList<bool>{false}));
        QCOMPARE(clock->active(true).size() + clock->active(false).size(), 0);
        // Frames after closing change nothing.
        channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("late"), QStringLiteral("ana"), QStringLiteral("late"), 99));
        QCOMPARE(chat->messages().size(), 0);
    }

    // A sign-out (or an expiry) while the chat is open: neither the indicators' timers nor the
    // close send anything of the session that ended.
    void nothingIsSentAfterTheSessionEnded_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("typing") << false;
        QTest::newRow("recording") << true;
    }
    void nothingIsSentAfterTheSessionEnded()
    {
        QFETCH(bool, recording);
        QTemporaryDir notes;
        voice_note_folder::setBaseForTesting(notes.path());
        platform::PluginRegistry::instance().add(std::make_shared<FakeRecorder>());
        open(ticketWith(2));
        if (recording) {
            await(chat->startRecording());
            QVERIFY(chat->isRecording());
        } else {
            chat->composerTextChanged(QStringLiteral("typing away"));
        }
        QVERIFY(!channel->indicators(recording ? QStringLiteral("recording") : QStringLiteral("typing")).isEmpty());
        channel->sent.clear();
        ApiService::instance().beginSessionPeriod();
        clock->advance(10000);
        channel->deliver(QStringLiteral("ticket_message"), message(QStringLiteral("m9"), QStringLiteral("ana"), QStringLiteral("late"), 99));
        chat->close();
        QCoreApplication::processEvents();
        QCOMPARE(channel->sent.size(), 0);
    }

    // The session ends while a voice note is recorded (the button is let go after it) or while a
    // file or a voice note is uploaded: no message is posted, the note is not kept, and nothing is
    // reported on the screen that follows.
    void nothingIsPostedAfterTheSessionEnded_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("uploadFails");  // the upload's failure is what ended it (a 401)
        QTest::newRow("recording let go") << QStringLiteral("release") << false;
        QTest::newRow("file upload") << QStringLiteral("file") << false;
        QTest::newRow("file upload refused, the chat closed first") << QStringLiteral("file closed") << true;
        QTest::newRow("voice note upload") << QStringLiteral("voice") << false;
        QTest::newRow("voice note upload refused") << QStringLiteral("voice") << true;
    }
    void nothingIsPostedAfterTheSessionEnded()
    {
        QFETCH(QString, what);
        QFETCH(bool, uploadFails);
        QTemporaryDir notes;
        voice_note_folder::setBaseForTesting(notes.path());
        platform::PluginRegistry::instance().add(std::make_shared<FakeRecorder>());
        QStringList reported;
        TicketConversation::sendFailedAfterClose = [&](const QString& m) { reported << m; };
        const auto restore = qScopeGuard([] { TicketConversation::sendFailedAfterClose = {}; });
        open(ticketWith(1));
        // The upload's answer comes after the session ended.
        bool uploadAnswered = false;
        channel->fail = [&, uploadFails](const QString& path) {
            if (path != QStringLiteral("notes.pdf") && !path.startsWith(QStringLiteral("audio_"))) return false;
            ApiService::instance().beginSessionPeriod();
            // The sign-out closes the chat before the upload's refusal comes back.
            if (what == QStringLiteral("file closed")) chat->close();
            uploadAnswered = true;
            return uploadFails;
        };
        if (what == QStringLiteral("file closed")) {
            chat->sendFile(QStringLiteral("/tmp/notes.pdf"), QStringLiteral("notes.pdf"), 10, QStringLiteral("caption"));
            QTRY_VERIFY(uploadAnswered);
        } else if (what == QStringLiteral("file")) {
            chat->sendFile(QStringLiteral("/tmp/notes.pdf"), QStringLiteral("notes.pdf"), 10, QStringLiteral("caption"));
            QTRY_VERIFY(!chat->pending().isEmpty() && !chat->pending().first().isUploading);
            QVERIFY(chat->pending().first().hasFailed);
        } else {
            await(chat->startRecording());
            QVERIFY(chat->isRecording());
            if (what == QStringLiteral("release")) ApiService::instance().beginSessionPeriod();
            await(chat->stopRecordingAndSend());
        }
        chat->close();
        QCoreApplication::processEvents();
        QCOMPARE(channel->count("POST", QStringLiteral("/messages")), 0);
        QCOMPARE(channel->count("UPLOAD", QString()), what == QStringLiteral("release") ? 0 : 1);
        QCOMPARE(reported, QStringList());
        if (!what.startsWith(QStringLiteral("file"))) {
            chat.reset();
            QCOMPARE(voice_note_folder::keptRecordings(voice_note_folder::ownerFor(me().id), QStringLiteral("t1")), QStringList());
        }
    }

    // A voice note is under way from its recording until its post has ended, also when its chat
    // closed while it was sent: the sign-out's question says so (a sign-out would end it unsent,
    // and nobody is told afterwards). Sent or failed, it is no longer under way.
    void aVoiceNoteIsUnderWayUntilItsPostEnds_data()
    {
        QTest::addColumn<bool>("closeWhileSent");
        QTest::addColumn<bool>("uploadFails");
        QTest::newRow("sent") << false << false;
        QTest::newRow("failed") << false << true;
        QTest::newRow("sent after its chat closed") << true << false;
    }
    void aVoiceNoteIsUnderWayUntilItsPostEnds()
    {
        QFETCH(bool, closeWhileSent);
        QFETCH(bool, uploadFails);
        QTemporaryDir notes;
        voice_note_folder::setBaseForTesting(notes.path());
        platform::PluginRegistry::instance().add(std::make_shared<FakeRecorder>());
        const auto said = [] { return TicketConversation::sessionServices().underWay(); };
        open(ticketWith(1));
        QVERIFY(!TicketConversation::voiceNoteUnderWay());
        QCOMPARE(said(), QStringList());
        await(chat->startRecording());
        QVERIFY(TicketConversation::voiceNoteUnderWay());
        std::optional<bool> whileUploaded;
        channel->fail = [&](const QString& path) {
            if (!path.startsWith(QStringLiteral("audio_"))) return false;
            if (closeWhileSent) chat->close();
            whileUploaded = TicketConversation::voiceNoteUnderWay();
            return uploadFails;
        };
        clock->advance(3000);
        auto stopped = chat->stopRecordingAndSend();
        QVERIFY(TicketConversation::voiceNoteUnderWay());
        QCOMPARE(said(), QStringList{QStringLiteral("A voice message is still being sent. If you sign out now, it will not be sent.")});
        await(std::move(stopped));
        QCOMPARE(whileUploaded, std::optional<bool>(true));
        QTRY_VERIFY(!TicketConversation::voiceNoteUnderWay());
        QCOMPARE(said(), QStringList());
        QCOMPARE(channel->count("POST", QStringLiteral("/messages")), uploadFails ? 0 : 1);
    }

    // A file is under way from its upload until its post has ended, also when its chat closed
    // meanwhile: the sign-out's question says so. Sent or failed, it is no longer under way.
    void aFileIsUnderWayUntilItsPostEnds_data()
    {
        QTest::addColumn<bool>("closeWhileSent");
        QTest::addColumn<bool>("uploadFails");
        QTest::newRow("sent") << false << false;
        QTest::newRow("failed") << false << true;
        QTest::newRow("sent after its chat closed") << true << false;
    }
    void aFileIsUnderWayUntilItsPostEnds()
    {
        QFETCH(bool, closeWhileSent);
        QFETCH(bool, uploadFails);
        const auto said = [] { return TicketConversation::sessionServices().underWay(); };
        open(ticketWith(0));
        QCOMPARE(said(), QStringList());
        std::optional<QStringList> whileUploaded;
        channel->fail = [&](const QString& path) {
            if (path != QStringLiteral("notes.pdf")) return false;
            whileUploaded = said();
            if (closeWhileSent) chat.reset();
            return uploadFails;
        };
        chat->sendFile(QStringLiteral("/tmp/notes.pdf"), QStringLiteral("notes.pdf"), 10, QString());
        QTRY_VERIFY(whileUploaded.has_value());
        QCOMPARE(*whileUploaded, QStringList{QStringLiteral("A file is still being sent. If you sign out now, it will not be sent.")});
        QTRY_COMPARE(said(), QStringList());
        QCOMPARE(channel->count("POST", QStringLiteral("/messages")), uploadFails ? 0 : 1);
    }

    // A voice note let go just before its chat closed (the person went to another ticket at once,
    // while the recorder still finished the file) is sent all the same once it is handed over. One
    // whose upload then fails is said in the window and kept for its owner; after a sign-out
    // nothing of it goes or stays.
    void aNoteLetGoAsItsChatClosesIsStillSent_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("sent") << u"sent"_s;
        QTest::newRow("upload fails") << u"fails"_s;
        QTest::newRow("signed out") << u"signed out"_s;
    }
    void aNoteLetGoAsItsChatClosesIsStillSent()
    {
        QFETCH(QString, then);
        QTemporaryDir base;
        voice_note_folder::setBaseForTesting(base.path());
        auto recorder = std::make_shared<HeldRecorder>();
        recorder->setReadiness(platform::AudioRecording::Readiness::Ready);
        platform::PluginRegistry::instance().add(recorder);
        QStringList reported;
        TicketConversation::sendFailedAfterClose = [&](const QString& m) { reported << m; };
        const auto restore = qScopeGuard([] { TicketConversation::sendFailedAfterClose = {}; });
        open(ticketWith(0));
        await(chat->startRecording());
        clock->advance(3000);
        QCoro::Task<void> note = chat->stopRecordingAndSend();
        QVERIFY(chat->isFinishingVoice());
        chat.reset();
        if (then == u"fails"_s) channel->fail = [](const QString& path) { return path.startsWith(QStringLiteral("audio_")); };
        if (then == u"signed out"_s) ApiService::instance().beginSessionPeriod();
        recorder->finishStop(0, voiceNoteFile(3000));
        await(std::move(note));
        QVERIFY(!TicketConversation::voiceNoteUnderWay());
        QCOMPARE(channel->count("UPLOAD", QString()), then == u"signed out"_s ? 0 : 1);
        QCOMPARE(channel->count("POST", QStringLiteral("/messages")), then == u"sent"_s ? 1 : 0);
        QCOMPARE(reported.size(), then == u"fails"_s ? 1 : 0);
        QCOMPARE(voice_note_folder::keptRecordings(voice_note_folder::ownerFor(me().id), QStringLiteral("t1")).size(),
                 then == u"fails"_s ? 1 : 0);
    }

    void fileSentFromAClosedChatStillPosts_data()
    {
        QTest::addColumn<bool>("uploadFails");
        QTest::newRow("posted") << false;
        QTest::newRow("failure reported") << true;
    }
    void fileSentFromAClosedChatStillPosts()
    {
        QFETCH(bool, uploadFails);
        QStringList reported;
        TicketConversation::sendFailedAfterClose = [&](const QString& m) { reported << m; };
        open(ticketWith(0));
        channel->fail = [uploadFails](const QString& path) { return uploadFails && path == QStringLiteral("notes.pdf"); };
        chat->sendFile(QStringLiteral("/tmp/notes.pdf"), QStringLiteral("notes.pdf"), 10, QStringLiteral("caption"));
        chat.reset();  // the chat closes while the upload runs
        QTRY_VERIFY(uploadFails ? !reported.isEmpty() : channel->count("POST", QStringLiteral("/messages")) == 1);
        if (!uploadFails) {
            const QJsonObject body = channel->sent.last().body;
            QCOMPARE(body.value(QStringLiteral("content")).toString(), QStringLiteral("caption"));
            QCOMPARE(body.value(QStringLiteral("attachments")).toArray().first().toObject().value(QStringLiteral("fileName")).toString(),
                     QStringLiteral("notes.pdf"));
        } else {
            QVERIFY(reported.first().contains(QStringLiteral("notes.pdf")));
        }
        TicketConversation::sendFailedAfterClose = {};
    }

    // A file or a voice note posted while the chat socket was down: its echo never comes, and the
    // load that shows its message (a reload, or the catch-up once the socket is back) settles its
    // entry. It shows once, where the backend stored it, before what came after it.
    void aSentFileWhoseEchoWasMissedShowsOnce_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("reload");  // a reload shows it before the socket is back
        QTest::newRow("voice note, reloaded") << true << true;
        QTest::newRow("voice note, caught up") << true << false;
        QTest::newRow("file, reloaded") << false << true;
    }
    void aSentFileWhoseEchoWasMissedShowsOnce()
    {
        QFETCH(bool, voice);
        QFETCH(bool, reload);
        QTemporaryDir notes;
        voice_note_folder::setBaseForTesting(notes.path());
        platform::PluginRegistry::instance().add(std::make_shared<FakeRecorder>());
        open(ticketWith(2));
        if (voice) {
            await(chat->startRecording());
            clock->advance(3000);
            await(chat->stopRecordingAndSend());
        } else {
            chat->sendFile(QStringLiteral("/tmp/notes.pdf"), QStringLiteral("notes.pdf"), 10, QString());
        }
        QTRY_COMPARE(channel->count("POST", QStringLiteral("/messages")), 1);
        QTRY_VERIFY(!chat->pending().isEmpty() && !chat->pending().first().isUploading);
        QVERIFY(!chat->pending().first().hasFailed);
        const QString fileName = chat->pending().first().fileName;
        // Stored by the backend, with the other side's answer after it.
        const QJsonObject file{{QStringLiteral("id"), QStringLiteral("a1")}, {QStringLiteral("fileName"), fileName},
                               {QStringLiteral("fileUrl"), QStringLiteral("/uploads/attachments/") + fileName},
                               {QStringLiteral("fileSize"), 10}, {QStringLiteral("mimeType"), QStringLiteral("audio/mp4")},
                               {QStringLiteral("uploadedById"), QStringLiteral("me")},
                               {QStringLiteral("createdAt"), QStringLiteral("2026-03-02T10:01:00.000Z")}};
        QJsonObject stored = ticketWith(2);
        QJsonArray messages = stored.value(QStringLiteral("messages")).toArray();
        messages.append(message(QStringLiteral("m3"), QStringLiteral("me"), QString(), 61, QJsonArray{file}));
        messages.append(message(QStringLiteral("m4"), QStringLiteral("ana"), QStringLiteral("got it"), 62));
        stored.insert(QStringLiteral("messages"), messages);
        channel->ticket = stored;
        if (reload) await(chat->load());
        const qsizetype gets = channel->count("GET", QStringLiteral("t1"));
        channel->reconnect();
        QTRY_COMPARE(channel->count("GET", QStringLiteral("t1")), gets + 1);
        QTRY_COMPARE(shownIds(), (QStringList{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m4")}));
        QCOMPARE(chat->pending().size(), 0);
    }

    void failedFileLeavesAfterFiveSeconds()
    {
        open(ticketWith(0));
        channel->fail = [](const QString& path) { return path == QStringLiteral("big.zip"); };
        chat->sendFile(QStringLiteral("/tmp/big.zip"), QStringLiteral("big.zip"), 10, QString());
        QTRY_VERIFY(!chat->pending().isEmpty() && chat->pending().first().hasFailed);
        clock->advance(4999);
        QCOMPARE(chat->pending().size(), 1);
        clock->advance(1);
        QCOMPARE(chat->pending().size(), 0);
    }

    void voiceNotes()
    {
        QTemporaryDir base;
        voice_note_folder::setBaseForTesting(base.path());
        auto recorder = std::make_shared<FakeRecorder>();
        platform::PluginRegistry::instance().add(recorder);
        open(ticketWith(0));
        // The folder is private.
        QCOMPARE(QFileInfo(voice_note_folder::path()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                 QFile::Permissions());
        // A note that fails to send is kept, offered again, and deleted once sent.
        channel->fail = [](const QString& path) { return path.startsWith(QStringLiteral("audio_")); };
        channel->sent.clear();
        await(chat->startRecording());
        QVERIFY(chat->isRecording());
        clock->advance(3000);
        QCOMPARE(chat->recordingSeconds(), 3);
        QCOMPARE(channel->indicators(QStringLiteral("recording")), (QList<bool>{true, true}));
        const QString recording = recorder->path;
        await(chat->stopRecordingAndSend());
        QVERIFY(!chat->isRecording());
        QCOMPARE(chat->pending().size(), 1);
        const PendingEntry failed = chat->pending().first();
        QVERIFY(failed.hasFailed && failed.isVoiceNote);
        QVERIFY(failed.fileName.startsWith(QStringLiteral("audio_")) && failed.fileName.endsWith(QStringLiteral(".m4a")));
        QVERIFY(QFile::exists(recording));
        // Closed and opened again: the note is still offered.
        chat.reset();
        open(ticketWith(0));
        QCOMPARE(chat->pending().size(), 1);
        QVERIFY(chat->pending().first().hasFailed);
        channel->fail = [](const QString&) { return false; };
        chat->retryVoiceNote(chat->pending().first().id);
        QTRY_VERIFY(!chat->isUploadingVoice());
        QVERIFY(!QFile::exists(recording));
        const QJsonObject body = channel->sent.last().body;
        QCOMPARE(body.value(QStringLiteral("content")).toString(), QString());
        // A cancelled recording is deleted and sends nothing.
        channel->sent.clear();
        await(chat->startRecording());
        const QString cancelled = recorder->path;
        chat->cancelRecording();
        QTRY_VERIFY(!QFile::exists(cancelled));
        QCOMPARE(channel->count("UPLOAD", QString()), 0);
        QCOMPARE(channel->indicators(QStringLiteral("recording")).last(), false);
        // Without permission nothing starts.
        recorder->permitted = false;
        await(chat->startRecording());
        QVERIFY(!chat->isRecording());
    }

    // A note that could not be sent is offered again only to the user who recorded it, on the
    // backend it was recorded for: another person on this desktop account, or the same id on
    // another backend whose ticket has the same id, is offered nothing. No server or user id names
    // a place outside the private folder, and ids that run together name no one else's folder. A
    // note left by an earlier version, whose owner is unknown, is offered to nobody and deleted.
    void aKeptNoteIsOfferedOnlyToItsOwner_data()
    {
        QTest::addColumn<QString>("origin");  // where the note was recorded
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("readerOrigin");  // where the chat opens again
        QTest::addColumn<QString>("readerId");
        QTest::addColumn<bool>("offered");
        const QString a = u"http://127.0.0.2:7001"_s;
        QTest::newRow("the same user on the same backend") << a << u"me"_s << a << u"me"_s << true;
        QTest::newRow("the backend's address spelled otherwise") << a << u"me"_s << u"HTTP://127.0.0.2:7001/"_s << u"me"_s << true;
        QTest::newRow("another person on this desktop account") << a << u"me"_s << a << u"ana"_s << false;
        QTest::newRow("the same id on another backend") << a << u"me"_s << u"http://127.0.0.9:7001"_s << u"me"_s << false;
        QTest::newRow("server and id that run together") << u"http://h:1"_s << u"23"_s << u"http://h:12"_s << u"3"_s << false;
        QTest::newRow("an id that climbs out of the folder") << a << u"../../../x"_s << a << u"../../../x"_s << true;
        QTest::newRow("left by an earlier version") << QString() << QString() << a << u"me"_s << false;
    }
    void aKeptNoteIsOfferedOnlyToItsOwner()
    {
        QFETCH(QString, origin);
        QFETCH(QString, userId);
        QFETCH(QString, readerOrigin);
        QFETCH(QString, readerId);
        QFETCH(bool, offered);
        QTemporaryDir base;
        voice_note_folder::setBaseForTesting(base.path());
        const auto restore = qScopeGuard([] { ApiConfig::setBaseUrlForTesting({}); });
        auto recorder = std::make_shared<FakeRecorder>();
        platform::PluginRegistry::instance().add(recorder);
        const auto as = [](const QString& id) {
            User u = me();
            u.id = id;
            return u;
        };
        QString kept;
        if (userId.isEmpty()) {
            // The earlier layout: a folder per ticket, named by its id's digest alone.
            const QString root = base.filePath(u"orvo-voice-notes-%1"_s.arg(::getuid()));
            const QString ticket = QString::fromLatin1(QCryptographicHash::hash("t1", QCryptographicHash::Sha1).toHex().left(16));
            QVERIFY(QDir().mkpath(root + u'/' + ticket));
            QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            kept = root + u'/' + ticket + u"/audio_1772445600000.m4a"_s;
            QFile note(kept);
            QVERIFY(note.open(QIODevice::WriteOnly) && note.write(voiceNoteFile(3000)) > 0);
        } else {
            ApiConfig::setBaseUrlForTesting(origin);
            open(ticketWith(0), as(userId));
            channel->fail = [](const QString& path) { return path.startsWith(u"audio_"_s); };
            await(chat->startRecording());
            kept = recorder->path;
            await(chat->stopRecordingAndSend());
            QTRY_VERIFY(!chat->isUploadingVoice());
            QCOMPARE(chat->pending().size(), 1);
            QVERIFY(kept.startsWith(voice_note_folder::path() + u'/'));
            chat.reset();
        }
        QVERIFY(QFile::exists(kept));
        ApiConfig::setBaseUrlForTesting(readerOrigin);
        open(ticketWith(0), as(readerId));
        QCOMPARE(chat->pending().size(), offered ? 1 : 0);
        if (offered) QCOMPARE(chat->pending().first().filePath, kept);
        // What this reader records goes to a place of their own.
        await(chat->startRecording());
        QVERIFY(recorder->path.startsWith(voice_note_folder::path() + u'/'));
        QCOMPARE(QFileInfo(recorder->path).path() == QFileInfo(kept).path(), offered);
        chat->cancelRecording();
        // Nobody is ever offered a note of unknown owner: it is gone.
        if (userId.isEmpty()) QVERIFY(!QFile::exists(kept));
        // The note's owner still has it.
        if (!userId.isEmpty() && !offered) {
            chat.reset();
            ApiConfig::setBaseUrlForTesting(origin);
            open(ticketWith(0), as(userId));
            QCOMPARE(chat->pending().size(), 1);
        }
    }

    // A note is sent only when it holds what was heard: the clock runs from when sound is captured
    // (before, the microphone is getting ready), and a file with no sound a player reads, or much
    // less than the time captured, is not posted: the person is told and can record again.
    void aNoteThatLostWhatWasSaidIsNotSent_data()
    {
        QTest::addColumn<bool>("soundArrives");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("fileMs");  // -1: no readable sound; -2: no file at all
        QTest::addColumn<bool>("sent");
        QTest::newRow("3 s held, 3 s recorded") << true << 3000 << 3000 << true;
        QTest::newRow("8 s held, 7.6 s recorded") << true << 8000 << 7600 << true;
        QTest::newRow("first note: 3.4 s held, 0.19 s recorded") << true << 3400 << 190 << false;
        QTest::newRow("8 s held, 4.2 s recorded") << true << 8000 << 4200 << false;
        QTest::newRow("4.5 s held, no readable sound") << true << 4500 << -1 << false;
        QTest::newRow("nothing recorded") << true << 2000 << -2 << false;
        QTest::newRow("let go while the microphone got ready") << false << 1500 << 1400 << true;
    }
    void aNoteThatLostWhatWasSaidIsNotSent()
    {
        QFETCH(bool, soundArrives);
        QFETCH(int, heldMs);
        QFETCH(int, fileMs);
        QFETCH(bool, sent);
        QTemporaryDir base;
        voice_note_folder::setBaseForTesting(base.path());
        auto recorder = std::make_shared<FakeRecorder>();
        recorder->soundAtOnce = false;
        platform::PluginRegistry::instance().add(recorder);
        open(ticketWith(0));
        // Made ready when the chat opens, before any note.
        QCOMPARE(recorder->prepared, 1);
        QSignalSpy failed(chat.get(), &TicketConversation::failed);
        channel->sent.clear();
        await(chat->startRecording());
        QVERIFY(chat->isRecording() && !chat->isCapturing());
        // The microphone gets ready: the clock stands still.
        clock->advance(2000);
        QCOMPARE(chat->recordingSeconds(), 0);
        if (soundArrives) {
            recorder->captured();
            QVERIFY(chat->isCapturing());
        }
        clock->advance(heldMs);
        QCOMPARE(chat->recordingSeconds(), soundArrives ? heldMs / 1000 : 0);
        const QString recording = recorder->path;
        recorder->finished = fileMs == -2 ? std::nullopt : std::optional(voiceNoteFile(std::max(fileMs, 0), fileMs >= 0));
        await(chat->stopRecordingAndSend());
        QTRY_VERIFY(!chat->isUploadingVoice());
        QVERIFY(!chat->isRecording() && !chat->isCapturing());
        QCOMPARE(channel->count("UPLOAD", QString()), sent ? 1 : 0);
        QCOMPARE(chat->pending().size(), sent ? 1 : 0);
        QCOMPARE(failed.size(), sent ? 0 : 1);
        if (!sent) {
            QCOMPARE(failed.first().first().toString(),
                     QStringLiteral("The voice message was not recorded properly and was not sent. Please record it again."));
            QVERIFY(!QFile::exists(recording));
            QCOMPARE(channel->indicators(QStringLiteral("recording")).last(), false);
            // Recorded again.
            await(chat->startRecording());
            QVERIFY(chat->isRecording());
            chat->cancelRecording();
        }
    }

    // What the microphone button offers follows the recorder: getting ready until it says it is
    // ready, then ready or without a microphone. Only a ready one records; otherwise a press starts
    // nothing and tells the other side nothing.
    void microphoneFollowsTheRecorder_data()
    {
        using R = platform::AudioRecording::Readiness;
        QTest::addColumn<int>("readiness");  // -1: no recorder at all
        QTest::addColumn<int>("microphone");
        QTest::addColumn<bool>("records");
        QTest::newRow("getting ready") << int(R::Preparing) << int(Microphone::gettingReady) << false;
        QTest::newRow("ready") << int(R::Ready) << int(Microphone::ready) << true;
        QTest::newRow("no microphone") << int(R::NoMicrophone) << int(Microphone::none) << false;
        QTest::newRow("no recorder") << -1 << int(Microphone::none) << false;
    }
    void microphoneFollowsTheRecorder()
    {
        using R = platform::AudioRecording::Readiness;
        QFETCH(int, readiness);
        QFETCH(int, microphone);
        QFETCH(bool, records);
        QTemporaryDir base;
        voice_note_folder::setBaseForTesting(base.path());
        auto recorder = std::make_shared<HeldRecorder>();
        if (readiness >= 0) {
            recorder->setReadiness(R(readiness));
            platform::PluginRegistry::instance().add(recorder);
        }
        open(ticketWith(0));
        QCOMPARE(int(chat->microphone()), microphone);
        QCOMPARE(recorder->prepared, readiness >= 0 ? 1 : 0);
        channel->sent.clear();
        await(chat->startRecording());
        QCOMPARE(chat->isRecording(), records);
        QCOMPARE(recorder->started.size(), records ? 1 : 0);
        QCOMPARE(channel->indicators(QStringLiteral("recording")), records ? QList<bool>{true} : QList<bool>{});
        if (R(readiness) != R::Preparing) return;
        // It gets ready later: the conversation says so, and a press records.
        QSignalSpy changed(chat.get(), &TicketConversation::changed);
        recorder->setReadiness(R::Ready);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(chat->microphone(), Microphone::ready);
        await(chat->startRecording());
        QVERIFY(chat->isRecording());
        QCOMPARE(recorder->started.size(), 1);
    }

    // A note is recorded while the one let go before it is still being finished (its last sound
    // or its encoding may take seconds): nothing said after the release is lost. Each note is
    // shown and sent as its own, in the order they were let go, whichever the recorder finishes
    // first, and the second note's recording goes on while the first is sent.
    void aNoteRecordsWhileTheOneBeforeIsFinished_data()
    {
        QTest::addColumn<bool>("laterFirst");         // the recorder finishes the second note first
        QTest::addColumn<bool>("firstWhileRecording");  // the first is finished while the second records
        QTest::newRow("finished in order") << false << false;
        QTest::newRow("the later one finished first") << true << false;
        QTest::newRow("the first finished while the second records") << false << true;
    }
    void aNoteRecordsWhileTheOneBeforeIsFinished()
    {
        QFETCH(bool, laterFirst);
        QFETCH(bool, firstWhileRecording);
        QTemporaryDir base;
        voice_note_folder::setBaseForTesting(base.path());
        auto recorder = std::make_shared<HeldRecorder>();
        recorder->setReadiness(platform::AudioRecording::Readiness::Ready);
        platform::PluginRegistry::instance().add(recorder);
        open(ticketWith(0));
        channel->sent.clear();
        await(chat->startRecording());
        clock->advance(3000);
        QCoro::Task<void> first = chat->stopRecordingAndSend();
        QVERIFY(chat->isFinishingVoice() && !chat->isRecording());
        QCOMPARE(chat->recordingSeconds(), 3);
        // Pressed again at once: it records.
        await(chat->startRecording());
        QVERIFY(chat->isRecording());
        QVERIFY(chat->isFinishingVoice());
        QCOMPARE(recorder->started.size(), 2);
        clock->advance(2000);
        QCOMPARE(chat->recordingSeconds(), 2);
        if (firstWhileRecording) {
            recorder->finishStop(0, voiceNoteFile(3000));
            QTRY_COMPARE(channel->count("POST", QStringLiteral("/messages")), 1);
            // The second note goes on: its clock, its pill and what the other side is told.
            QVERIFY(chat->isRecording() && chat->isCapturing() && !chat->isFinishingVoice());
            QCOMPARE(chat->recordingSeconds(), 2);
            QCOMPARE(channel->indicators(QStringLiteral("recording")).last(), true);
        }
        QCoro::Task<void> second = chat->stopRecordingAndSend();
        QVERIFY(!chat->isRecording() && chat->isFinishingVoice());
        if (laterFirst) {
            static QStringList marks;
            marks.clear();
            timeline::setSink([](const char*, const QString& detail) { marks.append(detail); });
            const auto noSink = qScopeGuard([] { timeline::setSink(nullptr); });
            recorder->finishStop(1, voiceNoteFile(2000));
            QTRY_COMPARE(marks.count(QStringLiteral("note finished")), 1);
            // Handed over before the first: nothing of it shows or goes until the first does.
            QVERIFY(chat->pending().isEmpty());
            QCOMPARE(channel->count("UPLOAD", QString()), 0);
            recorder->finishStop(0, voiceNoteFile(3000));
        } else {
            while (recorder->isStopping()) recorder->finishStop(0, voiceNoteFile(recorder->stopsWaiting() == 2 ? 3000 : 2000));
        }
        await(std::move(first));
        await(std::move(second));
        QTRY_VERIFY(!chat->isUploadingVoice());
        QTRY_COMPARE(channel->count("POST", QStringLiteral("/messages")), 2);
        QVERIFY(!chat->isFinishingVoice() && !chat->isRecording());
        // Two notes, each its own file, uploaded and posted in the order they were recorded.
        QStringList order;
        for (const FakeChannel::Sent& sent : channel->sent) {
            if (sent.verb == "UPLOAD") order.append(sent.body.value(QStringLiteral("path")).toString());
            else if (sent.verb == "POST" && sent.path.endsWith(QStringLiteral("/messages"))) order.append(QStringLiteral("message"));
        }
        QCOMPARE(order, (QStringList{recorder->started.at(0), QStringLiteral("message"), recorder->started.at(1), QStringLiteral("message")}));
        QCOMPARE(channel->indicators(QStringLiteral("recording")).last(), false);
    }

    // Failed entries of a ticket that was resolved meanwhile are not sent again (a message would
    // reopen it), nor is a new file or a note recorded while it closed; they stay, failed.
    void aFinishedTicketSendsNothing()
    {
        QTemporaryDir base;
        voice_note_folder::setBaseForTesting(base.path());
        auto recorder = std::make_shared<FakeRecorder>();
        platform::PluginRegistry::instance().add(recorder);
        open(ticketWith(0));
        channel->fail = [](const QString& path) { return path.endsWith(QStringLiteral("/messages")) || path.startsWith(QStringLiteral("audio_")); };
        QVERIFY(chat->sendText(QStringLiteral("hello")));
        QTRY_VERIFY(!chat->isSending());
        await(chat->startRecording());
        await(chat->stopRecordingAndSend());
        QTRY_VERIFY(!chat->isUploadingVoice());
        await(chat->startRecording());
        QCOMPARE(chat->pending().size(), 2);
        channel->fail = [](const QString&) { return false; };
        channel->ticket = ticketWith(0, QStringLiteral("RESOLVED"));
        channel->deliver(QStringLiteral("ticket_updated"), {});
        QTRY_VERIFY(chat->isFinished());
        channel->sent.clear();
        await(chat->stopRecordingAndSend());
        QCOMPARE(chat->pending().size(), 3);
        chat->retryText(chat->pending().at(0).id);
        chat->retryVoiceNote(chat->pending().at(1).id);
        chat->retryVoiceNote(chat->pending().at(2).id);
        chat->sendFile(QStringLiteral("/tmp/x.png"), QStringLiteral("x.png"), 10, QString());
        QCOMPARE(chat->pending().size(), 3);
        for (const PendingEntry& e : chat->pending()) QVERIFY(e.hasFailed && !e.isUploading);
        QCOMPARE(channel->count("POST", QStringLiteral("/messages")), 0);
        QCOMPARE(channel->count("UPLOAD", QString()), 0);
    }

    void statusChange()
    {
        open(ticketWith(2));
        QSignalSpy updated(chat.get(), &TicketConversation::ticketUpdated);
        channel->sent.clear();
        await(chat->applyStatus(TicketStatus::RESOLVED, QStringLiteral("  ")));
        QCOMPARE(channel->sent.first().body, (QJsonObject{{QStringLiteral("status"), QStringLiteral("RESOLVED")}}));
        QCOMPARE(channel->count("GET", QStringLiteral("t1")), 0);  // no note, no reload
        QVERIFY(chat->isFinished());
        QVERIFY(!chat->sendText(QStringLiteral("after")));
        await(chat->applyStatus(TicketStatus::CLOSED, QStringLiteral(" done ")));
        QCOMPARE(channel->sent.at(1).body.value(QStringLiteral("resolutionNote")).toString(), QStringLiteral("done"));
        QTRY_COMPARE(channel->count("GET", QStringLiteral("t1")), 1);
        channel->fail = [](const QString&) { return true; };
        QSignalSpy failed(chat.get(), &TicketConversation::failed);
        await(chat->applyStatus(TicketStatus::OPEN));
        QCOMPARE(failed.size(), 1);
        QVERIFY(!chat->isUpdatingStatus());
    }

    // A GIF or a status change whose reply failed (late, lost) while it was made after all: what
    // was told of it is taken back once the conversation shows it (its frame, a reload); nothing
    // is told when it shows before the reply fails. A GIF sent earlier, or a message of someone
    // else with the same GIF, takes nothing back.
    void failuresThatTurnOutWrongAreTakenBack_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("how");
        for (const QString& what : {u"gif"_s, u"status"_s})
            for (const QString& how : {u"frame"_s, u"reload"_s, u"before"_s}) QTest::newRow(qPrintable(what + u", "_s + how)) << what << how;
    }
    void failuresThatTurnOutWrongAreTakenBack()
    {
        QFETCH(QString, what);
        QFETCH(QString, how);
        const QString gif = u"https://media1.giphy.com/a.gif"_s;
        const QJsonArray gifFiles{QJsonObject{{u"id"_s, u"f1"_s}, {u"fileName"_s, u"giphy.gif"_s}, {u"fileUrl"_s, gif},
                                              {u"fileSize"_s, 0}, {u"mimeType"_s, u"image/gif"_s},
                                              {u"uploadedById"_s, u"me"_s}, {u"createdAt"_s, u"2026-03-02T09:00:00.000Z"_s}}};
        QJsonObject ticket = ticketWith(0);
        // The same GIF sent an hour before, and by someone else now.
        ticket.insert(u"messages"_s, QJsonArray{message(u"old"_s, u"me"_s, QString(), 0, gifFiles), message(u"theirs"_s, u"ana"_s, QString(), 60, gifFiles)});
        open(ticket);
        // Held by value: a request of this row may still be answered while the next row runs.
        const auto failing = std::make_shared<bool>(true);
        channel->fail = [failing, what](const QString& path) {
            return *failing && (what == u"gif"_s ? path.endsWith(u"/messages"_s) : path == u"/api/tickets/t1"_s);
        };
        QSignalSpy failed(chat.get(), &TicketConversation::failed);
        QSignalSpy outdated(chat.get(), &TicketConversation::failureOutdated);
        const QJsonObject mine = message(u"mine"_s, u"me"_s, QString(), 60, gifFiles);
        const auto arrive = [&] {
            if (what == u"gif"_s) channel->deliver(u"ticket_message"_s, mine);
            else channel->deliver(u"ticket_updated"_s, {{u"ticketId"_s, u"t1"_s}, {u"status"_s, u"RESOLVED"_s}});
        };
        QCoro::Task<void> sending = [](TicketConversation* c, QString what, QString gif) -> QCoro::Task<void> {
            if (what == u"gif"_s) co_await c->sendGif(gif, QString());
            else co_await c->applyStatus(TicketStatus::RESOLVED);
        }(chat.get(), what, gif);
        if (how == u"before"_s) arrive();
        await(std::move(sending));
        // (A reload the frame asked for may fail too: its notice is another matter.)
        QStringList told;
        for (const QList<QVariant>& f : std::as_const(failed))
            if (f.at(1).toString() != TicketConversation::kReloadNotice) told << f.at(1).toString();
        if (how == u"before"_s) {
            QCOMPARE(told, QStringList());
            return;
        }
        QCOMPARE(told.size(), 1);
        const QString about = told.first();
        QVERIFY(!about.isEmpty());
        QCOMPARE(outdated.size(), 0);
        *failing = false;
        if (how == u"frame"_s) {
            arrive();
        } else {
            QJsonArray messages = channel->ticket.value(u"messages"_s).toArray();
            if (what == u"gif"_s) messages.append(mine);
            channel->ticket.insert(u"messages"_s, messages);
            if (what == u"status"_s) channel->ticket.insert(u"status"_s, u"RESOLVED"_s);
            await(chat->load());
        }
        QTRY_COMPARE(outdated.size(), 1);
        QCOMPARE(outdated.first().first().toString(), about);
    }

    void gifBody()
    {
        open(ticketWith(0));
        QVERIFY(await(chat->sendGif(QStringLiteral("https://media1.giphy.com/a.gif"), QStringLiteral("hello "))));
        const QJsonObject body = channel->sent.last().body;
        QCOMPARE(body.value(QStringLiteral("content")).toString(), QStringLiteral("hello "));
        QCOMPARE(body.value(QStringLiteral("attachments")).toArray().first().toObject(),
                 (QJsonObject{{QStringLiteral("fileName"), QStringLiteral("giphy.gif")}, {QStringLiteral("fileUrl"), QStringLiteral("https://media1.giphy.com/a.gif")},
                              {QStringLiteral("fileSize"), 0}, {QStringLiteral("mimeType"), QStringLiteral("image/gif")}}));
        QVERIFY(chat->pending().isEmpty());
    }

    // ---- rules without a conversation -------------------------------------------------------

    // The length of a recorded note as its file gives it; none for what no player reads.
    void voiceNoteLength_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("ms");  // -1: no sound
        const QByteArray note = voiceNoteFile(3000);
        const qsizetype media = note.indexOf("mdat") - 4;
        QByteArray oversized = note;
        qToBigEndian<quint32>(0x7FFFFFF0u, oversized.data());
        QByteArray video = note;
        video.replace("soun", "vide");
        QTest::newRow("3 s note") << note << qint64(3000);
        QTest::newRow("no readable sound") << voiceNoteFile(4500, false) << qint64(-1);
        QTest::newRow("cut off half-way") << note.left(note.size() / 2) << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
        QTest::newRow("a box larger than the file") << oversized << qint64(-1);
        QTest::newRow("no media data") << note.left(media) + box("mdat", {}) << qint64(-1);
        QTest::newRow("no sound track") << video << qint64(-1);
        // The media header's length in ticks: less than a millisecond, and a day's last fraction.
        const auto lasting = [&](quint32 ticks) {
            QByteArray file = note;
            qToBigEndian<quint32>(ticks, file.data() + file.indexOf("mdhd") + 4 + 16);
            return file;
        };
        QTest::newRow("shorter than a millisecond") << lasting(20) << qint64(-1);
        QTest::newRow("a day and most of a second") << lasting(86400u * 44100u + 44099u) << qint64(-1);
        QTest::newRow("a millisecond") << lasting(45) << qint64(1);
    }
    void voiceNoteLength()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, ms);
        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(voice_note_length::of(buffer).value_or(-1), ms);
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bubble");
        QTest::addColumn<QString>("label");
        QTest::newRow("ogg is a video") << "talk.ogg" << int(ak::BubbleKind::video) << "[video]";
        QTest::newRow("voice note") << "audio_1.m4a" << int(ak::BubbleKind::audio) << "[audio]";
        QTest::newRow("pdf") << "report.PDF" << int(ak::BubbleKind::file) << "[document]";
        QTest::newRow("gif") << "giphy.gif" << int(ak::BubbleKind::image) << "[image]";
        QTest::newRow("no extension") << "README" << int(ak::BubbleKind::file) << "[attachment]";
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(int, bubble);
        QFETCH(QString, label);
        QCOMPARE(int(ak::bubbleKind(name)), bubble);
        QCOMPARE(ak::attachmentLabel(name), label);
    }

    void sizesDurationsAndViewers()
    {
        QCOMPARE(ak::formatFileSize(1023), QStringLiteral("1023 B"));
        QCOMPARE(ak::formatFileSize(1024), QStringLiteral("1.0 KB"));
        QCOMPARE(ak::formatFileSize(1572864), QStringLiteral("1.5 MB"));
        QCOMPARE(ak::formatDuration(65 * 60 * 1000), QStringLiteral("05:00"));
        QCOMPARE(ak::formatDuration(59 * 1000), QStringLiteral("00:59"));
        // A player's times in Arabic take its digits, as every time shown there does.
        L10n::setLanguage(QStringLiteral("ar"));
        const QString arabic = ak::formatDuration(65 * 1000);
        L10n::setLanguage(QStringLiteral("en"));
        QCOMPARE(arabic, QStringLiteral("٠١:٠٥"));
        QCOMPARE(ak::viewerKind(QStringLiteral("IMAGE/PNG"), QStringLiteral("a")), ak::ViewerKind::image);
        QCOMPARE(ak::viewerKind(QStringLiteral("application/octet-stream"), QStringLiteral("x.png")), ak::ViewerKind::file);
        QCOMPARE(ak::viewerKind(QStringLiteral("application/octet-stream"), QStringLiteral("NOTE.M4A")), ak::ViewerKind::audio);
        QCOMPARE(ak::viewerKind(QStringLiteral("application/octet-stream"), QStringLiteral("report.PDF")), ak::ViewerKind::pdf);
        QCOMPARE(ak::fileIconByMimeType(QStringLiteral("application/zip")), ak::FileIcon::archive);
        QCOMPARE(ak::fileIconByMimeType(QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")),
                 ak::FileIcon::document);
        // The same name, the same shape; a different last digit, another shape.
        QCOMPARE(ak::waveformHeights(ak::waveformSeed(QStringLiteral("a1.mp3")), 50), ak::waveformHeights(ak::waveformSeed(QStringLiteral("a1.mp3")), 50));
        QVERIFY(ak::waveformHeights(ak::waveformSeed(QStringLiteral("a1.mp3")), 50) != ak::waveformHeights(ak::waveformSeed(QStringLiteral("a2.mp3")), 50));
        for (double h : ak::waveformHeights(12345, 50)) QVERIFY(h >= 0.15 && h <= 1.0);
    }

    void fetchPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<bool>("cookie");
        QTest::newRow("backend") << "http://127.0.0.2:7777/uploads/a.png" << true << true;
        QTest::newRow("gif media") << "https://media2.giphy.com/x.gif" << true << false;
        QTest::newRow("look-alike host") << "https://evilgiphy.com/x.gif" << false << false;
        QTest::newRow("gif over http") << "http://media2.giphy.com/x.gif" << false << false;
        QTest::newRow("elsewhere") << "https://tracker.example/pixel.png" << false << false;
        QTest::newRow("file") << "file:///etc/passwd" << false << false;
    }
    void fetchPolicy()
    {
        QFETCH(QString, url);
        QFETCH(bool, fetched);
        QFETCH(bool, cookie);
        ApiConfig::setBaseUrlForTesting(QStringLiteral("http://127.0.0.2:7777"));
        GifSearch::setConfigForTesting({QStringLiteral("k"), QStringLiteral("https://api.giphy.com"), QStringLiteral("giphy.com")});
        QCOMPARE(ak::mayFetch(QUrl(url)), fetched);
        QCOMPARE(ak::mayCarryCookie(QUrl(url)), cookie);
        GifSearch::setConfigForTesting({});
        ApiConfig::setBaseUrlForTesting({});
    }

    void gifResultsOutsideTheServiceAreDropped()
    {
        GifSearch::setConfigForTesting({QStringLiteral("k"), QStringLiteral("https://api.giphy.com"), QStringLiteral("giphy.com")});
        const auto gif = [](const QString& original, const QString& downsized) {
            return QJsonObject{{QStringLiteral("id"), QStringLiteral("g")},
                               {QStringLiteral("images"), QJsonObject{{QStringLiteral("original"), QJsonObject{{QStringLiteral("url"), original}}},
                                                                       {QStringLiteral("downsized"), QJsonObject{{QStringLiteral("url"), downsized}}}}}};
        };
        const QList<GifResult> results = GifSearch::decode({{QStringLiteral("data"), QJsonArray{
            gif(QStringLiteral("https://media.giphy.com/1.gif"), QString()),
            gif(QString(), QStringLiteral("https://media.giphy.com/2.gif")),
            gif(QStringLiteral("https://elsewhere.example/3.gif"), QString())}}});
        GifSearch::setConfigForTesting({});
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.at(0).postedUrl(), QStringLiteral("https://media.giphy.com/1.gif"));
        QCOMPARE(results.at(1).postedUrl(), QStringLiteral("https://media.giphy.com/2.gif"));
    }

    void pickerLimits_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("megabytes");
        QTest::newRow("image at the limit") << 0 << qint64(31457280) << true << 30;
        QTest::newRow("image one byte over") << 0 << qint64(31457281) << false << 30;
        QTest::newRow("25 MiB document") << 3 << qint64(25 * 1048576) << false << 20;
        QTest::newRow("25 MiB as any file") << 4 << qint64(25 * 1048576) << true << 1024;
        QTest::newRow("1 GiB and a byte") << 4 << qint64(1073741825) << false << 1024;
    }
    void pickerLimits()
    {
        QFETCH(int, option);
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        QFETCH(int, megabytes);
        const AttachmentOption& o = AttachmentOption::all().at(option);
        QCOMPARE(o.accepts(size), accepted);
        QCOMPARE(o.limitMegabytes(), megabytes);
        QCOMPARE(AttachmentOption::all().at(3).panelFilter(QStringLiteral("Document")),
                 QStringLiteral("Document (*.pdf *.doc *.docx *.xls *.xlsx *.ppt *.pptx *.txt *.csv)"));
        QVERIFY(AttachmentOption::all().at(4).panelFilter(QStringLiteral("Files")).isEmpty());
    }

    void emojiData()
    {
        const QByteArray data = "# group: Smileys & Emotion\n"
                                "1F600 ; fully-qualified # \xF0\x9F\x98\x80 E1.0 grinning face\n"
                                "263A FE0F ; fully-qualified # x E0.6 smiling face\n"
                                "263A ; unqualified # x E0.6 smiling face\n"
                                "# group: People & Body\n"
                                "1F44B ; fully-qualified # x E0.6 waving hand\n"
                                "1F44B 1F3FB ; fully-qualified # x E1.0 waving hand: light skin tone\n"
                                "1F44B 1F3FC ; fully-qualified # x E1.0 waving hand: medium-light skin tone\n"
                                "1F44B 1F3FD ; fully-qualified # x E1.0 waving hand: medium skin tone\n"
                                "1F44B 1F3FE ; fully-qualified # x E1.0 waving hand: medium-dark skin tone\n"
                                "1F44B 1F3FF ; fully-qualified # x E1.0 waving hand: dark skin tone\n";
        const QList<EmojiGroup> groups = EmojiCatalogue::parse(data);
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).emojis.size(), 2);
        QCOMPARE(groups.at(1).emojis.size(), 1);
        const Emoji& wave = groups.at(1).emojis.first();
        QCOMPARE(wave.skinTones.size(), 5);
        QCOMPARE(EmojiCatalogue::toned(wave, 5), QString::fromUcs4(U"\U0001F44B\U0001F3FF"));
        QCOMPARE(EmojiCatalogue::search(groups, QStringLiteral("GRIN")).size(), 1);
    }

    // ---- two people through the stand-in backend --------------------------------------------

    void twoPeopleTalk()
    {
        RealtimeFixture f;
        const QString requester = f.addUser(QStringLiteral("joao"));
        const QString agent = f.addUser(QStringLiteral("sofia"), {QStringLiteral("SUPPORT")});
        const QString agentToken = f.backend->sessionFor(agent);
        f.signIn(requester);
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Projector")}, {QStringLiteral("description"), QStringLiteral("No signal")}}));
        const QString id = created.value(QStringLiteral("id")).toString();
        User joao;
        joao.id = requester;
        joao.name = QStringLiteral("joao");
        User sofia;
        sofia.id = agent;
        sofia.name = QStringLiteral("sofia");
        auto peer = std::make_shared<PeerChannel>(agentToken);
        TicketConversation a(id, ChatChannel::backend(), joao);
        TicketConversation b(id, peer, sofia);
        a.start();
        b.start();
        QTRY_VERIFY(!a.isLoading() && !b.isLoading());
        QTRY_COMPARE(f.chatSockets(requester).size(), 1);
        QTRY_COMPARE(f.chatSockets(agent).size(), 1);

        // Send: the pending entry gives way to the echo; the other side sees it and marks it read.
        QVERIFY(a.sendText(QStringLiteral("Hello?")));
        QCOMPARE(a.pending().size(), 1);
        QTRY_COMPARE(a.messages().size(), 1);
        QTRY_VERIFY(a.pending().isEmpty());
        QTRY_COMPARE(b.messages().size(), 1);
        QTRY_VERIFY(a.messages().first().readAt.has_value());
        // The requester's message put the ticket back to the staff: both chats show the status
        // the backend holds.
        QTRY_COMPARE(b.ticket()->status, TicketStatus::WAITING_ADMIN);
        QTRY_COMPARE(a.ticket()->status, TicketStatus::WAITING_ADMIN);

        // Typing reaches the other side and ends.
        b.composerTextChanged(QStringLiteral("On my way"));
        QTRY_VERIFY(a.otherTyping());
        b.composerTextChanged(QString());
        QTRY_VERIFY(!a.otherTyping());

        // A dropped socket: what is sent meanwhile arrives once after the reconnection.
        QCOMPARE(standin::RealtimeEvents::dropSockets(*f.backend, standin::RealtimeEvents::Channel::Chat, requester), 1);
        QTRY_VERIFY(!WebSocketService::instance().isOpen());
        QVERIFY(b.sendText(QStringLiteral("Restarted it")));
        QTRY_COMPARE(b.messages().size(), 2);
        f.clock.advance(WebSocketService::kFirstReconnectDelayMs + 2000);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        QTRY_COMPARE(a.messages().size(), 2);
        QCOMPARE(a.messages().last().content, QStringLiteral("Restarted it"));
        // The change of status that answer made, missed with the socket, is caught up as well.
        QTRY_COMPARE(a.ticket()->status, TicketStatus::WAITING_USER);
        // A text sent right after arrives once too.
        QVERIFY(a.sendText(QStringLiteral("Thanks")));
        QTRY_COMPARE(b.messages().size(), 3);
        QTRY_VERIFY(a.pending().isEmpty());
        QCOMPARE(a.messages().size(), 3);

        // A status change with a note: both see the ticket resolved and the note as a message.
        await(b.applyStatus(TicketStatus::RESOLVED, QStringLiteral("Cable replaced")));
        QTRY_VERIFY(a.isFinished());
        QTRY_COMPARE(a.messages().last().content, QStringLiteral("Cable replaced"));
        QVERIFY(!a.sendText(QStringLiteral("one more")));
        a.close();
        b.close();
        f.settle();
    }

    // A frozen server takes the message up after the client gave up on it; the person retries.
    // Whatever the timing, the message is stored, shown and heard of once.
    void oneSendPerMessage_data()
    {
        QTest::addColumn<bool>("storedBeforeRetry");  // else both requests wait for the server
        QTest::newRow("retry while the first waits") << false;
        QTest::newRow("retry after the first was stored, its echo missed") << true;
    }
    void oneSendPerMessage()
    {
        QFETCH(bool, storedBeforeRetry);
        RealtimeFixture f;
        const QString requester = f.addUser(QStringLiteral("joao"));
        const QString agent = f.addUser(QStringLiteral("sofia"), {QStringLiteral("SUPPORT")});
        f.signIn(requester);
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Projector")}, {QStringLiteral("description"), QStringLiteral("No signal")}}));
        const QString id = created.value(QStringLiteral("id")).toString();
        User joao;
        joao.id = requester;
        User sofia;
        sofia.id = agent;
        auto peer = std::make_shared<PeerChannel>(f.backend->sessionFor(agent));
        TicketConversation a(id, ChatChannel::backend(), joao);
        TicketConversation b(id, peer, sofia);
        a.start();
        b.start();
        QTRY_VERIFY(!a.isLoading() && !b.isLoading());
        QTRY_COMPARE(f.chatSockets(requester).size(), 1);
        QTRY_COMPARE(f.chatSockets(agent).size(), 1);
        const QString messages = QStringLiteral("/api/tickets/{id}/messages");
        standin::Override frozen;
        frozen.hold = true;
        frozen.handleOnRelease = true;
        const auto stored = [&] {
            return f.backend->data().tickets.find(id)->value(QStringLiteral("messages")).toArray().size();
        };

        ApiService::setTimeoutForTesting(200);
        f.backend->overrideNext("POST", messages, frozen);
        QVERIFY(a.sendText(QStringLiteral("retry test D")));
        QTRY_VERIFY(!a.isSending());
        QVERIFY(a.pending().first().hasFailed);
        QCOMPARE(stored(), 0);
        if (storedBeforeRetry) {
            // The server wakes and stores it while the person's chat socket is down.
            QCOMPARE(standin::RealtimeEvents::dropSockets(*f.backend, standin::RealtimeEvents::Channel::Chat, requester), 1);
            QTRY_VERIFY(!WebSocketService::instance().isOpen());
            f.backend->releaseHeld();
            QCOMPARE(stored(), 1);
            QVERIFY(a.pending().first().hasFailed);
        } else {
            f.backend->overrideNext("POST", messages, frozen);
        }
        ApiService::setTimeoutForTesting(0);
        a.retryText(a.pending().first().id);
        QTRY_COMPARE(f.backend->countRequests("POST", QStringLiteral("/api/tickets/") + id + QStringLiteral("/messages")), 2);
        f.backend->releaseHeld();
        if (storedBeforeRetry) {
            f.clock.advance(WebSocketService::kFirstReconnectDelayMs + 2000);
            QTRY_VERIFY(WebSocketService::instance().isOpen());
        }
        QTRY_VERIFY(a.pending().isEmpty());
        QTRY_COMPARE(b.messages().size(), 1);
        f.settle();
        QCOMPARE(stored(), 1);
        QCOMPARE(a.messages().size(), 1);
        QCOMPARE(b.messages().size(), 1);
        a.close();
        b.close();
        f.settle();
    }

    void downloadsStayInTheFolder()
    {
        RealtimeFixture f;
        const QString user = f.addUser(QStringLiteral("joao"));
        f.signIn(user);
        const QJsonObject upload = await(ApiService::instance().uploadAttachment(QByteArray("hello"), QStringLiteral("a.txt")));
        QTemporaryDir folder;
        setDownloadsFolderForTesting(folder.path());
        const QString url = ak::absoluteAddress(upload.value(QStringLiteral("url")).toString());
        const QString path = await(downloadAttachment(url, QStringLiteral("../../etc/passwd")));
        setDownloadsFolderForTesting({});
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).canonicalFilePath());
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("passwd"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("hello"));
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
    }

    void uploadReadsTheFileFromDisk()
    {
        RealtimeFixture f;
        const QString user = f.addUser(QStringLiteral("joao"));
        f.signIn(user);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("clip.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray content(3 * 1024 * 1024, 'v');
        file.write(content);
        file.close();
        const QJsonObject reply = await(ApiService::instance().uploadAttachmentFile(path, QStringLiteral("clip.mp4")));
        QCOMPARE(reply.value(QStringLiteral("size")).toInteger(), content.size());
        QCOMPARE(reply.value(QStringLiteral("type")).toString(), QStringLiteral("video/mp4"));
        bool raised = false;
        try {
            await(ApiService::instance().uploadAttachmentFile(folder.filePath(QStringLiteral("gone.mp4")), QStringLiteral("gone.mp4")));
        } catch (const AppError&) {
            raised = true;
        }
        QVERIFY(raised);
    }
};

ORVO_TEST_GUILESS_MAIN(TestTicketConversation)
#include "tst_ticket_conversation.moc"
