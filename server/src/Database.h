#pragma once
// What the store needs of a SQL engine: a session on one connection that runs prepared
// statements with bound values (never text pasted into SQL) and transactions. SQLite and
// PostgreSQL both read "$1".."$n" as the statement's parameters, so one SQL text serves both.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// A statement: `name` is how an engine keeps it prepared, `sql` its one text.
struct Statement {
    std::string_view name;
    std::string_view sql;
};

using Value = std::variant<std::int64_t, std::string>;
/// One result row, each column as text (NULL as empty text).
using Row = std::vector<std::string>;

/// A failure of the engine (connection lost, constraint broken, disk full): the request
/// it served fails whole, and its transaction is rolled back.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session {
  public:
    virtual ~Session() = default;
    /// Runs `statement` (prepared once per connection) with `params` for $1..$n.
    virtual std::vector<Row> run(const Statement& statement, std::span<const Value> params) = 0;
    /// Runs SQL without parameters (the schema).
    virtual void script(std::string_view sql) = 0;
    /// A write transaction: begin takes the write lock where the engine has one.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    /// Serialises the schema's creation among processes starting together (inside a
    /// transaction); nothing where the engine needs nothing.
    virtual void lockSchema() {}
};

class Database {
  public:
    virtual ~Database() = default;
    /// A session for one request; it waits for a free connection. The session must end
    /// before the database does.
    virtual std::unique_ptr<Session> session() = 0;
};

/// The engine named by `url`: "sqlite:PATH" or a PostgreSQL connection string
/// ("postgresql://..." or "host=... dbname=..."), with `connections` pooled (PostgreSQL).
std::unique_ptr<Database> openDatabase(const std::string& url, int connections);

}  // namespace server
