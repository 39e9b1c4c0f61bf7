#include "approvals/ui/approvals_pages.h"

#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerApprovalsPages(Registry& registry)
{
    registry.addPlaceholder(u"/app/pending"_s, u"ApprovalsScreen"_s);
    registry.addPlaceholder(u"/app/my-area"_s, u"AreaQueueScreen"_s);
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
    registry.addCommand({.label = u"My Area"_s,
                         .route = u"/app/my-area"_s,
                         .icon = u"workspaces"_s,
                         .keywords = {u"frente"_s, u"time"_s, u"assinar"_s, u"sign"_s, u"prontidao"_s},
                         .order = 4});
    registry.addCommand({.label = u"Pending"_s,
                         .route = u"/app/pending"_s,
                         .icon = u"pending_actions"_s,
                         .keyCap = ctrlKey(Qt::Key_P),
                         .roles = {UserRole::ADMIN, UserRole::MANAGER},
                         .keywords = {u"aprovar"_s, u"approve"_s, u"fila"_s},
                         .order = 5});
}

}  // namespace orvo
