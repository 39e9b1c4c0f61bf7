/*
 * Makes the calendar known to the shell by handing the registry factories, a menu entry and
 * commands. A page factory takes its options from the matched route, while a part factory turns
 * the context its host passes into constructor arguments. Widgets are built only when a factory is
 * called, and they get the parent given to it. The menu entry and the commands name the same
 * routes as the pages, so a changed path has to be changed in each place.
 */
#include "calendar/ui/calendar_pages.h"

#include "calendar/calendar_parts.h"
#include "calendar/ui/agenda_builder.h"
#include "calendar/ui/agenda_screen.h"
#include "calendar/ui/calendar_screen.h"
#include "calendar/ui/period_picker.h"
#include "shell/registry.h"

#include <QJsonArray>
#include <QVariantMap>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Builds the full calendar screen with picking set: a tapped month day is then emitted as
// dayPicked() instead of being selected. The context is not used.
QWidget* dayPicker(const QVariant&, QWidget* parent)
{
    CalendarScreen::Options options;
    options.picking = true;
    return new CalendarScreen(options, parent);
}

// Reads its arguments by key from the context map. A missing key gives an empty value: no periods,
// an invalid date or an empty string.
QWidget* periodPicker(const QVariant& context, QWidget* parent)
{
    const QVariantMap map = context.toMap();
    QList<AvailablePeriod> periods;
    for (const QJsonValue& value : map.value(u"allPeriods"_s).toJsonArray()) {
        // The try stands inside the loop, so an unreadable period costs only itself and the ones
        // after it are still read.
        try {
            periods.append(AvailablePeriod::fromJson(value.toObject()));
        } catch (...) {
            // A period the picker cannot read is not offered.
        }
    }
    return new PeriodPicker(map.value(u"date"_s).toDate(), periods, map.value(u"subtitle"_s).toString(),
                            map.value(u"engagementType"_s).toString(), parent);
}
}  // namespace

void registerCalendarPages(Registry& registry)
{
    registry.addPage(u"/app/book/engagement"_s, [](const RouteMatch& match, QWidget* parent) -> QWidget* {
        CalendarScreen::Options options;
        options.draftId = match.queryValue(u"draftId"_s).value_or(QString());
        // A draftId in the query opens that draft; without one the booking flow starts as soon as
        // the screen is up.
        options.openFlowOnStart = options.draftId.isEmpty();
        return new CalendarScreen(options, parent);
    });
    registry.addPart(QString(calendar_parts::kRescheduleDayPicker), dayPicker);
    registry.addPart(QString(calendar_parts::kFlowDayPicker), dayPicker);
    registry.addPart(QString(calendar_parts::kReschedulePeriodPicker), periodPicker);
    registry.addPart(QString(calendar_parts::kFlowPeriodPicker), periodPicker);
    registry.addPart(QString(calendar_parts::kSignOffAgenda), [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap map = context.toMap();
        const QString bookingId = map.value(u"bookingId"_s).toString();
        // Without a bookingId there is nothing to build and the result is null, which a host has
        // to expect. A missing "editable" reads as false.
        return bookingId.isEmpty() ? nullptr : new AgendaBuilder(bookingId, map.value(u"editable"_s).toBool(), parent);
    });
    registry.addPage(u"/app/agenda"_s, [](const RouteMatch&, QWidget* parent) -> QWidget* { return new AgendaScreen(parent); });
    // The menu entry and the Agenda command below name the same two roles; change them together.
    registry.addMenuItem({.path = u"/app/agenda"_s,
                          .label = u"Agenda"_s,
                          .icon = u"view_timeline"_s,
                          .roles = {UserRole::MANAGER, UserRole::ADMIN},
                          .order = 6});
    // The engagement calendar has no menu entry (the booking page leads into the flow directly);
    // the palette reaches it.
    registry.addCommand({.label = u"Calendar"_s,
                         .route = u"/app/book/engagement"_s,
                         .icon = u"calendar_month"_s,
                         .keyCap = std::nullopt,
                         .roles = {UserRole::USER, UserRole::MANAGER, UserRole::ADMIN},
                         .keywords = {u"calendario"_s, u"calendar"_s, u"disponibilidade"_s, u"availability"_s, u"data"_s, u"date"_s},
                         .order = 11});
    registry.addCommand({.label = u"Agenda"_s,
                         .route = u"/app/agenda"_s,
                         .icon = u"view_timeline"_s,
                         .keyCap = std::nullopt,
                         .roles = {UserRole::ADMIN, UserRole::MANAGER},
                         .keywords = {u"calendario"_s, u"calendar"_s, u"dia"_s},
                         .order = 7});
}

}  // namespace orvo
