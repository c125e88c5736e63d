#pragma once
// The presses of the deal in play, each with its time: what the game services replay to
// verify a finished deal. Every press that changes the deal is one entry (a layout
// position played, a stock position drawn, an undo), timed in milliseconds of game time
// since the deal was handed over; a resume by a new start of the game is marked where the
// deal went on (Press::kResumed, at the saved time). The log is kept in "presses.json" of the data
// folder, written whenever the saves are, so that a resumed deal goes on with its own log; a new
// deal starts an empty one. The file is read once, when the log is made: a damaged one is
// set aside and logged, never written over.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/DataFile.h"
#include "platform/GameServices.h"

class PressLog {
  public:
    /// Larger files are damaged (a long deal's log is a few kilobytes).
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    /// Reads the file at once. `storage` and `log` must outlive the log.
    PressLog(engine::Storage& storage, engine::Log& log,
             engine::WallClock now = std::chrono::system_clock::now);

    /// A deal handed over at game time `now` (seconds): the log starts empty and whole.
    void begin(double now);
    /// A press that changed the deal, at game time `now`.
    void press(int position, double now);
    /// Writes the log of the deal dealt as `order` (entry p: the value at position p), as it
    /// stands at game time `now`. False when the write failed (logged).
    bool save(const std::vector<int>& order, double now);
    /// The deal has ended: its file goes; the presses stay readable until the next begin.
    void discard();
    /// At the resume of the deal dealt as `order` with `moves` moves on the counter, at game
    /// time `now`: takes the file's log, as it was read, when it is that deal's, with that
    /// many moves, and goes on timing from where it stopped. Otherwise (no file, a damaged
    /// one, another deal's) the log is not whole, said in one log line.
    void resume(const std::vector<int>& order, int moves, double now);

    /// True while the log holds every press since the hand-over of the deal in play.
    bool whole() const { return whole_; }
    const std::vector<engine::Press>& presses() const { return presses_; }
    const std::string& path() const { return file_.path(); }

  private:
    /// What the file held when it was read.
    struct Saved {
        std::vector<int> order;
        long long elapsedMs = 0;
        std::vector<engine::Press> presses;
    };
    void load();
    long long msAt(double now) const;

    engine::Storage& storage_;
    engine::Log& log_;
    engine::DataFile file_;
    std::optional<Saved> saved_;
    std::vector<engine::Press> presses_;
    double handedOver_ = 0;  // game time of the hand-over
    bool whole_ = false;
};
