#pragma once

#include "core/wrapped_text.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QMenu;
class QTextLayout;

namespace orvo {

// A plain text field for long texts typed by hand (a message of many thousands of characters, often
// one paragraph). A key costs the same at 20 characters as at 20,000: the text's words and lines are
// a WrappedText (a key measures again only the words it touched, wrapping sums the kept advances),
// and only the lines in view are shaped and drawn, each through a QTextLayout of its own (bidi,
// shaping, the caret's x), kept while the line shows (a repaint shapes nothing again). A change of
// font, or a long paste, measures the words of the lines in view at once and the others a slice at a
// time while the window is idle, keeping the view where it was.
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

    const QString& toPlainText() const { return wrapped_.text(); }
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
    void moveCursorToEnd() { setCursorPosition(int(toPlainText().size())); }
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
    QList<int> lineStarts() const { return wrapped_.lineStarts(); }
    int lineCount() const { return wrapped_.lineCount(); }
    // The text's words and lines (what a change measured, whether some words still have an estimate).
    const WrappedText& wrappedText() const { return wrapped_; }
    // How many lines were laid out (shaped) for drawing or for the caret's places since this was
    // made (for the tests: what a paint costs).
    int linesLaidOut() const { return linesLaidOut_; }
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

    // Lines.
    const std::vector<WrappedText::Line>& lines() const { return wrapped_.lines(); }
    int lineOf(int position) const { return wrapped_.lineOf(position); }
    Qt::Alignment textEdge() const;
    // After the lines changed: the lines on show measured, the scroll bar, the height, a repaint.
    void laidOut();
    void showCaretLines();
    // The lines on show [first, last].
    std::pair<int, int> shownLines() const;
    // Measures the words of the lines on show that still have an estimate; true when lines changed.
    bool measureShown();
    // Runs `change` keeping what the view shows: the caret when it was on show, else the text at
    // its top.
    void keepView(const std::function<void()>& change);

    // Drawing and places.
    // The text of line `line` (its line break left out).
    QStringView lineText(int line) const;
    void layLine(QTextLayout& layout, int line, bool withPreedit, Qt::Alignment edge) const;
    // Line `line` laid out from `edge` (the input method's text at the caret counted with
    // `withPreedit`), kept by its text while the font, the width and the direction hold: a repaint,
    // the caret's blink, or the same line moved or met again shapes nothing anew (a line of emoji
    // takes milliseconds to shape).
    const QTextLayout& shapedLine(int line, bool withPreedit, Qt::Alignment edge) const;
    // Lets go of the kept lines that are not on show.
    void keepShapedOnShow() const;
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

    WrappedText wrapped_;
    QString placeholder_;
    int cursor_ = 0;
    int anchor_ = 0;
    qreal goalX_ = -1;  // kept while moving up and down
    std::vector<Edit> undo_;
    int undoDone_ = 0;
    QString preedit_;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_;
    bool returnSubmits_ = false;
    int growLines_ = 0;
    bool caretShown_ = true;
    int blinkTimer_ = 0;
    int measureTimer_ = 0;  // measures the words that still have an estimate while the window is idle
    mutable int linesLaidOut_ = 0;
    mutable std::unordered_map<QString, std::unique_ptr<QTextLayout>> shaped_;  // by their text
    mutable QTextLayout preeditLine_;  // the caret's line with the input method's text (not kept)
    bool selectingWithMouse_ = false;
    int doubleClickWordStart_ = -1;
    int doubleClickWordEnd_ = -1;
};

}  // namespace orvo
