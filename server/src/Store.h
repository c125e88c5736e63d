#pragma once
// What the game-services server keeps: players (name, salted secret hash, total of
// verified wins), every recorded result under its idempotency key, and the best verified
// result per player on each board. Written once over the Database interface, so the
// SQLite and the PostgreSQL engines run the same statements; everything that must hold
// with several server processes (a key recorded once, totals) is held by the database's
// constraints and transactions, never by a process's memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Database.h"

namespace server {

struct Player {
    std::string id;  ///< 32 hex digits
    std::string name;
    std::string salt;
    std::string secretHash;
    int totalWins = 0;
};

/// A result the replay has proved, with the key and the request it came under.
struct VerifiedResult {
    std::string player;
    std::string key;          ///< the client's idempotency key
    std::string requestHash;  ///< of the request's body, to tell a reused key
    int layout = 0;
    std::uint32_t deal = 0;
    bool won = false;
    int score = 0;
    int moves = 0;
    int seconds = 0;
    std::string daily;  ///< YYYY-MM-DD for a Daily Deal, else empty
};

struct Recorded {
    enum class Kind { recorded, repeated, keyReused } kind = Kind::recorded;
    std::string answer;  ///< the answer given the first time (recorded or repeated)
};

struct BoardRow {
    int rank = 0;
    std::string player;
    std::string name;
    int value = 0;
    std::optional<int> seconds;
};

struct Board {
    std::vector<BoardRow> rows;
    std::optional<BoardRow> me;
};

class Store {
  public:
    /// Opens the database and makes its tables when they are missing.
    explicit Store(std::unique_ptr<Database> db);

    void addPlayer(const Player& player);
    std::optional<Player> player(const std::string& id);
    void rename(const std::string& id, const std::string& name);

    /// Records `result` once per (player, key), in one transaction: the result, the
    /// player's total of wins and the boards it improves. `answerFor(totalWins)` makes the
    /// answer kept with it; the same key again gives that answer back (repeated) when the
    /// request is the same, and keyReused when it is another.
    Recorded record(const VerifiedResult& result,
                    const std::function<std::string(int totalWins)>& answerFor);

    /// Total of verified wins per player; the day's Daily Deal (score, then seconds);
    /// the best result on a layout (score, then seconds). Top `limit` rows and `me`'s own.
    Board wins(const std::string& me, int limit);
    Board daily(const std::string& day, const std::string& me, int limit);
    Board layout(int layout, const std::string& me, int limit);

  private:
    Board best(const std::string& board, const std::string& me, int limit);

    std::unique_ptr<Database> db_;
};

}  // namespace server
