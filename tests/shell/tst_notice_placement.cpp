// Where notices stand: a toast and a snack bar stand in a lane at the window's foot that the page
// never takes, so that on every kind of page they cover no control and no text a person reads (a
// chat's title and status, a menu's first entry, a tab, a search field, a back arrow, a clock), in
// a wide and a narrow window, with a dialog open too; and as they come and go nothing moves.
#include "realtime_fixture.h"
#include "demo_catalogue/demo_catalogue.h"
#include "demo_data.h"
#include "my_app.h"
#include "core/motion.h"
#include "shell/ui/router.h"
#include "ui/adaptive_panel.h"
#include "ui/notice_room.h"
#include "ui/panel_route.h"
#include "ui/snack_bar.h"
#include "ui/spinner.h"
#include "ui/toast_card.h"
#include "test_main.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

bool stillSpinning(const QWidget& window)
{
    for (const Spinner* s : window.findChildren<Spinner*>())
        if (s->isVisible()) return true;
    return false;
}

void settleWindow(RealtimeFixture& f, const QWidget& window)
{
    qsizetype before = -1;
    for (int round = 0; round < 20 && before != f.backend->requests().size(); ++round) {
        before = f.backend->requests().size();
        f.settle();
        QTRY_VERIFY_WITH_TIMEOUT(!stillSpinning(window), 10000);
        QCoreApplication::processEvents();
    }
}

// What a person needs to reach or read: enabled controls and texts on show.
bool needed(const QWidget* w)
{
    if (!w->isEnabled()) return false;
    if (qobject_cast<const QAbstractButton*>(w)) return true;
    if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().trimmed().isEmpty();
    return w->focusPolicy() != Qt::NoFocus;
}

// The part of `w` on show in `window` (its ancestors clip it), in the window's coordinates.
QRect shownPart(const QWidget* w, const QWidget* window)
{
    QRect part(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        part &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return part & window->rect();
}

// The needed widgets that `notice` (its card, without the room for its shadow) covers.
QStringList covered(const QWidget* window, const QRect& notice)
{
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !needed(w)) continue;
        bool inNotice = false;
        for (const QWidget* p = w; p && p != window; p = p->parentWidget())
            inNotice |= qobject_cast<const ToastCard*>(p) || qobject_cast<const SnackBar*>(p);
        if (inNotice) continue;
        const QRect part = shownPart(w, window);
        if (part.isEmpty() || !part.intersects(notice)) continue;
        const auto* label = qobject_cast<const QLabel*>(w);
        out << QStringLiteral("%1 '%2' at %3,%4")
                   .arg(QString::fromLatin1(w->metaObject()->className()),
                        label ? label->text().left(30) : (w->objectName() + w->accessibleName()).left(30))
                   .arg(part.x())
                   .arg(part.y());
    }
    return out;
}

}  // namespace

class TstNoticePlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Motion::setEnabled(false); }

    void noticesCoverNothingANeedsPersonOn_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("place");  // a route, or "ticket": the first ticket's chat
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dialog");  // the account sheet open over the page
        const QSize wide(1280, 820);
        const QSize narrow(880, 620);
        QTest::newRow("support inbox") << u"sofia.support"_s << u"/app/support"_s << wide << false;
        QTest::newRow("support chat") << u"sofia.support"_s << u"ticket"_s << wide << false;
        QTest::newRow("support chat, narrow") << u"sofia.support"_s << u"ticket"_s << narrow << false;
        QTest::newRow("ticket creation") << u"joao.user"_s << u"/app/support/create"_s << wide << false;
        QTest::newRow("my bookings") << u"joao.user"_s << u"/app/my-bookings"_s << wide << false;
        QTest::newRow("my bookings, account sheet") << u"joao.user"_s << u"/app/my-bookings"_s << wide << true;
        QTest::newRow("dashboard") << u"ana.admin"_s << u"/app/dashboard"_s << wide << false;
        QTest::newRow("dashboard, narrow") << u"ana.admin"_s << u"/app/dashboard"_s << narrow << false;
        QTest::newRow("kiosk") << u"kiosk.lobby"_s << u"/kiosk"_s << wide << false;
        QTest::newRow("tv wall") << u"kiosk.lobby"_s << u"/tv"_s << wide << false;
        QTest::newRow("watch") << u"joao.user"_s << u"/watch"_s << wide << false;
    }
    void noticesCoverNothingANeedsPersonOn()
    {
        QFETCH(QString, account);
        QFETCH(QString, place);
        QFETCH(QSize, size);
        QFETCH(bool, dialog);
        RealtimeFixture f;
        standin::generateDemoData(*f.backend, standin::clientDemoCatalogue(), 7, QDate::currentDate());
        const standin::StandInUser* user = f.backend->auth().userByEmail(account);
        QVERIFY(user);
        f.signIn(user->id);
        QWidget window;
        window.resize(size);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        auto* app = new MyApp(false, &window);
        window.layout()->addWidget(app);
        f.window->viewWidget = &window;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!app->isWaiting(), 10000);
        auto* router = app->findChild<Router*>();
        QVERIFY(router);
        if (place == u"ticket"_s) {
            const QList<QJsonObject> tickets = f.backend->data().tickets.all();
            QVERIFY(!tickets.isEmpty());
            place = u"/app/support/"_s + tickets.first().value(u"id"_s).toString();
        }
        router->go(place);
        settleWindow(f, window);
        if (dialog) {
            QWidget* chip = window.findChild<QWidget*>(u"accountChip"_s);
            QVERIFY(chip);
            QTest::mouseClick(chip, Qt::LeftButton);
            QTRY_COMPARE(PanelRoute::routesOf(&window).size(), 1);
        }

        // An error toast (it stays until the next action) long enough to take two lines.
        ToastCard* toast = ToastNotification::show(
            app, u"Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again. "
                 u"Error updating the ticket: the server took too long to answer."_s,
            ToastType::error);
        QVERIFY(toast);
        QTRY_COMPARE(toast->progress(), 1.0);
        const auto cardOf = [&] { return toast->geometry().adjusted(8, 8, -8, -8); };
        QTRY_VERIFY2(covered(&window, cardOf()).isEmpty(), qPrintable(covered(&window, cardOf()).join(u"; "_s)));
        // It stands in the lane kept for notices, beside nothing a person needs.
        QVERIFY(NoticeRoom::lane(&window).contains(cardOf()));

        // A snack bar at the foot as well (the ticket creation page reports this way).
        SnackBar* bar = SnackBar::error(app, u"Failed to upload clip.mp4"_s);
        QVERIFY(bar);
        QTRY_VERIFY2(covered(&window, bar->geometry()).isEmpty(), qPrintable(covered(&window, bar->geometry()).join(u"; "_s)));
        QTRY_VERIFY2(covered(&window, cardOf()).isEmpty(), qPrintable(covered(&window, cardOf()).join(u"; "_s)));

        // Once they have gone, the page has what it had before.
        bar->leave();
        toast->dismiss();
        QTRY_VERIFY(window.findChildren<ToastCard*>().isEmpty());
        QCOMPARE(app->geometry(), NoticeRoom::contentArea(&window));
    }

    // A notice moves nothing: every control on show (the page's, and an open sheet's or dialog's)
    // keeps its place on the screen while a toast and a snack bar come, show and go, and an open
    // dialog stays where it is, so a click aimed at a button lands on it.
    void noticesMoveNothing_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("open");  // a sheet or dialog open over the page: "account sheet", "dialog" or none
        const QSize wide(1280, 820);
        const QSize narrow(880, 620);
        QTest::newRow("my bookings") << u"joao.user"_s << u"/app/my-bookings"_s << wide << QString();
        QTest::newRow("ticket creation, narrow") << u"joao.user"_s << u"/app/support/create"_s << narrow << QString();
        QTest::newRow("account sheet") << u"marcos.manager"_s << u"/app/pending"_s << wide << u"account sheet"_s;
        QTest::newRow("dialog, narrow") << u"marcos.manager"_s << u"/app/pending"_s << narrow << u"dialog"_s;
    }
    void noticesMoveNothing()
    {
        QFETCH(QString, account);
        QFETCH(QString, place);
        QFETCH(QSize, size);
        QFETCH(QString, open);
        RealtimeFixture f;
        standin::generateDemoData(*f.backend, standin::clientDemoCatalogue(), 7, QDate::currentDate());
        const standin::StandInUser* user = f.backend->auth().userByEmail(account);
        QVERIFY(user);
        f.signIn(user->id);
        QWidget window;
        window.resize(size);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        auto* app = new MyApp(false, &window);
        window.layout()->addWidget(app);
        f.window->viewWidget = &window;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!app->isWaiting(), 10000);
        auto* router = app->findChild<Router*>();
        QVERIFY(router);
        router->go(place);
        settleWindow(f, window);
        QPointer<QPushButton> button;
        if (open == u"account sheet"_s) {
            QWidget* chip = window.findChild<QWidget*>(u"accountChip"_s);
            QVERIFY(chip);
            QTest::mouseClick(chip, Qt::LeftButton);
            QTRY_COMPARE(PanelRoute::routesOf(&window).size(), 1);
        } else if (open == u"dialog"_s) {
            auto* route = new PanelRoute(&window, PanelRoute::Form::Dialog);
            button = new QPushButton(u"Approve"_s);
            route->setContent(button);
            route->open();
        }
        settleWindow(f, window);

        // Where each control on show stands on the screen, and where an open panel's surface does.
        const auto places = [&window] {
            QStringList out;
            for (const QWidget* w : window.findChildren<QWidget*>()) {
                if (!w->isVisible() || !needed(w) || qobject_cast<const ToastCard*>(w)) continue;
                bool inNotice = false;
                for (const QWidget* p = w; p && p != &window; p = p->parentWidget())
                    inNotice |= qobject_cast<const SnackBar*>(p) != nullptr;
                if (inNotice) continue;
                const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
                out << QStringLiteral("%1#%2 %3,%4 %5x%6")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(at.x())
                           .arg(at.y())
                           .arg(at.width())
                           .arg(at.height());
            }
            for (const PanelRoute* r : PanelRoute::routesOf(&window)) {
                const QRect s(r->surface()->mapToGlobal(QPoint(0, 0)), r->surface()->size());
                out << QStringLiteral("panel %1,%2 %3x%4").arg(s.x()).arg(s.y()).arg(s.width()).arg(s.height());
            }
            return out;
        };
        // Once what opened has come to rest (a sheet's sections unfold as it opens).
        const auto atRest = [&window] {
            for (const QAbstractAnimation* a : window.findChildren<QAbstractAnimation*>())
                if (a->state() == QAbstractAnimation::Running) return false;
            return true;
        };
        QTRY_VERIFY(atRest());
        const QStringList before = places();
        QVERIFY(!before.isEmpty());
        const auto moved = [&] {
            const QStringList now = places();
            QStringList out;
            for (const QString& p : now)
                if (!before.contains(p)) out << p;
            for (const QString& p : before)
                if (!now.contains(p)) out << u"was "_s + p;
            return out.join(u"; "_s);
        };

        ToastCard* toast = ToastNotification::show(app, u"Switched to Manager role"_s, ToastType::success);
        SnackBar* bar = SnackBar::error(app, u"Failed to upload clip.mp4"_s);
        QTRY_COMPARE(toast->progress(), 1.0);
        settleWindow(f, window);
        QVERIFY2(moved().isEmpty(), qPrintable(moved()));
        // The dialog's button is where it was: a click there presses it.
        if (button) {
            QSignalSpy pressed(button.data(), &QPushButton::clicked);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(pressed.size(), 1);
        }
        bar->leave();
        toast->dismiss();
        QTRY_VERIFY(window.findChildren<ToastCard*>().isEmpty());
        settleWindow(f, window);
        QVERIFY2(moved().isEmpty(), qPrintable(moved()));
    }
};

ORVO_TEST_MAIN(TstNoticePlacement)
#include "tst_notice_placement.moc"
