#pragma once

#include "plugin.h"

namespace orvo::platform {

// The user's standard folders. Each path exists when returned; empty when unavailable.
class StandardFolders : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "standard_folders";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual QString temporary() const = 0;
    virtual QString documents() const = 0;
    virtual QString downloads() const = 0;
    virtual QString applicationSupport() const = 0;
};

}  // namespace orvo::platform
