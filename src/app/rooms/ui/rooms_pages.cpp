/*
 * Connects the rooms' widgets to the shell by handing the registry factories, which build a widget
 * only when they are called. The same RoomsScreen serves the standalone page and the booking flow;
 * its first argument tells them apart.
 */
#include "rooms/ui/rooms_pages.h"

#include "booking_flow/rooms_entry_slot.h"
#include "bookings/booking_parts.h"
#include "core/l10n/l10n.h"
#include "rooms/ui/room_booking_card.h"
#include "rooms/ui/room_booking_details.h"
#include "rooms/ui/rooms_flow_header.h"
#include "rooms/ui/rooms_screen.h"
#include "shell/registry.h"

#include <QJsonObject>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

QWidget* roomsEntryPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(u"roomsEntryPanel"_s);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The empty callback leaves out Back on this first step. The chip reads "Step 1 of 3", and
    // RoomsScreen in flow mode numbers the day sheet 2 and the form 3.
    column->addWidget(roomsFlowHeader(panel, tr(u"Choose a room"_s), tr(u"Agile, Briefing, Conference or Thinking space"_s),
                                      trArgs(u"Step %s of %s"_s, {1, 3}), {}));
    column->addWidget(new RoomsScreen(true, panel), 1);
    return panel;
}

void registerRoomsPages(Registry& registry)
{
    registry.addPage(u"/app/book/rooms"_s, [](const RouteMatch&, QWidget* parent) { return new RoomsScreen(false, parent); });
    registry.addDrawer(DrawerType::roomBookingDetails,
                       [](const QString& id, QScrollArea*, std::function<void()> close, QWidget* parent) {
                           return new RoomBookingDetails(id, std::move(close), parent);
                       });
    registry.addPart(QString(booking_flow_parts::kRoomsEntry), [](const QVariant&, QWidget* parent) { return roomsEntryPanel(parent); });
    // The own bookings' card of a room booking; the list opens the drawer on its clicked().
    registry.addPart(QString(booking_parts::kOwnRoomCard), [](const QVariant& context, QWidget* parent) -> QWidget* {
        // The context may carry a JSON object or a variant map; the map is tried only when the
        // first reading is empty. If both are, no card is made and the caller gets null.
        QJsonObject record = context.toJsonObject();
        if (record.isEmpty())
            record = QJsonObject::fromVariantMap(context.toMap());
        return record.isEmpty() ? nullptr : new RoomBookingCard(record, {}, parent);
    });
}

}  // namespace orvo
