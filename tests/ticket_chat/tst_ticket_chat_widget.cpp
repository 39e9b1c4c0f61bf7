// The ticket's conversation on screen, driven as a person does: typing and sending, the status
// menu and its closing note, the attachment picker's limits, a GIF from a stand-in GIF service,
// and the viewers of an image, a PDF and a video.
#include "session/user_draft.h"
#include "ui/draft_notice.h"
#include "chat_fixtures.h"
#include "held_media_kit.h"
#include "held_recorder.h"
#include "voice_note_file.h"
#include "shell_fixture.h"
#include "signed_in_app.h"

#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "display_modes/gif_writer.h"
#include "shell/registry.h"
#include "support/support_parts.h"
#include "support/ui/ticket_detail_drawer_content.h"
#include "ticket_chat/gif_search.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/voice_note_folder.h"
#include "ticket_chat/ui/conversation_view.h"
#include "ticket_chat/ui/media_cache.h"
#include "ticket_chat/ui/media_viewer.h"
#include "ticket_chat/ui/ticket_chat_widget.h"
#include "core/reload_gate.h"
#include "core/theme_provider.h"
#include "ui/attachment_picker.h"
#include "ticket_chat/ui/audio_recording_button.h"
#include "ui/elided_label.h"
#include "ui/focus_ring.h"
#include "ui/style.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "ui/theme_applier.h"
#include "ui/toast_card.h"
#include "ui/wrapping_text_edit.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QBuffer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QImage>
#include <QJsonArray>
#include <QListWidget>
#include <QMenu>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTabBar>
#include <QTextCursor>
#include <chrono>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

QStringList toasts(QWidget* window)
{
    QStringList out;
    for (ToastCard* card : window->window()->findChildren<ToastCard*>()) out << card->message();
    return out;
}

QByteArray png(int w = 64, int h = 48)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x99, 0xCC));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray pdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(100, 100, QStringLiteral("Invoice"));
    painter.end();
    return bytes;
}

// A GIF of two frames, red then blue, a tenth of a second each, looping.
QByteArray redThenBlueGif()
{
    GifWriter writer(32, 32, 10);
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage frame(32, 32, QImage::Format_RGBA8888);
        frame.fill(colour);
        writer.addFrame(quantizeFrame(QByteArray(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes()), 32, 32));
    }
    return writer.finish().value_or(QByteArray());
}

// Whether `seen` has held both frames of redThenBlueGif() (recording `now` first).
bool sawBothFrames(QSet<QString>& seen, const QColor& now)
{
    if (now.red() > 180 && now.blue() < 80) seen.insert(QStringLiteral("red"));
    if (now.blue() > 180 && now.red() < 80) seen.insert(QStringLiteral("blue"));
    return seen.size() == 2;
}

// A GIF search service on this machine: trending and search answer two GIFs served by itself.
struct GifStandIn {
    standin::StandInBackend server;
    GifStandIn()
    {
        server.listen(QHostAddress(QStringLiteral("127.0.0.3")));
        const QString base = server.origin().toString();
        const auto results = [base](const standin::Request&) {
            QJsonArray data;
            for (const QString& id : {QStringLiteral("cat"), QStringLiteral("dog")}) {
                const QString url = base + QStringLiteral("/media/") + id + QStringLiteral(".gif");
                data.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), id},
                                        {QStringLiteral("images"), QJsonObject{{QStringLiteral("original"), QJsonObject{{QStringLiteral("url"), url}}},
                                                                               {QStringLiteral("fixed_width_small"), QJsonObject{{QStringLiteral("url"), url}}}}}});
            }
            return standin::Response::json(QJsonObject{{QStringLiteral("data"), data}});
        };
        server.route("GET", QStringLiteral("/v1/gifs/trending"), results);
        server.route("GET", QStringLiteral("/v1/gifs/search"), results);
        server.route("GET", QStringLiteral("/media/{name}"), [](const standin::Request&) {
            standin::Response r;
            r.body = redThenBlueGif();
            r.headers.emplaceBack("Content-Type", "image/gif");
            return r;
        });
        GifSearch::setConfigForTesting({QStringLiteral("0123456789abcdef0123456789abcdef"), base, server.origin().host()});
    }
    ~GifStandIn() { GifSearch::setConfigForTesting({}); }
};

}  // namespace

class TestTicketChatWidget : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    std::unique_ptr<SignedInApp> app;
    QString ticketId;

    // The recorder's plug-in as the host registers it, for the tests that register it (openChat's
    // `recorder`): its module loads when the test says so.
    std::unique_ptr<HeldRecorderModule> recorderModule;

    TicketChatWidget* openChat(const QStringList& roles, bool statusMenu = false, bool recorder = false)
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, roles);
        if (recorder) recorderModule = std::make_unique<HeldRecorderModule>();
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Projector in room B")},
                                                     {QStringLiteral("description"), QStringLiteral("No signal on HDMI")}}));
        ticketId = created.value(QStringLiteral("id")).toString();
        // Through the slot the support pages place it in.
        const QList<PartFactory> parts = Registry::instance().parts(QString(support_parts::kTicketChat));
        if (parts.size() != 1) return nullptr;
        QWidget* part = parts.first()(support_parts::chatContext(created, statusMenu, true), &app->window);
        app->window.layout()->addWidget(part);
        part->show();
        auto* chat = qobject_cast<TicketChatWidget*>(part);
        if (chat && !QTest::qWaitFor([chat] { return !chat->conversation()->isLoading() && chat->conversationView()->isVisible(); }, 5000))
            return nullptr;
        // The chat's socket opens after the ticket was asked for, and the chat then catches up on
        // what it may have missed meanwhile (a second GET): tests drive the chat once the socket is
        // up and that GET was asked (a test that holds the next GET holds a later one).
        const QString ticketPath = u"/api/tickets/"_s + ticketId;
        if (chat && !QTest::qWaitFor([this, &ticketPath] {
                return WebSocketService::instance().isOpen() && f->backend->countRequests("GET", ticketPath) == 2;
            }, 5000))
            return nullptr;
        return chat;
    }
    QString upload(const QByteArray& bytes, const QString& name)
    {
        return await(ApiService::instance().uploadAttachment(bytes, name)).value(QStringLiteral("url")).toString();
    }
    // A chat whose rows have parts that act, oldest first: a picture, a voice note (its play and
    // download buttons) and a text whose send failed (its retry), in a window with the keyboard.
    // A user's chat in a shown window, its recorder loaded and ready to record; null on failure.
    TicketChatWidget* openChatReadyToRecord()
    {
        TicketChatWidget* chat = openChat({u"USER"_s}, false, true);
        if (!chat) return nullptr;
        recorderModule->load();
        [&] { QTRY_COMPARE(recorderModule->recorder().prepared, 1); }();
        recorderModule->recorder().setReadiness(platform::AudioRecording::Readiness::Ready);
        if (!QTest::qWaitForWindowExposed(&app->window) || QTest::currentTestFailed()) return nullptr;
        return chat;
    }

    TicketChatWidget* openChatWithParts()
    {
        TicketChatWidget* chat = openChat({u"USER"_s});
        if (!chat) return nullptr;
        app->window.resize(880, 720);
        const QString messages = u"/api/tickets/"_s + ticketId + u"/messages"_s;
        const auto post = [&](const QString& name, const QByteArray& bytes, const QString& mime) {
            const QJsonArray attachments{QJsonObject{{u"fileName"_s, name}, {u"fileUrl"_s, upload(bytes, name)}, {u"fileSize"_s, bytes.size()},
                                                     {u"mimeType"_s, mime}}};
            await(ApiService::instance().post(messages, JsonBody{{u"content"_s, QString()}, {u"attachments"_s, attachments}}));
        };
        post(u"shot.png"_s, png(), u"image/png"_s);
        post(u"note.m4a"_s, QByteArray(4096, 'a'), u"audio/mp4"_s);
        if (!QTest::qWaitFor([chat] { return chat->conversation()->messages().size() == 2; }, 5000)) return nullptr;
        f->backend->overrideNext("POST", messages, {.status = 500});
        QTest::keyClicks(chat->composer(), u"Is anyone there?"_s);
        QTest::keyClick(chat->composer(), Qt::Key_Return);
        if (!QTest::qWaitFor([chat] { return !chat->conversation()->pending().isEmpty() && chat->conversation()->pending().first().hasFailed; }, 5000))
            return nullptr;
        app->window.show();
        if (!QTest::qWaitForWindowExposed(&app->window)) return nullptr;
        QApplication::setActiveWindow(&app->window);
        return chat;
    }
    // The action of the part the keyboard is on, and what a screen reader hears of it.
    static ChatHit::Action currentAction(ConversationView* view)
    {
        return view->currentPart() ? view->currentPart()->hit.action : ChatHit::Action::none;
    }
    static QString spokenFocus(ConversationView* view)
    {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        QAccessibleInterface* row = list ? list->focusChild() : nullptr;
        return row ? row->text(QAccessible::Name) : QString();
    }

private slots:
    void initTestCase() { Motion::setEnabled(false); }
    void cleanup()
    {
        for (PanelRoute* r : PanelRoute::routesOf(&app->window)) r->close();
        app.reset();
        f.reset();
        recorderModule.reset();
    }

    void typesSendsAndSeesTheEcho()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        auto* send = chat->findChild<QToolButton*>(QStringLiteral("chatSend"));
        QVERIFY(!send->isVisible());  // nothing typed: the record button
        // The field grows to five lines before it scrolls: no scroll bar beside a short text.
        WrappingTextEdit* composerEdit = chat->composer();
        QVERIFY(!composerEdit->verticalScrollBar()->isVisible());
        for (int line = 0; line < 7; ++line) QTest::keyClick(chat->composer(), Qt::Key_Return, Qt::ShiftModifier);
        QTRY_VERIFY(composerEdit->verticalScrollBar()->isVisible());
        chat->composer()->clear();
        QTRY_VERIFY(!composerEdit->verticalScrollBar()->isVisible());
        QTest::keyClicks(chat->composer(), QStringLiteral("   "));
        QVERIFY(!send->isVisible());  // blanks alone are no text
        chat->composer()->clear();
        QTest::keyClicks(chat->composer(), QStringLiteral("Still no signal"));
        QVERIFY(send->isVisible());
        QTest::keyClick(chat->composer(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(chat->composer(), QStringLiteral("after a restart"));
        QTest::keyClick(chat->composer(), Qt::Key_Return);
        QCOMPARE(chat->composer()->toPlainText(), QString());
        QTRY_COMPARE(f->backend->countRequests("POST", QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages")), 1);
        QCOMPARE(f->backend->lastRequest("POST", QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"))->jsonObject()
                     .value(QStringLiteral("content")).toString(),
                 QStringLiteral("Still no signal\nafter a restart"));
        // The echo replaces the pending entry.
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        QTRY_VERIFY(chat->conversation()->pending().isEmpty());
        QTRY_VERIFY(f->backend->countRequests("POST", QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/typing")) >= 2);
    }

    // The staff resolve the ticket while a text is typed: an Enter that comes after the frame that
    // says so, before the reload that follows it has answered, posts nothing, and the text stays.
    void enterAfterTheTicketWasResolvedPostsNothing()
    {
        QVERIFY(openChat({QStringLiteral("USER")}));
        auto channel = std::make_shared<FakeChannel>();
        const QString at = QStringLiteral("2026-03-02T08:00:00.000Z");
        channel->ticket = QJsonObject{{QStringLiteral("id"), QStringLiteral("t1")}, {QStringLiteral("title"), QStringLiteral("Printer")},
                                      {QStringLiteral("description"), QStringLiteral("Jams")}, {QStringLiteral("status"), QStringLiteral("OPEN")},
                                      {QStringLiteral("priority"), QStringLiteral("HIGH")}, {QStringLiteral("category"), QStringLiteral("BUG")},
                                      {QStringLiteral("createdBy"), QJsonObject{{QStringLiteral("id"), app->userId}, {QStringLiteral("email"), QStringLiteral("me@x")},
                                                                                 {QStringLiteral("name"), QStringLiteral("Me")}}},
                                      {QStringLiteral("messages"), QJsonArray()}, {QStringLiteral("createdAt"), at}, {QStringLiteral("updatedAt"), at}};
        TicketChatWidget::Options options;
        options.channel = channel;
        auto* chat = new TicketChatWidget(QStringLiteral("t1"), options, &app->window);
        app->window.layout()->addWidget(chat);
        chat->show();
        QTRY_VERIFY(chat->conversation()->ticket() && !chat->conversation()->isLoading());
        QTest::keyClicks(chat->composer(), QStringLiteral("Is it fixed?"));
        channel->ticket.insert(QStringLiteral("status"), QStringLiteral("RESOLVED"));
        channel->deliver(QStringLiteral("ticket_updated"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}, {QStringLiteral("status"), QStringLiteral("RESOLVED")}});
        QTest::keyClick(chat->composer(), Qt::Key_Return);
        QTRY_VERIFY(!chat->conversation()->liveReloads().isRunning());
        QCOMPARE(channel->count("POST", QStringLiteral("/messages")), 0);
        QVERIFY(chat->conversation()->pending().isEmpty());
        QCOMPARE(chat->composer()->toPlainText(), QStringLiteral("Is it fixed?"));
        QVERIFY(!chat->composer()->isEnabled());
    }

    // Another person changes the ticket while this one types: the conversation loads again, and
    // the message field stays on screen, focused, taking every key typed meanwhile.
    void keysTypedWhileTheChatReloadsGoIn()
    {
        TicketChatWidget* chat = openChat({u"USER"_s});
        QVERIFY(chat);
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        QApplication::setActiveWindow(&app->window);
        chat->composer()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(chat->composer()->hasFocus());
        // Keys go where the keyboard is, as a person's do.
        const auto type = [](const QString& keys) {
            QVERIFY(QApplication::focusWidget());
            QTest::keyClicks(QApplication::focusWidget(), keys);
        };
        type(u"four-"_s);
        f->backend->data().tickets.find(ticketId)->insert(u"status"_s, u"WAITING_USER"_s);
        standin::Override held;
        held.hold = true;
        f->backend->overrideNext("GET", u"/api/tickets/{id}"_s, held);
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_updated"_s,
                                          QJsonObject{{u"data"_s, QJsonObject{{u"ticketId"_s, ticketId}, {u"status"_s, u"WAITING_USER"_s}}}});
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QVERIFY(chat->conversation()->isLoading());
        QVERIFY(chat->conversationView()->isVisible());
        QVERIFY(chat->composer()->hasFocus());
        type(u"five-"_s);
        f->backend->releaseHeld();
        QTRY_VERIFY(!chat->conversation()->isLoading());
        type(u"six"_s);
        QCOMPARE(chat->composer()->toPlainText(), u"four-five-six"_s);
        QVERIFY(chat->composer()->hasFocus());
        QCOMPARE(chat->findChild<QLabel*>(u"chatStatus"_s)->text(), u"Waiting User"_s);
    }

    // A requester's message typed while staff close the ticket stays in the greyed field, and the
    // chat says why it cannot be sent; with nothing typed, the field's hint says it alone.
    void textTypedBeforeClosingSaysWhy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a message typed") << u"Still broken"_s;
        QTest::newRow("nothing typed") << QString();
    }
    void textTypedBeforeClosingSaysWhy()
    {
        QFETCH(QString, typed);
        TicketChatWidget* chat = openChat({u"USER"_s});
        QVERIFY(chat);
        auto* note = chat->findChild<QLabel*>(u"chatClosedNote"_s);
        QVERIFY(note && note->isHidden());
        chat->composer()->setFocus();
        QTest::keyClicks(chat->composer(), typed);
        f->backend->data().tickets.find(ticketId)->insert(u"status"_s, u"CLOSED"_s);
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_updated"_s,
                                          QJsonObject{{u"data"_s, QJsonObject{{u"ticketId"_s, ticketId}, {u"status"_s, u"CLOSED"_s}}}});
        QTRY_VERIFY(chat->conversation()->isFinished());
        QTRY_VERIFY(!chat->composer()->isEnabled());
        QCOMPARE(chat->composer()->toPlainText(), typed);
        QCOMPARE(note->isVisible(), !typed.isEmpty());
        if (!typed.isEmpty())
            QCOMPARE(note->text(), u"This ticket was closed before your message was sent: it can no longer be sent here."_s);
    }

    // A first load that fails shows the error page, which goes by itself once the socket is back
    // and a load succeeds; a reload that fails keeps the conversation and the text being typed,
    // and says so in a notice that goes once a load succeeds again.
    void failedLoadsKeepWhatIsShown()
    {
        QVERIFY(openChat({u"USER"_s}));
        auto channel = std::make_shared<FakeChannel>();
        const QString at = u"2026-03-02T08:00:00.000Z"_s;
        channel->ticket = QJsonObject{{u"id"_s, u"t1"_s}, {u"title"_s, u"Printer"_s}, {u"description"_s, u"Jams"_s},
                                      {u"status"_s, u"OPEN"_s}, {u"priority"_s, u"HIGH"_s}, {u"category"_s, u"BUG"_s},
                                      {u"createdBy"_s, QJsonObject{{u"id"_s, app->userId}, {u"email"_s, u"me@x"_s}, {u"name"_s, u"Me"_s}}},
                                      {u"messages"_s, QJsonArray()}, {u"createdAt"_s, at}, {u"updatedAt"_s, at}};
        bool down = true;
        channel->fail = [&down](const QString& path) { return down && path == u"/api/tickets/t1"_s; };
        TicketChatWidget::Options options;
        options.channel = channel;
        auto* chat = new TicketChatWidget(u"t1"_s, options, &app->window);
        app->window.layout()->addWidget(chat);
        chat->show();
        auto* error = chat->findChild<QLabel*>(u"chatError"_s);
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->text(), u"Error: Couldn't reach the server. Try again in a moment."_s);
        down = false;
        channel->reconnect();
        QTRY_VERIFY(chat->composer()->isVisible());
        QVERIFY(!error->isVisible());

        const QString notice = u"Couldn't update the conversation: Couldn't reach the server. Try again in a moment."_s;
        const auto notices = [chat] {
            QStringList shown;
            for (ToastCard* card : chat->window()->findChildren<ToastCard*>())
                if (!card->isClosing()) shown << card->message();
            return shown;
        };
        QTest::keyClicks(chat->composer(), u"Half a sentence"_s);
        down = true;
        for (int i = 0; i < 2; ++i) {  // told once, however many reloads fail
            channel->deliver(u"ticket_updated"_s, {{u"ticketId"_s, u"t1"_s}});
            QTRY_VERIFY(!chat->conversation()->liveReloads().isRunning());
        }
        QVERIFY(chat->composer()->isVisible());
        QVERIFY(!error->isVisible());
        QCOMPARE(chat->composer()->toPlainText(), u"Half a sentence"_s);
        QCOMPARE(notices(), QStringList{notice});
        down = false;
        channel->deliver(u"ticket_updated"_s, {{u"ticketId"_s, u"t1"_s}});
        QTRY_VERIFY(notices().isEmpty());
    }

    // A send whose reply failed (late or lost) while its message reached the backend: once the
    // message is there (its echo, or a reload that shows it) no error stays about it, the bubble
    // shows once and the backend holds it once.
    void noticesOfMessagesThatArrivedAreTakenBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("echo before the reply timed out") << u"echo first"_s;
        QTest::newRow("reply timed out before the echo") << u"echo later"_s;
        QTest::newRow("reply lost, socket down: the reload shows it") << u"lost"_s;
    }
    void noticesOfMessagesThatArrivedAreTakenBack()
    {
        QFETCH(QString, how);
        TicketChatWidget* chat = openChat({u"USER"_s});
        QVERIFY(chat);
        const QString messages = u"/api/tickets/{id}/messages"_s;
        const auto stored = [&] { return f->backend->data().tickets.find(ticketId)->value(u"messages"_s).toArray().size(); };
        const auto errors = [chat] {
            QStringList shown;
            for (ToastCard* card : chat->window()->findChildren<ToastCard*>())
                if (!card->isClosing() && card->message().startsWith(u"Error sending message"_s)) shown << card->message();
            return shown;
        };
        const auto restore = qScopeGuard([&] {
            ApiService::setTimeoutForTesting(0);
            f->backend->clearOverrides();
        });
        standin::Override override;
        if (how == u"lost"_s) {
            QCOMPARE(standin::RealtimeEvents::dropSockets(*f->backend, standin::RealtimeEvents::Channel::Chat, app->userId), 1);
            QTRY_VERIFY(!WebSocketService::instance().isOpen());
            override.cutAfterBytes = 0;  // stored, and the connection drops before the answer
            f->backend->setOverride("POST", messages, override);
        } else {
            ApiService::setTimeoutForTesting(300);
            override.hold = true;
            override.handleOnRelease = how == u"echo later"_s;
            f->backend->overrideNext("POST", messages, override);
        }
        QTest::keyClicks(chat->composer(), u"Is anyone there?"_s);
        QTest::keyClick(chat->composer(), Qt::Key_Return);
        QTRY_VERIFY(!chat->conversation()->isSending());
        if (how == u"echo later"_s) {
            QTRY_COMPARE(errors().size(), 1);
            QCOMPARE(stored(), 0);
            f->backend->releaseHeld();
        }
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        QTRY_VERIFY(chat->conversation()->pending().isEmpty());
        QTRY_VERIFY(!chat->conversation()->isLoading());
        QTRY_VERIFY(errors().isEmpty());
        f->backend->releaseHeld();
        f->settle();
        QCOMPARE(chat->conversation()->messages().first().content, u"Is anyone there?"_s);
        QCOMPARE(chat->conversation()->messages().size(), 1);
        QCOMPARE(stored(), 1);
        QVERIFY(errors().isEmpty());
    }

    // A flood of read marks on a shown message of one's own: the tick turns blue with a repaint of
    // the list; the chat is not rendered again (its rows rebuilt and measured) for the marks.
    void readMarksRepaintTheListOnly()
    {
        QVERIFY(openChat({QStringLiteral("USER")}));
        auto channel = std::make_shared<FakeChannel>();
        const QString at = QStringLiteral("2026-03-02T08:00:00.000Z");
        const QJsonObject author{{QStringLiteral("id"), app->userId}, {QStringLiteral("email"), QStringLiteral("me@x")}, {QStringLiteral("name"), QStringLiteral("Me")}};
        QJsonArray messages;
        for (int i = 1; i <= 3; ++i)
            messages.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("m%1").arg(i)}, {QStringLiteral("content"), QStringLiteral("text %1").arg(i)},
                                        {QStringLiteral("isInternal"), false}, {QStringLiteral("ticketId"), QStringLiteral("t1")},
                                        {QStringLiteral("author"), author}, {QStringLiteral("attachments"), QJsonArray()},
                                        {QStringLiteral("readAt"), QJsonValue::Null}, {QStringLiteral("createdAt"), at}, {QStringLiteral("updatedAt"), at}});
        channel->ticket = QJsonObject{{QStringLiteral("id"), QStringLiteral("t1")}, {QStringLiteral("title"), QStringLiteral("Printer")},
                                      {QStringLiteral("description"), QStringLiteral("Jams")}, {QStringLiteral("status"), QStringLiteral("OPEN")},
                                      {QStringLiteral("priority"), QStringLiteral("HIGH")}, {QStringLiteral("category"), QStringLiteral("BUG")},
                                      {QStringLiteral("createdBy"), author}, {QStringLiteral("messages"), messages},
                                      {QStringLiteral("createdAt"), at}, {QStringLiteral("updatedAt"), at}};
        TicketChatWidget::Options options;
        options.channel = channel;
        auto* chat = new TicketChatWidget(QStringLiteral("t1"), options, &app->window);
        app->window.layout()->addWidget(chat);
        chat->show();
        QTRY_VERIFY(chat->conversation()->ticket() && !chat->conversation()->isLoading() && chat->conversationView()->isVisible());
        QTRY_VERIFY(!chat->conversationView()->visualRect(chat->conversationView()->model()->index(
                        chat->conversationView()->conversationModel()->rowOfMessage(QStringLiteral("m3")), 0)).isEmpty());
        QCoreApplication::processEvents();
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint) ++count;
                return false;
            }
        } paints;
        chat->conversationView()->viewport()->installEventFilter(&paints);
        ConversationModel* model = chat->conversationView()->conversationModel();
        QSignalSpy rebuilt(model, &QAbstractItemModel::dataChanged);
        const QDateTime readAt(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        for (int i = 0; i < 500; ++i)
            channel->deliver(QStringLiteral("message_read"), {{QStringLiteral("ticketId"), QStringLiteral("t1")}, {QStringLiteral("messageId"), QStringLiteral("m3")},
                                                              {QStringLiteral("readAt"), readAt.addMSecs(i).toString(Qt::ISODateWithMs)}});
        QCOMPARE(chat->conversation()->messages().at(2).readAt, readAt.addMSecs(499));
        QTRY_VERIFY(paints.count > 0);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        QCOMPARE(rebuilt.count(), 0);
    }

    // Keys typed at machine speed into a long text go in as typed; another key after them
    // (Backspace) acts after them, and Enter sends the whole text.
    void keysTypedIntoALongTextGoInAsTyped()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        WrappingTextEdit* composer = chat->composer();
        QString start;
        while (start.size() < 5000) start += QStringLiteral("typing at machine speed ");
        composer->setPlainText(start);
        composer->moveCursorToEnd();
        composer->setFocus();
        QString typed;
        while (typed.size() < 200) typed += QStringLiteral("more words ");
        QTest::keyClicks(composer, typed);
        QTRY_COMPARE(composer->toPlainText(), start + typed);
        QTest::keyClicks(composer, QStringLiteral("xyz"));
        QTest::keyClick(composer, Qt::Key_Backspace);
        QCOMPARE(composer->toPlainText(), start + typed + QStringLiteral("xy"));
        QTest::keyClicks(composer, QStringLiteral("!"));
        QTest::keyClick(composer, Qt::Key_Return);
        QTRY_COMPARE(f->backend->countRequests("POST", QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages")), 1);
        QTRY_VERIFY(composer->toPlainText().isEmpty());
        const QList<TicketMessage>& shown = chat->conversation()->messages();
        QTRY_VERIFY(std::any_of(shown.cbegin(), shown.cend(), [&](const TicketMessage& m) { return m.content.endsWith(QStringLiteral("more words xy!")); }));
    }

    // Every control the mouse can use in the chat (the voice-note button among them) is reached
    // with Tab from the message field.
    void everyControlIsReachedWithTab()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        QSet<QWidget*> clickable;
        for (QWidget* w : chat->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->cursor().shape() == Qt::PointingHandCursor) clickable.insert(w);
        QVERIFY(clickable.contains(chat->findChild<QWidget*>(QStringLiteral("recordButton"))));
        chat->composer()->setFocus();
        QTRY_VERIFY(chat->composer()->hasFocus());
        for (int i = 0; i < 40 && !clickable.isEmpty(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) clickable.remove(w);
        }
        QStringList missed;
        for (QWidget* w : std::as_const(clickable)) missed << w->objectName() + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className());
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
    }

    // The emoji panel is made when it is first opened (a chat that never shows it does not pay for
    // its grid); a picked emoji goes into the message at the caret, and the button closes it again.
    void emojiPanelOpensOnDemand()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        QVERIFY(!chat->findChild<QWidget*>(QStringLiteral("emojiPanel")));
        chat->composer()->setPlainText(QStringLiteral("Thanks "));
        chat->composer()->moveCursorToEnd();
        auto* button = chat->findChild<QToolButton*>(QStringLiteral("chatEmoji"));
        QTest::mouseClick(button, Qt::LeftButton);
        auto* panel = chat->findChild<QWidget*>(QStringLiteral("emojiPanel"));
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        auto* grid = panel->findChild<QListWidget*>(QStringLiteral("emojiGrid"));
        QTabBar* tabs = panel->findChild<QTabBar*>(QStringLiteral("emojiTabs"));
        if (grid->count() == 0) tabs->setCurrentIndex(1);  // no recent ones yet: the first group
        QTRY_VERIFY(grid->count() > 50);
        QListWidgetItem* first = grid->item(0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(first).center());
        QCOMPARE(chat->composer()->toPlainText(), QStringLiteral("Thanks ") + first->text());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(chat->findChildren<QWidget*>(QStringLiteral("emojiPanel")).size(), 1);
    }

    // Reached with the keyboard, the message field shows the focus ring around it.
    void messageFieldShowsTheRing()
    {
        FocusRing ring;
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        QApplication::setActiveWindow(&app->window);
        auto* emoji = chat->findChild<QToolButton*>(QStringLiteral("chatEmoji"));
        emoji->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(emoji->hasFocus());
        for (int i = 0; i < 4 && !chat->composer()->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(chat->composer()->hasFocus());
        QTRY_VERIFY(ring.isShown());
        QVERIFY(ring.target() == chat->composer() || chat->composer()->isAncestorOf(ring.target()));
    }

    // The viewer takes the keyboard for its own keys (arrows, Esc): no ring goes round the whole
    // window's worth of it; its controls get one when Tab reaches them.
    void viewerDrawsNoRingRoundItself()
    {
        FocusRing ring;
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        QApplication::setActiveWindow(&app->window);
        const QString base = ApiConfig::baseUrl();
        MediaViewer* viewer = MediaViewer::open(chat, {{base + upload(png(), QStringLiteral("shot.png")), QStringLiteral("shot.png"), QStringLiteral("image/png")}}, 0);
        QVERIFY(viewer);
        QTRY_VERIFY(viewer->hasFocus());
        QApplication::processEvents();
        QVERIFY(!ring.isShown());
        QTest::keyClick(viewer, Qt::Key_Tab);
        QTRY_VERIFY(ring.isShown());
        QVERIFY(ring.target() != viewer);
    }

    // The conversation is one stop of Tab between the header and the composer. Reached, it shows
    // the ring round its newest part on show (the failed text's retry), in the ring's own colour,
    // and tells a screen reader its name and that part; the window's ring does not go round it.
    void tabReachesTheConversationsNewestPart()
    {
        FocusRing ring;
        TicketChatWidget* chat = openChatWithParts();
        QVERIFY(chat);
        ConversationView* view = chat->conversationView();
        auto* emoji = chat->findChild<QToolButton*>(u"chatEmoji"_s);
        emoji->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(emoji->hasFocus());
        QTest::keyClick(emoji, Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(currentAction(view), ChatHit::Action::retry);
        QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name), u"Conversation"_s);
        QVERIFY2(spokenFocus(view).startsWith(u"Not sent. Send again; "_s), qPrintable(spokenFocus(view)));
        QVERIFY(!ring.isShown() || ring.target() != view);
        // The ring: the focus colour just outside the part's edge.
        const std::optional<QRect> part = view->currentPartRect();
        QVERIFY(part);
        QImage shot = view->viewport()->grab().toImage();
        const QColor focus = ShellStyle::focusRingColor();
        const auto ringAt = [&](int x, int y) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = shot.pixelColor(x + dx, y);
                if (std::abs(c.red() - focus.red()) + std::abs(c.green() - focus.green()) + std::abs(c.blue() - focus.blue()) < 60) return true;
            }
            return false;
        };
        const int y = part->center().y();
        const int out = FocusRing::kGap + FocusRing::kWidth / 2;
        QVERIFY(ringAt(part->left() - out, y));
        QVERIFY(ringAt(part->right() + out, y));
        // On to the composer's first control, and back.
        QTest::keyClick(view, Qt::Key_Tab);
        QTRY_VERIFY(emoji->hasFocus());
        shot = view->viewport()->grab().toImage();
        QVERIFY(!ringAt(part->left() - out, y));
    }

    // Up and Down go from part to part across rows in reading order, Home and End to the first and
    // the last; each is said as what it is (a voice note with its times as shown).
    void arrowsMoveBetweenParts()
    {
        TicketChatWidget* chat = openChatWithParts();
        QVERIFY(chat);
        ConversationView* view = chat->conversationView();
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        using A = ChatHit::Action;
        const QList<std::pair<Qt::Key, A>> steps{{Qt::Key_Up, A::downloadAudio}, {Qt::Key_Up, A::toggleAudio}, {Qt::Key_Up, A::openAttachment},
                                                 {Qt::Key_Up, A::openAttachment}, {Qt::Key_Down, A::toggleAudio}, {Qt::Key_End, A::retry},
                                                 {Qt::Key_Home, A::openAttachment}, {Qt::Key_Down, A::toggleAudio}};
        QStringList walked;
        for (const auto& [key, expected] : steps) {
            QTest::keyClick(view, key);
            QCOMPARE(currentAction(view), expected);
            QVERIFY(view->currentPartRect());
            walked << spokenFocus(view).section(u"; "_s, 0, 0);
        }
        QCOMPARE(walked, (QStringList{u"Download note.m4a"_s, u"Play voice note, 00:00 of 00:00"_s, u"Open image shot.png"_s, u"Open image shot.png"_s,
                                      u"Play voice note, 00:00 of 00:00"_s, u"Not sent. Send again"_s, u"Open image shot.png"_s,
                                      u"Play voice note, 00:00 of 00:00"_s}));
    }

    // Enter and Space on a part do what a click on it does.
    void keysActOnTheCurrentPart_data()
    {
        QTest::addColumn<int>("part");  // ChatHit::Action
        QTest::addColumn<int>("key");
        QTest::newRow("Space on a voice note's play") << int(ChatHit::Action::toggleAudio) << int(Qt::Key_Space);
        QTest::newRow("Enter on a voice note's play") << int(ChatHit::Action::toggleAudio) << int(Qt::Key_Return);
        QTest::newRow("Enter on its download") << int(ChatHit::Action::downloadAudio) << int(Qt::Key_Return);
        QTest::newRow("Enter on a picture") << int(ChatHit::Action::openAttachment) << int(Qt::Key_Return);
        QTest::newRow("Enter on a failed text") << int(ChatHit::Action::retry) << int(Qt::Key_Return);
        QTest::newRow("Space on a failed text") << int(ChatHit::Action::retry) << int(Qt::Key_Space);
    }
    void keysActOnTheCurrentPart()
    {
        QFETCH(int, part);
        QFETCH(int, key);
        HeldMediaModule media;
        TicketChatWidget* chat = openChatWithParts();
        QVERIFY(chat);
        ConversationView* view = chat->conversationView();
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < 5 && int(currentAction(view)) != part; ++i) QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(int(currentAction(view)), part);
        QList<ChatMedia> downloads;
        connect(view, &ConversationView::downloadRequested, view, [&downloads](const ChatMedia& m) { downloads << m; });
        const QString messages = u"/api/tickets/"_s + ticketId + u"/messages"_s;
        const qsizetype posted = f->backend->countRequests("POST", messages);
        QTest::keyClick(view, Qt::Key(key));
        switch (ChatHit::Action(part)) {
        case ChatHit::Action::toggleAudio: {
            // The player is asked to play the note, as a click asks it.
            QVERIFY(view->conversationDelegate()->gettingReady);
            QVERIFY2(spokenFocus(view).startsWith(u"Voice note getting ready, 00:00 of 00:00"_s), qPrintable(spokenFocus(view)));
            media.load();
            QTRY_COMPARE(media.kit().players.size(), 1);
            ListingPlayer* player = media.kit().players.first();
            QCOMPARE(player->lastTransport(), u"play"_s);
            QCOMPARE(player->source().toString(), ApiConfig::baseUrl() + chat->conversation()->messages().at(1).attachments.first().fileUrl);
            player->report(MediaPlayer::State::playing);
            QTRY_VERIFY2(spokenFocus(view).startsWith(u"Pause voice note"_s), qPrintable(spokenFocus(view)));
            break;
        }
        case ChatHit::Action::downloadAudio:
            QCOMPARE(downloads.size(), 1);
            QCOMPARE(downloads.first().fileName, u"note.m4a"_s);
            break;
        case ChatHit::Action::openAttachment: {
            QTRY_COMPARE(PanelRoute::routesOf(&app->window).size(), 1);
            auto* viewer = app->window.findChild<MediaViewer*>();
            QVERIFY(viewer);
            QCOMPARE(viewer->page()->objectName(), u"viewerImage"_s);
            break;
        }
        case ChatHit::Action::retry:
            // Sent again; once its message is in, the keyboard is on the part next to it.
            QTRY_COMPARE(f->backend->countRequests("POST", messages), posted + 1);
            QTRY_VERIFY(chat->conversation()->pending().isEmpty());
            QTRY_COMPARE(currentAction(view), ChatHit::Action::downloadAudio);
            QVERIFY(view->hasFocus());
            break;
        default: QFAIL("no such part");
        }
        QCOMPARE(downloads.size(), part == int(ChatHit::Action::downloadAudio) ? 1 : 0);
    }

    // The keyboard stays on its part, on the same message, while rows come and go around it: a live
    // message arrives before the failed entry it is on (whose row moves down), a reload rebuilds them.
    void thePartStaysOnItsMessage()
    {
        TicketChatWidget* chat = openChatWithParts();
        QVERIFY(chat);
        ConversationView* view = chat->conversationView();
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(currentAction(view), ChatHit::Action::retry);
        const QString entryRow = view->currentPart()->row;
        const int rowsBefore = view->conversationModel()->rowCount();
        await(ApiService::instance().post(u"/api/tickets/"_s + ticketId + u"/messages"_s, JsonBody{{u"content"_s, u"A live one"_s}}));
        QTRY_COMPARE(view->conversationModel()->rowCount(), rowsBefore + 1);
        QCOMPARE(currentAction(view), ChatHit::Action::retry);
        QCOMPARE(view->currentPart()->row, entryRow);
        QVERIFY(view->currentPartRect());
        // Up from it skips the text and goes to the voice note.
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(currentAction(view), ChatHit::Action::downloadAudio);
        const QString noteRow = view->currentPart()->row;
        // A reload rebuilds every row: still on the note's download.
        await(chat->conversation()->load());
        QCOMPARE(view->currentPart()->row, noteRow);
        QCOMPARE(currentAction(view), ChatHit::Action::downloadAudio);
    }

    // A voice note recorded here shows its length, read from its file, once sent; a note that is not
    // on this machine shows none until it is played (it is not fetched to learn it).
    void ownVoiceNoteShowsItsLength()
    {
        TicketChatWidget* chat = openChatReadyToRecord();
        QVERIFY(chat);
        HeldRecorder& recorder = recorderModule->recorder();
        auto* button = chat->findChild<AudioRecordingButton*>(u"recordButton"_s);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_VERIFY(chat->conversation()->isRecording());
        f->clock.advance(3000);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_VERIFY(recorder.isStopping());
        recorder.finishStop(0, voiceNoteFile(3000));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        QTRY_VERIFY(chat->conversation()->pending().isEmpty());
        const QString elsewhere = upload(voiceNoteFile(5000), u"audio_1.m4a"_s);
        const QJsonArray attachments{QJsonObject{{u"fileName"_s, u"audio_1.m4a"_s}, {u"fileUrl"_s, elsewhere}, {u"fileSize"_s, 100}, {u"mimeType"_s, u"audio/mp4"_s}}};
        await(ApiService::instance().post(u"/api/tickets/"_s + ticketId + u"/messages"_s, JsonBody{{u"content"_s, QString()}, {u"attachments"_s, attachments}}));
        QTRY_COMPARE(chat->conversation()->messages().size(), 2);
        ConversationView* view = chat->conversationView();
        const auto said = [&](int message) {
            const int row = view->conversationModel()->rowOfMessage(chat->conversation()->messages().at(message).id);
            return view->conversationDelegate()->partText(row, {ChatHit::Action::toggleAudio, 0});
        };
        // (The rows follow the messages once the burst of live events is rendered.)
        QTRY_COMPARE(said(0), u"Play voice note, 00:00 of 00:03"_s);
        QTRY_COMPARE(said(1), u"Play voice note, 00:00 of 00:00"_s);
        view->viewport()->grab();
        QCOMPARE(f->backend->countRequests("GET", elsewhere), 0);
    }

    // What was typed and not sent survives the session: after signing in again as the same user,
    // the ticket's chat shows the failed text as not sent and the composer holds its text again;
    // nothing is sent until the person acts.
    void unsentTextSurvivesTheSession()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        const QString messages = QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages");
        f->backend->overrideNext("POST", messages, standin::Override{.status = 500});
        QTest::keyClicks(chat->composer(), QStringLiteral("Lost words"));
        QTest::keyClick(chat->composer(), Qt::Key_Return);
        QTRY_VERIFY(!chat->conversation()->pending().isEmpty() && chat->conversation()->pending().first().hasFailed);
        QTest::keyClicks(chat->composer(), QStringLiteral("Half a reply"));
        const QJsonObject ticket = chat->conversation()->ticket()->toJson().toObject();
        await(app->auth->logout());
        delete chat;  // the session's pages go
        await(app->auth->login(QStringLiteral("carla"), QStringLiteral("pw-carla")));
        const qsizetype posts = f->backend->countRequests("POST", messages);
        const qsizetype typing = f->backend->countRequests("POST", QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/typing"));

        QWidget* part = Registry::instance().parts(QString(support_parts::kTicketChat)).first()(
            support_parts::chatContext(ticket, false, true), &app->window);
        app->window.layout()->addWidget(part);
        part->show();
        chat = qobject_cast<TicketChatWidget*>(part);
        QTRY_VERIFY(!chat->conversation()->isLoading());
        QCOMPARE(chat->composer()->toPlainText(), QStringLiteral("Half a reply"));
        QCOMPARE(chat->conversation()->pending().size(), 1);
        QCOMPARE(chat->conversation()->pending().first().content, QStringLiteral("Lost words"));
        QVERIFY(chat->conversation()->pending().first().hasFailed);
        f->settle();
        QCOMPARE(f->backend->countRequests("POST", messages), posts);
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/typing")), typing);
    }

    // A voice note left unsent stays its user's until they sign out: an expiry keeps it (the chat
    // offers it again after signing in), a sign-out deletes it, and what others left on this
    // desktop account (another user, the same user of another backend) stays.
    void keptVoiceNotesGoWhenTheirUserSignsOut()
    {
        QTemporaryDir notes;
        voice_note_folder::setBaseForTesting(notes.path());
        const auto restore = qScopeGuard([] { voice_note_folder::setBaseForTesting({}); });
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        // Wired as the application's start wires it (the fixture's environment goes with the test).
        AuthProvider::addSessionServices(voice_note_folder::sessionServices());
        const QJsonObject ticket = chat->conversation()->ticket()->toJson().toObject();
        delete chat;
        const auto keep = [this](const voice_note_folder::Owner& owner) {
            const QString path = voice_note_folder::newRecordingPath(owner, ticketId);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write("m4a-bytes") <= 0) return QString();
            return path;
        };
        const QString mine = keep(voice_note_folder::ownerFor(app->userId));
        const QString theirs = keep(voice_note_folder::ownerFor(f->addUser(QStringLiteral("dora"))));
        const QString elsewhere = keep({QStringLiteral("http://127.0.0.9:7777"), app->userId});
        QVERIFY(!mine.isEmpty() && !theirs.isEmpty() && !elsewhere.isEmpty());
        // The notes the ticket's chat offers once it has loaded.
        const auto offered = [&] {
            QWidget* part = Registry::instance().parts(QString(support_parts::kTicketChat)).first()(
                support_parts::chatContext(ticket, false, true), &app->window);
            auto* opened = qobject_cast<TicketChatWidget*>(part);
            const bool loaded = opened && QTest::qWaitFor([opened] { return !opened->conversation()->isLoading(); }, 5000);
            QStringList paths;
            if (loaded)
                for (const PendingEntry& e : opened->conversation()->pending()) paths << e.filePath;
            delete part;
            return paths;
        };
        QCOMPARE(offered(), QStringList{mine});

        // The session expires: the note stays and is offered again after signing in.
        ApiService::sessionExpiredHook();
        QVERIFY(!app->auth->isSignedIn());
        QVERIFY(QFile::exists(mine));
        await(app->auth->login(QStringLiteral("carla"), QStringLiteral("pw-carla")));
        QCOMPARE(offered(), QStringList{mine});

        // Signed out: it is gone, and nothing is offered after signing in again.
        await(app->auth->logout());
        QVERIFY(!QFile::exists(mine));
        QVERIFY(QFile::exists(theirs));
        QVERIFY(QFile::exists(elsewhere));
        await(app->auth->login(QStringLiteral("carla"), QStringLiteral("pw-carla")));
        QCOMPARE(offered(), QStringList());
    }

    // The status's answer is late: past the time limit the look-up does not find it yet (unsure),
    // and the ticket takes it afterwards. Its note went out with it, so the note's dialog no longer
    // offers it as unsaved (confirming it again would send the same note a second time).
    void aNoteTakenAfterItsAnswerWasLateIsNotOfferedAgain()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("ADMIN")}, true);
        QVERIFY(chat);
        ApiService::setWriteTimeoutForTesting(1000);
        const auto restore = qScopeGuard([] { ApiService::setWriteTimeoutForTesting(0); });
        standin::Override held;
        held.hold = true;
        held.handleOnRelease = true;
        f->backend->overrideNext("PATCH", QStringLiteral("/api/tickets/") + ticketId, held);
        auto* statusButton = chat->findChild<QToolButton*>(QStringLiteral("chatStatusMenu"));
        const auto choose = [&](int index) {
            QTest::mouseClick(statusButton, Qt::LeftButton);
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = chat->findChild<QMenu*>(QStringLiteral("chatStatusList"))));
            menu->actions().at(index)->trigger();
        };
        choose(4);  // Resolved
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = app->window.findChild<QWidget*>(QStringLiteral("closingNoteDialog"))));
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("closingNote"))->setPlainText(QStringLiteral("Cable replaced"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("closingConfirm")), Qt::LeftButton);
        QTRY_COMPARE(f->backend->heldCount(), qsizetype(1));
        // Past the limit: unsure, and the note is kept, as the ticket does not show the status yet.
        // The notice says it may have been done, as a warning like every page's.
        QTRY_VERIFY(!chat->conversation()->isUpdatingStatus());
        QVERIFY(userDraft(QStringLiteral("closingNote"), ticketId).read());
        ToastCard* unsure = nullptr;
        QTRY_VERIFY((unsure = app->window.findChild<ToastCard*>()));
        QCOMPARE(unsure->type(), ToastType::warning);
        f->backend->releaseHeld();
        QTRY_VERIFY(chat->conversation()->isFinished());
        QTRY_VERIFY(!userDraft(QStringLiteral("closingNote"), ticketId).read());
        QCOMPARE(f->backend->countRequests("PATCH", QStringLiteral("/api/tickets/") + ticketId), 1);
        // Closed from Resolved asks for a note again: an empty one.
        choose(5);
        QTRY_VERIFY((dialog = app->window.findChild<QWidget*>(QStringLiteral("closingNoteDialog"))));
        QCOMPARE(dialog->findChild<QPlainTextEdit*>(QStringLiteral("closingNote"))->toPlainText(), QString());
        QVERIFY(!dialog->findChild<DraftNotice*>());
    }

    void statusMenuResolvesWithANote()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("ADMIN")}, true);
        QVERIFY(chat);
        auto* statusButton = chat->findChild<QToolButton*>(QStringLiteral("chatStatusMenu"));
        QVERIFY(statusButton->isVisible());
        QTest::mouseClick(statusButton, Qt::LeftButton);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = chat->findChild<QMenu*>(QStringLiteral("chatStatusList"))));
        QCOMPARE(menu->actions().size(), 6);
        menu->actions().at(4)->trigger();  // Resolved
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = app->window.findChild<QWidget*>(QStringLiteral("closingNoteDialog"))));
        auto* note = dialog->findChild<QPlainTextEdit*>(QStringLiteral("closingNote"));
        auto* confirm = dialog->findChild<QPushButton*>(QStringLiteral("closingConfirm"));
        // Past the limit nothing is cut: the counter says by how much, and Confirm waits.
        note->setPlainText(QString(4100, QLatin1Char('x')));
        QCOMPARE(note->toPlainText().size(), 4100);
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("closingNoteCounter"))->text(),
                 QStringLiteral("100 character(s) over the limit  4100/4000"));
        QVERIFY(!confirm->isEnabled());
        note->setPlainText(QStringLiteral("  Cable replaced  "));
        QVERIFY(confirm->isEnabled());
        // Esc keeps the note: the dialog opens again with it.
        QTest::keyClick(note, Qt::Key_Escape);
        QTRY_VERIFY(!app->window.findChild<QWidget*>(QStringLiteral("closingNoteDialog")));
        QCOMPARE(f->backend->countRequests("PATCH", QStringLiteral("/api/tickets/") + ticketId), 0);
        QTest::mouseClick(statusButton, Qt::LeftButton);
        QTRY_VERIFY((menu = chat->findChild<QMenu*>(QStringLiteral("chatStatusList"))));
        menu->actions().at(4)->trigger();
        QTRY_VERIFY((dialog = app->window.findChild<QWidget*>(QStringLiteral("closingNoteDialog"))));
        note = dialog->findChild<QPlainTextEdit*>(QStringLiteral("closingNote"));
        QCOMPARE(note->toPlainText(), QStringLiteral("  Cable replaced  "));
        QVERIFY(dialog->findChild<DraftNotice*>());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("closingConfirm")), Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("PATCH", QStringLiteral("/api/tickets/") + ticketId), 1);
        const QJsonObject body = f->backend->lastRequest("PATCH")->jsonObject();
        QCOMPARE(body.value(QStringLiteral("status")).toString(), QStringLiteral("RESOLVED"));
        QCOMPARE(body.value(QStringLiteral("resolutionNote")).toString(), QStringLiteral("Cable replaced"));
        QTRY_VERIFY(chat->conversation()->isFinished());
        QTRY_VERIFY(!chat->composer()->isEnabled());
        QCOMPARE(chat->composer()->placeholderText(), QStringLiteral("Ticket closed"));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);  // the note, as a message
        QTRY_VERIFY(!userDraft(QStringLiteral("closingNote"), ticketId).read());  // taken: not kept
        // Another status from a finished one: at once, without the dialog.
        QTest::mouseClick(statusButton, Qt::LeftButton);
        QTRY_VERIFY((menu = chat->findChild<QMenu*>(QStringLiteral("chatStatusList"))));
        menu->actions().at(2)->trigger();  // Waiting User
        QTRY_COMPARE(f->backend->countRequests("PATCH", QStringLiteral("/api/tickets/") + ticketId), 2);
        QTRY_VERIFY(chat->composer()->isEnabled());
    }

    void pickerLimitsAndSending()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        auto picker = std::make_shared<FakeFilePicker>();
        platform::PluginRegistry::instance().add(picker);
        QTemporaryDir folder;
        const QString big = folder.filePath(QStringLiteral("huge.png"));
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(31457281));  // sparse: nothing is read to know its size
        }
        const QString small = folder.filePath(QStringLiteral("photo.png"));
        {
            QFile file(small);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(png());
        }
        QTest::keyClicks(chat->composer(), QStringLiteral("see attached"));
        QTest::mouseClick(chat->findChild<QToolButton*>(QStringLiteral("chatAttach")), Qt::LeftButton);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = app->window.findChild<QWidget*>(QStringLiteral("attachmentPicker"))));
        picker->answer = {big};
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("attach_Image")), Qt::LeftButton);
        QTRY_VERIFY(toasts(&app->window).contains(QStringLiteral("File too large. Maximum size is 30MB")));
        QVERIFY(!static_cast<PanelRoute*>(dialog)->isClosing());
        picker->answer = {};  // cancelled: still open, nothing handed over
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("attach_Image")), Qt::LeftButton);
        QCOMPARE(picker->calls, 2);
        QVERIFY(!static_cast<PanelRoute*>(dialog)->isClosing());
        picker->answer = {small};
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("attach_Image")), Qt::LeftButton);
        QTRY_COMPARE(chat->conversation()->pending().size() + chat->conversation()->messages().size(), 1);
        QCOMPARE(chat->composer()->toPlainText(), QString());
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        const TicketMessage& sent = chat->conversation()->messages().first();
        QCOMPARE(sent.content, QStringLiteral("see attached"));
        QCOMPARE(sent.attachments.first().fileName, QStringLiteral("photo.png"));
        QTRY_VERIFY(chat->conversation()->pending().isEmpty());
    }

    void gifFromTheServiceOnThisMachine()
    {
        GifStandIn gifs;
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        auto* gifButton = chat->findChild<QToolButton*>(QStringLiteral("chatGif"));
        QVERIFY(gifButton->isVisible());
        QTest::keyClicks(chat->composer(), QStringLiteral("like this "));
        QTest::mouseClick(gifButton, Qt::LeftButton);
        QListWidget* grid = nullptr;
        QTRY_VERIFY((grid = app->window.findChild<QListWidget*>(QStringLiteral("gifGrid"))) && grid->count() == 2);
        QCOMPARE(gifs.server.lastRequest("GET", QStringLiteral("/v1/gifs/trending"))->queryValue(QStringLiteral("rating")), QStringLiteral("g"));
        QTRY_VERIFY(!grid->item(0)->icon().isNull());  // the preview, from the service's host
        grid->itemClicked(grid->item(0));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        const TicketMessage& m = chat->conversation()->messages().first();
        QCOMPARE(m.content, QStringLiteral("like this "));
        QCOMPARE(m.attachments.first().fileName, QStringLiteral("giphy.gif"));
        QVERIFY(m.attachments.first().fileUrl.startsWith(gifs.server.origin().toString()));
        QCOMPARE(chat->composer()->toPlainText(), QString());
    }

    // A GIF plays, in its bubble and in the viewer.
    void gifsPlay()
    {
        GifStandIn gifs;
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.resize(880, 620);
        const QString url = gifs.server.origin().toString() + QStringLiteral("/media/cat.gif");
        await(ApiService::instance().post(QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"),
                                          JsonBody{{QStringLiteral("content"), QString()},
                                                   {QStringLiteral("attachments"),
                                                    QJsonArray{QJsonObject{{QStringLiteral("fileName"), QStringLiteral("giphy.gif")},
                                                                           {QStringLiteral("fileUrl"), url},
                                                                           {QStringLiteral("fileSize"), 0},
                                                                           {QStringLiteral("mimeType"), QStringLiteral("image/gif")}}}}}));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        ConversationView* view = chat->conversationView();
        QApplication::processEvents();
        const int row = view->conversationModel()->rowOfMessage(chat->conversation()->messages().first().id);
        const ConversationDelegate::Layout& bubble = view->conversationDelegate()->layout(row, view->viewport()->width());
        QCOMPARE(bubble.boxes.size(), 1);
        const QPoint middle = bubble.boxes.first().rect.center() + view->visualRect(view->conversationModel()->index(row, 0)).topLeft();
        QSet<QString> inBubble;
        QTRY_VERIFY(sawBothFrames(inBubble, view->viewport()->grab().toImage().pixelColor(middle)));
        MediaViewer* viewer = MediaViewer::open(chat, {{url, QStringLiteral("giphy.gif"), QStringLiteral("image/gif")}}, 0);
        QVERIFY(viewer);
        QSet<QString> inViewer;
        QTRY_VERIFY(sawBothFrames(inViewer, viewer->page()->grab().toImage().pixelColor(viewer->page()->rect().center())));
    }

    void gifButtonHiddenWithoutKey()
    {
        GifSearch::setConfigForTesting({QString(), QStringLiteral("https://unused.example"), QString()});
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        GifSearch::setConfigForTesting({});
        QVERIFY(chat);
        QVERIFY(!chat->findChild<QToolButton*>(QStringLiteral("chatGif"))->isVisible());
    }

    // Older pages join one per scroll to the top: laying out a page that joined is no scroll, so
    // opening a long conversation shows only the newest page.
    void olderPagesJoinOnePerScroll()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("USER")});
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Long one")},
                                                     {QStringLiteral("description"), QStringLiteral("Many replies")}}));
        ticketId = created.value(QStringLiteral("id")).toString();
        QJsonObject* stored = f->backend->data().tickets.find(ticketId);
        QJsonArray list;
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3);
        for (int i = 0; i < 120; ++i) {
            const QString at = start.addSecs(i * 600).toString(Qt::ISODateWithMs);
            list.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("lm%1").arg(i)}, {QStringLiteral("content"), QStringLiteral("Reply %1").arg(i)},
                                    {QStringLiteral("isInternal"), false}, {QStringLiteral("ticketId"), ticketId},
                                    {QStringLiteral("authorId"), app->userId}, {QStringLiteral("attachments"), QJsonArray()},
                                    {QStringLiteral("readAt"), at}, {QStringLiteral("createdAt"), at}, {QStringLiteral("updatedAt"), at}});
        }
        stored->insert(QStringLiteral("messages"), list);
        app->window.resize(900, 700);
        const QList<PartFactory> parts = Registry::instance().parts(QString(support_parts::kTicketChat));
        auto* chat = qobject_cast<TicketChatWidget*>(parts.first()(support_parts::chatContext(*stored, false, true), &app->window));
        QVERIFY(chat);
        app->window.layout()->addWidget(chat);
        chat->show();
        QTRY_VERIFY(!chat->conversation()->isLoading() && chat->conversationView()->isVisible());
        QTRY_VERIFY(chat->conversationView()->isAtNewest());
        QApplication::processEvents();
        QCOMPARE(chat->conversation()->messages().size(), 50);
        QVERIFY(chat->conversation()->hasMoreMessages());
        QScrollBar* bar = chat->conversationView()->verticalScrollBar();
        const QString newest = QStringLiteral("Reply 119");
        QCOMPARE(chat->conversation()->messages().last().content, newest);
        for (const int shown : {100, 120}) {
            bar->setValue(0);  // to the oldest shown
            QCOMPARE(chat->conversation()->messages().size(), shown);
            QApplication::processEvents();
            QCOMPARE(chat->conversation()->messages().size(), shown);
            // The place stays on the message that was at the top, clear of the top's band.
            QVERIFY(bar->value() > ConversationView::kLoadMoreDistance);
        }
        QVERIFY(!chat->conversation()->hasMoreMessages());
        QCOMPARE(chat->conversation()->messages().first().content, QStringLiteral("Reply 0"));
    }

    // A storm of socket frames on an open chat: live messages join below the rows already shown
    // (never a reset of the whole list), read marks and typing toggles of one burst repaint once,
    // and a storm of changes reloads the ticket twice more, not once per frame.
    void stormsChangeRowsInPlace()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        ConversationModel* model = chat->conversationView()->conversationModel();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy repaints(model, &QAbstractItemModel::dataChanged);
        constexpr int kFrames = 1500;  // every tenth a new message, the rest read marks and typing
        const QDateTime start = QDateTime::currentDateTimeUtc();
        const auto frameAt = [&](int i) {
            QJsonObject data{{QStringLiteral("ticketId"), ticketId}};
            QString type;
            if (i % 10 == 9) {
                type = QStringLiteral("ticket_message");
                const QString at = start.addSecs(i).toString(Qt::ISODateWithMs);
                data.insert(QStringLiteral("id"), QStringLiteral("live%1").arg(i));
                data.insert(QStringLiteral("content"), QStringLiteral("Live %1").arg(i));
                data.insert(QStringLiteral("isInternal"), false);
                data.insert(QStringLiteral("author"), QJsonObject{{QStringLiteral("id"), QStringLiteral("staff")}, {QStringLiteral("email"), QStringLiteral("staff@x")},
                                                                         {QStringLiteral("name"), QStringLiteral("Sofia")}});
                data.insert(QStringLiteral("attachments"), QJsonArray());
                data.insert(QStringLiteral("readAt"), QJsonValue::Null);
                data.insert(QStringLiteral("createdAt"), at);
                data.insert(QStringLiteral("updatedAt"), at);
            } else if (i % 2) {
                type = QStringLiteral("user_typing");
                data.insert(QStringLiteral("isTyping"), i % 4 == 3);
            } else {
                type = QStringLiteral("message_read");
                data.insert(QStringLiteral("messageId"), QStringLiteral("live%1").arg(i / 10 * 10 - 1));
                data.insert(QStringLiteral("readAt"), start.addSecs(i).toString(Qt::ISODateWithMs));
            }
            return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("data"), data}};
        };
        QCOMPARE(standin::RealtimeEvents::floodChat(*f->backend, {app->userId}, kFrames, frameAt), kFrames);
        QTRY_COMPARE(chat->conversation()->messages().size(), kFrames / 10);
        QTRY_VERIFY(model->rowOfMessage(QStringLiteral("live%1").arg(kFrames - 1)) >= 0);
        QCOMPARE(resets.count(), 0);
        QVERIFY2(repaints.count() < kFrames / 5, qPrintable(QString::number(repaints.count())));  // not one per frame

        const int gets = f->backend->countRequests("GET", QStringLiteral("/api/tickets/") + ticketId);
        QVERIFY(!chat->conversation()->otherTyping());
        const auto changes = [&](int i) {
            const bool last = i == 499;  // then the other side types: every frame before it has arrived
            QJsonObject data{{QStringLiteral("ticketId"), ticketId}};
            if (last) data.insert(QStringLiteral("isTyping"), true);
            return QJsonObject{{QStringLiteral("type"), last ? QStringLiteral("user_typing") : QStringLiteral("ticket_updated")},
                               {QStringLiteral("data"), data}};
        };
        QCOMPARE(standin::RealtimeEvents::floodChat(*f->backend, {app->userId}, 500, changes), 500);
        QTRY_VERIFY(chat->conversation()->otherTyping());
        QTRY_VERIFY(!chat->conversation()->liveReloads().isRunning());
        const int reloads = f->backend->countRequests("GET", QStringLiteral("/api/tickets/") + ticketId) - gets;
        QVERIFY2(reloads >= 1 && reloads <= 4, qPrintable(QString::number(reloads)));
    }

    // The message read at the top of a long conversation (long texts, Arabic ones, pictures and
    // voice notes) stays at the top when the window is made smaller and larger again (texts wrap
    // into more lines and less is shown), when messages arrive below, when the language turns to
    // Arabic and when the theme changes; at the newest message, the newest stays in view.
    void thePlaceReadStays_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("atNewest");
        for (const bool newest : {false, true})
            for (const char* change : {"resize", "messages", "Arabic", "theme"})
                QTest::addRow("%s%s", change, newest ? ", at the newest" : ", in the middle") << QString::fromLatin1(change) << newest;
    }
    void thePlaceReadStays()
    {
        QFETCH(QString, change);
        QFETCH(bool, atNewest);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("USER")});
        ThemeProvider theme;
        ThemeProvider::setCurrent(&theme);
        const auto restore = qScopeGuard([] {
            L10n::setLanguage(QStringLiteral("en"));
            ThemeProvider::setCurrent(nullptr);
        });
        new ThemeApplier(theme, &app->window);
        const QString agent = f->addUser(QStringLiteral("Sofia Support"), {QStringLiteral("SUPPORT")});
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Projector keeps flickering")},
                                                     {QStringLiteral("description"), QStringLiteral("A long conversation")}}));
        ticketId = created.value(QStringLiteral("id")).toString();
        const QString flicker = QStringLiteral("The projector in room B flickers every few minutes, then goes dark for a second and comes "
                                               "back. We changed the cable, tried another laptop and set the refresh rate to 60 Hz. ");
        const QString arabic = QStringLiteral("جهاز العرض في الغرفة ب يومض كل بضع دقائق ثم يعود. ");
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-3600);
        const auto messageAt = [&](int i, const QString& author) {
            QJsonArray files;
            QString text = i % 3 == 0 ? flicker.repeated(1 + i % 4) : i % 7 == 0 ? arabic.repeated(3) : QStringLiteral("Note %1.").arg(i);
            const auto file = [&](const QString& name, const QString& mime) {
                return QJsonObject{{QStringLiteral("id"), name}, {QStringLiteral("fileName"), name},
                                   {QStringLiteral("fileUrl"), QStringLiteral("/uploads/attachments/") + name}, {QStringLiteral("fileSize"), 4096},
                                   {QStringLiteral("mimeType"), mime}, {QStringLiteral("duration"), 4000},
                                   {QStringLiteral("uploadedById"), author}, {QStringLiteral("createdAt"), QStringLiteral("2026-03-02T09:00:00.000Z")}};
            };
            if (i % 25 == 0) files.append(file(QStringLiteral("panel%1.png").arg(i), QStringLiteral("image/png")));
            if (i % 40 == 0) {
                files = {file(QStringLiteral("audio_%1.m4a").arg(i), QStringLiteral("audio/mp4"))};
                text.clear();
            }
            const QString at = start.addSecs(i * 10).toString(Qt::ISODateWithMs);
            return QJsonObject{{QStringLiteral("id"), QStringLiteral("pm%1").arg(i)}, {QStringLiteral("content"), text},
                               {QStringLiteral("isInternal"), false}, {QStringLiteral("ticketId"), ticketId},
                               {QStringLiteral("author"), QJsonObject{{QStringLiteral("id"), author}, {QStringLiteral("email"), author},
                                                                      {QStringLiteral("name"), author}}},
                               {QStringLiteral("authorId"), author}, {QStringLiteral("attachments"), files},
                               {QStringLiteral("readAt"), at}, {QStringLiteral("createdAt"), at}, {QStringLiteral("updatedAt"), at}};
        };
        QJsonObject* stored = f->backend->data().tickets.find(ticketId);
        QJsonArray list;
        for (int i = 0; i < 150; ++i) list.append(messageAt(i, i % 2 ? agent : app->userId));
        stored->insert(QStringLiteral("messages"), list);
        app->window.resize(1920, 1080);
        const QList<PartFactory> parts = Registry::instance().parts(QString(support_parts::kTicketChat));
        auto* chat = qobject_cast<TicketChatWidget*>(parts.first()(support_parts::chatContext(*stored, false, true), &app->window));
        QVERIFY(chat);
        app->window.layout()->addWidget(chat);
        chat->show();
        QTRY_VERIFY(!chat->conversation()->isLoading() && chat->conversationView()->isVisible());
        ConversationView* view = chat->conversationView();
        QTRY_VERIFY(view->isAtNewest());
        QScrollBar* bar = view->verticalScrollBar();
        const auto topKey = [view] {
            return view->conversationModel()->row(view->indexAt(QPoint(view->viewport()->width() / 2, 0)).row()).key;
        };
        const auto newestShown = [view] {
            const int last = view->conversationModel()->rowCount() - 1;
            return view->isAtNewest() && view->viewport()->rect().contains(view->visualRect(view->conversationModel()->index(last)));
        };
        if (!atNewest) bar->setValue(bar->maximum() / 2);
        QApplication::processEvents();
        const QString read = topKey();
        QVERIFY(!read.isEmpty());
        const auto placeKept = [&] {
            QApplication::processEvents();
            if (atNewest) QTRY_VERIFY(newestShown());
            else QTRY_COMPARE(topKey(), read);
        };
        if (change == QLatin1String("resize")) {
            for (const QSize size : {QSize(900, 700), QSize(600, 520), QSize(1920, 1080)}) {
                app->window.resize(size);
                placeKept();
                if (QTest::currentTestFailed()) return;
            }
        } else if (change == QLatin1String("messages")) {
            for (int i = 150; i < 153; ++i) {
                QJsonObject frame = messageAt(i, agent);
                frame.remove(QStringLiteral("authorId"));
                standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, QStringLiteral("ticket_message"), {{QStringLiteral("data"), frame}});
            }
            QTRY_COMPARE(chat->conversation()->messages().last().id, QStringLiteral("pm152"));
            placeKept();
        } else if (change == QLatin1String("Arabic")) {
            L10n::setLanguage(QStringLiteral("ar"));
            placeKept();
            if (QTest::currentTestFailed()) return;
            L10n::setLanguage(QStringLiteral("en"));
            placeKept();
        } else {
            theme.toggleTheme();
            placeKept();
        }
        QCOMPARE(view->isAtNewest(), atNewest);
    }

    // In the ticket drawer the drawer's header names the ticket and its status: the conversation
    // below shows no second title, status or status menu. Beside a list it keeps its own.
    void headerOnlyWhereTheHostHasNone_data()
    {
        QTest::addColumn<bool>("inDrawer");
        QTest::newRow("ticket drawer") << true;
        QTest::newRow("beside the inbox") << false;
    }
    void headerOnlyWhereTheHostHasNone()
    {
        QFETCH(bool, inDrawer);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("ADMIN")});
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Badge printer offline")},
                                                     {QStringLiteral("description"), QStringLiteral("Lobby")}}));
        ticketId = created.value(QStringLiteral("id")).toString();
        QWidget* host = nullptr;
        if (inDrawer) {
            host = new TicketDetailDrawerContent(ticketId, {}, &app->window);
        } else {
            const QList<PartFactory> parts = Registry::instance().parts(QString(support_parts::kTicketChat));
            host = parts.first()(support_parts::chatContext(created, true, true), &app->window);
        }
        app->window.layout()->addWidget(host);
        host->show();
        TicketChatWidget* chat = nullptr;
        QTRY_VERIFY((chat = host->findChild<TicketChatWidget*>()) || (chat = qobject_cast<TicketChatWidget*>(host)));
        QTRY_VERIFY(!chat->conversation()->isLoading() && chat->conversationView()->isVisible());
        const auto shownTitles = [&] {
            int n = 0;
            for (QWidget* w : host->findChildren<QWidget*>()) {
                if (!w->isVisible()) continue;
                if (auto* elided = qobject_cast<ElidedLabel*>(w)) n += elided->fullText() == QStringLiteral("Badge printer offline");
                else if (auto* label = qobject_cast<QLabel*>(w)) n += label->text() == QStringLiteral("Badge printer offline");
            }
            return n;
        };
        QCOMPARE(shownTitles(), 1);
        QCOMPARE(chat->findChild<QWidget*>(QStringLiteral("chatHeader"))->isVisible(), !inDrawer);
        QCOMPARE(chat->findChild<QWidget*>(QStringLiteral("chatStatus"))->isVisible(), !inDrawer);
        QCOMPARE(chat->findChild<QWidget*>(QStringLiteral("chatStatusMenu"))->isVisible(), !inDrawer);
        // The composer stays in both.
        QVERIFY(chat->composer()->isVisible());
    }

    void viewersOpenEachKind()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        const QString base = ApiConfig::baseUrl();
        QList<ChatMedia> items{{base + upload(png(800, 600), QStringLiteral("shot.png")), QStringLiteral("shot.png"), QStringLiteral("image/png")},
                               {base + upload(pdf(), QStringLiteral("invoice.pdf")), QStringLiteral("invoice.pdf"), QStringLiteral("application/pdf")},
                               {base + upload(QByteArray("PK\x03\x04"), QStringLiteral("logs.zip")), QStringLiteral("logs.zip"), QStringLiteral("application/zip")}};
        MediaViewer* viewer = MediaViewer::open(chat, items, 0);
        QVERIFY(viewer);
        QCOMPARE(viewer->page()->objectName(), QStringLiteral("viewerImage"));
        QTest::keyClick(viewer, Qt::Key_Right);
        QCOMPARE(viewer->page()->objectName(), QStringLiteral("viewerPdf"));
        QTRY_VERIFY(viewer->findChild<QWidget*>(QStringLiteral("viewerPdfView")));
        QTest::keyClick(viewer, Qt::Key_Right);
        QCOMPARE(viewer->page()->objectName(), QStringLiteral("viewerFile"));
        QTest::keyClick(viewer, Qt::Key_Right);  // the last stays
        QCOMPARE(viewer->index(), 2);
        QTest::keyClick(viewer, Qt::Key_Left);
        QCOMPARE(viewer->index(), 1);
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(PanelRoute::routesOf(&app->window).isEmpty());
    }

    // When the ticket is closed while the person types, the keyboard stays in the conversation:
    // the disabled field does not hand it on to the header's bell.
    void closingKeepsTheKeyboardInTheChat()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        QApplication::setActiveWindow(&app->window);
        // Something after the chat in the window's Tab order, as the header's bell is.
        auto* next = new QToolButton(&app->window);
        next->setObjectName(QStringLiteral("nextInWindow"));
        app->window.layout()->addWidget(next);
        next->show();
        chat->composer()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chat->composer()->hasFocus());
        QTest::keyClicks(chat->composer(), QStringLiteral("Still there?"));
        f->backend->data().tickets.find(ticketId)->insert(QStringLiteral("status"), QStringLiteral("CLOSED"));
        await(chat->conversation()->load());
        QTRY_VERIFY(!chat->composer()->isEnabled());
        QVERIFY(QApplication::focusWidget());
        QVERIFY2(chat == QApplication::focusWidget() || chat->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }

    // Until sound is captured the pill says that the microphone is getting ready; then its clock runs.
    void pillWaitsForTheMicrophone()
    {
        QWidget composer;
        composer.resize(600, 64);
        auto* row = new QHBoxLayout(&composer);
        row->addStretch(1);
        auto* button = new AudioRecordingButton(&composer);
        row->addWidget(button);
        composer.show();
        button->setRecording(true, 0, false);
        QCOMPARE(button->pillText(), QStringLiteral("Microphone getting ready…"));
        button->setRecording(true, 0, true);
        QCOMPARE(button->pillText(), QStringLiteral("00:00"));
        button->setRecording(true, 7, true);
        QCOMPARE(button->pillText(), QStringLiteral("00:07"));
    }

    // Held by the keyboard, the display server's repeat of the key may reach the button as a
    // release and a press with one time, not marked as a repeat: the button stays held, and the
    // note is let go once, at the real release.
    void aKeysRepeatKeepsTheButtonHeld()
    {
        QWidget composer;
        auto* row = new QHBoxLayout(&composer);
        auto* button = new AudioRecordingButton(&composer);
        row->addWidget(button);
        int starts = 0, stops = 0;
        button->onStart = [&] {
            ++starts;
            button->setRecording(true, 0);
        };
        button->onStop = [&] {
            ++stops;
            button->setRecording(false, 0);
        };
        composer.show();
        const auto key = [button](QEvent::Type type, quint64 at) {
            QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, u" "_s);
            event.setTimestamp(at);
            QApplication::sendEvent(button, &event);
        };
        const quint64 now = quint64(QDeadlineTimer::current().deadline());
        key(QEvent::KeyPress, now);
        QTRY_COMPARE(starts, 1);
        for (quint64 repeat = 1; repeat <= 3; ++repeat) {
            key(QEvent::KeyRelease, now + 600 + repeat * 40);
            key(QEvent::KeyPress, now + 600 + repeat * 40);
        }
        QVERIFY(button->isHeld());
        QVERIFY(button->isRecording());
        QCOMPARE(stops, 0);
        key(QEvent::KeyRelease, now + 900);
        QTRY_COMPARE(stops, 1);
        QCOMPARE(starts, 1);
        QVERIFY(!button->isHeld());
    }

    // The chat opens, shows its conversation and takes keys while the recorder is still far from
    // ready: its module not loaded yet (loaded off the window's thread, never on it), or loaded
    // with a sound system that never answers. The microphone button says it is getting ready; held
    // meanwhile, its pill says so and nothing is recorded.
    void chatOpensWhileTheMicrophoneGetsReady_data()
    {
        QTest::addColumn<bool>("moduleLoads");
        QTest::newRow("module never loads") << false;
        QTest::newRow("recorder never ready") << true;
    }
    void chatOpensWhileTheMicrophoneGetsReady()
    {
        QFETCH(bool, moduleLoads);
        TicketChatWidget* chat = openChat({u"USER"_s}, false, true);
        QVERIFY(chat);
        if (moduleLoads) {
            recorderModule->load();
            QTRY_COMPARE(recorderModule->recorder().prepared, 1);
        }
        QVERIFY(!recorderModule->madeBeforeLoaded());
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        QApplication::setActiveWindow(&app->window);
        QVERIFY(chat->conversationView()->isVisible());
        QVERIFY(chat->conversationView()->model()->rowCount() > 0);
        chat->composer()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(chat->composer()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), u"hello"_s);
        QCOMPARE(chat->composer()->toPlainText(), u"hello"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        auto* button = chat->findChild<AudioRecordingButton*>(u"recordButton"_s);
        QTRY_VERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), u"Microphone getting ready…"_s);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_VERIFY(button->showsPill());
        QCOMPARE(button->pillText(), u"Microphone getting ready…"_s);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(24, 24));
        QVERIFY(!button->showsPill());
        QVERIFY(!chat->conversation()->isRecording());
        QVERIFY(recorderModule->recorder().started.isEmpty());
        QVERIFY(!recorderModule->madeBeforeLoaded());
    }

    // Held while the microphone gets ready, the button records once it is ready. Let go, the
    // pill's clock stops at once and the pill says that the note is being finished, until the
    // recorder hands it over.
    void heldButtonRecordsOnceReadyAndSaysWhenItFinishes()
    {
        TicketChatWidget* chat = openChat({u"USER"_s}, false, true);
        QVERIFY(chat);
        recorderModule->load();
        HeldRecorder& recorder = recorderModule->recorder();
        QTRY_COMPARE(recorder.prepared, 1);
        auto* button = chat->findChild<AudioRecordingButton*>(u"recordButton"_s);
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_VERIFY(button->showsPill());
        QVERIFY(recorder.started.isEmpty());
        recorder.setReadiness(platform::AudioRecording::Readiness::Ready);
        QTRY_COMPARE(recorder.started.size(), 1);
        QTRY_VERIFY(chat->conversation()->isRecording());
        QTRY_COMPARE(button->toolTip(), u"Voice message"_s);
        f->clock.advance(3000);
        QTRY_COMPARE(button->pillText(), u"00:03"_s);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_VERIFY(recorder.isStopping());
        QTRY_COMPARE(button->pillText(), u"00:03\nFinishing the voice message…"_s);
        QVERIFY(button->showsPill());
        f->clock.advance(5000);
        QCoreApplication::processEvents();
        QCOMPARE(button->pillText(), u"00:03\nFinishing the voice message…"_s);
        // Pressed again while the note is finished: a new one records at once, its clock running,
        // and the pill says that the one before is still being finished.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_COMPARE(recorder.started.size(), 2);
        QTRY_VERIFY(chat->conversation()->isRecording());
        QTRY_COMPARE(button->pillText(), u"00:00\nFinishing the previous voice message…"_s);
        QVERIFY(button->isVisible());
        f->clock.advance(2000);
        QTRY_COMPARE(button->pillText(), u"00:02\nFinishing the previous voice message…"_s);
        // The first is handed over: the new one goes on recording.
        recorder.finishStop();
        QTRY_COMPARE(button->pillText(), u"00:02"_s);
        QVERIFY(chat->conversation()->isRecording());
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_COMPARE(button->pillText(), u"00:02\nFinishing the voice message…"_s);
        recorder.finishStop();
        QTRY_VERIFY(!button->showsPill());
        QVERIFY(!chat->conversation()->isFinishingVoice());
        QCOMPARE(recorder.started.size(), 2);
    }

    // While a voice note is being sent the microphone stays: a press then records the next note
    // (the spinner would have taken the press, and what was said was lost).
    void aPressWhileTheNoteBeforeIsSentRecords()
    {
        TicketChatWidget* chat = openChatReadyToRecord();
        QVERIFY(chat);
        HeldRecorder& recorder = recorderModule->recorder();
        auto* button = chat->findChild<AudioRecordingButton*>(u"recordButton"_s);
        standin::Override held;
        held.hold = true;
        held.handleOnRelease = true;
        f->backend->overrideNext("POST", u"/api/upload/attachment"_s, held);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_VERIFY(chat->conversation()->isRecording());
        f->clock.advance(3000);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_VERIFY(recorder.isStopping());
        recorder.finishStop(0, voiceNoteFile(3000));
        QTRY_VERIFY(chat->conversation()->isUploadingVoice());
        QVERIFY(button->isVisible());
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(24, 24));
        QTRY_COMPARE(recorder.started.size(), 2);
        QTRY_VERIFY(chat->conversation()->isRecording());
        f->backend->releaseHeld();
        QTRY_VERIFY(!chat->conversation()->isUploadingVoice());
        QVERIFY(button->isVisible());
        chat->conversation()->cancelRecording();
    }

    // The note spans the press (and the button's start delay) to the release as they happened, read
    // off the input events' own times (the display server's, on the monotonic clock), however late
    // the window's thread got to them: here the press is handled 1.5 s after it happened and the
    // release 0.6 s after.
    void aNoteSpansThePressAndTheReleaseAsTheyHappened_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("space bar") << true;
    }
    void aNoteSpansThePressAndTheReleaseAsTheyHappened()
    {
        QFETCH(bool, keyboard);
        TicketChatWidget* chat = openChatReadyToRecord();
        QVERIFY(chat);
        HeldRecorder& recorder = recorderModule->recorder();
        auto* button = chat->findChild<AudioRecordingButton*>(u"recordButton"_s);
        const auto nowMs = [] {
            return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
        };
        const auto msOf = [](std::chrono::steady_clock::time_point at) {
            return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
        };
        const auto send = [&](QEvent::Type type, quint32 at) {
            if (keyboard) {
                QKeyEvent event(type == QEvent::MouseButtonPress ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s);
                event.setTimestamp(at);
                QCoreApplication::sendEvent(button, &event);
            } else {
                QMouseEvent event(type, QPointF(24, 24), button->mapToGlobal(QPointF(24, 24)), Qt::LeftButton,
                                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
                event.setTimestamp(at);
                QCoreApplication::sendEvent(button, &event);
            }
        };
        const quint32 pressedAt = nowMs() - 1500;
        send(QEvent::MouseButtonPress, pressedAt);
        QTRY_VERIFY(chat->conversation()->isRecording());
        QCOMPARE(recorder.begins.size(), 1);
        // Milliseconds of the event's clock: the moment read back may round down by one.
        QVERIFY2(qAbs(qint64(msOf(recorder.begins.first())) - qint64(pressedAt + AudioRecordingButton::kStartDelayMs)) <= 1,
                 qPrintable(u"begins %1 ms after the press"_s.arg(qint64(msOf(recorder.begins.first())) - pressedAt)));
        const quint32 releasedAt = nowMs() - 600;
        send(QEvent::MouseButtonRelease, releasedAt);
        QTRY_VERIFY(recorder.isStopping());
        QCOMPARE(recorder.ends.size(), 1);
        QVERIFY2(qAbs(qint64(msOf(recorder.ends.first())) - qint64(releasedAt)) <= 1,
                 qPrintable(u"ends %1 ms after the release"_s.arg(qint64(msOf(recorder.ends.first())) - releasedAt)));
        recorder.finishStop();
        QTRY_VERIFY(!chat->conversation()->isFinishingVoice());
    }

    // Recording a voice note: the pill stays inside the composer and sliding towards it cancels,
    // whichever way the text runs.
    void recordingPillAndSlideMirror_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void recordingPillAndSlideMirror()
    {
        QFETCH(Qt::LayoutDirection, direction);
        // As the Arabic language sets it: the whole application's direction.
        QGuiApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QWidget composer;
        composer.setLayoutDirection(direction);
        composer.resize(600, 64);
        auto* row = new QHBoxLayout(&composer);
        row->addStretch(1);
        auto* button = new AudioRecordingButton(&composer);
        row->addWidget(button);
        int stops = 0, cancels = 0;
        button->onStart = [&] { button->setRecording(true, 0); };
        button->onStop = [&] { ++stops; };
        button->onCancel = [&] { ++cancels; };
        composer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&composer));
        const auto send = [button](QEvent::Type type, QPointF at) {
            QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &event);
        };
        send(QEvent::MouseButtonPress, QPointF(24, 24));
        QWidget* pill = nullptr;
        QTRY_VERIFY((pill = composer.findChild<QWidget*>(QStringLiteral("recordingPill"))) && pill->isVisible());
        QVERIFY(composer.rect().contains(pill->geometry()));
        QVERIFY(!pill->geometry().intersects(button->geometry()));
        // Away from the composer nothing happens; towards it, past 150 px, letting go cancels.
        const double towards = direction == Qt::RightToLeft ? 1 : -1;
        send(QEvent::MouseMove, QPointF(24 - towards * 200, 24));
        QVERIFY(!button->isCancelling());
        send(QEvent::MouseMove, QPointF(24 + towards * 200, 24));
        QVERIFY(button->isCancelling());
        // The time follows the arrow at the pill's leading edge and "Release to cancel" follows
        // the time: nothing is drawn at the far edge, where the texts would lie over each other.
        const QImage drawn = pill->grab().toImage();
        const auto inkAt = [&](int fromLeading) {
            const int x = direction == Qt::RightToLeft ? drawn.width() - 1 - fromLeading : fromLeading;
            for (int y = drawn.height() / 2 - 6; y <= drawn.height() / 2 + 6; ++y)
                if (const QColor c = drawn.pixelColor(x, y); c.green() > 200 && c.blue() > 200) return true;
            return false;
        };
        bool timeShown = false;
        for (int x = 44; x < 56; ++x) timeShown = timeShown || inkAt(x);
        QVERIFY(timeShown);
        for (int x = drawn.width() - 12; x < drawn.width(); ++x) QVERIFY2(!inkAt(x), qPrintable(QString::number(x)));
        send(QEvent::MouseButtonRelease, QPointF(24 + towards * 200, 24));
        QCOMPARE(cancels, 1);
        QCOMPARE(stops, 0);
    }

    // Bubbles and the opening card break their texts at blanks; inside a word only where that word
    // alone is wider than the room (a long address), never a word that fits on the next line.
    void textsBreakAtBlanksFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("parentheses") << QStringLiteral("Please check the HDMI cable on the left side of the desk (parentheses included) and tell us.");
        QTest::newRow("short words") << QStringLiteral("a word or two and then a few more words, each one short, until the bubble has to wrap twice over");
        QTest::newRow("long address") << QStringLiteral("see https://files.example.com/") + QString(160, QLatin1Char('x')) + QStringLiteral(" please");
        QTest::newRow("line breaks") << QStringLiteral("first line\nsecond line, which runs on for long enough that it has to wrap in the bubble");
        QTest::newRow("arabic") << QStringLiteral("جهاز العرض في الغرفة ب لا يظهر أي إشارة منذ صباح اليوم، وقد جربنا كابلا آخر دون فائدة حتى الآن.");
    }
    void textsBreakAtBlanksFirst()
    {
        QFETCH(QString, text);
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.resize(880, 620);
        await(ApiService::instance().post(QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"),
                                          JsonBody{{QStringLiteral("content"), text}}));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        ConversationView* view = chat->conversationView();
        QApplication::processEvents();
        const int width = view->viewport()->width();
        QFont body;
        body.setPixelSize(typePixels(TypeSize::body));
        const QFontMetrics metrics(body);
        const int room = std::min(480, width * 3 / 4) - 16;
        const auto check = [&](const QStringList& lines, const QString& whole, int roomWidth) {
            QVERIFY2(lines.size() > 1, qPrintable(lines.join(u'|')));
            qsizetype at = 0;
            for (int i = 0; i < lines.size(); ++i) {
                QCOMPARE(whole.mid(at, lines.at(i).size()), lines.at(i));
                at += lines.at(i).size();
                if (at >= whole.size()) break;
                if (!whole.at(at).isSpace() && !whole.at(at - 1).isSpace()) {
                    // Inside a word: only one too wide for any line.
                    qsizetype from = at, to = at;
                    while (from > 0 && !whole.at(from - 1).isSpace()) --from;
                    while (to < whole.size() && !whole.at(to).isSpace()) ++to;
                    QVERIFY2(metrics.horizontalAdvance(whole.mid(from, to - from)) > roomWidth,
                             qPrintable(u"broke \""_s + whole.mid(from, to - from) + u"\" after \""_s + lines.at(i) + u'"'));
                }
                while (at < whole.size() && whole.at(at).isSpace()) ++at;
            }
        };
        const ConversationDelegate::Layout& bubble =
            view->conversationDelegate()->layout(view->conversationModel()->rowOfMessage(chat->conversation()->messages().first().id), width);
        check(bubble.shownText.lines, text, room);
        QVERIFY(bubble.text.width() <= room + 1);
        QVERIFY(bubble.text.height() >= int(bubble.shownText.lines.size()) * metrics.height());
        // The ticket's own card, with the text as its description.
        f->backend->data().tickets.find(ticketId)->insert(QStringLiteral("description"), text);
        await(chat->conversation()->load());
        QTRY_COMPARE(view->conversationModel()->row(0).kind, ConversationRow::Kind::openingCard);
        const ConversationDelegate::Layout& card = view->conversationDelegate()->layout(0, width);
        check(card.descriptionLines.lines, text, card.description.width());
    }

    // A message of thousands of characters is wrapped off the window's thread: measured, its row
    // shows the text's start and is about as tall as the whole text; the whole text's lines follow,
    // every character in them, and the newest message stays in view.
    void longMessageIsWrappedAway()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.resize(880, 620);
        QString text;
        for (int i = 0; text.size() < 20000; ++i) text += QStringLiteral("word%1 of a long reply, ").arg(i);
        text.truncate(20000);
        await(ApiService::instance().post(QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"),
                                          JsonBody{{QStringLiteral("content"), text}}));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        ConversationView* view = chat->conversationView();
        ConversationDelegate* delegate = view->conversationDelegate();
        const QString id = chat->conversation()->messages().first().id;
        QTRY_VERIFY(view->conversationModel()->rowOfMessage(id) >= 0);
        const int row = view->conversationModel()->rowOfMessage(id);
        // A width nothing measured yet: what the window's thread lays out at once.
        const int width = 400;
        const auto laidOut = [&](int w) {
            const QStringList& lines = delegate->layout(row, w).shownText.lines;
            return std::count_if(lines.cbegin(), lines.cend(), [](const QString& line) { return !line.isEmpty(); });
        };
        const ConversationDelegate::Layout start = delegate->layout(row, width);
        QVERIFY2(laidOut(width) < start.shownText.lines.size(), "the whole text was laid out at once");
        const auto withoutBlanks = [](QString s) { return s.remove(u' '); };
        QVERIFY(withoutBlanks(text).startsWith(withoutBlanks(start.shownText.lines.join(QString()))));
        QTRY_COMPARE(laidOut(width), delegate->layout(row, width).shownText.lines.size());
        const ConversationDelegate::Layout whole = delegate->layout(row, width);
        QCOMPARE(whole.text.height(), int(std::ceil(whole.shownText.height())));
        QVERIFY(qAbs(start.text.height() - whole.text.height()) < whole.text.height() / 10);
        QCOMPARE(withoutBlanks(whole.shownText.lines.join(QString())), withoutBlanks(text));
        // The list at its own width: the row takes the whole text's height, the newest in view.
        const int viewWidth = view->viewport()->width();
        QTRY_COMPARE(laidOut(viewWidth), delegate->layout(row, viewWidth).shownText.lines.size());
        QTRY_COMPARE(view->visualRect(view->conversationModel()->index(row)).height(), delegate->layout(row, viewWidth).height);
        QTRY_VERIFY(view->isAtNewest());
    }

    // A paragraph in a bubble starts from its own direction's edge: an English one on the left in
    // the Arabic window, an Arabic one on the right in the English window (its short last line shows
    // it).
    void bubblesFollowTheirTextsDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("fromRight");
        QTest::newRow("English, right to left") << Qt::RightToLeft << QStringLiteral("The projector in room B shows no signal\nok") << false;
        QTest::newRow("Arabic, left to right") << Qt::LeftToRight << QStringLiteral("جهاز العرض في الغرفة ب لا يظهر أي إشارة\nنعم") << true;
    }
    void bubblesFollowTheirTextsDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, content);
        QFETCH(bool, fromRight);
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.resize(880, 620);
        // As the Arabic language sets it: the whole application's direction.
        QGuiApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        await(ApiService::instance().post(QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"),
                                          JsonBody{{QStringLiteral("content"), content}}));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        ConversationView* view = chat->conversationView();
        QApplication::processEvents();
        const int row = view->conversationModel()->rowOfMessage(chat->conversation()->messages().first().id);
        const ConversationDelegate::Layout& bubble = view->conversationDelegate()->layout(row, view->viewport()->width());
        QCOMPARE(bubble.shownText.lines.size(), 2);
        const QRect text = bubble.text.translated(view->visualRect(view->conversationModel()->index(row, 0)).topLeft());
        const QImage image = view->viewport()->grab().toImage();
        // The last line's ink, told from the bubble's colour.
        const int top = text.top() + int(bubble.shownText.lineHeight), bottom = text.bottom();
        const QColor ground = image.pixelColor(fromRight ? text.right() + 3 : text.left() - 3, (top + bottom) / 2);  // the bubble's margin
        int left = text.right(), right = text.left();
        for (int y = top; y <= bottom; ++y)
            for (int x = text.left(); x <= text.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue()) < 120) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        QVERIFY(right > left);
        if (fromRight) QVERIFY2(right >= text.right() - 4, qPrintable(QStringLiteral("ink ends at %1 of %2").arg(right).arg(text.right())));
        else QVERIFY2(left <= text.left() + 4, qPrintable(QStringLiteral("ink starts at %1 of %2").arg(left).arg(text.left())));
    }

    // The opening card at 880 x 620 in both directions: the category ends before the reference,
    // the creator's name sits beside the person symbol, and right to left the card reads from the
    // right (pill, then category; symbol, then name).
    void openingCardReadsInEachDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void openingCardReadsInEachDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        QJsonObject* stored = f->backend->data().tickets.find(ticketId);
        stored->insert(QStringLiteral("category"), QStringLiteral("FEATURE_REQUEST"));
        stored->insert(QStringLiteral("reference"), QStringLiteral("TCK-2026-000123"));
        app->window.resize(880, 620);
        app->window.setLayoutDirection(direction);
        await(chat->conversation()->load());
        ConversationView* view = chat->conversationView();
        QTRY_COMPARE(view->conversationModel()->row(0).kind, ConversationRow::Kind::openingCard);
        QApplication::processEvents();
        const ConversationDelegate::Layout& card = view->conversationDelegate()->layout(0, view->viewport()->width());
        QVERIFY(!card.reference.isEmpty());
        QVERIFY(!card.category.intersects(card.reference));
        QVERIFY(!card.category.intersects(card.pill));
        QVERIFY(card.bubble.contains(card.reference));
        QVERIFY(!card.creator.intersects(card.created));
        const bool rtl = direction == Qt::RightToLeft;
        QVERIFY(rtl ? card.pill.left() > card.category.right() : card.pill.right() < card.category.left());
        QVERIFY(rtl ? card.category.left() > card.reference.right() : card.category.right() < card.reference.left());
        const int gap = rtl ? card.person.left() - card.creator.right() : card.creator.left() - card.person.right();
        QVERIFY2(gap > 0 && gap <= 10, qPrintable(QString::number(gap)));
        app->window.setLayoutDirection(Qt::LeftToRight);
    }

    // A video preview knows its length, also when the player tells it after the first frame.
    void videoPreviewKnowsItsLength()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty()) QSKIP("no ffmpeg to make a clip");
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("USER")});
        QTemporaryDir folder;
        const QString clip = folder.filePath(QStringLiteral("clip.mp4"));
        QProcess make;
        make.start(ffmpeg, {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc=duration=5:size=160x120:rate=10"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), clip});
        QVERIFY(make.waitForFinished(60000) && QFile::exists(clip));
        QFile c(clip);
        QVERIFY(c.open(QIODevice::ReadOnly));
        const QString url = ApiConfig::baseUrl() + upload(c.readAll(), QStringLiteral("clip.mp4"));
        MediaCache cache;
        cache.videoFrame(url, QSize(200, 200));
        QTRY_VERIFY_WITH_TIMEOUT(cache.videoState(url) != MediaCache::State::loading, 20000);
        if (cache.videoState(url) == MediaCache::State::failed) QSKIP("no video decoder on this machine");
        QVERIFY2(std::abs(cache.videoDuration(url) - 5000) <= 500, qPrintable(QString::number(cache.videoDuration(url))));
        QVERIFY(!cache.videoFrame(url, QSize(200, 200)).isNull());
    }

    // A voice note that cannot be played leaves its button offering to play again.
    void failedPlaybackOffersPlayAgain()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        const QString url = upload(QByteArray(4096, 'a'), QStringLiteral("memo.m4a"));
        const QJsonArray attachments{QJsonObject{{QStringLiteral("fileName"), QStringLiteral("memo.m4a")}, {QStringLiteral("fileUrl"), url},
                                                 {QStringLiteral("fileSize"), 4096}, {QStringLiteral("mimeType"), QStringLiteral("audio/mp4")}}};
        await(ApiService::instance().post(QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"),
                                          JsonBody{{QStringLiteral("content"), QString()}, {QStringLiteral("attachments"), attachments}}));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        ConversationView* view = chat->conversationView();
        QApplication::processEvents();
        const int row = view->conversationModel()->rowOfMessage(chat->conversation()->messages().first().id);
        const QRect rowRect = view->visualRect(view->conversationModel()->index(row));
        const ConversationDelegate::Layout& l = view->conversationDelegate()->layout(row, rowRect.width());
        QCOMPARE(l.boxes.size(), 1);
        QSignalSpy failed(view, &ConversationView::audioFailed);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.topLeft() + l.boxes.first().play.center());
        QTRY_VERIFY_WITH_TIMEOUT(failed.count() >= 1, 15000);
        QTRY_VERIFY(!view->conversationDelegate()->playing);
    }

    // A voice note pressed before its player is ready: the media module loads off the window's
    // thread (never on it), the window turns and takes keys meanwhile, the note's button shows that
    // it is getting ready, and what the presses asked is what the player does once it is.
    void aVoiceNotePlaysOnceItsPlayerIsReady_data()
    {
        QTest::addColumn<QStringList>("presses");  // the notes pressed, in order, while getting ready
        QTest::addColumn<QString>("module");       // "loads", "never loads", "missing"
        QTest::addColumn<QString>("plays");        // the note played once ready; empty: none
        QTest::newRow("pressed once") << QStringList{u"first"_s} << u"loads"_s << u"first"_s;
        QTest::newRow("pressed again: not played") << QStringList{u"first"_s, u"first"_s} << u"loads"_s << QString();
        QTest::newRow("pressed three times") << QStringList{u"first"_s, u"first"_s, u"first"_s} << u"loads"_s << u"first"_s;
        QTest::newRow("another note pressed") << QStringList{u"first"_s, u"second"_s} << u"loads"_s << u"second"_s;
        QTest::newRow("the module never loads") << QStringList{u"first"_s} << u"never loads"_s << u"first"_s;
        QTest::newRow("no module") << QStringList{u"first"_s} << u"missing"_s << QString();
    }
    void aVoiceNotePlaysOnceItsPlayerIsReady()
    {
        QFETCH(QStringList, presses);
        QFETCH(QString, module);
        QFETCH(QString, plays);
        HeldMediaModule media;
        TicketChatWidget* chat = openChat({u"USER"_s});
        QVERIFY(chat);
        app->window.resize(880, 620);
        QHash<QString, QString> urls;
        for (const QString& note : {u"first"_s, u"second"_s}) {
            const QString url = upload(QByteArray(4096, 'a'), note + u".m4a"_s);
            urls.insert(note, ApiConfig::baseUrl() + url);
            const QJsonArray attachments{QJsonObject{{u"fileName"_s, note + u".m4a"_s}, {u"fileUrl"_s, url}, {u"fileSize"_s, 4096},
                                                     {u"mimeType"_s, u"audio/mp4"_s}}};
            await(ApiService::instance().post(u"/api/tickets/"_s + ticketId + u"/messages"_s,
                                              JsonBody{{u"content"_s, QString()}, {u"attachments"_s, attachments}}));
        }
        QTRY_COMPARE(chat->conversation()->messages().size(), 2);
        app->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        QApplication::setActiveWindow(&app->window);
        ConversationView* view = chat->conversationView();
        ConversationDelegate* delegate = view->conversationDelegate();
        QApplication::processEvents();
        const auto press = [&](const QString& note) {
            const int index = note == u"first"_s ? 0 : 1;
            const int row = view->conversationModel()->rowOfMessage(chat->conversation()->messages().at(index).id);
            const QRect rowRect = view->visualRect(view->conversationModel()->index(row));
            const ConversationDelegate::Layout& l = delegate->layout(row, rowRect.width());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.topLeft() + l.boxes.first().play.center());
        };
        QSignalSpy failed(view, &ConversationView::audioFailed);
        for (const QString& note : presses) press(note);
        QVERIFY(!media.madeBeforeLoaded());
        // The window turns meanwhile: keys reach the field.
        chat->composer()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(chat->composer()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), u"hello"_s);
        QCOMPARE(chat->composer()->toPlainText(), u"hello"_s);
        QCOMPARE(delegate->gettingReady, !plays.isEmpty() || module == u"missing"_s);
        if (!plays.isEmpty()) QCOMPARE(delegate->playingUrl, urls.value(plays));
        QVERIFY(!delegate->playing);
        if (module == u"never loads"_s) {
            QCoreApplication::processEvents();
            QVERIFY(media.kit().players.isEmpty());
            QVERIFY(delegate->gettingReady);
            QVERIFY(failed.isEmpty());
            return;
        }
        if (module == u"missing"_s) {
            media.setMissing();
            media.load();
            QTRY_COMPARE(failed.size(), 1);
            QVERIFY(!delegate->gettingReady);
            QVERIFY(!delegate->playing);
            QVERIFY(!media.madeBeforeLoaded());
            return;
        }
        media.load();
        QTRY_COMPARE(media.kit().players.size(), 1);
        QVERIFY(!media.madeBeforeLoaded());
        ListingPlayer* player = media.kit().players.first();
        QVERIFY(player->calls.contains(u"audible"_s));
        if (plays.isEmpty()) {
            QVERIFY2(player->lastTransport() != u"play"_s, qPrintable(player->calls.join(u", "_s)));
            QVERIFY(!delegate->gettingReady);
            return;
        }
        QCOMPARE(player->source(), QUrl(urls.value(plays)));
        QCOMPARE(player->lastTransport(), u"play"_s);
        // Still getting ready until the player says it plays.
        QVERIFY(delegate->gettingReady);
        player->report(MediaPlayer::State::playing);
        QTRY_VERIFY(delegate->playing);
        QVERIFY(!delegate->gettingReady);
        // Pressed now, it pauses.
        press(plays);
        QCOMPARE(player->lastTransport(), u"pause"_s);
        QVERIFY(failed.isEmpty());
    }

    // The viewer's sound, film and document pages open at once while the media module loads off
    // the window's thread (never on it): a press on play meanwhile shows the spinner and is what
    // the player does once ready; the film starts and its view comes once the module is loaded.
    void viewerPagesOpenWhileTheMediaModuleLoads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QString>("page");
        QTest::newRow("sound") << u"memo.m4a"_s << u"audio/mp4"_s << u"viewerAudio"_s;
        QTest::newRow("film") << u"clip.mp4"_s << u"video/mp4"_s << u"viewerVideo"_s;
        QTest::newRow("document") << u"invoice.pdf"_s << u"application/pdf"_s << u"viewerPdf"_s;
    }
    void viewerPagesOpenWhileTheMediaModuleLoads()
    {
        QFETCH(QString, name);
        QFETCH(QString, mime);
        QFETCH(QString, page);
        HeldMediaModule media;
        TicketChatWidget* chat = openChat({u"USER"_s});
        QVERIFY(chat);
        app->window.resize(880, 620);
        app->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        const QString path = upload(page == u"viewerPdf"_s ? pdf() : QByteArray(4096, 'a'), name);
        const QString url = ApiConfig::baseUrl() + path;
        MediaViewer* viewer = MediaViewer::open(chat, {{url, name, mime}}, 0);
        QVERIFY(viewer);
        QCOMPARE(viewer->page()->objectName(), page);
        QVERIFY(!media.madeBeforeLoaded());
        if (page == u"viewerAudio"_s) {
            auto* play = viewer->findChild<QToolButton*>(u"audioPlay"_s);
            QTRY_VERIFY(play->isVisible());
            QTest::mouseClick(play, Qt::LeftButton);
            QVERIFY(!play->isVisible());
            Spinner* spinner = viewer->findChild<QWidget*>(u"audioCard"_s)->findChild<Spinner*>();
            QVERIFY(spinner->isVisible());
            QVERIFY(!media.madeBeforeLoaded());
            media.load();
            QTRY_COMPARE(media.kit().players.size(), 1);
            ListingPlayer* player = media.kit().players.first();
            QCOMPARE(player->source(), QUrl(url));
            QCOMPARE(player->lastTransport(), u"play"_s);
            QVERIFY(player->calls.contains(u"audible"_s));
            QVERIFY(!play->isVisible());
            player->report(MediaPlayer::State::playing);
            QTRY_VERIFY(play->isVisible());
            QVERIFY(!spinner->isVisible());
        } else if (page == u"viewerVideo"_s) {
            QCoreApplication::processEvents();
            QCOMPARE(media.kit().videoViews, 0);
            media.load();
            QTRY_COMPARE(media.kit().players.size(), 1);
            QTRY_COMPARE(media.kit().videoViews, 1);
            ListingPlayer* player = media.kit().players.first();
            QCOMPARE(player->source(), QUrl(url));
            QCOMPARE(player->lastTransport(), u"play"_s);
            QVERIFY(player->calls.contains(u"audible"_s));
            QTRY_VERIFY(player->calls.contains(u"frames"_s));
            QVERIFY(viewer->findChild<QWidget*>(u"viewerVideoSurface"_s)->isAncestorOf(viewer->findChild<QWidget*>(u"heldVideoView"_s)));
        } else {
            // The document is fetched, then shown once the module is loaded.
            QTRY_COMPARE(f->backend->countRequests("GET", QUrl(url).path()), qsizetype(1));
            QCoreApplication::processEvents();
            QVERIFY(!viewer->findChild<QWidget*>(u"viewerPdfView"_s));
            media.load();
            QTRY_VERIFY(viewer->findChild<QWidget*>(u"viewerPdfView"_s));
            QCOMPARE(media.kit().pdfViews, 1);
        }
        QVERIFY(!media.madeBeforeLoaded());
    }

    // A voice note's row reads in the page's direction: right to left, the play button stands at
    // the right and the download button at the left, where they are drawn and where a click finds
    // them (the bars filled from the left under times that Qt had already turned round).
    void audioRowReadsInEachDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void audioRowReadsInEachDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.resize(880, 620);
        app->window.setLayoutDirection(direction);
        const auto back = qScopeGuard([this] { app->window.setLayoutDirection(Qt::LeftToRight); });
        const QString url = upload(QByteArray(4096, 'a'), QStringLiteral("memo.m4a"));
        const QJsonArray attachments{QJsonObject{{QStringLiteral("fileName"), QStringLiteral("memo.m4a")}, {QStringLiteral("fileUrl"), url},
                                                 {QStringLiteral("fileSize"), 4096}, {QStringLiteral("mimeType"), QStringLiteral("audio/mp4")}}};
        await(ApiService::instance().post(QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"),
                                          JsonBody{{QStringLiteral("content"), QString()}, {QStringLiteral("attachments"), attachments}}));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);
        ConversationView* view = chat->conversationView();
        QApplication::processEvents();
        const int row = view->conversationModel()->rowOfMessage(chat->conversation()->messages().first().id);
        const QRect rowRect = view->visualRect(view->conversationModel()->index(row));
        const ConversationDelegate::Layout& l = view->conversationDelegate()->layout(row, rowRect.width());
        QCOMPARE(l.boxes.size(), 1);
        const QRect box = l.boxes.first().rect, play = l.boxes.first().play, download = l.boxes.first().download;
        QVERIFY(box.contains(play) && box.contains(download));
        const bool rtl = direction == Qt::RightToLeft;
        QVERIFY(rtl ? play.left() > download.right() : play.right() < download.left());
        QCOMPARE(rtl ? box.right() - play.right() : play.left() - box.left(), 12);
        // The button is painted where the click lands: its disc's colour at its centre, the box's
        // own colour in the mirrored place.
        QImage shot(view->viewport()->size(), QImage::Format_ARGB32);
        view->viewport()->render(&shot);
        const QPoint centre = rowRect.topLeft() + play.center();
        const QPoint mirrored = rowRect.topLeft() + QPoint(box.left() + box.right() - play.center().x(), play.center().y());
        const QPoint below(0, 16), above(0, -16);  // inside the disc, clear of its icon
        QCOMPARE(shot.pixelColor(centre + below), shot.pixelColor(centre + above));
        QVERIFY(shot.pixelColor(centre + below) != shot.pixelColor(mirrored + below));
    }

    // A pending entry that fails grows by its "Failed" line: its row grows with it and stays in
    // view above the composer.
    void failedEntryGrowsInView()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.resize(880, 620);
        for (int i = 0; i < 12; ++i)
            await(ApiService::instance().post(QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"),
                                              JsonBody{{QStringLiteral("content"), QStringLiteral("Message %1").arg(i)}}));
        QTRY_COMPARE(chat->conversation()->messages().size(), 12);
        f->backend->overrideNext("POST", QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"), {.status = 500});
        QTest::keyClicks(chat->composer(), QStringLiteral("Is anyone there?"));
        QTest::keyClick(chat->composer(), Qt::Key_Return);
        QTRY_VERIFY(!chat->conversation()->pending().isEmpty() && chat->conversation()->pending().first().hasFailed);
        ConversationView* view = chat->conversationView();
        const QModelIndex entry = view->conversationModel()->index(view->conversationModel()->rowCount() - 1);
        QCOMPARE(view->conversationModel()->row(entry.row()).kind, ConversationRow::Kind::pending);
        const ConversationDelegate::Layout& l = view->conversationDelegate()->layout(entry.row(), view->visualRect(entry).width());
        QVERIFY(!l.failed.isEmpty());
        QTRY_COMPARE(view->visualRect(entry).height(), l.height);
        QTRY_VERIFY2(view->visualRect(entry).bottom() < view->viewport()->height(),
                     qPrintable(u"entry ends at %1 in a view %2 high, scrolled %3 of %4"_s.arg(view->visualRect(entry).bottom())
                                    .arg(view->viewport()->height()).arg(view->verticalScrollBar()->value()).arg(view->verticalScrollBar()->maximum())));
        const QRect composer(chat->composer()->mapTo(chat, QPoint()), chat->composer()->size());
        const QRect failedLine(view->viewport()->mapTo(chat, view->visualRect(entry).topLeft() + l.failed.topLeft()), l.failed.size());
        QVERIFY(!failedLine.intersects(composer));
    }

    // A picture shown at another size (a scroll bar came, the window was resized) is scaled again
    // from what was fetched: every size gets its picture, and the address is fetched once.
    void picturesFollowTheirBoxSize()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("USER")});
        const QString url = ApiConfig::baseUrl() + upload(png(300, 200), QStringLiteral("photo.png"));
        MediaCache cache;
        for (const QSize size : {QSize(200, 150), QSize(180, 150), QSize(200, 150), QSize(90, 90)}) {
            QTRY_COMPARE(cache.image(url, size).size(), size);
            QCOMPARE(cache.imageState(url), MediaCache::State::ready);
        }
        QCOMPARE(f->backend->countRequests("GET", QUrl(url).path()), 1);
    }

    // Every kind fills the window on black, its controls on screen, in a small and a large window.
    void viewersFillTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("880x620") << QSize(880, 620);
        QTest::newRow("1400x900") << QSize(1400, 900);
    }
    void viewersFillTheWindow()
    {
        QFETCH(QSize, size);
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        app->window.resize(size);
        const QString base = ApiConfig::baseUrl();
        const QList<ChatMedia> items{{base + upload(png(40, 30), QStringLiteral("shot.png")), QStringLiteral("shot.png"), QStringLiteral("image/png")},
                                     {base + upload(QByteArray(4096, 'a'), QStringLiteral("memo.m4a")), QStringLiteral("memo.m4a"), QStringLiteral("audio/mp4")},
                                     {base + upload(QByteArray(4096, 'v'), QStringLiteral("clip.mp4")), QStringLiteral("clip.mp4"), QStringLiteral("video/mp4")},
                                     {base + upload(QByteArray("PK\x03\x04"), QStringLiteral("logs.zip")), QStringLiteral("logs.zip"), QStringLiteral("application/zip")}};
        const QHash<QString, QString> control{{QStringLiteral("viewerImage"), QString()},
                                              {QStringLiteral("viewerAudio"), QStringLiteral("audioPlay")},
                                              {QStringLiteral("viewerVideo"), QStringLiteral("videoPlay")},
                                              {QStringLiteral("viewerFile"), QStringLiteral("viewerDownloadFile")}};
        MediaViewer* viewer = MediaViewer::open(chat, items, 0);
        QVERIFY(viewer);
        const QRect room = app->window.rect().adjusted(24, 24, -24, -24);
        for (int i = 0; i < items.size(); ++i) {
            const QString kind = viewer->page()->objectName();
            QApplication::processEvents();
            QCOMPARE(QRect(viewer->mapTo(&app->window, QPoint()), viewer->size()), room);
            QVERIFY2(viewer->page()->height() > room.height() / 2, qPrintable(kind));
            if (kind == QStringLiteral("viewerAudio")) {
                // The card is 500 px wide (less where the page is narrower, 32 px clear of each
                // side), and its 50 bars of 3 px stand apart.
                const QWidget* card = viewer->findChild<QWidget*>(QStringLiteral("audioCard"));
                QCOMPARE(card->width(), std::min(500, viewer->page()->width() - 64));
                QVERIFY(viewer->findChild<QWidget*>(QStringLiteral("audioWaveform"))->width() >= 2 * 50 * 3);
            }
            if (const QString name = control.value(kind); !name.isEmpty()) {
                auto* button = viewer->findChild<QWidget*>(name);
                QTRY_VERIFY2(button->isVisible(), qPrintable(name));
                QVERIFY2(room.contains(QRect(button->mapTo(&app->window, QPoint()), button->size())), qPrintable(name));
            }
            QTest::keyClick(viewer, Qt::Key_Right);
        }
    }

    // A conversation with texts, a picture, a voice note, a GIF, a document, a pending and a
    // failed entry, the picker, the emoji panel and each viewer, in both themes. With
    // ORVO_SCREENSHOT_DIR set, each is saved there as a picture to look at.
    void screens_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void screens()
    {
        QFETCH(bool, dark);
        const QString dir = qEnvironmentVariable("ORVO_SCREENSHOT_DIR");
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const auto shot = [&](const QString& name) {
            QApplication::processEvents();
            if (!dir.isEmpty()) app->window.grab().save(dir + QStringLiteral("/chat-") + name + QLatin1Char('-') + theme + QStringLiteral(".png"));
        };
        GifStandIn gifs;
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("USER")}, QStringLiteral("Joana Prado"));
        ThemeProvider provider;
        ThemeProvider::setCurrent(&provider);
        if (provider.isDark() != dark) provider.toggleTheme();
        auto* applier = new ThemeApplier(provider, &app->window);
        applier->apply();
        const QString agent = f->addUser(QStringLiteral("Sofia Support"), {QStringLiteral("SUPPORT")});
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Projector in room B shows no signal")},
                                                     {QStringLiteral("description"), QStringLiteral("Since this morning the HDMI input stays black.")},
                                                     {QStringLiteral("priority"), QStringLiteral("HIGH")}}));
        ticketId = created.value(QStringLiteral("id")).toString();
        const QString base = ApiConfig::baseUrl();
        const auto add = [&](const QString& author, const QString& content, const QJsonArray& attachments, int minutesAgo) {
            QJsonObject* t = f->backend->data().tickets.find(ticketId);
            QJsonArray list = t->value(QStringLiteral("messages")).toArray();
            const QString at = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo).toString(Qt::ISODateWithMs);
            list.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("sm%1").arg(list.size())}, {QStringLiteral("content"), content},
                                    {QStringLiteral("isInternal"), false}, {QStringLiteral("ticketId"), ticketId},
                                    {QStringLiteral("authorId"), author}, {QStringLiteral("attachments"), attachments},
                                    {QStringLiteral("readAt"), minutesAgo > 30 ? QJsonValue(at) : QJsonValue()},
                                    {QStringLiteral("createdAt"), at}, {QStringLiteral("updatedAt"), at}});
            t->insert(QStringLiteral("messages"), list);
        };
        const auto file = [&](const QString& url, const QString& name, const QString& mime, qint64 size) {
            return QJsonObject{{QStringLiteral("id"), name}, {QStringLiteral("fileName"), name}, {QStringLiteral("fileUrl"), url},
                               {QStringLiteral("fileSize"), size}, {QStringLiteral("mimeType"), mime}, {QStringLiteral("duration"), QJsonValue()},
                               {QStringLiteral("uploadedById"), agent}, {QStringLiteral("createdAt"), QStringLiteral("2026-03-02T09:00:00.000Z")}};
        };
        const QString me = app->userId;
        add(me, QStringLiteral("Hi! The projector in room B shows no signal since this morning."), {}, 24 * 60 + 30);
        add(agent, QStringLiteral("Hello Joana, could you send a photo of the input panel?"), {}, 24 * 60 + 10);
        add(me, QString(), QJsonArray{file(upload(png(640, 480), QStringLiteral("panel.png")), QStringLiteral("panel.png"), QStringLiteral("image/png"), 2048)}, 90);
        add(agent, QString(), QJsonArray{file(upload(QByteArray(4096, 'a'), QStringLiteral("audio_1740000000000.m4a")),
                                               QStringLiteral("audio_1740000000000.m4a"), QStringLiteral("audio/mp4"), 4096)}, 60);
        add(agent, QStringLiteral("Here is the manual"), QJsonArray{file(upload(pdf(), QStringLiteral("manual.pdf")), QStringLiteral("manual.pdf"), QStringLiteral("application/pdf"), 1572864)}, 40);
        add(me, QStringLiteral("Thanks!"), QJsonArray{file(gifs.server.origin().toString() + QStringLiteral("/media/cat.gif"), QStringLiteral("giphy.gif"), QStringLiteral("image/gif"), 0)}, 20);
        const QList<PartFactory> parts = Registry::instance().parts(QString(support_parts::kTicketChat));
        auto* chat = qobject_cast<TicketChatWidget*>(parts.first()(support_parts::chatContext(created, false, true), &app->window));
        app->window.layout()->addWidget(chat);
        chat->show();
        QTRY_VERIFY(!chat->conversation()->isLoading() && chat->conversationView()->isVisible());
        QTRY_COMPARE(chat->conversation()->messages().size(), 6);
        // A failed text and a file still uploading.
        f->backend->overrideNext("POST", QStringLiteral("/api/tickets/") + ticketId + QStringLiteral("/messages"), {.status = 500});
        QTest::keyClicks(chat->composer(), QStringLiteral("Is anyone there?"));
        QTest::keyClick(chat->composer(), Qt::Key_Return);
        QTRY_VERIFY(!chat->conversation()->pending().isEmpty() && chat->conversation()->pending().first().hasFailed);
        f->backend->overrideNext("POST", QStringLiteral("/api/upload/attachment"), {.hold = true});
        QTemporaryDir folder;
        const QString photo = folder.filePath(QStringLiteral("cable.png"));
        QFile photoFile(photo);
        QVERIFY(photoFile.open(QIODevice::WriteOnly));
        photoFile.write(png(300, 300));
        photoFile.close();
        chat->conversation()->sendFile(photo, QStringLiteral("cable.png"), QFileInfo(photo).size(), QString());
        QTRY_COMPARE(chat->conversation()->pending().size(), 2);
        // The pictures arrive.
        QTRY_COMPARE_WITH_TIMEOUT(chat->conversationView()->media()->imageState(base + chat->conversation()->messages().at(2).attachments.first().fileUrl),
                                  MediaCache::State::ready, 10000);
        chat->conversationView()->scrollToNewest();
        shot(QStringLiteral("conversation"));
        // The picker and the emoji panel.
        AttachmentPickerDialog::open(chat, [](const AttachmentPickerDialog::Picked&) {});
        QTRY_VERIFY(app->window.findChild<QWidget*>(QStringLiteral("attachmentPicker")));
        shot(QStringLiteral("picker"));
        for (PanelRoute* r : PanelRoute::routesOf(&app->window)) r->close();
        QTRY_VERIFY(PanelRoute::routesOf(&app->window).isEmpty());
        QTest::mouseClick(chat->findChild<QToolButton*>(QStringLiteral("chatEmoji")), Qt::LeftButton);
        QTRY_VERIFY(chat->findChild<QWidget*>(QStringLiteral("emojiPanel"))->isVisible());
        chat->findChild<QTabBar*>(QStringLiteral("emojiTabs"))->setCurrentIndex(1);  // a group, whatever was picked before
        QVERIFY(chat->findChild<QListWidget*>(QStringLiteral("emojiGrid"))->count() > 50);
        shot(QStringLiteral("emoji"));
        QTest::mouseClick(chat->findChild<QToolButton*>(QStringLiteral("chatEmoji")), Qt::LeftButton);
        // Each viewer.
        QList<ChatMedia> media{{base + upload(png(1200, 800), QStringLiteral("room.png")), QStringLiteral("room.png"), QStringLiteral("image/png")},
                               {base + upload(pdf(), QStringLiteral("manual.pdf")), QStringLiteral("manual.pdf"), QStringLiteral("application/pdf")},
                               {base + upload(QByteArray(4096, 'a'), QStringLiteral("memo.m4a")), QStringLiteral("memo.m4a"), QStringLiteral("audio/mp4")},
                               {base + upload(QByteArray("PK\x03\x04"), QStringLiteral("logs.zip")), QStringLiteral("logs.zip"), QStringLiteral("application/zip")}};
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (!ffmpeg.isEmpty()) {
            const QString clip = folder.filePath(QStringLiteral("clip.mp4"));
            QProcess make;
            make.start(ffmpeg, {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("testsrc=duration=2:size=320x240:rate=10"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), clip});
            if (make.waitForFinished(30000) && QFile::exists(clip)) {
                QFile c(clip);
                QVERIFY(c.open(QIODevice::ReadOnly));
                media.insert(1, {base + upload(c.readAll(), QStringLiteral("clip.mp4")), QStringLiteral("clip.mp4"), QStringLiteral("video/mp4")});
            }
        }
        MediaViewer* viewer = MediaViewer::open(chat, media, 0);
        for (int i = 0; i < media.size(); ++i) {
            const QString kind = viewer->page()->objectName();
            if (kind == QStringLiteral("viewerPdf")) QTRY_VERIFY(viewer->findChild<QWidget*>(QStringLiteral("viewerPdfView")));
            // Without a video decoder the page shows its failure state instead: the shot is taken either way.
            if (kind == QStringLiteral("viewerVideo")
                && !QTest::qWaitFor([&] { auto* v = viewer->findChild<QWidget*>(QStringLiteral("viewerVideoSurface")); return v && v->isVisible(); }, 5000))
                qWarning("the video surface did not show; shooting the viewer as it is");
            if (kind == QStringLiteral("viewerAudio"))
                QTRY_VERIFY(viewer->findChild<QWidget*>(QStringLiteral("audioPlay"))->isVisible());  // at the latest after 2 seconds
            shot(kind);
            QTest::keyClick(viewer, Qt::Key_Right);
        }
        for (PanelRoute* r : PanelRoute::routesOf(&app->window)) r->close();
        QTRY_VERIFY(PanelRoute::routesOf(&app->window).isEmpty());
        ThemeProvider::setCurrent(nullptr);
    }
};

ORVO_TEST_MAIN(TestTicketChatWidget)
#include "tst_ticket_chat_widget.moc"
