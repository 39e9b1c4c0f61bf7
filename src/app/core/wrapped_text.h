#pragma once

#include <QDeadlineTimer>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

namespace orvo {

// The lines of a plain text typed by hand (a message of many thousands of characters, often one
// paragraph), without the widget that shows them: the text kept as runs between break
// opportunities ("words") with their advances in a font, wrapped greedily at a width as the text
// layout wraps (paragraphs at '\n', a word wider than a line cut anywhere).
//
// A change cuts again and measures only the words it touched (one on each side); wrapping sums the
// kept advances from the changed line on. Measuring is what costs (shaping, font fallback), so what
// would measure many words at once does not: a change of font, and a change that brings more than
// kMeasureAtOnce words (a paste, a draft put back), give the words an estimate instead (their old
// advance scaled to the new font, or their length in average characters). Whoever shows the lines
// measures those on show (measureLines) and the rest a slice at a time (measureSome); once nothing
// is estimated the lines are those of the text measured in full.
class WrappedText {
public:
    struct Line {
        int start = 0;
        int length = 0;            // the line break included
        bool endsParagraph = false;
        bool rightToLeft = false;  // its paragraph's direction
    };

    // More new words than this in one change are estimated, not measured, until asked.
    static constexpr int kMeasureAtOnce = 256;

    WrappedText();

    const QString& text() const { return text_; }
    // The whole text replaced (line breaks as '\n').
    void setText(const QString& text);
    // `length` characters at `position` replaced by `text` (line breaks as '\n'). Returns the first
    // line that changed.
    int replace(int position, int length, const QString& text);

    const QFont& font() const { return font_; }
    // A new font: every word keeps an estimate until it is measured again. False when it is the same.
    bool setFont(const QFont& font);
    qreal width() const { return width_; }
    void setWidth(qreal width);
    // The direction of a paragraph without letters (the window's).
    void setRightToLeft(bool rightToLeft);
    bool rightToLeft() const { return rightToLeft_; }

    const std::vector<Line>& lines() const { return lines_; }
    int lineCount() const { return int(lines_.size()); }
    QList<int> lineStarts() const;
    // The line that holds `position` (a paragraph's line holds its line break).
    int lineOf(int position) const;
    // Whether the first letter with a direction from `start` on (within its paragraph, or through
    // the whole text) reads right to left; none: the default direction.
    bool firstLetterRightToLeft(int start, bool paragraphOnly) const;

    // Measures the estimated words of lines [first, last] and wraps again until those lines hold
    // only measured words (the lines before `first` stay as they are). True when a line changed.
    bool measureLines(int first, int last);
    // Measures estimated words in the text's order until `deadline` (at least one), then wraps
    // again. True when a line changed.
    bool measureSome(QDeadlineTimer deadline);
    // Whether some word still has an estimate.
    bool estimating() const { return estimated_ > 0; }
    // How many words were measured since this was made (for the tests: what a change costs).
    int measurements() const { return measurements_; }

private:
    struct Word {
        int start = 0;
        int length = 0;
        int spaces = 0;           // trailing blanks (the line break counted)
        bool breaksLine = false;  // ends in '\n'
        bool estimated = false;   // width and spaceWidth are guesses, not the font's
        qreal width = 0;          // the letters' advance
        qreal spaceWidth = 0;     // the trailing blanks' advance
        // A word wider than its line, cut anywhere: the lengths and advances of its pieces for lines
        // piecesWidth wide, the first one after piecesIndent of blanks (empty until needed).
        std::vector<std::pair<int, qreal>> pieces;
        qreal piecesWidth = -1;
        qreal piecesIndent = 0;
    };

    // Cuts text_[from, to) (which starts and ends at break opportunities) into words, appended to
    // words_, measured or estimated. The break opportunities are the finder's, found from the
    // paragraph's start (whether a blank lets a line break hangs on the letters before it: a number
    // after a blank holds to the one before it unless the blank starts the paragraph), and every
    // end of blanks before letters, where the text layout breaks whatever the finder says.
    void resegment(int from, int to, bool estimate);
    // Whether `position` is a break opportunity of the text as it stands, with no other before the
    // end of the word after it (the words from there on can stay as they are).
    bool wordsResumeAt(int position, int nextWordEnd) const;
    int paragraphStart(int position) const;
    Word cut(int start, int length, bool estimate);
    void measure(Word& word);
    // Whether no letter stands between `position` and its paragraph's start.
    bool atParagraphStart(int position) const;
    // How far measure() looks for the letters whose script a word of blanks and digits takes.
    static constexpr int kContextReach = 64;
    void measureAgainAround(int first, int end, int regionEnd);
    void ensurePieces(Word& word, qreal lineWidth, qreal indent);
    void rewrap(int fromLine);
    int wordAt(int position) const;
    void metricsChanged();
    // The advance of `text` in the font, kept by text while the font holds.
    qreal advance(const QString& text);

    QString text_;
    QFont font_;
    qreal width_ = 1;
    bool rightToLeft_ = false;
    std::vector<Word> words_;
    std::vector<Line> lines_;
    // While a change cuts words again: the words it replaces, by their text.
    const std::vector<std::pair<QString, const Word*>>* reuse_ = nullptr;
    // Advances measured in the font, by text (a draft of one emoji a thousand times, or the same
    // few words, shapes each once); emptied for another font and when it holds kAdvancesKept.
    QHash<QString, qreal> advances_;
    static constexpr qsizetype kAdvancesKept = 8192;
    qreal averageAdvance_ = 1;  // of the font, for estimates
    qreal blankAdvance_ = 1;
    int estimated_ = 0;
    int firstEstimated_ = 0;  // no estimated word before it
    int measurements_ = 0;
};

}  // namespace orvo
