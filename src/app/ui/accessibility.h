#pragma once

#include <QAccessible>
#include <QStringList>

class QLabel;
class QWidget;

namespace orvo {

// What a screen reader is told about the application's controls, the Qt way, in one place.
// Installed once for the whole application (a second call does nothing), it gives
//  - every button that shows no text (an icon button) its tooltip as its accessible name, kept
//    with the tooltip as it changes, and a button whose texts are labels inside it (a tile) all
//    of them in order ("18, Waiting on you"; a name set by hand stays); the icon buttons of a text
//    field their action's text or tooltip;
//  - a field named by a label (labelField) that label's text as its name, after each change of
//    language too; a field with neither label nor name of its own its hint (placeholder text);
//  - the widgets given a role here (setAccessibleRole) that role, with the press action for the
//    button-like ones, the selected state (setAccessibleSelected) and, for a dialog, its title as
//    its name: its window title, or the window title its content sets (a flow's step sets its
//    title there), or else the first text it shows;
//  - a list (an item view) its row under the keyboard reported as focused only while the list has
//    the keyboard: leaving the list forgets that row for the screen reader, coming back to the list
//    takes it up again, where it was (so that two lists never both say a row is focused).
void installAccessibility();

// The name of a row of a list, a card or a tile: the texts it shows that tell it from its
// neighbours, in reading order, joined as a screen reader reads them ("Banco Horizonte, Dec 18 •
// 09:00, Under Review"); empty texts are left out, markup and line breaks are flattened.
QString accessibleRowName(const QStringList& texts);

// `label` names `field`: the label becomes the buddy of the control inside `field` that takes the
// keyboard (the field itself when it has none inside), which reads the label's text as its name.
void labelField(QLabel* label, QWidget* field);

// A painted widget that is something a screen reader knows (a button, a dialog, a list item).
// Set before the widget is first shown. A dialog with no accessible name of its own is named by
// its window title or else by the first text it shows (its title).
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
// Marks the widget as the chosen one of its group (the active segment of a switcher).
void setAccessibleSelected(QWidget* widget, bool selected);

}  // namespace orvo
