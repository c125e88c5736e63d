/*
 * Talks HTTP to a server on loopback and turns each reply into an Answer that tests can check.
 * Requests all pass through send, with newPlayer supplying the credentials that the signed calls
 * need. The deals to post come from solverWin, which replays a solved line to get its outcome, and
 * PlayedDeal::body writes that outcome as the claim.
 */
#include "ApiClient.h"

#include <array>

#include "rules/DealNumber.h"
#include "rules/DealSolver.h"

ApiClient::ApiClient(int port) : http_("127.0.0.1", port) {
    // The timeouts make a hung server fail a test instead of blocking it. The connection is kept
    // between calls, so a client belongs to one server process.
    http_.set_connection_timeout(5, 0);
    http_.set_read_timeout(10, 0);
    http_.set_tcp_nodelay(true);
    http_.set_keep_alive(true);
}

Answer ApiClient::send(const std::string& method, const std::string& path, const std::string& body,
                       const httplib::Headers& headers) {
    httplib::Result r = method == "GET" ? http_.Get(path.c_str(), headers)
                        : method == "PUT"
                            ? http_.Put(path.c_str(), headers, body, "application/json")
                            : http_.Post(path.c_str(), headers, body, "application/json");
    Answer a;
    // A failed connection leaves status 0, which no HTTP reply has.
    if (!r) return a;
    a.status = r->status;
    // Parsing without exceptions turns a reply that is not JSON into a discarded value, so the
    // status can still be checked.
    a.body = nlohmann::json::parse(r->body, nullptr, false);
    a.retryAfter = r->get_header_value("Retry-After");
    return a;
}

Credentials ApiClient::newPlayer(const std::string& name) {
    const Answer a =
        send("POST", "/v1/players", name.empty() ? "{}" : nlohmann::json{{"name", name}}.dump());
    if (a.status != 201) throw std::runtime_error("no player: " + a.body.dump());
    return {a.body.at("player"), a.body.at("secret")};
}

Answer ApiClient::get(const Credentials& who, const std::string& path) {
    return send("GET", path, "", {{"Authorization", who.bearer()}});
}

Answer ApiClient::postResult(const Credentials& who, const std::string& key,
                             const std::string& body) {
    return send("POST", "/v1/results", body,
                {{"Authorization", who.bearer()}, {"Idempotency-Key", key}});
}

nlohmann::json PlayedDeal::body(const std::string& daily) const {
    nlohmann::json presses = nlohmann::json::array();
    // Each press becomes a [position, ms] pair, and tests that tamper with a body index it in that
    // order.
    for (const DealReplay::Press& p : this->presses) presses.push_back({p.position, p.ms});
    nlohmann::json b{{"layout", layout},
                     {"deal", deal},
                     {"presses", presses},
                     {"claimed",
                      {{"won", outcome.won},
                       {"score", outcome.score},
                       {"moves", outcome.moves},
                       {"seconds", outcome.seconds}}}};
    if (!daily.empty()) b["daily"] = daily;
    return b;
}

PlayedDeal solverWin(int layout, std::uint32_t from, int gapMs) {
    // The deal found may lie after `from`, so callers wanting distinct deals continue from the
    // returned number plus one.
    for (std::uint32_t number = from;; ++number) {
        const std::vector<int> order = DealNumber::order(number);
        std::array<int, 52> values{};
        std::copy(order.begin(), order.end(), values.begin());
        const Solution s = DealSolver().solve(SolverTable::fresh(layout, values));
        if (s.verdict != Verdict::Winnable) continue;
        PlayedDeal d{layout, number, {}, {}};
        std::int64_t ms = 500;
        // The time is raised before it is stored: a gap of 700 gives 1200, 1900, 2600.
        for (int p : s.line) d.presses.push_back({p, ms += gapMs});
        d.outcome = DealReplay::run(layout, order, d.presses);
        return d;
    }
}
