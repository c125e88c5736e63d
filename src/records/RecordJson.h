#pragma once
// The JSON text form of the two records, shared by the save files, the headless
// dump and the tools. Writing gives compact text (no whitespace) with every field
// in declaration order, spelled exactly as the field is, so files written by any
// earlier build stay readable and ours stay readable by them. Reading matches
// members by name in any order and ignores members it does not know. Text that is
// not one JSON value and nothing else (see engine::readJson) is no record.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"

/// What reading a text gave: the record, or why the text is not one at all.
template <typename Record>
struct RecordRead {
    std::optional<Record> record;  ///< empty when the text is not a JSON object
    std::string problem;           ///< one line saying why, when `record` is empty
    int faults = 0;                ///< members that kept their default (each one logged)
};

class RecordJson {
  public:
    /// The compact JSON text of the record; absent arrays are written as [].
    static std::string write(const GameValues& record);
    static std::string write(const GameValuesImp& record);

    /// Reads a game record. Text that is not a JSON object gives no record. A
    /// member of the wrong type (or an integer outside 32 bits) keeps the field's
    /// constructed default, counts as a fault and writes one line naming `source`, the
    /// member and a short description of what it holds to `log`.
    static RecordRead<GameValues> readGameValues(std::string_view text, engine::Log& log,
                                                 std::string_view source);
    /// The same for the second record.
    static RecordRead<GameValuesImp> readGameValuesImp(std::string_view text, engine::Log& log,
                                                       std::string_view source);
};
