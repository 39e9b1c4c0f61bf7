#pragma once

#include "plugin.h"

#include <optional>
#include <QCoro/QCoroTask>

namespace orvo::platform {

// The system's secret store. Failures raise PlatformException; when no secret service runs,
// its text contains "keyring".
class SecureStorage : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "secure_storage";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    // Removing a missing item is not an error.
    virtual QCoro::Task<void> remove(QString key) = 0;
};

}  // namespace orvo::platform
