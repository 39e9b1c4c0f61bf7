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
    // Registers `name` in its place of the order, made by `make` the first time it is looked up
    // (for an implementation that lives in a module loaded on first use). A `make` that gives
    // nothing leaves the name without a plug-in, and the failure is reported once.
    using Maker = std::function<std::shared_ptr<Plugin>()>;
    void addDeferred(const QString& name, Maker make);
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
    // Looked-up deferred plug-ins are made on demand, hence mutable.
    mutable QHash<QString, std::shared_ptr<Plugin>> plugins_;
    mutable QHash<QString, Maker> deferred_;
    QStringList order_;
    ErrorHook errorHook_;
};

template <typename T>
T* plugin() { return PluginRegistry::instance().get<T>(); }

}  // namespace orvo::platform
