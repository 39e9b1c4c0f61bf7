/*
 * Connects address patterns to the screens that serve them. Each factory builds a new screen under
 * the parent the shell passes, handing on the matched part of the address where the pattern has
 * one.
 */
#include "invites/ui/invites_pages.h"

#include "invites/ui/event_invite_screen.h"
#include "invites/ui/invitations_screen.h"
#include "invites/ui/invite_screen.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerInvitesPages(Registry& registry)
{
    registry.addPage(u"/b/:code"_s, [](const RouteMatch& match, QWidget* parent) { return new InviteScreen(match.param(u"code"_s), parent); });
    // The id takes the place of the code, so InviteScreen treats both kinds of visitor link alike.
    registry.addPage(u"/attendee/:id"_s,
                     [](const RouteMatch& match, QWidget* parent) { return new InviteScreen(match.param(u"id"_s), parent); });
    registry.addPage(u"/e/:code"_s,
                     [](const RouteMatch& match, QWidget* parent) { return new EventInviteScreen(match.param(u"code"_s), parent); });
    registry.addPage(u"/app/invitations"_s, [](const RouteMatch&, QWidget* parent) { return new InvitationsScreen(parent); });
}

}  // namespace orvo
