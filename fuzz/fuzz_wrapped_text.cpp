// The long-text field's lines (core/wrapped_text.h, what the chat's message field shows) driven
// as a person edits, offscreen: keys typed, pastes, deletions, undo and redo (the field's own: the
// change replaced back), changes of font, width and direction, the lines on show measured and the
// rest measured in slices. After every step the lines cover the text end to end; at the end, with
// everything measured, they are the lines of the same text set and measured from scratch.
#include "fuzz_support.h"
#include "core/wrapped_text.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

using namespace orvo;

namespace {

// What a key or a paste brings: letters of three scripts, blanks, a line break, digits and
// punctuation, a mark, a joined emoji's pieces (surrogates, the joiner), a wide ideograph.
const char16_t* const kPieces[] = {u"a",  u"w", u" ", u"  ", u"\n", u"\t", u"ع", u"ש", u"1", u"-", u"。", u"\u0301",
                                   u"👩", u"\u200d", u"👧", u"\U0001F469\u200D\U0001F469\u200D\U0001F467 ", u"room ", u"\u00a0"};

using Input = fuzz::ByteReader;

QString pieces(Input& in, int count) { return fuzz::piecesOf(in, kPieces, count); }

// A few fonts, small to large, bold and italic among them. Each font the run meets for the first
// time has Qt look for the faces of every script in it (hundreds of milliseconds, in fontconfig);
// the run meets these few once, where a font of any size met new ones in nearly every input.
QFont fontFor(int code)
{
    static const struct {
        qreal size;
        bool bold;
        bool italic;
    } kFonts[] = {{9, false, false}, {5, false, false}, {15, true, false}, {27, false, true}};
    const auto& chosen = kFonts[code % 4];
    QFont font;
    font.setPointSizeF(chosen.size);
    font.setBold(chosen.bold);
    font.setItalic(chosen.italic);
    return font;
}

[[noreturn]] void fail(const char* what, const WrappedText& wrapped)
{
    fprintf(stderr, "broken: %s (text of %lld characters, %d lines)\n", what, static_cast<long long>(wrapped.text().size()),
            wrapped.lineCount());
    abort();
}

void checkCovers(const WrappedText& wrapped)
{
    const auto& lines = wrapped.lines();
    if (lines.empty() || lines.front().start != 0) fail("the first line does not start the text", wrapped);
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].start != lines[i - 1].start + lines[i - 1].length || lines[i - 1].length < 0)
            fail("a line does not start where the one before it ends", wrapped);
    if (lines.back().start + lines.back().length != wrapped.text().size()) fail("the last line does not end the text", wrapped);
}

void measureAll(WrappedText& wrapped)
{
    while (wrapped.estimating()) wrapped.measureSome(QDeadlineTimer(QDeadlineTimer::Forever));
}

struct Edit {
    int position;
    QString removed;
    QString inserted;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the run, never torn down (scripts/fuzz runs this target without leak
    // detection: the font engines Qt keeps are left to the process's end, and fontconfig holds
    // their patterns' parts by offsets that LeakSanitizer does not follow).
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, size};
    WrappedText wrapped;
    wrapped.setWidth(200);
    std::vector<Edit> undo;
    size_t undone = 0;  // edits at the end of `undo` that were undone
    const auto change = [&](int position, int length, const QString& text, bool record) {
        const int textSize = int(wrapped.text().size());
        position = std::clamp(position, 0, textSize);
        length = std::clamp(length, 0, textSize - position);
        if (record) {
            undo.resize(undo.size() - undone);
            undone = 0;
            undo.push_back({position, wrapped.text().mid(position, length), text});
        }
        wrapped.replace(position, length, text);
    };
    for (int step = 0; step < 200 && !in.done(); ++step) {
        const int textSize = int(wrapped.text().size());
        switch (in.byte() % 10) {
        case 0:  // a key typed
        case 1: change(in.word() % (textSize + 1), 0, pieces(in, 1), true); break;
        case 2: {  // a paste over a selection
            const int position = in.word() % (textSize + 1);
            const int length = in.byte() % 8;
            const int count = in.byte() * (in.byte() % 2 + 1);
            change(position, length, pieces(in, count), true);
            break;
        }
        case 3:  // Backspace, Delete, a word or a selection taken away
            change(in.word() % (textSize + 1), in.byte() % 24 + 1, QString(), true);
            break;
        case 4:
            if (undone < undo.size()) {
                const Edit& edit = undo[undo.size() - 1 - undone++];
                change(edit.position, int(edit.inserted.size()), edit.removed, false);
            }
            break;
        case 5:
            if (undone > 0) {
                const Edit& edit = undo[undo.size() - undone--];
                change(edit.position, int(edit.removed.size()), edit.inserted, false);
            }
            break;
        case 6: wrapped.setFont(fontFor(in.byte())); break;
        case 7: wrapped.setWidth(1 + in.word() % 700); break;
        case 8: {  // the lines on show
            const int first = in.word() % (wrapped.lineCount() + 2);
            wrapped.measureLines(first, first + in.byte() % 12);
            break;
        }
        case 9:
            if (in.byte() % 2) wrapped.measureSome(QDeadlineTimer(0));
            else wrapped.setRightToLeft(!wrapped.rightToLeft());
            break;
        }
        checkCovers(wrapped);
        if (wrapped.lineCount() > wrapped.text().size() + 1) fail("more lines than characters", wrapped);
    }
    measureAll(wrapped);
    checkCovers(wrapped);

    WrappedText fresh;
    fresh.setFont(wrapped.font());
    fresh.setWidth(wrapped.width());
    fresh.setRightToLeft(wrapped.rightToLeft());
    fresh.setText(wrapped.text());
    measureAll(fresh);
    if (fresh.lineStarts() != wrapped.lineStarts()) fail("the edited lines are not those of the same text set anew", wrapped);
    return 0;
}
