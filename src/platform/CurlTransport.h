#pragma once
// The window's way to the game services' server: libcurl on a worker thread of its own,
// one request after another, each answer posted to the engine's MainThreadQueue. It lives
// in a library of its own (platform_net), so that the page (which uses fetch) never links
// it.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/HttpTransport.h"
#include "platform/MainThreadQueue.h"

namespace engine {

class CurlTransport : public HttpTransport {
  public:
    /// Largest answer read; a longer one fails (the boards and results are small).
    static constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;
    /// Seconds a request may take, connecting included.
    static constexpr long kTimeoutSeconds = 15;

    /// `baseUrl` is the server's address ("http://127.0.0.1:8080"); `queue` must outlive the
    /// transport. Starts the worker.
    CurlTransport(std::string baseUrl, MainThreadQueue& queue);
    /// Stops the worker, cutting short the request under way; requests not begun are
    /// dropped (their results stay queued for the next run).
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void send(HttpRequest request, std::function<void(HttpAnswer)> done) override;

  private:
    struct Job {
        HttpRequest request;
        std::function<void(HttpAnswer)> done;
    };
    void work();
    HttpAnswer perform(const HttpRequest& request) const;

    std::string baseUrl_;
    MainThreadQueue& queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    // Read by the request under way, so that quitting never waits for a slow server.
    std::atomic<bool> abort_{false};
    std::thread worker_;
};

}  // namespace engine
