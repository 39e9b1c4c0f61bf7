#pragma once

class QScrollArea;
class QString;
class QWidget;

namespace orvo {

// Sets `area` up as a whole page's vertical scroll: frameless, transparent (the page's ground
// shows), no horizontal bar, its content sized to it, and no stop of Tab (ShellStyle::noTabStop).
void setUpPageScroll(QScrollArea* area, const QString& objectName);
// Gives `area` its content, which lets the page's ground show through (a scroll area makes its
// widget fill its background).
void setPageContent(QScrollArea* area, QWidget* content);

// Sets `area` up as the scroll of a section of a page (a list that scrolls on its own beside
// others): frameless, no horizontal bar, `content` sized to it and painted on the page's ground.
// The content is opaque, so a scroll moves the pixels already painted and paints only the strip
// that comes into sight; it shows what a transparent one would, the page's ground under it.
void setUpSectionScroll(QScrollArea* area, QWidget* content);
// Makes `widget` paint the page's ground (the colour the signed-in layout shows behind pages, in
// the theme of the moment) under its children, and be opaque: moved, it is moved by copying pixels.
void paintPageGround(QWidget* widget);

}  // namespace orvo
