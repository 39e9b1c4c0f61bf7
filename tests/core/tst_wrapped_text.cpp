// The lines of the long-text field without its widget: every change keeps the lines covering the
// text, end to end, from the first key into a text that never held one on; once measured, the lines
// are those the text layout makes of the same text; a change of font, or a paste of thousands of
// words, measures nothing at once, then only the words of the lines asked for, and the rest in
// slices until the lines are the layout's again.
#include "core/wrapped_text.h"
#include "layout_line_starts.h"
#include "test_main.h"

#include <QDeadlineTimer>
#include <QFont>
#include <QTest>
#include <QTextLayout>

using namespace orvo;
using orvo::test::layoutLineStarts;
using namespace Qt::StringLiterals;

namespace {

// The lines start at 0, follow one another without gap or overlap, and the last ends with the text.
bool coversText(const WrappedText& wrapped)
{
    const auto& lines = wrapped.lines();
    if (lines.empty() || lines.front().start != 0) return false;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].start != lines[i - 1].start + lines[i - 1].length || lines[i].start < lines[i - 1].start) return false;
    return lines.back().start + lines.back().length == wrapped.text().size();
}

void measureAll(WrappedText& wrapped)
{
    while (wrapped.estimating()) wrapped.measureSome(QDeadlineTimer(QDeadlineTimer::Forever));
}

// `count` different words of a few letters, one paragraph.
QString manyWords(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) text += u"room%1 "_s.arg(i * 7919 % 100000);
    return text;
}

}  // namespace

class TestWrappedText : public QObject {
    Q_OBJECT

private slots:
    // Edits from an empty text on, as keys, pastes and deletions make them (position, removed
    // length, inserted text, one after another); after each one the lines cover the text and are
    // the layout's.
    void editsKeepTheLinesCovering_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("edits");  // "position:length:text"
        QTest::newRow("first key into a text that never held one") << QString() << QStringList{u"0:0:a"_s};
        QTest::newRow("a key, taken away, another") << QString() << QStringList{u"0:0:h"_s, u"0:1:"_s, u"0:0:x"_s, u"1:0:y"_s};
        QTest::newRow("a line break first") << QString() << QStringList{u"0:0:\n"_s, u"1:0:after"_s, u"0:0:before "_s};
        QTest::newRow("everything replaced") << u"some words here"_s << QStringList{u"0:15:other"_s, u"0:5:"_s, u"0:0:again and again"_s};
        QTest::newRow("a blank taken away joins two words") << u"one two three four five six seven"_s
                                                            << QStringList{u"3:1:"_s, u"6:1:"_s, u"0:0: "_s};
        QTest::newRow("in the middle of a long paragraph") << manyWords(120) << QStringList{u"300:0:wide"_s, u"301:40:"_s, u"0:0:\n\n"_s};
        // Numbers between blanks: the break opportunities hold a number to the one before the blank
        // (except at a paragraph's start, as where a change cuts them again), the layout breaks after
        // the blank; keys typed in the word after each run.
        QString numbers;
        QStringList keys;
        for (int i = 0; i < 24; ++i) numbers += u"room 1 1 1 1 1 1 "_s;
        for (int i = 0; i < 23; ++i) keys << u"%1:0:x"_s.arg(i * 18 + 19);  // in the next "room"
        QTest::newRow("a key after numbers between blanks") << numbers << keys;
        QTest::newRow("a word longer than a line") << u"short after"_s << QStringList{u"6:0:"_s + QString(300, u'w'), u"100:1: "_s};
    }
    void editsKeepTheLinesCovering()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, edits);
        WrappedText wrapped;
        wrapped.setWidth(180);
        QVERIFY(coversText(wrapped));
        wrapped.setText(start);
        QVERIFY(coversText(wrapped));
        QString expected = start;
        for (const QString& edit : edits) {
            const QStringList parts = edit.split(u':');
            const int position = parts.at(0).toInt();
            const int length = parts.at(1).toInt();
            const QString text = parts.mid(2).join(u':');
            wrapped.replace(position, length, text);
            expected.replace(position, length, text);
            QCOMPARE(wrapped.text(), expected);
            QVERIFY2(coversText(wrapped), qPrintable(u"after %1"_s.arg(edit)));
            QCOMPARE(wrapped.lineStarts(), layoutLineStarts(expected, wrapped.font(), wrapped.width()));
        }
    }

    // An edited text has the lines of the same text set anew, at every width: blanks and digits
    // take the script of the letters before them, so a change that moves the last letter out of
    // their reach, or brings one in, measures them again.
    void editsWrapAsTheTextSetAnew_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("edits");  // "position:length:text"
        const QString family = u"\U0001F469\u200D\U0001F469\u200D\U0001F467 "_s;
        QTest::newRow("a tab pushed away from the letter before it")
            << u"\u0639"_s + family.repeated(5) + u"\t"_s + family.repeated(20) << QStringList{u"1:0:"_s + family.repeated(3)};
        QTest::newRow("a tab brought near a letter") << family.repeated(8) + u"\t"_s + family.repeated(20)
                                                     << QStringList{u"0:0:\u0639"_s, u"0:27:"_s};
        QTest::newRow("digits at a paragraph's start, a letter after them") << u"1 2 3 4 5 6 7 8 9 \t \u0639"_s
                                                                            << QStringList{u"20:1:a"_s, u"0:0:x\n"_s};
        // The words just before the letter far ahead take its script only while no letter stands
        // before them in the paragraph.
        QString digits;
        for (int i = 0; i < 200; ++i) digits += u"%1 "_s.arg(i % 10);
        QTest::newRow("a letter typed at the start of a long paragraph of digits")
            << digits + u"\t \u0639"_s << QStringList{u"0:0:a"_s, u"0:1:"_s, u"0:0:\u0639"_s};
    }
    void editsWrapAsTheTextSetAnew()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, edits);
        QFont font;
        font.setPointSizeF(30);
        font.setBold(true);
        WrappedText wrapped;
        wrapped.setFont(font);
        wrapped.setText(start);
        for (const QString& edit : edits) {
            const QStringList parts = edit.split(u':');
            wrapped.replace(parts.at(0).toInt(), parts.at(1).toInt(), parts.mid(2).join(u':'));
        }
        measureAll(wrapped);
        WrappedText fresh;
        fresh.setFont(font);
        fresh.setText(wrapped.text());
        measureAll(fresh);
        for (int width = 40; width <= 700; width += 3) {
            wrapped.setWidth(width);
            fresh.setWidth(width);
            QVERIFY2(wrapped.lineStarts() == fresh.lineStarts(), qPrintable(u"at %1"_s.arg(width)));
        }
    }

    // A key in a paragraph without letters (thousands of digits, emoji or blanks) measures the few
    // words within reach of it (and of the letter after it), wherever it goes, as a key among words
    // does: not every word of the paragraph.
    void aKeyWithoutLettersAroundMeasuresAFewWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("key");
        QTest::newRow("digits") << u"12 "_s << QString() << u"7"_s;
        QTest::newRow("digits and tabs, a letter at the end") << u"3\t"_s << u"\u0639"_s << u"5"_s;
        QTest::newRow("digits, a letter typed") << u"12 "_s << QString() << u"a"_s;
    }
    void aKeyWithoutLettersAroundMeasuresAFewWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, end);
        QFETCH(QString, key);
        WrappedText wrapped;
        wrapped.setWidth(300);
        wrapped.setText(word.repeated(3000) + end);
        measureAll(wrapped);
        for (const int at : {0, int(word.size()) * 1500, int(word.size()) * 3000}) {
            const int before = wrapped.measurements();
            wrapped.replace(at, 0, key);
            QVERIFY2(wrapped.measurements() - before <= 100,
                     qPrintable(u"%1 words measured for a key at %2"_s.arg(wrapped.measurements() - before).arg(at)));
            QVERIFY(coversText(wrapped));
        }
    }

    // A new font measures nothing at once (thousands of words would hold the window): the lines keep
    // covering the text with estimates; asking for some lines measures only their words; slices
    // measure the rest until the lines are the layout's for the new font. Another width or a
    // paragraph's direction measures nothing either.
    void aNewFontMeasuresOnlyWhatIsAskedFor()
    {
        WrappedText wrapped;
        wrapped.setWidth(240);
        wrapped.setText(manyWords(3000));
        measureAll(wrapped);
        QCOMPARE(wrapped.lineStarts(), layoutLineStarts(wrapped.text(), wrapped.font(), 240));

        QFont bigger = wrapped.font();
        bigger.setPointSizeF(bigger.pointSizeF() * 1.6);
        int before = wrapped.measurements();
        QVERIFY(wrapped.setFont(bigger));
        QVERIFY(!wrapped.setFont(bigger));
        QCOMPARE(wrapped.measurements(), before);
        QVERIFY(wrapped.estimating());
        QVERIFY(coversText(wrapped));

        // Lines 40 to 49: their words, as they end up after measuring, and no other.
        QVERIFY(wrapped.measureLines(40, 49));
        const auto& lines = wrapped.lines();
        const QString shown = wrapped.text().mid(lines[39].start, lines[50].start - lines[39].start);
        const int shownWords = int(shown.count(u' '));
        QVERIFY2(wrapped.measurements() - before <= shownWords + 2,
                 qPrintable(u"%1 words measured for %2 on the lines"_s.arg(wrapped.measurements() - before).arg(shownWords)));
        QVERIFY(wrapped.estimating());
        QVERIFY(coversText(wrapped));
        QVERIFY(!wrapped.measureLines(40, 49));  // nothing left to measure there

        before = wrapped.measurements();
        wrapped.setWidth(400);
        wrapped.setRightToLeft(true);
        QCOMPARE(wrapped.measurements(), before);

        measureAll(wrapped);
        QCOMPARE(wrapped.lineStarts(), layoutLineStarts(wrapped.text(), bigger, 400));
    }

    // A paste of 20,000 characters into an empty text measures nothing at once; then as above. A
    // key typed while words still have their estimate is measured, and the rest follows.
    void aLongPasteMeasuresLater()
    {
        WrappedText wrapped;
        wrapped.setWidth(300);
        const QString pasted = manyWords(3000).left(20000);
        wrapped.replace(0, 0, pasted);
        QCOMPARE(wrapped.measurements(), 0);
        QVERIFY(wrapped.estimating());
        QVERIFY(coversText(wrapped));
        const int last = wrapped.lineCount() - 1;
        QVERIFY(wrapped.measureLines(last - 4, last));
        QVERIFY(wrapped.measurements() < 120);
        wrapped.replace(int(pasted.size()), 0, u" end"_s);
        QVERIFY(coversText(wrapped));
        QVERIFY(wrapped.measureSome(QDeadlineTimer(0)));  // at least one word per slice
        measureAll(wrapped);
        QCOMPARE(wrapped.lineStarts(), layoutLineStarts(wrapped.text(), wrapped.font(), 300));
        QVERIFY(!wrapped.measureSome(QDeadlineTimer(QDeadlineTimer::Forever)));
    }
};

ORVO_TEST_MAIN(TestWrappedText)
#include "tst_wrapped_text.moc"
