#pragma once
// The finished deals waiting for the game services to record them, oldest first, each with
// the idempotency key it was given when it was queued and the exact text it is posted as,
// so that a post repeated after a lost answer is the same post. Kept in "results.json" of
// the data folder and replaced whole on every change (atomically, through Storage), so a
// deal queued is never lost to a kill. A damaged file is set aside and logged, and the
// queue starts empty; entries of the wrong shape are dropped, logged, and the file as it
// was is kept (see DataFile).

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DataFile.h"

namespace engine {

class ResultQueue {
  public:
    /// Larger files are damaged (a deal's result is a few kilobytes, a post at most 64 KiB).
    static constexpr std::uintmax_t kMaxBytes = 8 * 1024 * 1024;
    /// Results kept while the services cannot be reached: far inside kMaxBytes, so a long
    /// time offline drops the oldest results one by one (logged) instead of the whole file
    /// growing into one the next start would call damaged.
    static constexpr std::size_t kMostEntries = 1000;

    struct Entry {
        std::string key;   ///< the Idempotency-Key, made once
        std::string body;  ///< the JSON text posted
    };

    /// Reads the file at once. `storage` and `log` must outlive the queue.
    ResultQueue(Storage& storage, Log& log, WallClock now = std::chrono::system_clock::now);

    /// Appends `entry` (dropping the oldest when kMostEntries are queued) and writes the
    /// file; false when the write failed (logged; the entry is still queued for this run).
    bool add(Entry entry);
    /// Takes the oldest entry off and writes the file.
    void removeFirst();
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

  private:
    void load();
    bool store();

    Storage& storage_;
    Log& log_;
    DataFile file_;
    std::vector<Entry> entries_;
};

}  // namespace engine
