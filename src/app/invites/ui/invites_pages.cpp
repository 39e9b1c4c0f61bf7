#include "invites/ui/invites_pages.h"

#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerInvitesPages(Registry& registry)
{
    registry.addPlaceholder(u"/b/:code"_s, u"InviteScreen"_s);
    registry.addPlaceholder(u"/e/:code"_s, u"EventInviteScreen"_s);
    registry.addPlaceholder(u"/attendee/:id"_s, u"InviteScreen"_s);
    registry.addPlaceholder(u"/app/invitations"_s, u"InvitationsScreen"_s);
}

}  // namespace orvo
