#pragma once
// The game-services API apart from HTTP: a request in (method, path, query, the headers it
// reads, body, peer address), an answer out (status, JSON body, Retry-After). Players, a
// verified result posted once per idempotency key, the boards; every refusal is a status
// and a reason, and changes nothing.

#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "RateLimiter.h"
#include "Store.h"

namespace server {

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;   ///< the Authorization header
    std::string idempotencyKey;  ///< the Idempotency-Key header
    std::string body;
    std::string address;  ///< the peer, for the per-address limit
};

struct Reply {
    int status = 200;
    nlohmann::json body = nlohmann::json::object();
    int retryAfter = 0;  ///< seconds, for 429
};

struct Limits {
    double addressPerSecond = 20;
    double addressBurst = 100;
    double playerPerSecond = 2;
    double playerBurst = 30;
};

/// Display names the server keeps: 1-32 printable ASCII characters, not starting or
/// ending with a space. They are stored and shown as text, whatever they spell.
bool isDisplayName(const std::string& name);

class Service {
  public:
    Service(Store& store, Limits limits);

    /// Answers one request; never throws (a store failure is a 500, logged to stderr
    /// without the request's credentials).
    Reply handle(const Request& request);

  private:
    Reply route(const Request& request);
    Reply createPlayer(const Request& request);
    Reply postResult(const Request& request, const Player& player);
    Reply board(const Request& request, const Player& player);
    /// The player the Authorization header proves, or nothing.
    std::optional<Player> authenticate(const Request& request);

    Store& store_;
    RateLimiter byAddress_;
    RateLimiter byPlayer_;
};

}  // namespace server
