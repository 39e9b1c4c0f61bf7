#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>
#include <vector>

class QMenu;
class QTextLayout;

namespace orvo {

// A plain text field for long texts typed by hand (a message of many thousands of characters, often
// one paragraph). A key costs the same at 20 characters as at 20,000: the text is kept as runs
// between break opportunities ("words") with their measured advances, a key measures again only the
// words it touched, wrapping sums the kept advances from the changed line on, and only the lines in
// view are shaped and drawn, each through a QTextLayout of its own (bidi, shaping, the caret's x).
//
// The keys, the mouse, the context menu, the input method, undo and the accessibility interface
// are those of a plain text field. Return emits returnPressed() (when returnSubmits is set) and
// Shift+Return breaks the line; Tab leaves. The field grows with its text up to growLines lines,
// then scrolls.
class WrappingTextEdit : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText WRITE setPlainText NOTIFY textChanged USER true)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
public:
    explicit WrappingTextEdit(QWidget* parent = nullptr);
    ~WrappingTextEdit() override;

    const QString& toPlainText() const { return text_; }
    // Replaces the text; the caret goes to its end and the undo history is forgotten.
    void setPlainText(const QString& text);
    void clear() { setPlainText(QString()); }
    // Replaces the selection (or goes in at the caret), as typing does; undoable.
    void insertPlainText(const QString& text);

    QString placeholderText() const { return placeholder_; }
    void setPlaceholderText(const QString& text);

    int cursorPosition() const { return cursor_; }
    int anchorPosition() const { return anchor_; }
    void setCursorPosition(int position, bool keepAnchor = false);
    void moveCursorToEnd() { setCursorPosition(int(text_.size())); }
    bool hasSelection() const { return cursor_ != anchor_; }
    QString selectedText() const;
    void setSelection(int anchor, int position);

    // Return without Shift emits returnPressed() instead of breaking the line.
    void setReturnSubmits(bool on) { returnSubmits_ = on; }
    // The field's height follows its text from one line up to `lines` lines (0: it does not).
    void setGrowLines(int lines);

    bool isUndoAvailable() const { return undoDone_ > 0; }
    bool isRedoAvailable() const { return undoDone_ < int(undo_.size()); }

    // The wrapped lines: where each starts in the text (for the field's tests and the accessibility
    // interface).
    QList<int> lineStarts() const;
    int lineCount() const { return int(lines_.size()); }
    // The width the text wraps at.
    qreal textWidth() const;
    // The caret's rectangle in the viewport's coordinates.
    QRect cursorRect() const;
    // The caret's rectangle were it before `position` (the input method's text shown at the caret
    // counted with `withPreedit`).
    QRect positionRect(int position, bool withPreedit = false) const;
    // The text position nearest to `point` of the viewport.
    int positionAt(QPoint point) const;
    QMenu* createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void selectAll();

signals:
    void textChanged();
    void cursorPositionChanged();
    void returnPressed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // A run of text between two break opportunities: its letters, then the spaces after them (and
    // the line break that ends a paragraph).
    struct Word {
        int start = 0;
        int length = 0;
        int spaces = 0;          // trailing blanks (the line break counted)
        bool breaksLine = false;  // ends in '\n'
        qreal width = 0;          // the letters' advance
        qreal spaceWidth = 0;     // the trailing blanks' advance
        // A word wider than its line, cut anywhere: the lengths and advances of its pieces for lines
        // piecesWidth wide, the first one after piecesIndent of blanks (empty until needed).
        std::vector<std::pair<int, qreal>> pieces;
        qreal piecesWidth = -1;
        qreal piecesIndent = 0;
    };
    struct Line {
        int start = 0;
        int length = 0;           // the line break included
        bool endsParagraph = false;
        bool rightToLeft = false;  // its paragraph's direction
    };
    struct Edit {
        int position = 0;
        QString removed;
        QString inserted;
        int cursorBefore = 0;
        int anchorBefore = 0;
        bool typing = false;
    };

    // The one way the text changes: `length` characters at `position` replaced by `text`.
    void replace(int position, int length, const QString& text, bool typing = false, bool recordUndo = true);
    void replaceSelection(const QString& text, bool typing = false);
    void moveTo(int position, bool keepAnchor);
    void deleteBackward(bool word);
    void deleteForward(bool word);
    bool handleStandardKey(QKeyEvent* event);

    // Words and lines.
    void resegment(int from, int to);
    Word measure(int start, int length) const;
    void ensurePieces(Word& word, qreal lineWidth, qreal indent) const;
    void rewrap(int fromLine);
    void rewrapAll();
    int lineOf(int position) const;
    int wordAt(int position) const;
    bool firstLetterRightToLeft(int start, bool paragraphOnly) const;
    bool paragraphRightToLeft(int start) const;
    Qt::Alignment textEdge() const;

    // Drawing and places.
    void layLine(QTextLayout& layout, int line, bool withPreedit) const;
    QPointF lineOrigin(int line) const;
    qreal cursorX(int position) const;
    int positionInLine(int line, qreal x) const;
    void ensureCursorVisible();
    void updateScrollBar();
    void fit();
    void restartBlink();
    int nextPosition(int position) const;
    int previousPosition(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    void selectWordAt(int position);
    void notifyCursor();

    QString text_;
    // While a change cuts words again: the words it replaces, by their text.
    const std::vector<std::pair<QString, const Word*>>* reuse_ = nullptr;
    QString placeholder_;
    int cursor_ = 0;
    int anchor_ = 0;
    qreal goalX_ = -1;  // kept while moving up and down
    std::vector<Word> words_;
    std::vector<Line> lines_;
    qreal wrappedWidth_ = -1;
    std::vector<Edit> undo_;
    int undoDone_ = 0;
    QString preedit_;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_;
    bool returnSubmits_ = false;
    int growLines_ = 0;
    bool caretShown_ = true;
    int blinkTimer_ = 0;
    bool selectingWithMouse_ = false;
    int doubleClickWordStart_ = -1;
    int doubleClickWordEnd_ = -1;
};

}  // namespace orvo
