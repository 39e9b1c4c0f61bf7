#include "module_loader.h"

#include "plugin_registry.h"
#include "worker_pool.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QPluginLoader>
#include <QPromise>
#include <QThreadPool>
#include <dlfcn.h>
#include <memory>

namespace orvo::platform {

namespace {

// The modules looked for so far, found (their root object) or not (null). Modules are asked for
// from more than one thread (the secure storage's calls run on a thread of their own): the lock
// serves both the list and the loading.
QHash<QString, QObject*>& looked()
{
    static QHash<QString, QObject*> modules;
    return modules;
}

QMutex& lookedLock()
{
    static QMutex lock;
    return lock;
}

QString modulePath(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

}  // namespace

QString moduleFolder()
{
    // Beside this library, wherever the program and its libraries were built or installed: the
    // program and the tests load the same modules.
    static const QString folder = [] {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<const void*>(&moduleFolder), &info) || !info.dli_fname) return QString();
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir().filePath(QStringLiteral("orvo-modules"));
    }();
    return folder;
}

QObject* loadModule(const QString& name)
{
    // A module is looked for once per run, found or not.
    const QMutexLocker locked(&lookedLock());
    QHash<QString, QObject*>& loaded = looked();
    if (auto it = loaded.constFind(name); it != loaded.constEnd()) return *it;
    QObject* root = nullptr;
    const QString folder = moduleFolder();
    if (folder.isEmpty()) {
        PluginRegistry::instance().reportError(name + QStringLiteral(": the module folder is unknown"));
    } else {
        // The library stays loaded for the rest of the run: its pieces are in use until then.
        QPluginLoader loader(modulePath(folder, name));
        loader.setLoadHints(QLibrary::PreventUnloadHint);
        root = loader.instance();
        if (!root) PluginRegistry::instance().reportError(name + QStringLiteral(": the module could not be loaded: ") + loader.errorString());
    }
    loaded.insert(name, root);
    return root;
}

QCoro::Task<QObject*> loadModuleOffThread(QString name)
{
    const QString folder = moduleFolder();
    bool known = false;
    {
        const QMutexLocker locked(&lookedLock());
        known = looked().contains(name);
    }
    if (!known && !folder.isEmpty()) {
        // The worker only loads the library (the library store is shared and locked); a failure
        // is left to loadModule, which meets it again and reports it. The library stays loaded,
        // so loadModule finds it so.
        auto promise = std::make_shared<QPromise<void>>();
        QFuture<void> loaded = promise->future();
        promise->start();
        workerPool().start([promise, path = modulePath(folder, name)] {
            QPluginLoader loader(path);
            loader.setLoadHints(QLibrary::PreventUnloadHint);
            loader.load();
            promise->finish();
        });
        co_await loaded;
    }
    co_return loadModule(name);
}

}  // namespace orvo::platform
