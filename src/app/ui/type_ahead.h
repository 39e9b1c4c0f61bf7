#pragma once

class QWidget;

namespace orvo {

// Keys typed while a page or panel opens. Between the action that opens it (an answer in a
// dialog, Enter in the palette, a route shown) and the moment its first field has the keyboard,
// the keyboard is nowhere: keys typed then would be lost, or taken for shortcuts. While the window
// waits for a field, such keys (the ones that would reach no control: the window itself, a
// panel's barrier, a panel on its way out, a hidden widget) are held, and the text field that
// takes the keyboard next gets them, in the order they were typed. A key that reaches a control
// (the person moved on) ends the wait; held keys never go to anything but a text field.
class TypeAhead {
public:
    // Something is opening in `window`: keys that reach no control are held from now on.
    static void wait(QWidget* window);
    // What opened in `window` has no text field: what was held is dropped and the wait ends.
    static void settle(QWidget* window);
    // Whether `window` holds keys for a field to come (for tests).
    static bool waiting(const QWidget* window);
    // How long a wait lasts at most when nothing takes the keyboard (tests may shorten it).
    static void setLimitForTesting(int ms);
    // Whether `widget` is a text field (a line, a plain or rich text field, the message field).
    static bool isTextField(const QWidget* widget);
};

}  // namespace orvo
