// The booking details drawer and the own bookings against the stand-in backend, driven as a
// person would: the drawer named in the address opens on start; each action asks the backend with
// its body, closes the drawer, and the realtime echo moves the booking in the own list; an open
// drawer follows another client's change and closes when its booking is deleted; the reason
// dialog's rule; an unreadable booking leaves the rest of
// the page in place; a quiet reload keeps unchanged rows; in a small window both lists show their cards;
// the page follows a live change of language; both lists are asked for at once; the cards' entrance
// and pulse do not draw their texts again; the bookings of a page that goes are freed on a worker.
#include "shell_fixture.h"
#include "signed_in_app.h"

#include "booking_outputs/ui/access_badge_view.h"
#include "bookings/attachment_files.h"
#include "bookings/booking_parts.h"
#include "bookings/ui/attachment_gallery.h"
#include "bookings/ui/booking_details_screen.h"
#include "bookings/ui/details_widgets.h"
#include "ui/zoomable_image.h"
#include "bookings/ui/booking_list.h"
#include "bookings/ui/my_bookings_screen.h"
#include "bookings/ui/reschedule_drawer.h"
#include "bookings/ui/status_stepper.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "core/l10n/locale_provider.h"
#include "core/motion.h"
#include "core_fakes.h"
#include "core/fire_and_forget.h"
#include "held_workers.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "platform/plugin_registry.h"
#include "platform/share.h"
#include "shell/drawer_service.h"
#include "ui/adaptive_panel.h"
#include "ui/elided_label.h"
#include "ui/script_text.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_card.h"
#include "ui/panel_route.h"
#include "ui/rows_ahead.h"
#include "core/theme_provider.h"

#include "booking_endpoints.h"
#include "realtime_events.h"
#include "stand_in_data.h"
#include "test_main.h"

#include <QBuffer>
#include <algorithm>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QToolButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QApplication>
#include <QPaintEngine>
#include <QStackedLayout>
#include <QStyleOptionViewItem>
#include <QPainter>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

QJsonObject addBooking(RealtimeFixture& f, const QString& owner, const QString& status, const QString& company,
                       const QString& updatedAt = u"2025-03-05T10:00:00Z"_s)
{
    const QString id = f.backend->data().newId(u"bk"_s);
    QJsonObject b{{u"id"_s, id},
                  {u"date"_s, u"2025-03-20"_s},
                  {u"startTime"_s, u"09:00"_s},
                  {u"duration"_s, u"TWO_HOURS"_s},
                  {u"status"_s, status},
                  {u"kind"_s, u"ENGAGEMENT"_s},
                  {u"engagementType"_s, u"ORVO_VISIT"_s},
                  {u"companyName"_s, company},
                  {u"createdById"_s, owner},
                  {u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"a1"_s}, {u"name"_s, u"Ana Souza"_s}, {u"email"_s, u"ana@acme.test"_s}}}},
                  {u"createdAt"_s, u"2025-03-01T10:00:00Z"_s},
                  {u"updatedAt"_s, updatedAt}};
    return f.backend->data().bookings.add(standin::BookingEndpoints::completed(*f.backend, b));
}

// Signs a user in (stored session) who owns `count` bookings "Acme 0", "Acme 1", … of the statuses given.
void signInWithOwnBookings(test::ShellFixture& f, int count, const std::function<QString(int)>& status)
{
    const QString me = f.addUser(u"carla.user"_s, u"USER"_s);
    f.storeSessionOf(me);
    for (int i = 0; i < count; ++i) {
        QJsonObject b{{u"id"_s, f.backend->data().newId(u"bk"_s)}, {u"date"_s, u"2025-03-20"_s},
                      {u"startTime"_s, u"09:00"_s}, {u"duration"_s, u"TWO_HOURS"_s}, {u"status"_s, status(i)},
                      {u"kind"_s, u"ENGAGEMENT"_s}, {u"engagementType"_s, u"ORVO_VISIT"_s},
                      {u"companyName"_s, u"Acme %1"_s.arg(i)}, {u"createdById"_s, me},
                      {u"createdAt"_s, u"2025-03-01T10:00:00Z"_s}, {u"updatedAt"_s, u"2025-03-05T10:00:00Z"_s}};
        f.backend->data().bookings.add(standin::BookingEndpoints::completed(*f.backend, b));
    }
}

// Gathers what a widget paints.
class PaintSpy : public QObject {
public:
    PaintSpy(QWidget* widget, QRegion* painted) : QObject(widget), painted_(painted) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) *painted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion* painted_;
};

BookingDetailsScreen* openDrawer(QWidget& window)
{
    BookingDetailsScreen* found = nullptr;
    [&] {
        QTRY_VERIFY((found = topPanelRoute(&window) ? topPanelRoute(&window)->findChild<BookingDetailsScreen*>() : nullptr));
        QTRY_COMPARE(found->state().view(), BookingDetailsState::View::booking);
    }();
    return found;
}

QStringList ids(const QList<Booking>& list)
{
    QStringList out;
    for (const Booking& b : list) out << b.id;
    return out;
}

PanelRoute* dialogNamed(QWidget& window, const QString& name)
{
    PanelRoute* route = nullptr;
    [&] { QTRY_VERIFY((route = topPanelRoute(&window)) && route->objectName() == name); }();
    return route;
}

// Scrolls the drawer to its end once the parts of other features have loaded (their spinners
// gone), so that the content no longer changes height by itself; gives the place reached.
int scrollToEnd(BookingDetailsScreen* drawer)
{
    auto* scroll = drawer->findChild<QScrollArea*>();
    const auto loading = [drawer] {
        const QList<Spinner*> spinners = drawer->findChildren<Spinner*>();
        return std::any_of(spinners.cbegin(), spinners.cend(), [](const Spinner* s) { return s->isVisibleTo(s->window()); });
    };
    [&] {
        QTRY_VERIFY(!loading());
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    }();
    scroll->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    return scroll->verticalScrollBar()->value();
}

int requestsTo(RealtimeFixture& f, const QByteArray& verb, const QString& path)
{
    int n = 0;
    for (const auto& r : f.backend->requests())
        if (r.method == verb && QString::fromLatin1(r.rawPath) == path) ++n;
    return n;
}

// A booking as a card of the own list shows it.
Booking cardBooking(BookingStatus status)
{
    Booking b;
    b.id = u"bk_1"_s;
    b.companyName = u"Acme"_s;
    b.status = status;
    b.date = QDateTime(QDate(2025, 3, 20), QTime(0, 0));
    b.startTime = u"09:00"_s;
    return b;
}

// Counts what is painted on it: texts and pictures (for what a frame of a card draws).
class CountingEngine : public QPaintEngine {
public:
    CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++pixmaps; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++texts; }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
    int texts = 0;
    int pixmaps = 0;
};

class CountingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable CountingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 600;
        case PdmHeight: return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

}  // namespace

class TestBookingDrawer : public QObject {
    Q_OBJECT
private slots:
    // The page stays through a change of language and its own texts follow it.
    void ownBookingsFollowALiveLanguageChange()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Acme"_s);
        app.router->go(u"/app/my-bookings"_s);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QVERIFY(page);
        QTRY_VERIFY(page->loadsDone() > 0);
        const auto titles = [page] {
            QStringList out;
            for (QLabel* l : page->findChildren<QLabel*>(u"sectionTitle"_s)) out << l->text();
            return out;
        };
        QCOMPARE(titles(), (QStringList{u"New Requests"_s, u"Recent History"_s}));
        const auto restore = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
        LocaleProvider::instance().setLocale(u"pt"_s);
        QCOMPARE(app.router->currentPage(), page);
        const QStringList translated{orvo::tr(u"New Requests"_s), orvo::tr(u"Recent History"_s)};
        QVERIFY(translated.first() != u"New Requests"_s);
        QTRY_COMPARE(titles(), translated);
    }

    // At 880 by 620 the two lists stand one above the other and the page scrolls as one: each
    // section shows its cards whole (at least three of four), none squeezed into a half-height box.
    void ownBookingsUseTheHeightOfASmallWindow()
    {
        test::ShellFixture f;
        signInWithOwnBookings(f, 8, [](int i) { return i < 4 ? u"UNDER_REVIEW"_s : u"NOT_APPROVED"_s; });
        QVERIFY(f.start({880, 620}));
        f.router()->go(u"/app/my-bookings"_s);
        MyBookingsScreen* page = nullptr;
        QTRY_VERIFY((page = f.page<MyBookingsScreen>()) && page->loadsDone() > 0);
        QCOMPARE(page->state().openBookings().size(), 4);
        QCOMPARE(page->state().closedBookings().size(), 4);
        QCOMPARE(f.app->size(), QSize(880, 620));
        QScrollArea* scroll = page->pageScroll();
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // The cards of a list that lie whole inside the page's view, for the page scrolled to `value`.
        const auto wholeCards = [&](BookingListView* list, int value) {
            scroll->verticalScrollBar()->setValue(value);
            QCoreApplication::processEvents();
            const QRect view(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
            int whole = 0;
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QRect card = list->visualRect(list->model()->index(row, 0));
                const QRect shown(list->viewport()->mapToGlobal(card.topLeft()), card.size());
                // Inside the view, and inside the list's own box (no inner scrolling cuts it).
                const auto within = [](const QRect& outer, const QRect& inner) {
                    return inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
                };
                if (within(view, shown) && within(list->viewport()->rect(), card)) ++whole;
            }
            return whole;
        };
        QTRY_VERIFY(wholeCards(page->openList(), 0) >= 3);
        const int historyTop = page->closedList()->mapTo(scroll->widget(), QPoint(0, 0)).y();
        QVERIFY(wholeCards(page->closedList(), std::min(historyTop, scroll->verticalScrollBar()->maximum())) >= 3);
    }

    void init() { DrawerService::instance().resetForTesting(); }

    // The stepper's labels are as tall as the faces that draw them: two lines of Arabic (a taller
    // fallback face) are not cut at the bottom; the strip grows to hold them, and is painted from
    // the right right to left.
    void stepperLabelsFitTheirText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::newRow("English, one line") << u"en"_s << int(BookingStatus::UNDER_REVIEW);
        QTest::newRow("English, two lines") << u"en"_s << int(BookingStatus::NEED_EDIT);
        QTest::newRow("Arabic, one line") << u"ar"_s << int(BookingStatus::UNDER_REVIEW);
        QTest::newRow("Arabic, two lines") << u"ar"_s << int(BookingStatus::NEED_EDIT);
        QTest::newRow("Hindi, two lines") << u"hi"_s << int(BookingStatus::NEED_RESCHEDULE);
    }
    void stepperLabelsFitTheirText()
    {
        QFETCH(QString, language);
        QFETCH(int, status);
        L10n::setLanguage(language);
        BookingStatusStepper stepper{BookingStatus(status)};
        const QFont font = ShellStyle::font(&stepper, TypeSize::caption);
        qreal tallest = 0;
        for (const QString& label : StatusStepperPainter::labels(BookingStatus(status))) {
            QFont bold = font;
            bold.setWeight(QFont::DemiBold);
            tallest = std::max(tallest, ScriptText::blockHeight(bold, label, StatusStepperPainter::labelWidth(font, BookingStatus(status))));
        }
        const int height = stepper.sizeHint().height();
        const int minimum = stepper.minimumSizeHint().height();
        L10n::setLanguage(u"en"_s);
        QVERIFY(tallest > 0);
        QCOMPARE_GE(height, StatusStepperPainter::kHeight);
        // Padding, the dot's box and the gap above the labels, then the labels whole.
        QCOMPARE_GE(qreal(height), 24 + 18 + 4 + tallest);
        QCOMPARE(minimum, height);
    }

    // The strip as painted: the lines run from dot to dot (a gap of a few pixels beside each dot,
    // none of the label box's width), and each label keeps its own lines: "Under Review" on one,
    // "Change Request" on the two it is written on, in either direction.
    void stepperLinesMeetTheirDotsAndLabelsKeepTheirLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("lines");  // of the middle step's label
        QTest::newRow("under review") << u"en"_s << int(BookingStatus::UNDER_REVIEW) << Qt::LeftToRight << 1;
        QTest::newRow("change request") << u"en"_s << int(BookingStatus::NEED_EDIT) << Qt::LeftToRight << 2;
        QTest::newRow("approved, right to left") << u"en"_s << int(BookingStatus::APPROVED) << Qt::RightToLeft << 1;
        QTest::newRow("Arabic, under review") << u"ar"_s << int(BookingStatus::UNDER_REVIEW) << Qt::RightToLeft << 1;
        QTest::newRow("German, under review") << u"de"_s << int(BookingStatus::UNDER_REVIEW) << Qt::LeftToRight << 1;
    }
    void stepperLinesMeetTheirDotsAndLabelsKeepTheirLines()
    {
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, lines);
        L10n::setLanguage(language);
        const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
        BookingStatusStepper stepper{BookingStatus(status)};
        stepper.setLayoutDirection(direction);
        stepper.resize(stepper.sizeHint());
        QImage painted(stepper.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        stepper.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        // The dots' and lines' row: inked from the first dot to the last but for short gaps.
        const int y = 12 + 9;
        int first = -1, last = -1, gap = 0, widestGap = 0;
        for (int x = 0; x < painted.width(); ++x) {
            if (qAlpha(painted.pixel(x, y)) > 0) {
                if (first < 0) first = x;
                last = x;
                widestGap = std::max(widestGap, gap);
                gap = 0;
            } else if (first >= 0) {
                ++gap;
            }
        }
        QVERIFY(first >= 0);
        QVERIFY2(last - first > painted.width() / 2, "the strip spans the width");
        QCOMPARE_LE(widestGap, 6);
        // The middle label's ink, below the dots: as tall as its lines, no more.
        const int centre = painted.width() / 2;
        const QFontMetrics metrics(ShellStyle::font(&stepper, TypeSize::caption));
        int top = -1, bottom = -1;
        for (int row = 12 + 20; row < painted.height(); ++row)
            for (int x = centre - 20; x <= centre + 20; ++x)
                if (qAlpha(painted.pixel(x, row)) > 0) {
                    if (top < 0) top = row;
                    bottom = row;
                }
        QVERIFY(top >= 0);
        QVERIFY2(bottom - top < lines * metrics.lineSpacing() + metrics.lineSpacing() / 2,
                 qPrintable(u"%1 px of ink for %2 line(s)"_s.arg(bottom - top).arg(lines)));
    }

    void drawerNamedInTheAddressOpensOnStart()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        const QJsonObject mine = addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Acme"_s);
        const QString id = mine.value(u"id"_s).toString();
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        QCOMPARE(drawer->state().booking()->companyName, u"Acme"_s);
        QCOMPARE(app.router->location(), u"/app/my-bookings?bookingId="_s + id);
        // The owner of a booking in review: [Edit, Reschedule]; [Cancel].
        QVERIFY(drawer->actionButton(BookingAction::edit));
        QVERIFY(drawer->actionButton(BookingAction::cancel));
        QVERIFY(!drawer->actionButton(BookingAction::approve));
        // The close button closes it and the address loses its query.
        QTest::mouseClick(drawer->findChild<QAbstractButton*>(u"detailsClose"_s), Qt::LeftButton);
        QTRY_COMPARE(app.router->location(), u"/app/my-bookings"_s);
    }

    void actionsAskTheBackendAndTheEchoMovesTheBooking_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("after");
        QTest::newRow("approve") << u"MANAGER"_s << u"CREATED"_s << int(BookingAction::approve) << QString() << u"approve"_s
                                 << QByteArray("{}") << u"APPROVED"_s;
        QTest::newRow("ask to fix info") << u"MANAGER"_s << u"UNDER_REVIEW"_s << int(BookingAction::askToFixInfo)
                                         << u"  Fix the date "_s << u"request-edit"_s
                                         << QByteArray(R"({"message":"  Fix the date "})") << u"NEED_EDIT"_s;
        QTest::newRow("ask for new date, no message") << u"ADMIN"_s << u"APPROVED"_s << int(BookingAction::askForNewDate)
                                                      << QString() << u"request-reschedule"_s << QByteArray("{}")
                                                      << u"NEED_RESCHEDULE"_s;
        QTest::newRow("cancel by staff") << u"MANAGER"_s << u"APPROVED"_s << int(BookingAction::cancel)
                                         << u"  The client withdrew  "_s << u"cancel"_s
                                         << QByteArray(R"({"cancellationReason":"The client withdrew"})") << u"CANCELLED"_s;
        QTest::newRow("cancel by the requester, no reason") << u"USER"_s << u"CREATED"_s << int(BookingAction::cancel)
                                                            << QString() << u"cancel"_s << QByteArray("{}") << u"CANCELLED"_s;
    }
    void actionsAskTheBackendAndTheEchoMovesTheBooking()
    {
        QFETCH(QString, role);
        QFETCH(QString, status);
        QFETCH(int, action);
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, after);
        RealtimeFixture f;
        SignedInApp app(f, {role});
        QTRY_VERIFY(RealtimeService::instance().isConnected());
        const QString id = addBooking(f, app.userId, status, u"Acme"_s).value(u"id"_s).toString();
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QVERIFY(page);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        QAbstractButton* button = drawer->actionButton(BookingAction(action));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);

        if (BookingAction(action) == BookingAction::approve) {
            PanelRoute* confirm = dialogNamed(app.window, u"confirmDialog"_s);
            QTest::mouseClick(confirm->findChild<QPushButton*>(u"confirmAccept"_s), Qt::LeftButton);
        } else {
            PanelRoute* prompt = dialogNamed(app.window, u"textPromptDialog"_s);
            auto* field = prompt->findChild<QPlainTextEdit*>(u"promptField"_s);
            auto* confirm = prompt->findChild<QPushButton*>(u"promptConfirm"_s);
            if (role != u"USER"_s && BookingAction(action) == BookingAction::cancel) {
                QVERIFY(!confirm->isEnabled());  // staff must give a reason
                QTest::keyClicks(field, u"short"_s);
                QVERIFY(!confirm->isEnabled());
                QCOMPARE(prompt->findChild<QLabel*>(u"promptGuidance"_s)->text(), u"5 more characters needed"_s);
                // A pasted reason past the maximum is kept whole, said to be over and refused.
                field->clear();
                field->insertPlainText(QString(1005, u'x'));
                QCOMPARE(field->toPlainText().size(), 1005);
                QCOMPARE(prompt->findChild<QLabel*>(u"promptGuidance"_s)->text(), u"5 character(s) over the limit"_s);
                QVERIFY(!confirm->isEnabled());
                field->clear();
            }
            QTest::keyClicks(field, typed);
            QVERIFY(confirm->isEnabled());
            QTest::mouseClick(confirm, Qt::LeftButton);
        }
        // Asked with its body; the drawer closes; the client set nothing itself.
        QTRY_VERIFY(f.backend->lastRequest("POST", u"/api/bookings/"_s + id + u"/"_s + path));
        QCOMPARE(QJsonDocument::fromJson(f.backend->lastRequest("POST", u"/api/bookings/"_s + id + u"/"_s + path)->body),
                 QJsonDocument::fromJson(body));
        QTRY_VERIFY(DrawerService::instance().openDrawers().isEmpty());
        QCOMPARE(f.backend->data().bookings.find(id)->value(u"status"_s).toString(), after);
        // The echo reaches the own list, which reloads quietly.
        const bool open = after == u"NEED_EDIT"_s || after == u"NEED_RESCHEDULE"_s;
        const auto shown = [&]() -> QString {
            const QList<Booking>& bucket = open ? page->state().openBookings() : page->state().closedBookings();
            return bucket.size() == 1 && bucket.first().id == id ? enumName(bucket.first().status) : QString();
        };
        QTRY_COMPARE(shown(), after);
    }

    void failedRequestKeepsTheDrawerAndItsBar()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"MANAGER"_s});
        const QString id = addBooking(f, app.userId, u"CREATED"_s, u"Acme"_s).value(u"id"_s).toString();
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        // Another reviewer approved meanwhile: the backend refuses the request for a fix.
        f.backend->data().bookings.find(id)->insert(u"status"_s, u"CANCELLED"_s);
        standin::Override held;
        held.hold = true;
        held.status = 400;
        held.body = QByteArray(R"({"message":"A booking that is CANCELLED cannot move to NEED_EDIT"})");
        f.backend->overrideNext("POST", u"/api/bookings/{id}/request-edit"_s, held);
        // The person has scrolled down to the bar; the busy bar and its failure change the bar alone.
        auto* scroll = drawer->findChild<QScrollArea*>();
        const int bottom = scrollToEnd(drawer);
        const QPointer<QWidget> view = drawer->findChild<QWidget*>(u"detailsView"_s);
        QTest::mouseClick(drawer->actionButton(BookingAction::askToFixInfo), Qt::LeftButton);
        PanelRoute* prompt = dialogNamed(app.window, u"textPromptDialog"_s);
        QTest::mouseClick(prompt->findChild<QPushButton*>(u"promptConfirm"_s), Qt::LeftButton);
        // While the request runs every button is inert and only the running one spins.
        QTRY_VERIFY(drawer->busy());
        QVERIFY(!drawer->actionButton(BookingAction::approve)->isEnabled());
        QCOMPARE(drawer->findChildren<QWidget*>(u"actionSpinner"_s).size(), 1);
        QVERIFY(drawer->actionButton(BookingAction::askToFixInfo)->findChild<QWidget*>(u"actionSpinner"_s));
        QTRY_COMPARE(f.backend->heldCount(), qsizetype(1));
        f.backend->releaseHeld();
        QTRY_VERIFY(!drawer->busy());
        QVERIFY(drawer->findChildren<QWidget*>(u"actionSpinner"_s).isEmpty());
        QCOMPARE(DrawerService::instance().openDrawers().size(), 1);
        QVERIFY(drawer->actionButton(BookingAction::askToFixInfo)->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(view);
        QCOMPARE(scroll->verticalScrollBar()->value(), bottom);
    }

    // An approval whose answer is lost: the drawer reads the booking before it says anything.
    // Done on the server: said as done; the server cannot be asked either: said that it may have
    // been done, and where to look. Sent once either way.
    void aLostApprovalIsLookedUp_data()
    {
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("closes");
        QTest::newRow("dropped after the server approved") << false << u"Booking approved successfully!"_s << true;
        QTest::newRow("frozen server, late answer")
            << true
            << u"The server's answer did not arrive, so this may have been saved. Look at the booking's status before trying again."_s
            << false;
    }
    void aLostApprovalIsLookedUp()
    {
        QFETCH(bool, frozen);
        QFETCH(QString, told);
        QFETCH(bool, closes);
        RealtimeFixture f;
        SignedInApp app(f, {u"MANAGER"_s});
        const QString id = addBooking(f, app.userId, u"CREATED"_s, u"Acme"_s).value(u"id"_s).toString();
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        ApiService::setWriteTimeoutForTesting(1000);
        const auto restore = qScopeGuard([] { ApiService::setWriteTimeoutForTesting(0); });
        standin::Override lost;
        if (frozen) {
            lost.hold = true;
            lost.handleOnRelease = true;
            f.backend->setOverride("GET", u"/api/bookings/{id}"_s, standin::Override{.dropConnection = true});
        } else {
            lost.cutAfterBytes = 0;
        }
        f.backend->setOverride("POST", u"/api/bookings/{id}/approve"_s, lost);
        QTest::mouseClick(drawer->actionButton(BookingAction::approve), Qt::LeftButton);
        PanelRoute* confirm = dialogNamed(app.window, u"confirmDialog"_s);
        QTest::mouseClick(confirm->findChild<QPushButton*>(u"confirmAccept"_s), Qt::LeftButton);
        const auto shown = [&] {
            QStringList out;
            for (ToastCard* card : app.window.findChildren<ToastCard*>()) out << card->message();
            return out;
        };
        QTRY_COMPARE(shown(), QStringList{told});
        if (closes)
            QTRY_VERIFY(DrawerService::instance().openDrawers().isEmpty());
        else
            QCOMPARE(DrawerService::instance().openDrawers().size(), 1);
        f.backend->releaseHeld();
        QCOMPARE(f.backend->countRequests("POST", u"/api/bookings/"_s), 1);
        QCOMPARE(f.backend->data().bookings.find(id)->value(u"status"_s).toString(), u"APPROVED"_s);
    }

    void ownerPicksANewDate()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        QTRY_VERIFY(RealtimeService::instance().isConnected());
        const QString id = addBooking(f, app.userId, u"NEED_RESCHEDULE"_s, u"Acme"_s).value(u"id"_s).toString();
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        QVERIFY(drawer->findChild<QLabel*>(u"requestText"_s));
        QTest::mouseClick(drawer->actionButton(BookingAction::pickNewDate), Qt::LeftButton);
        RescheduleDrawer* reschedule = nullptr;
        QTRY_VERIFY((reschedule = topPanelRoute(&app.window)->findChild<RescheduleDrawer*>()));
        // The calendar's picking part hands a day; its periods open in their picker.
        reschedule->pickDay(QDate(2025, 3, 24));
        QWidget* picker = nullptr;
        QTRY_VERIFY((picker = topPanelRoute(&app.window)->findChild<QWidget*>())
                    && topPanelRoute(&app.window)->findChild<RescheduleDrawer*>() == nullptr);
        // The picker proposes 2 hours; the booking keeps its own duration.
        reschedule->confirmPeriod(QTime(14, 5), 6);
        QTRY_VERIFY(f.backend->lastRequest("POST", u"/api/bookings/"_s + id + u"/user-reschedule"_s));
        QCOMPARE(QJsonDocument::fromJson(f.backend->lastRequest("POST", u"/api/bookings/"_s + id + u"/user-reschedule"_s)->body),
                 QJsonDocument::fromJson(R"({"date":"2025-03-24","startTime":"14:05","duration":"TWO_HOURS"})"));
        // The reschedule panel closes and the drawer shows the booking back in review.
        QTRY_COMPARE(drawer->state().booking()->status, BookingStatus::UNDER_REVIEW);
        QTRY_VERIFY(topPanelRoute(&app.window)->findChild<BookingDetailsScreen*>() == drawer);
    }

    void openDrawerFollowsAnotherClientAndItsDeletion()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        QTRY_VERIFY(RealtimeService::instance().isConnected());
        const QString id = addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Acme"_s).value(u"id"_s).toString();
        const QString other = addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Other"_s).value(u"id"_s).toString();
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        BookingDetailsScreen* drawer = openDrawer(app.window);
        auto* stepper = drawer->findChild<BookingStatusStepper*>();
        QVERIFY(stepper);

        // A reviewer elsewhere approves it: the drawer and the list follow without a reload of the
        // drawer, and the drawer stays where the person had scrolled to.
        auto* scroll = drawer->findChild<QScrollArea*>();
        const int scrolledTo = scrollToEnd(drawer);
        const int gets = requestsTo(f, "GET", u"/api/bookings/"_s + id);
        QJsonObject& stored = *f.backend->data().bookings.find(id);
        stored.insert(u"status"_s, u"APPROVED"_s);
        stored.insert(u"updatedAt"_s, u"2025-03-06T10:00:00Z"_s);
        standin::RealtimeEvents::bookingApproved(*f.backend, stored);
        QTRY_COMPARE(drawer->state().booking()->status, BookingStatus::APPROVED);
        QCOMPARE(drawer->findChild<BookingStatusStepper*>(), stepper);  // one stepper, its colours blend
        QCOMPARE(stepper->status(), BookingStatus::APPROVED);
        QTRY_COMPARE(scroll->verticalScrollBar()->value(), scrolledTo);
        QVERIFY(drawer->findChild<QWidget*>(u"detailsSection"_s));
        QCOMPARE(requestsTo(f, "GET", u"/api/bookings/"_s + id), gets);
        QTRY_COMPARE(ids(page->state().closedBookings()), QStringList{id});
        // Another booking's deletion leaves it open; its own closes it.
        standin::RealtimeEvents::bookingDeleted(*f.backend, other);
        QTRY_COMPARE(ids(page->state().openBookings()), QStringList{other});  // the list reloaded
        QCOMPARE(DrawerService::instance().openDrawers().size(), 1);
        standin::RealtimeEvents::bookingDeleted(*f.backend, id);
        QTRY_VERIFY(DrawerService::instance().openDrawers().isEmpty());
    }

    void unreadableBookingLeavesTheRestAndQuietReloadKeepsRows()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        QTRY_VERIFY(RealtimeService::instance().isConnected());
        const QString a = addBooking(f, app.userId, u"CREATED"_s, u"Alpha"_s, u"2025-03-05T10:00:00Z"_s).value(u"id"_s).toString();
        const QString b = addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Beta"_s, u"2025-03-06T10:00:00Z"_s).value(u"id"_s).toString();
        QJsonObject broken = addBooking(f, app.userId, u"CREATED"_s, u"Broken"_s);
        broken.insert(u"date"_s, u"not a date"_s);
        f.backend->data().bookings.add(broken);
        app.router->go(u"/app/my-bookings"_s);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QTRY_COMPARE(page->state().view(), OwnBookingsState::View::lists);
        QCOMPARE(ids(page->state().openBookings()), (QStringList{b, a}));
        QCOMPARE(page->openList()->model()->rowCount(), 2);
        // The one left out is not left out silently: the page says so and offers to try again.
        auto* unreadable = page->findChild<QWidget*>(u"ownUnreadable"_s);
        QVERIFY(unreadable && unreadable->isVisible());
        QCOMPARE(page->findChild<QLabel*>(u"ownUnreadableText"_s)->text(), u"Some bookings could not be shown."_s);
        QCOMPARE(page->findChild<QLabel*>(u"ownUnreadableText"_s)->textFormat(), Qt::PlainText);
        // Mended on the backend: Retry shows all three, and the notice goes.
        f.backend->data().bookings.find(broken.value(u"id"_s).toString())->insert(u"date"_s, u"2025-03-14"_s);
        QTest::mouseClick(page->findChild<QPushButton*>(u"ownUnreadableRetry"_s), Qt::LeftButton);
        QTRY_COMPARE(page->openList()->model()->rowCount(), 3);
        QTRY_VERIFY(!unreadable->isVisible());

        // An update of one booking: a quiet reload, no spinner, the other row untouched.
        const int loads = page->loadsDone();
        QJsonObject& stored = *f.backend->data().bookings.find(a);
        stored.insert(u"companyName"_s, u"Alpha Prime"_s);
        standin::RealtimeEvents::bookingUpdated(*f.backend, stored);
        QTRY_VERIFY(page->loadsDone() > loads);
        QCOMPARE(page->state().view(), OwnBookingsState::View::lists);
        auto* model = qobject_cast<BookingListModel*>(page->openList()->model());
        QTRY_COMPARE(model->bookings().last().companyName, u"Alpha Prime"_s);
        QCOMPARE(model->lastChanges(), (BookingListModel::Changes{0, 0, 0, 1}));
    }

    void overlappingLoadsKeepTheNewestReply()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        const QString id = addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"First"_s).value(u"id"_s).toString();
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        // The first reload's answer is held back; a second reload is answered at once.
        standin::Override held;
        held.hold = true;
        held.status = 200;
        QJsonObject older = *f.backend->data().bookings.find(id);
        older.insert(u"companyName"_s, u"Older"_s);
        held.body = QJsonDocument(older).toJson();
        f.backend->overrideNext("GET", u"/api/bookings/{id}"_s, held);
        drawer->reload();
        QTRY_COMPARE(f.backend->heldCount(), qsizetype(1));
        f.backend->data().bookings.find(id)->insert(u"companyName"_s, u"Newer"_s);
        drawer->reload();
        QTRY_COMPARE(drawer->state().booking()->companyName, u"Newer"_s);
        f.backend->releaseHeld();
        f.settle();
        QCOMPARE(drawer->state().booking()->companyName, u"Newer"_s);
    }

    void failuresShowTheirTextAndRetry()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        const QString id = addBooking(f, app.userId, u"CREATED"_s, u"<b>Acme</b> & Co"_s).value(u"id"_s).toString();
        standin::Override broken;
        broken.status = 500;
        broken.body = QByteArray(R"({"message":"Database is down"})");
        f.backend->setOverride("GET", u"/api/bookings"_s, broken);
        app.router->go(u"/app/my-bookings"_s);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QTRY_COMPARE(page->state().view(), OwnBookingsState::View::error);
        QVERIFY(!page->findChild<QLabel*>(u"ownError"_s)->text().isEmpty());
        f.backend->clearOverrides();
        QTest::mouseClick(page->findChild<QPushButton*>(u"ownRetry"_s), Qt::LeftButton);
        QTRY_COMPARE(page->state().view(), OwnBookingsState::View::lists);

        // A name with markup is shown as it was typed.
        f.backend->data().bookings.find(id)->insert(u"organizationName"_s, u"<b>Acme</b> & Co"_s);
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        bool shownAsTyped = false;
        for (QLabel* label : drawer->findChildren<QLabel*>(u"infoValue"_s))
            if (label->text() == u"<b>Acme</b> & Co"_s) shownAsTyped = label->textFormat() == Qt::PlainText;
        QVERIFY(shownAsTyped);
    }

    // Words too long for the drawer (a company, a name, an e-mail without blanks) wrap inside it:
    // nothing grows wider than the drawer's column, so every card keeps its edge. A title of a
    // megabyte is cut to a sane length before any label measures it.
    void longWordsStayInsideTheDrawer()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        const QString word = u"Averylongcompanynamewithoutanyblank"_s.repeated(6);
        const QString email = u"someone."_s + QString(200, u'x') + u"@example.test"_s;
        const QString id = addBooking(f, app.userId, u"CREATED"_s, word).value(u"id"_s).toString();
        QJsonObject* stored = f.backend->data().bookings.find(id);
        stored->insert(u"contactName"_s, word);
        stored->insert(u"contactEmail"_s, email);
        stored->insert(u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"a1"_s}, {u"name"_s, word}, {u"email"_s, email}}});
        stored->insert(u"notes"_s, QString(1'000'000, u'n'));
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        auto* scroll = drawer->findChild<QScrollArea*>();
        QTRY_VERIFY(scroll->widget() && scroll->widget()->isVisible());
        const auto longShown = [&] {
            int n = 0;
            for (QLabel* label : scroll->widget()->findChildren<QLabel*>())
                if (label->isVisible() && (label->text().contains(u"Averylong"_s) || label->text().contains(u"someone."_s)))
                    ++n;
            return n;
        };
        const auto texts = [&] {
            QStringList out;
            for (QLabel* label : scroll->widget()->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty()) out << label->text().left(20);
            return out.join(u" | "_s);
        };
        QTRY_VERIFY2(longShown() >= 2, qPrintable(texts()));
        const int column = scroll->viewport()->width();
        const auto tooWide = [&] {
            QStringList out;
            for (QWidget* w : scroll->widget()->findChildren<QWidget*>())
                if (w->isVisible() && w->minimumSizeHint().width() > column)
                    out << u"%1#%2 %3 %4"_s.arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()).arg(w->minimumSizeHint().width())
                               .arg(qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text().left(40) : QString());
            return out.join(u", "_s);
        };
        QTRY_VERIFY2(scroll->widget()->width() <= column, qPrintable(u"%1 > %2: %3"_s.arg(scroll->widget()->width()).arg(column).arg(tooWide())));
        QVERIFY(drawer->width() <= app.window.width());
        for (QLabel* label : scroll->widget()->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            const QRect inColumn(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(inColumn.right() <= column, qPrintable(label->text().left(40)));
            QVERIFY2(label->text().size() <= 30000, qPrintable(QString::number(label->text().size())));
        }
        // What is copied from a value is the text as sent, without the breaks that wrap it.
        for (QLabel* label : scroll->widget()->findChildren<QLabel*>(u"infoValue"_s)) {
            if (!label->text().startsWith(u"someone."_s))
                continue;
            label->setSelection(0, int(label->text().size()));
            label->setFocus();
            QTest::keySequence(label, QKeySequence::Copy);
            QCOMPARE(QGuiApplication::clipboard()->text(), email);
        }
    }

    // An attendee's card shows the name, the position's pill and the e-mail whole while the card
    // has room for them, in either direction.
    void attendeeCardsShowNamesAndPositionsWhole_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void attendeeCardsShowNamesAndPositionsWhole()
    {
        QFETCH(Qt::LayoutDirection, direction);
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        app.window.setLayoutDirection(direction);
        const QString id = addBooking(f, app.userId, u"CREATED"_s, u"Acme"_s).value(u"id"_s).toString();
        f.backend->data().bookings.find(id)->insert(
            u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"a1"_s}, {u"name"_s, u"Lu\u00eds Almeida"_s}, {u"email"_s, u"luis@acme.test"_s},
                                                   {u"position"_s, u"Product Manager"_s}},
                                       QJsonObject{{u"id"_s, u"a2"_s}, {u"name"_s, u"Beatriz Costa Ribeiro"_s},
                                                   {u"email"_s, u"beatriz@acme.test"_s}, {u"position"_s, u"Head of Partnerships"_s}}});
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        QList<QWidget*> cards;
        QTRY_COMPARE((cards = drawer->findChildren<QWidget*>(u"attendeeCard"_s)).size(), 2);
        QTRY_VERIFY(cards.first()->isVisible() && cards.first()->width() > 300);
        for (QWidget* card : cards) {
            const QList<ElidedLabel*> labels = card->findChildren<ElidedLabel*>();
            QCOMPARE(labels.size(), 3);
            for (ElidedLabel* label : labels) {
                QVERIFY2(label->text() == label->fullText(), qPrintable(label->text()));
                // The text fits the label's room for it (the pill's padding included), after the
                // indent a label keeps before its text when it has a frame and no indent of its own.
                const int indent = label->indent() >= 0 ? label->indent()
                                 : label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                                           : 0;
                QVERIFY2(label->contentsRect().width() - indent >= label->fontMetrics().horizontalAdvance(label->fullText()),
                         qPrintable(label->fullText()));
                const QRect inCard(label->mapTo(card, QPoint()), label->size());
                QVERIFY(card->rect().contains(inCard));
            }
        }
    }

    void attachmentGoesToThePrivateFolderUnderItsBaseName()
    {
        RealtimeFixture f;
        standin::Override file;
        file.status = 200;
        file.body = QByteArray("%PDF-1.4 agenda");
        f.backend->setOverride("GET", u"/files/{name}"_s, file);
        const QString path = await(AttachmentFiles::fetch(f.backend->origin().toString() + u"/files/..%2F..%2Fagenda.pdf?sig=1"_s));
        const QFileInfo saved(path);
        QCOMPARE(saved.fileName(), u"agenda.pdf"_s);
        QCOMPARE(saved.absolutePath(), QFileInfo(AttachmentFiles::folder()).canonicalFilePath());
        QCOMPARE(QFileInfo(AttachmentFiles::folder()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), QByteArray("%PDF-1.4 agenda"));
    }

    // This desktop has no share sheet: the booking's text goes to the clipboard, and the toast
    // says that the booking was copied (not a link).
    void shareCopiesTheBooking()
    {
        struct CopyingShare : platform::Share {
            QString text;
            Result shareText(const QString& shared, const QString&) override
            {
                text = shared;
                return Result::Copied;
            }
            Result shareFiles(const QStringList&, const QString&) override { return Result::Unavailable; }
        };
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        auto sheet = std::make_shared<CopyingShare>();
        platform::PluginRegistry::instance().add(sheet);
        const QString id = addBooking(f, app.userId, u"APPROVED"_s, u"Acme"_s).value(u"id"_s).toString();
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        QTest::mouseClick(drawer->findChild<QToolButton*>(u"detailsShare"_s), Qt::LeftButton);
        QVERIFY(sheet->text.contains(u"Acme"_s));
        QStringList shown;
        QTRY_VERIFY([&] {
            shown.clear();
            for (ToastCard* card : app.window.findChildren<ToastCard*>()) shown << card->message();
            return !shown.isEmpty();
        }());
        QCOMPARE(shown, QStringList{u"Booking copied to clipboard"_s});
    }

    void imageAttachmentsOpenInTheGallery()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        // Every file the stand-in serves is a 40 × 20 picture; it knows nothing under /missing.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
        standin::Override file;
        file.status = 200;
        file.body = png.data();
        file.headers = {{"Content-Type", "image/png"}};
        f.backend->setOverride("GET", u"/files/{name}"_s, file);
        const QString origin = f.backend->origin().toString();
        QJsonObject b = addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Acme"_s);
        const QStringList attachments{origin + u"/files/plan.PNG?sig=1"_s, origin + u"/files/agenda.pdf"_s,
                                      origin + u"/files/stage.jpg"_s, origin + u"/missing/gone.webp"_s};
        f.backend->data().bookings.find(b.value(u"id"_s).toString())->insert(u"attachments"_s, QJsonArray::fromStringList(attachments));
        app.router->go(u"/app/my-bookings?bookingId="_s + b.value(u"id"_s).toString());
        BookingDetailsScreen* drawer = openDrawer(app.window);

        // The second picture's tile opens the gallery there; the PDF is not among the pictures.
        QToolButton* tile = nullptr;
        for (QToolButton* t : drawer->findChildren<QToolButton*>(u"attachmentTile"_s))
            if (t->property("url").toString() == attachments.at(2)) tile = t;
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        AttachmentGallery* gallery = nullptr;
        QTRY_VERIFY((gallery = app.window.findChild<AttachmentGallery*>()));
        QCOMPARE(gallery->gallery().images(), (QStringList{attachments.at(0), attachments.at(2), attachments.at(3)}));
        QCOMPARE(gallery->index(), 1);
        QCOMPARE(gallery->findChild<QLabel*>(u"galleryTitle"_s)->text(), u"2 / 3"_s);
        QTRY_COMPARE(gallery->currentImage()->image().size(), QSize(40, 20));

        // Keys move; the ends stay put; a picture the server refuses says so.
        QTest::keyClick(gallery, Qt::Key_Left);
        QCOMPARE(gallery->index(), 0);
        QTest::keyClick(gallery, Qt::Key_Left);
        QCOMPARE(gallery->index(), 0);
        QTRY_VERIFY(!gallery->currentImage()->image().isNull());
        QTest::keyClick(gallery, Qt::Key_End);
        QCOMPARE(gallery->findChild<QLabel*>(u"galleryTitle"_s)->text(), u"3 / 3"_s);
        QTRY_COMPARE(gallery->failure(), u"Failed to load image"_s);

        // Esc closes the gallery and leaves the drawer.
        QTest::keyClick(gallery, Qt::Key_Escape);
        QTRY_VERIFY(!app.window.findChild<AttachmentGallery*>());
        QVERIFY(app.window.findChild<BookingDetailsScreen*>());
    }

    void detailsWordTheVerdictAndTheDomains()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        QJsonObject b = addBooking(f, app.userId, u"APPROVED"_s, u"Acme"_s);
        QJsonObject& stored = *f.backend->data().bookings.find(b.value(u"id"_s).toString());
        stored.insert(u"fitAssessments"_s, QJsonArray{QJsonObject{{u"id"_s, u"f1"_s}, {u"totalScore"_s, 19},
                                                                  {u"verdict"_s, u"RACE"_s}, {u"canProceed"_s, true}}});
        stored.insert(u"techDomains"_s, QJsonArray{u"cybersecurity"_s, u"warp_drive"_s});
        app.router->go(u"/app/my-bookings?bookingId="_s + b.value(u"id"_s).toString());
        BookingDetailsScreen* drawer = openDrawer(app.window);
        QCOMPARE(drawer->findChild<QLabel*>(u"fitHeadline"_s)->text(), u"Time to race"_s);
        QCOMPARE(drawer->findChild<QLabel*>(u"fitPath"_s)->text(), u"Innovation Exchange"_s);
        auto* chips = drawer->findChild<ChipsView*>(u"technologyChips"_s);
        QCOMPARE(chips->texts(), (QStringList{u"Cybersecurity"_s, u"warp_drive"_s}));
        QCOMPARE(chips->icons(), (QStringList{u"shield"_s, u"memory"_s}));

        // The calendar action another feature supplies looks like its neutral neighbours.
        auto* calendar = drawer->findChild<QAbstractButton*>(u"addToCalendarAction"_s);
        QVERIFY(calendar);
        QAbstractButton* neutral = drawer->actionButton(BookingAction::reschedule);
        QVERIFY(neutral);
        QCOMPARE(calendar->styleSheet(), neutral->styleSheet());
    }

    void pulsingStepperRepaintsOnlyItsHalo()
    {
        Motion::setEnabled(true);
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        addBooking(f, app.userId, u"APPROVED"_s, u"Done"_s);
        app.router->go(u"/app/my-bookings"_s);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QTRY_COMPARE(page->state().view(), OwnBookingsState::View::lists);
        // Nothing waits: once the entrance is over no frame is asked for. (A card's entrance starts
        // at its first paint, so the list may stand still for a moment before it begins.)
        QTRY_VERIFY(page->closedList()->animatedRegion().isEmpty());
        QTRY_VERIFY(!page->closedList()->animating());

        // A waiting booking arrives; its stepper pulses and only the halo is repainted.
        const int loads = page->loadsDone();
        addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Waiting"_s);
        QTest::keyClick(page, Qt::Key_F5);
        QTRY_VERIFY(page->loadsDone() > loads);
        QTRY_COMPARE(page->state().openBookings().size(), 1);
        BookingListView* list = page->openList();
        QTRY_VERIFY(list->animating());
        QTRY_VERIFY(!list->animatedRegion().isEmpty() && list->animatedRegion().boundingRect().width() < 30);
        const QRect halo = list->animatedRegion().boundingRect();
        QVERIFY(halo.height() < 30);
        QVERIFY(BookingCardDelegate::stepperRect(list->visualRect(list->model()->index(0, 0))).contains(halo.center()));
    }

    // A card at rest is drawn from its face: the picture and, over a waiting card's face, its
    // halo at the pulse's phase now give the card as paintCard paints it, in either direction; the
    // face is painted once.
    void cardDrawnFromItsFaceIsTheCardPainted_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("waiting, its halo pulses") << u"UNDER_REVIEW"_s << u"NEW"_s << false;
        QTest::newRow("waiting, right to left") << u"NEED_EDIT"_s << u"DATA_EDITED"_s << true;
        QTest::newRow("settled") << u"APPROVED"_s << QString() << false;
    }
    void cardDrawnFromItsFaceIsTheCardPainted()
    {
        QFETCH(QString, status);
        QFETCH(QString, reason);
        QFETCH(bool, rightToLeft);
        Booking booking;
        booking.id = u"bk-1"_s;
        booking.companyName = u"Acme Industrial"_s;
        booking.status = enumFromName<BookingStatus>(status).value();
        if (!reason.isEmpty()) booking.reviewReason = reason;
        booking.date = QDateTime(QDate(2025, 3, 20), QTime(0, 0));
        booking.startTime = u"09:00"_s;
        BookingListModel model;
        model.setBookings({booking});
        BookingCardDelegate delegate;
        QStyleOptionViewItem option;
        // At the canvas's origin: a curve's edge pixels are rasterised a few levels apart at other offsets.
        option.rect = QRect(0, 0, 480, BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap);
        option.state = QStyle::State_Enabled;
        option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        const auto canvas = [&](const std::function<void(QPainter&)>& paint) {
            QImage image(520, 200, QImage::Format_RGB32);
            image.fill(ShellStyle::tokens().background);
            QPainter p(&image);
            p.setLayoutDirection(option.direction);
            paint(p);
            return image;
        };
        delegate.pulse = 0.2;
        canvas([&](QPainter& p) { delegate.paint(&p, option, model.index(0, 0)); });
        delegate.pulse = 0.7;
        const QImage drawn = canvas([&](QPainter& p) { delegate.paint(&p, option, model.index(0, 0)); });
        const QImage painted = canvas([&](QPainter& p) { delegate.paintCard(&p, option, booking); });
        QCOMPARE(delegate.facesMade(), 1);
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = painted.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, d);
            }
        QVERIFY2(worst <= 2, qPrintable(u"largest difference %1"_s.arg(worst)));
        // Another phase of the pulse shows in the halo drawn over the face.
        if (StatusStepperPainter::isWaiting(booking.status)) {
            delegate.pulse = 0.2;
            QVERIFY(canvas([&](QPainter& p) { delegate.paint(&p, option, model.index(0, 0)); }) != drawn);
            QCOMPARE(delegate.facesMade(), 1);
        }
    }

    // The sections' counts follow a change of language made while the page is shown: Arabic writes
    // them in its own digits, as it does on a page opened in Arabic.
    void ownSectionCountsFollowALanguageChange()
    {
        const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Acme"_s);
        addBooking(f, app.userId, u"UNDER_REVIEW"_s, u"Globex"_s);
        addBooking(f, app.userId, u"APPROVED"_s, u"Initech"_s);
        app.router->go(u"/app/my-bookings"_s);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QVERIFY(page);
        QTRY_COMPARE(page->state().view(), OwnBookingsState::View::lists);
        const auto count = [page](const QString& section) {
            return page->findChild<QWidget*>(section)->findChild<QLabel*>(u"sectionCount"_s)->text();
        };
        QCOMPARE(count(u"newRequests"_s), u"2"_s);
        QCOMPARE(count(u"recentHistory"_s), u"1"_s);
        L10n::setLanguage(u"ar"_s);
        QTRY_COMPARE(count(u"newRequests"_s), QString(QChar(0x0662)));
        QCOMPARE(count(u"recentHistory"_s), QString(QChar(0x0661)));
    }

    // An own booking's card as the page paints it, in either direction, the language chosen before
    // the page opened or while it is shown: the company's name at the leading edge and the stepper's
    // reached step at the trailing side (right to left, the first step is on the right).
    void ownBookingCardsMirrorRightToLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("switchedOnThePage");
        QTest::newRow("left to right") << u"en"_s << false;
        QTest::newRow("right to left") << u"ar"_s << false;
        QTest::newRow("switched to right to left on the page") << u"ar"_s << true;
    }
    void ownBookingCardsMirrorRightToLeft()
    {
        QFETCH(QString, language);
        QFETCH(bool, switchedOnThePage);
        const bool rtl = language == u"ar"_s;
        const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
        if (!switchedOnThePage) L10n::setLanguage(language);
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        addBooking(f, app.userId, u"APPROVED"_s, u"Acme"_s);
        app.router->go(u"/app/my-bookings"_s);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QVERIFY(page);
        QTRY_COMPARE(page->state().closedBookings().size(), 1);
        BookingListView* list = page->closedList();
        if (switchedOnThePage) {
            QTRY_VERIFY(!list->grab().isNull());
            L10n::setLanguage(language);
        }
        QTRY_COMPARE(list->layoutDirection() == Qt::RightToLeft, rtl);
        QTRY_VERIFY(!list->animating());  // the card at rest, drawn from its face
        const QRect row = list->visualRect(list->model()->index(0, 0));
        const QRectF card = QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5 - BookingCardDelegate::kGap);
        const QRectF inner = card.adjusted(16, 16, -16, -8);
        // The columns of the card's pixels of one colour between two lines: the first, the last and their mean.
        struct Span { int first = -1, last = -1; double mean = -1; };
        const auto span = [&](const QImage& image, const QColor& colour, int top, int bottom) {
            Span out;
            qint64 sum = 0, count = 0;
            for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
                for (int x = row.left(); x <= row.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) > 24)
                        continue;
                    out.first = out.first < 0 ? x : std::min(out.first, x);
                    out.last = std::max(out.last, x);
                    sum += x;
                    ++count;
                }
            if (count > 10) out.mean = double(sum) / count;
            return out;
        };
        const ThemeTokens& t = ShellStyle::tokens();
        const int firstLine = int(inner.top()) + 22;
        Span name, reached;
        QTRY_VERIFY((name = span(list->viewport()->grab().toImage(), t.onSurface, int(inner.top()), firstLine),
                     reached = span(list->viewport()->grab().toImage(), t.success, firstLine, row.bottom()),
                     name.mean >= 0 && reached.mean >= 0));
        const double middle = row.center().x();
        // The name follows the icon's box (26 wide) at the leading edge.
        QVERIFY2(rtl ? name.last > inner.right() - 60 : name.first < inner.left() + 60,
                 qPrintable(u"%1..%2"_s.arg(name.first).arg(name.last)));
        QVERIFY2(rtl ? reached.mean < middle : reached.mean > middle, qPrintable(QString::number(reached.mean)));
    }

    // Between frames the list paints the faces of the cards a screen below those in sight: scrolling
    // a screen down then draws pictures, and no face is painted inside the frame.
    void ownCardsAheadArePaintedBetweenFrames()
    {
        test::ShellFixture f;
        signInWithOwnBookings(f, 60, [](int) { return u"UNDER_REVIEW"_s; });
        QVERIFY(f.start({1280, 820}));
        f.router()->go(u"/app/my-bookings"_s);
        MyBookingsScreen* page = nullptr;
        QTRY_VERIFY((page = f.page<MyBookingsScreen>()) && page->loadsDone() > 0);
        BookingListView* list = page->openList();
        QTRY_COMPARE(list->model()->rowCount(), 60);
        auto* scroll = qobject_cast<QScrollArea*>(list->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(scroll && scroll->objectName() == u"sectionScroll"_s);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        const BookingCardDelegate* delegate = list->cardDelegate();
        const int pitch = BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap;
        const int screenRows = scroll->viewport()->height() / pitch + 1;
        QVERIFY(3 * screenRows < 60);
        // The cards in sight and a screen below.
        QTRY_VERIFY(delegate->facesMade() >= 2 * screenRows);
        const int inPaint = delegate->facesMadeInPaint();
        scroll->verticalScrollBar()->setValue(screenRows * pitch);
        list->viewport()->repaint();
        QCOMPARE(delegate->facesMadeInPaint(), inPaint);
        // Then a screen further down, again between frames.
        const int made = delegate->facesMade();
        QTRY_VERIFY(delegate->facesMade() >= made + screenRows - 1);
        QCOMPARE(delegate->facesMadeInPaint(), inPaint);
    }

    // A scroll can go past the cards made ahead: a drag of a section's scroll bar jumps to cards
    // never painted, Page Down pressed faster than the cards below are made goes past them. A frame
    // of a scroll makes one face at most and paints the other new cards plainly; between frames
    // their faces are made and they are painted again; once the scroll stops the section shows
    // what it shows with every face made in the paint.
    void scrollFrameMakesAFaceAtMost_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::newRow("drag of the scroll bar") << true;
        QTest::newRow("page down") << false;
    }
    void scrollFrameMakesAFaceAtMost()
    {
        QFETCH(bool, drag);
        test::ShellFixture f;
        signInWithOwnBookings(f, 400, [](int) { return u"APPROVED"_s; });
        QVERIFY(f.start({1280, 820}));
        f.router()->go(u"/app/my-bookings"_s);
        MyBookingsScreen* page = nullptr;
        QTRY_VERIFY((page = f.page<MyBookingsScreen>()) && page->loadsDone() > 0);
        BookingListView* list = page->closedList();
        QTRY_COMPARE(list->model()->rowCount(), 400);
        auto* scroll = qobject_cast<QScrollArea*>(list->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(scroll && scroll->objectName() == u"sectionScroll"_s);
        QScrollBar* bar = scroll->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0 && bar->isVisible());
        const BookingCardDelegate* delegate = list->cardDelegate();
        const RowsAhead* ahead = list->rowsAhead();
        // The cards in sight and around are made.
        const int pitch = BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap;
        QTRY_VERIFY(delegate->facesMade() >= 2 * (scroll->viewport()->height() / pitch + 1));
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        QVERIFY(!thumb.isEmpty());
        QPoint at = thumb.center();
        if (drag) {
            QTest::mousePress(bar, Qt::LeftButton, {}, at);
            QVERIFY(bar->isSliderDown());
        }
        // A step of the scroll, then a frame.
        int plain = 0;
        for (int step = 0; step < 6; ++step) {
            if (drag) {
                at.ry() += (bar->height() - thumb.height()) / 8;
                QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
                QApplication::sendEvent(bar, &move);
            } else {
                QTest::keyClick(scroll, Qt::Key_PageDown);
            }
            const int before = delegate->facesMadeInPaint();
            scroll->viewport()->repaint();
            QVERIFY2(delegate->facesMadeInPaint() - before <= RowsAhead::kScrollFramePictures,
                     qPrintable(u"%1 faces in one frame"_s.arg(delegate->facesMadeInPaint() - before)));
            plain = std::max(plain, ahead->owedCount());
        }
        QVERIFY(bar->value() > (drag ? bar->maximum() / 2 : 5 * scroll->viewport()->height()));
        QVERIFY(plain > 0);
        // The cards in sight get their faces between frames and are painted again.
        QTRY_COMPARE(ahead->owedCount(), 0);
        const QImage shown = scroll->viewport()->grab().toImage();
        if (drag) {
            QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
            QVERIFY(!bar->isSliderDown());
            QCOMPARE(scroll->viewport()->grab().toImage(), shown);
        }
        // The same as painting every card anew with its face.
        const_cast<BookingCardDelegate*>(delegate)->dropFaces();
        QCOMPARE(scroll->viewport()->grab().toImage(), shown);
    }

    // A section's cards lie on the page's ground, opaque, in either theme: the section shows the
    // ground around it, and a scroll of a few lines paints only the lines that come into sight.
    void sectionScrollsOnThePageGround_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void sectionScrollsOnThePageGround()
    {
        QFETCH(bool, dark);
        test::ShellFixture f;
        signInWithOwnBookings(f, 60, [](int i) { return i < 2 ? u"UNDER_REVIEW"_s : u"APPROVED"_s; });
        QVERIFY(f.start({1280, 820}));
        ThemeProvider* theme = ThemeProvider::current();
        QVERIFY(theme);
        if (ThemeProvider::currentIsDark() != dark) theme->toggleTheme();
        f.router()->go(u"/app/my-bookings"_s);
        MyBookingsScreen* page = nullptr;
        QTRY_VERIFY((page = f.page<MyBookingsScreen>()) && page->loadsDone() > 0);
        QTRY_COMPARE(page->closedList()->model()->rowCount(), 58);
        const auto sectionOf = [](BookingListView* list) {
            return qobject_cast<QScrollArea*>(list->parentWidget()->parentWidget()->parentWidget());
        };
        for (bool themed : {false, true}) {
            if (themed) {
                // A change of theme while the page is shown.
                theme->toggleTheme();
                QTRY_COMPARE(ThemeProvider::currentIsDark(), !dark);
            }
            const QColor ground = ShellStyle::tokens().appBarBackground;
            // Under the two cards of the first section, the ground; the same as beside the section.
            QScrollArea* open = sectionOf(page->openList());
            QTRY_VERIFY(open->isVisible());
            const QImage window = f.app->grab().toImage();
            const QPoint below = open->mapTo(f.app.get(), QPoint(open->width() / 2, open->height() - 8));
            const QPoint beside = open->mapTo(f.app.get(), QPoint(open->width() + 8, open->height() - 8));
            QTRY_COMPARE(f.app->grab().toImage().pixelColor(below), ground);
            QCOMPARE(window.pixelColor(beside), ground);
        }
        // A scroll of a few lines paints the lines that come into sight, not the whole section.
        BookingListView* list = page->closedList();
        QScrollArea* history = sectionOf(list);
        QTRY_VERIFY(history->verticalScrollBar()->maximum() > 0);
        QRegion painted;
        PaintSpy spy(list->viewport(), &painted);
        QTRY_VERIFY(!list->visibleRegion().isEmpty());
        QCoreApplication::processEvents();
        painted = QRegion();
        history->verticalScrollBar()->setValue(history->verticalScrollBar()->value() + 40);
        QTRY_VERIFY(!painted.isEmpty());
        QVERIFY2(painted.boundingRect().height() <= 40 + 4, qPrintable(u"%1 lines painted"_s.arg(painted.boundingRect().height())));
    }

    void approvedBookingShowsItsBadgesOneAtATime_data()
    {
        QTest::addColumn<int>("attendees");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("open");
        QTest::newRow("one") << 1 << u"Print badge for requester"_s << u"Open badge"_s;
        QTest::newRow("three") << 3 << u"Swipe to see all 3 badges"_s << u"Open all badges"_s;
    }
    void approvedBookingShowsItsBadgesOneAtATime()
    {
        QFETCH(int, attendees);
        QFETCH(QString, line);
        QFETCH(QString, open);
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        QTRY_VERIFY(RealtimeService::instance().isConnected());
        QJsonObject stored = addBooking(f, app.userId, u"APPROVED"_s, u"Acme"_s);
        const QString id = stored.value(u"id"_s).toString();
        QJsonArray people;
        for (int i = 0; i < attendees; ++i)
            people.append(QJsonObject{{u"id"_s, u"a%1"_s.arg(i)}, {u"name"_s, u"Visitor %1"_s.arg(i)}, {u"email"_s, u"v%1@acme.test"_s.arg(i)}});
        f.backend->data().bookings.find(id)->insert(u"attendees"_s, people);
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        QWidget* card = nullptr;
        QTRY_VERIFY((card = drawer->findChild<QWidget*>(u"badgesCard"_s)));
        QCOMPARE(card->findChild<QLabel*>(u"badgesCardLine"_s)->text(), line);
        QCOMPARE(card->findChild<QPushButton*>(u"badgesOpenPage"_s)->text(), open);
        const auto badgeName = [&] {
            auto* view = drawer->findChild<QWidget*>(u"badgesCard"_s)->findChild<AccessBadgeView*>();
            return view ? view->badge().name : QString();
        };
        QCOMPARE(badgeName(), u"Visitor 0"_s);
        auto* previous = card->findChild<QToolButton*>(u"badgePrevious"_s);
        auto* next = card->findChild<QToolButton*>(u"badgeNext"_s);
        if (attendees == 1) {
            QVERIFY(!previous && !next && !card->findChild<QWidget*>(u"badgeDots"_s));
            return;
        }
        QVERIFY(!previous->isEnabled() && next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(badgeName(), u"Visitor 2"_s);
        QVERIFY(previous->isEnabled() && !next->isEnabled());
        QTest::keyClick(card, Qt::Key_Left);
        QCOMPARE(badgeName(), u"Visitor 1"_s);
        // A live update redraws the card on the same badge.
        QJsonObject& live = *f.backend->data().bookings.find(id);
        live.insert(u"companyName"_s, u"Acme Prime"_s);
        standin::RealtimeEvents::bookingUpdated(*f.backend, live);
        QTRY_COMPARE(drawer->state().booking()->companyName, u"Acme Prime"_s);
        QTRY_VERIFY(drawer->findChild<QWidget*>(u"badgesCard"_s) != card);
        QCOMPARE(badgeName(), u"Visitor 1"_s);
    }

    void animationFramesAskOnlyForRowsInSight()
    {
        // The own-bookings page puts each list, as tall as all its rows, in a scroll area: a frame
        // of the pulse repaints the halos in sight only, however long the list.
        Motion::setEnabled(true);
        QScrollArea area;
        area.resize(600, 400);
        area.setWidgetResizable(true);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        BookingListModel model;
        auto* list = new BookingListView(&model, content);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->addWidget(list);
        QList<Booking> waiting;
        for (int i = 0; i < 300; ++i) {
            Booking b;
            b.id = u"bk_%1"_s.arg(i);
            b.companyName = u"Company %1"_s.arg(i);
            b.status = BookingStatus::UNDER_REVIEW;
            b.date = QDateTime(QDate(2025, 3, 20), QTime(0, 0));
            b.startTime = u"09:00"_s;
            waiting.append(b);
        }
        model.setBookings(waiting);
        list->setFixedHeight(int(waiting.size()) * (BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap));
        area.setWidget(content);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        for (const int scrolled : {0, 20000, area.verticalScrollBar()->maximum()}) {
            area.verticalScrollBar()->setValue(scrolled);
            QCoreApplication::processEvents();
            const QRect inSight = list->viewport()->visibleRegion().boundingRect();
            QVERIFY(inSight.height() <= area.height());
            const QRegion asked = list->animatedRegion();
            QVERIFY(!asked.isEmpty());
            QVERIFY2(inSight.contains(asked.boundingRect()), qPrintable(u"scrolled %1"_s.arg(scrolled)));
        }
    }

    void cardStepperBlendsAStatusChange()
    {
        // A quiet reload that brings a new status keeps the card's stepper: its dots blend from the
        // old colours; an unchanged status starts nothing.
        Motion::setEnabled(true);
        BookingListModel model;
        BookingListView list(&model);
        list.resize(520, 400);
        Booking b = cardBooking(BookingStatus::UNDER_REVIEW);
        model.setBookings({b});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.stepperFrame(b).transition, 1.0);
        b.status = BookingStatus::NEED_EDIT;
        model.setBookings({b});
        QCOMPARE(model.lastChanges(), (BookingListModel::Changes{0, 0, 0, 1}));
        const StatusStepperPainter::Frame blending = list.stepperFrame(b);
        QCOMPARE(blending.previous, BookingStatus::UNDER_REVIEW);
        QVERIFY(blending.transition < 1.0);
        QVERIFY(list.animatedRegion().intersects(BookingCardDelegate::stepperRect(list.visualRect(model.index(0, 0))).toAlignedRect()));
        QTRY_COMPARE(list.stepperFrame(b).transition, 1.0);
        model.setBookings({b});
        QCOMPARE(list.stepperFrame(b).transition, 1.0);
    }

    // Both lists are asked for at once and each shows when it is read: the bookings do not wait for
    // the room bookings, nor do the room bookings wait for the bookings' reply; a failed bookings
    // reply shows its error without waiting for them; without bookings the page waits for the room
    // bookings before it says there are none.
    void ownBookingsAskForBothListsAtOnce_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("bookings");
        QTest::addColumn<int>("whileHeld");
        QTest::addColumn<int>("after");
        using View = OwnBookingsState::View;
        QTest::newRow("rooms held, bookings show") << u"/api/rooms"_s << u"some"_s << int(View::lists) << int(View::lists);
        QTest::newRow("bookings held, rooms asked") << u"/api/bookings"_s << u"some"_s << int(View::spinner) << int(View::lists);
        QTest::newRow("no bookings, waits for rooms") << u"/api/rooms"_s << u"none"_s << int(View::spinner) << int(View::lists);
        QTest::newRow("failure shows at once") << u"/api/rooms"_s << u"failing"_s << int(View::error) << int(View::error);
    }
    void ownBookingsAskForBothListsAtOnce()
    {
        QFETCH(QString, held);
        QFETCH(QString, bookings);
        QFETCH(int, whileHeld);
        QFETCH(int, after);
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        if (bookings == u"some"_s) addBooking(f, app.userId, u"CREATED"_s, u"Alpha"_s);
        if (bookings == u"failing"_s) f.backend->setOverride("GET", u"/api/bookings"_s, {.status = 500, .body = QByteArray(R"({"message":"Database is down"})")});
        f.backend->data().roomBookings.add(QJsonObject{{u"id"_s, f.backend->data().newId(u"rb"_s)}, {u"room"_s, u"CONFERENCE_ROOM"_s},
                                                       {u"date"_s, u"2025-03-12"_s}, {u"startTime"_s, u"10:00"_s},
                                                       {u"endTime"_s, u"11:00"_s}, {u"status"_s, u"PENDING"_s},
                                                       {u"bookedById"_s, app.userId}});
        standin::Override hold;
        hold.hold = true;
        f.backend->overrideNext("GET", held, hold);
        app.router->go(u"/app/my-bookings"_s);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QSignalSpy shown(qobject_cast<QStackedLayout*>(page->layout()), &QStackedLayout::currentChanged);
        // Both requests are out while one answer is held back.
        QTRY_COMPARE(f.backend->heldCount(), qsizetype(1));
        QTRY_COMPARE(f.backend->countRequests("GET", u"/api/rooms"_s), qsizetype(1));
        QTRY_COMPARE(f.backend->countRequests("GET", u"/api/bookings"_s), qsizetype(1));
        if (whileHeld != int(OwnBookingsState::View::spinner)) {
            QTRY_COMPARE(int(page->state().view()), whileHeld);
            QVERIFY(page->state().newRoomBookings().isEmpty());
            // The bookings show; the load ends with the room bookings (a failure ends it at once).
            QCOMPARE(page->loadsDone(), whileHeld == int(OwnBookingsState::View::lists) ? 0 : 1);
        }
        f.backend->releaseHeld();
        QTRY_COMPARE(page->loadsDone(), 1);
        QCOMPARE(int(page->state().view()), after);
        if (after == int(OwnBookingsState::View::lists)) {
            QCOMPARE(page->state().newRoomBookings().size(), 1);
            QCOMPARE(page->findChild<QWidget*>(u"newRequests"_s)->findChild<QLabel*>(u"sectionCount"_s)->text(),
                     bookings == u"some"_s ? u"2"_s : u"1"_s);
        }
        // The page never said there were no bookings.
        for (const QList<QVariant>& change : std::as_const(shown))
            QVERIFY(page->layout()->itemAt(change.at(0).toInt())->widget() != page->findChild<QWidget*>(u"ownEmpty"_s));
        f.settle();
        QCOMPARE(int(page->state().view()), after);
    }

    // A frame of a card's pulse paints its halo alone (no text of the card), and what it paints is
    // what the whole card paints at that moment of the pulse, in either direction and under the
    // mouse.
    void pulseFramePaintsWhatTheWholeCardPaints_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("hovered");
        QTest::newRow("under review") << int(BookingStatus::UNDER_REVIEW) << false << false;
        QTest::newRow("change request, right to left") << int(BookingStatus::NEED_EDIT) << true << false;
        QTest::newRow("new date asked, under the mouse") << int(BookingStatus::NEED_RESCHEDULE) << false << true;
    }
    void pulseFramePaintsWhatTheWholeCardPaints()
    {
        QFETCH(int, status);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, hovered);
        BookingListModel model;
        Booking b = cardBooking(BookingStatus(status));
        b.reviewReason = u"NEW"_s;
        model.setBookings({b});
        BookingCardDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 520, BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap);
        option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        option.state = hovered ? QStyle::State_MouseOver : QStyle::State_None;
        const QModelIndex index = model.index(0, 0);
        const QRect halo = StatusStepperPainter::haloRect(BookingCardDelegate::stepperRect(option.rect), b.status, option.direction).toAlignedRect();
        QVERIFY(!halo.isEmpty());
        const auto paint = [&](QImage& image, double pulse, const QRegion& region) {
            delegate.pulse = pulse;
            delegate.paintRegion = region;
            QPainter p(&image);
            p.setLayoutDirection(option.direction);
            if (!region.isEmpty()) p.setClipRegion(region);
            delegate.paint(&p, option, index);
        };
        QImage blank(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::magenta);
        QImage whole = blank;
        paint(whole, 0.35, {});
        // Painted alone, a pulse frame touches nothing outside the halo.
        QImage unclipped = blank;
        {
            delegate.pulse = 0.35;
            delegate.paintRegion = QRegion(halo);
            QPainter p(&unclipped);
            p.setLayoutDirection(option.direction);
            delegate.paint(&p, option, index);
        }
        for (int y = 0; y < blank.height(); ++y)
            for (int x = 0; x < blank.width(); ++x)
                if (!halo.contains(x, y)) QCOMPARE(unclipped.pixel(x, y), blank.pixel(x, y));
        // Over the card at another moment of the pulse, it makes the card of this moment.
        QImage frame = blank;
        paint(frame, 0.8, {});
        paint(frame, 0.35, QRegion(halo));
        QCOMPARE(frame, whole);
    }

    // An entering card is painted once into a picture that fades in and grows: no frame of the
    // entrance draws the card's texts again.
    void enteringCardMovesAPictureOfItself()
    {
        BookingListModel model;
        Booking b = cardBooking(BookingStatus::UNDER_REVIEW);
        model.setBookings({b});
        BookingCardDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 520, BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap);
        double progress = 0.1;
        delegate.entrance = [&progress](const QString&) { return progress; };
        CountingDevice device;
        for (; progress < 1.0; progress += 0.2) {
            QPainter p(&device);
            delegate.paint(&p, option, model.index(0, 0));
        }
        QCOMPARE(device.engine.texts, 0);
        // Each frame draws the one picture (a band of lines at a time), painted once.
        QVERIFY(device.engine.pixmaps >= 5);
        QCOMPARE(delegate.facesMade(), 1);
        QCOMPARE(delegate.entrancePictureCount(), 1);
        // Entered: the card stands still, drawn from its face (its texts are not painted anew), and
        // its entrance picture goes.
        progress = 1.0;
        {
            QPainter p(&device);
            delegate.paint(&p, option, model.index(0, 0));
        }
        QCOMPARE(device.engine.texts, 0);
        QVERIFY(device.engine.pixmaps > 5);
        QCOMPARE(delegate.entrancePictureCount(), 0);
    }

    // A language switched during a card's entrance shows in the rest of the entrance: its picture
    // is made again, once.
    void enteringPictureFollowsALanguageChange()
    {
        const auto restore = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
        BookingListModel model;
        model.setBookings({cardBooking(BookingStatus::UNDER_REVIEW)});
        BookingCardDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 520, BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap);
        double progress = 0.1;
        delegate.entrance = [&progress](const QString&) { return progress; };
        QImage canvas(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        const auto frame = [&] {
            QPainter p(&canvas);
            delegate.paint(&p, option, model.index(0, 0));
        };
        frame();
        progress = 0.3;
        frame();
        QCOMPARE(delegate.facesMade(), 1);
        LocaleProvider::instance().setLocale(u"pt"_s);
        for (progress = 0.5; progress < 1.0; progress += 0.2) frame();
        QCOMPARE(delegate.facesMade(), 2);
        QCOMPARE(delegate.entrancePictureCount(), 1);
    }

    // A list model lets go of its rows as it goes: a long list's on a worker (thousands of bookings
    // freed with their page held the window's thread for a long turn), a few at once.
    void aLongListsRowsAreFreedOnAWorker_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("onAWorker");
        QTest::newRow("a few") << 10 << false;
        QTest::newRow("thousands") << 2000 << true;
    }
    void aLongListsRowsAreFreedOnAWorker()
    {
        QFETCH(int, rows);
        QFETCH(bool, onAWorker);
        QList<Booking> bookings;
        for (int i = 0; i < rows; ++i) {
            Booking b;
            b.id = u"bk-%1"_s.arg(i);
            b.companyName = u"Acme %1"_s.arg(i);
            bookings.append(b);
        }
        auto* model = new BookingListModel;
        model->setBookings(bookings);
        QVERIFY(!bookings.isDetached());
        test::HeldWorkers workers;
        delete model;
        // The model's share of the rows: dropped here, or waiting for a worker.
        QCOMPARE(bookings.isDetached(), !onAWorker);
        workers.release();
        QTRY_VERIFY(bookings.isDetached());
    }

    // Signing out of a large account's own bookings, or going to another page: the bookings the
    // page held (its state and its lists) are freed on a worker, not on the window's thread while
    // the page is deleted. The sign-out still ends on the intro.
    void leavingOwnBookingsFreesThemOnAWorker_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("sign-out") << true;
        QTest::newRow("another page") << false;
    }
    void leavingOwnBookingsFreesThemOnAWorker()
    {
        QFETCH(bool, signOut);
        test::ShellFixture f;
        signInWithOwnBookings(f, 300, [](int i) { return i % 2 ? u"UNDER_REVIEW"_s : u"NOT_APPROVED"_s; });
        QVERIFY(f.start());
        f.router()->go(u"/app/my-bookings"_s);
        QPointer<MyBookingsScreen> page;
        QTRY_VERIFY((page = f.page<MyBookingsScreen>()) && page->loadsDone() > 0);
        // After a quiet reload the state holds the bookings read anew, and the lists the rows they
        // changed in place: two lists of each.
        page->load(true);
        QTRY_VERIFY(page->loadsDone() > 1);
        const QList<Booking> open = page->state().openBookings(), closed = page->state().closedBookings();
        const QList<Booking> openRows = static_cast<BookingListModel*>(page->openList()->model())->bookings();
        QCOMPARE(open.size(), 150);
        QCOMPARE(closed.size(), 150);
        QVERIFY(!open.isSharedWith(openRows));
        QVERIFY(!open.isDetached() && !closed.isDetached() && !openRows.isDetached());

        // The workers are held from the moment the page is on its way out.
        std::optional<test::HeldWorkers> workers;
        QObject watch;
        if (signOut) {
            connect(AppContext::auth(), &AuthProvider::changed, &watch, [&] {
                if (!workers) workers.emplace();
            });
            fireAndForget(AppContext::auth()->logout(), u"[Test] sign out"_s);
        } else {
            workers.emplace();
            f.router()->go(u"/app/book"_s);
        }
        QTRY_VERIFY(!page);
        QVERIFY(workers);
        QVERIFY(!open.isDetached());
        QVERIFY(!closed.isDetached());
        QVERIFY(!openRows.isDetached());
        workers.reset();
        QTRY_VERIFY(open.isDetached() && closed.isDetached() && openRows.isDetached());
        if (signOut) QTRY_COMPARE(f.location(), u"/intro"_s);
    }

    void refreshButtonReloadsQuietly()
    {
        RealtimeFixture f;
        SignedInApp app(f, {u"USER"_s});
        addBooking(f, app.userId, u"CREATED"_s, u"Alpha"_s);
        addBooking(f, app.userId, u"APPROVED"_s, u"Done"_s);
        app.router->go(u"/app/my-bookings"_s);
        auto* page = qobject_cast<MyBookingsScreen*>(app.router->currentPage());
        QTRY_COMPARE(page->state().view(), OwnBookingsState::View::lists);
        // The two sections' headings line up, the refresh button beside one of them.
        const auto countTop = [page](const QString& section) {
            auto* count = page->findChild<QWidget*>(section)->findChild<QLabel*>(u"sectionCount"_s);
            return count->mapTo(page, QPoint(0, count->height() / 2)).y();
        };
        QCOMPARE(countTop(u"recentHistory"_s), countTop(u"newRequests"_s));
        const int loads = page->loadsDone();
        addBooking(f, app.userId, u"CREATED"_s, u"Beta"_s);
        QTest::mouseClick(page->findChild<QToolButton*>(u"ownRefresh"_s), Qt::LeftButton);
        QCOMPARE(page->state().view(), OwnBookingsState::View::lists);  // no spinner
        QTRY_VERIFY(page->loadsDone() > loads);
        QTRY_COMPARE(page->state().openBookings().size(), 2);
        // Ctrl+R in the drawer reloads its booking.
        const QString id = page->state().openBookings().first().id;
        app.router->go(u"/app/my-bookings?bookingId="_s + id);
        BookingDetailsScreen* drawer = openDrawer(app.window);
        f.backend->data().bookings.find(id)->insert(u"companyName"_s, u"Renamed"_s);
        QTest::keyClick(drawer, Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(drawer->state().booking()->companyName, u"Renamed"_s);
    }
};

ORVO_TEST_MAIN(TestBookingDrawer)
#include "tst_booking_drawer.moc"
