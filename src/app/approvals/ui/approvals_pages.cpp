/*
 * Hooks the approvals screens into the shell through the Registry: two pages, the menu items and
 * commands that lead to them, and parts that other screens show by key. The builders capture
 * nothing and take what they need from their arguments, so a part learns its booking from the
 * QVariantMap in its context. A builder returns null when it has no widget to give. The sign-off
 * part differs: it opens a panel as a side effect and returns null even then.
 */
#include "approvals/ui/approvals_pages.h"

#include "approvals/approval_area.h"
#include "approvals/approvals_parts.h"
#include "approvals/ui/approvals_screen.h"
#include "approvals/ui/area_queue_screen.h"
#include "approvals/ui/area_reports_widgets.h"
#include "approvals/ui/area_sign_off_panel.h"
#include "booking_outputs/booking_outputs_parts.h"
#include "bookings/booking_parts.h"
#include "core/fire_and_forget.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/registry.h"

#include <QMetaObject>
#include <QPointer>
#include <QVariantMap>
#include <optional>

namespace orvo {

using namespace Qt::StringLiterals;

void registerApprovalsPages(Registry& registry)
{
    registry.addPage(u"/app/pending"_s, [](const RouteMatch& match, QWidget* parent) { return new ApprovalsScreen(match, parent); });
    registry.addPage(u"/app/my-area"_s, [](const RouteMatch& match, QWidget* parent) { return new AreaQueueScreen(match, parent); });
    // The path repeats the page's route as text, as the command's route does below, so the three
    // must be changed together.
    registry.addMenuItem({.path = u"/app/pending"_s,
                          .label = u"Pending"_s,
                          .icon = u"pending_actions"_s,
                          .roles = {UserRole::MANAGER, UserRole::ADMIN},
                          .order = 2});
    registry.addMenuItem({.path = u"/app/my-area"_s,
                          .label = u"My Area"_s,
                          .icon = u"checklist"_s,
                          .roles = {UserRole::ADMIN, UserRole::MANAGER},
                          .order = 4,
                          .requiresArea = true});
    // Offered more widely than the menu item of the same name, which lists two roles and requires
    // an area. The keywords mix Portuguese and English words.
    registry.addCommand({.label = u"My Area"_s,
                         .route = u"/app/my-area"_s,
                         .icon = u"workspaces"_s,
                         .keyCap = std::nullopt,
                         .roles = {},  // every role
                         .keywords = {u"frente"_s, u"time"_s, u"assinar"_s, u"sign"_s, u"prontidao"_s},
                         .order = 4});
    registry.addCommand({.label = u"Pending"_s,
                         .route = u"/app/pending"_s,
                         .icon = u"pending_actions"_s,
                         .keyCap = ctrlKey(Qt::Key_P),
                         .roles = {UserRole::ADMIN, UserRole::MANAGER},
                         .keywords = {u"aprovar"_s, u"approve"_s, u"fila"_s},
                         .order = 5});

    // A booking's details show the ratings card, then the journey (engagements only).
    registry.addPart(QString(booking_parts::kDetailsSection), [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap c = context.toMap();
        // Only the kind EVENT is turned away. A context without a booking gives an empty object
        // and an empty kind, so the card is still built.
        if (c.value(u"booking"_s).toJsonObject().value(u"kind"_s).toString() == u"EVENT"_s)
            return nullptr;
        return new AreaFeedbackCard(c.value(u"bookingId"_s).toString(), parent);
    });
    registry.addPart(QString(booking_parts::kDetailsSection), [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap c = context.toMap();
        if (c.value(u"booking"_s).toJsonObject().value(u"kind"_s).toString() == u"EVENT"_s)
            return nullptr;
        // An `isOwner` missing from the context reads as false, so the journey is then built as
        // for someone who does not own the booking.
        return new AreaJourney(c.value(u"bookingId"_s).toString(), c.value(u"isOwner"_s).toBool(), parent);
    });
    // A readiness row opens its area's sign-off panel over the view (the booking's details stay
    // beneath it); each change the panel saves makes the view load its rows again.
    registry.addPart(QString(booking_outputs_parts::kAreaSignOff), [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap c = context.toMap();
        const std::optional<ApprovalArea> area = approval_area::fromWire(c.value(u"area"_s).toString());
        const QString bookingId = c.value(u"bookingId"_s).toString();
        // The panel needs a known area, a booking and a parent to open over; with one of them
        // missing nothing opens.
        if (!area || bookingId.isEmpty() || !parent)
            return nullptr;
        // The panel can stay open after the view that asked for it is gone. QPointer turns null
        // when that object is destroyed, and the callback then does nothing.
        QPointer<QObject> receiver(c.value(u"receiver"_s).value<QObject*>());
        auto changed = [receiver] {
            if (receiver)
                QMetaObject::invokeMethod(receiver.data(), "reload");
        };
        // The builder returns without waiting for the panel to finish; later changes reach the
        // view through `changed` alone.
        fireAndForget(showAreaSignOffPanel(parent, *area, bookingId, changed, c.value(u"title"_s).toString()),
                      u"[Readiness] sign-off panel"_s);
        // Null here as well as on the early exit, so the caller can't tell from the result whether
        // a panel was opened.
        return nullptr;
    });
    // The areas' metrics are for administrators and managers.
    registry.addPart(QString(approvals_parts::kAreaMetrics), [](const QVariant&, QWidget* parent) -> QWidget* {
        const AuthProvider* auth = AppContext::auth();
        // Checked when the part is built, not when it is registered, so it goes by the user of
        // that moment. The order matters: a missing provider or a signed-out user must end the
        // test before the role is read.
        if (!auth || !auth->user() || !isStaffRole(auth->user()->role))
            return nullptr;
        return new AreaMetricsPanel(parent);
    });
}

}  // namespace orvo
