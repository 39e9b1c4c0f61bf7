/*
 * Shows a person's own bookings and room bookings in two sections, new requests and history.
 * load() asks state_ whether to begin, run() fetches and decodes the replies and hands them to
 * state_, and render() turns that state into one of four stacked pages. Buttons, keys, realtime
 * events and unconfirmed writes all come back to load(). Texts are kept as closures in texts_,
 * which retranslate() runs again when the language changes, and applyLook() sets the theme's
 * colours again.
 */
#include "bookings/ui/my_bookings_screen.h"

#include "bookings/bookings_api.h"
#include "bookings/ui/booking_list.h"
#include "bookings/ui/room_card_list.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/off_thread.h"
#include "notifications/realtime_service.h"
#include "shell/navigation_service.h"
#include "ui/material_icon.h"
#include "ui/responsive_helper.h"
#include "ui/spinner.h"
#include "ui/page_scroll.h"
#include "ui/style.h"

#include <QBoxLayout>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

QLabel* textLabel(const QString& text, QWidget* parent, TypeSize size, const QColor& colour, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text, parent);
    // QLabel would otherwise guess the format and could render a text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ShellStyle::font(parent, size, weight));
    // Strong text follows the theme's palette; other colours are set again when the theme changes.
    if (colour != ShellStyle::tokens().onSurface) {
        // applyLook() looks for this property and recolours the labels marked muted; those marked
        // fixed are left out of that pass.
        label->setProperty("lookColour", colour == ShellStyle::tokens().textMuted ? u"muted"_s : u"fixed"_s);
        label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(colour)));
    }
    return label;
}

QWidget* iconWidget(const QString& icon, const QColor& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    // The pixmap is drawn at the parent's pixel ratio, so the sign stays sharp on a scaled screen.
    label->setPixmap(MaterialIcon::pixmap(icon, colour, size, parent->devicePixelRatioF()));
    return label;
}

// A centred sign, heading and line.
QWidget* notice(const QString& icon, QWidget* parent, QLabel** headingOut, QLabel** textOut)
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* page = new QWidget(parent);
    auto* v = new QVBoxLayout(page);
    v->addStretch(1);
    v->addWidget(iconWidget(icon, t.textMuted, 48, page), 0, Qt::AlignCenter);
    QLabel* heading = textLabel(QString(), page, TypeSize::title, t.onSurface, QFont::DemiBold);
    heading->setAlignment(Qt::AlignCenter);
    v->addWidget(heading);
    QLabel* line = textLabel(QString(), page, TypeSize::body, t.textMuted);
    line->setAlignment(Qt::AlignCenter);
    v->addWidget(line);
    v->addStretch(1);
    *headingOut = heading;
    *textOut = line;
    return page;
}

}  // namespace

// Builds the four pages first, then arranges and colours them, subscribes to live events, fills in
// the texts, renders and starts the first load. The order matters: each later step reaches into
// widgets made by the earlier ones.
MyBookingsScreen::MyBookingsScreen(std::optional<QString> bookingId, std::optional<QString> roomBookingId, QWidget* parent)
    : QWidget(parent), bookingId_(std::move(bookingId)), roomBookingId_(std::move(roomBookingId))
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { load(true); });
    setObjectName(u"myBookings"_s);
    const ThemeTokens& t = ShellStyle::tokens();
    stack_ = new QStackedLayout(this);

    spinnerPage_ = new QWidget(this);
    auto* sv = new QVBoxLayout(spinnerPage_);
    sv->addWidget(new Spinner(spinnerPage_, 32), 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage_);

    QLabel* errorTitle = nullptr;
    errorPage_ = notice(u"error_outline"_s, this, &errorTitle, &errorText_);
    // The label starts empty and gets its text when retranslate() runs at the end of the
    // constructor. A text set directly instead of through texts_ would stay in the old language
    // after a change.
    texts_ << [errorTitle] { errorTitle->setText(orvo::tr(u"Error Loading Bookings"_s)); };
    errorText_->setObjectName(u"ownError"_s);
    auto* retry = new QPushButton(errorPage_);
    texts_ << [retry] { retry->setText(orvo::tr(u"Retry"_s)); };
    retry->setObjectName(u"ownRetry"_s);
    retry->setCursor(Qt::PointingHandCursor);
    connect(retry, &QPushButton::clicked, this, [this] { load(false); });
    // notice() put a stretch, the sign, the heading and the line at positions 0 to 3, so position
    // 4 sets the button under the line and before the closing stretch. A change to notice()'s
    // layout must be followed here.
    static_cast<QVBoxLayout*>(errorPage_->layout())->insertWidget(4, retry, 0, Qt::AlignCenter);
    stack_->addWidget(errorPage_);

    QLabel* emptyTitle = nullptr;
    QLabel* emptyLine = nullptr;
    emptyPage_ = notice(u"event_note"_s, this, &emptyTitle, &emptyLine);
    texts_ << [emptyTitle, emptyLine] {
        emptyTitle->setText(orvo::tr(u"No Bookings Yet"_s));
        emptyLine->setText(orvo::tr(u"Your bookings will appear here"_s));
    };
    emptyPage_->setObjectName(u"ownEmpty"_s);
    stack_->addWidget(emptyPage_);

    listsPage_ = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(listsPage_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageScroll_ = new QScrollArea(listsPage_);
    setUpPageScroll(pageScroll_, u"ownPageScroll"_s);
    pageLayout->addWidget(pageScroll_);
    auto* listsBody = new QWidget;
    listsBody->setObjectName(u"ownListsBody"_s);
    auto* listsColumn = new QVBoxLayout(listsBody);
    listsColumn->setContentsMargins(24, 24, 24, 24);
    listsColumn->setSpacing(16);
    // Bookings of the reply that could not be read: the rest shows, and this says so.
    unreadable_ = new QFrame(listsPage_);
    unreadable_->setObjectName(u"ownUnreadable"_s);
    auto* uh = new QHBoxLayout(unreadable_);
    uh->setContentsMargins(14, 10, 10, 10);
    uh->setSpacing(10);
    uh->addWidget(iconWidget(u"warning_amber"_s, t.warning, 20, unreadable_));
    unreadableText_ = textLabel(QString(), unreadable_, TypeSize::body, t.onSurface);
    texts_ << [this] { unreadableText_->setText(orvo::tr(u"Some bookings could not be shown."_s)); };
    unreadableText_->setObjectName(u"ownUnreadableText"_s);
    uh->addWidget(unreadableText_, 1);
    auto* unreadableRetry = new QPushButton(unreadable_);
    texts_ << [unreadableRetry] { unreadableRetry->setText(orvo::tr(u"Retry"_s)); };
    unreadableRetry->setObjectName(u"ownUnreadableRetry"_s);
    unreadableRetry->setCursor(Qt::PointingHandCursor);
    connect(unreadableRetry, &QPushButton::clicked, this, [this] { load(false); });
    uh->addWidget(unreadableRetry);
    // Hidden until render() finds a count of unreadable bookings above zero.
    unreadable_->hide();
    listsColumn->addWidget(unreadable_);
    // A plain QBoxLayout, since arrange() turns its direction between side by side and one above
    // the other.
    sections_ = new QBoxLayout(QBoxLayout::LeftToRight);
    sections_->setContentsMargins(0, 0, 0, 0);
    listsColumn->addLayout(sections_, 1);
    // Builds one section and hands its parts back through the pointers, so that the same code
    // fills the members of both. The flag `open` marks the section of new requests: it picks the
    // object name, badge colour, sign and empty text, and it alone gets the refresh button.
    const auto section = [&](std::function<QString()> title, bool open, QLabel** count, QWidget** empty, RoomCardList** rooms,
                             BookingListModel** model, BookingListView** list) {
        auto* box = new QWidget(listsPage_);
        box->setObjectName(open ? u"newRequests"_s : u"recentHistory"_s);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(12);
        auto* head = new QHBoxLayout;
        QLabel* heading = textLabel(QString(), box, TypeSize::title, t.onSurface, QFont::Bold);
        heading->setObjectName(u"sectionTitle"_s);
        // The title comes as a function, not a string, so that each run of the closure translates
        // it anew.
        texts_ << [heading, title] { heading->setText(title()); };
        head->addWidget(heading);
        *count = textLabel(QString(), box, TypeSize::label, t.onStatus, QFont::Bold);
        (*count)->setObjectName(u"sectionCount"_s);
        (*count)->setWordWrap(false);
        const QColor badge = open ? t.accent : t.textMuted;
        (*count)->setStyleSheet(u"color: %1; background: %2; border-radius: 10px; padding: 1px 8px;"_s.arg(
            ShellStyle::css(t.onStatus), ShellStyle::css(badge)));
        head->addWidget(*count);
        head->addStretch(1);
        if (open) {
            // The desktop's pull to refresh: this button, F5 or Ctrl+R, a quiet reload.
            refresh_ = new QToolButton(box);
            refresh_->setObjectName(u"ownRefresh"_s);
            texts_ << [this] {
                refresh_->setToolTip(orvo::tr(u"Refresh"_s));
                refresh_->setAccessibleName(orvo::tr(u"Refresh"_s));
            };
            refresh_->setCursor(Qt::PointingHandCursor);
            refresh_->setIconSize(QSize(20, 20));
            refresh_->setFixedSize(32, 32);
            // Quiet, unlike the two Retry buttons, which pass false.
            connect(refresh_, &QToolButton::clicked, this, [this] { load(true); });
            head->addWidget(refresh_);
        }
        // Both headings stand as tall as the refresh button, so that they line up side by side.
        head->addStrut(32);
        v->addLayout(head);
        auto* emptyBox = new QFrame(box);
        emptyBox->setObjectName(u"sectionEmpty"_s);
        emptyBox->setStyleSheet(u"QFrame#sectionEmpty { border: 1px solid %1; border-radius: 12px; }"_s.arg(ShellStyle::css(t.outline)));
        auto* ev = new QVBoxLayout(emptyBox);
        ev->setContentsMargins(16, 28, 16, 28);
        ev->addWidget(iconWidget(open ? u"check_circle"_s : u"history"_s, t.textMuted, 32, emptyBox), 0, Qt::AlignCenter);
        QLabel* emptyText = textLabel(QString(), emptyBox,
                                      TypeSize::body, t.textMuted);
        emptyText->setAlignment(Qt::AlignCenter);
        texts_ << [emptyText, open] { emptyText->setText(open ? orvo::tr(u"All caught up!"_s) : orvo::tr(u"No history yet"_s)); };
        ev->addWidget(emptyText);
        v->addWidget(emptyBox);
        *empty = emptyBox;
        // Room cards and booking cards scroll together; the booking list is as tall as its rows and
        // paints only the rows in sight.
        auto* scroll = new QScrollArea(box);
        ShellStyle::noTabStop(scroll);  // its controls are the stops of Tab
        scroll->setObjectName(u"sectionScroll"_s);
        auto* content = new QWidget;
        auto* cv = new QVBoxLayout(content);
        cv->setContentsMargins(0, 0, 8, 0);
        cv->setSpacing(12);
        *rooms = new RoomCardList(content);
        connect(*rooms, &RoomCardList::roomBookingActivated, this,
                [this](const QString& id) { fireAndForget(openRoomBooking(id), u"[MyBookings] room drawer"_s); });
        cv->addWidget(*rooms);
        *model = new BookingListModel(this);
        *list = new BookingListView(*model, content);
        (*list)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        (*list)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        (*list)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        BookingListModel* m = *model;
        BookingListView* l = *list;
        // Gives the list the full height of its rows, so that the surrounding scroll area does the
        // scrolling. A card is 134 high and the gap 12, so ten rows make 1460 pixels. The formula
        // assumes rows of one height and must follow the delegate's constants.
        const auto fit = [this, m, l] {
            l->setFixedHeight(m->rowCount() * (BookingCardDelegate::kCardHeight + BookingCardDelegate::kGap));
            // Deferred to the event loop, because fitSections() reads the content's size hint,
            // which has to take in the new height first. During construction the delay also lets
            // both scroll areas get into sectionScrolls_.
            QTimer::singleShot(0, this, &MyBookingsScreen::fitSections);
        };
        // These three signals cover the changes in the number of rows. A row changed in place
        // keeps its height, so dataChanged needs no fit.
        connect(m, &QAbstractItemModel::rowsInserted, l, fit);
        connect(m, &QAbstractItemModel::rowsRemoved, l, fit);
        connect(m, &QAbstractItemModel::modelReset, l, fit);
        // Called once by hand: the model is still empty and has sent no signal, so the list starts
        // at height 0.
        fit();
        connect(*list, &BookingListView::bookingActivated, this, &MyBookingsScreen::openBooking);
        cv->addWidget(*list);
        cv->addStretch(1);
        // On the page's ground: a scroll copies what is in sight and paints the strip that comes in.
        setUpSectionScroll(scroll, content);
        // eventFilter() watches the content for layout requests, which also catches height changes
        // that do not come from the booking model, such as those of the room cards.
        content->installEventFilter(this);
        sectionScrolls_ << scroll;
        v->addWidget(scroll, 1);
        return box;
    };
    newSection_ = section([] { return orvo::tr(u"New Requests"_s); }, true, &newCount_, &newEmpty_, &newRooms_, &openModel_, &openList_);
    historySection_ = section([] { return orvo::tr(u"Recent History"_s); }, false, &historyCount_, &historyEmpty_, &historyRooms_,
                              &closedModel_, &closedList_);
    // Equal stretch factors share the width evenly when the sections stand side by side.
    sections_->addWidget(newSection_, 1);
    sections_->addWidget(historySection_, 1);
    setPageContent(pageScroll_, listsBody);
    // One section above the other, the page scrolls: it too copies what stays in sight.
    paintPageGround(listsBody);
    stack_->addWidget(listsPage_);
    // Both calls need the finished sections: arrange() reaches sections_ and sectionScrolls_, and
    // applyLook() uses refresh_, the counts and the unreadable note without checking them for
    // null.
    arrange();
    applyLook();

    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, &MyBookingsScreen::applyLook);

    // Each listener added here has its counterpart in the destructor. A new one must be added in
    // both places, or the service would keep calling a page that is gone.
    auto& realtime = RealtimeService::instance();
    realtime.addBookingCreatedListener(this, &MyBookingsScreen::onBookingEvent);
    realtime.addBookingUpdatedListener(this, &MyBookingsScreen::onBookingEvent);
    realtime.addBookingApprovedListener(this, &MyBookingsScreen::onBookingEvent);
    realtime.addBookingDeletedListener(this, &MyBookingsScreen::onBookingDeleted);
    realtime.addRoomBookingChangedListener(this, &MyBookingsScreen::onBookingEvent);

    // Texts go in first, then the page for the state as it stands, and only then does the request
    // start.
    retranslate();
    render();
    load(false);
    // Posted, so that the constructor has returned and the caller has its page before a drawer
    // opens on it.
    QTimer::singleShot(0, this, &MyBookingsScreen::openFromAddress);
}

MyBookingsScreen::~MyBookingsScreen()
{
    // The listeners go before the state is given away, so no event can start a load on a page that
    // is being taken apart.
    auto& realtime = RealtimeService::instance();
    realtime.removeBookingCreatedListener(this, &MyBookingsScreen::onBookingEvent);
    realtime.removeBookingUpdatedListener(this, &MyBookingsScreen::onBookingEvent);
    realtime.removeBookingApprovedListener(this, &MyBookingsScreen::onBookingEvent);
    realtime.removeBookingDeletedListener(this, &MyBookingsScreen::onBookingDeleted);
    realtime.removeRoomBookingChangedListener(this, &MyBookingsScreen::onBookingEvent);
    // The page's thousands of bookings are freed on a worker, as its lists' rows are: here they
    // held the window's thread when the page left (a sign-out of a large account).
    freeOffThread(std::exchange(state_, {}));
}

// Runs once from the constructor and again on each change of theme. Style sheets and icons hold
// the colour they were made with, so they have to be written anew; palette colours follow by
// themselves.
void MyBookingsScreen::applyLook()
{
    const ThemeTokens& t = ShellStyle::tokens();
    for (QLabel* label : findChildren<QLabel*>())
        if (label->property("lookColour").toString() == u"muted"_s)
            label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(t.textMuted)));
    unreadable_->setStyleSheet(u"QFrame#ownUnreadable { border: 1px solid %1; border-radius: 12px; background: %2; }"_s.arg(
        ShellStyle::css(t.warning), ShellStyle::css(t.hoverTint)));
    // Both sections name their empty box the same, so one search finds the two.
    for (QFrame* box : findChildren<QFrame*>(u"sectionEmpty"_s))
        box->setStyleSheet(u"QFrame#sectionEmpty { border: 1px solid %1; border-radius: 12px; }"_s.arg(ShellStyle::css(t.outline)));
    newCount_->setStyleSheet(u"color: %1; background: %2; border-radius: 10px; padding: 1px 8px;"_s.arg(
        ShellStyle::css(t.onStatus), ShellStyle::css(t.accent)));
    // The colour is part of the icon's picture, which is why the icon is made again and not just
    // restyled.
    refresh_->setIcon(MaterialIcon::icon(u"refresh"_s, t.textMuted, 20));
    refresh_->setStyleSheet(u"QToolButton { background: transparent; border: 1px solid %1; border-radius: 16px; }"
                            " QToolButton:hover { background: %2; }"_s.arg(ShellStyle::css(t.outline), ShellStyle::css(t.hoverTint)));
    historyCount_->setStyleSheet(u"color: %1; background: %2; border-radius: 10px; padding: 1px 8px;"_s.arg(
        ShellStyle::css(t.onStatus), ShellStyle::css(t.textMuted)));
    update();
}

void MyBookingsScreen::keyPressEvent(QKeyEvent* event)
{
    // A key press arrives here when the page has the focus or when the focused child has ignored
    // it. Other keys go on to the base class.
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() & Qt::ControlModifier)) {
        load(true);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The event's content is not read: whatever changed, both lists are fetched again.
void MyBookingsScreen::onBookingEvent(const QJsonObject&) { load(true); }
void MyBookingsScreen::onBookingDeleted(const QString&) { load(true); }

// The single way into a load. beginLoad() may turn the call down, and then nothing is sent; a run
// that finishes asks endLoad() whether another load is due, so a burst of events need not send a
// request for each one.
void MyBookingsScreen::load(bool quiet)
{
    if (!state_.beginLoad(quiet)) return;
    // Rendered before the request, so that whatever beginLoad() changed in the state shows while
    // the answer is awaited.
    render();
    fireAndForget(run(quiet), u"[MyBookings] load"_s);
}

namespace {

// The user's room bookings; empty when they cannot be had (the page then shows the bookings alone).
// Takes nothing of the page, so that a load that ends without it may leave it running.
QCoro::Task<QList<QJsonObject>> readOwnRoomBookings()
{
    try {
        const QJsonObject reply = co_await bookings_api::getMyRoomBookings(ApiService::instance());
        co_return OwnBookingsState::roomsIn(reply.value(u"bookings"_s).toArray());
    } catch (...) {
        // Any failure ends as an empty list, so run() can await this task outside its try block
        // without expecting an exception.
        co_return QList<QJsonObject>{};
    }
}

}  // namespace

// Carries one load from request to display. The flag is ignored here because load() has already
// given it to the state. The page can be destroyed during any co_await, so each one is followed by
// a check of `self` before a member is touched.
QCoro::Task<void> MyBookingsScreen::run(bool)
{
    QPointer<MyBookingsScreen> self(this);
    // Both lists are asked for at once; each shows as soon as it is read.
    QCoro::Task<QList<QJsonObject>> rooms = readOwnRoomBookings();
    std::optional<OwnBookingsState::Decoded> decoded;
    QString failure;
    bool transport = false;
    try {
        const ApiService::RawReply reply = co_await bookings_api::getMyBookingsText(ApiService::instance());
        // Thousands of bookings are read on a worker, straight from the reply's bytes; the window
        // keeps drawing.
        const auto decode = [reply] { return OwnBookingsState::decode(ApiService::utf8Body(reply)); };
        // The closure holds its own copy of the reply and nothing of the page, so the worker can
        // finish even if the page has gone meanwhile.
        decoded = co_await offThread(decode);
        if (!self) co_return;
        // A reply without readable JSON is thrown into the catch below, so it takes the same path
        // as a failed request.
        if (!decoded->json) ApiService::throwInvalidResponse();
    } catch (...) {
        // `decoded` may already hold the result without JSON. Emptying it is what sends the code
        // below down the failure branch.
        decoded.reset();
        failure = errorMessage(std::current_exception());
        transport = OwnBookingsState::isTransportFailure(errorText(std::current_exception()));
    }
    // An exception jumps over the check inside the try block, so the page is checked again before
    // the state is touched.
    if (!self) co_return;
    std::optional<int> retryIn;
    bool roomsPending = false;
    if (decoded) {
        // Without any booking, whether the page is empty depends on the room bookings: they are
        // awaited first. Otherwise the bookings show now and the room bookings join when read.
        const bool noBookings = decoded->hasList && decoded->open.isEmpty() && decoded->closed.isEmpty() && decoded->skipped.isEmpty();
        // Room bookings that have already arrived join this first render, which spares a second
        // one. With three bookings and the rooms still on their way, the three show now and the
        // rooms follow below.
        if (rooms.isReady() || noBookings) {
            decoded->rooms = co_await rooms;
            if (!self) co_return;
        } else {
            roomsPending = true;
        }
        // If finishLoad() returns false, the room bookings are not awaited and their task is left
        // to end by itself.
        if (!state_.finishLoad(std::move(*decoded), roomsPending)) roomsPending = false;
    } else {
        // failLoad() decides about another try: a value is the delay in milliseconds, no value
        // means none is scheduled.
        retryIn = state_.failLoad(failure, transport);
    }
    render();
    if (roomsPending) {
        // This second wait gives the user time to leave the page, hence the check before the state
        // takes the rooms.
        QList<QJsonObject> read = co_await rooms;
        if (!self) co_return;
        state_.setRoomBookings(std::move(read));
        render();
    }
    // Counted and announced after the room bookings have joined, and after a failure too, so
    // `loaded` means that the run has ended, not that it succeeded.
    ++loadsDone_;
    emit loaded();
    if (retryIn) {
        // The timer is tied to the page and lapses with it. The return right after skips
        // endLoad(), since the next load is already planned.
        QTimer::singleShot(*retryIn, this, [this] { load(false); });
        co_return;
    }
    // endLoad() returning true asks for one more load, which is quiet so that the lists can stay
    // in place.
    if (state_.endLoad()) load(true);
}

// Shows the state as it is now and can be called at any time. The spinner, error and empty views
// return early, so the models behind them keep their last rows, and a later render changes those
// in place.
void MyBookingsScreen::render()
{
    switch (state_.view()) {
    case OwnBookingsState::View::spinner: stack_->setCurrentWidget(spinnerPage_); return;
    case OwnBookingsState::View::error:
        errorText_->setText(state_.error().value_or(QString()));
        stack_->setCurrentWidget(errorPage_);
        return;
    case OwnBookingsState::View::empty: stack_->setCurrentWidget(emptyPage_); return;
    case OwnBookingsState::View::lists: break;
    }
    openModel_->setBookings(state_.openBookings());
    closedModel_->setBookings(state_.closedBookings());
    // Taken once into locals and compared with what is shown, so that equal records leave the room
    // cards untouched.
    const QList<QJsonObject> newRooms = state_.newRoomBookings();
    const QList<QJsonObject> historyRooms = state_.historyRoomBookings();
    // Room cards are rows painted by the rooms feature's card, changed in place.
    if (newRooms != shownNewRooms_) newRooms_->setRecords(shownNewRooms_ = newRooms);
    if (historyRooms != shownHistoryRooms_) historyRooms_->setRecords(shownHistoryRooms_ = historyRooms);
    // Must follow the two assignments above, because the counts are taken from the shown room
    // lists.
    writeCounts();
    unreadable_->setVisible(state_.unreadableCount() > 0);
    // An empty booking list is hidden by itself. The section's empty note depends on the sum with
    // the room bookings, so a section with room cards alone shows neither the list nor the note.
    openList_->setVisible(!state_.openBookings().isEmpty());
    closedList_->setVisible(!state_.closedBookings().isEmpty());
    stack_->setCurrentWidget(listsPage_);
}

// Each section's count, in the language's digits, and its empty note when it has none. The room
// bookings are those the lists show (render() sorted them out of the state).
void MyBookingsScreen::writeCounts()
{
    // Two open bookings and one new room booking show as 3; at zero the badge gives way to the
    // empty note.
    const int newCount = int(state_.openBookings().size() + shownNewRooms_.size());
    const int historyCount = int(state_.closedBookings().size() + shownHistoryRooms_.size());
    newCount_->setText(LocalFormat::number(newCount));
    historyCount_->setText(LocalFormat::number(historyCount));
    newCount_->setVisible(newCount > 0);
    historyCount_->setVisible(historyCount > 0);
    newEmpty_->setVisible(newCount == 0);
    historyEmpty_->setVisible(historyCount == 0);
}

void MyBookingsScreen::arrange()
{
    const QWidget* w = window();
    // The width of the whole window decides, not that of the page. A window exactly kTwoListsFrom
    // wide already gets the two columns.
    const bool wide = (w ? w->width() : width()) >= ResponsiveHelper::kTwoListsFrom;
    sections_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    sections_->setSpacing(wide ? 24 : 32);
    // Set before fitSections(), which reads it, as eventFilter() does later.
    stacked_ = !wide;
    fitSections();
}

void MyBookingsScreen::fitSections()
{
    // One above the other, a section is as tall as its cards (the page scrolls); side by side,
    // each takes the page's height and scrolls its own cards.
    for (QScrollArea* scroll : std::as_const(sectionScrolls_)) {
        // Zero lifts the minimum when the sections stand side by side; without it a section would
        // keep its stacked height after the window is widened.
        const int needed = stacked_ && scroll->widget() ? scroll->widget()->sizeHint().height() : 0;
        scroll->setVerticalScrollBarPolicy(stacked_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        // Set only when it differs, so that a pass that changes nothing causes no new round of
        // layout.
        if (scroll->minimumHeight() != needed) scroll->setMinimumHeight(needed);
    }
}

void MyBookingsScreen::retranslate()
{
    for (const std::function<void()>& setText : std::as_const(texts_)) setText();
    // The counts are written in the language's digits, so they change as well. In the other views
    // they are out of sight, and the next render() of the lists writes them.
    if (state_.view() == OwnBookingsState::View::lists) writeCounts();
}

void MyBookingsScreen::changeEvent(QEvent* event)
{
    // The page stays through a change of language: its own texts follow.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// Only stacked sections need this, as side by side their minimum is 0. The fit is posted because
// the request arrives before the layout has been redone. The event is watched and not consumed.
bool MyBookingsScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A section's cards changed (a load, a live event): it takes its new height.
    if (event->type() == QEvent::LayoutRequest && stacked_) QTimer::singleShot(0, this, &MyBookingsScreen::fitSections);
    return QWidget::eventFilter(watched, event);
}

void MyBookingsScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Each resize arranges anew, which is how the sections change between columns and a stack as
    // the window crosses the limit.
    arrange();
}

void MyBookingsScreen::openBooking(const QString& id)
{
    if (id.isEmpty()) return;
    fireAndForget(openBookingDrawer(id), u"[MyBookings] drawer"_s);
}

// The id is taken by value: the coroutine goes on after the caller's string may be gone.
QCoro::Task<void> MyBookingsScreen::openBookingDrawer(QString id)
{
    DrawerParams params;
    params.insert(QStringLiteral("bookingId"), id);
    // Nothing of the page is used after this wait, so no guard is needed. Code added below it
    // would need one, as in openRoomBooking().
    co_await NavigationService::instance().openDrawer(this, DrawerType::bookingDetails, params);
}

QCoro::Task<void> MyBookingsScreen::openRoomBooking(QString id)
{
    QPointer<MyBookingsScreen> self(this);
    DrawerParams params;
    params.insert(QStringLiteral("roomBookingId"), id);
    co_await NavigationService::instance().openDrawer(this, DrawerType::roomBookingDetails, params);
    // The drawer may have changed the booking, so the lists are loaded again once the wait is
    // over, provided the page still exists.
    if (self) self->load(true);
}

// Opens one drawer at most. With both ids in the address the room booking wins, and empty ids
// count as none.
void MyBookingsScreen::openFromAddress()
{
    if (roomBookingId_ && !roomBookingId_->isEmpty())
        fireAndForget(openRoomBooking(*roomBookingId_), u"[MyBookings] room drawer"_s);
    else if (bookingId_ && !bookingId_->isEmpty())
        openBooking(*bookingId_);
}

void MyBookingsScreen::routeUpdated(const RouteMatch& match)
{
    const std::optional<QString> booking = match.queryValue(u"bookingId"_s);
    const std::optional<QString> room = match.queryValue(u"roomBookingId"_s);
    // Compared before the members are overwritten. With booking 5 held, an address naming 5 again
    // opens nothing; an address without ids clears it, and after that 5 opens once more.
    const bool changed = (booking && !booking->isEmpty() && booking != bookingId_) || (room && !room->isEmpty() && room != roomBookingId_);
    bookingId_ = booking;
    roomBookingId_ = room;
    // One posted call even when both ids changed; openFromAddress() then chooses between them.
    if (changed) QTimer::singleShot(0, this, &MyBookingsScreen::openFromAddress);
}

}  // namespace orvo
