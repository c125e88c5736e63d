/*
 * Keeps a pool of PostgreSQL connections and lends one to each session. session() reuses an idle
 * connection, opens a new one while slots remain, or waits; the session's destructor hands it back
 * through give(). Idle, lent and unopened connections together make up the configured count, with
 * idle_ and free_ guarded by mutex_. Failed commands surface as StoreError through rowsOf().
 */
#include "PostgresDatabase.h"

#include <libpq-fe.h>

#include <condition_variable>
#include <mutex>
#include <set>

namespace server {

namespace {

// Prepared statements belong to the server-side connection, so the set of their names travels with
// it from session to session. The set holds views, so the text of a statement's name must outlive
// the connection.
struct Connection {
    PGconn* conn = nullptr;
    std::set<std::string_view> prepared;
    ~Connection() { PQfinish(conn); }
};

std::string errorOf(PGconn* conn) {
    std::string why = PQerrorMessage(conn);
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    return why;
}

// A result that must have succeeded; its rows as text.
std::vector<Row> rowsOf(PGconn* conn, PGresult* result, std::string_view what) {
    // Takes ownership of the result and clears it on both the failing and the normal path. A null
    // result, as when memory runs out, reads as a failure with no message, so the text then comes
    // from the connection.
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::string why = PQresultErrorMessage(result);
        if (why.empty()) why = errorOf(conn);
        PQclear(result);
        while (!why.empty() && why.back() == '\n') why.pop_back();
        throw StoreError(std::string(what) + ": " + why);
    }
    std::vector<Row> rows;
    for (int r = 0; r < PQntuples(result); ++r) {
        Row row;
        // libpq gives an empty string for NULL, which is how Row represents it.
        for (int c = 0; c < PQnfields(result); ++c) row.emplace_back(PQgetvalue(result, r, c));
        rows.push_back(std::move(row));
    }
    PQclear(result);
    return rows;
}

class PostgresDatabase;

class PostgresSession : public Session {
  public:
    PostgresSession(PostgresDatabase& db, std::unique_ptr<Connection> c)
        : db_(db), c_(std::move(c)) {}
    ~PostgresSession() override;

    std::vector<Row> run(const Statement& s, std::span<const Value> params) override {
        if (!c_->prepared.contains(s.name)) {
            const std::string name(s.name);
            const std::string sql(s.sql);
            rowsOf(c_->conn, PQprepare(c_->conn, name.c_str(), sql.c_str(), 0, nullptr), s.name);
            // Recorded only after the prepare succeeded, so a failed one is tried again next time.
            c_->prepared.insert(s.name);
        }
        std::vector<std::string> text;
        text.reserve(params.size());
        for (const Value& v : params) {
            text.push_back(std::holds_alternative<std::int64_t>(v)
                               ? std::to_string(std::get<std::int64_t>(v))
                               : std::get<std::string>(v));
        }
        std::vector<const char*> values;
        // These pointers lead into the strings of text, which must stay alive and unchanged until
        // PQexecPrepared returns.
        for (const std::string& t : text) values.push_back(t.c_str());
        const std::string name(s.name);
        return rowsOf(c_->conn,
                      PQexecPrepared(c_->conn, name.c_str(), static_cast<int>(values.size()),
                                     values.data(), nullptr, nullptr, 0),
                      s.name);
    }
    void script(std::string_view sql) override {
        rowsOf(c_->conn, PQexec(c_->conn, std::string(sql).c_str()), "script");
    }
    void begin() override { script("BEGIN"); }
    void commit() override { script("COMMIT"); }
    void rollback() override { script("ROLLBACK"); }
    // The lock is released when the transaction ends, so begin() must come first; processes
    // exclude one another only by using the same key.
    void lockSchema() override { script("SELECT pg_advisory_xact_lock(7210)"); }

  private:
    PostgresDatabase& db_;
    std::unique_ptr<Connection> c_;
};

class PostgresDatabase : public Database {
  public:
    PostgresDatabase(std::string conninfo, int connections)
        : conninfo_(std::move(conninfo)), free_(connections > 0 ? connections : 1) {
        give(connect());  // fails now, at start-up, when the server cannot be reached
        // The first connection was opened without taking a slot, so it is charged here: with 8
        // connections, one is idle and 7 may still be opened.
        --free_;
    }
    std::unique_ptr<Session> session() override {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !idle_.empty() || free_ > 0; });
        std::unique_ptr<Connection> c;
        if (!idle_.empty()) {
            c = std::move(idle_.back());
            idle_.pop_back();
        } else {
            // The slot is taken before unlocking, so other threads can't exceed the limit, and the
            // slow connect then runs without holding up sessions that return connections.
            --free_;
            lock.unlock();
            try {
                c = connect();
            } catch (...) {
                // Without this, each failed connect would shrink the pool for good.
                giveBackSlot();
                throw;
            }
        }
        return std::make_unique<PostgresSession>(*this, std::move(c));
    }

    // A connection back from a session: kept when healthy and outside a transaction.
    void give(std::unique_ptr<Connection> c) {
        if (PQstatus(c->conn) != CONNECTION_OK || PQtransactionStatus(c->conn) != PQTRANS_IDLE) {
            // Closing comes before freeing the slot, so a waiting thread doesn't open a
            // replacement while this one still counts. The server rolls back a transaction left
            // open on a closed connection.
            c.reset();
            giveBackSlot();
            return;
        }
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(c));
        ready_.notify_one();
    }

  private:
    std::unique_ptr<Connection> connect() {
        auto c = std::make_unique<Connection>();
        c->conn = PQconnectdb(conninfo_.c_str());
        if (PQstatus(c->conn) != CONNECTION_OK)
            throw StoreError("cannot connect to PostgreSQL: " + errorOf(c->conn));
        // Keeps notices below warning level, such as those for tables that already exist, from
        // being sent.
        rowsOf(c->conn, PQexec(c->conn, "SET client_min_messages = warning"), "set-up");
        return c;
    }
    void giveBackSlot() {
        std::lock_guard lock(mutex_);
        ++free_;
        ready_.notify_one();
    }

    std::string conninfo_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::unique_ptr<Connection>> idle_;
    int free_;  // connections that may still be opened
};

PostgresSession::~PostgresSession() {
    // Also runs when an exception ends the request, so the connection is never lost to the pool;
    // the database must still exist at this point.
    db_.give(std::move(c_));
}

}  // namespace

std::unique_ptr<Database> openPostgres(const std::string& conninfo, int connections) {
    return std::make_unique<PostgresDatabase>(conninfo, connections);
}

}  // namespace server
