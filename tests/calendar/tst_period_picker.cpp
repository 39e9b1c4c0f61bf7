// The period picker as its hosts build it (the registry part): which periods can be chosen, what
// Confirm hands on for each engagement type and start text, the empty day, the close button, and
// the cards' one focus look.
#include "calendar/calendar_parts.h"
#include "calendar/ui/calendar_pages.h"
#include "calendar/ui/period_picker.h"
#include "core/motion.h"
#include "shell/registry.h"
#include "ui/focus_ring.h"
#include "ui/spinner.h"
#include "test_main.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTime>
#include <QToolButton>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {
// Builds one entry of the list the picker is given. Two labels exist: a name other than MORNING
// gets the afternoon text. Without a blocker the "blockedBy" key is left out altogether, so the
// picker sees a missing key and not an empty string.
QJsonObject period(const QString& name, const QString& start, bool available, const QString& blockedBy = {})
{
    QJsonObject p{{u"period"_s, name}, {u"label"_s, name == u"MORNING"_s ? u"Morning (09:00 - 13:00)"_s : u"Afternoon (13:00 - 17:00)"_s},
                  {u"startTime"_s, start}, {u"available"_s, available}};
    if (!blockedBy.isEmpty())
        p.insert(u"blockedBy"_s, blockedBy);
    return p;
}

// Makes the picker through the registry, by the part's key and a map of arguments, so the
// registration and the argument names are tested along with the widget. It needs
// registerCalendarPages() to have run. The picker has no parent: the caller owns it, and it goes
// when the pointer leaves the test.
std::unique_ptr<QWidget> build(const QJsonArray& periods, const QString& type)
{
    const QList<PartFactory> parts = Registry::instance().parts(QString(calendar_parts::kReschedulePeriodPicker));
    // Checked before first(), which must not be called on an empty list. Two registrations are
    // refused as well, since the test could not tell which one it was given.
    if (parts.size() != 1)
        qFatal("the period picker is not registered once");
    std::unique_ptr<QWidget> w(parts.first()(QVariantMap{{u"date"_s, QDate(2025, 3, 13)},
                                                         {u"allPeriods"_s, periods},
                                                         {u"subtitle"_s, u"Orvo Visit"_s},
                                                         {u"engagementType"_s, type}},
                                             nullptr));
    w->resize(420, 520);
    w->show();
    return w;
}

// Finds the cards by object name, keeps those that carry a "periodIndex" and sorts by it, so at(0)
// is the first period whatever order the widgets were created in. The tests ask again before each
// check and hold no list across a click, so a picker that replaced its cards would still be read
// correctly.
QList<QWidget*> cards(QWidget* picker)
{
    QList<QWidget*> out;
    for (QWidget* c : picker->findChildren<QWidget*>(u"periodCard"_s))
        if (c->parent() && !c->property("periodIndex").isNull())
            out << c;
    std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return a->property("periodIndex").toInt() < b->property("periodIndex").toInt(); });
    return out;
}
}  // namespace

class TstPeriodPicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        // Runs once, ahead of the test functions. Registering again for each test would make
        // build() stop the run, as it accepts exactly one factory.
        registerCalendarPages(Registry::instance());
    }

    void confirmHandsOnStartAndHours_data();
    void confirmHandsOnStartAndHours();
    void unavailablePeriodsCannotBeChosen();
    void emptyDaySaysSoAndDoesNotSpin();
    void closeEmitsClosed();
    void focusShowsOnlyAsTheRing();
};

// The start text varies for the afternoon card alone. The expected hours follow the engagement
// type, whatever the start: 6 for HACKATHON and INNOVATION_EXCHANGE, 2 for ORVO_VISIT.
void TstPeriodPicker::confirmHandsOnStartAndHours_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QTime>("expectedStart");
    QTest::addColumn<int>("hours");
    QTest::newRow("hackathon afternoon") << u"13:00"_s << u"HACKATHON"_s << QTime(13, 0) << 6;
    QTest::newRow("innovation exchange") << u"09:00"_s << u"INNOVATION_EXCHANGE"_s << QTime(9, 0) << 6;
    QTest::newRow("visit") << u"13:00"_s << u"ORVO_VISIT"_s << QTime(13, 0) << 2;
    QTest::newRow("no minutes") << u"13"_s << u"ORVO_VISIT"_s << QTime(13, 0) << 2;
    // A start that cannot be read gives midnight, which is a valid QTime, and Confirm still works.
    // An invalid QTime() would not compare equal here.
    QTest::newRow("unreadable") << u"soon"_s << u"ORVO_VISIT"_s << QTime(0, 0) << 2;
}

void TstPeriodPicker::confirmHandsOnStartAndHours()
{
    QFETCH(QString, start);
    QFETCH(QString, type);
    QFETCH(QTime, expectedStart);
    QFETCH(int, hours);
    auto picker = build(QJsonArray{period(u"MORNING"_s, u"09:00"_s, true), period(u"AFTERNOON"_s, start, true)}, type);
    // build() returns a plain QWidget, which has no confirmed signal at compile time. The text
    // form is looked up in the object's real class at run time, so the argument types must be
    // spelled as declared.
    QSignalSpy confirmed(picker.get(), SIGNAL(confirmed(QTime,int)));
    auto* confirm = picker->findChild<QPushButton*>(u"periodPickerConfirm"_s);
    QVERIFY(!confirm->isEnabled());
    QTest::mouseClick(cards(picker.get()).at(0), Qt::LeftButton);
    QTRY_COMPARE(cards(picker.get()).at(0)->property("selected").toBool(), true);
    // A second choice moves the check mark.
    QTest::mouseClick(cards(picker.get()).at(1), Qt::LeftButton);
    QTRY_COMPARE(cards(picker.get()).at(1)->property("selected").toBool(), true);
    QCOMPARE(cards(picker.get()).at(0)->property("selected").toBool(), false);
    QCOMPARE(picker->findChildren<QLabel*>(u"periodCheck"_s).size() >= 1, true);
    QVERIFY(confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    QCOMPARE(confirmed.size(), 1);
    // The afternoon card was chosen last, so its start must arrive: "13" becomes 13:00, and a
    // picker that kept the first choice would hand on 09:00.
    QCOMPARE(confirmed.first().at(0).toTime(), expectedStart);
    QCOMPARE(confirmed.first().at(1).toInt(), hours);
    QVERIFY(picker->isVisible());  // the host decides what follows
}

void TstPeriodPicker::unavailablePeriodsCannotBeChosen()
{
    // Three entries go in and two cards come out. The first is blocked by a named party, the
    // second is unavailable without a name, so one "blocked by" label is expected.
    auto picker = build(QJsonArray{period(u"MORNING"_s, u"09:00"_s, false, u"Globex"_s), period(u"AFTERNOON"_s, u"13:00"_s, false),
                                   QJsonObject{{u"period"_s, u"EVENING"_s}}},  // unreadable: left out
                        u"ORVO_VISIT"_s);
    QCOMPARE(cards(picker.get()).size(), 2);
    for (QWidget* card : cards(picker.get())) {
        QVERIFY(!card->isEnabled());
        QTest::mouseClick(card, Qt::LeftButton);
    }
    QCOMPARE(picker->findChildren<QLabel*>(u"periodBlockedBy"_s).size(), 1);
    QCOMPARE(picker->findChild<QLabel*>(u"periodBlockedBy"_s)->text(), u"Globex"_s);
    QVERIFY(!picker->findChild<QPushButton*>(u"periodPickerConfirm"_s)->isEnabled());
    // -1 stands for no choice: the clicks on the disabled cards have left the selection as it was
    // at the start.
    QCOMPARE(qobject_cast<PeriodPicker*>(picker.get())->selectedIndex(), -1);
}

void TstPeriodPicker::emptyDaySaysSoAndDoesNotSpin()
{
    auto picker = build(QJsonArray{}, u"ORVO_VISIT"_s);
    QCOMPARE(picker->findChild<QLabel*>(u"periodPickerEmpty"_s)->text(), u"No periods are open on this day."_s);
    QVERIFY(!picker->findChild<Spinner*>());
    QVERIFY(!picker->findChild<QPushButton*>(u"periodPickerConfirm"_s)->isEnabled());
    // The date comes from build(), which passes 13 March 2025 each time. It is shown even when the
    // day has no periods.
    QCOMPARE(picker->findChild<QLabel*>(u"periodPickerDate"_s)->text(), u"March 13, 2025"_s);
}

void TstPeriodPicker::closeEmitsClosed()
{
    auto picker = build(QJsonArray{period(u"MORNING"_s, u"09:00"_s, true)}, u"ORVO_VISIT"_s);
    QSignalSpy closed(picker.get(), SIGNAL(closed()));
    QTest::mouseClick(picker->findChild<QToolButton*>(u"periodPickerClose"_s), Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
}

// A period card shows keyboard focus only through the application's ring: focused, it is drawn
// exactly as unfocused (no border of its own in another colour).
void TstPeriodPicker::focusShowsOnlyAsTheRing()
{
    // Declared before the picker and so destroyed after it: the ring is still there while the card
    // it points at goes away.
    FocusRing ring;
    auto picker = build(QJsonArray{period(u"MORNING"_s, u"09:00"_s, true), period(u"AFTERNOON"_s, u"13:00"_s, true)}, u"ORVO_VISIT"_s);
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    QApplication::setActiveWindow(picker.get());
    QWidget* card = cards(picker.get()).at(1);
    QTRY_VERIFY(card->isVisible() && !card->size().isEmpty());
    // Showing the window may already have given a card the focus, so it is taken away before the
    // reference image is made.
    card->clearFocus();
    const QImage unfocused = card->grab().toImage();
    card->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card, Qt::Key_Shift);  // the keyboard is what was used last
    QTRY_VERIFY(card->hasFocus());
    QTRY_VERIFY(ring.isShown() && ring.target() == card);
    // grab() draws the card and its children and nothing around them. The images are compared
    // pixel by pixel, so a border that changes colour on focus would fail here.
    QCOMPARE(card->grab().toImage(), unfocused);
}

ORVO_TEST_MAIN(TstPeriodPicker)
#include "tst_period_picker.moc"
