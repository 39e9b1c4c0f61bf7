#pragma once

#include <QList>

namespace orvo::card_grid {

// One child of a grid row: its position among the grid's children and its share of the row.
struct Cell {
    int index = 0;
    int flex = 1;
    bool operator==(const Cell&) const = default;
};
using Rows = QList<QList<Cell>>;

// How many columns fit: floor(width / minItemWidth), held between 1 and maxColumns.
int columnCount(double width, double minItemWidth, int maxColumns);
// Whether the children go into one sideways-scrolling strip: only when the grid allows it, fewer
// than three columns fit and there are more than two children.
bool isStrip(bool scrollWhenNarrow, int columns, int count);
// The width of each child of a strip: 46 % of the width, held between 130 and 220.
double stripItemWidth(double width);

// The rows of `count` children over `columns` columns. With a span above 1 among `spans` the
// children are packed in order, each taking its span (held to 1 .. columns) as its flex; otherwise
// rows hold an equal count where a divisor of `count` from `columns` down to 2 (at least half the
// columns) allows, and else the children are spread over ceil(count / columns) rows, the first rows
// taking one more.
Rows rows(int columns, int count, const QList<int>& spans = {});

}  // namespace orvo::card_grid
