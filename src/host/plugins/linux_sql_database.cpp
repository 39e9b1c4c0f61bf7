#include "linux_sql_database.h"

namespace orvo::host {



}  // namespace orvo::host
