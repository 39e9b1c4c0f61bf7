#pragma once

#include "platform/sql_database.h"

namespace orvo::host {

// The client keeps no database; nothing is offered here.
class LinuxSqlDatabase : public platform::SqlDatabase {
    Q_OBJECT
public:
    bool isAvailable() const override { return false; }
};

}  // namespace orvo::host
