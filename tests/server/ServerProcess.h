#pragma once
// A tripeaks-server process on loopback, on a free port, for one test: started, killed
// without warning (as a crash or a power cut would), started again on the same database.

#include <sys/types.h>
#include <string>
#include <vector>

class ServerProcess {
  public:
    /// Starts the server (`program`) on `dbUrl` with `extraArgs`; returns once it listens.
    explicit ServerProcess(std::string dbUrl, std::vector<std::string> extraArgs = {},
                           std::string program = TRIPEAKS_SERVER_PATH);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    /// SIGKILL, then wait for the process to be gone.
    void kill();
    /// A new process on the same database and arguments (a new port).
    void restart();

  private:
    void start();

    std::string program_;
    std::string dbUrl_;
    std::vector<std::string> extraArgs_;
    pid_t pid_ = -1;
    int port_ = 0;
};
