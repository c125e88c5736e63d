#pragma once
// The shared engine: a pool of libpq connections to one PostgreSQL, each with the
// statements prepared on it. Any number of server processes may share the database; what
// must hold across them is kept by its constraints and transactions.

#include <memory>
#include <string>

#include "Database.h"

namespace server {

std::unique_ptr<Database> openPostgres(const std::string& conninfo, int connections);

}  // namespace server
