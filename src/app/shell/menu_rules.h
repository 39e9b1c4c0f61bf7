#pragma once

#include "session/user.h"
#include "shell/registry.h"

#include <QList>
#include <QString>

namespace orvo {

// The rules of the signed-in menu and header, without widgets: which of the registered entries a
// user sees and in which order, which entry the current page selects, how the account chip names
// its user.
class MenuRules {
public:
    // The entries of `items` for `user`: those of the user's active role (area entries only for
    // users who sign off for an area), ordered by their order within the role.
    static QList<MenuItem> itemsFor(const QList<MenuItem>& items, const User& user);
    // Whether the entry of `itemPath` is the selected one on `currentPath` (the page or below it).
    static bool isActive(const QString& currentPath, const QString& itemPath);
    // The account chip's name: cut to 15 characters followed by "..." when longer.
    static QString chipName(const QString& name);
    static constexpr int kChipNameMax = 15;
};

}  // namespace orvo
