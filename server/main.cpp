// tripeaks-server: the game-services back end. See README ("Game-services server").

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "HttpServer.h"
#include "Service.h"
#include "Store.h"

namespace {

constexpr const char* kUsage =
    "usage: tripeaks-server [--db sqlite:PATH | --db POSTGRES-CONNINFO] [--host ADDR] [--port N]\n"
    "         [--threads N] [--db-connections N] [--rate-address PER-SECOND:BURST]\n"
    "         [--rate-player PER-SECOND:BURST] [--trust-proxy]\n";

// Splits the text at its first colon: "2.5:20" gives perSecond 2.5 and burst 20. std::stod throws
// on an empty or wordy half, as in ":20", and that becomes false. The rate must be above zero and
// the burst at least 1. The outputs may already be overwritten when this returns false, so the
// caller must not use them then.
bool rateFrom(const std::string& text, double& perSecond, double& burst) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    try {
        perSecond = std::stod(text.substr(0, colon));
        burst = std::stod(text.substr(colon + 1));
    } catch (const std::exception&) {
        return false;
    }
    return perSecond > 0 && burst >= 1;
}

// Takes a whole number from lo to hi, both included. std::stoi stops at the first character it
// can't use, so "80x" parses as 80 with used at 2; comparing that with the size of 3 refuses it.
bool intFrom(const std::string& text, int lo, int hi, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size() && out >= lo && out <= hi;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string db = "sqlite:tripeaks-server.db";
    int connections = 8;
    server::HttpOptions http;
    server::Limits limits;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : "";
        bool ok = true;
        // Flags without a value come before the hasValue test, so they also work as the last
        // argument, and the continue skips the extra step past a value.
        if (flag == "--trust-proxy") {
            http.trustProxy = true;
            continue;
        } else if (flag == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (!hasValue) {
            ok = false;
        } else if (flag == "--db") {
            db = value;
        } else if (flag == "--host") {
            http.host = value;
        } else if (flag == "--port") {
            ok = intFrom(value, 0, 65535, http.port);
        } else if (flag == "--threads") {
            ok = intFrom(value, 1, 1024, http.threads);
        } else if (flag == "--db-connections") {
            ok = intFrom(value, 1, 256, connections);
        } else if (flag == "--rate-address") {
            ok = rateFrom(value, limits.addressPerSecond, limits.addressBurst);
        } else if (flag == "--rate-player") {
            ok = rateFrom(value, limits.playerPerSecond, limits.playerBurst);
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "tripeaks-server: bad argument " << flag << "\n" << kUsage;
            return 2;
        }
        ++i;
    }

    // SIGINT and SIGTERM end the server through a thread of its own, after the answers
    // under way; every other thread starts with them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so this must come before the
    // database, the server or the stopper can start any.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        // Each object holds a reference to the one before it; destruction in reverse order keeps
        // those references valid.
        server::Store store(server::openDatabase(db, connections));
        server::Service service(store, limits);
        server::HttpServer httpServer(service, http);
        const int port = httpServer.bind();
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            httpServer.stop();
        });
        stopper.detach();
        // A PostgreSQL connection string can carry a password, so just the engine's name is
        // printed for it.
        std::cout << "tripeaks-server: listening on " << http.host << ":" << port << " ("
                  << (db.rfind("sqlite:", 0) == 0 ? db : "postgresql") << ")" << std::endl;
        httpServer.serve();
    } catch (const std::exception& e) {
        std::cerr << "tripeaks-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
