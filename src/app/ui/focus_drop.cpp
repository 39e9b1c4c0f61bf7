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


// `target`'s first text field in its Tab order (null: none); with `noSearch`, the first that is no
// page's search.
QWidget* firstTextField(QWidget* target, bool noSearch = false)
{
    for (QWidget* w = target->nextInFocusChain(); w && w != target; w = w->nextInFocusChain())
        if (target->isAncestorOf(w) && w->isVisibleTo(target) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && TypeAhead::isTextField(w) && !(noSearch && isPageSearch(w)))
            return w;
    return nullptr;
}

QWidget* firstFormField(QWidget* target) { return firstTextField(target, true); }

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
    // Keys typed before the field has the keyboard wait for it (ui/type_ahead.h); a panel without
    // a text field lets them go where they go.
    if (panel && firstTextField(panel)) TypeAhead::wait(panel);
    else TypeAhead::settle(panel);
    // Timed from the window, which outlives a panel or step gone meanwhile: the wait ends either way.
    QTimer::singleShot(0, panel ? static_cast<QObject*>(panel->window()) : qApp,
                       [target = QPointer<QWidget>(panel), window = QPointer<QWidget>(panel ? panel->window() : nullptr)] {
                           if (!target) {
                               TypeAhead::settle(window);
                               return;
                           }
                           if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
                           if (!target->isVisible() || !focusFirstIn(target, false)) TypeAhead::settle(window);
                       });
}

void focusFormSoon(QWidget* page)
{
    if (!page) return;
    // A page that names where its next action is (a list) keeps to that; a page without a form
    // leaves the keyboard where it is, and keys typed meanwhile go where they go.
    bool named = false;
    for (QWidget* entry : page->findChildren<QWidget*>()) named |= entry->property(kFocusEntry).toBool();
    if (named || !firstFormField(page)) {
        TypeAhead::settle(page);
        return;
    }
    TypeAhead::wait(page);
    // Timed from the window, which outlives a page replaced meanwhile: the wait ends either way.
    QTimer::singleShot(0, page->window(), [target = QPointer<QWidget>(page), window = QPointer<QWidget>(page->window())] {
        QWidget* field = target && target->isVisible() ? firstFormField(target) : nullptr;
        if (!field) {
            TypeAhead::settle(window);
            return;
        }
        field->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace orvo
