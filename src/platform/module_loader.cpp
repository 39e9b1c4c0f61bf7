#include "module_loader.h"

#include "plugin_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <dlfcn.h>

namespace orvo::platform {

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
    static QHash<QString, QObject*> loaded;
    if (auto it = loaded.constFind(name); it != loaded.constEnd()) return *it;
    QObject* root = nullptr;
    const QString folder = moduleFolder();
    if (folder.isEmpty()) {
        PluginRegistry::instance().reportError(name + QStringLiteral(": the module folder is unknown"));
    } else {
        // The library stays loaded for the rest of the run: its pieces are in use until then.
        QPluginLoader loader(QDir(folder).filePath(name));
        loader.setLoadHints(QLibrary::PreventUnloadHint);
        root = loader.instance();
        if (!root) PluginRegistry::instance().reportError(name + QStringLiteral(": the module could not be loaded: ") + loader.errorString());
    }
    loaded.insert(name, root);
    return root;
}

}  // namespace orvo::platform
