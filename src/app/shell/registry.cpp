/*
 * Fills and resets the shell's one registry; pages and placeholders are taken only for patterns
 * spelled exactly as a route table row, drawers without a check.
 */
#include "shell/registry.h"

#include <QDebug>

namespace orvo {

Registry& Registry::instance()
{
    static Registry registry;
    return registry;
}

namespace {
bool known(const QString& pattern)
{
    if (RouteTable::row(pattern)) return true;
    qWarning().noquote() << "[Registry] no route" << pattern << "to register a page for";
    return false;
}
}  // namespace

void Registry::addPage(const QString& pattern, PageFactory factory)
{
    if (known(pattern)) pages_.insert(pattern, std::move(factory));
}

void Registry::addPlaceholder(const QString& pattern, const QString& screenName)
{
    if (known(pattern)) placeholders_.insert(pattern, screenName);
}

void Registry::addDrawer(DrawerType type, DrawerFactory factory) { drawers_.insert(int(type), std::move(factory)); }

// Assigning a fresh registry resets every member together, so one added later is covered too.
void Registry::clear() { *this = Registry(); }

}  // namespace orvo
