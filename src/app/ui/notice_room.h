#pragma once

#include <QRect>

class QColor;
class QFont;
class QString;
class QWidget;

namespace orvo {

// Where a notice (a toast, a snack bar) stands: in a lane at the window's foot that is kept for
// notices whether one shows or not. The window's content (its layout) and the surfaces of the
// panels over it stay above the lane, so a notice never covers a control, a title or a clock, and
// a notice that comes or goes moves nothing: no page, sheet or dialog shifts under the pointer.
// The lane is as tall as two lines of a notice; several notices share it, the newest in front.
class NoticeRoom {
public:
    // `window` keeps its lane from now on: its content gives it up once, before anything shows
    // (the application does this as its window is made). A notice keeps it for a window that
    // did not.
    static void keep(QWidget* window);
    // Readies the lane's height for keep(), in the application's font as it is now: the height kept
    // at the last start for that font, or else measured now on a short-lived thread of its own. The
    // first text measure of a run loads the system's font configuration (some ten milliseconds and
    // more, and a core's worth of work beside the window's thread), and keep() would otherwise do
    // it on the window's thread just before its first frame. keep() takes the height readied here
    // while the application's font is still the one it is for (waiting for the measure if it has
    // not ended yet); else it measures on the spot.
    static void measureAhead();
    // Once `window` has shown its first frame: a lane taken from the last start is measured again
    // (off the window's thread) and set right if the system's fonts changed since; the height
    // measured in this run is kept for the next start.
    static void confirm(QWidget* window);
    // `page` paints a ground of its own, `color`, which the lane continues while the page shows, so
    // that a dark page does not end in a band of the theme's light window colour.
    static void groundUnder(QWidget* page, const QColor& color);
    // The lane of `window`, in its coordinates (empty when it keeps none).
    static QRect lane(const QWidget* window);
    // The part of `window` left to its content and to panels' surfaces: all of it but the lane.
    static QRect contentArea(const QWidget* window);
    // How tall a notice's card is in the lane (the lane's margin above and below it).
    static int cardHeight(const QWidget* window);
    // `text` as a notice shows it in `width`: whole when it takes at most kLines lines, else cut
    // with an ellipsis at the end of the last one.
    static QString fitted(const QFont& font, const QString& text, int width);
    static constexpr int kMargin = 8;
    // A notice's text shows on at most this many lines (the whole text in its tooltip).
    static constexpr int kLines = 2;
    static constexpr int kPadding = 10;
};

}  // namespace orvo
