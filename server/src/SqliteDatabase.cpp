/*
 * Runs named statements and scripts on one SQLite connection. A session holds the database's mutex
 * for its whole life, so a transaction begun in it cannot mix with another request's statements.
 * Statements are prepared on first use and kept until the database closes. SQLite failures surface
 * as StoreError.
 */
#include "SqliteDatabase.h"

#include <sqlite3.h>

#include <map>
#include <mutex>

namespace server {

namespace {

class SqliteDatabase;

// Owning a session means owning the connection. A thread that asks for a second one while it still
// holds the first would wait for itself.
class SqliteSession : public Session {
  public:
    SqliteSession(SqliteDatabase& db, std::unique_lock<std::mutex> lock)
        : db_(db), lock_(std::move(lock)) {}
    ~SqliteSession() override;
    std::vector<Row> run(const Statement& statement, std::span<const Value> params) override;
    void script(std::string_view sql) override;
    // IMMEDIATE takes the write lock at the start. A plain BEGIN would take it at the first write,
    // and could fail there after reads had already been done.
    void begin() override { script("BEGIN IMMEDIATE"); }
    void commit() override { script("COMMIT"); }
    void rollback() override { script("ROLLBACK"); }

  private:
    SqliteDatabase& db_;
    std::unique_lock<std::mutex> lock_;
};

class SqliteDatabase : public Database {
  public:
    explicit SqliteDatabase(const std::string& path) {
        // NOMUTEX turns off SQLite's own locking of the connection, so mutex_ alone keeps threads
        // apart.
        if (sqlite3_open_v2(path.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            // SQLite may hand out a handle even when opening fails, and the destructor does not
            // run after a throwing constructor, so it is closed here, once its message has been
            // copied.
            sqlite3_close(db_);
            throw StoreError("cannot open " + path + ": " + why);
        }
        sqlite3_busy_timeout(db_, 5000);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        // SQLite leaves foreign keys unchecked unless each connection asks; the REFERENCES clauses
        // in the schema need this.
        exec("PRAGMA foreign_keys=ON");
    }
    ~SqliteDatabase() override {
        // Statements go first: sqlite3_close refuses to close a connection that still has some.
        for (auto& [name, stmt] : prepared_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    std::unique_ptr<Session> session() override {
        return std::make_unique<SqliteSession>(*this, std::unique_lock(mutex_));
    }

    void exec(std::string_view sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string why = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw StoreError(why);
        }
    }

    // The name is the cache key, so two statements must not share one. The map keeps a view of it,
    // so the text has to outlive the database.
    sqlite3_stmt* prepared(const Statement& s) {
        auto it = prepared_.find(s.name);
        if (it != prepared_.end()) return it->second;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, s.sql.data(), static_cast<int>(s.sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            throw StoreError(std::string(s.name) + ": " + sqlite3_errmsg(db_));
        prepared_.emplace(s.name, stmt);
        return stmt;
    }

    std::vector<Row> run(const Statement& s, std::span<const Value> params) {
        sqlite3_stmt* stmt = prepared(s);
        // A statement must be reset before it is bound again; clearing keeps values of an earlier
        // run from leaking into this one.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        for (std::size_t k = 0; k < params.size(); ++k) {
            // SQLite treats $1 as a name and numbers parameters by first appearance. In "SET name
            // = $2 WHERE id = $1", $2 has index 1, so binding by position would swap the two.
            const std::string name = "$" + std::to_string(k + 1);
            const int index = sqlite3_bind_parameter_index(stmt, name.c_str());
            if (index == 0) continue;
            const int rc =
                std::holds_alternative<std::int64_t>(params[k])
                    ? sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(params[k]))
                    : sqlite3_bind_text(stmt, index, std::get<std::string>(params[k]).data(),
                                        static_cast<int>(std::get<std::string>(params[k]).size()),
                                        SQLITE_TRANSIENT);
            if (rc != SQLITE_OK) throw StoreError(std::string(s.name) + ": " + sqlite3_errmsg(db_));
        }
        std::vector<Row> rows;
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                // Copied before the reset, which may change the connection's message.
                const std::string why = sqlite3_errmsg(db_);
                sqlite3_reset(stmt);
                throw StoreError(std::string(s.name) + ": " + why);
            }
            Row row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // Every column is read as text, numbers too, and NULL becomes an empty string.
                const unsigned char* text = sqlite3_column_text(stmt, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(stmt);
        return rows;
    }

  private:
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::map<std::string_view, sqlite3_stmt*> prepared_;
};

SqliteSession::~SqliteSession() = default;

std::vector<Row> SqliteSession::run(const Statement& statement, std::span<const Value> params) {
    return db_.run(statement, params);
}

void SqliteSession::script(std::string_view sql) {
    db_.exec(sql);
}

}  // namespace

std::unique_ptr<Database> openSqlite(const std::string& path) {
    return std::make_unique<SqliteDatabase>(path);
}

}  // namespace server
