#pragma once

#include "plugin.h"

namespace orvo::platform {

// An embedded SQL database. The client keeps no database of its own.
class SqlDatabase : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "sql_database";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool isAvailable() const = 0;
};

}  // namespace orvo::platform
