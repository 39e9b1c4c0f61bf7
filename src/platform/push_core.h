#pragma once

#include "plugin.h"

#include <QCoro/QCoroTask>

namespace orvo::platform {

// The push service's app registration. The six options are settings of the build.
struct PushOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString storageBucket;
    QString bundleId;
};

class PushCore : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "push_core";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool isAvailable() const = 0;
    // Initialises the default push app; initialising again with the same key and bucket reuses it.
    virtual QCoro::Task<void> initializeApp(PushOptions options) = 0;
};

}  // namespace orvo::platform
