#include "booking_flow/ui/booking_flow_pages.h"

#include "booking_flow/base_info_form.h"
#include "booking_flow/booking_flow_parts.h"
#include "booking_flow/ui/book_screen.h"
#include "booking_flow/ui/booking_created_celebration.h"
#include "booking_flow/ui/booking_flow_launch.h"
#include "bookings/booking.h"
#include "bookings/booking_parts.h"
#include "calendar/calendar_parts.h"
#include "booking_flow/ui/flow_steps.h"
#include "booking_flow/ui/panel_flow_presenter.h"
#include "booking_flow/ui/process_explainer.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "shell/registry.h"
#include "ui/style.h"

#include <QDebug>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QVariantMap>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The seed of an edit with the booking's days and hours, so that the user need not pick them again
// (a seed that already has them keeps its own).
QJsonObject withSchedule(QJsonObject seed, const QJsonObject& booking)
{
    if (seed.contains(u"date"_s) || seed.contains(u"eventDates"_s) || booking.isEmpty()) return seed;
    try {
        const JsonBody schedule = editBaseInfoSeed(Booking::fromJson(booking));
        for (const QString& key : {u"date"_s, u"eventDates"_s, u"startTime"_s, u"endTime"_s})
            if (schedule.contains(key)) seed.insert(key, schedule.value(key));
    } catch (const std::exception& e) {
        qWarning().noquote() << "[edit] booking without a readable schedule:" << e.what();
    }
    return seed;
}

// Calls the host's invokable reload() after a saved edit, if the host is still there.
std::function<void()> reloadOf(const QVariantMap& context)
{
    QPointer<QObject> receiver = context.value(u"receiver"_s).value<QObject*>();
    return [receiver] {
        if (receiver) QMetaObject::invokeMethod(receiver, "reload");
    };
}

}  // namespace

void registerBookingFlowPages(Registry& registry)
{
    registry.addPage(u"/app/book"_s, [](const RouteMatch&, QWidget* parent) { return new BookScreen(parent); });
    registerBuiltFlowSteps();
    setBookingCelebration(playBookingCelebration);
    registry.addPart(QString(booking_flow_parts::kProcessExplainer), [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap map = context.toMap();
        return new ProcessExplainer(areas::areaFromWire(map.value(u"area"_s).toString()), map.value(u"open"_s).toBool(), parent);
    });
    registry.addPart(QString(booking_flow_parts::kCelebration), [](const QVariant& context, QWidget* parent) -> QWidget* {
        BookingCreatedCelebration* scene = celebrationClosingItsPanel(parent);
        scene->setHeldWhenStill(context.toMap().value(u"heldWhenStill"_s).toBool());
        return scene;
    });
    registry.addPlaceholder(u"/app/book/engagement"_s, u"CalendarScreen"_s);
    // The calendar page asks for a new engagement flow once it has shown its first frame (opened with
    // a draft, it shows the booking's one-screen edit form instead).
    registry.addPart(QString(calendar_parts::kEngagementFlow), [](const QVariant& context, QWidget* parent) -> QWidget* {
        if (context.toMap().value(u"action"_s).toString() == u"start"_s) showEngagementCalendarPanel(parent);
        return nullptr;
    });
    // The booking details' "Edit": the edit flow of the booking, seeded from the drawer.
    registry.addPart(QString(booking_parts::kDetailsEditFlow), [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap map = context.toMap();
        BookingFlowService::EditRequest request;
        request.bookingId = map.value(u"bookingId"_s).toString();
        if (map.contains(u"engagementType"_s)) request.engagementType = map.value(u"engagementType"_s).toString();
        request.kind = map.value(u"kind"_s).toString();
        request.baseInfo = BookingFlowState::orderedBaseInfo(
            withSchedule(map.value(u"baseInfo"_s).toJsonObject(), map.value(u"booking"_s).toJsonObject()));
        request.attendees = map.value(u"attendees"_s).toJsonArray();
        request.answers = map.value(u"answers"_s).toJsonObject();
        request.onDone = reloadOf(map);
        startBookingEdit(parent, std::move(request));
        return nullptr;
    });
    registry.addMenuItem({.path = u"/app/book"_s,
                          .label = u"Book"_s,
                          .icon = u"add_circle_outline"_s,
                          .roles = {UserRole::USER},
                          .order = 1});
    registry.addMenuItem({.path = u"/app/book"_s,
                          .label = u"Book"_s,
                          .icon = u"add_circle_outline"_s,
                          .roles = {UserRole::MANAGER, UserRole::ADMIN},
                          .order = 3});
    registry.addCommand({.label = u"Book"_s,
                         .route = u"/app/book"_s,
                         .icon = u"add_circle_outline"_s,
                         .keyCap = ctrlKey(Qt::Key_N),
                         // Those whose menu has "Book": support staff book nothing, and a kiosk
                         // account only books at its kiosk.
                         .roles = {UserRole::USER, UserRole::MANAGER, UserRole::ADMIN},
                         .keywords = {u"novo"_s, u"new"_s, u"criar"_s, u"create"_s, u"visita"_s, u"visit"_s,
                                      u"engajamento"_s, u"engagement"_s, u"evento"_s, u"event"_s, u"sala"_s, u"room"_s},
                         .order = 1});
    registry.addDrawer(DrawerType::createBooking,
                       [](const QString&, QScrollArea*, std::function<void()>, QWidget* parent) {
                           auto* label = new QLabel(orvo::tr(u"Booking form drawer"_s), parent);
                           label->setAlignment(Qt::AlignCenter);
                           label->setMinimumHeight(120);
                           label->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::strongColor().name()));
                           return label;
                       });
}

}  // namespace orvo
