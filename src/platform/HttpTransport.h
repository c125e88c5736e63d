#pragma once
// How the network game services reach their server: one request at a time is handed over
// and its answer comes back later on the main thread (through the engine's MainThreadQueue),
// whatever carries it (libcurl on a worker thread in the window, fetch in the page, a fake
// in the tests).

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method;  ///< "GET", "POST", "PUT"
    std::string path;    ///< below the server's address: "/v1/results"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpAnswer {
    /// The HTTP status; 0 when no answer came (no connection, a timeout), then `failure` says why.
    int status = 0;
    std::string body;
    std::string failure;
    /// Seconds the server asked the client to wait (Retry-After); negative when it did not.
    double retryAfter = -1;
};

class HttpTransport {
  public:
    virtual ~HttpTransport() = default;
    /// Sends `request`; `done` runs once, on the main thread, between frames (never during
    /// this call). Headers and bodies are never logged: they carry the player's secret.
    virtual void send(HttpRequest request, std::function<void(HttpAnswer)> done) = 0;
};

}  // namespace engine
