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

}  // namespace orvo
