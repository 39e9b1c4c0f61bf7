// The flow layout: items left to right, wrapping when the next one does not fit, the height
// following the width, right to left under a right-to-left direction. The card column: cards one
// under the other at the spacing, as their sizes change, as they go and as the width changes.
#include "ui/card_column.h"
#include "ui/flow_layout.h"
#include "test_main.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace orvo;
using namespace Qt::StringLiterals;

// Checks the geometry two layouts arrive at, comparing real widget positions with sums worked out
// from the item sizes. The flow layout cases run on a host that is never shown: they ask for line
// count and height at a width, then place the items by calling setGeometry directly. The card
// column case needs a shown scroll area and a running event loop, since cards arrive and settle
// over several turns. Each _data slot supplies the rows that Qt Test feeds to the slot of the same
// name.
class TestFlowLayout : public QObject {
    Q_OBJECT

private slots:
    void wrapsAndMirrors_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("height");
        // Five 100 x 30 items, 10 apart.
        QTest::newRow("one line") << 540 << 1 << 30;
        // Four items need 4 * 100 + 3 * 10 = 430, so an exact fit must not wrap. The fifth goes to
        // a second line: 30 + 10 + 30 = 70.
        QTest::newRow("exactly four fit") << 430 << 2 << 70;
        QTest::newRow("two per line") << 250 << 3 << 110;
        // An item wider than the line still gets a line of its own: 5 * 30 + 4 * 10 = 190.
        QTest::newRow("narrower than an item") << 60 << 5 << 190;
    }
    void wrapsAndMirrors()
    {
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(int, height);
        QWidget host;
        auto* layout = new FlowLayout(&host, 10, 10);
        QList<QWidget*> items;
        for (int i = 0; i < 5; ++i) {
            auto* w = new QWidget;
            w->setFixedSize(100, 30);
            layout->addWidget(w);
            items << w;
        }
        QCOMPARE(layout->lineCount(width), lines);
        QCOMPARE(layout->heightForWidth(width), height);
        layout->setGeometry(QRect(0, 0, width, height));
        QCOMPARE(items.first()->geometry().topLeft(), QPoint(0, 0));
        // QRect::bottom() is top + height - 1, hence the + 1 here and for right() below.
        QCOMPARE(items.last()->geometry().bottom() + 1, height);
        if (width >= 250) QCOMPARE(items.at(1)->geometry().left(), 110);
        host.setLayoutDirection(Qt::RightToLeft);
        // No event loop runs here, so the items are placed again by hand before their mirrored
        // positions are read.
        layout->setGeometry(QRect(0, 0, width, height));
        if (width >= 100) QCOMPARE(items.first()->geometry().right() + 1, width);
    }

    void hiddenItemsTakeNoRoom()
    {
        QWidget host;
        auto* layout = new FlowLayout(&host, 8, 8);
        auto* a = new QWidget;
        auto* b = new QWidget;
        a->setFixedSize(50, 20);
        b->setFixedSize(50, 20);
        layout->addWidget(a);
        layout->addWidget(b);
        QCOMPARE(layout->lineCount(60), 2);
        b->hide();
        // The host is never shown, so neither widget is on screen even for the count of 2 (50 + 8
        // + 50 = 108, over 60). Only the explicit hide() may take an item out.
        QCOMPARE(layout->lineCount(60), 1);
        QCOMPARE(layout->heightForWidth(60), 20);
    }

    // Thirty cards of 40 pixels, 10 apart, in a scroll area showing four of them; then a change.
    void cardColumnStacksItsCards_data()
    {
        QTest::addColumn<QString>("change");
        // An empty change matches none of the branches below, leaving a plain fill.
        QTest::newRow("filled in slices") << QString();
        QTest::newRow("a card grows") << u"grow"_s;
        QTest::newRow("a card's wrapped text needs another line") << u"wrap"_s;
        QTest::newRow("a card goes") << u"delete"_s;
        QTest::newRow("narrower, scrolled to the end") << u"narrow"_s;
        QTest::newRow("emptied and filled again") << u"refill"_s;
    }
    void cardColumnStacksItsCards()
    {
        QFETCH(QString, change);
        QScrollArea area;
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.resize(400, 200);
        auto* host = new QWidget;
        auto* layout = new QVBoxLayout(host);
        auto* column = new CardColumn(host);
        column->setSpacing(10);
        column->setScrollArea(&area);
        layout->addWidget(column);
        layout->addStretch(1);
        area.setWidget(host);
        area.show();
        QLabel* wrapped = nullptr;
        const auto make = [&](qsizetype k) -> QWidget* {
            // Card 5 is a word-wrapped label without a fixed height, so its height depends on the
            // column's width.
            if (k != 5) {
                auto* card = new QWidget;
                card->setObjectName(u"card%1"_s.arg(k));
                card->setFixedHeight(40);
                return card;
            }
            wrapped = new QLabel(u"words"_s);
            wrapped->setObjectName(u"card5"_s);
            wrapped->setWordWrap(true);
            return wrapped;
        };
        column->fill(30, make);
        QTRY_COMPARE(column->count(), 30);
        if (change == u"grow"_s) column->card(3)->setFixedHeight(90);
        if (change == u"wrap"_s) wrapped->setText(u"words "_s.repeated(400));
        // Deleted behind the column's back: it has to notice by itself, close the gap and count
        // 29.
        if (change == u"delete"_s) delete column->card(3);
        if (change == u"narrow"_s) {
            area.resize(250, 200);
            area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        }
        if (change == u"refill"_s) {
            column->fill(30, make);
            // Clearing straight after fill() must also drop cards still to come. A leftover slice
            // would push the count past 30, which the check after the extra event turn would
            // catch.
            column->clear();
            QCOMPARE(column->count(), 0);
            column->fill(30, make);
            QTRY_COMPARE(column->count(), 30);
            QCoreApplication::processEvents();
            QCOMPARE(column->count(), 30);
        }
        // The column follows a card's new size on the next turn of the event loop, as a layout does.
        QCoreApplication::processEvents();
        QTRY_COMPARE(column->height(), column->sizeHint().height());
        QCOMPARE(column->count(), change == u"delete"_s ? 29 : 30);
        int top = 0;
        // The viewport in the column's coordinates, so it follows the scroll position.
        const QRect shown(column->mapFrom(area.viewport(), QPoint(0, 0)), area.viewport()->size());
        for (qsizetype k = 0; k < column->count(); ++k) {
            QWidget* card = column->card(k);
            QCOMPARE(card->y(), top);
            // The label is recognised by pointer because a deleted card 3 moves it from index 5 to
            // 4. For the others setFixedHeight also set the maximum height, which gives the
            // expected value.
            QCOMPARE(card->height(), card == wrapped ? wrapped->heightForWidth(column->width()) : card->maximumHeight());
            // Width is required only of cards in view; those scrolled away are not checked for it.
            if (card->geometry().intersects(shown)) QCOMPARE(card->width(), column->width());
            top += card->height() + 10;
        }
        // The loop adds a spacing after the last card too, which is taken off here.
        QCOMPARE(column->height(), top - 10);
        if (change == u"grow"_s) QCOMPARE(column->card(3)->height(), 90);
        if (change == u"wrap"_s) QVERIFY(wrapped->height() > 40);
    }
};

ORVO_TEST_MAIN(TestFlowLayout)
#include "tst_flow_layout.moc"
