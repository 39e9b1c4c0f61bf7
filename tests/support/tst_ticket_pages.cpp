// The support pages against the stand-in backend, driven as a person would: the requester's list
// (rows, separator, typed and sent searches, the latest search winning), the staff inbox's archived
// group, a status change and a message made by another client reaching an open list, the creation
// page (two files, one failing, retried; a refused file; a failed creation keeping everything) and
// the ticket page with its reference chip.
#include "signed_in_app.h"

#include "core_fakes.h"
#include "other_client.h"

#include "core/api_service.h"
#include "core/http_client_factory.h"
#include "core/l10n/locale_provider.h"
#include "core/fire_and_forget.h"
#include "core/motion.h"
#include "core/reload_gate.h"
#include "support/support_parts.h"
#include "support/ticket_list_rules.h"
#include "ui/notice_room.h"
#include "ui/app_style.h"
#include "ui/focus_ring.h"
#include "support/ui/create_ticket_screen.h"
#include "support/ui/ticket_detail_drawer_content.h"
#include "support/ui/ticket_detail_screen.h"
#include "support/ui/ticket_list_view.h"
#include "support/ui/ticket_reference_chip.h"
#include "support/ui/tickets_page.h"
#include "support/web_socket_service.h"
#include "ticket_chat/ui/conversation_view.h"
#include "ticket_chat/ui/ticket_chat_widget.h"
#include "ticket_chat/ticket_conversation.h"
#include "ui/adaptive_panel.h"
#include "ui/attachment_picker.h"
#include "core/theme_provider.h"
#include "contrast.h"
#include "shell_fakes.h"
#include "ui/draft_notice.h"
#include "ui/length_counter.h"
#include "ui/panel_route.h"
#include "ui/snack_bar.h"
#include "ui/toast_card.h"
#include "test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// A ticket stored in the stand-in: `minutesAgo` its last activity; messages alternate between
// the requester and `staffId`, unread.
QString addTicket(RealtimeFixture& f, const QString& title, const QString& status, const QString& ownerId, int minutesAgo,
                  const QStringList& lines = {}, const QString& staffId = {})
{
    const QString id = f.backend->data().newId(u"tk"_s);
    const QDateTime at = f.clock.now().addSecs(-60 * minutesAgo);
    QJsonArray messages;
    for (int i = 0; i < lines.size(); ++i) {
        const QString when = at.addSecs(i - lines.size()).toString(Qt::ISODateWithMs);
        messages.append(QJsonObject{{u"id"_s, f.backend->data().newId(u"msg"_s)}, {u"content"_s, lines.at(i)},
                                    {u"isInternal"_s, false}, {u"ticketId"_s, id},
                                    {u"authorId"_s, i % 2 == 0 || staffId.isEmpty() ? ownerId : staffId},
                                    {u"attachments"_s, QJsonArray()}, {u"readAt"_s, QJsonValue::Null}, {u"createdAt"_s, when},
                                    {u"updatedAt"_s, when}});
    }
    const QString created = (messages.isEmpty() ? at : at.addSecs(-3600)).toString(Qt::ISODateWithMs);
    f.backend->data().tickets.add(QJsonObject{
        {u"id"_s, id}, {u"title"_s, title}, {u"description"_s, u"About "_s + title}, {u"reference"_s, u"TCK-"_s + id.right(4)},
        {u"status"_s, status}, {u"priority"_s, u"MEDIUM"_s}, {u"category"_s, u"QUESTION"_s}, {u"platform"_s, QJsonValue::Null},
        {u"deviceInfo"_s, QJsonValue::Null}, {u"createdById"_s, ownerId}, {u"assignedToId"_s, QJsonValue::Null},
        {u"attachments"_s, QJsonArray()}, {u"messages"_s, messages}, {u"createdAt"_s, created},
        {u"updatedAt"_s, messages.isEmpty() ? created : messages.last().toObject().value(u"createdAt"_s).toString()},
        {u"closedAt"_s, QJsonValue::Null}});
    return id;
}

// What the list shows, row by row: a ticket's title, "--" for the separator, "[n]" for the header.
QStringList shownRows(TicketsPage* page)
{
    QStringList out;
    TicketListModel* model = page->listModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        const TicketListModel::Row* row = model->rowAt(i);
        if (row->kind == TicketListModel::Kind::ticket)
            out.append(row->ticket->title);
        else if (row->kind == TicketListModel::Kind::separator)
            out.append(u"--"_s);
        else
            out.append(u"[%1]"_s.arg(model->archivedCount()));
    }
    return out;
}

// The pages are tried with the conversation's stand-in (title and status) in the chat's place: the
// chat, which the app registers in that slot, has tests of its own.
void withoutTheChat() { Registry::instance().clearParts(QString(support_parts::kTicketChat)); }

TicketsPage* openList(SignedInApp& app)
{
    withoutTheChat();
    app.router->go(u"/app/support"_s);
    TicketsPage* page = nullptr;
    [&] { QTRY_VERIFY((page = app.window.findChild<TicketsPage*>()) != nullptr); }();
    [&] { QTRY_VERIFY(page->loadsDone() >= 1); }();
    return page;
}

void clickRow(TicketsPage* page, int row)
{
    TicketListView* view = page->listView();
    // Rows come on screen in batches: a row past the first has no place to click until laid out.
    [&] { QTRY_VERIFY(view->visualRect(page->listModel()->index(row)).isValid()); }();
    view->scrollTo(page->listModel()->index(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(page->listModel()->index(row)).center());
}

// Paint events that `root` and the widgets inside it take while the event loop runs for `ms`
// milliseconds with nothing changing on screen.
int paintsWhileStill(QWidget* root, int ms)
{
    struct Paints : QObject {
        QWidget* root = nullptr;
        QStringList painted;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                if (auto* w = qobject_cast<QWidget*>(watched); w && (w == root || root->isAncestorOf(w)))
                    painted.append(QString::fromLatin1(w->metaObject()->className()) + u'#' + w->objectName());
            return false;
        }
    } paints;
    paints.root = root;
    qApp->installEventFilter(&paints);
    QTimer stretch;
    stretch.setSingleShot(true);
    QSignalSpy over(&stretch, &QTimer::timeout);
    stretch.start(ms);
    over.wait(ms + 5000);
    qApp->removeEventFilter(&paints);
    if (!paints.painted.isEmpty()) qInfo() << "painted:" << paints.painted.mid(0, 12);
    return int(paints.painted.size());
}

// List requests that searched for `search`.
int searchesFor(RealtimeFixture& f, const QString& search)
{
    int n = 0;
    for (const auto& r : f.backend->requests())
        if (r.method == "GET" && r.rawPath == "/api/tickets" && r.queryValue(u"search"_s) == search) ++n;
    return n;
}

}  // namespace

class TestTicketPages : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    std::unique_ptr<SignedInApp> app;
    QTemporaryDir dir;

    QString writeFile(const QString& name, qint64 size)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write a test file");
        if (name.endsWith(u".png"_s)) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(&file, "PNG");
        } else {
            file.resize(size);
        }
        return file.fileName();
    }

    std::shared_ptr<FakeFilePicker> filePanel;
    // Opens "Attach File" from the page and picks `path` through the option `option` ("Image", ...,
    // "Files"); returns the dialog (it may have closed).
    QPointer<PanelRoute> pickAs(CreateTicketScreen* page, const QString& option, const QString& path)
    {
        if (!filePanel) filePanel = std::make_shared<FakeFilePicker>();
        platform::PluginRegistry::instance().add(filePanel);  // each fixture starts its own registry
        filePanel->answer = {path};
        QTest::mouseClick(page->findChild<QPushButton*>(u"addFilesButton"_s), Qt::LeftButton);
        PanelRoute* picker = nullptr;
        if (!QTest::qWaitFor([&] { return (picker = topPanelRoute(&app->window)) && picker->objectName() == u"attachmentPicker"_s; }))
            return {};
        auto* button = picker->findChild<QPushButton*>(u"attach_"_s + option);
        if (!button || !QTest::qWaitFor([button] { return button->width() > 0; })) return {};
        QTest::mouseClick(button, Qt::LeftButton);
        return picker;
    }
    void pick(CreateTicketScreen* page, const QString& path)
    {
        const qsizetype before = page->form().files.size();
        QVERIFY(pickAs(page, u"Files"_s, path));
        QTRY_COMPARE(page->form().files.size(), before + 1);
    }
    // Opens the creation page; null when it did not come and lay out its form.
    CreateTicketScreen* openCreationForm()
    {
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            page = app->window.findChild<CreateTicketScreen*>();
            return page && page->isVisible() && page->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0;
        });
        return shown ? page : nullptr;
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (ToastCard* card : app->window.findChildren<ToastCard*>()) out << card->message();
        return out;
    }

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        qputenv("TZ", "UTC");
        QVERIFY(dir.isValid());
    }
    void cleanup()
    {
        for (PanelRoute* r : app ? PanelRoute::routesOf(&app->window) : QList<PanelRoute*>()) r->close();
        app.reset();
        f.reset();
    }

    void requesterListRowsAndSearches()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString staff = f->addUser(u"sofia"_s, {u"SUPPORT"_s});
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30, {u"It jams"_s, u"Which tray?"_s}, staff);
        addTicket(*f, u"<b>Wi-Fi</b> down"_s, u"WAITING_USER"_s, app->userId, 10);
        addTicket(*f, u"Old badge"_s, u"RESOLVED"_s, app->userId, 1);  // the newest, but archived
        addTicket(*f, u"Someone else's"_s, u"OPEN"_s, staff, 5);
        TicketsPage* page = openList(*app);
        QVERIFY(!page->staffInbox());
        QCOMPARE(shownRows(page), (QStringList{u"<b>Wi-Fi</b> down"_s, u"Printer jams"_s, u"--"_s, u"Old badge"_s}));
        QCOMPARE(page->listModel()->rowAt(1)->unread, 1);
        QCOMPARE(page->listModel()->rowAt(1)->preview, u"Which tray?"_s);

        // Typing narrows the rows at once, without asking the backend.
        f->backend->clearRequests();
        QTest::keyClicks(page->searchField(), u"jam"_s);
        QCOMPARE(shownRows(page), (QStringList{u"Printer jams"_s}));
        QCOMPARE(f->backend->countRequests("GET", u"/api/tickets"_s), 0);

        // Enter asks the backend; an older search answering after a newer one is dropped.
        f->backend->overrideNext("GET", u"/api/tickets"_s, standin::Override{.body = QByteArray("[]"), .hold = true});
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(f->backend->heldCount(), 1);
        page->searchField()->setText(u"badge"_s);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(searchesFor(*f, u"badge"_s), 1);
        QTRY_COMPARE(page->loadsDone(), 2);
        QCOMPARE(shownRows(page), (QStringList{u"Old badge"_s}));
        QSignalSpy answered(f->backend.get(), &standin::StandInBackend::requestAnswered);
        f->backend->releaseHeld();
        QTRY_VERIFY(!answered.isEmpty());
        f->settle();
        f->settle();
        QCOMPARE(shownRows(page), (QStringList{u"Old badge"_s}));
        QCOMPARE(page->loadsDone(), 2);
        QCOMPARE(searchesFor(*f, u"jam"_s), 1);

        // Emptying the field brings the whole list back.
        page->searchField()->clear();
        QTRY_COMPARE(shownRows(page).size(), 4);

        // A row opens the ticket's conversation beside the list (here its stand-in: title, status).
        clickRow(page, 0);
        QTRY_VERIFY(page->chat());
        auto* title = page->chat()->findChild<QLabel*>(u"ticketChatTitle"_s);
        QCOMPARE(title->text(), u"<b>Wi-Fi</b> down"_s);
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QCOMPARE(page->chat()->findChild<QLabel*>(u"ticketChatStatus"_s)->text(), u"Waiting for You"_s);
    }

    // On a narrow window the floating New Ticket button never covers the last row (its unread
    // count at the trailing end), scrolled to the end or not.
    void floatingButtonLeavesTheLastRowClear()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString staff = f->addUser(u"sofia"_s, {u"SUPPORT"_s});
        for (int i = 0; i < 12; ++i) addTicket(*f, u"Ticket %1"_s.arg(i), u"OPEN"_s, app->userId, 60 - i, {u"Hello"_s, u"Reply"_s}, staff);
        app->window.resize(420, 700);
        TicketsPage* page = openList(*app);
        QTRY_COMPARE(page->listModel()->rowCount(), 12);
        auto* button = page->findChild<QPushButton*>(u"newTicketFloating"_s);
        QTRY_VERIFY(button->isVisible());
        TicketListView* view = page->listView();
        view->scrollToBottom();
        QApplication::processEvents();
        const QModelIndex last = page->listModel()->index(page->listModel()->rowCount() - 1);
        const QRect row = view->visualRect(last).intersected(view->viewport()->rect());
        QVERIFY(!row.isEmpty());
        const QRect shown(view->viewport()->mapTo(page, row.topLeft()), row.size());
        QVERIFY2(!shown.intersects(button->geometry()), qPrintable(u"row %1,%2 %3x%4 under the button at %5"_s.arg(shown.x()).arg(shown.y())
                                                                     .arg(shown.width()).arg(shown.height()).arg(button->y())));
        QVERIFY(page->listModel()->rowAt(page->listModel()->rowCount() - 1)->unread > 0);
    }

    // The list's title is 20 px bold and the ticket page's 15 px semi-bold, whatever the language.
    void titlesKeepTheirSizes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << u"en"_s;
        QTest::newRow("portuguese") << u"pt"_s;
        QTest::newRow("arabic") << u"ar"_s;
    }
    void titlesKeepTheirSizes()
    {
        QFETCH(QString, language);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        LocaleProvider::instance().setLocale(language);
        const auto restore = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
        const QString id = addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30);
        TicketsPage* page = openList(*app);
        auto* title = page->findChild<QLabel*>(u"ticketListTitle"_s);
        QTRY_VERIFY(title->isVisible());
        const auto pixels = [](const QWidget* w) {
            const QFont font = w->font();
            return qRound(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * w->logicalDpiY() / 72.0);
        };
        QCOMPARE(pixels(title), 20);
        QVERIFY(title->font().bold());
        app->router->go(u"/app/support/"_s + id);
        QLabel* detail = nullptr;
        QTRY_VERIFY((detail = app->window.findChild<QLabel*>(u"ticketDetailTitle"_s)) && detail->isVisible());
        QCOMPARE(pixels(detail), 15);
        QCOMPARE(detail->font().weight(), QFont::DemiBold);
    }

    // Opened from a notification (nothing under it), the ticket page's back arrow brings the list
    // back with the search it had.
    void backFromATicketKeepsTheSearch()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString id = addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30);
        addTicket(*f, u"Wi-Fi down"_s, u"OPEN"_s, app->userId, 10);
        TicketsPage* page = openList(*app);
        QTest::keyClicks(page->searchField(), u"jam"_s);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(searchesFor(*f, u"jam"_s), 1);
        app->router->go(u"/app/support/"_s + id);  // as a notification opens it
        QToolButton* back = nullptr;
        QTRY_VERIFY((back = app->window.findChild<QToolButton*>(u"ticketDetailBack"_s)) && back->isVisible());
        QTRY_VERIFY(!app->window.findChild<TicketsPage*>());
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_VERIFY((page = app->window.findChild<TicketsPage*>()) != nullptr);
        QCOMPARE(page->searchField()->text(), u"jam"_s);
        QTRY_COMPARE(searchesFor(*f, u"jam"_s), 2);
        QTRY_COMPARE(shownRows(page), (QStringList{u"Printer jams"_s}));
    }

    // The keyboard: a chat opened from the list takes it into its message field; after Submit it
    // stays on the page (the list), not on the notification bell.
    // A failed creation says so until the person acts again (a bar that is no error has long
    // gone by then), standing clear of the Submit button; the next press takes it away.
    void creationErrorStaysClearOfSubmit()
    {
        SnackBar::setDurationForTesting(50);
        const auto restore = qScopeGuard([] { SnackBar::setDurationForTesting(SnackBar::kDurationMs); });
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->window.resize(1000, 560);
        app->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr && page->isVisible());
        auto* submit = page->findChild<QPushButton*>(u"submitTicket"_s);
        QTRY_VERIFY(submit->width() > 0);
        auto* title = page->findChild<QLineEdit*>(u"ticketTitleField"_s);
        QTest::keyClicks(title, u"Printer"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Jams"_s);
        // Scrolled to the end: the button is at the window's foot, where bars show.
        for (QWidget* w = submit->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(submit, 0, 0);
        QApplication::processEvents();
        const QRect button(submit->mapTo(&app->window, QPoint()), submit->size());
        QVERIFY(button.bottom() > app->window.height() - SnackBar::kMargin - 48);

        f->backend->overrideNext("POST", u"/api/tickets"_s, standin::Override{.status = 500});
        QTest::mouseClick(submit, Qt::LeftButton);
        SnackBar* bar = nullptr;
        QTRY_VERIFY((bar = SnackBar::shownIn(page)) != nullptr);
        QVERIFY2(bar->text().startsWith(u"Error creating ticket: "_s), qPrintable(bar->text()));
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->geometry().intersects(button));
        QVERIFY(bar->geometry().top() >= 0);
        QPointer<SnackBar> error(bar);
        // A bar that is no error, shown meanwhile in another window, leaves by itself.
        QWidget other;
        other.resize(300, 200);
        QPointer<SnackBar> passing(SnackBar::open(&other, u"Saved"_s, Qt::darkGreen));
        QTRY_VERIFY(!passing);
        QVERIFY(error && error->isVisible());
        QTest::mouseClick(title, Qt::LeftButton);
        QTRY_VERIFY(!error || !error->isVisible());
    }

    // The keyboard goes where the next action is: the title when the form opens, the list when
    // the form is left with Esc or sent; never on to the header's bell.
    void focusGoesWhereTheNextActionIs()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30);
        app->window.resize(1280, 800);
        app->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        QApplication::setActiveWindow(&app->window);
        openList(*app);
        const auto listHasKeyboard = [this] {
            for (TicketsPage* page : app->window.findChildren<TicketsPage*>())
                if (page->isVisible() && page->listView()->hasFocus()) return true;
            return false;
        };
        const auto opened = [&]() -> CreateTicketScreen* {
            QPushButton* button = nullptr;
            for (TicketsPage* page : app->window.findChildren<TicketsPage*>())
                if (page->isVisible()) button = page->findChild<QPushButton*>(u"newTicketButton"_s);
            if (!button) return nullptr;
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
            CreateTicketScreen* page = nullptr;
            if (!QTest::qWaitFor([&] { return (page = app->window.findChild<CreateTicketScreen*>()) && page->isVisible(); })) return nullptr;
            return page;
        };
        CreateTicketScreen* create = opened();
        QVERIFY(create);
        auto* title = create->findChild<QLineEdit*>(u"ticketTitleField"_s);
        QTRY_VERIFY(title->hasFocus());
        QTest::keyClick(title, Qt::Key_Escape);
        QTRY_VERIFY(!app->window.findChild<CreateTicketScreen*>() || !app->window.findChild<CreateTicketScreen*>()->isVisible());
        QTRY_VERIFY2(listHasKeyboard(), QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
        // Sent: the list again.
        create = opened();
        QVERIFY(create);
        title = create->findChild<QLineEdit*>(u"ticketTitleField"_s);
        QTRY_VERIFY(title->hasFocus());
        QTest::keyClicks(title, u"Projector"_s);
        QTest::keyClicks(create->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"No signal"_s);
        auto* submit = create->findChild<QPushButton*>(u"submitTicket"_s);
        submit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(submit, Qt::Key_Space);
        QTRY_VERIFY(!app->window.findChild<CreateTicketScreen*>() || !app->window.findChild<CreateTicketScreen*>()->isVisible());
        QTRY_VERIFY2(listHasKeyboard(), QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
    }

    void keyboardFollowsTheFlow()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30);
        app->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->window));
        QApplication::setActiveWindow(&app->window);
        app->router->go(u"/app/support"_s);  // with the chat
        TicketsPage* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<TicketsPage*>()) && page->loadsDone() >= 1);
        clickRow(page, 0);
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == u"chatComposer"_s
                    && page->isAncestorOf(QApplication::focusWidget()));
        // Submit from the creation page.
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* create = nullptr;
        QTRY_VERIFY((create = app->window.findChild<CreateTicketScreen*>()) != nullptr);
        QTRY_VERIFY(create->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);
        QTest::keyClicks(create->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Projector"_s);
        QTest::keyClicks(create->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"No signal"_s);
        auto* submit = create->findChild<QPushButton*>(u"submitTicket"_s);
        submit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(submit, Qt::Key_Space);
        QTRY_VERIFY(!app->window.findChild<CreateTicketScreen*>());
        QTRY_VERIFY((page = app->window.findChild<TicketsPage*>()) != nullptr);
        QApplication::processEvents();
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            QVERIFY2(w->objectName() != u"notificationBell"_s, "the keyboard went to the bell");
    }

    void aFailedLoadShowsRetry()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30);
        f->backend->overrideNext("GET", u"/api/tickets"_s, standin::Override{.status = 500, .body = QByteArray(R"({"message":"<i>down</i>"})")});
        TicketsPage* page = openList(*app);
        auto* error = page->findChild<QLabel*>(u"ticketListError"_s);
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->text(), u"<i>down</i>"_s);
        QCOMPARE(error->textFormat(), Qt::PlainText);
        QTest::mouseClick(page->findChild<QPushButton*>(u"ticketListRetry"_s), Qt::LeftButton);
        QTRY_COMPARE(shownRows(page), (QStringList{u"Printer jams"_s}));
    }

    // A list already shown keeps its rows (and the keyboard on them) while it loads again after a
    // live change or a write whose answer was lost; a reload that fails keeps them too and says so
    // in a notice, which goes when a load succeeds again.
    void reloadsKeepTheRows_data()
    {
        QTest::addColumn<bool>("staff");
        QTest::newRow("requester's list") << false;
        QTest::newRow("staff inbox") << true;
    }
    void reloadsKeepTheRows()
    {
        QFETCH(bool, staff);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{staff ? u"SUPPORT"_s : u"USER"_s});
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, staff ? f->addUser(u"rita"_s, {u"USER"_s}) : app->userId, 30);
        TicketsPage* page = openList(*app);
        QTRY_COMPARE(shownRows(page), (QStringList{u"Printer jams"_s}));
        page->listView()->setFocus(Qt::OtherFocusReason);
        const int loads = page->loadsDone();
        standin::Override held;
        held.hold = true;
        f->backend->overrideNext("GET", u"/api/tickets"_s, held);
        emit ApiService::instance().writeUnconfirmed();
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QVERIFY(page->listView()->isVisible());
        QVERIFY(page->listView()->hasFocus());
        f->backend->releaseHeld();
        QTRY_COMPARE(page->loadsDone(), loads + 1);

        const QString notice = u"Couldn't update the list: Database unavailable"_s;
        const auto notices = [&] {
            QStringList shown;
            for (ToastCard* card : app->window.findChildren<ToastCard*>())
                if (!card->isClosing()) shown << card->message();
            return shown;
        };
        f->backend->overrideNext("GET", u"/api/tickets"_s, standin::Override{.status = 500, .body = QByteArray(R"({"message":"Database unavailable"})")});
        QTRY_COMPARE(f->chatSockets(app->userId).size(), 1);
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_created"_s, QJsonObject{{u"data"_s, QJsonObject()}});
        QTRY_COMPARE(page->loadsDone(), loads + 2);
        QVERIFY(page->listView()->isVisible());
        QVERIFY(!page->findChild<QLabel*>(u"ticketListError"_s)->isVisible());
        QCOMPARE(shownRows(page), (QStringList{u"Printer jams"_s}));
        QCOMPARE(notices(), QStringList{notice});
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_created"_s, QJsonObject{{u"data"_s, QJsonObject()}});
        QTRY_COMPARE(page->loadsDone(), loads + 3);
        QTRY_VERIFY(notices().isEmpty());
    }

    // The list's warning belongs to the list: the creation page, opened over it, does not show it,
    // and a reload that fails while that page is on says nothing there.
    void listWarningStaysWithTheList()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30);
        TicketsPage* page = openList(*app);
        QTRY_COMPARE(shownRows(page), (QStringList{u"Printer jams"_s}));
        const auto notices = [&] {
            QStringList shown;
            for (ToastCard* card : app->window.findChildren<ToastCard*>())
                if (!card->isClosing()) shown << card->message();
            return shown;
        };
        f->backend->setOverride("GET", u"/api/tickets"_s, standin::Override{.status = 500, .body = QByteArray(R"({"message":"Database unavailable"})")});
        QTRY_COMPARE(f->chatSockets(app->userId).size(), 1);
        int loads = page->loadsDone();
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_created"_s, QJsonObject{{u"data"_s, QJsonObject()}});
        QTRY_COMPARE(page->loadsDone(), loads + 1);
        QCOMPARE(notices(), QStringList{u"Couldn't update the list: Database unavailable"_s});
        QTest::mouseClick(page->findChild<QPushButton*>(u"newTicketButton"_s), Qt::LeftButton);
        CreateTicketScreen* form = nullptr;
        QTRY_VERIFY((form = app->window.findChild<CreateTicketScreen*>()) != nullptr && form->isVisible());
        QTRY_VERIFY(notices().isEmpty());
        loads = page->loadsDone();
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_created"_s, QJsonObject{{u"data"_s, QJsonObject()}});
        QTRY_COMPARE(page->loadsDone(), loads + 1);
        QCoreApplication::processEvents();
        QVERIFY2(notices().isEmpty(), qPrintable(notices().join(u" | "_s)));
        f->backend->clearOverride("GET", u"/api/tickets"_s);
    }

    void staffInboxArchivedGroup()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"rita"_s, {u"USER"_s});
        addTicket(*f, u"Closed one"_s, u"CLOSED"_s, requester, 20);
        addTicket(*f, u"Resolved one"_s, u"RESOLVED"_s, requester, 10);
        TicketsPage* page = openList(*app);
        QVERIFY(page->staffInbox());
        // Only archived tickets: the closed header alone, with its count.
        QCOMPARE(shownRows(page), (QStringList{u"[2]"_s}));
        clickRow(page, 0);
        QCOMPARE(shownRows(page), (QStringList{u"[2]"_s, u"Resolved one"_s, u"Closed one"_s}));
        // A new ticket arrives live: the inbox reloads quietly and the group stays open.
        addTicket(*f, u"Fresh one"_s, u"OPEN"_s, requester, 0);
        QCOMPARE(otherClientSend(f->backend->origin(), f->backend->sessionFor(requester), "POST", u"/api/tickets"_s,
                                 QJsonObject{{u"title"_s, u"Typed live"_s}, {u"description"_s, u"From the other client"_s}}),
                 201);
        QTRY_COMPARE(shownRows(page), (QStringList{u"Typed live"_s, u"Fresh one"_s, u"[2]"_s, u"Resolved one"_s, u"Closed one"_s}));
        clickRow(page, 2);
        QCOMPARE(shownRows(page), (QStringList{u"Typed live"_s, u"Fresh one"_s, u"[2]"_s}));
    }

    // A loaded list comes with its rows made by the worker that read it, for the search and the
    // archived group the inbox showed when it asked: the rows take them without the tickets being
    // handed over again, a reload in place (the selection, the current row and the rows of
    // unchanged tickets stay). What changed while it loaded stays: a search typed or the archived
    // group opened (the worker's rows are filtered again), and a live message the reply lacks (the
    // tickets are then handed over and matched as any list's).
    // Live changes that leave the tickets in their places change the changed rows in place; each
    // change, whether it moves a row, crosses the search or not, leaves the rows a list made
    // afresh from the same tickets would show.
    void liveRowsMatchAListMadeAfresh_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("archivedOpen");
        QTest::newRow("no search") << QString() << false;
        QTest::newRow("archived group open") << QString() << true;
        QTest::newRow("search the new messages cross") << u"zebra"_s << false;
        QTest::newRow("search none cross") << u"printer"_s << true;
    }
    void liveRowsMatchAListMadeAfresh()
    {
        QFETCH(QString, search);
        QFETCH(bool, archivedOpen);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"rita"_s, {u"USER"_s});
        const QString printer = addTicket(*f, u"Printer jams"_s, u"OPEN"_s, requester, 30, {u"It jams"_s});
        const QString wifi = addTicket(*f, u"Wi-Fi down"_s, u"OPEN"_s, requester, 10, {u"No network"_s});
        const QString badge = addTicket(*f, u"Badge lost"_s, u"RESOLVED"_s, requester, 5, {u"Lost it"_s});
        TicketsPage* page = openList(*app);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        TicketListModel* model = page->listModel();
        if (archivedOpen) clickRow(page, 2);
        QTRY_COMPARE(model->archivedOpen(), archivedOpen);
        if (!search.isEmpty()) QTest::keyClicks(page->searchField(), search);
        const auto rowsOf = [](const TicketListModel& m) {
            QStringList out;
            for (int i = 0; i < m.rowCount(); ++i) {
                const TicketListModel::Row* row = m.rowAt(i);
                out.append(row->kind == TicketListModel::Kind::ticket
                               ? u"%1|%2|%3|%4"_s.arg(row->ticket->title, row->preview).arg(row->unread).arg(row->lastActivity.toMSecsSinceEpoch())
                               : u"[%1]"_s.arg(m.archivedCount()));
            }
            return out;
        };
        const auto afresh = [&] {
            TicketListModel fresh(true);
            fresh.setFilter(search);
            fresh.setArchivedOpen(archivedOpen);
            fresh.setTickets(page->state().tickets, app->userId);
            return rowsOf(fresh);
        };
        int said = 0;
        // `early`: said that many seconds before the messages said live so far.
        const auto say = [&](const QString& ticketId, const QString& text, int early = 0) {
            const QString at = f->clock.now().addSecs(++said - early).toString(Qt::ISODateWithMs);
            const QJsonObject message{{u"id"_s, u"live-%1"_s.arg(said)}, {u"ticketId"_s, ticketId}, {u"content"_s, text},
                                      {u"isInternal"_s, false},
                                      {u"author"_s, QJsonObject{{u"id"_s, requester}, {u"email"_s, u"rita@x"_s}, {u"name"_s, u"Rita"_s}}},
                                      {u"attachments"_s, QJsonArray()}, {u"readAt"_s, QJsonValue::Null}, {u"createdAt"_s, at},
                                      {u"updatedAt"_s, at}};
            standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_message"_s, QJsonObject{{u"data"_s, message}});
        };
        // The list holds what was said (or read), then its rows follow.
        const auto holds = [&](const QString& messageId, bool read) {
            for (const Ticket& t : page->state().tickets)
                for (const TicketMessage& m : t.messages)
                    if (m.id == messageId && (!read || m.readAt)) return true;
            return false;
        };
        const auto settled = [&] {
            [&] { QTRY_VERIFY(holds(u"live-%1"_s.arg(said), false)); }();
            [&] { QTRY_COMPARE(rowsOf(*model), afresh()); }();
            return !QTest::currentTestFailed();
        };
        // To the top ticket (it stays there), then another (it moves up), then again to the top one;
        // a message the search finds, one it does not; an archived ticket's.
        say(wifi, u"Still down"_s);
        QVERIFY2(settled(), "top ticket");
        say(printer, u"A zebra in the tray"_s);
        QVERIFY2(settled(), "another ticket moves up");
        say(printer, u"Still a zebra"_s);
        QVERIFY2(settled(), "the top ticket again");
        say(printer, u"Fixed"_s);
        QVERIFY2(settled(), "a message the search does not find");
        say(badge, u"Found it, zebra"_s);
        QVERIFY2(settled(), "an archived ticket");
        // Read marks of the top ticket's messages.
        const QString newest = page->state().tickets.first().messages.last().id;
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"message_read"_s,
                                          QJsonObject{{u"data"_s, QJsonObject{{u"ticketId"_s, page->state().tickets.first().id},
                                                                             {u"messageId"_s, newest},
                                                                             {u"readAt"_s, f->clock.now().addSecs(60).toString(Qt::ISODateWithMs)}}}});
        QTRY_VERIFY(holds(newest, true));
        QVERIFY2(settled(), "a read mark");
        // A read mark of the top ticket's first message (counted unread until now) with a new
        // message in the same burst: the count is not only the new message's.
        const Ticket top = page->state().tickets.first();
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"message_read"_s,
                                          QJsonObject{{u"data"_s, QJsonObject{{u"ticketId"_s, top.id},
                                                                             {u"messageId"_s, top.messages.first().id},
                                                                             {u"readAt"_s, f->clock.now().addSecs(61).toString(Qt::ISODateWithMs)}}}});
        say(top.id, u"Zebra again"_s);
        QTRY_VERIFY(holds(top.messages.first().id, true));
        QVERIFY2(settled(), "an earlier message read as a new one comes");
        // A message that comes late, its time before the newest's: it takes its place among them.
        say(top.id, u"Said before the last"_s, 30);
        QVERIFY2(settled(), "a message from before the newest");
        say(top.id, u"And after it"_s);
        QVERIFY2(settled(), "the next message after one from before");
    }
    void loadedRowsTakeWhatChangedMeanwhile_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("nothing") << QString() << QStringList{u"Wi-Fi down"_s, u"Printer jams"_s, u"[1]"_s} << false;
        QTest::newRow("search typed") << u"typed"_s << QStringList{u"Printer jams"_s} << false;
        QTest::newRow("archived opened") << u"archived"_s
                                         << QStringList{u"Wi-Fi down"_s, u"Printer jams"_s, u"[1]"_s, u"Badge lost"_s} << false;
        QTest::newRow("live message") << u"live"_s << QStringList{u"Printer jams"_s, u"Wi-Fi down"_s, u"[1]"_s} << true;
        // Kept by the worker, with the list as it held it when it asked.
        QTest::newRow("live message before") << u"before"_s << QStringList{u"Printer jams"_s, u"Wi-Fi down"_s, u"[1]"_s} << false;
    }
    void loadedRowsTakeWhatChangedMeanwhile()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, rows);
        QFETCH(bool, handedOver);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"rita"_s, {u"USER"_s});
        const QString printer = addTicket(*f, u"Printer jams"_s, u"OPEN"_s, requester, 30, {u"It jams"_s});
        addTicket(*f, u"Wi-Fi down"_s, u"OPEN"_s, requester, 10, {u"No network"_s});
        addTicket(*f, u"Badge lost"_s, u"RESOLVED"_s, requester, 5);
        TicketsPage* page = openList(*app);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        TicketListModel* model = page->listModel();
        // The first fill: the worker's rows as they came.
        QCOMPARE(shownRows(page), (QStringList{u"Wi-Fi down"_s, u"Printer jams"_s, u"[1]"_s}));
        QCOMPARE(model->ticketsTaken(), 0);
        clickRow(page, 1);
        QCOMPARE(page->state().selected->id, printer);
        page->listView()->setCurrentIndex(model->index(1));
        const Ticket* printerShown = model->rowAt(1)->ticket.get();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);

        // A message the stand-in does not store: no reply holds it.
        const auto sayLive = [&] {
            const QString at = f->clock.now().addSecs(1).toString(Qt::ISODateWithMs);
            const QJsonObject said{{u"id"_s, u"live-1"_s}, {u"ticketId"_s, printer}, {u"content"_s, u"Still jammed"_s},
                                   {u"isInternal"_s, false},
                                   {u"author"_s, QJsonObject{{u"id"_s, requester}, {u"email"_s, u"rita@x"_s}, {u"name"_s, u"Rita"_s}}},
                                   {u"attachments"_s, QJsonArray()}, {u"readAt"_s, QJsonValue::Null},
                                   {u"createdAt"_s, at}, {u"updatedAt"_s, at}};
            standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_message"_s, QJsonObject{{u"data"_s, said}});
            QTRY_COMPARE(shownRows(page).first(), u"Printer jams"_s);
        };
        if (meanwhile == u"before"_s) sayLive();
        const qsizetype taken = model->ticketsTaken();
        f->backend->overrideNext("GET", u"/api/tickets"_s, standin::Override{.hold = true});
        const int loads = page->loadsDone();
        QTest::keyClick(page, Qt::Key_F5);
        QTRY_COMPARE(f->backend->heldCount(), 1);
        if (meanwhile == u"typed"_s) QTest::keyClicks(page->searchField(), u"jam"_s);
        else if (meanwhile == u"archived"_s) clickRow(page, 2);
        else if (meanwhile == u"live"_s) sayLive();
        f->backend->releaseHeld();
        QTRY_COMPARE(page->loadsDone(), loads + 1);
        QCOMPARE(shownRows(page), rows);
        QCOMPARE(model->ticketsTaken() > taken, handedOver);
        QCOMPARE(page->state().selected->id, printer);
        if (meanwhile.isEmpty()) {
            QCOMPARE(resets.count(), 0);
            QCOMPARE(page->listView()->currentIndex().data(TicketListModel::IdRole).toString(), printer);
            // The row of a ticket that did not change is the one held.
            QCOMPARE(model->rowAt(1)->ticket.get(), printerShown);
        } else if (meanwhile == u"live"_s || meanwhile == u"before"_s) {
            QCOMPARE(resets.count(), 0);
            QCOMPARE(page->listView()->currentIndex().data(TicketListModel::IdRole).toString(), printer);
            QCOMPARE(model->rowAt(0)->preview, u"Still jammed"_s);
            QCOMPARE(model->rowAt(0)->unread, 2);
        }
    }

    // The inbox's search clears with the client's own glyph in the theme's muted colour: the
    // desktop's icon theme (here one whose clear icon is red) is never read for it, in either theme.
    void searchClearsWithTheClientsOwnGlyph_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void searchClearsWithTheClientsOwnGlyph()
    {
        QFETCH(bool, dark);
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        QVERIFY(QDir(themes.path()).mkpath(u"probe/16x16/actions"_s));
        QFile index(themes.filePath(u"probe/index.theme"_s));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=probe\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(themes.filePath(u"probe/16x16/actions/edit-clear.png"_s)));
        const QString themeBefore = QIcon::themeName();
        const QStringList pathsBefore = QIcon::themeSearchPaths();
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(pathsBefore);
            QIcon::setThemeName(themeBefore);
        });
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(u"probe"_s);
        QVERIFY(QIcon::hasThemeIcon(u"edit-clear"_s));
        AppStyle::install();  // the application's style

        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        ThemeProvider provider;
        ThemeProvider::setCurrent(&provider);
        const auto noTheme = qScopeGuard([] { ThemeProvider::setCurrent(nullptr); });
        if (provider.isDark() != dark) provider.toggleTheme();
        TicketsPage* page = openList(*app);
        QTest::keyClicks(page->searchField(), u"printer"_s);
        auto* clear = page->searchField()->findChild<QToolButton*>();
        QVERIFY(clear);
        QTRY_VERIFY(clear->isVisible());
        QTRY_COMPARE(clear->property("opacity").toReal(), 1.0);
        const QImage shot = clear->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor muted = ThemeProvider::currentTokens().textMuted;
        int reds = 0, glyph = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++reds;
                if (qAbs(c.red() - muted.red()) + qAbs(c.green() - muted.green()) + qAbs(c.blue() - muted.blue()) < 24) ++glyph;
            }
        QCOMPARE(reds, 0);
        QVERIFY2(glyph > 20, qPrintable(u"%1 pixels of the muted colour"_s.arg(glyph)));
        // It clears the field, which brings the whole list back.
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(page->searchField()->text(), QString());
    }

    void liveChangesReachAnOpenList()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString staff = f->addUser(u"sofia"_s, {u"SUPPORT"_s});
        const QString printer = addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30);
        const QString wifi = addTicket(*f, u"Wi-Fi down"_s, u"OPEN"_s, app->userId, 10);
        TicketsPage* page = openList(*app);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        // The socket of an earlier test that dropped makes this one's opening a return, which
        // reloads the list once to catch up: that reload is over before live changes are counted.
        QTRY_VERIFY(!page->liveReloads().isRunning() && !page->liveReloads().isWaiting());
        QCOMPARE(shownRows(page), (QStringList{u"Wi-Fi down"_s, u"Printer jams"_s}));
        const int loads = page->loadsDone();

        // Support answers on the older ticket: it moves up, with one unread message, at once. The
        // list's own reads are held meanwhile (a busy machine may drop and reopen the socket, whose
        // catch-up reads the list): what shows comes from the message's frame alone.
        f->backend->setOverride("GET", u"/api/tickets"_s, standin::Override{.hold = true});
        const QString staffToken = f->backend->sessionFor(staff);
        QCOMPARE(otherClientSend(f->backend->origin(), staffToken, "POST", u"/api/tickets/"_s + printer + u"/messages"_s,
                                 QJsonObject{{u"content"_s, u"Try the\n\nsecond tray"_s}}),
                 201);
        QTRY_COMPARE(shownRows(page), (QStringList{u"Printer jams"_s, u"Wi-Fi down"_s}));
        QCOMPARE(page->listModel()->rowAt(0)->unread, 1);
        QCOMPARE(page->listModel()->rowAt(0)->preview, u"Try the second tray"_s);
        QCOMPARE(page->loadsDone(), loads);
        f->backend->clearOverride("GET", u"/api/tickets"_s);
        f->backend->releaseHeld();
        QTRY_VERIFY(!page->liveReloads().isRunning() && !page->liveReloads().isWaiting());

        // Support resolves it: it moves into the archived part without anyone reloading by hand.
        QCOMPARE(otherClientSend(f->backend->origin(), staffToken, "PATCH", u"/api/tickets/"_s + printer,
                                 QJsonObject{{u"status"_s, u"RESOLVED"_s}}),
                 200);
        QTRY_COMPARE(shownRows(page), (QStringList{u"Wi-Fi down"_s, u"--"_s, u"Printer jams"_s}));
        QTRY_VERIFY(page->loadsDone() > loads);
        QCOMPARE(shownRows(page), (QStringList{u"Wi-Fi down"_s, u"--"_s, u"Printer jams"_s}));
        QCOMPARE(page->state().tickets.last().messages.size(), 1);

        // A storm of frames: created and changed tickets reload the list a few times, not once per
        // frame, and read marks of one burst show once. The last frame, a message, tells that every
        // frame has arrived. The list's reads are held until then, so that how the frames are spread
        // over the socket's reads (a busy machine splits them more) does not change what is counted:
        // the read under way, and one more for every frame that came meanwhile.
        QSignalSpy resets(page->listModel(), &QAbstractItemModel::modelReset);
        const auto lists = [&] {
            const auto requests = f->backend->requests();
            return std::count_if(requests.begin(), requests.end(),
                                 [](const auto& r) { return r.method == "GET" && r.rawPath == "/api/tickets"; });
        };
        const auto listsBefore = lists();
        const QString printerMessage = page->state().tickets.last().messages.first().id;
        constexpr int kFrames = 600;
        const auto frameAt = [&](int i) {
            QJsonObject data{{u"ticketId"_s, i % 3 == 1 ? printer : wifi}};
            QString type = i % 3 == 0 ? u"ticket_created"_s : i % 3 == 1 ? u"message_read"_s : u"ticket_updated"_s;
            if (i % 3 == 1) {
                data.insert(u"messageId"_s, printerMessage);
                data.insert(u"readAt"_s, QDateTime::currentDateTimeUtc().addSecs(i).toString(Qt::ISODateWithMs));
            }
            if (i == kFrames - 1) {
                type = u"ticket_message"_s;
                const QString at = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
                data = {{u"id"_s, u"last"_s}, {u"ticketId"_s, wifi}, {u"content"_s, u"Back up"_s}, {u"isInternal"_s, false},
                        {u"author"_s, QJsonObject{{u"id"_s, staff}, {u"email"_s, u"sofia@x"_s}, {u"name"_s, u"Sofia"_s}}}, {u"attachments"_s, QJsonArray()},
                        {u"readAt"_s, QJsonValue::Null}, {u"createdAt"_s, at}, {u"updatedAt"_s, at}};
            }
            return QJsonObject{{u"type"_s, type}, {u"data"_s, data}};
        };
        f->backend->setOverride("GET", u"/api/tickets"_s, standin::Override{.hold = true});
        QCOMPARE(standin::RealtimeEvents::floodChat(*f->backend, {app->userId}, kFrames, frameAt), kFrames);
        QTRY_COMPARE(page->state().tickets.first().messages.size(), 1);
        f->backend->clearOverride("GET", u"/api/tickets"_s);
        f->backend->releaseHeld();
        QTRY_VERIFY(!page->liveReloads().isRunning() && !page->liveReloads().isWaiting());
        QVERIFY2(lists() - listsBefore <= 4, qPrintable(QString::number(lists() - listsBefore)));
        QVERIFY2(resets.count() < kFrames / 10, qPrintable(QString::number(resets.count())));
        QCOMPARE(shownRows(page), (QStringList{u"Wi-Fi down"_s, u"--"_s, u"Printer jams"_s}));
    }

    // A flood of live messages and read marks on a long list changes the row of its ticket alone:
    // the rows are never reset and no other row is worked out again; the ticket that took a
    // message goes to the top in one move. A reload that brings the list as it was (the live
    // messages kept) changes no row either.
    void liveFloodsChangeOnlyTheirRows()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"joao"_s);
        constexpr int kTickets = 120;
        QString last;
        for (int i = 0; i < kTickets; ++i) last = addTicket(*f, u"Ticket %1"_s.arg(i), u"OPEN"_s, requester, 10 + i, {u"Hello"_s});
        TicketsPage* page = openList(*app);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        TicketListModel* model = page->listModel();
        QCOMPARE(model->rowCount(), kTickets);
        const QString lastTitle = u"Ticket %1"_s.arg(kTickets - 1);
        QCOMPARE(shownRows(page).last(), lastTitle);
        const QString hello = page->state().tickets.last().messages.first().id;
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        const qsizetype made = model->rowsMade();
        const auto message = [&](int i) {
            const QString at = f->clock.now().addMSecs(i).toString(Qt::ISODateWithMs);
            return QJsonObject{{u"type"_s, u"ticket_message"_s},
                               {u"data"_s, QJsonObject{{u"id"_s, u"live-%1"_s.arg(i)}, {u"ticketId"_s, last}, {u"content"_s, u"Still down"_s},
                                                       {u"isInternal"_s, false},
                                                       {u"author"_s, QJsonObject{{u"id"_s, requester}, {u"email"_s, u"joao@x"_s}, {u"name"_s, u"Joao"_s}}},
                                                       {u"attachments"_s, QJsonArray()}, {u"readAt"_s, QJsonValue::Null},
                                                       {u"createdAt"_s, at}, {u"updatedAt"_s, at}}}};
        };

        // The first message: the last row moves to the top, nothing else changes.
        QCOMPARE(standin::RealtimeEvents::floodChat(*f->backend, {app->userId}, 1, message), 1);
        QTRY_COMPARE(shownRows(page).first(), lastTitle);
        QCOMPARE(model->lastChanges(), (TicketListModel::Changes{.moved = 1, .changed = 1}));
        QCOMPARE(model->rowsMade() - made, 1);

        // A flood: messages on that ticket and read marks of its first message.
        constexpr int kFrames = 400;
        const auto frameAt = [&](int i) {
            if (i % 2 == 0) return message(i + 1);
            return QJsonObject{{u"type"_s, u"message_read"_s},
                               {u"data"_s, QJsonObject{{u"ticketId"_s, last}, {u"messageId"_s, hello},
                                                       {u"readAt"_s, f->clock.now().addMSecs(i).toString(Qt::ISODateWithMs)}}}};
        };
        QCOMPARE(standin::RealtimeEvents::floodChat(*f->backend, {app->userId}, kFrames, frameAt), kFrames);
        QTRY_COMPARE(page->state().tickets.first().messages.size(), 2 + kFrames / 2);
        QTRY_COMPARE(model->rowAt(0)->unread, 1 + kFrames / 2);
        QCOMPARE(model->rowAt(0)->preview, u"Still down"_s);
        QCOMPARE(model->rowCount(), kTickets);
        QCOMPARE(resets.count(), 0);
        QVERIFY2(model->rowsMade() - made < kTickets, qPrintable(QString::number(model->rowsMade() - made)));

        // Read marks that change nothing shown (the message read again) change no row.
        QSignalSpy rowChanges(model, &QAbstractItemModel::dataChanged);
        const qsizetype beforeMarks = model->rowsMade();
        QCOMPARE(standin::RealtimeEvents::floodChat(*f->backend, {app->userId}, 40, [&](int i) { return frameAt(2 * i + 1); }), 40);
        // A last message tells that every mark has arrived: its row alone was made again, once.
        QCOMPARE(standin::RealtimeEvents::floodChat(*f->backend, {app->userId}, 1, [&](int) { return message(kFrames + 1); }), 1);
        QTRY_COMPARE(page->state().tickets.first().messages.size(), 3 + kFrames / 2);
        QTRY_COMPARE(model->rowsMade(), beforeMarks + 1);
        QCOMPARE(rowChanges.count(), 1);

        // A reload answered without the live messages keeps them, and the rows as they were.
        const qsizetype beforeReload = model->rowsMade();
        const int loads = page->loadsDone();
        standin::RealtimeEvents::pushChat(*f->backend, {app->userId}, u"ticket_created"_s,
                                          QJsonObject{{u"data"_s, QJsonObject{{u"id"_s, u"elsewhere"_s}}}});
        QTRY_VERIFY(page->loadsDone() > loads);
        QTRY_VERIFY(!page->liveReloads().isRunning());
        QCOMPARE(page->state().tickets.first().messages.size(), 3 + kFrames / 2);
        QCOMPARE(model->rowAt(0)->unread, 2 + kFrames / 2);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model->rowsMade(), beforeReload);
    }

    // Frames sent while the chat socket was down are lost: when it opens again the open list loads
    // once, and only then (a socket that merely stays open loads nothing more).
    void listsCatchUpWhenTheSocketReturns_data()
    {
        QTest::addColumn<QString>("role");
        QTest::newRow("requester") << u"USER"_s;
        QTest::newRow("staff inbox") << u"SUPPORT"_s;
    }
    void listsCatchUpWhenTheSocketReturns()
    {
        QFETCH(QString, role);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{role});
        const bool staff = role == u"SUPPORT"_s;
        const QString other = f->addUser(u"rita"_s, {staff ? u"USER"_s : u"SUPPORT"_s});
        const QString owner = staff ? other : app->userId;
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, owner, 30);
        TicketsPage* page = openList(*app);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        const int reloads = page->liveReloads().started();

        QCOMPARE(standin::RealtimeEvents::dropSockets(*f->backend, standin::RealtimeEvents::Channel::Chat, app->userId), 1);
        QTRY_VERIFY(!WebSocketService::instance().isOpen());
        // Created while nobody listened: no frame will tell of it.
        addTicket(*f, u"Created meanwhile"_s, u"OPEN"_s, owner, 0);
        f->clock.advance(WebSocketService::kFirstReconnectDelayMs + 2000);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        QTRY_COMPARE(shownRows(page), (QStringList{u"Created meanwhile"_s, u"Printer jams"_s}));
        QTRY_VERIFY(!page->liveReloads().isRunning());
        QCOMPARE(page->liveReloads().started(), reloads + 1);
    }

    // The requester reads a long unread conversation in the chat beside the list, page after page
    // as it scrolls up: the row's count follows the read marks down to none, as the backend has it.
    void requesterRowFollowsTheChatsReadMarks()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString staff = f->addUser(u"sofia"_s, {u"SUPPORT"_s});
        constexpr int kUnread = 117;
        QStringList lines;
        for (int i = 0; i < kUnread; ++i) lines << u"Reply %1"_s.arg(i);
        const QString id = addTicket(*f, u"Long talk"_s, u"WAITING_USER"_s, app->userId, 5, lines, staff);
        QJsonObject* stored = f->backend->data().tickets.find(id);
        QJsonArray messages = stored->value(u"messages"_s).toArray();
        for (qsizetype i = 0; i < messages.size(); ++i) {
            QJsonObject m = messages.at(i).toObject();
            m.insert(u"authorId"_s, staff);
            messages.replace(i, m);
        }
        stored->insert(u"messages"_s, messages);
        const auto unreadStored = [&] {
            const QJsonArray now = f->backend->data().tickets.find(id)->value(u"messages"_s).toArray();
            return std::count_if(now.begin(), now.end(), [](const QJsonValue& m) { return m.toObject().value(u"readAt"_s).isNull(); });
        };
        app->window.resize(1200, 800);
        app->router->go(u"/app/support"_s);
        TicketsPage* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<TicketsPage*>()) != nullptr);
        QTRY_VERIFY(page->loadsDone() >= 1 && WebSocketService::instance().isOpen());
        QCOMPARE(page->listModel()->rowAt(0)->unread, kUnread);

        clickRow(page, 0);
        TicketChatWidget* chat = nullptr;
        QTRY_VERIFY((chat = page->findChild<TicketChatWidget*>()) != nullptr);
        QTRY_VERIFY(!chat->conversation()->isLoading() && chat->conversationView()->isVisible());
        QScrollBar* bar = chat->conversationView()->verticalScrollBar();
        for (int i = 0; i < 5 && chat->conversation()->hasMoreMessages(); ++i) {
            bar->setValue(0);
            QApplication::processEvents();
        }
        QVERIFY(!chat->conversation()->hasMoreMessages());
        QTRY_COMPARE(unreadStored(), 0);
        QTRY_COMPARE(page->listModel()->rowAt(0)->unread, 0);
        f->settle();
        QCOMPARE(page->listModel()->rowAt(0)->unread, 0);
    }

    // Staff answer while the chat socket is down: when it opens again, the open chat catches up
    // and marks the answers read while the list is still loading them. The list's reply, written
    // before those marks, does not make them unread again: the row shows no count, as the backend.
    void requesterRowKeepsMarksThatCameBeforeItsLoad()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString staff = f->addUser(u"sofia"_s, {u"SUPPORT"_s});
        const QString id = addTicket(*f, u"Projector"_s, u"WAITING_USER"_s, app->userId, 5, {u"It flickers"_s, u"Try the cable"_s}, staff);
        const auto unreadStored = [&] {
            const QJsonArray now = f->backend->data().tickets.find(id)->value(u"messages"_s).toArray();
            return std::count_if(now.begin(), now.end(), [&](const QJsonValue& m) {
                return m.toObject().value(u"authorId"_s).toString() == staff && m.toObject().value(u"readAt"_s).isNull();
            });
        };
        app->window.resize(1200, 800);
        app->router->go(u"/app/support"_s);
        TicketsPage* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<TicketsPage*>()) != nullptr);
        QTRY_VERIFY(page->loadsDone() >= 1 && WebSocketService::instance().isOpen());
        clickRow(page, 0);
        TicketChatWidget* chat = nullptr;
        QTRY_VERIFY((chat = page->findChild<TicketChatWidget*>()) != nullptr);
        QTRY_VERIFY(!chat->conversation()->isLoading());
        QTRY_COMPARE(unreadStored(), 0);
        QTRY_COMPARE(page->listModel()->rowAt(0)->unread, 0);

        QCOMPARE(standin::RealtimeEvents::dropSockets(*f->backend, standin::RealtimeEvents::Channel::Chat, app->userId), 1);
        QTRY_VERIFY(!WebSocketService::instance().isOpen());
        // Said while nobody listened: no frame tells of them.
        QJsonObject* stored = f->backend->data().tickets.find(id);
        QJsonArray messages = stored->value(u"messages"_s).toArray();
        for (int i = 0; i < 3; ++i) {
            const QString when = f->clock.now().addSecs(i).toString(Qt::ISODateWithMs);
            messages.append(QJsonObject{{u"id"_s, f->backend->data().newId(u"msg"_s)}, {u"content"_s, u"Answer %1"_s.arg(i)},
                                        {u"isInternal"_s, false}, {u"ticketId"_s, id}, {u"authorId"_s, staff},
                                        {u"attachments"_s, QJsonArray()}, {u"readAt"_s, QJsonValue::Null}, {u"createdAt"_s, when},
                                        {u"updatedAt"_s, when}});
            stored->insert(u"updatedAt"_s, when);
        }
        stored->insert(u"messages"_s, messages);
        // The list's catch-up is written at once and arrives after the chat's read marks.
        f->backend->overrideNext("GET", u"/api/tickets"_s, standin::Override{.hold = true});
        const int loads = page->loadsDone();
        f->clock.advance(WebSocketService::kFirstReconnectDelayMs + 2000);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QTRY_COMPARE(unreadStored(), 0);
        // The marks' frames have come (the chat shows them) before the list's answer does.
        QTRY_VERIFY(chat->conversation()->messages().size() == 5 && chat->conversation()->messages().last().readAt);
        QApplication::processEvents();
        f->backend->releaseHeld();
        QTRY_COMPARE(page->loadsDone(), loads + 1);
        QCOMPARE(page->listModel()->rowAt(0)->unread, 0);
        f->settle();
        QCOMPARE(page->listModel()->rowAt(0)->unread, 0);
    }

    // A typed search leaves the rows Enter brings, and a search that finds nothing says so, typed
    // or sent: the list is not "empty".
    void searchesAgreeAndSayWhenNothingMatches()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString staff = f->addUser(u"sofia"_s, {u"SUPPORT"_s});
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 30, {u"Paper stuck"_s, u"Glad it helped"_s}, staff);
        addTicket(*f, u"Wi-Fi down"_s, u"OPEN"_s, app->userId, 10, {u"No network"_s});
        addTicket(*f, u"Helpdesk phone"_s, u"OPEN"_s, app->userId, 20);
        TicketsPage* page = openList(*app);
        auto* empty = page->findChild<QLabel*>(u"ticketListEmpty"_s);
        auto* placeholder = page->findChild<QLabel*>(u"ticketPlaceholderTitle"_s);
        // Each letter filters the rows the list holds, once; it does not make them again, nor
        // hand the tickets to the rows again (at 10,000 tickets that held each key).
        QSignalSpy resets(page->listModel(), &QAbstractItemModel::modelReset);
        const qsizetype taken = page->listModel()->ticketsTaken();
        QTest::keyClicks(page->searchField(), u"help"_s);
        QCOMPARE(resets.size(), 4);
        QCOMPARE(page->listModel()->ticketsTaken(), taken);
        QCOMPARE(shownRows(page), (QStringList{u"Helpdesk phone"_s}));
        // Enter sends the search; the rows keep the tickets they hold until its reply.
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QCOMPARE(page->listModel()->ticketsTaken(), taken);
        QTRY_COMPARE(page->loadsDone(), 2);
        QCOMPARE(shownRows(page), (QStringList{u"Helpdesk phone"_s}));
        QTest::keyClicks(page->searchField(), u"ed"_s);
        QVERIFY(shownRows(page).isEmpty());
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), u"Nothing matches that."_s);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(page->loadsDone(), 3);
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), u"Nothing matches that."_s);
        QVERIFY(placeholder->text() != u"No conversations yet"_s);
    }

    // A search typed after a sent one narrows the whole list, not what the sent search found: it
    // leaves the rows that Enter then brings, and says nothing matches only when nothing does.
    void aTypedSearchAfterASentOneCoversTheWholeList()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"rita"_s, {u"USER"_s});
        const auto add = [&](const QString& title, const QString& reference, int minutesAgo) {
            const QString id = addTicket(*f, title, u"OPEN"_s, requester, minutesAgo);
            f->backend->data().tickets.find(id)->insert(u"reference"_s, reference);
        };
        add(u"It helped"_s, u"TCK-777"_s, 5);
        add(u"Printer jams"_s, u"TCK-130"_s, 10);
        add(u"Badge lost"_s, u"TCK-1300"_s, 20);
        add(u"Wi-Fi down"_s, u"TCK-200"_s, 30);
        TicketsPage* page = openList(*app);
        auto* empty = page->findChild<QLabel*>(u"ticketListEmpty"_s);
        QTest::keyClicks(page->searchField(), u"helped"_s);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(page->loadsDone(), 2);
        QCOMPARE(shownRows(page), (QStringList{u"It helped"_s}));

        // Typed over it: the whole list is asked for, and until it comes nothing claims "no match".
        f->backend->overrideNext("GET", u"/api/tickets"_s, standin::Override{.hold = true});
        page->searchField()->selectAll();
        QTest::keyClicks(page->searchField(), u"TCK-130"_s);
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QCOMPARE(searchesFor(*f, QString()), 2);
        QVERIFY(!empty->isVisible());
        f->backend->releaseHeld();
        QTRY_COMPARE(shownRows(page), (QStringList{u"Printer jams"_s, u"Badge lost"_s}));
        // More letters narrow what is held; Enter agrees.
        QTest::keyClicks(page->searchField(), u"0"_s);
        QCOMPARE(shownRows(page), (QStringList{u"Badge lost"_s}));
        QTest::keyClick(page->searchField(), Qt::Key_Backspace);
        QCOMPARE(shownRows(page), (QStringList{u"Printer jams"_s, u"Badge lost"_s}));
        const int loads = page->loadsDone();
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(page->loadsDone(), loads + 1);
        QCOMPARE(searchesFor(*f, u"TCK-130"_s), 1);
        QCOMPARE(shownRows(page), (QStringList{u"Printer jams"_s, u"Badge lost"_s}));
        // A typed search that finds nothing in the whole list says so.
        page->searchField()->selectAll();
        QTest::keyClicks(page->searchField(), u"zebra"_s);
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->text(), u"Nothing matches that."_s);
    }

    // Emptying the field after a sent search shows the whole list held before it at once, and asks
    // the backend for it once: Enter while that load runs asks nothing more.
    void anEmptiedSearchShowsTheWholeListOnce()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"rita"_s, {u"USER"_s});
        addTicket(*f, u"It helped"_s, u"OPEN"_s, requester, 5);
        addTicket(*f, u"Printer jams"_s, u"OPEN"_s, requester, 10);
        addTicket(*f, u"Badge lost"_s, u"CLOSED"_s, requester, 20);
        TicketsPage* page = openList(*app);
        const QStringList whole{u"It helped"_s, u"Printer jams"_s, u"[1]"_s};
        QCOMPARE(shownRows(page), whole);
        QTest::keyClicks(page->searchField(), u"helped"_s);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(page->loadsDone(), 2);
        QCOMPARE(shownRows(page), (QStringList{u"It helped"_s}));

        f->backend->overrideNext("GET", u"/api/tickets"_s, standin::Override{.hold = true});
        QTest::keyClick(page->searchField(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(page->searchField(), Qt::Key_Backspace);
        QCOMPARE(shownRows(page), whole);
        QVERIFY(page->listView()->isVisible());
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QVERIFY(page->listView()->isVisible());
        f->backend->releaseHeld();
        QTRY_COMPARE(page->loadsDone(), 3);
        // The first load and the one the emptied field asked for.
        QCOMPARE(searchesFor(*f, QString()), 2);
        QCOMPARE(shownRows(page), whole);
        // Enter once nothing runs asks again.
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(page->loadsDone(), 4);
        QCOMPARE(searchesFor(*f, QString()), 3);
    }

    // Rows that come or go above those a person reads leave them where they are: scrolled in the
    // active part or inside the open archived group, a ticket created by someone else, or one above
    // resolved by someone else (it leaves the active part for the archived group), moves none of
    // the rows on show.
    void aReloadKeepsTheRowsOnShow_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("archivedOpen");
        QTest::addColumn<bool>("resolvedAbove");
        QTest::newRow("active part, ticket created") << u"Active 40"_s << true << false;
        QTest::newRow("archived group, ticket created") << u"Archived 30"_s << true << false;
        QTest::newRow("active part, ticket above resolved") << u"Active 40"_s << true << true;
        QTest::newRow("archived group, ticket above resolved") << u"Archived 30"_s << true << true;
        QTest::newRow("active part, group closed, ticket above resolved") << u"Active 40"_s << false << true;
    }
    void aReloadKeepsTheRowsOnShow()
    {
        QFETCH(QString, read);
        QFETCH(bool, archivedOpen);
        QFETCH(bool, resolvedAbove);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"rita"_s, {u"USER"_s});
        // More rows than the list lays out in one batch.
        QHash<QString, QString> ids;
        for (int i = 0; i < 240; ++i) ids.insert(u"Active %1"_s.arg(i), addTicket(*f, u"Active %1"_s.arg(i), u"OPEN"_s, requester, 10 + i));
        for (int i = 0; i < 60; ++i)
            ids.insert(u"Archived %1"_s.arg(i), addTicket(*f, u"Archived %1"_s.arg(i), u"CLOSED"_s, requester, 1000 + i));
        TicketsPage* page = openList(*app);
        TicketListModel* model = page->listModel();
        TicketListView* view = page->listView();
        QTRY_COMPARE(model->rowCount(), 241);
        if (archivedOpen) {
            clickRow(page, 240);
            QTRY_COMPARE(model->rowCount(), 301);
        }
        const auto topOf = [&] { return view->visualRect(model->index(model->rowOf(ids.value(read)))).top(); };
        QTRY_VERIFY(view->visualRect(model->index(model->rowCount() - 1)).isValid());
        view->scrollTo(model->index(model->rowOf(ids.value(read))), QAbstractItemView::PositionAtTop);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 10);
        const int top = topOf();
        QCOMPARE(top, -10);

        if (resolvedAbove) {
            // The newest active ticket: above the rows read in either part, and, resolved, the
            // newest of the archived group, above the rows read there too.
            const QString colleague = f->addUser(u"sofia"_s, {u"SUPPORT"_s});
            QCOMPARE(otherClientSend(f->backend->origin(), f->backend->sessionFor(colleague), "PATCH",
                                     u"/api/tickets/"_s + ids.value(u"Active 0"_s), QJsonObject{{u"status"_s, u"RESOLVED"_s}}),
                     200);
            QTRY_COMPARE(shownRows(page).first(), u"Active 1"_s);
            QCOMPARE(model->rowOf(ids.value(u"Active 0"_s)), archivedOpen ? 240 : -1);
            QCOMPARE(model->archivedCount(), 61);
        } else {
            QCOMPARE(otherClientSend(f->backend->origin(), f->backend->sessionFor(requester), "POST", u"/api/tickets"_s,
                                     QJsonObject{{u"title"_s, u"Typed live"_s}, {u"description"_s, u"From the other client"_s}}),
                     201);
            QTRY_COMPARE(model->rowCount(), 302);
            QCOMPARE(shownRows(page).first(), u"Typed live"_s);
        }
        // Laid out again (whole), the row read is where it was.
        QTRY_VERIFY(view->visualRect(model->index(model->rowCount() - 1)).isValid());
        QCOMPARE(topOf(), top);
    }

    // Laid out again for a reason of its own (a new style, as a theme switch brings) while scrolled
    // past the rows of its first batch, the list keeps the rows on show where they were.
    void aNewLayoutKeepsTheRowsOnShow()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"rita"_s, {u"USER"_s});
        for (int i = 0; i < 300; ++i) addTicket(*f, u"Ticket %1"_s.arg(i), u"OPEN"_s, requester, 10 + i);
        TicketsPage* page = openList(*app);
        TicketListModel* model = page->listModel();
        TicketListView* view = page->listView();
        QTRY_COMPARE(model->rowCount(), 300);
        QTRY_VERIFY(view->visualRect(model->index(model->rowCount() - 1)).isValid());
        const QString read = model->keyOf(260);
        const auto topOf = [&] { return view->visualRect(model->index(model->rowOfKey(read))).top(); };
        view->scrollTo(model->index(260), QAbstractItemView::PositionAtTop);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 10);
        QCOMPARE(topOf(), -10);

        app->window.setStyleSheet(u"QWidget { color: #123456; }"_s);
        // Laid out whole again, the row read is where it was.
        QTRY_VERIFY(view->visualRect(model->index(model->rowCount() - 1)).isValid());
        QCOMPARE(topOf(), -10);
    }

    // A typed filter shows its matches from the first: the place the list was scrolled to belongs
    // to the rows it showed before. Enter (the same words asked of the backend) keeps the place in
    // the matches.
    void aTypedFilterStartsAtItsFirstMatch()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"SUPPORT"_s});
        const QString requester = f->addUser(u"rita"_s, {u"USER"_s});
        for (int i = 0; i < 200; ++i)
            addTicket(*f, (i % 2 ? u"Badge %1"_s : i % 4 ? u"Printer smokes %1"_s : u"Printer jams %1"_s).arg(i, 3, 10, QChar(u'0')),
                      u"OPEN"_s, requester, 10 + i);
        TicketsPage* page = openList(*app);
        TicketListModel* model = page->listModel();
        TicketListView* view = page->listView();
        QTRY_COMPARE(model->rowCount(), 200);
        QScrollBar* bar = view->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        view->scrollTo(model->index(150), QAbstractItemView::PositionAtTop);
        QVERIFY(bar->value() > 0);

        // Half the rows match: the list is still longer than its window.
        QTest::keyClicks(page->searchField(), u"Printer"_s);
        QCOMPARE(model->rowCount(), 100);
        QTRY_VERIFY(view->visualRect(model->index(0)).isValid());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(view->indexAt(QPoint(view->viewport()->width() / 2, 1)).row(), 0);
        QCOMPARE(shownRows(page).first(), u"Printer jams 000"_s);

        // Scrolled into the matches, Enter asks the backend for the same words: the place stays.
        view->scrollTo(model->index(60), QAbstractItemView::PositionAtTop);
        const int scrolled = bar->value();
        QVERIFY(scrolled > 0);
        const int loads = page->loadsDone();
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        QTRY_COMPARE(page->loadsDone(), loads + 1);
        QCOMPARE(bar->value(), scrolled);
        // More letters make a new filter: its top again.
        QTest::keyClicks(page->searchField(), u" smokes"_s);
        QCOMPARE(model->rowCount(), 50);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(shownRows(page).first(), u"Printer smokes 002"_s);
    }

    // The open conversation loads a ticket that changed since the list did (support answered,
    // which sets the status and the assignee): the row and the selection show what the chat shows.
    void rowsTakeWhatTheChatLoaded_data()
    {
        QTest::addColumn<bool>("staffInbox");
        QTest::newRow("requester") << false;
        QTest::newRow("staff inbox") << true;
    }
    void rowsTakeWhatTheChatLoaded()
    {
        QFETCH(bool, staffInbox);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{staffInbox ? u"SUPPORT"_s : u"USER"_s});
        const QString owner = staffInbox ? f->addUser(u"joao"_s) : app->userId;
        const QString staff = staffInbox ? app->userId : f->addUser(u"sofia"_s, {u"SUPPORT"_s});
        const QString id = addTicket(*f, u"Printer jams"_s, u"OPEN"_s, owner, 30, {u"It jams"_s});
        app->router->go(u"/app/support"_s);
        TicketsPage* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<TicketsPage*>()) != nullptr);
        QTRY_VERIFY(page->loadsDone() >= 1);
        QCOMPARE(page->state().tickets.first().status, TicketStatus::OPEN);
        QJsonObject* stored = f->backend->data().tickets.find(id);
        stored->insert(u"status"_s, u"WAITING_USER"_s);
        stored->insert(u"assignedToId"_s, staff);
        clickRow(page, 0);
        QTRY_VERIFY(page->chat());
        QTRY_COMPARE(page->state().tickets.first().status, TicketStatus::WAITING_USER);
        QVERIFY(page->state().tickets.first().assignedTo);
        QCOMPARE(page->state().tickets.first().assignedTo->id, staff);
        QCOMPARE(page->state().selected->status, TicketStatus::WAITING_USER);
        QCOMPARE(page->listModel()->rowAt(0)->ticket->status, TicketStatus::WAITING_USER);
        QCOMPARE(page->state().tickets.first().messages.size(), 1);
    }

    // A file whose upload answer is lost may be stored, but the ticket cannot name it: the tile
    // waits with Retry, and what is said is that it is not attached yet, not that it failed. It
    // went out once; Retry sends it again and the ticket names that one.
    void anUploadWhoseAnswerIsLostIsNotCalledFailed()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        withoutTheChat();
        CreateTicketScreen* page = nullptr;
        QVERIFY((page = openCreationForm()));
        pick(page, writeFile(u"shot.png"_s, 512));
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer jams"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Every morning"_s);
        auto* submit = page->findChild<QPushButton*>(u"submitTicket"_s);
        f->backend->overrideNext("POST", u"/api/upload/attachment"_s, standin::Override{.cutAfterBytes = 0});
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(page->form().files.at(0).state, NewTicketForm::File::State::failed);
        QTRY_VERIFY(SnackBar::shownIn(page));
        QCOMPARE(SnackBar::shownIn(page)->text(),
                 u"The server's answer for shot.png did not arrive, so it is not attached yet. Send it again: the ticket shows each file once."_s);
        QVERIFY(page->tiles().at(0)->retryButton()->isVisible());
        QCOMPARE(f->backend->countRequests("POST", u"/api/upload/attachment"_s), 1);
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 0);
        QTest::mouseClick(page->tiles().at(0)->retryButton(), Qt::LeftButton);
        QTRY_COMPARE(page->form().files.at(0).state, NewTicketForm::File::State::uploaded);
        QCOMPARE(f->backend->countRequests("POST", u"/api/upload/attachment"_s), 2);
    }

    void creationWithTwoFilesOneFailingThenRetried()
    {
        f = std::make_unique<RealtimeFixture>();
        auto device = std::make_shared<FakeDeviceInfo>();
        platform::PluginRegistry::instance().add(device);
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr);
        QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);  // laid out
        // The form takes the width the page gives it, up to its column's 720.
        QCOMPARE(page->findChild<QPushButton*>(u"submitTicket"_s)->width(), std::min(720, page->width() - 32));
        // Defaults and the detected platform.
        QCOMPARE(page->findChild<QComboBox*>(u"ticketCategory"_s)->currentData().toString(), u"QUESTION"_s);
        QCOMPARE(page->findChild<QComboBox*>(u"ticketPriority"_s)->currentData().toString(), u"MEDIUM"_s);
        QTRY_COMPARE(page->findChild<QComboBox*>(u"ticketPlatform"_s)->currentData().toString(), u"LINUX"_s);

        // Blank fields are refused without a request.
        auto* submit = page->findChild<QPushButton*>(u"submitTicket"_s);
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(page->findChild<QLabel*>(u"ticketTitleError"_s)->text(), u"Please enter a title"_s);
        QCOMPARE(page->findChild<QLabel*>(u"ticketDescriptionError"_s)->text(), u"Please enter a description"_s);

        pick(page, writeFile(u"shot.png"_s, 0));
        pick(page, writeFile(u"server.log"_s, 2048));
        QCOMPARE(page->tiles().size(), 2);
        QCOMPARE(page->findChild<QPushButton*>(u"addFilesButton"_s)->text(), u"Add More (2/6)"_s);
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u" Printer jams "_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Every morning"_s);

        // The first upload fails: its tile is marked, the second still uploads, no ticket yet.
        f->backend->overrideNext("POST", u"/api/upload/attachment"_s, standin::Override{.status = 500});
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(page->form().files.at(1).state, NewTicketForm::File::State::uploaded);
        QTRY_VERIFY(submit->isEnabled());
        QCOMPARE(page->form().files.at(0).state, NewTicketForm::File::State::failed);
        QCOMPARE(page->tiles().size(), 2);
        QVERIFY(page->tiles().at(0)->retryButton()->isVisible());
        QVERIFY(page->tiles().at(0)->removeButton()->isVisible());
        QVERIFY(!page->tiles().at(1)->retryButton()->isVisible());
        QCOMPARE(f->backend->countRequests("POST", u"/api/upload/attachment"_s), 2);
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 0);
        QVERIFY(SnackBar::shownIn(page));
        QCOMPARE(SnackBar::shownIn(page)->text(), u"Failed to upload shot.png: Request failed"_s);
        QVERIFY(page->findChild<QLabel*>(u"filesWaiting"_s)->isVisible());

        // Retry on the tile uploads that file alone; submitting then creates the ticket with both.
        QTest::mouseClick(page->tiles().at(0)->retryButton(), Qt::LeftButton);
        QTRY_COMPARE(page->form().files.at(0).state, NewTicketForm::File::State::uploaded);
        QVERIFY(page->findChild<QLabel*>(u"filesWaiting"_s)->isHidden());
        QCOMPARE(f->backend->countRequests("POST", u"/api/upload/attachment"_s), 3);
        // A failed creation keeps every field and file.
        f->backend->overrideNext("POST", u"/api/tickets"_s, standin::Override{.status = 500});
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 1);
        QTRY_VERIFY(submit->isEnabled());
        QCOMPARE(page->tiles().size(), 2);
        QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), u" Printer jams "_s);
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 2);
        QCOMPARE(f->backend->countRequests("POST", u"/api/upload/attachment"_s), 3);  // nothing uploaded twice
        const QJsonObject body = f->backend->lastRequest("POST", u"/api/tickets"_s)->jsonObject();
        QCOMPARE(body.value(u"title"_s).toString(), u" Printer jams "_s);
        QCOMPARE(body.value(u"platform"_s).toString(), u"LINUX"_s);
        QCOMPARE(body.value(u"deviceInfo"_s).toObject().value(u"model"_s).toString(), u"Test Box"_s);
        QVERIFY(!body.value(u"deviceInfo"_s).toObject().contains(u"hostName"_s));
        const QJsonArray files = body.value(u"attachments"_s).toArray();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0).toObject().value(u"fileName"_s).toString(), u"shot.png"_s);
        QCOMPARE(files.at(1).toObject().value(u"fileName"_s).toString(), u"server.log"_s);
        // Created: the page closes onto the list, which shows the new ticket.
        TicketsPage* list = nullptr;
        QTRY_VERIFY((list = app->window.findChild<TicketsPage*>()) != nullptr && list->isVisible());
        QTRY_COMPARE(shownRows(list), (QStringList{u" Printer jams "_s}));
    }

    // A file the server refuses (too large: 413) is reported with the server's reason, and the page
    // says, for as long as the file is there, that the ticket was not sent; removing the file ends
    // that, and Submit then sends the ticket without it.
    void refusedUploadSaysTheTicketWaits()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        CreateTicketScreen* page = nullptr;
        QVERIFY((page = openCreationForm()));
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer jams"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Every morning"_s);
        pick(page, writeFile(u"large.zip"_s, 4096));
        auto* waiting = page->findChild<QLabel*>(u"filesWaiting"_s);
        QVERIFY(waiting->isHidden());
        f->backend->overrideNext("POST", u"/api/upload/attachment"_s,
                                 standin::Override{.status = 413, .body = QByteArray(R"({"message":"The file is too large"})")});
        auto* submit = page->findChild<QPushButton*>(u"submitTicket"_s);
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(page->form().files.at(0).state, NewTicketForm::File::State::failed);
        QTRY_VERIFY(submit->isEnabled());
        QCOMPARE(SnackBar::shownIn(page)->text(), u"Failed to upload large.zip: The file is too large"_s);
        QVERIFY(waiting->isVisible());
        QCOMPARE(waiting->text(), u"The ticket was not sent: try the files that failed again, or remove them."_s);
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 0);
        QTest::mouseClick(page->tiles().at(0)->removeButton(), Qt::LeftButton);
        QVERIFY(waiting->isHidden());
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 1);
    }

    // A message shown by Submit follows its field as it is mended: a title shortened under the
    // limit no longer says it is over it, and one emptied says so at once.
    void fieldMessagesFollowTheirFields()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        CreateTicketScreen* page = nullptr;
        QVERIFY((page = openCreationForm()));
        auto* title = page->findChild<QLineEdit*>(u"ticketTitleField"_s);
        auto* error = page->findChild<QLabel*>(u"ticketTitleError"_s);
        title->setText(QString(NewTicketForm::kMaxTitle + 55, u'x'));
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Every morning"_s);
        QTest::mouseClick(page->findChild<QPushButton*>(u"submitTicket"_s), Qt::LeftButton);
        QCOMPARE(error->text(), u"55 character(s) over the limit"_s);
        QVERIFY(error->isVisible());
        title->setFocus();
        title->end(false);
        for (int i = 0; i < 55; ++i) QTest::keyClick(title, Qt::Key_Backspace);
        QCOMPARE(title->text().size(), NewTicketForm::kMaxTitle);
        QVERIFY2(error->isHidden(), qPrintable(error->text()));
        title->clear();
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(), u"Please enter a title"_s);
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 0);
    }

    // What is on the creation page outlives leaving it and the session: the page opens again, for
    // the same user, with the texts, the choices and the files (read again from where they were
    // picked) under a notice; another user gets an empty form; a created ticket leaves nothing.
    void creationFormOutlivesLeavingIt_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << u"esc"_s;
        QTest::newRow("back arrow") << u"back"_s;
        QTest::newRow("another page") << u"route"_s;
        QTest::newRow("session expired on Submit") << u"401"_s;
        QTest::newRow("session expired on Retry") << u"401 retry"_s;
    }
    void creationFormOutlivesLeavingIt()
    {
        QFETCH(QString, way);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        CreateTicketScreen* page = nullptr;
        QVERIFY((page = openCreationForm()));
        QVERIFY(!page->findChild<DraftNotice*>()->isVisible());
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer jams"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Every morning at nine"_s);
        auto* priority = page->findChild<QComboBox*>(u"ticketPriority"_s);
        priority->setCurrentIndex(3);
        emit priority->activated(3);
        pick(page, writeFile(u"shot.png"_s, 0));
        pick(page, writeFile(u"server.log"_s, 2048));

        if (way == u"esc"_s) {
            QTest::keyClick(page, Qt::Key_Escape);
        } else if (way == u"back"_s) {
            QTest::mouseClick(page->findChild<QToolButton*>(u"createTicketBack"_s), Qt::LeftButton);
        } else if (way == u"route"_s) {
            app->router->go(u"/app/support"_s);
        } else {
            // The backend forgot the session: the 401 signs out; signing in again brings the form back.
            if (way == u"401 retry"_s) {
                f->backend->overrideNext("POST", u"/api/upload/attachment"_s, standin::Override{.status = 500});
                QTest::mouseClick(page->findChild<QPushButton*>(u"submitTicket"_s), Qt::LeftButton);
                QTRY_COMPARE(page->form().files.at(0).state, NewTicketForm::File::State::failed);
                QTRY_VERIFY(page->tiles().at(0)->retryButton()->isVisible());
                f->backend->overrideNext("POST", u"/api/upload/attachment"_s, standin::Override{.status = 401, .body = "{}"});
                QTest::mouseClick(page->tiles().at(0)->retryButton(), Qt::LeftButton);
            } else {
                f->backend->overrideNext("POST", u"/api/tickets"_s, standin::Override{.status = 401, .body = "{}"});
                QTest::mouseClick(page->findChild<QPushButton*>(u"submitTicket"_s), Qt::LeftButton);
            }
            QTRY_VERIFY(!app->auth->isSignedIn());
            QTRY_VERIFY(app->window.findChild<CreateTicketScreen*>() == nullptr);
            test::await(app->auth->login(u"carla"_s, u"pw-carla"_s));
            QVERIFY(app->auth->isSignedIn());
        }
        QTRY_VERIFY(app->window.findChild<CreateTicketScreen*>() == nullptr);
        const qsizetype ticketsSent = f->backend->countRequests("POST", u"/api/tickets"_s);

        QVERIFY((page = openCreationForm()));
        QTRY_COMPARE(page->tiles().size(), 2);
        QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), u"Printer jams"_s);
        QCOMPARE(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s)->toPlainText(), u"Every morning at nine"_s);
        // What is typed next goes after the restored text, as in the title.
        QCOMPARE(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s)->textCursor().position(), 21);
        QCOMPARE(page->findChild<QComboBox*>(u"ticketPriority"_s)->currentData().toString(), u"URGENT"_s);
        QCOMPARE(page->form().files.at(0).name, u"shot.png"_s);
        QCOMPARE(page->form().files.at(1).name, u"server.log"_s);
        QCOMPARE(page->form().files.at(1).bytes.size(), 2048);
        QVERIFY(page->findChild<DraftNotice*>()->isVisible());
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), ticketsSent);  // nothing sent on its own

        // Another user of this machine gets an empty form.
        test::await(app->auth->logout());
        const QString other = f->addUser(u"bruno"_s);
        Q_UNUSED(other);
        test::await(app->auth->login(u"bruno"_s, u"pw-bruno"_s));
        QVERIFY((page = openCreationForm()));
        QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), QString());
        QCOMPARE(page->tiles().size(), 0);
        QVERIFY(!page->findChild<DraftNotice*>()->isVisible());

        // Back as the first user, the ticket is created: the draft goes with it.
        test::await(app->auth->logout());
        test::await(app->auth->login(u"carla"_s, u"pw-carla"_s));
        QVERIFY((page = openCreationForm()));
        QTRY_COMPARE(page->tiles().size(), 2);
        QTest::mouseClick(page->findChild<QPushButton*>(u"submitTicket"_s), Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), ticketsSent + 1);
        QTRY_VERIFY(app->window.findChild<CreateTicketScreen*>() == nullptr);
        QVERIFY((page = openCreationForm()));
        QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), QString());
        QVERIFY(!page->findChild<DraftNotice*>()->isVisible());
    }

    // A form that stands still paints nothing: the page as it opens, and filled again from its
    // draft under the notice (whose look once asked for itself again at every turn, keeping the
    // window's thread busy as long as the page was open).
    void aStillFormPaintsNothing_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::newRow("new form") << false;
        QTest::newRow("draft restored") << true;
    }
    void aStillFormPaintsNothing()
    {
        QFETCH(bool, restored);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        CreateTicketScreen* page = nullptr;
        QVERIFY((page = openCreationForm()));
        if (restored) {
            QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer jams"_s);
            pick(page, writeFile(u"server.log"_s, 2048));
            QTest::keyClick(page, Qt::Key_Escape);
            QTRY_VERIFY(app->window.findChild<CreateTicketScreen*>() == nullptr);
            QVERIFY((page = openCreationForm()));
            QTRY_COMPARE(page->tiles().size(), 1);
            QTRY_VERIFY(page->findChild<DraftNotice*>()->isVisible());
        }
        // A blinking caret is a change: it is held still, wherever the keyboard ends up (the window
        // taking the keyboard late may hand it to a field after the button below had it).
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restoreFlash = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        page->findChild<QToolButton*>(u"createTicketBack"_s)->setFocus();
        // What opening it left to paint (a loaded machine may take a few rounds of it): a page that
        // kept asking for itself never has a quiet 300 ms, and then paints in the 600 below.
        for (int round = 0; round < 10 && paintsWhileStill(page, 300) > 0; ++round) {}
        QCOMPARE(paintsWhileStill(page, 600), 0);
    }

    // A title past its 200 characters is kept whole: the counter shows the limit before it is
    // reached and says by how much it is over; the ticket is not sent until it fits.
    void aLongTitleIsNeverCut()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr);
        QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);
        auto* title = page->findChild<QLineEdit*>(u"ticketTitleField"_s);
        auto* counter = page->findChild<LengthCounter*>(u"ticketTitleFieldCounter"_s);
        QVERIFY(counter);
        QTest::keyClicks(title, QString(150, u'a'));
        QVERIFY(!counter->isVisible());
        QTest::keyClicks(title, QString(10, u'b'));
        QVERIFY(counter->isVisible());  // from 160 of 200
        QCOMPARE(counter->text(), u"160/200"_s);
        // A pasted tail goes in whole.
        title->insert(QString(94, u'c'));
        QCOMPARE(title->text().size(), 254);
        QVERIFY(counter->isOver());
        QCOMPARE(counter->text(), u"54 character(s) over the limit  254/200"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Long"_s);
        QTest::mouseClick(page->findChild<QPushButton*>(u"submitTicket"_s), Qt::LeftButton);
        QCOMPARE(page->findChild<QLabel*>(u"ticketTitleError"_s)->text(), u"54 character(s) over the limit"_s);
        f->settle();
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 0);
        // Shortened, it goes as typed.
        title->setText(title->text().left(200));
        QTest::mouseClick(page->findChild<QPushButton*>(u"submitTicket"_s), Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 1);
        QCOMPARE(f->backend->lastRequest("POST", u"/api/tickets"_s)->jsonObject().value(u"title"_s).toString().size(), 200);
    }

    // The back button's focus ring keeps clear of the title beside it, in either direction.
    void backButtonsRingKeepsOffTheTitle_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void backButtonsRingKeepsOffTheTitle()
    {
        QFETCH(Qt::LayoutDirection, direction);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->window.setLayoutDirection(direction);
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr);
        auto* back = page->findChild<QToolButton*>(u"createTicketBack"_s);
        auto* title = page->findChild<QLabel*>(u"createTicketTitle"_s);
        QTRY_VERIFY(back->width() > 0 && title->width() > 0);
        const int pad = FocusRing::kWidth + FocusRing::kGap;
        const QRect ring = QRect(back->mapTo(page, QPoint()), back->size()).adjusted(-pad, -pad, pad, pad);
        const QRect text(title->mapTo(page, QPoint()), title->size());
        const int clear = direction == Qt::LeftToRight ? text.left() - ring.right() - 1 : ring.left() - text.right() - 1;
        QVERIFY2(clear >= 6, qPrintable(u"%1 px between the ring and the title"_s.arg(clear)));
    }

    // Cancel stops a hanging upload at once and says so; a run leaves no progress veils; what a run
    // ending after a sign-out has to say is not shown to the next screen.
    void uploadsStopAndSayNothingAfterTheirPage()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr && page->isVisible());
        QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Jams"_s);
        pick(page, writeFile(u"photo1.png"_s, 0));
        auto* submit = page->findChild<QPushButton*>(u"submitTicket"_s);
        auto* cancel = page->findChild<QPushButton*>(u"cancelUpload"_s);

        // A frozen server: Cancel ends the wait at once, the file stays, nothing is created.
        f->backend->overrideNext("POST", u"/api/upload/attachment"_s, standin::Override{.hold = true});
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QTRY_VERIFY(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(submit->isEnabled());
        QCOMPARE(f->backend->heldCount(), 1);
        QCOMPARE(page->form().files.at(0).state, NewTicketForm::File::State::idle);
        QVERIFY(SnackBar::shownIn(page));
        QCOMPARE(SnackBar::shownIn(page)->text(), u"Upload cancelled: the ticket was not sent"_s);
        f->backend->releaseHeld();

        // A run whose ticket is refused: the uploaded tile is plain again.
        f->backend->overrideNext("POST", u"/api/tickets"_s, standin::Override{.status = 500});
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 1);
        QTRY_VERIFY(submit->isEnabled());
        QCOMPARE(page->form().files.at(0).state, NewTicketForm::File::State::uploaded);
        QVERIFY(!page->tiles().at(0)->showsProgress());

        // Signed out while the file uploads: its failure is not shown on the next screen.
        f->backend->overrideNext("POST", u"/api/upload/attachment"_s, standin::Override{.status = 500, .hold = true});
        pick(page, writeFile(u"photo2.png"_s, 0));
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(f->backend->heldCount(), 1);
        await(app->auth->logout());
        QTRY_VERIFY(!app->window.findChild<CreateTicketScreen*>() || !app->window.findChild<CreateTicketScreen*>()->isVisible());
        f->backend->releaseHeld();
        f->settle();
        QApplication::processEvents();
        for (SnackBar* bar : app->window.findChildren<SnackBar*>())
            QVERIFY2(!bar->isVisible() || !bar->text().contains(u"photo2.png"_s), qPrintable(bar->text()));
    }

    // A ticket whose reply is lost (cut after the write, late past the time limit, or the
    // connection dropped before it) is looked up in the person's list before anything else is
    // offered: made, the draft goes and the ticket opens; not made, the form stays, says so, and the
    // next Submit makes it. Either way the backend holds exactly one ticket.
    void lostReplyIsLookedUpBeforeSendingAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("made");
        QTest::newRow("cut after the write") << u"cut"_s << true;
        QTest::newRow("answered after the time limit") << u"late"_s << true;
        QTest::newRow("dropped before the write") << u"drop"_s << false;
        QTest::newRow("frozen past the time limit, stored on waking") << u"frozen"_s << false;
    }
    void lostReplyIsLookedUpBeforeSendingAgain()
    {
        QFETCH(QString, how);
        QFETCH(bool, made);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        withoutTheChat();
        const auto limits = qScopeGuard([] { ApiService::setTimeoutForTesting(0); });
        CreateTicketScreen* page = nullptr;
        QVERIFY((page = openCreationForm()));
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer jams"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Every morning"_s);
        auto* submit = page->findChild<QPushButton*>(u"submitTicket"_s);
        const qsizetype before = f->backend->data().tickets.size();

        standin::Override lost;
        if (how == u"cut"_s) lost.cutAfterBytes = 0;
        if (how == u"drop"_s) lost.dropConnection = true;
        if (how == u"late"_s || how == u"frozen"_s) {
            lost.hold = true;
            lost.handleOnRelease = how == u"frozen"_s;
            ApiService::setTimeoutForTesting(1500);
        }
        f->backend->overrideNext("POST", u"/api/tickets"_s, lost);
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f->backend->countRequests("GET", u"/api/tickets"_s) >= 1, 10000);
        ApiService::setTimeoutForTesting(0);
        if (made) {
            TicketDetailScreen* detail = nullptr;
            QTRY_VERIFY((detail = app->window.findChild<TicketDetailScreen*>()) != nullptr);
            QTRY_VERIFY(!detail->loading());
            QCOMPARE(f->backend->data().tickets.size(), before + 1);
            QVERIFY(detail->ticket());
            QCOMPARE(detail->ticket()->title, u"Printer jams"_s);
            QTRY_VERIFY(app->window.findChild<CreateTicketScreen*>() == nullptr);
        } else {
            QTRY_VERIFY(SnackBar::shownIn(page) && SnackBar::shownIn(page)->text() == u"The ticket was not created. You can send it again."_s);
            QVERIFY(submit->isEnabled());
            QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), u"Printer jams"_s);
            QCOMPARE(f->backend->data().tickets.size(), before);
            // The frozen server wakes and stores the first request after all: sending again gets
            // that ticket back instead of a second one.
            f->backend->releaseHeld();
            QTest::mouseClick(submit, Qt::LeftButton);
            QTRY_COMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 2);
            QTRY_VERIFY(app->window.findChild<TicketsPage*>() != nullptr);
            QCOMPARE(f->backend->data().tickets.size(), before + 1);
        }
        f->backend->releaseHeld();
        f->settle();
        QCOMPARE(f->backend->data().tickets.size(), before + 1);
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), made ? 1 : 2);
        // Nothing of it is offered again.
        QVERIFY((page = openCreationForm()));
        QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), QString());
        QVERIFY(!page->findChild<DraftNotice*>()->isVisible());
    }

    // When even the list cannot be read, a notice says to check and stays until dismissed; the next
    // Submit, and the page opened again, look first and send nothing twice.
    void aSendThatCannotBeToldIsLookedUpFirst()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        withoutTheChat();
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr && page->isVisible());
        QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer jams"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Every morning"_s);
        auto* submit = page->findChild<QPushButton*>(u"submitTicket"_s);
        const auto checkNotice = [&]() -> DraftNotice* {
            for (DraftNotice* n : page->findChildren<DraftNotice*>())
                for (QLabel* l : n->findChildren<QLabel*>())
                    if (l->text().startsWith(u"Your ticket may have been created"_s)) return n;
            return nullptr;
        };
        QVERIFY(checkNotice() && !checkNotice()->isVisible());

        f->backend->overrideNext("POST", u"/api/tickets"_s, standin::Override{.cutAfterBytes = 0});
        f->backend->setOverride("GET", u"/api/tickets"_s, standin::Override{.status = 503, .body = "{}"});
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_VERIFY(checkNotice()->isVisible());
        QVERIFY(submit->isEnabled());
        // Submit again while the list still cannot be read: it is looked up, nothing is sent.
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(f->backend->countRequests("GET", u"/api/tickets"_s), 2);
        QTRY_VERIFY(submit->isEnabled());
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 1);
        QVERIFY(checkNotice()->isVisible());
        QTest::mouseClick(checkNotice()->findChild<QPushButton*>(), Qt::LeftButton);
        QVERIFY(!checkNotice()->isVisible());

        // Left and opened again with the list readable: the ticket the first send made is found,
        // and the page, opened for a new ticket, is an empty form that says where the other went.
        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_VERIFY(app->window.findChild<CreateTicketScreen*>() == nullptr);
        f->backend->clearOverride("GET", u"/api/tickets"_s);
        QVERIFY((page = openCreationForm()));
        QTRY_VERIFY(SnackBar::shownIn(page) && SnackBar::shownIn(page)->text() == u"Your earlier ticket \"Printer jams\" was created: it is in your tickets."_s);
        QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), QString());
        QVERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->isEnabled());
        QVERIFY(!app->window.findChild<TicketDetailScreen*>());
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 1);
        QCOMPARE(f->backend->data().tickets.size(), 1);
    }

    // Left while "Creating ticket..." shows (the send went out, its answer never came back to the
    // page), New Ticket opens a new, empty form, not the ticket that send made; a send that made
    // nothing comes back as the kept draft.
    void newTicketAfterLeavingWhileCreating_data()
    {
        QTest::addColumn<bool>("made");
        QTest::newRow("the send made its ticket") << true;
        QTest::newRow("the send made nothing") << false;
    }
    void newTicketAfterLeavingWhileCreating()
    {
        QFETCH(bool, made);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        withoutTheChat();
        CreateTicketScreen* page = nullptr;
        QVERIFY((page = openCreationForm()));
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer jams"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Every morning"_s);
        // Made: the server takes the request up when it is released, after the page has gone; not
        // made: it refuses it then, with no ticket stored.
        standin::Override held{.hold = true, .handleOnRelease = true};
        if (!made) {
            held.status = 503;
            held.body = QByteArray("{}");
        }
        f->backend->overrideNext("POST", u"/api/tickets"_s, held);
        QTest::mouseClick(page->findChild<QPushButton*>(u"submitTicket"_s), Qt::LeftButton);
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QCOMPARE(page->findChild<QPushButton*>(u"submitTicket"_s)->text(), u"Creating ticket..."_s);
        app->router->go(u"/app/support"_s);
        QTRY_VERIFY(app->window.findChild<CreateTicketScreen*>() == nullptr);
        f->backend->releaseHeld();
        f->settle();
        QCOMPARE(f->backend->data().tickets.size(), made ? 1 : 0);
        QVERIFY((page = openCreationForm()));
        if (made) {
            QTRY_VERIFY(SnackBar::shownIn(page) && SnackBar::shownIn(page)->text().startsWith(u"Your earlier ticket"_s));
            QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), QString());
        } else {
            QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->isEnabled());
            QCOMPARE(page->findChild<QLineEdit*>(u"ticketTitleField"_s)->text(), u"Printer jams"_s);
        }
        QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->isEnabled());
        QVERIFY(app->window.findChild<CreateTicketScreen*>() == page);
        QVERIFY(!app->window.findChild<TicketDetailScreen*>());
        QCOMPARE(f->backend->data().tickets.size(), made ? 1 : 0);
    }

    // Leaving the page while a file uploads (a sign-out, another page) ends the upload at once:
    // nothing of it runs on, holds the file or reaches the backend afterwards.
    void leavingThePageEndsItsUpload_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("sign-out") << u"sign-out"_s;
        QTest::newRow("another page") << u"route"_s;
    }
    void leavingThePageEndsItsUpload()
    {
        QFETCH(QString, way);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr && page->isVisible());
        QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);
        QTest::keyClicks(page->findChild<QLineEdit*>(u"ticketTitleField"_s), u"Printer"_s);
        QTest::keyClicks(page->findChild<QPlainTextEdit*>(u"ticketDescriptionField"_s), u"Jams"_s);
        pick(page, writeFile(u"film.mp4"_s, 4 * 1024 * 1024));
        pick(page, writeFile(u"log.txt"_s, 1024));
        f->settle();
        QTRY_COMPARE(HttpClientFactory::transfersInFlight(), 0);
        // A frozen server: the upload hangs.
        f->backend->overrideNext("POST", u"/api/upload/attachment"_s, standin::Override{.hold = true, .handleOnRelease = true});
        QTest::mouseClick(page->findChild<QPushButton*>(u"submitTicket"_s), Qt::LeftButton);
        QTRY_COMPARE(f->backend->heldCount(), 1);
        QCOMPARE(HttpClientFactory::transfersInFlight(), 1);
        QPointer<CreateTicketScreen> left(page);
        if (way == u"sign-out"_s)
            await(app->auth->logout());
        else
            app->router->go(u"/app/support"_s);
        QTRY_VERIFY(!left);
        QTRY_COMPARE(HttpClientFactory::transfersInFlight(), 0);
        f->backend->releaseHeld();
        f->settle();
        QCOMPARE(f->backend->countRequests("POST", u"/api/upload/attachment"_s), 1);
        QCOMPARE(f->backend->countRequests("POST", u"/api/tickets"_s), 0);
    }

    void refusedFiles()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr);
        QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);  // laid out
        // An image over 30 MB is refused before it is read.
        const QString big = writeFile(u"huge.jpg"_s, 30 * 1024 * 1024 + 1);
        const QPointer<PanelRoute> picker = pickAs(page, u"Image"_s, big);
        QVERIFY(picker);
        QTRY_VERIFY(toastTexts().contains(u"File too large. Maximum size is 30MB"_s));
        QCOMPARE(page->tiles().size(), 0);
        picker->close();
        QTRY_VERIFY(!topPanelRoute(&app->window) || topPanelRoute(&app->window)->isClosing());
        // Six files fill the form: the add button stops.
        for (int i = 0; i < 6; ++i) pick(page, writeFile(u"f%1.txt"_s.arg(i), 10));
        auto* add = page->findChild<QPushButton*>(u"addFilesButton"_s);
        QCOMPARE(add->text(), u"Add More (6/6)"_s);
        QVERIFY(!add->isEnabled());
        // Removing the first moves the others up.
        QTest::mouseClick(page->tiles().at(0)->removeButton(), Qt::LeftButton);
        QCOMPARE(page->form().files.first().name, u"f1.txt"_s);
        QVERIFY(add->isEnabled());
    }

    // The form's "Attach File" is the chat's: the kinds' own filters, a file of another type or too
    // large refused with the dialog left open for another choice, an accepted one added.
    void formPicksThroughTheOnePicker_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("refusal");  // empty: added
        QTest::addColumn<QString>("filter");
        const QString images = u"Image (*.bmp *.gif *.jpeg *.jpg *.png)"_s;
        QTest::newRow("notes.txt as an image") << u"Image"_s << u"notes.txt"_s << qint64(10) << u"Not an accepted file type: notes.txt"_s << images;
        QTest::newRow("bmp image") << u"Image"_s << u"scan.bmp"_s << qint64(10) << QString() << images;
        QTest::newRow("image over 30 MB") << u"Image"_s << u"huge.jpg"_s << qint64(30 * 1048576 + 1) << u"File too large. Maximum size is 30MB"_s << images;
        QTest::newRow("mkv video") << u"Video"_s << u"clip.mkv"_s << qint64(10)
                                   << QString() << u"Video (*.avi *.flv *.mkv *.mov *.mp4 *.m4v *.mpeg *.webm *.wmv)"_s;
        QTest::newRow("notes.txt as a document") << u"Document"_s << u"notes.txt"_s << qint64(10) << QString()
                                                 << u"Document (*.pdf *.doc *.docx *.xls *.xlsx *.ppt *.pptx *.txt *.csv)"_s;
        QTest::newRow("anything as a file") << u"Files"_s << u"notes.txt"_s << qint64(10) << QString() << QString();
    }
    void formPicksThroughTheOnePicker()
    {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, refusal);
        QFETCH(QString, filter);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr);
        QTRY_VERIFY(page->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);
        const QPointer<PanelRoute> picker = pickAs(page, option, writeFile(name, size));
        QVERIFY(picker);
        QCOMPARE(filePanel->lastFilters, filter.isEmpty() ? QStringList() : QStringList{filter});
        if (refusal.isEmpty()) {
            QTRY_COMPARE(page->form().files.size(), 1);
            QCOMPARE(page->form().files.first().name, name);
            QTRY_VERIFY(!picker || picker->isClosing());
            return;
        }
        QTRY_VERIFY(toastTexts().contains(refusal));
        QVERIFY(picker && !picker->isClosing());
        QCOMPARE(page->form().files.size(), 0);
        // Another choice from the same dialog.
        filePanel->answer = {writeFile(u"fine.txt"_s, 10)};
        QTest::mouseClick(picker->findChild<QPushButton*>(u"attach_Files"_s), Qt::LeftButton);
        QTRY_COMPARE(page->form().files.size(), 1);
    }

    // A picked picture, film or PDF opens in the full-window viewer on black, from where it was
    // picked; another file shows its type and size.
    void pickedFilesOpenInTheViewer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");  // the viewer's page; empty: the type-and-size dialog
        QTest::newRow("png") << u"shot.png"_s << u"viewerImage"_s;
        QTest::newRow("mp4") << u"clip.mp4"_s << u"viewerVideo"_s;
        QTest::newRow("pdf") << u"manual.pdf"_s << u"viewerPdf"_s;
        QTest::newRow("zip") << u"logs.zip"_s << QString();
    }
    void pickedFilesOpenInTheViewer()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        app->window.resize(880, 620);
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* screen = nullptr;
        QTRY_VERIFY((screen = app->window.findChild<CreateTicketScreen*>()) != nullptr);
        QTRY_VERIFY(screen->findChild<QPushButton*>(u"submitTicket"_s)->width() > 0);
        pick(screen, writeFile(name, 2048));
        QTRY_COMPARE(screen->tiles().size(), 1);
        emit screen->tiles().first()->previewClicked();
        PanelRoute* route = nullptr;
        QTRY_VERIFY((route = topPanelRoute(&app->window)) && route->objectName() == u"filePreview"_s);
        QApplication::processEvents();
        if (page.isEmpty()) {
            QTRY_VERIFY(route->findChild<QLabel*>(u"filePreviewText"_s));
            QVERIFY(route->findChild<QLabel*>(u"filePreviewText"_s)->text().startsWith(u"File type: ZIP"_s));
            return;
        }
        QWidget* shown = nullptr;
        QTRY_VERIFY((shown = route->findChild<QWidget*>(page)) && shown->isVisible());
        for (QLabel* label : route->findChildren<QLabel*>()) QVERIFY(label->text() != u"Preview not available"_s);
        // The viewer has the window but the notices' lane, as the chat's does.
        QWidget* viewer = route->findChild<QWidget*>(u"mediaViewer"_s);
        QCOMPARE(QRect(viewer->mapTo(&app->window, QPoint()), viewer->size()),
                 NoticeRoom::contentArea(&app->window).adjusted(24, 24, -24, -24));
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(!topPanelRoute(&app->window) || topPanelRoute(&app->window)->isClosing());
    }

    // Every text of the picker reads on its panel in either theme.
    void pickerReadsInEitherTheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void pickerReadsInEitherTheme()
    {
        QFETCH(bool, dark);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        ThemeProvider provider;
        ThemeProvider::setCurrent(&provider);
        const auto restore = qScopeGuard([] { ThemeProvider::setCurrent(nullptr); });
        if (provider.isDark() != dark) provider.toggleTheme();
        app->router->go(u"/app/support/create"_s);
        CreateTicketScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<CreateTicketScreen*>()) != nullptr);
        QTRY_VERIFY(page->findChild<QPushButton*>(u"addFilesButton"_s)->width() > 0);
        const QPointer<PanelRoute> picker = pickAs(page, u"Image"_s, QString());  // the panel cancelled: the dialog stays
        QVERIFY2(picker, qPrintable(topPanelRoute(&app->window) ? topPanelRoute(&app->window)->objectName() : u"no dialog"_s));
        QApplication::processEvents();
        const QImage shot = app->window.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QColor surface = ThemeProvider::tokensOf(dark).panel;
        QStringList texts;
        for (QLabel* label : picker->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisible()) continue;
            texts << label->text();
            const QRect area(label->mapTo(&app->window, QPoint()), label->size());
            double best = 1;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    best = std::max(best, contrastRatio(shot.pixelColor(int(x * ratio), int(y * ratio)), surface));
            QVERIFY2(best >= 4.5, qPrintable(label->text() + u": %1"_s.arg(best)));
        }
        QVERIFY(texts.contains(u"Image"_s) && texts.contains(u"Attach File"_s));
    }

    // The ticket page and the ticket drawer ask for the ticket, with its whole conversation, once
    // when they open and once for each change of the ticket: the conversation loads it and the
    // header takes it from there.
    void ticketHostsLoadTheTicketOnce_data()
    {
        QTest::addColumn<bool>("drawer");
        QTest::newRow("ticket page") << false;
        QTest::newRow("ticket drawer") << true;
    }
    void ticketHostsLoadTheTicketOnce()
    {
        QFETCH(bool, drawer);
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString staff = f->addUser(u"sofia"_s, {u"SUPPORT"_s});
        const QString id = addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 5, {u"It jams"_s, u"Which tray?"_s}, staff);
        f->backend->data().tickets.find(id)->insert(u"reference"_s, u"TCK-2025-000123"_s);
        const auto loads = [&] {
            const auto requests = f->backend->requests();
            return std::count_if(requests.begin(), requests.end(), [&](const auto& r) {
                return r.method == "GET" && r.rawPath == (u"/api/tickets/"_s + id).toUtf8();
            });
        };
        // The socket is open first: its opening (after an earlier test's sign-out) is not a
        // reconnection that the open chat would catch up after with a load of its own.
        fireAndForget(WebSocketService::instance().connect(app->userId), u"[test] socket"_s);
        QTRY_VERIFY(WebSocketService::instance().isOpen());
        std::function<std::optional<Ticket>()> shown;
        if (drawer) {
            auto* content = new TicketDetailDrawerContent(id, {}, &app->window);
            content->resize(600, 700);
            content->show();
            shown = [content] { return content->ticket(); };
            const auto title = [content] {
                auto* label = content->findChild<QLabel*>(u"ticketDrawerTitle"_s);
                return label ? label->text() : QString();
            };
            QTRY_COMPARE(title(), u"Printer jams"_s);
            QTRY_VERIFY(content->findChild<TicketChatWidget*>() && !content->findChild<TicketChatWidget*>()->conversation()->isLoading());
        } else {
            app->router->go(u"/app/support/"_s + id);
            TicketDetailScreen* page = nullptr;
            QTRY_VERIFY((page = app->window.findChild<TicketDetailScreen*>()) != nullptr);
            QTRY_VERIFY(page->chip());
            QCOMPARE(page->chip()->toolTip(), u"TCK-2025-000123"_s);
            shown = [page] { return page->ticket(); };
        }
        QCOMPARE(loads(), 1);

        QCOMPARE(otherClientSend(f->backend->origin(), f->backend->sessionFor(staff), "PATCH", u"/api/tickets/"_s + id,
                                 QJsonObject{{u"status"_s, u"RESOLVED"_s}}),
                 200);
        // The host shows the status the frame names at once; the conversation's reload is the
        // one load that follows it.
        QTRY_COMPARE(shown()->status, TicketStatus::RESOLVED);
        QTRY_COMPARE(loads(), 2);
        f->settle();
        QCOMPARE(loads(), 2);
    }

    void ticketPageWithChip()
    {
        f = std::make_unique<RealtimeFixture>();
        app = std::make_unique<SignedInApp>(*f, QStringList{u"USER"_s});
        const QString id = addTicket(*f, u"Printer jams"_s, u"OPEN"_s, app->userId, 5);
        f->backend->data().tickets.find(id)->insert(u"reference"_s, u"TCK-2025-000123"_s);
        withoutTheChat();
        app->router->go(u"/app/support/"_s + id);
        TicketDetailScreen* page = nullptr;
        QTRY_VERIFY((page = app->window.findChild<TicketDetailScreen*>()) != nullptr);
        QTRY_VERIFY(!page->loading());
        QCOMPARE(page->findChild<QLabel*>(u"ticketDetailTitle"_s)->text(), u"Support ticket"_s);
        QVERIFY(page->chip());
        QCOMPARE(page->chip()->shownText(), u"TCK-…0123"_s);
        QCOMPARE(page->chip()->toolTip(), u"TCK-2025-000123"_s);
        QTest::mouseClick(page->chip(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"TCK-2025-000123"_s);
        QVERIFY(page->chat());
        QCOMPARE(page->chat()->findChild<QLabel*>(u"ticketChatTitle"_s)->text(), u"Printer jams"_s);
        // Back, with no page to go back to, leads to the list.
        QTest::mouseClick(page->findChild<QToolButton*>(u"ticketDetailBack"_s), Qt::LeftButton);
        QTRY_VERIFY(app->window.findChild<TicketsPage*>() != nullptr);
    }
};

ORVO_TEST_MAIN(TestTicketPages)
#include "tst_ticket_pages.moc"
