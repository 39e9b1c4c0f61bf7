#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

namespace orvo::platform {

// Base of every platform plug-in. A plug-in is registered once per run under its name
// (PluginRegistry) and lives until the registry is cleared or the process ends.
class Plugin : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Plugin() override;
    virtual QString name() const = 0;

protected:
    // A failure that no caller hears of (a signal from the system, a call that can only answer
    // false): handed to the registry's error hook with the plug-in's name in front.
    void reportFailure(const QString& what) const;
};

// A failure reported by a plug-in. Its text names the service that failed. A failure that callers
// must tell apart has its own subclass (for example SecureStorageUnavailable).
class PlatformException : public std::runtime_error {
public:
    explicit PlatformException(const QString& text);
    QString text() const { return QString::fromUtf8(what()); }
};

}  // namespace orvo::platform
