#pragma once
// Numbers as plain C notation ("12", "-3", "0.25", "1e-3"), read and written the same way
// whatever the process's locale and the standard library (some, like the browser build's,
// have no floating-point from_chars and to_chars: there the portable forms below serve).

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

/// What readNumber does for a floating-point number, without from_chars: strtod, kept to
/// the notation from_chars takes (no blanks, no leading '+', no hexadecimal).
bool readNumberPortable(std::string_view text, double& out);
/// What shortestText does without to_chars: the fewest significant digits that read back
/// as exactly `value`.
std::string shortestTextPortable(float value);

/// Sets `out` to the number that is all of `text` and returns true; false (and `out` left
/// as it was) for an empty text, blanks, a leading '+', other characters or a value out of
/// range.
template <typename Number>
bool readNumber(std::string_view text, Number& out) {
    if (text.empty()) return false;
#if !defined(__cpp_lib_to_chars)
    if constexpr (std::is_floating_point_v<Number>) {
        double value = 0;
        if (!readNumberPortable(text, value)) return false;
        out = static_cast<Number>(value);
        return true;
    } else
#endif
    {
        Number value{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size()) return false;
        out = value;
        return true;
    }
}

/// The shortest text that reads back as exactly `value` ("1.7777778" for 16/9.f).
inline std::string shortestText(float value) {
#if defined(__cpp_lib_to_chars)
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
#else
    return shortestTextPortable(value);
#endif
}

}  // namespace engine
