#include "ui/focus_drop.h"
#include "ui/page_search.h"
#include "ui/type_ahead.h"
#include "ui/wrapping_text_edit.h"

#include <QApplication>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace orvo {

void dropFocusSoon()
{
    QTimer::singleShot(0, qApp, [] {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    });
}

void focusSoon(QWidget* widget)
{
    QTimer::singleShot(0, widget ? static_cast<QObject*>(widget) : qApp, [target = QPointer<QWidget>(widget)] {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
    });
}

namespace {

const char kFocusEntry[] = "orvoFocusEntry";


// `target`'s first text field in its Tab order that is no page's search (null: none).
QWidget* firstFormField(QWidget* target)
{
    for (QWidget* w = target->nextInFocusChain(); w && w != target; w = w->nextInFocusChain())
        if (target->isAncestorOf(w) && w->isVisibleTo(target) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && TypeAhead::isTextField(w) && !isPageSearch(w))
            return w;
    return nullptr;
}

// Gives the keyboard to `target`'s first text field in its Tab order; with `orButton`, where it has
// none, to its first button. False when nothing took it.
bool focusFirstIn(QWidget* target, bool orButton)
{
    auto usable = [&](QWidget* w) {
        return target->isAncestorOf(w) && w->isVisibleTo(target) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget* firstButton = nullptr;
    for (QWidget* w = target->nextInFocusChain(); w && w != target; w = w->nextInFocusChain()) {
        if (!usable(w)) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<WrappingTextEdit*>(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (orButton && !firstButton && qobject_cast<QAbstractButton*>(w)) firstButton = w;
    }
    if (!firstButton) return false;
    firstButton->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace

void focusFirstFieldSoon(QWidget* page)
{
    // Keys typed before the field has the keyboard wait for it (ui/type_ahead.h).
    if (page) TypeAhead::wait(page);
    QTimer::singleShot(0, page ? static_cast<QObject*>(page) : qApp, [target = QPointer<QWidget>(page)] {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        if (!target || !target->isVisible()) return;
        // A page that names where its next action is (its entry: a list, say) gives it there,
        // also while that is still loading (it has the keyboard as it shows).
        for (QWidget* entry : target->findChildren<QWidget*>())
            if (entry->property(kFocusEntry).toBool() && entry->isEnabled()) {
                entry->setFocus(Qt::OtherFocusReason);
                return;
            }
        focusFirstIn(target, true);
    });
}

void setFocusEntry(QWidget* entry)
{
    if (entry) entry->setProperty(kFocusEntry, true);
}

void focusTypingFieldSoon(QWidget* panel)
{
    // Keys typed before the field has the keyboard wait for it (ui/type_ahead.h).
    if (panel) TypeAhead::wait(panel);
    QTimer::singleShot(0, panel ? static_cast<QObject*>(panel) : qApp, [target = QPointer<QWidget>(panel)] {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        if (!target) return;
        if (!target->isVisible() || !focusFirstIn(target, false)) TypeAhead::settle(target);
    });
}

void focusFormSoon(QWidget* page)
{
    if (!page) return;
    TypeAhead::wait(page);
    QTimer::singleShot(0, page, [target = QPointer<QWidget>(page)] {
        if (!target) return;
        // A page that names where its next action is (a list) keeps to that; a page without a form
        // leaves the keyboard where it is.
        bool named = false;
        for (QWidget* entry : target->findChildren<QWidget*>()) named |= entry->property(kFocusEntry).toBool();
        QWidget* field = target->isVisible() && !named ? firstFormField(target) : nullptr;
        if (!field) {
            TypeAhead::settle(target);
            return;
        }
        field->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace orvo
