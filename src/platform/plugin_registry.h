#pragma once

#include "plugin.h"

#include <QCoro/QCoroTask>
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
    // `load`, when given, does the slow part of the making (loading the module) where it does not
    // hold the window's thread, so that `make` only makes the plug-in; findOffThread() runs it.
    using Maker = std::function<std::shared_ptr<Plugin>()>;
    using Loader = std::function<QCoro::Task<void>()>;
    void addDeferred(const QString& name, Maker make, Loader load = {});
    // The plug-in `name`; a deferred one is made here, its module loaded on the calling thread.
    Plugin* find(const QString& name) const;
    // The same for a caller whose window must keep drawing (a page that opens): a deferred
    // plug-in's module is loaded off the window's thread first. A plug-in made already, or one
    // registered without a loader, is answered without waiting.
    QCoro::Task<Plugin*> findOffThread(QString name);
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
    QHash<QString, Loader> loaders_;
    QStringList order_;
    ErrorHook errorHook_;
};

template <typename T>
T* plugin() { return PluginRegistry::instance().get<T>(); }

template <typename T>
QCoro::Task<T*> pluginOffThread()
{
    co_return qobject_cast<T*>(co_await PluginRegistry::instance().findOffThread(QString::fromLatin1(T::kName)));
}

}  // namespace orvo::platform
