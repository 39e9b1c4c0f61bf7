/*
 * Counts columns down twice: first to a cell width that fits, then to a divisor of the card count.
 */
#include "ui/grid_columns.h"

namespace orvo {

namespace {
constexpr double kMinCellWidth = 230.0;
}

int gridColumns(int count, double width, double gap)
{
    // Six cards, width 1000, gap 16: four fit at 238, then three divides six.
    int n = 1;
    for (int candidate = count; candidate >= 2; --candidate) {
        const double cell = (width - (candidate - 1) * gap) / candidate;
        if (cell >= kMinCellWidth) {
            n = candidate;
            break;
        }
    }
    while (n > 1 && count % n != 0) --n;
    return n;
}

}  // namespace orvo
