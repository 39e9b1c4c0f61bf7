#include "account/ui/account_pages.h"

#include "account/account_parts.h"
#include "account/ui/change_password_page.h"
#include "account/ui/landing_page.h"
#include "account/ui/login_page.h"
#include "account/ui/pending_approval_page.h"
#include "account/ui/profile_sheet.h"
#include "account/ui/request_access_page.h"
#include "account/ui/session_expired_notice.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerAccountPages(Registry& registry)
{
    registry.addPage(u"/"_s, [](const RouteMatch&, QWidget* parent) { return new LandingScreen(parent); });
    registry.addPage(u"/login"_s, [](const RouteMatch&, QWidget* parent) { return new LoginScreen(parent); });
    registry.addPage(u"/request-access"_s,
                     [](const RouteMatch&, QWidget* parent) { return new RequestAccessScreen(parent); });
    registry.addPage(u"/change-password"_s,
                     [](const RouteMatch&, QWidget* parent) { return new ChangePasswordScreen(parent); });
    registry.addPage(u"/pending-approval"_s,
                     [](const RouteMatch&, QWidget* parent) { return new PendingApprovalScreen(parent); });
    registry.addPart(QString(account_parts::kSessionExpiredNotice),
                     [](const QVariant&, QWidget* parent) -> QWidget* { return new SessionExpiredNotice(parent); });
    registry.setAccountSheet([](QWidget* parent) -> QWidget* { return new ProfileDrawer(parent); });
}

}  // namespace orvo
