/*
 * Runs the walk-in booking screen: a grid of rooms, then one room's times, length of stay and
 * form. Handlers change the state fields and call rebuild(), which redraws the header and the page
 * that the state calls for. Agenda data comes in through poll() and load(), which replace the
 * per-room days on the window's thread after a worker has sorted them. book() sends the form,
 * finds out what became of it, shows the outcome and returns to the start. An idle timer also
 * leads back there, except while a booking or its outcome holds the form. Coroutines check after a
 * wait that the screen still exists.
 */
#include "display_modes/ui/kiosk_screen.h"
#include "ui/notice_room.h"

#include "booking_flow/booking_flow_parts.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "core/motion.h"
#include "core/off_thread.h"
#include "core/service_clock.h"
#include "display_modes/agenda_times.h"
#include "display_modes/booking_check.h"
#include "display_modes/display_modes_api.h"
#include "display_modes/kiosk_rules.h"
#include "display_modes/ui/display_style.h"
#include "display_modes/ui/kiosk_room_card.h"
#include "rooms/room_booking.h"
#include "rooms/room_rules.h"
#include "rooms/rooms_api.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/registry.h"
#include "ui/accessibility.h"
#include "ui/brand_mark.h"
#include "ui/confirm_dialog.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ds = display_style;
using agenda_times::timeText;

namespace {
constexpr int kNameMax = 80;
constexpr int kPurposeMax = 120;

// The label has no text yet: rebuildDetail() sets the captions, so they follow a change of
// language. The parent owns the label.
QLabel* sectionLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setStyleSheet(u"color: "_s + ds::faintCss(150) + u";"_s);
    return label;
}
}  // namespace

// With a fixed room the selection is filled from the start, so the screen opens on that room's
// times instead of the grid. The widgets and both timers have to exist before rebuild() and poll()
// run at the end, since these use them.
KioskScreen::KioskScreen(std::optional<RoomType> fixedRoom, QWidget* parent)
    : QWidget(parent), fixedRoom_(fixedRoom), selected_(fixedRoom)
{
    setObjectName(u"displayPage"_s);
    setAttribute(Qt::WA_StyledBackground);
    Motion::holdStill(this);  // a kiosk shows a still screen
    NoticeRoom::groundUnder(this, ds::kBackground);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 20, 28, 24);
    column->setSpacing(18);

    // Header: back or the mark, the title, the clock.
    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    back_ = new QToolButton(this);
    back_->setObjectName(u"kioskBack"_s);
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, ds::kText, 26));
    back_->setIconSize({26, 26});
    back_->setAutoRaise(true);
    back_->setCursor(Qt::PointingHandCursor);
    connect(back_, &QToolButton::clicked, this, &KioskScreen::backToStart);
    header->addWidget(back_);
    mark_ = new BrandMark(true, 34, this);
    header->addWidget(mark_);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = new QLabel(this);
    title_->setObjectName(u"kioskTitle"_s);
    subtitle_ = new QLabel(this);
    subtitle_->setObjectName(u"kioskSubtitle"_s);
    subtitle_->setStyleSheet(u"color: "_s + ds::faintCss(160) + u";"_s);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);
    auto* clock = new QVBoxLayout;
    clock->setSpacing(0);
    time_ = new QLabel(this);
    time_->setObjectName(u"kioskTime"_s);
    date_ = new QLabel(this);
    date_->setObjectName(u"kioskDate"_s);
    date_->setStyleSheet(u"color: "_s + ds::faintCss(160) + u";"_s);
    for (QLabel* l : {time_, date_}) {
        l->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        clock->addWidget(l);
    }
    header->addLayout(clock);
    column->addLayout(header);

    body_ = new QStackedWidget(this);
    column->addWidget(body_, 1);

    spinnerPage_ = new QWidget(body_);
    auto* spinnerLayout = new QGridLayout(spinnerPage_);
    spinnerLayout->addWidget(new Spinner(spinnerPage_, 40, 3.0, ds::kOrange), 0, 0, Qt::AlignCenter);

    // The first load failed: say so and offer a retry (an empty grid would read "every room free").
    errorPage_ = new QWidget(body_);
    auto* errorLayout = new QVBoxLayout(errorPage_);
    errorLayout->addStretch();
    errorText_ = new QLabel(errorPage_);
    errorText_->setObjectName(u"kioskError"_s);
    errorText_->setTextFormat(Qt::PlainText);
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignCenter);
    errorLayout->addWidget(errorText_);
    retry_ = new QPushButton(errorPage_);
    retry_->setObjectName(u"kioskRetry"_s);
    retry_->setCursor(Qt::PointingHandCursor);
    connect(retry_, &QPushButton::clicked, this, &KioskScreen::poll);
    errorLayout->addWidget(retry_, 0, Qt::AlignHCenter);
    errorLayout->addStretch();

    gridPage_ = new QWidget(body_);
    grid_ = new QGridLayout(gridPage_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(16);
    // The cards are only created here; rebuildGrid() puts them into the layout, because the number
    // of columns depends on the width.
    for (RoomType room : RoomBooking::displayOrder()) {
        auto* card = new KioskRoomCard(room, gridPage_);
        connect(card, &QAbstractButton::clicked, this, [this, room] { selectRoom(room); });
        cards_.append(card);
    }

    detailPage_ = new QWidget(body_);
    auto* detail = new QVBoxLayout(detailPage_);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(10);
    timesLabel_ = sectionLabel(detailPage_, u"kioskTimesLabel"_s);
    detail->addWidget(timesLabel_);
    auto* starts = new QGridLayout;
    starts->setSpacing(8);
    // rebuildDetail() pairs button `i` with entry `i` of startGrid(), so the buttons have to be
    // appended in that order.
    const QList<int> grid = kiosk_rules::startGrid();
    for (int i = 0; i < grid.size(); ++i) {
        const int start = grid.at(i);
        auto* button = new QPushButton(timeText(start), detailPage_);
        button->setObjectName(u"kioskStart_"_s + timeText(start).remove(u':'));
        // A press toggles a checkable button by itself. The handler ends in rebuild(), which sets
        // the check marks from `start_` again, so pressing the chosen time a second time leaves it
        // chosen.
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, start] { chooseStart(start); });
        // Eight buttons to a row: button 10 stands in row 1, column 2, counted from zero.
        starts->addWidget(button, i / 8, i % 8);
        startButtons_.append(button);
    }
    detail->addLayout(starts);
    durationLabel_ = sectionLabel(detailPage_, u"kioskDurationLabel"_s);
    detail->addWidget(durationLabel_);
    auto* durations = new QHBoxLayout;
    durations->setSpacing(8);
    // Kept in the order of kDurations, by which rebuildDetail() finds the minutes of a button.
    for (int minutes : kiosk_rules::kDurations) {
        auto* button = new QPushButton(detailPage_);
        button->setObjectName(u"kioskDuration_"_s + QString::number(minutes));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, minutes] { chooseDuration(minutes); });
        durations->addWidget(button);
        durationButtons_.append(button);
    }
    detail->addLayout(durations);
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(16);
    fields->setVerticalSpacing(6);
    nameLabel_ = sectionLabel(detailPage_, u"kioskNameLabel"_s);
    purposeLabel_ = sectionLabel(detailPage_, u"kioskPurposeLabel"_s);
    name_ = new QLineEdit(detailPage_);
    name_->setObjectName(u"kioskName"_s);
    purpose_ = new QLineEdit(detailPage_);
    purpose_->setObjectName(u"kioskPurpose"_s);
    // Nothing typed is cut: past a limit the counter says by how much and the booking waits.
    nameLimit_ = new LengthCounter(name_, kNameMax, detailPage_);
    purposeLimit_ = new LengthCounter(purpose_, kPurposeMax, detailPage_);
    for (LengthCounter* limit : {nameLimit_, purposeLimit_}) limit->setFixedLook(&ThemeProvider::darkTheme());
    labelField(nameLabel_, name_);
    labelField(purposeLabel_, purpose_);
    fields->addWidget(nameLabel_, 0, 0);
    fields->addWidget(purposeLabel_, 0, 1);
    fields->addWidget(name_, 1, 0);
    fields->addWidget(purpose_, 1, 1);
    fields->addWidget(nameLimit_, 2, 0);
    fields->addWidget(purposeLimit_, 2, 1);
    detail->addLayout(fields);
    for (QLineEdit* field : {name_, purpose_}) {
        // Typing has to count as activity here, as the event filter notices mouse presses alone.
        // The rebuild lets the book button follow the name and the length limits as they change.
        connect(field, &QLineEdit::textChanged, this, [this] {
            markActivity();
            rebuild();
        });
        // Enter goes through the button, so it meets the same conditions as a press.
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (book_->isEnabled()) book_->click();
        });
    }
    onlyKiosk_ = new QLabel(detailPage_);
    onlyKiosk_->setObjectName(u"kioskOnlyKiosk"_s);
    onlyKiosk_->setWordWrap(true);
    onlyKiosk_->setStyleSheet(u"color: "_s + ds::faintCss(160) + u";"_s);
    detail->addWidget(onlyKiosk_);
    detail->addStretch();
    book_ = new QPushButton(detailPage_);
    book_->setObjectName(u"kioskBook"_s);
    book_->setCursor(Qt::PointingHandCursor);
    book_->setMinimumHeight(54);
    book_->setStyleSheet(u"QPushButton { background: %1; border: none; color: white; font-weight: 700; border-radius: 12px; }"
                         "QPushButton:disabled { background: %2; color: %3; }"_s
                             .arg(ds::kGreen.name(), ds::kPanel.name(), ds::faintCss(110)));
    connect(book_, &QPushButton::clicked, this, [this] { fireAndForget(book(), u"[Kiosk] book"_s); });
    // A child of the button, outside any layout; rebuildDetail() centres it and shows it in place
    // of the text.
    bookSpinner_ = new Spinner(book_, 24, 2.5, ds::kText);
    bookSpinner_->hide();
    detail->addWidget(book_);

    for (QWidget* page : {spinnerPage_, errorPage_, gridPage_, detailPage_}) body_->addWidget(page);

    refresh_ = ServiceClock::instance().createTimer(this);
    connect(refresh_, &ClockTimer::timeout, this, &KioskScreen::poll);
    idle_ = ServiceClock::instance().createTimer(this);
    connect(idle_, &ClockTimer::timeout, this, &KioskScreen::backToStart);
    // Every press anywhere on the kiosk counts as activity.
    qApp->installEventFilter(this);

    rebuild();
    poll();
    refresh_->start(kiosk_rules::kRefreshMs, true);
}

// The application outlives this screen, so the filter put on it in the constructor is taken off
// here.
KioskScreen::~KioskScreen() { qApp->removeEventFilter(this); }

// Minutes since local midnight by the service's clock, seconds dropped: 14:05:59 gives 845. The
// rules for free starts and rooms in use are asked with this value.
int KioskScreen::nowMinute() const
{
    const QTime t = ServiceClock::instance().now().toLocalTime().time();
    return t.hour() * 60 + t.minute();
}

QString KioskScreen::today() const { return MachineDate::date(ServiceClock::instance().now().toLocalTime().date()); }

// Falling short in one direction is enough: a wide but low window is compact as well.
bool KioskScreen::compact() const { return height() < ds::kKioskCompactHeight || width() < ds::kKioskCompactWidth; }

// False without an auth provider or a signed-in user. rebuildDetail() uses it to enable the button
// and show the explanation, and book() checks it again before sending.
bool KioskScreen::maySubmit() const
{
    const AuthProvider* auth = AppContext::auth();
    return auth && auth->user() && auth->user()->role == UserRole::KIOSK;
}

// `pollAgain_` is a flag, not a count: three refreshes during one load lead to a single further
// load, started by load() when it ends.
void KioskScreen::poll()
{
    if (polling_) {
        // One load at a time: a refresh that comes while one runs is folded into one more load.
        pollAgain_ = true;
        return;
    }
    fireAndForget(load(), u"[Kiosk] load"_s);
}

// The first part runs at once, up to the first wait, so `polling_` is already set when poll()
// returns. `self` is tested after both waits because the screen may be destroyed meanwhile, and
// its members must not be touched then.
QCoro::Task<void> KioskScreen::load()
{
    QPointer<KioskScreen> self(this);
    polling_ = true;
    // Trying again after a failed first load goes back to the spinner. Setting `loading_` also
    // makes a second failure count as a first load, so the error page comes back instead of an
    // empty grid.
    if (!loadError_.isEmpty()) {
        loadError_.clear();
        loading_ = true;
        rebuild();
    }
    try {
        QJsonObject reply = co_await display_modes_api::getKioskAgenda(ApiService::instance());
        if (!self) co_return;
        // A day can hold many bookings: they are sorted out per room on a worker, which also lets
        // go of the reply there (freeing a long one took the window 80 ms), and only what the rooms
        // show comes back.
        using Read = std::pair<qsizetype, std::map<RoomType, kiosk_rules::RoomDay>>;
        auto sortOut = [reply = std::move(reply), day = today()]() mutable -> Read {
            // The exchange leaves the captured reply empty, so little remains to be freed wherever
            // the lambda itself is destroyed. It changes the capture, which is why the lambda is
            // `mutable`.
            QList<QJsonObject> bookings = kiosk_rules::bookingsOfDay(std::exchange(reply, {}), day);
            Read out{bookings.size(), {}};
            // Rooms without bookings get an entry too, so after a successful load dayOf() finds
            // the rooms of the grid.
            for (RoomType room : RoomBooking::displayOrder()) out.second.emplace(room, kiosk_rules::roomDay(bookings, room));
            return out;
        };
        Read read = co_await offThread(std::move(sortOut));
        if (!self) co_return;
        bookingCount_ = read.first;
        days_ = std::move(read.second);
        loading_ = false;
    } catch (const std::exception& e) {
        if (!self) co_return;
        // A failed first load is an error with a retry; a later one keeps what is shown.
        if (loading_) {
            loading_ = false;
            loadError_ = errorMessage(e);
        }
    }
    // Has to be cleared before the poll() below, which would otherwise just set `pollAgain_` again
    // and load nothing.
    polling_ = false;
    rebuild();
    if (pollAgain_) {
        pollAgain_ = false;
        poll();
    }
}

// Gives a room that is not loaded an empty day instead of failing. The reference may point into
// `days_`, which load() replaces, so it must not be kept across a wait.
const kiosk_rules::RoomDay& KioskScreen::dayOf(RoomType room) const
{
    static const kiosk_rules::RoomDay empty;
    const auto it = days_.find(room);
    return it == days_.end() ? empty : it->second;
}

void KioskScreen::selectRoom(RoomType room)
{
    // Set before markActivity(), which starts the idle timer only when a room is selected.
    selected_ = room;
    markActivity();
    rebuild();
}

void KioskScreen::chooseStart(int start)
{
    // The button was enabled at the last rebuild, and time has passed since. The start is
    // therefore checked again against the present minute; if it is no longer free, the earlier
    // choice stands and the rebuild shows the new state.
    if (selected_ && kiosk_rules::isStartFree(dayOf(*selected_), start, duration_, nowMinute())) start_ = start;
    markActivity();
    rebuild();
}

void KioskScreen::chooseDuration(int minutes)
{
    duration_ = minutes;
    // A start that is free for 30 minutes may run into the next booking with a longer stay. The
    // chosen start is dropped then, and the button asks for a time again.
    if (start_ && selected_ && !kiosk_rules::isStartFree(dayOf(*selected_), *start_, minutes, nowMinute())) start_.reset();
    markActivity();
    rebuild();
}

// Stopping and starting gives the visitor the whole idle time anew. On the grid nothing is running
// out, so no timer is started there, nor while book() holds the form.
void KioskScreen::markActivity()
{
    idle_->stop();
    if (selected_ && !holdingForm_) idle_->start(kiosk_rules::kIdleMs, false);
}

// Reached by the back button, by the idle timer and after a successful booking. A kiosk with a
// fixed room returns to that room with an empty form, not to the grid.
void KioskScreen::backToStart()
{
    idle_->stop();
    selected_ = fixedRoom_;
    start_.reset();
    duration_ = 30;
    {
        // Unblocked, the clears would run the textChanged handler. Its markActivity() would start
        // the idle timer again on a kiosk with a fixed room, although nobody is there, and its
        // rebuild() would repeat the one below.
        const QSignalBlocker nameBlock(name_);
        const QSignalBlocker purposeBlock(purpose_);
        name_->clear();
        purpose_->clear();
    }
    rebuild();
    // Back at rest nobody is at the kiosk: no control keeps the keyboard (and its ring), not the
    // card the form's field handed it to as it went.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
}

// Sees the events of the whole application, so it keeps to presses on this screen or a widget
// inside it. The press is passed on, not consumed, and still reaches its button.
bool KioskScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == this || isAncestorOf(widget)) markActivity();
    }
    return QWidget::eventFilter(watched, event);
}

// Two flags guard the form. `booking_` disables its controls and keeps out a second call;
// `holdingForm_` keeps the idle timer off and lasts until the visitor has closed the notice or the
// celebration is over. The conditions at the top repeat those of the book button, so a call by
// another way sends nothing incomplete.
QCoro::Task<void> KioskScreen::book()
{
    if (!selected_ || !start_ || name_->text().trimmed().isEmpty() || booking_ || !maySubmit() || nameLimit_->isOver() ||
        purposeLimit_->isOver())
        co_return;
    QPointer<KioskScreen> self(this);
    booking_ = true;
    // The form stays as it is while its booking is under way and while its outcome is shown: the
    // idle return waits until the visitor has read it.
    holdingForm_ = true;
    // `holdingForm_` only keeps markActivity() from starting the timer; one that is already
    // running has to be stopped here.
    idle_->stop();
    rebuild();
    // Built once, before the first wait: the same body is sent and later looked for, so the search
    // matches what was asked for.
    const JsonBody body = kiosk_rules::bookingBody(*selected_, today(), *start_, duration_, purpose_->text(), name_->text());
    // A catch block cannot contain co_await. The handlers therefore just record the failure and
    // whether a look is worthwhile, and the waiting is done after them.
    std::exception_ptr failure;
    bool look = false;
    bool lost = false;
    try {
        co_await rooms_api::createRoomBooking(ApiService::instance(), body);
    } catch (const std::exception& e) {
        failure = std::current_exception();
        look = booking_check::worthALook(e);
        lost = replyLost(e);
    } catch (...) {
        failure = std::current_exception();
    }
    // Without a look this is final: no exception means booked, an exception means not booked. The
    // look below can turn a failure into booked or unknown.
    booking_check::Outcome outcome = failure ? booking_check::Outcome::notBooked : booking_check::Outcome::booked;
    // An answer that came late or never, or a "taken" that may be this very booking made a moment
    // ago: the room's day says whether it was made.
    if (look && self) {
        outcome = co_await booking_check::lookFor(ApiService::instance(), body.toObject());
        // Not there after a lost answer: the lost answer is no reason to give.
        if (outcome == booking_check::Outcome::notBooked && lost) failure = {};
    }
    if (!self) co_return;
    if (outcome != booking_check::Outcome::booked) {
        // Released before the notice, while `holdingForm_` stays on: the button behind the dialog
        // stops spinning, but the form is not cleared while the visitor reads.
        booking_ = false;
        rebuild();
        ConfirmDialog notice;
        if (outcome == booking_check::Outcome::unknown) {
            notice.title = orvo::tr(u"Booking not confirmed"_s);
            notice.text = orvo::tr(u"The server did not answer, so the booking may have been made. Look at the room's times before booking again."_s);
        } else {
            notice.title = orvo::tr(u"Could not book"_s);
            notice.text = failure ? errorMessage(failure) : orvo::tr(u"The server did not answer, and the room is not booked. You can book it again."_s);
        }
        notice.confirmLabel = orvo::tr(u"OK"_s);
        co_await notice.ask(this);
        if (!self) co_return;
        // Has to come before markActivity(), which starts no timer while the form is held.
        holdingForm_ = false;
        markActivity();
        // What the room holds now, as the look showed it or after it (the booking perhaps among it).
        if (look) poll();
        co_return;
    }
    // The celebration in a dialog that a press outside does not close; it closes itself. It is the
    // visitor's only confirmation: the kiosk holds motion still, so its last frame stays for the
    // scene's time.
    const QList<PartFactory> parts = Registry::instance().parts(QString(booking_flow_parts::kCelebration));
    // The celebration is a part registered elsewhere, and the first one registered is used. With
    // none, the booking goes straight on to the reload.
    if (!parts.isEmpty()) {
        auto* route = new PanelRoute(window(), PanelRoute::Form::Dialog);
        route->setObjectName(u"kioskCelebration"_s);
        route->setMaxWidth(420);
        route->setDismissible(false);
        route->setEscapeAllowed([] { return false; });
        route->setSurfaceColor(ds::kPanel);
        route->setContent(parts.first()(QVariantMap{{u"heldWhenStill"_s, true}}, nullptr));
        route->open();
        co_await route->waitClosed();
        if (!self) co_return;
    }
    // Awaited directly, as poll() returns without waiting. The fresh day is in place before the
    // screen goes back to the start, so the room's card can show the new booking.
    co_await load();
    if (!self) co_return;
    holdingForm_ = false;
    backToStart();
    // Kept on until the form has been cleared, so the same booking cannot be sent twice.
    // backToStart() has rebuilt with the flag still set, which leaves a fixed room's form
    // disabled; the further rebuild enables it.
    booking_ = false;
    rebuild();
}

// Can be called at any time and as often as needed, as it derives what is shown from the state
// fields and the clock. Only the page that comes to the front is refreshed; the others may hold
// old content until their turn.
void KioskScreen::rebuild()
{
    const bool small = compact();
    const QDateTime moment = ServiceClock::instance().now().toLocalTime();
    // Setting a style sheet restyles the whole screen, so it is done only when the compact state
    // changes, not on each keystroke or resize step.
    if (styledCompact_ != small) {
        styledCompact_ = small;
        setStyleSheet(ds::pageStyleSheet(small));
    }
    title_->setFont(ds::font(small ? 22 : 30, QFont::Bold));
    time_->setFont(ds::font(small ? 22 : 30, QFont::Bold));
    time_->setText(LocalFormat::time(moment.time()));
    date_->setText(LocalFormat::date(moment.date(), u"ddd, MMM d"_s));
    // Shown for a room picked on the grid; a fixed room has no grid to go back to. The mark takes
    // its place otherwise.
    back_->setVisible(selected_.has_value() && !fixedRoom_);
    mark_->setVisible(!back_->isVisible());
    back_->setToolTip(orvo::tr(u"Back"_s));
    if (selected_) {
        title_->setText(RoomBooking::roomLabel(*selected_));
        subtitle_->setText(trArgs(u"Capacity: %s"_s, {room_rules::capacityOf(*selected_)}));
    } else {
        title_->setText(orvo::tr(u"Book a room"_s));
        subtitle_->setText(orvo::tr(u"Pick a room to see today's free slots."_s));
    }
    retry_->setText(orvo::tr(u"Try again"_s));
    errorText_->setText(loadError_);

    // The order matters: loading and a failed first load come before the selection, so a fixed
    // room does not show its times as free before any data has arrived. rebuildDetail() reads
    // `*selected_` and may be called only from the last branch.
    if (loading_) {
        body_->setCurrentWidget(spinnerPage_);
    } else if (!loadError_.isEmpty()) {
        body_->setCurrentWidget(errorPage_);
    } else if (!selected_) {
        rebuildGrid();
        body_->setCurrentWidget(gridPage_);
    } else {
        rebuildDetail();
        body_->setCurrentWidget(detailPage_);
    }
}

void KioskScreen::rebuildGrid()
{
    const bool small = compact();
    const int now = nowMinute();
    // The cards are taken out and added again because the column count may have changed: card 3
    // stands in row 1, column 1 with two columns and in row 3 with one.
    const int columns = body_->width() > ds::kKioskTwoColumnsWidth ? 2 : 1;
    for (int i = 0; i < cards_.size(); ++i) {
        KioskRoomCard* card = cards_.at(i);
        grid_->removeWidget(card);
        grid_->addWidget(card, i / columns, i % columns);
        const RoomType room = card->room();
        KioskRoomCard::State state;
        state.label = RoomBooking::roomLabel(room);
        const kiosk_rules::RoomDay& day = dayOf(room);
        state.inUse = kiosk_rules::inUseNow(day, now);
        state.occupancy = kiosk_rules::dayOccupancy(day);
        state.freeStarts = kiosk_rules::freeStartCount(day, now);
        state.compact = small;
        // The bookings are limited to what the card's line holds, and mid() copes with a day that
        // has fewer.
        for (const QJsonObject& b : day.first.mid(0, small ? 2 : 3)) {
            state.spans.append(LocalFormat::time(ds::cut(b.value(u"startTime"_s).toString(), 8)) + u"–"_s +
                               LocalFormat::time(ds::cut(b.value(u"endTime"_s).toString(), 8)));
        }
        card->setState(state);
    }
    // Written for four cards: two columns stretch rows 0 and 1, one column stretches rows 0 to 3.
    // The others are set to 0 because the layout remembers a row's stretch, and an empty row would
    // keep taking height.
    for (int r = 0; r < 4; ++r) grid_->setRowStretch(r, r < 4 / columns ? 1 : 0);
}

void KioskScreen::rebuildDetail()
{
    const int now = nowMinute();
    const QList<int> grid = kiosk_rules::startGrid();
    for (int i = 0; i < startButtons_.size(); ++i) {
        QPushButton* button = startButtons_.at(i);
        // Checked against the present minute and the chosen duration, so a refresh or a change of
        // duration alters which buttons can be pressed.
        const bool free = kiosk_rules::isStartFree(dayOf(*selected_), grid.at(i), duration_, now);
        button->setText(LocalFormat::time(timeText(grid.at(i))));
        button->setEnabled(free && !booking_);
        // An empty `start_` equals no number, so without a choice no button is checked.
        button->setChecked(start_ == grid.at(i));
    }
    for (int i = 0; i < durationButtons_.size(); ++i) {
        QPushButton* button = durationButtons_.at(i);
        const int minutes = kiosk_rules::kDurations[i];
        button->setText(kiosk_rules::durationLabel(minutes));
        button->setChecked(minutes == duration_);
        button->setEnabled(!booking_);
        button->setStyleSheet(minutes == duration_ ? u"QPushButton { background: white; color: black; font-weight: 700; }"_s : QString());
    }
    ShellStyle::setCaption(timesLabel_, orvo::tr(u"Available times"_s), 1);
    ShellStyle::setCaption(durationLabel_, orvo::tr(u"Duration"_s), 1);
    ShellStyle::setCaption(nameLabel_, orvo::tr(u"Your name"_s), 1);
    ShellStyle::setCaption(purposeLabel_, orvo::tr(u"Purpose (optional)"_s), 1);
    name_->setPlaceholderText(orvo::tr(u"Who is booking?"_s));
    purpose_->setPlaceholderText(orvo::tr(u"Quick call, workshop…"_s));
    name_->setEnabled(!booking_);
    purpose_->setEnabled(!booking_);
    const bool mayBook = maySubmit();
    onlyKiosk_->setVisible(!mayBook);
    onlyKiosk_->setText(orvo::tr(u"Walk-in bookings are made from the kiosk account only."_s));
    // The same conditions as at the top of book(); a new one belongs in both places.
    book_->setEnabled(mayBook && !booking_ && start_.has_value() && !name_->text().trimmed().isEmpty() && !nameLimit_->isOver() &&
                      !purposeLimit_->isOver());
    bookSpinner_->setVisible(booking_);
    bookSpinner_->move((book_->width() - bookSpinner_->width()) / 2, (book_->height() - bookSpinner_->height()) / 2);
    // The text gives way to the spinner, which lies over the middle of the button.
    if (booking_) book_->setText(QString());
    else if (!start_) book_->setText(orvo::tr(u"Pick a time"_s));
    else book_->setText(trArgs(u"Book %s"_s, {LocalFormat::time(timeText(*start_))}));
}

void KioskScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Both the compact form and the number of columns depend on the size.
    rebuild();
}

void KioskScreen::changeEvent(QEvent* event)
{
    // The texts are set in rebuild(), so a new language needs one. Other changes are left out on
    // purpose: rebuild() may set the style sheet, which itself sends a style change here, and
    // answering that would call rebuild() from within itself.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) rebuild();
    QWidget::changeEvent(event);
}

}  // namespace orvo
