/*
 * Paints the twelve months of a year as small day tables and turns pointer and keyboard input into
 * day or year signals. page() supplies what each day shows from a cache, while monthRect() and
 * dayRect() supply where it stands; painting and hit testing share these two, so a change of
 * layout reaches both. Presses, moves and left-button releases go through motion_ first, and what
 * it does not take as a drag becomes a hover or a tap. focus_ is kept inside year_.
 */
#include "calendar/ui/year_grid.h"

#include "calendar/calendar_data.h"
#include "calendar/ui/calendar_motion.h"
#include "core/l10n/l10n.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// At a width of 499 the months stand in 2 columns and 6 rows, from 500 on in 3 columns and 4 rows.
constexpr int kTwoColumnsBelow = 500;
constexpr int kMonthTitleHeight = 22;
constexpr QRgb kYearOrange = availability::kOrange;
}  // namespace

YearGrid::YearGrid(const CalendarData& data, QWidget* parent) : QWidget(parent), data_(data)
{
    setObjectName(u"calendarYearGrid"_s);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    focus_ = data_.viewer().today;
    year_ = focus_.year();
    motion_ = new PageMotion(this);
    connect(motion_, &PageMotion::turned, this, &YearGrid::pageDragged);
}

void YearGrid::setYear(int year)
{
    if (year == year_)
        return;
    const int previous = year_;
    year_ = year;
    // The month is kept but the day goes back to the 1st, which exists in any year: 29 February
    // 2024 has no counterpart in 2025.
    focus_ = QDate(year, focus_.month(), 1);
    motion_->turnIn(year > previous ? 1 : -1);
    update();
}

// Returns a reference into cache_, so it holds only until the cache is next changed. A new data
// revision drops the pages of every year at once.
const YearGrid::Page& YearGrid::page() const
{
    if (cacheRevision_ != data_.revision()) {
        cache_.clear();
        cacheRevision_ = data_.revision();
    }
    const availability::Viewer viewer = data_.viewer();
    // Today is part of the key because the cells depend on it: after midnight a new page is
    // computed even when the data has not changed.
    const QString key = u"%1|%2|%3|%4"_s.arg(year_).arg(L10n::currentLanguage()).arg(ShellStyle::isDark()).arg(viewer.today.toJulianDay());
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Page p;
        const availability::Availability& a = data_.availability();
        const QDate first(year_, 1, 1);
        p.cells.reserve(first.daysInYear());
        // One cell per day, 365 or 366, in date order. Readers index it by dayOfYear() - 1: 1
        // March is index 59 in 2025 but 60 in 2024.
        for (int i = 0; i < first.daysInYear(); ++i)
            p.cells.append(a.yearCell(first.addDays(i), viewer));
        it = cache_.insert(key, std::move(p));
    }
    return it.value();
}

availability::YearCell YearGrid::cellOf(const QDate& day) const
{
    // The cached page covers year_ alone, so a day of another year is computed afresh and not
    // stored.
    if (day.year() != year_)
        return data_.availability().yearCell(day, data_.viewer());
    return page().cells.at(day.dayOfYear() - 1);
}

// With 600 × 800 pixels there are 3 columns and 4 rows of 200 × 200. May has index 4, so column 1
// and row 1, and after the margins its rectangle starts at (206, 204) and measures 188 × 192.
QRectF YearGrid::monthRect(int month) const
{
    const int columns = width() < kTwoColumnsBelow ? 2 : 3;
    const int rows = 12 / columns;
    const int index = month - 1;
    int column = index % columns;
    if (layoutDirection() == Qt::RightToLeft)
        column = columns - 1 - column;
    const qreal w = width() / qreal(columns);
    const qreal h = height() / qreal(rows);
    return QRectF(column * w, (index / columns) * h, w, h).adjusted(6, 4, -6, -4);
}

QRect YearGrid::dayRect(const QDate& day) const
{
    if (day.year() != year_)
        return {};
    const QRectF m = monthRect(day.month());
    const QDate first(day.year(), day.month(), 1);
    // Qt numbers Monday 1 to Sunday 7, so % 7 puts Sunday in column 0. January 2025 starts on a
    // Wednesday (3), so the 15th has index 3 + 14 = 17: row 2, column 3. The largest index, 6 + 30
    // = 36, is in row 5, so six rows hold any month.
    const int index = first.dayOfWeek() % 7 + day.day() - 1;
    int column = index % 7;
    if (layoutDirection() == Qt::RightToLeft)
        column = 6 - column;
    const qreal w = m.width() / 7.0;
    const qreal h = (m.height() - kMonthTitleHeight) / 6.0;
    // Rounds outwards to whole pixels, so neighbouring days may overlap by a pixel; dayAt() then
    // takes the earlier day.
    return QRectF(m.x() + column * w, m.y() + kMonthTitleHeight + (index / 7) * h, w, h).toAlignedRect();
}

// Gives an invalid date for a point on a title, in a margin or on an empty cell. Callers test
// isValid() before they ask for the cell.
QDate YearGrid::dayAt(const QPoint& pos) const
{
    for (int month = 1; month <= 12; ++month) {
        if (!monthRect(month).contains(pos))
            continue;
        const QDate first(year_, month, 1);
        for (int d = 0; d < first.daysInMonth(); ++d)
            if (dayRect(first.addDays(d)).contains(pos))
                return first.addDays(d);
    }
    return {};
}

void YearGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeTokens& t = ShellStyle::tokens();
    const Page& pg = page();
    const QDate today = data_.viewer().today;
    const QLocale locale;
    const QFont titleFont = ShellStyle::font(this, TypeSize::label, QFont::DemiBold);
    const QFont dayFont = ShellStyle::font(this, TypeSize::caption);
    // Dragged months follow the pointer and fade as they go.
    motion_->place(p);
    for (int month = 1; month <= 12; ++month) {
        const QRectF m = monthRect(month);
        p.setFont(titleFont);
        const bool current = month == today.month() && year_ == today.year();
        p.setPen(current ? QColor::fromRgba(kYearOrange) : t.onSurface);
        TextFit::draw(p, QRectF(m.x(), m.y(), m.width(), kMonthTitleHeight), Qt::AlignLeading | Qt::AlignVCenter,
                   locale.standaloneMonthName(month, QLocale::ShortFormat));
        p.setFont(dayFont);
        const QDate first(year_, month, 1);
        for (int d = 0; d < first.daysInMonth(); ++d) {
            const QDate day = first.addDays(d);
            const availability::YearCell& cell = pg.cells.at(day.dayOfYear() - 1);
            const QRectF r = dayRect(day);
            // The hover tint needs a tappable day, but the focus ring is drawn on any day, so that
            // the arrow keys can be followed across days that do nothing. A day with both gets
            // both.
            if ((day == hover_ && cell.tappable) || (hasFocus() && keyboardFocus_ && day == focus_)) {
                p.setPen(hasFocus() && keyboardFocus_ && day == focus_ ? QPen(t.accent, 1.5) : Qt::NoPen);
                p.setBrush(day == hover_ && cell.tappable ? t.hoverTint : Qt::transparent);
                p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
            }
            QColor number = t.onSurface;
            if (cell.number == availability::YearCell::Number::today)
                number = QColor::fromRgba(kYearOrange);
            else if (cell.number == availability::YearCell::Number::dimmed)
                number.setAlphaF(0.3);
            p.setPen(number);
            p.drawText(r, Qt::AlignCenter, locale.toString(day.day()));
            if (cell.marker != availability::YearCell::Marker::none) {
                const QColor marker = QColor::fromRgba(cell.marker == availability::YearCell::Marker::orange ? kYearOrange : availability::kGreen);
                // A bar 8 wide and 2 high, centred under the number and ending 1 pixel above the
                // cell's lower edge.
                p.fillRect(QRectF(r.center().x() - 4, r.bottom() - 3, 8, 2), marker);
            }
        }
    }
}

void YearGrid::mousePressEvent(QMouseEvent* event)
{
    motion_->press(event);
    QWidget::mousePressEvent(event);
}

void YearGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (motion_->move(event)) {
        if (hover_.isValid()) {
            hover_ = {};  // the pointer is on the page now, not on a day
            update();
        }
        return;
    }
    const QDate day = dayAt(event->position().toPoint());
    // Cursor and repaint follow a change of day, not every pixel the pointer moves.
    if (day != hover_) {
        hover_ = day;
        setCursor(day.isValid() && cellOf(day).tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void YearGrid::leaveEvent(QEvent*)
{
    hover_ = {};
    update();
}

void YearGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that ended a drag is taken by motion_ and must not also count as a tap on the day
    // under the pointer.
    if (event->button() != Qt::LeftButton || motion_->release(event))
        return;
    const QDate day = dayAt(event->position().toPoint());
    if (day.isValid() && cellOf(day).tappable)
        emit dayActivated(day);
}

void YearGrid::keyPressEvent(QKeyEvent* event)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // From the first key press on, the next repaint may show the focus ring.
    keyboardFocus_ = true;
    int delta = 0;
    switch (event->key()) {
    case Qt::Key_Left: delta = rtl ? 1 : -1; break;
    case Qt::Key_Right: delta = rtl ? -1 : 1; break;
    case Qt::Key_Up: delta = -7; break;
    case Qt::Key_Down: delta = 7; break;
    // The year does not change here: the receiver of the signal has to call setYear().
    case Qt::Key_PageUp: emit yearStepRequested(-1); return;
    case Qt::Key_PageDown: emit yearStepRequested(1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (cellOf(focus_).tappable)
            emit dayActivated(focus_);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const QDate next = focus_.addDays(delta);
    // A step out of the year is dropped and the focus stays: Up from 3 January would land on 27
    // December of the year before.
    if (next.year() == year_)
        focus_ = next;
    update();
}

void YearGrid::changeEvent(QEvent* event)
{
    // Names and digits depend on the language and the columns on the direction. No cache needs
    // clearing, since the page key holds the language and positions are computed at each paint.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        update();
    QWidget::changeEvent(event);
}

}  // namespace orvo
