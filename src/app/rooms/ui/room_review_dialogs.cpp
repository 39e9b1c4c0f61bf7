/*
 * Asks for a message, changed booking details, a reason, a date or a time in a dialog, and returns
 * the answer to the awaiting coroutine. Each public function takes the same path: frame makes the
 * route and its column, the function adds its fields, buttons appends Cancel and the confirm
 * button, and run opens the route and waits for it to close. The confirm handler packs the fields
 * into a QVariant and closes the route with it, and the function turns that back into its own
 * type. A close without a value, such as Cancel, gives nullopt, as does a null context, for which
 * no widget is made.
 */
#include "rooms/ui/room_review_dialogs.h"

#include "core/l10n/l10n.h"
#include "bookings/reason_rules.h"
#include "ui/focus_drop.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo::room_dialogs {

using namespace Qt::StringLiterals;

namespace {

// Picks the confirm button's colours in buttons; Neutral keeps the theme's ordinary button
// colours.
enum class Tone { Neutral, Orange, Blue, Red };

// One dialog: the route, its column, and the row of buttons added last.
struct Frame {
    PanelRoute* route = nullptr;
    // Made without a parent and handed to the route in run, so a Frame that never reaches run
    // leaves it without an owner.
    QWidget* content = nullptr;
    QVBoxLayout* column = nullptr;
};

// Starts a dialog with its title and, if given, a text below. The context must not be null, which
// the callers check first. Fields go into the column next and the buttons last, since the column
// shows them in the order they were added.
Frame frame(QWidget* context, const QString& name, const QString& title, const QString& text = {})
{
    Frame f;
    // The route gets the top-level window and not the widget that asked, which may be only a small
    // part of it.
    f.route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    f.route->setObjectName(name);
    f.route->setMaxWidth(460);
    f.route->setSurfaceColor(ShellStyle::panelColor());
    f.content = new QWidget;
    f.column = new QVBoxLayout(f.content);
    f.column->setContentsMargins(24, 24, 24, 16);
    f.column->setSpacing(12);
    auto* t = new QLabel(title, f.content);
    t->setObjectName(u"dialogTitle"_s);
    t->setWordWrap(true);
    t->setFont(ShellStyle::displayFont(f.content, TypeSize::title, QFont::DemiBold));
    t->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    f.column->addWidget(t);
    // Without a text the label is left out, because an empty one would still take up a line and
    // its spacing.
    if (!text.isEmpty()) {
        auto* s = new QLabel(text, f.content);
        s->setObjectName(u"dialogText"_s);
        s->setWordWrap(true);
        s->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
        f.column->addWidget(s);
    }
    return f;
}

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setFont(ShellStyle::font(parent, TypeSize::label, QFont::DemiBold));
    l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    return l;
}

QString fieldStyle()
{
    const ThemeTokens& t = ShellStyle::tokens();
    return u"QPlainTextEdit, QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 6px; }"
           u"QPlainTextEdit:focus, QLineEdit:focus { border-color: %4; }"_s.arg(
               ShellStyle::css(t.inputFill), ShellStyle::css(t.onSurface), ShellStyle::css(t.inputBorder),
               ShellStyle::css(t.inputBorderFocused));
}

// Adds Cancel and the confirm button; returns the confirm button. Cancel closes with nothing.
QPushButton* buttons(Frame& f, const QString& confirmLabel, Tone tone)
{
    const ThemeTokens& t = ShellStyle::tokens();
    auto* row = new QHBoxLayout;
    // Pushes both buttons to the right edge.
    row->addStretch(1);
    auto* cancel = new QPushButton(tr(u"Cancel"_s), f.content);
    cancel->setObjectName(u"dialogCancel"_s);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; padding: 8px 14px; }"_s.arg(
        ShellStyle::css(t.onSurface)));
    row->addWidget(cancel);
    auto* confirm = new QPushButton(confirmLabel, f.content);
    confirm->setObjectName(u"dialogConfirm"_s);
    confirm->setCursor(Qt::PointingHandCursor);
    // The starting colours are those of Neutral; the other tones replace both, so that the text
    // stays matched to its background.
    QColor bg = t.buttonBackground;
    QColor fg = t.buttonText;
    switch (tone) {
    case Tone::Orange: bg = t.accent; fg = t.onStatus; break;
    case Tone::Blue: bg = t.info; fg = t.onStatus; break;
    case Tone::Red: bg = t.danger; fg = t.onStatus; break;
    case Tone::Neutral: break;
    }
    // The disabled look is the same colour at 40 percent. It needs a rule of its own, since the
    // plain QPushButton rule also applies to a disabled button and would leave it looking ready.
    QColor off = bg;
    off.setAlphaF(0.4);
    confirm->setStyleSheet(u"QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 8px 16px; font-weight: 600; }"
                           u"QPushButton:disabled { background: %3; }"_s.arg(ShellStyle::css(fg), ShellStyle::css(bg), ShellStyle::css(off)));
    row->addWidget(confirm);
    f.column->addLayout(row);
    // Copied out so that the handler holds the route itself and not a reference to the caller's
    // Frame.
    PanelRoute* route = f.route;
    // Cancel is the same for every dialog. The confirm button is returned unconnected, because
    // each caller closes with a different value.
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(); });
    return confirm;
}

// Opens the dialog with the keyboard in `first` (nothing focused without one).
QCoro::Task<std::optional<QVariant>> run(Frame f, QWidget* first = nullptr)
{
    f.route->setContent(f.content);
    f.route->open();
    dropFocusSoon();
    // The focus is set from the event loop, after open and dropFocusSoon have returned. With the
    // widget as the timer's context, the call is dropped if the widget is destroyed first.
    if (first)
        QTimer::singleShot(0, first, [first] { first->setFocus(Qt::PopupFocusReason); });
    co_return co_await f.route->waitClosed();
}

// The month calendar in the theme's colours: every day alike (the picker allows them all), the
// chosen one in the accent.
void styleCalendar(QCalendarWidget* calendar)
{
    const ThemeTokens& t = ShellStyle::tokens();
    QTextCharFormat day;
    // QCalendarWidget paints weekends red by default, so both days get the ordinary text colour
    // here.
    day.setForeground(t.onSurface);
    calendar->setWeekdayTextFormat(Qt::Saturday, day);
    calendar->setWeekdayTextFormat(Qt::Sunday, day);
    QTextCharFormat header;
    header.setForeground(t.textMuted);
    calendar->setHeaderTextFormat(header);
    calendar->setStyleSheet(
        u"QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }"
        u"QCalendarWidget QToolButton { color: %2; background: transparent; font-weight: 600; padding: 4px 8px; }"
        u"QCalendarWidget QAbstractItemView:enabled { color: %2; background: %1; selection-background-color: %3; selection-color: %4; }"
        u"QCalendarWidget QAbstractItemView:disabled { color: %5; }"_s.arg(ShellStyle::css(t.panel), ShellStyle::css(t.onSurface),
                                                                         ShellStyle::css(t.accent), ShellStyle::css(t.onStatus),
                                                                         ShellStyle::css(t.textFaint)));
    // The arrows are reached by the object names Qt gives them. If a name isn't found, that button
    // keeps its default icon.
    if (auto* previous = calendar->findChild<QToolButton*>(u"qt_calendar_prevmonth"_s))
        previous->setIcon(MaterialIcon::icon(u"chevron_left"_s, t.onSurface, 20));
    if (auto* next = calendar->findChild<QToolButton*>(u"qt_calendar_nextmonth"_s))
        next->setIcon(MaterialIcon::icon(u"chevron_right"_s, t.onSurface, 20));
}

}  // namespace

// Tells two outcomes apart: nullopt means that the dialog was dismissed, an empty string that it
// was confirmed without a message. The text comes back as typed, not trimmed. Strings are taken by
// value, since the coroutine is suspended while the caller's temporaries may be gone.
QCoro::Task<std::optional<QString>> askMessage(QWidget* context, QString title, QString text, QString hint, QString confirmLabel)
{
    if (!context)
        co_return std::nullopt;
    Frame f = frame(context, u"roomMessageDialog"_s, title, text);
    f.column->addWidget(caption(f.content, tr(u"Message (optional)"_s)));
    auto* field = new QPlainTextEdit(f.content);
    field->setObjectName(u"dialogMessage"_s);
    field->setPlaceholderText(hint);
    // Tab moves on to the buttons; otherwise it would type a tab and the keyboard could not leave
    // the field that way.
    field->setTabChangesFocus(true);
    field->setStyleSheet(fieldStyle());
    // Three lines of text plus 20 pixels for the space around them: a line spacing of 17.5 gives
    // 72.5, cut to 72.
    field->setFixedHeight(int(QFontMetricsF(field->font()).lineSpacing() * 3 + 20));
    f.column->addWidget(field);
    QPushButton* confirm = buttons(f, confirmLabel, Tone::Orange);
    PanelRoute* route = f.route;
    // The text is read at the click and copied into the QVariant before the route closes, so
    // nothing needs the field afterwards.
    QObject::connect(confirm, &QPushButton::clicked, route, [route, field] { route->close(QVariant(field->toPlainText())); });
    const std::optional<QVariant> answer = co_await run(f, field);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}

// Both answers come back as text, the attendees too; turning them into a number is left to the
// caller.
QCoro::Task<std::optional<EditAnswer>> askEdit(QWidget* context, QString purpose, int attendees)
{
    if (!context)
        co_return std::nullopt;
    Frame f = frame(context, u"roomEditDialog"_s, tr(u"Edit Room Booking"_s));
    f.column->addWidget(caption(f.content, tr(u"Purpose"_s)));
    auto* purposeField = new QPlainTextEdit(purpose, f.content);
    purposeField->setObjectName(u"dialogPurpose"_s);
    purposeField->setTabChangesFocus(true);
    purposeField->setStyleSheet(fieldStyle());
    // Two lines here: a line spacing of 17.5 gives 55 pixels.
    purposeField->setFixedHeight(int(QFontMetricsF(purposeField->font()).lineSpacing() * 2 + 20));
    f.column->addWidget(purposeField);
    f.column->addWidget(caption(f.content, tr(u"Attendees"_s)));
    auto* attendeesField = new QLineEdit(QString::number(attendees), f.content);
    attendeesField->setObjectName(u"dialogAttendees"_s);
    // Letters and numbers above 9999 can't be typed. An emptied field is only an unfinished entry
    // to the validator, and it comes back as an empty string.
    attendeesField->setValidator(new QIntValidator(0, 9999, attendeesField));
    attendeesField->setStyleSheet(fieldStyle());
    f.column->addWidget(attendeesField);
    QPushButton* confirm = buttons(f, tr(u"Save"_s), Tone::Blue);
    PanelRoute* route = f.route;
    QObject::connect(confirm, &QPushButton::clicked, route, [route, purposeField, attendeesField] {
        // The route closes with a single value, so both fields travel in one list: the purpose
        // first, the attendees second. The reading below relies on that order.
        route->close(QVariant(QStringList{purposeField->toPlainText(), attendeesField->text()}));
    });
    const std::optional<QVariant> answer = co_await run(f, purposeField);
    if (!answer)
        co_return std::nullopt;
    const QStringList values = answer->toStringList();
    // value returns an empty string for an index the list doesn't have, where at would assert.
    co_return EditAnswer{values.value(0), values.value(1)};
}

// Confirms only a text that the rules accept and returns it trimmed. The helper line, the counter
// and the button follow each change of the field.
QCoro::Task<std::optional<QString>> askReason(QWidget* context, ReasonRequest request)
{
    if (!context)
        co_return std::nullopt;
    Frame f = frame(context, u"roomReasonDialog"_s, request.title, request.message);
    f.column->addWidget(caption(f.content, request.fieldLabel));
    auto* field = new QPlainTextEdit(f.content);
    field->setObjectName(u"dialogReason"_s);
    field->setPlaceholderText(request.hint);
    field->setTabChangesFocus(true);
    field->setStyleSheet(fieldStyle());
    field->setFixedHeight(int(QFontMetricsF(field->font()).lineSpacing() * 3 + 20));
    f.column->addWidget(field);
    auto* helperRow = new QHBoxLayout;
    auto* helper = new QLabel(f.content);
    helper->setObjectName(u"dialogReasonHelper"_s);
    helper->setFont(ShellStyle::font(f.content, TypeSize::caption));
    auto* count = new QLabel(f.content);
    count->setObjectName(u"dialogReasonCount"_s);
    count->setFont(ShellStyle::font(f.content, TypeSize::caption));
    count->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    helperRow->addWidget(helper, 1);
    helperRow->addWidget(count);
    f.column->addLayout(helperRow);
    QPushButton* confirm = buttons(f, request.confirmLabel, Tone::Red);
    const int max = request.max;
    // One set of rules serves both the live guidance and the click, so the button's state and the
    // final check can't disagree.
    const ReasonRules rules{.maxLength = max, .required = request.required};
    // Captures the widgets as pointers and the rules as a copy, because the connection keeps its
    // own copy of this function.
    auto refresh = [field, helper, count, confirm, max, rules] {
        // The input stops at the maximum.
        const QString typed = field->toPlainText();
        // Setting the shortened text fires textChanged, which runs this function again on a text
        // that fits. With a maximum of 10 and 12 characters pasted, the inner call sees 10 and
        // updates the labels and the button, so the outer one has nothing left to do and returns.
        if (typed.size() > max) {
            QTextCursor cursor = field->textCursor();
            field->setPlainText(typed.left(max));
            cursor.setPosition(int(std::min<qsizetype>(cursor.position(), max)));
            field->setTextCursor(cursor);
            return;
        }
        const QString text = field->toPlainText();
        const ReasonRules::Guidance guidance = rules.guidance(text);
        helper->setText(guidance.text);
        helper->setStyleSheet(u"color: %1;"_s.arg(
            ShellStyle::css(guidance.error ? ShellStyle::tokens().dangerText : ShellStyle::mutedColor())));
        count->setText(rules.counter(text));
        confirm->setEnabled(rules.isValid(text));
    };
    QObject::connect(field, &QPlainTextEdit::textChanged, f.content, refresh);
    // The signal fires only on a change. Without this first call the dialog would open with empty
    // labels and an enabled button even when a reason is required.
    refresh();
    PanelRoute* route = f.route;
    QObject::connect(confirm, &QPushButton::clicked, route, [route, field, rules] {
        // Checks again whatever the button's state. The rules judge the text as typed, and the
        // spaces around it are removed only from the answer.
        if (rules.isValid(field->toPlainText()))
            route->close(QVariant(field->toPlainText().trimmed()));
    });
    const std::optional<QVariant> answer = co_await run(f, field);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}

// Both ends of the range can be chosen. The answer is the selected day, which is the initial one
// if the user changes nothing.
QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, QDate first, QDate last, QDate initial)
{
    if (!context)
        co_return std::nullopt;
    Frame f = frame(context, u"roomDatePicker"_s, tr(u"Date"_s));
    auto* calendar = new QCalendarWidget(f.content);
    calendar->setObjectName(u"dialogCalendar"_s);
    // The application's default locale decides the names of days and months and, in the next call,
    // the day a week starts with.
    calendar->setLocale(QLocale());
    calendar->setFirstDayOfWeek(QLocale().firstDayOfWeek());
    // The range is set before the selection, because the calendar pulls a selected date outside
    // its range to the nearer end.
    calendar->setMinimumDate(first);
    calendar->setMaximumDate(last);
    calendar->setSelectedDate(initial);
    // The days of the first month before the first that can be picked read as out of reach.
    QTextCharFormat past;
    past.setForeground(ShellStyle::tokens().textFaint);
    // Starts seven days before the 1st, because the grid also shows the end of the previous month.
    // With 14 May as the first day, 24 April to 13 May are greyed.
    for (QDate d = QDate(first.year(), first.month(), 1).addDays(-7); d < first; d = d.addDays(1))
        calendar->setDateTextFormat(d, past);
    // The view lays its days out once shown; the chosen day is placed again then, so that it
    // stands on its own cell whatever the layout was before.
    QTimer::singleShot(0, calendar, [calendar, initial] {
        // Selecting the date that is already selected does nothing, so the selection goes to the
        // next day and back: for 14 May, to the 15th and then the 14th.
        calendar->setSelectedDate(initial.addDays(1));
        calendar->setSelectedDate(initial);
    });
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    styleCalendar(calendar);
    f.column->addWidget(calendar);
    QPushButton* confirm = buttons(f, tr(u"OK"_s), Tone::Neutral);
    PanelRoute* route = f.route;
    QObject::connect(confirm, &QPushButton::clicked, route, [route, calendar] { route->close(QVariant(calendar->selectedDate())); });
    // A double click or Enter on a day takes it at once and closes like OK. A single click only
    // selects, so the user can still change their mind.
    QObject::connect(calendar, &QCalendarWidget::activated, route, [route](QDate date) { route->close(QVariant(date)); });
    const std::optional<QVariant> answer = co_await run(f, calendar);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toDate();
}

// Returns the time in the field, which is the initial one if it wasn't changed, or nullopt when
// the dialog is dismissed.
QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, QString title, QTime initial)
{
    if (!context)
        co_return std::nullopt;
    Frame f = frame(context, u"roomTimePicker"_s, title);
    auto* edit = new QTimeEdit(initial, f.content);
    edit->setObjectName(u"dialogTime"_s);
    // Hours from 00 to 23 in every locale; seconds are not shown and so can't be edited.
    edit->setDisplayFormat(u"HH:mm"_s);
    edit->setFont(ShellStyle::font(f.content, TypeSize::heading));
    edit->setAlignment(Qt::AlignCenter);
    // The field's rounded look takes the platform's arrows away: its steppers draw small chevrons.
    const ThemeTokens& t = ShellStyle::tokens();
    // The right padding of 34 pixels keeps the digits clear of the steppers, which are 30 wide.
    // Changing one width means changing the other.
    edit->setStyleSheet(u"QTimeEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 6px 34px 6px 6px; }"
                        u"QTimeEdit:focus { border-color: %4; }"
                        u"QTimeEdit::up-button, QTimeEdit::down-button { subcontrol-origin: border; width: 30px; border: none; background: transparent; }"
                        u"QTimeEdit::up-button { subcontrol-position: top right; }"
                        u"QTimeEdit::down-button { subcontrol-position: bottom right; }"
                        u"QTimeEdit::up-button:hover, QTimeEdit::down-button:hover { background: %5; border-radius: 6px; }"
                        u"QTimeEdit::up-arrow { image: url(:/orvo/icons/stepper-up.svg); width: 10px; height: 6px; }"
                        u"QTimeEdit::down-arrow { image: url(:/orvo/icons/stepper-down.svg); width: 10px; height: 6px; }"_s.arg(
                            ShellStyle::css(t.inputFill), ShellStyle::css(t.onSurface), ShellStyle::css(t.inputBorder),
                            ShellStyle::css(t.inputBorderFocused), ShellStyle::css(t.hoverTint)));
    f.column->addWidget(edit);
    QPushButton* confirm = buttons(f, tr(u"OK"_s), Tone::Neutral);
    PanelRoute* route = f.route;
    // The one place that reads the time. Enter gets here too, since it clicks this button rather
    // than closing the route itself.
    QObject::connect(confirm, &QPushButton::clicked, route, [route, edit] { route->close(QVariant(edit->time())); });
    // Enter in the field takes the time, as OK does.
    if (auto* typed = edit->findChild<QLineEdit*>())
        QObject::connect(typed, &QLineEdit::returnPressed, confirm, &QPushButton::click);
    const std::optional<QVariant> answer = co_await run(f, edit);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toTime();
}

}  // namespace orvo::room_dialogs
