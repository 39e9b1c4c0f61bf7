#pragma once

#include "booking_outputs/access_badge.h"

class QWidget;

namespace orvo {

// "Print Preview": both sides of the badge, drawn in the colours of the user's theme, and "Print
// now", which closes the preview and prints the badge with its own ink (the printed sheet never
// follows the theme).
namespace BadgePrintPreview {
// Opens the dialog over `context`'s window, as every dialog opens, and returns it (deleted once closed).
QWidget* open(QWidget* context, const BadgeData& badge);
}  // namespace BadgePrintPreview

}  // namespace orvo
