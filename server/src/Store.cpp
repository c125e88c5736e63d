/*
 * Keeps players, verified results and best scores through whichever engine it is given. Each
 * method takes one session for its duration. Recording a result changes several tables, so it runs
 * in one transaction: the result row, the win total, the bests and the stored answer appear
 * together or not at all. Boards are read with two queries, one for the top rows and one for the
 * asking player's own place.
 */
#include "Store.h"

#include <array>

namespace server {

namespace {

// The same text for both engines: plain types, ON CONFLICT, RETURNING, RANK().
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  salt TEXT NOT NULL,
  secret_hash TEXT NOT NULL,
  total_wins INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS players_by_wins ON players (total_wins DESC, id);
CREATE TABLE IF NOT EXISTS results (
  player TEXT NOT NULL REFERENCES players (id),
  idem_key TEXT NOT NULL,
  request_hash TEXT NOT NULL,
  layout INTEGER NOT NULL,
  deal INTEGER NOT NULL,
  won INTEGER NOT NULL,
  score INTEGER NOT NULL,
  moves INTEGER NOT NULL,
  seconds INTEGER NOT NULL,
  day TEXT NOT NULL,
  answer TEXT NOT NULL,
  PRIMARY KEY (player, idem_key)
);
CREATE TABLE IF NOT EXISTS bests (
  board TEXT NOT NULL,
  player TEXT NOT NULL REFERENCES players (id),
  score INTEGER NOT NULL,
  seconds INTEGER NOT NULL,
  PRIMARY KEY (board, player)
);
CREATE INDEX IF NOT EXISTS bests_by_rank ON bests (board, score DESC, seconds, player);
)sql";

constexpr Statement kAddPlayer{
    "add_player", "INSERT INTO players (id, name, salt, secret_hash) VALUES ($1, $2, $3, $4)"};
constexpr Statement kPlayer{
    "player", "SELECT id, name, salt, secret_hash, total_wins FROM players WHERE id = $1"};
constexpr Statement kRename{"rename", "UPDATE players SET name = $2 WHERE id = $1"};
// RETURNING gives a row only when the insert took place, so an empty result means that the key is
// already there. The answer starts empty and is filled in before the same transaction commits.
constexpr Statement kAddResult{
    "add_result",
    "INSERT INTO results (player, idem_key, request_hash, layout, deal, won, score, moves, "
    "seconds, day, answer) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, '') "
    "ON CONFLICT (player, idem_key) DO NOTHING RETURNING player"};
constexpr Statement kEarlierResult{
    "earlier_result",
    "SELECT request_hash, answer FROM results WHERE player = $1 AND idem_key = $2"};
constexpr Statement kSetAnswer{
    "set_answer", "UPDATE results SET answer = $3 WHERE player = $1 AND idem_key = $2"};
constexpr Statement kAddWins{
    "add_wins",
    "UPDATE players SET total_wins = total_wins + $2 WHERE id = $1 RETURNING total_wins"};
// Replaces a best only by a higher score, or by the same score in less time. Against a best of 500
// in 90 s, 500 in 80 s wins, while 500 in 95 s and 490 in 60 s change nothing.
constexpr Statement kImproveBest{
    "improve_best",
    "INSERT INTO bests (board, player, score, seconds) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, seconds = excluded.seconds "
    "WHERE excluded.score > bests.score OR "
    "(excluded.score = bests.score AND excluded.seconds < bests.seconds)"};
// Equal totals share a rank and the next one skips: 5, 5 and 3 wins rank 1, 1 and 3. The id only
// fixes the order within a tie.
constexpr Statement kTopWins{
    "top_wins",
    "SELECT RANK() OVER (ORDER BY total_wins DESC), id, name, total_wins FROM players "
    "WHERE total_wins > 0 ORDER BY total_wins DESC, id LIMIT $1"};
// Counts the players strictly ahead, which gives the same rank as RANK() above: with 5, 5 and 3
// wins, the last gets 1 + 2 = 3. A player without wins gets no row.
constexpr Statement kWinsRank{
    "wins_rank",
    "SELECT 1 + (SELECT COUNT(*) FROM players WHERE total_wins > p.total_wins), p.id, p.name, "
    "p.total_wins FROM players p WHERE p.id = $1 AND p.total_wins > 0"};
constexpr Statement kTopBests{
    "top_bests",
    "SELECT RANK() OVER (ORDER BY b.score DESC, b.seconds), b.player, p.name, b.score, "
    "b.seconds FROM bests b JOIN players p ON p.id = b.player WHERE b.board = $1 "
    "ORDER BY b.score DESC, b.seconds, b.player LIMIT $2"};
// The comparison must mirror the ordering in kTopBests and the condition in kImproveBest, or a
// player's own rank would disagree with the listed one.
constexpr Statement kBestRank{
    "best_rank",
    "SELECT 1 + (SELECT COUNT(*) FROM bests o WHERE o.board = b.board AND "
    "(o.score > b.score OR (o.score = b.score AND o.seconds < b.seconds))), b.player, p.name, "
    "b.score, b.seconds FROM bests b JOIN players p ON p.id = b.player "
    "WHERE b.board = $1 AND b.player = $2"};

// A write transaction that rolls back unless committed.
class Transaction {
  public:
    // If begin throws, the object was never built and its destructor does not run, so there is no
    // rollback without a transaction.
    explicit Transaction(Session& s) : s_(s) { s_.begin(); }
    ~Transaction() {
        if (open_) {
            try {
                s_.rollback();
            } catch (const StoreError&) {
                // The connection is dropped by its engine; nothing was written.
            }
        }
    }
    void commit() {
        // open_ is cleared only after the commit has succeeded, so a failed commit is still rolled
        // back.
        s_.commit();
        open_ = false;
    }

  private:
    Session& s_;
    bool open_ = true;
};

int number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

// Columns come as rank, player id, name, value and, for the bests, seconds. The wins queries
// select four columns, which leaves seconds unset.
BoardRow boardRow(const Row& r) {
    BoardRow row{number(r[0]), r[1], r[2], number(r[3]), std::nullopt};
    if (r.size() > 4) row.seconds = number(r[4]);
    return row;
}

template <std::size_t N>
std::vector<Row> run(Session& s, const Statement& st, std::array<Value, N> params) {
    return s.run(st, params);
}

}  // namespace

Store::Store(std::unique_ptr<Database> db) : db_(std::move(db)) {
    // The session is declared before the transaction here and in record, so the transaction is
    // destroyed first and can roll back while the session is still held.
    auto s = db_->session();
    Transaction t(*s);
    s->lockSchema();
    // Runs at each start; IF NOT EXISTS makes it harmless on tables that are already there. It
    // does not alter an existing table, so a changed column here would not reach an old database.
    s->script(kSchema);
    t.commit();
}

void Store::addPlayer(const Player& p) {
    auto s = db_->session();
    // A single insert needs no explicit transaction. A repeated id breaks the primary key and
    // fails instead of overwriting a player.
    run<4>(*s, kAddPlayer, {p.id, p.name, p.salt, p.secretHash});
}

std::optional<Player> Store::player(const std::string& id) {
    auto s = db_->session();
    const std::vector<Row> rows = run<1>(*s, kPlayer, {id});
    if (rows.empty()) return std::nullopt;
    const Row& r = rows.front();
    return Player{r[0], r[1], r[2], r[3], number(r[4])};
}

void Store::rename(const std::string& id, const std::string& name) {
    auto s = db_->session();
    run<2>(*s, kRename, {id, name});
}

// Inserting the row is what claims the key. Because the insert itself decides who came first, two
// posts with one key cannot both add a win, as they could if a lookup came before the insert.
Recorded Store::record(const VerifiedResult& r,
                       const std::function<std::string(int totalWins)>& answerFor) {
    auto s = db_->session();
    Transaction t(*s);
    const std::vector<Row> added =
        run<10>(*s, kAddResult,
                {r.player, r.key, r.requestHash, std::int64_t{r.layout}, std::int64_t{r.deal},
                 std::int64_t{r.won ? 1 : 0}, std::int64_t{r.score}, std::int64_t{r.moves},
                 std::int64_t{r.seconds}, r.daily});
    if (added.empty()) {
        // Recorded before (perhaps by another process, just now): its answer stands.
        const std::vector<Row> earlier = run<2>(*s, kEarlierResult, {r.player, r.key});
        t.commit();
        if (earlier.empty()) throw StoreError("a result key vanished");
        // The same key with another body is a mistake by the client, not a retry, so the earlier
        // answer is not given out for it.
        if (earlier.front()[0] != r.requestHash) return {Recorded::Kind::keyReused, {}};
        return {Recorded::Kind::repeated, earlier.front()[1]};
    }
    // Runs for a lost deal too, adding 0, because the answer needs the current total.
    const std::vector<Row> total = run<2>(*s, kAddWins, {r.player, std::int64_t{r.won ? 1 : 0}});
    // Throwing leaves the transaction open, so its destructor takes back the result row added
    // above.
    if (total.empty()) throw StoreError("no such player");
    if (r.won) {
        const std::int64_t score = r.score;
        const std::int64_t seconds = r.seconds;
        // A won daily deal counts on two boards: layout 2 played for 2027-01-03 goes to "layout:2"
        // and "daily:2027-01-03". daily() and layout() build the same names when reading.
        run<4>(*s, kImproveBest, {"layout:" + std::to_string(r.layout), r.player, score, seconds});
        if (!r.daily.empty())
            run<4>(*s, kImproveBest, {"daily:" + r.daily, r.player, score, seconds});
    }
    // Made and stored before the commit, so a repeat never finds a result without its answer. If
    // the callback throws, the whole recording is undone.
    std::string answer = answerFor(number(total.front()[0]));
    run<3>(*s, kSetAnswer, {r.player, r.key, answer});
    t.commit();
    return {Recorded::Kind::recorded, std::move(answer)};
}

Board Store::wins(const std::string& me, int limit) {
    auto s = db_->session();
    Board board;
    for (const Row& r : run<1>(*s, kTopWins, {std::int64_t{limit}}))
        board.rows.push_back(boardRow(r));
    // Asked for separately, so players beyond the limit still see their own rank.
    if (const std::vector<Row> mine = run<1>(*s, kWinsRank, {me}); !mine.empty())
        board.me = boardRow(mine.front());
    return board;
}

Board Store::daily(const std::string& day, const std::string& me, int limit) {
    return best("daily:" + day, me, limit);
}

Board Store::layout(int layout, const std::string& me, int limit) {
    return best("layout:" + std::to_string(layout), me, limit);
}

// Serves the daily and layout boards alike, since they differ only in name. A name without results
// gives an empty board, not an error.
Board Store::best(const std::string& name, const std::string& me, int limit) {
    auto s = db_->session();
    Board board;
    for (const Row& r : run<2>(*s, kTopBests, {name, std::int64_t{limit}}))
        board.rows.push_back(boardRow(r));
    if (const std::vector<Row> mine = run<2>(*s, kBestRank, {name, me}); !mine.empty())
        board.me = boardRow(mine.front());
    return board;
}

}  // namespace server
