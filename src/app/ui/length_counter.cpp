/*
 * Measures a field's text against a limit, shows the result in a label and can keep a button
 * disabled while the text is too long. Each change of text runs follow(), which stores the length,
 * has refresh() redo the label and the button, and then reports a crossing of the limit. In
 * StopsAtLimit mode the field itself does the stopping: a QLineEdit through its maximum length, a
 * LimitedTextBox by checking keys, input method text and pastes against room().
 */
#include "ui/length_counter.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/style.h"
#include "ui/theme_follower.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// With a limit of 64 this is 51.2, so the counter appears at the 52nd character.
constexpr double kOneLineShowsFrom = 0.8;
}

LengthCounter::LengthCounter(QLineEdit* field, int most, QWidget* parent, Mode mode)
    : QLabel(parent), most_(most), mode_(mode), showFrom_(mode == Mode::StopsAtLimit ? 1.0 : kOneLineShowsFrom)
{
    setObjectName(field->objectName() + u"Counter"_s);
    // Set before the first count, because it also cuts a text already in the field that is too
    // long.
    if (mode == Mode::StopsAtLimit) field->setMaxLength(most);
    connect(field, &QLineEdit::textChanged, this, &LengthCounter::follow);
    follow(field->text());
    followThemeChanges(this, [this] { refresh(); });
}

LengthCounter::LengthCounter(QPlainTextEdit* field, int most, QWidget* parent, Mode mode)
    : QLabel(parent), most_(most), mode_(mode), showFrom_(mode == Mode::StopsAtLimit ? 1.0 : 0)
{
    setObjectName(field->objectName() + u"Counter"_s);
    connect(field, &QPlainTextEdit::textChanged, this, [this, field] { follow(field->toPlainText()); });
    if (mode == Mode::StopsAtLimit) {
        auto* limited = qobject_cast<LimitedTextBox*>(field);
        Q_ASSERT(limited);
        if (limited) limited->setMost(most);
    }
    follow(field->toPlainText());
    followThemeChanges(this, [this] { refresh(); });
}

void LengthCounter::blockWhileOver(QPushButton* button)
{
    blocked_ = button;
    refresh();
}

int LimitedTextBox::room() const
{
    // characterCount() includes the closing paragraph mark, so an empty box reports 1. With a
    // limit of 100, 100 characters held and 10 selected, the room is 10. The result is negative
    // when the box already holds too much, hence the qMax(0, ...) in the callers.
    const QTextCursor cursor = textCursor();
    const int held = int(document()->characterCount()) - 1;
    return most_ - (held - (cursor.selectionEnd() - cursor.selectionStart()));
}

void LimitedTextBox::keyPressEvent(QKeyEvent* event)
{
    if (most_ > 0 && !isReadOnly()) {
        const bool newLine = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !tabChangesFocus();
        const QString typed = event->text();
        // Keys without printable text, such as Backspace and the arrows, and Ctrl shortcuts pass
        // through, so a full box can still be edited.
        const bool inserts = newLine || (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier));
        if (inserts && room() < (newLine ? 1 : int(typed.size()))) {
            event->accept();  // full: the key is taken and nothing comes in
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text counts. The event is rebuilt with the part that fits, keeping the
    // preedit text and the replacement range; with room for 2, a commit of 5 brings in its first
    // 2.
    if (most_ > 0 && event->commitString().size() > qMax(0, room())) {
        QInputMethodEvent kept(event->preeditString(), event->attributes());
        kept.setCommitString(event->commitString().left(qMax(0, room())), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&kept);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void LimitedTextBox::insertFromMimeData(const QMimeData* source)
{
    if (most_ <= 0 || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString fits = source->text().left(qMax(0, room()));
    QTextCursor cursor = textCursor();
    if (fits.isEmpty() && !cursor.hasSelection()) return;
    cursor.insertText(fits);
    // textCursor() hands out a copy, so the moved cursor has to be put back.
    setTextCursor(cursor);
    ensureCursorVisible();
}

void LengthCounter::setFixedLook(const ThemeTokens* look)
{
    // Only the pointer is kept: the tokens must outlive the counter. Null goes back to the theme.
    look_ = look;
    refresh();
}

void LengthCounter::follow(const QString& text)
{
    // Read before typed_ changes, so that overChanged() is sent only on a crossing, and after the
    // label and button are up to date.
    const bool wasOver = isOver();
    typed_ = int(text.size());
    refresh();
    if (wasOver != isOver()) emit overChanged(isOver());
}

void LengthCounter::refresh()
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFont(ShellStyle::font(this, TypeSize::label));
    const bool over = isOver();
    const ThemeTokens& look = look_ ? *look_ : ShellStyle::tokens();
    const QColor muted = look_ ? look_->textMuted : ShellStyle::mutedColor();
    if (mode_ == Mode::StopsAtLimit) {
        setText(orvo::trArgs(u"At most %s characters"_s, {most_}));
    } else {
        const QString count = LocalFormat::counter(typed_, most_);
        setText(over ? orvo::trArgs(u"%s character(s) over the limit"_s, {typed_ - most_}) + u"  "_s + count : count);
    }
    // Restyled only when the colour changes, not at every key.
    const QString style = u"color: %1;"_s.arg(ShellStyle::css(over ? look.dangerText : muted));
    ShellStyle::setStyleSheet(this, style);
    setVisible(over || typed_ >= most_ * showFrom_);
    if (blocked_) {
        // Every counter of the form that holds the same button has its say.
        bool anyOver = over;
        // Counters are looked for below this one's parent, so those sharing a button must all sit
        // under it.
        if (QWidget* form = parentWidget())
            for (const LengthCounter* other : form->findChildren<LengthCounter*>())
                anyOver = anyOver || (other->blocked_ == blocked_ && other->isOver());
        blocked_->setEnabled(!anyOver);
    }
}

void LengthCounter::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) refresh();
}

}  // namespace orvo
