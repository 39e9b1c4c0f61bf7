#pragma once

#include "booking_outputs/access_badge.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace orvo {

class QrCode;

// Paints the access badge: on screen as a 400 × 462 card (front and back), and on paper as the
// A4 fold-over sheet, the back upside down above the front. The PDF writer and the printer use
// the same sheet routine, so what is saved is what is printed.
namespace BadgePainter {

// The badge's face for the visitor's name: Quicksand Medium, the free rounded face shipped with
// the application (Debian's fonts-quicksand).
QString nameFamily();

// The QR code in `rect` (modules scaled to fit, square), `dark` on `light`.
void paintQr(QPainter& painter, const QRectF& rect, const QrCode& code, const QColor& dark, const QColor& light);

// The front of the on-screen badge in the 400 × 462 box at the painter's origin.
void paintScreenFront(QPainter& painter, const BadgeData& badge);
// The back (visitor instructions) in the same box.
void paintScreenBack(QPainter& painter, const BadgeData& badge);

// The soft shadow under the on-screen card at `card`.
void paintShadow(QPainter& painter, const QRectF& card);
// The full-screen view's veil (black at `opacity`) and what stands on it.
QColor veilColor(double opacity);
QColor onVeilColor(int alpha = 255);

// Where the front of the paper badge puts its blocks, in the side's own points (280 × 400, the
// punch zone at the top): how many lines the name and the two values take, how far the gaps
// between the blocks shrank to make room for them, and the extent of the values, of the boxes of
// date, time and length, and of the reference at the foot.
struct SheetFrontLayout {
    int nameLines = 0;
    int positionLines = 0;
    int companyLines = 0;
    double gapScale = 1;
    double valuesTop = 0;
    double valuesBottom = 0;
    double infoTop = 0;
    double infoBottom = 0;
    double referenceTop = 0;
    double referenceBottom = 0;
};
SheetFrontLayout sheetFrontLayout(const BadgeData& badge);

// The A4 sheet of one badge, in PDF points (595.28 × 841.89), at the painter's origin.
void paintSheet(QPainter& painter, const BadgeData& badge);
constexpr double kSheetWidth = 595.28;
constexpr double kSheetHeight = 841.89;

}  // namespace BadgePainter

}  // namespace orvo
