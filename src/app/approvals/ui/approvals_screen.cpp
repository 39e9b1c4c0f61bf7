/*
 * Keeps a page of booking requests up to date by loading the whole queue again rather than
 * patching it. Realtime events, closed drawers, the retry and refresh buttons and writes with a
 * lost answer lead to reload(), which starts load(). That coroutine fetches bookings and room
 * bookings, has a worker sort them into lists and board rows, stores the result in the fields on
 * the window's thread and calls render(), which only turns the fields into visible pages. Ids from
 * the route open a drawer on top, independently of the load. Since a load or a drawer can outlast
 * the page, the coroutines hold a QPointer and test it after waiting, before they touch a member.
 */
#include "approvals/ui/approvals_screen.h"

#include "approvals/ui/approvals_board.h"
#include "approvals/ui/approvals_look.h"
#include "bookings/booking_list.h"
#include "bookings/bookings_api.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/off_thread.h"
#include "notifications/realtime_service.h"
#include "rooms/rooms_api.h"
#include "shell/navigation_service.h"
#include "ui/material_icon.h"
#include "ui/page_scroll.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace orvo {

using namespace Qt::StringLiterals;
namespace look = approvals_look;

// The widgets come first, then the realtime listeners, then retranslate(), render() and reload(),
// because those three use widgets created above them.
ApprovalsScreen::ApprovalsScreen(const RouteMatch& match, QWidget* parent) : QWidget(parent)
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { reload(); });
    setObjectName(u"approvalsScreen"_s);
    // Kept after the first opening so that routeUpdated() can tell a new id from one it has
    // already been given.
    bookingId_ = match.queryValue(u"bookingId"_s);
    roomBookingId_ = match.queryValue(u"roomBookingId"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // render() picks the pages by number, so the order of the addWidget calls counts: the spinner
    // is 0 and the scrolling page is 1.
    stack_ = new QStackedWidget(this);
    outer->addWidget(stack_);
    auto* spinnerPage = new QWidget(stack_);
    spinnerPage->setObjectName(u"approvalsLoading"_s);
    auto* sl = new QVBoxLayout(spinnerPage);
    sl->addWidget(new Spinner(spinnerPage, 32), 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage);

    // The page scrolls as a whole where its lists stand one above the other, each as tall as its
    // rows; side by side they fill the page and scroll by themselves.
    auto* pageScroll = new QScrollArea(stack_);
    setUpPageScroll(pageScroll, u"approvalsPageScroll"_s);
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(16);
    errorBanner_ = new QFrame(page);
    errorBanner_->setObjectName(u"approvalsError"_s);
    // The style is built from the object name, so the name has to be set before this line.
    errorBanner_->setStyleSheet(look::cardStyle(errorBanner_->objectName(), look::red(), ShellStyle::withAlpha(look::red(), 0.10)));
    auto* eh = new QHBoxLayout(errorBanner_);
    eh->setContentsMargins(12, 8, 8, 8);
    auto* ei = new QLabel(errorBanner_);
    ei->setPixmap(MaterialIcon::pixmap(u"error_outline"_s, look::red(), 20, devicePixelRatioF()));
    eh->addWidget(ei);
    errorLabel_ = new QLabel(errorBanner_);
    // The text varies with the failure, so it is shown as plain text: characters that look like
    // markup appear as they are.
    errorLabel_->setTextFormat(Qt::PlainText);
    errorLabel_->setObjectName(u"approvalsErrorText"_s);
    errorLabel_->setWordWrap(true);
    errorLabel_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(look::red())));
    eh->addWidget(errorLabel_, 1);
    auto* retry = new QToolButton(errorBanner_);
    retry->setObjectName(u"approvalsRetry"_s);
    retry->setIcon(MaterialIcon::icon(u"refresh"_s, look::red(), 20));
    retry->setAutoRaise(true);
    retry->setCursor(Qt::PointingHandCursor);
    connect(retry, &QToolButton::clicked, this, &ApprovalsScreen::reload);
    eh->addWidget(retry);
    v->addWidget(errorBanner_);

    // Also switched by number in render(): 0 is the empty notice, 1 is the board.
    body_ = new QStackedWidget(page);
    auto* empty = new QWidget(body_);
    empty->setObjectName(u"approvalsEmpty"_s);
    auto* ev = new QVBoxLayout(empty);
    ev->addStretch(1);
    auto* inbox = new QLabel(empty);
    inbox->setAlignment(Qt::AlignCenter);
    inbox->setPixmap(MaterialIcon::pixmap(u"inbox"_s, ShellStyle::mutedColor(), 56, devicePixelRatioF()));
    ev->addWidget(inbox);
    emptyTitle_ = new QLabel(empty);
    emptyTitle_->setAlignment(Qt::AlignCenter);
    emptyTitle_->setFont(ShellStyle::font(empty, TypeSize::title, QFont::DemiBold));
    ev->addWidget(emptyTitle_);
    emptyText_ = look::mutedLabel(QString(), empty);
    emptyText_->setAlignment(Qt::AlignCenter);
    ev->addWidget(emptyText_);
    // Created without a text, which retranslate() sets. The field refresh_ holds it as a plain
    // QWidget, and retranslate() casts it back, so it has to stay a QPushButton.
    auto* refresh = new QPushButton(MaterialIcon::icon(u"refresh"_s, ShellStyle::strongColor(), 18), QString(), empty);
    refresh->setObjectName(u"approvalsRefresh"_s);
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setMinimumHeight(40);
    refresh->setStyleSheet(look::outlinedButtonStyle());
    connect(refresh, &QPushButton::clicked, this, &ApprovalsScreen::reload);
    refresh_ = refresh;
    ev->addWidget(refresh, 0, Qt::AlignCenter);
    ev->addStretch(1);
    body_->addWidget(empty);
    board_ = new ApprovalsBoard(body_);
    body_->addWidget(board_);
    v->addWidget(body_, 1);
    setPageContent(pageScroll, page);
    paintPageGround(page);
    stack_->addWidget(pageScroll);
    // A row's drawer passes true, so the page reloads when the drawer closes and shows what may
    // have been changed in it.
    connect(board_, &ApprovalsBoard::bookingTapped, this, [this](const QString& id) { fireAndForget(openBooking(id, true), u"[Approvals] drawer"_s); });
    connect(board_, &ApprovalsBoard::roomTapped, this, [this](const QString& id) { fireAndForget(openRoom(id, true), u"[Approvals] drawer"_s); });

    // Each listener added here has its removal in the destructor; a new one needs both.
    RealtimeService& realtime = RealtimeService::instance();
    realtime.addBookingCreatedListener(this, &ApprovalsScreen::onBooking);
    realtime.addBookingUpdatedListener(this, &ApprovalsScreen::onBooking);
    realtime.addBookingApprovedListener(this, &ApprovalsScreen::onBooking);
    realtime.addBookingDeletedListener(this, &ApprovalsScreen::onBookingDeleted);
    realtime.addRoomBookingChangedListener(this, &ApprovalsScreen::onRoom);

    // loading_ starts as true, so this first render() shows the spinner while reload() begins the
    // first load.
    retranslate();
    render();
    reload();
    // The drawer waits for the next turn of the event loop, when the constructor has finished.
    // With this as the timer's context, a page destroyed before then opens nothing.
    if (bookingId_ || roomBookingId_) {
        QPointer<ApprovalsScreen> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->openInitial(self->bookingId_, self->roomBookingId_);
        });
    }
}

// Every removal names the same object and member function as the matching add in the constructor,
// so the two lists must be changed together.
ApprovalsScreen::~ApprovalsScreen()
{
    RealtimeService& realtime = RealtimeService::instance();
    realtime.removeBookingCreatedListener(this, &ApprovalsScreen::onBooking);
    realtime.removeBookingUpdatedListener(this, &ApprovalsScreen::onBooking);
    realtime.removeBookingApprovedListener(this, &ApprovalsScreen::onBooking);
    realtime.removeBookingDeletedListener(this, &ApprovalsScreen::onBookingDeleted);
    realtime.removeRoomBookingChangedListener(this, &ApprovalsScreen::onRoom);
}

// The three handlers ignore what the event carries. It serves only as a sign that something
// changed, and the load then decides which list a booking belongs to.
void ApprovalsScreen::onBooking(const QJsonObject&) { reload(); }
void ApprovalsScreen::onBookingDeleted(const QString&) { reload(); }
void ApprovalsScreen::onRoom(const QJsonObject&) { reload(); }

// Opens a drawer only for an id that differs from the last route's. With booking 7 stored, a route
// with 7 again does nothing and one with 8 opens 8. A route without an id clears the stored one,
// so a later 7 counts as new and opens again.
void ApprovalsScreen::routeUpdated(const RouteMatch& match)
{
    const auto booking = match.queryValue(u"bookingId"_s);
    const auto room = match.queryValue(u"roomBookingId"_s);
    const bool newBooking = booking && booking != bookingId_;
    const bool newRoom = room && room != roomBookingId_;
    bookingId_ = booking;
    roomBookingId_ = room;
    if (!newBooking && !newRoom)
        return;
    QPointer<ApprovalsScreen> self(this);
    // An unchanged id is passed as nullopt, because openInitial() prefers the room booking. If
    // room booking 3 stays in the route while the booking goes from 7 to 8, passing 3 along would
    // open the old room drawer instead of booking 8.
    QTimer::singleShot(0, this, [self, booking = newBooking ? booking : std::nullopt, room = newRoom ? room : std::nullopt] {
        if (self)
            self->openInitial(booking, room);
    });
}

// Opens at most one drawer. The false means that closing a drawer opened by address does not
// reload the page, unlike one opened from a row.
void ApprovalsScreen::openInitial(const std::optional<QString>& bookingId, const std::optional<QString>& roomBookingId)
{
    if (roomBookingId)
        fireAndForget(openRoom(*roomBookingId, false), u"[Approvals] initial drawer"_s);
    else if (bookingId)
        fireAndForget(openBooking(*bookingId, false), u"[Approvals] initial drawer"_s);
}

// The id is taken by value because the coroutine goes on after the caller returns, and a reference
// could dangle by then. The wait lasts until the drawer closes.
QCoro::Task<void> ApprovalsScreen::openBooking(QString id, bool reloadAfter)
{
    QPointer<ApprovalsScreen> self(this);
    DrawerParams params;
    params.insert(QStringLiteral("bookingId"), id);
    co_await NavigationService::instance().openDrawer(this, DrawerType::bookingDetails, params);
    if (self && reloadAfter)
        self->reload();
}

// Works as openBooking() does, with the room booking's drawer type and parameter key.
QCoro::Task<void> ApprovalsScreen::openRoom(QString id, bool reloadAfter)
{
    QPointer<ApprovalsScreen> self(this);
    DrawerParams params;
    params.insert(QStringLiteral("roomBookingId"), id);
    co_await NavigationService::instance().openDrawer(this, DrawerType::roomBookingDetails, params);
    if (self && reloadAfter)
        self->reload();
}

void ApprovalsScreen::reload() { fireAndForget(load(), u"[Approvals] load"_s); }

namespace {

// The room bookings of the queue, read on a worker. They are optional here: any failure (request,
// reply or reading) leaves none and is not reported. It refers to no page, so a load that stops
// waiting for it lets it end by itself.
QCoro::Task<QList<QJsonObject>> fetchRoomBookings()
{
    try {
        const ApiService::RawReply reply = co_await rooms_api::getRoomBookingsText(ApiService::instance());
        // The lambda holds its own copy of the reply, so the worker reads nothing that belongs to
        // this coroutine's frame.
        const auto read = [reply] { return approval_queue::readRoomList(ApiService::utf8Body(reply)); };
        co_return co_await offThread(read);
    } catch (...) {
        co_return QList<QJsonObject>();
    }
}

// What a load hands back from its worker: the sorted lists and the board's rows, or the reading of
// a reply that failed (its failure is thrown on the window's thread: its text is translated).
struct Sorted {
    ApprovalLists lists;
    ApprovalBoardRows rows;
    // Set by bookings alone. A queue that holds only room bookings leaves it false, so the next
    // load shows the spinner.
    bool anyBooking = false;
    std::optional<BookingListRead> failed;
};

}  // namespace

// A failure leaves lists_ and the board's rows untouched, so the error banner stands above the
// last good queue.
QCoro::Task<void> ApprovalsScreen::load()
{
    QPointer<ApprovalsScreen> self(this);
    // Clearing the message first hides the banner while the new attempt runs. The spinner replaces
    // the page only if the last good load brought no bookings; otherwise the old rows stay
    // visible.
    error_.clear();
    if (!hadBookings_)
        loading_ = true;
    render();
    // Both lists are asked for at once; the room bookings are read while the bookings arrive.
    QCoro::Task<QList<QJsonObject>> roomsTask = fetchRoomBookings();
    Sorted sorted;
    try {
        const ApiService::RawReply reply = co_await bookings_api::getBookingsText(ApiService::instance());
        if (!self)
            co_return;
        // The page may go away during this wait as well, but no member is used until the check
        // that follows the worker. The shared pointer lets the lambda, whose captures are const,
        // still move the list out instead of copying it.
        auto rooms = std::make_shared<QList<QJsonObject>>(co_await roomsTask);
        // A queue of thousands is read straight from the reply's bytes into what its rows show,
        // sorted and made into rows on a worker: the window keeps drawing, and whole bookings are
        // never made. The worker takes the room bookings over.
        const auto sort = [reply, rooms] {
            Sorted out;
            BookingListRead read;
            QList<BookingBrief> bookings = approval_queue::readBriefs(ApiService::utf8Body(reply), read);
            if (!read.complete(BookingListRead::Rule::listOptional)) {
                // The partly read bookings are dropped here; only the record of the failure goes
                // back.
                out.failed = std::move(read);
                return out;
            }
            out.anyBooking = !bookings.isEmpty();
            out.lists = approval_queue::categorize(std::move(bookings), std::move(*rooms));
            out.rows = approval_queue::boardRows(out.lists);
            return out;
        };
        sorted = co_await offThread(sort);
        // Throwing inside the try sends an unreadable reply down the same path as a failed
        // request.
        if (sorted.failed)
            std::move(*sorted.failed).takeAll(BookingListRead::Rule::listOptional);  // throws
    } catch (...) {
        if (!self)
            co_return;
        error_ = errorMessage(std::current_exception());
        // Without this a failed first load would leave the spinner turning and the banner hidden
        // behind it.
        loading_ = false;
        render();
        emit loaded();
        co_return;
    }
    if (!self)
        co_return;
    // Read at the start of the next load to choose between the spinner and a quiet reload.
    hadBookings_ = sorted.anyBooking;
    lists_ = std::move(sorted.lists);
    loading_ = false;
    everLoaded_ = true;
    // Counts successful loads only, since the failure path returns earlier.
    ++loads_;
    // The board changes only the rows that changed.
    board_->setRows(sorted.rows);
    render();
    // Emitted last, so a receiver finds the new lists, rows and visible page in place. The failure
    // path emits it too, with errorText() filled.
    emit loaded();
}

// Sets everything from the fields, so it can be called at any time. After a failed first load
// lists_ is still empty, and the banner appears above the empty notice.
void ApprovalsScreen::render()
{
    stack_->setCurrentIndex(loading_ ? 0 : 1);
    errorBanner_->setVisible(!error_.isEmpty());
    errorLabel_->setText(error_);
    body_->setCurrentIndex(lists_.empty() ? 0 : 1);
}

void ApprovalsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ApprovalsScreen::retranslate()
{
    emptyTitle_->setText(orvo::tr(u"No Bookings Yet"_s));
    emptyText_->setText(orvo::tr(u"Booking requests will appear here"_s));
    static_cast<QPushButton*>(refresh_)->setText(orvo::tr(u"Refresh"_s));
    // The button has no field of its own and is found by its object name, which must match the one
    // set in the constructor.
    errorBanner_->findChild<QToolButton*>(u"approvalsRetry"_s)->setToolTip(orvo::tr(u"Retry"_s));
}

}  // namespace orvo
