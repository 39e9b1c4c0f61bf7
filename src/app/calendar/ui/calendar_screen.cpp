/*
 * Shows the bookings calendar as a month or year view, with the selected day's list under the
 * month. CalendarData supplies the bookings and state_ holds the view, the pages and the selected
 * day; handlers change one of them, and refresh() then brings the widgets in line with both. The
 * day list is made of new widgets each time, so it is rebuilt only when the data revision or the
 * selected day differs from what it last showed. Booking flow and draft form are not built here:
 * they come from part factories in the Registry, which get this screen as their receiver.
 */
#include "calendar/ui/calendar_screen.h"

#include "bookings/time_formatter.h"
#include "bookings/bookings_api.h"
#include "calendar/calendar_data.h"
#include "booking_outputs/booking_outputs_parts.h"
#include "calendar/calendar_parts.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "calendar/ui/calendar_motion.h"
#include "calendar/ui/month_grid.h"
#include "calendar/ui/year_grid.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/motion.h"
#include "core/theme_provider.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/page_scroll.h"
#include "ui/picture_blit.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Below this width the outer margins shrink from 16 to 8 and the hint in the flow bar is hidden. A
// width of exactly 768 counts as wide.
constexpr int kNarrowScreen = 768;
// The downward cue shows up to a year ahead of the current month.
constexpr int kLastCuedMonthPage = 24;

QColor statusColour(BookingStatus status) { return QColor::fromRgba(availability::statusColour(status)); }

QLabel* dot(QWidget* parent, const QColor& colour)
{
    auto* d = new QLabel(parent);
    // The style's radius of 5 is half this size, which makes the square a circle; the two change
    // together.
    d->setFixedSize(10, 10);
    d->setStyleSheet(u"background: %1; border-radius: 5px;"_s.arg(ShellStyle::css(colour)));
    return d;
}

// Makes a label in the shell's look. The alignment follows the parent's direction at the time of
// the call; AlignAbsolute is needed there because Qt would otherwise mirror AlignRight to the left
// on a right-to-left page.
QLabel* text(QWidget* parent, const QString& value, TypeSize size, QFont::Weight weight, const QColor& colour)
{
    auto* l = new QLabel(value, parent);
    l->setFont(ShellStyle::font(parent, size, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(colour)));
    // Names and labels come from data, so a text that looks like markup is shown as written.
    l->setTextFormat(Qt::PlainText);
    // A name in Latin letters keeps to the reading side of a right-to-left page, as the other texts do.
    if (parent->layoutDirection() == Qt::RightToLeft)
        l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    return l;
}

// A tool button whose look is painted in bands (ui/picture_blit.h): its hover and press ground is
// a rounded shape as tall as the button, which the raster engine would otherwise hand to the thread
// pool and wait for in the frame that shows the button hovered or pressed (every click on a chevron).
class BandedToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        paintInBands(p, rect(), [&p, &option] { p.drawComplexControl(QStyle::CC_ToolButton, option); });
    }
};

// Gets no tooltip here: retranslate() sets it, so that it follows a change of language.
QToolButton* iconButton(QWidget* parent, const QString& icon, const QString& name)
{
    auto* b = new BandedToolButton(parent);
    b->setObjectName(name);
    b->setIcon(MaterialIcon::icon(icon, ShellStyle::strongColor(), 22));
    b->setAutoRaise(true);
    b->setMinimumSize(40, 40);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A card of the day list: a booking (tappable) or a reserved half-day.
class DayCard : public QFrame {
public:
    // An empty onTap makes a passive card: it has no hand cursor, takes no focus and leaves its
    // keys to QFrame.
    DayCard(QWidget* parent, std::function<void()> onTap) : QFrame(parent), onTap_(std::move(onTap))
    {
        setObjectName(u"calendarDayCard"_s);
        if (onTap_)
            setCursor(Qt::PointingHandCursor);
        setFocusPolicy(onTap_ ? Qt::StrongFocus : Qt::NoFocus);
        const ThemeTokens& t = ShellStyle::tokens();
        // The rule names the card's object name, so the border and background do not spread to the
        // labels inside.
        setStyleSheet(u"#calendarDayCard { background: %1; border: 1px solid %2; border-radius: 12px; }"_s.arg(
            ShellStyle::css(t.card), ShellStyle::css(t.separator)));
        setProperty("focusRadius", 12);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (onTap_)
            onTap_();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (onTap_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space))
            onTap_();
        else
            QFrame::keyPressEvent(event);
    }

private:
    std::function<void()> onTap_;
};
}  // namespace

namespace {
// The page's scroll area leaves Page Up and Page Down to the calendar, which turns its pages with
// them; the wheel goes on to the calendar too whenever the page has nothing to scroll.
class PageScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // As tall as the page would like (a sheet or dialog holding the calendar takes that, up to the
    // window's height, and the page scrolls in what it gets).
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
            // An ignored key event goes on to the parent widgets and so reaches
            // CalendarScreen::keyPressEvent(), which turns the page.
            event->ignore();
            return;
        }
        QScrollArea::keyPressEvent(event);
    }
};
}  // namespace

// Sets up in a fixed order. state_ needs the viewer's today from data_, buildUi() needs the
// options, and retranslate() writes into widgets that buildUi() has made. The data signals are
// connected before the first reload() so that its result is not missed.
CalendarScreen::CalendarScreen(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), data_(new CalendarData(this))
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { data_->reload(true); });
    setObjectName(u"calendarScreen"_s);
    // A picking calendar also runs in pickerMode, which hides the flow bar. pickerMode alone hides
    // the bar but leaves a tapped day to be selected as usual.
    if (options_.picking)
        options_.pickerMode = true;
    state_ = CalendarViewState(data_->viewer().today);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    buildUi();
    // The theme's colours are in the widgets' own looks: a new theme builds them again (the data,
    // the view and the selection stay).
    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, [this] {
            // Deleting the stack takes the pages, grids, cues and day cards with it and frees its
            // place in the layout. The member pointers into it dangle until buildUi() has set them
            // again, so nothing may use them in between.
            delete stack_;
            buildUi();
            shownRevision_ = ~quint64(0);
            retranslate();
            // Building again causes no resize of the screen, so the new hint gets its visibility
            // here instead of from resizeEvent().
            flowHint_->setVisible(width() >= kNarrowScreen);
        });
    connect(data_, &CalendarData::changed, this, &CalendarScreen::refresh);
    connect(data_, &CalendarData::quietReloadFailed, this, [this](const QString& message) {
        // The calendar stays as it was; the person learns that it may be out of date.
        ToastNotification::show(this, message, ToastType::warning);
    });

    retranslate();
    data_->reload(true);
    data_->loadDay(state_.today);
    data_->startLive();
    if (options_.picking) {
        // nothing more: the host decides what a picked day does
    } else if (!options_.draftId.isEmpty()) {
        fireAndForget(openDraft(), u"[Calendar] draft"_s);
    } else if (options_.openFlowOnStart) {
        // Runs from the event loop, after the constructor has returned, so the flow's parts
        // receive a finished screen. A draft is tested first, so a screen with a draftId does not
        // start the flow as well.
        QPointer<CalendarScreen> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->runFlowParts({{u"action"_s, u"start"_s}});
        });
    }
    refresh();
}

CalendarScreen::~CalendarScreen() = default;

void CalendarScreen::reload() { data_->reload(true); }

// Takes a new query for a screen that is already open. An unchanged draftId returns early, so the
// edit form does not open a second time. The new id is stored first because both the caption in
// retranslate() and openDraft() read it from options_.
void CalendarScreen::routeUpdated(const RouteMatch& match)
{
    const QString draftId = match.queryValue(u"draftId"_s).value_or(QString());
    if (options_.picking || draftId == options_.draftId)
        return;
    options_.draftId = draftId;
    retranslate();
    if (!draftId.isEmpty())
        fireAndForget(openDraft(), u"[Calendar] draft"_s);
}

// Calls each factory registered for the engagement flow with the caller's context plus this screen
// as "receiver".
void CalendarScreen::runFlowParts(const QVariantMap& context)
{
    QVariantMap c = context;
    // The cast makes the variant hold a plain QObject*, so a part can read it without knowing this
    // class.
    c.insert(u"receiver"_s, QVariant::fromValue(static_cast<QObject*>(this)));
    for (const PartFactory& factory : Registry::instance().parts(QString(calendar_parts::kEngagementFlow))) {
        if (QWidget* shown = factory(c, this))
            shown->deleteLater();  // the flow opens its own panels; nothing stands in the page
    }
}

// Loads the draft, moves the calendar to its day and then opens the edit form. A failed request
// and an answer that cannot be read end the same way: a toast with the reason, while the calendar
// stays where it was.
QCoro::Task<void> CalendarScreen::openDraft()
{
    // The screen may be closed while the request is under way. After co_await no member may be
    // touched before this pointer has been checked.
    QPointer<CalendarScreen> self(this);
    QJsonObject json;
    Booking booking;
    try {
        json = co_await bookings_api::getBookingById(ApiService::instance(), options_.draftId);
        booking = Booking::fromJson(json);
    } catch (...) {
        if (self)
            ToastNotification::show(self, trArgs(u"Error loading draft: %s"_s, {errorMessage(std::current_exception())}), ToastType::error);
        co_return;
    }
    if (!self)
        co_return;
    const QDate day = availability::dayOf(booking);
    // The selection and the month page are separate parts of the state. Setting only the first
    // would fill the day list but could leave another month on show.
    state_.selected = day;
    state_.showMonthOf(day);
    refresh();
    data_->loadDay(day);
    // The one-screen edit form of the booking, over the page; a save reloads the calendar.
    QTimer::singleShot(0, this, [self, json] {
        if (!self)
            return;
        const QVariantMap context{{u"booking"_s, json}, {u"receiver"_s, QVariant::fromValue(static_cast<QObject*>(self.data()))}};
        for (const PartFactory& factory : Registry::instance().parts(QString(booking_outputs_parts::kDraftEditForm))) {
            // The factory is given the screen as parent. A widget it returns is disposed of, as in
            // runFlowParts(), since nothing is placed in the page itself.
            if (QWidget* shown = factory(context, self))
                shown->deleteLater();
        }
    });
}

// Creates the three pages of the stack: loading, error and content. It runs at construction and
// again for each new theme. The texts are left empty, so retranslate() has to follow before
// anything is shown.
void CalendarScreen::buildUi()
{
    stack_ = new QStackedWidget(this);
    layout()->addWidget(stack_);

    loadingPage_ = new QWidget(stack_);
    loadingPage_->setObjectName(u"calendarLoading"_s);
    auto* ll = new QVBoxLayout(loadingPage_);
    ll->addStretch(1);
    ll->addWidget(new Spinner(loadingPage_, 32), 0, Qt::AlignCenter);
    ll->addStretch(1);
    stack_->addWidget(loadingPage_);

    errorPage_ = new QWidget(stack_);
    errorPage_->setObjectName(u"calendarError"_s);
    auto* el = new QVBoxLayout(errorPage_);
    el->addStretch(1);
    auto* errorIcon = new QLabel(errorPage_);
    errorIcon->setPixmap(MaterialIcon::pixmap(u"error_outline"_s, QColor::fromRgba(availability::kRed), 48, devicePixelRatioF()));
    errorIcon->setAlignment(Qt::AlignCenter);
    el->addWidget(errorIcon);
    errorText_ = text(errorPage_, {}, TypeSize::body, QFont::Normal, QColor::fromRgba(availability::kRed));
    errorText_->setObjectName(u"calendarErrorText"_s);
    // Set again here, because text() aligns to the right on a right-to-left page.
    errorText_->setAlignment(Qt::AlignCenter);
    errorText_->setWordWrap(true);
    el->addWidget(errorText_);
    retry_ = new QPushButton(errorPage_);
    retry_->setObjectName(u"calendarRetry"_s);
    retry_->setCursor(Qt::PointingHandCursor);
    connect(retry_, &QPushButton::clicked, this, [this] { data_->reload(true); });
    el->addWidget(retry_, 0, Qt::AlignCenter);
    el->addStretch(1);
    stack_->addWidget(errorPage_);

    // The month's weeks are as tall as their numbers and labels need: a window too short for
    // them scrolls the page rather than pressing the weeks into each other.
    contentScroll_ = new PageScrollArea(stack_);
    setUpPageScroll(contentScroll_, u"calendarScroll"_s);
    content_ = new QWidget;
    content_->setObjectName(u"calendarContent"_s);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    flowBar_ = buildFlowBar();
    // The bar is built even when it is hidden, since retranslate() and resizeEvent() use its
    // widgets without asking.
    flowBar_->setVisible(!options_.pickerMode);
    column->addWidget(flowBar_);

    auto* card = new QFrame(content_);
    card->setObjectName(u"calendarCard"_s);
    const ThemeTokens& t = ShellStyle::tokens();
    card->setStyleSheet(u"#calendarCard { background: %1; border: 1px solid %2; border-radius: 16px; }"_s.arg(
        ShellStyle::css(t.card), ShellStyle::css(t.separator)));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(12, 8, 12, 12);
    cardColumn->addWidget(buildHeader());
    views_ = new QStackedWidget(card);
    monthGrid_ = new MonthGrid(*data_, views_);
    yearGrid_ = new YearGrid(*data_, views_);
    // Both cues are children of the month grid, so they vanish with it in the year view. The upper
    // one starts below the weekday row and leaves the names readable.
    cueUp_ = new ScrollCue(ScrollCue::Edge::top, monthGrid_, MonthGrid::kWeekdayRowHeight);
    cueDown_ = new ScrollCue(ScrollCue::Edge::bottom, monthGrid_);
    views_->addWidget(monthGrid_);
    views_->addWidget(yearGrid_);
    cardColumn->addWidget(views_, 1);
    // Shares the height 70 to 30 with the day list below. In the year view the list is hidden and
    // the card takes all of it.
    column->addWidget(card, 70);

    dayListPane_ = new QWidget(content_);
    dayListPane_->setObjectName(u"calendarDayList"_s);
    auto* dl = new QVBoxLayout(dayListPane_);
    dl->setContentsMargins(4, 0, 4, 0);
    dayTitle_ = text(dayListPane_, {}, TypeSize::title, QFont::DemiBold, ShellStyle::strongColor());
    dayTitle_->setObjectName(u"calendarDayTitle"_s);
    dl->addWidget(dayTitle_);
    dayScroll_ = new QScrollArea(dayListPane_);
    dayScroll_->setFrameShape(QFrame::NoFrame);
    dayScroll_->setWidgetResizable(true);
    dayScroll_->viewport()->setAutoFillBackground(false);
    dayScroll_->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    dayEntries_ = new RisingList(dayScroll_);
    dayEntries_->setObjectName(u"calendarDayEntries"_s);
    dayEntries_->setStyleSheet(u"#calendarDayEntries { background: transparent; }"_s);
    dayEntriesLayout_ = new QVBoxLayout(dayEntries_);
    // RisingList::apply() writes these margins again on each step of a rise and ends at zero, so
    // other values set here would be lost.
    dayEntriesLayout_->setContentsMargins(0, 0, 0, 0);
    dayEntriesLayout_->setSpacing(8);
    dayScroll_->setWidget(dayEntries_);
    dl->addWidget(dayScroll_, 1);
    column->addWidget(dayListPane_, 30);
    setPageContent(contentScroll_, content_);
    stack_->addWidget(contentScroll_);

    connect(monthGrid_, &MonthGrid::dayActivated, this, &CalendarScreen::onMonthDay);
    // Only the day is used: the page is found from it, whatever step comes with the signal.
    connect(monthGrid_, &MonthGrid::monthStepRequested, this, [this](int, const QDate& day) {
        state_.showMonthOf(day);
        refresh();
    });
    connect(monthGrid_, &MonthGrid::pageDragged, this, &CalendarScreen::step);
    connect(yearGrid_, &YearGrid::dayActivated, this, &CalendarScreen::onYearDay);
    connect(yearGrid_, &YearGrid::yearStepRequested, this, &CalendarScreen::step);
    connect(yearGrid_, &YearGrid::pageDragged, this, &CalendarScreen::step);
}

QWidget* CalendarScreen::buildFlowBar()
{
    // The screen is only the first parent. Adding the bar to the content's layout moves it under
    // content_, so it is deleted along with stack_.
    auto* bar = new QWidget(this);
    bar->setObjectName(u"calendarFlowBar"_s);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    flowBack_ = iconButton(bar, u"arrow_back"_s, u"calendarFlowBack"_s);
    connect(flowBack_, &QToolButton::clicked, this, [] { NavigationService::instance().navigateTo(u"/app/book"_s); });
    row->addWidget(flowBack_);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(dot(bar, QColor::fromRgba(availability::kGreen)));
    flowCaption_ = text(bar, {}, TypeSize::caption, QFont::DemiBold, ShellStyle::mutedColor());
    flowCaption_->setObjectName(u"calendarFlowCaption"_s);
    captionRow->addWidget(flowCaption_, 1);
    titles->addLayout(captionRow);
    flowTitle_ = text(bar, {}, TypeSize::titleLarge, QFont::DemiBold, ShellStyle::strongColor());
    flowTitle_->setObjectName(u"calendarFlowTitle"_s);
    titles->addWidget(flowTitle_);
    row->addLayout(titles, 1);
    flowHint_ = text(bar, {}, TypeSize::body, QFont::Normal, ShellStyle::mutedColor());
    row->addWidget(flowHint_, 0, Qt::AlignBottom);
    return bar;
}

QWidget* CalendarScreen::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    previous_ = iconButton(header, u"chevron_left"_s, u"calendarPrevious"_s);
    connect(previous_, &QToolButton::clicked, this, [this] { stepFromChevron(-1); });
    next_ = iconButton(header, u"chevron_right"_s, u"calendarNext"_s);
    connect(next_, &QToolButton::clicked, this, [this] { stepFromChevron(1); });
    title_ = new SlidingTitle(header);
    title_->setObjectName(u"calendarTitle"_s);
    title_->setFont(ShellStyle::font(header, TypeSize::title, QFont::DemiBold));
    // The colour goes through the palette and not a style sheet because SlidingTitle paints its
    // text itself and takes the pen from palette().
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, ShellStyle::strongColor());
    title_->setPalette(titlePalette);
    // Shorter titles share this width, so the next chevron does not move under the pointer from
    // one month to another.
    title_->setMinimumWidth(140);
    title_->setAlignment(Qt::AlignCenter);
    row->addWidget(previous_);
    row->addWidget(title_);
    row->addWidget(next_);
    row->addStretch(1);
    today_ = new QPushButton(header);
    today_->setObjectName(u"calendarToday"_s);
    today_->setCursor(Qt::PointingHandCursor);
    connect(today_, &QPushButton::clicked, this, &CalendarScreen::goToToday);
    row->addWidget(today_);
    // A button group is exclusive by default, so one of the two views stays checked. A click on
    // the checked one changes nothing, as setView() returns early.
    auto* group = new QButtonGroup(header);
    const ThemeTokens& t = ShellStyle::tokens();
    const QString segment = u"QPushButton { padding: 6px 14px; border: 1px solid %1; background: transparent; color: %2; }"
                            u"QPushButton:checked { background: %3; color: %4; }"_s.arg(
                                ShellStyle::css(t.outline), ShellStyle::css(t.onSurface), ShellStyle::css(t.inverseSurface),
                                ShellStyle::css(t.onInverseSurface));
    // Today is a plain outlined button, so the filled part of the switch alone says which view shows.
    today_->setStyleSheet(u"QPushButton { padding: 6px 14px; border: 1px solid %1; border-radius: 8px; background: transparent; color: %2; }"_s.arg(
        ShellStyle::css(t.outline), ShellStyle::css(t.onSurface)));
    monthButton_ = new QPushButton(header);
    monthButton_->setObjectName(u"calendarMonthView"_s);
    yearButton_ = new QPushButton(header);
    yearButton_->setObjectName(u"calendarYearView"_s);
    for (QPushButton* b : {monthButton_, yearButton_}) {
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(segment);
        group->addButton(b);
    }
    monthButton_->setChecked(true);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    segments->addWidget(monthButton_);
    segments->addWidget(yearButton_);
    row->addLayout(segments);
    // Connected to clicked, which setChecked() does not emit. refresh() can therefore set the
    // buttons without calling setView() again.
    connect(monthButton_, &QPushButton::clicked, this, [this] { setView(CalendarViewState::View::month); });
    connect(yearButton_, &QPushButton::clicked, this, [this] { setView(CalendarViewState::View::year); });
    return header;
}

// The common end of the chevrons, the page keys, the wheel, the year grid's steps and the drags in
// both grids. -1 goes to the earlier page and 1 to the later one.
void CalendarScreen::step(int delta)
{
    state_.step(delta);
    refresh();
}

// Steps, then gives the keyboard to the grid on show, but only when the focus lies outside this
// screen or nowhere. A control in here that has the focus keeps it.
void CalendarScreen::stepFromChevron(int delta)
{
    step(delta);
    // A click does not focus the chevron: the keyboard goes to the page shown, so that Page Up and
    // Page Down go on from there.
    if (!isAncestorOf(QApplication::focusWidget())) {
        QWidget* grid = state_.view == CalendarViewState::View::year ? static_cast<QWidget*>(yearGrid()) : monthGrid();
        if (grid) grid->setFocus(Qt::OtherFocusReason);
    }
}

void CalendarScreen::goToToday()
{
    state_.goToToday();
    refresh();
}

// Each view keeps its own page, so the focused month, which the title shows, has to be taken from
// the page of the view coming in.
void CalendarScreen::setView(CalendarViewState::View view)
{
    if (state_.view == view)
        return;
    state_.view = view;
    // The year view keeps the month and takes the year from its page: with May 2025 focused and
    // the year page on 2026, this gives 1 May 2026. Day 1 exists in each month, so the date is
    // valid.
    if (view == CalendarViewState::View::year)
        state_.focusedMonth = QDate(state_.yearOfPage(state_.yearPage), state_.focusedMonth.month(), 1);
    else
        state_.focusedMonth = state_.monthOfPage(state_.monthPage);
    refresh();
    // The view that comes in fades in.
    QWidget* shown = views_->currentWidget();
    // Comes after refresh(), which has switched the stack; before it, currentWidget() would be the
    // view going out.
    if (Motion::enabled()) {
        auto* effect = new QGraphicsOpacityEffect(shown);
        shown->setGraphicsEffect(effect);
        auto* fade = new QPropertyAnimation(effect, "opacity", shown);
        fade->setDuration(250);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        // Removing the effect at the end deletes it and lets the grid paint directly again. Both
        // the effect and the fade are children of the view, so a theme change in the middle of a
        // fade takes them along.
        connect(fade, &QPropertyAnimation::finished, shown, [shown] { shown->setGraphicsEffect(nullptr); });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void CalendarScreen::onMonthDay(const QDate& day)
{
    // When picking, state_ is left as it is: the host gets the day and the calendar keeps its own
    // selection.
    if (options_.picking) {
        emit dayPicked(day);
        return;
    }
    state_.selected = day;
    refresh();
}

// Emits nothing, even when picking: the day opens in the calendar's own state, and dayPicked()
// comes from a day in the month view.
void CalendarScreen::onYearDay(const QDate& day)
{
    state_.openDayFromYear(day);
    refresh();
}

// Brings the widgets in line with state_ and data_, and may be called after any change. Calling it
// often is cheap on motion, because the title and the cues ignore a value they already have.
void CalendarScreen::refresh()
{
    // Loading goes before an error and an error before the content, so a retry replaces the old
    // message with the spinner.
    if (data_->isLoading())
        stack_->setCurrentWidget(loadingPage_);
    else if (!data_->error().isEmpty()) {
        errorText_->setText(data_->error());
        stack_->setCurrentWidget(errorPage_);
    } else
        stack_->setCurrentWidget(contentScroll_);
    const bool month = state_.view == CalendarViewState::View::month;
    monthButton_->setChecked(month);
    yearButton_->setChecked(!month);
    views_->setCurrentWidget(month ? static_cast<QWidget*>(monthGrid_) : yearGrid_);
    monthGrid_->setMonth(state_.monthOfPage(state_.monthPage));
    monthGrid_->setSelected(state_.selected);
    // Page 0 is the first, so nothing points up from it. Page 23 still shows the downward cue and
    // page 24 no longer does.
    cueUp_->setCueShown(state_.monthPage > 0);
    cueDown_->setCueShown(state_.monthPage < kLastCuedMonthPage);
    yearGrid_->setYear(state_.yearOfPage(state_.yearPage));
    dayListPane_->setVisible(month);
    // Bookings may have changed while month and selection stayed the same, so both grids are
    // repainted in any case.
    monthGrid_->update();
    yearGrid_->update();
    refreshHeader();
    // In the year view the list is hidden and may fall behind. Nothing is lost: the recorded
    // revision and day still differ when the month view returns, and the refresh() in setView()
    // catches up.
    if (month && (shownRevision_ != data_->revision() || shownDay_ != state_.selected))
        rebuildDayList();
}

void CalendarScreen::refreshHeader()
{
    const bool month = state_.view == CalendarViewState::View::month;
    title_->setTitle(QLocale().toString(state_.focusedMonth, month ? u"MMMM yyyy"_s : u"yyyy"_s));
    // Only the backward button has a limit; at page 0 of the current view it is disabled.
    previous_->setEnabled((month ? state_.monthPage : state_.yearPage) > 0);
}

// Replaces the cards of the day list with new ones for the selected day. It first records what it
// shows, which is how refresh() knows that the list is up to date.
void CalendarScreen::rebuildDayList()
{
    shownRevision_ = data_->revision();
    // True only when another day replaces one already shown. The first list, and a rebuild for new
    // data or a new language, appear without rising.
    const bool newDay = shownDay_.isValid() && shownDay_ != state_.selected;
    shownDay_ = state_.selected;
    // takeAt() gives up only the layout item, so the widget has to be disposed of separately; the
    // stretch at the end has none. deleteLater() keeps a card alive until an event it may still be
    // handling is over.
    while (QLayoutItem* item = dayEntriesLayout_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    const QDate day = state_.selected;
    dayTitle_->setText(LocalFormat::date(day, u"ddd, MMM d"_s));
    const availability::Viewer viewer = data_->viewer();
    // A plain user is shown that a time is taken, but not by whom: the cards read "Reserved" and
    // leave out the company, the block's label, the status badge, the area and the attendees.
    const bool plainUser = viewer.role == UserRole::USER;
    const QList<availability::DayEntry> entries = data_->availability().dayList(day, viewer);
    const ThemeTokens& t = ShellStyle::tokens();
    for (const availability::DayEntry& entry : entries) {
        if (entry.block) {
            // The empty callback makes this a passive card, as a reserved half-day has no booking
            // to open.
            auto* card = new DayCard(dayEntries_, {});
            card->setProperty("blockLabel", entry.block->label);
            auto* row = new QHBoxLayout(card);
            row->setContentsMargins(12, 10, 12, 10);
            row->addWidget(new StatusDot(QColor::fromRgba(availability::kGrey), false, card));
            row->addWidget(text(card, plainUser ? orvo::tr(u"Reserved"_s) : orvo::tr(entry.block->label), TypeSize::body, QFont::Medium,
                                t.onSurface),
                           1);
            auto* lock = new QLabel(card);
            lock->setPixmap(MaterialIcon::pixmap(u"lock_clock"_s, ShellStyle::mutedColor(), 16, devicePixelRatioF()));
            row->addWidget(lock);
            // A time such as "08:00 - 12:00" splits into two parts and is formatted as a range.
            // Anything else, for example "08:00-12:00" without the spaces, is shown as it came.
            const QStringList parts = entry.block->time.split(u" - "_s);
            row->addWidget(text(card, parts.size() == 2 ? TimeFormatter::formatTimeRange(parts[0], parts[1]) : entry.block->time,
                                TypeSize::label, QFont::Normal, ShellStyle::mutedColor()));
            dayEntriesLayout_->addWidget(card);
            continue;
        }
        // Reached only for entries without a block. These must carry a booking, since it is read
        // here without a check.
        const Booking b = *entry.booking;
        // The id is captured by value because the card lives on after this loop and its entries
        // are gone.
        auto* card = new DayCard(dayEntries_, [id = b.id, plainUser] {
            if (plainUser)
                NavigationService::instance().navigateToBookingDetails(id);
            else
                NavigationService::instance().navigateToApprovalsWithBooking(id);
        });
        card->setProperty("bookingId", b.id);
        auto* grid = new QVBoxLayout(card);
        grid->setContentsMargins(12, 10, 12, 10);
        grid->setSpacing(4);
        auto* top = new QHBoxLayout;
        const QColor colour = statusColour(b.status);
        top->addWidget(new StatusDot(colour, availability::statusPulses(b.status), card));
        top->addWidget(text(card, plainUser ? orvo::tr(u"Reserved"_s) : b.companyName, TypeSize::body, QFont::DemiBold, t.onSurface), 1);
        if (!plainUser) {
            // There are two texts only: a status other than APPROVED reads as under review. The
            // colour still comes from the actual status.
            auto* badge = text(card, b.status == BookingStatus::APPROVED ? orvo::tr(u"APPROVED"_s) : orvo::tr(u"UNDER REVIEW"_s),
                               TypeSize::caption, QFont::Bold, colour);
            // This style sheet replaces the one text() has set, so the colour has to be given
            // again.
            badge->setStyleSheet(u"color: %1; background: %2; border-radius: 6px; padding: 2px 6px;"_s.arg(
                ShellStyle::css(colour), ShellStyle::css(ShellStyle::withAlpha(colour, 0.14))));
            top->addWidget(badge);
        }
        grid->addLayout(top);
        grid->addWidget(text(card, TimeFormatter::formatBookingTimeSlot(b.startTime, enumName(b.duration)), TypeSize::label,
                             QFont::Normal, ShellStyle::mutedColor()));
        // A missing area and an empty one are treated alike: the card gets no such line.
        if (!plainUser && b.interestArea && !b.interestArea->isEmpty()) {
            // The area of interest, then a people mark with the expected attendees when there are any.
            auto* line = new QHBoxLayout;
            line->setSpacing(6);
            QLabel* area = text(card, *b.interestArea, TypeSize::label, QFont::Normal, ShellStyle::mutedColor());
            area->setObjectName(u"calendarInterestArea"_s);
            line->addWidget(area);
            if (b.expectedAttendees > 0) {
                auto* people = new QLabel(card);
                people->setObjectName(u"calendarAttendeesMark"_s);
                people->setPixmap(MaterialIcon::pixmap(u"group"_s, ShellStyle::mutedColor(), 16, devicePixelRatioF()));
                line->addWidget(people);
                QLabel* count = text(card, QLocale().toString(b.expectedAttendees), TypeSize::label, QFont::Normal, ShellStyle::mutedColor());
                count->setObjectName(u"calendarAttendees"_s);
                line->addWidget(count);
            }
            line->addStretch(1);
            grid->addLayout(line);
        }
        dayEntriesLayout_->addWidget(card);
    }
    if (entries.isEmpty()) {
        // The viewer's today decides the wording: yesterday reads "Past date", while today and
        // later days read "No events".
        auto* empty = new EmptyNote(day < viewer.today ? orvo::tr(u"Past date"_s) : orvo::tr(u"No events"_s), dayEntries_);
        empty->setFont(ShellStyle::font(dayEntries_, TypeSize::body, QFont::Normal));
        empty->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
        empty->setTextFormat(Qt::PlainText);
        empty->setObjectName(u"calendarDayEmpty"_s);
        empty->setAlignment(Qt::AlignCenter);
        dayEntriesLayout_->addWidget(empty);
    }
    // Takes up the spare height, so a few cards stay together at the top and are not stretched.
    dayEntriesLayout_->addStretch(1);
    // Done last, when the new cards are in place, so that the list moves as a whole. An empty list
    // is passed on as such and its note grows instead.
    if (newDay)
        dayEntries_->rise(entries.isEmpty());
}

// Sets the fixed texts in one place for construction, a new theme, another draft and a change of
// language. It needs the widgets from buildUi().
void CalendarScreen::retranslate()
{
    retry_->setText(orvo::tr(u"Retry"_s));
    flowBack_->setToolTip(orvo::tr(u"Back to booking options"_s));
    flowCaption_->setText(options_.draftId.isEmpty() ? orvo::tr(u"ENGAGEMENT · DATE"_s) : orvo::tr(u"ENGAGEMENT · EDITING"_s));
    flowTitle_->setText(orvo::tr(u"Choose a date"_s));
    flowHint_->setText(orvo::tr(u"Pick an available day to continue"_s));
    previous_->setToolTip(orvo::tr(u"Previous"_s));
    next_->setToolTip(orvo::tr(u"Next"_s));
    today_->setText(orvo::tr(u"Today"_s));
    monthButton_->setText(orvo::tr(u"Month"_s));
    yearButton_->setText(orvo::tr(u"Year"_s));
    // The cards carry translated texts of their own. The largest quint64 stands for "nothing shown
    // yet", so the refresh() below builds them again even though the data is the same.
    shownRevision_ = ~quint64(0);
    refresh();
}

void CalendarScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Chooses the layout by width alone: 767 gives margins of 8 and no hint, 768 gives 16 and the
// hint. The margins do not change the screen's own width, so setting them here does not go round
// in a circle.
void CalendarScreen::resizeEvent(QResizeEvent* event)
{
    const int margin = width() < kNarrowScreen ? 8 : 16;
    layout()->setContentsMargins(margin, margin, margin, margin);
    flowHint_->setVisible(width() >= kNarrowScreen);
    QWidget::resizeEvent(event);
}

// Takes the keys that the focused child has let through, among them the page keys ignored by
// PageScrollArea. Reloading needs Ctrl to be among the modifiers, so Ctrl+Shift+R works too, while
// the page keys count only without any.
void CalendarScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() & Qt::ControlModifier))
        data_->reload(true);
    // What the grids do not take themselves (the keyboard on a chevron or the view buttons).
    else if (event->key() == Qt::Key_PageUp && event->modifiers() == Qt::NoModifier)
        step(-1);
    else if (event->key() == Qt::Key_PageDown && event->modifiers() == Qt::NoModifier)
        step(1);
    else
        QWidget::keyPressEvent(event);
}

void CalendarScreen::wheelEvent(QWheelEvent* event)
{
    // Pages turn with the wheel, one per notch, as the vertical page views of a phone do.
    wheelTurned_ += event->angleDelta().y();
    // A notch of a common mouse wheel is 120; finer devices send less, so small steps are added up
    // first. Three steps of 50 turn one page and the sum starts again from 0, not from 30. A
    // single event of 240 also turns just one page. Positive values mean the wheel was turned away
    // from the user, which leads to the earlier page.
    if (std::abs(wheelTurned_) >= 120) {
        step(wheelTurned_ > 0 ? -1 : 1);
        wheelTurned_ = 0;
    }
    // Accepted even when no page has turned yet, so that nothing behind the calendar scrolls
    // meanwhile.
    event->accept();
}

}  // namespace orvo
