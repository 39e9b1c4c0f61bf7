#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRectF;
class QWidget;

namespace orvo::display_style {

// The look of the venue's own screens (kiosk, TV wall, watch, intro films): always dark, whatever
// the theme, with a few colours that carry meaning. Sizes and colours of these screens live here.
inline const QColor kBackground{0x0A, 0x0A, 0x0C};
inline const QColor kPanel{0x16, 0x16, 0x1A};
inline const QColor kText{Qt::white};
inline const QColor kOrange{0xF0, 0x5E, 0x1B};
inline const QColor kWatchOrange{0xF5, 0x53, 0x24};
inline const QColor kGreen{0x10, 0xB9, 0x81};
inline const QColor kWatchGreen{0x34, 0xD3, 0x99};
inline const QColor kRed{0xEF, 0x44, 0x44};
inline const QColor kBlue{0x3B, 0x82, 0xF6};

// White (or `color`) at `alpha` (0 to 1).
QColor faint(double alpha, QColor color = Qt::white);
// The display face at a pixel size and weight.
QFont font(double pixelSize, QFont::Weight weight = QFont::Normal);
// Style sheet of a dark full-window page: its background and light text, its fields and buttons.
QString pageStyleSheet(bool compact);
// The venue line: "ORVO" and the build's city, in capitals.
QString venueLine();
// `text` cut to `maxChars` (outside text before it is measured).
QString cut(const QString& text, int maxChars = 200);
// Draws `text` elided to one line, or wrapped into `maxLines` lines with the last elided, in `rect`.
void drawText(QPainter& painter, const QRectF& rect, const QString& text, int flags, int maxLines = 1);

}  // namespace orvo::display_style
