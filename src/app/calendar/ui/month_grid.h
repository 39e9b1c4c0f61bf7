#pragma once

#include "calendar/availability_rules.h"

#include <QDate>
#include <QHash>
#include <QPixmap>
#include <QVariantAnimation>
#include <QVector>
#include <QWidget>

class QBrush;
class QPainter;
class QPen;

namespace orvo {

class CalendarData;
class PageMotion;

// One month of the engagement calendar, painted: a row of weekday names (the week starts on
// Sunday), then 6 rows of 7 days, each weekday with its availability label in its colour. The
// cells of each month are computed once and kept by month, language, theme and the data's revision;
// a new load (a new revision) empties the cache. Today has a short bar under its number; the
// selected day is drawn larger and underlined: with motion on, a newly selected day's number grows
// to 110 % over 180 ms while its underline grows to full width over 300 ms. A click, Enter or Space on a tappable day emits
// dayActivated(); the arrow keys move the keyboard focus between days (into the next or previous
// month at the edges, which emits monthStepRequested()). A vertical drag turns the month
// (pageDragged(), see PageMotion).
//
// The days of a month at rest are painted once into a picture, kept while what they show stays
// (month, size, selection, hover, data, language, theme, direction; the keyboard's focus ring is
// drawn over it); a frame of a page that
// moves or fades only draws that picture where the page stands. Between frames, the pictures of
// the months before and after the one shown are made ahead, so that turning the page draws
// pictures only.
class MonthGrid : public QWidget {
    Q_OBJECT
public:
    explicit MonthGrid(const CalendarData& data, QWidget* parent = nullptr);

    void setMonth(const QDate& anyDayOfMonth);
    QDate month() const { return month_; }
    void setSelected(const QDate& day);
    QDate selected() const { return selected_; }
    // How far the selected day's growth has come: 0 just selected, 1 at rest.
    qreal selectionProgress() const { return selectionElapsed_ / qreal(kSelectionMs); }
    static constexpr int kSelectionMs = 300;
    static constexpr int kNumberGrowthMs = 180;
    // The rectangle of a day of the shown month (empty for other days): for tests and drivers.
    QRect dayRect(const QDate& day) const;
    // What the cell of a day shows (computed through the cache).
    availability::MonthCell cellOf(const QDate& day) const;
    int cachedPages() const { return int(cache_.size()); }
    // How many pictures of the days were made, and how many of them inside a paint (tests).
    int picturesMade() const { return picturesMade_; }
    int picturesMadeInPaint() const { return picturesMadeInPaint_; }
    // How the month moves under a drag and when it turns (a later month from below, an earlier one
    // from above).
    const PageMotion& pageMotion() const { return *motion_; }
    // Height of the weekday names' row above the days.
    static constexpr int kWeekdayRowHeight = 28;

    // Where a day's number and label are drawn inside its cell. The label takes the line under the
    // number when the cell is tall enough for both (from the fonts' metrics); a shorter cell shows
    // a dot in the label's colour instead, so that nothing runs into the next week.
    struct CellLayout {
        QRectF number;
        QRectF label;  // empty when the label does not fit
        QRectF dot;    // in place of a label that does not fit
    };
    CellLayout cellLayout(const QDate& day) const;
    // The height of a week that shows its labels whole: the grid asks for no less (a page too
    // short for it scrolls).
    int fullRowHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dayActivated(const QDate& day);
    void monthStepRequested(int delta, const QDate& focusDay);
    void pageDragged(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The same for a day of `month` whose cell shows `label` (the paint has its cells).
    CellLayout cellLayout(const QDate& month, const QDate& day, const QString& label) const;
    struct Page {
        QDate first;
        QVector<availability::MonthCell> cells;  // one per day of the month
    };
    const Page& page() const { return pageOf(month_); }
    const Page& pageOf(const QDate& month) const;
    QRectF cellRect(int row, int column) const;
    QRect dayRectIn(const QDate& month, const QDate& day) const;
    // Paints the days of `month` as they stand now (with the keyboard's focus ring or without).
    void paintDays(QPainter& p, const QDate& month, bool withFocus) const;
    static void drawCellShape(QPainter& p, const QRectF& r, const QPen& pen, const QBrush& brush);
    // What a picture of the days of `month` shows: it is made again when any of it changes.
    struct PictureKey {
        QDate month;
        QSize size;
        qreal ratio = 1;
        QDate selected, hover;
        QString look;  // data, language, theme, today, direction and font
        bool operator==(const PictureKey&) const = default;
    };
    PictureKey pictureKey(const QDate& month) const;
    // The picture of the days of `month` (made when there is none that shows them as they stand).
    QPixmap daysPicture(const QDate& month) const;
    // Makes the pictures of the months around the one shown, one per turn of the event loop.
    void makeAhead();
    QDate dayAt(const QPoint& pos) const;
    void activate(const QDate& day);

    const CalendarData& data_;
    QDate month_;
    QDate selected_;
    QDate focus_;
    QDate hover_;
    bool keyboardFocus_ = false;  // the focus ring shows once the keys move it, not after a click
    QVariantAnimation selection_;
    PageMotion* motion_ = nullptr;
    int selectionElapsed_ = kSelectionMs;
    mutable QHash<QString, Page> cache_;
    mutable quint64 cacheRevision_ = 0;
    struct Picture {
        PictureKey key;
        QPixmap pixmap;
    };
    mutable QHash<QDate, Picture> pictures_;  // the month shown and the ones around it
    mutable int picturesMade_ = 0;
    mutable int picturesMadeInPaint_ = 0;
    mutable bool painting_ = false;
    bool aheadQueued_ = false;
};

}  // namespace orvo
