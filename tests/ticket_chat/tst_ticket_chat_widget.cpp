// The ticket's conversation on screen, driven as a person does: typing and sending, the status
// menu and its closing note, the attachment picker's limits, a GIF from a stand-in GIF service,
// and the viewers of an image, a PDF and a video.
#include "chat_fixtures.h"
#include "shell_fixture.h"
#include "signed_in_app.h"

#include "core/motion.h"
#include "shell/registry.h"
#include "support/support_parts.h"
#include "ticket_chat/gif_search.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/ui/conversation_view.h"
#include "ticket_chat/ui/media_viewer.h"
#include "ticket_chat/ui/ticket_chat_widget.h"
#include "ui/panel_route.h"
#include "ui/toast_card.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QListWidget>
#include <QMenu>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;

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
            QImage frame(32, 32, QImage::Format_RGB32);
            frame.fill(Qt::red);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            frame.save(&buffer, "GIF");
            standin::Response r;
            r.body = bytes.isEmpty() ? png() : bytes;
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
    QWidget* host = nullptr;

    TicketChatWidget* openChat(const QStringList& roles, bool statusMenu = false)
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, roles);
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
        return chat;
    }
    QString upload(const QByteArray& bytes, const QString& name)
    {
        return await(ApiService::instance().uploadAttachment(bytes, name)).value(QStringLiteral("url")).toString();
    }

private slots:
    void initTestCase() { Motion::setEnabled(false); }
    void cleanup()
    {
        for (PanelRoute* r : PanelRoute::routesOf(&app->window)) r->close();
        app.reset();
        f.reset();
    }

    void typesSendsAndSeesTheEcho()
    {
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        QVERIFY(chat);
        auto* send = chat->findChild<QToolButton*>(QStringLiteral("chatSend"));
        QVERIFY(!send->isVisible());  // nothing typed: the record button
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
        note->setPlainText(QString(4100, QLatin1Char('x')));
        QCOMPARE(note->toPlainText().size(), 4000);  // the limit holds
        note->setPlainText(QStringLiteral("  Cable replaced  "));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("closingConfirm")), Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("PATCH", QStringLiteral("/api/tickets/") + ticketId), 1);
        const QJsonObject body = f->backend->lastRequest("PATCH")->jsonObject();
        QCOMPARE(body.value(QStringLiteral("status")).toString(), QStringLiteral("RESOLVED"));
        QCOMPARE(body.value(QStringLiteral("resolutionNote")).toString(), QStringLiteral("Cable replaced"));
        QTRY_VERIFY(chat->conversation()->isFinished());
        QTRY_VERIFY(!chat->composer()->isEnabled());
        QCOMPARE(chat->composer()->placeholderText(), QStringLiteral("Ticket closed"));
        QTRY_COMPARE(chat->conversation()->messages().size(), 1);  // the note, as a message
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

    void gifButtonHiddenWithoutKey()
    {
        GifSearch::setConfigForTesting({QString(), QStringLiteral("https://unused.example"), QString()});
        TicketChatWidget* chat = openChat({QStringLiteral("USER")});
        GifSearch::setConfigForTesting({});
        QVERIFY(chat);
        QVERIFY(!chat->findChild<QToolButton*>(QStringLiteral("chatGif"))->isVisible());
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
};

QTEST_MAIN(TestTicketChatWidget)
#include "tst_ticket_chat_widget.moc"
