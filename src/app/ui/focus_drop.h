#pragma once

class QWidget;

namespace orvo {

// Takes the keyboard focus away at the end of the current turn of the event loop: whatever was
// focused under a page, dialog, panel or sheet that just opened lets go of the keyboard.
void dropFocusSoon();

// The same, then gives the keyboard to `widget` (a dialog's answer): one step, so that nothing
// posted in between takes it away again.
void focusSoon(QWidget* widget);

// The same, then gives the keyboard to `page`'s first text field in its Tab order, or where it
// has none to its first button: a page that opens is ready for typing (and Enter). A page that
// named its entry (setFocusEntry: where its next action is, the list of a list page) gives it
// there instead.
void focusFirstFieldSoon(QWidget* page);

// Names `entry`, a control inside a page, as where the keyboard goes when the page opens. Unlike a
// focus proxy it leaves Tab alone: a page whose focus proxy is its list hands every Tab that
// reaches the page to the list, so the controls above the list are never reached.
void setFocusEntry(QWidget* entry);

// The same for a panel or a step of a flow: the keyboard goes to its first text field, ready for
// typing; one without a text field keeps nothing focused (no ring on a button nobody chose).
void focusTypingFieldSoon(QWidget* panel);

// A page that opens with a form (a text field that is no search, and no entry named) gives its
// first field the keyboard at the end of the current turn of the event loop, wherever the keyboard
// was (in the palette that opened it, nowhere as the window opens); any other page leaves the
// keyboard where it is. Keys typed meanwhile reach the field (ui/type_ahead.h).
void focusFormSoon(QWidget* page);

}  // namespace orvo
