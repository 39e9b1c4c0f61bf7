// The ticket drawer with a chat that follows its contract: the chat loads the ticket and reports it
// back, and reports it again whenever it learns of a change.
#include "signed_in_app.h"

#include "core/fire_and_forget.h"
#include "core/motion.h"
#include "core/url_encoding.h"
#include "support/ui/ticket_detail_drawer_content.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

using namespace orvo;
using namespace orvo::test;

namespace {

// A chat as the drawer expects one: it loads its ticket and hands it to the drawer, and hands it
// on again on each change it hears of (here: when the test says so).
class ContractChat : public QWidget {
public:
    ContractChat(QString ticketId, std::function<void(const QJsonObject&)> onTicketUpdated, QWidget* parent)
        : QWidget(parent), ticketId_(std::move(ticketId)), report_(std::move(onTicketUpdated))
    {
        ++created;
        live = this;
        fireAndForget(load(), QStringLiteral("[ContractChat] load"));
    }
    void hearOf(const QJsonObject& ticket) { report_(ticket); }

    static inline int created = 0;
    static inline int reports = 0;
    static inline QPointer<ContractChat> live;

private:
    QCoro::Task<void> load()
    {
        QPointer<ContractChat> self(this);
        const QJsonObject ticket = co_await ApiService::instance().get(QStringLiteral("/api/tickets/") + pathSegment(ticketId_));
        if (!self) co_return;
        ++reports;
        report_(ticket);
    }

    QString ticketId_;
    std::function<void(const QJsonObject&)> report_;
};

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
        TicketDetailDrawerContent::setChatFactory([](const QString& id, std::function<void(const QJsonObject&)> onUpdated, bool,
                                             QWidget* parent) { return new ContractChat(id, std::move(onUpdated), parent); });
    }
    void cleanupTestCase() { TicketDetailDrawerContent::setChatFactory({}); }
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

    void updatesInPlaceAndNeverReloads_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("updatedShows");
        QTest::newRow("requester: status label") << "USER" << "Resolved";
        QTest::newRow("support: status menu") << "ADMIN" << "RESOLVED";
    }
    void updatesInPlaceAndNeverReloads()
    {
        QFETCH(QString, role);
        QFETCH(QString, updatedShows);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{role});
        const QJsonObject created = await(ApiService::instance().post(
            QStringLiteral("/api/tickets"), JsonBody{{QStringLiteral("title"), QStringLiteral("Printer jams")},
                                                     {QStringLiteral("description"), QStringLiteral("Every morning")}}));
        ticketId = created.value(QStringLiteral("id")).toString();
        f->backend->clearRequests();

        TicketDetailDrawerContent drawer(ticketId, {});
        drawer.resize(600, 500);
        drawer.show();
        QTRY_COMPARE(ContractChat::reports, 1);
        syncWithBackend();
        QCOMPARE(ContractChat::created, 1);
        QCOMPARE(ticketGets(), 2);  // the drawer's load and the chat's own
        QCOMPARE(drawer.findChildren<QWidget*>(QStringLiteral("ticketChat")).size(), 1);

        // The chat hears the ticket was resolved and reports it: the header follows, the chat stays.
        QPointer<ContractChat> chat = ContractChat::live;
        QJsonObject resolved = created;
        resolved.insert(QStringLiteral("status"), QStringLiteral("RESOLVED"));
        resolved.insert(QStringLiteral("title"), QStringLiteral("Printer jams (fixed)"));
        chat->hearOf(resolved);
        syncWithBackend();
        QCOMPARE(shownStatus(drawer), updatedShows);
        QCOMPARE(drawer.findChild<QLabel*>(QStringLiteral("ticketDrawerTitle"))->text(), QStringLiteral("Printer jams (fixed)"));
        QVERIFY(chat);
        QCOMPARE(ContractChat::created, 1);
        QCOMPARE(ticketGets(), 2);
    }

    void statusChangeUsesTheReply()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{QStringLiteral("ADMIN")});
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

QTEST_MAIN(TestTicketDrawer)
#include "tst_ticket_drawer.moc"
