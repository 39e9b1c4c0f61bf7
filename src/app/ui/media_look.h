#pragma once

#include <QColor>

// The look of pages that show pictures on black whatever the theme (the booking picture gallery):
// black and white at a given opacity.
namespace orvo::media_look {

QColor black(double alpha = 1.0);
QColor white(double alpha = 1.0);

}  // namespace orvo::media_look
