/*
 * Makes an empty database for the engine asked for and removes it afterwards. SQLite needs only a
 * path inside the temporary folder; PostgreSQL needs a CREATE over a short-lived admin connection
 * and a DROP in the destructor. pgName_ is set only on the PostgreSQL path, so it also tells the
 * destructor whether there is a database to drop.
 */
#include "TestDatabases.h"

#include <libpq-fe.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace {

const char* postgresBase() {
    const char* base = std::getenv("TRIPEAKS_TEST_POSTGRES");
    return base && *base ? base : nullptr;
}

void adminCommand(const std::string& sql) {
    PGconn* c = PQconnectdb(postgresBase());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string why = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("TRIPEAKS_TEST_POSTGRES: " + why);
    }
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    // Copied before PQclear, which frees the text along with the result.
    const std::string why = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error(sql + ": " + why);
}

}  // namespace

std::string engineName(Engine engine) {
    return engine == Engine::sqlite ? "SQLite" : "PostgreSQL";
}

TestDatabase::TestDatabase(Engine engine) : engine_(engine) {
    if (engine == Engine::sqlite) {
        url_ = "sqlite:" + folder_.path + "/server.db";
        return;
    }
    if (!postgresBase()) {
        skip_ =
            "PostgreSQL not given: set TRIPEAKS_TEST_POSTGRES to a connection string "
            "(scripts/test starts a server and sets it)";
        return;
    }
    // The process id separates concurrent runs and the counter the databases within one: process
    // 812 makes tripeaks_test_812_0, then tripeaks_test_812_1.
    static std::atomic<int> counter{0};
    pgName_ = "tripeaks_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    adminCommand("DROP DATABASE IF EXISTS " + pgName_);
    adminCommand("CREATE DATABASE " + pgName_);
    // A later keyword wins in a libpq connection string.
    url_ = std::string(postgresBase()) + " dbname=" + pgName_;
}

TestDatabase::~TestDatabase() {
    if (pgName_.empty()) return;
    try {
        // FORCE ends sessions still open on the database, which would otherwise make the drop
        // fail.
        adminCommand("DROP DATABASE IF EXISTS " + pgName_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // Left for the next run's server folder to take away.
    }
}
