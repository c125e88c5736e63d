/*
 * Turns each HTTP request into a plain Request, hands it to the Service on a pool thread and
 * writes the Reply back as JSON. The constructor sets limits and routes, bind() opens the socket,
 * and serve() then blocks until another thread calls stop(). The Service is held by reference and
 * must outlive the server.
 */
#include "HttpServer.h"

#include <httplib.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <stdexcept>

namespace server {

namespace {

// For a header of "a, b" the result is "b": the text after the last comma, without its leading
// space. The last entry is the one the nearest proxy added, while earlier ones may be whatever the
// client sent. A blank last entry falls back to the socket's own address.
std::string peer(const httplib::Request& req, bool trustProxy) {
    if (trustProxy && req.has_header("X-Forwarded-For")) {
        std::string chain = req.get_header_value("X-Forwarded-For");
        const std::size_t comma = chain.rfind(',');
        std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
        const std::size_t start = last.find_first_not_of(' ');
        return start == std::string::npos ? req.remote_addr : last.substr(start);
    }
    return req.remote_addr;
}

void answer(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    if (reply.retryAfter > 0) res.set_header("Retry-After", std::to_string(reply.retryAfter));
    res.set_content(reply.body.dump(), "application/json");
}

// httplib listens with a backlog of 5, which a burst of new connections overflows (the
// client's SYN is then retried a second later); the socket it binds takes a longer one.
class Listener : public httplib::Server {
  public:
    // Calling listen again on a listening socket just changes its backlog, which the system may
    // cap lower. The socket exists only after a successful bind.
    void widenBacklog() { ::listen(svr_sock_, kBacklog); }

  private:
    static constexpr int kBacklog = 1024;
};

}  // namespace

struct HttpServer::Impl {
    Impl(Service& s, HttpOptions o) : service(s), options(std::move(o)) {}
    Service& service;
    HttpOptions options;
    Listener http;
};

HttpServer::HttpServer(Service& service, HttpOptions options)
    : impl_(std::make_unique<Impl>(service, std::move(options))) {
    httplib::Server& http = impl_->http;
    const int threads = impl_->options.threads;
    // httplib calls this when it starts listening and deletes the pool itself.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_payload_max_length(impl_->options.bodyLimit);
    http.set_keep_alive_max_count(1000);
    // Answers go out at once (accepted sockets take TCP_NODELAY from the listening one).
    http.set_socket_options([](socket_t sock) {
        const int on = 1;
        // This callback replaces httplib's default one, so address reuse must be asked for here;
        // without it a restart could fail to bind while old connections linger.
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    });
    // Bounds how long a silent client can hold a pool thread during a read: 10 seconds and 0
    // microseconds.
    http.set_read_timeout(10, 0);
    http.set_write_timeout(10, 0);
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.method = req.method;
        r.path = req.path;
        // A repeated parameter keeps its last value.
        for (const auto& [name, value] : req.params) r.query[name] = value;
        r.authorization = req.get_header_value("Authorization");
        r.idempotencyKey = req.get_header_value("Idempotency-Key");
        r.body = req.body;
        r.address = peer(req, impl_->options.trustProxy);
        answer(res, impl_->service.handle(r));
    };
    http.Get(".*", handler);
    http.Post(".*", handler);
    http.Put(".*", handler);
    // What httplib answers on its own (a body over the cap, an unknown method) is JSON too.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib also calls this for error statuses set by the handler, so a body already written
        // by answer() must be left alone.
        if (!res.body.empty()) return;
        const std::string reason = res.status == 413   ? "the body is larger than 64 KiB"
                                   : res.status == 404 ? "no such resource"
                                                       : "the request was refused";
        res.set_content(nlohmann::json{{"error", reason}}.dump(), "application/json");
    });
}

HttpServer::~HttpServer() = default;

int HttpServer::bind() {
    Impl& i = *impl_;
    const int port =
        i.options.port == 0
            ? i.http.bind_to_any_port(i.options.host)
            : (i.http.bind_to_port(i.options.host, i.options.port) ? i.options.port : -1);
    // Both ways of binding report failure as -1 here.
    if (port <= 0)
        throw std::runtime_error("cannot listen on " + i.options.host + ":" +
                                 std::to_string(i.options.port));
    i.http.widenBacklog();
    return port;
}

void HttpServer::serve() {
    impl_->http.listen_after_bind();
}

void HttpServer::stop() {
    impl_->http.stop();
}

}  // namespace server
