/*
 * Holds values in a hash and hands out one shared store, which joins the plugin registry on the
 * first call of preferences().
 */
#pragma once

// Preferences in memory for the targets that read what a form kept (drafts), registered once.
#include "platform/plugin_registry.h"
#include "platform/preferences.h"

#include <QHash>
#include <memory>

namespace orvo::fuzz {

class MemoryPreferences : public platform::Preferences {
public:
    QHash<QString, QVariant> values;

    std::optional<QVariant> value(const QString& key) override
    {
        const auto it = values.constFind(key);
        // A key that was never set gives nullopt, while a stored null QVariant still comes back as
        // a value.
        if (it == values.cend()) return std::nullopt;
        return *it;
    }
    void setValue(const QString& key, const QVariant& value) override { values.insert(key, value); }
    void remove(const QString& key) override { values.remove(key); }
};

inline MemoryPreferences& preferences()
{
    // The static's initialiser runs once, so later calls reach the same store, with whatever
    // earlier inputs left in it.
    static const std::shared_ptr<MemoryPreferences> registered = [] {
        auto made = std::make_shared<MemoryPreferences>();
        platform::PluginRegistry::instance().add(made);
        return made;
    }();
    return *registered;
}

}  // namespace orvo::fuzz
