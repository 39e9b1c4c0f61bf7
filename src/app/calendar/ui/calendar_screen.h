#pragma once

#include "calendar/calendar_view_state.h"
#include "shell/registry.h"

#include <QDate>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <QCoro/QCoroTask>

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace orvo {

class CalendarData;
class MonthGrid;
class RisingList;
class ScrollCue;
class SlidingTitle;
class YearGrid;

// The engagement calendar: a month view with each weekday's availability label, a year view of
// twelve compact months, and under the month view the selected day's bookings and reserved
// half-days. It loads its bookings itself and reloads quietly on every booking event of the
// realtime channel.
//
// Picking mode (Options::picking) is how another screen lets a person choose a day: no flow bar,
// no booking flow, and a tap on a tappable day emits daySelected(day) (local date) instead of
// selecting it; a tap on a day of the year view still opens that month. Hosts outside the calendar
// build it through a registry part (calendar_parts.h names the slots it fills) and connect to the
// signal by name: connect(part, SIGNAL(dayPicked(QDate)), receiver, SLOT(…)).
class CalendarScreen : public QWidget, public RoutedPage {
    Q_OBJECT
public:
    struct Options {
        QString draftId;  // a booking to open for editing (the page's "draftId")
        bool picking = false;  // a tap hands the day to the host (dayPicked)
        bool pickerMode = false;  // hides the flow bar (implied by picking)
        bool openFlowOnStart = false;  // the booking flow starts after the first frame
    };

    explicit CalendarScreen(Options options, QWidget* parent = nullptr);
    ~CalendarScreen() override;

    CalendarData& data() { return *data_; }
    const CalendarViewState& viewState() const { return state_; }
    MonthGrid* monthGrid() const { return monthGrid_; }
    YearGrid* yearGrid() const { return yearGrid_; }
    // The cues over the month view that earlier (up) and later (down) months lie that way.
    ScrollCue* upCue() const { return cueUp_; }
    ScrollCue* downCue() const { return cueDown_; }
    bool isPicking() const { return options_.picking; }

    // The page kept for a new location of its route: a new "draftId" opens that booking.
    void routeUpdated(const RouteMatch& match) override;

    // Loads the bookings again with the spinner (a flow calls it after a save).
    Q_INVOKABLE void reload();

signals:
    // Picking mode: the day a person chose (local date).
    void dayPicked(const QDate& day);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildUi();
    QWidget* buildFlowBar();
    QWidget* buildHeader();
    void step(int delta);
    void stepFromChevron(int delta);
    void goToToday();
    void setView(CalendarViewState::View view);
    void onMonthDay(const QDate& day);
    void onYearDay(const QDate& day);
    void refresh();
    void refreshHeader();
    void rebuildDayList();
    void retranslate();
    void runFlowParts(const QVariantMap& context);
    QCoro::Task<void> openDraft();

    Options options_;
    CalendarData* data_ = nullptr;
    CalendarViewState state_;
    QStackedWidget* stack_ = nullptr;
    QWidget* loadingPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    QLabel* errorText_ = nullptr;
    QPushButton* retry_ = nullptr;
    QScrollArea* contentScroll_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* flowBar_ = nullptr;
    QLabel* flowCaption_ = nullptr;
    QLabel* flowTitle_ = nullptr;
    QLabel* flowHint_ = nullptr;
    QToolButton* flowBack_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    SlidingTitle* title_ = nullptr;
    QPushButton* today_ = nullptr;
    QPushButton* monthButton_ = nullptr;
    QPushButton* yearButton_ = nullptr;
    QStackedWidget* views_ = nullptr;
    MonthGrid* monthGrid_ = nullptr;
    ScrollCue* cueUp_ = nullptr;
    ScrollCue* cueDown_ = nullptr;
    YearGrid* yearGrid_ = nullptr;
    QWidget* dayListPane_ = nullptr;
    QLabel* dayTitle_ = nullptr;
    QScrollArea* dayScroll_ = nullptr;
    RisingList* dayEntries_ = nullptr;
    QVBoxLayout* dayEntriesLayout_ = nullptr;
    quint64 shownRevision_ = ~quint64(0);
    int wheelTurned_ = 0;  // wheel angle not yet turned into a page
    QDate shownDay_;
};

}  // namespace orvo
