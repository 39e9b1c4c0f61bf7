#pragma once

class QScrollArea;
class QString;

namespace orvo {

// Sets `area` up as a whole page's vertical scroll: frameless, transparent (the page's ground
// shows), no horizontal bar, its content sized to it, and no stop of Tab (ShellStyle::noTabStop).
void setUpPageScroll(QScrollArea* area, const QString& objectName);

}  // namespace orvo
