/*
 * Hooks the support area into the app's registry: three routes, a menu entry, two commands and a
 * ticket drawer. Pages and drawer are given as factories, so registering builds no widget; one is
 * made when its factory is called, under the parent passed in. The menu entry and the commands
 * carry only route strings, which must match the paths registered here.
 */
#include "support/ui/support_pages.h"

#include "shell/registry.h"
#include "support/ui/ticket_detail_drawer_content.h"
#include "support/ui/create_ticket_screen.h"
#include "support/ui/ticket_detail_screen.h"
#include "support/ui/tickets_page.h"

namespace orvo {

using namespace Qt::StringLiterals;

// The lambdas capture nothing, so they stay valid after this call returns.
void registerSupportPages(Registry& registry)
{
    registry.addPage(u"/app/support"_s, [](const RouteMatch&, QWidget* parent) { return ticketsScreen(parent); });
    // This path also has the shape of the ":id" pattern below, with "create" in the place of the
    // id.
    registry.addPage(u"/app/support/create"_s, [](const RouteMatch&, QWidget* parent) { return new CreateTicketScreen(parent); });
    // For "/app/support/42" the id parameter is "42", handed to the screen as text.
    registry.addPage(u"/app/support/:id"_s,
                     [](const RouteMatch& match, QWidget* parent) { return new TicketDetailScreen(match.param(u"id"_s), parent); });
    registry.addMenuItem({.path = u"/app/support"_s,
                          .label = u"Support"_s,
                          .icon = u"support_agent"_s,
                          .roles = {UserRole::ADMIN, UserRole::MANAGER, UserRole::USER, UserRole::SUPPORT},
                          .order = 999});
    registry.addCommand({.label = u"Support"_s,
                         .route = u"/app/support"_s,
                         .icon = u"support_agent"_s,
                         .keyCap = ctrlKey(Qt::Key_J),
                         .roles = {},  // every role
                         .keywords = {u"chamado"_s, u"ticket"_s, u"ajuda"_s, u"help"_s},
                         .order = 9});
    // Staff answer tickets and do not open them (the staff inbox has no such control).
    registry.addCommand({.label = u"New ticket"_s,
                         .route = u"/app/support/create"_s,
                         .icon = u"add"_s,
                         .keyCap = std::nullopt,
                         .roles = {UserRole::MANAGER, UserRole::USER},
                         .keywords = {u"novo chamado"_s, u"chamado"_s, u"ticket"_s, u"ajuda"_s, u"help"_s, u"suporte"_s, u"support"_s},
                         .order = 9});
    registry.addDrawer(DrawerType::ticket,
                       [](const QString& id, QScrollArea*, std::function<void()> close, QWidget* parent) {
                           // The close callback arrives by value, so moving it hands it to the
                           // content without another copy.
                           return new TicketDetailDrawerContent(id, std::move(close), parent);
                       });
}

}  // namespace orvo
