#pragma once

#include "plugin.h"

namespace orvo::platform {

// Opens a local file with the program the system associates with it.
class OpenFile : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "open_file";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // Returns false when nothing could open it.
    virtual bool open(const QString& path) = 0;
};

}  // namespace orvo::platform
