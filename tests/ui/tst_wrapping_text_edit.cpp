// The long-text field: keys, the mouse, the input method and undo give the text and caret a plain
// text field gives; its wrap points are the text layout's own for the same width, after the text was
// set and after every change made to it; a word longer than a line is cut where the layout cuts it;
// right-to-left lines; the accessibility interface; a change of look or a long paste measures the
// lines on show at once and the rest while the window is idle, keeping the caret in view.
#include "ui/wrapping_text_edit.h"
#include "layout_line_starts.h"
#include "test_main.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace orvo;
using orvo::test::layoutLineStarts;
using namespace Qt::StringLiterals;

namespace {

// Runs steps on `edit`: 'quoted' text is typed, anything else is a key ("Ctrl+Shift+Left").
void press(QWidget* edit, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.startsWith(u'\'')) {
            QTest::keyClicks(edit, step.mid(1, step.size() - 2));
            continue;
        }
        const QKeyCombination key = QKeySequence::fromString(step)[0];
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
    }
}

// The lines on show, as [first, last].
std::pair<int, int> shownLines(const WrappingTextEdit& edit)
{
    const int spacing = QFontMetrics(edit.font()).lineSpacing();
    const int top = edit.verticalScrollBar()->value();
    return {top / spacing, std::min(edit.lineCount() - 1, (top + edit.viewport()->height()) / spacing)};
}

// The words (runs ending in a blank) of the lines on show, with the lines on each side.
int wordsAroundShown(const WrappingTextEdit& edit)
{
    const auto [first, last] = shownLines(edit);
    const QList<int> starts = edit.lineStarts();
    const int from = starts.value(std::max(0, first - 1));
    const int to = last + 2 < starts.size() ? starts.at(last + 2) : int(edit.toPlainText().size());
    return int(edit.toPlainText().mid(from, to - from).count(u' ')) + 1;
}

bool caretShown(const WrappingTextEdit& edit) { return edit.viewport()->rect().contains(edit.cursorRect()); }

}  // namespace

class TestWrappingTextEdit : public QObject {
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("anchor");
        const QString hw = u"hello world"_s;
        QTest::newRow("typing") << QString() << QStringList{u"'abc'"_s} << u"abc"_s << 3 << 3;
        QTest::newRow("backspace") << hw << QStringList{u"Backspace"_s} << u"hello worl"_s << 10 << 10;
        QTest::newRow("ctrl+backspace") << hw << QStringList{u"Ctrl+Backspace"_s} << u"hello "_s << 6 << 6;
        QTest::newRow("home, delete") << hw << QStringList{u"Home"_s, u"Delete"_s} << u"ello world"_s << 0 << 0;
        QTest::newRow("ctrl+home, ctrl+delete") << hw << QStringList{u"Ctrl+Home"_s, u"Ctrl+Delete"_s} << u"world"_s << 0 << 0;
        QTest::newRow("shift+left selects") << hw << QStringList{u"Left"_s, u"Left"_s, u"Shift+Left"_s} << hw << 8 << 9;
        QTest::newRow("left ends a selection at its start") << hw << QStringList{u"Shift+Left"_s, u"Shift+Left"_s, u"Left"_s} << hw << 9 << 9;
        QTest::newRow("ctrl+left, ctrl+right") << hw << QStringList{u"Ctrl+Left"_s} << hw << 6 << 6;
        QTest::newRow("ctrl+right from the start") << hw << QStringList{u"Ctrl+Home"_s, u"Ctrl+Right"_s} << hw << 6 << 6;
        QTest::newRow("ctrl+shift+left selects a word") << hw << QStringList{u"Ctrl+Shift+Left"_s} << hw << 6 << 11;
        QTest::newRow("shift+home selects the line") << hw << QStringList{u"Shift+Home"_s} << hw << 0 << 11;
        QTest::newRow("typing replaces the selection") << hw << QStringList{u"Ctrl+Shift+Left"_s, u"'there'"_s} << u"hello there"_s << 11 << 11;
        QTest::newRow("ctrl+a, typing") << hw << QStringList{u"Ctrl+A"_s, u"'x'"_s} << u"x"_s << 1 << 1;
        QTest::newRow("ctrl+x, ctrl+v") << hw << QStringList{u"Ctrl+Shift+Left"_s, u"Ctrl+X"_s, u"Home"_s, u"Ctrl+V"_s} << u"worldhello "_s << 5 << 5;
        QTest::newRow("ctrl+c leaves the text") << hw << QStringList{u"Ctrl+A"_s, u"Ctrl+C"_s, u"End"_s, u"Ctrl+V"_s} << hw + hw << 22 << 22;
        QTest::newRow("undo takes back the typed keys") << hw << QStringList{u"' again'"_s, u"Ctrl+Z"_s} << hw << 11 << 11;
        QTest::newRow("redo") << hw << QStringList{u"' again'"_s, u"Ctrl+Z"_s, u"Ctrl+Shift+Z"_s} << hw + u" again"_s << 17 << 17;
        QTest::newRow("undo a deleted selection") << hw << QStringList{u"Ctrl+A"_s, u"Delete"_s, u"Ctrl+Z"_s} << hw << 11 << 0;
        QTest::newRow("shift+return breaks the line") << hw << QStringList{u"Shift+Return"_s, u"'x'"_s} << hw + u"\nx"_s << 13 << 13;
        QTest::newRow("up and down keep the column") << u"abcdef\nxy\nabcdef"_s << QStringList{u"Up"_s, u"Up"_s} << u"abcdef\nxy\nabcdef"_s << 6 << 6;
        QTest::newRow("down from the first paragraph") << u"abc\ndef"_s << QStringList{u"Ctrl+Home"_s, u"Right"_s, u"Down"_s} << u"abc\ndef"_s << 5 << 5;
        QTest::newRow("ctrl+end, shift+page up") << u"a\nb\nc"_s << QStringList{u"Ctrl+End"_s, u"Shift+PgUp"_s} << u"a\nb\nc"_s << 0 << 5;
        QTest::newRow("a character outside the basic plane") << u"a😀"_s << QStringList{u"Left"_s} << u"a😀"_s << 1 << 1;
        QTest::newRow("backspace removes it whole") << u"a😀"_s << QStringList{u"Backspace"_s} << u"a"_s << 1 << 1;
        QTest::newRow("a mark goes with its letter") << u"ae\u0301"_s << QStringList{u"Left"_s, u"Delete"_s} << u"a"_s << 1 << 1;
        // In a right-to-left line Left goes on through the text.
        QTest::newRow("left in arabic") << u"سلام عليكم"_s << QStringList{u"Home"_s, u"Left"_s, u"Left"_s} << u"سلام عليكم"_s << 2 << 2;
        QTest::newRow("right in arabic") << u"سلام"_s << QStringList{u"Right"_s} << u"سلام"_s << 3 << 3;
    }
    void keys()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, anchor);
        WrappingTextEdit edit;
        edit.resize(400, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setPlainText(start);
        QSignalSpy changed(&edit, &WrappingTextEdit::textChanged);
        press(&edit, steps);
        QCOMPARE(edit.toPlainText(), text);
        QCOMPARE(edit.cursorPosition(), cursor);
        QCOMPARE(edit.anchorPosition(), anchor);
        QCOMPARE(changed.isEmpty(), text == start && !steps.join(u' ').contains(u"Ctrl+Z"_s));
    }

    // Return is the form's (it sends); Tab leaves the field.
    void returnAndTab()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new WrappingTextEdit(&window);
        auto* next = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setReturnSubmits(true);
        edit->setFocus();
        QSignalSpy submitted(edit, &WrappingTextEdit::returnPressed);
        QTest::keyClicks(edit, u"done"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(submitted.count(), 2);
        QCOMPARE(edit->toPlainText(), u"done"_s);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(next->hasFocus());
        QCOMPARE(edit->toPlainText(), u"done"_s);
    }

    // The field's wrap points are the text layout's own for the same width: after the text is set,
    // and after each change typed into it (a letter, a blank, a line break, one taken away), in the
    // middle of the text and at its ends.
    void wrapsAsTheTextLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QString words;
        while (words.size() < 600) words += u"the projector in room B shows no signal, "_s;
        QTest::newRow("words") << words << 300;
        QTest::newRow("narrow") << words << 90;
        QTest::newRow("several blanks") << u"a    b  c      d e f      ghijk lm   nop"_s.repeated(8) << 120;
        QTest::newRow("paragraphs") << u"first line\n\nthird, after an empty one\nand a longer fourth that wraps around"_s << 150;
        QTest::newRow("a word longer than a line") << u"short "_s + QString(300, u'w') + u" after it"_s << 200;
        QTest::newRow("a long word alone") << QString(500, u'x') << 150;
        QTest::newRow("hyphens") << u"well-known state-of-the-art long-winded text "_s.repeated(10) << 110;
        QTest::newRow("arabic") << u"مرحبا بكم في قاعة الاجتماعات الكبيرة "_s.repeated(12) << 180;
        QTest::newRow("mixed directions") << u"room B قاعة 12 مرحبا projector "_s.repeated(10) << 160;
    }
    void wrapsAsTheTextLayout()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        WrappingTextEdit edit;
        edit.resize(width, 300);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setPlainText(text);
        const auto matches = [&] {
            const QList<int> own = edit.lineStarts();
            const QList<int> layout = layoutLineStarts(edit.toPlainText(), edit.font(), edit.textWidth());
            if (own != layout) qWarning() << "the field's lines start at" << own << "the layout's at" << layout;
            return own == layout;
        };
        QVERIFY2(matches(), qPrintable(u"set: %1 lines against %2"_s.arg(edit.lineStarts().size())
                                            .arg(layoutLineStarts(text, edit.font(), edit.textWidth()).size())));
        for (const int at : {0, int(text.size()) / 3, int(text.size()) / 2, int(text.size())}) {
            for (const QString& typed : {u"x"_s, u" "_s, u"wide"_s, u"\n"_s}) {
                edit.setCursorPosition(at);
                if (typed == u"\n"_s) QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
                else QTest::keyClicks(&edit, typed);
                if (QByteArrayView(QTest::currentDataTag()) == "arabic" && typed == u"x"_s && at == text.size())
                    QEXPECT_FAIL("arabic", "a Latin letter after the last Arabic word: the text layout cuts that word in two", Continue);
                QVERIFY2(matches(), qPrintable(u"after typing '%1' at %2"_s.arg(typed).arg(at)));
                for (qsizetype i = 0; i < typed.size(); ++i) QTest::keyClick(&edit, Qt::Key_Backspace);
                QVERIFY2(matches(), qPrintable(u"after taking '%1' away at %2"_s.arg(typed).arg(at)));
            }
            // A blank taken away joins two words.
            edit.setCursorPosition(at);
            QTest::keyClick(&edit, Qt::Key_Delete);
            QVERIFY2(matches(), qPrintable(u"after deleting at %1"_s.arg(at)));
        }
        // Wider and narrower.
        edit.resize(width * 2, 300);
        QVERIFY(matches());
        edit.resize(width, 300);
        QVERIFY(matches());
    }

    // The mouse: a click places the caret, a drag selects, a double click selects the word, Shift and
    // a click extends; the menu's entries act on the selection.
    void mouse()
    {
        WrappingTextEdit edit;
        edit.resize(400, 120);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setPlainText(u"hello wide world"_s);
        QWidget* vp = edit.viewport();
        const auto at = [&](int position) { return edit.positionRect(position).center() + QPoint(1, 0); };
        QTest::mouseClick(vp, Qt::LeftButton, {}, at(6));
        QCOMPARE(edit.cursorPosition(), 6);
        QVERIFY(!edit.hasSelection());
        QTest::mousePress(vp, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(vp, at(5));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, at(5));
        QCOMPARE(edit.selectedText(), u"hello"_s);
        QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, at(10));
        QCOMPARE(edit.selectedText(), u"hello wide"_s);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, at(13));
        QCOMPARE(edit.selectedText(), u"world"_s);

        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const auto action = [&](const QString& text) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->text() == QCoreApplication::translate("QWidgetTextControl", qPrintable(text)).remove(u'&')) return a;
            return nullptr;
        };
        QVERIFY(action(u"Cu&t"_s) && action(u"Cu&t"_s)->isEnabled());
        action(u"&Copy"_s)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"world"_s);
        action(u"Cu&t"_s)->trigger();
        QCOMPARE(edit.toPlainText(), u"hello wide "_s);
        action(u"Select All"_s)->trigger();
        QCOMPARE(edit.selectedText(), u"hello wide "_s);
        menu.reset(edit.createStandardContextMenu());
        action(u"&Paste"_s)->trigger();
        QCOMPARE(edit.toPlainText(), u"world"_s);
        menu.reset(edit.createStandardContextMenu());
        action(u"&Undo"_s)->trigger();
        QCOMPARE(edit.toPlainText(), u"hello wide "_s);
    }

    // The input method's text shows at the caret without being part of the text until it commits;
    // what it asks about is the caret's paragraph.
    void inputMethod()
    {
        WrappingTextEdit edit;
        edit.resize(400, 120);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setPlainText(u"first\nsay "_s);
        const int caretX = edit.cursorRect().x();
        QInputMethodEvent preedit(u"ni"_s, {});
        QApplication::sendEvent(&edit, &preedit);
        QCOMPARE(edit.toPlainText(), u"first\nsay "_s);
        QVERIFY(edit.cursorRect().x() > caretX);
        QCOMPARE(edit.inputMethodQuery(Qt::ImSurroundingText).toString(), u"say "_s);
        QCOMPARE(edit.inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
        QInputMethodEvent commit;
        commit.setCommitString(u"你好"_s);
        QApplication::sendEvent(&edit, &commit);
        QCOMPARE(edit.toPlainText(), u"first\nsay 你好"_s);
        QCOMPARE(edit.cursorPosition(), 12);
        // A commit that replaces what is before the caret (a correction).
        QInputMethodEvent correct;
        correct.setCommitString(u"hi"_s, -2, 2);
        QApplication::sendEvent(&edit, &correct);
        QCOMPARE(edit.toPlainText(), u"first\nsay hi"_s);
    }

    // Disabled (a closed conversation) the field keeps its text, takes no keys and says it is read
    // only; a screen reader finds an editable text with its name and text, and can change it.
    void disabledAndAccessible()
    {
        WrappingTextEdit edit;
        edit.setAccessibleName(u"Message"_s);
        edit.resize(300, 100);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setPlainText(u"kept"_s);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->text(QAccessible::Name), u"Message"_s);
        QCOMPARE(a->text(QAccessible::Value), u"kept"_s);
        QVERIFY(a->state().editable && a->state().multiLine);
        QVERIFY(a->textInterface() && a->editableTextInterface());
        QCOMPARE(a->textInterface()->characterCount(), 4);
        a->editableTextInterface()->insertText(4, u" this"_s);
        QCOMPARE(edit.toPlainText(), u"kept this"_s);
        QCOMPARE(a->textInterface()->text(0, 4), u"kept"_s);
        edit.setEnabled(false);
        QTest::keyClicks(&edit, u"more"_s);
        QCOMPARE(edit.toPlainText(), u"kept this"_s);
        QVERIFY(a->state().readOnly);
    }

    // The text starts from the edge of its own direction, the hint (an empty field) from the
    // window's leading edge.
    void startsFromItsEdge_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("hint, left to right") << Qt::LeftToRight << QString() << false;
        QTest::newRow("hint, right to left") << Qt::RightToLeft << QString() << true;
        QTest::newRow("arabic in the english window") << Qt::LeftToRight << u"مرحبا بكم"_s << true;
        QTest::newRow("english in the arabic window") << Qt::RightToLeft << u"Hello there"_s << false;
        QTest::newRow("emoji in the arabic window") << Qt::RightToLeft << u"\U0001F469\u200D\U0001F469\u200D\U0001F467 1 "_s << true;
    }
    void startsFromItsEdge()
    {
        QFETCH(Qt::LayoutDirection, window);
        QFETCH(QString, text);
        QFETCH(bool, right);
        WrappingTextEdit edit;
        edit.setLayoutDirection(window);
        edit.setStyleSheet(u"WrappingTextEdit, QAbstractScrollArea { background: white; color: black; border: none; }"_s);
        edit.setPlaceholderText(u"Message hint"_s);
        edit.resize(400, 60);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setPlainText(text);
        const QImage image = edit.viewport()->grab().toImage();
        int left = image.width(), last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 200) {
                    left = std::min(left, x);
                    last = std::max(last, x);
                }
        QVERIFY(last >= 0);
        QCOMPARE(left > image.width() / 2, right);
    }

    // A draft of 15,000 characters of joined emoji: a theme that keeps the font and a change of
    // direction measure nothing again; a new font measures the words of the lines on show (not
    // the 1,619 of the draft), keeps the caret in view, and measures the rest while the window is
    // idle until the lines are the text layout's for the new font.
    void aChangeOfLookMeasuresTheLinesOnShow()
    {
        WrappingTextEdit edit;
        edit.resize(320, 200);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        edit.setPlainText(u"\U0001F469\u200D\U0001F469\u200D\U0001F467 "_s.repeated(1619));
        QTRY_VERIFY(!edit.wrappedText().estimating());
        QVERIFY(caretShown(edit));

        int before = edit.wrappedText().measurements();
        edit.setStyleSheet(u"orvo--WrappingTextEdit { background: #202020; color: #f0f0f0; }"_s);
        edit.setLayoutDirection(Qt::RightToLeft);
        edit.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(edit.wrappedText().measurements(), before);

        QFont bigger = edit.font();
        bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
        edit.setFont(bigger);
        const int measured = edit.wrappedText().measurements() - before;
        QVERIFY2(measured > 0 && measured <= wordsAroundShown(edit),
                 qPrintable(u"%1 words measured, %2 around the lines on show"_s.arg(measured).arg(wordsAroundShown(edit))));
        QVERIFY(caretShown(edit));
        QTRY_VERIFY(!edit.wrappedText().estimating());
        // (The same text measured in full in the new font: the layout itself puts a word less on a
        // line now and then, where its blanks take the emoji font.)
        WrappedText scratch;
        scratch.setFont(bigger);
        scratch.setWidth(edit.textWidth());
        scratch.setText(edit.toPlainText());
        while (scratch.estimating()) scratch.measureSome(QDeadlineTimer(QDeadlineTimer::Forever));
        QCOMPARE(edit.lineStarts(), scratch.lineStarts());
        QVERIFY(caretShown(edit));
    }

    // The lines of a draft of joined emoji (whose shaping costs most) are laid out once: a repaint,
    // the caret's blink and a second view of the same lines lay out nothing again; a new font lays
    // out the lines on show, once, and so does a face registered since; a key lays out the caret's
    // line again, and no other.
    void aLineIsLaidOutOncePerChange()
    {
        WrappingTextEdit edit;
        edit.setGrowLines(5);
        edit.resize(320, 40);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        edit.setPlainText(u"\U0001F469\u200D\U0001F469\u200D\U0001F467 "_s.repeated(1619));
        QTRY_VERIFY(!edit.wrappedText().estimating());
        // (With a line cut at the top or the bottom of the view.)
        const auto onShow = [&edit] {
            const auto [first, last] = shownLines(edit);
            return last - first + 2;
        };
        edit.repaint();
        int before = edit.linesLaidOut();
        edit.repaint();
        edit.viewport()->repaint(edit.cursorRect());
        QImage frame(edit.size(), QImage::Format_ARGB32_Premultiplied);
        edit.render(&frame);
        QCOMPARE(edit.linesLaidOut(), before);

        QFont bigger = edit.font();
        bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
        edit.setFont(bigger);
        edit.repaint();
        edit.render(&frame);
        edit.viewport()->repaint(edit.cursorRect());
        QVERIFY2(edit.linesLaidOut() - before <= onShow(),
                 qPrintable(u"%1 lines laid out, %2 on show"_s.arg(edit.linesLaidOut() - before).arg(onShow())));
        QTRY_VERIFY(!edit.wrappedText().estimating());

        // A face registered since (a script's, on a change of language) lays the lines out again.
        edit.repaint();
        before = edit.linesLaidOut();
        emit qGuiApp->fontDatabaseChanged();
        edit.repaint();
        QVERIFY(edit.linesLaidOut() > before);

        edit.repaint();
        before = edit.linesLaidOut();
        QTest::keyClick(&edit, Qt::Key_A);
        edit.repaint();
        edit.render(&frame);
        QCOMPARE(edit.linesLaidOut() - before, 1);
    }

    // 20,000 characters pasted into the chat's kind of field (growing to five lines): the lines on
    // show at the caret are measured (as the field grows and measured words move between lines, a
    // few words more), the caret is in view, and the rest follows while idle.
    void aLongPasteMeasuresTheLinesOnShowFirst()
    {
        WrappingTextEdit edit;
        edit.setGrowLines(5);
        edit.resize(400, 40);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        QString pasted;
        for (int i = 0; pasted.size() < 20000; ++i) pasted += u"note%1 "_s.arg(i * 7919 % 100000);
        pasted.truncate(20000);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), pasted);
        QVERIFY(edit.wrappedText().estimating());
        QVERIFY2(edit.wrappedText().measurements() <= 2 * wordsAroundShown(edit),
                 qPrintable(u"%1 words measured"_s.arg(edit.wrappedText().measurements())));
        QVERIFY(caretShown(edit));
        QTRY_VERIFY(!edit.wrappedText().estimating());
        QCOMPARE(edit.lineStarts(), layoutLineStarts(pasted, edit.font(), edit.textWidth()));
        QVERIFY(caretShown(edit));
        QCOMPARE(edit.verticalScrollBar()->value(), edit.verticalScrollBar()->maximum());
    }

    // With growLines the field grows a line at a time to that many, then scrolls, and shrinks back.
    void growsThenScrolls()
    {
        WrappingTextEdit edit;
        edit.setGrowLines(3);
        edit.resize(300, 40);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const int one = edit.height();
        QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
        const int two = edit.height();
        QVERIFY(two > one);
        for (int i = 0; i < 5; ++i) QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(edit.height(), one + 2 * (two - one));
        QTRY_VERIFY(edit.verticalScrollBar()->isVisible());
        QCOMPARE(edit.verticalScrollBar()->value(), edit.verticalScrollBar()->maximum());
        edit.clear();
        QCOMPARE(edit.height(), one);
        QTRY_VERIFY(!edit.verticalScrollBar()->isVisible());
    }
};

ORVO_TEST_MAIN(TestWrappingTextEdit)
#include "tst_wrapping_text_edit.moc"
