#pragma once

class QWidget;

namespace orvo {

class Registry;

// Registers the rooms in the shell: the room booking page, the room booking drawer, the rooms
// entry panel of the booking flow and the room booking card of the own bookings.
void registerRoomsPages(Registry& registry);

// The rooms entry panel: "Choose a room" with its step chip over the rooms of a day in flow mode,
// whose day sheet and form are the flow's steps 2 and 3.
QWidget* roomsEntryPanel(QWidget* parent);

}  // namespace orvo
