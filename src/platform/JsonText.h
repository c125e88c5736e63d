#pragma once
// The one rule for what counts as a JSON file's text, shared by every reader of the
// game's files: exactly one JSON value, with nothing around it but white space (and a
// byte-order mark in front, which some editors write). Anything after the value makes the
// text damaged: the zero bytes a crash can leave at the end of a file above all, which
// the parser alone would take for the end of the text.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// None of the game's files nests more than three levels; deeper text is damaged, so
/// that nothing that walks a value afterwards can run out of stack.
constexpr int kMaxJsonDepth = 16;

/// What parsing a text gave: the value, or why the text is not one.
struct JsonRead {
    nlohmann::json value;  ///< discarded when `problem` is set
    std::string problem;   ///< "not valid JSON (error at byte 12)", empty when the text is one
    explicit operator bool() const { return problem.empty(); }
};

/// Parses `text` under the rule above.
JsonRead readJson(std::string_view text);

}  // namespace engine
