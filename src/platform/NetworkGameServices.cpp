/*
 * Signs the player in on a game server, posts finished deals to it and reads its boards, all as
 * JSON over the given transport. Results go through a queue that is posted one entry at a time:
 * flush() sends the front entry, posted() decides from the status whether it is removed or kept,
 * and then flush() or retryLater() carries on. The flags posting_ and creating_ keep a second post
 * or a second player request from starting while one is out. Every callback from the transport or
 * the delivery passes through send() or later(), which drop it once the object is destroyed. The
 * credentials are read from the preferences for each request, so no copy is held here.
 */
#include "platform/NetworkGameServices.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <utility>

#include "platform/JsonText.h"

namespace engine {

namespace {

using nlohmann::json;

// Longer reasons are cut: a line of the log, not a page.
constexpr std::size_t kLongestReason = 200;

std::string utcToday() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // gmtime_r fills a caller-owned struct, where plain gmtime would share a static one. The date
    // takes 10 characters and a terminator, so 16 is enough.
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

// A key no other post of this player will have: 128 random bits in hex.
std::string freshKey() {
    static std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    for (int word = 0; word < 4; ++word) {
        // Four 32-bit words give 8 digits each, 32 in all. Digits come out lowest four bits first,
        // so 0x12345678 is written "87654321"; the order does not matter for a random key.
        std::uint32_t bits = entropy();
        for (int digit = 0; digit < 8; ++digit, bits >>= 4) key += kHex[bits & 0xf];
    }
    return key;
}

bool isHex(const std::string& text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// What went wrong with an answer, for the log: the transport's reason, or the status and
// the server's own short reason.
std::string whyOf(const HttpAnswer& answer) {
    // Status 0 stands for no HTTP answer at all, so there is no body to look into. Otherwise a 429
    // with {"error":"slow down"} gives "HTTP 429: slow down", and a body that is not such an
    // object leaves just the status.
    if (answer.status == 0) return answer.failure.empty() ? "no answer" : answer.failure;
    std::string why = "HTTP " + std::to_string(answer.status);
    const JsonRead body = readJson(answer.body);
    if (body && body.value.is_object() && body.value.contains("error") &&
        body.value["error"].is_string()) {
        why += ": " + body.value["error"].get<std::string>().substr(0, kLongestReason);
    }
    return why;
}

bool recorded(int status) {
    return status >= 200 && status < 300;
}

// No answer, a server that cannot answer now, or one that asks for a pause: worth another try.
bool worthRetrying(int status) {
    // Callers rule out 2xx first. What is left over here, such as a 400, would get the same answer
    // again.
    return status == 0 || status == 408 || status == 429 || status >= 500;
}

// The rows of a board's answer, or nothing when it is not one.
std::optional<std::vector<LeaderboardEntry>> rowsOf(const std::string& text) {
    const JsonRead document = readJson(text);
    // contains() has to come before each [] here: on a const json, [] with a missing key is
    // undefined behaviour rather than an error.
    if (!document || !document.value.is_object() || !document.value.contains("rows") ||
        !document.value["rows"].is_array())
        return std::nullopt;
    std::vector<LeaderboardEntry> rows;
    bool mine = false;
    for (const json& row : document.value["rows"]) {
        // One malformed row voids the whole answer, so the caller shows a message instead of a
        // board with gaps. Only rank, name and value are required; seconds and me may be absent.
        if (!row.is_object() || !row.contains("rank") || !row["rank"].is_number_integer() ||
            !row.contains("name") || !row["name"].is_string() || !row.contains("value") ||
            !row["value"].is_number_integer())
            return std::nullopt;
        LeaderboardEntry entry;
        entry.rank = row["rank"].get<int>();
        entry.player = row["name"].get<std::string>();
        entry.score = row["value"].get<long long>();
        if (row.contains("seconds") && row["seconds"].is_number_integer())
            entry.seconds = row["seconds"].get<int>();
        entry.isLocalPlayer = row.contains("me") && row["me"].is_boolean() && row["me"].get<bool>();
        mine = mine || entry.isLocalPlayer;
        rows.push_back(std::move(entry));
    }
    // A missing "me" becomes a null json, which fails is_object() below. The reference keeps the
    // temporary made by the conditional alive until the function ends.
    const json& me = document.value.contains("me") ? document.value["me"] : json();
    // The player's own standing is appended only when no listed row was marked as theirs, so they
    // never appear twice. With 7 rows asked for and the player ranked 42nd, the result has 8
    // entries, the last with rank 42.
    if (!mine && me.is_object() && me.contains("rank") && me["rank"].is_number_integer() &&
        me.contains("value") && me["value"].is_number_integer()) {
        LeaderboardEntry own{"You", me["value"].get<long long>(), true, me["rank"].get<int>()};
        if (me.contains("seconds") && me["seconds"].is_number_integer())
            own.seconds = me["seconds"].get<int>();
        rows.push_back(std::move(own));
    }
    return rows;
}

}  // namespace

NetworkGameServices::NetworkGameServices(Storage& storage, Log& log, Preferences& preferences,
                                         Device& device, ServiceDelivery& delivery,
                                         HttpTransport& transport, Options options)
    : log_(log),
      preferences_(preferences),
      device_(device),
      delivery_(delivery),
      transport_(transport),
      options_(std::move(options)),
      queue_(storage, log) {
    if (!options_.today) options_.today = utcToday;
}

void NetworkGameServices::send(HttpRequest request, std::function<void(const HttpAnswer&)> then) {
    // The weak_ptr is tested before `then` runs because `then` usually captures `this`. The test
    // does not keep the object alive, so callbacks must run on the thread that destroys the
    // services.
    transport_.send(std::move(request), [alive = std::weak_ptr<int>(alive_),
                                         then = std::move(then)](const HttpAnswer& got) {
        if (!alive.expired()) then(got);
    });
}

void NetworkGameServices::later(double seconds, std::function<void()> then) {
    delivery_.after(seconds, [alive = std::weak_ptr<int>(alive_), then = std::move(then)] {
        if (!alive.expired()) then();
    });
}

std::optional<NetworkGameServices::Player> NetworkGameServices::player() const {
    const std::optional<std::string> id = preferences_.getString(kPlayerKey);
    const std::optional<std::string> secret = preferences_.getString(kSecretKey);
    // Half a pair is no use for signing a request, so a missing or empty id or secret counts as
    // having no player.
    if (!id || !secret || id->empty() || secret->empty()) return std::nullopt;
    return Player{*id, *secret};
}

HttpRequest NetworkGameServices::authorised(std::string method, std::string path) const {
    HttpRequest request{std::move(method), std::move(path), {}, {}};
    if (const std::optional<Player> p = player())
        request.headers.emplace_back("Authorization", "Bearer " + p->id + ":" + p->secret);
    return request;
}

void NetworkGameServices::authenticate(std::function<void(bool success)> done) {
    // signedIn_ is set before done() runs, so a caller that asks isAuthenticated() from its
    // callback sees the new state. The flush comes last and sends what was queued while signed
    // out.
    auto answer = [this, done = std::move(done)](bool success) {
        signedIn_ = success;
        if (done) done(success);
        if (success) flush();
    };
    if (!device_.internetReachable()) {
        later(0, [answer] { answer(false); });
        return;
    }
    if (!player()) {
        createPlayer(answer);
        return;
    }
    // A player the server knows stays signed in while the server cannot be reached, as a
    // phone's services keep their sign-in: the results wait in the queue, and the board
    // says there is no connection. Only a refusal of the credentials signs the player out.
    send(authorised("GET", "/v1/players/me"), [this, answer](const HttpAnswer& got) {
        if (!recorded(got.status))
            log_.info("The game services did not confirm the player (" + whyOf(got) + ")");
        answer(got.status != 401 && got.status != 403);
    });
}

void NetworkGameServices::createPlayer(std::function<void(bool)> done) {
    // One player, however many ask for one while it is being made.
    madeWaiters_.push_back(std::move(done));
    // The waiter is stored before this test, so a caller arriving during the request is answered
    // by the one already under way.
    if (creating_) return;
    creating_ = true;
    HttpRequest request{"POST", "/v1/players", {{"Content-Type", "application/json"}}, "{}"};
    send(std::move(request), [this](const HttpAnswer& got) {
        // Cleared before the waiters run, since they may call flush(), which returns at once while
        // creating_ is set.
        creating_ = false;
        const JsonRead body = readJson(got.body);
        // Both values are checked for type and exact length before anything is stored, because a
        // stored pair is used for every later request and stops a new player from being made.
        const bool made = recorded(got.status) && body && body.value.is_object() &&
                          body.value.contains("player") && body.value["player"].is_string() &&
                          body.value.contains("secret") && body.value["secret"].is_string() &&
                          isHex(body.value["player"].get<std::string>(), 32) &&
                          isHex(body.value["secret"].get<std::string>(), 64);
        if (made) {
            preferences_.setString(kPlayerKey, body.value["player"].get<std::string>());
            preferences_.setString(kSecretKey, body.value["secret"].get<std::string>());
            log_.info("A new player was made on the game services");
        } else {
            log_.info(
                "Could not make a player on the game services (" +
                (recorded(got.status) ? std::string("the answer is not a player") : whyOf(got)) +
                ")");
        }
        std::vector<std::function<void(bool)>> waiting;
        // The list is emptied before any waiter is called: a waiter may end up in createPlayer()
        // again and add to madeWaiters_, which would invalidate a loop running over it.
        waiting.swap(madeWaiters_);
        for (const std::function<void(bool)>& waiter : waiting) waiter(made);
    });
}

void NetworkGameServices::reportScore(long long, const std::string&,
                                      std::function<void(bool success)> done) {
    flush();
    later(0, [this, done = std::move(done)] {
        // signedIn_ is read when this runs, not when the score was reported, and it says nothing
        // about whether the queued posts have succeeded.
        if (done) done(signedIn_);
    });
}

std::string NetworkGameServices::bodyOf(const DealResult& result) {
    // Starting from json::array() makes a result without presses carry [] rather than null. A
    // press with position 3 and ms 250 becomes [3,250].
    json presses = json::array();
    for (const Press& press : result.presses) presses.push_back({press.position, press.ms});
    json body{{"layout", result.layout},
              {"deal", result.deal},
              {"presses", std::move(presses)},
              {"claimed",
               {{"won", result.won},
                {"score", result.score},
                {"moves", result.moves},
                {"seconds", result.seconds}}}};
    if (!result.daily.empty()) body["daily"] = result.daily;
    return body.dump();
}

// The key is made once and stored beside the body, so every retry, even after a restart, carries
// the same key and the server can recognise a repeat.
void NetworkGameServices::reportResult(const DealResult& result) {
    // On disk before anything is sent: a kill from here on cannot lose it.
    queue_.add({freshKey(), bodyOf(result)});
    flush();
}

void NetworkGameServices::flush() {
    // Returning here loses nothing: posted() continues the queue after a post, and the waiters of
    // a successful createPlayer() call flush() again.
    if (posting_ || creating_ || queue_.empty()) return;
    if (!player()) {
        if (!device_.internetReachable()) return;
        createPlayer([this](bool made) {
            // No server wait is known here, and -1 makes retryLater() use its own.
            if (!made) return retryLater(-1);
            signedIn_ = true;
            flush();
        });
        return;
    }
    // Set before send(), so that any flush() during the request returns early and the front entry
    // is not posted twice. The entry stays in the queue until posted() has seen the answer.
    posting_ = true;
    const ResultQueue::Entry& next = queue_.entries().front();
    HttpRequest request = authorised("POST", "/v1/results");
    request.headers.emplace_back("Idempotency-Key", next.key);
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = next.body;
    send(std::move(request), [this](const HttpAnswer& got) { posted(got); });
}

void NetworkGameServices::posted(const HttpAnswer& answer) {
    posting_ = false;
    if (recorded(answer.status)) {
        failures_ = 0;
        // The post that was answered is the front entry, as only one is out at a time. The flush()
        // after it sends the next, until the queue is empty.
        queue_.removeFirst();
        flush();
        return;
    }
    if (answer.status == 401) {
        // Another try would be refused the same way; the results wait for a sign-in.
        signedIn_ = false;
        log_.info("The game services refused the player's credentials; the results wait");
        return;
    }
    if (worthRetrying(answer.status)) {
        ++failures_;
        log_.info("A deal's result could not be posted (" + whyOf(answer) + "); it stays queued");
        retryLater(answer.retryAfter);
        return;
    }
    // Dropping the entry keeps one result the server will not take from blocking those behind it.
    log_.info("The game services refused a deal's result (" + whyOf(answer) + "); it is dropped");
    queue_.removeFirst();
    flush();
}

// A serverWait of 0 or more is used as it is, even beyond longestRetrySeconds; a negative one
// means the server named none. With the default options the first failures wait 5, 10 and 20
// seconds, the seventh 320, and the eighth would be 640 but is held to 600. The exponent is kept
// within 0 to 20, so the power stays small however long the failures go on.
void NetworkGameServices::retryLater(double serverWait) {
    const double doubled =
        options_.firstRetrySeconds * std::pow(2.0, std::max(0, std::min(failures_ - 1, 20)));
    const double wait =
        serverWait >= 0 ? serverWait : std::min(doubled, options_.longestRetrySeconds);
    // Each call takes a new number, so a timer set earlier finds a different retryRound_ and does
    // nothing. Without this, overlapping waits would each trigger a flush.
    const std::uint64_t round = ++retryRound_;
    later(wait, [this, round] {
        if (round == retryRound_) flush();
    });
}

void NetworkGameServices::showLeaderboardUI(const std::string&) {
    if (presentLeaderboard) {
        presentLeaderboard();
    } else {
        log_.info("leaderboard: no screen to show it on");
    }
}

void NetworkGameServices::loadBoard(Board board, std::function<void(BoardRows)> done) {
    if (!player()) {
        later(0, [done = std::move(done)] { done({{}, "Not signed in to the game services"}); });
        return;
    }
    // With the default options the wins board is asked for as "/v1/boards/wins?limit=7"; the daily
    // path has the date before the limit.
    const std::string limit = "?limit=" + std::to_string(options_.boardRows);
    const std::string path = board == Board::wins ? "/v1/boards/wins" + limit
                                                  : "/v1/boards/daily/" + options_.today() + limit;
    send(authorised("GET", path), [board, done = std::move(done)](const HttpAnswer& got) {
        BoardRows answer;
        if (got.status == 0) {
            answer.message = "No connection: the leaderboard cannot be shown now";
        } else if (!recorded(got.status)) {
            answer.message =
                "The leaderboard is not available now (HTTP " + std::to_string(got.status) + ")";
        } else if (std::optional<std::vector<LeaderboardEntry>> rows = rowsOf(got.body)) {
            // An empty board is a valid answer, so it gets a message of its own, apart from the
            // one for an unreadable answer.
            answer.rows = std::move(*rows);
            if (answer.rows.empty())
                answer.message = board == Board::wins ? "No won deals on the board yet"
                                                      : "Nobody has won today's Daily Deal yet";
        } else {
            answer.message = "The leaderboard's answer could not be read";
        }
        done(answer);
    });
}

}  // namespace engine
