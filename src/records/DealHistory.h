#pragma once
// The history of finished deals, newest last, in "history.json" of the data folder: the
// day each ended, its layout, deal number, grade, result, score, time and moves. It keeps
// the last kMostDeals; the statistics panel's chart and histogram are drawn from it. An
// entry added in this run can be written again (a grade decided later, a deal taken back
// and ended once more), through the line number add() gave it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "records/ListFile.h"
#include "rules/CalendarDate.h"

struct FinishedDeal {
    CalendarDate date;         ///< the player's local date when it ended
    int layout = 0;            ///< layout number 0-5
    std::uint32_t number = 0;  ///< deal number; 0 for a deal without one
    std::string grade;         ///< the deal's grade; empty when it was not graded
    bool won = false;
    int score = 0;
    int seconds = 0;  ///< on the game clock
    int moves = 0;

    bool operator==(const FinishedDeal&) const = default;
};

class DealHistory {
  public:
    static constexpr std::size_t kMostDeals = 1000;
    static constexpr const char* kFileName = "history.json";

    /// Reads the file at once. `storage` and `log` must outlive it.
    DealHistory(engine::Storage& storage, engine::Log& log,
                engine::WallClock now = std::chrono::system_clock::now);

    /// Oldest first, at most kMostDeals.
    const std::vector<FinishedDeal>& deals() const { return deals_; }
    /// Numbers the entries in the order they came, for this run: the entries read from the
    /// file first.
    using Line = std::size_t;

    /// Adds `deal` as the newest (the oldest goes beyond kMostDeals) and writes the file (a
    /// failed write is logged; the deal is still kept for this run). Returns its line.
    Line add(const FinishedDeal& deal);
    /// The entry of `line`; nothing once it has gone beyond kMostDeals.
    const FinishedDeal* entry(Line line) const;
    /// Writes `deal` in place of the entry of `line` and writes the file; false when that
    /// entry has gone.
    bool replace(Line line, const FinishedDeal& deal);

    /// The entry's JSON form and back (nothing for an entry that is not one).
    static nlohmann::json toJson(const FinishedDeal& deal);
    static std::optional<FinishedDeal> fromJson(const nlohmann::json& entry);

  private:
    bool write();

    ListFile file_;
    std::vector<FinishedDeal> deals_;
    Line firstLine_ = 0;  // the line of deals_.front()
};
