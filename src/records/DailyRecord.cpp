/*
 * Keeps the finished daily deals by date together with the one on the table, and derives the
 * streaks from them. The constructor reads the file through ListFile, checks each entry, then
 * sorts, merges and trims the list, so the other methods can rely on ascending dates without
 * repeats. started() sets the deal that finished() later compares with the one that ended; a day
 * is credited only when they match. Changes are saved by write(), which puts out the whole state
 * again.
 */
#include "records/DailyRecord.h"

#include <algorithm>

#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"

namespace {

constexpr const char* kDays = "days";
constexpr const char* kInPlay = "inPlay";

std::optional<CalendarDate> dateOf(const nlohmann::json& entry) {
    const auto it = entry.find("date");
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return CalendarDate::parse(it->get<std::string>());
}

// Gives nothing unless date, layout and deal number all read and the catalogue and DealNumber
// accept them, so a damaged entry does not come back as the deal on the table.
std::optional<DailyRecord::InPlay> inPlayOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const std::optional<CalendarDate> date = dateOf(entry);
    const auto layout = entry.find("layout");
    const auto number = entry.find("deal");
    if (!date || layout == entry.end() || !layout->is_number_integer() || number == entry.end() ||
        !number->is_number_unsigned())
        return std::nullopt;
    DailyRecord::InPlay deal{*date, layout->get<int>(), number->get<std::uint32_t>()};
    if (!layouts::layoutByNumber(deal.layout) || !DealNumber::isValid(deal.number))
        return std::nullopt;
    return deal;
}

}  // namespace

// One pass with a running count of wins on consecutive days. With today as day 100 and wins on 98
// and 99, run goes 1, 2 and currentStreak 0, 2; a win on 100 then makes both 3, a loss there makes
// both 0. The dates must ascend, since each day is compared only with the one before it.
DailyFigures DailyFigures::of(const std::vector<DailyDay>& days, const CalendarDate& today) {
    DailyFigures figures;
    const std::int64_t todayNumber = today.dayNumber();
    int run = 0;
    std::int64_t previous = 0;
    for (const DailyDay& day : days) {
        ++figures.played;
        const std::int64_t number = day.date.dayNumber();
        if (!day.won) {
            run = 0;
        } else {
            ++figures.won;
            run = run > 0 && number == previous + 1 ? run + 1 : 1;
            figures.bestStreak = std::max(figures.bestStreak, run);
        }
        previous = number;
        // The run as it stands today: it must reach today, or yesterday when today has no
        // entry yet. Days after today (a clock set back) do not count towards it.
        if (number == todayNumber || (number == todayNumber - 1 && run > 0))
            figures.currentStreak = run;
        else if (number < todayNumber - 1)
            figures.currentStreak = 0;
    }
    return figures;
}

DailyRecord::DailyRecord(engine::Storage& storage, engine::Log& log, engine::WallClock now)
    : file_(storage, log, kFileName, kDays, std::move(now)) {
    // An entry refused here is left out of days_, and ListFile then keeps a copy of the file.
    const nlohmann::json document = file_.load([this](const nlohmann::json& entry) {
        if (!entry.is_object()) return false;
        const std::optional<CalendarDate> date = dateOf(entry);
        const auto won = entry.find("won");
        if (!date || won == entry.end() || !won->is_boolean()) return false;
        days_.push_back({*date, won->get<bool>()});
        return true;
    });
    // One entry a date, in order, whatever the file held: a date twice keeps its win.
    std::stable_sort(days_.begin(), days_.end(),
                     [](const DailyDay& a, const DailyDay& b) { return a.date < b.date; });
    std::vector<DailyDay> merged;
    for (const DailyDay& day : days_) {
        if (!merged.empty() && merged.back().date == day.date)
            merged.back().won = merged.back().won || day.won;
        else
            merged.push_back(day);
    }
    days_ = std::move(merged);
    // Dates ascend, so cutting from the front drops the oldest days.
    if (days_.size() > kMostDays)
        days_.erase(days_.begin(), days_.end() - static_cast<std::ptrdiff_t>(kMostDays));
    if (const auto it = document.find(kInPlay); it != document.end()) inPlay_ = inPlayOf(*it);
}

bool DailyRecord::started(const InPlay& deal) {
    inPlay_ = deal;
    return write();
}

std::optional<CalendarDate> DailyRecord::finished(int layout, std::uint32_t number, bool won,
                                                  const CalendarDate& today) {
    if (!inPlay_) return std::nullopt;
    const InPlay deal = *inPlay_;
    // A deal of the 10th ended on the 11th gives 1 and still counts; on the 12th it gives 2 and
    // does not. A clock set back before the deal's date gives a negative number, which is refused
    // too.
    const std::int64_t daysAfter = today.dayNumber() - deal.date.dayNumber();
    if (deal.layout != layout || deal.number != number || daysAfter < 0 || daysAfter > 1) {
        inPlay_.reset();
        write();
        return std::nullopt;
    }
    // A lost try leaves the deal on the table for the replay to try again.
    const auto at = std::lower_bound(
        days_.begin(), days_.end(), deal.date,
        [](const DailyDay& day, const CalendarDate& date) { return day.date < date; });
    if (at != days_.end() && at->date == deal.date)
        at->won = at->won || won;
    else
        days_.insert(at, {deal.date, won});
    // At most one day was added since the list was last within its limit, so removing one is
    // enough.
    if (days_.size() > kMostDays) days_.erase(days_.begin());
    write();
    return deal.date;
}

bool DailyRecord::write() {
    nlohmann::json list = nlohmann::json::array();
    for (const DailyDay& day : days_) list.push_back({{"date", day.date.text()}, {"won", day.won}});
    nlohmann::json document{{kDays, std::move(list)}};
    // With no deal on the table the key is left out, which the constructor reads back as none.
    if (inPlay_)
        document[kInPlay] = {
            {"date", inPlay_->date.text()}, {"layout", inPlay_->layout}, {"deal", inPlay_->number}};
    return file_.write(document);
}
