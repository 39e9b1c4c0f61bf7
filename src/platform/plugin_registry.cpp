/*
 * Keeps the process-wide table of plug-ins by name, either ready-made or waiting as a maker. add()
 * and addDeferred() put a name into one of these two states, find() turns a maker into a stored
 * plug-in, and findOffThread() awaits the loader first and then relies on find(). Failures go
 * through reportError() to the hook, or to the log when none is set.
 */
#include "plugin_registry.h"

#include <QDebug>

namespace orvo::platform {

Plugin::~Plugin() = default;

void Plugin::reportFailure(const QString& what) const
{
    PluginRegistry::instance().reportError(name() + QStringLiteral(": ") + what);
}

PlatformException::PlatformException(const QString& text) : std::runtime_error(text.toStdString()) {}

PluginRegistry& PluginRegistry::instance()
{
    static PluginRegistry registry;
    return registry;
}

const QStringList& PluginRegistry::fixedOrder()
{
    static const QStringList names{
        QStringLiteral("audio_playback"),
        QStringLiteral("device_info"),
        QStringLiteral("emoji_picker"),
        QStringLiteral("file_picker"),
        QStringLiteral("file_selector"),
        QStringLiteral("push_core"),
        QStringLiteral("push_messaging"),
        QStringLiteral("native_notifications"),
        QStringLiteral("secure_storage"),
        QStringLiteral("biometrics"),
        QStringLiteral("open_file"),
        QStringLiteral("package_info"),
        QStringLiteral("standard_folders"),
        QStringLiteral("printing"),
        QStringLiteral("audio_recording"),
        QStringLiteral("screen_geometry"),
        QStringLiteral("share"),
        QStringLiteral("preferences"),
        QStringLiteral("pdf_view"),
        QStringLiteral("system_tray"),
        QStringLiteral("open_url"),
        QStringLiteral("video_playback"),
        QStringLiteral("keep_awake"),
        QStringLiteral("web_view"),
        QStringLiteral("window_manager"),
        QStringLiteral("haptics"),
    };
    return names;
}

void PluginRegistry::add(std::shared_ptr<Plugin> plugin)
{
    if (!plugin) return;
    const QString key = plugin->name();
    // A name registered again keeps its first place in the order; only what stands behind it
    // changes.
    if (!order_.contains(key)) order_.append(key);
    deferred_.remove(key);
    loaders_.remove(key);
    plugins_.insert(key, std::move(plugin));
}

void PluginRegistry::addDeferred(const QString& name, Maker make, Loader load)
{
    if (!make) return;
    if (!order_.contains(name)) order_.append(name);
    // find() looks in plugins_ first, so a plug-in left here would hide the new maker.
    plugins_.remove(name);
    deferred_.insert(name, std::move(make));
    if (load) loaders_.insert(name, std::move(load));
    else loaders_.remove(name);
}

Plugin* PluginRegistry::find(const QString& name) const
{
    if (auto it = plugins_.constFind(name); it != plugins_.constEnd()) return it->get();
    // take() removes the maker before it runs, so one that fails is reported once and later
    // lookups give null without another try. An unknown name yields an empty maker.
    const Maker make = deferred_.take(name);
    if (!make) return nullptr;
    std::shared_ptr<Plugin> made = make();
    // A maker registered as "share" whose plug-in calls itself "printing" is refused, so each made
    // plug-in is stored under its own name.
    if (!made || made->name() != name) {
        reportError(name + QStringLiteral(": the plug-in could not be made"));
        return nullptr;
    }
    return plugins_.insert(name, std::move(made))->get();
}

QCoro::Task<Plugin*> PluginRegistry::findOffThread(QString name)
{
    // The registry lives for the whole run. What the loader loaded stays loaded, so the maker,
    // run by find(), finds it so; a name registered again meanwhile is made as registered now.
    if (!plugins_.contains(name) && deferred_.contains(name)) {
        // The loader is a copy that lives across the await, so replacing or clearing the map entry
        // meanwhile does not destroy the function being run.
        if (const Loader load = loaders_.value(name)) co_await load();
    }
    co_return find(name);
}

void PluginRegistry::clear()
{
    plugins_.clear();
    deferred_.clear();
    loaders_.clear();
    order_.clear();
}

bool PluginRegistry::reportError(const QString& error) const
{
    if (errorHook_) return errorHook_(error);
    qWarning().noquote() << "[PlatformError]" << error;
    return true;
}

}  // namespace orvo::platform
