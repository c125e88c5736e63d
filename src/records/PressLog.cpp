/*
 * Records the presses of a deal with their times, so that the deal can be replayed from its order.
 * begin() starts a fresh log, press() adds to it and save() writes it with the deal's order and
 * elapsed time. After a restart, resume() takes up the log that load() read, but only when it
 * belongs to the resumed deal; whole_ tells whether the presses cover the deal from its start.
 * Times are milliseconds since handedOver_, while callers pass seconds.
 */
#include "records/PressLog.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include <algorithm>
#include "platform/JsonText.h"

namespace {

using nlohmann::json;

// The moves the counter shows after these presses: a play or a draw adds one, an undo
// takes one back.
int movesOf(const std::vector<engine::Press>& presses) {
    int moves = 0;
    for (const engine::Press& press : presses) {
        if (press.position == engine::Press::kUndo) {
            // Three plays, one undo and a resume mark give 2, as the mark counts for nothing.
            --moves;
        } else if (press.position != engine::Press::kResumed) {
            ++moves;
        }
    }
    return moves;
}

// The presses of a log file's text, or why it is not one.
std::string readPresses(const json& document, std::vector<int>& order, long long& elapsed,
                        std::vector<engine::Press>& presses) {
    // Returns an empty text on success. On a problem the output arguments may be partly filled, so
    // load() reads into a local and drops it.
    if (!document.is_object() || !document.contains("order") || !document.contains("elapsedMs") ||
        !document.contains("presses") || !document["presses"].is_array())
        return "it is not a press log";
    if (!document["elapsedMs"].is_number_integer() || document["elapsedMs"].get<long long>() < 0)
        return "its elapsed time is not a whole number of milliseconds";
    elapsed = document["elapsedMs"].get<long long>();
    if (!document["order"].is_array()) return "its deal order is not a list";
    for (const json& value : document["order"]) {
        if (!value.is_number_integer()) return "its deal order is not a list of cards";
        order.push_back(value.get<int>());
    }
    long long last = 0;
    for (const json& entry : document["presses"]) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer() ||
            !entry[1].is_number_integer())
            return "a press is not a position and a time";
        const engine::Press press{entry[0].get<int>(), entry[1].get<long long>()};
        // kResumed is the lowest position accepted, so marks from earlier resumes read back like
        // presses.
        if (press.position < engine::Press::kResumed || press.position > 51)
            return "a press names no position";
        // Equal times are allowed. A press later than the elapsed time is refused with the same
        // words.
        if (press.ms < last || press.ms > elapsed) return "its times run backwards";
        last = press.ms;
        presses.push_back(press);
    }
    return {};
}

}  // namespace

PressLog::PressLog(engine::Storage& storage, engine::Log& log, engine::WallClock now)
    : storage_(storage),
      log_(log),
      file_(storage, log, storage.dataFolder() + "/presses.json", kMaxBytes,
            "the next save replaces it", std::move(now)) {
    load();
}

void PressLog::load() {
    if (std::string done = storage_.recoverGroup({path()}); !done.empty()) log_.info(done);
    const std::optional<std::string> text = file_.read();
    if (!text) return;
    const engine::JsonRead document = engine::readJson(*text);
    Saved saved;
    const std::string problem =
        document ? readPresses(document.value, saved.order, saved.elapsedMs, saved.presses)
                 : document.problem;
    if (!problem.empty()) {
        file_.setAside(problem);
        return;
    }
    saved_ = std::move(saved);
}

long long PressLog::msAt(double now) const {
    // A clock reading before handedOver_ counts as 0, so no negative time is logged.
    return std::max(0LL, std::llround((now - handedOver_) * 1000));
}

void PressLog::begin(double now) {
    presses_.clear();
    handedOver_ = now;
    whole_ = true;
}

void PressLog::press(int position, double now) {
    presses_.push_back({position, msAt(now)});
}

bool PressLog::save(const std::vector<int>& order, double now) {
    // A damaged log that could not be set aside stays as it is.
    if (file_.stuck()) return false;
    json presses = json::array();
    for (const engine::Press& press : presses_) presses.push_back({press.position, press.ms});
    // The elapsed time must not lie before the last press, or readPresses() refuses the log at the
    // next start; so now has to come from the same clock as in press().
    const json document{{"order", order}, {"elapsedMs", msAt(now)}, {"presses", presses}};
    const engine::WriteResult written = storage_.write(path(), document.dump());
    if (!written) log_.error("Could not write presses.json: " + written.reason);
    return written.ok;
}

void PressLog::discard() {
    if (file_.stuck()) return;
    if (storage_.exists(path())) storage_.remove(path());
}

void PressLog::resume(const std::vector<int>& order, int moves, double now) {
    presses_.clear();
    // Stays false on both early returns below, which leave an empty log timed from now.
    whole_ = false;
    handedOver_ = now;
    if (!saved_) {
        log_.info("The resumed deal has no readable presses.json; its result will not be posted");
        return;
    }
    // Two checks, since the same order can be dealt again: the cards must match, and so must the
    // move count the log adds up to.
    if (saved_->order != order || movesOf(saved_->presses) != moves) {
        log_.info("presses.json is not the resumed deal's log; its result will not be posted");
        return;
    }
    presses_ = saved_->presses;
    // The services' replay restarts its award run and its clock where the game did.
    presses_.push_back({engine::Press::kResumed, saved_->elapsedMs});
    // Sets the start back by the time already played, so new times follow on from the saved ones.
    // With 90000 ms saved and now at 500, the start is 410, and a press at 505 is logged at 95000.
    handedOver_ = now - static_cast<double>(saved_->elapsedMs) / 1000;
    whole_ = true;
}
