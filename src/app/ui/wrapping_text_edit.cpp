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

// Blanks, digits and marks: they take the script (and so the font) of the letters around them.
bool isContextual(QChar c) { return c.script() == QChar::Script_Common || c.script() == QChar::Script_Inherited; }

bool isBlank(QChar c) { return c != u'\n' && (c == u' ' || c == u'\t' || c.isSpace()); }

// Qt's own words for a text field's menu, translated by Qt's catalogue, without their shortcut
// marks (the application's menus draw an "&" as it is).
QString qtText(const char* text) { return QCoreApplication::translate("QWidgetTextControl", text).remove(u'&'); }

QAccessibleInterface* accessibleFor(const QString&, QObject* object);

}  // namespace

WrappingTextEdit::WrappingTextEdit(QWidget* parent) : QAbstractScrollArea(parent)
{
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
    rewrapAll();
}

WrappingTextEdit::~WrappingTextEdit() = default;

// ---- the text --------------------------------------------------------------------------------

void WrappingTextEdit::setPlainText(const QString& text)
{
    preedit_.clear();
    preeditFormats_.clear();
    const bool changed = text != text_;
    const QString removed = text_;
    text_ = text;
    cursor_ = anchor_ = int(text_.size());
    goalX_ = -1;
    undo_.clear();
    undoDone_ = 0;
    words_.clear();
    resegment(0, int(text_.size()));
    rewrapAll();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, removed, text_);
        QAccessible::updateAccessibility(&event);
    }
    if (changed) emit textChanged();
    notifyCursor();
}

void WrappingTextEdit::insertPlainText(const QString& text) { replaceSelection(text); }

QString WrappingTextEdit::selectedText() const
{
    const int from = std::min(cursor_, anchor_);
    return text_.mid(from, std::abs(cursor_ - anchor_));
}

void WrappingTextEdit::setSelection(int anchor, int position)
{
    const int size = int(text_.size());
    anchor_ = std::clamp(anchor, 0, size);
    cursor_ = std::clamp(position, 0, size);
    if (undoDone_ > 0) undo_[size_t(undoDone_ - 1)].typing = false;
    if (hasSelection() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    notifyCursor();
}

void WrappingTextEdit::setCursorPosition(int position, bool keepAnchor) { moveTo(position, keepAnchor); }

void WrappingTextEdit::setPlaceholderText(const QString& text)
{
    if (placeholder_ == text) return;
    placeholder_ = text;
    if (text_.isEmpty()) viewport()->update();
}

void WrappingTextEdit::setGrowLines(int lines)
{
    growLines_ = lines;
    fit();
}

void WrappingTextEdit::replaceSelection(const QString& text, bool typing)
{
    const int from = std::min(cursor_, anchor_);
    replace(from, std::abs(cursor_ - anchor_), text, typing);
}

void WrappingTextEdit::replace(int position, int length, const QString& inserted, bool typing, bool recordUndo)
{
    position = std::clamp(position, 0, int(text_.size()));
    length = std::clamp(length, 0, int(text_.size()) - position);
    QString text = inserted;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    if (length == 0 && text.isEmpty()) return;
    const QString removed = text_.mid(position, length);
    if (recordUndo) {
        undo_.resize(undoDone_);
        Edit* last = undo_.empty() ? nullptr : &undo_.back();
        // Keys typed one after another undo together.
        if (typing && length == 0 && last && last->typing && last->position + last->inserted.size() == position && !text.contains(u'\n')) {
            last->inserted += text;
        } else {
            undo_.push_back({position, removed, text, cursor_, anchor_, typing && length == 0});
        }
        undoDone_ = int(undo_.size());
    }

    // The words the change touches, with one on each side (a removed blank joins two words, and a
    // break opportunity depends on the letters around it), are cut again; the others keep their
    // advances and move.
    const int delta = int(text.size()) - length;
    int first = 0;
    int last = -1;
    if (!words_.empty()) {
        first = std::max(0, wordAt(position) - 1);
        last = std::min(int(words_.size()) - 1, wordAt(position + length) + 1);
    }
    const int regionStart = words_.empty() ? 0 : words_[first].start;
    const int regionEnd = words_.empty() ? 0 : words_[last].start + words_[last].length;
    // The words cut again whose letters did not change keep their advances.
    const std::vector<Word> keptWords(words_.begin() + first, words_.begin() + last + 1);
    std::vector<std::pair<QString, const Word*>> kept;
    for (const Word& w : keptWords) kept.emplace_back(text_.mid(w.start, w.length), &w);
    reuse_ = &kept;
    const auto forget = qScopeGuard([this] { reuse_ = nullptr; });
    text_.replace(position, length, text);
    for (size_t i = size_t(last + 1); i < words_.size(); ++i) words_[i].start += delta;
    const int firstLine = words_.empty() ? 0 : lineOf(regionStart);
    words_.erase(words_.begin() + first, words_.begin() + last + 1);
    const size_t before = words_.size();
    resegment(regionStart, regionEnd + delta);
    const size_t added = words_.size() - before;
    // resegment() appends; the new words belong where the old ones were.
    std::rotate(words_.begin() + first, words_.end() - qsizetype(added), words_.end());
    rewrap(std::max(0, firstLine - 1));

    cursor_ = anchor_ = position + int(text.size());
    goalX_ = -1;
    if (QAccessible::isActive()) {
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
    const Edit edit = undo_[--undoDone_];
    replace(edit.position, int(edit.inserted.size()), edit.removed, false, false);
    anchor_ = edit.anchorBefore;
    cursor_ = edit.cursorBefore;
    notifyCursor();
}

void WrappingTextEdit::redo()
{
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

void WrappingTextEdit::selectAll() { setSelection(0, int(text_.size())); }

// ---- words and lines -------------------------------------------------------------------------

// Cuts text_[from, to) (which starts and ends at break opportunities) into words, appended to words_.
void WrappingTextEdit::resegment(int from, int to)
{
    if (from >= to) return;
    const QStringView region = QStringView(text_).mid(from, to - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, region.data(), int(region.size()));
    int start = 0;
    while (start < region.size()) {
        // The next break opportunity; a line break ends a word whatever follows it.
        int end = int(finder.toNextBoundary());
        if (end < 0) end = int(region.size());
        const int newline = int(region.mid(start, end - start).indexOf(u'\n'));
        if (newline >= 0) end = start + newline + 1;
        finder.setPosition(end);
        words_.push_back(measure(from + start, end - start));
        start = end;
    }
}

WrappingTextEdit::Word WrappingTextEdit::measure(int start, int length) const
{
    Word word;
    word.start = start;
    word.length = length;
    int letters = length;
    if (letters > 0 && text_.at(start + letters - 1) == u'\n') {
        word.breaksLine = true;
        --letters;
    }
    while (letters > 0 && isBlank(text_.at(start + letters - 1))) --letters;
    word.spaces = length - letters;
    const int blanks = word.spaces - (word.breaksLine ? 1 : 0);
    if (letters + blanks == 0) return word;
    // A word cut again as it was, whose width does not hang on the letters before it.
    if (reuse_ && !isContextual(text_.at(start))) {
        const QStringView own = QStringView(text_).mid(start, length);
        for (const auto& [text, known] : *reuse_) {
            if (text != own) continue;
            word.width = known->width;
            word.spaceWidth = known->spaceWidth;
            word.pieces = known->pieces;
            word.piecesWidth = known->piecesWidth;
            word.piecesIndent = known->piecesIndent;
            return word;
        }
    }
    // Measured as the line shapes it: blanks and digits take the script (and so the font) of the
    // letters before them, so the word is measured with its blanks and after the last letter of a
    // script before it.
    const QFontMetricsF metrics(font());
    // At a paragraph's start they take the script of the first letter after them.
    QString before;
    QString after;
    const auto common = isContextual;
    if (common(text_.at(start))) {
        bool paragraphStart = true;
        for (int i = start - 1; i >= std::max(0, start - 64) && text_.at(i) != u'\n'; --i) {
            const QChar c = text_.at(i);
            if (c.isSurrogate() || common(c)) continue;
            before = QString(c);
            paragraphStart = false;
            break;
        }
        for (int i = start - 1; paragraphStart && i >= 0 && text_.at(i) != u'\n'; --i) paragraphStart = common(text_.at(i));
        const int end = std::min(int(text_.size()), start + length + 64);
        for (int i = start; paragraphStart && i < end && text_.at(i) != u'\n'; ++i) {
            const QChar c = text_.at(i);
            if (c.isSurrogate() || common(c)) continue;
            if (i >= start + letters + blanks) after = QString(c);
            break;
        }
    }
    const qreal context = metrics.horizontalAdvance(before) + metrics.horizontalAdvance(after);
    word.width = letters > 0 ? metrics.horizontalAdvance(before + text_.mid(start, letters) + after) - context : 0;
    word.spaceWidth = blanks > 0 ? metrics.horizontalAdvance(before + text_.mid(start, letters + blanks) + after) - context - word.width : 0;
    return word;
}

// The pieces of a word wider than a line, cut where the text layout cuts it.
void WrappingTextEdit::ensurePieces(Word& word, qreal width, qreal indent) const
{
    if (word.piecesWidth == width && word.piecesIndent == indent && !word.pieces.empty()) return;
    word.pieces.clear();
    word.piecesWidth = width;
    word.piecesIndent = indent;
    const int letters = word.length - word.spaces;
    QTextLayout layout(text_.mid(word.start, letters), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // The first piece goes after the blanks that start its line.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(word.pieces.empty() ? std::max<qreal>(1, width - indent) : width);
        word.pieces.emplace_back(line.textLength(), line.naturalTextWidth());
    }
    if (word.pieces.empty()) word.pieces.emplace_back(word.length - word.spaces, word.width);
    layout.endLayout();
}

qreal WrappingTextEdit::textWidth() const { return std::max(1, viewport()->width() - 2 * kSideMargin); }

void WrappingTextEdit::rewrapAll()
{
    lines_.clear();
    rewrap(0);
}

// Lays the lines out again from `fromLine` on (the lines before it hold): greedy, from the kept
// advances of the words.
void WrappingTextEdit::rewrap(int fromLine)
{
    const qreal width = textWidth();
    if (width != wrappedWidth_) {
        wrappedWidth_ = width;
        fromLine = 0;
    }
    // A line that starts inside a word (a piece of a long one) is laid out from the word's start.
    fromLine = std::min(fromLine, int(lines_.size()));
    while (fromLine > 0 && fromLine < int(lines_.size())) {
        const int start = lines_[fromLine].start;
        const int w = wordAt(start);
        if (w >= int(words_.size()) || words_[w].start == start) break;
        --fromLine;
    }
    int position = fromLine < int(lines_.size()) ? lines_[size_t(fromLine)].start : 0;
    // The direction is its paragraph's (the change may have given the paragraph its first letter).
    int paragraph = fromLine;
    while (paragraph > 0 && !lines_[size_t(paragraph - 1)].endsParagraph) --paragraph;
    bool rightToLeft = paragraphRightToLeft(paragraph < int(lines_.size()) ? lines_[size_t(paragraph)].start : 0);
    for (int i = paragraph; i < fromLine; ++i) lines_[size_t(i)].rightToLeft = rightToLeft;
    lines_.resize(fromLine);
    int w = words_.empty() ? 0 : wordAt(position);
    if (w < int(words_.size()) && words_[w].start != position) position = words_[w].start;

    int lineStart = position;
    qreal x = 0;
    bool filled = false;
    const auto close = [&](int end, bool paragraphEnd) {
        lines_.push_back({lineStart, end - lineStart, paragraphEnd, rightToLeft});
        lineStart = end;
        x = 0;
        filled = false;
        if (paragraphEnd) rightToLeft = paragraphRightToLeft(end);
    };
    // `filled`: the line has letters (blanks alone at its start do not make a word wrap to the
    // next line; a word that does not fit after them is cut anywhere, as the text layout cuts it).
    for (; w < int(words_.size()); ++w) {
        Word& word = words_[w];
        if (filled && x + word.width > width) close(word.start, false);
        if (word.width > 0 && x + word.width > width) {
            ensurePieces(word, width, x);
            int at = word.start;
            for (size_t p = 0; p + 1 < word.pieces.size(); ++p) {
                at += word.pieces[p].first;
                close(at, false);
            }
            x = word.pieces.back().second + word.spaceWidth;
            filled = true;
        } else {
            x += word.width + word.spaceWidth;
            filled = filled || word.length > word.spaces;
        }
        if (word.breaksLine) close(word.start + word.length, true);
    }
    close(int(text_.size()), false);
    updateScrollBar();
    fit();
    viewport()->update();
}

int WrappingTextEdit::wordAt(int position) const
{
    // The last word that starts at or before `position`.
    const auto after = std::upper_bound(words_.cbegin(), words_.cend(), position, [](int p, const Word& w) { return p < w.start; });
    return std::max(0, int(after - words_.cbegin()) - 1);
}

int WrappingTextEdit::lineOf(int position) const
{
    // A paragraph's line holds its line break, so the place before the break is that line's.
    const auto after = std::upper_bound(lines_.cbegin(), lines_.cend(), position, [](int p, const Line& l) { return p < l.start; });
    return std::max(0, int(after - lines_.cbegin()) - 1);
}

// Whether the first letter with a direction from `start` on (within its paragraph, or through the
// whole text) reads right to left; none: the window's direction.
bool WrappingTextEdit::firstLetterRightToLeft(int start, bool paragraphOnly) const
{
    for (int i = start; i < text_.size(); ++i) {
        const QChar c = text_.at(i);
        if (paragraphOnly && c == u'\n') break;
        const QChar::Direction d = c.direction();
        if (d == QChar::DirL) return false;
        if (d == QChar::DirR || d == QChar::DirAL) return true;
    }
    return layoutDirection() == Qt::RightToLeft;
}

bool WrappingTextEdit::paragraphRightToLeft(int start) const { return firstLetterRightToLeft(start, true); }

// The text starts from the edge of the direction of its first paragraph that has letters (an English
// message in the Arabic window starts on the left), the window's when it has none.
Qt::Alignment WrappingTextEdit::textEdge() const
{
    return Qt::AlignAbsolute | (firstLetterRightToLeft(0, false) ? Qt::AlignRight : Qt::AlignLeft);
}

QList<int> WrappingTextEdit::lineStarts() const
{
    QList<int> starts;
    starts.reserve(qsizetype(lines_.size()));
    for (const Line& line : lines_) starts.append(line.start);
    return starts;
}

// ---- places ----------------------------------------------------------------------------------

void WrappingTextEdit::layLine(QTextLayout& layout, int index, bool withPreedit) const
{
    const Line& line = lines_[size_t(index)];
    layout.setFont(font());
    layout.setText(text_.mid(line.start, line.length - (line.endsParagraph ? 1 : 0)));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(line.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(textEdge());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    if (withPreedit && !preedit_.isEmpty() && index == lineOf(cursor_)) {
        layout.setPreeditArea(cursor_ - line.start, preedit_);
        QList<QTextLayout::FormatRange> formats = preeditFormats_;
        for (QTextLayout::FormatRange& f : formats) f.start += cursor_ - line.start;
        layout.setFormats(formats);
    }
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setLineWidth(textWidth());
    textLine.setPosition(QPointF(0, 0));
    layout.endLayout();
}

QPointF WrappingTextEdit::lineOrigin(int line) const
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    return {qreal(kSideMargin), qreal(kTopMargin + line * spacing - verticalScrollBar()->value())};
}

qreal WrappingTextEdit::cursorX(int position) const
{
    const int line = lineOf(position);
    QTextLayout layout;
    layLine(layout, line, false);
    return lineOrigin(line).x() + layout.lineAt(0).cursorToX(position - lines_[size_t(line)].start);
}

int WrappingTextEdit::positionInLine(int line, qreal x) const
{
    QTextLayout layout;
    layLine(layout, line, false);
    const Line& l = lines_[size_t(line)];
    int at = layout.lineAt(0).xToCursor(x - kSideMargin);
    // A wrapped line's end is the next line's start: the caret stays on this line before its last
    // character's trailing blank.
    const int end = l.length - (l.endsParagraph ? 1 : 0);
    if (at >= end && line + 1 < int(lines_.size()) && !l.endsParagraph && end > 0) at = end - 1;
    return l.start + std::clamp(at, 0, end);
}

int WrappingTextEdit::positionAt(QPoint point) const
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    const int y = point.y() - kTopMargin + verticalScrollBar()->value();
    const int line = std::clamp(y < 0 ? 0 : y / spacing, 0, int(lines_.size()) - 1);
    return positionInLine(line, point.x());
}

QRect WrappingTextEdit::cursorRect() const { return positionRect(cursor_, true); }

QRect WrappingTextEdit::positionRect(int position, bool withPreedit) const
{
    position = std::clamp(position, 0, int(text_.size()));
    const int line = lineOf(position);
    const bool preedit = withPreedit && position == cursor_ && !preedit_.isEmpty();
    QTextLayout layout;
    layLine(layout, line, preedit);
    const QPointF origin = lineOrigin(line);
    const int inLine = position - lines_[size_t(line)].start + (preedit ? preeditCursor_ : 0);
    const qreal x = origin.x() + layout.lineAt(0).cursorToX(inLine);
    return QRectF(x, origin.y(), 1, QFontMetrics(font()).lineSpacing()).toAlignedRect();
}

void WrappingTextEdit::ensureCursorVisible()
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    const int top = kTopMargin + lineOf(cursor_) * spacing;
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value()) bar->setValue(top - kTopMargin);
    else if (top + spacing > bar->value() + viewport()->height()) bar->setValue(top + spacing + kTopMargin - viewport()->height());
}

void WrappingTextEdit::updateScrollBar()
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    const int content = int(lines_.size()) * spacing + 2 * kTopMargin;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(spacing);
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, content - viewport()->height()));
}

// Until the text outgrows growLines_ lines the field grows instead: no scroll bar (the field's
// padding would otherwise leave a sliver of one beside a single line).
void WrappingTextEdit::fit()
{
    if (growLines_ <= 0) return;
    const int spacing = QFontMetrics(font()).lineSpacing();
    const int written = int(lines_.size());
    const int lines = std::clamp(written, 1, growLines_);
    const int frame = height() - viewport()->height();
    const int wanted = lines * spacing + 2 * kTopMargin + std::max(0, frame);
    setVerticalScrollBarPolicy(written > growLines_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (height() != wanted) setFixedHeight(wanted);
}

int WrappingTextEdit::nextPosition(int position) const
{
    if (position >= text_.size()) return int(text_.size());
    const int window = std::min<int>(64, int(text_.size()) - position);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + position, window);
    const int step = int(finder.toNextBoundary());
    return position + (step > 0 ? step : 1);
}

int WrappingTextEdit::previousPosition(int position) const
{
    if (position <= 0) return 0;
    const int from = std::max(0, position - 64);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + from, position - from);
    finder.toEnd();
    const int step = int(finder.toPreviousBoundary());
    return step >= 0 && from + step < position ? from + step : position - 1;
}

// The start of the next word (or the paragraph's end before it).
int WrappingTextEdit::nextWord(int position) const
{
    const int size = int(text_.size());
    int i = position;
    if (i < size && text_.at(i) == u'\n') return i + 1;
    while (i < size && !text_.at(i).isSpace()) ++i;
    while (i < size && isBlank(text_.at(i))) ++i;
    return i;
}

int WrappingTextEdit::previousWord(int position) const
{
    int i = position;
    if (i > 0 && text_.at(i - 1) == u'\n') return i - 1;
    while (i > 0 && isBlank(text_.at(i - 1))) --i;
    while (i > 0 && !text_.at(i - 1).isSpace()) --i;
    return i;
}

void WrappingTextEdit::selectWordAt(int position)
{
    const int size = int(text_.size());
    const auto inWord = [this](int i) { return text_.at(i).isLetterOrNumber() || text_.at(i) == u'_' || text_.at(i).isMark(); };
    int start = std::clamp(position, 0, size);
    int end = start;
    if (start < size && inWord(start)) {
        while (start > 0 && inWord(start - 1)) --start;
        while (end < size && inWord(end)) ++end;
    } else if (start > 0 && inWord(start - 1)) {
        while (start > 0 && inWord(start - 1)) --start;
    } else if (start < size && text_.at(start) != u'\n') {
        end = nextPosition(start);
    }
    doubleClickWordStart_ = start;
    doubleClickWordEnd_ = end;
    setSelection(start, end);
}

void WrappingTextEdit::moveTo(int position, bool keepAnchor)
{
    position = std::clamp(position, 0, int(text_.size()));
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
    caretShown_ = true;
    if (blinkTimer_) killTimer(blinkTimer_);
    blinkTimer_ = 0;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && isEnabled() && flash > 0) blinkTimer_ = startTimer(flash / 2);
}

// ---- events ----------------------------------------------------------------------------------

bool WrappingTextEdit::event(QEvent* event)
{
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
        if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            event->accept();
            return true;
        }
        if (key->key() == Qt::Key_Backspace && !(key->modifiers() & ~Qt::ShiftModifier)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool WrappingTextEdit::handleStandardKey(QKeyEvent* e)
{
    const int size = int(text_.size());
    const auto vertical = [&](int lines, bool keep) {
        if (goalX_ < 0) goalX_ = cursorX(cursor_);
        const qreal goal = goalX_;
        const int line = lineOf(cursor_);
        const int target = line + lines;
        if (target < 0) moveTo(0, keep);
        else if (target >= int(lines_.size())) moveTo(size, keep);
        else moveTo(positionInLine(target, goal), keep);
        goalX_ = goal;
    };
    const int pageLines = std::max(1, viewport()->height() / QFontMetrics(font()).lineSpacing());
    const bool rtl = lines_[size_t(lineOf(cursor_))].rightToLeft;
    const auto lineStart = [&] { return lines_[size_t(lineOf(cursor_))].start; };
    const auto lineEnd = [&] {
        const Line& l = lines_[size_t(lineOf(cursor_))];
        const int end = l.start + l.length;
        return l.endsParagraph ? end - 1 : (end < size ? std::max(l.start, previousPosition(end)) : end);
    };
    // Left and right follow the line's direction: in a right-to-left line Left goes on.
    const auto forwardChar = [&](bool keep) {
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
    int from = cursor_ - 1;
    if (word) from = previousWord(cursor_);
    else if (from > 0 && text_.at(from).isLowSurrogate() && text_.at(from - 1).isHighSurrogate()) --from;
    replace(from, cursor_ - from, QString());
}

void WrappingTextEdit::deleteForward(bool word)
{
    if (hasSelection()) return replaceSelection(QString());
    if (cursor_ >= text_.size()) return;
    const int to = word ? nextWord(cursor_) : nextPosition(cursor_);
    replace(cursor_, to - cursor_, QString());
}

void WrappingTextEdit::keyPressEvent(QKeyEvent* e)
{
    const bool editable = isEnabled();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        if (returnSubmits_ && !(e->modifiers() & Qt::ShiftModifier)) emit returnPressed();
        else if (editable) replaceSelection(u"\n"_s);
        return;
    }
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
    if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() || c == u'\t'; })
        && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && text != u"\t"_s) {
        e->accept();
        replaceSelection(text, true);
        return;
    }
    e->ignore();
}

void WrappingTextEdit::inputMethodEvent(QInputMethodEvent* e)
{
    const bool hadPreedit = !preedit_.isEmpty();
    if (!e->commitString().isEmpty() || e->replacementLength() > 0) {
        const int from = std::min(cursor_, anchor_) + (hasSelection() ? 0 : e->replacementStart());
        const int length = hasSelection() ? std::abs(cursor_ - anchor_) : e->replacementLength();
        replace(from, length, e->commitString(), true);
    }
    preedit_ = e->preeditString();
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
        const int to = std::min(int(text_.size()), cursor_ + 1000);
        const QStringView text(text_);
        const int back = int(text.mid(from, cursor_ - from).lastIndexOf(u'\n'));
        const int ahead = int(text.mid(cursor_, to - cursor_).indexOf(u'\n'));
        return std::pair{back < 0 ? from : from + back + 1, ahead < 0 ? to : cursor_ + ahead};
    };
    switch (query) {
    case Qt::ImEnabled: return isEnabled();
    case Qt::ImCursorRectangle: return cursorRect().translated(viewport()->pos());
    case Qt::ImFont: return font();
    case Qt::ImAnchorRectangle: return cursorRect().translated(viewport()->pos());
    case Qt::ImCursorPosition: return cursor_ - around().first;
    case Qt::ImAnchorPosition: return std::clamp(anchor_ - around().first, 0, around().second - around().first);
    case Qt::ImSurroundingText: {
        const auto [start, end] = around();
        return text_.mid(start, end - start);
    }
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImMaximumTextLength: return QVariant();
    case Qt::ImAbsolutePosition: return cursor_;
    case Qt::ImTextBeforeCursor: return text_.mid(around().first, cursor_ - around().first);
    case Qt::ImTextAfterCursor: return text_.mid(cursor_, around().second - cursor_);
    case Qt::ImHints: return int(inputMethodHints() | Qt::ImhMultiLine);
    case Qt::ImReadOnly: return !isEnabled();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void WrappingTextEdit::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && isEnabled()) {
            moveTo(positionAt(e->position().toPoint()), false);
            const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (!text.isEmpty()) replaceSelection(text);
        }
        return;
    }
    doubleClickWordStart_ = doubleClickWordEnd_ = -1;
    selectingWithMouse_ = true;
    moveTo(positionAt(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
}

void WrappingTextEdit::mouseMoveEvent(QMouseEvent* e)
{
    if (!selectingWithMouse_ || !(e->buttons() & Qt::LeftButton)) return;
    const int at = positionAt(e->position().toPoint());
    if (doubleClickWordStart_ >= 0) {
        // After a double click the selection grows by whole words.
        if (at < doubleClickWordStart_) setSelection(doubleClickWordEnd_, previousWord(std::min(at + 1, int(text_.size()))));
        else setSelection(doubleClickWordStart_, std::max(doubleClickWordEnd_, at < int(text_.size()) && !text_.at(at).isSpace() ? nextWord(at) : at));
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
    selectWordAt(positionAt(e->position().toPoint()));
}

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
    add("Select All", QKeySequence::SelectAll, !text_.isEmpty(), &WrappingTextEdit::selectAll);
    return menu;
}

void WrappingTextEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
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
    selectingWithMouse_ = false;
    viewport()->update();
}

void WrappingTextEdit::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        words_.clear();
        resegment(0, int(text_.size()));
        wrappedWidth_ = -1;
        rewrapAll();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled()) {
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
    if (e->timerId() != blinkTimer_) return QAbstractScrollArea::timerEvent(e);
    caretShown_ = !caretShown_;
    viewport()->update(cursorRect().adjusted(-2, 0, 2, 0));
}

void WrappingTextEdit::scrollContentsBy(int, int) { viewport()->update(); }

void WrappingTextEdit::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    if (textWidth() != wrappedWidth_) rewrap(0);
    else updateScrollBar();
}

QSize WrappingTextEdit::sizeHint() const
{
    const int spacing = QFontMetrics(font()).lineSpacing();
    return {256, spacing * std::max(1, growLines_ > 0 ? 1 : 5) + 2 * kTopMargin + height() - viewport()->height()};
}

QSize WrappingTextEdit::minimumSizeHint() const { return {64, QFontMetrics(font()).lineSpacing() + 2 * kTopMargin}; }

void WrappingTextEdit::paintEvent(QPaintEvent* e)
{
    QPainter painter(viewport());
    const QPalette& pal = palette();
    const int spacing = QFontMetrics(font()).lineSpacing();
    painter.setPen(pal.color(QPalette::Text));
    if (text_.isEmpty() && preedit_.isEmpty() && !placeholder_.isEmpty()) {
        QColor hint = pal.color(QPalette::PlaceholderText);
        painter.setPen(hint);
        QTextLayout layout(placeholder_, font());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(layoutDirection());
        option.setAlignment(Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(textWidth());
        layout.endLayout();
        const QRectF box(lineOrigin(0), QSizeF(textWidth(), spacing));
        painter.save();
        painter.setClipRect(box);
        layout.draw(&painter, lineOrigin(0));
        painter.restore();
    }
    const int scroll = verticalScrollBar()->value();
    const int first = std::max(0, (e->rect().top() + scroll - kTopMargin) / spacing);
    const int last = std::min(int(lines_.size()) - 1, (e->rect().bottom() + scroll - kTopMargin) / spacing);
    const int selFrom = std::min(cursor_, anchor_);
    const int selTo = std::max(cursor_, anchor_);
    const int caretLine = lineOf(cursor_);
    const bool showCaret = hasFocus() && isEnabled() && caretShown_;
    for (int i = first; i <= last; ++i) {
        const Line& line = lines_[size_t(i)];
        QTextLayout layout;
        layLine(layout, i, true);
        QList<QTextLayout::FormatRange> selections;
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
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return edit()->toPlainText();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return edit()->placeholderText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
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
        if (index != 0 || !edit()->hasSelection()) return;
        *start = std::min(edit()->cursorPosition(), edit()->anchorPosition());
        *end = std::max(edit()->cursorPosition(), edit()->anchorPosition());
    }
    int selectionCount() const override { return edit()->hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { edit()->setSelection(start, end); }
    void removeSelection(int index) override
    {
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
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override
    {
        edit()->setSelection(start, end);
        edit()->insertPlainText(QString());
    }
    void insertText(int offset, const QString& text) override
    {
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
    if (auto* edit = qobject_cast<WrappingTextEdit*>(object)) return new WrappingTextEditAccessible(edit);
    return nullptr;
}

}  // namespace

}  // namespace orvo
