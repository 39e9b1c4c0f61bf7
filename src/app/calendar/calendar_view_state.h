#pragma once

#include <QDate>

namespace orvo {

// Where the calendar screen stands: the view (month or year), the selected day, and the page of
// each view. Month page p shows the month p - 12 months from the current one (page 12 is the
// current month, page 0 twelve months back); year page p the year current + p - 10. Pages begin at
// 0 and have no last page. The focused month is what the header names.
struct CalendarViewState {
    enum class View { month, year };
    static constexpr int kCurrentMonthPage = 12;
    static constexpr int kCurrentYearPage = 10;
    static constexpr int kLastPage = 268435456;

    View view = View::month;
    QDate today;
    QDate selected;
    QDate focusedMonth;  // the first of a month
    int monthPage = kCurrentMonthPage;
    int yearPage = kCurrentYearPage;

    explicit CalendarViewState(const QDate& today = {});

    QDate monthOfPage(int page) const;  // the first of that page's month
    int yearOfPage(int page) const;
    int pageOfMonth(const QDate& day) const;
    // One page back or on in the current view, clamped to the first page.
    void step(int delta);
    // Back to the current month or year; today becomes the selected day.
    void goToToday();
    // A day picked in the year view: the month view opens on that day's month with it selected.
    void openDayFromYear(const QDate& day);
    // Shows the month of `day` in the month view (keyboard paging, a booking opened for editing).
    void showMonthOf(const QDate& day);
};

}  // namespace orvo
