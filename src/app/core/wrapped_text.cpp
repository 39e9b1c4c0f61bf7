#include "core/wrapped_text.h"

#include <QFontMetricsF>
#include <QScopeGuard>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace orvo {

namespace {

// Blanks, digits and marks: they take the script (and so the font) of the letters around them.
bool isContextual(QChar c) { return c.script() == QChar::Script_Common || c.script() == QChar::Script_Inherited; }

bool isTrailingBlank(QChar c) { return c != u'\n' && (c == u' ' || c == u'\t' || c.isSpace()); }

// The text layout ends a line after blanks (not after a no-break space) wherever letters follow,
// even where the break opportunities would hold the letters to those before the blanks (a number
// after a blank holds to the number before it, except at a paragraph's start).
bool breaksAfterBlank(QStringView text, qsizetype at)
{
    if (at <= 0 || at >= text.size()) return false;
    const QChar blank = text.at(at - 1);
    const QChar next = text.at(at);
    if (!isTrailingBlank(blank) || blank.decompositionTag() == QChar::NoBreak) return false;
    return !next.isSpace() && !next.isMark() && !next.isLowSurrogate() && next != u'\u200d';
}

// The next place after `from` where a line may break: the finder's, or after blanks.
qsizetype nextBreak(QTextBoundaryFinder& finder, QStringView text, qsizetype from)
{
    finder.setPosition(from);
    qsizetype next = finder.toNextBoundary();
    if (next < 0) next = text.size();
    for (qsizetype at = from + 1; at < next; ++at)
        if (breaksAfterBlank(text, at)) return at;
    return next;
}

}  // namespace

WrappedText::WrappedText()
{
    metricsChanged();
    rewrap(0);
}

qreal WrappedText::advance(const QString& text)
{
    if (text.isEmpty()) return 0;
    if (const auto known = advances_.constFind(text); known != advances_.cend()) return *known;
    if (advances_.size() >= kAdvancesKept) advances_.clear();
    const qreal width = QFontMetricsF(font_).horizontalAdvance(text);
    advances_.insert(text, width);
    return width;
}

void WrappedText::metricsChanged()
{
    advances_.clear();
    const QFontMetricsF metrics(font_);
    averageAdvance_ = std::max<qreal>(1, metrics.averageCharWidth());
    blankAdvance_ = metrics.horizontalAdvance(u' ');
}

void WrappedText::setText(const QString& text)
{
    text_ = text;
    words_.clear();
    estimated_ = 0;
    firstEstimated_ = 0;
    resegment(0, int(text_.size()), true);
    lines_.clear();
    rewrap(0);
}

int WrappedText::replace(int position, int length, const QString& text)
{
    position = std::clamp(position, 0, int(text_.size()));
    length = std::clamp(length, 0, int(text_.size()) - position);
    if (length == 0 && text.isEmpty()) return lineOf(position);

    // The words the change touches, with one on each side (a removed blank joins two words, and a
    // break opportunity depends on the letters around it), are cut again; the others keep their
    // advances and move. [first, end) are those words' indices (none while the text is empty).
    const int delta = int(text.size()) - length;
    int first = 0;
    int end = 0;
    if (!words_.empty()) {
        first = std::max(0, wordAt(position) - 1);
        end = std::min(int(words_.size()), wordAt(position + length) + 2);
    }
    const int regionStart = end > first ? words_[size_t(first)].start : 0;
    int regionEnd = (end > first ? words_[size_t(end - 1)].start + words_[size_t(end - 1)].length : 0) + delta;
    // The words cut again whose letters did not change keep their advances.
    std::vector<Word> keptWords(words_.begin() + first, words_.begin() + end);
    std::vector<QString> keptTexts;
    for (const Word& w : keptWords) keptTexts.push_back(text_.mid(w.start, w.length));

    text_.replace(position, length, text);
    for (size_t i = size_t(end); i < words_.size(); ++i) words_[i].start += delta;
    // The words after the region stay as they are only from where the changed text still breaks
    // before one of them, and not within it, as it did (whether a blank lets a line break hangs
    // on the letters before it); until then the region takes them in.
    while (end < int(words_.size())) {
        const Word& next = words_[size_t(end)];
        if (wordsResumeAt(next.start, next.start + next.length)) break;
        keptWords.push_back(next);
        keptTexts.push_back(text_.mid(next.start, next.length));
        regionEnd = next.start + next.length;
        ++end;
    }
    std::vector<std::pair<QString, const Word*>> kept;
    kept.reserve(keptWords.size());
    for (size_t i = 0; i < keptWords.size(); ++i) kept.emplace_back(keptTexts[i], &keptWords[i]);
    reuse_ = &kept;
    const auto forget = qScopeGuard([this] { reuse_ = nullptr; });
    const int firstLine = lineOf(regionStart);
    for (const Word& w : keptWords) estimated_ -= w.estimated ? 1 : 0;
    words_.erase(words_.begin() + first, words_.begin() + end);
    const size_t before = words_.size();
    resegment(regionStart, regionEnd, true);
    const size_t added = words_.size() - before;
    // resegment() appends; the new words belong where the old ones were.
    std::rotate(words_.begin() + first, words_.end() - qsizetype(added), words_.end());
    firstEstimated_ = std::min(firstEstimated_, first);
    measureAgainAround(first, first + int(added), regionEnd);
    const int from = std::max(0, firstLine - 1);
    rewrap(from);
    return from;
}

QList<int> WrappedText::lineStarts() const
{
    QList<int> starts;
    starts.reserve(qsizetype(lines_.size()));
    for (const Line& line : lines_) starts.append(line.start);
    return starts;
}

bool WrappedText::setFont(const QFont& font)
{
    if (font == font_) return false;
    const qreal oldAverage = averageAdvance_;
    font_ = font;
    metricsChanged();
    const qreal scale = averageAdvance_ / oldAverage;
    // A short text is measured at once; a long one keeps its advances scaled to the new font until
    // measured.
    const bool estimate = words_.size() > size_t(kMeasureAtOnce);
    for (Word& word : words_) {
        word.pieces.clear();
        word.piecesWidth = -1;
        if (!estimate) {
            measure(word);
            continue;
        }
        if (!word.estimated) ++estimated_;
        word.estimated = true;
        word.width *= scale;
        word.spaceWidth *= scale;
    }
    firstEstimated_ = 0;
    rewrap(0);
    return true;
}

void WrappedText::setWidth(qreal width)
{
    width = std::max<qreal>(1, width);
    if (width == width_) return;
    width_ = width;
    rewrap(0);
}

void WrappedText::setRightToLeft(bool rightToLeft)
{
    if (rightToLeft == rightToLeft_) return;
    rightToLeft_ = rightToLeft;
    rewrap(0);
}

// ---- words -----------------------------------------------------------------------------------

int WrappedText::paragraphStart(int position) const
{
    while (position > 0 && text_.at(position - 1) != u'\n') --position;
    return position;
}

bool WrappedText::wordsResumeAt(int position, int nextWordEnd) const
{
    const int context = paragraphStart(position);
    const int to = std::min(int(text_.size()), nextWordEnd + 1);
    if (position <= context || position >= to) return true;
    const QStringView span = QStringView(text_).mid(context, to - context);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, span.data(), int(span.size()));
    finder.setPosition(position - context);
    if (!finder.isAtBoundary() && !breaksAfterBlank(span, position - context)) return false;
    return context + nextBreak(finder, span, position - context) >= nextWordEnd;
}

void WrappedText::resegment(int from, int to, bool estimate)
{
    if (from >= to) return;
    // From the paragraph's start: the break opportunities hang on the letters before them.
    const int context = paragraphStart(from);
    const QStringView region = QStringView(text_).mid(context, to - context);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, region.data(), int(region.size()));
    std::vector<std::pair<int, int>> cuts;
    int start = from - context;
    while (start < region.size()) {
        // The next break opportunity; a line break ends a word whatever follows it.
        int next = int(nextBreak(finder, region, start));
        const int newline = int(region.mid(start, next - start).indexOf(u'\n'));
        if (newline >= 0) next = start + newline + 1;
        cuts.emplace_back(context + start, next - start);
        start = next;
    }
    estimate = estimate && cuts.size() > size_t(kMeasureAtOnce);
    // (Grown as a vector grows: reserving what each change adds would copy every word at each key.)
    for (const auto& [at, length] : cuts) words_.push_back(cut(at, length, estimate));
}

WrappedText::Word WrappedText::cut(int start, int length, bool estimate)
{
    Word word;
    word.start = start;
    word.length = length;
    int letters = length;
    if (letters > 0 && text_.at(start + letters - 1) == u'\n') {
        word.breaksLine = true;
        --letters;
    }
    while (letters > 0 && isTrailingBlank(text_.at(start + letters - 1))) --letters;
    word.spaces = length - letters;
    const int blanks = word.spaces - (word.breaksLine ? 1 : 0);
    if (letters + blanks == 0) return word;
    // A word cut again as it was, whose width does not hang on the letters before it.
    if (reuse_ && !isContextual(text_.at(start))) {
        const QStringView own = QStringView(text_).mid(start, length);
        for (const auto& [text, known] : *reuse_) {
            if (text != own) continue;
            word.estimated = known->estimated;
            word.width = known->width;
            word.spaceWidth = known->spaceWidth;
            word.pieces = known->pieces;
            word.piecesWidth = known->piecesWidth;
            word.piecesIndent = known->piecesIndent;
            estimated_ += word.estimated ? 1 : 0;
            return word;
        }
    }
    if (estimate) {
        word.estimated = true;
        word.width = letters * averageAdvance_;
        word.spaceWidth = blanks * blankAdvance_;
        ++estimated_;
        return word;
    }
    measure(word);
    return word;
}

// The word's advances in the font, measured as the line shapes it: blanks and digits take the
// script (and so the font) of the letters before them, so the word is measured with its blanks and
// after the last letter of a script before it; at a paragraph's start they take the script of the
// first letter after them.
void WrappedText::measure(Word& word)
{
    if (word.estimated) --estimated_;
    word.estimated = false;
    word.pieces.clear();
    word.piecesWidth = -1;
    const int start = word.start;
    const int length = word.length;
    const int letters = length - word.spaces;
    const int blanks = word.spaces - (word.breaksLine ? 1 : 0);
    word.width = 0;
    word.spaceWidth = 0;
    if (letters + blanks == 0) return;
    ++measurements_;
    QString before;
    QString after;
    const auto common = isContextual;
    if (common(text_.at(start))) {
        for (int i = start - 1; i >= std::max(0, start - kContextReach) && text_.at(i) != u'\n'; --i) {
            const QChar c = text_.at(i);
            if (c.isSurrogate() || common(c)) continue;
            before = QString(c);
            break;
        }
        // No letter just before: the first letter after it, within reach, when the word is at its
        // paragraph's start (looked back for only then: a paragraph of thousands of digits or
        // emoji measures each word without going back through all of it).
        const int end = std::min(int(text_.size()), start + length + kContextReach);
        for (int i = start; before.isEmpty() && i < end && text_.at(i) != u'\n'; ++i) {
            const QChar c = text_.at(i);
            if (c.isSurrogate() || common(c)) continue;
            if (i >= start + letters + blanks && atParagraphStart(start)) after = QString(c);
            break;
        }
    }
    const qreal context = advance(before) + advance(after);
    word.width = letters > 0 ? advance(before + text_.mid(start, letters) + after) - context : 0;
    word.spaceWidth = blanks > 0 ? advance(before + text_.mid(start, letters + blanks) + after) - context - word.width : 0;
}

bool WrappedText::atParagraphStart(int position) const
{
    for (int i = position - 1; i >= 0 && text_.at(i) != u'\n'; --i)
        if (!isContextual(text_.at(i))) return false;
    return true;
}

// Blanks and digits take the script of the letters before them (or at a paragraph's start of the
// first after them, see measure()): the measured words around the changed ones [first, end) (which
// end at `regionEnd`) whose context the change may have given or taken a letter are measured again.
// Only those within measure()'s reach of the change, or of the first letter after it (a word at
// the paragraph's start measured with it may no longer be at the start), can have changed: a
// paragraph of thousands of digits or emoji measures a few words again at each key, not all.
void WrappedText::measureAgainAround(int first, int end, int regionEnd)
{
    const auto strong = [](QChar c) { return !c.isSurrogate() && !isContextual(c); };
    // After: until a letter or a line break, or a script other than the common one past the reach
    // of measure()'s look back.
    int nextLetter = regionEnd;
    while (nextLetter < int(text_.size()) && text_.at(nextLetter) != u'\n' && !strong(text_.at(nextLetter))) ++nextLetter;
    const bool letterAfter = nextLetter < int(text_.size()) && text_.at(nextLetter) != u'\n';
    bool otherSeen = false;
    for (int w = end; w < int(words_.size()); ++w) {
        Word& word = words_[size_t(w)];
        if (otherSeen && word.start - kContextReach >= regionEnd) break;
        const bool inReach = word.start - kContextReach < regionEnd || (letterAfter && word.start + word.length + kContextReach > nextLetter);
        if (!word.estimated && inReach && isContextual(text_.at(word.start))) measure(word);
        bool stop = false;
        for (int i = word.start; i < word.start + word.length && !stop; ++i) {
            const QChar c = text_.at(i);
            stop = c == u'\n' || strong(c);
            otherSeen = otherSeen || !isContextual(c);
        }
        if (stop) break;
    }
    // Before: the words of a paragraph's start without a letter up to the change, whose look
    // ahead reaches it.
    if (first == 0 && end == 0) return;
    const int regionStart = first < int(words_.size()) ? words_[size_t(first)].start : int(text_.size());
    const int paragraph = paragraphStart(regionStart);
    for (int i = paragraph; i < regionStart; ++i)
        if (strong(text_.at(i))) return;
    for (int w = first - 1; w >= 0 && words_[size_t(w)].start >= paragraph; --w) {
        Word& word = words_[size_t(w)];
        if (word.start + word.length + kContextReach <= regionStart) break;
        if (!word.estimated && isContextual(text_.at(word.start))) measure(word);
    }
}

// The pieces of a word wider than a line, cut where the text layout cuts it.
void WrappedText::ensurePieces(Word& word, qreal width, qreal indent)
{
    if (word.piecesWidth == width && word.piecesIndent == indent && !word.pieces.empty()) return;
    word.pieces.clear();
    word.piecesWidth = width;
    word.piecesIndent = indent;
    const int letters = word.length - word.spaces;
    QTextLayout layout(text_.mid(word.start, letters), font_);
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

int WrappedText::wordAt(int position) const
{
    // The last word that starts at or before `position`.
    const auto after = std::upper_bound(words_.cbegin(), words_.cend(), position, [](int p, const Word& w) { return p < w.start; });
    return std::max(0, int(after - words_.cbegin()) - 1);
}

// ---- measuring later -------------------------------------------------------------------------

bool WrappedText::measureLines(int first, int last)
{
    bool changed = false;
    first = std::max(0, first);
    while (estimated_ > 0 && first < int(lines_.size())) {
        const int lastLine = std::clamp(last, first, int(lines_.size()) - 1);
        const int to = lines_[size_t(lastLine)].start + lines_[size_t(lastLine)].length;
        int measured = -1;
        for (int w = wordAt(lines_[size_t(first)].start); w < int(words_.size()) && words_[size_t(w)].start < to; ++w) {
            if (!words_[size_t(w)].estimated) continue;
            measure(words_[size_t(w)]);
            if (measured < 0) measured = w;
        }
        if (measured < 0) break;
        // (Its new advance may let it go back to the line before.)
        rewrap(lineOf(words_[size_t(measured)].start) - 1);
        changed = true;
    }
    return changed;
}

bool WrappedText::measureSome(QDeadlineTimer deadline)
{
    int measured = -1;
    for (int pass = 0; pass < 2 && measured < 0 && estimated_ > 0; ++pass) {
        if (pass == 1) firstEstimated_ = 0;  // (the hint passed one: look from the start)
        for (int w = firstEstimated_; w < int(words_.size()) && estimated_ > 0; ++w) {
            firstEstimated_ = w;
            if (!words_[size_t(w)].estimated) continue;
            measure(words_[size_t(w)]);
            if (measured < 0) measured = w;
            if (deadline.hasExpired()) break;
        }
    }
    if (estimated_ == 0) firstEstimated_ = int(words_.size());
    if (measured < 0) return false;
    rewrap(lineOf(words_[size_t(measured)].start) - 1);
    return true;
}

// ---- lines -----------------------------------------------------------------------------------

int WrappedText::lineOf(int position) const
{
    const auto after = std::upper_bound(lines_.cbegin(), lines_.cend(), position, [](int p, const Line& l) { return p < l.start; });
    return std::max(0, int(after - lines_.cbegin()) - 1);
}

bool WrappedText::firstLetterRightToLeft(int start, bool paragraphOnly) const
{
    // (By character, not by UTF-16 unit: a lone surrogate reads left to right, and an emoji is two.)
    const int size = int(text_.size());
    for (int i = std::max(0, start); i < size; ++i) {
        char32_t c = text_.at(i).unicode();
        if (paragraphOnly && c == u'\n') break;
        if (QChar::isHighSurrogate(c) && i + 1 < size && text_.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text_.at(i), text_.at(i + 1));
            ++i;
        }
        const QChar::Direction d = QChar::direction(c);
        if (d == QChar::DirL) return false;
        if (d == QChar::DirR || d == QChar::DirAL) return true;
    }
    return rightToLeft_;
}

// Lays the lines out again from `fromLine` on (the lines before it hold): greedy, from the kept
// advances of the words.
void WrappedText::rewrap(int fromLine)
{
    const qreal width = width_;
    // A line that starts inside a word (a piece of a long one) is laid out from the word's start.
    fromLine = std::clamp(fromLine, 0, int(lines_.size()));
    while (fromLine > 0 && fromLine < int(lines_.size())) {
        const int start = lines_[size_t(fromLine)].start;
        const int w = wordAt(start);
        if (w >= int(words_.size()) || words_[size_t(w)].start == start) break;
        --fromLine;
    }
    int position = fromLine < int(lines_.size()) ? lines_[size_t(fromLine)].start : 0;
    // The direction is its paragraph's (the change may have given the paragraph its first letter).
    int paragraph = fromLine;
    while (paragraph > 0 && !lines_[size_t(paragraph - 1)].endsParagraph) --paragraph;
    bool rightToLeft = firstLetterRightToLeft(paragraph < int(lines_.size()) ? lines_[size_t(paragraph)].start : 0, true);
    for (int i = paragraph; i < fromLine; ++i) lines_[size_t(i)].rightToLeft = rightToLeft;
    lines_.resize(size_t(fromLine));
    int w = words_.empty() ? 0 : wordAt(position);
    if (w < int(words_.size()) && words_[size_t(w)].start != position) position = words_[size_t(w)].start;

    int lineStart = position;
    qreal x = 0;
    bool filled = false;
    const auto close = [&](int end, bool paragraphEnd) {
        lines_.push_back({lineStart, end - lineStart, paragraphEnd, rightToLeft});
        lineStart = end;
        x = 0;
        filled = false;
        if (paragraphEnd) rightToLeft = firstLetterRightToLeft(end, true);
    };
    // `filled`: the line has letters (blanks alone at its start do not make a word wrap to the
    // next line; a word that does not fit after them is cut anywhere, as the text layout cuts it).
    for (; w < int(words_.size()); ++w) {
        Word& word = words_[size_t(w)];
        // A word that may be wider than a line is cut where the layout cuts it: from its real advance.
        if (word.estimated && word.width > width) measure(word);
        if (filled && x + word.width > width) close(word.start, false);
        if (word.width > 0 && x + word.width > width) {
            if (word.estimated) measure(word);
            if (x + word.width > width) {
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
        } else {
            x += word.width + word.spaceWidth;
            filled = filled || word.length > word.spaces;
        }
        if (word.breaksLine) close(word.start + word.length, true);
    }
    close(int(text_.size()), false);
}

}  // namespace orvo
