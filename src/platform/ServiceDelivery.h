#pragma once
// How a local stand-in of a platform service (adverts, game services, the store's update
// service) answers: like the real services, later and not from inside the call. Each
// delivery ends up on the engine's MainThreadQueue, so the game sees the answer on the
// main thread between frames whichever delivery the front end chose.

#include <functional>

namespace engine {

class ServiceDelivery {
  public:
    virtual ~ServiceDelivery() = default;
    /// Posts `event` to the main thread about `seconds` from now (never during this call).
    virtual void after(double seconds, std::function<void()> event) = 0;
};

}  // namespace engine
