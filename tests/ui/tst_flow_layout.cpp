// The flow layout: items left to right, wrapping when the next one does not fit, the height
// following the width, right to left under a right-to-left direction.
#include "ui/flow_layout.h"

#include <QTest>
#include <QWidget>

using namespace orvo;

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
        QTest::newRow("exactly four fit") << 430 << 2 << 70;
        QTest::newRow("two per line") << 250 << 3 << 110;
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
        QCOMPARE(items.last()->geometry().bottom() + 1, height);
        if (width >= 250) QCOMPARE(items.at(1)->geometry().left(), 110);
        host.setLayoutDirection(Qt::RightToLeft);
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
        QCOMPARE(layout->lineCount(60), 1);
        QCOMPARE(layout->heightForWidth(60), 20);
    }
};

QTEST_MAIN(TestFlowLayout)
#include "tst_flow_layout.moc"
