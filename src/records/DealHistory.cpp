/*
 * Holds the finished deals in memory and rewrites the whole file after each change. Callers refer
 * to an entry by its line, a number that stays the same while older entries fall off the front;
 * firstLine_ turns it into an index. toJson() and fromJson() must agree on the keys, because what
 * write() puts out is what the constructor reads at the next start.
 */
#include "records/DealHistory.h"

#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"

namespace {

constexpr const char* kDeals = "deals";

// The upper limit lets an accepted value fit the int fields that fromJson() fills.
bool isCount(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<long long>() >= 0 &&
           value.get<long long>() <= 1'000'000'000;
}

}  // namespace

DealHistory::DealHistory(engine::Storage& storage, engine::Log& log, engine::WallClock now)
    : file_(storage, log, kFileName, kDeals, std::move(now)) {
    file_.load([this](const nlohmann::json& entry) {
        const std::optional<FinishedDeal> deal = fromJson(entry);
        if (deal) deals_.push_back(*deal);
        return deal.has_value();
    });
    // firstLine_ stays 0 here, so lines number the entries that were kept, not those in the file.
    if (deals_.size() > kMostDeals)
        deals_.erase(deals_.begin(), deals_.end() - static_cast<std::ptrdiff_t>(kMostDeals));
}

DealHistory::Line DealHistory::add(const FinishedDeal& deal) {
    deals_.push_back(deal);
    if (deals_.size() > kMostDeals) {
        deals_.erase(deals_.begin());
        ++firstLine_;
    }
    write();
    return firstLine_ + deals_.size() - 1;
}

// The pointer goes stale at the next add(), which can move or remove elements.
const FinishedDeal* DealHistory::entry(Line line) const {
    // The first test must come first: a smaller line would wrap round in the unsigned subtraction.
    if (line < firstLine_ || line - firstLine_ >= deals_.size()) return nullptr;
    return &deals_[line - firstLine_];
}

bool DealHistory::replace(Line line, const FinishedDeal& deal) {
    if (!entry(line)) return false;
    deals_[line - firstLine_] = deal;
    write();
    return true;
}

bool DealHistory::write() {
    nlohmann::json list = nlohmann::json::array();
    for (const FinishedDeal& kept : deals_) list.push_back(toJson(kept));
    return file_.write({{kDeals, std::move(list)}});
}

nlohmann::json DealHistory::toJson(const FinishedDeal& deal) {
    return {{"date", deal.date.text()}, {"layout", deal.layout}, {"deal", deal.number},
            {"grade", deal.grade},      {"won", deal.won},       {"score", deal.score},
            {"seconds", deal.seconds},  {"moves", deal.moves}};
}

std::optional<FinishedDeal> DealHistory::fromJson(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    // A missing key becomes a JSON null, which fails the type checks below just as a wrong type
    // does.
    const auto member = [&entry](const char* key) {
        const auto it = entry.find(key);
        return it == entry.end() ? nlohmann::json{} : *it;
    };
    const nlohmann::json date = member("date"), layout = member("layout"), number = member("deal"),
                         grade = member("grade"), won = member("won");
    if (!date.is_string() || !layout.is_number_integer() || !isCount(number) ||
        !grade.is_string() || !won.is_boolean() || !isCount(member("score")) ||
        !isCount(member("seconds")) || !isCount(member("moves")))
        return std::nullopt;
    FinishedDeal deal;
    const std::optional<CalendarDate> day = CalendarDate::parse(date.get<std::string>());
    deal.layout = layout.get<int>();
    deal.number = number.get<std::uint32_t>();
    deal.grade = grade.get<std::string>();
    // Number 0 skips the DealNumber check, as it marks a deal without a number.
    if (!day || !layouts::layoutByNumber(deal.layout) ||
        (deal.number != 0 && !DealNumber::isValid(deal.number)) || deal.grade.size() > 32)
        return std::nullopt;
    deal.date = *day;
    deal.won = won.get<bool>();
    deal.score = member("score").get<int>();
    deal.seconds = member("seconds").get<int>();
    deal.moves = member("moves").get<int>();
    return deal;
}
