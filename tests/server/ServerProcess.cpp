/*
 * Forks and execs a server whose stdout is a pipe, and learns the port from the first line it
 * prints. The constructor blocks in start() until that line, or end of file, arrives. A pid_ above
 * 0 means a child still to be reaped, so kill() resets it and the destructor then has nothing left
 * to do.
 */
#include "ServerProcess.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <stdexcept>

ServerProcess::ServerProcess(std::string dbUrl, std::vector<std::string> extraArgs,
                             std::string program)
    : program_(std::move(program)), dbUrl_(std::move(dbUrl)), extraArgs_(std::move(extraArgs)) {
    start();
}

ServerProcess::~ServerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

void ServerProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void ServerProcess::restart() {
    kill();
    start();
}

void ServerProcess::start() {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> args{program_, "--db", dbUrl_, "--port", "0"};
    args.insert(args.end(), extraArgs_.begin(), extraArgs_.end());
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held this write end, a child that died early would never give read() its
    // end of file.
    close(out[1]);
    // "tripeaks-server: listening on 127.0.0.1:PORT (...)"
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const std::size_t colon = line.rfind(':', line.find(" ("));
    if (line.find("listening on") == std::string::npos || colon == std::string::npos) {
        kill();
        throw std::runtime_error("the server did not start: " + line);
    }
    port_ = std::stoi(line.substr(colon + 1));
}
