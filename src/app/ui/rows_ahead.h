#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class QAbstractItemView;
class QEvent;

namespace orvo {

// Makes the pictures of a list's rows from a screen above to a screen below those in sight between
// frames, a few milliseconds per turn of the event loop, so that scrolling to them only draws
// pictures. It watches the list's paints: after a frame in which other rows are in sight than at the
// last round, another round is queued. Works for a list that scrolls itself and for one as tall as
// its rows inside a page that scrolls (what is in sight is the viewport's visible part).
class RowsAhead : public QObject {
public:
    // `paintRow(row)` makes (or finds) the picture of that row; false ends the round (nothing to
    // paint with).
    RowsAhead(QAbstractItemView* view, std::function<bool(int row)> paintRow);

    // The pictures were dropped or the rows changed: the next frame starts a round again.
    void reset() { done_ = {}; }
    // Whether a change of the list (another theme, language, font or direction) changes how its
    // rows look: the pictures made before it are dropped.
    static bool changesRows(const QEvent* event);

    static constexpr qint64 kSliceMs = 4;  // the longest one turn of the event loop paints rows ahead

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows in sight now: the first one's row and the part of the viewport in sight.
    struct Sight {
        int top = -1;
        QRect area;
        bool operator==(const Sight&) const = default;
    };
    Sight sight() const;
    void round();

    QAbstractItemView* view_;
    std::function<bool(int)> paintRow_;
    bool queued_ = false;
    Sight done_;  // what was in sight when the last round ended
};

}  // namespace orvo
