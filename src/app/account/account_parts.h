#pragma once

#include <QLatin1StringView>
#include <QMetaType>
#include <QCoro/QCoroTask>

#include <functional>

// The slots of the account's views that other features fill or use through the shell's registry
// (Registry::addPart / parts, shell/registry.h), so that no feature includes another's widgets.
namespace orvo::account_parts {

// What records a visitor's consent to the use of their image: completes, or fails with the reason.
using ImageRightsAccept = std::function<QCoro::Task<void>()>;

// The consent step before a visitor's badge (filled by this feature). The factory's QVariantMap
// context:
//   "name"    QString            the visitor's name (may be empty)
//   "accept"  ImageRightsAccept  run on the visitor's approval (QVariant::fromValue)
inline constexpr QLatin1StringView kImageRightsGate{"account.imageRightsGate"};

// "Your session expired. Please sign in again.", for a signed-out page other than the account's
// own (the intro). Context: none (an invalid QVariant). The widget shows itself only while the last
// session ended because the backend no longer knew it, until the next sign-in. Filled by this feature.
inline constexpr QLatin1StringView kSessionExpiredNotice{"account.sessionExpiredNotice"};

}  // namespace orvo::account_parts

Q_DECLARE_METATYPE(orvo::account_parts::ImageRightsAccept)
