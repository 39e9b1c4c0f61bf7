#pragma once

#include <QFont>
#include <QString>

namespace orvo {

// What a script allows a text's look to do. Arabic letters join their neighbours: spacing them
// apart (letter-spaced captions, the badge's spaced labels) breaks the joins, and the script has no
// capitals, so a look that spaces or upper-cases a caption asks here first. Scripts whose glyphs
// are taller than Latin ones (Arabic, the Indic scripts) fall back to faces with more ascent and
// descent: a box for a text is as tall as the text shown needs, not as the widget's Latin face.
namespace ScriptText {

// Whether `text` holds letters of a script whose letters join (Arabic, Syriac, N'Ko, Mongolian, …).
bool joinsLetters(const QString& text);
// `font` with `spacing` pixels between letters for showing `text`, or with no extra spacing when
// `text` joins its letters. Every letter-spaced text gets its font here.
QFont spaced(QFont font, qreal spacing, const QString& text);
// `font` fit for `text`: its letter spacing dropped when `text` joins its letters (for a font made
// before its text is known).
QFont forText(QFont font, const QString& text);
// `text` in capitals for a caption, as it stands in a script without them or whose letters join.
QString capitals(const QString& text);
// The height a line of `text` takes in `font`, with the faces that actually draw it (an Arabic
// text in a Latin font is drawn by a fallback face with taller ascent and descent); never less
// than the font's own height.
qreal lineHeight(const QFont& font, const QString& text);
// The height `text` takes wrapped to `width` (lines broken at its "\n" and where a word does not
// fit), with the faces that draw it.
qreal blockHeight(const QFont& font, const QString& text, qreal width);

}  // namespace ScriptText

}  // namespace orvo
