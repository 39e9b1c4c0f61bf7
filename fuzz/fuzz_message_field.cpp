// The message field itself (ui/wrapping_text_edit.h, the chat's long-text field), offscreen, edited
// as a person edits it: keys typed and the editing and moving keys (with Shift and Ctrl), the input
// method's text at the caret and what it commits or replaces, the mouse, cut, copy and paste, undo
// and redo, selections set, changes of width, font and direction, and paints.
//  - The caret and the anchor stay within the text, and the lines cover the text end to end.
//  - Undoing everything gives back the empty field; redoing everything, the text as it was.
#include "fuzz_support.h"
#include "ui/wrapping_text_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextCharFormat>

using namespace orvo;

namespace {

// What a key, a paste or the input method brings (see fuzz_wrapped_text.cpp): letters of three
// scripts, blanks, line breaks of every kind, a mark, a joined emoji's pieces, a wide ideograph.
const char16_t* const kPieces[] = {u"a",  u"w", u" ", u"\n", u"\r\n", u"\t", u"ع", u"ש", u"1", u"-", u"。", u"\u0301", u"👩",
                                   u"\u200d", u"\u2029", u"\U0001F469\u200D\U0001F469\u200D\U0001F467 ", u"room ", u"\u00a0"};

// The editing and moving keys.
const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Home, Qt::Key_End,
                         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_A,
                         Qt::Key_Z, Qt::Key_Y, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Tab};
constexpr int kKeyCount = int(sizeof(kKeys) / sizeof(kKeys[0]));

using Input = fuzz::ByteReader;

QString pieces(Input& in, int count) { return fuzz::piecesOf(in, kPieces, count); }

[[noreturn]] void fail(const char* what, const WrappingTextEdit& field)
{
    fprintf(stderr, "broken: %s (text of %lld characters, caret %d, anchor %d)\n", what,
            static_cast<long long>(field.toPlainText().size()), field.cursorPosition(), field.anchorPosition());
    abort();
}

void check(const WrappingTextEdit& field)
{
    const int size = int(field.toPlainText().size());
    if (field.cursorPosition() < 0 || field.cursorPosition() > size || field.anchorPosition() < 0 || field.anchorPosition() > size)
        fail("the caret or the anchor is outside the text", field);
    const auto& lines = field.wrappedText().lines();
    if (lines.empty() || lines.front().start != 0) fail("the first line does not start the text", field);
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].start != lines[i - 1].start + lines[i - 1].length) fail("a line does not start where the one before ends", field);
    if (lines.back().start + lines.back().length != size) fail("the last line does not end the text", field);
}

void key(WrappingTextEdit& field, Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QCoreApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QCoreApplication::sendEvent(&field, &release);
}

void inputMethod(WrappingTextEdit& field, Input& in)
{
    const QString preedit = pieces(in, in.byte() % 6);
    const QString commit = in.byte() % 2 ? pieces(in, in.byte() % 4) : QString();
    QList<QInputMethodEvent::Attribute> attributes;
    const int kinds = in.byte();
    if (kinds & 1) attributes.append({QInputMethodEvent::Cursor, in.signedByte(), 1});
    if (kinds & 2) {
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        attributes.append({QInputMethodEvent::TextFormat, in.signedByte(), in.signedByte(), underline});
    }
    if (kinds & 4) attributes.append({QInputMethodEvent::Selection, in.word() % 300, in.signedByte()});
    QInputMethodEvent event(preedit, attributes);
    if (!commit.isEmpty() || (kinds & 8)) event.setCommitString(commit, in.signedByte() % 8, in.byte() % 8);
    QCoreApplication::sendEvent(&field, &event);
}

void mouse(WrappingTextEdit& field, Input& in)
{
    QWidget* viewport = field.viewport();
    const QPointF at(in.byte() * viewport->width() / 255.0, in.byte() * viewport->height() / 255.0);
    const QPointF global = viewport->mapToGlobal(at);
    const int kind = in.byte() % 4;
    const Qt::KeyboardModifiers modifiers = kind == 3 ? Qt::ShiftModifier : Qt::NoModifier;
    if (kind == 1) {
        QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(viewport, &move);
        return;
    }
    QMouseEvent press(kind == 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(viewport, &release);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the run, never torn down (scripts/fuzz runs this target without leak
    // detection, as the long-text lines': the font engines Qt keeps are left to the process's end).
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, size};
    // (What an earlier input copied is not this one's to paste.)
    QGuiApplication::clipboard()->clear();
    WrappingTextEdit field;
    field.setGrowLines(in.byte() % 8);
    field.resize(260, 90);
    field.show();
    for (int step = 0; step < 120 && !in.done(); ++step) {
        switch (in.byte() % 12) {
        case 0:
        case 1: {  // a key typed
            const QString text = pieces(in, 1);
            key(field, Qt::Key_unknown, Qt::NoModifier, text);
            break;
        }
        case 2: {  // an editing or moving key, with Shift and Ctrl or not
            const int code = in.byte();
            Qt::KeyboardModifiers modifiers;
            if (code & 0x40) modifiers |= Qt::ShiftModifier;
            if (code & 0x80) modifiers |= Qt::ControlModifier;
            key(field, kKeys[code % kKeyCount], modifiers);
            break;
        }
        case 3: inputMethod(field, in); break;
        case 4: mouse(field, in); break;
        case 5:
            if (in.byte() % 2) field.undo();
            else field.redo();
            break;
        case 6:
            switch (in.byte() % 4) {
            case 0: field.cut(); break;
            case 1: field.copy(); break;
            case 2: field.paste(); break;
            default: field.selectAll(); break;
            }
            break;
        case 7: field.insertPlainText(pieces(in, in.byte() * (in.byte() % 2 + 1))); break;
        case 8: field.setSelection(in.word() % 600 - 20, in.word() % 600 - 20); break;
        case 9: field.setCursorPosition(in.word() % 600 - 20, in.byte() % 2); break;
        case 10: {
            const int what = in.byte();
            if (what % 3 == 0) field.resize(20 + in.word() % 600, 20 + in.byte());
            else if (what % 3 == 1) field.setLayoutDirection(field.layoutDirection() == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
            else field.setFont(QFont(field.font().family(), 5 + in.byte() % 30));
            break;
        }
        case 11: (void)field.grab(); break;
        }
        check(field);
    }
    (void)field.grab();

    const QString text = field.toPlainText();
    int undone = 0;
    for (; field.isUndoAvailable() && undone < 100000; ++undone) field.undo();
    check(field);
    if (!field.toPlainText().isEmpty()) fail("undoing everything did not give back the empty field", field);
    for (int i = 0; field.isRedoAvailable() && i < undone; ++i) field.redo();
    check(field);
    if (field.toPlainText() != text) fail("redoing everything did not give back the text", field);
    return 0;
}
