#pragma once

#include <optional>

namespace orvo {

// Where the booking entry page puts its heading and its three cards for a page of a given size.
struct BookLayout {
    int margin = 24;      // at each side, above and below
    int gap = 20;         // between cards
    int headingHeight = 84;
    int columns = 3;
    double cardWidth = 0;
    double cardHeight = 0;
    bool compact = false;  // one column: compact cards
    bool scrolls = false;  // the cards do not fit: the page scrolls
    // Where the first card starts, from the page's top.
    int cardsTop() const { return margin + headingHeight + kHeadingGap; }
    // The height the page's content takes.
    double contentHeight() const;

    static constexpr int kCards = 3;
    static constexpr int kHeadingGap = 18;
    static constexpr int kMinCardHeight = 220;
    static constexpr int kMinSharedCardHeight = 120;
    static constexpr int kPortraitOneColumnFrom = 950;
};

// The layout for a page `width` wide and `height` high (none: the height is unbounded). Narrower
// than 600 the margins are 16 and the gap 10. Columns: three when each would be at least 230 wide,
// else one; always one when the page is taller than wide and at least 950 wide. Cards take the
// height left below the heading (at least 220; 1.3 times their width when the height is
// unbounded); in one column the three share that height when it holds them at 120 each.
BookLayout bookLayout(double width, std::optional<double> height);

}  // namespace orvo
