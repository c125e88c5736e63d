// The local leaderboard's file: reading it at start-up and writing it after a posted win
// (the whole file replaced through Storage: a temporary file, flushed, renamed).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/LeaderboardFile.h"
#include "platform/LocalStorage.h"
#include "platform/Log.h"

namespace {

// mkdtemp fills in the pattern's X characters in place, so the string holds the real folder name
// afterwards. If it fails, the constructor throws and no destructor runs.
struct Folder {
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tripeaks-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        path = pattern;
    }
    ~Folder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

void LoadLeaderboard(benchmark::State& state) {
    Folder folder;
    engine::LocalStorage storage(folder.path.string());
    engine::Log log;
    // Puts one score in the file before timing, so the loop has something to load.
    engine::LeaderboardFile(storage, log).post("total-wins", 1234);
    for (auto _ : state) {
        // Built anew in each pass so that the start-up read is part of the time.
        engine::LeaderboardFile file(storage, log);
        benchmark::DoNotOptimize(file.best("total-wins"));
    }
}
BENCHMARK(LoadLeaderboard)->Unit(benchmark::kMicrosecond);

void PostAWin(benchmark::State& state) {
    Folder folder;
    engine::LocalStorage storage(folder.path.string());
    engine::Log log;
    engine::LeaderboardFile file(storage, log);
    long long wins = 0;
    // Counting up makes each posted score beat the one before it.
    for (auto _ : state) benchmark::DoNotOptimize(file.post("total-wins", ++wins));
}
BENCHMARK(PostAWin)->Unit(benchmark::kMicrosecond);

}  // namespace
