#pragma once
// Numbers as plain C notation ("12", "-3", "0.25", "1e-3"), read and written the same way
// whatever the process's locale.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

/// Sets `out` to the number that is all of `text` and returns true; false (and `out` left
/// as it was) for an empty text, blanks, a leading '+', other characters or a value out of
/// range.
template <typename Number>
bool readNumber(std::string_view text, Number& out) {
    if (text.empty()) return false;
    Number value{};
#if !defined(__cpp_lib_to_chars)
    // A standard library without from_chars for floating point (libc++ before 17, as in the
    // browser build): strtod, kept to the notation from_chars takes.
    if constexpr (std::is_floating_point_v<Number>) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool exponentSign =
                c == '+' && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 'x' || c == 'X' ||
                (c == '+' && !exponentSign)) {
                return false;
            }
        }
        const std::string copy(text);
        char* end = nullptr;
        errno = 0;
        const double parsed = std::strtod(copy.c_str(), &end);
        if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
        out = static_cast<Number>(parsed);
        return true;
    } else
#endif
    {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size()) return false;
        out = value;
        return true;
    }
}

/// The shortest text that reads back as exactly `value` ("1.7777778" for 16/9.f).
inline std::string shortestText(float value) {
    char digits[32];
#if defined(__cpp_lib_to_chars)
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
#else
    // Without floating-point to_chars: the fewest significant digits that read back the same.
    for (int precision = 1; precision < 9; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(digits, nullptr) == value) return digits;
    }
    std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(value));
    return digits;
#endif
}

}  // namespace engine
