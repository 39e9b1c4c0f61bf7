/*
 * Lets the user choose event days and hours, and previews the days that get blocked. Each edit
 * changes state_ and ends in report(), which redraws through rebuild() and then tells the owner;
 * setFromOwner() brings values the other way and only redraws. Days and times are asked for in
 * coroutines that wait for a dialog, so the picker may be gone when they resume. CalendarSheet
 * hosts a calendar taken from the registry and closes its panel with the tapped day as the result.
 */
#include "booking_flow/ui/event_dates_picker.h"

#include "ui/text_fit.h"

#include "booking_flow/ui/flow_chip.h"
#include "booking_flow/ui/flow_style.h"
#include "booking_flow/ui/step_form.h"
#include "booking_flow/booking_flow_parts.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "shell/registry.h"
#include "ui/adaptive_panel.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/responsive_helper.h"
#include "core/fire_and_forget.h"
#include "core/l10n/local_format.h"

#include <QCoro/QCoroSignal>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kCalendarMaxWidth = 920;
constexpr double kCalendarHeightFactor = 0.92;
constexpr double kCalendarSheetHeightFactor = 0.95;
const QString kDash = u" – "_s;
constexpr int kPreviewRevealMs = 220;
constexpr int kFreeHoursRevealMs = 200;

QString dayText(const QDate& day)
{
    return LocalFormat::date(day, u"ddd, MMM d"_s);
}

QString windowText(const TimeWindow& w)
{
    return w.startText() + kDash + w.endText();
}

// Opens the calendar and suspends until its panel closes. A null context, a panel closed without a
// value and a value that is not a date all give nullopt, so callers have one case for "nothing
// picked". The context is used only before the wait and need not outlive it.
QCoro::Task<std::optional<QDate>> askDayInCalendar(QWidget* context, bool firstDay, std::optional<QString> engagementType)
{
    if (!context) co_return std::nullopt;
    // A dialog of its own over the step's panel (a bottom sheet on narrow windows).
    QWidget* window = context->window();
    // Checked once on opening: the form and the height limit stay as chosen even if the window is
    // resized later.
    const bool narrow = ResponsiveHelper::isMobile(window);
    auto* route = new PanelRoute(window, narrow ? PanelRoute::Form::BottomSheet : PanelRoute::Form::Dialog);
    route->setObjectName(u"calendarSheetRoute"_s);
    route->setMaxWidth(kCalendarMaxWidth);
    route->setMaxHeightFactor(narrow ? kCalendarSheetHeightFactor : kCalendarHeightFactor);
    // No surface from the route, as CalendarSheet paints its own rounded background.
    route->setSurfaceColor(std::nullopt);
    route->setContent(new CalendarSheet(firstDay, engagementType));
    route->open();
    const std::optional<QVariant> picked = co_await route->waitClosed();
    if (!picked || !picked->canConvert<QDate>()) co_return std::nullopt;
    co_return picked->toDate();
}

// The time field of the time dialog: Return or Enter confirms what was typed.
class TimeField : public QTimeEdit {
public:
    using QTimeEdit::QTimeEdit;
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Without a handler, Return and Enter fall through to the normal QTimeEdit behaviour.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
            event->accept();
            // Typed text may not have become the field's value yet. It is interpreted first so
            // that the handler reads the time the user sees.
            interpretText();
            onEnter();
            return;
        }
        QTimeEdit::keyPressEvent(event);
    }
};

// Same contract as askDayInCalendar(): waits for the panel and gives nullopt unless it was closed
// with a time. The help text becomes the heading.
QCoro::Task<std::optional<QTime>> askTimeInDialog(QWidget* context, QTime initial, QString help)
{
    if (!context) co_return std::nullopt;
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"timePicker"_s);
    route->setMaxWidth(320);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 22, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(stepHeading(help, content));
    auto* edit = new TimeField(initial, content);
    edit->setObjectName(u"timePickerEdit"_s);
    edit->setDisplayFormat(u"HH:mm"_s);
    edit->setFont(FlowStyle::font(TypeSize::title, QFont::DemiBold));
    layout->addWidget(edit);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(orvo::tr(u"Cancel"_s), content);
    cancel->setObjectName(u"timePickerCancel"_s);
    cancel->setFlat(true);
    auto* ok = new QPushButton(orvo::tr(u"OK"_s), content);
    ok->setObjectName(u"timePickerOk"_s);
    ok->setStyleSheet(u"QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 8px 16px; }"_s.arg(
        ShellStyle::css(FlowStyle::buttonText()), ShellStyle::css(FlowStyle::buttonFill())));
    actions->addWidget(cancel);
    actions->addWidget(ok);
    layout->addLayout(actions);
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->close(); });
    // The time is read at the moment of the click, so it includes the last edit. Cancel closes
    // without a value instead.
    QObject::connect(ok, &QPushButton::clicked, route, [route, edit] { route->close(QVariant(edit->time())); });
    // Enter goes through the OK button, which leaves a single path that confirms the time.
    edit->onEnter = [ok] { ok->click(); };
    route->setContent(content);
    route->open();
    // The hours are ready to be typed over: "0730" then Return gives 07:30.
    edit->setFocus();
    edit->setSelectedSection(QDateTimeEdit::HourSection);
    const std::optional<QVariant> picked = co_await route->waitClosed();
    if (!picked || !picked->canConvert<QTime>()) co_return std::nullopt;
    co_return picked->toTime();
}

// Shows or hides `w` by growing or shrinking its height over `ms` (at once when motion is off).
void revealHeight(QWidget* w, bool show, int ms)
{
    // The animation is a named child of the widget, so later calls find and reuse it, and it is
    // deleted together with the widget.
    auto* animation = w->findChild<QVariantAnimation*>(u"heightReveal"_s, Qt::FindDirectChildrenOnly);
    // Asks where the widget is heading, not just whether it is visible: one that is still
    // shrinking towards 0 counts as hidden. A call to show it then turns the movement round, while
    // a second call to hide it returns at once.
    const bool shown = !w->isHidden() && !(animation && animation->state() == QAbstractAnimation::Running &&
                                           animation->endValue().toInt() == 0);
    if (shown == show) return;
    const int duration = Motion::duration(ms);
    if (animation) animation->stop();
    // With motion off or the parent not on screen there is nothing to animate. The height limit is
    // lifted as well, since a stopped run may have left it at a small value that would clip the
    // widget.
    if (duration <= 0 || !w->parentWidget() || !w->parentWidget()->isVisible()) {
        w->setMaximumHeight(QWIDGETSIZE_MAX);
        w->setVisible(show);
        return;
    }
    if (!animation) {
        animation = new QVariantAnimation(w);
        animation->setObjectName(u"heightReveal"_s);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        QObject::connect(animation, &QVariantAnimation::valueChanged, w, [w](const QVariant& v) { w->setMaximumHeight(v.toInt()); });
    }
    // Each run connects its own finished handler, which remembers that run's direction. Without
    // this disconnect, a widget that was hidden once would be hidden again at the end of its next
    // reveal.
    QObject::disconnect(animation, &QVariantAnimation::finished, nullptr, nullptr);
    // Widgets with wrapping content are measured at the parent's width; the others use their size
    // hint.
    const int full = w->hasHeightForWidth() ? w->heightForWidth(w->parentWidget()->width()) : w->sizeHint().height();
    // Starts from the present height, so a reversal does not jump: a hide interrupted at 40 of 100
    // grows from 40 to 100.
    const int from = w->isHidden() ? 0 : w->height();
    // The widget has to be visible before it grows, as a hidden one takes no room in the layout.
    if (show) w->show();
    animation->setDuration(duration);
    animation->setStartValue(from);
    animation->setEndValue(show ? full : 0);
    QObject::connect(animation, &QVariantAnimation::finished, w, [w, show] {
        // The limit served only the animation. Lifting it lets the widget follow its content
        // again, and the next reveal start unclipped.
        w->setMaximumHeight(QWIDGETSIZE_MAX);
        if (!show) w->hide();
    });
    animation->start();
}

EventDatesPicker::DayAsker& dayAsker()
{
    // Shared by all pickers and created on first use. While it is empty, addDay() opens the
    // built-in calendar; timeAsker() works the same way for editTime().
    static EventDatesPicker::DayAsker asker;
    return asker;
}

EventDatesPicker::TimeAsker& timeAsker()
{
    static EventDatesPicker::TimeAsker asker;
    return asker;
}

QPushButton* timeButton(const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(MaterialIcon::icon(u"edit"_s, FlowStyle::mutedText(), 16));
    // Reversing the direction places the icon after the text instead of before it.
    b->setLayoutDirection(Qt::RightToLeft);
    b->setFont(FlowStyle::font(TypeSize::body, QFont::DemiBold));
    b->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: 1px solid %2; border-radius: 8px;"
                     " padding: 8px 12px; text-align: left; }"_s.arg(ShellStyle::css(FlowStyle::strongText()),
                                                                        ShellStyle::css(FlowStyle::neutralBorder())));
    return b;
}

}  // namespace

// ---- HourCard ----------------------------------------------------------------------------------

HourCard::HourCard(const QString& icon, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), animation_(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", 12);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // share_ is how far the card is marked, from 0 to 1. The animation only moves this number, and
    // paintEvent() derives colours from it.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        share_ = v.toDouble();
        update();
    });
}

void HourCard::setTexts(const QString& label, const QString& detail)
{
    label_ = label;
    detail_ = detail;
    // The texts are painted by hand and never set on the button, so assistive tools learn them
    // from here.
    setAccessibleName(label + u", "_s + detail);
    update();
}

void HourCard::setMarked(bool marked)
{
    if (marked_ == marked) return;
    marked_ = marked;
    animation_->stop();
    const int ms = Motion::duration(FlowChip::kChangeMs);
    // A card that is not on screen, or one with motion off, takes its final look directly.
    if (ms <= 0 || !isVisible()) {
        share_ = marked ? 1.0 : 0.0;
        update();
        return;
    }
    animation_->setDuration(ms);
    // Begins at the share reached so far, so marking and unmarking in quick succession does not
    // make the tint jump.
    animation_->setStartValue(share_);
    animation_->setEndValue(marked ? 1.0 : 0.0);
    animation_->start();
}

QSize HourCard::sizeHint() const
{
    return {160, 64};
}

void HourCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green = FlowStyle::green();
    const double t = share_;
    // The border width follows marked_ at once, whereas the colours follow the animated share: the
    // outline and icon turn green past 0.5, and the tint grows evenly, for instance to an alpha of
    // 0.06 at half way.
    const qreal border = marked_ ? 1.5 : 1.0;
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    p.setPen(QPen(t > 0.5 ? green : FlowStyle::neutralBorder(), border));
    p.setBrush(FlowStyle::background());
    p.drawRoundedRect(box, 12, 12);
    if (t > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(ShellStyle::withAlpha(green, 0.12 * t));
        p.drawRoundedRect(box, 12, 12);
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRectF icon(12, (height() - 22) / 2.0, 22, 22);
    // Mirrored by hand for right-to-left: in a card 160 wide the icon starts at 126 instead of 12.
    if (rtl) icon.moveLeft(width() - 12 - 22);
    MaterialIcon::paint(p, icon, icon_, t > 0.5 ? green : FlowStyle::mutedText());
    const int x = 12 + 22 + 10;
    // Text begins at 44, after margin, icon and gap. At a width of 160 it gets 104, and in
    // right-to-left runs from 12 to 116, which leaves the same gap of 10 before the icon. Label
    // and detail share this rectangle, one at its top and one at its bottom.
    QRect text(rtl ? 12 : x, 10, width() - x - 12, height() - 20);
    // The side is already chosen here. AlignAbsolute keeps Qt from swapping left and right a
    // second time.
    const Qt::Alignment align = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    QFont labelFont = FlowStyle::font(TypeSize::label, marked_ ? QFont::Bold : QFont::DemiBold);
    p.setFont(labelFont);
    p.setPen(FlowStyle::strongText());
    TextFit::draw(p, text, align | Qt::AlignTop, TextFit::elided(QFontMetrics(labelFont), label_, text.width()));
    QFont detailFont = FlowStyle::font(TypeSize::caption);
    p.setFont(detailFont);
    p.setPen(FlowStyle::mutedText());
    TextFit::draw(p, text, align | Qt::AlignBottom, TextFit::elided(QFontMetrics(detailFont), detail_, text.width()));
}

// ---- EventDatesPicker --------------------------------------------------------------------------

void EventDatesPicker::setDayAsker(DayAsker asker)
{
    // Takes effect for all pickers, including ones already open, at their next request for a day.
    // Passing an empty function brings the built-in calendar back.
    dayAsker() = std::move(asker);
}

void EventDatesPicker::setTimeAsker(TimeAsker asker)
{
    timeAsker() = std::move(asker);
}

EventDatesPicker::EventDatesPicker(QList<QDate> days, QString kind, std::optional<QString> engagementType, bool oneDay,
                                   std::optional<TimeWindow> window, OnChange onChange, QWidget* parent)
    : QWidget(parent), state_(days, window, oneDay), kind_(std::move(kind)), engagementType_(std::move(engagementType)),
      onChange_(std::move(onChange)), ownerDays_(days), ownerWindow_(window)
{
    setObjectName(u"eventDatesPicker"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    title_ = stepHeading(QString(), this);
    subtitle_ = stepNote(QString(), this);
    column->addWidget(title_);
    column->addWidget(subtitle_);

    chipsBox_ = new QWidget(this);
    chips_ = new FlowLayout(chipsBox_, 8, 8);
    add_ = new QPushButton(chipsBox_);
    add_->setObjectName(u"datesAdd"_s);
    add_->setCursor(Qt::PointingHandCursor);
    add_->setIcon(MaterialIcon::icon(u"event"_s, FlowStyle::green(), 18));
    add_->setFont(FlowStyle::font(TypeSize::label, QFont::DemiBold));
    add_->setStyleSheet(FlowStyle::addButtonStyleSheet(14, u"6px 14px"_s));
    add_->setProperty("focusRadius", 14);
    connect(add_, &QPushButton::clicked, this, [this] { fireAndForget(addDay(), u"dates picker"_s); });
    column->addWidget(chipsBox_);

    hours_ = new QWidget(this);
    auto* hoursColumn = new QVBoxLayout(hours_);
    hoursColumn->setContentsMargins(0, 4, 0, 0);
    hoursColumn->setSpacing(10);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    const QList<TimePreset>& presets = timePresets();
    // Four cards fill a grid of two by two: index 2 lands in row 1, column 0. Indexes that have a
    // preset become preset cards, and one beyond the list becomes the card for other hours.
    for (int i = 0; i < 4; ++i) {
        auto* card = new HourCard(i < presets.size() ? presets.at(i).icon : u"schedule"_s, hours_);
        card->setObjectName(i < presets.size() ? u"hourPreset"_s : u"hourOther"_s);
        grid->addWidget(card, i / 2, i % 2);
        cards_ << card;
        // Only the index is captured and the preset is looked up again on the click. Both branches
        // change just the state; report() then updates the cards and the owner.
        connect(card, &QAbstractButton::clicked, this, [this, i] {
            if (i < timePresets().size()) state_.choosePreset(timePresets().at(i).window);
            else state_.chooseOtherHours();
            report();
        });
    }
    hoursColumn->addLayout(grid);
    free_ = new QWidget(hours_);
    auto* freeColumn = new QVBoxLayout(free_);
    freeColumn->setContentsMargins(0, 0, 0, 0);
    auto* freeRow = new QHBoxLayout;
    start_ = timeButton(u"hourStart"_s, free_);
    end_ = timeButton(u"hourEnd"_s, free_);
    freeRow->addWidget(start_);
    freeRow->addWidget(end_);
    freeColumn->addLayout(freeRow);
    warning_ = new QLabel(free_);
    warning_->setObjectName(u"hoursWarning"_s);
    warning_->setWordWrap(true);
    warning_->setFont(FlowStyle::font(TypeSize::label));
    warning_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::tokens().accent)));
    freeColumn->addWidget(warning_);
    hoursColumn->addWidget(free_);
    connect(start_, &QPushButton::clicked, this, [this] { fireAndForget(editTime(true), u"dates picker"_s); });
    connect(end_, &QPushButton::clicked, this, [this] { fireAndForget(editTime(false), u"dates picker"_s); });
    column->addWidget(hours_);

    preview_ = new QWidget(this);
    preview_->setObjectName(u"datesPreview"_s);
    preview_->setAttribute(Qt::WA_StyledBackground);
    // The rule names this widget by its id, so the labels inside do not get a border too.
    preview_->setStyleSheet(u"#datesPreview { border: 1px solid %1; border-radius: 12px; }"_s.arg(
        ShellStyle::css(FlowStyle::neutralBorder())));
    auto* previewColumn = new QVBoxLayout(preview_);
    previewColumn->setContentsMargins(12, 10, 12, 10);
    previewColumn->setSpacing(6);
    auto* headingRow = new QHBoxLayout;
    auto* busy = new QLabel(preview_);
    busy->setPixmap(MaterialIcon::pixmap(u"event_busy"_s, FlowStyle::mutedText(), 18, devicePixelRatioF()));
    headingRow->addWidget(busy);
    previewHeading_ = new QLabel(preview_);
    previewHeading_->setFont(FlowStyle::font(TypeSize::label, QFont::Bold));
    previewHeading_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
    headingRow->addWidget(previewHeading_, 1);
    previewColumn->addLayout(headingRow);
    previewRows_ = new QVBoxLayout;
    previewRows_->setSpacing(4);
    previewColumn->addLayout(previewRows_);
    column->addWidget(preview_);
    // Fills in the texts and chips for the starting state. The owner is not told, since the values
    // came from it.
    rebuild();
}

void EventDatesPicker::setFromOwner(const QList<QDate>& days, const std::optional<TimeWindow>& window)
{
    // Needs both the values the owner gave last time and the new ones, so ownerDays_ and
    // ownerWindow_ may be overwritten only after this call.
    state_.takeFromOwner(ownerDays_, days, ownerWindow_, window);
    ownerDays_ = days;
    ownerWindow_ = window;
    // Redraws without report(): calling onChange_ here would send the owner's own values back to
    // it and could start a loop.
    rebuild();
}

void EventDatesPicker::report()
{
    // The picker is redrawn before the owner hears of the change, so a callback that looks at it
    // finds the new state.
    rebuild();
    if (onChange_) onChange_(state_.days(), state_.window());
}

QCoro::Task<void> EventDatesPicker::addDay()
{
    // The picker can be destroyed while the dialog is open. The guarded pointer turns null then,
    // and no member may be touched after the wait until it has been checked.
    QPointer<EventDatesPicker> self(this);
    const bool first = state_.days().isEmpty();
    std::optional<QDate> day;
    // An installed asker takes the place of the calendar dialog. Either way, an empty result means
    // that nothing was chosen.
    if (dayAsker()) day = co_await dayAsker()(this, first);
    else day = co_await askDayInCalendar(this, first, engagementType_);
    if (!self || !day) co_return;
    // When the state does not take the day, nothing has changed and the owner is not notified.
    if (!state_.add(*day)) co_return;
    report();
}

QCoro::Task<void> EventDatesPicker::editTime(bool start)
{
    QPointer<EventDatesPicker> self(this);
    // With no window set yet, the dialog starts from the state's default hours rather than from an
    // empty time.
    const TimeWindow base = state_.window().value_or(state_.defaultWindow());
    const QString help = start ? orvo::tr(u"Start time"_s) : orvo::tr(u"End time"_s);
    const QTime initial = start ? base.start() : base.end();
    std::optional<QTime> picked;
    if (timeAsker()) picked = co_await timeAsker()(this, initial, help);
    else picked = co_await askTimeInDialog(this, initial, help);
    if (!self || !picked) co_return;
    if (start) state_.setStart(*picked);
    else state_.setEnd(*picked);
    report();
}

void EventDatesPicker::rebuild()
{
    // Brings the widgets in line with state_. It runs after each change and on a language change,
    // so it must work when repeated and must not call report(), which would lead straight back
    // here.
    const bool one = state_.oneDay();
    title_->setText(one ? orvo::tr(u"When"_s) : orvo::tr(u"Event days"_s));
    subtitle_->setText(one ? orvo::tr(u"Pick the day and the half of it."_s)
                           : orvo::tr(u"The same event can run on days that are not next to each other."_s));
    // Day chips, then the add button.
    for (FlowChip* chip : dayChips_) {
        // Removing a day calls report() from within the chip's own handler, so that chip is still
        // in use at this point. deleteLater() puts its end off until control is back in the event
        // loop.
        chips_->removeWidget(chip);
        chip->deleteLater();
    }
    dayChips_.clear();
    // Taken out and added again below the loop, so that the button stays behind the last chip.
    chips_->removeWidget(add_);
    for (const QDate& day : state_.days()) {
        auto* chip = new FlowChip(dayText(day), u"event"_s, FlowChip::Look::removable, chipsBox_);
        chip->setObjectName(u"dayChip"_s);
        chip->setProperty("day", day);
        // The day is copied into the handler and removed by value, so the handler does not depend
        // on the chip's position in the list.
        chip->setOnRemove([this, day] {
            state_.remove(day);
            report();
        });
        chips_->addWidget(chip);
        dayChips_ << chip;
    }
    add_->setText(state_.days().isEmpty() ? orvo::tr(u"Pick a day"_s) : orvo::tr(u"Add a day"_s));
    chips_->addWidget(add_);
    add_->setVisible(state_.canAdd());

    // Hours.
    hours_->setVisible(!state_.days().isEmpty());
    const QList<TimePreset>& presets = timePresets();
    const std::optional<int> marked = state_.markedPreset();
    for (int i = 0; i < cards_.size(); ++i) {
        if (i < presets.size()) {
            cards_[i]->setTexts(presets.at(i).label(), windowText(presets.at(i).window));
            // marked is optional: when it is empty it equals no index, and no preset card is
            // marked.
            cards_[i]->setMarked(marked == i);
        } else {
            // The card shows actual hours only while free hours are in use. With a preset chosen
            // it keeps its prompt, although a window is set.
            const bool showWindow = state_.freeHours() && state_.window();
            cards_[i]->setTexts(orvo::tr(u"Other hours"_s),
                                showWindow ? windowText(*state_.window()) : orvo::tr(u"Set start and end"_s));
            cards_[i]->setMarked(state_.freeHours());
        }
    }
    // Both parts are needed: the buttons below read the window, which must not be done while it is
    // empty.
    const bool free = state_.freeHours() && state_.window();
    revealHeight(free_, free, kFreeHoursRevealMs);
    if (free) {
        start_->setText(orvo::tr(u"Starts"_s) + u"  "_s + state_.window()->startText());
        end_->setText(orvo::tr(u"Ends"_s) + u"  "_s + state_.window()->endText());
        const bool outside = state_.window()->outsideBusinessHours();
        warning_->setVisible(outside);
        // The two times are plain text here, while the test itself is in outsideBusinessHours().
        // Changing the limits means changing both places.
        if (outside) warning_->setText(trArgs(u"Outside %s-%s. It still works, the team just needs to know."_s, {u"08:00"_s, u"19:00"_s}));
    }

    // Blocked days.
    const QString type = engagementType_.value_or(QString());
    const bool shown = state_.previewShown(type, kind_);
    revealHeight(preview_, shown, kPreviewRevealMs);
    // takeAt() hands over the layout item but not the label in it, so the two are deleted
    // separately. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = previewRows_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    if (shown) {
        const QList<OccupiedDay> blocked = state_.blockedDays(type, kind_);
        previewHeading_->setText(trArgs(u"This will block %s day(s)"_s, {int(blocked.size())}));
        for (const OccupiedDay& d : blocked) {
            auto* row = new QLabel(preview_);
            row->setObjectName(u"previewRow"_s);
            // A day that has several roles gets the green dot as long as one of them is the event;
            // the rest get the accent colour.
            const QColor dot = d.roles.contains(DayRole::event) ? FlowStyle::green() : FlowStyle::tokens().accent;
            row->setTextFormat(Qt::RichText);
            // The label is read as HTML, hence the escaping of day and role texts. All four values
            // go into one arg() call, so a percent sign within one of them is not taken for a
            // placeholder.
            row->setText(u"<span style=\"color:%1\">&#9679;</span>&nbsp; %2 &nbsp;<span style=\"color:%3\">%4</span>"_s.arg(
                dot.name(), dayText(d.day.date()).toHtmlEscaped(), ShellStyle::css(FlowStyle::mutedText()),
                orvo::tr(roleLabels(d.roles)).toHtmlEscaped()));
            // Keeps the row without markup, for previewRows() to read back.
            row->setProperty("plain", dayText(d.day.date()) + u" — "_s + orvo::tr(roleLabels(d.roles)));
            row->setFont(FlowStyle::font(TypeSize::label));
            row->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
            previewRows_->addWidget(row);
        }
    }
    updateGeometry();
}

QStringList EventDatesPicker::previewRows() const
{
    QStringList out;
    // isHidden() looks at the widget's own flag, so the rows are returned even if the picker
    // itself is not on screen.
    if (preview_->isHidden()) return out;
    for (int i = 0; i < previewRows_->count(); ++i)
        if (QWidget* w = previewRows_->itemAt(i)->widget()) out << w->property("plain").toString();
    return out;
}

QString EventDatesPicker::previewHeading() const
{
    return preview_->isHidden() ? QString() : previewHeading_->text();
}

void EventDatesPicker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Labels, chips and preview hold translated text that was set once, so they are built anew.
    // The choice is unchanged and the owner is not called.
    if (event->type() == QEvent::LanguageChange) rebuild();
}

// ---- CalendarSheet -----------------------------------------------------------------------------

CalendarSheet::CalendarSheet(bool firstDay, const std::optional<QString>& engagementType, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"calendarSheet"_s);
    // A QWidget subclass needs this attribute for its style sheet background to be painted.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#calendarSheet { background: %1; border-radius: 20px; }"_s.arg(ShellStyle::css(FlowStyle::background())));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 12);
    auto* header = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* title = stepHeading(firstDay ? orvo::tr(u"Pick a day"_s) : orvo::tr(u"Add another day"_s), this);
    title->setFont(FlowStyle::font(TypeSize::title, QFont::Bold));
    texts->addWidget(title);
    auto* line = stepNote(orvo::tr(u"Only days that are still open can be picked."_s), this);
    // Caps the note at two lines plus a little slack: a line spacing of 18 gives 38. The height
    // saved goes to the calendar.
    line->setMaximumHeight(QFontMetrics(line->font()).lineSpacing() * 2 + 2);
    texts->addWidget(line);
    header->addLayout(texts, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(u"calendarSheetClose"_s);
    close->setAutoRaise(true);
    close->setToolTip(orvo::tr(u"Close"_s));
    close->setAccessibleName(orvo::tr(u"Close"_s));
    close->setIcon(MaterialIcon::icon(u"close"_s, FlowStyle::strongText(), 20));
    // Closes without a value, which askDayInCalendar() reports as nullopt.
    connect(close, &QToolButton::clicked, this, [this] { closePanel(this); });
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);
    QVariantMap context;
    // Without an engagement type the calendar is asked for as if for an ORVO_VISIT, so the key is
    // present in either case.
    context.insert(u"engagementType"_s, engagementType.value_or(u"ORVO_VISIT"_s));
    for (const PartFactory& factory : Registry::instance().parts(QString(booking_flow_parts::kDatesPicker))) {
        // The first factory that returns a widget supplies the calendar, and the loop stops there;
        // with none, the sheet shows only its header. The part is known just as a QWidget, so its
        // signal is connected by name: it has to declare dayPicked(QDate), and a mismatch shows up
        // only at run time.
        QWidget* part = factory(context, this);
        if (!part) continue;
        // A tapped day closes the sheet with it.
        connect(part, SIGNAL(dayPicked(QDate)), this, SLOT(pick(QDate)));
        column->addWidget(part, 1);
        break;
    }
    setMinimumSize(320, 420);
}

QSize CalendarSheet::sizeHint() const
{
    // Asks for as much height as it can get, which leaves the real limit to the route's maximum
    // height factor.
    return {QWidget::sizeHint().width(), QWIDGETSIZE_MAX};
}

void CalendarSheet::pick(const QDate& day)
{
    // The day travels as the panel's result in a QVariant, and askDayInCalendar() unpacks it after
    // its wait.
    closePanel(this, QVariant(day));
}

}  // namespace orvo
