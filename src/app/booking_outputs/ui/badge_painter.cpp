#include "booking_outputs/ui/badge_painter.h"

#include "core/l10n/local_format.h"
#include "ui/script_text.h"
#include "ui/text_fit.h"

#include "booking_outputs/qr_code.h"
#include "core/l10n/l10n.h"
#include "ui/brand_mark.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextLayout>

#include <numeric>
#include <optional>

namespace orvo::BadgePainter {

using namespace Qt::StringLiterals;

namespace {

// The badge's own colours: it is a printed object with fixed inks, not a themed surface.
struct BadgeInks {
    QColor ink, paper, muted, soft, rule, panel;
    QColor accent{0xF0, 0x5E, 0x1B};
    QColor cut{0xBD, 0xBD, 0xBD};
    QColor punch{0x9E, 0x9E, 0x9E};
};

BadgeInks inksFor(bool darkInk)
{
    BadgeInks inks;
    inks.ink = darkInk ? Qt::white : Qt::black;
    inks.paper = darkInk ? Qt::black : Qt::white;
    inks.muted = darkInk ? QColor(0xBD, 0xBD, 0xBD) : QColor(0x9E, 0x9E, 0x9E);
    inks.soft = darkInk ? QColor(0xBD, 0xBD, 0xBD) : QColor(0x61, 0x61, 0x61);
    inks.rule = darkInk ? QColor(0x42, 0x42, 0x42) : QColor(0xE0, 0xE0, 0xE0);
    inks.panel = darkInk ? QColor(0x21, 0x21, 0x21) : QColor(0xF5, 0xF5, 0xF5);
    return inks;
}

QFont sans(double pixelSize, bool bold = false, double spacing = 0)
{
    QFont font(u"Helvetica"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    if (spacing > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

QFont nameFont(double pixelSize)
{
    QFont font(nameFamily());
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(QFont::Medium);
    return font;
}

QFont monospace(double pixelSize, double spacing = 0)
{
    QFont font(u"monospace"_s);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(qRound(pixelSize));
    if (spacing > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// Text wrapped to `width`, at most `maxLines` lines, the last one cut with an ellipsis when the
// text goes on. Drawn from `topLeft` when a painter is given; returns the height it takes.
double paragraph(QPainter* painter, const QPointF& topLeft, double width, const QFont& spacedFont, const QColor& color,
                 const QString& whole, int maxLines, Qt::Alignment align = Qt::AlignLeft)
{
    const QString text = TextFit::bounded(whole, TextFit::kBlockLength);
    // The spaced captions keep their letters together where the script joins them.
    const QFont font = ScriptText::forText(spacedFont, text);
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QString> lines;
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        QString piece = text.mid(line.textStart(), line.textLength());
        if (lines.size() == maxLines - 1 && line.textStart() + line.textLength() < text.size())
            piece = TextFit::elided(QFontMetrics(font), text.mid(line.textStart()).simplified(), int(width));
        lines.append(piece.trimmed());
    }
    layout.endLayout();
    const double lineHeight = metrics.height();
    if (painter) {
        painter->setFont(font);
        painter->setPen(color);
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF box(topLeft.x(), topLeft.y() + i * lineHeight, width, lineHeight);
            // A face taller than the font's own (Arabic) is not cut at the line's edge.
            TextFit::draw(*painter, box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, lines.at(i));
        }
    }
    return lines.size() * lineHeight;
}

double lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

void paintMark(QPainter& painter, const QRectF& box, bool white, Qt::Alignment align)
{
    QSvgRenderer renderer(BrandMark::path(white));
    if (!renderer.isValid()) return;
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty()) size = box.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    double x = box.x();
    if (align & Qt::AlignHCenter) x = box.center().x() - size.width() / 2;
    else if (align & Qt::AlignRight) x = box.right() - size.width();
    renderer.render(&painter, QRectF(QPointF(x, box.center().y() - size.height() / 2), size));
}

// The QR code of `badge`, encoded once while its payload stays the same (a repaint of the badge
// shown does not encode it again).
const QrCode& qrCodeOf(const BadgeData& badge)
{
    thread_local std::optional<QByteArray> payload;
    thread_local QrCode code;
    QByteArray wanted = badge.qrPayload();
    if (wanted != payload) {
        code = QrCode::encode(wanted);
        payload = std::move(wanted);
    }
    return code;
}

QString dateDay(const QDate& date) { return LocalFormat::date(date, u"MMM d"_s); }
QString dateYear(const QDate& date) { return LocalFormat::date(date, u"yyyy"_s); }

// Where the QR code would stand, for a visitor without a badge code: a dashed tile with a note.
void paintMissingQr(QPainter& painter, const QRectF& tile, const QColor& line, const QColor& text)
{
    painter.save();
    QPen pen(line, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const QFont font = sans(9, true);
    const QRectF inner = tile.adjusted(8, 8, -8, -8);
    const double height = paragraph(nullptr, {}, inner.width(), font, text, tr(u"No badge code yet"_s), 4);
    paragraph(&painter, QPointF(inner.x(), inner.center().y() - height / 2), inner.width(), font, text,
              tr(u"No badge code yet"_s), 4, Qt::AlignHCenter);
    painter.restore();
}

QString instruction(int index)
{
    switch (index) {
    case 0: return tr(u"Present this badge at reception"_s);
    case 1: return tr(u"Valid for the date and time shown"_s);
    case 2: return tr(u"Keep badge visible at all times"_s);
    default: return tr(u"Return badge upon departure"_s);
    }
}

QString venueName() { return tr(u"Orvo Innovation Hub, São Paulo"_s); }
QString officeLabel() { return tr(u"São Paulo office"_s); }

// One of the three boxes of date, time and length: centred label, value and second line.
double infoBox(QPainter* painter, const QRectF& column, const BadgeInks& inks, const QString& label,
               const QString& value, const QString& second, double labelSize, double valueSize, double secondSize,
               double labelSpacing)
{
    double y = column.y();
    const QFont labelFont = sans(labelSize, true, labelSpacing);
    y += paragraph(painter, {column.x(), y}, column.width(), labelFont, inks.muted, label, 1, Qt::AlignHCenter);
    y += 6;
    y += paragraph(painter, {column.x(), y}, column.width(), sans(valueSize, true), inks.ink, value, 1, Qt::AlignHCenter);
    y += 2;
    y += paragraph(painter, {column.x(), y}, column.width(), sans(secondSize), inks.muted, second, 1, Qt::AlignHCenter);
    return y - column.y();
}

// The row of the three boxes (date, time, length) across `width` from (left, top); its height.
double infoRow(QPainter* painter, double left, double top, double width, const BadgeInks& inks, const BadgeData& badge,
               double labelSize, double valueSize, double secondSize)
{
    const double third = width / 3;
    const QString rows[3][3] = {
        {u"DATE"_s, dateDay(badge.date), dateYear(badge.date)},
        {u"TIME"_s, LocalFormat::digits(badge.startTime), trArgs(u"to %s"_s, {LocalFormat::digits(badge.endTime())})},
        // A count with its unit letter keeps Latin digits like the letter ("8h", never "٨h").
        {u"DURATION"_s, badge.lengthText(), badge.lengthCaption()},
    };
    double boxes = 0;
    for (int i = 0; i < 3; ++i)
        boxes = std::max(boxes, infoBox(painter, QRectF(left + i * third, top, third, 0), inks, rows[i][0], rows[i][1],
                                        rows[i][2], labelSize, valueSize, secondSize, 1.5));
    return boxes;
}

// ---- the visitor instructions (the back of the sheet's badge and of the screen's) ----------------

// The instructions' text column in a panel `panelWidth` wide: the panel's padding, the number disc and its gap.
double instructionTextWidth(double panelWidth) { return panelWidth - 40 - 24 - 12; }

// The four instructions' row heights for a text column `textWidth` wide (at least a disc's height).
QList<double> instructionRowHeights(double textWidth, const QFont& rowFont, const BadgeInks& inks)
{
    QList<double> heights;
    for (int i = 0; i < 4; ++i)
        heights.append(std::max(24.0, 3 + paragraph(nullptr, {}, textWidth, rowFont, inks.ink, instruction(i), 3)));
    return heights;
}

// The rounded panel: its centred title, then each instruction beside its numbered disc.
void paintInstructionsPanel(QPainter& painter, const BadgeInks& inks, const QRectF& panel, const QFont& titleFont,
                            const QFont& rowFont, const QList<double>& heights)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(inks.panel);
    painter.drawRoundedRect(panel, 12, 12);
    double py = panel.y() + 20;
    py += paragraph(&painter, {panel.x() + 20, py}, panel.width() - 40, titleFont, inks.muted,
                    tr(u"VISITOR INSTRUCTIONS"_s), 1, Qt::AlignHCenter);
    py += 16;
    const double textWidth = instructionTextWidth(panel.width());
    for (int i = 0; i < 4; ++i) {
        const QRectF disc(panel.x() + 20, py, 24, 24);
        painter.setPen(Qt::NoPen);
        painter.setBrush(inks.ink);
        painter.drawEllipse(disc);
        painter.setPen(inks.paper);
        painter.setFont(sans(12, true));
        painter.drawText(disc, Qt::AlignCenter, LocalFormat::number(i + 1));
        paragraph(&painter, {disc.right() + 12, py + 3}, textWidth, rowFont, inks.ink, instruction(i), 3);
        py += heights.at(i) + 12;
    }
}

// ---- the paper sheet -------------------------------------------------------------------------

constexpr double kSideWidth = 280;
constexpr double kSideHeight = 400;
constexpr double kPunchZone = 26;

void paintCutMarks(QPainter& painter, const BadgeInks& inks)
{
    // Top-left: a bar along the outside of the top edge and one along the outside of the left
    // edge; the other corners mirror it.
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const double sx = right ? -1 : 1;
            const double sy = bottom ? -1 : 1;
            const double ox = right ? kSideWidth : 0;
            const double oy = bottom ? kSideHeight : 0;
            const auto box = [&](double x, double y, double w, double h) {
                const QPointF a(ox + sx * x, oy + sy * y);
                const QPointF b(ox + sx * (x + w), oy + sy * (y + h));
                return QRectF(a, b).normalized();
            };
            painter.fillRect(box(-1, -1, 10, 1), inks.cut);
            painter.fillRect(box(-1, 0, 1, 10), inks.cut);
        }
    }
}

void paintPunchGuides(QPainter& painter, const BadgeInks& inks)
{
    painter.save();
    QPen pen(inks.punch, 0.8);
    pen.setDashPattern({3 / 0.8, 3 / 0.8});
    for (const double dx : {-17.0, 17.0}) {
        const QPointF centre(kSideWidth / 2 + dx, kPunchZone / 2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 6.5, 6.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(inks.punch);
        painter.drawEllipse(centre, 0.8, 0.8);
    }
    painter.restore();
}

// The card of one side, its content drawn by `content` clipped to the rounded card.
template <typename Content>
void paintSide(QPainter& painter, const BadgeInks& inks, Content content)
{
    const QRectF card(0, 0, kSideWidth, kSideHeight);
    QPainterPath rounded;
    rounded.addRoundedRect(card, 16, 16);
    painter.save();
    painter.setClipPath(rounded);
    painter.fillRect(card, inks.paper);
    content();
    painter.restore();
    painter.save();
    painter.setPen(QPen(inks.ink, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded);
    painter.restore();
    paintPunchGuides(painter, inks);
    paintCutMarks(painter, inks);
}

// The front of the paper badge, measured and, with a painter, drawn. The position and the company
// take up to three lines each; when the card is short of room for them (a two-line name, long
// values), the gaps between the blocks shrink first, down to a quarter, and only then do the values
// give up lines. The reference stands at the foot.
SheetFrontLayout sheetFront(QPainter* painter, const BadgeData& badge, const BadgeInks& inks)
{
    SheetFrontLayout out;
    const double left = 20;
    const double width = kSideWidth - 40;
    const double half = (width - 12) / 2;
    const QFont titleFont = sans(10, true, 2);
    const QFont venueFont = sans(12, true);
    const QFont visitorFont = sans(10, true, 2);
    const QFont labelFont = sans(10, true, 2);
    const QFont valueFont = sans(14, true);
    const QFont refFont = sans(10, false, 1);
    const QString values[2] = {badge.shownPosition(), badge.company};
    const auto linesOf = [](double height, const QFont& font) { return int(std::lround(height / lineHeight(font))); };

    // Measure: the name, each value at up to three lines, the boxes of date, time and length.
    out.nameLines = linesOf(paragraph(nullptr, {}, width, nameFont(23), inks.ink, badge.name, 2), nameFont(23));
    const int wanted = std::max(linesOf(paragraph(nullptr, {}, half, valueFont, inks.soft, values[0], 3), valueFont),
                                linesOf(paragraph(nullptr, {}, half, valueFont, inks.soft, values[1], 3), valueFont));
    const double infoHeight = lineHeight(sans(9, true, 1.5)) + 6 + lineHeight(sans(14, true)) + 2 + lineHeight(sans(10));
    const double top = kPunchZone + 4;
    out.referenceBottom = kSideHeight - 20;
    out.referenceTop = out.referenceBottom - lineHeight(refFont);
    // The gaps that may shrink: under the code row, under the accent, under "VISITOR", under the
    // name, under the values, under the divider and above the reference.
    constexpr double kGaps = 16 + 16 + 8 + 12 + 12 + 12 + 12;
    constexpr double kLeastScale = 0.25;
    const auto fixedHeight = [&](int valueLines) {
        return 96 + 2.6 + lineHeight(visitorFont) + out.nameLines * lineHeight(nameFont(23)) + lineHeight(labelFont) + 6
               + valueLines * lineHeight(valueFont) + 1 + infoHeight;
    };
    int valueLines = std::max(1, wanted);
    while (valueLines > 1 && (out.referenceTop - top - fixedHeight(valueLines)) / kGaps < kLeastScale)
        --valueLines;
    out.gapScale = std::clamp((out.referenceTop - top - fixedHeight(valueLines)) / kGaps, kLeastScale, 1.0);
    const auto gap = [&out](double g) { return g * out.gapScale; };

    double y = top;
    // 1. Mark, title and venue on the left; the QR tile on the right.
    const QRectF tile(left + width - 96, y, 96, 96);
    const double leftWidth = width - 96 - 8;
    const double columnHeight = 22 + 4 + lineHeight(titleFont) + 2 * lineHeight(venueFont);
    double ly = y + (96 - columnHeight) / 2;
    if (painter) {
        paintMark(*painter, QRectF(left, ly, 100, 22), badge.darkInk, Qt::AlignLeft);
        ly += 26;
        ly += paragraph(painter, {left, ly}, leftWidth, titleFont, inks.muted, tr(u"ACCESS TICKET"_s), 1);
        paragraph(painter, {left, ly}, leftWidth, venueFont, inks.soft, venueName(), 2);
        if (badge.hasScannableCode()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawRoundedRect(tile, 8, 8);
            paintQr(*painter, tile.adjusted(8, 8, -8, -8), qrCodeOf(badge), Qt::black, Qt::white);
        } else {
            paintMissingQr(*painter, tile, inks.rule, inks.muted);
        }
    }
    y += 96 + gap(16);
    // 2. The accent and its rule.
    if (painter) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(inks.accent);
        painter->drawRoundedRect(QRectF(left, y, 30, 2.6), 1.5, 1.5);
        painter->fillRect(QRectF(left + 30, y + 0.9, width - 30, 0.8), inks.rule);
    }
    y += 2.6 + gap(16);
    // 3–4. The visitor.
    y += paragraph(painter, {left, y}, width, visitorFont, inks.accent, u"VISITOR"_s, 1);
    y += gap(8);
    y += paragraph(painter, {left, y}, width, nameFont(23), inks.ink, badge.name, 2);
    y += gap(12);
    // 5. Position and company.
    out.valuesTop = y;
    double columns = 0;
    for (int i = 0; i < 2; ++i) {
        const double x = left + i * (half + 12);
        double cy = y;
        cy += paragraph(painter, {x, cy}, half, labelFont, inks.muted, i == 0 ? u"POSITION"_s : u"COMPANY"_s, 1);
        cy += 6;
        const double h = paragraph(painter, {x, cy}, half, valueFont, inks.soft, values[i], valueLines);
        (i == 0 ? out.positionLines : out.companyLines) = linesOf(h, valueFont);
        columns = std::max(columns, cy + h - y);
    }
    y += columns;
    out.valuesBottom = y;
    y += gap(12);
    // 6. Divider.
    if (painter)
        painter->fillRect(QRectF(left, y, width, 1), inks.rule);
    y += 1 + gap(12);
    // 7. Date, time, length.
    out.infoTop = y;
    const double boxes = infoRow(painter, left, y, width, inks, badge, 9, 14, 10);
    out.infoBottom = y + boxes;
    // 8. Reference and authorisation.
    paragraph(painter, {left, out.referenceTop}, width, refFont, inks.muted, badge.reference(), 1);
    paragraph(painter, {left, out.referenceTop}, width, sans(9, true, 1), inks.muted, tr(u"AUTHORIZED ACCESS"_s), 1, Qt::AlignRight);
    // The foot bar.
    if (painter)
        painter->fillRect(QRectF(0, kSideHeight - 4, kSideWidth, 4), inks.ink);
    return out;
}

void paintSheetFront(QPainter& painter, const BadgeData& badge, const BadgeInks& inks)
{
    paintSide(painter, inks, [&] { sheetFront(&painter, badge, inks); });
}

void paintSheetBack(QPainter& painter, const BadgeData& badge, const BadgeInks& inks)
{
    paintSide(painter, inks, [&] {
        const QFont venueFont = sans(14, true);
        const QFont titleFont = sans(11, true, 2);
        const QFont rowFont = sans(13);
        const double panelWidth = kSideWidth - 64;
        // Measure, then centre the column in the height under the punch zone.
        const QList<double> rowHeights = instructionRowHeights(instructionTextWidth(panelWidth), rowFont, inks);
        const double rows = std::accumulate(rowHeights.begin(), rowHeights.end(), 0.0);
        const double panelHeight = 20 + lineHeight(titleFont) + 16 + rows + 3 * 12 + 20;
        const double total = 40 + 8 + lineHeight(venueFont) + 32 + panelHeight;
        double y = kPunchZone + (kSideHeight - kPunchZone - total) / 2;
        paintMark(painter, QRectF((kSideWidth - 150) / 2, y, 150, 40), badge.darkInk, Qt::AlignHCenter);
        y += 40 + 8;
        y += paragraph(&painter, {0, y}, kSideWidth, venueFont, inks.soft, venueName(), 1, Qt::AlignHCenter);
        y += 32;
        paintInstructionsPanel(painter, inks, QRectF(32, y, panelWidth, panelHeight), titleFont, rowFont, rowHeights);
    });
}

}  // namespace

QString nameFamily() { return u"Quicksand"_s; }

SheetFrontLayout sheetFrontLayout(const BadgeData& badge) { return sheetFront(nullptr, badge, inksFor(badge.darkInk)); }

void paintShadow(QPainter& painter, const QRectF& card)
{
    for (int i = 1; i <= 6; ++i) {
        QPainterPath shadow;
        shadow.addRoundedRect(card.adjusted(2, 2 + i, -2, i * 0.8), 16, 16);
        painter.fillPath(shadow, QColor(0, 0, 0, 8));
    }
}

QColor veilColor(double opacity) { return QColor(0, 0, 0, int(255 * std::clamp(opacity, 0.0, 1.0))); }

QColor onVeilColor(int alpha) { return QColor(255, 255, 255, alpha); }

void paintQr(QPainter& painter, const QRectF& rect, const QrCode& code, const QColor& dark, const QColor& light)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect, light);
    if (!code.isEmpty()) {
        const double side = std::min(rect.width(), rect.height());
        const double module = side / code.size();
        const QPointF origin(rect.center().x() - side / 2, rect.center().y() - side / 2);
        // Each row's runs of dark modules, filled as one path: where runs meet, their coverage adds
        // up and no seam shows. (Merging the path into outlines first draws the same pixels at
        // several times the cost, which a long name, making a code of some 130 modules a side,
        // turned into a tenth of a second per paint.)
        QPainterPath modules;
        for (int y = 0; y < code.size(); ++y) {
            for (int x = 0; x < code.size();) {
                if (!code.dark(x, y)) {
                    ++x;
                    continue;
                }
                int end = x + 1;
                while (end < code.size() && code.dark(end, y)) ++end;
                modules.addRect(QRectF(origin.x() + x * module, origin.y() + y * module, (end - x) * module, module));
                x = end;
            }
        }
        modules.setFillRule(Qt::WindingFill);
        painter.setBrush(dark);
        painter.drawPath(modules);
    }
    painter.restore();
}

void paintScreenFront(QPainter& painter, const BadgeData& badge)
{
    const BadgeInks inks = inksFor(badge.darkInk);
    const QRectF card(0, 0, BadgeGeometry::kWidth, BadgeGeometry::kHeight);
    QPainterPath rounded;
    rounded.addRoundedRect(card, 16, 16);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(card.topLeft(), card.bottomRight());
    const QColor edge = badge.darkInk ? QColor(0x09, 0x09, 0x0B) : QColor(Qt::white);
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.5, badge.darkInk ? QColor(Qt::black) : QColor(0xF9, 0xFA, 0xFB));
    gradient.setColorAt(1, edge);
    painter.setClipPath(rounded);
    painter.fillRect(card, gradient);

    // Punch-hole guides.
    painter.setPen(QPen(inks.rule, 1.2));
    painter.setBrush(Qt::NoBrush);
    for (const double dx : {-24.0, 24.0}) painter.drawEllipse(QPointF(card.center().x() + dx, 18), 8, 8);

    const double left = 20;
    const double width = BadgeGeometry::kWidth - 40;
    double y = 20;
    // 1. Mark, title and office; the QR tile.
    const QRectF tile(left + width - 96, y + 8, 96, 96);
    paintMark(painter, QRectF(left, y + 8, 120, 22), badge.darkInk, Qt::AlignLeft);
    const QFont titleFont = sans(10, true, 2);
    double ly = y + 8 + 22 + 8;
    ly += paragraph(&painter, {left, ly}, width - 110, titleFont, inks.muted, tr(u"ACCESS TICKET"_s), 1);
    paragraph(&painter, {left, ly}, width - 110, sans(12, true), inks.soft, officeLabel(), 1);
    if (badge.hasScannableCode()) {
        painter.setPen(Qt::NoPen);
        const QColor tileColour = badge.darkInk ? QColor(Qt::white) : QColor(0x18, 0x18, 0x1B);
        painter.setBrush(tileColour);
        painter.drawRoundedRect(tile, 10, 10);
        paintQr(painter, tile.adjusted(8, 8, -8, -8), qrCodeOf(badge),
                badge.darkInk ? QColor(Qt::black) : QColor(Qt::white), tileColour);
    } else {
        paintMissingQr(painter, tile, inks.muted, inks.muted);
    }
    y = tile.bottom() + 14;
    // 2. Accent.
    painter.setPen(Qt::NoPen);
    painter.setBrush(inks.accent);
    painter.drawRoundedRect(QRectF(left, y, 34, 3), 1.5, 1.5);
    painter.fillRect(QRectF(left + 34, y + 1, width - 34, 1), inks.rule);
    y += 3 + 12;
    // 3. Visitor and name.
    y += paragraph(&painter, {left, y}, width, sans(11, true, 2.5), inks.accent, u"VISITOR"_s, 1);
    y += 2;
    const QFont name = nameFont(25);
    const double nameBox = 53;
    paragraph(&painter, {left, y + (nameBox - std::min(nameBox, 2 * lineHeight(name))) / 2}, width, name, inks.ink,
              badge.name, 2);
    y += nameBox + 8;
    // 4. Position and company.
    const double half = (width - 16) / 2;
    for (int i = 0; i < 2; ++i) {
        const double x = left + i * (half + 16);
        double cy = y;
        cy += paragraph(&painter, {x, cy}, half, sans(10, true, 2), inks.muted, i == 0 ? u"POSITION"_s : u"COMPANY"_s, 1);
        cy += 4;
        QFont value = sans(14);
        value.setWeight(QFont::DemiBold);
        const int lines = std::max(1, int(50 / lineHeight(value)));
        paragraph(&painter, {x, cy}, half, value, inks.ink, i == 0 ? badge.shownPosition() : badge.company,
                  std::min(3, lines));
    }
    y += 14 + 4 + 50 + 8;
    // 5. Divider.
    painter.fillRect(QRectF(left, y, width, 1), inks.rule);
    y += 1 + 12;
    // 6. Date, time, length.
    infoRow(&painter, left, y, width, inks, badge, 10, 16, 11);
    // 7. Reference and authorisation, above the foot bar.
    const double refY = BadgeGeometry::kHeight - 4 - 16 - 14;
    paragraph(&painter, {left, refY}, width, monospace(10), inks.muted, badge.reference(), 1);
    paragraph(&painter, {left, refY}, width, sans(9, true, 1), inks.muted, tr(u"AUTHORIZED ACCESS"_s), 1, Qt::AlignRight);
    painter.fillRect(QRectF(0, BadgeGeometry::kHeight - 4, BadgeGeometry::kWidth, 4), inks.ink);
    painter.restore();
    // A thin border.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(badge.darkInk ? QColor(0x27, 0x27, 0x2A) : QColor(0xE4, 0xE4, 0xE7), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    painter.restore();
}

void paintScreenBack(QPainter& painter, const BadgeData& badge)
{
    const BadgeInks inks = inksFor(badge.darkInk);
    const QRectF card(0, 0, BadgeGeometry::kWidth, BadgeGeometry::kHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(card.adjusted(1.5, 1.5, -1.5, -1.5), 16, 16);
    painter.fillPath(rounded, inks.paper);
    painter.setPen(QPen(inks.ink, 3));
    painter.drawPath(rounded);
    const QFont rowFont = sans(13);
    const double panelWidth = BadgeGeometry::kWidth - 80;
    const QList<double> heights = instructionRowHeights(instructionTextWidth(panelWidth), rowFont, inks);
    const double rows = std::accumulate(heights.begin(), heights.end(), 0.0);
    const double panelHeight = 20 + 16 + 16 + rows + 3 * 12 + 20;
    const double total = 40 + 10 + 18 + 24 + panelHeight;
    double y = (BadgeGeometry::kHeight - total) / 2;
    paintMark(painter, QRectF(0, y, BadgeGeometry::kWidth, 40), badge.darkInk, Qt::AlignHCenter);
    y += 50;
    y += paragraph(&painter, {0, y}, BadgeGeometry::kWidth, sans(13, true), inks.soft, officeLabel(), 1, Qt::AlignHCenter);
    y += 24;
    paintInstructionsPanel(painter, inks, QRectF(40, y, panelWidth, panelHeight), sans(11, true, 2), rowFont, heights);
    painter.restore();
}

void paintSheet(QPainter& painter, const BadgeData& badge)
{
    const BadgeInks inks = inksFor(badge.darkInk);
    const double x = (kSheetWidth - kSideWidth) / 2;
    const double top = (kSheetHeight - 2 * kSideHeight) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The back, turned half a turn about its own centre, above the fold.
    painter.save();
    painter.translate(x + kSideWidth / 2, top + kSideHeight / 2);
    painter.rotate(180);
    painter.translate(-kSideWidth / 2, -kSideHeight / 2);
    paintSheetBack(painter, badge, inks);
    painter.restore();
    // The front, upright, below it.
    painter.save();
    painter.translate(x, top + kSideHeight);
    paintSheetFront(painter, badge, inks);
    painter.restore();
    painter.restore();
}

}  // namespace orvo::BadgePainter
