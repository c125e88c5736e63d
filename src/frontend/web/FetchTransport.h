#pragma once
// The page's way to the game services' server: the browser's fetch (emscripten_fetch), each
// answer posted to the engine's MainThreadQueue and the page's loop woken to take it, as
// it sleeps while nothing moves.

#include <functional>
#include <string>

#include "platform/HttpTransport.h"
#include "platform/MainThreadQueue.h"

namespace web {

class FetchTransport : public engine::HttpTransport {
  public:
    /// `baseUrl` is the server's address; `queue` must outlive the transport; `wake` gets the
    /// loop going after an answer is posted.
    FetchTransport(std::string baseUrl, engine::MainThreadQueue& queue, std::function<void()> wake);

    void send(engine::HttpRequest request, std::function<void(engine::HttpAnswer)> done) override;

  private:
    std::string baseUrl_;
    engine::MainThreadQueue& queue_;
    std::function<void()> wake_;
};

}  // namespace web
