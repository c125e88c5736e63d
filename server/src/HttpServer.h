#pragma once
// The HTTP side, on cpp-httplib: a pool of threads each serving one connection at a time,
// bodies capped before they are read whole, every request handed to the Service and every
// error answered as JSON.

#include <cstddef>
#include <memory>
#include <string>

#include "Service.h"

namespace server {

struct HttpOptions {
    std::string host = "127.0.0.1";
    int port = 8080;  ///< 0: any free port
    int threads = 64;
    std::size_t bodyLimit = 64 * 1024;
    /// Take the peer from X-Forwarded-For (its last entry), as set by a reverse proxy.
    bool trustProxy = false;
};

class HttpServer {
  public:
    HttpServer(Service& service, HttpOptions options);
    ~HttpServer();

    /// Binds; the port bound (the one asked for, or the free one found); throws on failure.
    int bind();
    /// Serves until stop(); returns when the last request has been answered.
    void serve();
    /// Stops serving; safe from another thread.
    void stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
