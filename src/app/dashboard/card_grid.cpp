/*
 * Works out how a set of cards is laid out for a given width. columnCount turns the width into a
 * column number, the kind of value isStrip and rows take; rows then deals out child indices in
 * ascending order. Nothing is stored between calls.
 */
#include "dashboard/card_grid.h"

#include <algorithm>
#include <cmath>

namespace orvo::card_grid {

int columnCount(double width, double minItemWidth, int maxColumns)
{
    const int fit = minItemWidth > 0 ? int(std::floor(width / minItemWidth)) : maxColumns;
    // The inner max keeps the bounds in order: std::clamp is undefined when its lower bound
    // exceeds the upper, as with a maxColumns of 0.
    return std::clamp(fit, 1, std::max(1, maxColumns));
}

bool isStrip(bool scrollWhenNarrow, int columns, int count)
{
    return scrollWhenNarrow && columns < 3 && count > 2;
}

double stripItemWidth(double width)
{
    return std::clamp(0.46 * width, 130.0, 220.0);
}

Rows rows(int columns, int count, const QList<int>& spans)
{
    Rows out;
    if (count <= 0)
        return out;
    columns = std::max(1, columns);
    const bool spanned = std::any_of(spans.cbegin(), spans.cend(), [](int s) { return s > 1; });
    if (spanned) {
        QList<Cell> row;
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            const int span = std::clamp(i < spans.size() ? spans.at(i) : 1, 1, columns);
            // A child is never split or moved forward to fill a gap: spans 2, 2, 1 over 3 columns
            // give one row with the first child and one with the other two.
            if (sum + span > columns && !row.isEmpty()) {
                out.append(row);
                row.clear();
                sum = 0;
            }
            row.append({i, span});
            sum += span;
        }
        if (!row.isEmpty())
            out.append(row);
        return out;
    }
    int divisor = 0;
    for (int d = columns; d >= 2; --d) {
        if (count % d == 0) {
            divisor = d;
            break;
        }
    }
    // Rejects rows that would be too sparse: 9 children over 7 columns divide only by 3, and 6 <
    // 7, so they are spread below as 5 and 4.
    if (2 * divisor < columns)
        divisor = 0;
    if (divisor != 0) {
        for (int i = 0; i < count; i += divisor) {
            QList<Cell> row;
            for (int j = i; j < i + divisor; ++j)
                row.append({j, 1});
            out.append(row);
        }
        return out;
    }
    const int rowCount = (count + columns - 1) / columns;
    const int base = count / rowCount;
    const int extra = count % rowCount;
    int next = 0;
    for (int r = 0; r < rowCount; ++r) {
        QList<Cell> row;
        for (int j = 0; j < base + (r < extra ? 1 : 0); ++j)
            row.append({next++, 1});
        out.append(row);
    }
    return out;
}

}  // namespace orvo::card_grid
