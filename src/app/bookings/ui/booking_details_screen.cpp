/*
 * Shows one booking in a drawer: a header above a scroll area whose page is built anew from state_
 * whenever that state changes. load() fetches the booking, state_ decides whether the outcome is
 * applied, and rebuild() then draws one of four views; the booking view turns an ordered list of
 * blocks into cards. A click on an action goes through runAction() to a coroutine that asks, marks
 * the bar busy, writes, and closes the drawer on success. The drawer can be destroyed during a
 * co_await, so members are touched after one only once a QPointer to the screen has been tested.
 * Live events and theme changes end in the same rebuild().
 */
#include "bookings/ui/booking_details_screen.h"

#include "bookings/attachment_files.h"
#include "bookings/booking_details_format.h"
#include "bookings/booking_details_view.h"
#include "bookings/booking_parts.h"
#include "bookings/booking_writes.h"
#include "bookings/bookings_api.h"
#include "bookings/image_gallery.h"
#include "bookings/ui/attachment_gallery.h"
#include "bookings/ui/details_widgets.h"
#include "bookings/ui/part_host.h"
#include "bookings/ui/reason_dialog.h"
#include "bookings/ui/reschedule_drawer.h"
#include "bookings/ui/status_stepper.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/file_utils.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "notifications/realtime_service.h"
#include "platform/open_file.h"
#include "platform/plugin_registry.h"
#include "platform/share.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/registry.h"
#include "ui/adaptive_panel.h"
#include "ui/confirm_dialog.h"
#include "ui/elided_label.h"
#include "ui/file_icon.h"
#include "ui/material_icon.h"
#include "ui/wrapping_label.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <orvo/build_settings.h>

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

using F = BookingDetailsFormat;

QString colorCss(const QColor& c) { return ShellStyle::css(c); }

QLabel* plainLabel(const QString& text, QWidget* parent, TypeSize size, const QColor& colour,
                   QFont::Weight weight = QFont::Normal)
{
    // Values come from people (names, reasons): never read as markup, cut to a sane length, and a
    // word too long for the drawer (an e-mail, a name without blanks) breaks anywhere.
    auto* label = new WrappingLabel(text, parent);
    label->setFont(ShellStyle::font(parent, size, weight));
    // The colour lives in the label's style sheet, and setStyleSheet() replaces the whole sheet. A
    // caller that gives the label a sheet of its own, for a border or a fill, has to name the text
    // colour again.
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(colorCss(colour)));
    return label;
}

// A one-line value (a name, an e-mail): cut with an ellipsis to the room it has, whole in its tooltip.
ElidedLabel* lineLabel(const QString& text, QWidget* parent, TypeSize size, const QColor& colour,
                       QFont::Weight weight = QFont::Normal)
{
    auto* label = new ElidedLabel(parent);
    label->setFont(ShellStyle::font(parent, size, weight));
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(colorCss(colour)));
    label->setFullText(text);
    return label;
}

// The object name goes into the selector, so the fill and border reach this frame alone. A bare
// QFrame selector would also match the labels inside the card, because QLabel derives from QFrame.
QFrame* card(QWidget* parent, const QColor& fill, const QColor& border, const QString& name = u"detailsCard"_s)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setStyleSheet(u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(
        name, colorCss(fill), colorCss(border)));
    return frame;
}

QWidget* iconLabel(const QString& icon, const QColor& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The box is 4 px larger than the glyph on both axes: an 18 px icon sits centred in 22 x 22.
    label->setFixedSize(size + 4, size + 4);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(MaterialIcon::pixmap(icon, colour, size, parent->devicePixelRatioF()));
    label->setStyleSheet(u"background: transparent;"_s);
    return label;
}

// An icon, a small label and the value below it; the replaced form in grey with a line through.
QWidget* infoRow(const InfoRow& row, QWidget* parent)
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* box = new QWidget(parent);
    box->setObjectName(u"infoRow"_s);
    box->setProperty("rowLabel", row.label);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 4, 0, 4);
    h->setSpacing(10);
    h->addWidget(iconLabel(row.icon, t.textMuted, row.strikethrough ? 14 : 18, box), 0, Qt::AlignTop);
    auto* v = new QVBoxLayout;
    v->setSpacing(1);
    v->addWidget(plainLabel(row.label, box, TypeSize::caption, t.textMuted));
    QLabel* value = plainLabel(row.value, box, row.strikethrough ? TypeSize::label : TypeSize::body,
                               row.strikethrough ? t.textFaint : t.onSurface, QFont::Medium);
    value->setObjectName(u"infoValue"_s);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (row.strikethrough) {
        // font() gives read-only access, so the strike-out is set on a copy and the copy is handed
        // back.
        QFont f = value->font();
        f.setStrikeOut(true);
        value->setFont(f);
    }
    v->addWidget(value);
    h->addLayout(v, 1);
    return box;
}

}  // namespace

// The controller may be null; the screen then makes its own scroll area. The header and the scroll
// area must both exist before the rebuild() at the end, which empties the one and reads the scroll
// bar of the other. That rebuild() draws the state as it starts out, then reload() fetches the
// booking.
BookingDetailsScreen::BookingDetailsScreen(QString bookingId, QScrollArea* controller, std::function<void()> onClose,
                                           QWidget* parent)
    : QWidget(parent), state_(std::move(bookingId)), onClose_(std::move(onClose)), scroll_(controller)
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { reload(); });
    setObjectName(u"bookingDetails"_s);
    // Takes 80% of the window's height but at most 720 px: a window 800 px high gives 640, one of
    // 1000 px gives 720 instead of 800. Without a parent there is no window to measure and no
    // minimum is set.
    if (QWidget* w = parent ? parent->window() : nullptr) setMinimumHeight(qMin(720, int(w->height() * 0.8)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_ = new QWidget(this);
    header_->setObjectName(u"detailsHeaderHolder"_s);
    auto* headerLayout = new QVBoxLayout(header_);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header_);
    // The panel's scroll area is this drawer's own: it holds the content below the header, so
    // dragging the panel and scrolling the content work together.
    if (!scroll_) scroll_ = new QScrollArea(this);
    ShellStyle::noTabStop(scroll_);  // its controls are the stops of Tab
    // A scroll area that was handed in changes its parent here. Qt hides a widget when its parent
    // changes, which is why show() is called once it is in the layout.
    scroll_->setParent(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    layout->addWidget(scroll_, 1);
    scroll_->show();
    QScrollBar* bar = scroll_->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int max) {
        // The range changes before the bar pulls its value inside it: content that shrinks under
        // the person's place (a part swapping what it showed for what it loaded) keeps that place
        // for a moment too, as after a rebuild.
        const int value = scroll_->verticalScrollBar()->value();
        // Example: the person is at 900 and the content shrinks until max is 400. 900 is
        // remembered and the bar goes to 400; when max grows to 1200 within the hold, the bar
        // returns to 900. A hold that is still running is not overwritten, since the bar's value
        // may by then be a clamped one.
        if ((!pendingScroll_ || pendingUntil_.hasExpired()) && value > max) {
            pendingScroll_ = value;
            pendingUntil_ = QDeadlineTimer(kHoldScrollMs);
        }
        if (!pendingScroll_) return;
        // No timer ends the hold. A place that has run out is dropped at the next change of range,
        // and rebuild() checks the deadline for itself.
        if (pendingUntil_.hasExpired()) {
            pendingScroll_.reset();
            return;
        }
        // Parts may shrink while they reload and grow again: the place holds for a moment.
        scroll_->verticalScrollBar()->setValue(qMin(*pendingScroll_, max));
    });
    // The bar emits actionTriggered for the person's own scrolling but not for setValue(), so
    // putting the place back from code does not end the hold, while a real scroll does.
    connect(bar, &QScrollBar::actionTriggered, this, [this] { pendingScroll_.reset(); });
    auto& realtime = RealtimeService::instance();
    // Updates and approvals share one handler. The destructor names the same object and method
    // pairs again to take them off, so a listener added here needs its counterpart there.
    realtime.addBookingUpdatedListener(this, &BookingDetailsScreen::onBookingChanged);
    realtime.addBookingApprovedListener(this, &BookingDetailsScreen::onBookingChanged);
    realtime.addBookingDeletedListener(this, &BookingDetailsScreen::onBookingDeleted);
    // Colours are written into style sheets and pixmaps while the widgets are made, so a new theme
    // shows only after everything is built again.
    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, &BookingDetailsScreen::rebuild);
    rebuild();
    reload();
}

// Takes off the listeners that the constructor added to the realtime service. The signal
// connections need no such step: Qt drops them when their receiver is destroyed.
BookingDetailsScreen::~BookingDetailsScreen()
{
    auto& realtime = RealtimeService::instance();
    realtime.removeBookingUpdatedListener(this, &BookingDetailsScreen::onBookingChanged);
    realtime.removeBookingApprovedListener(this, &BookingDetailsScreen::onBookingChanged);
    realtime.removeBookingDeletedListener(this, &BookingDetailsScreen::onBookingDeleted);
}

void BookingDetailsScreen::reload() { fireAndForget(load(), u"[BookingDetails] load"_s); }

// Loads can overlap, since F5, Retry and a finished write each start one. Every load carries the
// number beginLoad() gave it and hands it back with its reply or failure; state_ answers whether
// that outcome was applied, and only then is the page drawn again.
QCoro::Task<void> BookingDetailsScreen::load()
{
    QPointer<BookingDetailsScreen> self(this);
    const int number = state_.beginLoad();
    // Redraws at once only if state_ now asks for the spinner. In any other view the page stays as
    // it is until the outcome arrives.
    if (state_.view() == BookingDetailsState::View::spinner) rebuild();
    QJsonObject reply;
    // Null means success. The choice below tests isNull() and not isEmpty(), so a failure whose
    // text is empty but not null still counts as a failure.
    QString failure;
    try {
        reply = co_await bookings_api::getBookingById(ApiService::instance(), state_.bookingId());
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    // The drawer may have been closed during the request. state_ is a member, so nothing below may
    // run without this test.
    if (!self) co_return;
    const bool applied = failure.isNull() ? state_.finishLoad(number, reply) : state_.failLoad(number, failure);
    if (applied) rebuild();
}

void BookingDetailsScreen::onBookingChanged(const QJsonObject& booking)
{
    // A false answer leaves the page, its scroll position and the parts inside it untouched.
    if (state_.applyLiveUpdate(booking)) rebuild();
}

void BookingDetailsScreen::onBookingDeleted(const QString& id)
{
    if (state_.closesOnDeletion(id)) closeDrawer();
}

// Does nothing when no callback was given. The callback may destroy this screen, so callers make
// this their last step and show their toast before it.
void BookingDetailsScreen::closeDrawer()
{
    if (onClose_) onClose_();
}

// Worked out anew on each call from the signed-in user and the current booking, so every rebuild
// draws for the role that holds then. Without a user the defaults of ActionViewer stay. Ownership
// needs a booking with a creator id equal to the user's id; a booking without one has no owner
// here.
ActionViewer BookingDetailsScreen::viewer() const
{
    ActionViewer v;
    AuthProvider* auth = AppContext::auth();
    if (auth && auth->user()) {
        v.role = auth->user()->role;
        v.isOwner = state_.booking() && state_.booking()->createdById && *state_.booking()->createdById == auth->user()->id;
    }
    return v;
}

// The data handed to widgets supplied by other features. The booking travels as JSON and the
// screen as a plain QObject under "receiver". The const_cast is needed because this method is
// const while the variant holds a non-const pointer.
QVariantMap BookingDetailsScreen::partContext() const
{
    const ActionViewer v = viewer();
    return QVariantMap{{u"booking"_s, state_.bookingJson()},
                       {u"bookingId"_s, state_.bookingId()},
                       {u"isOwner"_s, v.isOwner},
                       {u"isStaff"_s, v.isStaff()},
                       {u"dark"_s, ShellStyle::isDark()},
                       {u"badgeIndex"_s, badgeIndex_},
                       {u"receiver"_s, QVariant::fromValue<QObject*>(const_cast<BookingDetailsScreen*>(this))}};
}

// Replaces the header and the page in full. The order matters: the scroll position is read and the
// stepper is detached before the old page is taken out, because the page's deletion would take the
// stepper with it and a change of page can move the bar.
void BookingDetailsScreen::rebuild()
{
    const ThemeTokens& t = ShellStyle::tokens();
    // Where the person was: a place still waiting to be shown again counts over the clamped value.
    const int scrollValue = pendingScroll_ && !pendingUntil_.hasExpired() ? *pendingScroll_ : scroll_->verticalScrollBar()->value();
    // The stepper lives across rebuilds so that a status change blends its colours.
    if (stepper_) stepper_->setParent(nullptr);
    // The buttons and the bar holder belong to the page that is about to go. Clearing them first
    // keeps setBusy() and actionButton() from reaching widgets already marked for deletion;
    // buildView() sets them again if a bar is drawn.
    buttons_.clear();
    barHolder_ = nullptr;
    // takeWidget() gives the page to the caller, who has to delete it. deleteLater() is used
    // because a rebuild can start inside a signal of the old page, as when Retry is clicked and
    // load() redraws before its first wait.
    if (QWidget* old = scroll_->takeWidget()) old->deleteLater();
    while (QLayoutItem* item = header_->layout()->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        // takeAt() hands over the layout item, and the item does not own its widget, so both have
        // to be disposed of.
        delete item;
    }

    QWidget* page = nullptr;
    // Makes the page and returns its column with a stretch at the top; each caller adds the
    // closing stretch, and the two together centre the content vertically. page is null until this
    // has run, so it comes before any widget that takes page as its parent.
    const auto centred = [&]() {
        page = new QWidget;
        page->setObjectName(u"detailsState"_s);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(24, 24, 24, 24);
        column->addStretch(1);
        return column;
    };
    switch (state_.view()) {
    case BookingDetailsState::View::spinner: {
        QVBoxLayout* column = centred();
        column->addWidget(new Spinner(page, 32), 0, Qt::AlignCenter);
        column->addStretch(1);
        break;
    }
    case BookingDetailsState::View::error: {
        QVBoxLayout* column = centred();
        column->addWidget(iconLabel(u"error_outline"_s, t.dangerText, 40, page), 0, Qt::AlignCenter);
        // Written as orvo::tr because inside a QObject class a bare tr would find the static
        // QObject::tr first.
        QLabel* title = plainLabel(orvo::tr(u"Error Loading Booking"_s), page, TypeSize::title, t.onSurface, QFont::DemiBold);
        title->setAlignment(Qt::AlignCenter);
        column->addWidget(title);
        // The error view counts on state_.error() holding a text; it is read here without a test.
        QLabel* text = plainLabel(*state_.error(), page, TypeSize::body, t.textMuted);
        text->setObjectName(u"detailsError"_s);
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
        auto* retry = new QPushButton(orvo::tr(u"Retry"_s), page);
        retry->setObjectName(u"detailsRetry"_s);
        retry->setCursor(Qt::PointingHandCursor);
        connect(retry, &QPushButton::clicked, this, &BookingDetailsScreen::reload);
        column->addSpacing(12);
        column->addWidget(retry, 0, Qt::AlignCenter);
        column->addStretch(1);
        break;
    }
    case BookingDetailsState::View::notFound: {
        QVBoxLayout* column = centred();
        QLabel* text = plainLabel(orvo::tr(u"Booking not found"_s), page, TypeSize::body, t.textMuted);
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
        column->addStretch(1);
        break;
    }
    case BookingDetailsState::View::booking: {
        // Header: close, title, share.
        auto* header = new QWidget(header_);
        header->setObjectName(u"detailsHeader"_s);
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(12, 8, 12, 8);
        auto* close = new QToolButton(header);
        close->setObjectName(u"detailsClose"_s);
        close->setAutoRaise(true);
        close->setIcon(MaterialIcon::icon(u"close"_s, t.onSurface, 22));
        close->setToolTip(orvo::tr(u"Close"_s));
        connect(close, &QToolButton::clicked, this, &BookingDetailsScreen::closeDrawer);
        row->addWidget(close);
        row->addWidget(plainLabel(orvo::tr(u"Booking Details"_s), header, TypeSize::titleLarge, t.onSurface, QFont::Bold), 1);
        auto* shareButton = new QToolButton(header);
        shareButton->setObjectName(u"detailsShare"_s);
        shareButton->setAutoRaise(true);
        shareButton->setIcon(MaterialIcon::icon(u"share"_s, t.onSurface, 20));
        shareButton->setToolTip(orvo::tr(u"Share Booking"_s));
        connect(shareButton, &QToolButton::clicked, this, &BookingDetailsScreen::share);
        row->addWidget(shareButton);
        header_->layout()->addWidget(header);
        auto* line = new QFrame(header_);
        line->setFixedHeight(1);
        line->setStyleSheet(u"background: %1;"_s.arg(colorCss(t.separator)));
        header_->layout()->addWidget(line);
        // The page has no parent yet; scroll_->setWidget() takes ownership of it further down.
        page = buildView();
        break;
    }
    }
    // The header was emptied above and is filled again in the booking view alone, so the other
    // views hide it.
    header_->setVisible(state_.view() == BookingDetailsState::View::booking);
    scroll_->setWidget(page);
    // Back to where the person was. Parts of other features fill in after their own loads, so the
    // content may reach that place only later: for a moment after the rebuild the place is kept
    // while the content changes height, unless the person scrolls.
    QScrollBar* bar = scroll_->verticalScrollBar();
    // setValue() clamps to the range known at this moment. With a place of 900 and a range of 300
    // the bar lands on 300; as parts fill in and the range grows to 700 and then 1200, the
    // rangeChanged handler moves it to 700 and then 900.
    bar->setValue(scrollValue);
    // Each rebuild starts the hold afresh with its full time. At the very top there is nothing to
    // wait for, so an older place is dropped and cannot pull the page down later.
    if (scrollValue > 0) {
        pendingScroll_ = scrollValue;
        pendingUntil_ = QDeadlineTimer(kHoldScrollMs);
    } else {
        pendingScroll_.reset();
    }
    emit viewRebuilt();
}

// Needs a booking, which the booking view guarantees. BookingDetailsView::parts() decides which
// blocks appear and in what order, from the booking, the viewer and the venue access set at build
// time; the loop here only draws them. A new kind of block needs a case in the switch to become
// visible.
QWidget* BookingDetailsScreen::buildView()
{
    const ThemeTokens& t = ShellStyle::tokens();
    const Booking& b = *state_.booking();
    const bool dark = ShellStyle::isDark();
    auto* view = new QWidget;
    view->setObjectName(u"detailsView"_s);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(20, 16, 20, 24);
    column->setSpacing(12);

    // Returns the frame and its inner column together, so a caller can fill the one and add the
    // other to the page. An empty title gives a card without a heading, as the status block uses
    // it.
    const auto sectionCard = [&](const QString& title) {
        QFrame* frame = card(view, t.card, t.outline, u"detailsSection"_s);
        frame->setProperty("sectionTitle", title);
        auto* v = new QVBoxLayout(frame);
        v->setContentsMargins(16, 14, 16, 14);
        v->setSpacing(6);
        if (!title.isEmpty()) {
            QLabel* heading = plainLabel(title, frame, TypeSize::bodyLarge, t.onSurface, QFont::Bold);
            heading->setObjectName(u"sectionTitle"_s);
            v->addWidget(heading);
        }
        return std::pair{frame, v};
    };

    for (const DetailsPart& part : BookingDetailsView::parts(b, viewer(), VenueAccess::fromBuild())) {
        switch (part.block) {
        case DetailsBlock::status: {
            auto [frame, v] = sectionCard(QString());
            // Made on the first build and kept afterwards. A reused stepper still shows the
            // previous status when setStatus() is called, and that difference is what it can
            // blend.
            if (!stepper_) stepper_ = new BookingStatusStepper(b.status);
            stepper_->setParent(frame);
            stepper_->setStatus(b.status);
            v->addWidget(stepper_);
            // rebuild() detached the stepper, and Qt hides a widget whose parent changes, so it
            // has to be shown again.
            stepper_->show();
            column->addWidget(frame);
            break;
        }
        // Both kinds look the same and differ only in the texts the block brings. The italic note
        // is left out when it is empty.
        case DetailsBlock::cancellation:
        case DetailsBlock::rejection: {
            QFrame* frame = card(view, t.errorSurface, t.danger, u"reasonCard"_s);
            auto* h = new QHBoxLayout(frame);
            h->setContentsMargins(14, 12, 14, 12);
            h->addWidget(iconLabel(u"cancel"_s, t.onErrorSurface, 20, frame), 0, Qt::AlignTop);
            auto* v = new QVBoxLayout;
            v->addWidget(plainLabel(part.title, frame, TypeSize::body, t.onErrorSurface, QFont::Bold));
            v->addWidget(plainLabel(part.text, frame, TypeSize::body, t.onErrorSurface));
            if (!part.note.isEmpty()) {
                QLabel* note = plainLabel(part.note, frame, TypeSize::caption, t.onErrorSurface);
                QFont f = note->font();
                f.setItalic(true);
                note->setFont(f);
                v->addWidget(note);
            }
            h->addLayout(v, 1);
            column->addWidget(frame);
            break;
        }
        case DetailsBlock::changeRequest:
        case DetailsBlock::rescheduleRequest: {
            QFrame* frame = card(view, dark ? ShellStyle::withAlpha(t.accent, 0.12) : t.warningSurface, t.accent,
                                 u"requestBanner"_s);
            auto* h = new QHBoxLayout(frame);
            h->setContentsMargins(14, 12, 14, 12);
            h->addWidget(iconLabel(u"info"_s, t.accent, 20, frame), 0, Qt::AlignTop);
            auto* v = new QVBoxLayout;
            v->addWidget(plainLabel(part.title, frame, TypeSize::body, t.accent, QFont::Bold));
            QLabel* text = plainLabel(part.text, frame, TypeSize::body, t.accent);
            text->setObjectName(u"requestText"_s);
            v->addWidget(text);
            h->addLayout(v, 1);
            column->addWidget(frame);
            break;
        }
        case DetailsBlock::section: {
            auto [frame, v] = sectionCard(part.title);
            for (const InfoRow& row : part.rows) {
                // The row's panel picks the drawing. A plain row goes through infoRow(); the other
                // kinds read either the row's items or the booking itself.
                switch (row.panel) {
                case RowPanel::none: v->addWidget(infoRow(row, frame)); break;
                case RowPanel::audience: {
                    auto* box = new QWidget(frame);
                    auto* bv = new QVBoxLayout(box);
                    bv->setContentsMargins(0, 4, 0, 4);
                    auto* head = new QHBoxLayout;
                    head->addWidget(iconLabel(row.icon, t.textMuted, 18, box));
                    head->addWidget(plainLabel(row.label, box, TypeSize::caption, t.textMuted), 1);
                    bv->addLayout(head);
                    bv->addWidget(new ChipsView(row.items, {}, box));
                    v->addWidget(box);
                    break;
                }
                case RowPanel::technology: {
                    auto* chips = new ChipsView(row.items, row.icons, frame);
                    chips->setObjectName(u"technologyChips"_s);
                    v->addWidget(chips);
                    break;
                }
                case RowPanel::fit: {
                    // The row is taken as proof that b.fit holds a value. The answers and the
                    // attendee cards below lean on their own optional fields in the same way, so
                    // parts() must offer such rows only for a booking that has the data.
                    const FitPanel fit = BookingDetailsView::fitPanel(*b.fit);
                    auto* h = new QHBoxLayout;
                    h->setSpacing(12);
                    QLabel* badge = plainLabel(fit.score, frame, TypeSize::body, fit.scoreColor, QFont::Bold);
                    badge->setObjectName(u"fitScore"_s);
                    badge->setWordWrap(false);
                    // This sheet replaces the one plainLabel() set. %1 stands in it twice and
                    // arg() fills both places, so the text and the border share the score's
                    // colour.
                    badge->setStyleSheet(u"color: %1; background: %2; border: 1px solid %1; border-radius: 8px; padding: 4px 10px;"_s
                                             .arg(colorCss(fit.scoreColor), colorCss(ShellStyle::withAlpha(fit.scoreColor, 0.12))));
                    h->addWidget(badge, 0, Qt::AlignTop);
                    h->addWidget(iconLabel(fit.verdictIcon, fit.verdictColor, 20, frame), 0, Qt::AlignTop);
                    auto* texts = new QVBoxLayout;
                    texts->setSpacing(2);
                    QLabel* headline = plainLabel(fit.headline, frame, TypeSize::body, t.onSurface, QFont::DemiBold);
                    headline->setObjectName(u"fitHeadline"_s);
                    texts->addWidget(headline);
                    if (!fit.path.isEmpty()) {
                        QLabel* path = plainLabel(fit.path, frame, TypeSize::label, fit.verdictColor, QFont::Medium);
                        path->setObjectName(u"fitPath"_s);
                        texts->addWidget(path);
                    }
                    h->addLayout(texts, 1);
                    v->addLayout(h);
                    if (!fit.assessedOn.isEmpty()) v->addWidget(plainLabel(fit.assessedOn, frame, TypeSize::caption, t.textMuted));
                    break;
                }
                case RowPanel::answers: {
                    const QJsonObject answers = *b.questionnaireAnswers;
                    if (answers.isEmpty()) {
                        v->addWidget(plainLabel(orvo::tr(u"No questionnaire answers available"_s), frame, TypeSize::body, t.textMuted));
                        break;
                    }
                    // QJsonObject keeps its keys sorted, so the answers appear in the order of
                    // their keys and not in the order they were given.
                    for (auto it = answers.begin(); it != answers.end(); ++it) {
                        v->addWidget(plainLabel(it.key(), frame, TypeSize::label, t.textMuted, QFont::Medium));
                        QString text;
                        const QJsonValue value = it.value();
                        // An array is shown on one line in brackets, its strings without quotes:
                        // the answers "Yes" and "No" become [Yes, No]. Anything else that is not a
                        // string is shown in its JSON text form.
                        if (value.isArray()) {
                            QStringList items;
                            for (const QJsonValue& item : value.toArray())
                                items << (item.isString() ? item.toString() : ApiService::jsonTextForm(item));
                            text = u"["_s + items.join(u", "_s) + u"]"_s;
                        } else {
                            text = value.isString() ? value.toString() : ApiService::jsonTextForm(value);
                        }
                        QLabel* box = plainLabel(text, frame, TypeSize::body, t.onSurface);
                        box->setStyleSheet(u"color: %1; border: 1px solid %2; border-radius: 8px; padding: 8px;"_s.arg(
                            colorCss(t.onSurface), colorCss(t.outline)));
                        v->addWidget(box);
                    }
                    break;
                }
                case RowPanel::attendeesRow: {
                    auto* box = new QWidget(frame);
                    auto* h = new QHBoxLayout(box);
                    h->setContentsMargins(0, 4, 0, 4);
                    h->setSpacing(10);
                    h->addWidget(iconLabel(u"people"_s, t.textMuted, 18, box), 0, Qt::AlignTop);
                    auto* lv = new QVBoxLayout;
                    lv->addWidget(plainLabel(row.label, box, TypeSize::caption, t.textMuted));
                    auto* line = new QHBoxLayout;
                    // The discs need at least one attendee. The count comes from the row's own
                    // text, so it is shown even without a list.
                    if (b.attendees && !b.attendees->isEmpty()) line->addWidget(new AttendeeDiscs(*b.attendees, box));
                    QLabel* count = plainLabel(row.value, box, TypeSize::body, t.onSurface, QFont::Medium);
                    count->setObjectName(u"attendeesCount"_s);
                    line->addWidget(count, 1);
                    lv->addLayout(line);
                    h->addLayout(lv, 1);
                    v->addWidget(box);
                    break;
                }
                case RowPanel::attachments: {
                    auto* grid = new QGridLayout;
                    grid->setSpacing(8);
                    // All three columns get the same stretch, also when there are fewer than three
                    // tiles, so a single attachment takes a third of the width and not the whole
                    // row.
                    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);
                    for (int i = 0; i < row.items.size(); ++i) {
                        const QString url = row.items.at(i);
                        auto* tile = new QToolButton(frame);
                        tile->setObjectName(u"attachmentTile"_s);
                        tile->setProperty("url", url);
                        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                        tile->setMinimumSize(96, 110);
                        tile->setMaximumHeight(140);
                        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                        // Every tile starts with the icon of its file type. For a picture the
                        // thumbnail replaces it once loaded, so the grid is usable at once.
                        tile->setIcon(MaterialIcon::icon(fileIconGlyph(FileUtils::getFileIcon(url)),
                                                         FileUtils::getFileIconColor(url), 36));
                        tile->setIconSize(QSize(36, 36));
                        tile->setText(AttachmentFiles::fileNameFor(url));
                        tile->setToolTip(AttachmentFiles::fileNameFor(url));
                        tile->setStyleSheet(u"QToolButton { color: %1; background: %2; border: 1px solid %3; border-radius: 10px; padding: 6px; }"
                                            " QToolButton:hover { background: %4; }"_s.arg(colorCss(t.textMuted), colorCss(t.raised),
                                                                                          colorCss(t.outline), colorCss(t.hoverTint)));
                        // The url is captured by value: the list it comes from is gone by the time
                        // the tile is clicked.
                        connect(tile, &QToolButton::clicked, this,
                                [this, url] { fireAndForget(openAttachment(url), u"[BookingDetails] attachment"_s); });
                        // Runs on after this method has returned. Tiles are new after each
                        // rebuild, so their pictures are asked for again.
                        if (FileUtils::isImage(url)) fireAndForget(loadThumbnail(tile, url), u"[BookingDetails] thumbnail"_s);
                        // Fills row by row: tile 4, counted from 0, lands in row 1, column 1.
                        grid->addWidget(tile, i / 3, i % 3);
                    }
                    v->addLayout(grid);
                    break;
                }
                case RowPanel::attendeeCards: {
                    for (const Attendee& a : *b.attendees) {
                        auto* box = new QWidget(frame);
                        box->setObjectName(u"attendeeCard"_s);
                        auto* h = new QHBoxLayout(box);
                        h->setContentsMargins(0, 6, 0, 6);
                        const QColor colour = attendeeColorFor(a.name);
                        QLabel* disc = plainLabel(F::initials(a.name), box, TypeSize::label, colour, QFont::Bold);
                        disc->setFixedSize(34, 34);
                        disc->setWordWrap(false);
                        disc->setAlignment(Qt::AlignCenter);
                        // The radius of 17 is half the fixed side of 34, which makes the disc
                        // round. The two numbers have to change together.
                        disc->setStyleSheet(u"color: %1; background: %2; border-radius: 17px;"_s.arg(
                            colorCss(colour), colorCss(ShellStyle::withAlpha(colour, 0.15))));
                        h->addWidget(disc);
                        auto* lv = new QVBoxLayout;
                        lv->setSpacing(0);
                        auto* top = new QHBoxLayout;
                        top->addWidget(lineLabel(a.name, box, TypeSize::body, t.onSurface, QFont::DemiBold));
                        // The position wins, the role stands in when the position is missing or
                        // empty, and with neither there is no pill.
                        const QString position = a.position && !a.position->isEmpty() ? *a.position : a.role.value_or(QString());
                        if (!position.isEmpty()) {
                            ElidedLabel* pill = lineLabel(position, box, TypeSize::caption, colour, QFont::Medium);
                            pill->setStyleSheet(u"color: %1; background: %2; border-radius: 8px; padding: 1px 8px;"_s.arg(
                                colorCss(colour), colorCss(ShellStyle::withAlpha(colour, 0.12))));
                            top->addWidget(pill);
                        }
                        // Takes up the spare width, so that the name and its pill stay together on
                        // the left.
                        top->addStretch(1);
                        lv->addLayout(top);
                        lv->addWidget(lineLabel(a.email, box, TypeSize::label, t.textMuted));
                        h->addLayout(lv, 1);
                        v->addWidget(box);
                    }
                    break;
                }
                case RowPanel::notes: v->addWidget(plainLabel(row.value, frame, TypeSize::body, t.onSurface)); break;
                }
            }
            column->addWidget(frame);
            break;
        }
        case DetailsBlock::areaParts:
            // Adds whatever widgets other features supply for this place, possibly none. The
            // context is made at this moment, so they get the booking as this rebuild shows it.
            for (QWidget* w : buildParts(booking_parts::kDetailsSection, partContext(), view)) column->addWidget(w);
            break;
        case DetailsBlock::accessParts:
            for (QWidget* w : buildParts(booking_parts::kDetailsAccess, partContext(), view)) column->addWidget(w);
            break;
        case DetailsBlock::actions: {
            // The bar sits in a holder of its own: a busy or failed action redraws the bar alone,
            // the sections above (and where the person scrolled to) stay as they are.
            auto* holder = new QWidget(view);
            holder->setObjectName(u"actionBarHolder"_s);
            auto* hv = new QVBoxLayout(holder);
            hv->setContentsMargins(0, 8, 0, 0);
            // Has to be set before fillActionBar(), which returns at once when there is no holder.
            barHolder_ = holder;
            fillActionBar();
            column->addWidget(holder);
            break;
        }
        }
    }
    // Keeps the cards at the top when they are shorter than the drawer.
    column->addStretch(1);
    return view;
}

namespace {

// The colours of an action's button: neutral (outlined), primary (filled green) or danger.
struct ActionLook {
    QColor fill, text, border;
};

// Starts from the neutral look. Primary replaces all three colours, while danger changes only the
// text and the border and so keeps the transparent fill.
ActionLook actionLook(ActionEmphasis emphasis)
{
    const ThemeTokens& t = ShellStyle::tokens();
    ActionLook look{Qt::transparent, t.onSurface, ShellStyle::isDark() ? t.raisedStrong : t.outline};
    if (emphasis == ActionEmphasis::primary) {
        look = {t.success, t.onStatus, t.success};
    } else if (emphasis == ActionEmphasis::danger) {
        look.text = t.dangerText;
        look.border = ShellStyle::withAlpha(t.danger, 0.45);
    }
    return look;
}

// The selector names QAbstractButton, so one sheet fits the bar's own push buttons and a supplied
// button of another class, while the labels inside a button stay out of it. The radius of 22 is
// half the minimum height of 44 and gives fully rounded ends.
QString actionStyleSheet(const ActionLook& look)
{
    return u"QAbstractButton { color: %1; background: %2; border: 1px solid %3; border-radius: 22px; padding: 0 14px; }"
           " QAbstractButton:hover { border-color: %1; }"_s.arg(colorCss(look.text), colorCss(look.fill), colorCss(look.border));
}

}  // namespace

// Returns null when there is nothing to offer, and fillActionBar() then hides the holder. The look
// depends on busy_ and busyLabel_ as they are now, so a change to either shows only after the bar
// is filled again. Needs a booking; the caller checks for one.
QWidget* BookingDetailsScreen::buildActionBar(QWidget* parent)
{
    const Booking& b = *state_.booking();
    QList<BookingAction> unavailable;
    // When no feature is registered for the action slot, rows() is told that the calendar action
    // cannot be offered and can arrange the rows without it.
    if (Registry::instance().parts(QString(booking_parts::kDetailsAction)).isEmpty()) unavailable << BookingAction::addToCalendar;
    const QList<QList<OfferedAction>> rows = BookingActions::rows(viewer(), b.status, unavailable);
    if (rows.isEmpty()) return nullptr;
    auto* bar = new QWidget(parent);
    bar->setObjectName(u"actionBar"_s);
    auto* v = new QVBoxLayout(bar);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    // A registered feature may still return no widget for this booking, which can leave a row
    // empty. Rows are therefore counted as they are added, and a bar without any is thrown away.
    int shownRows = 0;
    for (const QList<OfferedAction>& row : rows) {
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        for (const OfferedAction& action : row) {
            QWidget* widget = nullptr;
            if (action.action == BookingAction::addToCalendar) {
                // Carried out by another feature; left out when none supplies it.
                QVariantMap context = partContext();
                // Tells the supplied part which action it stands for, on top of the usual context.
                context.insert(u"action"_s, u"addToCalendar"_s);
                const QList<QWidget*> parts = buildParts(booking_parts::kDetailsAction, context, bar);
                if (parts.isEmpty()) continue;
                widget = parts.first();
                // One action has one place in the row: the first widget is used and further ones
                // are dropped.
                for (int i = 1; i < parts.size(); ++i) parts.at(i)->deleteLater();
                widget->setMinimumHeight(44);
                // The supplied button takes the bar's look for its place in the matrix.
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    const ActionLook look = actionLook(action.emphasis);
                    button->setCursor(Qt::PointingHandCursor);
                    button->setFont(ShellStyle::font(bar, TypeSize::label, QFont::DemiBold));
                    button->setStyleSheet(actionStyleSheet(look));
                    button->setEnabled(!busy_);
                }
            } else {
                auto* button = new QPushButton(orvo::tr(action.label), bar);
                button->setObjectName(u"action_"_s + action.label);
                // The property and the object name carry the label before translation, so they are
                // the same in every language.
                button->setProperty("actionLabel", action.label);
                button->setCursor(Qt::PointingHandCursor);
                button->setMinimumHeight(44);
                button->setFont(ShellStyle::font(bar, TypeSize::label, QFont::DemiBold));
                const ActionLook look = actionLook(action.emphasis);
                const QColor text = look.text;
                // Compared on the label before translation. The texts the coroutines pass to
                // setBusy(), such as "Approve" or "Ask for new date", must therefore match the
                // action's label exactly, or no button shows the spinner.
                const bool running = busy_ && busyLabel_ == action.label;
                if (running) {
                    // The running action shows a spinner in place of its icon.
                    button->setText(QString());
                    auto* inner = new QHBoxLayout(button);
                    inner->setContentsMargins(14, 0, 14, 0);
                    inner->addStretch(1);
                    auto* spinner = new Spinner(button, 16, 2, text);
                    spinner->setObjectName(u"actionSpinner"_s);
                    inner->addWidget(spinner);
                    inner->addSpacing(9);
                    QLabel* caption = plainLabel(orvo::tr(action.label), button, TypeSize::label, text, QFont::DemiBold);
                    caption->setWordWrap(false);
                    inner->addWidget(caption);
                    inner->addStretch(1);
                } else {
                    button->setIcon(MaterialIcon::icon(action.icon, text, 17));
                }
                button->setStyleSheet(actionStyleSheet(look));
                // While one action runs, the whole bar is locked, not just the button that started
                // it.
                button->setEnabled(!busy_);
                // Copies for the click handler: the list of rows ends with this method, while the
                // button lives on.
                const BookingAction which = action.action;
                const QString label = action.label;
                connect(button, &QPushButton::clicked, this, [this, which, label] {
                    if (busy_) return;
                    // busy_ is still false here. It is set by the coroutine once the person has
                    // confirmed, so the bar looks normal while a dialog is open.
                    busyLabel_ = label;
                    runAction(which);
                });
                // Only the bar's own buttons are entered. The calendar widget comes from another
                // feature, and actionButton() gives null for it.
                buttons_.insert(int(action.action), button);
                widget = button;
            }
            if (busy_) {
                // The widget owns its effect. The dimming needs no undoing, because the end of the
                // busy state builds new widgets.
                auto* dim = new QGraphicsOpacityEffect(widget);
                dim->setOpacity(0.5);
                widget->setGraphicsEffect(dim);
            }
            h->addWidget(widget, 1);
        }
        // The row has not been added to the bar's layout yet, so nothing owns it and it has to be
        // deleted by hand.
        if (h->count() == 0) {
            delete h;
            continue;
        }
        v->addLayout(h);
        ++shownRows;
    }
    if (shownRows == 0) {
        delete bar;
        return nullptr;
    }
    return bar;
}

// F5 and Ctrl+R load the booking again. Every other key goes to the base class, so that a parent
// can still handle it.
void BookingDetailsScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() & Qt::ControlModifier)) {
        reload();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool BookingDetailsScreen::dark() const { return ShellStyle::isDark(); }

// Null when the action is not offered at present. The pointer holds only until the bar is next
// filled, which deletes the old buttons.
QAbstractButton* BookingDetailsScreen::actionButton(BookingAction action) const { return buttons_.value(int(action)); }

// Redraws the bar inside its holder without touching the rest of the page, so the scroll position
// stays. Without a booking, or with nothing to offer, the holder is hidden so that its margin
// leaves no gap.
void BookingDetailsScreen::fillActionBar()
{
    if (!barHolder_) return;
    QLayout* layout = barHolder_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    // Cleared before buildActionBar(), which enters the new buttons; clearing afterwards would
    // lose them.
    buttons_.clear();
    QWidget* bar = state_.booking() ? buildActionBar(barHolder_) : nullptr;
    if (bar) layout->addWidget(bar);
    barHolder_->setVisible(bar != nullptr);
}

// An empty label keeps the earlier one, as in setBusy(false). The old label does no harm there,
// since a button shows the spinner only while busy_ is set too. When no bar is on the page,
// everything is rebuilt instead.
void BookingDetailsScreen::setBusy(bool busy, const QString& label)
{
    busy_ = busy;
    if (!label.isEmpty()) busyLabel_ = label;
    if (barHolder_)
        fillActionBar();
    else
        rebuild();
}

// Each coroutine runs up to its first wait and then returns here, so a click never blocks. Some
// pairs of actions share one path: setting a new date, whether offered as reschedule or as pick a
// new date, and the two kinds of edit.
void BookingDetailsScreen::runAction(BookingAction action)
{
    if (!state_.booking()) return;
    switch (action) {
    case BookingAction::approve: fireAndForget(approve(), u"[BookingDetails] approve"_s); break;
    case BookingAction::askToFixInfo: fireAndForget(requestChange(false), u"[BookingDetails] request edit"_s); break;
    case BookingAction::askForNewDate: fireAndForget(requestChange(true), u"[BookingDetails] request reschedule"_s); break;
    case BookingAction::cancel: fireAndForget(cancel(), u"[BookingDetails] cancel"_s); break;
    case BookingAction::reschedule:
    case BookingAction::pickNewDate: fireAndForget(reschedule(), u"[BookingDetails] reschedule"_s); break;
    case BookingAction::edit:
    case BookingAction::editInformation: startEdit(); break;
    case BookingAction::addToCalendar: break;  // the supplied part acts itself
    }
}

// Must be asked before result.failed(). Done: returns false and leaves the bar busy, since the
// caller is about to close the drawer. Failed: frees the bar and returns false, and the caller
// shows its own error. Unsure: frees the bar, warns, reloads and returns true, which tells the
// caller to stop.
bool BookingDetailsScreen::showUnsettled(const WriteResult& result)
{
    if (result.done()) return false;
    setBusy(false);
    if (!result.unsure()) return false;
    // It may have been done: the booking is read again, so that its status shows which.
    ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
    reload();
    return true;
}

// The pattern of the writing actions: ask, mark busy, write, sort out the result, then toast and
// close. On success busy_ stays set until the drawer closes, so the action cannot be started a
// second time in between.
QCoro::Task<void> BookingDetailsScreen::approve()
{
    QPointer<BookingDetailsScreen> self(this);
    ConfirmDialog dialog;
    dialog.title = orvo::tr(u"Approve Booking"_s);
    dialog.text = orvo::tr(u"Approve this booking?"_s);
    dialog.cancelLabel = orvo::tr(u"Cancel"_s);
    dialog.confirmLabel = orvo::tr(u"Approve"_s);
    dialog.confirmBackground = ShellStyle::tokens().success;
    const bool yes = co_await dialog.ask(this);
    // The dialog may have been open for a while. The screen can be gone by now, or a reload can
    // have left state_ without a booking, so both are tested again before the write.
    if (!self || !yes || !state_.booking()) co_return;
    setBusy(true, u"Approve"_s);
    const WriteResult result = co_await booking_writes::approve(ApiService::instance(), state_.bookingId());
    // The order in this test matters: showUnsettled() works on members and may run only if the
    // screen still exists.
    if (!self || showUnsettled(result)) co_return;
    if (result.failed()) {
        ToastNotification::show(this, orvo::trArgs(u"Error approving booking: %s"_s, {result.message}), ToastType::error);
        co_return;
    }
    // Shown before closeDrawer(), because the toast needs this screen and closing may destroy it.
    ToastNotification::show(this, orvo::tr(u"Booking approved successfully!"_s), ToastType::success);
    closeDrawer();
}

// The flag picks the dialog texts, the busy label and the request that is sent; the steps are the
// same for both. Whoever changes a text for one case should look at its twin.
QCoro::Task<void> BookingDetailsScreen::requestChange(bool reschedule)
{
    QPointer<BookingDetailsScreen> self(this);
    TextPromptDialog dialog;
    dialog.title = reschedule ? orvo::tr(u"Request Reschedule"_s) : orvo::tr(u"Request Edit"_s);
    dialog.message = reschedule ? orvo::tr(u"Request the user to reschedule this booking to a different date/time."_s)
                                : orvo::tr(u"Request the user to make edits to this booking."_s);
    dialog.label = orvo::tr(u"Message (optional)"_s);
    dialog.hint = reschedule ? orvo::tr(u"Explain why reschedule is needed..."_s) : orvo::tr(u"Explain what needs to be edited..."_s);
    dialog.confirmLabel = reschedule ? orvo::tr(u"Request Reschedule"_s) : orvo::tr(u"Request Edit"_s);
    dialog.confirmColor = ShellStyle::tokens().accent;
    const std::optional<QString> message = co_await dialog.ask(this);
    // No value means the dialog was dismissed, and nothing is sent. An empty message is still a
    // value and goes through, as the message is optional.
    if (!self || !message || !state_.booking()) co_return;
    setBusy(true, reschedule ? u"Ask for new date"_s : u"Ask to fix info"_s);
    WriteResult result;
    if (reschedule)
        result = co_await booking_writes::requestReschedule(ApiService::instance(), state_.bookingId(), *message);
    else
        result = co_await booking_writes::requestEdit(ApiService::instance(), state_.bookingId(), *message);
    if (!self || showUnsettled(result)) co_return;
    if (result.failed()) {
        ToastNotification::show(this,
                                reschedule ? orvo::trArgs(u"Error requesting reschedule: %s"_s, {result.message})
                                           : orvo::trArgs(u"Error requesting edit: %s"_s, {result.message}),
                                ToastType::error);
        co_return;
    }
    ToastNotification::show(this,
                            reschedule ? orvo::tr(u"Reschedule requested successfully"_s) : orvo::tr(u"Edit requested successfully"_s),
                            ToastType::warning);
    closeDrawer();
}

// Follows the same steps as approve(). A plain requester is asked to confirm and may leave the
// reason out, while everyone else sees the reason marked with a star.
QCoro::Task<void> BookingDetailsScreen::cancel()
{
    QPointer<BookingDetailsScreen> self(this);
    const bool plain = viewer().isPlainRequester();
    TextPromptDialog dialog;
    dialog.title = orvo::tr(u"Cancel Booking"_s);
    dialog.confirmLabel = orvo::tr(u"Cancel Booking"_s);
    dialog.message = plain ? orvo::tr(u"Are you sure you want to cancel this booking? This action cannot be undone."_s)
                           : orvo::tr(u"Cancel this booking. This can be used for approved bookings that need to be cancelled."_s);
    dialog.label = plain ? orvo::tr(u"Cancellation Reason (optional)"_s) : orvo::tr(u"Cancellation Reason"_s) + u"*"_s;
    dialog.hint = orvo::tr(u"Explain why this booking is cancelled..."_s);
    dialog.confirmColor = ShellStyle::tokens().dangerText;
    // The second value follows the same flag as the label above: "(optional)" goes with false, the
    // star with true. Label and rule have to change together.
    dialog.rules = ReasonRules{1000, !plain};
    const std::optional<QString> reason = co_await dialog.ask(this);
    if (!self || !reason || !state_.booking()) co_return;
    setBusy(true, u"Cancel"_s);
    const WriteResult result = co_await booking_writes::cancel(ApiService::instance(), state_.bookingId(), *reason);
    if (!self || showUnsettled(result)) co_return;
    if (result.failed()) {
        ToastNotification::show(this, orvo::trArgs(u"Error cancelling booking: %s"_s, {result.message}), ToastType::error);
        co_return;
    }
    ToastNotification::show(this, orvo::tr(u"Booking cancelled"_s), ToastType::error);
    closeDrawer();
}

QCoro::Task<void> BookingDetailsScreen::reschedule()
{
    if (!state_.booking()) co_return;
    QPointer<BookingDetailsScreen> self(this);
    // A copy, because a load or a live update can replace the booking in state_ while the panel is
    // open.
    const Booking booking = *state_.booking();
    PanelOptions options;
    options.backgroundColor = QColor(Qt::transparent);
    options.desktopMaxWidth = 720;
    const auto build = [booking, self](QWidget* context) -> QWidget* {
        auto* drawer = new RescheduleDrawer(booking, context);
        // Closing the panel and setting a new date end the same way, so the page is loaded again
        // in both cases. The panel goes first, and the screen is tested because it may be gone
        // before its panel. With the drawer as context, these connections end when it is
        // destroyed.
        const auto done = [drawer, self] {
            closePanel(drawer);
            if (self) self->reload();
        };
        QObject::connect(drawer, &RescheduleDrawer::closeRequested, drawer, done);
        QObject::connect(drawer, &RescheduleDrawer::rescheduled, drawer, done);
        return drawer;
    };
    // Nothing follows this wait, so no test of the screen is needed after it. A member used below
    // it would need one.
    co_await showAdaptivePanel(this, build, options);
}

// Editing is carried out by another feature. This method gathers what the booking holds into one
// context and hands it to the parts registered for the edit flow. canEdit() is asked with the role
// and status of this moment, not those the button was drawn with.
void BookingDetailsScreen::startEdit()
{
    if (!state_.booking() || !BookingActions::canEdit(viewer(), state_.booking()->status)) return;
    const Booking& b = *state_.booking();
    QJsonObject base;
    // A missing single value goes in as JSON null, so its key is present either way.
    base.insert(u"requesterName"_s, b.requesterName ? QJsonValue(*b.requesterName) : QJsonValue::Null);
    base.insert(u"employeeId"_s, b.employeeId ? QJsonValue(*b.employeeId) : QJsonValue::Null);
    base.insert(u"vertical"_s, b.vertical ? QJsonValue(enumName(*b.vertical)) : QJsonValue::Null);
    // The company name stands in when the organization name is missing or empty.
    base.insert(u"organizationName"_s, b.organizationName && !b.organizationName->isEmpty() ? *b.organizationName : b.companyName);
    base.insert(u"organizationType"_s, b.organizationType ? QJsonValue(enumName(*b.organizationType)) : QJsonValue::Null);
    base.insert(u"organizationTypeOther"_s, b.organizationTypeOther ? QJsonValue(*b.organizationTypeOther) : QJsonValue::Null);
    base.insert(u"organizationDescription"_s,
                b.organizationDescription ? QJsonValue(*b.organizationDescription) : QJsonValue::Null);
    base.insert(u"objectiveInterest"_s, b.objectiveInterest ? QJsonValue(*b.objectiveInterest) : QJsonValue::Null);
    QJsonArray audience;
    // A missing list becomes an empty array, so the receiver can go through it without a test.
    for (TargetAudience a : b.targetAudience.value_or(QList<TargetAudience>{})) audience.append(enumName(a));
    base.insert(u"targetAudience"_s, audience);
    base.insert(u"demoSelections"_s, QJsonArray::fromStringList(b.demoSelections.value_or(QStringList{})));
    base.insert(u"techDomains"_s, QJsonArray::fromStringList(b.techDomains.value_or(QStringList{})));
    // Unlike the values above, these two keys are left out when the booking has no such value.
    if (b.eventName) base.insert(u"eventName"_s, *b.eventName);
    if (b.areaBrief) base.insert(u"areaBrief"_s, *b.areaBrief);
    QJsonArray attendees;
    // The position falls back on the role, and on null when the attendee has neither.
    for (const Attendee& a : b.attendees.value_or(QList<Attendee>{}))
        attendees.append(QJsonObject{{u"name"_s, a.name}, {u"email"_s, a.email},
                                     {u"position"_s, a.position ? QJsonValue(*a.position) : (a.role ? QJsonValue(*a.role) : QJsonValue::Null)}});
    QVariantMap context{{u"bookingId"_s, b.id}, {u"kind"_s, b.kind}, {u"baseInfo"_s, base}, {u"attendees"_s, attendees},
                        {u"receiver"_s, QVariant::fromValue<QObject*>(this)}, {u"booking"_s, state_.bookingJson()}};
    if (b.engagementType) context.insert(u"engagementType"_s, enumName(*b.engagementType));
    if (b.questionnaireAnswers) {
        // Each answer is turned into text: strings stay as they are, and numbers, lists and the
        // like take their JSON text form. The key "answers" exists only if the booking has
        // answers.
        QJsonObject answers;
        for (auto it = b.questionnaireAnswers->begin(); it != b.questionnaireAnswers->end(); ++it)
            answers.insert(it.key(), it.value().isString() ? it.value().toString() : ApiService::jsonTextForm(it.value()));
        context.insert(u"answers"_s, answers);
    }
    // Building the parts is what starts the flow. Widgets they return have no place on this page
    // and are removed again.
    for (QWidget* shown : buildParts(booking_parts::kDetailsEditFlow, context, this)) shown->deleteLater();
}

void BookingDetailsScreen::share()
{
    if (!state_.booking()) return;
    const Booking& b = *state_.booking();
    const QString text = F::shareText(b, QString::fromUtf8(build::kWebOrigin));
    auto* sharer = platform::PluginRegistry::instance().get<platform::Share>();
    // Without a share plugin the click has no effect and shows no message.
    if (!sharer) return;
    // share() runs as a slot, and an exception must not travel through Qt's signal delivery, so
    // every failure ends here as a toast.
    try {
        switch (sharer->shareText(text, F::shareSubject(b))) {
        case platform::Share::Result::Shared:
            ToastNotification::show(this, orvo::tr(u"Booking shared successfully"_s), ToastType::success, 2000);
            break;
        case platform::Share::Result::Copied:
            // Without a share sheet the whole text went to the clipboard, not a link.
            ToastNotification::show(this, orvo::tr(u"Booking copied to clipboard"_s), ToastType::success, 2000);
            break;
        case platform::Share::Result::Unavailable: break;
        }
    } catch (...) {
        ToastNotification::show(this, orvo::tr(u"Failed to share booking"_s), ToastType::error);
    }
}

// Both arguments are taken by value because the coroutine outlives the call that started it, and a
// reference would dangle. The tile is a QPointer since a rebuild can delete it during the
// download. No member is used after the wait, so the screen itself needs no test.
QCoro::Task<void> BookingDetailsScreen::loadThumbnail(QPointer<QToolButton> tile, QString url)
{
    // The picture in its tile; the file icon stays when it cannot be loaded.
    QByteArray bytes;
    try {
        bytes = co_await AttachmentFiles::download(url);
    } catch (...) {
        co_return;
    }
    QPixmap picture;
    // The tile is tested first, and data that is not a readable picture leaves the file icon in
    // place.
    if (!tile || !picture.loadFromData(bytes)) co_return;
    // Grows the icon's box from 36 x 36 to 72 x 72 and would keep a larger one. A picture of 400 x
    // 200 is scaled to 72 x 36, as its proportions are kept.
    const QSize box = tile->iconSize().expandedTo(QSize(72, 72));
    tile->setIcon(QIcon(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Without the larger icon size the button would draw the picture in the old 36 px box.
    tile->setIconSize(box);
}

QCoro::Task<void> BookingDetailsScreen::openAttachment(QString url)
{
    // Pictures open in the gallery, with the booking's other pictures; other files in their program.
    if (FileUtils::isImage(url) && state_.booking()) {
        // A missing list counts as empty. The gallery also gets the clicked url, so it can tell
        // which picture was chosen.
        AttachmentGallery::open(this, ImageGallery::of(state_.booking()->attachments.value_or(QStringList{}), url));
        co_return;
    }
    QPointer<BookingDetailsScreen> self(this);
    auto* toast = ToastNotification::show(this, orvo::tr(u"Downloading document..."_s), ToastType::info);
    Q_UNUSED(toast);
    QString path;
    try {
        path = co_await AttachmentFiles::fetch(url);
    } catch (...) {
        const QString failure = errorMessage(std::current_exception());
        if (self) ToastNotification::show(this, orvo::trArgs(u"Failed to open document: %s"_s, {failure}), ToastType::error);
        co_return;
    }
    // The screen is deliberately not required from here on: a document asked for still opens if
    // the drawer was closed during the download. Only the toasts need the screen.
    auto* opener = platform::PluginRegistry::instance().get<platform::OpenFile>();
    if (!opener) co_return;
    // No value means the file was opened; otherwise the text says why not and is shown as it is.
    const std::optional<QString> refusal = co_await opener->open(path);
    if (refusal && self) ToastNotification::show(this, *refusal, ToastType::error);
}

}  // namespace orvo
