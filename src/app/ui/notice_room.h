#pragma once

#include <QMargins>

class QWidget;

namespace orvo {

// Where a notice (a toast, a snack bar) stands: in a strip of the window that the window's content
// gives up while the notice shows, so that a notice never covers a control, a title or a clock.
// The window's content (its layout) and the overlays over it (panels, covers, which follow
// contentArea()) move aside; the notices themselves stand in the strip. Several notices at one
// edge share the strip, which is as tall as the tallest; it goes when the last of them leaves.
class NoticeRoom {
public:
    enum class Edge { top, bottom };

    // `notice` (a direct child of `window`) takes `height` pixels at `edge`, or releases what it
    // took with a height of 0. Also released when the notice is destroyed. The page moves aside
    // (or back) on the next turn of the event loop.
    static void take(QWidget* window, QWidget* notice, Edge edge, int height);
    // The part of `window` left to its content and overlays (the whole window when no notice shows).
    static QRect contentArea(const QWidget* window);
    // What the notices take (or are about to take) from `window` at each edge (top and bottom).
    static QMargins taken(const QWidget* window);
};

}  // namespace orvo
