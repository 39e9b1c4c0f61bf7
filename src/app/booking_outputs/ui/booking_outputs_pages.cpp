/*
 * Ties the booking outputs into the app: two routes, five parts and the handler that puts a
 * notification's visit into the calendar. The edit route fetches its booking by id, while the
 * parts about a booking read it as JSON from the context map they are called with. A part factory
 * answers with a widget for the caller to place, or with null when it has nothing to hand over.
 * Where a part must report back, the context carries a "receiver" object whose methods are called
 * by name, held weakly because it may be gone by then.
 */
#include "booking_outputs/ui/booking_outputs_pages.h"

#include "booking_outputs/booking_outputs_parts.h"
#include "booking_outputs/ui/public_badge_panel.h"

#include "booking_outputs/calendar_links.h"
#include "booking_outputs/device_calendar.h"
#include "booking_outputs/ui/access_badge_view.h"
#include "booking_outputs/ui/add_to_calendar_sheet.h"
#include "booking_outputs/ui/badges_carousel.h"
#include "booking_outputs/ui/badges_page.h"
#include "booking_outputs/ui/booking_edit_page.h"
#include "booking_outputs/ui/readiness_view.h"
#include "booking_outputs/ui/window_cover.h"
#include "bookings/booking.h"
#include "bookings/booking_parts.h"
#include "bookings/bookings_api.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Reads the booking from the context's "booking" entry. A parse that throws a standard exception
// gives no value, so the drawer parts can leave themselves out instead of breaking the drawer.
std::optional<Booking> outputsBookingOf(const QVariant& context)
{
    try {
        return Booking::fromJson(context.toMap().value(u"booking"_s).toJsonObject());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The booking's title as the sign-off panel shows it.
QString outputsTitleOf(const Booking& booking)
{
    // Trimming comes before the empty test, so a name of blanks counts as missing: event name "  "
    // with organisation "North Lab " gives "North Lab". The company name is the last resort and is
    // returned as it stands, even when empty.
    const QString event = booking.eventName.value_or(QString()).trimmed();
    if (!event.isEmpty()) return event;
    const QString organisation = booking.organizationName.value_or(QString()).trimmed();
    return organisation.isEmpty() ? booking.companyName : organisation;
}

// "/app/booking/:id/edit": loads the booking, then shows the form; leaves to the booking's details.
class BookingEditRoute : public QWidget {
public:
    BookingEditRoute(QString bookingId, QWidget* parent) : QWidget(parent), bookingId_(std::move(bookingId))
    {
        setObjectName(u"bookingEditRoute"_s);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        spinner_ = new Spinner(this);
        column->addWidget(spinner_, 0, Qt::AlignCenter);
        message_ = new QLabel(this);
        message_->setObjectName(u"bookingEditMessage"_s);
        message_->setAlignment(Qt::AlignCenter);
        message_->setWordWrap(true);
        message_->hide();
        column->addWidget(message_);
        // Started last, because the load begins at once and works with the spinner, the message
        // and the layout set up above.
        fireAndForget(load(), u"BookingEditRoute"_s);
    }

private:
    // Replaces the spinner with either the form or the failure text. An empty booking after the
    // request is what marks a failure, so the catch block has to set nothing but the text.
    QCoro::Task<void> load()
    {
        // The user may leave while the request is under way, which can destroy this widget. The
        // guarded pointer is a local of the coroutine, so it can still be asked after the wait.
        QPointer<BookingEditRoute> self(this);
        std::optional<Booking> booking;
        QString failure;
        try {
            const QJsonObject reply = co_await bookings_api::getBookingById(ApiService::instance(), bookingId_);
            // Accepts both shapes of reply: the booking wrapped as {"booking": {...}} or the bare
            // booking object itself.
            booking = Booking::fromJson(reply.value(u"booking"_s).isObject() ? reply.value(u"booking"_s).toObject() : reply);
        } catch (...) {
            failure = errorMessage(std::current_exception());
        }
        // Must stay ahead of any use of a member: past the wait, the widget may no longer exist.
        if (!self) co_return;
        spinner_->hide();
        if (!booking) {
            message_->setText(failure);
            message_->show();
            co_return;
        }
        // The start time must read like "14:30"; text in another form gives an invalid QTime, not
        // an exception.
        auto* page = new BookingEditPage(booking->date.date(), QTime::fromString(booking->startTime, u"HH:mm"_s), *booking, this);
        layout()->addWidget(page);
        // Saved or discarded, the way out is the same, so the flag is ignored. The id is captured
        // by value, so the slot does not reach into a route that the navigation may take down.
        const QString id = bookingId_;
        connect(page, &BookingEditPage::finished, this,
                [id](bool) { NavigationService::instance().navigateToBookingDetails(id); });
    }

    QString bookingId_;
    Spinner* spinner_;
    QLabel* message_;
};

// The details drawer's card of the visitors' badges: the first badge with its actions, and the way
// to all of them on their own page.
QWidget* badgesCard(const Booking& booking, const QVariantMap& context, QWidget* parent)
{
    const QList<Attendee> attendees = booking.attendees.value_or(QList<Attendee>());
    if (attendees.isEmpty()) return nullptr;
    QList<BadgeData> badges;
    // Badges keep the order of the attendees, so a badge's index is also its attendee's index.
    for (const Attendee& attendee : attendees) badges.append(BadgeData::forAttendee(attendee, booking));
    // The drawer keeps the badge in sight across its rebuilds (a live update redraws the card).
    QPointer<QObject> receiver = context.value(u"receiver"_s).value<QObject*>();
    // Called by name, so the receiver needs an invokable setBadgeIndex taking an int. Once the
    // receiver has gone, the index is dropped.
    const auto remember = [receiver](int index) {
        if (receiver) QMetaObject::invokeMethod(receiver, "setBadgeIndex", Q_ARG(int, index));
    };
    const QString id = booking.id;
    // Starts at the badge the drawer remembered; without a "badgeIndex" entry the conversion gives
    // 0, the first badge.
    return new BadgesCarousel(badges, context.value(u"badgeIndex"_s).toInt(), remember,
                              [id](QWidget* from) { BadgesPage::openOver(from, id); }, parent);
}

}  // namespace

// The lambdas registered here capture nothing, so they do not depend on this call's registry
// reference staying alive.
void registerBookingOutputsPages(Registry& registry)
{
    // A booking notification's "calendar" action puts the visit into the desktop's calendar.
    LocalNotificationService::instance().setCalendarHandler(
        [](CalendarVisit visit) { return CalendarService::instance().addBookingToCalendar(std::move(visit)); });

    registry.addPage(u"/app/booking/:id/badges"_s,
                     [](const RouteMatch& match, QWidget* parent) { return new BadgesPage(match.param(u"id"_s), parent); });
    registry.addPage(u"/app/booking/:id/edit"_s, [](const RouteMatch& match, QWidget* parent) {
        return new BookingEditRoute(match.param(u"id"_s), parent);
    });

    // Opens the form in a cover over the parent's window. The result is null in every case, so a
    // caller can't tell from it whether the form opened.
    registry.addPart(booking_outputs_parts::kDraftEditForm, [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap map = context.toMap();
        const QJsonObject json = map.value(u"booking"_s).toJsonObject();
        Booking booking;
        try {
            // The context's booking may itself be a whole reply with the booking nested inside, so
            // both shapes are read, as in the edit route.
            booking = Booking::fromJson(json.value(u"booking"_s).isObject() ? json.value(u"booking"_s).toObject() : json);
        } catch (...) {
            return nullptr;
        }
        // Everything that can rule the form out is settled before it is built: unreadable JSON, a
        // missing id, or no cover to put it in.
        if (booking.id.isEmpty()) return nullptr;
        WindowCover* cover = WindowCover::open(parent, u"draftEditCover"_s);
        if (!cover) return nullptr;
        auto* page = new BookingEditPage(booking.date.date(), QTime::fromString(booking.startTime, u"HH:mm"_s), booking, cover);
        cover->layout()->addWidget(page);
        QPointer<QObject> receiver = map.value(u"receiver"_s).value<QObject*>();
        QObject::connect(page, &BookingEditPage::finished, cover, [cover, receiver](bool saved) {
            // Only a save makes the receiver load again; a discard changed nothing. The cover
            // closes in both cases.
            if (saved && receiver) QMetaObject::invokeMethod(receiver, "reload");
            cover->close();
        });
        // Gives the form the keyboard, so its own key handling works before the user has clicked a
        // field.
        page->setFocus();
        // The form already sits in its cover, so there is no widget for the caller to place.
        return nullptr;
    });
    registry.addPart(booking_outputs_parts::kPublicBadge, [](const QVariant& context, QWidget* parent) -> QWidget* {
        const QVariantMap map = context.toMap();
        return new PublicBadgePanel(BadgeData::fromMap(map.value(u"badge"_s).toMap()), map.value(u"fileName"_s).toString(), parent);
    });
    registry.addPart(booking_parts::kDetailsSection, [](const QVariant& context, QWidget* parent) -> QWidget* {
        const std::optional<Booking> booking = outputsBookingOf(context);
        // Events have no readiness section. The user is tested here as well as in the view itself,
        // so that the drawer gets no widget instead of an empty one; without an auth provider the
        // test runs with no user.
        if (!booking || booking->isEvent()) return nullptr;
        AuthProvider* auth = AppContext::auth();
        if (!Readiness::visibleTo(auth ? auth->user() : std::nullopt)) return nullptr;
        return new ReadinessView(booking->id, booking->demoSelections.value_or(QStringList()), outputsTitleOf(*booking), parent);
    });
    registry.addPart(booking_parts::kDetailsAccess, [](const QVariant& context, QWidget* parent) -> QWidget* {
        const std::optional<Booking> booking = outputsBookingOf(context);
        return booking ? badgesCard(*booking, context.toMap(), parent) : nullptr;
    });
    registry.addPart(booking_parts::kDetailsAction, [](const QVariant& context, QWidget* parent) -> QWidget* {
        // Details actions share one slot and are told apart by name, so a request for another
        // action must get null here.
        if (context.toMap().value(u"action"_s).toString() != u"addToCalendar"_s) return nullptr;
        const std::optional<Booking> booking = outputsBookingOf(context);
        if (!booking) return nullptr;
        auto* button = new QPushButton(MaterialIcon::icon(u"event_available"_s, ShellStyle::strongColor(), 18),
                                       orvo::tr(u"Add to calendar"_s), parent);
        button->setObjectName(u"addToCalendarAction"_s);
        const QString id = booking->id;
        // Worked out once, when the button is built: a click uses the booking as it was then, and
        // a changed booking needs a new button.
        const Appointment appointment = appointmentFor(*booking);
        QObject::connect(button, &QPushButton::clicked, button, [button, id, appointment] {
            fireAndForget(showAddToCalendar(button, id, appointment), u"AddToCalendar"_s);
        });
        return button;
    });
}

}  // namespace orvo
