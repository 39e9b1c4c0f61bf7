#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>

class QLabel;
class QWidget;

namespace orvo {

// Colours and small pieces of look shared by the shell's panels and account pages.
namespace ShellStyle {

inline const QColor kBrandOrange{0xF0, 0x5E, 0x1B};
inline const QColor kDangerRed{0xDC, 0x26, 0x26};

bool isDark();
// The panel surface: near-black in the dark theme, white in the light one.
QColor panelColor();
// The sheet surface of drawers (same as the panel).
QColor sheetColor();
// Strong text (white on dark, black on light) and the muted grey.
QColor strongColor();
QColor mutedColor();
// Thin separators.
QColor separatorColor();

// Style sheet of the account pages that are always black with light text (sign-in, access request,
// pending approval, password change).
QString accountPageStyleSheet();

// Lays `page` out as an account page: a frameless scroll area holding one column at most
// `maxWidth` wide, centred horizontally (and vertically unless `topAligned`), inside `margins`.
// Returns the column, whose own layout the caller fills.
QWidget* accountColumn(QWidget* page, int maxWidth, const QMargins& margins, bool topAligned = false);

// The eyebrow above a page's heading: an orange dot and the text in upper case, grey, spaced.
QLabel* eyebrow(QWidget* parent = nullptr);
void setEyebrowText(QLabel* eyebrow, const QString& text, const QColor& dot = kBrandOrange);

// `base`'s font at a size in logical pixels (fractions kept) and `weight`.
QFont font(const QWidget* base, qreal pixels, QFont::Weight weight = QFont::Normal);
// The same in the theme's display face (ThemeProvider::kDisplayFamily): headings and brand texts.
QFont displayFont(const QWidget* base, qreal pixels, QFont::Weight weight = QFont::Medium);

}  // namespace ShellStyle

}  // namespace orvo
