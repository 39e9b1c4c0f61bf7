#pragma once

#include <functional>

class QWidget;

namespace orvo {

// Rebuilds what a page painted with the theme's colours once the theme changes while it is shown:
// the palette and the style sheet that a change of theme brings arrive together, so `rebuild` runs
// once, in the next turn of the event loop, and never after the page has gone. The style sheet or
// palette that `rebuild` itself sets asks for no other rebuild.
void followThemeChanges(QWidget* page, std::function<void()> rebuild);

}  // namespace orvo
