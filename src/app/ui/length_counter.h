#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

class QLineEdit;
class QInputMethodEvent;
class QKeyEvent;
class QMimeData;
class QPushButton;

namespace orvo {

// How a text field shows its length limit: a counter "typed/most" under it, shown before the
// limit is reached (a one-line field from 80% of it, a longer text always). Nothing typed or
// pasted is cut: past the limit the counter turns red and says by how much ("%s character(s) over
// the limit"), and the form refuses it until it is shortened (isOver(); a button given to
// blockWhileOver() stays disabled meanwhile).
//
// A field whose limit is part of its rule (a user name takes no 65th character) stops at the limit
// instead (StopsAtLimit): the field holds at most `most` characters, and once it holds that many
// the line under it says so ("At most %s characters"), so a paste that was shortened never is so
// silently. A text box that stops is a LimitedTextBox.
struct ThemeTokens;

// A plain-text box that takes at most a number of characters: typing stops there, and a paste or
// a drop keeps only what fits, as one step that one undo takes back.
class LimitedTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
    // 0: no limit.
    void setMost(int most) { most_ = most; }
    int most() const { return most_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still come in place of the selection.
    int room() const;

    int most_ = 0;
};

class LengthCounter : public QLabel {
    Q_OBJECT
public:
    enum class Mode { Counts, StopsAtLimit };
    LengthCounter(QLineEdit* field, int most, QWidget* parent, Mode mode = Mode::Counts);
    // StopsAtLimit needs a LimitedTextBox.
    LengthCounter(QPlainTextEdit* field, int most, QWidget* parent, Mode mode = Mode::Counts);

    int most() const { return most_; }
    bool isOver() const { return typed_ > most_; }
    // Keeps `button` disabled while the field is over its limit.
    void blockWhileOver(QPushButton* button);
    // Draws with these colours whatever the theme (fields of a page that keeps one look).
    void setFixedLook(const ThemeTokens* look);

    // The characters of `text` beyond `most` (0 when it fits).
    static int overBy(const QString& text, int most) { return text.size() > most ? int(text.size()) - most : 0; }

signals:
    void overChanged(bool over);

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow(const QString& text);
    void refresh();

    int most_;
    Mode mode_;
    const ThemeTokens* look_ = nullptr;
    int typed_ = 0;
    double showFrom_;
    QPointer<QPushButton> blocked_;
};

}  // namespace orvo
