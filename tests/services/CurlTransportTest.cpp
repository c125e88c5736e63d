// libcurl's transport against a one-answer HTTP server on loopback: the request arrives as
// sent (method, path, headers, body), the answer comes back on the main thread with its
// status, body and Retry-After, and a server that is not there is an answer with status 0.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/CurlTransport.h"
#include "platform/Log.h"

namespace {

// Listens on a free loopback port, takes one connection, keeps what it read and answers
// `reply` whole.
class OneAnswerServer {
  public:
    // Port 0 lets the system choose a free port, and getsockname() reads the choice back, so url()
    // is right as soon as the constructor returns. listen() comes before the thread starts, so a
    // client that connects early waits in the backlog until serve() accepts it.
    explicit OneAnswerServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 1);
        thread_ = std::thread([this] { serve(); });
    }
    // join() waits for serve(), and accept() has no time limit, so a server needs one connection
    // before it goes out of scope.
    ~OneAnswerServer() {
        thread_.join();
        close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Filled on the server's thread; read it once the answer has arrived, since serve() writes the
    // reply after its last append.
    const std::string& received() const { return received_; }

  private:
    void serve() {
        const int connection = accept(listener_, nullptr, nullptr);
        char buffer[4096];
        // Headers, then as much body as Content-Length says.
        while (received_.find("\r\n\r\n") == std::string::npos || !bodyComplete()) {
            const ssize_t n = read(connection, buffer, sizeof buffer);
            // Zero means the client has closed its side, a negative value an error; the reply is
            // attempted in both cases.
            if (n <= 0) break;
            received_.append(buffer, static_cast<std::size_t>(n));
        }
        (void)!write(connection, reply_.data(), reply_.size());
        close(connection);
    }
    // Asked only once the blank line is in. Without a Content-Length the request counts as having
    // no body. The 16 is the length of "Content-Length: " and the 4 that of the blank line's
    // characters: with the blank line found at 150 and a length of 12, the request is whole at 166
    // bytes.
    bool bodyComplete() const {
        const std::size_t at = received_.find("Content-Length: ");
        if (at == std::string::npos) return true;
        const std::size_t length = std::stoul(received_.substr(at + 16));
        return received_.size() >= received_.find("\r\n\r\n") + 4 + length;
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::string received_;
    std::thread thread_;
};

// Sends one request and drains the queue until its answer has run.
engine::HttpAnswer roundTrip(const std::string& url, engine::HttpRequest request) {
    // Declared before the transport that is given it, so it is destroyed after the transport.
    engine::MainThreadQueue queue;
    engine::Log log;
    engine::CurlTransport transport(url, queue);
    bool answered = false;
    engine::HttpAnswer got;
    transport.send(std::move(request), [&](const engine::HttpAnswer& answer) {
        got = answer;
        answered = true;
    });
    // After 10 s without an answer the loop ends, the expectation below fails, and a default
    // HttpAnswer is returned.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answered && std::chrono::steady_clock::now() < until) {
        queue.drain(log);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answered);
    return got;
}

TEST(CurlTransport, SendsTheRequestAsGivenAndHandsBackTheAnswer) {
    const std::string body = R"({"error":"slow down"})";
    OneAnswerServer server("HTTP/1.1 429 Too Many Requests\r\nRetry-After: 7\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // The base address ends in a slash and the path begins with one; the request line checked
    // below must still hold a single slash.
    const engine::HttpAnswer answer =
        roundTrip(server.url() + "/",
                  {"POST",
                   "/v1/results",
                   {{"Idempotency-Key", "abc123abc123abc1"}, {"Content-Type", "application/json"}},
                   R"({"layout":2})"});
    EXPECT_EQ(answer.status, 429);
    EXPECT_EQ(answer.body, body);
    EXPECT_EQ(answer.retryAfter, 7);
    const std::string& sent = server.received();
    EXPECT_EQ(sent.rfind("POST /v1/results HTTP/1.1\r\n", 0), 0u) << sent;
    EXPECT_NE(sent.find("Idempotency-Key: abc123abc123abc1\r\n"), std::string::npos);
    // The JSON body is 12 characters long, so this also shows that nothing was sent after it.
    EXPECT_EQ(sent.substr(sent.size() - 12), R"({"layout":2})");
}

TEST(CurlTransport, NoServerIsAnAnswerWithoutStatusAndWithItsReason) {
    int port = 0;
    {
        // A server that has come and gone leaves a port number that was just in use and has no
        // listener now. The round trip supplies the one connection its destructor waits for.
        OneAnswerServer closed("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        port = std::stoi(closed.url().substr(closed.url().rfind(':') + 1));
        roundTrip(closed.url(), {"GET", "/", {}, {}});
    }
    const engine::HttpAnswer answer =
        roundTrip("http://127.0.0.1:" + std::to_string(port), {"GET", "/v1/players/me", {}, {}});
    // 0 cannot be mistaken for an HTTP status, so it marks that no response came; the reason is in
    // failure.
    EXPECT_EQ(answer.status, 0);
    EXPECT_FALSE(answer.failure.empty());
}

}  // namespace
