/*
 * Moves a booking to another day and time in two steps. A day picked in the embedded part goes
 * through pickDay to loadDay, which fetches that day's periods and opens a second panel with them.
 * A time confirmed there goes through confirmPeriod to move, which writes the change and emits
 * rescheduled when it succeeded or may have. The steps share day_, picker_ and the overlay that
 * covers the drawer during a request. Both coroutines check that the drawer still exists after
 * their request, before they touch it again.
 */
#include "bookings/ui/reschedule_drawer.h"

#include "bookings/booking_parts.h"
#include "bookings/booking_writes.h"
#include "bookings/bookings_api.h"
#include "bookings/ui/part_host.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/machine_date.h"
#include "shell/registry.h"
#include "ui/adaptive_panel.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// The type name used for both parts and for the availability request; a booking without a type
// counts as ORVO_VISIT, so they agree on it.
QString typeOf(const Booking& booking)
{
    return booking.engagementType ? enumName(*booking.engagementType) : u"ORVO_VISIT"_s;
}
}  // namespace

QString RescheduleDrawer::subtitleFor(const Booking& booking)
{
    if (!booking.engagementType) return u"ORVO_VISIT"_s;
    switch (*booking.engagementType) {
    case EngagementType::ORVO_VISIT: return orvo::tr(u"Orvo Visit (2-4h)"_s);
    case EngagementType::INNOVATION_EXCHANGE: return orvo::tr(u"Innovation Exchange (7h)"_s);
    case EngagementType::HACKATHON: return orvo::tr(u"Hackathon (full day)"_s);
    }
    // Reached only by a value that matches none of the cases. With no default label, compilers can
    // warn when a new type is added to the enum.
    return u"ORVO_VISIT"_s;
}

RescheduleDrawer::RescheduleDrawer(Booking booking, QWidget* parent) : QWidget(parent), booking_(std::move(booking))
{
    setObjectName(u"rescheduleDrawer"_s);
    const ThemeTokens& t = ShellStyle::tokens();
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"QWidget#rescheduleDrawer { background: %1; border-radius: 20px; }"_s.arg(ShellStyle::css(t.panel)));
    // At least 80% of the window's height, but no more than 640: a window of 700 gives 560, one of
    // 900 gives 640 instead of 720.
    if (QWidget* w = parent ? parent->window() : nullptr) setMinimumHeight(qMin(640, int(w->height() * 0.8)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    auto* header = new QHBoxLayout;
    auto* close = new QToolButton(this);
    close->setObjectName(u"rescheduleClose"_s);
    close->setAutoRaise(true);
    close->setIcon(MaterialIcon::icon(u"close"_s, t.onSurface, 22));
    close->setToolTip(orvo::tr(u"Close"_s));
    connect(close, &QToolButton::clicked, this, &RescheduleDrawer::closeRequested);
    header->addWidget(close, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(orvo::tr(u"Choose New Date"_s), this);
    title->setFont(ShellStyle::displayFont(this, TypeSize::titleLarge, QFont::Bold));
    title->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.onSurface)));
    titles->addWidget(title);
    auto* subtitle = new QLabel(orvo::tr(u"Click on an available date to reschedule"_s), this);
    subtitle->setFont(ShellStyle::font(this, TypeSize::label));
    subtitle->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    column->addLayout(header);

    const QVariantMap context{{u"engagementType"_s, typeOf(booking_)}};
    const QList<QWidget*> pickers = buildParts(booking_parts::kReschedulePicker, context, this);
    for (QWidget* picker : pickers) {
        // The part is known here only as a QWidget, so the connection is made by name at run time.
        // A part must declare exactly dayPicked(QDate); another spelling still compiles and leaves
        // the clicks without effect.
        connect(picker, SIGNAL(dayPicked(QDate)), this, SLOT(pickDay(QDate)));
        column->addWidget(picker, 1);
    }
    // With no picker to take the spare height, the stretch keeps the header at the top.
    if (pickers.isEmpty()) column->addStretch(1);

    overlay_ = new QWidget(this);
    overlay_->setObjectName(u"rescheduleOverlay"_s);
    overlay_->setAttribute(Qt::WA_StyledBackground);
    overlay_->setStyleSheet(u"QWidget#rescheduleOverlay { background: %1; border-radius: 20px; }"_s.arg(
        ShellStyle::css(ShellStyle::withAlpha(t.scrim, 0.5))));
    auto* ol = new QVBoxLayout(overlay_);
    ol->addWidget(new Spinner(overlay_, 32, 3, t.onInverseSurface), 0, Qt::AlignCenter);
    overlay_->hide();
}

// The overlay is in no layout, so its size has to follow the drawer by hand.
void RescheduleDrawer::resizeEvent(QResizeEvent*) { overlay_->setGeometry(rect()); }

void RescheduleDrawer::setOverlay(bool on)
{
    overlay_->setGeometry(rect());
    overlay_->setVisible(on);
    // Raised above the pickers so that it covers them and takes the clicks meant for them.
    if (on) overlay_->raise();
}

void RescheduleDrawer::pickDay(QDate day)
{
    if (busy() || !day.isValid()) return;
    fireAndForget(loadDay(day), u"[Reschedule] day"_s);
}

QCoro::Task<void> RescheduleDrawer::loadDay(QDate day)
{
    QPointer<RescheduleDrawer> self(this);
    loadingDay_ = true;
    setOverlay(true);
    QJsonArray periods;
    // Stays null unless the request throws. The text is carried out of the catch block so that
    // success and failure both pass the check of self first.
    QString failure;
    try {
        const QJsonObject reply =
            co_await bookings_api::getDayAvailability(ApiService::instance(), MachineDate::date(day), typeOf(booking_));
        // A reply without an "allPeriods" array gives an empty list, which ends in the "No time
        // slots" warning and not in an error.
        periods = reply.value(u"allPeriods"_s).toArray();
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!self) co_return;
    loadingDay_ = false;
    setOverlay(false);
    if (!failure.isNull()) {
        ToastNotification::show(this, orvo::trArgs(u"Error loading availability: %s"_s, {failure}), ToastType::error);
        co_return;
    }
    if (periods.isEmpty()) {
        ToastNotification::show(this, orvo::tr(u"No time slots available for this date"_s), ToastType::warning);
        co_return;
    }
    // Kept only once the day has periods to offer; move() reads it later as the target date.
    day_ = day;
    const QVariantMap context{{u"date"_s, day},
                              {u"allPeriods"_s, periods},
                              {u"subtitle"_s, subtitleFor(booking_)},
                              {u"engagementType"_s, typeOf(booking_)},
                              {u"dark"_s, ShellStyle::isDark()}};
    PanelOptions options;
    options.backgroundColor = QColor(Qt::transparent);
    options.isDismissible = true;
    // Captures the guarded pointer and a copy of the context, so building the panel does not
    // depend on the drawer: if it is gone, the picker is returned unconnected.
    const auto build = [self, context](QWidget* parent) -> QWidget* {
        const QList<QWidget*> parts = buildParts(booking_parts::kReschedulePeriods, context, parent);
        if (parts.isEmpty()) return nullptr;
        QWidget* picker = parts.first();
        if (self) {
            self->picker_ = picker;
            QObject::connect(picker, SIGNAL(confirmed(QTime,int)), self, SLOT(confirmPeriod(QTime,int)));
            QObject::connect(picker, SIGNAL(closed()), self, SLOT(closePicker()));
        }
        return picker;
    };
    // With no part registered, build could only return null, so no panel is opened.
    if (Registry::instance().parts(QString(booking_parts::kReschedulePeriods)).isEmpty()) co_return;
    // Nothing follows this wait, so the drawer may be destroyed while the panel is open.
    co_await showAdaptivePanel(this, build, options);
}

void RescheduleDrawer::closePicker()
{
    if (picker_) closePanel(picker_);
}

// The signal's second argument is ignored: move() sends the booking's own duration. While a move
// is running, a second confirmation is dropped.
void RescheduleDrawer::confirmPeriod(QTime start, int)
{
    if (moving_ || !start.isValid()) return;
    fireAndForget(move(start), u"[Reschedule] move"_s);
}

QCoro::Task<void> RescheduleDrawer::move(QTime start)
{
    QPointer<RescheduleDrawer> self(this);
    moving_ = true;
    setOverlay(true);
    const WriteResult result =
        co_await booking_writes::userReschedule(ApiService::instance(), booking_.id, MachineDate::date(day_),
                                                start.toString(u"HH:mm"_s), enumName(booking_.duration));
    if (!self) co_return;
    setOverlay(false);
    if (result.failed()) {
        // Cleared only on failure, where the picker also stays open for another try. In the other
        // outcomes it stays set, so a late confirmation cannot start a second move.
        moving_ = false;
        ToastNotification::show(this, orvo::trArgs(u"Error rescheduling booking: %s"_s, {result.message}), ToastType::error);
        co_return;
    }
    if (result.unsure()) {
        // It may have been moved: the drawer closes and the booking, read again, shows its date.
        ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
        if (picker_) closePanel(picker_);
        emit rescheduled();
        co_return;
    }
    ToastNotification::show(this, orvo::tr(u"Booking rescheduled successfully! Status changed to Under Review."_s),
                            ToastType::success);
    if (picker_) closePanel(picker_);
    // Emitted last, after the picker is closed, so no member is used once a receiver has reacted,
    // even if it deletes the drawer.
    emit rescheduled();
}

}  // namespace orvo
