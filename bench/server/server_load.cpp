// Load on a tripeaks-server process on loopback: verified result posts (each a solver's
// winning line replayed by the server, under a key of its own) from 1, 8 and 64 clients
// at once, each on its own keep-alive connection and as its own player. Bounded: at most
// --posts posts and --seconds seconds per round. Prints posts a second and the latency's
// median and 99th percentile; "--baseline" adds a round of requests the server answers
// without the store (the HTTP layer's own cost), and "--baseline-only PROGRAM" runs just
// that round against another program that prints the same "listening on" line.
//
//   bench/server/server_load --db sqlite:/tmp/load.db
//   tests/server/with_postgres.sh sh -c 'bench/server/server_load --db "$TRIPEAKS_TEST_POSTGRES"'

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "ApiClient.h"
#include "ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU seconds (user and system) the process has used so far, from /proc.
double cpuSeconds(pid_t pid) {
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f) return 0;
    char buf[1024] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    // The fields after the command's closing parenthesis; utime and stime are 14th and 15th.
    const char* p = std::strrchr(buf, ')');
    if (!p || n == 0) return 0;
    unsigned long utime = 0, stime = 0;
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) !=
        2)
        return 0;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Round {
    int clients;
    int done = 0;
    double seconds = 0;
    double p50 = 0;
    double p99 = 0;
    int failed = 0;
    double serverCpu = 0;  ///< seconds the server used in the round
};

double percentile(std::vector<double>& ms, double q) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1,
                       static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
}

Round run(pid_t pid, int port, int clients, int posts, double limitSeconds,
          const std::vector<std::string>& bodies, bool baseline) {
    std::vector<Credentials> players(static_cast<std::size_t>(clients));
    ApiClient setup(port);
    if (!baseline)
        for (Credentials& p : players) p = setup.newPlayer();
    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(limitSeconds));
    const double cpuBefore = cpuSeconds(pid);
    std::vector<std::thread> threads;
    static std::atomic<int> round{0};
    const int thisRound = round++;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            ApiClient api(port);
            const Credentials& me = players[static_cast<std::size_t>(c)];
            for (int k; (k = next++) < posts && Clock::now() < end;) {
                const Clock::time_point t0 = Clock::now();
                const Answer a =
                    baseline ? api.send("GET", "/v1/none", "")
                             : api.postResult(me,
                                              "load-round-" + std::to_string(thisRound) + "-post-" +
                                                  std::to_string(k),
                                              bodies[static_cast<std::size_t>(k) % bodies.size()]);
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (a.status != (baseline ? 404 : 200) && failed++ == 0)
                    std::cerr << "server_load: " << a.status << " " << a.body.dump() << "\n";
                latencies[static_cast<std::size_t>(c)].push_back(ms);
            }
        });
    }
    for (std::thread& t : threads) t.join();
    Round r{clients};
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    r.done = static_cast<int>(all.size());
    r.p50 = percentile(all, 0.50);
    r.p99 = percentile(all, 0.99);
    r.failed = failed;
    r.serverCpu = cpuSeconds(pid) - cpuBefore;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::string db;
    int posts = 3000;
    double seconds = 10;
    bool baseline = false;
    std::string other;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--db" && i + 1 < argc) {
            db = argv[++i];
        } else if (a == "--posts" && i + 1 < argc) {
            posts = std::max(1, std::stoi(argv[++i]));
        } else if (a == "--seconds" && i + 1 < argc) {
            seconds = std::max(0.1, std::stod(argv[++i]));
        } else if (a == "--baseline") {
            baseline = true;
        } else if (a == "--baseline-only" && i + 1 < argc) {
            other = argv[++i];
        } else {
            std::cerr << "usage: server_load --db URL [--posts N] [--seconds S] [--baseline]\n";
            return 2;
        }
    }
    if (!other.empty()) {
        ServerProcess server("", {}, other);
        const Round r = run(server.pid(), server.port(), 64, posts * 4, seconds, {}, true);
        std::printf("| %s (404) | 64 | %d | %.0f | %.2f | %.2f | %.0f |\n", other.c_str(), r.done,
                    r.done / r.seconds, r.p50, r.p99, 1e6 * r.serverCpu / r.done);
        return 0;
    }
    if (db.empty()) {
        std::cerr << "server_load: --db is required\n";
        return 2;
    }
    // Distinct winning lines across the layouts, made before the clock starts.
    std::vector<std::string> bodies;
    for (int k = 0; k < 60; ++k) {
        bodies.push_back(
            solverWin(k % 6, 1000 + 37 * static_cast<std::uint32_t>(k), 700).body().dump());
    }
    ServerProcess server(db, {"--threads", "96", "--db-connections", "16", "--rate-address",
                              "1000000:1000000", "--rate-player", "1000000:1000000"});
    const std::string store = db.rfind("sqlite:", 0) == 0 ? "SQLite" : "PostgreSQL";
    std::printf(
        "| store | clients | posts | posts/s | p50 ms | p99 ms | server CPU us/post |\n"
        "|---|---|---|---|---|---|---|\n");
    for (int clients : {1, 8, 64}) {
        const Round r = run(server.pid(), server.port(), clients, posts, seconds, bodies, false);
        std::printf("| %s | %d | %d | %.0f | %.2f | %.2f | %.0f |%s\n", store.c_str(), clients,
                    r.done, r.done / r.seconds, r.p50, r.p99, 1e6 * r.serverCpu / r.done,
                    r.failed ? (" " + std::to_string(r.failed) + " failed").c_str() : "");
    }
    if (baseline) {
        const Round r = run(server.pid(), server.port(), 64, posts * 4, seconds, bodies, true);
        std::printf("| (no store: 404) | 64 | %d | %.0f | %.2f | %.2f | %.0f |\n", r.done,
                    r.done / r.seconds, r.p50, r.p99, 1e6 * r.serverCpu / r.done);
    }
    return 0;
}
