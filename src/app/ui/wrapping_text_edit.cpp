/*
 * Edits plain text whose lines are kept by wrapped_, with cursor_ and anchor_ as the two ends of
 * the selection. Keys, paste and the input method change the text through replace(), which records
 * undo, wraps again, scrolls to the caret and signals; setPlainText() puts in a whole new text and
 * forgets the undo steps. Layout changes end in laidOut(), which measures the lines on show and
 * sets the scroll range and height. Widths still estimated are measured later by a timer, while
 * keepView() holds the view in place. Painting draws the exposed lines from layouts kept by their
 * text.
 */
#include "ui/wrapping_text_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kSideMargin = 4;  // between the frame's padding and the text, left and right
constexpr int kTopMargin = 2;   // and above the first line and below the last
// While words still have an estimate, each turn of the window's thread measures them this long.
constexpr int kMeasureSliceMs = 8;
// More lines than a field shows, kept laid out.
constexpr size_t kShapedKept = 256;

// A newline does not count as a blank here, so a step by words stops at a paragraph's end instead
// of running on into the next paragraph.
bool isBlank(QChar c) { return c != u'\n' && (c == u' ' || c == u'\t' || c.isSpace()); }

// Qt's own words for a text field's menu, translated by Qt's catalogue, without their shortcut
// marks (the application's menus draw an "&" as it is).
QString qtText(const char* text) { return QCoreApplication::translate("QWidgetTextControl", text).remove(u'&'); }

// Declared ahead because the constructor installs it, while its body needs the accessible class
// defined at the end.
QAccessibleInterface* accessibleFor(const QString&, QObject* object);

}  // namespace

WrappingTextEdit::WrappingTextEdit(QWidget* parent) : QAbstractScrollArea(parent)
{
    // A function-local static runs its initialiser once, so the first field built installs the
    // factory and later ones do not add it again.
    static const bool factory = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(factory);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalScrollBar()->setSingleStep(QFontMetrics(font()).lineSpacing());
    // Font and direction are handed over before the first laidOut(), which itself sets only the
    // width.
    wrapped_.setFont(font());
    wrapped_.setRightToLeft(layoutDirection() == Qt::RightToLeft);
    // A face registered later (a script's, on a change of language) may draw what a kept line
    // drew with another.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] {
        shaped_.clear();
        viewport()->update();
    });
    laidOut();
}

WrappingTextEdit::~WrappingTextEdit() = default;

// ---- the text --------------------------------------------------------------------------------

void WrappingTextEdit::setPlainText(const QString& text)
{
    preedit_.clear();
    preeditFormats_.clear();
    // Both lines read the old text, so they must come before setText() puts the new one in place.
    const bool changed = text != toPlainText();
    const QString removed = toPlainText();
    wrapped_.setText(text);
    cursor_ = anchor_ = int(text.size());
    goalX_ = -1;
    // The recorded steps hold positions in the old text and would cut the new one in the wrong
    // places.
    undo_.clear();
    undoDone_ = 0;
    // Lines and scroll range are brought up to date before anyone is told, so a listener that asks
    // for a place gets one in the new text.
    showCaretLines();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, removed, text);
        QAccessible::updateAccessibility(&event);
    }
    // Setting an equal text does not signal a text change, but the caret still goes to the end and
    // is reported.
    if (changed) emit textChanged();
    notifyCursor();
}

void WrappingTextEdit::insertPlainText(const QString& text) { replaceSelection(text); }

QString WrappingTextEdit::selectedText() const
{
    const int from = std::min(cursor_, anchor_);
    return toPlainText().mid(from, std::abs(cursor_ - anchor_));
}

void WrappingTextEdit::setSelection(int anchor, int position)
{
    // Both ends are clamped, so positions from outside, such as those of a screen reader, may lie
    // beyond the text.
    const int size = int(toPlainText().size());
    anchor_ = std::clamp(anchor, 0, size);
    cursor_ = std::clamp(position, 0, size);
    if (undoDone_ > 0) undo_[size_t(undoDone_ - 1)].typing = false;
    // Where the platform has a selection clipboard, selecting is enough to offer the text there;
    // the middle button in mousePressEvent pastes from it.
    if (hasSelection() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    notifyCursor();
}

void WrappingTextEdit::setCursorPosition(int position, bool keepAnchor) { moveTo(position, keepAnchor); }

void WrappingTextEdit::setPlaceholderText(const QString& text)
{
    if (placeholder_ == text) return;
    placeholder_ = text;
    if (toPlainText().isEmpty()) viewport()->update();
}

void WrappingTextEdit::setGrowLines(int lines)
{
    growLines_ = lines;
    fit();
}

void WrappingTextEdit::replaceSelection(const QString& text, bool typing)
{
    // Without a selection both ends are equal: the length is 0 and the text goes in at the caret.
    const int from = std::min(cursor_, anchor_);
    replace(from, std::abs(cursor_ - anchor_), text, typing);
}

// Replaces length characters at position, both clamped to the text, and leaves the caret after
// what was inserted. With typing set, the edit may join the undo step before it. undo() and redo()
// pass recordUndo as false, since replaying a step must not add one or cut the list they walk
// through.
void WrappingTextEdit::replace(int position, int length, const QString& inserted, bool typing, bool recordUndo)
{
    const int size = int(toPlainText().size());
    position = std::clamp(position, 0, size);
    length = std::clamp(length, 0, size - position);
    QString text = inserted;
    // The pair goes first: were a lone \r turned into a newline before it, "a\r\nb" would get two
    // line ends instead of one.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    // Nothing removed and nothing inserted leaves no undo step and sends no signal.
    if (length == 0 && text.isEmpty()) return;
    const QString removed = toPlainText().mid(position, length);
    if (recordUndo) {
        // A new edit drops the steps that were undone: with three steps recorded and undoDone_ at
        // 1, only the first is kept before this one is added.
        undo_.resize(undoDone_);
        Edit* last = undo_.empty() ? nullptr : &undo_.back();
        // Keys typed one after another undo together.
        if (typing && length == 0 && last && last->typing && last->position + last->inserted.size() == position && !text.contains(u'\n')) {
            // The step keeps the place and caret from before its first key: "a" typed at 5 and
            // then "b" at 6 (5 + 1) become one insertion of "ab" at 5.
            last->inserted += text;
        } else {
            // A key typed over a selection is not marked as typing, so the next key starts a step
            // of its own.
            undo_.push_back({position, removed, text, cursor_, anchor_, typing && length == 0});
        }
        undoDone_ = int(undo_.size());
    }
    wrapped_.replace(position, length, text);
    cursor_ = anchor_ = position + int(text.size());
    goalX_ = -1;
    showCaretLines();
    if (QAccessible::isActive()) {
        // A replacement is reported as one update, so a screen reader does not hear of a removal
        // and an insertion apart.
        if (!removed.isEmpty() && !text.isEmpty()) {
            QAccessibleTextUpdateEvent event(this, position, removed, text);
            QAccessible::updateAccessibility(&event);
        } else if (!removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, position, removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextInsertEvent event(this, position, text);
            QAccessible::updateAccessibility(&event);
        }
    }
    emit textChanged();
    notifyCursor();
}

void WrappingTextEdit::undo()
{
    if (undoDone_ == 0) return;
    // A copy, not a reference: replace() emits textChanged, and a listener that edits the text
    // could move the elements of undo_ while this step is still being read.
    const Edit edit = undo_[--undoDone_];
    replace(edit.position, int(edit.inserted.size()), edit.removed, false, false);
    // replace() left the caret after the restored text; the caret and selection from before the
    // edit are put back over that and reported again.
    anchor_ = edit.anchorBefore;
    cursor_ = edit.cursorBefore;
    notifyCursor();
}

void WrappingTextEdit::redo()
{
    // undoDone_ counts the steps now in effect, so the one at that index is the next to redo: of
    // three steps with two undone it is 1, the second step.
    if (undoDone_ >= int(undo_.size())) return;
    const Edit edit = undo_[undoDone_++];
    replace(edit.position, int(edit.removed.size()), edit.inserted, false, false);
}

void WrappingTextEdit::cut()
{
    if (!hasSelection()) return;
    copy();
    replaceSelection(QString());
}

void WrappingTextEdit::copy() const
{
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void WrappingTextEdit::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;
    replaceSelection(data->text());
}

void WrappingTextEdit::selectAll() { setSelection(0, int(toPlainText().size())); }

// ---- lines ---------------------------------------------------------------------------------

qreal WrappingTextEdit::textWidth() const { return std::max(1, viewport()->width() - 2 * kSideMargin); }

void WrappingTextEdit::laidOut()
{
    // The order matters. The width decides the wrapping, measuring may then change the number of
    // lines, and the scroll range and the height follow from that number. fit() may resize the
    // field, which comes back in through resizeEvent().
    wrapped_.setWidth(textWidth());
    measureShown();
    updateScrollBar();
    fit();
    viewport()->update();
    // A timer of 0 ms fires once the waiting events are handled, so input goes between the slices.
    // The test of measureTimer_ keeps a second timer from starting while one runs.
    if (wrapped_.estimating() && !measureTimer_) measureTimer_ = startTimer(0);
}

// After a change: the view goes to the caret first, so that the lines measured are those shown
// with it.
void WrappingTextEdit::showCaretLines()
{
    wrapped_.setWidth(textWidth());
    // The range must cover the new lines before the caret is scrolled to, as a scroll bar holds
    // any value within its range.
    updateScrollBar();
    ensureCursorVisible();
    laidOut();
}

std::pair<int, int> WrappingTextEdit::shownLines() const
{
    // (In the font the lines were laid out in: on a change of font, the one before it.)
    const int spacing = QFontMetrics(wrapped_.font()).lineSpacing();
    // With lines of 20, a view of 100 and a scroll of 50, top is 48: the first line is 48 / 20 = 2
    // and the last 148 / 20 = 7. The last may lie beyond the end of the text, so callers that
    // index lines with it must limit it.
    const int top = verticalScrollBar()->value() - kTopMargin;
    const int first = std::max(0, top / spacing);
    return {first, std::max(first, (top + viewport()->height()) / spacing)};
}

bool WrappingTextEdit::measureShown()
{
    if (!wrapped_.estimating()) return false;
    const auto [first, last] = shownLines();
    // The answer of measureLines() is passed on; scrollContentsBy() takes true as the reason to
    // set the scroll range again.
    return wrapped_.measureLines(first, last);
}

// Runs a change that may wrap the text anew and holds on to what was in view: the caret if it was
// on show, otherwise the text in the top line. That text is remembered by its position, not its
// line number, since it may stand on another line afterwards.
void WrappingTextEdit::keepView(const std::function<void()>& change)
{
    const auto [first, last] = shownLines();
    const int caretLine = lineOf(cursor_);
    const bool caretShown = caretLine >= first && caretLine <= last;
    const int spacing = QFontMetrics(wrapped_.font()).lineSpacing();
    const int anchor = first < int(lines().size()) ? lines()[size_t(first)].start : 0;
    const int within = verticalScrollBar()->value() - first * spacing;
    change();
    updateScrollBar();
    if (caretShown) {
        ensureCursorVisible();
    } else {
        // The new font's lines may be lower than the offset. The clamp keeps the same line at the
        // top: 15 into a line of 20 becomes 11 in a line of 12.
        const int newSpacing = QFontMetrics(font()).lineSpacing();
        verticalScrollBar()->setValue(lineOf(anchor) * newSpacing + std::clamp(within, 0, newSpacing - 1));
    }
    laidOut();
    // laidOut() may have measured the lines now on show and so moved the caret's line, or changed
    // the height of the field.
    if (caretShown) ensureCursorVisible();
}

// The text starts from the edge of the direction of its first paragraph that has letters (an English
// message in the Arabic window starts on the left), the window's when it has none.
Qt::Alignment WrappingTextEdit::textEdge() const
{
    // AlignAbsolute keeps Qt from swapping left and right in a right-to-left line, as the edge has
    // already been chosen here.
    return Qt::AlignAbsolute | (wrapped_.firstLetterRightToLeft(0, false) ? Qt::AlignRight : Qt::AlignLeft);
}

// ---- places ----------------------------------------------------------------------------------

void WrappingTextEdit::layLine(QTextLayout& layout, int index, bool withPreedit, Qt::Alignment edge) const
{
    // Lays out one line that wrapped_ has already cut, so wrapping is off and a single QTextLine
    // takes the whole of it. The layout stands at (0, 0) and callers add lineOrigin(), which lets
    // it be drawn again after a scroll.
    const WrappedText::Line& line = lines()[size_t(index)];
    ++linesLaidOut_;
    layout.setFont(font());
    layout.setText(lineText(index).toString());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(line.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(edge);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    if (withPreedit && !preedit_.isEmpty() && index == lineOf(cursor_)) {
        layout.setPreeditArea(cursor_ - line.start, preedit_);
        QList<QTextLayout::FormatRange> formats = preeditFormats_;
        // The input method counts its formats from the start of the composed text, the layout from
        // the start of the line: with the caret at 7 in a line that starts at 5, a format at 0
        // moves to 2.
        for (QTextLayout::FormatRange& f : formats) f.start += cursor_ - line.start;
        layout.setFormats(formats);
    }
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    // With wrapping off, the width serves the alignment: it is the edge that a right-aligned line
    // ends at.
    textLine.setLineWidth(textWidth());
    textLine.setPosition(QPointF(0, 0));
    layout.endLayout();
}

QStringView WrappingTextEdit::lineText(int index) const
{
    const WrappedText::Line& line = lines()[size_t(index)];
    // A paragraph's newline counts in the line's length but is not drawn. The view points into the
    // field's text and must not be held across an edit; shaped_ therefore copies it for its key.
    return QStringView(toPlainText()).mid(line.start, line.length - (line.endsParagraph ? 1 : 0));
}

// Gives the layout of a line, making it only when none fits. Layouts are kept by text and not by
// index, so lines pushed down by an edit above them keep theirs and equal lines share one. The
// caret's line with composed text is laid out anew each time, apart from the others, as its key
// would not show what is being composed. The reference may end with the next call, which can empty
// the store or lay preeditLine_ out again.
const QTextLayout& WrappingTextEdit::shapedLine(int index, bool withPreedit, Qt::Alignment edge) const
{
    if (withPreedit && !preedit_.isEmpty() && index == lineOf(cursor_)) {
        preeditLine_.clearLayout();
        layLine(preeditLine_, index, true, edge);
        return preeditLine_;
    }
    // (Lines laid out for the caret's places but never painted are let go of at the next paint;
    // should none come, they are let go of all at once.)
    if (shaped_.size() >= kShapedKept) shaped_.clear();
    std::unique_ptr<QTextLayout>& kept = shaped_[lineText(index).toString()];
    const bool rightToLeft = lines()[size_t(index)].rightToLeft;
    // The key is the text alone, so font, width, direction and edge must be compared too; any
    // difference would draw the line in the wrong shape or place.
    const bool holds = kept && kept->font() == font() && kept->lineAt(0).width() == textWidth()
                       && kept->textOption().textDirection() == (rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
                       && kept->textOption().alignment() == edge;
    if (!holds) {
        kept = std::make_unique<QTextLayout>();
        layLine(*kept, index, false, edge);
    }
    return *kept;
}

// Lets go of layouts whose text is on no shown line. It goes by the whole view, not by the painted
// rectangle: a blink repaints only the caret's place, and the other lines would otherwise lose
// their layouts twice in each blink.
void WrappingTextEdit::keepShapedOnShow() const
{
    const auto shown = shownLines();
    const int first = shown.first;
    const int last = std::min(shown.second, lineCount() - 1);
    std::erase_if(shaped_, [this, first, last](const auto& entry) {
        for (int i = first; i <= last; ++i)
            if (entry.first == lineText(i)) return false;
        return true;
    });
}

QPointF WrappingTextEdit::lineOrigin(int line) const
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    return {qreal(kSideMargin), qreal(kTopMargin + line * spacing - verticalScrollBar()->value())};
}

qreal WrappingTextEdit::cursorX(int position) const
{
    const int line = lineOf(position);
    return lineOrigin(line).x() + shapedLine(line, false, textEdge()).lineAt(0).cursorToX(position - lines()[size_t(line)].start);
}

int WrappingTextEdit::positionInLine(int line, qreal x) const
{
    const WrappedText::Line& l = lines()[size_t(line)];
    int at = shapedLine(line, false, textEdge()).lineAt(0).xToCursor(x - kSideMargin);
    // A wrapped line's end is the next line's start: the caret stays on this line before its last
    // character's trailing blank.
    const int end = l.length - (l.endsParagraph ? 1 : 0);
    // A wrapped "hello " of 6 characters gives 5 for a point past its end. On the text's last line
    // no other line claims the end, so 6 is kept.
    if (at >= end && line + 1 < int(lines().size()) && !l.endsParagraph && end > 0) at = end - 1;
    return l.start + std::clamp(at, 0, end);
}

int WrappingTextEdit::positionAt(QPoint point) const
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    const int y = point.y() - kTopMargin + verticalScrollBar()->value();
    // A point above the text falls on the first line and one below it on the last, so a drag may
    // leave the field and still select.
    const int line = std::clamp(y < 0 ? 0 : y / spacing, 0, int(lines().size()) - 1);
    return positionInLine(line, point.x());
}

QRect WrappingTextEdit::cursorRect() const { return positionRect(cursor_, true); }

QRect WrappingTextEdit::positionRect(int position, bool withPreedit) const
{
    position = std::clamp(position, 0, int(toPlainText().size()));
    const int line = lineOf(position);
    const bool preedit = withPreedit && position == cursor_ && !preedit_.isEmpty();
    const QPointF origin = lineOrigin(line);
    // The layout counts the composed text as part of the line: 4 characters into the line with the
    // composing caret after 2 more, it is asked for place 6.
    const int inLine = position - lines()[size_t(line)].start + (preedit ? preeditCursor_ : 0);
    const qreal x = origin.x() + shapedLine(line, preedit, textEdge()).lineAt(0).cursorToX(inLine);
    return QRectF(x, origin.y(), 1, QFontMetrics(font()).lineSpacing()).toAlignedRect();
}

void WrappingTextEdit::ensureCursorVisible()
{
    // (A scroll measures the lines it brings into view, which may move the caret's line: again
    // until it holds.)
    for (int round = 0; round < 4; ++round) {
        const int spacing = QFontMetrics(font()).lineSpacing();
        const int top = kTopMargin + lineOf(cursor_) * spacing;
        QScrollBar* bar = verticalScrollBar();
        const int before = bar->value();
        if (top < bar->value()) bar->setValue(top - kTopMargin);
        else if (top + spacing > bar->value() + viewport()->height()) bar->setValue(top + spacing + kTopMargin - viewport()->height());
        if (bar->value() == before) break;
    }
}

void WrappingTextEdit::updateScrollBar()
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    const int content = int(lines().size()) * spacing + 2 * kTopMargin;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(spacing);
    bar->setPageStep(viewport()->height());
    // Ten lines of 20 and two margins of 2 make 204, which in a view of 100 scrolls from 0 to 104.
    // When the text gets shorter, setRange() pulls the value in and may so call scrollContentsBy()
    // before it returns.
    bar->setRange(0, std::max(0, content - viewport()->height()));
}

// Until the text outgrows growLines_ lines the field grows instead: no scroll bar (the field's
// padding would otherwise leave a sliver of one beside a single line).
void WrappingTextEdit::fit()
{
    // Without a number of lines to grow to, the height is left to the layout around the field.
    if (growLines_ <= 0) return;
    const int spacing = QFontMetrics(font()).lineSpacing();
    const int written = int(lines().size());
    // With growLines_ at 4, an empty field has the height of one line, and six lines have the
    // height of four and a scroll bar.
    const int lines = std::clamp(written, 1, growLines_);
    // What the field has around its viewport, such as borders and padding, must be added, because
    // the height set below is that of the whole field.
    const int frame = height() - viewport()->height();
    const int wanted = lines * spacing + 2 * kTopMargin + std::max(0, frame);
    setVerticalScrollBarPolicy(written > growLines_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (height() != wanted) setFixedHeight(wanted);
}

int WrappingTextEdit::nextPosition(int position) const
{
    if (position >= toPlainText().size()) return int(toPlainText().size());
    // A step takes a whole grapheme: over "e" with a combining accent it is 2. The finder sees at
    // most 64 characters, so a step costs the same in a long text, and when it finds no boundary
    // the caret still moves on by one.
    const int window = std::min<int>(64, int(toPlainText().size()) - position);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, toPlainText().constData() + position, window);
    const int step = int(finder.toNextBoundary());
    return position + (step > 0 ? step : 1);
}

int WrappingTextEdit::previousPosition(int position) const
{
    if (position <= 0) return 0;
    const int from = std::max(0, position - 64);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, toPlainText().constData() + from, position - from);
    finder.toEnd();
    const int step = int(finder.toPreviousBoundary());
    // The finder answers from the start of its window, so from is added back. An answer that would
    // not move the caret falls back to one character.
    return step >= 0 && from + step < position ? from + step : position - 1;
}

// The start of the next word (or the paragraph's end before it).
int WrappingTextEdit::nextWord(int position) const
{
    const int size = int(toPlainText().size());
    int i = position;
    // A newline ends both loops below, so without this line a caret at a paragraph's end would
    // never get past it by words.
    if (i < size && toPlainText().at(i) == u'\n') return i + 1;
    while (i < size && !toPlainText().at(i).isSpace()) ++i;
    while (i < size && isBlank(toPlainText().at(i))) ++i;
    return i;
}

int WrappingTextEdit::previousWord(int position) const
{
    int i = position;
    // Likewise backwards: at a paragraph's start the step takes only the newline, landing at the
    // end of the paragraph before.
    if (i > 0 && toPlainText().at(i - 1) == u'\n') return i - 1;
    while (i > 0 && isBlank(toPlainText().at(i - 1))) --i;
    while (i > 0 && !toPlainText().at(i - 1).isSpace()) --i;
    return i;
}

void WrappingTextEdit::selectWordAt(int position)
{
    const int size = int(toPlainText().size());
    // Combining marks count as part of a word, or a double click would stop at an accent written
    // as a character of its own.
    const auto inWord = [this](int i) { return toPlainText().at(i).isLetterOrNumber() || toPlainText().at(i) == u'_' || toPlainText().at(i).isMark(); };
    int start = std::clamp(position, 0, size);
    int end = start;
    // A place in a word takes that word, and one just behind a word takes the word before: in
    // "foo, bar" place 3, at the comma, selects "foo". Elsewhere one grapheme is taken, as at the
    // blank in place 4. At a newline with no word before it, or in an empty text, the selection is
    // empty.
    if (start < size && inWord(start)) {
        while (start > 0 && inWord(start - 1)) --start;
        while (end < size && inWord(end)) ++end;
    } else if (start > 0 && inWord(start - 1)) {
        while (start > 0 && inWord(start - 1)) --start;
    } else if (start < size && toPlainText().at(start) != u'\n') {
        end = nextPosition(start);
    }
    doubleClickWordStart_ = start;
    doubleClickWordEnd_ = end;
    setSelection(start, end);
}

void WrappingTextEdit::moveTo(int position, bool keepAnchor)
{
    position = std::clamp(position, 0, int(toPlainText().size()));
    // Dropping a selection counts as a move even when the caret stays where it was.
    const bool moved = position != cursor_ || (!keepAnchor && anchor_ != position);
    const bool hadSelection = hasSelection();
    cursor_ = position;
    if (!keepAnchor) anchor_ = position;
    // Typing after a move undoes apart from the keys before it.
    if (undoDone_ > 0) undo_[size_t(undoDone_ - 1)].typing = false;
    if (!moved && !hadSelection) return;
    if (hasSelection() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    notifyCursor();
}

void WrappingTextEdit::notifyCursor()
{
    // Scrolling comes first, since the input method may ask for the caret's rectangle at once and
    // that depends on the scroll.
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, cursor_);
        QAccessible::updateAccessibility(&event);
    }
    emit cursorPositionChanged();
}

void WrappingTextEdit::restartBlink()
{
    // The caret is drawn solid again after each move, so it does not vanish while a key is held
    // down.
    caretShown_ = true;
    if (blinkTimer_) killTimer(blinkTimer_);
    blinkTimer_ = 0;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The platform's flash time covers one showing and one hiding: 1000 ms turns the caret over
    // every 500. A time of 0 means no blinking, and the caret stays drawn.
    if (hasFocus() && isEnabled() && flash > 0) blinkTimer_ = startTimer(flash / 2);
}

// ---- events ----------------------------------------------------------------------------------

bool WrappingTextEdit::event(QEvent* event)
{
    // Qt asks with this event before it tries the shortcuts; once accepted, the key comes back as
    // an ordinary key press and reaches keyPressEvent().
    if (event->type() == QEvent::ShortcutOverride) {
        // The field's own keys are not the window's shortcuts while it has the keyboard.
        auto* key = static_cast<QKeyEvent*>(event);
        static const QKeySequence::StandardKey own[] = {
            QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
            QKeySequence::SelectAll, QKeySequence::Delete, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
            QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
            QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
            QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextChar,
            QKeySequence::SelectPreviousChar, QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
            QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfDocument,
            QKeySequence::SelectEndOfDocument, QKeySequence::MoveToNextLine, QKeySequence::MoveToPreviousLine,
            QKeySequence::SelectNextLine, QKeySequence::SelectPreviousLine, QKeySequence::MoveToNextPage,
            QKeySequence::MoveToPreviousPage, QKeySequence::SelectNextPage, QKeySequence::SelectPreviousPage};
        for (QKeySequence::StandardKey k : own) {
            if (key->matches(k)) {
                event->accept();
                return true;
            }
        }
        const QString text = key->text();
        // Characters typed without Ctrl, Alt or Meta are claimed as well, so a shortcut on a
        // single letter does not fire while someone writes.
        if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            event->accept();
            return true;
        }
        // The text that comes with Backspace is not printable, so the test above misses it.
        if (key->key() == Qt::Key_Backspace && !(key->modifiers() & ~Qt::ShiftModifier)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Carries out the platform's editing keys and answers whether the key was one of them; on false,
// keyPressEvent() goes on to treat it as typed text.
bool WrappingTextEdit::handleStandardKey(QKeyEvent* e)
{
    const int size = int(toPlainText().size());
    const auto vertical = [&](int lines, bool keep) {
        // The x is kept while the caret passes shorter lines: from 80 through a line that ends at
        // 30, it stands at 80 again in the next long one. A negative value means that none is
        // kept.
        if (goalX_ < 0) goalX_ = cursorX(cursor_);
        const qreal goal = goalX_;
        const int line = lineOf(cursor_);
        const int target = line + lines;
        // Above the first line the caret goes to the start of the text, and below the last to its
        // end, so Page Up and Page Down reach both.
        if (target < 0) moveTo(0, keep);
        else if (target >= lineCount()) moveTo(size, keep);
        else moveTo(positionInLine(target, goal), keep);
        goalX_ = goal;
    };
    // At least one line, or a field lower than a line would not move at all on a page key.
    const int pageLines = std::max(1, viewport()->height() / QFontMetrics(font()).lineSpacing());
    const bool rtl = lines()[size_t(lineOf(cursor_))].rightToLeft;
    const auto lineStart = [&] { return lines()[size_t(lineOf(cursor_))].start; };
    const auto lineEnd = [&] {
        const WrappedText::Line& l = lines()[size_t(lineOf(cursor_))];
        const int end = l.start + l.length;
        // A paragraph's end lies before its newline. A wrapped line's end position belongs to the
        // next line, so End stops one grapheme earlier, though never before the line's own start.
        // The text's last line goes to the very end.
        return l.endsParagraph ? end - 1 : (end < size ? std::max(l.start, previousPosition(end)) : end);
    };
    // Left and right follow the line's direction: in a right-to-left line Left goes on.
    const auto forwardChar = [&](bool keep) {
        // With a selection and no extending, the caret goes to the selection's edge and not one
        // further: with 3 to 8 selected, forward gives 8 and back gives 3.
        if (hasSelection() && !keep) moveTo(std::max(cursor_, anchor_), false);
        else moveTo(nextPosition(cursor_), keep);
    };
    const auto backChar = [&](bool keep) {
        if (hasSelection() && !keep) moveTo(std::min(cursor_, anchor_), false);
        else moveTo(previousPosition(cursor_), keep);
    };
    if (e->matches(QKeySequence::MoveToNextChar)) rtl ? backChar(false) : forwardChar(false);
    else if (e->matches(QKeySequence::MoveToPreviousChar)) rtl ? forwardChar(false) : backChar(false);
    else if (e->matches(QKeySequence::SelectNextChar)) rtl ? backChar(true) : forwardChar(true);
    else if (e->matches(QKeySequence::SelectPreviousChar)) rtl ? forwardChar(true) : backChar(true);
    else if (e->matches(QKeySequence::MoveToNextWord)) moveTo(rtl ? previousWord(cursor_) : nextWord(cursor_), false);
    else if (e->matches(QKeySequence::MoveToPreviousWord)) moveTo(rtl ? nextWord(cursor_) : previousWord(cursor_), false);
    else if (e->matches(QKeySequence::SelectNextWord)) moveTo(rtl ? previousWord(cursor_) : nextWord(cursor_), true);
    else if (e->matches(QKeySequence::SelectPreviousWord)) moveTo(rtl ? nextWord(cursor_) : previousWord(cursor_), true);
    else if (e->matches(QKeySequence::MoveToStartOfLine)) moveTo(lineStart(), false);
    else if (e->matches(QKeySequence::MoveToEndOfLine)) moveTo(lineEnd(), false);
    else if (e->matches(QKeySequence::SelectStartOfLine)) moveTo(lineStart(), true);
    else if (e->matches(QKeySequence::SelectEndOfLine)) moveTo(lineEnd(), true);
    else if (e->matches(QKeySequence::MoveToStartOfDocument)) moveTo(0, false);
    else if (e->matches(QKeySequence::MoveToEndOfDocument)) moveTo(size, false);
    else if (e->matches(QKeySequence::SelectStartOfDocument)) moveTo(0, true);
    else if (e->matches(QKeySequence::SelectEndOfDocument)) moveTo(size, true);
    else if (e->matches(QKeySequence::MoveToNextLine)) vertical(1, false);
    else if (e->matches(QKeySequence::MoveToPreviousLine)) vertical(-1, false);
    else if (e->matches(QKeySequence::SelectNextLine)) vertical(1, true);
    else if (e->matches(QKeySequence::SelectPreviousLine)) vertical(-1, true);
    else if (e->matches(QKeySequence::MoveToNextPage)) vertical(pageLines, false);
    else if (e->matches(QKeySequence::MoveToPreviousPage)) vertical(-pageLines, false);
    else if (e->matches(QKeySequence::SelectNextPage)) vertical(pageLines, true);
    else if (e->matches(QKeySequence::SelectPreviousPage)) vertical(-pageLines, true);
    else if (e->matches(QKeySequence::SelectAll)) selectAll();
    else if (e->matches(QKeySequence::Copy)) copy();
    else if (e->matches(QKeySequence::Cut)) cut();
    else if (e->matches(QKeySequence::Paste)) paste();
    else if (e->matches(QKeySequence::Undo)) undo();
    else if (e->matches(QKeySequence::Redo) || e->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) redo();
    else if (e->matches(QKeySequence::DeleteStartOfWord)) deleteBackward(true);
    else if (e->matches(QKeySequence::DeleteEndOfWord)) deleteForward(true);
    else if (e->matches(QKeySequence::Delete)) deleteForward(false);
    else return false;
    return true;
}

void WrappingTextEdit::deleteBackward(bool word)
{
    if (hasSelection()) return replaceSelection(QString());
    if (cursor_ == 0) return;
    // Backspace takes one character, or both halves of a surrogate pair, and not a whole grapheme:
    // behind "e" with a combining accent it removes only the accent, while Delete before it
    // removes both.
    int from = cursor_ - 1;
    if (word) from = previousWord(cursor_);
    else if (from > 0 && toPlainText().at(from).isLowSurrogate() && toPlainText().at(from - 1).isHighSurrogate()) --from;
    replace(from, cursor_ - from, QString());
}

void WrappingTextEdit::deleteForward(bool word)
{
    if (hasSelection()) return replaceSelection(QString());
    if (cursor_ >= toPlainText().size()) return;
    // By words, the blanks after the word go with it, since nextWord() ends at the start of the
    // next one.
    const int to = word ? nextWord(cursor_) : nextPosition(cursor_);
    replace(cursor_, to - cursor_, QString());
}

void WrappingTextEdit::keyPressEvent(QKeyEvent* e)
{
    const bool editable = isEnabled();
    // Enter is handled before the other keys. When returnSubmits_ is set, plain Enter only signals
    // and Shift with Enter starts a new line; otherwise both start one.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        if (returnSubmits_ && !(e->modifiers() & Qt::ShiftModifier)) emit returnPressed();
        else if (editable) replaceSelection(u"\n"_s);
        return;
    }
    // Shift and the keypad flag are let through, so a Backspace pressed with Shift still held
    // deletes as usual. With other modifiers the key goes on to the platform's editing keys.
    if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        e->accept();
        deleteBackward(false);
        return;
    }
    if (handleStandardKey(e)) {
        e->accept();
        return;
    }
    const QString text = e->text();
    // A lone tab is not typed in, though one within longer text passes.
    if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() || c == u'\t'; })
        && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && text != u"\t"_s) {
        e->accept();
        replaceSelection(text, true);
        return;
    }
    // An ignored key event goes on to the parent widget, which may have a use for it.
    e->ignore();
}

void WrappingTextEdit::inputMethodEvent(QInputMethodEvent* e)
{
    const bool hadPreedit = !preedit_.isEmpty();
    if (!e->commitString().isEmpty() || e->replacementLength() > 0) {
        // A selection is replaced by what is committed. Without one, the input method names a
        // range relative to the caret: with the caret at 10, a start of -3 and a length of 3
        // replace places 7 to 10. The commit comes before the new composed text is stored, as one
        // event may carry both.
        const int from = std::min(cursor_, anchor_) + (hasSelection() ? 0 : e->replacementStart());
        const int length = hasSelection() ? std::abs(cursor_ - anchor_) : e->replacementLength();
        replace(from, length, e->commitString(), true);
    }
    // Composed text is not yet part of the field's text or of the undo steps; layLine() shows it
    // in the caret's line until it is committed.
    preedit_ = e->preeditString();
    // The caret stands behind the composed text unless a cursor attribute below says otherwise.
    preeditCursor_ = int(preedit_.size());
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& a : e->attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = a.start;
        } else if (a.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (format.isValid()) preeditFormats_.append({a.start, a.length, format});
        } else if (a.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
            setSelection(a.start, a.start + a.length);
        }
    }
    if (hadPreedit || !preedit_.isEmpty()) viewport()->update();
    e->accept();
}

QVariant WrappingTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The text around the caret is its paragraph (up to a thousand characters each side).
    // (Looked for within those thousand characters only: the input method asks on every key.)
    const auto around = [this] {
        const int from = std::max(0, cursor_ - 1000);
        const int to = std::min(int(toPlainText().size()), cursor_ + 1000);
        const QStringView text(toPlainText());
        const int back = int(text.mid(from, cursor_ - from).lastIndexOf(u'\n'));
        const int ahead = int(text.mid(cursor_, to - cursor_).indexOf(u'\n'));
        // The places found count from the start of the part searched. With the caret at 2500 and
        // the last newline at 2100, from is 1500 and back is 600, so the paragraph starts at 1500
        // + 600 + 1 = 2101.
        return std::pair{back < 0 ? from : from + back + 1, ahead < 0 ? to : cursor_ + ahead};
    };
    switch (query) {
    case Qt::ImEnabled: return isEnabled();
    // cursorRect() counts from the viewport's corner, the input method from the field's.
    case Qt::ImCursorRectangle: return cursorRect().translated(viewport()->pos());
    case Qt::ImFont: return font();
    case Qt::ImAnchorRectangle: return cursorRect().translated(viewport()->pos());
    // Counted from the start of the surrounding text given below, so the two answers must come
    // from the same around().
    case Qt::ImCursorPosition: return cursor_ - around().first;
    // The anchor may stand in another paragraph, and is then held to the nearer edge of this one.
    case Qt::ImAnchorPosition: return std::clamp(anchor_ - around().first, 0, around().second - around().first);
    case Qt::ImSurroundingText: {
        const auto [start, end] = around();
        return toPlainText().mid(start, end - start);
    }
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImMaximumTextLength: return QVariant();
    case Qt::ImAbsolutePosition: return cursor_;
    case Qt::ImTextBeforeCursor: return toPlainText().mid(around().first, cursor_ - around().first);
    case Qt::ImTextAfterCursor: return toPlainText().mid(cursor_, around().second - cursor_);
    case Qt::ImHints: return int(inputMethodHints() | Qt::ImhMultiLine);
    case Qt::ImReadOnly: return !isEnabled();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void WrappingTextEdit::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && isEnabled()) {
            // Moving the caret first drops any selection, so the text goes in at the pointer and
            // does not replace what was selected.
            moveTo(positionAt(e->position().toPoint()), false);
            const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (!text.isEmpty()) replaceSelection(text);
        }
        return;
    }
    // A plain press ends selecting by words, which a double click before it may have begun.
    doubleClickWordStart_ = doubleClickWordEnd_ = -1;
    selectingWithMouse_ = true;
    moveTo(positionAt(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
}

void WrappingTextEdit::mouseMoveEvent(QMouseEvent* e)
{
    if (!selectingWithMouse_ || !(e->buttons() & Qt::LeftButton)) return;
    const int at = positionAt(e->position().toPoint());
    // The far end of the double-clicked word stays the anchor, so the word itself remains
    // selected. In "one two three" with "two" (4 to 7) clicked, a drag to 1 selects from 7 back to
    // 0, and a drag to 9 selects from 4 to 13.
    if (doubleClickWordStart_ >= 0) {
        // After a double click the selection grows by whole words.
        if (at < doubleClickWordStart_) setSelection(doubleClickWordEnd_, previousWord(std::min(at + 1, int(toPlainText().size()))));
        else setSelection(doubleClickWordStart_, std::max(doubleClickWordEnd_, at < int(toPlainText().size()) && !toPlainText().at(at).isSpace() ? nextWord(at) : at));
        return;
    }
    moveTo(at, true);
}

void WrappingTextEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) selectingWithMouse_ = false;
}

void WrappingTextEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    selectingWithMouse_ = true;
    // Qt sends the second press as this event and not as a mouse press, so the word's bounds are
    // still set when a drag follows.
    selectWordAt(positionAt(e->position().toPoint()));
}

// What can be chosen is settled while the menu is built, so it is made anew each time it is
// opened. The field is its parent; a caller that wants it gone earlier must see to that, as
// contextMenuEvent() does.
QMenu* WrappingTextEdit::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(u"qt_edit_menu"_s);
    const bool editable = isEnabled();
    const auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled, void (WrappingTextEdit::*slot)()) {
        QAction* action = menu->addAction(qtText(text));
        action->setShortcut(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("&Undo", QKeySequence::Undo, editable && isUndoAvailable(), &WrappingTextEdit::undo);
    add("&Redo", QKeySequence::Redo, editable && isRedoAvailable(), &WrappingTextEdit::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, editable && hasSelection(), &WrappingTextEdit::cut);
    // Added by hand because copy() is a const method and does not fit the slot type that add
    // takes.
    QAction* copyAction = menu->addAction(qtText("&Copy"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    add("&Paste", QKeySequence::Paste, editable && data && data->hasText(), &WrappingTextEdit::paste);
    QAction* remove = menu->addAction(qtText("Delete"));
    remove->setEnabled(editable && hasSelection());
    connect(remove, &QAction::triggered, this, [this] { replaceSelection(QString()); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !toPlainText().isEmpty(), &WrappingTextEdit::selectAll);
    return menu;
}

void WrappingTextEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns while the menu is still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void WrappingTextEdit::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    restartBlink();
    viewport()->update();
}

void WrappingTextEdit::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    if (blinkTimer_) killTimer(blinkTimer_);
    blinkTimer_ = 0;
    // The release of the button may go elsewhere once the focus has gone, so the selecting ends
    // here.
    selectingWithMouse_ = false;
    viewport()->update();
}

void WrappingTextEdit::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    switch (e->type()) {
    // wrapped_ gets the new font only inside keepView(), which first needs the old line height to
    // find out what is on show.
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // A theme that keeps the font costs nothing; a new font measures the lines on show.
        if (wrapped_.font() != font()) keepView([this] { wrapped_.setFont(font()); });
        break;
    case QEvent::LayoutDirectionChange:
        wrapped_.setRightToLeft(layoutDirection() == Qt::RightToLeft);
        laidOut();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            // A disabled field takes no more input, so text that was still being composed is
            // dropped.
            preedit_.clear();
            if (blinkTimer_) killTimer(blinkTimer_);
            blinkTimer_ = 0;
        }
        viewport()->update();
        break;
    default: break;
    }
}

void WrappingTextEdit::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == measureTimer_) {
        // A slice of the words that still have an estimate, the view kept where it is.
        keepView([this] { wrapped_.measureSome(QDeadlineTimer(kMeasureSliceMs)); });
        // With the timer's number back at 0, laidOut() can start it again when a later change
        // brings new estimates.
        if (!wrapped_.estimating()) {
            killTimer(measureTimer_);
            measureTimer_ = 0;
        }
        return;
    }
    if (e->timerId() != blinkTimer_) return QAbstractScrollArea::timerEvent(e);
    caretShown_ = !caretShown_;
    // A blink repaints no more than the caret, with 2 pixels to spare on either side.
    viewport()->update(cursorRect().adjusted(-2, 0, 2, 0));
}

// The distances are not used: lineOrigin() places lines by the scroll bar's value, so the view is
// simply painted again.
void WrappingTextEdit::scrollContentsBy(int, int)
{
    // Lines scrolled into view are measured first.
    if (measureShown()) updateScrollBar();
    viewport()->update();
}

void WrappingTextEdit::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Another width wraps again with the caret (or the text at the top) kept in view; a taller
    // field shows more lines, measured first.
    if (textWidth() != wrapped_.width()) {
        keepView([this] { wrapped_.setWidth(textWidth()); });
    } else {
        measureShown();
        updateScrollBar();
    }
}

QSize WrappingTextEdit::sizeHint() const
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    // A field that grows starts with room for one line, and one of fixed size asks for five. The
    // last two terms add what surrounds the viewport.
    return {256, spacing * std::max(1, growLines_ > 0 ? 1 : 5) + 2 * kTopMargin + height() - viewport()->height()};
}

QSize WrappingTextEdit::minimumSizeHint() const { return {64, QFontMetrics(font()).lineSpacing() + 2 * kTopMargin}; }

void WrappingTextEdit::paintEvent(QPaintEvent* e)
{
    QPainter painter(viewport());
    const QPalette& pal = palette();
    const int spacing = QFontMetrics(font()).lineSpacing();
    painter.setPen(pal.color(QPalette::Text));
    // The hint gives way as soon as composing begins, although the text itself is still empty.
    if (toPlainText().isEmpty() && preedit_.isEmpty() && !placeholder_.isEmpty()) {
        QColor hint = pal.color(QPalette::PlaceholderText);
        painter.setPen(hint);
        QTextLayout layout(placeholder_, font());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(layoutDirection());
        // The hint starts from the edge of the window's direction, while written text goes by its
        // own letters in textEdge().
        option.setAlignment(Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(textWidth());
        layout.endLayout();
        const QRectF box(lineOrigin(0), QSizeF(textWidth(), spacing));
        painter.save();
        // The hint does not wrap, so a long one is cut at the text's edge.
        painter.setClipRect(box);
        layout.draw(&painter, lineOrigin(0));
        painter.restore();
    }
    const int scroll = verticalScrollBar()->value();
    // Only the lines in the exposed rectangle are drawn. With a top of 40, a scroll of 50 and
    // lines of 20, the first is (40 + 50 - 2) / 20 = 4.
    const int first = std::max(0, (e->rect().top() + scroll - kTopMargin) / spacing);
    const int last = std::min(int(lines().size()) - 1, (e->rect().bottom() + scroll - kTopMargin) / spacing);
    const int selFrom = std::min(cursor_, anchor_);
    const int selTo = std::max(cursor_, anchor_);
    const int caretLine = lineOf(cursor_);
    const bool showCaret = hasFocus() && isEnabled() && caretShown_;
    const Qt::Alignment edge = textEdge();
    for (int i = first; i <= last; ++i) {
        const WrappedText::Line& line = lines()[size_t(i)];
        const QTextLayout& layout = shapedLine(i, true, edge);
        QList<QTextLayout::FormatRange> selections;
        // Ends are exclusive, so a selection from 20 does not touch a line that covers 10 to 20.
        // One from 5 to 25 gives that line the range 0 to 10.
        if (selFrom < selTo && selFrom < line.start + line.length && selTo > line.start) {
            QTextCharFormat format;
            format.setBackground(pal.brush(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
            format.setForeground(pal.brush(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::HighlightedText));
            const int from = std::max(selFrom, line.start) - line.start;
            const int to = std::min(selTo, line.start + line.length) - line.start;
            selections.append({from, to - from, format});
        }
        const QPointF origin = lineOrigin(i);
        layout.draw(&painter, origin, selections);
        if (showCaret && i == caretLine) {
            const int inLine = cursor_ - line.start + (preedit_.isEmpty() ? 0 : preeditCursor_);
            layout.drawCursor(&painter, origin, inLine, 1);
        }
    }
    keepShapedOnShow();
}

// ---- accessibility ---------------------------------------------------------------------------

namespace {

// What a screen reader reads of the field: an editable text with its name and its text.
class WrappingTextEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit WrappingTextEditAccessible(WrappingTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    WrappingTextEdit* edit() const { return static_cast<WrappingTextEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a bare pointer that the caller turns back into the interface type. With
        // several base classes their addresses differ, so the cast to the right base must happen
        // here.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return edit()->toPlainText();
        // A field without a name of its own is announced by its hint, so that it is not read as a
        // nameless text field.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return edit()->placeholderText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        // Takes the same way as setPlainText() from code, so the undo steps are lost as well.
        edit()->setPlainText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        s.readOnly = !widget()->isEnabled();
        return s;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // The field has one selection at most, so any other index is answered with an empty range.
        if (index != 0 || !edit()->hasSelection()) return;
        *start = std::min(edit()->cursorPosition(), edit()->anchorPosition());
        *end = std::max(edit()->cursorPosition(), edit()->anchorPosition());
    }
    int selectionCount() const override { return edit()->hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { edit()->setSelection(start, end); }
    void removeSelection(int index) override
    {
        // Placing the caret where it already stands gathers the anchor to it, which removes the
        // selection and leaves the text alone.
        if (index == 0) edit()->setCursorPosition(edit()->cursorPosition());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0) edit()->setSelection(start, end);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->toPlainText().mid(start, end - start); }
    int characterCount() const override { return int(edit()->toPlainText().size()); }
    QRect characterRect(int offset) const override
    {
        // The caret's place before `offset`, a character wide.
        const QRect caret = edit()->positionRect(offset);
        // Screen readers work in screen coordinates, whereas positionRect() counts from the
        // viewport's corner.
        const QPoint global = edit()->viewport()->mapToGlobal(caret.topLeft());
        return {global, QSize(QFontMetrics(edit()->font()).averageCharWidth(), caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->positionAt(edit()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        // The text has no formatting, so it is reported as one run from start to end without
        // attributes.
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override
    {
        // Selecting first and then inserting nothing sends the removal through replace(), so it
        // can be undone and is signalled like a person's edit.
        edit()->setSelection(start, end);
        edit()->insertPlainText(QString());
    }
    void insertText(int offset, const QString& text) override
    {
        // Setting the caret drops any selection, which the insertion would otherwise replace.
        edit()->setCursorPosition(offset);
        edit()->insertPlainText(text);
    }
    void replaceText(int start, int end, const QString& text) override
    {
        edit()->setSelection(start, end);
        edit()->insertPlainText(text);
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    // Qt asks an installed factory about objects of other classes too; null leaves those to the
    // next factory.
    if (auto* edit = qobject_cast<WrappingTextEdit*>(object)) return new WrappingTextEditAccessible(edit);
    return nullptr;
}

}  // namespace

}  // namespace orvo
