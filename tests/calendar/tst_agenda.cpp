// The agenda: its day cards and live patches as tables (today first in the current month, an
// approval joins its day at its place in time, other months and other statuses), then the page
// against the stand-in backend: month moves and Today, live events, a tap by role, a failed load
// with Retry and an empty month.
#include "signed_in_app.h"

#include "calendar/agenda.h"
#include "calendar/ui/agenda_cards.h"
#include "calendar/ui/agenda_screen.h"
#include "core/l10n/l10n.h"
#include "core/l10n/locale_provider.h"
#include "core/motion.h"
#include "notifications/realtime_service.h"
#include "ui/style.h"

#include "realtime_events.h"
#include "stand_in_data.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QGlyphRun>
#include <QScopeGuard>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
Booking booking(const QString& id, const QDate& day, const QString& start, BookingStatus status = BookingStatus::APPROVED)
{
    Booking b;
    b.id = id;
    b.date = QDateTime(day, QTime(0, 0));
    b.startTime = start;
    b.status = status;
    return b;
}

QStringList ids(const QList<Booking>& list)
{
    QStringList out;
    for (const Booking& b : list)
        out << b.id;
    return out;
}

QJsonObject seed(RealtimeFixture& f, const QString& owner, const QString& date, const QString& start, const QString& status,
                 const QString& type = u"ORVO_VISIT"_s, const QString& company = {})
{
    auto& data = f.backend->data();
    return data.bookings.add(QJsonObject{{u"id"_s, data.newId(u"ag"_s)}, {u"date"_s, date}, {u"startTime"_s, start},
                                         {u"duration"_s, u"TWO_HOURS"_s}, {u"engagementType"_s, type}, {u"status"_s, status},
                                         {u"companyName"_s, company.isEmpty() ? u"Initech "_s + start : company}, {u"expectedAttendees"_s, 8}, {u"createdById"_s, owner}});
}

QStringList companies(QWidget* screen)
{
    QStringList out;
    for (AgendaBookingCard* card : screen->findChildren<AgendaBookingCard*>())
        out << card->companyText();
    return out;
}
}  // namespace

Q_DECLARE_METATYPE(QList<orvo::Booking>)

class TstAgenda : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        qputenv("TZ", "UTC");
    }

    void dayCards_data();
    void dayCards();
    void livePatches_data();
    void livePatches();
    void engagementLabels();
    void pageFollowsTheMonthAndLiveEvents();
    void failedLoadAndEmptyMonth();
    void busyMonthIsMadeWholeAndAMoveEndsIt();
    void cardsPlaceTheirBookingsAndMirror();
    void timeLineReadsInThePagesDirection_data();
    void timeLineReadsInThePagesDirection();
    void weekdaysFitTheTimeline_data();
    void weekdaysFitTheTimeline();
    void bookingCardsTakeKeys_data();
    void bookingCardsTakeKeys();
    void monthArrowsPointOutwardsAfterALiveSwitch();
};

void TstAgenda::dayCards_data()
{
    QTest::addColumn<QList<Booking>>("bookings");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QList<QDate>>("days");
    const QDate today(2025, 3, 10);
    const QList<Booking> later{booking(u"a"_s, QDate(2025, 3, 20), u"10:00"_s), booking(u"b"_s, QDate(2025, 3, 12), u"09:00"_s)};
    QTest::newRow("current month: today first, even without bookings")
        << later << QDate(2025, 3, 1) << QList<QDate>{today, QDate(2025, 3, 12), QDate(2025, 3, 20)};
    QTest::newRow("current month: today with bookings moves first")
        << QList<Booking>{booking(u"a"_s, QDate(2025, 3, 3), u"10:00"_s), booking(u"b"_s, today, u"09:00"_s)} << QDate(2025, 3, 1)
        << QList<QDate>{today, QDate(2025, 3, 3)};
    QTest::newRow("another month: days in order, no today")
        << QList<Booking>{booking(u"a"_s, QDate(2025, 4, 9), u"10:00"_s), booking(u"b"_s, QDate(2025, 4, 2), u"09:00"_s)}
        << QDate(2025, 4, 1) << QList<QDate>{QDate(2025, 4, 2), QDate(2025, 4, 9)};
}

void TstAgenda::dayCards()
{
    QFETCH(QList<Booking>, bookings);
    QFETCH(QDate, month);
    QFETCH(QList<QDate>, days);
    agenda::sortByTime(bookings);
    QList<QDate> got;
    for (const agenda::Day& d : agenda::daysOf(bookings, month, QDate(2025, 3, 10))) {
        got << d.day;
        QCOMPARE(d.today, d.day == QDate(2025, 3, 10));
    }
    QCOMPARE(got, days);
}

void TstAgenda::livePatches_data()
{
    QTest::addColumn<Booking>("event");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("changed");
    const QDate d12(2025, 3, 12);
    QTest::newRow("approval joins its day at its time") << booking(u"new"_s, d12, u"11:00"_s) << QStringList{u"a"_s, u"new"_s, u"b"_s, u"c"_s} << true;
    QTest::newRow("approval before the first of its day") << booking(u"new"_s, d12, u"08:00"_s) << QStringList{u"new"_s, u"a"_s, u"b"_s, u"c"_s} << true;
    QTest::newRow("a moved booking takes its new place") << booking(u"a"_s, d12, u"15:00"_s) << QStringList{u"b"_s, u"a"_s, u"c"_s} << true;
    QTest::newRow("approval of another month changes nothing") << booking(u"new"_s, QDate(2025, 4, 2), u"09:00"_s) << QStringList{u"a"_s, u"b"_s, u"c"_s} << false;
    QTest::newRow("cancelled is removed") << booking(u"b"_s, d12, u"14:00"_s, BookingStatus::CANCELLED) << QStringList{u"a"_s, u"c"_s} << true;
    QTest::newRow("back under review is removed") << booking(u"c"_s, QDate(2025, 3, 20), u"09:00"_s, BookingStatus::UNDER_REVIEW)
                                                  << QStringList{u"a"_s, u"b"_s} << true;
}

void TstAgenda::livePatches()
{
    QFETCH(Booking, event);
    QFETCH(QStringList, after);
    QFETCH(bool, changed);
    QList<Booking> held{booking(u"a"_s, QDate(2025, 3, 12), u"09:00"_s), booking(u"b"_s, QDate(2025, 3, 12), u"14:00"_s),
                        booking(u"c"_s, QDate(2025, 3, 20), u"09:00"_s)};
    QCOMPARE(agenda::applyUpdate(held, event, QDate(2025, 3, 1)), changed);
    QCOMPARE(ids(held), after);
    QCOMPARE(agenda::applyDelete(held, u"nobody"_s), false);
}

void TstAgenda::engagementLabels()
{
    QCOMPARE(agenda::engagementOf(std::nullopt).label, u"Orvo Visit"_s);
    QCOMPARE(agenda::engagementOf(std::nullopt).colour, 0xFF3B82F6u);
    QCOMPARE(agenda::engagementOf(EngagementType::INNOVATION_EXCHANGE).colour, 0xFF06B6D4u);
    QCOMPARE(agenda::engagementOf(EngagementType::HACKATHON).label, u"Hackathon"_s);
}


namespace {
// How far the grey of a button's icon, as the button shows it now, stands from the grey of the
// button's fill.
int iconContrast(const QPushButton* button)
{
    const QImage image = button->icon().pixmap(button->iconSize(), button->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
    qint64 sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) > 128) {
                sum += qGray(p);
                ++count;
            }
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor fill = button->isEnabled() ? t.buttonBackground : t.separator;
    return count ? qAbs(int(sum / count) - qGray(fill.rgb())) : 0;
}
}  // namespace

void TstAgenda::pageFollowsTheMonthAndLiveEvents()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    seed(f, other, u"2025-03-12"_s, u"09:00"_s, u"APPROVED"_s);
    seed(f, other, u"2025-03-12"_s, u"14:00"_s, u"APPROVED"_s, u"HACKATHON"_s);
    seed(f, other, u"2025-03-13"_s, u"09:00"_s, u"UNDER_REVIEW"_s);
    seed(f, other, u"2025-04-02"_s, u"10:00"_s, u"APPROVED"_s);
    await(RealtimeService::instance().connect());
    QTRY_VERIFY(RealtimeService::instance().isConnected());
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"agendaListScroll"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"agendaTitle"_s)->text(), u"March 2025"_s);
    QVERIFY(!screen->findChild<QPushButton*>(u"agendaToday"_s)->isEnabled());
    QVERIFY(iconContrast(screen->findChild<QPushButton*>(u"agendaToday"_s)) >= 60);
    // Today (no booking) first, then the 12th with its two bookings in time order.
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 09:00"_s, u"Initech 14:00"_s}));
    QList<AgendaDayCard*> days = screen->findChildren<AgendaDayCard*>();
    QCOMPARE(days.size(), 2);
    QCOMPARE(days.at(0)->countText(), u"0 event"_s);
    QCOMPARE(days.at(1)->countText(), u"2 events"_s);

    // An approval elsewhere joins its day at its place; a cancellation and a deletion leave.
    QJsonObject late = seed(f, other, u"2025-03-12"_s, u"11:00"_s, u"APPROVED"_s);
    standin::RealtimeEvents::bookingApproved(*f.backend, late);
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 09:00"_s, u"Initech 11:00"_s, u"Initech 14:00"_s}));
    late.insert(u"status"_s, u"CANCELLED"_s);
    standin::RealtimeEvents::bookingUpdated(*f.backend, late);
    QTRY_COMPARE(companies(screen).size(), 2);
    const QString firstId = screen->findChildren<QWidget*>(u"agendaBookingCard"_s).first()->property("bookingId").toString();
    standin::RealtimeEvents::bookingDeleted(*f.backend, firstId);
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 14:00"_s}));
    // An approval in another month changes nothing here.
    standin::RealtimeEvents::bookingApproved(*f.backend, seed(f, other, u"2025-05-05"_s, u"09:00"_s, u"APPROVED"_s));
    f.settle();
    QCoreApplication::processEvents();
    QCOMPARE(companies(screen), (QStringList{u"Initech 14:00"_s}));

    // Next month: Today comes back; a tap leads a manager to the approvals.
    QTest::mouseClick(screen->findChild<QToolButton*>(u"agendaNext"_s), Qt::LeftButton);
    QTRY_COMPARE(screen->findChild<QLabel*>(u"agendaTitle"_s)->text(), u"April 2025"_s);
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 10:00"_s}));
    QVERIFY(screen->findChild<QPushButton*>(u"agendaToday"_s)->isEnabled());
    // Its calendar mark stays visible on the filled button.
    QVERIFY(iconContrast(screen->findChild<QPushButton*>(u"agendaToday"_s)) >= 60);
    QCOMPARE(screen->findChild<AgendaBookingCard*>()->engagementText(), u"Orvo Visit"_s);
    auto* card = screen->findChild<QWidget*>(u"agendaBookingCard"_s);
    const QString id = card->property("bookingId").toString();
    QTest::mouseClick(card, Qt::LeftButton);
    QTRY_COMPARE(app.router->location(), u"/app/pending?bookingId="_s + id);
}

void TstAgenda::failedLoadAndEmptyMonth()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"ADMIN"_s});
    f.backend->setOverride("GET", u"/api/bookings"_s, {.status = 500, .body = QByteArrayLiteral(R"({"error":"Agenda is resting"})")});
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"agendaError"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"agendaErrorText"_s)->text(), u"Agenda is resting"_s);
    f.backend->clearOverrides();
    QTest::mouseClick(screen->findChild<QPushButton*>(u"agendaRetry"_s), Qt::LeftButton);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"agendaEmpty"_s)->isVisible());
    QCOMPARE(screen->findChild<QLabel*>(u"agendaEmptyText"_s)->text(), u"Confirmed bookings for March will appear here"_s);
}

// A busy month's cards are made a few at a time; the list ends whole and in order, and a move to
// another month while they are made leaves that month alone on the page.
void TstAgenda::busyMonthIsMadeWholeAndAMoveEndsIt()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    QStringList march;
    for (int day = 1; day <= 28; ++day)
        for (const QString& start : {u"09:00"_s, u"14:00"_s}) {
            seed(f, other, u"2025-03-%1"_s.arg(day, 2, 10, QLatin1Char('0')), start, u"APPROVED"_s);
            march << u"Initech "_s + start;
        }
    seed(f, other, u"2025-04-02"_s, u"10:00"_s, u"APPROVED"_s);
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_COMPARE(companies(screen).size(), march.size());
    QCOMPARE(companies(screen), march);
    QCOMPARE(screen->findChildren<QWidget*>(u"agendaDay"_s).size(), 28);

    QTest::mouseClick(screen->findChild<QToolButton*>(u"agendaPrevious"_s), Qt::LeftButton);
    QTRY_VERIFY(screen->findChild<QWidget*>(u"agendaEmpty"_s)->isVisible());
    QTest::mouseClick(screen->findChild<QToolButton*>(u"agendaNext"_s), Qt::LeftButton);
    QTRY_VERIFY(!companies(screen).isEmpty());
    QTest::mouseClick(screen->findChild<QToolButton*>(u"agendaNext"_s), Qt::LeftButton);
    QTRY_COMPARE(companies(screen), (QStringList{u"Initech 10:00"_s}));
    f.settle();
    QCoreApplication::processEvents();
    QCOMPARE(companies(screen), (QStringList{u"Initech 10:00"_s}));
}

// A day's bookings stack below its head row in the column beside the timeline, none over another,
// on the timeline's other side right to left; each card is named by what it shows; a company name
// too long for the page is cut, not made room for.
void TstAgenda::cardsPlaceTheirBookingsAndMirror()
{
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {u"MANAGER"_s});
    seed(f, other, u"2025-03-12"_s, u"09:00"_s, u"APPROVED"_s);
    seed(f, other, u"2025-03-12"_s, u"14:00"_s, u"APPROVED"_s, u"HACKATHON"_s);
    seed(f, other, u"2025-03-12"_s, u"16:00"_s, u"APPROVED"_s, u"ORVO_VISIT"_s, QString(400, u'W'));
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_COMPARE(companies(screen).size(), 3);
    auto* scroll = screen->findChild<QScrollArea*>(u"agendaListScroll"_s);
    QTRY_VERIFY(scroll->isVisible());
    AgendaDayCard* day = screen->findChildren<AgendaDayCard*>().last();
    QCOMPARE(day->day(), QDate(2025, 3, 12));
    QCOMPARE(day->countText(), u"3 events"_s);
    const QList<AgendaBookingCard*> cards = day->bookingCards();
    QCOMPARE(cards.size(), 3);
    QCOMPARE(cards.at(1)->engagementText(), u"Hackathon"_s);
    QCOMPARE(cards.at(0)->accessibleName(), u"09:00  ·  2h, Initech 09:00, Orvo Visit, 8 attendees"_s);
    QVERIFY(scroll->widget()->width() <= scroll->viewport()->width());

    const auto placed = [&](Qt::LayoutDirection direction) {
        int below = 0;
        for (AgendaBookingCard* card : cards) {
            const QRect r = QStyle::visualRect(direction, day->rect(), card->geometry());
            QVERIFY2(r.left() >= 56 && r.right() == day->width() - 1, qPrintable(u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            QVERIFY(r.top() > below);
            QVERIFY(r.bottom() < day->height());
            QVERIFY(r.height() > 40);
            below = r.bottom();
        }
    };
    placed(Qt::LeftToRight);
    screen->setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(cards.first()->layoutDirection(), Qt::RightToLeft);
    placed(Qt::RightToLeft);
    QCOMPARE(cards.first()->x(), 0);
}

// A card's first line is values alone (a start, a length): it reads in the page's direction, the
// start beside the clock, and the length's "h" stays beside its number. The letter is never
// translated, so the line's figures are Latin as it is, in Arabic too.
void TstAgenda::timeLineReadsInThePagesDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("English, left to right") << u"en"_s << Qt::LeftToRight;
    QTest::newRow("English, right to left") << u"en"_s << Qt::RightToLeft;
    QTest::newRow("Arabic, right to left") << u"ar"_s << Qt::RightToLeft;
}

void TstAgenda::timeLineReadsInThePagesDirection()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    L10n::setLanguage(language);
    const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
    Booking b = booking(u"b1"_s, QDate(2025, 3, 12), u"09:00"_s);
    b.duration = VisitDuration::EIGHT_HOURS;
    QWidget page;
    page.setLayoutDirection(direction);
    AgendaBookingCard card(b, &page);
    const auto [text, lineDirection] = card.timeLine();
    static const QRegularExpression arabicDigits(u"[\\x{0660}-\\x{0669}]"_s);
    QVERIFY2(!text.contains(arabicDigits) && text.contains(u"09:00"_s) && text.contains(u"8h"_s), qPrintable(text));

    QTextLayout layout(text, card.font());
    QTextOption option;
    option.setTextDirection(lineDirection);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    // Where each character is drawn: the middle of its glyphs (the isolating marks have none).
    QMap<int, qreal> left;
    for (int i = 0; i < text.size(); ++i) {
        QRectF drawn;
        for (const QGlyphRun& run : line.glyphRuns(i, 1))
            drawn |= run.boundingRect();
        if (!drawn.isEmpty() && !text.at(i).isSpace()) left.insert(i, drawn.center().x());
    }
    const int h = int(text.lastIndexOf(u'h'));
    const int eight = h - 1;
    QVERIFY(left.contains(0) && left.contains(h) && left.contains(eight));
    QVERIFY2(direction == Qt::RightToLeft ? left[0] > left[h] : left[0] < left[h], qPrintable(text));
    QVERIFY2(left[eight] < left[h], "the length reads \"8h\" left to right");
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        if (it.key() != eight && it.key() != h) QVERIFY2(it.value() < left[eight] || it.value() > left[h], "nothing comes between 8 and h");
}

// Every weekday's pill is whole inside the timeline, on the page's reading side: in Arabic the short
// names are whole words ("الخميس").
void TstAgenda::weekdaysFitTheTimeline_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("English") << u"en"_s << Qt::LeftToRight;
    QTest::newRow("Arabic") << u"ar"_s << Qt::RightToLeft;
}

void TstAgenda::weekdaysFitTheTimeline()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    L10n::setLanguage(language);
    const auto restore = qScopeGuard([] { L10n::setLanguage(u"en"_s); });
    int lineWidth = -1;
    for (int i = 0; i < 7; ++i) {
        const QDate day = QDate(2025, 3, 10).addDays(i);
        AgendaDayCard card(day, {}, true, true, false, nullptr);
        card.setLayoutDirection(direction);
        card.resize(400, card.sizeHint().height());
        QImage painted(card.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        card.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        // The outer edge of the timeline stays clear: nothing of the pill is cut there.
        const int edge = direction == Qt::RightToLeft ? card.width() - 1 : 0;
        for (int y = 0; y < painted.height(); ++y)
            QVERIFY2(qAlpha(painted.pixel(edge, y)) == 0, qPrintable(card.weekdayText()));
        // One width for the whole list.
        const int left = card.minimumSizeHint().width();
        QVERIFY(lineWidth == -1 || lineWidth == left);
        lineWidth = left;
    }
}

void TstAgenda::bookingCardsTakeKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("leadsTo");
    QTest::newRow("Return, a manager: the approvals") << int(Qt::Key_Return) << u"MANAGER"_s << u"/app/pending?bookingId="_s;
    QTest::newRow("Enter, an administrator: the approvals") << int(Qt::Key_Enter) << u"ADMIN"_s << u"/app/pending?bookingId="_s;
    QTest::newRow("Space, a plain user: the own bookings") << int(Qt::Key_Space) << u"USER"_s << u"/app/my-bookings?bookingId="_s;
}

// Tab reaches the booking cards in the list's order; Enter, Return and Space open the focused one
// as a click does.
void TstAgenda::bookingCardsTakeKeys()
{
    QFETCH(int, key);
    QFETCH(QString, role);
    QFETCH(QString, leadsTo);
    RealtimeFixture f;
    const QString other = f.addUser(u"otto"_s);
    SignedInApp app(f, {role});
    // A plain user's agenda holds the user's own bookings.
    const QString owner = role == u"USER"_s ? app.userId : other;
    seed(f, owner, u"2025-03-12"_s, u"09:00"_s, u"APPROVED"_s);
    seed(f, owner, u"2025-03-12"_s, u"14:00"_s, u"APPROVED"_s);
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    QTRY_COMPARE(companies(screen).size(), 2);
    const QList<AgendaBookingCard*> cards = screen->findChildren<AgendaBookingCard*>();
    QVERIFY(QTest::qWaitForWindowActive(&app.window));
    cards.first()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(cards.first()->hasFocus());
    QTest::keyClick(cards.first(), Qt::Key_Tab);
    QTRY_VERIFY(cards.last()->hasFocus());
    const QString id = cards.last()->bookingId();
    QTest::keyClick(cards.last(), Qt::Key(key));
    QTRY_COMPARE(app.router->location(), leadsTo + id);
}

ORVO_TEST_MAIN(TstAgenda)
#include "tst_agenda.moc"

// The month arrows point away from the title in either direction: a switch to Arabic while the
// page is open turns them with the header, and a switch back turns them again.
void TstAgenda::monthArrowsPointOutwardsAfterALiveSwitch()
{
    RealtimeFixture f;
    SignedInApp app(f, {u"MANAGER"_s});
    app.router->go(u"/app/agenda"_s);
    auto* screen = qobject_cast<AgendaScreen*>(app.router->currentPage());
    QVERIFY(screen);
    screen->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen->window()));
    auto* previous = screen->findChild<QToolButton*>(u"agendaPrevious"_s);
    auto* next = screen->findChild<QToolButton*>(u"agendaNext"_s);
    // What the window shows of a button (not a fresh paint of it).
    const auto shown = [](QToolButton* b) {
        QWidget* top = b->window();
        const QRect at(b->mapTo(top, QPoint()), b->size());
        return top->screen()->grabWindow(top->winId(), at.x(), at.y(), at.width(), at.height()).toImage();
    };
    const QImage left = shown(previous);
    const QImage right = shown(next);
    QVERIFY(left != right);
    const auto restore = qScopeGuard([] { LocaleProvider::instance().setLocale(u"en"_s); });
    for (const QString& language : {u"ar"_s, u"en"_s}) {
        LocaleProvider::instance().setLocale(language);
        const bool rightToLeft = language == u"ar"_s;
        QTRY_COMPARE(previous->x() > next->x(), rightToLeft);
        // Right to left, "previous" stands on the right and points right.
        QTRY_COMPARE(shown(previous), rightToLeft ? right : left);
        QTRY_COMPARE(shown(next), rightToLeft ? left : right);
    }
}
