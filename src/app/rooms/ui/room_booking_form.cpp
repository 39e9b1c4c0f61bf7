/*
 * Builds the form that requests one room for one day and takes it from typing to sending. The
 * constructor lays out the fields, restores a kept draft and shows a first span; a click on a time
 * opens the half-hour picker, whose answer comes back through pick() and room_rules before the
 * buttons are relabelled. submit() checks the two typed fields, then the booking as a whole, and
 * then hands a JSON body to the callback it was built with. Times travel as minutes since
 * midnight, and today and now come from ServiceClock. The form can be closed while a picker or a
 * request is pending, so both coroutines check a QPointer before touching it again.
 */
#include "rooms/ui/room_booking_form.h"

#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/service_clock.h"
#include "core/wire_enum.h"
#include "rooms/ui/rooms_flow_header.h"
#include "session/app_context.h"
#include "session/quick_fill.h"
#include "session/user_draft.h"
#include "ui/accessibility.h"
#include "ui/adaptive_panel.h"
#include "ui/draft_notice.h"
#include "ui/fields_draft.h"
#include "ui/focus_drop.h"
#include "ui/material_icon.h"
#include "ui/snack_bar.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(ShellStyle::font(parent, TypeSize::body, QFont::DemiBold));
    l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    return l;
}

// Starts hidden, so the layout gives it no room until setError() puts a text into it.
QLabel* fieldError(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().dangerText)));
    l->hide();
    return l;
}

// An empty text clears and hides the label, so the result of a check can be passed straight in
// whether or not it found a problem.
void setError(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// The drop-downs in the look of the form's fields: rounded, with a small chevron instead of the
// platform's bevelled arrow box.
QString comboStyle()
{
    const ThemeTokens& t = ShellStyle::tokens();
    // The adjacent literals are joined before the _s suffix applies, so arg() fills the
    // placeholders of the whole sheet, not of its last piece. The right padding of 34px keeps the
    // text clear of the 30px drop-down area.
    return u"QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 8px 34px 8px 12px; }"
           u"QComboBox:focus { border-color: %4; }"
           u"QComboBox::drop-down { subcontrol-origin: border; subcontrol-position: center right; width: 30px; border: none;"
           u" background: transparent; }"
           u"QComboBox::down-arrow { image: url(:/orvo/icons/stepper-down.svg); width: 10px; height: 6px; }"_s.arg(
               ShellStyle::css(t.inputFill), ShellStyle::css(t.onSurface), ShellStyle::css(t.inputBorder),
               ShellStyle::css(t.inputBorderFocused));
}

// The half-hour picker: the hours of the range on one wheel, 00 and 30 on the other.
QWidget* pickerContent(QWidget* context, bool isStart, const room_rules::PickerRange& range)
{
    auto* view = new QWidget(context);
    view->setObjectName(u"roomTimePicker"_s);
    view->setMinimumHeight(300);
    auto* v = new QVBoxLayout(view);
    v->setContentsMargins(20, 16, 20, 16);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(isStart ? orvo::tr(u"Start Time"_s) : orvo::tr(u"End Time"_s), view);
    title->setFont(ShellStyle::font(view, TypeSize::title, QFont::DemiBold));
    top->addWidget(title, 1);
    auto* done = new QPushButton(orvo::tr(u"Done"_s), view);
    done->setObjectName(u"pickerDone"_s);
    done->setFlat(true);
    top->addWidget(done);
    v->addLayout(top);
    auto* wheels = new QHBoxLayout;
    auto* hours = new QComboBox(view);
    hours->setObjectName(u"pickerHour"_s);
    hours->setStyleSheet(comboStyle());
    // The bounds are cut to whole hours: 570 to 1080 lists 9 to 18. Each item shows a padded text
    // but carries the plain hour as its data, which is what Done reads.
    for (int h = range.earliest / 60; h <= range.latest / 60; ++h)
        hours->addItem(LocalFormat::digits(u"%1"_s.arg(h, 2, 10, QLatin1Char('0'))), h);
    // findData() gives -1 when the preselected hour is not on the wheel, and the first hour is
    // taken then. A preselection of 870 looks for 14.
    const int hourIndex = hours->findData(range.preselected / 60);
    hours->setCurrentIndex(hourIndex < 0 ? 0 : hourIndex);
    auto* minutes = new QComboBox(view);
    minutes->setObjectName(u"pickerMinute"_s);
    minutes->setStyleSheet(comboStyle());
    minutes->addItem(LocalFormat::digits(u"00"_s), 0);
    minutes->addItem(LocalFormat::digits(u"30"_s), 30);
    // Just an exact remainder of 30 selects the second entry: 870 starts at 30, while 555 (09:15)
    // would start at 00.
    minutes->setCurrentIndex(range.preselected % 60 == 30 ? 1 : 0);
    wheels->addStretch(1);
    wheels->addWidget(hours);
    wheels->addWidget(new QLabel(u":"_s, view));
    wheels->addWidget(minutes);
    wheels->addStretch(1);
    v->addLayout(wheels);
    v->addStretch(1);
    // The value given to closePanel() is what pickTime() awaits: 14 and 30 on the wheels become 14
    // * 60 + 30 = 870. With view as the context object, the connection ends with the picker's
    // content.
    QObject::connect(done, &QPushButton::clicked, view, [view, hours, minutes] {
        closePanel(view, QVariant(hours->currentData().toInt() * 60 + minutes->currentData().toInt()));
    });
    // From the keyboard: the arrows turn the hour wheel at once, Tab moves to the minutes, Enter is Done.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Qt reports the main Return key and the keypad's Enter as different keys, hence one
        // shortcut for each. The context lets them work while the focus is on a child such as a
        // wheel, but not outside the picker.
        auto* enter = new QShortcut(key, view);
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(enter, &QShortcut::activated, done, &QPushButton::click);
    }
    // The panel lets go of the keyboard once it has opened; the hours take it after that.
    QTimer::singleShot(0, hours, [hours] { focusSoon(hours); });
    return view;
}
}  // namespace

// The fields are built first, then the draft is bound to their body and restored, and the time
// buttons get their text last. Keep that order when adding a field, so that it already exists when
// the draft is restored.
RoomBookingForm::RoomBookingForm(RoomType room, QDate date, Submit onSubmit, std::function<void()> onBack, QString stepLabel,
                                 QWidget* parent)
    : QWidget(parent), room_(room), date_(date), submit_(std::move(onSubmit))
{
    setObjectName(u"roomBookingForm"_s);
    span_ = room_rules::initialSpan(date_, today(), nowMinutes());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QList<QWidget*> actions;
    // Without quick fill the list stays empty and the header gets no extra button. The click
    // handler may refer to fields that are created further down, because it runs on a click, after
    // construction.
    if (quickFillEnabled(AppContext::auth())) {
        auto* fill = new QToolButton;
        fill->setObjectName(u"roomMockFill"_s);
        fill->setIcon(MaterialIcon::icon(u"bolt"_s, ShellStyle::strongColor(), 22));
        fill->setToolTip(orvo::tr(u"Fill with mock data"_s));
        fill->setAutoRaise(true);
        connect(fill, &QToolButton::clicked, this, [this] { fillMockData(); });
        actions << fill;
    }
    column->addWidget(roomsFlowHeader(this, trArgs(u"Book %s"_s, {RoomBooking::roomLabel(room)}),
                                      LocalFormat::date(date, u"dddd, MMMM d, yyyy"_s), stepLabel, std::move(onBack), actions));

    auto* scroll = new QScrollArea(this);
    ShellStyle::noTabStop(scroll);  // its controls are the stops of Tab
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(roomsScrollStyle());
    auto* body = new QWidget(scroll);
    body->setObjectName(u"roomFormBody"_s);
    // The id selector keeps the transparent background to the body itself; a bare rule would be
    // inherited by the fields inside it.
    body->setStyleSheet(u"#roomFormBody { background: transparent; }"_s);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(8);

    auto* times = new QHBoxLayout;
    times->setSpacing(12);
    // Captures by reference are fine here because the lambda is called within the constructor. The
    // click handler inside it outlives that call, so it copies isStart. The "caption" property set
    // below is read by refreshTimes().
    auto timeBox = [&](const QString& label, const QString& name, bool isStart) {
        auto* box = new QVBoxLayout;
        box->addWidget(caption(label, body));
        auto* b = new QPushButton(body);
        b->setObjectName(name);
        // Said with its caption: "Start Time, 09:00", not a bare time.
        b->setProperty("caption", label);
        b->setIcon(MaterialIcon::icon(u"schedule"_s, ShellStyle::strongColor(), 18));
        b->setMinimumHeight(44);
        b->setCursor(Qt::PointingHandCursor);
        // The focus shows as the application's ring, not as a border of its own.
        b->setStyleSheet(u"QPushButton { text-align: left; padding: 0 12px; border: 1px solid %1; border-radius: 8px; color: %2; background: %3; }"_s.arg(
            ShellStyle::css(ShellStyle::separatorColor()), ShellStyle::css(ShellStyle::strongColor()), ShellStyle::css(ShellStyle::tokens().inputFill)));
        b->setFont(ShellStyle::font(b, TypeSize::bodyLarge));
        connect(b, &QPushButton::clicked, this, [this, isStart] { pickTime(isStart); });
        box->addWidget(b);
        times->addLayout(box, 1);
        return b;
    };
    // "Start Time" is shown as it stands in every language.
    startButton_ = timeBox(u"Start Time"_s, u"roomStart"_s, true);
    endButton_ = timeBox(orvo::tr(u"End Time"_s), u"roomEnd"_s, false);
    v->addLayout(times);
    v->addSpacing(8);

    QLabel* purposeCaption = caption(orvo::tr(u"Purpose"_s), body);
    v->addWidget(purposeCaption);
    purpose_ = new QPlainTextEdit(body);
    labelField(purposeCaption, purpose_);
    purpose_->setObjectName(u"roomPurpose"_s);
    purpose_->setPlaceholderText(orvo::tr(u"What is the meeting about?"_s));
    // Tab moves on to the next field instead of typing a tab character into the purpose.
    purpose_->setTabChangesFocus(true);
    // Room for two lines of text plus 20px for the frame and margins: a line spacing of 17 gives
    // 54.
    purpose_->setFixedHeight(purpose_->fontMetrics().lineSpacing() * 2 + 20);
    v->addWidget(purpose_);
    purposeError_ = fieldError(body, u"roomPurposeError"_s);
    v->addWidget(purposeError_);
    v->addSpacing(8);

    QLabel* attendeesCaption = caption(orvo::tr(u"Number of Attendees"_s), body);
    v->addWidget(attendeesCaption);
    attendees_ = new QLineEdit(u"1"_s, body);
    labelField(attendeesCaption, attendees_);
    attendees_->setObjectName(u"roomAttendees"_s);
    attendees_->setPlaceholderText(trArgs(u"Max: %s"_s, {room_rules::capacityOf(room)}));
    // This is a hint to on-screen keyboards and does not filter what is typed, so submit() still
    // has to check the text.
    attendees_->setInputMethodHints(Qt::ImhDigitsOnly);
    v->addWidget(attendees_);
    attendeesError_ = fieldError(body, u"roomAttendeesError"_s);
    v->addWidget(attendeesError_);
    v->addSpacing(8);

    QLabel* verticalCaption = caption(orvo::tr(u"Vertical (optional)"_s), body);
    v->addWidget(verticalCaption);
    vertical_ = new QComboBox(body);
    labelField(verticalCaption, vertical_);
    vertical_->setObjectName(u"roomVertical"_s);
    vertical_->setPlaceholderText(orvo::tr(u"Select vertical"_s));
    vertical_->setStyleSheet(comboStyle());
    for (const QString& key : room_rules::verticals())
        vertical_->addItem(room_rules::verticalLabel(key), key);
    // Index -1 stands for no vertical: the placeholder shows, and submit() passes an empty string
    // instead of a key.
    vertical_->setCurrentIndex(-1);
    v->addWidget(vertical_);
    v->addSpacing(16);

    submitButton_ = new QPushButton(orvo::tr(u"Submit Booking"_s), body);
    submitButton_->setObjectName(u"roomSubmit"_s);
    submitButton_->setMinimumHeight(48);
    submitButton_->setCursor(Qt::PointingHandCursor);
    submitButton_->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 10px; font-weight: 600; }"
                                 u"QPushButton:disabled { background: %3; }"_s.arg(ShellStyle::css(ShellStyle::tokens().accent), ShellStyle::css(ShellStyle::tokens().onPrimary), ShellStyle::css(ShellStyle::withAlpha(ShellStyle::tokens().accent, 0.5))));
    // The layout sits inside the button, so the spinner appears centred where the label was;
    // setSubmitting() blanks the label meanwhile.
    auto* submitRow = new QHBoxLayout(submitButton_);
    spinner_ = new Spinner(submitButton_, 20, 2.0, ShellStyle::tokens().onPrimary);
    spinner_->hide();
    submitRow->addWidget(spinner_, 0, Qt::AlignCenter);
    // A click handler cannot await, so the coroutine is started here and left to end by itself.
    connect(submitButton_, &QPushButton::clicked, this, [this] { fireAndForget(submit(), u"[Rooms] submit"_s); });
    v->addWidget(submitButton_);
    v->addStretch(1);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    // What was typed for this room and day is kept until the booking is made.
    draftStore_ = userDraft(u"roomBooking"_s, enumName(room) + u':' + date.toString(Qt::ISODate));
    draft_ = new FieldsDraft(body, draftStore_);
    // The notice goes to index 0, above the times, and just when restore() reports that it brought
    // something back. Discarding from it acts directly on the draft.
    if (draft_->restore()) {
        auto* notice = new DraftNotice(body);
        v->insertWidget(0, notice);
        connect(notice, &DraftNotice::discarded, draft_, &FieldsDraft::discard);
    }
    // Needs both buttons and span_. The span shown is the one from initialSpan().
    refreshTimes();
}

// Converted to local time before the date is taken, since the two can differ: 23:30 UTC is already
// the next day at UTC+2.
QDate RoomBookingForm::today() const { return ServiceClock::instance().now().toLocalTime().date(); }

// Local minutes since midnight, with the seconds dropped: 14:35:50 gives 875.
int RoomBookingForm::nowMinutes() const
{
    const QTime t = ServiceClock::instance().now().toLocalTime().time();
    return t.hour() * 60 + t.minute();
}

// The buttons hold plain text, so this must follow each change of span_. The accessible name is
// rebuilt from the stored caption each time and therefore does not grow.
void RoomBookingForm::refreshTimes()
{
    startButton_->setText(room_rules::fromMinutes(span_.start));
    endButton_->setText(room_rules::fromMinutes(span_.end));
    for (QPushButton* b : {startButton_, endButton_}) b->setAccessibleName(b->property("caption").toString() + u", "_s + b->text());
}

void RoomBookingForm::showMessage(const QString& text, bool error)
{
    // A snack bar at the window's foot; an empty text takes the shown one away.
    if (text.isEmpty()) {
        // Takes away the bar just when it is the one this form opened; a bar that something else
        // put into the window stays.
        if (SnackBar* shown = SnackBar::shownIn(this); shown && shown == shownMessage_)
            shown->leave();
        return;
    }
    shownMessage_ = error ? SnackBar::error(this, text, QColor::fromRgba(0xFFEF4444)) : SnackBar::open(this, text, ShellStyle::tokens().inverseSurface);
}

// The QPointer turns null when the bar is deleted, so the message reads as empty from then on
// without the form being told.
QString RoomBookingForm::message() const { return shownMessage_ ? shownMessage_->text() : QString(); }

void RoomBookingForm::pick(bool isStart, int minutes)
{
    // applyPicked() returns a whole span, so the other end may move too; that is why both buttons
    // are refreshed.
    span_ = room_rules::applyPicked(span_, isStart, minutes);
    refreshTimes();
}

void RoomBookingForm::pickTime(bool isStart)
{
    // Worked out anew at each click, with the current time and span. No range means a notice and
    // no panel, so the picker always has a range to build from.
    const auto range = room_rules::pickerRange(isStart, span_, date_, today(), nowMinutes());
    if (!range) {
        showMessage(orvo::tr(u"No available time slots for this date"_s), false);
        return;
    }
    QPointer<RoomBookingForm> self(this);
    const room_rules::PickerRange r = *range;
    PanelOptions options;
    options.desktopMaxWidth = 360;
    // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures would live in the closure object, which is gone once
    // pickTime() returns, while the panel is still open.
    auto task = [](QPointer<RoomBookingForm> self, bool isStart, room_rules::PickerRange r, PanelOptions options) -> QCoro::Task<void> {
        const ContentBuilder build = [isStart, r](QWidget* ctx) { return pickerContent(ctx, isStart, r); };
        const std::optional<QVariant> picked = co_await showAdaptivePanel(self, build, options);
        // The form may have been closed while the panel was open, and an empty result means
        // nothing was picked; in both cases the span is left as it was.
        if (self && picked)
            self->pick(isStart, picked->toInt());
    };
    fireAndForget(task(self, isStart, r, options), u"[Rooms] time picker"_s);
}

// Fills the three fields below the times and leaves the span alone; sending still takes a press of
// the submit button.
void RoomBookingForm::fillMockData()
{
    purpose_->setPlainText(orvo::tr(u"Strategic meeting with C-Level. Present digital transformation cases."_s));
    attendees_->setText(u"4"_s);
    vertical_->setCurrentIndex(0);
}

// The flag, the button and the spinner change together here, so isSubmitting() agrees with what is
// shown.
void RoomBookingForm::setSubmitting(bool on)
{
    submitting_ = on;
    submitButton_->setEnabled(!on);
    submitButton_->setText(on ? QString() : orvo::tr(u"Submit Booking"_s));
    spinner_->setVisible(on);
}

QCoro::Task<void> RoomBookingForm::submit()
{
    // There is no suspension between this check and setSubmitting(true), so a second call cannot
    // slip in between and send the booking twice.
    if (submitting_)
        co_return;
    // Both fields are checked before returning, so both errors can show at once, and an error from
    // an earlier try disappears when its field is now right.
    const QString purposeProblem = room_rules::purposeError(purpose_->toPlainText());
    const QString attendeesProblem = room_rules::attendeesError(attendees_->text());
    setError(purposeError_, purposeProblem);
    setError(attendeesError_, attendeesProblem);
    if (!purposeProblem.isEmpty() || !attendeesProblem.isEmpty())
        co_return;
    // Read as a number after attendeesError() has accepted the text.
    const int attendees = room_rules::attendeesOf(attendees_->text());
    // Today and now are read again, so the booking is checked against the moment of sending, not
    // of opening the form.
    const QString problem = room_rules::submitError(span_, date_, today(), nowMinutes(), attendees, room_);
    if (!problem.isEmpty()) {
        showMessage(problem, true);
        co_return;
    }
    // Clears the problem of an earlier try before the request starts.
    showMessage({}, false);
    setSubmitting(true);
    QPointer<RoomBookingForm> self(this);
    const JsonBody body = room_rules::createBody(room_, date_, span_, purpose_->toPlainText(), attendees,
                                                 vertical_->currentIndex() >= 0 ? vertical_->currentData().toString() : QString());
    // Copied before the await, because draftStore_ goes away with the form.
    const FormDraft kept = draftStore_;
    const bool made = co_await submit_(body, this);
    // Made: its draft goes, also when the form was closed meanwhile (it would offer the booking
    // again the next time it opens for this room and day).
    if (made && self)
        self->draft_->finish();
    else if (made)
        kept.clear();
    // Reached after success and failure alike, so a failed request leaves the button ready for
    // another try.
    if (self)
        self->setSubmitting(false);
}

QSize RoomBookingForm::sizeHint() const
{
    // The whole form without scrolling; it needs less than the timeline.
    const QSize hint = QWidget::sizeHint();
    // Three quarters of the panel height is a floor, not a fixed size: with a panel height of 600,
    // a hint of 400 becomes 450 and one of 520 stays.
    return {hint.width(), std::max(hint.height(), kRoomsPanelHeight * 3 / 4)};
}

int RoomBookingForm::heightForWidth(int width) const
{
    // A negative value is Qt's way of saying that the height does not depend on the width. It is
    // passed on untouched, since raising it to the floor would turn it into a real height.
    const int natural = QWidget::heightForWidth(width);
    return natural < 0 ? natural : std::max(natural, kRoomsPanelHeight * 3 / 4);
}

}  // namespace orvo
