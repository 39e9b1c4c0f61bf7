#pragma once

#include "plugin.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

namespace orvo::platform {

// Plug-ins by name. The host registers one implementation per name, in the fixed order given by
// fixedOrder(), before the application's entry point runs; tests register fakes.
class PluginRegistry {
public:
    static PluginRegistry& instance();

    // The 25 plug-in names, in the order the host registers them.
    static const QStringList& fixedOrder();

    // Registers `plugin` under its name; a second registration of a name replaces the first.
    void add(std::shared_ptr<Plugin> plugin);
    Plugin* find(const QString& name) const;
    QStringList registrationOrder() const { return order_; }
    void clear();

    template <typename T>
    T* get() const { return qobject_cast<T*>(find(QString::fromLatin1(T::kName))); }

    // Errors of the platform layer: logged with "[PlatformError] " and reported as handled.
    using ErrorHook = std::function<bool(const QString&)>;
    void setErrorHook(ErrorHook hook) { errorHook_ = std::move(hook); }
    bool reportError(const QString& error) const;

private:
    QHash<QString, std::shared_ptr<Plugin>> plugins_;
    QStringList order_;
    ErrorHook errorHook_;
};

template <typename T>
T* plugin() { return PluginRegistry::instance().get<T>(); }

}  // namespace orvo::platform
