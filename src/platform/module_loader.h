#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace orvo::platform {

// The pieces of the program that serve a single page (sound and film, the PDF view) live in
// modules of their own, so that the start loads none of the large libraries behind them. A module
// is a Qt plug-in (QPluginLoader) in the folder "orvo-modules" beside the platform library, loaded
// the first time one of its pieces is asked for and kept for the rest of the run. Its root object
// implements one interface declared with Q_DECLARE_INTERFACE, which the caller asks for:
//
//     if (auto* kit = platform::module<MediaKit>(u"orvo_media"_s)) ...
//
// A module that cannot be loaded (missing, broken, of another build) gives null, once reported
// through the registry's error hook; the caller degrades as a missing service does. Modules may be
// asked for from any thread; the root object is made on the thread that asks first.
QObject* loadModule(const QString& name);

template <typename Interface>
Interface* module(const QString& name)
{
    return qobject_cast<Interface*>(loadModule(name));
}

// The same for a module asked for where the window's thread must not stall (a secret on its way
// to the keyring): its library, with the libraries it needs, is mapped, relocated and initialised
// on a worker thread; the root object is then made on the calling thread, as loadModule makes it.
QCoro::Task<QObject*> loadModuleOffThread(QString name);

template <typename Interface>
QCoro::Task<Interface*> moduleOffThread(QString name)
{
    co_return qobject_cast<Interface*>(co_await loadModuleOffThread(std::move(name)));
}

// The folder modules are loaded from.
QString moduleFolder();

}  // namespace orvo::platform
