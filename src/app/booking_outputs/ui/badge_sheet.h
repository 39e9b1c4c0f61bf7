#pragma once

#include "booking_outputs/access_badge.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QPrinter;

namespace orvo {

// The badges on paper: one A4 fold-over sheet per badge (BadgePainter::paintSheet), written as a
// PDF with QPdfWriter or sent to a printer with QPrinter. Both go through the same page routine.
namespace BadgeSheet {

// A PDF document with one page per badge, in order; nullopt and `error` when nothing is given or
// the writer fails (no partial document is returned).
std::optional<QByteArray> pdf(const QList<BadgeData>& badges, QString* error = nullptr);
// Prints one page per badge on `printer`, always on A4 whatever it was set to; false and `error`
// when the printer cannot start.
bool print(QPrinter& printer, const QList<BadgeData>& badges, QString* error = nullptr);
// The file name of a saved document: "badge-<name>.pdf" or "badges-<reference>.pdf".
QString fileName(const QList<BadgeData>& badges);

}  // namespace BadgeSheet

}  // namespace orvo
