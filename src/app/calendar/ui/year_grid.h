#pragma once

#include "calendar/availability_rules.h"

#include <QDate>
#include <QHash>
#include <QVector>
#include <QWidget>

namespace orvo {

class CalendarData;
class PageMotion;

// A year of the engagement calendar, painted as twelve compact months: 4 rows of 3, or 6 rows of 2
// when narrower than 500 pixels. Each month shows its short name (the current month's in orange)
// over 6 rows of 7 small days, Sunday first; a day open for picking has a marker under its number
// (orange when only one half-day has an approved start, green otherwise). The cells of each year are
// computed once and kept by year, language, theme and the data's revision. A click, Enter or Space
// on a day open for picking emits dayActivated(); Page Up and Page Down ask for the year before or
// after (yearStepRequested()). A vertical drag turns the year as a drag turns
// the month view's month (pageDragged(), see PageMotion); a new year slides in from its side.
class YearGrid : public QWidget {
    Q_OBJECT
public:
    explicit YearGrid(const CalendarData& data, QWidget* parent = nullptr);

    void setYear(int year);
    int year() const { return year_; }
    QRect dayRect(const QDate& day) const;
    availability::YearCell cellOf(const QDate& day) const;
    const PageMotion& pageMotion() const { return *motion_; }

    QSize sizeHint() const override { return {560, 520}; }

signals:
    void dayActivated(const QDate& day);
    void yearStepRequested(int delta);
    void pageDragged(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Page {
        QVector<availability::YearCell> cells;  // one per day of the year
    };
    const Page& page() const;
    QRectF monthRect(int month) const;
    QDate dayAt(const QPoint& pos) const;

    const CalendarData& data_;
    int year_ = 0;
    QDate focus_;
    QDate hover_;
    bool keyboardFocus_ = false;
    PageMotion* motion_ = nullptr;
    mutable QHash<QString, Page> cache_;
    mutable quint64 cacheRevision_ = 0;
};

}  // namespace orvo
