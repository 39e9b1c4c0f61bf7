/*
 * Mirrors a form's named fields into a JSON object and back. The constructor takes the start
 * values and then listens to the fields; a change runs keep(), which hands the draft the
 * difference from the start. restore() fills the fields from the kept object and discard() from
 * the start values, both through apply(), which mutes keep() while it writes.
 */
#include "ui/fields_draft.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The fields a draft keeps: named by the form (not Qt's inner parts), typed in the open.
QList<QWidget*> fieldsOf(QWidget* form)
{
    // The names become the keys of the draft, so they have to be unique within the form: of two
    // equal ones only the later value would be kept.
    QList<QWidget*> out;
    if (!form) return out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"_s)) continue;
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // The line edit inside an editable drop-down is skipped, because the drop-down itself
            // stands for it in the list.
            if (line->echoMode() != QLineEdit::Normal || line->isReadOnly() || qobject_cast<QComboBox*>(line->parentWidget())) continue;
            out.append(w);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            if (!text->isReadOnly()) out.append(w);
        } else if (qobject_cast<QComboBox*>(w)) {
            out.append(w);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->isCheckable()) out.append(w);
        }
    }
    return out;
}

}  // namespace

FieldsDraft::FieldsDraft(QWidget* form, FormDraft draft) : QObject(form), form_(form), draft_(std::move(draft))
{
    // Taken before anything can change, as snapshot() measures every later state against it.
    start_ = values();
    for (QWidget* w : fieldsOf(form)) {
        if (auto* line = qobject_cast<QLineEdit*>(w))
            connect(line, &QLineEdit::textChanged, this, &FieldsDraft::keep);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            connect(text, &QPlainTextEdit::textChanged, this, &FieldsDraft::keep);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            connect(combo, &QComboBox::currentIndexChanged, this, &FieldsDraft::keep);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            connect(button, &QAbstractButton::toggled, this, &FieldsDraft::keep);
    }
}

QJsonObject FieldsDraft::values() const
{
    QJsonObject out;
    for (QWidget* w : fieldsOf(form_)) {
        const QString name = w->objectName();
        if (auto* line = qobject_cast<QLineEdit*>(w))
            out.insert(name, line->text());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            out.insert(name, text->toPlainText());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            out.insert(name, combo->currentIndex());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            out.insert(name, button->isChecked());
    }
    return out;
}

QJsonObject FieldsDraft::snapshot() const
{
    QJsonObject out;
    const QJsonObject now = values();
    // A name missing from the start gives an undefined value, which differs from any real one, so
    // it is kept. With a start of {a: 1, b: 2} and {a: 1, b: 5} now, the result is {b: 5}.
    for (auto it = now.begin(); it != now.end(); ++it)
        if (start_.value(it.key()) != it.value()) out.insert(it.key(), it.value());
    return out;
}

void FieldsDraft::keep()
{
    if (applying_ || finished_) return;
    draft_.keep(snapshot());
}

void FieldsDraft::apply(const QJsonObject& values)
{
    // The setters below fire the change signals; without the flag, keep() would store a
    // half-filled form over the draft.
    applying_ = true;
    for (QWidget* w : fieldsOf(form_)) {
        const QJsonValue v = values.value(w->objectName());
        if (v.isUndefined()) continue;
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (v.isString()) line->setText(v.toString());
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            if (v.isString()) {
                text->setPlainText(v.toString());
                // What is typed next goes after it, as in a line edit (not before it).
                text->moveCursor(QTextCursor::End);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const int index = v.toInt(-1);
            // -1 means no choice, and with 3 entries the last index accepted is 2. The type check
            // matters because toInt(-1) turns a text into -1, which would otherwise clear the
            // choice.
            if (v.isDouble() && index >= -1 && index < combo->count()) combo->setCurrentIndex(index);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (v.isBool()) button->setChecked(v.toBool());
        }
    }
    applying_ = false;
}

bool FieldsDraft::restore()
{
    const std::optional<QJsonObject> kept = draft_.read();
    if (!kept || kept->isEmpty()) return false;
    apply(*kept);
    // Kept names may have no field any more, or values equal to the start; if that is all there
    // was, nothing counts as filled.
    const bool filled = !snapshot().isEmpty();
    // apply() stored nothing, so the draft is written once here, without the entries that no
    // longer fit.
    keep();
    return filled;
}

void FieldsDraft::discard()
{
    apply(start_);
    draft_.clear();
}

void FieldsDraft::finish()
{
    // Set before clearing, so that fields emptied after sending do not start a new draft.
    finished_ = true;
    draft_.clear();
}

}  // namespace orvo
