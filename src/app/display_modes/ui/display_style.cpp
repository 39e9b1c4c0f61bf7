/*
 * Gives the dark screens their translucent colours, fonts, style sheets and fitted text. The two
 * sheets are templates filled with the palette's colours, and the selectors with a "#" reach only
 * widgets carrying that object name. Text drawing measures with the painter's current font, so the
 * caller sets the font first.
 */
#include "display_modes/ui/display_style.h"

#include "ui/style.h"
#include "ui/text_fit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <orvo/build_settings.h>

namespace orvo::display_style {

using namespace Qt::StringLiterals;

QColor faint(double alpha, QColor color)
{
    // The alpha replaces the colour's own instead of multiplying it, and 1.2 counts as 1. The
    // colour came by value, so the caller's stays as it was.
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QString faintCss(int alpha) { return u"rgba(255,255,255,%1)"_s.arg(std::clamp(alpha, 0, 255)); }

QFont font(double pixelSize, QFont::Weight weight)
{
    QFont f(u"Inter"_s);
    // Qt refuses a pixel size of zero or less, so a tiny layout still gets 1; 13.5 rounds to 14.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setWeight(weight);
    return f;
}

QString pageStyleSheet(bool compact)
{
    const int field = compact ? 14 : 17;
    // The rule for checked buttons stands after the one for disabled buttons: both weigh the same,
    // so the later one wins and a disabled choice that is checked stays green.
    return uR"(
QWidget#displayPage { background: %1; color: white; }
QLabel { color: white; background: transparent; }
QLineEdit { background: %2; color: white; border: 1px solid %3; border-radius: 10px; padding: 10px 12px; font-size: %4px; }
QLineEdit:focus { border-color: %5; }
QPushButton { background: %2; color: white; border: 1px solid %3; border-radius: 10px; padding: 8px 10px; font-size: %4px; }
QPushButton:disabled { color: %6; border-color: %7; }
QPushButton:checked { background: %8; border-color: %8; color: white; font-weight: 600; }
)"_s.arg(ShellStyle::css(kBackground), ShellStyle::css(kPanel), ShellStyle::css(faint(0.14)), QString::number(field),
         ShellStyle::css(kOrange), ShellStyle::css(faint(0.25)), ShellStyle::css(faint(0.06)), ShellStyle::css(kGreen));
}

QString introStyleSheet()
{
    // Pressed follows hover, because a pressed button is usually hovered too and the later rule
    // wins.
    return uR"(
QPushButton#introMain { background: white; color: %1; border: none; border-radius: 12px; font-size: 15px; font-weight: 600; }
QPushButton#introMain:hover { background: %2; }
QPushButton#introMain:pressed { background: %3; }
QPushButton#introRequestAccess { background: transparent; color: white; border: 1px solid %4; border-radius: 12px; font-size: 15px; }
QPushButton#introRequestAccess:pressed { background: %5; }
QPushButton#introSkip { background: transparent; color: %6; border: none; padding: 6px 8px; font-size: 14px; }
QPushButton#introSkip:hover { color: white; }
)"_s.arg(ShellStyle::css(kIntroBackground), ShellStyle::css(QColor(0xE5, 0xE7, 0xEB)), ShellStyle::css(QColor(0xD1, 0xD5, 0xDB)),
         ShellStyle::css(faint(0.55)), ShellStyle::css(faint(0.08)), ShellStyle::css(kIntroGrey));
}

QString venueLine()
{
    return (u"ORVO "_s + QString::fromUtf8(build::kVenueCity)).toUpper();
}

QString cut(const QString& text, int maxChars)
{
    return text.size() > maxChars ? text.left(maxChars) : text;
}

int drawText(QPainter& painter, const QRectF& rect, const QString& text, int flags, int maxLines)
{
    // The cap bounds the layout work for very long text.
    const QString shown = cut(text, 400);
    const QFontMetricsF metrics(painter.font());
    if (maxLines <= 1) {
        TextFit::draw(painter, rect, flags | Qt::TextSingleLine, metrics.elidedText(shown, Qt::ElideRight, rect.width()));
        return 1;
    }
    QTextLayout layout(shown, painter.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (int i = 0; i < maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(rect.width());
        const QString part = shown.mid(line.textStart(), line.textLength());
        // The last allowed line takes all the remaining text, not just its own part, so that the
        // ellipsis shows something was left out. With two lines breaking at 20 and 40 of 50
        // characters, the second is elided from characters 20 to 50.
        if (i == maxLines - 1 && line.textStart() + line.textLength() < shown.size())
            lines.append(metrics.elidedText(shown.mid(line.textStart()), Qt::ElideRight, rect.width()));
        else
            lines.append(part.trimmed());
    }
    layout.endLayout();
    const double lineHeight = metrics.lineSpacing();
    const int horizontal = flags & Qt::AlignHorizontal_Mask;
    double y = rect.top();
    // The block is centred as a whole: three lines of 20 start 30 above the middle. Other vertical
    // flags start at the top.
    if (flags & Qt::AlignVCenter) y = rect.center().y() - lines.size() * lineHeight / 2;
    for (const QString& line : lines) {
        TextFit::draw(painter, QRectF(rect.left(), y, rect.width(), lineHeight), horizontal | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += lineHeight;
    }
    return int(lines.size());
}

}  // namespace orvo::display_style
