/*
 * Hands the shell's registry the builders of the account screens: pages by route, two parts by
 * key, and the account sheet. Each builder creates its widget when called, with the parent it is
 * given. The pages ignore their route match, and only the image rights gate reads the context
 * passed to it.
 */
#include "account/ui/account_pages.h"

#include "account/account_parts.h"
#include "account/ui/change_password_page.h"
#include "account/ui/image_rights_gate.h"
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
    registry.addPart(account_parts::kImageRightsGate, [](const QVariant& context, QWidget* parent) -> QWidget* {
        // The context must be a map with "accept" holding exactly an ImageRightsAccept; a missing
        // entry or another type reads as an empty one.
        const QVariantMap map = context.toMap();
        const auto accept = map.value(u"accept"_s).value<account_parts::ImageRightsAccept>();
        // Without a callback no gate is built, so whoever asks for this part must be ready for
        // null. A missing "name" does not stop it and gives an empty text.
        if (!accept) return nullptr;
        return new ImageRightsGate(map.value(u"name"_s).toString(), accept, parent);
    });
    registry.setAccountSheet([](QWidget* parent) -> QWidget* { return new ProfileDrawer(parent); });
}

}  // namespace orvo
