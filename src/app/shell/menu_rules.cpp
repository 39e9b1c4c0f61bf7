/*
 * Filters and orders menu entries for a user, decides which entry a page selects and shortens the
 * name on the account chip, all without stored state.
 */
#include "shell/menu_rules.h"

#include <algorithm>

namespace orvo {

QList<MenuItem> MenuRules::itemsFor(const QList<MenuItem>& items, const User& user)
{
    QList<MenuItem> kept;
    for (const MenuItem& item : items) {
        // An entry that lists no roles is shown to nobody, unlike a Command.
        if (!item.roles.contains(user.role)) continue;
        if (item.requiresArea && !user.hasAreas()) continue;
        kept.append(item);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const MenuItem& a, const MenuItem& b) { return a.order < b.order; });
    return kept;
}

bool MenuRules::isActive(const QString& currentPath, const QString& itemPath)
{
    // The slash keeps "/app/book" from being selected on "/app/bookings".
    return currentPath == itemPath || currentPath.startsWith(itemPath + QLatin1Char('/'));
}

QString MenuRules::chipName(const QString& name)
{
    return name.size() > kChipNameMax ? name.left(kChipNameMax) + QStringLiteral("...") : name;
}

}  // namespace orvo
