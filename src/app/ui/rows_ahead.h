#pragma once

#include <QObject>
#include <QRect>
#include <QSet>
#include <functional>

class QAbstractItemView;
class QEvent;
class QScrollBar;

namespace orvo {

// Makes the pictures of a list's rows from a screen above to a screen below those in sight between
// frames, a few milliseconds per turn of the event loop, so that scrolling to them only draws
// pictures. It watches the list's paints: after a frame in which other rows are in sight than at the
// last round, another round is queued. Works for a list that scrolls itself and for one as tall as
// its rows inside a page that scrolls (what is in sight is the viewport's visible part).
//
// A scroll can go past the rows made ahead (a drag of a scroll bar jumps to rows never painted). A
// frame painted while the list scrolls makes at most kScrollFramePictures pictures (mayMakeInPaint);
// a row past them is painted plainly by its delegate and owed: the next rounds, which make the rows
// in sight first, paint it again once its picture is made. While a scroll bar that moves the list is
// held, the rounds make the rows in sight only; the rows around come when it is let go. A list's
// first frame, and a frame of the same rows (a change of look), make every picture they need.
class RowsAhead : public QObject {
public:
    // `paintRow(row)` makes (or finds) the picture of that row; false ends the round (nothing to
    // paint with).
    RowsAhead(QAbstractItemView* view, std::function<bool(int row)> paintRow);

    // The pictures were dropped or the rows changed: the next frame starts a round again.
    void reset()
    {
        done_ = {};
        held_ = {};
        painted_ = {};
        owed_.clear();
    }
    // Whether a change of the list (another theme, language, font or direction) changes how its
    // rows look: the pictures made before it are dropped.
    static bool changesRows(const QEvent* event);

    // Asked by the delegate inside a paint of the list before it makes the picture of `row`: true
    // when it may (always, unless the list scrolls and this frame has made its share); false when
    // the row is to be painted plainly now, and again once its picture is made.
    bool mayMakeInPaint(int row);
    // Whether a scroll bar that moves the list (its own or that of a scroll area around it) is held.
    bool held() const { return heldBar() != nullptr; }
    // Rows painted plainly and not painted again yet.
    int owedCount() const { return int(owed_.size()); }

    static constexpr qint64 kSliceMs = 4;  // the longest one turn of the event loop paints rows ahead
    static constexpr int kScrollFramePictures = 1;  // pictures one frame makes while the list scrolls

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
    QScrollBar* heldBar() const;
    void queue();
    void round();

    QAbstractItemView* view_;
    std::function<bool(int)> paintRow_;
    bool queued_ = false;
    Sight done_;  // what was in sight when the last round ended
    Sight held_;  // what was in sight when the last round while a bar was held ended
    Sight painted_;  // what was in sight at the last frame
    int paintedOffset_ = 0;  // how far the list had scrolled itself at the last frame
    int inPaint_ = -1;  // pictures this frame may still make; -1: no limit
    QSet<int> owed_;
};

}  // namespace orvo
