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
inline const QColor kBlack{Qt::black};
// Limits of the screens' own layouts.
inline constexpr int kKioskCompactHeight = 720;
inline constexpr int kKioskCompactWidth = 620;
inline constexpr int kKioskTwoColumnsWidth = 560;
inline constexpr int kTvWideBody = 1100;
// The drawn watch: its strap, steel, case and the ground it lies on.
inline const QColor kStrapDark{0x1C, 0x1C, 0x20};
inline const QColor kStrapMid{0x34, 0x34, 0x3A};
inline const QColor kStrapEdge{0x16, 0x16, 0x1A};
inline const QColor kSteelLight{0x5A, 0x5A, 0x62};
inline const QColor kSteelDark{0x2A, 0x2A, 0x30};
inline const QColor kCaseLight{0x6E, 0x6E, 0x76};
inline const QColor kCaseMid{0x3A, 0x3A, 0x40};
inline const QColor kCaseDark{0x1E, 0x1E, 0x22};
inline const QColor kGround{0x07, 0x07, 0x09};
inline const QColor kGroundLight{0x1A, 0x1A, 0x20};
inline const QColor kGroundDark{0x05, 0x05, 0x07};

// The intro pager: black, grey texts, the drawn phone's case and glass.
inline const QColor kIntroBackground{Qt::black};
inline const QColor kIntroGrey{0x9C, 0xA3, 0xAF};
inline const QColor kIntroPhone{0x14, 0x14, 0x18};
inline const QColor kIntroPhoneScreen{0x06, 0x06, 0x08};

// White (or `color`) at `alpha` (0 to 1).
QColor faint(double alpha, QColor color = Qt::white);
// White at `alpha` (0 to 255) as a style sheet colour.
QString faintCss(int alpha);
// The display face at a pixel size and weight.
QFont font(double pixelSize, QFont::Weight weight = QFont::Normal);
// Style sheet of a dark full-window page: its background and light text, its fields and buttons.
QString pageStyleSheet(bool compact);
// Style sheet of the intro pager's buttons: the main one white with dark text, "Request access"
// outlined (its border colour set by the page), "Skip" a grey text button.
QString introStyleSheet();
// The venue line: "ORVO" and the build's city, in capitals.
QString venueLine();
// `text` cut to `maxChars` (outside text before it is measured).
QString cut(const QString& text, int maxChars = 200);
// Draws `text` elided to one line, or wrapped into `maxLines` lines with the last elided, in `rect`;
// answers how many lines it took.
int drawText(QPainter& painter, const QRectF& rect, const QString& text, int flags, int maxLines = 1);

}  // namespace orvo::display_style
