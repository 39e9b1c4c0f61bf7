#include "rooms/ui/rooms_screen.h"
#include "booking_flow/booking_flow_parts.h"

#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "core/service_clock.h"
#include "notifications/realtime_service.h"
#include "rooms/room_writes.h"
#include "rooms/rooms_api.h"
#include "rooms/ui/room_booking_form.h"
#include "rooms/ui/room_card.h"
#include "rooms/ui/rooms_flow_header.h"
#include "rooms/ui/room_day_sheet.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/adaptive_panel.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
QCoro::Task<void> openPanel(QWidget* context, ContentBuilder build, PanelOptions options)
{
    co_await showAdaptivePanel(context, std::move(build), std::move(options));
}

// The booking flow's celebration in the form's place: the panel can no longer be dismissed or
// dragged, and it closes once the celebration has played. Nothing when the flow supplies none or
// no window is there.
QCoro::Task<void> celebrateInPlaceOf(QPointer<QWidget> form)
{
    const QList<PartFactory> parts = Registry::instance().parts(QString(booking_flow_parts::kCelebration));
    if (parts.isEmpty() || !form || !NavigationService::instance().context())
        co_return;
    if (PanelRoute* route = PanelRoute::of(form)) {
        route->setDismissible(false);
        route->setEnableDrag(false);
        route->setEscapeAllowed([] { return false; });
    }
    PanelOptions options;
    options.replace = true;
    options.isDismissible = false;
    options.enableDrag = false;
    options.stepId = u"celebration"_s;
    const PartFactory part = parts.first();
    const ContentBuilder build = [part](QWidget* parent) { return part(QVariant(), parent); };
    co_await showAdaptivePanel(form, build, options);
}

// One day of the week strip, painted: the weekday's abbreviation in small type over the day of
// the month in large bold type. The selected day is filled with the inverse of the background
// (white on the dark theme, black on the light one), today alone carries a thin outline, and a day
// that cannot be chosen is faint.
class DayButton : public QToolButton {
public:
    explicit DayButton(QWidget* parent) : QToolButton(parent) {}

    void setDay(const QString& weekday, int day, const room_rules::DayCell& cell)
    {
        weekday_ = weekday;
        day_ = LocalFormat::number(day);
        cell_ = cell;
        setText(weekday + u" "_s + day_);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ThemeTokens& t = ShellStyle::tokens();
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        const bool filled = cell_.selected && !cell_.disabled;
        if (filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.onSurface);
            p.drawRoundedRect(box, 10, 10);
        } else if (cell_.today) {
            p.setPen(QPen(ShellStyle::mutedColor(), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        }
        p.setOpacity(cell_.opacity);
        p.setPen(filled ? t.background : t.onSurface);
        const QFont small = ShellStyle::font(this, TypeSize::caption, QFont::DemiBold);
        const QFont large = ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold);
        const qreal smallHeight = QFontMetricsF(small).height();
        const qreal largeHeight = QFontMetricsF(large).height();
        const qreal top = box.center().y() - (smallHeight + largeHeight) / 2;
        p.setFont(small);
        TextFit::draw(p, QRectF(box.left(), top, box.width(), smallHeight), Qt::AlignCenter, weekday_);
        p.setFont(large);
        p.drawText(QRectF(box.left(), top + smallHeight, box.width(), largeHeight), Qt::AlignCenter, day_);
    }

private:
    QString weekday_;
    QString day_;
    room_rules::DayCell cell_;
};

// The body under the strip: rooms, a spinner or a notice. Its height never follows its width (the
// notices' wrapped lines would otherwise let a panel around the screen shrink to the notice and
// jump as the day changes); it takes the height the screen asks for.
class RoomsBody : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;
    bool hasHeightForWidth() const override { return false; }
};

PanelOptions stepOptions(bool holdsInput = false)
{
    PanelOptions options;
    options.replace = true;
    options.desktopMaxWidth = 560;
    options.holdsInput = holdsInput;
    return options;
}

QWidget* notice(QWidget* parent, const QString& icon, const QString& title, const QString& text, QLabel** textLabel = nullptr)
{
    auto* page = new QWidget(parent);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(24, 40, 24, 40);
    v->setSpacing(8);
    v->addStretch(1);
    auto* i = new QLabel(page);
    i->setPixmap(MaterialIcon::pixmap(icon, ShellStyle::mutedColor(), 48, page->devicePixelRatioF()));
    i->setAlignment(Qt::AlignCenter);
    v->addWidget(i);
    auto* t = new QLabel(title, page);
    t->setObjectName(u"noticeTitle"_s);
    t->setAlignment(Qt::AlignCenter);
    t->setFont(ShellStyle::font(page, TypeSize::title, QFont::DemiBold));
    v->addWidget(t);
    auto* s = new QLabel(text, page);
    s->setTextFormat(Qt::PlainText);  // the backend's own words on a failed load
    s->setObjectName(u"noticeText"_s);
    s->setAlignment(Qt::AlignCenter);
    s->setWordWrap(true);
    s->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::mutedColor().name()));
    v->addWidget(s);
    if (textLabel)
        *textLabel = s;
    v->addStretch(1);
    return page;
}
}  // namespace

RoomsScreen::RoomsScreen(bool inFlow, QWidget* parent) : QWidget(parent), inFlow_(inFlow), selected_(today())
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { reload(false); });
    setObjectName(u"roomsScreen"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    auto* top = new QHBoxLayout;
    month_ = new QLabel(this);
    month_->setObjectName(u"roomsMonth"_s);
    month_->setFont(ShellStyle::font(this, TypeSize::title, QFont::DemiBold));
    month_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    top->addWidget(month_, 1);
    todayButton_ = new QPushButton(MaterialIcon::icon(u"today"_s, ShellStyle::strongColor(), 18), orvo::tr(u"Today"_s), this);
    todayButton_->setObjectName(u"roomsToday"_s);
    todayButton_->setCursor(Qt::PointingHandCursor);
    // Outlined: the icon and the label in the strong colour on the screen's own background.
    todayButton_->setStyleSheet(u"QPushButton#roomsToday { background: transparent; color: %1; border: 1px solid %2;"
                                u" border-radius: 8px; padding: 6px 12px; }"
                                u"QPushButton#roomsToday:disabled { color: %3; border-color: %4; }"_s.arg(
                                    ShellStyle::css(ShellStyle::strongColor()), ShellStyle::css(ShellStyle::tokens().outline),
                                    ShellStyle::css(ShellStyle::mutedColor()), ShellStyle::css(ShellStyle::separatorColor())));
    connect(todayButton_, &QPushButton::clicked, this, [this] { selectDate(today()); });
    top->addWidget(todayButton_);
    column->addLayout(top);

    // The strip also follows a horizontal swipe: a sideways scroll of a touchpad or a tilt wheel
    // over it, or a drag across its days; towards the left is the next week.
    weekStrip_ = new QWidget(this);
    weekStrip_->setObjectName(u"roomsWeekStrip"_s);
    weekStrip_->installEventFilter(this);
    auto* strip = new QHBoxLayout(weekStrip_);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(4);
    auto chevron = [this](const QString& icon, const QString& tip, const QString& name, int delta) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setIcon(MaterialIcon::icon(icon, ShellStyle::strongColor(), 24));
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setAutoRaise(true);
        b->setMinimumSize(44, 44);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QToolButton::clicked, this, [this, delta] { changeWeek(delta); });
        return b;
    };
    strip->addWidget(chevron(u"chevron_left"_s, orvo::tr(u"Previous week"_s), u"roomsPreviousWeek"_s, -1));
    for (int i = 0; i < 7; ++i) {
        auto* day = new DayButton(this);
        day->setObjectName(u"roomsDay%1"_s.arg(i));
        day->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        day->setMinimumHeight(54);
        day->setCursor(Qt::PointingHandCursor);
        connect(day, &QToolButton::clicked, this, [this, i] {
            const QDate date = room_rules::weekDates(today(), weekOffset_).at(i);
            if (!room_rules::dayCell(date, selected_, today()).disabled)
                selectDate(date);
        });
        day->installEventFilter(this);
        days_[size_t(i)] = day;
        strip->addWidget(day, 1);
    }
    strip->addWidget(chevron(u"chevron_right"_s, orvo::tr(u"Next week"_s), u"roomsNextWeek"_s, 1));
    column->addWidget(weekStrip_);

    body_ = new RoomsBody(this);
    weekendPage_ = notice(body_, u"weekend"_s, orvo::tr(u"No bookings on weekends"_s), orvo::tr(u"Room bookings are available Monday to Friday"_s));
    weekendPage_->setObjectName(u"roomsWeekend"_s);
    spinnerPage_ = new QWidget(body_);
    spinnerPage_->setObjectName(u"roomsLoading"_s);
    auto* sl = new QVBoxLayout(spinnerPage_);
    sl->addStretch(1);
    sl->addWidget(new Spinner(spinnerPage_, 32), 0, Qt::AlignCenter);
    sl->addStretch(1);
    errorPage_ = notice(body_, u"error_outline"_s, orvo::tr(u"Error loading rooms"_s), {}, &errorLabel_);
    errorPage_->setObjectName(u"roomsError"_s);
    errorLabel_->setObjectName(u"roomsErrorText"_s);
    auto* retry = new QPushButton(orvo::tr(u"Retry"_s), errorPage_);
    retry->setObjectName(u"roomsRetry"_s);
    retry->setCursor(Qt::PointingHandCursor);
    connect(retry, &QPushButton::clicked, this, [this] { reload(true); });
    auto* el = static_cast<QVBoxLayout*>(errorPage_->layout());
    el->insertWidget(el->count() - 1, retry, 0, Qt::AlignCenter);
    auto* hint = new QLabel(orvo::tr(u"Or pull down to refresh"_s), errorPage_);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFont(ShellStyle::font(errorPage_, TypeSize::label));
    hint->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::mutedColor().name()));
    el->insertWidget(el->count() - 1, hint);

    auto* scroll = new QScrollArea(body_);
    ShellStyle::noTabStop(scroll);  // its controls are the stops of Tab
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(roomsScrollStyle());
    gridPage_ = new QWidget(scroll);
    gridPage_->setObjectName(u"roomsGrid"_s);
    gridPage_->setStyleSheet(u"#roomsGrid { background: transparent; }"_s);
    grid_ = new QGridLayout(gridPage_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(12);
    int index = 0;
    for (RoomType room : RoomBooking::displayOrder()) {
        auto* card = new RoomCard(room, [this, room] { showRoomDetail(room, this); }, gridPage_);
        grid_->addWidget(card, index / 2, index % 2);
        cards_.append(card);
        ++index;
    }
    grid_->setRowStretch(2, 1);
    scroll->setWidget(gridPage_);
    scroll->setObjectName(u"roomsGridScroll"_s);
    for (QWidget* page : {weekendPage_, spinnerPage_, errorPage_, static_cast<QWidget*>(scroll)})
        body_->addWidget(page);
    column->addWidget(body_, 1);

    timer_ = ServiceClock::instance().createTimer(this);
    connect(timer_, &ClockTimer::timeout, this, [this] {
        if (selected_ == today())
            reload(false);
    });
    RealtimeService::instance().addRoomBookingChangedListener(this, &RoomsScreen::onRoomBookingChanged);

    refreshStrip();
    refreshBody();
    reload(true);
    timer_->start(kRefreshMs, true);
}

RoomsScreen::~RoomsScreen() { RealtimeService::instance().removeRoomBookingChangedListener(this, &RoomsScreen::onRoomBookingChanged); }

QDate RoomsScreen::today() const { return ServiceClock::instance().now().toLocalTime().date(); }

int RoomsScreen::nowMinutes() const
{
    const QTime t = ServiceClock::instance().now().toLocalTime().time();
    return t.hour() * 60 + t.minute();
}

void RoomsScreen::reload(bool showLoading) { fireAndForget(load(showLoading), u"[Rooms] load"_s); }

QCoro::Task<void> RoomsScreen::load(bool showLoading)
{
    QPointer<RoomsScreen> self(this);
    if (showLoading)
        loading_ = true;
    error_.clear();
    refreshBody();
    const QDate date = selected_;
    const quint64 seq = ++requestSeq_;
    QString failure;
    std::optional<room_rules::SlotTable> table;
    try {
        const QJsonObject reply = co_await rooms_api::getAvailability(ApiService::instance(), MachineDate::date(date));
        QString why;
        table = room_rules::readAvailability(reply, &why);
        if (!table)
            failure = why;
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    // A reply for a day that is no longer selected, or overtaken by a newer request, is dropped.
    if (!self || seq != requestSeq_)
        co_return;
    if (table)
        table_ = *table;
    else
        error_ = failure;
    loading_ = false;
    refreshBody();
    if (openSheet_ && table)
        openSheet_->setSlots(table_.value(enumName(openSheet_->room())));
    emit loaded();
}

void RoomsScreen::selectDate(const QDate& date)
{
    selected_ = date;
    refreshStrip();
    reload(true);
}

void RoomsScreen::changeWeek(int delta)
{
    weekOffset_ += delta;
    selectDate(room_rules::firstWeekday(room_rules::weekDates(today(), weekOffset_)));
}

void RoomsScreen::refreshStrip()
{
    const QDate now = today();
    month_->setText(QLocale().toString(selected_, u"MMMM yyyy"_s));
    todayButton_->setEnabled(selected_ != now);
    const QList<QDate> week = room_rules::weekDates(now, weekOffset_);
    for (int i = 0; i < 7; ++i) {
        const QDate date = week.at(i);
        const room_rules::DayCell cell = room_rules::dayCell(date, selected_, now);
        auto* b = static_cast<DayButton*>(days_[size_t(i)]);
        b->setDay(QLocale().toString(date, u"ddd"_s).remove(u'.').toUpper(), date.day(), cell);
        b->setAccessibleName(QLocale().toString(date, QLocale::LongFormat));
        b->setProperty("disabledDay", cell.disabled);
        b->setFocusPolicy(cell.disabled ? Qt::NoFocus : Qt::StrongFocus);
        b->setCursor(cell.disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
}

void RoomsScreen::refreshBody()
{
    if (room_rules::isWeekend(selected_))
        body_->setCurrentWidget(weekendPage_);
    else if (loading_)
        body_->setCurrentWidget(spinnerPage_);
    else if (!error_.isEmpty()) {
        errorLabel_->setText(error_);
        body_->setCurrentWidget(errorPage_);
    } else {
        const bool isToday = selected_ == today();
        const int now = nowMinutes();
        for (RoomCard* card : cards_) {
            const QList<QJsonObject> booked = table_.value(enumName(card->room()));
            card->setFigures(booked, isToday && room_rules::busyAt(booked, now));
        }
        body_->setCurrentIndex(3);
    }
    // The cards keep the proportions of a photo card: wider on roomy windows.
    const int width = body_->width();
    const double ratio = width > 640 ? 1.45 : 0.95;
    const int cardHeight = std::max(170, int(((width - 12) / 2) / ratio));
    for (RoomCard* card : cards_)
        card->setFixedHeight(cardHeight);
}

bool RoomsScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == weekStrip_ && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        if (std::abs(delta.x()) <= std::abs(delta.y()))
            return false;
        // One week per notch of travel, whichever way the swipe went.
        swipeTravel_ += delta.x();
        if (std::abs(swipeTravel_) >= kSwipeNotch) {
            const int weeks = swipeTravel_ < 0 ? 1 : -1;
            swipeTravel_ = 0;
            changeWeek(weeks);
        }
        if (wheel->phase() == Qt::ScrollEnd)
            swipeTravel_ = 0;
        return true;
    }
    auto* day = qobject_cast<QToolButton*>(watched);
    if (!day || !std::count(days_.begin(), days_.end(), day))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        dragFrom_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const QPoint travel = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragFrom_;
        if (std::abs(travel.x()) >= kDragDistance && std::abs(travel.x()) > std::abs(travel.y())) {
            // A drag across the days changes the week; it picks no day.
            day->setDown(false);
            changeWeek(travel.x() < 0 ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RoomsScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() & Qt::ControlModifier))
        reload(true);
    else
        QWidget::keyPressEvent(event);
}

void RoomsScreen::onRoomBookingChanged(const QJsonObject& roomBooking)
{
    // A booking of the shown day, or one that a new schedule has just taken away from it.
    const QString shown = MachineDate::date(selected_);
    if (roomBooking.value(u"date"_s).toString() == shown || roomBooking.value(u"previousDate"_s).toString() == shown)
        reload(false);
}

void RoomsScreen::showRoomDetail(RoomType room, QWidget* context)
{
    QPointer<RoomsScreen> self(this);
    const QList<QJsonObject> booked = table_.value(enumName(room));
    const QDate date = selected_;
    const bool flow = inFlow_;
    auto build = [self, room, booked, date, flow](QWidget* context) -> QWidget* {
        std::function<void()> back;
        if (flow)
            back = [self] {
                if (self)
                    rewindPanel(self);
            };
        auto* sheet = new RoomDaySheet(
            room, booked, date,
            [self, room] {
                if (self)
                    self->showBookingForm(room);
            },
            back, flow ? trArgs(u"Step %s of %s"_s, {2, 3}) : QString(), context);
        if (self)
            self->openSheet_ = sheet;
        return sheet;
    };
    fireAndForget(openPanel(context, build, stepOptions()), u"[Rooms] day sheet"_s);
}

void RoomsScreen::showBookingForm(RoomType room)
{
    QPointer<RoomsScreen> self(this);
    const QDate date = selected_;
    const bool flow = inFlow_;
    QWidget* context = openSheet_ ? static_cast<QWidget*>(openSheet_) : this;
    auto build = [self, room, date, flow](QWidget* parent) -> QWidget* {
        // In the flow, Back brings a fresh sheet of the same room into the form's place.
        auto formHolder = std::make_shared<QPointer<QWidget>>();
        std::function<void()> back;
        if (flow)
            back = [self, room, formHolder] {
                if (self && *formHolder)
                    self->showRoomDetail(room, *formHolder);
            };
        auto submit = [self](JsonBody body, QWidget* form) -> QCoro::Task<bool> {
            if (!self)
                co_return false;
            co_return co_await self->submitBooking(std::move(body), form);
        };
        auto* form = new RoomBookingForm(room, date, submit, back, flow ? trArgs(u"Step %s of %s"_s, {3, 3}) : QString(), parent);
        *formHolder = form;
        return form;
    };
    // What is typed into the form is not thrown away by a click beside the panel, as in the
    // booking flow: Back, the close button or Esc leave it.
    fireAndForget(openPanel(context, build, stepOptions(true)), u"[Rooms] booking form"_s);
}

QCoro::Task<bool> RoomsScreen::submitBooking(JsonBody body, QWidget* form)
{
    QPointer<RoomsScreen> self(this);
    QPointer<QWidget> formGuard(form);
    const WriteResult result = co_await room_writes::create(ApiService::instance(), std::move(body));
    if (!result.done()) {
        // Unsure: the form keeps what was typed, says the booking may exist, and the day is read
        // again so that it shows whether the slot is taken.
        const QString message = result.unsure() ? result.message : trArgs(u"Failed to book room: %s"_s, {result.message});
        if (auto* f = qobject_cast<RoomBookingForm*>(formGuard.data()))
            f->showMessage(message, true);
        if (self && result.unsure())
            self->reload(true);
        co_return false;
    }
    if (self)
        self->reload(true);
    // The form was closed before the answer came (Esc, another page, a sign-out): the booking is
    // made and the day shows it, and nobody is taken to it from wherever they went meanwhile.
    if (!formGuard)
        co_return true;
    const QJsonValue id = result.reply.value(u"id"_s);
    const QString target = id.isString() && !id.toString().isEmpty()
        ? u"/app/my-bookings?roomBookingId="_s + QString::fromLatin1(QUrl::toPercentEncoding(id.toString()))
        : u"/app/my-bookings"_s;
    co_await celebrateInPlaceOf(formGuard);
    if (formGuard)
        closePanel(formGuard);
    QTimer::singleShot(0, &NavigationService::instance(), [target] { NavigationService::instance().navigateTo(target); });
    co_return true;
}

QSize RoomsScreen::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    return {hint.width(), std::max(hint.height(), kRoomsPanelHeight)};
}

int RoomsScreen::heightForWidth(int width) const
{
    const int natural = QWidget::heightForWidth(width);
    return natural < 0 ? natural : std::max(natural, kRoomsPanelHeight);
}

}  // namespace orvo
