#pragma once

namespace orvo {

// The number of grid columns for `count` cards in `width` logical pixels with `gap` between them:
// as many as keep each cell at least 230 wide, reduced until `count` divides evenly, so the last
// row is never incomplete. Always at least 1.
int gridColumns(int count, double width, double gap);

}  // namespace orvo
