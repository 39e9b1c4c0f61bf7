/*
 * Shows one room booking in a drawer and runs the review actions on it. load fetches the record
 * and switches the stack between loading, error and content; rebuild makes the content anew from
 * record_ and ends with a tile for each action offered to the viewer. A tile goes through trigger
 * to run, which asks in dialogs, sends the write, then closes the drawer or loads again. The
 * drawer can be destroyed while a coroutine waits, so load and run hold a QPointer to it and test
 * it before they touch members again.
 */
#include "rooms/ui/room_booking_details.h"

#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "core/service_clock.h"
#include "rooms/room_writes.h"
#include "rooms/rooms_api.h"
#include "rooms/ui/room_review_dialogs.h"
#include "rooms/ui/room_status_view.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "ui/elided_label.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/snack_bar.h"
#include "ui/wrapping_label.h"

#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

namespace rec = room_booking_record;
using namespace Qt::StringLiterals;
using Action = rec::Action;

namespace {

// Plain wrapped text at the drawer's leading edge, whatever its own script (a Latin value under an
// Arabic caption sits on the right, next to it).
QLabel* plain(const QString& text, QWidget* parent) { return new WrappingLabel(text, parent); }

// An icon, a small grey caption and the value under it.
QWidget* infoRow(QWidget* parent, const QString& icon, const QString& caption, const QString& value, const QString& name,
                 bool struck = false)
{
    // The row carries `name` and its value label `name` plus "Value", so "roomRowDate" and
    // "roomRowDateValue" find the two. Both names are fixed by the caller and do not depend on the
    // language.
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 4, 0, 4);
    h->setSpacing(12);
    const QColor muted = ShellStyle::mutedColor();
    auto* i = new QLabel(row);
    i->setPixmap(MaterialIcon::pixmap(icon, muted, 20, row->devicePixelRatioF()));
    i->setAlignment(Qt::AlignTop);
    h->addWidget(i, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout;
    v->setSpacing(1);
    auto* c = plain(caption, row);
    c->setFont(ShellStyle::font(row, TypeSize::caption));
    c->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(muted)));
    v->addWidget(c);
    auto* val = plain(value, row);
    val->setObjectName(name + u"Value"_s);
    QFont f = ShellStyle::font(row, TypeSize::body, struck ? QFont::Normal : QFont::Medium);
    // A struck value is one no longer in force: it is crossed out, and also lighter in weight and
    // grey, so that the current value under it stands out.
    f.setStrikeOut(struck);
    val->setFont(f);
    val->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(struck ? muted : ShellStyle::strongColor())));
    val->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(val);
    // The text column takes all the width the icon leaves, which gives the wrapping labels their
    // room.
    h->addLayout(v, 1);
    return row;
}

// A bordered, rounded box with its title in bold over its rows.
QVBoxLayout* section(QVBoxLayout* column, QWidget* parent, const QString& title, const QString& name)
{
    // Returns the layout inside the box, already holding the title, so that the caller only
    // appends rows. The box itself is added to `column` here.
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    // The style is bound to the box's object name because a QLabel is a QFrame too: a plain QFrame
    // rule would draw the border around each label inside.
    box->setStyleSheet(u"QFrame#%1 { border: 1px solid %2; border-radius: 12px; background: %3; }"_s.arg(
        name, ShellStyle::css(ShellStyle::tokens().separator), ShellStyle::css(ShellStyle::tokens().card)));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(14, 12, 14, 10);
    v->setSpacing(2);
    auto* t = plain(title, box);
    t->setFont(ShellStyle::font(box, TypeSize::body, QFont::Bold));
    t->setStyleSheet(u"color: %1; border: none;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    v->addWidget(t);
    column->addWidget(box);
    return v;
}

// The orange box of a reviewer's request.
QWidget* messageBanner(QWidget* parent, const QString& icon, const QString& title, const QString& message, const QString& name)
{
    const QColor orange = ShellStyle::tokens().warning;
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    // Fill and border are the warning colour at 8 and 25 per cent opacity, so the page's own
    // colour shows through in a light or a dark theme.
    QColor fill = orange;
    fill.setAlphaF(0.08);
    QColor border = orange;
    border.setAlphaF(0.25);
    box->setStyleSheet(u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(
        name, ShellStyle::css(fill), ShellStyle::css(border)));
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(12, 10, 12, 10);
    h->setSpacing(10);
    auto* i = new QLabel(box);
    i->setPixmap(MaterialIcon::pixmap(icon, orange, 20, box->devicePixelRatioF()));
    h->addWidget(i, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout;
    auto* t = plain(title, box);
    t->setFont(ShellStyle::font(box, TypeSize::body, QFont::DemiBold));
    t->setStyleSheet(u"color: %1; border: none; background: transparent;"_s.arg(ShellStyle::css(orange)));
    v->addWidget(t);
    auto* m = plain(message, box);
    m->setObjectName(name + u"Message"_s);
    m->setStyleSheet(u"color: %1; border: none; background: transparent;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    v->addWidget(m);
    h->addLayout(v, 1);
    return box;
}

// An action's icon and the kind of colour it has; actionTiles turns the tint into the theme's
// surface and ink.
struct TileLook {
    QString icon;
    enum { Neutral, Green, Red } tint;
};

TileLook tileLook(Action a)
{
    // EditInformation and PickNewTime share their icons with Edit and Reschedule and differ by the
    // green tint; run handles each of these pairs in one branch.
    switch (a) {
    case Action::EditInformation: return {u"edit"_s, TileLook::Green};
    case Action::PickNewTime: return {u"date_range"_s, TileLook::Green};
    case Action::Edit: return {u"edit"_s, TileLook::Neutral};
    case Action::Reschedule: return {u"date_range"_s, TileLook::Neutral};
    case Action::AskToFixInfo: return {u"rate_review"_s, TileLook::Neutral};
    case Action::AskForNewTime: return {u"event_repeat"_s, TileLook::Neutral};
    case Action::Approve: return {u"thumb_up"_s, TileLook::Green};
    case Action::CancelOwn: return {u"close"_s, TileLook::Red};
    case Action::CancelStaff: return {u"thumb_down"_s, TileLook::Red};
    }
    // Reached only by a value that no case names. As the switch has no default label, a compiler
    // can warn when a new Action is left out.
    return {u"help"_s, TileLook::Neutral};
}

// Built from the enum's number, so reordering the values of Action renames the tiles: the action
// with value 3 gets "roomAction3".
QString actionName(Action a) { return u"roomAction%1"_s.arg(int(a)); }

// The drawer reports at the window's foot, in the colours that carry meaning on these screens.
const QColor kGreen = QColor::fromRgba(0xFF10B981);
const QColor kOrange = QColor::fromRgba(0xFFF05E1B);
const QColor kRed = QColor::fromRgba(0xFFEF4444);

}  // namespace

RoomBookingDetails::RoomBookingDetails(QString roomBookingId, std::function<void()> close, QWidget* parent)
    : QWidget(parent), id_(std::move(roomBookingId)), close_(std::move(close))
{
    setObjectName(u"roomBookingDetails"_s);
    stack_ = new QStackedLayout(this);
    loadingPage_ = new QWidget(this);
    loadingPage_->setObjectName(u"roomDetailsLoading"_s);
    // Without a minimum height the page could shrink to little more than its spinner; the error
    // page has the same one.
    loadingPage_->setMinimumHeight(240);
    auto* ll = new QVBoxLayout(loadingPage_);
    ll->addStretch(1);
    ll->addWidget(new Spinner(loadingPage_, 32), 0, Qt::AlignCenter);
    ll->addStretch(1);
    errorPage_ = new QWidget(this);
    errorPage_->setObjectName(u"roomDetailsError"_s);
    errorPage_->setMinimumHeight(240);
    auto* el = new QVBoxLayout(errorPage_);
    el->addStretch(1);
    auto* mark = new QLabel(errorPage_);
    QColor red = ShellStyle::tokens().danger;
    red.setAlphaF(0.5);
    mark->setPixmap(MaterialIcon::pixmap(u"error_outline"_s, red, 56, devicePixelRatioF()));
    mark->setAlignment(Qt::AlignCenter);
    el->addWidget(mark);
    errorLabel_ = plain({}, errorPage_);
    errorLabel_->setObjectName(u"roomDetailsErrorText"_s);
    errorLabel_->setAlignment(Qt::AlignCenter);
    errorLabel_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().dangerText)));
    el->addWidget(errorLabel_);
    el->addStretch(1);
    contentPage_ = new QWidget(this);
    contentPage_->setObjectName(u"roomDetailsContent"_s);
    auto* cl = new QVBoxLayout(contentPage_);
    cl->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(loadingPage_);
    stack_->addWidget(errorPage_);
    stack_->addWidget(contentPage_);
    if (AuthProvider* auth = AppContext::auth())
        connect(auth, &AuthProvider::changed, this, [this] {
            // The tiles depend on who is signed in, so a change of user rebuilds them. While
            // loading or after an error this must not happen: rebuild would bring the content page
            // to the front without a freshly loaded record.
            if (!loading_ && error_.isEmpty())
                rebuild();
        });
    // Comes last because a QCoro task starts running at once: load uses stack_ and the loading
    // page before its first wait.
    fireAndForget(load(), u"[Rooms] booking details"_s);
}

rec::Viewer RoomBookingDetails::viewer() const
{
    const AuthProvider* auth = AppContext::auth();
    if (auth && auth->user())
        return {auth->user()->id, auth->user()->role};
    // With nobody signed in, the viewer has an empty id and the plain USER role, so the rules for
    // actions still get a valid viewer.
    return {QString(), UserRole::USER};
}

QCoro::Task<void> RoomBookingDetails::load()
{
    // Taken before the first wait; after it, `this` may be gone and only `self` can tell.
    QPointer<RoomBookingDetails> self(this);
    loading_ = true;
    error_.clear();
    stack_->setCurrentWidget(loadingPage_);
    try {
        const QJsonObject reply = co_await rooms_api::getRoomBooking(ApiService::instance(), id_);
        if (!self)
            co_return;
        record_ = reply;
        // Cleared before rebuild, so that the tiles are usable as soon as they appear: trigger
        // refuses every action while loading_ is set.
        loading_ = false;
        rebuild();
        // Remembered across reloads: rebuild makes a new stepper each time and uses this flag to
        // start its pulse again.
        if (!pulseStarted_ && rec::awaitsAction(rec::statusOf(record_)))
            pulseStarted_ = true;
    } catch (...) {
        if (!self)
            co_return;
        // The stored text does more than fill the label: while it is not empty, a change of user
        // does not rebuild the content.
        error_ = errorMessage(std::current_exception());
        loading_ = false;
        errorLabel_->setText(error_);
        // The previous content may still exist behind the error page; with an empty list, trigger
        // starts none of its actions.
        shownActions_.clear();
        stack_->setCurrentWidget(errorPage_);
    }
    // Sent after success and failure alike, once the page to show is in place. A drawer destroyed
    // during the wait has left before this point.
    emit settled();
}

// Part of the content and not of the drawer, since the title comes from the record; each rebuild
// makes it anew.
QWidget* RoomBookingDetails::header(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(u"roomDetailsHeader"_s);
    auto* v = new QVBoxLayout(bar);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    auto* h = new QHBoxLayout;
    auto button = [bar](const QString& icon, const QString& tip, const QString& name) {
        auto* b = new QToolButton(bar);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setIcon(MaterialIcon::icon(icon, ShellStyle::strongColor(), 22));
        b->setToolTip(tip);
        // The buttons show an icon alone, so the tooltip's text also serves as the name for screen
        // readers.
        b->setAccessibleName(tip);
        b->setMinimumSize(40, 40);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    QToolButton* close = button(u"close"_s, orvo::tr(u"Close"_s), u"roomDetailsClose"_s);
    connect(close, &QToolButton::clicked, this, [this] {
        // The callback is optional; without one the button does nothing.
        if (close_)
            close_();
    });
    h->addWidget(close);
    auto* title = new ElidedLabel(bar);
    title->setFullText(rec::roomText(record_));
    title->setObjectName(u"roomDetailsTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(ShellStyle::font(bar, TypeSize::title, QFont::Bold));
    title->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    h->addWidget(title, 1);
    QToolButton* shareButton = button(u"share"_s, orvo::tr(u"Share"_s), u"roomDetailsShare"_s);
    connect(shareButton, &QToolButton::clicked, this, [this] { share(); });
    h->addWidget(shareButton);
    v->addLayout(h);
    auto* line = new QFrame(bar);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1;"_s.arg(ShellStyle::css(ShellStyle::separatorColor())));
    v->addWidget(line);
    return bar;
}

void RoomBookingDetails::rebuild()
{
    delete content_;
    // These pointers belong to the tiles just deleted with the old content, and the setBusy call
    // at the end of this method would walk them.
    tiles_.clear();
    auto* content = new QWidget(contentPage_);
    content_ = content;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(12);
    column->addWidget(header(content));

    const QString status = rec::statusOf(record_);
    auto* stepper = new RoomStatusStepper(content);
    stepper->setStatus(status);
    // The status is asked as well because on the first load the flag is set only after this method
    // has returned.
    if (pulseStarted_ || rec::awaitsAction(status))
        stepper->startPulse();
    column->addWidget(stepper);

    const QString room = rec::roomText(record_);
    QVBoxLayout* info = section(column, content, orvo::tr(u"Room Information"_s), u"roomInfoSection"_s);
    info->addWidget(infoRow(content, u"meeting_room"_s, orvo::tr(u"Room"_s), room, u"roomRowRoom"_s));
    // A capacity that is missing, null or sent as text gets no row, as it would otherwise be shown
    // as 0.
    if (record_.contains(u"capacity"_s) && record_.value(u"capacity"_s).isDouble())
        info->addWidget(infoRow(content, u"people"_s, orvo::tr(u"Capacity"_s), LocalFormat::number(record_.value(u"capacity"_s).toInt()),
                                u"roomRowCapacity"_s));

    const QString reason = record_.value(u"reviewReason"_s).toString();
    if (!reason.isEmpty())
        column->addWidget(roomReviewReasonBadge(reason, false, content), 0, Qt::AlignLeft);
    // Each banner depends on its message alone and not on the status, so both can appear together.
    const QString editMessage = record_.value(u"editRequestMessage"_s).toString();
    if (!editMessage.isEmpty())
        column->addWidget(messageBanner(content, u"edit"_s, orvo::tr(u"Edit Requested"_s), editMessage, u"roomEditBanner"_s));
    const QString rescheduleMessage = record_.value(u"rescheduleRequestMessage"_s).toString();
    if (!rescheduleMessage.isEmpty())
        column->addWidget(messageBanner(content, u"event_repeat"_s, orvo::tr(u"Reschedule Requested"_s), rescheduleMessage,
                                        u"roomRescheduleBanner"_s));

    QVBoxLayout* schedule = section(column, content, orvo::tr(u"Schedule"_s), u"roomScheduleSection"_s);
    // The old schedule stands struck through above the current date and time, and only when the
    // record has one.
    if (rec::hasPreviousSchedule(record_))
        schedule->addWidget(infoRow(content, u"calendar_today"_s, orvo::tr(u"Previous"_s), rec::previousSchedule(record_),
                                    u"roomRowPrevious"_s, true));
    schedule->addWidget(infoRow(content, u"calendar_today"_s, orvo::tr(u"Date"_s),
                                rec::dateText(record_.value(u"date"_s).toString(), u"dddd, MMM d, yyyy"_s), u"roomRowDate"_s));
    schedule->addWidget(infoRow(content, u"schedule"_s, orvo::tr(u"Time"_s),
                                LocalFormat::digits(record_.value(u"startTime"_s).toString() + u" – "_s + record_.value(u"endTime"_s).toString()),
                                u"roomRowTime"_s));

    QVBoxLayout* details = section(column, content, orvo::tr(u"Details"_s), u"roomDetailsSection"_s);
    const QString purpose = record_.value(u"purpose"_s).toString();
    if (!purpose.isEmpty())
        details->addWidget(infoRow(content, u"description"_s, orvo::tr(u"Purpose"_s), purpose, u"roomRowPurpose"_s));
    // This row is there for every booking; a missing count reads as 0.
    details->addWidget(infoRow(content, u"groups"_s, orvo::tr(u"Attendees"_s), LocalFormat::number(record_.value(u"attendees"_s).toInt()),
                               u"roomRowAttendees"_s));
    const QString vertical = record_.value(u"vertical"_s).toString();
    if (!vertical.isEmpty())
        details->addWidget(infoRow(content, u"business"_s, orvo::tr(u"Vertical"_s), vertical, u"roomRowVertical"_s));

    QVBoxLayout* booking = section(column, content, orvo::tr(u"Booking Info"_s), u"roomBookingSection"_s);
    // No step needs a check: a missing "bookedBy" gives an empty object, its name an empty string,
    // and the row then says "Unknown".
    const QString bookedBy = record_.value(u"bookedBy"_s).toObject().value(u"name"_s).toString();
    booking->addWidget(infoRow(content, u"person"_s, orvo::tr(u"Booked by"_s), bookedBy.isEmpty() ? orvo::tr(u"Unknown"_s) : bookedBy,
                               u"roomRowBookedBy"_s));
    const QString created = rec::createdText(record_);
    if (!created.isEmpty())
        booking->addWidget(infoRow(content, u"schedule"_s, orvo::tr(u"Created"_s), created, u"roomRowCreated"_s));
    booking->addWidget(infoRow(content, u"flag"_s, orvo::tr(u"Status"_s), rec::statusLabel(status), u"roomRowStatus"_s));

    // Kept as a member because it is also the list trigger checks an action against. With no
    // action on offer the grid is left out altogether.
    shownActions_ = rec::actionsFor(viewer(), record_);
    if (!shownActions_.isEmpty())
        column->addWidget(actionTiles(content));
    column->addStretch(1);
    contentPage_->layout()->addWidget(content);
    stack_->setCurrentWidget(contentPage_);
    // New tiles start enabled. If the user changes while a write is running, this disables the
    // rebuilt ones too.
    setBusy(busy_);
}

QWidget* RoomBookingDetails::actionTiles(QWidget* parent)
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* box = new QWidget(parent);
    box->setObjectName(u"roomActions"_s);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setSpacing(10);
    for (int i = 0; i < shownActions_.size(); ++i) {
        const Action a = shownActions_.at(i);
        const TileLook look = tileLook(a);
        QColor bg = t.raised;
        QColor fg = t.onSurface;
        // A tinted tile carries the ink made for its surface: green or red on a surface of the same
        // hue reads poorly in either theme.
        if (look.tint == TileLook::Green) {
            bg = t.successSurface;
            fg = t.onSuccessSurface;
        } else if (look.tint == TileLook::Red) {
            bg = t.errorSurface;
            fg = t.onErrorSurface;
        }
        auto* tile = new QToolButton(box);
        tile->setObjectName(actionName(a));
        tile->setText(rec::actionLabel(a));
        tile->setIcon(MaterialIcon::icon(look.icon, fg, 24));
        tile->setIconSize(QSize(24, 24));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tile->setMinimumHeight(64);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setFont(ShellStyle::font(box, TypeSize::label, QFont::DemiBold));
        tile->setStyleSheet(u"QToolButton { color: %1; background: %2; border: none; border-radius: 12px; padding: 8px; }"
                            u"QToolButton:disabled { color: %3; }"_s.arg(ShellStyle::css(fg), ShellStyle::css(bg), ShellStyle::css(t.textFaint)));
        tile->setProperty("focusRadius", 12);
        // The action is captured by value, since the loop's variable is gone by the time of a
        // click.
        connect(tile, &QToolButton::clicked, this, [this, a] { trigger(a); });
        // Two tiles to a row; a last one with an even index has no neighbour and spans both
        // columns. Of three tiles, index 2 fills the second row, while of four, index 3 sits
        // beside index 2.
        const bool lone = i == shownActions_.size() - 1 && i % 2 == 0;
        grid->addWidget(tile, i / 2, i % 2, 1, lone ? 2 : 1);
        tiles_.append(tile);
    }
    return box;
}

void RoomBookingDetails::setBusy(bool on)
{
    busy_ = on;
    // Goes over the tiles of the latest rebuild only, which is why rebuild must empty the list
    // before it fills it again.
    for (QWidget* tile : tiles_)
        tile->setEnabled(!on);
}

void RoomBookingDetails::trigger(Action action)
{
    // Only an action offered by the latest rebuild may start, and none during a write or a load.
    if (busy_ || loading_ || !shownActions_.contains(action))
        return;
    fireAndForget(run(action), u"[Rooms] review action"_s);
}

QCoro::Task<void> RoomBookingDetails::run(Action action)
{
    QPointer<RoomBookingDetails> self(this);
    ApiService& api = ApiService::instance();
    // A copy for the requests below. They capture it instead of `this`, so a write already under
    // way does not depend on the drawer staying open.
    const QString id = id_;
    // What follows a successful write: Close for a decision that ends the viewer's work here,
    // Reload where the drawer stays and shows the changed record.
    enum class After { Close, Reload };
    QString done;
    QColor tone = kGreen;
    After after = After::Close;
    // The write, once its dialog or pickers are confirmed; none when they were dismissed.
    std::function<QCoro::Task<WriteResult>()> request;
    switch (action) {
    case Action::Approve:
        request = [&api, id] { return room_writes::approve(api, id); };
        done = orvo::tr(u"Room booking approved"_s);
        break;
    case Action::AskToFixInfo:
    case Action::AskForNewTime: {
        const bool edit = action == Action::AskToFixInfo;
        // An answer without a value means that the dialog was dismissed, which ends the run. An
        // empty text is still an answer and is sent on.
        const std::optional<QString> message = co_await room_dialogs::askMessage(
            this, edit ? orvo::tr(u"Request Edit"_s) : orvo::tr(u"Request Reschedule"_s),
            edit ? orvo::tr(u"Request the user to make edits to this booking."_s)
                 : orvo::tr(u"Request the user to reschedule this booking to a different date/time."_s),
            edit ? orvo::tr(u"Explain what needs to be edited..."_s) : orvo::tr(u"Explain why reschedule is needed..."_s),
            edit ? orvo::tr(u"Request Edit"_s) : orvo::tr(u"Request Reschedule"_s));
        if (!self || !message)
            co_return;
        const QString text = *message;
        // The two lambdas have different types, so one is wrapped in a std::function to give the
        // conditional a common type.
        request = edit ? std::function<QCoro::Task<WriteResult>()>([&api, id, text] { return room_writes::requestEdit(api, id, text); })
                       : [&api, id, text] { return room_writes::requestReschedule(api, id, text); };
        done = edit ? orvo::tr(u"Edit requested"_s) : orvo::tr(u"Reschedule requested"_s);
        tone = kOrange;
        break;
    }
    case Action::Reschedule:
    case Action::PickNewTime: {
        // The day is taken from ServiceClock and then read in local time, so near midnight it is
        // the user's date and not the UTC one.
        const QDate today = ServiceClock::instance().now().toLocalTime().date();
        const std::optional<QDate> date = co_await room_dialogs::pickDate(this, today, today.addDays(365), today.addDays(1));
        if (!self || !date)
            co_return;
        const std::optional<QTime> start = co_await room_dialogs::pickTime(this, orvo::tr(u"Start time"_s), QTime(9, 0));
        if (!self || !start)
            co_return;
        // One hour after the start, with its minutes; a start in the day's last hour opens on 23:59.
        const QTime endOpens = start->hour() >= 23 ? QTime(23, 59) : start->addSecs(3600);
        // The proposal for 09:15 is 10:15. For 23:30 it is 23:59, because adding an hour would
        // wrap round to 00:30, before the start.
        const std::optional<QTime> end = co_await room_dialogs::pickTime(this, orvo::tr(u"End time"_s), endOpens);
        if (!self || !end)
            co_return;
        const QString d = MachineDate::date(*date);
        // A fixed 24-hour form for the service, such as 09:05 or 14:30, whatever form the screen
        // uses.
        const QString s = start->toString(u"HH:mm"_s);
        const QString e = end->toString(u"HH:mm"_s);
        request = [&api, id, d, s, e] { return room_writes::reschedule(api, id, d, s, e); };
        done = orvo::tr(u"Room booking rescheduled"_s);
        after = After::Reload;
        break;
    }
    case Action::Edit:
    case Action::EditInformation: {
        const QJsonValue attendees = record_.value(u"attendees"_s);
        // The dialog opens on the record's values; a count that is not a number opens on 1.
        const std::optional<room_dialogs::EditAnswer> answer = co_await room_dialogs::askEdit(
            this, record_.value(u"purpose"_s).toString(), attendees.isDouble() ? attendees.toInt() : 1);
        if (!self || !answer)
            co_return;
        const QString purpose = answer->purpose;
        // Can come back without a count, and rooms_api::edit leaves the field out of the body when
        // it gets none.
        const std::optional<int> count = rec::editedAttendees(answer->attendees);
        request = [&api, id, purpose, count] { return room_writes::edit(api, id, purpose, count); };
        done = orvo::tr(u"Room booking updated"_s);
        after = After::Reload;
        break;
    }
    case Action::CancelOwn:
    case Action::CancelStaff: {
        // Whether a reason is needed follows from the viewer and the record, not from which of the
        // two cancel tiles was pressed. It also decides the dialog's wording, the asterisk on the
        // label and the `required` rule.
        const bool required = rec::cancellationReasonRequired(viewer(), record_);
        room_dialogs::ReasonRequest ask;
        ask.title = orvo::tr(u"Cancel Booking"_s);
        ask.message = required ? orvo::tr(u"Cancel this booking. This can be used for approved bookings that need to be cancelled."_s)
                               : orvo::tr(u"Are you sure you want to cancel this booking? This action cannot be undone."_s);
        ask.fieldLabel = required ? orvo::tr(u"Cancellation Reason"_s) + u" *"_s : orvo::tr(u"Cancellation Reason (optional)"_s);
        ask.hint = orvo::tr(u"Explain why this booking is cancelled..."_s);
        ask.max = rec::kReasonMax;
        ask.required = required;
        ask.confirmLabel = orvo::tr(u"Cancel Booking"_s);
        const std::optional<QString> reason = co_await room_dialogs::askReason(this, ask);
        if (!self || !reason)
            co_return;
        const QString text = *reason;
        request = [&api, id, text] { return room_writes::cancel(api, id, text); };
        done = orvo::tr(u"Room booking cancelled"_s);
        tone = kOrange;
        break;
    }
    }
    // Set only once the dialogs are confirmed, so the early returns above have nothing to undo.
    // From here on, each path that still has a drawer must clear it.
    setBusy(true);
    const WriteResult result = co_await request();
    // Closed meanwhile: the outcome is not shown.
    if (!self)
        co_return;
    if (result.unsure()) {
        // It may have been done: the record is read again, so that it shows which.
        SnackBar::error(this, result.message, kOrange);
        // Cleared before the signal and the reload, so that the tiles rebuilt by load come up
        // enabled.
        setBusy(false);
        emit settled();
        // A listener may have closed the drawer in answer to the signal, so it is tested again
        // before the reload.
        if (self)
            co_await load();
        co_return;
    }
    if (result.failed()) {
        SnackBar::error(this, trArgs(u"Error: %s"_s, {result.message}), kRed);
        // After a plain failure the record is unchanged on screen and the tiles work again, so the
        // user can retry without a reload.
        setBusy(false);
        emit settled();
        co_return;
    }
    if (!self)
        co_return;
    setBusy(false);
    SnackBar::open(this, done, tone);
    if (after == After::Close) {
        // Sent before the close, while the drawer still exists, so that listeners learn of the
        // change first.
        emit settled();
        if (close_)
            close_();
        co_return;
    }
    // No signal is sent here because load emits settled itself when it is done.
    co_await load();
}

void RoomBookingDetails::share()
{
    // Until a first load has succeeded there is no record and so nothing to copy.
    if (record_.isEmpty())
        return;
    // The desktop has no share sheet: the text goes to the clipboard.
    QGuiApplication::clipboard()->setText(rec::shareText(record_));
    SnackBar::open(this, orvo::tr(u"Booking copied to clipboard"_s), ShellStyle::tokens().inverseSurface);
}

}  // namespace orvo
