#pragma once
// The embedded engine: one SQLite file in WAL mode, one connection shared by the process's
// requests one at a time (SQLite writes one at a time anyway); a busy timeout lets other
// processes on the same file wait their turn.

#include <memory>
#include <string>

#include "Database.h"

namespace server {

std::unique_ptr<Database> openSqlite(const std::string& path);

}  // namespace server
