#pragma once

#include "core/theme_provider.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>

class QAbstractScrollArea;
class QLabel;
class QWidget;

namespace orvo {

// The look's one layer for widgets: the current theme's colour tokens and type sizes, and small
// pieces of look shared by the shell's panels and account pages.
namespace ShellStyle {

bool isDark();
// The colour tokens of the current theme.
const ThemeTokens& tokens();
// Shorthands for the most used tokens: the panel surface, strong text (white on dark, black on
// light), the muted grey and thin separators.
QColor panelColor();
QColor strongColor();
QColor mutedColor();
QColor separatorColor();
// A colour as a style sheet writes it ("rgba(r, g, b, a)", alpha 0 to 255).
QString css(const QColor& color);
// Gives `widget` the style sheet `sheet` unless it has it already. Setting a style sheet makes the
// widget and its children polish themselves anew even when nothing changed, and a widget that sets
// its colours again at each StyleChange would otherwise repeat that at every reparenting.
void setStyleSheet(QWidget* widget, const QString& sheet);
// `color` at `alpha` (0 to 1): tinted grounds of coloured chips and icons.
QColor withAlpha(QColor color, double alpha);

// The keyboard focus ring's colour (see FocusRing): the theme's focus token.
QColor focusRingColor();

// Keeps `column` (the content of a scroll area) at least as tall as its wrapped texts need at its
// width; a scroll area's size hints leave that out and squeeze wrapped rows, cutting their texts.
void keepTallEnough(QWidget* column);

// The application's style sheet: the theme's own (ThemeProvider::styleSheet) and the looks of the
// controls every page shares, from the tokens: buttons in their kinds (filled, the default;
// outlined and text by the property role="outlined"/"text"; icon buttons are QToolButtons) with
// hover, pressed and disabled states, scroll bars, menus. Widgets that set no style of their own
// get these; the focus is shown by FocusRing, never by a native focus frame.
QString applicationStyleSheet(const ThemeTokens& tokens);
// The scroll bars alone, for a widget that sets its own style sheet over a fixed theme.
QString scrollBarStyleSheet(const ThemeTokens& tokens, const QString& scope = QString());

// Style sheet of the account pages that are always black with light text (sign-in, access request,
// pending approval, password change).
QString accountPageStyleSheet();

// A scroll area that holds a page's or a column's controls is no stop of Tab of its own: it shows
// no ring (a whole page is no control), so a Tab that rested on it looked as if it did nothing. Its
// controls take the keys, it scrolls to show each, and a click still gives it the keys.
void noTabStop(QAbstractScrollArea* area);

// Lays `page` out as an account page: a frameless scroll area holding one column at most
// `maxWidth` wide, centred horizontally (and vertically unless `topAligned`), inside `margins`.
// Returns the column, whose own layout the caller fills.
QWidget* accountColumn(QWidget* page, int maxWidth, const QMargins& margins, bool topAligned = false);

// The eyebrow above a page's heading: an orange dot and the text in upper case, grey, spaced.
QLabel* eyebrow(QWidget* parent = nullptr);
// The dot is the accent unless another colour is given.
void setEyebrowText(QLabel* eyebrow, const QString& text, const QColor& dot = QColor());

// Shows `text` on `label` as a spaced caption: in capitals, `spacing` pixels between letters, both
// only where the script allows them (ScriptText::spaced and ScriptText::capitals).
void setCaption(QLabel* label, const QString& text, qreal spacing);

// `base`'s font at a type size and `weight`.
QFont font(const QWidget* base, TypeSize size, QFont::Weight weight = QFont::Normal);
// The same in the theme's display face (ThemeProvider::kDisplayFamily): headings and brand texts.
QFont displayFont(const QWidget* base, TypeSize size, QFont::Weight weight = QFont::Medium);
// The style sheet declaration of a type size ("font-size: 12px;").
QString cssFontSize(TypeSize size);

}  // namespace ShellStyle

}  // namespace orvo
