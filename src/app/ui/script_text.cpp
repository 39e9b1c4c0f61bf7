#include "ui/script_text.h"

#include <algorithm>
#include <cmath>

#include <QCache>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QThread>

namespace orvo::ScriptText {

namespace {

bool joins(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Nko:
    case QChar::Script_Mongolian:
    case QChar::Script_Mandaic:
    case QChar::Script_PhagsPa:
    case QChar::Script_Manichaean:
    case QChar::Script_PsalterPahlavi:
    case QChar::Script_Adlam:
    case QChar::Script_HanifiRohingya:
    case QChar::Script_Sogdian:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool joinsLetters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (code < 0x0590) continue;  // Latin, Greek, Cyrillic, Armenian: nothing joins
        if (joins(QChar::script(code))) return true;
    }
    return false;
}

QFont spaced(QFont font, qreal spacing, const QString& text)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, joinsLetters(text) ? 0 : spacing);
    return font;
}

QFont forText(QFont font, const QString& text)
{
    if (joinsLetters(text)) {
        if (font.letterSpacingType() == QFont::PercentageSpacing) font.setLetterSpacing(QFont::PercentageSpacing, 100);
        else font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    }
    return font;
}

QString capitals(const QString& text) { return joinsLetters(text) ? text : text.toUpper(); }

namespace {

qreal measureBlock(const QFont& font, const QString& text, qreal width)
{
    const QFontMetricsF own(font);
    qreal height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
        // A line is as tall as the tallest face drawing it above and below the shared baseline: the
        // layout's own line height counts only the first face of the font.
        for (int i = 0; i < std::max(1, lines); ++i) {
            qreal ascent = own.ascent();
            qreal descent = own.descent();
            if (i < lines) {
                const QTextLine line = layout.lineAt(i);
                for (const QGlyphRun& run : layout.glyphRuns(line.textStart(), line.textLength())) {
                    const QRawFont face = run.rawFont();
                    ascent = std::max(ascent, face.ascent());
                    descent = std::max(descent, face.descent());
                }
            }
            height += std::ceil(ascent + descent);
        }
    }
    return height;
}

// Heights already measured on the window's thread, by font, width and text: painting a card or a
// month asks for the same few texts at every frame, and shaping them is most of a frame's cost. A
// face registered or removed (a script's face loaded on demand) may draw them otherwise: the
// heights are measured again then.
struct Measured {
    QCache<QString, qreal> heights{4096};
    bool watching = false;
};

Measured& measured()
{
    static Measured m;
    return m;
}

}  // namespace

qreal blockHeight(const QFont& font, const QString& text, qreal width)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication*>(app) || QThread::currentThread() != app->thread()) return measureBlock(font, text, width);
    Measured& m = measured();
    if (!m.watching) {
        m.watching = true;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { measured().heights.clear(); });
        QObject::connect(qGuiApp, &QObject::destroyed, [] {
            measured().heights.clear();
            measured().watching = false;
        });
    }
    // The whole font (its fallback families too, which the string form leaves out), the width, the text.
    const QString key = font.toString() + QChar(0x1F) + font.families().join(QChar(0x1E)) + QChar(0x1F) + QString::number(width)
                        + QChar(0x1F) + text;
    if (const qreal* known = m.heights.object(key)) return *known;
    const qreal height = measureBlock(font, text, width);
    m.heights.insert(key, new qreal(height));
    return height;
}

qreal lineHeight(const QFont& font, const QString& text)
{
    return blockHeight(font, QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')), 1e6);
}

}  // namespace orvo::ScriptText
