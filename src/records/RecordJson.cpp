/*
 * Turns the two records into JSON text and back by walking one table of fields per record.
 * writeRecord and readRecord are templates over such a table, and std::visit on an entry's member
 * pointer leads to the code for a bool, an int or an integer array. The public functions at the
 * end only pair a record type with its table. Reading starts from a default record and overwrites
 * a field only once its whole member has proved valid, so a partly bad text still gives a record,
 * with a fault count beside it.
 */
#include "records/RecordJson.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/JsonText.h"

namespace {

using nlohmann::json;

// One field of a record: its name in the file and where it lives. The tables
// below are the single description of both files; writer and reader walk them.
template <typename Record>
struct Field {
    // Views the string literal the macro makes, which lives as long as the program, so no copy is
    // needed.
    std::string_view name;
    // A new field type needs an alternative here and a branch in writeRecord, readMember and
    // expected: their last branch treats whatever is left as an integer array.
    std::variant<int Record::*, bool Record::*, std::vector<int> Record::*> member;
};

// clang-format off
#define TRIPEAKS_FIELD(R, name) Field<R>{#name, &R::name}
// The stringised argument becomes the member name in the file. Renaming a field in C++ therefore
// renames it there too, and a value saved under the old name is then skipped as unknown.
#define G(name) TRIPEAKS_FIELD(GameValues, name)
// Writing follows this order; reading looks each entry up by name. A field without an entry is
// neither saved nor restored.
constexpr Field<GameValues> gameValuesFields[] = {
    G(CardFrontValue), G(CardBackValue), G(BackgroundValue),
    G(themeValue), G(layout), G(orientation),
    G(Animation), G(AutomaticHint), G(LeftHandMode),
    G(Music), G(Sound), G(EndAnimation),
    G(TripeaksScore), G(totalWin), G(FlowerTotalWin),
    G(PyramidTotalWin), G(AirPlaneTotalWin), G(TwinPeaksTotalWin),
    G(GridLockTotalWin), G(loseCount), G(FlowerLoseCount),
    G(PyramidLoseCount), G(AirplaneLoseCount), G(TwinPeaksLoseCount),
    G(GridLockLoseCount), G(saveMin), G(saveSec),
    G(BestMin), G(FlowerBestMin), G(PyramidBestMin),
    G(AirplaneBestMin), G(TwinPeaksBestMin), G(GridLockBestMin),
    G(BestSec), G(FlowerBestSec), G(PyramidBestSec),
    G(AirplaneBestSec), G(TwinPeaksBestSec), G(GridLockBestSec),
    G(BestMoves), G(FlowerBestMoves), G(PyramidBestMoves),
    G(AirplaneBestMoves), G(TwinPeaksBestMoves), G(GridLockBestMoves),
    G(Beststrek), G(BestCardsRemaining), G(FlowerCardsRemaining),
    G(PyramindCardsRemaining), G(AirplaneCardsRemaining), G(TwinPeaksCardsRemaining),
    G(GridLockCardsRemaining), G(TripeaksBestScore), G(FlowerBestScore),
    G(PyramidBestScore), G(AirplaneBestScore), G(TwinPeaksBestScore),
    G(GridLockBestScore), G(SaveStrek), G(saveMoves),
    G(saveValue), G(SaveLastCardValue), G(saveWinCheckCounter),
    G(AdCounter), G(Rated), G(replaySaveArray),
    G(SideCardSaveArray), G(OpenCardSaveArray), G(UndoSaveArray),
    G(topCardsOpenStatusSaveArray), G(cardPositionSaveArray), G(ScoreKeeperArray),
    G(layoutsArray),
};
#undef G
constexpr Field<GameValuesImp> gameValuesImpFields[] = {
    TRIPEAKS_FIELD(GameValuesImp, TotalWin),
    TRIPEAKS_FIELD(GameValuesImp, TripeakChips),
};
#undef TRIPEAKS_FIELD
// clang-format on
static_assert(std::size(gameValuesFields) == 73, "the game record has 73 fields");

// The longest value, -2147483648, takes 11 characters, so the buffer cannot run out and the error
// code of to_chars needs no check.
void appendInt(std::string& out, int value) {
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // to_chars writes no terminating zero; the end pointer alone bounds the digits.
    out.append(digits, end);
}

template <typename Record, std::size_t N>
std::string writeRecord(const Record& record, const Field<Record> (&fields)[N]) {
    std::string out;
    out.reserve(N * 24);
    out += '{';
    for (const auto& field : fields) {
        // Before the first field the text is just the opening brace, so a size above 1 means a
        // member precedes this one.
        if (out.size() > 1) out += ',';
        out += '"';
        out += field.name;
        out += "\":";
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using Value = std::decay_t<decltype(value)>;
                // Written as a JSON boolean because readMember accepts nothing else for a bool; 1
                // or 0 would count as a fault on reading.
                if constexpr (std::is_same_v<Value, bool>) {
                    out += value ? "true" : "false";
                } else if constexpr (std::is_same_v<Value, int>) {
                    appendInt(out, value);
                } else {
                    out += '[';
                    // An empty vector skips the loop and gives []; the values 3 and 4 give [3,4].
                    for (std::size_t i = 0; i < value.size(); ++i) {
                        if (i) out += ',';
                        appendInt(out, value[i]);
                    }
                    out += ']';
                }
            },
            field.member);
    }
    out += '}';
    return out;
}

// The number when it is an integer that fits 32 bits, otherwise nothing. 3.0 is refused as well,
// since the library holds it as a floating-point number.
std::optional<int> asInt32(const json& value) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // Must come before the signed test, because is_number_integer is true for unsigned values too:
    // 18446744073709551615 fetched as a signed 64-bit number would become -1 and pass the range
    // check.
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(highest)) return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (n >= lowest && n <= highest) return static_cast<int>(n);
    }
    return std::nullopt;
}

// Sets one field from its member; false when the member has the wrong type, in
// which case the field is left untouched.
template <typename Value>
bool readMember(const json& member, Value& field) {
    if constexpr (std::is_same_v<Value, bool>) {
        if (!member.is_boolean()) return false;
        field = member.get<bool>();
    } else if constexpr (std::is_same_v<Value, int>) {
        auto n = asInt32(member);
        if (!n) return false;
        field = *n;
    } else {
        if (!member.is_array()) return false;
        // Entries are gathered aside and moved in at the end. With [1, 2, "x"] the third entry
        // fails and the field still holds its default, not a list of 1 and 2.
        Value items;
        items.reserve(member.size());
        for (const auto& entry : member) {
            auto n = asInt32(entry);
            if (!n) return false;
            items.push_back(*n);
        }
        field = std::move(items);
    }
    return true;
}

std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A value in a few words, without looking inside it: a bad value may be huge.
std::string brief(const json& value) {
    constexpr std::size_t limit = 40;
    switch (value.type()) {
        case json::value_t::array:
            return "an array of " + count(value.size(), "entry", "entries");
        case json::value_t::object:
            return "an object of " + count(value.size(), "member", "members");
        case json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            // The cut counts bytes and may split a UTF-8 character. The replace handler below then
            // puts a substitute character there, where the default strict handler would throw.
            // Dumping also escapes line breaks, which keeps the log entry on one line.
            const bool cut = text.size() > limit;
            return json(cut ? text.substr(0, limit) : text)
                       .dump(-1, ' ', false, json::error_handler_t::replace) +
                   (cut ? "..." : "");
        }
        default:  // a number, true, false or null
            return value.dump();
    }
}

// What a member that could not be read holds; for an array, also its first entry
// that is not a 32-bit integer.
std::string describe(const json& value) {
    std::string text = brief(value);
    if (!value.is_array()) return text;
    // Entries count from 0: [7, "x"] is described as an array of 2 entries, entry 1 "x". The
    // search stops at the first bad entry, the same one that made readMember give up.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!asInt32(value[i]))
            return text + ", entry " + std::to_string(i) + " " + brief(value[i]);
    }
    return text;
}

template <typename Value>
constexpr const char* expected() {
    if constexpr (std::is_same_v<Value, bool>)
        return "true or false";
    else if constexpr (std::is_same_v<Value, int>)
        return "a 32-bit integer";
    else
        return "an array of 32-bit integers";
}

template <typename Record, std::size_t N>
RecordRead<Record> readRecord(std::string_view text, const Field<Record> (&fields)[N],
                              engine::Log& log, std::string_view source) {
    engine::JsonRead parsed = engine::readJson(text);
    // Neither early return logs anything here; the caller finds the reason in the problem text.
    if (!parsed) return {std::nullopt, std::move(parsed.problem)};
    const json& document = parsed.value;
    if (!document.is_object())
        return {std::nullopt, std::string("not a JSON object but ") + document.type_name()};

    RecordRead<Record> read{Record{}, {}, 0};
    for (const auto& field : fields) {
        auto found = document.find(field.name);
        // A missing member is not a fault: the field keeps the value Record{} gave it, so a text
        // with fewer members reads without a log line.
        if (found == document.end()) continue;
        std::visit(
            [&](auto member) {
                auto& value = *read.record.*member;
                using Value = std::decay_t<decltype(value)>;
                // Leaves only the lambda; the loop goes on with the next field, just as it does
                // after a fault.
                if (readMember(*found, value)) return;
                ++read.faults;
                log.error(std::string(source) + ": member \"" + std::string(field.name) +
                          "\" should be " + expected<Value>() + ", found " + describe(*found) +
                          "; its default is kept");
            },
            field.member);
    }
    return read;
}

}  // namespace

std::string RecordJson::write(const GameValues& record) {
    return writeRecord(record, gameValuesFields);
}

std::string RecordJson::write(const GameValuesImp& record) {
    return writeRecord(record, gameValuesImpFields);
}

RecordRead<GameValues> RecordJson::readGameValues(std::string_view text, engine::Log& log,
                                                  std::string_view source) {
    return readRecord(text, gameValuesFields, log, source);
}

RecordRead<GameValuesImp> RecordJson::readGameValuesImp(std::string_view text, engine::Log& log,
                                                        std::string_view source) {
    return readRecord(text, gameValuesImpFields, log, source);
}
