/*
 * Takes a request through the address limit, the path lookup, authentication and the player limit,
 * and then to the handler for its resource. Creating a player is the one route that skips
 * authentication. Handlers report a refusal either by returning an error reply or by throwing
 * BadRequest, and handle turns exceptions into statuses. Lasting data lives in the store; the
 * service itself holds only its two rate limiters.
 */
#include "Service.h"

#include <iostream>

#include "DailyCheck.h"
#include "ResultCheck.h"
#include "Secrets.h"
#include "StrictJson.h"
#include "rules/LayoutCatalog.h"

namespace server {

namespace {

constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kLongestName = 32;

Reply error(int status, std::string reason) {
    return {status, {{"error", std::move(reason)}}, 0};
}

// Accepts lower-case digits only, the form randomHex gives, so an id has a single spelling.
bool isHex(const std::string& text, std::size_t size) {
    return text.size() == size && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool isIdempotencyKey(const std::string& key) {
    if (key.size() < 16 || key.size() > 64) return false;
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-')) return false;
    return true;
}

// The "name" member of a body, checked.
std::string nameIn(const StrictObject& body) {
    std::string name = body.text("name");
    if (!isDisplayName(name))
        throw BadRequest("body.name must be 1-32 printable characters, no space at either end");
    return name;
}

// Path segments after "/v1/": "boards/daily/2027-01-03" -> {"boards", "daily", "2027-01-03"}.
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    // The comparison is <= so that a trailing slash gives an empty last segment: "boards/" becomes
    // {"boards", ""}. Such a path then fails to match instead of passing for the one without the
    // slash.
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        parts.push_back(path.substr(at, end - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    return parts;
}

// The rows carry a "me" flag in place of player ids, so a board does not show the ids that form
// half of the credentials. "seconds" is left out where the board has none, and the outer "me" is
// null when the player has no place on it.
nlohmann::json boardJson(std::string_view kind, const Board& b, const std::string& me) {
    nlohmann::json rows = nlohmann::json::array();
    for (const BoardRow& r : b.rows) {
        nlohmann::json row{
            {"rank", r.rank}, {"name", r.name}, {"value", r.value}, {"me", r.player == me}};
        if (r.seconds) row["seconds"] = *r.seconds;
        rows.push_back(std::move(row));
    }
    nlohmann::json mine = nullptr;
    if (b.me) {
        mine = {{"rank", b.me->rank}, {"value", b.me->value}};
        if (b.me->seconds) mine["seconds"] = *b.me->seconds;
    }
    return {{"board", kind}, {"rows", std::move(rows)}, {"me", std::move(mine)}};
}

}  // namespace

bool isDisplayName(const std::string& name) {
    if (name.empty() || name.size() > kLongestName) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    // Bytes above 0x7f are refused whether char is signed or not: they are negative, and so below
    // 0x20, or else above 0x7e. Since only ASCII passes, the size in bytes is also the number of
    // characters.
    for (char c : name)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

Service::Service(Store& store, Limits limits)
    : store_(store),
      byAddress_(limits.addressPerSecond, limits.addressBurst),
      byPlayer_(limits.playerPerSecond, limits.playerBurst) {}

Reply Service::handle(const Request& request) {
    // Taken before any parsing or store access, so a flood from one address is turned away
    // cheaply. Zero means go ahead; any other value is the wait in seconds.
    if (const int wait = byAddress_.take(request.address)) {
        Reply r = error(429, "too many requests from this address");
        r.retryAfter = wait;
        return r;
    }
    try {
        return route(request);
    } catch (const BadRequest& e) {
        return error(400, e.what());
    } catch (const StoreError& e) {
        // The details go to stderr only; the client gets a fixed text that tells nothing about the
        // database.
        std::cerr << "tripeaks-server: store failure on " << request.method << " " << request.path
                  << ": " << e.what() << "\n";
        return error(500, "store failure");
    } catch (const std::exception& e) {
        std::cerr << "tripeaks-server: failure on " << request.method << " " << request.path << ": "
                  << e.what() << "\n";
        return error(500, "server failure");
    }
}

Reply Service::route(const Request& request) {
    static const std::string prefix = "/v1/";
    if (request.path.rfind(prefix, 0) != 0) return error(404, "no such resource");
    const std::vector<std::string> part = segments(request.path.substr(prefix.size()));
    const std::string& m = request.method;
    // Handled before authentication because the caller has no credentials yet. Only the address
    // limit applies here.
    if (part == std::vector<std::string>{"players"}) {
        if (m != "POST") return error(405, "use POST");
        return createPlayer(request);
    }
    // Unknown paths are answered here, before authentication costs a store read. The test for
    // boards looks only at the number of segments; board() refuses the names it does not know. A
    // new resource must be added to this list as well as to the dispatch below.
    const bool known =
        (part.size() == 2 && part[0] == "players" && part[1] == "me") ||
        (part.size() == 3 && part[0] == "players" && part[1] == "me" && part[2] == "name") ||
        (part.size() == 1 && part[0] == "results") ||
        (part.size() >= 2 && part.size() <= 3 && part[0] == "boards");
    if (!known) return error(404, "no such resource");

    const std::optional<Player> player = authenticate(request);
    if (!player) return error(401, "missing or wrong credentials");
    // Counted only after the credentials hold, so nobody can use up another player's tokens by
    // sending just the id.
    if (const int wait = byPlayer_.take(player->id)) {
        Reply r = error(429, "too many requests from this player");
        r.retryAfter = wait;
        return r;
    }
    if (part[0] == "results") {
        if (m != "POST") return error(405, "use POST");
        return postResult(request, *player);
    }
    if (part[0] == "boards") {
        if (m != "GET") return error(405, "use GET");
        return board(request, *player);
    }
    // Only players/me and players/me/name can get this far, so three segments mean the name.
    if (part.size() == 3) {
        if (m != "PUT") return error(405, "use PUT");
        const std::string name = nameIn(StrictObject(parseBody(request.body), "body", {"name"}));
        store_.rename(player->id, name);
        return {200, {{"name", name}}, 0};
    }
    if (m != "GET") return error(405, "use GET");
    return {
        200, {{"player", player->id}, {"name", player->name}, {"totalWins", player->totalWins}}, 0};
}

Reply Service::createPlayer(const Request& request) {
    Player p;
    p.id = randomHex(kIdBytes);
    // The body is optional here: an empty one counts as {} and leads to the default name.
    const nlohmann::json body =
        request.body.empty() ? nlohmann::json::object() : parseBody(request.body);
    const StrictObject fields(body, "body", {}, {"name"});
    // The default is "Player " and the first six digits of the id, 13 characters, which keeps the
    // rules of isDisplayName.
    p.name = fields.has("name") ? nameIn(fields) : "Player " + p.id.substr(0, 6);
    const std::string secret = randomHex(kSecretBytes);
    p.salt = randomHex(kSaltBytes);
    p.secretHash = secretHash(p.salt, secret);
    store_.addPlayer(p);
    // This reply is the one time the secret itself is sent. The store gets only the salt and the
    // hash, so a lost secret cannot be read back.
    return {201, {{"player", p.id}, {"secret", secret}, {"name", p.name}}, 0};
}

// Expects "Bearer <id>:<secret>". A missing header, a bad shape, an unknown id and a wrong secret
// all give nullopt, so the caller answers them alike.
std::optional<Player> Service::authenticate(const Request& request) {
    static const std::string bearer = "Bearer ";
    const std::string& h = request.authorization;
    if (h.rfind(bearer, 0) != 0) return std::nullopt;
    const std::string credentials = h.substr(bearer.size());
    const std::size_t colon = credentials.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string id = credentials.substr(0, colon);
    const std::string secret = credentials.substr(colon + 1);
    // Checking for 32 and 64 hex digits first keeps malformed credentials from reaching the store.
    if (!isHex(id, kIdBytes * 2) || !isHex(secret, kSecretBytes * 2)) return std::nullopt;
    std::optional<Player> p = store_.player(id);
    if (!p || !sameInConstantTime(secretHash(p->salt, secret), p->secretHash)) return std::nullopt;
    return p;
}

// Everything that can refuse the deal runs before the store is touched, so a refused post does not
// use up its idempotency key.
Reply Service::postResult(const Request& request, const Player& player) {
    if (!isIdempotencyKey(request.idempotencyKey))
        return error(400, "Idempotency-Key must be 16-64 letters, digits or '-'");
    const nlohmann::json body = parseBody(request.body);
    const PostedDeal posted = readPostedDeal(body);
    const auto checked = checkDeal(posted);
    if (const auto* refusal = std::get_if<std::string>(&checked)) return error(422, *refusal);
    const DealReplay::Outcome& o = std::get<DealReplay::Outcome>(checked);

    // The hash is taken over the parsed body written out again, not over the raw text.
    // nlohmann::json sorts object keys and dump() adds no spaces, so a retry that differs only in
    // spacing or key order still counts as the same request.
    VerifiedResult r{player.id,
                     request.idempotencyKey,
                     sha256Hex(body.dump()),
                     posted.layout,
                     posted.deal,
                     o.won,
                     o.score,
                     o.moves,
                     o.seconds,
                     posted.daily};
    // The store calls this back with the new total and keeps the text, so that a repeat of the
    // request gets the same answer.
    const Recorded rec = store_.record(r, [&o](int totalWins) {
        return nlohmann::json{{"recorded", true}, {"won", o.won},         {"score", o.score},
                              {"moves", o.moves}, {"seconds", o.seconds}, {"totalWins", totalWins}}
            .dump();
    });
    // A first recording and a repeat are both answered with 200 and the stored text; only a key
    // that came with a different body is refused.
    if (rec.kind == Recorded::Kind::keyReused)
        return error(409, "this Idempotency-Key came with another result");
    return {200, nlohmann::json::parse(rec.answer), 0};
}

Reply Service::board(const Request& request, const Player& player) {
    int limit = 10;
    for (const auto& [name, value] : request.query) {
        if (name != "limit") return error(400, "unknown query parameter " + name);
        // At most two digits, so std::stoi cannot overflow or throw. "00" passes here and fails
        // the range check below.
        if (value.empty() || value.size() > 2 ||
            value.find_first_not_of("0123456789") != std::string::npos)
            return error(400, "limit must be 1-50");
        limit = std::stoi(value);
        if (limit < 1 || limit > 50) return error(400, "limit must be 1-50");
    }
    // Skips the four characters of "/v1/", which route has already checked.
    const std::vector<std::string> part = segments(request.path.substr(4));
    if (part.size() == 2 && part[1] == "wins")
        return {200, boardJson("wins", store_.wins(player.id, limit), player.id), 0};
    if (part.size() == 3 && part[1] == "daily") {
        if (!isCalendarDay(part[2])) return error(400, "the day must be YYYY-MM-DD");
        return {200, boardJson("daily", store_.daily(part[2], player.id, limit), player.id), 0};
    }
    if (part.size() == 3 && part[1] == "layout") {
        const std::string& n = part[2];
        // The layout is a single digit, so "03" is refused and the character can be turned into a
        // number by subtracting '0'.
        if (n.size() != 1 || n[0] < '0' || n[0] >= '0' + layouts::kLayoutCount)
            return error(404, "no such layout");
        return {200, boardJson("layout", store_.layout(n[0] - '0', player.id, limit), player.id),
                0};
    }
    return error(404, "no such board");
}

}  // namespace server
