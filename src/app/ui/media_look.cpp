/*
 * Turns an opacity into QColor's 0 to 255 alpha, rounded: 0.5 gives 128.
 */
#include "ui/media_look.h"

#include <cmath>

namespace orvo::media_look {

QColor black(double alpha) { return QColor(0, 0, 0, int(std::lround(alpha * 255))); }

QColor white(double alpha) { return QColor(255, 255, 255, int(std::lround(alpha * 255))); }

}  // namespace orvo::media_look
