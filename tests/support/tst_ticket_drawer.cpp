// The ticket drawer hosting the ticket chat's part slot: the part gets the ticket, the status-menu
// switch and the embedded flag, and loads the ticket for the drawer (once on opening and once for
// each change the chat socket announces), whose header follows what it loaded; without a part the
// drawer loads the ticket itself and shows the ticket's title and status in the conversation's place.
#include "signed_in_app.h"

#include "other_client.h"
#include "core/fire_and_forget.h"
#include "core/motion.h"
#include "core/url_encoding.h"
#include "support/support_parts.h"
#include "support/ui/ticket_detail_drawer_content.h"
#include "test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

using namespace orvo;
using namespace orvo::test;

namespace {

// A conversation part as the slot builds one: it keeps what the host handed it, loads its ticket
// when it opens and again at each change the chat socket announces, and hands each ticket it
// loaded to the host.
class ContractChat : public QWidget {
public:
    ContractChat(const QVariantMap& context, QWidget* parent) : QWidget(parent), context_(context)
    {
        ++created;
        live = this;
        connect(&WebSocketService::instance(), &WebSocketService::messageReceived, this, [this](const QJsonObject& frame) {
            if (frame.value(QStringLiteral("type")).toString() == QStringLiteral("ticket_updated"))
                fireAndForget(load(), QStringLiteral("[ContractChat] reload"));
        });
        fireAndForget(load(), QStringLiteral("[ContractChat] load"));
    }
    QVariantMap context() const { return context_; }

    static inline int created = 0;
    static inline int reports = 0;
    static inline QPointer<ContractChat> live;

private:
    QCoro::Task<void> load()
    {
        QPointer<ContractChat> self(this);
        const QString id = context_.value(QStringLiteral("ticket")).toJsonObject().value(QStringLiteral("id")).toString();
        const QJsonObject json = co_await ApiService::instance().get(QStringLiteral("/api/tickets/") + pathSegment(id));
        if (!self) co_return;
        ++reports;
        if (const auto updated = context_.value(QStringLiteral("ticketUpdated")).value<support_parts::TicketUpdated>())
            updated(Ticket::fromJson(json));
    }

    QVariantMap context_;
};

// The app registers every feature afresh, the real conversation among them: the drawer is tested
// against a slot that holds only what a test puts there.
void emptyTheSlots() { Registry::instance().clearParts(QString(support_parts::kTicketChat)); }

// Registers the part after the app is made, as the slot's only part.
void registerPart()
{
    emptyTheSlots();
    Registry::instance().addPart(QString(support_parts::kTicketChat), [](const QVariant& context, QWidget* parent) -> QWidget* {
        return new ContractChat(context.toMap(), parent);
    });
}

}  // namespace

class TestTicketDrawer : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    std::unique_ptr<SignedInApp> app;
    QString ticketId;

    qsizetype ticketGets() const { return f->backend->countRequests("GET", QStringLiteral("/api/tickets/") + ticketId); }

    // A round trip to the stand-in: whatever the drawer sent before it has arrived by then.
    void syncWithBackend() { await(ApiService::instance().get(QStringLiteral("/api/tickets"))); }

    QString shownStatus(TicketDetailDrawerContent& drawer) const
    {
        if (QComboBox* menu = drawer.statusMenu()) return menu->currentData().toString();
        auto* label = drawer.findChild<QLabel*>(QStringLiteral("ticketStatusLabel"));
        return label ? label->text() : QString();
    }

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
    }
    void init()
    {
        ContractChat::created = 0;
        ContractChat::reports = 0;
    }
    void cleanup()
    {
        app.reset();
        f.reset();
    }

    void hostsThePartAndFollowsChanges_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("statusMenu");
        QTest::addColumn<QString>("updatedShows");
        QTest::newRow("requester: status label") << "USER" << false << "Resolved";
        QTest::newRow("admin: status menu") << "ADMIN" << true << "RESOLVED";
    }
    void hostsThePartAndFollowsChanges()
    {
        QFETCH(QString, role);
        QFETCH(bool, statusMenu);
        QFETCH(QString, updatedShows);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{role});
        registerPart();
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Printer jams")},
                                                     {QStringLiteral("description"), QStringLiteral("Every morning")}}));
        ticketId = created.value(QStringLiteral("id")).toString();
        await(WebSocketService::instance().connect(app->userId));
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        f->backend->clearRequests();

        TicketDetailDrawerContent drawer(ticketId, {});
        drawer.resize(600, 500);
        drawer.show();
        QTRY_COMPARE(ContractChat::reports, 1);
        syncWithBackend();
        QCOMPARE(ContractChat::created, 1);
        QCOMPARE(ticketGets(), 1);  // the chat's own: the drawer takes the ticket from it
        QTRY_COMPARE(drawer.findChild<QLabel*>(QStringLiteral("ticketDrawerTitle"))->text(), QStringLiteral("Printer jams"));
        QCOMPARE(drawer.findChildren<QWidget*>(QStringLiteral("ticketChat")).size(), 1);
        const QVariantMap context = ContractChat::live->context();
        QCOMPARE(context.value(QStringLiteral("ticket")).toJsonObject().value(QStringLiteral("id")).toString(), ticketId);
        QCOMPARE(context.value(QStringLiteral("statusMenu")).toBool(), statusMenu);
        QCOMPARE(context.value(QStringLiteral("embedded")).toBool(), true);
        QCOMPARE(context.value(QStringLiteral("hostHeader")).toBool(), true);  // the drawer's header stands for the chat's

        // Another client resolves the ticket: the header follows, the chat stays.
        QPointer<ContractChat> chat = ContractChat::live;
        QJsonObject* stored = f->backend->data().tickets.find(ticketId);
        stored->insert(QStringLiteral("title"), QStringLiteral("Printer jams (fixed)"));
        const QString supportId = f->addUser(QStringLiteral("sofia"), {QStringLiteral("SUPPORT")});
        QCOMPARE(otherClientSend(f->backend->origin(), f->backend->sessionFor(supportId), "PATCH",
                                 QStringLiteral("/api/tickets/") + ticketId, QJsonObject{{QStringLiteral("status"), QStringLiteral("RESOLVED")}}),
                 200);
        QTRY_COMPARE(shownStatus(drawer), updatedShows);
        QCOMPARE(drawer.findChild<QLabel*>(QStringLiteral("ticketDrawerTitle"))->text(), QStringLiteral("Printer jams (fixed)"));
        QVERIFY(chat);
        QCOMPARE(ContractChat::created, 1);
        QTRY_COMPARE(drawer.ticket()->status, TicketStatus::RESOLVED);
        syncWithBackend();
        QCOMPARE(ticketGets(), 2);  // one more for the change, the chat's again
    }

    void withoutAPartShowsTitleAndStatus()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("USER")});
        emptyTheSlots();
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("<b>Wi-Fi</b> down")},
                                                     {QStringLiteral("description"), QStringLiteral("Room B")}}));
        TicketDetailDrawerContent drawer(created.value(QStringLiteral("id")).toString(), {});
        drawer.show();
        QTRY_VERIFY(drawer.findChild<QLabel*>(QStringLiteral("ticketChatTitle")));
        auto* title = drawer.findChild<QLabel*>(QStringLiteral("ticketChatTitle"));
        QCOMPARE(title->text(), QStringLiteral("<b>Wi-Fi</b> down"));
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QCOMPARE(drawer.findChild<QLabel*>(QStringLiteral("ticketChatStatus"))->text(), QStringLiteral("Open"));
        QCOMPARE(ContractChat::created, 0);
    }

    void statusChangeUsesTheReply()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("ADMIN")});
        registerPart();
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Wi-Fi down")},
                                                     {QStringLiteral("description"), QStringLiteral("Room B")}}));
        ticketId = created.value(QStringLiteral("id")).toString();
        TicketDetailDrawerContent drawer(ticketId, {});
        drawer.show();
        QTRY_COMPARE(ContractChat::reports, 1);
        f->backend->clearRequests();

        QComboBox* menu = drawer.statusMenu();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Down);  // Open -> In Progress
        QTRY_COMPARE(f->backend->countRequests("PATCH", QStringLiteral("/api/tickets/") + ticketId), 1);
        QTRY_COMPARE(f->backend->data().tickets.find(ticketId)->value(QStringLiteral("status")).toString(),
                     QStringLiteral("IN_PROGRESS"));
        // The drawer takes the ticket from the reply once it arrives.
        QTRY_VERIFY(drawer.ticket() && drawer.ticket()->status == TicketStatus::IN_PROGRESS);
        syncWithBackend();
        QCOMPARE(drawer.statusMenu(), menu);
        QCOMPARE(menu->currentData().toString(), QStringLiteral("IN_PROGRESS"));
        QCOMPARE(ContractChat::created, 1);
        QCOMPARE(ticketGets(), 0);

        // A refused change puts the menu back on the ticket's status.
        f->backend->overrideNext("PATCH", QStringLiteral("/api/tickets/{id}"), standin::Override{.status = 500});
        QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(menu->currentData().toString() != QStringLiteral("IN_PROGRESS"));  // chosen, not yet refused
        QTRY_COMPARE(f->backend->countRequests("PATCH", QStringLiteral("/api/tickets/") + ticketId), 2);
        QTRY_COMPARE(menu->currentData().toString(), QStringLiteral("IN_PROGRESS"));
        QCOMPARE(ContractChat::created, 1);
    }
};

ORVO_TEST_MAIN(TestTicketDrawer)
#include "tst_ticket_drawer.moc"
