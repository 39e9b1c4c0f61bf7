/*
 * Works out the booking entry page's measurements from its size alone, with no widgets involved.
 * bookLayout() settles margins and gap first, since the columns and the cards' width and height
 * derive from them.
 */
#include "booking_flow/ui/book_layout.h"

#include "ui/grid_columns.h"
#include "ui/responsive_helper.h"

#include <algorithm>

namespace orvo {

double BookLayout::contentHeight() const
{
    // Division rounded up: three cards give 3 rows in one column, 3 / 1, and 1 row in three
    // columns, 5 / 3.
    const int rows = (kCards + columns - 1) / columns;
    return cardsTop() + rows * cardHeight + (rows - 1) * gap + margin;
}

BookLayout bookLayout(double width, std::optional<double> height)
{
    BookLayout l;
    const bool narrow = width < ResponsiveHelper::kTabletFrom;
    l.margin = narrow ? 16 : 24;
    l.gap = narrow ? 10 : 20;
    l.headingHeight = narrow ? 96 : 84;
    const double inner = std::max(0.0, width - 2 * l.margin);
    l.columns = gridColumns(BookLayout::kCards, inner, l.gap);
    if (height && *height > width && width >= BookLayout::kPortraitOneColumnFrom) l.columns = 1;
    l.compact = l.columns == 1;
    l.cardWidth = (inner - (l.columns - 1) * l.gap) / l.columns;

    if (!height) {
        l.cardHeight = std::max(1.3 * l.cardWidth, double(BookLayout::kMinCardHeight));
        l.scrolls = true;
        return l;
    }
    const double left = *height - 2 * l.margin - l.headingHeight - BookLayout::kHeadingGap;
    const double shared = BookLayout::kCards * BookLayout::kMinSharedCardHeight + (BookLayout::kCards - 1) * l.gap;
    // At 400 by 600, left is 454 and shared 380, so each card gets (454 - 20) / 3, about 145. At
    // 400 by 500, left is 354: each card takes all 354 and the page scrolls.
    if (l.columns == 1 && left >= shared) {
        l.cardHeight = (left - (BookLayout::kCards - 1) * l.gap) / BookLayout::kCards;
        l.scrolls = false;
        return l;
    }
    l.cardHeight = std::max(left, double(BookLayout::kMinCardHeight));
    l.scrolls = l.columns == 1 || left < BookLayout::kMinCardHeight;
    return l;
}

}  // namespace orvo
