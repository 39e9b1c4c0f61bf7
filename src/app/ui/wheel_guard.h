#pragma once

class QWidget;

namespace orvo {

// The mouse wheel changes a value field (a drop-down, a spin box, a date or time field, a slider)
// only while that field has the keyboard focus. Over any other field the wheel scrolls the page
// the field sits in, as it would over the page's background, and the field neither changes nor
// takes the focus. Installed once for the whole application; a second call does nothing.
void installWheelGuard();

// Whether a wheel over `field` would change it (a value field with the focus, or no value field).
bool wheelChangesField(const QWidget* field);

}  // namespace orvo
