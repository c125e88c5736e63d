#pragma once
// The Daily Deal's own figures, in "daily.json" of the data folder: every day whose daily
// deal was finished (won at least once, or only lost), and the daily deal on the table, so
// that a deal resumed after a restart still counts for its day. Days played, days won and
// the streaks follow from the days.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "records/ListFile.h"
#include "rules/CalendarDate.h"

struct DailyDay {
    CalendarDate date;
    bool won = false;  ///< its daily deal was won at least once
    bool operator==(const DailyDay&) const = default;
};

struct DailyFigures {
    int played = 0;
    int won = 0;
    /// Won days in a row up to today, or up to yesterday while today's deal is not yet
    /// played; a day played and not won, or a day missed, ends a run.
    int currentStreak = 0;
    int bestStreak = 0;

    /// The figures of `days` (ascending dates, one entry a date) seen on `today`.
    static DailyFigures of(const std::vector<DailyDay>& days, const CalendarDate& today);
    bool operator==(const DailyFigures&) const = default;
};

class DailyRecord {
  public:
    /// Ten years of days; older ones are let go.
    static constexpr std::size_t kMostDays = 3660;
    static constexpr const char* kFileName = "daily.json";

    /// The daily deal on the table.
    struct InPlay {
        CalendarDate date;
        int layout = 0;
        std::uint32_t number = 0;
        bool operator==(const InPlay&) const = default;
    };

    /// Reads the file at once. `storage` and `log` must outlive it.
    DailyRecord(engine::Storage& storage, engine::Log& log,
                engine::WallClock now = std::chrono::system_clock::now);

    /// Ascending dates, one entry a date.
    const std::vector<DailyDay>& days() const { return days_; }
    DailyFigures figures(const CalendarDate& today) const { return DailyFigures::of(days_, today); }
    const std::optional<InPlay>& inPlay() const { return inPlay_; }

    /// The daily deal of `deal.date` is on the table now; writes the file.
    bool started(const InPlay& deal);
    /// A deal of `layout` and `number` ended on `today`. When it is the daily deal on the
    /// table, its day counts as played, and as won when `won` (a day once won stays won),
    /// and that day is returned: on its own day or the next (a deal begun before midnight),
    /// never later, so an old day's result cannot change afterwards. Any other deal only
    /// takes the daily deal off the table. Writes the file when something changed.
    std::optional<CalendarDate> finished(int layout, std::uint32_t number, bool won,
                                         const CalendarDate& today);

  private:
    bool write();

    ListFile file_;
    std::vector<DailyDay> days_;
    std::optional<InPlay> inPlay_;
};
