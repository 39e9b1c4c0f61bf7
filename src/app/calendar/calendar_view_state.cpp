/*
 * Keeps the calendar's position as page numbers counted from today's month and year. Moves set the
 * page first and derive focusedMonth from it, so the header follows the page. Month and year pages
 * move independently.
 */
#include "calendar/calendar_view_state.h"

#include <algorithm>

namespace orvo {

CalendarViewState::CalendarViewState(const QDate& today)
    : today(today), selected(today), focusedMonth(today.isValid() ? QDate(today.year(), today.month(), 1) : QDate())
{
}

QDate CalendarViewState::monthOfPage(int page) const
{
    return QDate(today.year(), today.month(), 1).addMonths(page - kCurrentMonthPage);
}

int CalendarViewState::yearOfPage(int page) const { return today.year() + page - kCurrentYearPage; }

int CalendarViewState::pageOfMonth(const QDate& day) const
{
    // The inverse of monthOfPage(): with today in November 2024, a day in February 2025 gives 12 -
    // 9 + 12 = page 15.
    return (day.year() - today.year()) * 12 + (day.month() - today.month()) + kCurrentMonthPage;
}

void CalendarViewState::step(int delta)
{
    if (view == View::month) {
        monthPage = std::clamp(monthPage + delta, 0, kLastPage);
        focusedMonth = monthOfPage(monthPage);
    } else {
        yearPage = std::clamp(yearPage + delta, 0, kLastPage);
        // Only the year follows the page; the month is kept, so March stays March from year to
        // year.
        focusedMonth = QDate(yearOfPage(yearPage), focusedMonth.month(), 1);
    }
}

void CalendarViewState::goToToday()
{
    if (view == View::month) {
        monthPage = kCurrentMonthPage;
        focusedMonth = monthOfPage(monthPage);
    } else {
        yearPage = kCurrentYearPage;
        focusedMonth = QDate(today.year(), focusedMonth.month(), 1);
    }
    selected = today;
}

void CalendarViewState::openDayFromYear(const QDate& day)
{
    view = View::month;
    selected = day;
    showMonthOf(day);
}

void CalendarViewState::showMonthOf(const QDate& day)
{
    // A day more than twelve months back gives a negative page and lands on page 0, whose month is
    // then focused.
    monthPage = std::clamp(pageOfMonth(day), 0, kLastPage);
    focusedMonth = monthOfPage(monthPage);
}

}  // namespace orvo
