#pragma once

#include <functional>

class QWidget;

namespace orvo {

// The one rule for how long an error notice (a toast, a bar) stays: until it is dismissed or the
// person acts again in its window, whichever comes first. Acting is a press of a key (a modifier
// alone is none) or of a mouse button anywhere in the window but on the notice itself, from the
// next turn of the event loop on (the press still being handled when the notice came is not the
// next one). `leave` runs once; nothing is watched after it ran or once `notice` is gone.
void leaveOnNextAction(QWidget* notice, std::function<void()> leave);

}  // namespace orvo
