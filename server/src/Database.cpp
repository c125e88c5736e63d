/*
 * A leading "sqlite:" is cut off, so "sqlite:a.db" opens a.db; other text goes to PostgreSQL
 * unchanged.
 */
#include "Database.h"

#include "PostgresDatabase.h"
#include "SqliteDatabase.h"

namespace server {

std::unique_ptr<Database> openDatabase(const std::string& url, int connections) {
    static const std::string sqlite = "sqlite:";
    if (url.rfind(sqlite, 0) == 0) return openSqlite(url.substr(sqlite.size()));
    return openPostgres(url, connections);
}

}  // namespace server
