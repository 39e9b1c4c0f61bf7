#pragma once

#include "shell/drawer_service.h"

#include <QWidget>
#include <functional>

class QScrollArea;

namespace orvo {

// The screens' side of the drawer service: shows drawers as adaptive panels (a dialog up to 720
// wide, a draggable sheet on phones), builds their content, and lets other parts register the
// bodies they own.
class DrawerPanel {
public:
    static constexpr double kDesktopMaxWidth = 720;
    static constexpr double kDesktopMaxHeightFactor = 0.9;

    // A drawer body: the object's id, the panel's scroll area ("controller"; may be null), the
    // callback that closes the drawer, the parent.
    using BodyFactory = std::function<QWidget*(const QString& id, QScrollArea* controller,
                                               std::function<void()> close, QWidget* parent)>;
    // Bookings (BookingDetailsScreen), room bookings (RoomBookingDetailsScreen) and the inbox
    // (NotificationsDrawer, id empty) are registered by their subsystems.
    static void setBodyFactory(DrawerType type, BodyFactory factory);
    // The chat of a ticket inside the ticket drawer: id, the ticket-updated callback (the new
    // ticket's JSON), whether the status menu is on, the parent.
    using TicketChatFactory = std::function<QWidget*(const QString& ticketId,
                                                     std::function<void(const QJsonObject&)> onTicketUpdated,
                                                     bool statusMenu, QWidget* parent)>;
    static void setTicketChatFactory(TicketChatFactory factory);
    static TicketChatFactory ticketChatFactory();

    // The drawer's content in its dialog form or its phone form.
    static QWidget* buildContent(QWidget* context, DrawerType type, const DrawerParams& params, bool dialogForm);
    static QString title(DrawerType type);
};

}  // namespace orvo
