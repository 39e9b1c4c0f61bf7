#pragma once

#include <QLabel>
#include <QVariantAnimation>
#include <QWidget>

class QMouseEvent;
class QPainter;

namespace orvo {

// The calendar's small moving pieces. Each keeps its motion as a progress value that its
// paintEvent reads; with motion off (reduced motion, still modes) none runs and each shows its
// end state at once.

// How a vertical page view of the calendar (the month view, the year view) moves under the mouse
// and between pages. A press followed by a vertical move of twice the start-drag distance drags
// the page: it follows the pointer and fades as it goes. Let go past a sixth of the page's height,
// it turns (up brings the next page, down the previous one: turned(+1 / -1)) and starts in place;
// short of that it settles back over 220 ms. A new page slides in a third of the height from the
// side it lies on and fades in over 320 ms. Drags are vertical, so a right-to-left page drags as a
// left-to-right one does. With motion off nothing animates: a short drag drops back at once and a
// new page stands in place.
class PageMotion : public QObject {
    Q_OBJECT
public:
    // `page` is the widget that paints the pages; it is repainted as they move.
    explicit PageMotion(QWidget* page);

    // The page's mouse events go through these first. move() and release() return true when the
    // event belonged to a drag: the page then shows no hover and picks no day.
    void press(const QMouseEvent* event);
    bool move(const QMouseEvent* event);
    bool release(const QMouseEvent* event);
    bool isDragging() const { return dragging_; }

    // A new page is shown: `from` +1 when it lies after the old one (it comes from below), -1 before.
    void turnIn(int from);

    // How far the page stands from its place while dragged or settling back (0 at rest).
    qreal dragOffset() const { return dragOffset_; }
    // 0 when a new page has just been shown, 1 at rest.
    qreal turnProgress() const { return turnProgress_; }
    // Moves and fades the painter to where the page stands now.
    void place(QPainter& painter) const;

signals:
    void turned(int delta);

private:
    QWidget* page_;
    QVariantAnimation settle_;  // the dragged page back to its place
    QVariantAnimation turn_;  // a new page into its place
    QPointF pressPos_;
    bool pressed_ = false;
    bool dragging_ = false;
    qreal dragOffset_ = 0;
    qreal turnProgress_ = 1;
    int turnFrom_ = 0;
};

// The header's title: a new text slides in from above and fades in over 300 ms. text() is the
// new text from the moment it is set. It stands on the calendar's card, whose ground it paints.
class SlidingTitle : public QLabel {
    Q_OBJECT
public:
    explicit SlidingTitle(QWidget* parent = nullptr);
    void setTitle(const QString& title);
    // 0 when a new text has just been set, 1 at rest.
    qreal progress() const { return progress_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation animation_;
    qreal progress_ = 1;
};

// The selected day's list: when the day changes, the new list rises a little into its place and
// fades in over 300 ms. Its cards are widgets of their own, so the fade goes through an opacity
// effect that is only there while the list moves.
class RisingList : public QWidget {
    Q_OBJECT
public:
    explicit RisingList(QWidget* parent = nullptr);
    // `empty`: the list holds only its empty note, which grows from 90 % in place instead of rising.
    void rise(bool empty = false);
    // 0 when a new list has just been set, 1 at rest.
    qreal progress() const { return progress_; }
    // The empty note's scale: 0.9 … 1.
    qreal noteScale() const { return empty_ ? 0.9 + 0.1 * progress_ : 1.0; }
    static constexpr int kRise = 12;

private:
    void apply();
    QVariantAnimation animation_;
    qreal progress_ = 1;
    bool empty_ = false;
};

// The selected day's empty note ("No events", "Past date"), drawn at its list's noteScale().
class EmptyNote : public QLabel {
    Q_OBJECT
public:
    EmptyNote(const QString& text, RisingList* list);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RisingList* list_;
};

// The status dot of a booking card. A pulsing dot rises from 30 % to full opacity in a second and
// falls back, again and again, with a soft glow of its colour; a steady one (and every dot with
// motion off) stays at full opacity. It stands on a day card, whose ground it paints.
class StatusDot : public QWidget {
    Q_OBJECT
public:
    StatusDot(const QColor& colour, bool pulsing, QWidget* parent = nullptr);
    qreal opacity() const { return opacity_; }
    bool isPulsing() const { return animation_.state() == QAbstractAnimation::Running; }

    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor colour_;
    bool pulsing_ = false;
    QVariantAnimation animation_;
    qreal opacity_ = 1;
};

// A cue over one edge of a page view that more pages lie that way: an arrow, at its trailing end,
// over a 26-pixel gradient from the page's background to transparent. It fades in and out over 260 ms and lets
// clicks and the wheel pass to the page under it. It follows its parent's size by itself; the top
// cue sits `topInset` pixels down (under a page's fixed header row).
class ScrollCue : public QWidget {
    Q_OBJECT
public:
    enum class Edge { top, bottom };
    ScrollCue(Edge edge, QWidget* page, int topInset = 0);
    void setCueShown(bool shown);
    bool isCueShown() const { return shown_; }
    // 0 hidden … 1 shown.
    qreal opacity() const { return opacity_; }
    static constexpr int kHeight = 26;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    Edge edge_;
    int topInset_ = 0;
    bool shown_ = false;
    qreal opacity_ = 0;
    QVariantAnimation animation_;
};

}  // namespace orvo
